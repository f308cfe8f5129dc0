#include "sheets/Blattkosten.h"
#include "common/Zahlformat.h"

#include "sheets/BlattFenster.h"
#include "sheets/BlattNeuZeichnen.h"
#include "sheets/BlattZustand.h"
#include "sheets/Plotprozeduren.h"
#include "shell/Rueckfrage.h"
#include "shell/ShellZustand.h"

#include <QPointer>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace kx {

Artkosten Artkosten::gezaehlt(Kostenrechner rechner)
{
    if (!rechner)
        throw std::logic_error("Artkosten::gezaehlt ohne Rechner");
    Artkosten k;
    k.rechner_ = std::move(rechner);
    return k;
}

Artkosten Artkosten::fest()
{
    return Artkosten();
}

Objektkosten Artkosten::operator()(const Objektfelder& felder, double zoom) const
{
    return rechner_ ? rechner_(felder, zoom) : Objektkosten(0);
}

namespace {

// The steps of a loop from von to bis in steps of schritt, fields of the
// record: unreadable when one of them is no number, past the bound when
// there are more than schrittGrenze.
Objektkosten laufKosten(const Objektfelder& o, Objektfeld::Lauf l)
{
    const auto a = objektZahl(o, l.von), b = objektZahl(o, l.bis), h = objektZahl(o, l.schritt);
    if (!a || !b || !h)
        return Objektkosten::unlesbar();
    const auto n = schrittAnzahl(*a, *b, *h);
    return n ? Objektkosten(*n) : Objektkosten::ueberGrenze();
}

} // namespace

Objektkosten parameterkurveKosten(const Objektfelder& o, double)
{
    return laufKosten(o, Objektfeld::parameterkurve);
}

Objektkosten integralKosten(const Objektfelder& o, double)
{
    const Objektkosten n = laufKosten(o, Objektfeld::intervall);
    return n.gezaehlt() ? Objektkosten(n.anzahl() + 1) : n;
}

Objektkosten huellenKosten(const Objektfelder& o, double zoom)
{
    // The tangents run from xmin*s to xmax*s in steps not scaled.
    namespace F = Objektfeld;
    const auto u = objektZahl(o, F::einheit), a = objektZahl(o, F::intervall.von), b = objektZahl(o, F::intervall.bis),
               h = objektZahl(o, F::intervall.schritt);
    if (!u || !a || !b || !h)
        return Objektkosten::unlesbar();
    const double s = einheitSicher(*u) * zoom;
    const auto n = schrittAnzahl(*a * s, *b * s, *h);
    return n ? Objektkosten(*n) : Objektkosten::ueberGrenze();
}

Objektkosten hoehenbildKosten(const Objektfelder& o, double zoom)
{
    // A height map evaluates and paints a sample a pixel of its range (rows
    // reaching its y size step beyond it), as far as its target shows it: the
    // sheet's picture, which may be the largest the size dialog makes whatever
    // the record's own size steps, or the page, which gets that picture. One
    // that fills the largest sheet costs as much as a record at the step bound.
    namespace F = Objektfeld;
    constexpr int verhaeltnis = 12, xVon = 10, xBis = 11, yVon = 20, yBis = 21;
    const auto u = objektZahl(o, F::einheit), r = objektZahl(o, verhaeltnis), x0 = objektZahl(o, xVon),
               x1 = objektZahl(o, xBis), y0 = objektZahl(o, yVon), y1 = objektZahl(o, yBis),
               ey = objektZahl(o, F::bildErweiterungY);
    if (!u || !r || !x0 || !x1 || !y0 || !y1 || !ey)
        return Objektkosten::unlesbar();
    const double s = einheitSicher(*u) * zoom, dx = s / 30, dy = s / (30 * einheitSicher(*r));
    const double breit = bildBreite(groessteErweiterungX), hoch = bildHoehe(groessteErweiterungY);
    // Beyond the largest sheet a range shows no more.
    const auto sichtbar = [](std::optional<long long> n, double grenze) {
        return n ? std::min(double(*n), grenze) : grenze;
    };
    const double spalten = sichtbar(schrittAnzahl(*x0 - dx, *x1, dx, indexGrenze), breit);
    const double zeilen = sichtbar(schrittAnzahl(*y0 - *ey, *y1 + *ey, dy, indexGrenze), hoch);
    return gewogen(spalten * zeilen, breit * hoch);
}

Objektkosten schraegbildKosten(const Objektfelder& o, double zoom)
{
    const auto n = schraegbildProbenAus(o, zoom);
    return n ? Objektkosten(gewogen(double(*n), double(schraegbildGrenze))) : Objektkosten::ueberGrenze();
}

bool kostenBekannt(const QString& art)
{
    return Artregister::instanz().kosten(art) != nullptr;
}

std::optional<double> objektZahl(const Objektfelder& o, int f)
{
    const Zelle& z = o[size_t(f)];
    if (z.istLeer())
        return 0.0;
    bool ok = false;
    const double v = z.zahl(&ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

std::optional<long long> schraegbildProbenAus(const Objektfelder& o, double zoom)
{
    namespace F = Objektfeld;
    auto w = [&](int f) { return objektZahl(o, f).value_or(0); };
    return schraegbildProben(w(F::schraegX.von), w(F::schraegX.bis), w(F::schraegY.von), w(F::schraegY.bis),
                             w(F::schraegX.schritt), w(F::schraegY.schritt), w(F::einheit) * zoom,
                             bildBreite(w(F::bildErweiterungX)));
}

namespace {

// The cost of a record; nothing for a kind that has registered none. A
// text that is no kind keyword costs nothing: every reader skips it. A
// record whose numbers its cost cannot read draws nothing and costs
// nothing; one whose loops pass their own bound is more than the sheet can
// draw: nothing, so that the sheet names it with those beyond the budget.
std::optional<long long> registrierteKosten(const Objektfelder& felder, double zoom)
{
    const QString art = felder[Objektfeld::art].text();
    const Artkosten* k = Artregister::instanz().kosten(art);
    if (!k)
        return Objektart::bekannt(art) ? std::nullopt : std::optional<long long>(0);
    const Objektkosten kosten = (*k)(felder, zoom);
    if (kosten.istUeberGrenze())
        return std::nullopt;
    return kosten.anzahl();
}

} // namespace

long long objektKosten(const Objektfelder& felder, double zoom)
{
    return registrierteKosten(felder, zoom).value_or(blattBudget + 1);
}

bool objektUeberGrenze(const Objektfelder& felder, double zoom)
{
    const Artkosten* k = Artregister::instanz().kosten(felder[Objektfeld::art].text());
    return k && (*k)(felder, zoom).istUeberGrenze();
}

namespace {

// The walk itself over records 1..n, each with its cost.
long long budgetGehen(int n, const std::function<std::optional<long long>(int objekt)>& kosten,
                      const Budgetbesuch& besuch)
{
    long long summe = 0;
    for (int k = 1; k <= n; ++k) {
        const std::optional<long long> eigene = kosten(k);
        if (eigene)
            summe += *eigene;
        if (!besuch(k, eigene && (*eigene == 0 || summe <= blattBudget)))
            break;
    }
    return summe;
}

} // namespace

long long budgetGang(const std::vector<Objektfelder>& objekte, const Budgetbesuch& besuch)
{
    return budgetGehen(
        int(objekte.size()), [&](int k) { return registrierteKosten(objekte[size_t(k - 1)], 1); }, besuch);
}

Objektfelder objektfelder(int blatt, int objekt)
{
    Objektfelder o;
    const BlattObjekte& t = blattZustand().blattObjekte;
    for (int f = 1; f <= BlattObjekte::maxFeld; ++f)
        o[size_t(f)] = t.feld(blatt, objekt, f);
    return o;
}

long long budgetGang(int blatt, const Budgetbesuch& besuch)
{
    if (blatt < 0 || blatt > BlattObjekte::maxBlatt)
        return 0;
    const BlattZustand& z = blattZustand();
    const double zoom = z.ansicht.blattZoom[size_t(blatt)];
    return budgetGehen(
        z.blattObjekte.anzahl(blatt), [&](int k) { return registrierteKosten(objektfelder(blatt, k), zoom); },
        besuch);
}

namespace {

std::optional<int> ersterAusserhalb(const std::function<long long(const Budgetbesuch&)>& gang)
{
    std::optional<int> erster;
    gang([&](int k, bool imBudget) {
        if (!imBudget)
            erster = k;
        return imBudget;
    });
    return erster;
}

} // namespace

std::optional<int> budgetUeberschritten(const std::vector<Objektfelder>& objekte)
{
    return ersterAusserhalb([&](const Budgetbesuch& b) { return budgetGang(objekte, b); });
}

std::optional<int> blattBudgetUeberschritten(int blatt)
{
    return ersterAusserhalb([&](const Budgetbesuch& b) { return budgetGang(blatt, b); });
}

long long blattKosten(int blatt)
{
    return budgetGang(blatt, [](int, bool) { return true; });
}

QString blattdateiBudgetText(int objekt)
{
    if (englischeOberflaeche())
        return QStringLiteral("Object %1: the records up to here together take more steps than a sheet can draw.")
            .arg(objekt);
    return QStringLiteral("Objekt %1: Die Einträge bis hier brauchen zusammen mehr Schritte, als ein Blatt "
                          "zeichnen kann.")
        .arg(objekt);
}

QString blattdateiArtText(int objekt, const QString& art)
{
    if (englischeOberflaeche())
        return QStringLiteral("Object %1: this program cannot draw records of the kind \"%2\".").arg(objekt).arg(art);
    return QStringLiteral("Objekt %1: Einträge der Art „%2“ kann dieses Programm nicht zeichnen.")
        .arg(objekt)
        .arg(art);
}

QString blattdateiGrenzeText(int objekt)
{
    return (englischeOberflaeche() ? QStringLiteral("Object %1: ") : QStringLiteral("Objekt %1: ")).arg(objekt)
           + zuVieleSchritteText();
}

namespace {

// "1", "1 und 2", "1, 2 und 3" (in English with "and").
QString aufzaehlung(const QList<int>& zahlen, bool englisch)
{
    QStringList nummern;
    for (int s : zahlen)
        nummern << ganzText(s);
    const QString und = englisch ? QStringLiteral(" and ") : QStringLiteral(" und ");
    QString liste = nummern.value(0);
    if (nummern.size() > 1)
        liste = QStringList(nummern.mid(0, nummern.size() - 1)).join(QStringLiteral(", ")) + und + nummern.last();
    return liste;
}

} // namespace

QString blattAuslassungText(int blatt, const QList<int>& objekte)
{
    const bool englisch = englischeOberflaeche();
    const QString b = ganzText(blatt), liste = aufzaehlung(objekte, englisch);
    const bool eines = objekte.size() <= 1;
    if (englisch && eines)
        return QStringLiteral("Sheet %1 leaves out object %2: at this zoom the records up to it together take more "
                              "steps than a sheet can draw. Choose another zoom to see it again.")
            .arg(b, liste);
    if (englisch)
        return QStringLiteral("Sheet %1 leaves out objects %2: at this zoom the records up to them together take "
                              "more steps than a sheet can draw. Choose another zoom to see them again.")
            .arg(b, liste);
    if (eines)
        return QStringLiteral("Blatt %1 lässt Objekt %2 aus: Bei diesem Zoom brauchen die Einträge bis dahin "
                              "zusammen mehr Schritte, als ein Blatt zeichnen kann. Wählen Sie einen anderen Zoom, "
                              "um es wieder zu sehen.")
            .arg(b, liste);
    return QStringLiteral("Blatt %1 lässt die Objekte %2 aus: Bei diesem Zoom brauchen die Einträge bis dahin "
                          "zusammen mehr Schritte, als ein Blatt zeichnen kann. Wählen Sie einen anderen Zoom, um "
                          "sie wieder zu sehen.")
        .arg(b, liste);
}

QString zoomZuFeinText(int blatt, const QString& felder)
{
    if (englischeOberflaeche())
        return QStringLiteral("Too many steps on sheet %1: at this zoom the curves take more steps than a sheet can "
                              "draw. Choose another zoom, a smaller interval or a larger step (%2).")
            .arg(ganzText(blatt), felder);
    return QStringLiteral("Zu viele Schritte auf Blatt %1: Bei diesem Zoom brauchen die Kurven mehr Schritte, als ein "
                          "Blatt zeichnen kann. Wählen Sie einen anderen Zoom, ein kleineres Intervall oder eine "
                          "größere Schrittweite (%2).")
        .arg(ganzText(blatt), felder);
}

QString blattBudgetVollText(const QList<int>& blaetter, Budgetrat rat)
{
    const bool englisch = englischeOberflaeche();
    const QString liste = aufzaehlung(blaetter, englisch);
    const bool eines = blaetter.size() <= 1;
    if (englisch) {
        const QString vorschlag = rat == Budgetrat::SchrittUndIntervall
                                      ? QStringLiteral("a larger step or a smaller interval, another sheet,")
                                  : rat == Budgetrat::Intervall ? QStringLiteral("a smaller interval, another sheet,")
                                                                : QStringLiteral("another sheet");
        return (eines ? QStringLiteral("Sheet %1 is full: its records") : QStringLiteral("Sheets %1 are full: their records"))
                   .arg(liste)
               + QStringLiteral(" together take more steps than a sheet can draw. Choose ") + vorschlag
               + QStringLiteral(" or a new coordinate system to clear the sheet.");
    }
    const QString vorschlag = rat == Budgetrat::SchrittUndIntervall
                             ? QStringLiteral("eine größere Schrittweite oder ein kleineres Intervall, ein anderes Blatt")
                         : rat == Budgetrat::Intervall ? QStringLiteral("ein kleineres Intervall, ein anderes Blatt")
                                                       : QStringLiteral("ein anderes Blatt");
    return (eines ? QStringLiteral("Blatt %1 ist voll: Seine Einträge") : QStringLiteral("Blätter %1 sind voll: Ihre Einträge"))
               .arg(liste)
           + QStringLiteral(" brauchen zusammen mehr Schritte, als ein Blatt zeichnen kann. Wählen Sie ") + vorschlag
           + QStringLiteral(" oder „KS neu“, um das Blatt zu leeren.");
}

namespace {

// The caption of a sheet window set for a record being entered: put back
// as it was when the guard ends, unless the record was kept.
class Beschriftungswache {
public:
    Beschriftungswache(BlattFenster* fenster, const QString& titel) : fenster_(fenster)
    {
        if (!fenster_)
            return;
        alt_ = fenster_->windowTitle();
        titel_ = titel;
        fenster_->setWindowTitle(titel);
    }
    ~Beschriftungswache()
    {
        // A window that set a caption of its own since keeps it.
        if (fenster_ && !behalten_ && fenster_->windowTitle() == titel_)
            fenster_->setWindowTitle(alt_);
    }
    void behalten() { behalten_ = true; }
    Beschriftungswache(const Beschriftungswache&) = delete;
    Beschriftungswache& operator=(const Beschriftungswache&) = delete;

private:
    QPointer<BlattFenster> fenster_;
    QString alt_, titel_;
    bool behalten_ = false;
};

// True when record k of sheet s is within the sheet's budget.
bool imBudget(int s, int k)
{
    bool drin = true;
    budgetGang(s, [&](int objekt, bool imBudget) {
        if (objekt != k)
            return true;
        drin = imBudget;
        return false;
    });
    return drin;
}

} // namespace

void objektZuruecknehmen(int s, int k)
{
    BlattObjekte& t = blattZustand().blattObjekte;
    const int n = t.anzahl(s);
    if (k < 1 || k > n)
        return;
    // The records behind it move up one place; the last place is emptied
    // whole, so that no cell of the taken record stays behind for the next
    // record there (or for a sheet file) to pick up.
    for (int j = k; j <= n; ++j)
        for (int f = 2; f <= BlattObjekte::maxFeld; ++f)
            t.setzen(s, j, f, j < n ? t.feld(s, j + 1, f) : Zelle());
    if (n > 1)
        t.setzen(s, n, 1, Zelle());
    t.setzeAnzahl(s, n - 1);
}

int Budgeteintrag::anhaengenWennImBudget(int s, const QString& art, const std::function<void(int objekt)>& felder,
                                         const Blattbeschriftung& beschriftung)
{
    zuletztAbgewiesen_ = false;
    auto fenster = [&] {
        return beschriftung.titel.isEmpty() ? nullptr
               : beschriftung.oeffnen      ? BlattFenster::oeffnen(s)
                                           : BlattFenster::offen(s);
    };
    std::optional<Beschriftungswache> wache;
    if (beschriftung.vorAnhaengen)
        wache.emplace(fenster(), beschriftung.titel);

    const int k = BlattObjektAnhaengen(s, art);
    if (k == 0)
        return 0;
    if (felder)
        felder(k);
    if (!imBudget(s, k)) {
        objektZuruecknehmen(s, k);
        if (!abgewiesen_.contains(s))
            abgewiesen_ << s;
        zuletztAbgewiesen_ = true;
        return 0;
    }
    if (wache)
        wache->behalten();
    else if (BlattFenster* f = fenster())
        f->setWindowTitle(beschriftung.titel);
    return k;
}

QString Budgeteintrag::ablehnung() const
{
    return abgewiesen_.isEmpty() ? QString() : blattBudgetVollText(abgewiesen_, rat_);
}

void Budgeteintrag::melden(QWidget* eltern, const QString& titel) const
{
    if (abgewiesen())
        warnen(eltern, titel, ablehnung());
}

} // namespace kx

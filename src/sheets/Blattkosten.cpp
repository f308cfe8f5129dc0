#include "sheets/Blattkosten.h"

#include "sheets/BlattFenster.h"
#include "sheets/BlattZustand.h"
#include "sheets/Plotprozeduren.h"
#include "shell/Rueckfrage.h"
#include "shell/ShellZustand.h"

#include <QPointer>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace kx {

namespace {

std::optional<long long> schritte(const Objektfelder& o, Objektfeld::Lauf l)
{
    const auto a = objektZahl(o, l.von), b = objektZahl(o, l.bis), h = objektZahl(o, l.schritt);
    if (!a || !b || !h)
        return std::nullopt;
    return schrittAnzahl(*a, *b, *h);
}

std::map<QString, Kostenrechner>& eingetragen()
{
    static std::map<QString, Kostenrechner> m;
    return m;
}

// The kinds whose loops the sheets and the renderers below them size; their
// bounds are the renderers' (schrittGrenze, schraegbildGrenze) and the
// sheet's picture at the largest size steps.
std::optional<long long> eigeneKosten(const QString& art, const Objektfelder& o, double zoom)
{
    namespace O = Objektart;
    namespace F = Objektfeld;
    if (art == O::PARA)
        return schritte(o, F::parameterkurve);
    if (art == O::INTEGRAL || art == O::INTEGRALFG) {
        // One strip more than the steps: the last may reach past b.
        const auto n = schritte(o, F::intervall);
        return n ? std::optional<long long>(*n + 1) : std::nullopt;
    }
    if (art == O::HULLE) {
        // The tangents run from xmin*s to xmax*s in steps not scaled.
        const auto u = objektZahl(o, F::einheit), a = objektZahl(o, F::intervall.von),
                   b = objektZahl(o, F::intervall.bis), h = objektZahl(o, F::intervall.schritt);
        if (!u || !a || !b || !h)
            return std::nullopt;
        const double s = einheitSicher(*u) * zoom;
        return schrittAnzahl(*a * s, *b * s, *h);
    }
    if (art == O::HLINIE || art == O::KLINIE) {
        // A height map evaluates and paints a sample a pixel of its range
        // (rows reaching its y size step beyond it), as far as its target
        // shows it: the sheet's picture, which may be the largest the size
        // dialog makes whatever the record's own size steps, or the page,
        // which gets that picture. One that fills the largest sheet costs as
        // much as a record at the step bound.
        constexpr int verhaeltnis = 12, xVon = 10, xBis = 11, yVon = 20, yBis = 21;
        const auto u = objektZahl(o, F::einheit), r = objektZahl(o, verhaeltnis), x0 = objektZahl(o, xVon),
                   x1 = objektZahl(o, xBis), y0 = objektZahl(o, yVon), y1 = objektZahl(o, yBis),
                   ey = objektZahl(o, F::bildErweiterungY);
        if (!u || !r || !x0 || !x1 || !y0 || !y1 || !ey)
            return std::nullopt;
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
    if (art == O::DDGRAF || art == O::DDKOMPLEX) {
        const auto n = schraegbildProbenAus(o, zoom);
        return n ? std::optional<long long>(gewogen(double(*n), double(schraegbildGrenze))) : std::nullopt;
    }
    return 0;
}

// The kinds whose loops the sheets and the renderers below them size, and
// whose cost eigeneKosten works out.
bool eigeneArt(const QString& art)
{
    namespace O = Objektart;
    static const QStringList arten = {O::PARA,   O::INTEGRAL, O::INTEGRALFG, O::HULLE,
                                      O::HLINIE, O::KLINIE,   O::DDGRAF,     O::DDKOMPLEX};
    return arten.contains(art);
}

// The kinds that draw a fixed amount whatever their numbers, and why:
// - the coordinate system steps its axes, marks and grid by pixels over the
//   picture, whose size steps the reader bounds;
// - graphs, derivatives and inverses take one value per pixel column of the
//   picture; a tangent and an asymptote are lines;
// - a distribution draws one stick per pixel column, an interpolation one
//   curve over the columns through the points of its record;
// - a drawn shape, the eraser and a typed character are one shape each, with
//   the line width and font size the reader bounds; a complex number is one
//   point with its arrow.
bool festeArt(const QString& art)
{
    namespace O = Objektart;
    static const QStringList arten = {O::KS,      O::FX,        O::FX1,      O::FX2,       O::INV,
                                      O::TAN,     O::ASYM,      O::WMS,      O::INTERPOLN, O::INTERPOLG,
                                      O::INTERPOLS, O::GERADE,  O::RECHTECK, O::FLAECHE,   O::LINIE,
                                      O::RADIEREN, O::KREIS,    O::TEXT,     O::KOMPLEX};
    return arten.contains(art);
}

} // namespace

bool kostenBekannt(const QString& art)
{
    return eingetragen().count(art) != 0 || eigeneArt(art) || festeArt(art);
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

void kostenEintragen(const QString& art, Kostenrechner rechner)
{
    if (rechner)
        eingetragen()[art] = std::move(rechner);
    else
        eingetragen().erase(art);
}

long long objektKosten(const Objektfelder& felder, double zoom)
{
    const QString art = felder[Objektfeld::art].text();
    std::optional<long long> k;
    if (const auto it = eingetragen().find(art); it != eingetragen().end())
        k = it->second(felder, zoom);
    else
        k = eigeneKosten(art, felder, zoom);
    return k.value_or(0);
}

namespace {

// The walk itself over records 1..n, each with its cost.
long long budgetGehen(int n, const std::function<long long(int objekt)>& kosten, const Budgetbesuch& besuch)
{
    long long summe = 0;
    for (int k = 1; k <= n; ++k) {
        const long long eigene = kosten(k);
        summe += eigene;
        if (!besuch(k, eigene == 0 || summe <= blattBudget))
            break;
    }
    return summe;
}

} // namespace

long long budgetGang(const std::vector<Objektfelder>& objekte, const Budgetbesuch& besuch)
{
    return budgetGehen(
        int(objekte.size()), [&](int k) { return objektKosten(objekte[size_t(k - 1)]); }, besuch);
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
        z.blattObjekte.anzahl(blatt), [&](int k) { return objektKosten(objektfelder(blatt, k), zoom); }, besuch);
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

namespace {

bool englisch() { return shellZustand().sprache == QLatin1String("english"); }

} // namespace

QString blattdateiBudgetText(int objekt)
{
    if (englisch())
        return QStringLiteral("Object %1: the records up to here together take more steps than a sheet can draw.")
            .arg(objekt);
    return QStringLiteral("Objekt %1: Die Einträge bis hier brauchen zusammen mehr Schritte, als ein Blatt "
                          "zeichnen kann.")
        .arg(objekt);
}

QString blattBudgetVollText(const QList<int>& blaetter, Budgetrat rat)
{
    const bool englisch = kx::englisch();
    QStringList nummern;
    for (int s : blaetter)
        nummern << QString::number(s);
    const QString und = englisch ? QStringLiteral(" and ") : QStringLiteral(" und ");
    QString liste = nummern.value(0);
    if (nummern.size() > 1)
        liste = QStringList(nummern.mid(0, nummern.size() - 1)).join(QStringLiteral(", ")) + und + nummern.last();
    const bool eines = nummern.size() <= 1;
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

int Budgeteintrag::anhaengenWennImBudget(int s, const QString& art, const std::function<void(int objekt)>& felder,
                                         const Blattbeschriftung& beschriftung)
{
    zuletztAbgewiesen_ = false;
    auto fenster = [&] {
        return beschriftung.titel.isEmpty() ? nullptr
               : beschriftung.oeffnen      ? BlattFenster::oeffnen(s)
                                           : BlattFenster::offen(s);
    };
    QPointer<BlattFenster> vorher;
    QString alterTitel;
    if (beschriftung.vorAnhaengen && (vorher = fenster())) {
        alterTitel = vorher->windowTitle();
        vorher->setWindowTitle(beschriftung.titel);
    }
    auto zuruecknehmen = [&] {
        if (vorher && vorher->windowTitle() == beschriftung.titel)
            vorher->setWindowTitle(alterTitel);
    };
    const int k = BlattObjektAnhaengen(s, art);
    if (k == 0) {
        zuruecknehmen();
        return 0;
    }
    if (felder)
        felder(k);
    bool imBudget = true;
    budgetGang(s, [&](int objekt, bool drin) {
        if (objekt == k)
            imBudget = drin;
        return true;
    });
    if (!imBudget) {
        BlattObjekte& t = blattZustand().blattObjekte;
        if (k == t.anzahl(s))
            t.setzeAnzahl(s, k - 1);
        if (!abgewiesen_.contains(s))
            abgewiesen_ << s;
        zuletztAbgewiesen_ = true;
        zuruecknehmen();
        return 0;
    }
    if (!beschriftung.vorAnhaengen)
        if (BlattFenster* f = fenster())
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

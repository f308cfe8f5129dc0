#include "sheets/Druckauftrag.h"

#include "render/Ausgabeziele.h"
#include "sheets/Dateiabfrage.h"
#include "shell/Rueckfrage.h"
#include "shell/ShellZustand.h"
#include "common/Oberflaechensprache.h"

#include <QPageLayout>
#include <QPainter>
#include <QPrinter>

#include <algorithm>
#include <cmath>
#include <functional>
#include <span>
#include <type_traits>
#include <vector>

namespace kx {

namespace {

// A printer canvas that owns its printer; the painter ends before the
// printer goes.
class EigenerDruckerCanvas : public DruckerCanvas {
public:
    explicit EigenerDruckerCanvas(std::unique_ptr<QPrinter> d) : DruckerCanvas(d.get()), drucker_(std::move(d)) {}
    ~EigenerDruckerCanvas() override { beenden(); }

private:
    std::unique_ptr<QPrinter> drucker_;
};

// A page of the default printer, drawn with the printout's painter; the page
// ends with the canvas.
class Ausgabeseite : public DruckerCanvas {
public:
    Ausgabeseite(Druckausgabe* a, QPainter* m) : DruckerCanvas(m, druckerSeite(a->geraet())), ausgabe_(a) {}
    ~Ausgabeseite() override { ausgabe_->seiteBeenden(); }

private:
    Druckausgabe* ausgabe_;
};

// The values a call lends, as the page recorder keeps them.
template <class T>
std::vector<std::remove_const_t<T>> kopie(std::span<T> s)
{
    return {s.begin(), s.end()};
}

QString nimmtNichtAnText()
{
    return englischeOberflaeche() ? QStringLiteral("the printer does not accept the job")
                      : QStringLiteral("der Drucker nimmt den Auftrag nicht an");
}

// The caption of the window that prints: the nearest one up from eltern (a
// window inside the main window has its own caption, the main window
// another).
QString druckTitel(QWidget* eltern, const QString& titel)
{
    if (!titel.isEmpty())
        return titel;
    for (QWidget* w = eltern; w; w = w->parentWidget())
        if (!w->windowTitle().isEmpty())
            return w->windowTitle();
    return {};
}

} // namespace

// Where the pages of one printout go: the default printer, opened once for
// all its copies.
class Druckziel {
public:
    // nullptr after telling the user why, or without a word when the user
    // cancels the PDF file.
    static std::shared_ptr<Druckziel> oeffnen(QWidget* eltern, const QString& titel)
    {
        auto z = std::make_shared<Druckziel>();
        // The print system is asked for its printers as the printout starts.
        QString grund;
        z->ausgabe_ = Druckausgabe::oeffnen(eltern, druckTitel(eltern, titel), &grund);
        if (!z->ausgabe_) {
            if (!grund.isEmpty())
                druckMelden(eltern, grund);
            return nullptr;
        }
        return z;
    }

    std::unique_ptr<Canvas> seite(const Druckvorgaben& v, QString* grund)
    {
        if (!ausgabe_->geraet().paintingActive())
            druckerEinrichten(*ausgabe_, v);
        QPainter* m = ausgabe_->seiteBeginnen();
        if (!m) {
            *grund = nimmtNichtAnText();
            return nullptr;
        }
        ++uebergeben_;
        return std::make_unique<Ausgabeseite>(ausgabe_.get(), m);
    }

    // True once a job went to the print service and was not confirmed in
    // time: the printout ends there, since a page begun after it would not
    // reach the printer, while the jobs handed over may still be printed.
    bool unbestaetigt() const { return ausgabe_ && ausgabe_->antwortetNicht(); }

    // Ends the printout of kopien copies; false after telling the user that
    // the PDF file could not be written or the system printer did not take
    // a job, and then, of several copies, how many went to the print
    // service.
    bool abschliessen(QWidget* eltern, int kopien)
    {
        QString grund;
        if (!ausgabe_ || ausgabe_->abschliessen(&grund))
            return true;
        QString text = ausgabe_->abschlussMeldung(grund);
        if (unbestaetigt() && kopien >= 2)
            text += QLatin1Char(' ') + kopienUebergebenText(uebergeben_, kopien);
        druckMelden(eltern, text);
        return false;
    }

private:
    std::unique_ptr<Druckausgabe> ausgabe_;
    // The pages begun on the printout's device: on a system printer each
    // a job handed to the print service as it ends.
    int uebergeben_ = 0;
};

Seitenrekorder::Seitenrekorder(std::unique_ptr<Canvas> seite, Seitenaufnahme& aufnahme)
    : seite_(std::move(seite)), aufnahme_(aufnahme)
{
    zustandUebernehmen();
}

Seitenrekorder::~Seitenrekorder() = default;

void Seitenrekorder::zustandUebernehmen()
{
    massstab_ = seite_->massstab();
    strichbreite_ = seite_->strichbreite();
    hintergrundfarbe_ = seite_->hintergrundfarbe();
}

void Seitenrekorder::massstabSetzen(const Massstab& m)
{
    aufnahme_.emplace_back([m](Canvas& c) { c.massstabSetzen(m); });
    seite_->massstabSetzen(m);
    zustandUebernehmen();
}

void Seitenrekorder::strichbreiteSetzen(int breite)
{
    aufnahme_.emplace_back([breite](Canvas& c) { c.strichbreiteSetzen(breite); });
    seite_->strichbreiteSetzen(breite);
    zustandUebernehmen();
}

void Seitenrekorder::hintergrundfarbeSetzen(const QColor& farbe)
{
    aufnahme_.emplace_back([farbe](Canvas& c) { c.hintergrundfarbeSetzen(farbe); });
    seite_->hintergrundfarbeSetzen(farbe);
    zustandUebernehmen();
}

void Seitenrekorder::linie(QPointF von, QPointF bis, const QColor& f)
{
    aufnahme_.emplace_back([=](Canvas& c) { c.linie(von, bis, f); });
    seite_->linie(von, bis, f);
}

void Seitenrekorder::linien(std::span<const QLineF> strecken, const QColor& f)
{
    aufnahme_.emplace_back([l = kopie(strecken), f](Canvas& c) { c.linien(l, f); });
    seite_->linien(strecken, f);
}

void Seitenrekorder::streckenzug(std::span<const QPointF> punkte, std::span<const unsigned char> verbunden,
                                 const QColor& f)
{
    aufnahme_.emplace_back([p = kopie(punkte), v = kopie(verbunden), f](Canvas& c) { c.streckenzug(p, v, f); });
    seite_->streckenzug(punkte, verbunden, f);
}

void Seitenrekorder::zugblock(const Zugblock& z, QPointF& vorher, const QColor& f)
{
    aufnahme_.emplace_back([z, y = kopie(z.y), vor = vorher, f](Canvas& c) {
        Zugblock b = z;
        b.y = y;
        QPointF v = vor;
        c.zugblock(b, v, f);
    });
    seite_->zugblock(z, vorher, f);
}

void Seitenrekorder::punkt(QPointF p, const QColor& f)
{
    aufnahme_.emplace_back([=](Canvas& c) { c.punkt(p, f); });
    seite_->punkt(p, f);
}

void Seitenrekorder::rechteck(QPointF p, QPointF q, const QColor& f, bool gefuellt)
{
    aufnahme_.emplace_back([=](Canvas& c) { c.rechteck(p, q, f, gefuellt); });
    seite_->rechteck(p, q, f, gefuellt);
}

void Seitenrekorder::kastenreihe(std::span<const Kasten> kaesten)
{
    aufnahme_.emplace_back([k = kopie(kaesten)](Canvas& c) { c.kastenreihe(k); });
    seite_->kastenreihe(kaesten);
}

void Seitenrekorder::pixelbild(QPointF p, QPointF q, const QImage& bild)
{
    // The picture may be lent: its pixels are copied.
    aufnahme_.emplace_back([p, q, b = bild.copy()](Canvas& c) { c.pixelbild(p, q, b); });
    seite_->pixelbild(p, q, bild);
}

void Seitenrekorder::vierecke(std::span<const Viereckflaeche> v)
{
    aufnahme_.emplace_back([w = kopie(v)](Canvas& c) { c.vierecke(w); });
    seite_->vierecke(v);
}

void Seitenrekorder::kreis(QPointF m, double radius, const QColor& f, std::optional<QColor> fuellung)
{
    aufnahme_.emplace_back([=](Canvas& c) { c.kreis(m, radius, f, fuellung); });
    seite_->kreis(m, radius, f, fuellung);
}

void Seitenrekorder::flaeche(const QVector<QPointF>& punkte, const QColor& f)
{
    aufnahme_.emplace_back([punkte, f](Canvas& c) { c.flaeche(punkte, f); });
    seite_->flaeche(punkte, f);
}

void Seitenrekorder::bogen(QPointF m, double rx, double ry, double von, double bis, const QColor& f)
{
    aufnahme_.emplace_back([=](Canvas& c) { c.bogen(m, rx, ry, von, bis, f); });
    seite_->bogen(m, rx, ry, von, bis, f);
}

bool Seitenrekorder::punktmusterSetzen(double punkt)
{
    aufnahme_.emplace_back([punkt](Canvas& c) { c.punktmusterSetzen(punkt); });
    return seite_->punktmusterSetzen(punkt);
}

void Seitenrekorder::text(QPointF pos, const QString& s, const Schrift& schrift, const QColor& f)
{
    aufnahme_.emplace_back([=](Canvas& c) { c.text(pos, s, schrift, f); });
    seite_->text(pos, s, schrift, f);
}

void Seitenrekorder::loeschen()
{
    aufnahme_.emplace_back([](Canvas& c) { c.loeschen(); });
    seite_->loeschen();
}

void Seitenrekorder::loeschenUndFuellen(QPointF p, QPointF q, const QColor& f)
{
    aufnahme_.emplace_back([=](Canvas& c) { c.loeschenUndFuellen(p, q, f); });
    seite_->loeschenUndFuellen(p, q, f);
}

QPointF Seitenrekorder::pixelJeEinheit() const
{
    return seite_->pixelJeEinheit();
}

std::optional<QSize> Seitenrekorder::bildpixel() const
{
    return seite_->bildpixel();
}

double Seitenrekorder::aufloesung() const
{
    return seite_->aufloesung();
}

bool Seitenrekorder::nurDasBildZaehlt() const
{
    return seite_->nurDasBildZaehlt();
}

std::optional<QLine> Seitenrekorder::linienpixel(QPointF von, QPointF bis) const
{
    return seite_->linienpixel(von, bis);
}

std::optional<QColor> Seitenrekorder::pixelLesen(QPointF p) const
{
    return seite_->pixelLesen(p);
}

double Seitenrekorder::seiteBreiteCm() const
{
    return seite_->seiteBreiteCm();
}

double Seitenrekorder::seiteHoeheCm() const
{
    return seite_->seiteHoeheCm();
}

int druckAufloesung(int qualitaet)
{
    switch (qualitaet) {
    case -1: return 150;
    case -3: return 600;
    case -4: return 1200;
    default: return 300;
    }
}

void druckerEinrichten(QPrinter& drucker, const Druckvorgaben& v)
{
    drucker.setResolution(druckAufloesung(v.qualitaet));
    drucker.setPageOrientation(v.querformat ? QPageLayout::Landscape : QPageLayout::Portrait);
}

void druckerEinrichten(Druckausgabe& ausgabe, const Druckvorgaben& v)
{
    ausgabe.aufloesungSetzen(druckAufloesung(v.qualitaet));
    ausgabe.geraet().setPageOrientation(v.querformat ? QPageLayout::Landscape : QPageLayout::Portrait);
}

std::unique_ptr<Canvas> druckerCanvas(std::unique_ptr<QPrinter> drucker, const Druckvorgaben& v, QString* grund)
{
    if (!drucker) {
        if (grund)
            *grund = englischeOberflaeche() ? QStringLiteral("no printer") : QStringLiteral("kein Drucker");
        return nullptr;
    }
    druckerEinrichten(*drucker, v);
    auto c = std::make_unique<EigenerDruckerCanvas>(std::move(drucker));
    if (!c->maler()) {
        if (grund)
            *grund = nimmtNichtAnText();
        return nullptr;
    }
    return c;
}

Druckjob::Druckjob(std::shared_ptr<Druckziel> ziel, std::unique_ptr<Canvas> c, QWidget* eltern, bool schliesstAb)
    : ziel_(std::move(ziel)), canvas_(std::move(c)), eltern_(eltern), schliesstAb_(schliesstAb)
{
    renderZustand().ziele.anmelden(ziel::drucker, canvas_.get());
}

Druckjob::~Druckjob()
{
    renderZustand().ziele.abmelden(canvas_.get());
    canvas_.reset();
    if (schliesstAb_)
        ziel_->abschliessen(eltern_, 1);
}

QString druckFehlerText(const QString& grund)
{
    // A reason that is a sentence of its own brings its end along.
    const QString g = grund.trimmed();
    const bool satzende = g.endsWith(QLatin1Char('.')) || g.endsWith(QLatin1Char('!')) || g.endsWith(QLatin1Char('?'));
    const QString schluss =
        (g.isEmpty() ? QString() : QStringLiteral(": ") + g) + (satzende ? QString() : QStringLiteral("."));
    if (englischeOberflaeche())
        return QStringLiteral("Printing could not be started") + schluss;
    return QStringLiteral("Der Druck konnte nicht gestartet werden") + schluss;
}

QString zuVieleKopienText()
{
    return englischeOberflaeche() ? QStringLiteral("Please ask for at most %1 copies.").arg(maxKopien)
                      : QStringLiteral("Bitte höchstens %1 Kopien angeben.").arg(maxKopien);
}

void druckMelden(QWidget* eltern, const QString& text)
{
    warnen(eltern, QStringLiteral("Kurvanix"), text);
}

std::unique_ptr<Druckjob> druckjobOderMeldung(QWidget* eltern, const Druckvorgaben& v, const QString& titel)
{
    std::shared_ptr<Druckziel> ziel = Druckziel::oeffnen(eltern, titel);
    if (!ziel)
        return nullptr;
    QString grund;
    std::unique_ptr<Canvas> c = ziel->seite(v, &grund);
    if (!c) {
        druckMelden(eltern, druckFehlerText(grund));
        return nullptr;
    }
    return std::make_unique<Druckjob>(std::move(ziel), std::move(c), eltern, true);
}

bool kopienDrucken(QWidget* eltern, double kopien, const Druckvorgaben& v, const std::function<void()>& seite,
                   const QString& titel)
{
    if (!(kopien >= 1))
        return true;
    if (kopien >= maxKopien + 1) {
        druckMelden(eltern, zuVieleKopienText());
        return false;
    }
    std::shared_ptr<Druckziel> ziel = Druckziel::oeffnen(eltern, titel);
    if (!ziel)
        return false;
    const int anzahl = int(std::floor(kopien));
    // The first copy's page is drawn through the page recorder, and every
    // further copy plays the calls it kept.
    const bool wiederholen = anzahl >= 2;
    Seitenaufnahme aufnahme;
    for (int k = 1; k <= anzahl; ++k) {
        // A job out unconfirmed ends the printout with its message; the
        // copies after it are not begun.
        if (ziel->unbestaetigt())
            break;
        QString grund;
        std::unique_ptr<Canvas> c = ziel->seite(v, &grund);
        if (!c) {
            druckMelden(eltern, druckFehlerText(grund));
            return false;
        }
        if (wiederholen && k > 1) {
            for (const auto& aufruf : aufnahme)
                aufruf(*c);
            continue;
        }
        if (wiederholen)
            c = std::make_unique<Seitenrekorder>(std::move(c), aufnahme);
        Druckjob job(ziel, std::move(c), eltern, false);
        seite();
    }
    return ziel->abschliessen(eltern, anzahl);
}

double druckKorrektur(double faktor)
{
    if (!std::isfinite(faktor) || faktor == 0)
        return 1;
    return std::clamp(faktor, 0.5, 1.5);
}

} // namespace kx

#include "sheets/Druckauftrag.h"

#include "render/Ausgabeziele.h"
#include "sheets/Dateiabfrage.h"
#include "shell/ShellZustand.h"

#include <QMessageBox>
#include <QFileInfo>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>

#include <algorithm>
#include <cmath>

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
    Ausgabeseite(Druckausgabe* a, QPainter* m) : DruckerCanvas(m, druckerSeite(a->drucker())), ausgabe_(a) {}
    ~Ausgabeseite() override { ausgabe_->seiteBeenden(); }

private:
    Druckausgabe* ausgabe_;
};

// Empty: the default printer.
Druckerfabrik& fabrik()
{
    static Druckerfabrik f;
    return f;
}

Druckmeldung& meldung()
{
    static Druckmeldung m;
    return m;
}

Druckerpruefung& pruefung()
{
    static Druckerpruefung p = standarddruckerVorhanden;
    return p;
}

bool englisch()
{
    return shellZustand().sprache == QLatin1String("english");
}

QString nimmtNichtAnText()
{
    return englisch() ? QStringLiteral("the printer does not accept the job")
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
// all its copies, or the factory that replaces it.
class Druckziel {
public:
    // nullptr after telling the user why, or without a word when the user
    // cancels the PDF file.
    static std::shared_ptr<Druckziel> oeffnen(QWidget* eltern, const QString& titel)
    {
        if (!druckerVorhanden()) {
            druckMelden(eltern, keinDruckerText());
            return nullptr;
        }
        auto z = std::make_shared<Druckziel>();
        if (fabrik())
            return z;
        QString grund;
        z->ausgabe_ = Druckausgabe::oeffnen(eltern, druckTitel(eltern, titel), &grund);
        if (!z->ausgabe_) {
            if (!grund.isEmpty())
                druckMelden(eltern, grund == keinDruckerText() ? grund : druckFehlerText(grund));
            return nullptr;
        }
        return z;
    }

    std::unique_ptr<Canvas> seite(const Druckvorgaben& v, QString* grund)
    {
        if (!ausgabe_)
            return fabrik()(v, grund);
        QPrinter& d = ausgabe_->drucker();
        if (!d.paintingActive())
            druckerEinrichten(d, v);
        QPainter* m = ausgabe_->seiteBeginnen();
        if (!m) {
            *grund = nimmtNichtAnText();
            return nullptr;
        }
        return std::make_unique<Ausgabeseite>(ausgabe_.get(), m);
    }

    // Ends the printout; false after telling the user that the PDF file
    // could not be written.
    bool abschliessen(QWidget* eltern)
    {
        QString grund;
        if (!ausgabe_ || ausgabe_->abschliessen(&grund))
            return true;
        const QString name = QFileInfo(ausgabe_->pdfDatei()).fileName();
        druckMelden(eltern, speichernFehlerMeldung(name, grund, englisch()).text);
        return false;
    }

private:
    std::unique_ptr<Druckausgabe> ausgabe_;
};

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

std::unique_ptr<Canvas> druckerCanvas(std::unique_ptr<QPrinter> drucker, const Druckvorgaben& v, QString* grund)
{
    if (!drucker) {
        if (grund)
            *grund = englisch() ? QStringLiteral("no printer") : QStringLiteral("kein Drucker");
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

void setzeDruckerfabrik(Druckerfabrik f)
{
    fabrik() = std::move(f);
}

void setzeDruckerpruefung(Druckerpruefung p)
{
    pruefung() = p ? std::move(p) : Druckerpruefung(standarddruckerVorhanden);
}

void druckerZuruecksetzen()
{
    setzeDruckerfabrik({});
    setzeDruckerpruefung({});
}

bool druckerVorhanden()
{
    return pruefung()();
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
        ziel_->abschliessen(eltern_);
}

QString druckFehlerText(const QString& grund)
{
    // A reason that is a sentence of its own brings its end along.
    const QString g = grund.trimmed();
    const bool satzende = g.endsWith(QLatin1Char('.')) || g.endsWith(QLatin1Char('!')) || g.endsWith(QLatin1Char('?'));
    const QString schluss =
        (g.isEmpty() ? QString() : QStringLiteral(": ") + g) + (satzende ? QString() : QStringLiteral("."));
    if (englisch())
        return QStringLiteral("Printing could not be started") + schluss;
    return QStringLiteral("Der Druck konnte nicht gestartet werden") + schluss;
}

QString zuVieleKopienText()
{
    return englisch() ? QStringLiteral("Please ask for at most %1 copies.").arg(maxKopien)
                      : QStringLiteral("Bitte höchstens %1 Kopien angeben.").arg(maxKopien);
}

void setzeDruckmeldung(Druckmeldung m)
{
    meldung() = std::move(m);
}

void druckMelden(QWidget* eltern, const QString& text)
{
    if (meldung()) {
        meldung()(eltern, text);
        return;
    }
    QMessageBox::warning(eltern, QStringLiteral("Kurvanix"), text);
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
    for (int k = 1; k <= kopien; ++k) {
        QString grund;
        std::unique_ptr<Canvas> c = ziel->seite(v, &grund);
        if (!c) {
            druckMelden(eltern, druckFehlerText(grund));
            return false;
        }
        Druckjob job(ziel, std::move(c), eltern, false);
        seite();
    }
    return ziel->abschliessen(eltern);
}

double druckKorrektur(double faktor)
{
    if (!std::isfinite(faktor) || faktor == 0)
        return 1;
    return std::clamp(faktor, 0.5, 1.5);
}

} // namespace kx

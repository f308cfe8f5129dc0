#include "sheets/Druckauftrag.h"

#include "render/Ausgabeziele.h"
#include "shell/ShellZustand.h"

#include <QMessageBox>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>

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

std::unique_ptr<Canvas> systemDrucker(const Druckvorgaben& v, QString* grund)
{
    return druckerCanvas(std::make_unique<QPrinter>(QPrinter::HighResolution), v, grund);
}

bool systemHatDrucker()
{
    return !QPrinterInfo::availablePrinterNames().isEmpty();
}

Druckerfabrik& fabrik()
{
    static Druckerfabrik f = systemDrucker;
    return f;
}

Druckmeldung& meldung()
{
    static Druckmeldung m;
    return m;
}

Druckerpruefung& pruefung()
{
    static Druckerpruefung p = systemHatDrucker;
    return p;
}

bool englisch()
{
    return shellZustand().sprache == QLatin1String("english");
}

} // namespace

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
            *grund = englisch() ? QStringLiteral("the printer does not accept the job")
                                : QStringLiteral("der Drucker nimmt den Auftrag nicht an");
        return nullptr;
    }
    return c;
}

void setzeDruckerfabrik(Druckerfabrik f)
{
    fabrik() = f ? std::move(f) : Druckerfabrik(systemDrucker);
}

void setzeDruckerpruefung(Druckerpruefung p)
{
    pruefung() = p ? std::move(p) : Druckerpruefung(systemHatDrucker);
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

Druckjob::Druckjob(std::unique_ptr<Canvas> c) : canvas_(std::move(c))
{
    renderZustand().ziele.anmelden(ziel::drucker, canvas_.get());
}

Druckjob::~Druckjob()
{
    renderZustand().ziele.abmelden(canvas_.get());
    canvas_.reset();
}

std::unique_ptr<Druckjob> Druckjob::beginnen(const Druckvorgaben& v, QString* grund)
{
    QString g;
    std::unique_ptr<Canvas> c = fabrik()(v, &g);
    if (!c) {
        if (grund)
            *grund = g;
        return nullptr;
    }
    return std::unique_ptr<Druckjob>(new Druckjob(std::move(c)));
}

QString keinDruckerText()
{
    return englisch() ? QStringLiteral("No printer is available.")
                      : QStringLiteral("Es ist kein Drucker verfügbar.");
}

QString druckFehlerText(const QString& grund)
{
    if (englisch())
        return QStringLiteral("Printing could not be started") + (grund.isEmpty() ? QString() : QStringLiteral(": ") + grund)
               + QStringLiteral(".");
    return QStringLiteral("Der Druck konnte nicht gestartet werden")
           + (grund.isEmpty() ? QString() : QStringLiteral(": ") + grund) + QStringLiteral(".");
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

std::unique_ptr<Druckjob> druckjobOderMeldung(QWidget* eltern, const Druckvorgaben& v)
{
    if (!druckerVorhanden()) {
        druckMelden(eltern, keinDruckerText());
        return nullptr;
    }
    QString grund;
    std::unique_ptr<Druckjob> job = Druckjob::beginnen(v, &grund);
    if (!job)
        druckMelden(eltern, druckFehlerText(grund));
    return job;
}

bool kopienDrucken(QWidget* eltern, double kopien, const Druckvorgaben& v, const std::function<void()>& seite)
{
    if (!(kopien >= 1))
        return true;
    if (kopien >= maxKopien + 1) {
        druckMelden(eltern, zuVieleKopienText());
        return false;
    }
    if (!druckerVorhanden()) {
        druckMelden(eltern, keinDruckerText());
        return false;
    }
    for (int k = 1; k <= kopien; ++k) {
        QString grund;
        std::unique_ptr<Druckjob> job = Druckjob::beginnen(v, &grund);
        if (!job) {
            druckMelden(eltern, druckFehlerText(grund));
            return false;
        }
        seite();
    }
    return true;
}

double druckKorrektur(double faktor)
{
    if (!std::isfinite(faktor) || faktor == 0)
        return 1;
    return std::clamp(faktor, 0.5, 1.5);
}

} // namespace kx

#include "render/Zeichenlauf.h"

#include "render/Ausgabeziele.h"
#include "render/Canvas.h"
#include "shell/ShellZustand.h"
#include "common/Oberflaechensprache.h"
#include "common/Zahlformat.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QTimer>

#include <vector>

#include <algorithm>
#include <cmath>

namespace kx {

namespace {
int laufende = 0;

// One unit of the grid spans this many pixels at zoom 1: an oblique picture
// samples its curves once a pixel, u / pixelJeEinheit apart.
constexpr double pixelJeEinheit = 30;
// How far beyond either side of the picture a curve is looked at.
constexpr double sichtRand = 6;
// Counts up to here are exact and far from the end of a long long.
constexpr double groessteProbenzahl = 1e18;

struct Wartend {
    QPointer<QObject> kontext;
    std::function<void()> aktion;
};
std::vector<Wartend>& wartende()
{
    static std::vector<Wartend> w;
    return w;
}

void wartendeAusfuehren()
{
    // Another drawing began meanwhile: its end comes back here.
    if (laufende > 0)
        return;
    std::vector<Wartend> jetzt;
    jetzt.swap(wartende());
    for (Wartend& w : jetzt)
        if (w.kontext && w.aktion)
            w.aktion();
}
} // namespace

void nachZeichnung(QObject* kontext, std::function<void()> aktion)
{
    if (laufende == 0) {
        aktion();
        return;
    }
    std::vector<Wartend>& w = wartende();
    for (Wartend& e : w)
        if (e.kontext == kontext) {
            e.aktion = std::move(aktion);
            return;
        }
    w.push_back({kontext, std::move(aktion)});
}

QString pauseZuLangText()
{
    // The longest pause is a whole number of seconds.
    const QString sekunden = ganzText(static_cast<long long>(pauseHoechstens));
    if (englischeOberflaeche())
        return QStringLiteral("The pause is too long (box \"Pause\"): at most %1 seconds (one day).").arg(sekunden);
    return QStringLiteral("Die Pause ist zu lang: höchstens %1 Sekunden (ein Tag).").arg(sekunden);
}

std::optional<long long> schrittAnzahl(double von, double bis, double schritt, long long grenze)
{
    if (schritt == 0 || !std::isfinite(schritt) || !std::isfinite(von) || !std::isfinite(bis))
        return 0;
    const double n = (bis - von) / schritt;
    if (!std::isfinite(n))
        return std::nullopt;
    if (n < -1e-9)
        return 0;
    if (n + 1 > double(grenze))
        return std::nullopt;
    return (long long)std::floor(n + 1e-9) + 1;
}

std::optional<long long> schraegbildProben(double xmin, double xmax, double ymin, double ymax, double xSchritt,
                                           double ySchritt, double u, double breite)
{
    u = einheitSicher(u);
    const auto zeilen = schrittAnzahl(ymax, ymin - ySchritt / 10, -ySchritt);
    const auto spalten = schrittAnzahl(xmax, xmin - xSchritt / 10, -xSchritt);
    const auto proZeile = schrittAnzahl(xmin, xmax, u / pixelJeEinheit, indexGrenze);
    const auto proSpalte = schrittAnzahl(ymin, ymax, u / pixelJeEinheit, indexGrenze);
    if (!zeilen || !spalten || !proZeile || !proSpalte || !(breite >= 0))
        return std::nullopt;
    const double sicht = breite + 2 * sichtRand;
    const double n = double(*zeilen) * (std::min(double(*proZeile), sicht) + 1)
                     + double(*spalten) * (std::min(double(*proSpalte), 2 * sicht) + 1);
    if (!(n <= groessteProbenzahl))
        return std::nullopt;
    return (long long)n;
}

Zeichenlauf::Zeichenlauf(Zeichenziel ziel) : ziel_(ziel), canvas_(zielCanvas(ziel))
{
    ++laufende;
}

Zeichenlauf::~Zeichenlauf()
{
    if (--laufende == 0 && !wartende().empty() && QCoreApplication::instance())
        QTimer::singleShot(0, QCoreApplication::instance(), wartendeAusfuehren);
}

Canvas* Zeichenlauf::canvas() const
{
    // A target closed and opened again is another picture: the drawing ends.
    if (!canvas_ || zielCanvas(ziel_) != canvas_.data())
        return nullptr;
    return canvas_.data();
}

bool Zeichenlauf::durchlassen()
{
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
    return canvas() != nullptr;
}

bool Zeichenlauf::warten(double sekunden)
{
    if (!(sekunden > 0))
        return durchlassen();
    const qint64 ms = qint64(std::min(sekunden, pauseHoechstens) * 1000);
    QElapsedTimer uhr;
    uhr.start();
    while (uhr.elapsed() < ms) {
        if (!durchlassen())
            return false;
        QThread::msleep(qint64(std::clamp<qint64>(ms - uhr.elapsed(), 0, 10)));
    }
    return durchlassen();
}

bool Zeichenlauf::abbruchAngefordert()
{
    const auto& abholen = renderZustand().abbruchAbholen;
    return abholen && abholen();
}

bool zeichnungLaeuft()
{
    return laufende > 0;
}

} // namespace kx

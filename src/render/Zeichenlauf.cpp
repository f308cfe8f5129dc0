#include "render/Zeichenlauf.h"

#include "render/Ausgabeziele.h"
#include "render/Canvas.h"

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
    const qint64 ms = qint64(std::min(sekunden, 3600.0) * 1000);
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

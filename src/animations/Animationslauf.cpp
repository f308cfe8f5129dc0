#include "animations/Animationslauf.h"

#include "common/Zahlformat.h"

#include <QTimer>

#include <algorithm>
#include <cmath>

namespace kx {

namespace {
constexpr double tagSekunden = 86400;
}

Animationslauf::Animationslauf(QObject* eltern) : QObject(eltern), uhr_(new QTimer(this))
{
    uhr_->setSingleShot(true);
    uhr_->setTimerType(Qt::PreciseTimer);
    connect(uhr_, &QTimer::timeout, this, [this] {
        if (wartet_) {
            wartet_ = false;
            pruefen();
        } else {
            schritt();
        }
    });
}

void Animationslauf::starten(int anzahl, double pauseSekunden, std::function<void(int)> schritt,
                             std::function<void()> ende)
{
    if (aktiv_)
        return;
    zustand_ = Laeuft;
    aktiv_ = true;
    haelt_ = false;
    wartet_ = false;
    anzahl_ = anzahl;
    naechster_ = 0;
    const double p = std::isfinite(pauseSekunden) ? std::clamp(pauseSekunden, 0.0, tagSekunden) : 0.0;
    pauseMs_ = int(std::lround(p * 1000));
    schritt_ = std::move(schritt);
    ende_ = std::move(ende);
    if (anzahl_ <= 0) {
        this->ende();
        return;
    }
    // The first step comes from the event loop, as every later one does, so
    // that the window shows its state before the run draws.
    uhr_->start(0);
}

void Animationslauf::schritt()
{
    if (!aktiv_)
        return;
    schritt_(naechster_);
    ++naechster_;
    if (!aktiv_) // the step closed the window
        return;
    wartet_ = true;
    uhr_->start(pauseMs_);
}

void Animationslauf::pruefen()
{
    if (!aktiv_)
        return;
    if (zustand_ == Unterbrechen) {
        haelt_ = true;
        return;
    }
    haelt_ = false;
    if (zustand_ == Abbrechen || naechster_ >= anzahl_) {
        ende();
        return;
    }
    zustand_ = Laeuft;
    uhr_->start(0);
}

void Animationslauf::setzen(short zustand)
{
    zustand_ = zustand;
    if (aktiv_ && haelt_)
        pruefen();
}

void Animationslauf::beenden()
{
    if (aktiv_)
        ende();
}

void Animationslauf::ende()
{
    uhr_->stop();
    aktiv_ = false;
    haelt_ = false;
    wartet_ = false;
    zustand_ = Leerlauf;
    if (auto e = std::move(ende_)) {
        ende_ = nullptr;
        e();
    }
}

} // namespace kx

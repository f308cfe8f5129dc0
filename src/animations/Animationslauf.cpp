#include "animations/Animationslauf.h"

#include "shell/Zahlfeld.h"
#include "common/Zahlformat.h"
#include "shell/Rueckfrage.h"

#include <QTimer>
#include <QWidget>

#include <cmath>

namespace kx {

std::optional<double> Animationslauf::pauseAusFeld(QWidget* eltern, const QString& feld, const QString& text)
{
    // An empty box is no pause; a number beyond the range of numbers is a
    // pause too long.
    double p = 0;
    if (!zahlfeldLesen(eltern, feld, text, politik::leerIstNullBisUnendlich, p))
        return std::nullopt;
    if (!(p > 0))
        return 0.0;
    if (!(p <= pauseHoechstens)) {
        warnen(eltern, eltern ? eltern->windowTitle() : QString(), pauseZuLangText());
        return std::nullopt;
    }
    return p;
}

QString Animationslauf::pauseZuLangText()
{
    return kx::pauseZuLangText();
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

bool Animationslauf::starten(int anzahl, double pauseSekunden, std::function<void(int)> schritt,
                             std::function<void()> ende)
{
    if (aktiv_ || pauseSekunden > pauseHoechstens || std::isnan(pauseSekunden))
        return false;
    zustand_ = Laeuft;
    aktiv_ = true;
    haelt_ = false;
    wartet_ = false;
    anzahl_ = anzahl;
    naechster_ = 0;
    pauseMs_ = pauseSekunden > 0 ? int(std::lround(pauseSekunden * 1000)) : 0;
    schritt_ = std::move(schritt);
    ende_ = std::move(ende);
    if (anzahl_ <= 0) {
        this->ende();
        return true;
    }
    // The first step comes from the event loop, as every later one does, so
    // that the window shows its state before the run draws.
    uhr_->start(0);
    return true;
}

void Animationslauf::schritt()
{
    if (!aktiv_)
        return;
    schritt_(naechster_);
    ++naechster_;
    if (!aktiv_) // the step closed the window
        return;
    // A request made while the step drew is not kept waiting for the pause.
    if (zustand_ == Unterbrechen || zustand_ == Abbrechen) {
        pruefen();
        return;
    }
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
    if (!aktiv_)
        return;
    // The pause after a step is a timer, not a loop: holding or stopping
    // cuts it short. A request to continue lets it run out.
    if (wartet_ && (zustand == Unterbrechen || zustand == Abbrechen)) {
        uhr_->stop();
        wartet_ = false;
        pruefen();
    } else if (haelt_) {
        pruefen();
    }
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

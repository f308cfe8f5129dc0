/*
 * Either runs a message at once or queues it in the one Loslasswarte, which watches the
 * application's events only while messages wait. A release that leaves no button held schedules a
 * single zero-delay call, so the release first reaches its widget. That call then runs the queued
 * messages whose context still exists, in order, and removes the watch.
 */
#include "shell/Maustaste.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>

#include <utility>
#include <vector>

namespace kx {

namespace {

// The messages waiting for the release, and the watch over the program's
// events while any waits.
class Loslasswarte : public QObject {
public:
    static Loslasswarte& instanz()
    {
        // Created on first use and parented to the application object, so it lasts as long as the
        // application.
        static Loslasswarte* w = new Loslasswarte(QCoreApplication::instance());
        return *w;
    }

    void anstellen(QObject* kontext, std::function<void()> sagen)
    {
        // Only the first waiting message installs the filter, so it is installed once per wait.
        if (ausstehend_.empty())
            QCoreApplication::instance()->installEventFilter(this);
        ausstehend_.emplace_back(QPointer<QObject>(kontext), std::move(sagen));
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        // Told after the widget that held the button has taken its release.
        if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(e)->buttons() == Qt::NoButton
            && !angestossen_) {
            // The flag keeps further releases from scheduling a second call before this one runs.
            angestossen_ = true;
            QTimer::singleShot(0, this, [this] { losgelassen(); });
        }
        return QObject::eventFilter(o, e);
    }

private:
    using QObject::QObject;

    void losgelassen()
    {
        angestossen_ = false;
        // A button pressed again meanwhile keeps the queue and the filter for the next release.
        if (ausstehend_.empty() || QGuiApplication::mouseButtons() != Qt::NoButton)
            return;
        QCoreApplication::instance()->removeEventFilter(this);
        std::vector<std::pair<QPointer<QObject>, std::function<void()>>> jetzt;
        // The queue is emptied before any message runs, so a message that queues another starts a
        // fresh wait.
        jetzt.swap(ausstehend_);
        for (const auto& [kontext, sagen] : jetzt)
            if (kontext)
                sagen();
    }

    std::vector<std::pair<QPointer<QObject>, std::function<void()>>> ausstehend_;
    bool angestossen_ = false;
};

} // namespace

void nachDemLoslassen(QObject* kontext, std::function<void()> sagen, Tastenstand stand)
{
    // AufDemEigenenWidgetGedrueckt always waits, even when no button shows as held.
    if (stand == Tastenstand::WieDasProgrammSieht && QGuiApplication::mouseButtons() == Qt::NoButton) {
        sagen();
        return;
    }
    Loslasswarte::instanz().anstellen(kontext, std::move(sagen));
}

} // namespace kx

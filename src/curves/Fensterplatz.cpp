/*
 * Placing and unloading for topic windows through an event filter owned by the window. On the
 * first Show the filter moves the enclosing MDI frame to the top left; on Close it calls the given
 * unload function. The filter always returns false, so the window handles both events itself as
 * well.
 */
#include "curves/Fensterplatz.h"

#include <QEvent>
#include <QMdiSubWindow>
#include <QWidget>

namespace kx {

namespace {

class Themenrahmen : public QObject {
public:
    Themenrahmen(QWidget* fenster, std::function<void()> entladen)
        : QObject(fenster), fenster_(fenster), entladen_(std::move(entladen))
    {
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o != fenster_)
            return false;
        // platziert_ limits the move to the first Show.
        if (e->type() == QEvent::Show && !platziert_) {
            platziert_ = true;
            if (auto* rahmen = qobject_cast<QMdiSubWindow*>(fenster_->parentWidget()))
                rahmen->move(0, 0);
        } else if (e->type() == QEvent::Close && entladen_) {
            entladen_();
        }
        return false;
    }

private:
    QWidget* fenster_;
    std::function<void()> entladen_;
    bool platziert_ = false;
};

} // namespace

void themenfensterEinrichten(QWidget* fenster, std::function<void()> entladen)
{
    // The filter is parented to the window, so it is deleted together with it.
    fenster->installEventFilter(new Themenrahmen(fenster, std::move(entladen)));
}

} // namespace kx

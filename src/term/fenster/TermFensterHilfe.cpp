/*
 * Holds the window helpers the term windows share. An event filter object, parented to the watched
 * window, reports activation through the state changes of the MDI frame it binds to, or through
 * the window's own activation events when it is top-level with no frame. The other helpers convert
 * twips, turn a typed "*" into "·", and append to a combo box without disturbing its text or
 * index.
 */
#include "term/fenster/TermFensterHilfe.h"

#include "shell/Hauptfenster.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QPointer>
#include <QLineEdit>
#include <QSignalBlocker>

namespace kx {

class Aktivierungswaechter : public QObject {
public:
    Aktivierungswaechter(QWidget* fenster, std::function<void(bool)> handler)
        : QObject(fenster), fenster_(fenster), handler_(std::move(handler))
    {
        fenster->installEventFilter(this);
        anbinden();
    }

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override
    {
        if (obj == fenster_) {
            // The window may be put into an MDI frame after the watcher is built, so each parent
            // change binds again.
            if (ev->type() == QEvent::ParentChange)
                anbinden();
            else if (ev->type() == QEvent::ActivationChange && !rahmen_ && fenster_->isWindow())
                handler_(fenster_->isActiveWindow());
        }
        // Returning false lets every event go on to the window.
        return false;
    }

private:
    void anbinden()
    {
        auto* sub = qobject_cast<QMdiSubWindow*>(fenster_->parentWidget());
        // A frame already bound is not connected again, which would call the handler twice for
        // each change.
        if (!sub || sub == rahmen_)
            return;
        rahmen_ = sub;
        connect(sub, &QMdiSubWindow::windowStateChanged, this,
                [this](Qt::WindowStates alt, Qt::WindowStates neu) {
                    // Only a change of the WindowActive flag reaches the handler; other state
                    // changes, such as minimizing, do not.
                    const bool vorher = alt.testFlag(Qt::WindowActive);
                    const bool jetzt = neu.testFlag(Qt::WindowActive);
                    if (vorher != jetzt)
                        handler_(jetzt);
                });
    }

    QWidget* fenster_;
    std::function<void(bool)> handler_;
    // As a QPointer it turns null when the frame is deleted, and the window's own ActivationChange
    // events are then reported again.
    QPointer<QMdiSubWindow> rahmen_;
};

void aktivierungVerfolgen(QWidget* fenster, std::function<void(bool)> handler)
{
    new Aktivierungswaechter(fenster, std::move(handler));
}

int twips(int t)
{
    return twipsZuPixel(t);
}

bool malpunktEinsetzen(QKeyEvent* taste, QLineEdit* zeile)
{
    if (!zeile || taste->text() != QLatin1String("*"))
        return false;
    zeile->insert(QString(QChar(0x00B7)));
    return true;
}

void kombiEintragAnhaengen(QComboBox* kombi, const QString& eintrag)
{
    if (!kombi)
        return;
    const QString text = kombi->currentText();
    const int index = kombi->currentIndex();
    {
        const QSignalBlocker sperre(kombi);
        kombi->addItem(eintrag);
        // On an empty list addItem makes the new entry current, so the saved index and text are
        // put back while signals are blocked.
        if (kombi->currentIndex() != index)
            kombi->setCurrentIndex(index);
        if (kombi->isEditable() && kombi->currentText() != text)
            kombi->setEditText(text);
    }
}

} // namespace kx

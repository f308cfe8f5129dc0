#include "shell/Kleinfenster.h"

#include "shell/Hauptfenster.h"
#include "shell/ShellZustand.h"

#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QWidget>

#include <algorithm>

namespace kx {

namespace {

std::function<void(QMessageBox::Icon, const QString&, const QString&)>& meldungSpeicher()
{
    static std::function<void(QMessageBox::Icon, const QString&, const QString&)> m;
    return m;
}

class Platzierer : public QObject {
public:
    Platzierer(QWidget* fenster, std::function<QPoint(QSize, QSize)> ort)
        : QObject(fenster), fenster_(fenster), ort_(std::move(ort))
    {
        fenster->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o != fenster_ || e->type() != QEvent::Show)
            return false;
        fenster_->removeEventFilter(this);
        if (auto* sub = qobject_cast<QMdiSubWindow*>(fenster_->parentWidget())) {
            if (QMdiArea* bereich = sub->mdiArea()) {
                sub->adjustSize();
                const QSize b = bereich->viewport()->size();
                QPoint p = ort_(b, sub->size());
                p.setX(std::max(0, p.x()));
                p.setY(std::max(0, p.y()));
                sub->move(p);
            }
        }
        deleteLater();
        return false;
    }

private:
    QWidget* fenster_;
    std::function<QPoint(QSize, QSize)> ort_;
};

// Follows the activation of a window for a handler of the window's own.
// The handler uses the window's members, so it is called only while the
// class that began the tracking is still whole: a window destroyed while it
// is active is deactivated by ~QWidget, after its own destructor has run
// and its members are gone. By then its dynamic type is a base class (Qt's
// meta object follows the destructors), and the tracking has stopped.
class Aktivierungswaechter : public QObject {
public:
    Aktivierungswaechter(QWidget* fenster, std::function<void(bool)> handler)
        : QObject(fenster), fenster_(fenster), klasse_(fenster->metaObject()), handler_(std::move(handler))
    {
        fenster->installEventFilter(this);
        anbinden();
    }

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override
    {
        if (obj == fenster_) {
            if (ev->type() == QEvent::ParentChange)
                anbinden();
            else if (ev->type() == QEvent::ActivationChange && !rahmen_ && fenster_->isWindow())
                melden(fenster_->isActiveWindow());
        }
        return false;
    }

private:
    void anbinden()
    {
        auto* sub = qobject_cast<QMdiSubWindow*>(fenster_->parentWidget());
        if (!sub || sub == rahmen_)
            return;
        rahmen_ = sub;
        connect(sub, &QMdiSubWindow::windowStateChanged, this,
                [this](Qt::WindowStates alt, Qt::WindowStates neu) {
                    const bool vorher = alt.testFlag(Qt::WindowActive);
                    const bool jetzt = neu.testFlag(Qt::WindowActive);
                    if (vorher != jetzt)
                        melden(jetzt);
                });
    }

    void melden(bool aktiv)
    {
        if (!ganz_)
            return;
        // A virtual call on a window under destruction reaches the class
        // whose destructor runs, which is what is asked here.
        if (!fenster_->metaObject()->inherits(klasse_)) {
            ganz_ = false;
            fenster_->removeEventFilter(this);
            if (rahmen_)
                disconnect(rahmen_, nullptr, this, nullptr);
            return;
        }
        handler_(aktiv);
    }

    QWidget* fenster_;
    const QMetaObject* klasse_;  // the window's class when the tracking began
    std::function<void(bool)> handler_;
    QPointer<QMdiSubWindow> rahmen_;
    bool ganz_ = true;
};

} // namespace

void aktivierungVerfolgen(QWidget* fenster, std::function<void(bool)> handler)
{
    new Aktivierungswaechter(fenster, std::move(handler));
}

void twipsRechteck(QWidget* w, int x, int y, int breite, int hoehe)
{
    w->setGeometry(twipsZuPixel(x), twipsZuPixel(y), twipsZuPixel(breite), twipsZuPixel(hoehe));
}

void kleinfensterEinrichten(QWidget* fenster, int breiteTwips, int hoeheTwips)
{
    QFont schrift = fenster->font();
    schrift.setPointSize(8);
    fenster->setFont(schrift);
    fenster->setFixedSize(twipsZuPixel(breiteTwips), twipsZuPixel(hoeheTwips));
}

void beimErstenZeigenPlatzieren(QWidget* fenster, std::function<QPoint(QSize, QSize)> ort)
{
    new Platzierer(fenster, std::move(ort));
}

void obenMittigPlatzieren(QWidget* fenster, int obenTwips)
{
    beimErstenZeigenPlatzieren(fenster, [obenTwips](QSize bereich, QSize rahmen) {
        return QPoint((bereich.width() - rahmen.width()) / 2, twipsZuPixel(obenTwips));
    });
}

void shellMeldung(QWidget* eltern, QMessageBox::Icon art, const QString& titel, const QString& text)
{
    if (const auto& m = meldungSpeicher()) {
        m(art, titel, text);
        return;
    }
    QMessageBox box(art, titel, text, QMessageBox::Ok, eltern);
    box.exec();
}

void setzeShellMeldung(std::function<void(QMessageBox::Icon, const QString&, const QString&)> m)
{
    meldungSpeicher() = std::move(m);
}

} // namespace kx

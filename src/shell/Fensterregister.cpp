/*
 * Keeps one registry of named child windows: each name has an entry with its captions, focus
 * control, help topic and factory, and at most one open instance, held by a guarded pointer that
 * turns null once the window is deleted. laden builds the instance and, with an MDI area, wraps it
 * in a hidden sub-window; zeigen and aktivieren build on laden, and aktivieren builds on zeigen.
 * zeigen records the window that was active before as the opener, and a Rueckgabe filter on the
 * frame makes that opener active again when the shown window closes while active. With an MDI area
 * set, activating a sub-window writes its help topic into the shell state.
 */
#include "shell/Fensterregister.h"

#include "shell/ShellZustand.h"
#include "common/Oberflaechensprache.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>
#include <QVBoxLayout>

namespace kx {

namespace {

// Watches a window's frame: when it is closed while it is the active
// window, the opener becomes active again once the closing is done.
class Rueckgabe : public QObject {
public:
    // Parenting the filter to the frame deletes it together with the frame, so no filter outlives
    // the window it watches.
    Rueckgabe(QWidget* rahmen, std::function<QWidget*()> oeffner, std::function<bool()> aktiv)
        : QObject(rahmen), oeffner_(std::move(oeffner)), aktiv_(std::move(aktiv))
    {
        rahmen->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        // Returning false everywhere lets the Close event go on unchanged; the filter only watches
        // it.
        if (e->type() != QEvent::Close || !aktiv_())
            return false;
        // The opener is looked up now, at closing time, because zeigen records it after laden has
        // built the window and this filter.
        QPointer<QWidget> ziel = oeffner_();
        if (!ziel)
            return false;
        // A zero-delay call runs after the closing is finished, so the activation is not undone by
        // whatever window the close itself brings forward. With ziel as the context object, the
        // call is dropped if the opener is deleted before it runs.
        QTimer::singleShot(0, ziel, [ziel] {
            if (!ziel || !ziel->isVisible())
                return;
            if (auto* sub = qobject_cast<QMdiSubWindow*>(ziel->parentWidget())) {
                if (QMdiArea* bereich = sub->mdiArea()) {
                    sub->raise();
                    bereich->setActiveSubWindow(sub);
                }
            } else {
                ziel->raise();
                ziel->activateWindow();
            }
        });
        return false;
    }

private:
    std::function<QWidget*()> oeffner_;
    std::function<bool()> aktiv_;
};

} // namespace

Fensterregister& Fensterregister::instanz()
{
    static Fensterregister r;
    return r;
}

void Fensterregister::eintragen(const Fenstereintrag& eintrag)
{
    // A second entry under the same name replaces the first whole, factory included.
    eintraege_[eintrag.name] = eintrag;
}

void Fensterregister::fabrikEintragen(const QString& name, std::function<QWidget*()> fabrik)
{
    Fenstereintrag e;
    // Starting from a copy of the old entry keeps its captions, focus control and help topic; only
    // the factory changes.
    if (const Fenstereintrag* alt = eintrag(name))
        e = *alt;
    e.name = name;
    e.fabrik = std::move(fabrik);
    eintragen(e);
}

bool Fensterregister::bekannt(const QString& name) const
{
    return eintraege_.count(name) != 0;
}

const Fenstereintrag* Fensterregister::eintrag(const QString& name) const
{
    auto it = eintraege_.find(name);
    return it == eintraege_.end() ? nullptr : &it->second;
}

QStringList Fensterregister::namen() const
{
    QStringList l;
    for (const auto& [n, e] : eintraege_)
        l << n;
    return l;
}

QWidget* Fensterregister::offen(const QString& name) const
{
    auto it = offen_.find(name);
    return it == offen_.end() ? nullptr : it->second.data();
}

QWidget* Fensterregister::laden(const QString& name)
{
    // An instance that was deleted on close leaves a null pointer here, so a closed window is
    // built afresh.
    if (QWidget* w = offen(name))
        return w;
    auto it = eintraege_.find(name);
    if (it == eintraege_.end())
        return nullptr;
    const Fenstereintrag& e = it->second;
    const bool englisch = englischeOberflaeche();
    // Example: English interface with titelEn "" falls back to titelDe.
    const QString titel = englisch && !e.titelEn.isEmpty() ? e.titelEn : e.titelDe;
    QWidget* w = e.fabrik ? e.fabrik() : nullptr;
    // No factory, or a factory that returns null, gives a 320×120 placeholder that shows the
    // caption as a label.
    if (!w) {
        w = new QWidget;
        auto* lay = new QVBoxLayout(w);
        lay->addWidget(new QLabel(titel, w));
        w->resize(320, 120);
    }
    w->setObjectName(name);
    w->setAttribute(Qt::WA_DeleteOnClose);
    // A caption the factory already set is kept.
    if (w->windowTitle().isEmpty())
        w->setWindowTitle(titel);
    offen_[name] = w;
    // A new instance starts without an opener; zeigen sets one after this call returns.
    oeffner_.erase(name);
    const auto oeffner = [this, name]() -> QWidget* {
        auto it = oeffner_.find(name);
        return it == oeffner_.end() ? nullptr : it->second.data();
    };
    if (bereich_) {
        QMdiSubWindow* sub = bereich_->addSubWindow(w);
        sub->setAttribute(Qt::WA_DeleteOnClose);
        // Loading does not show: the new sub-window stays hidden until zeigen.
        sub->hide();
        QPointer<QMdiArea> bereich = bereich_;
        // The area is held by a guarded pointer so the check gives false once the area is gone;
        // sub is the filter's parent and lives as long as the filter does.
        new Rueckgabe(sub, oeffner, [bereich, sub] { return bereich && bereich->activeSubWindow() == sub; });
    } else {
        new Rueckgabe(w, oeffner, [w] { return w->isActiveWindow(); });
    }
    return w;
}

QMdiSubWindow* Fensterregister::rahmen(const QString& name) const
{
    QWidget* w = offen(name);
    if (!w)
        return nullptr;
    return qobject_cast<QMdiSubWindow*>(w->parentWidget());
}

QWidget* Fensterregister::zeigen(const QString& name)
{
    // The active window of the registry, before this one is shown.
    QWidget* vorher = nullptr;
    if (bereich_) {
        if (QMdiSubWindow* sub = bereich_->activeSubWindow())
            vorher = sub->widget();
    } else if (QWidget* a = QApplication::activeWindow()) {
        vorher = a;
    }
    QWidget* w = laden(name);
    if (!w)
        return nullptr;
    // Only another of the registry's windows becomes the opener. When the window was already open,
    // laden keeps the old opener and this line overwrites it with the window active now.
    if (vorher && vorher != w && !nameVon(vorher).isEmpty())
        oeffner_[name] = vorher;
    QMdiSubWindow* sub = rahmen(name);
    if (sub)
        sub->show();
    w->show();
    // A window that is shown again comes to the front as it is.
    if (sub) {
        sub->raise();
        // Activating only when it is not already current avoids a second activation signal for the
        // same sub-window.
        if (bereich_ && bereich_->currentSubWindow() != sub)
            bereich_->setActiveSubWindow(sub);
    } else {
        w->raise();
    }
    return w;
}

QWidget* Fensterregister::aktivieren(const QString& name)
{
    QWidget* w = zeigen(name);
    if (!w)
        return nullptr;
    // zeigen only raises; this step also makes the window active, which it does not do for an
    // already current sub-window.
    if (QMdiSubWindow* sub = rahmen(name)) {
        sub->raise();
        if (bereich_)
            bereich_->setActiveSubWindow(sub);
    } else {
        w->raise();
        w->activateWindow();
    }
    const Fenstereintrag* e = eintrag(name);
    if (e && !e->fokus.isEmpty())
        fokusSetzen(name, e->fokus);
    return w;
}

bool Fensterregister::fokusSetzen(const QString& name, const QString& steuerelement)
{
    QWidget* w = offen(name);
    if (!w || steuerelement.isEmpty())
        return false;
    QWidget* f = w->findChild<QWidget*>(steuerelement);
    if (!f)
        return false;
    f->setFocus(Qt::OtherFocusReason);
    return true;
}

QString Fensterregister::hilfeThema(const QString& name) const
{
    const Fenstereintrag* e = eintrag(name);
    return e ? e->hilfeThema : QString();
}

QString Fensterregister::nameVon(const QWidget* w) const
{
    if (!w)
        return QString();
    if (auto* sub = qobject_cast<const QMdiSubWindow*>(w))
        w = sub->widget();
    // A linear search over the open windows; a deleted instance has a null pointer and matches
    // nothing.
    for (const auto& [n, offen] : offen_)
        if (offen && offen.data() == w)
            return n;
    return QString();
}

void Fensterregister::schliessen(const QString& name)
{
    QWidget* w = offen(name);
    if (!w)
        return;
    // The entry is removed before closing, so offen gives null even while the close is still
    // pending.
    offen_.erase(name);
    if (QMdiSubWindow* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget()))
        sub->close();
    else
        w->close();
}

void Fensterregister::setzeMdiBereich(QMdiArea* bereich)
{
    // Dropping the old connection first means only one area at a time sets the help topic.
    QObject::disconnect(aktivierung_);
    bereich_ = bereich;
    if (!bereich)
        return;
    // With the area as context object, the connection ends when the area is deleted.
    aktivierung_ = QObject::connect(bereich, &QMdiArea::subWindowActivated, bereich, [this](QMdiSubWindow* sub) {
        if (!sub) {
            shellZustand().hilfeThema = QStringLiteral("LEER");
            return;
        }
        const QString name = nameVon(sub);
        if (name.isEmpty())
            return; // a window outside the registry looks after its own topic
        const QString thema = hilfeThema(name);
        shellZustand().hilfeThema = thema.isEmpty() ? QStringLiteral("LEER") : thema;
    });
}

QMdiArea* Fensterregister::mdiBereich() const
{
    return bereich_;
}

void Fensterregister::zuruecksetzen()
{
    for (auto& [n, w] : offen_) {
        if (!w)
            continue;
        // Deleting the sub-window also deletes the window inside it as its child.
        if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget()))
            delete sub;
        else
            delete w.data();
    }
    offen_.clear();
    oeffner_.clear();
    eintraege_.clear();
}

QWidget* fensterRahmen(QWidget* fenster)
{
    if (!fenster)
        return nullptr;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(fenster->parentWidget()))
        return sub;
    return fenster;
}

void fensterSchliessen(QWidget* fenster)
{
    // Closing the frame, not the inner widget, removes an MDI sub-window together with its
    // content.
    if (QWidget* r = fensterRahmen(fenster))
        r->close();
}

} // namespace kx

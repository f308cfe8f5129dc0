#include "shell/Fensterregister.h"

#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QVBoxLayout>

namespace kx {

Fensterregister& Fensterregister::instanz()
{
    static Fensterregister r;
    return r;
}

void Fensterregister::eintragen(const Fenstereintrag& eintrag)
{
    eintraege_[eintrag.name] = eintrag;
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
    if (QWidget* w = offen(name))
        return w;
    auto it = eintraege_.find(name);
    if (it == eintraege_.end())
        return nullptr;
    const Fenstereintrag& e = it->second;
    QWidget* w = e.fabrik ? e.fabrik() : nullptr;
    if (!w) {
        w = new QWidget;
        auto* lay = new QVBoxLayout(w);
        lay->addWidget(new QLabel(englisch_ && !e.titelEn.isEmpty() ? e.titelEn : e.titelDe, w));
        w->resize(320, 120);
    }
    w->setObjectName(name);
    w->setAttribute(Qt::WA_DeleteOnClose);
    if (w->windowTitle().isEmpty())
        w->setWindowTitle(englisch_ && !e.titelEn.isEmpty() ? e.titelEn : e.titelDe);
    offen_[name] = w;
    if (bereich_) {
        QMdiSubWindow* sub = bereich_->addSubWindow(w);
        sub->setAttribute(Qt::WA_DeleteOnClose);
        sub->hide();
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
    QWidget* w = laden(name);
    if (!w)
        return nullptr;
    if (QMdiSubWindow* sub = rahmen(name))
        sub->show();
    w->show();
    return w;
}

QWidget* Fensterregister::aktivieren(const QString& name)
{
    QWidget* w = zeigen(name);
    if (!w)
        return nullptr;
    if (QMdiSubWindow* sub = rahmen(name)) {
        sub->raise();
        if (bereich_)
            bereich_->setActiveSubWindow(sub);
    } else {
        w->raise();
        w->activateWindow();
    }
    const Fenstereintrag* e = eintrag(name);
    if (e && !e->fokus.isEmpty()) {
        if (auto* f = w->findChild<QWidget*>(e->fokus))
            f->setFocus();
    }
    return w;
}

void Fensterregister::schliessen(const QString& name)
{
    QWidget* w = offen(name);
    if (!w)
        return;
    offen_.erase(name);
    if (QMdiSubWindow* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget()))
        sub->close();
    else
        w->close();
}

void Fensterregister::setzeMdiBereich(QMdiArea* bereich)
{
    bereich_ = bereich;
}

QMdiArea* Fensterregister::mdiBereich() const
{
    return bereich_;
}

void Fensterregister::zuruecksetzen()
{
    for (auto& [n, w] : offen_)
        if (w)
            delete w.data();
    offen_.clear();
    eintraege_.clear();
}

} // namespace kx

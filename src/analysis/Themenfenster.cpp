/*
 * Keeps the analysis state that the topic windows share, as one object created on first use, and
 * the count of open input-bar windows, whose last unload closes the input bar and the sheet panel.
 * It also makes buttons act on the mouse press through an event filter that swallows the press, so
 * the button's clicked signal is left only to the keyboard. A busy drawing greys out the window's
 * enabled buttons for its run and then enables only those again. Eingabefenster places itself once
 * on first show and counts itself out once when its close is accepted.
 */
#include "analysis/Themenfenster.h"

#include "render/Zeichenlauf.h"
#include "shell/ShellZustand.h"

#include "shell/Fensterregister.h"
#include "shell/Hauptfenster.h"
#include "termui/Eingabeleiste.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QMdiSubWindow>
#include <QApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QPointer>

#include <algorithm>

namespace kx {

AnalyseZustand& analyseZustand()
{
    // A function-local static, built on the first call and shared by every caller until the
    // program ends.
    static AnalyseZustand z;
    return z;
}

void analyseZustandZuruecksetzen()
{
    // Replaces the whole state, so the Lesart pointers go back to their defaults too, not only the
    // count and the rows.
    analyseZustand() = AnalyseZustand{};
}

QString& kurzinfoZeile(int n)
{
    std::vector<QString>& z = analyseZustand().kurzinfoZeilen;
    // An n below 1 is taken as 1; e.g. n = 3 with one row grows the vector to three, with new rows
    // empty, and returns element 2.
    const size_t i = size_t(std::max(n, 1));
    if (z.size() < i)
        z.resize(i);
    return z[i - 1];
}

void eingabefensterGeladen()
{
    ++analyseZustand().anzahlEingabefenster;
}

void eingabefensterEntladen()
{
    AnalyseZustand& z = analyseZustand();
    // Clamped at 0, so an unload without a matching load does not go negative; it then closes the
    // input bar and the sheet panel again.
    z.anzahlEingabefenster = std::max(0, z.anzahlEingabefenster - 1);
    if (z.anzahlEingabefenster == 0) {
        eingabeleisteSchliessen();
        Fensterregister::instanz().schliessen(QStringLiteral("Form59"));
    }
}

namespace {

class MausknopfFilter : public QObject {
public:
    MausknopfFilter(QAbstractButton* k, std::function<void()> links, std::function<void()> rechts)
        : QObject(k), links_(std::move(links)), rechts_(std::move(rechts))
    {
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        // Every other event, and any event on a disabled button, goes on to normal handling.
        if (e->type() != QEvent::MouseButtonPress && e->type() != QEvent::MouseButtonDblClick)
            return false;
        auto* knopf = qobject_cast<QAbstractButton*>(o);
        if (!knopf || !knopf->isEnabled())
            return false;
        // The second press of a double click acts no more than a single press.
        if (e->type() == QEvent::MouseButtonDblClick)
            return true;
        const auto* m = static_cast<QMouseEvent*>(e);
        // A left press runs links and is consumed, so the button never sees the press and emits no
        // clicked for it.
        if (m->button() == Qt::LeftButton) {
            knopf->setFocus(Qt::MouseFocusReason);
            if (links_)
                links_();
            return true;
        }
        // A right press with no rechts is not consumed.
        if (m->button() == Qt::RightButton && rechts_) {
            rechts_();
            return true;
        }
        return false;
    }

private:
    std::function<void()> links_;
    std::function<void()> rechts_;
};

} // namespace

void mausknopfAnbinden(QAbstractButton* knopf, std::function<void()> links, std::function<void()> rechts)
{
    if (!knopf)
        return;
    // The filter is a child of the button and is deleted with it; links is copied because the
    // click lambda below needs it too.
    knopf->installEventFilter(new MausknopfFilter(knopf, links, std::move(rechts)));
    // Reached only from the keyboard, since mouse presses never get through to the button.
    QObject::connect(knopf, &QAbstractButton::clicked, knopf, [links] {
        if (links)
            links();
    });
}

void Eingabefenster::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // Placed on the first show only; later shows keep wherever the user moved the window.
    if (platziert_)
        return;
    platziert_ = true;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->move(0, 0);
}

void Eingabefenster::beschaeftigt(const std::function<void()>& zeichnung, const QWidget* ausser)
{
    beschaeftigtZeichnen(this, zeichnung, ausser);
}

void beschaeftigtZeichnen(QWidget* fenster, const std::function<void()>& zeichnung, const QWidget* ausser)
{
    // QPointer lets a button deleted during the drawing be skipped rather than touched; buttons
    // already disabled are not listed, so they stay disabled afterwards.
    QList<QPointer<QPushButton>> gesperrt;
    for (QPushButton* k : fenster->findChildren<QPushButton*>())
        if (k != ausser && k->isEnabled()) {
            k->setEnabled(false);
            gesperrt.append(k);
        }
    zeichnung();
    for (const QPointer<QPushButton>& k : gesperrt)
        if (k)
            k->setEnabled(true);
}

void Eingabefenster::closeEvent(QCloseEvent* e)
{
    if (zeichnungLaeuft()) {
        e->ignore();
        return;
    }
    QWidget::closeEvent(e);
    if (!e->isAccepted() || entladen_)
        return;
    // Set before the count goes down, so a second accepted close cannot count the window out
    // twice.
    entladen_ = true;
    shellZustand().hilfeThema = QStringLiteral("LEER");
    eingabefensterEntladen();
}

} // namespace kx

/*
 * The base of curve windows that work with the input bar. The constructor registers and shows the
 * shared panels, beschaeftigt disables the window's buttons around a drawing, showEvent places the
 * MDI frame once, and closeEvent refuses while a drawing runs and unloads once.
 */
#include "curves/Eingabefenster.h"

#include "analysis/Themenfenster.h"
#include "render/Zeichenlauf.h"
#include "shell/Befehle.h"
#include "shell/ShellZustand.h"
#include "term/fenster/Eingabeleiste.h"

#include <QCloseEvent>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>

namespace kx {

Eingabefenster::Eingabefenster(QWidget* parent) : QWidget(parent)
{
    // Loading is counted before the sheet panel and the input bar are shown.
    eingabefensterGeladen();
    fensterZeigen(QStringLiteral("Form59"));
    eingabeleisteZeigen();
}

void Eingabefenster::beschaeftigt(const std::function<void()>& zeichnung, const QWidget* ausser)
{
    // QPointer skips buttons deleted during the drawing. Only buttons that were enabled before are
    // enabled again afterwards, so ones already disabled stay disabled.
    QList<QPointer<QPushButton>> gesperrt;
    for (QPushButton* k : findChildren<QPushButton*>())
        if (k != ausser && k->isEnabled()) {
            k->setEnabled(false);
            gesperrt.append(k);
        }
    zeichnung();
    for (const QPointer<QPushButton>& k : gesperrt)
        if (k)
            k->setEnabled(true);
}

void Eingabefenster::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // platziert_ limits the move to the first show, so a position the user chose later is kept.
    if (platziert_)
        return;
    platziert_ = true;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->move(0, 0);
}

void Eingabefenster::closeEvent(QCloseEvent* e)
{
    // While a drawing runs the close is ignored, and the window stays open.
    if (zeichnungLaeuft()) {
        e->ignore();
        return;
    }
    QWidget::closeEvent(e);
    // entladen_ keeps a second accepted close from unloading the window twice.
    if (!e->isAccepted() || entladen_)
        return;
    entladen_ = true;
    shellZustand().hilfeThema = QStringLiteral("LEER");
    eingabefensterEntladen();
}

} // namespace kx

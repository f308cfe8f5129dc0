#include "curves/Eingabefenster.h"

#include "analysis/Themenfenster.h"
#include "render/Zeichenlauf.h"
#include "shell/Befehle.h"
#include "shell/ShellZustand.h"
#include "term/fenster/Eingabeleiste.h"

#include <QCloseEvent>
#include <QMdiSubWindow>

namespace kx {

Eingabefenster::Eingabefenster(QWidget* parent) : QWidget(parent)
{
    eingabefensterGeladen();
    fensterZeigen(QStringLiteral("Form59"));
    eingabeleisteZeigen();
}

void Eingabefenster::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (platziert_)
        return;
    platziert_ = true;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->move(0, 0);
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
    entladen_ = true;
    shellZustand().hilfeThema = QStringLiteral("LEER");
    eingabefensterEntladen();
}

} // namespace kx

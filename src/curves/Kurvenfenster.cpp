/*
 * Input window whose constructor reports it is loaded, shows the window named Form59, then shows
 * the input bar.
 */
#include "curves/Kurvenfenster.h"

#include "shell/Befehle.h"
#include "shell/ShellZustand.h"
#include "termui/Eingabeleiste.h"

namespace kx {

Kurvenfenster::Kurvenfenster(QWidget* parent) : Eingabefenster(parent)
{
    eingabefensterGeladen();
    fensterZeigen(QStringLiteral("Form59"));
    eingabeleisteZeigen();
}

} // namespace kx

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

QString zahlZuGrossText()
{
    if (shellZustand().sprache == QLatin1String("english"))
        return QStringLiteral("A number typed is too large.");
    return QStringLiteral("Eine eingegebene Zahl ist zu groß.");
}

} // namespace kx

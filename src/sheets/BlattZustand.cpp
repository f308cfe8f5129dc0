#include "sheets/BlattZustand.h"

#include "shell/ShellZustand.h"

namespace kx {

BlattZustand& blattZustand()
{
    static BlattZustand z;
    return z;
}

void blattZustandZuruecksetzen()
{
    BlattZustand& z = blattZustand();
    auto meldung = std::move(z.blattObjekte.vollMeldung);
    z = BlattZustand();
    z.blattObjekte.vollMeldung = std::move(meldung);
}

QString blattVollText()
{
    if (shellZustand().sprache == QLatin1String("english"))
        return QStringLiteral("The sheet is full: it holds at most 500 objects.");
    return QStringLiteral("Das Blatt ist voll: es kann höchstens 500 Objekte aufnehmen.");
}

} // namespace kx

#include "settings/EinstellungsFenster.h"

#include "settings/nutzerprof.h"
#include "settings/struk.h"
#include "shell/Fensterregister.h"

namespace kx {

namespace {

// Keeps the captions, focus and help topic the shell entered and adds the factory.
void fensterEintragen(const QString& name, std::function<QWidget*()> fabrik)
{
    Fensterregister& reg = Fensterregister::instanz();
    Fenstereintrag e;
    if (const Fenstereintrag* alt = reg.eintrag(name))
        e = *alt;
    e.name = name;
    e.fabrik = std::move(fabrik);
    reg.eintragen(e);
}

} // namespace

void einstellungsFensterEintragen()
{
    fensterEintragen(QStringLiteral("nutzerprof"), [] { return new nutzerprof; });
    fensterEintragen(QStringLiteral("struk"), [] { return new struk; });
}

} // namespace kx

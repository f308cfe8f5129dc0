#include "algebra/AlgebraFenster.h"

#include "algebra/Form35.h"
#include "algebra/Matrix.h"
#include "shell/Fensterregister.h"

namespace kx {

namespace {

// The shell's entry of the name keeps its captions and help topic and gets
// the window.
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

void algebraFensterEintragen()
{
    fensterEintragen(QStringLiteral("Form35"), [] { return new Form35; });
    fensterEintragen(QStringLiteral("Matrix"), [] { return new Matrix; });
}

} // namespace kx

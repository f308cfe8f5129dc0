#include "curves/Statistikfenster.h"

#include "curves/Form41.h"
#include "curves/Form42.h"
#include "curves/Form66.h"
#include "curves/Form75.h"
#include "curves/Interpolation.h"
#include "curves/Verteilung.h"
#include "sheets/BlattNeuZeichnen.h"
#include "shell/Fensterregister.h"

namespace kx {

namespace {

// Replaces the placeholder of a window by the window itself; the captions,
// focus and help topic of the placeholder stay.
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

void statistikFensterEintragen()
{
    fensterEintragen(QStringLiteral("Form66"), [] { return new Form66; });
    fensterEintragen(QStringLiteral("Form41"), [] { return new Form41; });
    fensterEintragen(QStringLiteral("Form42"), [] { return new Form42; });
    fensterEintragen(QStringLiteral("Form75"), [] { return new Form75; });
    Artregister& arten = Artregister::instanz();
    for (const QString& art : {Objektart::INTERPOLG, Objektart::INTERPOLN, Objektart::INTERPOLS})
        arten.standardEintragen(art, interpolationWiedergeben);
    arten.standardEintragen(Objektart::WMS, verteilungWiedergeben);
}

} // namespace kx

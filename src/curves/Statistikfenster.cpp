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

void statistikFensterEintragen()
{
    Fensterregister::instanz().fabrikEintragen(QStringLiteral("Form66"), [] { return new Form66; });
    Fensterregister::instanz().fabrikEintragen(QStringLiteral("Form41"), [] { return new Form41; });
    Fensterregister::instanz().fabrikEintragen(QStringLiteral("Form42"), [] { return new Form42; });
    Fensterregister::instanz().fabrikEintragen(QStringLiteral("Form75"), [] { return new Form75; });
}

void statistikArtenEintragen()
{
    Artregister& arten = Artregister::instanz();
    // One curve over the pixel columns of the picture through the points of
    // its record.
    for (const QString& art : {Objektart::INTERPOLG, Objektart::INTERPOLN, Objektart::INTERPOLS})
        arten.artEintragen(art, interpolationWiedergeben, Artkosten::fest());
    // One stick per pixel column of the picture.
    arten.artEintragen(Objektart::WMS, verteilungWiedergeben, Artkosten::fest());
}

} // namespace kx

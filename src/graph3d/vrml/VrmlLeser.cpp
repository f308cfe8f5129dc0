#include "VrmlSzene.h"

namespace vrml {

Leseergebnis szeneLesen(const QByteArray&)
{
    Leseergebnis e;
    e.szene.gruppen.resize(1);
    e.fehler.grund = QStringLiteral("not yet read");
    return e;
}

} // namespace vrml

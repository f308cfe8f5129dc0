/*
 * Registers a replay function for six record kinds with the kind register. Each replay function
 * reads its record's argument row through the Wiedergabe accessors (terms, numbers, whole numbers)
 * and passes the values, together with the output target w.ziel, to that kind's renderer in the
 * renderer's order. Some argument indices are skipped. Four kinds are costed by their counting
 * functions; tangent and inverse have a fixed cost.
 */
#include "sheets/Kurvenwiedergabe.h"

#include "render/Integralflaeche.h"
#include "render/Parameterkurve.h"
#include "render/Tangenten.h"
#include "render/Umkehrfunktion.h"
#include "sheets/BlattNeuZeichnen.h"

namespace kx {

namespace {

// Step by step only as the window enters the record; a redraw draws at once.
void parameterkurveWiedergeben(const Wiedergabe& w)
{
    // Argument 8 is not read; the target w.ziel takes its place, and arguments 12 to 14 follow
    // argument 11.
    ParameterkurveZeichnen(w.argTerm(0), w.argTerm(1), w.argZahl(2), w.argZahl(3), w.argZahl(4), w.argZahl(5),
                           w.argGanz(6), w.argGanz(7), w.ziel, w.argZahl(9), w.argZahl(10), w.argZahl(11),
                           w.argGanz(12), w.argGanz(13), w.argGanz(14), w.beimEintragen);
}

// The sums (arguments 10 and 11) are not kept; the mode is that of the pass.
void integralWiedergeben(const Wiedergabe& w)
{
    // Argument 12 is passed right after argument 9, before the target.
    IntegralZeichnen(w.argTerm(0), w.argZahl(1), w.argZahl(2), w.argGanz(3), w.argGanz(4), w.argZahl(5),
                     w.argZahl(6), w.argZahl(7), w.argZahl(8), w.argZahl(9), w.argGanz(12), w.ziel);
}

void integralFgWiedergeben(const Wiedergabe& w)
{
    // Two terms are passed. Arguments 11 and 12 are skipped, so argument 13 is the last value
    // before the target.
    IntegralFgZeichnen(w.argTerm(0), w.argTerm(1), w.argZahl(2), w.argZahl(3), w.argGanz(4), w.argGanz(5),
                       w.argZahl(6), w.argZahl(7), w.argZahl(8), w.argZahl(9), w.argZahl(10), w.argGanz(13), w.ziel);
}

void huelleWiedergeben(const Wiedergabe& w)
{
    // The target stands where argument 11 would be. Argument 18 becomes a flag: any nonzero value
    // counts as true.
    HuelleZeichnen(w.argTerm(0), w.argZahl(1), w.argZahl(2), w.argZahl(3), w.argZahl(4), w.argZahl(5),
                   w.argZahl(6), w.argZahl(7), w.argZahl(8), w.argGanz(9), w.argGanz(10), w.ziel, w.argGanz(12),
                   w.argGanz(13), w.argGanz(14), w.argGanz(15), w.argGanz(16), w.argGanz(17), w.argZahl(18) != 0);
}

void tangenteWiedergeben(const Wiedergabe& w)
{
    // Arguments 8 to 10 are not read; the target sits between argument 7 and argument 11.
    TangenteZeichnen(w.argTerm(0), w.argZahl(1), w.argZahl(2), w.argZahl(3), w.argZahl(4), w.argGanz(5),
                     w.argGanz(6), w.argZahl(7), w.ziel, w.argGanz(11), w.argGanz(12), w.argGanz(13));
}

void umkehrfunktionWiedergeben(const Wiedergabe& w)
{
    // Argument 7 is not read; the target takes its place.
    UmkehrfunktionZeichnen(w.argTerm(0), w.argZahl(1), w.argZahl(2), w.argZahl(3), w.argZahl(4), w.argGanz(5),
                           w.argGanz(6), w.ziel, w.argGanz(8), w.argGanz(9), w.argGanz(10));
}

} // namespace

void kurvenartenEintragen(Artregister& reg)
{
    reg.artEintragen(Objektart::PARA, parameterkurveWiedergeben, Artkosten::gezaehlt(parameterkurveKosten));
    reg.artEintragen(Objektart::INTEGRAL, integralWiedergeben, Artkosten::gezaehlt(integralKosten));
    // The two integral kinds share one counting function, integralKosten.
    reg.artEintragen(Objektart::INTEGRALFG, integralFgWiedergeben, Artkosten::gezaehlt(integralKosten));
    reg.artEintragen(Objektart::HULLE, huelleWiedergeben, Artkosten::gezaehlt(huellenKosten));
    // A tangent and a normal are two lines.
    reg.artEintragen(Objektart::TAN, tangenteWiedergeben, Artkosten::fest());
    // An inverse takes one value per pixel column of the picture.
    reg.artEintragen(Objektart::INV, umkehrfunktionWiedergeben, Artkosten::fest());
}

} // namespace kx

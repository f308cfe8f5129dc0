/*
 * Keeps one weakly held canvas per pixel target in a fixed array indexed by the target code,
 * ignoring every target that istPixelziel rejects. It also holds the shared render state as a
 * single function-local static, and derives the printer's page mapping from that state's print
 * settings.
 */
#include "render/Ausgabeziele.h"

namespace kx {

void Zielregister::anmelden(Zeichenziel z, Canvas* c, Blattvorbereitung vorbereitung)
{
    if (!istPixelziel(z))
        return;
    // Assigning the whole entry also drops any picture an earlier BildCanvas registration left for
    // this target.
    eintraege_[size_t(z)] = {QPointer<Canvas>(c), std::move(vorbereitung), {}};
}

void Zielregister::anmelden(Zeichenziel z, BildCanvas* c, Blattvorbereitung vorbereitung)
{
    anmelden(z, static_cast<Canvas*>(c), std::move(vorbereitung));
    // The picture is stored only after the general overload has reset the entry; stored before,
    // that reset would clear it again.
    if (istPixelziel(z))
        eintraege_[size_t(z)].bild = c;
}

void Zielregister::abmelden(Zeichenziel z)
{
    if (istPixelziel(z))
        eintraege_[size_t(z)] = {};
}

void Zielregister::abmelden(Canvas* c)
{
    // The same canvas may be registered for several targets, so every matching entry is cleared,
    // not just the first.
    for (Eintrag& e : eintraege_)
        if (e.canvas == c)
            e = {};
}

Canvas* Zielregister::canvas(Zeichenziel z) const
{
    if (!istPixelziel(z))
        return nullptr;
    return eintraege_[size_t(z)].canvas.data();
}

BildCanvas* Zielregister::bild(Zeichenziel z) const
{
    if (!istPixelziel(z))
        return nullptr;
    return eintraege_[size_t(z)].bild.data();
}

const Blattvorbereitung& Zielregister::vorbereitung(Zeichenziel z) const
{
    // When no canvas is registered, or its QPointer went null because the canvas was destroyed,
    // callers get this empty hook by reference instead of a stale one.
    static const Blattvorbereitung keine;
    if (!istPixelziel(z) || !eintraege_[size_t(z)].canvas)
        return keine;
    return eintraege_[size_t(z)].vorbereitung;
}

void Zielregister::leeren()
{
    for (Eintrag& e : eintraege_)
        e = {};
}

RenderZustand& renderZustand()
{
    static RenderZustand z;
    return z;
}

void druckerSeiteSetzen(Canvas& d, int ex, int ey, double faktor)
{
    const Massstab m = druckerMassstab(ex, ey, d.seiteBreiteCm(), d.seiteHoeheCm(), renderZustand().druck);
    // Each edge of the printer mapping is multiplied by faktor, so 15 gives the same page in
    // fifteen times finer units.
    d.massstabSetzen({faktor * m.links, faktor * m.oben, faktor * m.rechts, faktor * m.unten});
}

void druckerSeiteFest(Canvas& d)
{
    const double w = d.seiteBreiteCm(), h = d.seiteHoeheCm();
    // A fixed 30 units per centimetre from the corner (65, -15): a page 21 cm wide gives a right
    // edge of 65 + 630 = 695.
    d.massstabSetzen({65, -15, 65 + 30 * w, -15 + 30 * h});
}

void renderZustandZuruecksetzen()
{
    // A fresh RenderZustand empties the target registry, the text sinks and both hooks as well as
    // the numbers.
    renderZustand() = RenderZustand{};
}

} // namespace kx

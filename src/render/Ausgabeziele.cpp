#include "render/Ausgabeziele.h"

namespace kx {

void Zielregister::anmelden(Zeichenziel z, Canvas* c, Blattvorbereitung vorbereitung)
{
    if (!istPixelziel(z))
        return;
    eintraege_[size_t(z)] = {QPointer<Canvas>(c), std::move(vorbereitung)};
}

void Zielregister::abmelden(Zeichenziel z)
{
    if (istPixelziel(z))
        eintraege_[size_t(z)] = {};
}

void Zielregister::abmelden(Canvas* c)
{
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

const Blattvorbereitung& Zielregister::vorbereitung(Zeichenziel z) const
{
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

void renderZustandZuruecksetzen()
{
    renderZustand() = RenderZustand{};
}

} // namespace kx

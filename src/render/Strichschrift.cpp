/*
 * Draws a minus sign, a point and the digits 0 to 9 as short straight strokes from fixed tables of
 * pixel offsets. glypheVon turns a one-character text into its stroke table and the width the pen
 * then moves on. ZifferStriche places those strokes at the pen (x, y), appends them as lines and
 * moves x on. ZifferZeichnen paints them on a canvas in the coordinate system's colour, or without
 * a canvas only moves x, so widths are the same either way.
 */
#include "render/Strichschrift.h"

#include "render/Ausgabeziele.h"
#include "render/Canvas.h"
#include "shell/ShellZustand.h"

#include <array>
#include <span>

namespace kx {

namespace {

// One stroke: start offset, end on pictures (left unpainted), end on the
// printer (painted). Offsets in pixels from the pen, dy downward.
struct Strich {
    int x0, y0;
    int xBild, yBild;
    int xDruck, yDruck;
};

constexpr Strich minus[] = {{1, -4, 3, -4, 3, -4}};
constexpr Strich punktGlyphe[] = {{2, -2, 2, 3, 2, 2}};
// The top stroke of 0 ends at x 4 on pictures (unpainted) and at 3 on the printer (painted), so
// both cover pixels 1 to 3.
constexpr Strich null[] = {{1, 0, 4, 0, 3, 0}, {1, -8, 4, -8, 3, -8}, {0, -1, 0, -8, 0, -7}, {4, -1, 4, -8, 4, -7}};
// The diagonal of 1 stops one pixel short of (1, -5) on both targets: (1, -5) is left unpainted,
// (2, -6) is painted.
constexpr Strich eins[] = {{4, 0, 4, -9, 4, -8}, {4, -8, 1, -5, 2, -6}};
constexpr Strich zwei[] = {{0, 0, 5, 0, 4, 0}, {0, -1, 0, -4, 0, -3}, {1, -4, 4, -4, 3, -4},
                           {4, -5, 4, -8, 4, -7}, {3, -8, -1, -8, 0, -8}};
constexpr Strich drei[] = {{1, 0, 4, 0, 3, 0}, {1, -8, 4, -8, 3, -8}, {1, -4, 4, -4, 3, -4},
                           {4, -1, 4, -4, 4, -3}, {4, -5, 4, -8, 4, -7}};
constexpr Strich vier[] = {{0, -8, 0, -4, 0, -5}, {0, -4, 5, -4, 4, -4}, {3, 0, 3, -7, 3, -6}};
constexpr Strich fuenf[] = {{0, 0, 4, 0, 3, 0}, {4, -1, 4, -4, 4, -3}, {1, -4, 4, -4, 3, -4},
                            {0, -5, 0, -8, 0, -7}, {1, -8, 5, -8, 4, -8}};
constexpr Strich sechs[] = {{1, 0, 4, 0, 3, 0}, {0, -1, 0, -8, 0, -7}, {1, -8, 4, -8, 3, -8},
                            {4, -1, 4, -4, 4, -3}, {1, -4, 4, -4, 3, -4}};
constexpr Strich sieben[] = {{0, -8, 5, -8, 4, -8}, {1, 0, 5, -8, 4, -8}};
constexpr Strich acht[] = {{1, 0, 4, 0, 3, 0}, {1, -8, 4, -8, 3, -8}, {1, -4, 4, -4, 3, -4},
                           {0, -5, 0, -8, 0, -7}, {0, -1, 0, -4, 0, -3}, {4, -5, 4, -8, 4, -7},
                           {4, -1, 4, -4, 4, -3}};
constexpr Strich neun[] = {{0, 0, 4, 0, 3, 0}, {4, -1, 4, -8, 4, -7}, {0, -5, 0, -8, 0, -7},
                           {1, -8, 4, -8, 3, -8}, {1, -4, 4, -4, 3, -4}};

// Indexed by c - '0', so the order must run from 0 to 9.
constexpr std::array<std::span<const Strich>, 10> ziffern = {null, eins, zwei, drei, vier,
                                                             fuenf, sechs, sieben, acht, neun};

struct Glyphe {
    std::span<const Strich> striche;
    int vorschub = 0;
};

// Anything but exactly one of '-', '.' or '0' to '9' gives no glyph, so empty or longer texts draw
// nothing and leave x as it is.
std::optional<Glyphe> glypheVon(std::string_view z)
{
    if (z.size() != 1)
        return std::nullopt;
    const char c = z[0];
    if (c == '-')
        return Glyphe{minus, 5};
    if (c == '.')
        return Glyphe{punktGlyphe, 5};
    if (c >= '0' && c <= '9')
        return Glyphe{ziffern[size_t(c - '0')], 6};
    return std::nullopt;
}

} // namespace

void ZifferStriche(std::string_view zeichen, bool drucker, double& x, double y, std::vector<QLineF>& striche)
{
    const auto g = glypheVon(zeichen);
    if (!g)
        return;
    for (const Strich& s : g->striche) {
        const QPointF von(x + s.x0, y + s.y0);
        const QPointF bis = drucker ? QPointF(x + s.xDruck, y + s.yDruck) : QPointF(x + s.xBild, y + s.yBild);
        striche.emplace_back(von, bis);
    }
    // Moves the pen 6 pixels after a digit and 5 after a minus or point.
    x += g->vorschub;
}

void ZifferZeichnen(std::string_view zeichen, Canvas* canvas, bool drucker, double& x, double y)
{
    // Without a canvas the pen still moves, so texts measured this way are as wide as drawn ones.
    if (!canvas) {
        if (const auto g = glypheVon(zeichen))
            x += g->vorschub;
        return;
    }
    std::vector<QLineF> striche;
    ZifferStriche(zeichen, drucker, x, y, striche);
    const QColor farbe = shellZustand().farbeKoordinatensystem.farbe();
    for (const QLineF& s : striche)
        canvas->linie(s.p1(), s.p2(), farbe);
}

void ZifferZeichnen(std::string_view zeichen, Zeichenziel ziel, double& x, double y)
{
    // Targets that are not pixel targets get no canvas, so only x moves.
    Canvas* c = istPixelziel(ziel) ? zielCanvas(ziel) : nullptr;
    ZifferZeichnen(zeichen, c, ziel == ziel::drucker, x, y);
}

} // namespace kx

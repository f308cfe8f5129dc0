/*
 * Draws single typed characters and supplies the 16-entry tool palette. werkzeugFarbe and
 * zeichenVon turn a palette index and a cp1252 code into a colour and a one-character string;
 * either can fail, and then nothing is drawn. textzeichenSvgZeile builds the SVG element from
 * these. TextzeichenZeichnen sends SVG output to that line and draws on a canvas for sheets and
 * the printer. The printer gets its page mapping first and the fixed mapping afterwards.
 */
#include "render/Textzeichen.h"

#include "common/Cp1252.h"
#include "render/Ausgabeziele.h"
#include "render/Canvas.h"

#include <array>
#include <cmath>

namespace kx {

std::optional<QColor> werkzeugFarbe(int index)
{
    static constexpr std::array<std::array<int, 3>, 16> palette = {{
        {0, 0, 0},       {0, 0, 128},     {0, 128, 0},     {0, 128, 128},
        {128, 0, 0},     {128, 0, 128},   {128, 128, 0},   {192, 192, 192},
        {128, 128, 128}, {0, 0, 255},     {0, 255, 0},     {0, 255, 255},
        {255, 0, 0},     {255, 0, 255},   {255, 255, 0},   {255, 255, 255},
    }};
    // An index outside 0..15 yields nothing, and callers then draw nothing.
    if (index < 0 || index >= int(palette.size()))
        return std::nullopt;
    const auto& f = palette[size_t(index)];
    return QColor(f[0], f[1], f[2]);
}

namespace {

// The character of a cp1252 code, or nothing outside 0..255.
std::optional<QString> zeichenVon(int code)
{
    if (code < 0 || code > 255)
        return std::nullopt;
    // Going through unsigned char makes codes 128..255 the byte of that value before cp1252
    // decoding.
    const char b = char(static_cast<unsigned char>(code));
    return fromCp1252(std::string_view(&b, 1));
}

bool hatGlyphe(const QString& z)
{
    // Only the first character is tested. A control code decodes to a non-printable character and
    // is skipped.
    return !z.isEmpty() && z.at(0).isPrint();
}

} // namespace

std::optional<std::string> textzeichenSvgZeile(double x, double y, int ex, int ey, int code, int farbe,
                                               double groesse, double S)
{
    const auto c = werkzeugFarbe(farbe);
    const auto z = zeichenVon(code);
    if (!c || !z)
        return std::nullopt;
    const std::string farbtext = farbText(c->red(), c->green(), c->blue());
    const std::string q = "\"";
    return "<text x=" + q + exportZahl(svgX(x, ex, S), "##0.00") + q + " y=" + q +
           exportZahl(svgY(y, ey, S) - 2, "##0.00") + q + " style=" + q + "stroke: " + farbtext +
           " ; stroke-width: 0.1 ; fill: " + farbtext + " ; font-family:Courier New ; font-size:" +
           exportZahl(0.8 * groesse, "#0") + q + " >" + svgText(*z) + "</text>";
}

void TextzeichenZeichnen(double x, double y, int ex, int ey, Zeichenziel ziel, int code, int farbe,
                         double groesse, bool fett, bool kursiv)
{
    // The finite check must come first, because a NaN size fails the comparison with 0 and would
    // pass.
    if (!std::isfinite(groesse) || groesse <= 0 || !std::isfinite(x) || !std::isfinite(y))
        return;

    if (ziel == ziel::svg) {
        RenderZustand& rz = renderZustand();
        if (const auto zeile = textzeichenSvgZeile(x, y, ex, ey, code, farbe, groesse, rz.svgMassstab))
            rz.svgPuffer.zeile(*zeile);
        return;
    }
    // Past this point only sheets and the printer remain.
    if (!istBlatt(ziel) && ziel != ziel::drucker)
        return;

    const auto c = werkzeugFarbe(farbe);
    const auto z = zeichenVon(code);
    if (!c || !z || !hatGlyphe(*z))
        return;
    Canvas* canvas = zielCanvas(ziel);
    if (!canvas)
        return;

    Schrift schrift;
    schrift.name = textzeichenSchrift;
    schrift.fett = fett;
    schrift.kursiv = kursiv;

    if (ziel == ziel::drucker) {
        const RenderZustand& rz = renderZustand();
        const double w = canvas->seiteBreiteCm(), h = canvas->seiteHoeheCm();
        canvas->massstabSetzen(druckerMassstab(ex, ey, w, h, rz.druck));
        // The font shrinks with the page mapping's vertical factor, so that a
        // character of a larger sheet keeps its place among the lines.
        const double ry = (14 + 2.0 * ey) * einheitSicher(rz.druck.massstabY) / 14;
        // For example, with ey = 1 and a vertical factor of 1, ry = 16/14, so size 14 prints at
        // 12.25. A ry that is not positive keeps the size unchanged.
        schrift.groesse = ry > 0 ? groesse / ry : groesse;
        if (schrift.groesse > 0)
            canvas->text(QPointF(x, y - groesse), *z, schrift, *c);
        // This is the fixed page mapping in centimetres times 30, offset by (65, -15). The printer
        // is left in it.
        canvas->massstabSetzen({65, -15, 65 + 30 * w, -15 + 30 * h});
        return;
    }

    schrift.groesse = groesse;
    // groesse is also the pixel height, so the text's top edge is placed at y - groesse.
    canvas->text(QPointF(x, y - groesse), *z, schrift, *c);
}

} // namespace kx

/*
 * Turns computed values into guarded pixels and maps between the sheet's pixel frame and every
 * output: the frame and picture scales, a sheet's values, the printer page, TeX and SVG units. It
 * also formats what the text exports write: colours, numbers, escaped SVG text and the begin and
 * end comments of each object kind. The functions share no state; each takes the size steps or
 * settings it needs.
 */
#include "render/Zeichenziel.h"

#include "common/Zahlformat.h"
#include "common/Zahlschrift.h"
#include "shell/ShellZustand.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace kx {

bool pixelTauglich(double v)
{
    // NaN and infinities fail isfinite, so they never reach lround; the bound of 1e7 is inclusive
    // on both sides.
    return std::isfinite(v) && std::fabs(v) <= pixelGrenze;
}

std::optional<int> pixelGanz(double v)
{
    if (!pixelTauglich(v))
        return std::nullopt;
    // lround rounds halves away from zero (2.5 gives 3, -2.5 gives -3); the bound keeps the result
    // far inside an int.
    return int(std::lround(v));
}

std::optional<QPoint> pixelPunkt(double x, double y)
{
    const auto px = pixelGanz(x);
    const auto py = pixelGanz(y);
    // A point is refused whole when either coordinate fails, so a caller never gets half a point.
    if (!px || !py)
        return std::nullopt;
    return QPoint(*px, *py);
}

Massstab blattRahmen(int ex, int ey)
{
    // ex = 1, ey = 0 gives (95, 30) to (665, 450): each step widens each side by one 30-pixel
    // unit.
    return {125 - 30.0 * ex, 30 - 30.0 * ey, 635 + 30.0 * ex, 450 + 30.0 * ey};
}

Massstab bildMassstab(int ex, int ey)
{
    return {125 - 30.0 * ex, 30 - 30.0 * ey, 636 + 30.0 * ex, 451 + 30.0 * ey};
}

double bildBreite(double ex)
{
    // At ex = 0 this is 636 - 125 = 511; each step adds 30 on both sides, so 60 in all.
    return (636 + 30.0 * ex) - (125 - 30.0 * ex);
}

double bildHoehe(double ey)
{
    return (451 + 30.0 * ey) - (30 - 30.0 * ey);
}

double Blattabbildung::px(double x) const
{
    // Example u = 2, xo = 0, x = 4: 380 + 30*2 = 440. einheitSicher keeps a zero u or r from
    // dividing by zero.
    return 380 + 30 * (xo + x / einheitSicher(u));
}

double Blattabbildung::py(double y) const
{
    return 240 - 30 * (yo + einheitSicher(r) * y / einheitSicher(u));
}

double Blattabbildung::wertX(double p) const
{
    // wertX and wertY undo px and py: with u = 2 and xo = 0, wertX(440) = 60*2/30 = 4.
    return (p - 380 - 30 * xo) * einheitSicher(u) / 30;
}

double Blattabbildung::wertY(double p) const
{
    return (240 - p - 30 * yo) * einheitSicher(u) / (30 * einheitSicher(r));
}

Massstab druckerMassstab(int ex, int ey, double w, double h, const Druckeinstellung& d)
{
    // rx grows with ex so that a wider frame still prints 17/massstabX cm wide: at ex = 1 the
    // frame spans 570 pixels and 570 / (30*19/17) = 17 cm.
    const double rx = (17 + 2.0 * ex) * einheitSicher(d.massstabX) / 17;
    const double ry = (14 + 2.0 * ey) * einheitSicher(d.massstabY) / 14;
    // Moving the page's corner randX cm (30*rx pixels each) left of the frame's corner puts the
    // frame randX cm into the page.
    const double x0 = 125 - 30.0 * ex - 30 * rx * d.randX;
    const double y0 = 30 - 30.0 * ey - 30 * ry * d.randY;
    return {x0, y0, x0 + 30 * rx * w, y0 + 30 * ry * h};
}

double texX(double px, int ex) { return (px - 125) / 30 + ex; }
// texY(450, 0) = 14 - 14 = 0 and texY(30, 0) = 14: the frame's 420 pixel rows become 14 units
// counted upward.
double texY(double py, int ey) { return 14 + ey - (py - 30) / 30; }
double svgX(double px, int ex, double S) { return S * ((px - 125) / 30 + ex); }
double svgY(double py, int ey, double S) { return S * ((py - 30) / 30 + ey); }

std::string farbText(int rot, int gruen, int blau)
{
    auto k = [](int v) { return std::clamp(v, 0, 255); };
    char buf[8];
    // Channels are clamped first, so (300, 0, 16) gives "#FF0010"; the largest value 0xFFFFFF
    // fills six digits, which with '#' and the terminator fit the eight bytes.
    std::snprintf(buf, sizeof buf, "#%06X", unsigned(k(rot) * 65536 + k(gruen) * 256 + k(blau)));
    return buf;
}

std::string farbText(const Farbe& f)
{
    return farbText(f.r, f.g, f.b);
}

std::string exportZahl(double v, std::string_view muster)
{
    // Formatting with the point directly gives the same text as formatting
    // with a decimal comma and turning it into a point, and stays a plain
    // ASCII number under locales whose separator is neither.
    std::string s = formatMusterAscii(v, muster);
    std::replace(s.begin(), s.end(), ',', '.');
    return s;
}

std::string svgText(const QString& text)
{
    std::string aus;
    aus.reserve(size_t(text.size()));
    for (const char32_t c : text.toUcs4()) {
        // Drops C0 controls, tab and newline included, as well as DEL and the C1 range.
        if (c < 0x20 || (c >= 0x7F && c <= 0x9F))
            continue;
        // Surrogate code points, U+FFFE, U+FFFF and anything beyond U+10FFFF are not allowed in
        // XML text.
        if ((c >= 0xD800 && c <= 0xDFFF) || c == 0xFFFE || c == 0xFFFF || c > 0x10FFFF)
            continue;
        switch (c) {
        case '&': aus += "&amp;"; continue;
        case '<': aus += "&lt;"; continue;
        case '>': aus += "&gt;"; continue;
        case '"': aus += "&quot;"; continue;
        default: break;
        }
        // Each kept code point is turned into its UTF-8 bytes on its own and appended.
        const QByteArray u = QString::fromUcs4(&c, 1).toUtf8();
        aus.append(u.constData(), size_t(u.size()));
    }
    return aus;
}

Objektkommentare objektKommentare(std::string_view art)
{
    // "KS" has no SVG end comment, and "FX2" and the kinds after it have no TeX lines; writers
    // skip the empty texts.
    if (art == "KS")
        return {"%Beginn Koordinatensystem", "%Ende Koordinatensystem",
                "<!-- Beginn Koordinatensystem -->", ""};
    if (art == "FX")
        return {"%Beginn Graph von f(x)", "%Ende Graph von f(x)",
                "<!-- Beginn Graph von f(x) -->", "<!-- Ende Graph von f(x) -->"};
    if (art == "FX1")
        return {"%Beginn 1. Ableitung von f(x)", "%Ende 1. Ableitung von f(x)",
                "<!-- Beginn Graph von f'(x) -->", "<!-- Ende Graph von f'(x) -->"};
    if (art == "FX2")
        return {"", "", "<!-- Beginn Graph von f''(x) -->", "<!-- Ende Graph von f''(x) -->"};
    if (art == "PARA")
        return {"%Beginn Parameterkurve", "%Ende Parameterkurve",
                "<!-- Beginn Parameterkurve -->", "<!-- Ende Paramterkurve -->"};
    if (art == "INTEGRAL" || art == "INTEGRALFG")
        return {"", "", "<!-- Beginn Integral -->", "<!-- Ende Integral -->"};
    if (art == "HULLE")
        return {"", "", "<!-- Beginn Tangenten -->", "<!-- Ende Tangenten -->"};
    if (art == "ASYM")
        return {"", "", "<!-- Beginn Asymptote von f(x) -->", "<!-- Ende Asymptote von f(x) -->"};
    if (art == "POL")
        return {"", "", "<!-- Beginn Polstelle von f(x) -->", "<!-- Ende Polstelle von f(x) -->"};
    // Any other kind gives four empty texts, so no comment line is written.
    return {};
}

} // namespace kx

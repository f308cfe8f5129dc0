/*
 * Writes the coordinate system as text, in sheet units of 17 by 14 plus 2 per size step. The TeX
 * writer replaces the sink's text with picture commands; the SVG writer appends elements scaled by
 * S. Both clamp the origin with ursprungGeklemmtX/Y and leave out an axis whose clamped origin is
 * not finite. Both number every odd tick through zahlAmStrich, take the number's text from
 * achsenZahlExport, and format each coordinate with exportZahl patterns.
 */
#include "render/KoordinatensystemText.h"

#include "common/Cp1252.h"
#include "common/Zahlformat.h"
#include "common/Zahlschrift.h"
#include "render/Koordinatensystem.h"
#include "render/Kurventext.h"
#include "shell/ShellZustand.h"

#include <algorithm>
#include <cmath>

namespace kx {

namespace {

std::string F(double v, std::string_view muster) { return exportZahl(v, muster); }

// The number of steps 0, d, 2d, ... that stay at or below the end, counted
// rather than summed so that no line is lost or added by rounding.
int rasterSchritte(double ende, double d)
{
    // The 1e-9 keeps a quotient such as 27.9999999 from losing its last step. For example, ende 14
    // and d 0.5 give floor(28) + 1 = 29 steps, from 0 to 14.
    return int(std::floor(ende / d + 1e-9)) + 1;
}

// The six digits of a colour, without "#".
std::string farbziffern(const Farbe& f) { return farbText(f).substr(1); }

} // namespace

std::optional<QString> achsenZahlExport(double v)
{
    // A value that is not finite has no text, so the caller writes no number at that tick.
    if (!std::isfinite(v))
        return std::nullopt;
    const QString t = formatMuster(v, "##0.0##", false);
    // The text counts as nonzero only if it shows a digit 1 to 9. A value the pattern rounds to
    // "0.0", such as 0.0001, gives nothing, while -0.25 keeps "-0.25".
    for (const QChar c : t)
        if (c >= QLatin1Char('1') && c <= QLatin1Char('9'))
            return t;
    return std::nullopt;
}

// ---------------------------------------------------------------------------

void koordinatensystemTexSchreiben(Textsenke& tex, const KsText& ks)
{
    const int ex = ks.ex, ey = ks.ey;
    // The sheet is 17 by 14 units, widened by 2 per size step on each axis. For example, ex = 1
    // and ey = -1 give 19 by 12.
    const double W = 17 + 2.0 * ex, H = 14 + 2.0 * ey;
    const double xc = ursprungGeklemmtX(ks.xo, ex);
    const double yc = ursprungGeklemmtY(ks.yo, ey);
    // An origin that is not a number leaves out what lies on its axis.
    const bool xAchse = std::isfinite(yc), yAchse = std::isfinite(xc);

    // The text is emptied first, so the picture head is always its first line.
    tex.leeren();
    tex.zeile("\\begin {picture}(" + F(W, "#0.0#") + "," + F(H, "#0.0#") + ")");
    tex.zeile("%Beginn Koordinatensystem");

    // The line grids cover the base sheet of 17 by 14 units; a sheet smaller
    // than that (negative size steps) gets them only as far as it reaches.
    const double Wg = std::min(W, 17.0), Hg = std::min(H, 14.0);
    const std::string wg = F(Wg, "##0"), hg = F(Hg, "##0");
    switch (ks.rasterArt) {
    case 1:
        // The 29 + 4ey horizontal lines are 0.5 apart; with ey = 0 they run from 0 to 14. The 35 +
        // 4ex columns cover 0 to 17 in the same way.
        tex.zeile("\\multiput(0,0)(0,0.5){" + F(29 + 4.0 * ey, "##0") + "}{\\line(1,0){" + wg + "}}");
        tex.zeile("\\multiput(0,0)(0.5,0){" + F(35 + 4.0 * ex, "##0") + "}{\\line(0,1){" + hg + "}}");
        break;
    case 5:
        tex.zeile("\\multiput(0,0)(0,0.1){" + F(10 * Hg + 1, "##0") + "}{\\line(1,0){" + wg + "}}");
        tex.zeile("\\multiput(0,0)(0.1,0){" + F(10 * Wg + 1, "##0") + "}{\\line(0,1){" + hg + "}}");
        break;
    case 2:
        tex.zeile("\\multiput(0,0)(0,1){" + F(Hg + 1, "##0") + "}{\\line(1,0){" + wg + "}}");
        // Counted by wg, the columns stand at 0.5, 1.5, …, 16.5 for a width of 17. The two puts
        // that follow add the edges at 0 and at the width.
        tex.zeile("\\multiput(0.5,0)(1,0){" + wg + "}{\\line(0,1){" + hg + "}}");
        tex.zeile("\\put(0,0){\\line(0,1){" + hg + "}}");
        tex.zeile("\\put(" + wg + ",0){\\line(0,1){" + hg + "}}");
        break;
    case 3:
        // Each row is a zero-sized picture, so the inner multiput of dots starts again at the
        // row's own origin.
        tex.zeile("\\multiput(0,0)(0,0.5){" + F(29 + 4.0 * ey, "##0") +
                  "}{\\begin{picture}(0,0)\\multiput(0,0)(0.5,0){" + F(35 + 4.0 * ex, "##0") +
                  "}{\\circle*{0.05}}\\end{picture}}");
        break;
    case 4:
        tex.zeile("\\multiput(0,0)(0,1.0){" + F(Hg + 1, "##0") + "}{\\begin{picture}(0,0)\\multiput(0.5,0)(1.0,0){" +
                  wg + "}{\\circle*{0.05}}\\end{picture}}");
        break;
    default:
        break;
    }

    if (xAchse) {
        for (int i = -7 - ex; i <= 7 + ex; ++i) {
            if (!zahlAmStrich(i))
                continue;
            // The number is (i - xo)·u, placed at (245 + 30i)/30 + ex. With i = 1, xo = 0, u = 1
            // and ex = 0, "1.0" stands at 9.17.
            if (const auto n = achsenZahlExport((i - ks.xo) * ks.u))
                tex.zeile("\\put(" + F((245 + 30.0 * i) / 30 + ex, "##0.00") + "," + F(6.5 + ey + yc, "##0.00") +
                          "){" + toCp1252(*n) + "}");
        }
        // The ticks start at 1.5 and lie 1 apart. Each is 0.3 high, from 6.85 to 7.15 around the
        // axis row 7 + ey + yc.
        tex.zeile("\\multiput(1.5," + F(6.85 + ey + yc, "#0.00") + ")(1,0){" + F(15 + 2.0 * ex, "##0") +
                  "}{\\line(0,1){0.3}}");
        tex.zeile("\\put(" + F(16.3 + 2.0 * ex, "##0.00") + "," + F(6.5 + ey + yc, "##0.00") + "){x}");
    }
    if (yAchse) {
        for (int k = -6 - ey; k <= 6 + ey - (ey % 2); ++k) {
            if (!zahlAmStrich(k))
                continue;
            // On the y axis the value is divided by the unit ratio r, which KsText requires to be
            // usable.
            if (const auto n = achsenZahlExport((k - ks.yo) * ks.u / ks.r))
                tex.zeile("\\put(" + F((233 + 30 * xc) / 30 + ex, "##0.00") + "," +
                          F((212 + 30.0 * k) / 30 + ey, "##0.00") + "){" + toCp1252(*n) + "}");
        }
        tex.zeile("\\multiput(" + F(8.35 + ex + xc, "#0.00") + ",1.0)(0,1){" + F(13.3 + 2.0 * ey, "##0") +
                  "}{\\line(1,0){0.3}}");
        tex.zeile("\\put(" + F(8.05 + ex + xc, "#0.00") + "," + F(13.3 + 2.0 * ey, "##0.0") + "){y}");
    }

    // The axes are drawn at 0.6pt, then the thickness goes back to 0.4pt so that later picture
    // lines are not thickened.
    tex.zeile("\\linethickness{0.6pt}");
    // The x axis runs from 0.5 for 16 + 2ex units, ending at 16.5 + 2ex.
    if (xAchse)
        tex.zeile("\\put(" + F(0.5, "#0.00") + "," + F(7 + ey + yc, "#0.00") + "){\\vector(1,0){" +
                  F(16 + 2.0 * ex, "#0.0#") + "}}");
    if (yAchse)
        tex.zeile("\\put(" + F(8.5 + ex + xc, "#0.00") + "," + F(0.5, "#0.00") + "){\\vector(0,1){" +
                  F(13 + 2.0 * ey, "#0.0#") + "}}");
    tex.zeile("\\linethickness{0.4pt}");
    tex.zeile("%Ende Koordinatensystem");
}

// ---------------------------------------------------------------------------

namespace {

// The black group of 0.5 width holds the tick paths of both axes.
const char* const strichGruppe =
    "<g style=\"stroke:#000000; fill:none; stroke-width:0.5; stroke-linecap:none\">";

// One path of grid lines: the rows 0, d, 2d, ... up to H and the columns
// given, each across the whole sheet; closed together with its group.
void linienraster(Textsenke& svg, double S, double W, double H, double d, const std::vector<double>& spalten)
{
    // The caller opens the group with gruppe; this path is closed together with that group.
    const std::string Wp = F(W * S, "##0.000"), Hp = F(H * S, "##0.000");
    svg.zeile("<path d=\"");
    for (int j = 0, n = rasterSchritte(H, d); j < n; ++j)
        svg.zeile("M 0," + F(j * d * S, "###0.000") + " H " + Wp);
    for (double x : spalten)
        svg.zeile("M " + F(x * S, "###0.000") + ",0 V " + Hp);
    svg.zeile("\"/></g>");
}

std::vector<double> gleichmaessig(double W, double d)
{
    std::vector<double> v;
    // W = 17 and d = 0.5 give 35 columns, from 0 to 17.
    for (int i = 0, n = rasterSchritte(W, d); i < n; ++i)
        v.push_back(i * d);
    return v;
}

std::string gruppe(const std::string& farbe, const char* breite)
{
    return "<g style=\"stroke:#" + farbe + "; fill:none; stroke-width:" + breite + "; stroke-linecap:round\">";
}

// The row text of the dot grids: six characters at least, blanks in front.
std::string zeilentext(double v)
{
    std::string t = F(v, "###0.000");
    // A text shorter than six characters gets blanks in front, so a five-character row value gets
    // one.
    if (t.size() < 6)
        t.insert(0, 6 - t.size(), ' ');
    return t;
}

} // namespace

void koordinatensystemSvgSchreiben(Textsenke& svg, const KsText& ks, double S, const Farbe& hintergrund,
                                   const Farbe& raster)
{
    // An unusable S counts as 20 from here on, for every coordinate below.
    S = svgMassstabSicher(S);
    const int ex = ks.ex, ey = ks.ey;
    const double W = 17 + 2.0 * ex, H = 14 + 2.0 * ey;
    const double xc = ursprungGeklemmtX(ks.xo, ex);
    const double yc = ursprungGeklemmtY(ks.yo, ey);
    const bool xAchse = std::isfinite(yc), yAchse = std::isfinite(xc);
    // The font sizes scale with S: 6 and 8 at S = 20.
    const std::string NS = F(6 * S / 20, "#0"), NL = F(8 * S / 20, "#0");
    const std::string Wp = F(W * S, "##0.000");
    const std::string G = farbziffern(raster);

    svg.zeile("<!-- Beginn Koordinatensystem -->");
    // The background is one user unit larger than the sheet in each direction.
    svg.zeile("<rect x=\"0\" y=\"0\" width=\"" + F(W * S + 1, "###0.0#") + "\" height=\"" +
              F(H * S + 1, "###0.0#") + "\" style=\"stroke:none; fill:#" + farbziffern(hintergrund) + "\"/>");

    switch (ks.rasterArt) {
    case 1:
        // This grid is black whatever the grid colour is.
        svg.zeile(gruppe("000000", "0.2"));
        linienraster(svg, S, W, H, 0.5, gleichmaessig(W, 0.5));
        break;
    case 5:
        // The fine 0.1 grid comes first; the 0.5 grid follows, 0.25 wide, over it.
        svg.zeile(gruppe(G, "0.2"));
        linienraster(svg, S, W, H, 0.1, gleichmaessig(W, 0.1));
        svg.zeile(gruppe(G, "0.25"));
        linienraster(svg, S, W, H, 0.5, gleichmaessig(W, 0.5));
        break;
    case 2: {
        // Lines every unit on the unit rows and columns (the columns lie
        // half a unit from the sheet's edges), and the two side edges.
        std::vector<double> spalten{0};
        // With W = 17 the columns are 0, 0.5, 1.5, …, 16.5 and 17.
        for (int i = 0; i < int(W); ++i)
            spalten.push_back(i + 0.5);
        spalten.push_back(W);
        svg.zeile(gruppe(G, "0.25"));
        linienraster(svg, S, W, H, 1, spalten);
        break;
    }
    case 3:
    case 4: {
        // Dot grids are dashed paths whose 0.8 dash plus luecke gap repeats every d·S. With S = 20
        // and a half-unit grid, 0.8 + 9.2 = 10 = 0.5·20.
        const bool halb = ks.rasterArt == 3;
        const double d = halb ? 0.5 : 1;
        const std::string haelfte = F(W * S / 2, "##0.000");
        const std::string luecke = F(halb ? S / 2 - 0.8 : S - 0.8, "##0.000");
        // The whole-unit dots start half a unit in (S/2), the half-unit dots at 0.
        const std::string anfang = halb ? "0," : F(10 * S / 20, "##0.000") + " , ";
        svg.zeile(gruppe("000000", "1"));
        for (int j = 0, n = rasterSchritte(H, d); j < n; ++j) {
            // Row 0 is written at 1 user unit; every other row j at j·d·S.
            const std::string R = zeilentext(j == 0 ? 1 : j * d * S);
            svg.zeile("<path d=\"M " + anfang + R + (halb ? "  C " : " C ") + haelfte + " , " + R + " , 200," + R +
                      " , " + Wp + " ," + R + "\" style=\"stroke-linecap:butt; stroke-dasharray:0.8 " + luecke +
                      "\" />");
        }
        svg.zeile("</g>");
        // Only the whole-unit dot grid is followed by an empty line.
        if (!halb)
            svg.zeile("");
        break;
    }
    default:
        break;
    }

    if (xAchse) {
        for (int i = -7 - ex; i <= 7 + ex; ++i) {
            if (!zahlAmStrich(i))
                continue;
            if (const auto n = achsenZahlExport((i - ks.xo) * ks.u))
                svg.zeile("<text x=\"" + F(S * ((245 + 30.0 * i) / 30 + ex), "##0.000") + "\" y=\"" +
                          F(S * (7.5 + ey - yc), "##0.000") + "\" style=\"font-size:" + NS + "\">" + svgText(*n) +
                          "</text>");
        }
        svg.zeile(strichGruppe);
        svg.zeile("<path d=\"");
        const std::string a = F(S * (7.16 + ey - yc), "###0.000"), b = F(S * (6.86 + ey - yc), "###0.000");
        // Ticks run from 1.5 while they stay within W - 0.5. W = 17 gives 16 ticks, at 1.5 to
        // 16.5.
        for (int k = 0; 1.5 + k <= W - 0.5; ++k)
            svg.zeile("M " + F((1.5 + k) * S, "##0.000") + " , " + a + " V " + b);
        svg.zeile("\"/>");
        svg.zeile("</g>");
        svg.zeile("<text x=\"" + F(S * (16.3 + 2.0 * ex), "###0.0##") + "\" y=\"" +
                  F(S * (7.5 + ey - yc), "###0.0##") + "\" style=\"font-size:" + NL + "\">x</text>");
    }

    if (yAchse) {
        for (int k = -6 - ey; k <= 6 + ey - (ey % 2); ++k) {
            if (!zahlAmStrich(k))
                continue;
            if (const auto n = achsenZahlExport((k - ks.yo) * ks.u / ks.r))
                svg.zeile("<text x=\"" + F(S * ((233 + 30 * xc) / 30 + ex), "##0.000") + "\" y=\"" +
                          F(S * ((208 - 30.0 * k) / 30 + ey), "##0.000") + "\" style=\"font-size:" + NS + "\">" +
                          svgText(*n) + "</text>");
        }
        // Ticks at the rows top, top - S, ..., S (13 + 2ey of them).
        const double p = S * (8.35 + xc + ex);
        const double oben = (13 + 2.0 * ey) * S;
        svg.zeile(strichGruppe);
        svg.zeile("<path d=\"");
        // The last tick's row is kept as written, so the letter y is placed from the printed
        // number rather than the unrounded one.
        std::string letzte;
        for (int k = 0, n = 13 + 2 * ey; k < n; ++k) {
            letzte = F(oben - k * S, "##0.000");
            svg.zeile("M " + F(p, "##0.000") + " , " + letzte + " H " + F(p + 0.3 * S, "##0.000"));
        }
        svg.zeile("\"/>");
        svg.zeile("</g>");
        // The letter y 0.1 S above the last tick as written.
        const double t = zahlLesenPunkt(letzte);
        svg.zeile("<text x=\"" + F(p - 0.4 * S, "###0.000") + "\" y=\"" + F(t - 0.1 * S, "###0.000") +
                  "\" style=\"font-size:" + NL + "\">y</text>");
    }

    auto f = [](double v) { return F(v, "###0.000"); };
    // The x axis lies at row S·(7 + ey - yc) and spans 0.5S to S·(16.5 + 2ex). The y axis lies at
    // column S·(8.5 + ex + xc).
    const double x0 = 0.5 * S, ya = S * (7 + ey - yc), xe = S * (16.5 + 2.0 * ex), xa = S * (8.5 + ex + xc),
                 y0 = 0.5 * S;
    svg.zeile("<g style=\"stroke:#000000; fill:none; stroke-width:1; stroke-linecap:none\">");
    svg.zeile("<path d=\"");
    if (xAchse) {
        svg.zeile("M " + f(x0) + " , " + f(ya) + " H " + f(xe));
        // The arrowheads are 8 long and 3 to each side in user units, not scaled by S.
        svg.zeile("M " + f(xe) + " , " + f(ya) + "L " + f(xe - 8) + " , " + f(ya + 3));
        svg.zeile("M " + f(xe) + " , " + f(ya) + "L " + f(xe - 8) + " , " + f(ya - 3));
    }
    if (yAchse) {
        // The y axis runs from 0.5S at the top down to S·(13.5 + 2ey). Its arrowhead is at the
        // top, since y grows downward.
        svg.zeile("M " + f(xa) + " , " + f(y0) + " V " + F(S * (13.5 + 2.0 * ey), "###0.00"));
        svg.zeile("M " + f(xa) + " , " + f(y0) + "L " + f(xa + 3) + " , " + f(y0 + 8));
        svg.zeile("M " + f(xa) + " , " + f(y0) + "L " + f(xa - 3) + " , " + f(y0 + 8));
    }
    svg.zeile("\"/>");
    svg.zeile("</g>");
}

} // namespace kx

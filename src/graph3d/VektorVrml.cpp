/*
 * Writes VRML text into a Textsenke: a coordinate system made of optional planes, grid lines, axes
 * with ticks and arrow barbs, and the axis letters, followed by vectors, each drawn as a line with
 * a cone at its tip. A model point (x, y, z) is written in VRML as (x, z, -y), so VRML's y is the
 * model's z. Numbers are formatted by pattern through formatMusterAscii. A sink with a bound
 * reports voll() once it is full: the long loops of raster and achsen stop there, and ksSchritte
 * counts those loops' steps in advance. vektorSzene writes the header, the coordinate system, the
 * vectors and the closing, in that order.
 */
#include "graph3d/VektorVrml.h"

#include "common/Zahlformat.h"
#include "common/Zahlschrift.h"
#include "graph3d/DreiDExport.h"
#include "render/Zeichenlauf.h"

#include <cmath>

namespace kx {

namespace {

std::string zahl(double v, const char* muster)
{
    return formatMusterAscii(v, muster);
}

std::string leer(int n)
{
    return std::string(size_t(n), ' ');
}

// The text of the negated number of a number text: a minus sign put before
// it, or taken away when it has one, so that a negative size still gives
// numbers a VRML reader takes ("1.20", not "--1.20").
std::string minus(const std::string& zahltext)
{
    // rfind('-', 0) tests only for a leading minus. Example: "1.20" becomes "-1.20" and "-1.20"
    // becomes "1.20".
    return zahltext.rfind('-', 0) == 0 ? zahltext.substr(1) : "-" + zahltext;
}

// The head of a line or face shape with its transparency text.
void formkopf(Textsenke& p, const std::string& transparenz)
{
    // The Shape stays open; the last two closing braces of farbteil close its geometry and the
    // Shape.
    p.zeile("Shape {");
    p.zeile("appearance Appearance{");
    p.zeile(leer(22) + "material Material {");
    p.zeile(leer(22) + "diffuseColor 1.0 1.0 1.0");
    p.zeile(leer(22) + "transparency " + transparenz);
    p.zeile(leer(41) + "}");
    p.zeile(leer(22) + "}");
}

// The closing part of a line set or face set with one colour for all.
void farbteil(Textsenke& p, const std::string& farbzeile, const std::string& indizes)
{
    // With one colour per line or face and a single colour in the list, every colour index written
    // is 0.
    p.zeile("colorPerVertex FALSE");
    p.zeile("");
    p.zeile("color Color {");
    p.zeile("color [");
    p.zeile(farbzeile);
    p.zeile(leer(6) + "]");
    p.zeile("");
    p.zeile(leer(12) + "}");
    p.zeile(leer(9) + "colorIndex [ " + indizes);
    p.zeile("");
    p.zeile("}");
    p.zeile("}");
}

void flaechen(Textsenke& p, const KsEinstellung& e, const std::string& m)
{
    formkopf(p, zahl(e.transparenz, "0.00"));
    p.zeile("");
    p.zeile("geometry IndexedFaceSet {");
    p.zeile("coord Coordinate {");
    p.zeile(leer(6) + "point [" + minus(m) + " 0.0 " + minus(m) + ",");
    p.zeile(leer(14) + m + " 0.0 " + minus(m) + ",");
    p.zeile(leer(14) + m + " 0.0 " + m + ",");
    p.zeile(leer(13) + minus(m) + " 0.0 " + m + ",");
    p.zeile("");
    p.zeile(leer(13) + minus(m) + " " + minus(m) + " 0.0,");
    p.zeile(leer(13) + m + " " + minus(m) + " 0.0,");
    p.zeile(leer(13) + m + " " + m + " 0.0,");
    p.zeile(leer(13) + minus(m) + " " + m + " 0.0,");
    p.zeile("");
    p.zeile(leer(13) + "0.0 " + minus(m) + " " + minus(m) + ",");
    p.zeile(leer(13) + "0.0 " + minus(m) + " " + m + ",");
    p.zeile(leer(13) + "0.0 " + m + " " + m + ",");
    p.zeile(leer(13) + "0.0 " + m + " " + minus(m) + ",");
    p.zeile("");
    p.zeile(leer(12) + "]");
    p.zeile(leer(17) + "}");
    p.zeile("solid FALSE");
    p.zeile("coordIndex  [");
    std::string farben;
    if (e.flaecheXY) {
        p.zeile(leer(14) + "0, 1, 2, 3, 0, -1,");
        farben += "0,";
    }
    if (e.flaecheXZ) {
        p.zeile(leer(14) + "4, 5, 6, 7, 4, -1,");
        farben += "0,";
    }
    if (e.flaecheYZ) {
        p.zeile(leer(14) + "8, 9, 10, 11, 8, -1,");
        farben += "0,";
    }
    p.zeile(leer(13) + "]");
    // Without a surface colour, the faces are white.
    farbteil(p, e.flaechenfarbe ? vrmlFarbtext(*e.flaechenfarbe) : leer(7) + "1.0 1.0 1.0,", farben + " ]");
}

std::string indexzeile(long long j)
{
    // Line j uses points 2j and 2j + 1, since each grid line or tick wrote two points in a row.
    return leer(17) + zahl(double(2 * j), "##0") + ", " + zahl(double(2 * j + 1), "##0") + ", -1,";
}

void raster(Textsenke& p, const KsEinstellung& e, const std::string& m)
{
    formkopf(p, "0.0");
    p.zeile("");
    p.zeile("geometry IndexedLineSet {");
    p.zeile("coord Coordinate {");
    p.zeile(leer(6) + "point [");
    // i runs from -K to K in steps of 1. Example: K = 5 gives 11 lines in each of the six groups,
    // 132 points in all. Groups 1 and 2 lie in the model's xz plane, groups 3 and 4 lie at VRML y
    // = -0.005 (the model's xy plane), and groups 5 and 6 lie in the yz plane.
    const double K = e.ksMax;
    // G1 to G6: the first and the second point of each line.
    // A sink with a bound takes no more once full: the loops stop there.
    for (int g = 1; g <= 6 && !p.voll(); ++g)
        for (double i = -K; i <= K && !p.voll(); ++i) {
            const std::string k = zahl(e.faktor * i, "##0.00");
            switch (g) {
            case 1:
                p.zeile(leer(14) + minus(m) + " " + k + " 0.0,");
                p.zeile(leer(15) + m + " " + k + " 0.0,");
                break;
            case 2:
                p.zeile(leer(15) + k + " " + minus(m) + " 0.0,");
                p.zeile(leer(15) + k + " " + m + " 0.0,");
                break;
            case 3:
                p.zeile(leer(15) + k + " -0.005 " + minus(m) + ",");
                p.zeile(leer(15) + k + " -0.005 " + m + ",");
                break;
            case 4:
                p.zeile(leer(15) + minus(m) + " -0.005 " + k + ",");
                p.zeile(leer(15) + m + " -0.005 " + k + ",");
                break;
            case 5:
                p.zeile(leer(15) + "0.0 " + k + " " + minus(m) + ",");
                p.zeile(leer(15) + "0.0 " + k + " " + m + ",");
                break;
            default:
                p.zeile(leer(15) + "0.0 " + minus(m) + " " + k + ",");
                p.zeile(leer(15) + "0.0 " + m + " " + k + ",");
                break;
            }
        }
    p.zeile(leer(12) + "]");
    p.zeile(leer(17) + "}");
    p.zeile("coordIndex  [");
    // The points of every group are written even when its plane is off. So j counts each step of
    // all six groups in the same order, and only the planes that are set get index lines.
    const bool gesetzt[6] = {e.rasterXZ, e.rasterXZ, e.rasterXY, e.rasterXY, e.rasterYZ, e.rasterYZ};
    std::string farben;
    long long j = 0;
    for (int g = 0; g < 6 && !p.voll(); ++g)
        for (double i = -K; i <= K && !p.voll(); ++i, ++j)
            if (gesetzt[g]) {
                p.zeile(indexzeile(j));
                farben += "0, ";
            }
    // A full sink ends here, with the lists left open.
    if (p.voll())
        return;
    p.zeile(leer(13) + "]");
    farbteil(p, leer(7) + "0.85 0.85 0.85,", farben + "]");
}

void achsen(Textsenke& p, const KsEinstellung& e, const std::string& m, const std::string& n)
{
    formkopf(p, "0.0");
    p.zeile("");
    p.zeile("geometry IndexedLineSet {");
    p.zeile("coord Coordinate {");
    // The 18 fixed points form 9 lines: the three axes, then two barbs each at the x end, the
    // model's +y end (VRML -z) and the model's +z end (VRML +y). The barbs are 0.015 off the axis,
    // at n = m - 0.05.
    p.zeile(leer(6) + "point [" + minus(m) + " 0.0 0.0,");
    for (const std::string& z :
         {m + " 0.0 0.0,", "0.0 " + minus(m) + " 0.0,", "0.0 " + m + " 0.0,", "0.0 0.0 " + minus(m) + ",",
          "0.0 0.0 " + m + ",", m + " 0.0 0.0,", n + " 0.0 -0.015,", m + " 0.0 0.0,", n + " 0.0 0.015,",
          "0.0 0.0 " + minus(m) + ",", "0.015 0.0 " + minus(n) + ",", "0.0 0.0 " + minus(m) + ",",
          "-0.015 0.0 " + minus(n) + ",", "0.0 " + m + " 0.0,", "0.015 " + n + " 0.0,", "0.0 " + m + " 0.0,",
          "-0.015 " + n + " 0.0,"})
        p.zeile(leer(14) + z);
    p.zeile(" ");
    const double K = e.ksMax;
    long long striche = 0;
    for (int g = 1; g <= 3 && !p.voll(); ++g)
        for (double i = 1 - K; i <= K - 1 && !p.voll(); ++i, ++striche) {
            const std::string k = zahl(e.faktor * i, "##0.00");
            if (g == 1) {
                p.zeile(leer(15) + "0.0 " + k + " -0.04,");
                p.zeile(leer(15) + "0.0 " + k + "  0.04,");
            } else if (g == 2) {
                p.zeile(leer(15) + k + " 0.0 -0.04,");
                p.zeile(leer(15) + k + " 0.0  0.04,");
            } else {
                p.zeile(leer(15) + "-0.04 0.0 " + k + ",");
                p.zeile(leer(16) + "0.04 0.0 " + k + ",");
            }
        }
    p.zeile(leer(12) + "]");
    p.zeile(leer(17) + "}");
    p.zeile("coordIndex  [");
    for (int a = 0; a < 9; ++a)
        p.zeile(leer(14) + std::to_string(2 * a) + ", " + std::to_string(2 * a + 1) + ", -1,");
    // The tick lines start at index 9, after the 9 fixed lines that use points 0–17.
    for (long long j = 9; j < 9 + striche && !p.voll(); ++j)
        p.zeile(indexzeile(j));
    p.zeile(leer(13) + "]");
    if (p.voll())
        return;
    std::string farben;
    for (long long j = 0; j < 9 + striche; ++j) {
        farben += "0, ";
        // achsenIndexLuecke adds a blank after the ninth index, the last fixed line.
        if (j == 8 && e.achsenIndexLuecke)
            farben += " ";
    }
    farbteil(p, leer(7) + "0.0 0.0 0.0,", farben + "]");
}

void achsenBeschriftung(Textsenke& p, const char* zeichen)
{
    // Opens a Transform, its children and a Shape, and closes only the Shape and the children
    // list. The caller writes the translation and the Transform's closing brace.
    for (const char* z : {"Transform {", "children [", "Shape {", "appearance Appearance {", "material Material {",
                          "diffuseColor 0.2 0.2 0.2", "transparency 0.0 "})
        p.zeile(z);
    p.zeile(leer(20) + "}");
    p.zeile(leer(22) + "}");
    p.zeile("geometry Text {");
    p.zeile("");
    p.zeile("");
    p.zeile(std::string("string \"") + zeichen + "\"");
    p.zeile("fontStyle FontStyle {");
    p.zeile(leer(18) + "size 0.14");
    p.zeile("");
    p.zeile(leer(38) + "}");
    p.zeile(leer(28) + "}");
    p.zeile(leer(14) + "}");
    p.zeile("]");
}

} // namespace

long long ksSchritte(const KsEinstellung& e)
{
    // A non-finite size returns one step more than schrittGrenze, so it counts as over the bound.
    if (!std::isfinite(e.ksMax))
        return schrittGrenze + 1;
    auto schritte = [](double von, double bis) -> long long {
        // A size below 1 has no ticks: the range 1 - K .. K - 1 is empty. A step count that
        // schrittAnzahl gives no value for counts as over the bound.
        if (bis < von)
            return 0;
        return schrittAnzahl(von, bis, 1).value_or(schrittGrenze + 1);
    };
    // These are the steps of achsen's three tick groups, plus raster's six groups when any grid is
    // set.
    long long n = 3 * schritte(1 - e.ksMax, e.ksMax - 1);
    if (e.rasterXY || e.rasterXZ || e.rasterYZ)
        n += 6 * schritte(-e.ksMax, e.ksMax);
    return n;
}

std::string vrmlFarbtext(const Farbe& f)
{
    // The channels 0..255 become fractions with two decimals. Example: (255, 128, 0) gives "1.00
    // 0.50 0.00".
    return zahl(f.r / 255.0, "0.00") + " " + zahl(f.g / 255.0, "0.00") + " " + zahl(f.b / 255.0, "0.00");
}

void VRMLKS(Textsenke& puffer, const KsEinstellung& e)
{
    // m is the half extent of the axes, s = m + 0.05 places the letters beyond the axis ends, and
    // n = m - 0.05 is where the barbs meet the axis.
    const std::string m = zahl(e.faktor * e.ksMax, "0.00");
    const std::string s = zahl(e.faktor * e.ksMax + 0.05, "0.00");
    const std::string n = zahl(e.faktor * e.ksMax - 0.05, "0.00");
    if (e.flaecheXY || e.flaecheXZ || e.flaecheYZ)
        flaechen(puffer, e, m);
    if (e.rasterXY || e.rasterXZ || e.rasterYZ)
        raster(puffer, e, m);
    achsen(puffer, e, m, n);
    achsenBeschriftung(puffer, "y");
    // The y letter goes at VRML z = -s, which is the model's +y end.
    puffer.zeile("translation -0.1  0.01 " + minus(s));
    puffer.zeile("}");
    puffer.zeile("");
    achsenBeschriftung(puffer, "x");
    puffer.zeile("translation " + s + " -0.05 0.1");
    puffer.zeile("}");
    puffer.zeile("");
    achsenBeschriftung(puffer, "z");
    puffer.zeile("translation -0.1 " + s + " 0.05");
    puffer.zeile("}");
    puffer.zeile("");
}

void VRMLVektor(Textsenke& puffer, const Punkt3& v, const Punkt3& start, double faktor, const Farbe& farbe,
                bool stuetze)
{
    const double f = faktor;
    // Mapped to VRML and scaled: u is x, vv is the model's z, and w is minus the model's y. A
    // vector of length zero, or one that is not a number, writes nothing.
    const double u = v.x * f, w = -v.y * f, vv = v.z * f;
    const double l = std::sqrt(u * u + vv * vv + w * w);
    if (!(l > 0))
        return;
    const std::string U = zahl(u, "##0.00"), V = zahl(vv, "##0.00"), W = zahl(w, "##0.00");
    // A, B and D are the offsets from the start, written at P, to VRML x = 0, to the model's z = 0
    // and to VRML z = 0. So the support points at height B lie in the model's xy plane.
    const std::string A = zahl(-start.x * f, "#0.00"), B = zahl(-start.z * f, "#0.00"),
                      D = zahl(start.y * f, "#0.00");
    const std::string C = vrmlFarbtext(farbe);
    const std::string P =
        zahl(start.x * f, "0.00") + " " + zahl(start.z * f, "0.00") + " " + zahl(-start.y * f, "0.00");
    // The cone's centre sits 0.025 before the tip. Because a VRML cone is centred on its origin
    // and has a height of 0.05, its apex lands on the tip.
    const double g = (l - 0.025) / l;
    const std::string E = zahl(g * u, "#0.0000"), F = zahl(g * vv, "#0.0000"), G = zahl(g * w, "#0.0000");
    // The cone stands along the VRML y axis; it is turned about (w, 0, -u)
    // onto the vector. Straight down (or so nearly that the axis writes as
    // zero) it is turned by pi about the x axis instead.
    double c = vv / l;
    // c is clamped to 1 so that sqrt(1 - c*c) stays real.
    if (c > 1)
        c = 1;
    std::string drehung;
    const bool achseNull = rundetZuNull(w, 4) && rundetZuNull(u, 4);
    if (c <= -1 || (c < 0 && achseNull)) {
        drehung = "1.0000 0.0000 0.0000 " + zahl(3.14159265, "##0.00");
    } else {
        // The axis (w, 0, -u) is VRML y crossed with the vector. The angle, pi/2 - atan(c / sqrt(1
        // - c^2)), equals acos(c). Example: a vector along the model's x gives c = 0 and an angle
        // of 1.5708, about the axis (0, 0, -u), which turns y onto +x. For c = 1 the angle is 0,
        // which avoids the division by zero.
        const double a = c == 1 ? 0 : 1.5708 - std::atan(c / std::sqrt(1 - c * c));
        drehung = zahl(w, "#0.0000") + " " + zahl(0, "#0.0000") + " " + zahl(-u, "#0.0000") + " " + zahl(a, "##0.00");
    }

    puffer.zeile("Transform {");
    puffer.zeile("children [");
    formkopf(puffer, "0.0");
    puffer.zeile("");
    puffer.zeile("geometry IndexedLineSet {");
    puffer.zeile("coord Coordinate {");
    puffer.zeile(leer(6) + "point [");
    puffer.zeile(leer(13) + "0.0 0.0 0.0,");
    puffer.zeile(leer(13) + U + " " + V + " " + W + ",");
    puffer.zeile(leer(13) + A + " " + B + " " + W + ",");
    puffer.zeile(leer(13) + U + " " + B + " " + D + ",");
    puffer.zeile(leer(13) + U + " " + B + " " + W + ",");
    puffer.zeile(leer(14) + "0.0 " + B + " " + D + ",");
    puffer.zeile(leer(13) + A + " " + B + " 0.0,");
    puffer.zeile(leer(14) + "0.0 " + B + " 0.0,");
    puffer.zeile(leer(13) + "]");
    puffer.zeile(leer(17) + "}");
    puffer.zeile("coordIndex  [");
    if (stuetze)
        for (const char* z : {"2, 4, -1,", "3, 4, -1,", "1, 4, -1,", "5, 7, -1,", "6, 7, -1,", "0, 7, -1,"})
            puffer.zeile(leer(14) + z);
    puffer.zeile(leer(14) + "0, 1, -1,");
    puffer.zeile(leer(13) + "]");
    puffer.zeile(leer(13));
    puffer.zeile("colorPerVertex FALSE");
    puffer.zeile("");
    puffer.zeile("color Color {");
    puffer.zeile("color [");
    puffer.zeile(leer(7) + C + ",");
    puffer.zeile(leer(7) + "0.5 0.5 0.5, ");
    puffer.zeile(leer(6) + "]");
    puffer.zeile("");
    puffer.zeile(leer(12) + "}");
    // The colour indices follow the order of the lines: index 1 (grey) for each support line, then
    // 0 (the vector's colour) for the main line.
    puffer.zeile(leer(9) + "colorIndex [ " + (stuetze ? " 1, 1, 1, 1, 1, 1," : "") + " 0, ]");
    puffer.zeile("");
    puffer.zeile("}");
    puffer.zeile("}");
    for (const char* z : {"Transform {", "children [", "Shape {", "appearance Appearance {", "material Material {"})
        puffer.zeile(z);
    puffer.zeile("diffuseColor " + C);
    puffer.zeile("transparency 0.0 ");
    puffer.zeile(leer(20) + "}");
    puffer.zeile(leer(22) + "}");
    puffer.zeile("geometry Cone {");
    puffer.zeile("");
    puffer.zeile("");
    puffer.zeile("bottomRadius 0.015 ");
    puffer.zeile("height 0.05");
    puffer.zeile("");
    puffer.zeile(leer(38) + "}");
    puffer.zeile(leer(28) + "}");
    puffer.zeile("]");
    puffer.zeile("rotation " + drehung);
    puffer.zeile("translation " + E + " " + F + " " + G + ",");
    puffer.zeile("}");
    puffer.zeile("");
    puffer.zeile("]");
    puffer.zeile("translation " + P + ",");
    puffer.zeile("}");
    puffer.zeile("");
}

void vektorSzene(Textsenke& puffer, const Vektorszene& s)
{
    VRMLKopf(puffer);
    VRMLKS(puffer, s.ks);
    const Punkt3 null{};
    // Every vector uses the scale 0.2. After p, q and r from the origin, q is drawn from p's tip
    // and p from q's tip. Both end at p + q.
    VRMLVektor(puffer, s.p, null, 0.2, s.farbeP, true);
    VRMLVektor(puffer, s.q, null, 0.2, s.farbeQ, true);
    VRMLVektor(puffer, s.r, null, 0.2, s.farbeR, true);
    VRMLVektor(puffer, s.q, s.p, 0.2, s.farbeQ, true);
    VRMLVektor(puffer, s.p, s.q, 0.2, s.farbeP, true);
    VRMLAbschluss(puffer);
}

} // namespace kx

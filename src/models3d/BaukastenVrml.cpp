/*
 * Turns each element of the construction kit into VRML 2.0 text written line by line into a
 * Textsenke and returned as one string. Segments, point markers and face borders share three
 * helpers that write one white-material IndexedLineSet: linienkopf opens the shape and the point
 * list, indexkopf closes the points and opens coordIndex, and linienende closes the index list and
 * writes the colours. A model point (x, y, z) becomes "x·f z·f -y·f", and its foot "x·f 0.00 -y·f"
 * lies at VRML height 0, the model's x-y plane. The coordinate system, the arrow and the frame of
 * the scene are handed to the kx:: functions of the 3D windows.
 */
#include "models3d/BaukastenVrml.h"

#include "common/Zahlformat.h"
#include "common/Zahlschrift.h"
#include "graph3d/DreiDExport.h"
#include "graph3d/VektorVrml.h"
#include "render/Zeichenlauf.h"

#include <algorithm>

namespace kx::kasten {

namespace {

// Every coordinate goes through this fixed two-decimal pattern, so 1.5 becomes "1.50".
std::string z2(double v)
{
    return formatMusterAscii(v, "0.00");
}

std::string leer(int n)
{
    return std::string(size_t(n), ' ');
}

// A model point as the VRML triple "x z -y", scaled, two decimals.
std::string tripel(const Punkt& p, double f)
{
    // Example: p = (1, 2, 3) with f = 0.2 gives "0.20 0.60 -0.40": the model's z becomes VRML's
    // height and y is negated.
    return z2(p.x * f) + " " + z2(p.z * f) + " " + z2(-p.y * f);
}

std::string fusstripel(const Punkt& p, double f)
{
    return z2(p.x * f) + " 0.00 " + z2(-p.y * f);
}

// Only exactly 1 switches a flag on, so 2 or 0.5 count as off; KsAngaben flags use "> 0" instead
// (see einstellung).
bool an(double flag)
{
    return flag == 1;
}

void linienkopf(Textsenke& t)
{
    t.zeile("Shape {");
    t.zeile("appearance Appearance{");
    t.zeile(leer(22) + "material Material {");
    t.zeile(leer(22) + "diffuseColor 1.0 1.0 1.0");
    t.zeile(leer(22) + "transparency 0.0");
    t.zeile(leer(41) + "}");
    t.zeile(leer(22) + "}");
    t.zeile("");
    t.zeile("geometry IndexedLineSet {");
    t.zeile("coord Coordinate {");
}

void indexkopf(Textsenke& t)
{
    t.zeile(leer(12) + "]");
    t.zeile(leer(17) + "}");
    t.zeile("coordIndex  [");
}

// The colour list has two entries: index 0 is the element's colour and index 1 is zweiteFarbe.
// With colorPerVertex FALSE, farbindex gives one index per polyline or face, in coordIndex order.
// The two final braces close the geometry and the Shape.
void linienende(Textsenke& t, const Farbe& farbe, const std::string& zweiteFarbe, const std::string& farbindex)
{
    t.zeile(leer(13) + "]");
    t.zeile(leer(13));
    t.zeile("colorPerVertex FALSE");
    t.zeile("");
    t.zeile("color Color {");
    t.zeile("color [");
    t.zeile(leer(7) + vrmlFarbtext(farbe) + ",");
    t.zeile(zweiteFarbe);
    t.zeile(leer(6) + "]");
    t.zeile("");
    t.zeile(leer(12) + "}");
    t.zeile(farbindex);
    t.zeile("");
    t.zeile("}");
    t.zeile("}");
}

// Each flag counts as on when it is above 0, so here 0.5 is on. The scale factor is passed through
// unchanged.
KsEinstellung einstellung(const KsAngaben& ks, double faktor)
{
    KsEinstellung e;
    e.transparenz = ks.transparenz;
    e.ksMax = ks.ksMax;
    e.flaecheXY = ks.flaecheXY > 0;
    e.flaecheXZ = ks.flaecheXZ > 0;
    e.flaecheYZ = ks.flaecheYZ > 0;
    e.rasterXY = ks.rasterXY > 0;
    e.rasterXZ = ks.rasterXZ > 0;
    e.rasterYZ = ks.rasterYZ > 0;
    e.faktor = faktor;
    e.flaechenfarbe = ks.farbe;
    e.achsenIndexLuecke = true;
    return e;
}

// Escapes what ends or breaks a VRML string.
std::string vrmlString(const QString& text)
{
    // Works on the UTF-8 bytes: a quote or backslash gets a backslash before it, so a"b is written
    // as a\"b, and every other byte is copied.
    std::string r;
    for (char c : text.toStdString()) {
        if (c == '"' || c == '\\')
            r += '\\';
        r += c;
    }
    return r;
}

} // namespace

std::string VRMLStart(bool gruppe)
{
    Textsenke t;
    VRMLKopf(t, {.licht = true, .gruppe = gruppe});
    return t.text();
}

std::string VRMLEnde(bool gruppe)
{
    // Without the group nothing needs closing, so an empty string is returned.
    if (!gruppe)
        return {};
    Textsenke t;
    VRMLAbschluss(t);
    return t.text();
}

std::string VRMLKS(const KsAngaben& ks, double faktor)
{
    // Passes the largest size_t as the bound and dereferences the result directly.
    return *VRMLKS(ks, faktor, size_t(-1));
}

std::optional<std::string> VRMLKS(const KsAngaben& ks, double faktor, size_t hoechstens)
{
    Textsenke t(hoechstens);
    // Room for the steps at the least they take, up to the bound: a large
    // system is not copied again and again as it grows.
    t.reservieren(std::min(hoechstens, size_t(std::clamp<long long>(ksSchritte(ks), 0, schrittGrenze))
                                           * size_t(ksBytesJeSchritt)));
    kx::VRMLKS(t, einstellung(ks, faktor));
    // The partly written text is dropped whenever the sink reports it reached the bound.
    if (t.voll())
        return std::nullopt;
    return t.herausnehmen();
}

long long ksSchritte(const KsAngaben& ks)
{
    // Counts with factor 1; the scale factor is not an input to the count.
    return kx::ksSchritte(einstellung(ks, 1));
}

std::string VRMLPunkt(const Punkt& p, double f, double laenge, double stuetze, const Farbe& farbe)
{
    // Three bars of length laenge cross at p, one along each VRML axis. Points 6 and 7 run from
    // the lower end of the height bar down to VRML height 0.0.
    const double h = laenge / 2;
    Textsenke t;
    linienkopf(t);
    t.zeile(leer(6) + "point [");
    const std::string x = z2(p.x * f), z = z2(p.z * f), y = z2(-p.y * f);
    t.zeile(leer(13) + z2((p.x - h) * f) + " " + z + " " + y + ",");
    t.zeile(leer(13) + z2((p.x + h) * f) + " " + z + " " + y + ",");
    t.zeile(leer(13) + x + " " + z2((p.z - h) * f) + " " + y + ",");
    t.zeile(leer(13) + x + " " + z2((p.z + h) * f) + " " + y + ",");
    t.zeile(leer(13) + x + " " + z + " " + z2(-(p.y - h) * f) + ",");
    t.zeile(leer(13) + x + " " + z + " " + z2(-(p.y + h) * f) + ",");
    t.zeile(leer(13) + x + " " + z2((p.z - h) * f) + " " + y + ",");
    t.zeile(leer(13) + x + " 0.0 " + y + ",");
    indexkopf(t);
    t.zeile(leer(14) + "0, 1, -1,");
    t.zeile(leer(14) + "2, 3, -1,");
    t.zeile(leer(14) + "4, 5, -1,");
    if (an(stuetze))
        t.zeile(leer(14) + "6, 7, -1,");
    // The three bars take colour 0; the drop line, written only with stuetze, takes index 1, the
    // grey 0.4.
    linienende(t, farbe, leer(7) + "0.4 0.4 0.4,",
               leer(9) + (an(stuetze) ? "colorIndex [ 0, 0, 0, 1, ]" : "colorIndex [ 0, 0, 0,  ]"));
    return t.text();
}

std::string VRMLStrecke(const Punkt& a, const Punkt& b, double f, const Farbe& farbe, double stuetze)
{
    Textsenke t;
    linienkopf(t);
    t.zeile(leer(6) + "point [");
    t.zeile(leer(13) + tripel(a, f) + ",");
    t.zeile(leer(13) + tripel(b, f) + ",");
    // Both feet are always written as points 2 and 3, but they are referenced only when stuetze is
    // on.
    t.zeile(leer(13) + fusstripel(a, f) + ",");
    t.zeile(leer(13) + fusstripel(b, f) + ",");
    indexkopf(t);
    t.zeile(leer(14) + "0, 1, -1,");
    if (an(stuetze)) {
        t.zeile(leer(14) + "0, 2, -1,");
        t.zeile(leer(14) + "1, 3, -1,");
    }
    linienende(t, farbe, leer(7) + "0.4 0.4 0.4,",
               leer(9) + (an(stuetze) ? "colorIndex [ 0,1,1 ]" : "colorIndex [ 0, ]"));
    return t.text();
}

std::string VRMLVektor(const Punkt& v, const Punkt& start, double f, const Farbe& farbe, double stuetze)
{
    Textsenke t;
    kx::VRMLVektor(t, {v.x, v.y, v.z}, {start.x, start.y, start.z}, f, farbe, an(stuetze));
    return t.text();
}

// The face is one IndexedFaceSet over the four corners in the order a b c d, with solid FALSE so
// both sides show. An optional second IndexedLineSet draws the border, and below it the drop lines
// from each corner to its foot.
std::string VRMLFlaeche(const Punkt& a, const Punkt& b, const Punkt& c, const Punkt& d, const Farbe& farbe,
                        const Farbe& randfarbe, double transparenz, double umrandung, double stuetze, double f)
{
    Textsenke t;
    t.zeile("Shape {");
    t.zeile("appearance Appearance{");
    t.zeile(leer(22) + "material Material {");
    t.zeile(leer(22) + "diffuseColor 1.0 1.0 1.0");
    t.zeile(leer(22) + "transparency  " + z2(transparenz));
    t.zeile(leer(41) + "}");
    t.zeile(leer(22) + "}");
    t.zeile("");
    t.zeile("geometry IndexedFaceSet {");
    t.zeile("coord Coordinate {");
    t.zeile(leer(6) + "point [");
    for (const Punkt* p : {&a, &b, &c, &d})
        t.zeile(leer(13) + tripel(*p, f) + ",");
    t.zeile(leer(12) + "]");
    t.zeile(leer(17) + "}");
    t.zeile("solid FALSE");
    t.zeile("coordIndex  [");
    t.zeile(leer(14) + "0, 1, 2, 3, 0, -1,");
    // linienende closes the face set as well; its colorIndex has one entry because there is one
    // face.
    linienende(t, farbe, leer(7) + "0.4 0.4 0.4,", leer(9) + "colorIndex [ 0,]");
    // stuetze is read only inside this branch, so without a border there are no drop lines.
    if (an(umrandung)) {
        linienkopf(t);
        t.zeile(leer(6) + "point [");
        for (const Punkt* p : {&a, &b, &c, &d})
            t.zeile(leer(13) + tripel(*p, f) + ",");
        for (const Punkt* p : {&a, &b, &c, &d})
            t.zeile(leer(13) + fusstripel(*p, f) + ",");
        indexkopf(t);
        for (const char* z : {"0, 1, -1,", "1, 2, -1,", "2, 3, -1,", "3, 0, -1,"})
            t.zeile(leer(14) + z);
        if (an(stuetze))
            for (const char* z : {"0, 4, -1,", "1, 5, -1,", "2, 6, -1,", "3, 7, -1,"})
                t.zeile(leer(14) + z);
        linienende(t, randfarbe, leer(7) + "0.4 0.4 0.4,",
                   leer(9) + (an(stuetze) ? "colorIndex [ 0, 0, 0, 0,1,1,1,1]" : "colorIndex [ 0, 0, 0, 0,]"));
    }
    return t.text();
}

// The label is a Text node inside a Transform whose translation is p mapped like every other
// point. Its font size is 0.1·f·groesse written with up to 15 significant digits, so f = 0.2 and
// groesse = 5 give 0.1.
std::string VRMLTEXT(const Punkt& p, const Farbe& farbe, double groesse, double f, const QString& text)
{
    Textsenke t;
    for (const char* z : {"Transform {", "children [", "Shape {", "appearance Appearance {", "material Material {"})
        t.zeile(z);
    t.zeile("diffuseColor " + vrmlFarbtext(farbe));
    t.zeile("transparency 0.0 ");
    t.zeile(leer(20) + "}");
    t.zeile(leer(22) + "}");
    t.zeile("geometry Text {");
    t.zeile("");
    t.zeile("");
    t.zeile("string \"" + vrmlString(text) + "\"");
    t.zeile("fontStyle FontStyle {");
    t.zeile(leer(18) + "size " + QString::number(0.1 * f * groesse, 'g', 15).toStdString());
    t.zeile("");
    t.zeile(leer(38) + "}");
    t.zeile(leer(28) + "}");
    t.zeile(leer(14) + "}");
    t.zeile("]");
    t.zeile("translation  " + z2(p.x * f) + " , " + z2(p.z * f) + " , " + z2(-p.y * f) + " ");
    t.zeile("}");
    return t.text();
}

} // namespace kx::kasten

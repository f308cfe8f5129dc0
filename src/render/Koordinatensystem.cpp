#include "render/Koordinatensystem.h"

#include "common/Zahlformat.h"
#include "render/Ausgabeziele.h"
#include "render/Canvas.h"
#include "render/KoordinatensystemText.h"
#include "render/Strichschrift.h"
#include "shell/ShellZustand.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <functional>
#include <unordered_map>
#include <vector>

namespace kx {

namespace {

QColor farbeRaster() { return shellZustand().farbeRaster.farbe(); }
QColor farbeKs() { return shellZustand().farbeKoordinatensystem.farbe(); }

void druckerStrichbreite(int breite)
{
    if (Canvas* d = zielCanvas(ziel::drucker))
        d->strichbreiteSetzen(breite);
}

// The grid of the grid type. Pictures get points, the printer a line from
// the point to itself (which it paints).
void rasterZeichnen(Canvas& c, int art, int ex, int ey, Zeichenziel z)
{
    const double links = 125 - 30.0 * ex, rechts = 635 + 30.0 * ex;
    const double oben = 30 - 30.0 * ey, unten = 450 + 30.0 * ey;
    const QColor raster = farbeRaster();
    // The grid's lines, all in one colour, go to the canvas in one call.
    std::vector<QLineF> linien;
    auto linie = [&](double x1, double y1, double x2, double y2) { linien.emplace_back(x1, y1, x2, y2); };
    auto punkt = [&](double x, double y) {
        if (z == ziel::drucker)
            c.linie({x, y}, {x, y}, raster);
        else
            c.punkt({x, y}, raster);
    };

    if (art == 1) {
        for (double x = links; x <= rechts; x += 15)
            linie(x, oben, x, unten);
        for (double y = oben; y <= unten; y += 15)
            linie(links, y, rechts, y);
    } else if (art == 5) {
        for (double x = 128 - 30.0 * ex; x <= rechts; x += 6) {
            if (z == ziel::bericht || z == ziel::ableitungsAnimation)
                linie(x, -60, x, 540);
            else
                linie(x, oben, x, unten);
        }
        for (double y = oben; y <= unten; y += 6) {
            if (z == ziel::bericht)
                linie(20, y, 740, y);
            else if (z == ziel::ableitungsAnimation)
                linie(125, y, 740, y);
            else if (z == ziel::drucker || z == ziel::trigAnimation)
                linie(128 - 30.0 * ex, y, 632 + 30.0 * ex, y);
            else
                linie(links, y, rechts, y);
        }
    } else if (art == 2) {
        for (double x = 140 - 30.0 * ex; x <= rechts; x += 30)
            linie(x, oben, x, unten);
        for (double y = 60 - 30.0 * ey; y <= unten; y += 30)
            linie(links, y, rechts, y);
        c.linien(linien, raster);
        linien.clear();
        if (z == ziel::drucker)
            c.rechteck({links, oben}, {rechts, unten}, farbeKs(), false);
    } else if (art == 3) {
        for (double x = links; x <= rechts; x += 15)
            for (double y = oben; y <= unten; y += 15)
                punkt(x, y);
    } else if (art == 4) {
        for (double x = 140 - 30.0 * ex; x <= rechts; x += 30)
            for (double y = oben; y <= unten; y += 30)
                punkt(x, y);
    }
    c.linien(linien, raster);
}

// The strokes of the number, appended to striche.
void zahlStriche(bool drucker, const Rechenwert& wert, double x, double y, std::vector<QLineF>& striche)
{
    if (!std::isfinite(wert.mitte()))
        return;
    for (char ch : achsenZahlText(wert))
        ZifferStriche(std::string_view(&ch, 1), drucker, x, y, striche);
}

void achsenZeichnen(Canvas& c, Zeichenziel z, double A, double B, int ex, int ey)
{
    const double R = 620 + 30.0 * ex;
    const double T = 46 - 30.0 * ey;
    const QColor f = farbeKs();
    auto linie = [&](double x1, double y1, double x2, double y2) { c.linie({x1, y1}, {x2, y2}, f); };
    const bool spitzeBreit = z == ziel::ableitungsAnimation || z == ziel::drucker;
    const bool ySpitzeBreit = z == ziel::bericht || z == ziel::ableitungsAnimation ||
                              z == ziel::drucker || z == ziel::trigAnimation;

    linie(140 - 30.0 * ex, A, R, A);
    linie(B, T, B, 434 + 30.0 * ey);

    const double dx = spitzeBreit ? 4 : 3;
    linie(R - 10, A - dx, R, A);
    linie(R - 10, A + dx, R, A);

    if (spitzeBreit) {
        linie(R - 11, A + 12, R - 5, A + 6);
        linie(R - 11, A + 6, R - 5, A + 12);
    } else {
        linie(R - 11, A + 12, R - 5, A + 5);
        linie(R - 11, A + 6, R - 5, A + 13);
    }

    if (ySpitzeBreit) {
        linie(B - 4, T + 7, B, T);
        linie(B + 4, T + 7, B, T);
    } else {
        linie(B - 3, T + 8, B, T);
        linie(B + 3, T + 8, B, T);
    }

    linie(B - 10, T + 8, B - 7, z == ziel::drucker ? T + 4 : T + 3);
    linie(B - 12, T + 12, B - 10, T + 8);
    linie(B - 13, T + 4, B - 10, T + 8);
}

// Everything the report's coordinate system on a picture depends on: the
// picture (size, background layer, line width) and the drawing's inputs.
struct Berichtsbild {
    QSize groesse;
    qint64 hintergrund = 0;
    int strichbreite = 0;
    QRgb farbeHintergrund = 0, farbeRaster = 0, farbeKs = 0;
    int rasterArt = 0;
    quint64 u = 0, r = 0, xo = 0, yo = 0; // the bits of the numbers
    int ex = 0, ey = 0;

    bool operator==(const Berichtsbild&) const = default;
};

// The report redraws the same coordinate system at every "OK": the picture
// it drew last is kept with what it depends on and put back when nothing
// changed, which gives the same pixels without drawing them.
struct GemerktesBerichtsbild {
    Berichtsbild schluessel;
    QImage bild;
};

// What a coordinate system on a sheet finds on its picture: a picture it
// starts anew (cleared, fitted, with the caption and the background), or a
// drawing it is drawn over.
enum class Untergrund { neu, ueberDemBild };

void pixelzielZeichnen(Canvas& c, double u, double r, double xo, double yo, int ex, int ey,
                       Zeichenziel z, Untergrund untergrund);

void berichtsbildZeichnen(BildCanvas& c, double u, double r, double xo, double yo, int ex, int ey)
{
    const ShellZustand& sz = shellZustand();
    Berichtsbild s;
    s.groesse = c.groesse();
    s.hintergrund = c.hintergrundbild().isNull() ? 0 : c.hintergrundbild().cacheKey();
    s.strichbreite = c.strichbreite();
    s.farbeHintergrund = sz.farbeHintergrund.farbe().rgb();
    s.farbeRaster = sz.farbeRaster.farbe().rgb();
    s.farbeKs = sz.farbeKoordinatensystem.farbe().rgb();
    s.rasterArt = sz.rasterArt;
    s.u = std::bit_cast<quint64>(u);
    s.r = std::bit_cast<quint64>(r);
    s.xo = std::bit_cast<quint64>(xo);
    s.yo = std::bit_cast<quint64>(yo);
    s.ex = ex;
    s.ey = ey;
    thread_local GemerktesBerichtsbild gemerkt;
    if (!gemerkt.bild.isNull() && gemerkt.schluessel == s) {
        // What drawing does besides the pixels: the canvas's scale and
        // background colour, and the printer's line width left at 1.
        c.massstabSetzen(bildMassstab(ex, ey));
        c.hintergrundfarbeSetzen(sz.farbeHintergrund.farbe());
        c.bildWiederherstellen(gemerkt.bild);
        druckerStrichbreite(1);
        return;
    }
    pixelzielZeichnen(c, u, r, xo, yo, ex, ey, ziel::bericht, Untergrund::neu);
    gemerkt = {s, c.bild()};
}

void pixelzielZeichnen(Canvas& c, double u, double r, double xo, double yo, int ex, int ey,
                       Zeichenziel z, Untergrund untergrund)
{
    ShellZustand& sz = shellZustand();
    const bool ueberzeichnen = untergrund == Untergrund::ueberDemBild;
    const bool drucker = z == ziel::drucker;

    // Preparing the picture: the sheet window fits its picture, then the
    // picture gets the frame as its scale and the background.
    if (istBlatt(z)) {
        if (const Blattvorbereitung& v = renderZustand().ziele.vorbereitung(z))
            v(ex, ey, ueberzeichnen);
        if (!ueberzeichnen) {
            c.massstabSetzen(bildMassstab(ex, ey));
            c.hintergrundfarbeSetzen(sz.farbeHintergrund.farbe());
            c.loeschenUndFuellen({125 - 30.0 * ex, 30 - 30.0 * ey}, {635 + 30.0 * ex, 451 + 30.0 * ey},
                                 sz.farbeHintergrund.farbe());
        }
    } else if (z == ziel::bericht) {
        c.massstabSetzen(bildMassstab(ex, ey));
        c.hintergrundfarbeSetzen(sz.farbeHintergrund.farbe());
        c.loeschen();
    }

    rasterZeichnen(c, sz.rasterArt, ex, ey, z);

    const double xc = ursprungGeklemmtX(xo, ex);
    const double yc = ursprungGeklemmtY(yo, ey);
    const double A = 240 - 30 * yc; // row of the x axis
    const double B = 380 + 30 * xc; // column of the y axis

    druckerStrichbreite(3);

    // Ticks and numbers are all in one colour: their strokes go to the
    // canvas in one call, in the order they are drawn.
    std::vector<QLineF> striche;
    striche.reserve(512);
    // The numbers at the ticks: the tick's place less the origin, times the
    // unit (over the unit ratio on the y axis), from the values as given.
    const Rechenwert einheit = Rechenwert::eingabe(u);
    const Rechenwert ursprungX = Rechenwert::eingabe(xo), ursprungY = Rechenwert::eingabe(yo);
    const Rechenwert verhaeltnis = Rechenwert::eingabe(r);
    for (int i = -7 - ex; i <= 7 + ex; ++i) {
        striche.emplace_back(380 + 30.0 * i, A - 3, 380 + 30.0 * i, A + 3);
        if (zahlAmStrich(i))
            zahlStriche(drucker, (i - ursprungX) * einheit, 370 + 30.0 * i, 252 - 30 * yc, striche);
    }

    // The ticks run at the rows 240 + 30k, the numbers at 240 - 30k of the
    // same range; with an odd ey the range is one row short at the top.
    for (int k = -6 - ey; k <= 6 + ey - (ey % 2); ++k) {
        striche.emplace_back(B - 3, 240 + 30.0 * k, B + 3, 240 + 30.0 * k);
        if (zahlAmStrich(k))
            zahlStriche(drucker, (k - ursprungY) * einheit / verhaeltnis, B - 22, 238 - 30.0 * k, striche);
    }
    c.linien(striche, farbeKs());

    achsenZeichnen(c, z, A, B, ex, ey);

    druckerStrichbreite(1);
}

} // namespace

double ursprungGeklemmtX(double xo, int ex)
{
    return std::clamp(xo, -7.0 - ex, 8.0 + ex);
}

double ursprungGeklemmtY(double yo, int ey)
{
    return std::clamp(yo, -6.0 - ey, 6.0 + ey);
}

namespace {

std::string achsenZahlTextNeu(const Rechenwert& v)
{
    // The stroke font writes digits, a point and a minus: the pattern's
    // digits as they stand, with a point whatever the number settings.
    std::string s = ergebnisText(v, Ergebnismuster::festesMuster("##0.0##")).gezeigt.toStdString();
    std::replace(s.begin(), s.end(), ',', '.');
    return s;
}

} // namespace

std::string achsenZahlText(const Rechenwert& v)
{
    // A coordinate system writes the same few numbers again and again; the
    // text is a function of the value alone, so it is kept by the bits of
    // the value and its rounding (a bounded store, emptied when full).
    struct Schluessel {
        quint64 mitte, radius;
        bool operator==(const Schluessel&) const = default;
    };
    struct Streuung {
        std::size_t operator()(const Schluessel& k) const { return std::hash<quint64>{}(k.mitte ^ (k.radius * 0x9E3779B97F4A7C15ull)); }
    };
    thread_local std::unordered_map<Schluessel, std::string, Streuung> gemerkt;
    const Schluessel schluessel{std::bit_cast<quint64>(v.mitte()), std::bit_cast<quint64>(v.radius())};
    if (const auto it = gemerkt.find(schluessel); it != gemerkt.end())
        return it->second;
    if (gemerkt.size() >= 4096)
        gemerkt.clear();
    return gemerkt.emplace(schluessel, achsenZahlTextNeu(v)).first->second;
}

namespace {

void koordinatensystem(double& u, double& r, double xo, double yo, int ex, int ey, Zeichenziel z,
                       Untergrund untergrund)
{
    RenderZustand& rz = renderZustand();
    rz.ursprungX = xo;
    rz.ursprungY = yo;

    if (z == ziel::tex || z == ziel::svg) {
        const ShellZustand& sz = shellZustand();
        const KsText ks{einheitSicher(u), einheitSicher(r), xo, yo, std::min(ex, erweiterungGrenze),
                        std::min(ey, erweiterungGrenze), sz.rasterArt};
        if (z == ziel::tex)
            koordinatensystemTexSchreiben(rz.texPuffer, ks);
        else
            koordinatensystemSvgSchreiben(rz.svgPuffer, ks, rz.svgMassstab, sz.farbeHintergrund, sz.farbeRaster);
        return;
    }
    if (istPixelziel(z)) {
        if (Canvas* c = zielCanvas(z)) {
            if (BildCanvas* b = z == ziel::bericht ? renderZustand().ziele.bild(z) : nullptr)
                berichtsbildZeichnen(*b, einheitSicher(u), einheitSicher(r), xo, yo, ex, ey);
            else
                pixelzielZeichnen(*c, einheitSicher(u), einheitSicher(r), xo, yo, ex, ey, z, untergrund);
            return;
        }
    }
    // Targets without a canvas: nothing drawn, the printer back at width 1.
    druckerStrichbreite(1);
}

} // namespace

void KoordinatensystemZeichnen(double& u, double& r, double xo, double yo, int ex, int ey,
                               Zeichenziel z)
{
    koordinatensystem(u, r, xo, yo, ex, ey, z, Untergrund::neu);
}

void KoordinatensystemUeberzeichnen(double& u, double& r, double xo, double yo, int ex, int ey,
                                    Zeichenziel z)
{
    koordinatensystem(u, r, xo, yo, ex, ey, z, Untergrund::ueberDemBild);
}

} // namespace kx

/*
 * Holds the colour tree as two constant tables and hands them out as spans. Groups name their
 * parent by key and elements name their group by key and their shell-state variable by member
 * pointer, so one row gives the tree text in both languages, the value to edit and the profile
 * items. farbelementMitText maps a node's text back to its row.
 */
#include "settings/Farbelemente.h"

namespace kx {

namespace {

// Each child group follows its parent (z after x, gz after g, aa after a), so building the tree in
// array order finds every parent already made.
constexpr Farbgruppe gruppen[] = {
    {"allgemein", "Allgemein", "General", nullptr},
    {"ks", "Koordinatensystem ", "Coordinate System ", nullptr},
    {"x", "Funktionen zeichnen", "Draw Functions", nullptr},
    {"z", "beliebig", "Arbitrary", "x"},
    {"zz", "Höhenlinien", "Contour Lines", "x"},
    {"ft", "Funktionen mit Paramter", "Parameter Functions", "x"},
    {"fr", "Folgen/Reihen", "Sequence/Serie", "x"},
    {"wm", "WMS", "WMS", "x"},
    {"g", "Geometrie", "Geometry", nullptr},
    {"gz", "Vektoren", "Vectors", "g"},
    {"gf", "Fraktale", "Fractals", "g"},
    {"a", "Algebra", "Algebra", nullptr},
    {"aa", "Komplexe Zahlen", "Complex Numbers", "a"},
    {"aaa", "Terme vereinfachen", nullptr, "a"},
    // The page designer's colours, which no other group holds.
    {"so", "Sonstige", "Others", nullptr},
};

using Z = ShellZustand;

// Profile items run in threes from the red one: ks1 at 69 uses 69, 70 and 71, and ks3 starts at
// 72. The row "gg" hangs directly under group "g", beside its subgroups.
constexpr Farbelement elemente[] = {
    {"allgemein1", "allgemein", "Hauptfenster Hintergrund", "Main Window Background", &Z::farbeHauptfenster, 171, false},
    {"allgemein2", "allgemein", "Anzeigefelder", "Output Window", &Z::farbeAnzeigefelder, 165, false},
    {"allgemein3", "allgemein", "Eingabefelder", "Input Window", &Z::farbeEingabefelder, 168, false},
    {"allgemein4", "allgemein", "HTML-Hintergrund", "HTML-Background", &Z::farbeHtmlHintergrund, 177, true},
    {"allgemein5", "allgemein", "Formel-Fenster", nullptr, &Z::farbeFormelFenster, 183, true},
    {"allgemein6", "allgemein", "Formel-Hintergrund", nullptr, &Z::farbeFormelHintergrund, 180, true},
    {"ks1", "ks", "Koordinatensystem", "Coordinate System", &Z::farbeKoordinatensystem, 69, false},
    {"ks2", "ks", "Raster", "Grid", &Z::farbeRaster, 84, false},
    {"ks3", "ks", "Hintergrund", "Background", &Z::farbeHintergrund, 72, false},
    {"x1", "x", "Eingabefeld Funktionsgleichung", "Input Function", &Z::farbeFunktionseingabe, 174, true},
    {"x2", "x", "Graph", "Graph", &Z::farbeGraph, 66, false},
    {"x3", "x", "1. Ableitung", "1. Derivative", &Z::farbeAbleitung1, 87, false},
    {"x4", "x", "2. Ableitung", "2. Derivative", &Z::farbeAbleitung2, 90, false},
    {"z1", "z", "Umkehrfunktion", "Invers Function", &Z::farbeUmkehrfunktion, 105, false},
    {"z2", "z", "Tangente", "Tangent", &Z::farbeTangente, 99, false},
    {"z3", "z", "Asymptote", "Asymptot", &Z::farbeAsymptote, 96, false},
    {"z4", "z", "Polstelle", "Polstelle", &Z::farbePolstelle, 102, false},
    {"z5", "z", "Hülle neue Tangente", "Hülle neue Tangente", &Z::farbeHuelleNeu, 54, false},
    {"z6", "z", "Hülle alte Tangenten", "Hülle alte Tangenten", &Z::farbeHuelleAlt, 51, false},
    {"z7", "z", "Rotation", "Rotation", &Z::farbeRotation, 108, false},
    {"z8", "z", "Integral Untersumme", "Integral Untersumme", &Z::farbeUntersumme, 57, false},
    {"z9", "z", "Integral Obersumme", "Integral Obersumme", &Z::farbeObersumme, 159, false},
    {"z10", "z", "Integral Umrandung", "Integral Border Line", &Z::farbeUmrandung, 60, false},
    {"zz1", "zz", "Höhenlinie Minimalwert", "Contour Line Minimal", &Z::farbeHoehenlinieMin, 117, false},
    {"zz2", "zz", "Höhenlinie Maximalwert", "Contour Line Maximal", &Z::farbeHoehenlinieMax, 120, false},
    {"ft1", "ft", "Parameter Minimalwert", "Parameter Minimal Value", &Z::farbeParameterMin, 45, false},
    {"ft2", "ft", "Parameter Maximalwert", "Parameter Maximal Value", &Z::farbeParameterMax, 48, false},
    {"ft3", "ft", "Parameter manuell", "Parameter manuell", &Z::farbeParameterManuell, 42, false},
    {"fr1", "fr", "Balkenfarbe", "Balkenfarbe", &Z::farbeBalken, 111, false},
    {"wm1", "wm", "Stabfarbe", "Stabfarbe", &Z::farbeStab, 114, false},
    {"gg", "g", "Hintergrund Grafik", "Background Graphic", &Z::farbeHintergrundGrafik, 162, false},
    {"gz1", "gz", "Vektor p", "Vector p", &Z::farbeVektorP, 132, false},
    {"gz2", "gz", "Vektor q", "Vector q", &Z::farbeVektorQ, 135, false},
    {"gz3", "gz", "Vektor r", "Vector r", &Z::farbeVektorR, 138, false},
    {"gz4", "gz", "Vektoren Hilfslinien", "Vectors Help Lines", &Z::farbeVektorHilfslinien, 150, false},
    {"gz5", "gz", "Vektoren-KS x-Achse", "Vectors x-Axis", &Z::farbeVektorAchseX, 141, false},
    {"gz6", "gz", "Vektoren-KS y-Achse", "Vectors y-Axis", &Z::farbeVektorAchseY, 144, false},
    {"gz7", "gz", "Vektoren-KS z-Achse", "Vectors z-Axise", &Z::farbeVektorAchseZ, 147, false},
    {"gf1", "gf", "Fraktale Minimalwert", "Fractal Minimal Value", &Z::farbeFraktalMin, 153, false},
    {"gf2", "gf", "Fraktale Maximalwert", "Fractal Maximal Value", &Z::farbeFraktalMax, 156, false},
    {"aa1", "aa", "Erste Zahl Z1", "First Number Z1", &Z::farbeZahlZ1, 123, false},
    {"aa2", "aa", "Zweite Zahl Z2", "Second Number Z2", &Z::farbeZahlZ2, 126, false},
    {"aa3", "aa", "Ergebnis Z", "Result Z", &Z::farbeErgebnisZ, 129, false},
    {"aaa1", "aaa", "Ergebnisse", nullptr, &Z::farbeErgebnisse, 186, true},
    {"so1", "so", "Seite gestalten", "Page Layout", &Z::farbeSeite, 63, false},
    {"so2", "so", "Textfelder", "Text Fields", &Z::farbeTextfelder, 81, false},
    {"so3", "so", "Beschriftung", "Labels", &Z::farbeBeschriftung, 93, false},
};

// Ties the table to the count of 47 that the header states; adding or removing a row fails the
// build until the count changes with it.
static_assert(std::size(elemente) == 47);

} // namespace

std::span<const Farbgruppe> farbgruppen()
{
    // The span views the static array, so it stays valid for the whole run.
    return gruppen;
}

std::span<const Farbelement> farbelemente()
{
    return elemente;
}

const Farbelement* farbelementMitText(const QString& text)
{
    // An empty text returns nullptr at once, without a scan.
    if (text.isEmpty())
        return nullptr;
    // Rows are scanned in table order and the first whose German text, or English text where it
    // exists, equals the text is returned; a row whose English text is nullptr matches in German
    // only.
    for (const Farbelement& e : elemente)
        if (text == QString::fromUtf8(e.textDe) || (e.textEn && text == QString::fromUtf8(e.textEn)))
            return &e;
    // Group texts are not searched, so a group's text also gives nullptr.
    return nullptr;
}

} // namespace kx

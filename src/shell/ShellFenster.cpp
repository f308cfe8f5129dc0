/*
 * Fills the window registry at start-up. Each row of a constant table of C strings becomes a
 * Fenstereintrag and is entered in table order. After the table, the entries that the shell's own
 * window files build are entered in the order of the list below. The registry is the one instance
 * returned by Fensterregister::instanz(), so every entry goes to the same place.
 */
#include "shell/ShellFenster.h"

#include "shell/Fensterregister.h"
#include "shell/Form14.h"
#include "shell/Form56.h"
#include "shell/Form7.h"
#include "shell/Form72.h"
#include "shell/KontextHilfe.h"
#include "shell/Sprachwahl.h"
#include "shell/Textseite.h"
#include "shell/Willkommen.h"
#include "shell/ShellZustand.h"

namespace kx {

namespace {

// One table row, kept as plain C strings so that the table can be constexpr. Captions keep their
// leading and trailing blanks as written, e.g. " Einheiten" and "Konstante und Funktionen ".
struct Fensterzeile {
    const char* name;
    const char* titelDe;
    const char* titelEn;  // "" when the window has no English caption
    const char* fokus;    // control focused when the window is activated
    // An empty key means no topic. Several rows share a topic: "DRAHT" serves form18, DreiF and
    // Berg, and "PARAMETER" serves Form68 and polar.
    const char* thema;    // help topic key
};

// Every window that a menu entry or an icon button of the main window opens
// and that another subsystem builds. Until a subsystem enters its own window, the name
// opens an empty child window with the window's caption.
constexpr Fensterzeile fenster[] = {
    // Setup
    {"Konstante", "Konstante und Funktionen ", "", "", ""},
    {"frmScrollBars", "Farben", "", "", "FARBE"},
    {"Form70", "Blatt- und Fenstergröße / Verschiebung und Zoom", "", "", "BLATT"},
    {"Form32", "Raster", "", "", ""},
    {"Form2", "Skalierung", "", "", ""},
    {"nutzerprof", "Nutzerprofile erstellen", "", "Text4", ""},
    // Funktion
    {"Form1", "linear", "", "Text6", "LINEAR"},
    {"Form36", "quadratisch", "", "Text6", "QUADRAT"},
    {"Form45", "Polynom", "", "", "POLYNOM"},
    {"Form52", "Rationale Funktionen", "", "Text1(0)", ""},
    {"Form10", "beliebig", "Arbitrary", "", "BELIEB"},
    {"Form44", "y = f(t,x)", "", "", "PARA"},
    {"Form78", "z = f(x,y)", "", "", "HLINIE"},
    {"DDGRAF", "z=f(x,y)", "", "", ""},
    {"Form77", "Fkt.reihe", "", "", ""},
    {"Form68", "x(t) , y(t)", "", "", "PARAMETER"},
    {"polar", "Polar  y = r(t)", "", "", "PARAMETER"},
    {"Form66", "Interpol", "", "", "INTER"},
    {"Form41", "Interpolation: numerisch", "", "", ""},
    {"Form31", "Folge/Reihe", "", "", "FOLGE"},
    {"Form75", "WMS", "", "", ""},
    {"Form42", "Statistik", "", "", ""},
    {"funkomplex", "z = f(x+yi)", "", "", "HKOMPLEX"},
    {"Dkomplex", "z=f(x+yi)", "", "", ""},
    // Tools
    {"Form9", "Primfaktorenzerlegung", "", "Text2", ""},
    {"Form54", "ggT/kgV", "", "", "GGT"},
    {"Einheit", " Einheiten", "", "", ""},
    {"Form67", "Zeichnen", "", "", "ZEICHNEN"},
    {"Form69", "Lösen von Aufgaben", "", "", "AUFGABEN"},
    {"Form61", "Seite gestalten", "", "", "SEITE"},
    {"TexEdit", "Formeleditor für TEX und MathML", "", "Combo3", ""},
    // Algebra and equations
    {"form51", "Algebra", "", "", "ALGEBRA"},
    {"polydiv", "Polynomdivision", "", "", ""},
    {"Form79", "Komplex", "", "", "KOMPLEX"},
    {"Quaternionen", "Rechnen mit Quaternionen", "", "", "QUATERNIONEN"},
    {"Matrix", "Matrizen und Determinanten", "", "", "Matrix"},
    {"Form3", "Lineare und quadratische Gleichungen", " Linear and Quadratic Equations", "", "GLEICH"},
    {"kubik", "Kubische Gleichungen", "", "", ""},
    {"Form12", "Beliebige Gleichungen", "Arbitrary Equations", "", "GLbeliebig"},
    {"Form16", "Lösen linearer Gleichungssysteme", "", "", "GSLIN"},
    {"Form8", "Gleichungssysteme", "", "", "GLsystem"},
    {"Form35", "Lineare Gleichungssysteme ", "", "", ""},
    // Geometrie
    {"Form43", "Rechtwinklige Dreiecke", "Rectangular Triangles", "", "Pythagoras"},
    {"Form50", "Beliebige Dreiecke", "Arbitrary Triangles", "", "Dreiecke"},
    {"form18", "Drahtmodelle", "Wire Model", "", "DRAHT"},
    {"DreiF", "3D-Flächengrafik", "3D Area Models", "", "DRAHT"},
    {"Form5", "Vektoren", "", "Text1", "Vektoren"},
    {"Geomet", "Punkte, Geraden und Ebenen im Raum", "Analytical Geometry", "", "Geometrie"},
    {"Fraktalm", "Fraktale: Juliamengen", "Fractals: Julia and Mandelbrot", "", ""},
    {"form65", "Statistische Fraktale", "", "", ""},
    {"Berg", "Fraktale Landschaften", "", "", "DRAHT"},
    {"Form53", "Konstruktionen", "", "", ""},
    {"baukasten", " 3D-Geometrie-Baukasten", "", "", ""},
    // Animation
    {"dynamik", "y = f(x,a,b,c,d)", "", "", ""},
    {"DQuot", "Differentialq.", "", "", ""},
    {"Form57", "Animation: Ableitung", "", "", ""},
    {"anisin", "Animation: Winkelfunktionen", "", "", ""},
    {"AnimaInt", "Integral", "", "", ""},
    // Info and help
    {"struk", "Strukturschema ", "", "", ""},
    // Icon bar
    {"Form48", "Bibliothek", "", "", ""},
    {"Speichneu", "Speichern", "", "", "SPEICHERN"},
    {"Form39", "Drucken", "", "", "DRUCKEN"},
    {"Form19", "Symbole", "", "", ""},
};

} // namespace

// Reads the rows in table order, then the shell's own entries, and hands each to the registry's
// eintragen.
void shellFensterEintragen()
{
    auto& reg = Fensterregister::instanz();
    for (const Fensterzeile& f : fenster) {
        // A fresh entry for each row: only the five fields below are set, and any other field of
        // Fenstereintrag keeps its default.
        Fenstereintrag e;
        // Decoded as UTF-8 because captions such as "Lösen von Aufgaben" and "Blatt- und
        // Fenstergröße" hold umlauts. An empty C string gives an empty QString.
        e.name = QString::fromUtf8(f.name);
        e.titelDe = QString::fromUtf8(f.titelDe);
        e.titelEn = QString::fromUtf8(f.titelEn);
        e.fokus = QString::fromUtf8(f.fokus);
        e.hilfeThema = QString::fromUtf8(f.thema);
        reg.eintragen(e);
    }
    // The shell's own windows.
    for (const Fenstereintrag& e : {form7Eintrag(), form14Eintrag(), form56Eintrag(), form64Eintrag(),
                                    form72Eintrag(), form74Eintrag(), form83Eintrag(), landEintrag(),
                                    willkommenEintrag()})
        reg.eintragen(e);
}

} // namespace kx

#pragma once
// The shared variables of the drawing sheets: the object table, the view
// state of each sheet with its read-out copies, the values of the coordinate
// system being created or replayed, the markers of open windows, the current
// output target and mouse tool, and the hand-overs to other windows.
#include "sheets/BlattObjekte.h"

#include <QString>
#include <array>
#include <functional>
#include <initializer_list>
#include <limits>

namespace kx {

// The view state of the sheets, arrays indexed by the sheet number 1 to 4
// (cell 0 stays unused).
struct Blattansicht {
    std::array<double, 5> blattZoom{1, 1, 1, 1, 1};       // zoom factor, a power of two
    std::array<double, 5> blattZoomVerschiebungX{};       // view centre shift by zoom clicks, grid units
    std::array<double, 5> blattZoomVerschiebungY{};
    std::array<double, 5> blattVersatzX{};                // offset by shift clicks, grid units
    std::array<double, 5> blattVersatzY{};
    std::array<double, 5> blattEinheit{};                 // x unit of the coordinate system
    std::array<double, 5> blattStreckungY{};              // x unit divided by y unit
    std::array<double, 5> blattVerschiebungX{};           // origin shift, grid units
    std::array<double, 5> blattVerschiebungY{};
    std::array<int, 5> blattErweiterungX{};               // size steps
    std::array<int, 5> blattErweiterungY{};
    std::array<int, 5> blattKsVorhanden{};                // 1: the sheet has a coordinate system
};

// The read-out copies of one sheet (einheit1, streckungY1, verschiebungX1,
// verschiebungY1, erweiterungX1, erweiterungY1, ksVorhanden1 for sheet 1).
// The redraw keeps them at the view as last drawn: the unit times the zoom,
// the origin shift plus the zoom shift. ksVorhanden is also the sheet
// window's flag "has shown a coordinate system since it was opened".
struct Ablesekopie {
    double einheit = 0;
    double streckungY = 0;
    double verschiebungX = 0;
    double verschiebungY = 0;
    int erweiterungX = 0;
    int erweiterungY = 0;
    int ksVorhanden = 0;
};

// Hand-over interfaces: windows that take input from a sheet implement them
// and register while they are open.

// Picking points for interpolation (modus "INTER").
class Punktaufnahme {
public:
    virtual ~Punktaufnahme() = default;
    // True while the picking window's option for sheet n is selected.
    virtual bool blattGewaehlt(int n) const = 0;
    // Asked before a press on that sheet is taken: false when the window
    // takes no further point (it tells the user itself); the sheet then
    // marks nothing.
    virtual bool punktNehmen() { return true; }
    // A point was picked: its values, and the list entry
    // "x = " sx "   y = " sy in the picked-point format of the sheet.
    virtual void punktAufgenommen(double x, double y, const QString& eintrag) = 0;
    // The read-out while the mouse moves over the sheet.
    virtual void ablesungZeigen(const QString& textX, const QString& textY) = 0;
};

// The colour under the cursor (modus "HÖHE" and "HKOMPLEX"): one number
// red + 256·green + 65536·blue.
class Farbablesung {
public:
    virtual ~Farbablesung() = default;
    virtual void farbwertZeigen(qint64 wert) = 0;
};

// The drawing-tool strokes on a sheet: presses, moves, releases and keys are
// passed on after the sheet's own steps while the tool window targets it.
class Werkzeugstriche {
public:
    virtual ~Werkzeugstriche() = default;
    // True while the tool window's option for sheet n is selected.
    virtual bool zielt(int n) const = 0;
    virtual void druecken(int n, int knopf, double x, double y) { (void)n; (void)knopf; (void)x; (void)y; }
    virtual void bewegen(int n, int knopf, double x, double y) { (void)n; (void)knopf; (void)x; (void)y; }
    virtual void loslassen(int n, int knopf, double x, double y) { (void)n; (void)knopf; (void)x; (void)y; }
    virtual void taste(int n, int zeichen) { (void)n; (void)zeichen; }
};

// The drawing domain window: while it is open, a dialog that changes the
// x range of new graphs shows the new range in its boxes.
class Bereichsanzeige {
public:
    virtual ~Bereichsanzeige() = default;
    virtual void bereichZeigen(double von, double bis) = 0;
};

struct BlattZustand {
    BlattObjekte blattObjekte;
    Blattansicht ansicht;
    std::array<Ablesekopie, 5> kopie{};   // kopie[1] holds einheit1, ..., ksVorhanden1

    // Values of the coordinate system being created or replayed.
    double einheit = 1;
    double streckungY = 1;
    double verschiebungX = 0;
    double verschiebungY = 0;

    // Markers of open windows: "1" to "4" sheets, "Z" tool window, "DB"
    // domain window, "6" analysis report; the newest in front.
    QString offeneFenster;
    // The sheet or output target drawing and analysis routines work on.
    int ausgabeZiel = 0;
    // The current tool or hand-over word ("LEER" when nothing waits).
    QString modus = QStringLiteral("LEER");
    // Sheet 1: 1 while marking a rectangle.
    int markierModus = 0;
    // The palette entry (0 to 15) of the drawing tools.
    int zeichenFarbe = 0;

    // The settings of the size dialog for sheets to come.
    int erweiterungX = 0;
    int erweiterungY = 0;
    double bereichVon = -8;    // x range of new graphs
    double bereichBis = 8;

    // Remembered size of each sheet window in twips (restored by "+").
    std::array<int, 5> blattFensterHoehe{};
    std::array<int, 5> blattFensterBreite{};

    // Hand-overs; null when the window is not open.
    Punktaufnahme* punktaufnahme = nullptr;
    Farbablesung* hoehenablesung = nullptr;     // "HÖHE"
    Farbablesung* komplexablesung = nullptr;    // "HKOMPLEX"
    Werkzeugstriche* werkzeuge = nullptr;
    Bereichsanzeige* bereichsanzeige = nullptr;  // "DB"

    bool offen(const QString& marker) const { return offeneFenster.contains(marker); }
};

BlattZustand& blattZustand();
// Back to the start values (empty table, zoom 1, no windows), for tests.
// The full-sheet notice hook of the table is kept.
void blattZustandZuruecksetzen();

// The full-sheet notice in the user's language.
QString blattVollText();

// The bound of every loop that a user's numbers size (strips, steps,
// tangents, scans): true when von to bis in steps of schritt would take
// more than schrittGrenze steps (render/Zeichenlauf.h, where the renderers
// refuse such a loop as well), or when an end or the step lies beyond the
// number range. A window then shows zuVieleSchritteText() and registers
// nothing.
bool zuVieleSchritte(double von, double bis, double schritt);
// The text for a record of a sheet, where no box is there to name.
QString zuVieleSchritteText();

// What a window counts when a loop would pass its bound, and so what its
// refusal says is too large.
enum class Schrittmass {
    Intervall,   // from, to and a step typed: the interval or the step
    Bereich,     // an interval stepped at a fixed step or at the sheet's scale
    Glieder,     // the terms of a sequence or series, up to n
    Anzahl,      // a count typed (parts, depth)
    Restklassen, // the candidates of a polynomial over residue classes
};
inline constexpr Schrittmass alleSchrittmasse[] = {Schrittmass::Intervall, Schrittmass::Bereich,
                                                   Schrittmass::Glieder, Schrittmass::Anzahl,
                                                   Schrittmass::Restklassen};
// The refusal of a window whose numbers would pass the bound, in the
// interface language: it says what is too large by the mass and names
// felder, the labels of the boxes the user can change as the window shows
// them ("tmin, tmax, tstep"), and the most the window takes where it counts
// (hoechstens; 0: not said).
QString zuVieleSchritteText(Schrittmass mass, const QString& felder, long long hoechstens = 0);

// A typed number beyond the range of numbers (1E999) cannot be kept in a
// sheet record: the sheet file would write it as a word that no reader
// takes back. A window refuses it with this text, naming the box the number
// stands in (by its label, or the frame of a group of boxes), and registers
// or computes nothing.
QString zahlZuGrossText(const QString& feld);
// A step that cannot step through an interval: 0, or, where the window steps
// only upwards (nurPositiv), not above 0; naming the step's box.
QString schrittweiteText(const QString& feld, bool nurPositiv);
// A step whose sign leads away from the end: from the start in the box von
// the steps never reach the end in the box bis; naming the three boxes.
QString schrittRichtungText(const QString& schritt, const QString& von, const QString& bis);

// A number that must lie between two bounds (a count of lines), naming its
// box and the bounds.
QString zahlGrenzenText(const QString& feld, double min, double max);

// A count in a sentence of the interface language: grouped as QLocale()
// groups it, but in a German sentence always as German groups it
// ("1.000.000", not "1,000,000").
QString anzahlText(long long n);

// A number box of an interval as a window reads it: its label, its number,
// whether it holds the step, and the bounds a count must lie between.
struct Zahlfeld {
    QString name;
    double wert = 0;
    bool schritt = false;
    double min = -std::numeric_limits<double>::infinity();
    double max = std::numeric_limits<double>::infinity();
};
// The refusal of the first box whose number cannot be used, in the order
// given: a number beyond the range (zahlZuGrossText), then a number beyond
// its bounds (zahlGrenzenText), then a step that cannot step
// (schrittweiteText); empty when every box can be used.
QString zahlfeldFehler(std::initializer_list<Zahlfeld> felder, bool nurAufwaerts);
// The same for a range stepped either way (from, to and a step of either
// sign): a number beyond the range, then a step of 0, then a step whose sign
// leads away from the end (schrittRichtungText).
QString bereichFehler(const Zahlfeld& von, const Zahlfeld& bis, const Zahlfeld& schritt);

} // namespace kx

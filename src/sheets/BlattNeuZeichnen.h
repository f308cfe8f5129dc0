#pragma once
// The redraw of a sheet: replays the records of a sheet's list in order onto
// one output, calling the renderer registered for each record's kind with the
// record's fields in the order of the kind's row in the argument table.
#include "render/Zeichenziel.h"
#include "sheets/BlattObjekte.h"
#include "sheets/Blattkosten.h"
#include "sheets/Punktfeld.h"

#include <QColor>
#include <QString>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace kx {

// The mode of a replay.
enum class Ausgabeart {
    Drucker = 0,    // the printer, target 7
    Bildschirm = 1, // the sheet's picture, target = the sheet number
    TeX = 2,        // texPuffer, target 9
    Svg = 3,        // svgPuffer, target 10
};

// The target code of a mode on sheet s.
Zeichenziel zielVon(Ausgabeart art, int blatt);

// A field that cannot be read as a number while a record is replayed: ends
// the work on that record only.
class Feldfehler : public std::runtime_error {
public:
    explicit Feldfehler(int feld);
    int feld;
};

// Modes as a bit set: 1 << int(Ausgabeart).
inline constexpr unsigned modusDrucker = 1u << 0;
inline constexpr unsigned modusBildschirm = 1u << 1;
inline constexpr unsigned modusTeX = 1u << 2;
inline constexpr unsigned modusSvg = 1u << 3;
inline constexpr unsigned alleModi = modusDrucker | modusBildschirm | modusTeX | modusSvg;

// ---------------------------------------------------------------------------
// The argument table: for every kind, the modes in which its renderer is
// called, the shared values set before it runs, the printer's line width
// around it, and where each of the renderer's arguments comes from. A
// renderer reads its arguments through Wiedergabe::argZahl/argText/... by
// their position in its row, so the order of the table is the contract
// between the sheets and the renderers.

// Where one argument comes from.
enum class Argquelle {
    Feld,              // field n of the record
    Einheit,           // u: field 4 times the sheet's zoom
    UrsprungX,         // xo: field 5 + zoom shift x + offset x
    UrsprungY,         // yo: field 6 + zoom shift y + offset y
    Ziel,              // T: the target code of the mode
    Zahl,              // a fixed number (flags, and values the renderer does not read)
    Wort,              // a fixed text (the shape word, the interpolation method)
    LeererText,        // an empty text the renderer does not read
    Halter,            // a number the renderer writes back (sums, slope, intercept); discarded
    Flaechenmodus,     // the display mode of the current pass of an integral area
    XWerte,            // the x values of the record's Punktfeld
    YWerte,            // the y values of the record's Punktfeld
    AktuelleEinheit,   // `einheit` as just set (by reference for "KS")
    AktuelleStreckung, // `streckungY` as just set (by reference for "KS")
    KsUrsprungX,       // `verschiebungX` + offset x of the sheet ("KS")
    KsUrsprungY,       // `verschiebungY` + offset y of the sheet ("KS")
};

struct Argument {
    Argquelle quelle = Argquelle::Feld;
    int feld = 0;          // Feld
    double zahl = 0;       // Zahl
    const char* wort = ""; // Wort (UTF-8)
};

// The shared values a row sets before its renderer runs (also in the modes
// in which the renderer is not called).
enum class Vorgabe {
    Keine,
    // "KS": einheit := u; verschiebungX/Y := f5/f6 + the zoom shift;
    // streckungY := f9; in modes 1 to 3 also the sheet's read-out copies
    // (unit u, shifts without the offset, size steps f7 and f8, ratio f9).
    Koordinatensystem,
    // einheit := f4; verschiebungX, verschiebungY := f5, f6.
    WieFX,
    // einheit := f4; ursprungX, ursprungY := f5, f6.
    WieFX1,
};

// The printer's line width before or after a record (mode 0 only).
struct Strichbreite {
    enum Art { Bleibt, Wert, Feld9, NachRaster } art = Bleibt;
    int wert = 0;
};

struct Artzeile {
    QString art;
    unsigned modi = 0;          // modes in which the renderer is called
    Vorgabe vorgabe = Vorgabe::Keine;
    int zielFeld = 0;           // when not 0: ausgabeZiel := this field first
    Strichbreite vorher;
    Strichbreite nachher;
    int flaechenFeld = 0;       // when not 0: the field holding the Flaechenmodus
    std::vector<Argument> argumente;
    QString renderer;           // the renderer's name
};

// The whole table, in the order of Objektart::alle().
const std::vector<Artzeile>& arttabelle();
// The row of a kind, or nullptr for a text that is no kind keyword.
const Artzeile* artzeile(const QString& art);

// The passes of an integral area with display mode m: the mode of each call
// in order ({1, 0} for 2; {m} for m below 2 and for 9; none for 3 to 8 and
// 10 and above).
std::vector<int> flaechenDurchgaenge(int m);

// ---------------------------------------------------------------------------
// One record being replayed, with the view worked out on the sheet's current
// state (zoom, zoom shift, offset).
struct Wiedergabe {
    int blatt = 0;
    int objekt = 0;
    Ausgabeart art = Ausgabeart::Bildschirm;
    Zeichenziel ziel = 0;
    double u = 0;   // field 4 · zoom
    double xo = 0;  // field 5 + zoom shift x + offset x
    double yo = 0;  // field 6 + zoom shift y + offset y
    QString objektart;            // the record's kind keyword
    const Artzeile* zeile = nullptr;
    int flaechenmodus = 0;        // the mode of the current pass of an integral area
    // True when the record is drawn once right after a window entered it
    // (ObjektZeichnen), false when a list is replayed.
    bool beimEintragen = false;

    const Zelle& feld(int f) const;
    // A field as a number; empty counts as 0, a text that is no number
    // throws Feldfehler.
    double zahl(int f) const;
    int ganz(int f) const;  // rounded to a whole number
    QString text(int f) const;
    // A field as a term text for the term engine (cp1252 bytes): a fresh
    // copy, so the renderer may rewrite it.
    std::string term(int f) const;
    // The points of field 19, n = field 7; throws Feldfehler when they cannot
    // be unpacked (a bad count), so the record draws nothing.
    Punktfeld punkte() const;

    // Argument i (from 0) of the kind's row. A number argument read as text
    // or the other way round throws std::logic_error.
    double argZahl(int i) const;
    int argGanz(int i) const;
    QString argText(int i) const;
    std::string argTerm(int i) const;
    const Argument& argument(int i) const;
};

using Objektzeichner = std::function<void(const Wiedergabe&)>;

// The record kinds: each kind's renderer and its cost, registered together
// in one call. The sheets register their own kinds ("KS", "FX", "FX1",
// "FX2", "TEXT", "PARA", "INTEGRAL", "INTEGRALFG", "HULLE", "TAN", "INV" and
// the drawing-tool kinds) from the start; the kinds of the subsystems above
// them are registered once, by the program's alleArtenEintragen. A kind
// without a renderer is passed over; one without a cost is not drawn, not
// kept and not loaded (Blattkosten.h).
class Artregister {
public:
    static Artregister& instanz();
    // Registers a kind: its renderer, called in the modes of the kind's row
    // in the table, and its cost. It counts as registered from the start
    // from now on, so a reset keeps it.
    void artEintragen(const QString& art, Objektzeichner zeichner, Artkosten kosten);
    // Replaces the renderer of a kind and the modes in which it is called
    // (or only the renderer, with the modes of the kind's row); the kind
    // keeps its cost. A reset brings the registered renderer back.
    void eintragen(const QString& art, unsigned modi, Objektzeichner zeichner);
    void eintragen(const QString& art, Objektzeichner zeichner);
    // Takes the renderer of a kind away until the next reset; its cost stays.
    void austragen(const QString& art);
    bool eingetragen(const QString& art) const;
    // The cost a kind registered, or nullptr.
    const Artkosten* kosten(const QString& art) const;
    // The renderer for a kind in a mode, or nullptr.
    const Objektzeichner* zeichner(const QString& art, Ausgabeart modus) const;
    // The same for the kind of a row of the argument table, found without
    // searching (the redraw asks them for every record).
    bool eingetragen(const Artzeile& zeile) const;
    const Objektzeichner* zeichner(const Artzeile& zeile, Ausgabeart modus) const;
    // Back to the kinds registered from the start.
    void zuruecksetzen();
    // Back to the sheets' own kinds: the kinds the subsystems registered are
    // forgotten, renderer and cost.
    void eigeneArtenZuruecksetzen();

private:
    Artregister();
    // A kind: the renderer called now and its modes, the renderer and the
    // cost it registered (none for a kind given a renderer only).
    struct Art {
        unsigned modi = 0;
        Objektzeichner zeichner;
        Objektzeichner registriert;
        std::optional<Artkosten> kosten;
    };
    static const Objektzeichner* zeichnerIn(const Art* a, Ausgabeart modus);
    std::map<QString, Art> arten_;
    // The kind of each row of the argument table (in its order), nullptr for
    // a kind not in the map; it points into arten_.
    std::vector<const Art*> nachZeile_;
};

// Replays the records 1 to N of sheet s (N read once at the start) in the
// given mode. In mode 0 the printer page mapping is set first, even for an
// empty sheet. A sheet without records leaves its output untouched; a record
// of an unknown or unregistered kind is passed over; a failure in one record
// ends the work on that record only.
void BlattNeuZeichnen(int blatt, Ausgabeart art);

// Draws record k of sheet s once on the sheet's picture with the sheet's
// current view, as a plot procedure does right after appending it: no shared
// values are set, a failure draws nothing. Returns false when nothing could
// be drawn (no renderer, a field that is no number).
bool ObjektZeichnen(int blatt, int objekt);

// Prints a block of text on the printer page: the page mapping of mode 0,
// then each line (lines joined by CR LF) starting at x = 125, from y = 30
// down, one line height apart, as far as the frame's bottom edge (y = 450):
// lines that would start at or below it are not printed. Nothing happens
// when no printer is open.
void TextblockDrucken(const QString& text, double schriftgroesse, const QString& schriftname, bool fett,
                      bool kursiv, bool unterstrichen, const QColor& farbe);

// The renderer of "KS" records: draws the coordinate system from the values
// the redraw has just set (einheit, streckungY, the origin plus the offset).
void koordinatensystemWiedergeben(const Wiedergabe& w);

} // namespace kx

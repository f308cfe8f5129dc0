#pragma once
// The redraw of a sheet: replays the records of a sheet's list in order onto
// one output, calling the renderer registered for each record's kind.
#include "render/Zeichenziel.h"
#include "sheets/BlattObjekte.h"

#include <QString>
#include <functional>
#include <map>
#include <stdexcept>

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

    const Zelle& feld(int f) const;
    // A field as a number; empty counts as 0, a text that is no number
    // throws Feldfehler.
    double zahl(int f) const;
    int ganz(int f) const;  // rounded to a whole number
    QString text(int f) const;
};

using Objektzeichner = std::function<void(const Wiedergabe&)>;

// Modes as a bit set: 1 << int(Ausgabeart).
inline constexpr unsigned modusDrucker = 1u << 0;
inline constexpr unsigned modusBildschirm = 1u << 1;
inline constexpr unsigned modusTeX = 1u << 2;
inline constexpr unsigned modusSvg = 1u << 3;
inline constexpr unsigned alleModi = modusDrucker | modusBildschirm | modusTeX | modusSvg;

// The renderers of the record kinds. A subsystem registers its kinds when it
// is built; a kind without a renderer is passed over.
class Artregister {
public:
    static Artregister& instanz();
    // Registers (or replaces) the renderer of a kind and the modes in which
    // it is called.
    void eintragen(const QString& art, unsigned modi, Objektzeichner zeichner);
    void austragen(const QString& art);
    bool eingetragen(const QString& art) const;
    // The renderer for a kind in a mode, or nullptr.
    const Objektzeichner* zeichner(const QString& art, Ausgabeart modus) const;

private:
    Artregister();
    struct Eintrag {
        unsigned modi = 0;
        Objektzeichner zeichner;
    };
    std::map<QString, Eintrag> eintraege_;
};

// Replays the records 1 to N of sheet s (N read once at the start) in the
// given mode. A sheet without records leaves its output untouched; a record
// of an unknown or empty kind is skipped; a failure in one record ends the
// work on that record only.
void BlattNeuZeichnen(int blatt, Ausgabeart art);

// The renderer of "KS" records: sets the current values and the sheet's
// read-out copies, then draws the coordinate system. Registered by default.
void koordinatensystemWiedergeben(const Wiedergabe& w);

} // namespace kx

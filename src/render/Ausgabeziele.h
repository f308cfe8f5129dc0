#pragma once
// Where the renderers draw: the canvas of each pixel target, the two export
// texts, and the shared values that the renderers read and write besides
// their arguments.
#include "render/Canvas.h"
#include "render/Zeichenziel.h"

#include <QPointer>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <utility>
#include <string_view>

namespace kx {

class Parameteranzeige;
class Anstiegsanzeige;

// A text that grows by whole lines, each ended by CR LF. Holds bytes: the
// TeX text in cp1252, the SVG text in UTF-8.
class Textsenke {
public:
    Textsenke() = default;
    // A text that takes at most hoechstens bytes: what would pass them is
    // left out, and voll() tells that the text is cut short.
    explicit Textsenke(size_t hoechstens) : hoechstens_(hoechstens) {}

    void zeile(std::string_view z)
    {
        if (passt(z.size() + 2)) {
            text_.append(z);
            text_.append("\r\n");
        }
    }
    // Appends without a line end (for writers that build a line in pieces).
    void anhaengen(std::string_view z)
    {
        if (passt(z.size()))
            text_.append(z);
    }
    void ersetzen(std::string_view z)
    {
        text_.assign(z);
        voll_ = false;
    }
    void leeren()
    {
        text_.clear();
        voll_ = false;
    }
    void reservieren(size_t bytes) { text_.reserve(bytes); }
    const std::string& text() const { return text_; }
    // The text, taken out: the sink is empty afterwards.
    std::string herausnehmen()
    {
        voll_ = false;
        return std::exchange(text_, std::string());
    }
    bool leer() const { return text_.empty(); }
    // True once a line was left out for the bound; a writer of many lines
    // may stop then.
    bool voll() const { return voll_; }

private:
    bool passt(size_t n)
    {
        if (!voll_ && n > hoechstens_ - std::min(text_.size(), hoechstens_))
            voll_ = true;
        return !voll_;
    }

    std::string text_;
    size_t hoechstens_ = size_t(-1);
    bool voll_ = false;
};

// What a sheet window does when a coordinate system is drawn on it, before
// the picture is scaled and cleared: fit or size the picture, set the caption
// and the scroll bars. ueberzeichnen is true when the drawing goes over the
// old picture (the stop state 7); the window then only fits the picture.
using Blattvorbereitung = std::function<void(int ex, int ey, bool ueberzeichnen)>;

// The canvas of each pixel target. A window registers its picture's canvas
// while it is open; a renderer drawing to a target that has none draws
// nothing. The entries are held weakly: a canvas that is destroyed drops out.
class Zielregister {
public:
    void anmelden(Zeichenziel z, Canvas* c, Blattvorbereitung vorbereitung = {});
    // A window's picture: the target's canvas and its picture (bild()).
    void anmelden(Zeichenziel z, BildCanvas* c, Blattvorbereitung vorbereitung = {});
    void abmelden(Zeichenziel z);
    // Removes the canvas from every target it is registered for.
    void abmelden(Canvas* c);
    // The canvas of a pixel target, or nullptr when that target is not open.
    Canvas* canvas(Zeichenziel z) const;
    // The picture of a target whose window registered one, for what only a
    // picture has (its pixels, its background layer); nullptr otherwise.
    BildCanvas* bild(Zeichenziel z) const;
    // The preparation hook of a sheet target (empty when none).
    const Blattvorbereitung& vorbereitung(Zeichenziel z) const;
    void leeren();

private:
    struct Eintrag {
        QPointer<Canvas> canvas;
        Blattvorbereitung vorbereitung;
        QPointer<BildCanvas> bild;
    };
    std::array<Eintrag, 9> eintraege_{}; // index = target code 1..8
};

// The shared values of the renderers.
struct RenderZustand {
    Zielregister ziele;

    Textsenke texPuffer;            // TeX picture text of an export
    Textsenke svgPuffer;            // SVG text of an export
    Textsenke vrmlPuffer;           // VRML scene of an export
    double svgMassstab = 20;        // S: SVG user units per sheet unit
    int svgSchrittweite = 1;        // density of SVG curve points
    int texBezierPunkte = 0;        // points per bezier run of the last TeX curve
    int texBezierJeLauf = 15;       // export dialog: points per bezier (its start value)
    int texDichte = 5;              // export dialog: TeX density (its start value)

    Druckeinstellung druck;         // druckMassstabX/Y, druckRandX/Y

    // Tells whether a window is open by its marker in the list of open
    // windows ("DB": the domain window, which makes graphs use the record's
    // x range). The sheets set it; unset, no window counts as open.
    std::function<bool(std::string_view marker)> fensterOffen;

    // Written by the coordinate system renderer: the origin it was given.
    double ursprungX = 0;
    double ursprungY = 0;

    // The windows that follow a drawing while they are open (each registers
    // itself and unregisters when it closes; see Zeichenlauf.h).
    Parameteranzeige* parameterkurvenAnzeige = nullptr; // t of a parametric curve
    Parameteranzeige* polarkurvenAnzeige = nullptr;     // t of a polar curve
    Anstiegsanzeige* huellenAnzeige = nullptr;          // slope of the newest tangent
    // Takes a stop request of the user (the sheets: modus "ABBRUCH", which
    // becomes "LEER"): true when there was one. Unset, nobody asks to stop.
    std::function<bool()> abbruchAbholen;
};

// The printer's mapping for the size steps of an object, in units of
// 1/faktor pixel (1 or 15), and the fixed mapping between objects.
void druckerSeiteSetzen(Canvas& drucker, int ex, int ey, double faktor = 1);
void druckerSeiteFest(Canvas& drucker);

RenderZustand& renderZustand();
// Back to the start values, for tests.
void renderZustandZuruecksetzen();

// Short cuts.
inline Canvas* zielCanvas(Zeichenziel z) { return renderZustand().ziele.canvas(z); }

} // namespace kx

#pragma once
// What renderers that step through a user's numbers share: the bound on the
// number of steps, the windows that follow a drawing (the running parameter,
// the slope of the newest tangent), and a drawing that lets window events
// through between its steps so that a stop button works and the picture
// shows what is drawn.
#include "render/Zeichenziel.h"

#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

namespace kx {

class Canvas;

// The most steps (strips, tangents, parameter values) that one loop sized by
// the user's numbers may take. The windows refuse more with the message of
// zuVieleSchritteText() (sheets/BlattZustand.h); a renderer draws nothing.
inline constexpr long long schrittGrenze = 1000000;

// The longest pause a drawing waits after a step, in seconds: a day. The
// windows with a pause box refuse a longer one with pauseZuLangText().
inline constexpr double pauseHoechstens = 86400;
// "The pause is too long", naming the box "Pause" and the bound, in the
// interface language.
QString pauseZuLangText();

// The number of steps von, von + schritt, von + 2*schritt, ... that do not
// pass bis (a step that misses bis by a billionth of the step or less still
// counts): 0 when the step is 0, not finite, or points away from bis; nothing
// when there would be more than grenze (or the count is not finite).
std::optional<long long> schrittAnzahl(double von, double bis, double schritt, long long grenze = schrittGrenze);

// The most samples a renderer that evaluates only what its picture shows
// indexes along one axis; the bound schrittGrenze then applies to the
// samples it paints. Up to here every index is an exact double.
inline constexpr long long indexGrenze = 1LL << 52;

// The samples an oblique picture of z = f(x, y) evaluates at most: its
// curves of constant y (from ymax down to ymin in steps ySchritt) and of
// constant x (likewise), each sampled once a pixel at the unit u, every
// curve counted with as many samples as a picture or page breite pixels wide
// shows of it (a curve of constant x moves half a pixel a sample) and one
// for the curve itself. Nothing when the curves or the samples along one
// pass their bounds.
std::optional<long long> schraegbildProben(double xmin, double xmax, double ymin, double ymax, double xSchritt,
                                           double ySchritt, double u, double breite);
// The most of these samples that a window draws and a sheet file holds,
// each at the unit it was made with; a redraw draws nothing beyond twice as
// many (a sheet zoomed in shows more of every curve). Half the step bound:
// each sample is evaluated and drawn as a line of the sheet's picture. A
// page gets a net with more samples than its frame has pixels as one
// picture.
inline constexpr long long schraegbildGrenze = schrittGrenze / 2;

// Shows the parameter t of a parametric or polar curve while it is drawn on
// a sheet ("t = 0,03"). The parametric curve and the polar curve windows
// implement it and register in renderZustand() while they are open.
class Parameteranzeige {
public:
    virtual ~Parameteranzeige() = default;
    virtual void parameterZeigen(const QString& text) = 0;
};

// Shows the slope of the newest tangent of an envelope ("-4,0"). The
// envelope window implements it and registers while it is open.
class Anstiegsanzeige {
public:
    virtual ~Anstiegsanzeige() = default;
    virtual void anstiegZeigen(const QString& text) = 0;
};

// A drawing that lets events through. While one runs, zeichnungLaeuft() is
// true: the window that started it refuses every command that would draw,
// prepare a term or close the target until it ends. Closing the target from
// elsewhere ends the drawing at its next step.
class Zeichenlauf {
public:
    explicit Zeichenlauf(Zeichenziel ziel);
    ~Zeichenlauf();
    Zeichenlauf(const Zeichenlauf&) = delete;
    Zeichenlauf& operator=(const Zeichenlauf&) = delete;

    // The target's canvas as it was at the start, or nullptr once the target
    // has been closed (or when it had none).
    Canvas* canvas() const;
    // Lets waiting events through; false when the target was closed.
    bool durchlassen();
    // Waits the seconds (at most pauseHoechstens) on a monotonic clock,
    // letting events through; false when the target was closed meanwhile.
    bool warten(double sekunden);
    // True when the user asked to stop (the request is taken).
    static bool abbruchAngefordert();

private:
    Zeichenziel ziel_;
    QPointer<Canvas> canvas_;
};

// True while a drawing lets events through.
bool zeichnungLaeuft();

// Runs the action once no drawing lets events through: at once when none
// runs, otherwise from the event loop after the last one has ended. Each
// context keeps one waiting action (the newest); an action whose context is
// gone is dropped.
void nachZeichnung(QObject* kontext, std::function<void()> aktion);

} // namespace kx

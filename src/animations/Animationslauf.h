#pragma once
// The run of an animation that draws by itself: one step per tick of a
// timer, a pause after each step on a monotonic clock, and the run state
// that the buttons set. The run waits on its timer, so a request to hold or
// stop acts at once, also during a pause.
#include "render/Zeichenlauf.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class QTimer;
class QWidget;

namespace kx {

class Animationslauf : public QObject {
    Q_OBJECT
public:
    // The values of the run state (Animationszustand).
    enum : short {
        Leerlauf = 0,     // no run
        Unterbrechen = 1, // pause requested: the run holds at once
        Fortsetzen = 2,   // continue requested
        Abbrechen = 3,    // stop requested: the run ends at once
        Laeuft = 4,       // running
    };

    // The longest pause after a step, in seconds: a day, as for every drawing.
    static constexpr double pauseHoechstens = kx::pauseHoechstens;

    explicit Animationslauf(QObject* eltern);

    // The pause of a pause box the user types into, named feld, read whole
    // (a comma or a point, a constant term such as "1/2"): an empty box and
    // a negative pause are no pause (0). A text that is no number is refused
    // naming the box, a pause beyond pauseHoechstens with pauseZuLangText();
    // nullopt then, after the message.
    static std::optional<double> pauseAusFeld(QWidget* eltern, const QString& feld, const QString& text);
    // "The pause is too long", naming the box and the bound, in the
    // interface language.
    static QString pauseZuLangText();

    // Starts a run of anzahl steps: schritt(k) draws step k (from 0); after
    // each step the run waits pauseSekunden (0 for a pause that is not a
    // positive number), then reads the state. ende runs once when the run
    // ends, after the last step, at a stop request or by beenden(). A pause
    // beyond pauseHoechstens starts nothing: false.
    bool starten(int anzahl, double pauseSekunden, std::function<void(int k)> schritt, std::function<void()> ende);
    // What the buttons do: set the state. A request to hold or to stop acts
    // at once, during the pause after a step too; a run that holds goes on
    // (or ends) at once when the state changes.
    void setzen(short zustand);
    // Ends a run now (the window closes); nothing when none runs.
    void beenden();

    short zustand() const { return zustand_; }
    bool laeuft() const { return aktiv_; }
    // True while a run holds for a pause request.
    bool haelt() const { return haelt_; }
    // Steps drawn by the current or last run.
    int schritte() const { return naechster_; }

private:
    void schritt();
    void pruefen();
    void ende();

    QTimer* uhr_ = nullptr;
    short zustand_ = Leerlauf;
    bool aktiv_ = false;
    bool haelt_ = false;
    bool wartet_ = false; // the pause after a step runs
    int anzahl_ = 0;
    int naechster_ = 0;
    int pauseMs_ = 0;
    std::function<void(int)> schritt_;
    std::function<void()> ende_;
};

} // namespace kx

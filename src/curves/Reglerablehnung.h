#pragma once
// The refusals of a window whose sliders draw at every step (the parameter
// sliders, the animation of f(t, x), the slider animations). What the window
// checks before a frame (the typed term, its number boxes) is remembered by
// its text exactly as typed when it is refused, and told once per action of
// the user on a slider (a press of the mouse, a key or the wheel, with all
// the steps its repeat makes), at once when the text has changed. A refusal
// raised while the mouse button is held is told once the button is released
// (nachDemLoslassen), and the slider stays where the press left it.
#include "analysis/Eingabeterm.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class QAbstractSlider;
class QLineEdit;
class QWidget;

namespace kx {

class Reglerablehnung : public QObject {
public:
    // The refusals of the window fenster, which owns the helper; the number
    // boxes' messages name its title.
    explicit Reglerablehnung(QWidget* fenster);

    // Watches a slider of the window for the actions of the user on it and
    // for the mouse button held on it. Called after the window's own event
    // filter is installed on it, so that the helper sees the focus a click
    // gives before the window's handler of the focus reads anything.
    void beobachten(QAbstractSlider* regler);
    // A press of a button that draws (not a slider) starts an action of its
    // own: a refusal is told again, whatever the sliders told before.
    void neueHandlung() { ++handlung_; }

    // The term of the typed text by the window's entry (eingabetermPruefen),
    // or nothing after its refusal was told as above.
    std::optional<GelesenerTerm> termLesen(const QString& eingabe, const Lesart& lesart);
    // The number of a box of the window (marked with alsZahlfeld), read
    // whole; a number beyond the range of numbers is taken as it reads, and
    // the window judges it. False after the refusal was told as above.
    bool zahlLesen(const QLineEdit* box, double& wert);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    // One thing the window checks: the text last refused, as typed, and the
    // action it was told in.
    struct Merker {
        std::optional<QString> text;
        long long handlung = 0;
        bool schonGesagt(const QString& t, long long jetzt) const { return text == t && handlung == jetzt; }
    };
    // Remembers the refusal of text for m and tells it by sagen: at once, or
    // after the release of the held mouse button.
    void ablehnen(Merker& m, const QString& text, std::function<void()> sagen);

    QWidget* fenster_;
    Merker term_;
    Merker zahl_;
    long long handlung_ = 0;
    // A press of the mouse on a watched slider, until its release; a focus
    // given by that press already counts (it comes before the press).
    bool gedrueckt_ = false;
    bool fokusDurchKlick_ = false;
};

} // namespace kx

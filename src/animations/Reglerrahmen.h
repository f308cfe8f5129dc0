#pragma once
// The frame of the slider animation windows (the difference quotient, the
// integral sums, the antiderivative): the choice of the target sheet, the
// saved picture of that sheet (put back before every frame, so a frame
// registers nothing and the next redraw of the sheet drops it), the buttons
// "Grafik als Hintergrund" and "KS neu", and the slider. Each window adds its
// own inputs to Frame2 and draws its frames itself.
#include "analysis/Eingabeterm.h"
#include "analysis/Themenfenster.h"
#include "curves/Hintergrundbild.h"

#include <QImage>
#include <QString>
#include <optional>
#include <string>

class QGroupBox;
class QLineEdit;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace kx {

class Reglerablehnung;

class Reglerrahmen : public Eingabefenster {
    Q_OBJECT
public:
    // Returns a when a < b, else b (b on a tie).
    static double minimum(double a, double b);
    // Sets the slider maximum from the window's range boxes. A window
    // without a step box has nothing to count with and keeps the maximum.
    virtual void MasStab() {}

    void hintergrundNehmen();    // "Grafik als Hintergrund"
    void koordinatensystemNeu(); // "KS neu"

    // The sheet whose option button is on (1 when none is).
    int gewaehltesBlatt() const;

    QRadioButton* option(int n) const { return n >= 1 && n <= 4 ? optionen_[n - 1] : nullptr; }
    QPushButton* command1() const { return command1_; }
    QPushButton* command4() const { return command4_; }
    QScrollBar* hscroll1() const { return hscroll1_; }
    QGroupBox* frame2() const { return frame2_; }
    // The picture kept for the chosen sheet.
    const QImage& hintergrundbild() const { return hintergrund_.bild(gewaehltesBlatt()); }

protected:
    // The frame of a window: its name and caption, the caption of Frame2
    // with its height and the room below it for the window's own controls
    // (twips), and the window's width. The load steps that depend on the
    // window (the background taken at load, the count of input-bar windows)
    // follow in laden(), which the window calls at the end of its own
    // constructor.
    Reglerrahmen(const char* name, const QString& titel, const QString& rahmentitel, int rahmenHoehe,
                 int zwischenraum, int breite, QWidget* parent);

    // The rest of the load: with hintergrundBeimLaden the sheet's picture is
    // taken; then the window counts as an input-bar window and shows the
    // input bar and the sheet panel, the input bar with the focus.
    void laden(bool hintergrundBeimLaden);

    // The chosen sheet made ready for drawing: the output target, ticked in
    // the sheet panel, opened with a coordinate system when it is closed.
    int blattWaehlen();
    // The picture a frame on sheet s goes over: that sheet's own (taken
    // first when none is kept for it or its view changed); none until the
    // window has taken its first picture.
    const QImage& hintergrundFuer(int s);
    // Whether the window has taken a picture yet.
    bool hintergrundGenommen() const { return hintergrund_.genommen(); }
    // Puts the saved picture back on sheet s.
    void hintergrundZurueck(int s);

    // The slider's range with its left and right end (the right end may lie
    // below the left one: the slider then counts down as it moves right).
    // A position that no longer fits moves to the nearest end, and that
    // move draws a frame as any other.
    void reglerBereichSetzen(int links, int rechts);
    // The slider's left end as set last (its minimum, or its maximum when it
    // counts down).
    int reglerLinks() const { return reglerLinks_; }
    int reglerRechts() const { return reglerRechts_; }
    // Sets the position without drawing.
    void reglerStellen(int wert);

    // The term of the input bar for a frame, read by the one check by the
    // window's entry: a term that cannot be evaluated is reported once per
    // action of the user on the slider (a press of the mouse, a key or the
    // wheel, with all the steps its repeat makes), at once when the text as
    // typed has changed, and after the release of a held mouse button
    // (Reglerablehnung); nothing then.
    std::optional<GelesenerTerm> frameTermLesen(const QString& eingabe, const Lesart& lesart);
    // The number of a box of the window (marked with alsZahlfeld) for a
    // frame, read whole: a box that holds no number is named in a message
    // once per action of the user on the slider, as a term is, and false
    // returned. A number beyond the range of numbers is taken as it reads;
    // the frame shows that it has no value.
    bool frameZahlLesen(const QLineEdit* box, double& wert);

    // The slider's events: it got the focus; its position changed.
    virtual void reglerFokus() {}
    virtual void reglerGeaendert() = 0;

    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QRadioButton* optionen_[4] = {};
    QPushButton* command1_ = nullptr;
    QPushButton* command4_ = nullptr;
    QGroupBox* frame2_ = nullptr;
    QScrollBar* hscroll1_ = nullptr;
    Blatthintergrund hintergrund_;
    int reglerLinks_ = 0;
    int reglerRechts_ = 100;
    Reglerablehnung* ablehnung_ = nullptr;
    // Until the load has ended the slider draws nothing.
    bool aufbau_ = true;
};

} // namespace kx

#pragma once
// What the animation and the slider window share: the saved picture of a
// sheet, put back before each frame, and one frame drawn over it with the
// sheet's current view. Frames register no record.
#include <QColor>
#include <QImage>
#include <QPointer>
#include <QString>

#include <array>
#include <cstdint>
#include <string>

namespace kx {

// Puts the picture back on sheet s: it replaces everything drawn since it
// was taken (a null picture leaves the sheet blank in its back colour);
// false when the sheet has no picture.
bool hintergrundbildZurueck(int s, const QImage& hintergrund);

// Puts the picture back on sheet s and draws the term over it in the colour;
// false when the sheet has no picture.
bool rahmenZeichnen(int s, const QImage& hintergrund, std::string term, const QColor& farbe);

class BildCanvas;

// The saved pictures of a window that draws frames: one for each sheet, kept
// with the view it shows (scale, origin, size of the sheet's picture) and
// the state of the sheet's content (BlattObjekte::inhaltsstand). A picture
// goes back only on the sheet it was taken from and only while that sheet
// shows the same view and content: a sheet without one, one redrawn under
// another view or in a new window since, or one whose records changed or
// that was redrawn since, gives its current picture first. So a frame never
// lands on another sheet's picture or against other axes, never brings back
// what the sheet no longer holds, and never hides what it gained.
class Blatthintergrund {
public:
    // Takes the current picture of sheet s as its background.
    void nehmen(int s);
    // The picture for a frame on sheet s, taken first as above (null when the
    // sheet has no picture).
    const QImage& fuer(int s);
    // The picture kept for sheet s (null when none is).
    const QImage& bild(int s) const;
    // Whether any picture has been taken yet.
    bool genommen() const { return genommen_; }

private:
    struct Ansicht {
        double E = 0, X0 = 0, Y0 = 0, streckungY = 0;
        int erweiterungX = 0, erweiterungY = 0;
        // Equal views; a value that is not a number equals itself here.
        bool gleich(const Ansicht& b) const;
    };
    static Ansicht ansichtVon(int s);
    struct Eintrag {
        QImage bild;
        Ansicht ansicht;
        QPointer<BildCanvas> canvas;
        std::uint64_t inhalt = 0;
    };
    std::array<Eintrag, 5> eintraege_;
    bool genommen_ = false;
};

// Sheet s: ticked in the sheet panel and the output target; opened with a
// new coordinate system when it is not open.
void blattVorbereiten(int s);

} // namespace kx

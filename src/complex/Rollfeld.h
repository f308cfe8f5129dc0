#pragma once
// A picture larger than its frame: a scroll bar at the right and one at the
// bottom, only where the picture needs them, a button in their corner, and
// the window's file field lying over the frame. The fractal and plasma
// windows show their pictures so.
class QPushButton;
class QScrollBar;
class QWidget;

namespace kx {

struct Rollfeld {
    QWidget* bild = nullptr;   // the picture, a child of rahmen
    QWidget* rahmen = nullptr;
    QScrollBar* waagerecht = nullptr;
    QScrollBar* senkrecht = nullptr;
    QPushButton* ecke = nullptr;
    QWidget* dateifeld = nullptr;

    // The bars back at 0 (without a signal) and the picture in the corner.
    void zuruecksetzen() const;
    // Once the frame has its place: the bars and the button shown where the
    // picture is larger than the frame, placed along its edges, and on top.
    void anordnen() const;
    // The picture moved as the bars stand.
    void verschieben() const;
};

} // namespace kx

#pragma once
// Which texts of a window do not fit their controls: buttons, labels, check
// boxes, option buttons, frame titles and tabs, measured with the control's
// own font and its contents rectangle (of labels and tabs, the part of it
// that the parents leave visible); and read-only boxes, which are asked
// whether they scroll to show the end of their text.
#include <QString>
#include <QStringList>

#include <memory>

class QWidget;

namespace kxtest {

// The room a text may lack (pixels) before it counts as not fitting.
inline constexpr int kPassungsSpiel = 1;

// One line per text that does not fit, naming the control (objectName, or
// class and text), its text, the room it needs and the room it has. Every
// page of every tab control is looked at, and every frame or panel the
// window keeps hidden until a choice shows it (shown for the check, one at a
// time, and hidden again).
QStringList unpassendeTexte(QWidget* fenster);

// The same for the controls the window shows now, after it has written its
// results: every single-line box is looked at too (a cell of a table, a box
// the program fills), except the boxes named in getippt, which hold what the
// user typed.
QStringList unpassendeAnzeigen(QWidget* fenster, const QStringList& getippt);

// The same check repeated over the same windows, as after every press of a
// long walk: the verdict on a box, a label, a button or a frame title is kept
// with what it was drawn from (its text, font, size and the room its frame or
// its parents leave it), and the control is judged anew only when one of
// them changed since. Tabs are few and are measured every time, and so is
// whether a control reaches over its parent's edge.
class Passungsgedaechtnis {
public:
    Passungsgedaechtnis();
    ~Passungsgedaechtnis();
    Passungsgedaechtnis(const Passungsgedaechtnis&) = delete;
    Passungsgedaechtnis& operator=(const Passungsgedaechtnis&) = delete;

    // What unpassendeAnzeigen(fenster, getippt) finds.
    QStringList anzeigen(QWidget* fenster, const QStringList& getippt);

    struct Urteile;

private:
    std::unique_ptr<Urteile> urteile_;
};

} // namespace kxtest

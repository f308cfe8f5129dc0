#pragma once
// The print panel of the shaded 3D pictures: print as the shaded picture or
// as the wire model, a note on printer colours, and Print and Close.
class QFrame;
class QPushButton;
class QRadioButton;

namespace kx {

struct Ausmaldruckfeld {
    QRadioButton* option7 = nullptr; // as wire model
    QRadioButton* option8 = nullptr; // as shaded picture (chosen)
    QPushButton* command16 = nullptr; // print
    QPushButton* command17 = nullptr; // close: hides the panel
};

// Fills the panel; `ausgemaltOben` puts the shaded choice above the wire model.
Ausmaldruckfeld ausmaldruckfeldFuellen(QFrame* panel, bool ausgemaltOben);

} // namespace kx

#pragma once
// What a window that shows a wire model has in common with every other such
// window: the engine and its picture, the rotation bars with their labels,
// the other bars, labels, boxes, options and buttons by number, and what the
// shared controls do to the view (the centre and the shift read from their
// boxes and bars, a pending preview committed, the shift and zoom bars).
// The 3D graph window and the landscape window are built on it.
#include "graph3d/Drahtmodelldatei.h"
#include "graph3d/Streckenmodell.h"

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

class QCheckBox;
class QEvent;
class QLabel;
class QObject;
class QWidget;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace kx {

class BildCanvas;
class Dateilisten;

class Drahtsteuerung {
public:
    Drahtmotor& motor() { return motor_; }
    BildCanvas* canvas() const { return canvas_; }
    QScrollBar* hScroll(int n) const;
    QLabel* label(int n) const;
    QLineEdit* text(int n) const;
    QRadioButton* option(int n) const;
    QCheckBox* check1() const { return check1_; }
    QPushButton* command(int n) const;

    // Commits the bar that still previews.
    void vorschauFestschreiben();
    // The plain redraw in the chosen view.
    void ModellZeichnen();
    // The view options 2 (top view), 3 (front view) and 6 (oblique and top
    // view; none of them: the oblique picture) and the cross of Check1 set
    // the view, after a pending preview is committed; the model is drawn anew.
    void ansichtAusOptionen();
    // The view codes a picture is painted, printed or exported in, by the
    // same options: 2, 3, 1 and 6 for both views, else 1.
    std::vector<int> ausmalAnsichten() const;

protected:
    explicit Drahtsteuerung(Motoroptionen o = {}) : motor_(std::move(o)) {}
    ~Drahtsteuerung() = default;

    // Where a window puts its "Drehen" and "Verschieben/Zoom" boxes.
    struct Drehfeldlage {
        int spalte = 0;                            // left edge of both boxes (twips)
        const char* drehName = "";                 // the boxes' object names; "" for none
        const char* schiebName = "";
        std::array<int, 3> drehY{300, 660, 1020};  // top of the Z, X and Y bars
        bool seiteEinSchritt = false;              // a click beside the thumb moves one step
    };
    // What the bars of the two boxes set off in the window.
    struct Drehfeldhandler {
        std::function<void(Drehachse, int)> drehen;
        std::function<void(int)> verschieben;      // shift bar 4, 5 or 6
        std::function<void()> zoomen;
    };
    // The two boxes on fenster: the rotation bars 1 (Z), 3 (X), 7 (Y) with
    // their labels 14, 1, 2 and "Zurücksetzen" 11 (the turn undone); the
    // shift bars 4, 5, 6 with their labels 15, 16, 17, the zoom bar 2 with
    // label 18 and "Zurücksetzen" 3 (shift 0, zoom 50). Every bar reports
    // its focus to the event filter of fenster.
    void drehfeldAufbauen(QWidget* fenster, const Drehfeldlage& lage, Drehfeldhandler h);

    // A wire file just read put into the controls: the shift bars, the centre
    // boxes and the zoom bar take its values, the view reads them, the model
    // is drawn without a preview and the file panel goes.
    void geladeneAnsichtZeigen(const Drahtdatei& d, QWidget* dateipanel);

    // The centre from the boxes 8, 9, 10; the shift from the bars 4, 5, 6.
    void zentrumLesen();
    // "Die Zahl im Feld „Drehzentrum“ ist zu groß." once no mouse button is held.
    // Tells the user, once the mouse button is up.
    void meldungZeigen(QWidget* fenster, const QString& text);
    void versatzLesen();
    // A shift bar (4, 5, 6) or the zoom bar 2 moved.
    void versatzGeaendert(int n);
    void zoomGeaendert(bool mitLabel);

    // The rotation bars at 0 without a preview.
    void balkenNullen();
    // The turn undone: the bars and their labels at 0.
    void drehbalkenAufNull();
    // "Zurücksetzen" of the rotation: the turn undone and the model drawn
    // afresh in the view the controls give.
    void drehungZuruecksetzen();
    // A rotation bar moved to wert: a bar of another axis that still previews
    // is committed first (one axis at a time); returns the preview angle of
    // this axis, now set in the view.
    int drehvorschau(Drehachse achse, int wert);
    // A rotation bar getting the focus goes back to its committed value, one
    // losing it commits its value. True when o is one of the rotation bars.
    bool drehbalkenFokus(QObject* o, QEvent* e);

    // The ".drt" file named in the list box, read; a message and nothing
    // when the name is not one or the file does not read.
    std::optional<Drahtdatei> drahtdateiAusListe(QWidget* eltern, Dateilisten& listen);
    // Deletes the one plain file named in the list box; a message on failure.
    void dateiAusListeLoeschen(QWidget* eltern, Dateilisten& listen);

    Drahtmotor motor_;
    BildCanvas* canvas_ = nullptr;
    std::array<QScrollBar*, 3> drehbalken_{};
    std::array<QLabel*, 3> drehlabel_{};
    std::map<int, QScrollBar*> balken_;
    std::map<int, QLabel*> labels_;
    std::map<int, QLineEdit*> texte_;
    std::map<int, QRadioButton*> optionen_;
    std::map<int, QPushButton*> knoepfe_;
    QCheckBox* check1_ = nullptr;
};

} // namespace kx

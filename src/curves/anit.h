#pragma once
// The parameter animation window "Animation y = f(t,x)": the input-bar term
// with the parameter t is drawn on one sheet for one value of t at a time
// over the saved picture of the sheet, running from tmin to tmax or
// following a slider. Closing the window or the sheet during a run ends the
// run after the current frame.
#include "curves/Hintergrundbild.h"
#include "shell/Termpruefung.h"

#include <QImage>
#include <QWidget>

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace kx {

class Reglerablehnung;

class anit : public QWidget {
    Q_OBJECT
public:
    explicit anit(QWidget* parent = nullptr);

    void starten();              // "Starten"
    void abbrechen();            // "Abbrechen"
    void reglerVorbereiten();    // the slider gets the focus
    void reglerGeaendert();      // the slider moved
    void koordinatensystemNeu(); // "KS neu"

    int gewaehltesBlatt() const;
    bool laeuft() const { return laeuft_; }
    // The frames drawn since the window opened, for tests.
    int bilder() const { return bilder_; }
    // The least time from one frame of a run to the next, in seconds (a
    // frame that takes longer is followed at once); tests set 0.
    void setzeBildabstand(double sekunden) { bildabstand_ = sekunden; }

    QLineEdit* text(int n) const { return n >= 1 && n <= 3 ? texte_[n - 1] : nullptr; }
    QRadioButton* option(int n) const { return n >= 1 && n <= 4 ? optionen_[n - 1] : nullptr; }
    QScrollBar* hscroll1() const { return hscroll1_; }
    QLabel* label5() const { return label5_; }
    QPushButton* command(int n) const { return n >= 1 && n <= 4 ? commands_[n - 1] : nullptr; }
    // The picture kept for the chosen sheet.
    const QImage& hintergrundbild() const { return hintergrund_.bild(gewaehltesBlatt()); }

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    struct Bereich {
        double von = 0, bis = 0, schritt = 0;
    };
    // Reads the three boxes whole; a number beyond the range of numbers is
    // taken as it reads (the picture of such a t says "nicht definiert").
    // A box that holds no number is named in a message (once per action of
    // the user, after the press: Reglerablehnung) and false returned.
    bool lesen(Bereich& b);
    // The picture of the read term g at t.
    void bildZeichnen(const GelesenerTerm& g, double t, const Bereich& b);
    // The input-bar term as the check reads it, in t: a refusal is reported
    // (once per action of the user, after the press) and nothing comes back.
    std::optional<GelesenerTerm> termLesen();

    QLineEdit* texte_[3] = {};
    QRadioButton* optionen_[4] = {};
    QScrollBar* hscroll1_ = nullptr;
    QLabel* label5_ = nullptr;
    QPushButton* commands_[4] = {};
    Blatthintergrund hintergrund_;
    Reglerablehnung* ablehnung_ = nullptr;
    bool abbruch_ = false;
    bool laeuft_ = false;
    bool schliessen_ = false;
    int bilder_ = 0;
    double bildabstand_ = 0.02;
};

} // namespace kx

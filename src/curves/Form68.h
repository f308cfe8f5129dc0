#pragma once
// The parametric curve window "x(t) , y(t)" and the polar curve window
// "Polar  y = r(t)": both take their terms from the input bar and draw them
// as "PARA" records on the ticked sheets, showing the running t while a
// curve is drawn. While one draws, the window refuses every command except
// "&Abbrechen" and cannot be closed.
#include "analysis/Parameterterm.h"
#include "curves/Kurvenfenster.h"
#include "curves/Parameterkurven.h"
#include "render/Zeichenlauf.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace kx {

class Blattknoepfe;

class Parameterfenster : public Kurvenfenster, public Parameteranzeige {
    Q_OBJECT
public:
    ~Parameterfenster() override;

    // "&Zeichnen".
    virtual void zeichnen() = 0;
    // "&Abbrechen": asks the running drawing to stop (modus "ABBRUCH").
    void abbrechen();

    void parameterZeigen(const QString& text) override;

    QLineEdit* text(int n) const;           // Text1 tmin, Text2 tmax, Text3 tstep
    QLabel* bezeichnung5() const { return bezeichnung5_; }
    QPushButton* command(int n) const;      // Command1 .. Command10 (nullptr where the window has none)

    // The quick-info text and the tool tip of a button ("" for none).
    QString quickInfoText(int n) const;
    QString tooltip(int n) const;

protected:
    explicit Parameterfenster(bool polar, QWidget* parent);

    // The values of t from the three boxes, each read whole; false (after
    // the message naming the box) when one holds no number.
    struct Tbereich {
        double von = 0, bis = 0, schritt = 0;
    };
    bool tBereichLesen(Tbereich& t);
    // Hands the curve the check read to the plot procedure in farbeGraph,
    // after the step bound; false when the bound refused it.
    bool eintragen(const GeleseneKurve& kurve);

private:
    QPushButton* knopf(int n, const char* text, int x, int y, int breite);
    void beiAktivierung();

    bool polar_;
    QLineEdit* texte_[3] = {};
    QLabel* bezeichnung5_ = nullptr;
    QPushButton* commands_[11] = {};
    Blattknoepfe* blattknoepfe_ = nullptr;
};

// x(t) and y(t): "&x(t)=" and "&y(t)=" write the markers into the input bar,
// "Fläche" opens the area window Form86.
class Form68 : public Parameterfenster {
    Q_OBJECT
public:
    explicit Form68(QWidget* parent = nullptr);
    void zeichnen() override;
};

// r(t): the curve x = r·cos t, y = r·sin t; "Fläche/Länge Schwerpunkt"
// opens Form81.
class polar : public Parameterfenster {
    Q_OBJECT
public:
    explicit polar(QWidget* parent = nullptr);
    void zeichnen() override;
};

} // namespace kx

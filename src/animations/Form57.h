#pragma once
// The derivative animation "Animation: Ableitung": the graph of a typed
// function, its tangent travelling from left to right and the graph of the
// derivative growing behind it, with the values of x, f(x) and f'(x).
#include "render/Anstieg.h"
#include "term/TermAuswerten.h"

#include <QWidget>

#include <functional>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

namespace kx {

class Animationslauf;
class BildCanvas;
class Canvasansicht;

class Form57 : public QWidget {
    Q_OBJECT
public:
    explicit Form57(QWidget* parent = nullptr);
    ~Form57() override;

    void animation(); // "&Animation"

    Animationslauf* lauf() const { return lauf_; }
    // Bild1, the drawing buffer (target 6), and Bild3, what the user sees.
    BildCanvas* bild1() const { return bild1_; }
    BildCanvas* bild3() const { return bild3_; }
    Canvasansicht* ansicht() const { return ansicht_; }
    QLineEdit* text(int n) const { return n == 1 ? text1_ : n == 2 ? text2_ : nullptr; }
    QLabel* panel(int n) const { return n >= 1 && n <= 3 ? panels_[n - 1] : nullptr; }
    // Command1 "&Animation" to Command5 "A&bbrechen".
    QPushButton* command(int n) const { return n >= 1 && n <= 5 ? commands_[n - 1] : nullptr; }

    // Tests: called after step k (from 0) has been drawn.
    void setzeSchrittBeobachter(std::function<void(int k)> f) { beobachter_ = std::move(f); }

protected:
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void anordnen();
    void schritt(int k);
    void tangenteZeichnen(double x, double f);
    // The value of the run's term at x; NaN where it has none.
    Punktwert wertFunktion();
    void ende();
    void entladen();

    BildCanvas* bild1_ = nullptr;
    BildCanvas* bild3_ = nullptr;
    Canvasansicht* ansicht_ = nullptr;
    QLineEdit* text1_ = nullptr;
    QLineEdit* text2_ = nullptr;
    QLabel* label1_ = nullptr;
    QLabel* panels_[3] = {};
    QPushButton* commands_[5] = {};
    Animationslauf* lauf_ = nullptr;
    std::function<void(int)> beobachter_;

    TermMaschine maschine_;
    // What the run carries from one step to the next.
    double fVorher_ = 0;
    Rechenwert fWertVorher_; // f at the step before, in the value type, for the shown slope
    double xVorher_ = 0;
    double yVorher_ = 0;
    bool luecke_ = false; // the step before could not be evaluated
    bool abgerissen_ = false; // the step before had no slope: no line from it
    double abszisseVorher_ = 0; // x of the step before
    // The unit, ratio and origin the run started with.
    struct Sicht {
        double einheit = 1, streckungY = 1, ursprungX = 0, ursprungY = 0;
    } sicht_;
};

// The value text of the derivative animation: one decimal with the decimal
// separator and a digit on either side of it (2 -> "2,0", 0.5 -> "0,5",
// -0.5 -> "-0,5"), the pattern's digits as they stand: the panels are a
// read-out of one form while the run moves on.
QString ableitungsWertText(const Rechenwert& v);

} // namespace kx

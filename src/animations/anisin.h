#pragma once
// The trigonometric animation "Animation: Winkelfunktionen": the radius of
// the unit circle turns, its projection marks sine or cosine, and the graph
// of the function grows beside it; a value table follows the run.
#include "common/Rechenwert.h"

#include <QWidget>

#include <functional>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace kx {

class Animationslauf;
class BildCanvas;
class Canvasansicht;

class anisin : public QWidget {
    Q_OBJECT
public:
    explicit anisin(QWidget* parent = nullptr);
    ~anisin() override;

    void animation(); // "&Animation"

    Animationslauf* lauf() const { return lauf_; }
    // Bild2 (the unit circle) and Bild3 (the graph, target 8).
    BildCanvas* bild2() const { return bild2_; }
    BildCanvas* bild3() const { return bild3_; }
    QRadioButton* option(int n) const { return n == 1 ? option1_ : n == 2 ? option2_ : nullptr; }
    QLineEdit* text2() const { return text2_; }
    QPlainTextEdit* text1() const { return text1_; }
    QLabel* panel(int n) const { return n == 1 ? panel1_ : n == 2 ? panel2_ : nullptr; }
    // Command1 "&Schließen" to Command5 "&Unterbrechen".
    QPushButton* command(int n) const { return n >= 1 && n <= 5 ? commands_[n - 1] : nullptr; }
    // The table text as the run has built it so far.
    const QString& tabelle() const { return tabelle_; }

    void setzeSchrittBeobachter(std::function<void(int k)> f) { beobachter_ = std::move(f); }

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void schritt(int k);
    void ende();
    void entladen();

    BildCanvas* bild2_ = nullptr;
    BildCanvas* bild3_ = nullptr;
    Canvasansicht* ansicht2_ = nullptr;
    Canvasansicht* ansicht3_ = nullptr;
    QRadioButton* option1_ = nullptr;
    QRadioButton* option2_ = nullptr;
    QLineEdit* text2_ = nullptr;
    QPlainTextEdit* text1_ = nullptr;
    QLabel* panel1_ = nullptr;
    QLabel* panel2_ = nullptr;
    QPushButton* commands_[5] = {};
    Animationslauf* lauf_ = nullptr;
    std::function<void(int)> beobachter_;

    bool kosinus_ = false;
    double xVorher_ = 0;
    double yVorher_ = 0;
    QString tabelle_;
};

// The two texts of a table line: t and the value with three decimals and
// the decimal separator ("0,000", "3,200"), the pattern's digits as they
// stand in the table's columns; the value with a blank in front where it
// shows no minus (" 0,100", "-0,058").
QString winkelWertText(const Rechenwert& v, bool vorzeichenPlatz);

} // namespace kx

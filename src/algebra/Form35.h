#pragma once
// The window of linear systems of up to ten equations: the grid of
// coefficients, the Gauss elimination shown cell by cell with a pause after
// each step, the solutions, restoring the typed system, and the system files.
#include "algebra/Gauss.h"

#include <QWidget>

#include <array>
#include <functional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

namespace kx {

class Systemdateifeld;

class Form35 : public QWidget {
    Q_OBJECT
public:
    explicit Form35(QWidget* parent = nullptr);

    // The box of row r (1 to 10) and column c (1 to 11), and of X1 to X10.
    QLineEdit* feld(int r, int c) const { return felder_[size_t(r)][size_t(c)]; }
    QLineEdit* loesung(int i) const { return loesungen_[size_t(i)]; }
    QScrollBar* hscroll1() const { return hscroll1_; }
    QScrollBar* hscroll2() const { return hscroll2_; }
    QLabel* label2() const { return label2_; }
    QLabel* label3() const { return label3_; }
    QLabel* label18() const { return label18_; }
    QPushButton* command(int n) const { return commands_[size_t(n)]; }
    Systemdateifeld* dateifeld() const { return dateifeld_; }

    // "&Berechnen", "&Rückgängig", "S&peichern", "L&aden".
    void berechnen();
    void rueckgaengig();
    void speichern();
    void laden();

    // Tests: takes the place of the wait after each step (gets the seconds).
    void setzeWarten(std::function<void(double sekunden)> warten) { warten_ = std::move(warten); }
    // The wait after each step: paint events and timers go on, typed keys
    // and clicks wait for the end of the calculation.
    static void pausieren(double sekunden);

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void anordnen();
    void pauseGeaendert();
    void pause();
    void beiAktivierung();
    // The 110 boxes read into the table (a number beyond a double's range
    // leaves its cell as it was), then the table copied as the starting one.
    // False when such a number stands in the system in use (rows 1 to n,
    // columns 1 to n + 1): the table then is not the system as typed, and
    // the starting table is left as it was.
    bool tabelleEinlesen();
    // The result line says that a number lies beyond a double's range.
    void zahlenbereichMelden();
    // Empties the solution boxes X1 to X(bis) at once.
    void loesungenLeeren(int bis);

    // The system and its solutions while a calculation runs, as computed
    // values: the boxes show them to the digits they hold.
    Gausswerte werte_{};
    Gausswertloesungen loesungWerte_{};
    std::array<std::array<QLineEdit*, gaussSpalten + 1>, gaussZeilen + 1> felder_{};
    std::array<QLineEdit*, gaussZeilen + 1> loesungen_{};
    std::array<QWidget*, gaussZeilen> streifen_{};
    std::array<QLabel*, gaussSpalten> koepfe_{};
    std::array<QLabel*, gaussZeilen + 1> xLabels_{};
    std::array<QPushButton*, 5> commands_{};
    QGroupBox* frame1_ = nullptr;
    QWidget* picture2_ = nullptr;
    QLabel* label4_ = nullptr;
    QScrollBar* hscroll1_ = nullptr;
    QScrollBar* hscroll2_ = nullptr;
    QLabel* label2_ = nullptr;
    QLabel* label3_ = nullptr;
    QLabel* label18_ = nullptr;
    Systemdateifeld* dateifeld_ = nullptr;
    std::function<void(double)> warten_;
    bool laeuft_ = false;
};

} // namespace kx

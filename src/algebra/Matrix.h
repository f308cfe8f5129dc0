#pragma once
// The calculator for square matrices of order 2 to 10: three matrices side
// by side on a sliding strip, sum, difference, product and quotient,
// determinant, inverse, transpose, exchange and clearing, and the matrix
// files.
#include "algebra/Matrixrechnung.h"
#include "algebra/Systemdateien.h"

#include <QWidget>

#include <array>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

namespace kx {

class Systemdateifeld;

class Matrix : public QWidget {
    Q_OBJECT
public:
    explicit Matrix(QWidget* parent = nullptr);

    // The box of matrix m (1 to 3), row r and column c (1 to 10).
    QLineEdit* feld(int m, int r, int c) const { return felder_[size_t(m)][size_t(r)][size_t(c)]; }
    QFrame* panel(int m) const { return panels_[size_t(m)]; }
    QWidget* streifen() const { return streifen_; }
    QScrollBar* hscroll1() const { return hscroll1_; }
    QScrollBar* hscroll3() const { return hscroll3_; }
    QLabel* label2() const { return label2_; }
    QLabel* label3() const { return label3_; }
    QLabel* label18() const { return label18_; }
    QPushButton* command(int n) const { return commands_[size_t(n)]; }
    Systemdateifeld* dateifeld() const { return dateifeld_; }

    // The operations of the buttons.
    void summeBilden();         // "M1 + M2"
    void differenzBilden();     // "M1 - M2"
    void produktBilden();       // "M1 · M2"
    void quotientBilden();      // "M1/M2"
    void determinanteZeigen(int m);  // "&Det(Matrix1)", "Det(Matrix2)"
    void inverseBilden(int m);       // "1/M1", "1/M2"
    void transponiere(int m);        // "Transponiere M1", "Transponiere M2"
    void tauschen(int a, int b);     // "M1<-->M3", "M1<-->M2", "M2<-->M3"
    void loeschenAlle();             // "CE"
    void speichern();
    void laden();

private:
    void anordnen();
    void beiAktivierung();
    // Sets the order from the count shown, then reads M1, M3 and M2; a box
    // whose number lies beyond a double's range ends the reading there, the
    // result line says so, and the result is false: the operation must not
    // go on with the cells that kept their old values.
    bool einlesen();
    Matrixtabelle& tabelle(int m);
    // Shows all cells of matrix m as it holds them (a typed matrix moved,
    // transposed or loaded).
    void zeigen(int m);
    // Makes the computed cells of rows 1 to bis the values of matrix m and
    // shows them, all ten columns, by the one writer of results in the
    // six-decimal form: each box keeps the value it shows.
    void ergebnisZeigen(int m, const Matrixwerte& werte, int bis = 10);
    // Empties the result line of a refused inverse or an overflow.
    void meldungLoeschen();
    // The inverse of matrix m in place, shown; the inverse as computed
    // into inverse where given. False after "1/M nicht definiert".
    bool invertiereUndZeige(int m, Matrixwerte* inverse = nullptr);
    // The overflow message of the result line for a result (not) in range;
    // returns whether it is in range.
    bool bereichMelden(bool imBereich);

    std::array<std::array<std::array<QLineEdit*, 11>, 11>, 4> felder_{};
    std::array<QFrame*, 4> panels_{};
    std::array<QLabel*, 4> titel_{};
    std::array<std::array<QWidget*, 11>, 4> zeilen_{};
    std::array<QPushButton*, 21> commands_{};
    QWidget* streifen_ = nullptr;
    QScrollBar* hscroll1_ = nullptr;
    QScrollBar* hscroll3_ = nullptr;
    QLabel* label2_ = nullptr;
    QLabel* label3_ = nullptr;
    QLabel* label18_ = nullptr;
    Systemdateifeld* dateifeld_ = nullptr;
};

} // namespace kx

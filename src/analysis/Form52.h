#pragma once
// The window "Rationale Funktionen": a fraction of two polynomials by their
// coefficients or as two polynomial texts, its division, the zeros of
// numerator and denominator, the zeros of the function, and its poles and
// gaps, appended to a log.
#include <QString>
#include <QWidget>
#include <array>
#include <vector>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace kx {

// Coefficients 0 to 9, the constant first.
using Bruchreihe = std::array<double, 10>;

// The polynomial text of a row ("1x^2-1"; "0" for a row of zeros).
QString bruchPolynomText(const Bruchreihe& r);
// The ten coefficient texts (index 0 the constant) of a polynomial text
// such as "x^2-3x+2" (powers in falling order).
std::array<QString, 10> bruchZerlegen(const QString& text);

// The lines the buttons append to the log (each line to be followed by CR
// LF). The zero lists read the table of the polynomial zero routine.
std::vector<QString> divisionZeilen(const Bruchreihe& zaehler, const Bruchreihe& nenner);
QString nullstellenListe(const Bruchreihe& reihe, bool zaehler);
QString reelleNullstellenListe(const Bruchreihe& zaehler, const Bruchreihe& nenner);
QString unstetigkeitsListe(const Bruchreihe& zaehler, const Bruchreihe& nenner);

class Form52 : public QWidget {
    Q_OBJECT
public:
    explicit Form52(QWidget* parent = nullptr);

    QLineEdit* text1(int i) const { return text1_[size_t(i)]; }
    QLineEdit* text2(int i) const { return text2_[size_t(i)]; }
    QLineEdit* text3() const { return text3_; }
    QLineEdit* text4() const { return text4_; }
    QLineEdit* text6() const { return text6_; }
    QPlainTextEdit* text5() const { return text5_; }
    QRadioButton* option(int n) const { return n == 1 ? option1_ : option2_; }
    QPushButton* command(int n) const;

    // "Darstellung ergänzen"; false where a coefficient box holds no number.
    bool darstellungErgaenzen();
    void division();             // "Division der Polynome"
    void nullstellenZaehler();   // "Nullstellen Zähler"
    void nullstellenNenner();    // "Nullstellen Nenner"
    void nullstellenF();         // "Nullstellen"
    void unstetigkeitsstellen(); // "Unstetigkeitsstellen"
    void loeschen();             // "Löschen"

private:
    // Reads a row of coefficient boxes into r; false, with a message naming
    // the box, where one holds no number.
    bool reihe(const std::array<QLineEdit*, 10>& boxen, Bruchreihe& r);
    void anhaengen(const QString& text);
    void zeichnen(int art);

    std::array<QLineEdit*, 10> text1_{};
    std::array<QLineEdit*, 10> text2_{};
    QLineEdit* text3_ = nullptr;
    QLineEdit* text4_ = nullptr;
    QLineEdit* text6_ = nullptr;
    QPlainTextEdit* text5_ = nullptr;
    QRadioButton* option1_ = nullptr;
    QRadioButton* option2_ = nullptr;
    QPushButton* commands_[13] = {};
};

} // namespace kx

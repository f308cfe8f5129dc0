#pragma once
// The quaternion calculator "Rechnen mit Quaternionen": p and q typed as
// four components each, sum, difference, Hamilton product, division from
// the right, norm and unit quaternion, exchanges and clearing.
#include "complex/Komplexrechnung.h"

#include <QWidget>

#include <array>

class QGroupBox;
class QLineEdit;
class QPushButton;

namespace kx {

class Quaternionen : public QWidget {
    Q_OBJECT
public:
    explicit Quaternionen(QWidget* parent = nullptr);

    // Reads p from Text1..Text4 and q from Text8, Text7, Text6, Text5, each
    // box whole (a comma or a point, a constant term such as "1/2"); an
    // empty box is 0, a number beyond the range of numbers stays as it
    // reads (its result says "Error"). A box that holds no number is named
    // in a message, and false comes back with p and q as they were.
    bool einlesen();

    QLineEdit* text(int n) const { return n >= 1 && n <= 12 ? texte_[size_t(n)] : nullptr; }
    QPushButton* command(int n) const { return n >= 1 && n <= 14 ? commands_[size_t(n)] : nullptr; }
    QGroupBox* frame1() const { return frame1_; }
    QGroupBox* frame2() const { return frame2_; }
    QString frame1Titel() const;
    const Quaternion& p() const { return p_; }
    const Quaternion& q() const { return q_; }

    // The address that opens the formula tables at their quaternion section.
    static QString formelseite();

private:
    void zeile(QWidget* eltern, int y, const char* name, std::array<int, 4> felder);
    void ergebnis(const char* titel, const Quaternion& r);
    void ergebnisRoh(const Quaternion& r);
    // "Error" in the first result box.
    void fehlerZeigen();
    void tauschen(std::array<std::pair<int, int>, 4> paare);
    void farbenSetzen();
    void englischSetzen();

    std::array<QLineEdit*, 13> texte_{};
    std::array<QPushButton*, 15> commands_{};
    QGroupBox* frame1_ = nullptr;
    QGroupBox* frame2_ = nullptr;
    Quaternion p_{}, q_{}, r_{};
};

} // namespace kx

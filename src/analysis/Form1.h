#pragma once
// The window "linear": a line y = mx + n by its two numbers, its term in the
// input bar on every edit, and its zero in the result box Form24.
#include "analysis/Themenfenster.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace kx {

class Blattknoepfe;

// The input-bar text for the box texts of m and n (n as the box holds it).
QString linearTerm(const QString& m, const QString& n);
// The zero's text for the box texts, each read whole (a number, a fraction
// p/q or a constant term; an empty box as 0): " xo = 1,5", " Keine NS" for
// a slope written as a fraction of 0, or "keine Nullstelle".
QString linearNullstelle(const QString& m, const QString& n);

class Form1 : public Eingabefenster {
    Q_OBJECT
public:
    explicit Form1(QWidget* parent = nullptr);

    QLineEdit* text6() const { return text6_; }
    QLineEdit* text8() const { return text8_; }
    QPushButton* command(int n) const;

    // "&Nullstelle".
    void nullstelle();

private:
    void termSchreiben(bool nVonKomma);
    void beiAktivierung();

    QLineEdit* text6_ = nullptr;
    QLineEdit* text8_ = nullptr;
    QPushButton* commands_[10] = {};
    Blattknoepfe* blattknoepfe_ = nullptr;
};

// The result box of the zero.
class Form24 : public QWidget {
    Q_OBJECT
public:
    explicit Form24(QWidget* parent = nullptr);
    QLineEdit* text1() const { return text1_; }

private:
    QLineEdit* text1_ = nullptr;
};

} // namespace kx

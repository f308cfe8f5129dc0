#pragma once
// The window "linear": a line y = mx + n by its two numbers, its term in the
// input bar on every edit, and its zero in the result box Form24.
#include "analysis/Themenfenster.h"
#include "shell/Zahlfeld.h"

#include <optional>
#include <utility>

class QLabel;
class QLineEdit;
class QPushButton;

namespace kx {

class Blattknoepfe;

// The input-bar text for the values the boxes of m and n read: " y = 2x
// -0.5", " y = 3.14159x -1.570795" for pi and -pi/2
// (see Termteil).
QString linearTerm(const Termteil& m, const Termteil& n);
// The zero's text for the two boxes that read (an empty box as 0):
// " xo = 1,5", " Keine NS" for a slope written as a fraction of 0, or
// "keine Nullstelle".
QString linearNullstelle(const Feldzahl& m, const Feldzahl& n);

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
    void termSchreiben();
    // Reads m and n (an empty box as 0), each once; nothing after the box
    // that does not read was named.
    std::optional<std::pair<Feldzahl, Feldzahl>> boxenLesen();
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

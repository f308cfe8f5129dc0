#pragma once
// The window "Polynomzerlegung in (Z/m):": the polynomial of the polynomial
// window factorised modulo m, with the candidate being tried shown on
// request and a stop button.
#include "algebra/Restklassenzerlegung.h"

#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace kx {

class Form60 : public QWidget {
    Q_OBJECT
public:
    explicit Form60(QWidget* parent = nullptr);

    // The arithmetic modulo restklassenModul (0 while it is not a modulus).
    long long malmod(long long z1, long long z2) const;
    long long submod(long long z1, long long z2) const;
    long long divmod(long long z1, long long z2) const;

    // "&Berechnen": factorises the polynomial of the open polynomial window
    // modulo the m of Text2, appending to Text3. Refused while it runs.
    void berechnen();
    // "&Abbrechen": the running factorisation ends at its next look at the
    // events.
    void abbrechen() { abbruchMarke = 3; }
    bool laeuft() const { return laeuft_; }
    // The candidates the last factorisation tried.
    long long kandidaten() const { return kandidaten_; }

    QLineEdit* text1() const { return text1_; }
    QLineEdit* text2() const { return text2_; }
    QPlainTextEdit* text3() const { return text3_; }
    QCheckBox* check1() const { return check1_; }
    QPushButton* command(int n) const { return n >= 1 && n <= 4 ? commands_[n] : nullptr; }

protected:
    // While a factorisation runs, closing ends it and the window closes
    // once it has stopped.
    void closeEvent(QCloseEvent* e) override;

private:
    void anhaengen(const QString& text);
    void fortschrittZeigen(const Restklassenpolynom& g, int d);

    QLineEdit* text1_ = nullptr;
    QLineEdit* text2_ = nullptr;
    QPlainTextEdit* text3_ = nullptr;
    QCheckBox* check1_ = nullptr;
    QPushButton* commands_[5] = {};
    long long restklassenModul = 0;
    int abbruchMarke = 0; // 3: stop requested, 1: the search has seen it
    bool laeuft_ = false;
    bool schliessenNachLauf_ = false;
    long long kandidaten_ = 0;
};

} // namespace kx

#pragma once
// The window "Polstellen": searches the equation's poles in [Xmin, Xmax],
// lists them, records a "POL" object on every open and ticked sheet and
// draws the pole lines there.
#include <QWidget>

class QLineEdit;
class QPlainTextEdit;

namespace kx {

class Form58 : public QWidget {
    Q_OBJECT
public:
    explicit Form58(QWidget* parent = nullptr);

    // "&Berechnen".
    void berechnen();

    QLineEdit* text(int n) const;  // Text1 (Xmin), Text2 (Xmax), Text4 (equation)
    QPlainTextEdit* text3() const { return text3_; }
    // The list as written, lines ended by CR LF.
    const QString& liste() const { return liste_; }

private:
    QLineEdit* text1_ = nullptr;
    QLineEdit* text2_ = nullptr;
    QLineEdit* text4_ = nullptr;
    QPlainTextEdit* text3_ = nullptr;
    QString liste_;
};

} // namespace kx

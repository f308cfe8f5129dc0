#pragma once
// The window "Asymptoten": tests the equation for straight-line asymptotes,
// records an "ASYM" object on every open and ticked sheet and draws it there.
#include <QWidget>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace kx {

class Form27 : public QWidget {
    Q_OBJECT
public:
    explicit Form27(QWidget* parent = nullptr);

    // "&Berechnen".
    void berechnen();

    QLineEdit* text4() const { return text4_; }
    QPlainTextEdit* text1() const { return text1_; }
    // The result text as written, lines ended by CR LF.
    const QString& ergebnis() const { return ergebnis_; }

private:
    QLineEdit* text4_ = nullptr;
    QPlainTextEdit* text1_ = nullptr;
    QString ergebnis_;
};

} // namespace kx

#pragma once
// The sequence window "Folge/Reihe": draws the sequence a(n) of the input
// bar as bars and its series as stacked bars on the ticked sheets, and
// computes one term a(n) or a partial sum. While bars are drawn the window
// refuses its commands and cannot be closed.
#include "curves/Kurvenfenster.h"

#include <optional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kx {

class Blattknoepfe;
class Rechenwert;

class Form31 : public Kurvenfenster {
    Q_OBJECT
public:
    explicit Form31(QWidget* parent = nullptr);

    // "F&olge" and "R&eihe": the records through FolgeEintragen. More than
    // folgenGrenze values of n give the step-bound message.
    void folgeZeichnen();
    void reiheZeichnen();
    // "&f(n)" and "&Reihe f(n)": the value into Text4.
    void wertBerechnen();
    void summeBerechnen();

    // The pause after each bar in seconds ("Pause =", a comma read as a point).
    double pause() const;

    QLineEdit* text(int n) const;     // Text1 .. Text5
    QPushButton* command(int n) const; // Command1 .. Command5, Command20 .. Command23

private:
    QPushButton* knopf(QWidget* eltern, int n, const char* text, const char* tooltip, int x, int y, int breite);
    void zeichnenAls(const QString& art);
    void ergebnisZeigen(const Rechenwert& wert);
    void beiAktivierung();

    QLineEdit* texte_[5] = {};
    QPushButton* commands_[24] = {};
    Blattknoepfe* blattknoepfe_ = nullptr;
};

} // namespace kx

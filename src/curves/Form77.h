#pragma once
// The function series window "Fkt.reihe": the input-bar term f(x,n) is drawn
// as its partial sums over a range of n, one "FREIHE" record per ticked
// sheet.
#include "curves/Funktionsreihe.h"
#include "curves/Kurvenfenster.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kx {

class Blattknoepfe;

class Form77 : public Kurvenfenster {
    Q_OBJECT
public:
    explicit Form77(QWidget* parent = nullptr);

    void zeichnen();   // "&Zeichnen"

    // Draws the series of the read term on a sheet and lists its curves.
    void FunktionsreiheZeichnen(const GelesenerTerm& g, double s, double r, double ox, double oy,
                                const Reihenbereich& b, int ex, int ey, Zeichenziel ziel);

    QLineEdit* text(int n) const;          // Text1, Text4, Text5, Text6
    QComboBox* kombi2() const { return kombi2_; }
    QLabel* bild41() const { return bild4_; }
    QPushButton* command(int n) const;     // Command1, Command2, Command20 .. Command23
    const Kurvenfarbtabelle& tabelle() const { return tabelle_; }

private:
    void farbenZeigen();
    void beiAktivierung();

    QLineEdit* texte_[7] = {};
    QComboBox* kombi2_ = nullptr;
    QLabel* bild1_ = nullptr;
    QLabel* bild2_ = nullptr;
    QLabel* bild4_ = nullptr;
    QPushButton* commands_[24] = {};
    Blattknoepfe* blattknoepfe_ = nullptr;
    Kurvenfarbtabelle tabelle_;
};

} // namespace kx

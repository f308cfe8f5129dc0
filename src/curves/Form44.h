#pragma once
// The curve family window "y = f(t,x)": the input-bar term with the
// parameter t is drawn as one graph per value of t, automatically over a
// range in a colour ramp or one value at a time in the manual colour.
#include "curves/Kurvenfenster.h"
#include "curves/Kurvenschar.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace kx {

class Blattknoepfe;

class Form44 : public Kurvenfenster {
    Q_OBJECT
public:
    explicit Form44(QWidget* parent = nullptr);

    void automatischZeichnen();   // "&OK"
    void manuellZeichnen();       // "O&K"

    QLineEdit* text(int n) const;          // Text4 .. Text8
    QComboBox* kombi1() const { return kombi1_; }
    QComboBox* kombi2() const { return kombi2_; }
    QLabel* bild(const char* name) const;  // "Bild1", "Bild2", "Bild3", "Bild40", "Bild41"
    QPushButton* command(int n) const;     // Command1 .. Command8
    const Kurvenfarbtabelle& automatisch() const { return automatisch_; }
    const Kurvenfarbtabelle& manuell() const { return manuell_; }

private:
    void farbenZeigen();
    void beiAktivierung();
    void vorneZeigen();

    QLineEdit* texte_[9] = {};
    QComboBox* kombi1_ = nullptr;
    QComboBox* kombi2_ = nullptr;
    QLabel* bild1_ = nullptr;
    QLabel* bild2_ = nullptr;
    QLabel* bild3_ = nullptr;
    QLabel* bild4_[2] = {};
    QPushButton* commands_[9] = {};
    QTimer* zeit1_ = nullptr;
    Blattknoepfe* blattknoepfe_ = nullptr;
    Kurvenfarbtabelle automatisch_;
    Kurvenfarbtabelle manuell_;
};

} // namespace kx

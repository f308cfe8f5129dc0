#pragma once
// The complex-number calculator "Komplex": two numbers Z1 and Z2, each shown
// in cartesian and polar form at once, seven operations giving Z, and the
// numbers drawn as arrows on a sheet.
#include "shell/Zahlfeld.h"
#include "complex/Komplexrechnung.h"

#include "analysis/Themenfenster.h"
#include "common/Zahlformat.h"

#include <QWidget>

#include <array>
#include <optional>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kx {

class Form79 : public Eingabefenster {
    Q_OBJECT
public:
    explicit Form79(QWidget* parent = nullptr);

    // Text1 .. Text12, Command1 .. Command8, Option1 .. Option4.
    QLineEdit* text(int n) const { return n >= 1 && n <= 12 ? texte_[size_t(n)] : nullptr; }
    QPushButton* command(int n) const { return n >= 1 && n <= 8 ? commands_[size_t(n)] : nullptr; }
    QRadioButton* option(int n) const { return n >= 1 && n <= 4 ? optionen_[size_t(n)] : nullptr; }
    QCheckBox* check2() const { return check2_; }

    const Komplexzahl& z1() const { return z1_; }
    const Komplexzahl& z2() const { return z2_; }
    const Komplexzahl& ergebnis() const { return z_; }
    // The number of the input box that has the focus (0: none of them).
    int fokusFeld() const { return fokusFeld_; }

    // A number box read as the calculator reads it: whole (a comma or a
    // point, a constant term such as "1/2" or "pi"); an empty box is 0, a
    // number beyond the range of numbers stays as it reads (its other form
    // says "Error"); a text that is no number is refused.
    static Feldzahl feldLesen(const QLineEdit* box);
    // The form of every number the window writes: "###0.0##", by the one
    // writer of results.
    static Ergebnismuster anzeigeform();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QLineEdit* feld(QWidget* eltern, int n, int x, int y);
    QLabel* beschriftung(QWidget* eltern, const char* text, int x, int y, int breite);
    void zahlenzeile(QWidget* eltern, int y, const char* name, int re, int im, int betrag, int winkel,
                     const char* gleich);
    void kartesischGeaendert(int feld);
    void polarGeaendert(int feld);
    void rechnen(Komplexoperation op);
    // Whether the arrows' record may replace the sheet's list: at once when
    // the list loses nothing by it, else the user is asked.
    bool listeErsetzen(int blatt);
    void tauschen();
    void schreiben(int feld, const QString& text);
    void schreiben(int feld, const Rechenwert& wert);
    void farbenSetzen();

    std::array<QLineEdit*, 13> texte_{};
    std::array<QPushButton*, 9> commands_{};
    std::array<QRadioButton*, 5> optionen_{};
    QCheckBox* check2_ = nullptr;
    Komplexzahl z1_, z2_, z_;
    int fokusFeld_ = 0;
    // The first box of the pair each number was typed into last (1 or 7 for
    // Z1, 3 or 9 for Z2): a calculation reads the number from there.
    int quelle1_ = 1, quelle2_ = 3;
    bool schreibt_ = false;
};

} // namespace kx

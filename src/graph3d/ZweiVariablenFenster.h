#pragma once
// What the two input windows for z = f(x,y) share: number boxes with their
// labels, the pictures of the low and the high colour, the buttons that
// every such window has, and the rule that a window whose drawing is
// running refuses a second drawing and cannot be closed.
#include "analysis/Themenfenster.h"
#include "sheets/Blattkosten.h"

#include <QString>
#include <initializer_list>
#include <map>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

namespace kx {

// False, after telling the user, when one of the boxes holds no number as
// the one reader of number boxes takes it (3x, pi x, an empty box), or a
// number beyond the range of numbers (1E999), which feldZahl would read as
// 0; the message names the box. Null boxes are skipped.
bool zahlfelderImBereich(std::initializer_list<const QLineEdit*> felder);

class ZweiVariablenFenster : public Eingabefenster {
    Q_OBJECT
public:
    explicit ZweiVariablenFenster(QWidget* parent = nullptr);

    // TextN, CommandN (nullptr for a number the window does not have).
    QLineEdit* text(int n) const;
    QPushButton* command(int n) const;
    QLabel* bild3() const { return bild3_; }
    QLabel* bild2() const { return bild2_; }
    // The number in box n, read as the boxes are read.
    double zahl(int n) const;
    // False, after telling the user, when one of the boxes holds no number
    // (named as its label says) or a number beyond the range of numbers
    // (1E999), which the boxes would read as 0.
    bool zahlenImBereich(std::initializer_list<int> felder) const;
    // True while a drawing of this window runs.
    bool zeichnet() const { return zeichnet_; }

protected:
    void closeEvent(QCloseEvent* e) override;
    // When first shown the input bar comes to the front with the cursor.
    void showEvent(QShowEvent* e) override;

    // A label and a number box beside it (twips).
    QLineEdit* zahlfeld(int n, const QString& beschriftung, const QString& wert, int x, int y);
    QPushButton* knopf(int n, const QString& text, int x, int y, int breite);
    // The two colour pictures, below each other's column.
    void farbbilder(int x3, int x2, int y);
    // Shows the low and the high colour.
    void farbenZeigen();
    // Runs a drawing unless one runs already; the window stays while it runs.
    void zeichnenLassen(const std::function<void()>& zeichnen);
    // The back colour of the number boxes.
    void eingabefarbenSetzen();
    // Enters a record of the kind into sheet k through eintrag, with the
    // fields both kinds share: 3 the term, 4 to 6 the sheet's unit and
    // origin shifts, 7 k, 8 and 9 its size steps, 10 and 11 the x range, 12
    // its unit ratio; then the fields given in the order from field 13 on.
    // A kept record gives the sheet window the caption. Returns the new
    // object, 0 when the sheet is full or has no room for it in its budget.
    static int recordAnhaengen(Budgeteintrag& eintrag, int k, const QString& art, const std::string& term,
                               double xmin, double xmax, std::initializer_list<double> ab13,
                               const Blattbeschriftung& beschriftung);

    std::map<int, QLineEdit*> texte_;
    std::map<int, QPushButton*> knoepfe_;

private:
    QLabel* bild3_ = nullptr;
    QLabel* bild2_ = nullptr;
    bool zeichnet_ = false;
    bool gezeigt_ = false;
};

} // namespace kx

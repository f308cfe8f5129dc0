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
#include <optional>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

namespace kx {

class ZweiVariablenFenster : public Eingabefenster {
    Q_OBJECT
public:
    explicit ZweiVariablenFenster(QWidget* parent = nullptr);

    // TextN, CommandN (nullptr for a number the window does not have).
    QLineEdit* text(int n) const;
    QPushButton* command(int n) const;
    QLabel* bild3() const { return bild3_; }
    QLabel* bild2() const { return bild2_; }
    // The numbers of the boxes, each read once (an empty box as 0); nothing
    // after the first box that does not read (a text that is no number, a
    // number beyond the range of numbers) was named in a message.
    std::optional<std::map<int, double>> zahlenLesen(std::initializer_list<int> felder) const;
    // The number of box n for a value the window shows as the user types or
    // moves a slider; nothing, and no message, while it does not read.
    std::optional<double> stillZahl(int n) const;
    // True while a drawing of this window runs.
    bool zeichnet() const { return zeichnet_; }

protected:
    void closeEvent(QCloseEvent* e) override;
    // When first shown the input bar comes to the front with the cursor.
    void showEvent(QShowEvent* e) override;

    // A label and a number box beside it (twips).
    QLineEdit* zahlfeld(int n, const QString& beschriftung, const QString& wert, int x, int y);
    QPushButton* knopf(int n, const QString& text, int x, int y, int breite);
    // The Stop button "&Stop" in the place of button n.
    QPushButton* stoppknopf(int n, int x, int y, int breite);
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

#pragma once
// The window for arbitrary functions: the hub for the function typed in the
// input bar. It draws f, f', f'' and the inverse on the ticked sheets, opens
// the analysis tools and carries the sheet buttons. It computes nothing
// itself.
#include <QString>
#include "analysis/Themenfenster.h"

#include <QWidget>
#include <string>

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QTabWidget;
class QTimer;

namespace kx {

class Blattknoepfe;

// The plot procedures the drawing buttons hand their term to.
using Plotprozedur = void (*)(std::string& term, const QString& beschriftung, int rot, int gruen, int blau);
struct Plotprozeduren {
    Plotprozedur graph;            // GraphEintragen
    Plotprozedur ableitung;        // AbleitungEintragen
    Plotprozedur zweiteAbleitung;  // ZweiteAbleitungEintragen
    Plotprozedur umkehrfunktion;   // UmkehrfunktionEintragen
};

class Form10 : public Eingabefenster {
    Q_OBJECT
public:
    explicit Form10(QWidget* parent = nullptr);

    // CommandN (1 to 27; nullptr for a number the window does not have).
    QPushButton* command(int n) const;
    QCheckBox* check1() const { return check1_; }
    QTabWidget* sstab1() const { return sstab1_; }
    QLabel* bezeichnung2() const { return bezeichnung2_; }
    QTimer* zeit1() const { return zeit1_; }

    // The drawing buttons (left mouse button): the term from the input bar
    // to the plot procedure in its colour.
    void graphZeichnen();               // Command9, farbeGraph
    void ersteAbleitungZeichnen();      // Command10, farbeAbleitung1
    void zweiteAbleitungZeichnen();     // Command11, farbeAbleitung2
    void umkehrfunktionZeichnen();      // Command18, farbeUmkehrfunktion

    // The procedures the drawing buttons call; tests put recorders here.
    static Plotprozeduren standardPlotprozeduren();
    static void setzePlotprozeduren(const Plotprozeduren& p);
    // The procedures in use (the other function windows draw through them too).
    static const Plotprozeduren& aktivePlotprozeduren();

    // The tool tips of the buttons as set at load.
    static QString tooltip(int n);
    // The quick-info text of a button ("" for none).
    static QString quickInfoText(int n);

protected:
    void resizeEvent(QResizeEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    // A button in a column (0 left, 1 right, 2 both) and row, rows from oben
    // (twips).
    QPushButton* knopf(QWidget* eltern, int n, const char* de, int spalte, int zeile, int oben = 60);
    // Puts a button into a column (Spalte) at a height (twips).
    static void platzieren(QPushButton* k, int spalte, int oben, int hoehe);
    void englischSetzen();
    void beiAktivierung();
    void werkzeugeAnbinden();
    void zeigenMitTitel(const QString& name);
    void symmetrie();
    void wiederZeigen();

    QTabWidget* sstab1_ = nullptr;
    QFrame* rahmen_ = nullptr;          // the sheet-button panel
    QLabel* bezeichnung2_ = nullptr;
    QCheckBox* check1_ = nullptr;
    QTimer* zeit1_ = nullptr;
    QPushButton* commands_[28] = {};
    Blattknoepfe* blattknoepfe_ = nullptr;
};

} // namespace kx

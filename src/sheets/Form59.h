#pragma once
// The sheet panel: on which sheets to draw (Check1 to Check4), with which
// unit and origin shift a new coordinate system starts (the four scroll
// bars), and what a mouse click on a sheet does (the four mode buttons).
#include "sheets/Blattsicht.h"

#include <QList>
#include <QWidget>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QScrollBar;
class QTabWidget;

namespace kx {

class Form59 : public QWidget {
    Q_OBJECT
public:
    explicit Form59(QWidget* parent = nullptr);

    // The panel when it is open, else nullptr.
    static Form59* offen();
    // The panel, loaded (not shown) when it is not open, so its controls can
    // be read and set.
    static Form59* laden();

    // Check1 to Check4.
    bool angehakt(int blatt) const;
    void setzeAngehakt(int blatt, bool an);
    QList<int> angehakteBlaetter() const;

    // HBildlauf1 (x unit), HBildlauf2 (x shift), HBildlauf3 (y shift),
    // HBildlauf4 (y unit). Setting a value runs its change handler.
    QScrollBar* hBildlauf(int i) const;
    int balkenwert(int i) const;
    void setzeBalkenwert(int i, int wert);
    // The units of the two unit bars.
    double einheitX() const;
    double einheitY() const;

    // The value texts Label1 to Label4.
    QLabel* label(int i) const;
    QPushButton* command(int i) const;     // Command1 to Command4
    QCheckBox* check(int i) const;         // Check1 to Check4
    QTabWidget* sstab1() const { return sstab1_; }
    QWidget* bild1() const { return bild1_; }

    // The mode button of a mode: every open sheet toggles between the cross
    // and that mode.
    void modusKlick(Mauszeiger modus);

    // What the activation does: the ranges of the bars from the settings.
    void aktivieren();

protected:
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void balkenGeaendert(int i);
    void hinweis(QWidget* w, const char* text);

    QTabWidget* sstab1_ = nullptr;
    QGroupBox* frame1_ = nullptr;
    QCheckBox* checks_[4] = {};
    QScrollBar* balken_[4] = {};   // HBildlauf1..4
    QLabel* labels_[4] = {};       // Label1..4
    QLabel* label5_ = nullptr;
    QLabel* label7_ = nullptr;
    QPushButton* commands_[4] = {};
    QWidget* bild1_ = nullptr;     // drag strip
    int ziehStartX_ = 0;
    bool rahmenEingerichtet_ = false;
};

} // namespace kx

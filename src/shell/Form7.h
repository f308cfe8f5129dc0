#pragma once
// The icon bar editor "Icons auswählen": which of the 18 icon buttons the
// main window shows, in which order and with which gaps, and whether the
// icon bar, the quick-info line and the clock are shown. A new row is built
// by clicking the icons of the palette one after another.
#include <QWidget>
#include <array>

class QCheckBox;
class QPushButton;
class QScrollBar;
class QToolButton;

namespace kx {

struct Fenstereintrag;

class Form7 : public QWidget {
    Q_OBJECT
public:
    // Widths in twips: a placed icon, a gap; the place of a parked icon; the
    // end of the row.
    static constexpr int iconBreite = 540;
    static constexpr int lueckenBreite = 150;
    static constexpr int geparkt = -1000;
    static constexpr int zeilenEnde = 32000;

    explicit Form7(QWidget* parent = nullptr);

    QToolButton* paletteKnopf(int n) const;   // SSCommand1 .. SSCommand18
    QToolButton* vorschauKnopf(int n) const;  // bsp1 .. bsp18
    QWidget* picture3() const { return picture3_; }
    QScrollBar* hScroll1() const { return hScroll1_; }
    QCheckBox* check(int n) const;            // Check1 .. Check3
    QPushButton* command(int n) const;        // Command1 .. Command6
    int naechsteIconPosition() const { return naechste_; }

    // Palette button n: the icon goes to the next free place.
    void iconSetzen(int n);
    void lueckeEinfuegen();
    void neu();
    void uebernehmen();
    void speichern();
    void wiederherstellen();

private:
    void optionenAusKaestchen();
    void kaestchenSetzen(int optionen);
    void vorschauSetzen(int n, int x);

    int naechste_ = 0;
    int optionenAlt_ = 0;
    int leisteEndeAlt_ = 0;
    std::array<int, 21> positionenAlt_{};
    QWidget* picture3_ = nullptr;
    QScrollBar* hScroll1_ = nullptr;
    QToolButton* palette_[19] = {};
    QToolButton* vorschau_[19] = {};
    QCheckBox* checks_[4] = {};
    QPushButton* commands_[7] = {};
};

Fenstereintrag form7Eintrag();

} // namespace kx

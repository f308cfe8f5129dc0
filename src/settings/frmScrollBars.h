#pragma once
// The colour window "Farben": every colour element of the program in a
// tree, mixed with three bars or taken from 18 swatches. A bar move is
// written into the selected element at once, so every window that draws
// afterwards takes the new colour; "Speichern" keeps it in the profile.
#include "shell/ShellZustand.h"

#include <QWidget>
#include <array>

class QLabel;
class QListWidget;
class QPushButton;
class QScrollBar;
class QTreeWidget;
class QTreeWidgetItem;

namespace kx {

class Farbfeld;

// A swatch: its name, the colour it shows and the colour a click sets.
struct Farbmuster {
    const char* name;
    int links;
    int oben;
    Farbe gezeigt;
    Farbe gesetzt;
};
// The 18 swatches of the colour window, in the order they are placed.
const std::array<Farbmuster, 18>& farbmuster();

class frmScrollBars : public QWidget {
    Q_OBJECT
public:
    explicit frmScrollBars(QWidget* eltern = nullptr);

    QSize sizeHint() const override;

    // Selecting a tree node (its text): an element's stored colour goes into
    // the bars; a group node leaves them as they are.
    void knotenGewaehlt(QTreeWidgetItem* knoten);
    // Writes the bars into the current element (and into the page colours
    // chosen in the covered list).
    void FarbelementSetzen();
    // A click on one of the swatches Bild2 to Bild19 (by number).
    void musterGeklickt(int nummer);
    // Selecting an entry of the covered list Liste1.
    void listeGewaehlt();
    // "Speichern": the whole profile at profilPfad.
    bool speichern();

    QTreeWidget* baum() const { return baum_; }
    // The node of that exact text, or nullptr.
    QTreeWidgetItem* knoten(const QString& text) const;
    // Selects the node of that text as a click does.
    void knotenKlicken(const QString& text);
    QScrollBar* balken(int i) const { return balken_[size_t(i)]; }  // 0 red, 1 green, 2 blue
    QLabel* wertLabel(int i) const { return werte_[size_t(i)]; }
    Farbfeld* vorschau() const { return bild1_; }
    Farbfeld* muster(int nummer) const;        // Bild2 .. Bild19
    QListWidget* liste1() const { return liste1_; }
    const QString& aktuellesElement() const { return aktuellesElement_; }

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void baumAufbauen(bool englisch);
    void balkenGeaendert(int i);
    void vorschauSetzen();
    // Puts a stored colour into the bars without writing it back.
    void inBalkenLaden(const Farbe& f);
    Farbe balkenFarbe() const;

    QString aktuellesElement_;
    bool ladeSperre_ = false;

    std::array<QScrollBar*, 3> balken_{};
    std::array<QLabel*, 3> werte_{};
    std::array<Farbfeld*, 20> bilder_{};   // cells 2..19
    Farbfeld* bild1_ = nullptr;
    QTreeWidget* baum_ = nullptr;
    QListWidget* liste1_ = nullptr;
    QPushButton* befehl1_ = nullptr;
    QPushButton* schliessen_ = nullptr;
};

} // namespace kx

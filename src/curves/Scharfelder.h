#pragma once
// Controls the family windows share: colour swatches and the list of drawn
// curves whose entry, when chosen, shows that curve's colour.
#include "curves/Kurvenschar.h"

#include <initializer_list>
#include <span>

class QComboBox;
class QLabel;
class QPushButton;
class QWidget;

namespace kx {

// A swatch in twips.
QLabel* farbfeld(QWidget* eltern, const char* name, int x, int y, int breite = 360, int hoehe = 240);
void farbfeldSetzen(QLabel* feld, const QColor& farbe);
QColor farbfeldFarbe(const QLabel* feld);
QColor farbeVon(const Farbe& f);

// Choosing an entry of the list beeps once for every row of the table with
// that label and paints the swatch in the colour of each (the last stays).
void scharlisteAnbinden(QComboBox* liste, const Kurvenfarbtabelle& tabelle, QLabel* feld);

// The texts of a button Command<n>; an empty quick-info text is none.
struct Knopfbeschriftung {
    int n;
    const char* text;
    const char* tooltip;
    const char* quickInfo = "";
};
// The buttons Command<n> of the numbers given, two to a row from y down
// (twips, inside the width from links), each in commands[n] with its texts;
// returns the y below the last row.
int knopfreihen(QWidget* eltern, QPushButton** commands, std::initializer_list<int> nummern,
                std::span<const Knopfbeschriftung> texte, int links, int breite, int y);

} // namespace kx

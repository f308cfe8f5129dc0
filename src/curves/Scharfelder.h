#pragma once
// Controls the family windows share: colour swatches and the list of drawn
// curves whose entry, when chosen, shows that curve's colour.
#include "curves/Kurvenschar.h"

class QComboBox;
class QLabel;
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

} // namespace kx

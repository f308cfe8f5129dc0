#pragma once
// Controls of the algebra windows placed in twips, and their colours.
#include "termui/TermFensterHilfe.h"

#include <QString>

class QFont;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace kx {

struct Farbe;

QLabel* feldLabel(QWidget* eltern, const char* name, const QString& text, int x, int y, int breite,
                  int hoehe = 255);
QLineEdit* feldZeile(QWidget* eltern, const char* name, int x, int y, int breite, int hoehe = 285);
QPushButton* feldKnopf(QWidget* eltern, const char* name, const QString& text, int x, int y, int breite,
                       int hoehe = 375);
// The back colour of a box or a label.
void hintergrundSetzen(QWidget* feld, const Farbe& farbe);
// The multi-line boxes show a line end as a line break; their content keeps
// CR LF. boxInhalt() reads a box's content so, boxAnzeige() turns such a
// content into what a box shows.
QString boxInhalt(const QPlainTextEdit* box);
QString boxAnzeige(QString text);
// CR LF, the line end of the boxes' contents and of the texts put into them.
inline const QString kCrLf = QStringLiteral("\r\n");
// Courier New, or a fixed-pitch font where it is missing: the font of the
// boxes whose lines are set in columns.
QFont courier();

} // namespace kx

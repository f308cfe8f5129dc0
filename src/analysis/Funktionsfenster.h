#pragma once
// What the windows for linear, quadratic, polynomial and rational functions
// share: their buttons, drawing the input-bar term, the value table with the
// term as caption, and the entries of these windows in the window registry.
#include "analysis/Eingabeterm.h"
#include "analysis/Form10.h"

#include <QString>
#include <initializer_list>

class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace kx {

struct Farbe;

// What a form writes for a value that is no number (an infinite
// coefficient of a kept form, NaN): the plain form of the one writer of
// results, which the form recognises when it reads the box again.
QString nichtEndlichText(double v);
// The text with every "," turned into ".".
QString kommaZuPunkt(QString t);
// The text with every blank removed.
QString ohneLeerzeichen(QString t);

// The button "CommandN" with its caption, tool tip and quick-info text
// (either may be empty), placed in twips.
QPushButton* funktionsKnopf(QWidget* eltern, int n, const QString& text, const QString& tooltip,
                            const QString& quickInfo, int x, int y, int breite, int hoehe = 375);

// A read-only listing in a fixed-pitch font, lines not wrapped, placed in twips.
QPlainTextEdit* festbreitenListe(QWidget* eltern, const char* name, int x, int y, int breite, int hoehe);

// Draws the term of the input bar (or of text) with one of the drawing
// procedures: the term the one check read (eingabetermLesen), in the way
// weise names, captioned as typed without blanks, with the hourglass
// meanwhile; a refused text is told once and nothing is drawn.
void termZeichnen(Plotprozedur proz, const QString& text, const Zeichenweise& weise, const Farbe& farbe);

// Shows the registered window name again (in front of the input bar) when
// fenster is its open instance.
void wiederZeigen(QWidget* fenster, const QString& name);

// Shows the window name with the input bar's text as its caption.
QWidget* mitEingabetitelZeigen(const QString& name);

// Empties the tool tips of the buttons when tooltipsAn is 0.
void tooltipsLeerenWennAus(std::initializer_list<QPushButton*> knoepfe);

// Enters the windows of the linear, quadratic, polynomial and rational
// functions with their result windows over their placeholders.
void funktionsfensterEintragen();

} // namespace kx

#pragma once
// What every window uses of the main window: the quick-info line, the
// context help, twips, and the start-values hook.
#include <QString>
#include <functional>

#include <QMainWindow>

namespace kx {

// Writes a one-line hint into the main window's quick-info line (buttons call
// it when the mouse moves over them). The line clears itself five seconds
// after its last change. Without a main window nothing happens.
void quickInfo(const QString& text);
// The text the quick-info line shows now ("" without a main window).
QString quickInfoText();

// Shows the context help for a topic key (the menu "&Hilfe" passes the
// current hilfeThema): the help window "Form64" with the topic's text
// (KontextHilfe). Tests may put a recorder in its place.
void kontextHilfe(const QString& thema);
void setzeKontextHilfe(std::function<void(const QString& thema)> handler);

// The main window, or nullptr before it is made and after it is gone.
QMainWindow* hauptfenster();

// Twips (1/1440 inch) and pixels of the primary screen: 1440 / logical DPI
// twips make one pixel.
double twipsProPixel();
int twipsZuPixel(double twips);
int pixelZuTwips(double pixel);

// Start values of other subsystems (the sheets' zoom state, the default x
// range, ...): each function entered here runs once in the start-up, right
// after the language has been set and before the profile is read.
void startwerteEintragen(std::function<void()> setzen);

} // namespace kx

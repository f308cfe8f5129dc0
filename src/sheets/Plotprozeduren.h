#pragma once
// Creating and placing sheets: a new coordinate system on a sheet, on every
// ticked sheet, the cascade position of a new sheet window, and the one
// append call that every writer of records uses.
#include <QString>
#include <string>

namespace kx {

class Budgeteintrag;

// The unit of a unit scroll bar of the sheet panel with value v: v/100 for
// v < 101, else 1 + (v - 100)/10. A unit of 0 (v <= 0) counts as 1.
double einheitAusBalken(int v);

// Starts sheet s afresh with a new coordinate system from the panel's bars
// and the size steps of the size dialog: the list holds only the "KS"
// record, the sheet window is opened when needed and shows the coordinate
// system, its caption is "(s)". Sheets outside 1..4 are ignored.
void KoordinatensystemAnlegen(int s);

// A new coordinate system on every sheet ticked in the panel (colour
// arguments not used).
void KoordinatensystemeZeichnen(int rot = 0, int gruen = 0, int blau = 0);

// The cascade position (twips) of a new sheet window: each sheet window
// already open moves it 360 twips further right and down from (2465, 616).
void BlattfensterPosition(int& links, int& oben);

// Appends a record of the given kind to sheet s: a sheet without coordinate
// system gets one first (which starts the list afresh), then the count goes
// up and the keyword is written. Returns the new object index, or 0 when the
// sheet is full (the user is told once) or s is no sheet.
int BlattObjektAnhaengen(int s, const QString& art);

// The plot procedures: for each sheet ticked in the panel, give the sheet a
// coordinate system when it has none, append the record, draw it at once and
// put "(s) y = " and the caption into the sheet window's caption. term is the
// caller's text (cp1252 bytes); it comes back as it was handed in, except
// that GraphEintragen, UmkehrfunktionEintragen and FolgeEintragen turn every
// "·" into "*". Nothing happens when no sheet is ticked.
void GraphEintragen(std::string& term, const QString& beschriftung, int rot, int gruen, int blau);
void AbleitungEintragen(std::string& term, const QString& beschriftung, int rot, int gruen, int blau);
void ZweiteAbleitungEintragen(std::string& term, const QString& beschriftung, int rot, int gruen, int blau);
void UmkehrfunktionEintragen(std::string& term, const QString& beschriftung, int rot, int gruen, int blau);
// art is "FOLGE" or "REIHE"; the caption always shows the term. A sheet
// whose budget has no room for the record takes it back; eintrag notes it
// for the window's one refusal.
void FolgeEintragen(std::string& term, const QString& beschriftung, int rot, int gruen, int blau,
                    double nVon, double nBis, const QString& art, Budgeteintrag& eintrag);

} // namespace kx

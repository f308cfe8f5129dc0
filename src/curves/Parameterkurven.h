#pragma once
// The plot procedure of parametric and polar curves.
#include <QString>
#include <string>

namespace kx {

class Budgeteintrag;

// For each sheet ticked in the sheet panel (1 to 4): a coordinate system
// when the sheet has none, a "PARA" record (x term in field 3, y term in 19,
// the range of t in fields 8 to 10, the sheet's view and the colour), drawn
// at once, and the caption "(s) x(t) = " xText "  y(t) = " yText. Both terms
// come back as handed in, with every "·" turned into "*". The caller checks
// the step bound first; a step of 0 or less registers the record and draws
// nothing. A record that would take a sheet beyond its budget (see
// Blattkosten.h) is taken off that sheet again and not drawn; eintrag notes
// it for the window's one refusal.
void ParameterkurveEintragen(std::string& xTerm, std::string& yTerm, const QString& xText, const QString& yText,
                             double tVon, double tBis, double tSchritt, int rot, int gruen, int blau,
                             Budgeteintrag& eintrag);

} // namespace kx

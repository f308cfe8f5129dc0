#pragma once
// The plot procedure of parametric and polar curves.
#include "analysis/Parameterterm.h"

#include <QString>
#include <string>

namespace kx {

class Budgeteintrag;

// A curve as the check read it, made only of what its readers give: the
// pair of a parametric curve (parameterpaarLesen) or the pair of a polar
// curve (polartermeLesen). The terms are in x for t, the texts in t.
class GeleseneKurve {
public:
    GeleseneKurve(const GelesenesParameterpaar& p) : x(p.x), y(p.y), xText(p.beschriftungX), yText(p.beschriftungY)
    {
    }
    GeleseneKurve(const Polarterme& p) : x(p.x), y(p.y), xText(p.xText), yText(p.yText) {}
    const std::string x, y;
    const QString xText, yText;
};

// For each sheet ticked in the sheet panel (1 to 4): a coordinate system
// when the sheet has none, a "PARA" record (x term in field 3, y term in 19,
// the range of t in fields 8 to 10, the sheet's view and the colour), drawn
// at once, and the caption "(s) x(t) = " xText "  y(t) = " yText; from the
// second sheet on, every "·" of the terms is "*". The caller checks the step
// bound first; a step of 0 or less registers the record and draws nothing.
// A record that would take a sheet beyond its budget (see Blattkosten.h) is
// taken off that sheet again and not drawn; eintrag notes it for the
// window's one refusal.
void ParameterkurveEintragen(const GeleseneKurve& kurve, double tVon, double tBis, double tSchritt, int rot, int gruen,
                             int blau, Budgeteintrag& eintrag);

} // namespace kx

#pragma once
// The rules shared by every picture of a function of two variables: the
// colour of a height between the low and the high colour, the text that
// stands for a number written into a term, and the term taken from the
// input bar.
#include "shell/ShellZustand.h"

#include <QString>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

namespace kx {

// The colour change per unit of height, per channel.
struct Farbschritt {
    double r = 0;
    double g = 0;
    double b = 0;
};

// (high - low) / (zmax - zmin) per channel; all 0 when zmax equals zmin.
Farbschritt farbSchritt(const Farbe& tief, const Farbe& hoch, double zmin, double zmax);

namespace detail {
// floor(v) clamped to 0..255, without a library call: from 0 up, cutting
// off the fraction is the floor.
inline int hoehenkanal(double tief, double schritt, double dz)
{
    const double v = tief + schritt * dz + 0.5;
    if (v >= 0)
        return v < 255 ? int(v) : 255;
    if (v < 0)
        return 0;
    return int(std::clamp(tief, 0.0, 255.0)); // NaN
}
} // namespace detail

// The colour of height z: per channel Int(low + step*(z - zmin) + 0.5),
// clamped to 0..255. A z that is not finite clamps as far as it goes.
inline Farbe Hoehenfarbe(double z, double zmin, const Farbe& tief, const Farbschritt& s)
{
    const double dz = z - zmin;
    return {detail::hoehenkanal(tief.r, s.r, dz), detail::hoehenkanal(tief.g, s.g, dz),
            detail::hoehenkanal(tief.b, s.b, dz)};
}

// The text written into a term for the value v: "####0.0#####" with a point,
// "0" within 0.000001 of 0, in brackets when negative.
std::string Einsetztext(double v);

// The term of the input bar text for a function of two variables: the part
// after the first "=", blanks removed, "·" as "*", empty as "0"; with
// produkteLesen also "xy" as "x*y", "yx" as "y*x" and a digit before x or y
// followed by "*".
std::string zweiVariablenTerm(const QString& eingabe, bool produkteLesen);

// The term as the lines of a picture evaluate it, which the check reads:
// along a line of constant y the value put in for y, along one of constant x
// the value for x and x for y, each value the longest a line puts in (a
// negative one, in brackets); of the two the one the evaluator reads worse
// (too long before faulty), so that a term the evaluator cannot hold on a
// line is refused with its reason, never drawn with holes.
std::string zweiVariablenPruefterm(const std::string& term);

// Asks before such a term is drawn or searched: the one check reads the
// typed text (after its "=", blanks kept) with the term as its lines
// evaluate it (zweiVariablenPruefterm) as the term the window evaluates
// (fenstertermLesen); true when it reads, otherwise the user is told the
// check's message and false comes back.
bool zweiVariablenTermPruefen(const std::string& term, const QString& eingabe);
// Both in one: the term, or nothing after the user was told.
std::optional<std::string> zweiVariablenTermLesen(const QString& eingabe, bool produkteLesen);

} // namespace kx

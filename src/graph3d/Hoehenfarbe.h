#pragma once
// The rules shared by every picture of a function of two variables: the
// colour of a height between the low and the high colour, and the term
// taken from the input bar.
#include "shell/ShellZustand.h"
#include "shell/Termpruefung.h"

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

// A typed term of x and y as the windows of z = f(x, y) read it: read by
// the one check with their entry (lesarten::zweiVariablen), x and y open in
// its template for the values a line puts in. Only the readers below make
// one, so a picture, a search or a wire model takes no text built beside
// the check's reading.
class Hoehenterm {
public:
    const GelesenerTerm& gelesen() const { return gelesen_; }

private:
    explicit Hoehenterm(GelesenerTerm g) : gelesen_(std::move(g)) {}
    friend std::optional<Hoehenterm> zweiVariablenTermLesen(const QString& eingabe);
    friend std::optional<Hoehenterm> zweiVariablenTextLesen(const std::string& text);
    GelesenerTerm gelesen_;
};

// The term of the input bar's text (after its first "="; a second "=" is
// refused) read by the one check as typed, blanks kept; a refusal is told
// once in a message box and nothing comes back.
std::optional<Hoehenterm> zweiVariablenTermLesen(const QString& eingabe);
// A term kept in a record (the read text a window stored, cp1252) read by
// the same check again, without a word: nothing where it does not read.
std::optional<Hoehenterm> zweiVariablenTextLesen(const std::string& text);

// The input bar's text after the first "=", blanks removed, "·" as "*",
// empty as "0"; with produkteLesen also "xy" as "x*y", "yx" as "y*x" and a
// digit before x or y followed by "*". Left for the complex windows, which
// build their own term from it.
std::string zweiVariablenTerm(const QString& eingabe, bool produkteLesen);

// The same question for a term of the complex evaluator, in which x stands
// for x + yi, read by the check as typed: true when the complex evaluator can
// read it; otherwise the user is told with the message of the term check and
// false comes back. A term
// whose only fault is a value ("1/0") counts as readable.
bool komplexTermPruefen(const std::string& term, const QString& eingabe);


} // namespace kx

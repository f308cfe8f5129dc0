#pragma once
// The pair of terms of a parametric curve as the input bar holds it
// (" x(t) = cos(t)  y(t) = sin(t)"), turned into terms in x for the renderer
// and the area window.
#include "analysis/Eingabeterm.h"

#include <QString>
#include <optional>
#include <string>

namespace kx {

// The two parts of the pair as typed, each from its mark on ("x(t) = cos(t)",
// "y(t) = sin(t)"): the first "x(t)" and the first "y(t)" after it. The
// blanks before "y(t)" part the two and belong to neither; both are empty
// when a mark is missing.
struct Parameterpaar {
    QString x; // x(t)
    QString y; // y(t)
    bool beideMarken = false;  // the text holds "x(t)" and, after it, "y(t)"
};

Parameterpaar parameterpaarHolen(const QString& eingabe);

// The pair as the one check read it: each part read as the input bar is
// (eingabetermLesen), by the entry of the parametric curves: what follows
// its first "=", its term the read term with x for t (normalised, "0" for
// nothing); the captions are the parts as read. A part that holds "=" a
// second time (" x(t) = x = t") is refused quoting the part as typed. A
// refusal is told once, and nothing comes back.
// Only parameterpaarLesen makes one, so that a place that draws or computes
// a parametric curve takes the terms the check read.
class GelesenesParameterpaar {
public:
    const std::string x, y;
    const QString beschriftungX, beschriftungY;

private:
    GelesenesParameterpaar(std::string x_, std::string y_, QString bx, QString by)
        : x(std::move(x_)), y(std::move(y_)), beschriftungX(std::move(bx)), beschriftungY(std::move(by))
    {
    }
    friend std::optional<GelesenesParameterpaar> parameterpaarLesen(const Parameterpaar& p);
};
std::optional<GelesenesParameterpaar> parameterpaarLesen(const Parameterpaar& p);

// The pair x = r·cos(t), y = r·sin(t) of a polar curve r = r(t), where r is
// what follows the first "=" of the input bar's text eingabe, read as the
// bar is (eingabetermLesen: a second "=", " r = r = t", is refused quoting
// the text as typed) by the one check (the entry of polar curves: t in
// either case, the user's constants put in as their placeholders, a name
// typed in exactly a constant's case being that constant). The texts are in
// t, as the user reads them: the x text "(" r ")*cos(t)" with r's blanks,
// the y text "(" r ")*sin(t)" without blanks. The terms are the read r with
// x for t, in "(" ")*cos(x)" and "(" ")*sin(x)", normalised; the x term ends
// in "#" when polarMarke is set (the renderer's mark of a polar curve).
// Only polartermeLesen makes one, so that a place that draws or computes a
// polar curve takes the terms the check read.
class Polarterme {
public:
    const std::string x, y;     // the terms in x
    const QString xText, yText; // the texts in t, as captions

private:
    Polarterme(std::string x_, std::string y_, QString xt, QString yt)
        : x(std::move(x_)), y(std::move(y_)), xText(std::move(xt)), yText(std::move(yt))
    {
    }
    friend std::optional<Polarterme> polartermeLesen(const QString& eingabe, bool polarMarke);
};
// With no r typed the user is told so; a refusal of the check quotes r as
// typed, not the pair built from it. Either is told once, and nothing comes
// back: the caller draws nothing.
std::optional<Polarterme> polartermeLesen(const QString& eingabe, bool polarMarke);

// The number in a box where a comma counts as a point: the leading number
// of the text after every "," is turned into "." (0 when there is none).
double feldzahl(QString text);

} // namespace kx

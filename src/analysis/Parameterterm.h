#pragma once
// The pair of terms of a parametric curve as the input bar holds it
// (" x(t) = cos(t)  y(t) = sin(t)"), turned into terms in x for the renderer
// and the area window.
#include "analysis/Eingabeterm.h"

#include <QString>
#include <optional>
#include <string>

namespace kx {

// One part of the pair: its text as the check reads it (what follows its
// "=", blanks kept, a t parted by a blank from a function word in brackets:
// "sqr (t)"), and the window's term of it: blanks removed, normalised, t
// replaced by x (parameterAlsX), "0" when empty.
struct Parameterteil {
    QString getippt;
    std::string term;
};

struct Parameterpaar {
    Parameterteil x; // x(t)
    Parameterteil y; // y(t)
    bool beideMarken = false;  // the text holds "x(t)" and, after it, "y(t)"
};

// Splits the text at the first "x(t)" and the first "y(t)" after it; of each
// part only what follows its first "=" counts.
Parameterpaar parameterpaarHolen(const QString& eingabe);

// The pair as the one check read it: each part read by the entry of the
// parametric curves with its term as the term the window evaluates
// (fenstertermLesen); the captions are the parts as read. A refusal is told
// once, and nothing comes back.
struct GelesenesParameterpaar {
    std::string x, y;
    QString beschriftungX, beschriftungY;
};
std::optional<GelesenesParameterpaar> parameterpaarLesen(const Parameterpaar& p);

// Replaces the parameter t (either case) by x where it stands alone, not
// inside a function word (so "tan", "arccot" and "int" keep their letters,
// and the t of "sint" is a t) nor inside a word the language does not know
// ("zeit" stays as typed, so that the check names it). Where the window's
// entry reads the user constants, their names are words beside t ("kt" is
// k times t), in exactly their case and never at the t itself.
void parameterAlsX(std::string& term, char x, const Lesart& lesart);

// The pair x = r·cos(t), y = r·sin(t) of a polar curve r = r(t), where
// r is the text after the first "=" of the input bar, as typed. The texts
// are in t, as the user reads them: the x text "(" r ")*cos(t)" with r's
// blanks, the y text "(" r ")*sin(t)" without blanks. The terms are in x
// (parameterAlsX), with "·" turned into "*", user-constant names replaced
// (KonstantennamenErsetzen), normalised, and the x term ends in "#" when
// polarMarke is set (the renderer's mark of a polar curve).
struct Polarterme {
    std::string x, y;  // the terms in x
    QString xText, yText; // the texts in t, as captions
    QString r; // r as typed, blanks removed ("0" when empty)
    QString rGetippt; // r as typed, blanks kept: the check reads and quotes it
    bool ohneTerm = false; // nothing but blanks typed for r
};
Polarterme polartermeBilden(const QString& r, bool polarMarke);
// Asks the one check about both terms (fenstertermLesen, the x term without
// its mark), reading r as typed; a refusal quotes r as the user typed it,
// not the pair built from it. With no r typed the user is told so, and the
// pair is not drawn. The caller draws the two terms the check read.
bool polartermeZeichenbar(const Polarterme& p);

// The number in a box where a comma counts as a point: the leading number
// of the text after every "," is turned into "." (0 when there is none).
double feldzahl(QString text);

// The term as the user typed it, as a message quotes it: the text after the
// first "=", without blanks, "0" when nothing is left.
QString getippterTerm(const QString& text);

} // namespace kx

#pragma once
// The pair of terms of a parametric curve as the input bar holds it
// (" x(t) = cos(t)  y(t) = sin(t)"), turned into terms in x for the renderer
// and the area window.
#include "analysis/Eingabeterm.h"

#include <QString>
#include <string>

namespace kx {

struct Parameterpaar {
    Eingabeterm x{{}, {}, lesarten::parameter}; // term of x(t) in x, and its text as typed
    Eingabeterm y{{}, {}, lesarten::parameter};
    bool beideMarken = false;  // the text holds "x(t)" and, after it, "y(t)"
};

// Splits the text at the first "x(t)" and the first "y(t)" after it; of each
// part only what follows its first "=" counts. Each term is normalised and
// has t replaced by x (parameterAlsX); an empty part is "0".
Parameterpaar parameterpaarHolen(const QString& eingabe);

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
    Eingabeterm x{{}, {}, lesarten::polar};
    Eingabeterm y{{}, {}, lesarten::polar};
    QString r; // r as typed, blanks removed ("0" when empty)
    QString rGetippt; // r as typed, blanks kept: the check reads and quotes it
    bool ohneTerm = false; // nothing but blanks typed for r
};
Polarterme polartermeBilden(const QString& r, bool polarMarke);
// Asks TermZeichenbar about both terms (the x term without its mark); a
// refusal quotes r as the user typed it, not the pair built from it. With
// no r typed the user is told so, and the pair is not drawn.
bool polartermeZeichenbar(const Polarterme& p);

// The number in a box where a comma counts as a point: the leading number
// of the text after every "," is turned into "." (0 when there is none).
double feldzahl(QString text);

// The text after the first "=" (the whole text when there is none).
QString nachGleich(const QString& text);
// The term as the user typed it, as a message quotes it: the text after the
// first "=", without blanks, "0" when nothing is left.
QString getippterTerm(const QString& text);

} // namespace kx

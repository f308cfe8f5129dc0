#pragma once
// Curve families with a parameter: the values a family runs through, the
// colour ramp along them, the table of drawn curves, and putting a value in
// place of the parameter letters of the input-bar term.
#include "term/Termlaeufe.h"

#include <QColor>
#include <QString>
#include <optional>
#include <string>
#include <vector>

namespace kx {

struct Farbe;

// The values von, von + schritt, von + 2*schritt, ... (counted, never summed)
// that do not pass bis; a value within a billionth of the step of 0 is 0
// (the rounding of the steps). Empty for a step of
// 0 or one that points away from bis; nothing when there would be more than
// the shared step bound.
std::optional<std::vector<double>> scharWerte(double von, double bis, double schritt);

// One colour of the ramp from start to ende: the curve at index i (from 0)
// of a family of n steps (n = (end - start)/step). A family of a single
// value (n = 0) is drawn in the start colour; a curve at the end value gets
// exactly the end colour. Channels are real numbers; rund() rounds them
// (halves to even).
struct Verlaufsfarbe {
    double r = 0, g = 0, b = 0;
    QColor rund() const;
};
Verlaufsfarbe Farbverlauf(const Farbe& start, const Farbe& ende, double i, double n);

// The number of steps of a range as the ramp reads it: (bis - von)/schritt,
// a whole number where it lies within 1E-9 of one.
double verlaufsSchritte(double von, double bis, double schritt);

// The drawn curves of a family: the label ("t =  2") and the colour of each.
class Kurvenfarbtabelle {
public:
    struct Zeile {
        QString text;
        Verlaufsfarbe farbe;
    };
    // The row counter starts again: later rows overwrite the old ones.
    void neuBeginnen() { zaehler_ = 0; }
    void anhaengen(const QString& text, const Verlaufsfarbe& f);
    int zaehler() const { return zaehler_; }
    const std::vector<Zeile>& zeilen() const { return zeilen_; }
    // The colours of every row with this label, in order (the later row wins
    // where a value was drawn twice).
    std::vector<QColor> farbenVon(const QString& text) const;

private:
    std::vector<Zeile> zeilen_;
    int zaehler_ = 0;
};

// The term of the input-bar text for one value text v of the lower-case
// parameter t: the text after the first "=", "0" when empty, "·" made "*";
// a digit before t gets a "*"; every t that the runs of letters read as t
// (scharLesart; a blank still ends a run, "sqr t") becomes v, by the rule
// of zahlEinsetzen (in brackets where it is negative or anything but an
// operator or a bracket touches it: "tt" is (v)(v), "pit" pi*(v)); then
// blanks removed and "+-" made "-". An upper-case T stays, and the check
// names it.
std::string ParameterEinsetzen(const QString& eingabe, const std::string& v);
// The term of ParameterEinsetzen that the check of a family or its
// animation reads: t at the longest value it puts in (a negative one, in
// brackets), so that a term the evaluator cannot hold at some value of t is
// refused before any curve is drawn.
std::string scharPruefterm(const QString& eingabe);
// How ParameterEinsetzen reads t, and the check of its windows with it: in
// lower case only, also right after a function word ("sint" is sin t).
inline const Variablenlesart scharLesart(lesarten::schar, {});

// The value text of a family value in a term: the plain number text without
// exponent form.
std::string scharWertText(double t);
// The label of a list entry: the name, " = " and the plain number text
// ("t =  1", "n = -.5").
QString scharLabel(const char* name, double wert);

// The term for the slider values a, b, c, d (the input-bar text as above;
// only lower-case letters that the runs read as a, b, c or d are replaced
// (dynamikLesart: "ae^x" is a times e^x, "asin" is no a sin), a digit
// before a letter gets a "*"). werte holds the value texts, each put in by
// the rule of zahlEinsetzen ("ab" is a times b).
std::string dynamikTerm(const QString& eingabe, const std::string werte[4]);
// The term of dynamikTerm that the check of the slider window reads: each
// slider at the longest value it puts in (a negative one, in brackets), so
// that a term the evaluator cannot hold at some slider position is refused
// whatever position the sliders stand at.
std::string dynamikPruefterm(const QString& eingabe);
// How dynamikTerm reads a, b, c and d, and the check of its window with it:
// in lower case only, beside each other and right after a function word.
inline const Variablenlesart dynamikLesart(lesarten::dynamik, {});

// The value text of a slider or animation value in a term: the pattern
// "##0.0##" with a decimal point, or the whole value where three decimals
// do not hold it.
std::string reglerText(double v);

// Every alt in s made neu, from left to right; the search goes on behind
// each neu put in.
void alleErsetzen(std::string& s, const std::string& alt, const std::string& neu);

} // namespace kx

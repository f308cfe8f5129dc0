#pragma once
// A system of two arbitrary equations in at most two letters as one function
// of two variables: the sum of the squared differences of the two sides of
// each equation, which is 0 exactly where both equations hold.
#include "analysis/Hoehenfunktion.h"
#include "shell/Termpruefung.h"
#include "term/TermAuswerten.h"

#include <QString>

#include <array>
#include <optional>
#include <string>

namespace kx {

struct Zweiersystem {
    // Distinct variables of both equations (words of the language and a
    // lone E, Euler's number, not counted).
    int variablenAnzahl = 0;
    // The alphabetically first letter (it plays x) and the second (it plays
    // y), in upper case; 0 when there is none.
    char16_t ersteVariable = 0;
    char16_t zweiteVariable = 0;
    // Each equation as (lhs)-(rhs) in X and Y, cp1252; empty when the
    // system has three letters or more.
    std::array<std::string, 2> gleichungen;
    // ((lhs1)-(rhs1))^2+((lhs2)-(rhs2))^2 in X and Y, cp1252; empty when
    // the system has three letters or more.
    std::string vorlage;
};

// The two equations as the one check read them (gleichungLesen), written
// by the one writing of a read equation (gleichungAlsDifferenz); a missing
// one is empty. An
// equation without "=" counts as the term set to 0; a = b = c as
// (a)-(b)-(c) = 0.
Zweiersystem zweiersystemLesen(const std::optional<GelesenerTerm>& erste, const std::optional<GelesenerTerm>& zweite);

// The function of a template in X and Y. Along a line of constant y the
// value of y is written into the text as "(" y ")" with every digit it has,
// so y counts as exactly as x does, and that text is evaluated at each x;
// along a line of constant x each y of the values gets its own text.
class Fehlerquadratsumme : public Hoehenfunktion {
public:
    explicit Fehlerquadratsumme(std::string vorlage);
    void linie(bool xVariabel, double wert) override;
    void werte(std::span<double> v) override;
    // The text that is evaluated for the value y; nothing for a y that is
    // no finite number, where the function has no value.
    std::optional<std::string> text(double y) const;
    // The value at the point (x, y) as a computed value with its rounding,
    // for the one error a window shows; NaN where it has none.
    Rechenwert rechenwert(double x, double y) const;

private:
    std::string vorlage_;
    bool xVariabel_ = true;
    double wert_ = 0;
    // The line's y is no finite number: no value along it.
    bool linieOhneWert_ = false;
    TermMaschine maschine_;
    // The search goes back and forth between few values of y.
    Termvorrat vorrat_{16};
};

} // namespace kx

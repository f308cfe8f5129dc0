#pragma once
// A term that a renderer evaluates at many points. It owns its evaluator, so
// two terms can alternate without being prepared again at every step and
// nothing else that prepares a term in between disturbs it. A term that holds
// placeholders of user constants (bytes 211 to 220) is evaluated through
// TermMitKonstantenAuswerten, with the constants' values at each point.
#include "term/TermAuswerten.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace kx {

class Renderterm {
public:
    // An empty term counts as 0.
    explicit Renderterm(std::string term);

    // The value at x; NaN where the term is not defined there.
    double wert(double x);
    // Where wert gave NaN: true when the value exists but lies beyond the
    // range of numbers.
    bool jenseitsDesZahlbereichs(double x);
    // The values at the x values in xy, in place; NaN where not defined.
    void werte(std::span<double> xy);

private:
    std::string getippt_;
    int konstanten_ = 0;
    TermMaschine maschine_;
};

// Everything the values of the term (as Renderterm gives them) depend on:
// the term, and the names and definitions of the user constants it holds,
// as they are now. Nothing is prepared for it.
std::string rendertermSchluessel(const std::string& term);

// The values of the term as Renderterm gives them (NaN where not defined) at
// a, a + h, ..., a + (anzahl - 1) h, the i-th worked out as a + double(i) * h.
// They depend on nothing else (the user constants the term holds included),
// so they are worked out once and kept: a redraw, printout or export of the
// same record takes them again. The evaluations counted in
// termZustand().auswertungen are those of the first call.
std::shared_ptr<const std::vector<double>> behalteneWerte(const std::string& term, double a, double h,
                                                         long long anzahl);

} // namespace kx

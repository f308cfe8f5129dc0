#pragma once
// A term that a renderer evaluates at many points. It owns its evaluator, so
// two terms can alternate without being prepared again at every step and
// nothing else that prepares a term in between disturbs it. A term that holds
// placeholders of user constants (bytes 211 to 220) is evaluated through
// TermMitKonstantenAuswerten, with the constants' values at each point.
#include "term/TermAuswerten.h"

#include <span>
#include <string>

namespace kx {

class Renderterm {
public:
    // An empty term counts as 0.
    explicit Renderterm(std::string term);

    // The value at x; NaN where the term is not defined there.
    double wert(double x);
    // The values at the x values in xy, in place; NaN where not defined.
    void werte(std::span<double> xy);

private:
    std::string getippt_;
    int konstanten_ = 0;
    TermMaschine maschine_;
};

} // namespace kx

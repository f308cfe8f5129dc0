#pragma once
// A wire model of z = f(x, y) built as the 3D windows build it: the input
// bar's text of the grid's inputs read by the windows' check, then the grid
// of the read term.
#include "graph3d/Hoehenfarbe.h"
#include "graph3d/Modellbauer.h"

#include <gtest/gtest.h>

#include <optional>

namespace kxtest {

inline void dgrafBauen(kx::Streckenmodell& m, const kx::GitterEingaben& e, int hoechstzahl)
{
    const std::optional<kx::Hoehenterm> term = kx::zweiVariablenTermLesen(e.eingabe);
    if (!term) {
        ADD_FAILURE() << "refused: " << e.eingabe.toStdString();
        return;
    }
    kx::DGRAF(m, e, *term, hoechstzahl);
}

} // namespace kxtest

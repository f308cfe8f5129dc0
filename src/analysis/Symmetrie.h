#pragma once
// The symmetry test: five random samples decide whether the graph of f is
// symmetric to the y axis, to the origin, both or neither.
#include <QString>
#include <string>

namespace kx {

// Prepares the term in place (one with placeholders of user constants stays
// as it is and is evaluated with their values) and returns the verdict:
// "axial & zentral", "axial", "zentral" or "not found". The samples come
// from the shared random generator (common/Zufall.h). A sample where f is
// not defined at x or at -x counts for neither symmetry.
QString SymmetrieTest(std::string& term);

} // namespace kx

#include "analysis/AnalyseFenster.h"

namespace kx {
void analyseFensterEintragen() {}
}

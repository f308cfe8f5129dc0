#include "analysis/Symmetrie.h"

#include "common/Zufall.h"
#include "render/Graph.h"
#include "term/TermAuswerten.h"

#include <cmath>

namespace kx {

QString SymmetrieTest(std::string& term)
{
    int axial = 0, zentral = 0;
    double x = -1;
    // A term with placeholders of user constants is evaluated with their
    // values and stays as it is.
    const int konstanten = konstantenIndex(term);
    if (konstanten == 0)
        TermAuswerten(term, x, Vorbereiten);
    auto f = [&](double& bei) {
        if (konstanten == 0)
            return TermAuswerten(term, bei, Auswerten);
        std::string kopie = term;
        double y = 0;
        TermMitKonstantenAuswerten(y, kopie, bei, konstanten);
        return y;
    };
    for (int i = 0; i < 5; ++i) {
        // The sample is kept in single precision, 1 <= x < 10.
        x = double(float(9 * zufallszahl() + 1));
        const double a = f(x);
        const bool aDefiniert = termZustand().fehlerFlag != -1;
        x = -x;
        const double b = f(x);
        // A sample where f is not defined on one side or both shows no
        // symmetry: the value the evaluator gives there is no value of f.
        if (!aDefiniert || termZustand().fehlerFlag == -1)
            continue;
        if (std::fabs(b - a) < 0.01)
            ++axial;
        if (std::fabs(b + a) < 0.01)
            ++zentral;
    }
    if (axial == 5 && zentral == 5)
        return QStringLiteral("axial & zentral");
    if (axial == 5)
        return QStringLiteral("axial");
    if (zentral == 5)
        return QStringLiteral("zentral");
    return QStringLiteral("not found");
}

} // namespace kx

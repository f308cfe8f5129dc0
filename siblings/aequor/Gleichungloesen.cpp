/*
 * Builds the term (left side)-(right side) from an equation, prepares it once in a TermMaschine,
 * and lets the zero search scan -1000 to 1000 in steps of 0.01, collecting each zero it reports.
 * loesen turns those zeros into numbered answer lines, keeping only those nearest 0 when there are
 * too many. aufgabeBeantworten passes it the first task line. A Gleichungswert whose term the
 * evaluator refuses has no value at any x, so its equation is answered as not readable.
 */
#include "Gleichungloesen.h"

#include "term/Nullstellenrechnung.h"
#include "term/TermAuswerten.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace aequor {

std::string loesungText(double x)
{
    char puffer[64];
    // "%.6f" rounds to six places, and the zeros are stripped only when a point is present. For
    // example, 2.5 gives "2.500000", then "2.5". -0.0000001 gives "-0.000000", then "-0.", then
    // "-0", which the next check turns into "0".
    std::snprintf(puffer, sizeof puffer, "%.6f", x);
    std::string t = puffer;
    const std::size_t punkt = t.find('.');
    if (punkt != std::string::npos) {
        while (t.back() == '0')
            t.pop_back();
        if (t.back() == '.')
            t.pop_back();
    }
    if (t == "-0")
        t = "0";
    return t;
}

Gleichungswert::Gleichungswert(const std::string& gleichung)
{
    // "x^2=4" becomes "(x^2)-(4)". The brackets keep each side whole, so a sum on the right is
    // subtracted as a whole.
    std::string term = "(";
    for (const char c : gleichung) {
        if (c == '=')
            term += ")-(";
        else
            term += c;
    }
    term += ")";
    // Only a term the evaluator accepts is prepared. Otherwise lesbar_ stays false and wert
    // returns nothing for every x.
    lesbar_ = kx::TermWohlgeformt(term);
    if (lesbar_)
        maschine_.vorbereiten(term);
}

std::optional<double> Gleichungswert::wert(double x)
{
    if (!lesbar_)
        return std::nullopt;
    bool fehler = false;
    const double v = maschine_.wert(x, false, fehler);
    // A point where the machine reports an error, or where the value is infinite or NaN, counts as
    // having no value.
    if (fehler || !std::isfinite(v))
        return std::nullopt;
    return v;
}

std::vector<std::string> loesen(const std::string& gleichung)
{
    Gleichungswert g(gleichung);
    if (!g.lesbar())
        return {kNichtLesbar};
    // The zero search learns of a point without a value through its flag. The 0 returned there is
    // not used as a value.
    const auto f = [&g](double x, bool& fehler) {
        const std::optional<double> v = g.wert(x);
        fehler = !v;
        return v.value_or(0.0);
    };
    // (1000 - -1000) / 0.01 rounds to 200000, and the 2 added makes 200002 points for the search.
    const long long punkte = std::llround((kBis - kVon) / kSchritt) + 2;
    std::vector<double> loesungen;
    kx::nullstellenRechnen(f, kVon, kBis, kSchritt, punkte, [&loesungen](double x) { loesungen.push_back(x); });
    if (loesungen.empty())
        return {kKeineLoesung};
    // More than the list holds: the solutions nearest 0, shown in
    // increasing order as found.
    if (loesungen.size() > kHoechsteAnzahl) {
        // The stable sort by distance from 0 keeps x and -x in the order they were found. Resizing
        // then keeps the 200 nearest 0, and the second sort restores increasing order.
        std::stable_sort(loesungen.begin(), loesungen.end(),
                         [](double a, double b) { return std::fabs(a) < std::fabs(b); });
        loesungen.resize(kHoechsteAnzahl);
        std::sort(loesungen.begin(), loesungen.end());
    }
    std::vector<std::string> zeilen;
    for (const double x : loesungen)
        zeilen.push_back("x" + std::to_string(zeilen.size() + 1) + " = " + loesungText(x));
    return zeilen;
}

std::vector<std::string> aufgabeBeantworten(const std::vector<std::string>& zeilen)
{
    if (zeilen.empty())
        return {kNichtLesbar};
    return loesen(zeilen.front());
}

} // namespace aequor

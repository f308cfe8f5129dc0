#include "Gleichungloesen.h"

#include "term/Nullstellenrechnung.h"
#include "term/TermAuswerten.h"

#include <cmath>
#include <cstdio>

namespace aequor {

std::string loesungText(double x)
{
    char puffer[64];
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

std::vector<std::string> loesen(const std::string& gleichung)
{
    // (left side)-(right side): every "=" becomes ")-(".
    std::string term = "(";
    for (const char c : gleichung) {
        if (c == '=')
            term += ")-(";
        else
            term += c;
    }
    term += ")";
    if (!kx::TermWohlgeformt(term))
        return {kNichtLesbar};

    kx::TermMaschine maschine;
    maschine.vorbereiten(term);
    const auto f = [&maschine](double x, bool& fehler) {
        const double v = maschine.wert(x, false, fehler);
        if (!std::isfinite(v)) {
            fehler = true;
            return 0.0;
        }
        return v;
    };
    const long long punkte = std::llround((kBis - kVon) / kSchritt) + 2;
    std::vector<std::string> zeilen;
    kx::nullstellenRechnen(f, kVon, kBis, kSchritt, punkte, [&zeilen](double x) {
        if (zeilen.size() < kHoechsteAnzahl)
            zeilen.push_back("x" + std::to_string(zeilen.size() + 1) + " = " + loesungText(x));
    });
    if (zeilen.empty())
        return {kKeineLoesung};
    return zeilen;
}

std::vector<std::string> aufgabeBeantworten(const std::vector<std::string>& zeilen)
{
    if (zeilen.empty())
        return {kNichtLesbar};
    return loesen(zeilen.front());
}

} // namespace aequor

#include "term/Einsetzen.h"

#include "common/Termzahl.h"
#include "term/Termlaeufe.h"

#include <cctype>

namespace kx {

namespace {

char erstesZeichen(std::string_view t, size_t p)
{
    for (; p < t.size(); ++p)
        if (t[p] != ' ')
            return t[p];
    return 0;
}

// The value as the term holds it where it stands for a letter: written by
// the one writer of a value into a term.
std::optional<std::string> wertText(double v)
{
    return termzahl(v, Termstelle::Faktor);
}

} // namespace

std::string zahlAnStelle(const std::string& zahl, char davor, char danach)
{
    const char erstes = erstesZeichen(zahl, 0);
    // An operator, a bracket that opens before it or closes after it, or
    // the end of the text parts the number from what stands beside it;
    // anything else runs into it (")" before ".5" as well).
    auto trenntDavor = [](char c) { return c == 0 || std::string_view("+-*/^([").find(c) != std::string_view::npos; };
    auto trenntDanach = [](char c) { return c == 0 || std::string_view("+-*/^)]").find(c) != std::string_view::npos; };
    const std::string mal = produktZeichen(davor);
    if (erstes == '(')
        return mal + zahl;
    if (erstes == '-' || !trenntDavor(davor) || !trenntDanach(danach))
        return mal + "(" + zahl + ")";
    return zahl;
}

std::optional<std::string> werteEinsetzen(std::string_view vorlage, std::string_view buchstaben,
                                          std::span<const Einsetzung> werte)
{
    std::string aus;
    for (size_t p = 0; p < vorlage.size(); ++p) {
        const unsigned char c = static_cast<unsigned char>(vorlage[p]);
        const size_t i = c - kOffenerBuchstabe;
        if (!istOffenerBuchstabe(c) || i >= buchstaben.size()) {
            aus += char(c);
            continue;
        }
        const char buchstabe = buchstaben[i];
        const Einsetzung* e = nullptr;
        for (const Einsetzung& w : werte)
            if (std::tolower(static_cast<unsigned char>(w.buchstabe)) == std::tolower(static_cast<unsigned char>(buchstabe)))
                e = &w;
        if (!e) {
            aus += buchstabe;
            continue;
        }
        if (!e->wert.istZahl()) {
            aus += e->wert.variable();
            continue;
        }
        const std::optional<std::string> zahl = wertText(e->wert.wert());
        if (!zahl)
            return std::nullopt;
        // The mark of the next letter stands for a value as well.
        const char danach = p + 1 < vorlage.size() && istOffenerBuchstabe(static_cast<unsigned char>(vorlage[p + 1]))
                                ? '0'
                                : erstesZeichen(vorlage, p + 1);
        aus += zahlAnStelle(*zahl, aus.empty() ? 0 : aus.back(), danach);
    }
    return aus;
}

} // namespace kx

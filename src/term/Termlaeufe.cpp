#include "term/Termlaeufe.h"

namespace kx {

namespace {

char gross(char c)
{
    const unsigned char b = static_cast<unsigned char>(c);
    return b >= 'a' && b <= 'z' ? char(b - 32) : c;
}

bool zahlzeichen(char c)
{
    return (c >= '0' && c <= '9') || c == '.' || c == ',';
}

// Whether the word (upper case) stands at p of the text, in any case, and
// does not take the "e" of an "e^" (which is exp's, real language).
bool steht(std::string_view text, size_t p, std::string_view wort, bool komplex)
{
    if (wort.empty() || p + wort.size() > text.size())
        return false;
    for (size_t k = 0; k < wort.size(); ++k)
        if (gross(text[p + k]) != gross(wort[k]))
            return false;
    const size_t ende = p + wort.size();
    return komplex || ende >= text.size() || text[ende] != '^' || gross(text[ende - 1]) != 'E';
}

bool eHoch(std::string_view text, size_t p, bool komplex)
{
    return !komplex && gross(text[p]) == 'E' && p + 1 < text.size() && text[p + 1] == '^';
}

// Reads the run that starts at the letter at anfang.
Lauf laufLesen(std::string_view text, size_t anfang, std::string_view variablen, const Variablenlesart& art)
{
    Lauf l;
    l.anfang = anfang;
    size_t p = anfang;
    bool loseI = false;
    auto scheitern = [&](Laufbefund b) {
        l.befund = b;
        l.stuecke.clear();
        while (p < text.size() && laufbuchstabe(static_cast<unsigned char>(text[p])))
            ++p;
        l.ende = p;
        return l;
    };
    while (p < text.size() && laufbuchstabe(static_cast<unsigned char>(text[p]))) {
        if (eHoch(text, p, art.komplex)) {
            l.stuecke.push_back({Laufteil::EHoch, p, 1});
            ++p;
            continue;
        }
        // The longest word, name or other name at p; on a tie the function
        // word before the name before the other name.
        size_t laenge = 0;
        Laufstueck bestes{Laufteil::Funktion, p, 0};
        const Anderername* anderer = nullptr;
        for (const Termwort& w : termwoerter())
            if (w.funktion() && w.gilt(art.komplex) && w.wort.size() > laenge && steht(text, p, w.wort, art.komplex)) {
                laenge = w.wort.size();
                bestes = {Laufteil::Funktion, p, laenge, &w};
            }
        for (size_t i = 0; i < art.namen.size(); ++i)
            if (art.namen[i].size() > laenge && steht(text, p, art.namen[i], art.komplex)) {
                laenge = art.namen[i].size();
                bestes = {Laufteil::Name, p, laenge, nullptr, i};
            }
        // A user constant's name is the user's own word: another name that
        // starts with it ("acos" beside the constant a) is none.
        const bool name = bestes.art == Laufteil::Name;
        for (const Anderername& n : andereNamen())
            if (!name && n.name.size() > 1 && n.name.size() > laenge && steht(text, p, n.name, art.komplex)) {
                laenge = n.name.size();
                anderer = &n;
            }
        if (anderer && laenge == anderer->name.size()) {
            l.stelle = p;
            l.laenge = laenge;
            l.anderer = anderer;
            return scheitern(Laufbefund::AndererName);
        }
        if (laenge > 0) {
            l.stuecke.push_back(bestes);
            p += laenge;
            continue;
        }
        const char c = text[p];
        bool variable = false;
        for (char v : variablen)
            variable = variable || istVariable(c, v, art);
        if (variable) {
            if (!art.nachFunktionswort && !l.stuecke.empty() && l.stuecke.back().art == Laufteil::Funktion
                && !l.stuecke.back().wort->operandFolgt)
                return scheitern(Laufbefund::Unbekannt);
            l.stuecke.push_back({Laufteil::Variable, p, 1});
            ++p;
            continue;
        }
        const Termwort* wort = nullptr;
        for (const Termwort& w : termwoerter())
            if (!w.funktion() && w.gilt(art.komplex) && (!wort || w.wort.size() > wort->wort.size())
                && steht(text, p, w.wort, art.komplex))
                wort = &w;
        if (!wort)
            return scheitern(Laufbefund::Unbekannt);
        // The imaginary unit is written after its number ("2i"); a run that
        // reads with a lone one is told so.
        if (wort->wort == "I" && !(p == anfang && p > 0 && zahlzeichen(text[p - 1])))
            loseI = true;
        l.stuecke.push_back({Laufteil::Wort, p, wort->wort.size(), wort});
        p += wort->wort.size();
    }
    if (loseI)
        return scheitern(Laufbefund::LosesI);
    l.ende = p;
    return l;
}

} // namespace

bool laufbuchstabe(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= 192 && !istKonstantenPlatzhalter(c));
}

bool istVariable(char c, char variable, const Variablenlesart& art)
{
    return art.gleicheSchreibung ? c == variable : gross(c) == gross(variable);
}

std::vector<Lauf> laeufeLesen(std::string_view text, std::string_view variablen, const Variablenlesart& art)
{
    std::vector<Lauf> laeufe;
    for (size_t p = 0; p < text.size();) {
        if (!laufbuchstabe(static_cast<unsigned char>(text[p]))) {
            ++p;
            continue;
        }
        laeufe.push_back(laufLesen(text, p, variablen, art));
        p = laeufe.back().ende;
    }
    return laeufe;
}

} // namespace kx

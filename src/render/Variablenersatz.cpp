#include "render/Variablenersatz.h"

#include "term/Termwoerter.h"

#include <cctype>
#include <vector>

namespace kx {

namespace {

char gross(char c) { return char(std::toupper(static_cast<unsigned char>(c))); }

// Bytes 211 to 220 are the placeholders of the user constants.
bool buchstabe(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= 192 && (c < 211 || c > 220));
}

enum class Teil { Funktion, Wort, Variable };

struct Stueck {
    Teil art;
    size_t laenge;
};

// The run read as a row of words, or nothing when it is none.
bool lesen(std::string_view lauf, char variable, const Variablenlesart& art, std::vector<Stueck>& stuecke)
{
    for (size_t p = 0; p < lauf.size();) {
        size_t funktion = 0;
        // The function words of the language, the longest first.
        for (const Termwort& w : termwoerter()) {
            if (!w.funktion() || !w.gilt(art.komplex))
                continue;
            const size_t l = w.wort.size();
            bool gleich = l > funktion && p + l <= lauf.size();
            for (size_t k = 0; gleich && k < l; ++k)
                gleich = gross(lauf[p + k]) == w.wort[k];
            if (gleich)
                funktion = l;
        }
        if (funktion > 0) {
            stuecke.push_back({Teil::Funktion, funktion});
            p += funktion;
            continue;
        }
        size_t name = 0;
        for (const std::string& n : art.namen) {
            bool gleich = n.size() > name && p + n.size() <= lauf.size();
            for (size_t k = 0; gleich && k < n.size(); ++k)
                gleich = gross(lauf[p + k]) == gross(n[k]);
            if (gleich)
                name = n.size();
        }
        if (name > 0) {
            stuecke.push_back({Teil::Wort, name});
            p += name;
            continue;
        }
        const char c = lauf[p];
        const bool istVariable = art.gleicheSchreibung ? c == variable : gross(c) == gross(variable);
        if (istVariable) {
            stuecke.push_back({Teil::Variable, 1});
            ++p;
            continue;
        }
        if (p + 2 <= lauf.size() && gross(lauf[p]) == 'P' && gross(lauf[p + 1]) == 'I') {
            stuecke.push_back({Teil::Wort, 2});
            p += 2;
            continue;
        }
        const char klein = art.gleicheSchreibung ? c : char(std::tolower(static_cast<unsigned char>(c)));
        const bool wort = gross(c) == 'X' || (art.komplex && gross(c) == 'I')
                          || art.weitere.find(klein) != std::string_view::npos;
        if (!wort)
            return false;
        stuecke.push_back({Teil::Wort, 1});
        ++p;
    }
    return true;
}

} // namespace

void variableErsetzen(std::string& term, char variable, const std::string& ersatz, const Variablenlesart& art)
{
    std::string aus;
    std::vector<Stueck> stuecke;
    for (size_t p = 0; p < term.size();) {
        if (!buchstabe(static_cast<unsigned char>(term[p]))) {
            aus += term[p++];
            continue;
        }
        size_t ende = p;
        while (ende < term.size() && buchstabe(static_cast<unsigned char>(term[ende])))
            ++ende;
        const std::string_view lauf(term.data() + p, ende - p);
        stuecke.clear();
        bool ersetzen = lesen(lauf, variable, art, stuecke);
        // A variable glued to a function word: a mistyped word, unless the
        // window reads it as the argument, or the word is exp (e^n).
        for (size_t i = 1; ersetzen && i < stuecke.size(); ++i) {
            if (stuecke[i].art != Teil::Variable || stuecke[i - 1].art != Teil::Funktion || art.nachFunktionswort)
                continue;
            size_t anfang = 0;
            for (size_t k = 0; k + 1 < i; ++k)
                anfang += stuecke[k].laenge;
            ersetzen = stuecke[i - 1].laenge == 3 && gross(lauf[anfang]) == 'E';
        }
        if (!ersetzen) {
            aus.append(lauf);
        } else {
            size_t q = 0;
            for (const Stueck& s : stuecke) {
                if (s.art == Teil::Variable)
                    aus += ersatz;
                else
                    aus.append(lauf.substr(q, s.laenge));
                q += s.laenge;
            }
        }
        p = ende;
    }
    term = std::move(aus);
}

} // namespace kx

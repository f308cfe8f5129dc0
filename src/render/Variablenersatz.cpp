#include "render/Variablenersatz.h"

#include "term/Termwoerter.h"

#include <cctype>
#include <vector>

namespace kx {

namespace {

char gross(char c) { return char(std::toupper(static_cast<unsigned char>(c))); }

bool buchstabe(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= 192 && !istKonstantenPlatzhalter(c));
}

bool zahlzeichen(char c)
{
    return (c >= '0' && c <= '9') || c == '.' || c == ',';
}

enum class Teil { Funktion, Wort, Variable };

struct Stueck {
    Teil art;
    size_t laenge;
    const Termwort* wort = nullptr; // the function word, for a Funktion
};

// The longest word of the table at p of the run among those the filter
// takes; its length, 0 for none.
template <class Filter>
size_t laengstesWort(std::string_view lauf, size_t p, bool komplex, Filter nimmt, const Termwort** gefunden)
{
    size_t laenge = 0;
    for (const Termwort& w : termwoerter()) {
        if (!nimmt(w) || !w.gilt(komplex))
            continue;
        const size_t l = w.wort.size();
        bool gleich = l > laenge && p + l <= lauf.size();
        for (size_t k = 0; gleich && k < l; ++k)
            gleich = gross(lauf[p + k]) == w.wort[k];
        if (gleich) {
            laenge = l;
            *gefunden = &w;
        }
    }
    return laenge;
}

// The run read as a row of words, or nothing when it is none.
bool lesen(std::string_view lauf, char variable, const Variablenlesart& art, std::vector<Stueck>& stuecke)
{
    for (size_t p = 0; p < lauf.size();) {
        const Termwort* wort = nullptr;
        // The function words of the language, the longest first.
        if (size_t l = laengstesWort(lauf, p, art.komplex, [](const Termwort& w) { return w.funktion(); }, &wort)) {
            stuecke.push_back({Teil::Funktion, l, wort});
            p += l;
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
        // The other words of the language: x, pi and, in the complex one, i.
        if (size_t l = laengstesWort(lauf, p, art.komplex, [](const Termwort& w) { return !w.funktion(); }, &wort)) {
            stuecke.push_back({Teil::Wort, l});
            p += l;
            continue;
        }
        const char klein = art.gleicheSchreibung ? c : char(std::tolower(static_cast<unsigned char>(c)));
        if (art.weitere.find(klein) == std::string_view::npos)
            return false;
        stuecke.push_back({Teil::Wort, 1});
        ++p;
    }
    return true;
}

// The last character of the text other than a blank, and the first one
// from position p on; 0 where there is none.
char letztesZeichen(std::string_view t)
{
    for (size_t p = t.size(); p-- > 0;)
        if (t[p] != ' ')
            return t[p];
    return 0;
}

char erstesZeichen(std::string_view t, size_t p)
{
    for (; p < t.size(); ++p)
        if (t[p] != ' ')
            return t[p];
    return 0;
}

void ersetzenMit(std::string& term, char variable, const std::string& ersatz, const Variablenlesart& art, bool zahl)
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
        // window reads it as the argument, or the word takes it as its
        // operand.
        for (size_t i = 1; ersetzen && i < stuecke.size(); ++i)
            if (stuecke[i].art == Teil::Variable && stuecke[i - 1].art == Teil::Funktion && !art.nachFunktionswort)
                ersetzen = stuecke[i - 1].wort->operandFolgt;
        if (!ersetzen) {
            aus.append(lauf);
        } else {
            size_t q = 0;
            for (const Stueck& s : stuecke) {
                if (s.art != Teil::Variable)
                    aus.append(lauf.substr(q, s.laenge));
                else if (zahl)
                    aus += zahlAnStelle(ersatz, letztesZeichen(aus), erstesZeichen(term, p + q + 1));
                else
                    aus += ersatz;
                q += s.laenge;
            }
        }
        p = ende;
    }
    term = std::move(aus);
}

} // namespace

std::string zahlAnStelle(const std::string& zahl, char davor, char danach)
{
    const char erstes = erstesZeichen(zahl, 0);
    if (erstes == '(')
        return zahl;
    if (erstes == '-' || zahlzeichen(davor) || zahlzeichen(danach))
        return "(" + zahl + ")";
    return zahl;
}

void zahlFuerText(std::string& term, std::string_view text, const std::string& zahl)
{
    if (text.empty())
        return;
    std::string aus;
    size_t von = 0;
    for (size_t p = term.find(text); p != std::string::npos; p = term.find(text, von)) {
        aus.append(term, von, p - von);
        von = p + text.size();
        aus += zahlAnStelle(zahl, letztesZeichen(aus), erstesZeichen(term, von));
    }
    aus.append(term, von);
    term = std::move(aus);
}

void variableErsetzen(std::string& term, char variable, const std::string& ersatz, const Variablenlesart& art)
{
    ersetzenMit(term, variable, ersatz, art, false);
}

void zahlEinsetzen(std::string& term, char variable, const std::string& zahl, const Variablenlesart& art)
{
    ersetzenMit(term, variable, zahl, art, true);
}

std::string abgesetzteVariable(const std::string& text, char variable, const Variablenlesart& art)
{
    std::string aus;
    for (size_t p = 0; p < text.size();) {
        const bool nachWort =
            p > 0 && text[p - 1] == ' ' && buchstabe(static_cast<unsigned char>(letztesZeichen(aus)));
        size_t ende = p;
        while (ende < text.size() && buchstabe(static_cast<unsigned char>(text[ende])))
            ++ende;
        if (ende == p) {
            aus += text[p++];
            continue;
        }
        const char c = text[p];
        const bool istVariable = art.gleicheSchreibung ? c == variable : gross(c) == gross(variable);
        if (nachWort && ende == p + 1 && istVariable)
            aus += std::string("(") + c + ")";
        else
            aus.append(text, p, ende - p);
        p = ende;
    }
    return aus;
}

} // namespace kx

#include "term/Termlaeufe.h"

#include <algorithm>

namespace kx {

namespace {

char gross(char c)
{
    const unsigned char b = static_cast<unsigned char>(c);
    return b >= 'a' && b <= 'z' ? char(b - 32) : c;
}

// The last character other than a blank (blanks go before a term is
// evaluated, so "pi r" is pi r); 0 for none.
char letztesZeichen(std::string_view t)
{
    const size_t p = t.find_last_not_of(' ');
    return p == std::string_view::npos ? 0 : t[p];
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

// Whether the name of a user constant stands at p of the text in exactly
// its case. A whole name before "^" is the name ("Kante^3"), not a word
// ending in the "e" of "e^".
bool nameSteht(std::string_view text, size_t p, std::string_view name)
{
    return !name.empty() && p + name.size() <= text.size() && text.substr(p, name.size()) == name;
}

// Whether a name is a word of the language other than a function (x, pi,
// in the complex language i): the language's word comes first, so that a
// constant named x leaves every x the variable.
bool sprachwort(std::string_view name, bool komplex)
{
    for (const Termwort& w : termwoerter())
        if (!w.funktion() && w.gilt(komplex) && w.wort.size() == name.size()) {
            bool gleich = true;
            for (size_t k = 0; gleich && k < name.size(); ++k)
                gleich = gross(name[k]) == w.wort[k];
            if (gleich)
                return true;
        }
    return false;
}

bool eHoch(std::string_view text, size_t p, bool komplex)
{
    return !komplex && gross(text[p]) == 'E' && p + 1 < text.size() && text[p + 1] == '^';
}

// Whether the run at anfang is a lone "e": the letter alone, no number
// beside it ("2e", "e2", "1e3" are no Euler's number), and neither the
// "e^" of exp nor a word before a bracket ("e(2)").
bool alleinstehendesE(std::string_view text, size_t anfang)
{
    if (gross(text[anfang]) != 'E' || (anfang > 0 && zahlzeichen(text[anfang - 1])))
        return false;
    if (anfang + 1 == text.size())
        return true;
    const char danach = text[anfang + 1];
    return !laufbuchstabe(static_cast<unsigned char>(danach)) && !zahlzeichen(danach) && danach != '^'
           && danach != '(';
}

// Whether a letter is the window's own even where the name of a user
// constant starts at it: a letter of the entry in exactly the case it lists
// (an equation's letters all are). A window letter in the other case is the
// letter only where no constant's name stands there ("T" beside a constant
// T is that constant, in a window whose t reads in either case).
bool eigenerBuchstabe(char c, const Variablenlesart& art)
{
    if (art.lesart.gleichung)
        return fensterbuchstabe(c, art);
    return art.lesart.variablen.find(c) != std::string_view::npos;
}

// Reads the run that starts at the letter at anfang.
Lauf laufLesen(std::string_view text, size_t anfang, const Variablenlesart& art)
{
    Lauf l;
    l.anfang = anfang;
    if (art.lesart.eAllein && alleinstehendesE(text, anfang)) {
        l.stuecke.push_back({Laufteil::Euler, anfang, 1});
        l.ende = anfang + 1;
        return l;
    }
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
        // A constant's name before "^" is the name only where the window
        // reads the constants; where it does not, the "e" of "e^" is exp,
        // as it is with no constant defined.
        const bool nameHier = art.lesart.konstanten && !eigenerBuchstabe(text[p], art)
                              && std::any_of(art.namen.begin(), art.namen.end(),
                                             [&](const std::string& n) { return nameSteht(text, p, n); });
        if (!nameHier && eHoch(text, p, art.lesart.komplex)) {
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
            if (w.funktion() && w.gilt(art.lesart.komplex) && w.wort.size() > laenge && steht(text, p, w.wort, art.lesart.komplex)) {
                laenge = w.wort.size();
                bestes = {Laufteil::Funktion, p, laenge, &w};
            }
        // The window's own letters come before the user's constants: no name
        // starts at one of them ("a" beside a constant a is the window's a).
        const bool eigener = eigenerBuchstabe(text[p], art);
        for (size_t i = 0; i < art.namen.size() && !eigener; ++i)
            if (art.namen[i].size() > laenge && nameSteht(text, p, art.namen[i]) && !sprachwort(art.namen[i], art.lesart.komplex)) {
                laenge = art.namen[i].size();
                bestes = {Laufteil::Name, p, laenge, nullptr, i};
            }
        // A user constant's name is the user's own word: another name that
        // starts with it ("acos" beside the constant a) is none.
        const bool name = bestes.art == Laufteil::Name;
        for (const Anderername& n : andereNamen())
            if (!name && n.name.size() > 1 && n.name.size() > laenge && steht(text, p, n.name, art.lesart.komplex)) {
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
        // In an equation pi is pi, not the letters p and i.
        const Termwort* langesWort = nullptr;
        if (art.lesart.gleichung)
            for (const Termwort& w : termwoerter())
                if (!w.funktion() && w.gilt(art.lesart.komplex) && w.wort.size() > 1
                    && (!langesWort || w.wort.size() > langesWort->wort.size()) && steht(text, p, w.wort, art.lesart.komplex))
                    langesWort = &w;
        if (langesWort) {
            l.stuecke.push_back({Laufteil::Wort, p, langesWort->wort.size(), langesWort});
            p += langesWort->wort.size();
            continue;
        }
        if (fensterbuchstabe(c, art)) {
            if (!art.lesart.nachFunktionswort && !l.stuecke.empty() && l.stuecke.back().art == Laufteil::Funktion
                && !l.stuecke.back().wort->operandFolgt)
                return scheitern(Laufbefund::Unbekannt);
            l.stuecke.push_back({Laufteil::Variable, p, 1});
            ++p;
            continue;
        }
        const Termwort* wort = nullptr;
        for (const Termwort& w : termwoerter())
            if (!w.funktion() && w.gilt(art.lesart.komplex) && !(art.lesart.konstant && w.wort == "X")
                && (!wort || w.wort.size() > wort->wort.size()) && steht(text, p, w.wort, art.lesart.komplex))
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
    return art.lesart.gleicheSchreibung ? c == variable : gross(c) == gross(variable);
}

bool fensterbuchstabe(char c, const Variablenlesart& art)
{
    if (art.lesart.gleichung)
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    return std::any_of(art.lesart.variablen.begin(), art.lesart.variablen.end(),
                       [&](char v) { return istVariable(c, v, art); });
}

std::string produktZeichen(char davor)
{
    return davor == 'I' || davor == 'i' ? "*" : "";
}

std::string laeufeUmschreiben(std::string_view text, const std::vector<Lauf>& laeufe,
                              const std::function<void(std::string& aus, const Laufstueck& s)>& stueck)
{
    std::string aus;
    size_t p = 0;
    for (const Lauf& l : laeufe) {
        aus.append(text, p, l.anfang - p);
        p = l.ende;
        if (l.befund != Laufbefund::Gelesen) {
            aus += laufText(text, l);
            continue;
        }
        for (const Laufstueck& s : l.stuecke)
            stueck(aus, s);
    }
    aus.append(text, p);
    return aus;
}

std::string namenErsetzen(std::string_view text, const Variablenlesart& art,
                          const std::function<std::string(size_t)>& ersatz)
{
    return laeufeUmschreiben(text, laeufeLesen(text, art), [&](std::string& aus, const Laufstueck& s) {
        if (s.art == Laufteil::Name)
            aus += produktZeichen(letztesZeichen(aus)) + ersatz(s.name);
        else
            aus.append(text, s.anfang, s.laenge);
    });
}

std::vector<Lauf> laeufeLesen(std::string_view text, const Variablenlesart& art)
{
    std::vector<Lauf> laeufe;
    for (size_t p = 0; p < text.size();) {
        if (!laufbuchstabe(static_cast<unsigned char>(text[p]))) {
            ++p;
            continue;
        }
        laeufe.push_back(laufLesen(text, p, art));
        p = laeufe.back().ende;
    }
    return laeufe;
}

} // namespace kx

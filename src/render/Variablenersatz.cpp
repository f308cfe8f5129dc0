#include "render/Variablenersatz.h"

namespace kx {

namespace {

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

// Whether only blanks stand between the two positions.
bool nurLeer(std::string_view t, size_t von, size_t bis)
{
    return t.substr(von, bis - von).find_first_not_of(' ') == std::string_view::npos;
}

void ersetzenMit(std::string& term, char variable, const std::string& ersatz, const Variablenlesart& art, bool zahl)
{
    const std::vector<Lauf> laeufe = laeufeLesen(term, art);
    // The pieces of the runs that read, in order, and for each whether the
    // one before it touches it: in its run, or across blanks only, which are
    // gone when the term is evaluated.
    struct Teil {
        const Laufstueck* stueck;
        bool beruehrtVorigen;
    };
    std::vector<Teil> teile;
    for (size_t k = 0; k < laeufe.size(); ++k) {
        if (laeufe[k].befund != Laufbefund::Gelesen)
            continue;
        for (size_t i = 0; i < laeufe[k].stuecke.size(); ++i) {
            const bool beruehrt = i > 0
                                  || (k > 0 && laeufe[k - 1].befund == Laufbefund::Gelesen
                                      && nurLeer(term, laeufe[k - 1].ende, laeufe[k].anfang));
            teile.push_back({&laeufe[k].stuecke[i], beruehrt});
        }
    }
    auto ersetzt = [&](const Laufstueck& s) {
        return s.art == Laufteil::Variable && istVariable(term[s.anfang], variable, art);
    };
    size_t t = 0;
    term = laeufeUmschreiben(term, laeufe, [&](std::string& aus, const Laufstueck& s) {
        const size_t i = t++;
        if (!ersetzt(s)) {
            aus.append(term, s.anfang, s.laenge);
        } else if (zahl) {
            aus += zahlAnStelle(ersatz, letztesZeichen(aus), erstesZeichen(term, s.anfang + 1));
        } else if (art.lesart.komplex) {
            aus += ersatz;
        } else {
            // Beside another piece the letter is a factor, as the reader
            // read it: the product is written out ("tt" is X*X, "pit"
            // PI*X, "pi t" PI*X), except after a function word, whose
            // argument it is ("sint", "sin t").
            if (teile[i].beruehrtVorigen && teile[i - 1].stueck->art != Laufteil::Funktion)
                aus += '*';
            aus += ersatz;
            if (i + 1 < teile.size() && teile[i + 1].beruehrtVorigen && !ersetzt(*teile[i + 1].stueck))
                aus += '*';
        }
    });
}

} // namespace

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
    // Whether the last run of aus ends with a function word.
    auto nachFunktion = [&] {
        size_t ende = aus.size();
        while (ende > 0 && aus[ende - 1] == ' ')
            --ende;
        size_t anfang = ende;
        while (anfang > 0 && laufbuchstabe(static_cast<unsigned char>(aus[anfang - 1])))
            --anfang;
        if (anfang == ende)
            return false;
        const std::string_view lauf(aus.data() + anfang, ende - anfang);
        Lesart nurWoerter = art.lesart;
        nurWoerter.variablen = std::string_view();
        const Variablenlesart woerter(nurWoerter, {});
        const std::vector<Lauf> l = laeufeLesen(lauf, woerter);
        return l.size() == 1 && l[0].befund == Laufbefund::Gelesen && l[0].ende == lauf.size()
               && l[0].stuecke.back().art == Laufteil::Funktion;
    };
    for (size_t p = 0; p < text.size();) {
        const bool nachWort = p > 0 && text[p - 1] == ' ' && nachFunktion();
        size_t ende = p;
        while (ende < text.size() && laufbuchstabe(static_cast<unsigned char>(text[ende])))
            ++ende;
        if (ende == p) {
            aus += text[p++];
            continue;
        }
        const char c = text[p];
        if (nachWort && ende == p + 1 && istVariable(c, variable, art))
            aus += std::string("(") + c + ")";
        else
            aus.append(text, p, ende - p);
        p = ende;
    }
    return aus;
}

} // namespace kx

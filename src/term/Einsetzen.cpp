#include "term/Einsetzen.h"

#include "common/Termzahl.h"
#include "term/Termlaeufe.h"

#include <cctype>
#include <cmath>
#include <vector>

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

// What werte give for the letter of index i, if anything.
const Einsetzung* einsetzungFuer(size_t i, std::string_view buchstaben, std::span<const Einsetzung> werte)
{
    if (i >= buchstaben.size())
        return nullptr;
    const Einsetzung* e = nullptr;
    for (const Einsetzung& w : werte)
        if (std::tolower(static_cast<unsigned char>(w.buchstabe)) == std::tolower(static_cast<unsigned char>(buchstaben[i])))
            e = &w;
    return e;
}

} // namespace

std::optional<Fakultaet> fakultaetBis(std::string_view t, size_t p)
{
    if (p == 0 || p >= t.size() || t[p] != '!')
        return std::nullopt;
    auto marke = [&](size_t k) { return istOffenerBuchstabe(static_cast<unsigned char>(t[k])); };
    if (marke(p - 1))
        return Fakultaet{p - 1, p + 1, size_t(static_cast<unsigned char>(t[p - 1]) - kOffenerBuchstabe), 1, 0};
    if (t[p - 1] != ')')
        return std::nullopt;
    const size_t auf = t.rfind('(', p - 1);
    if (auf == std::string_view::npos)
        return std::nullopt;
    // The bracket holds a*m+b: a whole number a (1 where none stands, a "*"
    // after it or none), the mark, then "+" and a whole number b or nothing.
    const std::string_view innen = t.substr(auf + 1, p - 2 - auf);
    size_t k = 0;
    // A whole number read at k into wert, which keeps its value where none stands.
    auto ganzeZahl = [&](double& wert) {
        const size_t anfang = k;
        double w = 0;
        for (; k < innen.size() && std::isdigit(static_cast<unsigned char>(innen[k])); ++k)
            w = w * 10 + (innen[k] - '0');
        if (k > anfang)
            wert = w;
        return k > anfang;
    };
    double faktor = 1, summand = 0;
    if (ganzeZahl(faktor) && k < innen.size() && innen[k] == '*')
        ++k;
    if (k >= innen.size() || !istOffenerBuchstabe(static_cast<unsigned char>(innen[k])))
        return std::nullopt;
    const size_t buchstabe = static_cast<unsigned char>(innen[k]) - kOffenerBuchstabe;
    ++k;
    if (k < innen.size() && (innen[k] != '+' || (++k, !ganzeZahl(summand))))
        return std::nullopt;
    // The mark alone in brackets is the argument of a function word as the
    // read text writes it ("sin n!" reads "sin(m)!"): no factorial.
    if (k != innen.size() || innen.size() == 1)
        return std::nullopt;
    return Fakultaet{auf, p + 1, buchstabe, faktor, summand};
}

double fakultaetVon(double v)
{
    double f = 1;
    for (double k = 2; k <= v && std::isfinite(f); ++k)
        f *= k;
    return f;
}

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
    // The factorials of the letters that get a number, in order.
    std::vector<std::pair<Fakultaet, double>> fakultaeten;
    for (size_t p = vorlage.find('!'); p != std::string_view::npos; p = vorlage.find('!', p + 1))
        if (const std::optional<Fakultaet> f = fakultaetBis(vorlage, p))
            if (const Einsetzung* e = einsetzungFuer(f->buchstabe, buchstaben, werte); e && e->wert.istZahl())
                fakultaeten.emplace_back(*f, fakultaetVon(f->faktor * e->wert.wert() + f->summand));
    size_t naechste = 0;
    std::string aus;
    // The number written where the text from p to ende stood.
    auto zahlSchreiben = [&](double v, size_t ende) {
        const std::optional<std::string> zahl = wertText(v);
        if (!zahl)
            return false;
        // The mark of the next letter stands for a value as well.
        const char danach = ende < vorlage.size() && istOffenerBuchstabe(static_cast<unsigned char>(vorlage[ende]))
                                ? '0'
                                : erstesZeichen(vorlage, ende);
        aus += zahlAnStelle(*zahl, aus.empty() ? 0 : aus.back(), danach);
        return true;
    };
    for (size_t p = 0; p < vorlage.size(); ++p) {
        if (naechste < fakultaeten.size() && fakultaeten[naechste].first.anfang == p) {
            const auto& [f, wert] = fakultaeten[naechste++];
            if (!zahlSchreiben(wert, f.ende))
                return std::nullopt;
            p = f.ende - 1;
            continue;
        }
        const unsigned char c = static_cast<unsigned char>(vorlage[p]);
        const size_t i = c - kOffenerBuchstabe;
        if (!istOffenerBuchstabe(c) || i >= buchstaben.size()) {
            aus += char(c);
            continue;
        }
        const Einsetzung* e = einsetzungFuer(i, buchstaben, werte);
        if (!e) {
            aus += buchstaben[i];
            continue;
        }
        if (!e->wert.istZahl()) {
            aus += e->wert.variable();
            continue;
        }
        if (!zahlSchreiben(e->wert.wert(), p + 1))
            return std::nullopt;
    }
    return aus;
}

} // namespace kx

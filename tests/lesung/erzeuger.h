#pragma once
// The generator of the property tests of tests/lesung/: the entries of the
// table of readings and how each is tried, the user constants the tests
// define (names that collide with the windows' letters, with function words
// and with e), and terms of the language's grammar generated as trees
// (baum.h) that carry their value, typed glued, with blanks and with every
// "*" written out.
#include "baum.h"

#include "common/Cp1252.h"
#include "shell/ShellZustand.h"
#include "term/Termlaeufe.h"
#include "term/Termwoerter.h"

#include <QString>
#include <rapidcheck.h>

#include <cctype>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lesung {

using namespace kx;

// ---- The entries and how each is tried -----------------------------------

// How the terms of an entry are tried: read by the one check and valued by
// the real or the complex evaluator; sent as an equation; read as a box;
// worked out as a formula's right side.
enum class Weg { Reell, Komplex, Gleichung, Zahlfeld, Formel };

// Every entry of the table names its way here; an entry added to the table
// without one fails JederEintragHatEinenWeg.
inline std::optional<Weg> wegVon(std::string_view eintrag)
{
    static const std::pair<std::string_view, Weg> wege[] = {
        {"funktion", Weg::Reell},   {"ohneKonstanten", Weg::Reell}, {"folge", Weg::Reell}, {"reihe", Weg::Reell},
        {"parameter", Weg::Reell},  {"polar", Weg::Reell},         {"schar", Weg::Reell},
        {"dynamik", Weg::Reell},    {"zweiVariablen", Weg::Reell}, {"komplex", Weg::Komplex},
        {"gleichung", Weg::Gleichung}, {"definition", Weg::Reell}, {"notiz", Weg::Reell},
        {"zahl", Weg::Zahlfeld},    {"zahlInGrad", Weg::Zahlfeld}, {"gleichungMitE", Weg::Gleichung},
        {"formel", Weg::Formel},
    };
    for (const auto& [name, weg] : wege)
        if (name == eintrag)
            return weg;
    return std::nullopt;
}

// The values the letters take: x where the window keeps it, and each
// window's letter (put into the read term as the windows put them in).
inline const Belegung& buchstabenwerte()
{
    static const Belegung b{{'a', 0.7}, {'b', -1.3}, {'c', 2.2}, {'d', 0.4}, {'n', 3},
                            {'t', 0.7}, {'y', -0.6}, {'z', 0}};
    return b;
}

// What a generated term of an entry may hold, from its entry alone: its own
// letters (in either case where it reads them so), x where the window's
// variable is x (its suggested variable; a window whose letter becomes the
// evaluator's x has no x of its own), the user constants where it reads
// them, the function words its language has a rule for.
struct Sprache {
    std::string_view name;
    const Lesart* lesart;
    Weg weg;
    std::string buchstaben;
    std::vector<std::string> woerter;
    bool eHoch;
};

inline std::vector<std::string> funktionswoerter(bool komplex)
{
    std::vector<std::string> v;
    for (const Termwort& t : termwoerter()) {
        if (!t.funktion() || !t.gilt(komplex) || t.wort == "MOD")
            continue;
        if (komplex && !komplexesWort(t.wort))
            continue;
        v.emplace_back(t.wort);
    }
    return v;
}

inline Sprache spracheVon(const lesarten::Eintrag& e)
{
    Sprache s{e.name, e.lesart, *wegVon(e.name), {}, funktionswoerter(e.lesart->komplex), !e.lesart->komplex};
    if (s.weg == Weg::Zahlfeld || s.weg == Weg::Gleichung)
        return s;
    if (s.weg == Weg::Formel) {
        // A formula's names (three of them, in their case; the values
        // formelWerte gives them), its functions sin, cos and tan in small
        // letters, no "e^" (e is a name there).
        s.buchstaben = "abc";
        s.woerter = {"SIN", "COS", "TAN"};
        s.eHoch = false;
        return s;
    }
    s.buchstaben = std::string(e.lesart->variablen);
    if (e.lesart->vorschlag == 'x' && !e.lesart->komplex && s.buchstaben.find('x') == std::string::npos)
        s.buchstaben += 'x';
    return s;
}

inline std::vector<Sprache> sprachen(Weg weg)
{
    std::vector<Sprache> v;
    for (const lesarten::Eintrag& e : lesarten::alle)
        if (wegVon(e.name) == weg)
            v.push_back(spracheVon(e));
    return v;
}

// The user constants: names that collide with the windows' letters, with
// function words and with e, and names with digits; each with its value.
struct Konstante {
    const char* name;
    const char* definition;
    double wert;
};
inline const std::vector<Konstante>& konstanten()
{
    static const std::vector<Konstante> k{
        {"a", "2", 2},     {"T", "3", 3},         {"n", "5", 5},        {"k", "0.5", 0.5}, {"v0", "1.5", 1.5},
        {"Kante", "2", 2}, {"sinus", "3", 3},     {"R", "3", 3},        {"r", "1", 1},     {"Y", "4", 4},
    };
    return k;
}

// The constants whose names are words of the entry: none that starts at a
// letter of the window in the case the entry lists it, which is the
// window's own; one that starts at the letter in the other case ("T" beside
// the t of a parameter curve) is the constant.
inline std::vector<Konstante> eigeneNamen(const Sprache& s)
{
    std::vector<Konstante> v;
    for (const Konstante& k : konstanten())
        if (s.lesart->variablen.find(k.name[0]) == std::string_view::npos)
            v.push_back(k);
    return v;
}

// Whether a user constant has exactly this one-letter name: the window's
// letter typed in the other case is then that constant, not the letter.
inline bool konstantenname(char c)
{
    for (const Konstante& k : konstanten())
        if (k.name[0] == c && k.name[1] == 0)
            return true;
    return false;
}

inline void konstantenSetzen(bool an)
{
    ShellZustand& z = shellZustand();
    for (size_t i = 0; i < konstanten().size(); ++i) {
        z.nutzerNamen[i + 1] = an ? QString::fromLatin1(konstanten()[i].name) : QString();
        z.nutzerDefinitionen[i + 1] = an ? QString::fromLatin1(konstanten()[i].definition) : QString();
    }
}

// ---- The generator -------------------------------------------------------

template <class T>
inline rc::Gen<T> gewichtet(std::vector<std::pair<std::size_t, rc::Gen<T>>> wahl)
{
    size_t summe = 0;
    for (const auto& w : wahl)
        summe += w.first;
    return rc::gen::mapcat(rc::gen::inRange<size_t>(0, summe), [wahl](size_t r) {
        for (const auto& [gewicht, gen] : wahl) {
            if (r < gewicht)
                return gen;
            r -= gewicht;
        }
        return wahl.back().second;
    });
}

inline std::string inSchreibung(std::string w, unsigned muster)
{
    for (size_t k = 0; k < w.size(); ++k)
        w[k] = char(muster >> (k % 16) & 1u ? std::toupper(static_cast<unsigned char>(w[k]))
                                             : std::tolower(static_cast<unsigned char>(w[k])));
    return w;
}

// A number as a pupil types it, whole or with one or two decimals (bruch
// gives them) after a comma or a point, and the same with a point.
inline std::pair<std::string, std::string> getippteZahl(int ganz, int stellen, int bruch, bool komma)
{
    std::string text = std::to_string(ganz), punkt = text;
    if (stellen > 0) {
        const std::string b = stellen == 1 ? std::to_string(bruch % 10) : std::to_string(100 + bruch).substr(1);
        text += (komma ? "," : ".") + b;
        punkt += "." + b;
    }
    return {text, punkt};
}

// A number as typed: an integer, or a decimal with a comma or a point.
inline rc::Gen<Baum> zahl(bool imaginaer)
{
    return rc::gen::map(rc::gen::tuple(rc::gen::inRange(0, 21), rc::gen::inRange(0, 3), rc::gen::inRange(0, 100),
                                       rc::gen::arbitrary<bool>()),
                        [imaginaer](std::tuple<int, int, int, bool> t) {
                            const auto [ganz, stellen, bruch, komma] = t;
                            const auto [text, punkt] = getippteZahl(ganz, stellen, bruch, komma);
                            Knoten k{Knoten::Art::Zahl};
                            k.zahl = std::strtod(punkt.c_str(), nullptr);
                            k.text = text;
                            if (imaginaer) {
                                k.imaginaer = true;
                                k.text += "i";
                            }
                            return knoten(k);
                        });
}

// A number with an exponent, which no term reads.
inline rc::Gen<Baum> exponentZahl()
{
    return rc::gen::map(rc::gen::tuple(rc::gen::inRange(1, 10), rc::gen::inRange(-3, 4), rc::gen::arbitrary<bool>()),
                        [](std::tuple<int, int, bool> t) {
                            const auto [m, e, klein] = t;
                            Knoten k{Knoten::Art::Exponent};
                            k.text = std::to_string(m) + ",5" + (klein ? "e" : "E") + std::to_string(e);
                            return knoten(k);
                        });
}

// The π of a formula: the window puts 3.141593 in for it.
inline constexpr char kFormelPiMarke = '\x03';
inline Knoten formelPi()
{
    Knoten k{};
    k.art = Knoten::Art::Konstante;
    k.text = std::string(1, kFormelPiMarke);
    k.zahl = 3.141593;
    return k;
}

// A generated right side as the window holds it: the mark made π.
inline QString formeltext(const std::string& text)
{
    QString t = QString::fromLatin1(text.c_str());
    t.replace(QChar(kFormelPiMarke), QChar(0x03C0));
    return t;
}

inline rc::Gen<Baum> buchstabe(const Sprache& s)
{
    return rc::gen::map(rc::gen::pair(rc::gen::elementOf(s.buchstaben), rc::gen::arbitrary<bool>()),
                        [s](std::pair<char, bool> p) {
                            Knoten k{Knoten::Art::Buchstabe};
                            k.buchstabe = p.first;
                            // x is a word of the language, in either case;
                            // the window's letters as its entry reads them,
                            // in the other case only where no constant has
                            // that name.
                            const char gross = char(std::toupper(static_cast<unsigned char>(p.first)));
                            const bool beide =
                                p.first == 'x' || (!s.lesart->gleicheSchreibung && !konstantenname(gross));
                            k.text = std::string(1, beide && p.second ? gross : p.first);
                            return knoten(k);
                        });
}

struct Rahmen {
    Sprache sprache;
    std::vector<Konstante> namen; // the constants a term may name
    bool exponenten = false;      // numbers with an exponent among the numbers
};

inline rc::Gen<Baum> summe(const Rahmen& r, int tiefe);

inline rc::Gen<Baum> atom(const Rahmen& r, int tiefe)
{
    const Sprache& s = r.sprache;
    std::vector<std::pair<size_t, rc::Gen<Baum>>> wahl;
    wahl.push_back({4, zahl(false)});
    if (s.weg == Weg::Komplex)
        wahl.push_back({2, zahl(true)});
    if (r.exponenten)
        wahl.push_back({1, exponentZahl()});
    if (!s.buchstaben.empty())
        wahl.push_back({6, buchstabe(s)});
    if (s.weg == Weg::Formel)
        // The window's π, the number 3.141593 (its mark stands for it
        // until the text is made a QString).
        wahl.push_back({1, rc::gen::just(knoten(formelPi()))});
    else
        wahl.push_back({1, rc::gen::map(rc::gen::inRange<unsigned>(0, 4), [](unsigned c) {
                            Knoten k{};
                            k.art = Knoten::Art::Pi;
                            k.text = inSchreibung("pi", c);
                            return knoten(k);
                        })});
    if (!r.namen.empty())
        wahl.push_back({3, rc::gen::map(rc::gen::elementOf(r.namen), [](const Konstante& c) {
                            Knoten k{Knoten::Art::Konstante};
                            k.text = c.name;
                            k.zahl = c.wert;
                            return knoten(k);
                        })});
    if (s.weg == Weg::Zahlfeld)
        // Euler's number, which a box reads alone as "e".
        wahl.push_back({1, rc::gen::just(knoten(Knoten{Knoten::Art::Konstante, "e", std::exp(1.0)}))});
    // A negative number as a factor.
    wahl.push_back({1, rc::gen::map(zahl(false), [](Baum z) {
                        Knoten n{Knoten::Art::Summe};
                        n.minus = true;
                        n.kinder = {z};
                        Knoten k{Knoten::Art::Klammer};
                        k.kinder = {knoten(n)};
                        return knoten(k);
                    })});
    if (tiefe > 0) {
        wahl.push_back({2, rc::gen::map(summe(r, tiefe - 1), [](Baum innen) {
                            Knoten k{Knoten::Art::Klammer};
                            k.kinder = {innen};
                            return knoten(k);
                        })});
        wahl.push_back({3, rc::gen::map(rc::gen::tuple(rc::gen::elementOf(s.woerter),
                                                       rc::gen::inRange<unsigned>(0, 1u << 8), summe(r, tiefe - 1)),
                                        [klein = s.weg == Weg::Formel](std::tuple<std::string, unsigned, Baum> t) {
                                            Knoten k{Knoten::Art::Funktion};
                                            // A formula knows its words in small letters only.
                                            k.text = inSchreibung(std::get<0>(t), klein ? 0 : std::get<1>(t));
                                            k.kinder = {std::get<2>(t)};
                                            return knoten(k);
                                        })});
        if (s.eHoch) {
            // "e^" takes the single operand after it: a number, a letter or
            // a bracket.
            std::vector<std::pair<size_t, rc::Gen<Baum>>> operand{
                {2, zahl(false)}, {2, rc::gen::map(summe(r, tiefe - 1), [](Baum innen) {
                     Knoten k{Knoten::Art::Klammer};
                     k.kinder = {innen};
                     return knoten(k);
                 })}};
            if (!s.buchstaben.empty())
                operand.push_back({3, buchstabe(s)});
            wahl.push_back({2, rc::gen::map(rc::gen::pair(gewichtet(operand), rc::gen::arbitrary<bool>()),
                                            [](std::pair<Baum, bool> p) {
                                                Knoten k{Knoten::Art::EHoch};
                                                k.text = p.second ? "E" : "e";
                                                k.kinder = {p.first};
                                                return knoten(k);
                                            })});
        }
    }
    return gewichtet(wahl);
}

// A power: a single operand to a small whole number, a half, a letter or a
// bracket (the complex language uses only the exponent's real part, so it
// gets whole numbers).
inline rc::Gen<Baum> potenz(const Rahmen& r, int tiefe)
{
    std::vector<std::pair<size_t, rc::Gen<Baum>>> exponent{
        {4, rc::gen::map(rc::gen::inRange(1, 4), [](int n) {
             Knoten k{Knoten::Art::Zahl};
             k.text = std::to_string(n);
             k.zahl = n;
             return knoten(k);
         })}};
    if (r.sprache.weg != Weg::Komplex) {
        exponent.push_back({1, rc::gen::just(knoten(Knoten{Knoten::Art::Zahl, "0,5", 0.5}))});
        if (!r.sprache.buchstaben.empty())
            exponent.push_back({1, buchstabe(r.sprache)});
        if (tiefe > 0)
            exponent.push_back({1, rc::gen::map(summe(r, tiefe - 1), [](Baum innen) {
                                    Knoten k{Knoten::Art::Klammer};
                                    k.kinder = {innen};
                                    return knoten(k);
                                })});
    }
    return rc::gen::map(rc::gen::pair(atom(r, tiefe), gewichtet(exponent)), [](std::pair<Baum, Baum> p) {
        Knoten k{Knoten::Art::Hoch};
        k.kinder = {p.first, p.second};
        return knoten(k);
    });
}

inline rc::Gen<Baum> faktor(const Rahmen& r, int tiefe)
{
    return gewichtet<Baum>({{4, atom(r, tiefe)}, {1, potenz(r, tiefe)}});
}

// The leaf at either end of the written term.
inline const Knoten& randBlatt(const Knoten& k, bool links)
{
    using A = Knoten::Art;
    switch (k.art) {
    case A::Mal:
    case A::Durch:
    case A::Hoch:
        return randBlatt(*k.kinder[links ? 0 : k.kinder.size() - 1], links);
    case A::Summe:
        return links && !k.minus ? randBlatt(*k.kinder[0], true) : k;
    case A::Funktion:
    case A::EHoch:
        return links ? k : randBlatt(*k.kinder[0], false);
    default:
        return k;
    }
}

// Whether two factors may be typed without "*": not where the right one
// begins with a digit (that would run into the number before it), not after
// an imaginary number, and not beside Euler's number of a box (where "2e"
// would be the exponent the language does not read).
inline bool klebbar(const Knoten& l, const Knoten& r)
{
    const std::string rechts = schreiben(knoten(r), Form::Stern);
    const unsigned char erstes = static_cast<unsigned char>(rechts[0]);
    if (!std::isalpha(erstes) && erstes != '(')
        return false;
    const Knoten& ende = randBlatt(l, false);
    const Knoten& anfang = randBlatt(r, true);
    if (ende.art == Knoten::Art::Zahl && ende.imaginaer)
        return false;
    if (ende.art == Knoten::Art::Exponent || anfang.art == Knoten::Art::Exponent)
        return false;
    auto euler = [](const Knoten& k) { return k.art == Knoten::Art::Konstante && k.text == "e"; };
    return !euler(ende) && !euler(anfang);
}

// A product of one to three factors, each joined glued (with or without a
// blank) where it may be, else with "*".
inline rc::Gen<Baum> produkt(const Rahmen& r, int tiefe)
{
    return rc::gen::map(
        rc::gen::pair(rc::gen::mapcat(rc::gen::inRange<size_t>(1, 4),
                                      [r, tiefe](size_t n) { return rc::gen::container<std::vector<Baum>>(n, faktor(r, tiefe)); }),
                      rc::gen::container<std::vector<int>>(3, rc::gen::inRange(0, 4))),
        [](std::pair<std::vector<Baum>, std::vector<int>> p) {
            Baum b = p.first[0];
            for (size_t i = 1; i < p.first.size(); ++i) {
                Knoten k{Knoten::Art::Mal};
                k.geklebt = p.second[i - 1] != 0 && klebbar(*b, *p.first[i]);
                k.blank = p.second[i - 1] == 2;
                k.kinder = {b, p.first[i]};
                b = knoten(k);
            }
            return b;
        });
}

inline rc::Gen<Baum> glied(const Rahmen& r, int tiefe)
{
    return gewichtet<Baum>({{4, produkt(r, tiefe)},
                            {1, rc::gen::map(rc::gen::pair(produkt(r, tiefe), faktor(r, tiefe)),
                                             [](std::pair<Baum, Baum> p) {
                                                 Knoten k{Knoten::Art::Durch};
                                                 k.kinder = {p.first, p.second};
                                                 return knoten(k);
                                             })}});
}

// A sum of one to three terms; a minus without a left operand only at its
// start, where the language allows it.
inline rc::Gen<Baum> summe(const Rahmen& r, int tiefe)
{
    return rc::gen::map(rc::gen::tuple(rc::gen::mapcat(rc::gen::inRange<size_t>(1, tiefe > 0 ? 4 : 3),
                                                       [r, tiefe](size_t n) {
                                                           return rc::gen::container<std::vector<Baum>>(n, glied(r, tiefe));
                                                       }),
                                       rc::gen::inRange(0, 5), rc::gen::container<std::string>(2, rc::gen::elementOf(std::string("+-")))),
                        [](std::tuple<std::vector<Baum>, int, std::string> t) {
                            auto& [glieder, minus, zeichen] = t;
                            if (glieder.size() == 1 && minus != 0)
                                return glieder[0];
                            Knoten k{Knoten::Art::Summe};
                            k.minus = minus == 0;
                            k.zeichen = zeichen;
                            k.kinder = glieder;
                            return knoten(k);
                        });
}

inline rc::Gen<Baum> term(const Rahmen& r)
{
    return summe(r, 2);
}

// How rapidcheck shows a generated tree: as typed and with every "*".
inline void showValue(const Knoten& k, std::ostream& os)
{
    const Baum b = knoten(k);
    os << "\"" << schreiben(b, Form::Geklebt) << "\" / \"" << schreiben(b, Form::Stern) << "\"";
}

} // namespace lesung

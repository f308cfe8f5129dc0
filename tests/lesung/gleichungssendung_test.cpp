// Equations generated as pupils type them (a fraction before a letter and
// a power, products across brackets, a letter before a function word, pi,
// e^, user constants named like the letter), each a tree that carries its
// value: read by the check of each equation window, handed to every sender
// of an equation program and of the evaluator windows, and the line each
// sender wrote read by that program's own reader. What the reader makes of
// the line has the tree's value at every sample point; a reader may refuse
// only what its language lacks (glypha and eqsolva read no function word,
// pi or e^), never a polynomial equation.
//
// The seed is fixed: RC_PARAMS, when set, chooses another seed or more
// cases, e.g. RC_PARAMS="seed=7 max_success=3000" kx_tests_lesung.
#include "baum.h"
#include "erzeuger.h"

#include "Gleichungloesen.h"
#include "Polynom.h"
#include "algebra/Fehlerquadratsumme.h"
#include "algebra/Gleichungsaufgaben.h"
#include "shell/ShellZustand.h"
#include "term/TermAuswerten.h"

#include <gtest/gtest.h>
#include <rapidcheck.h>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace sendeprobe {

using lesung::Baum;
using lesung::Knoten;
using A = lesung::Knoten::Art;

const bool kSendeprobeSaat = [] {
    setenv("RC_PARAMS", "seed=20261216 max_success=150", 0);
    return true;
}();

// ---- The generator -------------------------------------------------------

// One of the generators, each chosen with its weight, at every size of
// the run (rapidcheck narrows a range at small sizes, which would favour
// the first choices).
template <class T>
rc::Gen<T> nachGewicht(std::vector<std::pair<std::size_t, rc::Gen<T>>> wahl)
{
    std::size_t summe = 0;
    for (const auto& w : wahl)
        summe += w.first;
    return rc::gen::mapcat(rc::gen::resize(rc::kNominalSize, rc::gen::inRange<std::size_t>(0, summe)), [wahl](std::size_t r) {
        for (const auto& [gewicht, gen] : wahl) {
            if (r < gewicht)
                return gen;
            r -= gewicht;
        }
        return wahl.back().second;
    });
}

// What a generated equation holds beside its text: the letter (lower case)
// and whether both sides are polynomials or quotients of them in it, with
// exact numbers, which glypha and eqsolva read.
struct Teil {
    Baum baum;
    bool polynom = true;
};

Baum neu(Knoten k)
{
    return lesung::knoten(std::move(k));
}

Baum ganzeZahl(int n)
{
    Knoten k{A::Zahl};
    k.text = std::to_string(n);
    k.zahl = n;
    return neu(k);
}

// A number as typed: whole, or with one or two decimals after a comma or a
// point.
rc::Gen<Teil> gleichungszahl()
{
    return rc::gen::map(rc::gen::tuple(rc::gen::inRange(0, 13), rc::gen::inRange(0, 3), rc::gen::inRange(1, 100),
                                       rc::gen::arbitrary<bool>()),
                        [](std::tuple<int, int, int, bool> t) {
                            const auto [ganz, stellen, bruch, komma] = t;
                            const auto [text, punkt] = lesung::getippteZahl(ganz, stellen, bruch, komma);
                            Knoten k{A::Zahl};
                            k.text = text;
                            k.zahl = std::strtod(punkt.c_str(), nullptr);
                            return Teil{neu(k), true};
                        });
}

// A fraction of two whole numbers, as typed before a letter ("1/2x").
rc::Gen<Teil> gleichungsbruch()
{
    return rc::gen::map(rc::gen::pair(rc::gen::inRange(1, 10), rc::gen::inRange(2, 10)), [](std::pair<int, int> p) {
        Knoten k{A::Durch};
        k.kinder = {ganzeZahl(p.first), ganzeZahl(p.second)};
        return Teil{neu(k), true};
    });
}

rc::Gen<Teil> gleichungsbuchstabe(char c)
{
    return rc::gen::map(rc::gen::arbitrary<bool>(), [c](bool gross) {
        Knoten k{A::Buchstabe};
        k.buchstabe = c;
        k.text = std::string(1, gross ? char(std::toupper(static_cast<unsigned char>(c))) : c);
        return Teil{neu(k), true};
    });
}

Teil klammer(const Teil& innen)
{
    Knoten k{A::Klammer};
    k.kinder = {innen.baum};
    return {neu(k), innen.polynom};
}

Teil quadrat(const Teil& basis, int exponent)
{
    Knoten k{A::Hoch};
    k.kinder = {basis.baum, ganzeZahl(exponent)};
    return {neu(k), basis.polynom};
}

rc::Gen<Teil> gleichungssumme(char c, int tiefe, bool nurPolynome);

// A factor: a number, the letter, its square, a bracket and its square
// (products across brackets), and beside them, unless only polynomials are
// asked for, what only the evaluator reads: a function word, pi, e^.
rc::Gen<Teil> gleichungsfaktor(char c, int tiefe, bool nurPolynome)
{
    using Wahl = std::pair<std::size_t, rc::Gen<Teil>>;
    std::vector<Wahl> wahl{
        {3, gleichungszahl()},
        {6, gleichungsbuchstabe(c)},
        {3, rc::gen::map(gleichungsbuchstabe(c), [](Teil t) { return quadrat(t, 2); })},
        {1, rc::gen::map(rc::gen::pair(gleichungsbuchstabe(c), rc::gen::inRange(3, 5)),
                         [](std::pair<Teil, int> p) { return quadrat(p.first, p.second); })},
    };
    if (tiefe > 0) {
        wahl.push_back({3, rc::gen::map(gleichungssumme(c, tiefe - 1, nurPolynome), klammer)});
        wahl.push_back({2, rc::gen::map(gleichungssumme(c, tiefe - 1, nurPolynome),
                                        [](Teil t) { return quadrat(klammer(t), 2); })});
    }
    if (nurPolynome)
        return nachGewicht(wahl);
    wahl.push_back({1, rc::gen::map(rc::gen::inRange<unsigned>(0, 4), [](unsigned schreibung) {
                        Knoten k{A::Pi};
                        k.text = schreibung & 1u ? (schreibung & 2u ? "PI" : "Pi") : "pi";
                        return Teil{neu(k), false};
                    })});
    if (tiefe > 0) {
        static const std::vector<std::string> woerter{"sin", "cos", "tan", "ln", "sqr", "abs", "exp", "sinh"};
        wahl.push_back({2, rc::gen::map(rc::gen::tuple(rc::gen::elementOf(woerter), rc::gen::arbitrary<bool>(),
                                                       gleichungssumme(c, tiefe - 1, false)),
                                        [](std::tuple<std::string, bool, Teil> t) {
                                            Knoten k{A::Funktion};
                                            k.text = std::get<1>(t) ? lesung::gross(std::get<0>(t)) : std::get<0>(t);
                                            k.kinder = {std::get<2>(t).baum};
                                            return Teil{neu(k), false};
                                        })});
        // "e^" with the single operand after it: the letter or a bracket.
        wahl.push_back({1, rc::gen::map(rc::gen::pair(rc::gen::arbitrary<bool>(), gleichungssumme(c, tiefe - 1, false)),
                                        [c](std::pair<bool, Teil> p) {
                                            Knoten k{A::EHoch};
                                            k.text = "e";
                                            if (p.first) {
                                                Knoten b{A::Buchstabe};
                                                b.buchstabe = c;
                                                b.text = std::string(1, c);
                                                k.kinder = {neu(b)};
                                            } else {
                                                k.kinder = {klammer(p.second).baum};
                                            }
                                            return Teil{neu(k), false};
                                        })});
    }
    return nachGewicht(wahl);
}

// The first character of a written tree, and its last one.
char anfang(const Baum& b)
{
    return lesung::schreiben(b, lesung::Form::Stern).front();
}
char ende(const Baum& b)
{
    return lesung::schreiben(b, lesung::Form::Stern).back();
}
bool buchstabe(char c)
{
    return std::isalpha(static_cast<unsigned char>(c)) != 0;
}

// Whether two factors may be typed side by side: the right one starts
// with a bracket or a letter; after a letter, only a bracket, a function
// word or pi (two letters side by side are no product the language reads);
// no "e^" right after a digit, where "2e" would be a number's exponent.
bool nebeneinander(const Baum& l, const Baum& r)
{
    const char a = anfang(r), e = ende(l);
    if (a != '(' && !buchstabe(a))
        return false;
    if (buchstabe(e) && a != '(' && r->art != A::Funktion && r->art != A::Pi)
        return false;
    return !(r->art == A::EHoch && std::isdigit(static_cast<unsigned char>(e)));
}

// A product of an optional coefficient (a number or a fraction) and one or
// two factors, each typed side by side where it may be (with or without a
// blank), else with "*".
rc::Gen<Teil> gleichungsprodukt(char c, int tiefe, bool nurPolynome)
{
    using Wahl = std::pair<std::size_t, rc::Gen<std::optional<Teil>>>;
    const rc::Gen<std::optional<Teil>> koeffizient = nachGewicht(std::vector<Wahl>{
        {2, rc::gen::just(std::optional<Teil>())},
        {2, rc::gen::map(gleichungszahl(), [](Teil t) { return std::optional<Teil>(t); })},
        {3, rc::gen::map(gleichungsbruch(), [](Teil t) { return std::optional<Teil>(t); })},
    });
    return rc::gen::map(
        rc::gen::tuple(koeffizient,
                       rc::gen::mapcat(rc::gen::inRange<std::size_t>(1, 3),
                                       [c, tiefe, nurPolynome](std::size_t n) {
                                           return rc::gen::container<std::vector<Teil>>(
                                               n, gleichungsfaktor(c, tiefe, nurPolynome));
                                       }),
                       rc::gen::container<std::vector<int>>(3, rc::gen::inRange(0, 4))),
        [](std::tuple<std::optional<Teil>, std::vector<Teil>, std::vector<int>> t) {
            auto& [vorn, faktoren, fuge] = t;
            if (vorn)
                faktoren.insert(faktoren.begin(), *vorn);
            Teil p = faktoren[0];
            for (std::size_t i = 1; i < faktoren.size(); ++i) {
                Knoten k{A::Mal};
                k.geklebt = fuge[i - 1] != 0 && nebeneinander(p.baum, faktoren[i].baum);
                k.blank = fuge[i - 1] == 2;
                k.kinder = {p.baum, faktoren[i].baum};
                p = {neu(k), p.polynom && faktoren[i].polynom};
            }
            return p;
        });
}

// A term of a sum: a product, or a product divided by a factor ("x^2/2",
// "x/(x+1)").
rc::Gen<Teil> gleichungsglied(char c, int tiefe, bool nurPolynome)
{
    using Wahl = std::pair<std::size_t, rc::Gen<Teil>>;
    return nachGewicht(std::vector<Wahl>{
        {3, gleichungsprodukt(c, tiefe, nurPolynome)},
        {1, rc::gen::map(rc::gen::pair(gleichungsprodukt(c, tiefe, nurPolynome),
                                       gleichungsfaktor(c, tiefe, nurPolynome)),
                         [](std::pair<Teil, Teil> p) {
                             Knoten k{A::Durch};
                             k.kinder = {p.first.baum, p.second.baum};
                             return Teil{neu(k), p.first.polynom && p.second.polynom};
                         })},
    });
}

rc::Gen<Teil> gleichungssumme(char c, int tiefe, bool nurPolynome)
{
    return rc::gen::map(
        rc::gen::tuple(rc::gen::mapcat(rc::gen::inRange<std::size_t>(1, 4),
                                       [c, tiefe, nurPolynome](std::size_t n) {
                                           return rc::gen::container<std::vector<Teil>>(
                                               n, gleichungsglied(c, tiefe, nurPolynome));
                                       }),
                       rc::gen::arbitrary<bool>(), rc::gen::container<std::string>(2, rc::gen::elementOf(std::string("+-")))),
        [](std::tuple<std::vector<Teil>, bool, std::string> t) {
            auto& [glieder, minus, zeichen] = t;
            if (glieder.size() == 1 && !minus)
                return glieder[0];
            Knoten k{A::Summe};
            k.minus = minus;
            k.zeichen = zeichen;
            bool polynom = true;
            for (const Teil& g : glieder) {
                k.kinder.push_back(g.baum);
                polynom = polynom && g.polynom;
            }
            return Teil{neu(k), polynom};
        });
}

// An equation in one letter: the two sides, the letter, and whether user
// constants named like the letters are defined (no equation window reads
// them: the letter stays the equation's own).
struct Sendefall {
    Teil links, rechts;
    char buchstabe;
    bool konstanten;
};

void showValue(const Sendefall& f, std::ostream& os)
{
    os << "\"" << lesung::schreiben(f.links.baum, lesung::Form::Geklebt) << " = "
       << lesung::schreiben(f.rechts.baum, lesung::Form::Geklebt) << "\" / \""
       << lesung::schreiben(f.links.baum, lesung::Form::Stern) << " = "
       << lesung::schreiben(f.rechts.baum, lesung::Form::Stern) << "\"" << (f.konstanten ? " with constants" : "");
}

// The letters: not e, p or i, which would form Euler's number or pi with
// their neighbours. Every other equation is a polynomial one, which every
// program reads.
rc::Gen<Sendefall> sendefall()
{
    return rc::gen::mapcat(rc::gen::pair(rc::gen::elementOf(std::string("xtarnkbzy")), rc::gen::arbitrary<bool>()),
                           [](std::pair<char, bool> p) {
        const char c = p.first;
        return rc::gen::map(rc::gen::tuple(gleichungssumme(c, 1, p.second), gleichungssumme(c, 1, p.second),
                                           rc::gen::arbitrary<bool>()),
                            [c](std::tuple<Teil, Teil, bool> t) {
                                return Sendefall{std::get<0>(t), std::get<1>(t), c, std::get<2>(t)};
                            });
    });
}

// User constants named like letters of the equations, and like pi's and
// a function word's letters.
void gleichungskonstantenSetzen(bool an)
{
    static const char* const namen[][2] = {{"a", "2"}, {"T", "3"}, {"n", "5"}, {"k", "0.5"}, {"R", "3"},
                                           {"r", "1"}, {"Y", "4"}, {"X", "7"}, {"sinus", "3"}, {"b", "2"}};
    kx::ShellZustand& z = kx::shellZustand();
    for (std::size_t i = 0; i < std::size(namen); ++i) {
        z.nutzerNamen[i + 1] = an ? QString::fromLatin1(namen[i][0]) : QString();
        z.nutzerDefinitionen[i + 1] = an ? QString::fromLatin1(namen[i][1]) : QString();
    }
}

// ---- The receivers and their readers --------------------------------------

// The sample points: exact fractions, which glypha's reader takes as they
// are.
struct Stelle {
    double x;
    polynom::Bruch exakt;
};
const Stelle kStellen[] = {{0.3, polynom::Bruch(3, 10)}, {1.7, polynom::Bruch(17, 10)}, {-2.5, polynom::Bruch(-5, 2)}};

// How a reader took a sent line: its value at each point, or a refusal.
struct Lesung {
    bool abgelehnt = false;
    std::string grund;
    std::function<std::optional<double>(const Stelle&)> wert;
};

// glypha and eqsolva: each side of the one "=" read by the exact reader of
// both programs, the value the quotient of the sides' difference at the
// point (none where a denominator is 0).
Lesung exaktLesen(const std::string& zeile)
{
    const std::string t = polynom::ohneLeerraum(zeile);
    const std::size_t gleich = t.find('=');
    if (gleich == std::string::npos || t.find('=', gleich + 1) != std::string::npos)
        return {true, "no single \"=\"", {}};
    try {
        const polynom::Quotient l = polynom::termLesen(t.substr(0, gleich));
        const polynom::Quotient r = polynom::termLesen(t.substr(gleich + 1));
        return {false, {}, [l, r](const Stelle& s) -> std::optional<double> {
                    try {
                        const std::map<char, polynom::Bruch> b{{'x', s.exakt}, {'y', s.exakt}};
                        const polynom::Bruch v =
                            l.zaehler.wert(b) / l.nenner.wert(b) - r.zaehler.wert(b) / r.nenner.wert(b);
                        return double(v.zaehler()) / double(v.nenner());
                    } catch (const polynom::DurchNull&) {
                        return std::nullopt;
                    } catch (const polynom::Ueberlauf&) {
                        RC_DISCARD("beyond the exact range");
                    }
                }};
    } catch (const polynom::NichtLesbar& e) {
        return {true, e.what(), {}};
    } catch (const polynom::DurchNull&) {
        return {false, {}, [](const Stelle&) -> std::optional<double> { return std::nullopt; }};
    } catch (const std::runtime_error&) {
        // A number or a degree beyond the exact range: no value to compare.
        RC_DISCARD("beyond the exact range");
    }
}

// aequor: its own reading of the line.
Lesung aequorLesen(const std::string& zeile)
{
    auto g = std::make_shared<aequor::Gleichungswert>(zeile);
    if (!g->lesbar())
        return {true, "not read", {}};
    return {false, {}, [g](const Stelle& s) { return g->wert(s.x); }};
}

// The evaluator windows: the term normalised and prepared as the zero
// search and the compass search take it.
Lesung auswerterLesen(const std::string& term)
{
    return {false, {}, [term](const Stelle& s) -> std::optional<double> {
                kx::TermMaschine m;
                m.vorbereiten(term);
                bool fehler = false;
                const double v = m.wert(s.x, false, fehler);
                if (fehler || !std::isfinite(v))
                    return std::nullopt;
                return v;
            }};
}

// One sender and the reader of what it writes: the line it wrote, or
// nothing where the sender itself refused the equation.
struct Empfaenger {
    const char* name;
    const kx::Lesart* lesart; // the entry its window reads the equation by
    bool exakt;               // read by glypha's and eqsolva's exact reader
    std::function<std::optional<std::string>(const kx::GelesenerTerm&)> senden;
    std::function<Lesung(const std::string&)> lesen;
};

const std::vector<Empfaenger>& empfaenger()
{
    using kx::GelesenerTerm;
    static const std::vector<Empfaenger> e{
        {"glypha", &kx::lesarten::gleichung, true,
         [](const GelesenerTerm& g) -> std::optional<std::string> {
             const kx::Gleichungssendung s = kx::glyphaSendung(g);
             return s.gesendet() ? std::optional(s.aufgabe) : std::nullopt;
         },
         exaktLesen},
        {"eqsolva", &kx::lesarten::gleichung, true,
         [](const GelesenerTerm& g) -> std::optional<std::string> {
             const kx::Systemsendung s = kx::eqsolvaSendung(g, std::nullopt);
             return s.meldung.isEmpty() ? std::optional(s.aufgabe.at(0)) : std::nullopt;
         },
         exaktLesen},
        {"aequor", &kx::lesarten::gleichung, false,
         [](const GelesenerTerm& g) -> std::optional<std::string> {
             const kx::Gleichungssendung s = kx::aequorSendung(g);
             return s.gesendet() ? std::optional(s.aufgabe) : std::nullopt;
         },
         aequorLesen},
        {"zero search", &kx::lesarten::gleichungMitE, false,
         [](const GelesenerTerm& g) -> std::optional<std::string> {
             std::string t = kx::gleichungAlsTerm(g).term;
             kx::TermNormieren(t);
             return t;
         },
         auswerterLesen},
        {"compass search", &kx::lesarten::gleichungMitE, false,
         [](const GelesenerTerm& g) -> std::optional<std::string> {
             return kx::zweiersystemLesen(g, std::nullopt).gleichungen[0];
         },
         auswerterLesen},
    };
    return e;
}

std::string zahltext(std::optional<double> v)
{
    if (!v)
        return "no value";
    char t[40];
    std::snprintf(t, sizeof t, "%.12g", *v);
    return t;
}

void sendefallPruefen(const Sendefall& f)
{
    gleichungskonstantenSetzen(f.konstanten);
    // The difference of the sides, whose value the test computes.
    Knoten d{A::Summe};
    d.zeichen = "-";
    d.kinder = {klammer(f.links).baum, klammer(f.rechts).baum};
    const Baum differenz = neu(d);
    const bool polynom = f.links.polynom && f.rechts.polynom;
    for (const lesung::Form form : {lesung::Form::Stern, lesung::Form::Geklebt}) {
        const std::string text = lesung::schreiben(f.links.baum, form) + " = " + lesung::schreiben(f.rechts.baum, form);
        for (const Empfaenger& e : empfaenger()) {
            const kx::Gleichungslesung l = kx::gleichungLesen(QString::fromLatin1(text.c_str()), *e.lesart);
            if (l.ablehnung) {
                // Typed glued, the check may name a "*" it misses; with every
                // "*" written out it reads the equation, or finds it too long.
                if (form == lesung::Form::Stern && l.ablehnung->grund != kx::Termablehnung::Grund::ZuLang)
                    RC_FAIL(std::string(e.name) + ": \"" + text + "\" refused: "
                            + l.ablehnung->text(false).toStdString());
                continue;
            }
            RC_ASSERT(l.gleichung.has_value());
            const std::optional<std::string> zeile = e.senden(*l.gleichung);
            if (!zeile)
                continue; // refused by the sender (a power above 2)
            const Lesung gelesen = e.lesen(*zeile);
            if (gelesen.abgelehnt) {
                if (!e.exakt || polynom)
                    RC_FAIL(std::string(e.name) + ": \"" + text + "\" sent as \"" + *zeile
                            + "\", which its reader refuses: " + gelesen.grund);
                continue;
            }
            for (const Stelle& s : kStellen) {
                const lesung::Belegung werte{{f.buchstabe, s.x}};
                const std::optional<double> ist = gelesen.wert(s);
                if (lesung::reellVergleichen(differenz, werte, ist) == lesung::Vergleich::Anders) {
                    const lesung::Wert<long double> soll = lesung::reellerWert<long double>(differenz, werte);
                    RC_FAIL(std::string(e.name) + ": \"" + text + "\" sent as \"" + *zeile + "\" at "
                            + std::string(1, f.buchstabe) + " = " + zahltext(s.x) + " is "
                            + zahltext(soll.v ? std::optional<double>(double(*soll.v)) : std::nullopt)
                            + ", its reader gives " + zahltext(ist));
                }
            }
        }
    }
}

TEST(Gleichungssendung, JedesProgrammLiestDieGesendeteZeileMitDemWertDerPruefung)
{
    EXPECT_TRUE(rc::check("equations through every sender", [] { sendefallPruefen(*sendefall()); }));
    gleichungskonstantenSetzen(false);
}

} // namespace sendeprobe

// Terms generated from the language's grammar, for every kind of window
// that reads letters of its own: a term typed without "*" (glued) has the
// value of the same term with every "*" written out, or the check refuses it
// naming a run that stands in the typed text; a user constant named like a
// window's letter changes nothing; and what the check accepts, the
// evaluator evaluates wherever the "*" form has a value.
//
// The seed is fixed: RC_PARAMS, when set, chooses another seed or more
// cases, e.g. RC_PARAMS="seed=7 max_success=5000" kx_tests_lesung.
#include "analysis/Eingabeterm.h"
#include "analysis/Parameterterm.h"
#include "common/Cp1252.h"
#include "curves/Folgen.h"
#include "curves/Kurvenschar.h"
#include "render/Graph.h"
#include "render/Variablenersatz.h"
#include "shell/ShellZustand.h"
#include "term/TermAuswerten.h"
#include "term/Termwoerter.h"

#include <gtest/gtest.h>
#include <rapidcheck/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

using namespace kx;

namespace lesung {

const bool kSaat = [] {
    setenv("RC_PARAMS", "seed=20261216 max_success=150", 0);
    return true;
}();

// A kind of window: its entry, the letters it reads beside the language's
// words, and whether x is one of its variables (where the window's letter
// becomes the evaluator's x, a term of it has no x of its own).
enum class Weg { Funktion, Parameter, Polar, Folge, Schar, Dynamik };
struct Fensterart {
    const char* name;
    const Lesart* lesart;
    std::string buchstaben;
    bool mitX;
    Weg weg;
};

const std::vector<Fensterart>& fensterarten()
{
    static const std::vector<Fensterart> a{
        {"funktion", &lesarten::funktion, "", true, Weg::Funktion},
        {"parameter", &lesarten::parameter, "t", false, Weg::Parameter},
        {"polar", &lesarten::polar, "t", false, Weg::Polar},
        {"folge", &lesarten::folge, "n", false, Weg::Folge},
        {"schar", &lesarten::schar, "t", true, Weg::Schar},
        {"dynamik", &lesarten::dynamik, "abcd", true, Weg::Dynamik},
    };
    return a;
}

// A factor of a product: its glued and its written-out text.
struct Faktor {
    std::string text;
};

std::string inSchreibung(std::string w, unsigned muster)
{
    for (size_t k = 0; k < w.size(); ++k)
        if (muster >> (k % 16) & 1u)
            w[k] = char(std::toupper(static_cast<unsigned char>(w[k])));
        else
            w[k] = char(std::tolower(static_cast<unsigned char>(w[k])));
    return w;
}

// The function words of the real language that take a bracketed argument
// and have a value near the sample points.
const std::vector<std::string>& funktionswoerter()
{
    static const std::vector<std::string> w = [] {
        std::vector<std::string> v;
        for (const Termwort& t : termwoerter())
            if (t.funktion() && t.gilt(false) && !t.operandFolgt)
                v.emplace_back(t.wort);
        return v;
    }();
    return w;
}

// One term as typed without "*" and with every "*" written out.
struct Paar {
    std::string geklebt, stern;
};

// How rapidcheck shows a counterexample.
void showValue(const Paar& p, std::ostream& os)
{
    os << "\"" << p.geklebt << "\" / \"" << p.stern << "\"";
}

// A product: an optional number, then factors (a window letter, x, pi, a
// constant's name, a function word with its bracketed argument).
rc::Gen<Paar> produkt(const Fensterart& f, const std::vector<std::string>& namen, int tiefe);

rc::Gen<Paar> faktor(const Fensterart& f, const std::vector<std::string>& namen, int tiefe)
{
    std::vector<std::pair<std::size_t, rc::Gen<Paar>>> wahl;
    auto wort = [](std::string s) { return Paar{s, s}; };
    if (f.mitX)
        wahl.push_back({3, rc::gen::map(rc::gen::inRange<unsigned>(0, 4), [](unsigned c) {
                            return Paar{c & 1 ? "X" : "x", c & 1 ? "X" : "x"};
                        })});
    wahl.push_back({1, rc::gen::map(rc::gen::inRange<unsigned>(0, 4), [=](unsigned c) {
                        const std::string p = inSchreibung("pi", c);
                        return Paar{p, p};
                    })});
    if (!f.buchstaben.empty())
        wahl.push_back({4, rc::gen::map(rc::gen::pair(rc::gen::inRange<size_t>(0, f.buchstaben.size()),
                                                      rc::gen::inRange<unsigned>(0, 4)),
                                        [f](std::pair<size_t, unsigned> p) {
                                            char c = f.buchstaben[p.first];
                                            if (!f.lesart->gleicheSchreibung && (p.second & 1))
                                                c = char(std::toupper(static_cast<unsigned char>(c)));
                                            return Paar{std::string(1, c), std::string(1, c)};
                                        })});
    if (!namen.empty() && f.lesart->konstanten)
        wahl.push_back({2, rc::gen::map(rc::gen::elementOf(namen), wort)});
    if (tiefe > 0)
        wahl.push_back({2, rc::gen::mapcat(rc::gen::pair(rc::gen::elementOf(funktionswoerter()),
                                                         rc::gen::inRange<unsigned>(0, 1u << 8)),
                                           [=](std::pair<std::string, unsigned> w) {
                                               const std::string name = inSchreibung(w.first, w.second);
                                               return rc::gen::map(produkt(f, namen, tiefe - 1), [name](Paar innen) {
                                                   return Paar{name + "(" + innen.geklebt + ")",
                                                               name + "(" + innen.stern + ")"};
                                               });
                                           })});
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

rc::Gen<Paar> produkt(const Fensterart& f, const std::vector<std::string>& namen, int tiefe)
{
    return rc::gen::map(
        rc::gen::tuple(rc::gen::inRange(0, 3), rc::gen::inRange(1, 10), rc::gen::inRange(0, 2),
                       rc::gen::mapcat(rc::gen::inRange<size_t>(1, 3), [=](size_t n) {
                           return rc::gen::container<std::vector<Paar>>(n, faktor(f, namen, tiefe));
                       })),
        [](std::tuple<int, int, int, std::vector<Paar>> t) {
            auto [zahlart, ziffer, blank, faktoren] = t;
            Paar p;
            // A leading number, with a comma or a point.
            if (zahlart == 1) {
                p.geklebt = p.stern = std::to_string(ziffer);
            } else if (zahlart == 2) {
                p.geklebt = std::to_string(ziffer) + ",5";
                p.stern = std::to_string(ziffer) + ".5";
            }
            for (const Paar& a : faktoren) {
                if (!p.stern.empty())
                    p.stern += "*";
                // A blank between two factors ends a run, as "*" does.
                if (!p.geklebt.empty() && blank)
                    p.geklebt += " ";
                p.geklebt += a.geklebt;
                p.stern += a.stern;
            }
            return p;
        });
}

rc::Gen<Paar> term(const Fensterart& f, const std::vector<std::string>& namen)
{
    return rc::gen::map(rc::gen::pair(produkt(f, namen, 1), produkt(f, namen, 1)), [](std::pair<Paar, Paar> p) {
        return Paar{p.first.geklebt + "+" + p.second.geklebt, p.first.stern + "+" + p.second.stern};
    });
}

// The names of user constants that collide with the window's letters, with
// function words and with e, and that carry digits; each with a value.
const std::vector<std::pair<std::string, std::string>>& konstanten()
{
    static const std::vector<std::pair<std::string, std::string>> k{
        {"a", "2"}, {"T", "3"}, {"n", "5"}, {"k", "0.5"}, {"v0", "1.5"}, {"Kante", "2"}, {"sinus", "3"},
        {"R", "3"}, {"r", "1"}, {"Y", "4"},
    };
    return k;
}

void konstantenSetzen(bool an)
{
    ShellZustand& z = shellZustand();
    for (size_t i = 0; i < konstanten().size(); ++i) {
        z.nutzerNamen[i + 1] = an ? QString::fromLatin1(konstanten()[i].first.c_str()) : QString();
        z.nutzerDefinitionen[i + 1] = an ? QString::fromLatin1(konstanten()[i].second.c_str()) : QString();
    }
}

// The window's reading of a typed text as the window does it: the refusal,
// or the term the evaluator gets, with the window's letters at the value v
// (or, where the letter becomes the evaluator's x, in x).
struct Gelesen {
    QString fehler;
    std::string term;
    bool rechenzeichen = false; // refused for its operators, no run named
};

constexpr double kBuchstabenwert = 0.7;

Gelesen lesen(const Fensterart& f, const std::string& text)
{
    const QString getippt = QString::fromLatin1(text.c_str());
    std::string term;
    switch (f.weg) {
    case Weg::Funktion:
        term = EingabetermHolen(getippt, SchrittLeerNull | SchrittKonstanten | SchrittNormieren, *f.lesart).term;
        break;
    case Weg::Dynamik: {
        const std::string werte[4] = {"0.7", "0.7", "0.7", "0.7"};
        term = dynamikTerm(QStringLiteral(" y = ") + getippt, werte);
        break;
    }
    case Weg::Schar:
        term = ParameterEinsetzen(QStringLiteral(" y = ") + getippt, "0.7");
        break;
    case Weg::Folge:
        term = folgenterm(EingabetermHolen(fromCp1252(abgesetzteVariable(text, 'n', folgenLesart)),
                                           SchrittLeerNull | SchrittNormieren, *f.lesart)
                              .term);
        break;
    case Weg::Parameter:
        term = parameterpaarHolen(QStringLiteral(" x(t) = ") + getippt + QStringLiteral("  y(t) = 0")).x.term;
        break;
    case Weg::Polar:
        term = polartermeBilden(getippt, false).x.term;
        break;
    }
    Gelesen g;
    g.fehler = getippteWoerterFehler(getippt, *f.lesart, {}, term);
    if (!g.fehler.isEmpty())
        return g;
    // What the evaluator cannot read at all is refused as the window
    // refuses it, pointing to the operators ("xx" is no product).
    std::string probe;
    for (const char c : term)
        probe += istKonstantenPlatzhalter(static_cast<unsigned char>(c)) ? std::string("(1)") : std::string(1, c);
    if (const Termbefund b = TermBefund(probe); b != Termbefund::Lesbar) {
        g.fehler = TermfehlerText(getippt, b, probe, false);
        g.rechenzeichen = true;
        return g;
    }
    g.term = term;
    return g;
}

// The value at x, NaN where the evaluator has none; where the window's
// letter is the evaluator's x, at the letter's value (r(t) of a polar
// curve from its x(t) = r(t) cos t).
double wert(const Fensterart& f, std::string term, double x)
{
    double teiler = 1;
    if (!f.mitX) {
        x = kBuchstabenwert;
        if (f.weg == Weg::Polar)
            teiler = std::cos(x);
    }
    TermNormieren(term);
    double ergebnis = 0;
    TermMitKonstantenAuswerten(ergebnis, term, x, 10);
    if (termZustand().fehlerFlag != 0) {
        termZustand().fehlerFlag = 0;
        return std::nan("");
    }
    return ergebnis / teiler;
}

bool gleich(double a, double b)
{
    if (std::isnan(a) || std::isnan(b))
        return std::isnan(a) && std::isnan(b);
    return std::fabs(a - b) <= 1e-9 * (1 + std::fabs(b));
}

// The word a refusal names („…“ after "Wort", "Zeichen" or as a constant).
bool nenntLaufImText(const QString& fehler, const std::string& text)
{
    const QString t = QString::fromLatin1(text.c_str());
    // Every quoted piece but the first, which quotes the whole term.
    qsizetype p = fehler.indexOf(QChar(0x201C));
    while ((p = fehler.indexOf(QChar(0x201E), p + 1)) >= 0) {
        const qsizetype ende = fehler.indexOf(QChar(0x201C), p);
        if (ende < 0)
            break;
        const QString genannt = fehler.mid(p + 1, ende - p - 1);
        if (!genannt.isEmpty() && t.contains(genannt))
            return true;
        p = ende;
    }
    return false;
}

} // namespace lesung

using namespace lesung;

RC_GTEST_PROP(Lesung, GeklebtWieMitSternOderEinLaufWirdGenannt, ())
{
    for (const Fensterart& f : fensterarten()) {
        const bool mitKonstanten = *rc::gen::arbitrary<bool>();
        std::vector<std::string> namen;
        if (mitKonstanten)
            for (const auto& [n, d] : konstanten())
                namen.push_back(n);
        const Paar p = *term(f, namen);
        konstantenSetzen(mitKonstanten);
        const Gelesen g = lesen(f, p.geklebt);
        const Gelesen s = lesen(f, p.stern);
        RC_CLASSIFY(g.fehler.isEmpty(), std::string(f.name) + " accepted");
        if (!g.fehler.isEmpty()) {
            RC_ASSERT(g.rechenzeichen || nenntLaufImText(g.fehler, p.geklebt));
            continue;
        }
        // The "*" form of an accepted term is accepted too.
        RC_ASSERT(s.fehler.isEmpty());
        for (const double x : {0.3, 1.7}) {
            const double a = wert(f, g.term, x), b = wert(f, s.term, x);
            if (!gleich(a, b))
                RC_FAIL(f.name + std::string(": ") + p.geklebt + " = " + std::to_string(a) + ", " + p.stern + " = "
                        + std::to_string(b));
        }
    }
    konstantenSetzen(false);
}

RC_GTEST_PROP(Lesung, EineKonstanteWieEinBuchstabeAendertNichts, ())
{
    for (const Fensterart& f : fensterarten()) {
        const Paar p = *term(f, {});
        konstantenSetzen(false);
        const Gelesen ohne = lesen(f, p.geklebt);
        konstantenSetzen(true);
        const Gelesen mit = lesen(f, p.geklebt);
        konstantenSetzen(false);
        // A term of the window's own letters, x and pi: with or without
        // constants of colliding names, read alike.
        RC_ASSERT(ohne.fehler.isEmpty() == mit.fehler.isEmpty());
        if (ohne.fehler.isEmpty())
            for (const double x : {0.3, 1.7})
                RC_ASSERT(gleich(wert(f, ohne.term, x), wert(f, mit.term, x)));
    }
}

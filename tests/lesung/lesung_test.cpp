// Terms generated from the language's grammar for every entry of the table
// of readings, each as a tree that carries its value: the text as a user
// types it (products glued, with and without blanks) and with every "*"
// written out is read by the one check, and what it accepts has the tree's
// value, computed here by the language's rules; what it refuses names a run
// or a character of the typed text. Equations in one letter with a known
// root go to the numeric equation program as the equation windows send
// them; constant terms, and texts with a letter, a gap or a unit, go to the
// reader of the number boxes; right sides of formulas, with known values
// for their names, go to the formula-chain solver.
//
// The seed is fixed: RC_PARAMS, when set, chooses another seed or more
// cases, e.g. RC_PARAMS="seed=7 max_success=3000" kx_tests_lesung.
#include "baum.h"
#include "common/Zahlschrift.h"
#include "erzeuger.h"
#include "lesen.h"
#include "wert.h"

#include "Gleichungloesen.h"
#include "algebra/Gleichungsaufgaben.h"
#include "analysis/Auftragsterm.h"
#include "animations/Formelsammlung.h"
#include "common/Cp1252.h"
#include "shell/Rueckfrage.h"
#include "shell/ShellZustand.h"
#include "term/TermAuswerten.h"
#include "term/Termwoerter.h"

#include <QLocale>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <rapidcheck/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

using namespace kx;

namespace lesung {

// The equation as an equation window sends it to the numeric program: read
// by the equation windows' reading, made into the program's line, and
// solved by the program's own code.
struct Gleichungsantwort {
    QString ablehnung;             // the window's refusal, empty when it sent the equation
    int variablen = 0;             // the letters the request counted
    std::vector<std::string> zeilen; // the program's answer
};

Gleichungsantwort gleichungSenden(const QString& gleichung, const Lesart& lesart)
{
    Gleichungsantwort a;
    const Gleichungslesung l = gleichungLesen(gleichung, lesart);
    if (l.ablehnung) {
        a.ablehnung = l.ablehnung->text(englischeOberflaeche());
        return a;
    }
    const Gleichungssendung s = aequorSendung(l.gleichung);
    a.variablen = s.variablenAnzahl;
    if (!s.gesendet()) {
        a.ablehnung = s.meldung;
        return a;
    }
    a.zeilen = aequor::loesen(s.aufgabe);
    return a;
}

const bool kSaat = [] {
    setenv("RC_PARAMS", "seed=20261216 max_success=150", 0);
    return true;
}();

// ---- Reading and valuing -------------------------------------------------

// The term as the window of the entry reads and computes it.
Fensterlesung programmLesen(const Sprache& s, const std::string& text)
{
    return fensterLesen(QString::fromLatin1(text.c_str()), *s.lesart, buchstabenwerte());
}

std::optional<std::complex<double>> komplexerProgrammwert(const Sprache&, const GelesenerTerm& g,
                                                          std::complex<double> z)
{
    return gelesenerKomplexerWert(g, z);
}

// What a refusal names stands in the typed text as typed.
bool nenntGetipptes(const Termablehnung& a, const std::string& text)
{
    const QString t = QString::fromLatin1(text.c_str());
    if (a.text(false).isEmpty() || a.text(true).isEmpty())
        return false;
    switch (a.grund) {
    case Termablehnung::Grund::FehlendesMal:
        return !a.gemeint.isEmpty() && t.contains(a.genannt) && t.contains(a.gemeint[0]);
    case Termablehnung::Grund::Wort:
    case Termablehnung::Grund::Konstante:
    case Termablehnung::Grund::Zeichen:
    case Termablehnung::Grund::Fakultaet:
    case Termablehnung::Grund::LosesI:
    case Termablehnung::Grund::ZahlLeerzeichen:
    case Termablehnung::Grund::ZahlTrennzeichen:
    case Termablehnung::Grund::ZahlExponent:
        return !a.genannt.isEmpty() && t.contains(a.genannt, Qt::CaseInsensitive);
    default:
        return false;
    }
}

// Whether two runs of letters meet in a glued product with no blank
// between ("xx", "tsin(t)", "pix"): the language reads no product there,
// and the check may point to the operators. Where a blank parts them, or a
// bracket follows pi, the check names the two and the "*" they need.
bool laeufeStossen(const Baum& b, bool auchMitBlank = false)
{
    if (b->art == Knoten::Art::Mal && b->geklebt && (auchMitBlank || !b->blank)) {
        const std::string l = schreiben(b->kinder[0], Form::Geklebt);
        const std::string r = schreiben(b->kinder[1], Form::Geklebt);
        const bool buchstabeLinks = std::isalnum(static_cast<unsigned char>(l.back()))
                                    && randBlatt(*b->kinder[0], false).art != Knoten::Art::Zahl;
        const bool piKlammer =
            !auchMitBlank && randBlatt(*b->kinder[0], false).art == Knoten::Art::Pi && r[0] == '(';
        if (buchstabeLinks && !piKlammer && (std::isalpha(static_cast<unsigned char>(r[0])) || r[0] == '('))
            return true;
    }
    for (const Baum& k : b->kinder)
        if (laeufeStossen(k, auchMitBlank))
            return true;
    return false;
}

std::string zahlText(std::optional<double> v)
{
    if (!v)
        return "fails";
    char t[40];
    std::snprintf(t, sizeof t, "%.12g", *v);
    return t;
}

// A refusal of a generated term: never of its form with every "*" written
// out, and naming something typed (or, for the operators, where two runs
// meet).
void ablehnungBeurteilen(const Sprache& s, const Baum& b, const std::string& text, bool stern,
                         const Termablehnung& a)
{
    if (stern)
        RC_FAIL(std::string(s.name) + ": \"" + text + "\" refused: " + a.text(false).toStdString());
    if (!nenntGetipptes(a, text) && !(a.grund == Termablehnung::Grund::Rechenzeichen && laeufeStossen(b)))
        RC_FAIL(std::string(s.name) + ": \"" + text + "\" refused naming nothing typed: "
                + a.text(false).toStdString());
}

void reellPruefen(const Sprache& s, const Baum& b, const std::string& text, bool stern)
{
    const Fensterlesung f = programmLesen(s, text);
    const Termlesung& l = f.lesung;
    if (const Termablehnung* a = std::get_if<Termablehnung>(&l)) {
        if (a->grund == Termablehnung::Grund::ZuLang)
            return;
        RC_ASSERT(a->text(false).contains(QString::fromLatin1(text.c_str()).trimmed()));
        if (mitExponent(b)) {
            RC_ASSERT(nenntGetipptes(*a, text));
            return;
        }
        ablehnungBeurteilen(s, b, text, stern, *a);
        return;
    }
    if (mitExponent(b))
        RC_FAIL(std::string(s.name) + ": \"" + text + "\" with an exponent read as \"" + f.term + "\"");
    for (const double x : {0.3, 1.7}) {
        Belegung werte = buchstabenwerte();
        werte['x'] = x;
        const std::optional<double> p = f.wert(x);
        if (reellVergleichen(b, werte, p) == Vergleich::Anders) {
            const Wert<long double> soll = reellerWert<long double>(b, werte);
            RC_FAIL(std::string(s.name) + ": \"" + text + "\" at x = " + zahlText(x) + " is "
                    + zahlText(soll.v ? std::optional<double>(double(*soll.v)) : std::nullopt) + ", the window's \""
                    + f.term + "\" gives " + zahlText(p));
        }
    }
}

void komplexPruefen(const Sprache& s, const Baum& b, const std::string& text, bool stern)
{
    const Termlesung l = termLesen(QString::fromLatin1(text.c_str()), *s.lesart);
    if (const Termablehnung* a = std::get_if<Termablehnung>(&l)) {
        if (a->grund == Termablehnung::Grund::ZuLang)
            return;
        ablehnungBeurteilen(s, b, text, stern, *a);
        return;
    }
    const GelesenerTerm& g = std::get<GelesenerTerm>(l);
    for (const std::complex<double> z : {std::complex<double>(0.6, -0.8), std::complex<double>(1.2, 0.5)}) {
        long double groesste = 0;
        const std::optional<Komplex> soll = komplexerWert(b, Komplex(z.real(), z.imag()), groesste);
        if (groesste > 1e6L)
            continue;
        const auto ist = komplexerProgrammwert(s, g, z);
        bool gleich = soll.has_value() == ist.has_value();
        if (soll && ist)
            gleich = std::abs(Komplex(ist->real(), ist->imag()) - *soll) <= 1e-8L * (1 + groesste);
        if (!gleich)
            RC_FAIL(std::string(s.name) + ": \"" + text + "\" read \"" + g.term() + "\" differs at z = "
                    + zahlText(z.real()) + (z.imag() < 0 ? "" : "+") + zahlText(z.imag()) + "i");
    }
}

} // namespace lesung

using namespace lesung;

TEST(Lesung, JederEintragHatEinenWeg)
{
    for (const lesarten::Eintrag& e : lesarten::alle)
        EXPECT_TRUE(wegVon(e.name).has_value()) << e.name << ": no way to generate and try its terms";
    // Every function word of the real language has its rule here.
    bool fehler = false, knapp = false;
    for (const std::string& w : funktionswoerter(false))
        EXPECT_TRUE(reelleFunktion<double>(w, 0.5, fehler, knapp).has_value()) << w;
}

// Each entry's property runs on its own, so that a fault of one entry does
// not hide those of the others.
template <class Eigenschaft>
void jedenEintragPruefen(Eigenschaft eigenschaft)
{
    for (const Weg weg : {Weg::Reell, Weg::Komplex})
        for (const Sprache& s : sprachen(weg))
            EXPECT_TRUE(rc::check(std::string(s.name), [s, eigenschaft] { eigenschaft(s); })) << s.name;
    konstantenSetzen(false);
}

TEST(Lesung, TermeJedesEintragsHabenDenWertIhresBaums)
{
    jedenEintragPruefen([](const Sprache& s) {
        const bool mitKonstanten = *rc::gen::arbitrary<bool>();
        Rahmen r{s, {}, s.weg == Weg::Reell && *rc::gen::inRange(0, 6) == 0};
        if (mitKonstanten && s.lesart->konstanten)
            r.namen = eigeneNamen(s);
        const Baum b = *term(r);
        konstantenSetzen(mitKonstanten);
        for (const Form f : {Form::Stern, Form::Geklebt}) {
            const std::string text = schreiben(b, f);
            if (s.weg == Weg::Reell)
                reellPruefen(s, b, text, f == Form::Stern);
            else
                komplexPruefen(s, b, text, f == Form::Stern);
        }
    });
}

TEST(Lesung, EineKonstanteWieEinBuchstabeAendertNichts)
{
    // A term of the window's own letters, x and pi, read with and without
    // user constants of colliding names: alike.
    jedenEintragPruefen([](const Sprache& s) {
        const Baum b = *term(Rahmen{s, {}, false});
        const std::string text = schreiben(b, Form::Geklebt);
        konstantenSetzen(false);
        const Fensterlesung ohneKonstanten = programmLesen(s, text);
        const Termlesung& ohne = ohneKonstanten.lesung;
        konstantenSetzen(true);
        const Fensterlesung mitKonstanten = programmLesen(s, text);
        const Termlesung& mit = mitKonstanten.lesung;
        RC_ASSERT(ohne.index() == mit.index());
        if (const GelesenerTerm* g = std::get_if<GelesenerTerm>(&ohne)) {
            if (s.weg == Weg::Reell)
                for (const double x : {0.3, 1.7}) {
                    const std::optional<double> a = ohneKonstanten.wert(x), c = mitKonstanten.wert(x);
                    RC_ASSERT(a.has_value() == c.has_value());
                    if (a)
                        RC_ASSERT(std::fabs(*a - *c) <= 1e-12 * (1 + std::fabs(*a)));
                }
            else
                RC_ASSERT(g->term() == std::get<GelesenerTerm>(mit).term());
        }
    });
}

// ---- Equations -----------------------------------------------------------

namespace lesung {

// An equation in one letter and its real roots between -1000 and 1000.
struct Gleichungsfall {
    std::string text;
    std::vector<long double> wurzeln;
};
void showValue(const Gleichungsfall& g, std::ostream& os)
{
    os << "\"" << g.text << "\"";
}

std::string dezimal(long double v, int stellen = 6)
{
    char t[64];
    std::snprintf(t, sizeof t, "%.*Lf", stellen, v);
    std::string s = t;
    while (s.find('.') != std::string::npos && (s.back() == '0' || s.back() == '.'))
        s.pop_back();
    if (s == "-0")
        s = "0";
    return s;
}

long double gelesen(const std::string& zahl)
{
    return std::strtold(zahl.c_str(), nullptr);
}

// A root of f between a and b where f changes its sign, by halving.
template <class F>
long double halbieren(F f, long double a, long double b)
{
    for (int i = 0; i < 200; ++i) {
        const long double m = (a + b) / 2;
        if ((f(a) < 0) == (f(m) < 0))
            a = m;
        else
            b = m;
    }
    return (a + b) / 2;
}

rc::Gen<Gleichungsfall> gleichung()
{
    return rc::gen::map(
        rc::gen::tuple(rc::gen::elementOf(std::string("abkrtuxz")), rc::gen::inRange(0, 9), rc::gen::inRange(1, 10),
                       rc::gen::inRange(-9, 10), rc::gen::inRange(-9, 10), rc::gen::arbitrary<bool>()),
        [](std::tuple<char, int, int, int, int, bool> t) {
            const auto [v, form, a, p, q, gross] = t;
            const std::string x(1, gross ? char(std::toupper(static_cast<unsigned char>(v))) : v);
            Gleichungsfall g;
            switch (form) {
            case 0: { // linear: a x + p = c, the root q/2
                const long double r = q / 2.0L;
                g.text = std::to_string(a) + x + (p < 0 ? "" : "+") + std::to_string(p) + "=" + dezimal(a * r + p, 1);
                g.wurzeln = {r};
                break;
            }
            case 1: { // quadratic with the roots q and q + a (apart by at least 1)
                const long double r1 = q, r2 = q + a;
                const long double b = -(r1 + r2), c = r1 * r2;
                g.text = x + "^2" + (b < 0 ? "" : "+") + dezimal(b) + x + "=" + dezimal(-c);
                g.wurzeln = {r1, r2};
                break;
            }
            case 2: { // e^(k x) = c
                const long double c = std::abs(q) + a / 10.0L;
                g.text = "e^(" + std::to_string(a) + x + ")=" + dezimal(c);
                g.wurzeln = {std::log(gelesen(dezimal(c))) / a};
                break;
            }
            case 3: { // x e^x = c, c > 0: one root
                const long double c = a / 4.0L;
                g.text = x + " e^" + x + "=" + dezimal(c);
                g.wurzeln = {halbieren([c](long double w) { return w * std::exp(w) - c; }, -1, 10)};
                break;
            }
            case 4: { // ln(x + p) = c
                const long double c = q / 4.0L;
                g.text = "ln(" + x + (p < 0 ? "" : "+") + std::to_string(p) + ")=" + dezimal(c);
                g.wurzeln = {std::exp(c) - p};
                break;
            }
            case 5: { // sqr(x) = a: the root a²
                g.text = "sqr(" + x + ")=" + std::to_string(a);
                g.wurzeln = {(long double)a * a};
                break;
            }
            case 6: { // arctan(x) = c, |c| < 1.5
                const long double c = q / 7.0L;
                g.text = "arctan(" + x + ")=" + dezimal(c);
                g.wurzeln = {std::tan(gelesen(dezimal(c)))};
                break;
            }
            case 7: { // 2^x = a: a power of a number
                g.text = "2^" + x + "=" + std::to_string(a);
                g.wurzeln = {std::log2((long double)a)};
                break;
            }
            default: { // a x - pi = p, with pi the language's 3.14159
                g.text = std::to_string(a) + x + "-pi=" + std::to_string(p);
                g.wurzeln = {(p + 3.14159L) / a};
                break;
            }
            }
            return g;
        });
}

} // namespace lesung

namespace lesung {

// The equation sent as the equation windows send it, with a user constant
// of the equation's letter defined or not: the request counts one variable
// and the program's roots are the known ones.
void gleichungPruefen(const Gleichungsfall& g, bool mitKonstante)
{
    // Each entry of equations: the generated equations hold no lone e, so
    // every entry reads them alike.
    for (const Sprache& sprache : sprachen(Weg::Gleichung)) {
        konstantenSetzen(false);
        if (mitKonstante) {
            ShellZustand& z = shellZustand();
            for (const char c : g.text)
                if (std::isalpha(static_cast<unsigned char>(c))
                    && std::string("abkrtuxzABKRTUXZ").find(c) != std::string::npos)
                    z.nutzerNamen[1] = QString(QChar::fromLatin1(c));
            z.nutzerDefinitionen[1] = QStringLiteral("5");
        }
        const Gleichungsantwort a = gleichungSenden(QString::fromLatin1(g.text.c_str()), *sprache.lesart);
        konstantenSetzen(false);
        const std::string wer = std::string(sprache.name) + ": \"" + g.text + "\"";
        if (!a.ablehnung.isEmpty())
            RC_FAIL(wer + " refused: " + a.ablehnung.toStdString());
        RC_ASSERT(a.variablen == 1);
        std::vector<long double> loesungen;
        for (const std::string& zeile : a.zeilen) {
            const size_t gleich = zeile.find(" = ");
            if (gleich == std::string::npos)
                RC_FAIL(wer + ": " + zeile);
            loesungen.push_back(gelesen(zeile.substr(gleich + 3)));
        }
        RC_ASSERT(loesungen.size() == g.wurzeln.size());
        std::vector<long double> soll = g.wurzeln;
        std::sort(soll.begin(), soll.end());
        for (size_t i = 0; i < soll.size(); ++i)
            if (std::fabs(loesungen[i] - soll[i]) > 1e-5L * (1 + std::fabs(soll[i])))
                RC_FAIL(wer + ": root " + dezimal(soll[i]) + ", the program " + dezimal(loesungen[i]));
    }
}

} // namespace lesung

RC_GTEST_PROP(Lesung, GleichungenInEinemBuchstabenHabenIhreWurzeln, ())
{
    gleichungPruefen(*gleichung(), false);
}

// Every letter of an equation is the equation's: a user constant of its
// name changes nothing.
RC_GTEST_PROP(Lesung, GleichungenNebenEinerKonstantenIhresBuchstabens, ())
{
    gleichungPruefen(*gleichung(), true);
}

// ---- Number boxes --------------------------------------------------------

namespace lesung {

// The box's message names the box, in both languages.
bool nenntFeld(const Feldzahl& f)
{
    const QString alt = kx::englischeOberflaeche() ? QStringLiteral("english") : QStringLiteral("german");
    kxtest::spracheSetzen(QStringLiteral("german"));
    const QString deutsch = f.meldung();
    kxtest::spracheSetzen(QStringLiteral("english"));
    const QString englisch = f.meldung();
    kxtest::spracheSetzen(alt);
    return deutsch.contains(f.feld()) && englisch.contains(f.feld()) && deutsch != englisch;
}

// Runs a body under the default and the German number settings.
struct Zahleinstellung {
    explicit Zahleinstellung(bool deutsch) : alt_(QLocale())
    {
        QLocale::setDefault(deutsch ? QLocale(QLocale::German, QLocale::Germany) : QLocale::c());
    }
    ~Zahleinstellung() { QLocale::setDefault(alt_); }
    QLocale alt_;
};

// A text a box must refuse: a number beside a letter that no constant term
// has, two numbers with a gap that is no thousands group, or a number with a
// unit.
rc::Gen<std::string> keineZahl()
{
    const rc::Gen<std::string> ziffern = rc::gen::map(rc::gen::inRange(1, 1000), [](int n) { return std::to_string(n); });
    return gewichtet<std::string>(
        {{2, rc::gen::map(rc::gen::tuple(ziffern, rc::gen::elementOf(std::string("abcdfghjkmoqruvwxyzi")),
                                          rc::gen::inRange(0, 4)),
                          [](std::tuple<std::string, char, int> t) {
                              const auto& [n, c, art] = t;
                              const std::string b(1, c);
                              return art == 0 ? n + b : art == 1 ? b + n : art == 2 ? n + " " + b : n + "*" + b;
                          })},
         // A gap between digits: after a group of one, two or four digits, or
         // after the decimals; and a mixed number.
         {3, rc::gen::map(rc::gen::tuple(ziffern, rc::gen::inRange(0, 5), rc::gen::inRange(1, 10)),
                          [](std::tuple<std::string, int, int> t) {
                              const auto& [n, art, d] = t;
                              const std::string s = std::to_string(d);
                              switch (art) {
                              case 0: return n + " " + s;
                              case 1: return n + " " + s + s;
                              case 2: return n + " " + s + s + s + s;
                              case 3: return n + "," + s + " " + s;
                              default: return n + " 1/" + std::to_string(d + 1);
                              }
                          })},
         {2, rc::gen::map(rc::gen::pair(ziffern, rc::gen::elementOf(std::vector<std::string>{
                                                     " cm", "cm", " m", "m", " kg", "\xB0", " \xB0", "%", " %", " km/h"})),
                          [](std::pair<std::string, std::string> p) { return p.first + p.second; })}});
}

} // namespace lesung

RC_GTEST_PROP(Lesung, KonstanteTermeSindImZahlfeldIhrWert, ())
{
    const Sprache s = spracheVon(*std::find_if(std::begin(lesarten::alle), std::end(lesarten::alle),
                                               [](const lesarten::Eintrag& e) { return wegVon(e.name) == Weg::Zahlfeld; }));
    const Zahleinstellung einstellung(*rc::gen::arbitrary<bool>());
    const Baum b = *term(Rahmen{s, {}, *rc::gen::inRange(0, 5) == 0});
    for (const Form f : {Form::Stern, Form::Geklebt}) {
        const std::string text = schreiben(b, f);
        const Feldzahl z = feldLesen(QStringLiteral("Xmax"), QString::fromLatin1(text.c_str()));
        if (mitExponent(b)) {
            // A number with an exponent reads alone, with its sign, as the
            // C library reads it; inside a term it is no number.
            const bool allein = b->art == Knoten::Art::Exponent
                                || (b->art == Knoten::Art::Summe && b->minus && b->kinder.size() == 1
                                    && b->kinder[0]->art == Knoten::Art::Exponent);
            if (allein) {
                std::string punkt = text;
                std::replace(punkt.begin(), punkt.end(), ',', '.');
                RC_ASSERT(z.gelesen());
                RC_ASSERT(z.wert() == std::strtod(punkt.c_str(), nullptr));
            } else {
                RC_ASSERT(!z.gelesen());
                RC_ASSERT(nenntFeld(z));
            }
            continue;
        }
        // A term too long for the evaluator is no number in a box either
        // (Euler's number counted as the language writes it, e^1).
        QString sprachtext = QString::fromLatin1(text.c_str());
        sprachtext.replace(QRegularExpression(QStringLiteral("(?<![A-Za-z0-9])e(?![A-Za-z0-9^(])")),
                           QStringLiteral("(e^1)"));
        const Termlesung l = termLesen(sprachtext, *s.lesart);
        if (const Termablehnung* a = std::get_if<Termablehnung>(&l); a && a->grund == Termablehnung::Grund::ZuLang) {
            RC_ASSERT(!z.gelesen());
            RC_ASSERT(nenntFeld(z));
            continue;
        }
        // The one comparison of a real value with its tree's, as for the
        // terms the windows read.
        const Vergleich v = reellVergleichen(b, {}, z.gelesen() ? std::optional<double>(z.wert()) : std::nullopt);
        if (v == Vergleich::Offen)
            continue;
        if (z.gelesen()) {
            if (v == Vergleich::Anders) {
                const Wert<long double> w = reellerWert<long double>(b, {});
                RC_FAIL("\"" + text + "\" is "
                        + zahlText(w.v ? std::optional<double>(double(*w.v)) : std::nullopt) + ", the box reads "
                        + zahlText(z.wert()));
            }
            continue;
        }
        // Refused: rightly where the term has no value, and where two runs
        // meet, which read as no product, in a box as in a term.
        if (v == Vergleich::Gleich || (f == Form::Geklebt && laeufeStossen(b, true))) {
            RC_ASSERT(nenntFeld(z));
            continue;
        }
        const Wert<long double> w = reellerWert<long double>(b, {});
        RC_FAIL("\"" + text + "\" = " + zahlText(double(*w.v)) + " refused: " + z.meldung().toStdString());
    }
}

// A formula's right side of numbers, π, sin, cos, tan and the names a, b
// and c, typed with its products glued, parted by a blank or written with
// "*": the solver, given a = 0.7, b = -1.3 and c = 2.2, works it out to the
// tree's value (in radians), and fails where the tree has none. A blank
// between a number and a value put in is a product (2 r π was 2 3 3.141593,
// read as 233.14).
RC_GTEST_PROP(Lesung, FormelnHabenDenWertIhresBaums, ())
{
    const Sprache s = spracheVon(*std::find_if(std::begin(lesarten::alle), std::end(lesarten::alle),
                                               [](const lesarten::Eintrag& e) { return wegVon(e.name) == Weg::Formel; }));
    const Baum b = *term(Rahmen{s, {}, false});
    const QStringList bekannt{QStringLiteral("a=0.7"), QStringLiteral("b=-1.3"), QStringLiteral("c=2.2")};
    for (const Form f : {Form::Stern, Form::Geklebt}) {
        const QString text = formeltext(schreiben(b, f));
        const std::optional<Formelwert> w = formelRechnen(text, bekannt, false);
        const Vergleich v = reellVergleichen(b, buchstabenwerte(), w ? std::optional<double>(w->wert) : std::nullopt);
        if (v != Vergleich::Anders)
            continue;
        if (!w) {
            // A term too long for the evaluator once its values are in.
            QString zahlen = formeltext(schreiben(b, Form::Stern));
            zahlen.replace(QStringLiteral("sin"), QStringLiteral("S")).replace(QStringLiteral("cos"), QStringLiteral("C"));
            zahlen.replace(QStringLiteral("tan"), QStringLiteral("T")).replace(QChar(0x03C0), QStringLiteral("3.141593"));
            zahlen.replace(QStringLiteral("a"), QStringLiteral("(0.7)")).replace(QStringLiteral("b"), QStringLiteral("(-1.3)"));
            zahlen.replace(QStringLiteral("c"), QStringLiteral("(2.2)")).replace(QStringLiteral("S"), QStringLiteral("sin"));
            zahlen.replace(QStringLiteral("C"), QStringLiteral("cos")).replace(QStringLiteral("T"), QStringLiteral("tan"));
            const Termlesung l = termLesen(zahlen, lesarten::formel);
            if (const Termablehnung* a = std::get_if<Termablehnung>(&l); a && a->grund == Termablehnung::Grund::ZuLang)
                continue;
        }
        const Wert<long double> soll = reellerWert<long double>(b, buchstabenwerte());
        RC_FAIL("\"" + text.toStdString() + "\" is "
                + zahlText(soll.v ? std::optional<double>(double(*soll.v)) : std::nullopt) + ", the solver gives "
                + (w ? w->rechts.toStdString() + " = " + zahlText(w->wert) : std::string("nothing")));
    }
}

RC_GTEST_PROP(Lesung, ZahlfeldLehntBuchstabenLueckenUndEinheitenAb, ())
{
    const Zahleinstellung einstellung(*rc::gen::arbitrary<bool>());
    const std::string text = *keineZahl();
    const Feldzahl z = feldLesen(QStringLiteral("Xmax"), QString::fromLatin1(text.c_str()));
    if (z.gelesen())
        RC_FAIL("\"" + text + "\" read as " + zahlText(z.wert()));
    RC_ASSERT(nenntFeld(z));
}

RC_GTEST_PROP(Lesung, ZahlfeldLiestTausendergruppen, ())
{
    // "12 345,5": a blank between groups of three digits is a thousands
    // separator.
    const Zahleinstellung einstellung(*rc::gen::arbitrary<bool>());
    const int tausender = *rc::gen::inRange(1, 1000), einer = *rc::gen::inRange(0, 1000);
    const bool millionen = *rc::gen::arbitrary<bool>();
    char gruppe[8];
    std::snprintf(gruppe, sizeof gruppe, "%03d", einer);
    std::string text = std::to_string(tausender) + " " + gruppe;
    double wert = tausender * 1000.0 + einer;
    if (millionen) {
        text += " " + std::string(gruppe);
        wert = wert * 1000 + einer;
    }
    text += ",5";
    const Feldzahl z = feldLesen(QStringLiteral("Xmax"), QString::fromLatin1(text.c_str()));
    RC_ASSERT(z.gelesen());
    RC_ASSERT(z.wert() == wert + 0.5);
}

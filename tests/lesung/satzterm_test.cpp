// The term a sheet record keeps, generated for every entry of the table of
// readings: a term typed as a user types it is read by the window's check,
// written into its record as the window writes it, and read back as a
// redraw and a reload read it, after user constants named like every letter
// of the language and of the windows were defined. The record has the
// generated tree's value, computed by the test, whatever constants were
// defined after it was written.
//
// The seed is fixed (lesung_test.cpp); RC_PARAMS, when set, chooses another
// seed or more cases.
#include "baum.h"
#include "erzeuger.h"
#include "lesen.h"
#include "wert.h"

#include "analysis/Eingabeterm.h"
#include "common/Cp1252.h"
#include "curves/Folgen.h"
#include "curves/Funktionsreihe.h"
#include "graph3d/Hoehenfarbe.h"
#include "graph3d/Komplexterm.h"
#include "shell/Rueckfrage.h"
#include "shell/ShellZustand.h"
#include "term/TermAuswerten.h"

#include <QMessageBox>
#include <gtest/gtest.h>
#include <rapidcheck/gtest.h>

#include <cmath>
#include <complex>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

using namespace kx;

namespace lesung {

// The names of constants a user may define after a record was written: the
// letters of the windows and of the language in either case, e (the
// physics value), i and pi. Each with a value of its own.
struct SpaeteKonstante {
    const char* name;
    const char* definition;
};
const std::vector<SpaeteKonstante>& spaeteKonstanten()
{
    static const std::vector<SpaeteKonstante> k{
        {"N", "5"},   {"n", "6"},   {"X", "7"},   {"x", "8"},   {"Y", "9"},    {"y", "10"},  {"Z", "11"},
        {"z", "12"},  {"T", "13"},  {"t", "14"},  {"e", "1.602*10^(-19)"},     {"E", "15"},  {"a", "16"},
        {"b", "17"},  {"c", "18"},  {"d", "19"},  {"i", "20"},  {"pi", "21"},  {"A", "22"},  {"D", "23"},
    };
    return k;
}

// Defines the chosen constants in the slots 1 to 10 (at most ten), the other
// slots free.
void spaeteKonstantenSetzen(const std::vector<SpaeteKonstante>& gewaehlt)
{
    ShellZustand& z = shellZustand();
    for (int i = 1; i <= kNutzerkonstanten; ++i) {
        const bool belegt = size_t(i) <= gewaehlt.size();
        z.nutzerNamen[size_t(i)] = belegt ? QString::fromLatin1(gewaehlt[size_t(i) - 1].name) : QString();
        z.nutzerDefinitionen[size_t(i)] = belegt ? QString::fromLatin1(gewaehlt[size_t(i) - 1].definition) : QString();
    }
}

// The record of a read term as the window of the entry writes it: the
// sequence window's Folgenterm, the complex windows' two texts, every other
// window's record by the one writer of records.
std::vector<std::string> saetzeSchreiben(const Sprache& s, const QString& getippt)
{
    const QString eingabe = QStringLiteral(" y = ") + getippt;
    if (s.lesart == &lesarten::folge) {
        const std::optional<Folgenterm> t = folgentermLesen(eingabe);
        return t ? std::vector<std::string>{t->text()} : std::vector<std::string>{};
    }
    if (s.lesart == &lesarten::komplex) {
        const std::optional<Komplexterm> t = komplexTermLesen(eingabe);
        return t ? std::vector<std::string>{t->kartentext(), t->bildtext()} : std::vector<std::string>{};
    }
    if (s.lesart == &lesarten::zweiVariablen) {
        const std::optional<Hoehenterm> t = zweiVariablenTermLesen(eingabe);
        return t ? std::vector<std::string>{satztermSchreiben(t->gelesen()).text()} : std::vector<std::string>{};
    }
    const Termlesung l = termLesen(getippt, *s.lesart);
    const GelesenerTerm* g = std::get_if<GelesenerTerm>(&l);
    return g ? std::vector<std::string>{satztermSchreiben(*g).text()} : std::vector<std::string>{};
}

// What a record gives at x (the real windows; the letters of the entry take
// buchstabenwerte()) as the window's redraw reads it: nothing where the
// record does not read, a value or no value (the evaluator fails) where it
// does.
using Satzwert = std::optional<std::optional<double>>;

std::optional<double> endlich(double v)
{
    return std::isfinite(v) ? std::optional<double>(v) : std::nullopt;
}

Satzwert satzwert(const Sprache& s, const std::string& satz, double x)
{
    const Belegung& b = buchstabenwerte();
    if (s.lesart == &lesarten::folge) {
        const std::optional<Folgenterm> t = folgentextLesen(satz);
        if (!t)
            return std::nullopt;
        return endlich(folgenwertBerechnen(*t, b.at('n')).mitte());
    }
    if (s.lesart == &lesarten::reihe) {
        const std::optional<GelesenerTerm> g = reihenTermLesen(satz);
        if (!g)
            return std::nullopt;
        const std::optional<std::string> t = reihenTerm(*g, b.at('n'));
        return t ? zeichnungswert(*t, x) : std::nullopt;
    }
    if (s.lesart == &lesarten::zweiVariablen) {
        const std::optional<Hoehenterm> t = zweiVariablenTextLesen(satz);
        if (!t)
            return std::nullopt;
        TermHoehe h(*t, Linienwerte::Bild);
        double z = x;
        h.linie(true, b.at('y'));
        h.werte({&z, 1});
        return endlich(z);
    }
    const std::optional<GelesenerTerm> g = gespeichertenTermLesen(satz, *s.lesart);
    if (!g)
        return std::nullopt;
    return gelesenerWert(*g, x, b);
}

// The same for a complex record, at z.
std::optional<std::optional<std::complex<double>>> komplexerSatzwert(const std::string& satz, std::complex<double> z)
{
    const std::optional<Komplexterm> t = komplexTextLesen(satz);
    if (!t)
        return std::nullopt;
    KomplexTermMaschine m;
    m.vorbereiten(t->text());
    bool fehler = false;
    const std::complex<double> v = m.wert(z, fehler);
    termZustand().fehlerFlag = 0;
    if (fehler || !std::isfinite(v.real()) || !std::isfinite(v.imag()))
        return std::optional<std::complex<double>>();
    return std::optional<std::complex<double>>(v);
}

// The record as a sheet file keeps it and a loaded sheet hands it back to
// the redraw: cp1252 bytes in, a field's text out.
std::string geladen(const std::string& satz)
{
    return toCp1252(fromCp1252(satz));
}

std::string satzZahl(std::optional<double> v)
{
    if (!v)
        return "fails";
    char t[40];
    std::snprintf(t, sizeof t, "%.12g", *v);
    return t;
}

// The points at which the window's reading of the typed text has the tree's
// value (the other properties judge the rest, and a point where rounding
// decides says nothing): x for a real term, z for a complex one. Taken
// while no constant is defined, as the record is written.
std::vector<double> reellePunkte(const Sprache& s, const Baum& b, const std::string& text)
{
    std::vector<double> punkte;
    const Fensterlesung f = fensterLesen(QString::fromLatin1(text.c_str()), *s.lesart, buchstabenwerte());
    for (const double x : {0.3, 1.7}) {
        Belegung werte = buchstabenwerte();
        werte['x'] = x;
        if (reellVergleichen(b, werte, f.wert(x)) == Vergleich::Gleich)
            punkte.push_back(x);
    }
    return punkte;
}

bool komplexGleich(const std::optional<Komplex>& soll, const std::optional<std::complex<double>>& ist,
                   long double groesste)
{
    if (soll.has_value() != ist.has_value())
        return false;
    return !soll || std::abs(Komplex(ist->real(), ist->imag()) - *soll) <= 1e-8L * (1 + groesste);
}

std::vector<std::complex<double>> komplexePunkte(const Baum& b, const std::string& text)
{
    std::vector<std::complex<double>> punkte;
    const Termlesung l = termLesen(QString::fromLatin1(text.c_str()), lesarten::komplex);
    const GelesenerTerm* g = std::get_if<GelesenerTerm>(&l);
    if (!g)
        return punkte;
    for (const std::complex<double> z : {std::complex<double>(0.6, -0.8), std::complex<double>(1.2, 0.5)}) {
        long double groesste = 0;
        const std::optional<Komplex> soll = komplexerWert(b, Komplex(z.real(), z.imag()), groesste);
        if (groesste <= 1e6L && komplexGleich(soll, gelesenerKomplexerWert(*g, z), groesste))
            punkte.push_back(z);
    }
    return punkte;
}

void reellerSatz(const Sprache& s, const Baum& b, const std::string& text, const std::string& satz,
                 const std::vector<double>& punkte, const std::string& konstanten)
{
    for (const double x : punkte) {
        Belegung werte = buchstabenwerte();
        werte['x'] = x;
        for (const std::string& gelesen : {satz, geladen(satz)}) {
            const Satzwert w = satzwert(s, gelesen, x);
            if (!w)
                RC_FAIL(std::string(s.name) + ": \"" + text + "\" kept as \"" + satz + "\" does not read beside "
                        + konstanten);
            if (reellVergleichen(b, werte, *w) == Vergleich::Anders) {
                const Wert<long double> soll = reellerWert<long double>(b, werte);
                RC_FAIL(std::string(s.name) + ": \"" + text + "\" kept as \"" + satz + "\" beside " + konstanten
                        + " at x = " + satzZahl(x) + " gives " + satzZahl(*w) + ", the term's value is "
                        + satzZahl(soll.v ? std::optional<double>(double(*soll.v)) : std::nullopt));
            }
        }
    }
}

void komplexerSatz(const Baum& b, const std::string& text, const std::string& satz,
                   const std::vector<std::complex<double>>& punkte, const std::string& konstanten)
{
    for (const std::complex<double> z : punkte) {
        long double groesste = 0;
        const std::optional<Komplex> soll = komplexerWert(b, Komplex(z.real(), z.imag()), groesste);
        for (const std::string& gelesen : {satz, geladen(satz)}) {
            const auto ist = komplexerSatzwert(gelesen, z);
            if (!ist)
                RC_FAIL("komplex: \"" + text + "\" kept as \"" + satz + "\" does not read beside " + konstanten);
            if (!komplexGleich(soll, *ist, groesste))
                RC_FAIL("komplex: \"" + text + "\" kept as \"" + satz + "\" beside " + konstanten + " differs at z = "
                        + satzZahl(z.real()) + (z.imag() < 0 ? "" : "+") + satzZahl(z.imag()) + "i");
        }
    }
}

} // namespace lesung

using namespace lesung;

// Every entry whose terms a window reads (the real and the complex ones):
// its term typed glued or with every "*", read by the window, written into
// the window's record with no constant defined, then up to ten constants
// named like the letters defined, and the record read back as a redraw and
// a reload read it: it reads, and has the tree's value at each point where
// the window's reading of the typed text had it. The equations, the number boxes and the formulas keep
// no term in a sheet record. Where a window computes with the constants, a
// constant named e (or E) is the user's e before "^" too, as it is when
// typed: there the constants defined later are the others.
TEST(Satzterm, EinSatzBehaeltSeinenWertBeiSpaeterenKonstanten)
{
    for (const Weg weg : {Weg::Reell, Weg::Komplex})
        for (const Sprache& s : sprachen(weg))
            EXPECT_TRUE(rc::check(std::string(s.name), [s] {
                // A window's refusal is told in a box, answered at once (the
                // value of a typed term of z = f(x, y) sets its own answer and
                // takes it away).
                setzeNachrichtenersatz([](QMessageBox&) { return QMessageBox::Ok; });
                spaeteKonstantenSetzen({});
                const Baum b = *term(Rahmen{s, {}, false});
                const Form f = *rc::gen::element(Form::Geklebt, Form::Stern);
                const std::string text = schreiben(b, f);
                const std::vector<std::string> saetze = saetzeSchreiben(s, QString::fromLatin1(text.c_str()));
                // A term the window refuses writes no record (the refusals
                // are the other properties' matter).
                if (saetze.empty())
                    return;
                const bool komplex = s.weg == Weg::Komplex;
                const std::vector<double> reell = komplex ? std::vector<double>{} : reellePunkte(s, b, text);
                const std::vector<std::complex<double>> komplexe =
                    komplex ? komplexePunkte(b, text) : std::vector<std::complex<double>>{};
                std::vector<SpaeteKonstante> waehlbar;
                for (const SpaeteKonstante& k : spaeteKonstanten())
                    if (!s.lesart->konstanten || (std::string_view(k.name) != "e" && std::string_view(k.name) != "E"))
                        waehlbar.push_back(k);
                const std::vector<bool> wahl =
                    *rc::gen::container<std::vector<bool>>(waehlbar.size(), rc::gen::arbitrary<bool>());
                std::vector<SpaeteKonstante> gewaehlt;
                std::string namen;
                for (size_t k = 0; k < waehlbar.size() && gewaehlt.size() < size_t(kNutzerkonstanten); ++k)
                    if (wahl[k]) {
                        gewaehlt.push_back(waehlbar[k]);
                        namen += std::string(namen.empty() ? "" : ", ") + waehlbar[k].name;
                    }
                spaeteKonstantenSetzen(gewaehlt);
                const std::string konstanten = "the constants " + (namen.empty() ? std::string("(none)") : namen);
                for (const std::string& satz : saetze) {
                    const bool liest = komplex ? komplexTextLesen(satz).has_value() : satzwert(s, satz, 0.3).has_value();
                    if (!liest)
                        RC_FAIL(std::string(s.name) + ": \"" + text + "\" kept as \"" + satz
                                + "\" does not read beside " + konstanten);
                    if (komplex)
                        komplexerSatz(b, text, satz, komplexe, konstanten);
                    else
                        reellerSatz(s, b, text, satz, reell, konstanten);
                }
            })) << s.name;
    spaeteKonstantenSetzen({});
    setzeNachrichtenersatz({});
}

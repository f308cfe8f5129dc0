// One reading of a typed term: the runs of letters that the check reads are
// the ones every rewrite reads that puts a value, a letter or a placeholder
// in for a word of the term, and the ones the evaluator gets. A pupil sees
// it so: a term typed without "*" has the value of the same term with "*"
// written out ("ae^x" is a*e^x, "pit" is pi*t), or it is refused naming the
// run as typed.
//
// The places are every source file that rewrites a typed term (a call of
// the reader or of a rewrite built on it), each with the windows that
// reach it; a file that starts to rewrite a term fails here until its
// windows are driven through the rows.
#include "oberflaeche/allefenster.h"

#include "graph3d/Hoehenbilder.h"
#include "graph3d/Hoehenfarbe.h"

#include <QRegularExpression>

#include <cmath>
#include <cstring>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

using namespace kx;
using kxtest::Fenstertreiber;
using kxtest::Zeichnung;

namespace eine_lesung {

constexpr double sprachPi = 3.14159; // the language's pi
const double e = std::exp(1.0);

// The point a row is computed at: the values of the window's variables (a,
// b, c, d in "Parameter"; t, n or y elsewhere) and x.
struct Punkt {
    std::vector<double> v = {};
    double x = 0;
};

// The kind of rows a window driver takes, by its variables: 'a' the
// parameters a to d (lower case); 't' t in lower case beside x; 'p' t in
// either case, alone; 'n' n beside x; 'f' n alone; 'y' y beside x; 'z'
// complex; 'k' x with the user constants. 0 for a driver of variables no
// row is written for.
char artVon(const Fenstertreiber& t)
{
    static const std::map<std::string, char> arten{{"x", 'k'}, {"n", 'f'}, {"nx", 'n'}, {"tx", 't'},
                                                   {"abcdx", 'a'}, {"t", 'p'}, {"z", 'z'}, {"yx", 'y'}};
    const auto a = arten.find(t.variablen);
    return a == arten.end() ? 0 : a->second;
}

// The values the driver gives the window's boxes for the point.
std::vector<double> boxwerte(char art, const Punkt& p)
{
    switch (art) {
    case 'k': return {p.x};
    case 'a':
    case 't':
    case 'n':
    case 'f': return p.v;
    default: return {};
    }
}

std::optional<double> zahlAus(QString t)
{
    t = t.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = t.toDouble(&ok);
    return ok ? std::optional<double>(v) : std::nullopt;
}

// The value the window shows or draws at the point, where it shows one: the
// box's value; the graph's value at x; the curve's x(t) (r(t) from
// y = r(t) sin t in polar coordinates) at t; the surface at (x, y) as its
// lines of constant y and of constant x both draw it.
std::optional<double> gezeigterWert(const Fenstertreiber& t, const QString& term, const Zeichnung& z, const Punkt& p)
{
    if (!z.gezeichnet)
        return std::nullopt;
    if (t.anzeige == kxtest::Anzeige::Wert)
        return zahlAus(z.wert);
    if (t.kurve && !z.terme.empty())
        return t.kurve(z.terme.front(), z.werte, p.x);
    const QLatin1String name(t.fenster);
    if (name == QLatin1String("Form68") && !z.terme.empty())
        return Renderterm(z.terme[0]).wert(p.v.at(0));
    if (name == QLatin1String("polar") && z.terme.size() > 1)
        return Renderterm(z.terme[1]).wert(p.v.at(0)) / std::sin(p.v.at(0));
    if (name == QLatin1String("DDGRAF")) {
        const std::optional<Hoehenterm> g = zweiVariablenTermLesen(QStringLiteral(" z(x,y) = ") + term);
        if (!g)
            return std::nullopt;
        TermHoehe h(*g, Linienwerte::Bild);
        double v[1] = {p.x};
        h.linie(true, p.v.at(0));
        h.werte(v);
        const double entlangX = v[0];
        v[0] = p.v.at(0);
        h.linie(false, p.x);
        h.werte(v);
        return std::fabs(entlangX - v[0]) <= 1e-9 * (1 + std::fabs(v[0])) ? v[0] : std::nan("");
    }
    return std::nullopt;
}

// Each source file that rewrites a typed term (a call of the reader or of a
// rewrite built on it), with the drivers of the windows that reach it.
const std::map<QString, std::vector<std::pair<const char*, const char*>>>& umschreibungen()
{
    static const std::map<QString, std::vector<std::pair<const char*, const char*>>> u{
        // The values of the user constants put into the drawn graph.
        {"render/Graph.cpp", {{"Form10", "graphZeichnen"}}},
        {"shell/Termpruefung.cpp",
         {{"Form85", "berechnen"},
          {"Form10", "graphZeichnen"},
          {"Form31", "wertBerechnen"},
          {"Form68", "zeichnen"},
          {"polar", "zeichnen"},
          {"dynamik", "zeichnen"},
          {"Form44", "manuellZeichnen"},
          {"Form44", "automatischZeichnen"}}},
    };
    return u;
}

// A typed term at a point of the kinds of place it is typed into, and what
// comes of it: its value, with the same term with "*" written out where it
// is typed without; or the run named as typed, with the word meant.
struct Zeile {
    const char* arten;
    const char* term;
    Punkt punkt = {};
    double wert = std::nan("");
    const char* mitStern = nullptr;
    const char* wort = nullptr;
    const char* gemeint = nullptr;
};

const std::vector<Zeile>& zeilen()
{
    static const std::vector<Zeile> z{
        // The forms a book uses.
        {"a", "a e^(bx)", {{2, 0.5}, 1.5}, 2 * std::exp(0.75), "a*e^(b*x)"},
        {"a", "ae^x", {{2}, 1}, 2 * e, "a*e^x"},
        {"a", "ae^x+b", {{2, 0.5}, 1}, 2 * e + 0.5, "a*e^x+b"},
        {"a", "ce^x", {{0, 0, 2}, 1}, 2 * e, "c*e^x"},
        {"a", "2ae^x", {{2}, 1}, 4 * e, "2*a*e^x"},
        {"a", "a sin(x)", {{2}, 1}, 2 * std::sin(1.0), "a*sin(x)"},
        {"tp", "te^t", {{0.5}, 1}, 0.5 * std::exp(0.5), "t*e^t"},
        {"tp", "2pi t", {{0.5}, 1}, sprachPi, "2*pi*t"},
        {"tp", "pit", {{2}, 1}, 2 * sprachPi, "pi*t"},
        {"nf", "ne^(-n)", {{2}, 1}, 2 * std::exp(-2.0), "n*e^(-n)"},
        {"nf", "pin", {{2}, 1}, 2 * sprachPi, "pi*n"},
        {"y", "ye^x", {{2}, 1}, 2 * e, "y*e^x"},
        {"y", "piy", {{2}, 1}, 2 * sprachPi, "pi*y"},
        {"y", "pi y", {{2}, 1}, 2 * sprachPi, "pi*y"},
        {"k", "v0*x", {{}, 0.5}, 1.5},
        {"k", "v0x", {{}, 0.5}, 1.5, "v0*x"},
        {"k", "s0x+h0", {{}, 0.5}, 6, "s0*x+h0"},
        {"k", "a1x", {{}, 0.5}, 3.5, "a1*x"},
        {"k", "x0*x", {{}, 2}, 22},
        {"k", "2pix0x", {{}, 0.1}, 2.2 * sprachPi, "2*pi*x0*x"},
        // Names the language does not know, as typed, before any split.
        {"tpnfy", "sqrt(V)", {{4}, 1}, std::nan(""), nullptr, "sqrt", "sqr"},
        {"k", "sqrt(x)", {{}, 4}, std::nan(""), nullptr, "sqrt", "sqr"},
        {"z", "sqrt(z)", {}, std::nan(""), nullptr, "sqrt", "sqr"},
        {"tp", "sqrtt", {{4}, 1}, std::nan(""), nullptr, "sqrt", "sqr"},
        {"k", "lgx", {{}, 100}, std::nan(""), nullptr, "lg", "ln(x)/ln(10)"},
        {"a", "atan(x)", {{1}, 1}, std::nan(""), nullptr, "atan", "arctan"},
        {"a", "asin(x)+a", {{1}, 0.5}, std::nan(""), nullptr, "asin", "arcsin"},
        // The variables in the case the window reads them.
        {"a", "Ax", {{2}, 1}, std::nan(""), nullptr, "Ax"},
        {"a", "Cx", {{0, 0, 2}, 1}, std::nan(""), nullptr, "Cx"},
        {"a", "A*x", {{2}, 1}, std::nan(""), nullptr, "A"},
        {"t", "Tx", {{2}, 1}, std::nan(""), nullptr, "Tx"},
        // The edges: values side by side, beside pi, inside a function,
        // negative, parted by blanks, and a function word before its
        // argument.
        {"a", "ab*x+d", {{2, 3, 0, 1}, 2}, 13, "a*b*x+d"},
        {"a", "pia*x", {{2}, 1}, 2 * sprachPi, "pi*a*x"},
        {"a", "pi a x", {{-2}, 1}, -2 * sprachPi, "pi*a*x"},
        {"t", "pit*x", {{2}, 1.5}, 3 * sprachPi, "pi*t*x"},
        {"t", "sin(2pit)+x", {{0.7}, 0}, std::sin(1.4 * sprachPi), "sin(2*pi*t)+x"},
        {"t", "tt*x", {{-2}, 1}, 4, "t*t*x"},
        {"tp", "tt", {{-2}, 1}, 4, "t*t"},
        {"tp", "sint", {{2}, 1}, std::sin(2.0), "sin(t)"},
        {"tp", "sqr t", {{4}, 1}, 2, "sqr(t)"},
        {"n", "pin*x", {{2}, 1}, 2 * sprachPi, "pi*n*x"},
        {"nf", "nn", {{-2}, 1}, 4, "n*n"},
        {"nf", "sinn", {{2}, 1}, std::nan(""), nullptr, "sinn", "sin"},
        {"y", "yy", {{-3}, 2}, 9, "y*y"},
        // pi runs into another pi or a number after it (the generated terms
        // found these): named, with the "*" meant.
        {"k", "pipi*x", {{}, 1}, std::nan(""), nullptr, "pipi", "pi*pi"},
        {"k", "pi2*x", {{}, 1}, std::nan(""), nullptr, "pi2", "pi*2"},
    };
    return z;
}

class EineLesung : public kxtest::AlleFensterTest {
protected:
    void SetUp() override
    {
        AlleFensterTest::SetUp();
        blattEinsOeffnen();
        ShellZustand& s = shellZustand();
        const char* namen[] = {"v0", "s0", "h0", "a1", "x0"};
        const char* werte[] = {"3", "2", "5", "7", "11"};
        for (size_t i = 0; i < 5; ++i) {
            s.nutzerNamen[i + 1] = QString::fromLatin1(namen[i]);
            s.nutzerDefinitionen[i + 1] = QString::fromLatin1(werte[i]);
        }
    }
    void TearDown() override
    {
        for (size_t i = 1; i <= 5; ++i) {
            shellZustand().nutzerNamen[i].clear();
            shellZustand().nutzerDefinitionen[i].clear();
        }
        AlleFensterTest::TearDown();
    }

    // The term typed into the window by the driver, with the values of the
    // point in its boxes: what it shows, and the messages in meldungen.
    Zeichnung tippen(const Fenstertreiber& t, const QString& term, const Punkt& p)
    {
        meldungen.clear();
        Zeichnung z = kxtest::treiben(t, term, boxwerte(artVon(t), p));
        QApplication::processEvents();
        return z;
    }
};

// The variable of a kind of place, and the row's term for the place, in
// which V stands for it.
char variableVon(char art)
{
    switch (art) {
    case 'p': return 't';
    case 'f': return 'n';
    case 'k': return 'x';
    default: return art;
    }
}

QString fuer(const char* term, char art)
{
    return QString::fromLatin1(term).replace(QLatin1Char('V'), QLatin1Char(variableVon(art)));
}

} // namespace eine_lesung

using namespace eine_lesung;

// Every window driver takes the rows of its kind, and every file that
// rewrites a typed term is reached by drivers of the table.
TEST(EineLesungListe, JedeStelleHatIhreZeilen)
{
    for (const Fenstertreiber& t : kxtest::fenstertreiber())
        EXPECT_NE(artVon(t), 0) << t.fenster << "." << t.knopf << ": a window that takes a typed term has no rows";

    // The reader and the rewrites themselves stand in src/term; every other
    // file that calls them rewrites a term,
    // but for the reader of the number boxes, which rewrites nothing and
    // has a table of its own (tests/shell/zahlfeld_test.cpp), and the
    // equation windows' lines for the equation programs, whose letters
    // become x and y (tests/algebra/gleichungen_test.cpp).
    const QRegularExpression aufruf(QStringLiteral(
        R"((?<!void )\b(laeufeLesen|variableErsetzen|zahlEinsetzen|zahlFuerText|zahlAnStelle)\()"));
    std::set<QString> gefunden;
    for (const auto& [rel, n] : kxtest::aufrufeInDenQuellen(aufruf))
        if (!rel.startsWith(QStringLiteral("term/")) && rel != QStringLiteral("shell/Zahlfeld.cpp") && rel != QStringLiteral("algebra/Gleichungsaufgaben.cpp"))
            gefunden.insert(rel);
    std::set<QString> erwartet;
    for (const auto& [datei, treiber] : umschreibungen()) {
        erwartet.insert(datei);
        EXPECT_FALSE(treiber.empty()) << datei.toStdString();
        for (const auto& [fenster, knopf] : treiber)
            kxtest::fenstertreiber(fenster, knopf);
    }
    EXPECT_EQ(gefunden, erwartet) << "a file that rewrites a typed term came or went: name the drivers that reach it";
}

TEST_F(EineLesung, GeklebtWieMitSternOderDerLaufWirdGenannt)
{
    for (const Fenstertreiber& t : kxtest::fenstertreiber()) {
        const char art = artVon(t);
        for (const Zeile& z : zeilen()) {
            if (!art || !std::strchr(z.arten, art))
                continue;
            const QString term = fuer(z.term, art);
            SCOPED_TRACE(std::string(t.fenster) + "." + t.knopf + " " + term.toStdString());
            const Zeichnung gezeigt = tippen(t, term, z.punkt);
            if (z.wort) {
                EXPECT_FALSE(gezeigt.gezeichnet);
                EXPECT_EQ(meldungen.size(), 1u);
                if (meldungen.size() != 1)
                    continue;
                const QString genannt = QString::fromUtf8("\u201E%1\u201C").arg(fuer(z.wort, art));
                EXPECT_TRUE(meldungen[0].contains(QString::fromUtf8("\u201E%1\u201C").arg(term)))
                    << meldungen[0].toStdString();
                EXPECT_TRUE(meldungen[0].contains(QString::fromUtf8("Das Wort ") + genannt)) << meldungen[0].toStdString();
                if (z.gemeint) {
                    const QString gemeint = QString::fromLatin1(z.gemeint).replace(
                        QStringLiteral("(x)"), QStringLiteral("(%1)").arg(QLatin1Char(variableVon(art))));
                    EXPECT_TRUE(meldungen[0].contains(QString::fromUtf8("Meinten Sie \u201E%1\u201C").arg(gemeint)))
                        << meldungen[0].toStdString();
                }
                continue;
            }
            EXPECT_TRUE(meldungen.empty()) << meldungen.front().toStdString();
            EXPECT_TRUE(gezeigt.gezeichnet);
            const std::optional<double> wert = gezeigterWert(t, term, gezeigt, z.punkt);
            // A window that shows a value in a box shows a number for an
            // accepted row, not "nicht definiert".
            EXPECT_TRUE(wert || t.anzeige != kxtest::Anzeige::Wert) << gezeigt.wert.toStdString();
            if (wert) {
                EXPECT_NEAR(*wert, z.wert, 1e-6 * (1 + std::fabs(z.wert)));
            }
            if (!z.mitStern)
                continue;
            const QString stern = fuer(z.mitStern, art);
            const Zeichnung mitStern = tippen(t, stern, z.punkt);
            EXPECT_TRUE(meldungen.empty()) << stern.toStdString() << ": " << meldungen.front().toStdString();
            EXPECT_TRUE(kxtest::gleichGezeigt(gezeigt, mitStern)) << stern.toStdString();
            const std::optional<double> sternWert = gezeigterWert(t, stern, mitStern, z.punkt);
            EXPECT_EQ(wert.has_value(), sternWert.has_value());
            if (wert && sternWert) {
                EXPECT_NEAR(*wert, *sternWert, 1e-9 * (1 + std::fabs(*sternWert))) << stern.toStdString();
            }
        }
    }
}

// In English the run is named as typed, with the word meant.
TEST_F(EineLesung, AufEnglisch)
{
    kxtest::spracheSetzen(QStringLiteral("english"));
    const struct {
        const char* fenster;
        const char* knopf;
        const char* term;
        const char* meldung;
    } faelle[] = {
        {"Form44", "manuellZeichnen", "sqrt(t)",
         "The term \"sqrt(t)\" cannot be evaluated: the word \"sqrt\" is unknown. Did you mean \"sqr\"?"},
        {"Form68", "zeichnen", "sqrt(t)",
         "The term \"sqrt(t)\" cannot be evaluated: the word \"sqrt\" is unknown. Did you mean \"sqr\"?"},
        {"dynamik", "zeichnen", "atan(x)",
         "The term \"atan(x)\" cannot be evaluated: the word \"atan\" is unknown. Did you mean \"arctan\"?"},
        {"dynamik", "zeichnen", "Ax", "The term \"Ax\" cannot be evaluated: the word \"Ax\" is unknown."},
        {"Form85", "berechnen", "lgx",
         "The term \"lgx\" cannot be evaluated: the word \"lg\" is unknown. Did you mean \"ln(x)/ln(10)\"?"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.fenster) + " " + f.term);
        const Fenstertreiber& t = kxtest::fenstertreiber(f.fenster, f.knopf);
        tippen(t, QString::fromLatin1(f.term), {t.stelle});
        EXPECT_EQ(meldungen, std::vector<QString>{QString::fromLatin1(f.meldung)});
    }
}

// A user constant named like one of a window's own letters, in either case,
// changes nothing in a term of the window's letters: the letter is the
// window's, as the window draws it without the constant.
TEST_F(EineLesung, EineKonstanteMitDemNamenEinesFensterbuchstabensAendertNichts)
{
    for (const Fenstertreiber& t : kxtest::fenstertreiber()) {
        const char art = artVon(t);
        for (const char v : std::string(t.variablen)) {
            if (v == 'x' && art != 'k')
                continue;
            const bool komplex = art == 'z';
            const QString term = komplex ? QStringLiteral("z^2+1")
                                 : v == 'x' ? QStringLiteral("x^2+1")
                                            : QStringLiteral("%1*x+%1").arg(QLatin1Char(v));
            const Punkt p{{2, 2, 2, 2}, 0.5};
            SCOPED_TRACE(std::string(t.fenster) + "." + t.knopf + " " + term.toStdString());
            const Zeichnung ohne = tippen(t, term, p);
            ASSERT_TRUE(meldungen.empty()) << meldungen.front().toStdString();
            for (const QChar name : {QChar(QLatin1Char(v)), QChar(QLatin1Char(v)).toUpper()}) {
                SCOPED_TRACE(std::string("constant ") + char(name.toLatin1()));
                shellZustand().nutzerNamen[6] = QString(name);
                shellZustand().nutzerDefinitionen[6] = QStringLiteral("7");
                const Zeichnung mit = tippen(t, term, p);
                shellZustand().nutzerNamen[6].clear();
                shellZustand().nutzerDefinitionen[6].clear();
                EXPECT_TRUE(meldungen.empty()) << meldungen.front().toStdString();
                EXPECT_TRUE(kxtest::gleichGezeigt(ohne, mit));
                const std::optional<double> a = gezeigterWert(t, term, ohne, p), b = gezeigterWert(t, term, mit, p);
                EXPECT_EQ(a.has_value(), b.has_value());
                if (a && b) {
                    EXPECT_NEAR(*a, *b, 1e-12 * (1 + std::fabs(*a)));
                }
            }
        }
    }
}

// The user constants in a term in x: each name in exactly its case, a name
// ending in e before "^", a definition read as a term is read, and a
// constant defined by a term in x written with a bracket after it named.
TEST_F(EineLesung, KonstantenWieSieGeschriebenSind)
{
    const Fenstertreiber& t = kxtest::fenstertreiber("Form85", nullptr);
    struct Konstante {
        const char* name;
        const char* definition;
    };
    const struct {
        std::vector<Konstante> konstanten;
        const char* term;
        double x;
        double wert;         // NaN: refused
        const char* genannt; // what the refusal names
    } zeilen[] = {
        {{{"R", "3"}, {"r", "1"}}, "R+r", 0.5, 4, nullptr},
        {{{"R", "3"}, {"r", "1"}}, "r", 0.5, 1, nullptr},
        {{{"R", "3"}, {"r", "1"}}, "R^2-r^2", 0.5, 8, nullptr},
        {{{"r", "1"}, {"R", "3"}}, "R+r", 0.5, 4, nullptr},
        {{{"Kante", "2"}}, "Kante^3*x", 0.5, 4, nullptr},
        {{{"Kante", "2"}, {"m", "Kante^2"}}, "m*x", 0.5, 2, nullptr},
        {{{"Seite", "3"}}, "Seite^2+e^x", 0, 10, nullptr},
        {{{"r", "2"}, {"A", "pi r^2"}}, "A", 0.5, sprachPi * 4, nullptr},
        {{{"r", "2"}, {"A", "pir^2"}}, "A", 0.5, sprachPi * 4, nullptr},
        {{{"r", "2"}, {"A", "2pir"}}, "A", 0.5, 4 * sprachPi, nullptr},
        {{{"f", "x^2-1"}}, "f", 2, 3, nullptr},
        {{{"f", "x^2-1"}}, "2f+x", 2, 8, nullptr},
        {{{"a", "3"}}, "a(x+1)", 1, 6, nullptr},
        {{{"f", "x^2-1"}}, "f(x)", 2, std::nan(""), "f"},
        {{{"f", "x^2-1"}}, "f(2)", 2, std::nan(""), "f"},
    };
    for (const auto& z : zeilen) {
        SCOPED_TRACE(z.term);
        for (size_t i = 0; i < z.konstanten.size(); ++i) {
            shellZustand().nutzerNamen[6 + i] = QString::fromLatin1(z.konstanten[i].name);
            shellZustand().nutzerDefinitionen[6 + i] = QString::fromLatin1(z.konstanten[i].definition);
        }
        const Zeichnung gezeigt = tippen(t, QString::fromLatin1(z.term), Punkt{{}, z.x});
        for (size_t i = 6; i <= 10; ++i) {
            shellZustand().nutzerNamen[i].clear();
            shellZustand().nutzerDefinitionen[i].clear();
        }
        if (z.genannt) {
            ASSERT_EQ(meldungen.size(), 1u);
            EXPECT_TRUE(meldungen[0].contains(QString::fromUtf8("\u201E%1\u201C ist eine Konstante, die von x abh\u00E4ngt")
                                                   .arg(QString::fromLatin1(z.genannt))))
                << meldungen[0].toStdString();
            continue;
        }
        EXPECT_TRUE(meldungen.empty()) << meldungen.front().toStdString();
        const std::optional<double> wert = gezeigterWert(t, QString::fromLatin1(z.term), gezeigt, Punkt{{}, z.x});
        ASSERT_TRUE(wert.has_value()) << gezeigt.wert.toStdString();
        EXPECT_NEAR(*wert, z.wert, 1e-5 * (1 + std::fabs(z.wert)));
    }
}

// A term whose only fault is a missing "*" is quoted as typed, blanks and
// all, and the message names the two runs and the "*" they need; a typed
// sign the language writes otherwise is named with the sign meant.
TEST_F(EineLesung, FehlendesMalUndFremdeZeichen)
{
    const Fenstertreiber& t = kxtest::fenstertreiber("Form85", nullptr);
    shellZustand().nutzerNamen[6] = QStringLiteral("R");
    shellZustand().nutzerDefinitionen[6] = QStringLiteral("3");
    shellZustand().nutzerNamen[7] = QStringLiteral("r");
    shellZustand().nutzerDefinitionen[7] = QStringLiteral("1");
    const struct {
        const char* term;
        const char* teile; // the message's words after the quoted term
    } zeilen[] = {
        {"x sin(x)", "Zwischen \u201Ex\u201C und \u201Esin\u201C fehlt ein Rechenzeichen, z. B. \u201E*\u201C: \u201Ex*sin(x)\u201C."},
        {"2pi x", "Zwischen \u201E2pi\u201C und \u201Ex\u201C fehlt ein Rechenzeichen, z. B. \u201E*\u201C: \u201E2pi*x\u201C."},
        {"x ln(x)", "Zwischen \u201Ex\u201C und \u201Eln\u201C fehlt ein Rechenzeichen, z. B. \u201E*\u201C: \u201Ex*ln(x)\u201C."},
        {"pi(R^2-r^2)", "Zwischen \u201Epi\u201C und \u201E(\u201C fehlt ein Rechenzeichen, z. B. \u201E*\u201C: \u201Epi*(R^2-r^2)\u201C."},
        {"\u03C0*x", "Das Zeichen \u201E\u03C0\u201C ist unbekannt. Meinten Sie \u201Epi\u201C?"},
        {"\u221A(x)", "Das Zeichen \u201E\u221A\u201C ist unbekannt. Meinten Sie \u201Esqr\u201C?"},
        {"2\u2013x", "Das Zeichen \u201E\u2013\u201C ist unbekannt. Meinten Sie \u201E-\u201C?"},
        {"2\u2212x", "Das Zeichen \u201E\u2212\u201C ist unbekannt. Meinten Sie \u201E-\u201C?"},
    };
    for (const auto& z : zeilen) {
        const QString term = QString::fromUtf8(z.term);
        SCOPED_TRACE(z.term);
        const Zeichnung gezeigt = tippen(t, term, Punkt{{}, 1});
        EXPECT_FALSE(gezeigt.gezeichnet);
        ASSERT_EQ(meldungen.size(), 1u);
        EXPECT_EQ(meldungen[0], QString::fromUtf8("Der Term \u201E%1\u201C kann nicht ausgewertet werden: ").arg(term)
                                    + QString::fromUtf8(z.teile));
    }
    shellZustand().nutzerNamen[6].clear();
    shellZustand().nutzerNamen[7].clear();
}

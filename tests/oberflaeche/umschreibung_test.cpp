// A window whose variable is not x (the n of a sequence, the z of a complex
// term, the t of a parameter, the y of a surface) rewrites its term before
// the check. The rewrite takes the variable only where it stands alone: a
// word the user mistyped stays as typed, so that the check names it, and is
// never computed as another term. Terms of the window's language keep their
// values.
//
// The rows go over the rewrites the source has: every call of nameErsetzen,
// variableErsetzen and zahlEinsetzen. A file that starts or stops calling
// them fails here until its rows say what it rewrites.
#include "oberflaeche/allefenster.h"

#include "graph3d/Hoehenbilder.h"
#include "graph3d/Hoehenfarbe.h"

#include <QRegularExpression>

#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <vector>

using namespace kx;

namespace umschreibung {

// A term and what comes of it: the word named (empty: no message, and
// something drawn or shown), and the value shown where the window shows one
// (at its driver's point).
struct Fall {
    const char* term;
    const char* wort;
    const char* wert = nullptr;
};

// One window that reaches the rewrite: its driver (allefenster.h), what
// is set before it is driven, and its own terms where its variables are
// others than those of the file's rows.
struct Fenster {
    const char* name;
    const char* knopf = nullptr; // the driver's button where the window has several
    std::vector<Fall> eigene = {};
    std::function<void()> vorher = {};
};

struct Umschreibung {
    int namenErsetzen = 0, variableErsetzen = 0; // the calls in the file (zahlEinsetzen counts as the second)
    std::vector<Fenster> fenster;
    std::vector<Fall> faelle;
    const char* ohneFenster = nullptr; // why no window is driven
};

const std::map<QString, Umschreibung>& umschreibungsliste()
{
    static const std::map<QString, Umschreibung> u{
        {"analysis/Auftragsterm.cpp",
         {1, 0, {}, {},
          "the names of the earlier constants in the definitions that a term handed to a sibling program needs, "
          "not a variable"}},
    };
    return u;
}

// The windows that put their values into the term the check read
// (GelesenerTerm::eingesetzt) rewrite nothing before the check; a word
// mistyped in their terms is named all the same.
const std::map<QString, Umschreibung>& eingesetztListe()
{
    static const std::map<QString, Umschreibung> u{
        {"the sequence window",
         {0, 0,
          {{"Form31"}},
          {{"sinn(n)", "sinn"},
           {"tangens(n)", "tangens"},
           {"signum(n)", "signum"},
           {"n*sin(n)", "", " 1.81859485365136"},
           {"e^n", "", " 7.38905609893065"},
           {"2n+1", "", " 5"}}}},
        {"the family and the slider window",
         {0, 0,
          {{"Form44", "manuellZeichnen"},
           {"dynamik", nullptr,
            {{"wurzel(a*x)", "wurzel"}, {"sec(x)+b", "sec"}, {"a*x^2+bx+c", ""}, {"ab*x+d", ""}}}},
          {{"wurzel(t*x)", "wurzel"}, {"x*tangens(x)", "tangens"}, {"t*x^2+sin(x)", ""}}}},
    };
    return u;
}

class Umschreibungen : public kxtest::AlleFensterTest {
protected:
    void SetUp() override
    {
        AlleFensterTest::SetUp();
        blattEinsOeffnen();
    }
};

} // namespace umschreibung

using namespace umschreibung;

TEST(UmschreibungListe, JedeUmschreibungHatIhreZeilen)
{
    std::map<QString, std::pair<int, int>> gefunden;
    for (const auto& [datei, n] :
         kxtest::aufrufeInDenQuellen(QRegularExpression(QStringLiteral(R"((?<!std::string )\bnamenErsetzen\()"))))
        gefunden[datei].first = n;
    for (const auto& [datei, v] : kxtest::aufrufeInDenQuellen(
             QRegularExpression(QStringLiteral(R"((?<!void )\b(variableErsetzen|zahlEinsetzen)\()"))))
        gefunden[datei].second = v;
    std::map<QString, std::pair<int, int>> erwartet;
    for (const auto& [datei, u] : umschreibungsliste()) {
        erwartet[datei] = {u.namenErsetzen, u.variableErsetzen};
        EXPECT_TRUE(!u.fenster.empty() || u.ohneFenster) << datei.toStdString();
    }
    EXPECT_EQ(gefunden, erwartet) << "a rewrite of a term came or went: give it its rows";
}

TEST_F(Umschreibungen, EinVertippterNameWirdGenanntNichtGerechnet)
{
    for (const auto* liste : {&umschreibungsliste(), &eingesetztListe()})
        for (const auto& [datei, u] : *liste) {
            for (const Fenster& f : u.fenster) {
                const kxtest::Fenstertreiber& t = kxtest::fenstertreiber(f.name, f.knopf);
                for (const Fall& fall : f.eigene.empty() ? u.faelle : f.eigene) {
                    SCOPED_TRACE(datei.toStdString() + " " + t.fenster + "." + t.knopf + " " + fall.term);
                    if (f.vorher)
                        f.vorher();
                    meldungen.clear();
                    const kxtest::Zeichnung z = kxtest::treiben(t, QString::fromLatin1(fall.term));
                    const QString wort = QString::fromLatin1(fall.wort);
                    if (wort.isEmpty()) {
                        EXPECT_TRUE(meldungen.empty()) << meldungen.front().toStdString();
                        EXPECT_TRUE(z.gezeichnet);
                    } else {
                        EXPECT_FALSE(z.gezeichnet) << z.wert.toStdString();
                        EXPECT_EQ(meldungen.size(), 1u);
                        if (!meldungen.empty()) {
                            EXPECT_TRUE(meldungen[0].contains(QString::fromUtf8("\u201E") + wort + QString::fromUtf8("\u201C")))
                                << meldungen[0].toStdString();
                        }
                    }
                    if (t.anzeige == kxtest::Anzeige::Wert) {
                        EXPECT_EQ(z.wert, QString::fromLatin1(fall.wert ? fall.wert : ""));
                    }
                }
            }
        }
}

// In English the typed word is named in English.
TEST_F(Umschreibungen, AufEnglisch)
{
    kxtest::spracheSetzen(QStringLiteral("english"));
    const struct {
        const char* fenster;
        const char* term;
        const char* meldung;
    } faelle[] = {
        {"Form31", "sinn(n)", "The term \"sinn(n)\" cannot be evaluated: the word \"sinn\" is unknown. Did you mean \"sin\"?"},
        {"funkomplex", "zwei*z", "The term \"zwei*z\" cannot be evaluated: the word \"zwei\" is unknown."},
    };
    for (const auto& fall : faelle) {
        meldungen.clear();
        const kxtest::Zeichnung z = kxtest::treiben(kxtest::fenstertreiber(fall.fenster), QString::fromLatin1(fall.term));
        EXPECT_EQ(meldungen, std::vector<QString>{QString::fromLatin1(fall.meldung)});
        EXPECT_FALSE(z.gezeichnet) << fall.fenster;
    }
    kxtest::spracheSetzen(QStringLiteral("german"));
}

namespace umschreibung {

// The value at x of the graph a driver drew with the values werte in its
// boxes; NaN when it drew nothing.
double graphwertNach(const kxtest::Fenstertreiber& t, const kxtest::Zeichnung& z, double x)
{
    if (!z.gezeichnet || z.terme.empty() || !t.kurve)
        return std::nan("");
    return t.kurve(z.terme.front(), z.werte, x);
}

// The value a window shows, read as the box shows it, and half a unit of
// its last digit.
std::optional<std::pair<double, double>> gezeigteZahl(QString text)
{
    text = text.trimmed().replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = text.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    const int punkt = text.indexOf(QLatin1Char('.'));
    const int stellen = punkt < 0 ? 0 : int(text.size()) - punkt - 1;
    return std::pair{v, 0.5 * std::pow(10.0, -stellen)};
}

} // namespace umschreibung

// A value a window puts in for a variable never runs into another number:
// two variables side by side are their product, whatever the values. The
// rows go over every driver of the window.
TEST_F(Umschreibungen, EinEingesetzterWertBeruehrtKeineZahl)
{
    struct Fall {
        const char* fenster;
        const char* term;
        std::vector<double> werte;
        double x;
        double wert;
    };
    const Fall faelle[] = {
        {"dynamik", "a*x^2+b*x+c", {1, 0, 0}, 3, 9},
        {"dynamik", "a*x^2+bx+c", {2, -1, 0.5}, 2, 6.5},
        {"dynamik", "ab*x+d", {2, 3, 0, 1}, 2, 13},
        {"dynamik", "ba*x+d", {2, 3, 0, 1}, 2, 13},
        {"dynamik", "ab*x", {-2, 3}, 1, -6},
        {"dynamik", "abc", {2, 3, 0.5}, 0, 3},
        {"Form44", "t*x^2", {2}, 3, 18},
        {"Form44", "2t*x", {3}, 1, 6},
        {"Form44", "tt*x", {2}, 1, 4},
        {"Form44", "tt*x", {-2}, 1, 4},
        {"Form44", "tt*x", {0.5}, 1, 0.25},
        {"Form77", "x^n", {2}, 3, 9},
        {"Form77", "nn*x", {3}, 1, 9},
        {"Form77", "nn*x", {-1}, 2, 2},
        {"Form77", "n(2n)*x", {3}, 1, 18},
        {"Form77", "x^(2n+1)/(2n+1)!", {1}, 2, 8.0 / 6},
    };
    for (const Fall& f : faelle)
        for (const kxtest::Fenstertreiber& t : kxtest::fenstertreiber()) {
            if (QLatin1String(t.fenster) != QLatin1String(f.fenster))
                continue;
            SCOPED_TRACE(std::string(t.fenster) + "." + t.knopf + " " + f.term + " " + std::to_string(f.werte[0]));
            meldungen.clear();
            const kxtest::Zeichnung z = kxtest::treiben(t, QString::fromLatin1(f.term), f.werte);
            EXPECT_TRUE(z.gezeichnet);
            EXPECT_NEAR(graphwertNach(t, z, f.x), f.wert, 1e-9);
            EXPECT_TRUE(meldungen.empty()) << meldungen.front().toStdString();
        }
}

// The surface z = f(x,y) is drawn along lines of constant y and of constant
// x; on both y y is y², and the window draws it without a word.
TEST_F(Umschreibungen, YNebenYIstDasQuadratDerFlaeche)
{
    struct Fall {
        const char* term;
        double x, y, z;
    };
    const Fall faelle[] = {
        {"x^2+y^2", 1, 2, 5},
        {"x*y", 2, 3, 6},
        {"yy", 2, 3, 9},
        {"yy", 2, -3, 9},
        {"2yy+x", 1, 0.5, 1.5},
        {"xyy", 2, 3, 18},
        {"y^2y", 1, 2, 8},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.term);
        const QString eingabe = QStringLiteral(" z(x,y) = ") + QString::fromLatin1(f.term);
        const std::optional<Hoehenterm> g = zweiVariablenTermLesen(eingabe);
        ASSERT_TRUE(g.has_value());
        TermHoehe h(*g, Linienwerte::Bild);
        double v[1] = {f.x};
        h.linie(true, f.y);
        h.werte(v);
        EXPECT_NEAR(v[0], f.z, 1e-9) << h.linienterm();
        v[0] = f.y;
        h.linie(false, f.x);
        h.werte(v);
        EXPECT_NEAR(v[0], f.z, 1e-9) << h.linienterm();

        meldungen.clear();
        EXPECT_TRUE(kxtest::treiben(kxtest::fenstertreiber("DDGRAF"), QString::fromLatin1(f.term)).gezeichnet);
        EXPECT_TRUE(meldungen.empty()) << meldungen.front().toStdString();
    }
}

// A blank ends a run of letters: "sin n" is the sine of n in every window
// with a variable of its own, as "sin x" is in the windows of x, and the
// variable after mod is its operand, with or without a blank. Each term
// shows what its explicit form shows, and its value where the window shows
// one or draws a graph. In the windows of n and z a variable glued to a
// function word is a mistyped word, and named.
TEST_F(Umschreibungen, EinLeerzeichenBeendetDasWort)
{
    struct Fall {
        const char* term;     // V stands for the window's variable
        const char* explizit; // the same term with its arguments in parentheses
        double wert;          // at V = 5, x = 1
        // A remainder: complex numbers have none, so in the complex windows
        // it is not defined, as its explicit form.
        bool rest = false;
    };
    const Fall faelle[] = {
        {"V+1", "(V)+1", 6},
        {"sin(V)/V", "(sin(V))/(V)", std::sin(5.0) / 5},
        {"sin V/V", "sin(V)/V", std::sin(5.0) / 5},
        {"ln V", "ln(V)", std::log(5.0)},
        {"sqr V", "sqr(V)", std::sqrt(5.0)},
        {"7 mod V", "7mod(V)", 2, true},
        {"7modV", "7 mod V", 2, true},
        {"7 mod V+1", "(7 mod V)+1", 3, true},
    };
    for (const kxtest::Fenstertreiber& t : kxtest::fenstertreiber()) {
        const QString v(QLatin1Char(t.variablen[0]));
        // The window's variable at 5, its other parameters at 0.
        std::vector<double> werte(t.stelle.size(), 0.0);
        if (!werte.empty())
            werte[0] = 5;
        const bool komplex = v == QLatin1String("z");
        for (const Fall& fall : faelle) {
            const QString term = QString::fromLatin1(fall.term).replace(QLatin1Char('V'), v);
            const QString explizit = QString::fromLatin1(fall.explizit).replace(QLatin1Char('V'), v);
            SCOPED_TRACE(std::string(t.fenster) + "." + t.knopf + " " + term.toStdString());
            meldungen.clear();
            const kxtest::Zeichnung z = kxtest::treiben(t, term, werte);
            EXPECT_TRUE(meldungen.empty()) << meldungen.front().toStdString();
            const kxtest::Zeichnung erwartet = kxtest::treiben(t, explizit, werte);
            EXPECT_TRUE(meldungen.empty()) << meldungen.front().toStdString();
            EXPECT_TRUE(kxtest::gleichGezeigt(z, erwartet))
                << "not as " << explizit.toStdString() << ": " << z.wert.toStdString() << " "
                << erwartet.wert.toStdString();
            if (komplex && fall.rest) {
                // Not defined anywhere: the value window says so, a picture
                // has no point.
                EXPECT_EQ(z.gezeichnet, t.anzeige == kxtest::Anzeige::Wert);
                continue;
            }
            EXPECT_TRUE(z.gezeichnet);
            if (t.anzeige == kxtest::Anzeige::Wert) {
                const auto gezeigt = gezeigteZahl(z.wert);
                EXPECT_TRUE(gezeigt.has_value()) << z.wert.toStdString();
                // The complex value window shows the modulus.
                if (gezeigt) {
                    EXPECT_NEAR(gezeigt->first, komplex ? std::abs(fall.wert) : fall.wert, gezeigt->second);
                }
            } else if (t.kurve) {
                EXPECT_NEAR(graphwertNach(t, z, v == QLatin1String("x") ? 5 : 1), fall.wert, 1e-9);
            }
        }
        if (v == QLatin1String("n") || komplex) {
            const QString term = QStringLiteral("sin%1(%1)").arg(v);
            SCOPED_TRACE(std::string(t.fenster) + "." + t.knopf + " " + term.toStdString());
            meldungen.clear();
            EXPECT_FALSE(kxtest::treiben(t, term, werte).gezeichnet);
            EXPECT_EQ(meldungen.size(), 1u);
            if (meldungen.size() == 1) {
                EXPECT_TRUE(meldungen[0].contains(QString::fromUtf8("\u201Esin") + v + QString::fromUtf8("\u201C")))
                    << meldungen[0].toStdString();
            }
        }
    }
}

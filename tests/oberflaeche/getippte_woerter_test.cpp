// A term is read as the user typed it: each run of letters is a row of the
// words of the window that reads it (the language's words, its variables,
// the user constants it reads), or it is refused naming the run as typed,
// with the word meant where the language has one. Letters that are no word
// are never computed as the functions whose codes they happen to be ("lg"
// is no ln(arctan x), "asin" no |sin x|). In the complex windows a lone i
// is named, with the form the language reads ("1i").
//
// The rows go over every window driver (allefenster.h) by the kind of its
// variables: x from the input bar, n, t, z and x,y. What an accepted term
// shows is what its explicit form shows.
#include "oberflaeche/allefenster.h"

#include <cmath>
#include <complex>
#include <cstring>
#include <functional>
#include <optional>
#include <vector>

using namespace kx;

namespace getippte_woerter {

using Wert = std::complex<double>;

// A typed term, the kinds of window it is typed into, and what comes of it:
// the word named (with the words meant), or what the window shows: the
// same as for the explicit form of the term where it has one, and the
// value at the window's point where it shows one.
struct Woerterzeile {
    const char* term;
    const char* arten;
    const char* wort = nullptr; // nullptr: accepted
    std::vector<const char*> gemeint = {};
    std::function<Wert(Wert)> f = {};
    const char* explizit = nullptr;
};

// The kind of a window's variables as the rows name it: 'x' (the input
// bar's x alone), 'y' (x and y), or the window's own variable ('n', 't',
// 'z', ...).
char woerterArt(const kxtest::Fenstertreiber& t)
{
    const QLatin1String v(t.variablen);
    return v == QLatin1String("x") ? 'x' : v == QLatin1String("yx") ? 'y' : t.variablen[0];
}

// The point of a value window as the rows' functions take it.
Wert woerterStelle(const kxtest::Fenstertreiber& t)
{
    return {t.stelle.at(0), t.stelle.size() > 1 ? t.stelle[1] : 0.0};
}

std::optional<double> woerterZahl(QString t)
{
    t = t.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = t.toDouble(&ok);
    return ok ? std::optional<double>(v) : std::nullopt;
}

// The language's sprachPi.
constexpr double sprachPi = 3.14159;

const std::vector<Woerterzeile>& woerterZeilen()
{
    static const std::vector<Woerterzeile> z{
        // Names of other notations: named, with the word meant.
        {"lg(x)", "xy", "lg", {"ln(x)/ln(10)"}},
        {"2*ld(x)", "x", "ld", {"ln(x)/ln(2)"}},
        {"asin(x)", "xy", "asin", {"arcsin"}},
        {"atan(x)", "xy", "atan", {"arctan"}},
        {"x*acot(x)", "x", "acot", {"arccot"}},
        {"log(x)", "x", "log", {"ln", "ln(x)/ln(10)"}},
        {"lg(n)", "n", "lg", {"ln(n)/ln(10)"}},
        {"asin(1/n)", "n", "asin", {"arcsin"}},
        {"lg(t)", "t", "lg", {"ln(t)/ln(10)"}},
        {"acos(t)", "t", "acos", {"arccos"}},
        {"acos(z)", "z", "acos", {"arccos"}},
        {"asin(z)", "z", "asin", {"arcsin"}},
        // Area functions, which the language lacks.
        {"arsinh(x)", "xy", "arsinh"},
        {"arccosh(x)", "x", "arccosh"},
        {"asinh(n)", "n", "asinh"},
        {"arsinh(z)", "z", "arsinh"},
        // A single letter that is no word.
        {"k*x", "xy", "k"},
        {"kx", "x", "kx"},
        {"k*n", "n", "k"},
        {"k*t", "t", "k"},
        {"k*y", "y", "k"},
        // A lone i of the complex language.
        {"z+i", "z", "i"},
        {"i*z", "z", "i"},
        {"exp(i*z)", "z", "i"},
        {"(z-i)/(z+i)", "z", "i"},
        // The window's words keep their values.
        {"x^2", "xy", nullptr, {}, [](Wert v) { return v * v; }},
        {"sinx", "xy", nullptr, {}, [](Wert v) { return std::sin(v); }, "sin(x)"},
        {"e^x", "xy", nullptr, {}, [](Wert v) { return std::exp(v); }},
        {"xe^x", "xy", nullptr, {}, [](Wert v) { return v * std::exp(v); }, "x*e^x"},
        {"ln2*x", "xy", nullptr, {}, [](Wert v) { return std::log(2.0) * v; }, "ln(2)*x"},
        {"2pi", "xy", nullptr, {}, [](Wert) { return Wert(2 * sprachPi); }, "2*pi"},
        {"arcsin(x)", "xy", nullptr, {}, [](Wert v) { return std::asin(v); }},
        {"sinh(x)", "xy", nullptr, {}, [](Wert v) { return std::sinh(v); }},
        {"x*siny", "y", nullptr, {}, {}, "x*sin(y)"},
        {"n^2", "n", nullptr, {}, [](Wert v) { return v * v; }},
        {"e^n", "n", nullptr, {}, [](Wert v) { return std::exp(v); }},
        {"ln2*n", "n", nullptr, {}, [](Wert v) { return std::log(2.0) * v; }, "ln(2)*n"},
        {"2pi*n", "n", nullptr, {}, [](Wert v) { return 2 * sprachPi * v; }, "2*pi*n"},
        {"sinh(n)", "n", nullptr, {}, [](Wert v) { return std::sinh(v); }},
        {"cost", "t", nullptr, {}, {}, "cos(t)"},
        {"e^t*sint", "t", nullptr, {}, {}, "e^t*sin(t)"},
        {"arcsin(t/7)", "t", nullptr},
        {"z^2+1", "z", nullptr, {}, [](Wert v) { return v * v + 1.0; }},
        {"exp(z)", "z", nullptr, {}, [](Wert v) { return std::exp(v); }},
        {"sinh(z)", "z", nullptr, {}, [](Wert v) { return std::sinh(v); }},
        {"2pi*z", "z", nullptr, {}, [](Wert v) { return 2 * sprachPi * v; }, "2*pi*z"},
        {"z+1i", "z", nullptr, {}, [](Wert v) { return v + Wert(0, 1); }},
        {"2i*z", "z", nullptr, {}, [](Wert v) { return Wert(0, 2) * v; }},
    };
    return z;
}

// The end of the message for the word as it is named: after the term it
// quotes.
QString woerterMeldung(bool en, const Woerterzeile& z)
{
    const QString wort = QString::fromLatin1(z.wort);
    if (wort == QLatin1String("i"))
        return en ? QStringLiteral(": the \"i\" stands alone. The imaginary unit is written with a number before it, "
                                   "e.g. \"1i\".")
                  : QString::fromUtf8(": Das \u201Ei\u201C steht allein. Die imaginäre Einheit wird mit einer Zahl "
                                      "davor geschrieben, z. B. \u201E1i\u201C.");
    QString t = en ? QStringLiteral(": the word \"%1\" is unknown.").arg(wort)
                   : QString::fromUtf8(": Das Wort \u201E%1\u201C ist unbekannt.").arg(wort);
    QStringList g;
    for (const char* m : z.gemeint)
        g << (en ? QStringLiteral("\"%1\"") : QString::fromUtf8("\u201E%1\u201C")).arg(QString::fromLatin1(m));
    if (!g.isEmpty())
        t += (en ? QStringLiteral(" Did you mean %1?") : QString::fromUtf8(" Meinten Sie %1?"))
                 .arg(g.join(en ? QStringLiteral(" or ") : QStringLiteral(" oder ")));
    return t;
}

class GetippteWoerter : public kxtest::AlleFensterTest {};

} // namespace getippte_woerter

using namespace getippte_woerter;

TEST_F(GetippteWoerter, JederLaufIstEineReiheDerWoerterDesFensters)
{
    for (const char* sprache : {"german", "english"}) {
        kxtest::spracheSetzen(QString::fromLatin1(sprache));
        const bool en = englischeOberflaeche();
        for (const kxtest::Fenstertreiber& t : kxtest::fenstertreiber())
            for (const Woerterzeile& z : woerterZeilen()) {
                if (!std::strchr(z.arten, woerterArt(t)))
                    continue;
                SCOPED_TRACE(std::string(t.fenster) + "." + t.knopf + " " + z.term + " " + sprache);
                meldungen.clear();
                const kxtest::Zeichnung gezeigt = kxtest::treiben(t, QString::fromLatin1(z.term));
                if (z.wort) {
                    EXPECT_FALSE(gezeigt.gezeichnet) << gezeigt.wert.toStdString();
                    EXPECT_EQ(meldungen.size(), 1u);
                    if (meldungen.size() != 1)
                        continue;
                    // A window that draws over x beside its own variable
                    // gives the word meant in x: its rows name the word.
                    const QString ende = woerterMeldung(en, z);
                    if (!z.gemeint.empty() && std::strchr("nt", woerterArt(t)) && std::strchr(t.variablen, 'x'))
                        EXPECT_TRUE(meldungen[0].contains(ende.left(ende.indexOf(QLatin1Char('.')) + 1)))
                            << meldungen[0].toStdString();
                    else
                        EXPECT_TRUE(meldungen[0].endsWith(ende)) << meldungen[0].toStdString();
                    continue;
                }
                EXPECT_TRUE(meldungen.empty()) << meldungen.front().toStdString();
                EXPECT_TRUE(gezeigt.gezeichnet);
                if (z.explizit) {
                    const kxtest::Zeichnung erwartet = kxtest::treiben(t, QString::fromLatin1(z.explizit));
                    EXPECT_TRUE(meldungen.empty()) << meldungen.front().toStdString();
                    EXPECT_TRUE(erwartet.gezeichnet) << z.explizit;
                    EXPECT_TRUE(kxtest::gleichGezeigt(gezeigt, erwartet))
                        << "not as " << z.explizit << ": " << gezeigt.wert.toStdString() << " "
                        << erwartet.wert.toStdString();
                }
                if (t.anzeige != kxtest::Anzeige::Wert || !z.f)
                    continue;
                const Wert erwartet = z.f(woerterStelle(t));
                const std::optional<double> v = woerterZahl(gezeigt.wert);
                EXPECT_TRUE(v.has_value()) << gezeigt.wert.toStdString();
                if (!v)
                    continue;
                // The complex value window shows the modulus.
                if (woerterArt(t) == 'z')
                    EXPECT_NEAR(*v, std::abs(erwartet), 1e-3);
                else
                    EXPECT_NEAR(*v, erwartet.real(), 1e-6);
            }
    }
}

// A user constant is a word: with a = 2, acos(x) is a times cos x where
// the window reads the constants, and names the constant where it does not.
TEST_F(GetippteWoerter, KonstanteBleibtEinWort)
{
    shellZustand().nutzerNamen[1] = QStringLiteral("a");
    shellZustand().nutzerDefinitionen[1] = QStringLiteral("2");
    const kxtest::Fenstertreiber& bar = kxtest::fenstertreiber("Form85");
    kxtest::Zeichnung gezeigt = kxtest::treiben(bar, QStringLiteral("acos(x)"));
    EXPECT_TRUE(meldungen.empty()) << meldungen.front().toStdString();
    const std::optional<double> wert = woerterZahl(gezeigt.wert);
    ASSERT_TRUE(wert.has_value()) << gezeigt.wert.toStdString();
    EXPECT_NEAR(*wert, 2 * std::cos(bar.stelle.at(0)), 1e-6);

    meldungen.clear();
    gezeigt = kxtest::treiben(kxtest::fenstertreiber("Form31"), QStringLiteral("acos(n)"));
    EXPECT_EQ(meldungen, std::vector<QString>{QString::fromUtf8(
                             "Der Term \u201Eacos(n)\u201C kann nicht ausgewertet werden: \u201Ea\u201C ist eine "
                             "Konstante; dieses Fenster rechnet ohne Konstanten.")});
    EXPECT_FALSE(gezeigt.gezeichnet) << gezeigt.wert.toStdString();
}

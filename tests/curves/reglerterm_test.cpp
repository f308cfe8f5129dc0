// The slider window f(a, b, c, d, x): it draws the typed term with the
// sliders' values put in while a blank still parts the runs ("a sin(b x)" is
// a times sin(b x)), and its check reads the term with each slider's longest
// value, so a term the evaluator cannot hold at some slider position is
// refused whatever position the sliders stand at.
#include "kurven_testhilfe.h"

#include "curves/dynamik.h"
#include "render/Graph.h"
#include "shell/ShellZustand.h"
#include "termui/Eingabeleiste.h"

#include <QLabel>
#include <QScrollBar>

#include <cmath>
#include <functional>
#include <string>

using namespace kx;

namespace {

using Reglerterm = kxtest::KurvenTest;

double reglertermBei(std::string term, double x)
{
    double wert = 0;
    TermMitKonstantenAuswerten(wert, term, x, 10);
    return wert;
}

TEST_F(Reglerterm, GezeichneterTermHatDieWerteDerRegler)
{
    const struct {
        const char* eingabe;
        std::function<double(double a, double b, double c, double d, double x)> f;
    } faelle[] = {
        {" y = a*x^2", [](double a, double, double, double, double x) { return a * x * x; }},
        {" y = a sin(b x)", [](double a, double b, double, double, double x) { return a * std::sin(b * x); }},
        {" y = -0+(-a sin(-1))", [](double a, double, double, double, double) { return -(a * std::sin(-1.0)); }},
        {" y = 2d-3+c x", [](double, double, double c, double d, double x) { return 2 * d - 3 + c * x; }},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.eingabe);
        meldungen.clear();
        eingabeTextSetzen(QString::fromUtf8(fall.eingabe));
        dynamik* d = oeffnen<dynamik>("dynamik");
        ASSERT_NE(d, nullptr);
        for (int n = 1; n <= 4; ++n)
            d->hscroll(n)->setValue(5 * n + 2);
        EXPECT_TRUE(meldungen.empty());
        ASSERT_EQ(BlattFenster::offen(1)->windowTitle(), QStringLiteral("y = ") + QString::fromLatin1(d->term()));
        for (double x : {-1.5, 0.4, 2.0})
            EXPECT_NEAR(reglertermBei(d->term(), x), fall.f(d->wert(0), d->wert(1), d->wert(2), d->wert(3), x), 1e-12)
                << d->term() << " at x = " << x;
        Fensterregister::instanz().schliessen(QStringLiteral("dynamik"));
    }
}

TEST_F(Reglerterm, ZuLangBeiEinemNegativenReglerWirdAbgelehnt)
{
    // Thirty a: the evaluator holds them with a = 2.5, not with a negative
    // a in brackets, which the slider reaches.
    QString term = QStringLiteral("a");
    for (int i = 1; i < 30; ++i)
        term += QStringLiteral("+a");
    for (const char* sprache : {"deutsch", "english"}) {
        SCOPED_TRACE(sprache);
        shellZustand().sprache = QString::fromLatin1(sprache);
        meldungen.clear();
        eingabeTextSetzen(QStringLiteral(" y = ") + term);
        dynamik* d = oeffnen<dynamik>("dynamik");
        ASSERT_NE(d, nullptr);
        d->hscroll(1)->setValue(25);
        d->hscroll(1)->setValue(26);
        ASSERT_EQ(meldungen.size(), 1u);
        const bool en = shellZustand().sprache == QLatin1String("english");
        EXPECT_EQ(meldungen[0],
                  en ? QStringLiteral("The term \"%1\" is too long to be evaluated: it may hold at most 104 numbers, "
                                      "operators and functions together.")
                           .arg(term)
                     : QString::fromUtf8("Der Term \u201E%1\u201C ist zu lang, um ausgewertet zu werden: Er darf "
                                         "h\u00F6chstens 104 Zahlen, Rechenzeichen und Funktionen zusammen enthalten.")
                           .arg(term));
        EXPECT_FALSE(BlattFenster::offen(1)->windowTitle().startsWith(QStringLiteral("y = 2.")));
        Fensterregister::instanz().schliessen(QStringLiteral("dynamik"));
    }
    shellZustand().sprache = QStringLiteral("deutsch");
}

} // namespace

// The windows that put values into the typed term: the slider window
// f(a, b, c, d, x) draws it with the sliders' values put in while a blank
// still parts the runs ("a sin(b x)" is a times sin(b x)); it, the family and
// the animation of f(t, x) check the term with the longest value they put
// in, so a term the evaluator cannot hold at some value is refused before
// anything is drawn.
#include "dezimalerwartung.h"
#include "testhilfe.h"
#include "common/Oberflaechensprache.h"
#include "kurven_testhilfe.h"

#include "curves/Form44.h"
#include "curves/anit.h"
#include "curves/dynamik.h"
#include "render/Graph.h"
#include "sheets/BlattFenster.h"
#include "shell/ShellZustand.h"
#include "termui/Eingabeleiste.h"

#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScrollBar>

#include <algorithm>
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
        // The letters of the function words stay theirs; letters beside
        // each other are a product.
        {" y = a*sin(b*x)+c", [](double a, double b, double c, double, double x) { return a * std::sin(b * x) + c; }},
        {" y = 2a+abs(x-d)", [](double a, double, double, double d, double x) { return 2 * a + std::fabs(x - d); }},
        {" y = arcsin(c/20)+a*x", [](double a, double, double c, double, double x) { return std::asin(c / 20) + a * x; }},
        {" y = cos(x)+cot(b)", [](double, double b, double, double, double x) { return std::cos(x) + 1 / std::tan(b); }},
        {" y = ab+x", [](double a, double b, double, double, double x) { return a * b + x; }},
        {" y = ae^x", [](double a, double, double, double, double x) { return a * std::exp(x); }},
        {" y = x-d", [](double, double, double, double d, double x) { return x - d; }},
    };
    // The sliders' ranges: the window's own, one below 0 (each value goes in
    // negative), one of small values that three decimals do not hold.
    const struct {
        const char *von, *bis, *schritt;
    } bereiche[] = {{"0", "10", "0.1"}, {"-10", "0", "0.1"}, {"0", "0.01", "0.0001"}};
    for (const auto& fall : faelle)
        for (const auto& bereich : bereiche) {
            SCOPED_TRACE(std::string(fall.eingabe) + " from " + bereich.von + " to " + bereich.bis);
            meldungen.clear();
            eingabeTextSetzen(QString::fromUtf8(fall.eingabe));
            dynamik* d = oeffnen<dynamik>("dynamik");
            ASSERT_NE(d, nullptr);
            d->text(9)->setText(QString::fromLatin1(bereich.schritt));
            for (int n = 1; n <= 4; ++n) {
                d->text(2 * n - 1)->setText(QString::fromLatin1(bereich.von));
                d->text(2 * n)->setText(QString::fromLatin1(bereich.bis));
            }
            for (int n = 1; n <= 4; ++n)
                d->hscroll(n)->setValue(5 * n + 2);
            EXPECT_TRUE(meldungen.empty()) << (meldungen.empty() ? "" : meldungen.front().toStdString());
            ASSERT_EQ(BlattFenster::offen(1)->windowTitle(), QStringLiteral("y = ") + QString::fromLatin1(d->term()));
            for (double x : {-1.5, 0.4, 2.0}) {
                const double soll = fall.f(d->wert(0), d->wert(1), d->wert(2), d->wert(3), x);
                EXPECT_NEAR(reglertermBei(d->term(), x), soll, 1e-12 * std::max(1.0, std::fabs(soll)))
                    << d->term() << " at x = " << x;
            }
            Fensterregister::instanz().schliessen(QStringLiteral("dynamik"));
        }
}

// A decimal zaehler / 10^stellen in plain digits with a point, as the term
// holds it (the rows' values have decimals); the label writes it by its
// pattern „##0.0##“, with all its digits where the pattern would show 0.
QString reglerText(long long zaehler, int stellen)
{
    QString t = QString::fromStdString(kxtest::ziffernText(kxtest::gekuerzt({zaehler, stellen})));
    if (!t.contains(QLatin1Char('.')))
        t.append(QStringLiteral(".0"));
    return t;
}

// A slider at position k stands for von + k·(bis − von)/maximum, the
// decimal on its grid: the term gets -0.2, not the doubles'
// -0.20000000000000018 (-5 + 48 · 10 / 100), and the label and the sheet's
// caption show the same value. In both languages, under both number
// settings.
TEST_F(Reglerterm, ReglerwertIstSeinRasterwert)
{
    const struct {
        const char *von, *bis, *schritt;
        int stelle;
        long long zaehler; // the true value zaehler / 10^stellen
        int stellen;
    } faelle[] = {
        // the plainest cases first, then the slider from -5 to 5 at -0,2
        {"0", "10", "0.1", 25, 25, 1},
        {"0", "1", "0.1", 3, 3, 1},
        {"-5", "5", "0.1", 48, -2, 1},
        {"-5", "5", "0.1", 33, -17, 1},
        {"0,1", "1,1", "0,1", 2, 3, 1},
        {"-1", "1", "0.1", 17, 7, 1},
        {"0", "0,3", "0,001", 100, 1, 1},
        // values the pattern's three decimals would show as 0,0
        {"0", "0,001", "0,0001", 3, 3, 4},
        {"0", "0,00000000000002", "0,000000000000001", 3, 3, 15},
    };
    kxtest::inJederEinstellung([&](const kxtest::Einstellung&) {
        for (const auto& fall : faelle) {
            SCOPED_TRACE(std::string(fall.von) + " to " + fall.bis + " at " + std::to_string(fall.stelle));
            eingabeTextSetzen(QStringLiteral(" y = a*x"));
            dynamik* d = oeffnen<dynamik>("dynamik");
            ASSERT_NE(d, nullptr);
            d->text(9)->setText(QString::fromLatin1(fall.schritt));
            d->text(1)->setText(QString::fromLatin1(fall.von));
            d->text(2)->setText(QString::fromLatin1(fall.bis));
            d->hscroll(1)->setValue(fall.stelle);
            const QString wahr = reglerText(fall.zaehler, fall.stellen);
            EXPECT_EQ(d->wert(0), wahr.toDouble());
            const std::string zahl = wahr.toStdString();
            EXPECT_EQ(d->term(), (fall.zaehler < 0 ? "(" + zahl + ")" : zahl) + "*x");
            EXPECT_EQ(BlattFenster::offen(1)->windowTitle(), QStringLiteral("y = ") + QString::fromLatin1(d->term()));
            EXPECT_EQ(d->label(1)->text(), kxtest::erwartetesErgebnis({fall.zaehler, fall.stellen}, 1, 3));
            Fensterregister::instanz().schliessen(QStringLiteral("dynamik"));
        }
    });
}

// The same grid value for any slider (the animation of f(t, x) shares it):
// position 0 is the lower end, the maximum the upper one, each step the
// decimal on the grid; ends whose distance lies beyond the range of numbers
// take the same step from each end.
TEST(Reglerwert, RasterwerteAusDerStellung)
{
    const struct {
        double von, bis;
        int stelle, hoechste;
        long long zaehler;
        int stellen;
    } faelle[] = {
        {0, 10, 0, 100, 0, 0},    {0, 10, 100, 100, 10, 0},  {-5, 5, 48, 100, -2, 1},
        {0.1, 1.1, 2, 10, 3, 1},  {0.1, 0.7, 3, 6, 4, 1},    {-1, 1, 17, 20, 7, 1},
        {2.5, 2.5, 0, 0, 25, 1},  {1, 0, -3, -10, 7, 1},      {0, 0.3, 100, 300, 1, 1},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::to_string(f.von) + " to " + std::to_string(f.bis) + " at " + std::to_string(f.stelle));
        EXPECT_EQ(kx::rasterwertZwischen(f.von, f.bis, f.stelle, f.hoechste), double(f.zaehler) / std::pow(10.0, f.stellen));
    }
    // -1E308 to 1E308 in 63000 steps: the middle is 0.
    EXPECT_EQ(kx::rasterwertZwischen(-1e308, 1e308, 31500, 63000), 0);
}

// A window that puts a value into the typed term checks it with the longest
// value it puts in: thirty a (or t) fit with 2.5 or 1, not with a negative
// value in brackets, which the slider, the family and the animation reach
// after a positive one. Before, each drew the positive values and left the
// negative ones out without a word.
TEST_F(Reglerterm, ZuLangBeiEinemNegativenWertWirdAbgelehnt)
{
    auto summe = [](const char* buchstabe) {
        QString t = QString::fromLatin1(buchstabe);
        for (int i = 1; i < 30; ++i)
            t += QLatin1Char('+') + QString::fromLatin1(buchstabe);
        return t;
    };
    const struct {
        const char* fenster;
        QString term;
        std::function<void(QWidget*)> zeichnen; // the user's steps after the term is typed
    } faelle[] = {
        {"dynamik", summe("a"),
         [](QWidget* w) {
             auto* d = qobject_cast<dynamik*>(w);
             d->hscroll(1)->setValue(25);
             d->hscroll(1)->setValue(26);
         }},
        {"Form44", summe("t"),
         [](QWidget* w) {
             auto* f = qobject_cast<Form44*>(w);
             f->text(4)->setText(QStringLiteral("1"));
             f->text(5)->setText(QStringLiteral("-1"));
             f->text(6)->setText(QStringLiteral("-1"));
             f->command(1)->click();
         }},
        {"anit", summe("t"),
         [](QWidget* w) {
             auto* a = qobject_cast<anit*>(w);
             a->setzeBildabstand(0);
             a->text(1)->setText(QStringLiteral("1"));
             a->text(2)->setText(QStringLiteral("-1"));
             a->text(3)->setText(QStringLiteral("1"));
             a->command(1)->click();
             EXPECT_EQ(a->bilder(), 0);
         }},
    };
    for (const auto& fall : faelle)
        for (const char* sprache : {"deutsch", "english"}) {
            SCOPED_TRACE(std::string(fall.fenster) + " / " + sprache);
            kxtest::spracheSetzen(QString::fromLatin1(sprache));
            meldungen.clear();
            eingabeTextSetzen(QStringLiteral(" y = ") + fall.term);
            QWidget* w = oeffnen<QWidget>(fall.fenster);
            ASSERT_NE(w, nullptr);
            const int vorher = anzahl(1);
            fall.zeichnen(w);
            EXPECT_EQ(anzahl(1), vorher);
            EXPECT_EQ(meldungen.size(), 1u);
            if (meldungen.size() != 1) {
                Fensterregister::instanz().schliessen(QString::fromLatin1(fall.fenster));
                continue;
            }
            const bool en = englischeOberflaeche();
            EXPECT_EQ(meldungen[0],
                      en ? QStringLiteral("The term \"%1\" is too long to be evaluated: it may hold at most 104 "
                                          "numbers, operators and functions together.")
                               .arg(fall.term)
                         : QString::fromUtf8("Der Term \u201E%1\u201C ist zu lang, um ausgewertet zu werden: Er darf "
                                             "h\u00F6chstens 104 Zahlen, Rechenzeichen und Funktionen zusammen "
                                             "enthalten.")
                               .arg(fall.term));
            EXPECT_FALSE(BlattFenster::offen(1) && BlattFenster::offen(1)->windowTitle().contains(QStringLiteral("2.")));
            Fensterregister::instanz().schliessen(QString::fromLatin1(fall.fenster));
        }
    kxtest::spracheSetzen(QStringLiteral("deutsch"));
}

} // namespace

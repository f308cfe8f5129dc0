// The number boxes of the curve windows read what the pupil typed, whole:
// each window's boxes driven through the table of zahlfeldtabelle.h under the
// C locale and the German one, and the examples in which a box used to read
// only the leading number of its text.
#include "kurven_testhilfe.h"
#include "zahlfeldtabelle.h"

#include "curves/Form31.h"
#include "curves/Form44.h"
#include "curves/Form68.h"
#include "curves/Form77.h"
#include "curves/Kurvenschar.h"
#include "curves/anit.h"
#include "curves/dynamik.h"
#include "shell/Fensterregister.h"
#include "termui/Eingabeleiste.h"
#include "common/Cp1252.h"
#include "term/TermAuswerten.h"
#include "testhilfe.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScrollBar>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

using namespace kx;

namespace {

class KurvenZahlfelder : public kxtest::KurvenTest {
protected:
    // The last record of sheet 1, field f; nothing while the sheet has none.
    std::optional<double> letzterEintrag(int f) const
    {
        const int n = anzahl(1);
        if (n < 2)
            return std::nullopt;
        return feld(1, n, f).zahl();
    }

    std::vector<kxtest::Zahlfeldtreiber> treiber()
    {
        std::vector<kxtest::Zahlfeldtreiber> t;
        // "Folge/Reihe": n of f(n) with f(n) = n, shown in the result box.
        {
            auto* f = oeffnen<Form31>("Form31");
            t.push_back({"Form31", "n", [f] { return f->text(3); },
                         [f] {
                             eingabeTextSetzen(QStringLiteral(" y = n"));
                             f->command(3)->click();
                         },
                         [f]() -> std::optional<double> {
                             const QString r = f->text(4)->text();
                             if (r.isEmpty())
                                 return std::nullopt;
                             return kxtest::gezeigteZahl(r);
                         },
                         1});
        }
        // The family: "Anfang t" with a step past "Ende t", so that the one
        // value drawn is the start; the list of the values shows it.
        {
            auto* f = oeffnen<Form44>("Form44");
            f->text(5)->setText(QStringLiteral("1E4"));
            f->text(6)->setText(QStringLiteral("1E5"));
            t.push_back({"Form44", "Anfang t", [f] { return f->text(4); },
                         [f] {
                             eingabeTextSetzen(QStringLiteral(" y = t*x"));
                             f->command(1)->click();
                         },
                         [f]() -> std::optional<double> {
                             if (f->kombi2()->count() != 1)
                                 return std::nullopt;
                             return kxtest::gezeigteZahl(f->kombi2()->itemText(0).mid(3));
                         },
                         1});
        }
        // The parametric curve and the polar one: tmax in the record.
        {
            auto* f = oeffnen<Form68>("Form68");
            t.push_back({"Form68", "tmax", [f] { return f->text(2); },
                         [f] {
                             eingabeTextSetzen(QStringLiteral(" x(t) = cos(t)  y(t) = sin(t)"));
                             f->command(1)->click();
                         },
                         [this] { return letzterEintrag(9); }, 40});
            auto* p = oeffnen<polar>("polar");
            t.push_back({"polar", "tmax", [p] { return p->text(2); },
                         [p] {
                             eingabeTextSetzen(QStringLiteral(" r(t) = 1"));
                             p->command(1)->click();
                         },
                         [this] { return letzterEintrag(9); }, 6.28});
        }
        // The function series: "Ende n" in the record, from -2000 in one step.
        {
            auto* f = oeffnen<Form77>("Form77");
            f->text(4)->setText(QStringLiteral("-2000"));
            f->text(6)->setText(QStringLiteral("1E4"));
            t.push_back({"Form77", "Ende n", [f] { return f->text(5); },
                         [f] {
                             eingabeTextSetzen(QStringLiteral(" f(x,n) = n*x"));
                             f->command(2)->click();
                         },
                         [this] { return letzterEintrag(11); }, 10});
        }
        // The family's animation: tmin, one frame (the step passes tmax); its
        // label shows t with three decimals.
        {
            auto* a = oeffnen<anit>("anit");
            a->setzeBildabstand(0);
            a->text(2)->setText(QStringLiteral("1E4"));
            a->text(3)->setText(QStringLiteral("1E5"));
            kxtest::Zahlfeldtreiber z{"anit", "tmin", [a] { return a->text(1); },
                                      [a] {
                                          eingabeTextSetzen(QStringLiteral(" y = t*x"));
                                          a->starten();
                                      },
                                      [a]() -> std::optional<double> {
                                          if (a->label5()->text().isEmpty())
                                              return std::nullopt;
                                          return kxtest::gezeigteZahl(a->label5()->text());
                                      },
                                      1};
            z.genau = 5e-4;
            t.push_back(z);
        }
        // The sliders a-d: the lower bound of a, where the slider stands.
        {
            auto* d = oeffnen<dynamik>("dynamik");
            t.push_back({"dynamik", "a min", [d] { return d->text(1); },
                         [d] {
                             eingabeTextSetzen(QStringLiteral(" y = a*x"));
                             d->hscroll(1)->setValue(0);
                             d->zeichnen();
                         },
                         [d]() -> std::optional<double> {
                             QString term = QString::fromStdString(d->term());
                             if (!term.endsWith(QLatin1String("*x")))
                                 return std::nullopt;
                             term.chop(2);
                             term.remove(QLatin1Char('('));
                             term.remove(QLatin1Char(')'));
                             return kxtest::gezeigteZahl(term);
                         },
                         0});
        }
        return t;
    }
};

} // namespace

TEST_F(KurvenZahlfelder, JedesFeldLiestSeinenTextGanz)
{
    kxtest::inJederZahleinstellung([&](const QLocale&) {
        for (const kxtest::Zahlfeldtreiber& t : treiber())
            kxtest::pruefeZahlfeld(t);
        for (const char* name : {"Form31", "Form44", "Form68", "polar", "Form77", "anit", "dynamik"})
            Fensterregister::instanz().schliessen(QString::fromLatin1(name));
    });
}

// The texts testers found read by their leading number.
TEST_F(KurvenZahlfelder, BeispieleDerTester)
{
    // 1/n at n = 2,5 gave 0.5, as at n = 2; 2.5 gave 0.4.
    auto* folge = oeffnen<Form31>("Form31");
    eingabeTextSetzen(QStringLiteral(" y = 1/n"));
    for (const char* n : {"2,5", "2.5", "5/2"}) {
        folge->text(3)->setText(QString::fromLatin1(n));
        folge->command(3)->click();
        EXPECT_EQ(folge->text(4)->text(), QStringLiteral("0.4")) << n;
    }

    // A pause of 1/2 is half a second, not 1.
    folge->text(5)->setText(QStringLiteral("1/2"));
    EXPECT_DOUBLE_EQ(folgenPause(), 0.5);

    // r = 1 to tmax 2pi: the whole circle, not one that stops at t = 2.
    auto* p = oeffnen<polar>("polar");
    eingabeTextSetzen(QStringLiteral(" r(t) = 1"));
    p->text(2)->setText(QStringLiteral("2pi"));
    p->command(1)->click();
    ASSERT_EQ(anzahl(1), 2);
    EXPECT_DOUBLE_EQ(feld(1, 2, 9).zahl(), 2 * kxtest::kPiDerSprache);
    // The step's own check sees the step typed: pi/4 is no step of 0.
    meldungen.clear();
    p->text(3)->setText(QStringLiteral("pi/4"));
    p->command(1)->click();
    EXPECT_TRUE(meldungen.empty());
    ASSERT_EQ(anzahl(1), 3);
    EXPECT_DOUBLE_EQ(feld(1, 3, 10).zahl(), kxtest::kPiDerSprache / 4);

    // The family from 1/2 to 2 in steps of 1/2: four curves, not t = 1, 2.
    auto* schar = oeffnen<Form44>("Form44");
    eingabeTextSetzen(QStringLiteral(" y = t*x"));
    schar->text(4)->setText(QStringLiteral("1/2"));
    schar->text(5)->setText(QStringLiteral("2"));
    schar->text(6)->setText(QStringLiteral("1/2"));
    schar->command(1)->click();
    QStringList werte;
    for (int i = 0; i < schar->kombi2()->count(); ++i)
        werte << schar->kombi2()->itemText(i);
    EXPECT_EQ(werte, (QStringList{scharLabel("t", 0.5), scharLabel("t", 1), scharLabel("t", 1.5),
                                  scharLabel("t", 2)}));
    // The step's own check sees the step typed: pi/4 is no step of 0.
    meldungen.clear();
    schar->text(6)->setText(QStringLiteral("pi/4"));
    schar->command(1)->click();
    EXPECT_TRUE(meldungen.empty());
    EXPECT_EQ(schar->kombi2()->count(), 2);

    // A manual t that is no number draws nothing and lists nothing.
    const int eintraege = anzahl(1);
    const int liste = schar->kombi1()->count();
    schar->text(7)->setText(QStringLiteral("2t"));
    schar->command(2)->click();
    EXPECT_EQ(meldungen, std::vector<QString>{kxtest::keineZahlText(QStringLiteral("t"), QStringLiteral("2t"), false)});
    EXPECT_EQ(anzahl(1), eintraege);
    EXPECT_EQ(schar->kombi1()->count(), liste);
}

// A manual t goes into the drawn term as the value its box read, whatever
// the pupil typed for it: the curve's values are those of t, and the box
// and the curve cannot disagree.
TEST_F(KurvenZahlfelder, ManuellesTIstDerGeleseneWert)
{
    const double e = std::exp(1.0);
    const struct {
        const char* t;
        double wert;
    } faelle[] = {
        {"2", 2},          {"0,5", 0.5}, {"-2", -2},      {"1/2", 0.5},
        {"-1/2", -0.5},    {"e", e},     {"2*e", 2 * e},  {"1E3", 1000},
        {"1,5E-05", 1.5e-5}, {"pi", kxtest::kPiDerSprache},
    };
    kxtest::inJederZahleinstellung([&](const QLocale&) {
        auto* schar = oeffnen<Form44>("Form44");
        const struct {
            const char* bar;
            double (*wert)(double t, double x);
        } terme[] = {
            {" y = t*x", [](double t, double x) { return t * x; }},
            {" y = x-t", [](double t, double x) { return x - t; }},
            {" y = x^t", [](double t, double x) { return std::pow(x, t); }},
        };
        for (const auto& [bar, funktion] : terme) {
            eingabeTextSetzen(QString::fromLatin1(bar));
            for (const auto& f : faelle) {
                SCOPED_TRACE(std::string(bar) + " t = " + f.t);
                meldungen.clear();
                const int vorher = anzahl(1);
                schar->text(6)->setText(QStringLiteral("1"));
                schar->text(7)->setText(QString::fromUtf8(f.t));
                schar->command(2)->click();
                EXPECT_TRUE(meldungen.empty()) << (meldungen.empty() ? "" : meldungen.front().toStdString());
                ASSERT_GT(anzahl(1), vorher);
                TermMaschine m;
                m.vorbereiten(toCp1252(feld(1, anzahl(1), 3).text()));
                for (const double x : {0.5, 2.0}) {
                    bool fehler = false;
                    const double y = m.wert(x, false, fehler);
                    ASSERT_FALSE(fehler) << x;
                    const double erwartet = funktion(f.wert, x);
                    EXPECT_NEAR(y, erwartet, 1e-12 * std::max(1.0, std::fabs(erwartet))) << x;
                }
            }
        }
    });
}

// A box that holds no number while the sliders move is named once, not at
// every step of the slider, and draws nothing.
TEST_F(KurvenZahlfelder, ReglerNennenEinFeldEinmal)
{
    auto* d = oeffnen<dynamik>("dynamik");
    eingabeTextSetzen(QStringLiteral(" y = a*x"));
    d->zeichnen();
    const std::string vorher = d->term();
    d->text(9)->setText(QStringLiteral("0.1x"));
    meldungen.clear();
    for (int v : {3, 4, 5})
        d->hscroll(1)->setValue(v);
    EXPECT_EQ(meldungen, std::vector<QString>{kxtest::keineZahlText(QStringLiteral("Schrittweite"),
                                                                    QStringLiteral("0.1x"), false)});
    EXPECT_EQ(d->term(), vorher);
    // Typed right, the slider draws again.
    d->text(9)->setText(QStringLiteral("1/10"));
    d->hscroll(1)->setValue(6);
    EXPECT_NE(d->term(), vorher);
    EXPECT_EQ(meldungen.size(), 1u);
}

// The family's animation names a box that holds no number once while its
// slider moves, and at every start.
TEST_F(KurvenZahlfelder, AnimationNenntEinFeldEinmalBeimRegler)
{
    auto* a = oeffnen<anit>("anit");
    a->setzeBildabstand(0);
    eingabeTextSetzen(QStringLiteral(" y = t*x"));
    a->text(2)->setText(QStringLiteral("10 s"));
    meldungen.clear();
    for (int v : {1, 2, 3})
        a->hscroll1()->setValue(v);
    const QString meldung = kxtest::keineZahlText(QStringLiteral("tmax"), QStringLiteral("10 s"), false);
    EXPECT_EQ(meldungen, std::vector<QString>{meldung});
    EXPECT_TRUE(a->label5()->text().isEmpty());
    EXPECT_EQ(a->bilder(), 0);
    a->starten();
    a->starten();
    EXPECT_EQ(meldungen, (std::vector<QString>{meldung, meldung, meldung}));
    EXPECT_EQ(a->bilder(), 0);
}

// The number boxes of the slider animations, the pause boxes and the given
// values of the formula chains read what the pupil typed, whole: the
// windows' boxes driven through the table of zahlfeldtabelle.h under the C
// locale and the German one.
#include "curves/kurven_testhilfe.h"
#include "zahlfeldtabelle.h"

#include "animations/AnimaInt.h"
#include "animations/AnimationsFenster.h"
#include "animations/Animationslauf.h"
#include "animations/DQuot.h"
#include "animations/Formelsammlung.h"
#include "shell/Fensterregister.h"
#include "termui/Eingabeleiste.h"
#include "testhilfe.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>

#include <optional>
#include <vector>

using namespace kx;

namespace {

class AnimationsZahlfelder : public kxtest::KurvenTest {
protected:
    void SetUp() override
    {
        KurvenTest::SetUp();
        animationsFensterEintragen();
    }

    std::vector<kxtest::Zahlfeldtreiber> treiber()
    {
        std::vector<kxtest::Zahlfeldtreiber> t;
        // The integral sums: the lower sum of y = 1 from -1 to "bis", the
        // width of the interval, in its label.
        {
            auto* a = oeffnen<AnimaInt>("AnimaInt");
            a->text(5)->setText(QStringLiteral("-1"));
            a->check(1)->setChecked(true);
            kxtest::Zahlfeldtreiber z{"AnimaInt", "bis", [a] { return a->text(6); },
                                      [a] {
                                          eingabeTextSetzen(QStringLiteral("y = 1"));
                                          a->UnterteilungZeichnen(10);
                                      },
                                      [a]() -> std::optional<double> {
                                          return kxtest::gezeigteZahl(a->label(6)->text());
                                      },
                                      8};
            z.genau = 1e-3;
            z.sicht = [](double v) { return v + 1; };
            t.push_back(z);
        }
        // The difference quotient: the point Xo of the frame.
        {
            auto* d = oeffnen<DQuot>("DQuot");
            t.push_back({"DQuot", "Xo", [d] { return d->text(3); },
                         [d] {
                             eingabeTextSetzen(QStringLiteral("y = x"));
                             d->zeichnen();
                         },
                         [d]() -> std::optional<double> { return d->letzterRahmen().x0; }, 2});
        }
        return t;
    }
};

} // namespace

TEST_F(AnimationsZahlfelder, JedesFeldLiestSeinenTextGanz)
{
    kxtest::inJederZahleinstellung([&](const QLocale&) {
        for (const kxtest::Zahlfeldtreiber& t : treiber())
            kxtest::pruefeZahlfeld(t);
        for (const char* name : {"AnimaInt", "DQuot"})
            Fensterregister::instanz().schliessen(QString::fromLatin1(name));
    });
}

// A typed pause is read whole ("1/2" is half a second); an empty box and a
// negative pause are none. A text that is no number is named, a pause beyond
// a day refused as too long.
TEST_F(AnimationsZahlfelder, PauseAusDemFeld)
{
    const struct {
        const char* text;
        std::optional<double> pause;
        const char* meldung; // nullptr: none; "lang": the pause is too long
    } faelle[] = {
        {"1/2", 0.5, nullptr},  {"0,5", 0.5, nullptr},    {" 2 ", 2, nullptr},         {"", 0, nullptr},
        {"-1/3", 0, nullptr},   {"1/0", std::nullopt, "keine"}, {"0,5s", std::nullopt, "keine"},
        {"1e9", std::nullopt, "lang"}, {"1E999", std::nullopt, "lang"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text);
        meldungen.clear();
        const QString text = QString::fromUtf8(f.text);
        EXPECT_EQ(Animationslauf::pauseAusFeld(nullptr, QStringLiteral("Pause"), text), f.pause);
        if (!f.meldung)
            EXPECT_TRUE(meldungen.empty());
        else if (QLatin1String(f.meldung) == QLatin1String("lang"))
            EXPECT_EQ(meldungen, std::vector<QString>{Animationslauf::pauseZuLangText()});
        else
            EXPECT_EQ(meldungen,
                      std::vector<QString>{kxtest::keineZahlText(QStringLiteral("Pause"), text, false)});
    }
}

// The given values of a formula chain: a number or a constant term in any of
// the collection's signs counts whole; anything else is named by its
// quantity before anything is solved.
TEST(FormelketteGegeben, WerteGanzOderGenannt)
{
    for (const kxtest::Zahltext& z : kxtest::lesbareZahltexte())
        EXPECT_TRUE(gegebenFehler({QStringLiteral("a=") + QString::fromUtf8(z.text)}).isEmpty()) << z.text;
    for (const char* text : {"√2", "2π", "3²", "1/2·3"})
        EXPECT_TRUE(gegebenFehler({"b=4", QStringLiteral("a=") + QString::fromUtf8(text)}).isEmpty()) << text;
    for (const char* text : kxtest::keineZahltexte())
        EXPECT_EQ(gegebenFehler({"b=4", QStringLiteral("a = ") + QString::fromUtf8(text), "", "c=3cm"}),
                  kxtest::keineZahlText(QStringLiteral("a"), QString::fromUtf8(text), false))
            << text;
    // Boxes without "=" are no given values.
    EXPECT_TRUE(gegebenFehler({"3cm", ""}).isEmpty());

    // pi/2 is the value, not the 0 its leading number was.
    Formelsammlung s;
    s.themaAnhaengen(QStringLiteral("Test"));
    s.formelAnhaengen(1, QStringLiteral("c=2*a"));
    const Formelkette k = formelketteLoesen(s, 1, {"a=pi/2", "", "", "", "", "", "", ""},
                                            {"c", "", "", "", "", "", "", ""}, 2, true);
    ASSERT_FALSE(k.bekannt.isEmpty());
    EXPECT_EQ(k.bekannt.last(), QStringLiteral("c=3.1416"));
}

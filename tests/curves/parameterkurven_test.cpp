// The parametric and the polar curve window: the terms taken from the input
// bar, the "PARA" records and captions, the step bound, and a drawing that
// can be stopped and keeps its window busy.
#include "kurven_testhilfe.h"

#include "analysis/Form81.h"
#include "analysis/Form86.h"
#include "analysis/Parameterterm.h"
#include "common/Cp1252.h"
#include "curves/Form68.h"
#include "render/Ausgabeziele.h"
#include "render/Canvas.h"
#include "render/Parameterkurve.h"
#include "render/Renderterm.h"
#include "sheets/BlattFenster.h"
#include "termui/Eingabeleiste.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <functional>
#include <string_view>

using namespace kx;

namespace {

class Parameterkurven : public kxtest::KurvenTest {};

const QString kreis = QStringLiteral(" x(t) = cos(t)  y(t) = sin(t)");

QString titel(int s)
{
    BlattFenster* f = BlattFenster::offen(s);
    return f ? f->windowTitle() : QString();
}

} // namespace

TEST(Parameterterme, TWirdXAusserhalbDerFunktionswoerter)
{
    struct Fall {
        const char* bar;
        const char* x;
        const char* y;
        const char* xText;
    };
    const Fall faelle[] = {
        {" x(t) = cos(t)  y(t) = sin(t)", "COS(X)", "SIN(X)", "cos(t)"},
        {" x(t) = cot(t)  y(t) = int(t)", "COT(X)", "INT(X)", "cot(t)"},
        {" x(t) = sint  y(t) = arctan(t)*t", "SIN(X)", "ARCTAN(X)*X", "sint"},
        {" x(t) = t^2 + 1  y(t) = ", "X^2+1", "0", "t^2+1"},
        // Only what follows the first "=" of a part counts.
        {"x(t)=2·t y(t)=tan(t)", "2*X", "TAN(X)", "2\u00B7t"},
    };
    for (const Fall& f : faelle) {
        const Parameterpaar p = parameterpaarHolen(QString::fromUtf8(f.bar));
        EXPECT_TRUE(p.beideMarken) << f.bar;
        // The check reads both parts as typed, and the terms are the read
        // terms with x for t; the caption is the part as read.
        const std::optional<GelesenesParameterpaar> g = parameterpaarLesen(p);
        ASSERT_TRUE(g) << f.bar;
        EXPECT_EQ(g->x, f.x) << f.bar;
        EXPECT_EQ(g->y, f.y) << f.bar;
        EXPECT_EQ(g->beschriftungX, QString::fromUtf8(f.xText)) << f.bar;
    }
    EXPECT_FALSE(parameterpaarHolen(QStringLiteral(" y = cos(t)")).beideMarken);
    EXPECT_FALSE(parameterpaarHolen(QStringLiteral(" x(t) = cos(t)")).beideMarken);
}

TEST_F(Parameterkurven, KreisGibtEinenParaEintragMitBeschriftung)
{
    Form68* f = oeffnen<Form68>("Form68");
    ASSERT_NE(f, nullptr);
    // As the two buttons and the user build the bar text.
    f->command(4)->click();
    eingabeTextSetzen(eingabeText() + QStringLiteral("cos(t)"));
    f->command(5)->click();
    eingabeTextSetzen(eingabeText() + QStringLiteral("sin(t)"));
    ASSERT_EQ(eingabeText(), kreis);
    f->command(1)->click();

    ASSERT_EQ(anzahl(1), 2);
    EXPECT_EQ(feld(1, 2, 2).text(), QStringLiteral("PARA"));
    EXPECT_EQ(feld(1, 2, 3).text(), QStringLiteral("COS(X)"));
    EXPECT_EQ(feld(1, 2, 19).text(), QStringLiteral("SIN(X)"));
    EXPECT_EQ(feld(1, 2, 8).zahl(), 0);
    EXPECT_EQ(feld(1, 2, 9).zahl(), 40);
    EXPECT_DOUBLE_EQ(feld(1, 2, 10).zahl(), 0.03);
    EXPECT_EQ(feld(1, 2, 7).zahl(), 1);
    EXPECT_EQ(feld(1, 2, 15).zahl(), 10);
    EXPECT_EQ(feld(1, 2, 17).zahl(), 30);
    EXPECT_EQ(titel(1), QStringLiteral("(1) x(t) = cos(t)  y(t) = sin(t)"));
    // The drawing showed the running t up to the last step.
    EXPECT_EQ(f->bezeichnung5()->text(), parameterText(Rechenwert::exakt(0.03 * 1333)));
}

TEST_F(Parameterkurven, JedesAngehakteBlattBekommtSeinenEintrag)
{
    tafel->setzeAngehakt(3, true);
    Form68* f = oeffnen<Form68>("Form68");
    eingabeTextSetzen(QStringLiteral(" x(t) = t  y(t) = t^2"));
    f->text(2)->setText(QStringLiteral("2"));
    f->command(1)->click();
    for (int s : {1, 3}) {
        ASSERT_EQ(anzahl(s), 2) << s;
        EXPECT_EQ(feld(s, 2, 3).text(), QStringLiteral("X")) << s;
        EXPECT_EQ(feld(s, 2, 19).text(), QStringLiteral("X^2")) << s;
        EXPECT_EQ(feld(s, 2, 7).zahl(), s);
        EXPECT_EQ(titel(s), QStringLiteral("(%1) x(t) = t  y(t) = t^2").arg(s));
    }
    EXPECT_EQ(anzahl(2), 0);
}

TEST_F(Parameterkurven, ZuVieleSchritteUndFehlendeMarkenTragenNichtsEin)
{
    Form68* f = oeffnen<Form68>("Form68");
    eingabeTextSetzen(kreis);
    f->text(3)->setText(QStringLiteral("0,00001"));
    f->command(1)->click();
    EXPECT_EQ(anzahl(1), 0);
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0], zuVieleSchritteText(Schrittmass::Intervall, QStringLiteral("tmin, tmax, tstep")));

    f->text(3)->setText(QStringLiteral("0,03"));
    eingabeTextSetzen(QStringLiteral(" y = cos(t)"));
    f->command(1)->click();
    EXPECT_EQ(anzahl(1), 0);
    EXPECT_EQ(piepser, 1);
}

// A second "=" typed after the bar's " r = " (or after the "=" of a part of
// a pair) is refused in the bar's own words, quoting the text as typed; the
// polar windows read " r = r = t" as t before, and the pair windows
// " x(t) = x = t" as t. Nothing is drawn or computed for it; the plain text
// still is.
TEST_F(Parameterkurven, ZweitesGleichWirdAbgelehnt)
{
    // The window's press, and what it shows of a curve drawn or computed.
    struct Fenster {
        const char* name;
        std::function<void(QWidget*)> druecken;
        std::function<QString(QWidget*)> ergebnis;
    };
    const auto knopf = [](QWidget* w) { w->findChild<QPushButton*>(QStringLiteral("Command1"))->click(); };
    const auto keinErgebnis = [](QWidget*) { return QString(); };
    const Fenster polarfenster{"polar", knopf, keinErgebnis};
    const Fenster flaeche{"Form81", knopf, [](QWidget* w) { return qobject_cast<Form81*>(w)->text(4)->text(); }};
    const Fenster paar{"Form68", knopf, keinErgebnis};
    const Fenster paarflaeche{"Form86", knopf, [](QWidget* w) { return qobject_cast<Form86*>(w)->text(4)->text(); }};
    const struct {
        const Fenster& fenster;
        const char* eingabe;
        const char* zitat; // nullptr: drawn or computed without a word
    } faelle[] = {
        {polarfenster, " r = t", nullptr},
        {flaeche, " r = t", nullptr},
        {paar, " x(t) = cos(t)  y(t) = sin(t)", nullptr},
        {paarflaeche, " x(t) = cos(t)  y(t) = sin(t)", nullptr},
        {polarfenster, " r = r = t", " r = r = t"},
        {flaeche, " r = r = t", " r = r = t"},
        {polarfenster, "r=2=t", "r=2=t"},
        {flaeche, " r = t = ", " r = t = "},
        {paar, " x(t) = x = cos(t)  y(t) = sin(t)", "x(t) = x = cos(t)"},
        {paar, " x(t) = cos(t)  y(t) = y = sin(t)", "y(t) = y = sin(t)"},
        {paarflaeche, " x(t) = x = cos(t)  y(t) = sin(t)", "x(t) = x = cos(t)"},
        {paarflaeche, " x(t) = cos(t)  y(t) = y = sin(t)", "y(t) = y = sin(t)"},
    };
    for (const char* sprache : {"german", "english"})
        for (const auto& fall : faelle) {
            SCOPED_TRACE(std::string(fall.fenster.name) + " " + fall.eingabe + " " + sprache);
            kxtest::spracheSetzen(QString::fromLatin1(sprache));
            QWidget* w = oeffnen<QWidget>(fall.fenster.name);
            ASSERT_NE(w, nullptr);
            eingabeTextSetzen(QString::fromUtf8(fall.eingabe));
            const int vorher = anzahl(1);
            auto* c = qobject_cast<BildCanvas*>(zielCanvas(1));
            const QImage bild = c ? c->bild().copy() : QImage();
            meldungen.clear();
            fall.fenster.druecken(w);
            if (!fall.zitat) {
                EXPECT_TRUE(meldungen.empty()) << meldungen.front().toStdString();
                EXPECT_TRUE(anzahl(1) > vorher || !fall.fenster.ergebnis(w).isEmpty());
                continue;
            }
            const QString zitat = QString::fromUtf8(fall.zitat);
            EXPECT_EQ(meldungen,
                      std::vector<QString>{
                          std::string_view(sprache) == "english"
                              ? QStringLiteral("The input line \"%1\" contains \"=\" twice. Only the term may follow "
                                               "the first \"=\".")
                                    .arg(zitat)
                              : QString::fromUtf8("Die Eingabezeile \u201E%1\u201C enth\u00E4lt \u201E=\u201C zweimal. "
                                                  "Nach dem ersten \u201E=\u201C darf nur der Term stehen.")
                                    .arg(zitat)});
            EXPECT_EQ(anzahl(1), vorher);
            EXPECT_EQ(fall.fenster.ergebnis(w), QString());
            if (c && zielCanvas(1) == c) {
                EXPECT_EQ(c->bild(), bild);
            }
        }
    kxtest::spracheSetzen(QStringLiteral("german"));
}

TEST_F(Parameterkurven, PolarkurveMitIhrenTermenUndBeschriftungen)
{
    polar* p = oeffnen<polar>("polar");
    ASSERT_NE(p, nullptr);
    eingabeTextSetzen(QStringLiteral("2"));
    p->command(1)->click();
    ASSERT_EQ(anzahl(1), 2);
    EXPECT_EQ(feld(1, 2, 3).text(), QStringLiteral("(2)*COS(X)#"));
    EXPECT_EQ(feld(1, 2, 19).text(), QStringLiteral("(2)*SIN(X)"));
    EXPECT_DOUBLE_EQ(feld(1, 2, 9).zahl(), 6.28);
    EXPECT_EQ(titel(1), QStringLiteral("(1) x(t) = (2)*cos(t)  y(t) = (2)*sin(t)"));
    EXPECT_EQ(p->bezeichnung5()->text(), parameterText(Rechenwert::exakt(6.27)));

    // r = tan(t): the function word stays; a typed "6,28" reads as "6.28".
    eingabeTextSetzen(QStringLiteral(" r = tan(t)"));
    p->text(2)->setText(QStringLiteral("6,28"));
    p->command(1)->click();
    ASSERT_EQ(anzahl(1), 3);
    EXPECT_EQ(feld(1, 3, 3).text(), QStringLiteral("(TAN(X))*COS(X)#"));
    EXPECT_DOUBLE_EQ(feld(1, 3, 9).zahl(), 6.28);
    // The x text keeps the blanks of the bar, the y text has none.
    EXPECT_EQ(titel(1), QStringLiteral("(1) x(t) = ( tan(t))*cos(t)  y(t) = (tan(t))*sin(t)"));
}

// The caption and the message for a refused term show the curve in t as the
// user reads it: no mark of the renderer, no x for t; the records keep
// their terms in x with the mark.
TEST_F(Parameterkurven, PolarkurveBeschriftetInT)
{
    struct Fall {
        const char* bar;
        const char* xFeld;
        const char* titel;
    };
    const Fall faelle[] = {
        {"r = 2sin(3t)", "(2*SIN(3*X))*COS(X)#", "(1) x(t) = ( 2sin(3t))*cos(t)  y(t) = (2sin(3t))*sin(t)"},
        {"sint+t/2", "(SIN(X)+X/2)*COS(X)#", "(1) x(t) = (sint+t/2)*cos(t)  y(t) = (sint+t/2)*sin(t)"},
        {"r=cot(t)·int(t)", "(COT(X)*INT(X))*COS(X)#",
         "(1) x(t) = (cot(t)\u00B7int(t))*cos(t)  y(t) = (cot(t)\u00B7int(t))*sin(t)"},
    };
    polar* p = oeffnen<polar>("polar");
    int n = 1;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.bar);
        eingabeTextSetzen(QString::fromUtf8(f.bar));
        p->command(1)->click();
        ASSERT_EQ(anzahl(1), ++n);
        EXPECT_EQ(feld(1, n, 3).text(), QString::fromUtf8(f.xFeld));
        EXPECT_EQ(titel(1), QString::fromUtf8(f.titel));
    }
    eingabeTextSetzen(QStringLiteral("r = 2^-t"));
    p->command(1)->click();
    EXPECT_EQ(anzahl(1), n);
    ASSERT_EQ(meldungen.size(), 1u);
    // The message quotes r as typed, not the pair built from it.
    EXPECT_TRUE(meldungen[0].contains(QString::fromUtf8("\u201E2^-t\u201C"))) << meldungen[0].toStdString();
    EXPECT_FALSE(meldungen[0].contains(QStringLiteral("cos"))) << meldungen[0].toStdString();
    EXPECT_FALSE(meldungen[0].contains(QLatin1Char('#'))) << meldungen[0].toStdString();
}

TEST_F(Parameterkurven, PolarErsetztKonstantennamenNurAusserhalbDerFunktionswoerter)
{
    shellZustand().nutzerNamen[1] = QStringLiteral("a");
    shellZustand().nutzerDefinitionen[1] = QStringLiteral("3");
    polar* p = oeffnen<polar>("polar");
    eingabeTextSetzen(QStringLiteral("a*tan(t)"));
    p->command(1)->click();
    ASSERT_EQ(anzahl(1), 2);
    EXPECT_EQ(toCp1252(feld(1, 2, 3).text()), "(\xD3*TAN(X))*COS(X)#");
}

// A user constant named T and the angle t, which the polar window reads in
// either case: "T" typed in the constant's case is the constant there ("r =
// T" beside T = 4 is the circle of radius 4, no spiral), the lower-case t
// stays the angle, and without such a constant "T" is t. The drawn record
// is evaluated at a few angles, each point's distance from the origin
// compared with r(t) worked out here.
TEST_F(Parameterkurven, PolarLiestTAlsGleichnamigeKonstante)
{
    struct Fall {
        const char* bar;
        const char* konstante; // the name of the constant 4, or nullptr
        double (*r)(double t);
    };
    const Fall faelle[] = {
        {" r = 2", nullptr, [](double) { return 2.0; }},
        {" r = t", nullptr, [](double t) { return t; }},
        {" r = T", nullptr, [](double t) { return t; }},
        {" r = T", "T", [](double) { return 4.0; }},
        {" r = t", "T", [](double t) { return t; }},
        {" r = T*t + 1", "T", [](double t) { return 4 * t + 1; }},
        {" r = sin(T t)", "T", [](double t) { return std::sin(4 * t); }},
        {" r = t", "t", [](double t) { return t; }},
        // A constant's name is a word beside t; t after a function word is
        // its argument, also across a blank.
        {" r = kt", "k", [](double t) { return 4 * t; }},
        {" r = k*sint", "k", [](double t) { return 4 * std::sin(t); }},
        // The language's pi is 3.14159.
        {" r = sin t + pi t", nullptr, [](double t) { return std::sin(t) + 3.14159 * t; }},
        {" r = cost", nullptr, [](double t) { return std::cos(t); }},
    };
    polar* p = oeffnen<polar>("polar");
    int n = 1;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.bar) + " " + (f.konstante ? f.konstante : "-"));
        shellZustand().nutzerNamen[2] = f.konstante ? QString::fromLatin1(f.konstante) : QString();
        shellZustand().nutzerDefinitionen[2] = f.konstante ? QStringLiteral("4") : QString();
        eingabeTextSetzen(QString::fromUtf8(f.bar));
        p->command(1)->click();
        ASSERT_TRUE(meldungen.empty()) << meldungen.front().toStdString();
        ASSERT_EQ(anzahl(1), ++n);
        std::string x = toCp1252(feld(1, n, 3).text());
        ASSERT_EQ(x.back(), '#');
        x.pop_back();
        Renderterm xt(x), yt(toCp1252(feld(1, n, 19).text()));
        for (const double t : {0.5, 1.0, 2.5}) {
            const double r = f.r(t);
            EXPECT_NEAR(xt.wert(t), r * std::cos(t), 1e-9) << t;
            EXPECT_NEAR(yt.wert(t), r * std::sin(t), 1e-9) << t;
        }
    }
}

// The parametric curve window computes without the user's constants: "T"
// typed in the case of a constant T is refused naming it, as every window
// without constants refuses a constant, in either interface language;
// without such a constant, or typed as t, it is the parameter.
TEST_F(Parameterkurven, ParameterkurveLehntGleichnamigeKonstanteTAb)
{
    Form68* f = oeffnen<Form68>("Form68");
    for (const char* sprache : {"german", "english"}) {
        SCOPED_TRACE(sprache);
        kxtest::spracheSetzen(QString::fromLatin1(sprache));
        const bool en = englischeOberflaeche();
        shellZustand().nutzerNamen[1].clear();
        shellZustand().nutzerDefinitionen[1].clear();
        meldungen.clear();
        eingabeTextSetzen(QStringLiteral(" x(t) = T  y(t) = sin(t)"));
        f->command(1)->click();
        ASSERT_TRUE(meldungen.empty());
        const int vorher = anzahl(1);
        EXPECT_EQ(feld(1, vorher, 3).text(), QStringLiteral("X"));

        shellZustand().nutzerNamen[1] = QStringLiteral("T");
        shellZustand().nutzerDefinitionen[1] = QStringLiteral("T = 4");
        f->command(1)->click();
        EXPECT_EQ(anzahl(1), vorher);
        ASSERT_EQ(meldungen.size(), 1u);
        EXPECT_EQ(meldungen[0],
                  en ? QStringLiteral("The term \"T\" cannot be evaluated: \"T\" is a constant; this window computes "
                                      "without constants.")
                     : QString::fromUtf8("Der Term \u201ET\u201C kann nicht ausgewertet werden: \u201ET\u201C ist eine "
                                         "Konstante; dieses Fenster rechnet ohne Konstanten."));

        eingabeTextSetzen(QStringLiteral(" x(t) = t  y(t) = sin(t)"));
        f->command(1)->click();
        EXPECT_EQ(meldungen.size(), 1u);
        ASSERT_EQ(anzahl(1), vorher + 1);
        EXPECT_EQ(feld(1, vorher + 1, 3).text(), QStringLiteral("X"));
    }
}

// A word the language does not know is named as typed in both windows,
// nothing drawn: the check reads the text as typed, never a term built from
// it.
TEST_F(Parameterkurven, UnbekanntesWortGenanntWieGetippt)
{
    const struct {
        const char* fenster;
        const char* bar;
        const char* wort;
    } faelle[] = {
        {"polar", " r = zeit*t", "zeit"},
        {"polar", " r = tangens(t)", "tangens"},
        {"polar", " r = sin t + wurzel t", "wurzel"},
        {"Form68", " x(t) = zeit*t  y(t) = t", "zeit"},
        {"Form68", " x(t) = t  y(t) = tangens(t)", "tangens"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.fenster) + f.bar);
        auto* w = oeffnen<Parameterfenster>(f.fenster);
        ASSERT_NE(w, nullptr);
        meldungen.clear();
        const int vorher = anzahl(1);
        eingabeTextSetzen(QString::fromUtf8(f.bar));
        w->zeichnen();
        EXPECT_EQ(anzahl(1), vorher);
        ASSERT_EQ(meldungen.size(), 1u);
        EXPECT_TRUE(meldungen[0].contains(QString::fromUtf8(": Das Wort \u201E%1\u201C ist unbekannt.")
                                              .arg(QString::fromUtf8(f.wort))))
            << meldungen[0].toStdString();
    }
}

TEST_F(Parameterkurven, SchrittNullOderNegativTraegtEinUndZeichnetNichts)
{
    polar* p = oeffnen<polar>("polar");
    eingabeTextSetzen(QStringLiteral("1"));
    int n = 1;
    for (const char* schritt : {"0", "-0,1"}) {
        p->text(3)->setText(QString::fromUtf8(schritt));
        p->command(1)->click();
        ++n;
        ASSERT_EQ(anzahl(1), n) << schritt;
        EXPECT_EQ(p->bezeichnung5()->text(), QStringLiteral("t = ")) << schritt;
    }
    EXPECT_TRUE(meldungen.empty());
}

TEST_F(Parameterkurven, AbbrechenHaeltDieZeichnungAnUndDasFensterIstBisDahinBeschaeftigt)
{
    Form68* f = oeffnen<Form68>("Form68");
    eingabeTextSetzen(QStringLiteral(" x(t) = sin(3t)  y(t) = cos(5t)"));
    f->text(2)->setText(QStringLiteral("100000"));
    f->text(3)->setText(QStringLiteral("0,5"));

    // Without a drawing the stop word is not left waiting.
    f->command(3)->click();
    EXPECT_EQ(blattZustand().modus, QStringLiteral("LEER"));

    bool geschlossen = true;
    int zweiteZeichnungen = 0;
    QTimer::singleShot(30, f, [&] {
        // Busy: a second run and closing are refused.
        f->command(1)->click();
        zweiteZeichnungen = anzahl(1) - 2;
        f->close();
        geschlossen = !f->isVisible();
        // The busy window greys out all but its stop button.
        EXPECT_FALSE(f->command(1)->isEnabled());
        EXPECT_FALSE(f->command(2)->isEnabled());
        EXPECT_FALSE(f->command(6)->isEnabled());
        EXPECT_TRUE(f->command(3)->isEnabled());
        f->command(3)->click();
    });
    f->command(1)->click();
    EXPECT_EQ(zweiteZeichnungen, 0);
    EXPECT_FALSE(geschlossen);
    EXPECT_EQ(blattZustand().modus, QStringLiteral("LEER"));
    EXPECT_EQ(anzahl(1), 2);
    // Stopped well before the end of t.
    EXPECT_NE(f->bezeichnung5()->text(), parameterText(Rechenwert::exakt(100000)));
    EXPECT_FALSE(zeichnungLaeuft());
    EXPECT_TRUE(f->command(1)->isEnabled());
}

TEST_F(Parameterkurven, KnopftexteDerBeidenFenster)
{
    Form68* f = oeffnen<Form68>("Form68");
    polar* p = oeffnen<polar>("polar");
    EXPECT_EQ(f->quickInfoText(4), QString::fromUtf8("Eingabe der Gleichung für x(t)"));
    EXPECT_EQ(f->quickInfoText(10), QString());
    EXPECT_EQ(p->command(4)->text(), QString::fromUtf8("Fläche/Länge Schwerpunkt"));
    EXPECT_EQ(p->quickInfoText(4), QString());
    EXPECT_EQ(p->command(5), nullptr);
    EXPECT_EQ(p->command(10), nullptr);
    EXPECT_EQ(f->text(2)->text(), QStringLiteral("40"));
    EXPECT_EQ(p->text(2)->text(), QStringLiteral("6.28"));
}

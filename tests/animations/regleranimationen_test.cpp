// The slider animations: the frame they share (sheet choice, saved picture,
// slider range), the difference quotient and the integral sums, the graph
// button of the difference quotient, and the antiderivative slider window.
#include "curves/kurven_testhilfe.h"
#include "dezimalerwartung.h"

#include "analysis/Blattknoepfe.h"
#include "animations/AniStamm.h"
#include "animations/AnimaInt.h"
#include "animations/AnimationsFenster.h"
#include "animations/DQuot.h"
#include "render/Ausgabeziele.h"
#include "render/Canvas.h"
#include "sheets/BlattFenster.h"
#include "sheets/BlattNeuZeichnen.h"
#include "sheets/Plotprozeduren.h"
#include "shell/Rueckfrage.h"
#include "shell/ShellZustand.h"
#include "termui/Eingabeleiste.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include <cmath>
#include <limits>
#include <optional>

using namespace kx;

namespace {

class Regleranimationen : public kxtest::KurvenTest {
protected:
    void SetUp() override
    {
        KurvenTest::SetUp();
        animationsFensterEintragen();
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }
    void TearDown() override
    {
        QLocale::setDefault(QLocale::c());
        KurvenTest::TearDown();
    }
    static BildCanvas* blatt(int s) { return qobject_cast<BildCanvas*>(zielCanvas(s)); }
    // The slider gets the focus, as a click on it gives it.
    static void fokus(QScrollBar* r)
    {
        QFocusEvent e(QEvent::FocusIn, Qt::MouseFocusReason);
        QApplication::sendEvent(r, &e);
    }
    // The colour at the point or at one of its eight neighbours.
    static bool nahe(int s, QPointF p, const QColor& farbe)
    {
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (blatt(s)->pixelLesen(p + QPointF(dx, dy)) == farbe)
                    return true;
        return false;
    }
    int fxAnzahl(int s) const
    {
        int n = 0;
        for (int k = 2; k <= anzahl(s); ++k)
            n += feld(s, k, 2).text() == QStringLiteral("FX");
        return n;
    }
};

// ---- The frame ----

TEST_F(Regleranimationen, OhneOffenesBlattBeginntBlatt1MitNeuemKoordinatensystem)
{
    for (const char* name : {"DQuot", "AnimaInt", "AniStamm"}) {
        SCOPED_TRACE(name);
        auto* w = oeffnen<Reglerrahmen>(name);
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(blattZustand().offen(QStringLiteral("1")));
        EXPECT_EQ(anzahl(1), 1);
        EXPECT_TRUE(w->option(1)->isChecked());
        EXPECT_TRUE(w->option(1)->isEnabled());
        for (int n = 2; n <= 4; ++n)
            EXPECT_FALSE(w->option(n)->isEnabled()) << n;
        // "KS neu" at load took the fresh coordinate system as the picture.
        EXPECT_EQ(w->hintergrundbild(), blatt(1)->bild());
        EXPECT_EQ(analyseZustand().anzahlEingabefenster, 1);
        EXPECT_NE(eingabeleisteOffen(), nullptr);
        EXPECT_TRUE(kxtest::sichtbar(QStringLiteral("Form59")));
        Fensterregister::instanz().schliessen(QString::fromLatin1(name));
        QApplication::processEvents();
        // The last window that uses the input bar closes it and the panel.
        EXPECT_EQ(analyseZustand().anzahlEingabefenster, 0);
        EXPECT_EQ(eingabeleisteOffen(), nullptr);
        EXPECT_EQ(Fensterregister::instanz().offen(QStringLiteral("Form59")), nullptr);
        fensterSchliessen(BlattFenster::offen(1));
        QApplication::processEvents();
    }
}

TEST_F(Regleranimationen, DieNiedrigsteOffeneTafelWirdGewaehlt)
{
    KoordinatensystemAnlegen(3);
    KoordinatensystemAnlegen(2);
    for (const char* name : {"DQuot", "AnimaInt"}) {
        SCOPED_TRACE(name);
        auto* w = oeffnen<Reglerrahmen>(name);
        EXPECT_TRUE(w->option(2)->isChecked());
        EXPECT_TRUE(w->option(3)->isEnabled());
        EXPECT_FALSE(w->option(1)->isEnabled());
        EXPECT_FALSE(w->option(4)->isEnabled());
        EXPECT_FALSE(blattZustand().offen(QStringLiteral("1")));
        Fensterregister::instanz().schliessen(QString::fromLatin1(name));
    }
    // Only the windows that take the picture at load hold one.
    auto* d = oeffnen<DQuot>("DQuot");
    EXPECT_TRUE(d->hintergrundbild().isNull());
    auto* a = oeffnen<AnimaInt>("AnimaInt");
    EXPECT_EQ(a->hintergrundbild(), blatt(2)->bild());
}

TEST_F(Regleranimationen, MasStabZaehltDieSchritteDesBereichs)
{
    auto* d = oeffnen<DQuot>("DQuot");
    struct Fall {
        const char* von;
        const char* bis;
        const char* schritt;
        int max; // -1: as before
    } faelle[] = {
        {"0", "3", "0.1", 30},     // Int(30.5)
        {"0", "3", "0,1", 30},
        {"0", "3", "0.0001", 30000},
        {"0", "3", "0.00001", -1}, // 300000 does not fit the slider
        {"0", "3", "0", -1},
        {"0", "3", "abc", -1},     // reads as a step of 0
        {"0", "0", "0.1", 0},
        {"3", "0", "0.1", -30},    // counts down as the slider moves right
    };
    int vorher = 100;
    for (const Fall& f : faelle) {
        d->text(1)->setText(QString::fromLatin1(f.von));
        d->text(2)->setText(QString::fromLatin1(f.bis));
        d->text(9)->setText(QString::fromLatin1(f.schritt));
        d->MasStab(); // a text set to what it was changes nothing
        const int erwartet = f.max == -1 ? vorher : f.max;
        const QScrollBar* r = d->hscroll1();
        EXPECT_EQ(erwartet < 0 ? r->minimum() : r->maximum(), erwartet) << f.von << " " << f.bis << " " << f.schritt;
        EXPECT_EQ(r->invertedAppearance(), erwartet < 0);
        vorher = erwartet;
    }
    // On a tie minimum gives its second argument.
    EXPECT_TRUE(std::signbit(Reglerrahmen::minimum(0.0, -0.0)));
    EXPECT_EQ(Reglerrahmen::minimum(2, 5), 2);
}

// ---- The difference quotient ----

TEST(Differenzenquotient, SekanteUndWerte)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    struct Fall {
        const char* term;
        double x0, h;
        double q;
        const char* sekante;
    } faelle[] = {
        {"x^2", 2, 1, 5, "5,0(x-2,0)+4,0"},
        {"x^2", 2, 0.1, 4.1, "4,1(x-2,0)+4,0"},
        {"x^2-10", 2, 1, 5, "5,0(x-2,0)-6,0"},  // "+-" becomes "-"
        {"x^2", -1, 1, -1, "-1,0(x+1,0)+1,0"}, // "--" becomes "+"
        {"x^3", 0, 0.0001, 1e-8, "0,0(x-0,0)+0,0"},
    };
    for (const Fall& f : faelle) {
        const Differenzenquotient d = differenzenquotientBerechnen(f.term, f.x0, f.h);
        EXPECT_TRUE(d.definiert) << f.term;
        EXPECT_NEAR(d.q, f.q, 1e-9) << f.term;
        EXPECT_EQ(d.sekante, f.sekante) << f.term;
    }
    // Not defined at x0 or at x0 + h.
    EXPECT_FALSE(differenzenquotientBerechnen("sqr(x)", -1, 0.5).definiert);
    EXPECT_FALSE(differenzenquotientBerechnen("sqr(x)", 0, -1).definiert);
    EXPECT_FALSE(differenzenquotientBerechnen("1/x", -1, 1).definiert);
    EXPECT_FALSE(differenzenquotientBerechnen("sqr(x)", -1, 0.5).ueberlauf);
    // Defined at both ends, with a quotient beyond the range of numbers.
    const Differenzenquotient gross = differenzenquotientBerechnen("10^300*sgn(x)", -1e-10, 2e-10);
    EXPECT_FALSE(gross.definiert);
    EXPECT_TRUE(gross.ueberlauf) << gross.f0 << " " << gross.f1 << " " << gross.q;
    // A difference beyond the range (2E308) whose quotient is inside it.
    const Differenzenquotient steil = differenzenquotientBerechnen("10^308*x", -1, 2);
    EXPECT_TRUE(steil.definiert);
    EXPECT_DOUBLE_EQ(steil.q, 1e308);
    EXPECT_FALSE(differenzenquotientBerechnen("x^2", 2, 1).ueberlauf);
    // h at a slider position; 0.0001 where it would be 0 or has no maximum.
    EXPECT_DOUBLE_EQ(schrittweiteH(0, 3, 10, 30), 1);
    EXPECT_DOUBLE_EQ(schrittweiteH(0, 3, 0, 30), 0.0001);
    EXPECT_DOUBLE_EQ(schrittweiteH(0, 3, 7, 0), 0.0001);
    EXPECT_DOUBLE_EQ(schrittweiteH(3, 0, -10, -30), 2);
    // Its grid value, as the decimals give it: 0,1 + 2·0,9/9 is 0,3.
    EXPECT_EQ(schrittweiteH(0.1, 1, 2, 9), 0.3);
    QLocale::setDefault(QLocale::c());
}

TEST_F(Regleranimationen, DifferenzenquotientAmReglerOhneEintrag)
{
    eingabeTextSetzen(QStringLiteral(" y = x^2"));
    auto* d = oeffnen<DQuot>("DQuot");
    d->text(9)->setText(QStringLiteral("0,1"));
    ASSERT_EQ(d->hscroll1()->maximum(), 30);
    d->hscroll1()->setValue(10);
    EXPECT_EQ(d->label(1)->text(), QStringLiteral("1,0"));
    EXPECT_EQ(d->label(6)->text(), QStringLiteral("5,00"));
    EXPECT_EQ(d->label(7)->text(), QStringLiteral("1,00"));
    EXPECT_EQ(d->label(9)->text(), QStringLiteral("5,00"));
    EXPECT_EQ(d->letzterRahmen().sekante, "5,0(x-2,0)+4,0");
    EXPECT_EQ(anzahl(1), 1);

    // h = 0,0001 keeps its digit where the patterns would drop it to 0.
    d->hscroll1()->setValue(0);
    EXPECT_DOUBLE_EQ(d->letzterRahmen().h, 0.0001);
    EXPECT_EQ(d->label(1)->text(), QStringLiteral("0,0001"));
    EXPECT_EQ(d->label(7)->text(), QStringLiteral("0,0001"));
    EXPECT_EQ(d->label(9)->text(), QStringLiteral("4,00"));
}

TEST_F(Regleranimationen, SteigungsdreieckUeberDemGespeichertenBild)
{
    eingabeTextSetzen(QStringLiteral("y = x"));
    auto* d = oeffnen<DQuot>("DQuot");
    d->command1()->click();
    const QImage vorher = blatt(1)->bild();
    d->text(3)->setText(QStringLiteral("1"));
    d->text(9)->setText(QStringLiteral("1"));
    d->hscroll1()->setValue(2); // h = 2: A = (1, 1), B = (3, 3)
    BildCanvas* c = blatt(1);
    const QColor blau(0, 0, 255), rot(255, 0, 0);
    EXPECT_EQ(c->pixelLesen({380 + 60, 240 - 30}), blau);  // horizontal leg at y = 1
    EXPECT_EQ(c->pixelLesen({380 + 90, 240 - 60}), rot);   // vertical leg at x = 3
    EXPECT_EQ(c->pixelLesen({380 + 60, 240 - 60}), blau);  // the secant y = x
    // The next frame starts from the saved picture again.
    d->text(3)->setText(QStringLiteral("-4"));
    d->hscroll1()->setValue(1);
    EXPECT_EQ(c->pixelLesen({380 + 90, 240 - 60}), vorher.pixelColor(380 + 90 - 125, 240 - 60 - 30));
}

TEST_F(Regleranimationen, NichtDefiniertZeichnetKeineSekante)
{
    eingabeTextSetzen(QStringLiteral("y = sqr(x)"));
    auto* d = oeffnen<DQuot>("DQuot");
    d->command1()->click();
    d->text(3)->setText(QStringLiteral("-1")); // the maximum becomes 30, the slider moves there
    EXPECT_EQ(d->label(1)->text(), QStringLiteral("3,0"));
    EXPECT_EQ(d->label(6)->text(), QStringLiteral("nicht definiert"));
    EXPECT_EQ(d->label(9)->text(), QStringLiteral("nicht definiert"));
    EXPECT_EQ(blatt(1)->bild(), d->hintergrundbild());
    EXPECT_TRUE(meldungen.empty());
}

TEST_F(Regleranimationen, SchrittweiteJenseitsDesZahlenbereichs)
{
    // An h beyond the largest number was shown as 0,0 and the quotient
    // taken with h = 0.0001, a step nobody had typed.
    eingabeTextSetzen(QStringLiteral("y = x"));
    auto* d = oeffnen<DQuot>("DQuot");
    d->command1()->click();
    d->text(1)->setText(QStringLiteral("1e999"));
    d->hscroll1()->setValue(d->hscroll1()->maximum() / 2);
    for (int n : {1, 7, 6, 9})
        EXPECT_EQ(d->label(n)->text(), QStringLiteral("nicht definiert")) << n;
    EXPECT_EQ(blatt(1)->bild(), d->hintergrundbild());
    // Ends that are numbers whose distance is not one: h lies between them.
    EXPECT_NEAR(schrittweiteH(-1e308, 1e308, 75, 100), 5e307, 1e294);
    EXPECT_DOUBLE_EQ(schrittweiteH(-1e308, 1e308, 50, 100), 0.0001);
    EXPECT_TRUE(std::isinf(schrittweiteH(0, std::numeric_limits<double>::infinity(), 1, 10)));
    EXPECT_TRUE(meldungen.empty());
}

// The fraction shows h, f(x0 + h) - f(x0) and their quotient with the
// digits their rounding holds: a small h and its difference keep their
// digits where the patterns "##0.0##" and "##0.00" would show 0. y = x² at
// x0 = 2: the difference is 4h + h², the quotient 4 + h. In both
// languages, under both number settings.
TEST_F(Regleranimationen, DifferenzenquotientZeigtKleineWerte)
{
    const struct {
        const char *bis, *schritt;
        int stelle;
        const char* h;
    } faelle[] = {
        {"3", "0,1", 10, "1"},
        {"0,001", "0,0001", 10, "0,001"},
        {"0,001", "0,0001", 5, "0,0005"},
        {"0,001", "0,0001", 1, "0,0001"},
    };
    kxtest::inJederEinstellung([&](const kxtest::Einstellung&) {
        eingabeTextSetzen(QStringLiteral(" y = x^2"));
        auto* d = oeffnen<DQuot>("DQuot");
        ASSERT_NE(d, nullptr);
        for (const auto& f : faelle) {
            SCOPED_TRACE(f.h);
            // Each box typed anew, as a user does.
            for (const auto& [box, text] : {std::pair{1, "0"}, {2, f.bis}, {9, f.schritt}}) {
                d->text(box)->clear();
                d->text(box)->setText(kxtest::getippt(text));
            }
            fokus(d->hscroll1());
            d->hscroll1()->setValue(0);
            d->hscroll1()->setValue(f.stelle);
            const kxtest::Dezimal h = kxtest::dez(f.h);
            EXPECT_EQ(d->label(1)->text(), kxtest::erwartetesErgebnis(h, 1, 3));
            EXPECT_EQ(d->label(7)->text(), kxtest::erwartetesErgebnis(h, 2, 2));
            EXPECT_EQ(d->label(6)->text(), kxtest::erwartetesErgebnis(kxtest::dez("4") * h + h * h, 2, 2));
            EXPECT_EQ(d->label(9)->text(), kxtest::erwartetesErgebnis(kxtest::dez("4") + h, 2, 2));
        }
        Fensterregister::instanz().schliessen(QStringLiteral("DQuot"));
    });
}

// Ends of ±1E308 gave h as a number of 309 digits in its label: numbers from
// 1E15 up show in exponent form, as the plain number text writes them.
TEST_F(Regleranimationen, GrosseSchrittweiteInExponentenform)
{
    eingabeTextSetzen(QStringLiteral("y = x"));
    auto* d = oeffnen<DQuot>("DQuot");
    d->command1()->click();
    d->text(1)->setText(QStringLiteral("-1e308"));
    d->text(2)->setText(QStringLiteral("1e308"));
    // Far more steps than a slider holds: the maximum stays 100, and the
    // slider at it.
    ASSERT_EQ(d->hscroll1()->maximum(), 100);
    ASSERT_EQ(d->hscroll1()->value(), 100);
    const struct {
        int regler;
        const char* h;         // Label1 and Label7
        const char* differenz; // Label6: f(2 + h) - f(2)
    } faelle[] = {
        {75, "5E+307", "5E+307"},
        {100, "1E+308", "1E+308"},
        {25, "-5E+307", "-5E+307"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.regler);
        d->hscroll1()->setValue(f.regler);
        EXPECT_EQ(d->label(1)->text(), QString::fromLatin1(f.h));
        EXPECT_EQ(d->label(7)->text(), QString::fromLatin1(f.h));
        EXPECT_EQ(d->label(6)->text(), QString::fromLatin1(f.differenz));
        // The slope of y = x.
        EXPECT_EQ(d->label(9)->text(), QStringLiteral("1,00"));
    }
    // Below 1E15 the patterns stand as before.
    d->text(1)->setText(QStringLiteral("0"));
    d->text(2)->setText(QStringLiteral("999999999999999"));
    d->hscroll1()->setValue(d->hscroll1()->maximum());
    EXPECT_EQ(d->label(1)->text(), QStringLiteral("999999999999999,0"));
    EXPECT_TRUE(meldungen.empty());
}

TEST_F(Regleranimationen, FehlerhafterTermWirdEinmalGemeldet)
{
    // Operators the evaluator cannot read, and an equation typed after the
    // bar's " y = " (its second "=" hidden under the windows): each is told
    // once per window, however often the slider moves.
    const struct {
        const char* leiste;
        const char* gesagt;
    } abgelehnt[] = {
        {"y = 2+*x", "\u201E2+*x\u201C"},
        {" y = y = 3x - 1", "\u201E y = y = 3x - 1\u201C enth\u00E4lt \u201E=\u201C zweimal"},
    };
    auto* d = oeffnen<DQuot>("DQuot");
    auto* a = oeffnen<AnimaInt>("AnimaInt");
    a->check(4)->setChecked(true);
    int wert = 0;
    for (const auto& f : abgelehnt) {
        SCOPED_TRACE(f.leiste);
        meldungen.clear();
        eingabeTextSetzen(QString::fromUtf8(f.leiste));
        d->command1()->click();
        for (int i = 1; i <= 10; ++i)
            d->hscroll1()->setValue(wert = (wert + 1) % 40);
        ASSERT_EQ(meldungen.size(), 1u);
        EXPECT_TRUE(meldungen[0].contains(QString::fromUtf8(f.gesagt))) << meldungen[0].toStdString();
        EXPECT_EQ(blatt(1)->bild(), d->hintergrundbild());
        EXPECT_EQ(d->label(1)->text(), QStringLiteral("h"));
        EXPECT_EQ(d->label(6)->text(), QStringLiteral("..."));
        // Another window reports it once for itself.
        for (int i = 11; i <= 20; ++i)
            a->hscroll1()->setValue(wert = (wert + 1) % 40);
        EXPECT_EQ(meldungen.size(), 2u);
        EXPECT_EQ(a->label(7)->text(), QStringLiteral("0"));
    }
    meldungen.clear();
    // A changed term is reported again; a good one draws.
    eingabeTextSetzen(QStringLiteral("y = 2+/x"));
    d->hscroll1()->setValue(5);
    d->hscroll1()->setValue(6);
    EXPECT_EQ(meldungen.size(), 1u);
    eingabeTextSetzen(QStringLiteral("y = 2*x"));
    d->hscroll1()->setValue(7);
    EXPECT_EQ(meldungen.size(), 1u);
    EXPECT_NE(blatt(1)->bild(), d->hintergrundbild());
}

// The secant counts only where both its points lie on one piece of the
// graph: tan(x) at 1,5707 with the slider at 0 (h = 0.0001) spans its pole
// and shows the refusal; for a small h the quotient is the slope, for a
// large one the secant of the graph, on one piece.
TEST_F(Regleranimationen, DifferenzenquotientNurAusEinemStueckDesGraphen)
{
    const QString pol = QString::fromUtf8("nicht definiert (Polstelle in der Nähe)");
    const struct {
        const char* term;
        const char* x0;
        int regler;        // h = 0.1 * regler, 0.0001 at 0
        double quotient;   // 0: the refusal
    } faelle[] = {
        {"y = x^2", "2", 10, 5},
        {"y = x^2", "0", 0, 0.0001},
        {"y = tan(x)", "1", 0, 3.4255},
        {"y = tan(x)", "1,57", 0, 1.8050e6},
        {"y = tan(x)", "1,5707", 0, 0},
        {"y = 1/(x-1)", "0,99995", 0, 0},
        {"y = 1/(x-1)", "2", 0, -1},
        // Secants of a large h: across the pole 3pi/2, and along one piece.
        {"y = tan(x)", "2", 30, 0},
        {"y = x^3", "2", 30, 39},
        {"y = 1/x", "1", 10, -0.5},
        {"y = 1/x", "-1", 20, 0},
        {"y = sin(x)/x", "-1", 20, 0.0000001},
    };
    auto* d = oeffnen<DQuot>("DQuot");
    d->command1()->click();
    d->text(9)->setText(QStringLiteral("0,1"));
    ASSERT_EQ(d->hscroll1()->maximum(), 30);
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.term) + " at " + f.x0 + " h " + std::to_string(f.regler));
        eingabeTextSetzen(QString::fromLatin1(f.term));
        d->text(3)->setText(QString::fromLatin1(f.x0));
        d->hscroll1()->setValue(f.regler == 0 ? 1 : 0);
        d->hscroll1()->setValue(f.regler);
        if (f.quotient == 0) {
            EXPECT_EQ(ergebnisLesen(d->label(9)), pol);
            EXPECT_FALSE(d->letzterRahmen().definiert);
            // Nothing drawn over the kept picture.
            EXPECT_EQ(blatt(1)->bild(), d->hintergrundbild());
        } else {
            const double q = QLocale(QLocale::German).toDouble(ergebnisLesen(d->label(9)));
            EXPECT_NEAR(q, f.quotient, std::abs(f.quotient) * 0.01 + 0.005) << q;
            // A secant that stays within the frame is drawn.
            if (std::abs(f.quotient) < 100) {
                EXPECT_NE(blatt(1)->bild(), d->hintergrundbild());
            }
        }
    }
    EXPECT_TRUE(meldungen.empty());
}

// The frames refused a user constant that "f(x)" drew: after the graph of
// a*x^2 with a = 2, every slider step said that "a" is a constant and this
// window computes without constants.
TEST_F(Regleranimationen, RahmenRechnenMitDenKonstantenDesGraphen)
{
    shellZustand().nutzerNamen[1] = QStringLiteral("a");
    shellZustand().nutzerDefinitionen[1] = QStringLiteral("2");
    eingabeTextSetzen(QStringLiteral("y = a*x^2"));
    auto* d = oeffnen<DQuot>("DQuot");
    kxtest::mausKlick(d->command9(), Qt::LeftButton);
    ASSERT_EQ(fxAnzahl(1), 1);
    d->text(9)->setText(QStringLiteral("0,1"));
    d->hscroll1()->setValue(10); // h = 1 at x0 = 2: (18 - 8) / 1
    EXPECT_EQ(d->label(6)->text(), QStringLiteral("10,00"));
    EXPECT_EQ(d->label(9)->text(), QStringLiteral("10,00"));
    EXPECT_EQ(d->letzterRahmen().sekante, "10,0(x-2,0)+8,0");
    EXPECT_NE(blatt(1)->bild(), d->hintergrundbild());
    EXPECT_TRUE(meldungen.empty()) << meldungen[0].toStdString();
}

// One press on the slider, with the steps its repeat makes before the
// release and while the message is open, is one action: one message, told
// once the button is up. The next press is another.
TEST_F(Regleranimationen, AbgelehnterTermEinmalJeHandlung)
{
    eingabeTextSetzen(QStringLiteral("y = 2+*x"));
    auto* d = oeffnen<DQuot>("DQuot");
    d->command1()->click();
    QScrollBar* r = d->hscroll1();
    r->setValue(0);
    meldungen.clear();
    // While the box is open, the held button steps on.
    setzeNachrichtenersatz([&](QMessageBox& box) {
        meldungen.push_back(box.text());
        for (int i = 0; i < 3; ++i)
            r->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        return QMessageBox::Ok;
    });
    auto druecken = [r] {
        const QPointF p(r->width() - 3, r->height() / 2);
        QMouseEvent runter(QEvent::MouseButtonPress, p, r->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton,
                           Qt::NoModifier);
        QApplication::sendEvent(r, &runter);
        r->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        r->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        QMouseEvent hoch(QEvent::MouseButtonRelease, p, r->mapToGlobal(p), Qt::LeftButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(r, &hoch);
        QApplication::processEvents();
    };
    druecken();
    EXPECT_EQ(meldungen.size(), 1u);
    druecken();
    EXPECT_EQ(meldungen.size(), 2u);
    // A key held down: its repeat is the same action.
    QKeyEvent wiederholt(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(r, &wiederholt);
    r->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(meldungen.size(), 2u);
    EXPECT_EQ(blatt(1)->bild(), d->hintergrundbild());
}

// ---- "f(x)" ----

TEST_F(Regleranimationen, GraphknopfTraegtDenGraphAufDemGewaehltenBlattEin)
{
    shellZustand().farbeGraph = {0, 160, 0};
    eingabeTextSetzen(QStringLiteral("y = 0,5x^2"));
    tafel->setzeAngehakt(1, false);
    auto* d = oeffnen<DQuot>("DQuot");
    kxtest::mausKlick(d->command9(), Qt::LeftButton);
    ASSERT_EQ(anzahl(1), 2);
    EXPECT_EQ(feld(1, 2, 2).text(), QStringLiteral("FX"));
    EXPECT_EQ(feld(1, 2, 3).text(), QStringLiteral("0.5*X^2"));
    EXPECT_EQ(feld(1, 2, 7).zahl(), 1);
    EXPECT_EQ(feld(1, 2, 10).zahl(), -8);
    EXPECT_EQ(feld(1, 2, 11).zahl(), 8);
    EXPECT_EQ(feld(1, 2, 16).zahl(), 160);
    EXPECT_TRUE(feld(1, 2, 13).istLeer());
    EXPECT_FALSE(tafel->angehakt(1)) << "the sheet panel stays as it was";
    EXPECT_EQ(BlattFenster::offen(1)->windowTitle(), QStringLiteral("(1)"));
    // The graph is part of the saved picture, so frames keep it.
    const QColor gruen(0, 160, 0), rot(255, 0, 0);
    EXPECT_EQ(d->hintergrundbild(), blatt(1)->bild());
    EXPECT_TRUE(nahe(1, {380 - 36, 240 - 21.6}, gruen)); // (-1.2, 0.72)
    d->hscroll1()->setValue(50);                         // h = 1.5 at x0 = 2
    EXPECT_TRUE(nahe(1, {380 - 36, 240 - 21.6}, gruen));
    EXPECT_EQ(blatt(1)->pixelLesen({380 + 105, 240 - 120}), rot);  // the vertical leg at x = 3.5
    // "f(x)" again: the frame does not join the kept picture, the graph does.
    kxtest::mausKlick(d->command9(), Qt::LeftButton);
    EXPECT_EQ(anzahl(1), 3);
    EXPECT_NE(blatt(1)->pixelLesen({380 + 105, 240 - 120}), rot);
    EXPECT_EQ(d->hintergrundbild(), blatt(1)->bild());
    d->hscroll1()->setValue(50);
    // A zoom replays the records: the graph stays, the frame is gone.
    blattZustand().ansicht.blattZoom[1] = 0.5;
    BlattNeuZeichnen(1, Ausgabeart::Bildschirm);
    EXPECT_TRUE(nahe(1, {380 - 72, 240 - 43.2}, gruen));
    EXPECT_NE(blatt(1)->pixelLesen({380 + 105, 240 - 120}), rot);

    // The right button names the graph colour in the palette and enters nothing.
    kxtest::mausKlick(d->command9(), Qt::RightButton);
    EXPECT_EQ(farbpalettenZiel(), Farbziel::Graph);
    EXPECT_EQ(anzahl(1), 3);

    // "KS neu" starts the sheet afresh and keeps that as the picture.
    d->command4()->click();
    EXPECT_EQ(anzahl(1), 1);
    EXPECT_FALSE(nahe(1, {380 - 72, 240 - 43.2}, gruen));
    EXPECT_EQ(d->hintergrundbild(), blatt(1)->bild());
}

TEST_F(Regleranimationen, GraphknopfAufVollemBlattTraegtNichtsEin)
{
    eingabeTextSetzen(QStringLiteral("y = x"));
    auto* d = oeffnen<DQuot>("DQuot");
    for (int k = 2; k <= 500; ++k)
        blattZustand().blattObjekte.anhaengen(1, QStringLiteral("TEXT"));
    ASSERT_EQ(anzahl(1), 500);
    kxtest::mausKlick(d->command9(), Qt::LeftButton);
    EXPECT_EQ(anzahl(1), 500);
    EXPECT_EQ(vollMeldungen, 1);
    // A malformed term is reported on every press and enters nothing.
    eingabeTextSetzen(QStringLiteral("y = 2+*x"));
    kxtest::mausKlick(d->command9(), Qt::LeftButton);
    kxtest::mausKlick(d->command9(), Qt::LeftButton);
    EXPECT_EQ(meldungen.size(), 2u);
}

// ---- The integral sums ----

TEST(Integralsummen, ArtUndReglergrenzen)
{
    struct Art {
        bool unter, ober, trapez;
        int art;
    } arten[] = {
        {false, false, false, 0}, {true, false, false, 0}, {false, true, false, 1},
        {true, true, false, 2},   {true, false, true, 9},  {true, true, true, 9},
    };
    for (const Art& a : arten)
        EXPECT_EQ(summenartAus(a.unter, a.ober, a.trapez), a.art) << a.unter << a.ober << a.trapez;
    // A bound is read whole: "1,5" is 1.5 (and rounds to 2), "2^10" is 1024;
    // a text that is no number gives no bound.
    struct Grenze {
        const char* text;
        std::optional<int> wert;
    } grenzen[] = {
        {"1,5", 2}, {"2.5", 2}, {"3.5", 4}, {" 7", 7}, {"abc", std::nullopt}, {"3x", std::nullopt},
        {"99999", 32767}, {"-1e9", -32768}, {"-3", -3}, {"2^10", 1024}, {"1E999", 32767},
    };
    for (const Grenze& g : grenzen)
        EXPECT_EQ(reglerGrenze(QString::fromLatin1(g.text)), g.wert) << g.text;
}

TEST_F(Regleranimationen, SummenDerStreifen)
{
    eingabeTextSetzen(QStringLiteral("y = x^2"));
    auto* a = oeffnen<AnimaInt>("AnimaInt");
    EXPECT_EQ(a->label(1)->text(), QStringLiteral("10"));
    a->text(5)->setText(QStringLiteral("0"));
    a->text(6)->setText(QStringLiteral("2"));
    struct Fall {
        bool unter, ober, trapez;
        const char* l6;
        const char* l4;
        const char* l7;
    } faelle[] = {
        {true, false, false, "1,000", "0", "0"},
        {false, true, false, "1,000", "5,000", "0"},
        {false, false, true, "1,000", "5,000", "3,000"},
        {false, false, false, "1,000", "5,000", "3,000"},
    };
    for (const Fall& f : faelle) {
        a->check(1)->setChecked(f.unter);
        a->check(2)->setChecked(f.ober);
        a->check(4)->setChecked(f.trapez);
        a->UnterteilungZeichnen(2);
        EXPECT_EQ(a->label(6)->text(), QString::fromLatin1(f.l6));
        EXPECT_EQ(a->label(4)->text(), QString::fromLatin1(f.l4));
        EXPECT_EQ(a->label(7)->text(), QString::fromLatin1(f.l7));
    }
    // Both sums change their labels and keep the trapezoids'.
    a->text(6)->setText(QStringLiteral("1"));
    a->check(1)->setChecked(true);
    a->check(2)->setChecked(true);
    a->UnterteilungZeichnen(2);
    EXPECT_EQ(a->label(6)->text(), QStringLiteral("0,125"));
    EXPECT_EQ(a->label(4)->text(), QStringLiteral("0,625"));
    EXPECT_EQ(a->label(7)->text(), QStringLiteral("3,000"));
    // Trapezoids with the lower sum: only the trapezoid label changes.
    a->check(2)->setChecked(false);
    a->check(4)->setChecked(true);
    a->UnterteilungZeichnen(2);
    EXPECT_EQ(a->label(6)->text(), QStringLiteral("0,125"));
    EXPECT_EQ(a->label(7)->text(), QStringLiteral("0,375"));
    // a = b, no strips at all, and a term not defined on the interval.
    a->text(5)->setText(QStringLiteral("1"));
    a->UnterteilungZeichnen(5);
    EXPECT_EQ(a->label(7)->text(), QStringLiteral("0,000"));
    a->text(5)->setText(QStringLiteral("0"));
    a->UnterteilungZeichnen(0);
    EXPECT_EQ(a->label(7)->text(), QStringLiteral("0,000"));
    a->UnterteilungZeichnen(-3);
    EXPECT_EQ(a->label(7)->text(), QStringLiteral("0,000"));
    EXPECT_EQ(piepser, 0);
    eingabeTextSetzen(QStringLiteral("y = sqr(x)"));
    a->text(5)->setText(QStringLiteral("-1"));
    a->UnterteilungZeichnen(4);
    EXPECT_EQ(a->label(7)->text(), QStringLiteral("nicht definiert"));
    EXPECT_EQ(fxAnzahl(1), 1) << "the frame with both sums entered its graph";
}

TEST_F(Regleranimationen, IntervallJenseitsDesZahlenbereichs)
{
    // An interval wider than the largest number drew no strips and showed
    // the sum 0,000; it has no sum that a number can hold.
    eingabeTextSetzen(QStringLiteral("y = 1"));
    auto* a = oeffnen<AnimaInt>("AnimaInt");
    const struct {
        const char* von;
        const char* bis;
        int n;
    } faelle[] = {{"1e999", "8", 10}, {"-8", "-1e999", 10}, {"-1e308", "1e308", 10}, {"-1e308", "1e308", 0}};
    for (bool trapeze : {false, true}) {
        a->check(4)->setChecked(trapeze);
        QLabel* summe = a->label(trapeze ? 7 : 6);
        for (const auto& f : faelle) {
            a->text(5)->setText(QString::fromLatin1(f.von));
            a->text(6)->setText(QString::fromLatin1(f.bis));
            summe->setText(QStringLiteral("0"));
            a->UnterteilungZeichnen(f.n);
            EXPECT_EQ(summe->text(), QStringLiteral("nicht definiert")) << f.von << " " << f.bis << " " << trapeze;
        }
    }
    EXPECT_EQ(piepser, 0);
    EXPECT_TRUE(meldungen.empty());
}

TEST_F(Regleranimationen, ReglerbereichBeimFokus)
{
    eingabeTextSetzen(QStringLiteral("y = x"));
    auto* a = oeffnen<AnimaInt>("AnimaInt");
    QScrollBar* r = a->hscroll1();
    a->text(1)->setText(QStringLiteral("1,5"));
    a->text(2)->setText(QStringLiteral("40"));
    EXPECT_EQ(r->minimum(), 10) << "the boxes take effect at the next focus";
    fokus(r);
    EXPECT_EQ(r->minimum(), 2);
    EXPECT_EQ(r->maximum(), 40);
    a->text(1)->setText(QStringLiteral("100000"));
    a->text(2)->setText(QStringLiteral("5"));
    fokus(r);
    EXPECT_EQ(r->maximum(), 32767);
    EXPECT_EQ(r->minimum(), 5);
    EXPECT_TRUE(r->invertedAppearance());
    r->setValue(7);
    EXPECT_EQ(a->label(1)->text(), QStringLiteral("7"));
}

TEST_F(Regleranimationen, BeideSummenTragenDenGraphEinmalEin)
{
    eingabeTextSetzen(QStringLiteral("y = x^2/4"));
    KoordinatensystemAnlegen(2);
    tafel->setzeAngehakt(2, true);
    auto* a = oeffnen<AnimaInt>("AnimaInt");
    a->check(1)->setChecked(true);
    a->check(2)->setChecked(true);
    for (int n = 11; n <= 20; ++n)
        a->hscroll1()->setValue(n);
    EXPECT_EQ(fxAnzahl(1), 1);
    EXPECT_EQ(fxAnzahl(2), 1);
    EXPECT_TRUE(tafel->angehakt(1));
    EXPECT_TRUE(tafel->angehakt(2));
    // Another colour is another graph.
    shellZustand().farbeGraph = {1, 2, 3};
    a->hscroll1()->setValue(21);
    a->hscroll1()->setValue(22);
    EXPECT_EQ(fxAnzahl(1), 2);
    EXPECT_EQ(fxAnzahl(2), 2);
    // One sum alone enters nothing.
    a->check(2)->setChecked(false);
    eingabeTextSetzen(QStringLiteral("y = x"));
    a->hscroll1()->setValue(23);
    EXPECT_EQ(fxAnzahl(1), 2);
}

// ---- The antiderivative slider window ----

TEST_F(Regleranimationen, StammfunktionsfensterLegtNurDasBildZurueck)
{
    ASSERT_TRUE(Fensterregister::instanz().bekannt(QStringLiteral("AniStamm")));
    auto* w = oeffnen<AniStamm>("AniStamm");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Stammfunkion"));
    EXPECT_EQ(w->hscroll1()->maximum(), 32767);
    const QImage bild = w->hintergrundbild();
    blatt(1)->linie({200, 200}, {300, 300}, QColor(255, 0, 0));
    ASSERT_NE(blatt(1)->bild(), bild);
    w->hscroll1()->setValue(123);
    EXPECT_EQ(w->label1()->text(), QStringLiteral("123"));
    EXPECT_EQ(blatt(1)->bild(), bild);
    EXPECT_EQ(anzahl(1), 1);
    w->text(1)->setText(QStringLiteral("50"));
    EXPECT_EQ(w->hscroll1()->minimum(), 0);
    fokus(w->hscroll1());
    EXPECT_EQ(w->hscroll1()->minimum(), 50);
    EXPECT_EQ(w->hscroll1()->maximum(), 32767);
    w->command2()->click();
    EXPECT_EQ(anzahl(1), 1);
}

} // namespace

// A frame goes over the chosen sheet's own picture: with the background
// taken on sheet 1 and sheet 3 (zoomed, with a graph of its own) chosen, one
// slider move leaves on sheet 3 what the same move leaves over sheet 3's own
// picture taken by "Grafik als Hintergrund".
TEST_F(Regleranimationen, RahmenUeberDemBildDesGewaehltenBlatts)
{
    eingabeTextSetzen(QStringLiteral("y = 0,5x^2"));
    for (const char* name : {"DQuot", "AnimaInt", "AniStamm"}) {
        SCOPED_TRACE(name);
        for (int s : {1, 3}) {
            blattZustand().ansicht.blattZoom[size_t(s)] = 1;
            KoordinatensystemAnlegen(s);
        }
        // Closing the last input window (the frame before) closes the sheet
        // panel too.
        tafel = Form59::laden();
        ASSERT_NE(tafel, nullptr);
        for (int s = 1; s <= 4; ++s)
            tafel->setzeAngehakt(s, s == 3);
        std::string graph = "sin(x)";
        GraphEintragen(graph, QStringLiteral("sin(x)"), 200, 0, 100);
        blattZustand().ansicht.blattZoom[3] = 0.5;
        BlattNeuZeichnen(3, Ausgabeart::Bildschirm);
        tafel->setzeAngehakt(3, false);

        auto* w = oeffnen<Reglerrahmen>(name);
        ASSERT_NE(w, nullptr);
        w->option(1)->click();
        w->command1()->click();
        ASSERT_TRUE(w->option(3)->isEnabled());
        w->option(3)->click();
        const QImage vorher = blatt(3)->bild().copy();
        const int v = w->hscroll1()->minimum() + (w->hscroll1()->value() == w->hscroll1()->minimum() + 3 ? 4 : 3);
        w->hscroll1()->setValue(v);
        const QImage erst = blatt(3)->bild().copy();

        blatt(3)->bildWiederherstellen(vorher);
        w->command1()->click();
        w->hscroll1()->setValue(v + 1);
        w->hscroll1()->setValue(v);
        EXPECT_EQ(erst, blatt(3)->bild());
        if (std::string_view(name) != "AniStamm") {
            EXPECT_NE(erst, vorher);
        }
        Fensterregister::instanz().schliessen(QString::fromLatin1(name));
        QApplication::processEvents();
    }
    EXPECT_TRUE(meldungen.empty());
}

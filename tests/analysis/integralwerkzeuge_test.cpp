// The graphical tools of the window for arbitrary functions: sums and arc
// length, two functions, tangent and normal, the envelope and solids of
// revolution, with their records, the guards against bad numbers and the
// replay of what they register.
#include "analyse_testhilfe.h"
#include "zahlfeldtabelle.h"

#include "analysis/Form26.h"
#include "analysis/Form28.h"
#include "analysis/Form38.h"
#include "analysis/Form73.h"
#include "analysis/Form82.h"
#include "analysis/Rotationskoerper.h"
#include "render/Ausgabeziele.h"
#include "render/Canvas.h"
#include "sheets/BlattFenster.h"
#include "sheets/BlattNeuZeichnen.h"
#include "sheets/Blattdatei.h"
#include "sheets/Plotprozeduren.h"
#include "shell/Piepser.h"
#include "shell/Rueckfrage.h"
#include "termui/Eingabeleiste.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTemporaryDir>

#include <cmath>
#include <functional>

using namespace kx;
using namespace kxtest;
using Art = AufzeichnungsCanvas::Art;

namespace {

class Integralwerkzeuge : public kxtest::WerkzeugfensterTest {
protected:
    // Sheet s open with its coordinate system, ticked, and drawing onto a
    // recording canvas from now on.
    AufzeichnungsCanvas& blatt(int s)
    {
        tafel->setzeAngehakt(s, true);
        KoordinatensystemAnlegen(s);
        auto& c = aufzeichnung[s];
        c.leeren();
        renderZustand().ziele.anmelden(s, &c);
        return c;
    }
    int anzahl(int s) const { return blattZustand().blattObjekte.anzahl(s); }
    // The objects of a kind on sheet s, in order.
    std::vector<int> objekte(int s, const QString& art) const
    {
        std::vector<int> k;
        for (int i = 1; i <= anzahl(s); ++i)
            if (feld(s, i, 2) == art)
                k.push_back(i);
        return k;
    }
    QString feld(int s, int k, int f) const { return blattZustand().blattObjekte.feld(s, k, f).text(); }
    double zahl(int s, int k, int f) const { return blattZustand().blattObjekte.feld(s, k, f).zahl(); }

    AufzeichnungsCanvas aufzeichnung[5];
};

size_t gefuellteRechtecke(const AufzeichnungsCanvas& c)
{
    size_t n = 0;
    for (const auto& e : c.nur(Art::Rechteck))
        n += e.gefuellt && e.farbe != kxtest::grundFarbe;
    return n;
}

// The chains of lines in one colour: a line that does not start where the
// one before it ended starts a new chain.
int ketten(const AufzeichnungsCanvas& c, const QColor& farbe)
{
    int n = 0;
    QPointF ende(-1e9, -1e9);
    for (const auto& e : c.nur(Art::Linie)) {
        if (e.farbe != farbe)
            continue;
        if (e.a != ende)
            ++n;
        ende = e.b;
    }
    return n;
}

} // namespace

TEST_F(Integralwerkzeuge, UnterUndObersummeAufZweiBlaettern)
{
    AufzeichnungsCanvas& c1 = blatt(1);
    AufzeichnungsCanvas& c2 = blatt(2);
    eingabeTextSetzen(QStringLiteral(" y = x^2"));
    Form26* f = oeffnen<Form26>("Form26");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->text(4)->text(), QStringLiteral(" y = x^2"));
    f->text(1)->setText(QStringLiteral("0"));
    f->text(2)->setText(QStringLiteral("2"));
    f->check(1)->setChecked(true);
    f->check(2)->setChecked(true);
    f->summenBerechnen();
    for (int s : {1, 2}) {
        const std::vector<int> k = objekte(s, QStringLiteral("INTEGRAL"));
        ASSERT_EQ(k.size(), 1u) << s;
        EXPECT_EQ(feld(s, k[0], 3), QStringLiteral("x^2"));
        EXPECT_EQ(zahl(s, k[0], 7), 0);
        EXPECT_EQ(zahl(s, k[0], 8), 2);
        EXPECT_EQ(zahl(s, k[0], 9), 1);
        EXPECT_EQ(zahl(s, k[0], 13), 2);
        // The graph is drawn over the rectangles (on every ticked sheet, once per sheet).
        EXPECT_EQ(objekte(s, QStringLiteral("FX")).size(), 2u);
    }
    // Two passes of two strips on each sheet: four renderer calls.
    EXPECT_EQ(gefuellteRechtecke(c1), 4u);
    EXPECT_EQ(gefuellteRechtecke(c2), 4u);
    EXPECT_EQ(f->ergebnis("Label7")->text(), QStringLiteral("5,000"));
    EXPECT_EQ(f->ergebnis("Label5")->text(), QStringLiteral("5,000"));
    EXPECT_EQ(f->ergebnis("Bezeichnung2")->text(), QStringLiteral("1,000"));
    EXPECT_EQ(f->ergebnis("Bezeichnung1")->text(), QStringLiteral("1,000"));
    EXPECT_EQ(blattZustand().ausgabeZiel, 2);

    // A zoom replays the rectangles.
    c1.leeren();
    blattZustand().ansicht.blattZoom[1] = 2;
    BlattNeuZeichnen(1, Ausgabeart::Bildschirm);
    EXPECT_EQ(gefuellteRechtecke(c1), 4u);

    // Without drawing: mode 12, nothing drawn, no graph.
    c1.leeren();
    f->check(3)->setChecked(false);
    const int vorher = anzahl(1);
    f->summenBerechnen();
    EXPECT_EQ(anzahl(1), vorher + 1);
    EXPECT_EQ(zahl(1, vorher + 1, 13), 12);
    EXPECT_EQ(gefuellteRechtecke(c1), 0u);
    EXPECT_TRUE(c1.nur(Art::Linie).empty());

    // Neither box: the lower sum. Trapezoids without drawing: 19.
    f->check(1)->setChecked(false);
    f->check(2)->setChecked(false);
    f->summenBerechnen();
    EXPECT_EQ(zahl(1, vorher + 2, 13), 10);
    f->check(4)->setChecked(false);
    f->trapezBerechnen();
    EXPECT_EQ(zahl(1, vorher + 3, 13), 19);
    EXPECT_EQ(f->ergebnis("Label8")->text(), QStringLiteral("3,0000"));
    EXPECT_EQ(piepser, 0);
    EXPECT_TRUE(meldungen.empty());
}

TEST_F(Integralwerkzeuge, SchrittwerteDerFlaechenUndBogenlaenge)
{
    blatt(1);
    Form26* f = oeffnen<Form26>("Form26");
    f->text(4)->setText(QStringLiteral("x"));   // without "=": the whole text
    f->text(1)->setText(QStringLiteral("0"));
    f->text(2)->setText(QStringLiteral("1"));
    f->text(3)->setText(QStringLiteral("0,5"));
    f->bogenBerechnen();
    EXPECT_EQ(f->ergebnis("Label1")->text(), QStringLiteral("1,414"));

    // Step 0 is refused naming the step, and a step beyond the number range
    // (a sheet file could not hold it) is no number to its box; too many
    // chords or strips give the message; nothing is recorded.
    f->text(3)->setText(QStringLiteral("0"));
    f->bogenBerechnen();
    f->summenBerechnen();
    f->text(3)->setText(QStringLiteral("1E999"));
    f->summenBerechnen();
    f->trapezBerechnen();
    EXPECT_EQ(meldungen, (std::vector<QString>{schrittweiteText(QStringLiteral("Step"), true),
                                               schrittweiteText(QStringLiteral("Step"), true),
                                               zahlZuGrossText(QStringLiteral("Step")),
                                               zahlZuGrossText(QStringLiteral("Step"))}));
    EXPECT_EQ(piepser, 0);
    EXPECT_EQ(anzahl(1), 1);
    meldungen.clear();
    f->text(1)->setText(QStringLiteral("-8"));
    f->text(2)->setText(QStringLiteral("8"));
    f->text(3)->setText(QStringLiteral("0,00001"));
    f->bogenBerechnen();
    f->trapezBerechnen();
    ASSERT_EQ(meldungen.size(), 2u);
    EXPECT_EQ(meldungen[0], zuVieleSchritteText(Schrittmass::Intervall, QStringLiteral("Xmin, Xmax, Step")));
    EXPECT_TRUE(f->ergebnis("Label1")->text().isEmpty());
    EXPECT_EQ(anzahl(1), 1);

    // A term not defined on a chord.
    f->text(4)->setText(QStringLiteral("y = ln(x)"));
    f->text(1)->setText(QStringLiteral("-1"));
    f->text(2)->setText(QStringLiteral("1"));
    f->text(3)->setText(QStringLiteral("0,5"));
    f->bogenBerechnen();
    EXPECT_EQ(f->ergebnis("Label1")->text(), QStringLiteral("nicht definiert"));
    EXPECT_FALSE(BogenlaengeRechnen("X", 0, 1, -1));
    EXPECT_NEAR(*BogenlaengeRechnen("X^2", 0, 1, 0.001), 1.4789, 0.0001);

    // Lengths and sums beyond the range of their numbers exist, but no
    // number shows them.
    f->text(1)->setText(QStringLiteral("-8"));
    f->text(2)->setText(QStringLiteral("8"));
    f->text(3)->setText(QStringLiteral("1"));
    f->text(4)->setText(QStringLiteral("y = 10^50*x"));
    f->bogenBerechnen();
    EXPECT_EQ(ergebnisLesen(f->ergebnis("Label1")), QString::fromUtf8("Zahlenbereich überschritten"));
    f->text(4)->setText(QStringLiteral("y = 10^308"));
    f->check(1)->setChecked(true);
    f->check(2)->setChecked(true);
    f->summenBerechnen();
    f->trapezBerechnen();
    // The sums exist but lie beyond the range of numbers.
    for (const char* name : {"Label7", "Label5", "Bezeichnung2", "Bezeichnung1", "Label8", "Label10"})
        EXPECT_EQ(ergebnisLesen(f->ergebnis(name)), QString::fromUtf8("Zahlenbereich überschritten")) << name;
    // So do the sums over values of the term beyond that range; the sums
    // over a term without values where it has none are not defined.
    const struct {
        const char *term, *von, *bis, *schritt, *summe;
    } werte[] = {
        {"y = 10^x", "300", "400", "10", "Zahlenbereich überschritten"},
        {"y = ln(x)", "-1", "1", "0,5", "nicht definiert"},
    };
    for (const auto& w : werte) {
        f->text(1)->setText(QString::fromLatin1(w.von));
        f->text(2)->setText(QString::fromLatin1(w.bis));
        f->text(3)->setText(QString::fromLatin1(w.schritt));
        f->text(4)->setText(QString::fromLatin1(w.term));
        f->summenBerechnen();
        f->trapezBerechnen();
        for (const char* name : {"Label7", "Label5", "Bezeichnung2", "Bezeichnung1", "Label8", "Label10"})
            EXPECT_EQ(ergebnisLesen(f->ergebnis(name)), QString::fromUtf8(w.summe)) << w.term << " " << name;
    }

    // The oriented area of an odd function over a symmetric interval sums
    // to a rounding rest below zero: it reads 0,0000, not -0,0000.
    f->text(4)->setText(QStringLiteral("y = x^3"));
    f->text(1)->setText(QStringLiteral("-3"));
    f->text(2)->setText(QStringLiteral("3"));
    f->text(3)->setText(QStringLiteral("0,3"));
    f->trapezBerechnen();
    EXPECT_EQ(f->ergebnis("Label10")->text(), QStringLiteral("0,0000"));
}

TEST_F(Integralwerkzeuge, SchnittpunkteZweierFunktionen)
{
    eingabeTextSetzen(QStringLiteral(" y = x^2"));
    Form82* f = oeffnen<Form82>("Form82");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->text(1)->text(), QStringLiteral("f(x) = x^2"));
    f->text(2)->setText(QStringLiteral("g(x) = x + 2"));
    f->schnittpunkte();
    EXPECT_EQ(f->text3Inhalt(), QStringLiteral("      x         f(x) \r\n"
                                               "    -1.000      1.000          \r\n"
                                               "     2.000      4.000          \r\n"));
    const QString keine = QStringLiteral("Es wurden im Such-\r\nintervall keine \r\nSchnittpunkte gefunden.");
    const struct {
        const char* f;
        const char* g;
    } ohne[] = {{"f(x) = x^2", "g(x) = x^2"}, {"f(x) = x", "g(x) = x+1"}};
    for (const auto& fall : ohne) {
        f->text(1)->setText(QString::fromLatin1(fall.f));
        f->text(2)->setText(QString::fromLatin1(fall.g));
        f->schnittpunkte();
        EXPECT_EQ(f->text3Inhalt(), keine) << fall.g;
    }
    // The step guards.
    f->text(6)->setText(QStringLiteral("0"));
    f->schnittpunkte();
    f->text(6)->setText(QStringLiteral("0.00001"));
    f->schnittpunkte();
    ASSERT_EQ(meldungen.size(), 2u);
    EXPECT_EQ(meldungen[0], schrittweiteText(QStringLiteral("Step"), true));
    EXPECT_EQ(meldungen[1], zuVieleSchritteText(Schrittmass::Intervall, QStringLiteral("xmin, xmax, Step")));
    EXPECT_TRUE(f->text3Inhalt().isEmpty()); // no listing of the run before beside the refusal
}

TEST_F(Integralwerkzeuge, FlaecheZwischenZweiFunktionen)
{
    AufzeichnungsCanvas& c1 = blatt(1);
    blatt(2);
    Form82* f = oeffnen<Form82>("Form82");
    f->text(1)->setText(QStringLiteral("f(x) = x^2"));
    f->text(2)->setText(QStringLiteral("g(x) = x + 1"));
    f->text(4)->setText(QStringLiteral("0"));
    f->text(5)->setText(QStringLiteral("1"));
    f->text(6)->setText(QStringLiteral("0,5"));
    f->option(3)->setChecked(true);
    f->check(2)->setChecked(true);
    f->flaeche();
    for (int s : {1, 2}) {
        const std::vector<int> k = objekte(s, QStringLiteral("INTEGRALFG"));
        ASSERT_EQ(k.size(), 1u);
        const int r = k[0];
        EXPECT_EQ(feld(s, r, 14), QStringLiteral("x+1"));
        EXPECT_EQ(zahl(s, r, 13), 9);
        EXPECT_EQ(zahl(s, r, 15), 9);
    }
    // f - g at 0, 0.5, 1 is -1, -1.25, -1: trapezoids -0.5625 each.
    const QString zwei = QStringLiteral("Trapezsumme orientiert:  -1,125\r\nTrapezsumme absolut: 1,125\r\n");
    EXPECT_EQ(f->text3Inhalt(), zwei + zwei);
    EXPECT_FALSE(c1.nur(Art::Flaeche).empty());

    // Without drawing: 19 and no new graphs.
    const int vorher = anzahl(1);
    f->check(1)->setChecked(false);
    f->flaeche();
    EXPECT_EQ(anzahl(1), vorher + 1);
    EXPECT_EQ(zahl(1, vorher + 1, 15), 19);
    f->text(6)->setText(QStringLiteral("-1"));
    f->flaeche();
    EXPECT_EQ(meldungen, std::vector<QString>{schrittweiteText(QStringLiteral("Step"), true)});
    EXPECT_EQ(anzahl(1), vorher + 1);
}

TEST_F(Integralwerkzeuge, TangenteUndNormale)
{
    blatt(1);
    Form38* f = oeffnen<Form38>("Form38");
    ASSERT_NE(f, nullptr);
    const struct {
        const char* term;
        const char* x0;
        const char* tangente;
        const char* normale;
        int neueGraphen;
    } faelle[] = {
        {" y = x^2", "1", "y = 2,0x-1,0", "y = -0,5x+1,5", 2},
        // A slope of 0: the normal is the vertical line x = x0, not drawn.
        {" y = x^2", "0", "y = 0,0x+0,0", " x = 0,0", 1},
        {" y = -x^2", "0", "y = 0,0x+0,0", " x = 0,0", 1},
        {" y = x-0.0001", "0", "y = 1,0x+0,0", "y = -1,0x+0,0", 2},
        // Far from 0, where x0 + 0.0001 is x0 again (from about 1E12 on),
        // the slope is right to the rounding of the values.
        {" y = 3x", "1E15", "y = 3,0x+0,0", "y = -0,333x+3333333333333330,0", 2},
        {" y = -2x+5", "-4E13", "y = -2,0x+5,0", "y = 0,5x+100000000000005,0", 2},
        {" y = 3", "2", "y = 0,0x+3,0", " x = 2,0", 1},
        {" y = ln(x)", "-1", "nicht definiert", "nicht definiert", 0},
    };
    for (const auto& fall : faelle) {
        f->text(4)->setText(QString::fromLatin1(fall.term));
        f->text(1)->setText(QString::fromLatin1(fall.x0));
        const int vorher = anzahl(1);
        f->berechnen();
        EXPECT_EQ(f->text(2)->text(), QString::fromLatin1(fall.tangente)) << fall.term << fall.x0;
        EXPECT_EQ(f->text(3)->text(), QString::fromLatin1(fall.normale)) << fall.term << fall.x0;
        ASSERT_EQ(anzahl(1), vorher + fall.neueGraphen) << fall.term;
        for (int i = 1; i <= fall.neueGraphen; ++i) {
            EXPECT_EQ(feld(1, vorher + i, 2), QStringLiteral("FX"));
            EXPECT_EQ(feld(1, vorher + i, 3), i == 1 ? f->text(2)->text() : f->text(3)->text());
        }
    }
    // The sheet's caption shows the last line drawn once, after its "y = ".
    EXPECT_EQ(BlattFenster::offen(1)->windowTitle(), QStringLiteral("(1) y = 0,0x+3,0"));

    // The slope of x² at x0 is 2·x0 to the rounding of the values at every
    // size, 3E9 and 1E13 among them.
    f->check(1)->setChecked(false);
    f->check(2)->setChecked(false);
    for (const double x0 : {-0.5, 3.0, 2E4, -7E6, 3E9, 1E12, -4E12, 1E13, 1E100}) {
        f->text(4)->setText(QStringLiteral(" y = x^2"));
        f->text(1)->setText(QString::number(x0, 'g', 17));
        f->berechnen();
        const QString tangente = ergebnisLesen(f->text(2));
        const QString steigung = tangente.mid(4, tangente.indexOf(QLatin1Char('x')) - 4);
        const double m = QLocale(QLocale::German).toDouble(steigung);
        EXPECT_NEAR(m / (2 * x0), 1.0, std::abs(x0) < 10 ? 1E-3 : 1E-7) << x0 << " " << tangente.toStdString();
    }

    // Both boxes cleared: computed, nothing drawn.
    f->check(1)->setChecked(false);
    f->check(2)->setChecked(false);
    f->text(4)->setText(QStringLiteral(" y = x^2"));
    f->text(1)->setText(QStringLiteral("1"));
    const int vorher = anzahl(1);
    f->berechnen();
    EXPECT_EQ(f->text(2)->text(), QStringLiteral("y = 2,0x-1,0"));
    EXPECT_EQ(anzahl(1), vorher);
}

// z / n as the pattern "##0.0##" writes it: rounded to three decimals, at
// least one, the decimal separator of the number settings.
QString tangentenzahl(long long z, long long n)
{
    if (n < 0) {
        z = -z;
        n = -n;
    }
    const bool negativ = z < 0;
    const long long tausendstel = (2 * std::llabs(z) * 1000 + n) / (2 * n);
    QString nachkomma = QString::number(tausendstel % 1000).rightJustified(3, QLatin1Char('0'));
    while (nachkomma.size() > 1 && nachkomma.endsWith(QLatin1Char('0')))
        nachkomma.chop(1);
    return (negativ && tausendstel != 0 ? QStringLiteral("-") : QString()) + QString::number(tausendstel / 1000)
           + QLocale().decimalPoint() + nachkomma;
}

// "y = " m "x" b with b signed, both as fractions.
QString tangentengleichung(long long mz, long long mn, long long bz, long long bn)
{
    const QString b = tangentenzahl(bz, bn);
    return QStringLiteral("y = ") + tangentenzahl(mz, mn) + QStringLiteral("x")
           + (b.startsWith(QLatin1Char('-')) ? QString() : QStringLiteral("+")) + b;
}

// The slope holds the digits it shows: x^n at x0 has the tangent
// y = n·x0^(n-1)·x + (1 - n)·x0^n and, for a slope m other than 0, the
// normal y = -x/m + x0^n + x0/m; at a slope of 0 the normal is x = x0 and
// only the tangent is drawn (x^2 and cos(x) at 0).
TEST_F(Integralwerkzeuge, TangenteHaeltDieGezeigtenStellen)
{
    blatt(1);
    Form38* f = oeffnen<Form38>("Form38");
    ASSERT_NE(f, nullptr);
    auto pruefen = [this, f](const QString& term, const QString& x0, const QString& tangente,
                             const QString& normale) {
        SCOPED_TRACE((term + " at " + x0).toStdString());
        f->text(4)->setText(term);
        f->text(1)->setText(x0);
        const int vorher = anzahl(1);
        f->berechnen();
        EXPECT_EQ(f->text(2)->text(), tangente);
        EXPECT_EQ(f->text(3)->text(), normale);
        const bool senkrecht = normale.startsWith(QStringLiteral(" x = "));
        ASSERT_EQ(anzahl(1), vorher + (senkrecht ? 1 : 2));
        EXPECT_EQ(feld(1, vorher + 1, 3), tangente);
        if (!senkrecht) {
            EXPECT_EQ(feld(1, vorher + 2, 3), normale);
        }
    };
    // The number settings and the language as they were, after the table.
    const kxtest::LocaleWahl vorherigeZahlen{QLocale()};
    const kxtest::SpracheWahl vorherigeSprache(englischeOberflaeche());
    unterJederEinstellung([&] {
        const struct {
            int n;
            long long x0;
        } potenzen[] = {{2, 1}, {3, 2}, {4, 1}, {3, -1}, {2, -3}, {2, 0}, {3, 0}};
        for (const auto& p : potenzen) {
            long long hoch = 1, hochVorher = 1;
            for (int i = 0; i < p.n; ++i)
                hoch *= p.x0;
            for (int i = 0; i < p.n - 1; ++i)
                hochVorher *= p.x0;
            const long long m = p.n * hochVorher;
            const QString tangente = tangentengleichung(m, 1, (1 - p.n) * hoch, 1);
            const QString normale = m == 0 ? QStringLiteral(" x = ") + tangentenzahl(p.x0, 1)
                                           : tangentengleichung(-1, m, hoch * m + p.x0, m);
            pruefen(QStringLiteral(" y = x^%1").arg(p.n), QString::number(p.x0), tangente, normale);
        }
        pruefen(QStringLiteral(" y = cos(x)"), QStringLiteral("0"), tangentengleichung(0, 1, 1, 1),
                QStringLiteral(" x = ") + tangentenzahl(0, 1));
    });
}

// A slope comes from a quotient only where both its points lie on one piece
// of the graph. Both windows that take a slope from a quotient, each with
// its own step (0.0001 and 0.00001), show the slope with its sign and size
// (tan(x) at 1,5707: +1.0777E8; 1/(x-1) at 0,99995: -4E8), or refuse it
// and draw no line where a pole lies within their step.
TEST_F(Integralwerkzeuge, SteigungNurAusEinemStueckDesGraphen)
{
    AufzeichnungsCanvas& c1 = blatt(1);
    const QString pol = QString::fromUtf8("nicht definiert (Polstelle in der Nähe)");
    const struct {
        const char* term;
        const char* x0;
        double anstieg;  // the true slope
        bool polTangente; // refused by "Tangente/Normale"
        bool polHuelle;   // refused by "Hülle"
    } faelle[] = {
        {" y = x^2", "1", 2, false, false},
        {" y = x^2", "0", 0, false, false},
        {" y = x^3", "0", 0, false, false},
        {" y = tan(x)", "1", 3.4255188, false, false},
        {" y = tan(x)", "1,57", 1.5791367e6, false, false},
        {" y = tan(x)", "1,5707", 1.0777e8, true, false},
        {" y = 1/(x-1)", "0,99995", -4e8, true, false},
        {" y = 1/(x-1)", "2", -1, false, false},
        {" y = 1/x^2", "-0,00009", 2.7435e12, true, false},
        {" y = tan(x)", "1,570795", 0, true, true},
        // A jump just right of x0: the step to the left gives the slope.
        {" y = sgn(x)", "-0,00005", 0, false, false},
    };
    auto steigungLesen = [](const QString& text) {
        const int x = text.indexOf(QLatin1Char('x'));
        return QLocale(QLocale::German).toDouble(x < 0 ? text : text.mid(4, x - 4));
    };
    auto pruefen = [](double m, double erwartet) {
        if (erwartet == 0)
            EXPECT_LE(std::abs(m), 0.05) << m;
        else
            EXPECT_NEAR(m / erwartet, 1, 0.3) << m;
    };
    Form38* t = oeffnen<Form38>("Form38");
    ASSERT_NE(t, nullptr);
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string("Tangente/Normale") + f.term + " at " + f.x0);
        t->text(4)->setText(QString::fromLatin1(f.term));
        t->text(1)->setText(QString::fromLatin1(f.x0));
        const int vorher = anzahl(1);
        t->berechnen();
        if (f.polTangente) {
            EXPECT_EQ(ergebnisLesen(t->text(2)), pol);
            EXPECT_EQ(ergebnisLesen(t->text(3)), pol);
            EXPECT_EQ(anzahl(1), vorher);
        } else {
            pruefen(steigungLesen(ergebnisLesen(t->text(2))), f.anstieg);
            EXPECT_GT(anzahl(1), vorher);
        }
    }
    EXPECT_TRUE(meldungen.empty());

    Form28* h = oeffnen<Form28>("Form28");
    ASSERT_NE(h, nullptr);
    h->text(3)->setText(QStringLiteral("1"));
    h->text4(0)->setText(QStringLiteral("0"));
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string("envelope") + f.term + " at " + f.x0);
        h->text4(1)->setText(QString::fromLatin1(f.term));
        h->text(1)->setText(QString::fromLatin1(f.x0));
        h->text(2)->setText(QString::fromLatin1(f.x0));
        h->text(5)->clear();
        c1.leeren();
        h->zeichnen();
        if (f.polHuelle) {
            EXPECT_EQ(ergebnisLesen(h->text(5)), pol);
            EXPECT_TRUE(c1.nur(Art::Linie).empty());
        } else {
            pruefen(steigungLesen(ergebnisLesen(h->text(5))), f.anstieg);
        }
    }
    EXPECT_TRUE(meldungen.empty());

    // In English the refusal is English.
    kxtest::spracheSetzen(QStringLiteral("english"));
    t->text(4)->setText(QStringLiteral(" y = tan(x)"));
    t->text(1)->setText(QStringLiteral("1,5707"));
    t->berechnen();
    EXPECT_EQ(ergebnisLesen(t->text(2)), QStringLiteral("not defined (pole nearby)"));
}

// A term the evaluator cannot read is refused with a message, and none of
// the window's result boxes keeps the result of the term before.
TEST_F(Integralwerkzeuge, AbgelehnterTermLaesstKeinAltesErgebnisStehen)
{
    blatt(1);
    struct Fall {
        const char* fenster;
        std::function<void(QWidget*, const char* term)> rechnen;
        std::function<QStringList(QWidget*)> ergebnisse;
    };
    auto box = [](QWidget* w, const char* name) { return w->findChild<QLineEdit*>(QString::fromLatin1(name)); };
    const Fall faelle[] = {
        {"Form26 (strips)",
         [](QWidget* w, const char* term) {
             auto* f = static_cast<Form26*>(w);
             f->text(4)->setText(QString::fromLatin1(term));
             f->summenBerechnen();
         },
         [](QWidget* w) {
             auto* f = static_cast<Form26*>(w);
             return QStringList{f->ergebnis("Bezeichnung1")->text(), f->ergebnis("Bezeichnung2")->text()};
         }},
        {"Form26 (arc)",
         [](QWidget* w, const char* term) {
             auto* f = static_cast<Form26*>(w);
             f->text(4)->setText(QString::fromLatin1(term));
             f->bogenBerechnen();
         },
         [](QWidget* w) { return QStringList{static_cast<Form26*>(w)->ergebnis("Label1")->text()}; }},
        {"Form38",
         [](QWidget* w, const char* term) {
             auto* f = static_cast<Form38*>(w);
             f->text(4)->setText(QString::fromLatin1(term));
             f->text(1)->setText(QStringLiteral("1"));
             f->berechnen();
         },
         [box](QWidget* w) { return QStringList{box(w, "Text2")->text(), box(w, "Text3")->text()}; }},
        {"Form82",
         [](QWidget* w, const char* term) {
             auto* f = static_cast<Form82*>(w);
             f->text(1)->setText(QString::fromLatin1(term));
             f->text(2)->setText(QStringLiteral("g(x) = x + 2"));
             f->schnittpunkte();
         },
         [](QWidget* w) { return QStringList{static_cast<Form82*>(w)->text3Inhalt()}; }},
        {"Form73",
         [](QWidget* w, const char* term) {
             auto* f = static_cast<Form73*>(w);
             f->text(7)->setText(QString::fromLatin1(term));
             f->volumen();
         },
         [](QWidget* w) { return QStringList{static_cast<Form73*>(w)->text(8)->text()}; }},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.fenster);
        const QString name = QString::fromLatin1(fall.fenster).section(QLatin1Char(' '), 0, 0);
        QWidget* w = Fensterregister::instanz().zeigen(name);
        ASSERT_NE(w, nullptr);
        meldungen.clear();
        fall.rechnen(w, " y = x^2");
        ASSERT_TRUE(meldungen.empty());
        for (const QString& t : fall.ergebnisse(w))
            ASSERT_FALSE(t.isEmpty());
        fall.rechnen(w, " y = 2^-x");
        ASSERT_EQ(meldungen.size(), 1u);
        EXPECT_TRUE(meldungen[0].contains(QStringLiteral("2^-x")));
        for (const QString& t : fall.ergebnisse(w))
            EXPECT_TRUE(t.isEmpty()) << t.toStdString();
    }
}

TEST_F(Integralwerkzeuge, HuelleAufDemLetztenOffenenAngehaktenBlatt)
{
    shellZustand().farbeHuelleAlt = {0, 0, 255};
    shellZustand().farbeHuelleNeu = {255, 0, 0};
    AufzeichnungsCanvas& c1 = blatt(1);
    eingabeTextSetzen(QStringLiteral(" y = x^2"));
    Form28* f = oeffnen<Form28>("Form28");
    ASSERT_NE(f, nullptr);
    f->text4(0)->setText(QStringLiteral("0"));
    f->zeichnen();
    ASSERT_EQ(anzahl(1), 2);
    EXPECT_EQ(feld(1, 2, 2), QStringLiteral("HULLE"));
    EXPECT_EQ(feld(1, 2, 3), QStringLiteral("x^2"));
    EXPECT_EQ(zahl(1, 2, 18), 255);
    EXPECT_EQ(zahl(1, 2, 17), 255);
    size_t neu = 0;
    for (const auto& e : c1.nur(Art::Linie))
        neu += e.farbe == QColor(255, 0, 0);
    EXPECT_EQ(neu, 17u);
    EXPECT_EQ(f->text(5)->text(), QStringLiteral("16,0"));

    // Sheets 1 and 3 open and ticked: only sheet 3.
    blatt(3);
    f->zeichnen();
    EXPECT_EQ(anzahl(1), 2);
    EXPECT_EQ(anzahl(3), 2);
    EXPECT_EQ(blattZustand().ausgabeZiel, 3);

    // Step 0: the record, no line. A step of too many tangents: the message, no record.
    AufzeichnungsCanvas& c3 = blatt(3);
    f->text(3)->setText(QStringLiteral("0"));
    f->zeichnen();
    EXPECT_EQ(anzahl(3), 2);
    EXPECT_TRUE(c3.nur(Art::Linie).empty());
    f->text(3)->setText(QStringLiteral("0,00001"));
    f->zeichnen();
    EXPECT_EQ(anzahl(3), 2);
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0], zuVieleSchritteText(Schrittmass::Intervall, QStringLiteral("Xmin, Xmax, Step")));

    // Open sheets, none ticked: a beep and nothing else.
    tafel->setzeAngehakt(1, false);
    tafel->setzeAngehakt(3, false);
    f->text(3)->setText(QStringLiteral("1"));
    f->zeichnen();
    EXPECT_EQ(piepser, 1);
    EXPECT_EQ(anzahl(1) + anzahl(3), 4);
}

TEST_F(Integralwerkzeuge, RotationskoerperMitDenVorgaben)
{
    shellZustand().farbeRotation = {0, 200, 0};
    AufzeichnungsCanvas& c1 = blatt(1);
    tafel->setzeAngehakt(2, true); // ticked, but its window is not open
    eingabeTextSetzen(QStringLiteral(" y = 0,5sin(x)+1"));
    Form73* f = oeffnen<Form73>("Form73");
    ASSERT_NE(f, nullptr);
    f->zeichnen();
    ASSERT_EQ(anzahl(1), 2);
    EXPECT_EQ(anzahl(2), 0);
    EXPECT_EQ(feld(1, 2, 2), QStringLiteral("ROTATION"));
    EXPECT_EQ(zahl(1, 2, 11), 6.28);
    EXPECT_EQ(zahl(1, 2, 12), 19);
    EXPECT_EQ(zahl(1, 2, 19), 200);
    EXPECT_EQ(zahl(1, 2, 21), 1);

    auto pruefen = [](const AufzeichnungsCanvas& c) {
        EXPECT_EQ(ketten(c, QColor(10, 20, 30)), 18);
        std::vector<AufzeichnungsCanvas::Eintrag> boegen;
        for (const auto& e : c.nur(Art::Bogen))
            if (e.farbe == QColor(0, 200, 0))
                boegen.push_back(e);
        ASSERT_EQ(boegen.size(), 40u);
        for (size_t i = 0; i < 20; ++i) {
            const auto& a = boegen[2 * i];
            const auto& b = boegen[2 * i + 1];
            EXPECT_EQ(a.a, b.a);
            EXPECT_DOUBLE_EQ(a.bis, b.von);
            EXPECT_NEAR(b.bis - a.von, 6.28, 1e-9);  // whole ellipses
            EXPECT_NEAR(a.a.x(), 380 + 30 * 7.0 * double(i) / 19, 1e-9);
        }
    };
    pruefen(c1);
    // A replay draws the same.
    c1.leeren();
    BlattNeuZeichnen(1, Ausgabeart::Bildschirm);
    pruefen(c1);

    // Grafen and Ellipsen outside 1 to 1000: refused naming the box and its
    // bounds, nothing registered.
    for (const char* falsch : {"0", "1001"}) {
        f->text(6)->setText(QString::fromLatin1(falsch));
        f->zeichnen();
    }
    f->text(6)->setText(QStringLiteral("19"));
    f->text(3)->setText(QStringLiteral("0,5"));
    f->zeichnen();
    EXPECT_EQ(meldungen, (std::vector<QString>{zahlGrenzenText(QStringLiteral("Ellipsen"), 1, 1000),
                                               zahlGrenzenText(QStringLiteral("Ellipsen"), 1, 1000),
                                               zahlGrenzenText(QStringLiteral("Grafen"), 1, 1000)}));
    EXPECT_EQ(anzahl(1), 2);
    // An angle beyond the number range as well: it went into the sheet,
    // whose file could then not be loaded.
    meldungen.clear();
    f->text(3)->setText(QStringLiteral("19"));
    for (int feld : {4, 5}) {
        f->text(feld)->setText(QStringLiteral("1E999"));
        f->zeichnen();
        f->text(feld)->setText(feld == 4 ? QStringLiteral("0") : QStringLiteral("6,28"));
    }
    EXPECT_EQ(meldungen, (std::vector<QString>{zahlZuGrossText(QStringLiteral("fimin")),
                                               zahlZuGrossText(QStringLiteral("fimax"))}));
    EXPECT_EQ(piepser, 0);
    EXPECT_EQ(anzahl(1), 2);

    // fimin = fimax: one graph line; Xmin = Xmax: one ellipse.
    c1.leeren();
    RotationskoerperZeichnen("1", 1, 0, 0, 2, 2, 17, 1, 1, 19, 0, 0, 1, 10, 20, 30, 0, 200, 0, AchseX);
    EXPECT_EQ(c1.nur(Art::Bogen).size(), 2u);
    c1.leeren();
    RotationskoerperZeichnen("1", 1, 0, 0, 0, 7, 17, 1, 1, 19, 0, 0, 1, 10, 20, 30, 0, 200, 0, AchseY);
    EXPECT_EQ(ketten(c1, QColor(10, 20, 30)), 1);
    EXPECT_EQ(c1.nur(Art::Bogen).size(), 40u);
}

TEST_F(Integralwerkzeuge, Rotationsvolumen)
{
    Form73* f = oeffnen<Form73>("Form73");
    const struct {
        const char* term;
        const char* von;
        const char* bis;
        const char* ellipsen;
        bool yAchse;
        const char* volumen;
    } faelle[] = {
        // The cylinder of radius 1 and length 7 (7 pi), and the cone of
        // radius 3 and height 3 (9 pi) by three discs.
        {"1", "0", "7", "19", false, "21,9911"},
        {"x", "0", "3", "3", false, "29,8451"},
        {"1", "2", "2", "19", false, "0,0"},
        {"1", "2", "2", "19", true, "0,0"},
        {"x", "0", "1", "1", true, "3,1416"},
        {"1", "3", "2", "1", true, "0,0"},
        {"ln(x)", "-1", "1", "4", false, "nicht definiert"},
        // An interval wider than the largest number: the cylinder of length
        // 2E308 lies beyond the range; the solid about the y axis of a
        // constant is flat.
        {"1", "-1E308", "1E308", "19", false, "Zahlenbereich überschritten"},
        {"1", "-1E308", "1E308", "19", true, "0,0"},
        // Discs whose sum passes the largest number.
        {"x", "0", "1E200", "19", false, "Zahlenbereich überschritten"},
        {"x", "0", "1E200", "19", true, "Zahlenbereich überschritten"},
    };
    for (const auto& fall : faelle) {
        f->text(7)->setText(QStringLiteral(" y = ") + QString::fromLatin1(fall.term));
        f->text(1)->setText(QString::fromLatin1(fall.von));
        f->text(2)->setText(QString::fromLatin1(fall.bis));
        f->text(6)->setText(QString::fromLatin1(fall.ellipsen));
        f->option(fall.yAchse ? 2 : 1)->setChecked(true);
        f->volumen();
        EXPECT_EQ(ergebnisLesen(f->text(8)), QString::fromUtf8(fall.volumen)) << fall.term << " " << fall.von;
    }
    f->text(6)->setText(QStringLiteral("0"));
    f->volumen();
    EXPECT_EQ(meldungen, std::vector<QString>{zahlGrenzenText(QStringLiteral("Ellipsen"), 1, 1000)});
    EXPECT_TRUE(f->text(8)->text().isEmpty()); // not the volume of the last case

    // The 3D view: the registry's window and the request.
    f->drahtmodell();
    EXPECT_TRUE(kxtest::sichtbar(QStringLiteral("DreiD")));
    EXPECT_EQ(blattZustand().modus, QStringLiteral("ROTATIONX"));
}

TEST_F(Integralwerkzeuge, RotationsblattMitEllipsenNullLaedtUndZeichnet)
{
    AufzeichnungsCanvas& c1 = blatt(1);
    BlattZustand& z = blattZustand();
    const int k = BlattObjektAnhaengen(1, Objektart::ROTATION);
    const double felder[] = {1, 0, 0, 0, 7, 17, 0, 6.28, 0, 0, 0, 10, 20, 30, 0, 200, 0, 1};
    z.blattObjekte.setzen(1, k, 3, Zelle("X"));
    for (int i = 0; i < 18; ++i)
        z.blattObjekte.setzen(1, k, 4 + i, Zelle(felder[i]));
    QTemporaryDir dir;
    const QString pfad = dir.filePath(QStringLiteral("rot.kxb"));
    ASSERT_TRUE(blattdateiSchreiben(pfad, z.blattObjekte, 1));
    Blattliste liste;
    ASSERT_TRUE(blattdateiLesen(pfad, liste));
    blattlisteAnwenden(liste, 1, z);
    c1.leeren();
    BlattNeuZeichnen(1, Ausgabeart::Bildschirm);
    EXPECT_TRUE(c1.nur(Art::Bogen).empty());
    EXPECT_EQ(ketten(c1, QColor(10, 20, 30)), 0);
    // The printer draws the same record only when its counts are good.
    AufzeichnungsCanvas drucker;
    renderZustand().ziele.anmelden(ziel::drucker, &drucker);
    z.blattObjekte.setzen(1, k, 12, Zelle(19.0));
    BlattNeuZeichnen(1, Ausgabeart::Drucker);
    EXPECT_EQ(drucker.nur(Art::Bogen).size(), 40u);
}

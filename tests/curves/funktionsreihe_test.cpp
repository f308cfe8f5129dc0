// Function series: the term of each n, the column sums, the window with its
// "FREIHE" records, and their replay on the sheet and the printer.
#include "kurven_testhilfe.h"

#include "druckzaehler.h"

#include "curves/Form77.h"
#include "curves/Funktionsreihe.h"
#include "render/Ausgabeziele.h"
#include "render/Canvas.h"
#include "render/Renderterm.h"
#include "sheets/BlattFenster.h"
#include "sheets/BlattNeuZeichnen.h"
#include "shell/ShellZustand.h"
#include "termui/Eingabeleiste.h"
#include "common/Cp1252.h"
#include "term/TermAuswerten.h"
#include "term/TermBand.h"
#include "testhilfe.h"

#include <QComboBox>
#include <QLabel>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>
#include <set>
#include <tuple>

using namespace kx;

namespace {

using Art = AufzeichnungsCanvas::Art;

class Funktionsreihen : public kxtest::KurvenTest {
protected:
    void SetUp() override
    {
        KurvenTest::SetUp();
        shellZustand().farbeParameterMin = Farbe{1, 2, 250};
        shellZustand().farbeParameterMax = Farbe{250, 2, 1};
    }
    // The colours of the lines drawn, one per curve.
    static std::set<QRgb> farben(const AufzeichnungsCanvas& c)
    {
        std::set<QRgb> f;
        for (const auto& e : c.nur(Art::Linie))
            f.insert(e.farbe.rgb());
        return f;
    }
};

// The column of x on an unshifted sheet of unit 1 without size steps.
size_t spalte(double x)
{
    return size_t(std::lround(30 * (x + 8)));
}

} // namespace

TEST(Reihenterm, PlatzhalterUndN)
{
    struct Fall {
        const char* term;
        double n;
        const char* ergebnis;
    };
    const Fall faelle[] = {
        {"(-1)^n*x^(2n+1)/(2n+1)!", 2, "(-1)^2*X^5/120"},
        {"x^(2n)/(2n)!", 3, "X^6/720"},
        {"x^(2n)/(2n)!", 0, "X^0/1"},
        {"x^n/n!", 4, "X^4/24"},
        {"x^n/n!", 0, "X^0/1"},
        {"sin((2n+1)*x)/(2n+1)", 1, "SIN(3*X)/3"},
        // Function words keep their N.
        {"sinh(n*x)+ln(n)+sgn(x)", 2, "SINH(2*X)+LN(2)+SGN(X)"},
        // 21! = 51090942171709440000 exactly (python: math.factorial(21)),
        // never with an exponent "E" and never rounded to 15 digits.
        {"x^(2n+1)/(2n+1)!", 10, "X^21/51090942171709440000"},
        // A number before n multiplies it; a negative n goes in brackets.
        {"2n*x/10", 3, "2*3*X/10"},
        {"x^(2n-1)/(1.5n)", 2, "X^(2*2-1)/(1.5*2)"},
        {"x*n", -0.5, "X*(-0.5)"},
        {"x^n", -1, "X^(-1)"},
        {"x^(2n+1)+(2n)", -1, "X^(-1)+(-2)"},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(reihenTerm(f.term, f.n), f.ergebnis) << f.term << " n = " << f.n;
    // The terms are read as meant.
    EXPECT_DOUBLE_EQ(Renderterm(reihenTerm("2n*x/10", 3)).wert(1), 0.6);
    EXPECT_DOUBLE_EQ(Renderterm(reihenTerm("x^n", -1)).wert(2), 0.5);
    EXPECT_EQ(Renderterm(reihenTerm("x^(2n+1)/(2n+1)!", 10)).wert(1), 1 / 51090942171709440000.0);
}

TEST(Spaltensumme, TaylorUndFourier)
{
    const Reihenbereich sinus{0, 10, 1};
    const auto s = Spaltensumme("(-1)^n*x^(2n+1)/(2n+1)!", 1, 0, sinus, 0);
    ASSERT_EQ(s.size(), 481u);
    EXPECT_NEAR(s[spalte(1)], std::sin(1.0), 1e-9);
    EXPECT_NEAR(s[spalte(-2)], std::sin(-2.0), 1e-9);
    const auto e = Spaltensumme("x^n/n!", 1, 0, {0, 10, 1}, 0);
    EXPECT_NEAR(e[spalte(1)], std::exp(1.0), 1e-7);
    // Step 2 sums the even n only: 1 + x^2/2 + x^4/24.
    const auto g = Spaltensumme("x^n/n!", 1, 0, {0, 4, 2}, 0);
    EXPECT_NEAR(g[spalte(2)], 1 + 2 + 16.0 / 24, 1e-12);
    // Fourier partial sums of a square wave: pi/4 at pi/2 in the limit.
    const auto f = Spaltensumme("sin((2n+1)*x)/(2n+1)", 1, 0, {0, 200, 1}, 0);
    EXPECT_NEAR(f[spalte(1.5)], M_PI / 4, 0.01);
    // A value where the term is undefined is left out of its column.
    const auto l = Spaltensumme("ln(x)*n", 1, 0, {1, 2, 1}, 0);
    EXPECT_EQ(l[spalte(-1)], 0);
    EXPECT_NEAR(l[spalte(2)], 3 * std::log(2.0), 1e-12);
}

TEST_F(Funktionsreihen, FensterZeichnetElfKurvenUndEinenEintrag)
{
    Form77* f = oeffnen<Form77>("Form77");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(eingabeText(), QStringLiteral(" f(x,n) = "));
    eingabeTextSetzen(QStringLiteral(" f(x,n) = x^n/n!"));
    f->command(2)->click();
    ASSERT_EQ(anzahl(1), 2);
    EXPECT_EQ(feld(1, 2, 2).text(), QStringLiteral("FREIHE"));
    EXPECT_EQ(feld(1, 2, 3).text(), QStringLiteral("x^n/n!"));
    EXPECT_EQ(feld(1, 2, 14).text(), QStringLiteral("x^n/n!"));
    EXPECT_EQ(feld(1, 2, 7).zahl(), 1);
    EXPECT_EQ(feld(1, 2, 10).zahl(), 0);
    EXPECT_EQ(feld(1, 2, 11).zahl(), 10);
    EXPECT_EQ(feld(1, 2, 12).zahl(), 1);
    ASSERT_EQ(f->kombi2()->count(), 11);
    EXPECT_EQ(f->kombi2()->itemText(0), QStringLiteral("n =  0"));
    EXPECT_EQ(f->kombi2()->itemText(10), QStringLiteral("n =  10"));
    EXPECT_EQ(BlattFenster::offen(1)->windowTitle(), QStringLiteral("(1) f(x,n) = x^n/n!"));
    emit f->kombi2()->textActivated(QStringLiteral("n =  10"));
    EXPECT_EQ(piepser, 1);
    EXPECT_EQ(f->bild41()->palette().color(QPalette::Window), QColor(250, 2, 1));

    // The replay draws the eleven curves again, from start to end colour.
    AufzeichnungsCanvas aufzeichnung;
    renderZustand().ziele.anmelden(1, &aufzeichnung);
    BlattNeuZeichnen(1, Ausgabeart::Bildschirm);
    const auto fb = farben(aufzeichnung);
    const ShellZustand& z = shellZustand();
    for (int i = 0; i <= 10; ++i)
        EXPECT_TRUE(fb.count(Farbverlauf(z.farbeParameterMin, z.farbeParameterMax, i, 10).rund().rgb())) << i;
    EXPECT_TRUE(fb.count(QColor(250, 2, 1).rgb()));
}

TEST_F(Funktionsreihen, SchrittNullUndZuVieleWerte)
{
    Form77* f = oeffnen<Form77>("Form77");
    eingabeTextSetzen(QStringLiteral(" f(x,n) = x^n/n!"));
    f->text(6)->setText(QStringLiteral("0"));
    f->command(2)->click();
    EXPECT_EQ(meldungen, std::vector<QString>{schrittweiteText(QStringLiteral("Schritt s"), false)});
    EXPECT_EQ(piepser, 0);
    meldungen.clear();
    f->text(6)->setText(QStringLiteral("0,001"));
    f->text(5)->setText(QStringLiteral("100"));
    f->command(2)->click();
    EXPECT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(anzahl(1), 0);
    // One value draws one curve in the start colour.
    f->text(5)->setText(QStringLiteral("0"));
    f->command(2)->click();
    ASSERT_EQ(f->kombi2()->count(), 1);
    EXPECT_EQ(f->tabelle().zeilen().front().farbe.rund(), QColor(1, 2, 250));
}

TEST_F(Funktionsreihen, BeschaedigterEintragWirdUebersprungen)
{
    Form77* f = oeffnen<Form77>("Form77");
    eingabeTextSetzen(QStringLiteral(" f(x,n) = x^n/n!"));
    f->command(2)->click();
    ASSERT_EQ(anzahl(1), 2);
    AufzeichnungsCanvas aufzeichnung;
    renderZustand().ziele.anmelden(1, &aufzeichnung);
    for (double schritt : {0.0, 1e-9}) {
        blattZustand().blattObjekte.setzen(1, 2, 12, Zelle(schritt));
        aufzeichnung.leeren();
        QElapsedTimer uhr;
        uhr.start();
        BlattNeuZeichnen(1, Ausgabeart::Bildschirm);
        EXPECT_LT(uhr.elapsed(), kxtest::kSofortMs);
        EXPECT_EQ(farben(aufzeichnung).count(QColor(1, 2, 250).rgb()), 0u) << schritt;
    }
}

TEST_F(Funktionsreihen, DruckerSchneidetAmRahmen)
{
    AufzeichnungsCanvas drucker;
    renderZustand().ziele.anmelden(ziel::drucker, &drucker);
    // 1 + x + x^2 leaves the frame at the top.
    FunktionsreiheDrucken("x^n", 1, 1, 0, 0, {0, 2, 1}, 0, 0);
    const auto linien = drucker.nur(Art::Linie);
    ASSERT_FALSE(linien.empty());
    for (const auto& l : linien)
        for (QPointF p : {l.a, l.b}) {
            EXPECT_GE(p.y(), 15 * 30);
            EXPECT_LE(p.y(), 15 * 450);
        }
    // Nothing for TeX and SVG.
    EXPECT_FALSE(reiheZeichnen("x^n", 1, 1, 0, 0, {0, 2, 1}, 0, 0, ziel::svg));
}

// On the printer the lines of a curve of the series go as polylines with
// its pen, the same as the recording canvas keeps: a curve whose pieces no
// later curve draws again is one polyline; a curve cut at the frame goes in
// pieces.
TEST_F(Funktionsreihen, DruckerZiehtJedeKurveAlsEinenZug)
{
    struct Fall {
        const char* term;
        Reihenbereich bereich;
    };
    for (const Fall& f : {Fall{"sin(n*x)/n", {1, 60, 1}}, Fall{"x^n", {0, 2, 1}}}) {
        SCOPED_TRACE(f.term);
        AufzeichnungsCanvas aufzeichnung;
        renderZustand().ziele.anmelden(ziel::drucker, &aufzeichnung);
        FunktionsreiheDrucken(f.term, 1, 1, 0, 0, f.bereich, 0, 0);
        renderZustand().ziele.abmelden(ziel::drucker);
        const auto linien = aufzeichnung.nur(Art::Linie);
        ASSERT_FALSE(linien.empty());
        // The runs of lines that join end to start.
        int laeufe = 0;
        for (size_t k = 0; k < linien.size(); ++k)
            laeufe += k == 0 || linien[k].a != linien[k - 1].b || linien[k].farbe != linien[k - 1].farbe;

        kxtest::Druckzaehler zaehler;
        {
            QPainter maler(&zaehler);
            DruckerCanvas d(&maler, zaehler.seite());
            renderZustand().ziele.anmelden(ziel::drucker, &d);
            FunktionsreiheDrucken(f.term, 1, 1, 0, 0, f.bereich, 0, 0);
            renderZustand().ziele.abmelden(ziel::drucker);
        }
        const int kurven = int(std::lround((f.bereich.nBis - f.bereich.nVon) / f.bereich.nSchritt)) + 1;
        EXPECT_EQ(zaehler.linien, 0);
        EXPECT_EQ(zaehler.zuege, laeufe);
        EXPECT_EQ(size_t(zaehler.zugpunkte - zaehler.zuege), linien.size());
        EXPECT_LE(zaehler.stifte, kurven);
        if (std::string(f.term) == "x^n") {
            EXPECT_EQ(laeufe, kurven);
        }
        if (std::string(f.term) != "sin(n*x)/n")
            continue;
        // The pieces that a later curve draws again exactly are left out, so
        // the curves before the last may go in several polylines; the last,
        // which nothing covers, is one polyline over all 481 columns.
        ASSERT_GE(linien.size(), 480u);
        for (size_t k = linien.size() - 479; k < linien.size(); ++k)
            EXPECT_TRUE(linien[k].a == linien[k - 1].b && linien[k].farbe == linien[k - 1].farbe) << k;
        EXPECT_LT(size_t(laeufe) * 4, linien.size());
    }
}

// A start, end or step beyond the range of numbers is refused: its record
// would make the saved sheet file unreadable.
TEST_F(Funktionsreihen, ZahlJenseitsDesBereichsWirdAbgewiesen)
{
    Form77* f = oeffnen<Form77>("Form77");
    eingabeTextSetzen(QStringLiteral(" f(x,n) = x^n/n!"));
    for (int feldNr : {4, 5, 6}) {
        meldungen.clear();
        f->text(4)->setText(QStringLiteral("0"));
        f->text(5)->setText(QStringLiteral("10"));
        f->text(6)->setText(QStringLiteral("1"));
        f->text(feldNr)->setText(feldNr == 4 ? QStringLiteral("-1E999") : QStringLiteral("1E999"));
        f->command(2)->click();
        const char* name[] = {"Anfang n", "Ende n", "Schritt s"};
        EXPECT_EQ(meldungen, std::vector<QString>{zahlZuGrossText(QString::fromLatin1(name[feldNr - 4]))}) << feldNr;
        EXPECT_EQ(anzahl(1), 0) << feldNr;
    }
}

// The check reads the term at the n whose numbers the window writes
// longest, whichever end of the range it stands at: a term that the
// evaluator holds at n = 1 but not at n = -100000 is refused as too long,
// in German and English, and nothing is drawn or listed (before, the check
// read it at the first n only and the window drew the curves with holes).
// The plain series of 1/n lists its ten values and sums to the harmonic
// numbers.
TEST_F(Funktionsreihen, TermWirdBeimLaengstenNGeprueft)
{
    // The shortest sum of n that reads at n = 1 and is too long at -100000.
    QString summe = QStringLiteral("x");
    while (TermBefund(reihenTerm(toCp1252(summe), -100000)) != Termbefund::ZuLang)
        summe += QStringLiteral("+n");
    ASSERT_EQ(TermBefund(reihenTerm(toCp1252(summe), 1)), Termbefund::Lesbar);
    const QString teile = QString::number(detail::kTermteileHoechstens);
    for (const bool englisch : {false, true}) {
        kxtest::spracheSetzen(englisch ? QStringLiteral("english") : QStringLiteral("german"));
        Form77* f = oeffnen<Form77>("Form77");
        ASSERT_NE(f, nullptr);
        eingabeTextSetzen(QStringLiteral(" f(x,n) = ") + summe);
        for (const auto& [von, bis, schritt] : {std::tuple{"1", "-100000", "-100001"}, {"-100000", "1", "100001"}}) {
            SCOPED_TRACE(std::string(von) + " " + bis);
            meldungen.clear();
            const int vorher = anzahl(1);
            f->text(4)->setText(QString::fromLatin1(von));
            f->text(5)->setText(QString::fromLatin1(bis));
            f->text(6)->setText(QString::fromLatin1(schritt));
            f->command(2)->click();
            const QString satz =
                englisch ? QStringLiteral("The term \"%1\" is too long to be evaluated: it may hold at most %2 numbers, "
                                          "operators and functions together.")
                               .arg(summe, teile)
                         : QString::fromUtf8("Der Term \u201E%1\u201C ist zu lang, um ausgewertet zu werden: Er darf "
                                             "höchstens %2 Zahlen, Rechenzeichen und Funktionen zusammen enthalten.")
                               .arg(summe, teile);
            EXPECT_EQ(meldungen, std::vector<QString>{satz});
            EXPECT_EQ(anzahl(1), vorher);
            EXPECT_EQ(f->kombi2()->count(), 0);
        }
    }
    kxtest::spracheSetzen(QStringLiteral("german"));

    Form77* f = oeffnen<Form77>("Form77");
    eingabeTextSetzen(QStringLiteral(" f(x,n) = 1/n"));
    f->text(4)->setText(QStringLiteral("1"));
    f->text(5)->setText(QStringLiteral("10"));
    f->text(6)->setText(QStringLiteral("1"));
    meldungen.clear();
    f->command(2)->click();
    EXPECT_TRUE(meldungen.empty());
    ASSERT_EQ(f->kombi2()->count(), 10);
    for (int n = 1; n <= 10; ++n)
        EXPECT_EQ(f->kombi2()->itemText(n - 1), QStringLiteral("n =  %1").arg(n));
    const std::vector<double> s = Spaltensumme("1/n", 1, 0, {1, 10, 1}, 0);
    double h = 0;
    for (int n = 1; n <= 10; ++n)
        h += 1.0 / n;
    EXPECT_NEAR(s[spalte(0)], h, 1e-12);
    EXPECT_NEAR(s[spalte(3)], h, 1e-12);
}

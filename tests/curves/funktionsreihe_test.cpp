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
#include "sheets/Blattdatei.h"
#include "sheets/Plotprozeduren.h"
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
#include <functional>
#include <optional>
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

// The term as the series window reads it.
GelesenerTerm gelesen(const std::string& getippt)
{
    std::optional<GelesenerTerm> g = reihenTermLesen(getippt);
    EXPECT_TRUE(g) << getippt;
    return g ? *std::move(g) : *reihenTermLesen("0");
}

// The column of x on an unshifted sheet of unit 1 without size steps.
size_t spalte(double x)
{
    return size_t(std::lround(30 * (x + 8)));
}

} // namespace

// The term of each n is made from the term the check read: n, 2n, 2n+1 and
// the factorials n!, (2n)! and (2n+1)! (the products of the whole numbers
// up to them) put in by the one function, as the window reads the text
// typed, blanks and all. The values are worked out here.
TEST(Reihenterm, JedesNAusDemGelesenenTerm)
{
    auto fak = [](int k) {
        double f = 1;
        for (int i = 2; i <= k; ++i)
            f *= i;
        return f;
    };
    struct Fall {
        const char* getippt;
        double n, x, wert;
    };
    const Fall faelle[] = {
        // The book's series at their first and later members.
        {"x^n/n!", 0, 2, 1},
        {"x^n/n!", 4, 2, 16 / fak(4)},
        {"(-1)^n*x^(2n+1)/(2n+1)!", 2, 0.5, std::pow(0.5, 5) / fak(5)},
        {"(-1)^n x^(2n+1)/(2n+1)!", 3, 0.5, -std::pow(0.5, 7) / fak(7)},
        {"x^(2n)/(2n)!", 3, 1.5, std::pow(1.5, 6) / fak(6)},
        {"x^(2n)/(2n)!", 0, 3, 1},
        {"sin((2n+1)*x)/(2n+1)", 1, 0.3, std::sin(0.9) / 3},
        {"sin(n x)/n", 3, 0.4, std::sin(1.2) / 3},
        // An n after a function word with a blank is its argument.
        {"sin n x", 2, 0.5, std::sin(2.0) * 0.5},
        {"sinh(n*x)+ln(n)+sgn(x)", 2, 0.5, std::sinh(1.0) + std::log(2.0) + 1},
        // Blanks inside the series' own notation.
        {"x^(2n+1)/(2 n + 1)!", 2, 2, 32 / fak(5)},
        {"x/( 2n )!", 2, 3, 3 / fak(4)},
        // A number before n or n! multiplies it; n beside n is n*n.
        {"2n*x/10", 3, 1, 0.6},
        {"3n!", 3, 0, 18},
        {"nn*x", 3, 1, 9},
        {"nn*x", -1, 2, 2},
        {"x^(2n-1)/(1.5n)", 2, 2, 8 / 3.0},
        // Negative and broken n: a negative n in brackets; the factorial of
        // a number below 2 is 1, that of 2.5 the product up to 2.
        {"x*n", -0.5, 3, -1.5},
        {"x^n", -1, 2, 0.5},
        {"x^(2n+1)+(2n)", -1, 2, 0.5 - 2},
        {"n!+(2n)!+(2n+1)!", -1, 0, 3},
        {"n!", 2.5, 0, 2},
        // An older record's term, as it was stored for "sin n x".
        {"sin(n)x", 2, 0.5, std::sin(2.0) * 0.5},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.getippt) + " n = " + std::to_string(f.n));
        const std::optional<GelesenerTerm> g = reihenTermLesen(f.getippt);
        ASSERT_TRUE(g);
        const std::optional<std::string> term = reihenTerm(*g, f.n);
        ASSERT_TRUE(term);
        EXPECT_NEAR(Renderterm(*term).wert(f.x), f.wert, 1e-12 * (1 + std::fabs(f.wert))) << *term;
    }
    // 21! = 51090942171709440000 exactly (python: math.factorial(21)),
    // never with an exponent "E" and never rounded to 15 digits.
    const std::optional<std::string> t21 = reihenTerm(*reihenTermLesen("x^(2n+1)/(2n+1)!"), 10);
    ASSERT_TRUE(t21);
    EXPECT_NE(t21->find("/51090942171709440000"), std::string::npos) << *t21;
    EXPECT_EQ(Renderterm(*t21).wert(1), 1 / 51090942171709440000.0);
    // 171! lies beyond the range of numbers: there is no term of that n.
    EXPECT_FALSE(reihenTerm(*reihenTermLesen("x^n/n!"), 171));
    EXPECT_TRUE(reihenTerm(*reihenTermLesen("x^n/n!"), 170));
    // A "!" after anything but n and a bracket a*n+b of whole numbers is no
    // factorial of the series; a mistyped word is no word.
    for (const char* falsch : {"x!", "5!", "(n-1)!", "(n/2)!", "(n)!", "sin n!", "sinn(x)", "x^n/tangens(n+1)"})
        EXPECT_FALSE(reihenTermLesen(falsch)) << falsch;
}

// A record holds the text read with n written back, blanks removed, which
// reads again to the same term at every n.
TEST(Reihenterm, DerGespeicherteTextLiestSichWieGetippt)
{
    struct Fall {
        const char* getippt;
        const char* gespeichert;
    };
    const Fall faelle[] = {
        {"x^n/n!", "x^n/n!"},
        {"(-1)^n x^(2n+1)/(2n+1)!", "(-1)^n*x^(2n+1)/(2n+1)!"},
        {"sin n x", "sin(n)*x"},
        {"x/(2 N)!", "x/(2n)!"},
        {"nn*x", "n*n*x"},
        {"pin x", "pi*n*x"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.getippt);
        const std::optional<GelesenerTerm> g = reihenTermLesen(f.getippt);
        ASSERT_TRUE(g);
        EXPECT_EQ(reihenText(*g), f.gespeichert);
        const std::optional<GelesenerTerm> wieder = reihenTermLesen(reihenText(*g));
        ASSERT_TRUE(wieder);
        for (const double n : {-2.0, 0.0, 1.0, 3.0})
            EXPECT_EQ(reihenTerm(*wieder, n), reihenTerm(*g, n)) << n;
    }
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

namespace {

// 1 * 2 * ... over the whole numbers up to v (1 when there are none).
double fakultaet(double v)
{
    double f = 1;
    for (int k = 2; k <= v; ++k)
        f *= k;
    return f;
}

// The row of the last curve drawn (the end colour of the ramp) at the
// column of x, where it has a line end there.
std::optional<double> zeileDerLetztenKurve(const AufzeichnungsCanvas& c, double x)
{
    const double spalte = std::floor(380 + 30 * x);
    for (const auto& l : c.nur(AufzeichnungsCanvas::Art::Linie))
        if (l.farbe == QColor(250, 2, 1))
            for (const QPointF p : {l.a, l.b})
                if (p.x() == spalte)
                    return p.y();
    return std::nullopt;
}

} // namespace

// The series window as a pupil works it: the term typed in the input bar,
// blanks and all, the boxes of n and "Zeichnen". The last curve is the
// partial sum up to the last n: at x it lies at row 240 - 30*y on the
// unshifted sheet of unit 1, the sum worked out here. The window's defaults
// (n from 0 to 10) and the book's series first, then the edges.
TEST_F(Funktionsreihen, FensterZeichnetDieTeilsummeDesGetipptenTerms)
{
    struct Fall {
        const char* getippt;
        const char *von, *bis, *schritt; // nullptr: the window's defaults
        std::function<double(double n, double x)> glied;
    };
    const Fall faelle[] = {
        {"x^n/n!", nullptr, nullptr, nullptr, [](double n, double x) { return std::pow(x, n) / fakultaet(n); }},
        {"sin(n x)/n", "1", "10", "1", [](double n, double x) { return std::sin(n * x) / n; }},
        {"(-1)^n x^(2n+1)/(2n+1)!", "0", "10", "1",
         [](double n, double x) { return std::pow(-1, n) * std::pow(x, 2 * n + 1) / fakultaet(2 * n + 1); }},
        {"sin n x", "1", "3", "1", [](double n, double x) { return std::sin(n) * x; }},
        {"x^(2 n)/(2 n)!", "0", "6", "1", [](double n, double x) { return std::pow(x, 2 * n) / fakultaet(2 * n); }},
        // Every second n; n downwards; negative n; broken n with a comma.
        {"x^n/n!", "0", "4", "2", [](double n, double x) { return std::pow(x, n) / fakultaet(n); }},
        {"x^n", "2", "0", "-1", [](double n, double x) { return std::pow(x, n); }},
        {"n x", "-3", "-1", "1", [](double n, double x) { return n * x; }},
        {"n!", "0,5", "2,5", "1", [](double n, double) { return fakultaet(n); }},
    };
    // Sheet 1 with its coordinate system, its picture recorded.
    KoordinatensystemAnlegen(1);
    BlattFenster::oeffnen(1);
    Form77* f = oeffnen<Form77>("Form77");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->text(4)->text(), QStringLiteral("0"));
    EXPECT_EQ(f->text(5)->text(), QStringLiteral("10"));
    EXPECT_EQ(f->text(6)->text(), QStringLiteral("1"));
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.getippt);
        if (fall.von) {
            f->text(4)->setText(QString::fromLatin1(fall.von));
            f->text(5)->setText(QString::fromLatin1(fall.bis));
            f->text(6)->setText(QString::fromLatin1(fall.schritt));
        }
        AufzeichnungsCanvas aufzeichnung;
        renderZustand().ziele.anmelden(1, &aufzeichnung);
        eingabeTextSetzen(QStringLiteral(" f(x,n) = ") + QString::fromLatin1(fall.getippt));
        meldungen.clear();
        f->command(2)->click();
        renderZustand().ziele.abmelden(1);
        EXPECT_TRUE(meldungen.empty()) << meldungen.front().toStdString();
        const double von = f->text(4)->text().replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
        const double bis = f->text(5)->text().replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
        const double schritt = f->text(6)->text().toDouble();
        int anzahlN = 0;
        auto summe = [&](double x) {
            double y = 0;
            anzahlN = 0;
            for (double n = von; schritt > 0 ? n <= bis : n >= bis; n += schritt, ++anzahlN)
                y += fall.glied(n, x);
            return y;
        };
        for (const double x : {-1.0, 0.5, 1.0}) {
            const double y = summe(x);
            const std::optional<double> zeile = zeileDerLetztenKurve(aufzeichnung, x);
            ASSERT_TRUE(zeile) << x;
            EXPECT_NEAR(*zeile, 240 - 30 * y, 1.0) << "x = " << x << ", y = " << y;
        }
        EXPECT_EQ(f->kombi2()->count(), anzahlN);
    }
}

// A term the series window cannot draw is refused quoting the text as
// typed, blanks and all, in German and English; nothing is drawn or listed.
TEST_F(Funktionsreihen, AblehnungZitiertDenGetipptenText)
{
    struct Fall {
        const char* getippt;
        const char* bis;
        const char* deutsch; // what follows the quoted term (a word meant may follow)
        const char* englisch;
    };
    const Fall faelle[] = {
        // A "!" that closes no factorial the window reads: the refusal names those it reads.
        {"sin n x + x!", "10",
         " nicht ausgewertet werden: Das Zeichen \u201E!\u201C schlie\u00DFt keine Fakult\u00E4t, die das Fenster "
         "liest. Es liest n! und die Fakult\u00E4t einer Klammer a*n+b mit ganzen Zahlen a, b \u2265 0, etwa (2n)!, "
         "(2n+1)!, (n+1)! oder (2*n)!.",
         ": the character \"!\" closes no factorial the window reads. It reads n! and the factorial of a bracket "
         "a*n+b with whole numbers a, b \u2265 0, such as (2n)!, (2n+1)!, (n+1)! or (2*n)!."},
        {"x^n/(n - 1)!", "10",
         " nicht ausgewertet werden: Das Zeichen \u201E!\u201C schlie\u00DFt keine Fakult\u00E4t, die das Fenster "
         "liest. Es liest n! und die Fakult\u00E4t einer Klammer a*n+b mit ganzen Zahlen a, b \u2265 0, etwa (2n)!, "
         "(2n+1)!, (n+1)! oder (2*n)!.",
         ": the character \"!\" closes no factorial the window reads. It reads n! and the factorial of a bracket "
         "a*n+b with whole numbers a, b \u2265 0, such as (2n)!, (2n+1)!, (n+1)! or (2*n)!."},
        {"sinn x", "10", " nicht ausgewertet werden: Das Wort \u201Esinn\u201C ist unbekannt.", ": the word \"sinn\" is unknown."},
        {"x^n / tangens(n)", "10", " nicht ausgewertet werden: Das Wort \u201Etangens\u201C ist unbekannt.",
         ": the word \"tangens\" is unknown."},
        // 171! lies beyond the range of numbers: the first n named, with the
        // boxes that choose n.
        {"x^n / n!", "200",
         " f\u00FCr n = 171 nicht ausgewertet werden: Die Fakult\u00E4t liegt jenseits des Zahlbereichs "
         "(h\u00F6chstens 170!). Bitte pr\u00FCfen Sie \u201EAnfang n\u201C und \u201EEnde n\u201C.",
         " for n = 171: the factorial lies beyond the range of numbers (170! at most). Please check \"Anfang n\" and "
         "\"Ende n\"."},
    };
    for (const bool englisch : {false, true}) {
        kxtest::spracheSetzen(englisch ? QStringLiteral("english") : QStringLiteral("german"));
        Form77* f = oeffnen<Form77>("Form77");
        ASSERT_NE(f, nullptr);
        for (const Fall& fall : faelle) {
            SCOPED_TRACE(std::string(fall.getippt) + (englisch ? " english" : " german"));
            f->text(5)->setText(QString::fromLatin1(fall.bis));
            eingabeTextSetzen(QStringLiteral(" f(x,n) = ") + QString::fromLatin1(fall.getippt));
            meldungen.clear();
            const int vorher = anzahl(1);
            f->command(2)->click();
            ASSERT_EQ(meldungen.size(), 1u);
            const QString zitat = englisch ? QStringLiteral("The term \"%1\" cannot be evaluated")
                                           : QString::fromUtf8("Der Term \u201E%1\u201C kann");
            const QString anfang = zitat.arg(QString::fromLatin1(fall.getippt));
            const QString grund = QString::fromUtf8(englisch ? fall.englisch : fall.deutsch);
            EXPECT_TRUE(meldungen[0].startsWith(anfang + grund)) << meldungen[0].toStdString();
            EXPECT_EQ(anzahl(1), vorher);
            EXPECT_EQ(f->kombi2()->count(), 0);
        }
        f->text(5)->setText(QStringLiteral("10"));
    }
    kxtest::spracheSetzen(QStringLiteral("german"));
}

// A sheet file from before this reading, whose series record holds its term
// as typed with blanks removed (the n after "sin" in brackets), draws when
// it is loaded and redrawn the same as the record the window writes now for
// the text typed.
TEST_F(Funktionsreihen, AlteBlattdateiZeichnetWieZuvor)
{
    struct Fall {
        const char* getippt;
        const char* alterText;
    };
    const Fall faelle[] = {
        {"x^n/n!", "x^n/n!"},
        {"sin n x", "sin(n)x"},
        {"(-1)^n x^(2n+1)/(2n+1)!", "(-1)^nx^(2n+1)/(2n+1)!"},
    };
    KoordinatensystemAnlegen(1);
    BlattFenster::oeffnen(1);
    Form77* f = oeffnen<Form77>("Form77");
    ASSERT_NE(f, nullptr);
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.getippt);
        blattZustand().blattObjekte.setzeAnzahl(1, 1);
        eingabeTextSetzen(QStringLiteral(" f(x,n) = ") + QString::fromLatin1(fall.getippt));
        f->command(2)->click();
        ASSERT_EQ(anzahl(1), 2);
        AufzeichnungsCanvas neu, alt;
        renderZustand().ziele.anmelden(1, &neu);
        BlattNeuZeichnen(1, Ausgabeart::Bildschirm);
        // The file as it was written before: the term's text in fields 3
        // and 14 of the record.
        std::vector<QString> zeilen = blattdateiZeilen(blattZustand().blattObjekte, 1);
        const QString jetzt = feld(1, 2, 3).text();
        int ersetzt = 0;
        for (QString& z : zeilen)
            if (z == jetzt) {
                z = QString::fromLatin1(fall.alterText);
                ++ersetzt;
            }
        EXPECT_EQ(ersetzt, 2);
        Blattliste liste;
        QString grund;
        ASSERT_TRUE(blattdateiPruefen(zeilen, liste, &grund)) << grund.toStdString();
        blattlisteAnwenden(liste, 1, blattZustand());
        ASSERT_EQ(feld(1, 2, 14).text(), QString::fromLatin1(fall.alterText));
        renderZustand().ziele.anmelden(1, &alt);
        BlattNeuZeichnen(1, Ausgabeart::Bildschirm);
        renderZustand().ziele.abmelden(1);
        const auto linienNeu = neu.nur(Art::Linie), linienAlt = alt.nur(Art::Linie);
        ASSERT_FALSE(linienAlt.empty());
        ASSERT_EQ(linienAlt.size(), linienNeu.size());
        for (size_t k = 0; k < linienAlt.size(); ++k) {
            EXPECT_EQ(linienAlt[k].a, linienNeu[k].a) << k;
            EXPECT_EQ(linienAlt[k].b, linienNeu[k].b) << k;
            EXPECT_EQ(linienAlt[k].farbe, linienNeu[k].farbe) << k;
        }
    }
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
    EXPECT_FALSE(reiheZeichnen(gelesen("x^n"), 1, 1, 0, 0, {0, 2, 1}, 0, 0, ziel::svg));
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

// The window takes the term at the n whose numbers it writes longest,
// whichever end of the range it stands at: a sum of n that the evaluator
// holds at n = 1 but not at n = -100000, or not at n = 10^25 (written with
// its power of ten), is refused as too long, in German and English, and
// nothing is drawn or listed (before, the check read it at the first n only
// and the window drew the curves with holes). The plain series of 1/n lists
// its ten values and sums to the harmonic numbers.
TEST_F(Funktionsreihen, TermWirdBeimLaengstenNGeprueft)
{
    // The sum the evaluator is given, written here: x and k times the
    // number text of n.
    auto summe = [](const std::string& zahl, int k) {
        std::string t = "X";
        for (int i = 0; i < k; ++i)
            t += "+" + zahl;
        return t;
    };
    auto kuerzesteZuLange = [&](const std::string& zahl) {
        int k = 0;
        while (TermBefund(summe(zahl, k)) != Termbefund::ZuLang)
            ++k;
        return k;
    };
    const int negativ = kuerzesteZuLange("(-100000)"), gross = kuerzesteZuLange("(1*10^25)");
    ASSERT_LT(gross, negativ);
    ASSERT_EQ(TermBefund(summe("1", negativ)), Termbefund::Lesbar);
    auto getippt = [](int k) {
        QString t = QStringLiteral("x");
        for (int i = 0; i < k; ++i)
            t += QStringLiteral("+n");
        return t;
    };
    struct Fall {
        int k;
        const char *von, *bis, *schritt;
    };
    const Fall faelle[] = {
        {negativ, "1", "-100000", "-100001"},
        {negativ, "-100000", "1", "100001"},
        {gross, "1E25", "1E25", "1"},
        {gross, "1", "1E25", "1E25"},
    };
    const QString teile = QString::number(detail::kTermteileHoechstens);
    for (const bool englisch : {false, true}) {
        kxtest::spracheSetzen(englisch ? QStringLiteral("english") : QStringLiteral("german"));
        Form77* f = oeffnen<Form77>("Form77");
        ASSERT_NE(f, nullptr);
        for (const Fall& fall : faelle) {
            SCOPED_TRACE(std::string(fall.von) + " " + fall.bis);
            eingabeTextSetzen(QStringLiteral(" f(x,n) = ") + getippt(fall.k));
            meldungen.clear();
            const int vorher = anzahl(1);
            f->text(4)->setText(QString::fromLatin1(fall.von));
            f->text(5)->setText(QString::fromLatin1(fall.bis));
            f->text(6)->setText(QString::fromLatin1(fall.schritt));
            f->command(2)->click();
            const QString satz =
                englisch ? QStringLiteral("The term \"%1\" is too long to be evaluated: it may hold at most %2 numbers, "
                                          "operators and functions together.")
                               .arg(getippt(fall.k), teile)
                         : QString::fromUtf8("Der Term \u201E%1\u201C ist zu lang, um ausgewertet zu werden: Er darf "
                                             "höchstens %2 Zahlen, Rechenzeichen und Funktionen zusammen enthalten.")
                               .arg(getippt(fall.k), teile);
            EXPECT_EQ(meldungen, std::vector<QString>{satz});
            EXPECT_EQ(anzahl(1), vorher);
            EXPECT_EQ(f->kombi2()->count(), 0);
        }
        // The sum that 10^25 makes too long draws at n = 1.
        eingabeTextSetzen(QStringLiteral(" f(x,n) = ") + getippt(gross));
        f->text(4)->setText(QStringLiteral("1"));
        f->text(5)->setText(QStringLiteral("1"));
        f->text(6)->setText(QStringLiteral("1"));
        meldungen.clear();
        f->command(2)->click();
        EXPECT_TRUE(meldungen.empty());
        EXPECT_EQ(f->kombi2()->count(), 1);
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
    const std::vector<double> s = Spaltensumme(gelesen("1/n"), 1, 0, {1, 10, 1}, 0);
    double h = 0;
    for (int n = 1; n <= 10; ++n)
        h += 1.0 / n;
    EXPECT_NEAR(s[spalte(0)], h, 1e-12);
    EXPECT_NEAR(s[spalte(3)], h, 1e-12);
}

// "Zeichnen" with the factorial of a bracket in n: the last curve is the
// partial sum up to the last n, worked out here, in the window and again
// when the sheet is redrawn from its record; nothing is refused.
TEST_F(Funktionsreihen, FakultaetEinerKlammerInNWirdGelesen)
{
    struct Fall {
        const char* getippt;
        int von, bis;
        std::function<double(int n, double x)> glied;
    };
    const Fall faelle[] = {
        {"x^(n+1)/(n+1)!", 0, 8, [](int n, double x) { return std::pow(x, n + 1) / fakultaet(n + 1); }},
        {"x^(2*n)/(2*n)!", 0, 6, [](int n, double x) { return std::pow(x, 2 * n) / fakultaet(2 * n); }},
        {"(-1)^n x^(2*n+1)/(2*n+1)!", 0, 6,
         [](int n, double x) { return std::pow(-1, n) * std::pow(x, 2 * n + 1) / fakultaet(2 * n + 1); }},
        {"x^(3 n + 2)/(3 n + 2)!", 0, 4,
         [](int n, double x) { return std::pow(x, 3 * n + 2) / fakultaet(3 * n + 2); }},
        {"x^n/n!", 0, 8, [](int n, double x) { return std::pow(x, n) / fakultaet(n); }},
    };
    KoordinatensystemAnlegen(1);
    BlattFenster::oeffnen(1);
    kxtest::inJederEinstellung([&] {
        Form77* f = oeffnen<Form77>("Form77");
        ASSERT_NE(f, nullptr);
        for (const Fall& fall : faelle) {
            SCOPED_TRACE(fall.getippt);
            blattZustand().blattObjekte.setzeAnzahl(1, 1);
            f->text(4)->setText(QString::number(fall.von));
            f->text(5)->setText(QString::number(fall.bis));
            f->text(6)->setText(QStringLiteral("1"));
            eingabeTextSetzen(QStringLiteral(" f(x,n) = ") + QString::fromLatin1(fall.getippt));
            auto summe = [&](double x) {
                double y = 0;
                for (int n = fall.von; n <= fall.bis; ++n)
                    y += fall.glied(n, x);
                return y;
            };
            auto pruefen = [&](const AufzeichnungsCanvas& bild) {
                for (const double x : {-1.0, 0.5, 1.0}) {
                    const std::optional<double> zeile = zeileDerLetztenKurve(bild, x);
                    ASSERT_TRUE(zeile) << x;
                    EXPECT_NEAR(*zeile, 240 - 30 * summe(x), 1.0) << "x = " << x;
                }
            };
            {
                AufzeichnungsCanvas bild;
                renderZustand().ziele.anmelden(1, &bild);
                meldungen.clear();
                f->command(2)->click();
                renderZustand().ziele.abmelden(1);
                EXPECT_TRUE(meldungen.empty()) << meldungen.front().toStdString();
                EXPECT_EQ(f->kombi2()->count(), fall.bis - fall.von + 1);
                EXPECT_EQ(anzahl(1), 2);
                pruefen(bild);
            }
            // The record of the series draws the same when the sheet is redrawn.
            AufzeichnungsCanvas wieder;
            renderZustand().ziele.anmelden(1, &wieder);
            BlattNeuZeichnen(1, Ausgabeart::Bildschirm);
            renderZustand().ziele.abmelden(1);
            pruefen(wieder);
        }
    });
}

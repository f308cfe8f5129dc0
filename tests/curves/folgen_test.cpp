// Sequences and series as bars: the bars on a sheet and on the printer, the
// pause between them, the records of the sequence window, and the single
// values and partial sums.
#include "dezimalerwartung.h"
#include "kurven_testhilfe.h"

#include "analysis/Werkzeugflaechen.h"
#include "curves/Folgen.h"
#include "curves/Form31.h"
#include "curves/Form77.h"
#include "render/Canvas.h"
#include "render/Zeichenlauf.h"
#include "sheets/BlattFenster.h"
#include "sheets/Blattdatei.h"
#include "termui/Eingabeleiste.h"
#include "zahlfeldtabelle.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTimer>

#include <cmath>
#include <limits>
#include <string>

using namespace kx;

namespace {

using Art = AufzeichnungsCanvas::Art;

class Folgen : public kxtest::KurvenTest {
protected:
    void SetUp() override
    {
        KurvenTest::SetUp();
        renderZustand().ziele.anmelden(1, &bild);
        renderZustand().ziele.anmelden(ziel::drucker, &drucker);
    }

    // The bars drawn: the filled rectangles in order, as (left, value row,
    // right, axis row) with their colour; each must be outlined in black.
    struct Balken {
        double l, w, r, a;
        QColor farbe;
    };
    static std::vector<Balken> balken(const AufzeichnungsCanvas& c)
    {
        std::vector<Balken> v;
        const auto& e = c.eintraege();
        for (size_t i = 0; i < e.size(); ++i) {
            if (e[i].art != Art::Rechteck || !e[i].gefuellt
                || (e[i].farbe != QColor(255, 0, 0) && e[i].farbe != QColor(0, 255, 255)))
                continue;
            EXPECT_TRUE(i + 1 < e.size() && e[i + 1].art == Art::Rechteck && !e[i + 1].gefuellt &&
                        e[i + 1].farbe == QColor(0, 0, 0) && e[i + 1].a == e[i].a && e[i + 1].b == e[i].b);
            v.push_back({e[i].a.x(), e[i].a.y(), e[i].b.x(), e[i].b.y(), e[i].farbe});
        }
        return v;
    }

    AufzeichnungsCanvas bild, drucker;
};

const QColor rot(255, 0, 0);
const QColor cyan(0, 255, 255);

// A term as a record holds it, read back as its renderer reads it.
Folgenterm gespeichert(const char* text)
{
    const std::optional<Folgenterm> t = folgentextLesen(text);
    if (!t)
        ADD_FAILURE() << "does not read: " << text;
    return t.value_or(*folgentextLesen("0"));
}

} // namespace

TEST_F(Folgen, BalkenDerFolgeAufDemBlatt)
{
    FolgeZeichnen(gespeichert("2N+1"), 1, 1, 0, 0, 1, 3, 0, 0, 1, Objektart::FOLGE, 0);
    const auto b = balken(bild);
    ASSERT_EQ(b.size(), 3u);
    // n = 1: columns 395 to 425, rows 151 (one pixel short of 3) to 240.
    EXPECT_EQ(b[0].l, 395);
    EXPECT_EQ(b[0].r, 425);
    EXPECT_EQ(b[0].w, 151);
    EXPECT_EQ(b[0].a, 240);
    EXPECT_EQ(b[0].farbe, rot);
    EXPECT_EQ(b[1].l, 425);
    EXPECT_EQ(b[1].w, 91);
    EXPECT_EQ(b[2].w, 31);

    // Scale 2, ratio 3 and a shifted origin.
    bild.leeren();
    FolgeZeichnen(gespeichert("N"), 2, 3, 1, -2, 2, 2, 0, 0, 1, Objektart::FOLGE, 0);
    const auto c = balken(bild);
    ASSERT_EQ(c.size(), 1u);
    EXPECT_EQ(c[0].l, 380 + 30 + 30 - 7.5);
    EXPECT_EQ(c[0].r, c[0].l + 15);
    EXPECT_EQ(c[0].a, 240 + 60);
    EXPECT_EQ(c[0].w, 240 - 90 + 60 + 1);
}

TEST_F(Folgen, FunktionswoerterBehaltenIhrN)
{
    EXPECT_EQ(gespeichert("SIN(N)/N").inX(), "SIN(X)/X");
    EXPECT_EQ(gespeichert("LN(N)+SGN(N)+SINH(N)").inX(), "LN(X)+SGN(X)+SINH(X)");
    FolgeZeichnen(gespeichert("SIN(N)/N"), 0.1, 1, 0, 0, 1, 4, 0, 0, 1, Objektart::FOLGE, 0);
    const auto b = balken(bild);
    ASSERT_EQ(b.size(), 4u);
    for (int n = 1; n <= 4; ++n) {
        const double v = std::sin(n) / n;
        const double zeile = std::floor(240 - 300 * v);
        EXPECT_EQ(b[size_t(n - 1)].w, zeile + (v > 0 ? 1 : -1)) << n;
        EXPECT_EQ(b[size_t(n - 1)].l, std::floor(380 + 300.0 * n) - 150) << n;
    }
}

TEST_F(Folgen, KleineWerteUndLeereBereiche)
{
    // A value near 0 gives a bar of one pixel; 0 gives none; an undefined
    // value (1/n at 0) none, and the bars go on.
    FolgeZeichnen(gespeichert("1/N-1/N+0.001*(N-1)"), 1, 1, 0, 0, 0, 2, 0, 0, 1, Objektart::FOLGE, 0);
    const auto b = balken(bild);
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(b[0].w, 239);
    // A scale above 15 leaves no room for bars; nmin above nmax draws
    // nothing and does not pause.
    bild.leeren();
    FolgeZeichnen(gespeichert("N"), 16, 1, 0, 0, 1, 3, 0, 0, 1, Objektart::FOLGE, 0);
    QElapsedTimer uhr;
    uhr.start();
    FolgeZeichnen(gespeichert("N"), 1, 1, 0, 0, 5, 1, 0, 0, 1, Objektart::FOLGE, 5);
    EXPECT_LT(uhr.elapsed(), 4000); // a single pause would take 5 s
    EXPECT_TRUE(balken(bild).empty());
}

TEST_F(Folgen, ReiheStapeltTeilsummeUndGlied)
{
    FolgeZeichnen(gespeichert("N"), 1, 1, 0, 0, 1, 3, 0, 0, 1, Objektart::REIHE, 0);
    const auto b = balken(bild);
    // n = 1: only the increment (the sum before is 0); then sum and increment.
    ASSERT_EQ(b.size(), 5u);
    EXPECT_EQ(b[0].farbe, cyan);
    EXPECT_EQ(b[0].a, 240);
    EXPECT_EQ(b[0].w, 210);
    EXPECT_EQ(b[1].farbe, rot);
    EXPECT_EQ(b[1].w, 211);
    EXPECT_EQ(b[2].farbe, cyan);
    EXPECT_EQ(b[2].a, 211);
    EXPECT_EQ(b[2].w, 211 - 60);
    EXPECT_EQ(b[3].w, 240 - 90 + 1);
    EXPECT_EQ(b[4].w, 151 - 90);
    EXPECT_EQ(b[4].l, 455);

    // A term beyond 10000 beeps and is left out of the sum.
    bild.leeren();
    FolgeZeichnen(gespeichert("N^6"), 1, 1, 0, 0, 1, 6, 0, 0, 1, Objektart::REIHE, 0);
    EXPECT_EQ(piepser, 2);
    const auto c = balken(bild);
    ASSERT_EQ(c.size(), 7u);
    EXPECT_EQ(c.back().w, std::floor(240 - 30.0 * (1 + 64 + 729)) + 1 - std::floor(30.0 * 4096));
}

TEST_F(Folgen, DruckerSchneidetAmRahmen)
{
    // n = 1 .. 20 at unit 1: the bars from n = 10 on lie right of the frame
    // (column 635), the one of n = 9 is cut to nothing at its edge; the
    // value 40 is cut at the top row 30.
    FolgeZeichnen(gespeichert("40"), 1, 1, 0, 0, 1, 20, 0, 0, ziel::drucker, Objektart::FOLGE, 0);
    const auto b = balken(drucker);
    ASSERT_EQ(b.size(), 9u);
    EXPECT_EQ(b.back().l, 635);
    for (const auto& x : b) {
        EXPECT_EQ(x.w, 30);
        EXPECT_EQ(x.a, 240);
        EXPECT_LE(x.r, 635);
    }
    EXPECT_EQ(b.back().r, 635);
    EXPECT_TRUE(balken(bild).empty());

    // Series: the first increment is cut at the top; the second lies wholly
    // above the frame and is left out, its partial sum is cut.
    drucker.leeren();
    FolgeZeichnen(gespeichert("8"), 1, 1, 0, 0, 1, 2, 0, 0, ziel::drucker, Objektart::REIHE, 0);
    const auto c = balken(drucker);
    ASSERT_EQ(c.size(), 2u);
    EXPECT_EQ(c[0].farbe, cyan);
    EXPECT_EQ(c[0].w, 30);
    EXPECT_EQ(c[0].a, 240);
    EXPECT_EQ(c[1].farbe, rot);
    EXPECT_EQ(c[1].w, 30);
    EXPECT_EQ(c[1].l, 425);
}

TEST_F(Folgen, PauseLaesstDasBildWeiterMalen)
{
    bool ereignis = false;
    QTimer::singleShot(20, [&] { ereignis = true; });
    QElapsedTimer uhr;
    uhr.start();
    FolgeZeichnen(gespeichert("N"), 1, 1, 0, 0, 1, 2, 0, 0, 1, Objektart::FOLGE, 0.15);
    EXPECT_GE(uhr.elapsed(), 290);
    EXPECT_TRUE(ereignis);
    EXPECT_EQ(balken(bild).size(), 2u);
}

TEST(Folgenwerte, ErgebnistexteUndSummen)
{
    struct Fall {
        double v;
        const char* text;
    };
    for (const Fall& f : {Fall{3, " 3"}, Fall{0.5, "0.5"}, Fall{1.5, " 1.5"}, Fall{-0.25, "-0.25"},
                          Fall{0, " 0"}, Fall{-7, "-7"}})
        EXPECT_EQ(ergebnisText(Rechenwert::exakt(f.v), Ergebnismuster::schlichtMitNull()).gezeigt,
                  QString::fromLatin1(f.text))
            << f.v;
    // A member (von = bis: the value of the term) or a sum: its value, NaN
    // where a member is not defined, infinite beyond the range of numbers.
    const double nd = std::nan(""), inf = std::numeric_limits<double>::infinity();
    const struct {
        const char* term;
        double von, bis;
        double wert;
    } summen[] = {
        {"2N+1", 1, 1, 3},         {"2N+1", 1, 3, 15},        {"2N+1", 4, 3, 0},
        {"1/N", 0, 0, nd},         {"1/N", 0, 3, nd},         {"LN(N)", 0, 0, nd},
        {"LN(N)", -1, -1, nd},     {"2^N", 1100, 1100, inf}, {"2^N", 1099, 1100, inf},
        // Members each within the range whose sum is not (it read Inf).
        {"10^308", 1, 2, inf},     {"10^308*(2-N)", 1, 3, 0},
        // Members whose sum lies within their rounding: -0,1 + 0 + 0,1
        // (it summed to 2.8E-17).
        {"0.1*N-0.2", 1, 3, 0},
        // Small members keep their sum: (1 + 2 + 3) / 2^70, exact in binary.
        {"N/2^70", 1, 3, std::ldexp(6.0, -70)},
    };
    for (const auto& f : summen) {
        SCOPED_TRACE(std::string(f.term) + " " + std::to_string(f.von) + ".." + std::to_string(f.bis));
        const double v = (f.von == f.bis ? folgenwertBerechnen(gespeichert(f.term), f.von)
                                         : summeBerechnen(gespeichert(f.term), f.von, f.bis))
                             .wert();
        if (std::isnan(f.wert))
            EXPECT_TRUE(std::isnan(v)) << v;
        else
            EXPECT_EQ(v, f.wert);
    }
}

// A sum whose members cancel within their rounding shows 0: 0,1n - 0,2
// from 1 to 3 is -0,1 + 0 + 0,1 (it showed 2.77555756156289E-17); small
// members keep their sum: n · 10^-20 from 1 to 3 is 6E-20. In both languages,
// under the default and the German number settings.
TEST_F(Folgen, SummeOhneRundungsrest)
{
    renderZustand().ziele.abmelden(1);
    kxtest::inJederEinstellung([&](const kxtest::Einstellung&) {
        Form31* f = oeffnen<Form31>("Form31");
        ASSERT_NE(f, nullptr);
        const struct {
            const char* term;
            const char* summe;
        } faelle[] = {{"y = 2n+1", " 15"}, {"y = 0.1n-0.2", " 0"}, {"y = n*10^(-20)", " 6E-20"}};
        for (const auto& c : faelle) {
            SCOPED_TRACE(c.term);
            eingabeTextSetzen(QString::fromLatin1(c.term));
            f->text(1)->setText(QStringLiteral("1"));
            f->text(3)->setText(QStringLiteral("3"));
            f->command(2)->click();
            EXPECT_EQ(f->text(4)->text(), QString::fromLatin1(c.summe));
        }
        Fensterregister::instanz().schliessen(QStringLiteral("Form31"));
    });
}

int ziffernVon(long long zaehler)
{
    while (zaehler != 0 && zaehler % 10 == 0)
        zaehler /= 10;
    int n = 0;
    for (; zaehler != 0; zaehler /= 10)
        ++n;
    return n;
}

// f(n) and the partial sums of typed decimals show the true value
// zaehler / 10^stellen (exact in the decimals typed), read back to its
// nearest double and with no digit beyond it: 1,001^n - 1 at 1 is 0,001,
// not the doubles' „0.00099999999999989“, and 1,00001 - 1 is 1E-05, not
// „1.00000000000655E-05“. In both languages, under both number settings.
TEST_F(Folgen, GliedUndSummeZeigenDenWahrenWert)
{
    renderZustand().ziele.abmelden(1);
    const struct {
        const char* term;
        const char* von; // "nmin =", for a sum
        const char* n;
        int knopf; // 3 f(n), 2 the sum from nmin to n
        long long zaehler;
        int stellen;
    } faelle[] = {
        // the plainest cases and the controls first
        {" y = 2n+1", "1", "1", 3, 3, 0},
        {" y = 1,0001 - 1", "1", "1", 3, 1, 4},
        {" y = 1000,1 - 1000", "1", "1", 3, 1, 1},
        {" y = 1,001^n - 1", "1", "1", 3, 1, 3},
        {" y = 1,00001 - 1", "1", "1", 3, 1, 5},
        {" y = 0,1 + 0,2", "1", "1", 3, 3, 1},
        {" y = 1,1^n - 1", "1", "2", 3, 21, 2},
        {" y = 0,1n", "1", "3", 2, 6, 1},
        // 0,001 + 0,002001
        {" y = 1,001^n - 1", "1", "2", 2, 3001, 6},
        // -0,3 - 0,2 - 0,1 + 0 + 0,1 + 0,2 + 0,3
        {" y = 0,1n", "-3", "3", 2, 0, 0},
    };
    kxtest::inJederEinstellung([&](const kxtest::Einstellung&) {
        Form31* f = oeffnen<Form31>("Form31");
        ASSERT_NE(f, nullptr);
        for (const auto& c : faelle) {
            SCOPED_TRACE(std::string(c.term) + " n = " + c.n + (c.knopf == 2 ? " sum" : ""));
            eingabeTextSetzen(QString::fromLatin1(c.term));
            f->text(1)->setText(QString::fromLatin1(c.von));
            f->text(3)->setText(QString::fromLatin1(c.n));
            f->command(c.knopf)->click();
            const QString gezeigt = f->text(4)->text();
            const double wahr = double(c.zaehler) / std::pow(10.0, c.stellen);
            EXPECT_EQ(zahlLesenKomma(gezeigt), wahr) << gezeigt.toStdString();
            EXPECT_LE(kxtest::gezeigteZiffern(gezeigt), std::max(ziffernVon(c.zaehler), 1)) << gezeigt.toStdString();
        }
        Fensterregister::instanz().schliessen(QStringLiteral("Form31"));
    });
}

TEST_F(Folgen, FensterRechnetUndZeichnet)
{
    renderZustand().ziele.abmelden(1);
    Form31* f = oeffnen<Form31>("Form31");
    ASSERT_NE(f, nullptr);
    eingabeTextSetzen(QStringLiteral(" y = 2n+1"));
    f->command(3)->click();
    EXPECT_EQ(f->text(4)->text(), QStringLiteral(" 3"));
    f->text(3)->setText(QStringLiteral("3"));
    f->command(2)->click();
    EXPECT_EQ(f->text(4)->text(), QStringLiteral(" 15"));
    f->text(3)->setText(QStringLiteral("0"));
    f->command(2)->click();
    EXPECT_EQ(f->text(4)->text(), QStringLiteral(" 0"));
    // A sum of more terms than the step bound is not computed, and the
    // sum before does not stand beside the refusal.
    f->text(3)->setText(QStringLiteral("5000000"));
    f->command(2)->click();
    EXPECT_TRUE(f->text(4)->text().isEmpty());
    ASSERT_EQ(meldungen.size(), 1u);
    meldungen.clear();
    // A member or a sum without a value says so in the result box, without
    // a beep: not defined (1/n, ln(n) at 0), or beyond the range of numbers
    // (2^n at 1100).
    const struct {
        const char* term;
        const char* n;
        int knopf;
        QString text;
    } ohneWert[] = {
        {"1/n", "0", 3, nichtDefiniertText()},     {"ln(n)", "0", 3, nichtDefiniertText()},
        {"2^n", "1100", 3, zahlenbereichText()},   {"y = 1/n", "3", 2, nichtDefiniertText()},
        {"y = 2^n", "1100", 2, zahlenbereichText()}, {"sqr(n-2)", "1", 3, nichtDefiniertText()},
    };
    f->text(1)->setText(QStringLiteral("0"));
    const int piepserVorher = piepser;
    for (const auto& w : ohneWert) {
        SCOPED_TRACE(w.term);
        eingabeTextSetzen(QString::fromLatin1(w.term));
        f->text(3)->setText(QString::fromLatin1(w.n));
        f->text(4)->setText(QStringLiteral("7"));
        f->command(w.knopf)->click();
        EXPECT_EQ(f->text(4)->text(), w.text);
        EXPECT_TRUE(meldungen.empty());
    }
    EXPECT_EQ(piepser, piepserVorher);
    f->text(1)->setText(QStringLiteral("1"));
    f->text(3)->setText(QStringLiteral("0"));
    // A term the evaluator cannot read: the message, and no value of the
    // term before.
    eingabeTextSetzen(QStringLiteral(" y = 2n+1"));
    f->command(3)->click();
    ASSERT_EQ(f->text(4)->text(), QStringLiteral(" 1"));
    eingabeTextSetzen(QStringLiteral(" y = 2^-n"));
    f->command(3)->click();
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_TRUE(f->text(4)->text().isEmpty());
    meldungen.clear();
    eingabeTextSetzen(QStringLiteral(" y = 2n+1"));

    // nmin typed as 0.5 with a point; a pause with a comma.
    f->text(1)->setText(QStringLiteral("0.5"));
    f->text(2)->setText(QStringLiteral("3"));
    f->text(5)->setText(QStringLiteral("0,01"));
    EXPECT_DOUBLE_EQ(folgenPause(), 0.01);
    f->command(5)->click();
    ASSERT_EQ(anzahl(1), 2);
    EXPECT_EQ(feld(1, 2, 2).text(), QStringLiteral("REIHE"));
    EXPECT_EQ(feld(1, 2, 3).text(), QStringLiteral("2n+1"));
    EXPECT_DOUBLE_EQ(feld(1, 2, 8).zahl(), 0.5);
    EXPECT_EQ(feld(1, 2, 9).zahl(), 3);
    EXPECT_EQ(BlattFenster::offen(1)->windowTitle(), QStringLiteral("(1) y = 2n+1"));

    // More than 10000 values of n: the message names nmax, no record.
    f->text(2)->setText(QStringLiteral("20000"));
    f->command(4)->click();
    EXPECT_EQ(anzahl(1), 2);
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0], zuVieleSchritteText(Schrittmass::Glieder, QStringLiteral("nmax"), folgenGrenze));
}

TEST_F(Folgen, NeuzeichnenUeberspringtZuGrosseBereiche)
{
    renderZustand().ziele.abmelden(1);
    tafel->setzeAngehakt(1, true);
    shellZustand().farbeBalken = {1, 2, 3};
    Form31* f = oeffnen<Form31>("Form31");
    f->text(5)->setText(QStringLiteral("0"));
    eingabeTextSetzen(QStringLiteral("n"));
    f->text(2)->setText(QStringLiteral("2"));
    f->command(4)->click();
    ASSERT_EQ(anzahl(1), 2);
    // A crafted record with too wide a range draws nothing, and at once.
    blattZustand().blattObjekte.setzen(1, 2, 9, Zelle(1e9));
    BlattFenster* b = BlattFenster::offen(1);
    ASSERT_NE(b, nullptr);
    AufzeichnungsCanvas aufzeichnung;
    renderZustand().ziele.anmelden(1, &aufzeichnung);
    QElapsedTimer uhr;
    uhr.start();
    BlattNeuZeichnen(1, Ausgabeart::Bildschirm);
    EXPECT_LT(uhr.elapsed(), kxtest::kSofortMs);
    EXPECT_TRUE(balken(aufzeichnung).empty());
    // The record as written draws its two bars again.
    blattZustand().blattObjekte.setzen(1, 2, 9, Zelle(2));
    BlattNeuZeichnen(1, Ausgabeart::Bildschirm);
    EXPECT_EQ(balken(aufzeichnung).size(), 2u);
}

// The plainest sequences of a book, typed in the input bar as a user types
// them: the window's values at its default boxes and at n = 4, the partial
// sum from nmin = 1 to 4, the record it stores (the term as the check read
// it, blanks gone, n in lower case), and the bars a redraw of that record
// draws. Expected values come from the definition of each term.
TEST_F(Folgen, GetippteFolgenRechnenSpeichernUndZeichnenNeu)
{
    renderZustand().ziele.abmelden(1);
    tafel->setzeAngehakt(1, true);
    const struct {
        const char* getippt;
        const char* gespeichert;
        double (*a)(int);
    } faelle[] = {
        {"a(n) = n", "n", [](int n) { return double(n); }},
        {"a(n) = 1/n", "1/n", [](int n) { return 1.0 / n; }},
        {"a(n) = (-1)^n/n", "(-1)^n/n", [](int n) { return (n % 2 ? -1.0 : 1.0) / n; }},
        {"a(n) = sin n", "sin(n)", [](int n) { return std::sin(double(n)); }},
        {"a(n) = n mod 3", "nmod3", [](int n) { return double(n % 3); }},
        {"a(n) = e^n", "e^n", [](int n) { return std::exp(double(n)); }},
    };
    // The result box shows 15 significant digits.
    auto nahe = [](double gezeigt, double v) { EXPECT_NEAR(gezeigt, v, 1e-12 * (1 + std::fabs(v))); };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.getippt);
        blattZustandZuruecksetzen();
        Form31* f = oeffnen<Form31>("Form31");
        ASSERT_NE(f, nullptr);
        eingabeTextSetzen(QString::fromLatin1(fall.getippt));
        // The default boxes: nmin = 1, nmax = 10, n = 1.
        f->command(3)->click();
        nahe(kxtest::gezeigteZahl(f->text(4)->text()), fall.a(1));
        f->command(2)->click();
        nahe(kxtest::gezeigteZahl(f->text(4)->text()), fall.a(1));
        f->text(3)->setText(QStringLiteral("4"));
        f->command(3)->click();
        nahe(kxtest::gezeigteZahl(f->text(4)->text()), fall.a(4));
        f->command(2)->click();
        nahe(kxtest::gezeigteZahl(f->text(4)->text()), fall.a(1) + fall.a(2) + fall.a(3) + fall.a(4));
        EXPECT_TRUE(meldungen.empty());

        f->text(2)->setText(QStringLiteral("4"));
        f->text(5)->setText(QStringLiteral("0"));
        f->command(4)->click();
        ASSERT_EQ(anzahl(1), 2);
        EXPECT_EQ(feld(1, 2, 3).text(), QString::fromLatin1(fall.gespeichert));
        Fensterregister::instanz().schliessen(QStringLiteral("Form31"));

        // A redraw reads the stored text again: at unit 1 the bar of n
        // spans the columns 380 + 30n - 15 to + 30, from the axis row 240
        // to the row of the value, one pixel nearer the axis; a member 0
        // has none.
        // A record written before holds the same text: set it as such.
        blattZustand().blattObjekte.setzen(1, 2, 3, Zelle(fall.gespeichert));
        AufzeichnungsCanvas aufzeichnung;
        renderZustand().ziele.anmelden(1, &aufzeichnung);
        BlattNeuZeichnen(1, Ausgabeart::Bildschirm);
        std::vector<Balken> erwartet;
        for (int n = 1; n <= 4; ++n) {
            const double v = fall.a(n), zeile = std::floor(240 - 30 * v);
            const double sgn = v > 0 ? 1 : v < 0 ? -1 : 0;
            const double w = std::abs(zeile - 240) > 1 ? zeile + sgn : 240 - sgn;
            if (w != 240)
                erwartet.push_back({365.0 + 30 * n, w, 395.0 + 30 * n, 240, rot});
        }
        const auto b = balken(aufzeichnung);
        ASSERT_EQ(b.size(), erwartet.size());
        for (size_t i = 0; i < b.size(); ++i) {
            EXPECT_EQ(b[i].l, erwartet[i].l) << i;
            EXPECT_EQ(b[i].w, erwartet[i].w) << i;
            EXPECT_EQ(b[i].r, erwartet[i].r) << i;
            EXPECT_EQ(b[i].a, 240) << i;
        }
        // A record whose text the check does not read draws nothing, and
        // says nothing.
        blattZustand().blattObjekte.setzen(1, 2, 3, Zelle(QStringLiteral("SINN")));
        aufzeichnung.leeren();
        BlattNeuZeichnen(1, Ausgabeart::Bildschirm);
        EXPECT_TRUE(balken(aufzeichnung).empty());
        EXPECT_TRUE(meldungen.empty());
        renderZustand().ziele.abmelden(1);
    }
}

// Turns of the event loop while a drawing lets events through: a timer that
// fires at every turn counts them. When the drawing would go on letting
// events through, the count ends it by closing its target.
class FolgenDurchlaesse : public QObject {
public:
    explicit FolgenDurchlaesse(int abbrechenNach) : abbrechenNach_(abbrechenNach)
    {
        zeitgeber_.setInterval(0);
        connect(&zeitgeber_, &QTimer::timeout, this, [this] {
            if (!zeichnungLaeuft())
                return;
            if (++anzahl == abbrechenNach_)
                renderZustand().ziele.abmelden(1);
        });
        zeitgeber_.start();
    }
    int anzahl = 0;

private:
    int abbrechenNach_;
    QTimer zeitgeber_;
};

TEST_F(Folgen, NurDasFensterZeigtDieGliederEinzeln)
{
    // The window draws 50 members one by one with its pause of 0: it lets
    // events through after each. A zoom or a shift of the sheet afterwards
    // draws all 50 at once, with the window open or closed: the window's
    // pause belongs to its own drawing, not to a redraw of the sheet.
    renderZustand().ziele.abmelden(1);
    Form31* f = oeffnen<Form31>("Form31");
    ASSERT_NE(f, nullptr);
    f->text(5)->setText(QStringLiteral("0"));
    f->text(2)->setText(QStringLiteral("50"));
    eingabeTextSetzen(QStringLiteral("1"));
    {
        FolgenDurchlaesse d(1000);
        f->command(4)->click();
        EXPECT_GE(d.anzahl, 50);
    }
    ASSERT_EQ(anzahl(1), 2);
    BlattFenster* b = BlattFenster::offen(1);
    ASSERT_NE(b, nullptr);

    for (const bool fensterOffen : {true, false}) {
        if (!fensterOffen) {
            Fensterregister::instanz().schliessen(QStringLiteral("Form31"));
            QApplication::processEvents();
            ASSERT_DOUBLE_EQ(folgenPause(), 1);
        }
        for (const Mauszeiger z : {Mauszeiger::Zoom, Mauszeiger::VerschiebungX}) {
            SCOPED_TRACE(testing::Message() << "window open " << fensterOffen << ", mode " << int(z));
            AufzeichnungsCanvas aufzeichnung;
            renderZustand().ziele.anmelden(1, &aufzeichnung);
            b->setzeMauszeiger(z);
            FolgenDurchlaesse d(1);
            b->mausDruecken(1, {400, 200});
            EXPECT_EQ(d.anzahl, 0);
            EXPECT_EQ(balken(aufzeichnung).size(), 50u);
        }
    }
}

// A bound beyond the range of numbers: a record holding it would make the
// saved sheet file unreadable, and a sum up to it would read 0, as did 1/n
// at n = 1E999. All are refused with the message; the sheet file stays
// readable.
TEST_F(Folgen, ZahlJenseitsDesBereichsWirdAbgewiesen)
{
    renderZustand().ziele.abmelden(1);
    Form31* f = oeffnen<Form31>("Form31");
    ASSERT_NE(f, nullptr);
    f->text(5)->setText(QStringLiteral("0"));
    eingabeTextSetzen(QStringLiteral("1/n"));
    struct Fall {
        const char* nmin;
        const char* nmax;
        int knopf;
        const char* feld; // the box the refusal names
    };
    for (const Fall& fall : {Fall{"1", "1E999", 4, "nmax"}, Fall{"-1E999", "3", 5, "nmin"},
                             Fall{"1", "1E999", 2, "n"}, Fall{"1", "1E999", 3, "n"}, Fall{"-1E999", "3", 2, "nmin"}}) {
        meldungen.clear();
        f->text(1)->setText(QString::fromLatin1(fall.nmin));
        f->text(2)->setText(QString::fromLatin1(fall.nmax));
        f->text(3)->setText(QString::fromLatin1(fall.nmax));
        f->text(4)->setText(QString());
        f->command(fall.knopf)->click();
        EXPECT_EQ(meldungen, std::vector<QString>{zahlZuGrossText(QString::fromLatin1(fall.feld))}) << fall.knopf;
        EXPECT_EQ(anzahl(1), 0) << fall.knopf;
        EXPECT_TRUE(f->text(4)->text().isEmpty()) << fall.knopf;
    }
    f->text(1)->setText(QStringLiteral("1"));
    f->text(2)->setText(QStringLiteral("3"));
    f->command(4)->click();
    ASSERT_EQ(anzahl(1), 2);
    Blattliste liste;
    QString grund;
    EXPECT_TRUE(blattdateiPruefen(blattdateiZeilen(blattZustand().blattObjekte, 1), liste, &grund))
        << grund.toStdString();
}

// The sequence and the series of functions read "sin n" as sin(n), and the
// check reads the text as typed: a refusal quotes what the user typed, not
// the term with brackets the window builds from it, in either language.
TEST_F(Folgen, AblehnungZitiertDieEingabeWieGetippt)
{
    const struct {
        const char* fenster;
        const char* bar;
        const char* zitat;
    } faelle[] = {
        {"Form31", " y = sin n + zwei", "sin n + zwei"},
        {"Form31", " y = sqr n * wurzel", "sqr n * wurzel"},
        {"Form77", " f(x,n) = x^n*sin n + zwei", "x^n*sin n + zwei"},
    };
    for (const char* sprache : {"german", "english"}) {
        kxtest::spracheSetzen(QString::fromLatin1(sprache));
        const bool en = englischeOberflaeche();
        for (const auto& f : faelle) {
            SCOPED_TRACE(std::string(sprache) + " " + f.fenster + f.bar);
            QWidget* w = Fensterregister::instanz().aktivieren(QString::fromLatin1(f.fenster));
            ASSERT_NE(w, nullptr);
            eingabeTextSetzen(QString::fromUtf8(f.bar));
            meldungen.clear();
            if (auto* folge = qobject_cast<Form31*>(w))
                folge->command(3)->click();
            else
                qobject_cast<Form77*>(w)->command(2)->click();
            ASSERT_EQ(meldungen.size(), 1u);
            const QString anfang = en ? QStringLiteral("The term \"%1\" cannot be evaluated")
                                      : QString::fromUtf8("Der Term \u201E%1\u201C kann nicht ausgewertet werden");
            EXPECT_TRUE(meldungen[0].startsWith(anfang.arg(QString::fromUtf8(f.zitat)))) << meldungen[0].toStdString();
        }
    }
    kxtest::spracheSetzen(QStringLiteral("german"));
    // Read as typed, "sin n" is still sin(n): the first member is sin 1.
    Form31* f = oeffnen<Form31>("Form31");
    eingabeTextSetzen(QStringLiteral(" y = sin n"));
    meldungen.clear();
    f->command(3)->click();
    EXPECT_TRUE(meldungen.empty());
    EXPECT_NEAR(kxtest::gezeigteZahl(f->text(4)->text()), std::sin(1.0), 1e-12);
}

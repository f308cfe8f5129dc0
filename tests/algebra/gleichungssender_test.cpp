// Every equation window hands on the equation as the one check read it: the
// equation programs get the line the sender writes from the read equation,
// and the windows that search with the evaluator get the term it writes
// from it. Driven as a user works: the equation typed, the button pressed,
// the answer read where the window shows it, with the real equation
// programs of the build.
#include "wurzelliste.h"
#include "algebra/Form12.h"
#include "algebra/Form16.h"
#include "algebra/Form3.h"
#include "algebra/Form8.h"
#include "algebra/Gleichungsaufgaben.h"
#include "algebra_testhilfe.h"
#include "exchange/Austauschprotokoll.h"
#include "shell/Rueckfrage.h"
#include "shell/ShellZustand.h"
#include "term/TermAuswerten.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <numeric>
#include <optional>
#include <set>
#include <vector>

using namespace kx;

namespace {

// What a window shows for an equation: the values of its solution lines
// ("r1 = 1.784125", "r = 1,784125"), the letters they name, and the whole
// text.
struct Gezeigt {
    std::vector<double> loesungen;
    QString buchstaben;
    QString text;
};

Gezeigt gezeigteLoesungen(const QString& text, const QString& loesungszeilen)
{
    static const QRegularExpression zeile(QStringLiteral(R"(^\s*([a-z])\d*\s*=\s*(-?\d+(?:[.,]\d+)?)\s*$)"),
                                          QRegularExpression::MultilineOption);
    Gezeigt g{{}, {}, text};
    for (auto m = zeile.globalMatch(loesungszeilen); m.hasNext();) {
        const QRegularExpressionMatch z = m.next();
        g.buchstaben += z.captured(1);
        g.loesungen.push_back(z.captured(2).replace(QLatin1Char(','), QLatin1Char('.')).toDouble());
    }
    return g;
}

// The value of a task line (an equation in x) at x, as the evaluator reads
// it; nothing where it has none.
std::optional<double> zeilenwert(const std::string& zeile, double x)
{
    std::string t = "(";
    for (const char c : zeile)
        t += c == '=' ? std::string(")-(") : std::string(1, c);
    t += ")";
    TermNormieren(t);
    const double w = TermAuswerten(t, x, VorbereitenAuswerten);
    const bool fehler = termZustand().fehlerFlag != 0;
    termZustand().fehlerFlag = 0;
    if (fehler || !std::isfinite(w))
        return std::nullopt;
    return w;
}

// The root of f between a and b, where f changes its sign, by bisection.
double nullstelle(const std::function<double(double)>& f, double a, double b)
{
    for (int i = 0; i < 200; ++i) {
        const double m = (a + b) / 2;
        if ((f(a) < 0) == (f(m) < 0))
            a = m;
        else
            b = m;
    }
    return (a + b) / 2;
}

class GleichungssenderTest : public kxtest::AlgebraTest {
protected:
    void SetUp() override
    {
        AlgebraTest::SetUp();
        shellZustandZuruecksetzen();
        Austauschprotokoll::instanz().zuruecksetzen();
        Austauschprotokoll::instanz().setzeZeitlimit(30000);
    }
    void TearDown() override
    {
        form3.reset();
        form16.reset();
        shellZustandZuruecksetzen();
        Austauschprotokoll::instanz().zuruecksetzen();
        AlgebraTest::TearDown();
    }
    static bool fertig(const char* wer)
    {
        const QString name = QString::fromLatin1(wer);
        return kxtest::warteBis([&] { return !Austauschprotokoll::instanz().wartet(name); }, 30000);
    }
    static void tippen(QLineEdit* box, const QString& text)
    {
        box->clear();
        QTest::keyClicks(box, text);
    }

    // The window, made and shown the first time it is needed.
    template <class Fenster> static Fenster& offen(std::unique_ptr<Fenster>& fenster)
    {
        if (!fenster) {
            fenster = std::make_unique<Fenster>();
            fenster->show();
        }
        return *fenster;
    }

    // The windows that send equations, each driven as a user works: the
    // equation typed into its box, the button pressed.
    Gezeigt form3Senden(const QString& gleichung, int befehl)
    {
        offen(form3);
        form3->kombi1()->clearEditText();
        QTest::keyClicks(form3->kombi1(), gleichung);
        QTest::mouseClick(form3->befehl(befehl), Qt::LeftButton);
        EXPECT_TRUE(fertig("Form3"));
        const QString t = Form3::inhalt(form3->text1());
        return gezeigteLoesungen(t, t);
    }
    Gezeigt form3Liste(const QString& gleichung)
    {
        offen(form3);
        form3->text4()->clear();
        form3->text2()->clear();
        QTest::keyClicks(form3->text2(), gleichung);
        QTest::mouseClick(form3->command(1), Qt::LeftButton);
        EXPECT_TRUE(fertig("Form3"));
        const QString t = Form3::inhalt(form3->text4());
        return gezeigteLoesungen(t, t);
    }
    Gezeigt form16Senden(const QString& gleichung)
    {
        offen(form16);
        tippen(form16->text1(), gleichung);
        form16->text2()->clear();
        QTest::mouseClick(form16->command(3), Qt::LeftButton);
        EXPECT_TRUE(fertig("Form16"));
        const QString t = form16->text3Inhalt();
        return gezeigteLoesungen(t, t);
    }
    // Six decimals, from the window's range and step.
    static Gezeigt form12Loesen(const QString& gleichung)
    {
        Form12 f;
        f.show();
        tippen(f.text1(), gleichung);
        f.hBildlauf1()->setValue(6);
        QTest::mouseClick(f.command(3), Qt::LeftButton);
        return gezeigteLoesungen(f.liste(), f.liste());
    }
    // With y = 1 beside it, from the start x that the test gives (the search
    // walks downhill from it) and the window's start y and step; the value
    // of the equation's own letter.
    static Gezeigt form8Loesen(const QString& gleichung, const QString& xStart)
    {
        Form8 f;
        f.show();
        tippen(f.text(1), gleichung);
        tippen(f.text(2), QStringLiteral("y = 1"));
        tippen(f.text(3), xStart);
        QTest::mouseClick(f.command(3), Qt::LeftButton);
        const QString x = f.label(4)->text() + f.text(6)->text(), y = f.label(5)->text() + f.text(7)->text();
        return gezeigteLoesungen(x + QLatin1Char(' ') + y + QLatin1Char(' ') + f.text(8)->text() + QLatin1Char(' ')
                           + f.label(8)->text(),
                       x);
    }

    QTemporaryDir bin;
    kxtest::PfadVorn pfad{bin.path()};
    std::unique_ptr<Form3> form3;
    std::unique_ptr<Form16> form16;
};

// The equation windows, each by the source that reads its equation boxes
// with gleichungLesen and hands the reading to a sender: the table below
// drives every one of them.
const std::set<QString> kGleichungsfenster = {
    QStringLiteral("algebra/Form3.cpp"),  // glypha ("Berechnen", the list) and aequor ("numerisch")
    QStringLiteral("algebra/Form16.cpp"), // eqsolva
    QStringLiteral("algebra/Form12.cpp"), // the zero search
    QStringLiteral("algebra/Form8.cpp"),  // the compass search of a system
};

TEST(Gleichungssender, JedesGleichungsfensterLiestSeineGleichungEinmal)
{
    std::map<QString, int> leser = kxtest::aufrufeInDenQuellen(QRegularExpression(QStringLiteral(R"(\bgleichungLesen\()")));
    leser.erase(QStringLiteral("algebra/Gleichungsaufgaben.cpp"));
    std::set<QString> fenster;
    for (const auto& [datei, n] : leser)
        fenster.insert(datei);
    EXPECT_EQ(fenster, kGleichungsfenster) << "an equation window came or went: drive it in the table below";
    // No window reads an equation beside the one reader, nor writes one
    // beside the one writing: an entry of equations is named only as the
    // entry a window hands to the reader, lesarten::gleichung by the windows
    // of the equation programs, lesarten::gleichungMitE (a lone e Euler's
    // number) by those that search with the evaluator.
    const auto namen = [](const char* muster) {
        std::set<QString> dateien;
        for (const auto& [datei, n] : kxtest::aufrufeInDenQuellen(QRegularExpression(QString::fromLatin1(muster))))
            dateien.insert(datei);
        return dateien;
    };
    EXPECT_EQ(namen(R"(\blesarten::gleichung\b)"),
              (std::set<QString>{QStringLiteral("algebra/Form3.cpp"), QStringLiteral("algebra/Form16.cpp")}));
    EXPECT_EQ(namen(R"(\blesarten::gleichungMitE\b)"),
              (std::set<QString>{QStringLiteral("algebra/Form12.cpp"), QStringLiteral("algebra/Form8.cpp")}));
    EXPECT_EQ(kxtest::aufrufeInDenQuellen(QRegularExpression(QStringLiteral(R"(\blesarten::gleichung(MitE)?\b)"))),
              kxtest::aufrufeInDenQuellen(QRegularExpression(
                  QStringLiteral(R"(\bgleichungLesen\([^;]*?\blesarten::gleichung(MitE)?\b)"))));
    std::map<QString, int> maske = kxtest::aufrufeInDenQuellen(
        QRegularExpression(QStringLiteral(R"(\b(funktionswoerterMaskieren|getipptenTermLesen)\()")));
    for (const QString& f : kGleichungsfenster)
        EXPECT_EQ(maske.count(f), 0u) << f.toStdString();
}

#if defined(KX_GLYPHA) && defined(KX_AEQUOR) && defined(KX_EQSOLVA)
// The plainest equations first, then pi before a letter and a letter
// before a function word, a number or pi, which the check reads as
// products: every window solves each equation its program can
// (glypha those of degree 1 or 2 with exact numbers, eqsolva the linear
// ones, aequor, the zero search and the compass search all of them), shows
// the solutions in the user's letter, and the line a program got is true at
// them. The values are the test's own, with the language's pi, 3.14159.
TEST_F(GleichungssenderTest, JedesFensterLoestDieGeleseneGleichung)
{
    ASSERT_TRUE(QFile::link(QStringLiteral(KX_GLYPHA), bin.filePath("glypha")));
    ASSERT_TRUE(QFile::link(QStringLiteral(KX_AEQUOR), bin.filePath("aequor")));
    ASSERT_TRUE(QFile::link(QStringLiteral(KX_EQSOLVA), bin.filePath("eqsolva")));
    const double pi = 3.14159;
    const QString glyphaNicht = QString::fromUtf8(kGlyphaUnloesbar);
    const QString eqsolvaNicht = QStringLiteral("Nicht linear.\r\n\r\n");
    const struct {
        const char* gleichung;
        char buchstabe;
        std::vector<double> loesungen; // in increasing order
        bool glypha;                   // solved by glypha, else its refusal
        bool eqsolva;                  // solved by eqsolva, else "Nicht linear."
    } faelle[] = {
        {"x^2 = 4", 'x', {-2, 2}, true, false},
        {"2x+1 = 5", 'x', {2}, true, true},
        {"e^x = 2", 'x', {std::log(2.0)}, false, false},
        {"pi r^2 = 10", 'r', {-std::sqrt(10 / pi), std::sqrt(10 / pi)}, false, false},
        {"2 pi r = 10", 'r', {5 / pi}, false, false},
        // A letter before a function word, a digit or pi is a factor: the
        // programs get x*LN(X), x*2^x, r*PI as the check read them.
        {"x ln(x) = 2", 'x', {nullstelle([](double x) { return x * std::log(x) - 2; }, 1, 3)}, false, false},
        {"r sqr(r) = 8", 'r', {4}, false, false},      // r^(3/2) = 8
        {"x 2^x = 8", 'x', {2}, false, false},         // x 2^x < 0 for x < 0, rising for x > 0
        {"x abs(x) = 4", 'x', {2}, false, false},      // x|x| = 4 only for x > 0
        {"r pi = 1", 'r', {1 / pi}, false, false},
        {"x(x+1) = 6", 'x', {-3, 2}, true, false},
    };
    // Six decimals as the programs and the boxes show them.
    const auto gleich = [](const std::vector<double>& gezeigt, const std::vector<double>& erwartet) {
        if (gezeigt.size() != erwartet.size())
            return false;
        for (size_t i = 0; i < gezeigt.size(); ++i)
            if (std::fabs(gezeigt[i] - erwartet[i]) > 1.5e-6)
                return false;
        return true;
    };
    const auto zeilen = [&] {
        QStringList z = QString::fromLatin1(kxtest::dateiBytes(ordner.datei(QStringLiteral("gleichun.txt"))))
                            .split(QStringLiteral("\r\n"));
        z.removeAll(QString());
        return z;
    };
    for (const bool englisch : {false, true}) {
        kxtest::LocaleWahl zahlen{englisch ? QLocale::c() : kxtest::deutsch()};
        kxtest::spracheSetzen(englisch ? QStringLiteral("english") : QStringLiteral("german"));
        form3.reset();
        form16.reset();
        for (const auto& f : faelle) {
            const QString g = QString::fromUtf8(f.gleichung);
            const QString b(QLatin1Char(f.buchstabe));
            SCOPED_TRACE(std::string(f.gleichung) + (englisch ? " english" : " german"));
            // Each program's line holds at every solution.
            const auto zeileGilt = [&](const char* programm) {
                for (const QString& z : zeilen())
                    for (const double x : f.loesungen) {
                        const std::optional<double> w = zeilenwert(z.toStdString(), x);
                        EXPECT_TRUE(w && std::fabs(*w) < 1e-4)
                            << programm << ": " << z.toStdString() << " at " << x;
                    }
            };

            Gezeigt z = form3Senden(g, 2);
            EXPECT_TRUE(gleich(z.loesungen, f.loesungen)) << "numerisch: " << z.text.toStdString();
            EXPECT_EQ(z.buchstaben, b.repeated(qsizetype(f.loesungen.size())));
            zeileGilt("aequor");

            z = form3Senden(g, 1);
            if (f.glypha) {
                std::vector<double> l = z.loesungen;
                std::sort(l.begin(), l.end());
                EXPECT_TRUE(gleich(l, f.loesungen)) << "Berechnen: " << z.text.toStdString();
                EXPECT_TRUE(z.text.contains(QStringLiteral("L = {"))) << z.text.toStdString();
            } else {
                EXPECT_EQ(z.text, glyphaNicht);
            }
            zeileGilt("glypha");
            // The list gets the same answer, closed by its line of dashes.
            const QString einzeln = f.glypha ? z.text.chopped(2) : glyphaNicht + QStringLiteral("\r\n");
            z = form3Liste(g);
            EXPECT_EQ(z.text, einzeln + QString(80, u'-') + QStringLiteral("\r\n"));

            z = form16Senden(g);
            if (f.eqsolva)
                EXPECT_EQ(z.text, b + QStringLiteral(" = 2\r\n\r\n"));
            else
                EXPECT_EQ(z.text, eqsolvaNicht);
            zeileGilt("eqsolva");

            z = form12Loesen(g);
            EXPECT_TRUE(gleich(z.loesungen, f.loesungen)) << "beliebig: " << z.text.toStdString();
            EXPECT_EQ(z.buchstaben, b.repeated(qsizetype(f.loesungen.size())));

            z = form8Loesen(g, QStringLiteral("1"));
            EXPECT_TRUE(gleich(z.loesungen, {f.loesungen.back()})) << "System: " << z.text.toStdString();
            EXPECT_EQ(z.buchstaben, b);
        }
    }
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join(u'|').toStdString();
}

// A fraction before a letter and its square is a factor of the power, as
// the check reads it: "1/2x^2" is x^2/2. "Berechnen" and the list show the
// solution set of a x^2 + b x + c = 0, each set worked out here from the
// row's exact coefficients; the controls (the fraction after the square,
// before a plain letter, on the right side) first. The line goes to glypha
// as the one writer wrote it.
TEST_F(GleichungssenderTest, BruchVorBuchstabeUndQuadratIstFaktor)
{
    ASSERT_TRUE(QFile::link(QStringLiteral(KX_GLYPHA), bin.filePath("glypha")));
    struct Bruch {
        long long z, n;
    };
    const auto gekuerzt = [](long long z, long long n) {
        const long long g = std::gcd(z < 0 ? -z : z, n < 0 ? -n : n);
        return n < 0 ? Bruch{-z / g, -n / g} : Bruch{z / g, n / g};
    };
    const auto mal = [&](Bruch a, Bruch b) { return gekuerzt(a.z * b.z, a.n * b.n); };
    const auto plus = [&](Bruch a, Bruch b) { return gekuerzt(a.z * b.n + b.z * a.n, a.n * b.n); };
    const auto durch = [&](Bruch a, Bruch b) { return gekuerzt(a.z * b.n, a.n * b.z); };
    const auto wurzel = [](long long v) {
        const auto w = static_cast<long long>(std::llround(std::sqrt(double(v))));
        EXPECT_EQ(w * w, v) << "the rows have rational solutions";
        return w;
    };
    const auto text = [](Bruch b) {
        return b.n == 1 ? QString::number(b.z) : QStringLiteral("%1/%2").arg(b.z).arg(b.n);
    };
    // The solution set of a x^2 + b x + c = 0 as glypha writes it.
    const auto menge = [&](Bruch a, Bruch b, Bruch c) {
        std::vector<Bruch> l;
        if (a.z == 0) {
            l.push_back(durch(Bruch{-c.z, c.n}, b));
        } else {
            const Bruch d = plus(mal(b, b), mal(Bruch{-4, 1}, mal(a, c)));
            const Bruch w{wurzel(d.z), wurzel(d.n)};
            for (const long long vz : {-1, 1})
                l.push_back(durch(plus(Bruch{-b.z, b.n}, Bruch{vz * w.z, w.n}), mal(Bruch{2, 1}, a)));
            std::sort(l.begin(), l.end(), [](Bruch p, Bruch q) { return p.z * q.n < q.z * p.n; });
            if (l[0].z == l[1].z && l[0].n == l[1].n)
                l.pop_back();
        }
        QStringList t;
        for (const Bruch& r : l)
            t << text(r);
        return QStringLiteral("L = {") + t.join(QStringLiteral("; ")) + QLatin1Char('}');
    };
    const struct {
        const char* gleichung;
        Bruch a, b, c; // a x^2 + b x + c = 0
    } faelle[] = {
        {"x^2/2 = 8", {1, 2}, {0, 1}, {-8, 1}},
        {"1/2x = 3", {0, 1}, {1, 2}, {-3, 1}},
        {"x^2 = 1/2x", {1, 1}, {-1, 2}, {0, 1}},
        {"1/2x^2 = 8", {1, 2}, {0, 1}, {-8, 1}},
        {"3/2x^2 = 6", {3, 2}, {0, 1}, {-6, 1}},
        {"2/3x^2 = 6", {2, 3}, {0, 1}, {-6, 1}},
        {"1/2x^2 - 2 = 0", {1, 2}, {0, 1}, {-2, 1}},
        {"1/4x^2 + 1/2x = 2", {1, 4}, {1, 2}, {-2, 1}},
    };
    // The line of the solution set in what a box shows.
    const auto mengenzeile = [](const QString& gezeigt) {
        for (const QString& z : gezeigt.split(QStringLiteral("\r\n")))
            if (z.startsWith(QStringLiteral("L = ")))
                return z;
        return QString();
    };
    kxtest::inJederEinstellung([&] {
        form3.reset();
        for (const auto& f : faelle) {
            SCOPED_TRACE(f.gleichung);
            const QString g = QString::fromUtf8(f.gleichung);
            const QString l = menge(f.a, f.b, f.c);
            const Gezeigt einzeln = form3Senden(g, 1);
            EXPECT_EQ(mengenzeile(einzeln.text), l) << einzeln.text.toStdString();
            const Gezeigt liste = form3Liste(g);
            EXPECT_EQ(mengenzeile(liste.text), l) << liste.text.toStdString();
        }
    });
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join(u'|').toStdString();
}

// An equation with more roots in the range than the list holds: "numerisch"
// shows the 200 nearest 0, in increasing order. The roots are the test's
// own: each sign change of x cos(x) - 0,2 on a fine grid, halved down.
TEST_F(GleichungssenderTest, NumerischZeigtDieLoesungenNaheNull)
{
    ASSERT_TRUE(QFile::link(QStringLiteral(KX_AEQUOR), bin.filePath("aequor")));
    std::vector<double> wurzeln = kxtest::wurzelnVonXCosX();
    const size_t gezeigt = 200;
    ASSERT_GT(wurzeln.size(), gezeigt);
    wurzeln.resize(gezeigt);
    std::sort(wurzeln.begin(), wurzeln.end());
    kxtest::inJederEinstellung([&] {
        form3.reset();
        const Gezeigt z = form3Senden(QStringLiteral("x cos x = 0,2"), 2);
        ASSERT_EQ(z.loesungen.size(), gezeigt) << z.text.left(200).toStdString();
        for (size_t i = 0; i < gezeigt; ++i)
            EXPECT_NEAR(z.loesungen[i], wurzeln[i], 1.5e-6) << i;
        EXPECT_EQ(z.buchstaben, QString(qsizetype(gezeigt), u'x'));
    });
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join(u'|').toStdString();
}

// A letter before a function word whose equation has roots without end:
// "numerisch" and "beliebig" show roots of the equation (each a change of
// its sign within the six decimals shown), never that it cannot be solved,
// and the line aequor got holds at the first positive root, which the test
// finds itself.
TEST_F(GleichungssenderTest, BuchstabeVorFunktionswortIstEinProdukt)
{
    ASSERT_TRUE(QFile::link(QStringLiteral(KX_AEQUOR), bin.filePath("aequor")));
    const struct {
        const char* gleichung;
        std::function<double(double)> f; // left side minus right side
        double von, bis;                 // the first positive root lies between
    } faelle[] = {
        {"x sin(x) = 1", [](double x) { return x * std::sin(x) - 1; }, 1, 1.5},
        {"x cos(x) = 0,5", [](double x) { return x * std::cos(x) - 0.5; }, 0.1, 1},
        {"2x sin(x) = 1", [](double x) { return 2 * x * std::sin(x) - 1; }, 0.5, 1},
    };
    const auto istWurzel = [](const std::function<double(double)>& f, double x) {
        return (f(x - 1e-5) < 0) != (f(x + 1e-5) < 0);
    };
    for (const bool englisch : {false, true}) {
        kxtest::LocaleWahl zahlen{englisch ? QLocale::c() : kxtest::deutsch()};
        kxtest::spracheSetzen(englisch ? QStringLiteral("english") : QStringLiteral("german"));
        form3.reset();
        for (const auto& f : faelle) {
            SCOPED_TRACE(std::string(f.gleichung) + (englisch ? " english" : " german"));
            const QString g = QString::fromUtf8(f.gleichung);
            Gezeigt z = form3Senden(g, 2);
            EXPECT_FALSE(z.loesungen.empty()) << "numerisch: " << z.text.toStdString();
            for (const double x : z.loesungen)
                EXPECT_TRUE(istWurzel(f.f, x)) << "numerisch: " << x;
            const double erste = nullstelle(f.f, f.von, f.bis);
            const QStringList zeilen = QString::fromLatin1(kxtest::dateiBytes(ordner.datei(QStringLiteral("gleichun.txt"))))
                                           .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
            ASSERT_EQ(zeilen.size(), 1);
            const std::optional<double> w = zeilenwert(zeilen[0].toStdString(), erste);
            EXPECT_TRUE(w && std::fabs(*w) < 1e-9) << zeilen[0].toStdString();

            z = form12Loesen(g);
            EXPECT_FALSE(z.loesungen.empty()) << "beliebig: " << z.text.toStdString();
            for (const double x : z.loesungen)
                EXPECT_TRUE(istWurzel(f.f, x)) << "beliebig: " << x;
        }
    }
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join(u'|').toStdString();
}

// A lone e is what the window computes with: Euler's number in the windows
// that search with the evaluator ("beliebig" and the system), where E is
// never a letter; a letter like any other in the windows of the equation
// programs. Each window's check reads it the same way, so that what the
// window shows is what its check read: 2,718282 from the searches; from the
// programs e's own value, and the refusal of a second letter where e is
// one beside x, as for any other letter.
TEST_F(GleichungssenderTest, EinEinzelnesEIstWasDasFensterRechnet)
{
    ASSERT_TRUE(QFile::link(QStringLiteral(KX_GLYPHA), bin.filePath("glypha")));
    ASSERT_TRUE(QFile::link(QStringLiteral(KX_AEQUOR), bin.filePath("aequor")));
    ASSERT_TRUE(QFile::link(QStringLiteral(KX_EQSOLVA), bin.filePath("eqsolva")));
    const double e = std::exp(1.0);
    const auto gleich = [](const std::vector<double>& gezeigt, const std::vector<double>& erwartet) {
        if (gezeigt.size() != erwartet.size())
            return false;
        for (size_t i = 0; i < gezeigt.size(); ++i)
            if (std::fabs(gezeigt[i] - erwartet[i]) > 1.5e-6)
                return false;
        return true;
    };
    const struct {
        const char* gleichung;
        char buchstabe;
        double loesung;
    } suche[] = {
        {"x = e", 'x', e},
        {"2t = e", 't', e / 2},
        {"e^x = e", 'x', 1},
        {"t = 1/e", 't', 1 / e},
        {"(e) = x", 'x', e},
    };
    for (const bool englisch : {false, true}) {
        kxtest::LocaleWahl zahlen{englisch ? QLocale::c() : kxtest::deutsch()};
        kxtest::spracheSetzen(englisch ? QStringLiteral("english") : QStringLiteral("german"));
        form3.reset();
        form16.reset();
        for (const auto& f : suche) {
            const QString g = QString::fromUtf8(f.gleichung);
            const QString b(QLatin1Char(f.buchstabe));
            SCOPED_TRACE(std::string(f.gleichung) + (englisch ? " english" : " german"));
            Gezeigt z = form12Loesen(g);
            EXPECT_TRUE(gleich(z.loesungen, {f.loesung})) << "beliebig: " << z.text.toStdString();
            EXPECT_EQ(z.buchstaben, b);
            z = form8Loesen(g, QStringLiteral("1"));
            EXPECT_TRUE(gleich(z.loesungen, {f.loesung})) << "System: " << z.text.toStdString();
            EXPECT_EQ(z.buchstaben, b);
        }

        SCOPED_TRACE(englisch ? "english" : "german");
        // "numerisch" and "Berechnen": e is the equation's letter.
        Gezeigt z = form3Senden(QStringLiteral("e = 4"), 2);
        EXPECT_TRUE(gleich(z.loesungen, {4})) << z.text.toStdString();
        EXPECT_EQ(z.buchstaben, QStringLiteral("e"));
        z = form3Senden(QStringLiteral("2e - 1 = 7"), 1);
        EXPECT_TRUE(gleich(z.loesungen, {4})) << z.text.toStdString();
        EXPECT_EQ(z.buchstaben, QStringLiteral("e"));
        // Beside x, e is a second letter, refused as y is.
        const QString zweiBuchstaben = form3Senden(QStringLiteral("x = y"), 2).text;
        EXPECT_FALSE(zweiBuchstaben.isEmpty());
        EXPECT_EQ(form3Senden(QStringLiteral("x = e"), 2).text, zweiBuchstaben);
        EXPECT_EQ(form3Senden(QStringLiteral("x = e"), 1).text, zweiBuchstaben);
        // Two linear equations in x and e.
        offen(form16);
        tippen(form16->text1(), QStringLiteral("x + e = 3"));
        tippen(form16->text2(), QStringLiteral("x - e = 1"));
        QTest::mouseClick(form16->command(3), Qt::LeftButton);
        EXPECT_TRUE(fertig("Form16"));
        z = gezeigteLoesungen(form16->text3Inhalt(), form16->text3Inhalt());
        ASSERT_EQ(z.buchstaben.size(), 2) << z.text.toStdString();
        const qsizetype x = z.buchstaben.indexOf(u'x'), ee = z.buchstaben.indexOf(u'e');
        ASSERT_TRUE(x >= 0 && ee >= 0) << z.text.toStdString();
        EXPECT_TRUE(gleich({z.loesungen[size_t(x)], z.loesungen[size_t(ee)]}, {2, 1})) << z.text.toStdString();
    }
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join(u'|').toStdString();
}
#endif

} // namespace

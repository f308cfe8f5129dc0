// A user constant d after a number in the input bar of "beliebig": the name
// of the constant, never the exponent "D" of a number. Driven as a user does:
// the constants set, the input bar typed, the graph button pressed, and the
// line on the sheet or the message read.
#include "testhilfe.h"
#include "analyse_testhilfe.h"

#include "analysis/Form10.h"
#include "common/Cp1252.h"
#include "render/Graph.h"
#include "sheets/Plotprozeduren.h"
#include "shell/Rueckfrage.h"
#include "shell/ShellZustand.h"
#include "shell/Termpruefung.h"

#include <QLocale>
#include <QMessageBox>
#include <QPushButton>

#include <cmath>
#include <functional>
#include <vector>

using namespace kx;
using namespace kxtest;

namespace {

class KonstanteD : public AnalyseTest {
protected:
    void SetUp() override
    {
        AnalyseTest::SetUp();
        Form10::setzePlotprozeduren(Form10::standardPlotprozeduren());
        setzeNachrichtenersatz([this](QMessageBox& box) {
            meldungen_.push_back(box.text());
            return QMessageBox::Ok;
        });
    }
    void TearDown() override
    {
        setzeNachrichtenersatz({});
        QLocale::setDefault(QLocale(QLocale::C));
        AnalyseTest::TearDown();
    }

    // Whether sheet 1 (unit 1, no shift) shows the graph's colour at (x, y),
    // allowing for the rounding of the join by two rows.
    static bool graphBei(double x, double y)
    {
        const QImage& b = BlattFenster::offen(1)->canvas()->bild();
        const int spalte = int(std::lround(380 + 30 * x)) - 125;
        const int zeile = int(std::lround(240 - 30 * y)) - 30;
        for (int r = zeile - 2; r <= zeile + 2; ++r)
            if (b.valid(spalte, r) && b.pixelColor(spalte, r) == QColor(10, 20, 30))
                return true;
        return false;
    }

    std::vector<QString> meldungen_;
};

// Under the default and the German number settings, in German and English.
void unterJederSpracheUndZahl(const std::function<void()>& fall)
{
    for (const bool deutscheZahlen : {false, true})
        for (const char* sprache : {"deutsch", "english"}) {
            SCOPED_TRACE(std::string(sprache) + (deutscheZahlen ? " / German numbers" : " / default numbers"));
            QLocale::setDefault(deutscheZahlen ? QLocale(QLocale::German, QLocale::Germany) : QLocale(QLocale::C));
            kxtest::spracheSetzen(QString::fromLatin1(sprache));
            fall();
        }
}

// With the constants d = 1,5 and a = 2 (and k = 2d+1 after them), a d after
// a number is d: the terms draw with the values computed here. Before, each
// was refused as a number with the exponent "D", suggesting 2*10^(-1).
TEST_F(KonstanteD, DNachEinerZahlIstDieKonstante)
{
    ShellZustand& z = shellZustand();
    z.nutzerNamen[1] = QStringLiteral("d");
    z.nutzerDefinitionen[1] = QStringLiteral("1,5");
    z.nutzerNamen[2] = QStringLiteral("a");
    z.nutzerDefinitionen[2] = QStringLiteral("2");
    z.nutzerNamen[3] = QStringLiteral("k");
    z.nutzerDefinitionen[3] = QStringLiteral("k = 2d+1");
    const double d = 1.5, a = 2, k = 2 * d + 1;
    const struct {
        const char* eingabe;
        std::function<double(double)> f;
    } faelle[] = {
        {" y = x^2", [](double x) { return x * x; }},
        {" y = x^2-2d-1", [&](double x) { return x * x - 2 * d - 1; }},
        {" y = 2d+1", [&](double) { return 2 * d + 1; }},
        {" y = 2d x+a", [&](double x) { return 2 * d * x + a; }},
        {" y = k", [&](double) { return k; }},
        {" y = x-2d", [&](double x) { return x - 2 * d; }},
    };
    Form10* f = form10Oeffnen();
    ASSERT_NE(f, nullptr);
    unterJederSpracheUndZahl([&] {
        EXPECT_EQ(konstantenDefinitionFehler(3), QString());
        for (const auto& fall : faelle) {
            SCOPED_TRACE(fall.eingabe);
            meldungen_.clear();
            const BlattObjekte& objekte = blattZustand().blattObjekte;
            const int vorher = objekte.anzahl(1);
            eingabeTextSetzen(QString::fromUtf8(fall.eingabe));
            mausKlick(f->command(9), Qt::LeftButton);
            EXPECT_TRUE(meldungen_.empty()) << (meldungen_.empty() ? "" : meldungen_[0].toStdString());
            ASSERT_NE(BlattFenster::offen(1), nullptr);
            // The graph recorded (vorher + 1: the coordinate system comes
            // first) has the values, and the sheet shows them.
            ASSERT_EQ(objekte.anzahl(1), vorher == 0 ? 2 : vorher + 1);
            const std::string term = toCp1252(objekte.feld(1, objekte.anzahl(1), 3).text());
            for (double x : {-1.0, 0.0, 1.3, 1.5}) {
                std::string t = term;
                double wert = 0;
                TermMitKonstantenAuswerten(wert, t, x, 10);
                EXPECT_NEAR(wert, fall.f(x), 1e-12) << term << " at x = " << x;
                EXPECT_TRUE(graphBei(x, fall.f(x))) << "x = " << x << ", y = " << fall.f(x);
            }
        }
    });
}

// Where no constant d exists, a number with "D" is refused naming the number
// as typed, with the number as the language writes it; a constant d does
// not make an upper-case D its name (names are read in their case).
TEST_F(KonstanteD, OhneKonstanteDBleibtDerExponentAbgelehnt)
{
    const struct {
        const char* eingabe;
        bool mitD; // the constant d defined
        const char* zahl;
        const char* gemeint;
    } faelle[] = {
        {" y = 1D3", false, "1D3", "1*10^3"},
        {" y = x^2-2d-1", false, "2d-1", "2*10^(-1)"},
        {" y = 2,5d-4*x", false, "2,5d-4", "2,5*10^(-4)"},
        {" y = 1D3", true, "1D3", "1*10^3"},
    };
    Form10* f = form10Oeffnen();
    ASSERT_NE(f, nullptr);
    unterJederSpracheUndZahl([&] {
        const bool en = englischeOberflaeche();
        for (const auto& fall : faelle) {
            SCOPED_TRACE(fall.eingabe);
            shellZustand().nutzerNamen[1] = fall.mitD ? QStringLiteral("d") : QString();
            shellZustand().nutzerDefinitionen[1] = fall.mitD ? QStringLiteral("1,5") : QString();
            meldungen_.clear();
            eingabeTextSetzen(QString::fromUtf8(fall.eingabe));
            const QString term = QString::fromUtf8(fall.eingabe).mid(5);
            mausKlick(f->command(9), Qt::LeftButton);
            ASSERT_EQ(meldungen_.size(), 1u);
            const QString soll =
                en ? QStringLiteral("The term \"%1\" cannot be evaluated: the number \"%2\" has an exponent the "
                                    "language does not know. Did you mean \"%3\"?")
                         .arg(term, QString::fromUtf8(fall.zahl), QString::fromUtf8(fall.gemeint))
                   : QString::fromUtf8("Der Term \u201E%1\u201C kann nicht ausgewertet werden: Die Zahl \u201E%2\u201C "
                                       "hat einen Exponenten, den die Sprache nicht kennt. Meinten Sie \u201E%3\u201C?")
                         .arg(term, QString::fromUtf8(fall.zahl), QString::fromUtf8(fall.gemeint));
            EXPECT_EQ(meldungen_[0], soll);
        }
    });
}

} // namespace

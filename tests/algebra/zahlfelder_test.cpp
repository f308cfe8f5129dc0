// The number boxes of the algebra windows are read whole, as a pupil types
// them: a fraction or a constant term is its value, and any other text is
// refused naming its box or cell, with nothing computed. Each window's
// defaults first, then the cases found in class, then the texts every box
// takes and those it refuses, under plain and German number settings and in
// both languages.
#include "algebra/AlgebraZustand.h"
#include "zahlfeldtabelle.h"
#include "algebra/Form12.h"
#include "algebra/Form35.h"
#include "algebra/Form54.h"
#include "algebra/Form8.h"
#include "algebra/Form9.h"
#include "algebra/Koeffiziententext.h"
#include "algebra/Matrix.h"
#include "algebra_testhilfe.h"
#include "analysis/Themenfenster.h"
#include "shell/Fensterhilfen.h"
#include "shell/ShellZustand.h"
#include "shell/Zahlfeld.h"

#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>

using namespace kx;

namespace {

// The table's texts and refusal (zahlfeldtabelle.h).
constexpr double kAlgPi = kxtest::kPiDerSprache;
using AlgText = kxtest::Zahltext;
const std::vector<AlgText> kAlgTexte = kxtest::lesbareZahltexte();
const std::vector<const char*> kAlgKeineZahlen = kxtest::keineZahltexte();

// The refusal of a box as the recorded message box gives it.
QString algMeldung(const QString& feld, const char* text)
{
    return QStringLiteral("Kurvanix|") + kxtest::keineZahlText(feld, QString::fromUtf8(text), englischeOberflaeche());
}

double algWert(const QString& text)
{
    double w = 0;
    return konstantenwertLesen(text, w) ? w : std::numeric_limits<double>::quiet_NaN();
}

class AlgZahlfelder : public kxtest::AlgebraTest {
protected:
    void TearDown() override
    {
        shellZustandZuruecksetzen();
        AlgebraTest::TearDown();
    }
    // The body under plain and German number settings, in German and English.
    void ueberall(const std::function<void()>& pruefen)
    {
        kxtest::unterJederEinstellung([&] {
            algebraZustandZuruecksetzen();
            meldungen.clear();
            pruefen();
        });
    }
};

TEST_F(AlgZahlfelder, GaussZellen)
{
    ueberall([this] {
        Form35 f;
        f.setzeWarten([](double) {});
        f.hscroll1()->setValue(2);
        auto rechnen = [&f](std::vector<std::vector<const char*>> zeilen) {
            for (size_t r = 0; r < zeilen.size(); ++r)
                for (size_t c = 0; c < zeilen[r].size(); ++c)
                    f.feld(int(r) + 1, int(c) + 1)->setText(QString::fromUtf8(zeilen[r][c]));
            f.berechnen();
        };
        // The cells as the window opens: all 0, a system without a solution,
        // and no message.
        f.berechnen();
        EXPECT_TRUE(meldungen.isEmpty());

        // x = t, y = 0: the solution (to its eight decimals) is the cell's
        // value; an empty cell is 0.
        for (const AlgText& t : kAlgTexte) {
            SCOPED_TRACE(t.text);
            rechnen({{"1", "", t.text}, {"0", "1", "0"}});
            EXPECT_NEAR(algWert(f.loesung(1)->text()), t.wert, 1e-8 * std::max(1.0, std::fabs(t.wert)));
        }
        EXPECT_TRUE(meldungen.isEmpty());

        rechnen({{"1", "0", "7"}, {"0", "1", "8"}});
        for (const char* falsch : kAlgKeineZahlen) {
            SCOPED_TRACE(falsch);
            meldungen.clear();
            rechnen({{"1", falsch, "1"}, {"0", "1", "2"}});
            EXPECT_EQ(meldungen, QStringList{algMeldung(QStringLiteral("a12"), falsch)});
            EXPECT_NEAR(algWert(f.loesung(1)->text()), 7, 1e-12);
            EXPECT_NEAR(algWert(f.loesung(2)->text()), 8, 1e-12);
        }
        // The right side is named as its column head says.
        meldungen.clear();
        rechnen({{"1", "0", "3x"}, {"0", "1", "2"}});
        EXPECT_EQ(meldungen, QStringList{algMeldung(QStringLiteral("b1"), "3x")});
    });
}

TEST_F(AlgZahlfelder, MatrixZellen)
{
    ueberall([this] {
        Matrix f;
        f.hscroll1()->setValue(2);
        auto setzen = [&f](int m, std::vector<std::vector<const char*>> zeilen) {
            for (size_t r = 0; r < zeilen.size(); ++r)
                for (size_t c = 0; c < zeilen[r].size(); ++c)
                    f.feld(m, int(r) + 1, int(c) + 1)->setText(QString::fromUtf8(zeilen[r][c]));
        };
        auto ergebnis = [&f] { return koeffizientLesen(ergebnisLesen(f.feld(3, 1, 1))); };
        // The cells as the window opens: 0 times 0.
        f.produktBilden();
        EXPECT_EQ(ergebnis(), 0);
        EXPECT_TRUE(meldungen.isEmpty());

        setzen(2, {{"1", "0"}, {"0", "1"}});
        for (const AlgText& t : kAlgTexte) {
            SCOPED_TRACE(t.text);
            setzen(1, {{t.text, "0"}, {"0", "1"}});
            f.produktBilden();
            EXPECT_NEAR(ergebnis(), t.wert, 1e-9 * std::max(1.0, std::fabs(t.wert)));
        }
        EXPECT_TRUE(meldungen.isEmpty());

        setzen(1, {{"5", "0"}, {"0", "1"}});
        f.produktBilden();
        for (const char* falsch : kAlgKeineZahlen) {
            SCOPED_TRACE(falsch);
            meldungen.clear();
            setzen(1, {{"1", falsch}, {"0", "1"}});
            f.produktBilden();
            EXPECT_EQ(meldungen, QStringList{algMeldung(QStringLiteral("Matrix 1, a12"), falsch)});
            EXPECT_EQ(ergebnis(), 5);
        }
    });
}

TEST_F(AlgZahlfelder, NullstellenImBereich)
{
    ueberall([this] {
        analyseZustandZuruecksetzen();
        Form12 f;
        auto loesungen = [&f](const QString& gleichung, const char* von, const QString& bis, const char* schritt) {
            f.text1()->setText(gleichung);
            f.text(3)->setText(QString::fromUtf8(von));
            f.text(4)->setText(bis);
            f.text(5)->setText(QString::fromUtf8(schritt));
            f.command(3)->click();
            QStringList z = f.liste().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
            if (!z.isEmpty())
                z.removeFirst();  // the equation
            return z;
        };
        // The boxes as the window opens.
        EXPECT_EQ(loesungen(QStringLiteral("x^2 = 4"), "-10", QStringLiteral("10"), "0,1").size(), 2);
        // A step of pi/4 is no step of 0.
        EXPECT_EQ(loesungen(QStringLiteral("x^2 = 4"), "-10", QStringLiteral("10"), "pi/4").size(), 2);
        EXPECT_TRUE(meldungen.isEmpty());

        // Zeros at Xmin - 1/2 and Xmin + 1/2: only the second lies in
        // [Xmin, Xmin + 1], so Xmin is the typed value.
        for (const AlgText& t : kAlgTexte) {
            SCOPED_TRACE(t.text);
            const QString a = QString::number(t.wert - 0.5, 'g', 15), b = QString::number(t.wert + 0.5, 'g', 15);
            const QStringList z = loesungen(QStringLiteral("(x - (%1))*(x - (%2)) = 0").arg(a, b), t.text,
                                            QString::number(t.wert + 1, 'g', 15), "0,01");
            ASSERT_EQ(z.size(), 1);
            EXPECT_NEAR(algWert(z[0].section(QLatin1Char('='), 1)), t.wert + 0.5, 0.06);
        }
        EXPECT_TRUE(meldungen.isEmpty());

        const QString vorher = f.liste();
        for (const char* falsch : kAlgKeineZahlen) {
            SCOPED_TRACE(falsch);
            meldungen.clear();
            loesungen(QStringLiteral("x^2 = 4"), "-10", QString::fromUtf8(falsch), "0,1");
            EXPECT_EQ(meldungen, QStringList{algMeldung(QStringLiteral("Xmax"), falsch)});
            EXPECT_EQ(f.liste(), vorher);
        }
    });
}

TEST_F(AlgZahlfelder, ZweiGleichungen)
{
    ueberall([this] {
        QPointer<Form8> f = new Form8;
        f->setAttribute(Qt::WA_DeleteOnClose);
        auto rechnen = [&f](const char* x, const char* y, const char* schritt) {
            f->text(1)->setText(QStringLiteral("x = 1"));
            f->text(2)->setText(QStringLiteral("y = 2"));
            f->text(3)->setText(QString::fromUtf8(x));
            f->text(4)->setText(QString::fromUtf8(y));
            f->text(5)->setText(QString::fromUtf8(schritt));
            f->command(3)->click();
        };
        // The start values and the step as the window opens, then a step of
        // pi/10 and the start at (1/2; sqr(2)): the system's solution each
        // time, not "the step is 0".
        rechnen(qPrintable(f->text(3)->text()), qPrintable(f->text(4)->text()), qPrintable(f->text(5)->text()));
        for (const auto& [x, y, h] : {std::tuple{"0", "0", "0,1"}, std::tuple{"0", "0", "pi/10"},
                                      std::tuple{"1/2", "sqr(2)", "1/8"}, std::tuple{"-1/3", "2pi", "2,5"}}) {
            SCOPED_TRACE(std::string(x) + " " + y + " " + h);
            rechnen(x, y, h);
            EXPECT_NEAR(algWert(f->text(6)->text()), 1, 1e-6);
            EXPECT_NEAR(algWert(f->text(7)->text()), 2, 1e-6);
            EXPECT_TRUE(f->label(8)->text().isEmpty()) << f->label(8)->text().toStdString();
        }
        EXPECT_TRUE(meldungen.isEmpty());

        const QString x = f->text(6)->text();
        for (const char* falsch : kAlgKeineZahlen) {
            SCOPED_TRACE(falsch);
            meldungen.clear();
            rechnen("0", "0", falsch);
            EXPECT_EQ(meldungen, QStringList{algMeldung(QStringLiteral("Step"), falsch)});
            EXPECT_EQ(f->text(6)->text(), x);
        }
        delete f.data();
    });
}

TEST_F(AlgZahlfelder, TeilerUndPrimfaktoren)
{
    ueberall([this] {
        Form54 g;
        // The boxes as the window opens are empty: no numbers, no result.
        g.command(3)->click();
        EXPECT_TRUE(meldungen.isEmpty());
        g.text(1)->setText(QStringLiteral("2^10"));
        g.text(2)->setText(QStringLiteral("96"));
        g.command(3)->click();
        EXPECT_EQ(ergebnisLesen(g.text(11)), QStringLiteral(" 32"));
        for (const char* falsch : kAlgKeineZahlen) {
            SCOPED_TRACE(falsch);
            meldungen.clear();
            g.text(2)->setText(QString::fromUtf8(falsch));
            g.command(2)->click();
            const QString name = englischeOberflaeche() ? QStringLiteral("Number 2") : QStringLiteral("Zahl 2");
            EXPECT_EQ(meldungen, QStringList{algMeldung(name, falsch)});
            EXPECT_EQ(ergebnisLesen(g.text(11)), QStringLiteral(" 32"));
        }

        Form9 p;
        p.text2()->setText(QStringLiteral("2^10/8"));
        p.befehl(5)->click();
        EXPECT_EQ(p.text4()->text(), QString::fromUtf8(" 128 = 2·2·2·2·2·2·2"));
        for (const char* falsch : kAlgKeineZahlen) {
            SCOPED_TRACE(falsch);
            meldungen.clear();
            p.text2()->setText(QString::fromUtf8(falsch));
            p.befehl(5)->click();
            EXPECT_EQ(meldungen, QStringList{algMeldung(QStringLiteral("n"), falsch)});
            EXPECT_EQ(p.text4()->text(), QString::fromUtf8(" 128 = 2·2·2·2·2·2·2"));
        }
    });
}

} // namespace

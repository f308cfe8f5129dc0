// The factorisation window as the polynomial window's "Z/p" opens it: the
// result lines from the polynomial window's boxes, the refusals, and a long
// run that can be stopped or ended by closing the window.
#include "algebra/AlgebraFenster.h"
#include "algebra/Form60.h"
#include "algebra_testhilfe.h"
#include "analysis/AnalyseFenster.h"
#include "analysis/Form45.h"
#include "render/Zeichenlauf.h"
#include "sheets/BlattFenster.h"
#include "sheets/BlattZustand.h"
#include "shell/Fensterregister.h"
#include "shell/ShellFenster.h"
#include "shell/ShellZustand.h"
#include "termui/Eingabeleiste.h"
#include "termui/TermFenster.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace kx;

namespace {

class Form60Test : public kxtest::AlgebraTest {
protected:
    void SetUp() override
    {
        AlgebraTest::SetUp();
        Fensterregister::instanz().zuruecksetzen();
        QApplication::processEvents();
        shellZustandZuruecksetzen();
        blattZustandZuruecksetzen();
        shellFensterEintragen();
        termFensterEintragen();
        blattFensterEintragen();
        analyseFensterEintragen();
        algebraFensterEintragen();
    }
    void TearDown() override
    {
        Fensterregister::instanz().zuruecksetzen();
        QApplication::processEvents();
        AlgebraTest::TearDown();
    }

    // The polynomial window with the degree and the coefficients, leading first.
    Form45* polynom(const char* grad, std::initializer_list<const char*> koeffizienten)
    {
        auto* f = qobject_cast<Form45*>(Fensterregister::instanz().aktivieren(QStringLiteral("Form45")));
        if (!f)
            return nullptr;
        f->text(14)->setText(QString::fromLatin1(grad));
        int n = 4;
        for (const char* c : koeffizienten)
            f->text(n++)->setText(QString::fromLatin1(c));
        return f;
    }
    // "Z/p" of the polynomial window.
    Form60* zp(Form45* f)
    {
        f->command(3)->click();
        return Fensterregister::instanz().offenAls<Form60>(QStringLiteral("Form60"));
    }
};

TEST_F(Form60Test, ZpZeigtDieZerlegungDerBoxen)
{
    Form45* f = polynom("2", {"1", "3", "2"});
    ASSERT_NE(f, nullptr);
    Form60* z = zp(f);
    ASSERT_NE(z, nullptr);
    EXPECT_EQ(z->windowTitle(), eingabeText());
    EXPECT_EQ(z->text2()->text(), QStringLiteral("7"));

    z->check1()->setChecked(true);
    z->command(1)->click();
    EXPECT_EQ(z->text3()->toPlainText(), QStringLiteral("mod 7: 1x^2+3x^1+2\n(1x^1+1)( 1x^ 1+ 2)\n"));
    // The candidate that turned out to be the rest.
    EXPECT_EQ(z->text1()->text(), QStringLiteral(" 1 2 0 0 0 0 1"));

    // Results are appended; a comma counts as a point in the boxes.
    f->text(5)->setText(QStringLiteral("-3"));
    f->text(4)->setText(QStringLiteral("8,0"));
    z->text2()->setText(QStringLiteral("7,0"));
    z->command(1)->click();
    EXPECT_TRUE(z->text3()->toPlainText().endsWith(QStringLiteral("\nmod 7: 1x^2+4x^1+2\n(1x^1+5)( 1x^ 1+ 6)\n")))
        << z->text3()->toPlainText().toStdString();
    z->command(3)->click();
    EXPECT_EQ(z->text3()->toPlainText(), QString());

    f->text(4)->setText(QStringLiteral("2"));
    f->text(5)->setText(QStringLiteral("0"));
    f->text(6)->setText(QStringLiteral("4"));
    z->command(1)->click();
    EXPECT_EQ(z->text3()->toPlainText(), QStringLiteral("mod 7: 1x^2+0x^1+2\n nicht zerlegbar in Z/( 7)\n"));
    EXPECT_EQ(z->divmod(2, 4), 4);
    EXPECT_EQ(z->submod(1, 6), 2);
    EXPECT_EQ(z->malmod(3, 5), 1);
}

TEST_F(Form60Test, AblehnungenAlsZeile)
{
    Form45* f = polynom("2", {"1", "0", "1"});
    ASSERT_NE(f, nullptr);
    Form60* z = zp(f);
    ASSERT_NE(z, nullptr);
    const QString ungueltig = QString::fromUtf8(" Eingabe ung\u00fcltig\n");
    for (const char* m : {"0", "1", "3000000000", "1/2"}) {
        z->text3()->clear();
        z->text2()->setText(QString::fromLatin1(m));
        z->command(1)->click();
        EXPECT_EQ(z->text3()->toPlainText(), ungueltig) << m;
    }
    // A box that holds no number is named in a message, and nothing is
    // written.
    meldungen.clear();
    for (const char* m : {"", "sieben"}) {
        z->text3()->clear();
        z->text2()->setText(QString::fromLatin1(m));
        z->command(1)->click();
        EXPECT_EQ(z->text3()->toPlainText(), QString()) << m;
    }
    EXPECT_EQ(meldungen, QStringList({QString::fromUtf8("Kurvanix|m: Bitte geben Sie eine Zahl ein."),
                                      QString::fromUtf8("Kurvanix|m: \u201Esieben\u201C ist keine Zahl.")}));
    z->text2()->setText(QStringLiteral("37"));
    polynom("8", {"1", "0", "0", "0", "0", "0", "0", "4", "1"});
    z->text3()->clear();
    z->command(1)->click();
    EXPECT_EQ(z->text3()->toPlainText(),
              zuVieleSchritteText(Schrittmass::Restklassen, QStringLiteral("m"), schrittGrenze) + QLatin1Char('\n'));

    // The degree box is read as the polynomial window reads it, whole: "1,5"
    // is no degree there and here, and nothing is factorised.
    polynom("1,5", {"2", "3"});
    z->text2()->setText(QStringLiteral("7"));
    z->text3()->clear();
    meldungen.clear();
    z->command(1)->click();
    EXPECT_EQ(z->text3()->toPlainText(), QString());
    EXPECT_EQ(meldungen, QStringList({QString::fromUtf8(
                             "Kurvanix|n: \u201E1,5\u201C ist kein Grad: Der Grad ist eine ganze Zahl von 0 bis 9.")}));

    // Without the polynomial window there is nothing to factorise.
    Fensterregister::instanz().schliessen(QStringLiteral("Form45"));
    QApplication::processEvents();
    z->text3()->clear();
    z->command(1)->click();
    EXPECT_EQ(z->text3()->toPlainText(), ungueltig);
}

// "Berechnen" reads the polynomial window's degree at the press as that
// window's own buttons do: a degree above 9 typed key by key (its "1" a
// legal degree on the way) is named, and nothing is factorised; typed back
// to 2, the polynomial of the boxes is factorised as before.
TEST_F(Form60Test, BerechnenNenntEinenGradUeber9)
{
    Form45* f = polynom("2", {"1", "3", "2"});
    ASSERT_NE(f, nullptr);
    Form60* z = zp(f);
    ASSERT_NE(z, nullptr);
    auto tippen = [](QLineEdit* box, const char* text) {
        box->setFocus();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, QString::fromLatin1(text));
    };
    for (const char* sprache : {"german", "english"}) {
        SCOPED_TRACE(sprache);
        kxtest::spracheSetzen(QString::fromLatin1(sprache));
        const bool englisch = QByteArray(sprache) == "english";
        for (const char* grad : {"10", "12"}) {
            tippen(f->text(14), grad);
            ASSERT_EQ(f->text(14)->text(), QString::fromLatin1(grad));
            meldungen.clear();
            z->text3()->clear();
            z->command(1)->click();
            const QString meldung =
                englisch ? QStringLiteral("n: \"%1\" is larger than 9, the highest degree.").arg(QString::fromLatin1(grad))
                         : QString::fromUtf8("n: \u201E%1\u201C ist gr\u00F6\u00DFer als 9, der h\u00F6chste Grad.")
                               .arg(QString::fromLatin1(grad));
            EXPECT_EQ(meldungen, QStringList{QStringLiteral("Kurvanix|") + meldung}) << grad;
            EXPECT_EQ(z->text3()->toPlainText(), QString()) << grad;
            EXPECT_FALSE(z->laeuft());
        }
        tippen(f->text(14), "2");
        meldungen.clear();
        z->text3()->clear();
        z->command(1)->click();
        EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(z->text3()->toPlainText(), QStringLiteral("mod 7: 1x^2+3x^1+2\n(1x^1+1)( 1x^ 1+ 2)\n"));
    }
    kxtest::spracheSetzen(QStringLiteral("german"));
}

// The algebra's window takes the place of the polynomial window's stand-in
// whichever of them is entered first.
TEST_F(Form60Test, ErsetztDenPlatzhalterInJederReihenfolge)
{
    for (bool algebraZuerst : {false, true}) {
        Fensterregister& reg = Fensterregister::instanz();
        reg.zuruecksetzen();
        if (algebraZuerst)
            algebraFensterEintragen();
        analyseFensterEintragen();
        if (!algebraZuerst)
            algebraFensterEintragen();
        const Fenstereintrag* e = reg.eintrag(QStringLiteral("Form60"));
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->titelDe, QStringLiteral("Polynomzerlegung in (Z/m):"));
        EXPECT_NE(qobject_cast<Form60*>(reg.laden(QStringLiteral("Form60"))), nullptr) << algebraZuerst;
    }
}

class Form60LaufTest : public Form60Test {
protected:
    // x^8 + 4x + 1 modulo 31 has no factor: 954304 candidates.
    Form60* langeZerlegung()
    {
        Form45* f = polynom("8", {"1", "0", "0", "0", "0", "0", "0", "4", "1"});
        if (!f)
            return nullptr;
        Form60* z = zp(f);
        if (z)
            z->text2()->setText(QStringLiteral("31"));
        return z;
    }
};

TEST_F(Form60LaufTest, AbbrechenEndetDenLauf)
{
    Form60* z = langeZerlegung();
    ASSERT_NE(z, nullptr);
    bool gesehen = false;
    QTimer::singleShot(30, z, [&] {
        gesehen = true;
        EXPECT_TRUE(z->laeuft());
        EXPECT_FALSE(z->command(1)->isEnabled());
        EXPECT_FALSE(z->command(2)->isEnabled());
        EXPECT_TRUE(z->command(4)->isEnabled());
        // A second start is refused.
        z->berechnen();
        z->command(4)->click();
    });
    z->command(1)->click();
    EXPECT_TRUE(gesehen);
    EXPECT_FALSE(z->laeuft());
    EXPECT_EQ(z->text3()->toPlainText(),
              QStringLiteral("mod 31: 1x^8+0x^7+0x^6+0x^5+0x^4+0x^3+0x^2+4x^1+1\n\n"));
    EXPECT_GT(z->kandidaten(), 0);
    EXPECT_LT(z->kandidaten(), 954304);
    EXPECT_TRUE(z->command(1)->isEnabled());

    // A stop pressed while nothing runs does not stop the next run.
    z->command(4)->click();
    Form45* f = polynom("2", {"1", "0", "1"});
    ASSERT_NE(f, nullptr);
    z->text2()->setText(QStringLiteral("2"));
    z->command(3)->click();
    z->command(1)->click();
    EXPECT_EQ(z->text3()->toPlainText(), QStringLiteral("mod 2: 1x^2+0x^1+1\n(1x^1+1)( 1x^ 1+ 1)\n"));
}

TEST_F(Form60LaufTest, SchliessenEndetDenLauf)
{
    Form60* z = langeZerlegung();
    ASSERT_NE(z, nullptr);
    QPointer<Form60> fenster(z);
    bool geschlossen = true;
    QTimer::singleShot(30, z, [&] { geschlossen = z->close(); });
    z->command(1)->click();
    // The close waited for the run, which ended at once, then took place.
    EXPECT_FALSE(geschlossen);
    EXPECT_LT(z->kandidaten(), 954304);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(fenster.isNull());
    EXPECT_EQ(Fensterregister::instanz().offen(QStringLiteral("Form60")), nullptr);
}

} // namespace

// The notes window: the calculation line, collecting, and the notes as a page.
#include "dezimalerwartung.h"
#include "hauptfenster_hilfe.h"

#include "shell/Fensterhilfen.h"
#include "shell/Form72.h"
#include "shell/Textseite.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

using namespace kx;
using kxtest::HauptfensterTest;

namespace {

TEST(Notizzeile, RechnenInDerZeile)
{
    const kxtest::LocaleWahl deutsch(kxtest::deutsch());
    const struct {
        const char* zeile;
        bool grad;
        int stellen;
        const char* ergebnis;
    } faelle[] = {
        {"2+3", true, 2, "2+3 = 5,00"},
        {"2+3 = 5,00·2", true, 2, "2+3 = 5,00·2 = 10,00"},   // chained from the last result
        {"2+3 = 5,00·2 = 10,00+1", true, 2, "2+3 = 5,00·2 = 10,00+1 = 11,00"},
        {"1 = 1,0+1 = 2,0+1 = 3,0·2", true, 1, "1 = 1,0+1 = 2,0+1 = 3,0·2 = 6,0"},
        {"sin(-180)", true, 1, "sin(-180) = 0,0"},           // a rounding rest below zero
        {"-0,04", true, 1, "-0,04 = 0,0"},
        {"-0,05", true, 1, "-0,05 = -0,1"},
        {"sin(90)", true, 2, "sin(90) = 1,00"},
        {"sin(90)", false, 3, "sin(90) = 0,894"},
        {"", true, 2, " = 0,00"},
        {"12:4", true, 1, "12:4 = 3,0"},
        {"x^2+1", true, 1, "x^2+1 = 2,0"},                   // x is 1
        {"-2/3", true, 6, "-2/3 = -0,666667"},
        {"1/0", true, 2, "1/0 = Fehler"},
        {"2+", true, 2, "2+ = Fehler"},
        {"wurzel(-1)", true, 2, "wurzel(-1) = Fehler"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.zeile);
        EXPECT_EQ(notizzeileRechnen(QString::fromUtf8(f.zeile), f.grad, f.stellen), QString::fromUtf8(f.ergebnis));
    }
    kxtest::spracheSetzen("english");
    EXPECT_EQ(notizzeileRechnen("1/0", true, 2), "1/0 = error");
    kxtest::spracheSetzen("german");
}

class NotizenTest : public HauptfensterTest {
protected:
    void SetUp() override
    {
        HauptfensterTest::SetUp();
        fenster_->show();
        aktion({"&Tools", "&Notizen"})->trigger();
        form_ = Fensterregister::instanz().offenAls<Form72>("Form72");
        ASSERT_NE(form_, nullptr);
    }
    Form72* form_ = nullptr;
    kxtest::LocaleWahl deutsch_{kxtest::deutsch()};
};

TEST_F(NotizenTest, TastenDerRechenzeile)
{
    EXPECT_EQ(form_->focusWidget(), form_->text1());
    EXPECT_TRUE(form_->option1()->isChecked());
    form_->hBildlauf1()->setValue(2);
    EXPECT_EQ(form_->bezeichnung5()->text(), "2");
    QTest::keyClicks(form_->text1(), "2+3=");
    EXPECT_EQ(form_->text1()->text(), "2+3 = 5,00");
    QTest::keyClicks(form_->text1(), "*2=");
    EXPECT_EQ(form_->text1()->text(), "2+3 = 5,00·2 = 10,00");
    QTest::keyClick(form_->text1(), Qt::Key_Return);
    EXPECT_EQ(form_->text1()->text(), "2+3 = 5,00·2 = 10,00"); // the line stays
    form_->command(3)->click();                                 // "&Löschen"
    EXPECT_EQ(form_->text1()->text(), "");
    form_->option2()->setChecked(true);
    QTest::keyClicks(form_->text1(), "sin(90)");
    form_->command(4)->click();                                 // "&Berechnen"
    EXPECT_EQ(form_->text1()->text(), "sin(90) = 0,89");
    form_->command(2)->click();                                 // "S&ammeln"
    EXPECT_EQ(form_->text2()->toPlainText(), "2+3 = 5,00·2 = 10,00\nsin(90) = 0,89\n");
}

// A term whose divisor is a rounding rest has no value: the sine of 180
// degrees and 0,1·3 − 0,3 are 0, and 1 divided by them is an error, not the
// reciprocal of the rest. The controls divide by a true value.
TEST_F(NotizenTest, TeilenDurchEinenRundungsrestIstEinFehler)
{
    using kxtest::dez;
    const struct {
        const char* zeile;
        bool grad;
        int stellen;
        std::optional<kxtest::Dezimal> wert; // none: the term has no value
    } faelle[] = {
        {"1/sin(30)", true, 2, dez("2")},
        {"1/(0,1*3-0,2)", true, 2, kxtest::geteilt(dez("1"), dez("0.1") * dez("3") - dez("0.2"))},
        {"1/sin(180)", true, 2, std::nullopt},
        {"tan(90)", true, 1, std::nullopt},
        {"1/(0,1*3-0,3)", false, 3, std::nullopt},
    };
    kxtest::inJederEinstellung([&](const kxtest::Einstellung& e) {
        for (const auto& f : faelle) {
            SCOPED_TRACE(f.zeile);
            form_->command(3)->click(); // "&Löschen"
            (f.grad ? form_->option1() : form_->option2())->setChecked(true);
            form_->hBildlauf1()->setValue(f.stellen);
            // The line is typed with the setting's decimal separator.
            const QString zeile = kxtest::getippt(f.zeile);
            QTest::keyClicks(form_->text1(), zeile + QLatin1Char('='));
            const QString ergebnis =
                f.wert ? kxtest::dezimalText(kxtest::gerundet(*f.wert, f.stellen), f.stellen)
                       : (e.englisch ? QStringLiteral("error") : QStringLiteral("Fehler"));
            EXPECT_EQ(form_->text1()->text(), QString(zeile).replace(QLatin1Char('*'), QChar(0x00B7))
                                                  + QStringLiteral(" = ") + ergebnis);
        }
    });
}

TEST_F(NotizenTest, LangesErgebnisPasstInDieZeileUndBleibtGanz)
{
    QLineEdit* zeile = form_->text1();
    const QString term = QStringLiteral("-123456789012345·10^285");
    QTest::keyClicks(zeile, "-123456789012345*10^285=");
    const QString ganz = notizzeileRechnen(term, true, 1);
    ASSERT_GT(ganz.size(), 300);
    // The term as typed, the result shorter as the same number, in the box.
    EXPECT_TRUE(zeile->text().startsWith(term + QStringLiteral(" = -1,23"))) << zeile->text().toStdString();
    EXPECT_TRUE(zeile->text().contains(QStringLiteral("E+299"))) << zeile->text().toStdString();
    EXPECT_LE(zeile->fontMetrics().horizontalAdvance(zeile->text()), textRaum(zeile));
    EXPECT_EQ(ergebnisLesen(zeile), ganz);
    // Going on, the line computes with the whole value; collected, the whole
    // line is kept.
    const QString erste = zeile->text();
    QTest::keyClicks(zeile, "*2=");
    EXPECT_EQ(ergebnisLesen(zeile), notizzeileRechnen(ganz + QStringLiteral("·2"), true, 1));
    // The line shows what it showed, and the new result short.
    EXPECT_TRUE(zeile->text().startsWith(erste + QStringLiteral("·2 = -2"))) << zeile->text().toStdString();
    EXPECT_TRUE(zeile->text().endsWith(QStringLiteral("E+299"))) << zeile->text().toStdString();
    form_->command(2)->click();
    EXPECT_EQ(form_->text2()->toPlainText(), ergebnisLesen(zeile) + QLatin1Char('\n'));
}

TEST_F(NotizenTest, NotizenAlsSeite)
{
    shellZustand().browserEinstellung = Profilwert("Standard");
    form_->text2()->setPlainText("1 + 1 = 2,0\n--\nx<3");
    form_->command(6)->click();
    const QByteArray s = kxtest::dateiBytes(ordner_.datei("html.htm"));
    EXPECT_TRUE(s.contains("<TT>1&nbsp;+&nbsp;1&nbsp;=&nbsp;2,0</TT><BR>\r\n<HR><BR>\r\n<TT>x&lt;3</TT><BR>\r\n"));
    EXPECT_EQ(geoeffnet_.size(), 1);
}

TEST_F(NotizenTest, GroesseUndAnordnung)
{
    const QSize mindest = form_->minimumSize();
    form_->resize(mindest.width() / 2, mindest.height() / 2);
    EXPECT_GE(form_->width(), mindest.width());
    EXPECT_GE(form_->height(), mindest.height());
    form_->resize(twipsZuPixel(8000), twipsZuPixel(9000));
    // The notes grow with the window, the bottom row follows its lower edge.
    EXPECT_GT(form_->text2()->width(), twipsZuPixel(7000));
    EXPECT_LE(form_->text2()->geometry().bottom(), form_->command(1)->y());
    EXPECT_LE(form_->command(1)->geometry().bottom(), form_->height());
    EXPECT_EQ(form_->command(2)->y(), form_->command(6)->y());
}

} // namespace

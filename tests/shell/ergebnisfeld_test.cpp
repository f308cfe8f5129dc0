// A result too wide for its box or label is shown shorter, and the whole
// text stays one step away: its tool tip, copying or cutting all of it, and
// reading it back.
#include "testhilfe.h"
#include "ergebnisfeld_hilfe.h"

#include "common/Zahlformat.h"
#include "common/Zahlschrift.h"
#include "shell/Fensterhilfen.h"

#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

using namespace kx;
using kxtest::allesKopieren;
using kxtest::kontextmenueWaehlen;
using kxtest::tooltipUeber;

namespace {

const QString ganz = QStringLiteral("-15241578753238669120562399025");

QString zwischenablage()
{
    return QGuiApplication::clipboard()->text();
}

// A box and a label of a window, each narrower than the whole number.
class ErgebnisfeldTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fenster.resize(300, 100);
        box = new QLineEdit(&fenster);
        box->setGeometry(10, 10, 60, 22);
        label = new QLabel(&fenster);
        label->setGeometry(10, 40, 60, 22);
        fenster.show();
    }

    QWidget fenster;
    QLineEdit* box = nullptr;
    QLabel* label = nullptr;
};

TEST_F(ErgebnisfeldTest, LabelBehaeltDenGanzenWert)
{
    ergebnisSetzen(label, ganz);
    ASSERT_LT(label->text().size(), ganz.size());
    EXPECT_EQ(ergebnisLesen(label), ganz);
    EXPECT_EQ(tooltipUeber(label), ganz);

    // Once the label shows something else, that is what it holds.
    label->setText(QStringLiteral("7"));
    EXPECT_EQ(ergebnisLesen(label), QStringLiteral("7"));
    EXPECT_EQ(tooltipUeber(label), std::nullopt);

    // A result that fits keeps nothing of the one before.
    ergebnisSetzen(label, ganz);
    ergebnisSetzen(label, QStringLiteral("3"));
    EXPECT_EQ(label->text(), QStringLiteral("3"));
    EXPECT_EQ(ergebnisLesen(label), QStringLiteral("3"));
    EXPECT_EQ(tooltipUeber(label), std::nullopt);
}

TEST_F(ErgebnisfeldTest, KopiertDenGanzenWertSolangeDieKurzformSteht)
{
    ergebnisSetzen(box, ganz);
    const QString gezeigt = box->text();
    ASSERT_LT(gezeigt.size(), ganz.size());
    EXPECT_EQ(allesKopieren(box), ganz);
    box->selectAll();
    EXPECT_TRUE(kontextmenueWaehlen(box, QLineEdit::tr("&Copy")));
    EXPECT_EQ(zwischenablage(), ganz);

    // A part of the shorter form is copied as it is shown.
    box->setSelection(0, 2);
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(zwischenablage(), gezeigt.left(2));

    // A number the user typed over it is the box's own.
    box->selectAll();
    QTest::keyClicks(box, QStringLiteral("42"));
    EXPECT_EQ(allesKopieren(box), QStringLiteral("42"));
    EXPECT_EQ(ergebnisLesen(box), QStringLiteral("42"));
    EXPECT_EQ(tooltipUeber(box), std::nullopt);
}

TEST_F(ErgebnisfeldTest, AusschneidenNimmtDenGanzenWertMit)
{
    ergebnisSetzen(box, ganz);
    box->selectAll();
    QTest::keyClick(box, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(zwischenablage(), ganz);
    EXPECT_EQ(box->text(), QString());
    EXPECT_EQ(ergebnisLesen(box), QString());

    ergebnisSetzen(box, ganz);
    box->selectAll();
    EXPECT_TRUE(kontextmenueWaehlen(box, QLineEdit::tr("Cu&t")));
    EXPECT_EQ(zwischenablage(), ganz);
    EXPECT_EQ(box->text(), QString());

    // A box that cannot be changed keeps its number and the clipboard its
    // text.
    box->setReadOnly(true);
    ergebnisSetzen(box, ganz);
    const QString gezeigt = box->text();
    QGuiApplication::clipboard()->setText(QStringLiteral("vorher"));
    box->selectAll();
    QTest::keyClick(box, Qt::Key_X, Qt::ControlModifier);
    EXPECT_FALSE(kontextmenueWaehlen(box, QLineEdit::tr("Cu&t")));
    EXPECT_EQ(box->text(), gezeigt);
    EXPECT_EQ(zwischenablage(), QStringLiteral("vorher"));
    EXPECT_EQ(tooltipUeber(box), ganz);
}

// A number whose plain form is longer than a line shows its whole value in
// the tool tip in the exponent form, not as a line of hundreds of digits;
// the rest of the text stands as it is.
TEST_F(ErgebnisfeldTest, TooltipZeigtLangeZahlenInExponentenform)
{
    const kxtest::LocaleWahl deutsch(kxtest::deutsch());
    const QString riesig = formatMuster(-1.23456789012345e299, "0.0");
    ASSERT_GT(riesig.size(), 300);
    const struct {
        QString ganz;
        QString tipp;
    } faelle[] = {
        {riesig, QStringLiteral("-1,23456789012345E+299")},
        {formatMuster(1e300, "0.00"), QStringLiteral("1E+300")},
        {QString::fromStdString(*zahlTextAlleStellen(-2.5e-100)), QStringLiteral("-2.5E-100")},
        {QStringLiteral("-123456789012345·10^285 = ") + riesig,
         QStringLiteral("-123456789012345·10^285 = -1,23456789012345E+299")},
        // Up to a line long, the plain form stays.
        {QStringLiteral("1") + QStringLiteral("0").repeated(79), QStringLiteral("1") + QStringLiteral("0").repeated(79)},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.ganz.left(40).toStdString());
        ergebnisSetzen(box, f.ganz);
        ASSERT_NE(box->text(), f.ganz);
        EXPECT_EQ(tooltipUeber(box), f.tipp);
        EXPECT_EQ(ergebnisLesen(box), f.ganz);
        ergebnisSetzen(label, f.ganz);
        EXPECT_EQ(tooltipUeber(label), f.tipp);
    }
}

} // namespace

// A paste over selected text that passes a box's limit of 32,767
// characters is refused in every box the guard watches, also where the
// pasted text begins as the selected one does.
#include "algebra/AlgebraZustand.h"
#include "algebra/Form3.h"
#include "algebra/polydiv.h"
#include "shell/Feldgrenze.h"
#include "shell/Rueckfrage.h"
#include "termui/Eingabeleiste.h"
#include "testhilfe.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>

#include <functional>
#include <memory>

using namespace kx;

namespace {

class Feldgrenzauswahl : public ::testing::Test {
protected:
    void SetUp() override
    {
        altesVerzeichnis_ = QDir::currentPath();
        QDir::setCurrent(ordner.pfad());
        algebraZustandZuruecksetzen();
        feldgrenzeWachen();
        setzeNachrichtenersatz([this](QMessageBox& box) {
            meldungen << box.text();
            return QMessageBox::Ok;
        });
    }
    void TearDown() override
    {
        setzeNachrichtenersatz({});
        QDir::setCurrent(altesVerzeichnis_);
    }

    // The box holds vorher; the user selects it all and pastes text.
    void allesErsetzen(QLineEdit* feld, const QString& vorher, const QString& text)
    {
        feld->setText(vorher);
        feld->setFocus();
        QTest::keyClick(feld, Qt::Key_A, Qt::ControlModifier);
        ASSERT_EQ(feld->selectedText(), vorher);
        QGuiApplication::clipboard()->setText(text);
        meldungen.clear();
        QTest::keyClick(feld, Qt::Key_V, Qt::ControlModifier);
    }

    kxtest::Arbeitsordner ordner;
    QStringList meldungen;

private:
    QString altesVerzeichnis_;
};

} // namespace

// The equation box of "linear/quadratisch", the dividend and divisor of
// "Polynomdivision" and the input bar: x^2=9 selected whole and replaced by
// a text longer than the box that begins like it (x^2 = 4, 40,000 blanks,
// + 5, and the same glued) is refused with the guard's message; the box
// keeps x^2=9. A text that fits replaces the selection whole, without a
// word, up to the box's last character.
TEST_F(Feldgrenzauswahl, EinfuegenUeberAuswahlWirdGanzGeprueft)
{
    auto gleichung = std::make_unique<Form3>();
    gleichung->show();
    auto division = std::make_unique<polydiv>();
    division->show();
    Form15* leiste = eingabeleiste();
    ASSERT_NE(leiste, nullptr);
    const std::pair<const char*, QLineEdit*> felder[] = {
        {"Gleichung", gleichung->kombi1()->lineEdit()},
        {"Dividend", division->text6()},
        {"Divisor", division->text4()},
        {"Eingabeleiste", leiste->kombi()->lineEdit()},
    };
    const int grenze = 32767;
    const QString vorher = QStringLiteral("x^2=9");
    const QString zuLang[] = {
        QStringLiteral("x^2 = 4") + QString(40000, QLatin1Char(' ')) + QStringLiteral("+ 5"),
        QStringLiteral("x^2=4") + QStringLiteral("+0").repeated(20000),
        // One character more than the box holds, beginning as the box does.
        vorher + QStringLiteral("0").repeated(grenze - 5 + 1),
    };
    for (const bool englisch : {false, true}) {
        kxtest::SpracheWahl sprache(englisch);
        for (const auto& [name, feld] : felder) {
            SCOPED_TRACE(std::string(name) + (englisch ? " english" : " german"));
            ASSERT_NE(feld, nullptr);
            ASSERT_EQ(feld->maxLength(), grenze);
            for (const QString& text : zuLang) {
                SCOPED_TRACE(text.size());
                allesErsetzen(feld, vorher, text);
                EXPECT_EQ(feld->text(), vorher);
                EXPECT_EQ(meldungen, QStringList{feldZuKurzText(grenze, englisch)});
            }
            for (const QString& passt : {QStringLiteral("x^2 = 4"), vorher + QStringLiteral("0").repeated(grenze - 5),
                                         QStringLiteral("y") + QString(grenze - 1, QLatin1Char(' '))}) {
                SCOPED_TRACE(passt.size());
                allesErsetzen(feld, vorher, passt);
                EXPECT_EQ(feld->text(), passt);
                EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('|').toStdString();
            }
        }
    }
}

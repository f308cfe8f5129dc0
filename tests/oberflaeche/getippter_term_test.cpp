// A refusal of a term quotes the term as the user typed it, not the term a
// window built from it (the pair of a polar curve, a value put in for t),
// and a box the user did not fill is named as missing.
#include "curves/kurven_testhilfe.h"

#include "analysis/Form81.h"
#include "curves/Form41.h"
#include "curves/Form44.h"
#include "curves/Form68.h"
#include "sheets/BlattZustand.h"
#include "shell/Fensterregister.h"
#include "termui/Eingabeleiste.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <functional>
#include <string>

using namespace kx;

namespace getippterterm {

class GetippterTerm : public kxtest::KurvenTest {};

template <class T> T* als(QWidget* w) { return qobject_cast<T*>(w); }

TEST_F(GetippterTerm, MeldungZitiertDieEingabe)
{
    const struct {
        const char* fenster;
        const char* eingabe; // the input bar
        std::function<void(QWidget*)> klicken;
        const char* zitat;   // the term the message quotes; empty: none
        const char* wort;    // the word it names as unknown; empty: none
    } faelle[] = {
        // Terms that read: no message.
        {"polar", " r = 2*t", [](QWidget* w) { als<polar>(w)->zeichnen(); }, nullptr, nullptr},
        {"Form44", " y = t*x", [](QWidget* w) { als<Form44>(w)->command(1)->click(); }, nullptr, nullptr},
        // A word the language does not know, in the term as typed.
        {"polar", " r = wurzel(t)", [](QWidget* w) { als<polar>(w)->zeichnen(); }, "wurzel(t)", "wurzel"},
        {"Form81", " r = wurzel(t)", [](QWidget* w) { als<Form81>(w)->berechnen(); }, "wurzel(t)", "wurzel"},
        {"Form68", " x(t) = wurzel(t)  y(t) = t", [](QWidget* w) { als<Form68>(w)->zeichnen(); }, "wurzel(t)",
         "wurzel"},
        {"Form44", " y = x*tangens(t)", [](QWidget* w) { als<Form44>(w)->command(1)->click(); }, "x*tangens(t)",
         "tangens"},
        {"Form44", " y = x*tangens(t)", [](QWidget* w) { als<Form44>(w)->command(2)->click(); }, "x*tangens(t)",
         "tangens"},
        {"Form44", " y = x*tangens(t)",
         [](QWidget* w) {
             als<Form44>(w)->text(7)->setText(QStringLiteral("-2"));
             als<Form44>(w)->command(2)->click();
         },
         "x*tangens(t)", "tangens"},
    };
    for (const char* sprache : {"german", "english"}) {
        kxtest::spracheSetzen(QString::fromLatin1(sprache));
        const bool en = kx::englischeOberflaeche();
        auto zitiert = [en](const char* t) {
            return en ? QStringLiteral("\"%1\"").arg(QString::fromLatin1(t))
                      : QString::fromUtf8("\u201E%1\u201C").arg(QString::fromLatin1(t));
        };
        for (const auto& f : faelle) {
            SCOPED_TRACE(std::string(f.fenster) + " " + f.eingabe + " " + sprache);
            QWidget* w = Fensterregister::instanz().aktivieren(QString::fromLatin1(f.fenster));
            ASSERT_NE(w, nullptr);
            eingabeTextSetzen(QString::fromLatin1(f.eingabe));
            meldungen.clear();
            f.klicken(w);
            if (!f.zitat) {
                EXPECT_TRUE(meldungen.empty()) << meldungen.front().toStdString();
            } else {
                ASSERT_EQ(meldungen.size(), 1u);
                EXPECT_TRUE(meldungen[0].contains(zitiert(f.zitat))) << meldungen[0].toStdString();
                EXPECT_TRUE(meldungen[0].contains(zitiert(f.wort))) << meldungen[0].toStdString();
            }
            Fensterregister::instanz().schliessen(QString::fromLatin1(f.fenster));
        }
    }
    kxtest::spracheSetzen(QStringLiteral("german"));
}

// A t beyond the range of numbers is refused naming its box, not as a word
// "E" of the term with the suggestion of another number.
TEST_F(GetippterTerm, ZuGrossesTNenntDasFeld)
{
    auto* f = als<Form44>(Fensterregister::instanz().aktivieren(QStringLiteral("Form44")));
    ASSERT_NE(f, nullptr);
    eingabeTextSetzen(QStringLiteral(" y = x*t"));
    for (const char* t : {"1E999", "-1e999"}) {
        meldungen.clear();
        f->text(7)->setText(QString::fromLatin1(t));
        f->command(2)->click();
        EXPECT_EQ(meldungen, std::vector<QString>{zahlZuGrossText(QStringLiteral("t"))}) << t;
    }
    EXPECT_EQ(anzahl(1), 0);
    // A value of t within the range still draws.
    meldungen.clear();
    f->text(7)->setText(QStringLiteral("-1000"));
    f->command(2)->click();
    EXPECT_TRUE(meldungen.empty());
    EXPECT_EQ(anzahl(1), 2);
}

// "f(x) =" before a formula is made: the box holds only its heading, which
// is named as a missing formula, not read as a term; a made formula is then
// worked out.
TEST_F(GetippterTerm, FehlendeFormelWirdAlsFehlendGenannt)
{
    for (const char* sprache : {"german", "english"}) {
        kxtest::spracheSetzen(QString::fromLatin1(sprache));
        auto* f = als<Form41>(Fensterregister::instanz().aktivieren(QStringLiteral("Form41")));
        ASSERT_NE(f, nullptr);
        ASSERT_EQ(f->text3()->toPlainText(), QStringLiteral("Formel\n"));
        f->text4()->setText(QStringLiteral("2"));
        meldungen.clear();
        f->command(8)->click();
        ASSERT_EQ(meldungen.size(), 1u) << sprache;
        EXPECT_TRUE(meldungen[0].contains(QStringLiteral("Formel bestimmen"))) << meldungen[0].toStdString();
        EXPECT_FALSE(meldungen[0].contains(QStringLiteral("\u201EFormel\u201C"))) << meldungen[0].toStdString();
        EXPECT_FALSE(meldungen[0].contains(QStringLiteral("\"Formel\""))) << meldungen[0].toStdString();
        // A formula typed or made into the box is worked out.
        f->text3()->setPlainText(QStringLiteral(" y = 3x+1"));
        meldungen.clear();
        f->command(8)->click();
        EXPECT_TRUE(meldungen.empty());
        EXPECT_EQ(f->text5()->text(), QStringLiteral(" 7"));
        // An x beyond the range is refused naming its box; no value stays.
        f->text4()->setText(QStringLiteral("1E999"));
        f->command(8)->click();
        EXPECT_EQ(meldungen, std::vector<QString>{zahlZuGrossText(QStringLiteral("x"))});
        EXPECT_TRUE(f->text5()->text().isEmpty());
        Fensterregister::instanz().schliessen(QStringLiteral("Form41"));
    }
    kxtest::spracheSetzen(QStringLiteral("german"));
}

} // namespace getippterterm

// "f(x)" of the numeric interpolation reads its "Formel" box as the input
// bar's "f(x)" reads a term: blanks and all. Its own formula and the
// plainest typed ones give their values; a number parted by a blank, two
// runs with no operator between and a user constant are refused naming
// them as typed, and no value stands beside the refusal.
#include "leistenablehnungen.h"
#include "statistik_testhilfe.h"
#include "zahlfeldtabelle.h"

#include "curves/Form41.h"
#include "shell/Fensterhilfen.h"
#include "shell/ShellZustand.h"
#include "testhilfe.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>
#include <vector>

using namespace kx;

namespace {

class InterpolationFormel : public kxtest::StatistikTest {
protected:
    void SetUp() override
    {
        StatistikTest::SetUp();
        shellZustand().nutzerNamen[1] = QStringLiteral("a");
        shellZustand().nutzerDefinitionen[1] = QStringLiteral("4");
    }
    // The value "f(x)" shows for the formula at x, or nothing; the
    // messages come into meldungen.
    std::optional<double> wert(Form41& f, const QString& formel, const char* x)
    {
        f.text3()->setPlainText(formel);
        f.text4()->setText(QString::fromLatin1(x));
        meldungen.clear();
        f.command(8)->click();
        if (f.text5()->text().isEmpty())
            return std::nullopt;
        return kxtest::gezeigteZahl(ergebnisLesen(f.text5()));
    }
};

} // namespace

TEST_F(InterpolationFormel, LiestDieFormelWieFxDieEingabeleiste)
{
    kxtest::inJederZahleinstellung([&](const QLocale&) {
        Form41 f;
        // The window's own formula: the line through (0, 0.5) and (2, 4.5)
        // is y = 2x + 0.5.
        for (const auto& [x, y] : {std::pair{"0", "0,5"}, {"2", "4,5"}}) {
            f.text1()->setText(QString::fromLatin1(x));
            f.text2()->setText(QString::fromLatin1(y));
            f.command(1)->click();
        }
        f.option1()->setChecked(true);
        f.formelBestimmen();
        const QString eigene = f.text3()->toPlainText();
        ASSERT_TRUE(eigene.contains(QLatin1Char('='))) << eigene.toStdString();
        const std::optional<double> v = wert(f, eigene, "3");
        EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('\n').toStdString();
        ASSERT_TRUE(v);
        EXPECT_NEAR(*v, 2 * 3 + 0.5, 1e-9);

        // The plainest typed formulas; blanks around operators part nothing.
        const struct {
            const char* formel;
            double erwartet;
        } gut[] = {
            {" y = x^2", 3.0 * 3.0},
            {" y = x^2 - 4", 3.0 * 3.0 - 4},
            {" y = 2.5x", 2.5 * 3},
            {" y = 12 345", 12345},
            {" y = x\u00B2 - 4", 3.0 * 3.0 - 4},
            {" y = 2x\u00B2+x", 2 * 3.0 * 3.0 + 3},
        };
        for (const auto& g : gut) {
            SCOPED_TRACE(g.formel);
            const std::optional<double> w = wert(f, QString::fromUtf8(g.formel), "3");
            EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('\n').toStdString();
            ASSERT_TRUE(w);
            EXPECT_NEAR(*w, g.erwartet, 1e-9);
        }
    });

    // The refusals, named as typed, German and English, as the input bar's
    // "f(x)" words them; this window computes without constants. The
    // sentence starts so (a suggestion may follow).
    std::vector<kxtest::Leistenablehnung> abgelehnt(kxtest::leistenablehnungen.begin(),
                                                    kxtest::leistenablehnungen.end());
    abgelehnt.push_back(
        {" y = x^2 - a",
         "Der Term \u201Ex^2 - a\u201C kann nicht ausgewertet werden: \u201Ea\u201C ist eine Konstante; dieses "
         "Fenster rechnet ohne Konstanten.",
         "The term \"x^2 - a\" cannot be evaluated: \"a\" is a constant; this window computes without constants."});
    // "²" is quoted as typed, not as the "^2" it reads as.
    abgelehnt.push_back({" y = x\u00B2 - zwei",
                         "Der Term \u201Ex\u00B2 - zwei\u201C kann nicht ausgewertet werden: Das Wort \u201Ezwei\u201C ist "
                         "unbekannt.",
                         "The term \"x\u00B2 - zwei\" cannot be evaluated: the word \"zwei\" is unknown."});
    Form41 f;
    for (const char* sprache : {"german", "english"}) {
        kxtest::spracheSetzen(QString::fromLatin1(sprache));
        for (const auto& r : abgelehnt) {
            SCOPED_TRACE(std::string(r.leiste) + " " + sprache);
            // A value of a good formula first: it does not stay.
            ASSERT_TRUE(wert(f, QStringLiteral(" y = x"), "3"));
            EXPECT_FALSE(wert(f, QString::fromUtf8(r.leiste), "3"));
            ASSERT_EQ(meldungen.size(), 1);
            const QString text = meldungen.front().section(QLatin1Char('|'), 1);
            EXPECT_TRUE(text.startsWith(QString::fromUtf8(englischeOberflaeche() ? r.en : r.de)))
                << text.toStdString();
        }
    }
    kxtest::spracheSetzen(QStringLiteral("german"));
}

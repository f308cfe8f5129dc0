// A term of x and y that the evaluator holds with a positive value put in,
// but not once a line of the picture puts in a negative one in brackets: the
// windows of z = f(x, y) refuse it as too long, naming nothing else, and draw
// nothing (before, it was drawn with holes without a word).
#include "testhilfe.h"
#include "graph3d_testhilfe.h"

#include "graph3d/DDGRAF.h"
#include "graph3d/Form78.h"
#include "shell/Rueckfrage.h"
#include "shell/ShellZustand.h"

#include <QMessageBox>
#include <QPushButton>

#include <vector>

using namespace kx;
using namespace kxtest;

namespace {

class ZweiVariablenLaenge : public Graph3dTest {
protected:
    void SetUp() override
    {
        Graph3dTest::SetUp();
        setzeNachrichtenersatz([this](QMessageBox& box) {
            texte_.push_back(box.text());
            return QMessageBox::Ok;
        });
    }
    void TearDown() override
    {
        setzeNachrichtenersatz({});
        Graph3dTest::TearDown();
    }
    std::vector<QString> texte_;
};

TEST_F(ZweiVariablenLaenge, ZuLangFuerDieLinienWirdAbgelehnt)
{
    // Found by the generated terms: 1 for y fits, (-0.6) does not.
    const QString lang = QStringLiteral("-(-0-0*sinh(-0*0*0-y*y)-0*0*0/0.1)-cosh(-0*y+arccos(-x*y-y^1)*0+0)*0/"
                                        "(-0^(y*y)*0^1*0^(-y*x^1+0*0*0)-0+0.1*0.1*(-0.1*0.1)/1)");
    for (const char* name : {"DDGRAF", "Form78"}) {
        SCOPED_TRACE(name);
        // The plainest term draws without a word.
        texte_.clear();
        eingabeTextSetzen(QStringLiteral("z = x*y"));
        fenster<ZweiVariablenFenster>(name)->command(5)->click();
        EXPECT_TRUE(texte_.empty());
        const int gezeichnet = blattZustand().blattObjekte.anzahl(1);
        EXPECT_GT(gezeichnet, 0);
        for (const char* sprache : {"deutsch", "english"}) {
            SCOPED_TRACE(sprache);
            kxtest::spracheSetzen(QString::fromLatin1(sprache));
            texte_.clear();
            eingabeTextSetzen(QStringLiteral("z = ") + lang);
            fenster<ZweiVariablenFenster>(name)->command(5)->click();
            ASSERT_EQ(texte_.size(), 1u);
            const QString soll =
                englischeOberflaeche()
                    ? QStringLiteral("The term \"%1\" is too long to be evaluated: it may hold at most 104 numbers, "
                                     "operators and functions together.")
                          .arg(lang)
                    : QString::fromUtf8("Der Term \u201E%1\u201C ist zu lang, um ausgewertet zu werden: Er darf "
                                        "h\u00F6chstens 104 Zahlen, Rechenzeichen und Funktionen zusammen enthalten.")
                          .arg(lang);
            EXPECT_EQ(texte_[0], soll);
            EXPECT_EQ(blattZustand().blattObjekte.anzahl(1), gezeichnet);
        }
        kxtest::spracheSetzen(QStringLiteral("deutsch"));
        Fensterregister::instanz().schliessen(QString::fromLatin1(name));
    }
}

} // namespace

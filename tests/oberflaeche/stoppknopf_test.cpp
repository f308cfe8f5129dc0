// A Stop belongs to the run it is pressed during: pressed while nothing
// runs, it ends no later search or drawing. Every window with a Stop button
// is driven as a user works: Stop pressed while the window is idle, then
// the run started, and what the window shows is the run's whole answer.
#include "allefenster.h"
#include "oberflaeche/fensterliste.h"

#include "algebra/Form8.h"
#include "complex/KomplexFunktionen.h"
#include "graph3d/DDGRAF.h"
#include "graph3d/Form78.h"
#include "graph3d/Form80.h"
#include "sheets/BlattNeuZeichnen.h"
#include "sheets/BlattZustand.h"
#include "shell/Fensterregister.h"
#include "shell/ShellZustand.h"
#include "shell/Stoppknopf.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <functional>
#include <set>

using namespace kx;

namespace stoppknopf {

// A window with a Stop button: how its Stop and its start are pressed and
// what it shows when its run has ended.
struct Stoppfenster {
    const char* fenster; // its name in the window registry
    std::function<void(QWidget*)> stopp;
    // Starts the run; the pass of the test (0, 1) picks the term of a
    // picture, so that a picture not drawn in full differs from the whole
    // one of the pass before.
    std::function<void(QWidget*, int)> starten;
    std::function<QString(QWidget*)> gezeigt;
    // What it shows after the whole run; nothing: what a second run, with
    // no stop pressed at all, shows (a picture on sheet 1).
    std::function<QString()> erwartet;
};

template <class T> T* alsFenster(QWidget* w) { return qobject_cast<T*>(w); }

// Sheet 1's picture as a text that two pictures share only when they are
// equal.
QString blattBild()
{
    BlattFenster* b = BlattFenster::offen(1);
    if (!b)
        return QString();
    const QImage bild = b->canvas()->bild();
    return QString::number(qHashBits(bild.constBits(), size_t(bild.sizeInBytes()))) + QLatin1Char(' ')
           + QString::number(bild.width());
}

// A window that draws on sheet 1 (its Stop is button 4, its OK button 5):
// the term of each pass, so that a picture not drawn in full differs from
// the whole one of the pass before.
template <class T> Stoppfenster bildfenster(const char* name, QString term0, QString term1)
{
    return {name, [](QWidget* w) { alsFenster<T>(w)->command(4)->click(); },
            [term0, term1](QWidget* w, int lauf) {
                eingabeTextSetzen(lauf == 0 ? term0 : term1);
                alsFenster<T>(w)->command(5)->click();
            },
            [](QWidget*) { return blattBild(); }, {}};
}

const std::vector<Stoppfenster>& stoppfenster()
{
    static const std::vector<Stoppfenster> f{
        {"Form8", [](QWidget* w) { alsFenster<Form8>(w)->command(2)->click(); },
         [](QWidget* w, int) {
             Form8* f = alsFenster<Form8>(w);
             f->text(1)->setText(QStringLiteral("x + y = 3"));
             f->text(2)->setText(QStringLiteral("x - y = 2"));
             f->command(3)->click();
         },
         [](QWidget* w) {
             Form8* f = alsFenster<Form8>(w);
             return f->text(6)->text() + QLatin1Char(';') + f->text(7)->text() + QLatin1Char(';')
                    + f->label(8)->text();
         },
         [] { return kxtest::sechsStellen((3 + 2) / 2.0) + QLatin1Char(';') + kxtest::sechsStellen((3 - 2) / 2.0) + QLatin1Char(';'); }},
        {"Form80", [](QWidget* w) { alsFenster<Form80>(w)->command(1)->click(); },
         [](QWidget* w, int) {
             Form80* f = alsFenster<Form80>(w);
             eingabeTextSetzen(QStringLiteral("z = (x-1)^2+(y-2)^2"));
             for (int n = 1; n <= 3; ++n)
                 f->text(n)->setText(n == 3 ? QStringLiteral("1") : QStringLiteral("0"));
             f->command(2)->click();
         },
         [](QWidget* w) {
             Form80* f = alsFenster<Form80>(w);
             return f->bezeichnung(1)->text() + QLatin1Char(';') + f->bezeichnung(2)->text() + QLatin1Char(';')
                    + f->bezeichnung(3)->text();
         },
         [] { return kxtest::sechsStellen(1) + QLatin1Char(';') + kxtest::sechsStellen(2) + QLatin1Char(';') + kxtest::sechsStellen(0); }},
        // The complex twin: |z^2 - 1| is least at z = 1.
        {"kextrem", [](QWidget* w) { alsFenster<kextrem>(w)->command(1)->click(); },
         [](QWidget* w, int) {
             kextrem* f = alsFenster<kextrem>(w);
             eingabeTextSetzen(QStringLiteral("z^2-1"));
             for (int n = 1; n <= 3; ++n)
                 f->text(n)->setText(QStringLiteral("0,5"));
             f->command(2)->click();
         },
         [](QWidget* w) {
             kextrem* f = alsFenster<kextrem>(w);
             return f->bezeichnung(1)->text() + QLatin1Char(';') + f->bezeichnung(2)->text() + QLatin1Char(';')
                    + f->bezeichnung(3)->text();
         },
         [] { return kxtest::sechsStellen(1) + QLatin1Char(';') + kxtest::sechsStellen(0) + QLatin1Char(';') + kxtest::sechsStellen(0); }},
        bildfenster<Form78>("Form78", QStringLiteral("z = x*y/8"), QStringLiteral("z = (x-y)/4")),
        bildfenster<funkomplex>("funkomplex", QStringLiteral("z^2"), QStringLiteral("z+1")),
        bildfenster<DDGRAF>("DDGRAF", QStringLiteral("z = x*y/8"), QStringLiteral("z = (x-y)/4")),
        bildfenster<Dkomplex>("Dkomplex", QStringLiteral("z^2"), QStringLiteral("z+1")),
    };
    return f;
}

class Stoppknoepfe : public kxtest::AlleFensterTest {
protected:
    void SetUp() override
    {
        AlleFensterTest::SetUp();
        blattEinsOeffnen();
    }
};

} // namespace stoppknopf

using namespace stoppknopf;

// Every window with a Stop button is in the table above: the windows of
// the program are opened one by one and their Stop buttons found by their
// type, the only thing that presses the stop.
TEST_F(Stoppknoepfe, JederStoppknopfIstInDerTabelle)
{
    Fensterregister& reg = Fensterregister::instanz();
    std::set<QString> mitStopp;
    for (const QString& name : kxtest::fensterMitFabrik()) {
        QWidget* w = reg.zeigen(name);
        if (!w)
            continue;
        if (!w->findChildren<kx::Stoppknopf*>().isEmpty())
            mitStopp.insert(name);
        reg.schliessen(name);
        QApplication::processEvents();
    }
    std::set<QString> tabelle;
    for (const Stoppfenster& f : stoppfenster())
        tabelle.insert(QString::fromLatin1(f.fenster));
    EXPECT_EQ(mitStopp, tabelle) << "a Stop button came or went: drive it in the table";
}

TEST_F(Stoppknoepfe, StoppImLeerlaufBeendetKeinenSpaeterenLauf)
{
    for (const bool englisch : {false, true}) {
        kxtest::spracheSetzen(englisch ? QStringLiteral("english") : QStringLiteral("german"));
        for (const Stoppfenster& f : stoppfenster()) {
            SCOPED_TRACE(std::string(f.fenster) + (englisch ? " english" : " german"));
            Fensterregister& reg = Fensterregister::instanz();
            QWidget* w = reg.aktivieren(QString::fromLatin1(f.fenster));
            ASSERT_NE(w, nullptr);
            QApplication::processEvents();
            f.stopp(w);
            f.starten(w, englisch ? 1 : 0);
            QApplication::processEvents();
            const QString nachStopp = f.gezeigt(w);
            if (f.erwartet) {
                EXPECT_EQ(nachStopp, f.erwartet());
            } else {
                // The whole picture: the same as the sheet drawn anew with
                // no stop pressed.
                BlattNeuZeichnen(1, Ausgabeart::Bildschirm);
                QApplication::processEvents();
                EXPECT_EQ(nachStopp, f.gezeigt(w));
            }
            // A stop during no run stays with no later one either.
            f.starten(w, englisch ? 1 : 0);
            QApplication::processEvents();
            EXPECT_EQ(f.gezeigt(w), nachStopp);
            reg.schliessen(QString::fromLatin1(f.fenster));
            QApplication::processEvents();
        }
    }
}

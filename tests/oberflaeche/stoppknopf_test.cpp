// A Stop belongs to the run it is pressed during: pressed while nothing
// runs, it ends no later search or drawing. Every window with a Stop button
// is driven as a user works: Stop pressed while the window is idle, then
// the run started, and what the window shows is the run's whole answer.
#include "allefenster.h"

#include "algebra/Form8.h"
#include "graph3d/DDGRAF.h"
#include "graph3d/Form78.h"
#include "graph3d/Form80.h"
#include "sheets/BlattNeuZeichnen.h"
#include "shell/Fensterregister.h"
#include "shell/ShellZustand.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

#include <functional>
#include <map>
#include <set>

using namespace kx;

namespace stoppknopf {

// A window with a Stop button: how its Stop and its start are pressed and
// what it shows when its run has ended.
struct Stoppfenster {
    const char* quelle;  // the source of the window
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

QString sechsStellen(double v)
{
    return QLocale().toString(v, 'f', 6);
}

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

const std::vector<Stoppfenster>& stoppfenster()
{
    static const std::vector<Stoppfenster> f{
        {"algebra/Form8.cpp", "Form8", [](QWidget* w) { alsFenster<Form8>(w)->command(2)->click(); },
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
         [] { return sechsStellen((3 + 2) / 2.0) + QLatin1Char(';') + sechsStellen((3 - 2) / 2.0) + QLatin1Char(';'); }},
        {"graph3d/Form80.cpp", "Form80", [](QWidget* w) { alsFenster<Form80>(w)->command(1)->click(); },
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
         [] { return sechsStellen(1) + QLatin1Char(';') + sechsStellen(2) + QLatin1Char(';') + sechsStellen(0); }},
        {"graph3d/Form78.cpp", "Form78", [](QWidget* w) { alsFenster<Form78>(w)->command(4)->click(); },
         [](QWidget* w, int lauf) {
             eingabeTextSetzen(lauf == 0 ? QStringLiteral("z = x*y/8") : QStringLiteral("z = (x-y)/4"));
             alsFenster<Form78>(w)->command(5)->click();
         },
         [](QWidget*) { return blattBild(); }, {}},
        // Its Stop is a mark of its own (the sheets' mode), read by the same
        // drawing of the surfaces.
        {"graph3d/DDGRAF.cpp", "DDGRAF", [](QWidget* w) { alsFenster<DDGRAF>(w)->command(4)->click(); },
         [](QWidget* w, int lauf) {
             eingabeTextSetzen(lauf == 0 ? QStringLiteral("z = x*y/8") : QStringLiteral("z = (x-y)/4"));
             alsFenster<DDGRAF>(w)->command(5)->click();
         },
         [](QWidget*) { return blattBild(); }, {}},
    };
    return f;
}

class Stoppknopf : public kxtest::AlleFensterTest {
protected:
    void SetUp() override
    {
        AlleFensterTest::SetUp();
        blattEinsOeffnen();
    }
};

} // namespace stoppknopf

using namespace stoppknopf;

// Every Stop button that asks a run to end through the shell's stop is in
// the table below, and no other place reads the stop: the rest of the
// readers of abbruchStatus mean its other value, the axes drawn over a
// picture (7).
TEST(StoppknopfListe, JederStoppknopfIstInDerTabelle)
{
    std::set<QString> knoepfe;
    for (const auto& [datei, n] :
         kxtest::aufrufeInDenQuellen(QRegularExpression(QStringLiteral(R"(\bstoppDruecken\(\))"))))
        knoepfe.insert(datei);
    knoepfe.erase(QStringLiteral("shell/Stoppknopf.cpp"));
    std::set<QString> tabelle;
    for (const Stoppfenster& f : stoppfenster())
        tabelle.insert(QString::fromLatin1(f.quelle));
    tabelle.erase(QStringLiteral("graph3d/DDGRAF.cpp"));
    EXPECT_EQ(knoepfe, tabelle) << "a Stop button came or went: drive it in the table";

    const std::map<QString, int> erwartet{
        {QStringLiteral("shell/Stoppknopf.cpp"), 3},      // Stop, the start of a run, its look
        {QStringLiteral("shell/MDIForm1.cpp"), 1},        // 7: the program ends without asking
        {QStringLiteral("render/Koordinatensystem.cpp"), 1}, // 7: the axes drawn over the picture
        {QStringLiteral("graph3d/Hoehenbilder.cpp"), 2},  // 7 and back to 0 around the map's axes
        {QStringLiteral("analysis/Form81.cpp"), 1},       // the same around the polar areas' axes
        {QStringLiteral("analysis/Form82.cpp"), 1},       // the same around the integral areas' axes
    };
    EXPECT_EQ(kxtest::aufrufeInDenQuellen(QRegularExpression(QStringLiteral(R"(\babbruchStatus\b)"))), erwartet)
        << "a reader of the stop came or went: let it go through shell/Stoppknopf.h";
}

TEST_F(Stoppknopf, StoppImLeerlaufBeendetKeinenSpaeterenLauf)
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

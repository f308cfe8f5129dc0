// The windows that draw frames over a kept picture of a sheet: whatever
// happened to the sheet between two frames, the second frame lies over the
// sheet as it is, never over what it showed before.
#include "curves/kurven_testhilfe.h"

#include "animations/AniStamm.h"
#include "animations/AnimaInt.h"
#include "animations/AnimationsFenster.h"
#include "animations/DQuot.h"
#include "curves/anit.h"
#include "curves/dynamik.h"
#include "render/Ausgabeziele.h"
#include "render/Canvas.h"
#include "sheets/BlattNeuZeichnen.h"
#include "sheets/Plotprozeduren.h"
#include "termui/Eingabeleiste.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

using namespace kx;

namespace {

class Rahmenbild : public kxtest::KurvenTest {
protected:
    void SetUp() override
    {
        KurvenTest::SetUp();
        animationsFensterEintragen();
    }
    static BildCanvas* blatt1() { return qobject_cast<BildCanvas*>(zielCanvas(1)); }

    // One window that keeps a sheet's picture: its input term, how it takes
    // the picture as the user makes it take one, and how a slider move draws
    // the frame of position k (counted from the slider's minimum).
    struct Rahmenfenster {
        const char* name;
        const char* term;
        std::function<void(QWidget*)> nehmen;
        std::function<void(QWidget*, int)> stellen;
    };
    static std::vector<Rahmenfenster> rahmenfenster()
    {
        auto regler = [](QWidget* w) { return qobject_cast<Reglerrahmen*>(w); };
        auto rahmenNehmen = [regler](QWidget* w) { regler(w)->command1()->click(); };
        auto rahmenStellen = [regler](QWidget* w, int k) {
            QScrollBar* r = regler(w)->hscroll1();
            r->setValue(r->minimum() + k);
        };
        return {
            {"dynamik", "y = a*(x-b)^2+c", [](QWidget* w) { qobject_cast<dynamik*>(w)->hintergrundNehmen(); },
             [](QWidget* w, int k) { qobject_cast<dynamik*>(w)->hscroll(1)->setValue(k); }},
            {"anit", "y = t*x", [](QWidget* w) { qobject_cast<anit*>(w)->reglerVorbereiten(); },
             [](QWidget* w, int k) {
                 QScrollBar* r = qobject_cast<anit*>(w)->hscroll1();
                 r->setValue(r->minimum() + k);
             }},
            {"DQuot", "y = 0,5x^2", rahmenNehmen, rahmenStellen},
            {"AnimaInt", "y = 0,5x^2", rahmenNehmen, rahmenStellen},
            {"AniStamm", "y = 0,5x^2", rahmenNehmen, rahmenStellen},
        };
    }
    void graphEintragen(const char* t, int rot)
    {
        tafel = Form59::laden();
        for (int s = 1; s <= 4; ++s)
            tafel->setzeAngehakt(s, s == 1);
        std::string term = t;
        GraphEintragen(term, QString::fromLatin1(t), rot, 0, 0);
    }
};

} // namespace

TEST_F(Rahmenbild, ZweiterRahmenLiegtUeberDemBlattWieEsIst)
{
    struct Aenderung {
        const char* name;
        std::function<void()> tun;
    };
    const Aenderung aenderungen[] = {
        {"nichts", [] {}},
        {"neuer Graph", [this] { graphEintragen("3-x/4", 200); }},
        {"neues Koordinatensystem", [] { KoordinatensystemAnlegen(1); }},
        {"neu gezeichnet", [] { BlattNeuZeichnen(1, Ausgabeart::Bildschirm); }},
        {"Zoom", [] {
             blattZustand().ansicht.blattZoom[1] = 0.5;
             BlattNeuZeichnen(1, Ausgabeart::Bildschirm);
         }},
    };
    for (const Rahmenfenster& fenster : rahmenfenster()) {
        for (const Aenderung& aenderung : aenderungen) {
            SCOPED_TRACE(testing::Message() << fenster.name << ", " << aenderung.name);
            blattZustand().ansicht.blattZoom[1] = 1;
            KoordinatensystemAnlegen(1);
            graphEintragen("x/2-3", 0);
            eingabeTextSetzen(QString::fromLatin1(fenster.term));
            QWidget* w = Fensterregister::instanz().aktivieren(QString::fromLatin1(fenster.name));
            ASSERT_NE(w, nullptr);
            fenster.nehmen(w);
            const QImage vorDemRahmen = blatt1()->bild().copy();
            fenster.stellen(w, 3);
            aenderung.tun();
            // What the second frame must lie over: the sheet as it is now,
            // or, where nothing happened, the sheet without the first frame.
            const QImage grund = std::string_view(aenderung.name) == "nichts" ? vorDemRahmen : blatt1()->bild().copy();
            fenster.stellen(w, 7);
            const QImage zweiter = blatt1()->bild().copy();

            // The same frame drawn over that picture, taken as the window's
            // background by the user.
            blatt1()->bildWiederherstellen(grund);
            fenster.nehmen(w);
            fenster.stellen(w, 3);
            fenster.stellen(w, 7);
            EXPECT_EQ(zweiter, blatt1()->bild());
            Fensterregister::instanz().schliessen(QString::fromLatin1(fenster.name));
            QApplication::processEvents();
        }
    }
    EXPECT_TRUE(meldungen.empty());
}

// With both sums the window enters the graph at its first frame: the frames
// after it lie over the sheet with the graph and without the strips of any
// frame before.
TEST_F(Rahmenbild, EingetragenerGraphLiegtUnterDenStreifen)
{
    eingabeTextSetzen(QStringLiteral("y = x^2/4"));
    KoordinatensystemAnlegen(1);
    auto* w = qobject_cast<AnimaInt*>(Fensterregister::instanz().aktivieren(QStringLiteral("AnimaInt")));
    ASSERT_NE(w, nullptr);
    w->check(1)->setChecked(true);
    w->check(2)->setChecked(true);
    w->command1()->click();
    QScrollBar* r = w->hscroll1();
    r->setValue(r->minimum() + 3);
    ASSERT_EQ(anzahl(1), 2);
    r->setValue(r->minimum() + 7);
    const QImage zweiter = blatt1()->bild().copy();

    BlattNeuZeichnen(1, Ausgabeart::Bildschirm);
    w->command1()->click();
    r->setValue(r->minimum() + 3);
    r->setValue(r->minimum() + 7);
    EXPECT_EQ(anzahl(1), 2);
    EXPECT_EQ(zweiter, blatt1()->bild());
}

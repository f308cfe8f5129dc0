// Context help: the help window shows the topic of the window that was
// active last, and every topic has its text.
#include "testhilfe.h"
#include "hauptfenster_hilfe.h"

#include "common/Arbeitsordner.h"
#include "shell/KontextHilfe.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>

#include <set>

using namespace kx;
using kxtest::HauptfensterTest;

namespace {

// Fixture whose SetUp shows the main window before each test, so that it can become the active
// window and give the help its topic.
class HilfeTest : public HauptfensterTest {
protected:
    void SetUp() override
    {
        HauptfensterTest::SetUp();
        fenster_->show();
    }
    // Looks the help window up in the window register on every call and gives null while it is
    // closed, so titel() and text() then return empty strings instead of dereferencing null.
    Form64* hilfe() const { return Fensterregister::instanz().offenAls<Form64>("Form64"); }
    QString titel() const { return hilfe() ? hilfe()->label1()->text() : QString(); }
    QString text() const { return hilfe() ? hilfe()->text1()->toPlainText() : QString(); }
    void hilfeMenue() { aktion({"&Hilfe"})->trigger(); }
};

TEST_F(HilfeTest, HauptfensterHilfefensterUndLetztesGeschlossenesFenster)
{
    // The help topic follows the active window, so the test is meaningful only if the platform
    // really activates the main window; otherwise it is skipped rather than failed.
    fenster_->activateWindow();
    QCoreApplication::processEvents();
    if (!fenster_->isActiveWindow())
        GTEST_SKIP() << "the platform activates no window";
    ASSERT_EQ(shellZustand().hilfeThema, "MDI");
    // Triggers the "&Hilfe" menu action, which opens the help window on the current topic, here
    // "MDI".
    hilfeMenue();
    ASSERT_NE(hilfe(), nullptr);
    EXPECT_EQ(hilfe()->windowTitle(), "Kurvanix Hilfe");
    EXPECT_EQ(titel(), "Hauptmenü");
    EXPECT_EQ(text(), "Wählen sie aus dem Menü oder aus der Iconleiste die Themen aus, welche Sie bearbeiten "
                      "möchten");

    // The help window itself is now the active window.
    EXPECT_EQ(shellZustand().hilfeThema, "HILFE");
    // Asking for help a second time shows the topic of the help window itself, because it became
    // active when it opened.
    hilfeMenue();
    EXPECT_EQ(titel(), "Online - Hilfe");
    EXPECT_EQ(text(), "Eine Hilfe zur Hilfe gibt es nicht.");

    // The help window stays open and is closed last: no child window is active any more.
    aktion({"&Funktion", "linear"})->trigger();
    Fensterregister::instanz().schliessen("Form1");
    Fensterregister::instanz().schliessen("Form64");
    // Closing only schedules deletion; flushing the deferred deletes makes both windows really
    // gone before help is asked for again, and with no child window active the topic is unknown.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    hilfeMenue();
    EXPECT_EQ(titel(), "Unbekanntes Thema");
    EXPECT_EQ(text(), "Leider ist zu diesem Thema keine Hilfe verfügbar.");
}

TEST_F(HilfeTest, FensterFuerBeliebigeFunktionenZeigtSeinThema)
{
    aktion({"&Funktion", "beliebig"})->trigger();
    ASSERT_EQ(shellZustand().hilfeThema, "BELIEB");
    hilfeMenue();
    EXPECT_EQ(titel(), "beliebige Funktionen");
    EXPECT_TRUE(text().contains("Eingabeleiste"));
}

TEST_F(HilfeTest, SchluesselOhneThemaLaesstDenInhalt)
{
    // "HKOMPLEX" is not in the topic table, so the window opens with an empty title.
    KontextHilfe("HKOMPLEX");
    ASSERT_NE(hilfe(), nullptr);
    EXPECT_EQ(titel(), "");
    // After "NS" has set a title, the three unknown keys below leave it unchanged. The lookup is
    // exact, so "ns" and "HULLE" do not match "NS" and "HÜLLE".
    KontextHilfe("NS");
    KontextHilfe("HKOMPLEX");
    KontextHilfe("ns");          // case matters
    KontextHilfe("HULLE");       // so do umlauts
    EXPECT_EQ(titel(), "Nullstellen berechnen");
    KontextHilfe("HÜLLE");
    EXPECT_EQ(titel(), "einhüllende Tangenten");
}

// Only topics with English text change; "MDI" and "INFO" keep their German title and text, and a
// null text in the table means its text is not checked.
TEST_F(HilfeTest, EnglischAendertNurDieDreiZweisprachigenThemen)
{
    kxtest::spracheSetzen("english");
    const struct {
        const char* schluessel;
        const char* titel;
        const char* text;
    } faelle[] = {
        {"Pythagoras", "Rectangular Triangles", " Input exactly two values and press the button [Calculate]."},
        {"Dreiecke", "Arbitrary Triangles", " Input exactly three values and press the button [Calculate]."},
        {"LEER", "Unknown Topic", "No Help available for this Topic."},
        {"MDI", "Hauptmenü", nullptr},
        {"INFO", "Programminfo", "Für diesen Menüpunkt erübrigt sich eine Hilfe."},
    };
    for (const auto& f : faelle) {
        // Names the failing key in the test output, since all cases run in one loop.
        SCOPED_TRACE(f.schluessel);
        KontextHilfe(QString::fromUtf8(f.schluessel));
        EXPECT_EQ(titel(), QString::fromUtf8(f.titel));
        if (f.text) {
            EXPECT_EQ(text(), QString::fromUtf8(f.text));
        }
    }
    // The help window loaded in English has English buttons.
    EXPECT_EQ(hilfe()->command(3)->text(), "&Manual");
    EXPECT_EQ(hilfe()->windowTitle(), " Kurvanix Help");
}

// Runs without the fixture and checks the topic table directly: every listed key resolves to a
// topic whose title and text are not blank, and whose English title and English text are either
// both present or both absent.
TEST(Hilfethemen, JederSchluesselHatTitelUndText)
{
    const char* schluessel[] = {
        "Pythagoras", "Dreiecke", "Matrix", "Vektoren", "Geometrie", "DRAHT", "QUATERNIONEN", "GLbeliebig",
        "GLsystem", "GSLIN", "MDI", "BELIEB", "PARA", "POLYNOM", "QUADRAT", "FKTGL", "LEER", "INFO", "WORKSA",
        "TBRUCH", "TRATIONAL", "GRAF", "ÄNDERN", "ALGEBRA", "FARBE", "QFARBE", "SEITE", "RASTER", "INTEGRAL",
        "HÜLLE", "TANGENTE", "EXTREM", "WDP", "NS", "WTB", "POL", "ASYM", "DRUCKEN", "KOPIEREN", "ZOOM",
        "SPEICHERN", "GLEICH", "GGT", "HILFE", "LINEAR", "PZ", "ZEICHNEN", "INTER", "SYMMETRIE", "POLSTELLE",
        "ZERLEGUNGZ", "POLNS", "ZERLEGUNGR", "ZERLEGUNGZP", "FOLGE", "PARAMETER", "AUFGABEN", "BLATT", "DB",
        "NOTIZEN", "HLINIE", "KOMPLEX",
    };
    std::set<QString> erwartet;
    for (const char* k : schluessel) {
        SCOPED_TRACE(k);
        erwartet.insert(QString::fromUtf8(k));
        const Hilfethema* t = hilfethema(QString::fromUtf8(k));
        ASSERT_NE(t, nullptr);
        EXPECT_FALSE(QString::fromUtf8(t->titel).trimmed().isEmpty());
        EXPECT_FALSE(QString::fromUtf8(t->text).trimmed().isEmpty());
        EXPECT_EQ(t->titelEn == nullptr, t->textEn == nullptr);
    }
    // No topic beyond these, and none twice.
    std::set<QString> vorhanden;
    // Inserting into a set fails for a key seen before, which catches duplicates; comparing the
    // sets afterwards catches keys missing from the list or from the table.
    for (const Hilfethema& t : hilfethemen())
        EXPECT_TRUE(vorhanden.insert(QString::fromUtf8(t.schluessel)).second) << t.schluessel;
    EXPECT_EQ(vorhanden, erwartet);
}

TEST_F(HilfeTest, KnoepfeDesHilfefensters)
{
    // Sets up the working folder from the test data, so that the manual's path resolves inside
    // ordner_.
    ASSERT_TRUE(arbeitsordnerEinrichten(kxtest::quelle() + "/data").bereit);
    KontextHilfe("NS");
    Form64* h = hilfe();
    ASSERT_NE(h, nullptr);
    // Top 100 twips, its left edge 4500 twips left of the main window's right edge.
    const QWidget* rahmen = Fensterregister::instanz().rahmen("Form64");
    // Twips are converted with twipsZuPixel, so the right edge of the MDI viewport minus 4500
    // twips gives the frame's x.
    EXPECT_EQ(rahmen->pos(), QPoint(fenster_->mdiBereich()->viewport()->width() - twipsZuPixel(4500),
                                    twipsZuPixel(100)));
    // Buttons 3 and 5 open the manual and a new e-mail, and the fixture records each opened path
    // in geoeffnet_ in click order.
    h->command(3)->click();
    h->command(5)->click();
    ASSERT_EQ(geoeffnet_.size(), 2);
    EXPECT_EQ(geoeffnet_[0], QDir(ordner_.pfad()).filePath("HTML/handbuch.htm"));
    EXPECT_EQ(geoeffnet_[1], "mailto:?subject=Kurvanix");
    // Button 1 opens the program information window, Form14.
    h->command(1)->click();
    EXPECT_NE(Fensterregister::instanz().offen("Form14"), nullptr);
    h->command(4)->click();
    // Button 4 closes the help window, and it leaves the register only once the deferred deletion
    // has run.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(hilfe(), nullptr);
}

} // namespace

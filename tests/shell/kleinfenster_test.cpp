// The small windows of the shell: language, start position, program
// information and the welcome window.
#include "testhilfe.h"
#include "hauptfenster_hilfe.h"

#include "common/Arbeitsordner.h"
#include "shell/Form14.h"
#include "shell/Form56.h"
#include "shell/Kleinfenster.h"
#include "shell/Profil.h"
#include "shell/Sprachwahl.h"
#include "shell/Willkommen.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>

using namespace kx;
using kxtest::HauptfensterTest;

namespace {

// Fixture with a standard profile written into the temporary folder, and a main window of 1000 ×
// 700 pixels, so the positions of the small windows can be computed.
class KleinfensterTest : public HauptfensterTest {
protected:
    void SetUp() override
    {
        HauptfensterTest::SetUp();
        standardProfilSetzen();
        shellZustand().profilPfad = ordner_.datei("test.pro");
        fenster_->resize(1000, 700);
        fenster_->show();
    }
    // Opens or shows the named window through the register and casts it. The result is null if the
    // register gives no window of type T.
    template <class T> T* zeigen(const char* name)
    {
        return qobject_cast<T*>(Fensterregister::instanz().zeigen(QString::fromUtf8(name)));
    }
    void schliessen(const char* name)
    {
        Fensterregister::instanz().schliessen(QString::fromUtf8(name));
        // Flushes the deferred deletion, so that a following zeigen() builds a new window, which
        // is needed to see captions in a newly chosen language.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QList<QByteArray> profil() const { return kxtest::dateiBytes(ordner_.datei("test.pro")).split('\n'); }
};

TEST_F(KleinfensterTest, SpracheWirktAufSpaeterGeladeneFenster)
{
    auto* sprache = zeigen<Form74>("Form74");
    ASSERT_NE(sprache, nullptr);
    // Option 1 (German) is checked while the interface is German.
    EXPECT_TRUE(sprache->option(1)->isChecked());
    auto* start = zeigen<Form56>("Form56");
    EXPECT_EQ(start->windowTitle(), "Kurvanix - Startposition");

    // Of the language options only 1 and 2 change the interface; Italian leaves it German.
    sprache->option(3)->click();            // "Italienisch/Italiano" changes nothing
    EXPECT_FALSE(kx::englischeOberflaeche());
    sprache->option(2)->click();            // "Englisch/English"
    EXPECT_TRUE(kx::englischeOberflaeche());
    EXPECT_EQ(start->option(2)->text(), "Vollbild"); // an open window keeps its captions

    schliessen("Form56");
    start = zeigen<Form56>("Form56");
    EXPECT_EQ(start->windowTitle(), "Start Up Position");
    EXPECT_EQ(start->findChild<QGroupBox*>("Frame1")->title(), "Window Size and Position");
    EXPECT_EQ(start->option(3)->text(), "Actual Size and Position");
    EXPECT_EQ(start->command(2)->text(), "&Exit");

    // A language window loaded in English shows English as chosen.
    schliessen("Form74");
    sprache = zeigen<Form74>("Form74");
    EXPECT_TRUE(sprache->option(2)->isChecked());
    EXPECT_EQ(sprache->windowTitle(), "Languages");
    EXPECT_EQ(sprache->command(2)->text(), "&Close");
    sprache->option(1)->click();
    EXPECT_FALSE(kx::englischeOberflaeche());

    // "land" is a second language window whose options switch the language the same way as Form74.
    auto* zwilling = zeigen<land>("land");
    ASSERT_NE(zwilling, nullptr);
    EXPECT_EQ(zwilling->option(5)->text(), "Spanisch/Espanol");
    zwilling->option(2)->click();
    EXPECT_TRUE(kx::englischeOberflaeche());
    zwilling->command(1)->click();          // "&Übernehmen" does nothing more
    EXPECT_TRUE(kx::englischeOberflaeche());
}

// Qt's own texts (the buttons of a file dialog, the menu of a text box, here
// "Select All") follow the language chosen, not only the program's captions:
// an English window showed a German menu.
TEST_F(KleinfensterTest, QtsEigeneTexteFolgenDerSprache)
{
    // The lambda asks Qt's translator anew on each call, so every check sees the translations
    // installed at that moment.
    const auto allesAuswaehlen = [] { return QCoreApplication::translate("QLineEdit", "Select All"); };
    const QString deutsch = QString::fromUtf8("Alles auswählen");
    kxtest::spracheSetzen("german");
    // Installs Qt's own translations for the language just set, German here, before the language
    // window switches them.
    qtTexteZurSprache();
    // The test command installs Qt's translations (qt6-translations-l10n);
    // without them this check would prove nothing, so it fails instead.
    ASSERT_EQ(allesAuswaehlen(), deutsch) << "Qt's German translation is not installed";

    auto* sprache = zeigen<Form74>("Form74");
    ASSERT_NE(sprache, nullptr);
    sprache->option(2)->click();            // "Englisch/English"
    EXPECT_EQ(allesAuswaehlen(), "Select All");
    sprache->option(3)->click();            // "Italienisch/Italiano" changes nothing
    EXPECT_EQ(allesAuswaehlen(), "Select All");
    sprache->option(1)->click();            // back to German
    EXPECT_EQ(allesAuswaehlen(), deutsch);
    // Choosing German again while it is already German must keep Qt's German texts.
    sprache->option(1)->click();            // twice German is still German
    EXPECT_EQ(allesAuswaehlen(), deutsch);

    auto* zwilling = zeigen<land>("land");
    ASSERT_NE(zwilling, nullptr);
    zwilling->option(2)->click();           // "English"
    EXPECT_EQ(allesAuswaehlen(), "Select All");
}

TEST_F(KleinfensterTest, StartpositionSpeichern)
{
    // Start mode 3 checks option 3 when the window opens.
    shellZustand().startModus = 3;
    auto* w = zeigen<Form56>("Form56");
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->option(3)->isChecked());
    // Centred, 200 twips below the top.
    const QWidget* rahmen = Fensterregister::instanz().rahmen("Form56");
    // The tolerance of one pixel allows for rounding when the frame is centred by integer halving.
    EXPECT_NEAR(rahmen->x(), (fenster_->mdiBereich()->viewport()->width() - rahmen->width()) / 2, 1);
    EXPECT_EQ(rahmen->y(), twipsZuPixel(200));
    w->option(2)->click();                  // "Vollbild"
    w->command(1)->click();                 // "&Übernehmen"
    const QList<QByteArray> z = profil();
    ASSERT_GE(z.size(), 239);
    EXPECT_EQ(z[4], " 2 \r");
    const ShellZustand& s = shellZustand();
    EXPECT_EQ(s.fensterBreite, pixelZuTwips(fenster_->width()));
    EXPECT_EQ(s.fensterHoehe, pixelZuTwips(fenster_->height()));
    EXPECT_EQ(z[2], " " + QByteArray::number(s.fensterBreite) + " \r");
    EXPECT_NE(Fensterregister::instanz().offen("Form56"), nullptr); // the dialog stays open

    // No option chosen (an unknown mode in the profile): the mode stays.
    schliessen("Form56");
    // Mode 7 matches none of the four options, so none is checked and applying keeps 7.
    shellZustand().startModus = 7;
    w = zeigen<Form56>("Form56");
    for (int i = 1; i <= 4; ++i)
        EXPECT_FALSE(w->option(i)->isChecked());
    w->command(1)->click();
    EXPECT_EQ(shellZustand().startModus, 7);
}

TEST(Werbezeile, WechseltAlleFuenfSekunden)
{
    // The line depends on which five-second block the second falls in. 5 to 9 and 15 to 19 give
    // one text, 0 to 4 and 10 to 14 the other; 86395 / 5 = 17279 is odd like 5 / 5, and 86390 / 5
    // = 17278 is even like 0.
    const QString erste = werbezeile(5, false);
    const QString zweite = werbezeile(0, false);
    EXPECT_NE(erste, zweite);
    for (int s : {5, 9, 15, 19, 86395})
        EXPECT_EQ(werbezeile(s, false), erste) << s;
    for (int s : {0, 4, 10, 14, 86390})
        EXPECT_EQ(werbezeile(s, false), zweite) << s;
    EXPECT_NE(werbezeile(5, true), erste);
}

TEST_F(KleinfensterTest, Programminfo)
{
    ASSERT_TRUE(arbeitsordnerEinrichten(kxtest::quelle() + "/data").bereit);
    // With tooltips off, button 3 gets no tooltip.
    shellZustand().tooltipsAn = 0;
    aktion({"&Info", "&Über"})->trigger();
    auto* info = Fensterregister::instanz().offenAls<Form14>("Form14");
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->windowTitle(), " Programminfo Kurvanix 6.2");
    EXPECT_EQ(shellZustand().hilfeThema, "INFO");
    // Button 2 has the focus when the window opens, and the timer fires once a second.
    EXPECT_EQ(info->focusWidget(), info->command(2));
    EXPECT_TRUE(info->command(3)->toolTip().isEmpty());
    EXPECT_EQ(info->timer1()->interval(), 1000);
    EXPECT_FALSE(info->label6()->text().isEmpty());

    // "Verbinden" opens the local online page, while buttons 3 and 5 both open a new e-mail with
    // the subject Kurvanix.
    info->command(6)->click();              // "Verbinden"
    info->command(3)->click();              // "eMail senden"
    info->command(5)->click();
    ASSERT_EQ(geoeffnet_.size(), 3);
    EXPECT_EQ(geoeffnet_[0], QDir(ordner_.pfad()).filePath("online/index.htm"));
    EXPECT_EQ(geoeffnet_[1], "mailto:?subject=Kurvanix");
    EXPECT_EQ(geoeffnet_[2], "mailto:?subject=Kurvanix");
    EXPECT_TRUE(meldungen_.empty());

    // No mail program on the system: the buttons say so instead of doing nothing.
    setzeSeitenOeffner([](const QString&) { return false; });
    for (int knopf : {3, 5}) {
        SCOPED_TRACE(knopf);
        meldungen_.clear();
        info->command(knopf)->click();
        ASSERT_EQ(meldungen_.size(), 1u);
        EXPECT_EQ(meldungen_[0].text, QString::fromUtf8("Es konnte keine neue E-Mail geöffnet werden: "
                                                        "Das System hat kein Programm für E-Mails."));
    }
    // Puts back the recording opener, which records each path and reports success.
    setzeSeitenOeffner([this](const QString& pfad) {
        geoeffnet_ << pfad;
        return true;
    });

    // Closing the window with button 4 leaves the help topic at "LEER".
    info->command(4)->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Fensterregister::instanz().offen("Form14"), nullptr);
    EXPECT_EQ(shellZustand().hilfeThema, "LEER");

    kxtest::spracheSetzen("english");
    info = zeigen<Form14>("Form14");
    EXPECT_EQ(info->windowTitle(), " Info Kurvanix 6.2");
    EXPECT_EQ(info->command(3)->text(), "eMail to the Author");
}

TEST_F(KleinfensterTest, WillkommenNurBeimErstenStart)
{
    ASSERT_TRUE(arbeitsordnerEinrichten(kxtest::quelle() + "/data").bereit);
    // On the first start the call opens the welcome window and returns true. On the second call it
    // returns false and opens nothing.
    EXPECT_TRUE(willkommenBeimErstenStart());
    auto* w = Fensterregister::instanz().offenAls<Willkommen>("Willkommen");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Herzlich Willkommen!");
    EXPECT_EQ(w->findChild<QLabel*>("Label3")->text(),
              "Dieses Fenster wird bei weiteren Aufrufen nicht mehr angezeigt. Handbuch und Tipps sind auch unter "
              "\"Info\" abrufbar.");
    // Centred, its middle at 40 % of the area's height.
    QMdiSubWindow* rahmen = Fensterregister::instanz().rahmen("Willkommen");
    const QSize bereich = fenster_->mdiBereich()->viewport()->size();
    EXPECT_NEAR(rahmen->x(), (bereich.width() - rahmen->width()) / 2, 1);
    // Dividing the height by 2.5 puts the frame's middle at 40 % of the area's height, within two
    // pixels.
    EXPECT_NEAR(rahmen->y() + rahmen->height() / 2, bereich.height() / 2.5, 2);

    w->command(1)->click();                 // "Handbuch"
    ASSERT_EQ(geoeffnet_.size(), 1);
    EXPECT_EQ(geoeffnet_[0], QDir(ordner_.pfad()).filePath("HTML/handbuch.htm"));
    w->command(3)->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Fensterregister::instanz().offen("Willkommen"), nullptr);

    EXPECT_FALSE(willkommenBeimErstenStart());
    EXPECT_EQ(Fensterregister::instanz().offen("Willkommen"), nullptr);
}

} // namespace

namespace {

// A window that notes its activations and whether its own destructor has
// run when its handler is called.
bool wachfensterZerstoert = false;
// These globals are shared between the window and the test, so the test resets them before it
// runs.
QList<bool> wachfensterMeldungen;
int wachfensterMeldungenDanach = 0;

class Wachfenster : public QWidget {
    Q_OBJECT
public:
    // Registers a callback for each change of activation. Calls that arrive after the destructor
    // has run are only counted, apart from the list.
    Wachfenster()
    {
        aktivierungVerfolgen(this, [](bool aktiv) {
            if (wachfensterZerstoert)
                ++wachfensterMeldungenDanach;
            else
                wachfensterMeldungen << aktiv;
        });
    }
    // Sets the flag before the QWidget base destructor runs, which is when the window is
    // deactivated.
    ~Wachfenster() override { wachfensterZerstoert = true; }
};

} // namespace

TEST(Aktivierungsverfolgung, EinAktivZerstoertesFensterMeldetNichtsMehr)
{
    wachfensterZerstoert = false;
    wachfensterMeldungen.clear();
    wachfensterMeldungenDanach = 0;
    // A second window, so that activation can move away from the watched window and back to it.
    QWidget anderes;
    anderes.show();
    auto* w = new Wachfenster;
    w->show();
    // Three switches of activation should give exactly three reports: active, inactive, active.
    QApplication::setActiveWindow(w);
    QApplication::setActiveWindow(&anderes);
    QApplication::setActiveWindow(w);
    ASSERT_TRUE(w->isActiveWindow());
    EXPECT_EQ(wachfensterMeldungen, QList<bool>({true, false, true}));
    // Destroyed while active: ~QWidget deactivates it after ~Wachfenster.
    delete w;
    EXPECT_TRUE(wachfensterZerstoert);
    EXPECT_EQ(wachfensterMeldungenDanach, 0);
    EXPECT_EQ(wachfensterMeldungen.size(), 3);
}

#include "kleinfenster_test.moc"

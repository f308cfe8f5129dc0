// The main window: start-up, placement, icon bar, quick-info line and clock,
// copy and paste, help topics, and the question before the program ends.
#include "testhilfe.h"
#include "hauptfenster_hilfe.h"

#include "common/Arbeitsordner.h"
#include "shell/Fensterhilfen.h"
#include "shell/Profil.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QToolBar>
#include <QToolButton>

using namespace kx;
using kxtest::HauptfensterTest;

namespace {

// ---- quick-info line and clock ----

class HinweisTest : public HauptfensterTest {
protected:
    // The clock is replaced by two lambdas that read the fields below, so a test moves time by
    // changing jetzt_ or tageszeit_ and calling zeitTick itself, without waiting.
    void SetUp() override
    {
        HauptfensterTest::SetUp();
        fenster_->setzeUhr([this] { return jetzt_; }, [this] { return tageszeit_; });
    }
    // Milliseconds, as the 4000 and 1000 steps against a five-second hint show.
    qint64 jetzt_ = 1000;
    QTime tageszeit_ = QTime(9, 5, 42);
};

// Trace: the hint is set at 1000 and is still shown at 5000; the new hint at 5000 is still shown
// at 9000 and at 10000, exactly 5000 later; at 10001 it is gone. So the hint is cleared only when
// more than 5000 have passed.
TEST_F(HinweisTest, HinweisVerschwindetFuenfSekundenNachDerLetztenAenderung)
{
    quickInfo("Graph zeichnen");
    EXPECT_EQ(quickInfoText(), "Graph zeichnen");
    jetzt_ += 4000;
    fenster_->zeitTick();
    EXPECT_EQ(quickInfoText(), "Graph zeichnen");
    quickInfo("Ableitung zeichnen"); // a new hint starts its five seconds anew
    jetzt_ += 4000;
    fenster_->zeitTick();
    EXPECT_EQ(quickInfoText(), "Ableitung zeichnen");
    jetzt_ += 1000;
    fenster_->zeitTick();
    EXPECT_EQ(quickInfoText(), "Ableitung zeichnen"); // exactly five seconds: not yet later
    jetzt_ += 1;
    fenster_->zeitTick();
    EXPECT_EQ(quickInfoText(), "");
}

TEST_F(HinweisTest, MausUeberDerLeerenLeisteLoeschtSofort)
{
    quickInfo("Hinweis");
    // x = 600 is taken as a point of the bar with no button under it; sending the event straight
    // to bild1 needs no shown window.
    QMouseEvent bewegung(QEvent::MouseMove, QPointF(600, 10), QPointF(600, 10), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
    QCoreApplication::sendEvent(fenster_->bild1(), &bewegung);
    EXPECT_EQ(quickInfoText(), "");
}

TEST_F(HinweisTest, UhrZeigtStundenUndMinuten)
{
    // Only hours and minutes are shown, and the seconds are cut off rather than rounded: 23:59:59
    // shows "23:59".
    fenster_->zeitTick();
    EXPECT_EQ(fenster_->uhr()->text(), "09:05");
    tageszeit_ = QTime(23, 59, 59);
    fenster_->zeitTick();
    EXPECT_EQ(fenster_->uhr()->text(), "23:59");
}

TEST(QuickInfoOhneHauptfenster, TutNichts)
{
    // This is a plain test without the fixture, so no main window should exist; the assertion
    // catches one left over from an earlier test.
    ASSERT_EQ(MDIForm1::instanz(), nullptr);
    quickInfo("ins Leere");
    EXPECT_EQ(quickInfoText(), "");
}

// ---- icon bar options and positions ----

TEST_F(HauptfensterTest, IconOptionenSchaltenLeisteHinweisUndUhr)
{
    struct Fall {
        int optionen;
        bool leiste, hinweis, uhr;
        int tooltipsAn;
    };
    // Trace for 99: 99 > 98 gives the bar, 99 mod 100 = 99 > 9 gives the hint, and 99 mod 10 = 9
    // is not 1, so there is no clock. For 98, the bar is off, 98 mod 100 = 98 gives the hint, and
    // there is no clock. tooltipsAn becomes -1 exactly where the hint digit is set, and 0
    // otherwise.
    const Fall faelle[] = {
        {111, true, true, true, -1},
        {100, true, false, false, 0},
        {110, true, true, false, -1},
        {101, true, false, true, 0},
        {11, false, true, true, -1}, // clock and hint set, but the bar that holds them is hidden
        {99, true, true, false, -1}, // the digits are read by ">98", "mod 100 > 9" and "mod 10 = 1"
        {98, false, true, false, -1},
        {0, false, false, false, 0},
    };
    // The same window is reused for every case, so each case also checks that whatever an earlier
    // case switched on is switched off again.
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.optionen);
        shellZustand().iconOptionen = f.optionen;
        fenster_->iconOptionenAnwenden();
        // isHidden is used, not isVisible, because the window is never shown here, and isVisible
        // would be false for every control.
        EXPECT_EQ(!fenster_->iconleiste()->isHidden(), f.leiste);
        EXPECT_EQ(!fenster_->hinweiszeile()->isHidden(), f.hinweis);
        EXPECT_EQ(!fenster_->uhr()->isHidden(), f.uhr);
        EXPECT_EQ(shellZustand().tooltipsAn, f.tooltipsAn);
    }
}

TEST_F(HauptfensterTest, IconsStehenAnIhrenPositionen)
{
    auto& pos = shellZustand().iconPositionen;
    // Positions are in twips; -1000 is far enough left that the whole button lies left of x = 0,
    // which is what the loop below checks.
    pos.fill(-1000);
    pos[4] = 0;
    pos[1] = 540;
    pos[17] = 1230;
    pos[3] = 1230; // two buttons at one place overlap
    fenster_->iconPositionenAnwenden();
    EXPECT_EQ(fenster_->iconKnopf(4)->x(), 0);
    EXPECT_EQ(fenster_->iconKnopf(1)->x(), twipsZuPixel(540));
    EXPECT_EQ(fenster_->iconKnopf(17)->x(), twipsZuPixel(1230));
    EXPECT_EQ(fenster_->iconKnopf(3)->geometry(), fenster_->iconKnopf(17)->geometry());
    for (int n : {2, 5, 11, 18}) {
        const QRect r = fenster_->iconKnopf(n)->geometry();
        EXPECT_LE(r.right(), 0) << "button " << n << " is to be out of sight";
    }
    EXPECT_EQ(fenster_->iconKnopf(17)->text(), "f(x)");
}

TEST_F(HauptfensterTest, LeisteRichtetSichNachDemZeilenendeUndDerBreite)
{
    shellZustand().iconLeisteEnde = Profilwert(1770);
    // The window is resized and shown so that bild1 has a real width, which the clock's place
    // depends on.
    fenster_->resize(800, 600);
    fenster_->show();
    fenster_->leisteAnordnen();
    const int breite = fenster_->bild1()->width();
    // The hint line starts 130 twips after the stored end of the line, and the clock starts 1100
    // twips before the right edge of bild1.
    EXPECT_EQ(fenster_->hinweiszeile()->x(), twipsZuPixel(1770 + 130));
    EXPECT_EQ(fenster_->uhr()->x(), breite - twipsZuPixel(1100));
    auto* linie2 = fenster_->bild1()->findChild<QWidget*>("Linie2");
    ASSERT_NE(linie2, nullptr);
    // Linie2 is centred 50 twips after the end of the line; the tolerance of 1 allows for rounding
    // twips to pixels.
    EXPECT_NEAR(linie2->geometry().center().x(), twipsZuPixel(1770 + 50), 1);
}

// ---- placement ----

TEST_F(HauptfensterTest, FensterWirdNachStartmodusPlatziertUndBleibtSichtbar)
{
    QScreen* s = QGuiApplication::primaryScreen();
    ASSERT_NE(s, nullptr);
    const QRect verfuegbar = s->availableGeometry();
    // Stored positions are in twips, so pixel values are multiplied by this factor; the truncation
    // by int() is why the checks allow 1 pixel.
    const double tpp = twipsProPixel();
    auto& z = shellZustand();

    // 3: the stored rectangle.
    z.startModus = 3;
    z.fensterLinks = int(30 * tpp);
    z.fensterOben = int(20 * tpp);
    z.fensterBreite = int(600 * tpp);
    z.fensterHoehe = int(400 * tpp);
    fenster_->fensterPlatzieren();
    // The stored left position counts from the left edge of the available area, not from the
    // screen.
    EXPECT_NEAR(fenster_->x(), verfuegbar.x() + 30, 1);
    EXPECT_NEAR(fenster_->width(), 600, 1);
    EXPECT_NEAR(fenster_->height(), 400, 1);

    // 3 with a rectangle of a larger screen: kept on this one.
    z.fensterLinks = int((verfuegbar.width() + 500) * tpp);
    z.fensterOben = -int(300 * tpp);
    z.fensterBreite = int((verfuegbar.width() * 2) * tpp);
    z.fensterHoehe = int(400 * tpp);
    fenster_->fensterPlatzieren();
    EXPECT_TRUE(verfuegbar.contains(fenster_->geometry())) << fenster_->geometry().x() << "," << fenster_->geometry().y();
    EXPECT_EQ(fenster_->width(), verfuegbar.width());

    // 4: the stored size, centred.
    z.startModus = 4;
    z.fensterBreite = int(500 * tpp);
    z.fensterHoehe = int(350 * tpp);
    fenster_->fensterPlatzieren();
    EXPECT_NEAR(fenster_->width(), 500, 1);
    // Centring is measured on the whole screen geometry, not the available area, with 2 pixels of
    // tolerance.
    EXPECT_NEAR(fenster_->geometry().center().x(), s->geometry().center().x(), 2);
    EXPECT_NEAR(fenster_->geometry().center().y(), s->geometry().center().y(), 2);

    // 4 with a width of 0 from a broken profile still gives a usable window.
    z.fensterBreite = 0;
    fenster_->fensterPlatzieren();
    // With a width of 0, the window is at least 480 pixels wide, or as wide as the available area
    // where that is smaller.
    EXPECT_GE(fenster_->width(), std::min(480, verfuegbar.width()));

    // 1: the screen less 50 twips on each side.
    z.startModus = 1;
    fenster_->fensterPlatzieren();
    // 50 twips on each side makes 100 twips, turned into pixels by dividing by tpp.
    EXPECT_NEAR(fenster_->width(), s->geometry().width() - 100 / tpp, 2);
    EXPECT_TRUE(verfuegbar.contains(fenster_->geometry()));

    // 2: maximised.
    z.startModus = 2;
    fenster_->fensterPlatzieren();
    EXPECT_TRUE(fenster_->windowState() & Qt::WindowMaximized);

    // Any other mode keeps the window where it is.
    z.startModus = 3;
    // A known rectangle is set with mode 3 first, so that mode 7, which is none of 1 to 4, can be
    // compared against a fixed geometry.
    z.fensterLinks = z.fensterOben = 0;
    z.fensterBreite = int(500 * tpp);
    z.fensterHoehe = int(350 * tpp);
    fenster_->fensterPlatzieren();
    const QRect vorher = fenster_->geometry();
    z.startModus = 7;
    fenster_->fensterPlatzieren();
    EXPECT_EQ(fenster_->geometry(), vorher);
}

// ---- start-up ----

TEST_F(HauptfensterTest, ProgrammstartMitDemAusgeliefertenProfil)
{
    // The work folder is set up from the source tree's data folder; without the shipped profile,
    // the test is skipped rather than failed.
    ASSERT_TRUE(arbeitsordnerEinrichten(kxtest::quelle() + "/data").bereit);
    if (!QFile::exists(ordner_.datei("Kurvanix.pro")))
        GTEST_SKIP() << "no shipped profile";
    // English is chosen before the start, so the false checks below show that starting with the
    // profile switched the interface back to German.
    kxtest::spracheSetzen("english");
    // The entry stays registered for the rest of the process, so it must not
    // reach into this test's frame once the test is over.
    static bool* startwertGesetzt = nullptr;
    bool gesetzt = false;
    startwertGesetzt = &gesetzt;
    startwerteEintragen([] {
        if (!startwertGesetzt)
            return;
        *startwertGesetzt = true;
        EXPECT_FALSE(kx::englischeOberflaeche()); // runs after the language is set
    });
    fenster_->Programmstart();
    // The pointer is cleared before the checks, so later calls of the registered entry return at
    // once.
    startwertGesetzt = nullptr;
    EXPECT_TRUE(gesetzt);
    EXPECT_TRUE(meldungen_.empty());
    EXPECT_EQ(fenster_->windowTitle(), " Kurvanix 6.2");
    EXPECT_FALSE(kx::englischeOberflaeche());
    EXPECT_EQ(shellZustand().profilPfad, "Kurvanix.pro");
    EXPECT_TRUE(fenster_->mdiBereich()->subWindowList().isEmpty()); // no child window
    // The MDI area's background takes the main window colour that was read from the profile.
    EXPECT_EQ(fenster_->mdiBereich()->background().color(), shellZustand().farbeHauptfenster.farbe());
}

TEST_F(HauptfensterTest, ProgrammstartOhneLesbaresProfil)
{
    // Empty work folder: neither the named nor the default profile exists.
    QFile zeiger(ordner_.datei("kurvanixsetup.txt"));
    ASSERT_TRUE(zeiger.open(QIODevice::WriteOnly));
    // The pointer file names a profile that does not exist, ending with a CR LF line end.
    zeiger.write(ordner_.datei("fehlt.pro").toUtf8() + "\r\n");
    zeiger.close();
    fenster_->Programmstart();
    // The built-in settings: every menu and the icon bar are there ...
    ASSERT_EQ(meldungen_.size(), 1u);
    // The single message names both the missing profile and the default Kurvanix.pro, which cannot
    // be read either.
    EXPECT_TRUE(meldungen_[0].text.contains("fehlt.pro"));
    EXPECT_TRUE(meldungen_[0].text.contains("Kurvanix.pro"));
    EXPECT_TRUE(sichtbarImMenue({"&Funktion", "WMS", "&Statistik"}));
    EXPECT_TRUE(sichtbarImMenue({"&Setup", "&Nutzerprofil"}));
    EXPECT_FALSE(fenster_->iconleiste()->isHidden());
    EXPECT_EQ(fenster_->windowTitle(), " Kurvanix 6.2");
}

// ---- exit ----

TEST_F(HauptfensterTest, BeendenFragtNachUndNeinLaesstWeiterlaufen)
{
    struct Fall {
        const char* sprache;
        const char* titel;
        const char* text;
    };
    const Fall faelle[] = {
        {"german", "Kurvanix 6.2 beenden", "Wollen Sie Kurvanix 6.2 wirklich beenden?"},
        {"english", " Exit Kurvanix 6.2", "Are You sure to exit Kurvanix 6.2 ?"},
    };
    fenster_->show();
    // An open child window shows that answering No leaves the children open as well.
    fensterZeigen("Form10");
    antwortJa_ = false;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.sprache);
        fragen_.clear();
        kxtest::spracheSetzen(f.sprache);
        // QWidget::close returns false when the close is refused, so this proves that the No
        // answer stopped the exit.
        EXPECT_FALSE(fenster_->close());
        ASSERT_EQ(fragen_.size(), 1u);
        EXPECT_EQ(fragen_[0].titel, f.titel);
        EXPECT_EQ(fragen_[0].text, f.text);
        EXPECT_TRUE(fenster_->isVisible());
        EXPECT_NE(Fensterregister::instanz().offen("Form10"), nullptr);
    }
}

TEST_F(HauptfensterTest, JaBeendetUndSchliesstDieKindfenster)
{
    fenster_->show();
    fensterZeigen("form18");
    fensterZeigen("Form5");
    fensterZeigen("Form10");
    bool beendet = false;
    QObject::connect(fenster_.get(), &MDIForm1::beendet, [&] { beendet = true; });
    // antwortJa_ keeps its default of true, so the question is answered Yes and the program ends.
    fenster_->iconKnopf(11)->click(); // "Programm beenden"
    EXPECT_EQ(fragen_.size(), 1u);
    EXPECT_TRUE(beendet);
    EXPECT_FALSE(fenster_->isVisible());
    // Deferred deletes are run before the registry is asked, so the closed child windows are
    // really gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (const char* name : {"form18", "Form5", "Form10"})
        EXPECT_EQ(Fensterregister::instanz().offen(name), nullptr) << name;
}

// Ended without the question, the program ends even where the answer
// would be No; the next close asks again.
TEST_F(HauptfensterTest, EndeOhneFrage)
{
    fenster_->show();
    antwortJa_ = false;
    // The window is hidden without asking, although the answer would be No.
    fenster_->beenden(MDIForm1::Endfrage::keine);
    EXPECT_FALSE(fenster_->isVisible());
    EXPECT_TRUE(fragen_.empty());
    fenster_->show();
    // The next close asks again and the No keeps the window, so the no-question ending does not
    // carry over.
    EXPECT_FALSE(fenster_->close());
    EXPECT_EQ(fragen_.size(), 1u);
    EXPECT_TRUE(fenster_->isVisible());
}

// ---- copy and paste ----

class ZwischenablageTest : public HauptfensterTest {
protected:
    void SetUp() override
    {
        HauptfensterTest::SetUp();
        auto& reg = Fensterregister::instanz();
        Fenstereintrag e = *reg.eintrag("Form72");
        // Form72 gets one control of each kind that copy and paste handle, plus a button and a
        // picture that hold no editable text.
        e.fabrik = [] {
            auto* w = new QWidget;
            auto* lay = new QVBoxLayout(w);
            auto* zeile = new QLineEdit(w);
            zeile->setObjectName("Text1");
            auto* kombi = new QComboBox(w);
            kombi->setObjectName("Kombi1");
            kombi->setEditable(true);
            auto* notizen = new QPlainTextEdit(w);
            notizen->setObjectName("Text2");
            auto* knopf = new QPushButton("&Schließen", w);
            knopf->setObjectName("Command1");
            auto* bild = new QLabel(w);
            bild->setObjectName("Bild1");
            QPixmap p(8, 6);
            p.fill(Qt::red);
            bild->setPixmap(p);
            // A QLabel takes no focus by default; copying follows the focused control, so the
            // picture must be able to take focus.
            bild->setFocusPolicy(Qt::StrongFocus);
            for (QWidget* c : std::initializer_list<QWidget*>{zeile, kombi, notizen, knopf, bild})
                lay->addWidget(c);
            return w;
        };
        reg.eintragen(e);
        fenster_->show();
        fensterZeigen("Form72");
        notiz_ = reg.offen("Form72");
        // "vorher" marks a clipboard that nothing was copied into.
        QGuiApplication::clipboard()->setText("vorher");
    }
public:
    // This is public because the case lambdas call it through a ZwischenablageTest reference from
    // the test's subclass, where protected access through that reference is not allowed.
    template <class T> T* feld(const char* name) { return notiz_->findChild<T*>(name); }
protected:
    QString ablage() const { return QGuiApplication::clipboard()->text(); }

    QWidget* notiz_ = nullptr;
};

TEST_F(ZwischenablageTest, KopierenNimmtWasDasFeldHergibt)
{
    // Wider than any box of the window.
    static const std::string langeZahlText = "-" + std::string(400, '7');
    // Both are static, so the pointer from c_str stays valid in the const table of cases below.
    static const char* const langeZahl = langeZahlText.c_str();
    struct Fall {
        const char* wie;
        std::function<void(ZwischenablageTest&)> vorbereiten;
        const char* ablage;
        bool hinweis;
    };
    const Fall faelle[] = {
        {"selection of a text box",
         [](ZwischenablageTest& t) {
             auto* z = t.feld<QLineEdit>("Text1");
             z->setText("2+3 = 5");
             z->setSelection(0, 3);
             z->setFocus();
         },
         "2+3", false},
        {"result shown shorter, all of it selected: the whole number",
         [](ZwischenablageTest& t) {
             auto* z = t.feld<QLineEdit>("Text1");
             ergebnisSetzen(z, QString::fromLatin1(langeZahl));
             z->selectAll();
             z->setFocus();
         },
         langeZahl, false},
        {"empty selection: hint, clipboard kept",
         [](ZwischenablageTest& t) {
             auto* z = t.feld<QLineEdit>("Text1");
             z->setText("2+3");
             z->deselect();
             z->setFocus();
         },
         "vorher", true},
        {"combo box: its whole text",
         [](ZwischenablageTest& t) {
             auto* k = t.feld<QComboBox>("Kombi1");
             k->setEditText(" y = x^2");
             k->setFocus();
         },
         " y = x^2", false},
        {"multi-line box: the selected lines",
         [](ZwischenablageTest& t) {
             auto* n = t.feld<QPlainTextEdit>("Text2");
             n->setPlainText("a\nb");
             n->selectAll();
             n->setFocus();
         },
         "a\nb", false},
        {"button: nothing, no hint",
         [](ZwischenablageTest& t) { t.feld<QPushButton>("Command1")->setFocus(); }, "vorher", false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.wie);
        // The clipboard and the messages are reset for each case, so that one case's result cannot
        // pass for the next.
        QGuiApplication::clipboard()->setText("vorher");
        meldungen_.clear();
        f.vorbereiten(*this);
        // Icon button 3 starts the same copy as kopieren, which the following tests call directly.
        fenster_->iconKnopf(3)->click();
        EXPECT_EQ(ablage(), QString::fromUtf8(f.ablage));
        ASSERT_EQ(meldungen_.size(), f.hinweis ? 1u : 0u);
        if (f.hinweis) {
            EXPECT_EQ(meldungen_[0].titel, "Text kopieren");
            EXPECT_EQ(meldungen_[0].text, QString::fromUtf8("Es muß erst Text zum Kopieren markiert werden."));
        }
    }
}

TEST_F(ZwischenablageTest, KopierenEinesBildes)
{
    feld<QLabel>("Bild1")->setFocus();
    fenster_->kopieren();
    const QImage bild = QGuiApplication::clipboard()->image();
    // 8 by 6 is the size of the red pixmap put into Bild1.
    EXPECT_EQ(bild.size(), QSize(8, 6));
    EXPECT_TRUE(meldungen_.empty());
}

TEST_F(ZwischenablageTest, KopierenOhneKindfensterZeigtDenHinweis)
{
    // Form72 is closed and its deletion is run, so that no child window is active.
    Fensterregister::instanz().schliessen("Form72");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(aktivesFenster(), nullptr);
    fenster_->kopieren();
    EXPECT_EQ(meldungen_.size(), 1u);
    EXPECT_EQ(ablage(), "vorher");
    // Pasting without a child window must simply do nothing; nothing further is checked.
    fenster_->einfuegen(); // nothing to paste into: ignored
}

TEST_F(ZwischenablageTest, EinfuegenErsetztDieAuswahl)
{
    QGuiApplication::clipboard()->setText("x^2");
    auto* z = feld<QLineEdit>("Text1");
    z->setText("2*y+1");
    // Start 2 with length 1 selects the "y", and "x^2" replaces it: "2*x^2+1".
    z->setSelection(2, 1);
    z->setFocus();
    fenster_->iconKnopf(2)->click();
    EXPECT_EQ(z->text(), "2*x^2+1");

    auto* k = feld<QComboBox>("Kombi1");
    k->setEditText(" y = ");
    // The cursor is put at the end without a selection, so the paste appends to " y = ".
    k->lineEdit()->end(false);
    k->setFocus();
    fenster_->einfuegen();
    EXPECT_EQ(k->currentText(), " y = x^2");

    auto* knopf = feld<QPushButton>("Command1");
    knopf->setFocus();
    fenster_->einfuegen();
    // A button has no text to paste into, so its caption stays as it was.
    EXPECT_EQ(knopf->text(), QString::fromUtf8("&Schließen"));
}

// ---- help topics ----

TEST_F(HauptfensterTest, HilfethemaFolgtDemAktivenKindfenster)
{
    fenster_->show();
    auto& reg = Fensterregister::instanz();
    auto& z = shellZustand();
    fensterAktivieren("Form10");
    EXPECT_EQ(z.hilfeThema, "BELIEB");
    fensterAktivieren("Form54");
    EXPECT_EQ(z.hilfeThema, "GGT");
    // A window without a topic of its own falls back to "LEER", and reactivating Form10 brings
    // back "BELIEB".
    fensterAktivieren("DDGRAF"); // no topic of its own
    EXPECT_EQ(z.hilfeThema, "LEER");
    fensterAktivieren("Form10");
    EXPECT_EQ(z.hilfeThema, "BELIEB");
    for (const char* n : {"Form10", "Form54", "DDGRAF"})
        reg.schliessen(n);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Once every child window has been closed and deleted, the topic is "LEER" again.
    EXPECT_EQ(z.hilfeThema, "LEER");
}

TEST_F(HauptfensterTest, HauptfensterOhneKindfensterHatDasThemaMDI)
{
    fenster_->show();
    fenster_->activateWindow();
    QCoreApplication::processEvents();
    // Some test platforms never make a window active, so the MDI topic cannot be seen there and
    // the test is skipped.
    if (!fenster_->isActiveWindow())
        GTEST_SKIP() << "the platform activates no window";
    EXPECT_EQ(shellZustand().hilfeThema, "MDI");
    fensterAktivieren("Form45");
    EXPECT_EQ(shellZustand().hilfeThema, "POLYNOM");
}

TEST_F(HauptfensterTest, PlatzhalterTragenNamenUndTitel)
{
    auto& reg = Fensterregister::instanz();
    kxtest::spracheSetzen("english");
    // zeigen returns a placeholder window whose object name is the registered name and whose title
    // follows the language in use.
    QWidget* w = reg.zeigen("Form43");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->objectName(), "Form43");
    EXPECT_EQ(w->windowTitle(), "Rectangular Triangles");
    kxtest::spracheSetzen("german");
    w = reg.zeigen("Form14");
    EXPECT_EQ(w->windowTitle(), " Programminfo Kurvanix 6.2");
    // An unknown name gives no window, not an empty placeholder.
    EXPECT_EQ(reg.zeigen("GibtEsNicht"), nullptr);
}

} // namespace

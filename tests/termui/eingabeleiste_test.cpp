/*
 * Exercises the function-input bar through its combo box and through the kx functions that read,
 * set and append its text. Each test starts from a cleared shell state and window register,
 * registers the term windows and opens the bar, then drives it with simulated keys and mouse
 * moves. The fixture keeps the bar and its combo box, so every test relies on SetUp having run in
 * that order. TearDown resets the register again so no window outlives the test. The cases cover
 * the starting text, the dot shown for a typed star, Enter and Escape on the list, reopening on
 * read, help topic and tooltip on activation, the two drag strips, and the bar inside an MDI area.
 */
#include "shell/Fensterregister.h"
#include "shell/ShellZustand.h"
#include "termui/Eingabeleiste.h"
#include "termui/TermFenster.h"
#include "termui/TermFensterHilfe.h"
#include "testhilfe.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The middle dot U+00B7. The tests expect it wherever a typed "*" is shown, and expect its single
// byte 0xB7 (183) in the term read back.
const QString kPunkt = QString(QChar(0x00B7));

class EingabeleisteTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Order matters here. The shell state and register are cleared first, so
        // termFensterEintragen registers into an empty register and eingabeleiste() opens a fresh
        // bar rather than one left by an earlier test.
        kx::shellZustandZuruecksetzen();
        kx::Fensterregister::instanz().zuruecksetzen();
        kx::termFensterEintragen();
        bar = kx::eingabeleiste();
        ASSERT_NE(bar, nullptr);
        // A failed ASSERT_NE ends SetUp, so kombi is taken only after bar is known not to be null.
        kombi = bar->kombi();
    }
    void TearDown() override { kx::Fensterregister::instanz().zuruecksetzen(); }

    QStringList liste() const
    {
        // Collects the list entries by index and leaves the edit text out, so tests can compare
        // the list alone.
        QStringList l;
        for (int i = 0; i < kombi->count(); ++i)
            l << kombi->itemText(i);
        return l;
    }
    void fuelle(const QStringList& eintraege)
    {
        // Appends through the bar's public function rather than addItem, so the tests see the
        // bar's own append path.
        for (const QString& e : eintraege)
            kx::eingabeEintragAnhaengen(e);
    }
    // A mouse move over a strip with the given buttons held.
    static void ziehe(QWidget* w, QPointF pos, Qt::MouseButtons knoepfe)
    {
        // The button that caused the move is NoButton, as for any real move. Only the held-buttons
        // mask knoepfe tells the strip whether a drag is under way.
        QMouseEvent ev(QEvent::MouseMove, pos, w->mapToGlobal(pos), Qt::NoButton, knoepfe, Qt::NoModifier);
        QApplication::sendEvent(w, &ev);
    }

    kx::Form15* bar = nullptr;
    QComboBox* kombi = nullptr;
};

TEST_F(EingabeleisteTest, StartetMitYGleichUndOhneListe)
{
    EXPECT_EQ(kombi->currentText(), " y = ");
    EXPECT_EQ(kombi->count(), 0);
    EXPECT_EQ(kombi->objectName(), "Kombi1");
    EXPECT_EQ(kombi->toolTip(), "Feld zur Eingabe der Funktionsgleichung");
}

TEST_F(EingabeleisteTest, SternWirdAlsMalpunktGezeigtUndAlsByte183Gelesen)
{
    kombi->setEditText(QString());
    QTest::keyClicks(kombi, "2*x");
    EXPECT_EQ(kombi->currentText(), "2" + kPunkt + "x");
    // eingabeTerm returns the 8-bit term: the shown U+00B7 comes back as the single byte 0xB7.
    EXPECT_EQ(kx::eingabeTerm(), std::string("2\xB7x"));
    // Typed over a selection, the dot replaces it like any typed character.
    kombi->lineEdit()->setSelection(1, 1);
    // Selection start 1, length 1 covers the dot itself, so the new star replaces it and the text
    // stays the same.
    QTest::keyClicks(kombi, "*");
    EXPECT_EQ(kombi->currentText(), "2" + kPunkt + "x");
}

TEST_F(EingabeleisteTest, EnterHaengtDenTextAnAuchDoppelt)
{
    kombi->setEditText("x^2");
    // Return and Enter are both handled. Each one appends the current text, and the duplicate is
    // kept.
    QTest::keyClick(kombi, Qt::Key_Return);
    QTest::keyClick(kombi, Qt::Key_Enter);
    EXPECT_EQ(liste(), QStringList({"x^2", "x^2"}));
    EXPECT_EQ(kombi->currentText(), "x^2");
    // Nothing counts as chosen: the text was typed.
    EXPECT_EQ(bar->gewaehlterEintrag(), -1);
}

TEST_F(EingabeleisteTest, EscapeEntferntNurDenGewaehltenEintrag)
{
    struct Fall {
        const char* name;
        int waehle;          // entry picked from the list, -1 none
        const char* tippe;   // typed after picking ("" nothing)
        QStringList danach;
        const char* text;
    };
    // Each case fills the list a, b, c afresh. setCurrentIndex marks an entry as chosen, and
    // typing afterwards cancels that choice. Only a chosen entry is removed, and the edit field
    // keeps the removed text. With nothing chosen, Escape leaves both list and text alone.
    const Fall faelle[] = {
        {"mittlerer gewaehlt", 1, "", {"a", "c"}, "b"},
        {"erster gewaehlt", 0, "", {"b", "c"}, "a"},
        {"keiner gewaehlt", -1, "", {"a", "b", "c"}, " y = "},
        {"nach Aenderung keiner mehr", 2, "+1", {"a", "b", "c"}, "c+1"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // clear() empties the edit text as well, so the prompt is set again before each case.
        kombi->clear();
        kombi->setEditText(" y = ");
        fuelle({"a", "b", "c"});
        if (f.waehle >= 0)
            kombi->setCurrentIndex(f.waehle);
        QTest::keyClicks(kombi, f.tippe);
        QTest::keyClick(kombi, Qt::Key_Escape);
        EXPECT_EQ(liste(), f.danach);
        EXPECT_EQ(kombi->currentText(), QString(f.text));
        // A second Escape removes nothing more.
        QTest::keyClick(kombi, Qt::Key_Escape);
        EXPECT_EQ(liste(), f.danach);
    }
}

TEST_F(EingabeleisteTest, EintragAnhaengenLaesstTextUndAuswahl)
{
    kombi->setEditText("sin(x)");
    // Appending must neither overwrite the edit text nor change what is shown in the field.
    kx::eingabeEintragAnhaengen("x^2");
    kx::eingabeEintragAnhaengen("x^3");
    EXPECT_EQ(kombi->currentText(), "sin(x)");
    EXPECT_EQ(liste(), QStringList({"x^2", "x^3"}));
    kx::eingabeTextSetzen(" y = 1/x");
    EXPECT_EQ(kx::eingabeText(), " y = 1/x");
    // eingabeTermSetzen takes the 8-bit form, and the byte 0xB7 is shown as the middle dot.
    kx::eingabeTermSetzen("3\xB7x");
    EXPECT_EQ(kx::eingabeText(), "3" + kPunkt + "x");
}

TEST_F(EingabeleisteTest, LesenLaedtDieGeschlosseneLeiste)
{
    kx::eingabeleisteSchliessen();
    // eingabeleisteOffen only reports an open bar and does not open one. Reading the text through
    // eingabeText reopens the closed bar, so the next check finds it again and visible.
    EXPECT_EQ(kx::eingabeleisteOffen(), nullptr);
    EXPECT_EQ(kx::eingabeText(), " y = ");
    ASSERT_NE(kx::eingabeleisteOffen(), nullptr);
    EXPECT_TRUE(kx::eingabeleisteOffen()->isVisible());
}

TEST_F(EingabeleisteTest, AktivierungSetztHilfethemaUndTooltip)
{
    // With tooltipsAn at -1, activation fills the tooltip and sets the help topic FKTGL, and
    // deactivation puts back LEER. With 0, the tooltip stays empty.
    kx::shellZustand().tooltipsAn = -1;
    bar->beiAktivierung();
    EXPECT_EQ(kx::shellZustand().hilfeThema, "FKTGL");
    EXPECT_FALSE(kombi->toolTip().isEmpty());
    bar->beiDeaktivierung();
    EXPECT_EQ(kx::shellZustand().hilfeThema, "LEER");

    kx::shellZustand().tooltipsAn = 0;
    // Activation also applies the stored input colour to the combo box's Base palette role.
    kx::shellZustand().farbeFunktionseingabe = {255, 255, 192};
    bar->beiAktivierung();
    EXPECT_TRUE(kombi->toolTip().isEmpty());
    EXPECT_EQ(kombi->palette().color(QPalette::Base), QColor(255, 255, 192));

    // Closing the bar counts as leaving it: the help topic goes back to LEER.
    kx::eingabeleisteSchliessen();
    EXPECT_EQ(kx::shellZustand().hilfeThema, "LEER");
}

TEST_F(EingabeleisteTest, BreitenStreifenHaeltMindestbreiteUndHoehe)
{
    // Bild2 is the resize strip. It is looked up by object name, so renaming the child breaks this
    // test.
    QWidget* bild2 = bar->findChild<QWidget*>("Bild2");
    ASSERT_NE(bild2, nullptr);
    const int start = bar->width();
    // A move to x = 20 with the left button held widens the bar by exactly those 20 pixels.
    ziehe(bild2, {20, 3}, Qt::LeftButton);
    EXPECT_EQ(bar->width(), start + 20);
    // Dragging far to the left stops above the narrowest width.
    for (int i = 0; i < 20; ++i)
        ziehe(bild2, {-100, 3}, Qt::LeftButton);
    EXPECT_GT(bar->width(), kx::Form15::mindestBreite());
    EXPECT_LE(bar->width(), kx::Form15::mindestBreite() + 100);
    // Without a button held nothing changes.
    const int jetzt = bar->width();
    ziehe(bild2, {50, 3}, Qt::NoButton);
    EXPECT_EQ(bar->width(), jetzt);
    // A bar made narrower from outside snaps back on the first movement.
    bar->resize(60, 200);
    ziehe(bild2, {0, 0}, Qt::NoButton);
    EXPECT_EQ(bar->width(), kx::Form15::mindestBreite() + 1);
    EXPECT_EQ(bar->height(), kx::Form15::hoehe());
}

TEST_F(EingabeleisteTest, ZiehStreifenVerschiebtUndDoppelklickSchliesst)
{
    // Bild1 is the move strip. For a press at (10, 1) and a move to (30, 2), x shifts by the 20
    // pixels between the two points.
    QWidget* bild1 = bar->findChild<QWidget*>("Bild1");
    ASSERT_NE(bild1, nullptr);
    bar->move(100, 100);
    const QPoint start = bar->pos();
    QTest::mousePress(bild1, Qt::LeftButton, {}, QPoint(10, 1));
    ziehe(bild1, {30, 2}, Qt::LeftButton);
    EXPECT_EQ(bar->pos(), start + QPoint(20, 2));
    QTest::mouseRelease(bild1, Qt::LeftButton, {}, QPoint(30, 2));

    QTest::mouseDClick(bild1, Qt::LeftButton, {}, QPoint(5, 1));
    // Posted events and pending deferred deletions are flushed, so a bar closed through
    // deleteLater is really gone before the check.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(kx::eingabeleisteOffen(), nullptr);
}

TEST_F(EingabeleisteTest, ImHauptfensterOhneTitelleisteUndMitHilfethema)
{
    // The bar is closed first, so eingabeleisteZeigen creates it anew inside the MDI area set on
    // the register rather than as a top-level window.
    kx::eingabeleisteSchliessen();
    QMdiArea bereich;
    bereich.resize(900, 600);
    bereich.show();
    auto& reg = kx::Fensterregister::instanz();
    reg.setzeMdiBereich(&bereich);
    kx::eingabeleisteZeigen();
    // Form19 is opened as a second subwindow, so activation has somewhere to move away from the
    // bar.
    reg.zeigen("Form19");
    QCoreApplication::processEvents();
    // The frame around the bar is frameless, keeps the bar's fixed height, and stands at the top
    // edge, twips(2465) from the left.
    QMdiSubWindow* rahmen = reg.rahmen("Form15");
    ASSERT_NE(rahmen, nullptr);
    EXPECT_TRUE(rahmen->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(rahmen->height(), kx::Form15::hoehe());
    EXPECT_EQ(rahmen->pos(), QPoint(kx::twips(2465), 0));

    // Activation inside the MDI area goes through setActiveSubWindow, and the help topic follows
    // it just as with beiAktivierung and beiDeaktivierung.
    bereich.setActiveSubWindow(rahmen);
    EXPECT_EQ(kx::shellZustand().hilfeThema, "FKTGL");
    bereich.setActiveSubWindow(reg.rahmen("Form19"));
    EXPECT_EQ(kx::shellZustand().hilfeThema, "LEER");
    // A maximised bar returns to its normal size and keeps its height.
    rahmen->showMaximized();
    QCoreApplication::processEvents();
    EXPECT_FALSE(rahmen->isMaximized());
    EXPECT_EQ(rahmen->height(), kx::Form15::hoehe());
    // The register is reset while bereich still exists, then its area pointer is cleared, because
    // bereich is destroyed at the end of this scope.
    reg.zuruecksetzen();
    reg.setzeMdiBereich(nullptr);
}

} // namespace

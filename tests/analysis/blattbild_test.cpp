// The sheet picture seen from the main window's Copy, and the mark mode of
// "Markieren" across a sheet window that is closed and loaded again.
#include "analyse_testhilfe.h"
#include "render/Canvas.h"
#include "shell/MDIForm1.h"
#include "termui/Eingabeleiste.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

using namespace kx;
using namespace kxtest;

namespace {

// Runs the analysis fixture but puts back the real plot procedures, so the drawing buttons
// actually draw into a sheet's canvas instead of only being recorded in plotaufrufe().
class BlattBildTest : public AnalyseTest {
protected:
    void SetUp() override
    {
        AnalyseTest::SetUp();
        // This must follow AnalyseTest::SetUp, which installs the recording procedures; called
        // earlier, it would be overwritten by them.
        Form10::setzePlotprozeduren(Form10::standardPlotprozeduren());
    }
};

TEST_F(BlattBildTest, KopierenNimmtDasBildDesBlattsOhneMarken)
{
    // The main window is shown and made active so that its kopieren() has an MDI area with a
    // sub-window to copy from.
    MDIForm1 haupt;
    haupt.show();
    QApplication::setActiveWindow(&haupt);
    Form10* f = form10Oeffnen();
    eingabeTextSetzen(QStringLiteral(" y = x^2"));
    // With " y = x^2" typed, a left click on command 9 opens sheet 1, which then holds two
    // objects, as the assertions below check.
    mausKlick(f->command(9), Qt::LeftButton);
    BlattFenster* blatt = BlattFenster::offen(1);
    ASSERT_NE(blatt, nullptr);
    ASSERT_EQ(blattZustand().blattObjekte.anzahl(1), 2);

    // A picked point's cross lies over the picture but is not part of it.
    blatt->bild1()->kreuzMerken(QPointF(380, 240));
    // The sheet's sub-window is activated and bild1 given focus, and the pending events are
    // processed, so that kopieren() takes this sheet as its source.
    for (QMdiSubWindow* sub : haupt.mdiBereich()->subWindowList())
        if (sub->widget() == blatt)
            haupt.mdiBereich()->setActiveSubWindow(sub);
    blatt->bild1()->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(blatt->focusWidget(), blatt->bild1());

    // Text is placed on the clipboard first, so a copy that put no image there fails the size
    // check below.
    QGuiApplication::clipboard()->setText(QStringLiteral("vorher"));
    haupt.kopieren();
    const QImage kopie = QGuiApplication::clipboard()->image();
    const QImage& bild = blatt->canvas()->bild();
    ASSERT_EQ(kopie.size(), bild.size());
    // Both images go to RGB32 before comparing, so a format difference alone cannot fail the test;
    // equality shows the marked cross is not in the copy.
    EXPECT_EQ(kopie.convertToFormat(QImage::Format_RGB32), bild.convertToFormat(QImage::Format_RGB32));
    // The graph is there: the copy is not the empty background.
    EXPECT_NE(kopie.pixelColor(380 - 125, 240 - 30 - 30), grundFarbe);
    // Closes every window registered during the test while the local main window still exists.
    Fensterregister::instanz().zuruecksetzen();
}

TEST_F(BlattBildTest, MarkierenBleibtNachDemNeuladenDesBlatts)
{
    Form10* f = form10Oeffnen();
    eingabeTextSetzen(QStringLiteral(" y = x"));
    mausKlick(f->command(9), Qt::LeftButton);
    ASSERT_NE(BlattFenster::offen(1), nullptr);
    f->check1()->click();
    ASSERT_EQ(blattZustand().markierModus, 1);

    // Closing the registry entry "Form4" removes sheet 1's window; processing events lets the
    // close finish before offen(1) is checked for null.
    Fensterregister::instanz().schliessen(QStringLiteral("Form4"));
    QApplication::processEvents();
    ASSERT_EQ(BlattFenster::offen(1), nullptr);
    mausKlick(f->command(9), Qt::LeftButton);
    BlattFenster* blatt = BlattFenster::offen(1);
    ASSERT_NE(blatt, nullptr);
    EXPECT_EQ(blattZustand().markierModus, 1);
    EXPECT_TRUE(f->check1()->isChecked());

    // The visibility of both buttons is taken before the click; in mark mode klick() must leave
    // each one as it was.
    const bool x = blatt->command1()->isVisible();
    const bool y = blatt->command2()->isVisible();
    blatt->klick();
    EXPECT_EQ(blatt->command1()->isVisible(), x);
    EXPECT_EQ(blatt->command2()->isVisible(), y);
}

} // namespace

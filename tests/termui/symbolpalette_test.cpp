/*
 * Checks the symbol palette window Form19 against the input bar. Each test resets the shell state
 * and window register, registers the term windows and opens the palette through the register. It
 * then clicks the palette's buttons by object name and reads the bar's text back through the kx
 * functions. Clicks append to the end of the bar's text whatever the cursor, hovering writes a
 * quick info line, and the tooltip setting decides which button tooltips are cleared.
 */
#include "shell/Fensterregister.h"
#include "shell/ShellZustand.h"
#include "termui/Eingabeleiste.h"
#include "termui/Symbolpalette.h"
#include "termui/TermFenster.h"
#include "shell/Hauptfenster.h"
#include "shell/MDIForm1.h"
#include "testhilfe.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class SymbolpaletteTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        kx::shellZustandZuruecksetzen();
        kx::Fensterregister::instanz().zuruecksetzen();
        kx::termFensterEintragen();
        // zeigen returns a plain widget. qobject_cast yields nullptr if it is no Form19, and the
        // assert then stops the test.
        palette = qobject_cast<kx::Form19*>(kx::Fensterregister::instanz().zeigen("Form19"));
        ASSERT_NE(palette, nullptr);
    }
    void TearDown() override { kx::Fensterregister::instanz().zuruecksetzen(); }

    void klicke(const char* name)
    {
        // knopf looks the button up by object name. A null result fails this click with the name
        // in the message.
        QPushButton* b = palette->knopf(name);
        ASSERT_NE(b, nullptr) << name;
        QTest::mouseClick(b, Qt::LeftButton);
    }

    kx::Form19* palette = nullptr;
};

TEST_F(SymbolpaletteTest, HatDieNeununddreissigKnoepfe)
{
    QSet<QString> namen;
    // Names go into a set, so the count 39 means 39 distinct names, not just 39 widgets.
    for (QPushButton* b : palette->findChildren<QPushButton*>())
        namen.insert(b->objectName());
    EXPECT_EQ(namen.size(), 39);
    for (int i = 1; i <= 39; ++i)
        EXPECT_TRUE(namen.contains(QStringLiteral("Command%1").arg(i))) << i;
    EXPECT_EQ(palette->windowTitle(), "Symbole");
}

TEST_F(SymbolpaletteTest, KnoepfeHaengenAnDenTextDerLeisteAn)
{
    struct Fall {
        std::vector<const char*> knoepfe;
        QString ergebnis;
    };
    const QString punkt(QChar(0x00B7));
    // Each case clears the text, clicks the buttons in order and expects the pieces joined in that
    // order. Command29 alone puts back " y = ".
    const Fall faelle[] = {
        {{"Command16", "Command3", "Command27"}, "2" + punkt + "x"},
        {{"Command26"}, "pi"},
        {{"Command29"}, " y = "},
        {{"Command35", "Command30", "Command27", "Command31"}, "(x)"},   // "cot" types nothing
        {{"Command12", "Command32", "Command24", "Command33", "Command34", "Command23"}, "sqr[0]^9"},
        {{"Command39", "Command36", "Command1", "Command2", "Command4"}, "arccotarcsin+-/"},
        {{"Command25", "Command28", "Command15"}, "et1"},
    };
    for (const Fall& f : faelle) {
        kx::eingabeTextSetzen(QString());
        for (const char* k : f.knoepfe)
            klicke(k);
        EXPECT_EQ(kx::eingabeText(), f.ergebnis);
    }
}

TEST_F(SymbolpaletteTest, HaengtAmEndeAnWoAuchDerCursorSteht)
{
    kx::eingabeTextSetzen(" y = x");
    QComboBox* kombi = kx::eingabeleiste()->kombi();
    // The cursor is put at position 1, yet both pieces still go to the end.
    kombi->lineEdit()->setCursorPosition(1);
    klicke("Command34");
    klicke("Command17");
    EXPECT_EQ(kx::eingabeText(), " y = x^3");
    // The list is not touched.
    EXPECT_EQ(kombi->count(), 0);
}

TEST_F(SymbolpaletteTest, QuickInfoBeimUeberfahren)
{
    struct Fall {
        const char* knopf;
        QString text;  // "" = the line is not changed
    };
    const Fall faelle[] = {
        {"Command8", QString::fromUtf8("natütlicher Logarithmus")},
        {"Command34", QString::fromUtf8("Potenzen z.Bsp.: x² = x^2")},
        {"Command28", QString::fromUtf8("Parameter für y = f(t,x)")},
        {"Command27", ""},
        {"Command36", ""},
        {"Command35", ""},
    };
    // The main window exists for the whole loop, before any hover is sent.
    kx::MDIForm1 haupt;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.knopf);
        // "vorher" is set before each hover, so a button without quick info is seen to leave it
        // unchanged.
        kx::quickInfo("vorher");
        QEvent ein(QEvent::Enter);
        QApplication::sendEvent(palette->knopf(f.knopf), &ein);
        EXPECT_EQ(kx::quickInfoText(), f.text.isEmpty() ? QString("vorher") : f.text);
    }
}

TEST_F(SymbolpaletteTest, TooltipsAusLeertNurDieAbschaltbaren)
{
    // With tooltips off, activation clears the switchable tooltips, while Command36 and Command39
    // keep theirs.
    kx::shellZustand().tooltipsAn = 0;
    palette->beiAktivierung();
    for (const char* k : {"Command1", "Command14", "Command25", "Command29", "Command34"})
        EXPECT_TRUE(palette->knopf(k)->toolTip().isEmpty()) << k;
    EXPECT_EQ(palette->knopf("Command36")->toolTip(), "arcussinus");
    EXPECT_EQ(palette->knopf("Command39")->toolTip(), "arcuscotangens");

    // The palette is closed and reopened, so the new window reads tooltipsAn = -1 afresh before
    // activation.
    kx::Fensterregister::instanz().schliessen("Form19");
    kx::shellZustand().tooltipsAn = -1;
    palette = qobject_cast<kx::Form19*>(kx::Fensterregister::instanz().zeigen("Form19"));
    palette->beiAktivierung();
    EXPECT_EQ(palette->knopf("Command2")->toolTip(), "Subraktion");
}

} // namespace

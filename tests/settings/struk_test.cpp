// The structure scheme: the current menu flags as a read-only tree.
#include "settings/struk.h"
#include "shell/ShellZustand.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace kx;

namespace {

// Tests that the structure window turns the menu flags of the shell state into a tree of 80 nodes:
// nodes whose flag is '0', or every node when no profile is set, are grey (150, 150, 150) and the
// others black. Clicking a node shows its name in "Label1" and its description in "Text1". klicken
// selects a node by its text and then calls knotenGeklickt, as a mouse click would. Each test
// resets the shell state before building struk.
void klicken(struk& w, const char* text)
{
    w.baum()->setCurrentItem(w.knoten(QString::fromUtf8(text)));
    w.knotenGeklickt();
}

QString beschreibung(const struk& w) { return w.findChild<QPlainTextEdit*>(QStringLiteral("Text1"))->toPlainText(); }

} // namespace

TEST(Struk, ZeigtDieFlagsDesProgramms)
{
    shellZustandZuruecksetzen();
    // Flags count from 1 and the string from 0, so index 61 holds flag 62.
    QString flags(100, QLatin1Char('1'));
    flags[61] = QLatin1Char('0');   // 62: "Trainer "
    flags[77] = QLatin1Char('0');   // 78: "Formelsammlung"
    shellZustand().menueFlags = flags;
    struk w;

    int knoten = 0;
    for (QTreeWidgetItemIterator it(w.baum()); *it; ++it)
        ++knoten;
    EXPECT_EQ(knoten, 80);
    EXPECT_EQ(w.knoten(QStringLiteral("Trainer "))->foreground(0).color(), QColor(150, 150, 150));
    EXPECT_EQ(w.knoten(QStringLiteral("Parameter"))->foreground(0).color(), QColor(0, 0, 0));
    EXPECT_EQ(w.knoten(QStringLiteral("Parameter"))->parent()->text(0), QStringLiteral("Animation"));
    EXPECT_EQ(w.knoten(QStringLiteral("Ableitung"))->parent()->text(0), QStringLiteral("Parameter"));
    QTreeWidgetItem* formeln = w.knoten(QStringLiteral("Formelsammlung"));
    EXPECT_EQ(formeln->foreground(0).color(), QColor(150, 150, 150));
    // A grey node is still shown expanded.
    EXPECT_TRUE(formeln->isExpanded());

    klicken(w, "Struktur");
    EXPECT_EQ(beschreibung(w), QStringLiteral("ist genau jenes Fenster, was Sie sich gerade anschauen"));
    klicken(w, "Parameter");
    EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("Label1"))->text(), QStringLiteral("Parameter"));
    // Only the label changes here; the description stays the same as for "Struktur".
    EXPECT_EQ(beschreibung(w), QStringLiteral("ist genau jenes Fenster, was Sie sich gerade anschauen"));
    klicken(w, "Nutzerprofile");
    EXPECT_TRUE(beschreibung(w).startsWith(QStringLiteral("ähnlich der Strukturansicht")));
    // Reset again so later tests start without these flags.
    shellZustandZuruecksetzen();
}

TEST(Struk, OhneProfilIstAllesGrau)
{
    shellZustandZuruecksetzen();
    struk w;
    // Every node is checked, and a failure names the node by its text.
    for (QTreeWidgetItemIterator it(w.baum()); *it; ++it)
        EXPECT_EQ((*it)->foreground(0).color(), QColor(150, 150, 150)) << (*it)->text(0).toStdString();
}

// The two menu trees against the main menu table, the description tables,
// and the flag text read into a table and built back.
#include "settings/Menuebaum.h"
#include "shell/Hauptmenue.h"
#include "testhilfe.h"

#include <QSet>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace kx;

namespace {

// The profile editor's nodes with their flags, in the order they are added.
const std::pair<const char*, int> kEditorFlags[] = {
    {"Setup", 1}, {"Deklarationen", 75}, {"Blatt", 2}, {"Raster", 3}, {"Icons", 4}, {"Skalierung", 5},
    {"Farben", 6}, {"Nutzerprofil", 7}, {"Startposition", 76}, {"Browser", 77}, {"Funktionen", 8},
    {"linear", 9}, {"quadratisch", 10}, {"Polynom", 11}, {"rational", 12}, {"beliebig", 13},
    {"y = f(t,x)", 14}, {"z = f(x,y)", 15}, {"Höhenlinien", 16}, {"3D-Grafik", 17}, {"Funktionsreihe", 18},
    {"Parameterkurve", 19}, {"Interpolation", 20}, {"grafisch", 21}, {"numerisch", 22}, {"Folge/Reihe", 23},
    {"WMS", 24}, {"Verteilungsfunktionen", 25}, {"Statisik", 26}, {"Tools", 27}, {"PZ-Zerlegung", 28},
    {"ggT/kgV", 29}, {"Zeichnen", 30}, {"Notizen", 31}, {"Aufgaben", 32}, {"Seite gestalten", 33},
    {"Browser ", 79}, {"Formeleditor", 80}, {"Algebra", 34}, {"Terme", 35}, {"Komplex", 36},
    {"Quaternionen", 37}, {"Matrizen", 38}, {"Gleichung", 39}, {"linear/quadratisch", 40}, {"beliebig ", 41},
    {"Gleichungssystem", 42}, {"mit 2 Variablen", 43}, {"linear ", 44}, {"beliebig  ", 45},
    {"bis 10 Variable(linear)", 46}, {"Rechner", 47}, {"Geometrie", 48}, {"Dreiecke", 49},
    {"rechtwinklig", 50}, {" beliebig", 51}, {"Drahtmodelle", 52}, {"Flächenmodelle", 53}, {"Vektoren", 54},
    {"Analytische Geometrie", 55}, {"Fraktale", 56}, {"Julia- und Mandelbrot", 57},
    {"Stochastische Fraktale 2D", 58}, {"Stochastische Fraktale 3D", 59}, {"Konstruktionen", 60},
    {"Animation", 61}, {"Parameter", 62}, {"Ableitung", 64}, {"Winkelfkt.", 65}, {"Zeitstrahl", 66},
    {"Turing-Maschine", 67}, {"Formelsammlung", 78}, {"Info", 68}, {"Struktur", 69},
    {"Tipps und Hinweise", 70}, {"Handbuch", 71}, {"Über", 72}, {"Tour", 73}, {"Hilfe", 74},
};

// Converts from UTF-8, which node texts such as "Höhenlinien" and "Über" need.
QString q(const char* s) { return QString::fromUtf8(s); }

// Every node's flag names the control the node stands for in the main menu;
// the always-shown entries and "Tour" have no row with a flag there.
void gegenHauptmenuePruefen(std::span<const Menueknoten> baum)
{
    // Holds the texts seen so far. A repeated text, or a parent that has not yet been seen, fails
    // the check, so parents must come before their children.
    QSet<QString> texte;
    for (const Menueknoten& k : baum) {
        const QString text = q(k.text);
        SCOPED_TRACE(text.toStdString());
        EXPECT_FALSE(texte.contains(text));
        if (k.unter) {
            EXPECT_TRUE(texte.contains(q(k.unter))) << "parent added later or missing";
        }
        texte.insert(text);
        // A node's flag must lie between 1 and 80.
        const int flag = knotenFlag(k);
        ASSERT_GE(flag, 1);
        ASSERT_LE(flag, 80);
        const Menuepunkt* p = menuepunktMitFlag(flag);
        // Flags 68, 69 and 72 have no row in the main menu table. Their control, looked up by
        // name, must be an entry that is always shown.
        if (flag == 68 || flag == 69 || flag == 72) {
            EXPECT_EQ(p, nullptr);
            const Menuepunkt* immer = menuepunkt(q(k.steuerelement));
            ASSERT_NE(immer, nullptr);
            EXPECT_TRUE(immerSichtbar(*immer));
        } else if (flag == 73) {
            EXPECT_EQ(p, nullptr);
            EXPECT_EQ(k.steuerelement, nullptr);
        } else if (flag == 63) {
            EXPECT_EQ(p, nullptr);
        } else {
            ASSERT_NE(p, nullptr);
            ASSERT_NE(k.steuerelement, nullptr);
            EXPECT_EQ(q(p->name), q(k.steuerelement));
        }
    }
}

} // namespace

TEST(Menuebaum, EditorbaumHatDieFlagsDesHauptmenues)
{
    const auto baum = menuebaum();
    // The editor tree must match kEditorFlags exactly, text by text and flag by flag, in insertion
    // order.
    ASSERT_EQ(baum.size(), std::size(kEditorFlags));
    for (size_t i = 0; i < baum.size(); ++i) {
        EXPECT_EQ(q(baum[i].text), q(kEditorFlags[i].first)) << i;
        EXPECT_EQ(knotenFlag(baum[i]), kEditorFlags[i].second) << baum[i].text;
    }
    gegenHauptmenuePruefen(baum);
    // The roots are the nodes without a parent, in the order they were added: 11 of them.
    QStringList wurzeln;
    for (const Menueknoten& k : baum)
        if (!k.unter)
            wurzeln << q(k.text);
    EXPECT_EQ(wurzeln.join(QLatin1Char(',')), QStringLiteral("Setup,Funktionen,Tools,Algebra,Gleichung,Rechner,"
                                                             "Geometrie,Animation,Formelsammlung,Info,Hilfe"));
    // Flag 63 and 81 to 100 carry no node.
    for (const Menueknoten& k : baum)
        EXPECT_NE(knotenFlag(k), 63);
}

// The structure tree has 80 nodes. It has "Nutzerprofile" where the editor has "Nutzerprofil",
// both with flag 7.
TEST(Menuebaum, StrukturbaumWeichtNurBeiProfilUndAnimationAb)
{
    const auto baum = strukturbaum();
    EXPECT_EQ(baum.size(), 80u);
    gegenHauptmenuePruefen(baum);
    EXPECT_EQ(knotenMitText(baum, QStringLiteral("Nutzerprofil")), nullptr);
    ASSERT_NE(knotenMitText(baum, QStringLiteral("Nutzerprofile")), nullptr);
    EXPECT_EQ(knotenFlag(*knotenMitText(baum, QStringLiteral("Nutzerprofile"))), 7);

    // The animation group in the order it is built.
    QStringList unterAnimation;
    // Each child of "Animation" or "Parameter" is written as text/parent/flag. Here "Trainer "
    // with a trailing blank takes 62 and "Parameter" takes 63, whereas the editor tree gives
    // "Parameter" 62.
    for (const Menueknoten& k : baum)
        if (k.unter && (q(k.unter) == QLatin1String("Animation") || q(k.unter) == QLatin1String("Parameter")))
            unterAnimation << q(k.text) + QLatin1Char('/') + q(k.unter) + QLatin1Char('/')
                                  + QString::number(knotenFlag(k));
    EXPECT_EQ(unterAnimation.join(QLatin1Char(',')),
              QStringLiteral("Trainer /Animation/62,Parameter/Animation/63,Ableitung/Parameter/64,"
                             "Winkelfkt./Parameter/65,Zeitstrahl/Animation/66,Turing-Maschine/Animation/67"));
    // "Formelsammlung" is expanded in the structure tree but collapsed in the editor tree.
    EXPECT_FALSE(knotenMitText(baum, QStringLiteral("Formelsammlung"))->zugeklappt);
    EXPECT_TRUE(knotenMitText(menuebaum(), QStringLiteral("Formelsammlung"))->zugeklappt);
}

TEST(Menuebaum, BeschreibungstabellenDeckenDieKnotenAb)
{
    // These six nodes have no description in either table. The structure table also has none for
    // "Parameter".
    const QStringList ohne = {QStringLiteral("Höhenlinien"), QStringLiteral("3D-Grafik"), QStringLiteral("grafisch"),
                              QStringLiteral("numerisch"), QStringLiteral("Verteilungsfunktionen"),
                              QStringLiteral("Statisik")};
    // Both tables hold 73 entries. Every description present is non-blank and at most 222
    // characters long.
    EXPECT_EQ(menuebeschreibungAnzahl(), 73);
    for (const Menueknoten& k : menuebaum()) {
        const std::optional<QString> b = menuebeschreibung(q(k.text));
        EXPECT_EQ(b.has_value(), !ohne.contains(q(k.text))) << k.text;
        if (b) {
            EXPECT_FALSE(b->trimmed().isEmpty()) << k.text;
            EXPECT_LE(b->size(), 222) << k.text;
        }
    }
    EXPECT_EQ(strukturbeschreibungAnzahl(), 73);
    for (const Menueknoten& k : strukturbaum()) {
        const QString t = q(k.text);
        const bool keine = ohne.contains(t) || t == QLatin1String("Parameter");
        EXPECT_EQ(strukturbeschreibung(t).has_value(), !keine) << k.text;
    }

    // Texts that differ only by blanks are different entries.
    QSet<QString> vier;
    // A missing entry would turn into an empty string, so four distinct results mean the lookup
    // tells apart texts that differ only in blanks.
    for (const char* t : {"beliebig", "beliebig ", "beliebig  ", " beliebig"})
        vier.insert(menuebeschreibung(q(t)).value_or(QString()));
    EXPECT_EQ(vier.size(), 4);
    // The lookup is case-sensitive.
    EXPECT_FALSE(menuebeschreibung(QStringLiteral("Beliebig")).has_value());

    // Where the two windows tell an entry differently.
    struct Fall {
        const char* text;
        const char* editor;
        const char* struktur;
    };
    // Each case gives the editor text and the structure text for one entry. "Rechner" reads the
    // same in both.
    const Fall faelle[] = {
        {"Struktur", "ist ein ähnliches Fenster, wie das geöffnete, allerdings ohne die Möglichkeit Profile zu ändern",
         "ist genau jenes Fenster, was Sie sich gerade anschauen"},
        {"Deklarationen", "Festlegen von Konstanten und vordefinierten Termen",
         "Festlegen vordefinierter Konstanten und Terme"},
        {"Formelsammlung", "Dieser Menüpunkt beinhaltet ein kleines elektronisches Tafelwerk.",
         "Hier kann ein kleines elektornisches Tafelwerk aufgerufen werden."},
        {"Rechner", "Hier wird der übliche Windows-Rechner aufgerufen.",
         "Hier wird der übliche Windows-Rechner aufgerufen."},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(menuebeschreibung(q(f.text)).value_or(QString()), q(f.editor));
        EXPECT_EQ(strukturbeschreibung(q(f.text)).value_or(QString()), q(f.struktur));
    }
}

TEST(Menuebaum, FlagtextHinUndZurueck)
{
    // An empty flag text hides all 100 positions.
    EXPECT_EQ(flagTextAus(punktSichtbarAus(QString())), QString(100, QLatin1Char('0')));

    // Positions without a node come back as they were.
    QString text(100, QLatin1Char('1'));
    for (int i : {5, 47, 63, 81, 90, 100})
        text[i - 1] = QLatin1Char('0');
    const PunktSichtbar p = punktSichtbarAus(text);
    // The result is indexed by position: '0' gives 0 and '1' gives -1.
    EXPECT_EQ(p[63], 0);
    EXPECT_EQ(p[64], -1);
    // Positions 63, 81, 90 and 100, which carry no node, still come back unchanged.
    EXPECT_EQ(flagTextAus(p), text);

    // Any other character hides; a short text hides the rest.
    const PunktSichtbar kurz = punktSichtbarAus(QStringLiteral("1x1 1"));
    // Only '1' shows. With "1x1 1", 'x' and the blank hide, and the missing 95 positions are
    // hidden too, giving "10101" followed by 95 zeros.
    EXPECT_EQ(flagTextAus(kurz), QStringLiteral("10101") + QString(95, QLatin1Char('0')));
}

// Positions 47 and 78 are hidden, so only "Rechner" and "Formelsammlung" turn grey (150, 150, 150)
// and every other node is black.
TEST(Menuebaum, BaumWirdNachFlagsGefaerbt)
{
    QTreeWidget ansicht;
    QString text(100, QLatin1Char('1'));
    text[46] = QLatin1Char('0');   // 47: "Rechner"
    text[77] = QLatin1Char('0');   // 78: "Formelsammlung"
    menuebaumAufbauen(&ansicht, menuebaum(), punktSichtbarAus(text));
    EXPECT_EQ(ansicht.topLevelItemCount(), 11);
    int knoten = 0;
    for (QTreeWidgetItemIterator it(&ansicht); *it; ++it) {
        ++knoten;
        const QString t = (*it)->text(0);
        const bool grau = t == QLatin1String("Rechner") || t == QLatin1String("Formelsammlung");
        EXPECT_EQ((*it)->foreground(0).color(), grau ? QColor(150, 150, 150) : QColor(0, 0, 0)) << t.toStdString();
        if (!(*it)->parent()) {
            // Every root is expanded except "Formelsammlung", which is collapsed in the editor
            // tree.
            EXPECT_EQ((*it)->isExpanded(), t != QLatin1String("Formelsammlung")) << t.toStdString();
        }
    }
    // The editor tree yields 79 items, one for each entry of kEditorFlags.
    EXPECT_EQ(knoten, 79);
    // Building again replaces the nodes.
    menuebaumAufbauen(&ansicht, strukturbaum(), punktSichtbarAus(text));
    knoten = 0;
    for (QTreeWidgetItemIterator it(&ansicht); *it; ++it)
        ++knoten;
    // 80 items rather than 159 shows that building again clears the previous nodes first.
    EXPECT_EQ(knoten, 80);
}

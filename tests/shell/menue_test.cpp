// The menu tree of the main window: the menu index, the visibility by the
// profile's flags, and what every entry opens or starts.
#include "testhilfe.h"
#include "hauptfenster_hilfe.h"

#include "common/Arbeitsordner.h"
#include "common/Formelsammlung.h"
#include "common/Programmstarter.h"
#include "shell/Hauptmenue.h"
#include "shell/Iconleiste.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QThread>
#include <QToolButton>

#include <set>

using namespace kx;
using kxtest::HauptfensterTest;
using kxtest::Stubordner;

namespace {

// One expected row of the menu index: the flag number, the control name, the menu text, and the
// text of the menu the entry sits under.
struct IndexZeile {
    // Flag n is read from character n of the profile's flag text, with the first character as flag
    // 1, as the flag text cases further down show.
    int flag;
    const char* name;
    // Menu texts keep their '&' accelerators and are compared exactly. Another row's unter field
    // names its parent by this same text. Two entries may share a text, such as "&beliebig", under
    // different menus.
    const char* text;
    const char* unter; // "" = menu bar
};

// The numbering of the menu index, with the menu each entry sits under.
const IndexZeile menueindexTabelle[] = {
    {1, "setup", "&Setup", ""}, {2, "blatt", "&Blatt", "&Setup"}, {3, "raster", "&Raster", "&Setup"},
    {4, "Icons", "&Icons", "&Setup"}, {5, "skala", "&Skalierung", "&Setup"}, {6, "fab", "&Farben", "&Setup"},
    {7, "strukt", "&Nutzerprofil", "&Setup"}, {8, "fkt", "&Funktion", ""}, {9, "lin", "linear", "&Funktion"},
    {10, "quadrat", "quadratisch", "&Funktion"}, {11, "pol", "Polynom", "&Funktion"},
    {12, "rational", "Rational", "&Funktion"}, {13, "bel", "beliebig", "&Funktion"},
    {14, "Para", "y =  f(t,x)", "&Funktion"}, {15, "xy", "z =  f(x,y)", "&Funktion"},
    {16, "Höhenlinien", "&Höhenlinien", "z =  f(x,y)"}, {17, "DDGrafik", "&3D-Grafik", "z =  f(x,y)"},
    {18, "reihe", "Funktionsreihe", "&Funktion"}, {19, "pk", "Parameterkurve", "&Funktion"},
    {20, "inter", "Interpolation", "&Funktion"}, {21, "igrafisch", "&grafisch", "Interpolation"},
    {22, "inumerisch", "&numerisch", "Interpolation"}, {23, "folge", "Folge/Reihe", "&Funktion"},
    {24, "wms", "WMS", "&Funktion"}, {25, "Verteilung", "&Verteilungsfunktionen", "WMS"},
    {26, "Statistik", "&Statistik", "WMS"}, {27, "tools", "&Tools", ""}, {28, "Pz", "&PZ-Zerlegung", "&Tools"},
    {29, "ggt", "&ggt/kgv", "&Tools"}, {30, "zeichnen", "&Zeichnen", "&Tools"}, {31, "notiz", "&Notizen", "&Tools"},
    {32, "aufgaben", "&Aufgaben", "&Tools"}, {33, "Seite", "&Seite gestalten", "&Tools"},
    {34, "Algebra", "&Algebra", ""}, {35, "Terme", "&Terme", "&Algebra"}, {36, "komplex", "&Komplex", "&Algebra"},
    {37, "Quaternion", "&Quaternionen", "&Algebra"}, {38, "Matrizen", "&Matrizen", "&Algebra"},
    {39, "GL", "&Gleichung", ""}, {40, "Gllinear", "&linear/quadratisch", "&Gleichung"},
    {41, "beleibig", "&beliebig", "&Gleichung"}, {42, "GLsystem", "Gl&eichungssystem", "&Gleichung"},
    {43, "Unbekannte", "&mit 2 Variablen", "Gl&eichungssystem"}, {44, "GLSYSlinear", "li&near", "&mit 2 Variablen"},
    {45, "GLSYSbeleibig", "belie&big", "&mit 2 Variablen"}, {46, "Zehn", "&bis 10 Variable (linear)", "Gl&eichungssystem"},
    {47, "rechner", "&Rechner", ""}, {48, "Geometrie", "G&eometrie", ""}, {49, "Dreiecke", "D&reiecke", "G&eometrie"},
    {50, "rechtwinklig", "&rechtwinklig", "D&reiecke"}, {51, "dreieck", "&beliebig", "D&reiecke"},
    {52, "Draht", "&Drahtmodelle", "G&eometrie"}, {53, "flaeche", "&Flächenmodelle", "G&eometrie"},
    {54, "Vektor", "&Vektoren", "G&eometrie"}, {55, "Raum", "&Analytische Geometrie", "G&eometrie"},
    {56, "Fraktale", "&Fraktale", "G&eometrie"}, {57, "Julia", "&Julia- und Mandelbrot", "&Fraktale"},
    {58, "StatFrak", "&Stochastische Fraktale 2D", "&Fraktale"}, {59, "FRaktal3D", "S&tochastische Fraktale 3D", "&Fraktale"},
    {60, "Konstruktion", "&Konstruktionen", "G&eometrie"}, {61, "trainer", "&Animation", ""},
    {62, "parameterani", "&Parameter", "&Animation"}, {64, "abl", "&Ableitung", "&Animation"},
    {65, "winkel", "&Winkelfkt.", "&Animation"}, {66, "zeitstrahl", "&Zeitstrahl", "&Animation"},
    {67, "Turing", "&Turing-Maschine", "&Animation"}, {70, "Tips", "&Tipps und Hinweise", "&Info"},
    {71, "Hb", "&Handbuch", "&Info"}, {74, "HILFE", "&Hilfe", ""}, {75, "konst", "Konstante/Funktionen", "&Setup"},
    {76, "startposition", "S&tartposition", "&Setup"}, {77, "HtmlBrowser", "&Browser", "&Setup"},
    {78, "formelsammlung", "&Formelsammlung", ""}, {79, "browser", "Browser", "&Tools"},
    {80, "formeleditor", "Formeleditor", "&Tools"},
};

// Walks the index in order against the table, so both the numbering and the sequence are fixed.
// Looking up each flag must also lead back to the very same entry pointer, not merely an equal
// one.
TEST(Menueindex, HatDieFesteNummerierungUndDieMenues)
{
    const auto index = menueindex();
    ASSERT_EQ(index.size(), std::size(menueindexTabelle));
    for (size_t i = 0; i < index.size(); ++i) {
        const IndexZeile& soll = menueindexTabelle[i];
        SCOPED_TRACE(soll.flag);
        EXPECT_EQ(index[i]->flag, soll.flag);
        EXPECT_EQ(QString::fromUtf8(index[i]->name), QString::fromUtf8(soll.name));
        EXPECT_EQ(QString::fromUtf8(index[i]->text), QString::fromUtf8(soll.text));
        EXPECT_EQ(menueOberbegriff(*index[i]), QString::fromUtf8(soll.unter));
        EXPECT_EQ(menuepunktMitFlag(soll.flag), index[i]);
    }
    // Numbers the table skips, and numbers past its last flag 80, must find no entry at all.
    for (int frei : {63, 68, 69, 72, 73, 81, 100})
        EXPECT_EQ(menuepunktMitFlag(frei), nullptr) << frei;
    // Control names are unique: the menu and the profile editor find entries by them.
    std::set<QString> namen;
    for (const Menuepunkt& p : hauptmenue())
        EXPECT_TRUE(namen.insert(QString::fromUtf8(p.name)).second) << p.name;
}

// Each case pairs a flag text with flags that must come out switched on.
TEST(Menueindex, FlagtextLesen)
{
    struct Fall {
        QString flags;
        std::vector<int> gezeigt;
    };
    // "1x1 01" gives flags 1, 3 and 6 on: the 'x', the space and the '0' at positions 2, 4 and 5
    // all count as off. Fifty '1's switch on flags 1 to 50 only, and the empty text switches on
    // nothing.
    const Fall faelle[] = {
        {"", {}},
        {QString(100, '1'), {1, 50, 63, 100}},
        {"1x1 01", {1, 3, 6}},
        {QString(50, '1'), {1, 50}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.flags.toStdString());
        const auto gelesen = menueFlagsLesen(f.flags);
        // The result has 101 slots, so flags 1 to 100 index it directly; slot 0 is left out of the
        // count.
        ASSERT_EQ(gelesen.size(), 101u);
        int anzahl = 0;
        for (int i = 1; i <= 100; ++i)
            anzahl += gelesen[i];
        for (int i : f.gezeigt)
            EXPECT_TRUE(gelesen[i]) << i;
        // For a text shorter than 100 characters or one with a foreign character, the number of
        // flags on must equal the number of '1's. So no position past the end of the text, and no
        // character other than '1', switches a flag on.
        if (f.flags.size() < 100 || f.flags.contains('x')) {
            EXPECT_EQ(anzahl, int(f.flags.count('1')));
        }
    }
}

// With an empty flag text, every indexed entry's own action is hidden. Entries outside the index
// keep the visibility the design gives them.
TEST_F(HauptfensterTest, LeereFlagsVerbergenAlleIndiziertenEintraege)
{
    // Visibility is only recomputed when MenueSichtbarkeitSetzen runs, so each change to the flags
    // is followed by that call.
    shellZustand().menueFlags.clear();
    fenster_->MenueSichtbarkeitSetzen();
    for (const Menuepunkt* p : menueindex())
        EXPECT_FALSE(menueaktion(fenster_->menuBar(), QString::fromUtf8(p->name))->isVisible()) << p->name;
    // What has no flag keeps its design visibility, and "&Info" with
    // "&Struktur" and "&Über" is always there.
    EXPECT_TRUE(sichtbarImMenue({"&Info", "&Struktur"}));
    EXPECT_TRUE(sichtbarImMenue({"&Info", QString::fromUtf8("&Über")}));
    // "&Handbuch" carries flag 71 and is hidden, although it shares the "&Info" menu with the
    // entries that stay.
    EXPECT_FALSE(sichtbarImMenue({"&Info", "&Handbuch"}));
    // "Programminfos" has no flag, so its menu and entry stay visible with no flags at all.
    EXPECT_TRUE(sichtbarImMenue({"Kurvanix-Online", "Programminfos"}));
    // The entry's own action stays visible because it has no flag. sichtbarImMenue, unlike
    // isVisible, also takes every menu on the path into account.
    EXPECT_TRUE(aktion({"&Funktion", "Polarkoordinaten"})->isVisible());
    EXPECT_FALSE(sichtbarImMenue({"&Funktion", "Polarkoordinaten"})); // under a hidden menu
    // Hidden by the design, whatever the flags.
    EXPECT_FALSE(aktion({"&Setup", "Sprache/Language"})->isVisible());
    EXPECT_FALSE(aktion({"&Info", "&Wissen"})->isVisible());
    EXPECT_FALSE(aktion({"Kurvanix-Online", "Modelle und Animationen"})->isVisible());
}

// Each case sets a flag text, reapplies visibility and checks the whole path down to the entry.
TEST_F(HauptfensterTest, FlagsSchaltenEintraegeUndGanzeMenues)
{
    struct Fall {
        const char* wie;
        QString flags;
        QStringList pfad;
        bool sichtbar;
    };
    // A hundred '1's with only the "&Funktion" menu switched off.
    QString funktionAus(100, '1');
    funktionAus[7] = '0'; // flag 8
    // Forty-six characters end exactly at flag 46, "&bis 10 Variable (linear)", so that entry is
    // still shown. "&Rechner" (47) and "S&tartposition" (76) lie beyond the text and are hidden.
    QString kurz(46, '1'); // flags 1..46
    QString fremd(100, '1');
    // A 'j' at flag 9 hides "linear" just as a '0' would, while flag 10, "quadratisch", stays on.
    fremd[8] = 'j'; // flag 9
    const Fall faelle[] = {
        {"flag 8 off hides the whole menu", funktionAus, {"&Funktion", "linear"}, false},
        {"flag 8 off hides the whole menu", funktionAus, {"&Funktion", "WMS", "&Statistik"}, false},
        {"other menus stay", funktionAus, {"&Tools", "&Notizen"}, true},
        {"all shown", QString(100, '1'), {"&Funktion", "WMS", "&Statistik"}, true},
        {"all shown", QString(100, '1'), {"&Formelsammlung"}, true},
        {"within a short text", kurz, {"&Gleichung", "Gl&eichungssystem", "&bis 10 Variable (linear)"}, true},
        {"beyond a short text", kurz, {"&Rechner"}, false},
        {"beyond a short text", kurz, {"&Setup", "S&tartposition"}, false},
        {"a character other than 0 and 1", fremd, {"&Funktion", "linear"}, false},
        {"a character other than 0 and 1", fremd, {"&Funktion", "quadratisch"}, true},
    };
    // The cases run one after another on the same window, and "all shown" follows cases with flag
    // 8 off. So recomputing visibility must also bring hidden menus back, not only hide them.
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.wie) + ": " + f.pfad.join(" > ").toStdString());
        shellZustand().menueFlags = f.flags;
        fenster_->MenueSichtbarkeitSetzen();
        EXPECT_EQ(sichtbarImMenue(f.pfad), f.sichtbar);
    }
    // Flag 8 off: the menu itself is hidden although its entries are switched on.
    shellZustand().menueFlags = funktionAus;
    fenster_->MenueSichtbarkeitSetzen();
    EXPECT_FALSE(aktion({"&Funktion"})->isVisible());
    // Hiding works on the menu and not on its entries. The entry's action keeps its visible state,
    // and only the path check sees it as hidden.
    EXPECT_TRUE(aktion({"&Funktion", "linear"})->isVisible());
}

// Both kinds must make the window the active one. Aktivieren is also checked as the MDI area's
// active subwindow.
enum class Art { Zeigen, Aktivieren };

// fenster is the name the window registry knows it by, fokus is the control expected to hold the
// focus (empty for no check), and titel is the exact window title, including leading or trailing
// spaces.
struct FensterFall {
    QStringList pfad;
    const char* fenster;
    Art art;
    const char* fokus;
    const char* titel;
};

TEST_F(HauptfensterTest, JederMenuepunktOeffnetSeinFenster)
{
    // Trailing or leading spaces in titles such as "Konstante und Funktionen " are part of the
    // expected text, since the comparison is exact.
    const FensterFall faelle[] = {
        {{"&Setup", "Konstante/Funktionen"}, "Konstante", Art::Aktivieren, "", "Konstante und Funktionen "},
        {{"&Setup", "&Farben"}, "frmScrollBars", Art::Aktivieren, "", "Farben"},
        {{"&Setup", "&Blatt"}, "Form70", Art::Aktivieren, "", "Blatt- und Fenstergröße / Verschiebung und Zoom"},
        {{"&Setup", "&Raster"}, "Form32", Art::Aktivieren, "", "Raster"},
        {{"&Setup", "&Icons"}, "Form7", Art::Aktivieren, "", "Icons auswählen"},
        {{"&Setup", "&Skalierung"}, "Form2", Art::Aktivieren, "", "Skalierung"},
        {{"&Setup", "&Nutzerprofil"}, "nutzerprof", Art::Aktivieren, "Text4", "Nutzerprofile erstellen"},
        {{"&Setup", "S&tartposition"}, "Form56", Art::Zeigen, "", "Kurvanix - Startposition"},
        {{"&Setup", "&Browser"}, "Form83", Art::Zeigen, "", "HTML - Ansicht"},
        {{"&Funktion", "linear"}, "Form1", Art::Zeigen, "Text6", "linear"},
        {{"&Funktion", "quadratisch"}, "Form36", Art::Zeigen, "Text6", "quadratisch"},
        {{"&Funktion", "Polynom"}, "Form45", Art::Aktivieren, "", "Polynom"},
        {{"&Funktion", "Rational"}, "Form52", Art::Aktivieren, "Text1(0)", "Rationale Funktionen"},
        {{"&Funktion", "beliebig"}, "Form10", Art::Aktivieren, "", "beliebig"},
        {{"&Funktion", "y =  f(t,x)"}, "Form44", Art::Aktivieren, "", "y = f(t,x)"},
        {{"&Funktion", "z =  f(x,y)", "&Höhenlinien"}, "Form78", Art::Aktivieren, "", "z = f(x,y)"},
        {{"&Funktion", "z =  f(x,y)", "&3D-Grafik"}, "DDGRAF", Art::Aktivieren, "", "z=f(x,y)"},
        {{"&Funktion", "Funktionsreihe"}, "Form77", Art::Aktivieren, "", "Fkt.reihe"},
        {{"&Funktion", "Parameterkurve"}, "Form68", Art::Aktivieren, "", "x(t) , y(t)"},
        {{"&Funktion", "Polarkoordinaten"}, "polar", Art::Aktivieren, "", "Polar  y = r(t)"},
        {{"&Funktion", "Interpolation", "&grafisch"}, "Form66", Art::Aktivieren, "", "Interpol"},
        {{"&Funktion", "Interpolation", "&numerisch"}, "Form41", Art::Aktivieren, "", "Interpolation: numerisch"},
        {{"&Funktion", "Folge/Reihe"}, "Form31", Art::Aktivieren, "", "Folge/Reihe"},
        {{"&Funktion", "WMS", "&Verteilungsfunktionen"}, "Form75", Art::Aktivieren, "", "WMS"},
        {{"&Funktion", "WMS", "&Statistik"}, "Form42", Art::Aktivieren, "", "Statistik"},
        {{"&Funktion", "komplex", "Höhenlinien"}, "funkomplex", Art::Zeigen, "", "z = f(x+yi)"},
        {{"&Funktion", "komplex", "3D-Grafik"}, "Dkomplex", Art::Aktivieren, "", "z=f(x+yi)"},
        {{"&Tools", "&PZ-Zerlegung"}, "Form9", Art::Zeigen, "Text2", "Primfaktorenzerlegung"},
        {{"&Tools", "&ggt/kgv"}, "Form54", Art::Aktivieren, "", "ggT/kgV"},
        {{"&Tools", "&Zeichnen"}, "Form67", Art::Aktivieren, "", "Zeichnen"},
        {{"&Tools", "&Notizen"}, "Form72", Art::Zeigen, "Text1", "Notizen"},
        {{"&Tools", "&Aufgaben"}, "Form69", Art::Aktivieren, "", "Lösen von Aufgaben"},
        {{"&Tools", "&Seite gestalten"}, "Form61", Art::Aktivieren, "", "Seite gestalten"},
        {{"&Tools", "Formeleditor"}, "TexEdit", Art::Zeigen, "Combo3", "Formeleditor für TEX und MathML"},
        {{"&Algebra", "&Terme"}, "form51", Art::Aktivieren, "", "Algebra"},
        {{"&Algebra", "&Polynomdivision"}, "polydiv", Art::Zeigen, "", "Polynomdivision"},
        {{"&Algebra", "&Komplex"}, "Form79", Art::Aktivieren, "", "Komplex"},
        {{"&Algebra", "&Quaternionen"}, "Quaternionen", Art::Aktivieren, "", "Rechnen mit Quaternionen"},
        {{"&Algebra", "&Matrizen"}, "Matrix", Art::Aktivieren, "", "Matrizen und Determinanten"},
        {{"&Gleichung", "&linear/quadratisch"}, "Form3", Art::Aktivieren, "", "Lineare und quadratische Gleichungen"},
        {{"&Gleichung", "&beliebig"}, "Form12", Art::Zeigen, "", "Beliebige Gleichungen"},
        {{"&Gleichung", "Gl&eichungssystem", "&mit 2 Variablen", "li&near"}, "Form16", Art::Aktivieren, "",
         "Lösen linearer Gleichungssysteme"},
        {{"&Gleichung", "Gl&eichungssystem", "&mit 2 Variablen", "belie&big"}, "Form8", Art::Aktivieren, "",
         "Gleichungssysteme"},
        {{"&Gleichung", "Gl&eichungssystem", "&bis 10 Variable (linear)"}, "Form35", Art::Zeigen, "",
         "Lineare Gleichungssysteme "},
        {{"G&eometrie", "D&reiecke", "&rechtwinklig"}, "Form43", Art::Aktivieren, "", "Rechtwinklige Dreiecke"},
        {{"G&eometrie", "D&reiecke", "&beliebig"}, "Form50", Art::Aktivieren, "", "Beliebige Dreiecke"},
        {{"G&eometrie", "&Drahtmodelle"}, "form18", Art::Aktivieren, "", "Drahtmodelle"},
        {{"G&eometrie", "&Flächenmodelle"}, "DreiF", Art::Aktivieren, "", "3D-Flächengrafik"},
        {{"G&eometrie", "&Vektoren"}, "Form5", Art::Zeigen, "Text1", "Vektoren"},
        {{"G&eometrie", "&Analytische Geometrie"}, "Geomet", Art::Zeigen, "", "Punkte, Geraden und Ebenen im Raum"},
        {{"G&eometrie", "&Fraktale", "&Julia- und Mandelbrot"}, "Fraktalm", Art::Zeigen, "", "Fraktale: Juliamengen"},
        {{"G&eometrie", "&Fraktale", "&Stochastische Fraktale 2D"}, "form65", Art::Zeigen, "", "Statistische Fraktale"},
        {{"G&eometrie", "&Fraktale", "S&tochastische Fraktale 3D"}, "Berg", Art::Aktivieren, "", "Fraktale Landschaften"},
        {{"G&eometrie", "&Konstruktionen"}, "Form53", Art::Aktivieren, "", "Konstruktionen"},
        {{"G&eometrie", "&3D-Baukasten"}, "baukasten", Art::Zeigen, "", " 3D-Geometrie-Baukasten"},
        {{"&Animation", "&Parameter"}, "dynamik", Art::Zeigen, "", "y = f(x,a,b,c,d)"},
        {{"&Animation", "&Differentialquotient"}, "DQuot", Art::Zeigen, "", "Differentialq."},
        {{"&Animation", "&Ableitung"}, "Form57", Art::Zeigen, "", "Animation: Ableitung"},
        {{"&Animation", "&Winkelfkt."}, "anisin", Art::Zeigen, "", "Animation: Winkelfunktionen"},
        {{"&Animation", "&Integral"}, "AnimaInt", Art::Zeigen, "", "Integral"},
        {{"&Info", "&Struktur"}, "struk", Art::Aktivieren, "", "Strukturschema "},
        {{"&Info", "&Über"}, "Form14", Art::Zeigen, "", " Programminfo Kurvanix 6.2"},
    };
    fensterMitSteuerelementen();
    fenster_->show();
    auto& reg = Fensterregister::instanz();
    for (const FensterFall& f : faelle) {
        SCOPED_TRACE(f.pfad.join(" > ").toStdString());
        QAction* a = aktion(f.pfad);
        ASSERT_NE(a, nullptr);
        a->trigger();
        const QString name = QString::fromUtf8(f.fenster);
        // offen returns the registered window of that name, or null if the menu entry opened
        // nothing.
        QWidget* w = reg.offen(name);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->windowTitle(), QString::fromUtf8(f.titel));
        // Visibility is judged relative to the main window, so it holds even while the main window
        // itself is not yet drawn.
        EXPECT_TRUE(w->isVisibleTo(fenster_.get()));
        // Show and activate both bring the window to the front.
        EXPECT_EQ(aktivesFenster(), reg.rahmen(name));
        // An empty fokus string skips the focus check; otherwise a focused child must exist before
        // its name is read.
        if (*f.fokus) {
            ASSERT_NE(w->focusWidget(), nullptr);
            EXPECT_EQ(w->focusWidget()->objectName(), QString::fromUtf8(f.fokus));
        }
        if (f.art == Art::Aktivieren) {
            EXPECT_EQ(fenster_->mdiBereich()->activeSubWindow(), reg.rahmen(name));
        }
        // Closing each window after its case keeps the next case from finding a window that is
        // already open.
        reg.schliessen(name);
    }
}

// A window opened once, then pushed back by another, must come forward as the same widget when its
// entry is chosen again. The text typed into it must be kept, and no second copy may be made.
TEST_F(HauptfensterTest, OffenesFensterKommtUnveraendertNachVorn)
{
    struct Fall {
        QStringList pfad;
        const char* fenster;
    };
    const Fall faelle[] = {
        {{"&Funktion", "linear"}, "Form1"},   // show
        {{"&Funktion", "beliebig"}, "Form10"}, // activate
    };
    auto& reg = Fensterregister::instanz();
    fensterMitSteuerelementen();
    fenster_->show();
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.fenster);
        aktion(f.pfad)->trigger();
        QWidget* erstes = reg.offen(QString::fromUtf8(f.fenster));
        ASSERT_NE(erstes, nullptr);
        // Typed text serves as a mark: a fresh window would not carry it.
        erstes->findChild<QLineEdit*>("Andere")->setText("y = 2x");
        aktion({"&Algebra", "&Terme"})->trigger();
        ASSERT_EQ(aktivesFenster(), reg.rahmen("form51"));
        aktion(f.pfad)->trigger();
        EXPECT_EQ(reg.offen(QString::fromUtf8(f.fenster)), erstes);
        EXPECT_EQ(aktivesFenster(), reg.rahmen(QString::fromUtf8(f.fenster)));
        EXPECT_EQ(erstes->findChild<QLineEdit*>("Andere")->text(), "y = 2x");
        // Only the reused window and "form51" are subwindows, so triggering again added nothing.
        EXPECT_EQ(fenster_->mdiBereich()->subWindowList().size(), 2);
        reg.schliessen(QString::fromUtf8(f.fenster));
        reg.schliessen("form51");
    }
}

// Each icon button, by its number, must open its window and make it active, with the focus on the
// given control where one is named.
TEST_F(HauptfensterTest, IconknoepfeOeffnenIhreFenster)
{
    struct Fall {
        int knopf;
        const char* fenster;
        const char* fokus;
    };
    const Fall faelle[] = {
        {1, "Form31", ""}, {4, "Form72", "Text1"}, {5, "Form48", ""}, {6, "Form10", ""},
        {7, "frmScrollBars", ""}, {8, "Speichneu", ""}, {9, "Form39", ""}, {10, "Form61", ""},
        {12, "Form1", "Text6"}, {13, "Form36", "Text6"}, {14, "Form68", ""}, {15, "Form44", ""},
        {16, "Form75", ""}, {17, "Form19", ""}, {18, "Fraktalm", ""},
    };
    fensterMitSteuerelementen();
    fenster_->show();
    auto& reg = Fensterregister::instanz();
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.knopf);
        // The click goes through the button's own signal, the same way a user's click would.
        fenster_->iconKnopf(f.knopf)->click();
        QWidget* w = reg.offen(QString::fromUtf8(f.fenster));
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(aktivesFenster(), reg.rahmen(QString::fromUtf8(f.fenster)));
        if (*f.fokus) {
            EXPECT_EQ(w->focusWidget()->objectName(), QString::fromUtf8(f.fokus));
        }
        reg.schliessen(QString::fromUtf8(f.fenster));
    }
}

// The tooltip text follows the language and the tooltip switch. A switch of 0 leaves the tooltip
// empty in either language, while -1 gives the texts.
TEST_F(HauptfensterTest, IconTooltipsNachSpracheUndSchalter)
{
    struct Fall {
        int knopf;
        int tooltipsAn;
        const char* sprache;
        const char* tipp;
    };
    const Fall faelle[] = {
        {4, -1, "german", "öffnet Notizzettel mit Rechenzeile"},
        {4, -1, "english", "Show Notes"},
        {1, -1, "english", "Untersuchung von Folgen/Reihen"},
        {18, -1, "english", "Draw Fraktales"},
        {11, -1, "german", "beendet das Programm"},
        {11, 0, "german", ""},
        {5, 0, "english", ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.knopf);
        shellZustand().tooltipsAn = f.tooltipsAn;
        kxtest::spracheSetzen(QString::fromUtf8(f.sprache));
        QToolButton* b = fenster_->iconKnopf(f.knopf);
        // Setting "alt" first proves that the Enter event rewrote the tooltip, even when the new
        // text is empty.
        b->setToolTip("alt");
        // The tooltip is chosen when the pointer enters the button, so an Enter event is sent
        // straight to it.
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(b, &enter);
        EXPECT_EQ(b->toolTip(), QString::fromUtf8(f.tipp));
    }
}

// ---- programs and pages ----

TEST_F(HauptfensterTest, ProgrammeWerdenGestartetWennVorhanden)
{
    struct Fall {
        QStringList pfad;
        const char* programm;
    };
    const Fall faelle[] = {
        {{"&Rechner"}, "gnome-calculator"},
        {{"&Tools", "Browser"}, "vistrel"},
        {{"&Animation", "&Zeitstrahl"}, "chronel"},
        {{"&Animation", "&Turing-Maschine"}, "tapemac"},
        {{"&Info", "&Tipps und Hinweise"}, "sapio"},
        {{"&Formelsammlung"}, "lexiva"},
    };
    // Stubordner places runnable files with these names where the program search finds them. Each
    // run is logged and read back with naechsterAufruf as name|arguments|working directory. With
    // "kcalc" present too, the calculator case still expects gnome-calculator, so that name is
    // preferred.
    Stubordner stubs({"gnome-calculator", "kcalc", "vistrel", "chronel", "tapemac", "sapio", "lexiva"});
    // The expected working directory is compared in canonical form.
    const QString arbeitsordner = QDir(ordner_.pfad()).canonicalPath();
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.programm);
        aktion(f.pfad)->trigger();
        // Started without arguments, in the work folder.
        const QString aufruf = stubs.naechsterAufruf();
        // The empty field between the two bars means the program got no arguments.
        EXPECT_EQ(aufruf, QString::fromUtf8(f.programm) + "||" + arbeitsordner);
    }
    // Starting programs opens no subwindow and raises no message.
    EXPECT_TRUE(fenster_->mdiBereich()->subWindowList().isEmpty());
    EXPECT_TRUE(meldungen_.empty());
}

TEST_F(HauptfensterTest, RechnerNimmtDenErstenVorhandenen)
{
    Stubordner stubs({"xcalc", "galculator"});
    aktion({"&Rechner"})->trigger();
    // With both present, galculator is chosen over xcalc, so it comes earlier in the calculator
    // search.
    EXPECT_EQ(stubs.naechsterAufruf().section('|', 0, 0), "galculator");
}

TEST_F(HauptfensterTest, FormelsammlungZuerstImArbeitsordner)
{
    Stubordner stubs({"lexiva"});
    // A program of the same name in the work folder is taken before the one found on the search
    // path.
    Stubordner::stubSchreiben(ordner_.datei("lexiva"), "lexiva-arbeitsordner");
    aktion({"&Formelsammlung"})->trigger();
    EXPECT_EQ(stubs.naechsterAufruf().section('|', 0, 0), "lexiva-arbeitsordner");
}

// Shows that a folder name with a space and '&' neither splits nor alters the argument.
TEST(Programmstart, ArgumentKommtGanzAnAuchWennDerArbeitsordnerLeerzeichenHat)
{
    // The formula tables and the viewer get their address or file as one
    // argument, with the work folder as working directory.
    QTemporaryDir basis;
    const QString arbeit = basis.path() + "/Mein Ordner & Co";
    ASSERT_TRUE(QDir().mkpath(arbeit));
    // The home variable and the current directory are saved here and restored at the end, so later
    // tests see the environment as before.
    const QByteArray altesHeim = qgetenv("KURVANIX_HOME");
    const QString altesVerzeichnis = QDir::currentPath();
    qputenv("KURVANIX_HOME", arbeit.toLocal8Bit());
    QDir::setCurrent(arbeit);
    {
        Stubordner stubs({"vistrel", "lexiva"});
        const QString ordner = QDir(arbeit).canonicalPath();
        const QString seite = arbeit + "/Formel/algebramathml.htm";
        // By the expected call, this topic's address is "figuren.htm#rechtwinklig".
        const QString adresse = kx::formeladresse(kx::Formelthema::RechtwinkligesDreieck);
        // On PATH, then in the work folder, where the formula tables are looked for first.
        EXPECT_TRUE(kx::menueProgrammStarten("lexiva.exe", {adresse}));
        EXPECT_EQ(stubs.naechsterAufruf(), "lexiva|figuren.htm#rechtwinklig|" + ordner);
        Stubordner::stubSchreiben(arbeit + "/lexiva", "lexiva-arbeitsordner");
        // '#', '<', '>', '&' and spaces pass through as one argument, unchanged.
        EXPECT_TRUE(kx::menueProgrammStarten("lexiva.exe", {"x.htm#<b> & c"}));
        EXPECT_EQ(stubs.naechsterAufruf(), "lexiva-arbeitsordner|x.htm#<b> & c|" + ordner);
        EXPECT_TRUE(kx::programmStarten("vistrel", {seite}));
        EXPECT_EQ(stubs.naechsterAufruf(), "vistrel|" + seite + "|" + ordner);
    }
    QDir::setCurrent(altesVerzeichnis);
    // If the variable was empty before, it is unset rather than set to empty.
    if (altesHeim.isEmpty())
        qunsetenv("KURVANIX_HOME");
    else
        qputenv("KURVANIX_HOME", altesHeim);
}

// With nothing installed, every program or page entry must give exactly one message naming what is
// missing.
TEST_F(HauptfensterTest, FehlendeProgrammeUndSeitenWerdenGemeldet)
{
    // An empty Stubordner leaves none of the programs findable.
    Stubordner stubs({});
    struct Fall {
        QStringList pfad;
        const char* genannt;   // what the message names
    };
    // Programs are named in quotes in the message, except the calculator. Pages are named by their
    // file name.
    const Fall faelle[] = {
        {{"&Rechner"}, "gnome-calculator"},
        {{"&Tools", "Browser"}, "'vistrel'"},
        {{"&Animation", "&Zeitstrahl"}, "'chronel'"},
        {{"&Animation", "&Turing-Maschine"}, "'tapemac'"},
        {{"&Info", "&Tipps und Hinweise"}, "'sapio'"},
        {{"&Formelsammlung"}, "'lexiva'"},
        {{"&Info", "&Handbuch"}, "handbuch.htm"},
        {{"&Animation", "Analysis (SVG)", "Ableitung"}, "animationableitung.htm"},
        {{"&Animation", "Geometrie(SVG)", "Fermat - Punkt"}, "animationpfad.htm"},
        {{"Kurvanix-Online", "Programminfos"}, "index.htm"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.pfad.join(" > ").toStdString());
        meldungen_.clear();
        QAction* a = aktion(f.pfad);
        ASSERT_NE(a, nullptr);
        a->trigger();
        // Nothing starts and nothing opens, and the user is told what is missing.
        ASSERT_EQ(meldungen_.size(), size_t(1));
        EXPECT_TRUE(meldungen_[0].text.contains(QString::fromUtf8(f.genannt))) << meldungen_[0].text.toStdString();
        EXPECT_TRUE(meldungen_[0].text.contains(QStringLiteral("nicht gefunden"))) << meldungen_[0].text.toStdString();
    }
    // No run was logged, so nothing was started.
    EXPECT_FALSE(stubs.logVorhanden());
    // No page was handed to the page opener.
    EXPECT_TRUE(geoeffnet_.isEmpty());
    EXPECT_TRUE(fenster_->mdiBereich()->subWindowList().isEmpty());

    // In English, and from the help and welcome windows' buttons as well.
    kxtest::spracheSetzen("english");
    meldungen_.clear();
    aktion({"&Info", "&Tipps und Hinweise"})->trigger();
    ASSERT_EQ(meldungen_.size(), size_t(1));
    // The English text is checked in full, not just for a fragment.
    EXPECT_EQ(meldungen_[0].text, "The program 'sapio' was not found.");
    kxtest::spracheSetzen("german");
    // The help window and the welcome window have their own "Tipps" and "Handbuch" buttons, which
    // must report the same way.
    for (const char* fenster : {"Form64", "Willkommen"}) {
        SCOPED_TRACE(fenster);
        QWidget* w = Fensterregister::instanz().zeigen(QString::fromLatin1(fenster));
        ASSERT_NE(w, nullptr);
        for (const char* knopf : {"Tipps", "Handbuch"}) {
            meldungen_.clear();
            QPushButton* b = nullptr;
            for (QPushButton* k : w->findChildren<QPushButton*>())
                if (k->text().remove('&') == QString::fromLatin1(knopf))
                    b = k;
            ASSERT_NE(b, nullptr) << knopf;
            b->click();
            ASSERT_EQ(meldungen_.size(), size_t(1)) << knopf;
            EXPECT_TRUE(meldungen_[0].text.contains(QStringLiteral("nicht gefunden")));
        }
        Fensterregister::instanz().schliessen(QString::fromLatin1(fenster));
    }
    EXPECT_FALSE(stubs.logVorhanden());
    // The programs of the hidden entries are not there either.
    EXPECT_FALSE(menueProgrammStarten("notarb.exe"));
    EXPECT_FALSE(menueProgrammStarten("worksa.exe"));
}

// A page that exists but that the page opener fails to open gives a different message from a
// missing page.
TEST_F(HauptfensterTest, GefundeneSeiteDieNichtAufgehtWirdGemeldet)
{
    // The shipped data is set up as the work folder, so the manual page exists.
    ASSERT_TRUE(arbeitsordnerEinrichten(kxtest::quelle() + "/data").bereit);
    setzeSeitenOeffner([](const QString&) { return false; });
    aktion({"&Info", "&Handbuch"})->trigger();
    ASSERT_EQ(meldungen_.size(), size_t(1));
    EXPECT_TRUE(meldungen_[0].text.contains(QStringLiteral("handbuch.htm")));
    EXPECT_TRUE(meldungen_[0].text.contains(QStringLiteral("konnte nicht geöffnet werden")));
}

TEST_F(HauptfensterTest, SeitenAusDemArbeitsordner)
{
    ASSERT_TRUE(arbeitsordnerEinrichten(kxtest::quelle() + "/data").bereit);
    // A shipped page whose folder and name differ in case from the menu's path
    // (the folder of the shipped animation pages renamed to another case).
    QDir arbeit(ordner_.pfad());
    // The folder gets a different case from the one the menu's path uses.
    if (arbeit.exists("animation")) {
        ASSERT_TRUE(arbeit.rename("animation", "Animation"));
    }
    // The lower-case page is replaced by an empty file whose name differs only in case, so only a
    // case-blind lookup can find it.
    QFile::remove(ordner_.datei("Animation/animationableitung.htm"));
    arbeit.mkpath("Animation");
    QFile seite(ordner_.datei("Animation/AnimationAbleitung.htm"));
    ASSERT_TRUE(seite.open(QIODevice::WriteOnly));
    seite.close();
    struct Fall {
        QStringList pfad;
        const char* datei;
    };
    const Fall faelle[] = {
        {{"Kurvanix-Online", "Programminfos"}, "online/index.htm"},
        {{"Kurvanix-Online", "Aufgabensammlung"}, "online/kurvanixpruefung.htm"},
        {{"Kurvanix-Online", "Download SVG-Viewer"}, "online/kurvanixsvg.htm"},
        {{"Kurvanix-Online", "Download VRML-Player"}, "online/kurvanixvrml.htm"},
        {{"Kurvanix-Online", "Download MathML Player"}, "online/kurvanixmathml.htm"},
        {{"&Animation", "Analysis (SVG)", "Ableitung"}, "Animation/AnimationAbleitung.htm"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.datei);
        geoeffnet_.clear();
        aktion(f.pfad)->trigger();
        ASSERT_EQ(geoeffnet_.size(), 1);
        // The opened path is the file as it exists on disk, with its on-disk case, under the work
        // folder.
        EXPECT_EQ(geoeffnet_[0], QDir(ordner_.pfad()).filePath(QString::fromUtf8(f.datei)));
        // The path must name a real file, not just a string built from the menu.
        EXPECT_TRUE(QFileInfo(geoeffnet_[0]).isFile());
    }
    // A path may not leave the work folder.
    EXPECT_TRUE(mitgelieferteSeite("../etc/passwd").isEmpty());
    // A folder is not a page, so its name gives an empty result as well.
    EXPECT_TRUE(mitgelieferteSeite("online").isEmpty());
}

// The help handler receives the topic of whichever window is active at that moment. With no topic,
// or no window, it receives "LEER".
TEST_F(HauptfensterTest, HilfeZeigtDasThemaDesAktivenFensters)
{
    QStringList themen;
    setzeKontextHilfe([&](const QString& t) { themen << t; });
    fenster_->show();
    auto& reg = Fensterregister::instanz();
    aktion({"&Funktion", "linear"})->trigger();
    aktion({"&Hilfe"})->trigger();
    // The 3D window has no topic of its own, so help gives "LEER" even with the linear window
    // still open.
    aktion({"&Funktion", "z =  f(x,y)", "&3D-Grafik"})->trigger(); // a window without a topic
    aktion({"&Hilfe"})->trigger();
    // Once the linear window is active again and the 3D one closed, its topic comes back.
    reg.aktivieren("Form1");
    reg.schliessen("DDGRAF");
    aktion({"&Hilfe"})->trigger();
    reg.schliessen("Form1");
    // With no window left, help again gives "LEER".
    aktion({"&Hilfe"})->trigger();
    EXPECT_EQ(themen, QStringList({"LINEAR", "LEER", "LINEAR", "LEER"}));
}

// Without a help handler, the help entry opens the registered help window instead.
TEST_F(HauptfensterTest, HilfeOhneEigenenHandlerZeigtDasHilfefenster)
{
    fenster_->show();
    aktion({"&Hilfe"})->trigger();
    QWidget* hilfe = Fensterregister::instanz().offen("Form64");
    ASSERT_NE(hilfe, nullptr);
    EXPECT_EQ(hilfe->windowTitle(), "Kurvanix Hilfe");
}

} // namespace

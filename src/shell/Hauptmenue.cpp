/*
 * Holds the main window's menu as one flat table in depth-first order, where an entry's level
 * (ebene) puts it under the nearest earlier entry of a smaller level. menueleisteAufbauen turns
 * the table into a QMenuBar, names each action after its entry and routes every leaf's trigger to
 * one callback that receives that entry. An entry's positive flag ties it to one character of the
 * user's menu-flags string. menueSichtbarkeitAnwenden reads that string through menueFlagsLesen,
 * shows or hides each flagged action, then forces the always-visible entries on. Lookups by name,
 * by flag and for the parent's text all scan the same table and return pointers into it.
 */
#include "shell/Hauptmenue.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <algorithm>
#include <iterator>

namespace kx {

namespace {

using A = Menueaktion;
// Used as the verborgen field: menueleisteAufbauen hides these actions when it builds the bar, and
// every V entry has flag 0, so the flags string never shows them again.
constexpr bool V = true;   // hidden by the design
constexpr bool S = false;  // shown

// The menu bar of the main window, top to bottom. Entries without a flag keep
// their design visibility; the entries marked V are never shown.
constexpr Menuepunkt baum[] = {
    {0, "setup", "&Setup", 1, S, A::Untermenue, "", ""},
    {1, "konst", "Konstante/Funktionen", 75, S, A::ZeigenAktivieren, "Konstante", ""},
    {1, "fab", "&Farben", 6, S, A::Aktivieren, "frmScrollBars", ""},
    {1, "blatt", "&Blatt", 2, S, A::Aktivieren, "Form70", ""},
    {1, "raster", "&Raster", 3, S, A::Aktivieren, "Form32", ""},
    {1, "Icons", "&Icons", 4, S, A::Aktivieren, "Form7", ""},
    {1, "skala", "&Skalierung", 5, S, A::Aktivieren, "Form2", ""},
    {1, "strukt", "&Nutzerprofil", 7, S, A::Aktivieren, "nutzerprof", "Text4"},
    {1, "startposition", "S&tartposition", 76, S, A::Zeigen, "Form56", ""},
    {1, "HtmlBrowser", "&Browser", 77, S, A::Zeigen, "Form83", ""},
    {1, "sprachwahl", "Sprache/Language", 0, V, A::Zeigen, "land", ""},

    {0, "fkt", "&Funktion", 8, S, A::Untermenue, "", ""},
    {1, "lin", "linear", 9, S, A::Zeigen, "Form1", "Text6"},
    {1, "quadrat", "quadratisch", 10, S, A::Zeigen, "Form36", "Text6"},
    {1, "pol", "Polynom", 11, S, A::Aktivieren, "Form45", ""},
    {1, "rational", "Rational", 12, S, A::Aktivieren, "Form52", "Text1(0)"},
    {1, "bel", "beliebig", 13, S, A::Aktivieren, "Form10", ""},
    {1, "trenner1", "-", 0, S, A::Trenner, "", ""},
    {1, "Para", "y =  f(t,x)", 14, S, A::Aktivieren, "Form44", ""},
    {1, "xy", "z =  f(x,y)", 15, S, A::Untermenue, "", ""},
    {2, "Höhenlinien", "&Höhenlinien", 16, S, A::Aktivieren, "Form78", ""},
    {2, "DDGrafik", "&3D-Grafik", 17, S, A::Aktivieren, "DDGRAF", ""},
    {1, "reihe", "Funktionsreihe", 18, S, A::Aktivieren, "Form77", ""},
    {1, "pk", "Parameterkurve", 19, S, A::Aktivieren, "Form68", ""},
    {1, "polarkurve", "Polarkoordinaten", 0, S, A::ZeigenAktivieren, "polar", ""},
    {1, "inter", "Interpolation", 20, S, A::Untermenue, "", ""},
    {2, "igrafisch", "&grafisch", 21, S, A::Aktivieren, "Form66", ""},
    {2, "inumerisch", "&numerisch", 22, S, A::Aktivieren, "Form41", ""},
    {1, "folge", "Folge/Reihe", 23, S, A::Aktivieren, "Form31", ""},
    {1, "wms", "WMS", 24, S, A::Untermenue, "", ""},
    {2, "Verteilung", "&Verteilungsfunktionen", 25, S, A::Aktivieren, "Form75", ""},
    {2, "Statistik", "&Statistik", 26, S, A::Aktivieren, "Form42", ""},
    {1, "trenner2", "-", 0, S, A::Trenner, "", ""},
    {1, "kfunktion", "komplex", 0, S, A::Untermenue, "", ""},
    {2, "khoehen", "Höhenlinien", 0, S, A::Zeigen, "funkomplex", ""},
    {2, "kgrafik", "3D-Grafik", 0, S, A::Aktivieren, "Dkomplex", ""},

    {0, "tools", "&Tools", 27, S, A::Untermenue, "", ""},
    {1, "Pz", "&PZ-Zerlegung", 28, S, A::Zeigen, "Form9", "Text2"},
    {1, "ggt", "&ggt/kgv", 29, S, A::Aktivieren, "Form54", ""},
    {1, "einheiten", "&Einheiten", 0, V, A::ZeigenAktivieren, "Einheit", ""},
    {1, "zeichnen", "&Zeichnen", 30, S, A::Aktivieren, "Form67", ""},
    {1, "notiz", "&Notizen", 31, S, A::Zeigen, "Form72", "Text1"},
    {1, "aufgaben", "&Aufgaben", 32, S, A::Aktivieren, "Form69", ""},
    {1, "Seite", "&Seite gestalten", 33, S, A::Aktivieren, "Form61", ""},
    {1, "browser", "Browser", 79, S, A::Starten, "vistrel", ""},
    {1, "formeleditor", "Formeleditor", 80, S, A::Zeigen, "TexEdit", "Combo3"},

    {0, "Algebra", "&Algebra", 34, S, A::Untermenue, "", ""},
    {1, "Terme", "&Terme", 35, S, A::Aktivieren, "form51", ""},
    {1, "polynomdivision", "&Polynomdivision", 0, S, A::Zeigen, "polydiv", ""},
    {1, "komplex", "&Komplex", 36, S, A::Aktivieren, "Form79", ""},
    {1, "Quaternion", "&Quaternionen", 37, S, A::Aktivieren, "Quaternionen", ""},
    {1, "Matrizen", "&Matrizen", 38, S, A::Aktivieren, "Matrix", ""},

    {0, "GL", "&Gleichung", 39, S, A::Untermenue, "", ""},
    {1, "Gllinear", "&linear/quadratisch", 40, S, A::Aktivieren, "Form3", ""},
    {1, "kubisch", "&kubisch", 0, V, A::Zeigen, "kubik", ""},
    {1, "beleibig", "&beliebig", 41, S, A::Zeigen, "Form12", ""},
    {1, "GLsystem", "Gl&eichungssystem", 42, S, A::Untermenue, "", ""},
    {2, "Unbekannte", "&mit 2 Variablen", 43, S, A::Untermenue, "", ""},
    {3, "GLSYSlinear", "li&near", 44, S, A::Aktivieren, "Form16", ""},
    {3, "GLSYSbeleibig", "belie&big", 45, S, A::Aktivieren, "Form8", ""},
    {2, "Zehn", "&bis 10 Variable (linear)", 46, S, A::Zeigen, "Form35", ""},

    {0, "rechner", "&Rechner", 47, S, A::Starten, "calc.exe", ""},

    {0, "Geometrie", "G&eometrie", 48, S, A::Untermenue, "", ""},
    {1, "Dreiecke", "D&reiecke", 49, S, A::Untermenue, "", ""},
    {2, "rechtwinklig", "&rechtwinklig", 50, S, A::Aktivieren, "Form43", ""},
    {2, "dreieck", "&beliebig", 51, S, A::Aktivieren, "Form50", ""},
    {1, "Draht", "&Drahtmodelle", 52, S, A::Aktivieren, "form18", ""},
    {1, "flaeche", "&Flächenmodelle", 53, S, A::Aktivieren, "DreiF", ""},
    {1, "Vektor", "&Vektoren", 54, S, A::Zeigen, "Form5", "Text1"},
    {1, "Raum", "&Analytische Geometrie", 55, S, A::Zeigen, "Geomet", ""},
    {1, "Fraktale", "&Fraktale", 56, S, A::Untermenue, "", ""},
    {2, "Julia", "&Julia- und Mandelbrot", 57, S, A::Zeigen, "Fraktalm", ""},
    {2, "StatFrak", "&Stochastische Fraktale 2D", 58, S, A::Zeigen, "form65", ""},
    {2, "FRaktal3D", "S&tochastische Fraktale 3D", 59, S, A::Aktivieren, "Berg", ""},
    {1, "Konstruktion", "&Konstruktionen", 60, S, A::Aktivieren, "Form53", ""},
    {1, "kasten", "&3D-Baukasten", 0, S, A::Zeigen, "baukasten", ""},

    {0, "trainer", "&Animation", 61, S, A::Untermenue, "", ""},
    {1, "parameterani", "&Parameter", 62, S, A::Zeigen, "dynamik", ""},
    {1, "diffquot", "&Differentialquotient", 0, S, A::Zeigen, "DQuot", ""},
    {1, "uebungsheft", "Übungheft", 0, V, A::Starten, "notarb.exe", ""},
    {1, "arbeitsblaetter", "Arbeitsblätter", 0, V, A::Starten, "worksa.exe", ""},
    {1, "abl", "&Ableitung", 64, S, A::Zeigen, "Form57", ""},
    {1, "winkel", "&Winkelfkt.", 65, S, A::Zeigen, "anisin", ""},
    {1, "integralani", "&Integral", 0, S, A::Zeigen, "AnimaInt", ""},
    {1, "zeitstrahl", "&Zeitstrahl", 66, S, A::Starten, "chronel.exe", ""},
    {1, "Turing", "&Turing-Maschine", 67, S, A::Starten, "tapemac.exe", ""},
    {1, "geometriesvg", "Geometrie(SVG)", 0, S, A::Untermenue, "", ""},
    {2, "svgdreieckgroessen", "Größen am Dreieck", 0, S, A::Oeffnen, "animation/animationdreieckberechnung.htm", ""},
    {2, "svgdreieckrecht", "rechtwinkliges Dreieck", 0, S, A::Oeffnen, "animation/animationdreieckberechnungrecht.htm", ""},
    {2, "svgdreiecklinien", "Linien im Dreieck", 0, S, A::Oeffnen, "animation/animationdreieck.htm", ""},
    {2, "svgfermatdreieck", "Fermat - Punkt im Dreieck", 0, S, A::Oeffnen, "animation/animationfermat.htm", ""},
    {2, "svgfermatpunkt", "Fermat - Punkt", 0, S, A::Oeffnen, "animation/animationpfad.htm", ""},
    {1, "analysissvg", "Analysis (SVG)", 0, S, A::Untermenue, "", ""},
    {2, "svgableitung", "Ableitung", 0, S, A::Oeffnen, "animation/animationableitung.htm", ""},
    {2, "svgintegral", "Integral", 0, S, A::Oeffnen, "animation/animationintegral.htm", ""},
    {2, "svgextrem", "Extremwert", 0, S, A::Oeffnen, "animation/animationextrem.htm", ""},

    {0, "formelsammlung", "&Formelsammlung", 78, S, A::Starten, "lexiva.exe", ""},

    {0, "online", "Kurvanix-Online", 0, S, A::Untermenue, "", ""},
    {1, "programminfos", "Programminfos", 0, S, A::Webseite, "index.htm", ""},
    {1, "aufgabensammlung", "Aufgabensammlung", 0, S, A::Webseite, "kurvanixpruefung.htm", ""},
    {1, "modelle", "Modelle und Animationen", 0, V, A::Keine, "", ""},
    {1, "svgviewer", "Download SVG-Viewer", 0, S, A::Webseite, "kurvanixsvg.htm", ""},
    {1, "vrmlplayer", "Download VRML-Player", 0, S, A::Webseite, "kurvanixvrml.htm", ""},
    {1, "mathmlplayer", "Download MathML Player", 0, S, A::Webseite, "kurvanixmathml.htm", ""},

    {0, "info", "&Info", 0, S, A::Untermenue, "", ""},
    {1, "struktur", "&Struktur", 0, S, A::ZeigenAktivieren, "struk", ""},
    {1, "Tips", "&Tipps und Hinweise", 70, S, A::Starten, "sapio.exe", ""},
    {1, "Hb", "&Handbuch", 71, S, A::Oeffnen, "HTML/handbuch.htm", ""},
    {1, "über", "&Über", 0, S, A::Zeigen, "Form14", ""},
    {1, "wissen", "&Wissen", 0, V, A::Keine, "", ""},

    {0, "HILFE", "&Hilfe", 74, S, A::Hilfe, "", ""},
};

} // namespace

// The whole table in order; pointers handed out by the functions below point into this static
// array and stay valid for the program's run.
std::span<const Menuepunkt> hauptmenue()
{
    return {baum, std::size(baum)};
}

const Menuepunkt* menuepunkt(const QString& name)
{
    // Linear scan by exact internal name, not by menu text; names such as "über" or "Höhenlinien"
    // need the UTF-8 conversion to match. The first match wins, nullptr if none.
    for (const Menuepunkt& p : baum)
        if (name == QString::fromUtf8(p.name))
            return &p;
    return nullptr;
}

const Menuepunkt* menuepunktMitFlag(int flag)
{
    // Flag 0 marks an entry without a flag, so 0 and negative numbers find nothing instead of the
    // first unflagged entry.
    if (flag <= 0)
        return nullptr;
    // The first entry carrying the flag, e.g. 31 finds "notiz".
    for (const Menuepunkt& p : baum)
        if (p.flag == flag)
            return &p;
    return nullptr;
}

QString menueOberbegriff(const Menuepunkt& p)
{
    const Menuepunkt* anfang = baum;
    // p must be an entry of baum, since the walk steps back through the array from its address.
    // The first earlier entry of a smaller level is the parent: "igrafisch" (level 2) gives
    // "Interpolation", "konst" gives "&Setup" with its mnemonic. Level-0 entries have no parent
    // and give an empty string.
    for (const Menuepunkt* q = &p; q != anfang;) {
        --q;
        if (q->ebene < p.ebene)
            return QString::fromUtf8(q->text);
    }
    return QString();
}

std::vector<const Menuepunkt*> menueindex()
{
    std::vector<const Menuepunkt*> l;
    // Only flagged entries, ordered by flag so that their order matches the characters of the
    // flags string: "setup" (1) first, then "blatt" (2). The table's flags are distinct, so the
    // unstable sort still yields one order.
    for (const Menuepunkt& p : baum)
        if (p.flag > 0)
            l.push_back(&p);
    std::sort(l.begin(), l.end(), [](auto* a, auto* b) { return a->flag < b->flag; });
    return l;
}

bool immerSichtbar(const Menuepunkt& p)
{
    const QString n = QString::fromUtf8(p.name);
    // These three, the "&Info" menu, "&Struktur" and "&Über", are shown whatever the flags string
    // says.
    return n == QLatin1String("info") || n == QLatin1String("struktur") || n == QString::fromUtf8("über");
}

std::vector<bool> menueFlagsLesen(const QString& menueFlags)
{
    // Index 0 stays unused so f[flag] needs no offset; the largest flag in the table, 80, fits.
    std::vector<bool> f(101, false);
    // Character i-1 controls flag i and only '1' shows: "101" shows flags 1 and 3 and hides every
    // other flag; a short or empty string hides every flag past its end.
    for (int i = 1; i <= 100 && i <= menueFlags.size(); ++i)
        f[i] = menueFlags[i - 1] == QLatin1Char('1');
    return f;
}

void menueleisteAufbauen(QMenuBar* leiste, const std::function<void(const Menuepunkt&)>& ausloesen)
{
    // The open menu at each depth; depth 0 is the bar itself.
    std::vector<QMenu*> offen(5, nullptr);
    // Depth-first order is what makes this work: an entry at level e is added to offen[e - 1], the
    // submenu most recently opened one level up, so children must follow their parent. The table
    // goes no deeper than level 3, within the five slots.
    for (const Menuepunkt& p : baum) {
        const QString name = QString::fromUtf8(p.name);
        const QString text = QString::fromUtf8(p.text);
        QAction* a = nullptr;
        if (p.aktion == Menueaktion::Untermenue) {
            QMenu* m = p.ebene == 0 ? leiste->addMenu(text) : offen[p.ebene - 1]->addMenu(text);
            // The QMenu gets the name plus "Menue", while its menuAction gets the plain name at
            // the line below, so menueaktion finds the action, whose visibility hides the whole
            // submenu.
            m->setObjectName(name + QLatin1String("Menue"));
            a = m->menuAction();
            // The new submenu becomes the target for the following entries one level deeper until
            // the next submenu at its own level replaces it.
            offen[p.ebene] = m;
        } else if (p.aktion == Menueaktion::Trenner) {
            // Separators need a level of at least 1, as both in the table have.
            a = offen[p.ebene - 1]->addSeparator();
        } else {
            a = p.ebene == 0 ? leiste->addAction(text) : offen[p.ebene - 1]->addAction(text);
            // The pointer points into the static table, so the lambda may keep it; the callback is
            // tested when triggered, so with an empty one the entries do nothing.
            const Menuepunkt* zeile = &p;
            QObject::connect(a, &QAction::triggered, leiste, [ausloesen, zeile] {
                if (ausloesen)
                    ausloesen(*zeile);
            });
        }
        a->setObjectName(name);
        // Entries marked V start hidden; the others stay visible until menueSichtbarkeitAnwenden
        // runs.
        if (p.verborgen)
            a->setVisible(false);
    }
}

QAction* menueaktion(QMenuBar* leiste, const QString& name)
{
    if (!leiste)
        return nullptr;
    // findChildren searches recursively, so actions inside nested menus are found too; a null bar
    // or unknown name gives nullptr.
    const auto alle = leiste->findChildren<QAction*>(name);
    return alle.isEmpty() ? nullptr : alle.first();
}

void menueSichtbarkeitAnwenden(QMenuBar* leiste, const QString& menueFlags)
{
    const std::vector<bool> f = menueFlagsLesen(menueFlags);
    // Flagged actions follow the string; unflagged ones, the V entries among them, keep their
    // visibility. Hiding the flag of a submenu, e.g. 8 for "&Funktion", hides everything under it
    // whatever its children's flags say.
    for (const Menuepunkt* p : menueindex())
        if (QAction* a = menueaktion(leiste, QString::fromUtf8(p->name)))
            a->setVisible(f[p->flag]);
    // Runs after the flag loop so these entries end visible even if it hid them.
    for (const Menuepunkt& p : baum)
        if (immerSichtbar(p))
            if (QAction* a = menueaktion(leiste, QString::fromUtf8(p.name)))
                a->setVisible(true);
}

} // namespace kx

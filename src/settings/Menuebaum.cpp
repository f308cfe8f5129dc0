/*
 * Holds two constant node tables for the main menu tree and two description tables, and turns a
 * profile's flag text into item colours on a QTreeWidget. The editor's table is written out in
 * full. The structure scheme's table is derived from it at compile time by a constexpr lambda that
 * renames one node, inserts one and reparents two. Structure descriptions are looked up in a small
 * deviation table first and fall back to the editor's table. knotenFlag ties each node to a flag,
 * which indexes the PunktSichtbar table that menuebaumAufbauen reads to colour each item.
 */
#include "settings/Menuebaum.h"

#include "shell/Hauptmenue.h"

#include <QApplication>
#include <QStyle>
#include <QTreeWidget>

#include <array>
#include <map>
#include <string_view>

namespace kx {

namespace {

// The profile editor's tree in the order the nodes are added.
constexpr Menueknoten editorKnoten[] = {
    {"Setup", nullptr, "setup", 0},
    {"Deklarationen", "Setup", "konst", 0},
    {"Blatt", "Setup", "blatt", 0},
    {"Raster", "Setup", "raster", 0},
    {"Icons", "Setup", "Icons", 0},
    {"Skalierung", "Setup", "skala", 0},
    {"Farben", "Setup", "fab", 0},
    {"Nutzerprofil", "Setup", "strukt", 0},
    {"Startposition", "Setup", "startposition", 0},
    {"Browser", "Setup", "HtmlBrowser", 0},
    {"Funktionen", nullptr, "fkt", 0},
    {"linear", "Funktionen", "lin", 0},
    {"quadratisch", "Funktionen", "quadrat", 0},
    {"Polynom", "Funktionen", "pol", 0},
    {"rational", "Funktionen", "rational", 0},
    {"beliebig", "Funktionen", "bel", 0},
    {"y = f(t,x)", "Funktionen", "Para", 0},
    {"z = f(x,y)", "Funktionen", "xy", 0},
    {"Höhenlinien", "z = f(x,y)", "Höhenlinien", 0},
    {"3D-Grafik", "z = f(x,y)", "DDGrafik", 0},
    {"Funktionsreihe", "Funktionen", "reihe", 0},
    {"Parameterkurve", "Funktionen", "pk", 0},
    {"Interpolation", "Funktionen", "inter", 0},
    {"grafisch", "Interpolation", "igrafisch", 0},
    {"numerisch", "Interpolation", "inumerisch", 0},
    {"Folge/Reihe", "Funktionen", "folge", 0},
    {"WMS", "Funktionen", "wms", 0},
    {"Verteilungsfunktionen", "WMS", "Verteilung", 0},
    {"Statisik", "WMS", "Statistik", 0},
    {"Tools", nullptr, "tools", 0},
    {"PZ-Zerlegung", "Tools", "Pz", 0},
    {"ggT/kgV", "Tools", "ggt", 0},
    {"Zeichnen", "Tools", "zeichnen", 0},
    {"Notizen", "Tools", "notiz", 0},
    {"Aufgaben", "Tools", "aufgaben", 0},
    {"Seite gestalten", "Tools", "Seite", 0},
    {"Browser ", "Tools", "browser", 0},
    {"Formeleditor", "Tools", "formeleditor", 0},
    {"Algebra", nullptr, "Algebra", 0},
    {"Terme", "Algebra", "Terme", 0},
    {"Komplex", "Algebra", "komplex", 0},
    {"Quaternionen", "Algebra", "Quaternion", 0},
    {"Matrizen", "Algebra", "Matrizen", 0},
    {"Gleichung", nullptr, "GL", 0},
    {"linear/quadratisch", "Gleichung", "Gllinear", 0},
    {"beliebig ", "Gleichung", "beleibig", 0},
    {"Gleichungssystem", "Gleichung", "GLsystem", 0},
    {"mit 2 Variablen", "Gleichungssystem", "Unbekannte", 0},
    {"linear ", "mit 2 Variablen", "GLSYSlinear", 0},
    {"beliebig  ", "mit 2 Variablen", "GLSYSbeleibig", 0},
    {"bis 10 Variable(linear)", "Gleichungssystem", "Zehn", 0},
    {"Rechner", nullptr, "rechner", 0},
    {"Geometrie", nullptr, "Geometrie", 0},
    {"Dreiecke", "Geometrie", "Dreiecke", 0},
    {"rechtwinklig", "Dreiecke", "rechtwinklig", 0},
    {" beliebig", "Dreiecke", "dreieck", 0},
    {"Drahtmodelle", "Geometrie", "Draht", 0},
    {"Flächenmodelle", "Geometrie", "flaeche", 0},
    {"Vektoren", "Geometrie", "Vektor", 0},
    {"Analytische Geometrie", "Geometrie", "Raum", 0},
    {"Fraktale", "Geometrie", "Fraktale", 0},
    {"Julia- und Mandelbrot", "Fraktale", "Julia", 0},
    {"Stochastische Fraktale 2D", "Fraktale", "StatFrak", 0},
    {"Stochastische Fraktale 3D", "Fraktale", "FRaktal3D", 0},
    {"Konstruktionen", "Geometrie", "Konstruktion", 0},
    {"Animation", nullptr, "trainer", 0},
    {"Parameter", "Animation", "parameterani", 0},
    {"Ableitung", "Animation", "abl", 0},
    {"Winkelfkt.", "Animation", "winkel", 0},
    {"Zeitstrahl", "Animation", "zeitstrahl", 0},
    {"Turing-Maschine", "Animation", "Turing", 0},
    {"Formelsammlung", nullptr, "formelsammlung", 0, true},
    {"Info", nullptr, "info", 68},
    {"Struktur", "Info", "struktur", 69},
    {"Tipps und Hinweise", "Info", "Tips", 0},
    {"Handbuch", "Info", "Hb", 0},
    {"Über", "Info", "über", 72},
    {"Tour", "Info", nullptr, 73},
    {"Hilfe", nullptr, "HILFE", 0},
};

// Compares two C strings that may be null: they are equal when both are null or both hold the same
// characters, and unequal when only one is null. Being constexpr, it lets the structure tree below
// be built at compile time.
constexpr bool gleich(const char* a, const char* b)
{
    return a && b ? std::string_view(a) == b : a == b;
}

// The structure scheme's tree: the editor's nodes, all expanded, but for the
// profile entry, named "Nutzerprofile", and the animation group, whose
// parameter entry stands as "Trainer " and is followed by a node
// "Parameter" of flag 63 that holds the derivative and angle animations.
constexpr auto strukturKnoten = [] {
    // One slot more than the editor's table, because the loop copies every editor node and inserts
    // exactly one extra node, the Trainer node. The 79 editor nodes thus fill all 80 slots, and n
    // ends at 80.
    std::array<Menueknoten, std::size(editorKnoten) + 1> baum{};
    std::size_t n = 0;
    for (Menueknoten k : editorKnoten) {
        // Only the text changes; the node keeps its control and so its flag.
        if (gleich(k.text, "Nutzerprofil")) {
            k.text = "Nutzerprofile";
        } else if (gleich(k.text, "Parameter") && gleich(k.unter, "Animation")) {
            // The editor's parameter entry goes in under the text "Trainer " and keeps its
            // control, so its flag still comes from that control's main menu entry.
            baum[n++] = {"Trainer ", "Animation", k.steuerelement, 0};
            // k's own slot becomes a grouping node with no control and the fixed flag 63. It is
            // written right after the Trainer node, so it stands before the two nodes reparented
            // below. Its initializer leaves zugeklappt at its default.
            k = {"Parameter", "Animation", nullptr, 63};
        } else if (gleich(k.unter, "Animation") && (gleich(k.text, "Ableitung") || gleich(k.text, "Winkelfkt."))) {
            // These two nodes come after the new Parameter node in the array, so their parent
            // already exists when menuebaumAufbauen adds them.
            k.unter = "Parameter";
        }
        // Every root of the structure scheme is expanded, including Formelsammlung, which the
        // editor's table marks as closed.
        k.zugeklappt = false;
        baum[n++] = k;
    }
    return baum;
}();

// A row of a description table: the exact node text, blanks included, and its description. A
// nullptr description marks a node that the table deliberately gives none.
struct Zeile {
    const char* text;
    const char* beschreibung;
};

// What each entry offers, as the profile editor tells it. The lower entries
// of "z = f(x,y)", "Interpolation" and "WMS" have no row.
constexpr Zeile editorBeschreibungen[] = {
    {"Setup", "Hier können Programmeinstellungen geändert werden."},
    {"Deklarationen", "Festlegen von Konstanten und vordefinierten Termen"},
    {"Blatt", "Festlegen der Größe neuer Zeichenblätter und der Grenzen für Verschiebung und Zoom"},
    {"Raster", "Auswahl des Rasters, mit dem die Koordinatensysteme gezeichnet werden"},
    {"Icons", "Auswahl und Anordnung der Symbole in der Iconleiste"},
    {"Skalierung", "Korrektur des Maßstabs beim Ausdrucken der Zeichenblätter"},
    {"Farben", "Festlegen der Farben von Grafen, Koordinatensystemen, Hintergründen und Anzeigefeldern"},
    {"Nutzerprofil", "dieses Fenster schauen Sie gerade an"},
    {"Startposition", "Festlegen von Fenstergröße und -lage"},
    {"Browser", "Festlegen des von Kurvanix genutzten Browsers"},
    {"Funktionen", "Dies ist ein Kernpunkt des Programms. Entsprechend der Unterpunkte können verschiedene "
                   "Funktionen mittels einer Gleichung eingegeben und untersucht werden."},
    {"linear", "Zeichnen und Untersuchen linearer Funktionen"},
    {"quadratisch", "Zeichnen und Untersuchen quadratischer Funktionen mit Scheitelpunkt und Nullstellen"},
    {"Polynom", "Eingabe ganzrationaler Funktionen über ihre Koeffizienten mit Nullstellen und Zerlegung"},
    {"rational", "Untersuchen gebrochenrationaler Funktionen mit Polstellen und Asymptoten"},
    {"beliebig", "Eingabe beliebiger Funktionsgleichungen mit Kurvendiskussion, Integral, Tangente und "
                 "Rotationskörper"},
    {"y = f(t,x)", "Zeichnen von Kurvenscharen einer Funktion mit dem Parameter t"},
    {"z = f(x,y)", "Darstellen von Funktionen zweier Variablen als Höhenlinien oder als 3D-Grafik"},
    {"Funktionsreihe", "Zeichnen der Glieder einer Funktionsreihe und ihrer Summe"},
    {"Parameterkurve", "Zeichnen von Kurven in Parameterdarstellung x(t), y(t) und in Polarkoordinaten"},
    {"Interpolation", "Bestimmen einer Funktion durch vorgegebene Punkte, grafisch oder numerisch"},
    {"Folge/Reihe", "Berechnen und Zeichnen von Zahlenfolgen und Reihen"},
    {"WMS", "Wahrscheinlichkeitsrechnung und Statistik: Verteilungsfunktionen und statistische Kennwerte"},
    {"Tools", "Hilfsmittel wie Primfaktorzerlegung, Zeichenwerkzeuge, Notizen und Seitengestaltung"},
    {"PZ-Zerlegung", "Zerlegen natürlicher Zahlen in ihre Primfaktoren"},
    {"ggT/kgV", "Berechnen des größten gemeinsamen Teilers und des kleinsten gemeinsamen Vielfachen"},
    {"Zeichnen", "Werkzeuge zum Zeichnen von Strecken, Kreisen, Pfeilen und Texten auf den Blättern"},
    {"Notizen", "ein Notizblock mit einer Rechenzeile"},
    {"Aufgaben", "Lösen von Aufgaben mit Hilfe einer Formelsammlung"},
    {"Seite gestalten", "Zusammenstellen einer Druckseite aus Zeichenblättern und Texten"},
    {"Browser ", "öffnet einen kleinen Browser zur Bearbeitung und Anzeige von Dokumenten in HTML"},
    {"Formeleditor", "Setzen von Formeln als TEX und MathML"},
    {"Algebra", "Rechnen mit Termen, komplexen Zahlen, Quaternionen und Matrizen"},
    {"Terme", "Umformen und Vereinfachen von Termen"},
    {"Komplex", "Rechnen mit komplexen Zahlen und ihre Darstellung als Pfeile in der Gaußschen Zahlenebene"},
    {"Quaternionen", "Rechnen mit Quaternionen"},
    {"Matrizen", "Rechnen mit Matrizen und Berechnen von Determinanten"},
    {"Gleichung", "Lösen von Gleichungen und Gleichungssystemen"},
    {"linear/quadratisch", "Lösen linearer und quadratischer Gleichungen"},
    {"beliebig ", "numerisches Lösen beliebiger Gleichungen mit einer Variablen"},
    {"Gleichungssystem", "Lösen von Gleichungssystemen"},
    {"mit 2 Variablen", "Gleichungssysteme aus zwei Gleichungen mit zwei Variablen"},
    {"linear ", "Lösen linearer Gleichungssysteme mit zwei Variablen"},
    {"beliebig  ", "Lösen beliebiger Gleichungssysteme mit zwei Variablen"},
    {"bis 10 Variable(linear)", "Lösen linearer Gleichungssysteme mit bis zu zehn Variablen"},
    {"Rechner", "Hier wird der übliche Windows-Rechner aufgerufen."},
    {"Geometrie", "Dreiecke, räumliche Modelle, Vektoren, analytische Geometrie, Fraktale und Konstruktionen"},
    {"Dreiecke", "Berechnen von Dreiecken aus gegebenen Stücken"},
    {"rechtwinklig", "Berechnen rechtwinkliger Dreiecke"},
    {" beliebig", "Berechnen beliebiger Dreiecke mit Umkreis, Inkreis und besonderen Linien"},
    {"Drahtmodelle", "Erstellen, Drehen und Speichern räumlicher Drahtmodelle"},
    {"Flächenmodelle", "Erstellen, Drehen und Speichern räumlicher Modelle aus farbigen Flächen"},
    {"Vektoren", "Rechnen mit Vektoren im Raum und ihre räumliche Darstellung"},
    {"Analytische Geometrie", "Punkte, Geraden und Ebenen im Raum mit Abständen und Schnittgebilden"},
    {"Fraktale", "Zeichnen von Fraktalen"},
    {"Julia- und Mandelbrot", "Zeichnen von Juliamengen und der Mandelbrotmenge"},
    {"Stochastische Fraktale 2D", "Zeichnen zufallsgesteuerter Fraktale in der Ebene"},
    {"Stochastische Fraktale 3D", "Erzeugen fraktaler Landschaften im Raum"},
    {"Konstruktionen", "Zeichnen geometrischer Konstruktionen und ihre schrittweise Wiedergabe"},
    {"Animation", "In diesem Menüpunkt können Sie kleine Animationen zu den nachfolgenden Bereichen anschauen."},
    {"Parameter", "hier wird der Einfluss von Parametern auf Funktionsgraphen animiert dargestellt"},
    {"Ableitung", "zeigt als Animation, wie die Ableitungsfunktion entsteht"},
    {"Winkelfkt.", "zeigt als Animation, wie Sinus und Cosinus am Einheitskreis entstehen"},
    {"Zeitstrahl", "öffnet einen Zeitstrahl zur Geschichte der Mathematik"},
    {"Turing-Maschine", "öffnet eine Turing-Maschine zum Ausprobieren einfacher Programme"},
    {"Formelsammlung", "Dieser Menüpunkt beinhaltet ein kleines elektronisches Tafelwerk."},
    {"Info", "Informationen über das Programm, seine Menüstruktur und sein Handbuch"},
    {"Struktur", "ist ein ähnliches Fenster, wie das geöffnete, allerdings ohne die Möglichkeit Profile zu "
                 "ändern"},
    {"Tipps und Hinweise", "öffnet eine Sammlung von Tipps und Hinweisen zur Arbeit mit Kurvanix"},
    {"Handbuch", "öffnet das Handbuch von Kurvanix"},
    {"Über", "zeigt die Programmversion und Angaben zum Programm"},
    {"Tour", "zeigt einige Routinen im Schnelldurchgang"},
    {"Hilfe", "Hier wird zu den meisten Fenstern eine kleine Online-Hilfe angezeigt."},
};

// Where the structure scheme tells an entry otherwise; nullptr: no row.
constexpr Zeile strukturAbweichungen[] = {
    {"Deklarationen", "Festlegen vordefinierter Konstanten und Terme"},
    {"Nutzerprofil", nullptr},
    {"Nutzerprofile", "ähnlich der Strukturansicht (dieses Fenster), erlaubt aber zusätzlich Menüpunkte zu "
                      "deaktivieren bzw. zu aktivieren"},
    {"Startposition", "Festlegen von Größe und Lage des Programmfensters"},
    {"Animation", "zeigt die Entstehung von Sinus und Cosinus oder von ABleitungen"},
    {"Parameter", nullptr},
    {"Trainer ", "öffnet das Unterprogramm 'Trainer' zum Üben von Rechenfertigkeiten und zum Zeichnen von "
                 "Funktionen"},
    {"Formelsammlung", "Hier kann ein kleines elektornisches Tafelwerk aufgerufen werden."},
    {"Struktur", "ist genau jenes Fenster, was Sie sich gerade anschauen"},
};

// Linear search for the first row whose text matches exactly. A row with a nullptr description and
// a missing row both return nullopt. The optional gefunden is set true or false to tell these two
// cases apart, which strukturbeschreibung needs to decide whether to fall back.
std::optional<QString> nachschlagen(std::span<const Zeile> tabelle, const QString& text, bool* gefunden = nullptr)
{
    for (const Zeile& z : tabelle)
        if (text == QString::fromUtf8(z.text)) {
            if (gefunden)
                *gefunden = true;
            if (!z.beschreibung)
                return std::nullopt;
            return QString::fromUtf8(z.beschreibung);
        }
    if (gefunden)
        *gefunden = false;
    return std::nullopt;
}

} // namespace

std::span<const Menueknoten> menuebaum()
{
    return editorKnoten;
}

std::span<const Menueknoten> strukturbaum()
{
    // The span covers the whole derived array, all 80 nodes, which lives in static storage like
    // the editor's table.
    return strukturKnoten;
}

// A nonzero eigenesFlag wins without a lookup: Info gives 68 and Tour gives 73, although Tour has
// no control. Otherwise the result is the flag of the main menu entry that menuepunkt finds for
// the control's text. It is 0 when the node has no control or no entry is found.
int knotenFlag(const Menueknoten& k)
{
    if (k.eigenesFlag > 0)
        return k.eigenesFlag;
    const Menuepunkt* p = k.steuerelement ? menuepunkt(QString::fromUtf8(k.steuerelement)) : nullptr;
    return p ? p->flag : 0;
}

// Returns the first node whose text equals the given one exactly, leading and trailing blanks
// included, so "Browser" and "Browser " find different nodes. The pointer points into the span's
// own storage.
const Menueknoten* knotenMitText(std::span<const Menueknoten> baum, const QString& text)
{
    for (const Menueknoten& k : baum)
        if (text == QString::fromUtf8(k.text))
            return &k;
    return nullptr;
}

std::optional<QString> menuebeschreibung(const QString& text)
{
    // Rows without a description yield nullopt, and so does a text with no row, such as
    // Höhenlinien or grafisch.
    return nachschlagen(editorBeschreibungen, text);
}

// A row in the deviation table decides even when its description is nullptr, which hides the
// editor's description. Parameter therefore gets none, although the editor table describes it. A
// text without a deviation row falls back to the editor's description; Blatt, for example, gets
// the editor's text.
std::optional<QString> strukturbeschreibung(const QString& text)
{
    bool abweichend = false;
    const std::optional<QString> b = nachschlagen(strukturAbweichungen, text, &abweichend);
    return abweichend ? b : menuebeschreibung(text);
}

int menuebeschreibungAnzahl()
{
    // Counts every row of the editor table, since each row there has a description.
    return int(std::size(editorBeschreibungen));
}

// Counts the nodes of the structure tree that end up with a description after the deviation lookup
// and fallback. Nodes such as Parameter, Höhenlinien or grafisch add nothing, so the result can
// differ from the number of rows in either table.
int strukturbeschreibungAnzahl()
{
    int n = 0;
    for (const Menueknoten& k : strukturKnoten)
        if (strukturbeschreibung(QString::fromUtf8(k.text)))
            ++n;
    return n;
}

// Slot i becomes -1 where menueFlagsLesen reports entry i as shown, and 0 otherwise. Slot 0 stays
// 0 from the value initialisation. The loop reads indices 1 to 100 of the returned vector, so that
// vector must hold at least 101 values.
PunktSichtbar punktSichtbarAus(const QString& menueFlags)
{
    PunktSichtbar p{};
    const std::vector<bool> f = menueFlagsLesen(menueFlags);
    for (int i = 1; i <= 100; ++i)
        p[size_t(i)] = f[size_t(i)] ? -1 : 0;
    return p;
}

// Inverse of punktSichtbarAus for slots 1 to 100: -1 becomes '1' and any other value '0'. The text
// is therefore always 100 characters, and slot 0 is never written. For example, p[1] = -1 and p[2]
// = 0 give a text starting "10".
QString flagTextAus(const PunktSichtbar& p)
{
    QString t;
    t.reserve(100);
    for (int i = 1; i <= 100; ++i)
        t += p[size_t(i)] == -1 ? QLatin1Char('1') : QLatin1Char('0');
    return t;
}

// Clears the view, then adds the nodes in table order. A child is hung under the item already
// stored for its parent's text, so every parent must come earlier in the span than its children,
// or knoten.at throws std::out_of_range.
void menuebaumAufbauen(QTreeWidget* ansicht, std::span<const Menueknoten> baum, const PunktSichtbar& p)
{
    ansicht->clear();
    // Roots get the folder icon and every other node the file icon, whether or not it has
    // children.
    const QIcon gruppe = QApplication::style()->standardIcon(QStyle::SP_DirIcon);
    const QIcon eintrag = QApplication::style()->standardIcon(QStyle::SP_FileIcon);
    std::map<QString, QTreeWidgetItem*> knoten;
    for (const Menueknoten& k : baum) {
        const QString text = QString::fromUtf8(k.text);
        QTreeWidgetItem* item = nullptr;
        if (!k.unter) {
            item = new QTreeWidgetItem(ansicht, QStringList{text});
            item->setIcon(0, gruppe);
        } else {
            item = new QTreeWidgetItem(knoten.at(QString::fromUtf8(k.unter)), QStringList{text});
            item->setIcon(0, eintrag);
        }
        // The colour comes from the slot of the node's flag. A flag of 0 reads slot 0, which a
        // table from punktSichtbarAus always leaves 0, so such a node is drawn grey.
        item->setForeground(0, knotenFarbe(p[size_t(knotenFlag(k))]));
        // Items are keyed by exact text, so the texts within a tree must all differ. A repeated
        // text would overwrite the earlier entry, and later children would then attach to the
        // newer item.
        knoten[text] = item;
    }
    // Roots open once their children are there.
    for (const Menueknoten& k : baum)
        if (!k.unter && !k.zugeklappt)
            knoten.at(QString::fromUtf8(k.text))->setExpanded(true);
}

} // namespace kx

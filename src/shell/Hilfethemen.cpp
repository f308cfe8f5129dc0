// The texts of the context help, one row per topic key.
#include "shell/KontextHilfe.h"

#include <iterator>

namespace kx {

namespace {

// One row per help topic: a lookup key, then a German caption and text, then an English caption
// and text. Only the "Pythagoras", "Dreiecke" and "LEER" rows fill the English pair. Every other
// row leaves both as nullptr, so any reader of the English strings must handle null. Keys are
// matched exactly, so mixed case ("GLbeliebig", "Matrix") and umlauts ("ÄNDERN", "HÜLLE") must be
// asked for in the same spelling. Keys are all distinct, but captions are not: "GLsystem" and
// "GSLIN" share "Gleichungssystem".
constexpr Hilfethema themen[] = {
    {"Pythagoras", "Rechtwinklige Dreiecke",
     " Geben Sie genau zwei bekannte Größen ein (zum Beispiel zwei Seiten oder eine Seite und einen Winkel) "
     "und drücken Sie dann [Berechnen]. Die übrigen Seiten, Winkel, Höhe und Fläche werden berechnet.",
     "Rectangular Triangles", " Input exactly two values and press the button [Calculate]."},
    {"Dreiecke", "Beliebige Dreiecke",
     " Geben Sie genau drei bekannte Größen ein (Seiten oder Winkel, darunter mindestens eine Seite) und "
     "drücken Sie dann [Berechnen]. Die übrigen Seiten und Winkel, Höhen und Fläche werden berechnet.",
     "Arbitrary Triangles", " Input exactly three values and press the button [Calculate]."},
    {"Matrix", "Matrizen",
     "Geben Sie die Matrizen M1 und M2 ein. Anschließend können Sie die beiden Matrizen addieren, "
     "subtrahieren und multiplizieren oder die Determinanten berechnen.",
     nullptr, nullptr},
    {"Vektoren", "Vektoren",
     "Geben Sie die Vektoren p und q ein und verknüpfen Sie sie (Summe, Differenz, Skalar- und "
     "Vektorprodukt). [Zeichnen] zeigt die Vektoren und das Ergebnis räumlich; das Bild lässt sich wie die "
     "Drahtmodelle drehen und zoomen.",
     nullptr, nullptr},
    {"Geometrie", "Geometrie",
     "Wählen Sie die Kombination der Figuren (Punkt, Gerade, Ebene), geben Sie ihre Koordinaten ein und "
     "lassen Sie Abstände, Schnittpunkte und Winkel berechnen. Die Figuren können auch gezeichnet werden.",
     nullptr, nullptr},
    {"DRAHT", "Drahtmodelle",
     "Geben Sie die Endpunkte einer Strecke ein und übernehmen Sie sie. Aus vielen Strecken entstehen "
     "Körper, die Sie drehen, verschieben und zoomen können. Das Modell lässt sich als Modelldatei oder als "
     "Bitmap speichern.",
     nullptr, nullptr},
    {"QUATERNIONEN", "Quaternionen",
     "Quaternionen bilden wie die komplexen Zahlen einen Zahlbereich, in dem die Multiplikation aber nicht "
     "kommutativ ist. Geben Sie zwei Quaternionen ein und probieren Sie die Rechenarten aus.",
     nullptr, nullptr},
    {"GLbeliebig", "beliebige Gleichungen",
     "Geben Sie die Gleichung und das Suchintervall ein. Alle Lösungen in diesem Intervall werden numerisch "
     "gesucht und angezeigt.",
     nullptr, nullptr},
    {"GLsystem", "Gleichungssystem",
     "Geben Sie zwei Gleichungen in x und y ein und passen Sie bei Bedarf Startwerte und Schrittweite an. "
     "Die Lösung, die den Startwerten am nächsten liegt, wird numerisch gesucht.",
     nullptr, nullptr},
    {"GSLIN", "Gleichungssystem",
     "Geben Sie zwei lineare Gleichungen in x und y ein. Das System wird mit dem Einsetzungsverfahren "
     "gelöst; die Rechenschritte werden angezeigt.",
     nullptr, nullptr},
    {"MDI", "Hauptmenü",
     "Wählen sie aus dem Menü oder aus der Iconleiste die Themen aus, welche Sie bearbeiten möchten",
     nullptr, nullptr},
    {"BELIEB", "beliebige Funktionen",
     "Geben Sie die Funktionsgleichung in die Eingabeleiste ein, zum Beispiel y = x^2 - 4. Mit den Knöpfen "
     "zeichnen Sie f(x), f'(x), f''(x) und die Umkehrfunktion auf die angehakten Blätter und öffnen die "
     "Untersuchungen (Nullstellen, Extrema, Wertetabelle, ...). Ein Klick mit der rechten Maustaste auf einen "
     "Zeichenknopf wählt seine Farbe.",
     nullptr, nullptr},
    {"PARA", "Funktionen mit Parameter",
     "Geben Sie eine Gleichung mit dem Parameter t ein, zum Beispiel y = t*x^2. Der Parameter läuft "
     "automatisch in Schritten oder wird von Hand eingestellt; die Farben der Kurven können sich dabei "
     "ändern.",
     nullptr, nullptr},
    {"POLYNOM", "Polynomfunktionen",
     "Geben Sie die Koeffizienten des Polynoms ein. Danach können Sie die Funktion zeichnen und untersuchen.",
     nullptr, nullptr},
    {"QUADRAT", "Quadratische Funktionen",
     "Geben Sie die Koeffizienten a, b und c ein. Danach können Sie die Funktion zeichnen und untersuchen.",
     nullptr, nullptr},
    {"FKTGL", "Funktionsgleichung",
     "Geben Sie hier die Gleichung ein, zum Beispiel y = sin(x). Mit RETURN wird sie in die Liste übernommen "
     "und kann später wieder ausgewählt werden. Die Leiste lässt sich verschieben und in der Größe ändern.",
     nullptr, nullptr},
    {"LEER", "Unbekanntes Thema", "Leider ist zu diesem Thema keine Hilfe verfügbar.", "Unknown Topic",
     "No Help available for this Topic."},
    {"INFO", "Programminfo", "Für diesen Menüpunkt erübrigt sich eine Hilfe.", nullptr, nullptr},
    {"WORKSA", "Arbeitsblätter erstellen",
     "Wählen Sie die Art der Aufgaben. Jede Aufgabe können Sie übernehmen oder überspringen. Das fertige "
     "Arbeitsblatt wird mit oder ohne Lösungen gedruckt oder in die Zwischenablage kopiert.",
     nullptr, nullptr},
    {"TBRUCH", "Trainer: Bruchrechnen",
     "Wählen Sie die Art und die Anzahl der Aufgaben und trainieren Sie. Ihre Antworten werden sofort "
     "geprüft.",
     nullptr, nullptr},
    {"TRATIONAL", "Trainer: Rationale Zahlen",
     "Wählen Sie die Art und die Anzahl der Aufgaben und trainieren Sie. Ihre Antworten werden sofort "
     "geprüft.",
     nullptr, nullptr},
    {"GRAF", "Bildfenster für Grafiken",
     "Ein Klick in die Grafik zeigt die Koordinaten des Mauszeigers. Das Fenster kann in der Größe verändert "
     "werden; das Koordinatensystem wird dann passend zur neuen Größe neu gezeichnet.",
     nullptr, nullptr},
    {"ÄNDERN", "KS ändern",
     "Mit den Schiebereglern verschieben Sie die Achsen und ändern den Maßstab. Die Zahlen geben an, welcher "
     "Wert einem Zentimeter entspricht.",
     nullptr, nullptr},
    {"ALGEBRA", "Algebra (Rechnen mit Variablen)",
     "Geben Sie einen Term ein, der vereinfacht werden soll. Das Malzeichen darf fehlen, Exponenten werden "
     "mit ^ geschrieben. Das Ergebnis erscheint im zweiten Feld.",
     nullptr, nullptr},
    {"FARBE", "Farben auswählen",
     "Wählen Sie das Objekt, dessen Farbe Sie ändern möchten, und klicken Sie eine Farbe an oder mischen Sie "
     "sie aus Rot, Grün und Blau. Die Farbe gilt sofort; [Speichern] behält sie auch für spätere Starts.",
     nullptr, nullptr},
    {"QFARBE", "Farben - Schnellwahl",
     "Klicken Sie eine Farbe an. Das unterste Feld zeigt die bisherige Farbe.", nullptr, nullptr},
    {"SEITE", "Seite gestalten",
     "Öffnen Sie Bild- und Textfelder, füllen Sie sie mit Grafiken und Texten, ordnen Sie sie auf der Seite an "
     "und drucken Sie die Seite.",
     nullptr, nullptr},
    {"RASTER", "Raster",
     "Wählen Sie die Art des Rasters für die Zeichenblätter; sie gilt, sobald ein Koordinatensystem neu "
     "gezeichnet wird. Für spätere Starts behält sie das Nutzerprofil, sobald es gespeichert wird, zum "
     "Beispiel mit [Speichern] in \"Setup\" > \"Blatt\", \"Farben\" oder \"Skalierung\".",
     nullptr, nullptr},
    {"INTEGRAL", "Integral",
     "Geben Sie Anfang, Ende und Schrittweite ein und drücken Sie [Berechnen]. Das Integral wird berechnet "
     "und, wenn die Funktion gezeichnet ist, als Fläche angezeigt.",
     nullptr, nullptr},
    {"HÜLLE", "einhüllende Tangenten",
     "Zeichnen Sie zuerst die Funktion. Geben Sie dann Anfang, Ende, Schrittweite und Pause ein und zeichnen "
     "Sie die Tangenten; sie hüllen den Graphen ein.",
     nullptr, nullptr},
    {"TANGENTE", "Tangente",
     "Geben Sie den x-Wert des Berührpunktes ein und drücken Sie [Berechnen]. Tangente und Normale werden "
     "berechnet und gezeichnet.",
     nullptr, nullptr},
    {"EXTREM", "Extrema berechnen",
     "Geben Sie Anfang und Ende des Suchintervalls ein und drücken Sie [Berechnen].", nullptr, nullptr},
    {"WDP", "Wendepunkte ermitteln",
     "Geben Sie Anfang und Ende des Suchintervalls ein und drücken Sie [Berechnen].", nullptr, nullptr},
    {"NS", "Nullstellen berechnen",
     "Geben Sie Anfang und Ende des Suchintervalls ein und drücken Sie [Berechnen].", nullptr, nullptr},
    {"WTB", "Wertetabelle",
     "Geben Sie Anfang, Ende und Schrittweite ein und drücken Sie [Berechnen].", nullptr, nullptr},
    {"POL", "Polstellen bestimmen",
     "Geben Sie Anfang und Ende des Suchintervalls ein und drücken Sie [Berechnen].", nullptr, nullptr},
    {"ASYM", "Asymptoten bestimmen",
     "Hier wird versucht, Asymptoten der Funktion zu erkennen. Wird keine gefunden, ist das kein Beweis, dass "
     "es keine gibt.",
     nullptr, nullptr},
    {"DRUCKEN", "Bild drucken",
     "Wählen Sie die gezeichnete Grafik aus und bestätigen Sie. Sie wird zum Drucker geschickt.", nullptr,
     nullptr},
    {"KOPIEREN", "Bild kopieren",
     "Wählen Sie die gezeichnete Grafik aus und bestätigen Sie. Sie wird in die Zwischenablage kopiert.",
     nullptr, nullptr},
    {"ZOOM", "Bild zoomen",
     "Wählen Sie die gezeichnete Grafik aus und bestätigen Sie. Sie wird vergrößert in einem eigenen Fenster "
     "gezeigt.",
     nullptr, nullptr},
    {"SPEICHERN", "Bild speichern",
     "Wählen Sie die Grafik aus, geben Sie den Namen der Bitmap-Datei ein und bestätigen Sie.", nullptr,
     nullptr},
    {"GLEICH", "Lösen von Gleichungen",
     "Geben Sie die Gleichung ein und lösen Sie sie numerisch oder symbolisch. Die Lösungen können gesammelt "
     "werden.",
     nullptr, nullptr},
    {"GGT", "ggT/kgV berechnen",
     "Geben Sie bis zu 10 natürliche Zahlen ein und berechnen Sie ihr kleinstes gemeinsames Vielfaches oder "
     "ihren größten gemeinsamen Teiler.",
     nullptr, nullptr},
    {"HILFE", "Online - Hilfe", "Eine Hilfe zur Hilfe gibt es nicht.", nullptr, nullptr},
    {"LINEAR", "lineare Funktionen",
     "Geben Sie die Steigung m und den Achsenabschnitt n von y = mx + n ein. Danach können Sie die Gerade "
     "zeichnen und untersuchen.",
     nullptr, nullptr},
    {"PZ", "Primzahlzerlegung",
     "Geben Sie die natürliche Zahl n ein und drücken Sie [Berechnen]. Die Ergebnisse können gesammelt "
     "werden.",
     nullptr, nullptr},
    {"ZEICHNEN", "Zeichnen",
     "Gezeichnet werden kann nur in eine vorhandene Grafik (Zeichenblatt 1 bis 4). Wählen Sie das Blatt und "
     "die Figur (Gerade, Linie, Kreis, Rechteck, Text, ...) und zeichnen Sie mit der Maus.",
     nullptr, nullptr},
    {"INTER", "Interpolation",
     "Markieren Sie mit der Maus Punkte im Zeichenblatt. Danach wird das Newtonsche Interpolationspolynom "
     "durch die Punkte oder die am besten passende Gerade bestimmt.",
     nullptr, nullptr},
    {"SYMMETRIE", "Symmetrie",
     "Die Funktion wird auf Achsensymmetrie zur y-Achse und Punktsymmetrie zum Ursprung untersucht. Eine "
     "Eingabe ist nicht nötig.",
     nullptr, nullptr},
    {"POLSTELLE", "Polstellen",
     "Geben Sie Anfang und Ende des Intervalls ein. In diesem Intervall wird nach Polstellen gesucht.",
     nullptr, nullptr},
    {"ZERLEGUNGZ", "Polynomzerlegung in Z",
     "Einige Polynome zerfallen in ganzahlige Faktoren. Diese werden hier ermittelt.", nullptr, nullptr},
    {"POLNS", "Nullstellen von Polynomen",
     "Nach dem Fundamentalsatz der Algebra hat ein Polynom vom Grad n genau n (auch komplexe) Nullstellen. "
     "Sie werden hier berechnet und angezeigt.",
     nullptr, nullptr},
    {"ZERLEGUNGR", "Polynomzerlegung in R",
     "Das Polynom wird in lineare und quadratische Faktoren mit reellen Koeffizienten zerlegt.", nullptr,
     nullptr},
    {"ZERLEGUNGZP", "Polynomzerlegung in Z/(p)",
     "Das Polynom wird über dem Restklassenkörper modulo p zerlegt. Das ist eine Hilfe bei der Bestimmung von "
     "Galoisgruppen.",
     nullptr, nullptr},
    {"FOLGE", "Folge/Reihe",
     "Geben Sie die Folge als Funktion von n ein, zum Beispiel a(n) = 1/n. Danach können Sie Glieder und "
     "Partialsummen zeichnen und berechnen.",
     nullptr, nullptr},
    {"PARAMETER", "Parameterkurven",
     "Geben Sie x(t) und y(t) ein, passen Sie tmin, tmax und die Schrittweite tstep an und zeichnen Sie die "
     "Kurve.",
     nullptr, nullptr},
    {"AUFGABEN", "Aufgaben",
     "Wählen Sie das Thema, geben Sie die gegebenen und die gesuchten Größen ein und lassen Sie rechnen. Die "
     "Formelsammlung kann erweitert werden.",
     nullptr, nullptr},
    {"BLATT", "Blattgröße", "Hier können Sie die relative Größe des Zeichenfensters einstellen.", nullptr,
     nullptr},
    {"DB", "Definitionsbereich",
     "Hier legen Sie fest, in welchem x-Bereich f, f' und f'' gezeichnet werden. Geben Sie Anfang und Ende "
     "ein; die Grafik wird dann in diesem Bereich neu gezeichnet.",
     nullptr, nullptr},
    {"NOTIZEN", "Notizen",
     "Die Notizen dienen für Nebenrechnungen: Geben Sie die Aufgabe in die Rechenzeile ein, zum Beispiel "
     "2+3*4, und schließen Sie sie mit \"=\" ab. Das Ergebnis wird angehängt. RETURN oder [Sammeln] übernimmt "
     "die Zeile in die Notizen.",
     nullptr, nullptr},
    {"HLINIE", "Höhenlinien",
     "Wählen Sie die Farben für das kleinste und das größte z, geben Sie z(x,y) ein und zeichnen Sie. STOP "
     "bricht ab. Bewegen Sie die Maus über das Bild, wird die Höhe angezeigt.",
     nullptr, nullptr},
    {"KOMPLEX", "Komplexe Zahlen",
     "Geben Sie Z1 und Z2 ein und wählen Sie die Rechenart. Das Ergebnis wird als Zahl angezeigt und auf "
     "Wunsch gezeichnet; die Achsen passen sich den Zahlen an.",
     nullptr, nullptr},
};

} // namespace

// The span's length comes from std::size of the array, so a new row is included without changing
// any count. The array is constexpr with static storage, so the span stays valid for the whole
// run. Its rows come in table order, starting with "Pythagoras".
std::span<const Hilfethema> hilfethemen()
{
    return {themen, std::size(themen)};
}

// Searches the rows in table order and returns the first whose key equals the argument, so it
// costs one conversion and comparison per row up to the match. The comparison is case-sensitive:
// "mdi" finds nothing, while "MDI" finds the main menu row. The returned pointer points into the
// static table and never needs freeing.
const Hilfethema* hilfethema(const QString& schluessel)
{
    // Each key is decoded from UTF-8 before comparing, so a key with non-ASCII letters such as
    // "HÜLLE" matches a QString holding those same letters.
    for (const Hilfethema& t : themen)
        if (schluessel == QString::fromUtf8(t.schluessel))
            return &t;
    // There is no fallback to the "LEER" row here. That row is only returned when it is asked for
    // by its own key, and what to show for an unknown key is left to the caller.
    return nullptr;
}

} // namespace kx

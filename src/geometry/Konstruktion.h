#pragma once
// The construction board's data and everything that reads it without a
// window: the element table with its counters, the tool state, the redraw
// pass onto a canvas, the construction file, the SVG and TeX texts, the
// printout and the replay loops.
#include "render/Ausgabeziele.h"
#include "render/Canvas.h"
#include "common/Dateizugriff.h"

#include <QColor>
#include <QPointF>
#include <QString>

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace kx {

// One cell of the element table: nothing, a number or a text. A number
// remembers how many significant digits its file text has (7 for the
// coordinates the mouse reports, 15 for radii and angles, integers exact).
struct Elementzelle {
    enum class Art { Leer, Zahl, Text };
    Art art = Art::Leer;
    double zahl = 0;
    int stellen = 15;
    QString text;

    static Elementzelle leer() { return {}; }
    static Elementzelle einfach(double v);   // 32-bit floating point
    static Elementzelle doppelt(double v);   // 64-bit floating point
    static Elementzelle ganz(long long v);   // an integer
    static Elementzelle alsText(const QString& t);

    bool istLeer() const { return art == Art::Leer; }
    // The value where a number is needed: Empty is 0, a text is read with
    // "," or "." as its decimal separator.
    double wert() const;
    // The line of the construction file.
    std::string dateitext() const;
};

// The kinds of elements (field 1).
enum Elementart {
    Streckenelement = 1, Kreis = 2, Bogen = 3, Textelement = 4, Rechteck = 5, Radierquadrat = 6, Freihand = 7,
    Winkelelement = 8
};

inline constexpr int maxElemente = 20000;
inline constexpr int elementFelder = 10;

// The tools (the tool word of the board).
namespace werkzeug {
inline const QString gerade = QStringLiteral("GERADE");
inline const QString kreis = QStringLiteral("KREIS");
inline const QString zirkel1 = QStringLiteral("ZIRKEL1");
inline const QString zirkel2 = QStringLiteral("ZIRKEL2");
inline const QString winkel1 = QStringLiteral("WINKEL1");
inline const QString winkel2 = QStringLiteral("WINKEL2");
inline const QString rechteck = QStringLiteral("RECHTECK");
inline const QString linie = QStringLiteral("LINIE");
inline const QString messen = QStringLiteral("MESSEN");
inline const QString text = QStringLiteral("TEXT");
inline const QString radieren = QStringLiteral("RADIEREN");
} // namespace werkzeug

// A field's number as an integer; 0 when it is no number an integer can hold.
long ganzzahl(double v);

// The pen of the board: colour as red + 256 green + 65536 blue, width in
// pixels, style 0 solid or 2 dotted.
struct Stift {
    long farbe = 0;
    int breite = 1;
    int stil = 0;
};

QColor farbeAusWert(long wert);
long wertAusFarbe(const QColor& c);

// The construction: the element table, its counters and the state of the
// tool in progress. It outlives the window.
class Konstruktion {
public:
    // The cell of field f (1..10) of element i (1..20000); Empty outside.
    const Elementzelle& feld(int i, int f) const;
    void setzen(int i, int f, Elementzelle z);
    // Fields 1..10 of element i as Empty (a new element starts so).
    void elementLeeren(int i);
    int art(int i) const { return int(ganzzahl(feld(i, 1).wert())); }
    double wert(int i, int f) const { return feld(i, f).wert(); }

    // Takes the number of a new element: schritt + 1, and both counters
    // become it. 0 when the table is full (nothing changes then).
    int neuesElement();
    // A new element of a kind with its pen, fields 2.. from werte; 0 when full.
    int figurAnhaengen(int artWert, const std::vector<Elementzelle>& werte, const Stift& stift);

    int elementAnzahl = 0;
    int schritt = 0;

    // Tool state.
    QString werkzeugWort;
    QPointF start;
    QPointF letzter;
    QPointF ersterPunkt;
    double radius = 0;
    double startWinkel = 0;
    double zoomFaktor = 1;
    int animationsStopp = 0;

private:
    std::vector<std::array<Elementzelle, elementFelder + 1>> elemente_; // element 0 unused
};

Konstruktion& konstruktion();
void konstruktionZuruecksetzen();

// The text a full table shows.
QString tabelleVollText();

// The polar angle of p about c, with the constants 3.14 and 6.28.
double polarWinkel(QPointF c, QPointF p);

// What the redraw pass reads from the window besides the table.
struct Zeichenvorgaben {
    bool texModus = false;            // text mode "TeX"
    int hscroll2 = 700;               // zoom bar value H
    Schrift text4;                    // font of the TeX input line
    double punktLaenge = 0.05;        // dotted pen: one dot and one gap in board units
};

// Draws elements von..bis onto the canvas in copy mode, the pen carried in
// stift (an Empty colour or style gives black or solid, an Empty or zero
// width keeps the width). Nothing is cleared.
void elementeZeichnen(const Konstruktion& k, Canvas& c, int von, int bis, const Zeichenvorgaben& v, Stift& stift);
// The figure of one element onto the canvas in the pen given (for the printer too).
void elementZeichnen(const Konstruktion& k, int i, Canvas& c, const Zeichenvorgaben& v, const Stift& stift,
                     bool drucker = false);

// Fields fx and fy of element i as a point.
QPointF feldpunkt(const Konstruktion& k, int i, int fx, int fy);
// The character a text element's code stands for (a code below 256 as a
// cp1252 byte); empty for a code beyond 0xFFFF or below 0.
QString zeichenAusCode(double code);
// Whether text element i is a TeX line: no character code in field 4.
bool istTexZeile(const Konstruktion& k, int i);

// Font and style of a character typed in the BMP/SVG mode (style code field 10).
Schrift zeichenSchrift(double groesse, double stilcode);

// The construction file of elements 1..elementAnzahl.
std::string konstruktionsdateiText(const Konstruktion& k);
// Reads the lines of a construction file into k (elements, both counters).
// False, and k unchanged, when the lines are no construction file or a
// field holds a number no board holds (beyond 1E9, such as 1E999).
bool konstruktionsdateiLesen(const std::vector<std::string>& zeilen, Konstruktion& k);
// The bound of the reader.
Lesegrenze konstruktionsdateiGrenze();

// Appends the SVG texts of elements 1..anzahl to senke, m SVG units per
// board unit.
void konstruktionSvgElemente(const Konstruktion& k, int anzahl, double m, const Zeichenvorgaben& v,
                             Textsenke& senke);
// The whole SVG text with the comment's version ("6 0", "5 4", "6 1").
void konstruktionSvg(const Konstruktion& k, double m, const char* version, const Zeichenvorgaben& v,
                     Textsenke& senke);

// The TeX picture text of elements 1..schritt (lines ended by CR LF, the last
// without).
QString konstruktionTex(const Konstruktion& k);

// Prints elements 1..schritt onto a printer canvas in centimetres.
void konstruktionDrucken(const Konstruktion& k, Canvas& drucker, const Zeichenvorgaben& v);

// The replay loops. nachrichten lets waiting messages through and is asked
// between steps and during pauses; anzeigen shows the step k; zeichnen draws
// onto the board. They stop when animationsStopp becomes 1.
struct Konstruktionswiedergabe {
    std::function<void()> nachrichten;
    std::function<void(int k)> anzeigen;
    std::function<void()> brettLeeren;
    std::function<void(int von, int bis)> zeichnen;
};

// Waits p seconds on a monotonic clock, letting messages through; false when
// stopped meanwhile.
bool warten(Konstruktion& k, double p, const std::function<void()>& nachrichten);
void animationVorwaerts(Konstruktion& k, double p, const Konstruktionswiedergabe& w);
void animationRueckwaerts(Konstruktion& k, double p, const Konstruktionswiedergabe& w);

} // namespace kx

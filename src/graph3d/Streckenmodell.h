#pragma once
// A 3D model of coloured line segments and the engine that shows it: four
// parallel projections, the grey coordinate cross, rotation about the x, y
// and z axes through a centre (a live preview while a bar moves, made
// permanent by the commit), a shift and a zoom. The engine draws through a
// Canvas; the windows that hold a model set its options by what differs
// between them.
#include "render/Canvas.h"

#include <QString>

#include <array>
#include <cmath>
#include <functional>
#include <span>
#include <vector>

namespace kx {

struct Punkt3 {
    double x = 0, y = 0, z = 0;
    // No coordinate infinite or not a number: a point a file can hold (an
    // infinite coordinate would be written as a word no reader takes for a
    // number) and a picture can show.
    bool endlich() const { return std::isfinite(x) && std::isfinite(y) && std::isfinite(z); }
};

struct Strecke {
    Punkt3 a, b;                 // the current end points
    Punkt3 aAusgang, bAusgang;   // as built or read
    double winkel1 = 0, winkel2 = 0;
    int rot = 0, gruen = 0, blau = 0;
};

struct Streckenmodell {
    std::vector<Strecke> strecken;   // segment i is strecken[i - 1]
    int anzahlStrecken() const { return int(strecken.size()); }

    // The grid a builder laid out, and the kind of model. The cells are
    // counted in 64 bits: a fine grid has more than 2^31 of them, far more
    // than the segments the model holds.
    int gitterZeilen = 0, gitterSpalten = 0;
    long long gitterZellen = 0;
    QString modellArt;
    double farbZmin = 0, farbZmax = 0;
    double gitterXmin = 0, gitterXmax = 0, gitterYmin = 0, gitterYmax = 0;
    // Per segment of a solid of revolution: its end points built with the
    // radius 0.01 further out and further in.
    struct Versatz {
        Punkt3 punkt1Aussen, punkt2Aussen, punkt1Innen, punkt2Innen;
    };
    std::vector<Versatz> versatzpunkte;
    // The angle range of a solid of revolution.
    double winkelVon = 0, winkelBis = 0;

    // Adds a segment with its as-built copy.
    void anhaengen(const Punkt3& a, const Punkt3& b, int r, int g, int bl)
    {
        Strecke s;
        s.a = s.aAusgang = a;
        s.b = s.bAusgang = b;
        s.rot = r;
        s.gruen = g;
        s.blau = bl;
        strecken.push_back(s);
    }
};

enum class Projektion { Schraegbild, Draufsicht, Vorderansicht, SchraegUndDraufsicht };
// The rotation axes in the order of the bars' pending angles.
enum class Drehachse { Z = 0, X = 1, Y = 2 };

// What differs between the windows that show a model.
struct Motoroptionen {
    int kapazitaet = 10000;                 // segments 1 .. kapazitaet - 1
    bool vierAnsichten = true;              // false: no combined view
    bool kreuz = true;                      // the grey cross can be drawn
    bool schraegachsenImKombi = true;       // the cross's oblique axes in the combined view
    bool zentrumAusFeldern = true;          // false: always the origin
    double piFest = 3.141592;               // pi of the commit
    bool unbewegtUeberspringen = true;      // false: an unmoved bar commits a turn by 0
    bool winkelNachVorschau = false;        // polar angles refreshed after a preview and by ZPLUS
    bool labelMitBlank = true;              // "Z: 30°" or "Z:30°"
    bool yBalkenSofortUmUrsprung = false;   // the y bar commits at once about the origin
    bool verschiebenSchreibtFest = true;    // false: shift and zoom redraw without committing a preview
    bool andereBalkenFestschreiben = true;  // false: a moved rotation bar leaves the others to their focus
    // When set, previews draw the turned model through this hook (filled
    // faces) instead of its lines.
    std::function<void(const std::vector<Strecke>& gedreht, Canvas& c)> flaechen;
};

// The view state of a window.
struct Ansicht {
    double versatzX = 0, versatzY = 0, versatzZ = 0;
    int zoomWert = 50;
    std::array<int, 3> vorschauWinkel{};   // by Drehachse, degrees
    std::array<int, 3> festWert{};         // bar value at its last commit
    Projektion projektion = Projektion::Schraegbild;
    bool kreuz = false;
    Punkt3 zentrum;                        // rotation centre as read from its fields
};

// The user scale of the picture for a zoom value: +-20 units at 50.
Massstab drahtMassstab(int zoomWert);

// The polar angle of (a, b), with a exactly 0 replaced by ersatz in place.
double polarwinkel(double& a, double b, double ersatz);

// The label of a rotation bar: "Z: 30°", "X:-30°".
QString drehLabel(Drehachse achse, int winkel, bool mitBlank = true);
// The labels of the shift and zoom bars, from the bar's position: a shift
// bar moves in eighths ("X: 2,5"), the zoom bar in fiftieths ("Zoom: 1,00").
QString versatzLabel(char achse, int stellung);
// Before the bar first moves the label reads "X: 0".
QString anfangsVersatzLabel(char achse);
QString zoomLabel(int zoomWert);


class Drahtmotor {
public:
    explicit Drahtmotor(Motoroptionen o = {}) : optionen_(std::move(o)) {}

    const Motoroptionen& optionen() const { return optionen_; }
    Streckenmodell& modell() { return modell_; }
    const Streckenmodell& modell() const { return modell_; }
    Ansicht& ansicht() { return ansicht_; }
    const Ansicht& ansicht() const { return ansicht_; }

    // The largest number of segments a builder may store.
    int hoechstzahl() const { return optionen_.kapazitaet - 1; }

    // The plain redraw: clear, scale, cross and the current model.
    void ModellZeichnen(Canvas& c) const;
    // The preview: the model turned by the axis's pending angle about the
    // centre; the model stays as it is.
    void drehen(Drehachse achse, Canvas& c);
    // Makes the pending angle of the axis permanent: the bar stands at
    // balkenWert. The picture is not redrawn.
    void festschreiben(Drehachse achse, int balkenWert);
    // Moves the model to and from the centre (nothing while it is the origin).
    void ZMINUS();
    void ZPLUS();
    // Current end points back to the as-built ones; angles 0.
    void drehungZuruecksetzen();
    // The polar angles of every end point afresh (an exact zero x becomes
    // 0.0001 in the model).
    void polarwinkelRechnen();
    // The surface-model window turns with the y bar at once about the origin
    // only while its faces are always painted.
    void yBalkenSofortSetzen(bool an) { optionen_.yBalkenSofortUmUrsprung = an; }
    // The builders' reset of the pending and committed angles.
    void winkelNullen()
    {
        ansicht_.vorschauWinkel = {};
        ansicht_.festWert = {};
    }

    // A point turned about an axis by cos/sin of the angle.
    static Punkt3 gedreht(const Punkt3& p, Drehachse achse, double c, double s);

private:
    Punkt3 zentrum() const;
    bool zentrumGesetzt() const;
    void kreuzZeichnen(Canvas& c) const;
    void streckeZeichnen(Canvas& c, const Punkt3& a, const Punkt3& b, const QColor& farbe) const;

    Motoroptionen optionen_;
    Streckenmodell modell_;
    Ansicht ansicht_;
};

} // namespace kx

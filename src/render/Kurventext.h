#pragma once
// The curve engine's text side: the samples of a curve, as frame pixels,
// written as TeX picture commands (straight segments or quadratic bezier
// runs) or as SVG elements (polylines or one path of quadratic pieces).
//
// The writers are fed one sample at a time. A missing sample (nothing) is a
// point that could not be computed or mapped: it never takes part in a
// segment, and inside a bezier run or path run it ends that run.
#include "render/Ausgabeziele.h"
#include "render/Kurve.h"

#include <QPointF>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kx {

// Collects the points of bezier runs. Runs end at every column whose index
// is a multiple of nb (counted from the range's first column, so runs span
// the columns 0..nb, nb..2nb, ...), and also where a sample is missing or
// two neighbouring samples fail the join rule; such a shortened run is
// handed on with the points it has. The points after the last run end are
// not handed on.
class Laufsammler {
public:
    using Ausgabe = std::function<void(const std::vector<QPointF>& lauf)>;
    Laufsammler(const Kurvenregeln& r, int nb, Ausgabe ausgabe);
    void punkt(long long spalte, std::optional<QPointF> p);

private:
    const Kurvenregeln& regeln_;
    long long nb_;
    Ausgabe ausgabe_;
    std::vector<QPointF> lauf_;
};

// The control point of a run's quadratic piece: the crossing of the end
// tangents (slopes from the first two and the last two points, per column),
// or the midpoint of the ends when the slopes differ by 0.05 or less or the
// crossing lies left or right of the run.
QPointF laufKontrollpunkt(const std::vector<QPointF>& lauf);

// TeX segment rule: one straight "\bezier" per segment that passes the join
// rule and the frame clip, with c = Int(50*L) + 1 points.
class TexSegmente {
public:
    TexSegmente(Textsenke& senke, const Kurvenregeln& r, int ex, int ey);
    // The next sample. schreiben false: the segment ending here is not written.
    void punkt(std::optional<QPointF> p, bool schreiben = true);
    // One segment by the rule.
    void strecke(QPointF von, QPointF bis);

private:
    Textsenke& senke_;
    const Kurvenregeln& regeln_;
    int ex_, ey_;
    std::optional<QPointF> vorher_;
};

// TeX bezier runs: one quadratic "\bezier" per run of nb columns with
// c = dichte*Int(50*L) + 1 points (a density below 1 counts as 1). A run
// that does not lie wholly inside the frame (its points and its control
// point) is written by the segment rule instead, so nothing is drawn beside
// the picture.
class TexBezierlaeufe {
public:
    TexBezierlaeufe(Textsenke& senke, const Kurvenregeln& r, int ex, int ey, int nb, int dichte);
    void punkt(long long spalte, std::optional<QPointF> p);

private:
    void lauf(const std::vector<QPointF>& l);

    Textsenke& senke_;
    int ex_, ey_;
    int dichte_;
    TexSegmente segmente_;
    Laufsammler sammler_;
};

// SVG polyline rule: polyline elements of the joined and clipped segments,
// two pairs on the first line, then lines of ten. The last pair of an
// element carries no trailing separator.
class SvgPolylinie {
public:
    // Writes the opening line of the first element.
    SvgPolylinie(Textsenke& senke, const Kurvenregeln& r, int ex, int ey, double S);
    void punkt(std::optional<QPointF> p, bool schreiben = true);
    // Closes the open element.
    void beenden();

private:
    std::string paar(QPointF p, const char* muster) const;
    void oeffnen();
    void schliessen();
    void zeileFertig(std::string z);

    Textsenke& senke_;
    const Kurvenregeln& regeln_;
    int ex_, ey_;
    double S_;
    std::optional<QPointF> vorher_;
    bool offen_ = false;
    long long paare_ = 0;           // the element's pair count as the rule counts it
    std::vector<std::string> wartend_; // pairs not yet on a line
    std::optional<std::string> gehalten_; // last full line, held back until it is known whether it ends the list
};

// SVG path rule: one path element, one "M ... Q ..." piece per run of nb
// columns, with the control point of the TeX runs. A piece is written when
// some of it can lie on the picture (one end below y 0, one above 2000).
class SvgPfad {
public:
    // Writes the opening line.
    SvgPfad(Textsenke& senke, const Kurvenregeln& r, int ex, int ey, double S, int nb);
    void punkt(long long spalte, std::optional<QPointF> p);
    // Closes the element.
    void beenden();

private:
    void lauf(const std::vector<QPointF>& l);

    Textsenke& senke_;
    int ex_, ey_;
    double S_;
    Laufsammler sammler_;
};

// The settings of one curve written as text.
struct Textkurve {
    int punkteJeBezier = 1; // TeX: points per bezier; SVG: step width (1: polyline)
    int dichte = 1;         // TeX: density of the bezier runs
    double svgMassstab = 20;
};

// Samples the columns of a curve (as kurveZeichnen does) and writes them to
// the text: TeX by the segment rule (punkteJeBezier 1) or as bezier runs,
// SVG as polylines (step width 1) or as a path.
void kurveSchreiben(Textsenke& senke, Kurvenart art, Zielart ziel, const Spalten& sp, double s, double ox,
                    double oy, int ex, int ey, const Spaltenwerte& werte, const Textkurve& k);
void kurveSchreiben(Textsenke& senke, Kurvenart art, Zielart ziel, const Spalten& sp, double s, double ox,
                    double oy, int ex, int ey, const Spaltenwert& wert, const Textkurve& k);

// svgMassstab when it is usable (finite and greater than 0), else 20.
double svgMassstabSicher(double S);

} // namespace kx

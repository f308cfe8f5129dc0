#pragma once
// The analysis report without its window: the scale of its picture, the web
// page "html.htm" with its picture "tmp.svg", and the printout.
#include "shell/Termpruefung.h"

#include <QString>

#include <optional>
#include <string>
#include <vector>

class QWidget;

namespace kx {

class Canvas;

// The scale of the report picture for the interval [xmin, xmax]: one grid
// unit is worth einheit = (xmax - xmin) / 16, and the picture is shifted by
// verschiebungX grid units (minus the interval's midpoint in grid units,
// truncated toward zero), so the 16 grid units from -8 to 8 span the
// interval. Nothing when xmax <= xmin or either end is no finite number.
struct Kurzinfomassstab {
    double einheit = 1;
    double verschiebungX = 0;
};
std::optional<Kurzinfomassstab> kurzinfoMassstab(double xmin, double xmax);

// What "OK" computes after the interval has been read.
struct Kurzinfoergebnis {
    QString nullstellen, extrema, wendepunkte;  // the listings (CR LF)
    QString symmetrie, asymptoten;
    // A search would take more than the shared step bound and did not run.
    bool zuVieleSchritte = false;
};

// The report of the term (the term() of kurzinfoTermLesen) over
// [xmin, xmax] with the picture's scale m: sets einheit, verschiebungX and
// streckungY (1), empties kurzinfoZeilen, draws the coordinate system and
// f, f', f'' as ticked on the report picture (target 5), runs the zero,
// extremum and inflection-point searches for the report (they fill
// kurzinfoZeilen), the symmetry and the asymptote test. Every step gets its
// own copy of the term.
Kurzinfoergebnis kurzinfoBerechnen(const std::string& term, double xmin, double xmax, const Kurzinfomassstab& m,
                                   bool f, bool f1, bool f2);

// What the page and the printout read of the report window.
struct Kurzinfotexte {
    QString titel;                  // the window caption ("y = x^2")
    QString text1, text2, text3;    // listings of zeros, extrema, inflection points (CR LF)
    QString text4, text5;           // f'(x) and f''(x) as delivered
    QString text8;                  // symmetry
    QString text9;                  // asymptotes
    bool kontroll1 = true;          // f(x), f'(x), f''(x) ticked
    bool kontroll2 = true;
    bool kontroll3 = true;
    bool mathml = false;            // the heading as MathML
};

// The term of the input bar as the report reads it: by the one check
// (eingabetermLesen) by the entry without the user's constants, line ends
// no part of it; a refusal is told once and nothing comes back. The report
// draws and searches its term() and shows its beschriftung().
std::optional<GelesenerTerm> kurzinfoTermLesen(const QString& eingabe);

// The term of a derivative box (" f´(x) = …", the derivative program's
// answer) as the page draws it: the text after the first "=" read by the
// one check as the report's term is read, normalised; an answer the check
// does not read is not drawn (empty), without a message.
std::string kurzinfoAbleitungsterm(const QString& box);

// The SVG text of the page's picture (UTF-8, without the final line end),
// built in svgPuffer: the base sheet from -8 to 8 at 500/17 units per grid
// step with f (term), f' (d1) and f'' (d2) as ticked (an empty d1 or d2 is
// not drawn), the asymptotes and
// the poles of the term.
const std::string& kurzinfoSvgAufbauen(const std::string& term, const std::string& d1, const std::string& d2,
                                       const Kurzinfotexte& b);

// The lines of "html.htm" (cp1252, without line ends). Texts from the
// report are escaped ("&", "<", ">"), the MathML heading is not.
std::vector<std::string> kurzinfoSeiteZeilen(const Kurzinfotexte& b);

// Writes "tmp.svg" and "html.htm" into the work folder and shows the page
// with the browser setting. A file that cannot be written is reported with
// its name and reason and nothing is shown. False when nothing was shown.
bool kurzinfoSeiteSchreibenUndZeigen(const std::string& term, const Kurzinfotexte& b, QWidget* eltern);

// The printed picture's scale and shifts.
struct Kurzinfobild {
    double einheit = 1;
    double verschiebungX = 0;
    double verschiebungY = 0;
};

// The printout on the printer canvas: the picture of the term, then the
// text block (KurzinfoDrucken) with the input bar's text as title and rows
// 1 to 15 of the report table.
void kurzinfoSeiteDrucken(Canvas& drucker, const std::string& term, const Kurzinfobild& bild,
                          const Kurzinfotexte& b, const QString& eingabe, const std::vector<QString>& zeilen);

// The text block of the printout alone, on the printer canvas.
void KurzinfoDrucken(Canvas& drucker, const Kurzinfotexte& b, const QString& eingabe,
                     const std::vector<QString>& zeilen);

} // namespace kx

#pragma once
// What the listing searches (zeros, extrema, inflection points, value
// table) share: where a listing goes, the number texts aligned on their
// decimal point, the fixed-width lines, and the result of one search.
#include "term/Nullstellenrechnung.h"
#include "term/TermAuswerten.h"

#include <QString>

#include <cmath>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace kx {

// Where a search writes its listing.
enum Suchziel : int {
    SuchzielFenster = 1,    // 1 to 4: the search's own window
    SuchzielKurzinfo = 5,   // the analysis report: its boxes and kurzinfoZeilen
    SuchzielGleichung = 9,  // the equation window (zeros only)
};

struct Suchergebnis {
    std::vector<double> x;       // the finds (or table rows), in the order listed
    std::vector<double> y;       // f at each of them
    std::vector<char> marke;     // extrema only: 'H' or 'T' per find
    // The text of the target's box, lines ended by CR LF: the header and the
    // lines, or the message that nothing was found.
    QString text;
    // The scan would take more than the shared step bound: nothing was
    // searched and text is empty.
    bool zuVieleSchritte = false;
};

// Writes text into zeile from column spalte (counted from 1) as every
// table does (inSpalteSchreiben): a blank stays before it, nothing is cut,
// and the line grows where the text passes its end.
void spalteSchreiben(QString& zeile, int spalte, const QString& text);
// Writes a number text with its decimal point in column punkt (as
// spalteSchreiben); one with more digits before the point than the columns
// left of it hold is fitted to those columns and its decimals (spaltenzahl)
// and starts at the first column.
void amPunktSchreiben(QString& zeile, int punkt, const QString& text);

// v with stellen decimals and a decimal point ("####0.000"); a value that
// is zero at three decimals is written "0." and stellen zeros, unsigned.
QString suchzahlText(double v, int stellen);
// v with stellen decimals and a decimal point; a value that rounds to zero
// is written without a sign.
QString punktzahlText(double v, int stellen);
// The position (from 1) of the first "." in the text, 0 when it has none.
int punktSpalte(const QString& text);

// The texts of one find (suchzahlText with stellen decimals) and the
// listing lines that show them.
struct Fundtexte {
    Fundtexte(double x, double y, int stellen);
    // vorlage with the point of x in column xPunkt and that of y in column
    // yPunkt (amPunktSchreiben: a blank between them, nothing cut).
    QString zeile(QString vorlage, int xPunkt, int yPunkt) const;

    QString x, y;
};

inline const QString zeilenende = QStringLiteral("\r\n");

// A listing's header: vorn, one blank per decimal, hinten.
QString kopfText(const char* vorn, int stellen, const char* hinten);

// What a search found none of, in German and English ("Nullstellen",
// "zeros").
struct Suchwort {
    const char* de;
    const char* en;
};
// "Es wurden im Such-" CR LF "intervall keine " CR LF + was + " gefunden.";
// in English "No " + was CR LF "were found in the" CR LF "search interval.".
QString nichtsGefundenText(Suchwort was);

// The start of every search: false, with zuVieleSchritte set, when its
// scan would take more than the shared step bound; otherwise the y stretch
// of the sheets is 1 and the term is prepared in place (at x = -1000).
bool sucheBeginnen(Suchergebnis& erg, bool zuViele, std::string& term);
// Prepares the term in place as every search does.
void suchtermVorbereiten(std::string& term);
// The value of the prepared term at a copy of x (a mode-1 evaluation);
// fehler tells whether the evaluation failed (the value is then meaningless).
inline double suchwert(double x, bool* fehler = nullptr)
{
    bool f = false;
    const double v = TermAuswertenWert(x, f);
    f = f || !std::isfinite(v);
    if (fehler)
        *fehler = f;
    return std::isfinite(v) ? v : 0;
}

// suchwert at many points at once: xy holds the x values and receives the
// values, fehler (empty, or as long as xy) receives 1 where an evaluation
// fails and 0 elsewhere. Each point gets exactly what suchwert gives it;
// the shared state is left as the call at the last point leaves it.
inline void suchwerte(std::span<double> xy, std::span<char> fehler = {})
{
    TermAuswertenReihe(xy);
    for (std::size_t i = 0; i < xy.size(); ++i) {
        // A value that succeeds is always finite.
        const bool f = !std::isfinite(xy[i]);
        if (f)
            xy[i] = 0;
        if (!fehler.empty())
            fehler[i] = f;
    }
}

// The loop of a scan (Abtastlauf) with the number of passes bounded by the
// count the step allows, so a step that no longer moves x ends the loop as
// well. zuViele: the count exceeds the shared step bound.
class Suchlauf : public Abtastlauf {
public:
    Suchlauf(double von, double bis, double schritt);
    bool zuViele() const { return zuViele_; }

private:
    Suchlauf(double von, double bis, double schritt, std::optional<long long> anzahl);
    bool zuViele_ = false;
};

// Walks the rest of lauf a block of points at a time (blockweiseAbtasten)
// with the values suchwerte gives: schritt(x, wert, fehler) per point.
template <class Schritt>
void suchlaufAbtasten(Abtastlauf& lauf, Schritt&& schritt)
{
    blockweiseAbtasten(lauf, [](std::span<double> xy, std::span<char> fehler) { suchwerte(xy, fehler); }, schritt);
}

} // namespace kx

/*
 * Computes the probabilities and densities of several distributions and draws them on a sheet or
 * on the printer. Continuous kinds become a polyline over 481 pixel columns; discrete kinds become
 * sticks, merged to one per pixel column. Discrete probabilities are built as a logarithm with a
 * sign (Logzahl), so large binomial coefficients and powers do not overflow before they are
 * multiplied. VerteilungZeichnen picks the canvas, clamps the colour and ex, and titles the sheet
 * window; verteilungWiedergeben unpacks a record's arguments into it.
 */
#include "curves/Verteilung.h"

#include "common/Zahlformat.h"
#include "curves/Druckstrecke.h"
#include "render/Ausgabeziele.h"
#include "sheets/BlattFenster.h"
#include "sheets/BlattNeuZeichnen.h"
#include "shell/ShellZustand.h"
#include "common/Oberflaechensprache.h"

#include <QColor>

#include <algorithm>
#include <cmath>
#include <optional>

namespace kx {

namespace {

// A number as its logarithm and sign; vorzeichen 0 is an exact zero.
struct Logzahl {
    // This is the logarithm of the absolute value.
    double log = 0;
    int vorzeichen = 1;
    // False marks a value that could not be computed, and any product that contains it is also
    // invalid.
    bool gueltig = true;

    static Logzahl null() { return {0, 0, true}; }
    static Logzahl ungueltig() { return {0, 1, false}; }
    Logzahl operator*(const Logzahl& o) const
    {
        if (!gueltig || !o.gueltig)
            return ungueltig();
        // Validity is checked first, so an invalid factor wins over a zero, and a zero then
        // absorbs any magnitude.
        if (vorzeichen == 0 || o.vorzeichen == 0)
            return null();
        // The logarithms add and the signs multiply.
        return {log + o.log, vorzeichen * o.vorzeichen, true};
    }
    std::optional<double> wert() const
    {
        if (!gueltig)
            return std::nullopt;
        if (vorzeichen == 0)
            return 0.0;
        // When exp overflows to infinity the result is no value rather than inf.
        const double v = vorzeichen * std::exp(log);
        if (std::isnan(v) || std::isinf(v))
            return std::nullopt;
        return v;
    }
};

// True for whole numbers and for infinity; NaN gives false.
bool ganzzahlig(double v) { return std::floor(v) == v; }

// log|Gamma(x)| and its sign (x not a pole).
Logzahl gamma(double x)
{
    int vz = 1;
    // lgamma_r puts the sign of Gamma(x) into vz; at a pole the log is infinite, which makes the
    // result invalid.
    const double l = lgamma_r(x, &vz);
    return {l, vz, std::isfinite(l)};
}

Logzahl kehrwert(const Logzahl& a)
{
    // A zero or invalid number has no reciprocal.
    if (!a.gueltig || a.vorzeichen == 0)
        return Logzahl::ungueltig();
    return {-a.log, a.vorzeichen, true};
}

// The product s (s + 1) ... (s + m - 1) of m factors.
Logzahl steigendesProdukt(double s, double m)
{
    // An empty product is 1, which is the default Logzahl: log 0 and sign +1.
    if (m <= 0)
        return {};
    // For a positive s the product equals Gamma(s+m)/Gamma(s).
    if (s > 0)
        return gamma(s + m) * kehrwert(gamma(s));
    if (ganzzahlig(s)) {
        // A run that starts at a whole s of 0 or below and reaches 0 contains the factor 0. For
        // example s = -2 and m = 4 give (-2)(-1)(0)(1).
        if (s + m - 1 >= 0)
            return Logzahl::null();
        // Only negative whole numbers: (-1)^m (1 - s)...(1 - s - m + 1) reversed.
        Logzahl p = gamma(1 - s) * kehrwert(gamma(1 - s - m));
        // For example s = -3 and m = 1 give Gamma(4)/Gamma(3) = 3, and the odd m makes it -3; with
        // m = 2 the sign stays + and the value is 6.
        if (std::fmod(m, 2) != 0)
            p.vorzeichen = -p.vorzeichen;
        return p;
    }
    // A negative s that is not whole is no pole of Gamma, so the quotient holds and lgamma_r
    // supplies the signs.
    return gamma(s + m) * kehrwert(gamma(s));
}

Logzahl binomialLog(double a, double b)
{
    // A negative lower index gives 0.
    if (b < 0)
        return Logzahl::null();
    const double m = std::floor(b);
    // A b in [0, 1) gives 1.
    if (m == 0)
        return {};
    // For whole b this is (a-b+1)...(a)/b!, which also holds for negative a. For example a = 5, b
    // = 2 give 4·5/2 = 10, and a = -1, b = 2 give (-2)(-1)/2 = 1.
    return steigendesProdukt(a - b + 1, m) * kehrwert(gamma(m + 1));
}

// base^e as the distributions use it (0^0 = 1).
Logzahl potenz(double basis, double e)
{
    // 0^0 is 1; 0 to a positive power is an exact zero, and 0 to a negative power is invalid.
    if (basis == 0) {
        if (e == 0)
            return {};
        return e > 0 ? Logzahl::null() : Logzahl::ungueltig();
    }
    // A negative base has a real power only for whole exponents.
    if (basis < 0 && !ganzzahlig(e))
        return Logzahl::ungueltig();
    Logzahl p{e * std::log(std::fabs(basis)), 1, true};
    // An odd whole exponent makes the sign negative. For example (-2)^3 gives log 3·ln 2 and sign
    // -1.
    if (basis < 0 && std::fmod(std::fabs(e), 2) == 1)
        p.vorzeichen = -1;
    return p;
}

// A value of the caption in the plain number text.
QString str(const Rechenwert& v)
{
    return ergebnisText(v, Ergebnismuster::schlicht()).gezeigt;
}

} // namespace

double binomial(double a, double b)
{
    // The result is NaN when the value overflows or cannot be computed.
    return binomialLog(a, b).wert().value_or(std::nan(""));
}

std::optional<double> wahrscheinlichkeit(const QString& art, double p1, double p2, double p3, long long k)
{
    const double kk = double(k);
    // In the discrete uniform kind, each of p1 values has probability 1/p1; a p1 of 0 gives no
    // probability.
    if (art == QLatin1String("GLEICHD")) {
        if (p1 == 0)
            return std::nullopt;
        return 1 / p1;
    }
    if (art == QLatin1String("BINOMIAL"))
        return (binomialLog(p1, kk) * potenz(p2, kk) * potenz(1 - p2, p1 - kk)).wert();
    if (art == QLatin1String("POISSON")) {
        // e^(-λ) is built directly as the logarithm -λ; an infinite or NaN λ makes it invalid.
        Logzahl e{-p1, 1, std::isfinite(p1)};
        // The Poisson probability is λ^k·e^(-λ)/k!. For example λ = 2 and k = 0 give e^(-2) ≈
        // 0.135.
        return (e * potenz(p1, kk) * kehrwert(gamma(kk + 1))).wert();
    }
    if (art == QLatin1String("HYPER")) {
        // p1 is n, p2 is N and p3 is M, as the parameter check names them; the result is
        // C(M,k)·C(N-M,n-k)/C(N,n).
        const Logzahl nenner = binomialLog(p2, p1);
        // A zero denominator gives no probability.
        if (nenner.vorzeichen == 0)
            return std::nullopt;
        return (binomialLog(p3, kk) * binomialLog(p2 - p3, p1 - kk) * kehrwert(nenner)).wert();
    }
    return std::nullopt;
}

double dichte(const QString& art, double p1, double p2, double x)
{
    if (art == QLatin1String("NORMAL")) {
        // A standard deviation of 0 or less draws nothing.
        if (p2 <= 0)
            return 0;
        // This is the normal density with mean p1 and deviation p2; the factor under the root
        // stands close to 2π.
        return std::exp(-(x - p1) * (x - p1) / (2 * p2 * p2)) / std::sqrt(6.283184 * p2 * p2);
    }
    if (art == QLatin1String("EXPONENTIAL"))
        return x >= 0 ? p1 * std::exp(-p1 * x) : 0;
    return 0;
}

QString verteilungParameterFehler(const QString& art, double p1, double p2, double p3)
{
    // Each message follows the language of the interface.
    const bool englisch = englischeOberflaeche();
    // The comparisons are negated so that a NaN parameter also fails the check.
    if (art == QLatin1String("BINOMIAL") && !(p2 >= 0 && p2 <= 1))
        return englisch ? QStringLiteral("Binomial distribution: p must lie between 0 and 1.")
                        : QStringLiteral("Binomialverteilung: p muss zwischen 0 und 1 liegen.");
    if (art == QLatin1String("POISSON") && p1 < 0)
        return englisch ? QStringLiteral("Poisson distribution: l must not be negative.")
                        : QStringLiteral("Poissonverteilung: l darf nicht negativ sein.");
    if (art == QLatin1String("EXPONENTIAL") && p1 < 0)
        return englisch ? QString::fromUtf8("Exponential distribution: α must not be negative.")
                        : QString::fromUtf8("Exponentialverteilung: α darf nicht negativ sein.");
    if (art == QLatin1String("HYPER") && !(p3 >= 0 && p3 <= p2 && p1 >= 0 && p1 <= p2))
        return englisch ? QStringLiteral("Hypergeometric distribution: 0 <= M <= N and 0 <= n <= N must hold.")
                        : QString::fromUtf8("Hypergeometrische Verteilung: Es muss 0 <= M <= N und 0 <= n <= N "
                                            "gelten.");
    // An empty text means the parameters pass; NORMAL, GLEICHS and GLEICHD are not checked here.
    return {};
}

QString verteilungTitel(const QString& art, double p1, double p2)
{
    if (art == QLatin1String("NORMAL"))
        return QStringLiteral("Normalverteilung");
    if (art == QLatin1String("EXPONENTIAL"))
        return QStringLiteral("Exponentialverteilung");
    if (art == QLatin1String("GLEICHS"))
        return QStringLiteral("gleichmäßige stetige Verteilung ");
    // The parameters as typed, and what is computed from them.
    const Rechenwert w1 = Rechenwert::eingabe(p1), w2 = Rechenwert::eingabe(p2);
    if (art == QLatin1String("BINOMIAL"))
        return QStringLiteral("Binomialverteilung mit n = ") + str(w1) + QStringLiteral(" ; ") + QStringLiteral("p= ")
               + str(w2);
    if (art == QLatin1String("GLEICHD"))
        return p1 > 0 ? QStringLiteral("Gleichverteilung für ") + str(w1) + QStringLiteral(" Werte mit p = ")
                            + str(1 / w1)
                      : QString();
    if (art == QLatin1String("POISSON"))
        return QStringLiteral("Poissonverteilung mit l= ") + str(w1);
    if (art == QLatin1String("HYPER"))
        return QStringLiteral("Hypergeometrische Verteilung");
    return {};
}

namespace {

void stetigZeichnen(Canvas& c, bool drucker, double E, double R, double X0, double Y0, int ey, double p1,
                    double p2, const QString& art, const QColor& farbe)
{
    // A unit that is 0 or less, or NaN, draws nothing.
    if (!(E > 0))
        return;
    // The printer draws at 15 times the screen scale, the same factor druckerSeiteSetzen is given
    // for the continuous kinds.
    const double K = drucker ? 15 : 1;
    const bool gleichs = art == QLatin1String("GLEICHS");
    // h is one pixel column in x units, since 30 pixels make one unit E.
    const double h = E / 30;
    double y = 0, vorWert = 0;
    bool hochGesetzt = false, runterGesetzt = false;
    double pxV = -1000, pyV = 0;
    // Columns are counted, so a column set back is evaluated at exactly the
    // same u again: 481 columns and the two that the rectangle's edges repeat.
    int schritte = 0;
    // j runs over 481 columns; schritte bounds the loop because j can be stepped back.
    for (long long j = 0; j <= 480 && schritte < 600; ++j, ++schritte) {
        // Column 0 lies at u = -8E and column 480 at u = 8E.
        double u = -8 * E + double(j) * h;
        const double x = u - E * X0;
        double neu;
        if (gleichs) {
            const double breite = std::fabs(p2 - p1);
            // The uniform density R/width is tested at x - h on [p1, p2]; a width of 0 keeps the
            // previous y.
            neu = (p1 <= x - h && x - h <= p2) ? (breite != 0 ? R / breite : y) : 0;
            // At the rising and the falling edge, the previous column is repeated once with the
            // new height, so the edge becomes a vertical segment. Each flag allows its edge only
            // once.
            if ((neu > 0 && vorWert == 0 && !hochGesetzt) || (neu == 0 && vorWert > 0 && !runterGesetzt)) {
                (neu > 0 ? hochGesetzt : runterGesetzt) = true;
                --j;
                u = -8 * E + double(j) * h;
            }
        } else {
            neu = R * dichte(art, p1, p2, x);
        }
        // A value that cannot be computed keeps the previous one.
        if (std::isfinite(neu))
            y = neu;
        vorWert = y;
        // 30 u / E is -240 + j, taken as the whole number it is.
        const double px = std::floor(K * (140 + double(j)));
        // y is drawn at 30 pixels per unit E above the baseline 240, then shifted by Y0.
        const double py = std::floor(K * (240 - 30 * y / E)) - 30 * K * Y0;
        // An unusable point breaks the line, because the pxV of -1000 keeps the next point from
        // joining it.
        if (!pixelTauglich(px / K) || !pixelTauglich(py / K)) {
            pxV = -1000;
            continue;
        }
        // Only neighbouring points are joined, and only when the jump is under 50 pixels (scaled
        // by K); a larger jump leaves a gap.
        if (std::fabs(px - pxV) < 5 * K && std::fabs(py - pyV) < 50 * K) {
            if (drucker)
                druckstreckeZeichnen(c, {pxV, pyV}, {px, py}, ey, 15 * (420 + 60.0 * ey), 6000, gleichs ? 0 : 1,
                                     farbe);
            else
                c.linie({pxV, pyV}, {px, py}, farbe);
        }
        pxV = px;
        pyV = py;
    }
}

void diskretZeichnen(Canvas& c, bool drucker, double E, double R, double X0, double Y0, int ex, int ey, double p1,
                     double p2, double p3, const QString& art, const QColor& farbe)
{
    // These values set the range of k for each discrete kind.
    double erste = 0, letzte = 0;
    if (art == QLatin1String("GLEICHD")) {
        if (!(p1 > 0))
            return;
        erste = 1;
        letzte = p1;
    } else if (art == QLatin1String("BINOMIAL")) {
        letzte = p1;
    } else if (art == QLatin1String("POISSON")) {
        // Poisson is cut off at k = 100.
        letzte = 100;
    } else if (art == QLatin1String("HYPER")) {
        // k stops at the smaller of p2 and p3.
        letzte = p3 > p2 ? p2 : p3;
    } else {
        return;
    }
    // Only the sticks that can stand inside the frame (or the printed page's
    // columns) are computed.
    const double links = std::min(125.0, 30.0) - 30.0 * ex - 5, rechts = 635 + 30.0 * ex + 5;
    // These bounds come from inverting px = 380 + 30k/E + 30X0 at the two edges.
    double kVon = (links - 380 - 30 * X0) * E / 30, kBis = (rechts - 380 - 30 * X0) * E / 30;
    // The swap keeps the range ordered if E is negative.
    if (kVon > kBis)
        std::swap(kVon, kBis);
    // One extra stick is taken on either side, but never below the kind's first value.
    const double von = std::max(erste, std::floor(kVon) - 1);
    // The small addition lets a last value just under a whole number count as that number.
    const double bis = std::min(std::floor(letzte + 0.0001), std::ceil(kBis) + 1);
    // An empty range, or more than 100000 sticks, draws nothing.
    if (!(bis >= von) || bis - von > 1e5)
        return;
    // Sticks rise from pixel 240, shifted by Y0.
    const double basis = 240 - 30 * Y0;
    // The sticks that stand in one pixel column lie on one another: each
    // column gets one stick, as long as the longest of them, the same pixels
    // with two lines instead of two for each value.
    std::optional<QPointF> stock; // column and top of the stick not yet drawn
    auto setzen = [&] {
        if (!stock)
            return;
        // Two neighbouring lines make each stick two pixels wide.
        c.linie({stock->x(), basis}, {stock->x(), stock->y()}, farbe);
        c.linie({stock->x() + 1, basis}, {stock->x() + 1, stock->y()}, farbe);
        stock.reset();
    };
    for (double kd = von; kd <= bis; kd += 1) {
        const long long k = (long long)kd;
        const std::optional<double> p = wahrscheinlichkeit(art, p1, p2, p3, k);
        if (!p)
            continue;
        const double px = std::floor(380 + 30 * kd / E) + 30 * X0;
        double oben = std::floor(240 - 30 * R * *p / E) - 30 * Y0;
        if (!pixelTauglich(px) || !pixelTauglich(oben) || !pixelTauglich(basis))
            continue;
        if (drucker) {
            // On paper, only columns inside the widened page are drawn, and each top is clamped to
            // the page's height.
            if (!(px > 30 - 30.0 * ex && px < 620 + 30.0 * ex))
                continue;
            oben = std::clamp(oben, 30 - 30.0 * ey, 450 + 30.0 * ey);
        }
        // In the same column and on the same side of the base, only the longer stick is kept; a
        // stick on the other side starts a new one.
        if (stock && stock->x() == px && (oben - basis) * (stock->y() - basis) >= 0) {
            if (std::fabs(oben - basis) > std::fabs(stock->y() - basis))
                stock->setY(oben);
            continue;
        }
        // The pending stick is drawn before the next column starts.
        setzen();
        stock = QPointF(px, oben);
    }
    // The last pending stick is drawn after the loop.
    setzen();
}

} // namespace

void VerteilungZeichnen(const QString&, double E, double R, double X0, double Y0, int ex, int ey, double p1,
                        double p2, double p3, const QString& art, Zeichenziel ziel, int rot, int gruen, int blau)
{
    const bool blatt = istBlatt(ziel);
    const bool drucker = ziel == ziel::drucker;
    // Only a sheet or the printer has a picture to draw on.
    if (!blatt && !drucker)
        return;
    // The unit passes through einheitSicher before the drawing divides by it.
    E = einheitSicher(E);
    const QColor farbe(std::clamp(rot, 0, 255), std::clamp(gruen, 0, 255), std::clamp(blau, 0, 255));
    const bool stetig = art == QLatin1String("NORMAL") || art == QLatin1String("EXPONENTIAL")
                        || art == QLatin1String("GLEICHS");
    // Only ex is clamped, to -8..100, which bounds the stick range on both sides.
    ex = std::clamp(ex, -8, 100);
    if (Canvas* c = zielCanvas(ziel)) {
        // The page scale is 15 for continuous kinds and 1 for discrete ones, matching K in
        // stetigZeichnen.
        if (drucker)
            druckerSeiteSetzen(*c, ex, ey, stetig ? 15 : 1);
        if (stetig)
            stetigZeichnen(*c, drucker, E, R, X0, Y0, ey, p1, p2, art, farbe);
        else
            diskretZeichnen(*c, drucker, E, R, X0, Y0, ex, ey, p1, p2, p3, art, farbe);
        if (drucker)
            druckerSeiteFest(*c);
    }
    if (blatt) {
        // The title starts with "(4)" for sheet 4 and "(s) " for any other sheet.
        if (BlattFenster* f = BlattFenster::offen(ziel))
            f->setWindowTitle((ziel == 4 ? QStringLiteral("(4)") : QStringLiteral("(%1) ").arg(ziel))
                              + verteilungTitel(art, p1, p2));
    }
}

void verteilungWiedergeben(const Wiedergabe& w)
{
    // Argument 11 is not read, because the target comes from w.ziel; argument 0 is passed in but
    // VerteilungZeichnen does not use it.
    VerteilungZeichnen(w.argText(0), w.argZahl(1), w.argZahl(2), w.argZahl(3), w.argZahl(4), w.argGanz(5),
                       w.argGanz(6), w.argZahl(7), w.argZahl(8), w.argZahl(9), w.argText(10), w.ziel, w.argGanz(12),
                       w.argGanz(13), w.argGanz(14));
}

} // namespace kx

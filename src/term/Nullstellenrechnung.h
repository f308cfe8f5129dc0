#pragma once
// The computation of the zero search, free of windows and listings: a scan
// of f with a fixed step, each sign change and each touching zero refined by
// a pattern search on |f|. The analysis searches and the stand-in equation
// program aequor share it.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <span>
#include <vector>

namespace kx {

// The scan starts this far left of xmin, which keeps its points off round
// numbers: an exact zero at a scan point would satisfy no test.
inline constexpr double nullstellenVersatz = 0.0000017;

// The loop of a scan: x from von by schritt while it does not pass bis (in
// the direction of the step), by repeated addition, at most punkte times.
class Abtastlauf {
public:
    Abtastlauf(double von, double bis, double schritt, long long punkte)
        : x_(von), bis_(bis), schritt_(schritt), rest_(punkte)
    {
    }
    // The next x; false when the loop is done.
    bool weiter(double& x)
    {
        if (rest_ <= 0)
            return false;
        if (schritt_ > 0 ? x_ > bis_ : x_ < bis_)
            return false;
        --rest_;
        x = x_;
        x_ += schritt_;
        return true;
    }
    // The points the loop may still take at most.
    long long punkte() const { return rest_; }

private:
    double x_, bis_, schritt_;
    long long rest_;
};

namespace detail {

inline int vorzeichen(double v)
{
    return (v > 0) - (v < 0);
}

// The lowest value of the parabola through |a|, |b| and |c| at three points
// of equal distance, where |b| is below both others.
inline double parabelTiefpunkt(double a, double b, double c)
{
    a = std::fabs(a);
    b = std::fabs(b);
    c = std::fabs(c);
    const double kruemmung = (a - 2 * b + c) / 2;
    const double anstieg = (c - a) / 2;
    return b - anstieg * anstieg / (4 * kruemmung);
}

// The steps h = 2^-k of the pattern search for k = k0, k0 + 1, k0 + 2, ...
// (k counted up by adding 1, as the search does), each worked out once: the
// searches from one start exponent take the same steps.
class Verfeinerungsschritte {
public:
    explicit Verfeinerungsschritte(double k0) : k_(k0) {}
    double operator[](std::size_t j)
    {
        while (h_.size() <= j) {
            if (!h_.empty())
                k_ += 1;
            h_.push_back(std::pow(2.0, -k_));
        }
        return h_[j];
    }

private:
    double k_;
    std::vector<double> h_;
};

// The pattern search on |f| from p: 50 trials of p + h and p - h, h = 2^-k
// halving whenever neither is better. A failed evaluation is never better,
// nor is a trial outside the open interval (von, bis): a search for the zero
// between two scan points whose signs differ stays strictly between them,
// and does not walk onto the other point and on into a neighbouring zero
// just beyond it.
template <class F>
double verfeinern(F& f, double p, double& best, Verfeinerungsschritte& schritte,
                  double von = -std::numeric_limits<double>::infinity(),
                  double bis = std::numeric_limits<double>::infinity())
{
    std::size_t j = 0;
    double h = schritte[j];
    for (int i = 0; i < 50; ++i) {
        bool fehler = false;
        double v = p + h < bis ? f(p + h, fehler) : best;
        if (!fehler && std::fabs(v) < std::fabs(best)) {
            p += h;
            best = v;
            continue;
        }
        v = p - h > von ? f(p - h, fehler) : best;
        if (!fehler && std::fabs(v) < std::fabs(best)) {
            p -= h;
            best = v;
            continue;
        }
        h = schritte[++j];
    }
    return p;
}

} // namespace detail

// The number of scan points evaluated as one block.
inline constexpr std::size_t kAbtastblock = 256;

// Walks the rest of lauf a block of points at a time: block(xy, fehler)
// evaluates the x values in xy in place and sets fehler (as long as xy) to
// 1 where an evaluation fails; then schritt(x, wert, fehler) is called for
// each point in order. Each point gets from block exactly what it would get
// alone, so only the order of the evaluations differs from a walk point by
// point.
template <class Block, class Schritt>
void blockweiseAbtasten(Abtastlauf& lauf, Block&& block, Schritt&& schritt)
{
    double xs[kAbtastblock], ws[kAbtastblock];
    char fehler[kAbtastblock];
    for (;;) {
        // The points are taken on a copy of the loop, which the compiler
        // keeps in registers (the stores into xs could touch lauf).
        Abtastlauf l = lauf;
        std::size_t n = 0;
        double x = 0;
        while (n < kAbtastblock && l.weiter(x))
            xs[n++] = x;
        lauf = l;
        if (n == 0)
            return;
        std::copy_n(xs, n, ws);
        std::fill_n(fehler, n, char(0));
        block(std::span<double>(ws, n), std::span<char>(fehler, n));
        for (std::size_t i = 0; i < n; ++i)
            schritt(xs[i], ws[i], fehler[i] != 0);
    }
}

// Scans f from xmin - nullstellenVersatz by schritt up to xmax, at most
// punkte points, and calls fund(c) with each zero c it accepts, in
// increasing order. f(x, fehler) gives the value at x and sets fehler when
// it cannot be evaluated (the value is then meaningless); block(xy, fehler)
// does the same for the scan points a block at a time: xy holds the x
// values and receives the values, fehler (as long as xy) receives 1 where
// an evaluation fails. Each scan point must get exactly what f gives it.
// - a change of sign between two scan points, refined from the left point
//   and kept between the two; when their values differ by 20 or more it is
//   a pole, unless the refinement ends with |f| below 0.00001 (a steep
//   zero);
// - a touching zero: three points of one sign, the middle one smaller than
//   both neighbours and below 0.01 in size, or the parabola through the
//   three reaching below 0.01 (a steep double zero between two points, as
//   (3x - 1)^2 with the step 0.1, whose nearest points lie at 0.01), refined
//   from that middle point, and kept only when the refined |f| is below
//   0.00001.
// The refinement is 50 trials of p + h and p - h on |f|, h halving whenever
// neither is better (from 2^-log2(1/schritt) after a change of sign, from
// 1/8 for a touching zero); a point that cannot be evaluated is never
// better. A zero is accepted when it lies strictly inside (xmin, xmax) and
// more than 0.001 from the previous candidate. A scan point that cannot be
// evaluated enters the tests with the value f gave. A step of 0 or less
// scans nothing.
template <class F, class Block, class Fund>
void nullstellenRechnenBlockweise(F&& f, Block&& block, double xmin, double xmax, double schritt,
                                  long long punkte, Fund&& fund)
{
    using detail::vorzeichen;
    if (!(schritt > 0))
        return;
    double vorher = 10000, davor = 10000;
    double kandidat = 100000, alterKandidat = 100000;
    // The start exponent of the pattern search after a change of sign.
    double k = std::log2(1 / schritt);
    if (k == 0)
        k = 1;
    detail::Verfeinerungsschritte schritteVomSchritt(k), schritteAb3(3);
    Abtastlauf lauf(xmin - nullstellenVersatz, xmax, schritt, punkte);
    // The scan point before x, which the scan reached by addition.
    double vorherX = xmin - nullstellenVersatz - schritt;
    blockweiseAbtasten(lauf, block, [&](double x, double w, bool) {
        bool pruefen = false;
        const bool wechsel = vorzeichen(w) * vorzeichen(vorher) == -1;
        // The zero of a change of sign lies between the two scan points.
        const double links = std::min(vorherX, x - schritt);
        if (wechsel && std::fabs(vorher - w) < 20) {
            double best = vorher;
            kandidat = detail::verfeinern(f, x - schritt, best, schritteVomSchritt, links, x);
            pruefen = true;
        } else if (wechsel) {
            // A jump of 20 or more is a pole, unless the search ends between
            // the two points with |f| as small as at a touching zero: then f
            // is merely steep there (e^x - 1000 at 6.9).
            double best = vorher;
            const double c = detail::verfeinern(f, x - schritt, best, schritteVomSchritt, links, x);
            if (std::fabs(best) < 0.00001) {
                kandidat = c;
                pruefen = true;
            }
        } else if (vorzeichen(w) == vorzeichen(vorher) && vorzeichen(vorher) == vorzeichen(davor)
                   && std::fabs(vorher) < std::fabs(w) && std::fabs(davor) > std::fabs(vorher)
                   && (std::fabs(vorher) < 0.01 || detail::parabelTiefpunkt(davor, vorher, w) < 0.01)) {
            double best = vorher;
            // From the scan point whose value is the start's best (the point
            // 0.1 to the left only when the step is 0.1: from there a search
            // that finds nothing better than that value would stay put).
            kandidat = detail::verfeinern(f, x - schritt, best, schritteAb3);
            pruefen = std::fabs(best) < 0.00001;
        }
        if (pruefen && std::fabs(kandidat - alterKandidat) > 0.001 && xmin < kandidat && kandidat < xmax)
            fund(kandidat);
        alterKandidat = kandidat;
        davor = vorher;
        vorher = w;
        vorherX = x;
    });
}

// As nullstellenRechnenBlockweise, with every scan point evaluated by f.
template <class F, class Fund>
void nullstellenRechnen(F&& f, double xmin, double xmax, double schritt, long long punkte, Fund&& fund)
{
    auto einzeln = [&f](std::span<double> xy, std::span<char> fehler) {
        for (std::size_t i = 0; i < xy.size(); ++i) {
            bool e = false;
            xy[i] = f(xy[i], e);
            fehler[i] = e;
        }
    };
    nullstellenRechnenBlockweise(f, einzeln, xmin, xmax, schritt, punkte, fund);
}

} // namespace kx

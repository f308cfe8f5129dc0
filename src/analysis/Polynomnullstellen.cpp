#include "analysis/Polynomnullstellen.h"

#include "analysis/Vorzeichen.h"
#include "analysis/Werkzeugflaechen.h"
#include "common/Rechenwert.h"
#include "common/Rundung.h"
#include "common/Zahlformat.h"
#include "common/Zufall.h"
#include "sheets/BlattZustand.h"
#include "shell/Rueckfrage.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace kx {

void Nullstellentabelle::leeren()
{
    for (QString& t : zeile1)
        t.clear();
    for (QString& t : zeile2)
        t.clear();
}

Nullstellentabelle& nullstellenTabelle()
{
    static Nullstellentabelle t;
    return t;
}

double PolynomRealteil(const Suchkoeffizienten& c, float r, double phi)
{
    double s = c[8];
    for (int k = 0; k <= 7; ++k)
        s += c[size_t(k)] * std::pow(double(r), 8 - k) * std::cos((8 - k) * phi);
    return s;
}

double PolynomImaginaerteil(const Suchkoeffizienten& c, float r, double phi)
{
    double s = 0;
    for (int k = 0; k <= 7; ++k)
        s += c[size_t(k)] * std::pow(double(r), 8 - k) * std::sin((8 - k) * phi);
    return s;
}

double PolynomAbweichung(const Suchkoeffizienten& c, float r, double phi)
{
    return std::fabs(PolynomRealteil(c, r, phi)) + std::fabs(PolynomImaginaerteil(c, r, phi));
}

QString ZahlAmPunktAusrichten(double x)
{
    // The pattern's digits as they stand (a value that rounds to 0 has no
    // sign), with a point whatever the user's setting: the column is aligned
    // at it. A zero is the search's value as it gives it.
    QString t = ergebnisText(Rechenwert::mitFehler(x, 0), Ergebnismuster::festesMuster("0.000000")).gezeigt;
    t.replace(QLocale().decimalPoint(), QStringLiteral("."));
    const qsizetype punkt = t.indexOf(QLatin1Char('.'));
    QString vor = t.left(punkt);
    // Sign and digits beyond four widen the field rather than lose digits.
    if (vor.size() < 4)
        vor = QString(4 - vor.size(), QLatin1Char(' ')) + vor;
    return vor + t.mid(punkt, 7);
}

namespace {

// What the factorisation writes where a factor cannot be found.
QString faktorNichtGefunden()
{
    return englischeOberflaeche() ? QStringLiteral("factor not found") : QStringLiteral("Faktor nicht gefunden");
}

// The angles that the random starts of the pair search are drawn from.
constexpr double vollerWinkel = 2 * std::numbers::pi;

double horner(const std::vector<double>& a, int n, double x)
{
    double p = a[0];
    for (int k = 1; k <= n; ++k)
        p = p * x + a[size_t(k)];
    return p;
}

double vorzeichenwechselVerfeinern(const std::vector<double>& a, int n, double x, bool grob)
{
    double w = x - 0.25;
    x -= 0.5;
    double h = 0.1;
    for (int i = 0; i < 200; ++i) {
        const double y0 = horner(a, n, x);
        x += h;
        const double y1 = horner(a, n, x);
        if (grob) {
            if (std::fabs(y1) < 1e-25)
                break;
            if (vorzeichen(y0) != vorzeichen(y1)) {
                x -= h;
                h /= 10;
            }
            continue;
        }
        if (y1 == 0 || y0 == 0) {
            if (y1 == 0)
                w = x;
            if (y0 == 0)
                w = x - h;
            break;
        }
        if (vorzeichen(y0) != vorzeichen(y1)) {
            x -= h;
            h /= 10;
            w = x;
            if (h < 1e-99)
                break;
        }
    }
    return grob ? x : w;
}

// Whether y, the value of p at w by Horner's scheme, is 0 within what the
// rounding of the scheme and of the coefficients leaves over the sizes of
// its terms there.
bool imRauschen(const std::vector<double>& a, int n, double w, double y)
{
    double betraege = 0;
    for (int k = 0; k <= n; ++k)
        betraege = betraege * std::fabs(w) + std::fabs(a[size_t(k)]);
    return imRundungsrauschen(y, betraege, n + 1, einheitenJeGlied);
}

// The zero between lo and hi, where p has opposite signs, to the last bit.
double halbieren(const std::vector<double>& a, int n, double lo, double hi)
{
    const int vlo = vorzeichen(horner(a, n, lo));
    for (int i = 0; i < 2200; ++i) {
        const double mitte = lo + (hi - lo) / 2;
        if (mitte == lo || mitte == hi)
            break;
        const int v = vorzeichen(horner(a, n, mitte));
        if (v == 0)
            return mitte;
        if (v == vlo)
            lo = mitte;
        else
            hi = mitte;
    }
    return std::fabs(horner(a, n, lo)) <= std::fabs(horner(a, n, hi)) ? lo : hi;
}

// What the close look at a lowest sample of |p| found.
enum class Tiefpunkt { Keiner, Beruehrpunkt, Nullstelle };

// The steps of one size the close look takes at most: the lowest point lies
// within ten steps of the point where the larger steps stood still.
constexpr int schritteJeWeite = 100;

// The lowest point of |p| near the sample x: steps of 0.01 to either side,
// a tenth of the step when neither side is lower, down to the last bit of
// x (every size of step gets its steps, so the look reaches the point where
// rounding decides). A sign change on the way whose values rounding cannot
// explain is a pair of close zeros the samples did not separate: its zero
// is taken. Otherwise the lowest point is a touching point only where p is
// 0 within the rounding of its terms; a plateau above the axis (x² + 0.05
// at 0, or x² + 1E-9) is none.
Tiefpunkt beruehrpunktVerfeinern(const std::vector<double>& a, int n, double& x)
{
    double py = horner(a, n, x);
    auto wechsel = [&](double x2, double y2) {
        return py != 0 && y2 != 0 && vorzeichen(py) != vorzeichen(y2) && !imRauschen(a, n, x, py)
               && !imRauschen(a, n, x2, y2);
    };
    for (double h = 0.01; py != 0 && x + h != x; h /= 10) {
        for (int schritt = 0; schritt < schritteJeWeite && py != 0; ++schritt) {
            // A step to the right, then to the left: a sign change is a zero
            // between, a smaller value the new point.
            bool weiter = false;
            for (const double seite : {1.0, -1.0}) {
                const double xs = x + seite * h;
                const double ys = horner(a, n, xs);
                if (wechsel(xs, ys)) {
                    x = seite > 0 ? halbieren(a, n, x, xs) : halbieren(a, n, xs, x);
                    return Tiefpunkt::Nullstelle;
                }
                if (std::fabs(ys) < std::fabs(py)) {
                    x = xs;
                    py = ys;
                    weiter = true;
                    break;
                }
            }
            if (!weiter)
                break;
        }
    }
    return imRauschen(a, n, x, py) ? Tiefpunkt::Beruehrpunkt : Tiefpunkt::Keiner;
}

// Descent from (r, phi) with the step 0.1.
void abstieg(const Suchkoeffizienten& c, float& r, double& phi)
{
    double h = 0.1;
    for (int k = 1; k <= 200; ++k) {
        const double f0 = PolynomAbweichung(c, r, phi);
        if (PolynomAbweichung(c, r, phi + h) < f0)
            phi += h;
        else if (PolynomAbweichung(c, r, phi - h) < f0)
            phi -= h;
        else if (PolynomAbweichung(c, float(r + h), phi) < f0)
            r = float(r + h);
        else if (PolynomAbweichung(c, float(r - h), phi) < f0)
            r = float(r - h);
        else {
            h /= 10;
            if (h < 1e-10)
                break;
        }
    }
}

// The scan from -R to R, R already the bound of this pass.
bool ReelleNullstelleSuchenIn(const std::vector<double>& a, int n, double R, const Suchvariante& v, double& w,
                              Fundart& art)
{
    const long long schritte = static_cast<long long>(2 * R / 0.1) + 2;
    double x = -R;
    double vorher = vorzeichen(horner(a, n, -R));
    double s1 = 0, s2 = 0, s3 = 0;
    for (long long i = 0; i <= schritte && x <= R; ++i, x += 0.1) {
        const double y = horner(a, n, x);
        if (vorzeichen(y) != vorzeichen(vorher)) {
            w = vorzeichenwechselVerfeinern(a, n, x, v.grob);
            art = Fundart::Vorzeichenwechsel;
            return true;
        }
        // Every lowest sample of |p| between higher ones is looked at closely,
        // however far above the axis it lies (a double zero between two
        // samples can leave both well above it); it is a touching point only
        // when p is 0 there.
        if (x > -R + 0.3 && std::fabs(s2) < std::fabs(s3) && std::fabs(s2) < std::fabs(s1)) {
            double kandidat = x - 0.2;
            const Tiefpunkt t = beruehrpunktVerfeinern(a, n, kandidat);
            if (t != Tiefpunkt::Keiner) {
                w = kandidat;
                art = t == Tiefpunkt::Beruehrpunkt ? Fundart::Beruehrpunkt : Fundart::Vorzeichenwechsel;
                return true;
            }
        }
        s3 = s2;
        s2 = s1;
        s1 = y;
        vorher = y;
    }
    return false;
}

double scanSchranke(const std::vector<double>& a, int n, double R)
{
    double m = R;
    for (int i = 0; i <= n; ++i)
        m = std::max(m, std::fabs(a[size_t(i)]));
    return m / std::fabs(a[0]) + 1.1;
}

} // namespace

bool ReelleNullstelleSuchen(const std::vector<double>& a, int n, double& R, const Suchvariante& v, double& w,
                            Fundart& art)
{
    R = scanSchranke(a, n, R);
    return ReelleNullstelleSuchenIn(a, n, R, v, w, art);
}

bool KomplexesPaarSuchen(const Suchkoeffizienten& c, float& r, double& phi)
{
    r = 1;
    phi = 1;
    for (int versuch = 0; versuch <= komplexNeustarts; ++versuch) {
        if (versuch > 0) {
            r = float(5 * zufallszahl());
            phi = vollerWinkel * zufallszahl();
        }
        abstieg(c, r, phi);
        if (!(PolynomAbweichung(c, r, phi) > 0.001) && std::fabs(r) >= 0.0001)
            return true;
    }
    return false;
}

namespace {

// A pass scans from -R to R in steps of 0.1 as long as that takes no more
// steps than these.
constexpr double reelleScanSchritte = 1e6;

// The scaled bound of a pass whose own bound is too wide to be scanned in
// steps of 0.1: the scan then runs over p(s·t) / s^n, whose real zeros all
// lie within this bound, in steps of 0.1 in t.
constexpr double skalierteSchranke = 20000;

// One pass of the real scan over a polynomial whose bound R would take more
// than reelleScanSchritte steps: every real zero of a (leading coefficient
// 1) lies within 2·max |a_k|^(1/k) (for the constant, |a_n / 2|^(1/n)), so
// the scan runs over p(s·t) / s^n with s chosen to bring that bound to
// skalierteSchranke, and its zero is s times the one found there.
bool skaliertScannen(const std::vector<double>& a, int n, const Suchvariante& v, double& w, Fundart& art)
{
    double h = 0;
    for (int k = 1; k <= n; ++k) {
        const double c = k == n ? std::fabs(a[size_t(k)]) / 2 : std::fabs(a[size_t(k)]);
        h = std::max(h, std::pow(c, 1.0 / k));
    }
    // h is at most a root of a finite number; 2h may not be.
    const double s = std::max(1.0, h / (skalierteSchranke / 2));
    std::vector<double> b(a.begin(), a.begin() + n + 1);
    for (int k = 1; k <= n; ++k)
        for (int i = 0; i < k; ++i)
            b[size_t(k)] /= s;
    const double R = 2 * h / s + 1.1;
    double t = 0;
    if (!ReelleNullstelleSuchenIn(b, n, R, v, t, art))
        return false;
    w = t * s;
    return true;
}

// The search again on p(s·z) / s^m, whose zeros lie near the unit circle:
// the descent walks r in steps of at most 0.1 from r < 5 and cannot reach
// a zero far from it (x² + 10000 at ±100i).
bool skaliertSuchen(const Suchkoeffizienten& c, int m, float& r, double& phi)
{
    double s = 0;
    for (int k = 1; k <= m; ++k)
        s = std::max(s, std::pow(std::fabs(c[size_t(8 - m + k)]), 1.0 / k));
    if (!(s > 0) || !std::isfinite(s))
        return false;
    Suchkoeffizienten skaliert{};
    double faktor = 1;
    for (int k = 0; k <= m; ++k) {
        skaliert[size_t(8 - m + k)] = c[size_t(8 - m + k)] / faktor;
        faktor *= s;
    }
    float rs = 1;
    if (!KomplexesPaarSuchen(skaliert, rs, phi))
        return false;
    r = float(double(rs) * s);
    return true;
}

// The factor x² + p·x + q of a[0..m] (leading coefficient 1) refined in
// double by Newton's method on the remainder of the division (Bairstow's
// iteration), from the p and q given. False when no iterate leaves a
// remainder within the rounding of the division's terms.
bool quadratischerFaktor(const std::vector<double>& a, int m, double& p, double& q)
{
    std::vector<double> b(size_t(m) + 1), c(size_t(m) + 1);
    double besterRest = std::numeric_limits<double>::infinity();
    double bestesP = p, bestesQ = q;
    bool gut = false;
    for (int schritt = 0; schritt < 100; ++schritt) {
        b[0] = 1;
        b[1] = a[1] - p;
        for (int i = 2; i <= m; ++i)
            b[size_t(i)] = a[size_t(i)] - p * b[size_t(i - 1)] - q * b[size_t(i - 2)];
        // The remainder b(m-1)·x + b(m) + p·b(m-1) at the zeros' modulus,
        // against the terms whose cancellation leaves it.
        const double betrag = std::sqrt(std::fabs(q));
        double terme = 0;
        for (int i = 0; i <= m; ++i) {
            double t = std::fabs(a[size_t(i)]);
            if (i >= 1)
                t = std::max(t, std::fabs(p * b[size_t(i - 1)]));
            if (i >= 2)
                t = std::max(t, std::fabs(q * b[size_t(i - 2)]));
            terme = terme * betrag + t;
        }
        const double r1 = b[size_t(m - 1)], r0 = b[size_t(m)] + p * b[size_t(m - 1)];
        const double rest = std::fabs(r1) * betrag + std::fabs(r0);
        if (!std::isfinite(rest) || !std::isfinite(terme))
            break;
        if (rest < besterRest) {
            besterRest = rest;
            bestesP = p;
            bestesQ = q;
            gut = imRundungsrauschen(rest, terme, m + 1, einheitenQuadratischerRest);
        }
        if (rest == 0)
            break;
        c[0] = b[0];
        c[1] = b[1] - p * c[0];
        for (int i = 2; i <= m - 1; ++i)
            c[size_t(i)] = b[size_t(i)] - p * c[size_t(i - 1)] - q * c[size_t(i - 2)];
        const double c2 = c[size_t(m - 2)], c1 = c[size_t(m - 1)], c3 = m >= 3 ? c[size_t(m - 3)] : 0.0;
        const double det = c2 * c2 - c1 * c3;
        if (det == 0 || !std::isfinite(det))
            break;
        const double dp = (b[size_t(m - 1)] * c2 - b[size_t(m)] * c3) / det;
        const double dq = (b[size_t(m)] * c2 - b[size_t(m - 1)] * c1) / det;
        if (!std::isfinite(dp) || !std::isfinite(dq))
            break;
        p += dp;
        q += dq;
        if (std::fabs(dp) <= std::numeric_limits<double>::epsilon() * std::fabs(p)
            && std::fabs(dq) <= std::numeric_limits<double>::epsilon() * std::fabs(q) && gut)
            break;
    }
    p = bestesP;
    q = bestesQ;
    return gut;
}

// The same from the zero r·e^(i phi).
bool quadratischerFaktor(const std::vector<double>& a, int m, double r, double phi, double& p, double& q)
{
    p = -2 * r * std::cos(phi);
    q = r * r;
    return quadratischerFaktor(a, m, p, q);
}

// The Taylor coefficient p^(j)(x) / j! of a[0..n] at x, and beside it the
// same sum over the sizes of its terms.
std::pair<double, double> taylorkoeffizient(const std::vector<double>& a, int n, int j, double x)
{
    double wert = 0, betrag = 0;
    for (int k = 0; k <= n - j; ++k) {
        // a_k x^(n-k) contributes C(n-k, j) a_k x^(n-k-j).
        double binom = 1;
        for (int i = 1; i <= j; ++i)
            binom = binom * double(n - k - j + i) / double(i);
        const double t = binom * a[size_t(k)] * std::pow(x, n - k - j);
        wert += t;
        betrag += std::fabs(t);
    }
    return {wert, betrag};
}

// Whether a[0..n] has a zero of multiplicity k at x within rounding: p and
// its first k - 1 derivatives there are 0 within what the rounding of the
// coefficients and of the sums leaves of them (the bound of the scan's
// touching points). The zeros found of a multiple zero scatter by the k-th
// root of that rounding around it; their mean, refined as the simple zero
// of the (k - 1)-th derivative within streuung of it (the span of the zeros
// found, or a millionth of the mean), is the zero (x then holds it).
bool mehrfachBeiRundung(const std::vector<double>& a, int n, int k, double& x, double streuung = 0)
{
    double z = x;
    const double spielraum = std::max(streuung, 1e-6 * (std::fabs(x) + 1e-300));
    for (int schritt = 0; schritt < 3; ++schritt) {
        const double f = taylorkoeffizient(a, n, k - 1, z).first;
        const double ableitung = k * taylorkoeffizient(a, n, k, z).first;
        if (f == 0 || ableitung == 0)
            break;
        const double neu = z - f / ableitung;
        if (!std::isfinite(neu) || !(std::fabs(neu - x) <= spielraum))
            break;
        z = neu;
    }
    for (int j = 0; j < k; ++j) {
        const auto [wert, betrag] = taylorkoeffizient(a, n, j, z);
        if (!imRundungsrauschen(wert, betrag, n + 1, einheitenJeGlied))
            return false;
    }
    x = z;
    return true;
}

// Newton's steps at most that a single zero is refined by on the
// polynomial as given.
constexpr int newtonSchritte = 4;

// A real zero and how the search saw it.
using Fund = std::pair<double, Fundart>;

// The polynomial as the search was given it, leading coefficient 1: what is
// left of a multiple real zero after the divisions is judged on it.
struct Ausgangspolynom {
    std::vector<double> a;
    int grad = 0;
    // The multiplicity of the zero 0 split off before the search.
    int nullBeiNull = 0;
};

// Removes leading zero coefficients (the degree drops) and makes the
// leading coefficient 1; false when no degree of 1 or more is left.
bool normieren(std::vector<double>& a, int& n)
{
    if (a.size() < koeffizientenPlaetze)
        a.resize(koeffizientenPlaetze, 0.0);
    n = std::min(n, int(koeffizientenPlaetze) - 1);
    while (n > 0 && a[0] == 0) {
        a.erase(a.begin());
        a.push_back(0);
        --n;
    }
    if (n <= 0 || a[0] == 0)
        return false;
    if (a[0] != 1) {
        for (int i = n; i >= 0; --i)
            a[size_t(i)] /= a[0];
    }
    return true;
}

// The zero 0 that the coefficients state exactly (x^k divides p), split off
// exactly before the search: near it the rounding of p shrinks with its
// terms and no search could tell it. Returns k; the degree drops by k.
int nullBeiNullAbspalten(const std::vector<double>& a, int& n)
{
    int k = 0;
    while (n > 0 && a[size_t(n)] == 0) {
        ++k;
        --n;
    }
    return k;
}

// Whether a[0..n] is within the number range, the scan's bound R with it.
// A coefficient that is no number (an endless leading one divided into the
// others) is refused like an endless one.
bool imZahlbereich(const std::vector<double>& a, int n, double R)
{
    double m = R;
    bool endlich = true;
    for (int i = 0; i <= n; ++i) {
        endlich = endlich && std::isfinite(a[size_t(i)]);
        m = std::max(m, std::fabs(a[size_t(i)]));
    }
    return endlich && std::isfinite(m);
}

// One real zero of a[0..n] (leading coefficient 1) by a pass of the scan. A
// bound too wide for steps of 0.1 is scanned on the polynomial scaled to a
// narrower one; either way every real zero is looked for.
bool reelleNullstelleFinden(const std::vector<double>& a, int n, double& R, const Suchvariante& v, double& w,
                            Fundart& art)
{
    if (2 * scanSchranke(a, n, R) / 0.1 <= reelleScanSchritte)
        return ReelleNullstelleSuchen(a, n, R, v, w, art);
    return skaliertScannen(a, n, v, w, art);
}

// Divides a[0..n] (leading coefficient 1) by x - w; the degree drops by one.
void linearAbspalten(std::vector<double>& a, int& n, double w)
{
    const std::vector<double> kopie(a.begin(), a.begin() + n + 1);
    a[0] = 1;
    for (int k = 1; k <= n - 1; ++k)
        a[size_t(k)] = a[size_t(k - 1)] * w + kopie[size_t(k)];
    --n;
}

// a[0..m] right-aligned in the nine numbers of the pair search.
Suchkoeffizienten suchkoeffizienten(const std::vector<double>& a, int m)
{
    Suchkoeffizienten c{};
    for (int i = 0; i <= m; ++i)
        c[size_t(8 - i)] = a[size_t(m - i)];
    return c;
}

// A factor x² + p·x + q of a[0..m] (leading coefficient 1, 2 <= m <= 8) and
// the angle of the zero it was found from: the descent from r = 1, then on
// the polynomial scaled to the unit circle, then from random points on the
// circle of the zeros' size; the first start whose factor refines to a
// true one counts.
bool paarFinden(const std::vector<double>& a, int m, double& p, double& q, double& winkel)
{
    const Suchkoeffizienten c = suchkoeffizienten(a, m);
    float r = 1;
    double phi = 1;
    if (KomplexesPaarSuchen(c, r, phi) && quadratischerFaktor(a, m, r, phi, p, q)) {
        winkel = phi;
        return true;
    }
    r = 1;
    phi = 1;
    if (skaliertSuchen(c, m, r, phi) && quadratischerFaktor(a, m, r, phi, p, q)) {
        winkel = phi;
        return true;
    }
    double gross = 0;
    for (int k = 1; k <= m; ++k)
        gross = std::max(gross, std::pow(std::fabs(a[size_t(k)]), 1.0 / k));
    for (int versuch = 0; versuch < komplexNeustarts && gross > 0 && std::isfinite(gross); ++versuch) {
        phi = vollerWinkel * zufallszahl();
        if (quadratischerFaktor(a, m, gross * (0.5 + zufallszahl()), phi, p, q)) {
            winkel = phi;
            return true;
        }
    }
    return false;
}

// Divides a[0..m] (leading coefficient 1) by x² + p·x + q; the degree drops
// by two and the entries above it up to 10 are 0.
void quadratischAbspalten(std::vector<double>& a, int& m, double p, double q)
{
    std::vector<double> b(size_t(m) + 1, 0.0);
    b[0] = 1;
    b[1] = a[1] - p;
    for (int i = 2; i <= m; ++i)
        b[size_t(i)] = a[size_t(i)] - p * b[size_t(i - 1)] - q * b[size_t(i - 2)];
    for (int i = 0; i <= m; ++i)
        a[size_t(i)] = b[size_t(i)];
    m -= 2;
    for (int i = m + 1; i <= 10; ++i)
        a[size_t(i)] = 0;
}

// Whether the pair re ± im·i is what the divisions left of a multiple real
// zero. Around such a zero the polynomial as given is 0 within rounding on
// a disc, so at the pair's real part and at the real points as far from it
// as the pair; where the divisions scattered the zeros wider than that,
// the polynomial as given has near the mean of the pair and of the real
// zeros found around it (as far as twice the pair's distance from the
// axis) a zero that many times. A pair whose real part is only another
// zero of the polynomial (x³ + x, (x + 1)(x² + 2x + 3)) is neither.
bool mehrfacheNullstelleImPaar(const Ausgangspolynom& ausgang, const std::vector<Fund>& reelle, double re, double im)
{
    bool scheibe = true;
    for (const double x : {re - im, re, re + im})
        scheibe = scheibe && imRauschen(ausgang.a, ausgang.grad, x, horner(ausgang.a, ausgang.grad, x));
    if (scheibe)
        return true;
    const double naehe = std::max(1e-3 * (std::fabs(re) + im), 2 * im);
    int dort = std::fabs(re) <= naehe ? ausgang.nullBeiNull : 0;
    double summe = 2 * re;
    for (const auto& [w, art] : reelle)
        if (std::fabs(w - re) <= naehe) {
            ++dort;
            summe += w;
        }
    double x = summe / (dort + 2);
    return mehrfachBeiRundung(ausgang.a, ausgang.grad, dort + 2, x, naehe);
}

// The factor x² + p·x + q that the pair search divides a[0..m] by, handed
// on as what it is: two real zeros the scan did not separate, a double
// real zero split off the axis by the divisions, or a complex pair.
void paarEinordnen(const std::vector<double>& a, int m, double p, double q, double winkel,
                   const Ausgangspolynom& ausgang, std::vector<Fund>& reelle, std::vector<KomplexesPaar>& paare)
{
    const double re = -p / 2;
    const double diskriminante = re * re - q;
    if (diskriminante >= 0) {
        // The larger one from the root, the other from the product q.
        const double d = std::sqrt(diskriminante);
        const double gross = re >= 0 ? re + d : re - d;
        const double klein = gross != 0 ? q / gross : 0.0;
        const Fundart art = d == 0 ? Fundart::Beruehrpunkt : Fundart::Vorzeichenwechsel;
        reelle.push_back({gross, art});
        reelle.push_back({klein, art});
    } else if (imRauschen(a, m, re, horner(a, m, re))
               || mehrfacheNullstelleImPaar(ausgang, reelle, re, std::sqrt(-diskriminante))) {
        // The polynomial is 0 at the pair's real part within rounding.
        reelle.push_back({re, Fundart::Beruehrpunkt});
        reelle.push_back({re, Fundart::Beruehrpunkt});
    } else {
        // The factor refined once more on the polynomial as given, when
        // that keeps it: the divisions before have rounded the one it was
        // found on.
        double p0 = p, q0 = q;
        const bool nah = quadratischerFaktor(ausgang.a, ausgang.grad, p0, q0)
                         && std::fabs(p0 - p) <= 1e-6 * (std::fabs(p) + std::sqrt(q))
                         && std::fabs(q0 - q) <= 1e-6 * q && p0 * p0 / 4 < q0;
        const double pf = nah ? p0 : p, qf = nah ? q0 : q;
        const double im = std::sqrt(qf - pf * pf / 4);
        paare.push_back({-pf / 2, std::sin(winkel) < 0 ? -im : im, pf, qf});
    }
}

// Newton's steps on the polynomial as given while they lower |p|: a zero
// found after divisions carries their rounding.
void einzelneVerfeinern(const Ausgangspolynom& ausgang, double& w)
{
    for (int schritt = 0; schritt < newtonSchritte; ++schritt) {
        const double y = horner(ausgang.a, ausgang.grad, w);
        const double ableitung = taylorkoeffizient(ausgang.a, ausgang.grad, 1, w).first;
        if (y == 0 || ableitung == 0)
            break;
        const double neu = w - y / ableitung;
        if (!std::isfinite(neu) || !(std::fabs(horner(ausgang.a, ausgang.grad, neu)) < std::fabs(y)))
            break;
        w = neu;
    }
}

// Whether the zeros i to j - 1 of the sorted list all lie nearer to z than
// the zeros beside them (the zero 0 split off among these when null > 0):
// one multiple zero's zeros are scattered around it, and a run that
// reaches past a neighbour at z (-1 beside the double zero 0.5 of
// (x + 1)(x - 1)(x - 0.5)²) is none.
bool beieinander(const std::vector<Fund>& reelle, size_t i, size_t j, double z, int null)
{
    double weitester = 0;
    for (size_t t = i; t < j; ++t)
        weitester = std::max(weitester, std::fabs(reelle[t].first - z));
    double naechster = null > 0 ? std::fabs(z) : std::numeric_limits<double>::infinity();
    if (i > 0)
        naechster = std::min(naechster, std::fabs(reelle[i - 1].first - z));
    if (j < reelle.size())
        naechster = std::min(naechster, std::fabs(reelle[j].first - z));
    return weitester < naechster;
}

// The real zeros found, in ascending order: those of one multiple zero (the
// largest run of neighbours at whose mean the polynomial as given has a
// zero that often) as that zero, each single one refined, and the zero 0
// split off before among them.
void reelleOrdnen(const Ausgangspolynom& ausgang, std::vector<Fund>& reelle)
{
    std::stable_sort(reelle.begin(), reelle.end(), [](const Fund& x, const Fund& y) { return x.first < y.first; });
    for (size_t i = 0; i < reelle.size();) {
        size_t ende = i + 1;
        for (size_t j = reelle.size(); j > i + 1; --j) {
            double summe = 0;
            for (size_t t = i; t < j; ++t)
                summe += reelle[t].first;
            double mitte = summe / double(j - i);
            // The zero 0 split off before counts where the run spans it (-1
            // and 1 of x⁴ - x² are no double zero at their mean).
            const int dort = reelle[i].first <= 0 && reelle[j - 1].first >= 0 ? ausgang.nullBeiNull : 0;
            if (mehrfachBeiRundung(ausgang.a, ausgang.grad, int(j - i) + dort, mitte,
                                   reelle[j - 1].first - reelle[i].first)
                && beieinander(reelle, i, j, mitte, dort == 0 ? ausgang.nullBeiNull : 0)) {
                for (size_t t = i; t < j; ++t)
                    reelle[t].first = mitte;
                ende = j;
                break;
            }
        }
        if (ende == i + 1)
            einzelneVerfeinern(ausgang, reelle[i].first);
        i = ende;
    }
    // The zero 0 of multiplicity k as the scan meets one: a sign change when
    // k is odd, then alternately a touching point and a sign change.
    auto stelle =
        std::lower_bound(reelle.begin(), reelle.end(), 0.0, [](const Fund& x, double w) { return x.first < w; });
    for (int k = ausgang.nullBeiNull; k > 0; --k)
        stelle = std::next(
            reelle.insert(stelle, {0.0, k % 2 ? Fundart::Vorzeichenwechsel : Fundart::Beruehrpunkt}));
}

} // namespace

Suchende polynomZerlegen(std::vector<double>& a, int& n, const Suchvariante& v,
                         const std::function<void(double w, Fundart art)>& reell,
                         const std::function<void(const KomplexesPaar& paar)>& komplex)
{
    if (!normieren(a, n))
        return Suchende::Fertig;
    Ausgangspolynom ausgang{std::vector<double>(a.begin(), a.begin() + n + 1), n, 0};
    // A coefficient beyond the number range (an endless leading one divided
    // into the others is no number) is refused before any zero is taken.
    if (!std::all_of(ausgang.a.begin(), ausgang.a.end(), [](double c) { return std::isfinite(c); }))
        return Suchende::Ausserhalb;
    ausgang.nullBeiNull = nullBeiNullAbspalten(a, n);

    // The real zeros wait until all are found: those of one multiple zero
    // are taken together, each single one is refined on the polynomial as
    // given, and they are handed on in ascending order before the pairs.
    std::vector<Fund> reelle;
    std::vector<KomplexesPaar> paare;
    auto abgeben = [&](Suchende ende) {
        reelleOrdnen(ausgang, reelle);
        if (reell)
            for (const auto& [w, art] : reelle)
                reell(w, art);
        if (komplex)
            for (const KomplexesPaar& k : paare)
                komplex(k);
        return ende;
    };

    // The real zeros one pass of the scan at a time, each divided out.
    double R = 0;
    const int gradAnfang = n;
    for (int gefunden = 0; gefunden < gradAnfang; ++gefunden) {
        if (!imZahlbereich(a, n, R))
            return abgeben(Suchende::Ausserhalb);
        double w = 0;
        Fundart art = Fundart::Vorzeichenwechsel;
        if (!reelleNullstelleFinden(a, n, R, v, w, art))
            break;
        reelle.push_back({w, art});
        linearAbspalten(a, n, w);
    }

    // Then the complex pairs, each divided out as its quadratic factor.
    int m = n;
    for (int komplexGefunden = 0; komplexGefunden < n; komplexGefunden += 2) {
        double p = 0, q = 0, winkel = 1;
        if (m > 8 || m < 2 || !paarFinden(a, m, p, q, winkel))
            return abgeben(Suchende::KeineKonvergenz);
        paarEinordnen(a, m, p, q, winkel, ausgang, reelle, paare);
        quadratischAbspalten(a, m, p, q);
    }
    return abgeben(Suchende::Fertig);
}

namespace {

QString suchendeText(Suchende e, const QString& keineKonvergenz)
{
    switch (e) {
    case Suchende::Ausserhalb: return zahlenbereichText();
    case Suchende::KeineKonvergenz: return keineKonvergenz;
    case Suchende::Fertig: break;
    }
    return {};
}

const QString pm = QString(QChar(0x00B1));

} // namespace

std::vector<QString> PolynomNullstellenBerechnen(std::vector<double>& a, int& n, int modus)
{
    std::vector<QString> zeilen;
    Nullstellentabelle& tab = nullstellenTabelle();
    int cursor = 1;
    auto eintragen = [&](double w) {
        // The table's column of zeros: the pattern's digits as they stand (a
        // zero reached from below reads 0,000, not -0,000); equal texts are
        // one zero counted again.
        const QString t = ergebnisText(Rechenwert::mitFehler(w, 0), Ergebnismuster::festesMuster("###0.000")).gezeigt;
        if (cursor > 1 && tab.zeile1[size_t(cursor - 2)] == t) {
            QString& v = tab.zeile1[size_t(cursor - 1)];
            v = ganzText(v.toInt() + 1);
        } else if (cursor + 1 <= 20) {
            tab.zeile1[size_t(cursor)] = t;
            tab.zeile1[size_t(cursor + 1)] = QStringLiteral("1");
            cursor += 2;
        }
    };
    auto reell = [&](double w, Fundart) {
        if (modus == 1)
            zeilen.push_back(ZahlAmPunktAusrichten(w));
        else if (modus == 2)
            eintragen(w);
    };
    // The table holds real zeros only; what is left of a multiple real zero
    // comes as real zeros from the search.
    auto komplex = [&](const KomplexesPaar& k) {
        if (modus == 1)
            zeilen.push_back(ZahlAmPunktAusrichten(k.re) + QLatin1Char(' ') + pm + QLatin1Char(' ')
                             + ZahlAmPunktAusrichten(k.im) + QStringLiteral(" i"));
    };
    const Suchende e = polynomZerlegen(a, n, nullstellenVariante, reell, komplex);
    // A search that gave up may have left zeros unfound, real ones among
    // them: its message keeps the table of mode 2 from reading as complete.
    if ((modus == 1 || modus == 2) && e != Suchende::Fertig)
        zeilen.push_back(suchendeText(e, QStringLiteral("Keine Konvergenz")));
    return zeilen;
}

std::vector<QString> PolynomZerlegenR(std::vector<double>& a, int& n)
{
    if (a.size() < koeffizientenPlaetze)
        a.resize(koeffizientenPlaetze, 0.0);
    const std::vector<double> gesichert = a;
    const int gradGesichert = n;
    std::vector<QString> zeilen;
    // The factor of the zero 0 is x; one of a zero beside it keeps its sign.
    auto reell = [&](double w, Fundart) {
        zeilen.push_back(w == 0 ? QStringLiteral("x")
                                : QStringLiteral("(x ") + (w < 0 ? QLatin1Char('+') : QLatin1Char('-'))
                                      + ZahlAmPunktAusrichten(std::fabs(w)) + QLatin1Char(')'));
    };
    auto komplex = [&](const KomplexesPaar& k) {
        zeilen.push_back(QString::fromUtf8("(x\u00B2") + (k.p < 0 ? QLatin1Char('-') : QLatin1Char('+'))
                         + ZahlAmPunktAusrichten(std::fabs(k.p)) + QStringLiteral("x+") + ZahlAmPunktAusrichten(k.q)
                         + QLatin1Char(')'));
    };
    const Suchende e = polynomZerlegen(a, n, zerlegungsVariante, reell, komplex);
    if (e != Suchende::Fertig)
        zeilen.push_back(suchendeText(e, QStringLiteral("Keine Konvergenz")));
    a = gesichert;
    n = gradGesichert;
    return zeilen;
}

namespace {

// A factor of the Z factorisation: x + c1 or x² + c1 x + c2.
struct Faktor {
    bool quadratisch = false;
    double c1 = 0;
    double c2 = 0;
};

double vierStellen(double c, double null)
{
    return std::fabs(c) < null ? 0.0 : std::round(c * 1e4) / 1e4;
}

bool istGanz(double t)
{
    return t == std::floor(t);
}

QString ohneBlanks(QString t)
{
    t.remove(QLatin1Char(' '));
    return t;
}

// A coefficient of a factor over the whole numbers, which the search has
// rounded to a whole number already.
QString zt(double v)
{
    return ganzText(std::llround(v));
}

// The factor x - w of the whole zero w: "(x-2)", "(x+3)"; the zero 0 gives x.
QString linearerFaktor(double w)
{
    if (w == 0)
        return QStringLiteral("x");
    return ohneBlanks(QStringLiteral("(x") + (w > 0 ? QLatin1Char('-') : QLatin1Char('+')) + zt(std::fabs(w))
                      + QLatin1Char(')'));
}

// Divides rest (degree grad, leading 1) by the monic factor when the factor
// divides it: the remainder is 0 within the rounding of the division's
// terms (exactly 0 for whole numbers that doubles hold exactly). A factor
// rounded to whole numbers is written only then: the rounding must not
// make a factor the polynomial does not have.
bool abspalten(std::vector<double>& rest, int& grad, const std::vector<double>& faktor)
{
    const int d = int(faktor.size()) - 1;
    if (d < 1 || d > grad)
        return false;
    std::vector<double> r(rest.begin(), rest.begin() + grad + 1), betrag(size_t(grad) + 1);
    for (int i = 0; i <= grad; ++i)
        betrag[size_t(i)] = std::fabs(r[size_t(i)]);
    for (int i = 0; i <= grad - d; ++i) {
        const double q = r[size_t(i)];
        for (int k = 1; k <= d; ++k) {
            r[size_t(i + k)] -= q * faktor[size_t(k)];
            betrag[size_t(i + k)] += std::fabs(q * faktor[size_t(k)]);
        }
    }
    for (int i = grad - d + 1; i <= grad; ++i)
        if (!imRundungsrauschen(r[size_t(i)], betrag[size_t(i)], grad + 1, einheitenJeGlied))
            return false;
    for (int i = 0; i <= grad - d; ++i)
        rest[size_t(i)] = r[size_t(i)];
    grad -= d;
    return true;
}

} // namespace

QString PolynomZerlegenZ(std::vector<double>& a, int& n)
{
    if (a.size() < koeffizientenPlaetze)
        a.resize(koeffizientenPlaetze, 0.0);
    const std::vector<double> gesichert = a;
    const int gradGesichert = n;
    auto zurueck = [&](const QString& t) {
        a = gesichert;
        n = gradGesichert;
        return t;
    };
    if (a[0] != 1)
        return zurueck(englischeOberflaeche() ? QStringLiteral(" Enter again with ao = 1")
                                              : QStringLiteral(" Neueingabe mit ao = 1"));
    for (int i = 1; i <= n && i < int(koeffizientenPlaetze); ++i)
        if (a[size_t(i)] != std::floor(a[size_t(i)]))
            return zurueck(englischeOberflaeche()
                               ? QStringLiteral(" Coefficients are not whole numbers - normalise the polynomial!")
                               : QStringLiteral(" Koeffizienten sind nicht ganzzahlig - Polynom normieren!"));

    QString text;
    std::vector<Faktor> liste;
    // What is left of the polynomial once the written factors are divided out.
    std::vector<double> rest(a.begin(), a.begin() + n + 1);
    int restGrad = n;
    auto reell = [&](double w, Fundart art) {
        // A whole touching point is written at once; one that is not whole
        // (±√2 of (x² - 2)²) waits in the list for its partners like any
        // other zero.
        const double zahl = std::fabs(w) < 0.001 ? 0.0 : std::round(w * 1e4) / 1e4;
        if (art == Fundart::Beruehrpunkt && istGanz(zahl) && abspalten(rest, restGrad, {1.0, -zahl})) {
            text += linearerFaktor(zahl);
        } else if (liste.size() < 20) {
            liste.push_back({false, -w, 0});
        }
    };
    auto komplex = [&](const KomplexesPaar& k) {
        if (liste.size() < 20)
            liste.push_back({true, k.p, k.q});
    };
    if (polynomZerlegen(a, n, zerlegungsVariante, reell, komplex) != Suchende::Fertig)
        return zurueck(text + faktorNichtGefunden());

    // The stored factors that are whole by themselves.
    const bool warenFaktoren = !liste.empty();
    for (size_t i = 0; i < liste.size();) {
        const Faktor& f = liste[i];
        const double t1 = vierStellen(f.c1, 0.001);
        const double t2 = vierStellen(f.c2, 0.001);
        if (!istGanz(t1) || !istGanz(t2)
            || !abspalten(rest, restGrad, f.quadratisch ? std::vector<double>{1.0, t1, t2} : std::vector<double>{1.0, t1})) {
            ++i;
            continue;
        }
        if (f.quadratisch)
            text += ohneBlanks(QString::fromUtf8("(x\u00B2") + (f.c1 > 0 ? QLatin1Char('+') : QLatin1Char('-'))
                               + zt(std::fabs(t1)) + QLatin1Char('x') + (f.c2 > 0 ? QLatin1Char('+') : QLatin1Char('-'))
                               + zt(std::fabs(t2)) + QLatin1Char(')'));
        else
            text += linearerFaktor(-t1);
        liste.erase(liste.begin() + std::ptrdiff_t(i));
    }
    if (warenFaktoren && liste.empty())
        return zurueck(text);

    // Products of two, three and more of the remaining factors.
    for (;;) {
        const size_t N = liste.size();
        bool gefunden = false;
        for (size_t k = 2; k <= N && !gefunden; ++k) {
            std::vector<size_t> wahl(k);
            for (size_t i = 0; i < k; ++i)
                wahl[i] = i;
            for (;;) {
                std::vector<double> b{1.0};
                for (size_t j = 0; j < k; ++j) {
                    const Faktor& f = liste[wahl[j]];
                    const size_t d = b.size() - 1;
                    std::vector<double> neu(d + (f.quadratisch ? 3 : 2), 0.0);
                    for (size_t i = 0; i < neu.size(); ++i) {
                        double v = i <= d ? b[i] : 0.0;
                        if (i >= 1 && i - 1 <= d)
                            v += f.c1 * b[i - 1];
                        if (f.quadratisch && i >= 2 && i - 2 <= d)
                            v += f.c2 * b[i - 2];
                        neu[i] = v;
                    }
                    b = std::move(neu);
                }
                const size_t d = b.size() - 1;
                bool alleGanz = true;
                std::vector<double> ganzzahlig{1.0};
                for (size_t i = 1; i <= d; ++i) {
                    ganzzahlig.push_back(vierStellen(b[i], 0.0001));
                    alleGanz = alleGanz && istGanz(ganzzahlig.back());
                }
                if (alleGanz && abspalten(rest, restGrad, ganzzahlig)) {
                    QString t = QStringLiteral("(");
                    for (size_t i = 0; i < d; ++i) {
                        const double c = b[i + 1];
                        const double zwei = std::fabs(c) < 0.0001 ? 0.0 : std::round(std::fabs(c) * 100) / 100;
                        t += QStringLiteral("x^") + zt(double(d - i)) + (c > 0 ? QLatin1Char('+') : QLatin1Char('-'))
                             + zt(zwei);
                    }
                    text += ohneBlanks(t + QLatin1Char(')'));
                    for (size_t j = k; j-- > 0;)
                        liste.erase(liste.begin() + std::ptrdiff_t(wahl[j]));
                    gefunden = true;
                    break;
                }
                // The next combination in lexicographic order.
                size_t i = k;
                while (i-- > 0 && wahl[i] == N - k + i) {
                }
                if (i == size_t(-1))
                    break;
                ++wahl[i];
                for (size_t j = i + 1; j < k; ++j)
                    wahl[j] = wahl[j - 1] + 1;
            }
        }
        if (!gefunden)
            return zurueck(text + faktorNichtGefunden());
        if (liste.empty())
            return zurueck(text);
    }
}

} // namespace kx

#pragma once
// Zeros of a polynomial given by its coefficients, and its factorisations
// over R and over Z. A scan along the real axis finds the real zeros one at
// a time (sign changes and touching points) and divides each out; then a
// descent in polar coordinates finds the complex zeros pair by pair.
//
// Coefficient arrays hold the leading coefficient in entry 0 and the
// constant in entry n; the routines change the array and the degree they
// are given (callers fill them again before every call).
#include <QString>

#include <array>
#include <cstddef>
#include <functional>
#include <vector>

namespace kx {

// The entries of a coefficient array: a polynomial of degree up to 20. The
// routines extend a shorter array to as many.
inline constexpr std::size_t koeffizientenPlaetze = 21;

// The real zeros with their multiplicities as the rational window reads
// them: in zeile1, positions 1, 3, 5, ... the zero ("###0.000"), positions
// 2, 4, 6, ... its multiplicity ("1", "2", ...); positions 1 to 20.
struct Nullstellentabelle {
    std::array<QString, 21> zeile1;
    std::array<QString, 21> zeile2;
    void leeren();
};
Nullstellentabelle& nullstellenTabelle();

// The polynomial of degree m <= 8 right-aligned in nine numbers c0..c8, the
// set the complex search works on.
using Suchkoeffizienten = std::array<double, 9>;
double PolynomRealteil(const Suchkoeffizienten& c, float r, double phi);
double PolynomImaginaerteil(const Suchkoeffizienten& c, float r, double phi);
double PolynomAbweichung(const Suchkoeffizienten& c, float r, double phi);

// x rounded to six decimals in a field of 11 characters with the point in
// column 5: "   1.500000", "  -0.250000", "   0.000000"; a number with more
// than four characters before its point widens the field ("-12345.000000").
QString ZahlAmPunktAusrichten(double x);

// How the search treats what it finds. A touching point is a lowest sample
// of |p| at which p, looked at closely, is 0.
struct Suchvariante {
    // Sign-change refinement: false keeps a provisional zero and ends when
    // the step falls below 1e-99 or a sample is 0; true ends at |y| < 1e-25.
    bool grob = false;
};
inline constexpr Suchvariante nullstellenVariante{false};
inline constexpr Suchvariante zerlegungsVariante{true};

enum class Fundart { Vorzeichenwechsel, Beruehrpunkt };

// How a search ended.
enum class Suchende {
    Fertig,
    Ausserhalb,        // a coefficient (or one divided by the leading one) is beyond the number range
    KeineKonvergenz,   // a complex pair was not found after 200 restarts
};

// The complex search gives up after this many random restarts.
inline constexpr int komplexNeustarts = 200;

// One pass of the real scan over a[0..n] (leading coefficient 1) with the
// bound R carried from pass to pass: true with the zero w and how it was
// seen, false when the scan passes R without one. (polynomZerlegen scans a
// polynomial whose bound R is too wide for steps of 0.1 scaled to a
// narrower bound instead.)
bool ReelleNullstelleSuchen(const std::vector<double>& a, int n, double& R, const Suchvariante& v, double& w,
                            Fundart& art);
// Finds one complex zero r·e^(i phi) of the polynomial in c; false after the
// restarts are spent.
bool KomplexesPaarSuchen(const Suchkoeffizienten& c, float& r, double& phi);

// A complex pair as it is handed on: the zeros re ± im·i (im with the sign
// of the angle the search found) and their factor x² + p·x + q.
struct KomplexesPaar {
    double re = 0, im = 0;
    double p = 0, q = 0;
};

// The whole search: removes leading zero coefficients (the degree drops),
// makes the leading coefficient 1, splits off the zero 0 that trailing zero
// coefficients state (exactly 0, with its multiplicity), then hands every
// real zero to reell
// (and divides it out) and every complex pair to komplex (and divides it
// out), all real zeros before the first pair. A pair the descent finds is
// refined in double (Newton on its quadratic factor) and taken only when
// dividing by its factor leaves a remainder within the rounding of the
// coefficients; a pair whose factor has real zeros, or that is what the
// divisions left of a multiple real zero (the polynomial as given is 0
// within rounding at its real part and at the real points as far from it
// as the pair, or has a zero as many times as the pair and the real zeros
// found near it count at their mean), is handed on as two real zeros. The real zeros come in
// ascending order; those of one multiple zero (the polynomial and its
// derivatives 0 within rounding at their mean) as that zero, each single
// one refined on the polynomial as given. a is extended to
// koeffizientenPlaetze entries.
Suchende polynomZerlegen(std::vector<double>& a, int& n, const Suchvariante& v,
                         const std::function<void(double w, Fundart art)>& reell,
                         const std::function<void(const KomplexesPaar& paar)>& komplex);

// Mode 1: returns one line per real zero, then one per complex pair
// ("   0.707107 ±    0.707107 i"). Mode 2: enters the real zeros into
// nullstellenTabelle (equal neighbours merged) and returns nothing but the
// message of a search that gave up. Other modes only compute. A search
// that gives up ends the list with "Keine Konvergenz" or, when a
// coefficient is beyond the number range, the message for a number too
// large.
std::vector<QString> PolynomNullstellenBerechnen(std::vector<double>& a, int& n, int modus);

// One line per factor: "(x -   2.000000)", "(x²+   2.000000x+   5.000000)";
// the factor of the zero 0 is "x". The caller's entries 0..n and degree
// are put back.
std::vector<QString> PolynomZerlegenR(std::vector<double>& a, int& n);

// The factors with whole-number coefficients written side by side, such as
// "(x-1)(x-2)", "x(x+1)" or "(x^2+0x^1-2)"; the input messages for a leading
// coefficient other than 1 and for coefficients that are not whole. The
// caller's entries 0..n and degree are put back.
QString PolynomZerlegenZ(std::vector<double>& a, int& n);

} // namespace kx

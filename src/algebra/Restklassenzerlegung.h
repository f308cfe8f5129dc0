#pragma once
// Factorising a polynomial modulo m: the arithmetic of the residues 0..m-1,
// reading the coefficients into residues and making the polynomial monic,
// and the search that divides it by every monic candidate of degree 1 up to
// half its degree, writing the result lines as it goes.
#include <QString>

#include <array>
#include <functional>

namespace kx {

// The moduli the factorisation takes: products of two residues stay within
// 64 bits, and every residue within the signed 32-bit range.
inline constexpr long long restklassenModulMin = 2;
inline constexpr long long restklassenModulMax = 2147483647;
inline constexpr int restklassenGradMax = 9;

// The arithmetic on the residues 0..m-1 (m from 1 to restklassenModulMax).
// Remainders take the sign of the dividend.
struct Restklassen {
    long long m = 7;

    // (z1 * z2) mod m.
    long long malmod(long long z1, long long z2) const { return (z1 * z2) % m; }
    // z1 - z2, plus m while it is negative (at most twice), then mod m.
    long long submod(long long z1, long long z2) const
    {
        long long r = z1 - z2;
        for (int k = 0; k < 2 && r < 0; ++k)
            r += m;
        return r % m;
    }
    // 0 when z1 is 0; otherwise the largest i in 1..m with (z2 * i) mod m =
    // z1, and 0 when there is none. Found by the extended Euclidean
    // algorithm, so it takes no more than a few dozen steps for any m.
    long long divmod(long long z1, long long z2) const;
};

// Coefficients, index 0 the highest power x^n, index n the constant.
using Restklassenpolynom = std::array<long long, 21>;

// A coefficient as a residue 0..m-1: a whole number c becomes c mod m; a
// fractional part below about 0.999 counts as nothing.
long long restklasseVon(double c, long long m);

// The candidates a full search of degree n modulo m tries: the sum of m^d
// for d = 1 to n/2 (as a double, so that it cannot overflow).
double restklassenKandidaten(long long m, int n);

// The run of one factorisation, for the window: what it appends to the
// result box, and the chance to let events through.
struct Zerlegungsmelder {
    // Appends text to the result lines ("\n" ends a line).
    std::function<void(const QString&)> ausgabe;
    // Called about every abstandMs milliseconds with the candidate about to
    // be tried (g[0] = 1, g[1..d] its lower coefficients) and its degree d.
    // False stops the search. Without it the search runs through.
    std::function<bool(const Restklassenpolynom& g, int d)> durchlassen;
    int abstandMs = 20;
};

struct Zerlegungslauf {
    enum class Ende { fertig, abgebrochen, ungueltig, zuVieleSchritte };
    Ende ende = Ende::fertig;
    long long kandidaten = 0;      // long divisions made
    Restklassenpolynom g{};        // the candidate counter at the end
    int d = 0;                     // its degree
};

// The text of the refused input: " Eingabe ungültig" (" invalid input").
QString restklassenUngueltigText();

// Factorises the polynomial of degree n with the coefficients roh (index 0
// the leading one, read as typed) modulo m, appending to the result lines:
// "mod 7: 1x^2+3x^1+2" and a line break, then the factors found, as
// "(1x^1+1)", and the rest as the last factor "( 1x^ 1+ 2)" and a line
// break; or " nicht zerlegbar in Z/( 7)" and a line break. A stop appends
// a line break after what was written so far.
//
// Refused, with one line of their text and nothing else: m not a whole
// number from restklassenModulMin to restklassenModulMax, n outside 0 to
// restklassenGradMax, a coefficient that is not finite, a leading
// coefficient without an inverse modulo m, 0 included (" Eingabe ungültig");
// more candidates than the shared bound of steps (the text names the
// modulus and the degree: Schrittmass::Restklassen).
Zerlegungslauf restklassenZerlegen(const std::array<double, 10>& roh, int n, double m, const Zerlegungsmelder& melder);

} // namespace kx

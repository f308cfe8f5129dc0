#pragma once
// The addresses of the formula tables ("page#section"), which every window
// that opens them passes as the one argument of "lexiva.exe".
#include <QString>

#include <array>

namespace kx {

enum class Formelthema {
    Index,                  // the contents
    Primzahlen,             // primes, divisibility rules, prime factors, gcd and lcm
    RechtwinkligesDreieck,  // Pythagoras, the leg and altitude theorems, sine, cosine, tangent
    BeliebigesDreieck,      // angle sum, laws of sines and cosines, area, heights
    Quaternionen,           // product, conjugate, norm
    Integrale,              // basic antiderivatives and rules
};

struct Formeladresse {
    Formelthema thema;
    const char* adresse;
};

inline constexpr std::array<Formeladresse, 6> formeladressen{{
    {Formelthema::Index, "index.htm"},
    {Formelthema::Primzahlen, "primzahlen.htm"},
    {Formelthema::RechtwinkligesDreieck, "figuren.htm#rechtwinklig"},
    {Formelthema::BeliebigesDreieck, "figuren.htm#beliebig"},
    {Formelthema::Quaternionen, "zahlen.htm#quaternionen"},
    {Formelthema::Integrale, "analysis.htm#integrale"},
}};

// The address of a topic.
QString formeladresse(Formelthema thema);

// The folder of the formula pages in the work folder.
inline constexpr const char* formelseitenOrdner = "lexiva";

} // namespace kx

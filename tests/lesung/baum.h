#pragma once
// Terms of the language as trees, written out as a user types them and
// valued by the language's rules in plain C++ (never by the program's
// evaluator): the real codes with their own constants (pi is 3.14159,
// arccos and arccot start from 1.5708) and the complex codes with their
// powers and logarithms on the exact argument of a number in [0, 2pi) (the
// rounded angles 1.57 and 4.71 are what a window shows, never what a
// computation takes). The property tests
// generate these trees and compare what the readers make of the text with
// the tree's value.
#include <algorithm>
#include <cmath>
#include <complex>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lesung {

struct Knoten;
using Baum = std::shared_ptr<const Knoten>;

struct Knoten {
    enum class Art {
        Zahl,      // a number as typed ("2,5", "3"), imaginary with "i" ("2i")
        Exponent,  // a number with an exponent ("1,5E3"), which a term does not read
        Buchstabe, // a window's letter or x, in the case typed
        Pi,        // pi, in the case typed
        Konstante, // a user constant's name
        Funktion,  // a function word with its bracketed argument
        EHoch,     // "e^" and its single operand
        Mal,       // a product, glued or with "*"
        Durch,
        Hoch,
        Summe,     // a sum: an optional leading minus, then terms with "+" or "-"
        Klammer,
    };
    Art art;
    std::string text{};    // the number, letter, word or name as typed
    double zahl = 0;       // a number's or a constant's value
    bool imaginaer = false;
    char buchstabe = 0;    // the letter (lower case) whose value is taken
    // A product: written glued in the typed form, with a blank between.
    bool geklebt = false, blank = false;
    // A sum: the leading minus and the signs between its terms.
    bool minus = false;
    std::string zeichen{};
    std::vector<Baum> kinder{};
};

inline Baum knoten(Knoten k)
{
    return std::make_shared<const Knoten>(std::move(k));
}

// ---- Writing out ---------------------------------------------------------

enum class Form { Geklebt, Stern };

std::string schreiben(const Baum& b, Form f);

// Whether the node stands for itself as the operand of "^" (and as its
// base): a plain number, a letter, pi, a name, a bracket, or a function word
// that binds closer than "^" (the evaluator takes sqr, abs and int after it:
// "sqr(2)^2" is the root of 4).
inline bool einzelOperand(const Knoten& k)
{
    switch (k.art) {
    case Knoten::Art::Zahl:
        return !k.imaginaer;
    case Knoten::Art::Buchstabe:
    case Knoten::Art::Pi:
    case Knoten::Art::Konstante:
    case Knoten::Art::Klammer:
        return true;
    case Knoten::Art::Funktion: {
        std::string w;
        for (const char c : k.text)
            w += char(std::toupper(static_cast<unsigned char>(c)));
        return w != "SQR" && w != "ABS" && w != "INT";
    }
    default:
        return false;
    }
}

inline std::string geklammert(const Baum& b, Form f)
{
    return "(" + schreiben(b, f) + ")";
}

inline std::string schreiben(const Baum& b, Form f)
{
    const Knoten& k = *b;
    using A = Knoten::Art;
    switch (k.art) {
    case A::Zahl:
    case A::Exponent:
    case A::Buchstabe:
    case A::Pi:
    case A::Konstante:
        return k.text;
    case A::Funktion:
        return k.text + "(" + schreiben(k.kinder[0], f) + ")";
    case A::EHoch:
        return k.text + "^" + schreiben(k.kinder[0], f);
    case A::Klammer:
        return geklammert(k.kinder[0], f);
    case A::Hoch: {
        const std::string basis =
            einzelOperand(*k.kinder[0]) ? schreiben(k.kinder[0], f) : geklammert(k.kinder[0], f);
        return basis + "^" + schreiben(k.kinder[1], f);
    }
    case A::Durch: {
        // "/" groups from the left and comes before "*": the divisor is
        // bracketed unless it is a power or a single operand.
        const Knoten& r = *k.kinder[1];
        const bool rechtsKlammer = !(einzelOperand(r) || r.art == A::Hoch || r.art == A::EHoch
                                     || r.art == A::Funktion);
        const Knoten& l = *k.kinder[0];
        const bool linksKlammer = l.art == A::Summe;
        return (linksKlammer ? geklammert(k.kinder[0], f) : schreiben(k.kinder[0], f)) + "/"
               + (rechtsKlammer ? geklammert(k.kinder[1], f) : schreiben(k.kinder[1], f));
    }
    case A::Mal: {
        auto seite = [&](const Baum& s) {
            return s->art == A::Summe ? geklammert(s, f) : schreiben(s, f);
        };
        const std::string l = seite(k.kinder[0]), r = seite(k.kinder[1]);
        if (f == Form::Stern || !k.geklebt)
            return l + "*" + r;
        return l + (k.blank ? " " : "") + r;
    }
    case A::Summe: {
        std::string s = k.minus ? "-" : "";
        for (size_t i = 0; i < k.kinder.size(); ++i) {
            if (i > 0)
                s += k.zeichen[i - 1];
            s += k.kinder[i]->art == A::Summe ? geklammert(k.kinder[i], f) : schreiben(k.kinder[i], f);
        }
        return s;
    }
    }
    return {};
}

// ---- Values --------------------------------------------------------------

// The values the letters take: x and the window's letters.
using Belegung = std::map<char, double>;

// A value as the tree gives it: nothing where the language fails (a
// division by zero, a root of a negative number, an overflow); knapp where
// the value lies so near a jump or the edge of a domain (int, sgn, a root
// of about 0) that the evaluator's order of rounding may decide it.
template <class T>
struct Wert {
    std::optional<T> v;
    bool knapp = false;
    T groesste = 0; // the largest magnitude met on the way
};

inline constexpr double kPi = 3.14159;       // the language's pi
inline constexpr double kHalbPi = 1.5708;    // arccos and arccot start from it
inline constexpr double kNahe = 1e-9;

// The value of a real function word by the language's codes; nothing for a
// word it has no rule for here.
template <class T>
std::optional<T> reelleFunktion(std::string_view wort, T v, bool& fehler, bool& knapp)
{
    auto nahe = [&](T a) { return std::fabs(a) < T(kNahe); };
    fehler = false;
    if (wort == "SIN")
        return std::sin(v);
    if (wort == "COS")
        return std::cos(v);
    if (wort == "TAN")
        return std::tan(v);
    if (wort == "COT") {
        knapp = knapp || nahe(v);
        fehler = v == 0;
        return fehler ? T(0) : 1 / std::tan(v);
    }
    if (wort == "ARCSIN" || wort == "ARCCOS") {
        knapp = knapp || nahe(std::fabs(v) - 1);
        fehler = std::fabs(v) >= 1;
        if (fehler)
            return T(0);
        const T a = std::atan(v / std::sqrt(1 - v * v));
        return wort == "ARCSIN" ? a : T(kHalbPi) - a;
    }
    if (wort == "ARCTAN")
        return std::atan(v);
    if (wort == "ARCCOT")
        return T(kHalbPi) - std::atan(v);
    if (wort == "SINH")
        return (std::exp(v) - std::exp(-v)) / 2;
    if (wort == "COSH")
        return (std::exp(v) + std::exp(-v)) / 2;
    if (wort == "EXP")
        return std::exp(v);
    if (wort == "SQR") {
        knapp = knapp || nahe(v);
        fehler = v < 0;
        return fehler ? T(0) : std::sqrt(v);
    }
    if (wort == "LN") {
        knapp = knapp || nahe(v);
        fehler = v <= 0;
        return fehler ? T(0) : std::log(v);
    }
    if (wort == "ABS")
        return std::fabs(v);
    if (wort == "INT") {
        knapp = knapp || nahe(v - std::round(v));
        return std::floor(v);
    }
    if (wort == "SGN") {
        knapp = knapp || nahe(v);
        return T(v > 0 ? 1 : v < 0 ? -1 : 0);
    }
    return std::nullopt;
}

inline std::string gross(std::string w)
{
    for (char& c : w)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    return w;
}

template <class T>
Wert<T> reellerWert(const Baum& b, const Belegung& werte)
{
    using A = Knoten::Art;
    const Knoten& k = *b;
    Wert<T> w;
    auto fertig = [&](T v) {
        if (!std::isfinite(v)) {
            w.v.reset();
            return w;
        }
        w.v = v;
        w.groesste = std::max(w.groesste, T(std::fabs(v)));
        return w;
    };
    auto kind = [&](size_t i) {
        Wert<T> c = reellerWert<T>(k.kinder[i], werte);
        w.knapp = w.knapp || c.knapp;
        w.groesste = std::max(w.groesste, c.groesste);
        return c;
    };
    switch (k.art) {
    case A::Zahl:
    case A::Konstante:
        return fertig(T(k.zahl));
    case A::Exponent:
        return w; // no value: a term does not read it
    case A::Buchstabe:
        return fertig(T(werte.at(k.buchstabe)));
    case A::Pi:
        return fertig(T(kPi));
    case A::Klammer:
        return kind(0);
    case A::Funktion:
    case A::EHoch: {
        const Wert<T> a = kind(0);
        if (!a.v)
            return w;
        bool fehler = false;
        const std::optional<T> v =
            reelleFunktion<T>(k.art == A::EHoch ? "EXP" : gross(k.text), *a.v, fehler, w.knapp);
        if (!v || fehler)
            return w;
        return fertig(*v);
    }
    case A::Hoch: {
        const Wert<T> a = kind(0), e = kind(1);
        if (!a.v || !e.v)
            return w;
        const bool ganz = *e.v == std::round(*e.v);
        if (*a.v < 0)
            w.knapp = w.knapp || (!ganz && std::fabs(*e.v - std::round(*e.v)) < T(kNahe));
        if (*a.v < 0 && !ganz)
            return w;
        if (*a.v == 0 && *e.v < 0)
            return w;
        return fertig(std::pow(*a.v, *e.v));
    }
    case A::Durch: {
        const Wert<T> a = kind(0), d = kind(1);
        if (!a.v || !d.v)
            return w;
        w.knapp = w.knapp || std::fabs(*d.v) < T(kNahe);
        if (*d.v == 0)
            return w;
        return fertig(*a.v / *d.v);
    }
    case A::Mal: {
        const Wert<T> a = kind(0), c = kind(1);
        if (!a.v || !c.v)
            return w;
        return fertig(*a.v * *c.v);
    }
    case A::Summe: {
        T s = 0;
        for (size_t i = 0; i < k.kinder.size(); ++i) {
            const Wert<T> a = kind(i);
            if (!a.v)
                return w;
            const T v = i == 0 && k.minus ? -*a.v : *a.v;
            s = i == 0 ? v : k.zeichen[i - 1] == '-' ? s - v : s + v;
            w.groesste = std::max(w.groesste, T(std::fabs(s)));
        }
        return fertig(s);
    }
    }
    return w;
}

// A program's value beside the tree's: both fail, or both are values
// within what rounding in a different order gives. The noise of a double is
// what the tree's value in double and in long double differ by; a case
// whose value lies near a jump, beyond a sane range, or that rounds
// differently in double and in long double (ill-conditioned) says nothing.
// A small noise may still be amplified (a cot of 3 times the language's pi,
// which lies 8e-6 from 3 pi): the tolerance takes it a thousandfold. The
// one comparison of a real value with a tree's, for a term a window reads
// as for a number box.
enum class Vergleich { Gleich, Anders, Offen };

inline Vergleich reellVergleichen(const Baum& b, const Belegung& werte, std::optional<double> programm)
{
    const Wert<long double> lang = reellerWert<long double>(b, werte);
    const Wert<double> kurz = reellerWert<double>(b, werte);
    if (lang.knapp || kurz.knapp || lang.groesste > 1e9L || lang.v.has_value() != kurz.v.has_value())
        return Vergleich::Offen;
    if (!lang.v)
        return programm ? Vergleich::Anders : Vergleich::Gleich;
    const long double soll = *lang.v;
    const long double rauschen = std::fabs(soll - (long double)(*kurz.v));
    if (rauschen > 1e-7L * (1 + std::fabs(soll)))
        return Vergleich::Offen;
    if (!programm)
        return Vergleich::Anders;
    const long double toleranz = std::max(1e-9L * (1 + lang.groesste), 1000 * rauschen);
    return std::fabs((long double)(*programm) - soll) <= toleranz ? Vergleich::Gleich : Vergleich::Anders;
}

// Whether a tree holds a number the term language does not read.
inline bool mitExponent(const Baum& b)
{
    if (b->art == Knoten::Art::Exponent)
        return true;
    for (const Baum& k : b->kinder)
        if (mitExponent(k))
            return true;
    return false;
}

// ---- Complex values ------------------------------------------------------

using Komplex = std::complex<long double>;

// The argument of a number in [0, 2pi): 0 for 0, pi for the negative axis.
inline long double komplexesArgument(long double re, long double im)
{
    const long double w = std::atan2(im, re);
    return w < 0 ? w + 2 * 3.14159265358979323846264338327950288L : w;
}

inline std::optional<Komplex> komplexeFunktion(std::string_view wort, Komplex v)
{
    const long double a = v.real(), b = v.imag();
    if (wort == "EXP")
        return Komplex(std::exp(a) * std::cos(b), std::exp(a) * std::sin(b));
    if (wort == "SINH")
        return Komplex(std::cos(b) * std::sinh(a), std::sin(b) * std::cosh(a));
    if (wort == "COSH")
        return Komplex(std::cos(b) * std::cosh(a), std::sin(b) * std::sinh(a));
    if (wort == "SIN")
        return Komplex(std::sin(a) * std::cosh(b), std::cos(a) * std::sinh(b));
    if (wort == "COS")
        return Komplex(std::cos(a) * std::cosh(b), -std::sin(a) * std::sinh(b));
    if (wort == "TAN") {
        const long double n = std::cos(2 * a) + std::cosh(2 * b);
        if (n == 0)
            return std::nullopt;
        return Komplex(std::sin(2 * a) / n, std::sinh(2 * b) / n);
    }
    if (wort == "LN") {
        if (a == 0 && b == 0)
            return std::nullopt;
        return Komplex(0.5L * std::log(a * a + b * b), komplexesArgument(a, b));
    }
    if (wort == "SQR") {
        const long double m = std::sqrt(a * a + b * b);
        const long double im = std::sqrt((m - a) / 2);
        return Komplex(std::sqrt((m + a) / 2), b < 0 ? -im : im);
    }
    return std::nullopt;
}

// Whether the complex language has a rule for the word.
inline bool komplexesWort(std::string_view wort)
{
    return komplexeFunktion(wort, Komplex(0.5L, 0.25L)).has_value();
}

// Whether v lies on (or within rounding of) the real axis on the side
// given (1 positive, -1 negative, 0 none).
inline bool aufSchnitt(Komplex v, int seite)
{
    return seite != 0 && v.real() * seite > 0 && std::fabs(v.imag()) < 1e-9L * (1 + std::fabs(v.real()));
}

inline std::optional<Komplex> komplexerWert(const Baum& b, Komplex z, long double& groesste)
{
    using A = Knoten::Art;
    const Knoten& k = *b;
    auto fertig = [&](Komplex v) -> std::optional<Komplex> {
        if (!std::isfinite(v.real()) || !std::isfinite(v.imag()))
            return std::nullopt;
        groesste = std::max(groesste, std::abs(v));
        return v;
    };
    switch (k.art) {
    case A::Zahl:
        return fertig(k.imaginaer ? Komplex(0, k.zahl) : Komplex(k.zahl, 0));
    case A::Pi:
        return fertig(Komplex(kPi, 0));
    case A::Buchstabe:
        return fertig(z);
    case A::Klammer:
        return komplexerWert(k.kinder[0], z, groesste);
    case A::Funktion: {
        const auto a = komplexerWert(k.kinder[0], z, groesste);
        if (!a)
            return std::nullopt;
        // Beyond this, the hyperbolic parts overflow in doubles: no sane case.
        if (std::fabs(a->real()) > 300 || std::fabs(a->imag()) > 300)
            groesste = std::numeric_limits<long double>::infinity();
        // On a branch cut (ln on the positive axis, where the angle jumps
        // from 2pi to 0; the root on the negative one) rounding decides.
        const std::string wort = gross(k.text);
        if (aufSchnitt(*a, wort == "LN" ? 1 : wort == "SQR" ? -1 : 0))
            groesste = std::numeric_limits<long double>::infinity();
        const auto v = komplexeFunktion(wort, *a);
        return v ? fertig(*v) : std::nullopt;
    }
    case A::Hoch: {
        const auto a = komplexerWert(k.kinder[0], z, groesste), e = komplexerWert(k.kinder[1], z, groesste);
        if (!a || !e)
            return std::nullopt;
        // Only the exponent's real part counts; a whole one is a product.
        const long double r = std::abs(*a), phi = komplexesArgument(a->real(), a->imag()), c = e->real();
        if (r == 0)
            return c > 0 ? fertig(Komplex(0, 0)) : c == 0 ? fertig(Komplex(1, 0)) : std::nullopt;
        if (c == std::trunc(c) && std::fabs(c) <= 1024) {
            // whole: no angle taken
            Komplex p(1, 0);
            for (int n = 0; n < int(std::fabs(c)); ++n)
                p *= *a;
            return fertig(c < 0 ? Komplex(1, 0) / p : p);
        }
        if (aufSchnitt(*a, 1))
            groesste = std::numeric_limits<long double>::infinity();
        const long double rc = std::pow(r, c);
        return fertig(Komplex(rc * std::cos(c * phi), rc * std::sin(c * phi)));
    }
    case A::Durch: {
        const auto a = komplexerWert(k.kinder[0], z, groesste), d = komplexerWert(k.kinder[1], z, groesste);
        if (!a || !d || std::norm(*d) == 0)
            return std::nullopt;
        return fertig(*a / *d);
    }
    case A::Mal: {
        const auto a = komplexerWert(k.kinder[0], z, groesste), c = komplexerWert(k.kinder[1], z, groesste);
        if (!a || !c)
            return std::nullopt;
        return fertig(*a * *c);
    }
    case A::Summe: {
        Komplex s;
        for (size_t i = 0; i < k.kinder.size(); ++i) {
            const auto a = komplexerWert(k.kinder[i], z, groesste);
            if (!a)
                return std::nullopt;
            const Komplex v = i == 0 && k.minus ? -*a : *a;
            s = i == 0 ? v : k.zeichen[i - 1] == '-' ? s - v : s + v;
        }
        return fertig(s);
    }
    default:
        return std::nullopt;
    }
}

} // namespace lesung

// The complex evaluator: the same recorded reduction, over complex values.
#include "term/TermAuswerten.h"

#include "common/Vektorzustand.h"
#include "term/KomplexPotenz.h"

#include "common/Cp1252.h"
#include "common/Zahlformat.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <limits>

namespace kx {

using detail::Band;
using detail::kBlockbreite;
using detail::kRechterWinkel;
using detail::Op;
using detail::Schritt;

// Gives the rounded angle for display. The imaginary axis gives fixed 1.57 or 4.71. Elsewhere
// atan(im/re) is shifted into place: re = -1, im = 0 gives 0 + 3.141592653; re = 1, im = -1 gives
// -0.785 + 6.283 = 5.498.
double KomplexArgument(double re, double im)
{
    if (re == 0) {
        if (im == 0)
            return 0;
        return im > 0 ? 1.57 : 4.71;
    }
    double w = std::atan(im / re);
    if (re < 0)
        w += 3.141592653;
    if (w < 0)
        w += 6.283;
    return w;
}

// Sums the plain squares with no scaling, so parts near 1e200 overflow to infinity. wert and werte
// use this to refuse results whose modulus is out of range.
double KomplexBetrag(double re, double im)
{
    return std::sqrt(re * re + im * im);
}

namespace {

struct Z {
    double re;
    double im;
};

inline Z aus(std::complex<double> c) { return {c.real(), c.imag()}; }

// komplexPotenz clears gut for 0 raised to an exponent that is neither 0 nor has a positive real
// part.
inline Z hoch(Z z, Z w, bool& gut)
{
    return aus(komplexPotenz({z.re, z.im}, {w.re, w.im}, gut));
}

// One operation on v = a + bi (and, for operators, right = c + di).
// A non-finite part marks the error.
[[gnu::always_inline]] inline Z rechnen(Op op, Z v, Z r, bool& gut)
{
    const double a = v.re, b = v.im;
    switch (op) {
    case Op::Exp: {
        const double e = std::exp(a);
        return {e * std::cos(b), e * std::sin(b)};
    }
    case Op::Sinh: return {std::cos(b) * std::sinh(a), std::sin(b) * std::cosh(a)};
    case Op::Cosh: return {std::cos(b) * std::cosh(a), std::sin(b) * std::sinh(a)};
    case Op::Sin: return {std::sin(a) * std::cosh(b), std::cos(a) * std::sinh(b)};
    case Op::Cos: return {std::cos(a) * std::cosh(b), -std::sin(a) * std::sinh(b)};
    // tan(a+bi) = (sin 2a + i sinh 2b) / (cos 2a + cosh 2b). At a = π/2, b = 0 the denominator is
    // 0, and the non-finite parts are caught by the caller's endlich check.
    case Op::Tan: {
        const double n = std::cos(2 * a) + std::cosh(2 * b);
        return {std::sin(2 * a) / n, std::sinh(2 * b) / n};
    }
    // The denominator cosh 2b − cos 2a is 0 at z = 0, which gives the non-finite result that marks
    // the error.
    case Op::Cot: {
        const double n = std::cosh(2 * b) - std::cos(2 * a);
        return {std::sin(2 * a) / n, -std::sinh(2 * b) / n};
    }
    case Op::Arcsin: return aus(std::asin(std::complex<double>(a, b)));
    case Op::Arccos: return aus(std::acos(std::complex<double>(a, b)));
    case Op::Arctan: return aus(std::atan(std::complex<double>(a, b)));
    case Op::Arccot: {
        const Z t = aus(std::atan(std::complex<double>(a, b)));
        return {kRechterWinkel - t.re, -t.im};
    }
    case Op::Ln: return aus(komplexLogarithmus({a, b}));
    // Principal root by half-angle formulas; fmax keeps rounding from making a radicand slightly
    // negative. z = -4 gives m = 4, re = sqrt(0) = 0, im = sqrt(4) = 2, and since b is not below 0
    // the result is 2i.
    case Op::Wurzel: {
        const double m = KomplexBetrag(a, b);
        const double re = std::sqrt(std::fmax(0.0, (m + a) / 2));
        const double im = std::sqrt(std::fmax(0.0, (m - a) / 2));
        return {re, b < 0 ? -im : im};
    }
    case Op::Betrag: return {KomplexBetrag(a, b), 0};
    // A zero argument keeps sign 0 rather than dividing 0 by 0.
    case Op::Sgn: {
        const double m = KomplexBetrag(a, b);
        if (m == 0)
            return {0, 0};
        return {a / m, b / m};
    }
    // Every power operator takes its exponent from r and uses the branches of komplexPotenz.
    case Op::Hoch:
    case Op::Quadrat:
    case Op::Kubik:
    case Op::Hoch4:
        return hoch(v, r, gut);
    // Multiplies by the conjugate of r over |r|². Dividing by 0 makes n zero and the parts
    // non-finite, which the caller turns into an error; gut itself stays set.
    case Op::Durch: {
        const double n = r.re * r.re + r.im * r.im;
        return {(a * r.re + b * r.im) / n, (b * r.re - a * r.im) / n};
    }
    case Op::Mal: return {a * r.re - b * r.im, a * r.im + b * r.re};
    case Op::Minus: return {a - r.re, b - r.im};
    case Op::Plus: return {a + r.re, b + r.im};
    // Both cases fall through to gut = false.
    case Op::Mod:   // no remainder of complex numbers
    case Op::Ganz:  // no INT in the complex language
        break;
    }
    gut = false;
    return {0, 0};
}

inline bool endlich(Z z) { return std::isfinite(z.re) && std::isfinite(z.im); }

} // namespace

// Records the term as a complex band and clears every slot. Steps whose operands are all constant
// are computed here and dropped, so later evaluations run only the steps that depend on the
// variable. planBereit_ is reset so that werte rebuilds its block plan from the new band.
std::string KomplexTermMaschine::vorbereiten(std::string_view term)
{
    band_ = detail::bandVorbereiten(std::string(term), true, tokenterm_);
    re_.fill(0);
    im_.fill(0);
    planBereit_ = false;
    if (band_.fehlerhaft)
        return tokenterm_;

    // Steps over constants only are computed once here.
    std::array<bool, detail::kPlatzAnzahl> konstant{};
    // Literals fill slots from 2 on, and wert and werte write the variable into slot 1.
    for (std::size_t i = 0; i < band_.literalSpeicher.size(); ++i) {
        re_[i + 2] = band_.literalSpeicher[i].first;
        im_[i + 2] = band_.literalSpeicher[i].second;
        konstant[i + 2] = true;
    }
    std::vector<Schritt> bleibt;
    for (const Schritt& s : band_.schritte) {
        const bool binaer = detail::istBinaer(s.op);
        // A unary step ignores s.b, so only s.a must be constant for it to be computed here.
        if (!konstant[s.a] || (binaer && !konstant[s.b])) {
            bleibt.push_back(s);
            continue;
        }
        bool gut = true;
        const Z v = rechnen(s.op, {re_[s.a], im_[s.a]}, {re_[s.b], im_[s.b]}, gut);
        // A constant step that fails, such as ln 0 with its infinite real part, marks the whole
        // band as faulty. Every later evaluation then reports an error without computing.
        if (!gut || !endlich(v)) {
            band_.fehlerhaft = true;
            band_.schritte.clear();
            return tokenterm_;
        }
        re_[s.ziel] = v.re;
        im_[s.ziel] = v.im;
        konstant[s.ziel] = true;
    }
    // The results of folded steps stay in re_ and im_, where later steps and the block rows read
    // them.
    band_.schritte = std::move(bleibt);
    return tokenterm_;
}

namespace {

// One step over n points: the value rows (re, im) of z from those of a and b;
// gut keeps per point whether every step so far has succeeded.
template <Op O>
void komplexZeile(const double* __restrict ar, const double* __restrict ai, const double* __restrict br,
                  const double* __restrict bi, double* __restrict zr, double* __restrict zi,
                  bool* __restrict gut, int n)
{
    for (int i = 0; i < n; ++i) {
        // g carries the point's earlier result in, and because of the & a point that failed once
        // stays failed.
        bool g = gut[i];
        const Z v = rechnen(O, {ar[i], ai[i]}, {br[i], bi[i]}, g);
        gut[i] = g & endlich(v);
        zr[i] = v.re;
        zi[i] = v.im;
    }
}

} // namespace


std::complex<double> KomplexTermMaschine::wert(std::complex<double> z, bool& fehler)
{
    // A non-finite input or a faulty band is an error, and the returned 0 is not a value.
    if (band_.fehlerhaft || !std::isfinite(z.real()) || !std::isfinite(z.imag())) {
        fehler = true;
        return {0, 0};
    }
    re_[1] = z.real();
    im_[1] = z.imag();
    bool gut = true;
    // gut accumulates over all steps, so a failure in any intermediate step fails the result.
    for (const Schritt& s : band_.schritte) {
        const Z v = rechnen(s.op, {re_[s.a], im_[s.a]}, {re_[s.b], im_[s.b]}, gut);
        gut &= endlich(v);
        re_[s.ziel] = v.re;
        im_[s.ziel] = v.im;
    }
    const Z e{re_[band_.ergebnis], im_[band_.ergebnis]};
    // Finite parts can still have an overflowing modulus; for example, parts of 1e200 each square
    // to infinity, and the result is refused.
    gut &= endlich(e) && std::isfinite(KomplexBetrag(e.re, e.im));
    fehler = !gut;
    if (!gut)
        return {0, 0};
    // letzterWert_ changes only on success.
    letzterWert_ = {e.re, e.im};
    return letzterWert_;
}

bool KomplexTermMaschine::werte(std::span<std::complex<double>> z)
{
    // An empty span returns false and leaves all state as it was.
    if (z.empty())
        return false;
    vektorzustandBereinigen();
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    if (band_.fehlerhaft) {
        std::fill(z.begin(), z.end(), std::complex<double>(nan, nan));
        return true;
    }
    // The plan is built once after each vorbereiten. Its rows are filled from re_ and im_, which
    // already hold the literals and the folded constants.
    if (!planBereit_) {
        plan_ = detail::blockplanBilden(band_);
        detail::blockzeilenFuellen(plan_, re_.data(), zeilenRe_);
        detail::blockzeilenFuellen(plan_, im_.data(), zeilenIm_);
        planBereit_ = true;
    }
    auto re = [&](int zeile) { return zeilenRe_.data() + std::size_t(zeile) * kBlockbreite; };
    auto im = [&](int zeile) { return zeilenIm_.data() + std::size_t(zeile) * kBlockbreite; };
    std::array<bool, kBlockbreite> gut;
    bool fehler = false;
    // The points are processed in blocks of kBlockbreite, with the last block shorter.
    // 2·kBlockbreite + 5 points give three blocks, the last with n = 5.
    for (std::size_t anfang = 0; anfang < z.size(); anfang += kBlockbreite) {
        const int n = int(std::min<std::size_t>(kBlockbreite, z.size() - anfang));
        std::complex<double>* const p = z.data() + anfang;
        for (int i = 0; i < n; ++i) {
            re(plan_.xZeile)[i] = p[i].real();
            im(plan_.xZeile)[i] = p[i].imag();
            // A non-finite input point counts as failed from the start.
            gut[std::size_t(i)] = std::isfinite(p[i].real()) && std::isfinite(p[i].imag());
        }
        for (const detail::Blockschritt& b : plan_.schritte) {
            // mitOp turns the runtime op into a compile-time one, so each row loop runs one fixed
            // case of rechnen.
            detail::mitOp(b.schritt.op, [&](auto o) {
                komplexZeile<o.value>(re(b.a), im(b.a), re(b.b), im(b.b), re(b.ziel), im(b.ziel), gut.data(), n);
            });
        }
        const double* const er = re(plan_.ergebnisZeile);
        const double* const ei = im(plan_.ergebnisZeile);
        // Each point is overwritten, so the returned flag is that of the last point. Failed points
        // become NaN.
        for (int i = 0; i < n; ++i) {
            const Z e{er[i], ei[i]};
            // This is the same acceptance test as in wert.
            if (gut[std::size_t(i)] && endlich(e) && std::isfinite(KomplexBetrag(e.re, e.im))) {
                p[i] = {e.re, e.im};
                letzterWert_ = p[i];
                fehler = false;
            } else {
                p[i] = {nan, nan};
                fehler = true;
            }
        }
    }
    return fehler;
}

namespace {

using KR = KomplexRechenwert;

KR kPlus(const KR& x, const KR& y) { return {x.re + y.re, x.im + y.im}; }
KR kMinus(const KR& x, const KR& y) { return {x.re - y.re, x.im - y.im}; }
KR kMal(const KR& x, const KR& y) { return {x.re * y.re - x.im * y.im, x.re * y.im + x.im * y.re}; }
KR kDurch(const KR& x, const KR& y)
{
    const Rechenwert n = y.re * y.re + y.im * y.im;
    return {(x.re * y.re + x.im * y.im) / n, (x.im * y.re - x.re * y.im) / n};
}
// A ball counts as exact zero only when both its middle and its radius are 0.
bool kExakteNull(const Rechenwert& a) { return a.mitte() == 0 && a.radius() == 0; }
Rechenwert kSinh(const Rechenwert& a) { return (exp(a) - exp(-a)) / 2; }
Rechenwert kCosh(const Rechenwert& a) { return (exp(a) + exp(-a)) / 2; }

// A value computed by the double function f at the middle of z, with the
// change of f to the corners of z's ball and a few units of its own last
// place: for the functions whose ball has no formula of its own here (the
// inverse functions, with their branch cuts). A ball that reaches across a
// cut holds both sides.
template <class F>
KR kEcken(const KR& z, F f)
{
    // The function is evaluated at the middle and at the four corners of the ball. The largest
    // deviation per part, plus 4 epsilons of |m|, becomes each part's radius.
    const std::complex<double> m = f({z.re.mitte(), z.im.mitte()});
    double dRe = 0, dIm = 0;
    for (int i : {-1, 1})
        for (int j : {-1, 1}) {
            const std::complex<double> e = f({z.re.mitte() + i * z.re.radius(), z.im.mitte() + j * z.im.radius()});
            dRe = std::max(dRe, std::fabs(e.real() - m.real()));
            dIm = std::max(dIm, std::fabs(e.imag() - m.imag()));
        }
    constexpr double eigene = 4 * std::numeric_limits<double>::epsilon();
    const double groesse = std::abs(m);
    return {Rechenwert::mitFehler(m.real(), dRe + eigene * groesse),
            Rechenwert::mitFehler(m.imag(), dIm + eigene * groesse)};
}

// The argument in [0, 2π), as komplexWinkel takes it. Where the ball of z
// lies on the positive real axis without being on it exactly, its angles
// lie near 0 and near 2π at once, and the ball of the angle holds both.
Rechenwert kWinkel(const KR& z)
{
    const Rechenwert zweiPi = 2 * Rechenwert::pi();
    // For a negative real part, π + atan(im/re) lands in (π/2, 3π/2) without wrapping; -1 + i
    // gives π − π/4 = 3π/4.
    if (z.re.negativ())
        return Rechenwert::pi() + atan(z.im / z.re);
    if (z.im.positiv())
        return atan2(z.im, z.re);
    // atan2 gives (−π, 0) for a negative imaginary part, and adding 2π moves it into [0, 2π).
    if (z.im.negativ())
        return atan2(z.im, z.re) + zweiPi;
    if (kExakteNull(z.im) && !z.re.negativ())
        return Rechenwert();
    // Any remaining ball is given the middle's angle with a radius of 2π, which covers both ends
    // of the range.
    return Rechenwert::mitFehler(komplexWinkel(z.re.mitte(), z.im.mitte()), zweiPi.mitte());
}

KR kExp(const KR& z)
{
    const Rechenwert e = exp(z.re);
    return {e * cos(z.im), e * sin(z.im)};
}

// z^w on the branches of komplexPotenz.
KR kHoch(const KR& z, const KR& w)
{
    // A zero base is judged by its middles, following the zero branch of komplexPotenz.
    if (z.re.mitte() == 0 && z.im.mitte() == 0) {
        if (w.re.mitte() > 0)
            return {};
        return {Rechenwert::exakt(1), Rechenwert()};
    }
    const double n = w.re.mitte();
    // Repeated squaring is used only for an exact whole exponent. z³ takes k = 3: p = z, f = z²;
    // then k = 1: p = z·z².
    if (kExakteNull(w.im) && w.re.radius() == 0 && n == std::trunc(n) && std::fabs(n) <= 1024) {
        KR p{Rechenwert::exakt(1), Rechenwert()}, f = z;
        for (auto k = static_cast<long>(std::fabs(n)); k > 0; k >>= 1) {
            if (k & 1)
                p = kMal(p, f);
            f = kMal(f, f);
        }
        // A negative exponent takes the reciprocal of the product through kDurch.
        return n < 0 ? kDurch({Rechenwert::exakt(1), Rechenwert()}, p) : p;
    }
    const Rechenwert r = hypot(z.re, z.im);
    const Rechenwert phi = kWinkel(z);
    if (kExakteNull(w.im)) {
        const Rechenwert p = pow(r, w.re);
        return {p * cos(w.re * phi), p * sin(w.re * phi)};
    }
    const Rechenwert lr = log(r);
    const Rechenwert betrag = exp(w.re * lr - w.im * phi);
    const Rechenwert winkel = w.im * lr + w.re * phi;
    return {betrag * cos(winkel), betrag * sin(winkel)};
}

// The ball counterpart of rechnen uses the same formulas on Rechenwert. Mod and Ganz give an empty
// value here, since wert has already refused them.
KR kRechnen(Op op, const KR& v, const KR& r)
{
    const Rechenwert& a = v.re;
    const Rechenwert& b = v.im;
    switch (op) {
    case Op::Exp: return kExp(v);
    case Op::Sinh: return {cos(b) * kSinh(a), sin(b) * kCosh(a)};
    case Op::Cosh: return {cos(b) * kCosh(a), sin(b) * kSinh(a)};
    case Op::Sin: return {sin(a) * kCosh(b), cos(a) * kSinh(b)};
    case Op::Cos: return {cos(a) * kCosh(b), -(sin(a) * kSinh(b))};
    case Op::Tan: {
        const Rechenwert n = cos(2 * a) + kCosh(2 * b);
        return {sin(2 * a) / n, kSinh(2 * b) / n};
    }
    case Op::Cot: {
        const Rechenwert n = kCosh(2 * b) - cos(2 * a);
        return {sin(2 * a) / n, -(kSinh(2 * b) / n)};
    }
    case Op::Arcsin: return kEcken(v, [](std::complex<double> z) { return std::asin(z); });
    case Op::Arccos: return kEcken(v, [](std::complex<double> z) { return std::acos(z); });
    case Op::Arctan: return kEcken(v, [](std::complex<double> z) { return std::atan(z); });
    case Op::Arccot: {
        const KR t = kEcken(v, [](std::complex<double> z) { return std::atan(z); });
        // The right angle is carried as a ball that holds π/2, so arccot keeps π's uncertainty.
        return {Rechenwert::naeherung(kRechterWinkel, Rechenwert::pi() / 2) - t.re, -t.im};
    }
    case Op::Ln: return {log(hypot(a, b)), kWinkel(v)};
    // Reuses the double root of rechnen through kEcken; gut is not read.
    case Op::Wurzel: return kEcken(v, [](std::complex<double> z) {
        bool gut = true;
        const Z e = rechnen(Op::Wurzel, {z.real(), z.imag()}, {}, gut);
        return std::complex<double>(e.re, e.im);
    });
    case Op::Betrag: return {hypot(a, b), Rechenwert()};
    case Op::Sgn: {
        if (kExakteNull(a) && kExakteNull(b))
            return {};
        const Rechenwert m = hypot(a, b);
        return {a / m, b / m};
    }
    case Op::Hoch:
    case Op::Quadrat:
    case Op::Kubik:
    case Op::Hoch4: return kHoch(v, r);
    case Op::Durch: return kDurch(v, r);
    case Op::Mal: return kMal(v, r);
    case Op::Minus: return kMinus(v, r);
    case Op::Plus: return kPlus(v, r);
    case Op::Mod:
    case Op::Ganz: break;
    }
    return {};
}

// A literal's part: a whole number exactly, the term's π as a ball that
// holds π, any other number as typed.
Rechenwert kLiteral(double v)
{
    if (v == 3.14159)
        return Rechenwert::naeherung(v, Rechenwert::pi());
    // Whole numbers up to 2^53 are exactly representable as doubles.
    if (v == std::trunc(v) && std::fabs(v) <= 9007199254740992.0)
        return Rechenwert::exakt(v);
    return Rechenwert::eingabe(v);
}

} // namespace

// First evaluates at the middles, so that any error ends here. It then records the band again,
// because band_ has lost its folded steps and holds their constants only as doubles; re-recording
// carries them as balls.
KomplexRechenwert KomplexTermMaschine::rechenwert(const Rechenwert& re, const Rechenwert& im, bool& fehler)
{
    wert({re.mitte(), im.mitte()}, fehler);
    if (fehler)
        return {};
    const detail::Band band = detail::bandAufzeichnen(tokenterm_, true);
    std::array<KR, detail::kPlatzAnzahl> w{};
    w[1] = {re, im};
    // The bound on i + 2 keeps literals inside the slot array.
    for (std::size_t i = 0; i < band.literalSpeicher.size() && i + 2 < w.size(); ++i)
        w[i + 2] = {kLiteral(band.literalSpeicher[i].first), kLiteral(band.literalSpeicher[i].second)};
    for (const Schritt& s : band.schritte)
        w[s.ziel] = kRechnen(s.op, w[s.a], w[s.b]);
    return w[std::size_t(band.ergebnis)];
}

// re is both input and output: on any error it is set to 1000 and the flag to -1. On success the
// modulus is returned.
double KomplexTermMaschine::aufruf(std::string& term, double& re, double im, int modus)
{
    TermZustand& zustand = termZustand();
    zustand.fehlerFlag = 0;
    bool keinModus = false;
    if (!detail::nachModusVorbereiten(*this, term, modus, keinModus)) {
        if (keinModus) {
            zustand.fehlerFlag = -1;
            re = 1000;
        }
        return 0;
    }
    bool fehler = false;
    const std::complex<double> v = wert({re, im}, fehler);
    if (fehler) {
        zustand.fehlerFlag = -1;
        re = 1000;
        if (modus == VorbereitenAuswertenGrad)
            zustand.komplexWertText.clear(); // never a stale value beside an error
        return 0;
    }
    // Only this mode computes the ball text of the result.
    if (modus == VorbereitenAuswertenGrad) {
        bool ohneWert = false;
        const KomplexRechenwert w = rechenwert(Rechenwert::eingabe(re), Rechenwert::eingabe(im), ohneWert);
        zustand.komplexWertText = komplexText(w);
    }
    return KomplexBetrag(v.real(), v.imag());
}

std::string komplexText(const KomplexRechenwert& v)
{
    // The real part is shown, then " - " or " + ", then the absolute imaginary part and " i". 1 −
    // 2i shows its sign through the separator, not through the second number.
    const Ergebnismuster form = Ergebnismuster::muster("###0.0##");
    QString t = ergebnisText(v.re, form).gezeigt;
    // The sign of the imaginary part as judged: a leftover of 0 is + 0,0.
    t += v.im.negativ() ? QStringLiteral(" - ") : QStringLiteral(" + ");
    t += ergebnisText(abs(v.im), form).gezeigt;
    t += QStringLiteral(" i");
    return toCp1252(t);
}

// Every caller shares one machine, so a call's preparation replaces the one before it.
double KomplexTermAuswerten(std::string& term, double& re, double im, int modus)
{
    return gemeinsameKomplexTermMaschine().aufruf(term, re, im, modus);
}

} // namespace kx

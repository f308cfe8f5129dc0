// The complex evaluator: the same recorded reduction, over complex values.
#include "term/TermAuswerten.h"

#include "common/Vektorzustand.h"
#include "term/KomplexPotenz.h"

#include "common/Cp1252.h"
#include "common/Zahlformat.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kx {

using detail::Band;
using detail::kBlockbreite;
using detail::kRechterWinkel;
using detail::Op;
using detail::Schritt;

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
    case Op::Tan: {
        const double n = std::cos(2 * a) + std::cosh(2 * b);
        return {std::sin(2 * a) / n, std::sinh(2 * b) / n};
    }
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
    case Op::Wurzel: {
        const double m = KomplexBetrag(a, b);
        const double re = std::sqrt(std::fmax(0.0, (m + a) / 2));
        const double im = std::sqrt(std::fmax(0.0, (m - a) / 2));
        return {re, b < 0 ? -im : im};
    }
    case Op::Betrag: return {KomplexBetrag(a, b), 0};
    case Op::Sgn: {
        const double m = KomplexBetrag(a, b);
        if (m == 0)
            return {0, 0};
        return {a / m, b / m};
    }
    case Op::Hoch:
    case Op::Quadrat:
    case Op::Kubik:
    case Op::Hoch4:
        return hoch(v, r, gut);
    case Op::Durch: {
        const double n = r.re * r.re + r.im * r.im;
        return {(a * r.re + b * r.im) / n, (b * r.re - a * r.im) / n};
    }
    case Op::Mal: return {a * r.re - b * r.im, a * r.im + b * r.re};
    case Op::Minus: return {a - r.re, b - r.im};
    case Op::Plus: return {a + r.re, b + r.im};
    case Op::Mod:   // no remainder of complex numbers
    case Op::Ganz:  // no INT in the complex language
        break;
    }
    gut = false;
    return {0, 0};
}

inline bool endlich(Z z) { return std::isfinite(z.re) && std::isfinite(z.im); }

} // namespace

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
    for (std::size_t i = 0; i < band_.literalSpeicher.size(); ++i) {
        re_[i + 2] = band_.literalSpeicher[i].first;
        im_[i + 2] = band_.literalSpeicher[i].second;
        konstant[i + 2] = true;
    }
    std::vector<Schritt> bleibt;
    for (const Schritt& s : band_.schritte) {
        const bool binaer = detail::istBinaer(s.op);
        if (!konstant[s.a] || (binaer && !konstant[s.b])) {
            bleibt.push_back(s);
            continue;
        }
        bool gut = true;
        const Z v = rechnen(s.op, {re_[s.a], im_[s.a]}, {re_[s.b], im_[s.b]}, gut);
        if (!gut || !endlich(v)) {
            band_.fehlerhaft = true;
            band_.schritte.clear();
            return tokenterm_;
        }
        re_[s.ziel] = v.re;
        im_[s.ziel] = v.im;
        konstant[s.ziel] = true;
    }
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
    if (band_.fehlerhaft || !std::isfinite(z.real()) || !std::isfinite(z.imag())) {
        fehler = true;
        return {0, 0};
    }
    re_[1] = z.real();
    im_[1] = z.imag();
    bool gut = true;
    for (const Schritt& s : band_.schritte) {
        const Z v = rechnen(s.op, {re_[s.a], im_[s.a]}, {re_[s.b], im_[s.b]}, gut);
        gut &= endlich(v);
        re_[s.ziel] = v.re;
        im_[s.ziel] = v.im;
    }
    const Z e{re_[band_.ergebnis], im_[band_.ergebnis]};
    gut &= endlich(e) && std::isfinite(KomplexBetrag(e.re, e.im));
    fehler = !gut;
    if (!gut)
        return {0, 0};
    letzterWert_ = {e.re, e.im};
    return letzterWert_;
}

bool KomplexTermMaschine::werte(std::span<std::complex<double>> z)
{
    if (z.empty())
        return false;
    vektorzustandBereinigen();
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    if (band_.fehlerhaft) {
        std::fill(z.begin(), z.end(), std::complex<double>(nan, nan));
        return true;
    }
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
    for (std::size_t anfang = 0; anfang < z.size(); anfang += kBlockbreite) {
        const int n = int(std::min<std::size_t>(kBlockbreite, z.size() - anfang));
        std::complex<double>* const p = z.data() + anfang;
        for (int i = 0; i < n; ++i) {
            re(plan_.xZeile)[i] = p[i].real();
            im(plan_.xZeile)[i] = p[i].imag();
            gut[std::size_t(i)] = std::isfinite(p[i].real()) && std::isfinite(p[i].imag());
        }
        for (const detail::Blockschritt& b : plan_.schritte) {
            detail::mitOp(b.schritt.op, [&](auto o) {
                komplexZeile<o.value>(re(b.a), im(b.a), re(b.b), im(b.b), re(b.ziel), im(b.ziel), gut.data(), n);
            });
        }
        const double* const er = re(plan_.ergebnisZeile);
        const double* const ei = im(plan_.ergebnisZeile);
        for (int i = 0; i < n; ++i) {
            const Z e{er[i], ei[i]};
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
    if (modus == VorbereitenAuswertenGrad)
        zustand.komplexWertText = komplexText(v);
    return KomplexBetrag(v.real(), v.imag());
}

std::string komplexText(std::complex<double> v)
{
    QString t = formatMuster(v.real(), "###0.0##");
    t += v.imag() < 0 ? QStringLiteral(" - ") : QStringLiteral(" + ");
    t += formatMuster(std::fabs(v.imag()), "###0.0##");
    t += QStringLiteral(" i");
    return toCp1252(t);
}

double KomplexTermAuswerten(std::string& term, double& re, double im, int modus)
{
    return gemeinsameKomplexTermMaschine().aufruf(term, re, im, modus);
}

} // namespace kx

// The real evaluator.
#include "term/TermAuswerten.h"

#include "common/Vektorzustand.h"

#include <cmath>
#include <cstdint>
#include <algorithm>
#include <limits>

namespace kx {

using detail::Band;
using detail::kBlockbreite;
using detail::kRechterWinkel;
using detail::Op;
using detail::Schritt;

namespace {
// The shared state and the shared evaluators, created on first use.
struct Gemeinsam {
    TermZustand zustand;
    TermMaschine maschine;
    KomplexTermMaschine komplex;
    // Many callers prepare the same few texts again and again (every search,
    // test and curve of one analysis starts from its own copy of the term);
    // the store answers a text seen before without any text work.
    Termvorrat vorrat;
};
[[gnu::always_inline]] inline Gemeinsam& gemeinsam()
{
    static Gemeinsam g;
    return g;
}
} // namespace

TermZustand& termZustand()
{
    return gemeinsam().zustand;
}

TermMaschine& gemeinsameTermMaschine()
{
    return gemeinsam().maschine;
}

KomplexTermMaschine& gemeinsameKomplexTermMaschine()
{
    return gemeinsam().komplex;
}

void termZustandZuruecksetzen()
{
    termZustand() = TermZustand{};
    gemeinsameTermMaschine() = TermMaschine{};
    gemeinsam().vorrat.leeren();
    gemeinsameKomplexTermMaschine() = KomplexTermMaschine{};
}

namespace {

// Degrees to radians with the system's constant.
inline double bogenmass(double grad) { return grad * 3.141592 / 180; }

// Small integer powers are products, so that a power has the same value
// whether its exponent is written or computed.
inline double hoch(double l, double r)
{
    if (r == 2)
        return l * l;
    if (r == 3)
        return l * l * l;
    if (r == 4) {
        const double q = l * l;
        return q * q;
    }
    return std::pow(l, r);
}

// arctan(v / sqrt(1 - v·v)), with its limit ±1.5708 at v = ±1.
inline double arcsinFormel(double v)
{
    if (v == 1 || v == -1)
        return v * kRechterWinkel;
    return std::atan(v / std::sqrt(1 - v * v));
}

// Integer remainder: both operands rounded to the nearest integer (a half to
// the even neighbour), which must lie in the 32-bit range; the remainder has
// the sign of the left operand. Outside that range, or for a divisor that
// rounds to 0, the result is NaN, which marks the error.
inline double rest(double l, double r)
{
    const double a = std::nearbyint(l);
    const double b = std::nearbyint(r);
    constexpr double lo = -2147483648.0, hi = 2147483647.0;
    if (!(a >= lo && a <= hi && b >= lo && b <= hi) || b == 0)
        return NAN;
    return static_cast<double>(static_cast<std::int64_t>(a) % static_cast<std::int64_t>(b));
}

// One operation. A non-finite result marks the error: overflow, division by
// zero, a root or logarithm outside its domain, a power of a negative base
// with a non-integer exponent, a remainder outside the 32-bit range.
[[gnu::always_inline]] inline double rechnen(Op op, double l, double r, bool grad)
{
    switch (op) {
    case Op::Exp: return std::exp(l);
    case Op::Sinh: return (std::exp(l) - std::exp(-l)) / 2;
    case Op::Cosh: return (std::exp(l) + std::exp(-l)) / 2;
    case Op::Arcsin: return arcsinFormel(l);
    case Op::Sin: return std::sin(grad ? bogenmass(l) : l);
    case Op::Arccos: return kRechterWinkel - arcsinFormel(l);
    case Op::Cos: return std::cos(grad ? bogenmass(l) : l);
    case Op::Tan: return std::tan(grad ? bogenmass(l) : l);
    case Op::Cot: return 1 / std::tan(grad ? bogenmass(l) : l);
    case Op::Arccot: return kRechterWinkel - std::atan(l);
    case Op::Arctan: return std::atan(l);
    case Op::Ln: return std::log(l);
    case Op::Sgn: return static_cast<double>((l > 0) - (l < 0));
    case Op::Hoch: return hoch(l, r);
    case Op::Quadrat: return l * l;
    case Op::Kubik: return l * l * l;
    case Op::Hoch4: {
        const double q = l * l;
        return q * q;
    }
    case Op::Wurzel: return std::sqrt(l);
    case Op::Betrag: return std::fabs(l);
    case Op::Ganz: return std::floor(l);
    case Op::Durch: return l / r;
    case Op::Mod: return rest(l, r);
    case Op::Mal: return l * r;
    case Op::Minus: return l - r;
    case Op::Plus: return l + r;
    }
    return NAN;
}

// The operation a step takes along (Schritt::nach) on its value v.
[[gnu::always_inline]] inline double nachher(std::uint8_t nach, double v, double k)
{
    switch (nach) {
    case detail::NachPlusK: return v + k;
    case detail::NachMinusK: return v - k;
    case detail::NachKMinus: return k - v;
    case detail::NachMalK: return v * k;
    case detail::NachDurchK: return v / k;
    case detail::NachKDurch: return k / v;
    default: return v;
    }
}

// A failed step leaves an infinite value or NaN, and almost every operation
// passes such a value on, so that the term's value shows the failure. These
// can bring an infinite operand back to a finite value (e^-inf = 0, 1/inf = 0,
// arctan, sgn, 0.5^inf, inf^0), so the replay checks their operands (for
// "/" only the right one: inf/c stays infinite).
inline std::uint8_t bringtZurueck(Op op)
{
    if (op == Op::Durch)
        return 2;
    return op == Op::Exp || op == Op::Arctan || op == Op::Arccot || op == Op::Sgn || op == Op::Hoch ? 1 : 0;
}

inline bool gradAbhaengig(Op op)
{
    return op == Op::Sin || op == Op::Cos || op == Op::Tan || op == Op::Cot;
}

// Computes the steps whose operands are all constant once, at preparing
// (except the angle functions, whose unit depends on the call), and keeps
// only the steps that depend on x. A constant step that fails makes the
// whole term fail at every evaluation, as it would when computed each time.
//
// The slots in offen are literals whose value is set later: they count as
// not constant.
template <std::size_t N>
void falten(Band& band, std::array<double, N>& w, const std::vector<std::uint8_t>& offen = {})
{
    std::array<bool, N> konstant{};
    for (std::size_t i = 0; i < band.literalSpeicher.size(); ++i) {
        w[i + 2] = band.literalSpeicher[i].first;
        konstant[i + 2] = true;
    }
    for (std::uint8_t p : offen)
        if (p < N)
            konstant[p] = false;
    std::vector<Schritt> bleibt;
    bleibt.reserve(band.schritte.size());
    for (Schritt s : band.schritte) {
        const bool binaer = detail::istBinaer(s.op);
        if (s.op == Op::Hoch && konstant[s.b]) {
            if (w[s.b] == 2)
                s.op = Op::Quadrat;
            else if (w[s.b] == 3)
                s.op = Op::Kubik;
            else if (w[s.b] == 4)
                s.op = Op::Hoch4;
        }
        const bool k = konstant[s.a] && (!binaer || konstant[s.b]) && !gradAbhaengig(s.op);
        if (!k) {
            bleibt.push_back(s);
            continue;
        }
        const double v = rechnen(s.op, w[s.a], binaer ? w[s.b] : 0.0, false);
        if (!std::isfinite(v)) {
            band.fehlerhaft = true;
            band.schritte.clear();
            return;
        }
        w[s.ziel] = v;
        konstant[s.ziel] = true;
    }
    // A step whose value goes into "+", "-", "*" or "/" with a constant
    // takes that operation along. Every slot is read by one step only, so the
    // value in between is needed nowhere else, and the step that reads it
    // may come any time later.
    std::vector<Schritt> band2;
    band2.reserve(bleibt.size());
    std::array<int, N> erzeugt; // the step of band2 that writes a slot
    erzeugt.fill(-1);
    for (const Schritt& s : bleibt) {
        const bool binaer = detail::istBinaer(s.op);
        const int links = binaer ? erzeugt[s.a] : -1, rechts = binaer ? erzeugt[s.b] : -1;
        const int j = links >= 0 ? links : rechts;
        const int andere = links >= 0 ? s.b : s.a;
        if (j >= 0 && band2[std::size_t(j)].nach == detail::NachNichts && konstant[andere]) {
            std::uint8_t nach = detail::NachNichts;
            switch (s.op) {
            case Op::Plus: nach = detail::NachPlusK; break;
            case Op::Mal: nach = detail::NachMalK; break;
            case Op::Minus: nach = links >= 0 ? detail::NachMinusK : detail::NachKMinus; break;
            case Op::Durch: nach = links >= 0 ? detail::NachDurchK : detail::NachKDurch; break;
            default: break;
            }
            if (nach != detail::NachNichts) {
                Schritt& vorher = band2[std::size_t(j)];
                vorher.nach = nach;
                vorher.k = static_cast<std::uint8_t>(andere);
                vorher.ziel = s.ziel;
                erzeugt[s.ziel] = j;
                continue;
            }
        }
        erzeugt[s.ziel] = static_cast<int>(band2.size());
        band2.push_back(s);
    }
    bleibt = std::move(band2);
    for (std::size_t i = 0; i < bleibt.size(); ++i) {
        Schritt& s = bleibt[i];
        const int vorher = i > 0 ? bleibt[i - 1].ziel : 1;
        s.vorgaenger = static_cast<std::uint8_t>((s.a == vorher ? 1 : 0) |
                                                 (detail::istBinaer(s.op) && s.b == vorher ? 2 : 0));
        s.pruefen = static_cast<std::uint8_t>(bringtZurueck(s.op) | (s.nach == detail::NachKDurch ? 4 : 0));
    }
    band.schritte = std::move(bleibt);
}

} // namespace

std::string TermMaschine::vorbereitenOffen(std::string_view term, std::vector<std::uint8_t> offen)
{
    vorratEintrag_ = 0;
    planBereit_ = false;
    std::string text(term);
    TermNormieren(text);
    band_ = detail::bandVorbereiten(std::move(text), false, tokenterm_);
    wertplatz_.fill(0);
    offen_.clear();
    for (std::uint8_t p : offen)
        if (p >= 2 && std::size_t(p) < band_.literalSpeicher.size() + 2)
            offen_.push_back(p);
    if (!band_.fehlerhaft)
        falten(band_, wertplatz_, offen_);
    return tokenterm_;
}

void TermMaschine::offenSetzen(double v)
{
    vorratEintrag_ = 0;
    for (std::uint8_t p : offen_)
        wertplatz_[p] = v;
    if (planBereit_ && !offen_.empty())
        konstantenzeilenFuellen();
}

std::string TermMaschine::vorbereiten(std::string_view term)
{
    vorratEintrag_ = 0;
    planBereit_ = false;
    offen_.clear();
    std::string text(term);
    TermNormieren(text);
    band_ = detail::bandVorbereiten(std::move(text), false, tokenterm_);
    wertplatz_.fill(0);
    if (!band_.fehlerhaft)
        falten(band_, wertplatz_);
    return tokenterm_;
}

Termbefund TermBefund(std::string_view term)
{
    std::string text(term);
    TermNormieren(text);
    std::string tokenterm;
    const detail::Band band = detail::bandVorbereiten(std::move(text), false, tokenterm);
    if (!band.fehlerhaft)
        return Termbefund::Lesbar;
    return band.zuLang ? Termbefund::ZuLang : Termbefund::Fehlerhaft;
}

bool TermWohlgeformt(std::string_view term)
{
    return TermBefund(term) == Termbefund::Lesbar;
}

double TermMaschine::wertIntern(double x, bool grad, bool& fehler)
{
    // A non-finite x is no number of the term language.
    if (band_.fehlerhaft || !std::isfinite(x)) {
        fehler = true;
        return 0;
    }
    double* w = wertplatz_.data();
    w[1] = x;
    // A failed step leaves a non-finite value, which reaches the term's
    // value unless a step marked pruefen would bring it back (bringtZurueck).
    bool schlecht = false;
    double letzter = x; // the value of the step before
    const Schritt* s = band_.schritte.data();
    const Schritt* const ende = s + band_.schritte.size();
#if defined(__GNUC__)
    // Each operation ends with its own jump to the next one, which the
    // processor predicts far better than one shared jump of a loop.
    static void* const sprung[] = {
        &&L_Exp, &&L_Sinh, &&L_Cosh, &&L_Arcsin, &&L_Sin, &&L_Arccos, &&L_Cos, &&L_Tan, &&L_Cot,
        &&L_Arccot, &&L_Arctan, &&L_Ln, &&L_Sgn, &&L_Hoch, &&L_Wurzel, &&L_Betrag, &&L_Ganz,
        &&L_Durch, &&L_Mod, &&L_Mal, &&L_Minus, &&L_Plus, &&L_Quadrat, &&L_Kubik, &&L_Hoch4,
    };
    static_assert(sizeof sprung / sizeof sprung[0] == static_cast<int>(Op::Hoch4) + 1);
    double l, r;
#define KX_OPERANDEN                                  \
    l = (s->vorgaenger & 1) ? letzter : w[s->a];      \
    r = (s->vorgaenger & 2) ? letzter : w[s->b];      \
    goto *sprung[static_cast<int>(s->op)]
#define KX_SCHRITT(NAME)                              \
    L_##NAME:                                         \
    if (s->pruefen)                                   \
        schlecht |= !std::isfinite(r) || ((s->pruefen & 1) && !std::isfinite(l)); \
    letzter = rechnen(Op::NAME, l, r, grad);          \
    if (s->nach) {                                    \
        if (s->pruefen & 4)                           \
            schlecht |= !std::isfinite(letzter);      \
        letzter = nachher(s->nach, letzter, w[s->k]); \
    }                                                 \
    w[s->ziel] = letzter;                             \
    if (++s == ende)                                  \
        goto fertig;                                  \
    KX_OPERANDEN;

    if (s == ende)
        goto fertig;
    KX_OPERANDEN;
    KX_SCHRITT(Exp)
    KX_SCHRITT(Sinh)
    KX_SCHRITT(Cosh)
    KX_SCHRITT(Arcsin)
    KX_SCHRITT(Sin)
    KX_SCHRITT(Arccos)
    KX_SCHRITT(Cos)
    KX_SCHRITT(Tan)
    KX_SCHRITT(Cot)
    KX_SCHRITT(Arccot)
    KX_SCHRITT(Arctan)
    KX_SCHRITT(Ln)
    KX_SCHRITT(Sgn)
    KX_SCHRITT(Hoch)
    KX_SCHRITT(Wurzel)
    KX_SCHRITT(Betrag)
    KX_SCHRITT(Ganz)
    KX_SCHRITT(Durch)
    KX_SCHRITT(Mod)
    KX_SCHRITT(Mal)
    KX_SCHRITT(Minus)
    KX_SCHRITT(Plus)
    KX_SCHRITT(Quadrat)
    KX_SCHRITT(Kubik)
    KX_SCHRITT(Hoch4)
#undef KX_SCHRITT
#undef KX_OPERANDEN
fertig:
#else
    for (; s != ende; ++s) {
        const double l = (s->vorgaenger & 1) ? letzter : w[s->a];
        const double r = (s->vorgaenger & 2) ? letzter : w[s->b];
        if (s->pruefen)
            schlecht |= !std::isfinite(r) || ((s->pruefen & 1) && !std::isfinite(l));
        letzter = rechnen(s->op, l, r, grad);
        if (s->nach) {
            if (s->pruefen & 4)
                schlecht |= !std::isfinite(letzter);
            letzter = nachher(s->nach, letzter, w[s->k]);
        }
        w[s->ziel] = letzter;
    }
#endif
    // The last step computes the term's value; without steps it is a
    // constant or x.
    const double ergebnis = s == band_.schritte.data() ? w[band_.ergebnis] : letzter;
    schlecht |= !std::isfinite(ergebnis);
    fehler = schlecht;
    return schlecht ? 0 : ergebnis;
}

double TermMaschine::wert(double x, bool grad, bool& fehler)
{
    return wertIntern(x, grad, fehler);
}

namespace {

// True when an operation whose operands are numbers gives an infinite
// result because the result is too large: not a pole (a division by 0,
// 0 to a negative power, the cotangent of 0, the logarithm of 0).
bool laeuftUeber(Op op, double l, double r, double ergebnis)
{
    if (!std::isinf(ergebnis))
        return false;
    switch (op) {
    case Op::Exp:
    case Op::Sinh:
    case Op::Cosh:
    case Op::Quadrat:
    case Op::Kubik:
    case Op::Hoch4:
    case Op::Mal:
    case Op::Minus:
    case Op::Plus:
        return true;
    case Op::Hoch:
        return l != 0;
    case Op::Durch:
        return r != 0;
    default:
        return false;
    }
}

bool nachherLaeuftUeber(std::uint8_t nach, double v, double k, double ergebnis)
{
    if (!std::isinf(ergebnis))
        return false;
    switch (nach) {
    case detail::NachPlusK:
    case detail::NachMinusK:
    case detail::NachKMinus:
    case detail::NachMalK:
        return true;
    case detail::NachDurchK:
        return k != 0;
    case detail::NachKDurch:
        return v != 0;
    default:
        return false;
    }
}

} // namespace

bool TermMaschine::jenseitsDesZahlbereichs(double x, bool grad)
{
    if (band_.fehlerhaft || !std::isfinite(x))
        return false;
    double* w = wertplatz_.data();
    w[1] = x;
    // The first step that leaves the numbers decides: an overflow, or no value.
    bool ueberlauf = false, ausgewertet = false;
    auto pruefen = [&](bool zahlenVorher, double ergebnis, bool uebergelaufen) {
        if (ausgewertet || !zahlenVorher || std::isfinite(ergebnis))
            return;
        ausgewertet = true;
        ueberlauf = uebergelaufen;
    };
    double letzter = x;
    const Schritt* s = band_.schritte.data();
    const Schritt* const ende = s + band_.schritte.size();
    for (; s != ende; ++s) {
        const double l = (s->vorgaenger & 1) ? letzter : w[s->a];
        const double r = (s->vorgaenger & 2) ? letzter : w[s->b];
        letzter = rechnen(s->op, l, r, grad);
        pruefen(std::isfinite(l) && std::isfinite(r), letzter, laeuftUeber(s->op, l, r, letzter));
        if (s->nach) {
            const double v = letzter;
            letzter = nachher(s->nach, v, w[s->k]);
            pruefen(std::isfinite(v) && std::isfinite(w[s->k]), letzter, nachherLaeuftUeber(s->nach, v, w[s->k], letzter));
        }
        w[s->ziel] = letzter;
    }
    const double ergebnis = s == band_.schritte.data() ? w[band_.ergebnis] : letzter;
    // An overflow that a later step turned into no number (inf - inf) or
    // back into a number leaves the value unknown.
    return ueberlauf && std::isinf(ergebnis);
}

namespace {

// The term language writes π as 3.14159 in a term and 3.141592 in the
// degree conversion, a right angle as 1.5708: each is a ball that holds the
// written value and the true one (Rechenwert::naeherung).
constexpr double kPiImTerm = 3.14159;

Rechenwert rechterWinkelBall()
{
    return Rechenwert::naeherung(kRechterWinkel, Rechenwert::pi() / 2);
}

// The literal as typed: a whole number (no digit but 0 after the point) is
// exact, any other decimal the nearest double within half a unit of its
// last place; the 3.14159 the term language writes for pi holds π as well.
Rechenwert literalBall(std::string_view text, double wert)
{
    if (wert == kPiImTerm)
        return Rechenwert::naeherung(kPiImTerm, Rechenwert::pi());
    const std::size_t punkt = text.find('.');
    const bool ganz = punkt == std::string_view::npos
                      || text.find_first_not_of('0', punkt + 1) == std::string_view::npos;
    if (ganz && std::fabs(wert) <= 9007199254740992.0)
        return Rechenwert::exakt(wert);
    return Rechenwert::eingabe(wert);
}

// The texts of the literals of a Tokenterm in the order the recording reads
// them (slot 2 onwards): each run of digits and points.
std::vector<std::string_view> literaltexte(std::string_view tokenterm)
{
    std::vector<std::string_view> texte;
    std::size_t i = 0;
    while (i < tokenterm.size()) {
        const char c = tokenterm[i];
        if ((c >= '0' && c <= '9') || c == '.') {
            std::size_t j = i;
            while (j < tokenterm.size()
                   && ((tokenterm[j] >= '0' && tokenterm[j] <= '9') || tokenterm[j] == '.' || tokenterm[j] == 'E'))
                ++j;
            texte.push_back(tokenterm.substr(i, j - i));
            i = j;
        } else {
            ++i;
        }
    }
    return texte;
}

// The angle in radians; in degrees by the system's π (3.141592).
Rechenwert winkel(const Rechenwert& l, bool grad)
{
    return grad ? l * Rechenwert::naeherung(3.141592, Rechenwert::pi()) / 180 : l;
}

Rechenwert arcsinBall(const Rechenwert& l)
{
    // The evaluator's arcsin reaches the written right angle at ±1.
    if (l.mitte() == 1 || l.mitte() == -1)
        return Rechenwert::exakt(l.mitte()) * rechterWinkelBall();
    return asin(l);
}

// A step function of the ball: the value at the middle, within the
// farthest value it takes over the ball.
template <class F>
Rechenwert stufen(const Rechenwert& l, F f)
{
    const double m = f(l.mitte());
    const double r = std::max(std::fabs(f(l.mitte() - l.radius()) - m), std::fabs(f(l.mitte() + l.radius()) - m));
    return RechenwertBau::ball(m, r);
}

Rechenwert rechnenImTyp(Op op, const Rechenwert& l, const Rechenwert& r, bool grad)
{
    switch (op) {
    case Op::Exp: return exp(l);
    case Op::Sinh: return (exp(l) - exp(-l)) / 2;
    case Op::Cosh: return (exp(l) + exp(-l)) / 2;
    case Op::Arcsin: return arcsinBall(l);
    case Op::Sin: return sin(winkel(l, grad));
    case Op::Arccos: return rechterWinkelBall() - arcsinBall(l);
    case Op::Cos: return cos(winkel(l, grad));
    case Op::Tan: return tan(winkel(l, grad));
    case Op::Cot: return 1 / tan(winkel(l, grad));
    case Op::Arccot: return rechterWinkelBall() - atan(l);
    case Op::Arctan: return atan(l);
    case Op::Ln: return log(l);
    case Op::Sgn: {
        if (l.vorzeichen() != 0 || (l.mitte() == 0 && l.radius() == 0))
            return Rechenwert::exakt(l.vorzeichen());
        // A leftover around 0 may have either sign.
        return stufen(l, [](double v) { return static_cast<double>((v > 0) - (v < 0)); });
    }
    case Op::Hoch: {
        const double e = r.mitte();
        // A whole exponent: the power as a product (a negative base has no
        // other power).
        if (e == std::trunc(e) && std::fabs(e) <= 1 << 30 && (r.radius() == 0 || l.mitte() <= 0))
            return pow(l, int(e));
        if (l.mitte() == 0 && l.radius() == 0)
            return Rechenwert::exakt(hoch(0, e));
        return pow(l, r);
    }
    case Op::Quadrat: return pow(l, 2);
    case Op::Kubik: return pow(l, 3);
    case Op::Hoch4: return pow(l, 4);
    case Op::Wurzel: return sqrt(l);
    case Op::Betrag: return abs(l);
    case Op::Ganz: return stufen(l, [](double v) { return std::floor(v); });
    case Op::Durch: return l / r;
    case Op::Mod: {
        const double m = rest(l.mitte(), r.mitte());
        const bool fest = std::nearbyint(l.mitte() - l.radius()) == std::nearbyint(l.mitte() + l.radius())
                          && std::nearbyint(r.mitte() - r.radius()) == std::nearbyint(r.mitte() + r.radius());
        // Operands that round differently within their balls leave any
        // remainder below the divisor.
        return fest ? Rechenwert::exakt(m) : RechenwertBau::ball(m, std::fabs(std::nearbyint(r.mitte())));
    }
    case Op::Mal: return l * r;
    case Op::Minus: return l - r;
    case Op::Plus: return l + r;
    }
    return RechenwertBau::ball(NAN, INFINITY);
}

} // namespace

Rechenwert TermMaschine::rechenwert(const Rechenwert& x, bool grad, bool& fehler)
{
    wertIntern(x.mitte(), grad, fehler);
    if (fehler)
        return {};
    if (!rechenbandBereit_ || rechenbandVon_ != tokenterm_) {
        rechenband_ = detail::bandAufzeichnen(tokenterm_, false);
        rechenbandVon_ = tokenterm_;
        rechenbandBereit_ = true;
        const std::vector<std::string_view> texte = literaltexte(tokenterm_);
        rechenliterale_.clear();
        for (std::size_t i = 0; i < rechenband_.literalSpeicher.size(); ++i)
            rechenliterale_.push_back(literalBall(i < texte.size() ? texte[i] : std::string_view(),
                                                  rechenband_.literalSpeicher[i].first));
    }
    std::array<Rechenwert, detail::kPlatzAnzahl> w{};
    w[1] = x;
    for (std::size_t i = 0; i < rechenliterale_.size() && i + 2 < w.size(); ++i)
        w[i + 2] = rechenliterale_[i];
    // An open slot holds the value set for it, as a number read from a box.
    for (std::uint8_t p : offen_)
        w[p] = Rechenwert::eingabe(wertplatz_[p]);
    for (const Schritt& s : rechenband_.schritte)
        w[s.ziel] = rechnenImTyp(s.op, w[s.a], detail::istBinaer(s.op) ? w[s.b] : Rechenwert(), grad);
    return w[std::size_t(rechenband_.ergebnis)];
}

void TermMaschine::uebernehmen(const VorbereiteterTerm& t)
{
    vorratEintrag_ = 0;
    tokenterm_ = t.tokenterm;
    band_ = t.band;
    wertplatz_ = t.wertplatz;
    offen_.clear();
    planBereit_ = false;
}

void TermMaschine::tauschen(Geparkt& g)
{
    std::swap(vorratEintrag_, g.vorratEintrag);
    tokenterm_.swap(g.tokenterm);
    std::swap(band_, g.band);
    std::swap(plan_, g.plan);
    konstantenzeilen_.swap(g.konstantenzeilen);
    std::swap(planBereit_, g.planBereit);
}

bool TermMaschine::ausParkplatz(std::uint64_t eintrag, const VorbereiteterTerm& t)
{
    if (eintrag == 0)
        return false;
    const auto it = std::find(parknummern_.begin(), parknummern_.end(), eintrag);
    if (it == parknummern_.end())
        return false;
    const std::size_t i = std::size_t(it - parknummern_.begin());
    // The place receives the current term; one that belongs to no entry
    // leaves it free (number 0).
    tauschen(geparkt_[i]);
    parknummern_[i] = geparkt_[i].vorratEintrag;
    geparktUm_[i] = ++parkuhr_;
    wertplatz_ = t.wertplatz;
    offen_.clear(); // a stored term has no open slots
    return true;
}

void TermMaschine::parken()
{
    if (vorratEintrag_ == 0)
        return;
    std::size_t i = std::size_t(std::find(parknummern_.begin(), parknummern_.end(), 0) - parknummern_.begin());
    if (i == parknummern_.size()) {
        if (geparkt_.size() < kParkplaetze) {
            geparkt_.emplace_back();
            parknummern_.push_back(0);
            geparktUm_.push_back(0);
        } else { // the one parked longest ago makes room
            i = std::size_t(std::min_element(geparktUm_.begin(), geparktUm_.end()) - geparktUm_.begin());
        }
    }
    if (konstantenzeilen_.capacity() > kParkZeilenGrenze) {
        konstantenzeilen_ = {};
        planBereit_ = false;
    }
    tauschen(geparkt_[i]);
    parknummern_[i] = geparkt_[i].vorratEintrag;
    geparktUm_[i] = ++parkuhr_;
    // What the place held before is left over, to be overwritten.
    vorratEintrag_ = 0;
    planBereit_ = false;
}

void TermMaschine::konstantenzeilenFuellen()
{
    const std::size_t breite = detail::kBlockbreite;
    konstantenzeilen_.resize(plan_.konstanten.size() * breite);
    for (std::size_t i = 0; i < plan_.konstanten.size(); ++i)
        std::fill_n(konstantenzeilen_.begin() + std::ptrdiff_t(i * breite), breite,
                    wertplatz_[plan_.konstanten[i].second]);
}

namespace {

// Rows are worked in pieces of this many points, so that every loop has a
// fixed count and the compiler can vectorise it without a scalar rest.
constexpr int kStueck = 8;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// isfinite as a comparison, which vectorises.
[[gnu::always_inline]] inline bool endlich(double v)
{
    return std::fabs(v) <= std::numeric_limits<double>::max();
}

// One step over n points (n a multiple of kStueck): z = a op b, then the
// operation taken along with k (Schritt::nach) when N says so. Where the
// replay of one point would mark the point as failed because an operand is
// not finite (bringtZurueck), the value becomes NaN, which every later step
// passes on; so a point has failed exactly where its final value is not finite.
template <Op O, bool Grad, std::uint8_t N>
void zeileRechnen(const double* __restrict a, const double* __restrict b, const double* __restrict k,
                  double* __restrict z, int n)
{
    for (int j = 0; j < n; j += kStueck) {
        for (int i = j; i < j + kStueck; ++i) {
            const double l = a[i];
            const double r = b[i];
            double v = rechnen(O, l, r, Grad);
            if constexpr (O == Op::Durch)
                v = endlich(r) ? v : kNaN;
            else if constexpr (O == Op::Exp || O == Op::Arctan || O == Op::Arccot || O == Op::Sgn)
                v = endlich(l) ? v : kNaN;
            else if constexpr (O == Op::Hoch) {
                const bool lEndlich = endlich(l), rEndlich = endlich(r);
                v = (lEndlich & rEndlich) ? v : kNaN;
            }
            if constexpr (N != detail::NachNichts) {
                const double w = nachher(N, v, k[i]);
                v = N == detail::NachKDurch && !endlich(v) ? kNaN : w;
            }
            z[i] = v;
        }
    }
}

// The operation taken along alone, over the value row z.
template <std::uint8_t N>
void nachRechnen(double* __restrict z, const double* __restrict k, int n)
{
    for (int j = 0; j < n; j += kStueck) {
        for (int i = j; i < j + kStueck; ++i) {
            const double v = z[i];
            const double w = nachher(N, v, k[i]);
            z[i] = N == detail::NachKDurch && !endlich(v) ? kNaN : w;
        }
    }
}

template <class F>
decltype(auto) mitNach(std::uint8_t nach, F&& f)
{
    using namespace detail;
    switch (nach) {
    case NachPlusK: return f(std::integral_constant<std::uint8_t, NachPlusK>{});
    case NachMinusK: return f(std::integral_constant<std::uint8_t, NachMinusK>{});
    case NachKMinus: return f(std::integral_constant<std::uint8_t, NachKMinus>{});
    case NachMalK: return f(std::integral_constant<std::uint8_t, NachMalK>{});
    case NachDurchK: return f(std::integral_constant<std::uint8_t, NachDurchK>{});
    case NachKDurch: return f(std::integral_constant<std::uint8_t, NachKDurch>{});
    default: return f(std::integral_constant<std::uint8_t, NachNichts>{});
    }
}

// Operations cheap enough that a second pass for the operation taken along
// would cost as much as they do: for them, both are done in one loop.
constexpr bool mitNachInEinem(Op op)
{
    return op == Op::Plus || op == Op::Minus || op == Op::Mal || op == Op::Durch || op == Op::Quadrat ||
           op == Op::Kubik || op == Op::Hoch4 || op == Op::Betrag || op == Op::Wurzel;
}

// The step of b over n points of the rows p.
void schrittRechnen(const detail::Blockschritt& b, double* const* p, bool grad, int n)
{
    detail::mitOp(b.schritt.op, [&](auto o) {
        constexpr Op O = o.value;
        const double* const k = p[b.k];
        if constexpr (mitNachInEinem(O)) {
            mitNach(b.schritt.nach, [&](auto nach) { zeileRechnen<O, false, nach.value>(p[b.a], p[b.b], k, p[b.ziel], n); });
        } else {
            if (grad)
                zeileRechnen<O, true, detail::NachNichts>(p[b.a], p[b.b], k, p[b.ziel], n);
            else
                zeileRechnen<O, false, detail::NachNichts>(p[b.a], p[b.b], k, p[b.ziel], n);
            if (b.schritt.nach != detail::NachNichts)
                mitNach(b.schritt.nach, [&](auto nach) { nachRechnen<nach.value>(p[b.ziel], k, n); });
        }
    });
}

} // namespace

// One piece of at most kBlockbreite points: the steps row by row, then the value
// row into xy. x is read from xy where the piece fills whole kStueck; xy is
// written only at the end, so that it still holds x there.
void TermMaschine::blockRechnen(double* xy, int n, bool grad)
{
    double** const p = zeiger_.data();
    const int m = (n + kStueck - 1) / kStueck * kStueck;
    if (m == n) {
        p[plan_.xZeile] = xy;
    } else {
        // The points up to the next whole piece repeat the last x.
        double* const x = zeilen_.data() + std::size_t(plan_.xZeile) * kBlockbreite;
        std::copy_n(xy, n, x);
        std::fill(x + n, x + m, x[n - 1]);
        p[plan_.xZeile] = x;
    }
    for (const detail::Blockschritt& b : plan_.schritte)
        schrittRechnen(b, p, grad, m);
    // A point that is no number fails even where the term does not read x.
    const double* const e = p[plan_.ergebnisZeile];
    if (plan_.xGelesen) {
        for (int i = 0; i < n; ++i)
            xy[i] = endlich(e[i]) ? e[i] : kNaN;
    } else {
        for (int i = 0; i < n; ++i) {
            const bool eEndlich = endlich(e[i]), xyEndlich = endlich(xy[i]);
            xy[i] = (eEndlich & xyEndlich) ? e[i] : kNaN;
        }
    }
}

bool TermMaschine::werte(std::span<double> xy, bool grad)
{
    if (xy.empty())
        return false;
    vektorzustandBereinigen();
    if (band_.fehlerhaft) {
        std::fill(xy.begin(), xy.end(), kNaN);
        return true;
    }
    if (!planBereit_) {
        plan_ = detail::blockplanBilden(band_);
        konstantenzeilenFuellen();
        planBereit_ = true;
    }
    const std::size_t zeilen = std::size_t(plan_.zeilen);
    if (zeilen_.size() < zeilen * kBlockbreite)
        zeilen_.resize(zeilen * kBlockbreite);
    zeiger_.resize(zeilen);
    for (std::size_t z = 0; z < zeilen; ++z)
        zeiger_[z] = zeilen_.data() + z * kBlockbreite;
    for (std::size_t i = 0; i < plan_.konstanten.size(); ++i)
        zeiger_[plan_.konstanten[i].first] = konstantenzeilen_.data() + i * kBlockbreite;
    for (std::size_t anfang = 0; anfang < xy.size(); anfang += kBlockbreite)
        blockRechnen(xy.data() + anfang, int(std::min<std::size_t>(kBlockbreite, xy.size() - anfang)), grad);
    return std::isnan(xy.back());
}

double TermMaschine::aufruf(std::string& term, double& x, int modus)
{
    TermZustand& z = termZustand();
    z.fehlerFlag = 0;
    bool keinModus = false;
    if (!detail::nachModusVorbereiten(*this, term, modus, keinModus)) {
        if (keinModus) {
            z.fehlerFlag = -1;
            x = 1000;
        }
        return 0;
    }
    return auswerten(x, modus == VorbereitenAuswertenGrad);
}

double TermMaschine::auswerten(double& x, bool grad)
{
    bool fehler = false;
    const double v = wertIntern(x, grad, fehler);
    if (fehler) {
        termZustand().fehlerFlag = -1;
        x = 1000;
        return 0;
    }
    return v;
}

double TermAuswerten(std::string& term, double& x, int modus)
{
    Gemeinsam& g = gemeinsam();
    TermMaschine& maschine = g.maschine;
    if (modus == Auswerten) { // the per-pixel path
        bool fehler = false;
        const double v = maschine.wertIntern(x, false, fehler);
        TermZustand& zustand = g.zustand;
        ++zustand.auswertungen;
        if (fehler) {
            zustand.fehlerFlag = -1;
            x = 1000;
            return 0;
        }
        zustand.fehlerFlag = 0;
        return v;
    }
    if (modus != Vorbereiten)
        ++g.zustand.auswertungen;
    if (modus == Vorbereiten || modus == VorbereitenAuswerten || modus == VorbereitenAuswertenGrad) {
        // Preparing is a function of the text alone, so the store may stand in for it.
        term = g.vorrat.vorbereiten(maschine, term);
        g.zustand.fehlerFlag = 0;
        if (modus == Vorbereiten)
            return 0;
        return maschine.auswerten(x, modus == VorbereitenAuswertenGrad);
    }
    return maschine.aufruf(term, x, modus);
}

double TermAuswertenWert(double x, bool& fehler)
{
    Gemeinsam& g = gemeinsam();
    fehler = false;
    const double v = g.maschine.wertIntern(x, false, fehler);
    ++g.zustand.auswertungen;
    g.zustand.fehlerFlag = fehler ? -1 : 0;
    return fehler ? 0 : v;
}

void TermAuswertenReihe(std::span<double> xy)
{
    if (xy.empty())
        return;
    Gemeinsam& g = gemeinsam();
    g.zustand.auswertungen += static_cast<long long>(xy.size());
    g.zustand.fehlerFlag = g.maschine.werte(xy) ? -1 : 0;
}

} // namespace kx

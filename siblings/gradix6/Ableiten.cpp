#include "Ableiten.h"

#include "term/TermAuswerten.h"
#include "term/TermBand.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <memory>
#include <optional>

namespace gradix6 {

namespace {

using kx::detail::Op;

// ---- the term as a tree --------------------------------------------------

struct Knoten;
using K = std::shared_ptr<const Knoten>;

enum class Art { Zahl, X, Konstante, Neg, Funktion, Binaer };

struct Knoten {
    Art art;
    Op op = Op::Plus;   // Funktion, Binaer
    double wert = 0;    // Zahl
    char name = 0;      // Konstante, lower case
    K a{}, b{};         // operands
};

bool istZahl(const K& k, double v) { return k->art == Art::Zahl && k->wert == v; }
bool istZahl(const K& k) { return k->art == Art::Zahl; }

bool hatX(const K& k)
{
    switch (k->art) {
    case Art::X: return true;
    case Art::Zahl:
    case Art::Konstante: return false;
    case Art::Neg:
    case Art::Funktion: return hatX(k->a);
    case Art::Binaer: return hatX(k->a) || hatX(k->b);
    }
    return false;
}

bool gleich(const K& p, const K& q)
{
    if (p == q)
        return true;
    if (p->art != q->art || p->op != q->op)
        return false;
    switch (p->art) {
    case Art::X: return true;
    case Art::Zahl: return p->wert == q->wert;
    case Art::Konstante: return p->name == q->name;
    case Art::Neg:
    case Art::Funktion: return gleich(p->a, q->a);
    case Art::Binaer: return gleich(p->a, q->a) && gleich(p->b, q->b);
    }
    return false;
}

// The value of an operation on numbers, for folding; nothing where folding
// would change what the term engine computes (its remainder and its right
// angle of 1.5708 stay in the text).
std::optional<double> falten(Op op, double l, double r)
{
    double v = 0;
    switch (op) {
    case Op::Exp: v = std::exp(l); break;
    case Op::Sinh: v = std::sinh(l); break;
    case Op::Cosh: v = std::cosh(l); break;
    case Op::Arcsin: v = std::asin(l); break;
    case Op::Sin: v = std::sin(l); break;
    case Op::Cos: v = std::cos(l); break;
    case Op::Tan: v = std::tan(l); break;
    case Op::Cot: v = 1 / std::tan(l); break;
    case Op::Arctan: v = std::atan(l); break;
    case Op::Ln: v = std::log(l); break;
    case Op::Sgn: v = double((l > 0) - (l < 0)); break;
    case Op::Wurzel: v = std::sqrt(l); break;
    case Op::Betrag: v = std::fabs(l); break;
    case Op::Ganz: v = std::floor(l); break;
    case Op::Hoch: v = std::pow(l, r); break;
    case Op::Durch: v = l / r; break;
    case Op::Mal: v = l * r; break;
    case Op::Minus: v = l - r; break;
    case Op::Plus: v = l + r; break;
    default: return std::nullopt;
    }
    if (!std::isfinite(v))
        return std::nullopt;
    return v == 0 ? 0.0 : v; // no negative zero
}

// Builds the nodes; with einfach it simplifies as it goes.
class Bauer {
public:
    explicit Bauer(bool einfach) : einfach_(einfach) {}

    K zahl(double v) const { return neu({Art::Zahl, Op::Plus, v == 0 ? 0.0 : v, 0, {}, {}}); }
    K x() const { return neu({Art::X}); }
    K konstante(char name) const { return neu({Art::Konstante, Op::Plus, 0, name, {}, {}}); }

    K fn(Op op, K a) const
    {
        if (einfach_ && istZahl(a))
            if (auto v = falten(op, a->wert, 0))
                return zahl(*v);
        return neu({Art::Funktion, op, 0, 0, std::move(a), {}});
    }

    K neg(K a) const
    {
        if (!einfach_)
            return neu({Art::Neg, Op::Minus, 0, 0, std::move(a), {}});
        return negiert(a);
    }

    K binaer(Op op, K a, K b) const
    {
        switch (op) {
        case Op::Plus: return add(a, b);
        case Op::Minus: return sub(a, b);
        case Op::Mal: return mul(a, b);
        case Op::Durch: return div(a, b);
        case Op::Hoch: return pow(a, b);
        default: return roh(op, a, b);
        }
    }

    K add(K a, K b) const
    {
        if (!einfach_)
            return roh(Op::Plus, a, b);
        if (auto v = gefaltet(Op::Plus, a, b))
            return *v;
        if (istZahl(a, 0))
            return b;
        if (istZahl(b, 0))
            return a;
        if (istNegativ(b))
            return sub(a, negiert(b));
        if (istNegativ(a))
            return sub(b, negiert(a));
        return roh(Op::Plus, a, b);
    }

    K sub(K a, K b) const
    {
        if (!einfach_)
            return roh(Op::Minus, a, b);
        if (auto v = gefaltet(Op::Minus, a, b))
            return *v;
        if (istZahl(b, 0))
            return a;
        if (istZahl(a, 0))
            return negiert(b);
        if (istNegativ(b))
            return add(a, negiert(b));
        return roh(Op::Minus, a, b);
    }

    K mul(K a, K b) const
    {
        if (!einfach_)
            return roh(Op::Mal, a, b);
        if (auto v = gefaltet(Op::Mal, a, b))
            return *v;
        if (istZahl(a, 0) || istZahl(b, 0))
            return zahl(0);
        if (istZahl(a, 1))
            return b;
        if (istZahl(b, 1))
            return a;
        if (istZahl(a, -1))
            return negiert(b);
        if (istZahl(b, -1))
            return negiert(a);
        if (a->art == Art::Neg)
            return negiert(mul(a->a, b));
        if (b->art == Art::Neg)
            return negiert(mul(a, b->a));
        // Numbers stand in front, and numbers meet.
        if (istZahl(b))
            return mul(b, a);
        if (zahlVorn(a))
            return mul(a->a, mul(a->b, b));
        if (zahlVorn(b)) {
            if (istZahl(a))
                return mul(zahl(a->wert * b->a->wert), b->b);
            return mul(b->a, mul(a, b->b));
        }
        return roh(Op::Mal, a, b);
    }

    K div(K a, K b) const
    {
        if (!einfach_)
            return roh(Op::Durch, a, b);
        if (auto v = gefaltet(Op::Durch, a, b))
            return *v;
        if (istZahl(a, 0) && !istZahl(b, 0))
            return zahl(0);
        if (istZahl(b, 1))
            return a;
        if (istZahl(b, -1))
            return negiert(a);
        if (gleich(a, b) && !istZahl(a, 0))
            return zahl(1);
        if (a->art == Art::Neg)
            return negiert(div(a->a, b));
        return roh(Op::Durch, a, b);
    }

    K pow(K a, K b) const
    {
        if (!einfach_)
            return roh(Op::Hoch, a, b);
        if (auto v = gefaltet(Op::Hoch, a, b))
            return *v;
        if (istZahl(b, 1))
            return a;
        if (istZahl(b, 0))
            return zahl(1);
        return roh(Op::Hoch, a, b);
    }

private:
    static K neu(Knoten k) { return std::make_shared<const Knoten>(std::move(k)); }
    K roh(Op op, K a, K b) const { return neu({Art::Binaer, op, 0, 0, std::move(a), std::move(b)}); }

    std::optional<K> gefaltet(Op op, const K& a, const K& b) const
    {
        if (istZahl(a) && istZahl(b))
            if (auto v = falten(op, a->wert, b->wert))
                return zahl(*v);
        return std::nullopt;
    }

    static bool zahlVorn(const K& k)
    {
        return k->art == Art::Binaer && k->op == Op::Mal && istZahl(k->a);
    }

    // A term that shows a minus in front: a negative number, a negation, a
    // product with a negative number in front, a quotient of such a term.
    static bool istNegativ(const K& k)
    {
        if (k->art == Art::Zahl)
            return k->wert < 0;
        if (k->art == Art::Neg)
            return true;
        if (k->art == Art::Binaer && (k->op == Op::Mal || k->op == Op::Durch))
            return istNegativ(k->a);
        return false;
    }

    K negiert(const K& k) const
    {
        switch (k->art) {
        case Art::Zahl: return zahl(-k->wert);
        case Art::Neg: return k->a;
        case Art::Binaer:
            // The minus goes to the number or the negative factor in front.
            if ((k->op == Op::Mal || k->op == Op::Durch) && (istNegativ(k->a) || istZahl(k->a)))
                return binaer(k->op, negiert(k->a), k->b);
            break;
        default: break;
        }
        return neu({Art::Neg, Op::Minus, 0, 0, k, {}});
    }

    bool einfach_;
};

// ---- reading --------------------------------------------------------------

bool istFunktionscode(char c)
{
    static const std::string codes = "MVUJSQCTFRGLZWAID";
    return codes.find(c) != std::string::npos;
}

bool istZahlzeichen(char c) { return (c >= '0' && c <= '9') || c == '.'; }

// The term through the term engine's own reading. Letters that are no
// function code are constants; each stands in the text as a literal of its
// own while the engine reads it, and is read wherever the engine reads a
// number: beside x, a number, a bracket, a function word or another
// constant it is a factor of an implicit product.
std::optional<K> lesen(std::string text, const Bauer& bau)
{
    std::string ohne;
    ohne.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, 2, "*/") == 0)
            continue; // "*/" is written for "/"
        ohne.push_back(text[i]);
    }
    kx::TermNormieren(ohne);
    // A number written with an exponent ("1E5") is no product of constants:
    // the language has no such numbers.
    for (std::size_t i = 1; i + 1 < ohne.size(); ++i)
        if (ohne[i] == 'E' && istZahlzeichen(ohne[i - 1]) && istZahlzeichen(ohne[i + 1]))
            return std::nullopt;
    bool missgebildet = false;
    const std::string t = kx::detail::tokentermBilden(std::move(ohne), false, missgebildet);
    if (missgebildet)
        return std::nullopt;

    auto istKonstante = [](char c) { return c >= 'A' && c <= 'Z' && !istFunktionscode(c); };
    auto istX = [](char c) { return static_cast<unsigned char>(c) == kx::detail::kPlatzX; };
    // What ends an operand on the left of a constant, and what begins one on
    // its right (a function code applies to what follows it).
    auto endetOperand = [&](char c) { return istZahlzeichen(c) || istX(c) || c == ')' || istKonstante(c); };
    auto beginntOperand = [&](char c) {
        return istZahlzeichen(c) || istX(c) || c == '(' || istKonstante(c) || (istFunktionscode(c) && c != 'D');
    };

    // Each constant becomes the literal "0", set apart from its neighbours
    // by "*" where they would run together into one operand. The name of
    // each literal goes along, in the order the engine numbers them.
    std::string ersetzt;
    ersetzt.reserve(2 * t.size());
    std::vector<char> literalName;
    for (std::size_t i = 0; i < t.size(); ++i) {
        const char c = t[i];
        if (!istKonstante(c)) {
            if (istZahlzeichen(c) && (ersetzt.empty() || !istZahlzeichen(ersetzt.back())))
                literalName.push_back(0);
            ersetzt.push_back(c);
            continue;
        }
        // A constant to the left has set its "*" already.
        if (i > 0 && endetOperand(t[i - 1]) && !istKonstante(t[i - 1]))
            ersetzt.push_back('*');
        // The letter typed as t is read as P by the engine.
        literalName.push_back(c == 'P' ? 't' : char(c - 'A' + 'a'));
        ersetzt.push_back('0');
        if (i + 1 < t.size() && beginntOperand(t[i + 1]))
            ersetzt.push_back('*');
    }

    const kx::detail::Band band = kx::detail::bandAufzeichnen(ersetzt, false);
    if (band.fehlerhaft || band.literalSpeicher.size() != literalName.size())
        return std::nullopt;
    std::vector<K> platz(kx::detail::kPlatzAnzahl);
    platz[1] = bau.x();
    for (std::size_t i = 0; i < band.literalSpeicher.size(); ++i)
        platz[i + 2] = literalName[i] ? bau.konstante(literalName[i]) : bau.zahl(band.literalSpeicher[i].first);
    for (const kx::detail::Schritt& s : band.schritte) {
        const K& a = platz[s.a];
        if (!a)
            return std::nullopt;
        if (kx::detail::istBinaer(s.op)) {
            const K& b = platz[s.b];
            if (!b)
                return std::nullopt;
            platz[s.ziel] = bau.binaer(s.op, a, b);
        } else {
            platz[s.ziel] = bau.fn(s.op, a);
        }
    }
    if (!platz[band.ergebnis])
        return std::nullopt;
    return platz[band.ergebnis];
}

// ---- the derivative ---------------------------------------------------------

K ableitung(const K& k, const Bauer& b)
{
    switch (k->art) {
    case Art::Zahl:
    case Art::Konstante: return b.zahl(0);
    case Art::X: return b.zahl(1);
    case Art::Neg: return b.neg(ableitung(k->a, b));
    case Art::Binaer: break;
    case Art::Funktion: {
        const K& u = k->a;
        const K du = ableitung(u, b);
        const K eins = b.zahl(1);
        const K zwei = b.zahl(2);
        switch (k->op) {
        case Op::Exp: return b.mul(b.fn(Op::Exp, u), du);
        case Op::Sinh: return b.mul(b.fn(Op::Cosh, u), du);
        case Op::Cosh: return b.mul(b.fn(Op::Sinh, u), du);
        case Op::Sin: return b.mul(b.fn(Op::Cos, u), du);
        case Op::Cos: return b.mul(b.neg(b.fn(Op::Sin, u)), du);
        case Op::Tan: return b.div(du, b.pow(b.fn(Op::Cos, u), zwei));
        case Op::Cot: return b.neg(b.div(du, b.pow(b.fn(Op::Sin, u), zwei)));
        case Op::Arcsin: return b.div(du, b.fn(Op::Wurzel, b.sub(eins, b.pow(u, zwei))));
        case Op::Arccos: return b.neg(b.div(du, b.fn(Op::Wurzel, b.sub(eins, b.pow(u, zwei)))));
        case Op::Arctan: return b.div(du, b.add(eins, b.pow(u, zwei)));
        case Op::Arccot: return b.neg(b.div(du, b.add(eins, b.pow(u, zwei))));
        case Op::Ln: return b.div(du, u);
        case Op::Wurzel: return b.div(du, b.mul(zwei, b.fn(Op::Wurzel, u)));
        case Op::Betrag: return b.mul(b.fn(Op::Sgn, u), du);
        default: return b.zahl(0); // SGN and INT are steps
        }
    }
    }
    const K& u = k->a;
    const K& v = k->b;
    switch (k->op) {
    case Op::Plus: return b.add(ableitung(u, b), ableitung(v, b));
    case Op::Minus: return b.sub(ableitung(u, b), ableitung(v, b));
    case Op::Mal: return b.add(b.mul(ableitung(u, b), v), b.mul(u, ableitung(v, b)));
    case Op::Durch:
        return b.div(b.sub(b.mul(ableitung(u, b), v), b.mul(u, ableitung(v, b))), b.pow(v, b.zahl(2)));
    case Op::Hoch:
        if (!hatX(v))
            return b.mul(b.mul(v, b.pow(u, b.sub(v, b.zahl(1)))), ableitung(u, b));
        if (!hatX(u))
            return b.mul(b.mul(k, b.fn(Op::Ln, u)), ableitung(v, b));
        return b.mul(k, b.add(b.mul(ableitung(v, b), b.fn(Op::Ln, u)), b.div(b.mul(v, ableitung(u, b)), u)));
    default: return b.zahl(0); // MOD is a step
    }
}

// ---- writing ------------------------------------------------------------------
//
// The engine reduces a text without brackets in a fixed order: the function
// words except SQR, ABS and INT first, then "^", then SQR, ABS, INT, then
// "/", MOD, "*", "-", "+", each from the left. A level says how tightly a
// written text holds together under that order.

constexpr int kAtom = 10, kEng = 9, kHoch = 8, kWurzel = 7, kDurch = 6, kMod = 5, kMal = 4, kMinus = 3,
              kPlus = 2;

int stufe(Op op)
{
    switch (op) {
    case Op::Hoch: return kHoch;
    case Op::Durch: return kDurch;
    case Op::Mod: return kMod;
    case Op::Mal: return kMal;
    case Op::Minus: return kMinus;
    default: return kPlus;
    }
}

// The least level a left and a right operand need to stand without brackets.
int linksNoetig(Op op)
{
    switch (op) {
    case Op::Hoch: return kEng;
    case Op::Durch: return kDurch;
    case Op::Mod: return kMod;
    case Op::Mal: return kMal;
    default: return 0; // "-" and "+": the sum to the left reads the same
    }
}

int rechtsNoetig(Op op)
{
    switch (op) {
    case Op::Hoch: return kEng;
    case Op::Durch: return kWurzel;
    case Op::Mod: return kDurch;
    case Op::Mal:
    case Op::Minus: return kMal;
    default: return 0;
    }
}

const char* funktionsname(Op op)
{
    switch (op) {
    case Op::Exp: return "exp";
    case Op::Sinh: return "sinh";
    case Op::Cosh: return "cosh";
    case Op::Arcsin: return "arcsin";
    case Op::Sin: return "sin";
    case Op::Arccos: return "arccos";
    case Op::Cos: return "cos";
    case Op::Tan: return "tan";
    case Op::Cot: return "cot";
    case Op::Arccot: return "arccot";
    case Op::Arctan: return "arctan";
    case Op::Ln: return "ln";
    case Op::Sgn: return "sgn";
    case Op::Wurzel: return "sqr";
    case Op::Betrag: return "abs";
    case Op::Ganz: return "int";
    default: return "";
    }
}

// A number as a plain decimal of at most 15 significant digits, as the
// derivative files write it for the main program.
std::string dezimalText(double v)
{
    if (v == 0)
        return "0";
    const double betrag = std::fabs(v);
    const int stellen = std::clamp(14 - int(std::floor(std::log10(betrag))), 0, 330);
    char puffer[400];
    const auto [ende, ec] = std::to_chars(puffer, puffer + sizeof puffer, betrag, std::chars_format::fixed, stellen);
    if (ec != std::errc())
        return "0";
    std::string s(puffer, ende);
    if (s.find('.') != std::string::npos) {
        while (s.back() == '0')
            s.pop_back();
        if (s.back() == '.')
            s.pop_back();
    }
    return s;
}

struct Text {
    std::string s;
    int stufe = kAtom;
    bool vorzeichen = false;  // the text begins with a minus (only at a start)
    int innen = kAtom;        // with vorzeichen: the level of what follows the minus
};

// A term written twice: as it stands at a start (of the text or after "("),
// where a minus may lead, and as it stands anywhere else.
struct Fassungen {
    Text anfang;
    Text sonst;
};

Text geklammert(const Text& t) { return {"(" + t.s + ")", kAtom, false, kAtom}; }

// "-" followed by a term, which the engine reads as 0 minus that term: bare
// at a start, else in brackets.
Fassungen minus(const std::string& rest, int restStufe)
{
    const Text t{"-" + rest, std::min(kMinus, restStufe), true, restStufe};
    return {t, geklammert(t)};
}

class Schreiber {
public:
    // Both forms of the term; once a text grows beyond the longest answer,
    // the rest is not written any more.
    Fassungen schreiben(const K& k)
    {
        if (zuLang)
            return {};
        Fassungen f = fassungen(k);
        if (f.anfang.s.size() > kHoechsteLaenge || f.sonst.s.size() > kHoechsteLaenge)
            zuLang = true;
        return f;
    }

    bool zuLang = false;

private:
    Fassungen fassungen(const K& k)
    {
        switch (k->art) {
        case Art::X: return {{"x"}, {"x"}};
        case Art::Konstante: {
            const Text t{std::string(1, k->name)};
            return {t, t};
        }
        case Art::Zahl: {
            if (k->wert < 0)
                return minus(dezimalText(-k->wert), kAtom);
            const Text t{dezimalText(k->wert)};
            return {t, t};
        }
        case Art::Neg: {
            const Fassungen innen = schreiben(k->a);
            const Text r = innen.sonst.stufe < rechtsNoetig(Op::Minus) ? geklammert(innen.anfang) : innen.sonst;
            return minus(r.s, r.stufe);
        }
        case Art::Funktion: {
            const bool locker = k->op == Op::Wurzel || k->op == Op::Betrag || k->op == Op::Ganz;
            const Text t{std::string(funktionsname(k->op)) + "(" + schreiben(k->a).anfang.s + ")",
                         locker ? kWurzel : kEng};
            return {t, t};
        }
        case Art::Binaer: break;
        }
        const Op op = k->op;
        const Fassungen links = schreiben(k->a);
        const Fassungen rechts = schreiben(k->b);
        Text r = rechts.sonst;
        if (r.stufe < rechtsNoetig(op))
            r = geklammert(rechts.anfang);
        return {binaer(op, links.anfang, links, r), binaer(op, links.sonst, links, r)};
    }

    static Text binaer(Op op, Text l, const Fassungen& links, const Text& r)
    {
        bool lOk = l.stufe >= linksNoetig(op);
        if (!lOk && l.vorzeichen && op != Op::Hoch)
            lOk = l.innen >= linksNoetig(op); // "-a*b" reads as -(a*b), the same value
        if (!lOk || (op == Op::Hoch && l.stufe <= kHoch))
            l = geklammert(links.anfang);
        const char* zeichen = op == Op::Hoch ? "^" : op == Op::Durch ? "/" : op == Op::Mod ? "mod"
                            : op == Op::Mal ? "*" : op == Op::Minus ? "-" : "+";
        Text t;
        t.s = l.s + zeichen + r.s;
        t.vorzeichen = l.vorzeichen;
        t.innen = std::min({stufe(op), l.vorzeichen ? l.innen : l.stufe, r.stufe});
        t.stufe = std::min({stufe(op), l.stufe, r.stufe});
        return t;
    }
};

std::string antwort(const K& k)
{
    Schreiber s;
    std::string text = s.schreiben(k).anfang.s;
    return s.zuLang ? std::string(kZuLang) : text;
}

} // namespace

Ableitungen ableiten(const std::string& term, bool vereinfachen)
{
    const Bauer bau(vereinfachen);
    const std::optional<K> f = lesen(term, bau);
    if (!f)
        return {kNichtLesbar, kNichtLesbar};
    const K f1 = ableitung(*f, bau);
    const K f2 = ableitung(f1, bau);
    return {antwort(f1), antwort(f2)};
}

Ableitungen aufgabeBeantworten(const std::vector<std::string>& zeilen)
{
    if (zeilen.empty())
        return {kNichtLesbar, kNichtLesbar};
    bool vereinfachen = true;
    if (zeilen.size() > 1) {
        std::string flag = zeilen[1];
        std::erase(flag, ' ');
        vereinfachen = flag != "0";
    }
    return ableiten(zeilen[0], vereinfachen);
}

} // namespace gradix6

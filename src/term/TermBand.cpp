// Preparing a term and recording its reduction.
#include "term/TermBand.h"

#include "term/TermAuswerten.h"
#include "term/Termwoerter.h"

#include <charconv>

namespace kx::detail {

bool istBinaer(Op op)
{
    switch (op) {
    case Op::Hoch:
    case Op::Durch:
    case Op::Mod:
    case Op::Mal:
    case Op::Minus:
    case Op::Plus:
    case Op::Quadrat:
    case Op::Kubik:
    case Op::Hoch4:
        return true;
    default:
        return false;
    }
}

namespace {

// Whether the text ends with a function word that is reduced after "^"
// (SQR, ABS and, in the real language, INT).
bool endetMitWortNachHoch(std::string_view t, bool komplex)
{
    return t.ends_with("SQR") || t.ends_with("ABS") || (!komplex && t.ends_with("INT"));
}

// Whether the text at p starts a word, x, pi or a bracket that a ")" before
// it multiplies.
bool produktFolgt(std::string_view t, std::size_t p, bool komplex)
{
    if (p >= t.size())
        return false;
    switch (t[p]) {
    case 'S': case 'C': case 'E': case 'T': case 'A': case 'L': case 'X': case '(':
        return true;
    case 'I':
        return !komplex;
    case 'P':
        return p + 1 < t.size() && t[p + 1] == 'I';
    default:
        return false;
    }
}

// "(X)" becomes "X", also where the brackets are doubled ("((X))"). Two
// brackets keep what they meant: x before the bracket, and a word, x, pi or
// a bracket after it, stay factors of their own ("SIN(X)COS(X)" and
// "X(X)" are products), and the bracket after SQR, ABS or INT stays when
// "^" follows, since those words are reduced after "^" and the power
// belongs to their value ("INT(X)^2"). One pass over the text.
void klammerUmXLoesen(std::string& t, bool komplex)
{
    if (t.find("(X)") == std::string::npos)
        return;
    std::string aus;
    aus.reserve(t.size() + t.size() / 2);
    for (std::size_t i = 0; i < t.size(); ++i) {
        aus.push_back(t[i]);
        if (t[i] != ')' || aus.size() < 3 || aus.compare(aus.size() - 3, 3, "(X)") != 0)
            continue;
        const std::string_view davor = std::string_view(aus).substr(0, aus.size() - 3);
        if (i + 1 < t.size() && t[i + 1] == '^' && endetMitWortNachHoch(davor, komplex))
            continue;
        const bool malDavor = !davor.empty() && davor.back() == 'X';
        aus.resize(aus.size() - 3);
        aus += malDavor ? "*X" : "X";
        if (produktFolgt(t, i + 1, komplex))
            aus.push_back('*');
    }
    t = std::move(aus);
}

} // namespace

std::string tokentermBilden(std::string t, bool komplex, bool& missgebildet)
{
    grossSchreiben(t);
    replac("\xB7", "*", t);
    klammerUmXLoesen(t, komplex);
    replac(" ", "", t);
    if (!t.empty() && t[0] == '-')
        t.insert(0, "0");
    replac("\xB2", "^2", t);
    replac(",", ".", t);
    replac("(-", "(0-", t);
    replac("[", "(", t);
    replac("]", ")", t);
    replac(")(", ")*(", t);

    // Implicit products after a digit and after ")". In the complex language
    // "I" is the imaginary unit, so it gets no "*" in front.
    static const char* const nachZiffer[] = {"X", "(", "S", "C", "T", "A", "I", "L", "E", "PI"};
    for (char d = '0'; d <= '9'; ++d) {
        const std::string ziffer(1, d);
        for (const char* s : nachZiffer) {
            if (komplex && s[0] == 'I')
                continue;
            replac(ziffer + s, ziffer + "*" + s, t);
        }
        replac(")" + ziffer, ")*" + ziffer, t);
    }
    static const char* const nachKlammer[] = {"S", "C", "E", "T", "A", "I", "L", "PI", "X"};
    for (const char* s : nachKlammer) {
        if (komplex && s[0] == 'I')
            continue;
        replac(std::string(")") + s, std::string(")*") + s, t);
    }
    replac("X(", "X*(", t);

    missgebildet = false;
    for (unsigned char c : t)
        if (c >= kPlatzX)
            missgebildet = true;

    // Function words to codes, in the order of the table. A typed t (T) is
    // the parameter, code P; a word whose code is that letter itself passes
    // through K, so that the remaining T can become P first.
    constexpr char getipptesT = 'T', parametercode = 'P', umweg = 'K';
    for (const Termwort& w : termwoerter()) {
        if (!w.gilt(komplex) || (!w.funktion() && w.wort != "X"))
            continue;
        const char code = !w.funktion() ? static_cast<char>(kPlatzX) : w.code == getipptesT ? umweg : w.code;
        replac(std::string(w.wort), std::string(1, code), t);
    }
    replac(std::string(1, getipptesT), std::string(1, parametercode), t);
    replac(std::string(1, umweg), std::string(1, getipptesT), t);
    replac("PI", "3.14159", t);
    return t;
}

namespace {

// Tokens of a text under reduction: a byte (0..255), or a slot mark.
constexpr int kMarke = 256;
inline bool istMarke(int t) { return t >= kMarke; }
inline int platzVon(int t) { return t - kMarke; }

bool codeZuOp(int c, bool komplex, Op& op)
{
    switch (c) {
    case 'M': op = Op::Exp; return true;
    case 'V': op = Op::Sinh; return true;
    case 'U': op = Op::Cosh; return true;
    case 'J': op = Op::Arcsin; return true;
    case 'S': op = Op::Sin; return true;
    case 'Q': op = Op::Arccos; return true;
    case 'C': op = Op::Cos; return true;
    case 'T': op = Op::Tan; return true;
    case 'F': op = Op::Cot; return true;
    case 'R': op = Op::Arccot; return true;
    case 'G': op = Op::Arctan; return true;
    case 'L': op = Op::Ln; return true;
    case 'Z': op = Op::Sgn; return true;
    case '^': op = Op::Hoch; return true;
    case 'W': op = Op::Wurzel; return true;
    case 'A': op = Op::Betrag; return true;
    case 'I':
        if (komplex)
            return false;
        op = Op::Ganz;
        return true;
    case '/': op = Op::Durch; return true;
    case 'D': op = Op::Mod; return true;
    case '*': op = Op::Mal; return true;
    case '-': op = Op::Minus; return true;
    case '+': op = Op::Plus; return true;
    default: return false;
    }
}

class Aufzeichner {
public:
    Aufzeichner(bool komplex, Band& band) : komplex_(komplex), band_(band)
    {
        reihenfolge_ = komplex ? "MVUJSQCTFRGLZ^WA/D*-+" : "MVUJSQCTFRGLZ^WAI/D*-+";
    }

    bool literaleLesen(std::string_view t, std::vector<int>& aus);
    bool reduzieren(std::vector<int>& text);
    // Whether the text asked for more slots than there are. Reading stops
    // there: whatever else may be wrong with it, the text is too long.
    bool ueberlauf() const { return ueberlauf_; }

private:
    bool neuerPlatz(int& platz)
    {
        if (k_ >= kHoechsterPlatz) {
            ueberlauf_ = true;
            return false;
        }
        platz = ++k_;
        return true;
    }
    bool literalWert(std::string_view lit, std::pair<double, double>& wert) const;
    // Reduces a text without matched brackets to one slot; false when malformed.
    bool flach(std::vector<int>& seg, int& platz);

    bool komplex_;
    Band& band_;
    std::string_view reihenfolge_;
    int k_ = 1; // highest slot in use: x is slot 1
    bool ueberlauf_ = false;
};

bool Aufzeichner::literalWert(std::string_view lit, std::pair<double, double>& wert) const
{
    // The literal is read from its start as a decimal number with a point
    // ("1.2.3" reads 1.2). The language has no exponent notation: a literal
    // with an "E" is malformed. In the complex language a final "I" makes it
    // imaginary; an "I" anywhere else is malformed.
    bool imaginaer = false;
    for (std::size_t i = 0; i < lit.size(); ++i) {
        if (lit[i] == 'E')
            return false;
        if (lit[i] == 'I') {
            if (i + 1 != lit.size())
                return false;
            imaginaer = true;
        }
    }
    std::size_t ende = 0;
    while (ende < lit.size() && lit[ende] >= '0' && lit[ende] <= '9')
        ++ende;
    if (ende < lit.size() && lit[ende] == '.') {
        ++ende;
        while (ende < lit.size() && lit[ende] >= '0' && lit[ende] <= '9')
            ++ende;
    }
    const std::string_view zahl = lit.substr(0, ende);
    double v = 0;
    bool ziffer = false;
    for (char c : zahl)
        ziffer |= (c >= '0' && c <= '9');
    if (ziffer) {
        const auto [p, ec] = std::from_chars(zahl.data(), zahl.data() + zahl.size(), v,
                                             std::chars_format::fixed);
        if (ec != std::errc())
            return false; // too large for a double
        (void)p;
    }
    wert = imaginaer ? std::pair{0.0, v} : std::pair{v, 0.0};
    return true;
}

bool Aufzeichner::literaleLesen(std::string_view t, std::vector<int>& aus)
{
    aus.clear();
    aus.reserve(t.size());
    std::size_t i = 0;
    while (i < t.size()) {
        const unsigned char c = static_cast<unsigned char>(t[i]);
        if ((c >= '0' && c <= '9') || c == '.') {
            std::size_t j = i;
            while (j < t.size()) {
                const char d = t[j];
                if ((d >= '0' && d <= '9') || d == '.' || d == 'E' || (komplex_ && d == 'I'))
                    ++j;
                else
                    break;
            }
            int platz = 0;
            std::pair<double, double> wert;
            if (!neuerPlatz(platz) || !literalWert(t.substr(i, j - i), wert))
                return false;
            band_.literalSpeicher.push_back(wert);
            aus.push_back(kMarke + platz);
            // A literal standing alone in brackets loses them, pair by pair,
            // except the bracket after SQR, ABS or INT that "^" follows (the
            // power belongs to the function's value, as for "(X)").
            while (aus.size() >= 2 && aus[aus.size() - 2] == '(' && j < t.size() && t[j] == ')') {
                if (j + 1 < t.size() && t[j + 1] == '^' && aus.size() >= 3
                    && (aus[aus.size() - 3] == 'W' || aus[aus.size() - 3] == 'A'
                        || (!komplex_ && aus[aus.size() - 3] == 'I')))
                    break;
                aus.erase(aus.end() - 2);
                ++j;
            }
            i = j;
        } else if (c == kPlatzX) {
            aus.push_back(kMarke + 1);
            ++i;
        } else if (c > kPlatzX) {
            return false;
        } else {
            aus.push_back(c);
            ++i;
        }
    }
    return true;
}

bool Aufzeichner::flach(std::vector<int>& seg, int& platz)
{
    for (;;) {
        // First code in the order of the reduction, at its leftmost place.
        std::size_t pos = seg.size();
        char code = 0;
        {
            int erste[256];
            for (int& e : erste)
                e = -1;
            for (std::size_t i = 0; i < seg.size(); ++i) {
                const int t = seg[i];
                if (!istMarke(t) && erste[t] < 0)
                    erste[t] = static_cast<int>(i);
            }
            for (char c : reihenfolge_) {
                if (erste[static_cast<unsigned char>(c)] >= 0) {
                    pos = static_cast<std::size_t>(erste[static_cast<unsigned char>(c)]);
                    code = c;
                    break;
                }
            }
        }
        if (code == 0)
            break;
        Op op{};
        codeZuOp(code, komplex_, op);
        Schritt s{op, 0, 0, 0};
        int ziel = 0;
        if (istBinaer(op)) {
            if (pos == 0 || pos + 1 >= seg.size() || !istMarke(seg[pos - 1]) || !istMarke(seg[pos + 1]))
                return false;
            if (!neuerPlatz(ziel))
                return false;
            s.a = static_cast<std::uint8_t>(platzVon(seg[pos - 1]));
            s.b = static_cast<std::uint8_t>(platzVon(seg[pos + 1]));
            s.ziel = static_cast<std::uint8_t>(ziel);
            seg[pos - 1] = kMarke + ziel;
            seg.erase(seg.begin() + static_cast<std::ptrdiff_t>(pos), seg.begin() + static_cast<std::ptrdiff_t>(pos + 2));
        } else {
            if (pos + 1 >= seg.size() || !istMarke(seg[pos + 1]))
                return false;
            if (!neuerPlatz(ziel))
                return false;
            s.a = static_cast<std::uint8_t>(platzVon(seg[pos + 1]));
            s.ziel = static_cast<std::uint8_t>(ziel);
            seg[pos] = kMarke + ziel;
            seg.erase(seg.begin() + static_cast<std::ptrdiff_t>(pos + 1));
        }
        band_.schritte.push_back(s);
    }
    // What is left must be exactly one value mark; a "(" that was never
    // closed is dropped.
    int marke = -1;
    for (int t : seg) {
        if (t == '(')
            continue;
        if (!istMarke(t) || marke >= 0)
            return false;
        marke = t;
    }
    if (marke < 0)
        return false;
    platz = platzVon(marke);
    return true;
}

bool Aufzeichner::reduzieren(std::vector<int>& text)
{
    // Innermost brackets first, in the order of their ")". The text left of
    // the current ")" is kept on a stack with every earlier bracket already
    // reduced to its mark.
    std::vector<int> stapel;
    stapel.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const int t = text[i];
        if (t != ')') {
            stapel.push_back(t);
            continue;
        }
        std::size_t auf = stapel.size();
        while (auf > 0 && stapel[auf - 1] != '(')
            --auf;
        if (auf == 0) {
            // A ")" without "(": it is dropped and the whole rest is reduced flat.
            stapel.insert(stapel.end(), text.begin() + static_cast<std::ptrdiff_t>(i + 1), text.end());
            return flach(stapel, band_.ergebnis);
        }
        std::vector<int> innen(stapel.begin() + static_cast<std::ptrdiff_t>(auf), stapel.end());
        stapel.resize(auf - 1);
        int platz = 0;
        if (!flach(innen, platz))
            return false;
        // SQR, ABS and INT right before the bracket take its value at once.
        // In a flat text they come after "^" ("SQR X^2" is the root of x²),
        // but a bracket closes their operand: "INT(X)^2" squares the integer.
        if (!stapel.empty() && !istMarke(stapel.back())) {
            const int wort = stapel.back();
            Op op{};
            if ((wort == 'W' || wort == 'A' || (wort == 'I' && !komplex_)) && codeZuOp(wort, komplex_, op)) {
                int ziel = 0;
                if (!neuerPlatz(ziel))
                    return false;
                band_.schritte.push_back(Schritt{op, static_cast<std::uint8_t>(platz), 0,
                                                 static_cast<std::uint8_t>(ziel)});
                stapel.back() = kMarke + ziel;
                continue;
            }
        }
        stapel.push_back(kMarke + platz);
    }
    return flach(stapel, band_.ergebnis);
}

} // namespace

Band bandAufzeichnen(std::string_view tokenterm, bool komplex)
{
    Band band;
    Aufzeichner a(komplex, band);
    std::vector<int> text;
    bool gut = a.literaleLesen(tokenterm, text);
    if (gut) {
        band.platzterm.reserve(text.size());
        for (int t : text)
            band.platzterm.push_back(static_cast<char>(istMarke(t) ? 150 + platzVon(t) : t));
        gut = a.reduzieren(text);
    }
    band.fehlerhaft = !gut;
    band.zuLang = a.ueberlauf();
    if (!gut) {
        band.schritte.clear();
        band.ergebnis = 0;
    }
    return band;
}

Band bandVorbereiten(std::string text, bool komplex, std::string& tokenterm)
{
    bool missgebildet = false;
    tokenterm = tokentermBilden(std::move(text), komplex, missgebildet);
    Band band = bandAufzeichnen(tokenterm, komplex);
    if (missgebildet) {
        band.fehlerhaft = true;
        band.zuLang = false;
        band.schritte.clear();
    }
    return band;
}

} // namespace kx::detail

// The TeX text of a term and the formula page for the TeX formula applet.
#include "term/TexFormel.h"

#include "term/TermAuswerten.h"
#include "term/Termklammern.h"
#include "term/Termwoerter.h"

namespace kx {

namespace {

constexpr char kEnde = '\xA7';   // "§", the end mark of the text being converted

bool operandZeichen(char c)
{
    return zahlZeichen(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// The start of a function word (two letters or more) that stands right
// before the bracket at auf; auf itself when there is none.
size_t funktionswortAnfang(const std::string& t, size_t auf)
{
    size_t w = auf;
    while (w > 0 && buchstabe(t[w - 1]))
        --w;
    return auf - w >= 2 ? w : auf;
}

// The start of the operand that begins at a, taken back over a function word
// before its bracket and over the base of a power or index it is the
// exponent or index of: in x^2/2, a_1/2 and sin(x)/2 the whole x^2, a_1 and
// sin(x) are the numerator.
size_t operandAnfang(const std::string& t, size_t a)
{
    for (;;) {
        if (t[a] == '(')
            a = funktionswortAnfang(t, a);
        if (a < 2 || (t[a - 1] != '^' && t[a - 1] != '_'))
            return a;
        const size_t hoch = a - 1;
        if (t[hoch - 1] == ')') {
            const size_t auf = oeffnendeKlammer(t, hoch - 1);
            if (auf == npos)
                return a;
            a = auf;
        } else if (operandZeichen(t[hoch - 1])) {
            a = hoch;
            while (a > 0 && operandZeichen(t[a - 1]))
                --a;
        } else {
            return a;
        }
    }
}

// "/" in t at s: the operands on both sides become TeX groups, the "/" a blank.
void bruchSetzen(std::string& t, size_t s)
{
    // The denominator: a bracket group, a number, a name of one letter, or a
    // function word with its bracket after the "/", with the powers that
    // follow it: 2/x^2 is 2 over x^2, not (2/x)^2.
    if (s + 1 < t.size()) {
        size_t e = npos;  // the end of the operand, behind its last character
        bool klammer = false;
        if (t[s + 1] == '(') {
            const size_t zu = schliessendeKlammer(t, s + 1);
            if (zu != npos) {
                e = zu + 1;
                klammer = true;
            }
        } else if (zahlZeichen(t[s + 1])) {
            e = s + 1;
            while (e < t.size() && zahlZeichen(t[e]))
                ++e;
        } else if (buchstabe(t[s + 1])) {
            size_t w = s + 1;
            while (w < t.size() && buchstabe(t[w]))
                ++w;
            if (w - (s + 1) >= 2 && w < t.size() && t[w] == '(') {
                const size_t zu = schliessendeKlammer(t, w);
                if (zu != npos)
                    e = zu + 1;
            } else if (w - (s + 1) == 1) {
                e = w;
            }
        }
        if (e != npos) {
            const size_t ende = potenzEnde(t, e);
            if (klammer && ende == e) {
                // A bracket group alone: its brackets become the group's braces.
                t[s + 1] = '{';
                t[e - 1] = '}';
            } else {
                t.insert(ende, "}");
                t.insert(s + 1, "{");
            }
        }
    }
    t[s] = ' ';

    // The numerator: a bracket group, pi, a number, or a name before it.
    if (s > 0 && t[s - 1] == ')') {
        const size_t auf = oeffnendeKlammer(t, s - 1);
        if (auf == npos)
            return;
        const size_t a = operandAnfang(t, auf);
        if (a == auf) {
            // A bracket group alone: its brackets become the group's braces.
            t[s - 1] = '}';
            t.replace(auf, 1, " \\frac {");
        } else {
            t.insert(s, "}");
            t.insert(a, " \\frac {");
        }
        return;
    }
    if (s > 0 && t[s - 1] == '}') {
        // A group in braces, such as an exponent already raised (x^{-2}/2),
        // with the base it belongs to.
        size_t auf = s - 1;
        for (int tiefe = 0;; --auf) {
            tiefe += t[auf] == '}' ? 1 : t[auf] == '{' ? -1 : 0;
            if (tiefe == 0)
                break;
            if (auf == 0)
                return;
        }
        const size_t a = operandAnfang(t, auf);
        t.insert(s, "}");
        t.insert(a, " \\frac {");
        return;
    }
    if (s >= 2 && t.compare(s - 2, 2, "PI") == 0) {
        t.replace(s - 2, 2, " \\frac {\\pi}");
        return;
    }
    if (t.compare(s + 1, 2, "PI") == 0)
        t.replace(s + 1, 2, "  {\\pi}");
    if (s > 0 && operandZeichen(t[s - 1])) {
        // A number; a name such as x or 2x is read the same way, so that
        // x/2 is a fraction too.
        const bool zahl = zahlZeichen(t[s - 1]);
        size_t a = s;
        while (a > 0 && (zahl ? zahlZeichen(t[a - 1]) : operandZeichen(t[a - 1])))
            --a;
        a = operandAnfang(t, a);
        t.insert(s, "}");
        t.insert(a, " \\frac {");
    }
}

// Functions a formula may name that the term language lacks, as TeX sets
// them (a formula's text is what the user typed).
struct Texwort {
    std::string_view wort;
    std::string_view tex;
};
constexpr Texwort texFremdwoerter[] = {{"TANH", "\\tanh "}, {"COTH", "\\coth "}, {"LOG", "\\log "}};

// How TeX sets a word (upper case): the term language's TeX form, else that
// of a function the language lacks.
std::string texForm(std::string_view gross)
{
    for (const Termwort& w : termwoerter())
        if (w.wort == gross)
            return std::string(w.tex);
    for (const Texwort& w : texFremdwoerter)
        if (w.wort == gross)
            return std::string(w.tex);
    return {};
}

struct LangesWort {
    const char* wort;
    const char* zeichen;  // letters no other step of the conversion touches
    const char* gross;    // the word as the tables have it
};
constexpr LangesWort langeFunktionswoerter[] = {
    {"arcsin", "ASN", "ARCSIN"}, {"arccos", "ACS", "ARCCOS"}, {"arctan", "ATN", "ARCTAN"}, {"sinh", "SNH", "SINH"},
    {"cosh", "CSH", "COSH"},     {"tanh", "TNH", "TANH"},     {"coth", "CTH", "COTH"},
};

bool langesWort(std::string_view gross)
{
    for (const LangesWort& l : langeFunktionswoerter)
        if (gross == l.gross)
            return true;
    return false;
}

std::function<void(const TexFormel&)>& anzeige()
{
    static std::function<void(const TexFormel&)> a;
    return a;
}

std::string parameterZeile(const char* name, const std::string& wert)
{
    return std::string("<param name=\"") + name + "\" value=\"" + wert + "\">\r\n";
}

} // namespace

std::string TexText(const std::string& term)
{
    std::string t = " " + term + kEnde;
    // "sqrt" is the same root as "sqr".
    replac("sqrt", "sqr", t);
    // The raised digits are the powers they stand for.
    replac("\xB2", "^2", t);
    replac("\xB3", "^3", t);
    // Function words that hold sin, cos, tan or cot stand for themselves
    // (sinh is no sin h): until the end they wear capitals of their own.
    for (const LangesWort& l : langeFunktionswoerter)
        replac(l.wort, l.zeichen, t);
    for (const char* wort : {"cos", "sin", "tan", "cot", "abs", "sqr", "pi"}) {
        std::string gross = wort;
        grossSchreiben(gross);
        replac(wort, gross, t);
    }
    replac(" ", "?", t);

    for (size_t s = t.find('/'); s != npos; s = t.find('/'))
        bruchSetzen(t, s);
    replac("#", "", t);

    for (size_t w = t.find("SQR"); w != npos; w = t.find("SQR")) {
        if (w + 3 < t.size() && t[w + 3] == '(') {
            const size_t zu = schliessendeKlammer(t, w + 3);
            if (zu != npos) {
                t[w + 3] = '{';
                t[zu] = '}';
            }
        }
        t.replace(w, 3, " \\tsq ");
    }

    // A bracket after "^" or "_" is the whole exponent or index: TeX
    // raises or lowers one token only.
    for (const char* skript : {"^(", "_("}) {
        for (size_t h = t.find(skript); h != npos; h = t.find(skript, h + 1)) {
            const size_t zu = schliessendeKlammer(t, h + 1);
            if (zu == npos)
                continue;
            t.insert(zu + 1, "}");
            t.insert(h + 1, "{");
        }
    }

    // An exponent or index of several digits is set whole: x^12 is not
    // x^1 2, a_12 not a_1 2.
    for (size_t h = t.find_first_of("^_"); h != npos; h = t.find_first_of("^_", h + 1)) {
        size_t e = h + 1;
        while (e < t.size() && zahlZeichen(t[e]))
            ++e;
        if (e - (h + 1) < 2)
            continue;
        t.insert(e, "}");
        t.insert(h + 1, "{");
    }

    // The words in capitals now become their TeX forms (no two of them
    // overlap, so the order does not matter).
    for (const Termwort& w : termwoerter())
        if (!w.tex.empty() && !langesWort(w.wort))
            replac(std::string(w.wort), std::string(w.tex), t);
    for (const LangesWort& l : langeFunktionswoerter)
        replac(l.zeichen, texForm(l.gross), t);
    replac("LOG", texForm("LOG"), t);
    replac("\xB7", " \\cdot ", t);
    replac("*", " \\cdot ", t);
    replac("INTEGRAL", "\\int", t);
    replac("tsq", "sqrt", t);
    replac(std::string(1, kEnde), "", t);
    replac("?", " \\, ", t);
    // Characters with a meaning of their own in TeX are set as themselves:
    // a "%" would hide the rest of the formula, a "&" or "$" break it.
    std::string gesetzt;
    gesetzt.reserve(t.size());
    for (char c : t) {
        if (c == '%' || c == '&' || c == '$')
            gesetzt += '\\';
        gesetzt += c;
    }
    return gesetzt;
}

std::string htmlAttributText(const std::string& text)
{
    std::string s;
    s.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '"': s += "&quot;"; break;
        case '&': s += "&amp;"; break;
        case '<': s += "&lt;"; break;
        case '>': s += "&gt;"; break;
        default: s += c;
        }
    }
    return s;
}

TexFormel texFormelBauen(const std::string& term, const Formelparameter& p, int modus)
{
    TexFormel f;
    f.tex = TexText(term);

    // The settings are typed by the user: a quote or bracket in them must not
    // end the attribute and break the page.
    const auto a = [](const std::string& wert) { return htmlAttributText(wert); };
    std::string& b = f.appletBlock;
    b = "<applet code=HotEqn.class codebase=\"" + a(p.codebase) + "\" archive=\"" + a(p.archiv) + "\"\r\n";
    b += " height=" + p.hoehe + " width=" + p.breite + " name=\"eqn1\"align=\"absmiddle\">\r\n";
    b += parameterZeile("equation", htmlAttributText(f.tex));
    if (modus == 2 || modus == 3) {
        b += parameterZeile("Fontsize1", a(p.schriftgroesse1));
        b += parameterZeile("Fontsize2", a(p.schriftgroesse2));
        b += parameterZeile("Fontsize3", a(p.schriftgroesse3));
        b += parameterZeile("Fontsize4", a(p.schriftgroesse4));
    }
    b += "<param name=\"bgcolor\" value= \"" + a(p.appletHintergrund) + "\">\r\n";
    b += parameterZeile("halign", a(p.ausrichtungH));
    b += parameterZeile("valign", a(p.ausrichtungV));
    b += "</applet>\r\n";

    f.seite = "<html>\r\n<BODY BGCOLOR = \"#" + a(p.seitenHintergrund) + "\">\r\n<BODY>\r\n" + b + "</BODY></html>\r\n";
    return f;
}

std::string TexFormelErzeugen(const std::string& term, const Formelparameter& p, int modus)
{
    TexFormel f = texFormelBauen(term, p, modus);
    if (modus == 2 && anzeige())
        anzeige()(f);
    return f.seite;
}

void setzeTexFormelAnzeige(std::function<void(const TexFormel&)> a)
{
    anzeige() = std::move(a);
}

} // namespace kx

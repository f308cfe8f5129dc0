// Terms as MathML presentation markup, and the MathML page.
#include "term/MathML.h"

#include "common/Arbeitsordner.h"
#include "term/TermAuswerten.h"
#include "term/Termklammern.h"

#include <QDir>

#include <algorithm>

namespace kx {

namespace {

// Marks put into the text while it is read. They are control characters that
// nobody types, so a term's own "?", "&", "%" or "$" never acts as one.
constexpr char kWurzelAuf = '\x01';
constexpr char kWurzelZu = '\x02';
constexpr char kBruchAuf = '\x03';
constexpr char kBruchStrich = '\x04';
constexpr char kBruchZu = '\x05';

// Roots written with the word (sqrt or sqr) and the character after it.
void wurzelnMarkieren(std::string& t, const char* wort)
{
    const size_t laenge = std::char_traits<char>::length(wort);
    for (size_t p = t.find(wort); p != npos; p = t.find(wort)) {
        const size_t zu = schliessendeKlammer(t, p + 1);
        if (zu != npos)
            t[zu] = kWurzelZu;
        t.replace(p, std::min(laenge + 1, t.size() - p), 1, kWurzelAuf);
    }
}

// The start of the numerator that ends right before position e: a bracket
// group (with the function word before it, as in sin(x)/2), a root, or a run
// of names and digits; when it is the exponent of a power or an index, the
// base belongs to it as well (x^2/2 is x^2 over 2, a_1/2 is a_1 over 2). e
// when there is none.
size_t zaehlerAnfang(const std::string& t, size_t e)
{
    if (e == 0)
        return e;
    size_t a = e;
    const char c = t[e - 1];
    if (c == ')') {
        const size_t auf = oeffnendeKlammer(t, e - 1);
        if (auf == npos)
            return e;
        size_t w = auf;
        while (w > 0 && buchstabe(t[w - 1]))
            --w;
        a = auf - w >= 2 ? w : auf;
    } else if (c == kWurzelZu) {
        int tiefe = 0;
        for (size_t i = e; i-- > 0;) {
            if (t[i] == kWurzelZu)
                ++tiefe;
            else if (t[i] == kWurzelAuf && --tiefe == 0) {
                a = i;
                break;
            }
        }
        if (a == e)
            return e;
    } else {
        while (a > 0 && (zahlZeichen(t[a - 1]) || buchstabe(t[a - 1])))
            --a;
    }
    if (a >= 2 && a < e && (t[a - 1] == '^' || t[a - 1] == '_')) {
        const size_t basis = zaehlerAnfang(t, a - 1);
        if (basis < a - 1)
            a = basis;
    }
    return a;
}

void markieren(std::string& t)
{
    wurzelnMarkieren(t, "sqrt");
    wurzelnMarkieren(t, "sqr");
    for (size_t p = t.find(")/("); p != npos; p = t.find(")/(", p)) {
        const size_t zu = schliessendeKlammer(t, p + 2);
        if (zu != npos && potenzEnde(t, zu + 1) != zu + 1) {
            // A power of the bracket is the denominator: (x+1)/(x-1)^2
            // keeps the brackets below the bar.
            ++p;
            continue;
        }
        if (zu != npos)
            t[zu] = kBruchZu;
        const size_t auf = oeffnendeKlammer(t, p);
        const size_t a = zaehlerAnfang(t, p + 1);
        if (auf == npos || a == auf) {
            if (auf != npos)
                t[auf] = kBruchAuf;
            t.replace(p, 3, 1, kBruchStrich);
        } else {
            // The numerator keeps its brackets: sin(x)/(x+1).
            t.replace(p + 1, 2, 1, kBruchStrich);
            t.insert(a, 1, kBruchAuf);
        }
    }
    // Other fractions: a bracket group, a number with its decimal point or
    // comma, a root, a name of one letter or a function word with its bracket after
    // "/", with the powers that follow it, is the denominator (2/x^2 is 2
    // over x^2); the operand before it the numerator.
    for (size_t p = t.find('/'); p != npos; p = t.find('/')) {
        size_t e = p + 1;  // the end of the operand, behind its last character
        bool klammer = false;
        if (e < t.size() && t[e] == '(') {
            const size_t zu = schliessendeKlammer(t, e);
            if (zu != npos) {
                e = zu + 1;
                klammer = true;
            }
        } else if (e < t.size() && zahlZeichen(t[e])) {
            while (e < t.size() && zahlZeichen(t[e]))
                ++e;
        } else if (e < t.size() && t[e] == kWurzelAuf) {
            // A root as a whole: 1/sqr(x) is 1 over the root of x.
            int tiefe = 0;
            for (size_t i = e; i < t.size(); ++i) {
                if (t[i] == kWurzelAuf) {
                    ++tiefe;
                } else if (t[i] == kWurzelZu && --tiefe == 0) {
                    e = i + 1;
                    break;
                }
            }
        } else if (e < t.size() && buchstabe(t[e])) {
            size_t w = e;
            while (w < t.size() && buchstabe(t[w]))
                ++w;
            if (w - e >= 2 && w < t.size() && t[w] == '(') {
                const size_t zu = schliessendeKlammer(t, w);
                if (zu != npos)
                    e = zu + 1;
            } else if (w - e == 1 || (w - e == 2 && t.compare(e, 2, "pi") == 0)) {
                e = w;
            }
        }
        const size_t ende = potenzEnde(t, e);
        if (klammer && ende == e) {
            t[e - 1] = kBruchZu;
            t.erase(p + 1, 1);
        } else {
            t.insert(ende, 1, kBruchZu);
        }
        const size_t a = zaehlerAnfang(t, p);
        if (p > 0 && t[p - 1] == ')' && a == oeffnendeKlammer(t, p - 1)) {
            // A bracket group alone: its brackets become the fraction's rows.
            t[a] = kBruchAuf;
            t.erase(p - 1, 1);
            --p;
        } else {
            t.insert(a, 1, kBruchAuf);
            ++p;
        }
        t[p] = kBruchStrich;
    }
}

// The lines of the markup. It keeps the open elements, so that a closing tag
// without its opening one is left out and an element still open is closed
// before the one around it: the markup stays balanced for any term.
class Markup {
public:
    std::vector<std::string> zeilen;

    // One line of opening (true) and closing (false) tags.
    void gruppe(std::initializer_list<std::pair<bool, const char*>> tags)
    {
        std::string zeile;
        for (const auto& [oeffnen, name] : tags) {
            if (oeffnen) {
                zeile += std::string("<m:") + name + ">";
                offen_.push_back(name);
                continue;
            }
            const auto it = std::find(offen_.rbegin(), offen_.rend(), std::string(name));
            if (it == offen_.rend())
                continue;
            if (it != offen_.rbegin()) {
                // Elements opened inside it and never closed end first.
                if (!zeile.empty())
                    zeilen.push_back(std::move(zeile));
                zeile.clear();
                while (offen_.back() != name) {
                    zeilen.push_back("</m:" + offen_.back() + ">");
                    offen_.pop_back();
                }
            }
            zeile += std::string("</m:") + name + ">";
            offen_.pop_back();
        }
        if (!zeile.empty())
            zeilen.push_back(std::move(zeile));
    }
    void auf(const char* name) { gruppe({{true, name}}); }
    void zu(const char* name) { gruppe({{false, name}}); }
    void element(const char* name, const std::string& inhalt)
    {
        zeilen.push_back(std::string("<m:") + name + ">" + inhalt + "</m:" + name + ">");
    }

private:
    std::vector<std::string> offen_;
};

// The last position of the element that starts at p: pi, the two-character
// comparisons and number runs cover more than one character.
size_t elementEnde(const std::string& t, size_t p)
{
    const char c = t[p];
    const char n = p + 1 < t.size() ? t[p + 1] : '\0';
    if ((c == 'p' && n == 'i') || ((c == '>' || c == '<') && n == '=') || (c == '<' && n == '>'))
        return p + 1;
    if (zahlZeichen(c)) {
        size_t e = p;
        while (e + 1 < t.size() && zahlZeichen(t[e + 1]))
            ++e;
        return e;
    }
    return p;
}

void elementSchreiben(Markup& m, const std::string& t, size_t p, size_t e, MathMLVariante variante)
{
    const char c = t[p];
    const char n = e > p ? t[p + 1] : '\0';
    switch (c) {
    case kWurzelAuf: m.auf("msqrt"); return;
    case kWurzelZu: m.zu("msqrt"); return;
    case kBruchAuf: m.gruppe({{true, "mfrac"}, {true, "mrow"}}); return;
    case kBruchStrich: m.gruppe({{false, "mrow"}, {true, "mrow"}}); return;
    case kBruchZu: m.gruppe({{false, "mrow"}, {false, "mfrac"}}); return;
    default: break;
    }
    if (c == 'p' && n == 'i') {
        m.element("mi", "&#960;");
    } else if (buchstabe(c)) {
        m.element("mi", std::string(1, c));
    } else if (c == ' ') {
        m.element("mi", "&nbsp;");
    } else if (c == '(' || c == ')' || c == '[' || c == ']') {
        m.element(variante == MathMLVariante::Algebra ? "mi" : "mo", std::string(1, c));
    } else if (c == '+' || c == '-' || c == '*' || c == '\xB7' || c == ':' || c == '=') {
        m.element("mo", std::string(1, c));
    } else if (c == '>') {
        m.element("mo", n == '=' ? "&#8807;" : "&#62;");
    } else if (c == '<') {
        m.element("mo", n == '=' ? "&#8806;" : n == '>' ? "&#8800;" : "&#60;");
    } else if (zahlZeichen(c)) {
        m.element("mn", t.substr(p, e - p + 1));
    }
}

// The start of the element that ends at position e: a number run, pi, or
// the character itself.
size_t elementAnfang(const std::string& t, size_t e)
{
    if (zahlZeichen(t[e])) {
        size_t a = e;
        while (a > 0 && zahlZeichen(t[a - 1]))
            --a;
        return a;
    }
    if (t[e] == 'i' && e > 0 && t[e - 1] == 'p')
        return e - 1;
    return e;
}

// The start of the base of the script whose mark "^" or "_" stands at h: a
// root as a whole, and for a power of an indexed name (x_1^2) the name with
// its index.
size_t basisAnfang(const std::string& t, size_t h, int tiefe = 0)
{
    const size_t e = h - 1;
    if (t[e] == kWurzelZu) {
        int n = 0;
        for (size_t i = e + 1; i-- > 0;) {
            if (t[i] == kWurzelZu)
                ++n;
            else if (t[i] == kWurzelAuf && --n == 0)
                return i;
        }
        return e;
    }
    size_t a = elementAnfang(t, e);
    if (t[e] == ')') {
        // A bracketed index: x_(n+1)^2.
        const size_t auf = oeffnendeKlammer(t, e);
        if (auf != npos && auf >= 2 && t[auf - 1] == '_')
            a = auf;
    }
    if (t[h] == '^' && a >= 2 && t[a - 1] == '_' && tiefe < 64)
        return basisAnfang(t, a - 1, tiefe + 1);
    return elementAnfang(t, e);
}

} // namespace

std::string MathMLText(const std::string& term, MathMLVariante variante)
{
    std::string t = "#" + term + "#";
    // The raised digits are the powers they stand for.
    replac("\xB2", "^2", t);
    replac("\xB3", "^3", t);
    markieren(t);

    // A bracket right after "^" or "_" is the whole exponent or index: the
    // script then closes behind its ")" instead of after the "(".
    std::vector<size_t> gruppenEnde(t.size(), npos);
    for (const char* skript : {"^(", "_("})
        for (size_t h = t.find(skript); h != npos; h = t.find(skript, h + 1))
            gruppenEnde[h + 1] = schliessendeKlammer(t, h + 1);
    const auto gruppe = [&](size_t auf) { return auf < t.size() && gruppenEnde[auf] != npos; };
    std::vector<std::pair<size_t, const char*>> offeneGruppen;  // the ")" and the script it closes

    // A script whose base is more than the element before its mark (a root,
    // an indexed name) opens before the whole base instead.
    std::vector<std::vector<const char*>> vorBasis(t.size());
    std::vector<bool> basisVerlegt(t.size(), false);
    for (size_t h = 1; h < t.size(); ++h) {
        if (t[h] != '^' && t[h] != '_')
            continue;
        const size_t natuerlich = elementAnfang(t, h - 1);
        const size_t basis = basisAnfang(t, h);
        if (basis == natuerlich)
            continue;
        vorBasis[basis].push_back(t[h] == '^' ? "msup" : "msub");
        basisVerlegt[natuerlich] = true;
    }

    Markup m;
    m.auf("math");
    m.auf("mrow");
    const size_t n = t.size();
    const auto zeichen = [&](size_t i) { return i < n ? t[i] : '\0'; };
    for (size_t p = 0; p < n; ++p) {
        const char c = t[p];
        if (c == '_')
            continue;
        // A script closes before the element two places after its mark,
        // and before a script of the next element opens (x^2y^3).
        const size_t e = elementEnde(t, p);
        if (p >= 2 && t[p - 2] == '_' && !gruppe(p - 1))
            m.zu("msub");
        if (p >= 2 && t[p - 2] == '^' && !gruppe(p - 1))
            m.zu("msup");
        if (c == '^')
            continue;
        // A script opens before the whole element it belongs to.
        for (auto it = vorBasis[p].rbegin(); it != vorBasis[p].rend(); ++it)
            m.auf(*it);
        if (!basisVerlegt[p] && zeichen(e + 1) == '_')
            m.auf("msub");
        if (!basisVerlegt[p] && zeichen(e + 1) == '^')
            m.auf("msup");
        if (p >= 1 && (t[p - 1] == '^' || t[p - 1] == '_') && gruppe(p)) {
            m.auf("mrow");
            offeneGruppen.emplace_back(gruppenEnde[p], t[p - 1] == '^' ? "msup" : "msub");
        }
        elementSchreiben(m, t, p, e, variante);
        while (!offeneGruppen.empty() && offeneGruppen.back().first == p) {
            m.zu("mrow");
            m.zu(offeneGruppen.back().second);
            offeneGruppen.pop_back();
        }
        if (e > p) {
            // The closing check of the position passed over: a script of
            // several characters closes right after them.
            if (p >= 1 && t[p - 1] == '_')
                m.zu("msub");
            if (p >= 1 && t[p - 1] == '^')
                m.zu("msup");
            p = e;
        }
    }
    m.zu("mrow");
    m.zu("math");

    std::string s;
    for (const std::string& z : m.zeilen)
        s += z + "\r\n";
    return s;
}

std::vector<std::string> mathmlSeitenkopf()
{
    return {
        std::string("<HTML XMLNS:m=\"") + mathmlNamensraum + "\">",
        "<HEAD>",
        "   <OBJECT",
        "      Id = MathPlayer",
        "      CLASSID = \"clsid:32F66A20-7614-11D4-BD11-00104BD3F987\"",
        "   >",
        "   </OBJECT>",
        "   <?IMPORT NAMESPACE=\"m\" IMPLEMENTATION=\"#MathPlayer\" >",
        "</HEAD>",
    };
}

namespace {
const char* const kKoerper = "<BODY bgcolor=\"#FFFFE7\">";
}

std::string MathMLSeite(const std::string& mathml)
{
    std::string s;
    for (const std::string& z : mathmlSeitenkopf())
        s += z + "\r\n";
    s += std::string(kKoerper) + "\r\n";
    s += mathml;
    s += "</BODY>\r\n</HTML>\r\n\r\n";
    return s;
}

std::string mathmlSeiteAmStueck(const std::string& mathml)
{
    std::string s;
    for (const std::string& z : mathmlSeitenkopf())
        s += z;
    return s + kKoerper + mathml + "</BODY></HTML>";
}

QString formelOrdnerDatei(const QString& name)
{
    const QString ordner = arbeitsordner();
    QString formel = dateiOhneGrossKlein(ordner, QStringLiteral("Formel"));
    if (formel.isEmpty())
        formel = QDir(ordner).filePath(QStringLiteral("Formel"));
    return QDir(formel).filePath(name);
}

} // namespace kx

#include "Umformen.h"

#include "Polynom.h"
#include "common/Zahlschrift.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

namespace glypha {

namespace {

using polynom::Bruch;
using polynom::Polynom;

// The square root of n when n is the square of a whole number.
bool ganzeWurzel(std::int64_t n, std::int64_t& w)
{
    if (n < 0)
        return false;
    auto r = static_cast<std::int64_t>(std::sqrt(static_cast<long double>(n)));
    while (r > 0 && static_cast<__int128>(r) * r > n)
        --r;
    while (static_cast<__int128>(r + 1) * (r + 1) <= n)
        ++r;
    w = r;
    return static_cast<__int128>(r) * r == n;
}

// The square root of a fraction when it is a fraction again.
bool bruchWurzel(const Bruch& b, Bruch& w)
{
    std::int64_t z = 0;
    std::int64_t n = 0;
    if (!ganzeWurzel(b.zaehler(), z) || !ganzeWurzel(b.nenner(), n))
        return false;
    w = Bruch(z, n);
    return true;
}

double alsZahl(const Bruch& b)
{
    return static_cast<double>(b.zaehler()) / static_cast<double>(b.nenner());
}

// A decimal with a point and at most six decimals ("1.414214", "-0.5");
// a size below 0.001 with six significant digits in exponent form
// ("3.29272E-10"), so that a solution near 0 does not read as 0.
std::string dezimal(double v)
{
    if (v != 0 && std::abs(v) < 1e-3) {
        char puffer[32];
        std::snprintf(puffer, sizeof puffer, "%.5E", v);
        std::string t = puffer;
        const std::size_t e = t.find('E');
        std::string mantisse = t.substr(0, e);
        while (mantisse.back() == '0')
            mantisse.pop_back();
        if (mantisse.back() == '.')
            mantisse.pop_back();
        return mantisse + t.substr(e);
    }
    std::string t = kx::festkommaText(v, 6).toStdString();
    while (!t.empty() && t.back() == '0')
        t.pop_back();
    if (!t.empty() && t.back() == '.')
        t.pop_back();
    if (t == "-0")
        t = "0";
    return t;
}

// One solution as the answer writes it: exact when it is rational.
struct Loesung {
    double wert = 0;
    std::string text;
};

Loesung exakt(const Bruch& b)
{
    return {alsZahl(b), b.text()};
}

Loesung genaehert(double v)
{
    return {v, dezimal(v)};
}

std::string menge(std::vector<Loesung> l)
{
    if (l.size() == 2 && l[1].wert < l[0].wert)
        std::swap(l[0], l[1]);
    if (l.size() == 2 && l[0].text == l[1].text)
        l.pop_back();
    std::string t = "L = {";
    for (std::size_t i = 0; i < l.size(); ++i)
        t += (i ? "; " : "") + l[i].text;
    return t + "}";
}

// "2x", "-x", "1/2x": a number times x.
std::string malX(const Bruch& b)
{
    return (Polynom(b) * Polynom::symbol('x')).text();
}

// The divisor after "| :" ("3", "(-2)", "(1/2)").
std::string teiler(const Bruch& b)
{
    return b.ganz() && !b.negativ() ? b.text() : "(" + b.text() + ")";
}

// A line of the answer, unless it repeats the one before.
void neueZeile(std::vector<std::string>& z, const std::string& zeile)
{
    if (z.empty() || zeile != z.back())
        z.push_back(zeile);
}

// The lines from a·x² + b·x + c = 0 on, appended to z.
void quadratischLoesen(const Bruch& a, const Bruch& b, const Bruch& c, std::vector<std::string>& z)
{
    const Polynom x = Polynom::symbol('x');
    const Polynom normal = Polynom(a) * x * x + Polynom(b) * x + Polynom(c);
    // The division stands beside the line it acts on, as on paper.
    if (a != Bruch(1)) {
        if (!z.empty())
            z.back() += "   | :" + teiler(a);
        z.push_back(normal.durch(a).text() + " = 0");
    }
    // x² + p·x + q = 0 as (x + p/2)² = (p/2)² - q.
    const Bruch h = b / a / Bruch(2);
    const Bruch d = h * h - c / a;
    if (h.null())
        neueZeile(z, "x^2 = " + d.text());
    else
        z.push_back("(x" + std::string(h.negativ() ? "-" : "+") + (h.negativ() ? -h : h).text() + ")^2 = " + d.text());
    if (d.negativ()) {
        z.push_back(kKeineReelleLoesung);
        z.push_back("L = { }");
        return;
    }
    Loesung x1;
    Loesung x2;
    Bruch w;
    if (bruchWurzel(d, w)) {
        x1 = exakt(-h + w);
        x2 = exakt(-h - w);
    } else {
        // The solution of larger size first, the other from x1·x2 = c/a, so
        // that no digits cancel away when p/2 and the root are close.
        const double r = std::sqrt(alsZahl(d));
        const double gross = h.negativ() ? -alsZahl(h) + r : -alsZahl(h) - r;
        const double klein = alsZahl(c / a) / gross;
        x1 = genaehert(h.negativ() ? gross : klein);
        x2 = genaehert(h.negativ() ? klein : gross);
    }
    z.push_back("x1 = " + x1.text);
    z.push_back("x2 = " + x2.text);
    z.push_back(menge({x1, x2}));
}

std::vector<std::string> loesen(const std::string& gleichung)
{
    const std::string t = polynom::ohneLeerraum(gleichung);
    const std::size_t gleich = t.find('=');
    if (gleich == std::string::npos || t.find('=', gleich + 1) != std::string::npos)
        return {kNichtLesbar};
    const std::string links = t.substr(0, gleich);
    const std::string rechts = t.substr(gleich + 1);
    bool linksImNenner = false;
    bool rechtsImNenner = false;
    const polynom::Quotient l = polynom::termLesen(links, &linksImNenner);
    const polynom::Quotient r = polynom::termLesen(rechts, &rechtsImNenner);
    // A number in a denominator is divided out while reading. A letter in a
    // denominator of the equation as typed is refused, also where reading
    // takes it out again: 1/(1/x) reads as x, but 0 is no solution of
    // 1/(1/x) = 0.
    if (linksImNenner || rechtsImNenner)
        return {kImNenner};
    for (const char s : l.zaehler.symbole() + r.zaehler.symbole())
        if (s != 'x')
            return {kNichtLesbar};
    const Polynom p = l.zaehler - r.zaehler;
    if (p.grad('x') > 2)
        return {kNichtQuadratisch};

    std::vector<std::string> z{links + " = " + rechts};
    auto neu = [&z](const std::string& zeile) { neueZeile(z, zeile); };
    neu(l.zaehler.text() + " = " + r.zaehler.text());
    Bruch a;
    Bruch b;
    Bruch c;
    p.koeffizient('x', 2).konstant(&a);
    p.koeffizient('x', 1).konstant(&b);
    p.koeffizient('x', 0).konstant(&c);
    if (!a.null()) {
        neu(p.text() + " = 0");
        quadratischLoesen(a, b, c, z);
        return z;
    }
    if (!b.null()) {
        // b·x = -c, through b·x + c = 0 unless it has that form already.
        const std::string linear = malX(b) + " = " + (-c).text();
        if (linear != z.back())
            neu(p.text() + " = 0");
        neu(linear);
        const Loesung x = exakt(-c / b);
        neu("x = " + x.text);
        z.push_back(menge({x}));
        return z;
    }
    neu("0 = " + (-c).text());
    if (c.null()) {
        z.push_back(kJedeZahl);
        z.push_back("L = R");
    } else {
        z.push_back(kKeineLoesung);
        z.push_back("L = { }");
    }
    return z;
}

} // namespace

std::vector<std::string> gleichungLoesen(const std::string& gleichung)
{
    try {
        return loesen(gleichung);
    } catch (const polynom::NichtLesbar&) {
        return {kNichtLesbar};
    } catch (const polynom::DurchNull&) {
        return {kDurchNull};
    } catch (const polynom::ZuLang&) {
        return {kNichtQuadratisch};
    } catch (const polynom::Ueberlauf&) {
        return {kZuGross};
    }
}

std::vector<std::string> aufgabeBeantworten(const std::vector<std::string>& zeilen)
{
    return zeilen.empty() ? std::vector<std::string>{kNichtLesbar} : gleichungLoesen(zeilen.front());
}

} // namespace glypha

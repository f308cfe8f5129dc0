/*
 * Answers a system of up to two equations in x and y. Each equation text loses its blanks and is
 * read into a row a·x + b·y = c. If no equation has a y, nurX solves for x alone; otherwise
 * Cramer's rule solves two rows, and a lone row is paired with an all-zero row. Any failure while
 * reading becomes kNichtLinear in systemLoesen.
 */
#include "Gleichungssystem.h"

#include "Polynom.h"

#include <optional>

namespace eqsolva {

namespace {

using polynom::Bruch;
using polynom::Polynom;

// a·x + b·y = c.
struct Zeile {
    Bruch a;
    Bruch b;
    Bruch c;
};

// Callers pass only coefficients of a polynomial of total degree at most 1 in x and y, and those
// are numbers.
Bruch zahl(const Polynom& p)
{
    Bruch w;
    p.konstant(&w);
    return w;
}

// One equation as a row; nothing when it is not linear in x and y.
std::optional<Zeile> zeileLesen(const std::string& t)
{
    // Exactly one "=" is required, so "x=y=1" and "x+y" both give no row.
    const std::size_t gleich = t.find('=');
    if (gleich == std::string::npos || t.find('=', gleich + 1) != std::string::npos)
        return std::nullopt;
    const polynom::Quotient l = polynom::termLesen(t.substr(0, gleich));
    const polynom::Quotient r = polynom::termLesen(t.substr(gleich + 1));
    // A denominator holding a symbol makes the equation not linear.
    if (!l.nenner.konstant() || !r.nenner.konstant())
        return std::nullopt;
    // The equation becomes p = 0, with p = left side minus right side.
    const Polynom p = l.zaehler - r.zaehler;
    for (const char s : p.symbole())
        if (s != 'x' && s != 'y')
            return std::nullopt;
    if (p.gesamtgrad() > 1)
        return std::nullopt;
    // The constant term moves to the right side with its sign flipped: "2x+3y=5" gives p = 2x+3y-5
    // and the row (2, 3, 5).
    return Zeile{zahl(p.koeffizient('x', 1)), zahl(p.koeffizient('y', 1)),
                 -zahl(p.koeffizient('x', 0).koeffizient('y', 0))};
}

// Whether a letter occurs in the equation's text at all (also when it
// cancels, as in x+y-y=1: the user wrote it).
bool enthaelt(const std::string& t, char s)
{
    return t.find(s) != std::string::npos;
}

// A row with a ≠ 0 fixes x = c/a, and rows with different values contradict each other. For
// example, 2x=4 and 3x=6 both give "x = 2". A row 0 = c with c ≠ 0 has no solution, and with no
// row fixing x there are infinitely many solutions.
std::vector<std::string> nurX(const std::vector<Zeile>& zeilen)
{
    std::optional<Bruch> x;
    for (const Zeile& z : zeilen) {
        if (z.a.null()) {
            if (!z.c.null())
                return {kKeineLoesung};
            continue;
        }
        const Bruch w = z.c / z.a;
        if (x && *x != w)
            return {kKeineLoesung};
        x = w;
    }
    if (!x)
        return {kUnendlich};
    return {"x = " + x->text()};
}

std::vector<std::string> cramer(const Zeile& e, const Zeile& z)
{
    // For x+y=3 and x-y=1: d = -2, dx = -4, dy = -2, which gives x = 2 and y = 1.
    const Bruch d = e.a * z.b - z.a * e.b;
    const Bruch dx = e.c * z.b - z.c * e.b;
    const Bruch dy = e.a * z.c - z.a * e.c;
    if (!d.null())
        return {"x = " + (dx / d).text(), "y = " + (dy / d).text()};
    // No unique solution: the rows either agree or contradict each other.
    // Rows without x and y hold only when their number is 0.
    const bool ersteLeer = e.a.null() && e.b.null();
    const bool zweiteLeer = z.a.null() && z.b.null();
    if ((ersteLeer && !e.c.null()) || (zweiteLeer && !z.c.null()))
        return {kKeineLoesung};
    return dx.null() && dy.null() ? std::vector<std::string>{kUnendlich} : std::vector<std::string>{kKeineLoesung};
}

std::vector<std::string> loesen(const std::string& erste, const std::string& zweite)
{
    std::vector<Zeile> zeilen;
    bool mitY = false;
    for (const std::string& g : {polynom::ohneLeerraum(erste), polynom::ohneLeerraum(zweite)}) {
        if (g.empty())
            continue;
        const std::optional<Zeile> z = zeileLesen(g);
        if (!z)
            return {kNichtLinear};
        zeilen.push_back(*z);
        mitY = mitY || enthaelt(g, 'y');
    }
    if (zeilen.empty())
        return {kKeineGleichung};
    if (!mitY)
        return nurX(zeilen);
    if (zeilen.size() == 1)
        zeilen.push_back(Zeile{});
    return cramer(zeilen[0], zeilen[1]);
}

} // namespace

std::vector<std::string> systemLoesen(const std::string& erste, const std::string& zweite)
{
    try {
        return loesen(erste, zweite);
    } catch (const polynom::NichtLesbar&) {
    } catch (const polynom::DurchNull&) {
    } catch (const polynom::ZuLang&) {
    } catch (const polynom::Ueberlauf&) {
    }
    return {kNichtLinear};
}

std::vector<std::string> aufgabeBeantworten(const std::vector<std::string>& zeilen)
{
    // A missing line counts as an empty equation.
    return systemLoesen(zeilen.size() > 0 ? zeilen[0] : std::string(), zeilen.size() > 1 ? zeilen[1] : std::string());
}

} // namespace eqsolva

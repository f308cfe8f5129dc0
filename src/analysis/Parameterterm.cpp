/*
 * Cuts the input bar's parametric and polar entries into parts and reads them into terms in x for
 * the renderer. parameterpaarHolen only splits the text at its marks. parameterpaarLesen passes
 * each part through eingabetermLesen with the parameter reading, then through inX, and stops at
 * the first refusal. polartermeLesen first requires something after "=" and then reads the whole
 * bar with the polar reading. From the read r it builds the cos and sin terms, and from r as typed
 * it builds the caption texts.
 */
#include "analysis/Parameterterm.h"

#include "common/Cp1252.h"
#include "common/Zahlformat.h"
#include "render/Graph.h"
#include "shell/Hauptfenster.h"
#include "shell/Rueckfrage.h"
#include "shell/ShellZustand.h"
#include "term/TermAuswerten.h"
#include "term/Termwoerter.h"

#include <cctype>
#include <string_view>
#include <vector>

namespace kx {

Parameterpaar parameterpaarHolen(const QString& eingabe)
{
    Parameterpaar p;
    const qsizetype xMarke = eingabe.indexOf(QStringLiteral("x(t)"));
    // "y(t)" is searched for only after the four characters of "x(t)", so text with "y(t)" before
    // "x(t)" has no pair.
    const qsizetype yMarke = xMarke < 0 ? -1 : eingabe.indexOf(QStringLiteral("y(t)"), xMarke + 4);
    p.beideMarken = xMarke >= 0 && yMarke >= 0;
    if (!p.beideMarken)
        return p;
    // For " x(t) = cos(t)  y(t) = sin(t)" the marks are at 1 and 16, so x is "x(t) = cos(t)  "
    // until the loop chops its two trailing blanks.
    p.x = eingabe.mid(xMarke, yMarke - xMarke);
    while (p.x.endsWith(QLatin1Char(' ')))
        p.x.chop(1);
    p.y = eingabe.mid(yMarke);
    return p;
}

namespace {

// The read term with x for the parameter t, as the renderer evaluates it.
std::string inX(const GelesenerTerm& g)
{
    // A variable for a letter always goes in.
    std::string term = g.eingesetzt({{'t', Einsetzwert::variable('X')}}).value_or(std::string());
    TermNormieren(term);
    return term;
}

} // namespace

std::optional<GelesenesParameterpaar> parameterpaarLesen(const Parameterpaar& p)
{
    const std::optional<GelesenerTerm> x = eingabetermLesen(p.x, lesarten::parameter);
    // Returning at the first refusal means y is not read and only one message is shown.
    if (!x)
        return std::nullopt;
    const std::optional<GelesenerTerm> y = eingabetermLesen(p.y, lesarten::parameter);
    if (!y)
        return std::nullopt;
    return GelesenesParameterpaar{inX(*x), inX(*y), x->beschriftung(), y->beschriftung()};
}

double feldzahl(QString text)
{
    return zahlLesenKomma(std::move(text));
}

std::optional<Polarterme> polartermeLesen(const QString& eingabe, bool polarMarke)
{
    const QString r = nachGleich(eingabe);
    if (r.trimmed().isEmpty()) {
        warnen(hauptfenster(), QStringLiteral("Kurvanix"),
               englischeOberflaeche()
                   ? QStringLiteral("The input bar holds no term r(t). Please type it after the \"=\".")
                   : QString::fromUtf8("Die Eingabeleiste enth\u00E4lt keinen Term r(t). Bitte geben Sie ihn nach dem "
                                       "\u201E=\u201C ein."));
        return std::nullopt;
    }
    // The runs are read in r as typed, blanks kept ("sqr t"); a second "="
    // is refused quoting the bar.
    const std::optional<GelesenerTerm> g = eingabetermLesen(eingabe, lesarten::polar);
    if (!g)
        return std::nullopt;
    const std::string rX = g->eingesetzt({{'t', Einsetzwert::variable('X')}}).value_or(std::string());
    auto term = [&](const char* faktor) {
        // An r read as X^2 becomes "(X^2)*cos(x)" before normalising; the parentheses keep r whole
        // under the factor.
        std::string t = "(" + rX + ")*" + faktor;
        TermNormieren(t);
        return t;
    };
    QString yText = QLatin1Char('(') + r + QStringLiteral(")*sin(t)");
    // Only the y text loses its blanks; the x text keeps r as typed.
    yText.remove(QLatin1Char(' '));
    // The "#" is appended after normalising, so TermNormieren never sees it.
    return Polarterme(term("cos(x)") + (polarMarke ? "#" : ""), term("sin(x)"),
                      QLatin1Char('(') + r + QStringLiteral(")*cos(t)"), yText);
}

} // namespace kx

#include "graph3d/Hoehenfarbe.h"

#include "analysis/Eingabeterm.h"
#include "common/Cp1252.h"
#include "common/Zahlformat.h"
#include "shell/Zahlfeld.h"
#include "render/Variablenersatz.h"
#include "shell/Hauptfenster.h"
#include "shell/Rueckfrage.h"
#include "shell/ShellZustand.h"
#include "term/TermAuswerten.h"
#include "term/TermBand.h"

#include <algorithm>
#include <cmath>

namespace kx {

Farbschritt farbSchritt(const Farbe& tief, const Farbe& hoch, double zmin, double zmax)
{
    const double d = zmax - zmin;
    if (d == 0 || !std::isfinite(d))
        return {};
    return {(hoch.r - tief.r) / d, (hoch.g - tief.g) / d, (hoch.b - tief.b) / d};
}

std::string Einsetztext(double v)
{
    if (std::fabs(v) < 0.000001)
        return "0";
    std::string t = formatMusterPunkt(v, "####0.0#####");
    t.erase(std::remove(t.begin(), t.end(), ' '), t.end());
    std::replace(t.begin(), t.end(), ',', '.');
    if (v < 0)
        t = "(" + t + ")";
    return t;
}

std::string zweiVariablenTerm(const QString& eingabe, bool produkteLesen)
{
    QString t = eingabe;
    const qsizetype gleich = t.indexOf(QLatin1Char('='));
    if (gleich >= 0)
        t = t.mid(gleich + 1);
    t.remove(QLatin1Char(' '));
    t.replace(QChar(0x00B7), QLatin1Char('*'));
    if (t.isEmpty())
        t = QStringLiteral("0");
    std::string term = toCp1252(t);
    if (produkteLesen) {
        replac("xy", "x*y", term);
        replac("yx", "y*x", term);
        for (char d = '0'; d <= '9'; ++d) {
            replac(std::string{d, 'x'}, std::string{d, '*', 'x'}, term);
            replac(std::string{d, 'y'}, std::string{d, '*', 'y'}, term);
        }
    }
    return term;
}

bool zweiVariablenTermPruefen(const std::string& term, const QString& eingabe)
{
    // A y that stands alone, also after a function word as the x does
    // ("siny"); a word such as "yes" stays as typed, so that it is named.
    // Its value goes in as the drawing puts it in ("yy" is 1(1)). The check
    // reads the text as typed, blanks kept.
    std::string fensterterm = term;
    zahlEinsetzen(fensterterm, 'y', "1", Variablenlesart(lesarten::zweiVariablen, {}));
    return fenstertermLesen(eingabe, lesarten::zweiVariablen, fensterterm).has_value();
}

bool komplexTermPruefen(const std::string& term, const QString& eingabe)
{
    // Read by the one check as typed, with the window's term as it
    // evaluates it in the complex language.
    return fenstertermLesen(eingabe, lesarten::komplex, term).has_value();
}

std::optional<std::string> zweiVariablenTermLesen(const QString& eingabe, bool produkteLesen)
{
    std::string term = zweiVariablenTerm(eingabe, produkteLesen);
    if (!zweiVariablenTermPruefen(term, eingabe))
        return std::nullopt;
    return term;
}

} // namespace kx

#include "analysis/Parameterterm.h"

#include "common/Cp1252.h"
#include "common/Zahlformat.h"
#include "render/Graph.h"
#include "render/Variablenersatz.h"
#include "shell/Hauptfenster.h"
#include "shell/Rueckfrage.h"
#include "shell/ShellZustand.h"
#include "term/TermAuswerten.h"
#include "term/Termwoerter.h"

#include <cctype>
#include <string_view>
#include <vector>

namespace kx {

void parameterAlsX(std::string& term, char x, const Lesart& lesart)
{
    // A t that stands alone, also after a function word ("sint", "cost"
    // are sin t, cos t); a word such as "zeit" stays as typed, so that the
    // check names it. The names of the constants are words of a window
    // that reads them, but never at the window's own t.
    std::vector<std::string> namen;
    if (lesart.konstanten)
        for (int i = 1; i <= 10; ++i)
            if (std::string n = toCp1252(shellZustand().nutzerNamen[size_t(i)]); !n.empty())
                namen.push_back(std::move(n));
    variableErsetzen(term, 't', std::string(1, x), Variablenlesart(lesart, std::move(namen)));
}

Parameterpaar parameterpaarHolen(const QString& eingabe)
{
    Parameterpaar p;
    const qsizetype xMarke = eingabe.indexOf(QStringLiteral("x(t)"));
    // What follows "x(t) =" as the button writes it.
    const QString rest = eingabe.mid(xMarke < 0 ? 5 : xMarke + 5);
    const qsizetype yMarke = rest.indexOf(QStringLiteral("y(t)"));
    p.beideMarken = xMarke >= 0 && yMarke >= 0;
    const QString xTeil = yMarke < 0 ? rest : rest.left(yMarke);
    const QString yTeil = yMarke < 0 ? QString() : rest.mid(yMarke + 5);

    auto holen = [](const QString& teil) {
        // A t parted by a blank from a function word is its argument ("sqr t").
        Parameterteil e;
        e.getippt = nachGleich(
            fromCp1252(abgesetzteVariable(toCp1252(teil), 't', Variablenlesart(lesarten::parameter, {}))));
        e.term = fensterRohterm(e.getippt);
        TermNormieren(e.term);
        parameterAlsX(e.term, 'X', lesarten::parameter);
        return e;
    };
    p.x = holen(xTeil);
    p.y = holen(yTeil);
    return p;
}

std::optional<GelesenesParameterpaar> parameterpaarLesen(const Parameterpaar& p)
{
    const std::optional<GelesenerTerm> x = fenstertermLesen(p.x.getippt, lesarten::parameter, p.x.term);
    if (!x)
        return std::nullopt;
    const std::optional<GelesenerTerm> y = fenstertermLesen(p.y.getippt, lesarten::parameter, p.y.term);
    if (!y)
        return std::nullopt;
    return GelesenesParameterpaar{p.x.term, p.y.term, x->beschriftung(), y->beschriftung()};
}

double feldzahl(QString text)
{
    return zahlLesenKomma(std::move(text));
}

QString getippterTerm(const QString& text)
{
    QString t = nachGleich(text);
    t.remove(QLatin1Char(' '));
    return t.isEmpty() ? QStringLiteral("0") : t;
}

Polarterme polartermeBilden(const QString& r, bool polarMarke)
{
    std::string inX = toCp1252(r);
    parameterAlsX(inX, 'x', lesarten::polar);
    const QString rX = fromCp1252(inX);
    auto bilden = [](const QString& termtext) {
        QString t = termtext;
        t.replace(QChar(0x00B7), QLatin1Char('*'));
        std::string term = toCp1252(t);
        KonstantennamenErsetzen(term, lesarten::polar);
        TermNormieren(term);
        return term;
    };
    Polarterme p;
    p.xText = QLatin1Char('(') + r + QStringLiteral(")*cos(t)");
    p.x = bilden(QLatin1Char('(') + rX + QStringLiteral(")*cos(x)"));
    if (polarMarke)
        p.x += '#';
    p.yText = QLatin1Char('(') + r + QStringLiteral(")*sin(t)");
    QString yX = QLatin1Char('(') + rX + QStringLiteral(")*sin(x)");
    p.yText.remove(QLatin1Char(' '));
    yX.remove(QLatin1Char(' '));
    p.y = bilden(yX);
    p.r = getippterTerm(r);
    p.rGetippt = nachGleich(r);
    p.ohneTerm = r.trimmed().isEmpty();
    return p;
}

bool polartermeZeichenbar(const Polarterme& p)
{
    if (p.ohneTerm) {
        warnen(hauptfenster(), QStringLiteral("Kurvanix"),
               englischeOberflaeche()
                   ? QStringLiteral("The input bar holds no term r(t). Please type it after the \"=\".")
                   : QString::fromUtf8("Die Eingabeleiste enth\u00E4lt keinen Term r(t). Bitte geben Sie ihn nach dem "
                                       "\u201E=\u201C ein."));
        return false;
    }
    std::string x = p.x;
    if (!x.empty() && x.back() == '#')
        x.pop_back();
    // The runs are read in r as typed, blanks kept ("sqr t").
    return fenstertermLesen(p.rGetippt, lesarten::polar, x) && fenstertermLesen(p.rGetippt, lesarten::polar, p.y);
}

} // namespace kx

#include "analysis/Parameterterm.h"

#include "common/Cp1252.h"
#include "common/Zahlformat.h"
#include "render/Graph.h"
#include "render/Variablenersatz.h"
#include "shell/ShellZustand.h"
#include "term/TermAuswerten.h"

#include <cctype>

namespace kx {

void parameterAlsX(std::string& term, char x, bool mitKonstanten)
{
    // "sint" is the sine of t: its t is no letter of "int".
    for (size_t p = 0; p + 4 <= term.size(); ++p) {
        std::string vier = term.substr(p, 4);
        for (char& c : vier)
            c = char(std::toupper(static_cast<unsigned char>(c)));
        if (vier == "SINT")
            term[p + 3] = x;
    }
    // A t that stands alone, also after a function word ("cost" is cos t);
    // a word such as "zeit" stays as typed, so that the check names it.
    Variablenlesart art{.nachFunktionswort = true};
    // The names of the constants are words of a window that reads them.
    if (mitKonstanten)
        for (int i = 1; i <= 10; ++i)
            if (const std::string n = toCp1252(shellZustand().nutzerNamen[size_t(i)]); !n.empty())
                art.namen.push_back(n);
    variableErsetzen(term, 't', std::string(1, x), art);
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
        Eingabeterm e = EingabetermHolen(teil, SchrittLeerNull | SchrittNormieren);
        parameterAlsX(e.term, 'X');
        e.variablen = "t";
        return e;
    };
    p.x = holen(xTeil);
    p.y = holen(yTeil);
    return p;
}

double feldzahl(QString text)
{
    return zahlLesenKomma(std::move(text));
}

QString nachGleich(const QString& text)
{
    const qsizetype gleich = text.indexOf(QLatin1Char('='));
    return gleich < 0 ? text : text.mid(gleich + 1);
}

Polarterme polartermeBilden(const QString& r, bool polarMarke)
{
    std::string inX = toCp1252(r);
    parameterAlsX(inX, 'x', true);
    const QString rX = fromCp1252(inX);
    auto bilden = [](const QString& text, const QString& termtext) {
        Eingabeterm e;
        e.beschriftung = text;
        e.variablen = "t";
        QString t = termtext;
        t.replace(QChar(0x00B7), QLatin1Char('*'));
        e.term = toCp1252(t);
        KonstantennamenErsetzen(e.term);
        TermNormieren(e.term);
        return e;
    };
    Polarterme p;
    p.x = bilden(QLatin1Char('(') + r + QStringLiteral(")*cos(t)"), QLatin1Char('(') + rX + QStringLiteral(")*cos(x)"));
    if (polarMarke)
        p.x.term += '#';
    QString y = QLatin1Char('(') + r + QStringLiteral(")*sin(t)");
    QString yX = QLatin1Char('(') + rX + QStringLiteral(")*sin(x)");
    y.remove(QLatin1Char(' '));
    yX.remove(QLatin1Char(' '));
    p.y = bilden(y, yX);
    return p;
}

} // namespace kx

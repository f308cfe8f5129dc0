#include "analysis/Eingabeterm.h"

#include "common/Cp1252.h"
#include "render/Graph.h"
#include "shell/Hauptfenster.h"
#include "shell/Rueckfrage.h"
#include "shell/ShellZustand.h"
#include "term/TermAuswerten.h"

#include <vector>

namespace kx {

void KonstantennamenErsetzen(std::string& term)
{
    const ShellZustand& z = shellZustand();
    std::vector<std::string> namen;
    for (int i = 1; i <= 10; ++i) {
        std::string n = toCp1252(z.nutzerNamen[size_t(i)]);
        if (!n.empty())
            namen.push_back(n);
    }
    for (int i = 1; i <= 10; ++i) {
        const std::string name = toCp1252(z.nutzerNamen[size_t(i)]);
        if (name.empty())
            continue;
        // A longer name that contains this one ("ab" beside "a") keeps its letters.
        nameErsetzen(term, name, std::string(1, char(210 + i)), namen);
    }
}

Eingabeterm EingabetermHolen(const QString& eingabe, unsigned schritte)
{
    QString t = eingabe;
    const qsizetype gleich = t.indexOf(QLatin1Char('='));
    if (gleich >= 0)
        t = t.mid(gleich + 1);
    t.remove(QLatin1Char(' '));
    if ((schritte & SchrittLeerNull) && t.isEmpty())
        t = QStringLiteral("0");

    Eingabeterm e;
    e.beschriftung = t;
    t.replace(QChar(0x00B7), QLatin1Char('*'));
    e.term = toCp1252(t);
    if (schritte & SchrittKonstanten)
        KonstantennamenErsetzen(e.term);
    if (schritte & SchrittNormieren)
        TermNormieren(e.term);
    return e;
}

QString TermfehlerText(const QString& termText)
{
    if (englischeOberflaeche())
        return QStringLiteral("The term \"") + termText
               + QStringLiteral("\" cannot be evaluated. Please check operators and brackets, e.g. 2^(-x) "
                                "instead of 2^-x.");
    return QString::fromUtf8("Der Term \u201E") + termText
           + QString::fromUtf8("\u201C kann nicht ausgewertet werden. Bitte prüfen Sie Rechenzeichen und "
                               "Klammern, z. B. 2^(-x) statt 2^-x.");
}

bool TermZeichenbar(const Eingabeterm& e)
{
    // A user constant's placeholder is replaced by its value in brackets
    // when the term is evaluated; any value reads the same way.
    std::string t;
    for (char c : e.term) {
        const unsigned char b = static_cast<unsigned char>(c);
        if (b >= 211 && b <= 220)
            t += "(1)";
        else
            t += c;
    }
    if (TermWohlgeformt(t))
        return true;
    QString typed = e.beschriftung;
    typed.replace(QChar(0x00B7), QLatin1Char('*'));
    warnen(hauptfenster(), QStringLiteral("Kurvanix"), TermfehlerText(typed));
    return false;
}

} // namespace kx

#include "analysis/Eingabeterm.h"

#include "common/Cp1252.h"
#include "render/Graph.h"
#include "shell/Hauptfenster.h"
#include "shell/Rueckfrage.h"
#include "shell/ShellZustand.h"
#include "term/TermAuswerten.h"

#include <array>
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

QString TermfehlerText(const QString& termText, Termbefund befund)
{
    if (befund == Termbefund::ZuLang) {
        const QString anzahl = QString::number(detail::kTermteileHoechstens);
        if (englischeOberflaeche())
            return QStringLiteral("The term \"") + termText
                   + QStringLiteral("\" is too long to be evaluated: it may hold at most %1 numbers, operators and "
                                    "functions together.")
                         .arg(anzahl);
        return QString::fromUtf8("Der Term \u201E") + termText
               + QString::fromUtf8("\u201C ist zu lang, um ausgewertet zu werden: Er darf höchstens %1 Zahlen, "
                                   "Rechenzeichen und Funktionen zusammen enthalten.")
                     .arg(anzahl);
    }
    if (englischeOberflaeche())
        return QStringLiteral("The term \"") + termText
               + QStringLiteral("\" cannot be evaluated. Please check operators and brackets, e.g. 2^(-x) "
                                "instead of 2^-x.");
    return QString::fromUtf8("Der Term \u201E") + termText
           + QString::fromUtf8("\u201C kann nicht ausgewertet werden. Bitte prüfen Sie Rechenzeichen und "
                               "Klammern, z. B. 2^(-x) statt 2^-x.");
}

namespace {

// The first user constant that the prepared term needs, by its placeholder or
// through the definition of another constant it needs, and whose definition
// the evaluator cannot read; 0 when there is none.
int unlesbareKonstante(const std::string& term)
{
    const ShellZustand& z = shellZustand();
    std::array<std::string, 11> namen;
    std::array<bool, 11> gebraucht{};
    for (int i = 1; i <= 10; ++i) {
        namen[size_t(i)] = toCp1252(z.nutzerNamen[size_t(i)]);
        gebraucht[size_t(i)] = !namen[size_t(i)].empty() && term.find(char(210 + i)) != std::string::npos;
    }
    // The earlier names a definition uses, read as its evaluation reads them.
    auto frueher = [&](int i) {
        std::vector<std::string> n;
        for (int j = 1; j < i; ++j)
            if (!namen[size_t(j)].empty())
                n.push_back(namen[size_t(j)]);
        return n;
    };
    for (int i = 10; i >= 2; --i) {
        if (!gebraucht[size_t(i)])
            continue;
        const std::string d = toCp1252(z.nutzerDefinitionen[size_t(i)]);
        const std::vector<std::string> vorher = frueher(i);
        for (int j = 1; j < i; ++j) {
            if (namen[size_t(j)].empty())
                continue;
            std::string probe = d;
            nameErsetzen(probe, namen[size_t(j)], "\x01", vorher);
            gebraucht[size_t(j)] = gebraucht[size_t(j)] || probe != d;
        }
    }
    for (int i = 1; i <= 10; ++i) {
        if (!gebraucht[size_t(i)])
            continue;
        std::string d = toCp1252(z.nutzerDefinitionen[size_t(i)]);
        const std::vector<std::string> vorher = frueher(i);
        for (int j = 1; j < i; ++j)
            if (!namen[size_t(j)].empty())
                nameErsetzen(d, namen[size_t(j)], "(1)", vorher);
        if (!TermWohlgeformt(d))
            return i;
    }
    return 0;
}

} // namespace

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
    const Termbefund befund = TermBefund(t);
    if (befund == Termbefund::Lesbar) {
        const int k = unlesbareKonstante(e.term);
        if (k == 0)
            return true;
        // The term is sound, but a constant it needs is not: say which.
        const ShellZustand& z = shellZustand();
        const QString name = z.nutzerNamen[size_t(k)];
        const QString definition = z.nutzerDefinitionen[size_t(k)];
        warnen(hauptfenster(), QStringLiteral("Kurvanix"),
               englischeOberflaeche()
                   ? QStringLiteral("The definition \"%1\" of the constant %2 cannot be evaluated. Please check it "
                                    "under Setup/Konstante/Funktionen.").arg(definition, name)
                   : QString::fromUtf8("Die Definition \u201E%1\u201C der Konstanten %2 kann nicht ausgewertet "
                                       "werden. Bitte prüfen Sie sie unter Setup/Konstante/Funktionen.")
                         .arg(definition, name));
        return false;
    }
    QString typed = e.beschriftung;
    typed.replace(QChar(0x00B7), QLatin1Char('*'));
    warnen(hauptfenster(), QStringLiteral("Kurvanix"), TermfehlerText(typed, befund));
    return false;
}

} // namespace kx

#include "analysis/Eingabeterm.h"

#include "common/Cp1252.h"
#include "common/Tippabstand.h"
#include "render/Graph.h"
#include "render/Variablenersatz.h"
#include "shell/Hauptfenster.h"
#include "shell/Rueckfrage.h"
#include "shell/ShellZustand.h"
#include "term/TermAuswerten.h"
#include "term/Termlaeufe.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <vector>

namespace kx {

void KonstantennamenErsetzen(std::string& term, const Lesart& lesart)
{
    std::vector<int> plaetze;
    const Variablenlesart art = konstantenLesart(lesart, plaetze);
    if (plaetze.empty())
        return;
    // The placeholder becomes the constant's value in brackets.
    term = namenErsetzen(term, art, [&](size_t i) { return std::string(1, konstantenPlatzhalter(plaetze[i])); });
}

Eingabeterm EingabetermHolen(const QString& eingabe, unsigned schritte, const Lesart& lesart)
{
    QString t = eingabe;
    const qsizetype gleich = t.indexOf(QLatin1Char('='));
    if (gleich >= 0)
        t = t.mid(gleich + 1);
    Eingabeterm e{{}, {}, lesart};
    e.getippt = t;
    e.getippt.replace(QChar(0x00B7), QLatin1Char('*'));
    t.remove(QLatin1Char(' '));
    if ((schritte & SchrittLeerNull) && t.isEmpty())
        t = QStringLiteral("0");

    e.beschriftung = t;
    t.replace(QChar(0x00B7), QLatin1Char('*'));
    e.term = toCp1252(t);
    if (schritte & SchrittKonstanten)
        KonstantennamenErsetzen(e.term, lesart);
    if (schritte & SchrittNormieren)
        TermNormieren(e.term);
    return e;
}


QString konstantenDefinitionFehler(int slot)
{
    if (slot < 1 || slot > 10)
        return QString();
    const ShellZustand& z = shellZustand();
    const std::array<std::string, 11> namen = konstantennamen();
    if (namen[size_t(slot)].empty())
        return QString();
    const QString name = z.nutzerNamen[size_t(slot)];
    const QString definition = z.nutzerDefinitionen[size_t(slot)];
    // A left side ("k = 2,5") is dropped, as the evaluator drops it.
    const QString rechts = definition.mid(definition.indexOf(QLatin1Char('=')) + 1);
    const std::string d = toCp1252(rechts);
    const std::array<bool, 11> genannt = genannteKonstanten(d, 11);
    const bool en = englischeOberflaeche();
    auto meldung = [&](const QString& grund) {
        if (en)
            return QStringLiteral("The definition \"%1\" of the constant %2 cannot be evaluated%3 Please check it "
                                  "under Setup/Konstante/Funktionen.")
                .arg(definition, name, grund);
        return QString::fromUtf8("Die Definition \u201E%1\u201C der Konstanten %2 kann nicht ausgewertet werden%3 "
                                 "Bitte prüfen Sie sie unter Setup/Konstante/Funktionen.")
            .arg(definition, name, grund);
    };
    // Its own name or a later one, which its evaluation does not replace.
    for (int j = slot; j <= 10; ++j) {
        if (!genannt[size_t(j)])
            continue;
        const QString spaeter = z.nutzerNamen[size_t(j)];
        return meldung(en ? QStringLiteral(": it uses %1, a constant that does not come before it; a definition "
                                           "can use x and the constants before it.")
                                .arg(spaeter)
                          : QString::fromUtf8(": Sie verwendet %1, eine Konstante, die nicht vor ihr steht; eine "
                                              "Definition kann x und die Konstanten vor ihr verwenden.")
                                .arg(spaeter));
    }
    // Read as a typed term is read, with the earlier constants as words:
    // the check's reason after the constant it names; a term the evaluator
    // cannot read (any value of an earlier constant reads the same way)
    // ends the sentence.
    const Termlesung t = getipptenTermLesen(rechts, lesarten::definition, slot);
    if (const Termablehnung* a = std::get_if<Termablehnung>(&t))
        return meldung(a->grund == Termablehnung::Grund::Rechenzeichen ? QStringLiteral(".") : a->grundText(en));
    return QString();
}

namespace {

// The first user constant that the prepared term needs, by its placeholder or
// through the definition of another constant it needs, and whose definition
// cannot be evaluated (konstantenDefinitionFehler); 0 when there is none.
int unlesbareKonstante(const std::string& term)
{
    const ShellZustand& z = shellZustand();
    const std::array<std::string, 11> namen = konstantennamen();
    std::array<bool, 11> gebraucht{};
    for (int i = 1; i <= 10; ++i)
        gebraucht[size_t(i)] = !namen[size_t(i)].empty() && term.find(konstantenPlatzhalter(i)) != std::string::npos;
    for (int i = 10; i >= 2; --i) {
        if (!gebraucht[size_t(i)])
            continue;
        const std::string d = toCp1252(z.nutzerDefinitionen[size_t(i)]);
        const std::array<bool, 11> genannt = genannteKonstanten(d, 11);
        for (int j = 1; j < i; ++j)
            if (genannt[size_t(j)])
                gebraucht[size_t(j)] = true;
    }
    for (int i = 1; i <= 10; ++i)
        if (gebraucht[size_t(i)] && !konstantenDefinitionFehler(i).isEmpty())
            return i;
    return 0;
}

// Whether the character ends an operand (a letter, a digit, a closing
// bracket) or starts one (a letter, a digit, an opening bracket).
bool endetOperand(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char(')') || c == QLatin1Char('.') || c == QLatin1Char(',');
}
bool beginntOperand(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('(');
}

// Where two operands stand side by side parted only by blanks ("x sin(x)",
// "2pi x"), and the term reads once a "*" stands there: the message naming
// the two runs and the "*" they need, quoting the term as typed. Empty
// where no such blank makes the term read.
std::optional<Termablehnung> fehlendesMal(const QString& getippt, const Lesart& lesart)
{
    for (qsizetype i = 1; i < getippt.size(); ++i) {
        // pi before a bracket is no product, the bracket no argument.
        const bool piKlammer = getippt[i] == QLatin1Char('(') && i >= 2
                               && getippt.mid(i - 2, 2).compare(QLatin1String("pi"), Qt::CaseInsensitive) == 0
                               && (i == 2 || !getippt[i - 3].isLetter());
        if (!piKlammer && (getippt[i] != QLatin1Char(' ') || !endetOperand(getippt[i - 1])))
            continue;
        qsizetype j = i;
        while (j < getippt.size() && getippt[j] == QLatin1Char(' '))
            ++j;
        if (j >= getippt.size() || !beginntOperand(getippt[j]))
            continue;
        // A digit after a digit is one number parted by a blank.
        if (getippt[i - 1].isDigit() && getippt[j].isDigit())
            continue;
        const QString mitMal = getippt.left(i) + QLatin1Char('*') + getippt.mid(j);
        const Eingabeterm probe = EingabetermHolen(mitMal, SchrittLeerNull | SchrittKonstanten | SchrittNormieren, lesart);
        std::string t;
        for (const char c : probe.term)
            t += istKonstantenPlatzhalter(static_cast<unsigned char>(c)) ? std::string("(1)") : std::string(1, c);
        if (TermBefund(t) != Termbefund::Lesbar)
            continue;
        qsizetype links = i - 1;
        while (links > 0 && getippt[links - 1].isLetterOrNumber())
            --links;
        qsizetype rechts = j;
        while (rechts < getippt.size() && getippt[rechts].isLetterOrNumber())
            ++rechts;
        if (rechts == j)
            rechts = j + 1;
        const QString a = getippt.mid(links, i - links), b = getippt.mid(j, rechts - j);
        const QString vorschlag = getippt.left(i) + QLatin1Char('*') + getippt.mid(j);
        return Termablehnung{Termablehnung::Grund::FehlendesMal, getippt, a, {b, vorschlag}};
    }
    return std::nullopt;
}

} // namespace

bool TermZeichenbar(const Eingabeterm& e)
{
    QString typed = e.beschriftung;
    typed.replace(QChar(0x00B7), QLatin1Char('*'));
    // The words as the user typed them, before the evaluator reads the
    // letters left beside its codes as codes of their own ("lg": ln arctan).
    if (const std::optional<Termablehnung> a =
            getippteWoerterPruefen(typed, e.getippt.isEmpty() ? typed : e.getippt, e.lesart, {}, e.term)) {
        warnen(hauptfenster(), QStringLiteral("Kurvanix"), a->text(englischeOberflaeche()));
        return false;
    }
    // A user constant's placeholder is replaced by its value in brackets
    // when the term is evaluated; any value reads the same way.
    std::string t;
    for (char c : e.term) {
        const unsigned char b = static_cast<unsigned char>(c);
        if (istKonstantenPlatzhalter(b))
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
        warnen(hauptfenster(), QStringLiteral("Kurvanix"), konstantenDefinitionFehler(k));
        return false;
    }
    // Quoted as typed, blanks kept; a blank where a "*" is missing is named.
    // (the text the runs are read in, where it is the term itself: a polar
    // curve reads them in its x(t) and quotes r(t)).
    QString ohneLeer = e.getippt;
    ohneLeer.remove(QLatin1Char(' '));
    const QString getippt = ohneLeer == typed ? e.getippt.trimmed() : typed;
    if (befund == Termbefund::Fehlerhaft)
        if (const std::optional<Termablehnung> mal = fehlendesMal(getippt, e.lesart)) {
            warnen(hauptfenster(), QStringLiteral("Kurvanix"), mal->text(englischeOberflaeche()));
            return false;
        }
    warnen(hauptfenster(), QStringLiteral("Kurvanix"), TermfehlerText(getippt, befund, t, false));
    return false;
}

} // namespace kx

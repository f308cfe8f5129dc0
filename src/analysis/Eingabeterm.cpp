#include "analysis/Eingabeterm.h"

#include "common/Cp1252.h"
#include "common/Tippabstand.h"
#include "render/Graph.h"
#include "shell/Hauptfenster.h"
#include "shell/Rueckfrage.h"
#include "shell/ShellZustand.h"
#include "term/TermAuswerten.h"
#include "term/Termwoerter.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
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
        nameErsetzen(term, name, std::string(1, konstantenPlatzhalter(i)), namen);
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

namespace {

// The words of the term language (in the complex language "i" and no "int").
bool wortBekannt(std::string_view w, bool komplex)
{
    for (const Termwort& t : termwoerter())
        if (t.gilt(komplex) && w == t.wort)
            return true;
    return false;
}

bool buchstabe(unsigned char c)
{
    // Bytes 211 to 220 are the placeholders of the user constants.
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= 192 && !istKonstantenPlatzhalter(c));
}

// The first name of a user constant in a run of letters that is a row of
// words of the language and names of constants ("a", "ax"), as the run has
// it; empty when there is none. A window that reads the constants has put
// their placeholders in, so a name left in a term is one its window does
// not read.
std::string konstanteImLauf(const std::string& lauf, bool komplex)
{
    const ShellZustand& z = shellZustand();
    std::vector<std::string> namen;
    for (int i = 1; i <= 10; ++i) {
        std::string n = toCp1252(z.nutzerNamen[size_t(i)]);
        for (char& c : n)
            if (static_cast<unsigned char>(c) < 128)
                c = char(std::toupper(static_cast<unsigned char>(c)));
        if (!n.empty())
            namen.push_back(n);
    }
    // For each end reached: the first name on the way there ("" for none).
    std::vector<std::optional<std::string>> bis(lauf.size() + 1);
    bis[0] = std::string();
    for (size_t i = 0; i < lauf.size(); ++i) {
        if (!bis[i])
            continue;
        for (size_t n = 1; i + n <= lauf.size() && n <= 6; ++n)
            if (!bis[i + n] && wortBekannt(std::string_view(lauf).substr(i, n), komplex))
                bis[i + n] = bis[i];
        for (const std::string& n : namen)
            if (lauf.compare(i, n.size(), n) == 0 && (!bis[i + n.size()] || bis[i + n.size()]->empty()))
                bis[i + n.size()] = bis[i]->empty() ? lauf.substr(i, n.size()) : *bis[i];
    }
    return bis[lauf.size()].value_or(std::string());
}

// Whether a run of letters is a row of words of the language ("sinx").
bool ausWoertern(const std::string& lauf, bool komplex)
{
    std::vector<bool> bis(lauf.size() + 1, false);
    bis[0] = true;
    for (size_t i = 0; i < lauf.size(); ++i) {
        if (!bis[i])
            continue;
        for (size_t n = 1; i + n <= lauf.size() && n <= 6; ++n)
            if (wortBekannt(std::string_view(lauf).substr(i, n), komplex))
                bis[i + n] = true;
    }
    return bis[lauf.size()];
}

// The known word a user most likely meant by an unknown one: for a name the
// function has elsewhere or in German or English ("sqrt", "sign", "log10"),
// the word of the same meaning, and none for a function the language lacks
// ("tanh"); else the nearest word of the language at most one typing fault
// away (two for longer words), the shorter of two as near ("sinn": "sin"),
// and none when two words of one length are as near ("sqn": "sqr" or "sgn").
QString naechstesWort(const std::string& wort, bool komplex)
{
    for (const Anderername& n : andereNamen())
        if (wort == n.name) {
            QString gemeint = QString::fromLatin1(n.gemeint.data(), qsizetype(n.gemeint.size()));
            // The complex language names its variable z.
            if (komplex)
                gemeint.replace(QStringLiteral("(x)"), QStringLiteral("(z)"));
            return gemeint;
        }
    const QString getippt = QString::fromLatin1(wort.data(), qsizetype(wort.size()));
    const int erlaubt = wort.size() > 4 ? 2 : 1;
    std::string_view bestes;
    int kleinster = erlaubt + 1;
    bool mehrdeutig = false;
    for (const Termwort& w : termwoerter()) {
        // x and i are no word one mistypes.
        if (!w.gilt(komplex) || w.wort.size() < 2)
            continue;
        const int d = tippAbstand(getippt, QString::fromLatin1(w.wort.data(), qsizetype(w.wort.size())), erlaubt);
        if (d > erlaubt)
            continue;
        if (d < kleinster || (d == kleinster && w.wort.size() < bestes.size())) {
            kleinster = d;
            bestes = w.wort;
            mehrdeutig = false;
        } else if (d == kleinster && w.wort.size() == bestes.size()) {
            mehrdeutig = true;
        }
    }
    if (mehrdeutig)
        return QString();
    return QString::fromLatin1(bestes.data(), qsizetype(bestes.size())).toLower();
}

// A number typed with an exponent ("1.5e3", "2E-4"), which the language does
// not read, as it is written in the language ("1.5*10^3"); empty when the
// text holds none.
QString exponentSchreibweise(const QString& termText)
{
    static const QRegularExpression zahl(QStringLiteral("(\\d[\\d.,]*|[.,]\\d+)[eE]([+-]?)(\\d+)"));
    const QRegularExpressionMatch m = zahl.match(termText);
    if (!m.hasMatch())
        return QString();
    const QString hoch = m.captured(2) == QLatin1String("-") ? QStringLiteral("(-%1)").arg(m.captured(3))
                                                             : m.captured(3);
    return m.captured(1) + QStringLiteral("*10^") + hoch;
}

bool zifferZeichen(unsigned char c)
{
    return (c >= '0' && c <= '9') || c == '.' || c == ',';
}

// The first run of letters of gelesen that is no row of words of the
// language, as termText has it typed; empty when there is none or it is not
// found in termText. gemeint receives the nearest known word, or "". Where
// the run holds the name of a user constant, that name is given and
// konstante set.
QString unbekanntesWort(const QString& termText, std::string_view gelesen, bool komplex, QString* gemeint,
                        bool* konstante)
{
    for (size_t i = 0; i < gelesen.size();) {
        if (!buchstabe(static_cast<unsigned char>(gelesen[i]))) {
            ++i;
            continue;
        }
        const size_t anfang = i;
        while (i < gelesen.size() && buchstabe(static_cast<unsigned char>(gelesen[i])))
            ++i;
        const std::string_view roh = gelesen.substr(anfang, i - anfang);
        std::string lauf(roh);
        for (char& c : lauf)
            if (static_cast<unsigned char>(c) < 128)
                c = char(std::toupper(static_cast<unsigned char>(c)));
        if (ausWoertern(lauf, komplex))
            continue;
        const std::string konstantenname = konstanteImLauf(lauf, komplex);
        *konstante = !konstantenname.empty();
        // A name with digits ("log10") is named whole.
        size_t ende = i;
        while (ende < gelesen.size() && gelesen[ende] >= '0' && gelesen[ende] <= '9')
            ++ende;
        std::string name = lauf + std::string(gelesen.substr(i, ende - i));
        const auto namen = andereNamen();
        const bool mitZiffern = !*konstante && ende > i
                                && std::any_of(namen.begin(), namen.end(),
                                               [&](const Anderername& n) { return n.name == name; });
        if (!mitZiffern)
            name = lauf;
        // Named as typed; a word the window made of what was typed is no
        // word of the user's.
        const QString wort = fromCp1252(*konstante ? konstantenname
                                        : mitZiffern ? std::string(gelesen.substr(anfang, ende - anfang))
                                                     : std::string(roh));
        const qsizetype stelle = termText.indexOf(wort, 0, Qt::CaseInsensitive);
        if (stelle < 0)
            return QString();
        if (gemeint && !*konstante) {
            // An "e" between a number and its exponent: the number as the
            // language writes it.
            const bool exponent = lauf == "E" && anfang > 0
                                  && zifferZeichen(static_cast<unsigned char>(gelesen[anfang - 1])) && i < gelesen.size()
                                  && (zifferZeichen(static_cast<unsigned char>(gelesen[i])) || gelesen[i] == '-'
                                      || gelesen[i] == '+');
            *gemeint = exponent ? exponentSchreibweise(termText) : QString();
            if (gemeint->isEmpty())
                *gemeint = naechstesWort(name, komplex);
        }
        return termText.mid(stelle, wort.size());
    }
    return QString();
}

} // namespace

QString TermfehlerText(const QString& termText, Termbefund befund, std::string_view gelesen, bool komplex)
{
    const bool en = englischeOberflaeche();
    if (befund == Termbefund::ZuLang) {
        const QString anzahl = QString::number(detail::kTermteileHoechstens);
        if (en)
            return QStringLiteral("The term \"") + termText
                   + QStringLiteral("\" is too long to be evaluated: it may hold at most %1 numbers, operators and "
                                    "functions together.")
                         .arg(anzahl);
        return QString::fromUtf8("Der Term \u201E") + termText
               + QString::fromUtf8("\u201C ist zu lang, um ausgewertet zu werden: Er darf höchstens %1 Zahlen, "
                                   "Rechenzeichen und Funktionen zusammen enthalten.")
                     .arg(anzahl);
    }
    QString gemeint;
    bool konstante = false;
    const QString wort = unbekanntesWort(termText, gelesen, komplex, &gemeint, &konstante);
    if (!wort.isEmpty() && konstante) {
        if (en)
            return QStringLiteral("The term \"%1\" cannot be evaluated: \"%2\" is a constant; this window computes "
                                  "without constants.")
                .arg(termText, wort);
        return QString::fromUtf8("Der Term \u201E%1\u201C kann nicht ausgewertet werden: \u201E%2\u201C ist eine "
                                 "Konstante; dieses Fenster rechnet ohne Konstanten.")
            .arg(termText, wort);
    }
    if (!wort.isEmpty()) {
        if (en)
            return QStringLiteral("The term \"%1\" cannot be evaluated: the word \"%2\" is unknown.")
                       .arg(termText, wort)
                   + (gemeint.isEmpty() ? QString() : QStringLiteral(" Did you mean \"%1\"?").arg(gemeint));
        return QString::fromUtf8("Der Term \u201E%1\u201C kann nicht ausgewertet werden: Das Wort \u201E%2\u201C "
                                 "ist unbekannt.")
                   .arg(termText, wort)
               + (gemeint.isEmpty() ? QString()
                                    : QString::fromUtf8(" Meinten Sie \u201E%1\u201C?").arg(gemeint));
    }
    if (en)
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
        gebraucht[size_t(i)] = !namen[size_t(i)].empty() && term.find(konstantenPlatzhalter(i)) != std::string::npos;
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
    warnen(hauptfenster(), QStringLiteral("Kurvanix"), TermfehlerText(typed, befund, t));
    return false;
}

} // namespace kx

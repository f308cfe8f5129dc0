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

// The known words a user most likely meant by an unknown one: for a name
// the function has elsewhere or in German or English ("sqrt", "sign",
// "log10"), the word or words of the same meaning, written in the window's
// variable, and none for a function the language lacks ("tanh"); else the
// nearest word of the language at most one typing fault away (two for
// longer words), the shorter of two as near ("sinn": "sin"), and none when
// two words of one length are as near ("sqn": "sqr" or "sgn").
QStringList naechsteWoerter(const std::string& wort, bool komplex, char variable = 0)
{
    // The complex language names its variable z.
    if (variable == 0)
        variable = komplex ? 'z' : 'x';
    for (const Anderername& n : andereNamen())
        if (wort == n.name) {
            QStringList gemeint;
            for (std::string_view g : {n.gemeint, n.oder}) {
                if (g.empty())
                    continue;
                QString t = QString::fromLatin1(g.data(), qsizetype(g.size()));
                t.replace(QStringLiteral("(x)"), QStringLiteral("(%1)").arg(QLatin1Char(variable)));
                gemeint << t;
            }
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
    if (mehrdeutig || bestes.empty())
        return {};
    return {QString::fromLatin1(bestes.data(), qsizetype(bestes.size())).toLower()};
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

// The name a run of letters is named by: the run, or the run with the digits
// after it where that is another name of a function ("log10").
std::string nameMitZiffern(std::string_view text, size_t ende, const std::string& lauf)
{
    size_t z = ende;
    while (z < text.size() && text[z] >= '0' && text[z] <= '9')
        ++z;
    const std::string name = lauf + std::string(text.substr(ende, z - ende));
    const auto namen = andereNamen();
    if (z > ende && std::any_of(namen.begin(), namen.end(), [&](const Anderername& n) { return n.name == name; }))
        return name;
    return lauf;
}

// The words meant by the unknown run text[anfang, ende) named name: an "e"
// between a number and its exponent gives the number as the language writes
// it; any other the known words meant.
QStringList gemeinteWoerter(const QString& termText, std::string_view text, size_t anfang, size_t ende,
                            const std::string& name, bool komplex, char variable = 0)
{
    const bool exponent = name == "E" && anfang > 0 && zifferZeichen(static_cast<unsigned char>(text[anfang - 1]))
                          && ende < text.size()
                          && (zifferZeichen(static_cast<unsigned char>(text[ende])) || text[ende] == '-'
                              || text[ende] == '+');
    if (exponent)
        if (const QString zahl = exponentSchreibweise(termText); !zahl.isEmpty())
            return {zahl};
    return naechsteWoerter(name, komplex, variable);
}

// The first run of letters of gelesen that is no row of words of the
// language, as termText has it typed; empty when there is none or it is not
// found in termText. gemeint receives the nearest known words, or none.
// Where the run holds the name of a user constant, that name is given and
// konstante set.
QString unbekanntesWort(const QString& termText, std::string_view gelesen, bool komplex, QStringList* gemeint,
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
        const std::string name = *konstante ? lauf : nameMitZiffern(gelesen, i, lauf);
        // Named as typed; a word the window made of what was typed is no
        // word of the user's.
        const QString wort = fromCp1252(*konstante ? konstantenname : std::string(gelesen.substr(anfang, name.size())));
        const qsizetype stelle = termText.indexOf(wort, 0, Qt::CaseInsensitive);
        if (stelle < 0)
            return QString();
        if (gemeint && !*konstante)
            *gemeint = gemeinteWoerter(termText, gelesen, anfang, i, name, komplex);
        return termText.mid(stelle, wort.size());
    }
    return QString();
}

bool englisch()
{
    return englischeOberflaeche();
}

QString unbekanntText(const QString& termText, const QString& wort, const QStringList& gemeint)
{
    if (englisch()) {
        QString t = QStringLiteral("The term \"%1\" cannot be evaluated: the word \"%2\" is unknown.").arg(termText, wort);
        if (gemeint.size() == 1)
            t += QStringLiteral(" Did you mean \"%1\"?").arg(gemeint[0]);
        else if (gemeint.size() > 1)
            t += QStringLiteral(" Did you mean \"%1\" or \"%2\"?").arg(gemeint[0], gemeint[1]);
        return t;
    }
    QString t = QString::fromUtf8("Der Term \u201E%1\u201C kann nicht ausgewertet werden: Das Wort \u201E%2\u201C "
                                  "ist unbekannt.")
                    .arg(termText, wort);
    if (gemeint.size() == 1)
        t += QString::fromUtf8(" Meinten Sie \u201E%1\u201C?").arg(gemeint[0]);
    else if (gemeint.size() > 1)
        t += QString::fromUtf8(" Meinten Sie \u201E%1\u201C oder \u201E%2\u201C?").arg(gemeint[0], gemeint[1]);
    return t;
}

QString konstanteText(const QString& termText, const QString& wort)
{
    if (englisch())
        return QStringLiteral("The term \"%1\" cannot be evaluated: \"%2\" is a constant; this window computes "
                              "without constants.")
            .arg(termText, wort);
    return QString::fromUtf8("Der Term \u201E%1\u201C kann nicht ausgewertet werden: \u201E%2\u201C ist eine "
                             "Konstante; dieses Fenster rechnet ohne Konstanten.")
        .arg(termText, wort);
}

QString loseIText(const QString& termText)
{
    if (englisch())
        return QStringLiteral("The term \"%1\" cannot be evaluated: the \"i\" stands alone. The imaginary unit is "
                              "written with a number before it, e.g. \"1i\".")
            .arg(termText);
    return QString::fromUtf8("Der Term \u201E%1\u201C kann nicht ausgewertet werden: Das \u201Ei\u201C steht allein. "
                             "Die imaginäre Einheit wird mit einer Zahl davor geschrieben, z. B. \u201E1i\u201C.")
        .arg(termText);
}

// The message for the first character of the typed text that the language
// reads neither as a letter (one with a byte of its own in a term, which
// the placeholders of the constants take) nor as a digit, an operator or a
// bracket, and that the window's own rewrite has left in the term it gives
// the evaluator ("n!" of a series is a number there); it is named as
// itself, with the character meant ("×": "*"). Empty when every character
// reads.
QString fremdesZeichenText(const QString& termText, std::string_view term)
{
    for (const QChar c : termText) {
        const std::string byte = toCp1252(QString(c));
        const bool lesbarerBuchstabe = c.isLetter() && isCp1252(QString(c))
                                       && !istKonstantenPlatzhalter(static_cast<unsigned char>(byte[0]));
        if (lesbarerBuchstabe || zeichenGelesen(c.unicode()))
            continue;
        if (!term.empty() && term.find(byte[0]) == std::string_view::npos)
            continue;
        const std::string_view g = gemeintesZeichen(c.unicode());
        const QString gemeint = QString::fromLatin1(g.data(), qsizetype(g.size()));
        if (englisch()) {
            QString t = QStringLiteral("The term \"%1\" cannot be evaluated: the character \"%2\" is unknown.")
                            .arg(termText, QString(c));
            if (!gemeint.isEmpty())
                t += QStringLiteral(" Did you mean \"%1\"?").arg(gemeint);
            return t;
        }
        QString t = QString::fromUtf8("Der Term \u201E%1\u201C kann nicht ausgewertet werden: Das Zeichen "
                                      "\u201E%2\u201C ist unbekannt.")
                        .arg(termText, QString(c));
        if (!gemeint.isEmpty())
            t += QString::fromUtf8(" Meinten Sie \u201E%1\u201C?").arg(gemeint);
        return t;
    }
    return QString();
}

// The words a window reads in the runs of letters of its typed text.
struct Leseweise {
    bool komplex = false;
    std::string_view variablen; // lower case
    std::vector<std::string> namen; // upper case, the user constants read as words
    bool loseI = false;             // an "i" without a number before it
};

std::string gross(std::string s)
{
    for (char& c : s)
        if (static_cast<unsigned char>(c) < 128)
            c = char(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// Whether the run (upper case) is a row of the words read. vorHoch: "^"
// follows the run, so that its last "E" is the "e^" of exp (the real
// language's only); nachZahl: a digit stands before it, so that its first
// "I" is the unit of that number.
bool zeileAusWoertern(std::string_view lauf, const Leseweise& l, bool vorHoch, bool nachZahl)
{
    std::vector<bool> bis(lauf.size() + 1, false);
    bis[0] = true;
    for (size_t i = 0; i < lauf.size(); ++i) {
        if (!bis[i])
            continue;
        for (size_t n = 1; i + n <= lauf.size() && n <= 6; ++n) {
            const std::string_view w = lauf.substr(i, n);
            if (wortBekannt(w, l.komplex) && (w != "I" || l.loseI || (i == 0 && nachZahl)))
                bis[i + n] = true;
        }
        const unsigned char c = static_cast<unsigned char>(lauf[i]);
        if (c < 128 && l.variablen.find(char(std::tolower(c))) != std::string_view::npos)
            bis[i + 1] = true;
        if (!l.komplex && vorHoch && i + 1 == lauf.size() && c == 'E')
            bis[i + 1] = true;
        for (const std::string& name : l.namen)
            if (lauf.compare(i, name.size(), name) == 0)
                bis[i + name.size()] = true;
    }
    return bis[lauf.size()];
}

} // namespace

QString getippteWoerterFehler(const QString& getippt, bool komplex, std::string_view variablen, std::string_view term)
{
    if (const QString zeichen = fremdesZeichenText(getippt, term); !zeichen.isEmpty())
        return zeichen;
    const std::string text = toCp1252(getippt);
    const ShellZustand& z = shellZustand();
    // The constants the window reads are those it has put its placeholders
    // in for.
    Leseweise eigene{komplex, variablen}, alle{komplex, variablen};
    std::array<std::string, 11> namen;
    std::array<bool, 11> gelesen{};
    for (int i = 1; i <= 10; ++i) {
        namen[size_t(i)] = gross(toCp1252(z.nutzerNamen[size_t(i)]));
        if (namen[size_t(i)].empty())
            continue;
        alle.namen.push_back(namen[size_t(i)]);
        gelesen[size_t(i)] = term.find(char(210 + i)) != std::string_view::npos;
        if (gelesen[size_t(i)])
            eigene.namen.push_back(namen[size_t(i)]);
    }
    for (size_t i = 0; i < text.size();) {
        if (!buchstabe(static_cast<unsigned char>(text[i]))) {
            ++i;
            continue;
        }
        const size_t anfang = i;
        while (i < text.size() && buchstabe(static_cast<unsigned char>(text[i])))
            ++i;
        const std::string lauf = gross(text.substr(anfang, i - anfang));
        const bool vorHoch = i < text.size() && text[i] == '^';
        const bool nachZahl = anfang > 0 && zifferZeichen(static_cast<unsigned char>(text[anfang - 1]));
        if (zeileAusWoertern(lauf, eigene, vorHoch, nachZahl))
            continue;
        if (zeileAusWoertern(lauf, alle, vorHoch, nachZahl)) {
            // The first constant in the run that the window does not read.
            for (size_t p = 0; p < lauf.size(); ++p)
                for (int k = 1; k <= 10; ++k)
                    if (!namen[size_t(k)].empty() && !gelesen[size_t(k)]
                        && lauf.compare(p, namen[size_t(k)].size(), namen[size_t(k)]) == 0)
                        return konstanteText(getippt, fromCp1252(text.substr(anfang + p, namen[size_t(k)].size())));
        }
        if (komplex) {
            Leseweise lose = eigene;
            lose.loseI = true;
            if (zeileAusWoertern(lauf, lose, vorHoch, nachZahl))
                return loseIText(getippt);
        }
        const std::string name = nameMitZiffern(text, i, lauf);
        // A suggestion is written in the variable the word is typed with.
        const char variable = vorschlagsvariable(text, anfang + name.size(),
                                                 komplex ? std::string(variablen) : std::string(variablen) + 'x');
        return unbekanntText(getippt, fromCp1252(text.substr(anfang, name.size())),
                             gemeinteWoerter(getippt, text, anfang, i, name, komplex, variable));
    }
    return QString();
}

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
    QStringList gemeint;
    bool konstante = false;
    const QString wort = unbekanntesWort(termText, gelesen, komplex, &gemeint, &konstante);
    if (!wort.isEmpty() && konstante)
        return konstanteText(termText, wort);
    if (!wort.isEmpty())
        return unbekanntText(termText, wort, gemeint);
    if (en)
        return QStringLiteral("The term \"") + termText
               + QStringLiteral("\" cannot be evaluated. Please check operators and brackets, e.g. 2^(-x) "
                                "instead of 2^-x.");
    return QString::fromUtf8("Der Term \u201E") + termText
           + QString::fromUtf8("\u201C kann nicht ausgewertet werden. Bitte prüfen Sie Rechenzeichen und "
                               "Klammern, z. B. 2^(-x) statt 2^-x.");
}

namespace {

// Whether a definition names a constant where the evaluation puts its value
// in: not inside a function word nor inside one of the longer names given.
bool nenntKonstante(const std::string& definition, const std::string& name,
                    const std::vector<std::string>& laengereNamen)
{
    std::string probe = definition;
    nameErsetzen(probe, name, "\x01", laengereNamen);
    return probe != definition;
}

} // namespace

QString konstantenDefinitionFehler(int slot)
{
    if (slot < 1 || slot > 10)
        return QString();
    const ShellZustand& z = shellZustand();
    std::array<std::string, 11> namen;
    std::vector<std::string> alle;
    for (int i = 1; i <= 10; ++i) {
        namen[size_t(i)] = toCp1252(z.nutzerNamen[size_t(i)]);
        if (!namen[size_t(i)].empty())
            alle.push_back(namen[size_t(i)]);
    }
    if (namen[size_t(slot)].empty())
        return QString();
    const QString name = z.nutzerNamen[size_t(slot)];
    const QString definition = z.nutzerDefinitionen[size_t(slot)];
    // A left side ("k = 2,5") is dropped, as the evaluator drops it.
    const QString rechts = definition.mid(definition.indexOf(QLatin1Char('=')) + 1);
    const std::string d = toCp1252(rechts);
    // The earlier names as its evaluation reads them.
    std::vector<std::string> vorher;
    for (int j = 1; j < slot; ++j)
        if (!namen[size_t(j)].empty())
            vorher.push_back(namen[size_t(j)]);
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
        if (namen[size_t(j)].empty() || !nenntKonstante(d, namen[size_t(j)], alle))
            continue;
        const QString spaeter = z.nutzerNamen[size_t(j)];
        return meldung(en ? QStringLiteral(": it uses %1, a constant that does not come before it; a definition "
                                           "can use x and the constants before it.")
                                .arg(spaeter)
                          : QString::fromUtf8(": Sie verwendet %1, eine Konstante, die nicht vor ihr steht; eine "
                                              "Definition kann x und die Konstanten vor ihr verwenden.")
                                .arg(spaeter));
    }
    // The words as typed, with the earlier constants read as words.
    std::string gelesen = d;
    for (int j = 1; j < slot; ++j)
        if (!namen[size_t(j)].empty())
            nameErsetzen(gelesen, namen[size_t(j)], std::string(1, konstantenPlatzhalter(j)), vorher);
    if (const QString woerter = getippteWoerterFehler(rechts, false, {}, gelesen); !woerter.isEmpty()) {
        // The check's reason, after the term it quotes.
        const QString term =
            en ? QStringLiteral("The term \"%1\" cannot be evaluated").arg(rechts)
               : QString::fromUtf8("Der Term \u201E%1\u201C kann nicht ausgewertet werden").arg(rechts);
        if (woerter.startsWith(term))
            return meldung(woerter.mid(term.size()));
        return meldung(QStringLiteral(". ") + woerter);
    }
    // Any value of an earlier constant reads the same way.
    std::string t;
    for (const char c : gelesen)
        t += istKonstantenPlatzhalter(static_cast<unsigned char>(c)) ? std::string("(1)") : std::string(1, c);
    if (!TermWohlgeformt(t))
        return meldung(QStringLiteral("."));
    return QString();
}

namespace {

// The first user constant that the prepared term needs, by its placeholder or
// through the definition of another constant it needs, and whose definition
// cannot be evaluated (konstantenDefinitionFehler); 0 when there is none.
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
        for (int j = 1; j < i; ++j)
            if (!namen[size_t(j)].empty() && nenntKonstante(d, namen[size_t(j)], vorher))
                gebraucht[size_t(j)] = true;
    }
    for (int i = 1; i <= 10; ++i)
        if (gebraucht[size_t(i)] && !konstantenDefinitionFehler(i).isEmpty())
            return i;
    return 0;
}

} // namespace

bool TermZeichenbar(const Eingabeterm& e)
{
    QString typed = e.beschriftung;
    typed.replace(QChar(0x00B7), QLatin1Char('*'));
    // The words as the user typed them, before the evaluator reads the
    // letters left beside its codes as codes of their own ("lg": ln arctan).
    if (const QString fehler = getippteWoerterFehler(typed, false, e.variablen, e.term); !fehler.isEmpty()) {
        warnen(hauptfenster(), QStringLiteral("Kurvanix"), fehler);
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
    warnen(hauptfenster(), QStringLiteral("Kurvanix"), TermfehlerText(typed, befund, t));
    return false;
}

} // namespace kx

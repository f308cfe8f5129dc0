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

namespace {

// The reading of the window's entry with the names of the user constants 1
// to 10 as its words, and the slot of each name.
Variablenlesart konstantenLesart(const Lesart& lesart, std::vector<int>& plaetze)
{
    const ShellZustand& z = shellZustand();
    std::vector<std::string> namen;
    for (int i = 1; i <= 10; ++i)
        if (std::string n = toCp1252(z.nutzerNamen[size_t(i)]); !n.empty()) {
            namen.push_back(std::move(n));
            plaetze.push_back(i);
        }
    return Variablenlesart(lesart, std::move(namen));
}

} // namespace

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

namespace {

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

std::string gross(std::string s)
{
    for (char& c : s)
        if (static_cast<unsigned char>(c) < 128)
            c = char(std::toupper(static_cast<unsigned char>(c)));
    return s;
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

// Where a run does not read: the text it is named by (the other name it
// meets, else the whole run).
std::pair<size_t, size_t> genannt(const Lauf& l)
{
    if (l.befund == Laufbefund::AndererName)
        return {l.stelle, l.stelle + l.laenge};
    return {l.anfang, l.ende};
}

// The first run of gelesen that does not read as the language's words, as
// termText has it typed; empty when there is none or it is not found in
// termText. gemeint receives the nearest known words, or none. Where the
// run reads with the name of a user constant, that name is given and
// konstante set.
QString unbekanntesWort(const QString& termText, std::string_view gelesen, bool komplex, QStringList* gemeint,
                        bool* konstante)
{
    std::vector<int> plaetze;
    const Variablenlesart art = konstantenLesart(komplex ? lesarten::komplex : lesarten::funktion, plaetze);
    for (const Lauf& l : laeufeLesen(gelesen, art)) {
        const auto name = std::find_if(l.stuecke.begin(), l.stuecke.end(),
                                       [](const Laufstueck& s) { return s.art == Laufteil::Name; });
        if (l.befund == Laufbefund::Gelesen && name == l.stuecke.end())
            continue;
        *konstante = l.befund == Laufbefund::Gelesen;
        const auto [anfang, ende] = *konstante ? std::pair(name->anfang, name->anfang + name->laenge) : genannt(l);
        // Named as typed; a word the window made of what was typed is no
        // word of the user's.
        const QString wort = fromCp1252(std::string(gelesen.substr(anfang, ende - anfang)));
        const qsizetype stelle = termText.indexOf(wort, 0, Qt::CaseInsensitive);
        if (stelle < 0)
            return QString();
        if (gemeint && !*konstante)
            *gemeint = gemeinteWoerter(termText, gelesen, anfang, ende, gross(std::string(gelesen.substr(anfang, ende - anfang))), komplex);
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

} // namespace

namespace {

// Whether the definition of the constant of the slot reads x: the constant
// is then a function of x ("f = x^2-1").
bool hilfsfunktion(int slot)
{
    const QString d = shellZustand().nutzerDefinitionen[size_t(slot)];
    const std::string rechts = toCp1252(d.mid(d.indexOf(QLatin1Char('=')) + 1));
    for (const Lauf& l : laeufeLesen(rechts, Variablenlesart(lesarten::definition, {})))
        for (const Laufstueck& s : l.stuecke)
            if (s.art == Laufteil::Wort && s.wort->wort == "X")
                return true;
    return false;
}

QString hilfsfunktionText(const QString& termText, const QString& name)
{
    if (englisch())
        return QStringLiteral("The term \"%1\" cannot be evaluated: \"%2\" is a constant defined by a term in x and "
                              "is written without brackets (\"%2\" instead of \"%2(x)\").")
            .arg(termText, name);
    return QString::fromUtf8("Der Term \u201E%1\u201C kann nicht ausgewertet werden: \u201E%2\u201C ist eine "
                             "Konstante, die von x abh\u00E4ngt, und wird ohne Klammern geschrieben "
                             "(\u201E%2\u201C statt \u201E%2(x)\u201C).")
        .arg(termText, name);
}

// The message of getippteWoerterFehler for a character of getippt the
// language does not read, or else for the runs of laeufe, with the term
// quoted as getippt.
QString woerterFehler(const QString& getippt, const QString& laeufe, const Lesart& lesart, std::string_view variablen,
                      std::string_view term)
{
    if (const QString zeichen = fremdesZeichenText(getippt, term); !zeichen.isEmpty())
        return zeichen;
    const std::string text = toCp1252(laeufe);
    // Every constant's name is read as a word; the constants the window
    // reads are those it has put its placeholders in for.
    std::vector<int> plaetze;
    Variablenlesart art = konstantenLesart(lesart, plaetze);
    art.variablen += variablen;
    const bool komplex = lesart.komplex;
    for (const Lauf& l : laeufeLesen(text, art)) {
        switch (l.befund) {
        case Laufbefund::Gelesen:
            // pi runs into what follows it without a "*": "pipi" and "pi2"
            // are no products (the evaluator writes pi's digits there).
            for (size_t k = 0; k < l.stuecke.size(); ++k) {
                const Laufstueck& s = l.stuecke[k];
                if (s.art != Laufteil::Wort || s.wort->wort != "PI")
                    continue;
                const size_t ende = s.anfang + s.laenge;
                const bool piDanach = k + 1 < l.stuecke.size() && l.stuecke[k + 1].art == Laufteil::Wort
                                      && l.stuecke[k + 1].wort->wort == "PI";
                // Blanks go before the term is evaluated: "pi 2" and "pi pi"
                // run together as well.
                size_t naechstes = ende;
                while (naechstes < text.size() && text[naechstes] == ' ')
                    ++naechstes;
                const bool zifferDanach =
                    naechstes < text.size() && zifferZeichen(static_cast<unsigned char>(text[naechstes]));
                const bool piNachLeer = naechstes > ende && naechstes + 1 < text.size()
                                        && gross(text.substr(naechstes, 2)) == "PI";
                if (!piDanach && !zifferDanach && !piNachLeer)
                    continue;
                size_t bis = naechstes;
                while (bis < text.size() && (zifferZeichen(static_cast<unsigned char>(text[bis]))
                                             || laufbuchstabe(static_cast<unsigned char>(text[bis]))))
                    ++bis;
                const QString lauf = fromCp1252(text.substr(s.anfang, bis - s.anfang));
                return unbekanntText(getippt, lauf,
                                     {fromCp1252(text.substr(s.anfang, s.laenge)) + QLatin1Char('*')
                                      + fromCp1252(text.substr(ende, bis - ende))});
            }
            for (const Laufstueck& s : l.stuecke) {
                if (s.art != Laufteil::Name)
                    continue;
                const QString name = fromCp1252(text.substr(s.anfang, s.laenge));
                if (term.empty() || term.find(konstantenPlatzhalter(plaetze[s.name])) == std::string_view::npos)
                    return konstanteText(getippt, name);
                // A constant defined by a term in x stands for its value at
                // x; a bracket after it is no argument.
                if (s.anfang + s.laenge < text.size() && text[s.anfang + s.laenge] == '('
                    && hilfsfunktion(plaetze[s.name]))
                    return hilfsfunktionText(getippt, name);
            }
            continue;
        case Laufbefund::LosesI:
            return loseIText(getippt);
        case Laufbefund::AndererName:
        case Laufbefund::Unbekannt: {
            const auto [anfang, ende] = genannt(l);
            const std::string wort = text.substr(anfang, ende - anfang);
            // A suggestion is written in the variable the word is typed with.
            const char variable = vorschlagsvariable(
                text, ende, std::string(1, lesart.vorschlag) + art.variablen + (komplex ? "" : "x"));
            return unbekanntText(getippt, fromCp1252(wort),
                                 gemeinteWoerter(getippt, text, anfang, ende, gross(wort), komplex, variable));
        }
        }
    }
    return QString();
}

} // namespace

QString getippteWoerterFehler(const QString& getippt, const Lesart& lesart, std::string_view variablen,
                              std::string_view term)
{
    return woerterFehler(getippt, getippt, lesart, variablen, term);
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

// The slots whose names a definition reads, as its evaluation reads them
// (the runs of letters with every constant's name as a word).
std::array<bool, 11> genannteKonstanten(const std::string& definition, const std::array<std::string, 11>& namen)
{
    std::vector<std::string> woerter;
    std::vector<int> plaetze;
    for (int j = 1; j <= 10; ++j)
        if (!namen[size_t(j)].empty()) {
            woerter.push_back(namen[size_t(j)]);
            plaetze.push_back(j);
        }
    std::array<bool, 11> genannt{};
    for (const Lauf& l : laeufeLesen(definition, Variablenlesart(lesarten::definition, woerter)))
        for (const Laufstueck& s : l.stuecke)
            if (s.art == Laufteil::Name)
                genannt[size_t(plaetze[s.name])] = true;
    return genannt;
}

// The names of the user constants 1 to 10, empty for a free slot.
std::array<std::string, 11> konstantennamen()
{
    std::array<std::string, 11> namen;
    for (int i = 1; i <= 10; ++i)
        namen[size_t(i)] = toCp1252(shellZustand().nutzerNamen[size_t(i)]);
    return namen;
}

} // namespace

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
    const std::array<bool, 11> genannt = genannteKonstanten(d, namen);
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
    // The words as typed, with the earlier constants read as words.
    std::vector<std::string> vorher;
    std::vector<int> plaetze;
    for (int j = 1; j < slot; ++j)
        if (!namen[size_t(j)].empty()) {
            vorher.push_back(namen[size_t(j)]);
            plaetze.push_back(j);
        }
    const std::string gelesen = namenErsetzen(d, Variablenlesart(lesarten::definition, vorher), [&](size_t i) {
        return std::string(1, konstantenPlatzhalter(plaetze[i]));
    });
    if (const QString woerter = getippteWoerterFehler(rechts, lesarten::definition, {}, gelesen);
        !woerter.isEmpty()) {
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
    const std::array<std::string, 11> namen = konstantennamen();
    std::array<bool, 11> gebraucht{};
    for (int i = 1; i <= 10; ++i)
        gebraucht[size_t(i)] = !namen[size_t(i)].empty() && term.find(konstantenPlatzhalter(i)) != std::string::npos;
    for (int i = 10; i >= 2; --i) {
        if (!gebraucht[size_t(i)])
            continue;
        const std::string d = toCp1252(z.nutzerDefinitionen[size_t(i)]);
        const std::array<bool, 11> genannt = genannteKonstanten(d, namen);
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
QString fehlendesMalText(const QString& getippt, const Lesart& lesart)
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
        if (englisch())
            return QStringLiteral("The term \"%1\" cannot be evaluated: between \"%2\" and \"%3\" an operator is "
                                  "missing, e.g. \"*\": \"%4\".")
                .arg(getippt, a, b, vorschlag);
        return QString::fromUtf8("Der Term \u201E%1\u201C kann nicht ausgewertet werden: Zwischen \u201E%2\u201C und "
                                 "\u201E%3\u201C fehlt ein Rechenzeichen, z. B. \u201E*\u201C: \u201E%4\u201C.")
            .arg(getippt, a, b, vorschlag);
    }
    return QString();
}

} // namespace

bool TermZeichenbar(const Eingabeterm& e)
{
    QString typed = e.beschriftung;
    typed.replace(QChar(0x00B7), QLatin1Char('*'));
    // The words as the user typed them, before the evaluator reads the
    // letters left beside its codes as codes of their own ("lg": ln arctan).
    if (const QString fehler =
            woerterFehler(typed, e.getippt.isEmpty() ? typed : e.getippt, e.lesart, {}, e.term);
        !fehler.isEmpty()) {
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
    // Quoted as typed, blanks kept; a blank where a "*" is missing is named.
    // (the text the runs are read in, where it is the term itself: a polar
    // curve reads them in its x(t) and quotes r(t)).
    QString ohneLeer = e.getippt;
    ohneLeer.remove(QLatin1Char(' '));
    const QString getippt = ohneLeer == typed ? e.getippt.trimmed() : typed;
    if (befund == Termbefund::Fehlerhaft)
        if (const QString mal = fehlendesMalText(getippt, e.lesart); !mal.isEmpty()) {
            warnen(hauptfenster(), QStringLiteral("Kurvanix"), mal);
            return false;
        }
    warnen(hauptfenster(), QStringLiteral("Kurvanix"), TermfehlerText(getippt, befund, t));
    return false;
}

} // namespace kx

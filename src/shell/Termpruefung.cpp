#include "shell/Termpruefung.h"

#include "common/Cp1252.h"
#include "common/Tippabstand.h"
#include "shell/Rueckfrage.h"
#include "shell/ShellZustand.h"
#include "term/TermAuswerten.h"
#include "term/Termwoerter.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <cctype>
#include <vector>

namespace kx {

// The reading of the window's entry with the names of the user constants 1
// to 10 as its words, and the slot of each name.
std::array<std::string, 11> konstantennamen()
{
    std::array<std::string, 11> namen;
    for (int i = 1; i <= 10; ++i)
        namen[size_t(i)] = toCp1252(shellZustand().nutzerNamen[size_t(i)]);
    return namen;
}

std::vector<std::string> konstantennamenVor(int slot, std::vector<int>& plaetze)
{
    std::vector<std::string> namen;
    for (int i = 1; i < std::min(slot, 11); ++i)
        if (std::string n = toCp1252(shellZustand().nutzerNamen[size_t(i)]); !n.empty()) {
            namen.push_back(std::move(n));
            plaetze.push_back(i);
        }
    return namen;
}

Variablenlesart konstantenLesart(const Lesart& lesart, std::vector<int>& plaetze)
{
    return Variablenlesart(lesart, konstantennamenVor(11, plaetze));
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

// The refusal for the first character of the typed text that the language
// reads neither as a letter (one with a byte of its own in a term, which
// the placeholders of the constants take) nor as a digit, an operator or a
// bracket, and that the window's own rewrite has left in the term it gives
// the evaluator ("n!" of a series is a number there); it is named as
// itself, with the character meant ("×": "*"). Empty when every character
// reads.
std::optional<Termablehnung> fremdesZeichen(const QString& termText, std::string_view term)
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
        QStringList gemeint;
        if (!g.empty())
            gemeint << QString::fromLatin1(g.data(), qsizetype(g.size()));
        return Termablehnung{Termablehnung::Grund::Zeichen, termText, QString(c), gemeint};
    }
    return std::nullopt;
}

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

// The refusal of getippteWoerterPruefen for a character of getippt the
// language does not read, or else for the runs of laeufe, with the term
// quoted as getippt.
std::optional<Termablehnung> woerterPruefen(const QString& getippt, const QString& laeufe, const Lesart& lesart,
                                            std::string_view variablen, std::string_view term)
{
    if (std::optional<Termablehnung> zeichen = fremdesZeichen(getippt, term))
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
                return Termablehnung{Termablehnung::Grund::Wort, getippt, lauf,
                                     {fromCp1252(text.substr(s.anfang, s.laenge)) + QLatin1Char('*')
                                      + fromCp1252(text.substr(ende, bis - ende))}};
            }
            for (const Laufstueck& s : l.stuecke) {
                if (s.art != Laufteil::Name)
                    continue;
                const QString name = fromCp1252(text.substr(s.anfang, s.laenge));
                if (term.empty() || term.find(konstantenPlatzhalter(plaetze[s.name])) == std::string_view::npos)
                    return Termablehnung{Termablehnung::Grund::Konstante, getippt, name, {}};
                // A constant defined by a term in x stands for its value at
                // x; a bracket after it is no argument.
                if (s.anfang + s.laenge < text.size() && text[s.anfang + s.laenge] == '('
                    && hilfsfunktion(plaetze[s.name]))
                    return Termablehnung{Termablehnung::Grund::Hilfsfunktion, getippt, name, {}};
            }
            continue;
        case Laufbefund::LosesI:
            return Termablehnung{Termablehnung::Grund::LosesI, getippt, QStringLiteral("i"), {}};
        case Laufbefund::AndererName:
        case Laufbefund::Unbekannt: {
            const auto [anfang, ende] = genannt(l);
            const std::string wort = text.substr(anfang, ende - anfang);
            // A suggestion is written in the variable the word is typed with.
            const char variable = vorschlagsvariable(
                text, ende, std::string(1, lesart.vorschlag) + art.variablen + (komplex ? "" : "x"));
            return Termablehnung{Termablehnung::Grund::Wort, getippt, fromCp1252(wort),
                                 gemeinteWoerter(getippt, text, anfang, ende, gross(wort), komplex, variable)};
        }
        }
    }
    return std::nullopt;
}

} // namespace

namespace {

QString anfuehrung(bool en, const QString& t)
{
    return en ? QStringLiteral("\"%1\"").arg(t) : QString::fromUtf8("\u201E%1\u201C").arg(t);
}

// " Meinten Sie „a“?" / " Meinten Sie „a“ oder „b“?"
QString meintenSie(bool en, const QStringList& gemeint)
{
    if (gemeint.isEmpty())
        return QString();
    const QString a = anfuehrung(en, gemeint[0]);
    if (gemeint.size() == 1)
        return en ? QStringLiteral(" Did you mean %1?").arg(a) : QStringLiteral(" Meinten Sie %1?").arg(a);
    const QString b = anfuehrung(en, gemeint[1]);
    return en ? QStringLiteral(" Did you mean %1 or %2?").arg(a, b) : QStringLiteral(" Meinten Sie %1 oder %2?").arg(a, b);
}

} // namespace

QString Termablehnung::grundText(bool en) const
{
    switch (grund) {
    case Grund::Zeichen:
        return (en ? QStringLiteral(": the character %1 is unknown.") : QStringLiteral(": Das Zeichen %1 ist unbekannt."))
                   .arg(anfuehrung(en, genannt))
               + meintenSie(en, gemeint);
    case Grund::Wort:
        return (en ? QStringLiteral(": the word %1 is unknown.") : QStringLiteral(": Das Wort %1 ist unbekannt."))
                   .arg(anfuehrung(en, genannt))
               + meintenSie(en, gemeint);
    case Grund::Konstante:
        return en ? QStringLiteral(": %1 is a constant; this window computes without constants.")
                        .arg(anfuehrung(en, genannt))
                  : QStringLiteral(": %1 ist eine Konstante; dieses Fenster rechnet ohne Konstanten.")
                        .arg(anfuehrung(en, genannt));
    case Grund::LosesI:
        return en ? QStringLiteral(": the \"i\" stands alone. The imaginary unit is written with a number before it, "
                                   "e.g. \"1i\".")
                  : QString::fromUtf8(": Das \u201Ei\u201C steht allein. Die imaginäre Einheit wird mit einer Zahl "
                                      "davor geschrieben, z. B. \u201E1i\u201C.");
    case Grund::Hilfsfunktion:
        return en ? QStringLiteral(": %1 is a constant defined by a term in x and is written without brackets (%1 "
                                   "instead of %2).")
                        .arg(anfuehrung(en, genannt), anfuehrung(en, genannt + QStringLiteral("(x)")))
                  : QString::fromUtf8(": %1 ist eine Konstante, die von x abh\u00E4ngt, und wird ohne Klammern "
                                      "geschrieben (%1 statt %2).")
                        .arg(anfuehrung(en, genannt), anfuehrung(en, genannt + QStringLiteral("(x)")));
    case Grund::FehlendesMal:
        return en ? QStringLiteral(": between %1 and %2 an operator is missing, e.g. \"*\": %3.")
                        .arg(anfuehrung(en, genannt), anfuehrung(en, gemeint.value(0)), anfuehrung(en, gemeint.value(1)))
                  : QString::fromUtf8(": Zwischen %1 und %2 fehlt ein Rechenzeichen, z. B. \u201E*\u201C: %3.")
                        .arg(anfuehrung(en, genannt), anfuehrung(en, gemeint.value(0)), anfuehrung(en, gemeint.value(1)));
    case Grund::Rechenzeichen:
        return en ? QStringLiteral(". Please check operators and brackets, e.g. 2^(-x) instead of 2^-x.")
                  : QString::fromUtf8(". Bitte prüfen Sie Rechenzeichen und Klammern, z. B. 2^(-x) statt 2^-x.");
    case Grund::ZuLang: {
        const QString anzahl = QString::number(detail::kTermteileHoechstens);
        return en ? QStringLiteral(": it may hold at most %1 numbers, operators and functions together.").arg(anzahl)
                  : QString::fromUtf8(": Er darf höchstens %1 Zahlen, Rechenzeichen und Funktionen zusammen "
                                      "enthalten.")
                        .arg(anzahl);
    }
    }
    return QString();
}

QString Termablehnung::text(bool en) const
{
    if (grund == Grund::ZuLang)
        return (en ? QStringLiteral("The term %1 is too long to be evaluated") : QStringLiteral("Der Term %1 ist zu lang, um ausgewertet zu werden"))
                   .arg(anfuehrung(en, term))
               + grundText(en);
    return (en ? QStringLiteral("The term %1 cannot be evaluated") : QStringLiteral("Der Term %1 kann nicht ausgewertet werden"))
               .arg(anfuehrung(en, term))
           + grundText(en);
}

std::optional<Termablehnung> getippteWoerterPruefen(const QString& getippt, const Lesart& lesart,
                                                    std::string_view variablen, std::string_view term)
{
    return woerterPruefen(getippt, getippt, lesart, variablen, term);
}

std::optional<Termablehnung> getippteWoerterPruefen(const QString& getippt, const QString& laeufe,
                                                    const Lesart& lesart, std::string_view variablen,
                                                    std::string_view term)
{
    return woerterPruefen(getippt, laeufe, lesart, variablen, term);
}

QString getippteWoerterFehler(const QString& getippt, const Lesart& lesart, std::string_view variablen,
                              std::string_view term)
{
    const std::optional<Termablehnung> a = woerterPruefen(getippt, getippt, lesart, variablen, term);
    return a ? a->text(englischeOberflaeche()) : QString();
}

Termablehnung termfehler(const QString& termText, Termbefund befund, std::string_view gelesen, bool komplex)
{
    if (befund == Termbefund::ZuLang)
        return Termablehnung{Termablehnung::Grund::ZuLang, termText, {}, {}};
    QStringList gemeint;
    bool konstante = false;
    const QString wort = unbekanntesWort(termText, gelesen, komplex, &gemeint, &konstante);
    if (!wort.isEmpty() && konstante)
        return Termablehnung{Termablehnung::Grund::Konstante, termText, wort, {}};
    if (!wort.isEmpty())
        return Termablehnung{Termablehnung::Grund::Wort, termText, wort, gemeint};
    return Termablehnung{Termablehnung::Grund::Rechenzeichen, termText, {}, {}};
}

std::array<bool, 11> genannteKonstanten(std::string_view definition, int namenBis)
{
    std::vector<int> plaetze;
    std::vector<std::string> woerter = konstantennamenVor(namenBis, plaetze);
    std::array<bool, 11> genannt{};
    for (const Lauf& l : laeufeLesen(definition, Variablenlesart(lesarten::definition, std::move(woerter))))
        for (const Laufstueck& s : l.stuecke)
            if (s.art == Laufteil::Name)
                genannt[size_t(plaetze[s.name])] = true;
    return genannt;
}

Termlesung getipptenTermLesen(const QString& getippt, const Lesart& lesart, int namenBis)
{
    QString ohneLeer = getippt;
    ohneLeer.remove(QLatin1Char(' '));
    ohneLeer.replace(QChar(0x00B7), QLatin1Char('*'));
    if (ohneLeer.isEmpty())
        ohneLeer = QStringLiteral("0");
    std::string term = toCp1252(ohneLeer);
    if (lesart.konstanten) {
        std::vector<int> plaetze;
        std::vector<std::string> namen = konstantennamenVor(namenBis, plaetze);
        term = namenErsetzen(term, Variablenlesart(lesart, std::move(namen)),
                             [&](size_t k) { return std::string(1, konstantenPlatzhalter(plaetze[k])); });
    }
    if (std::optional<Termablehnung> a = woerterPruefen(getippt, getippt, lesart, {}, term))
        return *std::move(a);
    TermNormieren(term);
    std::string probe;
    for (const char c : term)
        probe += istKonstantenPlatzhalter(static_cast<unsigned char>(c)) ? std::string("(1)") : std::string(1, c);
    if (const Termbefund b = TermBefund(probe); b != Termbefund::Lesbar)
        return termfehler(getippt.trimmed(), b, probe, lesart.komplex);
    return GelesenerTerm(std::move(term), getippt, lesart);
}

std::optional<double> gelesenWert(const GelesenerTerm& t, double x, bool grad)
{
    std::string term = t.term();
    const double wert = TermAuswerten(term, x, grad ? VorbereitenAuswertenGrad : VorbereitenAuswerten);
    const bool fehler = termZustand().fehlerFlag != 0 || !std::isfinite(wert);
    termZustand().fehlerFlag = 0;
    if (fehler)
        return std::nullopt;
    return wert;
}

QString TermfehlerText(const QString& termText, Termbefund befund, std::string_view gelesen, bool komplex)
{
    return termfehler(termText, befund, gelesen, komplex).text(englischeOberflaeche());
}

} // namespace kx

#include "shell/Termpruefung.h"
#include "common/Zahlformat.h"

#include "common/Cp1252.h"
#include "common/Tippabstand.h"
#include "shell/Rueckfrage.h"
#include "shell/ShellZustand.h"
#include "term/TermAuswerten.h"
#include "term/Einsetzen.h"
#include "term/TermBand.h"
#include "term/Termwoerter.h"

#include <algorithm>
#include <cmath>
#include <cctype>
#include <functional>
#include <vector>

namespace kx {

// The reading of the window's entry with the names of the user constants 1
// to 10 as its words, and the slot of each name.
std::array<std::string, kAlleKonstanten> konstantennamen()
{
    std::array<std::string, kAlleKonstanten> namen;
    for (int i = 1; i <= kNutzerkonstanten; ++i)
        namen[size_t(i)] = toCp1252(shellZustand().nutzerNamen[size_t(i)]);
    return namen;
}

std::vector<std::string> konstantennamenVor(int slot, std::vector<int>& plaetze)
{
    std::vector<std::string> namen;
    for (int i = 1; i < std::min(slot, kAlleKonstanten); ++i)
        if (std::string n = toCp1252(shellZustand().nutzerNamen[size_t(i)]); !n.empty()) {
            namen.push_back(std::move(n));
            plaetze.push_back(i);
        }
    return namen;
}

Variablenlesart konstantenLesart(const Lesart& lesart, std::vector<int>& plaetze)
{
    return Variablenlesart(lesart, konstantennamenVor(kAlleKonstanten, plaetze));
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

bool zifferZeichen(unsigned char c)
{
    return (c >= '0' && c <= '9') || c == '.' || c == ',';
}

// The number typed with an exponent letter at text[anfang, ende) ("1.5e3",
// "2E-4", "1D3"), which the language does not read, as the language writes
// that number ("1.5*10^3", "2*10^(-4)"): the number right before the letter
// and the whole number right after it; empty where there is no such number.
QString exponentSchreibweise(std::string_view text, size_t anfang, size_t ende)
{
    size_t von = anfang;
    while (von > 0 && zifferZeichen(static_cast<unsigned char>(text[von - 1])))
        --von;
    size_t k = ende;
    const bool minus = k < text.size() && text[k] == '-';
    if (k < text.size() && (text[k] == '+' || text[k] == '-'))
        ++k;
    size_t bis = k;
    while (bis < text.size() && text[bis] >= '0' && text[bis] <= '9')
        ++bis;
    if (von == anfang || bis == k
        || std::none_of(text.begin() + std::ptrdiff_t(von), text.begin() + std::ptrdiff_t(anfang),
                        [](char c) { return c >= '0' && c <= '9'; }))
        return QString();
    const QString hoch = fromCp1252(std::string(text.substr(k, bis - k)));
    return fromCp1252(std::string(text.substr(von, anfang - von))) + QStringLiteral("*10^")
           + (minus ? QStringLiteral("(-%1)").arg(hoch) : hoch);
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
QStringList gemeinteWoerter(std::string_view text, size_t anfang, size_t ende, const std::string& name, bool komplex,
                            char variable = 0)
{
    if (name == "E")
        if (const QString zahl = exponentSchreibweise(text, anfang, ende); !zahl.isEmpty())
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

// The first run of gelesen that does not read as the words of the entry's
// language, as termText has it typed; empty when there is none or it is not
// found in termText. gemeint receives the nearest known words, or none.
// Where the run reads with the name of a user constant, that name is given
// and konstante set.
QString unbekanntesWort(const QString& termText, std::string_view gelesen, const Lesart& lesart, QStringList* gemeint,
                        bool* konstante)
{
    const bool komplex = lesart.komplex;
    std::vector<int> plaetze;
    const Variablenlesart art = konstantenLesart(lesart, plaetze);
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
            *gemeint = gemeinteWoerter(gelesen, anfang, ende, gross(std::string(gelesen.substr(anfang, ende - anfang))), komplex);
        return termText.mid(stelle, wort.size());
    }
    return QString();
}

// The refusal for the first character of the typed text that the language
// reads neither as a letter (one with a byte of its own in a term, which
// the placeholders of the constants take) nor as a digit, an operator or a
// bracket, and that stands in the text read (term); it is named as
// itself, with the character meant ("×": "*"). The "!" of a factorial of
// the window's letter reads where the entry reads those (fakultaet; for
// each "!" of the text in order, fakultaeten tells whether it closes one);
// there any other "!" is refused naming the factorials the entry reads.
// Empty when every character reads.
std::optional<Termablehnung> fremdesZeichen(const QString& termText, std::string_view term, bool fakultaet,
                                            const std::vector<bool>& fakultaeten)
{
    size_t ausrufe = 0;
    for (const QChar c : termText) {
        if (c == QLatin1Char('!') && ausrufe++ < fakultaeten.size() && fakultaeten[ausrufe - 1])
            continue;
        if (c == QLatin1Char('!') && fakultaet)
            return Termablehnung{Termablehnung::Grund::Fakultaet, termText, QString(c), {}};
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

// The typed text read once, as the steps of the check share it: its runs of
// letters, read by the window's entry with the names of every user constant
// as words (none for a record's term, namenBis 0; a blank ends a run), and
// the numbers the check of the numbers read in it. Every later step writes
// or judges from this reading.
struct Textlesung {
    Textlesung(const QString& z, const Lesart& l, int bis)
        : zitat(z), getippt(toCp1252(z)), lesart(l), namenBis(bis),
          art(bis > 0 ? konstantenLesart(l, plaetze) : Variablenlesart(l, {})),
          laeufe(laeufeLesen(getippt, art))
    {
    }
    QString zitat;       // the text as typed, trimmed, "·" as "*"
    std::string getippt; // the same in cp1252, where the runs stand
    const Lesart& lesart;
    int namenBis;           // the names of the slots before it are the entry's words (where it reads them)
    std::vector<int> plaetze; // the slot of each name of art
    Variablenlesart art;
    std::vector<Lauf> laeufe;
    // The numbers as the check of the numbers read them, [anfang, ende),
    // thousands groups and all.
    std::vector<std::pair<qsizetype, qsizetype>> zahlen = {};
    // For each "!" of the text in order, whether it closes a factorial of
    // the window's letter that the entry reads (fakultaetBis on the text
    // with the letters open, whose "!" are the typed ones in their order).
    std::vector<bool> fakultaeten = {};

    // Whether the piece, a name, goes in as its constant's placeholder.
    bool platzhalter(const Laufstueck& s) const
    {
        return s.art == Laufteil::Name && lesart.konstanten && plaetze[s.name] < namenBis;
    }
    // The run that starts at the byte p, if any.
    const Lauf* laufAb(size_t p) const
    {
        for (const Lauf& l : laeufe)
            if (l.anfang == p)
                return &l;
        return nullptr;
    }
};

// The typed text written anew from its reading: each piece of a run that
// reads as stueck writes it (after what is written so far), a run that does
// not read as typed, a "*" before each character at a place of mal, and the
// blanks removed.
std::string neuSchreiben(const Textlesung& t, const std::vector<size_t>& mal,
                         const std::function<void(std::string& aus, const Laufstueck& s)>& stueck)
{
    std::string aus;
    auto zwischen = [&](size_t von, size_t bis) {
        for (size_t p = von; p < bis; ++p) {
            if (std::find(mal.begin(), mal.end(), p) != mal.end())
                aus += '*';
            if (t.getippt[p] != ' ')
                aus += t.getippt[p];
        }
    };
    size_t p = 0;
    for (const Lauf& l : t.laeufe) {
        zwischen(p, l.anfang);
        p = l.ende;
        if (l.befund != Laufbefund::Gelesen) {
            aus += laufText(t.getippt, l);
            continue;
        }
        for (const Laufstueck& s : l.stuecke)
            stueck(aus, s);
    }
    zwischen(p, t.getippt.size());
    return aus;
}

// Euler's number for a lone "e" the entry reads so, after what is written
// so far: e^1, which the language reads. In an equation, whose senders
// write each letter after pi with a "*", with that "*" as well ("pi e" is
// pi e as "pi r" is pi r); elsewhere as it stands, pi before a bracket
// being no product, so that the check names the "*" missing in "pi e".
std::string eulerText(const Lesart& lesart, const std::string& aus)
{
    return (lesart.gleichung ? produktZeichen(aus.empty() ? 0 : aus.back()) : std::string()) + "(e^1)";
}

// The text as the check reads it: blanks removed, "0" for nothing, a lone
// "e" the entry reads as Euler's number as e^1, and where the entry reads
// the user constants, the names of the slots before namenBis as their
// placeholders (with a "*" after pi). stuecke receives each piece of the
// runs where it stands in that text.
std::string lesetext(const Textlesung& t, std::vector<Laufstueck>& stuecke)
{
    const std::string text = neuSchreiben(t, {}, [&](std::string& aus, const Laufstueck& s) {
        Laufstueck gelesen = s;
        if (t.platzhalter(s)) {
            aus += produktZeichen(aus.empty() ? 0 : aus.back());
            gelesen.anfang = aus.size();
            aus += char(konstantenPlatzhalter(t.plaetze[s.name]));
        } else if (s.art == Laufteil::Euler) {
            const std::string e = eulerText(t.lesart, aus);
            // A "*" before it is no part of the piece.
            gelesen.anfang = aus.size() + (e.front() == '*' ? 1 : 0);
            aus += e;
        } else {
            gelesen.anfang = aus.size();
            aus.append(t.getippt, s.anfang, s.laenge);
        }
        gelesen.laenge = aus.size() - gelesen.anfang;
        stuecke.push_back(gelesen);
    });
    return text.empty() ? std::string("0") : text;
}

// The text as the check reads it with each letter of the window as its open
// mark (offenerBuchstabe), for the values the window puts in
// (werteEinsetzen). In the real language a letter beside another piece it
// touches (in its run or across blanks only) is the factor the reader read
// it as: the product is written out ("tt", "pit", "pi t", "kt" beside a
// constant k), except after a function word, whose argument it is, written
// in brackets ("sint", "sin t": sin(t)), so that what is put in stays its
// argument.
std::string vorlageSchreiben(const Textlesung& t)
{
    const std::string_view buchstaben = t.lesart.variablen;
    auto index = [&](char c) {
        for (size_t i = 0; i < buchstaben.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(c)) == buchstaben[i])
                return i;
        return buchstaben.size();
    };
    auto offen = [&](const Laufstueck& s) {
        return s.art == Laufteil::Variable && index(t.getippt[s.anfang]) < buchstaben.size();
    };
    const Laufstueck* vorher = nullptr;
    const std::string text = neuSchreiben(t, {}, [&](std::string& aus, const Laufstueck& s) {
        const bool beruehrt =
            vorher && t.getippt.find_first_not_of(' ', vorher->anfang + vorher->laenge) == s.anfang;
        // "mod" stands between two operands: a letter before it is its
        // left operand, no factor.
        const bool zwischenOperanden = s.art == Laufteil::Funktion && s.wort && s.wort->code == 'D';
        if (beruehrt && !t.lesart.komplex && (offen(s) || offen(*vorher)) && vorher->art != Laufteil::Funktion &&
            !zwischenOperanden)
            aus += '*';
        const bool argument = beruehrt && vorher->art == Laufteil::Funktion;
        vorher = &s;
        if (offen(s) && argument)
            aus += std::string("(") + offenerBuchstabe(index(t.getippt[s.anfang])) + ")";
        else if (offen(s))
            aus += offenerBuchstabe(index(t.getippt[s.anfang]));
        else if (t.platzhalter(s))
            aus += produktZeichen(aus.empty() ? 0 : aus.back()) + std::string(1, konstantenPlatzhalter(t.plaetze[s.name]));
        else if (s.art == Laufteil::Euler)
            aus += eulerText(t.lesart, aus);
        else
            aus.append(t.getippt, s.anfang, s.laenge);
    });
    return text.empty() ? std::string("0") : text;
}

// The refusal of the first run of letters of the typed text that does not
// read (laeufeLesen) as the words the window reads: the words of the
// language (in the complex language "i" after a number and no "int"), x and
// the window's variables by the case rule and the rule after a function
// word of lesart, the "e" of "e^" (real language), and the names of the user
// constants, read whole. The run is named as typed: a constant the window
// does not read (one whose placeholder term lacks), a lone "i" as such, the
// other name a run meets with the word meant ("lg": "ln(x)/ln(10)", "sqrt"
// in "sqrtt": "sqr"), anything else as an unknown word with the word meant,
// written in the variable the word is typed with ("lg(t)": "ln(t)/ln(10)").
// Nothing when every run reads. term: the term the window evaluates (every
// constant's name is named where it lacks the constant's placeholder).
std::optional<Termablehnung> woerterPruefen(const Textlesung& t, std::string_view term)
{
    const QString& getippt = t.zitat;
    const std::string& text = t.getippt;
    // Every constant's name is read as a word; the constants the window
    // reads are those it has put its placeholders in for.
    const std::vector<int>& plaetze = t.plaetze;
    const Lesart& lesart = t.lesart;
    const bool komplex = lesart.komplex;
    for (const Lauf& l : t.laeufe) {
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
            // A suggestion is written in the variable the word is typed with
            // (in an equation, any letter: each is the equation's own).
            const char variable = vorschlagsvariable(
                text, ende,
                std::string(1, lesart.vorschlag) + std::string(lesart.variablen) + (komplex ? "" : "x")
                    + (lesart.gleichung ? "abcdefghijklmnopqrstuvwxyz" : ""));
            return Termablehnung{Termablehnung::Grund::Wort, getippt, fromCp1252(wort),
                                 gemeinteWoerter(text, anfang, ende, gross(wort), komplex, variable)};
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
    case Grund::Fakultaet:
        return en ? QStringLiteral(": the character %1 closes no factorial the window reads. It reads n! and the "
                                   "factorial of a bracket a*n+b with whole numbers a, b \u2265 0, such as (2n)!, (2n+1)!, "
                                   "(n+1)! or (2*n)!.")
                        .arg(anfuehrung(en, genannt))
                  : QString::fromUtf8(": Das Zeichen %1 schlie\u00DFt keine Fakult\u00E4t, die das Fenster liest. Es "
                                      "liest n! und die Fakult\u00E4t einer Klammer a*n+b mit ganzen Zahlen a, b \u2265 0, "
                                      "etwa (2n)!, (2n+1)!, (n+1)! oder (2*n)!.")
                        .arg(anfuehrung(en, genannt));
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
    case Grund::ZahlLeerzeichen:
        return (en ? QStringLiteral(": the blank in the number %1 does not separate thousands.")
                   : QString::fromUtf8(": Das Leerzeichen in der Zahl %1 trennt keine Tausender."))
                   .arg(anfuehrung(en, genannt))
               + meintenSie(en, gemeint);
    case Grund::ZahlTrennzeichen:
        return (en ? QStringLiteral(": the number %1 has more than one decimal separator.")
                   : QString::fromUtf8(": Die Zahl %1 hat mehr als ein Dezimaltrennzeichen."))
            .arg(anfuehrung(en, genannt));
    case Grund::ZahlExponent:
        return (en ? QStringLiteral(": the number %1 has an exponent the language does not know.")
                   : QString::fromUtf8(": Die Zahl %1 hat einen Exponenten, den die Sprache nicht kennt."))
                   .arg(anfuehrung(en, genannt))
               + meintenSie(en, gemeint);
    case Grund::SpaetereKonstante:
        return en ? QStringLiteral(": it uses %1, a constant that does not come before it; a definition can use x "
                                   "and the constants before it.")
                        .arg(genannt)
                  : QString::fromUtf8(": Sie verwendet %1, eine Konstante, die nicht vor ihr steht; eine Definition "
                                      "kann x und die Konstanten vor ihr verwenden.")
                        .arg(genannt);
    case Grund::Bogenmass:
        return (en ? QStringLiteral(": %1 is an angle in radians; the box holds degrees.")
                   : QString::fromUtf8(": %1 ist ein Winkel im Bogenma\u00DF; das Feld h\u00E4lt Grad."))
            .arg(anfuehrung(en, genannt));
    case Grund::Definition:
        // The reason of the definition; the operators end its sentence.
        if (innen.empty() || innen[0].grund == Grund::Rechenzeichen)
            return QStringLiteral(".");
        return innen[0].grundText(en);
    case Grund::ZweitesGleich:
        return en ? QStringLiteral(": \"=\" stands in it twice.") : QString::fromUtf8(": \u201E=\u201C steht zweimal darin.");
    case Grund::Leer:
        return en ? QStringLiteral(": it is empty.") : QStringLiteral(": Er ist leer.");
    case Grund::ZuLang: {
        const QString anzahl = ganzText(detail::kTermteileHoechstens);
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
    if (grund == Grund::Definition) {
        const QString definition = gemeint.value(0);
        if (en)
            return QStringLiteral("The definition \"%1\" of the constant %2 cannot be evaluated%3 Please check it "
                                  "under Setup/Konstante/Funktionen.")
                .arg(definition, genannt, grundText(en));
        return QString::fromUtf8("Die Definition \u201E%1\u201C der Konstanten %2 kann nicht ausgewertet werden%3 "
                                 "Bitte prüfen Sie sie unter Setup/Konstante/Funktionen.")
            .arg(definition, genannt, grundText(en));
    }
    // The text with its left side, quoted as typed: the "=" it holds twice
    // is named in its own words, not as a fault of what follows the first.
    if (grund == Grund::ZweitesGleich)
        return en ? QStringLiteral("The input line %1 contains %2 twice. Only the term may follow the first %2.")
                        .arg(anfuehrung(en, term), anfuehrung(en, QStringLiteral("=")))
                  : QString::fromUtf8("Die Eingabezeile %1 enth\u00E4lt %2 zweimal. Nach dem ersten %2 darf nur der "
                                      "Term stehen.")
                        .arg(anfuehrung(en, term), anfuehrung(en, QStringLiteral("=")));
    if (grund == Grund::Leer)
        return en ? QStringLiteral("The term is missing.") : QStringLiteral("Der Term fehlt.");
    if (grund == Grund::ZuLang)
        return (en ? QStringLiteral("The term %1 is too long to be evaluated") : QStringLiteral("Der Term %1 ist zu lang, um ausgewertet zu werden"))
                   .arg(anfuehrung(en, term))
               + grundText(en);
    return (en ? QStringLiteral("The term %1 cannot be evaluated") : QStringLiteral("Der Term %1 kann nicht ausgewertet werden"))
               .arg(anfuehrung(en, term))
           + grundText(en);
}

namespace {

// The refusal of a term that cannot be evaluated, by the reason the
// evaluator gives (see TermfehlerText).
Termablehnung termfehler(const QString& termText, Termbefund befund, std::string_view gelesen, const Lesart& lesart)
{
    if (befund == Termbefund::ZuLang)
        return Termablehnung{Termablehnung::Grund::ZuLang, termText, {}, {}};
    QStringList gemeint;
    bool konstante = false;
    const QString wort = unbekanntesWort(termText, gelesen, lesart, &gemeint, &konstante);
    if (!wort.isEmpty() && konstante)
        return Termablehnung{Termablehnung::Grund::Konstante, termText, wort, {}};
    if (!wort.isEmpty())
        return Termablehnung{Termablehnung::Grund::Wort, termText, wort, gemeint};
    return Termablehnung{Termablehnung::Grund::Rechenzeichen, termText, {}, {}};
}

} // namespace

std::array<bool, kAlleKonstanten> genannteKonstanten(std::string_view definition, int namenBis)
{
    std::vector<int> plaetze;
    std::vector<std::string> woerter = konstantennamenVor(namenBis, plaetze);
    std::array<bool, kAlleKonstanten> genannt{};
    for (const Lauf& l : laeufeLesen(definition, Variablenlesart(lesarten::definition, std::move(woerter))))
        for (const Laufstueck& s : l.stuecke)
            if (s.art == Laufteil::Name)
                genannt[size_t(plaetze[s.name])] = true;
    return genannt;
}

namespace {

bool ziffer(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool trennzeichen(QChar c)
{
    return c == u'.' || c == u',';
}

// Whether a number starts at p: a digit, or a separator before a digit.
bool zahlBeginnt(const QString& t, qsizetype p)
{
    return p < t.size() && (ziffer(t[p]) || (trennzeichen(t[p]) && p + 1 < t.size() && ziffer(t[p + 1])));
}

// The end of the digits and separators that start at p.
qsizetype zahlzeichenEnde(const QString& t, qsizetype p)
{
    while (p < t.size() && (ziffer(t[p]) || trennzeichen(t[p])))
        ++p;
    return p;
}

qsizetype trennzeichenIn(const QString& t)
{
    return std::count_if(t.begin(), t.end(), trennzeichen);
}

// The numbers of the typed text, read as a user writes them: digits with
// at most one decimal separator; a blank between digits only as the
// separator of thousands, one blank before each group of three digits
// after a first group of one to three ("1 000", "12 345,5"); no exponent
// "D". The first number that breaks this is refused, named as typed; a
// blank before a fraction ("2 1/2") is told the sum meant ("2+1/2"). The
// digits of a name ("log10", "v0") are no number. The numbers read are kept
// in the reading.
std::optional<Termablehnung> zahlenPruefen(Textlesung& lesung)
{
    using Grund = Termablehnung::Grund;
    const QString& t = lesung.zitat;
    const qsizetype n = t.size();
    qsizetype i = 0;
    while (i < n) {
        // A number is the whole run of digits and separators it stands in,
        // from a separator before its digits on ("..0"), also one parted by
        // blanks from the digits (", 5", which reads as ",5").
        if (!ziffer(t[i]) && !trennzeichen(t[i])) {
            ++i;
            continue;
        }
        const qsizetype anfang = i;
        qsizetype ende = zahlzeichenEnde(t, anfang);
        qsizetype danach = ende;
        while (danach < n && t[danach] == u' ')
            ++danach;
        const bool ohneZiffer = std::none_of(t.begin() + anfang, t.begin() + ende, ziffer);
        if ((ohneZiffer && (danach == ende || !zahlBeginnt(t, danach)))
            || (anfang > 0 && t[anfang - 1].isLetter())) {
            i = ende;
            continue;
        }
        qsizetype trenner = trennzeichenIn(t.mid(anfang, ende - anfang));
        if (trenner > 1)
            return Termablehnung{Grund::ZahlTrennzeichen, t, t.mid(anfang, ende - anfang), {}};
        // Whether a group of thousands may follow.
        bool tausender = trenner == 0 && ende - anfang <= 3;
        for (;;) {
            qsizetype j = ende;
            while (j < n && t[j] == u' ')
                ++j;
            if (j == ende || !zahlBeginnt(t, j))
                break;
            const qsizetype g = zahlzeichenEnde(t, j);
            const QString gruppe = t.mid(j, g - j);
            const bool dreier = tausender && j == ende + 1 && gruppe.size() >= 3 && ziffer(gruppe[0])
                                && ziffer(gruppe[1]) && ziffer(gruppe[2])
                                && (gruppe.size() == 3 || trennzeichen(gruppe[3]));
            if (!dreier) {
                QStringList gemeint;
                qsizetype bis = g;
                // A whole number and a fraction: their sum.
                if (g < n && t[g] == u'/' && trenner == 0 && trennzeichenIn(gruppe) == 0) {
                    qsizetype nenner = g + 1;
                    while (nenner < n && ziffer(t[nenner]))
                        ++nenner;
                    if (nenner > g + 1) {
                        bis = nenner;
                        gemeint << t.mid(anfang, ende - anfang) + QLatin1Char('+') + t.mid(j, nenner - j);
                    }
                }
                return Termablehnung{Grund::ZahlLeerzeichen, t, t.mid(anfang, bis - anfang), gemeint};
            }
            trenner += trennzeichenIn(gruppe);
            if (trenner > 1)
                return Termablehnung{Grund::ZahlTrennzeichen, t, t.mid(anfang, g - anfang), {}};
            tausender = gruppe.size() == 3;
            ende = g;
        }
        // An exponent written with "D", which the language does not have,
        // where the letter is no name the entry reads there ("2d-3" beside
        // the slider d or a user constant d is 2*d-3).
        const Lauf* lauf = lesung.laufAb(size_t(ende));
        const bool name = lauf && lauf->befund == Laufbefund::Gelesen;
        if (ende < n && (t[ende] == u'd' || t[ende] == u'D') && !name) {
            qsizetype k = ende + 1;
            const bool minus = k < n && t[k] == u'-';
            if (k < n && (t[k] == u'+' || t[k] == u'-'))
                ++k;
            qsizetype z = k;
            while (z < n && ziffer(t[z]))
                ++z;
            if (z > k && (z >= n || !t[z].isLetter())) {
                const QString hoch = minus ? QStringLiteral("(-%1)").arg(t.mid(k, z - k)) : t.mid(k, z - k);
                return Termablehnung{Grund::ZahlExponent, t, t.mid(anfang, z - anfang),
                                     {t.mid(anfang, ende - anfang) + QStringLiteral("*10^") + hoch}};
            }
        }
        lesung.zahlen.emplace_back(anfang, ende);
        i = ende;
    }
    return std::nullopt;
}

// An equation as the difference of its sides; any other text as it is.
std::string differenz(const std::string& text, const Lesart& lesart)
{
    if (!lesart.gleichung)
        return text;
    std::string t = "(";
    for (const char c : text)
        t += c == '=' ? std::string(")-(") : std::string(1, c);
    return t + ")";
}

// What the evaluator reads for the text by the check's own reading: each
// variable of the window and each constant a value, (1), with a "*" after
// pi; an equation as the difference of its sides; a "*" before each
// character at a place of mal. Where a window hands its letter to the
// evaluator as the evaluator's own variable x, it is read as that x: the x
// of a term of x and y (which stays as typed), the z of a complex term
// (which the complex windows write as x), so that "xx", "xpi" and "zz" read
// there as in a term of x alone (an equation's letters all go to the
// equation program alike).
std::string eigeneProbe(const Textlesung& t, const std::vector<size_t>& mal)
{
    const Lesart& lesart = t.lesart;
    const std::string aus = neuSchreiben(t, mal, [&](std::string& aus, const Laufstueck& s) {
        const char c = t.getippt[s.anfang];
        const bool auswerterX = !lesart.komplex && !lesart.gleichung && (c == 'x' || c == 'X');
        if (s.art == Laufteil::Variable && lesart.komplex)
            aus += 'x';
        else if (s.art == Laufteil::Euler)
            aus += eulerText(lesart, aus);
        else if (s.art == Laufteil::Variable && !auswerterX)
            // A window's letter at the longest value a window puts in: a
            // negative number, in brackets.
            aus += produktZeichen(aus.empty() ? 0 : aus.back()) + "(-1)";
        else if (t.platzhalter(s))
            aus += produktZeichen(aus.empty() ? 0 : aus.back()) + "(1)";
        else
            aus.append(t.getippt, s.anfang, s.laenge);
    });
    // A factorial of the letter reads as the number it is: the letter's
    // value with the "!" left out ("(2*(-1)+1)").
    std::string probe;
    size_t ausrufe = 0;
    for (const char c : aus)
        if (c != '!' || !(ausrufe++ < t.fakultaeten.size() && t.fakultaeten[ausrufe - 1]))
            probe += c;
    return differenz(probe.empty() ? std::string("0") : probe, lesart);
}

// Where the window's letters hold x beside another letter (the terms of x
// and y), the window also puts its values in for x, the other letter then
// running as the evaluator's x: the template so, x at the longest value a
// window puts in (a negative number, in brackets). Nothing for any other
// entry.
std::optional<std::string> querprobe(const std::string& vorlage, const Lesart& lesart)
{
    const std::string_view buchstaben = lesart.variablen;
    if (lesart.komplex || lesart.gleichung || buchstaben.size() != 2 || buchstaben.find('x') == std::string_view::npos)
        return std::nullopt;
    const char lauf = buchstaben[0] == 'x' ? buchstaben[1] : buchstaben[0];
    const Einsetzung werte[] = {{'x', Einsetzwert::zahl(-1)}, {lauf, Einsetzwert::variable('X')}};
    return werteEinsetzen(vorlage, buchstaben, werte);
}

// The text as the evaluator of the language is given it: the real one
// reads the normalised term; the complex windows hand theirs on as they
// build it, since normalising writes a "*" between a number and its "i"
// ("2i" is no "2*I", which the complex language does not read).
std::string fuerAuswerter(std::string text, bool komplex)
{
    if (!komplex)
        TermNormieren(text);
    return text;
}

Termbefund befundVon(const std::string& probe, bool komplex)
{
    std::string text = fuerAuswerter(probe, komplex);
    std::string tokenterm;
    const detail::Band band = detail::bandVorbereiten(std::move(text), komplex, tokenterm);
    if (!band.fehlerhaft)
        return Termbefund::Lesbar;
    return band.zuLang ? Termbefund::ZuLang : Termbefund::Fehlerhaft;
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

// The refusal naming the two runs at a gap from i to j (the first blank,
// the next operand) and the term with the "*" they need.
Termablehnung fehlendesMalAn(const QString& getippt, qsizetype i, qsizetype j, const QString& mit)
{
    qsizetype links = i - 1;
    while (links > 0 && getippt[links - 1].isLetterOrNumber())
        --links;
    qsizetype rechts = j;
    while (rechts < getippt.size() && getippt[rechts].isLetterOrNumber())
        ++rechts;
    if (rechts == j)
        rechts = j + 1;
    return Termablehnung{Termablehnung::Grund::FehlendesMal, getippt, getippt.mid(links, i - links),
                         {getippt.mid(j, rechts - j), mit}};
}

// Where two operands stand side by side parted only by blanks ("x sin(x)",
// "2pi x"), and the term reads once a "*" stands there: the refusal naming
// the two runs and the term with the "*" ("2 x sin(x)" names x and sin, as
// "2 x" is 2x), quoting the term as typed. Where no one "*" makes it read
// ("x sin(x x)"), the first place that needs one once every such place
// after it has one ("sin x" is sin(x): a place where a "*" does not help
// is none).
std::optional<Termablehnung> fehlendesMal(const Textlesung& lesung)
{
    const QString& getippt = lesung.zitat;
    // The places: the first blank of a gap and where the next operand starts.
    std::vector<std::pair<qsizetype, qsizetype>> luecken;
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
        // A blank inside a number read parts its thousands.
        if (std::any_of(lesung.zahlen.begin(), lesung.zahlen.end(),
                        [&](const auto& z) { return z.first < i && j < z.second; }))
            continue;
        luecken.emplace_back(i, j);
    }
    // The places of a "*": in the k-th gap where mitK, and in each gap after
    // it where spaetere.
    auto stellen = [&](size_t k, bool mitK, bool spaetere) {
        std::vector<size_t> mal;
        for (size_t m = k; m < luecken.size(); ++m)
            if (m == k ? mitK : spaetere)
                mal.push_back(size_t(luecken[m].first));
        return mal;
    };
    // The typed text with the "*" of those places, as the refusal quotes it.
    auto mitMal = [&](const std::vector<size_t>& mal) {
        QString t = getippt;
        for (size_t m = luecken.size(); m-- > 0;)
            if (std::find(mal.begin(), mal.end(), size_t(luecken[m].first)) != mal.end())
                t = t.left(luecken[m].first) + QLatin1Char('*') + t.mid(luecken[m].second);
        return t;
    };
    // A term that the "*" makes too long reads but for its length, which is
    // told once the "*" stands there.
    auto liest = [&](const std::vector<size_t>& mal) {
        return befundVon(eigeneProbe(lesung, mal), lesung.lesart.komplex) != Termbefund::Fehlerhaft;
    };
    for (const bool spaetere : {false, true})
        for (size_t k = 0; k < luecken.size(); ++k) {
            const std::vector<size_t> mal = stellen(k, true, spaetere);
            if (!liest(mal) || (spaetere && liest(stellen(k, false, true))))
                continue;
            return fehlendesMalAn(getippt, luecken[k].first, luecken[k].second, mitMal(mal));
        }
    return std::nullopt;
}

// The text read and the term for the evaluator, or the refusal, by every
// step of the check but the definitions of the constants.
struct Lesung {
    std::string text;
    std::string wert; // what the evaluator reads, a value for each constant
    std::vector<Laufstueck> stuecke = {}; // the pieces of the runs, where they stand in text
    std::string vorlage = {};             // the text with the window's letters open
};

std::variant<Lesung, Termablehnung> schritteLesen(const QString& zitat, const Termeingabe& e)
{
    // The runs and the numbers of the text are read once; each step below
    // uses that reading.
    Textlesung lesung(zitat, e.lesart, e.namenBis);
    Lesung l{{}, {}};
    l.text = lesetext(lesung, l.stuecke);
    l.vorlage = vorlageSchreiben(lesung);
    if (e.lesart.fakultaet)
        for (size_t p = l.vorlage.find('!'); p != std::string::npos; p = l.vorlage.find('!', p + 1))
            lesung.fakultaeten.push_back(fakultaetBis(l.vorlage, p).has_value());
    if (std::optional<Termablehnung> a = fremdesZeichen(zitat, l.text, e.lesart.fakultaet, lesung.fakultaeten))
        return *std::move(a);
    if (std::optional<Termablehnung> a = zahlenPruefen(lesung))
        return *std::move(a);
    if (std::optional<Termablehnung> a = woerterPruefen(lesung, l.text))
        return *std::move(a);
    l.wert = eigeneProbe(lesung, {});
    Termbefund b = befundVon(l.wert, e.lesart.komplex);
    if (b == Termbefund::Lesbar)
        if (std::optional<std::string> quer = querprobe(l.vorlage, e.lesart))
            if (const Termbefund q = befundVon(*quer, e.lesart.komplex); q != Termbefund::Lesbar) {
                b = q;
                l.wert = *std::move(quer);
            }
    if (b != Termbefund::Lesbar) {
        if (b == Termbefund::Fehlerhaft)
            if (std::optional<Termablehnung> mal = fehlendesMal(lesung))
                return *std::move(mal);
        return termfehler(zitat, b, l.wert, e.lesart);
    }
    return l;
}

} // namespace

std::string konstantendefinitionstext(int slot)
{
    QString d = shellZustand().nutzerDefinitionen[size_t(slot)];
    d = d.mid(d.indexOf(QLatin1Char('=')) + 1);
    d.remove(QLatin1Char(' '));
    d.replace(QChar(0x00B7), QLatin1Char('*'));
    return toCp1252(d);
}

std::array<bool, kAlleKonstanten> gebrauchteKonstanten(std::string_view text)
{
    const std::array<std::string, kAlleKonstanten> namen = konstantennamen();
    std::array<bool, kAlleKonstanten> gebraucht{};
    for (int i = 1; i <= kNutzerkonstanten; ++i)
        gebraucht[size_t(i)] =
            !namen[size_t(i)].empty() && text.find(konstantenPlatzhalter(i)) != std::string_view::npos;
    for (int i = kNutzerkonstanten; i >= 2; --i) {
        if (!gebraucht[size_t(i)])
            continue;
        const std::array<bool, kAlleKonstanten> genannt = genannteKonstanten(konstantendefinitionstext(i), i);
        for (int j = 1; j < i; ++j)
            gebraucht[size_t(j)] = gebraucht[size_t(j)] || genannt[size_t(j)];
    }
    return gebraucht;
}

std::optional<Termablehnung> konstantenDefinitionPruefen(int slot)
{
    if (slot < 1 || slot > kNutzerkonstanten || konstantennamen()[size_t(slot)].empty())
        return std::nullopt;
    const ShellZustand& z = shellZustand();
    const QString name = z.nutzerNamen[size_t(slot)];
    const QString definition = z.nutzerDefinitionen[size_t(slot)];
    auto ablehnung = [&](Termablehnung innen) {
        return Termablehnung{Termablehnung::Grund::Definition, QString(), name, {definition}, {std::move(innen)}};
    };
    // A left side ("k = 2,5") is dropped, as the evaluator drops it.
    QString rechts = definition.mid(definition.indexOf(QLatin1Char('=')) + 1);
    rechts.replace(QChar(0x00B7), QLatin1Char('*'));
    // Its own name or a later one, which its evaluation does not replace.
    const std::array<bool, kAlleKonstanten> genannt = genannteKonstanten(toCp1252(rechts), kAlleKonstanten);
    for (int j = slot; j <= kNutzerkonstanten; ++j)
        if (genannt[size_t(j)])
            return ablehnung(Termablehnung{Termablehnung::Grund::SpaetereKonstante, rechts,
                                           z.nutzerNamen[size_t(j)], {}});
    // Read as a typed term is read, with the earlier constants as words.
    const Termeingabe e = Termeingabe::definitionVon(rechts, slot);
    std::variant<Lesung, Termablehnung> l = schritteLesen(rechts.trimmed(), e);
    if (Termablehnung* a = std::get_if<Termablehnung>(&l))
        return ablehnung(std::move(*a));
    return std::nullopt;
}

QString konstantenDefinitionFehler(int slot)
{
    const std::optional<Termablehnung> a = konstantenDefinitionPruefen(slot);
    return a ? a->text(englischeOberflaeche()) : QString();
}

namespace {

// Whether a read text names pi, as a word of its runs.
bool piGenannt(const std::string& text, const Lesart& lesart)
{
    for (const Lauf& l : laeufeLesen(text, Variablenlesart(lesart, {})))
        for (const Laufstueck& s : l.stuecke)
            if (s.art == Laufteil::Wort && s.wort->wort == "PI")
                return true;
    return false;
}

} // namespace

Termlesung getipptenTermLesen(const Termeingabe& e, Leertext leer)
{
    // Read once, as it enters: "·" is "*".
    QString getippt = e.getippt;
    getippt.replace(QChar(0x00B7), QLatin1Char('*'));
    const QString zitat = getippt.trimmed();
    if (zitat.isEmpty() && leer == Leertext::KeinTerm)
        return Termablehnung{Termablehnung::Grund::Leer, zitat, QString(), {}};
    // Every step reads the text as typed (a lone "e" of the entry's reading
    // included), so that a refusal names and suggests what was typed.
    std::variant<Lesung, Termablehnung> l = schritteLesen(zitat, e);
    if (Termablehnung* a = std::get_if<Termablehnung>(&l)) {
        a->term = zitat;
        return std::move(*a);
    }
    Lesung& lesung = std::get<Lesung>(l);
    // The term is sound, but a constant it needs may not be: say which.
    const std::array<bool, kAlleKonstanten> gebraucht = gebrauchteKonstanten(lesung.text);
    for (int i = 1; i <= kNutzerkonstanten; ++i)
        if (gebraucht[size_t(i)])
            if (std::optional<Termablehnung> a = konstantenDefinitionPruefen(i)) {
                a->term = zitat;
                return *std::move(a);
            }
    // A term that reads but names pi, where the entry holds degrees.
    if (e.lesart.ohnePi && piGenannt(lesung.text, e.lesart))
        return Termablehnung{Termablehnung::Grund::Bogenmass, zitat, QStringLiteral("pi"), {}};
    std::string term = fuerAuswerter(differenz(lesung.text, e.lesart), e.lesart.komplex);
    QString beschriftung = e.getippt;
    beschriftung.remove(QLatin1Char(' '));
    if (beschriftung.isEmpty())
        beschriftung = QStringLiteral("0");
    return GelesenerTerm(std::move(lesung.text), std::move(term), std::move(lesung.vorlage), zitat,
                         std::move(beschriftung), e.lesart, std::move(lesung.stuecke));
}


std::optional<std::string> GelesenerTerm::eingesetzt(std::initializer_list<Einsetzung> werte) const
{
    return werteEinsetzen(vorlage_, lesart_->variablen, std::span<const Einsetzung>(werte.begin(), werte.size()));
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

QString TermfehlerText(const QString& termText, Termbefund befund, std::string_view gelesen, const Lesart& lesart)
{
    return termfehler(termText, befund, gelesen, lesart).text(englischeOberflaeche());
}

} // namespace kx

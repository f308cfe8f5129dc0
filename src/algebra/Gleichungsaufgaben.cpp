/*
 * Turns read equations into the task lines that each equation program or the evaluator gets, and
 * turns the programs' answer bytes back into text for the windows. Every sender goes through
 * gleichungSchreiben, which walks the pieces the check read and the text between them, adding "*"
 * after a variable where an operand follows. gleichungsvariablen reuses that same walk with a
 * callback that only collects letters, so a letter counts exactly where it would be written as a
 * variable. The senders fill a Gleichungssendung or Systemsendung with either a refusal in meldung
 * or the line to write. The answer functions replace bytes and letters in the raw answer before
 * decoding it from cp1252, and the ...Geloest tests look for each program's refusal words in the
 * raw bytes.
 */
#include "algebra/Gleichungsaufgaben.h"

#include "common/Cp1252.h"
#include "shell/Rueckfrage.h"
#include "term/TermAuswerten.h"
#include "term/Termlaeufe.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace kx {

namespace {

bool enthaelt(const std::string& text, const std::string& teil)
{
    // A plain byte search; the answer tests below use it on the answer before it is decoded.
    return text.find(teil) != std::string::npos;
}

// A capital letter as the answers show it: in lower case; none is x.
char kleinerBuchstabe(char gross)
{
    // A zero letter, which buchstabenZuX leaves when the equation has no variable, keeps the
    // answer's "x" as it is.
    return gross ? static_cast<char>(std::tolower(static_cast<unsigned char>(gross))) : 'x';
}

// Counts the variables of the read equation and writes each one "x"; the
// last one in alphabetical order is remembered.
std::string buchstabenZuX(const GelesenerTerm& g, Gleichungssendung& s)
{
    // Counting uses the same writing pass as the line, so "a+b=1" gives a count of 2 and a
    // variable of 'B', the last in alphabetical order.
    const std::string v = gleichungsvariablen({&g});
    s.variablenAnzahl = int(v.size());
    s.variable = v.empty() ? 0 : v.back();
    // Every letter becomes "x" whatever it was; the count above decides later whether the line is
    // refused.
    return gleichungSchreiben(g, [](char) { return std::string("x"); });
}

// The empty task, for an equation box or list line that holds none.
Gleichungssendung leereSendung()
{
    Gleichungssendung s;
    // An empty aufgabe still marked for writing, with meldung left empty, so gesendet() is true
    // and the task file gets an empty line.
    s.aufgabeSchreiben = true;
    return s;
}

// True when a power above 2 stands in the written equation: "^3" to "^9",
// "^2" followed by more digits, "³", or "²" followed by a digit (every
// receiver reads "²" as "^2").
bool hoeherePotenz(const std::string& t)
{
    // Examples: "x^3" returns true at the '^'; "x^2" at the end of the text has nothing after the
    // 2 and returns false; "x^21" has a digit after the 2 and returns true.
    for (std::size_t p = 0; p < t.size(); ++p) {
        if (t[p] == '\xB3')
            return true;
        // The exponent's first digit, and the place after it.
        char erste = 0;
        std::size_t danach = 0;
        // A '^' at the very end has no exponent and is passed over.
        if (t[p] == '^' && p + 1 < t.size()) {
            erste = t[p + 1];
            danach = p + 2;
        } else if (t[p] == '\xB2') {
            erste = '2';
            danach = p + 1;
        } else {
            continue;
        }
        if (erste >= '3' && erste <= '9')
            return true;
        if (erste == '2' && danach < t.size() && std::isdigit(static_cast<unsigned char>(t[danach])))
            return true;
    }
    return false;
}

// True when a squared bracket ("^2" or "²" after ")") has no "(" that
// opens it: the square of no group.
bool quadratOhneKlammer(const std::string& t)
{
    // Examples: "(x+1)^2" finds its "(" and passes; "x+1)^2" has no "(" that brings the depth back
    // to 0 and returns true.
    for (std::size_t p = 0; p < t.size(); ++p) {
        if (t[p] != ')' || p + 1 >= t.size())
            continue;
        // compare with a length of 2 also matches "^25"; glyphaSendung has already refused that
        // case through hoeherePotenz before this runs.
        if (t[p + 1] != '\xB2' && t.compare(p + 1, 2, "^2") != 0)
            continue;
        int tiefe = 0;
        bool offen = false;
        // The scan starts at the ")" itself (i-- turns p + 1 into p), so the first step raises the
        // depth to 1. Each further ")" adds one, and only a "(" that brings the depth back to 0
        // counts as the opening bracket.
        for (std::size_t i = p + 1; i-- > 0;) {
            if (t[i] == ')')
                ++tiefe;
            else if (t[i] == '(' && --tiefe == 0) {
                offen = true;
                break;
            }
        }
        if (!offen)
            return true;
    }
    return false;
}

// Whether a character of a read equation starts an operand: a digit, a
// decimal separator, an opening bracket, a letter.
bool beginntFaktor(char c)
{
    // gleichungSchreiben calls this on each character between the pieces to decide whether a "*"
    // must follow the variable written before it.
    return std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == ',' || c == '(' || c == '['
           || laufbuchstabe(static_cast<unsigned char>(c));
}

} // namespace

QString fehlendeGleichung(const QString& gleichung)
{
    // A box of blanks counts as missing, the same way gleichungLesen treats it.
    if (!gleichung.trimmed().isEmpty())
        return {};
    return englischeOberflaeche() ? QStringLiteral("The equation is missing.") : QStringLiteral("Die Gleichung fehlt.");
}

QString fehlendeGleichung(const QString& erste, const QString& zweite)
{
    const bool ohneErste = erste.trimmed().isEmpty(), ohneZweite = zweite.trimmed().isEmpty();
    const bool englisch = englischeOberflaeche();
    // Both boxes are tested before either one alone, so two empty boxes give one message and not
    // two.
    if (ohneErste && ohneZweite)
        return englisch ? QStringLiteral("Both equations are missing.") : QStringLiteral("Beide Gleichungen fehlen.");
    if (ohneErste)
        return englisch ? QStringLiteral("The first equation is missing.") : QStringLiteral("Die erste Gleichung fehlt.");
    if (ohneZweite)
        return englisch ? QStringLiteral("The second equation is missing.")
                        : QStringLiteral("Die zweite Gleichung fehlt.");
    return {};
}

Gleichungslesung gleichungLesen(const QString& getippt, const Lesart& lesart)
{
    // Only the address of lesart is kept, so the caller's Lesart must outlive the returned
    // reading.
    Gleichungslesung l{std::nullopt, std::nullopt, &lesart};
    // Returns with neither gleichung nor ablehnung set; the callers take this as a missing
    // equation.
    if (getippt.trimmed().isEmpty())
        return l;
    Termlesung t = getipptenTermLesen(Termeingabe::wieGetippt(getippt, lesart), Leertext::KeinTerm);
    if (Termablehnung* a = std::get_if<Termablehnung>(&t))
        l.ablehnung = std::move(*a);
    else
        l.gleichung = std::move(std::get<GelesenerTerm>(t));
    return l;
}

std::string gleichungSchreiben(const GelesenerTerm& gleichung, const std::function<std::string(char)>& variable,
                              const std::string& gleich)
{
    const std::string& t = gleichung.text();
    const auto gross = [](char c) { return char(std::toupper(static_cast<unsigned char>(c))); };
    // A character between the pieces as every receiver reads it: square
    // brackets as round ones, a decimal comma as a point, "=" as the
    // receiver takes it.
    const auto zeichen = [&](char c) {
        switch (c) {
        case '[':
            return std::string("(");
        case ']':
            return std::string(")");
        case ',':
            return std::string(".");
        case '=':
            return gleich;
        default:
            return std::string(1, gross(c));
        }
    };
    std::string aus;
    // A variable was written last: what starts an operand right after it is
    // a factor the check read, and gets its "*".
    bool nachVariable = false;
    // Called before every character and every piece. It adds "*" only right after a variable and
    // before something that starts an operand, then clears the flag, so each variable gets at most
    // one "*" after it. For example, with every variable written "x", "x(x+1)" becomes "x*(x+1)".
    const auto faktor = [&](bool beginntOperand) {
        if (nachVariable && beginntOperand)
            aus += '*';
        nachVariable = false;
    };
    const auto zwischen = [&](size_t von, size_t bis) {
        for (size_t p = von; p < bis; ++p) {
            faktor(beginntFaktor(t[p]));
            aus += zeichen(t[p]);
        }
    };
    size_t p = 0;
    // The pieces are taken in the order stuecke gives them. p marks the end of the last piece, and
    // zwischen writes the text between that end and the next piece.
    for (const Laufstueck& s : gleichung.stuecke()) {
        zwischen(p, s.anfang);
        p = s.anfang + s.laenge;
        // Every piece of a run starts an operand.
        faktor(true);
        if (s.art == Laufteil::Variable) {
            // produktZeichen gets the last character written so far, or 0 at the start of the
            // line.
            aus += produktZeichen(aus.empty() ? 0 : aus.back());
            // The callback always gets the capital letter. What it returns may be empty, as in
            // gleichungsvariablen, or bracketed, as in gleichungAlsDifferenz.
            aus += variable(gross(t[s.anfang]));
            nachVariable = true;
            continue;
        }
        for (size_t i = s.anfang; i < p; ++i)
            aus += gross(t[i]);
    }
    // The text after the last piece, such as the right side of "x=5".
    zwischen(p, t.size());
    return aus;
}

std::string gleichungAlsDifferenz(const GelesenerTerm& gleichung, const std::function<std::string(char)>& variable)
{
    // The outer brackets close the first side and open the last one: with one "=", "L=R" becomes
    // "(L)-(R)" with each variable in its own brackets.
    return "(" + gleichungSchreiben(gleichung, [&](char v) { return "(" + variable(v) + ")"; }, ")-(") + ")";
}

std::string gleichungsvariablen(std::initializer_list<const GelesenerTerm*> gleichungen)
{
    // One flag for each capital letter. Reading the flags in index order gives the letters sorted
    // alphabetically, each one once.
    std::array<bool, 26> da{};
    for (const GelesenerTerm* g : gleichungen)
        if (g)
            gleichungSchreiben(*g, [&](char c) {
                if (c >= 'A' && c <= 'Z')
                    da[size_t(c - 'A')] = true;
                return std::string();
            });
    std::string v;
    for (size_t i = 0; i < da.size(); ++i)
        if (da[i])
            v += char('A' + i);
    return v;
}

Gleichungssendung glyphaSendung(const std::optional<GelesenerTerm>& gleichung)
{
    if (!gleichung)
        return leereSendung();
    Gleichungssendung s;
    const std::string t = buchstabenZuX(*gleichung, s);
    // The refusals for powers and brackets leave aufgabeSchreiben false, so nothing goes to the
    // task file. They are tested on the written line, powers first.
    if (hoeherePotenz(t)) {
        s.meldung = QString::fromUtf8(kNichtQuadratisch);
        return s;
    }
    if (quadratOhneKlammer(t)) {
        s.meldung = QString::fromUtf8(kKlammernZuerst);
        return s;
    }
    s.aufgabe = t;
    s.aufgabeSchreiben = true;
    // With more than one variable, the line is still made and marked for the task file, but
    // meldung makes gesendet() false.
    if (s.variablenAnzahl > 1)
        s.meldung = QString::fromUtf8(kMehrereVariable);
    return s;
}

Gleichungssendung aequorSendung(const std::optional<GelesenerTerm>& gleichung)
{
    if (!gleichung)
        return leereSendung();
    Gleichungssendung s;
    s.aufgabe = buchstabenZuX(*gleichung, s);
    s.aufgabeSchreiben = true;
    if (s.variablenAnzahl > 1)
        s.meldung = QString::fromUtf8(kMehrereVariable);
    return s;
}

Systemsendung eqsolvaSendung(const std::optional<GelesenerTerm>& gleichung1,
                             const std::optional<GelesenerTerm>& gleichung2)
{
    Systemsendung s;
    // The letters of both equations are counted together: "a+b=1" with "b-c=2" gives three letters
    // and is refused, while "a+b=3" with "a-b=1" sends A as x and B as y.
    const std::string v = gleichungsvariablen({gleichungDa(gleichung1), gleichungDa(gleichung2)});
    s.variablenAnzahl = int(v.size());
    if (!v.empty())
        s.erste = v[0];
    if (v.size() > 1)
        s.zweite = v[1];
    // A refused system returns with no lines in aufgabe.
    if (s.variablenAnzahl >= 3) {
        s.meldung = QString::fromUtf8(kZuVieleVariable);
        return s;
    }
    // The first letter becomes "x" and every other letter becomes "y"; with a single letter,
    // everything is "x". A missing equation adds an empty line, so an accepted system always has
    // two lines.
    for (const std::optional<GelesenerTerm>* g : {&gleichung1, &gleichung2})
        s.aufgabe.push_back(*g ? gleichungSchreiben(**g, [&](char c) { return std::string(c == s.erste ? "x" : "y"); })
                               : std::string());
    return s;
}

Gleichungsterm gleichungAlsTerm(const GelesenerTerm& gleichung)
{
    Gleichungsterm g;
    const std::string v = gleichungsvariablen({&gleichung});
    g.buchstaben = int(v.size());
    if (!v.empty())
        g.variable = QChar(char16_t(std::tolower(static_cast<unsigned char>(v.back()))));
    // Every letter becomes the same X, so an equation with two letters gives a term in one
    // unknown; the caller can tell this case from buchstaben.
    g.term = gleichungAlsDifferenz(gleichung, [](char) { return std::string("X"); });
    return g;
}

QString glyphaAntwort(std::string antwort, char variable, bool einzeln)
{
    // CR LF is appended before the replacements. An answer holding "Aufgabe" is later replaced as
    // a whole, without this CR LF.
    if (einzeln)
        antwort += "\r\n";
    replac("\x94", "\xF6", antwort);
    replac("^2", "\xB2", antwort);
    replac("\xFD", "\xB2", antwort);
    replac("x", std::string(1, kleinerBuchstabe(variable)), antwort);
    if (enthaelt(antwort, "Aufgabe"))
        return QString::fromUtf8(kGlyphaUnloesbar);
    return fromCp1252(antwort);
}

QString aequorAntwort(std::string antwort, char variable)
{
    if (enthaelt(antwort, "Gleichung"))
        antwort = toCp1252(QString::fromUtf8(kAequorUnloesbar));
    replac("x", std::string(1, kleinerBuchstabe(variable)), antwort);
    return fromCp1252(antwort) + QStringLiteral("\r\n");
}

QString eqsolvaAntwort(std::string antwort, char erste, char zweite)
{
    antwort += "\r\n";
    replac("\xCD", "=", antwort);
    replac("\x94", "\xF6", antwort);
    // Each byte is looked at only once, so an x that has just become "y" (first letter Y) is not
    // then taken for the second variable. A letter of 0 leaves x or y unchanged.
    for (char& z : antwort) {
        if (z == 'x' && erste)
            z = kleinerBuchstabe(erste);
        else if (z == 'y' && zweite)
            z = kleinerBuchstabe(zweite);
    }
    return fromCp1252(antwort);
}

namespace {

bool leer(const std::string& antwort)
{
    // all_of is true on an empty string, so an empty answer counts as empty as well.
    return std::all_of(antwort.begin(), antwort.end(), [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
}

} // namespace

bool glyphaGeloest(const std::string& antwort)
{
    return !leer(antwort) && !enthaelt(antwort, "Aufgabe");
}

bool aequorGeloest(const std::string& antwort)
{
    return !leer(antwort) && !enthaelt(antwort, "Gleichung");
}

bool eqsolvaGeloest(const std::string& antwort)
{
    // Either refusal wording makes the answer count as unsolved.
    return !leer(antwort) && !enthaelt(antwort, "Nicht linear") && !enthaelt(antwort, "Gleichungen fehlen");
}

QStringList listenGleichungen(const QString& liste)
{
    QString t = liste;
    // CR LF is changed first so that no line keeps a trailing "\r". A text that ends in a line
    // break still gives a last empty line, and that line counts toward the limit.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList zeilen = t.split(QLatin1Char('\n'));
    // Only the first kHoechsteListengleichungen lines are kept; the lines after them are dropped.
    if (zeilen.size() > kHoechsteListengleichungen)
        zeilen = zeilen.mid(0, kHoechsteListengleichungen);
    return zeilen;
}

} // namespace kx

#include "algebra/Gleichungsaufgaben.h"

#include "common/Cp1252.h"
#include "term/TermAuswerten.h"

#include <algorithm>
#include <cctype>

namespace kx {

namespace {

bool enthaelt(const std::string& text, const std::string& teil)
{
    return text.find(teil) != std::string::npos;
}

// A capital letter as the answers show it: in lower case; none is x.
char kleinerBuchstabe(char gross)
{
    return gross ? static_cast<char>(std::tolower(static_cast<unsigned char>(gross))) : 'x';
}

// Counts the letters A to Z of the text and makes each one "x"; the last
// one found is remembered.
void buchstabenZuX(std::string& t, Gleichungssendung& s)
{
    for (char c = 'A'; c <= 'Z'; ++c) {
        if (t.find(c) == std::string::npos)
            continue;
        ++s.variablenAnzahl;
        s.variable = c;
        for (char& z : t)
            if (z == c)
                z = 'x';
    }
}

// Writes out every squared group: the first "^2" of the text becomes the
// group in front of it (the bracket ending there, or the single character),
// as long as a bracket is squared. False when a squared ")" has no "(".
bool quadrateAusschreiben(std::string& t, bool& zuLang)
{
    zuLang = false;
    while (enthaelt(t, ")^2")) {
        const std::size_t p = t.find("^2");
        std::string gruppe;
        if (p > 0 && t[p - 1] == ')') {
            int tiefe = 0;
            std::size_t anfang = std::string::npos;
            for (std::size_t i = p; i-- > 0;) {
                if (t[i] == ')')
                    ++tiefe;
                else if (t[i] == '(' && --tiefe == 0) {
                    anfang = i;
                    break;
                }
            }
            if (anfang == std::string::npos)
                return false;
            gruppe = t.substr(anfang, p - anfang);
        } else if (p > 0) {
            gruppe = t.substr(p - 1, 1);
        }
        t.replace(p, 2, gruppe);
        if (t.size() > kHoechsteGleichungslaenge) {
            zuLang = true;
            return true;
        }
    }
    return true;
}

// True when a power above 2 stands in the text: "^3" to "^9", or "^2"
// followed by more digits.
bool hoeherePotenz(const std::string& t)
{
    for (std::size_t p = t.find('^'); p != std::string::npos; p = t.find('^', p + 1)) {
        if (p + 1 >= t.size())
            continue;
        const char z = t[p + 1];
        if (z >= '3' && z <= '9')
            return true;
        if (z == '2' && p + 2 < t.size() && std::isdigit(static_cast<unsigned char>(t[p + 2])))
            return true;
    }
    return false;
}

} // namespace

Gleichungssendung glyphaSendung(const QString& gleichung)
{
    Gleichungssendung s;
    std::string t = toCp1252(gleichung.toUpper());
    replac("\xB2", "^2", t);
    replac(",", ".", t);
    replac("]", ")", t);
    replac("[", "(", t);
    replac("((", "(1(", t);

    if (hoeherePotenz(t)) {
        s.meldung = QString::fromUtf8(kNichtQuadratisch);
        return s;
    }
    bool zuLang = false;
    if (!quadrateAusschreiben(t, zuLang)) {
        s.meldung = QString::fromUtf8(kKlammernZuerst);
        return s;
    }
    if (zuLang) {
        s.meldung = QString::fromUtf8(kNichtQuadratisch);
        return s;
    }
    buchstabenZuX(t, s);
    for (int k = 1; k <= 1000; ++k) {
        const std::string zahl = std::to_string(k);
        replac("/" + zahl + "x", "x/" + zahl, t);
    }
    s.aufgabe = t;
    s.aufgabeSchreiben = true;
    if (s.variablenAnzahl > 1)
        s.meldung = QString::fromUtf8(kMehrereVariable);
    return s;
}

Gleichungssendung aequorSendung(const QString& gleichung)
{
    Gleichungssendung s;
    std::string t = toCp1252(gleichung.toUpper());
    buchstabenZuX(t, s);
    s.aufgabe = t;
    s.aufgabeSchreiben = true;
    if (s.variablenAnzahl > 1)
        s.meldung = QString::fromUtf8(kMehrereVariable);
    return s;
}

Systemsendung eqsolvaSendung(const QString& gleichung1, const QString& gleichung2)
{
    Systemsendung s;
    std::string g1 = toCp1252(gleichung1.toUpper());
    std::string g2 = toCp1252(gleichung2.toUpper());
    for (char c = 'A'; c <= 'Z'; ++c) {
        if (g1.find(c) == std::string::npos && g2.find(c) == std::string::npos)
            continue;
        ++s.variablenAnzahl;
        if (s.variablenAnzahl == 1)
            s.erste = c;
        else if (s.variablenAnzahl == 2)
            s.zweite = c;
    }
    if (s.variablenAnzahl >= 3) {
        s.meldung = QString::fromUtf8(kZuVieleVariable);
        return s;
    }
    // Character by character, so that a letter put in is never mapped again.
    for (std::string* g : {&g1, &g2})
        for (char& z : *g) {
            if (s.erste && z == s.erste)
                z = 'x';
            else if (s.zweite && z == s.zweite)
                z = 'y';
        }
    s.aufgabe = {g1, g2};
    return s;
}

QString glyphaAntwort(std::string antwort, char variable, bool einzeln)
{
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
    return !leer(antwort) && !enthaelt(antwort, "Nicht linear");
}

QStringList listenGleichungen(const QString& liste)
{
    QString t = liste;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList zeilen = t.split(QLatin1Char('\n'));
    if (zeilen.size() > kHoechsteListengleichungen)
        zeilen = zeilen.mid(0, kHoechsteListengleichungen);
    return zeilen;
}

} // namespace kx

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
    return text.find(teil) != std::string::npos;
}

// A capital letter as the answers show it: in lower case; none is x.
char kleinerBuchstabe(char gross)
{
    return gross ? static_cast<char>(std::tolower(static_cast<unsigned char>(gross))) : 'x';
}

// The text with each variable of the equation (every letter that is no
// part of a word of the language, as the entry of equations reads it: the
// E of "E^" is exp, PI is pi) replaced by ersatz(the letter in upper
// case); the words stay as they are.
template <class Ersatz>
std::string variablenErsetzen(const std::string& t, Ersatz ersatz)
{
    return laeufeUmschreiben(t, laeufeLesen(t, Variablenlesart(lesarten::gleichung, {})),
                             [&](std::string& aus, const Laufstueck& s) {
                                 if (s.art == Laufteil::Variable)
                                     aus += ersatz(char(std::toupper(static_cast<unsigned char>(t[s.anfang]))));
                                 else
                                     aus.append(t, s.anfang, s.laenge);
                             });
}

// The different variables of the texts, A to Z in alphabetical order.
std::string variablenIn(std::initializer_list<const std::string*> texte)
{
    std::array<bool, 26> da{};
    for (const std::string* t : texte)
        variablenErsetzen(*t, [&](char c) {
            da[size_t(c - 'A')] = true;
            return c;
        });
    std::string v;
    for (size_t i = 0; i < da.size(); ++i)
        if (da[i])
            v += char('A' + i);
    return v;
}

// Counts the variables of the text and makes each one "x"; the last one in
// alphabetical order is remembered.
void buchstabenZuX(std::string& t, Gleichungssendung& s)
{
    const std::string v = variablenIn({&t});
    s.variablenAnzahl = int(v.size());
    s.variable = v.empty() ? 0 : v.back();
    t = variablenErsetzen(t, [](char) { return 'x'; });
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

QString fehlendeGleichung(const QString& gleichung)
{
    if (!gleichung.trimmed().isEmpty())
        return {};
    return englischeOberflaeche() ? QStringLiteral("The equation is missing.") : QStringLiteral("Die Gleichung fehlt.");
}

QString fehlendeGleichung(const QString& erste, const QString& zweite)
{
    const bool ohneErste = erste.trimmed().isEmpty(), ohneZweite = zweite.trimmed().isEmpty();
    const bool englisch = englischeOberflaeche();
    if (ohneErste && ohneZweite)
        return englisch ? QStringLiteral("Both equations are missing.") : QStringLiteral("Beide Gleichungen fehlen.");
    if (ohneErste)
        return englisch ? QStringLiteral("The first equation is missing.") : QStringLiteral("Die erste Gleichung fehlt.");
    if (ohneZweite)
        return englisch ? QStringLiteral("The second equation is missing.")
                        : QStringLiteral("Die zweite Gleichung fehlt.");
    return {};
}

Gleichungssendung glyphaSendung(const Auftragsterm& gleichung)
{
    Gleichungssendung s;
    std::string t = toCp1252(fromCp1252(gleichung.text()).toUpper());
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

Gleichungssendung aequorSendung(const Auftragsterm& gleichung)
{
    Gleichungssendung s;
    std::string t = toCp1252(fromCp1252(gleichung.text()).toUpper());
    buchstabenZuX(t, s);
    s.aufgabe = t;
    s.aufgabeSchreiben = true;
    if (s.variablenAnzahl > 1)
        s.meldung = QString::fromUtf8(kMehrereVariable);
    return s;
}

Systemsendung eqsolvaSendung(const Auftragsterm& gleichung1, const Auftragsterm& gleichung2)
{
    Systemsendung s;
    const std::string g[2] = {toCp1252(fromCp1252(gleichung1.text()).toUpper()),
                              toCp1252(fromCp1252(gleichung2.text()).toUpper())};
    const std::string v = variablenIn({&g[0], &g[1]});
    s.variablenAnzahl = int(v.size());
    if (!v.empty())
        s.erste = v[0];
    if (v.size() > 1)
        s.zweite = v[1];
    if (s.variablenAnzahl >= 3) {
        s.meldung = QString::fromUtf8(kZuVieleVariable);
        return s;
    }
    // Variable by variable, so that a letter put in is never mapped again.
    for (const std::string& t : g)
        s.aufgabe.push_back(variablenErsetzen(t, [&](char c) { return c == s.erste ? 'x' : 'y'; }));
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
    return !leer(antwort) && !enthaelt(antwort, "Nicht linear") && !enthaelt(antwort, "Gleichungen fehlen");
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

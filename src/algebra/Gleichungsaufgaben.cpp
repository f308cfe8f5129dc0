#include "algebra/Gleichungsaufgaben.h"

#include "algebra/Funktionswortmaske.h"
#include "common/Cp1252.h"
#include "shell/Rueckfrage.h"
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

// The equation in upper case with the words of the language hidden
// (funktionswoerterMaskieren), all but the letter E, which the programs
// read as a letter like any other.
QString woerterVerborgen(const QString& gross)
{
    static const QString e = funktionswoerterMaskieren(QStringLiteral("E"));
    return funktionswoerterMaskieren(gross).replace(e, QStringLiteral("E"));
}

// Counts the letters A to Z of the text that are no part of a word of the
// language and makes each one "x"; the last one found is remembered.
void buchstabenZuX(std::string& t, Gleichungssendung& s)
{
    QString q = woerterVerborgen(fromCp1252(t));
    for (char16_t c = u'A'; c <= u'Z'; ++c) {
        if (!q.contains(QChar(c)))
            continue;
        ++s.variablenAnzahl;
        s.variable = char(c);
        q.replace(QChar(c), QLatin1Char('x'));
    }
    t = toCp1252(funktionswoerterZurueck(q));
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

Auftragslesart gleichungsLesart(std::initializer_list<QString> gleichungen)
{
    Auftragslesart l;
    l.gleichung = true;
    l.eintrag = lesarten::gleichung;
    for (const QString& g : gleichungen) {
        const QString q = woerterVerborgen(g.toUpper());
        for (const QChar c : q)
            if (c >= u'A' && c <= u'Z' && l.variablen.find(char(c.toLower().unicode())) == std::string::npos)
                l.variablen += char(c.toLower().unicode());
    }
    // Each variable read as a value of its own, as (1): "ab" is a times b;
    // after pi with a "*", as the evaluator reads pi before a bracket as no
    // product.
    l.auswertbar = [](const QString&, const std::string& term) {
        static const QString pi = funktionswoerterMaskieren(QStringLiteral("PI"));
        const QString q = woerterVerborgen(fromCp1252(term).toUpper());
        QString t;
        for (qsizetype i = 0; i < q.size(); ++i) {
            if (q[i] < u'A' || q[i] > u'Z') {
                t += q[i];
                continue;
            }
            if (i > 0 && q[i - 1] == pi[0])
                t += QLatin1Char('*');
            t += QStringLiteral("(1)");
        }
        return toCp1252(funktionswoerterZurueck(t));
    };
    return l;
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
    QString g[2] = {woerterVerborgen(fromCp1252(gleichung1.text()).toUpper()),
                    woerterVerborgen(fromCp1252(gleichung2.text()).toUpper())};
    for (char c = 'A'; c <= 'Z'; ++c) {
        if (!g[0].contains(QLatin1Char(c)) && !g[1].contains(QLatin1Char(c)))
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
    for (QString& t : g) {
        for (QChar& z : t) {
            if (s.erste && z == QLatin1Char(s.erste))
                z = QLatin1Char('x');
            else if (s.zweite && z == QLatin1Char(s.zweite))
                z = QLatin1Char('y');
        }
        s.aufgabe.push_back(toCp1252(funktionswoerterZurueck(t)));
    }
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

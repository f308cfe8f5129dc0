#include "algebra/Algebraaufgaben.h"

#include "algebra/Funktionswortmaske.h"
#include "common/Cp1252.h"
#include "common/Dateizugriff.h"
#include "term/MathML.h"
#include "term/TermAuswerten.h"

#include "Polynom.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace kx {

namespace {

bool ziffer(char c)
{
    return c >= '0' && c <= '9';
}

std::string hex(const QColor& c)
{
    return c.name(QColor::HexRgb).toUpper().toStdString();
}

void mathmlZeilenAnhaengen(std::vector<std::string>& zeilen, const QString& term)
{
    // "²" and "³" are powers, as the task goes to the algebra program; the
    // formula would otherwise lose them.
    QString t = term;
    t.replace(QChar(0x00B2), QStringLiteral("^2"));
    t.replace(QChar(0x00B3), QStringLiteral("^3"));
    for (std::string& z : splitLines(MathMLText(toCp1252(t), MathMLVariante::Algebra)))
        zeilen.push_back(std::move(z));
    // splitLines leaves no empty piece after the last line end.
    while (!zeilen.empty() && zeilen.back().empty())
        zeilen.pop_back();
}

} // namespace

QStringList algebraZeilen(const QString& liste)
{
    QString text = liste;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList zeilen;
    for (QString z : text.split(QLatin1Char('\n'))) {
        z.remove(QLatin1Char(' '));
        if (z.isEmpty())
            continue;
        if (zeilen.size() == kHoechsteAlgebrazeilen)
            break;
        zeilen.push_back(z);
    }
    return zeilen;
}

std::string exponentKlammern(std::string t)
{
    t = "&" + t + std::string(10, '&');
    std::size_t p = 0;
    for (int durchgang = 0; durchgang < 12; ++durchgang) {
        p += 2;
        for (std::size_t i = std::max<std::size_t>(p, 1); i < t.size(); ++i) {
            if (t[i] != '^' || t[i - 1] != ')')
                continue;
            // The "(" that the ")" before the "^" closes.
            int zaehler = 0;
            std::size_t auf = std::string::npos;
            for (std::size_t k = i; k-- > 0;) {
                if (t[k] == ')')
                    ++zaehler;
                else if (t[k] == '(' && --zaehler == 0) {
                    auf = k;
                    break;
                }
            }
            if (auf == std::string::npos)
                continue;
            p = i;
            std::size_t ende = i + 1;
            while (ende < t.size() && ziffer(t[ende]))
                ++ende;
            t.insert(ende, 1, ')');
            t.insert(auf, 1, '(');
            break;
        }
    }
    std::erase(t, '&');
    return t;
}

std::string produktKlammern(std::string t)
{
    const auto grenze = [](char c, bool rechts) {
        return c == '+' || c == '-' || c == ')' || c == '(' || c == '#' || (rechts && c == '*');
    };
    for (std::size_t stern = t.find('*'); stern != std::string::npos; stern = t.find('*')) {
        t = "#" + t + "#";
        ++stern;
        std::size_t links = stern - 1;
        while (!grenze(t[links], false))
            --links;
        std::size_t rechts = stern + 1;
        while (!grenze(t[rechts], true))
            ++rechts;
        // From the right, so that the places found stay where they are.
        t.insert(rechts, 1, ')');
        t.replace(stern, 1, ")(");
        t.insert(links + 1, 1, '(');
        t = t.substr(1, t.size() - 2);
    }
    return t;
}

namespace {

// One bracket group: the ")" that closes the first "(" is the last character.
bool eineKlammer(const std::string& t)
{
    int tiefe = 0;
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i] == '(')
            ++tiefe;
        else if (t[i] == ')' && --tiefe == 0)
            return i == t.size() - 1;
        else if (tiefe == 0)
            return false;
    }
    return false;
}

// Every ")" closes a "(" before it, and every "(" is closed.
bool ausgeglichen(const std::string& t)
{
    int tiefe = 0;
    for (const char c : t) {
        if (c == '(')
            ++tiefe;
        else if (c == ')' && --tiefe < 0)
            return false;
    }
    return tiefe == 0;
}

bool istBuchstabe(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// A function word and one bracket group: "sin(x)", "sqr(a+b)".
bool funktionsaufruf(const std::string& t)
{
    const std::size_t auf = t.find('(');
    if (auf == 0 || auf == std::string::npos || !eineKlammer(t.substr(auf))
        || !std::all_of(t.begin(), t.begin() + std::ptrdiff_t(auf), istBuchstabe))
        return false;
    // The mask hides each function word (and the letter E) behind one
    // character of its own.
    const QString maske = funktionswoerterMaskieren(QString::fromLatin1(t.substr(0, auf)).toUpper());
    const QString e = funktionswoerterMaskieren(QStringLiteral("E"));
    return std::any_of(maske.begin(), maske.end(), [&e](QChar c) { return c.unicode() > 127 && c != e[0]; });
}

// The typed task read exactly, and each text of it with fixed terms in
// place compared with it.
class Aufgabenvergleich {
public:
    explicit Aufgabenvergleich(const std::string& getippt)
    {
        try {
            getippt_ = polynom::termLesen(getippt);
        } catch (const std::runtime_error&) {
            getippt_.reset();
        }
    }
    // Whether the text reads as the same term as the typed one; nothing
    // when the typed task cannot be read exactly (a function word, a power
    // that is no whole number, numbers beyond the range).
    std::optional<bool> gleich(const std::string& text) const
    {
        if (!getippt_)
            return std::nullopt;
        try {
            const polynom::Quotient t = polynom::termLesen(text);
            return getippt_->zaehler * t.nenner == t.zaehler * getippt_->nenner;
        } catch (const polynom::NichtLesbar&) {
            return false;
        } catch (const std::runtime_error&) {
            return std::nullopt;
        }
    }

private:
    std::optional<polynom::Quotient> getippt_;
};

// The task with each letter that stands for a fixed term (fuer[i] its
// index, -1 for the characters as typed) put back as that term in brackets.
std::string zurueckgesetzt(const std::string& t, const std::vector<int>& fuer,
                           const std::array<std::string, 5>& feste)
{
    std::string r;
    for (std::size_t i = 0; i < t.size(); ++i)
        r += fuer[i] < 0 ? std::string(1, t[i]) : "(" + feste[std::size_t(fuer[i])] + ")";
    return r;
}

// Where the fixed terms stand in the task as single capitals. A fixed term
// stands for its letter only where it is a whole operand: where the task
// with the letter put back as the bracketed term means the same as the
// task typed ("2(x-y)" holds x-y as one, "2x-y" does not, nor "12x" the
// number 2). Where the task cannot be read exactly, an occurrence in
// brackets of its own is one: the term is one bracket group or a function
// word with its bracket and no letter before it (in "sin(a+b)" the bracket
// is the sine's), or the task has a bracket around it. Text that a letter
// already replaced is no longer the task as typed, and such a letter is
// none of a word before the next occurrence.
void festeTermeEinsetzen(std::string& t, const std::array<QString, 5>& festeTerme,
                         const std::array<QString, 5>& ersatz)
{
    std::array<std::string, 5> feste;
    for (std::size_t i = 0; i < 5; ++i)
        feste[i] = toCp1252(festeTerme[i]);
    const Aufgabenvergleich vergleich(t);
    std::vector<int> fuer(t.size(), -1);
    for (std::size_t i = 0; i < 5; ++i) {
        const std::string& f = feste[i];
        if (ersatz[i].size() != 1 || f.empty() || !ausgeglichen(f))
            continue;
        const char buchstabe = char(ersatz[i][0].unicode());
        for (std::size_t p = t.find(f); p != std::string::npos; p = t.find(f, p + 1)) {
            const auto anfang = fuer.begin() + std::ptrdiff_t(p);
            if (std::any_of(anfang, anfang + std::ptrdiff_t(f.size()), [](int k) { return k >= 0; }))
                continue;
            std::string neu = t;
            neu.replace(p, f.size(), 1, buchstabe);
            std::vector<int> neuFuer = fuer;
            neuFuer.erase(neuFuer.begin() + std::ptrdiff_t(p), neuFuer.begin() + std::ptrdiff_t(p + f.size()));
            neuFuer.insert(neuFuer.begin() + std::ptrdiff_t(p), int(i));
            // A letter that stands for a fixed term is no letter of a word.
            const bool buchstabeVor = p > 0 && istBuchstabe(t[p - 1]) && fuer[p - 1] < 0;
            bool ganz;
            if (const std::optional<bool> gleich = vergleich.gleich(zurueckgesetzt(neu, neuFuer, feste)))
                ganz = *gleich;
            else
                ganz = ((eineKlammer(f) || funktionsaufruf(f)) && !buchstabeVor)
                       || (p > 0 && t[p - 1] == '(' && p + f.size() < t.size() && t[p + f.size()] == ')');
            if (!ganz)
                continue;
            // Beside letters the capital could make a word of the term
            // syntax with them ("tAn", "Abs"): a product sign keeps it one
            // factor of its own.
            if (polynom::wortAnStelle(neu, p)) {
                if (p + 1 < neu.size() && istBuchstabe(neu[p + 1])) {
                    neu.insert(p + 1, 1, '*');
                    neuFuer.insert(neuFuer.begin() + std::ptrdiff_t(p + 1), -1);
                }
                if (p > 0 && istBuchstabe(neu[p - 1])) {
                    neu.insert(p, 1, '*');
                    neuFuer.insert(neuFuer.begin() + std::ptrdiff_t(p), -1);
                }
            }
            t = std::move(neu);
            fuer = std::move(neuFuer);
        }
    }
}

// The steps after the fixed terms that both senders share.
void potenzenUndZahlen(std::string& t)
{
    if (t.find('^') != std::string::npos)
        t = exponentKlammern(t);
    replac(",", ".", t);
    replac("\xB2", "^2", t);
    replac("\xB3", "^3", t);
}

} // namespace

Algebrasendung algebraSendung(const QString& zeile, const std::array<QString, 5>& festeTerme)
{
    Algebrasendung s;
    QString term = zeile;
    term.remove(QLatin1Char(' '));
    s.kombiText = term;
    term.replace(QChar(0xB7), QLatin1Char('*'));
    s.term = term;
    if (term.contains(QStringLiteral("*-")) || term.contains(QStringLiteral("*+"))) {
        s.abgelehnt = true;
        return s;
    }
    static const char buchstaben[] = "ABCDE";
    std::string t = toCp1252(term);
    for (int i = 0; i < 5; ++i)
        if (!festeTerme[i].isEmpty() && t.find(buchstaben[i]) == std::string::npos)
            s.ersatz[i] = QString(QLatin1Char(buchstaben[i]));
    festeTermeEinsetzen(t, festeTerme, s.ersatz);
    potenzenUndZahlen(t);
    t = produktKlammern(t);
    replac("()", "", t);
    s.aufgabe = t;
    return s;
}

std::string probeAufgabe(const QString& ausdruck)
{
    QString term = ausdruck;
    term.remove(QLatin1Char(' '));
    term.replace(QChar(0xB7), QLatin1Char('*'));
    std::string t = toCp1252(term);
    potenzenUndZahlen(t);
    replac("()", "", t);
    return t;
}

namespace {

bool zahlzeichen(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.') || c == QLatin1Char(',');
}

bool eineZahl(const QString& t)
{
    const qsizetype trenner = t.count(QLatin1Char('.')) + t.count(QLatin1Char(','));
    return trenner <= 1 && t.size() > trenner && std::all_of(t.begin(), t.end(), zahlzeichen);
}

// A fixed term put in place of its letter, between the characters vor and
// nach of the answer (0 at an end). The letter was one factor ("A^2", "2A"),
// so the term must stay one: in brackets, unless it is one bracket group or
// one letter, or a number that no digit, point or comma joins, and no letter
// or bracket precedes.
QString alsFaktor(const QString& term, QChar vor, QChar nach)
{
    if ((term.size() == 1 && term[0].isLetter()) || eineKlammer(toCp1252(term)))
        return term;
    if (eineZahl(term) && !zahlzeichen(vor) && !vor.isLetter() && vor != QLatin1Char(')') && !zahlzeichen(nach))
        return term;
    return QLatin1Char('(') + term + QLatin1Char(')');
}

} // namespace

QString algebraAntwort(const QString& antwort, const std::array<QString, 5>& festeTerme,
                       const std::array<QString, 5>& ersatz)
{
    QString a = antwort;
    for (int i = 0; i < 5; ++i) {
        if (ersatz[i].size() != 1)
            continue;
        const QChar buchstabe = ersatz[i][0];
        QString neu;
        for (qsizetype p = 0; p < a.size(); ++p) {
            if (a[p] != buchstabe) {
                neu += a[p];
                continue;
            }
            const QChar vor = neu.isEmpty() ? QChar() : neu.back();
            const QChar nach = p + 1 < a.size() ? a[p + 1] : QChar();
            QString term = alsFaktor(festeTerme[i], vor, nach);
            // A letter put back beside letters must not make a word with
            // them ("Aan" with t for A is no tangent).
            if (term.size() == 1 && term[0].isLetter()
                && polynom::wortAnStelle(toCp1252(neu + term + a.mid(p + 1)), std::size_t(toCp1252(neu).size())))
                term = QLatin1Char('(') + term + QLatin1Char(')');
            neu += term;
        }
        a = neu;
    }
    return a;
}

Algebraergebnisse algebraErgebnisseLesen(const QString& text2)
{
    Algebraergebnisse e;
    QString rest = text2 + QStringLiteral("\r\n");
    const QString ende = QStringLiteral("\r\n");
    while (rest.contains(ende) && rest.size() >= 4 && e.aufgaben.size() < kHoechsteAlgebrazeilen) {
        const qsizetype p = rest.indexOf(ende);
        const QString zeile = rest.left(p);
        rest = rest.mid(p + 2);
        const qsizetype gleich = zeile.indexOf(QLatin1Char('='));
        if (gleich >= 0) {
            e.aufgaben.push_back(zeile.left(gleich));
            e.ergebnisse.push_back(zeile.mid(gleich + 1));
        } else if (!QString(zeile).remove(QLatin1Char(' ')).isEmpty()) {
            e.aufgaben.push_back(QString());
            e.ergebnisse.push_back(zeile);
        }
    }
    return e;
}

std::vector<std::string> algebraMathMLSeite(const QStringList& aufgaben, const QStringList& ergebnisse,
                                            const QColor& hintergrund, const QColor& antwortfarbe)
{
    std::vector<std::string> zeilen = mathmlSeitenkopf();
    zeilen.push_back("<BODY bgcolor=\"" + hex(hintergrund) + "\">");
    const qsizetype n = std::min(aufgaben.size(), ergebnisse.size());
    for (qsizetype i = 0; i < n; ++i) {
        mathmlZeilenAnhaengen(zeilen, aufgaben[i]);
        zeilen.emplace_back();
        zeilen.emplace_back("&nbsp;&nbsp; = &nbsp;");
        zeilen.push_back("<font color=\"" + hex(antwortfarbe) + "\">");
        mathmlZeilenAnhaengen(zeilen, ergebnisse[i]);
        zeilen.emplace_back();
        zeilen.emplace_back("</font>");
        zeilen.emplace_back("<br><br>");
    }
    zeilen.emplace_back("</BODY>");
    zeilen.emplace_back("</HTML>");
    zeilen.emplace_back();
    return zeilen;
}

QString algebraMathMLPfad()
{
    return formelOrdnerDatei(QStringLiteral("algebramathml.htm"));
}

bool algebraMathMLSchreiben(const QStringList& aufgaben, const QStringList& ergebnisse,
                            const QColor& hintergrund, const QColor& antwortfarbe, QString* grund)
{
    const QString pfad = algebraMathMLPfad();
    if (const Dateigrund g = ordnerAnlegen(QFileInfo(pfad).absolutePath()); g != Dateigrund::Keiner) {
        if (grund)
            *grund = dateigrundText(g);
        return false;
    }
    return writeLines(pfad, algebraMathMLSeite(aufgaben, ergebnisse, hintergrund, antwortfarbe), grund);
}

} // namespace kx

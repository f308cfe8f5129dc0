#include "analysis/Auftragsterm.h"

#include "analysis/Eingabeterm.h"
#include "common/Cp1252.h"
#include "common/Zahlformat.h"
#include "render/Graph.h"
#include "render/Variablenersatz.h"
#include "shell/ShellZustand.h"
#include "term/TermAuswerten.h"
#include "term/TermBand.h"
#include "term/Termwoerter.h"

#include <QStringList>

#include <array>
#include <cmath>
#include <utility>
#include <vector>

namespace kx {

namespace {

using Slots = std::array<std::string, 11>;

// A definition as it is put into a term: the right side of "k = 2,5", no
// blanks, "·" as "*".
std::string definitionstext(int slot)
{
    QString d = shellZustand().nutzerDefinitionen[size_t(slot)];
    d = d.mid(d.indexOf(QLatin1Char('=')) + 1);
    d.remove(QLatin1Char(' '));
    d.replace(QChar(0x00B7), QLatin1Char('*'));
    return toCp1252(d);
}

// The constants a term needs: those whose placeholder it holds, and those
// the definitions of these name, read as their evaluation reads them (a
// definition names the constants before it).
std::array<bool, 11> gebrauchteKonstanten(const std::string& term)
{
    const Slots namen = konstantennamen();
    std::array<bool, 11> gebraucht{};
    for (int i = 1; i <= 10; ++i)
        gebraucht[size_t(i)] =
            !namen[size_t(i)].empty() && term.find(konstantenPlatzhalter(i)) != std::string::npos;
    for (int i = 10; i >= 2; --i) {
        if (!gebraucht[size_t(i)])
            continue;
        const std::array<bool, 11> genannt = genannteKonstanten(definitionstext(i), i);
        for (int j = 1; j < i; ++j)
            gebraucht[size_t(j)] = gebraucht[size_t(j)] || genannt[size_t(j)];
    }
    return gebraucht;
}

// What stands for each constant the term needs in the text sent: its value
// (every digit, as the drawing puts it in), or, where the value depends on
// x or does not exist, its definition, with the constants before it put in
// the same way.
Slots konstantenEinsaetze(const std::array<bool, 11>& gebraucht)
{
    const Slots namen = konstantennamen();
    Slots einsatz;
    for (int i = 1; i <= 10; ++i) {
        if (!gebraucht[size_t(i)])
            continue;
        std::vector<int> plaetze;
        const std::vector<std::string> vorher = konstantennamenVor(i, plaetze);
        const std::string d =
            namenErsetzen(definitionstext(i), Variablenlesart(lesarten::definition, vorher), [&](size_t k) {
                const int j = plaetze[k];
                return gebraucht[size_t(j)] ? "(" + einsatz[size_t(j)] + ")" : namen[size_t(j)];
            });
        TermMaschine maschine;
        const bool mitX = maschine.vorbereiten(d).find(char(detail::kPlatzX)) != std::string::npos;
        bool fehler = false;
        const double wert = maschine.wert(0, false, fehler);
        const std::optional<std::string> zahl = zahlTextAlleStellen(wert);
        einsatz[size_t(i)] = !mitX && !fehler && std::isfinite(wert) && zahl ? *zahl : d;
    }
    return einsatz;
}

// A message of the check quotes the text it read the runs in; the drawing's
// check quotes the term without blanks.
QString zitatTauschen(QString meldung, const QString& alt, const QString& neu)
{
    if (alt == neu)
        return meldung;
    const std::pair<QString, QString> zeichen[] = {{QString::fromUtf8("\u201E"), QString::fromUtf8("\u201C")},
                                                   {QStringLiteral("\""), QStringLiteral("\"")}};
    for (const auto& [auf, zu] : zeichen) {
        const QString zitat = auf + alt + zu;
        if (const qsizetype p = meldung.indexOf(zitat); p >= 0)
            return meldung.replace(p, zitat.size(), auf + neu + zu);
    }
    return meldung;
}

std::string verbunden(const std::vector<std::string>& teile, const std::string& zwischen)
{
    std::string t;
    for (size_t i = 0; i < teile.size(); ++i)
        t += (i > 0 ? zwischen : std::string()) + teile[i];
    return t;
}

} // namespace

Auftragspruefung auftragstermPruefen(const QString& text, const Auftragslesart& lesart)
{
    Auftragspruefung p;
    // The text sent, with the constants' placeholders, and the term the
    // evaluator reads, as the window's drawing takes it.
    std::string senden;
    Eingabeterm e{{}, {}, lesart.eintrag};
    if (lesart.gleichung) {
        if (text.trimmed().isEmpty()) {
            p.term = Auftragsterm(std::string(), text);
            return p;
        }
        // A constant's name is a word of its own also beside a variable
        // that is no x ("Ra" is R times a), so it is put in by name.
        std::vector<int> plaetze;
        const std::vector<std::string> namen = konstantennamenVor(11, plaetze);
        std::vector<std::string> seiten;
        for (const QString& seite : text.split(QLatin1Char('='))) {
            std::string t = EingabetermHolen(QStringLiteral("=") + seite, SchrittKeiner, lesart.eintrag).term;
            // Each name whole, in exactly its case, with a "*" after pi; the
            // equation's other letters are its variables ("Ra" is R times a).
            if (lesart.konstanten) {
                Variablenlesart art(lesart.eintrag, namen);
                art.variablen = lesart.variablen;
                art.namenVorBuchstaben = true;
                t = namenErsetzen(t, art, [&](size_t k) {
                    return std::string(1, konstantenPlatzhalter(plaetze[k]));
                });
            }
            seiten.push_back(std::move(t));
        }
        senden = verbunden(seiten, "=");
        e.term = "(" + verbunden(seiten, ")-(") + ")";
        e.beschriftung = text;
        e.getippt = text;
        e.getippt.replace(QChar(0x00B7), QLatin1Char('*'));
    } else {
        e = EingabetermHolen(text, SchrittLeerNull | (lesart.konstanten ? SchrittKonstanten : SchrittKeiner),
                             lesart.eintrag);
        senden = e.term;
    }
    if (lesart.auswertbar)
        e.term = lesart.auswertbar(text, e.term);

    // The check of TermZeichenbar, which tells the user itself.
    QString typed = e.beschriftung;
    typed.replace(QChar(0x00B7), QLatin1Char('*'));
    const QString laeufe = e.getippt.isEmpty() ? typed : e.getippt;
    if (const QString fehler = getippteWoerterFehler(laeufe, lesart.eintrag, lesart.variablen, e.term);
        !fehler.isEmpty()) {
        p.meldung = zitatTauschen(fehler, laeufe, typed);
        return p;
    }
    // A placeholder is replaced by its constant's value in brackets; any
    // value reads the same way.
    std::string lesbar;
    for (const char c : e.term)
        lesbar += istKonstantenPlatzhalter(static_cast<unsigned char>(c)) ? std::string("(1)") : std::string(1, c);
    if (const Termbefund befund = TermBefund(lesbar); befund != Termbefund::Lesbar) {
        p.meldung = TermfehlerText(typed, befund, lesbar, lesart.eintrag.komplex);
        return p;
    }
    const std::array<bool, 11> gebraucht = gebrauchteKonstanten(e.term + senden);
    for (int i = 1; i <= 10; ++i)
        if (gebraucht[size_t(i)])
            if (const QString fehler = konstantenDefinitionFehler(i); !fehler.isEmpty()) {
                p.meldung = fehler;
                return p;
            }

    const Slots einsatz = konstantenEinsaetze(gebraucht);
    std::string aus;
    for (const char c : senden) {
        const unsigned char b = static_cast<unsigned char>(c);
        if (istKonstantenPlatzhalter(b))
            aus += produktZeichen(aus.empty() ? 0 : aus.back()) + "("
                   + einsatz[size_t(b - static_cast<unsigned char>(konstantenPlatzhalter(1)) + 1)] + ")";
        else
            aus += c;
    }
    p.term = Auftragsterm(std::move(aus), text);
    return p;
}

Auftragslesart termLesart(bool konstanten)
{
    Auftragslesart l;
    l.eintrag = lesarten::funktion;
    l.konstanten = konstanten;
    return l;
}

} // namespace kx

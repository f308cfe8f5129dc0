/*
 * Builds the text that a sibling program receives from a read term: each placeholder byte of a
 * user constant becomes the constant's value in brackets, or its definition when the value depends
 * on x or cannot be computed. auftragstermPruefen runs the typed text through getipptenTermLesen
 * and calls auftragstext only on a term that check accepted. A refused text gives a message and no
 * term. auftragstermAus skips the check for a term its window has read already.
 */
#include "analysis/Auftragsterm.h"

#include "analysis/Eingabeterm.h"
#include "shell/Rueckfrage.h"
#include "shell/Termpruefung.h"
#include "common/Cp1252.h"
#include "common/Termzahl.h"
#include "common/Zahlformat.h"
#include "render/Graph.h"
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

using Slots = std::array<std::string, kAlleKonstanten>;

// What stands for each constant the term needs in the text sent: its value
// (every digit, as the drawing puts it in), or, where the value depends on
// x or does not exist, its definition, with the constants before it put in
// the same way.
Slots konstantenEinsaetze(const std::array<bool, kAlleKonstanten>& gebraucht)
{
    const Slots namen = konstantennamen();
    Slots einsatz;
    // Constants are filled in ascending order, so a definition can use the slots of the earlier
    // constants already done. A needed earlier constant goes in bracketed, while an unneeded one
    // keeps its name. If a is 3 and b is defined as 2·a, b's definition becomes 2·(3) and b's slot
    // "6".
    for (int i = 1; i <= kNutzerkonstanten; ++i) {
        if (!gebraucht[size_t(i)])
            continue;
        std::vector<int> plaetze;
        const std::vector<std::string> vorher = konstantennamenVor(i, plaetze);
        const std::string d =
            namenErsetzen(konstantendefinitionstext(i), Variablenlesart(lesarten::definition, vorher), [&](size_t k) {
                const int j = plaetze[k];
                return gebraucht[size_t(j)] ? "(" + einsatz[size_t(j)] + ")" : namen[size_t(j)];
            });
        TermMaschine maschine;
        // The x placeholder byte in the prepared definition means that the value depends on x.
        const bool mitX = maschine.vorbereiten(d).find(char(detail::kPlatzX)) != std::string::npos;
        bool fehler = false;
        // The definition is evaluated at x 0. Its value replaces it only if it has no x, no error,
        // a finite result and a text from termzahl.
        const double wert = maschine.wert(0, false, fehler);
        const std::optional<std::string> zahl = termzahl(wert, Termstelle::Allein);
        einsatz[size_t(i)] = !mitX && !fehler && std::isfinite(wert) && zahl ? *zahl : d;
    }
    return einsatz;
}

// The read text with each placeholder as the constant's value in brackets.
std::string auftragstext(const GelesenerTerm& t)
{
    const std::string& senden = t.text();
    const Slots einsatz = konstantenEinsaetze(gebrauchteKonstanten(senden));
    std::string aus;
    for (const char c : senden) {
        const unsigned char b = static_cast<unsigned char>(c);
        // The slot index is the placeholder byte's distance from the first placeholder, plus 1;
        // before the bracket comes what produktZeichen gives for the last character written, or
        // for 0 at the start.
        if (istKonstantenPlatzhalter(b))
            aus += produktZeichen(aus.empty() ? 0 : aus.back()) + "("
                   + einsatz[size_t(b - static_cast<unsigned char>(konstantenPlatzhalter(1)) + 1)] + ")";
        else
            aus += c;
    }
    return aus;
}

} // namespace

Auftragsterm auftragstermAus(const GelesenerTerm& t)
{
    return Auftragsterm(auftragstext(t), t.zitat());
}

Auftragspruefung auftragstermPruefen(const QString& text, const Lesart& lesart)
{
    Auftragspruefung p;
    // An empty equation is sent empty and unchecked, keeping the typed text.
    if (lesart.gleichung && text.trimmed().isEmpty()) {
        p.term = Auftragsterm(std::string(), text);
        return p;
    }
    if (!lesart.gleichung)
        if (const std::optional<Termablehnung> a = zweitesGleich(text)) {
            p.meldung = a->text(englischeOberflaeche());
            return p;
        }
    // For an equation, -1 makes mid(0) keep the whole text. For a term, reading starts after the
    // first "=", and a text without one is read whole: "f(x)=x^2" sends "x^2".
    const qsizetype gleich = lesart.gleichung ? -1 : text.indexOf(QLatin1Char('='));
    const Termlesung t = getipptenTermLesen(Termeingabe::wieGetippt(text.mid(gleich + 1), lesart), Leertext::Null);
    if (const Termablehnung* a = std::get_if<Termablehnung>(&t)) {
        p.meldung = a->text(englischeOberflaeche());
        return p;
    }
    p.term = Auftragsterm(auftragstext(std::get<GelesenerTerm>(t)), text);
    return p;
}

} // namespace kx

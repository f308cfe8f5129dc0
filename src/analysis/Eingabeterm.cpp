/*
 * Reads the input-bar text into a term, in two forms: eingabetermPruefen hands back the read term
 * or the refusal, and eingabetermLesen reports any refusal itself. A second "=" is refused on the
 * whole text before the text after the first "=" goes to getipptenTermLesen. satztermSchreiben
 * writes a read term for a sheet record, and gespeichertenTermLesen reads such a record back from
 * cp1252, silently.
 */
#include "analysis/Eingabeterm.h"

#include "common/Cp1252.h"
#include "common/Oberflaechensprache.h"
#include "shell/Hauptfenster.h"
#include "shell/Rueckfrage.h"
#include "term/Einsetzen.h"

#include <string_view>
#include <vector>

namespace kx {

QString nachGleich(const QString& text)
{
    const qsizetype gleich = text.indexOf(QLatin1Char('='));
    // The cut starts right after the "=", so blanks are kept: " y = 2x" gives " 2x".
    return gleich < 0 ? text : text.mid(gleich + 1);
}

std::optional<Termablehnung> zweitesGleich(const QString& eingabe)
{
    const qsizetype gleich = eingabe.indexOf(QLatin1Char('='));
    // The second search starts after the first "=": "y = 3x" passes, while "y = y = 3x" is
    // refused.
    if (gleich < 0 || eingabe.indexOf(QLatin1Char('='), gleich + 1) < 0)
        return std::nullopt;
    return Termablehnung{Termablehnung::Grund::ZweitesGleich, eingabe, QStringLiteral("="), {}};
}

Termlesung eingabetermPruefen(const QString& eingabe, const Lesart& lesart)
{
    // Checked on the whole text before nachGleich cuts it, so the refusal quotes the input as
    // typed.
    if (std::optional<Termablehnung> a = zweitesGleich(eingabe))
        return *std::move(a);
    return getipptenTermLesen(Termeingabe::wieGetippt(nachGleich(eingabe), lesart), Leertext::Null);
}

void eingabeAblehnungMelden(const Termablehnung& a)
{
    warnen(hauptfenster(), QStringLiteral("Kurvanix"), a.text(englischeOberflaeche()));
}

std::optional<GelesenerTerm> eingabetermLesen(const QString& eingabe, const Lesart& lesart)
{
    Termlesung t = eingabetermPruefen(eingabe, lesart);
    if (const Termablehnung* a = std::get_if<Termablehnung>(&t)) {
        eingabeAblehnungMelden(*a);
        return std::nullopt;
    }
    // Reached only when the reading is not a refusal.
    return std::get<GelesenerTerm>(std::move(t));
}

Satzterm satztermSchreiben(const GelesenerTerm& g)
{
    // Each letter goes in as itself, in the case its entry lists it; a
    // variable always goes in.
    const std::string_view buchstaben = g.lesart().variablen;
    std::vector<Einsetzung> werte;
    for (const char c : buchstaben)
        werte.push_back({c, Einsetzwert::variable(c)});
    // Each letter of the entry maps to itself as a variable; where the substitution gives nothing,
    // the record keeps the text as read.
    return Satzterm(werteEinsetzen(g.vorlage(), buchstaben, werte).value_or(g.text()));
}

std::optional<GelesenerTerm> gespeichertenTermLesen(const std::string& gespeichert, const Lesart& lesart)
{
    // The record is decoded from cp1252 first; a refusal is dropped without any message.
    Termlesung l = getipptenTermLesen(Termeingabe::gespeichert(fromCp1252(gespeichert), lesart), Leertext::Null);
    if (GelesenerTerm* g = std::get_if<GelesenerTerm>(&l))
        return std::move(*g);
    return std::nullopt;
}

} // namespace kx

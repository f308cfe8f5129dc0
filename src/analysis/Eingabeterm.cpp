#include "analysis/Eingabeterm.h"

#include "common/Cp1252.h"
#include "common/Tippabstand.h"
#include "render/Graph.h"
#include "render/Variablenersatz.h"
#include "shell/Hauptfenster.h"
#include "shell/Rueckfrage.h"
#include "shell/ShellZustand.h"
#include "term/TermAuswerten.h"
#include "term/Termlaeufe.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <vector>

namespace kx {

void KonstantennamenErsetzen(std::string& term, const Lesart& lesart)
{
    std::vector<int> plaetze;
    const Variablenlesart art = konstantenLesart(lesart, plaetze);
    if (plaetze.empty())
        return;
    // The placeholder becomes the constant's value in brackets.
    term = namenErsetzen(term, art, [&](size_t i) { return std::string(1, konstantenPlatzhalter(plaetze[i])); });
}

QString nachGleich(const QString& text)
{
    const qsizetype gleich = text.indexOf(QLatin1Char('='));
    return gleich < 0 ? text : text.mid(gleich + 1);
}

namespace {

std::optional<GelesenerTerm> eingabeGelesen(const Termeingabe& e)
{
    Termlesung t = getipptenTermLesen(e);
    if (const Termablehnung* a = std::get_if<Termablehnung>(&t)) {
        warnen(hauptfenster(), QStringLiteral("Kurvanix"), a->text(englischeOberflaeche()));
        return std::nullopt;
    }
    return std::get<GelesenerTerm>(std::move(t));
}

} // namespace

std::optional<GelesenerTerm> eingabetermLesen(const QString& eingabe, const Lesart& lesart)
{
    return eingabeGelesen(Termeingabe::wieGetippt(nachGleich(eingabe), lesart));
}

std::optional<GelesenerTerm> fenstertermLesen(const QString& eingabe, const Lesart& lesart,
                                              const std::string& fensterterm)
{
    return eingabeGelesen(Termeingabe::mitFensterterm(nachGleich(eingabe), lesart, fensterterm));
}

std::string fensterRohterm(const QString& eingabe)
{
    QString t = nachGleich(eingabe);
    t.remove(QLatin1Char(' '));
    if (t.isEmpty())
        t = QStringLiteral("0");
    t.replace(QChar(0x00B7), QLatin1Char('*'));
    return toCp1252(t);
}

} // namespace kx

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

Eingabeterm EingabetermHolen(const QString& eingabe, unsigned schritte, const Lesart& lesart)
{
    QString t = eingabe;
    const qsizetype gleich = t.indexOf(QLatin1Char('='));
    if (gleich >= 0)
        t = t.mid(gleich + 1);
    Eingabeterm e{{}, {}, lesart};
    e.getippt = t;
    e.getippt.replace(QChar(0x00B7), QLatin1Char('*'));
    t.remove(QLatin1Char(' '));
    if ((schritte & SchrittLeerNull) && t.isEmpty())
        t = QStringLiteral("0");

    e.beschriftung = t;
    t.replace(QChar(0x00B7), QLatin1Char('*'));
    e.term = toCp1252(t);
    if (schritte & SchrittKonstanten)
        KonstantennamenErsetzen(e.term, lesart);
    if (schritte & SchrittNormieren)
        TermNormieren(e.term);
    return e;
}


bool TermZeichenbar(const Eingabeterm& e)
{
    // The runs are read in the text as typed, blanks kept; the window's own
    // term decides which constants it reads.
    const Termlesung t =
        getipptenTermLesen({e.getippt.isEmpty() ? e.beschriftung : e.getippt, e.lesart, kAlleKonstanten, e.term});
    if (const Termablehnung* a = std::get_if<Termablehnung>(&t)) {
        warnen(hauptfenster(), QStringLiteral("Kurvanix"), a->text(englischeOberflaeche()));
        return false;
    }
    return true;
}

} // namespace kx

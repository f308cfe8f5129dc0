#pragma once
// One fuzz input as a sheet file: checked, applied to sheet 1, written back
// and checked again, then replayed onto the sheet's picture (as after a
// zoom), into the TeX and the SVG text and onto a printer page that keeps
// what it is given, with every kind's renderer and cost as the program
// registers them. The rules: a refused file says why;
// an accepted one survives its own round trip; the exports and what the
// printer page records stay within what the formats hold for the list and
// what its records cost (no loop runs away), and so do the points the terms
// evaluate over all four outputs; the redraw ends.
// The work is counted, so that a slow machine cannot fail an input and a fast
// one cannot pass a runaway loop; the harness's time limit only catches a
// hang. Used by the fuzz harness and by the test that replays the kept
// inputs.
#include "Fensteranmeldung.h"
#include "common/Cp1252.h"
#include "render/Ausgabeziele.h"
#include "render/Canvas.h"
#include "render/Zeichenziel.h"
#include "sheets/BlattNeuZeichnen.h"
#include "sheets/Blattkosten.h"
#include "sheets/BlattZustand.h"
#include "sheets/Blattdatei.h"
#include "shell/ShellZustand.h"
#include "term/TermAuswerten.h"

#include <QPainter>
#include <QPicture>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace kxfuzz {

// The bytes an export of a list may take, by the sizes of its formats: per
// record a curve over every pixel column of the widest sheet the size
// dialog makes, with a few points of a few numbers each in every column;
// and per unit of what the records cost (a step of the loops their numbers
// size), one shape: a painter call with its points and pen as the page
// records it, or a line of the TeX or SVG text. A sheet at its budget with
// 500 records stays a few hundred MB below the replay's memory limit, so
// that an export that runs away is found by these counts, not by memory.
inline std::size_t exportJeObjekt()
{
    constexpr std::size_t punkteJeSpalte = 4, bytesJePunkt = 16;
    return std::size_t(kx::bildBreite(kx::groessteErweiterungX)) * punkteJeSpalte * bytesJePunkt;
}
inline constexpr std::size_t exportJeKosten = 96;

// Points the terms of a list may evaluate over its four outputs: per record
// (a graph evaluates each pixel column of the picture and of the page, more
// of them near its poles), and per step of the loops its records run (a few
// terms a step; the values a record keeps, a function series' sums among
// them, are evaluated for its first output only). A loop that runs away goes
// far beyond them: the kept inputs reach at most about five points a step (a
// function series, whose step is weighed) and a tenth of the points a record
// has.
inline constexpr long long auswertungenJeObjekt = 16 * 1024;
inline constexpr long long auswertungenJeSchritt = 8;

inline bool blattdateiEingabePruefen(const std::uint8_t* daten, std::size_t groesse)
{
    kx::termZustandZuruecksetzen();
    kx::renderZustandZuruecksetzen();
    kx::blattZustandZuruecksetzen();
    // Every kind with its renderer and its cost, as the program registers them.
    kx::alleArtenEintragen();

    std::vector<QString> zeilen;
    for (const std::string& z : kx::splitLines(std::string_view(reinterpret_cast<const char*>(daten), groesse)))
        zeilen.push_back(kx::fromCp1252(z));
    kx::Blattliste liste;
    QString grund;
    if (!kx::blattdateiPruefen(zeilen, liste, &grund))
        return !grund.isEmpty();

    kx::blattlisteAnwenden(liste, 1, kx::blattZustand());
    kx::Blattliste wieder;
    if (!kx::blattdateiPruefen(kx::blattdateiZeilen(kx::blattZustand().blattObjekte, 1), wieder, &grund))
        return false;
    if (wieder.anzahl != liste.anzahl || wieder.mitZusatzfeldern != liste.mitZusatzfeldern)
        return false;
    for (std::size_t k = 0; k < liste.objekte.size(); ++k)
        for (std::size_t f = 2; f < liste.objekte[k].size(); ++f)
            if (wieder.objekte[k][f].text() != liste.objekte[k][f].text())
                return false;

    const long long auswertungenVorher = kx::termZustand().auswertungen;
    {
        kx::BildCanvas bild;
        kx::renderZustand().ziele.anmelden(1, &bild);
        kx::BlattNeuZeichnen(1, kx::Ausgabeart::Bildschirm);
        kx::renderZustand().ziele.abmelden(1);
    }

    const long long kosten = std::max(0LL, kx::blattKosten(1));
    const std::size_t grenze = exportJeObjekt() * std::size_t(liste.anzahl) + exportJeKosten * std::size_t(kosten);
    if (kx::texExportMoeglich(1) && kx::blattTexAufbauen(1).size() > grenze)
        return false;
    if (kx::blattSvgAufbauen(1, 340, 15).size() > grenze)
        return false;

    QPicture seite;
    {
        QPainter maler(&seite);
        kx::DruckerCanvas drucker(&maler, QRectF(0, 0, 2480, 3508));
        kx::renderZustand().ziele.anmelden(kx::ziel::drucker, &drucker);
        kx::BlattNeuZeichnen(1, kx::Ausgabeart::Drucker);
        kx::renderZustand().ziele.abmelden(&drucker);
    }
    // What the page recorded: each painter call with its points.
    if (std::size_t(seite.size()) > grenze)
        return false;
    return kx::termZustand().auswertungen - auswertungenVorher
           <= auswertungenJeObjekt * liste.anzahl + auswertungenJeSchritt * kosten;
}

} // namespace kxfuzz

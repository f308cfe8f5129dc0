#pragma once
// One fuzz input as a construction file (".kst") of the construction board,
// as "L&aden" takes it: read through the bounded reader into a board that
// holds a figure already, then drawn on the board's picture, printed to a
// PDF, and written as the SVG and TeX texts. The rules: a refused file
// leaves the board as it was; an accepted one sets both counters to its
// count, and the file the board writes back reads as the same file. The
// work is counted: the board holds at most its bound of elements, and the
// PDF, whose bytes record every painter call of the printout (the same
// drawing as the board's picture), and the texts stay within what the
// formats hold for its elements and its file, so that a figure whose
// drawing runs away fails however fast the machine is; the harness's time
// limit only catches a hang. Used by the fuzz harness and by the test that
// replays the kept inputs.
#include "common/Cp1252.h"
#include "common/Dateizugriff.h"
#include "geometry/Konstruktion.h"
#include "render/Canvas.h"
#include "shell/Hauptfenster.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace kxfuzz {

// The bytes a board may put into its printout, SVG and TeX text, by the
// sizes of the formats: per element one figure cut to the page, a few
// dozen painter calls or lines of text; and per byte of the file at most
// a few bytes of text (a character of an element's text escaped, or in
// UTF-8). A board at the file's bounds of elements and bytes stays some
// hundred MB below the replay's memory limit, so that an output that runs
// away is found by these counts, not by memory.
inline constexpr std::size_t konstruktionJeElement = 8 * 1024;
inline constexpr std::size_t konstruktionJeDateibyte = 6;

// The printout of a board, as "Drucken" makes it, to a PDF in memory.
inline QByteArray konstruktionAlsPdf(const kx::Konstruktion& k, const kx::Zeichenvorgaben& v)
{
    QByteArray pdf;
    QBuffer puffer(&pdf);
    puffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter schreiber(&puffer);
        schreiber.setResolution(1200);
        QPainter maler(&schreiber);
        kx::DruckerCanvas drucker(&maler, QRectF(0, 0, schreiber.width(), schreiber.height()));
        kx::konstruktionDrucken(k, drucker, v);
    }
    return pdf;
}

inline bool konstruktionEingabePruefen(const std::uint8_t* daten, std::size_t groesse, const QString& ordner)
{
    const QString pfad = ordner + QStringLiteral("/fuzz.kst");
    if (kx::dateiSchreiben(pfad, std::string_view(reinterpret_cast<const char*>(daten), groesse))
        != kx::Dateigrund::Keiner)
        return false;

    // The board before: one segment.
    kx::Konstruktion k;
    k.figurAnhaengen(kx::Streckenelement,
                     {kx::Elementzelle::einfach(1), kx::Elementzelle::einfach(2), kx::Elementzelle::einfach(3),
                      kx::Elementzelle::einfach(4)},
                     kx::Stift{});
    const std::string vorher = kx::konstruktionsdateiText(k);

    std::vector<std::string> zeilen;
    if (kx::zeilenLesen(pfad, kx::konstruktionsdateiGrenze(), zeilen) != kx::Dateigrund::Keiner
        || !kx::konstruktionsdateiLesen(zeilen, k))
        return kx::konstruktionsdateiText(k) == vorher && k.schritt == 1;
    if (k.schritt != k.elementAnzahl || k.elementAnzahl < 0 || k.elementAnzahl > kx::maxElemente)
        return false;

    // Written back and read again: the same file.
    const std::string text = kx::konstruktionsdateiText(k);
    kx::Konstruktion wieder;
    if (!kx::konstruktionsdateiLesen(kx::splitLines(text), wieder) || kx::konstruktionsdateiText(wieder) != text)
        return false;

    // The board's picture, as the window draws after loading.
    kx::BildCanvas bild(QSize(kx::twipsZuPixel(7000), kx::twipsZuPixel(7000)));
    bild.massstabSetzen(kx::Massstab{0, 20, 20, 0});
    kx::Zeichenvorgaben v;
    v.punktLaenge = 2.0 * 20.0 / bild.groesse().width();
    kx::Stift stift;
    bild.loeschen();
    kx::elementeZeichnen(k, bild, 1, k.elementAnzahl, v, stift);

    const std::size_t grenze =
        konstruktionJeElement * std::size_t(k.elementAnzahl + 1) + konstruktionJeDateibyte * groesse;

    if (std::size_t(konstruktionAlsPdf(k, v).size()) > grenze)
        return false;
    kx::Textsenke svg;
    kx::konstruktionSvg(k, 37.8, "6 1", v, svg);
    if (svg.text().size() > grenze)
        return false;
    v.texModus = true;
    kx::Textsenke svgTex;
    kx::konstruktionSvg(k, 37.8, "5 4", v, svgTex);
    return svgTex.text().size() <= grenze && std::size_t(kx::konstruktionTex(k).size()) <= grenze;
}

} // namespace kxfuzz

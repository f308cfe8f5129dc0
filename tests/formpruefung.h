#pragma once
// What the shapes of an SVG text or a printout show: their count, their
// picture, and whether two pictures show the same shape to a pixel.
#include "textpruefung.h"

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <string>
#include <vector>

namespace kxtest {

// The shapes (polylines and polygons) of an SVG text.
inline size_t svgFormen(const std::string& svg)
{
    size_t n = 0;
    for (const std::string& z : zeilen(svg))
        n += z.rfind("<polyline", 0) == 0 || z.rfind("<polygon", 0) == 0;
    return n;
}

// The lines of an SVG block (comment, group, shapes, group end, comment)
// between its group's lines.
inline std::string svgBlockinneres(const std::string& block)
{
    const auto z = zeilen(block);
    std::string innen;
    for (size_t i = 2; i + 2 < z.size(); ++i)
        innen += z[i] + "\r\n";
    return innen;
}

// The picture of shapes in the group of the line gruppe, at SVG scale 20 on
// the sheet's size, drawn by Qt on white.
inline QImage svgBild(const std::string& gruppe, const std::string& formen)
{
    const QByteArray dokument =
        QByteArray::fromStdString("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"341\" height=\"281\">\r\n" +
                                  gruppe + "\r\n" + formen + "</g>\r\n</svg>\r\n");
    QSvgRenderer r(dokument);
    QImage bild(341, 281, QImage::Format_RGB32);
    bild.fill(Qt::white);
    QPainter maler(&bild);
    r.render(&maler);
    return bild;
}

// A white A4 page at 150 dpi.
inline QImage weisseSeite()
{
    QImage seite(1240, 1754, QImage::Format_RGB32);
    seite.setDotsPerMeterX(5906);
    seite.setDotsPerMeterY(5906);
    seite.fill(Qt::white);
    return seite;
}

// The pixels of a that are dark without a pixel of b at them or beside them
// that is at least shaded: the same shape to a pixel, whatever the edges'
// smoothing makes of the pixels they cut.
inline int dunkelOhneNachbar(const QImage& a, const QImage& b)
{
    const int w = a.width(), h = a.height();
    std::vector<char> schattiert(size_t(w) * size_t(h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const QRgb c = b.pixel(x, y);
            schattiert[size_t(y) * size_t(w) + size_t(x)] = qRed(c) + qGreen(c) + qBlue(c) < 3 * 192;
        }
    int n = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const QRgb c = a.pixel(x, y);
            if (qRed(c) + qGreen(c) + qBlue(c) >= 3 * 96)
                continue;
            bool nachbar = false;
            for (int ny = std::max(y - 1, 0); ny <= std::min(y + 1, h - 1); ++ny)
                for (int nx = std::max(x - 1, 0); nx <= std::min(x + 1, w - 1); ++nx)
                    nachbar = nachbar || schattiert[size_t(ny) * size_t(w) + size_t(nx)];
            n += !nachbar;
        }
    return n;
}

// True when a and b show the same shape to a pixel and a shows at least
// mindestens dark pixels.
inline bool gleicheForm(const QImage& a, const QImage& b, int mindestens)
{
    QImage weiss(a.size(), QImage::Format_RGB32);
    weiss.fill(Qt::white);
    return dunkelOhneNachbar(a, b) == 0 && dunkelOhneNachbar(b, a) == 0 && dunkelOhneNachbar(a, weiss) >= mindestens;
}

} // namespace kxtest

/*
 * Describes the toolbar buttons and draws their pictures at run time instead of loading image
 * files. The table holds one row per button: its number from 1 to 18, a caption, an action kind,
 * two name strings (the second mostly empty), and a German and an English tooltip. iconknopf finds
 * a row by number; iconTooltip and iconBild both go through it, so a number missing from the table
 * gets neither a tooltip nor a picture. iconBild paints into a transparent high-resolution pixmap
 * through malen, and iconKnopfGestalten sizes a button and gives it that picture, or a bold italic
 * "f(x)" label for button 17.
 */
#include "shell/Iconleiste.h"
#include "common/Oberflaechensprache.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QToolButton>

#include <cmath>
#include <functional>
#include <iterator>

namespace kx {

namespace {

using I = Iconaktion;

// Rows are looked up by their number, not by position, but the span from iconknoepfe hands them
// out in this order. Rows 1, 2, 3 and 16 repeat the German tooltip in the English column, so the
// English interface shows those unchanged. Button 17 has a row but no case in malen; it gets its
// look from iconKnopfGestalten.
constexpr Iconknopf knoepfe[] = {
    {1, "Folge/Reihe", I::Zeigen, "Form31", "", "Untersuchung von Folgen/Reihen", "Untersuchung von Folgen/Reihen"},
    {2, "Einfügen", I::Einfuegen, "", "", "fügt Text aus der Zwischenablage ein", "fügt Text aus der Zwischenablage ein"},
    {3, "Kopieren", I::Kopieren, "", "", "kopiert in Zwischenablage", "kopiert in Zwischenablage"},
    {4, "Notizzettel", I::Zeigen, "Form72", "Text1", "öffnet Notizzettel mit Rechenzeile", "Show Notes"},
    {5, "Bibliothek", I::Zeigen, "Form48", "", "öffnet Gleichungs- und Funktionsbibliothek", "Equation and Funktion Library"},
    {6, "beliebige Funktionen", I::Zeigen, "Form10", "", "Untersuchung beliebiger Funktionen", "Arbitrary Functions"},
    {7, "Farbwahl", I::Zeigen, "frmScrollBars", "", "Farbeinstellungen", "Colors"},
    {8, "Speichern", I::Zeigen, "Speichneu", "", "speichert Grafik", "Save"},
    {9, "Drucken", I::Zeigen, "Form39", "", "druckt Texte und Grafik", "Print"},
    {10, "Seite gestalten", I::Aktivieren, "Form61", "", "Seite für Druck gestalten", "Create Page for Print"},
    {11, "Programm beenden", I::Beenden, "", "", "beendet das Programm", "Exit"},
    {12, "lineare Funktionen", I::Zeigen, "Form1", "Text6", "Untersuchung linearer Funktionen", "Linear Functions"},
    {13, "quadratische Funktionen", I::Zeigen, "Form36", "Text6", "Untersuchung quadratischer Funktionen", "Quadratic Functions"},
    {14, "Parameterkurven", I::Zeigen, "Form68", "", "Untersuchung von Parameterkurven", "Parameter Curves"},
    {15, "Funktionen y=f(x,t)", I::Zeigen, "Form44", "", "untersucht Funktionen mit Parameter", "Functions with Parameter"},
    {16, "WMS", I::Zeigen, "Form75", "", "Untersuchung von Verteilungsfunktionen", "Untersuchung von Verteilungsfunktionen"},
    {17, "Symbolik", I::Zeigen, "Form19", "", "zeigt Symbolik für Funktionsgleichungen an", "Symboles for Functions"},
    {18, "Fraktale", I::Zeigen, "Fraktalm", "", "Fraktale zeichnen", "Draw Fraktales"},
};

// Logical side of every icon drawing: all coordinates in malen lie in a 32 by 32 square with y
// growing downwards. The seite parameter of iconKnopfGestalten hides this constant inside that
// function.
constexpr int seite = 32;

// The x axis runs along y = 26 from x = 4 to 29, and the y axis along x = 6 from y = 29 up to 3,
// so the origin sits near (6, 26) in the lower left. The curves drawn after it therefore compute
// their y as 26 or 24 minus a value.
void achsen(QPainter& p)
{
    p.setPen(QPen(QColor(90, 90, 90), 1.2));
    p.drawLine(QPointF(4, 26), QPointF(29, 26));
    p.drawLine(QPointF(6, 29), QPointF(6, 3));
}

// Rounds the ends and corners of lines and paths; the default width of 2 is used for the main
// curves.
QPen stift(const QColor& c, double breite = 2.0)
{
    QPen s(c, breite);
    s.setCapStyle(Qt::RoundCap);
    s.setJoinStyle(Qt::RoundJoin);
    return s;
}

// Draws a white sheet with a thin grey border for the paste, copy, print and page icons. It leaves
// the brush white, so callers that fill something else afterwards set their own brush.
void blatt(QPainter& p, const QRectF& r)
{
    p.setPen(stift(QColor(70, 70, 70), 1.2));
    p.setBrush(Qt::white);
    p.drawRect(r);
}

// Each case sets every pen and brush it needs, because the brush left by an earlier step in the
// same case would otherwise fill later shapes. Numbers without a case, including 17, leave the
// pixmap transparent.
void malen(QPainter& p, int nummer)
{
    const QColor blau(30, 80, 200), rot(200, 40, 40), gruen(30, 140, 60);
    switch (nummer) {
    case 1: // a sequence: points rising towards a limit
        achsen(p);
        p.setPen(Qt::NoPen);
        p.setBrush(blau);
        for (int n = 1; n <= 7; ++n) {
            // The points approach y = 6 from below the limit: for n = 1 the value is 24 - 18 * 0.4
            // = 16.8, and for n = 7 it is about 6.5, while x runs from 9.2 to 28.4.
            const double y = 24 - 18 * (1 - std::pow(0.6, n));
            p.drawEllipse(QPointF(6 + 3.2 * n, y), 1.7, 1.7);
        }
        break;
    case 2: // paste: clipboard with a sheet
        p.setPen(stift(QColor(110, 70, 30), 1.2));
        p.setBrush(QColor(200, 150, 90));
        p.drawRoundedRect(QRectF(5, 5, 18, 23), 2, 2);
        p.setBrush(QColor(150, 150, 150));
        p.drawRect(QRectF(10, 3, 8, 4));
        blatt(p, QRectF(14, 12, 13, 16));
        p.setPen(stift(QColor(120, 120, 120), 1));
        for (int y = 16; y <= 24; y += 4)
            p.drawLine(QPointF(16, y), QPointF(25, y));
        break;
    case 3: // copy: two sheets
        blatt(p, QRectF(5, 4, 14, 18));
        blatt(p, QRectF(12, 10, 14, 18));
        p.setPen(stift(QColor(120, 120, 120), 1));
        for (int y = 14; y <= 24; y += 4)
            p.drawLine(QPointF(14, y), QPointF(24, y));
        break;
    case 4: // notes: a note pad with a calculation line
        p.setPen(stift(QColor(150, 130, 20), 1.2));
        p.setBrush(QColor(255, 240, 130));
        p.drawRect(QRectF(5, 4, 22, 24));
        p.setPen(stift(QColor(120, 110, 60), 1));
        for (int y = 10; y <= 22; y += 4)
            p.drawLine(QPointF(8, y), QPointF(24, y));
        p.setPen(stift(rot, 1.4));
        // The "=" uses the painter's default font in red; only the pen colour is set for the text.
        p.drawText(QRectF(5, 17, 22, 12), Qt::AlignCenter, QStringLiteral("="));
        break;
    case 5: // library: three books
        p.setPen(stift(QColor(50, 50, 50), 1));
        p.setBrush(rot);
        p.drawRect(QRectF(5, 6, 6, 21));
        p.setBrush(blau);
        p.drawRect(QRectF(12, 8, 6, 19));
        p.setBrush(gruen);
        // save and restore keep the translation and rotation from reaching any later drawing. The
        // rectangle is drawn upwards from (0, 0), so the third book tilts by 15 degrees around its
        // lower left corner at (20, 27).
        p.save();
        p.translate(20, 27);
        p.rotate(-15);
        p.drawRect(QRectF(0, -19, 6, 19));
        p.restore();
        break;
    case 6: { // arbitrary function: a wave
        achsen(p);
        QPainterPath w;
        for (int i = 0; i <= 44; ++i) {
            const double x = 6 + i * 0.5;
            // A damped sine: for i = 0 to 44 the x runs from 6 to 28, and the amplitude of 8
            // shrinks by exp(-0.88), to about 41 percent, at the right end.
            const double y = 15 - 8 * std::sin(i * 0.32) * std::exp(-i * 0.02);
            // The first point starts the path and every later one extends it; the same pattern is
            // used for each curve below.
            i == 0 ? w.moveTo(x, y) : w.lineTo(x, y);
        }
        p.setPen(stift(blau));
        p.setBrush(Qt::NoBrush);
        p.drawPath(w);
        break;
    }
    case 7: // colours: three overlapping discs
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(230, 40, 40, 200));
        p.drawEllipse(QPointF(12, 12), 7, 7);
        p.setBrush(QColor(40, 170, 60, 200));
        p.drawEllipse(QPointF(20, 12), 7, 7);
        p.setBrush(QColor(40, 80, 230, 200));
        p.drawEllipse(QPointF(16, 20), 7, 7);
        break;
    case 8: // save: a disk
        p.setPen(stift(QColor(30, 30, 60), 1.2));
        p.setBrush(QColor(60, 90, 160));
        p.drawRoundedRect(QRectF(5, 5, 22, 22), 2, 2);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(9, 5, 14, 8));
        p.setBrush(QColor(200, 200, 200));
        p.drawRect(QRectF(9, 18, 14, 9));
        break;
    case 9: // print: a printer with a sheet
        blatt(p, QRectF(10, 3, 12, 10));
        p.setPen(stift(QColor(50, 50, 50), 1.2));
        p.setBrush(QColor(150, 150, 160));
        p.drawRoundedRect(QRectF(4, 12, 24, 11), 2, 2);
        blatt(p, QRectF(9, 20, 14, 9));
        p.setPen(Qt::NoPen);
        p.setBrush(gruen);
        p.drawEllipse(QPointF(24, 15.5), 1.3, 1.3);
        break;
    case 10: // page layout: a page with frames
        blatt(p, QRectF(6, 3, 20, 26));
        p.setPen(stift(blau, 1));
        p.setBrush(QColor(200, 215, 245));
        p.drawRect(QRectF(9, 6, 14, 9));
        p.setPen(stift(QColor(120, 120, 120), 1));
        for (int y = 19; y <= 25; y += 3)
            p.drawLine(QPointF(9, y), QPointF(23, y));
        break;
    case 11: // exit: a red cross in a door
        p.setPen(stift(QColor(90, 60, 30), 1.2));
        p.setBrush(QColor(210, 180, 140));
        p.drawRect(QRectF(7, 4, 16, 24));
        p.setPen(stift(rot, 3));
        p.drawLine(QPointF(11, 10), QPointF(19, 22));
        p.drawLine(QPointF(19, 10), QPointF(11, 22));
        break;
    case 12: // linear function
        achsen(p);
        p.setPen(stift(blau));
        p.drawLine(QPointF(7, 24), QPointF(28, 5));
        break;
    case 13: { // quadratic function
        achsen(p);
        QPainterPath w;
        for (int i = 0; i <= 20; ++i) {
            const double t = -1 + i * 0.1;
            // For t = -1 to 1 in 21 steps, x runs from 7 to 27 and y from 4 at both ends down to
            // 23 at t = 0. Because y grows downwards, this shows a parabola opening upwards with
            // its vertex near the x axis.
            const double x = 17 + 10 * t, y = 23 - 19 * t * t;
            i == 0 ? w.moveTo(x, y) : w.lineTo(x, y);
        }
        p.setPen(stift(blau));
        p.setBrush(Qt::NoBrush);
        p.drawPath(w);
        break;
    }
    case 14: { // parametric curve: a Lissajous loop
        QPainterPath w;
        for (int i = 0; i <= 80; ++i) {
            // 81 points, so t runs from 0 to exactly 2π and the last point meets the first,
            // closing the loop. The 2 : 3 frequency ratio gives the Lissajous figure inside x and
            // y from 5 to 27.
            const double t = i * 2 * M_PI / 80;
            const double x = 16 + 11 * std::sin(2 * t), y = 16 + 11 * std::sin(3 * t);
            i == 0 ? w.moveTo(x, y) : w.lineTo(x, y);
        }
        p.setPen(stift(blau, 1.6));
        p.setBrush(Qt::NoBrush);
        p.drawPath(w);
        break;
    }
    case 15: // a family of curves
        achsen(p);
        p.setBrush(Qt::NoBrush);
        for (int k = 0; k < 3; ++k) {
            QPainterPath w;
            for (int i = 0; i <= 20; ++i) {
                // The coefficients are 0.03, 0.055 and 0.08 for k = 0, 1, 2. At i = 20 this gives
                // y = 12, 2 and -8, so the third curve is cut off at the top edge of the pixmap.
                const double x = 7 + i, y = 24 - (0.03 + 0.025 * k) * i * i;
                i == 0 ? w.moveTo(x, y) : w.lineTo(x, y);
            }
            p.setPen(stift(k == 0 ? blau : (k == 1 ? rot : gruen), 1.6));
            p.drawPath(w);
        }
        break;
    case 16: { // distribution: bars under a bell curve
        achsen(p);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(120, 160, 230));
        // The bar heights rise symmetrically to 18 in the middle. Each bar is 2.4 wide on a step
        // of 3, so the bars cover x from 8 to 26.4.
        const double h[] = {2, 6, 13, 18, 13, 6, 2};
        for (int i = 0; i < 7; ++i)
            p.drawRect(QRectF(8 + i * 3, 26 - h[i], 2.4, h[i]));
        QPainterPath w;
        for (int i = 0; i <= 30; ++i) {
            // x runs from 7 to 29.5. The centre 18.2 is the middle of bar 3, which spans 17 to
            // 19.4, and the spread 4.5 widens the curve over the outer bars. Its peak lies at y =
            // 6, 20 above the axis, while the tallest bar reaches only 18.
            const double x = 7 + i * 0.75, t = (x - 18.2) / 4.5;
            const double y = 26 - 20 * std::exp(-t * t / 2);
            i == 0 ? w.moveTo(x, y) : w.lineTo(x, y);
        }
        p.setPen(stift(rot, 1.4));
        p.setBrush(Qt::NoBrush);
        p.drawPath(w);
        break;
    }
    case 18: { // fractal: a Sierpinski triangle of depth 3
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(120, 40, 150));
        // The lambda is held in a std::function and captured by reference so that it can call
        // itself. Each level splits a triangle into its three corner triangles, so depth 3 fills
        // 3^3 = 27 small triangles.
        std::function<void(QPointF, QPointF, QPointF, int)> dreieck =
            [&](QPointF a, QPointF b, QPointF c, int tiefe) {
                if (tiefe == 0) {
                    const QPointF ecken[] = {a, b, c};
                    p.drawPolygon(ecken, 3);
                    return;
                }
                const QPointF ab = (a + b) / 2, bc = (b + c) / 2, ca = (c + a) / 2;
                dreieck(a, ab, ca, tiefe - 1);
                dreieck(ab, b, bc, tiefe - 1);
                dreieck(ca, bc, c, tiefe - 1);
            };
        // The base runs from (3, 28) to (29, 28) and the apex is at (16, 4), which nearly fills
        // the 32-unit square.
        dreieck(QPointF(3, 28), QPointF(29, 28), QPointF(16, 4), 3);
        break;
    }
    default:
        break;
    }
}

} // namespace

// The span covers the constexpr static array, so it and pointers into it stay valid for the whole
// run.
std::span<const Iconknopf> iconknoepfe()
{
    return {knoepfe, std::size(knoepfe)};
}

// Linear search on the number field. Numbers outside the table, such as 0 or 19, give nullptr.
const Iconknopf* iconknopf(int nummer)
{
    for (const Iconknopf& k : knoepfe)
        if (k.nummer == nummer)
            return &k;
    return nullptr;
}

// The language is chosen on each call, so a switch of interface language takes effect the next
// time a tooltip is asked for.
QString iconTooltip(int nummer, int tooltipsAn)
{
    const Iconknopf* k = iconknopf(nummer);
    // Only the exact value -1 turns tooltips on; every other value, including 1, returns an empty
    // string, as does an unknown button number.
    if (!k || tooltipsAn != -1)
        return QString();
    return QString::fromUtf8(englischeOberflaeche() ? k->tippEn : k->tippDe);
}

QIcon iconBild(int nummer)
{
    // Button 17 gets a null icon on purpose, because iconKnopfGestalten shows text for it. Unknown
    // numbers also get a null icon, since malen has nothing to draw for them.
    if (nummer == 17 || !iconknopf(nummer))
        return QIcon();
    // 64 by 64 device pixels at a pixel ratio of 2 make a 32 by 32 logical pixmap. The coordinates
    // in malen fill it exactly and stay sharp on high-density screens. The transparent fill leaves
    // everything outside the drawn shapes see-through.
    QPixmap bild(seite * 2, seite * 2);
    bild.setDevicePixelRatio(2);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    malen(p, nummer);
    // Painting is ended before the pixmap goes into QIcon, so the icon receives the finished
    // picture.
    p.end();
    return QIcon(bild);
}

// The button is made square with side seite. For an icon button the icon box is 8 smaller, so a 32
// button gets a 24 icon and a 4-pixel margin on each side, and QIcon scales the 32-unit drawing
// down to it.
void iconKnopfGestalten(QToolButton* knopf, int nummer, int seite)
{
    knopf->resize(seite, seite);
    if (nummer == 17) {
        knopf->setText(QStringLiteral("f(x)"));
        QFont f = knopf->font();
        f.setBold(true);
        f.setItalic(true);
        knopf->setFont(f);
    } else {
        knopf->setIcon(iconBild(nummer));
        knopf->setIconSize(QSize(seite - 8, seite - 8));
    }
}

} // namespace kx

/*
 * Splits a text into printed lines and pages with Qt's text layout, then paints them onto a paged
 * device. textDruckseiten measures the line spacing and breaks each source line to the page width.
 * textMalen paints those pages from a painter that has already begun, calling newPage between
 * pages. textDrucken opens and closes its own painter around that work, while textAusdrucken takes
 * the painter and device from Druckausgabe and maps the outcome to Textdruck.
 */
#include "shell/Textdruck.h"

#include "shell/Druckausgabe.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QRegularExpression>
#include <QTextLayout>

#include <algorithm>

namespace kx {

QList<QStringList> textDruckseiten(const QString& text, const QFont& schrift, QPaintDevice* geraet, QSizeF seite)
{
    // The metrics are taken for the device, so the line spacing is in device units, the same units
    // the caller measured seite in.
    const QFontMetricsF masse(schrift, geraet);
    const double zeilenhoehe = masse.lineSpacing();
    // Lines per page is the height divided by the spacing, rounded down, with at least 1. For
    // example, a height of 1000 and a spacing of 45 give 22 lines. A page lower than one line
    // still takes one, so the paging loop below always advances.
    const int jeSeite = std::max(1, int(seite.height() / zeilenhoehe));

    QStringList zeilen;
    static const QRegularExpression zeilenende(QStringLiteral("\r\n|\n|\r"));
    for (const QString& quelle : text.split(zeilenende)) {
        // An empty source line is kept as one empty printed line without a layout, so blank lines
        // keep their height on the page.
        if (quelle.isEmpty()) {
            zeilen << QString();
            continue;
        }
        QTextLayout satz(quelle, schrift, geraet);
        QTextOption option;
        // Breaks at blanks where it can, and breaks a word wider than the page inside the word.
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        satz.setTextOption(option);
        satz.beginLayout();
        // Each createLine takes the next part of the text and is invalid once the text is used up.
        // The width must be set before textStart and textLength are read, because it decides where
        // the line ends.
        for (QTextLine z = satz.createLine(); z.isValid(); z = satz.createLine()) {
            z.setLineWidth(seite.width());
            zeilen << quelle.mid(z.textStart(), z.textLength());
        }
        satz.endLayout();
    }

    QList<QStringList> seiten;
    // Cuts the lines into pages of jeSeite. For example, 50 lines at 22 a page give pages of 22,
    // 22 and 6 lines.
    for (qsizetype i = 0; i < zeilen.size(); i += jeSeite)
        seiten << zeilen.mid(i, jeSeite);
    // There is always at least one page, so a caller always has a page to paint.
    if (seiten.isEmpty())
        seiten << QStringList();
    return seiten;
}

namespace {

// The text's pages on the device, from the page the painter has begun; the
// pages printed, 0 when a new page was not taken.
int textMalen(QPainter& maler, QPagedPaintDevice& geraet, const QString& text, const QFont* schrift)
{
    const QSizeF seite(geraet.width(), geraet.height());
    if (schrift)
        maler.setFont(*schrift);
    // The font is read back from the painter, so layout and painting use the same font whether or
    // not one was given.
    const QFont font = maler.font();
    const QList<QStringList> seiten = textDruckseiten(text, font, &geraet, seite);
    const QFontMetricsF masse(font, &geraet);
    for (qsizetype s = 0; s < seiten.size(); ++s) {
        // Page 0 is the page the painter began. Each later page needs newPage, and a refused page
        // makes the whole result 0 rather than a partial count.
        if (s > 0 && !geraet.newPage())
            return 0;
        // drawText places the baseline, so starting at the ascent puts the first line's top at the
        // page's top edge.
        double y = masse.ascent();
        for (const QString& zeile : seiten[s]) {
            maler.drawText(QPointF(0, y), zeile);
            y += masse.lineSpacing();
        }
    }
    return int(seiten.size());
}

} // namespace

int textDrucken(QPagedPaintDevice& geraet, const QString& text, const QFont* schrift)
{
    QPainter maler;
    if (!maler.begin(&geraet))
        return 0;
    const int seiten = textMalen(maler, geraet, text, schrift);
    // A failing end() also counts as nothing printed.
    return maler.end() ? seiten : 0;
}

Textdruck textAusdrucken(QWidget* eltern, const QString& titel, const QString& text, const QFont* schrift,
                         QString* grund)
{
    QString g;
    // oeffnen leaves a reason in g when it fails; a failure with no reason is taken as the user's
    // cancel.
    std::unique_ptr<Druckausgabe> ausgabe = Druckausgabe::oeffnen(eltern, titel, &g);
    Textdruck ergebnis = Textdruck::Gedruckt;
    if (!ausgabe)
        ergebnis = g.isEmpty() ? Textdruck::Abgebrochen : Textdruck::Fehlgeschlagen;
    else if (QPainter* maler = ausgabe->seiteBeginnen();
             !maler || textMalen(*maler, ausgabe->geraet(), text, schrift) == 0 || !ausgabe->abschliessen(&g))
        ergebnis = Textdruck::Fehlgeschlagen;
    // grund gets g in every outcome, so it stays empty after a cancel or a clean print.
    if (grund)
        *grund = g;
    return ergebnis;
}

} // namespace kx

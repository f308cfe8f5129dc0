/*
 * Builds a two-column HTML table from a CR LF separated result listing and shows it as a page. The
 * page header comes from seitenkopfZeilen, and a heading line joins the window heading with the
 * escaped caption. Each listing line that holds a point is split into an x cell and an f(x) cell.
 * The cells are written in monospace with hard blanks.
 */
#include "analysis/Ergebnisseite.h"

#include "common/Cp1252.h"
#include "shell/ShellZustand.h"
#include "shell/Textseite.h"

namespace kx {

namespace {

std::string eintrag(QString text)
{
    // In the <TT> cells, hard blanks keep the listing's runs of spaces, which the browser would
    // otherwise fold into one.
    text.replace(QLatin1Char(' '), QLatin1String("&nbsp;"));
    return "<TT>" + toCp1252(text) + "</TT><BR>";
}

} // namespace

std::vector<std::string> ErgebnisseiteZeilen(const QString& liste, const QString& ueberschrift, const QString& titel,
                                             const Farbe& hintergrund)
{
    // The caption is escaped before it is joined to the heading.
    const QString kopf = seitentextMaskiert(titel);
    std::vector<std::string> z = seitenkopfZeilen(hintergrund);
    z.insert(z.end(), {
        "<BODY>",
        toCp1252(ueberschrift + kopf) + "</B></Font>",
        "<BR>",
        "<BR>",
        "<TABLE BORDER COLS=3 WIDTH=\"300\" >",
        "<TR>",
        "<TD>",
        "<CENTER><TT> x </TT></CENTER>",
        "</TD>",
        "<TD>",
        "<CENTER><TT> f(x)</TT></CENTER>",
        "</TD>",
        "</TR>",
        "<TR>",
    });

    // Only lines ended by CR LF are read; a line without a point (headers,
    // blank lines, the message that nothing was found) is skipped.
    std::vector<std::string> links, rechts;
    qsizetype von = 0;
    for (;;) {
        const qsizetype ende = liste.indexOf(QLatin1String("\r\n"), von);
        // A final line without CR LF is never read; the bound is tested before a line is taken, so
        // at most ergebnisseiteZeilenMax rows go in.
        if (ende < 0 || int(links.size()) >= ergebnisseiteZeilenMax)
            break;
        const QString zeile = liste.mid(von, ende - von);
        // Skips the two characters of CR LF.
        von = ende + 2;
        const qsizetype p = zeile.indexOf(QLatin1Char('.'));
        if (p < 0)
            continue;
        // For " 1.500000 0.000" the point is at index 2: left(9) gives " 1.500000", and " 0.000"
        // goes to the right column.
        links.push_back(eintrag(zeile.left(p + 7)));
        rechts.push_back(eintrag(zeile.mid(p + 7)));
    }

    if (links.empty()) {
        // With no rows, the left cell is opened empty.
        z.push_back("<TD>");
    } else {
        // The first left entry shares its line with the cell's opening tag.
        z.push_back("<TD>" + links.front());
        z.insert(z.end(), links.begin() + 1, links.end());
    }
    z.push_back("</TD>");
    z.push_back("<TD>");
    z.insert(z.end(), rechts.begin(), rechts.end());
    // The closing tags, followed by an empty last line.
    for (const char* s : {"</TD>", "</TR>", "</TABLE>", "<BR>", "<HR>", "</BODY>", ""})
        z.push_back(s);
    return z;
}

bool ErgebnisseiteZeigen(const QString& liste, const QString& ueberschrift, const QString& titel, QWidget* eltern)
{
    return seiteSchreibenUndZeigen(
        ErgebnisseiteZeilen(liste, ueberschrift, titel, shellZustand().farbeHtmlHintergrund), eltern);
}

} // namespace kx

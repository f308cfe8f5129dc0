/*
 * Builds the short curve discussion of a term in three forms: a computation, an HTML page and a
 * printed page. kurzinfoMassstab picks a scale that fits xmin..xmax into 16 units.
 * kurzinfoBerechnen writes that scale into the shared sheet state and draws the graphs and the
 * coordinate system for the report. It then collects the texts of the zero, extremum and
 * inflection searches, the symmetry test and the asymptote test. kurzinfoSeiteZeilen turns those
 * texts into HTML lines that embed tmp.svg, which kurzinfoSeiteSchreibenUndZeigen writes first.
 * kurzinfoSeiteDrucken draws the picture for the printer and then calls KurzinfoDrucken, which
 * prints the text block and frame through a Druckkopf.
 */
#include "analysis/Kurzinfo.h"

#include "analysis/Asymptoten.h"
#include "analysis/Eingabeterm.h"
#include "analysis/Extrema.h"
#include "analysis/Nullstellen.h"
#include "analysis/Symmetrie.h"
#include "analysis/Themenfenster.h"
#include "analysis/Wendepunkte.h"
#include "analysis/Polstellen.h"
#include "common/Arbeitsordner.h"
#include "common/Cp1252.h"
#include "common/Zahlformat.h"
#include "render/Ausgabeziele.h"
#include "render/Graph.h"
#include "render/Koordinatensystem.h"
#include "sheets/BlattZustand.h"
#include "sheets/Blattdatei.h"
#include "sheets/Druckauftrag.h"
#include "shell/Kleinfenster.h"
#include "shell/ShellZustand.h"
#include "shell/Textseite.h"
#include "term/MathML.h"

#include <QDir>
#include <QFont>
#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace kx {

namespace {

// The entries of a table column: each line of the listing that a CR LF
// ends, its blanks as "&nbsp;"; text after the last CR LF is not used.
std::vector<std::string> spalte(const QString& liste)
{
    std::vector<std::string> eintraege;
    qsizetype von = 0;
    // The search restarts at von, which skips the two characters of each CR LF. For example, "a
    // b\r\nc" yields one entry, "a&nbsp;b", and "c" is dropped.
    for (;;) {
        const qsizetype ende = liste.indexOf(QLatin1String("\r\n"), von);
        if (ende < 0)
            break;
        // Masking runs before the blanks are replaced, so the "&nbsp;" inserted here never passes
        // through seitentextMaskiert.
        QString e = seitentextMaskiert(liste.mid(von, ende - von));
        e.replace(QLatin1Char(' '), QLatin1String("&nbsp;"));
        eintraege.push_back(toCp1252(e));
        von = ende + 2;
    }
    return eintraege;
}

std::string farbe(const Farbe& f)
{
    return farbText(f);
}

// Removes every CR and LF anywhere in the text, so lines are joined with no separator between
// them.
QString ohneZeilenenden(QString t)
{
    t.remove(QLatin1Char('\r'));
    t.remove(QLatin1Char('\n'));
    return t;
}

} // namespace

std::optional<Kurzinfomassstab> kurzinfoMassstab(double xmin, double xmax)
{
    // Returns nothing for an empty, reversed or infinite interval.
    if (!std::isfinite(xmin) || !std::isfinite(xmax) || xmax <= xmin)
        return std::nullopt;
    // One unit is a sixteenth of the interval, so the drawing range -8..8 used below spans exactly
    // xmin..xmax.
    const double e = (xmax - xmin) / 16;
    // Catches a width that overflows to infinity (for example, -1e308..1e308) or a tiny width
    // whose sixteenth rounds to 0.
    if (!(e > 0) || !std::isfinite(e))
        return std::nullopt;
    // The shift is minus the middle of the interval in units, truncated toward 0. For xmin = 1 and
    // xmax = 4: e = 0.1875, the middle is 2.5, and -2.5 / 0.1875 = -13.33 truncates to -13.
    return Kurzinfomassstab{e, std::trunc(-(xmin + 8 * e) / e)};
}

Kurzinfoergebnis kurzinfoBerechnen(const std::string& term, double xmin, double xmax, const Kurzinfomassstab& m,
                                   bool f, bool f1, bool f2)
{
    BlattZustand& z = blattZustand();
    const ShellZustand& sh = shellZustand();
    // Writes the scale into the shared sheet state and clears the earlier lines before any drawing
    // or search below runs.
    z.einheit = m.einheit;
    z.verschiebungX = m.verschiebungX;
    z.streckungY = 1;
    analyseZustand().kurzinfoZeilen.clear();

    const double E = m.einheit, v = m.verschiebungX;
    double u = E, eins = 1;
    KoordinatensystemZeichnen(u, eins, v, 0, 0, 0, ziel::bericht);
    // t is reset from term before each call, so each call gets the unchanged term whatever the
    // call before left in t.
    std::string t = term;
    if (f)
        GraphZeichnen(t, E, 1, v, 0, -8, 8, 0, 0, ziel::bericht, sh.farbeGraph.r, sh.farbeGraph.g, sh.farbeGraph.b);
    t = term;
    if (f1)
        AbleitungZeichnen(t, E, 1, v, 0, -8, 8, 0, 0, ziel::bericht);
    t = term;
    if (f2)
        ZweiteAbleitungZeichnen(t, E, 1, v, 0, -8, 8, 0, 0, ziel::bericht, sh.farbeAbleitung2.r,
                                sh.farbeAbleitung2.g, sh.farbeAbleitung2.b);

    Kurzinfoergebnis e;
    t = term;
    const Suchergebnis nullstellen = NullstellenSuche(t, xmin, xmax, SuchzielKurzinfo, 0.1, 4);
    t = term;
    const Suchergebnis extrema = ExtremaSuche(t, xmin, xmax, SuchzielKurzinfo, 3);
    t = term;
    const Suchergebnis wendepunkte = WendepunktSuche(t, xmin, xmax, SuchzielKurzinfo, 3);
    e.nullstellen = nullstellen.text;
    e.extrema = extrema.text;
    e.wendepunkte = wendepunkte.text;
    // Set when any one of the three searches reports too many steps.
    e.zuVieleSchritte = nullstellen.zuVieleSchritte || extrema.zuVieleSchritte || wendepunkte.zuVieleSchritte;
    t = term;
    e.symmetrie = SymmetrieTest(t);
    t = term;
    const Farbe& a = sh.farbeAsymptote;
    // The asymptote test draws into the report as well, in the asymptote colour.
    e.asymptoten = AsymptotenTest(t, E, 1, v, 0, 0, 0, ziel::bericht, a.r, a.g, a.b, 0);
    return e;
}

std::optional<GelesenerTerm> kurzinfoTermLesen(const QString& eingabe)
{
    return eingabetermLesen(ohneZeilenenden(eingabe), lesarten::ohneKonstanten);
}

std::string kurzinfoAbleitungsterm(const QString& box)
{
    const QString text = ohneZeilenenden(box);
    // Reads only the text after the equals sign of the box, as typed and without constants.
    const Termlesung t =
        getipptenTermLesen(Termeingabe::wieGetippt(nachGleich(text), lesarten::ohneKonstanten), Leertext::KeinTerm);
    const GelesenerTerm* g = std::get_if<GelesenerTerm>(&t);
    // get_if gives null when the reading holds no term, and then the result is the empty string.
    return g ? g->term() : std::string();
}

std::vector<std::string> kurzinfoSeiteZeilen(const Kurzinfotexte& b)
{
    const ShellZustand& sh = shellZustand();

    const QString kopf = b.titel + QLatin1Char(' ');
    // The title goes into the page as MathML when b.mathml is set, otherwise as masked text.
    const std::string h = b.mathml ? MathMLText(toCp1252(kopf)) : toCp1252(seitentextMaskiert(kopf));
    QString asym = seitentextMaskiert(b.text9);
    // Line breaks of the asymptote text become a gap of three blanks, and those of the symmetry
    // text a gap of two, so each stays on one line.
    asym.replace(QLatin1String("\r\n"), QLatin1String(" &nbsp;&nbsp;&nbsp; "));
    QString sym = seitentextMaskiert(b.text8);
    sym.replace(QLatin1String("\r\n"), QLatin1String(" &nbsp;&nbsp; "));

    // Lines 1 to 10: the head of a MathML page with the character set.
    std::vector<std::string> z = mathmlSeitenkopf();
    // The character set line goes in after the first two lines of the page head.
    z.insert(z.begin() + 2, "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=iso-8859-1\">");
    const std::string linie = "<HR WIDTH=\"100%\">";
    z.insert(z.end(), {
        "<BODY BGCOLOR = \"" + farbe(sh.farbeHtmlHintergrund) + "\">",
        "<BODY>",
        "<B><FONT COLOR=\"#CC0000\"><FONT SIZE=+2>",
        "Kurvendiskussion ",
        h,
        "</FONT></FONT></B>",
        "<BR>",
        "<BR>",
        "<center>",
        "<align=center><EMBED src=\"tmp.svg\" align=\"baseline\" border=\"0\" width=\"502\" height=\"413\" "
        "name=\"printable_map_m\" type=\"image/svg-xml\"></CENTER>",
        "<CENTER><FONT COLOR=\"" + farbe(sh.farbeGraph) + "\">f(x) </FONT>&nbsp;&nbsp;",
        "<FONT COLOR=\"" + farbe(sh.farbeAbleitung1) + "\">f\xB4(x) </FONT>&nbsp;&nbsp;",
        "<FONT COLOR=\"" + farbe(sh.farbeAbleitung2) + "\">f\"(x) </FONT>",
        "</center>",
        linie,
        "<B><U>Asymptoten/Symmetrie</U></B>",
        "<P>" + toCp1252(QStringLiteral("Asymptote:  ") + asym),
        "<P>" + toCp1252(QStringLiteral("Symmetrie: ") + sym),
        "<BR>&nbsp;",
        linie,
        "<B><U>Ableitungen</U></B>",
        "<P>" + toCp1252(seitentextMaskiert(b.text4)),
        "<P>" + toCp1252(seitentextMaskiert(b.text5)),
        "<BR>&nbsp;",
        linie,
        "<B><U>Nullstellen/Extrema/Wendepunkte</U></B>",
        "<BR>&nbsp;",
        "<TABLE BORDER COLS=3 WIDTH=\"100%\" >",
        "<TR>",
    });
    for (const char* kopfzeile : {"Nullstellen", "Extremwerte", "Wendepunkte"})
        z.insert(z.end(), {"<TD>", std::string("<CENTER><TT>") + kopfzeile + "</TT></CENTER>", "</TD>"});
    z.push_back("</TR>");
    z.push_back("<TR>");

    // n is the length of the longest column. Shorter columns are padded with "&nbsp;" cells, so
    // all three have n lines.
    const std::vector<std::string> spalten[3] = {spalte(b.text1), spalte(b.text2), spalte(b.text3)};
    size_t n = 0;
    for (const auto& s : spalten)
        n = std::max(n, s.size());
    for (int k = 0; k < 3; ++k) {
        // The first column's first entry line follows its "<TD>" directly.
        std::string anfang = "<TD>";
        // For n = 2, column 0 gives "<TD><TT>a</TT><BR>", "<TT>b</TT><BR>", "</TD>". A later
        // column gives "<TD>" on its own line, then its entries, then "</TD>".
        for (size_t i = 0; i < n; ++i) {
            const std::string e = "<TT>" + (i < spalten[k].size() ? spalten[k][i] : std::string("&nbsp;"))
                                  + "</TT><BR>";
            if (k == 0 && i == 0)
                anfang += e;
            else {
                if (!anfang.empty())
                    z.push_back(anfang);
                anfang.clear();
                z.push_back(e);
            }
        }
        // With no entries at all, column 0 becomes "<TD></TD>". The other two columns still push
        // "<TD>" and "</TD>" as separate lines.
        if (k == 0 && n == 0)
            z.push_back("<TD></TD>");
        else {
            if (!anfang.empty())
                z.push_back(anfang);
            z.push_back("</TD>");
        }
    }
    for (const char* s : {"</TR>", "</TABLE>", "</BODY>", "</HTML>"})
        z.push_back(s);
    return z;
}

bool kurzinfoSeiteSchreibenUndZeigen(const std::string& term, const Kurzinfotexte& b, QWidget* eltern)
{
    const std::string& svg = kurzinfoSvgAufbauen(term, kurzinfoAbleitungsterm(b.text4), kurzinfoAbleitungsterm(b.text5), b);
    // tmp.svg is the name the page's EMBED refers to, so the picture must be written before the
    // page is shown.
    const QString svgPfad = imArbeitsordner(QStringLiteral("tmp.svg"));
    QString grund;
    // If the picture cannot be written, the reason is reported in German and English, and the page
    // is neither written nor shown.
    if (!svgDateiSchreiben(svgPfad, svg, &grund)) {
        schreibfehlerMelden(eltern, QStringLiteral("Das Bild konnte nicht geschrieben werden:"),
                            QStringLiteral("The picture could not be written:"), svgPfad, grund);
        return false;
    }
    return seiteSchreibenUndZeigen(kurzinfoSeiteZeilen(b), eltern);
}

// ---------------------------------------------------------------------------
// The printout.

namespace {

// The print head of the text block: prints lines at the current position
// as a printer does, in the font and colour last set.
class Druckkopf {
public:
    explicit Druckkopf(Canvas& c) : c_(c) {}

    double x = 125;
    double y = 0;
    Schrift schrift;
    QColor farbe = Qt::black;

    // Prints the text at (x, y); weiter: the position moves behind it on
    // the same line, else x goes back to the left edge and y one line down.
    void drucken(const QString& text, bool weiter = false)
    {
        if (!text.isEmpty())
            c_.text(QPointF(x, y), text, schrift, farbe);
        if (weiter) {
            x += breite(text);
        } else {
            // The position returns to the left edge of the canvas scale, not to 125, so callers
            // set x again before each line.
            x = c_.massstab().links;
            y += zeilenhoehe();
        }
    }
    void leerzeile() { drucken(QString()); }

private:
    QFont font() const
    {
        // The font is measured at 100 pixels; zeilenhoehe and breite then scale the measurement by
        // groesse / 100 and convert points to page units.
        QFont f(schrift.name);
        f.setStyleHint(QFont::TypeWriter);
        f.setPixelSize(100);
        f.setBold(schrift.fett);
        f.setItalic(schrift.kursiv);
        return f;
    }
    // Points to user units of the page.
    double proPunktX() const
    {
        const double w = c_.seiteBreiteCm();
        // Page units per cm times 2.54 / 72 cm per point. For a page 21 cm wide whose scale is 630
        // units wide, one point is about 1.06 units. A page width of 0 gives 0, so lines would
        // print over each other.
        return w > 0 ? c_.massstab().breite() / w * 2.54 / 72 : 0;
    }
    double proPunktY() const
    {
        const double h = c_.seiteHoeheCm();
        return h > 0 ? c_.massstab().hoehe() / h * 2.54 / 72 : 0;
    }
    double zeilenhoehe() const
    {
        return QFontMetricsF(font()).height() / 100 * schrift.groesse * proPunktY();
    }
    double breite(const QString& t) const
    {
        return QFontMetricsF(font()).horizontalAdvance(t) / 100 * schrift.groesse * proPunktX();
    }

    Canvas& c_;
};

void textblockSeite(Canvas& c, double kx, double ky)
{
    const double w = c.seiteBreiteCm(), h = c.seiteHoeheCm();
    // The text block is laid out at 30 units per cm of the page, stretched by the print
    // corrections kx and ky.
    c.massstabSetzen({65, -15, 65 + 30 * kx * w, -15 + 30 * ky * h});
}

} // namespace

void KurzinfoDrucken(Canvas& c, const Kurzinfotexte& b, const QString& eingabe, const std::vector<QString>& zeilen)
{
    const ShellZustand& sh = shellZustand();
    const double kx = druckKorrektur(sh.druckKorrekturX);
    const double ky = druckKorrektur(sh.druckKorrekturY);
    const QString courier = QStringLiteral("Courier New");

    textblockSeite(c, kx, ky);
    c.strichbreiteSetzen(1);
    Druckkopf k(c);

    k.x = 125;
    k.y = -5;
    k.schrift = {courier, 14, true, false, true};
    k.drucken(QStringLiteral("Kurvendiskussion: ") + eingabe + QLatin1Char(' '));
    k.schrift.unterstrichen = false;

    k.schrift = {courier, 9.75, true, false, false};
    const struct {
        double x;
        const Farbe& farbe;
        bool an;
        const char* text;
    } legende[] = {
        {125, sh.farbeGraph, b.kontroll1, "f(x)"},
        {175, sh.farbeAbleitung1, b.kontroll2, "f\u00B4(x)"},
        {225, sh.farbeAbleitung2, b.kontroll3, "f\"(x)"},
    };
    for (const auto& l : legende) {
        k.x = l.x;
        k.y = 455;
        k.farbe = l.farbe.farbe();
        if (l.an)
            k.drucken(QString::fromUtf8(l.text));
    }

    k.farbe = Qt::black;
    k.x = 125;
    k.y = 480;
    k.drucken(QStringLiteral("Ableitungen:"));
    k.schrift.fett = false;
    k.x = 125;
    // A gap of 3 units between the heading and the derivative lines.
    k.y += 3;
    k.drucken(ohneZeilenenden(b.text4));
    k.x = 125;
    k.drucken(ohneZeilenenden(b.text5));
    k.leerzeile();

    k.x = 125;
    k.y += 3;
    // The asymptote part starts at x 380 on the same line as the symmetry part, so the starting y
    // is kept.
    const double y0 = k.y;
    k.schrift.fett = true;
    // weiter keeps the value on the same line, right after the bold label.
    k.drucken(QStringLiteral("Symmetrie: "), true);
    k.schrift.fett = false;
    k.drucken(ohneZeilenenden(b.text8));
    k.x = 380;
    k.y = y0;
    k.schrift.fett = true;
    k.drucken(QStringLiteral("Asymptoten:"), true);
    k.schrift.fett = false;
    k.drucken(ohneZeilenenden(b.text9));
    k.leerzeile();
    k.leerzeile();

    k.x = 125;
    k.schrift.fett = true;
    // The header lines line up with the columns only in a fixed-width font such as Courier New.
    k.drucken(QStringLiteral("       Nullstellen                     Extrema                   Wendepunkte"));
    k.schrift.fett = false;
    k.x = 125;
    k.drucken(QStringLiteral("      x          f(x)                 x         f(x)            x        f(x) "));
    // Prints exactly 15 table lines. Missing lines stay empty, and lines beyond 15 are not
    // printed.
    for (int n = 1; n <= 15; ++n) {
        k.x = 125;
        k.drucken(size_t(n) <= zeilen.size() ? zeilen[size_t(n - 1)] : QString());
    }

    // Separator lines and the frame on the page without the corrections, so
    // they stay on the paper whatever the corrections are.
    druckerSeiteFest(c);
    const double w = c.seiteBreiteCm(), h = c.seiteHoeheCm();
    // The right and bottom frame edges are taken from the uncorrected page size at 30 units per
    // cm.
    const double rechts = 30 * w + 15, unten = 30 * h - 125;
    const QColor schwarz = Qt::black;
    c.strichbreiteSetzen(1);
    // Horizontal rules at 470, 525 and 550. The vertical lines at 295 and 465 run from 550 down
    // and split the table into its three columns.
    for (double y : {470.0, 550.0, 525.0})
        c.linie({115, y}, {rechts, y}, schwarz);
    for (double x : {295.0, 465.0})
        c.linie({x, 550}, {x, unten}, schwarz);
    // The outer frame is drawn at width 3, and the width goes back to 1 afterwards.
    c.strichbreiteSetzen(3);
    c.linie({115, -15}, {115, unten}, schwarz);
    c.linie({115, -15}, {rechts, -15}, schwarz);
    c.linie({115, unten}, {rechts, unten}, schwarz);
    c.linie({rechts, -15}, {rechts, unten}, schwarz);
    c.strichbreiteSetzen(1);
}

void kurzinfoSeiteDrucken(Canvas& c, const std::string& term, const Kurzinfobild& bild, const Kurzinfotexte& b,
                          const QString& eingabe, const std::vector<QString>& zeilen)
{
    const ShellZustand& sh = shellZustand();
    RenderZustand& r = renderZustand();
    // The print margins and corrections go into the shared render state before druckerSeiteSetzen
    // sets up the page.
    r.druck.randX = 2;
    r.druck.randY = 1.5;
    r.druck.massstabX = druckKorrektur(sh.druckKorrekturX);
    r.druck.massstabY = druckKorrektur(sh.druckKorrekturY);
    druckerSeiteSetzen(c, 0, 0);
    // For raster kinds 3 and 4, the coordinate system is drawn at width 3.
    if (sh.rasterArt == 3 || sh.rasterArt == 4)
        c.strichbreiteSetzen(3);

    double u = bild.einheit, eins = 1;
    // Unlike the report, the printout uses the picture's own vertical shift.
    KoordinatensystemZeichnen(u, eins, bild.verschiebungX, bild.verschiebungY, 0, 0, ziel::drucker);
    c.strichbreiteSetzen(3);
    const double E = bild.einheit, X0 = bild.verschiebungX, Y0 = bild.verschiebungY;
    std::string t = term;
    if (b.kontroll1)
        GraphZeichnen(t, E, 1, X0, Y0, -8, 8, 0, 0, ziel::drucker, sh.farbeGraph.r, sh.farbeGraph.g,
                      sh.farbeGraph.b);
    t = term;
    if (b.kontroll2)
        AbleitungZeichnen(t, E, 1, X0, Y0, -8, 8, 0, 0, ziel::drucker);
    t = term;
    if (b.kontroll3)
        ZweiteAbleitungZeichnen(t, E, 1, X0, Y0, -8, 8, 0, 0, ziel::drucker, sh.farbeAbleitung2.r,
                                sh.farbeAbleitung2.g, sh.farbeAbleitung2.b);
    // The width goes back to 1 before KurzinfoDrucken sets its own text block scale.
    c.strichbreiteSetzen(1);
    KurzinfoDrucken(c, b, eingabe, zeilen);
}

} // namespace kx

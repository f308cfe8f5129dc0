// The construction board as texts another program reads: its file, with
// the cells as the board keeps them, and its SVG and TeX pictures.
#include "geometry/Konstruktion.h"

#include "common/Cp1252.h"
#include "common/Zahlformat.h"
#include "common/Zahlschrift.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace kx {

namespace {

std::string punktZahl(double v, std::string_view muster)
{
    return formatMusterAscii(v, muster);
}

// A number rounded to the digits a 32-bit float shows.
double aufSiebenStellen(double v)
{
    if (!std::isfinite(v) || v == 0)
        return v;
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.6e", v);
    return std::strtod(buf, nullptr);
}

} // namespace

std::string Elementzelle::dateitext() const
{
    switch (art) {
    case Art::Leer:
        return {};
    case Art::Text:
        return toCp1252(text);
    case Art::Zahl:
        break;
    }
    std::string s = zahlText(stellen == 7 ? aufSiebenStellen(zahl) : zahl);
    const QString komma = QLocale().decimalPoint();
    if (komma != QLatin1String(".")) {
        const std::string k = toCp1252(komma);
        for (size_t p = s.find('.'); p != std::string::npos; p = s.find('.', p + k.size()))
            s.replace(p, 1, k);
    }
    return s + ' ';
}

// ---------------------------------------------------------------------------
// The construction file

std::string konstruktionsdateiText(const Konstruktion& k)
{
    std::string s;
    s.reserve(size_t(k.elementAnzahl) * 80 + 64);
    const auto zeile = [&s](const std::string& z) {
        s += z;
        s += "\r\n";
    };
    zeile(Elementzelle::ganz(k.elementAnzahl).dateitext());
    for (int r = 0; r < 7; ++r)
        zeile(Elementzelle::ganz(0).dateitext());
    for (int i = 1; i <= k.elementAnzahl; ++i)
        for (int f = 1; f <= elementFelder; ++f)
            zeile(k.feld(i, f).dateitext());
    return s;
}

Lesegrenze konstruktionsdateiGrenze()
{
    Lesegrenze g;
    g.zeilen = 8 + 10LL * maxElemente;
    g.leerzeilenDanach = 2;
    g.bytes = 64LL * 1024 * 1024;
    return g;
}

namespace {

// The largest number a field of a construction file may hold. The board
// shows 0 to 20; a drag far beyond its edge at the smallest zoom reaches some
// ten thousand units, a colour 16777215, a character code 65535 and a font
// size 14000. A file beyond this was not written from a board, and its
// numbers would overflow the SVG, the TeX text and the drawing.
constexpr double feldGrenze = 1e9;

// The board's TeX line is a line edit, which holds this many characters.
constexpr qsizetype texZeileGrenze = 32767;

// The board's font size box allows 2000 points at the smallest zoom (100 of
// 700): a character stores its size at zoom 700.
constexpr double schriftGrenze = 2000.0 * 700 / 100;

// A field that no board writes: a number beyond feldGrenze (1E999 reads as
// infinite), a negative radius, a character larger than the size box allows
// or smaller than nothing, a TeX line longer than the board's line edit
// holds. The text of a TeX line (field 10 of a text element without a
// character code) is no number.
bool feldFalsch(const Elementzelle& z, int f, const Elementzelle& art, const Elementzelle& code)
{
    const long a = ganzzahl(art.wert());
    if (f == 10 && a == Textelement && code.text.trimmed().isEmpty())
        return z.art == Elementzelle::Art::Text && z.text.size() > texZeileGrenze;
    const double w = z.wert();
    if (!(std::fabs(w) <= feldGrenze))
        return true;
    if (f == 4 && (a == Kreis || a == Bogen))
        return w < 0;
    if (f == 5 && a == Textelement && !code.text.trimmed().isEmpty())
        return w < 0 || w > schriftGrenze;
    return false;
}

// A board draws its arcs counter-clockwise from field 5 to field 6, both
// between 0 and a whole turn. An arc whose angles lie more than a turn apart
// was not drawn on a board; it comes onto the board as the arc between the
// same two ends, its angles brought into one turn, so that screen, paper, SVG
// and TeX draw the one arc and none of them goes round it many times. The
// margin keeps an arc of one whole turn, written and read again, as it is.
void bogenInEineDrehung(Konstruktion& k, int i)
{
    const double von = k.wert(i, 5), bis = k.wert(i, 6);
    if (!(std::fabs(bis - von) > vollkreis + 1e-9))
        return;
    const auto eineDrehung = [](double w) {
        const double r = std::fmod(w, vollkreis);
        return r < 0 ? r + vollkreis : r;
    };
    k.setzen(i, 5, Elementzelle::doppelt(eineDrehung(von)));
    k.setzen(i, 6, Elementzelle::doppelt(eineDrehung(bis)));
}

} // namespace

bool konstruktionsdateiLesen(const std::vector<std::string>& zeilen, Konstruktion& k)
{
    if (zeilen.size() < 8)
        return false;
    const QString erste = fromCp1252(zeilen[0]).trimmed();
    bool ok = false;
    const double n = QString(erste).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    if (!ok || n < 0 || n > maxElemente || n != std::floor(n))
        return false;
    const size_t noetig = 8 + 10 * size_t(n);
    if (zeilen.size() < noetig)
        return false;
    for (size_t z = noetig; z < zeilen.size(); ++z)
        if (zeilen[z].find_first_not_of(" \t") != std::string::npos)
            return false;
    const int anzahl = int(n);
    std::vector<Elementzelle> zellen;
    zellen.reserve(10 * size_t(anzahl));
    for (size_t z = 8; z < noetig; ++z)
        zellen.push_back(Elementzelle::alsText(fromCp1252(zeilen[z])));
    for (size_t e = 0; e < zellen.size(); e += elementFelder)
        for (int f = 1; f <= elementFelder; ++f)
            if (feldFalsch(zellen[e + size_t(f - 1)], f, zellen[e], zellen[e + 3]))
                return false;
    for (int i = 1; i <= anzahl; ++i)
        for (int f = 1; f <= elementFelder; ++f)
            k.setzen(i, f, std::move(zellen[10 * size_t(i - 1) + size_t(f - 1)]));
    for (int i = 1; i <= anzahl; ++i)
        if (k.art(i) == Bogen)
            bogenInEineDrehung(k, i);
    k.elementAnzahl = anzahl;
    k.schritt = anzahl;
    return true;
}

// ---------------------------------------------------------------------------
// SVG

namespace {

std::string hexFarbe(long wert)
{
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02X%02X%02X", int(wert & 0xFF), int((wert >> 8) & 0xFF),
                  int((wert >> 16) & 0xFF));
    return buf;
}

// Text for the inside of an element or an attribute: escaped, and the
// characters XML forbids left out.
std::string xmlText(const QString& t)
{
    QString r;
    for (const QChar ch : t) {
        const char16_t u = ch.unicode();
        if (u < 0x20 && u != 0x09)
            continue;
        if (u == 0xFFFE || u == 0xFFFF)
            continue;
        switch (u) {
        case '&': r += QStringLiteral("&amp;"); break;
        case '<': r += QStringLiteral("&lt;"); break;
        case '>': r += QStringLiteral("&gt;"); break;
        case '"': r += QStringLiteral("&quot;"); break;
        default: r += ch; break;
        }
    }
    return r.toUtf8().toStdString();
}

std::string q(const std::string& v)
{
    return '"' + v + '"';
}

} // namespace

void konstruktionSvgElemente(const Konstruktion& k, int anzahl, double m, const Zeichenvorgaben& v,
                             Textsenke& senke)
{
    const auto X = [m](double x) { return m * x; };
    const auto Y = [m](double y) { return m * (20 - y); };
    anzahl = std::min(anzahl, maxElemente);
    for (int i = 1; i <= anzahl; ++i) {
        const std::string C = hexFarbe(ganzzahl(k.wert(i, 7)));
        const std::string W = zahlText(k.wert(i, 8));
        const double f2 = k.wert(i, 2), f3 = k.wert(i, 3), f4 = k.wert(i, 4), f5 = k.wert(i, 5);
        const std::string gruppe = "<g style=" + q("shape-rendering:auto; stroke: #" + C + " ; stroke-width:" + W
                                                   + " ; fill:none ; stroke-linecap:round")
                                   + " >";
        const auto linie = [&](double x1, double y1, double x2, double y2) {
            senke.zeile("<line x1=" + q(punktZahl(X(x1), "##0.00")) + " y1=" + q(punktZahl(Y(y1), "##0.00"))
                        + " x2=" + q(punktZahl(X(x2), "##0.00")) + " y2=" + q(punktZahl(Y(y2), "##0.00")) + "  />");
        };
        switch (k.art(i)) {
        case Streckenelement:
        case Freihand:
            senke.zeile(gruppe);
            linie(f2, f3, f4, f5);
            senke.zeile("</g>");
            break;
        case Winkelelement:
            senke.zeile(gruppe);
            linie(f2, f3, f4, f5);
            linie(f2, f3, k.wert(i, 6), k.wert(i, 10));
            senke.zeile("</g>");
            break;
        case Kreis:
            // No blank after "none": with one, Qt's renderer fills the circle.
            senke.zeile("<circle cx=" + q(punktZahl(X(f2), "##0.00")) + " cy=" + q(punktZahl(Y(f3), "##0.00"))
                        + " r=" + q(punktZahl(m * f4, "##0.0#")) + "  style=" + q("stroke: #" + C + " ; stroke-width:"
                                                                               + W + " ;  fill: none")
                        + " />");
            break;
        case Bogen: {
            const double r = f4, a = f5, b = k.wert(i, 6);
            const auto zahl = [](double z) { return punktZahl(z, "##0.0#"); };
            const std::string SX = zahl(m * f2 + m * r * std::cos(a));
            const std::string SY = zahl(m * (20 - f3) - m * r * std::sin(a));
            const std::string EX = zahl(m * f2 + m * r * std::cos(b));
            const std::string EY = zahl(m * (20 - f3) - m * r * std::sin(b));
            const std::string R = zahl(m * r);
            std::string F = "0";
            if (a < b)
                F = b - a > 3.14 ? "1" : "0";
            else if (a > b)
                F = a - b > 3.14 ? "0" : "1";
            senke.zeile("<g style=" + q("stroke-width:" + W + " ; fill:none; stroke: #" + C) + " >");
            senke.zeile("<path d=" + q("M " + SX + " , " + SY + "  A " + R + " " + R + " 0 " + F + " 0 " + EX + " " + EY)
                        + " />" + "</g>");
            break;
        }
        case Textelement: {
            std::string inhalt;
            double groesse = 0;
            double schiebung = 0;
            if (istTexZeile(k, i)) {
                const Elementzelle& t = k.feld(i, 10);
                inhalt = xmlText(t.art == Elementzelle::Art::Text ? t.text : QString());
                groesse = v.text4.groesse;
                schiebung = v.text4.groesse;
            } else {
                inhalt = xmlText(zeichenAusCode(f4));
                groesse = v.hscroll2 * f5 / 700.0;
                schiebung = f5;
            }
            senke.zeile("<text x=" + q(punktZahl(X(f2), "##0.00")) + " y=" + q(punktZahl(Y(f3) + schiebung, "##0.00"))
                        + " style="
                        + q("stroke: #" + C + " ; stroke-width: 0.2" + " ; " + "fill: #" + C + " ; "
                            + "font-family:Courier New" + " ; font-size:" + punktZahl(groesse, "#0.0"))
                        + " >" + inhalt + "</text>");
            break;
        }
        case Rechteck: {
            // Written from the upper left corner, with positive sizes.
            const double links = std::min(f2, f4), oben = std::max(f3, f5);
            senke.zeile("<rect x=" + q(punktZahl(X(links), "##0.00")) + " y=" + q(punktZahl(Y(oben), "##0.00"))
                        + " width=" + q(punktZahl(m * std::fabs(f4 - f2), "##0.0##"))
                        + " height=" + q(punktZahl(m * std::fabs(f3 - f5), "##0.0##"))
                        + " style=" + q("stroke: #" + C + " ; stroke-width: " + W + " ; fill:none") + "  />");
            break;
        }
        case Radierquadrat:
            senke.zeile("<rect x=" + q(punktZahl(m * (f2 - 0.2), "##0.00")) + " y="
                        + q(punktZahl(m * (20 - f3 - 0.2), "##0.00")) + " width=" + q(punktZahl(m * 0.4, "##0.0##"))
                        + " height=" + q(punktZahl(m * 0.4, "##0.0##"))
                        + " style=" + q("stroke: #FFFFFF ; stroke-width: " + W + " ; fill: #FFFFFF") + "  />");
            break;
        default:
            break;
        }
    }
}

void konstruktionSvg(const Konstruktion& k, double m, const char* version, const Zeichenvorgaben& v,
                     Textsenke& senke)
{
    senke.leeren();
    senke.zeile("<?xml version=\"1.0\" standalone=\"no\"?>");
    senke.zeile(std::string("<!-- generated by Kurvanix Version ") + version + " -->");
    const std::string n = punktZahl(1 + 20 * m, "###0");
    senke.zeile("<svg xmlns=\"http://www.w3.org/2000/svg\" width=" + q(n) + " height=" + q(n) + " >");
    senke.anhaengen("<g transform=\"matrix(1.0 0 0 1.0 0 0)\"> ");
    konstruktionSvgElemente(k, k.elementAnzahl, m, v, senke);
    senke.anhaengen("</g>");
    senke.anhaengen("</svg>");
}

// ---------------------------------------------------------------------------
// TeX

namespace {

QString texZahl(double v, std::string_view muster)
{
    return formatMuster(v, muster, true);
}

QString bezier(long n, QPointF p0, QPointF p1, QPointF p2, std::string_view muster)
{
    return QStringLiteral("\\bezier{") + ganzText(n) + QStringLiteral("}(") + texZahl(p0.x(), muster) + ','
           + texZahl(p0.y(), muster) + QStringLiteral(")(") + texZahl(p1.x(), muster) + ','
           + texZahl(p1.y(), muster) + QStringLiteral(")(") + texZahl(p2.x(), muster) + ','
           + texZahl(p2.y(), muster) + ')';
}

// A straight bezier from a over the midpoint to b.
QString texStrecke(QPointF a, QPointF b, long n)
{
    return bezier(n, a, (a + b) / 2, b, "#0.000");
}

double laenge(QPointF a, QPointF b)
{
    return std::hypot(b.x() - a.x(), b.y() - a.y());
}

long ganzteil(double v)
{
    return std::isfinite(v) && std::fabs(v) < 1e9 ? long(std::trunc(v)) : 0;
}

QString texZeichen(const QString& t)
{
    QString r;
    for (const QChar ch : t) {
        switch (ch.unicode()) {
        case '\\': r += QStringLiteral("\\textbackslash{}"); break;
        case '{': r += QStringLiteral("\\{"); break;
        case '}': r += QStringLiteral("\\}"); break;
        case '$': r += QStringLiteral("\\$"); break;
        case '&': r += QStringLiteral("\\&"); break;
        case '#': r += QStringLiteral("\\#"); break;
        case '%': r += QStringLiteral("\\%"); break;
        case '_': r += QStringLiteral("\\_"); break;
        case '^': r += QStringLiteral("\\^{}"); break;
        case '~': r += QStringLiteral("\\~{}"); break;
        // The text fonts of TeX print "¡", "¿" and "—" in these places.
        case '<': r += QStringLiteral("\\textless{}"); break;
        case '>': r += QStringLiteral("\\textgreater{}"); break;
        case '|': r += QStringLiteral("\\textbar{}"); break;
        default:
            if (ch.unicode() >= 0x20)
                r += ch;
            break;
        }
    }
    return r;
}

} // namespace

QString konstruktionTex(const Konstruktion& k)
{
    QStringList z;
    z << QStringLiteral("\\unitlength 0.5 cm") << QStringLiteral("\\begin {picture}(20.0,20.0)");
    const int bis = std::min(k.schritt, maxElemente);
    for (int i = 1; i <= bis; ++i) {
        const QPointF p23 = feldpunkt(k, i, 2, 3), p45 = feldpunkt(k, i, 4, 5);
        switch (k.art(i)) {
        case Streckenelement:
            z << texStrecke(p23, p45, ganzteil(50 * laenge(p23, p45)));
            break;
        case Freihand:
            z << texStrecke(p23, p45, ganzteil(50 * laenge(p23, p45) + 1));
            break;
        case Rechteck: {
            const long n = ganzteil(15 * laenge(p23, p45));
            const double x1 = p23.x(), y1 = p23.y(), x2 = p45.x(), y2 = p45.y();
            z << texStrecke({x1, y1}, {x2, y1}, n) << texStrecke({x1, y2}, {x2, y2}, n)
              << texStrecke({x1, y1}, {x1, y2}, n) << texStrecke({x2, y1}, {x2, y2}, n);
            break;
        }
        case Winkelelement: {
            const QPointF p610 = feldpunkt(k, i, 6, 10);
            z << texStrecke(p23, p45, ganzteil(15 * laenge(p23, p45)))
              << texStrecke(p23, p610, ganzteil(15 * laenge(p23, p610)));
            break;
        }
        case Kreis: {
            const double cx = p23.x(), cy = p23.y(), r = k.wert(i, 4);
            z << QStringLiteral("% Beginn Kreis Mittelpunkt: (") + formatMuster(cx, "#0.0") + ';'
                     + formatMuster(cy, "#0.0") + QStringLiteral(") Radius:") + formatMuster(r, "#0.0");
            const double h = 6.2831853 / 32;
            const double c = 1 / std::cos(6.283184 / 32);
            for (int s = 0; s <= 15; ++s) {
                const double t = s * 12.56 / 32;
                z << bezier(200, {cx - r * std::cos(t), cy + r * std::sin(t)},
                            {cx - c * r * std::cos(t + h), cy + c * r * std::sin(t + h)},
                            {cx - r * std::cos(t + 2 * h), cy + r * std::sin(t + 2 * h)}, "00.00");
            }
            z << QStringLiteral("% Ende Kreis");
            break;
        }
        case Bogen: {
            const double cx = p23.x(), cy = p23.y(), r = k.wert(i, 4);
            double a = k.wert(i, 5);
            const double b = k.wert(i, 6);
            if (b < a)
                a -= 6.28;
            const double h = (b - a) / 16;
            const double c = 1 / std::cos(h);
            for (int s = 0; s <= 7; ++s) {
                const double t = a + 2 * s * h;
                z << bezier(200, {cx + r * std::cos(t), cy + r * std::sin(t)},
                            {cx + c * r * std::cos(t + h), cy + c * r * std::sin(t + h)},
                            {cx + r * std::cos(t + 2 * h), cy + r * std::sin(t + 2 * h)}, "00.00");
            }
            break;
        }
        case Textelement: {
            QString t;
            if (istTexZeile(k, i)) {
                const Elementzelle& f = k.feld(i, 10);
                t = f.art == Elementzelle::Art::Text ? f.text : QString();
            } else {
                t = texZeichen(zeichenAusCode(k.wert(i, 4)));
            }
            z << QStringLiteral("\\put(") + texZahl(p23.x(), "00.00") + ',' + texZahl(p23.y() - 0.3, "00.00")
                     + QStringLiteral("){") + t + '}';
            break;
        }
        default:
            break;
        }
    }
    return z.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n\\end{picture}");
}

} // namespace kx

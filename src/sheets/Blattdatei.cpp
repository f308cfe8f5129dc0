#include "sheets/Blattdatei.h"

#include "common/Cp1252.h"
#include "common/Dateizugriff.h"
#include "common/Zahlformat.h"
#include "common/Zahlschrift.h"
#include "render/Ausgabeziele.h"
#include "render/Zeichenlauf.h"
#include "sheets/BlattNeuZeichnen.h"
#include "sheets/BlattZustand.h"
#include "sheets/Blattkosten.h"
#include "common/Oberflaechensprache.h"

#include <QBuffer>
#include <QImage>
#include <QLocale>
#include <QStringDecoder>

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <utility>

namespace kx {

namespace {

// What a sheet file can hold: 500 records of 21 lines, the trailer's head
// and fields 22 to 25 of each record. A few blank lines after them are
// tolerated (an editor may add them); more, or anything else, is damage.
// No sheet file comes near the byte bound; a larger one is not read.
constexpr Lesegrenze blattdateiGrenze{
    qint64(BlattObjekte::maxObjekt) * blattdateiFelder + 1 + qint64(BlattObjekte::maxObjekt) * 4, 8,
    64ll * 1024 * 1024};

// A set of field numbers 0..25 as bits.
using Feldmenge = std::uint32_t;

constexpr Feldmenge felder(int von, int bis)
{
    Feldmenge m = 0;
    for (int f = von; f <= bis; ++f)
        m |= Feldmenge(1) << f;
    return m;
}

constexpr Feldmenge feld(int f) { return Feldmenge(1) << f; }

// The fields that a record of a kind uses as numbers (the record layouts of
// the object table). Every kind with a view reads fields 4 to 6 as its unit
// and origin shift. Unknown kinds have none: no reader looks at them.
Feldmenge zahlfelder(const QString& art)
{
    namespace O = Objektart;
    const Feldmenge farbe = felder(15, 17);
    static const std::vector<std::pair<QStringList, Feldmenge>> tabelle = {
        {{O::KS}, felder(4, 9)},
        {{O::FX, O::FX2, O::FOLGE, O::REIHE, O::WMS}, felder(4, 12) | farbe},
        {{O::FX1}, felder(4, 12)},
        {{O::INV, O::ASYM}, felder(4, 10) | farbe},
        {{O::PARA}, felder(4, 13) | farbe},
        {{O::INTEGRAL}, felder(4, 13)},
        {{O::INTEGRALFG}, felder(4, 13) | feld(15)},
        {{O::HULLE}, felder(4, 12) | felder(15, 20)},
        {{O::HLINIE, O::KLINIE}, felder(4, 22)},
        {{O::TAN, O::POL}, felder(4, 11) | farbe},
        {{O::INTERPOLN, O::INTERPOLG, O::INTERPOLS}, felder(4, 9) | feld(12) | farbe},
        {{O::GERADE, O::RECHTECK, O::FLAECHE, O::LINIE, O::RADIEREN, O::KREIS}, felder(4, 11)},
        {{O::TEXT}, felder(4, 13)},
        {{O::ROTATION}, felder(4, 21)},
        {{O::KOMPLEX}, felder(4, 9)},
        {{O::FREIHE}, felder(4, 13) | felder(15, 20)},
        {{O::DDGRAF, O::DDKOMPLEX}, felder(4, 24)},
    };
    for (const auto& [arten, menge] : tabelle)
        if (arten.contains(art))
            return menge;
    return 0;
}

// A number field as a file may hold it: a decimal comma or a decimal point,
// no group separators, an optional exponent. Nothing when it is no number.
std::optional<double> dateiZahl(const QString& text)
{
    QString s = text.trimmed();
    if (s.isEmpty())
        return std::nullopt;
    if (s.contains(QLatin1Char(',')) && s.contains(QLatin1Char('.')))
        return std::nullopt;
    s.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = QLocale::c().toDouble(s, &ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

// The cell of a number field: the text as read when the user's number
// settings read it as the same number, else the number rewritten in the
// user's form (so "0.125" becomes "0,125" under German settings, where
// "0.125" would read as 125).
Zelle zahlzelle(const QString& text, double v)
{
    bool ok = false;
    const double lokal = zahlLesenLocale(text.trimmed(), &ok);
    if (ok && lokal == v)
        return Zelle(text);
    return Zelle(blattdateiZahl(v));
}

// A text field on one line: a line break inside it would shift every
// following field of the file.
QString einzeilig(QString s)
{
    s.replace(QLatin1Char('\r'), QLatin1Char(' '));
    s.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return s;
}

QString zellenzeile(const Zelle& z)
{
    if (z.istZahl())
        return blattdateiZahl(z.zahl());
    return einzeilig(z.text());
}

bool hatZusatzfelder(const BlattObjekte& t, int blatt, int n)
{
    for (int k = 1; k <= n; ++k)
        for (int f = 22; f <= 25; ++f)
            if (!t.feld(blatt, k, f).text().isEmpty())
                return true;
    return false;
}

bool fehler(QString* grund, const QString& text)
{
    if (grund)
        *grund = text;
    return false;
}

// The reason of a damaged file with what is wrong, in the interface language.
bool beschaedigt(QString* grund, const QString& de, const QString& en)
{
    const bool englisch = englischeOberflaeche();
    return fehler(grund, dateigrundText(Dateigrund::Beschaedigt, englisch) + QLatin1Char(' ') + (englisch ? en : de));
}

// The size steps, units and shifts that the sheet panel and the size dialog
// can set, with the profile's 16-bit limits of the panel's bars: a unit bar
// v gives v/100 up to 1 and 1 + (v - 100)/10 above, so at most 3267.7; a
// shift bar runs from -32768 to 32768; the width bar gives size steps from
// -4 to 41, the height bar from -4 to 42 (BlattObjekte.h).
constexpr double groessteEinheit = 1 + (32767 - 100) / 10.0;
constexpr double kleinsteEinheit = 0.01;
constexpr double groessteVerschiebung = 32768;
// The drawing tools take line widths up to 100 and font sizes up to 200; a
// typed character records 1.2 times its font size.
constexpr double groessteStrichbreite = 100;
constexpr double groessteSchrift = 1.2 * 200;

bool ganzIn(double v, int von, int bis)
{
    return v == std::floor(v) && v >= von && v <= bis;
}

// The fields of a kind that hold its size steps x and y, where the layouts
// of the object table give them (0: none).
std::pair<int, int> erweiterungsfelder(const QString& art)
{
    namespace O = Objektart;
    static const std::vector<std::pair<QStringList, std::pair<int, int>>> tabelle = {
        {{O::KS}, {7, 8}},
        {{O::FX, O::FX1, O::FX2, O::INV, O::ASYM, O::WMS, O::INTERPOLN, O::INTERPOLG, O::INTERPOLS}, {8, 9}},
        {{O::FOLGE, O::REIHE, O::INTEGRAL, O::INTEGRALFG, O::HULLE, O::TAN, O::POL}, {10, 11}},
        {{O::PARA}, {11, 12}},
        {{O::ROTATION}, {13, 14}},
    };
    for (const auto& [arten, f] : tabelle)
        if (arten.contains(art))
            return f;
    return {0, 0};
}

// Values that no window of the program can write into a record: a
// coordinate system's unit, shift or ratio out of the panel's reach, or a
// size step out of the size dialog's. Empty fields are not looked at.
bool werteMoeglich(const std::array<Zelle, BlattObjekte::maxFeld + 1>& obj, int k, QString* grund)
{
    const QString art = obj[2].text();
    auto zahl = [&](int f) -> std::optional<double> {
        if (obj[size_t(f)].istLeer())
            return std::nullopt;
        return dateiZahl(obj[size_t(f)].text());
    };
    auto unmoeglich = [&](int f) {
        return beschaedigt(grund, QStringLiteral("Objekt %1, Feld %2: unmöglicher Wert.").arg(k).arg(f),
                           QStringLiteral("Object %1, field %2: impossible value.").arg(k).arg(f));
    };
    const auto [fx, fy] = erweiterungsfelder(art);
    if (fx != 0) {
        if (const auto v = zahl(fx); v && !ganzIn(*v, kleinsteErweiterung, groessteErweiterungX))
            return unmoeglich(fx);
        if (const auto v = zahl(fy); v && !ganzIn(*v, kleinsteErweiterung, groessteErweiterungY))
            return unmoeglich(fy);
    }
    // Room for the rounding of a written number.
    constexpr double rundung = 1 + 1e-9;
    // The line width of a drawn shape and the font size of a typed character
    // as the drawing tools take them; more would paint over the whole sheet.
    namespace O = Objektart;
    const bool figur = art == O::GERADE || art == O::RECHTECK || art == O::FLAECHE || art == O::LINIE
                       || art == O::KREIS;
    const double groesste = figur ? groessteStrichbreite : art == O::TEXT ? groessteSchrift : 0;
    if (groesste > 0)
        if (const auto v = zahl(9); v && !(*v >= 0 && *v <= groesste * rundung))
            return unmoeglich(9);
    // An oblique 3D picture of more curves and samples than its window draws
    // (at the unit and the sheet width it was made with); an empty field
    // counts as 0, as the drawing reads it.
    if (art == O::DDGRAF || art == O::DDKOMPLEX) {
        const auto proben = schraegbildProbenAus(obj, 1);
        if (!proben || *proben > schraegbildGrenze)
            return fehler(grund, blattdateiGrenzeText(k));
    }
    if (art != Objektart::KS)
        return true;
    if (const auto v = zahl(4); v && !(*v >= 0 && *v <= groessteEinheit * rundung))
        return unmoeglich(4);
    for (int f : {5, 6})
        if (const auto v = zahl(f); v && !(std::abs(*v) <= groessteVerschiebung))
            return unmoeglich(f);
    // The ratio of the x unit to the y unit, both from 0.01 to the largest.
    if (const auto v = zahl(9);
        v && !(*v >= kleinsteEinheit / groessteEinheit / rundung && *v <= groessteEinheit / kleinsteEinheit * rundung))
        return unmoeglich(9);
    return true;
}

} // namespace

QString blattdateiZahl(double v)
{
    return Zelle(v).text();
}

std::vector<QString> blattdateiZeilen(const BlattObjekte& t, int blatt)
{
    std::vector<QString> zeilen;
    const int n = t.anzahl(blatt);
    if (n <= 0)
        return zeilen;
    zeilen.reserve(size_t(n) * (blattdateiFelder + 4) + 1);
    for (int k = 1; k <= n; ++k) {
        for (int f = 1; f <= blattdateiFelder; ++f) {
            if (k == 1 && f == 1)
                zeilen.push_back(ganzText(n));
            else
                zeilen.push_back(zellenzeile(t.feld(blatt, k, f)));
        }
    }
    if (hatZusatzfelder(t, blatt, n)) {
        zeilen.push_back(blattdateiZusatzKopf);
        for (int k = 1; k <= n; ++k)
            for (int f = 22; f <= 25; ++f)
                zeilen.push_back(zellenzeile(t.feld(blatt, k, f)));
    }
    return zeilen;
}

bool blattdateiSchreiben(const QString& pfad, const BlattObjekte& t, int blatt, QString* fehlertext)
{
    std::vector<std::string> zeilen;
    for (const QString& z : blattdateiZeilen(t, blatt))
        zeilen.push_back(toCp1252(z));
    return writeLines(pfad, zeilen, fehlertext);
}

bool blattdateiPruefen(const std::vector<QString>& zeilen, Blattliste& liste, QString* grund)
{
    if (zeilen.empty())
        return beschaedigt(grund, QStringLiteral("Sie ist leer."), QStringLiteral("It is empty."));
    const std::optional<double> anzahl = dateiZahl(zeilen[0]);
    if (!anzahl || *anzahl != std::floor(*anzahl) || *anzahl < 1 || *anzahl > BlattObjekte::maxObjekt)
        return beschaedigt(grund, QStringLiteral("Zeile 1 ist keine Anzahl von 1 bis 500."),
                           QStringLiteral("Line 1 is no count from 1 to 500."));
    const int n = int(*anzahl);
    const size_t hauptteil = size_t(n) * blattdateiFelder;
    if (zeilen.size() < hauptteil)
        return beschaedigt(grund, QStringLiteral("Es fehlen Zeilen."), QStringLiteral("Lines are missing."));

    bool zusatz = false;
    if (zeilen.size() > hauptteil && zeilen[hauptteil] == blattdateiZusatzKopf) {
        if (zeilen.size() < hauptteil + 1 + size_t(n) * 4)
            return beschaedigt(grund, QStringLiteral("Die Felder 22 bis 25 sind unvollständig."),
                               QStringLiteral("Fields 22 to 25 are incomplete."));
        zusatz = true;
    }

    Blattliste neu;
    neu.anzahl = n;
    neu.mitZusatzfeldern = zusatz;
    neu.objekte.resize(size_t(n));
    for (int k = 1; k <= n; ++k) {
        auto& obj = neu.objekte[size_t(k - 1)];
        for (int f = 1; f <= blattdateiFelder; ++f) {
            const QString& z = zeilen[size_t(k - 1) * blattdateiFelder + size_t(f - 1)];
            obj[size_t(f)] = z.isEmpty() ? Zelle() : Zelle(z);
        }
        if (zusatz)
            for (int f = 22; f <= 25; ++f) {
                const QString& z = zeilen[hauptteil + 1 + size_t(k - 1) * 4 + size_t(f - 22)];
                obj[size_t(f)] = z.isEmpty() ? Zelle() : Zelle(z);
            }

        const Feldmenge zahlen = zahlfelder(obj[2].text()) | (k == 1 ? feld(1) : 0);
        for (int f = 1; f <= BlattObjekte::maxFeld; ++f) {
            if (!(zahlen & feld(f)) || obj[size_t(f)].istLeer())
                continue;
            const QString text = obj[size_t(f)].text();
            const std::optional<double> v = dateiZahl(text);
            if (!v)
                return beschaedigt(grund, QStringLiteral("Objekt %1, Feld %2: keine Zahl.").arg(k).arg(f),
                                   QStringLiteral("Object %1, field %2: not a number.").arg(k).arg(f));
            obj[size_t(f)] = f == 1 && k == 1 ? Zelle(ganzText(n)) : zahlzelle(text, *v);
        }
        if (!werteMoeglich(obj, k, grund))
            return false;
        // A kind that has registered no cost is not free: its records are
        // not taken.
        if (const QString art = obj[2].text(); Objektart::bekannt(art) && !kostenBekannt(art))
            return fehler(grund, blattdateiArtText(k, art));
        // A record whose loops pass their own bound draws nothing: it is
        // not taken either.
        if (objektUeberGrenze(obj))
            return fehler(grund, blattdateiGrenzeText(k));
    }
    // One budget for the whole sheet: the records together may ask no more
    // of a redraw than it allows.
    if (const auto k = budgetUeberschritten(neu.objekte))
        return fehler(grund, blattdateiBudgetText(*k));
    liste = std::move(neu);
    return true;
}

bool blattdateiLesen(const QString& pfad, Blattliste& liste, QString* grund)
{
    std::vector<std::string> roh;
    if (const Dateigrund g = zeilenLesen(pfad, blattdateiGrenze, roh); g != Dateigrund::Keiner)
        return fehler(grund, dateigrundText(g));
    std::vector<QString> zeilen;
    zeilen.reserve(roh.size());
    for (const std::string& z : roh)
        zeilen.push_back(fromCp1252(z));
    return blattdateiPruefen(zeilen, liste, grund);
}

void blattlisteAnwenden(const Blattliste& liste, int blatt, BlattZustand& z)
{
    if (blatt < 1 || blatt > BlattObjekte::maxBlatt || liste.anzahl < 1)
        return;
    BlattObjekte& t = z.blattObjekte;
    t.neuAnfangen(blatt);
    for (int k = 1; k <= liste.anzahl && k <= int(liste.objekte.size()); ++k)
        for (int f = 1; f <= BlattObjekte::maxFeld; ++f)
            t.setzen(blatt, k, f, liste.objekte[size_t(k - 1)][size_t(f)]);

    if (t.art(blatt, 1) != Objektart::KS)
        return;
    // The loaded axes become the sheet's own, so the next plot on this
    // sheet uses their unit and shift and appends to the loaded list.
    Blattansicht& a = z.ansicht;
    const size_t s = size_t(blatt);
    auto zahl = [&](int f) { return t.feld(blatt, 1, f).zahl(); };
    auto ganz = [&](int f) {
        const double v = zahl(f);
        return std::abs(v) < 1e6 ? int(std::lround(v)) : 0;
    };
    a.blattEinheit[s] = einheitSicher(zahl(4));
    a.blattVerschiebungX[s] = zahl(5);
    a.blattVerschiebungY[s] = zahl(6);
    a.blattErweiterungX[s] = ganz(7);
    a.blattErweiterungY[s] = ganz(8);
    a.blattStreckungY[s] = einheitSicher(zahl(9));
    a.blattKsVorhanden[s] = 1;
}

// ---------------------------------------------------------------------------

bool blattBitmapSchreiben(const QImage& bild, const QString& pfad, QString* fehlertext)
{
    // The picture is encoded in memory and then goes through the safe writer.
    QByteArray daten;
    QBuffer puffer(&daten);
    if (bild.isNull() || !puffer.open(QIODevice::WriteOnly) || !bild.save(&puffer, "BMP"))
        return fehler(fehlertext, englischeOberflaeche() ? QStringLiteral("The sheet has no picture to save.")
                                                        : QStringLiteral("Das Blatt hat kein Bild zum Speichern."));
    return writeBytes(pfad, std::string_view(daten.constData(), size_t(daten.size())), fehlertext);
}

bool texExportMoeglich(int blatt)
{
    const BlattObjekte& t = blattZustand().blattObjekte;
    return blatt >= 1 && blatt <= BlattObjekte::maxBlatt && t.anzahl(blatt) >= 1
           && t.art(blatt, 1) == Objektart::KS;
}

const std::string& blattTexAufbauen(int blatt)
{
    RenderZustand& r = renderZustand();
    r.texPuffer.leeren();
    BlattNeuZeichnen(blatt, Ausgabeart::TeX);
    r.texPuffer.zeile("\\end{picture}");
    return r.texPuffer.text();
}

double svgMassstabFuer(int bildbreite, int ex)
{
    double nenner = 40.0 * ex + 340;
    if (nenner <= 0)
        nenner = 340;
    return bildbreite / nenner * 20;
}

const std::string& blattSvgAufbauen(int blatt, int bildbreite, int schrittweite, bool browser)
{
    RenderZustand& r = renderZustand();
    const Blattansicht& a = blattZustand().ansicht;
    const bool blattGueltig = blatt >= 1 && blatt <= BlattObjekte::maxBlatt;
    const int ex = blattGueltig ? a.blattErweiterungX[size_t(blatt)] : 0;
    const int ey = blattGueltig ? a.blattErweiterungY[size_t(blatt)] : 0;
    const double s = svgMassstabFuer(bildbreite, ex);

    r.svgPuffer.leeren();
    r.svgPuffer.zeile("<?xml version=\"1.0\" standalone=\"no\"?>");
    r.svgPuffer.zeile(browser ? "<!-- generated by Kurvanix Version 5 4 -->"
                              : "<!-- generated by Kurvanix Version 5 2 -->");
    r.svgMassstab = s;
    r.svgPuffer.zeile("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\""
                      + formatMusterPunkt(s * (17 + 2 * ex) + 1, "###0") + "\" height=\""
                      + formatMusterPunkt(s * (14 + 2 * ey) + 1, "###0") + "\" >");
    r.svgSchrittweite = schrittweite;
    BlattNeuZeichnen(blatt, Ausgabeart::Svg);
    r.svgPuffer.anhaengen("</svg>");
    return r.svgPuffer.text();
}

bool texDateiSchreiben(const QString& pfad, const std::string& text, QString* fehlertext)
{
    QByteArray daten(text.data(), qsizetype(text.size()));
    daten.append("\r\n");
    return writeBytes(pfad, std::string_view(daten.constData(), size_t(daten.size())), fehlertext);
}

bool svgDateiSchreiben(const QString& pfad, const std::string& text, QString* fehlertext)
{
    const QByteArrayView roh(text.data(), qsizetype(text.size()));
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString s = utf8.decode(roh);
    if (utf8.hasError())
        s = fromCp1252(text);
    QString sauber;
    sauber.reserve(s.size());
    for (const QChar c : s) {
        const char16_t u = c.unicode();
        if ((u < 0x20 && u != u'\t' && u != u'\r' && u != u'\n') || u == 0x7F)
            continue;
        sauber.append(c);
    }
    QByteArray daten = sauber.toUtf8();
    daten.append("\r\n");
    return writeBytes(pfad, std::string_view(daten.constData(), size_t(daten.size())), fehlertext);
}

} // namespace kx

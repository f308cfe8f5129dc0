#include "curves/Wertedatei.h"

#include "common/Cp1252.h"
#include "common/Dateizugriff.h"
#include "common/Zahlformat.h"
#include "common/Zahlschrift.h"
#include "termui/Ordnerdatei.h"
#include "common/Oberflaechensprache.h"


#include <cmath>

namespace kx {

namespace {

// The count line, 120 display lines and their line ends, with room to spare.
constexpr qint64 groessteDatei = 16 * 1024;

// A typed text in a field of breite characters, of which it fills at most
// raum: a number wider in fewer digits (never cut), any other text cut.
QString feld(QString text, int breite, int raum)
{
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    return spaltenzahl(text, raum).left(raum).leftJustified(breite, QLatin1Char(' '));
}

} // namespace

QString anzeigezeile(const QString& xText, const QString& yText)
{
    // x keeps a blank before y.
    return feld(xText, 30, 29) + feld(yText, 29, 29);
}

QString zeilenwert(const Rechenwert& w)
{
    const double v = w.gerundet();
    return QString::fromLatin1(zahlTextAlleStellen(v).value_or(zahlTextDezimal(v)));
}

double zeileX(const QString& zeile)
{
    return zahlLesenPunkt(zeile.left(30));
}

double zeileY(const QString& zeile)
{
    return zahlLesenPunkt(zeile.mid(30, 29));
}

QString wertedateiName(const QString& namensfeld, const QString& endung)
{
    QString name = namensfeld.trimmed();
    const qsizetype schnitt = name.lastIndexOf(QLatin1Char('/'));
    const qsizetype punkt = name.lastIndexOf(QLatin1Char('.'));
    if (punkt > schnitt)
        name.truncate(punkt);
    if (name.isEmpty() || name.endsWith(QLatin1Char('/')))
        return {};
    return name + endung;
}

bool wertedateiSchreiben(const QString& pfad, const Wertetabelle& t, QString* grund)
{
    // A typed character the file has no byte for would come back as "?":
    // such a table is not written, and the file keeps what it holds.
    QString alles;
    for (const QString& z : t.zeilen)
        alles += z;
    if (const QString fremd = nichtSpeicherbareZeichen(alles); !fremd.isEmpty()) {
        if (grund)
            *grund = nichtSpeicherbarGrund(fremd, englischeOberflaeche());
        return false;
    }
    std::vector<std::string> zeilen;
    zeilen.push_back(zahlText(t.anzahl()) + " ");
    for (const QString& z : t.zeilen)
        zeilen.push_back(toCp1252(z));
    return writeLines(pfad, zeilen, grund);
}

bool wertedateiLesen(const QString& pfad, Wertetabelle& t, QString* grund)
{
    auto fehler = [grund](Dateigrund g) {
        if (grund)
            *grund = dateigrundText(g);
        return false;
    };
    Lesegrenze grenze;
    grenze.bytes = groessteDatei;
    std::vector<std::string> zeilen;
    if (const Dateigrund g = zeilenLesen(pfad, grenze, zeilen); g != Dateigrund::Keiner)
        return fehler(g);
    if (zeilen.empty())
        return fehler(Dateigrund::Beschaedigt);
    const double n = zahlLesenPunkt(zeilen[0]);
    if (!(n >= 0 && n <= wertetabelleMax) || std::floor(n) != n || zeilen.size() < size_t(n) + 1)
        return fehler(Dateigrund::Beschaedigt);
    Wertetabelle neu;
    for (size_t i = 1; i <= size_t(n); ++i) {
        // A decimal comma (a table written by hand) is read as the window
        // reads a typed one: the line showed 1,5 while 1 was computed.
        const QString z = fromCp1252(zeilen[i]).replace(QLatin1Char(','), QLatin1Char('.')).left(59).leftJustified(
            59, QLatin1Char(' '));
        neu.zeilen.push_back(z);
        neu.x.push_back(zeileX(z));
        neu.y.push_back(zeileY(z));
    }
    t = std::move(neu);
    return true;
}

} // namespace kx

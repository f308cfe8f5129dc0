#include "analysis/Suchlisten.h"

#include "common/Rechenwert.h"
#include "common/Zahlformat.h"
#include "render/Graph.h"
#include "render/Zeichenlauf.h"
#include "sheets/BlattZustand.h"
#include "shell/Rueckfrage.h"
#include "term/TermAuswerten.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace kx {

void spalteSchreiben(QString& zeile, int spalte, const QString& text)
{
    inSpalteSchreiben(zeile, spalte, text);
}

void amPunktSchreiben(QString& zeile, int punkt, const QString& text)
{
    const int p = punktSpalte(text);
    const int vorPunkt = p > 0 ? p - 1 : int(text.size());
    if (vorPunkt < punkt) {
        inSpalteSchreiben(zeile, punkt - vorPunkt, text);
        return;
    }
    // More digits before the point than the columns left of it hold: fitted
    // to those columns and the decimals, from the first column on.
    inSpalteSchreiben(zeile, 1, spaltenzahl(text, punkt - 1 + int(text.size()) - vorPunkt));
}

QString punktzahlText(double v, int stellen)
{
    // The pattern "####0.000..." as it stands (a value that rounds to zero
    // shows no sign), its separator a point whatever the user's setting: the
    // listing's columns are aligned at the point. A find is the search's
    // value as it gives it; the decimals are the user's choice.
    const std::string muster = "####0." + std::string(size_t(std::max(stellen, 1)), '0');
    QString t = ergebnisText(Rechenwert::mitFehler(v, 0), Ergebnismuster::festesMuster(muster)).gezeigt;
    t.replace(QLocale().decimalPoint(), QStringLiteral("."));
    return t;
}

QString suchzahlText(double v, int stellen)
{
    // A value that "####0.###" writes "0." (the point without decimals).
    const QString drei = ergebnisText(Rechenwert::mitFehler(v, 0), Ergebnismuster::festesMuster("####0.###")).gezeigt;
    const auto ziffer = [](QChar c) { return c >= QLatin1Char('1') && c <= QLatin1Char('9'); };
    if (std::none_of(drei.cbegin(), drei.cend(), ziffer))
        return QStringLiteral("0.") + QString(std::max(stellen, 1), QLatin1Char('0'));
    return punktzahlText(v, stellen);
}

int punktSpalte(const QString& text)
{
    return int(text.indexOf(QLatin1Char('.'))) + 1;
}

Fundtexte::Fundtexte(double xWert, double yWert, int stellen)
    : x(suchzahlText(xWert, stellen)), y(suchzahlText(yWert, stellen))
{
}

QString Fundtexte::zeile(QString vorlage, int xPunkt, int yPunkt) const
{
    amPunktSchreiben(vorlage, xPunkt, x);
    amPunktSchreiben(vorlage, yPunkt, y);
    return vorlage;
}

QString kopfText(const char* vorn, int stellen, const char* hinten)
{
    return QString::fromLatin1(vorn) + QString(stellen, QLatin1Char(' ')) + QString::fromLatin1(hinten);
}

QString nichtsGefundenText(Suchwort was)
{
    if (englischeOberflaeche())
        return QStringLiteral("No ") + QString::fromUtf8(was.en)
               + QStringLiteral("\r\nwere found in the\r\nsearch interval.");
    return QStringLiteral("Es wurden im Such-\r\nintervall keine \r\n") + QString::fromUtf8(was.de)
           + QStringLiteral(" gefunden.");
}

bool sucheBeginnen(Suchergebnis& erg, bool zuViele, std::string& term)
{
    erg.zuVieleSchritte = zuViele;
    if (zuViele)
        return false;
    blattZustand().streckungY = 1;
    suchtermVorbereiten(term);
    return true;
}

void suchtermVorbereiten(std::string& term)
{
    // As mode 0 of the evaluator, from the store of prepared terms: the
    // report runs several searches on the same term.
    kurvenTermVorbereiten(term);
}

Suchlauf::Suchlauf(double von, double bis, double schritt)
    : Suchlauf(von, bis, schritt, schrittAnzahl(von, bis, schritt))
{
}

// Repeated addition may reach one point more than the count says.
Suchlauf::Suchlauf(double von, double bis, double schritt, std::optional<long long> anzahl)
    : Abtastlauf(von, bis, schritt, anzahl.value_or(0) > 0 ? *anzahl + 1 : 0), zuViele_(!anzahl)
{
}

} // namespace kx

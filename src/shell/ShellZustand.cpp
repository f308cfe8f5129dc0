/*
 * Implements the value helpers of the shell state. Farbe clamps each channel to 0..255 before
 * formatting or converting it. Profilwert sorts a profile text into empty, number or text: two
 * private parsers decide whether it is a number, the first for "&H"/"&O" base numbers and the
 * second for decimals with an optional E or D exponent. The single ShellZustand is a
 * function-local static. Resetting it assigns a default-built state and puts the language back to
 * German.
 */
#include "shell/ShellZustand.h"

#include "common/Dateizugriff.h"
#include "common/Oberflaechensprache.h"
#include "common/Zahlformat.h"
#include "common/Zahlschrift.h"

#include <cmath>

namespace kx {

namespace {

// Clamps a channel into 0..255: -5 gives 0, 300 gives 255.
int kanal(int v) { return v < 0 ? 0 : (v > 255 ? 255 : v); }

// Only ASCII digits count, unlike QChar::isDigit, which also accepts digits of other scripts.
bool istZiffer(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// A decimal number written with a point: sign, digits, point, digits, an
// optional exponent. At least one digit before the exponent.
bool dezimalZahl(const QString& t, double* wert)
{
    int i = 0;
    const int n = int(t.size());
    if (i < n && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-')))
        ++i;
    // Digits on both sides of the point are counted together, so ".5" and "5." pass but "." alone
    // fails.
    int ziffern = 0;
    while (i < n && istZiffer(t[i])) { ++i; ++ziffern; }
    if (i < n && t[i] == QLatin1Char('.')) {
        ++i;
        while (i < n && istZiffer(t[i])) { ++i; ++ziffern; }
    }
    if (ziffern == 0)
        return false;
    // D is taken as an exponent letter like E. At least one digit must follow the letter and its
    // sign, so "1e" and "1e+" are refused.
    if (i < n && (t[i] == QLatin1Char('E') || t[i] == QLatin1Char('e')
                  || t[i] == QLatin1Char('D') || t[i] == QLatin1Char('d'))) {
        ++i;
        if (i < n && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-')))
            ++i;
        int exp = 0;
        while (i < n && istZiffer(t[i])) { ++i; ++exp; }
        if (exp == 0)
            return false;
    }
    // Anything left after the number, as in "12abc" or "1.2.3", refuses the whole text.
    if (i != n)
        return false;
    QString c = t;
    c.replace(QLatin1Char('D'), QLatin1Char('E')).replace(QLatin1Char('d'), QLatin1Char('E'));
    bool ok = false;
    const double v = c.toDouble(&ok);   // toDouble reads the C form, whatever the locale
    // A value too large for a double, such as "1e999", is refused and not stored as infinity.
    if (!ok || !std::isfinite(v))
        return false;
    if (wert)
        *wert = v;
    return true;
}

// "&H" followed by hexadecimal digits or "&O" followed by octal digits.
bool basisZahl(const QString& t, double* wert)
{
    // Needs "&", the letter and at least one digit, so "&H" alone is no number.
    if (t.size() < 3 || t[0] != QLatin1Char('&'))
        return false;
    // The letter may be lower case: "&hff" reads like "&HFF".
    const QChar art = t[1].toUpper();
    int basis = 0;
    if (art == QLatin1Char('H'))
        basis = 16;
    else if (art == QLatin1Char('O'))
        basis = 8;
    else
        return false;
    const QString ziffern = t.mid(2);
    // More than 11 digits are refused whatever their value.
    if (ziffern.size() > 11)
        return false;
    bool ok = false;
    // Digits invalid for the base fail here: "&HFG" and "&O8" are refused. "&HFF" gives 255 and
    // "&O17" gives 15.
    const qulonglong v = ziffern.toULongLong(&ok, basis);
    if (!ok)
        return false;
    if (wert)
        *wert = double(v);
    return true;
}

} // namespace

// Each clamped channel is written as two zero-padded hex digits and then upper-cased: r 255, g -3,
// b 16 gives "FF0010".
QString Farbe::hexZiffern() const
{
    return QStringLiteral("%1%2%3")
        .arg(kanal(r), 2, 16, QLatin1Char('0'))
        .arg(kanal(g), 2, 16, QLatin1Char('0'))
        .arg(kanal(b), 2, 16, QLatin1Char('0'))
        .toUpper();
}

QString Farbe::hex() const { return QLatin1Char('#') + hexZiffern(); }

QColor Farbe::farbe() const { return QColor(kanal(r), kanal(g), kanal(b)); }

// Trimmed first, so " 340 " counts as a number. The base form is tried before the decimal one.
bool Profilwert::alsZahlLesbar(const QString& text, double* wert)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    return basisZahl(t, wert) || dezimalZahl(t, wert);
}

// Only a truly empty text gives an empty value. "   " is not empty, yet fails the number test
// after trimming, so it is kept as the text "   ".
Profilwert Profilwert::ausText(const QString& text)
{
    Profilwert p;
    if (text.isEmpty())
        return p;
    double v = 0;
    if (alsZahlLesbar(text, &v))
        p.wert_ = v;
    else
        p.wert_ = text;
    return p;
}

double Profilwert::zahl() const
{
    if (const double* d = std::get_if<double>(&wert_))
        return *d;
    // A stored text falls back to zahlLesenPunkt, which reads its leading number.
    if (const QString* s = std::get_if<QString>(&wert_))
        return zahlLesenPunkt(*s);
    return 0;
}

int Profilwert::ganzzahl() const
{
    const double v = zahl();
    // NaN and infinity give 0. A text value can yield them through zahlLesenPunkt.
    if (!std::isfinite(v))
        return 0;
    if (v >= 2147483647.0)
        return 2147483647;
    // INT_MIN is written as -2147483647 - 1 because the literal 2147483648 does not fit an int.
    if (v <= -2147483648.0)
        return -2147483647 - 1;
    // nearbyint follows the current rounding mode. Under the default mode halves go to the even
    // number: 2.5 gives 2 and 3.5 gives 4.
    return int(std::nearbyint(v));
}

QString Profilwert::text() const
{
    if (const double* d = std::get_if<double>(&wert_))
        return QString::fromLatin1(zahlText(*d)).trimmed();
    if (const QString* s = std::get_if<QString>(&wert_))
        return *s;
    return QString();
}

ShellZustand& shellZustand()
{
    // Built on the first call and kept to the program's end. Every caller gets this same object.
    static ShellZustand z;
    return z;
}

void shellZustandZuruecksetzen()
{
    // Every field returns to its member initialiser, e.g. hilfeThema to "LEER" and all colours to
    // 0,0,0.
    shellZustand() = ShellZustand{};
    // The interface language is a start value of the shell as well.
    oberflaechenspracheSetzen(Oberflaechensprache::Deutsch);
}

} // namespace kx

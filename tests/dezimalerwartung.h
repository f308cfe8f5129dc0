#pragma once
// Expected texts of computed results, worked out from exact decimals: the
// school numbers a test types are decimals, and sums, differences and
// products of decimals are decimals again, so the true result is known to
// the last digit without a double in between. The text a window must show
// for it follows the rule of the one writer of results: a pattern's digits where the pattern keeps at least two significant
// digits or shows the value exactly, else all the digits of the value, in
// the locale's separator, in exponent form below 1E-4; 0 never with a sign.
#include <QLocale>
#include <QString>

#include <gtest/gtest.h>

#include "common/Rechenwert.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace kxtest {

// ziffern / 10^stellen, exactly.
struct Dezimal {
    __int128 ziffern = 0;
    int stellen = 0;
};

inline __int128 zehnHoch(int n)
{
    __int128 p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

// Reads "-1.00001" or "0,3".
inline Dezimal dez(const char* text)
{
    Dezimal d;
    bool negativ = false, nachPunkt = false;
    for (const char* c = text; *c; ++c) {
        if (*c == '-')
            negativ = true;
        else if (*c == '.' || *c == ',')
            nachPunkt = true;
        else if (*c >= '0' && *c <= '9') {
            d.ziffern = d.ziffern * 10 + (*c - '0');
            if (nachPunkt)
                ++d.stellen;
        }
    }
    if (negativ)
        d.ziffern = -d.ziffern;
    return d;
}

inline Dezimal aufStellen(Dezimal a, int stellen)
{
    a.ziffern *= zehnHoch(stellen - a.stellen);
    a.stellen = stellen;
    return a;
}

inline Dezimal operator+(Dezimal a, Dezimal b)
{
    const int s = std::max(a.stellen, b.stellen);
    return {aufStellen(a, s).ziffern + aufStellen(b, s).ziffern, s};
}

inline Dezimal operator-(Dezimal a, Dezimal b)
{
    b.ziffern = -b.ziffern;
    return a + b;
}

inline Dezimal operator*(Dezimal a, Dezimal b)
{
    return {a.ziffern * b.ziffern, a.stellen + b.stellen};
}

// a / b where the quotient is a decimal of at most 20 places; the test
// fails where it is not.
inline Dezimal geteilt(Dezimal a, Dezimal b)
{
    // a/b = (za / zb) · 10^(sb − sa); widen za until zb divides it.
    for (int extra = 0; extra <= 20; ++extra) {
        const __int128 z = a.ziffern * zehnHoch(extra);
        if (b.ziffern != 0 && z % b.ziffern == 0) {
            Dezimal q{z / b.ziffern, a.stellen + extra - b.stellen};
            if (q.stellen < 0)
                q = {q.ziffern * zehnHoch(-q.stellen), 0};
            return q;
        }
    }
    ADD_FAILURE() << "no decimal quotient";
    return {};
}

// Trailing zeros of the decimals off.
inline Dezimal gekuerzt(Dezimal d)
{
    while (d.stellen > 0 && d.ziffern % 10 == 0) {
        d.ziffern /= 10;
        --d.stellen;
    }
    if (d.ziffern == 0)
        d.stellen = 0;
    return d;
}

// Rounded half away from zero to n decimals.
inline Dezimal gerundet(Dezimal d, int n)
{
    if (d.stellen <= n)
        return d;
    const __int128 teiler = zehnHoch(d.stellen - n);
    const __int128 betrag = d.ziffern < 0 ? -d.ziffern : d.ziffern;
    __int128 q = (betrag + teiler / 2) / teiler;
    return {d.ziffern < 0 ? -q : q, n};
}

// The decimal's digits as they stand, with trenner before its places
// ("-12.0345"; "0,3" with a comma, as a pupil types it).
inline std::string ziffernText(Dezimal d, char trenner = '.')
{
    const bool negativ = d.ziffern < 0;
    unsigned __int128 z = negativ ? -d.ziffern : d.ziffern;
    std::string t;
    do {
        t.insert(t.begin(), char('0' + int(z % 10)));
        z /= 10;
    } while (z);
    if (int(t.size()) <= d.stellen)
        t.insert(0, size_t(d.stellen + 1 - int(t.size())), '0');
    if (d.stellen > 0)
        t.insert(t.size() - size_t(d.stellen), 1, trenner);
    return (negativ ? "-" : "") + t;
}

// The double nearest to the decimal, and the decimal in extended precision
// (19 digits: exact for the decimals of the tests).
inline double naechster(Dezimal d)
{
    const std::string t = ziffernText(d);
    double v = 0;
    std::from_chars(t.data(), t.data() + t.size(), v);
    return v;
}
inline long double genau(Dezimal d)
{
    return std::strtold(ziffernText(d).c_str(), nullptr);
}

// Whether the exact decimal lies within a computed value's ball.
inline bool imBall(const kx::Rechenwert& w, long double exakt)
{
    return std::fabs(exakt - (long double)w.mitte()) <= (long double)w.radius();
}
inline bool imBall(const kx::Rechenwert& w, Dezimal d)
{
    return imBall(w, genau(d));
}

// The significant digits of a shown number (" .01" -> 1, " 1E-05" -> 1).
inline int gezeigteZiffern(const QString& text)
{
    QString t = text.trimmed();
    const qsizetype e = t.indexOf(QLatin1Char('E'));
    if (e >= 0)
        t.truncate(e);
    QString ziffern;
    for (QChar c : t)
        if (c.isDigit())
            ziffern += c;
    while (ziffern.startsWith(QLatin1Char('0')))
        ziffern.remove(0, 1);
    while (ziffern.endsWith(QLatin1Char('0')))
        ziffern.chop(1);
    return int(ziffern.size());
}

// The decimal with at least min decimals, in the separator of QLocale().
inline QString dezimalText(Dezimal d, int min)
{
    d = gekuerzt(d);
    if (d.stellen < min)
        d = aufStellen(d, min);
    const std::string t = ziffernText({d.ziffern < 0 ? -d.ziffern : d.ziffern, d.stellen});
    QString s = QString::fromStdString(t);
    if (d.stellen > 0)
        s.replace(s.size() - d.stellen - 1, 1, QLocale().decimalPoint());
    return (d.ziffern < 0 ? QStringLiteral("-") : QString()) + s;
}

// What the one writer shows for the exact result d in a pattern of min to
// max decimals ("###0.0##": 1 and 3).
inline QString erwartetesErgebnis(Dezimal d, int min, int max)
{
    d = gekuerzt(d);
    const Dezimal gezeigt = gerundet(d, max);
    const __int128 betrag = d.ziffern < 0 ? -d.ziffern : d.ziffern;
    // |d| ≥ 10^(1 − max): the pattern keeps two significant digits.
    const bool zweiStellen = aufStellen({betrag, d.stellen}, std::max(d.stellen, max)).ziffern
                             >= aufStellen({10, max}, std::max(d.stellen, max)).ziffern;
    if (d.ziffern == 0 || d.stellen <= max || zweiStellen)
        return dezimalText(gezeigt, min);
    if (aufStellen({betrag, d.stellen}, std::max(d.stellen, 4)).ziffern >= zehnHoch(std::max(d.stellen, 4) - 4))
        return dezimalText(d, 0);
    // Exponent form: the digits as a mantissa with one digit before the
    // separator, the exponent with a sign and two digits.
    std::string ziffern;
    for (__int128 z = betrag; z; z /= 10)
        ziffern.insert(ziffern.begin(), char('0' + int(z % 10)));
    const int exponent = int(ziffern.size()) - 1 - d.stellen;
    QString mantisse = QString::fromStdString(ziffern.substr(0, 1));
    if (ziffern.size() > 1)
        mantisse += QLocale().decimalPoint() + QString::fromStdString(ziffern.substr(1));
    return (d.ziffern < 0 ? QStringLiteral("-") : QString()) + mantisse +
           QStringLiteral("E-%1").arg(-exponent, 2, 10, QLatin1Char('0'));
}

// The plain number text of the exact result d (above 1E-4 and below 1E15):
// a blank before a number not below 0, no 0 before the point, the point in
// every setting (" .1", "-.25", " 12.5", " 0").
inline QString erwartetSchlicht(Dezimal d)
{
    d = gekuerzt(d);
    QString t = dezimalText(d, 0).replace(QLocale().decimalPoint(), QStringLiteral("."));
    if (t.startsWith(QLatin1String("0.")))
        t.remove(0, 1);
    else if (t.startsWith(QLatin1String("-0.")))
        t.remove(1, 1);
    return t.startsWith(QLatin1Char('-')) ? t : QLatin1Char(' ') + t;
}

// The decimal as typed in the locale's separator.
inline QString getippt(const char* text)
{
    return QString::fromUtf8(text).replace(QLatin1Char(','), QLocale().decimalPoint())
        .replace(QLatin1Char('.'), QLocale().decimalPoint());
}

} // namespace kxtest

#pragma once
// Reads a shown number as a pupil would: the number the text says, and
// whether it is the expected value to the digits it shows.
#include <QRegularExpression>
#include <QString>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace kxtest {

// Whether text is one whole number (a decimal point or comma, an optional
// exponent) that equals wert to the last digit it shows: off by at most half
// a unit of that digit (and the rounding rest of 15 significant digits).
inline bool zeigtWertAufSeineStellen(const QString& text, double wert)
{
    QString t = text.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    const std::string s = t.toStdString();
    char* ende = nullptr;
    const double gezeigt = std::strtod(s.c_str(), &ende);
    if (s.empty() || ende != s.c_str() + s.size() || !std::isfinite(gezeigt))
        return false;
    // The place of the last digit shown.
    const size_t e = s.find_first_of("eE");
    const std::string mantisse = s.substr(0, e);
    const size_t punkt = mantisse.find('.');
    const int nachkomma = punkt == std::string::npos ? 0 : int(mantisse.size() - punkt - 1);
    const int exponent = e == std::string::npos ? 0 : std::atoi(s.c_str() + e + 1);
    const long double einheit = std::pow(10.0L, exponent - nachkomma);
    const long double abstand = std::fabs((long double)wert - (long double)gezeigt);
    return abstand <= 0.5L * einheit * (1 + 1e-9L) + 1e-14L * std::fabs((long double)wert);
}

// Whether text is a term of the form muster whose numbers show werte: each
// "#" of muster stands for one number without its sign (digits with a point
// or a comma, an optional exponent), which shows the next of werte to its
// last digit as above; everything else stands in text as in muster.
inline bool zeigtTermAufSeineStellen(const QString& text, const QString& muster, const std::vector<double>& werte)
{
    static const QRegularExpression zahl(QStringLiteral("(\\d+([.,]\\d*)?|[.,]\\d+)(E[+-]?\\d+)?"));
    QString form;
    qsizetype bis = 0;
    size_t n = 0;
    for (auto it = zahl.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        form += text.mid(bis, m.capturedStart() - bis) + QLatin1Char('#');
        bis = m.capturedEnd();
        if (n >= werte.size() || !zeigtWertAufSeineStellen(m.captured(), werte[n]))
            return false;
        ++n;
    }
    form += text.mid(bis);
    return n == werte.size() && form == muster;
}

} // namespace kxtest

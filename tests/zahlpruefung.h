#pragma once
// Reads a shown number as a pupil would: the number the text says, and
// whether it is the expected value to the digits it shows.
#include <QString>

#include <cmath>
#include <cstdlib>
#include <string>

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

} // namespace kxtest

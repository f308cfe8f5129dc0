/*
 * Collects lower-case letters in the order they first appear, without repeats: first those of
 * `auch`, then each letter in the equations that has no letter directly before or after it, so
 * "lg(y)" gives "y" and "ab" gives nothing.
 */
#include "algebra/Gleichungsvariablen.h"

namespace kx {

std::string gleichungsvariablen(std::initializer_list<QString> gleichungen, std::string_view auch)
{
    std::string v;
    const auto dazu = [&v](char c) {
        if (v.find(c) == std::string::npos)
            v += c;
    };
    for (char c : auch)
        dazu(char(QChar(QLatin1Char(c)).toLower().toLatin1()));
    for (const QString& gleichung : gleichungen)
        for (qsizetype i = 0; i < gleichung.size(); ++i) {
            const QChar c = gleichung[i].toLower();
            const bool allein = (i == 0 || !gleichung[i - 1].isLetter())
                                && (i + 1 == gleichung.size() || !gleichung[i + 1].isLetter());
            if (allein && c >= QLatin1Char('a') && c <= QLatin1Char('z'))
                dazu(char(c.toLatin1()));
        }
    return v;
}

} // namespace kx

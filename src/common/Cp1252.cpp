#include "common/Cp1252.h"

#include "common/Dateizugriff.h"

#include <QList>
#include <QStringList>

#include <algorithm>
#include <array>

namespace kx {

namespace {

// Code points of the bytes 0x80..0x9F; the five unassigned codes keep their
// own value (U+0081, U+008D, U+008F, U+0090, U+009D) so every byte survives.
constexpr std::array<char16_t, 32> kHoch = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80..87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 88..8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90..97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 98..9F
};

// The byte of a code point, or -1 when the code page has none.
int byteVon(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return int(c);
    for (int i = 0; i < int(kHoch.size()); ++i)
        if (kHoch[size_t(i)] == c)
            return 0x80 + i;
    return -1;
}

} // namespace

QString fromCp1252(std::string_view bytes)
{
    QString s;
    s.resize(qsizetype(bytes.size()));
    QChar* out = s.data();
    for (unsigned char b : bytes) {
        *out++ = (b >= 0x80 && b < 0xA0) ? QChar(kHoch[b - 0x80]) : QChar(char16_t(b));
    }
    return s;
}

std::string toCp1252(const QString& text)
{
    std::string out;
    out.reserve(size_t(text.size()));
    // Without surrogates every UTF-16 unit is a code point of its own, so
    // the text is read as it lies (terms and fields almost always are).
    if (std::none_of(text.begin(), text.end(), [](QChar c) { return c.isSurrogate(); })) {
        for (const QChar c : text) {
            const char16_t u = c.unicode();
            const int b = u < 0x80 ? int(u) : byteVon(u);
            out.push_back(b < 0 ? '?' : char(b));
        }
        return out;
    }
    for (char32_t c : text.toUcs4()) {
        const int b = byteVon(c);
        out.push_back(b < 0 ? '?' : char(b));
    }
    return out;
}

bool isCp1252(const QString& text)
{
    for (QChar ch : text) {
        // A surrogate is never in the code page.
        if (byteVon(ch.unicode()) < 0)
            return false;
    }
    return true;
}

QString zeichenOhneByte(const QString& text, bool (*hatByte)(char32_t))
{
    QStringList fremd;
    for (const char32_t c : text.toUcs4()) {
        if (hatByte(c))
            continue;
        const QString zeichen = QString::fromUcs4(&c, 1);
        if (!fremd.contains(zeichen))
            fremd << zeichen;
    }
    return fremd.join(QLatin1Char(' '));
}

QString nichtSpeicherbareZeichen(const QString& text)
{
    if (isCp1252(text))
        return QString();
    return zeichenOhneByte(text, [](char32_t c) { return byteVon(c) >= 0; });
}

std::vector<std::string> splitLines(std::string_view data)
{
    std::vector<std::string> lines;
    const auto nimm = [&lines](std::string&& z) {
        lines.push_back(std::move(z));
        return true;
    };
    Zeilenteiler teiler;
    teiler.futter(data, nimm);
    teiler.ende(nimm);
    return lines;
}

std::string joinLinesCrLf(const std::vector<std::string>& lines)
{
    size_t n = 0;
    for (const auto& l : lines)
        n += l.size() + 2;
    std::string out;
    out.reserve(n);
    for (const auto& l : lines) {
        out += l;
        out += "\r\n";
    }
    return out;
}

bool readLines(const QString& path, std::vector<std::string>& lines)
{
    return zeilenLesen(path, Lesegrenze{}, lines) == Dateigrund::Keiner;
}

namespace {

bool schreibeGanz(const QString& path, std::string_view bytes, QString* error)
{
    const Dateigrund g = dateiSchreiben(path, bytes);
    if (error)
        *error = dateigrundText(g);
    return g == Dateigrund::Keiner;
}

} // namespace

bool writeLines(const QString& path, const std::vector<std::string>& lines, QString* error)
{
    return schreibeGanz(path, joinLinesCrLf(lines), error);
}

bool writeBytes(const QString& path, std::string_view bytes, QString* error)
{
    return schreibeGanz(path, bytes, error);
}

} // namespace kx

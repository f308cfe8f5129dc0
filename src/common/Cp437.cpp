/*
 * Converts between code page 437 bytes and QString. The lower 128 bytes pass through as the same
 * code unit, and the upper 128 come from a fixed table. The reverse direction uses a hash map
 * built from that same table on first use, so both directions stay in step. Each direction handles
 * one UTF-16 unit at a time.
 */
#include "common/Cp437.h"

#include "common/Cp1252.h"

#include <array>
#include <unordered_map>

namespace kx {

namespace {

// The characters of the bytes 128 to 255.
constexpr char16_t kOben[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE,
    0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, 0x00FF, 0x00D6,
    0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA,
    0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB, 0x2591, 0x2592, 0x2593, 0x2502,
    0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510, 0x2514,
    0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550,
    0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C,
    0x2588, 0x2584, 0x258C, 0x2590, 0x2580, 0x03B1, 0x03B2, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229, 0x2261, 0x00B1, 0x2265, 0x2264, 0x2320,
    0x2321, 0x00F7, 0x2248, 0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,
};

// As a function-local static, the map is built once, on the first call, and shared by toCp437 and
// nichtSpeicherbareZeichen437.
const std::unordered_map<char16_t, char>& rueckwaerts()
{
    static const std::unordered_map<char16_t, char> tabelle = [] {
        std::unordered_map<char16_t, char> t;
        // The sharp s has no byte of its own: 225 is the beta here, and a
        // sharp s written there would come back as one.
        for (int b = 0; b < 128; ++b)
            t.emplace(kOben[b], char(128 + b));
        return t;
    }();
    return tabelle;
}

} // namespace

QString fromCp437(std::string_view bytes)
{
    QString s;
    s.reserve(qsizetype(bytes.size()));
    // Each byte yields exactly one UTF-16 unit, so the text is as long as the byte count.
    for (unsigned char b : bytes)
        s.append(b < 128 ? QChar(char16_t(b)) : QChar(kOben[b - 128]));
    return s;
}

std::string toCp437(const QString& text)
{
    std::string s;
    s.reserve(size_t(text.size()));
    const auto& t = rueckwaerts();
    // Works on UTF-16 units: surrogate halves have no entry, so a character above U+FFFF gives two
    // '?'.
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 128) {
            s.push_back(char(u));
        } else if (auto it = t.find(u); it != t.end()) {
            s.push_back(it->second);
        } else {
            s.push_back('?');
        }
    }
    return s;
}

QString nichtSpeicherbareZeichen437(const QString& text)
{
    return zeichenOhneByte(text, [](char32_t c) {
        // Code points above U+FFFF are rejected before the narrowing to char16_t, which would
        // otherwise cut them down to an unrelated unit.
        return c < 128 || (c <= 0xFFFF && rueckwaerts().contains(char16_t(c)));
    });
}

} // namespace kx

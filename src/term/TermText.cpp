// Text helpers of the term language: replac, TermNormieren, upper case.
#include "term/TermAuswerten.h"

namespace kx {

void replac(const std::string& find, const std::string& replacement, std::string& target)
{
    if (find.empty() || replacement.find(find) != std::string::npos)
        return;
    const std::size_t erste = target.find(find);
    if (erste == std::string::npos)
        return;

    // Replacing the leftmost occurrence and searching again from the start
    // is done in one pass: "fertig" is the text before the next possible
    // occurrence and never holds one, "offen" the text still to be read
    // (reversed, so that a replacement is pushed in front cheaply). All
    // occurrences are equally long, so the first one whose end is reached is
    // the leftmost one of the current text.
    const std::size_t m = find.size();
    std::string fertig = target.substr(0, erste);
    std::string offen(target.rbegin(), target.rend() - static_cast<std::ptrdiff_t>(erste + m));
    offen.append(replacement.rbegin(), replacement.rend());
    fertig.reserve(target.size() + replacement.size());
    while (!offen.empty()) {
        fertig.push_back(offen.back());
        offen.pop_back();
        if (fertig.size() >= m && fertig.compare(fertig.size() - m, m, find) == 0) {
            fertig.resize(fertig.size() - m);
            offen.append(replacement.rbegin(), replacement.rend());
        }
    }
    target = std::move(fertig);
}

static unsigned char grossBuchstabe(unsigned char c)
{
    if (c >= 'a' && c <= 'z')
        return static_cast<unsigned char>(c - 32);
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) // à..þ without ÷
        return static_cast<unsigned char>(c - 32);
    switch (c) {
    case 0x9A: return 0x8A; // š
    case 0x9C: return 0x8C; // œ
    case 0x9E: return 0x8E; // ž
    case 0xFF: return 0x9F; // ÿ
    default: return c;
    }
}

void grossSchreiben(std::string& text)
{
    for (char& c : text)
        c = static_cast<char>(grossBuchstabe(static_cast<unsigned char>(c)));
}

void TermNormieren(std::string& text)
{
    const std::size_t gleich = text.find('=');
    if (gleich != std::string::npos)
        text.erase(0, gleich + 1);
    replac(" ", "", text);
    if (text.empty())
        text = "0";
    replac("\xB7", "*", text);
    replac(",", ".", text);
    replac("\xB2", "^2", text);
    replac("\xB3", "^3", text);
    replac("[", "(", text);
    replac("]", ")", text);
    grossSchreiben(text);
    replac("E^", "EXP", text);
    replac("XEX", "X*EX", text);
    static const char* const nachZiffer[] = {"X", "S", "C", "T", "EX", "A", "I", "("};
    for (char d = '0'; d <= '9'; ++d) {
        const std::string ziffer(1, d);
        for (const char* s : nachZiffer)
            replac(ziffer + s, ziffer + "*" + s, text);
        replac(")" + ziffer, ")*" + ziffer, text);
    }
}

QString KopierHinweisText()
{
    return QString::fromUtf8("Es muß erst Text zum Kopieren markiert werden.");
}

QString KopierHinweisTitel()
{
    return QStringLiteral("Text kopieren");
}

} // namespace kx

#pragma once
// The one reader of a C++ source for the tests that keep a list of callers
// by reading the sources: it tells code from comments, texts and characters,
// so that a call named in a comment or quoted in a text is no call, and a
// text that holds "//" or "/*" hides no code. Each view keeps the source's
// length and its line breaks, so a position or a line number found in it is
// that of the source.
#include <QString>

#include <algorithm>

namespace kxtest {

namespace quelltext_detail {

inline bool namenszeichen(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_'); }

// The parts of a source.
enum class Teil { Code, Kommentar, Text, Zeichen };

// Goes over the source once and hands each part that is no code to teil
// (its kind, where it begins and where it ends, quotes included); what lies
// between them is code.
template <class F>
void teileLesen(const QString& t, F&& teil)
{
    const qsizetype n = t.size();
    const auto ist = [&](qsizetype i, char z) { return i < n && t[i] == QLatin1Char(z); };
    for (qsizetype i = 0; i < n;) {
        if (ist(i, '/') && ist(i + 1, '/')) {
            qsizetype j = t.indexOf(QLatin1Char('\n'), i);
            j = j < 0 ? n : j;
            teil(Teil::Kommentar, i, j);
            i = j;
        } else if (ist(i, '/') && ist(i + 1, '*')) {
            qsizetype j = t.indexOf(QLatin1String("*/"), i + 2);
            j = j < 0 ? n : j + 2;
            teil(Teil::Kommentar, i, j);
            i = j;
        } else if (ist(i, '"')) {
            // The word right before the quote: R, u8R, uR, UR, LR open a raw
            // text, which ends at ")delimiter"" and knows no escapes.
            qsizetype w = i;
            while (w > 0 && namenszeichen(t[w - 1]))
                --w;
            const QStringView wort = QStringView(t).mid(w, i - w);
            qsizetype j = n;
            if (wort == u"R" || wort == u"u8R" || wort == u"uR" || wort == u"UR" || wort == u"LR") {
                const qsizetype klammer = t.indexOf(QLatin1Char('('), i);
                if (klammer >= 0) {
                    const QString ende = QLatin1Char(')') + t.mid(i + 1, klammer - i - 1) + QLatin1Char('"');
                    const qsizetype e = t.indexOf(ende, klammer);
                    j = e < 0 ? n : e + ende.size();
                }
            } else {
                j = i + 1;
                while (j < n && t[j] != QLatin1Char('"') && t[j] != QLatin1Char('\n'))
                    j += t[j] == QLatin1Char('\\') ? 2 : 1;
                j = std::min(j + 1, n);
            }
            teil(Teil::Text, i, j);
            i = j;
        } else if (ist(i, '\'')) {
            // A digit separator (1'000, 0xFF'FF) stands inside a number.
            qsizetype w = i;
            while (w > 0 && (namenszeichen(t[w - 1]) || t[w - 1] == QLatin1Char('.')
                             || t[w - 1] == QLatin1Char('\'')))
                --w;
            if (w < i && t[w].isDigit()) {
                ++i;
                continue;
            }
            qsizetype j = i + 1;
            while (j < n && t[j] != QLatin1Char('\'') && t[j] != QLatin1Char('\n'))
                j += t[j] == QLatin1Char('\\') ? 2 : 1;
            j = std::min(j + 1, n);
            teil(Teil::Zeichen, i, j);
            i = j;
        } else {
            ++i;
        }
    }
}

inline void leeren(QString& aus, qsizetype von, qsizetype bis)
{
    for (qsizetype k = von; k < bis; ++k)
        if (aus[k] != QLatin1Char('\n'))
            aus[k] = QLatin1Char(' ');
}

} // namespace quelltext_detail

// The code of a source: its comments blanked out whole, and the inside of
// each text and character blanked out between its quotes ("..." stays a
// text, '"' a character, and neither is read as code).
inline QString quellcode(const QString& text)
{
    using namespace quelltext_detail;
    QString aus = text;
    teileLesen(text, [&](Teil teil, qsizetype von, qsizetype bis) {
        if (teil == Teil::Kommentar) {
            leeren(aus, von, bis);
        } else {
            // The quote that opens the part (at von) and the one that closes
            // it stay.
            const bool zu = bis - 1 > von && text[bis - 1] == text[von];
            leeren(aus, von + 1, zu ? bis - 1 : bis);
        }
    });
    return aus;
}

// The texts of a source: every text literal as written (with its prefix and
// its quotes), everything else blanked out. A search for a text ("english"
// with its quotes) finds it here and nowhere in a comment.
inline QString quelltexte(const QString& text)
{
    using namespace quelltext_detail;
    QString aus(text.size(), QLatin1Char(' '));
    for (qsizetype k = 0; k < text.size(); ++k)
        if (text[k] == QLatin1Char('\n'))
            aus[k] = QLatin1Char('\n');
    teileLesen(text, [&](Teil teil, qsizetype von, qsizetype bis) {
        if (teil == Teil::Text)
            for (qsizetype k = von; k < bis; ++k)
                aus[k] = text[k];
    });
    return aus;
}

} // namespace kxtest

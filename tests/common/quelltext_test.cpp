// The one reader of sources that the tests keeping a list of callers share:
// what it takes for code, and what for a comment, a text or a character.
#include "quelltext.h"

#include <gtest/gtest.h>

namespace {

// A source and what each view of it shows; "~" marks a blanked character
// (the sources hold none), so that a row shows where each part ends.
struct Quelltextfall {
    const char* quelle;
    const char* code;
    const char* texte;
};

QString quelltextBlanken(const char* s)
{
    return QString::fromUtf8(s).replace(QLatin1Char('~'), QLatin1Char(' '));
}

const Quelltextfall kQuelltextfaelle[] = {
    // Plain code stays whole.
    {"a(b, c);", "a(b, c);", "~~~~~~~~"},
    // Comments: a call in them is no call; a block keeps its line breaks.
    {"a(); // b()", "a(); ~~~~~~", "~~~~~~~~~~~"},
    {"/* b() */ a()", "~~~~~~~~~ a()", "~~~~~~~~~~~~~"},
    {"/* b(\n) */ a()", "~~~~~\n~~~~ a()", "~~~~~\n~~~~~~~~"},
    {"a();\n// b()\nc();", "a();\n~~~~~~\nc();", "~~~~\n~~~~~~\n~~~~"},
    // A text: its inside is no code, a "//" or "/*" in it opens no comment.
    {"s = \"b() // c\"; a();", "s = \"~~~~~~~~\"; a();", "~~~~\"b() // c\"~~~~~~"},
    {"s = \"/*\"; a(); t = \"*/\";", "s = \"~~\"; a(); t = \"~~\";", "~~~~\"/*\"~~~~~~~~~~~\"*/\"~"},
    // An escaped quote does not end the text, an escaped backslash does not
    // escape the quote after it.
    {"s = \"x\\\"b()\\\"\"; a();", "s = \"~~~~~~~~\"; a();", "~~~~\"x\\\"b()\\\"\"~~~~~~"},
    {"s = \"\\\\\"; a();", "s = \"~~\"; a();", "~~~~\"\\\\\"~~~~~~"},
    // A text with a prefix.
    {"u8\"b()\" + L\"c()\"; a()", "u8\"~~~\" + L\"~~~\"; a()", "~~\"b()\"~~~~\"c()\"~~~~~"},
    // Raw texts: no escapes, a quote inside, "//" inside, a delimiter.
    {"R\"(b() \"x\" // y)\"; a()", "R\"~~~~~~~~~~~~~~\"; a()", "~\"(b() \"x\" // y)\"~~~~~"},
    {"R\"zz(a )\" b())zz\"; c()", "R\"~~~~~~~~~~~~~~\"; c()", "~\"zz(a )\" b())zz\"~~~~~"},
    {"R\"(\\)\"; a()", "R\"~~~\"; a()", "~\"(\\)\"~~~~~"},
    // A word ending in R before a quote opens no raw text.
    {"AR\"x\"; a()", "AR\"~\"; a()", "~~\"x\"~~~~~"},
    // Characters: a quote or an escaped apostrophe in them opens nothing.
    {"c = '\"'; a(\"x\");", "c = '~'; a(\"~\");", "~~~~~~~~~~~\"x\"~~"},
    {"c = '\\''; a();", "c = '~~'; a();", "~~~~~~~~~~~~~~"},
    {"c = '/'; d = '*'; a();", "c = '~'; d = '~'; a();", "~~~~~~~~~~~~~~~~~~~~~~"},
    // A digit separator is no character.
    {"n = 1'000 + a('x');", "n = 1'000 + a('~');", "~~~~~~~~~~~~~~~~~~~"},
    {"n = 0xFF'FF; a(\"'\");", "n = 0xFF'FF; a(\"~\");", "~~~~~~~~~~~~~~~\"'\"~~"},
};

TEST(Quelltext, CodeUndTexteJeTeil)
{
    for (const Quelltextfall& f : kQuelltextfaelle) {
        SCOPED_TRACE(f.quelle);
        const QString q = QString::fromUtf8(f.quelle);
        ASSERT_FALSE(q.contains(QLatin1Char('~')));
        EXPECT_EQ(kxtest::quellcode(q), quelltextBlanken(f.code));
        EXPECT_EQ(kxtest::quelltexte(q), quelltextBlanken(f.texte));
    }
}

// A text or a comment left open at the end of the source ends there: the
// rest is no code, and nothing is read beyond the source.
TEST(Quelltext, OffenesEndeEndetAmEnde)
{
    EXPECT_EQ(kxtest::quellcode(QStringLiteral("a(); /* b()")), QStringLiteral("a();       "));
    EXPECT_EQ(kxtest::quellcode(QStringLiteral("a(\"b()")), QStringLiteral("a(\"   "));
    EXPECT_EQ(kxtest::quellcode(QStringLiteral("a(R\"x(b()")), QStringLiteral("a(R\"     "));
    EXPECT_EQ(kxtest::quellcode(QStringLiteral("a('\\")), QStringLiteral("a(' "));
}

} // namespace

#include "algebra/Funktionswortmaske.h"
#include "term/Termwoerter.h"

#include <gtest/gtest.h>

namespace {

// Counts the letters A..Z that remain after masking.
int buchstaben(const QString& s)
{
    int n = 0;
    for (QChar c : s)
        if (c >= u'A' && c <= u'Z')
            ++n;
    return n;
}

TEST(Funktionswortmaske, VerbirgtFunktionswoerterUndBringtSieZurueck)
{
    struct Fall {
        const char* gleichung;
        int uebrigeBuchstaben;
    } faelle[] = {
        {"SINH(A)+COSH(A)=SIN(A)", 3},
        {"EXP(A)=2", 1},
        {"E^X+PI=LN(ABS(X))", 2},
        {"SQR(INT(B))=TAN(B)", 2},
        {"ARCSIN(X)=1", 1},
        {"ARCCOS(X)+ARCTAN(X)+ARCCOT(X)=COT(X)", 4},
        {"SGN(T)=1", 1},
        {"7MODN=1", 1},
        {"2A+1=0", 1},
    };
    for (const Fall& f : faelle) {
        const QString gleichung = QString::fromLatin1(f.gleichung);
        const QString maskiert = kx::funktionswoerterMaskieren(gleichung);
        EXPECT_EQ(buchstaben(maskiert), f.uebrigeBuchstaben) << f.gleichung;
        EXPECT_EQ(kx::funktionswoerterZurueck(maskiert), gleichung) << f.gleichung;
    }
}

// Every function word of the real language is hidden whole, behind one
// character of the private use area; a longer word before the words it
// contains.
TEST(Funktionswortmaske, JedesFunktionswortDerSprache)
{
    for (const kx::Termwort& w : kx::termwoerter()) {
        if (!w.funktion() || !w.gilt(false))
            continue;
        const QString wort = QString::fromLatin1(w.wort.data(), qsizetype(w.wort.size()));
        SCOPED_TRACE(wort.toStdString());
        const QString maskiert = kx::funktionswoerterMaskieren(wort + QStringLiteral("(X)"));
        ASSERT_EQ(maskiert.size(), 4);
        EXPECT_TRUE(maskiert[0].unicode() >= 0xE000 && maskiert[0].unicode() <= 0xF8FF);
        EXPECT_EQ(maskiert.mid(1), QStringLiteral("(X)"));
    }
}

// Letters of the code page that a user types pass the mask as they are.
TEST(Funktionswortmaske, BuchstabenDesBenutzersBleiben)
{
    const QString gleichung = QString::fromUtf8("\u00C9+\u00D1+\u00D3+\u00C4+\u00D6+\u00DC=SIN(X)");
    const QString maskiert = kx::funktionswoerterMaskieren(gleichung);
    EXPECT_TRUE(maskiert.startsWith(QString::fromUtf8("\u00C9+\u00D1+\u00D3+\u00C4+\u00D6+\u00DC=")));
    EXPECT_EQ(kx::funktionswoerterZurueck(maskiert), gleichung);
}

} // namespace

#include "algebra/Funktionswortmaske.h"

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
        {"ARCSIN(X)=1", 4},  // only its SIN is hidden: A, R and C count
        {"2A+1=0", 1},
    };
    for (const Fall& f : faelle) {
        const QString gleichung = QString::fromLatin1(f.gleichung);
        const QString maskiert = kx::funktionswoerterMaskieren(gleichung);
        EXPECT_EQ(buchstaben(maskiert), f.uebrigeBuchstaben) << f.gleichung;
        EXPECT_EQ(kx::funktionswoerterZurueck(maskiert), gleichung) << f.gleichung;
    }
}

TEST(Funktionswortmaske, LangesWortVorDemEnthaltenen)
{
    const QString m = kx::funktionswoerterMaskieren(QStringLiteral("SINH(X)"));
    EXPECT_EQ(m, QString(QChar(209)) + QStringLiteral("(X)"));
}

} // namespace

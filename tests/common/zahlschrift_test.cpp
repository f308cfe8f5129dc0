// Who may write a double as text. The writers of Zahlschrift.h are for the
// code that writes what a program reads back; cmake/Dateicode.cmake lists
// that code, and the compiler refuses the header anywhere else. What the
// compiler cannot see are the writers Qt and C bring along: no source off
// the list calls them on a number, so a number a window shows passes the one
// writer of results.
#include "quelltext.h"
#include "testhilfe.h"

#include <QDirIterator>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

// The sources below src/ and siblings/, by their path in the tree.
std::map<QString, QString> quellenDesProgramms()
{
    std::map<QString, QString> quellen;
    const QString wurzel = kxtest::quelle() + QLatin1Char('/');
    for (const char* ordner : {"src", "siblings"}) {
        QDirIterator it(wurzel + QLatin1String(ordner), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString pfad = it.next();
            quellen[pfad.mid(wurzel.size())] = QString::fromUtf8(kxtest::dateiBytes(pfad));
        }
    }
    return quellen;
}

// The list of cmake/Dateicode.cmake.
std::set<QString> dateicodeListe()
{
    const QString text = QString::fromUtf8(kxtest::dateiBytes(kxtest::quelle() + "/cmake/Dateicode.cmake"));
    const qsizetype anfang = text.indexOf(QLatin1String("set(KX_DATEICODE_QUELLEN"));
    const qsizetype ende = text.indexOf(QLatin1Char(')'), anfang);
    std::set<QString> liste;
    if (anfang < 0 || ende < 0)
        return liste;
    const QStringList zeilen = text.mid(anfang, ende - anfang).split(QLatin1Char('\n')).mid(1);
    for (QString zeile : zeilen) {
        zeile = zeile.section(QLatin1Char('#'), 0, 0).trimmed();
        if (!zeile.isEmpty())
            liste.insert(zeile);
    }
    return liste;
}

} // namespace

namespace {

// Qt's and C's writers of a double, as the code shows them (a character
// literal is blanked, so "toString(v, 'f', 2)" reads "toString(v, ' ', 2)"),
// and the writers of Zahlschrift.h.
const QRegularExpression& zahlschreiber()
{
    static const QRegularExpression r(QStringLiteral(
        R"(QString::number\(|\btoString\([^;()]*,\s*' '|\.arg\([^;()]*,\s*' '|\b(s|sn|f|v|vs|vsn)?printf\(|\bto_chars\(|)"
        R"(\bstd::format\(|\b(formatMuster|formatMusterAscii|formatMusterPunkt|festkommaText|rundetZuNull|zahlText|)"
        R"(zahlTextDezimal|zahlTextAlleStellen|Landesform)\()"));
    return r;
}

int schreiberIn(const QString& text)
{
    int n = 0;
    for (auto m = zahlschreiber().globalMatch(kxtest::quellcode(text)); m.hasNext(); m.next())
        ++n;
    return n;
}

} // namespace

TEST(Zahlschrift, DenKopfDerDateischreiberLiestNurDieListe)
{
    const std::set<QString> liste = dateicodeListe();
    ASSERT_FALSE(liste.empty());
    const QRegularExpression einbinden(QStringLiteral(R"(^\s*#\s*include\s*"common/Zahlschrift\.h")"),
                                       QRegularExpression::MultilineOption);
    const std::map<QString, QString> quellen = quellenDesProgramms();
    std::set<QString> lesenOhneListe, listeOhneSchreiber;
    for (const auto& [pfad, text] : quellen)
        if (einbinden.match(text).hasMatch() && !liste.count(pfad))
            lesenOhneListe.insert(pfad);
    // Every source on the list is in the tree and still writes numbers.
    for (const QString& pfad : liste) {
        const auto q = quellen.find(pfad);
        if (q == quellen.end() || schreiberIn(q->second) == 0)
            listeOhneSchreiber.insert(pfad);
    }
    EXPECT_EQ(lesenOhneListe, std::set<QString>{});
    EXPECT_EQ(listeOhneSchreiber, std::set<QString>{});
}

TEST(Zahlschrift, AndereQuellenSchreibenKeineZahlMitQtOderC)
{
    // The writers themselves: their header, the digits of a result, a
    // number in a term, and the shortening of a number a box already shows,
    // for its tool tip.
    const std::set<QString> schreiberSelbst = {
        QStringLiteral("src/common/Zahlschrift.h"),
        QStringLiteral("src/common/Rechenwert.cpp"),
        QStringLiteral("src/common/Termzahl.cpp"),
        QStringLiteral("src/shell/Fensterhilfen.cpp"),
    };
    const std::set<QString> liste = dateicodeListe();
    ASSERT_FALSE(liste.empty());
    std::map<QString, int> gefunden;
    int erlaubt = 0;
    for (const auto& [pfad, text] : quellenDesProgramms()) {
        const int n = schreiberIn(text);
        if (schreiberSelbst.count(pfad) || liste.count(pfad))
            erlaubt += n;
        else if (n > 0)
            gefunden[pfad] = n;
    }
    // The search sees the writers where they are allowed.
    EXPECT_GT(erlaubt, 0);
    EXPECT_EQ(gefunden, (std::map<QString, int>{}));
}

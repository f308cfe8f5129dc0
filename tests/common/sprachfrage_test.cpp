// The interface language is one value, which the shell sets, and one
// question, englischeOberflaeche() in src/common, which every library asks.
// Read from the sources of the program and its siblings: no code compares a
// text with the word "english" (the words of the language are the shell's
// old store of it, gone), and no function of its own answers whether the
// interface is English, but the one.
#include "common/Oberflaechensprache.h"
#include "testhilfe.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

struct Sprachfund {
    QString datei;
    int zeile;
    QString text;
};

// Every place in the sources of src, app and siblings where the pattern
// stands in the view of them (kxtest::quellcode or kxtest::quelltexte),
// outside the one file allowed.
std::vector<Sprachfund> sprachfundstellen(QString (*sicht)(const QString&), const QRegularExpression& muster,
                                          const QString& erlaubt)
{
    std::vector<Sprachfund> funde;
    for (const char* teil : {"src", "app", "siblings"}) {
        const QString wurzel = kxtest::quelle() + QLatin1Char('/') + QLatin1String(teil);
        QDirIterator it(wurzel, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString pfad = it.next();
            const QString rel = pfad.mid(kxtest::quelle().size() + 1);
            if (rel == erlaubt)
                continue;
            QFile f(pfad);
            if (!f.open(QIODevice::ReadOnly))
                continue;
            const QString code = sicht(QString::fromUtf8(f.readAll()));
            for (auto m = muster.globalMatch(code); m.hasNext();) {
                const QRegularExpressionMatch t = m.next();
                funde.push_back({rel, int(code.left(t.capturedStart()).count(QLatin1Char('\n'))) + 1, t.captured()});
            }
        }
    }
    return funde;
}

std::string sprachfundListe(const std::vector<Sprachfund>& funde)
{
    std::string s;
    for (const Sprachfund& f : funde)
        s += (f.datei + QLatin1Char(':') + QString::number(f.zeile) + QStringLiteral(": ") + f.text + QLatin1Char('\n'))
                 .toStdString();
    return s;
}

} // namespace

TEST(Sprachfrage, NurEineFrageNachDerOberflaechensprache)
{
    const QString eigene = QStringLiteral("src/common/Oberflaechensprache.cpp");
    // The sources are there: the one question is found where it stands.
    const QRegularExpression definition(QStringLiteral(R"(\bbool\s+englischeOberflaeche\s*\(\s*\)\s*\{)"));
    ASSERT_EQ(sprachfundstellen(kxtest::quellcode, definition, QString()).size(), 1u);
    EXPECT_TRUE(sprachfundstellen(kxtest::quellcode, definition, eigene).empty());

    // A text compared with the word of the language.
    const QRegularExpression wort(QStringLiteral(R"("english")"));
    const std::vector<Sprachfund> woerter = sprachfundstellen(kxtest::quelltexte, wort, eigene);
    EXPECT_TRUE(woerter.empty()) << sprachfundListe(woerter);

    // A function of its own for the question, named for it (bool englisch(),
    // bool Fenster::englisch() const, bool istEnglisch()), or one of the old
    // ways to ask or to set it beside the one value.
    const QRegularExpression eigeneFrage(QStringLiteral(
        R"(\bbool\s+[\w:]*(?:[eE]nglisch|[sS]prache)\w*\s*\(\s*\)\s*(?:const\s*)?\{|\boberflaecheEnglisch\b|\boberflaechenspracheAbfragen\b|\bsetzeEnglisch\b|shellZustand\(\)\.sprache\b)"));
    const std::vector<Sprachfund> fragen = sprachfundstellen(kxtest::quellcode, eigeneFrage, eigene);
    EXPECT_TRUE(fragen.empty()) << sprachfundListe(fragen);
}

// A file name longer than the system allows is named so, when writing and
// when reading, in both languages; the folder keeps nothing of the write.
#include "common/Dateizugriff.h"
#include "testhilfe.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using kx::Dateigrund;

TEST(Dateiname, ZuLangerNameWirdGenannt)
{
    QTemporaryDir d;
    ASSERT_TRUE(d.isValid());
    // 300 characters: longer than a name may be (255 bytes on the usual
    // file systems); 200 fits.
    const QString zuLang = d.filePath(QString(296, QLatin1Char('a')) + QStringLiteral(".fkt"));
    const QString passt = d.filePath(QString(196, QLatin1Char('b')) + QStringLiteral(".fkt"));
    EXPECT_EQ(kx::dateiSchreiben(zuLang, "x"), Dateigrund::NameZuLang);
    EXPECT_EQ(QDir(d.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{});
    for (const bool englisch : {false, true}) {
        kxtest::SpracheWahl sprache(englisch);
        QString text;
        EXPECT_FALSE(kx::writeBytes(zuLang, "x", &text));
        EXPECT_EQ(text, englisch ? QStringLiteral("The name of the file is longer than the system allows.")
                                 : QString::fromUtf8("Der Name der Datei ist länger, als das System erlaubt."));
    }
    std::vector<std::string> zeilen;
    EXPECT_EQ(kx::zeilenLesen(zuLang, kx::Lesegrenze{10}, zeilen), Dateigrund::NameZuLang);
    // A name too long for a folder on the path is named alike.
    EXPECT_EQ(kx::dateiSchreiben(zuLang + QStringLiteral("/x.fkt"), "x"), Dateigrund::NameZuLang);

    EXPECT_EQ(kx::dateiSchreiben(passt, "x"), Dateigrund::Keiner);
    EXPECT_EQ(kx::zeilenLesen(passt, kx::Lesegrenze{10}, zeilen), Dateigrund::Keiner);
    EXPECT_EQ(kx::schreibgrundAusFehlernummer(ENAMETOOLONG), Dateigrund::NameZuLang);
}

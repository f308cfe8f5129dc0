#include "common/Arbeitsordner.h"
#include "testhilfe.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

TEST(Arbeitsordner, WirdAngelegtBefuelltUndAktuell)
{
    // home supplies the work folder; the checks below expect the current directory to become
    // home.pfad() and read the copied files through home.datei().
    kxtest::Arbeitsordner home;
    QTemporaryDir daten;
    QDir(daten.path()).mkpath("tex");
    QFile f(daten.path() + "/tex/a.txt");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("neu");
    f.close();
    // An existing file in the work folder is never overwritten by the shipped one.
    QFile alt(home.datei("Kurvanix.pro"));
    ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
    alt.write("eigen");
    alt.close();
    QFile shipped(daten.path() + "/Kurvanix.pro");
    ASSERT_TRUE(shipped.open(QIODevice::WriteOnly));
    shipped.write("geliefert");
    shipped.close();

    // arbeitsordnerEinrichten changes the process's current directory, so it is saved here and
    // restored at the end; otherwise later tests in the same process would run inside the work
    // folder.
    const QString vorher = QDir::currentPath();
    ASSERT_TRUE(kx::arbeitsordnerEinrichten(daten.path()).bereit);
    // Both sides are canonicalised so that a temporary path reached through a symbolic link still
    // compares equal.
    EXPECT_EQ(QDir(QDir::currentPath()).canonicalPath(), QDir(home.pfad()).canonicalPath());
    EXPECT_TRUE(QFile::exists(home.datei("tex/a.txt")));
    QFile pro(home.datei("Kurvanix.pro"));
    ASSERT_TRUE(pro.open(QIODevice::ReadOnly));
    EXPECT_EQ(pro.readAll(), QByteArray("eigen"));
    QDir::setCurrent(vorher);
}

TEST(Arbeitsordner, FindetDateiOhneRuecksichtAufGrossKlein)
{
    QTemporaryDir d;
    QFile f(d.path() + "/ORDNERF.TXT");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    // The result carries the name as it is spelled on disk, not as it was asked for.
    EXPECT_EQ(kx::dateiOhneGrossKlein(d.path(), "ordnerf.txt"), d.path() + "/ORDNERF.TXT");
    EXPECT_TRUE(kx::dateiOhneGrossKlein(d.path(), "fehlt.txt").isEmpty());
}

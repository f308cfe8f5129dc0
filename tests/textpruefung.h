#pragma once
// Checks shared by the tests of exported texts: CR LF lines, golden files,
// and SVG documents read as XML and drawn by Qt and by librsvg.
#include "testhilfe.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kxtest {

// The lines of a text whose lines end with CR LF.
inline std::vector<std::string> zeilen(const std::string& text)
{
    std::vector<std::string> z;
    size_t a = 0;
    for (size_t e = text.find("\r\n"); e != std::string::npos; e = text.find("\r\n", a)) {
        z.push_back(text.substr(a, e - a));
        a = e + 2;
    }
    if (a < text.size())
        z.push_back(text.substr(a));
    return z;
}

inline bool enthaeltZeile(const std::string& text, const std::string& zeile)
{
    for (const std::string& z : zeilen(text))
        if (z == zeile)
            return true;
    return false;
}

// Every line ends with CR LF, and no line holds a lone CR or LF.
inline void zeilenendenPruefen(const std::string& text)
{
    ASSERT_GE(text.size(), 2u);
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
    for (const std::string& z : zeilen(text))
        EXPECT_EQ(z.find_first_of("\r\n"), std::string::npos) << z;
}

// Compares with a golden file below tests/ (e.g. "render/data/x.tex"); with
// KX_GOLDEN_SCHREIBEN set, writes the file instead (to review it by eye
// before committing). A difference names the first differing line.
inline void goldenVergleichen(const std::string& text, const QString& relativ)
{
    const QString pfad = KX_FIXTURE(relativ);
    const std::string name = relativ.toStdString();
    if (qEnvironmentVariableIsSet("KX_GOLDEN_SCHREIBEN")) {
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << name;
        f.write(text.data(), qint64(text.size()));
        return;
    }
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << name;
    const QByteArray soll = f.readAll();
    const std::string s(soll.constData(), size_t(soll.size()));
    if (s == text)
        return;
    const auto a = zeilen(s), b = zeilen(text);
    size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i])
        ++i;
    ADD_FAILURE() << name << ": first difference in line " << i + 1 << "\n  golden: "
                  << (i < a.size() ? a[i] : "<end>") << "\n  written: " << (i < b.size() ? b[i] : "<end>");
}

// Draws an SVG document with librsvg's rsvg-convert, which must end without
// an error; bild receives the picture. Skips the test (after the checks made
// so far) when rsvg-convert is not installed.
inline void rsvgRendern(const QByteArray& daten, QImage* bild)
{
    const QString rsvg = QStandardPaths::findExecutable(QStringLiteral("rsvg-convert"));
    if (rsvg.isEmpty())
        GTEST_SKIP() << "rsvg-convert not found";
    QTemporaryDir dir;
    QFile f(dir.filePath(QStringLiteral("bild.svg")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(daten);
    f.close();
    QProcess p;
    p.start(rsvg, {QStringLiteral("-o"), dir.filePath(QStringLiteral("bild.png")), f.fileName()});
    ASSERT_TRUE(p.waitForFinished(-1));
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    const QByteArray fehler = p.readAllStandardError();
    EXPECT_EQ(p.exitCode(), 0) << fehler.toStdString();
    EXPECT_TRUE(fehler.isEmpty()) << fehler.toStdString();
    *bild = QImage(dir.filePath(QStringLiteral("bild.png")));
    EXPECT_FALSE(bild->isNull());
}

// Reads an SVG document as XML to its end and draws it with Qt and with
// librsvg. Returns librsvg's picture (null when rsvg-convert is missing).
inline QImage svgPruefen(const QByteArray& daten)
{
    QXmlStreamReader xml(daten);
    while (!xml.atEnd())
        xml.readNext();
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString() << " in line " << xml.lineNumber();
    QSvgRenderer qt(daten);
    EXPECT_TRUE(qt.isValid());
    QImage bild;
    rsvgRendern(daten, &bild);
    return bild;
}

} // namespace kxtest

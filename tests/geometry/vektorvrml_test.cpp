// The VRML scene of the vector window: the whole scene against golden
// files, single lines of the coordinate system and of a vector, and the
// file and the viewer of "VRML-Grafik anzeigen".
#include "vektor_testhilfe.h"

#include "common/Cp1252.h"
#include "graph3d/DreiDExport.h"

#include <QCheckBox>
#include <QFile>
#include <QFrame>
#include <QThread>

#include <algorithm>

using namespace kx;
using namespace kxtest;

namespace {

// Fixture for the scene tests; its helpers are static, and mitVektoren fills the window through
// VektorTest's oeffnen and vektorenSetzen.
class Vektorszene : public VektorTest {
protected:
    // Golden files live in the source tree under tests/geometry/data, so a run that writes them
    // changes the checked-in files themselves.
    static QString golden(const char* name)
    {
        return quelle() + QStringLiteral("/tests/geometry/data/") + QString::fromLatin1(name);
    }
    // Compares with the golden file; KX_GOLDEN_SCHREIBEN=1 writes it instead.
    static void vergleichen(const std::string& text, const char* name)
    {
        // Any value of the variable counts, even 0; the test then writes the file byte for byte,
        // with no line-end conversion, and passes without comparing.
        if (qEnvironmentVariableIsSet("KX_GOLDEN_SCHREIBEN")) {
            QFile f(golden(name));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(text.data(), qint64(text.size()));
            return;
        }
        const QByteArray erwartet = dateiBytes(golden(name));
        // An empty golden stops the test here, named, so it is never compared against an empty
        // scene.
        ASSERT_FALSE(erwartet.isEmpty()) << name;
        EXPECT_EQ(text, erwartet.toStdString()) << name;
    }
    // Sets p = (1, 2, 3) and q = (4, 5, 6) and clicks command 1 before any scene is built from
    // them.
    static Form5* mitVektoren()
    {
        Form5* f = oeffnen();
        vektorenSetzen(f, {"1", "2", "3"}, {"4", "5", "6"});
        f->command(1)->click();
        return f;
    }
};

std::vector<std::string> zeilen(const std::string& text)
{
    return splitLines(text);
}

// Whole lines are compared, so the indentation counts; the tests build it with std::string(n, '
// ').
bool hatZeile(const std::string& text, const std::string& zeile)
{
    const std::vector<std::string> z = zeilen(text);
    return std::find(z.begin(), z.end(), zeile) != z.end();
}

TEST_F(Vektorszene, StartEinstellungenWieGolden)
{
    Form5* f = mitVektoren();
    // The pair is checked before first and second are used.
    const auto pq = f->vektorenLesen();
    ASSERT_TRUE(pq);
    const std::string s = f->vrmlSzene(pq->first, pq->second);
    vergleichen(s, "vektoren_start.wrl");
    // Start settings: axes to 1.20, labels at 1.25, no face and no grid.
    EXPECT_TRUE(hatZeile(s, "      point [-1.20 0.0 0.0,"));
    EXPECT_TRUE(hatZeile(s, "translation 1.25 -0.05 0.1"));
    EXPECT_FALSE(hatZeile(s, "geometry IndexedFaceSet {"));
}

TEST_F(Vektorszene, KleinesKsMitAllenFlaechenUndRasternWieGolden)
{
    Form5* f = mitVektoren();
    // Scroll bar 9 sets the range of the coordinate system, and bar 8 sets the transparency: 35
    // shows as "35%" and is written as "transparency 0.35".
    f->hScroll(9)->setValue(3);
    EXPECT_EQ(f->label(9)->text(), QStringLiteral("-3 bis 3"));
    f->hScroll(8)->setValue(35);
    EXPECT_EQ(f->label(6)->text(), QStringLiteral("35%"));
    // The three zeros in colorIndex are one per face; the two-face case below gives two.
    for (int n : {2, 6, 7, 8, 9, 10})
        f->check(n)->setChecked(true);
    const auto pq = f->vektorenLesen();
    ASSERT_TRUE(pq);
    const std::string s = f->vrmlSzene(pq->first, pq->second);
    vergleichen(s, "vektoren_ks3_alles.wrl");
    EXPECT_TRUE(hatZeile(s, std::string(22, ' ') + "transparency 0.35"));
    EXPECT_TRUE(hatZeile(s, "translation -0.1 0.65 0.05"));
    EXPECT_TRUE(hatZeile(s, std::string(9, ' ') + "colorIndex [ 0,0,0, ]"));
}

TEST(VektorVrml, EinzelneZeilenDesVektors)
{
    Textsenke t;
    // The numbers follow (x, y, z) scaled by 0.2 and written as x, z, -y: v = (1, 2, 3) gives 0.20
    // 0.60 -0.40, and the start (1, 1, 1) gives translation 0.20 0.20 -0.20. The colour 255, 0, 0
    // is written divided by 255.
    VRMLVektor(t, {1, 2, 3}, {1, 1, 1}, 0.2, {255, 0, 0}, true);
    const std::string& s = t.text();
    EXPECT_TRUE(hatZeile(s, std::string(13, ' ') + "0.20 0.60 -0.40,"));
    EXPECT_TRUE(hatZeile(s, "translation 0.20 0.20 -0.20,"));
    EXPECT_TRUE(hatZeile(s, std::string(7, ' ') + "1.00 0.00 0.00,"));
    EXPECT_TRUE(hatZeile(s, "diffuseColor 1.00 0.00 0.00"));
    EXPECT_TRUE(hatZeile(s, std::string(9, ' ') + "colorIndex [  1, 1, 1, 1, 1, 1, 0, ]"));
    // The line count pins the whole shape; with no start and the flag off there are six lines
    // fewer.
    EXPECT_EQ(zeilen(s).size(), 72u);

    Textsenke ohne;
    VRMLVektor(ohne, {1, 2, 3}, {}, 0.2, {0, 0, 0}, false);
    EXPECT_EQ(zeilen(ohne.text()).size(), 66u);
    EXPECT_TRUE(hatZeile(ohne.text(), std::string(9, ' ') + "colorIndex [  0, ]"));

    Textsenke nichts;
    // A zero vector writes nothing, even with a start and the flag set.
    VRMLVektor(nichts, {0, 0, 0}, {1, 2, 3}, 0.2, {0, 0, 0}, true);
    EXPECT_TRUE(nichts.leer());
}

TEST(VektorVrml, KegelZeigtInJedeRichtung)
{
    struct Fall {
        Punkt3 v;
        const char* drehung;
    };
    // Scene up is the data's z, so +z needs no rotation; -z is a half turn about x, and x and y
    // are quarter turns.
    const std::array<Fall, 5> faelle{{
        {{0, 0, 5}, "rotation 0.0000 0.0000 0.0000 0.00"},
        {{0, 0, -5}, "rotation 1.0000 0.0000 0.0000 3.14"},
        // So nearly down that the axis would be written as zero.
        {{0.00001, 0, -5}, "rotation 1.0000 0.0000 0.0000 3.14"},
        {{5, 0, 0}, "rotation 0.0000 0.0000 -1.0000 1.57"},
        {{0, 5, 0}, "rotation -1.0000 0.0000 0.0000 1.57"},
    }};
    // Each case gets a fresh sink, and a failure prints the whole text.
    for (const Fall& f : faelle) {
        Textsenke t;
        VRMLVektor(t, f.v, {}, 0.2, {}, false);
        EXPECT_TRUE(hatZeile(t.text(), f.drehung)) << f.drehung << "\n" << t.text();
    }
}

TEST(VektorVrml, RasterUndFlaechenNachIhrenHaken)
{
    // Starts at the first line of twelve blanks and "]", takes the lines with exactly this indent
    // that hold ", -1,", and stops at the first line that fails after one was taken.
    auto indexzeilen = [](const std::string& s, const std::string& einzug) {
        std::vector<std::string> r;
        const std::vector<std::string> z = zeilen(s);
        auto it = std::find(z.begin(), z.end(), std::string(12, ' ') + "]");
        for (; it != z.end(); ++it)
            if (it->rfind(einzug, 0) == 0 && it->find(", -1,") != std::string::npos
                && (*it)[einzug.size()] != ' ')
                r.push_back(it->substr(einzug.size()));
            else if (!r.empty())
                break;
        return r;
    };
    KsEinstellung e;
    e.rasterXZ = true;
    Textsenke t;
    VRMLKS(t, e);
    // All six point groups, 13 lines each; index lines for G1 and G2 only.
    const std::vector<std::string> r = indexzeilen(t.text(), std::string(17, ' '));
    // 26 segments with two points each use points 0 to 51, hence "0, 1" first and "50, 51" last.
    ASSERT_EQ(r.size(), 26u);
    EXPECT_EQ(r.front(), "0, 1, -1,");
    EXPECT_EQ(r.back(), "50, 51, -1,");
    // One colour index, 0, for each of the 26 segments.
    std::string farben;
    for (int i = 0; i < 26; ++i)
        farben += "0, ";
    EXPECT_TRUE(hatZeile(t.text(), std::string(9, ' ') + "colorIndex [ " + farben + "]"));
    EXPECT_TRUE(hatZeile(t.text(), std::string(15, ' ') + "0.0 1.20 1.20,")); // G5, the last i

    // y-z alone: the lines of G5 and G6, numbered after the four groups before.
    KsEinstellung yz;
    yz.rasterYZ = true;
    Textsenke u;
    VRMLKS(u, yz);
    const std::vector<std::string> r2 = indexzeilen(u.text(), std::string(17, ' '));
    ASSERT_EQ(r2.size(), 26u);
    EXPECT_EQ(r2.front(), "104, 105, -1,");

    // Two faces, two index lines and two colour entries.
    KsEinstellung fl;
    // The face points keep fixed numbers: x-y uses 0 to 3 and y-z uses 8 to 11, while the unchosen
    // 4 to 7 get no index line.
    fl.flaecheXY = fl.flaecheYZ = true;
    fl.transparenz = 0;
    Textsenke v;
    VRMLKS(v, fl);
    EXPECT_TRUE(hatZeile(v.text(), std::string(14, ' ') + "0, 1, 2, 3, 0, -1,"));
    EXPECT_FALSE(hatZeile(v.text(), std::string(14, ' ') + "4, 5, 6, 7, 4, -1,"));
    EXPECT_TRUE(hatZeile(v.text(), std::string(14, ' ') + "8, 9, 10, 11, 8, -1,"));
    EXPECT_TRUE(hatZeile(v.text(), std::string(9, ' ') + "colorIndex [ 0,0, ]"));
    EXPECT_TRUE(hatZeile(v.text(), std::string(22, ' ') + "transparency 0.00"));

    // KsMax 30: the axes to 6.00, ticks to 5.80.
    KsEinstellung gross;
    // 30 scaled by 0.2 gives the axis end 6.00; the last tick sits at 5.80, and none at the end.
    gross.ksMax = 30;
    Textsenke w;
    VRMLKS(w, gross);
    EXPECT_TRUE(hatZeile(w.text(), std::string(14, ' ') + "6.00 0.0 0.0,"));
    EXPECT_TRUE(hatZeile(w.text(), std::string(15, ' ') + "5.80 0.0 -0.04,"));
    EXPECT_FALSE(hatZeile(w.text(), std::string(15, ' ') + "6.00 0.0 -0.04,"));
}

TEST_F(Vektorszene, DateiUndBetrachter)
{
    // A stand-in viewer that notes its arguments and its folder.
    QTemporaryDir programme;
    // The script writes to a temporary name and renames it, so the test never reads a half-written
    // file.
    ASSERT_TRUE(schreibeSkript(programme.path() + QStringLiteral("/vistrel"),
                               "#!/bin/sh\n{ echo \"$@\"; pwd; } > gestartet.tmp; mv gestartet.tmp gestartet\n"));
    PfadVorn pfad(programme.path());
    Form5* f = mitVektoren();
    // Command 18 shows picture6 and command 20 hides it; command 21 writes tmp.wrl and starts the
    // viewer.
    f->command(18)->click();
    EXPECT_TRUE(f->picture6()->isVisibleTo(f));
    f->command(21)->click();
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join(QLatin1Char('\n')).toStdString();
    // The file is the scene plus one final CRLF.
    EXPECT_EQ(dateiBytes(ordner_.datei(QStringLiteral("tmp.wrl"))).toStdString(), f->vrmlSzene(f->vektorenLesen()->first, f->vektorenLesen()->second) + "\r\n");
    // The viewer runs apart from the test, so the test polls for the renamed file.
    ASSERT_TRUE(warteBis([&] { return QFile::exists(ordner_.datei(QStringLiteral("gestartet"))); }));
    const QList<QByteArray> start = dateiBytes(ordner_.datei(QStringLiteral("gestartet"))).split('\n');
    // The first line is the argument, the bare file name tmp.wrl.
    EXPECT_EQ(start.value(0), QByteArray("tmp.wrl"));
    f->command(20)->click();
    EXPECT_FALSE(f->picture6()->isVisibleTo(f));

    // When tmp.wrl cannot be written the viewer is not started.
    QFile::remove(ordner_.datei(QStringLiteral("gestartet")));
    QFile::remove(ordner_.datei(QStringLiteral("tmp.wrl")));
    // A folder named tmp.wrl makes opening the file for writing fail.
    ASSERT_TRUE(QDir(ordner_.pfad()).mkdir(QStringLiteral("tmp.wrl")));
    f->command(21)->click();
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_TRUE(meldungen[0].startsWith(QStringLiteral("Die Datei tmp.wrl konnte nicht geschrieben werden.")))
        << meldungen[0].toStdString();
    // Events and 200 ms give a viewer started by mistake time to leave its file before its absence
    // is checked.
    QCoreApplication::processEvents();
    QThread::msleep(200);
    EXPECT_FALSE(QFile::exists(ordner_.datei(QStringLiteral("gestartet"))));

    // A vector too large for a VRML float writes nothing.
    meldungen.clear();
    QDir(ordner_.pfad()).rmdir(QStringLiteral("tmp.wrl"));
    // 1E300 is a valid double but too large for a VRML float; one message is shown, and no file is
    // written.
    f->text(1)->setText(QStringLiteral("1E300"));
    f->command(21)->click();
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_FALSE(QFile::exists(ordner_.datei(QStringLiteral("tmp.wrl"))));
}

// A coordinate beyond double precision reads as infinite; the scene would
// then hold "Inf" and "NaN", which no viewer reads: nothing is written.
TEST_F(Vektorszene, UnendlicheKoordinatenSchreibenKeineSzene)
{
    // Boxes 1, 3, 7 and 10, including a decimal comma in "1,5e999"; each case opens a new window
    // and deletes any earlier tmp.wrl first.
    const struct {
        int box;
        const char* text;
    } faelle[] = {{1, "1E400"}, {3, "-1e400"}, {7, "1,5e999"}, {10, "1E400"}};
    for (const auto& fall : faelle) {
        Form5* f = mitVektoren();
        meldungen.clear();
        QFile::remove(ordner_.datei(QStringLiteral("tmp.wrl")));
        f->text(fall.box)->setText(QString::fromLatin1(fall.text));
        f->command(21)->click();
        ASSERT_EQ(meldungen.size(), 1) << fall.text;
        EXPECT_TRUE(meldungen[0].startsWith(QStringLiteral("Die Vektoren haben Koordinaten")))
            << meldungen[0].toStdString();
        EXPECT_FALSE(QFile::exists(ordner_.datei(QStringLiteral("tmp.wrl")))) << fall.box << " " << fall.text;
    }
}

TEST_F(Vektorszene, OhneBetrachterEineMeldung)
{
    // With PATH set to the work folder alone, vistrel is not found; tmp.wrl is still written
    // before the start fails.
    PfadVorn pfad(ordner_.pfad());
    qputenv("PATH", ordner_.pfad().toLocal8Bit());
    Form5* f = mitVektoren();
    f->command(21)->click();
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_EQ(meldungen[0], QStringLiteral("Das Programm vistrel konnte nicht gestartet werden."));
    EXPECT_TRUE(QFile::exists(ordner_.datei(QStringLiteral("tmp.wrl"))));
}

} // namespace

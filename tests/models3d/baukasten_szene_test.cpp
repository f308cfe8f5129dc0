// The construction kit's script and scene: whole scenes against golden
// files, the parser's rules line by line, and the runs that end early.
#include "common/Cp1252.h"
#include "graph3d/DreiDExport.h"
#include "graph3d/VektorVrml.h"
#include "models3d/BaukastenSkript.h"
#include "sheets/BlattZustand.h"
#include "shell/ShellZustand.h"
#include "testhilfe.h"

#include "VrmlSzene.h"

#include <QFile>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>

using namespace kx;
using namespace kxtest;

namespace {

// The kit's message on a scene that grows too large, naming one of the
// script's lines.
bool nenntEineZeile(const QString& meldung, int zeilen)
{
    for (int z = 1; z <= zeilen + 1; ++z)
        if (meldung == szeneZuGrossText(z))
            return true;
    return false;
}


QString golden(const char* name)
{
    return quelle() + QStringLiteral("/tests/models3d/data/") + QString::fromLatin1(name);
}

// Compares with the golden file; KX_GOLDEN_SCHREIBEN=1 writes it instead.
void vergleichen(const std::string& text, const char* name)
{
    if (qEnvironmentVariableIsSet("KX_GOLDEN_SCHREIBEN")) {
        QFile f(golden(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text.data(), qint64(text.size()));
        return;
    }
    const QByteArray erwartet = dateiBytes(golden(name));
    ASSERT_FALSE(erwartet.isEmpty()) << name;
    EXPECT_EQ(text, erwartet.toStdString()) << name;
}

std::vector<std::string> zeilen(const std::string& text)
{
    return splitLines(text);
}

bool hatZeile(const std::string& text, const std::string& zeile)
{
    const std::vector<std::string> z = zeilen(text);
    return std::find(z.begin(), z.end(), zeile) != z.end();
}

size_t anzahl(const std::string& text, const std::string& teil)
{
    size_t n = 0;
    for (size_t p = text.find(teil); p != std::string::npos; p = text.find(teil, p + 1))
        ++n;
    return n;
}

Skriptergebnis laufen(const QString& skript, bool gruppe = true, Baukastenparser* parser = nullptr)
{
    Baukastenparser eigener;
    Skriptlauf e;
    e.gruppe = gruppe;
    e.stuetze.flaeche = {0, 255, 0};
    return (parser ? *parser : eigener).lauf(skript, e);
}

// The scene between the frame: what the lines of the script added.
std::string elemente(const Skriptergebnis& r)
{
    const size_t start = kasten::VRMLStart(true).size();
    const size_t ende = kasten::VRMLEnde(true).size();
    return r.szene.substr(start, r.szene.size() - start - ende);
}

TEST(BaukastenSzene, GanzeSzenenWieGolden)
{
    struct Fall {
        const char* datei;
        const char* skript;
        bool gruppe;
    };
    const Fall faelle[] = {
        {"kasten_leer.wrl", "", true},
        {"kasten_leer_ohne_gruppe.wrl", "", false},
        {"kasten_punkte.wrl", "Punkt(1,2,3),0.5,1,rgb(255,0,0)\nPunkt(-1,0,2),1,0,rgb(0,128,255)\n", true},
        // The first segment crosses z = 0 and gets two support triangles.
        {"kasten_strecken.wrl", "Strecke(0,0,-1),(0,0,1),rgb(0,0,0),1,1\nStrecke(1,1,1),(2,3,4),rgb(255,128,0),0,0\n",
         true},
        {"kasten_flaechen.wrl",
         "Fläche(0,0,0),(1,0,0),(1,1,1),(0,1,1),rgb(255,0,0),rgb(0,0,255),0.5,1,1,0\n"
         "Fläche(0,0,1),(2,0,1),(2,2,1),(0,2,1),rgb(0,255,0),rgb(0,0,0),0.25,1,0,0\n"
         "Fläche(0,0,2),(1,0,2),(1,1,2),(0,1,2),rgb(0,0,255),rgb(0,0,0),0.8,0,1,0\n",
         true},
        {"kasten_vektor_gerade.wrl",
         "Vektor(1,1,0),(1,2,3),rgb(0,0,255),1,1\nGerade(0,0,1),(1,1,0),rgb(255,0,0),-2,2,1,1\n", true},
        // A GLOBAL line sets the support faces of the plane after it; the
        // plane z = -x crosses z = 0 along its edges P1-P4 and P2-P3.
        {"kasten_ebene_global.wrl",
         "Global rgb(0,0,0),rgb(255,255,0),rgb(255,0,0),0.3,1\n"
         "Ebene(1,0,1,0),(-6,-6),(-6,6),(6,6),(6,-6),rgb(0,0,255),rgb(0,0,0),0.5,1,1,1\n",
         true},
        {"kasten_ks.wrl", "KS rgb(0,0,255),0.5,3,1,1,1,1,1,1\nks rgb(0,0,0),0.8,2,0,0,0,0,0,0\n", true},
        {"kasten_text.wrl", "Text(1,2,3),rgb(255,0,0),12,\"Höhe h\"\n", true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.datei);
        const Skriptergebnis r = laufen(QString::fromUtf8(f.skript), f.gruppe);
        ASSERT_TRUE(r.fertig) << r.meldung.toStdString();
        vergleichen(r.szene, f.datei);
        const vrml::Leseergebnis gelesen = vrml::szeneLesen(QByteArray::fromStdString(r.szene));
        EXPECT_TRUE(gelesen.ok) << gelesen.fehler.zeile << ": " << gelesen.fehler.grund.toStdString();
    }
}

TEST(BaukastenSzene, RahmenMitUndOhneDrehgruppe)
{
    const Skriptergebnis mit = laufen(QString(), true);
    const std::vector<std::string> z = zeilen(mit.szene);
    ASSERT_EQ(z.size(), 36u);
    EXPECT_EQ(z[0], "#VRML V2.0 utf8");
    EXPECT_EQ(z[29], "DEF Wurfel Transform {");
    EXPECT_EQ(z[30], "children [");
    EXPECT_EQ(z[31], "");
    EXPECT_EQ(z[34], "DEF Sensor SphereSensor{}");
    EXPECT_EQ(z[35], "ROUTE Sensor.rotation_changed TO Wurfel.set_rotation");

    const Skriptergebnis ohne = laufen(QString(), false);
    const std::vector<std::string> o = zeilen(ohne.szene);
    ASSERT_EQ(o.size(), 30u);
    EXPECT_EQ(o[28], "                 }");
    EXPECT_EQ(o[29], "");
    EXPECT_TRUE(kasten::VRMLEnde(false).empty());
}

TEST(BaukastenSzene, ZahlenUndFarbenDerElemente)
{
    const Farbe orange{255, 128, 0};
    // Model (1, 2, 3) with f = 0.2 is the VRML point (0.2, 0.6, -0.4).
    const std::string p = kasten::VRMLStrecke({1, 2, 3}, {0, 0, 0}, 0.2, orange, 0);
    EXPECT_TRUE(hatZeile(p, std::string(13, ' ') + "0.20 0.60 -0.40,"));
    EXPECT_TRUE(hatZeile(p, std::string(7, ' ') + "1.00 0.50 0.00,"));
    EXPECT_TRUE(hatZeile(p, std::string(9, ' ') + "colorIndex [ 0, ]"));

    // A point without support: three lines and two blanks before "]".
    const std::string ohne = kasten::VRMLPunkt({1, 2, 3}, 0.2, 0.5, 0, orange);
    EXPECT_TRUE(hatZeile(ohne, std::string(9, ' ') + "colorIndex [ 0, 0, 0,  ]"));
    EXPECT_FALSE(hatZeile(ohne, std::string(14, ' ') + "6, 7, -1,"));
    const std::string mit = kasten::VRMLPunkt({1, 2, 3}, 0.2, 0.5, 1, orange);
    EXPECT_TRUE(hatZeile(mit, std::string(14, ' ') + "6, 7, -1,"));
    EXPECT_TRUE(hatZeile(mit, std::string(9, ' ') + "colorIndex [ 0, 0, 0, 1, ]"));

    struct Pfeil {
        kasten::Punkt v;
        const char* drehung;
    };
    const Pfeil pfeile[] = {
        {{0, 0, 1}, "rotation 0.0000 0.0000 0.0000 0.00"},
        {{0, 0, -1}, "rotation 1.0000 0.0000 0.0000 3.14"},
        {{1, 1, 0}, "rotation -0.2000 0.0000 -0.2000 1.57"},
    };
    for (const Pfeil& f : pfeile)
        EXPECT_TRUE(hatZeile(kasten::VRMLVektor(f.v, {}, 0.2, orange, 0), f.drehung)) << f.drehung;
    EXPECT_TRUE(kasten::VRMLVektor({0, 0, 0}, {1, 1, 1}, 0.2, orange, 1).empty());

    // Size 12 at f = 0.2 is 0.24; a label keeps its quotes and backslashes escaped.
    const std::string t = kasten::VRMLTEXT({0, 0, 1}, orange, 12, 0.2, QString::fromUtf8("a \"b\" c\\d"));
    EXPECT_TRUE(hatZeile(t, std::string(18, ' ') + "size 0.24"));
    EXPECT_TRUE(hatZeile(t, "string \"a \\\"b\\\" c\\\\d\""));
    EXPECT_TRUE(hatZeile(t, "translation  0.00 , 0.20 , 0.00 "));
}

TEST(BaukastenSzene, KoordinatensystemZaehltSeineSchleifen)
{
    kasten::KsAngaben ks;
    ks.ksMax = 6;
    ks.rasterXY = 1;
    const std::string s = kasten::VRMLKS(ks, 0.2);
    // 13 values of i per grid loop: two points each, six loops.
    EXPECT_EQ(anzahl(s, " -0.005 "), 2u * 13 * 2);
    EXPECT_TRUE(hatZeile(s, std::string(15, ' ') + "-1.20 -0.005 -1.20,"));
    EXPECT_TRUE(hatZeile(s, std::string(15, ' ') + "1.20 -0.005 1.20,"));
    // 11 ticks per axis (-5 to 5).
    EXPECT_EQ(anzahl(s, " 0.0 -0.04,"), 11u);
    EXPECT_TRUE(hatZeile(s, std::string(15, ' ') + "1.00 0.0 -0.04,"));
    EXPECT_FALSE(hatZeile(s, std::string(15, ' ') + "1.20 0.0 -0.04,"));
    // Nine axis entries, one blank more, then one per tick.
    std::string index = std::string(9, ' ') + "colorIndex [ 0, 0, 0, 0, 0, 0, 0, 0, 0,  ";
    for (int i = 0; i < 33; ++i)
        index += "0, ";
    EXPECT_TRUE(hatZeile(s, index + "]"));

    // Without planes and grids: the axes and the three labels only.
    kasten::KsAngaben nichts;
    const std::string n = kasten::VRMLKS(nichts, 0.2);
    EXPECT_EQ(anzahl(n, "Shape {"), 4u);
    EXPECT_EQ(anzahl(n, "IndexedFaceSet"), 0u);

    // The planes in the chosen colour, unindented.
    kasten::KsAngaben blau;
    blau.farbe = {0, 0, 255};
    blau.flaecheXZ = 2;
    const std::string b = kasten::VRMLKS(blau, 0.2);
    EXPECT_TRUE(hatZeile(b, "0.00 0.00 1.00"));
    EXPECT_TRUE(hatZeile(b, std::string(14, ' ') + "4, 5, 6, 7, 4, -1,"));
    EXPECT_TRUE(hatZeile(b, std::string(9, ' ') + "colorIndex [ 0, ]"));
}

// A size or factor below zero, or a size so small that the arrow heads sit
// below zero, once wrote "--1.20" and the viewer refused the whole scene.
TEST(BaukastenSzene, KoordinatensystemMitNegativenMassen)
{
    struct Fall {
        const char* skript;
        double faktor;
        const char* zeile; // a line the scene must hold
    };
    const Fall faelle[] = {
        {"KS rgb(0,0,0),0.8,-6,1,1,1,1,1,1\n", 0.2, "      point [1.20 0.0 1.20,"},
        {"KS rgb(0,0,0),0.8,6,1,1,1,1,1,1\n", -0.2, "      point [1.20 0.0 0.0,"},
        {"KS rgb(0,0,0),0.8,0.1,0,0,0,0,0,0\n", 0.2, "              0.015 0.0 0.03,"},
        {"KS rgb(0,0,0),0.8,-1,0,0,0,0,0,0\n", 0.2, "translation -0.1  0.01 0.15"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.skript);
        Baukastenparser p;
        Skriptlauf e;
        e.faktor = f.faktor;
        const Skriptergebnis r = p.lauf(QString::fromLatin1(f.skript), e);
        ASSERT_TRUE(r.fertig) << r.meldung.toStdString();
        EXPECT_EQ(r.szene.find("--"), std::string::npos);
        EXPECT_TRUE(hatZeile(r.szene, f.zeile));
        const vrml::Leseergebnis gelesen = vrml::szeneLesen(QByteArray::fromStdString(r.szene));
        EXPECT_TRUE(gelesen.ok) << gelesen.fehler.zeile << ": " << gelesen.fehler.grund.toStdString();
    }
}

TEST(BaukastenSkript, EinlesenUeberschreibtNurSeineZellen)
{
    Baukastenparser p;
    QString a = QStringLiteral("9,9,9,9,9");
    p.einlesen(a);
    QString b = QStringLiteral("1,-2.5,RGB3");
    p.einlesen(b);
    EXPECT_EQ(b, QStringLiteral("1,-2.5,3,"));
    EXPECT_FLOAT_EQ(p.zelle(1), 1);
    EXPECT_FLOAT_EQ(p.zelle(2), -2.5f);
    EXPECT_FLOAT_EQ(p.zelle(3), 3);
    EXPECT_FLOAT_EQ(p.zelle(4), 9);
    // A piece without a number reads 0; a decimal comma makes two numbers.
    QString c = QStringLiteral("x,1,5");
    p.einlesen(c);
    EXPECT_FLOAT_EQ(p.zelle(1), 0);
    EXPECT_FLOAT_EQ(p.zelle(2), 1);
    EXPECT_FLOAT_EQ(p.zelle(3), 5);
    // Numbers beyond the last cell are dropped.
    QString lang;
    for (int i = 1; i <= Baukastenparser::kZellen + 20; ++i)
        lang += QString::number(i) + QLatin1Char(',');
    p.einlesen(lang);
    EXPECT_FLOAT_EQ(p.zelle(Baukastenparser::kZellen), float(Baukastenparser::kZellen));
}

TEST(BaukastenSkript, ZeilenUndSchluesselwoerter)
{
    struct Fall {
        const char* name;
        const char* skript;
        size_t formen; // shapes the lines add
        std::vector<std::string> zeilen;
    };
    const std::string e13(13, ' ');
    const std::vector<Fall> faelle = {
        {"comment", "/KS rgb(0,0,0),0.8,6,1,0,0,1,0,0\n", 0, {}},
        {"lower-case ks", "ks rgb(0,0,0),0.8,2,0,0,0,0,0,0\n", 4, {}},
        {"line without a keyword", "hallo 1,2,3\n\n", 0, {}},
        {"straight line", "Gerade(0,0,0),(1,0,0),rgb(0,0,255),-2,2,0,0\n", 1,
         {e13 + "-0.40 0.00 0.00,", e13 + "0.40 0.00 0.00,"}},
        // The second point takes length, support and colour from the first line.
        {"cells carried over", "Punkt(0,0,0),0.5,1,rgb(255,0,0)\nPunkt(1,2,3)\n", 2,
         {e13 + "0.15 0.60 -0.40,", e13 + "0.20 0.55 -0.40,", std::string(14, ' ') + "6, 7, -1,",
          std::string(7, ' ') + "1.00 0.00 0.00,"}},
        {"plane at z = 2", "Ebene(0,0,1,-2),(-6,-6),(-6,6),(6,6),(6,-6),rgb(0,0,255),rgb(0,0,0),0.5,1,0,0\n", 2,
         {e13 + "-1.20 0.40 1.20,", e13 + "-1.20 0.40 -1.20,", e13 + "1.20 0.40 -1.20,", e13 + "1.20 0.40 1.20,"}},
        // The label is cut out before the keyword tests: "links" holds KS,
        // "Punkt" a point, and neither is drawn.
        {"label with keywords", "Text(0,0,1),rgb(0,0,0),12,\"links Punkt\"\n", 1,
         {"string \"links Punkt\"", std::string(18, ' ') + "size 0.24"}},
        {"gLobal is no GLOBAL line", "gLobal rgb(1,1,1),rgb(2,2,2),rgb(3,3,3),0.5,1\n", 0, {}},
        // Supports under a segment through z = 0: two triangles meeting at the origin.
        {"support faces through z = 0", "Strecke(0,0,-1),(0,0,1),rgb(0,0,0),0,1\n", 5,
         {e13 + "0.00 0.00 0.00,"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const Skriptergebnis r = laufen(QString::fromUtf8(f.skript));
        ASSERT_TRUE(r.fertig);
        const std::string el = elemente(r);
        EXPECT_EQ(anzahl(el, "Shape {"), f.formen) << el;
        for (const std::string& z : f.zeilen)
            EXPECT_TRUE(hatZeile(el, z)) << z << "\n" << el;
    }
}

TEST(BaukastenSkript, GlobalGiltNurFuerSpaetereZeilen)
{
    const Skriptergebnis r = laufen(QStringLiteral("Strecke(0,0,1),(1,0,1),rgb(0,0,0),0,1\n"
                                                   "Global rgb(0,0,0),rgb(255,0,0),rgb(0,0,255),0.3,1\n"
                                                   "Strecke(0,0,1),(1,0,1),rgb(0,0,0),0,1\n"));
    ASSERT_TRUE(r.fertig);
    const std::string el = elemente(r);
    // The start colour of the support faces (green here), then red with a blue border.
    const size_t gruen = el.find("0.00 1.00 0.00,"), rot = el.find("1.00 0.00 0.00,"),
                 blau = el.find("0.00 0.00 1.00,");
    ASSERT_NE(gruen, std::string::npos);
    ASSERT_NE(rot, std::string::npos);
    ASSERT_NE(blau, std::string::npos);
    EXPECT_LT(gruen, rot);
    EXPECT_LT(rot, blau);
    EXPECT_EQ(anzahl(el, "transparency  0.80"), 1u);
    EXPECT_EQ(anzahl(el, "transparency  0.30"), 1u);
}

TEST(BaukastenSkript, LaeufeDieAbbrechen)
{
    const LocaleWahl deutsch(kxtest::deutsch());
    kxtest::spracheSetzen(QStringLiteral("deutsch"));
    // c = 0 names its line; nothing is written.
    const Skriptergebnis eben = laufen(QStringLiteral("Punkt(1,1,1)\n/x\nEbene(1,0,0,-2),(-6,-6),(-6,6),(6,6),(6,-6)\n"
                                                      "Punkt(2,2,2)\n"));
    EXPECT_FALSE(eben.fertig);
    EXPECT_TRUE(eben.szene.empty());
    EXPECT_EQ(eben.meldung,
              QStringLiteral("Die Ebene in Zeile 3 hat c = 0 und kann nicht dargestellt werden."));

    // Grids of KsMax 100000 would take far more than a million steps.
    const Skriptergebnis gross = laufen(QStringLiteral("KS rgb(0,0,0),0.8,100000,0,0,0,1,0,0\n"));
    EXPECT_FALSE(gross.fertig);
    EXPECT_EQ(gross.meldung.toStdString(),
              "Mit Zeile 1 wird die Szene des Scripts zu groß; die bisherige Szene bleibt.");
    // 55,555 with grids still fits; without grids far more does.
    EXPECT_LE(kasten::ksSchritte({{}, 0.8, 55555, 0, 0, 0, 1, 0, 0}), 1000000);
    EXPECT_GT(kasten::ksSchritte({{}, 0.8, 55556, 0, 0, 0, 1, 0, 0}), 1000000);
    EXPECT_LE(kasten::ksSchritte({{}, 0.8, 100000, 0, 0, 0, 0, 0, 0}), 1000000);

    // A number no VRML float holds. On the last line a plane after the point
    // reads its cells anew and leaves none of them infinite; the point was
    // written with an infinite z all the same.
    for (const char* zeile : {"Punkt(1e200,0,0),1,0,rgb(0,0,0)",
                              "Ebene(0,0,1e-44,1),(-6,-6),(-6,6),(6,6),(6,-6)",
                              "Punkt(0,0,1e39),1,0,rgb(0,0,0),Ebene"}) {
        SCOPED_TRACE(zeile);
        const Skriptergebnis riesig = laufen(QStringLiteral("Punkt(1,1,1)\n") + QString::fromLatin1(zeile));
        EXPECT_FALSE(riesig.fertig);
        EXPECT_EQ(riesig.meldung.toStdString(),
                  "Das Script enthält in Zeile 2 eine Zahl, die für VRML zu groß ist; die Szene wurde nicht "
                  "geschrieben.");
    }

    // The cell that overflowed does not stop a later run whose lines leave
    // it alone: the transparency cell of a face, then a point.
    Baukastenparser p;
    EXPECT_FALSE(laufen(QStringLiteral("Fläche(0,0,0),(1,0,0),(1,1,0),(0,1,0),rgb(0,0,0),rgb(0,0,0),1e39,1,0\n"), true,
                        &p)
                     .fertig);
    const Skriptergebnis danach = laufen(QStringLiteral("Punkt(1,2,3),0.5,1,rgb(255,0,0)\n"), true, &p);
    EXPECT_TRUE(danach.fertig) << danach.meldung.toStdString();
    EXPECT_TRUE(vrml::szeneLesen(QByteArray::fromStdString(danach.szene)).ok);
}

// The steps of the whole script count together: each of these lines fits the
// step bound alone, together they do not, also when a bare "KS" repeats a system
// whose numbers came from the line before. The run ends with the shared
// message before the last system is written, and gives no scene.
TEST(BaukastenSkript, SchritteDesGanzenScripts)
{
    const LocaleWahl deutsch(kxtest::deutsch());
    kxtest::spracheSetzen(QStringLiteral("deutsch"));
    const QString gross = QStringLiteral("KS rgb(0,0,0),0.8,55555,1,1,1,1,1,1\n");
    struct Fall {
        QString skript;
        int zeile;
    };
    for (const Fall& f :
         {Fall{QStringLiteral("KS rgb(0,0,0),0.8,6,1,1,1,1,1,1\n") + gross, 2},
          Fall{QStringLiteral("Punkt(1,1,1)\n").repeated(20) + QStringLiteral("Punkt(0,0,0),0.8,55555,1,1,1,1,1,1\nKS\n"),
               22}}) {
        SCOPED_TRACE(f.skript.left(40).toStdString());
        const Skriptergebnis r = laufen(f.skript);
        EXPECT_FALSE(r.fertig);
        EXPECT_TRUE(r.szene.empty());
        EXPECT_EQ(r.meldung, szeneZuGrossText(f.zeile));
    }
}

// Random bytes with script lines among them: coordinate systems that each
// fit the bound, bare "KS" lines, points and lines of bytes. The run ends
// with the shared message once the steps of all lines pass the bound.
TEST(BaukastenSkript, ZufaelligeBytesEnden)
{
    const LocaleWahl deutsch(kxtest::deutsch());
    kxtest::spracheSetzen(QStringLiteral("deutsch"));
    std::mt19937 zufall(73);
    auto bis = [&zufall](unsigned n) { return zufall() % n; };
    std::string bytes;
    while (bytes.size() < 200000) {
        switch (bis(4)) {
        case 0:
            bytes += "KS rgb(" + std::to_string(bis(256)) + ",0,0),0.8," + std::to_string(bis(40000)) + ",1,0,0," +
                     std::to_string(bis(2)) + ",1,1\r\n";
            break;
        case 1: bytes += "KS\r\n"; break;
        case 2: bytes += "Punkt(" + std::to_string(bis(10)) + ",1,1)\r\n"; break;
        default:
            for (unsigned n = bis(300); n > 0; --n)
                bytes += char(bis(256));
            bytes += "\r\n";
        }
    }
    QString skript;
    for (const std::string& z : splitLines(bytes))
        skript += fromCp1252(z) + QLatin1Char('\n');
    const Skriptergebnis r = laufen(skript);
    EXPECT_FALSE(r.fertig);
    EXPECT_TRUE(r.szene.empty());
    EXPECT_TRUE(nenntEineZeile(r.meldung, int(skript.count(QLatin1Char('\n'))))) << r.meldung.toStdString();
}

// The scene's bytes are bounded, whatever an element writes on its own: a
// plane with the support-face flag adds four support faces and its border,
// a segment, vector or line crossing z = 0 two support triangles. Each
// script here, a first line with the numbers and then the bare keyword up to
// the window's 1 MB, asks for hundreds of megabytes of scene (a gigabyte and
// a half for the planes): it ends with the shared message and no scene.
TEST(BaukastenSkript, WiederholteElementeBisEinMegabyteEnden)
{
    const LocaleWahl deutsch(kxtest::deutsch());
    kxtest::spracheSetzen(QStringLiteral("deutsch"));
    struct Fall {
        const char* erste;
        const char* bloss;
    };
    for (const Fall& f : {Fall{"EBENE 1,1,1,1,0,0,1,0,1,1,0,1,0,0,0,0,0,0,0,0,0,1", "EBENE"},
                          Fall{"Strecke(0,0,-1),(1,1,1),rgb(0,0,0),1,1", "STRECKE"},
                          Fall{"Vektor(0,0,-1),(1,1,2),rgb(0,0,0),1,1", "VEKTOR"},
                          Fall{"Gerade(0,0,-1),(0,0,1),rgb(0,0,0),0,1,1,1", "GERADE"},
                          Fall{"Fläche(0,0,0),(1,0,0),(1,1,0),(0,1,0),rgb(0,0,0),rgb(0,0,0),0.5,1,1,1", "FLÄCHE"},
                          Fall{"Punkt(1,2,3),0.5,1,rgb(255,0,0)", "PUNKT"}}) {
        SCOPED_TRACE(f.bloss);
        QString skript = QString::fromUtf8(f.erste) + QLatin1Char('\n');
        const QString zeile = QString::fromUtf8(f.bloss) + QLatin1Char('\n');
        skript += zeile.repeated(((1 << 20) - 100) / (zeile.size() + 1));
        const Skriptergebnis r = laufen(skript);
        EXPECT_FALSE(r.fertig);
        EXPECT_TRUE(r.szene.empty());
        EXPECT_TRUE(nenntEineZeile(r.meldung, int(skript.count(QLatin1Char('\n'))))) << r.meldung.toStdString();
    }
}

// The bound lets through every piece that fits: segments with two support
// triangles each, as many as fit the bound, make a scene that the viewer
// reads; one more ends the run.
TEST(BaukastenSkript, SzeneBisZurGrenze)
{
    const LocaleWahl deutsch(kxtest::deutsch());
    kxtest::spracheSetzen(QStringLiteral("deutsch"));
    const QString erste = QStringLiteral("Strecke(0,0,-1),(1,1,1),rgb(0,0,0),1,1\n");
    const size_t start = kasten::VRMLStart(true).size(), ende = kasten::VRMLEnde(true).size();
    const size_t eine = laufen(erste).szene.size() - start - ende;
    ASSERT_GT(eine, 2000u);
    const qsizetype passen = qsizetype((szenenGrenze - start) / eine);
    const Skriptergebnis r = laufen(erste + QStringLiteral("STRECKE\n").repeated(passen - 1));
    ASSERT_TRUE(r.fertig) << r.meldung.toStdString();
    EXPECT_EQ(r.szene.size(), start + size_t(passen) * eine + ende);
    EXPECT_EQ(anzahl(r.szene, "IndexedFaceSet"), size_t(2 * passen));
    EXPECT_TRUE(vrml::szeneLesen(QByteArray::fromStdString(r.szene)).ok);

    const Skriptergebnis mehr = laufen(erste + QStringLiteral("STRECKE\n").repeated(passen));
    EXPECT_FALSE(mehr.fertig);
    EXPECT_EQ(mehr.meldung, szeneZuGrossText(int(passen) + 1));
}

// A coordinate system whose scene would pass the bound is refused before
// it is written: its writer stops at the bound, so a system of a million
// steps costs the bound's worth of text, not the 400 MB it would take. The
// message names the line; a system that fits is written as before.
TEST(BaukastenSkript, ZuGrossesKoordinatensystemWirdNichtGebaut)
{
    const LocaleWahl deutsch(kxtest::deutsch());
    kxtest::spracheSetzen(QStringLiteral("deutsch"));
    const kasten::KsAngaben riesig{{}, 0, 55555, 1, 1, 1, 1, 1, 1};
    ASSERT_LE(kasten::ksSchritte(riesig), 1000000);
    for (const size_t grenze : {size_t(0), size_t(5000), szenenGrenze}) {
        SCOPED_TRACE(grenze);
        EXPECT_FALSE(kasten::VRMLKS(riesig, 0.2, grenze));
        Textsenke t(grenze);
        KsEinstellung e;
        e.ksMax = 55555;
        e.rasterXY = true;
        VRMLKS(t, e);
        EXPECT_TRUE(t.voll());
        EXPECT_LE(t.text().size(), grenze);
    }
    // Each step writes at least its share of bytes, so a system refused by
    // its steps alone would have passed the bound.
    for (const double ksMax : {1.0, 2.0, 6.0, 100.0, 2000.0})
        for (const double raster : {0.0, 1.0}) {
            const kasten::KsAngaben ks{{}, 0, ksMax, 0, 0, 0, raster, 0, 0};
            EXPECT_GE(kasten::VRMLKS(ks, 0.2).size(), size_t(ksBytesJeSchritt * kasten::ksSchritte(ks))) << ksMax;
        }
    const kasten::KsAngaben klein{{}, 0, 6, 1, 1, 1, 1, 1, 1};
    const std::optional<std::string> text = kasten::VRMLKS(klein, 0.2, szenenGrenze);
    ASSERT_TRUE(text);
    EXPECT_FALSE(kasten::VRMLKS(klein, 0.2, text->size() - 1));
    EXPECT_EQ(kasten::VRMLKS(klein, 0.2, text->size()), text);

    struct Fall {
        const char* skript;
        int zeile;
    };
    for (const Fall& f : {Fall{"KS 0,0,0,0,55555,1,1,1,1,1,1", 1},
                          Fall{"Punkt(1,1,1)\n/ Kommentar\nKS 0,0,0,0,55555,1,1,1,1,1,1\nPunkt(2,2,2)", 3},
                          Fall{"KS 0,0,0,0,15000,1,1,1,0,0,0\nKS 0,0,0,0,15000,0,0,0,1,1,1", 2}}) {
        SCOPED_TRACE(f.skript);
        const Skriptergebnis r = laufen(QString::fromUtf8(f.skript) + QLatin1Char('\n'));
        EXPECT_FALSE(r.fertig);
        EXPECT_TRUE(r.szene.empty());
        EXPECT_EQ(r.meldung, szeneZuGrossText(f.zeile));
    }
}

} // namespace

namespace {

// Each command of the kit at the extreme values its reader takes
// (coordinates and sizes at the float's bound, a coordinate system of the
// most steps, a plane almost parallel to z, colours and transparencies far
// out, a long label), against the same command at ordinary values: a run
// either ends with a message and no scene, or writes a scene no larger than
// the ordinary one's by more than the width of its numbers.
TEST(BaukastenSkript, JederBefehlKostetWasErZeigt)
{
    const LocaleWahl deutsch(kxtest::deutsch());
    kxtest::spracheSetzen(QStringLiteral("deutsch"));
    struct Fall {
        const char* gewoehnlich;
        const char* extrem;
    };
    const Fall faelle[] = {
        {"KS rgb(0,0,0),0.8,6,1,1,1,1,1,1", "KS 0,0,0,0,55555,1,1,1,1,1,1"},
        {"KS rgb(0,0,0),0.8,6,1,1,1,1,1,1", "KS 0,0,0,0,3e38,1,1,1,1,1,1"},
        {"KS rgb(0,0,0),0.8,6,1,1,1,1,1,1", "KS 0,0,0,0,-3e38,1,1,1,1,1,1"},
        {"KS rgb(0,0,0),0.8,6,1,1,1,1,1,1", "KS rgb(1e9,-1e9,3e38),3e38,100000,0,0,0,0,0,0"},
        {"Punkt(1,2,3),0.5,1,rgb(255,0,0)", "Punkt(3e38,-3e38,3e38),3e38,1,rgb(1e9,-1e9,3e38)"},
        {"Vektor(0,0,-1),(1,1,2),rgb(0,0,0),1,1", "Vektor(-3e38,0,-3e38),(3e38,3e38,3e38),rgb(0,0,0),1,1"},
        {"Strecke(0,0,-1),(1,1,1),rgb(0,0,0),1,1", "Strecke(-3e38,-3e38,-3e38),(3e38,3e38,3e38),rgb(0,0,0),3e38,1"},
        {"Gerade(0,0,-1),(0,0,1),rgb(0,0,0),0,1,1,1", "Gerade(0,0,-1),(0,0,1),rgb(0,0,0),-3e38,3e38,1,1"},
        {"Fläche(0,0,0),(1,0,0),(1,1,0),(0,1,0),rgb(0,0,0),rgb(0,0,0),0.5,1,1,1",
         "Fläche(3e38,0,0),(1,-3e38,0),(1,1,3e38),(0,1,0),rgb(0,0,0),rgb(0,0,0),-3e38,3e38,3e38,1"},
        {"EBENE 1,1,1,1,0,0,1,0,1,1,0,1,0,0,0,0,0,0,0,0,0,1", "EBENE 1,1,1e-38,1,0,0,1,0,1,1,0,1,0,0,0,0,0,0,0,0,0,1"},
        {"EBENE 1,1,1,1,0,0,1,0,1,1,0,1,0,0,0,0,0,0,0,0,0,1",
         "EBENE 3e38,3e38,1,3e38,-3e38,-3e38,3e38,3e38,1,1,0,1,0,0,0,0,0,0,0,0,0,1"},
        {"Text(1,1,1),rgb(0,0,0),0.5,\"a\"", "Text(3e38,-3e38,3e38),rgb(1e9,0,0),3e38,\"a\""},
        {"GLOBAL 0,0,0,0,255,0,0,0,0,0.8,1\nStrecke(0,0,-1),(1,1,1),rgb(0,0,0),1,1",
         "GLOBAL 0,0,0,3e38,-3e38,0,0,0,0,3e38,-3e38\nStrecke(0,0,-1),(1,1,1),rgb(0,0,0),1,1"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.extrem);
        const Skriptergebnis g = laufen(QString::fromUtf8(f.gewoehnlich) + QLatin1Char('\n'));
        ASSERT_TRUE(g.fertig) << g.meldung.toStdString();
        const Skriptergebnis e = laufen(QString::fromUtf8(f.extrem) + QLatin1Char('\n'));
        if (!e.fertig) {
            EXPECT_FALSE(e.meldung.isEmpty());
            EXPECT_TRUE(e.szene.empty());
            continue;
        }
        EXPECT_LE(e.szene.size(), 2 * g.szene.size() + 4096);
        EXPECT_TRUE(vrml::szeneLesen(QByteArray::fromStdString(e.szene + "\r\n")).ok);
    }
}

} // namespace

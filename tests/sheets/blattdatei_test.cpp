// The file formats of a sheet: the object list with its trailer of fields 22
// to 25, the checks before a list is applied, numbers in both decimal forms,
// the bitmap, and the frame of the TeX and SVG texts.
#include "blatt_testhilfe.h"
#include "Fensteranmeldung.h"
#include "schreibfehler.h"
#include "testhilfe.h"

#include "common/Cp1252.h"
#include "render/Ausgabeziele.h"
#include "sheets/BlattNeuZeichnen.h"
#include "sheets/Blattdatei.h"
#include "sheets/Plotprozeduren.h"

#include <QDir>
#include <QFile>
#include <QImage>

#include <cerrno>
#include <map>

using namespace kx;

namespace {

void rohSchreiben(const QString& pfad, const QByteArray& inhalt)
{
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(inhalt);
}

std::vector<QString> zeilenVon(const QByteArray& daten)
{
    std::vector<QString> z;
    for (const std::string& s : splitLines(std::string_view(daten.constData(), size_t(daten.size()))))
        z.push_back(fromCp1252(s));
    return z;
}

// One record of 21 lines: the given fields, the rest empty.
std::vector<QString> datensatz(const std::map<int, QString>& felder)
{
    std::vector<QString> z(21);
    for (const auto& [f, t] : felder)
        z[size_t(f - 1)] = t;
    return z;
}

std::vector<QString> verbinden(std::initializer_list<std::vector<QString>> teile)
{
    std::vector<QString> z;
    for (const auto& t : teile)
        z.insert(z.end(), t.begin(), t.end());
    return z;
}

class Blattdatei : public kxtest::BlattTest {
protected:
    void SetUp() override
    {
        BlattTest::SetUp();
        alleArtenEintragen();
        // Stand-ins for the TeX and SVG branches of the graph renderer: one
        // line per record, so the frame around the replay can be checked.
        Artregister::instanz().eintragen(Objektart::FX, modusTeX | modusSvg, [](const Wiedergabe& w) {
            // The TeX text is cp1252, the SVG text UTF-8.
            if (w.art == Ausgabeart::TeX)
                renderZustand().texPuffer.zeile("%FX " + toCp1252(w.text(3)));
            else
                renderZustand().svgPuffer.zeile("<!-- FX " + w.text(3).toStdString() + " -->");
        });
    }
    void TearDown() override
    {
        Artregister::instanz().zuruecksetzen();
        BlattTest::TearDown();
    }

    // Sheet s: a coordinate system, a graph and a typed character.
    static void dreiObjekte(int s)
    {
        BlattObjekte& t = blattZustand().blattObjekte;
        t.setzeAnzahl(s, 3);
        t.setzen(s, 1, 2, Zelle("KS"));
        const double ks[] = {0.5, -2, 1.25, 1, 0, 2};
        for (int f = 4; f <= 9; ++f)
            t.setzen(s, 1, f, Zelle(ks[f - 4]));
        t.setzen(s, 2, 2, Zelle("FX"));
        t.setzen(s, 2, 3, Zelle(QString::fromUtf8("x²-0.5")));
        const double fx[] = {0.5, -2, 1.25, 1, 1, 0, -8, 8, 2};
        for (int f = 4; f <= 12; ++f)
            t.setzen(s, 2, f, Zelle(fx[f - 4]));
        for (int f : {15, 16, 17})
            t.setzen(s, 2, f, Zelle(f * 10));
        t.setzen(s, 3, 2, Zelle("TEXT"));
        const double tx[] = {200, 100, 228, 1, 3, 14.4, 1, 0, 1, 0};
        for (int f = 4; f <= 13; ++f)
            t.setzen(s, 3, f, Zelle(tx[f - 4]));
    }

    kxtest::Arbeitsordner ordner;
};

} // namespace

TEST_F(Blattdatei, DreiObjekteAlsDreiundsechzigZeilenUndZurueck)
{
    dreiObjekte(1);
    const QString pfad = ordner.datei("test.fkt");
    ASSERT_TRUE(blattdateiSchreiben(pfad, blattZustand().blattObjekte, 1));

    const QByteArray roh = kxtest::dateiBytes(pfad);
    EXPECT_EQ(roh.count("\r\n"), 63);
    EXPECT_EQ(roh.count('\n'), 63);  // no bare line feeds
    EXPECT_TRUE(roh.startsWith("3\r\nKS\r\n\r\n0.5\r\n-2\r\n1.25\r\n1\r\n0\r\n2\r\n"));
    const std::vector<QString> z = zeilenVon(roh);
    ASSERT_EQ(z.size(), 63u);
    EXPECT_EQ(z[21], "");           // field 1 of object 2 carries nothing
    EXPECT_EQ(z[22], "FX");
    EXPECT_EQ(z[23], QString::fromUtf8("x²-0.5"));
    EXPECT_TRUE(roh.contains("x\xB2-0.5\r\n"));  // the term in cp1252
    EXPECT_EQ(z[42 + 1], "TEXT");

    // Sheet 2 held five older records; the first three are replaced.
    BlattObjekte& t = blattZustand().blattObjekte;
    t.setzeAnzahl(2, 5);
    for (int k = 1; k <= 5; ++k)
        for (int f = 2; f <= 25; ++f)
            t.setzen(2, k, f, Zelle(QStringLiteral("alt")));

    Blattliste liste;
    QString grund;
    ASSERT_TRUE(blattdateiLesen(pfad, liste, &grund)) << grund.toStdString();
    blattlisteAnwenden(liste, 2, blattZustand());

    EXPECT_EQ(t.anzahl(2), 3);
    for (int k = 1; k <= 3; ++k)
        for (int f = 1; f <= 21; ++f) {
            EXPECT_EQ(t.feld(2, k, f).text(), t.feld(1, k, f).text()) << "Objekt " << k << " Feld " << f;
            EXPECT_EQ(t.feld(2, k, f).zahl(), t.feld(1, k, f).zahl()) << "Objekt " << k << " Feld " << f;
        }
    // No trailer: fields 22 to 25 of the loaded records are empty; records
    // beyond the count keep what they held.
    for (int f = 22; f <= 25; ++f)
        EXPECT_TRUE(t.feld(2, 2, f).istLeer());
    EXPECT_EQ(t.feld(2, 4, 2).text(), "alt");

    // The loaded axes are the sheet's view now.
    const Blattansicht& a = blattZustand().ansicht;
    EXPECT_DOUBLE_EQ(a.blattEinheit[2], 0.5);
    EXPECT_DOUBLE_EQ(a.blattVerschiebungX[2], -2);
    EXPECT_DOUBLE_EQ(a.blattVerschiebungY[2], 1.25);
    EXPECT_EQ(a.blattErweiterungX[2], 1);
    EXPECT_EQ(a.blattErweiterungY[2], 0);
    EXPECT_DOUBLE_EQ(a.blattStreckungY[2], 2);
    EXPECT_EQ(a.blattKsVorhanden[2], 1);
}

TEST_F(Blattdatei, LeereZeileIstLeeresFeldUndLfGenuegt)
{
    const std::vector<QString> z = verbinden({datensatz({{1, "2"}, {2, "KS"}, {4, "1"}, {9, "1"}}),
                                              datensatz({{2, "GERADE"}, {4, "130"}, {8, "3"}})});
    QByteArray lf;
    for (const QString& s : z)
        lf += s.toLatin1() + "\n";
    const QString pfad = ordner.datei("lf.fkt");
    rohSchreiben(pfad, lf);

    Blattliste liste;
    ASSERT_TRUE(blattdateiLesen(pfad, liste));
    ASSERT_EQ(liste.anzahl, 2);
    EXPECT_TRUE(liste.objekte[0][3].istLeer());
    EXPECT_TRUE(liste.objekte[1][5].istLeer());
    EXPECT_EQ(liste.objekte[1][2].text(), "GERADE");
    EXPECT_DOUBLE_EQ(liste.objekte[1][4].zahl(), 130);
}

TEST_F(Blattdatei, ZahlenMitKommaOderPunktGeltenUnterJederEinstellung)
{
    struct Fall {
        bool deutsch;
        const char* text;
        double wert;
    };
    const Fall faelle[] = {
        {false, "0,5", 0.5},   {false, "0.5", 0.5},     {false, "1,000", 1.0}, {false, " -2", -2},
        {true, "0.125", 0.125}, {true, "0,125", 0.125}, {true, "1.000", 1.0},  {true, "2E-5", 2e-5},
    };
    for (const Fall& f : faelle) {
        const kxtest::LocaleWahl wahl(f.deutsch ? kxtest::deutsch() : QLocale(QLocale::C));
        const auto z = datensatz({{1, "1"}, {2, "GERADE"}, {4, QString::fromLatin1(f.text)}});
        Blattliste liste;
        ASSERT_TRUE(blattdateiPruefen(z, liste)) << f.text;
        bool ok = false;
        EXPECT_DOUBLE_EQ(liste.objekte[0][4].zahl(&ok), f.wert) << f.text << (f.deutsch ? " deutsch" : " C");
        EXPECT_TRUE(ok) << f.text;
    }
}

TEST_F(Blattdatei, SchreibenMitDemDezimalzeichenOhneTausenderpunkte)
{
    const kxtest::LocaleWahl wahl(kxtest::deutsch());
    BlattObjekte& t = blattZustand().blattObjekte;
    t.setzeAnzahl(1, 1);
    t.setzen(1, 1, 2, Zelle("GERADE"));
    t.setzen(1, 1, 4, Zelle(0.5));
    t.setzen(1, 1, 5, Zelle(1234.5));
    t.setzen(1, 1, 6, Zelle(-1e20));
    const std::vector<QString> z = blattdateiZeilen(t, 1);
    ASSERT_EQ(z.size(), 21u);
    EXPECT_EQ(z[0], "1");
    EXPECT_EQ(z[3], "0,5");
    EXPECT_EQ(z[4], "1234,5");
    EXPECT_EQ(z[5], "-1E+20");

    // Read back under other settings, the numbers stay the numbers.
    const kxtest::LocaleWahl c{QLocale(QLocale::C)};
    Blattliste liste;
    ASSERT_TRUE(blattdateiPruefen(z, liste));
    EXPECT_DOUBLE_EQ(liste.objekte[0][4].zahl(), 0.5);
    EXPECT_DOUBLE_EQ(liste.objekte[0][5].zahl(), 1234.5);
    EXPECT_DOUBLE_EQ(liste.objekte[0][6].zahl(), -1e20);
}

TEST_F(Blattdatei, BeschaedigteDateienWerdenAbgelehnt)
{
    const auto ks = datensatz({{2, "KS"}, {4, "1"}});
    // n records of the coordinate system, the count line set to anzahl.
    auto kopien = [&](const QString& anzahl, int n) {
        std::vector<QString> z;
        for (int k = 0; k < n; ++k)
            z.insert(z.end(), ks.begin(), ks.end());
        z[0] = anzahl;
        return z;
    };
    auto gezaehlt = [](std::vector<QString> z, const QString& anzahl) {
        z[0] = anzahl;
        return z;
    };
    struct Fall {
        const char* name;
        std::vector<QString> zeilen;
    };
    const std::vector<Fall> faelle = {
        {"leer", {}},
        {"keine Zahl", kopien("abc", 1)},
        {"Anzahl leer", kopien("", 1)},
        {"Anzahl 0", kopien("0", 1)},
        {"Anzahl negativ", kopien("-1", 1)},
        {"Anzahl gebrochen", kopien("1,5", 2)},
        {"Anzahl 900", kopien("900", 900)},
        {"zu wenige Zeilen", [&] { auto z = kopien("3", 3); z.pop_back(); return z; }()},
        {"Einheit keine Zahl", gezaehlt(datensatz({{2, "KS"}, {4, "eins"}}), "1")},
        {"Farbe keine Zahl", gezaehlt(verbinden({ks, datensatz({{2, "FX"}, {3, "x"}, {16, "rot"}})}), "2")},
        {"beide Trennzeichen", gezaehlt(datensatz({{2, "KS"}, {4, "1.234,5"}}), "1")},
        {"Anhang unvollständig", gezaehlt(verbinden({ks, {"#FELDER22-25", "1", "2", "3"}}), "1")},
        {"Anhang keine Zahl", gezaehlt(verbinden({datensatz({{2, "DDGRAF"}}), {"#FELDER22-25", "1", "x", "3", ""}}), "1")},
    };
    for (const Fall& f : faelle) {
        Blattliste liste;
        liste.anzahl = -7;  // untouched on failure
        QString grund;
        EXPECT_FALSE(blattdateiPruefen(f.zeilen, liste, &grund)) << f.name;
        EXPECT_FALSE(grund.isEmpty()) << f.name;
        EXPECT_EQ(liste.anzahl, -7) << f.name;
    }

    // The same lists with sound values pass, so each case above fails for
    // its own fault.
    Blattliste liste;
    EXPECT_TRUE(blattdateiPruefen(kopien("3", 3), liste));
    EXPECT_TRUE(blattdateiPruefen(kopien("500", 500), liste));
    EXPECT_TRUE(blattdateiPruefen(gezaehlt(verbinden({datensatz({{2, "DDGRAF"}}), {"#FELDER22-25", "1", "2", "3", ""}}), "1"), liste));
    // Lines after the list that are no trailer are not read.
    EXPECT_TRUE(blattdateiPruefen(verbinden({kopien("1", 1), {"Rest", "der Datei"}}), liste));

    // A record of an unknown kind is not checked: no reader looks at it.
    ASSERT_TRUE(blattdateiPruefen(gezaehlt(verbinden({ks, datensatz({{2, "NEU"}, {4, "eins"}})}), "2"), liste));
    EXPECT_EQ(liste.objekte[1][4].text(), "eins");

    // A file that is not there.
    QString grund;
    EXPECT_FALSE(blattdateiLesen(ordner.datei("fehlt.fkt"), liste, &grund));
}

// Values that no window can write are damage; the edges of what the sheet
// panel and the size dialog can set still load.
TEST_F(Blattdatei, UnmoeglicheWerteSindEinSchaden)
{
    struct Fall {
        const char* art;
        int feld;
        const char* wert;
        bool gut;
    };
    const Fall faelle[] = {
        {"KS", 4, "0", true},         {"KS", 4, "3267,7", true},  {"KS", 4, "3267.8", false},
        {"KS", 4, "-0.5", false},     {"KS", 5, "-32768", true},  {"KS", 5, "32769", false},
        {"KS", 6, "32768", true},     {"KS", 6, "-1e6", false},   {"KS", 7, "-4", true},
        {"KS", 7, "41", true},        {"KS", 7, "42", false},     {"KS", 7, "-5", false},
        {"KS", 7, "2,5", false},      {"KS", 8, "42", true},      {"KS", 8, "999999", false},
        {"KS", 9, "326770", true},    {"KS", 9, "400000", false}, {"KS", 9, "0", false},
        {"KS", 9, "-1", false},       {"KS", 4, "inf", false},    {"KS", 5, "nan", false},
        {"KS", 6, "1e999", false},    {"FX", 8, "41", true},      {"FX", 8, "999999", false},
        {"FX", 9, "43", false},       {"FX1", 9, "1.5", false},   {"PARA", 11, "100", false},
        {"INTEGRAL", 10, "-9", false}, {"ROTATION", 14, "50", false},
        // A graph keeps its own unit and shift: the panel's reach is checked on the axes.
        {"FX", 4, "5000", true},
        // Drawn shapes and typed characters: the widest line and the largest
        // font the drawing tools take (100, and 1.2 times 200).
        {"GERADE", 9, "100", true},   {"LINIE", 9, "2,5", true},  {"KREIS", 9, "100.5", false},
        {"RECHTECK", 9, "1e9", false}, {"FLÄCHE", 9, "-1", false}, {"TEXT", 9, "240", true},
        {"TEXT", 9, "10000000", false}, {"TEXT", 9, "-12", false},
    };
    for (const Fall& f : faelle) {
        auto z = datensatz({{1, "1"}, {2, QString::fromUtf8(f.art)}, {f.feld, QString::fromLatin1(f.wert)}});
        Blattliste liste;
        QString grund;
        EXPECT_EQ(blattdateiPruefen(z, liste, &grund), f.gut) << f.art << " " << f.feld << " = " << f.wert;
        if (!f.gut) {
            EXPECT_TRUE(grund.startsWith(QString::fromUtf8("Die Datei ist beschädigt."))) << grund.toStdString();
        }
    }
}

// An oblique 3D picture of more curves and samples than its window draws
// (at the unit and the sheet width of the record) is refused with the
// message of too many steps; what the window draws loads.
TEST_F(Blattdatei, ZuDichteSchraegbilderWerdenAbgelehnt)
{
    struct Fall {
        const char* art;
        const char* schritt;
        const char* einheit;
        const char* erweiterung;
        bool gut;
    };
    // [-5, 5]: 301 samples a curve at unit 1; 828 curves each way pass.
    const Fall faelle[] = {
        {"DDGRAF", "0,0001", "1", "0", false},  {"DDKOMPLEX", "0,0001", "1", "0", false},
        {"DDGRAF", "0,0121", "1", "0", true},   {"DDGRAF", "0,0120", "1", "0", false},
        {"DDGRAF", "0,0120", "4", "0", true},   {"DDGRAF", "1", "1", "0", true},
        {"DDGRAF", "0,04", "0,25", "0", true},  {"DDGRAF", "0,04", "0,25", "41", false},
        {"DDGRAF", "", "1", "0", true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.art) + " " + f.schritt + " " + f.einheit + " " + f.erweiterung);
        const QString schritt = QString::fromLatin1(f.schritt);
        auto z = verbinden({datensatz({{1, "1"}, {2, QString::fromLatin1(f.art)}, {3, "x*y"},
                                       {4, QString::fromLatin1(f.einheit)}, {8, QString::fromLatin1(f.erweiterung)},
                                       {10, "-5"}, {11, "5"}, {21, "-5"}}),
                            {blattdateiZusatzKopf, "5", schritt, schritt, ""}});
        Blattliste liste;
        QString grund;
        EXPECT_EQ(blattdateiPruefen(z, liste, &grund), f.gut);
        if (!f.gut) {
            EXPECT_EQ(grund, QStringLiteral("Objekt 1: ") + zuVieleSchritteText());
        }
    }
}

// The largest list the program can hold: 500 records with a trailer, at the
// edges of every range. It is written and read back whole.
TEST_F(Blattdatei, DieGroessteListeKommtGanzZurueck)
{
    BlattObjekte& t = blattZustand().blattObjekte;
    t.setzeAnzahl(1, BlattObjekte::maxObjekt);
    const double ks[] = {3267.7, -32768, 32768, 41, 42, 326770};
    t.setzen(1, 1, 2, Zelle("KS"));
    for (int f = 4; f <= 9; ++f)
        t.setzen(1, 1, f, Zelle(ks[f - 4]));
    for (int k = 2; k <= BlattObjekte::maxObjekt; ++k) {
        t.setzen(1, k, 2, Zelle("FX"));
        t.setzen(1, k, 3, Zelle(QString("x^%1+sin(x)*%1").arg(k)));
        const double fx[] = {0.01, 3, -2, 1, -4, 42, -8, 8, 0.5};
        for (int f = 4; f <= 12; ++f)
            t.setzen(1, k, f, Zelle(fx[f - 4]));
        t.setzen(1, k, 25, Zelle(QString("Rest %1").arg(k)));
    }
    const QString pfad = ordner.datei("gross.fkt");
    ASSERT_TRUE(blattdateiSchreiben(pfad, t, 1));
    EXPECT_EQ(kxtest::dateiBytes(pfad).count("\r\n"), 500 * 21 + 1 + 500 * 4);

    Blattliste liste;
    QString grund;
    ASSERT_TRUE(blattdateiLesen(pfad, liste, &grund)) << grund.toStdString();
    ASSERT_EQ(liste.anzahl, 500);
    EXPECT_TRUE(liste.mitZusatzfeldern);
    for (int k = 1; k <= 500; ++k)
        for (int f = 2; f <= 25; ++f)
            ASSERT_EQ(liste.objekte[size_t(k - 1)][size_t(f)].text(), t.feld(1, k, f).text()) << k << " " << f;

    // One line more than the format holds is refused, a few blank lines are not.
    QByteArray roh = kxtest::dateiBytes(pfad);
    rohSchreiben(pfad, roh + "\r\n\r\n");
    EXPECT_TRUE(blattdateiLesen(pfad, liste, &grund)) << grund.toStdString();
    rohSchreiben(pfad, roh + "x\r\n");
    EXPECT_FALSE(blattdateiLesen(pfad, liste, &grund));
    EXPECT_EQ(grund, QString::fromUtf8("Die Datei ist größer, als ihr Format erlaubt."));
}

// A size step beyond any sheet (as only a damaged record could hold) draws
// the exports no larger than the largest sheet.
TEST_F(Blattdatei, ExporteBleibenBeiDerGroesstenSeite)
{
    BlattObjekte& t = blattZustand().blattObjekte;
    auto texUndSvg = [&](double ex, double ey) {
        t.setzeAnzahl(1, 1);
        t.setzen(1, 1, 2, Zelle("KS"));
        const double ks[] = {1, 0, 0, ex, ey, 1};
        for (int f = 4; f <= 9; ++f)
            t.setzen(1, 1, f, Zelle(ks[f - 4]));
        return blattTexAufbauen(1) + blattSvgAufbauen(1, 340, 15);
    };
    for (int raster = 1; raster <= 5; ++raster) {
        SCOPED_TRACE(raster);
        shellZustand().rasterArt = raster;
        const std::string groesste = texUndSvg(42, 42);
        const std::string riesig = texUndSvg(999999, 999999);
        EXPECT_EQ(riesig, groesste);
        EXPECT_LT(riesig.size(), 1024u * 1024u);
    }
}

TEST_F(Blattdatei, FelderZweiundzwanzigBisFuenfundzwanzigImAnhang)
{
    BlattObjekte& t = blattZustand().blattObjekte;
    dreiObjekte(1);
    // Without anything in fields 22 to 25 the file is the plain 21 lines per record.
    EXPECT_EQ(blattdateiZeilen(t, 1).size(), 63u);

    t.setzeAnzahl(1, 4);
    t.setzen(1, 4, 2, Zelle("DDGRAF"));
    t.setzen(1, 4, 22, Zelle(3.5));
    t.setzen(1, 4, 23, Zelle(0.25));
    t.setzen(1, 4, 24, Zelle(0.5));
    t.setzen(1, 4, 25, Zelle("Rest"));
    const std::vector<QString> z = blattdateiZeilen(t, 1);
    ASSERT_EQ(z.size(), 84u + 1 + 16);
    EXPECT_EQ(z[84], "#FELDER22-25");
    EXPECT_EQ(z[85], "");                 // object 1, field 22
    EXPECT_EQ(z[85 + 12], "3.5");         // object 4, field 22
    EXPECT_EQ(z[85 + 15], "Rest");

    // Sheet 3 held other values in fields 22 to 25; they are replaced.
    for (int k = 1; k <= 4; ++k)
        for (int f = 22; f <= 25; ++f)
            t.setzen(3, k, f, Zelle(QStringLiteral("alt")));
    Blattliste liste;
    ASSERT_TRUE(blattdateiPruefen(z, liste));
    EXPECT_TRUE(liste.mitZusatzfeldern);
    blattlisteAnwenden(liste, 3, blattZustand());
    EXPECT_DOUBLE_EQ(t.feld(3, 4, 22).zahl(), 3.5);
    EXPECT_DOUBLE_EQ(t.feld(3, 4, 24).zahl(), 0.5);
    EXPECT_EQ(t.feld(3, 4, 25).text(), "Rest");
    EXPECT_TRUE(t.feld(3, 1, 22).istLeer());

    // The same list without its trailer clears fields 22 to 25.
    const std::vector<QString> ohne(z.begin(), z.begin() + 84);
    ASSERT_TRUE(blattdateiPruefen(ohne, liste));
    EXPECT_FALSE(liste.mitZusatzfeldern);
    blattlisteAnwenden(liste, 3, blattZustand());
    for (int f = 22; f <= 25; ++f)
        EXPECT_TRUE(t.feld(3, 4, f).istLeer()) << f;
}

TEST_F(Blattdatei, NachDemLadenLandetEinNeuerGraphUnterDenGeladenenAchsen)
{
    dreiObjekte(1);
    Blattliste liste;
    ASSERT_TRUE(blattdateiPruefen(blattdateiZeilen(blattZustand().blattObjekte, 1), liste));
    blattlisteAnwenden(liste, 2, blattZustand());

    // The sheet counts as one with axes: the next record is appended to the
    // loaded list instead of starting it afresh.
    EXPECT_EQ(BlattObjektAnhaengen(2, Objektart::FX), 4);
    EXPECT_EQ(blattZustand().blattObjekte.art(2, 2), "FX");
}

TEST_F(Blattdatei, BitmapGanzOderGarNicht)
{
    QImage bild(40, 30, QImage::Format_RGB32);
    bild.fill(Qt::white);
    bild.setPixel(5, 7, qRgb(255, 0, 0));
    const QString pfad = ordner.datei("bild.BMP");
    ASSERT_TRUE(blattBitmapSchreiben(bild, pfad));
    EXPECT_TRUE(kxtest::dateiBytes(pfad).startsWith("BM"));
    const QImage gelesen(pfad);
    ASSERT_EQ(gelesen.size(), QSize(40, 30));
    EXPECT_EQ(gelesen.pixel(5, 7), qRgb(255, 0, 0));

    // Failures: no picture, a folder of that name, a folder that is missing.
    rohSchreiben(ordner.datei("alt.BMP"), "alt");
    QString grund;
    EXPECT_FALSE(blattBitmapSchreiben(QImage(), ordner.datei("alt.BMP"), &grund));
    EXPECT_EQ(kxtest::dateiBytes(ordner.datei("alt.BMP")), "alt");
    QDir(ordner.pfad()).mkdir("ordner.BMP");
    EXPECT_FALSE(blattBitmapSchreiben(bild, ordner.datei("ordner.BMP"), &grund));
    EXPECT_FALSE(blattBitmapSchreiben(bild, ordner.datei("fehlt/bild.BMP"), &grund));
    EXPECT_FALSE(QFile::exists(ordner.datei("fehlt/bild.BMP")));
    const QStringList reste = QDir(ordner.pfad()).entryList(QDir::Files);
    EXPECT_EQ(reste, QStringList({"alt.BMP", "bild.BMP"}));  // no temporary files left
}

// The bitmap goes through the safe writer: a failure at any step keeps the
// old picture and names the reason.
TEST_F(Blattdatei, BitmapBeiVollemDatentraeger)
{
    QImage bild(40, 30, QImage::Format_RGB32);
    bild.fill(Qt::white);
    const QString pfad = ordner.datei("alt.BMP");
    for (kxtest::Stufe stufe : {kxtest::Stufe::Schreiben, kxtest::Stufe::Leeren, kxtest::Stufe::Festschreiben}) {
        rohSchreiben(pfad, "altes Bild");
        QString grund;
        {
            const kxtest::Schreibfehler seam(stufe, ENOSPC);
            EXPECT_FALSE(blattBitmapSchreiben(bild, pfad, &grund));
        }
        EXPECT_EQ(grund, QString::fromUtf8("Der Datenträger ist voll."));
        EXPECT_EQ(kxtest::dateiBytes(pfad), "altes Bild");
        EXPECT_EQ(QDir(ordner.pfad()).entryList(QDir::Files), QStringList{"alt.BMP"});
    }
}

TEST_F(Blattdatei, SvgKopfMitNamensraumUndGroesse)
{
    struct Fall {
        int ex, ey, breite;
        double s;
        const char* kopf;
    };
    const Fall faelle[] = {
        {0, 0, 340, 20, R"(<svg xmlns="http://www.w3.org/2000/svg" width="341" height="281" >)"},
        {1, 0, 340, 340.0 / 380 * 20, R"(<svg xmlns="http://www.w3.org/2000/svg" width="341" height="252" >)"},
        {0, 1, 340, 20, R"(<svg xmlns="http://www.w3.org/2000/svg" width="341" height="321" >)"},
        {2, 2, 1000, 1000.0 / 420 * 20, R"(<svg xmlns="http://www.w3.org/2000/svg" width="1001" height="858" >)"},
        {0, 0, 200, 200.0 / 340 * 20, R"(<svg xmlns="http://www.w3.org/2000/svg" width="201" height="166" >)"},
    };
    for (const Fall& f : faelle) {
        Blattansicht& a = blattZustand().ansicht;
        a.blattErweiterungX[1] = f.ex;
        a.blattErweiterungY[1] = f.ey;
        const std::string& text = blattSvgAufbauen(1, f.breite, 7);
        EXPECT_EQ(text, std::string("<?xml version=\"1.0\" standalone=\"no\"?>\r\n"
                                    "<!-- generated by Kurvanix Version 5 2 -->\r\n")
                            + f.kopf + "\r\n</svg>")
            << f.ex << " " << f.ey << " " << f.breite;
        EXPECT_DOUBLE_EQ(renderZustand().svgMassstab, f.s);
        EXPECT_EQ(renderZustand().svgSchrittweite, 7);
    }
    EXPECT_NE(blattSvgAufbauen(0, 340, 15, true).find("<!-- generated by Kurvanix Version 5 4 -->\r\n"),
              std::string::npos);
}

TEST_F(Blattdatei, SvgDateiMitKopfWiedergabeUndSchluss)
{
    dreiObjekte(1);
    const QString pfad = ordner.datei("blatt.svg");
    ASSERT_TRUE(svgDateiSchreiben(pfad, blattSvgAufbauen(1, 340, 15)));
    const QByteArray roh = kxtest::dateiBytes(pfad);
    const std::vector<QString> z = zeilenVon(roh);
    ASSERT_GE(z.size(), 5u);
    EXPECT_EQ(z[0], R"(<?xml version="1.0" standalone="no"?>)");
    EXPECT_EQ(z[1], "<!-- generated by Kurvanix Version 5 2 -->");
    EXPECT_EQ(z[2], R"(<svg xmlns="http://www.w3.org/2000/svg" width="341" height="281" >)");
    EXPECT_TRUE(roh.contains("<!-- FX x\xC2\xB2-0.5 -->\r\n"));  // the record's block, UTF-8
    EXPECT_TRUE(roh.endsWith("\r\n</svg>\r\n"));
}

TEST_F(Blattdatei, SvgDateiIstUtf8OhneSteuerzeichen)
{
    struct Fall {
        std::string ein;
        QByteArray aus;
    };
    const Fall faelle[] = {
        {"<text>\xC3\xA4</text>", "<text>\xC3\xA4</text>\r\n"},          // UTF-8 stays
        {"<text>\xE4\x80</text>", "<text>\xC3\xA4\xE2\x82\xAC</text>\r\n"}, // cp1252 converted
        {"<a>\x01x\x1B\ty</a>\r\n", "<a>x\ty</a>\r\n\r\n"},              // control characters dropped
    };
    for (const Fall& f : faelle) {
        const QString pfad = ordner.datei("t.svg");
        ASSERT_TRUE(svgDateiSchreiben(pfad, f.ein));
        EXPECT_EQ(kxtest::dateiBytes(pfad), f.aus);
    }
    EXPECT_FALSE(svgDateiSchreiben(ordner.datei("fehlt/t.svg"), "<svg/>"));
}

TEST_F(Blattdatei, TexTextEndetMitPictureUndLeerzeile)
{
    dreiObjekte(1);
    ASSERT_TRUE(texExportMoeglich(1));
    const std::string& text = blattTexAufbauen(1);
    EXPECT_NE(text.find("%FX x\xB2-0.5\r\n"), std::string::npos);  // cp1252
    ASSERT_GE(text.size(), 15u);
    EXPECT_EQ(text.substr(text.size() - 15), "\\end{picture}\r\n");

    const QString pfad = ordner.datei("blatt.tex");
    ASSERT_TRUE(texDateiSchreiben(pfad, text));
    EXPECT_TRUE(kxtest::dateiBytes(pfad).endsWith("%FX x\xB2-0.5\r\n\\end{picture}\r\n\r\n"));

    // Only a sheet whose first record is a coordinate system has a picture head.
    BlattObjekte& t = blattZustand().blattObjekte;
    t.setzeAnzahl(2, 1);
    t.setzen(2, 1, 2, Zelle("KOMPLEX"));
    EXPECT_FALSE(texExportMoeglich(2));
    EXPECT_FALSE(texExportMoeglich(3));  // empty
    EXPECT_FALSE(texExportMoeglich(0));  // no sheet chosen
}

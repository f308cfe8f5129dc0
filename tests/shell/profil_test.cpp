/*
 * Checks the settings profile, a Windows-1252 file of `profilAnzahl` CR LF lines, one item each.
 * `ProfilSchreiben` and `profilZeilen` turn a `ShellZustand` into that text, and `ProfilLesen`
 * fills a state back from it, item by item. A bad line makes reading fail and leaves items from
 * that line on as they were. Start-up loading (`profilBeimStartLaden`) follows a pointer file,
 * falls back to the shipped default profile and then to the built-in values, and writes the result
 * into the global `shellZustand()`. The fixture resets that global state and
 * `termZustand().fehlerFlag` around every test, and it gives each test its own working folder,
 * which also receives relative file names such as "p.pro".
 */
#include "common/Cp1252.h"
#include "shell/Profil.h"
#include "shell/ShellZustand.h"
#include "term/TermAuswerten.h"
#include "testhilfe.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace kx;
using kxtest::dateiBytes;

namespace {

// Opening with Truncate replaces any earlier content whole. The ASSERT only ends this helper: the
// calling test goes on and fails later, on the bytes it then reads.
void bytesSchreiben(const QString& pfad, const QByteArray& bytes)
{
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// Writes lines joined by CR LF.
void zeilenSchreiben(const QString& pfad, const std::vector<std::string>& zeilen)
{
    // Lets a test write a profile line by line, as `profilZeilen` builds it but with chosen lines
    // damaged, so the writer's own checks are bypassed.
    bytesSchreiben(pfad, QByteArray::fromStdString(joinLinesCrLf(zeilen)));
}

// The shipped default profile, used both as a source to read and as the byte pattern the writer
// must reproduce.
QString ausgeliefertesProfil() { return KX_FIXTURE("../data/Kurvanix.pro"); }

// A state whose every kind of item holds something worth checking.
ShellZustand bunterZustand()
{
    // Starts from the defaults, so the items not set below hold default values, and `==` after a
    // round trip compares all of them.
    ShellZustand z;
    standardProfilSetzen(z);
    // A negative left edge, to check that the sign survives the round trip.
    z.fensterLinks = -120;
    z.fensterOben = 70000;          // beyond 16 bits: large screens
    z.fensterBreite = 123456;
    z.fensterHoehe = 9000;
    z.startModus = 3;
    z.browserEinstellung = Profilwert(QStringLiteral("C:/Program Files/Mein Browser/browser.exe"));
    // One flag per menu, 100 in all; the golden-line check shows the same 100 characters as a
    // single line.
    z.menueFlags = QString(50, QLatin1Char('1')) + QString(50, QLatin1Char('0'));
    z.iconLeisteEnde = 1770;
    z.blattEchtgroesse = 1;
    z.blattFensterBreitePixel = 800;
    // An unset mixed item, which must come back empty rather than as zero or as an empty text.
    z.blattFensterHoehePixel = Profilwert();   // unset
    z.iconOptionen = 11;
    // These two are the ends worth checking: 32767 is the largest value shown to survive, while
    // 40000 comes back as 32767 in the out-of-range test.
    z.iconPositionen[1] = -1000;
    z.iconPositionen[20] = 32767;
    // The print scale comes back in single precision (" .95" reads as `double(0.95f)`), so the
    // state holds that value already and compares equal after reading.
    z.druckKorrekturX = double(0.95f);
    z.druckKorrekturY = 1.25;
    z.malBefehl = QStringLiteral("mspaint.exe /p, datei.bmp");
    z.rasterArt = 5;
    // Its blue channel is the item that may stand empty in a file and then reads as 0.
    z.farbeHuelleNeu = {1, 2, 3};
    z.profilReserve4 = -7;
    z.farbeHauptfenster = {10, 20, 30};
    z.farbeFormelHintergrund = {255, 255, 231};
    z.farbeErgebnisse = {0, 0, 1};
    // The password as the profile keeps it: a plain one would come back in
    // its safe form.
    static const QString passwort = passwortSchuetzen(QStringLiteral("Geheim 1"));
    z.profilPasswort = passwort;
    z.formelSchriftgroesse1 = 16;
    z.formelAusrichtungH = Profilwert(QStringLiteral("left"));
    z.formelCodebase = Profilwert(QStringLiteral("http://schule.example/applets"));
    z.svgBildbreite = 12.5;
    z.strichstaerkeGraph = QStringLiteral("2.5");
    z.nutzerNamen[1] = QStringLiteral("k");
    // The middle dot is one of the characters the cp1252 check below looks for as a single byte.
    z.nutzerDefinitionen[1] = QStringLiteral("2,5·x");
    z.nutzerNamen[10] = QStringLiteral("g");
    z.nutzerDefinitionen[10] = QStringLiteral("9,81");
    z.festeTerme[0] = QStringLiteral("x²+1");
    z.festeTerme[4] = QStringLiteral("(a+b)^2");
    return z;
}

} // namespace

// Shares a working folder per test. The global shell state is reset both before and after, so no
// test sees what another one loaded.
class ProfilTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        shellZustandZuruecksetzen();
        // Failed reads leave the flag at -1, as the tests below expect; clearing it keeps one
        // test's failure out of the next.
        termZustand().fehlerFlag = 0;
    }
    void TearDown() override
    {
        shellZustandZuruecksetzen();
        termZustand().fehlerFlag = 0;
    }
    kxtest::Arbeitsordner home;
};

TEST_F(ProfilTest, GoldeneZeilenUndZeilenenden)
{
    ShellZustand z;
    standardProfilSetzen(z);
    z.fensterLinks = 5;
    z.iconPositionen[1] = -1000;
    // Written under a relative name and read back under the working folder's path, which shows
    // that relative names land there.
    ASSERT_TRUE(ProfilSchreiben(QStringLiteral("p.pro"), z));

    const QByteArray bytes = dateiBytes(home.datei("p.pro"));
    ASSERT_TRUE(bytes.endsWith("\r\n"));
    const QList<QByteArray> zeilen = bytes.split('\n');
    ASSERT_EQ(zeilen.size(), profilAnzahl + 1);      // the last line end leaves an empty rest
    // Every line must end in CR before its LF; a bare LF anywhere would leave a piece without it.
    for (int i = 0; i < profilAnzahl; ++i)
        ASSERT_TRUE(zeilen[i].endsWith('\r')) << "line " << i + 1;
    // A number that is not negative is written with a blank where the sign would stand, followed
    // by a trailing blank, so 5 becomes " 5 ".
    EXPECT_EQ(zeilen[0], " 5 \r");
    EXPECT_EQ(zeilen[6], " 0 \r");                     // reserved
    EXPECT_EQ(zeilen[7], QByteArray(100, '1') + "\r"); // every menu shown
    // A negative number has its minus sign in the leading place, so no leading blank appears.
    EXPECT_EQ(zeilen[17], "-1000 \r");
    EXPECT_EQ(zeilen[18], " 540 \r");
    EXPECT_EQ(zeilen[37], " 1\r");                     // print scale: no trailing blank
    EXPECT_EQ(zeilen[5], "Standard\r");               // a Mixed text as it stands
    // The index is zero-based, so this is item 202.
    EXPECT_EQ(zeilen[201], " 300 \r");                 // a Mixed number in the Integer form
}

TEST_F(ProfilTest, SchreibenUndLesenGibtJedenWertZurueck)
{
    const ShellZustand z = bunterZustand();
    ASSERT_TRUE(ProfilSchreiben(home.datei("bunt.pro"), z));

    ShellZustand gelesen;
    // Set to a failure value beforehand, so that the check below can tell a successful read from
    // one that clears the flag.
    termZustand().fehlerFlag = -1;
    ASSERT_TRUE(ProfilLesen(home.datei("bunt.pro"), gelesen));
    EXPECT_EQ(termZustand().fehlerFlag, -1);   // success does not clear it
    EXPECT_EQ(gelesen.nutzerDefinitionen[1], QStringLiteral("2,5·x"));
    EXPECT_EQ(gelesen.browserEinstellung.text(), QStringLiteral("C:/Program Files/Mein Browser/browser.exe"));
    EXPECT_EQ(gelesen.festeTerme[0], QStringLiteral("x²+1"));
    EXPECT_EQ(gelesen.fensterOben, 70000);
    EXPECT_TRUE(gelesen.blattFensterHoehePixel.istLeer());
    EXPECT_TRUE(gelesen.svgBildbreite.istZahl());
    EXPECT_DOUBLE_EQ(gelesen.svgBildbreite.zahl(), 12.5);
    // The field checks above point at the differing item; this whole-state comparison catches any
    // item they do not name.
    EXPECT_TRUE(gelesen == z);

    // The middle dot and the superscript two are single cp1252 bytes.
    const QByteArray bytes = dateiBytes(home.datei("bunt.pro"));
    // The surrounding CR LF pairs also show that the text stands alone on its own line.
    EXPECT_TRUE(bytes.contains("\r\n2,5\xB7x\r\n"));
    EXPECT_TRUE(bytes.contains("\r\nx\xB2+1\r\n"));
}

TEST_F(ProfilTest, ZeilenumbruchInTextVerschiebtNichts)
{
    ShellZustand z;
    standardProfilSetzen(z);
    // Every line-break character becomes one blank: "\r\n" turns into two blanks, while a lone
    // "\n" or "\r" turns into one. The number of lines therefore stays `profilAnzahl`.
    z.malBefehl = QStringLiteral("paint\r\nzweite");
    z.nutzerDefinitionen[3] = QStringLiteral("a\nb");
    z.festeTerme[2] = QStringLiteral("x\ry");
    ASSERT_TRUE(ProfilSchreiben(home.datei("nl.pro"), z));

    std::vector<std::string> zeilen;
    ASSERT_TRUE(readLines(home.datei("nl.pro"), zeilen));
    // Had a break gone through, the file would have more lines and every later item would be
    // shifted.
    ASSERT_EQ(zeilen.size(), size_t(profilAnzahl));
    EXPECT_EQ(zeilen[39], "paint  zweite");

    ShellZustand gelesen;
    ASSERT_TRUE(ProfilLesen(home.datei("nl.pro"), gelesen));
    EXPECT_EQ(gelesen.malBefehl, QStringLiteral("paint  zweite"));
    EXPECT_EQ(gelesen.nutzerDefinitionen[3], QStringLiteral("a b"));
    EXPECT_EQ(gelesen.festeTerme[2], QStringLiteral("x y"));
    EXPECT_EQ(gelesen.rasterArt, z.rasterArt);   // the item after the broken text
    EXPECT_EQ(gelesen.festeTerme[3], z.festeTerme[3]);
}

TEST_F(ProfilTest, ZuKurzesProfilBehaeltDasGeleseneUndMeldetFehler)
{
    // Items 238 and 239 are the last two fixed terms; dropping the final line removes only the
    // "vier" item.
    ShellZustand z = bunterZustand();
    z.festeTerme[3] = QStringLiteral("drei");
    z.festeTerme[4] = QStringLiteral("vier");
    std::vector<std::string> zeilen = profilZeilen(z);
    zeilen.pop_back();                               // 238 lines
    zeilenSchreiben(home.datei("kurz.pro"), zeilen);

    ShellZustand gelesen;
    // Pre-set so the test can see that the item missing from the file keeps the reader's old value
    // instead of being cleared.
    gelesen.festeTerme[4] = QStringLiteral("alt");
    EXPECT_FALSE(ProfilLesen(home.datei("kurz.pro"), gelesen));
    // A failed read sets the global error flag to -1, in addition to returning false.
    EXPECT_EQ(termZustand().fehlerFlag, -1);
    // Items read before the file ran out keep their new values; a failed read is not undone.
    EXPECT_EQ(gelesen.festeTerme[3], QStringLiteral("drei"));
    EXPECT_EQ(gelesen.festeTerme[4], QStringLiteral("alt"));
    EXPECT_EQ(gelesen.nutzerDefinitionen[1], QStringLiteral("2,5·x"));
    EXPECT_EQ(gelesen.fensterLinks, -120);
}

TEST_F(ProfilTest, UnlesbareZahlBeendetDasLesenAnDieserStelle)
{
    ShellZustand z;
    standardProfilSetzen(z);
    z.startModus = 4;
    std::vector<std::string> zeilen = profilZeilen(z);
    zeilen[12] = "viele";                           // item 13, iconOptionen
    zeilenSchreiben(home.datei("kaputt.pro"), zeilen);

    ShellZustand gelesen;
    // Both pre-set to values that differ from the defaults, so a value left untouched can be told
    // apart from one that was read.
    gelesen.iconOptionen = 42;
    gelesen.zoomGrenzeX = 7;
    EXPECT_FALSE(ProfilLesen(home.datei("kaputt.pro"), gelesen));
    EXPECT_EQ(gelesen.startModus, 4);               // before the failure
    EXPECT_EQ(gelesen.iconOptionen, 42);            // the bad item keeps its old value
    EXPECT_EQ(gelesen.zoomGrenzeX, 7);              // and so do the ones after it
}

TEST_F(ProfilTest, WerteAusserhalbDesBereichsBleibenLesbar)
{
    ShellZustand z;
    standardProfilSetzen(z);
    z.iconOptionen = 40000;
    z.iconPositionen[3] = -50000;
    z.druckKorrekturX = 1e300;
    ASSERT_TRUE(ProfilSchreiben(home.datei("weit.pro"), z));

    ShellZustand gelesen;
    ASSERT_TRUE(ProfilLesen(home.datei("weit.pro"), gelesen));
    // After writing and reading, the icon options and the icon position come back at the ends of
    // the 16-bit range. The 1e300 scale comes back as 1, and reading still succeeds.
    EXPECT_EQ(gelesen.iconOptionen, 32767);
    EXPECT_EQ(gelesen.iconPositionen[3], -32768);
    EXPECT_DOUBLE_EQ(gelesen.druckKorrekturX, 1);
    // The terms near the end still match, so no line was lost or added on the way.
    EXPECT_EQ(gelesen.festeTerme, z.festeTerme);
}

TEST_F(ProfilTest, FehlendeDateiAendertNichts)
{
    ShellZustand z = bunterZustand();
    const ShellZustand vorher = z;
    // The flag is checked after the first call only; the empty path must fail as well.
    EXPECT_FALSE(ProfilLesen(home.datei("gibtsnicht.pro"), z));
    EXPECT_EQ(termZustand().fehlerFlag, -1);
    EXPECT_FALSE(ProfilLesen(QString(), z));
    // A failed open must not touch any item, unlike a read that fails part way.
    EXPECT_TRUE(z == vorher);
}

TEST_F(ProfilTest, LeereZeile56GibtBlau0UndWirdNeuGeschrieben)
{
    ShellZustand z;
    standardProfilSetzen(z);
    z.farbeHuelleNeu = {200, 100, 50};
    std::vector<std::string> zeilen = profilZeilen(z);
    zeilen[55] = "";
    zeilenSchreiben(home.datei("l56.pro"), zeilen);

    ShellZustand gelesen;
    ASSERT_TRUE(ProfilLesen(home.datei("l56.pro"), gelesen));
    EXPECT_EQ(gelesen.farbeHuelleNeu, (Farbe{200, 100, 0}));
    // The next colour still matches, so the empty line moved nothing.
    EXPECT_EQ(gelesen.farbeUntersumme, z.farbeUntersumme);

    gelesen.farbeHuelleNeu.b = 77;
    ASSERT_TRUE(ProfilSchreiben(home.datei("l56.pro"), gelesen));
    std::vector<std::string> neu;
    ASSERT_TRUE(readLines(home.datei("l56.pro"), neu));
    // A value set after such a read is written in the normal integer form.
    EXPECT_EQ(neu[55], " 77 ");
}

// One line put into one item of an otherwise sound profile.
struct Zeilenfall {
    // One-based item number; it is turned into a zero-based index into the lines.
    int item;
    const char* zeile;
    // Whether `ProfilLesen` must succeed with this line in place.
    bool gelingt;
};

TEST_F(ProfilTest, GanzzahlUndDezimalzeilen)
{
    // Item 5 takes a 16-bit integer: a sign, hex with "&H" and a decimal fraction are accepted,
    // while a word, two numbers and 70000 are refused. Item 1 takes 70000 but not a value beyond
    // 32 bits. Item 38 takes the scale with a point or with a comma. Item 66 is a colour channel.
    const Zeilenfall faelle[] = {
        {5, " 3 ", true},          {5, "-2", true},        {5, "", false},
        {5, "&H3", true},          {5, "2.5", true},       {5, "drei", false},
        {5, "3 4", false},         {5, "70000", false},    {1, "70000 ", true},
        {1, "-3000000000", false}, {38, " .95", true},     {38, " 0.95", true},
        {38, "0,95", true},        {38, "", false},        {38, "x", false},
        {66, " 255 ", true},       {66, "rot", false},
    };
    for (const Zeilenfall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "item " << f.item << " line '" << f.zeile << "'");
        ShellZustand z;
        standardProfilSetzen(z);
        // A fresh, sound profile each time, so the result reflects the one replaced line only.
        std::vector<std::string> zeilen = profilZeilen(z);
        zeilen[f.item - 1] = f.zeile;
        zeilenSchreiben(home.datei("fall.pro"), zeilen);
        ShellZustand gelesen;
        EXPECT_EQ(ProfilLesen(home.datei("fall.pro"), gelesen), f.gelingt);
    }

    struct Wert {
        int item;
        const char* zeile;
        double erwartet;
    };
    // "2.5" in the integer item gives 2, which agrees with `Profilwert(2.5).ganzzahl()` being 2
    // while 3.5 gives 4. The scale lines compare against the single-precision value.
    const Wert werte[] = {
        {5, " 3 ", 3}, {5, "-2", -2}, {5, "&H3", 3}, {5, "2.5", 2},
        {1, "70000 ", 70000}, {38, " .95", double(0.95f)}, {38, " 0.95", double(0.95f)},
        {38, "0,95", double(0.95f)}, {39, " 1.25", 1.25},
    };
    for (const Wert& w : werte) {
        SCOPED_TRACE(testing::Message() << "item " << w.item << " line '" << w.zeile << "'");
        ShellZustand z;
        standardProfilSetzen(z);
        std::vector<std::string> zeilen = profilZeilen(z);
        zeilen[w.item - 1] = w.zeile;
        zeilenSchreiben(home.datei("wert.pro"), zeilen);
        ShellZustand gelesen;
        ASSERT_TRUE(ProfilLesen(home.datei("wert.pro"), gelesen));
        // The field is chosen by item number, and every item other than 1, 5 and 38 falls to
        // `druckKorrekturY`. A new row for another item needs its own branch here.
        const double ist = w.item == 1 ? gelesen.fensterLinks
                         : w.item == 5 ? gelesen.startModus
                         : w.item == 38 ? gelesen.druckKorrekturX
                                        : gelesen.druckKorrekturY;
        EXPECT_DOUBLE_EQ(ist, w.erwartet);
    }
}

TEST_F(ProfilTest, DruckskalaMitPunktUnterDeutschemGebietsschema)
{
    // Under a locale whose decimal separator is a comma, the writer must still use a point.
    kxtest::LocaleWahl deutsch(kxtest::deutsch());
    ShellZustand z;
    standardProfilSetzen(z);
    z.druckKorrekturX = 0.95;
    z.druckKorrekturY = 1.125;
    const std::vector<std::string> zeilen = profilZeilen(z);
    // A value below 1 loses its leading zero, and the scale lines carry no trailing blank.
    EXPECT_EQ(zeilen[37], " .95");
    EXPECT_EQ(zeilen[38], " 1.125");

    ASSERT_TRUE(ProfilSchreiben(home.datei("de.pro"), z));
    ShellZustand gelesen;
    ASSERT_TRUE(ProfilLesen(home.datei("de.pro"), gelesen));
    // Compared in single precision, because 0.95 comes back rounded to float.
    EXPECT_FLOAT_EQ(float(gelesen.druckKorrekturX), 0.95f);
    EXPECT_DOUBLE_EQ(gelesen.druckKorrekturY, 1.125);
}

TEST_F(ProfilTest, GemischteEintraegeHaltenZahlOderText)
{
    ShellZustand z;
    standardProfilSetzen(z);
    std::vector<std::string> zeilen = profilZeilen(z);
    zeilen[5] = "  C:/Programme/Browser X/x.exe";   // 6: leading blanks dropped, inner ones kept
    zeilen[8] = " 1770 ";                            // 9
    // An empty mixed line reads as empty, not as 0, and is written back empty.
    zeilen[10] = "";                                 // 11
    zeilen[179] = "&HFF";                            // 180-182: as the formula editor stores them
    zeilen[180] = "&hff";
    zeilen[181] = "&HE7";
    // A word in a colour channel does not make the read fail; the check below expects the channel
    // `farbeFormelFenster.g` to read 0.
    zeilen[183] = "gelb";                            // 184: a text in a colour channel
    zeilen[203] = "center";                          // 204
    // A mixed item holding " 340" is a number and is written back in the integer form, with a
    // trailing blank.
    zeilen[208] = " 340";                            // 209
    zeilenSchreiben(home.datei("gem.pro"), zeilen);

    ShellZustand gelesen;
    ASSERT_TRUE(ProfilLesen(home.datei("gem.pro"), gelesen));
    EXPECT_EQ(gelesen.browserEinstellung.text(), QStringLiteral("C:/Programme/Browser X/x.exe"));
    EXPECT_TRUE(gelesen.iconLeisteEnde.istZahl());
    EXPECT_EQ(gelesen.iconLeisteEnde.ganzzahl(), 1770);
    EXPECT_TRUE(gelesen.blattFensterBreitePixel.istLeer());
    // Hex text in either case, "&HFF", "&hff" and "&HE7", gives 255, 255 and 231.
    EXPECT_EQ(gelesen.farbeFormelHintergrund, (Farbe{255, 255, 231}));
    EXPECT_EQ(gelesen.farbeFormelFenster.g, 0);
    EXPECT_TRUE(gelesen.formelAusrichtungH.istText());
    EXPECT_EQ(gelesen.formelAusrichtungH.text(), QStringLiteral("center"));
    EXPECT_TRUE(gelesen.svgBildbreite.istZahl());

    // Writing the read state again shows how each mixed item is kept: the hex texts go out as
    // decimal integers.
    const std::vector<std::string> neu = profilZeilen(gelesen);
    EXPECT_EQ(neu[10], "");
    EXPECT_EQ(neu[179], " 255 ");
    EXPECT_EQ(neu[181], " 231 ");
    EXPECT_EQ(neu[208], " 340 ");
}

TEST_F(ProfilTest, AusgeliefertesProfilIstVollstaendigUndStabil)
{
    const QString quelle = ausgeliefertesProfil();
    ShellZustand gelesen;
    // The shipped file must read without any error, so the error flag stays 0.
    ASSERT_TRUE(ProfilLesen(quelle, gelesen));
    EXPECT_EQ(termZustand().fehlerFlag, 0);

    ShellZustand standard;
    standardProfilSetzen(standard);
    // The shipped file and `standardProfilSetzen` must agree, so loading either one gives the same
    // start.
    EXPECT_TRUE(gelesen == standard) << "the shipped profile and the built-in defaults differ";
    EXPECT_EQ(gelesen.menueFlags, QString(100, QLatin1Char('1')));
    EXPECT_EQ(gelesen.iconOptionen, 111);

    ASSERT_TRUE(ProfilSchreiben(home.datei("kopie.pro"), gelesen));
    // Writing what was read must give the shipped bytes exactly, so the writer's number and line
    // formats match that file.
    EXPECT_EQ(dateiBytes(home.datei("kopie.pro")), dateiBytes(quelle));

    // The shipped pointer file names it.
    std::vector<std::string> zeiger;
    // The shipped pointer file must name the default profile on its first line.
    ASSERT_TRUE(readLines(KX_FIXTURE("../data/kurvanixsetup.txt"), zeiger));
    ASSERT_FALSE(zeiger.empty());
    EXPECT_EQ(zeiger.front(), "Kurvanix.pro");
}

TEST_F(ProfilTest, FehlgeschlagenesSchreibenBehaeltDieAlteDatei)
{
    // A path below a plain file can never be created.
    bytesSchreiben(home.datei("datei"), "x");
    QString grund;
    EXPECT_FALSE(ProfilSchreiben(home.datei("datei/p.pro"), shellZustand(), &grund));
    // The failure reason is filled in, ready to be shown to the user.
    EXPECT_FALSE(grund.isEmpty());
    // An empty path fails too, without any file being touched.
    EXPECT_FALSE(ProfilSchreiben(QString(), shellZustand(), &grund));

    // The message is built from the path and the reason, and it shows the file name.
    const QString meldung = profilSpeichernMeldung(home.datei("datei/p.pro"), grund);
    EXPECT_TRUE(meldung.startsWith(QStringLiteral("Die Einstellungen konnten nicht gespeichert werden.")));
    EXPECT_TRUE(meldung.contains(QStringLiteral("p.pro")));

    // A folder that cannot be written to: the old profile stays whole.
    QDir(home.pfad()).mkdir(QStringLiteral("nurlesen"));
    const QString alt = home.datei("nurlesen/alt.pro");
    bytesSchreiben(alt, "alter Inhalt\r\n");
    // Leaves the owner read and enter rights only, so no file can be created or replaced in the
    // folder.
    QFile::setPermissions(home.datei("nurlesen"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // Where the permission change does not stop writing (as for a user allowed to write anyway),
    // the check below is skipped rather than failed.
    const bool schreibbar = QFileInfo(home.datei("nurlesen")).isWritable();
    if (!schreibbar) {
        EXPECT_FALSE(ProfilSchreiben(alt, shellZustand(), &grund));
        EXPECT_EQ(dateiBytes(alt), QByteArray("alter Inhalt\r\n"));
    }
    // Restores write permission so the working folder can be removed after the test.
    QFile::setPermissions(home.datei("nurlesen"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// The profile is Windows-1252 text: a typed text with a character beyond it
// (a root sign, a Polish letter in a path) would come back as "?".
TEST_F(ProfilTest, TextMitZeichenOhneByteWirdNichtGeschrieben)
{
    const QString pfad = home.datei("alt.pro");
    // A sound file to overwrite; each failed write below must leave these bytes unchanged.
    ASSERT_TRUE(ProfilSchreiben(pfad, bunterZustand()));
    const QByteArray alt = dateiBytes(pfad);

    struct Fall {
        const char* feld;
        void (*setzen)(ShellZustand&);
        const char* zeichen;
    };
    // Each row breaks a different kind of item: a fixed term, a mixed item and a plain text.
    const Fall faelle[] = {
        {"fester Term", [](ShellZustand& z) { z.festeTerme[1] = QString::fromUtf8("\u221A(a+b)"); }, "\u221A"},
        {"Codebase", [](ShellZustand& z) { z.formelCodebase = Profilwert(QString::fromUtf8("C:/\u0141ukasz/a")); },
         "\u0141"},
        {"Malprogramm", [](ShellZustand& z) { z.malBefehl = QString::fromUtf8("mal \u03C0 \u221A \u03C0"); },
         "\u03C0 \u221A"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.feld);
        ShellZustand z = bunterZustand();
        f.setzen(z);
        QString grund;
        EXPECT_FALSE(ProfilSchreiben(pfad, z, &grund));
        // The message names the characters that have no byte in the file's encoding, each once and
        // in order of first use: "mal π √ π" gives "π √".
        EXPECT_EQ(grund, QString::fromUtf8("Die Einstellungen enthalten die Zeichen %1, die die Datei nicht "
                                           "aufnehmen kann.")
                             .arg(QString::fromUtf8(f.zeichen)));
        EXPECT_EQ(dateiBytes(pfad), alt);
    }
}

// ---- the loading step of the start-up ----

class ProfilStartTest : public ProfilTest {
protected:
    // Copies the shipped profile into the working folder under its default name, as an
    // installation would place it.
    void standardprofilAusliefern()
    {
        ASSERT_TRUE(QFile::copy(ausgeliefertesProfil(), home.datei("Kurvanix.pro")));
    }
    // The pointer file's first line names the profile that start-up should load.
    void zeigerSchreiben(const QByteArray& inhalt) { bytesSchreiben(home.datei("kurvanixsetup.txt"), inhalt); }
};

TEST_F(ProfilStartTest, ZeigerAufFehlendeDateiNimmtDasStandardprofilUndSagtEs)
{
    standardprofilAusliefern();
    zeigerSchreiben("/gibt/es/nicht/lehrer.pro\r\n");
    // The message names the pointed-to path, gives the reason text, and says which profile was
    // used instead.
    EXPECT_EQ(profilBeimStartLaden(),
              QStringLiteral("Das Nutzerprofil konnte nicht gelesen werden:\n/gibt/es/nicht/lehrer.pro\n")
                  + dateigrundText(Dateigrund::DateiFehlt, false)
                  + QStringLiteral("\nKurvanix startet mit dem Standardprofil Kurvanix.pro."));
    // The state records the default profile's relative name as the profile now in use.
    EXPECT_EQ(shellZustand().profilPfad, QStringLiteral("Kurvanix.pro"));
    EXPECT_EQ(shellZustand().menueFlags, QString(100, QLatin1Char('1')));
    EXPECT_EQ(shellZustand().iconOptionen, 111);
}

TEST_F(ProfilStartTest, OhneZeigerOderMitLeeremZeigerDasStandardprofil)
{
    // No pointer file, an empty line, and a line of blanks must all lead to the default profile
    // without any message.
    for (const QByteArray& inhalt : {QByteArray(), QByteArray("\r\n"), QByteArray("   \r\n")}) {
        SCOPED_TRACE(inhalt.toStdString());
        shellZustandZuruecksetzen();
        // Both files are removed first: `QFile::copy` does not overwrite an existing file, so
        // without this the second round's copy would fail.
        QFile::remove(home.datei("kurvanixsetup.txt"));
        QFile::remove(home.datei("Kurvanix.pro"));
        standardprofilAusliefern();
        if (!inhalt.isEmpty())
            zeigerSchreiben(inhalt);
        EXPECT_EQ(profilBeimStartLaden(), QString());
        EXPECT_EQ(shellZustand().profilPfad, QStringLiteral("Kurvanix.pro"));
        EXPECT_EQ(shellZustand().startModus, 1);
    }
}

TEST_F(ProfilStartTest, ZeigerAufDasStandardprofilSagtNichts)
{
    // The shipped pointer names the default profile: a start says nothing,
    // whatever the case of the name.
    standardprofilAusliefern();
    // Names that differ from the default only in case must also count as the default and produce
    // no message.
    for (const QByteArray& inhalt : {QByteArray("Kurvanix.pro\r\n"), QByteArray("KURVANIX.PRO\r\n")}) {
        SCOPED_TRACE(inhalt.toStdString());
        zeigerSchreiben(inhalt);
        EXPECT_EQ(profilBeimStartLaden(), QString());
    }
    // In English the named profile's failure reads in English.
    kxtest::spracheSetzen(QStringLiteral("english"));
    zeigerSchreiben("fehlt.pro\r\n");
    const QString meldung = profilBeimStartLaden();
    EXPECT_TRUE(meldung.startsWith(QStringLiteral("The user profile could not be read:\n"))) << meldung.toStdString();
    EXPECT_TRUE(meldung.endsWith(QStringLiteral("Kurvanix starts with the default profile Kurvanix.pro.")));
}

TEST_F(ProfilStartTest, GenanntesProfilWirdGelesen)
{
    standardprofilAusliefern();
    ShellZustand lehrer = bunterZustand();
    const QString pfad = home.datei("Lehrer Profil.pro");
    ASSERT_TRUE(ProfilSchreiben(pfad, lehrer));
    // The full path, with its blank, is written in the file-name encoding and read back as it
    // stands.
    zeigerSchreiben(QFile::encodeName(pfad) + "\r\n");
    EXPECT_EQ(profilBeimStartLaden(), QString());
    // A profile named by the pointer becomes the profile in use, under its full path.
    EXPECT_EQ(shellZustand().profilPfad, pfad);
    EXPECT_EQ(shellZustand().nutzerDefinitionen[1], QStringLiteral("2,5·x"));
    EXPECT_EQ(shellZustand().menueFlags, lehrer.menueFlags);
}

TEST_F(ProfilStartTest, UnvollstaendigesProfilWirdVomStandardUeberschrieben)
{
    standardprofilAusliefern();
    ShellZustand lehrer = bunterZustand();
    std::vector<std::string> zeilen = profilZeilen(lehrer);
    // Cut to 100 lines, so reading fails part way after changing some items; the default profile
    // must then replace all of them.
    zeilen.resize(100);
    zeilenSchreiben(home.datei("halb.pro"), zeilen);
    zeigerSchreiben("halb.pro\r\n");
    const QString meldung = profilBeimStartLaden();
    EXPECT_TRUE(meldung.startsWith(QStringLiteral("Das Nutzerprofil konnte nicht gelesen werden:\n"))) << meldung.toStdString();
    EXPECT_TRUE(meldung.contains(QStringLiteral("halb.pro\n") + dateigrundText(Dateigrund::Beschaedigt, false)));
    // The failed read set the error flag, but start-up ends with it cleared, since the default
    // profile loaded.
    EXPECT_EQ(termZustand().fehlerFlag, 0);
    EXPECT_EQ(shellZustand().profilPfad, QStringLiteral("Kurvanix.pro"));
    EXPECT_EQ(shellZustand().startModus, 1);                 // from the default profile
    EXPECT_EQ(shellZustand().menueFlags, QString(100, QLatin1Char('1')));
}

TEST_F(ProfilStartTest, OhneLesbaresProfilDieEingebautenWerteUndEineMeldung)
{
    zeigerSchreiben("lehrer.pro\r\n");
    // Both the pointed-to profile (missing) and the default profile (two lines) fail, which leaves
    // only the built-in values.
    bytesSchreiben(home.datei("Kurvanix.pro"), " 5 \r\nkaputt\r\n");   // damaged default profile
    const QString meldung = profilBeimStartLaden();
    EXPECT_TRUE(meldung.startsWith(QStringLiteral("Die Einstellungsdatei konnte nicht gelesen werden:")));
    EXPECT_TRUE(meldung.contains(QStringLiteral("Kurvanix.pro")));
    EXPECT_TRUE(meldung.contains(QStringLiteral("lehrer.pro")));
    EXPECT_EQ(shellZustand().profilPfad, QStringLiteral("Kurvanix.pro"));

    ShellZustand standard;
    standardProfilSetzen(standard);
    standard.profilPfad = QStringLiteral("Kurvanix.pro");
    // The state must equal the built-in values, with only the profile path set, so nothing from
    // the two-line file remains.
    EXPECT_TRUE(shellZustand() == standard);
    // The damaged file is left for the user to look at.
    EXPECT_EQ(dateiBytes(home.datei("Kurvanix.pro")), QByteArray(" 5 \r\nkaputt\r\n"));
}

// A profile of empty lines is no profile of zeros: the start falls back to
// the built-in settings (with every menu and the icon bar) and says why.
TEST_F(ProfilStartTest, ProfilAusLeerzeilenGibtDieStartmeldung)
{
    // 478 newlines, with each pair replaced by CR LF, give 239 empty CR LF lines: the right number
    // of lines, all empty.
    bytesSchreiben(home.datei("Kurvanix.pro"), QByteArray(239 * 2, '\n').replace("\n\n", "\r\n"));
    Dateigrund grund = Dateigrund::Keiner;
    ShellZustand z;
    // The optional third argument reports why reading failed; empty number lines count as damage.
    EXPECT_FALSE(ProfilLesen(QStringLiteral("Kurvanix.pro"), z, &grund));
    EXPECT_EQ(grund, Dateigrund::Beschaedigt);

    const QString meldung = profilBeimStartLaden();
    EXPECT_TRUE(meldung.startsWith(QStringLiteral("Die Einstellungsdatei konnte nicht gelesen werden:")));
    EXPECT_TRUE(meldung.contains(QString::fromUtf8("Kurvanix.pro\nDie Datei ist beschädigt.")));
    EXPECT_EQ(shellZustand().menueFlags, QString(100, QLatin1Char('1')));
    EXPECT_EQ(shellZustand().iconOptionen, 111);

    kxtest::spracheSetzen(QStringLiteral("english"));
    QFile::remove(home.datei("Kurvanix.pro"));
    // With the file gone, the English message states that it does not exist instead.
    EXPECT_TRUE(profilBeimStartLaden().contains(QStringLiteral("Kurvanix.pro\nThe file does not exist.")));
}

// The reader stops at the profile's 239 items and a few blank lines: more is
// refused while reading, whatever follows.
TEST_F(ProfilTest, MehrZeilenAlsDasProfilHatWerdenAbgewiesen)
{
    const std::vector<std::string> gut = profilZeilen(bunterZustand());
    struct Fall {
        const char* name;
        std::vector<std::string> anhang;
        Dateigrund grund;
    };
    // Up to three blank lines after the items are accepted. A single extra line with text, or
    // 100000 blank ones, is refused as too large.
    const Fall faelle[] = {
        {"ohne Anhang", {}, Dateigrund::Keiner},
        {"drei Leerzeilen", {"", " ", ""}, Dateigrund::Keiner},
        {"eine Zeile mehr", {"x"}, Dateigrund::ZuGross},
        {"viele Leerzeilen", std::vector<std::string>(100000, ""), Dateigrund::ZuGross},
    };
    for (const Fall& f : faelle) {
        std::vector<std::string> zeilen = gut;
        zeilen.insert(zeilen.end(), f.anhang.begin(), f.anhang.end());
        zeilenSchreiben(home.datei("lang.pro"), zeilen);
        ShellZustand z;
        // Pre-set to a reason that no row expects, so every row shows the reader writing a reason,
        // `Keiner` included on success.
        Dateigrund grund = Dateigrund::LesefehlerAnderer;
        EXPECT_EQ(ProfilLesen(home.datei("lang.pro"), z, &grund), f.grund == Dateigrund::Keiner) << f.name;
        EXPECT_EQ(grund, f.grund) << f.name;
    }
}

TEST_F(ProfilStartTest, StandardprofilWirdOhneRuecksichtAufGrossKleinGefunden)
{
    // Copied under a name in another case, so start-up must find the default profile even where
    // file names are case-sensitive.
    ASSERT_TRUE(QFile::copy(ausgeliefertesProfil(), home.datei("kurvanix.PRO")));
    EXPECT_EQ(profilBeimStartLaden(), QString());
    EXPECT_EQ(shellZustand().iconOptionen, 111);
}

// ---- values that hold a number or a text ----

TEST(Profilwert, TextWirdZurZahlWennEsEineIst)
{
    struct Fall {
        const char* text;
        bool zahl;
        double wert;
    };
    // The whole text, once trimmed, must be a number, with "&H" for hex and "&O" for octal;
    // otherwise it is text. `zahl()` still gives the number at its start: "12abc" gives 12, "2,5"
    // gives 2, "1E" gives 1. A comma is not a decimal sign here.
    const Fall faelle[] = {
        {"340", true, 340},      {" 340 ", true, 340},   {"-2.5", true, -2.5},
        {".5", true, 0.5},       {"1E3", true, 1000},    {"&HFF", true, 255},
        {"&hE7", true, 231},     {"&O17", true, 15},     {"Standard", false, 0},
        {"12abc", false, 12},    {"2,5", false, 2},      {"&H", false, 0},
        {".", false, 0},         {"-", false, 0},        {"1E", false, 1},
        {"C:/Program Files/x.exe", false, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        const Profilwert w(QString::fromLatin1(f.text));
        EXPECT_EQ(w.istZahl(), f.zahl);
        EXPECT_EQ(w.istText(), !f.zahl);
        EXPECT_DOUBLE_EQ(w.zahl(), f.wert);
    }
    // An empty text is neither a number nor text; it stays empty, and its text is empty too.
    EXPECT_TRUE(Profilwert(QString()).istLeer());
    EXPECT_EQ(Profilwert(QString()).text(), QString());
    EXPECT_EQ(Profilwert(340).text(), QStringLiteral("340"));
    // Values compare by what they mean: hex text equals the number it reads as.
    EXPECT_EQ(Profilwert(QStringLiteral("&HFF")), Profilwert(255));
    EXPECT_EQ(Profilwert(2.5).ganzzahl(), 2);
    EXPECT_EQ(Profilwert(3.5).ganzzahl(), 4);
}

TEST(Farbe, HexText)
{
    // Each channel is written as two upper-case hex digits, with "#" only in `hex()`.
    EXPECT_EQ((Farbe{255, 0, 15}).hex(), QStringLiteral("#FF000F"));
    EXPECT_EQ((Farbe{0, 0, 0}).hexZiffern(), QStringLiteral("000000"));
    // Channels outside 0..255 are clamped before formatting: 300 gives FF and -4 gives 00.
    EXPECT_EQ((Farbe{300, -4, 171}).hex(), QStringLiteral("#FF00AB"));
}

// The key derivation against the PBKDF2-HMAC-SHA-256 vectors of RFC 7914,
// section 11.
TEST(Profilpasswort, Schluesselableitung)
{
    EXPECT_EQ(pbkdf2Sha256("passwd", "salt", 1, 64).toHex(),
              QByteArray("55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc"
                         "49ca9cccf179b645991664b39d77ef317c71b845b1e30bd509112041d3a19783"));
    EXPECT_EQ(pbkdf2Sha256("Password", "NaCl", 80000, 64).toHex(),
              QByteArray("4ddcd8f60b98be21830cee5ef22701f9641a4418d04c0414aeff08876b34ab56"
                         "a1d425a1225833549adb841b51c9b3176a272bdebba1d078478f62b397f33c8d"));
    // A key that ends inside its second block, and passwords of a whole block
    // and beyond one (hashed to a key of their own first).
    EXPECT_EQ(pbkdf2Sha256("passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096, 40).toHex(),
              QByteArray("348c89dbcbd32b2f32d814b8116e84cf2b17347ebc1800181c4e2a1fb8dd53e1c635518c7dac47e9"));
    // A password of exactly 64 bytes fills one SHA-256 block and is used as the HMAC key directly.
    EXPECT_EQ(pbkdf2Sha256(QByteArray(64, 'A'), "salt", 2, 32).toHex(),
              QByteArray("b3801ece32064b507056e093d2a711546d43c7979f60214b3d360a00132978e7"));
    // "GEHEIM" repeated twelve times is 72 bytes, more than one block, so it is hashed first.
    EXPECT_EQ(pbkdf2Sha256(QByteArray("GEHEIM").repeated(12), "salt", 3, 32).toHex(),
              QByteArray("357282b52e90dc0d8765d4426d55aef6f505d33ed4a04e1cd0732e0f6f0e1b82"));
}

TEST(Profilpasswort, SichereFormUndVergleich)
{
    // The protected form has four parts joined by "$": the scheme name, the iteration count, the
    // salt and the key, the last two in Base64.
    const QString form = passwortSchuetzen(QStringLiteral("geheim"));
    const QStringList teile = form.split(QLatin1Char('$'));
    ASSERT_EQ(teile.size(), 4) << form.toStdString();
    EXPECT_EQ(teile[0], QStringLiteral("pbkdf2-sha256"));
    // The count the program writes is at least 100000; below, "99999" is refused as damaged.
    EXPECT_GE(teile[1].toInt(), 100000);
    EXPECT_EQ(QByteArray::fromBase64(teile[2].toLatin1()).size(), 16);
    EXPECT_EQ(QByteArray::fromBase64(teile[3].toLatin1()).size(), 32);
    // The key is that of the upper-cased password.
    EXPECT_EQ(pbkdf2Sha256("GEHEIM", QByteArray::fromBase64(teile[2].toLatin1()), teile[1].toInt(), 32),
              QByteArray::fromBase64(teile[3].toLatin1()));
    // A fresh salt every time.
    EXPECT_NE(passwortSchuetzen(QStringLiteral("geheim")), form);
    // An empty password stays empty, so an empty item means that no password is set.
    EXPECT_EQ(passwortSchuetzen(QString()), QString());

    const QString kopf = teile[0] + QLatin1Char('$');
    struct Fall {
        QString eingabe;
        QString eintrag;
        Passwortbefund befund;
    };
    // Safe forms are checked against the upper-cased entry. An entry without the scheme is
    // compared as plain text, ignoring case. Anything taken for a damaged safe form is refused
    // whatever is typed, even the damaged text itself, so damage can never unlock the profile.
    const Fall faelle[] = {
        {QStringLiteral("GeHeIm"), form, Passwortbefund::Passt},
        {QStringLiteral("geheim"), form, Passwortbefund::Passt},
        {QStringLiteral("geheimx"), form, Passwortbefund::Falsch},
        {QString(), form, Passwortbefund::Falsch},
        // Plain text of an older profile, compared without regard to case.
        {QStringLiteral("ALT"), QStringLiteral("alt"), Passwortbefund::Passt},
        {QStringLiteral("alt "), QStringLiteral("alt"), Passwortbefund::Falsch},
        {QStringLiteral("äöü"), QStringLiteral("ÄÖÜ"), Passwortbefund::Passt},
        {QString(), QString(), Passwortbefund::Passt},
        {QStringLiteral("x"), QString(), Passwortbefund::Falsch},
        // Damaged safe forms: found damaged whatever the entry, and none takes long.
        {QStringLiteral("geheim"), kopf + QStringLiteral("99999$") + teile[2] + QLatin1Char('$') + teile[3], Passwortbefund::Beschaedigt},
        {QStringLiteral("geheim"), kopf + QStringLiteral("2000000000$") + teile[2] + QLatin1Char('$') + teile[3], Passwortbefund::Beschaedigt},
        // More than ten times the count the program writes, with the key
        // that count gives (computed apart): refused before it is derived.
        {QStringLiteral("geheim"),
         kopf + QStringLiteral("1000001$AAECAwQFBgcICQoLDA0ODw==$byREP2S+7dbyTZB7uJk+eCrn0+ZlL5nALVCXKNvh8Ew="), Passwortbefund::Beschaedigt},
        {QStringLiteral("geheim"), kopf + QStringLiteral("10000000$") + teile[2] + QLatin1Char('$') + teile[3], Passwortbefund::Beschaedigt},
        {QStringLiteral("geheim"), kopf + QStringLiteral("abc$") + teile[2] + QLatin1Char('$') + teile[3], Passwortbefund::Beschaedigt},
        {QStringLiteral("geheim"), kopf + teile[1] + QStringLiteral("$!!$") + teile[3], Passwortbefund::Beschaedigt},
        {QStringLiteral("geheim"), kopf + teile[1] + QLatin1Char('$') + teile[2] + QStringLiteral("$AAAA"), Passwortbefund::Beschaedigt},
        {QStringLiteral("geheim"), kopf + teile[1] + QLatin1Char('$') + teile[2], Passwortbefund::Beschaedigt},
        {QString(), kopf, Passwortbefund::Beschaedigt},
        // Damaged in the prefix: judged as the safe form, not as plain text,
        // even where the entry is the damaged text itself.
        {QStringLiteral("geheim"), QStringLiteral("pbkdf2-sha265$") + teile[1] + QLatin1Char('$') + teile[2] + QLatin1Char('$') + teile[3], Passwortbefund::Beschaedigt},
        {QStringLiteral("geheim"), QStringLiteral("PBKDF2-SHA256$") + teile[1] + QLatin1Char('$') + teile[2] + QLatin1Char('$') + teile[3], Passwortbefund::Beschaedigt},
        {QStringLiteral("geheim"), QStringLiteral("pkbdf2-sha256$") + teile[1] + QLatin1Char('$') + teile[2] + QLatin1Char('$') + teile[3], Passwortbefund::Beschaedigt},
        // Cut inside the name, after its dash.
        {QStringLiteral("pbkdf2-sha2"), QStringLiteral("pbkdf2-sha2"), Passwortbefund::Beschaedigt},
        {QStringLiteral("pbkdf2-"), QStringLiteral("PBKDF2-"), Passwortbefund::Beschaedigt},
        // Damaged in two places, the prefix and the count; a part lost too.
        {QStringLiteral("geheim"), QStringLiteral("pbkfd2-sha256$10O000$") + teile[2] + QLatin1Char('$') + teile[3], Passwortbefund::Beschaedigt},
        {QStringLiteral("pbkfd2-sha256$10O000$") + teile[2] + QLatin1Char('$') + teile[3],
         QStringLiteral("pbkfd2-sha256$10O000$") + teile[2] + QLatin1Char('$') + teile[3], Passwortbefund::Beschaedigt},
        {QStringLiteral("geheim"), QStringLiteral("pbkdf-sha256$") + teile[1] + QLatin1Char('$') + teile[3], Passwortbefund::Beschaedigt},
        {QStringLiteral("geheim"), QStringLiteral("xyz$") + teile[1] + QLatin1Char('$') + teile[2] + QLatin1Char('$') + teile[3], Passwortbefund::Beschaedigt},
        // Plain passwords that merely share a letter, a sign, a number or the
        // start of the name with the form: each unlocks with itself.
        {QStringLiteral("MATHE$2024$X"), QStringLiteral("Mathe$2024$x"), Passwortbefund::Passt},
        {QStringLiteral("mathe$2024$y"), QStringLiteral("Mathe$2024$x"), Passwortbefund::Falsch},
        {QStringLiteral("x$100000$y"), QStringLiteral("x$100000$y"), Passwortbefund::Passt},
        {QStringLiteral("PBKD"), QStringLiteral("pbkd"), Passwortbefund::Passt},
        {QStringLiteral("pbkdf2"), QStringLiteral("Pbkdf2"), Passwortbefund::Passt},
        {QStringLiteral("Schule$2024"), QStringLiteral("Schule$2024"), Passwortbefund::Passt},
        {QStringLiteral("pbk"), QStringLiteral("pbk"), Passwortbefund::Passt},
        {QStringLiteral("GELD$"), QStringLiteral("Geld$"), Passwortbefund::Passt},
        {QStringLiteral("a$b$c"), QStringLiteral("a$b$c"), Passwortbefund::Passt},
        {QStringLiteral("sha256$x"), QStringLiteral("sha256$x"), Passwortbefund::Passt},
    };
    // `passwortPruefung` tells a wrong password apart from a damaged entry; the streamed pair
    // shows which row failed.
    for (const Fall& f : faelle)
        EXPECT_EQ(passwortPruefung(f.eingabe, f.eintrag), f.befund)
            << f.eingabe.toStdString() << " / " << f.eintrag.toStdString();
}

TEST_F(ProfilTest, KlartextpasswortWirdGeschuetztGeschrieben)
{
    ShellZustand z;
    standardProfilSetzen(z);
    // The password holds signs that no salt or hash text holds, so it can
    // stand in the entry only where it was written in clear (a random salt
    // may well hold three of its letters).
    z.profilPasswort = QStringLiteral("alt-1!");
    ASSERT_TRUE(ProfilSchreiben(home.datei("p.pro"), z));
    std::vector<std::string> zeilen;
    ASSERT_TRUE(readLines(home.datei("p.pro"), zeilen));
    // Item 195, the profile password, is read back as raw text to look at what was stored.
    const QString eintrag = QString::fromStdString(zeilen[194]);
    EXPECT_TRUE(eintrag.startsWith(QStringLiteral("pbkdf2-sha256$")));
    // The plain password must appear in no letter case, so it cannot be read from the file.
    EXPECT_FALSE(eintrag.contains(QStringLiteral("alt-1!"), Qt::CaseInsensitive));

    ShellZustand gelesen;
    ASSERT_TRUE(ProfilLesen(home.datei("p.pro"), gelesen));
    // The reader keeps the protected form unchanged; it neither converts nor checks it.
    EXPECT_EQ(gelesen.profilPasswort, eintrag);
    // The protected form still accepts the original password, typed in another case.
    EXPECT_TRUE(passwortPasst(QStringLiteral("ALT-1!"), gelesen.profilPasswort));

    // A safe form is written as it is; an empty item stays empty.
    EXPECT_EQ(QString::fromStdString(profilZeilen(gelesen)[194]), eintrag);
    // So is a damaged one: protected as plain text, its damaged text would
    // become the password.
    for (const QString& beschaedigt : {QStringLiteral("PBKDF2-SHA256$") + eintrag.section(QLatin1Char('$'), 1),
                                       QStringLiteral("pbkdf2-sha265$") + eintrag.section(QLatin1Char('$'), 1),
                                       QStringLiteral("pbkfd2-sha256$10O000$") + eintrag.section(QLatin1Char('$'), 2)}) {
        gelesen.profilPasswort = beschaedigt;
        // Each damaged form must be written back unchanged; the comment above says why it is not
        // protected again.
        EXPECT_EQ(QString::fromStdString(profilZeilen(gelesen)[194]), beschaedigt);
    }
    z.profilPasswort.clear();
    // An empty password must give an empty line, not a protected form of an empty text.
    EXPECT_EQ(profilZeilen(z)[194], "");
}

/*
 * Checks the cp1252 conversion between bytes and QString in both directions, the splitting of byte
 * data into lines and the joining of lines with CR LF, and the reading and writing of line files.
 * Characters outside the code page become '?' and are reported by isCp1252. The file cases also
 * check what a failed read or write leaves behind: the caller's vector and the folder keep their
 * contents, and an error text is given.
 */
#include "common/Cp1252.h"
#include "testhilfe.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// One table row: a single byte and the one UTF-16 code unit it must decode to and encode back
// from.
struct ZeichenFall {
    unsigned char byte;
    char16_t code;
};

// The 0x80..0x9F block (where cp1252 differs from Latin-1), the five
// unassigned codes, and the edges of the Latin-1 halves.
const ZeichenFall kZeichen[] = {
    {0x00, 0x0000}, {0x41, 0x0041}, {0x7F, 0x007F},
    {0x80, 0x20AC}, {0x81, 0x0081}, {0x82, 0x201A}, {0x83, 0x0192},
    {0x84, 0x201E}, {0x85, 0x2026}, {0x86, 0x2020}, {0x87, 0x2021},
    {0x88, 0x02C6}, {0x89, 0x2030}, {0x8A, 0x0160}, {0x8B, 0x2039},
    {0x8C, 0x0152}, {0x8D, 0x008D}, {0x8E, 0x017D}, {0x8F, 0x008F},
    {0x90, 0x0090}, {0x91, 0x2018}, {0x92, 0x2019}, {0x93, 0x201C},
    {0x94, 0x201D}, {0x95, 0x2022}, {0x96, 0x2013}, {0x97, 0x2014},
    {0x98, 0x02DC}, {0x99, 0x2122}, {0x9A, 0x0161}, {0x9B, 0x203A},
    {0x9C, 0x0153}, {0x9D, 0x009D}, {0x9E, 0x017E}, {0x9F, 0x0178},
    {0xA0, 0x00A0}, {0xB2, 0x00B2}, {0xB7, 0x00B7}, {0xC4, 0x00C4},
    {0xDF, 0x00DF}, {0xFC, 0x00FC}, {0xFF, 0x00FF},
};

} // namespace

TEST(Cp1252, TabelleInBeideRichtungen)
{
    // Each row is checked both ways. The byte decodes to exactly one character, that character
    // encodes back to the same single byte, and the decoded text counts as storable.
    for (const auto& f : kZeichen) {
        SCOPED_TRACE(testing::Message() << "byte 0x" << std::hex << int(f.byte));
        const std::string b(1, char(f.byte));
        const QString s = kx::fromCp1252(b);
        ASSERT_EQ(s.size(), 1);
        EXPECT_EQ(s.at(0).unicode(), f.code);
        EXPECT_EQ(kx::toCp1252(QString(QChar(f.code))), b);
        EXPECT_TRUE(kx::isCp1252(s));
    }
}

// All 256 byte values, the unassigned ones included, must come back unchanged. A size of 256 shows
// that no byte is dropped or turned into more than one character.
TEST(Cp1252, JedesByteUeberlebtDieRundreise)
{
    std::string alle;
    for (int i = 0; i < 256; ++i)
        alle.push_back(char(i));
    const QString s = kx::fromCp1252(alle);
    EXPECT_EQ(s.size(), 256);
    EXPECT_TRUE(kx::isCp1252(s));
    EXPECT_EQ(kx::toCp1252(s), alle);
}

// The literal '?' case is storable, so a '?' in the output alone does not show that a character
// was lost; only isCp1252 tells it. The surrogate pair gives one '?' for the whole character, not
// one for each code unit.
TEST(Cp1252, ZeichenAusserhalbWerdenFragezeichen)
{
    struct Fall {
        QString text;
        std::string bytes;
        bool imCodepage;
    };
    const Fall faelle[] = {
        {QString(), "", true},
        {QStringLiteral("Größe x² · 3 €"), "Gr\xF6\xDF" "e x\xB2 \xB7 3 \x80", true},
        {QString(QChar(0x2212)) + "5", "?5", false},                 // minus sign U+2212
        {QString(QChar(0x0080)), "?", false},                        // C1 code that 0x80 does not carry
        {QString(QChar(0x03B1)) + "=1", "?=1", false},               // Greek alpha
        {QString::fromUtf8("a\xF0\x9F\x98\x80" "b"), "a?b", false},  // one '?' for a surrogate pair
        {QStringLiteral("?"), "?", true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text.toStdString());
        EXPECT_EQ(kx::toCp1252(f.text), f.bytes);
        EXPECT_EQ(kx::isCp1252(f.text), f.imCodepage);
    }
}

// CR LF, a lone LF and a lone CR each end a line, and a final line end adds no empty line. "\n\r"
// counts as two ends, because only CR directly followed by LF is one end. Embedded NUL bytes and
// bytes above 0x7F pass through untouched.
TEST(Cp1252, ZeilenTeilen)
{
    struct Fall {
        std::string daten;
        std::vector<std::string> zeilen;
    };
    const Fall faelle[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\n", {"a"}},
        {"a\n", {"a"}},
        {"a\r", {"a"}},
        {"a\r\nb", {"a", "b"}},
        {"a\nb\n", {"a", "b"}},
        {"a\rb", {"a", "b"}},
        {"a\r\n\r\nb\r\n", {"a", "", "b"}},
        {"a\n\n", {"a", ""}},
        {"\r\n", {""}},
        {"\n\r\n", {"", ""}},
        {"a\n\rb", {"a", "", "b"}},
        {std::string("x\0y\r\n", 5), {std::string("x\0y", 3)}},
        {"\x80\xFF\r\n\x81", {"\x80\xFF", "\x81"}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::PrintToString(f.daten));
        EXPECT_EQ(kx::splitLines(f.daten), f.zeilen);
    }
}

// Every line, the last one included, gets CR LF, so splitLines undoes joinLinesCrLf. A single
// empty line becomes "\r\n", which keeps it apart from no lines at all, and that gives "".
TEST(Cp1252, ZeilenVerbindenMitCrLf)
{
    struct Fall {
        std::vector<std::string> zeilen;
        std::string daten;
    };
    const Fall faelle[] = {
        {{}, ""},
        {{""}, "\r\n"},
        {{"a"}, "a\r\n"},
        {{"a", "", "b"}, "a\r\n\r\nb\r\n"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::PrintToString(f.daten));
        EXPECT_EQ(kx::joinLinesCrLf(f.zeilen), f.daten);
        EXPECT_EQ(kx::splitLines(f.daten), f.zeilen);
    }
}

TEST(Cp1252, DateiSchreibenUndLesen)
{
    QTemporaryDir d;
    const QString pfad = d.path() + "/t.txt";
    const std::vector<std::string> zeilen = {"Gr\xF6\xDF" "e", "", "\x80 5"};
    // The error text is preset so that the check below shows a successful write clears it.
    QString fehler = "alt";
    ASSERT_TRUE(kx::writeLines(pfad, zeilen, &fehler));
    EXPECT_TRUE(fehler.isEmpty());

    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("Gr\xF6\xDF" "e\r\n\r\n\x80 5\r\n"));
    f.close();

    // The preset entry shows that readLines replaces the vector's contents instead of appending to
    // them.
    std::vector<std::string> gelesen = {"vorher"};
    ASSERT_TRUE(kx::readLines(pfad, gelesen));
    EXPECT_EQ(gelesen, zeilen);

    // LF-only files read the same.
    ASSERT_TRUE(kx::writeBytes(pfad, "a\nb\n"));
    ASSERT_TRUE(kx::readLines(pfad, gelesen));
    EXPECT_EQ(gelesen, (std::vector<std::string>{"a", "b"}));

    // An empty file gives no lines.
    ASSERT_TRUE(kx::writeBytes(pfad, ""));
    ASSERT_TRUE(kx::readLines(pfad, gelesen));
    EXPECT_TRUE(gelesen.empty());
}

TEST(Cp1252, FehlerBeimLesenUndSchreiben)
{
    QTemporaryDir d;
    std::vector<std::string> zeilen = {"bleibt"};
    EXPECT_FALSE(kx::readLines(d.path() + "/fehlt.txt", zeilen));
    // A failed read leaves the caller's vector exactly as it was.
    EXPECT_EQ(zeilen, std::vector<std::string>{"bleibt"});

    QString fehler;
    // Writing into a folder that does not exist fails, fills the error text and creates no file.
    EXPECT_FALSE(kx::writeLines(d.path() + "/kein/ordner.txt", {"x"}, &fehler));
    EXPECT_FALSE(fehler.isEmpty());
    EXPECT_FALSE(QFile::exists(d.path() + "/kein/ordner.txt"));

    // A folder in the way: the write fails, the folder stays.
    ASSERT_TRUE(QDir(d.path()).mkdir("ordner"));
    fehler.clear();
    EXPECT_FALSE(kx::writeBytes(d.path() + "/ordner", "x", &fehler));
    EXPECT_FALSE(fehler.isEmpty());
    EXPECT_TRUE(QFileInfo(d.path() + "/ordner").isDir());
}

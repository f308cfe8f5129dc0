// The linear systems window as a user works with it: typing, calculating
// with pauses, restoring, the layout for n, and the system files.
#include "algebra/Form35.h"
#include "algebra/Koeffiziententext.h"
#include "algebra/Systemdateifeld.h"
#include "algebra_testhilfe.h"
#include "dezimalerwartung.h"
#include "shell/Fensterhilfen.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>

#include <memory>

using namespace kx;

namespace {

class Form35Test : public kxtest::AlgebraTest {
protected:
    void SetUp() override
    {
        AlgebraTest::SetUp();
        fenster = std::make_unique<Form35>();
        fenster->setzeWarten([this](double s) {
            pausen.push_back(s);
            schnappschuesse.push_back({zeile(2), zeile(3)});
        });
    }
    void TearDown() override
    {
        fenster.reset();
        AlgebraTest::TearDown();
    }

    void eingeben(const std::vector<std::vector<const char*>>& zeilen)
    {
        for (size_t r = 0; r < zeilen.size(); ++r)
            for (size_t c = 0; c < zeilen[r].size(); ++c)
                fenster->feld(int(r) + 1, int(c) + 1)->setText(QString::fromUtf8(zeilen[r][c]));
    }
    // Columns 1 to 4 of a row as shown.
    QStringList zeile(int r) const
    {
        QStringList l;
        for (int c = 1; c <= 4; ++c)
            l << fenster->feld(r, c)->text();
        return l;
    }
    QStringList loesungen(int n) const
    {
        QStringList l;
        for (int i = 1; i <= n; ++i)
            l << fenster->loesung(i)->text();
        return l;
    }
    void beispielEingeben()
    {
        fenster->hscroll1()->setValue(3);
        eingeben({{"1", "1", "1", "6"}, {"1", "-1", "2", "5"}, {"2", "1", "-1", "1"}});
    }

    std::unique_ptr<Form35> fenster;
    std::vector<double> pausen;
    std::vector<std::pair<QStringList, QStringList>> schnappschuesse;
};

// The solutions are computed with their rounding and shown to the digits
// they hold: the system solved by 0,1 / 0,2 / 0,3 shows them, and each box
// keeps the value it shows for its tool tip and a copy. The right sides are
// worked out from the solutions exactly.
TEST_F(Form35Test, LoesungenZeigenUndBehaltenIhreStellen)
{
    struct Fall {
        std::vector<std::vector<const char*>> koeffizienten;
        std::vector<const char*> loesung;
    };
    const Fall faelle[] = {
        {{{"1", "1"}, {"1", "-1"}}, {"2", "1"}},
        {{{"1", "1", "1"}, {"1", "-1", "2"}, {"2", "1", "-1"}}, {"0.1", "0.2", "0.3"}},
        {{{"1", "2", "3"}, {"2", "3", "1"}, {"3", "1", "2"}}, {"0.1", "0.2", "0.3"}},
        {{{"4", "-2", "1"}, {"-2", "4", "-2"}, {"1", "-2", "4"}}, {"0.1", "0.2", "0.3"}},
        {{{"0.3", "0.1"}, {"0.1", "0.7"}}, {"1.00001", "-0.0002"}},
    };
    kxtest::inJederEinstellung([&] {
        for (const Fall& f : faelle) {
            const int n = int(f.loesung.size());
            fenster->hscroll1()->setValue(n);
            std::vector<std::vector<QString>> texte;
            for (int r = 0; r < n; ++r) {
                kxtest::Dezimal b;
                for (int c = 0; c < n; ++c) {
                    b = b + kxtest::dez(f.koeffizienten[size_t(r)][size_t(c)]) * kxtest::dez(f.loesung[size_t(c)]);
                    fenster->feld(r + 1, c + 1)->setText(kxtest::getippt(f.koeffizienten[size_t(r)][size_t(c)]));
                }
                fenster->feld(r + 1, n + 1)->setText(kxtest::dezimalText(b, 0));
            }
            fenster->berechnen();
            for (int i = 1; i <= n; ++i) {
                SCOPED_TRACE(i);
                const QString erwartet = kxtest::erwartetSchlicht(kxtest::dez(f.loesung[size_t(i - 1)]));
                EXPECT_EQ(fenster->loesung(i)->text(), erwartet);
                EXPECT_EQ(ergebnisLesen(fenster->loesung(i)), erwartet);
                fenster->loesung(i)->selectAll();
                EXPECT_EQ(kopierText(fenster->loesung(i)), erwartet);
            }
        }
    });
}

// A typed value restored by "Rückgängig" keeps its whole value behind the
// text it shows: the next calculation solves the same system.
TEST_F(Form35Test, RueckgaengigBehaeltDenGetipptenWert)
{
    fenster->hscroll1()->setValue(2);
    eingeben({{"1/3", "1", "1"}, {"1", "-1", "0"}});
    fenster->berechnen();
    const QStringList vorher = loesungen(2);
    fenster->command(2)->click();
    EXPECT_EQ(koeffizientLesen(ergebnisLesen(fenster->feld(1, 1))), 1.0 / 3);
    fenster->berechnen();
    EXPECT_EQ(loesungen(2), vorher);
}

TEST_F(Form35Test, DreiVariableMitPause)
{
    beispielEingeben();
    fenster->hscroll2()->setValue(1);
    EXPECT_EQ(fenster->label3()->text(), QStringLiteral("0,5"));
    fenster->berechnen();

    // Six pauses of half a second: about 3 seconds.
    EXPECT_EQ(pausen, std::vector<double>(6, 0.5));
    // After row 2 of column 1; after row 3; after column 2's row 3.
    ASSERT_GE(schnappschuesse.size(), 4u);
    EXPECT_EQ(schnappschuesse[0].first, QStringList({"0", "-2", "1", "-1"}));
    EXPECT_EQ(schnappschuesse[1].second, QStringList({"0", "-1", "-3", "-11"}));
    EXPECT_EQ(schnappschuesse[3].second, QStringList({"0", "0", "-3,5", "-10,5"}));
    EXPECT_EQ(loesungen(3), QStringList({" 1", " 2", " 3"}));
    EXPECT_FALSE(fenster->label18()->isVisibleTo(fenster.get()));

    // "&Rückgängig" shows the typed system again and empties the solutions.
    fenster->rueckgaengig();
    EXPECT_EQ(zeile(2), QStringList({"1", "-1", "2", "5"}));
    EXPECT_EQ(zeile(3), QStringList({"2", "1", "-1", "1"}));
    EXPECT_EQ(loesungen(3), QStringList({"", "", ""}));
}

TEST_F(Form35Test, NichtEindeutigLoesbar)
{
    fenster->hscroll1()->setValue(3);
    eingeben({{"1", "1", "1", "3"}, {"1", "1", "1", "3"}, {"0", "0", "1", "1"}});
    fenster->berechnen();
    EXPECT_TRUE(fenster->label18()->isVisibleTo(fenster.get()));
    EXPECT_EQ(fenster->label18()->text(), QString::fromUtf8("Gleichungssystem nicht eindeutig lösbar"));
    EXPECT_EQ(loesungen(3), QStringList({"", "", " 1"}));
    EXPECT_TRUE(meldungen.isEmpty());

    // Proportional rows in decimals: their elimination leaves only a
    // rounding rest, which shows as 0 and gets the message, without or with
    // a right side that fits.
    fenster->hscroll1()->setValue(2);
    for (const char* b2 : {"1,6", "1,5"}) {
        eingeben({{"0,1", "0,3", "0,5"}, {"0,3", "0,9", b2}});
        fenster->berechnen();
        EXPECT_EQ(fenster->label18()->text(), QString::fromUtf8("Gleichungssystem nicht eindeutig lösbar")) << b2;
        EXPECT_TRUE(fenster->label18()->isVisibleTo(fenster.get())) << b2;
        EXPECT_EQ(zeile(2).mid(0, 2), QStringList({"0", "0"})) << b2;
        EXPECT_EQ(loesungen(2), QStringList({"", ""})) << b2;
    }

    // The next calculation hides the message.
    beispielEingeben();
    fenster->berechnen();
    EXPECT_FALSE(fenster->label18()->isVisibleTo(fenster.get()));
}

TEST_F(Form35Test, UeberlaufZeigtKeineLoesungen)
{
    // The elimination overflows in row 2 (which would leave X1 = -1E+308,
    // X2 = 1), or the back substitution does in X1 (after X2 = 1): neither
    // is a solution of the system.
    fenster->hscroll1()->setValue(2);
    for (const auto& system : {std::vector<std::vector<const char*>>{{"1e-8", "1e300", "1"}, {"1e300", "1", "1"}},
                               std::vector<std::vector<const char*>>{{"1e-300", "0", "1e300"}, {"0", "1", "1"}}}) {
        eingeben(system);
        fenster->berechnen();
        EXPECT_EQ(loesungen(2), QStringList({"", ""}));
        EXPECT_TRUE(fenster->label18()->isVisibleTo(fenster.get()));
        EXPECT_EQ(fenster->label18()->text(), QString::fromUtf8("Zahlenbereich überschritten"));
    }
    EXPECT_TRUE(meldungen.isEmpty());

    eingeben({{"2", "1", "3"}, {"1", "3", "4"}});
    fenster->berechnen();
    EXPECT_EQ(loesungen(2), QStringList({" 1", " 1"}));
    EXPECT_FALSE(fenster->label18()->isVisibleTo(fenster.get()));
}

TEST_F(Form35Test, ZahlJenseitsDesBereichsWirdNichtDurchAltenWertErsetzt)
{
    // After a calculation the table holds the eliminated rows; a typed
    // number beyond a double's range would leave such a value in its cell,
    // and the window would solve or save a system nobody typed.
    beispielEingeben();
    fenster->berechnen();
    beispielEingeben();
    fenster->feld(3, 2)->setText(QStringLiteral("1e400"));
    fenster->berechnen();
    EXPECT_EQ(loesungen(3), QStringList({"", "", ""}));
    EXPECT_TRUE(fenster->label18()->isVisibleTo(fenster.get()));
    EXPECT_EQ(fenster->label18()->text(), QString::fromUtf8("Zahlenbereich überschritten"));
    EXPECT_EQ(zeile(3), QStringList({"2", "1e400", "-1", "1"}));

    fenster->dateifeld()->speicher()->setText(QStringLiteral("gross"));
    fenster->speichern();
    EXPECT_FALSE(QFile::exists(ordner.datei("gross.GLS")));
    EXPECT_EQ(fenster->label18()->text(), QString::fromUtf8("Zahlenbereich überschritten"));
    // Restoring brings back the system of the last calculation, not a
    // mixture of the refused input and old cells.
    fenster->rueckgaengig();
    EXPECT_EQ(zeile(3), QStringList({"2", "1", "-1", "1"}));

    // A hidden box outside the system in use does not matter.
    fenster->feld(3, 2)->setText(QStringLiteral("1"));
    fenster->feld(9, 9)->setText(QStringLiteral("1e400"));
    fenster->berechnen();
    EXPECT_EQ(loesungen(3), QStringList({" 1", " 2", " 3"}));
    EXPECT_FALSE(fenster->label18()->isVisibleTo(fenster.get()));
    EXPECT_TRUE(meldungen.isEmpty());
}

TEST_F(Form35Test, TauschZeigtPunktformUndEliminierteZeilenLandesform)
{
    fenster->hscroll1()->setValue(3);
    eingeben({{"0", "1", "1", "2"}, {"0", "2", "1", "3,5"}, {"0,5", "1", "1", "6"}});
    fenster->berechnen();
    EXPECT_EQ(zeile(1), QStringList({" .5", " 1", " 1", " 6"}));
    // Row 3 is eliminated in column 2 with the pivot 1 of row 2 (after the
    // swap row 2 is 0, 2, 1, 3.5, row 3 is 0, 1, 1, 2).
    EXPECT_EQ(zeile(3), QStringList({" 0", "0", "0,5", "0,25"}));
}

TEST_F(Form35Test, EingabeRegeln)
{
    fenster->hscroll1()->setValue(2);
    // A decimal comma, a point, blanks.
    eingeben({{"0,5", "1", "1 000"}, {"0", "0.5", "3"}});
    fenster->berechnen();
    EXPECT_EQ(loesungen(2), QStringList({" 1988", " 6"}));
    // A number beyond a double is not solved with another value.
    fenster->rueckgaengig();
    fenster->feld(1, 2)->setText(QStringLiteral("1E+400"));
    fenster->berechnen();
    EXPECT_EQ(loesungen(2), QStringList({"", ""}));
    // A word is no coefficient of 0: the cell is named and nothing is solved.
    fenster->feld(1, 2)->setText(QStringLiteral("abc"));
    meldungen.clear();
    fenster->berechnen();
    EXPECT_EQ(loesungen(2), QStringList({"", ""}));
    EXPECT_EQ(meldungen, QStringList({QString::fromUtf8("Kurvanix|a12: \u201Eabc\u201C ist keine Zahl.")}));
}

TEST_F(Form35Test, BruecheAlsKoeffizienten)
{
    // x/2 + y/3 = 2 and x - y = 1, typed with fractions: x = 2.8, y = 1.8.
    fenster->hscroll1()->setValue(2);
    eingeben({{"1/2", "1/3", "2"}, {"1", "-1", "1"}});
    fenster->berechnen();
    EXPECT_EQ(loesungen(2), QStringList({" 2.8", " 1.8"}));
    EXPECT_FALSE(fenster->label18()->isVisibleTo(fenster.get()));

    // A fraction over 0 is no coefficient: the cell is named, the solutions
    // stay, and nothing is saved.
    eingeben({{"1/0", "1/3", "2"}, {"1", "-1", "1"}});
    meldungen.clear();
    fenster->berechnen();
    EXPECT_EQ(loesungen(2), QStringList({" 2.8", " 1.8"}));
    EXPECT_EQ(meldungen, QStringList({QString::fromUtf8("Kurvanix|a11: \u201E1/0\u201C ist keine Zahl.")}));
    fenster->dateifeld()->speicher()->setText(QStringLiteral("bruch"));
    fenster->speichern();
    EXPECT_FALSE(QFile::exists(ordner.datei("bruch.GLS")));
}

TEST_F(Form35Test, LayoutFuerN)
{
    fenster->hscroll1()->setValue(3);
    EXPECT_EQ(fenster->label2()->text(), QStringLiteral(" 3"));
    for (int c = 1; c <= 11; ++c)
        EXPECT_EQ(fenster->feld(1, c)->isVisibleTo(fenster.get()), c <= 4) << c;
    EXPECT_TRUE(fenster->feld(3, 1)->isVisibleTo(fenster.get()));
    EXPECT_FALSE(fenster->feld(4, 1)->isVisibleTo(fenster.get()));
    EXPECT_TRUE(fenster->loesung(3)->isVisibleTo(fenster.get()));
    // Values stay in their boxes: going to 4 reads the old right side as a4.
    fenster->feld(1, 4)->setText(QStringLiteral("7"));
    fenster->hscroll1()->setValue(4);
    EXPECT_EQ(fenster->feld(1, 4)->text(), QStringLiteral("7"));
    EXPECT_TRUE(fenster->feld(1, 5)->isVisibleTo(fenster.get()));
    EXPECT_EQ(fenster->feld(1, 5)->text(), QStringLiteral("0"));
}

TEST_F(Form35Test, RueckgaengigVorDerErstenRechnungLeertDasGitter)
{
    fenster->rueckgaengig();
    EXPECT_EQ(fenster->feld(1, 1)->text(), QString());
    EXPECT_EQ(fenster->feld(10, 11)->text(), QString());
}

TEST_F(Form35Test, TabellenUeberlebenDasSchliessen)
{
    beispielEingeben();
    fenster->berechnen();
    fenster = std::make_unique<Form35>();
    // Load sets every box to "0" and n to 10; the starting system is kept.
    EXPECT_EQ(fenster->feld(1, 1)->text(), QStringLiteral("0"));
    EXPECT_EQ(fenster->label2()->text(), QStringLiteral("10"));
    fenster->rueckgaengig();
    EXPECT_EQ(zeile(1), QStringList({"1", "1", "1", "6"}));
}

TEST_F(Form35Test, SpeichernUndLaden)
{
    beispielEingeben();
    fenster->feld(2, 2)->setText(QStringLiteral("-0,5"));
    fenster->dateifeld()->speicher()->setText(QStringLiteral("test.txt"));
    fenster->speichern();
    EXPECT_TRUE(meldungen.isEmpty());
    const QStringList z = dateiZeilen(QStringLiteral("test.GLS"));
    ASSERT_EQ(z.size(), 111);
    EXPECT_EQ(z[0], QStringLiteral(" 3 "));
    EXPECT_EQ(z[1], QStringLiteral(" 1 "));
    EXPECT_EQ(z[13], QStringLiteral("-.5 "));
    EXPECT_EQ(z[5], QStringLiteral(" 0 "));
    EXPECT_EQ(fenster->dateifeld()->file1()->count(), 1);
    EXPECT_EQ(fenster->dateifeld()->file1()->item(0)->text(), QStringLiteral("test.GLS"));

    // Another window state, then loading brings n, layout and values back.
    fenster->hscroll1()->setValue(7);
    fenster->feld(1, 1)->setText(QStringLiteral("9"));
    fenster->dateifeld()->show();
    fenster->dateifeld()->file1()->setCurrentRow(0);
    EXPECT_EQ(fenster->dateifeld()->speicher()->text(), QStringLiteral("test.GLS"));
    fenster->laden();
    EXPECT_TRUE(meldungen.isEmpty());
    EXPECT_EQ(fenster->hscroll1()->value(), 3);
    EXPECT_EQ(fenster->label2()->text(), QStringLiteral(" 3"));
    EXPECT_FALSE(fenster->feld(1, 5)->isVisibleTo(fenster.get()));
    EXPECT_FALSE(fenster->dateifeld()->isVisibleTo(fenster.get()));
    EXPECT_EQ(zeile(2), QStringList({" 1", "-.5", " 2", " 5"}));
    fenster->berechnen();
    EXPECT_EQ(fenster->loesung(3)->text().isEmpty(), false);
}

TEST_F(Form35Test, UeberschreibenNurNachFrage)
{
    beispielEingeben();
    fenster->dateifeld()->speicher()->setText(QStringLiteral("test"));
    fenster->speichern();
    const QByteArray vorher = kxtest::dateiBytes(ordner.datei("test.GLS"));
    fenster->feld(1, 1)->setText(QStringLiteral("5"));

    antwort = QMessageBox::No;
    fenster->speichern();
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_EQ(kxtest::dateiBytes(ordner.datei("test.GLS")), vorher);

    antwort = QMessageBox::Yes;
    fenster->speichern();
    EXPECT_EQ(meldungen.size(), 2);
    EXPECT_EQ(dateiZeilen(QStringLiteral("test.GLS"))[1], QStringLiteral(" 5 "));
}

TEST_F(Form35Test, FehlerhafteDateiAendertNichts)
{
    QStringList gut;
    gut << QStringLiteral(" 2 ");
    for (int k = 0; k < 110; ++k)
        gut << QStringLiteral(" 4 ");
    struct Fall {
        const char* name;
        QStringList zeilen;
        const char* grund = kxtest::beschaedigt;
    };
    QStringList elf = gut, kurz = gut.mid(0, 50), abc = gut, gross = gut, mehr = gut;
    elf[0] = QStringLiteral(" 11 ");
    abc[30] = QStringLiteral("abc");
    gross[30] = QStringLiteral("1E+400");
    mehr << QStringLiteral(" 4 ");
    const Fall faelle[] = {{"elf", elf}, {"kurz", kurz}, {"abc", abc}, {"gross", gross},
                          {"mehr", mehr, "Die Datei ist größer, als ihr Format erlaubt."}};

    fenster->hscroll1()->setValue(3);
    fenster->feld(1, 1)->setText(QStringLiteral("getippt"));
    for (const Fall& f : faelle) {
        dateiAnlegen(QString::fromLatin1(f.name) + ".GLS", f.zeilen);
        meldungen.clear();
        fenster->dateifeld()->show();
        fenster->dateifeld()->speicher()->setText(QString::fromLatin1(f.name));
        fenster->laden();
        // The message names the file and why it is not taken.
        EXPECT_EQ(meldungen, QStringList({kxtest::ladefehler(QString::fromLatin1(f.name) + ".GLS", f.grund)}))
            << f.name;
        EXPECT_EQ(fenster->hscroll1()->value(), 3) << f.name;
        EXPECT_EQ(fenster->feld(1, 1)->text(), QStringLiteral("getippt")) << f.name;
        EXPECT_EQ(fenster->feld(1, 2)->text(), QStringLiteral("0")) << f.name;
    }
    meldungen.clear();
    fenster->dateifeld()->speicher()->setText(QStringLiteral("fehlt"));
    fenster->laden();
    EXPECT_EQ(meldungen, QStringList({kxtest::ladefehler("fehlt.GLS", "Die Datei existiert nicht.")}));

    // The same file with an empty line after its last value loads.
    QStringList leer = gut;
    leer << QString();
    dateiAnlegen(QStringLiteral("leer.GLS"), leer);
    meldungen.clear();
    fenster->dateifeld()->speicher()->setText(QStringLiteral("leer"));
    fenster->laden();
    EXPECT_TRUE(meldungen.isEmpty());
    EXPECT_EQ(fenster->hscroll1()->value(), 2);
    EXPECT_EQ(fenster->feld(1, 1)->text(), QStringLiteral(" 4"));
}

TEST_F(Form35Test, NamenOhneEinzelneDateiWerdenGemeldet)
{
    QDir(ordner.pfad()).mkdir(QStringLiteral("sub"));
    fenster->dateifeld()->speicher()->setText(QStringLiteral("sub/weg"));
    fenster->speichern();
    EXPECT_EQ(meldungen.size(), 1);
    EXPECT_FALSE(QFile::exists(ordner.datei("sub/weg.GLS")));
}

} // namespace

// No name before the extension: the system is not saved under its
// extension alone (a file no list shows), the user is asked for a name.
TEST_F(Form35Test, OhneNamenWirdNachDemNamenGefragt)
{
    beispielEingeben();
    for (const char* n : {"", "   ", ".GLS", "  .txt"}) {
        SCOPED_TRACE(n);
        meldungen.clear();
        fenster->dateifeld()->speicher()->setText(QString::fromLatin1(n));
        fenster->speichern();
        EXPECT_EQ(meldungen, QStringList{QStringLiteral("Speichern|Bitte geben Sie einen Dateinamen ein.")});
    }
    EXPECT_TRUE(QDir(ordner.pfad()).entryList({"*.GLS"}, QDir::Files | QDir::Hidden).isEmpty());
}

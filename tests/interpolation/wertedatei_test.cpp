// Value tables: the display lines, the file format and its reader's limits,
// and the numeric interpolation and statistics windows around them.
#include "dezimalerwartung.h"
#include "statistik_testhilfe.h"
#include "zahlpruefung.h"

#include "common/Cp1252.h"
#include "curves/Form41.h"
#include "curves/Form42.h"
#include "curves/Form75.h"
#include "curves/Interpolation.h"
#include "curves/Kurvenfenster.h"
#include "curves/Wertedatei.h"
#include "sheets/BlattZustand.h"
#include "sheets/Dateiabfrage.h"
#include "shell/Fensterhilfen.h"
#include "shell/ShellZustand.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>
#include <functional>
#include <limits>
#include <optional>

using namespace kx;
using namespace kxtest;

namespace {

class Wertetabellen : public StatistikTest {
protected:
    template <class F> F* oeffnen(const char* name)
    {
        return qobject_cast<F*>(Fensterregister::instanz().aktivieren(QString::fromLatin1(name)));
    }
    static void eingeben(Form41* f, const QString& x, const QString& y)
    {
        f->text1()->setText(x);
        f->text2()->setText(y);
        f->command(1)->click();
    }
    static void eingeben(Form42* f, const QString& x)
    {
        f->text1()->setText(x);
        f->command(1)->click();
    }
    static bool schreiben(const QString& pfad, const std::vector<std::string>& zeilen)
    {
        return writeLines(pfad, zeilen);
    }
    Arbeitsordner ordner;
};

TEST(Wertedateiname, NurDieLetzteEndungFaellt)
{
    const std::pair<const char*, const char*> faelle[] = {
        {"messung.txt", "messung.INT"}, {"a.b.INT", "a.b.INT"}, {"x", "x.INT"},
        {" x.int ", "x.INT"},           {"", ""},               {".INT", ""},
    };
    for (const auto& [ein, aus] : faelle)
        EXPECT_EQ(wertedateiName(ein, ".INT"), QString::fromLatin1(aus)) << ein;
}

TEST(Ueberschreiben, FragtNurWennEineDateiDaSteht)
{
    Arbeitsordner ordner;
    const QString datei = ordner.datei("da.INT");
    ASSERT_TRUE(writeLines(datei, {" 0 "}));
    QFile::setPermissions(datei, QFileDevice::Permissions());   // unreadable: asked all the same
    ASSERT_TRUE(QDir(ordner.pfad()).mkdir("ordner.INT"));
    int fragen = 0;
    auto antwort = [&](bool ja, bool englisch = false) {
        return Dateifrage([&fragen, ja, englisch](const QString& titel, const QString& text) {
            ++fragen;
            if (englisch) {
                EXPECT_EQ(titel, "Overwrite file");
                EXPECT_EQ(text, "The file da.INT already exists. Do you want to overwrite the existing file?");
            } else {
                EXPECT_EQ(titel, "Datei überschreiben");
                EXPECT_EQ(text, "Die Datei da.INT existiert bereits. Wollen Sie die bestehende Datei überschreiben?");
            }
            return ja;
        });
    };
    EXPECT_TRUE(ueberschreibenErlaubt(ordner.datei("neu.INT"), "neu.INT", antwort(false)));
    EXPECT_TRUE(ueberschreibenErlaubt(ordner.datei("ordner.INT"), "ordner.INT", antwort(false)));
    EXPECT_EQ(fragen, 0);
    EXPECT_TRUE(ueberschreibenErlaubt(datei, "da.INT", antwort(true)));
    EXPECT_FALSE(ueberschreibenErlaubt(datei, "da.INT", antwort(false)));
    // In the interface language.
    kxtest::spracheSetzen(QStringLiteral("english"));
    EXPECT_FALSE(ueberschreibenErlaubt(datei, "da.INT", antwort(false, true)));
    kxtest::spracheSetzen(QStringLiteral("german"));
    EXPECT_EQ(fragen, 3);
    EXPECT_FALSE(ueberschreibenErlaubt(datei, "da.INT", {}));
}

TEST_F(Wertetabellen, ZeileMitKommaUndSpalten)
{
    Form41* f = oeffnen<Form41>("Form41");
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->option1()->isChecked());
    eingeben(f, "1,5", "2");
    ASSERT_EQ(f->anzahl(), 1);
    const QString z = f->tabelle().zeilen[0];
    EXPECT_EQ(z.size(), 59);
    EXPECT_EQ(z, QString("1.5").leftJustified(30) + QString("2").leftJustified(29));
    EXPECT_EQ(f->tabelle().x[0], 1.5);
    EXPECT_EQ(f->tabelle().y[0], 2);
    EXPECT_EQ(f->label1()->text(), " 1");
    EXPECT_TRUE(f->text1()->text().isEmpty());
    // An x text of 30 characters leaves y whole, and keeps a blank before
    // it in fewer digits (the line read "111...1-7.25").
    eingeben(f, QString("1").repeated(30), "-7.25");
    EXPECT_EQ(zeileY(f->tabelle().zeilen[1]), -7.25);
    const QStringList teile = f->tabelle().zeilen[1].split(QLatin1Char(' '), Qt::SkipEmptyParts);
    ASSERT_EQ(teile.size(), 2) << f->tabelle().zeilen[1].toStdString();
    EXPECT_TRUE(kxtest::zeigtWertAufSeineStellen(teile[0], 1.1111111111111111e29)) << teile[0].toStdString();
    EXPECT_NEAR(f->tabelle().x[1] / 1.1111111111111111e29, 1, 1e-12);
    EXPECT_EQ(teile[1], QStringLiteral("-7.25"));
}

TEST_F(Wertetabellen, WertVonFxGehoertZurFormel)
{
    // f(x) is worked out from the formula shown: whatever empties or
    // replaces the formula empties it too, so no value stands beside a
    // formula it does not belong to.
    LocaleWahl de(deutsch());
    Form41* f = oeffnen<Form41>("Form41");
    ASSERT_NE(f, nullptr);
    f->option2()->setChecked(true);
    for (int i = 0; i < 8; ++i)
        eingeben(f, QString::number(i), QString::number(i * i * i - 2 * i));
    const auto wertBei = [&](const char* x) {
        f->formelBestimmen();
        f->text4()->setText(QString::fromLatin1(x));
        f->funktionswert();
        return ergebnisLesen(f->text5());
    };
    EXPECT_EQ(wertBei("-1"), QStringLiteral(" 1"));   // (-1)^3 + 2 as the pupil works it out

    struct Fall {
        const char* was;
        std::function<void()> tun;
        const char* meldung;   // nullptr: none
    };
    const Fall faelle[] = {
        {"a value beyond the range", [&] { eingeben(f, "8", "1e999"); f->formelBestimmen(); }, "zu gro"},
        {"two values at one x", [&] { f->command(5)->click(); eingeben(f, "3", "5"); f->formelBestimmen(); },
         "dasselbe x"},
        {"a new formula", [&] { f->command(4)->click(); eingeben(f, "0", "1"); eingeben(f, "1", "3");
                                f->formelBestimmen(); }, nullptr},
        {"a formula typed", [&] { f->text3()->setPlainText(QStringLiteral(" y = 5x")); }, nullptr},
    };
    for (const Fall& fall : faelle) {
        f->command(4)->click();
        for (int i = 0; i < 8; ++i)
            eingeben(f, QString::number(i), QString::number(i * i * i - 2 * i));
        ASSERT_EQ(wertBei("2"), QStringLiteral(" 4")) << fall.was;
        meldungen.clear();
        fall.tun();
        EXPECT_TRUE(ergebnisLesen(f->text5()).isEmpty()) << fall.was;
        if (fall.meldung) {
            ASSERT_EQ(meldungen.size(), 1) << fall.was;
            EXPECT_TRUE(meldungen[0].contains(QString::fromUtf8(fall.meldung))) << meldungen[0].toStdString();
            EXPECT_EQ(f->text3()->toPlainText(), QStringLiteral("Formel\n")) << fall.was;
        }
    }
}

TEST_F(Wertetabellen, SteigungJenseitsDesZahlbereichsWirdAbgewiesen)
{
    // Two values at the edge of the range of numbers 1 apart: the line's
    // slope and the polynomial's coefficient are about -3.6E+308, beyond the
    // range. They read "y = 0x + 0" and "y = 0x + 1.797E+308" with no word.
    LocaleWahl de(deutsch());
    Form41* f = oeffnen<Form41>("Form41");
    ASSERT_NE(f, nullptr);
    for (QRadioButton* methode : {f->option1(), f->option2()}) {
        f->command(4)->click();
        methode->setChecked(true);
        eingeben(f, "0", "1.797E+308");
        eingeben(f, "1", "-1.797E+308");
        meldungen.clear();
        f->formelBestimmen();
        EXPECT_EQ(f->text3()->toPlainText(), QStringLiteral("Formel\n")) << methode->text().toStdString();
        EXPECT_EQ(meldungen, QStringList{f->windowTitle() + "|" + zahlZuGrossText("Formel")});
        // Half as far apart in y, the same slope lies within the range.
        f->command(4)->click();
        eingeben(f, "0", "0.8E+308");
        eingeben(f, "1", "-0.8E+308");
        meldungen.clear();
        f->formelBestimmen();
        EXPECT_TRUE(meldungen.isEmpty()) << methode->text().toStdString();
        f->text4()->setText(QStringLiteral("0.5"));
        f->funktionswert();
        EXPECT_EQ(ergebnisLesen(f->text5()), QStringLiteral(" 0")) << methode->text().toStdString();
    }
}

TEST_F(Wertetabellen, SpeichernLadenUndUeberschreibenNurNachFrage)
{
    Form41* f = oeffnen<Form41>("Form41");
    eingeben(f, "1", "2");
    eingeben(f, "3,5", "4");
    eingeben(f, "-5", "6");
    f->text7()->setText("messung.txt");
    f->command(6)->click();
    const QString pfad = ordner.datei("messung.INT");
    const QByteArray bytes = dateiBytes(pfad);
    ASSERT_FALSE(bytes.isEmpty());
    const QList<QByteArray> zeilen = bytes.split('\n');
    ASSERT_EQ(zeilen.size(), 5);   // four lines and the end after the last
    EXPECT_EQ(zeilen[0], " 3 \r");
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(zeilen[i].size(), 60);
    EXPECT_TRUE(meldungen.isEmpty());
    EXPECT_EQ(f->file1()->count(), 1);

    f->alleLoeschen();
    EXPECT_EQ(f->anzahl(), 0);
    f->command(9)->click();
    ASSERT_EQ(f->anzahl(), 3);
    EXPECT_EQ(f->tabelle().x, (std::vector<double>{1, 3.5, -5}));
    EXPECT_EQ(f->tabelle().y, (std::vector<double>{2, 4, 6}));
    EXPECT_EQ(f->combo1()->count(), 3);
    EXPECT_EQ(f->combo1()->currentIndex(), 0);

    // Saving again asks; No leaves the file.
    eingeben(f, "9", "9");
    antwort = QMessageBox::No;
    f->command(6)->click();
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_TRUE(meldungen[0].startsWith("Datei überschreiben|Die Datei messung.INT existiert bereits."));
    EXPECT_EQ(dateiBytes(pfad), bytes);
    antwort = QMessageBox::Yes;
    f->command(6)->click();
    EXPECT_NE(dateiBytes(pfad), bytes);

    // Deleting takes exactly the named file, without a question.
    f->command(7)->click();
    EXPECT_FALSE(QFile::exists(pfad));
    EXPECT_EQ(f->file1()->count(), 0);
    meldungen.clear();
    f->command(7)->click();
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_EQ(meldungen[0], "Fehler beim Löschen|Die Datei messung.INT konnte nicht gelöscht werden.");

    // A save that fails is reported.
    ASSERT_TRUE(QDir(ordner.pfad()).mkdir("ordner.INT"));
    f->text7()->setText("ordner");
    meldungen.clear();
    f->command(6)->click();
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_TRUE(meldungen[0].startsWith("Fehler beim Speichern|Die Datei ordner.INT konnte nicht gespeichert werden."))
        << meldungen[0].toStdString();
}

// A table written by hand with decimal commas: the list showed 1,5 while
// the statistics took 1. The values now are those the lines show.
TEST_F(Wertetabellen, KommaInDerDateiZaehltWieEingetippt)
{
    ASSERT_TRUE(schreiben(ordner.datei("hand.WMS"),
                          {" 3 ", "1,5", "-2,25", std::string("2,5").append(27, ' ') + "7,75"}));
    Form42* f = oeffnen<Form42>("Form42");
    f->text7()->setText("hand");
    f->command(9)->click();
    ASSERT_EQ(f->anzahl(), 3);
    EXPECT_EQ(f->tabelle().x, (std::vector<double>{1.5, -2.25, 2.5}));
    EXPECT_EQ(f->tabelle().y[2], 7.75);
    EXPECT_EQ(f->combo1()->itemText(0), QString("1.5").leftJustified(59));
    f->command(3)->click();
    EXPECT_EQ(f->text3()->text(), " 1.75");
}

// A value typed with a character the file has no byte for (2π) was saved
// as "2?"; the table is not written, the message names the character and
// the file keeps what it held.
TEST_F(Wertetabellen, ZeichenOhneByteHaltenDieDateiUnveraendert)
{
    Form41* f = oeffnen<Form41>("Form41");
    eingeben(f, "1", "2");
    f->text7()->setText("werte");
    f->command(6)->click();
    const QString pfad = ordner.datei("werte.INT");
    const QByteArray vorher = dateiBytes(pfad);
    ASSERT_FALSE(vorher.isEmpty());
    // A value with a character the file has no byte for is no number: it is
    // refused as it is typed and never reaches the table.
    meldungen.clear();
    eingeben(f, QString::fromUtf8("2π"), "3");
    EXPECT_EQ(meldungen, QStringList{"Kurvanix|" + QString::fromUtf8("x: \u201E2π\u201C ist keine Zahl.")});
    EXPECT_EQ(f->anzahl(), 1);
    meldungen.clear();
    f->command(6)->click();
    ASSERT_EQ(meldungen.size(), 1);   // the question to overwrite
    EXPECT_EQ(dateiBytes(pfad), vorher);
}

TEST_F(Wertetabellen, NameMitOrdnerWirdAbgelehnt)
{
    // sub/x (or ../x) would save, load or delete a table outside the list's
    // folder.
    ASSERT_TRUE(QDir(ordner.pfad()).mkdir("sub"));
    ASSERT_TRUE(schreiben(ordner.datei("sub/alt.INT"), {" 1 ", std::string("4").append(29, ' ') + "16"}));
    const QByteArray alt = dateiBytes(ordner.datei("sub/alt.INT"));
    Form41* f = oeffnen<Form41>("Form41");
    eingeben(f, "1", "2");
    const QString abgelehnt = QString::fromUtf8(
        "Speichern|Der Dateiname %1 ist ungültig. Bitte geben Sie einen einzelnen Dateinamen ein.");
    const struct {
        const char* name;
        int knopf;
    } faelle[] = {{"sub/neu", 6}, {"sub/alt", 9}, {"sub/alt", 7}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(std::string(fall.name) + " " + std::to_string(fall.knopf));
        meldungen.clear();
        f->text7()->setText(fall.name);
        f->command(fall.knopf)->click();
        EXPECT_EQ(meldungen, QStringList{abgelehnt.arg(QString::fromLatin1(fall.name) + ".INT")});
        EXPECT_EQ(f->anzahl(), 1);
    }
    EXPECT_FALSE(QFile::exists(ordner.datei("sub/neu.INT")));
    EXPECT_EQ(dateiBytes(ordner.datei("sub/alt.INT")), alt);
}

TEST_F(Wertetabellen, DateilisteOhneGrossKlein)
{
    ASSERT_TRUE(schreiben(ordner.datei("Alt.int"), {" 1 ", std::string("4").append(29, ' ') + "16"}));
    ASSERT_TRUE(schreiben(ordner.datei("anders.WMS"), {" 0 "}));
    Form41* f = oeffnen<Form41>("Form41");
    ASSERT_EQ(f->file1()->count(), 1);
    f->file1()->setCurrentRow(0);
    EXPECT_EQ(f->text7()->text(), "Alt.int");
    f->command(9)->click();
    ASSERT_EQ(f->anzahl(), 1);
    EXPECT_EQ(f->tabelle().y[0], 16);
}

TEST_F(Wertetabellen, KaputteDateienAendernNichts)
{
    const std::string zeile = std::string("1").append(29, ' ') + "1";
    const std::vector<std::vector<std::string>> dateien = {
        {" 121 "},                 // more than a table holds
        {" 3 ", zeile, zeile},     // lines missing
        {" -1 "},
        {" 1.5 ", zeile, zeile},
        {},
    };
    Form41* f = oeffnen<Form41>("Form41");
    eingeben(f, "7", "8");
    for (size_t i = 0; i < dateien.size(); ++i) {
        ASSERT_TRUE(schreiben(ordner.datei("kaputt.INT"), dateien[i]));
        meldungen.clear();
        f->text7()->setText("kaputt");
        f->command(9)->click();
        // The message names the file and why it cannot be loaded.
        EXPECT_EQ(meldungen, QStringList{"Fehler beim Laden|Die ausgewählte Datei konnte nicht geöffnet werden.\n"
                                         "kaputt.INT\nDie Datei ist beschädigt."})
            << i;
        ASSERT_EQ(f->anzahl(), 1);
        EXPECT_EQ(f->combo1()->count(), 1);
    }
    // A file far larger than a table: refused before it is read.
    QFile gross(ordner.datei("gross.INT"));
    ASSERT_TRUE(gross.open(QIODevice::WriteOnly));
    gross.write(" 1 \r\n");
    gross.write(QByteArray(200000, 'x'));
    gross.close();
    f->text7()->setText("gross.INT");
    meldungen.clear();
    f->command(9)->click();
    EXPECT_EQ(meldungen, QStringList{"Fehler beim Laden|Die ausgewählte Datei konnte nicht geöffnet werden.\n"
                                     "gross.INT\nDie Datei ist größer, als ihr Format erlaubt."});
    EXPECT_EQ(f->anzahl(), 1);
}

TEST_F(Wertetabellen, FormelNachNewtonUndWertBeiX)
{
    Form41* f = oeffnen<Form41>("Form41");
    eingeben(f, "2", "4");
    eingeben(f, "0", "0");
    eingeben(f, "1", "1");
    f->option2()->setChecked(true);
    f->command(2)->click();
    EXPECT_EQ(f->text3()->toPlainText(), " y = 1.00000000x^2+0.00000000x+0.00000000");
    EXPECT_EQ(f->tabelle().x, (std::vector<double>{0, 1, 2}));
    EXPECT_EQ(zeileX(f->combo1()->itemText(0)), 2);
    EXPECT_EQ(zeileX(f->combo1()->itemText(1)), 0);
    EXPECT_EQ(zeileX(f->combo1()->itemText(2)), 1);
    const std::pair<const char*, const char*> werte[] = {{"3", " 9"}, {"0,5", "0.25"}, {"-0.5", "0.25"}};
    for (const auto& [x, y] : werte) {
        f->text4()->setText(x);
        f->command(8)->click();
        EXPECT_EQ(f->text5()->text(), y) << x;
    }
    // A formula typed over that the evaluator cannot read is refused, and
    // the value of the one before does not stand beside it.
    meldungen.clear();
    f->text3()->setPlainText(QStringLiteral(" y = 2^-x"));
    f->command(8)->click();
    EXPECT_EQ(meldungen.size(), 1);
    EXPECT_TRUE(f->text5()->text().isEmpty());
}

// The line's formula holds its slope and its intercept as the pattern
// writes them, joined by " +" wherever the intercept shows no minus: points
// on y = 3x whose intercept the doubles leave at -3E-16 gave
// "3,00000000x 0,00000000". In both languages, under both number settings.
TEST_F(Wertetabellen, GeradeHaeltIhreKoeffizienten)
{
    const std::vector<std::vector<std::pair<const char*, const char*>>> faelle = {
        {{"0", "0"}, {"1", "1"}, {"2", "2"}},
        {{"0", "0,5"}, {"2", "4,5"}},
        {{"0", "1"}, {"1", "0"}},
        {{"0", "-1"}, {"1", "0"}},
        {{"0,1", "0,3"}, {"0,2", "0,6"}, {"0,3", "0,9"}},
        {{"0,7", "2,1"}, {"0,8", "2,4"}, {"0,9", "2,7"}},
    };
    inJederEinstellung([&](const Einstellung&) {
        Form41* f = oeffnen<Form41>("Form41");
        ASSERT_NE(f, nullptr);
        f->option1()->setChecked(true);
        for (const auto& punkte : faelle) {
            f->command(4)->click();
            // m = (N Sxy - Sx Sy) / (N Sxx - Sx^2), n = (Sy - m Sx) / N, exactly.
            Dezimal sx, sy, sxy, sxx;
            for (const auto& [x, y] : punkte) {
                eingeben(f, getippt(x), getippt(y));
                sx = sx + dez(x);
                sy = sy + dez(y);
                sxy = sxy + dez(x) * dez(y);
                sxx = sxx + dez(x) * dez(x);
            }
            const Dezimal anzahl = dez(std::to_string(punkte.size()).c_str());
            const Dezimal m = geteilt(anzahl * sxy - sx * sy, anzahl * sxx - sx * sx);
            const Dezimal n = geteilt(sy - m * sx, anzahl);
            f->formelBestimmen();
            const QString erwartet = QStringLiteral(" y = ") + dezimalText(gerundet(m, 8), 8) + QStringLiteral("x")
                                     + (n.ziffern < 0 ? QStringLiteral(" ") : QStringLiteral(" +"))
                                     + dezimalText(gerundet(n, 8), 8);
            EXPECT_EQ(f->text3()->toPlainText(), erwartet) << punkte.front().second;
        }
    });
}

// f(x) shows the formula's value with the digits its rounding holds: where
// the terms cancel, no digit of the doubles' leftover (x - 1 at 1,0001 was
// 9.99999999999889E-05, x·x - 0,01 at 0,1 was 1.73472347597681E-18), and a
// 0 before the point of a negative value as of a positive one. In both
// languages, under both number settings.
TEST_F(Wertetabellen, FxZeigtDieZiffernSeinerRundung)
{
    const struct {
        const char* formel;
        const char* x;
        std::function<Dezimal(Dezimal)> wahr;
    } faelle[] = {
        {" y = 2x", "3", [](Dezimal x) { return dez("2") * x; }},
        {" y = x - 1", "0,5", [](Dezimal x) { return x - dez("1"); }},
        {" y = x - 1", "1,0001", [](Dezimal x) { return x - dez("1"); }},
        {" y = x - 1000", "1000,1", [](Dezimal x) { return x - dez("1000"); }},
        {" y = x*x - 0.01", "0,1", [](Dezimal x) { return x * x - dez("0.01"); }},
    };
    inJederEinstellung([&](const Einstellung&) {
        Form41* f = oeffnen<Form41>("Form41");
        ASSERT_NE(f, nullptr);
        for (const auto& fall : faelle) {
            SCOPED_TRACE(std::string(fall.formel) + " at " + fall.x);
            f->text3()->setPlainText(QString::fromLatin1(fall.formel));
            f->text4()->setText(getippt(fall.x));
            f->command(8)->click();
            // The plain number text with a 0 before its point.
            QString erwartet = erwartetSchlicht(fall.wahr(dez(fall.x)));
            if (erwartet.startsWith(QLatin1String(" .")))
                erwartet.replace(0, 2, QStringLiteral("0."));
            else if (erwartet.startsWith(QLatin1String("-.")))
                erwartet.replace(0, 2, QStringLiteral("-0."));
            EXPECT_EQ(f->text5()->text(), erwartet);
        }
    });
}

// No formula to show (Newton through two values with the same x, or no
// values at all): the formula of earlier values no longer stands as if it
// were theirs.
TEST_F(Wertetabellen, OhneFormelBleibtKeineAlteStehen)
{
    Form41* f = oeffnen<Form41>("Form41");
    eingeben(f, "0", "0");
    eingeben(f, "1", "1");
    f->option2()->setChecked(true);
    f->command(2)->click();
    ASSERT_EQ(f->text3()->toPlainText(), " y = 1.00000000x+0.00000000");
    eingeben(f, "1", "2");
    f->command(2)->click();
    EXPECT_EQ(f->text3()->toPlainText(), "Formel\n");
    EXPECT_EQ(meldungen, QStringList{"Interpolation: numerisch|" + gleichesXText()});
    f->option1()->setChecked(true);
    f->command(2)->click();
    EXPECT_TRUE(f->text3()->toPlainText().startsWith(" y = 1.50000000x")) << f->text3()->toPlainText().toStdString();
    f->alleLoeschen();
    f->command(2)->click();
    EXPECT_EQ(f->text3()->toPlainText(), "Formel\n");
    EXPECT_EQ(piepser, 1);
}

// A value typed beyond the range of numbers gave a formula with NaN in it,
// which "&f(x) =" then could not read; the formula is refused with the
// message instead, for the line and for Newton.
TEST_F(Wertetabellen, FormelMitZahlJenseitsDesBereichs)
{
    Form41* f = oeffnen<Form41>("Form41");
    eingeben(f, "0", "1");
    eingeben(f, "1E999", "2");
    for (QRadioButton* o : {f->option1(), f->option2()}) {
        o->setChecked(true);
        meldungen.clear();
        f->command(2)->click();
        EXPECT_EQ(f->text3()->toPlainText(), "Formel\n") << o->text().toStdString();
        EXPECT_EQ(meldungen, QStringList{"Interpolation: numerisch|" + zahlZuGrossText("x")});
    }
}

// After the formula the values are sorted while the lines are not: deleting
// the line shown removes that line's pair, and the next formula is the one
// of the pairs still listed.
TEST_F(Wertetabellen, ZeileLoeschenNachFormelEntferntDieGezeigtenWerte)
{
    Form41* f = oeffnen<Form41>("Form41");
    eingeben(f, "2", "4");
    eingeben(f, "0", "0");
    eingeben(f, "1", "1");
    f->option2()->setChecked(true);
    f->command(2)->click();
    ASSERT_EQ(f->tabelle().x, (std::vector<double>{0, 1, 2}));
    f->combo1()->setCurrentIndex(0);   // the line of (2, 4)
    f->command(5)->click();
    EXPECT_EQ(f->tabelle().x, (std::vector<double>{0, 1}));
    EXPECT_EQ(f->tabelle().y, (std::vector<double>{0, 1}));
    f->option1()->setChecked(true);
    f->command(2)->click();
    EXPECT_EQ(f->text3()->toPlainText(), " y = 1.00000000x +0.00000000");
}

TEST_F(Wertetabellen, ZeileLoeschenNurMitAuswahlUndGrenzeBei120)
{
    Form41* f = oeffnen<Form41>("Form41");
    eingeben(f, "1", "1");
    eingeben(f, "2", "2");
    eingeben(f, "3", "3");
    f->combo1()->setCurrentIndex(-1);
    f->command(5)->click();
    EXPECT_EQ(f->anzahl(), 3);
    EXPECT_EQ(f->combo1()->count(), 3);
    f->combo1()->setCurrentIndex(1);
    f->command(5)->click();
    EXPECT_EQ(f->tabelle().x, (std::vector<double>{1, 3}));
    EXPECT_EQ(f->combo1()->count(), 2);
    EXPECT_EQ(f->label1()->text(), " 2");
    for (int i = 0; i < 118; ++i)
        eingeben(f, "1", "1");
    EXPECT_EQ(piepser, 0);
    eingeben(f, "1", "1");
    EXPECT_EQ(f->anzahl(), 120);
    EXPECT_EQ(piepser, 1);
}

// A result longer than its box reads from its start.
TEST_F(Wertetabellen, StatistikZeigtErgebnisseVonVorn)
{
    Form42* f = oeffnen<Form42>("Form42");
    ASSERT_NE(f, nullptr);
    for (const char* x : {"2", "4", "4", "4", "5", "5", "7", "9"})
        eingeben(f, QString::fromLatin1(x));
    f->command(3)->click();
    EXPECT_EQ(f->text3()->text(), " 40");
    EXPECT_EQ(f->text2()->text(), " 5");
    EXPECT_EQ(f->text4()->text(), "4.57142857");
    for (QLineEdit* e : {f->text2(), f->text3(), f->text4()})
        EXPECT_EQ(e->cursorPosition(), 0) << e->objectName().toStdString();
}

// Values at the edge of the number range: a mean that exists is shown, one
// that does not says so instead of showing "NaN".
TEST(Kennwerte, RandDesZahlbereichs)
{
    struct Fall {
        std::vector<double> x;
        std::optional<double> mittel, abweichung;
    };
    const double inf = std::numeric_limits<double>::infinity();
    const Fall faelle[] = {
        {{2, 4, 4, 4, 5, 5, 7, 9}, 5, 32.0 / 7},
        {{1e308, 1e308}, 1e308, 0},
        {{1.5e308, 1.7e308}, 1.6e308, inf},   // the deviation itself lies beyond the range
        {{inf, 1}, std::nullopt, std::nullopt},
        {{inf, -inf}, std::nullopt, std::nullopt},
        {{}, std::nullopt, std::nullopt},
    };
    for (const Fall& f : faelle) {
        const Kennwerte k = kennwerte(f.x);
        ASSERT_EQ(k.mittel.has_value(), f.mittel.has_value()) << f.x.size();
        if (f.mittel) {
            EXPECT_DOUBLE_EQ(k.mittel->wert(), *f.mittel);
        }
        ASSERT_EQ(k.abweichung.has_value(), f.abweichung.has_value()) << f.x.size();
        if (f.abweichung && std::isinf(*f.abweichung)) {
            EXPECT_EQ(k.abweichung->wert(), *f.abweichung);
        } else if (f.abweichung) {
            EXPECT_NEAR(k.abweichung->wert(), *f.abweichung, 1e-12);
        }
    }
}

// Equal values such as 0.1, 0.1, 0.1: their sum 0.30000000000000004 gave a
// mean one unit of the last digit off, and the mean squared deviation read
// 2.88889491658085E-34 instead of 0 (and "&Grafik" passed a sigma of 1.7E-17).
TEST(Kennwerte, GleicheWerteWeichenNichtAb)
{
    for (double v : {0.1, 0.7, 0.3, 1e-5, 123.456}) {
        for (size_t n : {2u, 3u, 10u, 120u}) {
            const Kennwerte k = kennwerte(std::vector<double>(n, v));
            ASSERT_TRUE(k.mittel && k.abweichung) << v << " " << n;
            EXPECT_EQ(k.mittel->wert(), v) << n;
            EXPECT_EQ(k.abweichung->wert(), 0) << v << " " << n;
        }
    }
    // Values that differ keep their deviation.
    const Kennwerte k = kennwerte({0.1, 0.2, 0.3});
    EXPECT_NEAR(k.mittel->wert(), 0.2, 1e-16);
    EXPECT_NEAR(k.abweichung->wert(), 0.01, 1e-17);
}

// A sum or a mean that lies within the rounding of the values it came from
// is 0: 0,1, 0,2 and -0,3 have the sum 0 and the mean 0 (they showed
// 5.551115E-17 and 3.23815E-17). Small values that are really there keep
// their digits, and values that differ by little keep their deviation. In
// both languages, under the default and the German number settings, typed
// as the settings write them.
TEST_F(Wertetabellen, StatistikZeigtRundungsresteAlsNull)
{
    struct Fall {
        std::vector<const char*> werte;  // with a comma, typed with the settings' separator
        // The results computed by hand: the plain form of the sum and the
        // mean, and the mean squared deviation (divided by n - 1).
        const char *summe, *mittel;
        double abweichung;
    };
    const Fall faelle[] = {
        // 2+4+4+4+5+5+7+9 = 40, mean 5, squares 9+1+1+1+0+0+4+16 = 32 over 7.
        {{"2", "4", "4", "4", "5", "5", "7", "9"}, " 40", " 5", 32.0 / 7},
        // 0.1+0.2-0.3 = 0, mean 0, squares 0.01+0.04+0.09 = 0.14 over 2.
        {{"0,1", "0,2", "-0,3"}, " 0", " 0", (0.1 * 0.1 + 0.2 * 0.2 + 0.3 * 0.3) / 2},
        {{"0,3", "-0,1", "-0,2"}, " 0", " 0", (0.1 * 0.1 + 0.2 * 0.2 + 0.3 * 0.3) / 2},
        // Equal values: no deviation.
        {{"0,1", "0,1", "0,1"}, " .3", " .1", 0},
        // 1E-10 + 2E-10 = 3E-10, mean 1.5E-10, squares 2 · 0.25E-20 over 1.
        {{"1E-10", "2E-10"}, " 3E-10", " 1.5E-10", 2 * 0.5e-10 * 0.5e-10},
        // 1 and 1,000001: the sum 2.000001, mean 1.0000005, squares
        // 2 · (d/2)² over 1 with d the typed difference.
        {{"1", "1,000001"}, " 2.000001", " 1.0000005", (1.000001 - 1) * (1.000001 - 1) / 2},
    };
    kxtest::inJederEinstellung([&](const kxtest::Einstellung&) {
        Form42* f = oeffnen<Form42>("Form42");
        ASSERT_NE(f, nullptr);
        for (const Fall& fall : faelle) {
            SCOPED_TRACE(fall.werte[0]);
            f->alleLoeschen();
            for (const char* w : fall.werte)
                eingeben(f, QString::fromLatin1(w).replace(QLatin1Char(','), QLocale().decimalPoint()));
            f->command(3)->click();
            EXPECT_EQ(f->text3()->text(), QString::fromLatin1(fall.summe));
            EXPECT_EQ(f->text2()->text(), QString::fromLatin1(fall.mittel));
            EXPECT_NEAR(zahlLesenPunkt(ergebnisLesen(f->text4())), fall.abweichung, 1e-9 * fall.abweichung)
                << ergebnisLesen(f->text4()).toStdString();
        }
        Fensterregister::instanz().schliessen(QStringLiteral("Form42"));
    });
}

// A decimal zaehler / 10^stellen in plain digits with a point ("0.00001").
QString dezimalText(long long zaehler, int stellen)
{
    return QString::fromStdString(kxtest::ziffernText(kxtest::gekuerzt({zaehler, stellen})));
}

// A typed term stands in the list as the shortest decimal within its
// rounding, never with the doubles' noise (0,1+0,2 as 0.3, not
// „0.30000000000000004“; 1,00001-1 as 0.00001, not
// „0.000010000000000065512“); the saved
// file holds the same text and reads back to the same values. The
// statistics of those values and of 1000,1; 1000,2; 1000,3 show the true
// sum, mean and deviation. In both languages, under both number settings.
TEST_F(Wertetabellen, GetippteTermeStehenMitIhremWahrenWert)
{
    struct Wert {
        const char* getippt; // with a comma, typed with the settings' separator
        long long zaehler;   // the true value zaehler / 10^stellen
        int stellen;
    };
    struct Fall {
        std::vector<Wert> werte;
        int stellen; // the decimals the values have at most
    };
    const Fall faelle[] = {
        // the plainest case and the control first: 1000,1 + 1000,2 + 1000,3
        // is 3000,6, the mean 1000,2, the deviation (0,01 + 0 + 0,01) / 2
        {{{"2", 2, 0}, {"4", 4, 0}}, 0},
        {{{"1000,1", 10001, 1}, {"1000,2", 10002, 1}, {"1000,3", 10003, 1}}, 1},
        {{{"0,1+0,2", 3, 1}, {"1,1*1,1", 121, 2}, {"0,3-0,1", 2, 1}, {"1,00001-1", 1, 5}}, 5},
    };
    kxtest::inJederEinstellung([&](const kxtest::Einstellung&) {
        Form42* f = oeffnen<Form42>("Form42");
        ASSERT_NE(f, nullptr);
        for (const Fall& fall : faelle) {
            SCOPED_TRACE(fall.werte[0].getippt);
            f->alleLoeschen();
            std::vector<double> erwartet;
            for (const Wert& w : fall.werte) {
                eingeben(f, QString::fromLatin1(w.getippt).replace(QLatin1Char(','), QLocale().decimalPoint()));
                erwartet.push_back(double(w.zaehler) / std::pow(10.0, w.stellen));
            }
            ASSERT_EQ(f->anzahl(), int(fall.werte.size()));
            for (size_t i = 0; i < fall.werte.size(); ++i)
                EXPECT_EQ(f->tabelle().zeilen[i],
                          dezimalText(fall.werte[i].zaehler, fall.werte[i].stellen).leftJustified(59));
            EXPECT_EQ(f->tabelle().x, erwartet);
            // The sum, the mean and the deviation, computed here exactly in
            // units of 10^-stellen (the deviation in their square).
            long long summe = 0;
            const int s = fall.stellen;
            std::vector<long long> einheiten;
            for (const Wert& w : fall.werte) {
                long long e = w.zaehler;
                for (int k = w.stellen; k < s; ++k)
                    e *= 10;
                einheiten.push_back(e);
                summe += e;
            }
            const long long n = (long long)einheiten.size();
            // The mean in units of 10^-(s + 2) (a fourth of 10^-s at most).
            const long long mittel = summe * 100 / n;
            ASSERT_EQ(summe * 100 % n, 0);
            __int128 quadrate = 0;
            for (long long e : einheiten)
                quadrate += (__int128)(e * 100 - mittel) * (e * 100 - mittel);
            const struct {
                QLineEdit* feld;
                long long zaehler;
                int stellen;
            } ergebnisse[] = {{f->text3(), summe, s}, {f->text2(), mittel, s + 2}};
            f->command(3)->click();
            for (const auto& e : ergebnisse) {
                const QString gezeigt = e.feld->text();
                SCOPED_TRACE(e.feld->objectName().toStdString() + ": " + gezeigt.toStdString());
                const QString wahr = dezimalText(e.zaehler, e.stellen);
                EXPECT_EQ(zahlLesenKomma(gezeigt), wahr.toDouble());
                EXPECT_LE(kxtest::gezeigteZiffern(gezeigt), kxtest::gezeigteZiffern(wahr));
            }
            // The deviation in units of 10^-(2s + 4): a decimal shown as
            // itself, a fraction (over 3) to the digits the box holds.
            const QString abweichung = ergebnisLesen(f->text4());
            SCOPED_TRACE("deviation: " + abweichung.toStdString());
            if (quadrate % (n - 1) == 0) {
                const QString wahr = dezimalText((long long)(quadrate / (n - 1)), 2 * s + 4);
                EXPECT_EQ(zahlLesenKomma(abweichung), wahr.toDouble());
                EXPECT_LE(kxtest::gezeigteZiffern(f->text4()->text()), kxtest::gezeigteZiffern(wahr));
            } else {
                const long double wahr = (long double)quadrate / (n - 1) / std::pow(10.0L, 2 * s + 4);
                EXPECT_NEAR(zahlLesenKomma(abweichung), wahr, 1e-14L * wahr);
            }
            // The file holds the lines and reads back to the same values.
            f->text7()->setText(QStringLiteral("terme"));
            f->command(6)->click();
            const QString datei = QString::fromLatin1(dateiBytes(ordner.datei("terme.WMS")));
            for (const Wert& w : fall.werte)
                EXPECT_TRUE(datei.contains(QStringLiteral("\r\n") + dezimalText(w.zaehler, w.stellen) + QLatin1Char(' ')))
                    << datei.toStdString();
            f->alleLoeschen();
            f->command(9)->click();
            EXPECT_EQ(f->tabelle().x, erwartet);
        }
        Fensterregister::instanz().schliessen(QStringLiteral("Form42"));
    });
}

// The numeric interpolation window shares the lines: a typed term stands
// in both columns as the shortest decimal within its rounding.
TEST_F(Wertetabellen, InterpolationListetGetippteTermeOhneRauschen)
{
    kxtest::inJederEinstellung([&](const kxtest::Einstellung&) {
        Form41* f = oeffnen<Form41>("Form41");
        ASSERT_NE(f, nullptr);
        f->alleLoeschen();
        eingeben(f, QStringLiteral("0,1+0,2"), QStringLiteral("1,1*1,1"));
        eingeben(f, QStringLiteral("1,00001-1"), QStringLiteral("0,3-0,1"));
        ASSERT_EQ(f->anzahl(), 2);
        EXPECT_EQ(f->tabelle().zeilen[0], anzeigezeile(dezimalText(3, 1), dezimalText(121, 2)));
        EXPECT_EQ(f->tabelle().zeilen[1], anzeigezeile(dezimalText(1, 5), dezimalText(2, 1)));
        EXPECT_EQ(f->tabelle().x, (std::vector<double>{3.0 / 10, 1.0 / 100000}));
        EXPECT_EQ(f->tabelle().y, (std::vector<double>{121.0 / 100, 2.0 / 10}));
        Fensterregister::instanz().schliessen(QStringLiteral("Form41"));
    });
}

// Results that are no number read "nicht definiert"; results that exist
// but lie beyond the range of numbers read "Zahlenbereich überschritten"
// (the sum of 1E308 and 1E308 read Inf).
TEST_F(Wertetabellen, StatistikOhneZahlSagtNichtDefiniert)
{
    struct Fall {
        std::vector<const char*> werte;
        const char *summe, *mittel, *abweichung;
    };
    const char* nd = "nicht definiert";
    const char* zu = "Zahlenbereich überschritten";
    const Fall faelle[] = {
        {{"1e308", "1e308"}, zu, " 1E+308", " 0"},
        {{"-1e308", "-1e308"}, zu, "-1E+308", " 0"},
        {{"1.5e308", "1.7e308"}, zu, " 1.6E+308", zu},
        {{"1.797e308", "1.796e308", "1.795e308", "1.794e308", "1.793e308"}, zu, " 1.795E+308", zu},
    };
    Form42* f = oeffnen<Form42>("Form42");
    for (const Fall& fall : faelle) {
        f->alleLoeschen();
        for (const char* w : fall.werte)
            eingeben(f, QString::fromLatin1(w));
        f->command(3)->click();
        EXPECT_EQ(ergebnisLesen(f->text3()), QString::fromUtf8(fall.summe)) << fall.werte[0];
        EXPECT_EQ(ergebnisLesen(f->text2()), QString::fromUtf8(fall.mittel)) << fall.werte[0];
        EXPECT_EQ(ergebnisLesen(f->text4()), QString::fromUtf8(fall.abweichung)) << fall.werte[0];
    }
    // A value typed beyond the range is refused naming its box; the table
    // keeps what it had, and its results stand.
    f->alleLoeschen();
    eingeben(f, "2");
    meldungen.clear();
    eingeben(f, "1e400");
    EXPECT_EQ(meldungen, QStringList{"Statistik|" + zahlZuGrossText(QStringLiteral("x"))});
    f->command(3)->click();
    EXPECT_EQ(ergebnisLesen(f->text3()), QStringLiteral(" 2"));
    EXPECT_EQ(ergebnisLesen(f->text4()), QString::fromLatin1(nd));
    piepser = 0;
    f->command(2)->click();
    EXPECT_EQ(piepser, 1);
}

TEST_F(Wertetabellen, StatistikUndNormalverteilung)
{
    tafel()->setzeAngehakt(1, true);
    Form42* f = oeffnen<Form42>("Form42");
    ASSERT_NE(f, nullptr);
    eingeben(f, "2");
    f->command(3)->click();
    EXPECT_EQ(f->text3()->text(), " 2");
    EXPECT_EQ(f->text2()->text(), " 2");
    EXPECT_EQ(f->text4()->text(), "nicht definiert");
    f->command(2)->click();
    EXPECT_EQ(piepser, 1);
    EXPECT_EQ(Fensterregister::instanz().offen("Form75"), nullptr);

    eingeben(f, "4");
    eingeben(f, "6");
    EXPECT_EQ(f->tabelle().zeilen[1], QString("4").leftJustified(59));
    f->command(3)->click();
    EXPECT_EQ(f->text3()->text(), " 12");
    EXPECT_EQ(f->text2()->text(), " 4");
    EXPECT_EQ(f->text4()->text(), " 4");
    EXPECT_EQ(f->label7()->text(), " 3");
    f->command(2)->click();
    auto* w = qobject_cast<Form75*>(Fensterregister::instanz().offen("Form75"));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->label1()->text(), "Normal");
    EXPECT_EQ(w->bezeichnung(1)->text(), Form75::mu() + " =");
    EXPECT_EQ(w->bezeichnung(2)->text(), Form75::sigma() + " =");
    EXPECT_EQ(w->text(1)->text(), " 4");
    EXPECT_EQ(w->text(2)->text(), " 2");
    w->command(6)->click();
    const BlattObjekte& t = blattZustand().blattObjekte;
    ASSERT_EQ(t.anzahl(1), 2);
    EXPECT_EQ(t.art(1, 2), "WMS");
    EXPECT_EQ(t.feld(1, 2, 3).text(), "NORMAL");
    EXPECT_EQ(t.feld(1, 2, 10).zahl(), 4);
    EXPECT_EQ(t.feld(1, 2, 11).zahl(), 2);

    // The statistics table goes to its own files.
    f->text7()->setText("werte");
    f->command(6)->click();
    EXPECT_TRUE(QFile::exists(ordner.datei("werte.WMS")));
    f->alleLoeschen();
    f->command(9)->click();
    EXPECT_EQ(f->tabelle().x, (std::vector<double>{2, 4, 6}));
}

} // namespace

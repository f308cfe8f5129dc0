// The construction kit window and the plane-equation window: the lines the
// tabs build, the colour chooser, the straight-line tools, the defaults file,
// the script and scene files, the shown scene, and the conversions.
#include "shell/Fensterhilfen.h"
#include "dezimalerwartung.h"
#include "zahlpruefung.h"
#include "common/Cp1252.h"
#include "common/Zahlformat.h"
#include "models3d/Baukasten.h"
#include "models3d/BaukastenForm87.h"
#include "models3d/BaukastenSkript.h"
#include "models3d/BaukastenVrml.h"
#include "models3d/ModellFenster.h"
#include "sheets/BlattZustand.h"
#include "shell/Fensterregister.h"
#include "shell/Rueckfrage.h"
#include "shell/ShellZustand.h"
#include "schreibfehler.h"
#include "testhilfe.h"

#include "VrmlAnsicht.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cmath>

using namespace kx;
using namespace kxtest;

namespace {

class Baukastenfenster : public ::testing::Test {
protected:
    void SetUp() override
    {
        Fensterregister::instanz().zuruecksetzen();
        shellZustandZuruecksetzen();
        modellFensterEintragen();
        setzeNachrichtenersatz([this](QMessageBox& box) {
            meldungen_.push_back(box.text());
            return antwort_;
        });
    }
    void TearDown() override
    {
        setzeNachrichtenersatz({});
        baukastenDateiwahlSetzen({});
        Fensterregister::instanz().zuruecksetzen();
        QApplication::processEvents();
        shellZustandZuruecksetzen();
    }

    baukasten* kit()
    {
        return qobject_cast<baukasten*>(Fensterregister::instanz().zeigen(QStringLiteral("baukasten")));
    }
    Form87* form87()
    {
        return qobject_cast<Form87*>(Fensterregister::instanz().zeigen(QStringLiteral("Form87")));
    }
    // The file dialogs answer with this path.
    void dateiwahl(const QString& pfad)
    {
        baukastenDateiwahlSetzen([pfad](QWidget*, bool, const QString&, const QString&) { return pfad; });
    }
    static void setze(baukasten* k, std::initializer_list<std::pair<int, const char*>> werte)
    {
        for (const auto& [n, w] : werte)
            k->text(n)->setText(QString::fromUtf8(w));
    }
    // Types into a box of the plane window as the keyboard does: the box
    // takes the focus, its old text is selected and typed over.
    static void tippen(Form87* f, int n, const QString& text)
    {
        f->text(n)->setFocus();
        QWidget* fokus = f->focusWidget();
        ASSERT_EQ(fokus, f->text(n));
        QTest::keyClick(fokus, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(fokus, text);
    }

    const LocaleWahl deutsch_{kxtest::deutsch()};
    Arbeitsordner ordner_;
    std::vector<QString> meldungen_;
    QMessageBox::StandardButton antwort_ = QMessageBox::Yes;
};

TEST_F(Baukastenfenster, ZeilenDerTabs)
{
    baukasten* k = kit();
    ASSERT_TRUE(k);
    EXPECT_EQ(k->text(8)->text(), QStringLiteral("KS rgb(0,0,0), 0.80 , 6 , 1 , 0 , 0 , 1 , 0 , 0"));
    // The KS line follows its fields at once.
    k->hscroll(9)->setValue(10);
    k->check(7)->setChecked(true);
    k->text(40)->setText(QStringLiteral("128"));
    EXPECT_EQ(k->text(8)->text(), QStringLiteral("KS rgb(0,128,0), 0.80 , 10 , 1 , 0 , 1 , 1 , 0 , 0"));
    EXPECT_EQ(k->label(9)->text(), QStringLiteral("-10 bis 10"));

    setze(k, {{1, "1"}, {2, "2"}, {3, "3"}, {38, "0,5"}, {47, "255"}, {46, "0"}, {45, "0"}});
    k->check(1)->setChecked(true);
    k->command(8)->click();
    EXPECT_EQ(k->text(5)->text(), QStringLiteral("Punkt(1,2,3),0.5, 1,rgb( 255, 0, 0)"));

    // A box without a number is named, the first on the tab, and the line
    // stays; a fraction or a constant term goes into it as its value.
    setze(k, {{9, "0"}, {10, "0,5"}, {11, "-1"}, {12, "1"}, {13, "x"}, {14, "2"}, {50, "1,5"}, {49, "a"}, {48, "7"}});
    meldungen_.clear();
    k->command(6)->click();
    EXPECT_EQ(meldungen_, std::vector<QString>{QString::fromUtf8("Strecke G: \u201Ea\u201C ist keine Zahl.")});
    EXPECT_EQ(k->text(7)->text(), QString::fromUtf8("Strecke(xo,yo,zo),(x,y,z),RGB(rot,grün,blau),Stütze,Stützfläche"));
    setze(k, {{13, "1/2"}, {49, "2^3"}});
    k->command(6)->click();
    EXPECT_EQ(k->text(7)->text(), QStringLiteral("Strecke(0,0.5,-1),(1,.5,2),rgb( 1.5, 8, 7), 0, 0"));

    setze(k, {{29, "1"}, {30, "2"}, {31, "3"}, {57, "4"}, {28, QString::fromUtf8("Höhe").toUtf8().constData()}});
    k->command(11)->click();
    EXPECT_EQ(k->text(31)->text(), QString::fromUtf8("Text(1,2,4),rgb( 0,  0,  0),12,\"Höhe\""));

    k->hscroll(7)->setValue(35);
    k->command(23)->click();
    EXPECT_EQ(k->text(101)->text(), QStringLiteral("Global rgb( 0, 0, 0),rgb( 0, 0, 0),rgb( 0, 0, 0),0.35, 1"));

    // "Übernehmen" appends the line and a line end.
    k->text4()->setPlainText(QStringLiteral("/x\n"));
    k->command(1)->click();
    k->command(24)->click();
    EXPECT_EQ(k->text4()->toPlainText(), QStringLiteral("/x\nPunkt(1,2,3),0.5, 1,rgb( 255, 0, 0)\n") +
                                             k->text(101)->text() + QLatin1Char('\n'));
}

TEST_F(Baukastenfenster, FarbwahlFuelltDieGruppeDesTabs)
{
    baukasten* k = kit();
    k->sstab(1)->setCurrentIndex(6); // Ebene
    k->sstab(3)->setCurrentIndex(1); // Rand
    k->hscroll(1)->setValue(200);
    EXPECT_EQ(k->text(42)->text(), QStringLiteral(" 200"));
    EXPECT_EQ(k->text(105)->text(), QStringLiteral(" 200"));
    EXPECT_EQ(k->text(64)->text(), QStringLiteral("0"));
    EXPECT_EQ(k->picture(24)->palette().color(QPalette::Window), QColor(200, 0, 0));

    k->sstab(1)->setCurrentIndex(8); // Globaleinstellungen
    k->sstab(4)->setCurrentIndex(2); // Stütze
    k->hscroll(3)->setValue(90);
    EXPECT_EQ(k->text(97)->text(), QStringLiteral(" 90"));
    EXPECT_EQ(k->picture(20)->palette().color(QPalette::Window), QColor(200, 0, 90));
    // Beyond 255 counts as 255.
    k->text(96)->setText(QStringLiteral("999"));
    EXPECT_EQ(k->picture(20)->palette().color(QPalette::Window), QColor(200, 255, 90));
}

// The point P + t·r of the line tool at the bar's parameter t, computed from
// the typed boxes: a coordinate that cancels but for its rounding shows 0,00
// (never -0,00), a small one keeps its digits. Expected from the exact
// decimals.
TEST_F(Baukastenfenster, PunktDerGeradenZeigtDieZiffernDieErHaelt)
{
    struct Fall {
        std::array<const char*, 3> p, r;
        int balken;  // t = (balken - 5000) / 100
    };
    const Fall faelle[] = {
        {{"1", "0.5", "0"}, {"1", "2", "-1"}, 5150},
        {{"0.3", "0.7", "0.6"}, {"0.1", "0.1", "0.1"}, 4700},
        {{"0.2", "0.9", "0.4"}, {"-0.1", "0.3", "0.2"}, 5200},
        {{"0.00003", "0.001", "-0.7"}, {"0.00001", "0", "0.35"}, 5100},
    };
    kxtest::inJederEinstellung([&] {
        baukasten* k = kit();
        for (const Fall& f : faelle) {
            SCOPED_TRACE(f.balken);
            const int pBox[3] = {82, 83, 84}, rBox[3] = {81, 86, 87}, zBox[3] = {91, 92, 93};
            for (int i = 0; i < 3; ++i) {
                k->text(pBox[i])->setText(getippt(f.p[size_t(i)]));
                k->text(rBox[i])->setText(getippt(f.r[size_t(i)]));
            }
            k->hscroll(6)->setValue(f.balken);
            const Dezimal t{f.balken - 5000, 2};
            EXPECT_EQ(k->text(88)->text(), erwartetesErgebnis(t, 2, 2));
            for (int i = 0; i < 3; ++i)
                EXPECT_EQ(ergebnisLesen(k->text(zBox[i])),
                          erwartetesErgebnis(dez(f.p[size_t(i)]) + t * dez(f.r[size_t(i)]), 2, 2))
                    << i;
            k->hscroll(6)->setValue(5000);
        }
    });
}

// The plane window's conversions computed from the typed numbers: a d that
// cancels but for its rounding is 0, and the parametric form of a plane in
// decimals shows the exact decimals.
TEST_F(Baukastenfenster, EbenengleichungAusDezimalzahlen)
{
    kxtest::inJederEinstellung([&] {
        Form87* f = form87();
        ASSERT_TRUE(f);
        // P = 0,1·u + 0,2·v lies in the plane through the origin.
        const char* puv[9] = {"0.1", "0.4", "0.6", "1", "2", "0", "0", "1", "3"};
        for (int i = 0; i < 9; ++i)
            f->text(29 + i)->setText(getippt(puv[i]));
        f->command(2)->click();
        EXPECT_EQ(ergebnisLesen(f->text(38)), erwartetSchlicht(Dezimal{}));
        // The plane ax + by + cz + d = 0 with c not 0: the point (0|0|-d/c)
        // and the directions (1|0|-a/c), (0|1|-b/c).
        const char* abcd[4] = {"0.3", "0.1", "0.5", "0.1"};
        const int boxen[4] = {10, 9, 11, 38};
        for (int i = 0; i < 4; ++i)
            f->text(boxen[i])->setText(getippt(abcd[i]));
        f->command(3)->click();
        const Dezimal c = dez(abcd[2]);
        EXPECT_EQ(ergebnisLesen(f->text(31)), erwartetSchlicht(geteilt(Dezimal{} - dez(abcd[3]), c)));
        EXPECT_EQ(ergebnisLesen(f->text(34)), erwartetSchlicht(geteilt(Dezimal{} - dez(abcd[0]), c)));
        EXPECT_EQ(ergebnisLesen(f->text(37)), erwartetSchlicht(geteilt(Dezimal{} - dez(abcd[1]), c)));
        // With c = 0: the point (1|(-d - a)/b|0).
        const char* ohneZ[4] = {"0.1", "0.3", "0", "0.2"};
        for (int i = 0; i < 4; ++i)
            f->text(boxen[i])->setText(getippt(ohneZ[i]));
        f->command(3)->click();
        EXPECT_EQ(ergebnisLesen(f->text(30)),
                  erwartetSchlicht(geteilt(Dezimal{} - dez(ohneZ[3]) - dez(ohneZ[0]), dez(ohneZ[1]))));
        Fensterregister::instanz().schliessen(QStringLiteral("Form87"));
    });
}

TEST_F(Baukastenfenster, WerkzeugeDerGeraden)
{
    baukasten* k = kit();
    struct Fall {
        const char* ux;
        const char* uy;
        const char* uz;
        const char* tmin;
        const char* tmax;
    };
    for (const Fall& f : {Fall{"1", "1", "0", "-6,0", "6,0"}, Fall{"1", "0", "0", "-6,0", "6,0"},
                          Fall{"0", "0", "1", "-2,0", "2,0"}, Fall{"2", "-1", "0", "-3,0", "3,0"}}) {
        setze(k, {{82, "0"}, {83, "0"}, {84, "0"}, {81, f.ux}, {86, f.uy}, {87, f.uz}});
        k->command(27)->click();
        EXPECT_EQ(k->text(89)->text(), QString::fromLatin1(f.tmin)) << f.ux << f.uy;
        EXPECT_EQ(k->text(90)->text(), QString::fromLatin1(f.tmax)) << f.ux << f.uy;
    }
    setze(k, {{82, "1"}, {83, "0,5"}, {84, "0"}, {81, "1"}, {86, "2"}, {87, "-1"}});
    k->hscroll(6)->setValue(5150);
    EXPECT_EQ(k->text(88)->text(), QStringLiteral("1,50"));
    EXPECT_EQ(k->text(91)->text(), QStringLiteral("2,50"));
    EXPECT_EQ(k->text(92)->text(), QStringLiteral("3,50"));
    EXPECT_EQ(k->text(93)->text(), QStringLiteral("-1,50"));

    k->hscroll(9)->setValue(4);
    k->command(28)->click();
    const char* ecken[8] = {"-4", "-4", "-4", " 4", " 4", " 4", " 4", "-4"};
    const int boxen[8] = {70, 71, 73, 74, 76, 77, 79, 80};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(k->text(boxen[i])->text(), QString::fromLatin1(ecken[i])) << boxen[i];
}

TEST_F(Baukastenfenster, VorgabenSpeichernUndLaden)
{
    baukasten* k = kit();
    setze(k, {{39, "12"}, {38, "0,75"}, {94, "0,25"}, {70, "-5,5"}, {104, "77"}, {58, "14"}});
    k->hscroll(8)->setValue(40);
    k->hscroll(5)->setValue(30);
    k->hscroll(7)->setValue(65);
    k->check(18)->setChecked(true);
    k->check(19)->setChecked(false);
    ASSERT_TRUE(k->einstellungenSpeichern());

    std::vector<std::string> z = splitLines(dateiBytes(ordner_.datei(QStringLiteral("3d.txt"))).toStdString());
    ASSERT_EQ(z.size(), 83u);
    EXPECT_EQ(z[0], "**************KS******************");
    EXPECT_EQ(z[1], "12");
    EXPECT_EQ(z[4], " 6 ");
    EXPECT_EQ(z[5], " 40 ");
    EXPECT_EQ(z[16], "0.75");
    EXPECT_EQ(z[24], toCp1252(QString::fromUtf8("***************Fläche*****************")));
    EXPECT_EQ(z[33], " 1 ");
    EXPECT_EQ(z[54], " 30 ");
    EXPECT_EQ(z[58], "-5.5");
    EXPECT_EQ(z[70], "14");
    EXPECT_EQ(z[81], " 0 ");
    EXPECT_EQ(z[82], "0.25");

    // A new window takes them at its start; the support-face bar keeps its own value.
    Fensterregister::instanz().schliessen(QStringLiteral("baukasten"));
    QApplication::processEvents();
    baukasten* neu = kit();
    ASSERT_NE(neu, nullptr);
    EXPECT_EQ(neu->text(39)->text(), QStringLiteral("12"));
    EXPECT_EQ(neu->text(38)->text(), QStringLiteral("0,75"));
    EXPECT_EQ(neu->text(94)->text(), QStringLiteral("0,25"));
    EXPECT_EQ(neu->text(70)->text(), QStringLiteral("-5,5"));
    EXPECT_EQ(neu->text(104)->text(), QStringLiteral("77"));
    EXPECT_EQ(neu->hscroll(8)->value(), 40);
    EXPECT_EQ(neu->label(6)->text(), QStringLiteral("40%"));
    EXPECT_EQ(neu->hscroll(5)->value(), 30);
    EXPECT_EQ(neu->hscroll(7)->value(), 80);
    EXPECT_TRUE(neu->check(18)->isChecked());
    EXPECT_FALSE(neu->check(19)->isChecked());
    EXPECT_EQ(neu->text(8)->text(), QStringLiteral("KS rgb(12,0,0), 0.40 , 6 , 1 , 0 , 0 , 1 , 0 , 0"));
    EXPECT_EQ(neu->vorgabenZeilen(), z);

    // A file that ends early sets what it holds.
    QFile f(ordner_.datei(QStringLiteral("3d.txt")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x\r\n99\r\n");
    f.close();
    neu->DreiDLaden(QStringLiteral("3d.txt"));
    EXPECT_EQ(neu->text(39)->text(), QStringLiteral("99"));
    EXPECT_EQ(neu->text(40)->text(), QStringLiteral("0"));
    EXPECT_TRUE(meldungen_.empty());

    // A label text with a Greek letter would come back as "?": the defaults
    // are not written and the file keeps what it held.
    const QByteArray vorher = dateiBytes(ordner_.datei(QStringLiteral("3d.txt")));
    neu->text(59)->setText(QString::fromUtf8("Winkel α"));
    EXPECT_FALSE(neu->einstellungenSpeichern());
    ASSERT_EQ(meldungen_.size(), 1u);
    EXPECT_TRUE(meldungen_[0].contains(QString::fromUtf8("α"))) << meldungen_[0].toStdString();
    EXPECT_EQ(dateiBytes(ordner_.datei(QStringLiteral("3d.txt"))), vorher);
}


// A number of the settings file comes back in its box as it was typed,
// in the user's separator and with every digit it has (not cut to the 15
// of a number text), so the next object line reads the same value.
TEST_F(Baukastenfenster, GeladeneZahlKommtWieGetipptZurueck)
{
    inJederZahleinstellung([this](const QLocale&) {
        baukasten* k = kit();
        QFile f(ordner_.datei(QStringLiteral("3d.txt")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x\r\n0.12345678901234567\r\n-2.5\r\n1E-7\r\n");
        f.close();
        k->DreiDLaden(QStringLiteral("3d.txt"));
        EXPECT_EQ(k->text(39)->text(), getippt("0.12345678901234567"));
        EXPECT_EQ(k->text(40)->text(), getippt("-2.5"));
        EXPECT_EQ(k->text(41)->text(), QStringLiteral("1E-7"));
        EXPECT_TRUE(meldungen_.empty());
    });
}
TEST_F(Baukastenfenster, LeeresScriptInTmpWrl)
{
    baukasten* k = kit();
    const std::string datei = dateiBytes(ordner_.datei(QStringLiteral("tmp.wrl"))).toStdString();
    const std::vector<std::string> z = splitLines(datei);
    ASSERT_EQ(z.size(), 37u);
    EXPECT_EQ(z[29], "DEF Wurfel Transform {");
    EXPECT_EQ(z[35], "ROUTE Sensor.rotation_changed TO Wurfel.set_rotation");
    EXPECT_EQ(z[36], "");
    EXPECT_EQ(k->szenenText() + "\r\n", datei);
    EXPECT_EQ(k->webBrowser1()->blickpunkte().size(), 4);
}

TEST_F(Baukastenfenster, SzeneNeuOderDieAlteBleibt)
{
    baukasten* k = kit();
    k->text4()->setPlainText(QString::fromUtf8("Text(0,0,1),rgb(0,0,0),12,\"Höhe\"\nPunkt(1,1,1),1,1,rgb(0,0,0)\n"));
    k->command(3)->click();
    const QByteArray datei = dateiBytes(ordner_.datei(QStringLiteral("tmp.wrl")));
    EXPECT_TRUE(datei.contains(QString::fromUtf8("string \"Höhe\"").toUtf8()));
    EXPECT_EQ(k->webBrowser1()->sicht().szene().gruppen.size(), 3u);

    // c = 0: a message naming the line; file and view stay.
    k->text4()->setPlainText(QStringLiteral("Punkt(1,1,1)\nEbene(1,0,0,-2),(-6,-6),(-6,6),(6,6),(6,-6)\n"));
    k->command(3)->click();
    ASSERT_EQ(meldungen_.size(), 1u);
    EXPECT_EQ(meldungen_[0], QStringLiteral("Die Ebene in Zeile 2 hat c = 0 und kann nicht dargestellt werden."));
    EXPECT_EQ(dateiBytes(ordner_.datei(QStringLiteral("tmp.wrl"))), datei);
    EXPECT_EQ(k->webBrowser1()->sicht().szene().gruppen.size(), 3u);

    // A factor so large that a coordinate overflows: the viewer could not
    // read the scene, so tmp.wrl and the scene to save stay as well.
    const std::string alt = k->szenenText();
    k->text(94)->setText(QStringLiteral("1e300"));
    k->text4()->setPlainText(QStringLiteral("Punkt(1e10,0,0),0,0,rgb(0,0,0)\n"));
    k->command(3)->click();
    EXPECT_TRUE(k->anzeigeMeldung()->isVisibleTo(k));
    EXPECT_EQ(dateiBytes(ordner_.datei(QStringLiteral("tmp.wrl"))), datei);
    EXPECT_EQ(k->szenenText(), alt);
    EXPECT_EQ(k->webBrowser1()->sicht().szene().gruppen.size(), 3u);
    k->text(94)->setText(QStringLiteral("0,2"));

    // Without the sensor box the scene has no turnable group.
    k->check(21)->setChecked(false);
    k->text4()->setPlainText(QString());
    k->command(3)->click();
    EXPECT_EQ(k->webBrowser1()->sicht().szene().gruppen.size(), 1u);
    EXPECT_FALSE(k->anzeigeMeldung()->isVisibleTo(k));
}

// A new scene whose tmp.wrl cannot be written (the disk full at any step of
// the write) is not shown, and it is not what "Grafik als VRML-Datei
// speichern" saves afterwards: the scene on view is.
TEST_F(Baukastenfenster, SzeneDieNichtInTmpWrlKamWirdNichtGespeichert)
{
    baukasten* k = kit();
    k->text4()->setPlainText(QStringLiteral("Punkt(1,1,1),1,1,rgb(0,0,0)\n"));
    k->command(3)->click();
    const std::string gezeigt = k->szenenText();
    const QByteArray datei = dateiBytes(ordner_.datei(QStringLiteral("tmp.wrl")));
    ASSERT_TRUE(datei.contains("0.10 0.20 -0.20,"));
    const size_t gruppen = k->webBrowser1()->sicht().szene().gruppen.size();

    for (const Stufe stufe : {Stufe::Oeffnen, Stufe::Schreiben, Stufe::Festschreiben}) {
        SCOPED_TRACE(int(stufe));
        meldungen_.clear();
        k->text4()->setPlainText(QStringLiteral("Punkt(3,3,3),1,1,rgb(255,0,0)\nKS\n"));
        {
            const Schreibfehler voll(stufe, ENOSPC);
            k->command(3)->click();
        }
        ASSERT_EQ(meldungen_.size(), 1u);
        EXPECT_TRUE(meldungen_[0].contains(QStringLiteral("tmp.wrl"))) << meldungen_[0].toStdString();
        EXPECT_EQ(k->szenenText(), gezeigt);
        EXPECT_EQ(dateiBytes(ordner_.datei(QStringLiteral("tmp.wrl"))), datei);
        EXPECT_EQ(k->webBrowser1()->sicht().szene().gruppen.size(), gruppen);

        dateiwahl(ordner_.datei(QStringLiteral("gespeichert")));
        QFile::remove(ordner_.datei(QStringLiteral("gespeichert.wrl")));
        k->command(18)->click();
        EXPECT_EQ(dateiBytes(ordner_.datei(QStringLiteral("gespeichert.wrl"))), datei);
    }

    // With room again the same script shows and saves its scene.
    k->command(3)->click();
    EXPECT_NE(k->szenenText(), gezeigt);
    EXPECT_EQ(dateiBytes(ordner_.datei(QStringLiteral("tmp.wrl"))).toStdString(), k->szenenText() + "\r\n");
}

TEST_F(Baukastenfenster, ScriptDateien)
{
    baukasten* k = kit();
    const QString skript = QString::fromUtf8("Punkt(1,2,3),0.5,1,rgb(255,0,0)\nText(0,0,1),rgb(0,0,0),12,\"Höhe\"\n");
    k->text4()->setPlainText(skript);
    // Only the file name's extension becomes ".wrs", also beside a folder with a dot.
    QDir(ordner_.pfad()).mkdir(QStringLiteral("a.b"));
    dateiwahl(ordner_.datei(QStringLiteral("a.b/skript.txt")));
    ASSERT_TRUE(k->scriptSpeichern());
    const QByteArray bytes = dateiBytes(ordner_.datei(QStringLiteral("a.b/skript.wrs")));
    EXPECT_EQ(bytes, QByteArray("Punkt(1,2,3),0.5,1,rgb(255,0,0)\r\nText(0,0,1),rgb(0,0,0),12,\"H\xf6he\"\r\n\r\n"));
    EXPECT_TRUE(meldungen_.empty());

    // Saving over it asks first; No keeps the file.
    k->text4()->setPlainText(QStringLiteral("KS"));
    dateiwahl(ordner_.datei(QStringLiteral("a.b/skript")));
    antwort_ = QMessageBox::No;
    EXPECT_FALSE(k->scriptSpeichern());
    ASSERT_EQ(meldungen_.size(), 1u);
    EXPECT_TRUE(meldungen_[0].contains(QStringLiteral("skript.wrs"))) << meldungen_[0].toStdString();
    EXPECT_EQ(dateiBytes(ordner_.datei(QStringLiteral("a.b/skript.wrs"))), bytes);

    // Loading fills the script box and updates the scene.
    meldungen_.clear();
    EXPECT_TRUE(k->scriptLaden());
    EXPECT_EQ(k->text4()->toPlainText(), skript + QLatin1Char('\n'));
    EXPECT_TRUE(k->szenenText().find("string \"H\xc3\xb6he\"") != std::string::npos);

    // A file that is not there: a message, the box unchanged.
    dateiwahl(ordner_.datei(QStringLiteral("fehlt.wrs")));
    EXPECT_FALSE(k->scriptLaden());
    EXPECT_EQ(meldungen_.size(), 1u);
    EXPECT_EQ(k->text4()->toPlainText(), skript + QLatin1Char('\n'));

    // The scene as a ".wrl" file; a cancelled dialog writes nothing.
    dateiwahl(ordner_.datei(QStringLiteral("szene")));
    ASSERT_TRUE(k->vrmlSpeichern());
    EXPECT_EQ(dateiBytes(ordner_.datei(QStringLiteral("szene.wrl"))).toStdString(), k->szenenText() + "\r\n");
    dateiwahl(QString());
    EXPECT_FALSE(k->vrmlSpeichern());
}

// A short script whose first coordinate system alone would pass the scene's
// bound, and a script of 0.9 MB whose bare plane lines repeat a plane with
// support faces (gigabytes of scene unbounded): loading either gives the
// kit's message naming the line, and the old scene stays in the view, in
// tmp.wrl and for saving.
TEST_F(Baukastenfenster, ScriptMitZuVielenSchrittenLaesstDieAlteSzene)
{
    baukasten* k = kit();
    k->text4()->setPlainText(QStringLiteral("Punkt(1,1,1),1,1,rgb(0,0,0)\n"));
    k->command(3)->click();
    const QByteArray datei = dateiBytes(ordner_.datei(QStringLiteral("tmp.wrl")));
    const std::string alt = k->szenenText();
    const size_t gruppen = k->webBrowser1()->sicht().szene().gruppen.size();
    ASSERT_TRUE(datei.contains("0.10 0.20 -0.20,"));

    const QByteArray ks = "KS rgb(0,0,0),0.8,55555,1,1,1,1,1,1\r\n";
    const QByteArray ebenen =
        "EBENE 1,1,1,1,0,0,1,0,1,1,0,1,0,0,0,0,0,0,0,0,0,1\r\n" + QByteArray("EBENE\r\n").repeated(130000);
    // The first system alone passes the bound; the planes pass it on one of
    // their lines (0: any).
    for (const auto& [inhalt, zeile] : {std::pair{ks + ks + ks, 1}, std::pair{ebenen, 0}}) {
        SCOPED_TRACE(inhalt.size());
        meldungen_.clear();
        QFile f(ordner_.datei(QStringLiteral("gross.wrs")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
        f.close();
        dateiwahl(ordner_.datei(QStringLiteral("gross.wrs")));
        EXPECT_FALSE(k->scriptLaden());
        ASSERT_EQ(meldungen_.size(), 1u);
        int genannt = zeile;
        for (int z = 1; z <= 130001 && zeile == 0; ++z)
            if (meldungen_[0] == szeneZuGrossText(z))
                genannt = z;
        EXPECT_EQ(meldungen_[0], szeneZuGrossText(genannt));
        EXPECT_EQ(dateiBytes(ordner_.datei(QStringLiteral("tmp.wrl"))), datei);
        EXPECT_EQ(k->szenenText(), alt);
        EXPECT_EQ(k->webBrowser1()->sicht().szene().gruppen.size(), gruppen);
    }
}

TEST_F(Baukastenfenster, ScriptMitZeichenOhneByteBleibtUngeschrieben)
{
    // A label with a Greek letter would come back as "?" from the file; the
    // script is not written and an older file keeps its content.
    baukasten* k = kit();
    k->text4()->setPlainText(QStringLiteral("KS"));
    dateiwahl(ordner_.datei(QStringLiteral("winkel.wrs")));
    ASSERT_TRUE(k->scriptSpeichern());
    const QByteArray vorher = dateiBytes(ordner_.datei(QStringLiteral("winkel.wrs")));
    k->text4()->setPlainText(QString::fromUtf8("Text(1,0,0),rgb(0,0,0),12,\"α\"\nText(0,1,0),rgb(0,0,0),12,\"β\""));
    EXPECT_FALSE(k->scriptSpeichern());
    ASSERT_EQ(meldungen_.size(), 1u);
    EXPECT_TRUE(meldungen_[0].contains(QString::fromUtf8("α β"))) << meldungen_[0].toStdString();
    EXPECT_EQ(dateiBytes(ordner_.datei(QStringLiteral("winkel.wrs"))), vorher);
}

TEST_F(Baukastenfenster, Ebenengleichungen)
{
    Form87* f = form87();
    ASSERT_TRUE(f);
    auto setze87 = [f](std::initializer_list<std::pair<int, const char*>> werte) {
        for (const auto& [n, w] : werte)
            f->text(n)->setText(QString::fromUtf8(w));
    };
    setze87({{29, "0"}, {30, "0"}, {31, "2"}, {32, "1"}, {33, "0"}, {34, "0"}, {35, "0"}, {36, "1"}, {37, "0"}});
    f->command(2)->click();
    EXPECT_EQ(ergebnisLesen(f->text(10)), QStringLiteral(" 0"));
    EXPECT_EQ(ergebnisLesen(f->text(11)), QStringLiteral(" 1"));
    EXPECT_EQ(ergebnisLesen(f->text(38)), QStringLiteral("-2"));
    // Parallel directions: the message, a, b, c, d stay.
    setze87({{35, "2"}, {36, "0"}});
    f->command(2)->click();
    EXPECT_EQ(f->label32()->text(), QStringLiteral("Es liegt keine korrekte Gleichung vor!"));
    EXPECT_EQ(ergebnisLesen(f->text(38)), QStringLiteral("-2"));
    // A point beyond the range: d has no value (it read NaN).
    setze87({{29, "1E999"}, {30, "0"}, {31, "0"}, {32, "0"}, {33, "1"}, {34, "0"}, {35, "0"}, {36, "0"}, {37, "1"}});
    f->command(2)->click();
    EXPECT_EQ(ergebnisLesen(f->text(10)), QStringLiteral(" 1"));
    EXPECT_EQ(ergebnisLesen(f->text(38)), QStringLiteral("nicht definiert"));

    struct Fall {
        const char *a, *b, *c, *d;
        std::array<const char*, 9> puv;
        const char* meldung;
    };
    const Fall faelle[] = {
        {"0", "0", "2", "-4", {"0", "0", " 2", "1", "0", " 0", "0", "1", " 0"}, ""},
        {"1", "0", "0", "-3", {" 3", "0", "0", "0", "1", "0", "0", "0", "1"}, ""},
        {"1", "2", "0", "4", {"1", "-2.5", "0", "1", "-.5", "0", "0", "0", "1"}, ""},
        {"0,5", "0", "0", "-1", {" 2", "0", "0", "0", "1", "0", "0", "0", "1"}, ""},
        {"0", "0", "0", "1", {"x", "x", "x", "0", "1", "0", "0", "0", "1"}, "keine Ebenengleichung!"},
        // The text the other direction writes reads back whole.
        {" .707106781186548", "0", " .707106781186548", "0", {"0", "0", " 0", "1", "0", "-1", "0", "1", " 0"}, ""},
        // A point beyond the range of numbers has no value (it read -Inf).
        {"0", "0", "1E-300", "1E10", {"0", "0", "nicht definiert", "1", "0", " 0", "0", "1", " 0"}, ""},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.a);
        for (int n = 29; n <= 37; ++n)
            f->text(n)->setText(QStringLiteral("x"));
        setze87({{10, c.a}, {9, c.b}, {11, c.c}, {38, c.d}});
        f->command(3)->click();
        for (int i = 0; i < 9; ++i)
            EXPECT_EQ(ergebnisLesen(f->text(29 + i)), QString::fromLatin1(c.puv[size_t(i)])) << 29 + i;
        EXPECT_EQ(f->label32()->text(), QString::fromLatin1(c.meldung));
    }

    // The copy loads the kit when it is closed and fills its plane tab.
    setze87({{10, "1"}, {9, "0,5"}, {11, "2"}, {38, "-1"}});
    ASSERT_EQ(Fensterregister::instanz().offen(QStringLiteral("baukasten")), nullptr);
    f->command(1)->click();
    auto* k = Fensterregister::instanz().offenAls<baukasten>(QStringLiteral("baukasten"));
    ASSERT_NE(k, nullptr);
    k->command(20)->click();
    EXPECT_TRUE(k->text(69)->text().startsWith(QStringLiteral("Ebene(1,0.5,2,-1),(-6,-6),(-6,6),(6,-6),(6,6),")))
        << k->text(69)->text().toStdString();
}

// A plane through the origin has d = 0, and its parametric form the point
// (0|0|0), however the scaling of the directions rounds: P = (1|2|3), u =
// (1|2|3), v = (3|0|-1) showed d = -2.22E-16 and the point (0|0|-4.38E-16).
// The normal is u x v = (-2; 10; -6) over its length sqrt(140). Then every
// plane P = s u + t v of whole directions and whole s, t.
TEST_F(Baukastenfenster, EbenenDurchDenUrsprungHabenDNull)
{
    const auto setzen = [](Form87* f, const std::array<int, 9>& puv) {
        for (int i = 0; i < 9; ++i)
            f->text(29 + i)->setText(QString::number(puv[size_t(i)]));
    };
    kxtest::inJederEinstellung([&](const kxtest::Einstellung&) {
        Form87* f = form87();
        ASSERT_TRUE(f);
        setzen(f, {1, 2, 3, 1, 2, 3, 3, 0, -1});
        f->command(2)->click();
        const double l = std::sqrt(140.0);
        EXPECT_NEAR(zahlLesenPunkt(ergebnisLesen(f->text(10))), -2 / l, 1e-15);
        EXPECT_NEAR(zahlLesenPunkt(ergebnisLesen(f->text(9))), 10 / l, 1e-15);
        EXPECT_NEAR(zahlLesenPunkt(ergebnisLesen(f->text(11))), -6 / l, 1e-15);
        EXPECT_EQ(ergebnisLesen(f->text(38)), QStringLiteral(" 0"));
        f->command(3)->click();
        EXPECT_EQ(ergebnisLesen(f->text(29)), QStringLiteral("0"));
        EXPECT_EQ(ergebnisLesen(f->text(30)), QStringLiteral("0"));
        EXPECT_EQ(ergebnisLesen(f->text(31)), QStringLiteral(" 0"));
        Fensterregister::instanz().schliessen(QStringLiteral("Form87"));
    });

    Form87* f = form87();
    ASSERT_TRUE(f);
    const std::array<int, 3> richtungen[] = {{1, 2, 3},  {3, 0, -1}, {1, 1, 1},  {2, -1, 0}, {0, 1, 2},  {1, 0, 0},
                                            {3, 3, -2}, {-1, 2, 2}, {2, 3, 5},  {1, -3, 1}, {0, 0, 1},  {3, 1, 2}};
    int ebenen = 0;
    for (const auto& u : richtungen)
        for (const auto& v : richtungen) {
            const std::array<int, 3> n{u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
            if (&u >= &v || n == std::array<int, 3>{0, 0, 0})
                continue;
            for (const auto& [s, t] : {std::pair{1, 1}, std::pair{2, -1}, std::pair{-3, 2}}) {
                const std::array<int, 3> p{s * u[0] + t * v[0], s * u[1] + t * v[1], s * u[2] + t * v[2]};
                SCOPED_TRACE(QStringLiteral("P = (%1|%2|%3), u = (%4|%5|%6), v = (%7|%8|%9)")
                                 .arg(p[0]).arg(p[1]).arg(p[2]).arg(u[0]).arg(u[1]).arg(u[2]).arg(v[0]).arg(v[1]).arg(v[2])
                                 .toStdString());
                setzen(f, {p[0], p[1], p[2], u[0], u[1], u[2], v[0], v[1], v[2]});
                f->command(2)->click();
                EXPECT_EQ(ergebnisLesen(f->text(38)), QStringLiteral(" 0"));
                // A normal coordinate that is 0 shows 0.
                for (int i = 0; i < 3; ++i)
                    if (n[size_t(i)] == 0) {
                        EXPECT_EQ(ergebnisLesen(f->text(i == 0 ? 10 : i == 1 ? 9 : 11)), QStringLiteral(" 0")) << i;
                    }
                ++ebenen;
            }
        }
    EXPECT_GT(ebenen, 150);
}

// A point and two directions with very large or very small numbers: the
// plane is found, and the pupil's check holds: the normal has length 1, the
// point satisfies the equation and both directions are at right angles to
// the normal.
TEST_F(Baukastenfenster, EbenengleichungMitGrossenUndKleinenRichtungen)
{
    Form87* f = form87();
    ASSERT_TRUE(f);
    struct Fall {
        std::array<const char*, 9> puv; // P, u, v as typed
    };
    const Fall faelle[] = {
        {{"0", "0", "0", "1E200", "0", "0", "0", "1E200", "0"}},
        {{"0", "0", "0", "1E-200", "0", "0", "0", "1E-200", "0"}},
        {{"0", "0", "0", "1E200", "0", "0", "0", "1E-200", "0"}},
        {{"1", "2", "3", "2E200", "-1E200", "0", "0", "1E200", "3E200"}},
        {{"1", "2", "3", "2E-200", "-1E-200", "0", "0", "1E-200", "3E-200"}},
        {{"1", "2", "3", "1E200", "1E200", "0", "0", "0", "1E-200"}},
        {{"0", "0", "5", "1E-200", "2E-200", "0", "-3E200", "0", "1E200"}},
        {{"-1", "0,5", "2", "1E300", "-2E300", "3E300", "4E-300", "5E-300", "-6E-300"}},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(std::string(c.puv[3]) + " " + c.puv[7]);
        for (int i = 0; i < 9; ++i)
            tippen(f, 29 + i, QString::fromLatin1(c.puv[size_t(i)]));
        f->command(2)->click();
        EXPECT_EQ(f->label32()->text(), QString());
        std::array<double, 4> e{};
        const int boxen[4] = {10, 9, 11, 38};
        for (int i = 0; i < 4; ++i) {
            e[size_t(i)] = zahlLesenKomma(ergebnisLesen(f->text(boxen[i])));
            ASSERT_TRUE(std::isfinite(e[size_t(i)])) << ergebnisLesen(f->text(boxen[i])).toStdString();
        }
        std::array<double, 9> z{};
        for (int i = 0; i < 9; ++i)
            z[size_t(i)] = zahlLesenKomma(QString::fromLatin1(c.puv[size_t(i)]));
        EXPECT_NEAR(e[0] * e[0] + e[1] * e[1] + e[2] * e[2], 1, 1e-12);
        EXPECT_NEAR(e[0] * z[0] + e[1] * z[1] + e[2] * z[2] + e[3], 0, 1e-12);
        // Each direction measured against its largest component.
        for (int r : {3, 6}) {
            const double m = std::max({std::abs(z[size_t(r)]), std::abs(z[size_t(r + 1)]), std::abs(z[size_t(r + 2)])});
            EXPECT_NEAR((e[0] * z[size_t(r)] + e[1] * z[size_t(r + 1)] + e[2] * z[size_t(r + 2)]) / m, 0, 1e-12) << r;
        }
    }
}

// A result longer than its box shows its start (the sign and the first
// digits) as the same number to fewer digits, and is read back whole, in
// both directions of the conversion.
TEST_F(Baukastenfenster, EbenengleichungZeigtDenAnfangJedesErgebnisses)
{
    Form87* f = form87();
    ASSERT_TRUE(f);
    f->show();
    auto anfangSichtbar = [f](std::initializer_list<int> boxen) {
        f->grab(); // paints the boxes as the screen would
        int lange = 0;
        for (int n : boxen) {
            QLineEdit* t = f->text(n);
            if (ergebnisLesen(t) == t->text())
                continue;
            ++lange;
            EXPECT_TRUE(kxtest::zeigtWertAufSeineStellen(t->text(), zahlLesenKomma(ergebnisLesen(t))))
                << n << " " << t->text().toStdString();
            EXPECT_LT(t->inputMethodQuery(Qt::ImCursorRectangle).toRect().left(), t->width() / 4) << n << " " << t->text().toStdString();
        }
        EXPECT_GT(lange, 0);
    };
    const char* puv[9] = {"1", "2", "3", "1", "0", "2", "0", "1", "0"};
    for (int i = 0; i < 9; ++i)
        tippen(f, 29 + i, QString::fromLatin1(puv[i]));
    f->command(2)->click();
    // The normal (-2; 0; 1) over sqrt 5, kept whole behind a shorter text.
    ASSERT_NEAR(zahlLesenPunkt(ergebnisLesen(f->text(10))), -2 / std::sqrt(5.0), 1e-15);
    anfangSichtbar({10, 9, 11, 38});

    const char* abcd[4] = {"1", "1", "3", "1"};
    const int boxen[4] = {10, 9, 11, 38};
    for (int i = 0; i < 4; ++i)
        tippen(f, boxen[i], QString::fromLatin1(abcd[i]));
    f->command(3)->click();
    ASSERT_EQ(zahlLesenPunkt(ergebnisLesen(f->text(31))), -1.0 / 3);
    anfangSichtbar({29, 30, 31, 32, 33, 34, 35, 36, 37});
}

} // namespace

// A segment taken over from its tab starts a line of its own, whatever the
// script box ends with, and the scene shows it between its own points in
// its own colour.
TEST_F(Baukastenfenster, UebernommenesObjektBeginntEineEigeneZeile)
{
    baukasten* k = kit();
    setze(k, {{9, "1"}, {10, "1"}, {11, "1"}, {12, "0"}, {13, "0"}, {14, "0"}, {50, "0"}, {49, "0"}, {48, "255"}});
    k->command(6)->click();
    const QString strecke = k->text(7)->text();
    ASSERT_EQ(strecke, QStringLiteral("Strecke(1,1,1),(0,0,0),rgb( 0, 0, 255), 0, 0"));
    const std::string vrml =
        kasten::VRMLStrecke({0, 0, 0}, {1, 1, 1}, zahlLesenKomma(k->text(94)->text()), Farbe{0, 0, 255}, 0);

    const QString punkt = QStringLiteral("Punkt(2,2,0),0.5,0,rgb(255,0,0)");
    QFile skript(ordner_.datei(QStringLiteral("geladen.wrs")));
    ASSERT_TRUE(skript.open(QIODevice::WriteOnly));
    skript.write("Punkt(2,2,0),0.5,0,rgb(255,0,0)\r\nKS");
    skript.close();
    struct Fall {
        const char* name;
        QString vorher;       // the box before; empty with laden: the script file loaded
        bool laden;
        QString nachher;
    };
    const QString ende = strecke + QLatin1Char('\n');
    const Fall faelle[] = {
        {"leer", QString(), false, ende},
        {"Zeile ohne Ende", punkt, false, punkt + QLatin1Char('\n') + ende},
        {"Zeile mit Ende", punkt + QLatin1Char('\n'), false, punkt + QLatin1Char('\n') + ende},
        {"geladenes Script", QString(), true, punkt + QStringLiteral("\nKS\n") + ende},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        if (f.laden) {
            dateiwahl(skript.fileName());
            ASSERT_TRUE(k->scriptLaden());
        } else {
            k->text4()->setPlainText(f.vorher);
        }
        k->command(7)->click();
        EXPECT_EQ(k->text4()->toPlainText(), f.nachher);
        k->command(3)->click();
        EXPECT_TRUE(meldungen_.empty());
        EXPECT_NE(k->szenenText().find(vrml), std::string::npos);
    }
}

// The dialog "Speichern": its controls and start values, the sheet choice on
// activation, file names and paths, saving and loading sheet files, the
// overwrite question, bitmap, TeX and SVG exports, the previews, the stroke
// widths, deleting, and the messages of every failure.
#include "blatt_testhilfe.h"
#include "schreibfehler.h"
#include "testhilfe.h"

#include "common/Cp1252.h"
#include "render/Canvas.h"
#include "sheets/BlattNeuZeichnen.h"
#include "sheets/Blattdatei.h"
#include "sheets/Dateiabfrage.h"
#include "sheets/Plotprozeduren.h"
#include "sheets/Speichneu.h"
#include "sheets/TexTextForm.h"
#include "shell/Fensterregister.h"
#include "shell/Profil.h"
#include "shell/Rueckfrage.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QTreeView>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileSystemModel>
#include <QListView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>

#include <cerrno>
#include <memory>

using namespace kx;

namespace {

// Reads a whole file. A file that cannot be opened reads as empty, just like an empty file.
QByteArray inhalt(const QString& pfad)
{
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

// Replaces a file's content. A failing ASSERT_TRUE ends only this helper, and the calling test
// goes on.
void schreiben(const QString& pfad, const QByteArray& daten)
{
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(daten);
}

// One message box the dialog would show, caught by the hook set in dialog().
struct Meldung {
    QMessageBox::Icon symbol;
    QString titel;
    QString text;
};

// Every field of sheet s's objects 1 to 10 and its view, to see that nothing
// changed.
struct Blattbild {
    // 250 cells, objects 1 to 10 each with fields 1 to 25, in that order; cells past the sheet's
    // object count are taken as they are.
    std::vector<Zelle> zellen;
    double einheit, verschiebungX, streckung;
    int erweiterungX, ksVorhanden;

    // Reads from the global sheet state; the five view values are the ones at index s of each
    // array.
    static Blattbild von(int s)
    {
        Blattbild b;
        const BlattZustand& z = blattZustand();
        for (int k = 1; k <= 10; ++k)
            for (int f = 1; f <= 25; ++f)
                b.zellen.push_back(z.blattObjekte.feld(s, k, f));
        const Blattansicht& a = z.ansicht;
        b.einheit = a.blattEinheit[size_t(s)];
        b.verschiebungX = a.blattVerschiebungX[size_t(s)];
        b.streckung = a.blattStreckungY[size_t(s)];
        b.erweiterungX = a.blattErweiterungX[size_t(s)];
        b.ksVorhanden = a.blattKsVorhanden[size_t(s)];
        return b;
    }
    // Every part must match, and doubles are compared exactly, so any change at all counts.
    bool operator==(const Blattbild& o) const
    {
        return zellen == o.zellen && einheit == o.einheit && verschiebungX == o.verschiebungX
               && streckung == o.streckung && erweiterungX == o.erweiterungX && ksVorhanden == o.ksVorhanden;
    }
};

class SpeichneuTest : public kxtest::BlattTest {
protected:
    // The BMP, intern and TeX tabs start in these subfolders; StartwerteAusDenEinstellungen
    // removes them to see the tabs fall back to the work folder.
    void SetUp() override
    {
        BlattTest::SetUp();
        for (const char* u : {"bmp", "fkt", "tex"})
            QDir(ordner.pfad()).mkdir(QLatin1String(u));
        // An FX renderer for TeX and SVG output writes one marker line with field 3: "%FX x^2" in
        // the TeX buffer or "<!-- FX x^2 -->" in the SVG buffer. Exports can then be checked
        // without real curve output.
        Artregister::instanz().eintragen(Objektart::FX, modusTeX | modusSvg, [](const Wiedergabe& w) {
            const std::string zeile = "FX " + w.text(3).toStdString();
            if (w.art == Ausgabeart::TeX)
                renderZustand().texPuffer.zeile("%" + zeile);
            else
                renderZustand().svgPuffer.zeile("<!-- " + zeile + " -->");
        });
    }
    // The dialog goes first, because closing it sets the renderer values back, as
    // SteuerelementeUndStartwerte checks. The registered kinds are then cleared for the next test.
    void TearDown() override
    {
        d.reset();
        Artregister::instanz().zuruecksetzen();
        BlattTest::TearDown();
    }

    // Built once per test on first use. The hooks send messages, questions, program starts and
    // opened files into the lists below instead of onto the screen. They answer with antwort,
    // starterGelingt and true.
    Speichneu& dialog()
    {
        if (!d) {
            d = std::make_unique<Speichneu>();
            d->setzeMeldung([this](QMessageBox::Icon s, const QString& t, const QString& x) {
                meldungen.push_back({s, t, x});
            });
            d->setzeFrage([this](const QString& t, const QString& x) {
                fragen << t + "|" + x;
                return antwort;
            });
            d->setzeStarter([this](const QString& p, const QStringList& a) {
                gestartet << p + " " + a.join(' ');
                return starterGelingt;
            });
            d->setzeOeffner([this](const QString& p) {
                geoeffnet << p;
                return true;
            });
            // Activation picks each tab's sheet from the open sheet windows, as
            // BlattwahlFolgtDenOffenenBlattfenstern shows.
            d->aktivieren();
        }
        return *d;
    }

    // Sheet s open with its coordinate system, then a graph and a drawn line.
    static void blattMitDreiObjekten(int s, double einheit = 2)
    {
        KoordinatensystemAnlegen(s);
        BlattObjekte& t = blattZustand().blattObjekte;
        // After a load, fields 4 and 9 of the coordinate system come back as the sheet's unit and
        // its y stretch.
        t.setzen(s, 1, 4, Zelle(einheit));
        t.setzen(s, 1, 9, Zelle(0.5));
        const int fx = t.anhaengen(s, Objektart::FX);
        t.setzen(s, fx, 3, Zelle(QStringLiteral("x^2")));
        // Fields 8 and 9 are the size steps, whole numbers as the size dialog sets them.
        for (int f = 4; f <= 12; ++f)
            t.setzen(s, fx, f, Zelle(f == 4 ? einheit : f == 8 || f == 9 ? 1 : 1.5));
        // Field 9 is the line width, as the drawing tools take it.
        const int g = t.anhaengen(s, Objektart::GERADE);
        for (int f = 4; f <= 11; ++f)
            t.setzen(s, g, f, Zelle(f == 9 ? 2 : 100 + f));
    }

    // Checks for exactly one message with this title and text; the symbol is left to the caller.
    void nurMeldung(const QString& titel, const QString& text)
    {
        ASSERT_EQ(meldungen.size(), 1u);
        EXPECT_EQ(meldungen[0].titel, titel);
        EXPECT_EQ(meldungen[0].text, text);
    }

    // The work folder the dialog's lists start in; files are made and read through it.
    kxtest::Arbeitsordner ordner;
    std::unique_ptr<Speichneu> d;
    std::vector<Meldung> meldungen;
    QStringList fragen;
    QStringList gestartet;
    QStringList geoeffnet;
    // What the overwrite question answers; false keeps existing files.
    bool antwort = false;
    // What a program start reports; false makes the viewer start fail.
    bool starterGelingt = true;
};

// The save button of each tab and where it writes the name "test".
struct Speicherreiter {
    Speichneu::Reiter r;
    const char* knopf;
    const char* datei;
    const char* name;
};
// The SVG file goes into the work folder itself and the others into their subfolders; only the BMP
// extension is upper case.
const Speicherreiter speicherReiter[] = {
    {Speichneu::Bmp, "Befehl2", "bmp/test.BMP", "test.BMP"},
    {Speichneu::Intern, "Command2", "fkt/test.fkt", "test.fkt"},
    {Speichneu::Tex, "Command7", "tex/test.tex", "test.tex"},
    {Speichneu::Svg, "Command10", "test.svg", "test.svg"},
};

} // namespace

TEST_F(SpeichneuTest, SteuerelementeUndStartwerte)
{
    Speichneu& s = dialog();
    EXPECT_EQ(s.windowTitle(), "Speichern");
    ASSERT_EQ(s.sstab1()->count(), 4);
    EXPECT_EQ(s.sstab1()->tabText(0), "BMP");
    EXPECT_EQ(s.sstab1()->tabText(1), "intern");
    EXPECT_EQ(s.sstab1()->tabText(2), "TEX");
    EXPECT_EQ(s.sstab1()->tabText(3), "SVG");

    // The SVG options are named from 16 down to 13, and two tabs label sheet 3 "BLatt 3"; these
    // are the names and texts the dialog has.
    const struct {
        Speichneu::Reiter r;
        const char* optionen[4];
        const char* texte[4];
        const char* name;
        QString ordner;
    } tabs[] = {
        {Speichneu::Bmp, {"Option1", "Option2", "Option3", "Option4"}, {"Blatt 1", "Blatt 2", "Blatt 3", "Blatt 4"},
         "*.bmp", ordner.datei("bmp")},
        {Speichneu::Intern, {"Option5", "Option6", "Option7", "Option8"}, {"Blatt 1", "Blatt 2", "Blatt 3", "Blatt 4"},
         "*.fkt", ordner.datei("fkt")},
        {Speichneu::Tex, {"Option9", "Option10", "Option11", "Option12"}, {"Blatt 1", "Blatt 2", "BLatt 3", "Blatt 4"},
         "*.tex", ordner.datei("tex")},
        {Speichneu::Svg, {"Option16", "Option15", "Option14", "Option13"}, {"Blatt 1", "Blatt 2", "BLatt 3", "Blatt 4"},
         ".svg", QDir::cleanPath(ordner.pfad())},
    };
    // For each tab: its four sheet options, the name box's start text and its folder.
    for (const auto& t : tabs) {
        SCOPED_TRACE(int(t.r));
        for (int i = 1; i <= 4; ++i) {
            EXPECT_EQ(s.option(t.r, i)->objectName(), t.optionen[i - 1]);
            EXPECT_EQ(s.option(t.r, i)->text(), t.texte[i - 1]);
        }
        EXPECT_EQ(s.namensfeld(t.r)->text(), t.name);
        // A subfolder for the first three tabs, the work folder for SVG.
        EXPECT_EQ(s.ordner(t.r), t.ordner);
    }
    // Every command button must exist under its name, because the tests click them through
    // findChild.
    for (const char* knopf : {"Befehl1", "Befehl2", "Befehl3", "Command1", "Command2", "Command3", "Command4",
                              "Command5", "Command6", "Command7", "Command8", "Command9", "Command10", "Command11",
                              "Command12", "Command13", "Command14"})
        EXPECT_NE(s.findChild<QPushButton*>(QLatin1String(knopf)), nullptr) << knopf;
    EXPECT_EQ(s.findChild<QPushButton*>("Command9")->text(), "SVG - Script anzeigen");
    EXPECT_EQ(s.findChild<QPushButton*>("Command13")->text(), "Ansicht im Browser");

    // Scroll bars, their labels, and what the TeX renderers read.
    const struct {
        int i, min, max, wert;
    } balken[] = {{1, 1, 30, 15}, {2, 1, 50, 5}, {3, 200, 1000, 340}, {4, 1, 30, 15}};
    for (const auto& b : balken) {
        EXPECT_EQ(s.hScroll(b.i)->minimum(), b.min) << b.i;
        EXPECT_EQ(s.hScroll(b.i)->maximum(), b.max) << b.i;
        EXPECT_EQ(s.hScroll(b.i)->value(), b.wert) << b.i;
    }
    auto label = [&](const char* n) { return s.findChild<QLabel*>(QLatin1String(n))->text(); };
    EXPECT_EQ(label("Label7"), "15");
    EXPECT_EQ(label("Label8"), "5");
    EXPECT_EQ(label("Label9"), "340");
    // The millimetre label follows bar 3: 340 shows 90.0 and 1000 shows 264.6. Both equal width ×
    // 25.4 / 96 rounded to one place.
    EXPECT_EQ(label("Label14"), "90.0");
    EXPECT_EQ(label("Label12"), "15");
    // Bars 1 and 2 write to the renderer state as soon as they move, not only on saving.
    EXPECT_EQ(renderZustand().texBezierJeLauf, 15);
    EXPECT_EQ(renderZustand().texDichte, 5);
    s.hScroll(1)->setValue(7);
    s.hScroll(2)->setValue(30);
    s.hScroll(3)->setValue(1000);
    EXPECT_EQ(label("Label7"), "7");
    EXPECT_EQ(label("Label8"), "30");
    EXPECT_EQ(label("Label9"), "1000");
    EXPECT_EQ(label("Label14"), "264.6");
    EXPECT_EQ(renderZustand().texBezierJeLauf, 7);
    EXPECT_EQ(renderZustand().texDichte, 30);
    // All five stroke width boxes start at "1.0".
    for (int i = 5; i <= 9; ++i)
        EXPECT_EQ(s.strichfeld(i)->text(), "1.0") << i;

    // Closed, the dialog leaves the renderers its start values.
    d.reset();
    EXPECT_EQ(renderZustand().texBezierJeLauf, 15);
    EXPECT_EQ(renderZustand().texDichte, 5);
}

TEST_F(SpeichneuTest, StartwerteAusDenEinstellungen)
{
    // A profile width from 200 to 1000 is taken, also with a leading blank. 1200, 199, no value
    // and text all fall back to 340.
    const struct {
        Profilwert breite;
        int wert;
    } faelle[] = {{Profilwert(500), 500}, {Profilwert(" 1000"), 1000}, {Profilwert(1200), 340},
                  {Profilwert(199), 340}, {Profilwert(), 340},         {Profilwert("breit"), 340}};
    ShellZustand& sh = shellZustand();
    sh.strichstaerkeGraph = "2.5";
    sh.strichstaerkePol = "3";
    for (const auto& f : faelle) {
        sh.svgBildbreite = f.breite;
        // A fresh dialog per case reads the profile when constructed; neither hooks nor activation
        // are needed for that.
        Speichneu s;
        EXPECT_EQ(s.hScroll(3)->value(), f.wert) << f.breite.text().toStdString();
        // Boxes 5 and 9 take the graph and pole widths from the profile, as text.
        EXPECT_EQ(s.strichfeld(5)->text(), "2.5");
        EXPECT_EQ(s.strichfeld(9)->text(), "3");
    }

    // A German system shows the millimetres with a decimal comma.
    const kxtest::LocaleWahl wahl(kxtest::deutsch());
    sh.svgBildbreite = Profilwert(340);
    // Built while the German locale is chosen, so the label uses its number format.
    Speichneu s;
    EXPECT_EQ(s.findChild<QLabel*>("Label14")->text(), "90,0");

    // Without the subfolders every list starts in the work folder.
    for (const char* u : {"bmp", "fkt", "tex"})
        QDir(ordner.pfad()).rmdir(QLatin1String(u));
    // Built after the folders are gone, so it finds no subfolder to start in.
    Speichneu ohne;
    for (int r = Speichneu::Bmp; r <= Speichneu::Svg; ++r)
        EXPECT_EQ(ohne.ordner(Speichneu::Reiter(r)), QDir::cleanPath(ordner.pfad())) << r;
}

TEST_F(SpeichneuTest, BlattwahlFolgtDenOffenenBlattfenstern)
{
    Speichneu& s = dialog();
    // The open sheet windows as a string of sheet digits, here 3 and 2.
    blattZustand().offeneFenster = "32";
    // TeX's choice of sheet 3 does not survive activation: every tab ends up with sheet 2.
    s.setzeBlatt(Speichneu::Tex, 3);
    s.aktivieren();
    // Activation sets the help topic, and deactivation sets it to "LEER".
    EXPECT_EQ(shellZustand().hilfeThema, "SPEICHERN");
    for (int r = Speichneu::Bmp; r <= Speichneu::Svg; ++r) {
        const auto reiter = Speichneu::Reiter(r);
        SCOPED_TRACE(r);
        EXPECT_FALSE(s.option(reiter, 1)->isEnabled());
        EXPECT_TRUE(s.option(reiter, 2)->isEnabled());
        EXPECT_TRUE(s.option(reiter, 3)->isEnabled());
        EXPECT_FALSE(s.option(reiter, 4)->isEnabled());
        EXPECT_EQ(s.gewaehltesBlatt(reiter), 2);
    }
    s.deaktivieren();
    EXPECT_EQ(shellZustand().hilfeThema, "LEER");

    // No sheet open: nothing offered, nothing chosen, and saving, loading
    // and showing do nothing: no empty drawing replaces a file.
    blattZustand().offeneFenster.clear();
    s.aktivieren();
    for (int r = Speichneu::Bmp; r <= Speichneu::Svg; ++r) {
        EXPECT_EQ(s.gewaehltesBlatt(Speichneu::Reiter(r)), 0) << r;
        for (int i = 1; i <= 4; ++i)
            EXPECT_FALSE(s.option(Speichneu::Reiter(r), i)->isEnabled());
    }
    // Intern save, intern load and BMP save, each with no sheet chosen.
    s.namensfeld(Speichneu::Intern)->setText("leer");
    s.findChild<QPushButton*>("Command2")->click();
    s.findChild<QPushButton*>("Command3")->click();
    s.findChild<QPushButton*>("Befehl2")->click();
    EXPECT_FALSE(QFile::exists(ordner.datei("fkt/leer.fkt")));
    // An existing SVG file and a yes to every question: a save that went ahead would overwrite it.
    schreiben(ordner.datei("bild.svg"), "alt");
    s.namensfeld(Speichneu::Svg)->setText("bild");
    antwort = true;
    for (const char* knopf : {"Command10", "Command9", "Command13"})
        s.findChild<QPushButton*>(knopf)->click();
    EXPECT_EQ(inhalt(ordner.datei("bild.svg")), "alt");
    EXPECT_FALSE(QFile::exists(ordner.datei("tmp.svg")));
    // Neither viewer nor browser was started, and no message or question was shown.
    EXPECT_TRUE(gestartet.isEmpty());
    EXPECT_TRUE(geoeffnet.isEmpty());
    EXPECT_TRUE(meldungen.empty());
    EXPECT_TRUE(fragen.isEmpty());
}

TEST_F(SpeichneuTest, DateinameBekommtDieEndungDesReiters)
{
    Speichneu& s = dialog();
    // A name with a dot anywhere keeps its text. Only a name without a dot gets the tab's
    // extension, which is .BMP in upper case on the BMP tab.
    const struct {
        Speichneu::Reiter r;
        const char* name;
        const char* datei;
    } faelle[] = {
        {Speichneu::Bmp, "bild", "bild.BMP"},     {Speichneu::Intern, "test", "test.fkt"},
        {Speichneu::Tex, "kurve", "kurve.tex"},   {Speichneu::Svg, "grafik", "grafik.svg"},
        {Speichneu::Intern, "a.b", "a.b"},        {Speichneu::Tex, "v1.0_kurve", "v1.0_kurve"},
        {Speichneu::Svg, "bild.png", "bild.png"},
    };
    for (const auto& f : faelle) {
        s.namensfeld(f.r)->setText(f.name);
        EXPECT_EQ(s.dateiname(f.r), f.datei) << f.name;
        // The path is the tab's folder joined with that file name.
        EXPECT_EQ(s.dateiPfad(f.r), QDir(s.ordner(f.r)).filePath(f.datei)) << f.name;
    }
}

TEST_F(SpeichneuTest, InternSpeichernUndInEinAnderesBlattLaden)
{
    // Sheet 1 has three objects, and sheet 2 has only a coordinate system to be replaced.
    blattMitDreiObjekten(1, 2);
    KoordinatensystemAnlegen(2);
    Speichneu& s = dialog();
    s.setzeBlatt(Speichneu::Intern, 1);
    s.namensfeld(Speichneu::Intern)->setText("test");
    s.findChild<QPushButton*>("Command2")->click();

    const QByteArray roh = inhalt(ordner.datei("fkt/test.fkt"));
    // The saved text uses CRLF line ends, 63 of them, and begins with the count 3 and the kind of
    // object 1.
    EXPECT_EQ(roh.count("\r\n"), 63);
    EXPECT_TRUE(roh.startsWith("3\r\nKS\r\n"));

    s.setzeBlatt(Speichneu::Intern, 2);
    // Loading replaces sheet 2's objects with the three from the file.
    s.findChild<QPushButton*>("Command3")->click();
    EXPECT_TRUE(meldungen.empty());
    const BlattObjekte& t = blattZustand().blattObjekte;
    ASSERT_EQ(t.anzahl(2), 3);
    // Fields 2 to 21 of each object are compared as text with the source sheet.
    for (int k = 1; k <= 3; ++k)
        for (int f = 2; f <= 21; ++f)
            EXPECT_EQ(t.feld(2, k, f).text(), t.feld(1, k, f).text()) << k << " " << f;
    // The sheet was redrawn with the loaded axes, and takes new graphs under them.
    EXPECT_DOUBLE_EQ(blattZustand().kopie[2].einheit, 2);
    EXPECT_DOUBLE_EQ(blattZustand().ansicht.blattStreckungY[2], 0.5);
    // An append after loading gets index 4, after the three loaded objects.
    EXPECT_EQ(BlattObjektAnhaengen(2, Objektart::FX), 4);
}

TEST_F(SpeichneuTest, UeberschreibenNurNachJa)
{
    blattMitDreiObjekten(1);
    Speichneu& s = dialog();
    // For each tab: one question naming the file and no write on no; on yes, a second question and
    // new content.
    for (const auto& f : speicherReiter) {
        SCOPED_TRACE(f.name);
        schreiben(ordner.datei(f.datei), "alt");
        s.namensfeld(f.r)->setText("test");
        fragen.clear();
        antwort = false;
        s.findChild<QPushButton*>(f.knopf)->click();
        ASSERT_EQ(fragen.size(), 1);
        EXPECT_EQ(fragen[0], QString("Datei überschreiben|Die Datei ") + f.name
                                 + " existiert bereits. Wollen Sie die bestehende Datei überschreiben?");
        EXPECT_EQ(inhalt(ordner.datei(f.datei)), "alt");

        antwort = true;
        s.findChild<QPushButton*>(f.knopf)->click();
        EXPECT_EQ(fragen.size(), 2);
        EXPECT_NE(inhalt(ordner.datei(f.datei)), "alt");
    }
    EXPECT_TRUE(meldungen.empty());

    // A new file is written without a question.
    fragen.clear();
    s.namensfeld(Speichneu::Intern)->setText("neu");
    s.findChild<QPushButton*>("Command2")->click();
    EXPECT_TRUE(fragen.isEmpty());
    EXPECT_TRUE(QFile::exists(ordner.datei("fkt/neu.fkt")));
}

TEST_F(SpeichneuTest, BeschaedigteDateiLaesstDasBlattUnveraendert)
{
    // Sheet 2 with unit 3, the state every failed load must leave in place.
    blattMitDreiObjekten(2, 3);
    Speichneu& s = dialog();
    s.setzeBlatt(Speichneu::Intern, 2);

    // Count 3 and a kind, then 40 lines of "1": fewer lines than three objects need.
    QByteArray zuKurz = "3\r\nKS\r\n";
    for (int i = 0; i < 40; ++i)
        zuKurz += "1\r\n";
    // A count of 900, above the allowed 500.
    QByteArray neunhundert = "900\r\n";
    for (int i = 0; i < 21 * 5; ++i)
        neunhundert += "\r\n";
    // A count that is no number.
    QByteArray keineZahl = "drei\r\n";
    for (int i = 0; i < 62; ++i)
        keineZahl += "\r\n";
    // A coordinate system with a size step no dialog can set.
    QByteArray riesig = "1\r\nKS\r\n\r\n1\r\n0\r\n0\r\n0\r\n999999\r\n1\r\n";
    // The 999999 is field 8 of object 1, which the message reports as an impossible value.
    for (int i = 0; i < 12; ++i)
        riesig += "\r\n";
    // More lines than the largest list can have.
    const QByteArray leerzeilen(20000 * 2, '\n');
    // 499 integral areas, each at the bound of its strips: the sheet's
    // budget takes two of them.
    QFile integrale(KX_FIXTURE("sheets/data/fund_blatt_integral_voll"));
    ASSERT_TRUE(integrale.open(QIODevice::ReadOnly));
    const QByteArray vieleIntegrale = integrale.readAll();
    // Each case with the reason that must follow the file name in the message; the file is written
    // under the case's name.
    const struct {
        const char* name;
        QByteArray daten;
        const char* grund;
    } faelle[] = {
        {"keineZahl", keineZahl, "Die Datei ist beschädigt. Zeile 1 ist keine Anzahl von 1 bis 500."},
        {"zuKurz", zuKurz, "Die Datei ist beschädigt. Es fehlen Zeilen."},
        {"neunhundert", neunhundert, "Die Datei ist beschädigt. Zeile 1 ist keine Anzahl von 1 bis 500."},
        {"leer", "", "Die Datei ist beschädigt. Sie ist leer."},
        {"riesig", riesig, "Die Datei ist beschädigt. Objekt 1, Feld 8: unmöglicher Wert."},
        {"leerzeilen", leerzeilen, "Die Datei ist größer, als ihr Format erlaubt."},
        {"integrale", vieleIntegrale,
         "Objekt 4: Die Einträge bis hier brauchen zusammen mehr Schritte, als ein Blatt zeichnen kann."},
    };

    // A snapshot taken before any load, which every failed load is compared against.
    const Blattbild vorher = Blattbild::von(2);
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        schreiben(ordner.datei(QString("fkt/%1.fkt").arg(f.name)), f.daten);
        meldungen.clear();
        s.namensfeld(Speichneu::Intern)->setText(f.name);
        // Loads by calling internLaden, so no sheet option is involved.
        s.internLaden();
        nurMeldung("Fehler beim Laden", QString("Die ausgewählte Datei konnte nicht geöffnet werden.\n%1.fkt\n%2")
                                            .arg(f.name, QString::fromUtf8(f.grund)));
        EXPECT_EQ(meldungen[0].symbol, QMessageBox::Warning);
        // The sheet is left exactly as it was, fields and view alike.
        EXPECT_TRUE(Blattbild::von(2) == vorher);
    }
    meldungen.clear();
    // A name with no file behind it; the reason says so.
    s.namensfeld(Speichneu::Intern)->setText("gibtsnicht");
    s.internLaden();
    nurMeldung("Fehler beim Laden",
               "Die ausgewählte Datei konnte nicht geöffnet werden.\ngibtsnicht.fkt\nDie Datei existiert nicht.");
    EXPECT_TRUE(Blattbild::von(2) == vorher);

    // The same message in English after switching the language; the name box still names the
    // missing file.
    kxtest::spracheSetzen("english");
    meldungen.clear();
    s.internLaden();
    nurMeldung("Error while loading",
               "The selected file could not be opened.\ngibtsnicht.fkt\nThe file does not exist.");
}

// A write that fails at any step (here: the disk fills up, the folder is
// write-protected) leaves the old file as it was and names the file and the
// reason; the save never counts as done.
TEST_F(SpeichneuTest, VollerDatentraegerUndGeschuetzterOrdnerBehaltenDieAlteDatei)
{
    blattMitDreiObjekten(1);
    Speichneu& s = dialog();
    // Each step at which the write can fail, the error number and the reason the message must
    // give.
    const struct {
        kxtest::Stufe stufe;
        int nummer;
        const char* grund;
    } fehler[] = {
        {kxtest::Stufe::Schreiben, ENOSPC, "Der Datenträger ist voll."},
        {kxtest::Stufe::Leeren, ENOSPC, "Der Datenträger ist voll."},
        {kxtest::Stufe::Festschreiben, EBUSY, "Die Datei ist von einem anderen Programm gesperrt."},
        {kxtest::Stufe::Oeffnen, EACCES, "In den Ordner kann nicht geschrieben werden (keine Schreibberechtigung)."},
    };
    antwort = true;  // overwrite: yes
    for (const auto& r : speicherReiter) {
        for (const auto& f : fehler) {
            SCOPED_TRACE(testing::Message() << r.name << " " << f.grund);
            // A file exists each time, so a failed write must leave its old content.
            schreiben(ordner.datei(r.datei), "alter Inhalt");
            meldungen.clear();
            s.namensfeld(r.r)->setText("test");
            {
                // The fault holds only inside this block, so reading the file afterwards is not
                // affected.
                const kxtest::Schreibfehler seam(f.stufe, f.nummer);
                s.findChild<QPushButton*>(r.knopf)->click();
            }
            // Exactly one message naming the file and the reason for that error number.
            nurMeldung("Fehler beim Speichern", QString("Die Datei %1 konnte nicht gespeichert werden.\n%2")
                                                    .arg(r.name, QString::fromUtf8(f.grund)));
            EXPECT_EQ(inhalt(ordner.datei(r.datei)), "alter Inhalt");
        }
    }
    // The preview file of the viewer: nothing is started when it cannot be written.
    gestartet.clear();
    {
        const kxtest::Schreibfehler seam(kxtest::Stufe::Leeren, ENOSPC);
        // The preview write fails at the flush, so the viewer must not be started.
        s.svgAnzeigen();
    }
    EXPECT_TRUE(gestartet.isEmpty());
}

TEST_F(SpeichneuTest, BmpIstDasBildDesBlattes)
{
    KoordinatensystemAnlegen(1);
    Speichneu& s = dialog();
    s.namensfeld(Speichneu::Bmp)->setText("bild");
    s.findChild<QPushButton*>("Befehl2")->click();
    EXPECT_TRUE(meldungen.empty());
    const QString pfad = ordner.datei("bmp/bild.BMP");
    // A BMP file begins with the bytes "BM".
    EXPECT_TRUE(inhalt(pfad).startsWith("BM"));
    const QImage gelesen(pfad, "BMP");
    const QImage& bild = BlattFenster::offen(1)->canvas()->bild();
    ASSERT_EQ(gelesen.size(), bild.size());
    // Both pictures are converted to RGB32, so only the colours count, not the file's format or
    // alpha.
    EXPECT_EQ(gelesen.convertToFormat(QImage::Format_RGB32), bild.convertToFormat(QImage::Format_RGB32));
}

TEST_F(SpeichneuTest, SchreibfehlerWerdenGemeldet)
{
    blattMitDreiObjekten(1);
    Speichneu& s = dialog();
    const struct {
        Speichneu::Reiter r;
        const char* knopf;
        const char* ordnerName;
        const char* name;
    } faelle[] = {
        {Speichneu::Bmp, "Befehl2", "bmp/weg.BMP", "weg.BMP"},
        {Speichneu::Intern, "Command2", "fkt/weg.fkt", "weg.fkt"},
        {Speichneu::Tex, "Command7", "tex/weg.tex", "weg.tex"},
        {Speichneu::Svg, "Command10", "weg.svg", "weg.svg"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        // A folder stands where the file should go.
        QDir(ordner.pfad()).mkpath(QLatin1String(f.ordnerName));
        meldungen.clear();
        s.namensfeld(f.r)->setText("weg");
        // mkpath made a folder at the file's full path, such as fkt/weg.fkt, so the save cannot
        // create the file.
        s.findChild<QPushButton*>(f.knopf)->click();
        ASSERT_EQ(meldungen.size(), 1u);
        EXPECT_EQ(meldungen[0].titel, "Fehler beim Speichern");
        EXPECT_TRUE(meldungen[0].text.startsWith(QString("Die Datei ") + f.name + " konnte nicht gespeichert werden."));
        // The failed save leaves the folder as it was.
        EXPECT_TRUE(QFileInfo(ordner.datei(f.ordnerName)).isDir());
    }

    // A name with a wildcard (the start value of the name boxes) is refused.
    for (const auto& f : faelle) {
        meldungen.clear();
        // "*.x" contains a wildcard.
        s.namensfeld(f.r)->setText("*.x");
        s.findChild<QPushButton*>(f.knopf)->click();
        ASSERT_EQ(meldungen.size(), 1u) << f.name;
        EXPECT_EQ(meldungen[0].text, "Der Dateiname *.x ist ungültig. Bitte geben Sie einen einzelnen Dateinamen ein.");
    }
    // No file with the pattern's name appears.
    EXPECT_TRUE(QDir(ordner.pfad()).entryList({"*.x"}, QDir::Files).isEmpty());

    // A name that is only an extension, as the SVG tab's start text ".svg",
    // made a hidden file that no file list showed; it is refused as well.
    for (const auto& f : faelle) {
        for (const char* name : {".svg", ".x"}) {
            meldungen.clear();
            // A name that is only a dot and an extension is refused with the invalid-name text on
            // every tab.
            s.namensfeld(f.r)->setText(QLatin1String(name));
            s.findChild<QPushButton*>(f.knopf)->click();
            ASSERT_EQ(meldungen.size(), 1u) << f.name << name;
            EXPECT_EQ(meldungen[0].text, QStringLiteral("Der Dateiname %1 ist ungültig. Bitte geben Sie einen "
                                                        "einzelnen Dateinamen ein.")
                                             .arg(QLatin1String(name)))
                << f.name;
        }
    }
    // No name at all, or blanks: the user is asked for one, not told that
    // the extension alone is no name.
    for (const auto& f : faelle) {
        for (const char* name : {"", "   "}) {
            meldungen.clear();
            // Empty and blank names get the request for a name on every tab.
            s.namensfeld(f.r)->setText(QLatin1String(name));
            s.findChild<QPushButton*>(f.knopf)->click();
            ASSERT_EQ(meldungen.size(), 1u) << f.name << " '" << name << "'";
            EXPECT_EQ(meldungen[0].text, QStringLiteral("Bitte geben Sie einen Dateinamen ein.")) << f.name;
        }
    }
    s.setzeBlatt(Speichneu::Intern, 1);
    for (const char* name : {"", "   "}) {
        meldungen.clear();
        s.namensfeld(Speichneu::Intern)->setText(QLatin1String(name));
        // The load button asks for a name in the same way.
        s.findChild<QPushButton*>("Command3")->click();
        ASSERT_EQ(meldungen.size(), 1u) << "Laden '" << name << "'";
        EXPECT_EQ(meldungen[0].text, QStringLiteral("Bitte geben Sie einen Dateinamen ein."));
    }
    // No hidden file was made in the work folder or any subfolder.
    for (const char* unter : {"", "bmp", "fkt", "tex"})
        EXPECT_TRUE(QDir(ordner.datei(unter)).entryList({".*"}, QDir::Files | QDir::Hidden).isEmpty()) << unter;

    // In English.
    kxtest::spracheSetzen("english");
    meldungen.clear();
    s.namensfeld(Speichneu::Intern)->setText("weg");
    // The folder fkt/weg.fkt from above still blocks the save, so the English title and text
    // appear.
    s.internSpeichern();
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].titel, "Error while saving");
    EXPECT_TRUE(meldungen[0].text.startsWith("The file weg.fkt could not be saved."));
}

TEST_F(SpeichneuTest, TexDateiUndSkriptansicht)
{
    blattMitDreiObjekten(1);
    Speichneu& s = dialog();
    s.namensfeld(Speichneu::Tex)->setText("kurve");
    s.findChild<QPushButton*>("Command7")->click();
    EXPECT_TRUE(meldungen.empty());
    const QByteArray roh = inhalt(ordner.datei("tex/kurve.tex"));
    // The file is the TeX buffer's text with one CRLF added.
    EXPECT_EQ(roh, QByteArray::fromStdString(renderZustand().texPuffer.text()) + "\r\n");
    // The FX marker comes last, just before the closing picture line.
    EXPECT_TRUE(roh.endsWith("%FX x^2\r\n\\end{picture}\r\n\r\n"));

    // Command8 opens the script view, which shows the same text.
    s.findChild<QPushButton*>("Command8")->click();
    auto* ansicht = Fensterregister::instanz().offenAls<TexTextForm>("TexTextForm");
    ASSERT_NE(ansicht, nullptr);
    const QString gezeigt = ansicht->text2()->toPlainText();
    EXPECT_TRUE(gezeigt.contains("%FX x^2"));
    EXPECT_TRUE(gezeigt.trimmed().endsWith("\\end{picture}"));
}

TEST_F(SpeichneuTest, TexOhneKoordinatensystemWirdAbgelehnt)
{
    KoordinatensystemAnlegen(1);
    // The complex-number window's arrows stand in place of the axes.
    BlattObjekte& t = blattZustand().blattObjekte;
    // Field 2 of object 1 holds its kind; making it KOMPLEX leaves the sheet without a coordinate
    // system.
    t.setzen(1, 1, 2, Zelle(Objektart::KOMPLEX));
    Speichneu& s = dialog();
    s.namensfeld(Speichneu::Tex)->setText("pfeile");
    // The save is refused with one message and writes nothing.
    s.texSpeichern();
    nurMeldung("TEX - Export",
               "Dieses Blatt hat kein Koordinatensystem und kann nicht als TEX - Bild gespeichert werden.");
    EXPECT_FALSE(QFile::exists(ordner.datei("tex/pfeile.tex")));

    meldungen.clear();
    // Showing the script is refused as well and opens no view.
    s.texAnzeigen();
    EXPECT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(Fensterregister::instanz().offen("TexTextForm"), nullptr);

    kxtest::spracheSetzen("english");
    meldungen.clear();
    s.texSpeichern();
    nurMeldung("TeX export", "This sheet has no coordinate system and cannot be exported as a TeX picture.");
}

TEST_F(SpeichneuTest, SvgDateiVorschauUndBrowser)
{
    blattMitDreiObjekten(1);
    Speichneu& s = dialog();
    s.namensfeld(Speichneu::Svg)->setText("grafik");
    s.findChild<QPushButton*>("Command10")->click();
    const QByteArray roh = inhalt(ordner.datei("grafik.svg"));
    // The file starts with the XML line, a generator comment and the svg element with width 341
    // and height 281.
    EXPECT_TRUE(roh.startsWith("<?xml version=\"1.0\" standalone=\"no\"?>\r\n"
                               "<!-- generated by Kurvanix Version 5 2 -->\r\n"
                               "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"341\" height=\"281\" >\r\n"));
    EXPECT_TRUE(roh.contains("<!-- FX x^2 -->\r\n"));
    EXPECT_TRUE(roh.endsWith("\r\n</svg>\r\n"));

    // The viewer preview writes tmp.svg in the work folder and starts vistrel with its name.
    s.findChild<QPushButton*>("Command9")->click();
    EXPECT_EQ(gestartet, QStringList({"vistrel tmp.svg"}));
    const QByteArray vorschau = inhalt(ordner.datei("tmp.svg"));
    EXPECT_TRUE(vorschau.contains("Version 5 2"));
    EXPECT_TRUE(vorschau.endsWith("</svg>\r\n"));

    // The browser preview rewrites tmp.svg with a generator line different from the viewer's, then
    // opens it by its full path.
    s.findChild<QPushButton*>("Command13")->click();
    EXPECT_EQ(geoeffnet, QStringList({QDir(ordner.pfad()).filePath("tmp.svg")}));
    EXPECT_TRUE(inhalt(ordner.datei("tmp.svg")).contains("<!-- generated by Kurvanix Version 5 4 -->\r\n"));
    EXPECT_TRUE(meldungen.empty());

    // A viewer that does not start is reported.
    starterGelingt = false;
    // A failed start gives one message naming the program.
    s.svgAnzeigen();
    nurMeldung("SVG", "Das Programm vistrel konnte nicht gestartet werden.");
}

TEST_F(SpeichneuTest, StrichstaerkenNurAlsZahlen)
{
    blattMitDreiObjekten(1);
    ShellZustand& sh = shellZustand();
    sh.strichstaerkeGraph = "1.0";
    sh.strichstaerkeAbleitung1 = "1.0";
    sh.strichstaerkeAbleitung2 = "1.0";
    sh.strichstaerkeAsymptote = "2";
    sh.strichstaerkePol = "1.5";
    Speichneu& s = dialog();
    // Box 5 takes a decimal comma and stores "2.5", and box 7 is trimmed to "3". "dick", an empty
    // box and "-1" are not taken.
    s.strichfeld(5)->setText("2,5");
    s.strichfeld(6)->setText("dick");
    s.strichfeld(7)->setText(" 3 ");
    s.strichfeld(8)->setText("");
    s.strichfeld(9)->setText("-1");
    // The stroke boxes are read when the preview starts.
    s.svgAnzeigen();

    EXPECT_EQ(sh.strichstaerkeGraph, "2.5");
    EXPECT_EQ(sh.strichstaerkeAbleitung1, "1.0");
    EXPECT_EQ(sh.strichstaerkeAbleitung2, "3");
    EXPECT_EQ(sh.strichstaerkeAsymptote, "2");
    EXPECT_EQ(sh.strichstaerkePol, "1.5");
    // The boxes show what holds; the user learns which entries were not taken.
    EXPECT_EQ(s.strichfeld(6)->text(), "1.0");
    // A rejected box is reset to the value kept, so box 9 goes back to "1.5".
    EXPECT_EQ(s.strichfeld(9)->text(), "1.5");
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].titel, "Strichstärke");
    EXPECT_EQ(meldungen[0].text,
              "Strichstärke f ' (x): \"dick\" ist keine Zahl; der bisherige Wert \"1.0\" bleibt.\n"
              "Strichstärke Asym.: \"\" ist keine Zahl; der bisherige Wert \"2\" bleibt.\n"
              "Strichstärke Pol: \"-1\" ist keine Zahl; der bisherige Wert \"1.5\" bleibt.");
    // The preview still shows.
    EXPECT_EQ(gestartet.size(), 1);
}

TEST_F(SpeichneuTest, StrichstaerkenUndBildbreiteInsProfil)
{
    ShellZustand& sh = shellZustand();
    // The standard profile, written to a path inside the work folder.
    standardProfilSetzen(sh);
    sh.profilPfad = ordner.datei("eigen.pro");
    Speichneu& s = dialog();
    s.hScroll(3)->setValue(500);
    s.strichfeld(5)->setText("0,75");
    // Command14 writes the widths and the picture width to the profile: "0,75" is stored as
    // "0.75", and bar 3's 500 as the width.
    s.findChild<QPushButton*>("Command14")->click();
    EXPECT_TRUE(meldungen.empty());
    EXPECT_EQ(sh.strichstaerkeGraph, "0.75");
    EXPECT_TRUE(sh.svgBildbreite.istZahl());
    EXPECT_EQ(sh.svgBildbreite.ganzzahl(), 500);

    ShellZustand gelesen;
    // Reading the written profile back gives the same two values.
    ASSERT_TRUE(ProfilLesen(sh.profilPfad, gelesen));
    EXPECT_EQ(gelesen.svgBildbreite.ganzzahl(), 500);
    EXPECT_EQ(gelesen.strichstaerkeGraph, "0.75");

    // A profile that cannot be written is reported.
    sh.profilPfad = ordner.datei("fehlt/eigen.pro");
    // The folder of this path does not exist; the message starts with the path in native
    // separators.
    s.strichstaerkenSpeichern();
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_TRUE(meldungen[0].text.startsWith("Die Einstellungen konnten nicht gespeichert werden.\n"
                                             + QDir::toNativeSeparators(sh.profilPfad)));
}

TEST_F(SpeichneuTest, LoeschenGenauDieEineDatei)
{
    Speichneu& s = dialog();
    // A file "a" without extension next to a.fkt shows which one a delete hits.
    for (const char* n : {"fkt/a.fkt", "fkt/b.fkt", "fkt/a"})
        schreiben(ordner.datei(n), "x");
    auto dateien = [&] { return QDir(ordner.datei("fkt")).entryList(QDir::Files, QDir::Name); };

    // The name box's text as it stands, no extension added.
    s.namensfeld(Speichneu::Intern)->setText("a");
    // Command4 deletes exactly "a" and leaves a.fkt.
    s.findChild<QPushButton*>("Command4")->click();
    EXPECT_EQ(dateien(), QStringList({"a.fkt", "b.fkt"}));

    // A pattern deletes nothing.
    for (const char* muster : {"*.fkt", "?.fkt", "a*"}) {
        meldungen.clear();
        // Any name with * or ? is refused with one message and deletes nothing.
        s.namensfeld(Speichneu::Intern)->setText(muster);
        s.loeschen(Speichneu::Intern);
        EXPECT_EQ(dateien(), QStringList({"a.fkt", "b.fkt"})) << muster;
        nurMeldung("Löschen",
                   "Bitte wählen Sie eine einzelne Datei aus. Ein Name mit * oder ? wird nicht gelöscht.");
    }

    s.namensfeld(Speichneu::Intern)->setText("a.fkt");
    meldungen.clear();
    // The full name deletes that one file without a message.
    s.loeschen(Speichneu::Intern);
    EXPECT_EQ(dateien(), QStringList({"b.fkt"}));
    EXPECT_TRUE(meldungen.empty());

    // What cannot be deleted is reported: a missing file, a folder.
    QDir(ordner.datei("fkt")).mkdir("ordner");
    // a.fkt is gone by now and "ordner" is a folder: both give the failure message, and the folder
    // stays.
    for (const char* name : {"a.fkt", "ordner"}) {
        meldungen.clear();
        s.namensfeld(Speichneu::Intern)->setText(name);
        s.loeschen(Speichneu::Intern);
        nurMeldung("Fehler beim Löschen", QString("Die Datei ") + name + " konnte nicht gelöscht werden.");
    }
    EXPECT_TRUE(QFileInfo(ordner.datei("fkt/ordner")).isDir());

    // Every tab deletes in its own folder.
    schreiben(ordner.datei("bmp/x.BMP"), "x");
    schreiben(ordner.datei("x.svg"), "x");
    // BMP deletes with Befehl1 in its subfolder, SVG with Command11 in the work folder.
    s.namensfeld(Speichneu::Bmp)->setText("x.BMP");
    s.findChild<QPushButton*>("Befehl1")->click();
    s.namensfeld(Speichneu::Svg)->setText("x.svg");
    s.findChild<QPushButton*>("Command11")->click();
    EXPECT_FALSE(QFile::exists(ordner.datei("bmp/x.BMP")));
    EXPECT_FALSE(QFile::exists(ordner.datei("x.svg")));
}

// The name box names one file of the listed folder: a name with a folder in
// it never saves, loads or deletes a file elsewhere.
TEST_F(SpeichneuTest, NameMitOrdnerBleibtImGewaehltenOrdner)
{
    blattMitDreiObjekten(1);
    Speichneu& s = dialog();
    QDir(ordner.datei("fkt")).mkdir("unter");
    // A sheet file of one coordinate system, which loads.
    const QByteArray gueltig = "1\r\nKS\r\n" + QByteArray("\r\n").repeated(19);
    // The count 1, the kind KS and 19 empty fields: the same content outside the list's folder and
    // below it.
    schreiben(ordner.datei("draussen.fkt"), gueltig);
    schreiben(ordner.datei("fkt/unter/drin.fkt"), gueltig);
    const QString absolut = ordner.datei("absolut.fkt");
    // A parent folder, a subfolder, a backslash separator, an absolute path and the parent alone.
    const QString namen[] = {"../draussen.fkt", "unter/drin.fkt", "..\\draussen.fkt", absolut, ".."};
    auto ungueltig = [](const QString& name) {
        return "Der Dateiname " + name + " ist ungültig. Bitte geben Sie einen einzelnen Dateinamen ein.";
    };
    for (const auto& f : speicherReiter) {
        for (const QString& name : namen) {
            SCOPED_TRACE(QString("%1 %2").arg(f.name, name).toStdString());
            meldungen.clear();
            antwort = true;
            s.namensfeld(f.r)->setText(name);
            // The overwrite answer is yes, so only the name check can stop the save.
            s.findChild<QPushButton*>(f.knopf)->click();
            nurMeldung("Speichern", ungueltig(name));

            meldungen.clear();
            // Deleting under the same name reports a failure and removes nothing.
            s.loeschen(f.r);
            nurMeldung("Fehler beim Löschen", "Die Datei " + name + " konnte nicht gelöscht werden.");
        }
    }
    s.setzeBlatt(Speichneu::Intern, 1);
    for (const QString& name : namen) {
        meldungen.clear();
        s.namensfeld(Speichneu::Intern)->setText(name);
        // Loading refuses the name too, so sheet 1 keeps its three objects.
        s.findChild<QPushButton*>("Command3")->click();
        nurMeldung("Speichern", ungueltig(name));
    }
    // The files outside and below are untouched, and the absolute path was never created.
    EXPECT_EQ(inhalt(ordner.datei("draussen.fkt")), gueltig);
    EXPECT_EQ(inhalt(ordner.datei("fkt/unter/drin.fkt")), gueltig);
    EXPECT_FALSE(QFile::exists(absolut));
    EXPECT_EQ(blattZustand().blattObjekte.anzahl(1), 3);
}

TEST_F(SpeichneuTest, OrdnerwechselUndDateiauswahl)
{
    Speichneu& s = dialog();
    // A missing folder is refused, and the tab keeps its folder.
    EXPECT_FALSE(s.setzeOrdner(Speichneu::Intern, ordner.datei("gibtsnicht")));
    EXPECT_EQ(s.ordner(Speichneu::Intern), ordner.datei("fkt"));
    // A file is refused as a folder as well.
    EXPECT_FALSE(s.setzeOrdner(Speichneu::Intern, ordner.datei("fkt/a.fkt")));

    QDir(ordner.pfad()).mkdir("neu");
    ASSERT_TRUE(s.setzeOrdner(Speichneu::Intern, ordner.datei("neu")));
    EXPECT_EQ(s.ordner(Speichneu::Intern), ordner.datei("neu"));
    s.namensfeld(Speichneu::Intern)->setText("x");
    // A name typed now is joined with the new folder and gets .fkt.
    EXPECT_EQ(s.dateiPfad(Speichneu::Intern), ordner.datei("neu/x.fkt"));
    // The drive list shows a volume that holds the folder.
    const QString laufwerk = s.laufwerk(Speichneu::Intern)->currentData().toString();
    // The drive entry's data is a path that the folder's path starts with.
    EXPECT_TRUE(ordner.datei("neu").startsWith(laufwerk)) << laufwerk.toStdString();

    // Choosing a file in the list puts its name into the name box.
    schreiben(ordner.datei("neu/wahl.fkt"), "x");
    auto* modell = qobject_cast<QFileSystemModel*>(s.dateiliste(Speichneu::Intern)->model());
    ASSERT_NE(modell, nullptr);
    // Selecting the file's index in the list fills the name box with its name.
    s.dateiliste(Speichneu::Intern)->setCurrentIndex(modell->index(ordner.datei("neu/wahl.fkt")));
    EXPECT_EQ(s.namensfeld(Speichneu::Intern)->text(), "wahl.fkt");

    // Choosing a drive moves the lists to its root.
    emit s.laufwerk(Speichneu::Svg)->activated(s.laufwerk(Speichneu::Svg)->currentIndex());
    // Activating the SVG tab's current drive moves its folder to that drive's root, the same path
    // the intern tab's drive shows.
    EXPECT_EQ(s.ordner(Speichneu::Svg), laufwerk);
}

TEST_F(SpeichneuTest, SchliessenVerwirftDieEinstellungen)
{
    Fensterregister& reg = Fensterregister::instanz();
    // Shown through the registry by name, so the registry's factory makes the window.
    reg.eintragen(speichneuEintrag());
    auto* s = qobject_cast<Speichneu*>(reg.zeigen("Speichneu"));
    ASSERT_NE(s, nullptr);
    s->hScroll(1)->setValue(3);
    s->hScroll(3)->setValue(800);
    // Command5 closes the window, whose deletion is deferred, so deferred deletes run before the
    // registry is checked.
    s->findChild<QPushButton*>("Command5")->click();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(reg.offen("Speichneu"), nullptr);
    // The TeX value changed through bar 1 is back at 15 after closing.
    EXPECT_EQ(renderZustand().texBezierJeLauf, 15);

    // A new window shows the start values, not the 3 and 800 set before.
    s = qobject_cast<Speichneu*>(reg.zeigen("Speichneu"));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->hScroll(1)->value(), 15);
    EXPECT_EQ(s->hScroll(3)->value(), 340);
    EXPECT_EQ(shellZustand().hilfeThema, "SPEICHERN");
}

TEST(Speichneu, EintragImFensterregister)
{
    const Fenstereintrag e = speichneuEintrag();
    EXPECT_EQ(e.name, "Speichneu");
    EXPECT_EQ(e.titelDe, "Speichern");
    EXPECT_EQ(e.hilfeThema, "SPEICHERN");
    EXPECT_EQ(e.fokus, "SSTab1");
    ASSERT_TRUE(e.fabrik);
    // The factory's widget is owned here and freed at the end; it must have a child with the focus
    // name.
    std::unique_ptr<QWidget> w(e.fabrik());
    ASSERT_NE(qobject_cast<Speichneu*>(w.get()), nullptr);
    EXPECT_NE(w->findChild<QWidget*>(e.fokus), nullptr);
}

// The dialog's own overwrite question (no test answer set): "Ja" and "Nein"
// from the program, not from Qt's translations; "Nein" keeps the file.
TEST_F(SpeichneuTest, UeberschreibenFragtMitJaUndNein)
{
    blattMitDreiObjekten(1);
    // A dialog without the hooks from dialog(), so its own overwrite question runs.
    Speichneu s;
    s.aktivieren();
    QStringList knoepfe;
    // The replacement gets the real message box, notes its buttons without the '&' of their
    // shortcuts, and answers No.
    setzeNachrichtenersatz([&knoepfe](QMessageBox& box) {
        for (QAbstractButton* b : box.buttons())
            knoepfe << b->text().remove(QLatin1Char('&'));
        return QMessageBox::No;
    });
    schreiben(ordner.datei("fkt/test.fkt"), "alt");
    s.namensfeld(Speichneu::Intern)->setText("test");
    s.findChild<QPushButton*>("Command2")->click();
    // Removed after the click, so it answers no later box.
    setzeNachrichtenersatz({});
    // Sorted, so the order of the buttons does not matter.
    knoepfe.sort();
    EXPECT_EQ(knoepfe, QStringList({"Ja", "Nein"}));
    EXPECT_EQ(inhalt(ordner.datei("fkt/test.fkt")), "alt");
}

// Every tab's folder tree opens at its folder: expanded down to it, the
// folder chosen, and in view once the lazily read folders have arrived.
TEST_F(SpeichneuTest, OrdnerbaumZeigtDenAktuellenOrdner)
{
    // The folder lies between many others, out of view unless scrolled to.
    QDir basis(ordner.pfad());
    // 120 sibling folders, a00 to a59 and z00 to z59, sort around m, so m/tief starts out of view.
    for (int i = 0; i < 60; ++i) {
        basis.mkdir(QStringLiteral("a%1").arg(i, 2, 10, QLatin1Char('0')));
        basis.mkdir(QStringLiteral("z%1").arg(i, 2, 10, QLatin1Char('0')));
    }
    basis.mkpath(QStringLiteral("m/tief"));
    Speichneu& s = dialog();
    for (int r = Speichneu::Bmp; r <= Speichneu::Svg; ++r)
        ASSERT_TRUE(s.setzeOrdner(Speichneu::Reiter(r), ordner.datei("m/tief")));
    // Shown at a fixed size, so each tree has a viewport to scroll within.
    s.resize(640, 420);
    s.show();
    for (int r = Speichneu::Bmp; r <= Speichneu::Svg; ++r) {
        SCOPED_TRACE(r);
        s.sstab1()->setCurrentIndex(r);
        QTreeView* baum = s.verzeichnis(Speichneu::Reiter(r));
        auto* modell = qobject_cast<QFileSystemModel*>(baum->model());
        ASSERT_NE(modell, nullptr);
        // In the middle of the tree's view, where the eye finds it.
        auto imBlick = [&] {
            // True when the current row lies fully inside the viewport vertically, its left edge
            // is visible, and its centre is at most two rows from the viewport's centre.
            const QModelIndex i = baum->currentIndex();
            const QRect r = baum->visualRect(i);
            // Its row within the view, its name from the start (the column
            // is as wide as the longest name and scrolls sideways).
            const QRect v = baum->viewport()->rect();
            return i.isValid() && r.top() >= v.top() && r.bottom() <= v.bottom() && v.contains(r.topLeft())
                   && std::abs(r.center().y() - baum->viewport()->rect().center().y()) <= 2 * r.height();
        };
        // The file system model fills the tree in the background.
        kxtest::warteBis(imBlick, kxtest::kSofortMs);
        // warteBis above polls until the row is in view or kSofortMs passes; the checks below fail
        // if the time ran out.
        const QModelIndex hier = baum->currentIndex();
        EXPECT_EQ(QDir::cleanPath(modell->filePath(hier)), s.ordner(Speichneu::Reiter(r)));
        // Every ancestor up to the tree's root must be expanded.
        for (QModelIndex p = hier.parent(); p.isValid() && p != baum->rootIndex(); p = p.parent())
            EXPECT_TRUE(baum->isExpanded(p)) << modell->filePath(p).toStdString();
        EXPECT_TRUE(imBlick());
    }
}

// The name a load takes: the typed one with the kind's extension in any
// case, the kind's extension added to a name without one, nothing for a
// name with another extension.
TEST(Ladename, EndungWirdErgaenztOderMussPassen)
{
    struct Fall {
        const char* name;
        const char* endung;
        std::optional<const char*> geladen;
    };
    // "pyramide." gets ".drt" after its trailing dot. "HAUS.DRT" keeps its case, because the
    // extension matches in any case. "drtmodell" has no dot and gets ".drt". "haus.drt.txt" ends
    // in .txt and gives no name.
    const Fall faelle[] = {
        {"pyramide", ".drt", "pyramide.drt"},
        {"pyramide.", ".drt", "pyramide.drt"},
        {"haus.drt", ".drt", "haus.drt"},
        {"HAUS.DRT", ".drt", "HAUS.DRT"},
        {"a.b.drt", ".drt", "a.b.drt"},
        {"drtmodell", ".drt", "drtmodell.drt"},
        {"haus.bmp", ".drt", std::nullopt},
        {"haus.drt.txt", ".drt", std::nullopt},
        {"kstbild.bmp", ".kst", std::nullopt},
        {"dreieck", ".kst", "dreieck.kst"},
    };
    for (const Fall& f : faelle) {
        const std::optional<QString> n = kx::ladename(QString::fromUtf8(f.name), QString::fromUtf8(f.endung));
        ASSERT_EQ(n.has_value(), f.geladen.has_value()) << f.name;
        if (n) {
            EXPECT_EQ(*n, QString::fromUtf8(*f.geladen)) << f.name;
        }
    }
}

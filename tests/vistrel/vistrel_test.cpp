/*
 * Checks how the viewer window opens SVG drawings, HTML pages and VRML scenes, and what it shows
 * when a file cannot be shown. Each test builds a VistrelFenster, calls oeffnen with a path, and
 * checks the returned Fehler, which view became the central widget, the window title and the text
 * of meldung(). The fixture gives every test its own temporary folder; schreiben puts files into
 * it, and ImOrdner makes it the current directory for the cases that pass a bare file name. Where
 * one window opens several files in turn, each open replaces the view and any menu of the one
 * before.
 */
#include "VistrelFenster.h"

#include "VrmlAnsicht.h"
#include "common/Dateizugriff.h"
#include "formelsatz/Seitenansicht.h"
#include "formelsatz/algebraseite.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QSvgRenderer>
#include <QSvgWidget>
#include <QTemporaryDir>

using vistrel::Fehler;
using vistrel::Sprache;
using vistrel::VistrelFenster;

namespace {

// A small valid drawing with CR LF line ends and a non-ASCII character in its text; its width and
// height attributes give the renderer's default size of 200 by 100 that the tests expect.
const QByteArray gutesSvg =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"200\" height=\"100\">\r\n"
    "<polyline points=\"0,0 100,50 200,0\" stroke=\"#ff0000\" fill=\"none\"/>\r\n"
    "<text x=\"10\" y=\"90\">f(x) = x²</text>\r\n"
    "</svg>\r\n";

// A failed open is a fatal failure that leaves only this helper, not the calling test. The file is
// closed when f goes out of scope, so its bytes are on disk before the window reads it.
void schreiben(const QString& pfad, const QByteArray& inhalt)
{
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(inhalt);
}

// Makes a folder the current directory while the object lives.
class ImOrdner {
public:
    // The current directory belongs to the whole process, so it is set back when the object dies;
    // declared after the window, it is restored before the fixture's folder is removed.
    explicit ImOrdner(const QString& pfad) : alt_(QDir::currentPath()) { QDir::setCurrent(pfad); }
    ~ImOrdner() { QDir::setCurrent(alt_); }
private:
    QString alt_;
};

// Each test gets a fresh temporary folder, removed with the fixture; datei names a path inside it.
class Vistrel : public ::testing::Test {
protected:
    QString datei(const QString& name) const { return ordner.filePath(name); }
    QTemporaryDir ordner;
};

} // namespace

// A window given no file shows no view and no message label, and its title is the bare program
// name.
TEST_F(Vistrel, OhneDateiBleibtDasFensterLeer)
{
    VistrelFenster f;
    EXPECT_EQ(f.windowTitle(), "Vistrel");
    EXPECT_EQ(f.svgAnsicht(), nullptr);
    EXPECT_TRUE(f.meldung().isEmpty());
    EXPECT_EQ(f.findChild<QLabel*>(), nullptr);
}

TEST_F(Vistrel, GueltigeSvgDateiWirdGezeigt)
{
    // The endings are matched without regard to case.
    for (const QString name : {"tmp.svg", "BILD.SVG"}) {
        SCOPED_TRACE(name.toStdString());
        schreiben(datei(name), gutesSvg);
        VistrelFenster f;
        // Keiner means the file was shown, and then the message stays empty.
        EXPECT_EQ(f.oeffnen(datei(name)), Fehler::Keiner);
        ASSERT_NE(f.svgAnsicht(), nullptr);
        EXPECT_TRUE(f.svgAnsicht()->renderer()->isValid());
        EXPECT_EQ(f.svgAnsicht()->renderer()->defaultSize(), QSize(200, 100));
        EXPECT_TRUE(f.windowTitle().contains(name));
        EXPECT_TRUE(f.meldung().isEmpty());
    }
}

TEST_F(Vistrel, RelativerNameGiltImAktuellenOrdner)
{
    // The program is started with the work folder as working directory and
    // gets "tmp.svg" without a path.
    schreiben(datei("tmp.svg"), gutesSvg);
    ImOrdner hier(ordner.path());
    VistrelFenster f;
    // The bare name is found only because ImOrdner made the test folder the current directory.
    EXPECT_EQ(f.oeffnen("tmp.svg"), Fehler::Keiner);
    ASSERT_NE(f.svgAnsicht(), nullptr);
    EXPECT_TRUE(f.svgAnsicht()->renderer()->isValid());
}

TEST_F(Vistrel, NichtAnzeigbareDateienGebenEineMeldung)
{
    // A folder with an SVG ending exists as a path but cannot be read as a file, which gives
    // Unlesbar rather than Fehlt.
    QDir(ordner.path()).mkdir("ordner.svg");
    struct Fall {
        const char* name;
        const char* inhalt; // nullptr: the file is not created
        Fehler fehler;
        const char* grund;
    };
    // The last two cases hold text or even a valid drawing, yet give Unbekannt: the ending alone
    // decides the kind of file, so content never rescues a wrong or missing ending.
    const Fall faelle[] = {
        {"fehlt.svg", nullptr, Fehler::Fehlt, "Die SVG-Datei ist nicht vorhanden."},
        {"abgebrochen.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\"><line x1=", Fehler::Ungueltig,
         "Sie ist keine gültige SVG-Datei."},
        {"leer.svg", "", Fehler::Ungueltig, "Sie ist keine gültige SVG-Datei."},
        {"kein_svg.svg", "<html><body>Hallo</body></html>", Fehler::Ungueltig, "Sie ist keine gültige SVG-Datei."},
        {"binaer.svg", "\x89PNG\r\n\x1a\n\x01\x02", Fehler::Ungueltig, "Sie ist keine gültige SVG-Datei."},
        {"ordner.svg", nullptr, Fehler::Unlesbar, "Sie kann nicht gelesen werden."},
        {"szene.xyz", "irgendwas", Fehler::Unbekannt, "Dateien dieser Art kann das Programm nicht anzeigen."},
        {"ohne_endung", "<svg xmlns=\"http://www.w3.org/2000/svg\"/>", Fehler::Unbekannt,
         "Dateien dieser Art kann das Programm nicht anzeigen."},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const QString pfad = datei(fall.name);
        if (fall.inhalt)
            schreiben(pfad, QByteArray(fall.inhalt));
        VistrelFenster f;
        EXPECT_EQ(f.oeffnen(pfad), fall.fehler);
        EXPECT_EQ(f.svgAnsicht(), nullptr);
        // The message is a heading line naming the path, then a newline and the reason for the
        // case.
        EXPECT_EQ(f.meldung(), QStringLiteral("Die Datei \"%1\" konnte nicht angezeigt werden.\n").arg(pfad)
                                   + QString::fromUtf8(fall.grund));
        EXPECT_TRUE(f.windowTitle().contains(QString::fromUtf8(fall.name)));
        // On failure the label named "meldung" takes the place of the view as the central widget.
        auto* label = f.findChild<QLabel*>("meldung");
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label, f.centralWidget());
    }
}

TEST_F(Vistrel, HtmlSeiteMitIhrenFormeln)
{
    // The algebra window hands over the full path of its page; the view
    // shows its formulas typeset, on the page's background.
    QDir(ordner.path()).mkdir("Formel");
    const QString pfad = datei("Formel/algebramathml.htm");
    // Two pairs of expressions give four formulas on the page, and the test expects the last one
    // in the second colour.
    schreiben(pfad, kxtest::algebraSeite({{"(a+b)^2", "a^2+2ab+b^2"}, {"sqr(x)*sqr(x)", "x"}}, "#FFFFE7", "#FF0000"));
    VistrelFenster f;
    EXPECT_EQ(f.oeffnen(pfad), Fehler::Keiner);
    kx::Seitenansicht* seite = f.seitenAnsicht();
    ASSERT_NE(seite, nullptr);
    EXPECT_EQ(f.centralWidget(), seite);
    EXPECT_TRUE(f.windowTitle().contains("algebramathml.htm"));
    EXPECT_EQ(seite->seitenpfad(), pfad);
    ASSERT_EQ(seite->formeln().size(), 4u);
    for (const auto& formel : seite->formeln())
        EXPECT_TRUE(formel.darstellbar);
    EXPECT_EQ(seite->formeln()[3].farbe, QColor(255, 0, 0));
    EXPECT_EQ(seite->hintergrund(), QColor(0xFF, 0xFF, 0xE7));

    // A page named relative to the working folder ("HTML" too), and the
    // drawing of the construction window still as a drawing.
    schreiben(datei("seite.HTML"), "<html><body><h1>Titel</h1></body></html>");
    schreiben(datei("tmpkst.svg"), gutesSvg);
    // Declared after the window, so the folder stays current while the same window opens the
    // relative names below.
    ImOrdner hier(ordner.path());
    // The ending is matched without regard to case here too; the page's plain text is only its
    // heading.
    EXPECT_EQ(f.oeffnen("seite.HTML"), Fehler::Keiner);
    ASSERT_NE(f.seitenAnsicht(), nullptr);
    EXPECT_EQ(f.seitenAnsicht()->toPlainText(), "Titel");
    EXPECT_EQ(f.oeffnen("tmpkst.svg"), Fehler::Keiner);
    // Opening a drawing in the same window drops the page view and puts the SVG view in its place.
    EXPECT_EQ(f.seitenAnsicht(), nullptr);
    ASSERT_NE(f.svgAnsicht(), nullptr);
    EXPECT_TRUE(f.svgAnsicht()->renderer()->isValid());
}

TEST_F(Vistrel, HtmlSeitenDieNichtGehenGebenEineMeldung)
{
    QFile gross(datei("gross.htm"));
    ASSERT_TRUE(gross.open(QIODevice::WriteOnly));
    // One byte above the page limit; resize fills the file without writing content, so only its
    // size can cause the refusal.
    ASSERT_TRUE(gross.resize(kx::groessteSeite + 1));
    gross.close();
    QDir(ordner.path()).mkdir("ordner.html");
    struct Fall {
        const char* name;
        Fehler fehler;
        QString grund;
    };
    const Fall faelle[] = {
        {"fehlt.htm", Fehler::Fehlt, "Die HTML-Datei ist nicht vorhanden."},
        {"ordner.html", Fehler::Unlesbar, "Sie kann nicht gelesen werden."},
        {"gross.htm", Fehler::ZuGross, kx::dateigrundText(kx::Dateigrund::ZuGross, false)},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        VistrelFenster f;
        EXPECT_EQ(f.oeffnen(datei(fall.name)), fall.fehler);
        EXPECT_EQ(f.seitenAnsicht(), nullptr);
        EXPECT_EQ(f.meldung(),
                  QStringLiteral("Die Datei \"%1\" konnte nicht angezeigt werden.\n").arg(datei(fall.name)) + fall.grund);
    }
}

// In English both the heading and the reason change, and the path still stands between quotes.
TEST_F(Vistrel, MeldungAufEnglisch)
{
    VistrelFenster f(Sprache::Englisch);
    f.oeffnen(datei("fehlt.svg"));
    EXPECT_EQ(f.meldung(),
              QStringLiteral("The file \"%1\" could not be shown.\nThe SVG file does not exist.").arg(datei("fehlt.svg")));
}

TEST_F(Vistrel, EinNameMitMarkupWirdAlsTextGezeigt)
{
    VistrelFenster f;
    // The file does not exist; the point is that its name, with tags in it, appears literally in
    // the label because the label takes plain text.
    f.oeffnen(datei("<b>fett</b>.svg"));
    auto* label = f.findChild<QLabel*>("meldung");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    EXPECT_TRUE(label->text().contains("<b>fett</b>.svg"));
}

// ---- VRML scenes -----------------------------------------------------------------

const QByteArray guteSzene = "#VRML V2.0 utf8\r\n"
                             "Background { skyColor 0 0 1 }\r\n"
                             "Viewpoint { position 0 0 10 description \"Vorn & oben\" }\r\n"
                             "Viewpoint { position 0 0 -10 orientation 0 1 0 3.14159 }\r\n"
                             "Shape { geometry IndexedFaceSet { coord Coordinate { point [ -2 -2 0, 2 -2 0, 2 2 0, -2 2 0 ] }\r\n"
                             "  coordIndex [ 0 1 2 3 ] } }\r\n";

// Runs in both languages, since the menu title and the fallback entry names depend on it.
TEST_F(Vistrel, VrmlSzeneMitBlickpunktMenue)
{
    schreiben(datei("tmp.wrl"), guteSzene);
    for (const Sprache sprache : {Sprache::Deutsch, Sprache::Englisch}) {
        const bool de = sprache == Sprache::Deutsch;
        VistrelFenster f(sprache);
        EXPECT_EQ(f.oeffnen(datei("tmp.wrl")), Fehler::Keiner);
        EXPECT_TRUE(f.meldung().isEmpty());
        EXPECT_EQ(f.svgAnsicht(), nullptr);
        vrml::VrmlAnsicht* ansicht = f.vrmlAnsicht();
        ASSERT_NE(ansicht, nullptr);
        EXPECT_EQ(f.centralWidget(), ansicht);
        EXPECT_TRUE(f.windowTitle().contains("tmp.wrl"));
        // The square from the front (white, unlit) on the blue sky.
        ansicht->resize(200, 200);
        // The square spans -2 to 2 in front of the first camera at z 10, so the centre pixel is
        // the white square and the corner the sky colour; the mask drops the alpha byte.
        const QImage bild = ansicht->bild();
        EXPECT_EQ(bild.pixel(100, 100) & 0xffffff, 0xffffffu);
        EXPECT_EQ(bild.pixel(0, 0) & 0xffffff, 0x0000ffu);

        // The viewpoint menu: the descriptions, a number where there is none.
        QMenu* menue = f.blickpunktMenue();
        ASSERT_NE(menue, nullptr);
        EXPECT_EQ(menue->title(), de ? "&Blickpunkte" : "&Viewpoints");
        const QList<QAction*> eintraege = menue->actions();
        ASSERT_EQ(eintraege.size(), 2);
        // An ampersand in an action text marks a shortcut letter, so the description's ampersand
        // is doubled to show as itself.
        EXPECT_EQ(eintraege[0]->text(), "Vorn && oben");
        // A viewpoint without a description is named by its position, counted from 1.
        EXPECT_EQ(eintraege[1]->text(), de ? "Blickpunkt 2" : "Viewpoint 2");
        EXPECT_TRUE(eintraege[0]->isChecked());
        // Choosing the second entry moves the view to index 1, whose position is 0 0 -10, and
        // moves the check mark to that entry.
        eintraege[1]->trigger();
        EXPECT_EQ(ansicht->blickpunkt(), 1);
        EXPECT_EQ(ansicht->sicht().kamera().position, QVector3D(0, 0, -10));
        EXPECT_TRUE(eintraege[1]->isChecked());
        EXPECT_FALSE(eintraege[0]->isChecked());
        // from behind, the solid square is culled
        EXPECT_EQ(ansicht->bild().pixel(100, 100) & 0xffffff, 0x0000ffu);
        // A viewpoint chosen through the view updates the menu too.
        ansicht->blickpunktWaehlen(0);
        EXPECT_TRUE(eintraege[0]->isChecked());

        // Another file in the same window takes the menu away.
        schreiben(datei("tmp.svg"), gutesSvg);
        EXPECT_EQ(f.oeffnen(datei("tmp.svg")), Fehler::Keiner);
        // Opening a drawing in the same window removes both the scene view and its menu.
        EXPECT_EQ(f.blickpunktMenue(), nullptr);
        EXPECT_EQ(f.vrmlAnsicht(), nullptr);
    }
}

TEST_F(Vistrel, VrmlFehlerNennenDateiArtUndZeile)
{
    struct Fall {
        const char* name;
        const char* inhalt; // nullptr: the file is not created
        Sprache sprache;
        Fehler fehler;
        const char* meldung; // %1: the path
    };
    const Fall faelle[] = {
        {"missing.wrl", nullptr, Sprache::Deutsch, Fehler::Fehlt,
         "Die Datei \"%1\" konnte nicht angezeigt werden.\nDie VRML-Datei ist nicht vorhanden."},
        {"missing.wrl", nullptr, Sprache::Englisch, Fehler::Fehlt,
         "The file \"%1\" could not be shown.\nThe VRML file does not exist."},
        {"zahl.wrl", "#VRML V2.0 utf8\nTransform {\n  translation 1 2 x\n}\n", Sprache::Deutsch, Fehler::Ungueltig,
         "Die Datei \"%1\" konnte nicht angezeigt werden.\nSie ist keine gültige VRML-Datei: Fehler in Zeile 3."},
        {"offen.wrl", "#VRML V2.0 utf8\r\nShape {\r\n geometry IndexedFaceSet { coordIndex [ 0 1 2\r\n\r\n",
         Sprache::Englisch, Fehler::Ungueltig,
         "The file \"%1\" could not be shown.\nIt is not a valid VRML file: error in line 3."},
        {"binaer.wrl", "\x89PNG\r\n\x1a\n\x01\x02", Sprache::Deutsch, Fehler::Ungueltig,
         "Die Datei \"%1\" konnte nicht angezeigt werden.\nSie ist keine gültige VRML-Datei: Fehler in Zeile 1."},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const QString pfad = datei(fall.name);
        if (fall.inhalt)
            schreiben(pfad, QByteArray(fall.inhalt));
        VistrelFenster f(fall.sprache);
        EXPECT_EQ(f.oeffnen(pfad), fall.fehler);
        // The strings are compared as std::string, so a difference is printed as readable text.
        EXPECT_EQ(f.meldung().toStdString(), QString::fromUtf8(fall.meldung).arg(pfad).toStdString());
        EXPECT_EQ(f.vrmlAnsicht(), nullptr);
        EXPECT_EQ(f.blickpunktMenue(), nullptr);
    }
}

// A scene far larger than the program ever writes is refused before it is
// read: a 300 MB file (sparse, so it costs no disk) gives the shared message.
TEST_F(Vistrel, RiesigeSzeneWirdUngelesenAbgelehnt)
{
    const QString pfad = datei("riesig.wrl");
    {
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#VRML V2.0 utf8\n");
        // resize makes the file 300 MB long without writing its content; the block closes the file
        // before the window opens it.
        ASSERT_TRUE(f.resize(300LL * 1024 * 1024));
    }
    for (Sprache s : {Sprache::Deutsch, Sprache::Englisch}) {
        VistrelFenster f(s);
        QElapsedTimer uhr;
        uhr.start();
        EXPECT_EQ(f.oeffnen(pfad), Fehler::ZuGross);
        // Finishing well under two seconds shows the size was checked before any reading began.
        EXPECT_LT(uhr.elapsed(), 2000);  // reading 300 MB would take longer
        EXPECT_EQ(f.vrmlAnsicht(), nullptr);
        const bool de = s == Sprache::Deutsch;
        const QString kopf = de ? QStringLiteral("Die Datei \"%1\" konnte nicht angezeigt werden.\n")
                                : QStringLiteral("The file \"%1\" could not be shown.\n");
        // The heading in the window's language, followed by the shared oversize text, where !de
        // chooses English.
        EXPECT_EQ(f.meldung(), kopf.arg(pfad) + kx::dateigrundText(kx::Dateigrund::ZuGross, !de));
    }
}

#include "VistrelFenster.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QSvgRenderer>
#include <QSvgWidget>
#include <QTemporaryDir>

using vistrel::Fehler;
using vistrel::Sprache;
using vistrel::VistrelFenster;

namespace {

const QByteArray gutesSvg =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"200\" height=\"100\">\r\n"
    "<polyline points=\"0,0 100,50 200,0\" stroke=\"#ff0000\" fill=\"none\"/>\r\n"
    "<text x=\"10\" y=\"90\">f(x) = x²</text>\r\n"
    "</svg>\r\n";

void schreiben(const QString& pfad, const QByteArray& inhalt)
{
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(inhalt);
}

// Makes a folder the current directory while the object lives.
class ImOrdner {
public:
    explicit ImOrdner(const QString& pfad) : alt_(QDir::currentPath()) { QDir::setCurrent(pfad); }
    ~ImOrdner() { QDir::setCurrent(alt_); }
private:
    QString alt_;
};

class Vistrel : public ::testing::Test {
protected:
    QString datei(const QString& name) const { return ordner.filePath(name); }
    QTemporaryDir ordner;
};

} // namespace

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
    EXPECT_EQ(f.oeffnen("tmp.svg"), Fehler::Keiner);
    ASSERT_NE(f.svgAnsicht(), nullptr);
    EXPECT_TRUE(f.svgAnsicht()->renderer()->isValid());
}

TEST_F(Vistrel, NichtAnzeigbareDateienGebenEineMeldung)
{
    QDir(ordner.path()).mkdir("ordner.svg");
    struct Fall {
        const char* name;
        const char* inhalt; // nullptr: the file is not created
        Fehler fehler;
        const char* grund;
    };
    const Fall faelle[] = {
        {"fehlt.svg", nullptr, Fehler::Fehlt, "Sie ist nicht vorhanden."},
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
        EXPECT_EQ(f.meldung(), QStringLiteral("Die Datei \"%1\" konnte nicht angezeigt werden.\n").arg(pfad)
                                   + QString::fromUtf8(fall.grund));
        EXPECT_TRUE(f.windowTitle().contains(QString::fromUtf8(fall.name)));
        auto* label = f.findChild<QLabel*>("meldung");
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label, f.centralWidget());
    }
}

TEST_F(Vistrel, MeldungAufEnglisch)
{
    VistrelFenster f(Sprache::Englisch);
    f.oeffnen(datei("fehlt.svg"));
    EXPECT_EQ(f.meldung(),
              QStringLiteral("The file \"%1\" could not be shown.\nIt does not exist.").arg(datei("fehlt.svg")));
}

TEST_F(Vistrel, EinNameMitMarkupWirdAlsTextGezeigt)
{
    VistrelFenster f;
    f.oeffnen(datei("<b>fett</b>.svg"));
    auto* label = f.findChild<QLabel*>("meldung");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    EXPECT_TRUE(label->text().contains("<b>fett</b>.svg"));
}

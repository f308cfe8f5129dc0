// The export buttons of the window "3D-Grafik" as a user clicks them.
#include "graph3d_testhilfe.h"
#include "textpruefung.h"

#include "common/Arbeitsordner.h"
#include "common/Cp1252.h"
#include "graph3d/DDGRAF.h"
#include "graph3d/DreiD.h"
#include "graph3d/Drahtmodelldatei.h"
#include "graph3d/Modellbauer.h"
#include "render/Ausgabeziele.h"
#include "sheets/Dateilisten.h"
#include "sheets/TexTextForm.h"
#include "shell/Rueckfrage.h"

#include <QCheckBox>
#include <QFile>
#include <QFrame>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

using namespace kx;
using namespace kxtest;

namespace {

// Fixture for clicking the export buttons: every message box is caught and its text kept in
// meldungen_, so a test can compare the messages after the clicks.
class DreiDExportFenster : public Graph3dTest {
protected:
    // The base setup runs first. After it, a message replacement is installed that records each
    // box text and answers Ok, so no modal box blocks a test.
    void SetUp() override
    {
        Graph3dTest::SetUp();
        setzeNachrichtenersatz([this](QMessageBox& box) {
            meldungen_.push_back(box.text());
            return QMessageBox::Ok;
        });
    }
    // The replacement is removed before the base teardown because its lambda captures this; a box
    // shown after the fixture is gone would otherwise write into a destroyed list.
    void TearDown() override
    {
        setzeNachrichtenersatz({});
        Graph3dTest::TearDown();
    }
    // Types the term, clicks the wire-model button and waits until the sheet mode returns to
    // "LEER", meaning the order was served. It returns the open DreiD, or null if none is open.
    // EXPECT is used instead of ASSERT because gtest allows ASSERT only in functions returning
    // void.
    DreiD* graphBauen()
    {
        eingabeTextSetzen(QStringLiteral("z = sin(x)*cos(y)"));
        fenster<DDGRAF>("DDGRAF")->drahtmodellKnopf()->click();
        EXPECT_TRUE(warteBis([] { return blattZustand().modus == QLatin1String("LEER"); }));
        return Fensterregister::instanz().offenAls<DreiD>(QStringLiteral("DreiD"));
    }
    // A file that cannot be opened gives an empty string, so a missing export fails the comparison
    // with the expected text instead of stopping the test.
    static std::string lesen(const QString& pfad)
    {
        QFile f(pfad);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return f.readAll().toStdString();
    }
    // Folder whose path the tests use to write a wire file and to create directories that block
    // the export targets.
    Arbeitsordner ordner_;
    // Message texts in the order they were shown.
    QStringList meldungen_;
};

TEST_F(DreiDExportFenster, TexSvgUndVrmlAusDemFenster)
{
    DreiD* d = graphBauen();
    ASSERT_NE(d, nullptr);
    // The label, trailing blank included, confirms that button 2 is the TeX button before it is
    // clicked.
    ASSERT_EQ(d->command(2)->text(), QStringLiteral("Tex Script "));
    d->command(2)->click();
    auto* tex = Fensterregister::instanz().offenAls<TexTextForm>(QStringLiteral("TexTextForm"));
    ASSERT_NE(tex, nullptr);
    // The form shows the picture closed by \end{picture}, but the render buffer does not hold that
    // line; the closing line is added for the form only.
    const QString text = tex->text2()->toPlainText();
    EXPECT_TRUE(text.startsWith(QStringLiteral("\\begin {picture}(40.0,40.0)\n\\bezier{"))) << text.left(80).toStdString();
    EXPECT_TRUE(text.trimmed().endsWith(QStringLiteral("\\end{picture}")));
    EXPECT_EQ(renderZustand().texPuffer.text().find("\\end{picture}"), std::string::npos);

    // "SVG" at full transparency: the file is the buffer and one more line end.
    auto* hs8 = d->findChild<QScrollBar*>(QStringLiteral("HScroll8"));
    ASSERT_NE(hs8, nullptr);
    // At value 100 the opacity label reads 0.00. The comma is turned into a point so the check
    // holds in any locale.
    hs8->setValue(100);
    EXPECT_EQ(d->findChild<QLabel*>(QStringLiteral("Label25"))->text().replace(QLatin1Char(','), QLatin1Char('.')), QStringLiteral("0.00"));
    d->command(19)->click();
    const std::string svg = lesen(imArbeitsordner(QStringLiteral("tmp.svg")));
    // The file is exactly the SVG buffer followed by one CRLF.
    EXPECT_EQ(svg, renderZustand().svgPuffer.text() + "\r\n");
    EXPECT_EQ(zeilen(svg).at(3), "<g transform = \"matrix(1.0 0 0 1.0 0 0)\">");
    EXPECT_NE(svg.find("<polygon style=\"opacity:0.00;"), std::string::npos);
    svgPruefen(QByteArray::fromStdString(svg));

    // The file panel saves the same picture without the transform group.
    d->dateiZeigen();
    d->findChild<QRadioButton*>(QStringLiteral("Option9"))->setChecked(true);
    d->text(7)->setText(QStringLiteral("bild.drt"));
    // Guards against a null button before it is clicked.
    ASSERT_TRUE(d->command(6));
    d->command(6)->click();
    const std::string gespeichert = lesen(QDir(imArbeitsordner(QStringLiteral("Draht"))).filePath(QStringLiteral("bild.svg")));
    EXPECT_EQ(gespeichert, renderZustand().svgPuffer.text() + "\r\n");
    EXPECT_EQ(zeilen(gespeichert).at(2), "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"401\" height=\"401\" >");
    EXPECT_EQ(zeilen(gespeichert).at(3).rfind("<rect ", 0), 0u);
    // "VRML" shows the panel; a graph is not a solid.
    d->command(22)->click();
    EXPECT_TRUE(d->picture6()->isVisible());
    d->command(20)->click();
    const std::string grafSzene = lesen(imArbeitsordner(QStringLiteral("tmp.wrl")));
    EXPECT_TRUE(enthaeltZeile(grafSzene, "string \"x\""));
    EXPECT_TRUE(enthaeltZeile(grafSzene, "rotation 0.0 1.0 0.0 4.72"));
    // The graph is replaced by a solid of revolution, which is written as a different kind of
    // scene.
    d->motor().modell() = Streckenmodell{};
    RotationsEingaben e;
    e.term = QStringLiteral("x/2+1");
    ASSERT_TRUE(Rotation(d->motor().modell(), e, 99999));
    // With check 4 cleared and the transparency bar at 35, the scene has only two point lists and
    // a transparency of 0.35.
    d->check(4)->setChecked(false);
    d->findChild<QScrollBar*>(QStringLiteral("HScroll11"))->setValue(35);
    EXPECT_EQ(d->findChild<QLabel*>(QStringLiteral("Label26"))->text().replace(QLatin1Char(','), QLatin1Char('.')), QStringLiteral("0.35"));
    d->command(20)->click();
    const std::string wrl = lesen(imArbeitsordner(QStringLiteral("tmp.wrl")));
    ASSERT_FALSE(wrl.empty());
    EXPECT_EQ(wrl, renderZustand().vrmlPuffer.text() + "\r\n");
    EXPECT_TRUE(enthaeltZeile(wrl, "    transparency 0.35"));
    EXPECT_EQ(QString::fromStdString(wrl).count(QStringLiteral("point [")), 2);
    // Button 23 hides the panel again.
    d->command(23)->click();
    EXPECT_FALSE(d->picture6()->isVisible());
}

// A coordinate that a VRML float cannot hold: the export says so and writes
// no scene (a viewer would refuse it). Heights of exp(x^2+y^2) reach 4E55; a
// wire file may hold 55E111.
TEST_F(DreiDExportFenster, VrmlLehntZuGrosseKoordinatenAb)
{
    // Expected scene path; each refused export below must leave no file there.
    const QString szene = imArbeitsordner(QStringLiteral("tmp.wrl"));
    const QString text =
        QString::fromUtf8("Das Modell hat Koordinaten, die für VRML zu groß sind; es wurde keine Szene geschrieben.");
    // The heights of exp(x^2+y^2) leave the float range, so the first export gives only the range
    // message and writes no file.
    eingabeTextSetzen(QStringLiteral("z = exp(x^2+y^2)"));
    fenster<DDGRAF>("DDGRAF")->drahtmodellKnopf()->click();
    ASSERT_TRUE(warteBis([] { return blattZustand().modus == QLatin1String("LEER"); }));
    DreiD* d = Fensterregister::instanz().offenAls<DreiD>(QStringLiteral("DreiD"));
    ASSERT_NE(d, nullptr);
    d->command(22)->click();
    d->command(20)->click();
    EXPECT_EQ(meldungen_, QStringList{text});
    EXPECT_FALSE(QFile::exists(szene));

    // A solid whose wire file holds 55E111 in place of its first coordinate.
    d->motor().modell() = Streckenmodell{};
    RotationsEingaben r;
    r.term = QStringLiteral("x/2+1");
    ASSERT_TRUE(Rotation(d->motor().modell(), r, 99999));
    std::vector<std::string> zeilen = drahtdateiZeilen(d->motor().modell().strecken, {}, {}, 50);
    zeilen.at(8) = "55E111";
    ASSERT_TRUE(writeLines(QDir(ordner_.pfad()).filePath(QStringLiteral("gross.drt")), zeilen));
    d->dateiZeigen();
    ASSERT_TRUE(d->dateilisten()->setzeOrdner(ordner_.pfad()));
    d->dateilisten()->name()->setText(QStringLiteral("gross.drt"));
    // Loading keeps the coordinate exactly as written, as the next line checks on aAusgang.
    d->dateiLaden();
    ASSERT_EQ(d->motor().modell().strecken.at(0).aAusgang.x, 55e111);
    // Its first point, moved away, no longer joins the grid: the file holds
    // none, and the scene needs one.
    meldungen_.clear();
    // For the loaded model only the grid message appears, not the range message, and still no file
    // is written.
    d->command(20)->click();
    EXPECT_EQ(meldungen_, QStringList{QString::fromUtf8("Die Datei gross.drt enthält kein Gitter; die Ansicht in VRML "
                                                        "braucht ein Gitter wie die Modelle, die in diesem Fenster "
                                                        "erzeugt wurden.")});
    EXPECT_FALSE(QFile::exists(szene));
    // The same solid built here with that coordinate.
    d->motor().modell() = Streckenmodell{};
    ASSERT_TRUE(Rotation(d->motor().modell(), r, 99999));
    // Built here, the model keeps its grid, so the same coordinate now leads to the range message.
    d->motor().modell().strecken.at(0).aAusgang.x = 55e111;
    meldungen_.clear();
    d->command(20)->click();
    EXPECT_EQ(meldungen_, QStringList{text});
    EXPECT_FALSE(QFile::exists(szene));

    // Just inside the float range the scene is written.
    d->motor().modell().strecken[0].aAusgang.x = 1e38;
    meldungen_.clear();
    d->command(20)->click();
    EXPECT_FALSE(meldungen_.contains(text));
    EXPECT_TRUE(QFile::exists(szene));
}

// In an English interface the window's export messages are English.
TEST_F(DreiDExportFenster, ExportmeldungenAufEnglisch)
{
    DreiD* d = graphBauen();
    ASSERT_NE(d, nullptr);
    kxtest::spracheSetzen(QStringLiteral("english"));
    // mkpath creates directories named tmp.svg and tmp.wrl, each with a child x, so files of those
    // names cannot be written and both exports fail.
    ASSERT_TRUE(QDir(ordner_.pfad()).mkpath(QStringLiteral("tmp.svg/x")));
    ASSERT_TRUE(QDir(ordner_.pfad()).mkpath(QStringLiteral("tmp.wrl/x")));
    d->command(19)->click();
    d->command(20)->click();
    // Each click gives exactly one message, and the first line of each is English.
    ASSERT_EQ(meldungen_.size(), 2);
    EXPECT_TRUE(meldungen_[0].startsWith(QStringLiteral("The file tmp.svg could not be written.\n"))) << meldungen_[0].toStdString();
    EXPECT_TRUE(meldungen_[1].startsWith(QStringLiteral("The file tmp.wrl could not be written.\n"))) << meldungen_[1].toStdString();
    // Each message has to go on past its first line break, so a reason follows the English
    // headline.
    for (const QString& m : meldungen_)
        EXPECT_GT(m.size(), m.indexOf(QLatin1Char('\n')) + 1) << "the reason follows";
}

} // namespace

// Wire-model files: their form, the reader's guards, and the file and print
// panels of the window "3D-Grafik".
#include "graph3d_testhilfe.h"

#include "common/Cp1252.h"
#include "common/Zahlformat.h"
#include "graph3d/DreiD.h"
#include "graph3d/Drahtmodelldatei.h"
#include "graph3d/Modellbauer.h"
#include "drahtgitterbau.h"
#include "sheets/Dateilisten.h"
#include "sheets/druck_testhilfe.h"
#include "shell/Rueckfrage.h"
#include "testhilfe.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileSystemModel>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTreeView>

#include <limits>

using namespace kx;
using namespace kxtest;

namespace {

std::vector<Strecke> zweiStrecken()
{
    Streckenmodell m;
    m.anhaengen({1, 2, 3}, {0.36, -4, 0.00001}, 113, 0, 142);
    m.anhaengen({-1.5, 0, 2}, {2, 2, 2}, 255, 10, 0);
    return m.strecken;
}

TEST(Drahtdatei, ZeilenDesModells)
{
    const auto z = drahtdateiZeilen(zweiStrecken(), {-1.25, 2.5, 0}, {0, 0, 0}, 50);
    ASSERT_EQ(z.size(), 28u);
    EXPECT_EQ(z[0], "-1.25");
    EXPECT_EQ(z[1], " 2.5");
    EXPECT_EQ(z[6], " 50");
    EXPECT_EQ(z[7], " 2 ");
    EXPECT_EQ(z[11], " .36");
    EXPECT_EQ(z[13], " 1E-05");
    EXPECT_EQ(z[17], "X");
    EXPECT_EQ(z[27], "X");
    // A segment with a point that is no number, or beyond the range of one
    // (typed as 1E999), is written empty; such a centre is the origin. The
    // file can be loaded again.
    const double inf = std::numeric_limits<double>::infinity();
    for (const double fremd : {std::nan(""), inf, -inf}) {
        SCOPED_TRACE(fremd);
        auto mitLuecke = zweiStrecken();
        mitLuecke[1].aAusgang.z = fremd;
        const auto l = drahtdateiZeilen(mitLuecke, {}, {fremd, 1, 0}, 50);
        EXPECT_EQ(l[3], " 0");
        EXPECT_EQ(l[4], " 1");
        for (size_t k = 18; k < 24; ++k)
            EXPECT_EQ(l[k], " 0") << k;
        const auto wieder = drahtdateiAusZeilen(l);
        ASSERT_TRUE(wieder);
        EXPECT_EQ(wieder->strecken.size(), 2u);
        EXPECT_EQ(wieder->strecken[0].a.x, 1);
    }
    // What is written comes back.
    const auto d = drahtdateiAusZeilen(z);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->versatz.x, -1.25);
    EXPECT_EQ(d->zoom, 50);
    ASSERT_EQ(d->strecken.size(), 2u);
    EXPECT_EQ(d->strecken[0].b.x, 0.36);
    EXPECT_EQ(d->strecken[0].bAusgang.z, 0.00001);
    EXPECT_EQ(d->strecken[1].rot, 255);
}

TEST(Drahtdatei, BeschaedigteDateienWerdenAbgewiesen)
{
    const auto gut = drahtdateiZeilen(zweiStrecken(), {-1.25, 2.5, 0}, {0, 0, 0}, 50);
    struct Fall {
        const char* name;
        std::function<void(std::vector<std::string>&)> aendern;
    };
    const Fall faelle[] = {
        {"nach Zeile 12 abgeschnitten", [](auto& z) { z.resize(12); }},
        {"Anzahl 20000", [](auto& z) { z[7] = " 20000 "; }},
        {"negative Anzahl", [](auto& z) { z[7] = "-1"; }},
        {"Buchstabe in einer Koordinate", [](auto& z) { z[9] = " 2a"; }},
        {"leere Koordinate", [](auto& z) { z[10] = ""; }},
        {"Verschiebung ausserhalb", [](auto& z) { z[0] = " 26"; }},
        {"Zoom 0", [](auto& z) { z[6] = " 0"; }},
        {"Zoom 501", [](auto& z) { z[6] = " 501"; }},
        {"leer", [](auto& z) { z.clear(); }},
    };
    for (const Fall& f : faelle) {
        auto z = gut;
        f.aendern(z);
        EXPECT_FALSE(drahtdateiAusZeilen(z)) << f.name;
    }
    // Fields end at commas: two numbers on one line fill two lines' worth.
    auto komma = gut;
    komma[0] = "-1.25, 2.5";
    komma.erase(komma.begin() + 1);
    EXPECT_TRUE(drahtdateiAusZeilen(komma));
    // A file larger than its form allows is not read.
    Arbeitsordner ordner;
    const QString gross = ordner.datei(QStringLiteral("gross.drt"));
    std::vector<std::string> viel(8 + 10 * 10001 + 50, " 1");
    ASSERT_TRUE(writeLines(gross, viel));
    EXPECT_FALSE(drahtdateiLesen(gross));
}

// The first "&Datei" of a fresh window: the folder model reads the folders
// on the way to "Draht" in the background and sorts their rows after the
// panel has opened. Once they are read and sorted, "Draht" stands in view,
// below many other folders of the work folder; a later change on disk does
// not move a tree the user has scrolled.
TEST_F(Graph3dTest, DateifeldZeigtDrahtBeimErstenOeffnen)
{
    Arbeitsordner ordner;
    QDir arbeit(ordner.pfad());
    for (int i = 0; i < 80; ++i)
        ASSERT_TRUE(arbeit.mkdir(QStringLiteral("a%1").arg(i, 2, 10, QLatin1Char('0'))));
    const QString draht = drahtOrdner();
    DreiD* d = fenster<DreiD>("DreiD");
    ASSERT_NE(d, nullptr);
    QTreeView* baum = d->dateilisten()->verzeichnis();
    auto* modell = qobject_cast<QFileSystemModel*>(baum->model());
    ASSERT_NE(modell, nullptr);

    // The folders above "Draht" still to be read; the sort that follows the
    // last of them.
    QStringList oben;
    for (QDir o(draht); o.cdUp();) {
        oben << QDir::cleanPath(o.path());
        if (o.isRoot())
            break;
    }
    bool sortiert = false;
    QObject::connect(modell, &QFileSystemModel::directoryLoaded, baum,
                     [&oben](const QString& p) { oben.removeAll(QDir::cleanPath(p)); });
    QObject::connect(modell, &QFileSystemModel::layoutChanged, baum, [&] { sortiert = oben.isEmpty(); });

    d->findChild<QPushButton*>(QStringLiteral("Command5"))->click();
    ASSERT_TRUE(warteBis([&] { return sortiert; })) << oben.join(QLatin1Char(' ')).toStdString();
    QApplication::processEvents();
    ASSERT_EQ(QDir::cleanPath(modell->filePath(baum->currentIndex())), QDir::cleanPath(draht));
    auto inSicht = [baum] {
        const QRect r = baum->visualRect(baum->currentIndex());
        // Its row within the view, its name from the start (the column is as
        // wide as the longest name and scrolls sideways).
        const QRect v = baum->viewport()->rect();
        return r.isValid() && r.top() >= v.top() && r.bottom() <= v.bottom() && v.contains(r.topLeft());
    };
    EXPECT_TRUE(inSicht()) << baum->visualRect(baum->currentIndex()).y();

    // The user scrolls to the top; a new folder appears in the work folder,
    // and the model reads it again and sorts its rows.
    baum->verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMinimum);
    oben = QStringList{QDir::cleanPath(arbeit.path())};
    sortiert = false;
    ASSERT_TRUE(arbeit.mkdir(QStringLiteral("b00")));
    ASSERT_TRUE(warteBis([&] { return sortiert; }));
    QApplication::processEvents();
    EXPECT_EQ(baum->verticalScrollBar()->value(), 0);
}

class DrahtFenster : public Graph3dTest {
protected:
    void SetUp() override
    {
        Graph3dTest::SetUp();
        setzeNachrichtenersatz([this](QMessageBox& box) {
            meldungen << box.windowTitle() + QStringLiteral(": ") + box.text();
            return QMessageBox::Ok;
        });
        d = fenster<DreiD>("DreiD");
        ASSERT_NE(d, nullptr);
        d->dateiZeigen();
        ASSERT_TRUE(d->dateilisten()->setzeOrdner(ordner.pfad()));
    }
    void TearDown() override
    {
        setzeNachrichtenersatz({});
        Graph3dTest::TearDown();
    }
    void name(const char* text) { d->dateilisten()->name()->setText(QString::fromUtf8(text)); }
    QString datei(const char* n) const { return QDir(ordner.pfad()).filePath(QString::fromUtf8(n)); }
    void zweiStreckenZeigen()
    {
        d->motor().modell().strecken = zweiStrecken();
        d->ModellZeichnen();
    }

    Arbeitsordner ordner;
    DreiD* d = nullptr;
    QStringList meldungen;
};

TEST_F(DrahtFenster, SpeichernUndLadenGebenDasModellWieGebaut)
{
    zweiStreckenZeigen();
    d->hScroll(4)->setValue(-10);
    d->hScroll(5)->setValue(20);
    d->drehbalken(Drehachse::Z)->setValue(30);
    d->vorschauFestschreiben();
    ASSERT_NE(d->motor().modell().strecken[0].a.x, 1.0);
    name("welle.txt");
    d->option(4)->setChecked(true);
    d->dateiSpeichern();
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join(QLatin1Char('\n')).toStdString();
    std::vector<std::string> z;
    ASSERT_TRUE(readLines(datei("welle.drt"), z));
    EXPECT_EQ(z.size(), 28u);
    EXPECT_EQ(z[0], "-1.25");
    EXPECT_EQ(z[8], " 1");   // x1 as built
    EXPECT_EQ(d->drehbalken(Drehachse::Z)->value(), 0);
    EXPECT_EQ(d->motor().ansicht().festWert[0], 0);

    // Another model, then the file again, named in capitals.
    kxtest::dgrafBauen(d->motor().modell(), GitterEingaben{QStringLiteral("z = x"), 1, 10}, 9999);
    d->hScroll(4)->setValue(0);
    d->hScroll(5)->setValue(0);
    name("WELLE.DRT");
    d->dateiLaden();
    EXPECT_TRUE(meldungen.isEmpty());
    ASSERT_EQ(d->motor().modell().anzahlStrecken(), 2);
    EXPECT_EQ(d->motor().modell().strecken[0].a.x, 1.0);
    EXPECT_EQ(d->motor().modell().strecken[1].aAusgang.x, -1.5);
    EXPECT_EQ(d->hScroll(4)->value(), -10);
    EXPECT_EQ(d->hScroll(5)->value(), 20);
    EXPECT_FALSE(d->sspanel1()->isVisibleTo(d));

    // A BMP of the picture leaves model and bars alone.
    name("bild");
    d->option(5)->setChecked(true);
    d->dateiSpeichern();
    EXPECT_TRUE(QImage(datei("bild.bmp")).size() == d->canvas()->bild().size());
    EXPECT_EQ(d->hScroll(4)->value(), -10);
}

TEST_F(DrahtFenster, LadenPrueftNameUndDatei)
{
    zweiStreckenZeigen();
    name("model.txt");
    d->dateiLaden();
    EXPECT_EQ(d->dateilisten()->name()->text(), QString::fromUtf8("Nur für *.drt möglich!"));
    EXPECT_EQ(d->dateilisten()->name()->cursorPosition(), 0);

    const auto gut = drahtdateiZeilen(zweiStrecken(), {}, {}, 50);
    ASSERT_TRUE(writeLines(datei("modeldrt.drt"), gut));
    d->motor().modell().strecken.resize(1);
    name("modeldrt");
    d->dateiLaden();
    EXPECT_EQ(d->motor().modell().anzahlStrecken(), 2);

    // Damaged files leave the model and the bars as they were.
    d->hScroll(4)->setValue(16);
    const std::vector<std::pair<const char*, std::function<void(std::vector<std::string>&)>>> schaeden{
        {"kurz.drt", [](auto& z) { z.resize(12); }},
        {"viele.drt", [](auto& z) { z[7] = " 20000 "; }},
        {"buchstabe.drt", [](auto& z) { z[9] = " x"; }}};
    for (const auto& [n, aendern] : schaeden) {
        auto z = gut;
        z[0] = " 3";
        aendern(z);
        ASSERT_TRUE(writeLines(datei(n), z));
        meldungen.clear();
        d->motor().modell().strecken.resize(1);
        name(n);
        d->dateiLaden();
        // The message names the file and why it cannot be loaded.
        EXPECT_EQ(meldungen, QStringList{QString::fromUtf8(
                                 "Fehler beim Laden: Die ausgewählte Datei konnte nicht geöffnet werden.\n%1\n"
                                 "Die Datei ist beschädigt.").arg(QString::fromLatin1(n))})
            << n;
        EXPECT_EQ(d->motor().modell().anzahlStrecken(), 1) << n;
        EXPECT_EQ(d->hScroll(4)->value(), 16) << n;
    }
    meldungen.clear();
    name("fehlt.drt");
    d->dateiLaden();
    EXPECT_EQ(meldungen, QStringList{QString::fromUtf8("Fehler beim Laden: Die ausgewählte Datei konnte nicht "
                                                       "geöffnet werden.\nfehlt.drt\nDie Datei existiert nicht.")});
}

TEST_F(DrahtFenster, LeererNameUndLoeschen)
{
    zweiStreckenZeigen();
    // No name before the extension the panel adds: asked for, in each form.
    for (const int option : {4, 5, 9}) {
        for (const char* n : {"", "   ", ".drt", "  .svg"}) {
            SCOPED_TRACE(std::to_string(option) + " '" + n + "'");
            meldungen.clear();
            name(n);
            d->option(option)->setChecked(true);
            d->dateiSpeichern();
            EXPECT_EQ(meldungen, QStringList{QString::fromUtf8("Speichern: Bitte geben Sie einen Dateinamen ein.")});
        }
    }
    EXPECT_TRUE(QDir(ordner.pfad()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    d->option(4)->setChecked(true);

    name("weg");
    d->dateiSpeichern();
    ASSERT_TRUE(QFile::exists(datei("weg.drt")));
    for (const char* n : {"../x", "*.drt", ".."}) {
        meldungen.clear();
        name(n);
        d->dateiLoeschen();
        EXPECT_EQ(meldungen.size(), 1) << n;
    }
    EXPECT_TRUE(QFile::exists(datei("weg.drt")));
    meldungen.clear();
    name("weg.drt");
    d->dateiLoeschen();
    EXPECT_TRUE(meldungen.isEmpty());
    EXPECT_FALSE(QFile::exists(datei("weg.drt")));
    d->dateiLoeschen();   // gone already: reported
    EXPECT_EQ(meldungen.size(), 1);
}

TEST_F(DrahtFenster, DrahtdruckImSchraegbildMitRandregeln)
{
    Druckprotokoll druck;
    Streckenmodell& m = d->motor().modell();
    m.strecken.clear();
    m.anhaengen({-5, 0, 0}, {5, 0, 1}, 1, 2, 3);      // inside
    m.anhaengen({10, 0, 0}, {20, 0, 0}, 4, 5, 6);     // ends on x = 20: left out
    m.anhaengen({-30, 0, 0}, {10, 0, 4}, 7, 8, 9);    // crosses x = -20: cut
    m.anhaengen({-5, 10, 0}, {5, 10, 0}, 10, 11, 12); // y moves it obliquely
    m.gitterZellen = 0;
    d->option(2)->click();   // "Draufsicht" does not change the wire printout
    d->command(12)->click();
    ASSERT_TRUE(d->picture3()->isVisibleTo(d));
    d->option(7)->setChecked(true);
    d->druckenKlick();
    EXPECT_FALSE(d->picture3()->isVisibleTo(d));
    std::vector<Aufgenommenerjob> jobs = druck.jobs();
    ASSERT_EQ(jobs.size(), 1u);
    // The page shows 40 units across from its top left corner, as many
    // down as A4 holds at that scale.
    const Massstab seite{0, 0, 40, 40 * 29.7 / 21};
    const auto papier = [&](QPointF p) { return aufDemPapier(seite, jobs[0].seite, p); };
    // Within a pixel of the page mapping (of about 62 pixels a unit).
    const auto nahe = [](QPointF a, QPointF b) { return QLineF(a, b).length() < 1.5; };
    const auto linien = jobs[0].nur(Druckeintrag::Art::Linie);
    ASSERT_EQ(linien.size(), 3u);
    EXPECT_TRUE(nahe(linien[0].punkte[0], papier({15, 20})));
    EXPECT_TRUE(nahe(linien[0].punkte[1], papier({25, 19})));
    EXPECT_EQ(linien[0].stift.color(), QColor(1, 2, 3));
    EXPECT_TRUE(nahe(linien[1].punkte[0], papier({0, 19})));   // cut at the left border: y = 1
    EXPECT_TRUE(nahe(linien[1].punkte[1], papier({30, 16})));
    EXPECT_TRUE(nahe(linien[2].punkte[0], papier({18.6, 20 - 3.6})));
    EXPECT_EQ(linien[0].stift.widthF(), 2);

    // The shaded printout keeps the panel open and paints the top view.
    druck.vergessen();
    kxtest::dgrafBauen(m, GitterEingaben{QStringLiteral("z = 5"), 1, 10}, 9999);
    d->command(12)->click();
    d->option(8)->setChecked(true);
    d->druckenKlick();
    EXPECT_TRUE(d->picture3()->isVisibleTo(d));
    jobs = druck.jobs();
    ASSERT_EQ(jobs.size(), 1u);
    const auto flaechen = jobs[0].nur(Druckeintrag::Art::Flaeche);
    EXPECT_EQ(int(flaechen.size()), m.gitterZellen);
    // Page mapping at zoom 50: 40 units across, the top view of the grid
    // from -8 to 8 about the page's point (20, 20).
    const QPointF a = papier({12, 12}), b = papier({28, 28});
    for (const auto& f : flaechen) {
        for (const QPointF& p : f.punkte) {
            EXPECT_GE(p.x(), a.x() - 1.5);
            EXPECT_LE(p.x(), b.x() + 1.5);
            EXPECT_GE(p.y(), a.y() - 1.5);
            EXPECT_LE(p.y(), b.y() + 1.5);
        }
    }
    // A print that cannot start is reported; the panel stays.
    druck.nimmtAn(false);
    d->druckenKlick();
    EXPECT_EQ(druck.meldungen.size(), 1);
    EXPECT_TRUE(d->picture3()->isVisibleTo(d));
}

TEST_F(DrahtFenster, AusgemaltDruckInPdf)
{
    PdfDrucker pdf;
    eingabeTextSetzen(QStringLiteral("z = sin(x)*cos(y)"));
    kxtest::dgrafBauen(d->motor().modell(), GitterEingaben{QStringLiteral("z = sin(x)*cos(y)"), -1, 1}, 9999);
    d->option(8)->setChecked(true);
    d->druckenKlick();
    ASSERT_EQ(pdf.dateien().size(), 1);
    EXPECT_GT(QFileInfo(pdf.dateien()[0]).size(), 1000);
    EXPECT_TRUE(pdf.meldungen.isEmpty());
}

TEST_F(DrahtFenster, AusgemaltOhneDruckerInPdfDatei)
{
    OhneDrucker ohne;
    kxtest::dgrafBauen(d->motor().modell(), GitterEingaben{QStringLiteral("z = sin(x)*cos(y)"), -1, 1}, 9999);
    d->option(8)->setChecked(true);
    d->druckenKlick();
    EXPECT_EQ(ohne.vorschlaege, QStringList{QStringLiteral("3D-Grafik.pdf")});
    ASSERT_EQ(ohne.pdfDateien().size(), 1);
    const QByteArray pdf = dateiBytes(ohne.pdfDateien().front());
    EXPECT_EQ(pdfSeiten(pdf), 1);
    // Every cell of the grid a filled face.
    const QByteArray inhalt = pdfInhalt(pdf);
    EXPECT_EQ(inhalt.count("\nB*\n"), d->motor().modell().gitterZellen);
    EXPECT_TRUE(ohne.meldungen.isEmpty());
    EXPECT_TRUE(meldungen.isEmpty());
}

TEST_F(DrahtFenster, KnoepfeMalenDenGewaehltenBlick)
{
    kxtest::dgrafBauen(d->motor().modell(), GitterEingaben{QStringLiteral("z = 5"), 1, 10, -8, 8, 1, -8, 8, 1, {0, 0, 255}, {255, 0, 0}},
          9999);
    d->option(1)->click();
    d->command(14)->click();
    EXPECT_GT(pixelIn(d->canvas()->bild(), QColor(133, 20, 162)), 1000);
    d->option(2)->click();
    const QImage draht = d->canvas()->bild();
    d->command(13)->click();   // hidden edges in the top view: nothing painted
    EXPECT_TRUE(d->canvas()->bild() == draht);
    d->option(1)->click();
    d->command(13)->click();
    EXPECT_GT(pixelIn(d->canvas()->bild(), Qt::white), 1000);
    EXPECT_EQ(pixelIn(d->canvas()->bild(), QColor(133, 20, 162)), 0);
}

} // namespace

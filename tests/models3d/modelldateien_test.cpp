// The model windows' builders for other windows, the choice of the window
// that serves a model order, their wire-model files, exports and printouts.
#include "graph3d/graph3d_testhilfe.h"
#include "sheets/druck_testhilfe.h"

#include "analysis/Modellauftrag.h"
#include "common/Cp1252.h"
#include "graph3d/DDGRAF.h"
#include "graph3d/DreiD.h"
#include "graph3d/DreiDExport.h"
#include "graph3d/Drahtmodelldatei.h"
#include "graph3d/Modellbauer.h"
#include "models3d/DreiF.h"
#include "models3d/Drahtexport.h"
#include "models3d/ModellFenster.h"
#include "models3d/form18.h"
#include "render/Ausgabeziele.h"
#include "sheets/Dateilisten.h"
#include "sheets/TexTextForm.h"
#include "shell/Rueckfrage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSvgRenderer>
#include <QPlainTextEdit>

#include <cmath>

using namespace kx;
using namespace kxtest;

namespace {

// A stand-in for the solids-of-revolution window with its controls' names.
QWidget* rotationsfenster()
{
    auto* w = new QWidget;
    const std::map<int, QString> werte{{1, "0"}, {2, "7"}, {3, "17"}, {4, "0"}, {5, "6,28"}, {6, "19"}, {7, "f(x)=sqr(x)"}};
    for (const auto& [n, t] : werte) {
        auto* e = new QLineEdit(t, w);
        e->setObjectName(QStringLiteral("Text%1").arg(n));
    }
    auto* o = new QRadioButton(w);
    o->setObjectName(QStringLiteral("Option1"));
    o->setChecked(true);
    return w;
}

class Modellauftraege : public Graph3dTest {
protected:
    void SetUp() override
    {
        Graph3dTest::SetUp();
        modellFensterEintragen();
        shellZustand().farbeHintergrundGrafik = {255, 255, 255};
        shellZustand().farbeRotation = {1, 2, 3};
        Fenstereintrag e;
        e.name = QStringLiteral("Form73");
        e.titelDe = QStringLiteral("Rotationskörper");
        e.fabrik = [] { return rotationsfenster(); };
        Fensterregister::instanz().eintragen(e);
        setzeNachrichtenersatz([this](QMessageBox& box) {
            texte << box.windowTitle() + QStringLiteral(": ") + box.text();
            return antwort;
        });
    }
    void TearDown() override
    {
        setzeNachrichtenersatz({});
        Graph3dTest::TearDown();
    }
    static void ereignisse()
    {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }
    static QLineEdit* rotationsfeld(int n)
    {
        return Fensterregister::instanz().offen(QStringLiteral("Form73"))->findChild<QLineEdit*>(
            QStringLiteral("Text%1").arg(n));
    }
    // Serves the order as an activation does.
    static void bestellen(Modelleditor* f, const char* wort)
    {
        blattZustand().modus = QString::fromLatin1(wort);
        f->auftragBedienen();
    }

    QStringList texte;
    QMessageBox::StandardButton antwort = QMessageBox::Ok;
};

TEST_F(Modellauftraege, GitterInBeidenFensternMitIhrenIndizes)
{
    eingabeTextSetzen(QStringLiteral("z = x + y"));
    fenster<DDGRAF>("DDGRAF");
    DreiF* f = fenster<DreiF>("DreiF");
    bestellen(f, "DDGRAF");
    EXPECT_EQ(blattZustand().modus, QStringLiteral("LEER"));
    const auto& s = f->motor().modell().strecken;
    ASSERT_EQ(s.size(), 544u);
    // Rows from Ymin upwards: the first at y = -8, from x = -8.
    EXPECT_EQ(s[0].a.y, -8);
    EXPECT_EQ(s[0].a.x, -8);

    form18* d = fenster<form18>("form18");
    d->drehbalken(Drehachse::Z)->setValue(30);
    bestellen(d, "DDGRAF");
    const auto& t = d->motor().modell().strecken;
    ASSERT_EQ(t.size(), 553u);
    for (size_t i = 0; i < 9; ++i)
        EXPECT_TRUE(t[i].aAusgang.x == 0 && t[i].bAusgang.z == 0 && t[i].rot == 0 && t[i].b.y == 0) << i;
    // Segment 10 is the first of the top row, at y = 8; the columns follow.
    EXPECT_EQ(t[9].aAusgang.y, 8);
    EXPECT_EQ(t[9 + 16 * 17 - 1].aAusgang.y, -8);
    EXPECT_EQ(t[9 + 16 * 17].aAusgang.x, -8);
    // The turn is reset, the bar stays where it was.
    EXPECT_EQ(d->motor().ansicht().festWert, (std::array<int, 3>{}));
    EXPECT_EQ(d->drehbalken(Drehachse::Z)->value(), 30);

    // Heights that cannot be evaluated stay no number; a malformed term keeps
    // the model.
    eingabeTextSetzen(QStringLiteral("z = sqr(x)"));
    bestellen(f, "DDGRAF");
    ASSERT_EQ(s.size(), 544u);
    int ohneZahl = 0, tausend = 0;
    for (const Strecke& st : s) {
        ohneZahl += std::isnan(st.a.z) || std::isnan(st.b.z);
        tausend += st.a.z == 1000 || st.b.z == 1000;
    }
    EXPECT_EQ(ohneZahl, 264);
    EXPECT_EQ(tausend, 0);
    eingabeTextSetzen(QStringLiteral("z = 2+*x"));
    texte.clear();
    bestellen(f, "DDGRAF");
    EXPECT_EQ(texte.size(), 1);
    EXPECT_EQ(s.size(), 544u);
    EXPECT_EQ(blattZustand().modus, QStringLiteral("LEER"));
}

TEST_F(Modellauftraege, RotationskoerperEinmalUndAbgelehnt)
{
    shellZustand().farbeGraph = {9, 8, 7};
    Fensterregister::instanz().zeigen(QStringLiteral("Form73"));
    form18* d = fenster<form18>("form18");
    d->hScroll(4)->setValue(16);
    d->drehbalken(Drehachse::X)->setValue(20);
    blattZustand().modus = QStringLiteral("ROTATIONX");
    Fensterregister::instanz().aktivieren(QStringLiteral("form18"));
    ASSERT_TRUE(warteBis([] { return blattZustand().modus == QLatin1String("LEER"); }));
    const auto& t = d->motor().modell().strecken;
    ASSERT_EQ(t.size(), 9u + 682u);
    // Meridians in the graph colour, circles in the rotation colour; the
    // rotation and shift bars back at 0.
    EXPECT_EQ(std::tuple(t[9].rot, t[9].gruen, t[9].blau), std::tuple(9, 8, 7));
    EXPECT_EQ(std::tuple(t.back().rot, t.back().gruen, t.back().blau), std::tuple(1, 2, 3));
    // The last circle at x = 7 has the radius sqr(7).
    EXPECT_NEAR(std::hypot(t.back().bAusgang.y, t.back().bAusgang.z), std::sqrt(7.0), 1e-9);
    EXPECT_EQ(d->hScroll(4)->value(), 0);
    EXPECT_EQ(d->drehbalken(Drehachse::X)->value(), 0);

    // A second activation builds nothing.
    d->motor().modell().strecken.resize(20);
    d->auftragBedienen();
    EXPECT_EQ(t.size(), 20u);

    // The surface model colours everything in the rotation colour.
    DreiF* f = fenster<DreiF>("DreiF");
    bestellen(f, "ROTATIONX");
    ASSERT_EQ(f->motor().modell().anzahlStrecken(), 682);
    EXPECT_EQ(f->motor().modell().strecken[0].rot, 1);

    // "Grafen" 0: the message, the model stays.
    rotationsfeld(3)->setText(QStringLiteral("0"));
    texte.clear();
    bestellen(f, "ROTATIONX");
    EXPECT_EQ(texte, QStringList{QStringLiteral("Kurvanix: Mit diesen Eingaben kann kein Drahtmodell gebaut werden.")});
    EXPECT_EQ(f->motor().modell().anzahlStrecken(), 682);
    // More than the form18 model holds behind its nine first entries.
    rotationsfeld(3)->setText(QStringLiteral("99"));
    rotationsfeld(6)->setText(QStringLiteral("50"));   // 100 x 50 + 51 x 99 = 10049
    texte.clear();
    bestellen(d, "ROTATIONX");
    EXPECT_EQ(texte.size(), 1);
    EXPECT_EQ(t.size(), 20u);

    // Words the model windows do not serve stay.
    for (const char* wort : {"DDKOMPLEX", "DDGRAFT"}) {
        bestellen(d, wort);
        EXPECT_EQ(blattZustand().modus, QString::fromLatin1(wort));
    }
}

TEST_F(Modellauftraege, DerZuletztBenutzteFensterBautDasModell)
{
    eingabeTextSetzen(QStringLiteral("z = sin(x)*cos(y)"));
    // No model window open: the 3D graph window builds, as ever.
    DDGRAF* g = fenster<DDGRAF>("DDGRAF");
    g->drahtmodellKnopf()->click();
    ASSERT_TRUE(warteBis([] { return blattZustand().modus == QLatin1String("LEER"); }));
    DreiD* d = Fensterregister::instanz().offenAls<DreiD>(QStringLiteral("DreiD"));
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->motor().modell().anzahlStrecken(), 544);
    ereignisse();

    // The wire-frame window used after the 3D graph window takes the next.
    form18* f = fenster<form18>("form18");
    ereignisse();
    eingabeTextSetzen(QStringLiteral("z = x"));
    fenster<DDGRAF>("DDGRAF");
    ereignisse();
    d->motor().modell().strecken.resize(3);
    EXPECT_EQ(modellauftragGeben(QStringLiteral("DDGRAF")), f);
    ASSERT_TRUE(warteBis([] { return blattZustand().modus == QLatin1String("LEER"); }));
    EXPECT_EQ(f->motor().modell().anzahlStrecken(), 553);
    EXPECT_EQ(d->motor().modell().anzahlStrecken(), 3);

    // The solid goes to the surface model window, used last.
    Fensterregister::instanz().zeigen(QStringLiteral("Form73"));
    DreiF* flaeche = fenster<DreiF>("DreiF");
    ereignisse();
    EXPECT_EQ(modellauftragGeben(QStringLiteral("ROTATIONX")), flaeche);
    ASSERT_TRUE(warteBis([] { return blattZustand().modus == QLatin1String("LEER"); }));
    EXPECT_EQ(flaeche->motor().modell().anzahlStrecken(), 682);
    EXPECT_EQ(f->motor().modell().anzahlStrecken(), 553);

    // A complex grid stays with the 3D graph window; closed windows drop out.
    EXPECT_EQ(modellauftragGeben(QStringLiteral("DDKOMPLEX")), d);
    blattZustand().modus = QStringLiteral("LEER");
    Fensterregister::instanz().schliessen(QStringLiteral("DreiF"));
    Fensterregister::instanz().schliessen(QStringLiteral("form18"));
    ereignisse();
    EXPECT_EQ(modellauftragGeben(QStringLiteral("ROTATIONX")), d);
    ASSERT_TRUE(warteBis([] { return blattZustand().modus == QLatin1String("LEER"); }));
    EXPECT_EQ(d->motor().modell().anzahlStrecken(), 682);
}

// ---- files ---------------------------------------------------------------------

class Modelldateien : public Modellauftraege {
protected:
    template <class T> T* mitPanel(const char* name)
    {
        T* f = fenster<T>(name);
        f->dateiZeigen();
        EXPECT_TRUE(f->dateilisten()->setzeOrdner(ordner.pfad()));
        return f;
    }
    QString datei(const char* n) const { return QDir(ordner.pfad()).filePath(QString::fromUtf8(n)); }
    static void zweiStrecken(Modelleditor* f)
    {
        Streckenmodell& m = f->motor().modell();
        m.strecken.clear();
        m.anhaengen({1, 2, 3}, {-0.5, 0, 2}, 255, 0, 0);
        m.anhaengen({-1, 0, 0}, {0, 2, 0}, 0, 128, 0);
        f->ModellZeichnen();
    }

    Arbeitsordner ordner;
};

TEST_F(Modelldateien, SpeichernUndLadenInBeidenFenstern)
{
    for (Modelleditor* f : std::initializer_list<Modelleditor*>{mitPanel<DreiF>("DreiF"), mitPanel<form18>("form18")}) {
        SCOPED_TRACE(f->objectName().toStdString());
        zweiStrecken(f);
        f->hScroll(4)->setValue(8);
        f->hScroll(6)->setValue(-16);
        f->text(8)->setText(QStringLiteral("1,5"));
        f->drehbalken(Drehachse::Z)->setValue(90);
        f->vorschauFestschreiben();
        f->dateilisten()->name()->setText(QStringLiteral("haus.bmp"));
        f->option(4)->setChecked(true);
        QFile::remove(datei("haus.drt"));
        f->command(6)->click();
        EXPECT_TRUE(texte.isEmpty()) << texte.join(QLatin1Char('\n')).toStdString();
        std::vector<std::string> z;
        ASSERT_TRUE(readLines(datei("haus.drt"), z));
        ASSERT_EQ(z.size(), 28u);
        EXPECT_EQ((std::vector<std::string>(z.begin(), z.begin() + 8)),
                  (std::vector<std::string>{" 1", " 0", "-2", " 1.5", " 0", " 0", " 50", " 2 "}));
        // As built, unturned; the bars at 0.
        EXPECT_EQ(z[8], " 1");
        EXPECT_EQ(z[11], "-.5");
        EXPECT_EQ(f->drehbalken(Drehachse::Z)->value(), 0);
        EXPECT_EQ(f->drehlabel(Drehachse::Z)->text(), QStringLiteral("Z: 0"));

        // Over the file: the question; No leaves it.
        const QByteArray vorher = dateiBytes(datei("haus.drt"));
        f->motor().modell().strecken.resize(1);
        antwort = QMessageBox::No;
        f->command(6)->click();
        ASSERT_EQ(texte.size(), 1);
        EXPECT_TRUE(texte[0].startsWith(QStringLiteral("Datei überschreiben: Die Datei "))) << texte[0].toStdString();
        EXPECT_EQ(dateiBytes(datei("haus.drt")), vorher);
        antwort = QMessageBox::Ok;
        texte.clear();

        // Loading sets the model, the bars and the centre.
        f->hScroll(4)->setValue(0);
        f->hScroll(6)->setValue(0);
        f->text(8)->setText(QStringLiteral("0"));
        f->dateilisten()->name()->setText(QStringLiteral("HAUS.DRT"));
        f->command(9)->click();
        EXPECT_TRUE(texte.isEmpty());
        ASSERT_EQ(f->motor().modell().anzahlStrecken(), 2);
        EXPECT_EQ(f->motor().modell().strecken[0].bAusgang.x, -0.5);
        EXPECT_EQ(f->motor().modell().strecken[1].rot, 0);
        EXPECT_EQ(f->motor().modell().strecken[1].gruen, 128);
        EXPECT_EQ(f->hScroll(4)->value(), 8);
        EXPECT_EQ(f->hScroll(6)->value(), -16);
        EXPECT_EQ(f->text(8)->text(), QStringLiteral(" 1.5"));
        EXPECT_FALSE(f->sspanel1()->isVisibleTo(f));

        // Files the reader refuses change nothing.
        for (const auto& [name, zeile, wert] : {std::tuple{"viele.drt", 7, " 20000 "}, std::tuple{"zoom.drt", 6, " 900"}}) {
            auto kaputt = z;
            kaputt[size_t(zeile)] = wert;
            ASSERT_TRUE(writeLines(datei(name), kaputt));
            texte.clear();
            f->dateiZeigen();
            f->dateilisten()->name()->setText(QString::fromLatin1(name));
            f->command(9)->click();
            ASSERT_EQ(texte.size(), 1) << name;
            EXPECT_TRUE(texte[0].startsWith(
                QStringLiteral("Fehler beim Laden: Die ausgewählte Datei konnte nicht geöffnet werden.")));
            EXPECT_EQ(f->motor().modell().anzahlStrecken(), 2);
            EXPECT_EQ(f->hScroll(4)->value(), 8);
            EXPECT_EQ(f->hScroll(2)->value(), 50);
        }
        texte.clear();
        f->dateilisten()->name()->setText(QStringLiteral("haus.bmp"));
        f->command(9)->click();
        EXPECT_EQ(f->dateilisten()->name()->text(), QStringLiteral("Nur für *.drt möglich!"));

        // The picture as a bitmap; "&Löschen" deletes the one file named.
        f->dateilisten()->name()->setText(QStringLiteral("haus.drt"));
        f->option(5)->setChecked(true);
        f->command(6)->click();
        EXPECT_EQ(QImage(datei("haus.bmp")).size(), f->canvas()->bild().size());
        f->dateilisten()->name()->setText(QStringLiteral("haus.bmp"));
        f->command(7)->click();
        EXPECT_FALSE(QFile::exists(datei("haus.bmp")));
        EXPECT_TRUE(QFile::exists(datei("haus.drt")));
        f->dateilisten()->name()->setText(QStringLiteral("*.drt"));
        f->command(7)->click();
        EXPECT_EQ(texte.size(), 1);
        EXPECT_TRUE(QFile::exists(datei("haus.drt")));
        texte.clear();
    }
}

// A model saved under a name without extension loads under that name; only
// a name with another extension is refused.
TEST_F(Modelldateien, NameOhneEndungLaedtAlsDrt)
{
    for (Modelleditor* f : std::initializer_list<Modelleditor*>{mitPanel<DreiF>("DreiF"), mitPanel<form18>("form18")}) {
        SCOPED_TRACE(f->objectName().toStdString());
        zweiStrecken(f);
        f->option(4)->setChecked(true);
        QFile::remove(datei("pyramide.drt"));
        f->dateilisten()->name()->setText(QStringLiteral("pyramide"));
        f->command(6)->click();
        ASSERT_TRUE(QFile::exists(datei("pyramide.drt")));
        for (const char* name : {"pyramide", "pyramide.", "Pyramide.DRT"}) {
            SCOPED_TRACE(name);
            f->motor().modell().strecken.resize(1);
            f->dateilisten()->name()->setText(QString::fromUtf8(name));
            f->command(9)->click();
            EXPECT_TRUE(texte.isEmpty()) << texte.join(QLatin1Char('\n')).toStdString();
            EXPECT_EQ(f->motor().modell().anzahlStrecken(), 2);
        }
        f->motor().modell().strecken.resize(1);
        f->dateilisten()->name()->setText(QStringLiteral("pyramide.txt"));
        f->command(9)->click();
        EXPECT_EQ(f->dateilisten()->name()->text(), QString::fromUtf8("Nur für *.drt möglich!"));
        EXPECT_EQ(f->motor().modell().anzahlStrecken(), 1);
        texte.clear();
    }
}

TEST_F(Modelldateien, UnlesbareDateiWirdAuchErfragt)
{
    ASSERT_TRUE(writeBytes(datei("zu.drt"), "geheim"));
    QFile::setPermissions(datei("zu.drt"), QFileDevice::WriteOwner);
    for (Modelleditor* f : std::initializer_list<Modelleditor*>{mitPanel<DreiF>("DreiF"), mitPanel<form18>("form18")}) {
        zweiStrecken(f);
        texte.clear();
        antwort = QMessageBox::No;
        f->dateilisten()->name()->setText(QStringLiteral("zu"));
        f->dateiSpeichern();
        ASSERT_EQ(texte.size(), 1);
        EXPECT_TRUE(texte[0].startsWith(QStringLiteral("Datei überschreiben")));
    }
    QFile::setPermissions(datei("zu.drt"), QFileDevice::WriteOwner | QFileDevice::ReadOwner);
    EXPECT_EQ(dateiBytes(datei("zu.drt")), QByteArray("geheim"));
}

TEST_F(Modelldateien, SvgSpeichernImDrahtfenster)
{
    form18* f = mitPanel<form18>("form18");
    zweiStrecken(f);
    f->dateilisten()->name()->setText(QStringLiteral("bild.drt"));
    f->option(7)->setChecked(true);
    f->command(6)->click();
    const QByteArray svg = dateiBytes(datei("bild.svg"));
    EXPECT_TRUE(svg.contains("<line "));
    EXPECT_TRUE(QSvgRenderer(svg).isValid());
    // The file ends with "</svg>" and one line end.
    EXPECT_TRUE(svg.endsWith("</g>\r\n</svg>\r\n")) << svg.right(20).toStdString();
    EXPECT_FALSE(svg.endsWith("\r\n\r\n"));
}

// ---- exports ---------------------------------------------------------------------

class Modellexporte : public Modelldateien {
protected:
    static void eineStrecke(Modelleditor* f, Punkt3 a, Punkt3 b, int zoom, std::array<int, 3> farbe = {0, 0, 0})
    {
        f->motor().modell().strecken.clear();
        f->motor().modell().anhaengen(a, b, farbe[0], farbe[1], farbe[2]);
        f->hScroll(2)->setValue(zoom);
    }
    static QStringList texZeilen(Modelleditor* f)
    {
        f->texKlick();
        auto* t = Fensterregister::instanz().offenAls<TexTextForm>(QStringLiteral("TexTextForm"));
        return t ? t->text2()->toPlainText().split(QLatin1Char('\n')) : QStringList();
    }
};

TEST_F(Modellexporte, TexBildMitSchnittAnBeidenRaendern)
{
    form18* d = fenster<form18>("form18");
    DreiF* f = fenster<DreiF>("DreiF");
    eineStrecke(d, {-30, 0, 0}, {10, 0, 0}, 50);
    QStringList z = texZeilen(d);
    ASSERT_GE(z.size(), 3);
    EXPECT_EQ(z[0].trimmed(), QStringLiteral("\\begin {picture}(40.0,40.0)"));
    EXPECT_EQ(z[1].trimmed(), QStringLiteral("\\bezier{1501}(0.000,20.000)(15.000,20.000)(30.000,20.000)"));
    EXPECT_EQ(z[2].trimmed(), QStringLiteral("\\end{picture}"));
    // Cut at the right border too.
    eineStrecke(d, {10, 0, 0}, {30, 0, 0}, 50);
    EXPECT_EQ(texZeilen(d)[1].trimmed(), QStringLiteral("\\bezier{501}(30.000,20.000)(35.000,20.000)(40.000,20.000)"));
    // A segment of length 1 at zoom 100: 51 points here, 101 in the surface window.
    eineStrecke(d, {0, 0, 0}, {1, 0, 0}, 100);
    EXPECT_TRUE(texZeilen(d)[1].startsWith(QStringLiteral("\\bezier{51}"))) << texZeilen(d)[1].toStdString();
    eineStrecke(f, {0, 0, 0}, {1, 0, 0}, 100);
    EXPECT_TRUE(texZeilen(f)[1].startsWith(QStringLiteral("\\bezier{101}"))) << texZeilen(f)[1].toStdString();
}

TEST_F(Modellexporte, SvgZeichnungMitEigenenLiniengruppen)
{
    form18* d = fenster<form18>("form18");
    eineStrecke(d, {-30, 0, 0}, {10, 0, 0}, 50, {255, 0, 0});
    const QStringList z = QString::fromStdString(d->svgZeichnung()).split(QStringLiteral("\r\n"));
    ASSERT_GE(z.size(), 9);
    EXPECT_EQ(z[2], QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"401\" height=\"401\" >"));
    EXPECT_EQ(z[5], QStringLiteral("<g style=\"shape-rendering:auto; stroke: #FF0000 ; stroke-width: 1 ; fill:none ; "
                                   "stroke-linecap:round\">"));
    EXPECT_EQ(z[6], QStringLiteral("<line x1=\"0.0\" y1 =\"200.0\" x2 =\"300.0\" y2 =\"200.0\"  />"));
    EXPECT_EQ(z[7], QStringLiteral("</g>"));
    EXPECT_TRUE(QSvgRenderer(QByteArray::fromStdString(d->svgZeichnung())).isValid());

    // Each view in its own projection; the combined view holds every segment twice.
    struct Fall {
        int option;
        const char* linie;
    };
    eineStrecke(d, {0, 0, 0}, {0, 4, 2}, 50, {255, 0, 0});
    for (const Fall& c : {Fall{1, "x2 =\"214.4\" y2 =\"165.6\""}, Fall{2, "x2 =\"200.0\" y2 =\"160.0\""},
                          Fall{3, "x2 =\"200.0\" y2 =\"180.0\""}}) {
        d->option(c.option)->click();
        EXPECT_TRUE(QString::fromStdString(d->svgZeichnung()).contains(QString::fromLatin1(c.linie))) << c.option;
    }
    d->option(6)->click();
    const std::string beide = d->svgZeichnung();
    EXPECT_EQ(QString::fromStdString(beide).count(QStringLiteral("<line ")), 2);
    EXPECT_TRUE(QString::fromStdString(beide).contains(QStringLiteral("x2 =\"214.4\" y2 =\"265.6\"")));
    d->option(1)->click();

    // tmp.svg reaches the viewer only once written.
    d->command(19)->click();
    const QByteArray tmp = dateiBytes(QDir(ordner.pfad()).filePath(QStringLiteral("tmp.svg")));
    EXPECT_TRUE(QSvgRenderer(tmp).isValid());
    // The drawing ends with "</svg>", the file with one line end after it.
    EXPECT_TRUE(tmp.endsWith("</g>\r\n</svg>\r\n")) << tmp.right(20).toStdString();
    EXPECT_FALSE(tmp.endsWith("\r\n\r\n"));
}

std::string szene(std::initializer_list<std::tuple<Punkt3, Punkt3, std::array<int, 3>>> strecken)
{
    Streckenmodell m;
    for (const auto& [a, b, f] : strecken)
        m.anhaengen(a, b, f[0], f[1], f[2]);
    Textsenke t;
    VRMLStreckenSzene(t, m);
    return t.text();
}

TEST_F(Modellexporte, VrmlSzeneWieGebaut)
{
    const std::string klein = szene({{{0, 0, 0}, {4, 0, 0}, {255, 0, 0}}, {{0, 0, 0}, {0, 4, 2}, {0, 128, 255}}});
    EXPECT_EQ(klein, dateiBytes(quelle() + QStringLiteral("/tests/models3d/data/drahtmodell.wrl")).toStdString());
    const std::string leer = szene({});
    EXPECT_EQ(leer, dateiBytes(quelle() + QStringLiteral("/tests/models3d/data/drahtmodell_leer.wrl")).toStdString());
    EXPECT_NE(leer.find("\r\n         colorIndex[]\r\n"), std::string::npos);
    EXPECT_NE(klein.find("\r\n          1.0 0.0 0.0,\r\n"), std::string::npos);
    EXPECT_EQ(klein.find("DirectionalLight"), std::string::npos);

    // From the window: the model as built, without turn or shift, into tmp.wrl.
    form18* d = fenster<form18>("form18");
    eineStrecke(d, {0, 0, 0}, {4, 0, 0}, 50, {255, 0, 0});
    d->motor().modell().anhaengen({0, 0, 0}, {0, 4, 2}, 0, 128, 255);
    d->hScroll(4)->setValue(40);
    d->drehbalken(Drehachse::Z)->setValue(90);
    d->vorschauFestschreiben();
    d->command(16)->click();
    EXPECT_EQ(dateiBytes(QDir(ordner.pfad()).filePath(QStringLiteral("tmp.wrl"))).toStdString(), klein + "\r\n");
}

// ---- printing ---------------------------------------------------------------------

// Every job recorded, on paper of 20 x 30 cm, printed the way the program
// prints. The page shows 40 units across from its top left corner, 60
// down.
class Seitenprotokoll : public kxtest::Druckprotokoll {
public:
    Seitenprotokoll() { papierSetzen(QPageSize(QSizeF(200, 300), QPageSize::Millimeter)); }

    QPointF papier(size_t j, QPointF p) const { return aufDemPapier(Massstab{0, 0, 40, 60}, jobs().at(j).seite, p); }
};

// Within a pixel of the page mapping (of about 59 pixels a unit).
bool nahe(QPointF a, QPointF b)
{
    return QLineF(a, b).length() < 1.5;
}

TEST_F(Modellauftraege, DrahtdruckSchneidetNurLinks)
{
    Seitenprotokoll druck;
    form18* d = fenster<form18>("form18");
    Streckenmodell& m = d->motor().modell();
    m.strecken.clear();
    m.anhaengen({-30, 0, 0}, {10, 0, 4}, 1, 2, 3);
    m.anhaengen({25, 0, 0}, {30, 0, 0}, 4, 5, 6);
    m.anhaengen({15, 0, 0}, {30, 0, 0}, 7, 8, 9);
    d->option(2)->click();   // the wire printout stays oblique
    d->command(12)->click();
    const std::vector<Aufgenommenerjob> jobs = druck.jobs();
    ASSERT_EQ(jobs.size(), 1u);
    const auto linien = jobs[0].nur(Druckeintrag::Art::Linie);
    ASSERT_EQ(linien.size(), 2u);
    EXPECT_TRUE(nahe(linien[0].punkte[0], druck.papier(0, {0, 19})));
    EXPECT_TRUE(nahe(linien[0].punkte[1], druck.papier(0, {30, 16})));
    EXPECT_EQ(linien[0].stift.widthF(), 2);
    // The line beyond the page's right edge is cut there by the page, not
    // left out.
    EXPECT_TRUE(nahe(linien[1].punkte[0], druck.papier(0, {35, 20})));
    EXPECT_NEAR(linien[1].punkte[1].y(), druck.papier(0, {50, 20}).y(), 1.5);
    EXPECT_GE(linien[1].punkte[1].x(), jobs[0].seite.right() - 1e-3);
    EXPECT_LT(linien[1].punkte[1].x(), druck.papier(0, {50, 20}).x());
    EXPECT_EQ(linien[1].stift.color(), QColor(7, 8, 9));
}

TEST_F(Modellauftraege, FlaechendruckUndPanel)
{
    Seitenprotokoll druck;
    DreiF* f = fenster<DreiF>("DreiF");
    // Two faces, the nearer (smaller y - x - z) printed last.
    for (const auto& [y, farbe] : {std::pair{0.0, 200}, std::pair{5.0, 100}}) {
        f->text(1)->setText("0");
        f->text(2)->setText(QString::number(y));
        f->text(3)->setText("0");
        f->text(4)->setText("4");
        f->text(5)->setText(QString::number(y));
        f->text(6)->setText("0");
        f->text(11)->setText("0");
        f->text(12)->setText(QString::number(y));
        f->text(13)->setText("4");
        f->text(14)->setText("4");
        f->text(15)->setText(QString::number(y));
        f->text(16)->setText("4");
        f->command(15)->click();
        for (int k = 0; k < 4; ++k)
            f->motor().modell().strecken[f->motor().modell().strecken.size() - 1 - size_t(k)].rot = farbe;
    }
    f->command(12)->click();
    ASSERT_TRUE(f->picture3()->isVisibleTo(f));
    f->option(8)->setChecked(true);
    f->command(16)->click();
    std::vector<Aufgenommenerjob> jobs = druck.jobs();
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_TRUE(f->picture3()->isVisibleTo(f));
    const auto flaechen = jobs[0].nur(Druckeintrag::Art::Flaeche);
    ASSERT_EQ(flaechen.size(), 2u);
    EXPECT_GT(flaechen[1].stift.color().red(), flaechen[0].stift.color().red());
    // Every face filled at width 2, edged at width 3; the origin at (20, 20).
    for (const auto& e : jobs[0].eintraege) {
        if (e.art == Druckeintrag::Art::Flaeche)
            EXPECT_EQ(e.stift.widthF(), 2);
        if (e.art == Druckeintrag::Art::Linie)
            EXPECT_EQ(e.stift.widthF(), 3);
    }
    EXPECT_TRUE(nahe(flaechen[1].punkte[0], druck.papier(0, {20, 20})));

    // The wire printout closes the panel.
    f->option(7)->setChecked(true);
    f->command(16)->click();
    jobs = druck.jobs();
    ASSERT_EQ(jobs.size(), 2u);
    EXPECT_FALSE(f->picture3()->isVisibleTo(f));
    EXPECT_EQ(jobs[1].nur(Druckeintrag::Art::Linie).size(), 8u);
}

// A model at the limits of the window (10,000 segments, 2,500 faces whose
// outlines cross, so that they have no area and are hatched) at zoom 500,
// printed "als Flächenmodell (ausgemalt)" to a PDF: only the faces on the
// page are printed, each with its hatch, so the page stays a few megabytes
// (it once held every face's hatch of 3,596 lines, 72 MB).
TEST_F(Modellauftraege, FlaechendruckGekreuzterFlaechenNurAufDerSeite)
{
    PdfDrucker pdf;
    DreiF* f = fenster<DreiF>("DreiF");
    Streckenmodell& m = f->motor().modell();
    m.strecken.clear();
    for (int i = 0; i < 2500; ++i) {
        const double x = i % 50 - 25, z = i / 50 - 25;
        const Punkt3 p1{x, 0, z}, p2{x + 1, 0, z}, p3{x + 1, 0, z + 1}, p4{x, 0, z + 1};
        for (const auto& [a, b] : {std::pair{p1, p2}, {p3, p4}, {p1, p3}, {p2, p4}})
            m.anhaengen(a, b, 200, 100, 50);
    }
    ASSERT_EQ(m.anzahlStrecken(), Modelleditor::kHoechstzahl);
    f->findChild<QScrollBar*>(QStringLiteral("HScroll2"))->setValue(500);
    f->command(12)->click();
    f->option(8)->setChecked(true);
    f->command(16)->click();
    ASSERT_EQ(pdf.dateien().size(), 1);
    EXPECT_TRUE(pdf.meldungen.isEmpty());
    const qint64 bytes = QFileInfo(pdf.dateien()[0]).size();
    EXPECT_GT(bytes, 10000);
    EXPECT_LT(bytes, 8 << 20) << bytes;
}

} // namespace

// No name before the extension the panel adds: the user is asked for one,
// in both windows and for each kind of file, and nothing is written.
TEST_F(Modelldateien, OhneNamenWirdNachDemNamenGefragt)
{
    for (Modelleditor* f : std::initializer_list<Modelleditor*>{mitPanel<DreiF>("DreiF"), mitPanel<form18>("form18")}) {
        zweiStrecken(f);
        for (const bool bild : {false, true}) {
            f->option(bild ? 5 : 4)->setChecked(true);
            for (const char* n : {"", "   ", ".drt", "  .bmp"}) {
                SCOPED_TRACE(std::string(bild ? "bmp '" : "drt '") + n + "'");
                texte.clear();
                f->dateilisten()->name()->setText(QString::fromLatin1(n));
                f->dateiSpeichern();
                EXPECT_EQ(texte, QStringList{QStringLiteral("Speichern: Bitte geben Sie einen Dateinamen ein.")});
            }
        }
    }
    EXPECT_TRUE(QDir(ordner.pfad()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

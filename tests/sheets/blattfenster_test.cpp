// The sheet windows with their coordinate system: creating sheets from the
// panel, the record "KS", the picture, mouse zoom, shift and restore,
// read-out, hand-overs, and closing a sheet.
#include "blatt_testhilfe.h"
#include "testhilfe.h"

#include "render/Canvas.h"
#include "sheets/BlattNeuZeichnen.h"
#include "sheets/Form59.h"
#include "sheets/Plotprozeduren.h"
#include "shell/Hauptfenster.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>

using namespace kx;

namespace {

QColor pixel(const BlattFenster* f, double x, double y)
{
    const auto c = f->canvas()->pixelLesen(QPointF(x, y));
    return c ? *c : QColor();
}

// Number of pixels of a colour in a box of the user scale.
int zaehle(const BlattFenster* f, const QColor& farbe, int x0, int y0, int x1, int y1)
{
    int n = 0;
    for (int x = x0; x <= x1; ++x)
        for (int y = y0; y <= y1; ++y)
            n += pixel(f, x, y) == farbe;
    return n;
}

// A real mouse event on the picture at a point of its user scale.
void maus(BlattFenster* f, QEvent::Type typ, Qt::MouseButton knopf, QPointF benutzer)
{
    const QPointF g = f->bild1()->nachGeraet(benutzer);
    const Qt::MouseButtons gehalten = typ == QEvent::MouseButtonPress ? Qt::MouseButtons(knopf) : Qt::NoButton;
    QMouseEvent e(typ, g, f->bild1()->mapToGlobal(g), knopf, gehalten, Qt::NoModifier);
    QApplication::sendEvent(f->bild1(), &e);
}

void klicken(BlattFenster* f, Qt::MouseButton knopf, QPointF p)
{
    maus(f, QEvent::MouseButtonPress, knopf, p);
    maus(f, QEvent::MouseButtonRelease, knopf, p);
}

struct Aufnahme : Punktaufnahme {
    bool blattGewaehlt(int n) const override { return n == blatt; }
    void punktAufgenommen(double x, double y, const QString& e) override
    {
        punkte.push_back({x, y});
        eintraege << e;
    }
    void ablesungZeigen(const QString& a, const QString& b) override { ablesung = a + "|" + b; }
    int blatt = 1;
    std::vector<QPointF> punkte;
    QStringList eintraege;
    QString ablesung;
};

struct Farbwert : Farbablesung {
    void farbwertZeigen(qint64 w) override { wert = w; }
    qint64 wert = -1;
};

} // namespace

using Blattfenster = kxtest::BlattTest;

TEST_F(Blattfenster, KoordinatensystemeZeichnenOeffnetBlattEinsMitKoordinatensystem)
{
    Form59* tafel = Form59::laden();
    ASSERT_EQ(tafel->angehakteBlaetter(), QList<int>{1});
    KoordinatensystemeZeichnen();

    BlattFenster* f = BlattFenster::offen(1);
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->windowTitle(), "(1)");
    EXPECT_EQ(BlattFenster::offen(2), nullptr);
    EXPECT_TRUE(blattZustand().offen("1"));
    EXPECT_EQ(f->canvas()->groesse(), QSize(511, 421));

    // Grid lines every unit, in the grid colour, away from the axes.
    EXPECT_EQ(pixel(f, 170, 100), kxtest::rasterFarbe);
    EXPECT_EQ(pixel(f, 200, 120), kxtest::rasterFarbe);
    EXPECT_EQ(pixel(f, 185, 105), kxtest::grundFarbe);
    // Axes through the origin pixel (380, 240).
    EXPECT_EQ(pixel(f, 300, 240), kxtest::ksFarbe);
    EXPECT_EQ(pixel(f, 380, 100), kxtest::ksFarbe);
    // A tick of the x axis lies over the grid line x = 410.
    EXPECT_EQ(pixel(f, 410, 238), kxtest::ksFarbe);
    EXPECT_EQ(pixel(f, 410, 250), kxtest::rasterFarbe);
    // Numbers: "1.0" below the axis from the pen (400, 252); none at column 0.
    EXPECT_GT(zaehle(f, kxtest::ksFarbe, 399, 244, 422, 253), 5);
    EXPECT_EQ(zaehle(f, kxtest::ksFarbe, 365, 244, 376, 253), 0);
    // The "3.0" of the y axis left of it at row 3 (pen (358, 148)).
    EXPECT_GT(zaehle(f, kxtest::ksFarbe, 357, 139, 376, 149), 5);
    // Arrow heads at (620, 240) and (380, 46).
    EXPECT_EQ(pixel(f, 615, 238), kxtest::ksFarbe);
    EXPECT_EQ(pixel(f, 615, 242), kxtest::ksFarbe);
    EXPECT_EQ(pixel(f, 378, 50), kxtest::ksFarbe);
    EXPECT_EQ(pixel(f, 382, 50), kxtest::ksFarbe);
}

TEST_F(Blattfenster, DasKsNachKoordinatensystemAnlegen)
{
    Form59* tafel = Form59::laden();
    tafel->setzeBalkenwert(1, 110);   // x unit 2
    tafel->setzeBalkenwert(4, 50);    // y unit 0.5
    tafel->setzeBalkenwert(2, 3);
    tafel->setzeBalkenwert(3, -2);
    BlattZustand& z = blattZustand();
    z.erweiterungX = 1;
    z.erweiterungY = 2;
    z.ansicht.blattZoom[2] = 0.5;        // zoom and offset of the sheet are kept
    z.ansicht.blattVersatzX[2] = 1;
    z.blattObjekte.setzeAnzahl(2, 30);   // an old list
    z.blattObjekte.setzen(2, 2, 2, Zelle("FX"));

    KoordinatensystemAnlegen(2);

    const BlattObjekte& t = z.blattObjekte;
    EXPECT_EQ(t.anzahl(2), 1);
    EXPECT_EQ(t.art(2, 1), "KS");
    EXPECT_TRUE(t.feld(2, 1, 3).istLeer());
    const double erwartet[] = {2, 3, -2, 1, 2, 4};   // fields 4 to 9
    for (int f = 4; f <= 9; ++f)
        EXPECT_DOUBLE_EQ(t.feld(2, 1, f).zahl(), erwartet[f - 4]) << "field " << f;
    EXPECT_EQ(t.art(2, 2), "FX");   // outside the list, still in its slot

    const size_t s = 2;
    EXPECT_EQ(z.ansicht.blattKsVorhanden[s], 1);
    EXPECT_DOUBLE_EQ(z.ansicht.blattEinheit[s], 2);
    EXPECT_DOUBLE_EQ(z.ansicht.blattStreckungY[s], 4);
    EXPECT_DOUBLE_EQ(z.ansicht.blattZoom[s], 0.5);
    EXPECT_DOUBLE_EQ(z.ansicht.blattVersatzX[s], 1);
    EXPECT_EQ(z.ausgabeZiel, 2);
    EXPECT_DOUBLE_EQ(z.einheit, 2);
    EXPECT_DOUBLE_EQ(z.streckungY, 4);
    EXPECT_DOUBLE_EQ(z.verschiebungX, 3);
    EXPECT_DOUBLE_EQ(z.verschiebungY, -2);
    const Ablesekopie& k = z.kopie[s];
    EXPECT_DOUBLE_EQ(k.einheit, 2);
    EXPECT_DOUBLE_EQ(k.verschiebungX, 3);
    EXPECT_DOUBLE_EQ(k.verschiebungY, -2);
    EXPECT_DOUBLE_EQ(k.streckungY, 4);
    EXPECT_EQ(k.erweiterungX, 1);
    EXPECT_EQ(k.erweiterungY, 2);
    EXPECT_EQ(k.ksVorhanden, 1);
    // Drawn with the zoomed unit and the origin shift plus offset.
    EXPECT_DOUBLE_EQ(renderZustand().ursprungX, 4);
    EXPECT_DOUBLE_EQ(renderZustand().ursprungY, -2);
    EXPECT_EQ(BlattFenster::offen(2)->windowTitle(), "(2)");
}

TEST_F(Blattfenster, KeinHakenKeinBlatt)
{
    Form59* tafel = Form59::laden();
    tafel->setzeAngehakt(1, false);
    KoordinatensystemeZeichnen();
    for (int n = 1; n <= 4; ++n)
        EXPECT_EQ(BlattFenster::offen(n), nullptr);

    tafel->setzeAngehakt(2, true);
    tafel->setzeAngehakt(4, true);
    KoordinatensystemeZeichnen();
    EXPECT_EQ(BlattFenster::offen(1), nullptr);
    EXPECT_TRUE(BlattFenster::offen(2));
    EXPECT_TRUE(BlattFenster::offen(4));
    EXPECT_EQ(blattZustand().offeneFenster, "42");
    EXPECT_EQ(blattZustand().ausgabeZiel, 4);
}

TEST_F(Blattfenster, LinksklickImZoommodusHaeltDenPunktUnterDerMaus)
{
    KoordinatensystemAnlegen(1);
    BlattFenster* f = BlattFenster::offen(1);
    f->setzeMauszeiger(Mauszeiger::Zoom);

    klicken(f, Qt::LeftButton, QPointF(440, 180));

    const BlattZustand& z = blattZustand();
    EXPECT_DOUBLE_EQ(z.ansicht.blattZoom[1], 0.5);
    EXPECT_DOUBLE_EQ(z.ansicht.blattZoomVerschiebungX[1], -2);
    EXPECT_DOUBLE_EQ(z.ansicht.blattZoomVerschiebungY[1], -2);
    // Redrawn: the unit copy is halved, the y axis now at column -2 (x = 320).
    EXPECT_DOUBLE_EQ(z.kopie[1].einheit, 0.5);
    EXPECT_EQ(pixel(f, 320, 100), kxtest::ksFarbe);
    EXPECT_NE(pixel(f, 380, 100), kxtest::ksFarbe);
    // The point (2, 2) is again under the mouse.
    EXPECT_EQ(blattAblesung(1, 440, 180), QPointF(2, 2));
    // The record keeps its own fields.
    EXPECT_DOUBLE_EQ(z.blattObjekte.feld(1, 1, 4).zahl(), 1);
    EXPECT_DOUBLE_EQ(z.blattObjekte.feld(1, 1, 5).zahl(), 0);
    // The click in zoom mode leaves the read-out hidden.
    EXPECT_FALSE(f->command1()->isVisible());
}

TEST_F(Blattfenster, ZoomklickAnDerKleinstenGrenzeAendertNichts)
{
    KoordinatensystemAnlegen(1);
    BlattFenster* f = BlattFenster::offen(1);
    f->setzeMauszeiger(Mauszeiger::Zoom);
    BlattZustand& z = blattZustand();
    z.ansicht.blattZoom[1] = zoomMin;
    z.ansicht.blattZoomVerschiebungX[1] = 1;
    // Something drawn on the picture stays: no redraw happens.
    f->canvas()->linie(QPointF(200, 400), QPointF(260, 400), Qt::green);

    klicken(f, Qt::LeftButton, QPointF(440, 180));

    EXPECT_DOUBLE_EQ(z.ansicht.blattZoom[1], zoomMin);
    EXPECT_DOUBLE_EQ(z.ansicht.blattZoomVerschiebungX[1], 1);
    EXPECT_DOUBLE_EQ(z.ansicht.blattZoomVerschiebungY[1], 0);
    EXPECT_EQ(pixel(f, 230, 400), QColor(Qt::green));
}

TEST_F(Blattfenster, VerschiebenUndWiederherstellenMitDerMaus)
{
    KoordinatensystemAnlegen(3);
    BlattFenster* f = BlattFenster::offen(3);
    BlattZustand& z = blattZustand();

    f->setzeMauszeiger(Mauszeiger::VerschiebungX);
    klicken(f, Qt::RightButton, QPointF(300, 300));
    klicken(f, Qt::RightButton, QPointF(300, 300));
    EXPECT_DOUBLE_EQ(z.ansicht.blattVersatzX[3], 2);
    EXPECT_EQ(pixel(f, 440, 100), kxtest::ksFarbe);   // y axis at column 2

    f->setzeMauszeiger(Mauszeiger::VerschiebungY);
    klicken(f, Qt::LeftButton, QPointF(300, 300));
    EXPECT_DOUBLE_EQ(z.ansicht.blattVersatzY[3], -1);
    EXPECT_EQ(pixel(f, 200, 270), kxtest::ksFarbe);   // x axis one row lower

    // A middle click redraws without changing the view.
    f->canvas()->linie(QPointF(200, 400), QPointF(260, 400), Qt::green);
    klicken(f, Qt::MiddleButton, QPointF(300, 300));
    EXPECT_DOUBLE_EQ(z.ansicht.blattVersatzY[3], -1);
    EXPECT_NE(pixel(f, 230, 400), QColor(Qt::green));

    z.ansicht.blattZoom[3] = 4;
    f->setzeMauszeiger(Mauszeiger::Wiederherstellen);
    klicken(f, Qt::LeftButton, QPointF(300, 300));
    EXPECT_DOUBLE_EQ(z.ansicht.blattZoom[3], 1);
    EXPECT_DOUBLE_EQ(z.ansicht.blattVersatzX[3], 0);
    EXPECT_DOUBLE_EQ(z.ansicht.blattVersatzY[3], 0);
    EXPECT_EQ(pixel(f, 380, 100), kxtest::ksFarbe);
    // The click after the restoring press makes the pointer a cross again.
    EXPECT_EQ(f->mauszeiger(), Mauszeiger::Kreuz);
}

TEST_F(Blattfenster, AblesungUndKlickZeigenDieKoordinaten)
{
    KoordinatensystemAnlegen(1);
    BlattFenster* f = BlattFenster::offen(1);
    maus(f, QEvent::MouseMove, Qt::NoButton, QPointF(425, 240));
    EXPECT_EQ(f->command1()->text(), "x = 1.5");
    EXPECT_EQ(f->command2()->text(), "y = 0.0");
    EXPECT_FALSE(f->command1()->isVisible());
    klicken(f, Qt::LeftButton, QPointF(425, 240));
    EXPECT_TRUE(f->command1()->isVisible());
    EXPECT_TRUE(f->command2()->isVisible());
    klicken(f, Qt::LeftButton, QPointF(425, 240));
    EXPECT_FALSE(f->command1()->isVisible());

    // While a point is awaited the click does not toggle the read-out.
    blattZustand().modus = "INTER";
    klicken(f, Qt::LeftButton, QPointF(425, 240));
    EXPECT_FALSE(f->command1()->isVisible());
}

TEST_F(Blattfenster, PunktaufnahmeUndFarbablesung)
{
    KoordinatensystemAnlegen(1);
    KoordinatensystemAnlegen(2);
    BlattFenster* f1 = BlattFenster::offen(1);
    BlattFenster* f2 = BlattFenster::offen(2);
    Aufnahme aufnahme;
    BlattZustand& z = blattZustand();
    z.punktaufnahme = &aufnahme;
    z.modus = "INTER";

    const QColor vorher = pixel(f1, 440, 180);
    klicken(f1, Qt::LeftButton, QPointF(440, 180));
    klicken(f2, Qt::LeftButton, QPointF(440, 180));   // sheet 2 is not chosen
    ASSERT_EQ(aufnahme.punkte.size(), 1u);
    EXPECT_EQ(aufnahme.punkte[0], QPointF(2, 2));
    EXPECT_EQ(aufnahme.eintraege, QStringList{"x = 2.0   y = 2.0"});
    // The cross is a mark over the picture, not part of it.
    EXPECT_EQ(f1->bild1()->markenAnzahl(), 1);
    EXPECT_EQ(pixel(f1, 440, 180), vorher);
    EXPECT_EQ(f2->bild1()->markenAnzahl(), 0);

    maus(f1, QEvent::MouseMove, Qt::NoButton, QPointF(425, 240));
    EXPECT_EQ(aufnahme.ablesung, "x = 1.5|y = 0.0");

    // Redrawing the sheet removes the marks.
    BlattNeuZeichnen(1, Ausgabeart::Bildschirm);
    EXPECT_EQ(f1->bild1()->markenAnzahl(), 0);
    z.punktaufnahme = nullptr;

    Farbwert hoehe;
    z.hoehenablesung = &hoehe;
    z.modus = QStringLiteral("HÖHE");
    maus(f1, QEvent::MouseMove, Qt::NoButton, QPointF(185, 105));   // background
    EXPECT_EQ(hoehe.wert, 255 + 256 * 255 + 65536 * 255);
    maus(f1, QEvent::MouseMove, Qt::NoButton, QPointF(300, 240));   // x axis, red
    EXPECT_EQ(hoehe.wert, 255);
    z.hoehenablesung = nullptr;
}

TEST_F(Blattfenster, SchliessenLeertDieArtenDerErstenZwanzigObjekte)
{
    KoordinatensystemAnlegen(3);
    BlattZustand& z = blattZustand();
    for (int k = 2; k <= 25; ++k)
        ASSERT_EQ(BlattObjektAnhaengen(3, "GERADE"), k);
    z.blattObjekte.setzen(3, 5, 4, Zelle(77));
    ASSERT_TRUE(z.offen("3"));

    Fensterregister::instanz().schliessen("Form33");
    QApplication::processEvents();

    EXPECT_EQ(BlattFenster::offen(3), nullptr);
    EXPECT_FALSE(z.offen("3"));
    for (int k = 1; k <= 20; ++k)
        EXPECT_EQ(z.blattObjekte.art(3, k), "") << k;
    EXPECT_EQ(z.blattObjekte.art(3, 21), "GERADE");
    EXPECT_EQ(z.blattObjekte.anzahl(3), 25);
    EXPECT_EQ(z.blattObjekte.feld(3, 5, 4).zahl(), 77);
    EXPECT_EQ(z.ansicht.blattKsVorhanden[3], 0);
    EXPECT_EQ(z.kopie[3].ksVorhanden, 0);
    // A renderer drawing to the closed sheet draws nothing and does not fail.
    EXPECT_EQ(renderZustand().ziele.canvas(3), nullptr);
    BlattNeuZeichnen(3, Ausgabeart::Bildschirm);

    // The next record on the sheet starts the list afresh.
    EXPECT_EQ(BlattObjektAnhaengen(3, "FX"), 2);
    EXPECT_EQ(z.blattObjekte.art(3, 1), "KS");
    EXPECT_TRUE(BlattFenster::offen(3));
}

TEST_F(Blattfenster, EchtgroesseZeigtBildlaufleistenNurBeimErstenMal)
{
    shellZustand().blattEchtgroesse = Profilwert(1);
    shellZustand().blattFensterBreitePixel = Profilwert(300);
    shellZustand().blattFensterHoehePixel = Profilwert(250);
    KoordinatensystemAnlegen(2);
    BlattFenster* f = BlattFenster::offen(2);
    EXPECT_GT(f->canvas()->groesse().width(), f->width());
    EXPECT_TRUE(f->hBildlauf1()->isVisible());
    EXPECT_TRUE(f->vBildlauf1()->isVisible());
    EXPECT_TRUE(f->befehl1()->isVisible());

    // Scrolling moves the picture inside the window.
    f->hBildlauf1()->setValue(100);
    EXPECT_LT(f->bild1()->x(), 0);

    // "+" brings back the size the window had when the sheet was drawn.
    f->resize(150, 120);
    f->befehl1()->click();
    EXPECT_EQ(f->aussenGroesse(), QSize(300, 250));
    EXPECT_EQ(f->bild1()->pos(), QPoint(0, 0));

    // A second drawing fits the picture to the window and hides the bars.
    KoordinatensystemAnlegen(2);
    EXPECT_EQ(f->canvas()->groesse(), f->size());
    EXPECT_FALSE(f->hBildlauf1()->isVisible());
    EXPECT_FALSE(f->befehl1()->isVisible());
    EXPECT_EQ(f->bild1()->pos(), QPoint(0, 0));
}

TEST_F(Blattfenster, SichtAufDasBlattAlsBild)
{
    KoordinatensystemAnlegen(1);
    BlattFenster* f = BlattFenster::offen(1);
    maus(f, QEvent::MouseMove, Qt::NoButton, QPointF(425, 240));
    klicken(f, Qt::LeftButton, QPointF(425, 240));
    QApplication::processEvents();
    const QTemporaryDir ordner;
    EXPECT_TRUE(f->grab().save(ordner.filePath("blatt.png")));
}

TEST_F(Blattfenster, ImHauptfensterKaskadiertMitFenstergroesse)
{
    QMdiArea bereich;
    bereich.resize(1200, 900);
    bereich.show();
    Fensterregister::instanz().setzeMdiBereich(&bereich);
    Form59::laden();
    Fensterregister::instanz().zeigen("Form59");
    KoordinatensystemAnlegen(1);
    KoordinatensystemAnlegen(2);
    QApplication::processEvents();

    QMdiSubWindow* r1 = Fensterregister::instanz().rahmen("Form4");
    QMdiSubWindow* r2 = Fensterregister::instanz().rahmen("Form17");
    ASSERT_TRUE(r1 && r2);
    EXPECT_EQ(r1->size(), QSize(519, 447));
    EXPECT_EQ(r1->pos(), QPoint(twipsZuPixel(2465), twipsZuPixel(616)));
    EXPECT_EQ(r2->pos(), QPoint(twipsZuPixel(2825), twipsZuPixel(976)));
    EXPECT_EQ(r1->windowTitle(), "(1)");
    const QTemporaryDir ordner;
    EXPECT_TRUE(bereich.grab().save(ordner.filePath("blaetter.png")));
    Fensterregister::instanz().zuruecksetzen();
    Fensterregister::instanz().setzeMdiBereich(nullptr);
}

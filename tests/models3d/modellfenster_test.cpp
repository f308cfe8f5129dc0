// The surface model window and the wire-frame model window: adding and
// removing, the colour boxes, the bars and their labels, the shaded fill,
// the full model, and the marked copy.
#include "models3d/DreiF.h"
#include "models3d/ModellFenster.h"
#include "models3d/form18.h"
#include "render/Canvas.h"
#include "shell/Fensterregister.h"
#include "shell/Rueckfrage.h"
#include "shell/ShellZustand.h"
#include "testhilfe.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QToolButton>
#include <gtest/gtest.h>

#include <cmath>

using namespace kx;
using namespace kxtest;

namespace {

class Modellfenster : public ::testing::Test {
protected:
    // Each test starts from an empty window registry and a reset shell state with a white graphics
    // background, so that pixel counts against Qt::white mean "nothing drawn".
    void SetUp() override
    {
        Fensterregister::instanz().zuruecksetzen();
        shellZustandZuruecksetzen();
        ShellZustand& z = shellZustand();
        z.farbeHintergrundGrafik = {255, 255, 255};
        modellFensterEintragen();
        // Message boxes never open: each one's text is collected in meldungen_ and Ok is returned,
        // so tests can check what would have been shown.
        setzeNachrichtenersatz([this](QMessageBox& box) {
            meldungen_ << box.text();
            return QMessageBox::Ok;
        });
    }
    void TearDown() override
    {
        // The box replacement is dropped before the registry reset, so closing windows cannot
        // reach a lambda that captures this fixture.
        setzeNachrichtenersatz({});
        Fensterregister::instanz().zuruecksetzen();
        // Pending events run while the shell state is still set; the state is reset only
        // afterwards.
        QApplication::processEvents();
        shellZustandZuruecksetzen();
    }

    // Activates the window registered under name; qobject_cast gives nullptr when the window is
    // missing or not of type T.
    template <class T> static T* oeffnen(const char* name)
    {
        return qobject_cast<T*>(Fensterregister::instanz().aktivieren(QString::fromLatin1(name)));
    }
    // Filled by the replacement installed in SetUp; tests that install their own replacement
    // collect into a local list instead.
    QStringList meldungen_;
    static DreiF* dreiF() { return oeffnen<DreiF>("DreiF"); }
    static form18* drahtfenster() { return oeffnen<form18>("form18"); }

    // Writes each text into the numbered box of the window; the boxes are only read when a button
    // is clicked.
    static void felder(Modelleditor* f, std::initializer_list<std::pair<int, const char*>> werte)
    {
        for (const auto& [n, t] : werte)
            f->text(n)->setText(QString::fromUtf8(t));
    }
    // Sends a synthetic focus-out straight to the widget, which is what commits a bar's preview
    // turn in the tests below.
    static void fokusWeg(QWidget* w)
    {
        QFocusEvent e(QEvent::FocusOut);
        QCoreApplication::sendEvent(w, &e);
    }
    static void fokusHin(QWidget* w)
    {
        QFocusEvent e(QEvent::FocusIn);
        QCoreApplication::sendEvent(w, &e);
    }
    // Compares per coordinate; with eps 0 this is exact equality.
    static bool gleich(const Punkt3& a, const Punkt3& b, double eps)
    {
        return std::abs(a.x - b.x) <= eps && std::abs(a.y - b.y) <= eps && std::abs(a.z - b.z) <= eps;
    }
    // Counts pixels whose colour equals c exactly, so any shading off by one level is not counted.
    static int pixelIn(const QImage& b, const QColor& c)
    {
        int n = 0;
        for (int y = 0; y < b.height(); ++y)
            for (int x = 0; x < b.width(); ++x)
                n += QColor(b.pixel(x, y)) == c;
        return n;
    }
};

TEST_F(Modellfenster, ViereckWirdAlsVierStreckenGespeichert)
{
    DreiF* f = dreiF();
    ASSERT_NE(f, nullptr);
    // Boxes 1 to 6 are the first two corners and 11 to 16 the other two; "1,0" in box 15 shows
    // that a decimal comma is read, here as 1.
    felder(f, {{1, "0"}, {2, "0"}, {3, "0"}, {4, "1"}, {5, "0"}, {6, "0"},
               {11, "0"}, {12, "1"}, {13, "0"}, {14, "1"}, {15, "1,0"}, {16, "0"}});
    f->command(15)->click();
    const auto& s = f->motor().modell().strecken;
    ASSERT_EQ(s.size(), 4u);
    // Order of the four segments: corner 1 to 2, corner 3 to 4, then 1 to 3 and 2 to 4.
    const std::array<std::pair<Punkt3, Punkt3>, 4> erwartet{
        {{{0, 0, 0}, {1, 0, 0}}, {{0, 1, 0}, {1, 1, 0}}, {{0, 0, 0}, {0, 1, 0}}, {{1, 0, 0}, {1, 1, 0}}}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_TRUE(gleich(s[i].aAusgang, erwartet[i].first, 0)) << i;
        EXPECT_TRUE(gleich(s[i].bAusgang, erwartet[i].second, 0)) << i;
        // An exact zero x is taken off the axis in the current model.
        EXPECT_EQ(s[i].a.x, erwartet[i].first.x == 0 ? 0.0001 : erwartet[i].first.x) << i;
        // With no colour box clicked, the pen is black.
        EXPECT_EQ(std::tuple(s[i].rot, s[i].gruen, s[i].blau), std::tuple(0, 0, 0));
    }

    // Twelve empty boxes: four segments of length 0 at the origin, in the
    // colour of the box clicked.
    for (int n : {1, 2, 3, 4, 5, 6, 11, 12, 13, 14, 15, 16})
        f->text(n)->clear();
    // The clicked colour box sets the pen colour, which the next segments take and stiftFarbe
    // keeps.
    f->farbkasten(16)->click();
    f->command(15)->click();
    ASSERT_EQ(s.size(), 8u);
    for (size_t i = 4; i < 8; ++i) {
        // Only a is moved off the axis; bAusgang keeps the exact zero.
        EXPECT_TRUE(gleich(s[i].a, {0.0001, 0, 0}, 0));
        EXPECT_TRUE(gleich(s[i].bAusgang, {0, 0, 0}, 0));
        EXPECT_EQ(std::tuple(s[i].rot, s[i].gruen, s[i].blau), std::tuple(255, 0, 64));
    }
    EXPECT_EQ(f->stiftFarbe(), (std::array<int, 3>{255, 0, 64}));

    // "Löschen" takes the last quadrilateral, never below an empty model.
    f->command(4)->click();
    EXPECT_EQ(s.size(), 4u);
    f->command(4)->click();
    f->command(4)->click();
    EXPECT_EQ(s.size(), 0u);
}

TEST_F(Modellfenster, StreckenUebernehmenRueckgaengigUndLoeschen)
{
    form18* f = drahtfenster();
    ASSERT_NE(f, nullptr);
    // In the wire-frame window boxes 1 to 3 are the start point and 4 to 6 the end point of one
    // segment.
    felder(f, {{1, "0"}, {2, "0"}, {3, "0"}, {4, "1"}, {5, "2"}, {6, "3"}});
    f->command(2)->click();
    const auto& s = f->motor().modell().strecken;
    ASSERT_EQ(s.size(), 1u);
    // The start x of 0 is stored as 0.0001, the same nudge as in the surface window.
    EXPECT_EQ(s[0].a.x, 0.0001);
    EXPECT_TRUE(gleich(s[0].b, {1, 2, 3}, 0));
    // A box that holds no number is named, and nothing is added.
    felder(f, {{1, "1.5"}, {4, "abc"}});
    f->command(2)->click();
    // The message names the box by point and axis and quotes its text; box 1 holding "1.5" shows
    // that a decimal point is read too.
    EXPECT_EQ(meldungen_, QStringList{QString::fromUtf8("P2 x: \u201Eabc\u201C ist keine Zahl.")});
    ASSERT_EQ(s.size(), 1u);
    felder(f, {{4, "0"}});
    // Two segments are added, and command 4 removes the last of them, leaving 2.
    f->command(2)->click();
    f->command(2)->click();
    f->command(4)->click();
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[1].a.x, 1.5);
    // The end point's exact zero x is nudged as well.
    EXPECT_EQ(s[1].b.x, 0.0001);
    felder(f, {{1, "7"}});
    f->command(2)->click();
    ASSERT_EQ(s.size(), 3u);
    EXPECT_EQ(s[2].a.x, 7);

    // "Löschen": an empty picture, no axes even when they are ticked.
    f->check1()->click();
    ASSERT_TRUE(f->check1()->isChecked());
    EXPECT_LT(pixelIn(f->canvas()->bild(), Qt::white), f->canvas()->bild().width() * f->canvas()->bild().height());
    // Clearing empties the model and leaves an all-white picture although check1 stays ticked.
    f->command(1)->click();
    EXPECT_EQ(s.size(), 0u);
    const QImage leer = f->canvas()->bild();
    EXPECT_EQ(pixelIn(leer, Qt::white), leer.width() * leer.height());
    // "&Rückgängig" on the empty model draws the axes again.
    f->command(4)->click();
    EXPECT_EQ(s.size(), 0u);
    EXPECT_GT(pixelIn(f->canvas()->bild(), QColor(127, 127, 127)), 0);
}

TEST_F(Modellfenster, VollesModellLehntAbUndBehaeltDieAnzahl)
{
    std::vector<QString> meldungen;
    // This local list replaces the fixture's, so meldungen_ stays empty here.
    setzeNachrichtenersatz([&](QMessageBox& box) {
        meldungen.push_back(box.text());
        return QMessageBox::Ok;
    });
    DreiF* f = dreiF();
    // 9997 + 4 = 10001 segments would exceed the limit of 10000, so the quadrilateral is refused
    // as a whole.
    for (int i = 0; i < 9997; ++i)
        f->motor().modell().anhaengen({1, 1, 1}, {2, 2, 2}, 0, 0, 0);
    f->command(15)->click();
    EXPECT_EQ(f->motor().modell().anzahlStrecken(), 9997);
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0], QString::fromUtf8("Das Modell ist voll: es kann höchstens 10000 Strecken aufnehmen."));
    // Deleting takes 9997 down to 9993, and adding four brings it back to 9997, so the limit
    // counts the current model.
    f->command(4)->click();
    f->command(15)->click();
    EXPECT_EQ(f->motor().modell().anzahlStrecken(), 9997);

    form18* d = drahtfenster();
    // 9999 + 1 = 10000 is still taken; the next single segment is refused with the second message.
    for (int i = 0; i < 9999; ++i)
        d->motor().modell().anhaengen({1, 1, 1}, {2, 2, 2}, 0, 0, 0);
    d->command(2)->click();
    EXPECT_EQ(d->motor().modell().anzahlStrecken(), 10000);
    d->command(2)->click();
    EXPECT_EQ(d->motor().modell().anzahlStrecken(), 10000);
    EXPECT_EQ(meldungen.size(), 2u);
}

TEST_F(Modellfenster, KoordinateJenseitsDesZahlbereichsWirdAbgelehnt)
{
    // 1E999 is beyond any number: such a point could neither be drawn nor
    // saved in a file that loads again.
    std::vector<QString> meldungen;
    setzeNachrichtenersatz([&](QMessageBox& box) {
        meldungen.push_back(box.text());
        return QMessageBox::Ok;
    });
    DreiF* f = dreiF();
    f->motor().modell().anhaengen({1, 1, 1}, {2, 2, 2}, 0, 0, 0);
    // The one overflowing box, 16, is enough to refuse all four segments; the model keeps its
    // single segment.
    felder(f, {{1, "0"}, {2, "0"}, {3, "0"}, {4, "1"}, {5, "0"}, {6, "0"},
               {11, "0"}, {12, "1"}, {13, "0"}, {14, "1"}, {15, "1"}, {16, "-1E999"}});
    f->command(15)->click();
    form18* d = drahtfenster();
    felder(d, {{1, "1E999"}, {2, "0"}, {3, "0"}, {4, "1"}, {5, "1"}, {6, "1"}});
    d->command(2)->click();
    // The wire-frame window starts its own empty model, so its count is independent of the surface
    // window.
    EXPECT_EQ(f->motor().modell().anzahlStrecken(), 1);
    EXPECT_EQ(d->motor().modell().anzahlStrecken(), 0);
    ASSERT_EQ(meldungen.size(), 2u);
    for (const QString& m : meldungen)
        EXPECT_EQ(m, QString::fromUtf8("Eine Koordinate ist zu groß; dem Modell wurde nichts hinzugefügt."));
    // A large number that is still one is taken.
    felder(d, {{1, "1E300"}});
    d->command(2)->click();
    EXPECT_EQ(d->motor().modell().anzahlStrecken(), 1);
    EXPECT_EQ(meldungen.size(), 2u);
}

TEST_F(Modellfenster, StreckeWeitUeberDasBildHinausBleibtSichtbar)
{
    // A segment from near the origin to x = 2000000 runs out of the picture
    // to the right: its part in sight is drawn, in every view, turned or not,
    // like one that ends just beyond the edge.
    form18* f = drahtfenster();
    // Colour box 4 gives a red pen, counted below as QColor(255, 0, 0).
    f->farbkasten(4)->click();
    const QColor rot(255, 0, 0);
    const int breite = f->canvas()->bild().width();
    // The end at 30 lies just beyond the edge; 2000000 and -2000000 must give the same visible
    // result.
    for (const char* ende : {"30", "2000000", "-2000000"}) {
        f->command(1)->click();
        felder(f, {{1, "0,5"}, {2, "0"}, {3, "0"}, {4, ende}, {5, "0"}, {6, "0"}});
        f->command(2)->click();
        // More than a third of the picture width in red pixels shows that the in-sight part is
        // drawn, not dropped.
        EXPECT_GT(pixelIn(f->canvas()->bild(), rot), breite / 3) << ende;
        // Options 2, 3 and 6 switch to other views; option 1 returns to the first.
        for (int ansicht : {2, 3, 6}) {
            f->option(ansicht)->click();
            EXPECT_GT(pixelIn(f->canvas()->bild(), rot), breite / 3) << ende << " " << ansicht;
        }
        f->option(1)->click();
        // A preview turn of 20 degrees about z.
        f->hScroll(1)->setValue(20);
        EXPECT_GT(pixelIn(f->canvas()->bild(), rot), breite / 3) << ende;
        // Command 11 resets the turn before the next end is tried.
        f->command(11)->click();
    }
    // One far beyond the picture on both ends crosses it.
    f->command(1)->click();
    felder(f, {{1, "-3000000"}, {2, "0"}, {3, "1"}, {4, "3000000"}, {5, "0"}, {6, "1"}});
    f->command(2)->click();
    // More than nine tenths of the width: the line crosses nearly the whole picture.
    EXPECT_GT(pixelIn(f->canvas()->bild(), rot), breite * 9 / 10);
    // One wholly beside the picture stays out of it.
    f->command(1)->click();
    // With x from 100 on, the whole segment lies outside the picture, so no red pixel may appear.
    felder(f, {{1, "100"}, {2, "0"}, {3, "0"}, {4, "2000000"}, {5, "0"}, {6, "0"}});
    f->command(2)->click();
    EXPECT_EQ(pixelIn(f->canvas()->bild(), rot), 0);
}

TEST_F(Modellfenster, BalkenBeschriftungenUndZuruecksetzen)
{
    // German locale: numbers in the labels use a decimal comma.
    const LocaleWahl locale(deutsch());
    for (const char* name : {"DreiF", "form18"}) {
        SCOPED_TRACE(name);
        // Both windows share the Modelleditor interface, so the same steps run on each.
        auto* f = oeffnen<Modelleditor>(name);
        ASSERT_NE(f, nullptr);
        f->motor().modell().anhaengen({2, 0, 0}, {2, 1, 0}, 0, 0, 0);
        // Box 8 set to 1 puts the turning centre at x = 1, as the expected point (1 + cos 30°, sin
        // 30°, 0) shows for the point (2, 0, 0).
        f->text(8)->setText(QStringLiteral("1"));
        QScrollBar* z = f->drehbalken(Drehachse::Z);
        z->setValue(30);
        EXPECT_EQ(f->drehlabel(Drehachse::Z)->text(), QStringLiteral("Z: 30°"));
        // The preview leaves the model; losing the focus commits about (1, 0, 0).
        EXPECT_EQ(f->motor().modell().strecken[0].a.x, 2);
        fokusWeg(z);
        EXPECT_TRUE(gleich(f->motor().modell().strecken[0].a, {1 + std::cos(M_PI / 6), std::sin(M_PI / 6), 0}, 1e-8));
        EXPECT_EQ(f->drehlabel(Drehachse::Z)->text(), QStringLiteral("Z: 30°"));
        fokusHin(z);
        z->setValue(10);
        // After the commit at 30, moving to 10 shows the change of -20; the minus sign takes the
        // place of the space.
        EXPECT_EQ(f->drehlabel(Drehachse::Z)->text(), QStringLiteral("Z:-20°"));
        fokusWeg(z);
        // Committing turns the already turned model by -20 degrees, giving 10 degrees from the
        // start: (1 + cos 10°, sin 10°, 0).
        EXPECT_TRUE(gleich(f->motor().modell().strecken[0].a, {1 + std::cos(M_PI / 18), std::sin(M_PI / 18), 0}, 1e-8));

        f->hScroll(2)->setValue(1);
        // Zoom reads value / 50: 1 gives 0,02 and 500 gives 10,00.
        EXPECT_EQ(f->label(18)->text(), QStringLiteral("Zoom: 0,02"));
        f->hScroll(2)->setValue(500);
        EXPECT_EQ(f->label(18)->text(), QStringLiteral("Zoom: 10,00"));
        f->hScroll(4)->setValue(200);
        // The x offset reads value / 8: 200 gives 25,0.
        EXPECT_EQ(f->label(15)->text(), QStringLiteral("X: 25,0"));
        EXPECT_EQ(f->motor().ansicht().versatzX, 25);

        // Command 11 undoes the committed turns and resets the labels to the form without a degree
        // sign.
        f->command(11)->click();
        EXPECT_TRUE(gleich(f->motor().modell().strecken[0].a, {2, 0, 0}, 0));
        EXPECT_EQ(f->drehlabel(Drehachse::X)->text(), QStringLiteral("X: 0"));
        EXPECT_EQ(f->drehlabel(Drehachse::Y)->text(), QStringLiteral("Y: 0"));
        EXPECT_EQ(f->drehlabel(Drehachse::Z)->text(), QStringLiteral("Z: 0"));
        EXPECT_EQ(z->value(), 0);
        // Command 3 resets zoom to 50, that is 1,00, and the offset to 0.
        f->command(3)->click();
        EXPECT_EQ(f->motor().ansicht().zoomWert, 50);
        EXPECT_EQ(f->motor().ansicht().versatzX, 0);

        // Adding to a turned model shows it unturned, the bars at 0.
        f->drehbalken(Drehachse::X)->setValue(40);
        fokusWeg(f->drehbalken(Drehachse::X));
        ASSERT_NE(f->motor().modell().strecken[0].a.z, 0);
        // The surface window adds with command 15, the wire-frame window with command 2.
        QPushButton* hinzu = f->command(std::string(name) == "DreiF" ? 15 : 2);
        hinzu->click();
        EXPECT_TRUE(gleich(f->motor().modell().strecken[0].a, {2, 0, 0}, 0));
        EXPECT_EQ(f->drehbalken(Drehachse::X)->value(), 0);
        // After adding, the reset label carries a degree sign, unlike after command 11.
        EXPECT_EQ(f->drehlabel(Drehachse::X)->text(), QStringLiteral("X: 0°"));
    }
}

TEST_F(Modellfenster, AusmalenUndImmerAusmalen)
{
    DreiF* f = dreiF();
    f->farbkasten(4)->click();   // red
    // The four corners lie in the plane y = 0 and form a 10 by 10 square.
    felder(f, {{1, "-5"}, {2, "0"}, {3, "-5"}, {4, "5"}, {5, "0"}, {6, "-5"},
               {11, "-5"}, {12, "0"}, {13, "5"}, {14, "5"}, {15, "0"}, {16, "5"}});
    f->command(15)->click();
    const QImage linien = f->canvas()->bild();
    // A square facing the viewer: b = -0.225, shade 20, red 255 - 4.5.
    const QColor flaeche(250, 0, 0);
    // Lines alone never use the shaded fill colour.
    EXPECT_EQ(pixelIn(linien, flaeche), 0);
    // Command 14 fills the faces in their shade, with more than 1000 pixels of it.
    f->command(14)->click();
    const int gefuellt = pixelIn(f->canvas()->bild(), flaeche);
    EXPECT_GT(gefuellt, 1000);
    // White faces hide what lies behind them.
    f->command(13)->click();
    EXPECT_EQ(pixelIn(f->canvas()->bild(), flaeche), 0);
    EXPECT_GT(pixelIn(f->canvas()->bild(), Qt::white), gefuellt);

    // "immer ausmalen": the z bar paints the turned faces and leaves the model.
    f->text(8)->setText(QStringLiteral("3"));
    f->check2()->click();
    f->drehbalken(Drehachse::Z)->setValue(10);
    // During a preview turn the shade changes, so any of three reds from 250 to 255 counts.
    EXPECT_GT(pixelIn(f->canvas()->bild(), QColor(255, 0, 0)) + pixelIn(f->canvas()->bild(), flaeche) +
                  pixelIn(f->canvas()->bild(), QColor(251, 0, 0)),
              0);
    EXPECT_EQ(f->motor().modell().strecken[0].a.x, -5);
    // Commit, return to 0 and commit again bring the model back to its start before the y bar is
    // tried.
    fokusWeg(f->drehbalken(Drehachse::Z));
    f->drehbalken(Drehachse::Z)->setValue(0);
    fokusWeg(f->drehbalken(Drehachse::Z));
    // The y bar turns at once, about the origin however the centre reads.
    const Punkt3 vorher = f->motor().modell().strecken[1].b;   // (5, 0, 5)
    ASSERT_TRUE(gleich(vorher, {5, 0, 5}, 1e-8));
    f->drehbalken(Drehachse::Y)->setValue(90);
    // With "immer ausmalen" ticked the y bar changes the model at once, without a focus-out, and
    // about the origin although box 8 holds 3: (5, 0, 5) becomes (-5, 0, 5).
    EXPECT_TRUE(gleich(f->motor().modell().strecken[1].b, {-5, 0, 5}, 1e-6));
    // The applied angle is kept in festWert for the y axis.
    EXPECT_EQ(f->motor().ansicht().festWert[size_t(Drehachse::Y)], 90);
    EXPECT_EQ(f->drehlabel(Drehachse::Y)->text(), QStringLiteral("Y: 90°"));
    // Unticked, the y bar previews again.
    f->check2()->click();
    f->drehbalken(Drehachse::Y)->setValue(120);
    // With the box unticked, moving the y bar only previews, so the model keeps (-5, 0, 5).
    EXPECT_TRUE(gleich(f->motor().modell().strecken[1].b, {-5, 0, 5}, 1e-6));
}

TEST_F(Modellfenster, MarkiertesRechteckWirdKopiert)
{
    form18* f = drahtfenster();
    // Each background pixel's colour encodes its own x and y, so a copied pixel shows where it
    // came from.
    QImage muster(f->canvas()->groesse(), QImage::Format_RGB32);
    for (int y = 0; y < muster.height(); ++y)
        for (int x = 0; x < muster.width(); ++x)
            muster.setPixel(x, y, qRgb(x % 256, y % 256, 7));
    f->canvas()->hintergrundbildSetzen(muster);
    f->canvas()->loeschen();
    // Check2 enables marking a rectangle by dragging.
    f->check2()->click();
    for (bool rueckwaerts : {false, true}) {
        // Emptying the clipboard first keeps an image from the previous round from passing the
        // checks.
        QApplication::clipboard()->setImage(QImage());
        const QPoint a(20, 30), b(40, 40);
        // The second round drags from b back to a; both directions must give the same rectangle.
        f->mausDruecken(rueckwaerts ? b : a);
        f->mausBewegen(rueckwaerts ? a : b, true);
        EXPECT_FALSE(f->markierungsband().isNull());
        f->mausLoslassen(rueckwaerts ? a : b);
        f->command(10)->click();
        const QImage k = QApplication::clipboard()->image();
        // The 20 x 10 marked rectangle is copied at that size; its first and last pixels come from
        // (23, 33) and (38, 38).
        ASSERT_EQ(k.size(), QSize(20, 10));
        // Made from the 16 x 6 pixels from (23, 33) on.
        EXPECT_EQ(QColor(k.pixel(0, 0)), QColor(23, 33, 7));
        EXPECT_EQ(QColor(k.pixel(19, 9)), QColor(38, 38, 7));
        // Copying clears the rubber band and leaves the picture kept for copying equal to the
        // background.
        EXPECT_TRUE(f->markierungsband().isNull());
        EXPECT_TRUE(f->picture1()->kopierBild() == muster);
    }
    // Less than 5 pixels high: the clipboard stays as it was.
    QImage vorher(3, 3, QImage::Format_RGB32);
    vorher.fill(Qt::red);
    QApplication::clipboard()->setImage(vorher);
    f->mausDruecken({5, 5});
    // From y = 5 to 9 the mark is 4 pixels high, below the minimum of 5, so nothing is copied.
    f->mausBewegen({40, 9}, true);
    f->mausLoslassen({40, 9});
    f->command(10)->click();
    EXPECT_EQ(QApplication::clipboard()->image().size(), QSize(3, 3));
    // Unticked, dragging marks nothing.
    f->check2()->click();
    f->mausDruecken({5, 5});
    f->mausBewegen({50, 50}, true);
    EXPECT_TRUE(f->markierungsband().isNull());
}

TEST_F(Modellfenster, EnglischeBeschriftungenUndAktivierung)
{
    kxtest::spracheSetzen(QStringLiteral("english"));
    // The background colour and the tooltip setting are read when the window opens, so they are
    // set before dreiF().
    shellZustand().farbeHintergrundGrafik = {10, 20, 30};
    shellZustand().tooltipsAn = 0;
    DreiF* f = dreiF();
    EXPECT_EQ(f->sstab1()->tabText(0), QStringLiteral("Area"));
    EXPECT_EQ(f->sstab1()->tabText(1), QStringLiteral("Setup"));
    EXPECT_EQ(f->command(4)->text(), QStringLiteral("Delete"));
    // Some labels stay German in English mode, as check2 here and option 1 of the wire-frame
    // window.
    EXPECT_EQ(f->check2()->text(), QStringLiteral("immer ausmalen"));
    EXPECT_EQ(f->canvas()->hintergrundfarbe(), QColor(10, 20, 30));
    // Opening the window sets the help topic, possibly later, so the test waits for it within the
    // given limit.
    EXPECT_TRUE(warteBis([] { return shellZustand().hilfeThema == QLatin1String("DRAHT"); }, 3000));
    // With tooltips off, command 11 has none while command 15 still shows one.
    EXPECT_TRUE(f->command(11)->toolTip().isEmpty());
    EXPECT_FALSE(f->command(15)->toolTip().isEmpty());
    form18* d = drahtfenster();
    EXPECT_EQ(d->findChild<QGroupBox*>(QStringLiteral("Frame3"))->title(), QStringLiteral("Start Point  End Point"));
    EXPECT_EQ(d->command(2)->text(), QStringLiteral("Save"));
    EXPECT_EQ(d->check2()->text(), QStringLiteral("Mark"));
    EXPECT_EQ(d->option(1)->text(), QString::fromUtf8("Schrägbild"));
}

} // namespace

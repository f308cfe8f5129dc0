// The drawing tools window "Zeichnen" and the strokes on the sheets: the
// records each tool writes, the frame bounds, typing, undo and delete, the
// rubber bands over the picture, and marking and copying a part of sheet 1.
#include "blatt_testhilfe.h"
#include "testhilfe.h"
#include "textpruefung.h"

#include "render/Canvas.h"
#include "sheets/Ausschnitt.h"
#include "sheets/Blattdatei.h"
#include "sheets/BlattNeuZeichnen.h"
#include "sheets/Blattsicht.h"
#include "sheets/Form67.h"
#include "sheets/Plotprozeduren.h"
#include "shell/Hauptfenster.h"
#include "shell/MDIForm1.h"
#include "shell/Piepser.h"
#include "shell/Rueckfrage.h"

#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include <functional>

using namespace kx;

namespace {

class Zeichnen : public kxtest::BlattTest {
protected:
    void SetUp() override
    {
        BlattTest::SetUp();
        // The type register is reset at the start of each test, so no test depends on what an
        // earlier test left in it.
        Artregister::instanz().zuruecksetzen();
        // Several tests call Form59::laden() again to tick a graph, so a failed load stops the
        // test here rather than later on a null pointer.
        ASSERT_NE(Form59::laden(), nullptr);
        piepser = 0;
        // Each beep raises the counter; the tests expect exactly one beep for typing before any
        // press, and none when a bad number is refused with a message.
        setzePiepser([this] { ++piepser; });
        setzeNachrichtenersatz([this](QMessageBox& box) {
            meldungen << box.text();
            return QMessageBox::Ok;
        });
    }
    void TearDown() override
    {
        // Both hooks capture this, so they are cleared before the base TearDown; leaving them set
        // would let later code call into a destroyed fixture.
        setzeNachrichtenersatz({});
        setzePiepser({});
        BlattTest::TearDown();
    }

    // A coordinate system is created on sheet n first, and only then is its open window looked up;
    // the result can be null, which is why the first test asserts it.
    static BlattFenster* blatt(int n)
    {
        KoordinatensystemAnlegen(n);
        return BlattFenster::offen(n);
    }
    static Form67* werkzeug()
    {
        // qobject_cast yields null if the register returns a window of another type.
        return qobject_cast<Form67*>(Fensterregister::instanz().zeigen(QStringLiteral("Form67")));
    }
    // Records are counted from 1 per sheet, and a fresh sheet holds one record, its coordinate
    // system; the first stroke therefore lands at index 2.
    static int anzahl(int n) { return blattZustand().blattObjekte.anzahl(n); }
    // Field f of record k, read as a number; text tests read fields such as 6 (character code) the
    // same way.
    static double feld(int n, int k, int f) { return blattZustand().blattObjekte.feld(n, k, f).zahl(); }
    static QString art(int n, int k) { return blattZustand().blattObjekte.art(n, k); }

    // Real mouse events on the picture at points of its user scale.
    static void maus(BlattFenster* f, QEvent::Type typ, Qt::MouseButton knopf, Qt::MouseButtons gehalten, QPointF p)
    {
        // The user-scale point is mapped to device pixels first, so the picture's own handler maps
        // it back to the same user point.
        const QPointF g = f->bild1()->nachGeraet(p);
        // The global position is derived from the widget position so the event is consistent with
        // where the widget sits on screen.
        QMouseEvent e(typ, g, f->bild1()->mapToGlobal(g), knopf, gehalten, Qt::NoModifier);
        QApplication::sendEvent(f->bild1(), &e);
    }
    static void druecken(BlattFenster* f, QPointF p)
    {
        // A press names the left button both as the cause and as held.
        maus(f, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, p);
    }
    static void ziehen(BlattFenster* f, QPointF p)
    {
        // During a drag Qt reports no changing button but the left one as held; the tools draw
        // only while it is held.
        maus(f, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, p);
    }
    static void loslassen(BlattFenster* f, QPointF p)
    {
        // A release names the left button as the cause, with nothing held afterwards.
        maus(f, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, p);
    }
    // A stroke is press, a move to the midpoint, a move to the end, and a release. The freehand
    // and eraser tools record one entry per move, so a stroke adds two of their records but one
    // record of the other shapes.
    static void strich(BlattFenster* f, QPointF a, QPointF b)
    {
        druecken(f, a);
        ziehen(f, (a + b) / 2);
        ziehen(f, b);
        loslassen(f, b);
    }
    static void tippen(BlattFenster* f, const QString& text)
    {
        // Each character is sent as its own key press with key code 0 and only the text, so the
        // handler must read the event text, not the key.
        for (const QChar c : text) {
            QKeyEvent e(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(f->bild1(), &e);
        }
    }
    // The snapshot is a copy, so drawing done later cannot change an image already taken for
    // comparison.
    static QImage bild(BlattFenster* f) { return f->canvas()->bild().copy(); }

    int piepser = 0;
    // The texts of the message boxes shown.
    QStringList meldungen;
};

} // namespace

TEST_F(Zeichnen, TippenNachEinemDruckSchreibtJeZeichenEinenText)
{
    BlattFenster* f = blatt(1);
    Form67* w = werkzeug();
    ASSERT_TRUE(f && w);
    EXPECT_EQ(w->ziel(), 1);
    // Button 2 is the text tool; clicking it sets the mode and the tool name in label3.
    w->command(2)->click();
    EXPECT_EQ(blattZustand().modus, "TEXT");
    EXPECT_EQ(w->label3()->text(), "Text");
    // text2 holds the font size; the message in the next test names this box "Schriftgröße".
    w->text2()->setText(QStringLiteral("10"));

    // Before a press there is no place to type at.
    tippen(f, QStringLiteral("x"));
    // The refused character adds no record: only the coordinate system is there.
    EXPECT_EQ(anzahl(1), 1);
    EXPECT_EQ(piepser, 1);

    // A press and release with the text tool only sets the typing position at (200, 100); nothing
    // is recorded yet.
    druecken(f, {200, 100});
    loslassen(f, {200, 100});
    const QImage vorher = bild(f);
    tippen(f, QStringLiteral("ab"));
    ASSERT_EQ(anzahl(1), 3);
    // At size 10 each character moves on 7.5 units, so "b" starts at 200 + 7.5.
    const double x[] = {200, 207.5};
    for (int i = 0; i < 2; ++i) {
        const int k = 2 + i;
        EXPECT_EQ(art(1, k), "TEXT");
        EXPECT_EQ(feld(1, k, 4), x[i]);
        EXPECT_EQ(feld(1, k, 5), 100);
        // Field 6 holds the character code, compared here against the char literals.
        EXPECT_EQ(feld(1, k, 6), i == 0 ? 'a' : 'b');
        EXPECT_EQ(feld(1, k, 7), 1);
        EXPECT_EQ(feld(1, k, 9), 12);
        // Fields 10 and 11 are 0 while both style boxes are unticked.
        EXPECT_EQ(feld(1, k, 10), 0);
        EXPECT_EQ(feld(1, k, 11), 0);
    }
    EXPECT_NE(bild(f), vorher);

    // A character without a Windows-1252 code is passed over; styles and
    // colour go into the record.
    tippen(f, QString(QChar(0x3A9)));
    // The omega got no record and, as the x of 215 below shows, did not move the position either.
    EXPECT_EQ(anzahl(1), 3);
    w->check1()->setChecked(true);
    w->check2()->setChecked(true);
    // Palette entry 12 is chosen; the text record stores it in field 8.
    w->farbeWaehlen(12);
    tippen(f, QStringLiteral("\u00E4"));
    ASSERT_EQ(anzahl(1), 4);
    // Three characters after 200: 200 + 2 × 7.5 = 215, because the omega was skipped.
    EXPECT_EQ(feld(1, 4, 4), 215);
    EXPECT_EQ(feld(1, 4, 6), 0xE4);
    EXPECT_EQ(feld(1, 4, 8), 12);
    EXPECT_EQ(feld(1, 4, 10), 1);
    EXPECT_EQ(feld(1, 4, 11), 1);
}

TEST_F(Zeichnen, TippenBrichtAmRechtenRandUm)
{
    BlattFenster* f = blatt(1);
    Form67* w = werkzeug();
    // werkzeugWaehlen picks the tool by mode name, without a button click.
    w->werkzeugWaehlen(QStringLiteral("TEXT"));
    w->text2()->setText(QStringLiteral("10"));
    druecken(f, {620, 100});
    loslassen(f, {620, 100});
    tippen(f, QStringLiteral("abc"));
    ASSERT_EQ(anzahl(1), 4);
    // Typing starts at the pressed point x = 620.
    EXPECT_EQ(feld(1, 2, 4), 620);
    // The second character moves on 7.5 to 627.5.
    EXPECT_EQ(feld(1, 3, 4), 627.5);
    // 635 is past 635 - 7.5: the next character starts a new line.
    EXPECT_EQ(feld(1, 4, 4), 135);
    // The new line starts at x = 135 and one font size lower: 100 + 10 = 110.
    EXPECT_EQ(feld(1, 4, 5), 110);

    // At the bottom of the frame no new line is started.
    druecken(f, {620, 430});
    loslassen(f, {620, 430});
    tippen(f, QStringLiteral("abc"));
    // Records 5 to 7 are the second "abc"; the third stays on the same line at x = 635 with y
    // still 430, past the right-hand bound, since no new line is allowed at the bottom.
    EXPECT_EQ(feld(1, 7, 4), 635);
    EXPECT_EQ(feld(1, 7, 5), 430);

    // A font size that is no number is refused in a message naming its box.
    w->text2()->setText(QStringLiteral("x"));
    tippen(f, QStringLiteral("d"));
    // The bad size stops the record: the count stays at 7.
    EXPECT_EQ(anzahl(1), 7);
    EXPECT_EQ(piepser, 0);
    EXPECT_EQ(meldungen, QStringList{QString::fromUtf8("Schriftgröße: \u201Ex\u201C ist keine Zahl.")});
}

TEST_F(Zeichnen, FreihandlinieJeBewegungImRahmen)
{
    BlattFenster* f = blatt(1);
    Form67* w = werkzeug();
    // Button 9 is the freehand line tool.
    w->command(9)->click();
    EXPECT_EQ(blattZustand().modus, "LINIE");
    druecken(f, {200, 100});
    ziehen(f, {210, 100});
    ziehen(f, {220, 110});
    ziehen(f, {700, 110});   // outside: nothing
    // The outside point became the last point, so this piece starts at (700, 110), as the third
    // expected row shows.
    ziehen(f, {230, 120});   // joined to the point outside
    loslassen(f, {230, 120});
    ASSERT_EQ(anzahl(1), 4);
    // Each row is x1, y1, x2, y2 in fields 4 to 7 of records 2 to 4.
    const double soll[3][4] = {{200, 100, 210, 100}, {210, 100, 220, 110}, {700, 110, 230, 120}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(art(1, 2 + i), "LINIE");
        for (int j = 0; j < 4; ++j)
            EXPECT_EQ(feld(1, 2 + i, 4 + j), soll[i][j]) << i << " " << j;
        // Field 9 is the stroke width; the width box still has its starting value 1.
        EXPECT_EQ(feld(1, 2 + i, 9), 1);
    }
    // A move without the button draws nothing.
    maus(f, QEvent::MouseMove, Qt::NoButton, Qt::NoButton, {240, 130});
    EXPECT_EQ(anzahl(1), 4);
    // label1 shows the coordinate read-out, which still follows a move with no button held.
    EXPECT_TRUE(w->label1()->text().startsWith("x = "));
}

TEST_F(Zeichnen, FormenNurImRahmen)
{
    BlattFenster* f = blatt(1);
    Form67* w = werkzeug();
    // Each case names a tool, a press point a, a release point b, and whether a record is
    // expected.
    struct Fall {
        const char* modus;
        QPointF a, b;
        bool aufgezeichnet;
    };
    const Fall faelle[] = {
        {"GERADE", {200, 100}, {700, 100}, false},   // released outside
        {"GERADE", {200, 100}, {300, 150}, true},
        {"RECHTECK", {300, 200}, {200, 100}, true},
        {"FLÄCHE", {500, 300}, {636, 450}, true},
        {"FLÄCHE", {500, 300}, {637, 450}, false},
        {"KREIS", {150, 100}, {200, 100}, false},     // would reach beyond the left edge
        {"KREIS", {380, 240}, {410, 240}, true},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(testing::Message() << fall.modus << " to " << fall.b.x());
        w->werkzeugWaehlen(QString::fromUtf8(fall.modus));
        // The index of the new record is taken from the count before the stroke.
        const int vorher = anzahl(1);
        const QImage bildVorher = bild(f);
        strich(f, fall.a, fall.b);
        // After the release no rubber band remains, whether or not the shape was recorded.
        EXPECT_FALSE(f->bild1()->band(Bandebene::Werkzeug));
        if (!fall.aufgezeichnet) {
            EXPECT_EQ(anzahl(1), vorher);
            // A refused shape also leaves the picture pixel for pixel unchanged.
            EXPECT_EQ(bild(f), bildVorher);
            continue;
        }
        ASSERT_EQ(anzahl(1), vorher + 1);
        const int k = vorher + 1;
        EXPECT_EQ(art(1, k), QString::fromUtf8(fall.modus));
        // Fields 4 and 5 hold the press point for every shape.
        EXPECT_EQ(feld(1, k, 4), fall.a.x());
        EXPECT_EQ(feld(1, k, 5), fall.a.y());
        if (QString::fromUtf8(fall.modus) == "KREIS") {
            // Picture 511 by 421 for 17 by 14 units: aspect just above 1.
            const double m = 421.0 / 511 * 17 / 14;
            EXPECT_DOUBLE_EQ(feld(1, k, 7), m);
            EXPECT_DOUBLE_EQ(feld(1, k, 6), 30 * m);
        } else {
            // The other shapes store the release point in fields 6 and 7, unsorted: the rectangle
            // keeps (200, 100) as b though it lies up and left of a.
            EXPECT_EQ(feld(1, k, 6), fall.b.x());
            EXPECT_EQ(feld(1, k, 7), fall.b.y());
        }
        // Field 8 is the colour; no colour was chosen, so it is palette entry 0.
        EXPECT_EQ(feld(1, k, 8), 0);
        EXPECT_EQ(feld(1, k, 9), 1);
        EXPECT_NE(bild(f), bildVorher);
    }
}

TEST_F(Zeichnen, DasBildZeigtWasDieWiedergabeZeichnet)
{
    BlattFenster* f = blatt(1);
    Form67* w = werkzeug();
    // text1 holds the stroke width, 3 here, for every tool below.
    w->text1()->setText(QStringLiteral("3"));
    w->farbeWaehlen(9);
    for (const char* modus : {"GERADE", "RECHTECK", "FLÄCHE", "KREIS", "LINIE"}) {
        w->werkzeugWaehlen(QString::fromUtf8(modus));
        strich(f, {250, 150}, {300, 200});
    }
    w->werkzeugWaehlen(QStringLiteral("TEXT"));
    druecken(f, {400, 300});
    loslassen(f, {400, 300});
    tippen(f, QStringLiteral("Kx"));
    w->werkzeugWaehlen(QStringLiteral("RADIEREN"));
    strich(f, {260, 160}, {280, 160});
    // Coordinate system, four single-record shapes, two freehand pieces, two typed characters and
    // two eraser records.
    ASSERT_EQ(anzahl(1), 1 + 4 + 2 + 2 + 2);

    const QImage live = bild(f);
    // Replaying the record table must give exactly the picture drawn live.
    BlattNeuZeichnen(1, Ausgabeart::Bildschirm);
    EXPECT_EQ(bild(f), live);
}

TEST_F(Zeichnen, GummibandLiegtUeberDemBild)
{
    BlattFenster* f = blatt(1);
    Form67* w = werkzeug();
    // Palette entry 12 is red; the rubber band takes the chosen colour.
    w->farbeWaehlen(12);
    for (const char* modus : {"GERADE", "KREIS", "RECHTECK", "FLÄCHE"}) {
        SCOPED_TRACE(modus);
        w->werkzeugWaehlen(QString::fromUtf8(modus));
        const QImage vorher = bild(f);
        druecken(f, {380, 240});
        ziehen(f, {400, 260});
        const auto& band = f->bild1()->band(Bandebene::Werkzeug);
        ASSERT_TRUE(band);
        // For the circle the band is centred on the press point, so only its centre is checked;
        // the other bands start at the press point.
        EXPECT_EQ(band->farbe, QColor(255, 0, 0));
        if (QString::fromUtf8(modus) != "KREIS")
            EXPECT_EQ(band->punkte.front(), QPointF(380, 240));
        else
            EXPECT_NEAR(band->punkte.boundingRect().center().x(), 380, 0.5);
        // The band is drawn on a separate layer: the picture itself is unchanged while dragging.
        EXPECT_EQ(bild(f), vorher);
        // Outside the frame the band goes.
        ziehen(f, {700, 260});
        EXPECT_FALSE(f->bild1()->band(Bandebene::Werkzeug));
        loslassen(f, {700, 260});
        // The release outside the frame draws nothing either.
        EXPECT_EQ(bild(f), vorher);
    }
    // The eraser's outline follows the pointer and goes with the release.
    w->werkzeugWaehlen(QStringLiteral("RADIEREN"));
    // The eraser turns the pointer into an arrow.
    EXPECT_EQ(f->mauszeiger(), Mauszeiger::Pfeil);
    druecken(f, {300, 200});
    ziehen(f, {310, 200});
    ASSERT_TRUE(f->bild1()->band(Bandebene::Werkzeug));
    // The outline is a 6 by 6 square centred on the pointer: (310, 200) gives 307 to 313 and 197
    // to 203.
    EXPECT_EQ(f->bild1()->band(Bandebene::Werkzeug)->punkte.boundingRect(), QRectF(307, 197, 6, 6));
    loslassen(f, {310, 200});
    EXPECT_FALSE(f->bild1()->band(Bandebene::Werkzeug));
}

TEST_F(Zeichnen, NurDasZielblattZeichnet)
{
    BlattFenster* f1 = blatt(1);
    BlattFenster* f2 = blatt(2);
    Form67* w = werkzeug();
    ASSERT_EQ(w->ziel(), 1);
    // Option buttons pick the target sheet; clicking option 2 moves drawing to sheet 2.
    w->option(2)->click();
    ASSERT_EQ(w->ziel(), 2);
    for (const char* modus : {"GERADE", "LINIE", "RADIEREN", "TEXT"}) {
        w->werkzeugWaehlen(QString::fromUtf8(modus));
        const QImage b1 = bild(f1), b2 = bild(f2);
        strich(f1, {200, 100}, {300, 200});
        // The text tool would type at a pressed point; on a sheet that is not the target neither
        // the stroke nor the typing adds anything.
        tippen(f1, QStringLiteral("a"));
        EXPECT_FALSE(f1->bild1()->band(Bandebene::Werkzeug));
        EXPECT_EQ(anzahl(1), 1) << modus;
        EXPECT_EQ(anzahl(2), 1) << modus;
        EXPECT_EQ(bild(f1), b1);
        EXPECT_EQ(bild(f2), b2);
    }
    // The tool button set the pointer of the target sheet only.
    EXPECT_EQ(f2->mauszeiger(), Mauszeiger::Kreuz);
    w->werkzeugWaehlen(QStringLiteral("RADIEREN"));
    EXPECT_EQ(f2->mauszeiger(), Mauszeiger::Pfeil);
    // Sheet 1 keeps the cross it had before the target changed.
    EXPECT_EQ(f1->mauszeiger(), Mauszeiger::Kreuz);
    // Closing the window with its frame ends the tools: "Z" is gone.
    w->werkzeugWaehlen(QStringLiteral("GERADE"));
    Fensterregister::instanz().schliessen(QStringLiteral("Form67"));
    // The window is closed through the event loop, so events are processed before checking the
    // state.
    QApplication::processEvents();
    EXPECT_FALSE(blattZustand().offen("Z"));
    EXPECT_EQ(blattZustand().werkzeuge, nullptr);
    // With the tools gone, a stroke on the former target adds nothing.
    strich(f2, {200, 100}, {300, 200});
    EXPECT_EQ(anzahl(2), 1);
}

TEST_F(Zeichnen, OptionenDerOffenenBlaetterUndDasNiedrigsteZiel)
{
    // Only sheets 2 and 3 are opened.
    blatt(2);
    blatt(3);
    Form67* w = werkzeug();
    // While the tools window is open, the list of open windows begins with "Z".
    EXPECT_TRUE(blattZustand().offeneFenster.startsWith("Z"));
    // The target is the lowest open sheet, here 2.
    EXPECT_EQ(w->ziel(), 2);
    EXPECT_FALSE(w->option(1)->isEnabled());
    EXPECT_TRUE(w->option(2)->isEnabled());
    EXPECT_TRUE(w->option(3)->isEnabled());
    EXPECT_FALSE(w->option(4)->isEnabled());
    // Sheet 4 is not open, so choosing it is ignored and the target stays 2.
    w->zielWaehlen(4);
    EXPECT_EQ(w->ziel(), 2);
    // "&Schließen" ends the tool and unloads the window.
    w->werkzeugWaehlen(QStringLiteral("KREIS"));
    // Button 7 is "&Schließen".
    w->command(7)->click();
    QApplication::processEvents();
    EXPECT_EQ(blattZustand().modus, "LEER");
    EXPECT_EQ(Form67::offen(), nullptr);
    EXPECT_FALSE(blattZustand().offen("Z"));
}

TEST_F(Zeichnen, RueckgaengigZweimalBringtDieLinieZurueck)
{
    BlattFenster* f = blatt(1);
    Form67* w = werkzeug();
    // Nothing drawn since the sheet became the target: nothing to undo.
    const QImage leer = bild(f);
    // Button 4 is "Rückgängig"; here it has nothing to take back.
    w->command(4)->click();
    EXPECT_EQ(anzahl(1), 1);
    EXPECT_EQ(bild(f), leer);

    w->werkzeugWaehlen(QStringLiteral("GERADE"));
    strich(f, {200, 100}, {300, 200});
    ASSERT_EQ(anzahl(1), 2);
    const QImage mitLinie = bild(f);
    w->command(4)->click();
    EXPECT_EQ(anzahl(1), 1);
    EXPECT_EQ(bild(f), leer);
    // A second undo takes back the undo: the line returns, as record 2 of type GERADE.
    w->command(4)->click();
    EXPECT_EQ(anzahl(1), 2);
    EXPECT_EQ(bild(f), mitLinie);
    EXPECT_EQ(art(1, 2), "GERADE");
}

TEST_F(Zeichnen, LoeschenNimmtAlleStricheUndRueckgaengigBringtSie)
{
    BlattFenster* f = blatt(1);
    std::string term = "x^2";
    Form59::laden()->setzeAngehakt(1, true);
    // A graph adds a second record next to the coordinate system; it is not a drawing step.
    GraphEintragen(term, QStringLiteral("x^2"), 0, 0, 0);
    ASSERT_EQ(anzahl(1), 2);
    Form67* w = werkzeug();
    const QImage ziel = bild(f);
    w->werkzeugWaehlen(QStringLiteral("RECHTECK"));
    strich(f, {200, 100}, {300, 200});
    w->werkzeugWaehlen(QStringLiteral("KREIS"));
    strich(f, {400, 300}, {420, 300});
    w->werkzeugWaehlen(QStringLiteral("GERADE"));
    strich(f, {150, 400}, {600, 60});
    ASSERT_EQ(anzahl(1), 5);
    const QImage drei = bild(f);

    // Button 1 is "Löschen": it removes the three strokes but keeps the coordinate system and the
    // graph, hence 2.
    w->command(1)->click();
    EXPECT_EQ(anzahl(1), 2);
    EXPECT_EQ(bild(f), ziel);
    // Undo after delete brings all three strokes back at once.
    w->command(4)->click();
    EXPECT_EQ(anzahl(1), 5);
    EXPECT_EQ(bild(f), drei);
    // The replay of the table shows the same.
    BlattNeuZeichnen(1, Ausgabeart::Bildschirm);
    EXPECT_EQ(bild(f), drei);
}

TEST_F(Zeichnen, RueckgaengigNachEinemZoomZeichnetNeu)
{
    BlattFenster* f = blatt(1);
    Form67* w = werkzeug();
    w->werkzeugWaehlen(QStringLiteral("GERADE"));
    strich(f, {200, 100}, {300, 200});
    ASSERT_EQ(anzahl(1), 2);
    // The zoom happens after the stroke, so the sheet is shown on a new scale.
    ASSERT_TRUE(zoomKlick(1, knopfLinks, 380, 240));
    BlattNeuZeichnen(1, Ausgabeart::Bildschirm);
    // Undoing must redraw the zoomed sheet from its records rather than restore a picture kept
    // from before the zoom.
    w->command(4)->click();
    EXPECT_EQ(anzahl(1), 1);
    // The zoomed sheet without the line, not the picture from before the zoom.
    const QImage nachher = bild(f);
    BlattNeuZeichnen(1, Ausgabeart::Bildschirm);
    EXPECT_EQ(bild(f), nachher);
    // The line from (200, 100) to (300, 200) went through (245, 145); after undo that point shows
    // the background colour.
    EXPECT_EQ(f->canvas()->pixelLesen({245, 145}), kxtest::grundFarbe);
}

TEST_F(Zeichnen, StrichstaerkeMitDezimalpunkt)
{
    BlattFenster* f = blatt(1);
    Form67* w = werkzeug();
    w->werkzeugWaehlen(QStringLiteral("GERADE"));
    // Palette entry 4 is drawn as (128, 0, 0), the colour counted below.
    w->farbeWaehlen(4);
    struct Fall {
        const char* text;
        double aufgezeichnet;
        int pixel;
    };
    // A comma counts as a decimal point, and a term such as sqr(4) is evaluated. The recorded
    // width keeps the half, but the pixels drawn go to the even neighbour: 2.5 draws 2 and 3.5
    // draws 4.
    const Fall faelle[] = {{"2.5", 2.5, 2}, {"2,5", 2.5, 2}, {"3.5", 3.5, 4}, {"1", 1, 1}, {"sqr(4)", 2, 2}};
    int y = 80;
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.text);
        w->text1()->setText(QString::fromUtf8(fall.text));
        strich(f, {200, double(y)}, {300, double(y)});
        const int k = anzahl(1);
        EXPECT_EQ(feld(1, k, 9), fall.aufgezeichnet);
        int n = 0;
        for (int dy = -6; dy <= 6; ++dy)
            n += f->canvas()->pixelLesen({250, double(y + dy)}) == QColor(128, 0, 0);
        EXPECT_EQ(n, fall.pixel);
        y += 40;
    }
    // A width that is no number starts no stroke; a message names its box.
    w->text1()->setText(QStringLiteral("dick"));
    const int vorher = anzahl(1);
    strich(f, {200, 400}, {300, 400});
    // The bad width stops the stroke from starting: no record is added.
    EXPECT_EQ(anzahl(1), vorher);
    EXPECT_EQ(piepser, 0);
    EXPECT_EQ(meldungen, QStringList{QString::fromUtf8("Strichstärke: \u201Edick\u201C ist keine Zahl.")});
    // The scroll bar writes its value into the box.
    w->hBildlauf1()->setValue(5);
    EXPECT_EQ(w->text1()->text(), "5");
    w->hBildlauf2()->setValue(14);
    EXPECT_EQ(w->text2()->text(), "14");
}

TEST_F(Zeichnen, FarbfelderWaehlenDenPaletteneintrag)
{
    blatt(1);
    Form67* w = werkzeug();
    struct Fall {
        int feld, eintrag;
        QColor farbe;
    };
    // Colour box n selects palette entry n − 2, from Bild2 for entry 0 to Bild17 for entry 15.
    for (const Fall& f : {Fall{8, 6, QColor(128, 128, 0)}, Fall{9, 7, QColor(192, 192, 192)},
                          Fall{2, 0, QColor(0, 0, 0)}, Fall{17, 15, QColor(255, 255, 255)}}) {
        QWidget* box = w->farbfeld(f.feld);
        ASSERT_NE(box, nullptr);
        // Each box is found by its object name "Bild" plus its number.
        EXPECT_EQ(box->objectName(), QStringLiteral("Bild%1").arg(f.feld));
        QMouseEvent e(QEvent::MouseButtonPress, QPointF(5, 5), box->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box, &e);
        EXPECT_EQ(blattZustand().zeichenFarbe, f.eintrag);
        EXPECT_EQ(w->musterFarbe(), f.farbe);
        // The box also paints itself in its colour, checked at its pixel (8, 8).
        EXPECT_EQ(box->grab().toImage().pixelColor(8, 8), f.farbe);
    }
}

TEST_F(Zeichnen, RadiergummiGrenzenJeBlatt)
{
    // One size step in both directions sets the frame bounds checked below.
    blattZustand().erweiterungX = 1;
    blattZustand().erweiterungY = 1;
    struct Fall {
        int blatt;
        QPointF p;
        bool aufgezeichnet;
    };
    // The pairs show the edges of the accepted area: on sheet 1 x runs from 95 to 664 and y from 0
    // to 479; on sheet 3 x starts at 98 and y at 3.
    const Fall faelle[] = {
        {1, {94, 200}, false}, {1, {95, 200}, true},  {1, {664, 200}, true}, {1, {665, 200}, false},
        {1, {300, -1}, false}, {1, {300, 0}, true},   {1, {300, 479}, true}, {1, {300, 480}, false},
        {3, {97, 200}, false}, {3, {98, 200}, true},  {3, {300, 2}, false},  {3, {300, 3}, true},
        {3, {664, 200}, true}, {3, {300, 480}, false},
    };
    // The array is indexed by sheet number; only sheets 1 and 3 are opened.
    BlattFenster* f[5] = {nullptr, blatt(1), nullptr, blatt(3), nullptr};
    Form67* w = werkzeug();
    w->werkzeugWaehlen(QStringLiteral("RADIEREN"));
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(testing::Message() << "sheet " << fall.blatt << " at " << fall.p.x() << ", " << fall.p.y());
        w->zielWaehlen(fall.blatt);
        const int vorher = anzahl(fall.blatt);
        druecken(f[fall.blatt], {300, 200});
        // The tool's move is called directly with the case's point, between a real press and
        // release.
        blattZustand().werkzeuge->bewegen(fall.blatt, knopfLinks, fall.p.x(), fall.p.y());
        loslassen(f[fall.blatt], fall.p);
        ASSERT_EQ(anzahl(fall.blatt), vorher + (fall.aufgezeichnet ? 1 : 0));
        if (fall.aufgezeichnet) {
            EXPECT_EQ(art(fall.blatt, vorher + 1), "RADIEREN");
            // An eraser record keeps the last pointer position in fields 6 and 7, and 1 in fields
            // 10 and 11.
            EXPECT_EQ(feld(fall.blatt, vorher + 1, 6), fall.p.x());
            EXPECT_EQ(feld(fall.blatt, vorher + 1, 7), fall.p.y());
            EXPECT_EQ(feld(fall.blatt, vorher + 1, 10), 1);
            EXPECT_EQ(feld(fall.blatt, vorher + 1, 11), 1);
        }
    }
}

TEST_F(Zeichnen, HinweiseImHauptfenster)
{
    // A main window is created so the hints on entering a control have a place to show.
    MDIForm1 haupt;
    blatt(1);
    Form67* w = werkzeug();
    const std::pair<QWidget*, const char*> faelle[] = {
        {w->command(10), "Zeichnen einer Geraden"},
        {w->command(9), "Zeichnen einer Freihandlinie"},
        {w->command(8), "Zeichnen eines Kreises"},
        {w->command(6), "zeichnet ein Rechteck"},
        {w->command(5), "zeichnet ein gefülltes Rechteck"},
        {w->command(3), "Radiergummi für Korrekturen"},
        {w->command(2), "ermöglicht Texteingabe"},
        {w->command(4), "macht letzten Zeichenschritt rückgängig"},
        {w->command(1), "löscht alle Zeichenschritte"},
        {w->command(7), "beendet Programmteil Zeichnen"},
        {w->findChild<QWidget*>(QStringLiteral("Frame1")), "wählen Sie das Zeichenfenster aus"},
    };
    for (const auto& [steuer, text] : faelle) {
        ASSERT_NE(steuer, nullptr) << text;
        QEvent e(QEvent::Enter);
        // An Enter event stands for the mouse entering the control; the hint text is then read
        // back from the main window.
        QApplication::sendEvent(steuer, &e);
        EXPECT_EQ(quickInfoText(), QString::fromUtf8(text));
    }
    // Clicking each tool button writes the tool's name into label3.
    const std::pair<int, const char*> namen[] = {{10, "Gerade"}, {9, "Linie"},    {8, "Kreis"}, {6, "Rechteck"},
                                                 {5, "Fläche"},  {3, "Radieren"}, {2, "Text"}};
    for (const auto& [nr, name] : namen) {
        w->command(nr)->click();
        EXPECT_EQ(w->label3()->text(), QString::fromUtf8(name));
    }
}

TEST_F(Zeichnen, AusschnittKopierenNimmtGenauDenMarkiertenTeil)
{
    // One size step, and a window whose picture shows the sheet one to one.
    blattZustand().erweiterungX = 1;
    blattZustand().erweiterungY = 1;
    // The window sizes add 8 and 26 to the 571 by 481 picture, so the picture shows the sheet one
    // to one.
    shellZustand().blattFensterBreitePixel = Profilwert(571 + 8);
    shellZustand().blattFensterHoehePixel = Profilwert(481 + 26);
    BlattFenster* f = blatt(1);
    ASSERT_EQ(f->canvas()->groesse(), QSize(571, 481));
    std::string term = "x^2";
    Form59::laden()->setzeAngehakt(1, true);
    GraphEintragen(term, QStringLiteral("x^2"), 0, 0, 0);
    Ausschnittwahl* a = f->auswahl();
    ASSERT_NE(a, nullptr);
    EXPECT_FALSE(a->command3()->isVisible());
    // Marking mode 1 makes a drag on the picture mark a part instead of drawing.
    blattZustand().markierModus = 1;

    const QImage vorher = bild(f);
    druecken(f, {300, 200});
    // The drag runs up and left; the marking is still the rectangle from (200, 100) to (300, 200).
    ziehen(f, {250, 150});
    ziehen(f, {200, 100});
    loslassen(f, {200, 100});
    const auto& band = f->bild1()->band(Bandebene::Auswahl);
    ASSERT_TRUE(band);
    // The band is drawn inverted over the picture, which itself stays unchanged.
    EXPECT_TRUE(band->invertiert);
    EXPECT_EQ(band->punkte.boundingRect(), QRectF(200, 100, 100, 100));
    EXPECT_EQ(bild(f), vorher);
    EXPECT_TRUE(a->command3()->isVisible());
    EXPECT_TRUE(a->command4()->isVisible());
    EXPECT_EQ(a->command3()->text(), "Ausschnitt kopieren");
    EXPECT_EQ(a->command4()->text(), "Rückgängig");
    // A click while marking leaves the read-out alone.
    EXPECT_FALSE(f->command1()->isVisible());

    // Text is put on the clipboard first, so a copy visibly replaces it and a dropped marking
    // visibly does not.
    QGuiApplication::clipboard()->setText(QStringLiteral("vorher"));
    a->command3()->click();
    const QImage kopie = QGuiApplication::clipboard()->image();
    // Only the inside of the marking is copied, without its border: 100 − 1 = 99 pixels each way.
    ASSERT_EQ(kopie.size(), QSize(99, 99));
    // Device x = user x - 95 and y = user y on this picture.
    EXPECT_EQ(kopie.convertToFormat(QImage::Format_RGB32), vorher.copy(106, 101, 99, 99));
    EXPECT_FALSE(f->bild1()->band(Bandebene::Auswahl));
    EXPECT_FALSE(a->command3()->isVisible());
    EXPECT_FALSE(a->command4()->isVisible());
    // After the copy the marking is gone and both its corners are reset to the zero point.
    EXPECT_EQ(a->anker(), QPointF());
    EXPECT_EQ(a->ende(), QPointF());
    EXPECT_EQ(bild(f), vorher);

    // "Rückgängig" drops a marking without copying.
    QGuiApplication::clipboard()->setText(QStringLiteral("vorher"));
    // With marking mode still on, this stroke marks a new part instead of drawing.
    strich(f, {150, 300}, {400, 350});
    ASSERT_TRUE(f->bild1()->band(Bandebene::Auswahl));
    a->command4()->click();
    EXPECT_FALSE(f->bild1()->band(Bandebene::Auswahl));
    EXPECT_FALSE(a->command3()->isVisible());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "vorher");
}

TEST_F(Zeichnen, AusschnittFolgtDerAbbildungDesBilds)
{
    // The picture is smaller than the sheet with its size step: the marked
    // part is found through the picture's scale.
    blattZustand().erweiterungX = 1;
    BlattFenster* f = blatt(1);
    // With a size step only in x, the picture of 511 by 421 is smaller than the sheet, so user
    // points go through the picture's scale.
    ASSERT_EQ(f->canvas()->groesse(), QSize(511, 421));
    blattZustand().markierModus = 1;
    druecken(f, {400, 350});
    ziehen(f, {200, 100});
    loslassen(f, {200, 100});
    const QImage teil = f->auswahl()->ausschnitt();
    // The device points of both corners, in the canvas's own mapping, give the expected part.
    const QPoint a = *f->canvas()->geraetepunkt({200, 100});
    const QPoint b = *f->canvas()->geraetepunkt({400, 350});
    // The part lies strictly inside the corners, one pixel short on each side.
    ASSERT_EQ(teil.size(), QSize(b.x() - a.x() - 1, b.y() - a.y() - 1));
    // 199 would be the width at one pixel per unit; the smaller picture gives less.
    EXPECT_LT(teil.width(), 199);
    EXPECT_EQ(teil, f->canvas()->bild().copy(a.x() + 1, a.y() + 1, teil.width(), teil.height()));
    // Corners next to each other enclose nothing: no copy, the marking stays.
    druecken(f, {200, 100});
    loslassen(f, {200, 100});
    // A press and release at one point leaves both corners equal, so nothing is enclosed: kopieren
    // reports false and the buttons stay.
    EXPECT_FALSE(f->auswahl()->kopieren());
    EXPECT_TRUE(f->auswahl()->command3()->isVisible());
    // Sheets 2 to 4 have no marking.
    EXPECT_EQ(blatt(2)->auswahl(), nullptr);
}

TEST_F(Zeichnen, StricheInDerSvgDateiUndAufDemDrucker)
{
    BlattFenster* f = blatt(1);
    // The TeX text before any stroke is kept to compare with the text afterwards.
    const std::string ohneStriche = blattTexAufbauen(1);
    Form67* w = werkzeug();
    w->werkzeugWaehlen(QStringLiteral("GERADE"));
    strich(f, {125, 30}, {155, 60});
    w->werkzeugWaehlen(QStringLiteral("RECHTECK"));
    w->farbeWaehlen(12);
    w->text1()->setText(QStringLiteral("2.5"));
    // The rectangle is drawn from the lower corner back to the upper one.
    strich(f, {155, 60}, {125, 30});
    w->werkzeugWaehlen(QStringLiteral("LINIE"));
    strich(f, {300, 200}, {340, 220});
    ASSERT_EQ(anzahl(1), 5);

    const std::string tex = blattTexAufbauen(1);
    const std::string svg = blattSvgAufbauen(1, 340, 1);
    // A scale of 20 is expected; the written points follow x' = (x − 125) × 2/3 and y' = (y − 30)
    // × 2/3, so (125, 30) maps to 0 and 30 units to 20.
    ASSERT_EQ(renderZustand().svgMassstab, 20);
    EXPECT_TRUE(kxtest::enthaeltZeile(svg, "<g style=\"shape-rendering:auto; stroke: #000000 ; stroke-width:1.0 ; "
                                           "fill:none ; stroke-linecap:round\" >"));
    EXPECT_TRUE(kxtest::enthaeltZeile(svg, "<line x1=\"0.00\" y1=\"0.00\" x2=\"20.00\" y2=\"20.00\"  />"));
    // The rectangle is written from its smaller corner with a positive width and height, although
    // it was drawn from (155, 60) to (125, 30).
    EXPECT_TRUE(kxtest::enthaeltZeile(svg, "<rect x=\"0.00\" y=\"0.00\" width=\"20.0\" height=\"20.0\" "
                                           "style=\"stroke: #FF0000 ; stroke-width: 2.5 ; fill:none\"  />"));
    // The freehand line: two pieces, each written as a straight line.
    EXPECT_TRUE(kxtest::enthaeltZeile(svg, "<line x1=\"116.67\" y1=\"113.33\" x2=\"130.00\" y2=\"120.00\"  />"));
    EXPECT_TRUE(kxtest::enthaeltZeile(svg, "<line x1=\"130.00\" y1=\"120.00\" x2=\"143.33\" y2=\"126.67\"  />"));
    kxtest::svgPruefen(QByteArray::fromStdString(svg));
    // The TeX picture has no drawing-tool shapes.
    EXPECT_EQ(tex, ohneStriche);

    // On paper: the line and the rectangle's four sides in their colours.
    AufzeichnungsCanvas papier;
    // The recording canvas is registered as the printer target, so the printed replay can be read
    // back element by element.
    renderZustand().ziele.anmelden(ziel::drucker, &papier);
    BlattNeuZeichnen(1, Ausgabeart::Drucker);
    int schwarz = 0, rot = 0;
    for (const auto& e : papier.nur(AufzeichnungsCanvas::Art::Linie)) {
        if (e.a == QPointF(125, 30) && e.b == QPointF(155, 60))
            ++schwarz;
        if (e.farbe == QColor(255, 0, 0) && e.strichbreite == 2)
            ++rot;
    }
    EXPECT_EQ(schwarz, 1);
    // Both the rectangle and the freehand line are red at width 2.5, drawn as 2: four sides plus
    // two freehand pieces.
    EXPECT_EQ(rot, 4 + 2);
    // The printer target is unregistered again so later tests do not draw onto this local canvas.
    renderZustand().ziele.abmelden(ziel::drucker);
}

TEST_F(Zeichnen, EinNeuGeoeffnetesBlattWirdWiederZiel)
{
    BlattFenster* f = blatt(1);
    Form67* w = werkzeug();
    w->werkzeugWaehlen(QStringLiteral("GERADE"));
    strich(f, {200, 100}, {300, 200});
    ASSERT_EQ(anzahl(1), 2);
    // Form4 is the sheet window; closing it goes through the event loop before the options are
    // read.
    Fensterregister::instanz().schliessen(QStringLiteral("Form4"));
    QApplication::processEvents();
    w->optionenFreigeben();
    EXPECT_FALSE(w->option(1)->isEnabled());
    // With no sheet open the target is 0.
    EXPECT_EQ(w->ziel(), 0);

    f = blatt(1);
    w->optionenFreigeben();
    // Reopening sheet 1 makes it the target again.
    ASSERT_EQ(w->ziel(), 1);
    const QImage neu = bild(f);
    // What was kept of the closed window is not put back.
    w->command(4)->click();
    // Neither undo nor delete reaches the line drawn on the closed window: the new sheet keeps
    // only its coordinate system.
    w->command(1)->click();
    EXPECT_EQ(anzahl(1), 1);
    EXPECT_EQ(bild(f), neu);
    strich(f, {200, 100}, {300, 200});
    EXPECT_EQ(anzahl(1), 2);
    // Undo works again on the line drawn after the reopening.
    w->command(4)->click();
    EXPECT_EQ(anzahl(1), 1);
    EXPECT_EQ(bild(f), neu);
}

TEST_F(Zeichnen, LoeschenUndRueckgaengigBringenNachEinemNeuanfangNichtsZurueck)
{
    // A sheet with three graphs is the target; then its list starts afresh:
    // with a new coordinate system, or with a loaded list of a coordinate
    // system alone. Neither "Löschen" nor "Rückgängig" brings the graphs
    // back, on the sheet or in its saved file.
    kxtest::Arbeitsordner ordner;
    const QString nurKs = QDir(ordner.pfad()).filePath(QStringLiteral("nurks.txt"));
    BlattFenster* f = blatt(1);
    // A list holding only the coordinate system is saved before any graph is added, for the
    // loaded-list case.
    ASSERT_TRUE(blattdateiSchreiben(nurKs, blattZustand().blattObjekte, 1));
    const struct {
        const char* name;
        std::function<void()> neuanfang;
    } faelle[] = {
        {"neues Koordinatensystem", [] { KoordinatensystemAnlegen(1); }},
        {"geladene Liste", [&] {
             Blattliste liste;
             // ASSERT_TRUE inside the lambda returns from the lambda only; a failed read then
             // shows up in the count check after the restart.
             ASSERT_TRUE(blattdateiLesen(nurKs, liste));
             blattlisteAnwenden(liste, 1, blattZustand());
             BlattNeuZeichnen(1, Ausgabeart::Bildschirm);
         }},
    };
    Form59::laden()->setzeAngehakt(1, true);
    Form67* w = werkzeug();
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // Each case starts from a fresh coordinate system with three graphs.
        KoordinatensystemAnlegen(1);
        for (const char* g : {"x+1", "x^2", "sin(x)"}) {
            std::string term = g;
            GraphEintragen(term, QString::fromLatin1(g), 0, 0, 0);
        }
        ASSERT_EQ(anzahl(1), 4);
        // The target is chosen again each time, as the sheet was set up anew.
        w->zielWaehlen(1);
        w->werkzeugWaehlen(QStringLiteral("GERADE"));
        strich(f, {200, 100}, {300, 200});
        ASSERT_EQ(anzahl(1), 5);

        fall.neuanfang();
        ASSERT_EQ(anzahl(1), 1);
        const QImage leer = bild(f);
        // Nothing drawn on the new list yet: both buttons leave it alone.
        w->command(4)->click();
        w->command(1)->click();
        EXPECT_EQ(anzahl(1), 1);
        EXPECT_EQ(bild(f), leer);

        strich(f, {150, 400}, {600, 60});
        ASSERT_EQ(anzahl(1), 2);
        const QImage mitLinie = bild(f);
        // Delete removes only the line drawn after the restart.
        w->command(1)->click();
        EXPECT_EQ(anzahl(1), 1);
        EXPECT_EQ(bild(f), leer);
        const QString datei = QDir(ordner.pfad()).filePath(QStringLiteral("blatt.txt"));
        // The saved file holds the coordinate system alone, with "KS" in field 2 of its record.
        ASSERT_TRUE(blattdateiSchreiben(datei, blattZustand().blattObjekte, 1));
        Blattliste gespeichert;
        ASSERT_TRUE(blattdateiLesen(datei, gespeichert));
        EXPECT_EQ(gespeichert.anzahl, 1);
        EXPECT_EQ(gespeichert.objekte.at(0)[2].text(), QStringLiteral("KS"));

        // "Rückgängig" brings the line back and takes it again, no more.
        w->command(4)->click();
        EXPECT_EQ(anzahl(1), 2);
        EXPECT_EQ(bild(f), mitLinie);
        w->command(4)->click();
        EXPECT_EQ(anzahl(1), 1);
        EXPECT_EQ(bild(f), leer);
        // The replay must agree with the picture left by the undo.
        BlattNeuZeichnen(1, Ausgabeart::Bildschirm);
        EXPECT_EQ(bild(f), leer);
    }
}

TEST_F(Zeichnen, RueckgaengigEinesStrichsVorDemNeuanfangBringtNichtsZurueck)
{
    BlattFenster* f = blatt(1);
    Form59::laden()->setzeAngehakt(1, true);
    for (const char* g : {"x+1", "x^2", "sin(x)"}) {
        std::string term = g;
        GraphEintragen(term, QString::fromLatin1(g), 0, 0, 0);
    }
    Form67* w = werkzeug();
    w->werkzeugWaehlen(QStringLiteral("GERADE"));
    strich(f, {200, 100}, {300, 200});
    ASSERT_EQ(anzahl(1), 5);
    // The new coordinate system drops the graphs and the line.
    KoordinatensystemAnlegen(1);
    const QImage leer = bild(f);
    // Undo cannot return the line drawn before the restart.
    w->command(4)->click();
    EXPECT_EQ(anzahl(1), 1);
    EXPECT_EQ(bild(f), leer);
}

// Going back to a kept picture after another window changed the sheet's
// records or redrew it: the sheet shows what its records show, never the
// picture from before the change.
TEST_F(Zeichnen, ZurueckNachFremderAenderungZeigtDieEintraege)
{
    struct Aenderung {
        const char* name;
        std::function<void()> tun;
    };
    const Aenderung aenderungen[] = {
        {"nichts", [] {}},
        {"neuer Graph", [] {
             std::string term = "3-x/4";
             GraphEintragen(term, QStringLiteral("3-x/4"), 0, 0, 0);
         }},
        {"neues Koordinatensystem", [] { KoordinatensystemAnlegen(1); }},
        {"neu gezeichnet", [] { BlattNeuZeichnen(1, Ausgabeart::Bildschirm); }},
        {"Zoom", [] {
             blattZustand().ansicht.blattZoom[1] = 0.5;
             BlattNeuZeichnen(1, Ausgabeart::Bildschirm);
         }},
        {"Eintrag geaendert", [] {
             // Field 3 of record 2, the graph x^2, is replaced, and the sheet is redrawn.
             blattZustand().blattObjekte.setzen(1, 2, 3, Zelle(QStringLiteral("x^3/8")));
             BlattNeuZeichnen(1, Ausgabeart::Bildschirm);
         }},
    };
    for (const int knopf : {1, 4}) {   // "&Löschen", "&Rückgängig"
        for (const Aenderung& aenderung : aenderungen) {
            SCOPED_TRACE(testing::Message() << knopf << ", " << aenderung.name);
            // The Zoom case leaves 0.5 behind, so each round starts at scale 1.
            blattZustand().ansicht.blattZoom[1] = 1;
            BlattFenster* f = blatt(1);
            Form59::laden()->setzeAngehakt(1, true);
            std::string term = "x^2";
            GraphEintragen(term, QStringLiteral("x^2"), 0, 0, 0);
            Form67* w = werkzeug();
            w->werkzeugWaehlen(QStringLiteral("GERADE"));
            strich(f, {200, 100}, {300, 200});
            aenderung.tun();
            // The delete or undo comes after the other change.
            w->command(knopf)->click();
            const QImage gezeigt = bild(f);
            BlattNeuZeichnen(1, Ausgabeart::Bildschirm);
            // The picture shown after the button must equal a fresh replay of the records.
            EXPECT_EQ(gezeigt, bild(f));
            // The tools window is closed so the next round opens a fresh one.
            Fensterregister::instanz().schliessen(QStringLiteral("Form67"));
        }
    }
}

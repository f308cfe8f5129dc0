// The plot procedures: records on the ticked sheets with their fields, the
// drawing right after appending, captions, the caller's term text, and full
// sheets.
#include "blatt_testhilfe.h"
#include "Fensteranmeldung.h"
#include "testhilfe.h"

#include "render/Canvas.h"
#include "sheets/BlattNeuZeichnen.h"
#include "sheets/Blattkosten.h"
#include "sheets/Form59.h"
#include "sheets/Plotprozeduren.h"

#include <functional>
#include <map>

using namespace kx;

namespace {

// One call that a renderer installed by mitschreiben received: the sheet and object it drew, its
// target, the view's unit and two offsets, and the text of the first term argument. A test can
// check what a drawing was given without reading pixels.
struct Zeichnung {
    int blatt, objekt;
    Zeichenziel ziel;
    double u, xo, yo;
    std::string term;
};

// Adds a log of drawings and a short cell reader to the shared plot setup. The sheet state it
// reads is the global one from blattZustand(), not a copy held here.
class Plotprozeduren : public kxtest::PlotTest {
protected:
    // Replaces the renderer of a kind by one that notes each drawing.
    void mitschreiben(const QString& art)
    {
        // Registering under an existing kind replaces its renderer for every later drawing of that
        // kind in this test. The lambda holds this, so entries land in this object's list in the
        // order the drawings happen.
        Artregister::instanz().eintragen(art, [this](const Wiedergabe& w) {
            zeichnungen.push_back({w.blatt, w.objekt, w.ziel, w.u, w.xo, w.yo, w.argTerm(0)});
        });
    }

    // Objects count from 1, and the coordinate system made for an empty sheet is object 1.
    static const Zelle& f(int s, int k, int feld) { return blattZustand().blattObjekte.feld(s, k, feld); }

    // Stays empty until a kind passed to mitschreiben is drawn. GraphEintragen draws right after
    // appending, so each call adds one entry per sheet it wrote to.
    std::vector<Zeichnung> zeichnungen;
};

// The same term twice: as the narrow bytes the procedures take, and as the text a record's field 3
// is expected to hold. Some procedures rewrite the caller's string to "x*2".
const std::string punktTerm = "x\xB7" "2";   // "x·2" in cp1252
const QString punktText = QStringLiteral("x\u00B72");

} // namespace

// Sheet 1 already has a coordinate system, while sheet 3 gets one built from the panel and size
// values at the moment the graph is appended. One call then writes to both ticked sheets.
TEST_F(Plotprozeduren, GraphAufBlatt1Und3MitNeuemKoordinatensystem)
{
    BlattZustand& z = blattZustand();
    // Sheet 1 is in use: its coordinate system and one graph.
    tafel->setzeAngehakt(1, true);
    std::string erster = "x^2";
    // On a ticked, empty sheet one call appends two objects, the coordinate system first and then
    // the graph; the count of 2 checks this.
    GraphEintragen(erster, "erster", 0, 0, 0);
    ASSERT_EQ(z.blattObjekte.anzahl(1), 2);

    // Sheet 3 gets its coordinate system from the panel and the size dialog.
    z.erweiterungX = 1;
    z.erweiterungY = 2;
    z.bereichVon = -3;
    z.bereichBis = 5;
    tafel->setzeBalkenwert(1, 110);   // x unit 2
    tafel->setzeBalkenwert(4, 50);    // y unit 0.5: ratio 4
    // The second and third bar values reappear unchanged as fields 5 and 6 (3 and -1).
    tafel->setzeBalkenwert(2, 3);
    tafel->setzeBalkenwert(3, -1);
    tafel->setzeAngehakt(3, true);

    std::string term = punktTerm;
    // Colour 10, 20, 30 goes to fields 15 to 17 and is the colour counted in the picture at the
    // end.
    GraphEintragen(term, "Probe", 10, 20, 30);

    EXPECT_EQ(term, "x*2");
    // Sheet 1 now holds three objects: its coordinate system, the first graph and this one.
    ASSERT_EQ(z.blattObjekte.anzahl(1), 3);
    EXPECT_EQ(z.blattObjekte.art(1, 3), "FX");
    EXPECT_EQ(f(1, 3, 3).text(), punktText);   // written before the text came back with "*"
    // Field 7 is 1 here and 3 in the record on sheet 3, matching the sheet each record lies on.
    EXPECT_EQ(f(1, 3, 7).zahl(), 1);

    ASSERT_EQ(z.blattObjekte.anzahl(3), 2);
    EXPECT_EQ(z.blattObjekte.art(3, 1), "KS");
    EXPECT_EQ(z.blattObjekte.art(3, 2), "FX");
    // Sheet 3 is written after the rewrite, so its field 3 has "x*2", unlike field 3 on sheet 1.
    EXPECT_EQ(f(3, 2, 3).text(), "x*2");
    // Field 4 is the x unit 2 from bar 1, field 12 is the ratio 2 / 0.5 = 4, and fields 15 to 17
    // are the colour passed in.
    const std::map<int, double> felder = {{4, 2},   {5, 3},  {6, -1}, {7, 3},   {8, 1},  {9, 2},
                                          {10, -3}, {11, 5}, {12, 4}, {15, 10}, {16, 20}, {17, 30}};
    for (const auto& [feld, wert] : felder)
        EXPECT_DOUBLE_EQ(f(3, 2, feld).zahl(), wert) << "field " << feld;
    // None of the inputs above sets field 13, so it stays empty.
    EXPECT_TRUE(f(3, 2, 13).istLeer());

    // Both windows take the caption "Probe" after the sheet number; the first graph's caption
    // "erster" no longer shows on sheet 1.
    EXPECT_EQ(BlattFenster::offen(1)->windowTitle(), "(1) y = Probe");
    EXPECT_EQ(BlattFenster::offen(3)->windowTitle(), "(3) y = Probe");
    // The output target is left at the last sheet drawn to.
    EXPECT_EQ(z.ausgabeZiel, 3);
    // Sheet 2 is not ticked, so no window is opened for it.
    EXPECT_FALSE(BlattFenster::offen(2));

    // The graph is on sheet 3's picture in its colour.
    const QImage& bild = BlattFenster::offen(3)->canvas()->bild();
    // Counting pixels of exactly the graph's colour shows that a curve was drawn. The bound of 50
    // keeps a few stray pixels of that colour from passing.
    int n = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            n += bild.pixelColor(x, y) == QColor(10, 20, 30);
    EXPECT_GT(n, 50);
}

TEST_F(Plotprozeduren, ZeichnetMitDerAnsichtDesBlattes)
{
    mitschreiben(Objektart::FX);
    tafel->setzeAngehakt(2, true);
    // The coordinate system is object 1, so the graph becomes object 2, as the noted drawing says.
    KoordinatensystemAnlegen(2);
    // These view values of sheet 2 are set before appending, so the drawing must take them rather
    // than defaults.
    Blattansicht& a = blattZustand().ansicht;
    a.blattZoom[2] = 0.5;
    a.blattZoomVerschiebungX[2] = 1;
    a.blattZoomVerschiebungY[2] = -2;
    a.blattVersatzX[2] = 3;
    a.blattVerschiebungY[2] = 1;

    std::string term = "sin(x)";
    GraphEintragen(term, "g", 0, 0, 0);

    ASSERT_EQ(zeichnungen.size(), 1u);
    const Zeichnung& d = zeichnungen[0];
    EXPECT_EQ(d.blatt, 2);
    EXPECT_EQ(d.objekt, 2);
    EXPECT_EQ(d.ziel, 2);
    // The zoom 0.5 is passed as the unit u.
    EXPECT_DOUBLE_EQ(d.u, 0.5);
    // xo is the zoom shift plus the sheet offset, 1 + 3 = 4. yo is the zoom shift plus the
    // vertical shift, -2 + 1 = -1.
    EXPECT_DOUBLE_EQ(d.xo, 4);
    EXPECT_DOUBLE_EQ(d.yo, -1);
    EXPECT_EQ(d.term, "sin(x)");
    // Drawing at once sets none of the current values of a replay.
    EXPECT_DOUBLE_EQ(blattZustand().verschiebungY, 0);
}

TEST_F(Plotprozeduren, DieGeschwisterprozeduren)
{
    // Every kind gets a renderer, so each sibling procedure draws after appending.
    alleArtenEintragen();
    // One procedure per case, with the record it should leave: its kind, the caller's term
    // afterwards, the window title, fields with their values and fields that must stay empty.
    struct Fall {
        const char* name;
        std::function<void(std::string&)> aufruf;
        QString art;
        std::string termDanach;
        QString titel;
        std::map<int, double> felder;
        std::vector<int> leer;
    };
    ShellZustand& sh = shellZustand();
    // The second derivative takes its colour from here, not from its arguments 9, 9, 9: its fields
    // 15 to 17 read 1, 2, 3.
    sh.farbeAbleitung2 = Farbe{1, 2, 3};
    BlattZustand& z = blattZustand();
    z.bereichVon = -4;
    z.bereichBis = 6;
    // Bars 1 and 4 are set once; blattZustandZuruecksetzen in the loop leaves them, so every case
    // expects field 12 = 2.
    tafel->setzeBalkenwert(1, 100);
    tafel->setzeBalkenwert(4, 50);   // ratio 2
    // The derivatives keep the caller's term as given, while the inverse and the sequence rewrite
    // it. The first derivative leaves fields 15 to 17 empty. The inverse records field 10 as 2
    // instead of the range start and leaves 11 and 12 empty.
    const Fall faelle[] = {
        {"Ableitung", [](std::string& t) { AbleitungEintragen(t, "a", 9, 9, 9); }, "FX1", punktTerm,
         "(1) y = a", {{7, 1}, {10, -4}, {11, 6}, {12, 2}}, {15, 16, 17}},
        {"ZweiteAbleitung", [](std::string& t) { ZweiteAbleitungEintragen(t, "b", 9, 9, 9); }, "FX2",
         punktTerm, "(1) y = b", {{7, 1}, {10, -4}, {11, 6}, {12, 2}, {15, 1}, {16, 2}, {17, 3}}, {}},
        {"Umkehrfunktion", [](std::string& t) { UmkehrfunktionEintragen(t, "c", 7, 8, 9); }, "INV", "x*2",
         "(1) y = c", {{7, 1}, {10, 2}, {15, 7}, {16, 8}, {17, 9}}, {11, 12}},
        {"Folge", [](std::string& t) {
             Budgeteintrag eintrag;
             // The caption does not reach the title, which shows the stored term after "y =". The
             // arguments 2 and 12 reappear as fields 8 and 9.
             FolgeEintragen(t, "nicht gezeigt", 7, 8, 9, 2, 12, "REIHE", eintrag);
         }, "REIHE",
         "x*2", "(1) y = " + punktText, {{7, 1}, {8, 2}, {9, 12}, {12, 2}, {15, 7}, {16, 8}, {17, 9}}, {}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // Each case starts on an emptied sheet state, so range and size step are set again;
        // without the reset the record would become the third object.
        blattZustandZuruecksetzen();
        z.bereichVon = -4;
        z.bereichBis = 6;
        z.erweiterungX = 1;
        tafel->setzeAngehakt(1, true);
        std::string term = punktTerm;
        fall.aufruf(term);
        EXPECT_EQ(term, fall.termDanach);
        // Every case leaves two objects: the coordinate system made for the empty sheet and the
        // new record.
        ASSERT_EQ(z.blattObjekte.anzahl(1), 2);
        EXPECT_EQ(z.blattObjekte.art(1, 2), fall.art);
        EXPECT_EQ(f(1, 2, 3).text(), punktText);
        for (const auto& [feld, wert] : fall.felder)
            EXPECT_DOUBLE_EQ(f(1, 2, feld).zahl(), wert) << "field " << feld;
        for (int feld : fall.leer)
            EXPECT_TRUE(f(1, 2, feld).istLeer()) << "field " << feld;
        // Size steps: fields 8, 9 (10, 11 for sequences).
        const int ex = fall.art == "REIHE" ? 10 : 8;
        // erweiterungX = 1, set in the loop, reads back as 1; erweiterungY, cleared by the reset,
        // reads back as 0.
        EXPECT_DOUBLE_EQ(f(1, 2, ex).zahl(), 1);
        EXPECT_DOUBLE_EQ(f(1, 2, ex + 1).zahl(), 0);
        ASSERT_TRUE(BlattFenster::offen(1));
        EXPECT_EQ(BlattFenster::offen(1)->windowTitle(), fall.titel);
    }
}

TEST_F(Plotprozeduren, OhneRendererNurDerEintrag)
{
    // Sequences are not registered here (no renderer, no cost): the record
    // is not kept, nothing is drawn, and no cell of it stays behind. An
    // inverse function is drawn.
    tafel->setzeAngehakt(1, true);
    KoordinatensystemAnlegen(1);
    // A copy of the picture before the refused call, so both the immediate drawing and a later
    // full redraw can be compared with it.
    const QImage vorher = BlattFenster::offen(1)->canvas()->bild();
    std::string term = "x+1";
    Budgeteintrag eintrag;
    // "FOLGE" has no renderer or cost registered here, so the budget entry is refused.
    FolgeEintragen(term, "", 255, 0, 0, 1, 10, "FOLGE", eintrag);
    EXPECT_TRUE(eintrag.abgewiesen());
    // Only the coordinate system remains on the sheet.
    EXPECT_EQ(blattZustand().blattObjekte.anzahl(1), 1);
    // Slot 2 is checked up to the last field, so no cell of the refused record is left in it.
    for (int feld = 1; feld <= BlattObjekte::maxFeld; ++feld)
        EXPECT_TRUE(f(1, 2, feld).istLeer()) << "field " << feld;
    EXPECT_EQ(BlattFenster::offen(1)->canvas()->bild(), vorher);
    // A full redraw also leaves the picture unchanged, so nothing of the refused record is
    // replayed.
    BlattNeuZeichnen(1, Ausgabeart::Bildschirm);
    EXPECT_EQ(BlattFenster::offen(1)->canvas()->bild(), vorher);

    term = "x+1";
    // Same sheet, another kind: this record is kept and the picture now differs.
    UmkehrfunktionEintragen(term, "u", 255, 0, 0);
    EXPECT_EQ(blattZustand().blattObjekte.art(1, 2), "INV");
    EXPECT_NE(BlattFenster::offen(1)->canvas()->bild(), vorher);
}

TEST_F(Plotprozeduren, VollesBlattWirdUebergangen)
{
    mitschreiben(Objektart::FX);
    tafel->setzeAngehakt(1, true);
    tafel->setzeAngehakt(2, true);
    KoordinatensystemAnlegen(1);
    // Setting the count to the maximum marks sheet 1 as full without filling its records.
    blattZustand().blattObjekte.setzeAnzahl(1, BlattObjekte::maxObjekt);
    // A known title, so that the full sheet's window can later be shown not to have been retitled.
    BlattFenster::offen(1)->setWindowTitle("(1)");

    // Two calls show that the full-sheet message is not repeated while sheet 2 keeps taking
    // graphs.
    for (int i = 0; i < 2; ++i) {
        std::string term = punktTerm;
        GraphEintragen(term, "g", 0, 0, 0);
        EXPECT_EQ(term, "x*2");
    }

    EXPECT_EQ(vollMeldungen, 1);   // told once
    EXPECT_EQ(blattZustand().blattObjekte.anzahl(1), BlattObjekte::maxObjekt);
    // Sheet 2 holds its new coordinate system and both graphs.
    EXPECT_EQ(blattZustand().blattObjekte.anzahl(2), 3);
    EXPECT_EQ(BlattFenster::offen(1)->windowTitle(), "(1)");
    // Each call drew once, and only on sheet 2.
    ASSERT_EQ(zeichnungen.size(), 2u);
    for (const Zeichnung& d : zeichnungen)
        EXPECT_EQ(d.blatt, 2);
}

TEST_F(Plotprozeduren, KeinBlattAngehakt)
{
    // With no sheet ticked the procedure does nothing: the term is not rewritten, no renderer runs
    // and all four sheets stay empty.
    mitschreiben(Objektart::FX);
    std::string term = punktTerm;
    GraphEintragen(term, "g", 0, 0, 0);
    EXPECT_EQ(term, punktTerm);
    EXPECT_TRUE(zeichnungen.empty());
    for (int s = 1; s <= 4; ++s)
        EXPECT_EQ(blattZustand().blattObjekte.anzahl(s), 0);
}

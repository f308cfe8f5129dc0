// The redraw's argument table at work: the graph renderers fed from the
// record, integral passes, shape words, line widths, current values, the
// printer page mapping, printed text blocks and the unpacked Punktfeld.
#include "blatt_testhilfe.h"
#include "Fensteranmeldung.h"
#include "testhilfe.h"

#include "render/Canvas.h"
#include "render/Graph.h"
#include "sheets/BlattNeuZeichnen.h"
#include "sheets/Punktfeld.h"

#include <map>

using namespace kx;

namespace {

// One call recorded by a stub renderer: the kind, the row number (`w.objekt`), the numeric and
// text arguments it read in the order listed, and the printer canvas's line width at the moment of
// the call.
struct Malaufruf {
    QString art;
    int objekt = 0;
    std::vector<double> zahlen{};
    std::vector<QString> texte{};
    int strichbreite = 0;
};

// Replays run against two recording canvases, `bild` and `drucker`. Stub renderers append a
// `Malaufruf` to `aufrufe`, so a test can check which rows were drawn, in which order and with
// which arguments.
class Wiedergabetest : public kxtest::BlattTest {
protected:
    void SetUp() override
    {
        BlattTest::SetUp();
        // Every kind with its cost; the stubs below replace renderers only.
        alleArtenEintragen();
        // Screen output of sheet 2 lands on target 2, so `bild` collects what every replay of
        // sheet 2 draws on screen; the printer target collects the printer output.
        renderZustand().ziele.anmelden(2, &bild);
        renderZustand().ziele.anmelden(ziel::drucker, &drucker);
    }
    void TearDown() override
    {
        // The register is reset before the base teardown so that stubs and removals made by one
        // test do not reach the next.
        Artregister::instanz().zuruecksetzen();
        BlattTest::TearDown();
    }

    // Writes records of sheet 2: {kind, {field, value}...}; every record
    // gets fields 4 to 6 = 1, 0, 0 unless given.
    void liste(const std::vector<std::pair<QString, std::map<int, Zelle>>>& records)
    {
        // The row count is set to the number of records, so rows left over from an earlier call
        // are no longer replayed.
        BlattObjekte& t = blattZustand().blattObjekte;
        t.setzeAnzahl(2, int(records.size()));
        for (size_t i = 0; i < records.size(); ++i) {
            const int k = int(i) + 1;
            // Rows count from 1. Field 2 holds the kind. The defaults for fields 4 to 6 are
            // written before the given fields, so a record's own fields override them. For example
            // `{"KS", {}}` yields row 1 with fields 4, 5 and 6 equal to 1, 0 and 0.
            t.setzen(2, k, 2, Zelle(records[i].first));
            t.setzen(2, k, 4, Zelle(1));
            t.setzen(2, k, 5, Zelle(0));
            t.setzen(2, k, 6, Zelle(0));
            for (const auto& [f, w] : records[i].second)
                t.setzen(2, k, f, w);
        }
    }

    // A stub renderer that reads the listed arguments of its row.
    void stub(const QString& art, std::vector<int> zahlArgs, std::vector<int> textArgs = {})
    {
        // `this` is captured so that the callback can reach `drucker` and `aufrufe`. A negative
        // index in `zahlArgs` records `w.flaechenmodus` in place of an argument, which the
        // integral tests use with `{-1}`. The printer's width is recorded in every mode, not only
        // on printer replays.
        Artregister::instanz().eintragen(art, [=, this](const Wiedergabe& w) {
            Malaufruf a{art, w.objekt};
            for (int i : zahlArgs)
                a.zahlen.push_back(i < 0 ? w.flaechenmodus : w.argZahl(i));
            for (int i : textArgs)
                a.texte.push_back(w.argText(i));
            a.strichbreite = drucker.strichbreite();
            aufrufe.push_back(a);
        });
    }

    // Lists the kinds in call order, so a comparison also checks the replay order.
    QStringList arten() const
    {
        QStringList l;
        for (const Malaufruf& a : aufrufe)
            l << a.art;
        return l;
    }

    AufzeichnungsCanvas bild;
    AufzeichnungsCanvas drucker;
    std::vector<Malaufruf> aufrufe;
};

// Only line entries are kept, with their end points in drawing order, so two recordings compare
// equal only when they draw the same lines in the same order.
std::vector<std::pair<QPointF, QPointF>> linien(const AufzeichnungsCanvas& c)
{
    std::vector<std::pair<QPointF, QPointF>> l;
    for (const auto& e : c.nur(AufzeichnungsCanvas::Art::Linie))
        l.push_back({e.a, e.b});
    return l;
}

} // namespace

// The registered graph renderers get the record's fields in their order: the
// replay draws the same lines as a direct call with the arguments of the row.
TEST_F(Wiedergabetest, GraphRendererAusDenFeldern)
{
    // The replay and the direct calls below both run under this window test, which counts only
    // "DB" as open, so the comparison is like for like.
    renderZustand().fensterOffen = [](std::string_view m) { return m == "DB"; };
    Blattansicht& a = blattZustand().ansicht;
    // The view of sheet 2 changes the record's fields before the renderer gets them. The direct
    // calls receive the combined `u`, `xo` and `yo` instead.
    a.blattZoom[2] = 2;
    a.blattVersatzX[2] = 1;
    a.blattZoomVerschiebungY[2] = -1;
    const std::map<int, Zelle> felder = {{3, Zelle("x^2/4-1")}, {4, Zelle(0.5)}, {5, Zelle(-2)},
                                         {6, Zelle(1)},         {8, Zelle(1)},   {9, Zelle(0)},
                                         {10, Zelle(-5)},       {11, Zelle(3)},  {12, Zelle(2)},
                                         {15, Zelle(200)},      {16, Zelle(100)}, {17, Zelle(50)}};
    // u = 0.5*2, xo = -2 + 1, yo = 1 - 1
    const double u = 1, xo = -1, yo = 0;
    for (const char* art : {"FX", "FX1", "FX2"}) {
        SCOPED_TRACE(art);
        liste({{QString::fromLatin1(art), felder}});
        bild.leeren();
        BlattNeuZeichnen(2, Ausgabeart::Bildschirm);
        const auto wiedergabe = linien(bild);
        // Without this check, two empty recordings would pass the comparison below.
        ASSERT_FALSE(wiedergabe.empty());

        bild.leeren();
        std::string term = "x^2/4-1";
        // The direct calls take the remaining fields in the order 10, 11, 8, 9, 12 (that is -5, 3,
        // 1, 0, 2). FX and FX2 also take fields 15 to 17, while FX1 takes none of them.
        if (QByteArray(art) == "FX")
            GraphZeichnen(term, u, 2, xo, yo, -5, 3, 1, 0, 2, 200, 100, 50);
        else if (QByteArray(art) == "FX1")
            AbleitungZeichnen(term, u, 2, xo, yo, -5, 3, 1, 0, 2);
        else
            ZweiteAbleitungZeichnen(term, u, 2, xo, yo, -5, 3, 1, 0, 2, 200, 100, 50);
        EXPECT_EQ(wiedergabe, linien(bild));
        // The record keeps the typed term.
        EXPECT_EQ(blattZustand().blattObjekte.feld(2, 1, 3).text(), "x^2/4-1");
    }
}

// The area mode decides how many passes an integral row makes and with which mode. For example m =
// 2 gives two passes with modes 1 then 0, while 12, 10, 3 and 8 give none. For INTEGRALFG the mode
// is field 15. Its field 13 holds 9, which would give one pass if it were read as the mode.
TEST_F(Wiedergabetest, IntegralDurchgaengeNachFlaechenmodus)
{
    stub("INTEGRAL", {-1}, {0});
    stub("INTEGRALFG", {-1}, {0, 1});
    struct Fall {
        int m;
        std::vector<double> modi;
    } faelle[] = {{2, {1, 0}}, {0, {0}}, {1, {1}}, {9, {9}}, {12, {}}, {10, {}}, {3, {}}, {8, {}}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.m);
        liste({{"INTEGRAL", {{3, Zelle("x^2")}, {13, Zelle(f.m)}}},
               {"INTEGRALFG", {{3, Zelle("x")}, {14, Zelle("2")}, {13, Zelle(9)}, {15, Zelle(f.m)}}}});
        aufrufe.clear();
        BlattNeuZeichnen(2, Ausgabeart::Bildschirm);
        // Indexed by the bool: entry 0 collects the passes of INTEGRAL, entry 1 those of
        // INTEGRALFG.
        std::vector<double> modi[2];
        for (const Malaufruf& a : aufrufe) {
            const bool fg = a.art == "INTEGRALFG";
            modi[fg].push_back(a.zahlen[0]);
            // Each pass starts from the stored term texts.
            EXPECT_EQ(a.texte[0], fg ? "x" : "x^2");
            if (fg) {
                EXPECT_EQ(a.texte[1], "2");
            }
        }
        // Both kinds must follow the same pass table.
        EXPECT_EQ(modi[0], f.modi);
        EXPECT_EQ(modi[1], f.modi);
    }
}

TEST_F(Wiedergabetest, TeXNurKoordinatensystemUndGraph)
{
    for (const char* art : {"KS", "FX", "INTEGRAL", "GERADE"})
        stub(QString::fromLatin1(art), {});
    // INTEGRAL gets mode 0 so that it makes exactly one pass wherever it is drawn at all.
    liste({{"KS", {}}, {"FX", {}}, {"INTEGRAL", {{13, Zelle(0)}}}, {"GERADE", {}}});
    // TeX output keeps only the coordinate system and the graph. The other modes draw all four
    // rows in record order.
    const std::map<Ausgabeart, QStringList> erwartet = {
        {Ausgabeart::TeX, {"KS", "FX"}},
        {Ausgabeart::Svg, {"KS", "FX", "INTEGRAL", "GERADE"}},
        {Ausgabeart::Bildschirm, {"KS", "FX", "INTEGRAL", "GERADE"}},
    };
    for (const auto& [art, l] : erwartet) {
        aufrufe.clear();
        BlattNeuZeichnen(2, art);
        EXPECT_EQ(arten(), l) << int(art);
    }
}

TEST_F(Wiedergabetest, FigurenWortUndStrichbreite)
{
    // Each shape stub records arguments 0 to 4 and the shape word, argument 9.
    for (const char* art : {"GERADE", "RECHTECK", "FLÄCHE", "LINIE", "RADIEREN", "KREIS"})
        stub(QString::fromUtf8(art), {0, 1, 2, 3, 4}, {9});
    stub("FX", {});
    const std::map<int, Zelle> figur = {{4, Zelle(10)}, {5, Zelle(20)}, {6, Zelle(30)}, {7, Zelle(40)},
                                        {8, Zelle(3)},  {9, Zelle(5)}};
    // The LINIE row is expected to pass the word GERADE, with fields 4 to 7 and then field 9 (10,
    // 20, 30, 40, 5) as its numbers. The eraser row instead gets 0, 0 for its first two numbers
    // and width 1.
    liste({{"LINIE", figur}, {"RADIEREN", figur}, {"FLÄCHE", figur}, {"FX", {}}, {"KREIS", figur}});
    // Printer mode, so that the widths set on `drucker` are the ones under test.
    BlattNeuZeichnen(2, Ausgabeart::Drucker);

    ASSERT_EQ(aufrufe.size(), 5u);
    EXPECT_EQ(aufrufe[0].texte[0], "GERADE");
    EXPECT_EQ(aufrufe[0].zahlen, (std::vector<double>{10, 20, 30, 40, 5}));
    EXPECT_EQ(aufrufe[1].texte[0], "RADIEREN");
    EXPECT_EQ(aufrufe[1].zahlen, (std::vector<double>{0, 0, 30, 40, 1}));
    EXPECT_EQ(aufrufe[2].texte[0], "FLÄCHE");
    EXPECT_EQ(aufrufe[4].texte[0], "KREIS");
    // Line width on the printer: field 9 for shapes, unchanged for the
    // eraser (1 after the shape before it), 3 for graphs.
    std::vector<int> breiten;
    for (const Malaufruf& a : aufrufe)
        breiten.push_back(a.strichbreite);
    EXPECT_EQ(breiten, (std::vector<int>{5, 1, 5, 3, 5}));
    // After the replay the printer is left at width 1.
    EXPECT_EQ(drucker.strichbreite(), 1);
}

// A thick drawn line keeps its width to itself: the graphs after it, and
// everything of the next replay, are drawn as thin as when they were made.
TEST_F(Wiedergabetest, DickeFigurVererbtIhreBreiteNicht)
{
    // A width-20 shape, field 9, sits between two thin graphs. The shape's lines are told apart
    // from the graphs' by their red colour.
    liste({{"FX", {{3, Zelle("x")}, {8, Zelle(0)}, {9, Zelle(0)}, {10, Zelle(-8)}, {11, Zelle(8)}, {12, Zelle(1)}}},
           {"GERADE", {{4, Zelle(200)}, {5, Zelle(200)}, {6, Zelle(400)}, {7, Zelle(300)}, {8, Zelle(12)},
                       {9, Zelle(20)}, {10, Zelle(0)}, {11, Zelle(0)}}},
           {"FX", {{3, Zelle("x+1")}, {8, Zelle(0)}, {9, Zelle(0)}, {10, Zelle(-8)}, {11, Zelle(8)}, {12, Zelle(1)}}}});
    const QColor rot(255, 0, 0);
    // Two replays in a row: a width left over from the first would show up in the second.
    for (int mal = 1; mal <= 2; ++mal) {
        SCOPED_TRACE(mal);
        bild.leeren();
        BlattNeuZeichnen(2, Ausgabeart::Bildschirm);
        int graph = 0, figur = 0;
        for (const auto& e : bild.nur(AufzeichnungsCanvas::Art::Linie)) {
            if (e.farbe == rot) {
                ++figur;
                EXPECT_EQ(e.strichbreite, 20);
            } else {
                ++graph;
                EXPECT_EQ(e.strichbreite, 1);
            }
        }
        EXPECT_EQ(figur, 1);
        EXPECT_GT(graph, 0);
    }
}

// With fields 4 to 8 set to 2, 3, 4, 3, 4, a row with a renderer sets the unit from field 4 and
// the origin from fields 5 and 6. The output target is 0 for FX1, 4 for TAN and 3 for FOLGE. The
// shifts stay 0 throughout.
TEST_F(Wiedergabetest, AktuelleWerteJeZeile)
{
    stub("FX1", {});
    stub("TAN", {});
    stub("FOLGE", {});
    // ASYM loses its renderer, so its row must be skipped without touching any value.
    Artregister::instanz().austragen("ASYM");
    BlattZustand& z = blattZustand();
    struct Fall {
        QString art;
        Ausgabeart modus;
        bool gerufen;
        double einheit, verschX, verschY, ursprX, ursprY;
        int ausgabeZiel;
    } faelle[] = {
        {"FX1", Ausgabeart::Bildschirm, true, 2, 0, 0, 3, 4, 0},
        {"TAN", Ausgabeart::Bildschirm, true, 2, 0, 0, 3, 4, 4},
        // "FOLGE" is not written into TeX texts, but its values are set.
        {"FOLGE", Ausgabeart::TeX, false, 2, 0, 0, 3, 4, 3},
        // Without a renderer: passed over, nothing set.
        {"ASYM", Ausgabeart::Bildschirm, false, 1, 0, 0, 0, 0, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.art.toStdString());
        // All values are reset before each case, so nothing can carry over from the previous one.
        z.einheit = 1;
        z.verschiebungX = z.verschiebungY = 0;
        z.ausgabeZiel = 0;
        renderZustand().ursprungX = renderZustand().ursprungY = 0;
        liste({{f.art, {{4, Zelle(2)}, {5, Zelle(3)}, {6, Zelle(4)}, {7, Zelle(3)}, {8, Zelle(4)}}}});
        aufrufe.clear();
        BlattNeuZeichnen(2, f.modus);
        EXPECT_EQ(aufrufe.size(), f.gerufen ? 1u : 0u);
        EXPECT_DOUBLE_EQ(z.einheit, f.einheit);
        EXPECT_DOUBLE_EQ(z.verschiebungX, f.verschX);
        EXPECT_DOUBLE_EQ(z.verschiebungY, f.verschY);
        EXPECT_DOUBLE_EQ(renderZustand().ursprungX, f.ursprX);
        EXPECT_DOUBLE_EQ(renderZustand().ursprungY, f.ursprY);
        EXPECT_EQ(z.ausgabeZiel, f.ausgabeZiel);
    }
    // A row "as FX" sets the origin shifts instead.
    stub("INV", {});
    liste({{"INV", {{4, Zelle(2)}, {5, Zelle(3)}, {6, Zelle(4)}}}});
    BlattNeuZeichnen(2, Ausgabeart::Bildschirm);
    // INV sends fields 5 and 6 (3 and 4) to the shifts and not to the origin.
    EXPECT_DOUBLE_EQ(z.verschiebungX, 3);
    EXPECT_DOUBLE_EQ(z.verschiebungY, 4);
}

TEST_F(Wiedergabetest, FehlerhaftesFeldBeendetNurDiesenEintrag)
{
    // German number settings, so texts like "steil", "zwei" and "dick" are read under the locale's
    // rules.
    kxtest::LocaleWahl de(kxtest::deutsch());
    stub("GERADE", {4});
    liste({{"FX", {{3, Zelle("x")}, {12, Zelle("steil")}, {15, Zelle(255)}}},
           {"FX", {{3, Zelle("x")}, {12, Zelle("1")}, {15, Zelle(0)}, {16, Zelle(255)}}},
           {"INTEGRAL", {{13, Zelle("zwei")}}},
           {"GERADE", {{9, Zelle("dick")}}},
           {"GERADE", {{9, Zelle("2")}}},
           {"FX", {{3, Zelle("(")}, {12, Zelle(1)}}}});
    stub("INTEGRAL", {});
    // The INTEGRAL stub is registered after the list is written but before the replay, which is
    // enough for it to be called. Rows 1, 3, 4 and 6 hold bad fields and must each be skipped
    // alone. Only row 5, width "2", reaches its stub.
    BlattNeuZeichnen(2, Ausgabeart::Drucker);
    EXPECT_EQ(drucker.strichbreite(), 1);   // put back after the failing shape too
    ASSERT_EQ(aufrufe.size(), 1u);
    EXPECT_EQ(aufrufe[0].objekt, 5);
    EXPECT_EQ(aufrufe[0].zahlen, std::vector<double>{2});

    // The FX rows are not stubbed. Every line must be green, the colour matching row 2's fields 15
    // and 16 (0, 255), so neither row 1 with its bad field 12 nor row 6 with the term "(" adds
    // lines.
    BlattNeuZeichnen(2, Ausgabeart::Bildschirm);
    const auto l = bild.nur(AufzeichnungsCanvas::Art::Linie);
    ASSERT_FALSE(l.empty());
    for (const auto& e : l)
        EXPECT_EQ(e.farbe, QColor(0, 255, 0));
}

TEST_F(Wiedergabetest, DruckerSeitenabbildung)
{
    // Each case gives the extensions and the print factors and margins together with the page
    // mapping expected on the printer.
    struct Fall {
        int ex, ey;
        double fx, fy, randX, randY;
        Massstab m;
    } faelle[] = {
        {0, 0, 1, 1, 2, 1.5, {65, -15, 695, 876}},
        {1, 2, 2, 1, 1, 0.5, {27.9411765, -49.2857143, 1436.1764706, 1096.2857143}},
    };
    for (const Fall& f : faelle) {
        blattZustand().erweiterungX = f.ex;
        blattZustand().erweiterungY = f.ey;
        renderZustand().druck = {f.fx, f.fy, f.randX, f.randY};
        drucker.leeren();
        // An empty sheet: the mapping is set all the same.
        BlattNeuZeichnen(2, Ausgabeart::Drucker);
        const auto m = drucker.nur(AufzeichnungsCanvas::Art::Massstab);
        ASSERT_EQ(m.size(), 1u);
        // The tolerance covers the second case, whose expected values are rounded to seven
        // decimals.
        EXPECT_NEAR(m[0].massstab.links, f.m.links, 1e-6);
        EXPECT_NEAR(m[0].massstab.oben, f.m.oben, 1e-6);
        EXPECT_NEAR(m[0].massstab.rechts, f.m.rechts, 1e-6);
        EXPECT_NEAR(m[0].massstab.unten, f.m.unten, 1e-6);
    }
    // Other modes leave the printer alone.
    drucker.leeren();
    BlattNeuZeichnen(2, Ausgabeart::Bildschirm);
    // A screen replay must not set a mapping on the printer.
    EXPECT_TRUE(drucker.eintraege().empty());
}

TEST_F(Wiedergabetest, TextblockDrucken)
{
    // These are the same print values as the first mapping case, and the block sets that same
    // mapping, {65, -15, 695, 876}.
    renderZustand().druck = {1, 1, 2, 1.5};
    // CRLF splits the text into two printed lines. Both start at x = 125; the first sits at y = 30
    // and the second lies lower.
    TextblockDrucken("erste Zeile\r\nzweite Zeile", 12, "Times", true, false, false, QColor(1, 2, 3));
    const auto t = drucker.nur(AufzeichnungsCanvas::Art::Text);
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].text, "erste Zeile");
    EXPECT_EQ(t[1].text, "zweite Zeile");
    EXPECT_DOUBLE_EQ(t[0].a.x(), 125);
    EXPECT_DOUBLE_EQ(t[1].a.x(), 125);
    EXPECT_DOUBLE_EQ(t[0].a.y(), 30);
    EXPECT_GT(t[1].a.y(), 30);
    EXPECT_EQ(t[0].schrift, (Schrift{"Times", 12, true, false}));
    EXPECT_EQ(t[1].farbe, QColor(1, 2, 3));
    const auto m = drucker.nur(AufzeichnungsCanvas::Art::Massstab);
    ASSERT_FALSE(m.empty());
    EXPECT_EQ(m[0].massstab, (Massstab{65, -15, 695, 876}));

    drucker.leeren();
    TextblockDrucken("eine Zeile", 10, "Arial", false, false, false, Qt::black);
    EXPECT_EQ(drucker.nur(AufzeichnungsCanvas::Art::Text).size(), 1u);

    // No printer: nothing happens.
    renderZustand().ziele.abmelden(ziel::drucker);
    // With the printer target removed the call must simply return; nothing is asserted beyond
    // that.
    TextblockDrucken("x", 10, "Arial", false, false, false, Qt::black);
}

TEST(Punktfeld, Entpacken)
{
    // Slots of 20 characters: x in 1..9, y in 11..19.
    const QString zwei = QStringLiteral(" 1.5      -2.25      .6666667  3E2abc   ");
    // `n` must lie between 1 and 120, and the text must hold `n` slots. A blank slot reads as 0,
    // so 560 trailing blanks give a third point (0, 0).
    struct Fall {
        QString text;
        int n;
        bool gut;
        std::vector<double> x, y;
    } faelle[] = {
        {zwei, 2, true, {1.5, 0.6666667}, {-2.25, 300}},
        {zwei, 1, true, {1.5}, {-2.25}},
        {zwei + QString(560, ' '), 3, true, {1.5, 0.6666667, 0}, {-2.25, 300, 0}},
        {zwei, 0, false, {}, {}},
        {zwei, -1, false, {}, {}},
        {zwei, 3, false, {}, {}},                              // the text holds two points
        {QString(121 * 20, ' '), 121, false, {}, {}},          // beyond the value lists
        {QString(120 * 20, ' '), 120, true, {}, {}},
        {QStringLiteral(" 1E999     1"), 1, false, {}, {}},    // not finite
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.n);
        const auto p = punktfeldLesen(f.text, f.n);
        ASSERT_EQ(p.has_value(), f.gut);
        if (!p)
            continue;
        EXPECT_EQ(p->n, f.n);
        // Points start at index 1, and entry 0 stays 0.
        EXPECT_EQ(p->x[0], 0);
        for (size_t i = 0; i < f.x.size(); ++i) {
            EXPECT_DOUBLE_EQ(p->x[i + 1], f.x[i]);
            EXPECT_DOUBLE_EQ(p->y[i + 1], f.y[i]);
        }
        // For `n` below 120 this checks the first unused entry after the last point. At n = 120
        // the index stays at 120, the last point, which is blank here and therefore 0.
        EXPECT_EQ(p->x[size_t(f.n) + (f.n < 120)], 0);
    }
}

TEST_F(Wiedergabetest, InterpolationMitSchlechterAnzahlZeichnetNichts)
{
    Artregister::instanz().eintragen("INTERPOLN", [this](const Wiedergabe& w) {
        const Punktfeld p = w.punkte();
        aufrufe.push_back({"INTERPOLN", w.objekt, {p.x[1], p.y[1], p.x[2], p.y[2]}, {w.argText(9)}});
    });
    // Two packed points, (1, 2) and (3, 4). A count of 3 asks for more points than the text holds,
    // and 200 is beyond the value lists, so only row 1 may be drawn.
    const QString gepackt = QStringLiteral("1          2         3          4         ");
    liste({{"INTERPOLN", {{7, Zelle(2)}, {19, Zelle(gepackt)}}},
           {"INTERPOLN", {{7, Zelle(3)}, {19, Zelle(gepackt)}}},
           {"INTERPOLN", {{7, Zelle(200)}, {19, Zelle(gepackt)}}}});
    BlattNeuZeichnen(2, Ausgabeart::Bildschirm);
    ASSERT_EQ(aufrufe.size(), 1u);
    EXPECT_EQ(aufrufe[0].objekt, 1);
    EXPECT_EQ(aufrufe[0].zahlen, (std::vector<double>{1, 2, 3, 4}));
    EXPECT_EQ(aufrufe[0].texte[0], "NEWTON");
}

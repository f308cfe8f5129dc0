// The redraw of a sheet: the view worked out per record, the kind registry,
// skipped and failing records, the "KS" record and its read-out copies.
#include "blatt_testhilfe.h"
#include "testhilfe.h"

#include "render/Canvas.h"
#include "sheets/BlattNeuZeichnen.h"

using namespace kx;

namespace {

struct Aufruf {
    int objekt;
    QString art;
    Zeichenziel ziel;
    double u, xo, yo;
};

class Neuzeichnen : public kxtest::BlattTest {
protected:
    void SetUp() override
    {
        BlattTest::SetUp();
        for (const char* art : {"FX", "GERADE", "INTEGRAL"}) {
            const QString a = QString::fromLatin1(art);
            const unsigned modi = a == "FX" ? alleModi : modusDrucker | modusBildschirm | modusSvg;
            Artregister::instanz().eintragen(a, modi, [this, a](const Wiedergabe& w) {
                w.zahl(7);   // a field the renderer reads
                aufrufe.push_back({w.objekt, a, w.ziel, w.u, w.xo, w.yo});
            });
        }
        renderZustand().ziele.anmelden(2, &bild);
    }
    void TearDown() override
    {
        // The kinds' own renderers come back for the tests after this one.
        Artregister::instanz().zuruecksetzen();
        BlattTest::TearDown();
    }

    // Sheet 2: "KS" with unit 1, no shifts, then the given kinds.
    void liste(const QStringList& arten)
    {
        BlattObjekte& t = blattZustand().blattObjekte;
        t.setzeAnzahl(2, 1 + int(arten.size()));
        t.setzen(2, 1, 2, Zelle("KS"));
        for (int f : {4, 9})
            t.setzen(2, 1, f, Zelle(1));
        for (int f : {5, 6, 7, 8})
            t.setzen(2, 1, f, Zelle(0));
        for (int i = 0; i < arten.size(); ++i) {
            t.setzen(2, i + 2, 2, Zelle(arten[i]));
            t.setzen(2, i + 2, 4, Zelle(1));
            t.setzen(2, i + 2, 5, Zelle(0));
            t.setzen(2, i + 2, 6, Zelle(0));
        }
    }

    AufzeichnungsCanvas bild;
    std::vector<Aufruf> aufrufe;
};

} // namespace

TEST_F(Neuzeichnen, AnsichtDesBlattesAufJedemObjekt)
{
    liste({"FX"});
    Blattansicht& a = blattZustand().ansicht;
    a.blattZoom[2] = 0.5;
    a.blattZoomVerschiebungX[2] = 1;
    a.blattZoomVerschiebungY[2] = -2;
    a.blattVersatzX[2] = 3;

    BlattNeuZeichnen(2, Ausgabeart::Bildschirm);

    ASSERT_EQ(aufrufe.size(), 1u);
    EXPECT_EQ(aufrufe[0].ziel, 2);
    EXPECT_DOUBLE_EQ(aufrufe[0].u, 0.5);
    EXPECT_DOUBLE_EQ(aufrufe[0].xo, 4);
    EXPECT_DOUBLE_EQ(aufrufe[0].yo, -2);
    // The "KS" record set the read-out copies without the offset.
    const Ablesekopie& k = blattZustand().kopie[2];
    EXPECT_DOUBLE_EQ(k.einheit, 0.5);
    EXPECT_DOUBLE_EQ(k.verschiebungX, 1);
    EXPECT_DOUBLE_EQ(k.verschiebungY, -2);
    // The "FX" record after it set the current unit to its own field 4, unzoomed.
    EXPECT_DOUBLE_EQ(blattZustand().einheit, 1);
    EXPECT_DOUBLE_EQ(renderZustand().ursprungX, 4);
    EXPECT_DOUBLE_EQ(renderZustand().ursprungY, -2);
    // The coordinate system was drawn on the sheet's canvas.
    EXPECT_FALSE(bild.nur(AufzeichnungsCanvas::Art::Linie).empty());
    // Records keep their own fields.
    EXPECT_DOUBLE_EQ(blattZustand().blattObjekte.feld(2, 1, 4).zahl(), 1);
}

TEST_F(Neuzeichnen, ArtenNachModusUndUnbekannteUebergangen)
{
    liste({"FX", "GERADE", "", "KURVE", "INTEGRAL", "FX"});
    struct Fall {
        Ausgabeart art;
        Zeichenziel ziel;
        QStringList arten;
    } faelle[] = {
        {Ausgabeart::Bildschirm, 2, {"FX", "GERADE", "INTEGRAL", "FX"}},
        {Ausgabeart::TeX, 9, {"FX", "FX"}},
        {Ausgabeart::Svg, 10, {"FX", "GERADE", "INTEGRAL", "FX"}},
        {Ausgabeart::Drucker, 7, {"FX", "GERADE", "INTEGRAL", "FX"}},
    };
    for (const Fall& f : faelle) {
        aufrufe.clear();
        BlattNeuZeichnen(2, f.art);
        QStringList arten;
        for (const Aufruf& a : aufrufe) {
            arten << a.art;
            EXPECT_EQ(a.ziel, f.ziel);
        }
        EXPECT_EQ(arten, f.arten) << int(f.art);
    }
}

// Taking a kind's renderer out, registering one again and changing its modes
// shows in the very next replay and in drawing one record.
TEST_F(Neuzeichnen, RegisterAenderungenGeltenSofort)
{
    liste({"FX", "GERADE", "FX"});
    auto gezeichnet = [this](Ausgabeart art) {
        aufrufe.clear();
        BlattNeuZeichnen(2, art);
        QStringList arten;
        for (const Aufruf& a : aufrufe)
            arten << a.art;
        return arten;
    };
    Artregister& reg = Artregister::instanz();
    EXPECT_EQ(gezeichnet(Ausgabeart::Bildschirm), QStringList({"FX", "GERADE", "FX"}));

    reg.austragen("GERADE");
    EXPECT_EQ(gezeichnet(Ausgabeart::Bildschirm), QStringList({"FX", "FX"}));
    EXPECT_FALSE(ObjektZeichnen(2, 3));

    reg.eintragen("GERADE", modusTeX, [this](const Wiedergabe& w) {
        aufrufe.push_back({w.objekt, "neu", w.ziel, w.u, w.xo, w.yo});
    });
    EXPECT_EQ(gezeichnet(Ausgabeart::Bildschirm), QStringList({"FX", "FX"}));
    EXPECT_EQ(gezeichnet(Ausgabeart::TeX), QStringList({"FX", "neu", "FX"}));
    EXPECT_FALSE(ObjektZeichnen(2, 3));

    reg.eintragen("GERADE", modusBildschirm, [this](const Wiedergabe& w) {
        aufrufe.push_back({w.objekt, "wieder", w.ziel, w.u, w.xo, w.yo});
    });
    EXPECT_EQ(gezeichnet(Ausgabeart::TeX), QStringList({"FX", "FX"}));
    aufrufe.clear();
    EXPECT_TRUE(ObjektZeichnen(2, 3));
    ASSERT_EQ(aufrufe.size(), 1u);
    EXPECT_EQ(aufrufe[0].art, "wieder");

    reg.austragen("FX");
    EXPECT_EQ(gezeichnet(Ausgabeart::Bildschirm), QStringList({"wieder"}));
}

TEST_F(Neuzeichnen, DruckerLaesstDieAblesekopienInRuhe)
{
    liste({});
    blattZustand().kopie[2].einheit = 7;
    BlattNeuZeichnen(2, Ausgabeart::Drucker);
    EXPECT_DOUBLE_EQ(blattZustand().kopie[2].einheit, 7);
    BlattNeuZeichnen(2, Ausgabeart::Bildschirm);
    EXPECT_DOUBLE_EQ(blattZustand().kopie[2].einheit, 1);
}

TEST_F(Neuzeichnen, FehlerInEinemObjektBeendetNurDiesesObjekt)
{
    kxtest::LocaleWahl de(kxtest::deutsch());
    liste({"FX", "FX", "FX"});
    BlattObjekte& t = blattZustand().blattObjekte;
    t.setzen(2, 2, 7, Zelle("zwei"));          // the renderer's field is no number
    t.setzen(2, 3, 5, Zelle("abc"));           // the view field is no number
    t.setzen(2, 4, 4, Zelle(QStringLiteral("0,5")));   // a loaded text under German settings

    BlattNeuZeichnen(2, Ausgabeart::Bildschirm);

    ASSERT_EQ(aufrufe.size(), 1u);
    EXPECT_EQ(aufrufe[0].objekt, 4);
    EXPECT_DOUBLE_EQ(aufrufe[0].u, 0.5);
}

TEST_F(Neuzeichnen, LeereListeUndEinheitNull)
{
    // No records (count empty or 0): the output stays untouched.
    BlattNeuZeichnen(2, Ausgabeart::Bildschirm);
    blattZustand().blattObjekte.setzeAnzahl(2, 0);
    BlattNeuZeichnen(2, Ausgabeart::Bildschirm);
    BlattNeuZeichnen(0, Ausgabeart::Svg);   // sheet 0: nothing chosen
    EXPECT_TRUE(bild.eintraege().empty());
    EXPECT_TRUE(aufrufe.empty());

    // A unit and a ratio of 0 count as 1.
    liste({"FX"});
    BlattObjekte& t = blattZustand().blattObjekte;
    t.setzen(2, 1, 4, Zelle(0));
    t.setzen(2, 1, 9, Zelle(0));
    t.setzen(2, 2, 4, Zelle(0));
    BlattNeuZeichnen(2, Ausgabeart::Bildschirm);
    ASSERT_EQ(aufrufe.size(), 1u);
    EXPECT_DOUBLE_EQ(aufrufe[0].u, 1);
    EXPECT_DOUBLE_EQ(blattZustand().kopie[2].einheit, 1);
    EXPECT_DOUBLE_EQ(blattZustand().kopie[2].streckungY, 1);
}

TEST_F(Neuzeichnen, AnzahlWirdEinmalGelesen)
{
    liste({"FX"});
    Artregister::instanz().eintragen("FX", alleModi, [this](const Wiedergabe& w) {
        aufrufe.push_back({w.objekt, "FX", w.ziel, w.u, w.xo, w.yo});
        const int k = blattZustand().blattObjekte.anhaengen(2, "FX");
        blattZustand().blattObjekte.setzen(2, k, 4, Zelle(1));
    });
    BlattNeuZeichnen(2, Ausgabeart::Bildschirm);
    EXPECT_EQ(aufrufe.size(), 1u);
    EXPECT_EQ(blattZustand().blattObjekte.anzahl(2), 3);
}

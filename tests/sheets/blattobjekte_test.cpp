// The sheet object table: cells, the object count, the append call and its
// bound of 500 records, and sheet 0.
#include "blatt_testhilfe.h"
#include "testhilfe.h"

#include "sheets/BlattObjekte.h"
#include "sheets/Plotprozeduren.h"

#include <limits>

using namespace kx;

TEST(Zelle, ZahlUndTextJeNachGespeichertemWert)
{
    kxtest::LocaleWahl de(kxtest::deutsch());
    struct Fall {
        Zelle zelle;
        double zahl;
        bool ok;
        QString text;
    } faelle[] = {
        {Zelle(), 0, false, ""},
        {Zelle(0.5), 0.5, true, "0,5"},
        {Zelle(QStringLiteral("0,5")), 0.5, true, "0,5"},   // a loaded field under German settings
        {Zelle(QStringLiteral(" 3 ")), 3, true, " 3 "},
        {Zelle(QStringLiteral("KS")), 0, false, "KS"},
        {Zelle(QString()), 0, false, ""},
        {Zelle(7), 7, true, "7"},
        // Read back as a number, so never with a group separator.
        {Zelle(1234.5), 1234.5, true, "1234,5"},
        // Fifteen digits of the largest numbers stay in range, cut toward zero.
        {Zelle(std::numeric_limits<double>::max()), std::numeric_limits<double>::max(), true,
         "1,79769313486231E+308"},
        {Zelle(-1.797693134862315e308), -1.797693134862315e308, true, "-1,79769313486231E+308"},
        {Zelle(1.7976931348623e308), 1.7976931348623e308, true, "1,7976931348623E+308"},
    };
    for (const Fall& f : faelle) {
        bool ok = !f.ok;
        EXPECT_DOUBLE_EQ(f.zelle.zahl(&ok), f.zahl) << f.text.toStdString();
        EXPECT_EQ(ok, f.ok) << f.text.toStdString();
        EXPECT_EQ(f.zelle.text(), f.text);
        // The text of a number reads back as that number, to its digits.
        if (f.zelle.istZahl()) {
            EXPECT_NEAR(Zelle(f.zelle.text()).zahl() / f.zahl, 1.0, 1e-14) << f.text.toStdString();
        }
    }
}

TEST(BlattObjekte, AnzahlAusFeldEinsVonObjektEins)
{
    BlattObjekte t;
    struct Fall {
        Zelle wert;
        int anzahl;
    } faelle[] = {
        {Zelle(), 0},                       // empty: no records
        {Zelle(0), 0},
        {Zelle(-3), 0},
        {Zelle(QStringLiteral("abc")), 0},
        {Zelle(QStringLiteral("12")), 12},  // a count read from a file
        {Zelle(30), 30},
        {Zelle(9999), 500},                 // never beyond the table
    };
    for (const Fall& f : faelle) {
        t.setzen(2, 1, 1, f.wert);
        EXPECT_EQ(t.anzahl(2), f.anzahl) << f.wert.text().toStdString();
    }
}

TEST(BlattObjekte, GrenzenDerTabelleUndBlattNull)
{
    BlattObjekte t;
    t.setzen(0, 1, 1, Zelle(5));       // sheet 0 stays an empty sheet
    t.setzen(0, 1, 2, Zelle("KS"));
    EXPECT_EQ(t.anzahl(0), 0);
    EXPECT_TRUE(t.feld(0, 1, 2).istLeer());
    EXPECT_EQ(t.anhaengen(0, "FX"), 0);

    for (auto [b, o, f] : {std::tuple{5, 1, 1}, {-1, 1, 1}, {1, 501, 2}, {1, -1, 2}, {1, 1, 26}, {1, 1, -1}}) {
        t.setzen(b, o, f, Zelle(1));
        EXPECT_TRUE(t.feld(b, o, f).istLeer()) << b << " " << o << " " << f;
    }
    t.setzen(4, 500, 25, Zelle("rand"));
    EXPECT_EQ(t.feld(4, 500, 25).text(), "rand");
}

TEST(BlattObjekte, AnhaengenZaehltHochUndSchreibtDieArt)
{
    BlattObjekte t;
    t.setzeAnzahl(1, 1);
    t.setzen(1, 1, 2, Zelle("KS"));
    t.setzen(1, 2, 7, Zelle(42));   // an old record's field, left from an earlier list
    EXPECT_EQ(t.anhaengen(1, "FX"), 2);
    EXPECT_EQ(t.anhaengen(1, "FLÄCHE"), 3);
    EXPECT_EQ(t.anzahl(1), 3);
    EXPECT_EQ(t.art(1, 2), "FX");
    EXPECT_EQ(t.art(1, 3), QStringLiteral("FLÄCHE"));
    // Fields the writer does not write keep what the slot held.
    EXPECT_EQ(t.feld(1, 2, 7).zahl(), 42);
}

TEST(BlattObjekte, VolleListeNimmtKeinenEinhundertErstenAuf)
{
    BlattObjekte t;
    int meldungen = 0;
    int gemeldetesBlatt = 0;
    t.vollMeldung = [&](int s) {
        ++meldungen;
        gemeldetesBlatt = s;
    };
    t.setzeAnzahl(3, 1);
    for (int k = 2; k <= 500; ++k)
        ASSERT_EQ(t.anhaengen(3, "LINIE"), k);
    t.setzen(3, 500, 4, Zelle(123));

    // The 501st and every further one are refused; the user is told once.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(t.anhaengen(3, "LINIE"), 0);
    EXPECT_EQ(t.anzahl(3), 500);
    EXPECT_EQ(t.feld(3, 500, 4).zahl(), 123);
    EXPECT_EQ(meldungen, 1);
    EXPECT_EQ(gemeldetesBlatt, 3);

    // Another sheet is not affected.
    t.setzeAnzahl(4, 1);
    EXPECT_EQ(t.anhaengen(4, "FX"), 2);

    // A list started afresh takes records again and is told again when full.
    t.setzeAnzahl(3, 1);
    EXPECT_EQ(t.anhaengen(3, "FX"), 2);
    t.setzeAnzahl(3, 500);
    EXPECT_EQ(t.anhaengen(3, "FX"), 0);
    EXPECT_EQ(meldungen, 2);
}

TEST(Objektart, SchluesselwoerterUndAnsicht)
{
    EXPECT_EQ(Objektart::alle().size(), 32);
    EXPECT_EQ(Objektart::alle().front(), "KS");
    EXPECT_TRUE(Objektart::bekannt(QStringLiteral("FLÄCHE")));
    for (const char* nicht : {"", "ks", "FX ", "KURVE"})
        EXPECT_FALSE(Objektart::bekannt(QString::fromUtf8(nicht))) << nicht;
    EXPECT_TRUE(Objektart::ohneAnsicht("TEXT"));
    EXPECT_TRUE(Objektart::ohneAnsicht("KOMPLEX"));
    EXPECT_FALSE(Objektart::ohneAnsicht("FX"));
}

// ---------------------------------------------------------------------------
// The append call of the writers.

using Anhaengen = kxtest::BlattTest;

TEST_F(Anhaengen, BlattOhneKoordinatensystemBekommtErstEines)
{
    BlattZustand& z = blattZustand();
    z.blattObjekte.setzeAnzahl(2, 30);   // an old list
    EXPECT_EQ(BlattObjektAnhaengen(2, "FX"), 2);
    EXPECT_EQ(z.blattObjekte.art(2, 1), "KS");
    EXPECT_EQ(z.blattObjekte.art(2, 2), "FX");
    EXPECT_EQ(z.blattObjekte.anzahl(2), 2);
    EXPECT_EQ(z.ansicht.blattKsVorhanden[2], 1);
    EXPECT_EQ(BlattObjektAnhaengen(2, "FX1"), 3);
    EXPECT_EQ(BlattObjektAnhaengen(5, "FX"), 0);
    EXPECT_EQ(BlattObjektAnhaengen(0, "FX"), 0);
}

TEST_F(Anhaengen, BeiFuenfhundertBleibtDieAnzahlUndDerNutzerErfaehrtEsEinmal)
{
    BlattZustand& z = blattZustand();
    KoordinatensystemAnlegen(1);
    for (int k = 2; k <= 500; ++k)
        ASSERT_EQ(BlattObjektAnhaengen(1, "LINIE"), k);
    EXPECT_EQ(vollMeldungen, 0);
    EXPECT_EQ(BlattObjektAnhaengen(1, "LINIE"), 0);
    EXPECT_EQ(BlattObjektAnhaengen(1, "LINIE"), 0);
    EXPECT_EQ(z.blattObjekte.anzahl(1), 500);
    EXPECT_EQ(vollMeldungen, 1);
    // A new coordinate system starts the list afresh.
    KoordinatensystemAnlegen(1);
    EXPECT_EQ(BlattObjektAnhaengen(1, "FX"), 2);
}

TEST(BlattVollText, InDerSpracheDesNutzers)
{
    kxtest::spracheSetzen("german");
    EXPECT_EQ(blattVollText(), QStringLiteral("Das Blatt ist voll: es kann höchstens 500 Objekte aufnehmen."));
    kxtest::spracheSetzen("english");
    EXPECT_EQ(blattVollText(), QStringLiteral("The sheet is full: it holds at most 500 objects."));
    kxtest::spracheSetzen("german");
}

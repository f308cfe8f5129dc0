// The windows that add a record with a cost to a sheet: on a sheet whose
// records already use up its budget the window refuses the entry with a
// message that names the full sheet, in the user's language, and leaves the
// sheet, its records and its caption as they were; with room left the same
// entry goes in.
#include "curves/kurven_testhilfe.h"
#include "Fensteranmeldung.h"
#include "programmzustand.h"

#include "analysis/Form26.h"
#include "analysis/Form28.h"
#include "analysis/Form58.h"
#include "analysis/Form73.h"
#include "analysis/Form82.h"
#include "complex/KomplexFenster.h"
#include "curves/Form31.h"
#include "curves/Form68.h"
#include "curves/Form77.h"
#include "curves/Parameteranmeldung.h"
#include "curves/Scharanmeldung.h"
#include "graph3d/Graph3dFenster.h"
#include "graph3d/ZweiVariablenFenster.h"
#include "sheets/BlattFenster.h"
#include "sheets/BlattZustand.h"
#include "sheets/Blattkosten.h"
#include "sheets/Plotprozeduren.h"
#include "shell/Fensterregister.h"
#include "shell/ShellZustand.h"
#include "termui/Eingabeleiste.h"

#include <QLineEdit>
#include <QPushButton>

#include <functional>

using namespace kx;

namespace {

// A record kind no renderer draws, whose cost the test sets: it fills the
// sheet's budget without a redraw doing any work.
const QString budgetFueller = QStringLiteral("FUELLER");

class BlattbudgetFenster : public kxtest::KurvenTest {
protected:
    void SetUp() override
    {
        KurvenTest::SetUp();
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        parameterFensterEintragen();
        scharFensterEintragen();
        graph3dFensterEintragen();
        komplexFensterEintragen();
        parameterArtenEintragen();
        scharArtenEintragen();
        graph3dArtenEintragen();
        komplexArtenEintragen();
        Artregister::instanz().artEintragen(budgetFueller, {}, Artkosten::gezaehlt([this](const Objektfelder&, double) {
                                                return Objektkosten(fuellerKosten);
                                            }));
    }
    void TearDown() override
    {
        Artregister::instanz().eigeneArtenZuruecksetzen();
        kxtest::spracheSetzen(QStringLiteral("german"));
        QLocale::setDefault(QLocale(QLocale::C));
        KurvenTest::TearDown();
    }

    // Sheet 1 open with its coordinate system and one filler record.
    void blattMitFueller()
    {
        KoordinatensystemAnlegen(1);
        BlattFenster::oeffnen(1);
        BlattObjekte& t = blattZustand().blattObjekte;
        t.anhaengen(1, budgetFueller);
    }

    // Every field of every record of sheet 1.
    static QStringList blattInhalt()
    {
        const BlattObjekte& t = blattZustand().blattObjekte;
        QStringList v;
        for (int k = 1; k <= t.anzahl(1); ++k)
            for (int f = 1; f <= BlattObjekte::maxFeld; ++f)
                v << t.feld(1, k, f).text();
        return v;
    }

    static int ihreAnzahl(const QString& art)
    {
        const BlattObjekte& t = blattZustand().blattObjekte;
        int n = 0;
        for (int k = 1; k <= t.anzahl(1); ++k)
            n += t.feld(1, k, 2).text() == art;
        return n;
    }

    long long fuellerKosten = 0;
};

template <class T> T* fensterHolen(const char* name)
{
    return qobject_cast<T*>(Fensterregister::instanz().aktivieren(QString::fromLatin1(name)));
}

} // namespace

TEST_F(BlattbudgetFenster, EintragUeberDemBudgetWirdAbgewiesen)
{
    struct Fall {
        const char* fenster;
        QString art;
        std::function<void()> eintragen;
        // Where the window answers, when not in a message box.
        std::function<QString()> antwort = {};
    };
    const std::vector<Fall> faelle = {
        {"Form26", QStringLiteral("INTEGRAL"),
         [] {
             eingabeTextSetzen(QStringLiteral(" y = x^2"));
             Form26* f = fensterHolen<Form26>("Form26");
             f->text(1)->setText(QStringLiteral("0"));
             f->text(2)->setText(QStringLiteral("2"));
             f->text(3)->setText(QStringLiteral("0,5"));
             f->summenBerechnen();
         }},
        {"Form82", QStringLiteral("INTEGRALFG"),
         [] {
             Form82* f = fensterHolen<Form82>("Form82");
             f->text(1)->setText(QStringLiteral("f(x) = x^2"));
             f->text(2)->setText(QStringLiteral("g(x) = x + 1"));
             f->text(4)->setText(QStringLiteral("0"));
             f->text(5)->setText(QStringLiteral("1"));
             f->text(6)->setText(QStringLiteral("0,5"));
             f->flaeche();
         }},
        {"Form28", QStringLiteral("HULLE"),
         [] {
             eingabeTextSetzen(QStringLiteral(" y = x^2"));
             Form28* f = fensterHolen<Form28>("Form28");
             f->text4(0)->setText(QStringLiteral("0"));
             f->zeichnen();
         }},
        {"Form31", QStringLiteral("FOLGE"),
         [] {
             Form31* f = fensterHolen<Form31>("Form31");
             eingabeTextSetzen(QStringLiteral(" y = 2n+1"));
             f->text(1)->setText(QStringLiteral("1"));
             f->text(2)->setText(QStringLiteral("5"));
             f->text(5)->setText(QStringLiteral("0"));
             f->folgeZeichnen();
         }},
        {"Form31", QStringLiteral("REIHE"),
         [] {
             Form31* f = fensterHolen<Form31>("Form31");
             eingabeTextSetzen(QStringLiteral(" y = 2n+1"));
             f->text(1)->setText(QStringLiteral("1"));
             f->text(2)->setText(QStringLiteral("5"));
             f->text(5)->setText(QStringLiteral("0"));
             f->reiheZeichnen();
         }},
        {"Form77", QStringLiteral("FREIHE"),
         [] {
             Form77* f = fensterHolen<Form77>("Form77");
             eingabeTextSetzen(QStringLiteral(" f(x,n) = x^n/n!"));
             f->command(2)->click();
         }},
        {"DDGRAF", QStringLiteral("DDGRAF"),
         [] {
             eingabeTextSetzen(QStringLiteral("z = x*y"));
             fensterHolen<ZweiVariablenFenster>("DDGRAF")->command(5)->click();
         }},
        {"Form78", QStringLiteral("HLINIE"),
         [] {
             eingabeTextSetzen(QStringLiteral("z = x*y"));
             fensterHolen<ZweiVariablenFenster>("Form78")->command(5)->click();
         }},
        {"Form58", QStringLiteral("POL"),
         [] {
             eingabeTextSetzen(QStringLiteral(" y = 1/(x-1)"));
             fensterHolen<Form58>("Form58")->berechnen();
         },
         [] { return fensterHolen<Form58>("Form58")->liste(); }},
        {"Form68", QStringLiteral("PARA"),
         [] {
             eingabeTextSetzen(QStringLiteral(" x(t) = t  y(t) = t^2"));
             fensterHolen<Form68>("Form68")->command(1)->click();
         }},
        {"Form73", QStringLiteral("ROTATION"),
         [] {
             eingabeTextSetzen(QStringLiteral(" y = sqr(x)"));
             fensterHolen<Form73>("Form73")->zeichnen();
         }},
        {"Dkomplex", QStringLiteral("DDKOMPLEX"),
         [] {
             eingabeTextSetzen(QStringLiteral(" z(x,y) = z^2+1i"));
             fensterHolen<ZweiVariablenFenster>("Dkomplex")->command(5)->click();
         }},
        {"funkomplex", QStringLiteral("KLINIE"),
         [] {
             eingabeTextSetzen(QStringLiteral(" z(x,y) = z^2+1i"));
             fensterHolen<ZweiVariablenFenster>("funkomplex")->command(5)->click();
         }},
    };
    // The refusal advises what the window has to make its record smaller: a
    // step and an interval, an interval alone (the pole search, the contour
    // lines, the solid of revolution), or neither (sequence and series).
    auto voll = [](const QString& art, bool englisch) {
        const QStringList nurIntervall = {QStringLiteral("HLINIE"), QStringLiteral("POL"), QStringLiteral("ROTATION"),
                                          QStringLiteral("KLINIE")};
        const QStringList nurBlatt = {QStringLiteral("FOLGE"), QStringLiteral("REIHE")};
        if (nurBlatt.contains(art))
            return englisch ? QStringLiteral("Sheet 1 is full: its records together take more steps than a sheet "
                                             "can draw. Choose another sheet or a new coordinate system to clear the "
                                             "sheet.")
                            : QStringLiteral("Blatt 1 ist voll: Seine Einträge brauchen zusammen mehr Schritte, als ein "
                                             "Blatt zeichnen kann. Wählen Sie ein anderes Blatt oder „KS neu“, um das "
                                             "Blatt zu leeren.");
        if (nurIntervall.contains(art))
            return englisch ? QStringLiteral("Sheet 1 is full: its records together take more steps than a sheet "
                                             "can draw. Choose a smaller interval, another sheet, or a new coordinate "
                                             "system to clear the sheet.")
                            : QStringLiteral("Blatt 1 ist voll: Seine Einträge brauchen zusammen mehr Schritte, als ein "
                                             "Blatt zeichnen kann. Wählen Sie ein kleineres Intervall, ein anderes "
                                             "Blatt oder „KS neu“, um das Blatt zu leeren.");
        return englisch ? QStringLiteral("Sheet 1 is full: its records together take more steps than a sheet can "
                                         "draw. Choose a larger step or a smaller interval, another sheet, or a new "
                                         "coordinate system to clear the sheet.")
                        : QStringLiteral("Blatt 1 ist voll: Seine Einträge brauchen zusammen mehr Schritte, als ein "
                                         "Blatt zeichnen kann. Wählen Sie eine größere Schrittweite oder ein kleineres "
                                         "Intervall, ein anderes Blatt oder „KS neu“, um das Blatt zu leeren.");
    };
    for (const bool englisch : {false, true}) {
        kxtest::spracheSetzen(QLatin1String(englisch ? "english" : "german"));
        for (const Fall& f : faelle) {
            SCOPED_TRACE(f.art.toStdString() + (englisch ? " english" : ""));
            blattZustand().blattObjekte.setzeAnzahl(1, 0);
            blattMitFueller();
            BlattFenster::offen(1)->setWindowTitle(QStringLiteral("(1) vorher"));
            // The filler alone uses up the budget: the entry is refused with
            // a message naming the full sheet, and the sheet keeps its
            // records and its caption as they were.
            fuellerKosten = blattBudget;
            const QStringList vorher = blattInhalt();
            meldungen.clear();
            f.eintragen();
            if (f.antwort) {
                EXPECT_TRUE(meldungen.empty());
                EXPECT_EQ(f.antwort(), voll(f.art, englisch));
            } else
                EXPECT_EQ(meldungen, std::vector<QString>{voll(f.art, englisch)});
            EXPECT_EQ(blattInhalt(), vorher);
            ASSERT_TRUE(BlattFenster::offen(1));
            EXPECT_EQ(BlattFenster::offen(1)->windowTitle(), QStringLiteral("(1) vorher"));
            // Half the budget left: the same entry goes in, without a word.
            fuellerKosten = blattBudget / 2;
            meldungen.clear();
            f.eintragen();
            EXPECT_TRUE(meldungen.empty()) << (meldungen.empty() ? "" : meldungen[0].toStdString());
            EXPECT_EQ(ihreAnzahl(f.art), 1);
            if (f.antwort) {
                EXPECT_NE(f.antwort(), voll(f.art, englisch));
            }
            Fensterregister::instanz().schliessen(QString::fromLatin1(f.fenster));
        }
    }
}

// A record that costs a redraw nothing goes in also where the sheet's earlier
// records have since passed the budget (as a zoom can make them).
TEST_F(BlattbudgetFenster, KostenloserEintragGehtImmerEin)
{
    blattMitFueller();
    fuellerKosten = blattBudget + 1;
    std::string term = "x^2";
    GraphEintragen(term, QStringLiteral("x^2"), 1, 2, 3);
    EXPECT_EQ(ihreAnzahl(QStringLiteral("FX")), 1);
    eingabeTextSetzen(QStringLiteral(" y = 2n+1"));
    Form31* f = fensterHolen<Form31>("Form31");
    f->text(1)->setText(QStringLiteral("1"));
    f->text(2)->setText(QStringLiteral("5"));
    f->folgeZeichnen();
    EXPECT_EQ(ihreAnzahl(QStringLiteral("FOLGE")), 0);
    EXPECT_EQ(meldungen, std::vector<QString>{blattBudgetVollText({1}, Budgetrat::Blatt)});
}

// Every kind the sheet reader takes has its renderer and its cost once the
// program has entered its windows. A kind added to the reader without them
// fails here.
TEST(Blattkostenarten, JedeArtDesLesersHatIhreKosten)
{
    kxtest::programmZuruecksetzen();
    alleFensterEintragen();
    for (const QString& art : Objektart::alle()) {
        EXPECT_TRUE(kostenBekannt(art)) << art.toStdString();
        EXPECT_TRUE(Artregister::instanz().eingetragen(art)) << art.toStdString();
    }
    EXPECT_FALSE(kostenBekannt(QStringLiteral("UNBEKANNT")));
    kxtest::programmZuruecksetzen();
}

// Sheet files printed onto a page that counts what it is handed: what
// reaches the printer follows what shows on the page, not how many samples
// or lines the records have.
#include "graph3d_testhilfe.h"

#include "druckzaehler.h"

#include "render/Ausgabeziele.h"
#include "sheets/Blattdatei.h"
#include "sheets/Blattkosten.h"
#include "sheets/BlattNeuZeichnen.h"
#include "sheets/BlattZustand.h"

#include <QPainter>

using namespace kx;
using namespace kxtest;

namespace {

class Blattdruck : public Graph3dTest {};

// The lines of a sheet file written with "|" for each line end.
std::vector<QString> blattZeilen(const QString& text)
{
    QStringList z = text.split(QLatin1Char('|'));
    z.removeLast();
    return {z.begin(), z.end()};
}

} // namespace

// The page gets what shows on it, not a shape per sample: a height map over
// x, y from -99 to 99 on a sheet of size steps 41/42 (a sheet file of 115
// bytes, 8.8 million samples) goes onto it as one picture, and of 499
// circles of radius 2000 pixels about the sheet's middle, which pass far
// outside the page, no chord reaches it; the axes are drawn as ever.
TEST_F(Blattdruck, SeiteBekommtNurWasSieZeigt)
{
    struct Fall {
        const char* name;
        QString datei;
    };
    const QString karte = QStringLiteral("2|KS||1|||41|42|1|") + QString(12, QLatin1Char('|'))
                          + QStringLiteral("|HLINIE|x|1||||41|42|-99|99|") + QString(8, QLatin1Char('|'))
                          + QStringLiteral("-99|99|");
    QString kreise = QStringLiteral("500|KS||1|||0|0|1|") + QString(12, QLatin1Char('|'));
    for (int i = 0; i < 499; ++i)
        kreise += QStringLiteral("|KREIS||380|240|2000|1|0|100|0|0|") + QString(10, QLatin1Char('|'));
    const Fall faelle[] = {{"Hoehenkarte", karte}, {"Kreise", kreise}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Blattliste liste;
        QString grund;
        ASSERT_TRUE(blattdateiPruefen(blattZeilen(f.datei), liste, &grund)) << grund.toStdString();
        blattlisteAnwenden(liste, 1, blattZustand());
        Druckzaehler seite;
        {
            QPainter maler(&seite);
            DruckerCanvas drucker(&maler, seite.seite());
            renderZustand().ziele.anmelden(ziel::drucker, &drucker);
            BlattNeuZeichnen(1, Ausgabeart::Drucker);
            renderZustand().ziele.abmelden(&drucker);
        }
        // The axes, and the map's one picture.
        EXPECT_LE(seite.linien + seite.zugpunkte + seite.punkte, 2000);
        EXPECT_LE(seite.sonstige, 10);
    }
}

// A height map costs the rows and columns its target shows: the sheet's
// picture, as large as the size dialog makes it whatever size steps the
// record names. A map over x, y from -99 to 99 costs the whole bound at the
// smallest size steps as at the largest: two fill the budget and a third is
// refused.
TEST_F(Blattdruck, KarteKostetWasIhrZielZeigt)
{
    const auto karte = [](const char* schritte, const char* von, const char* bis) {
        return QStringLiteral("|HLINIE|x*y|1||||%1|%1|%2|%3|").arg(QLatin1String(schritte), QLatin1String(von),
                                                                    QLatin1String(bis))
               + QString(8, QLatin1Char('|')) + QStringLiteral("%1|%2|").arg(QLatin1String(von), QLatin1String(bis));
    };
    const auto datei = [](const QString& objekt, int anzahl) {
        QString d = QString::number(anzahl + 1) + QStringLiteral("|KS||1|||41|42|1|") + QString(12, QLatin1Char('|'));
        for (int i = 0; i < anzahl; ++i)
            d += objekt;
        return d;
    };
    struct Fall {
        const char* name;
        QString objekt;
        double anteil; // of the bound, within 10 %
    };
    // The largest picture and a range of 10 x 10 at a pixel a 30th.
    const double groesste = bildBreite(groessteErweiterungX) * bildHoehe(groessteErweiterungY);
    const Fall faelle[] = {
        {"klein erklaert, gross gezeigt", karte("-4", "-99", "99"), 1},
        {"gross erklaert", karte("41", "-99", "99"), 1},
        {"kleiner Bereich", karte("0", "-5", "5"), 302.0 * 301 / groesste},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Blattliste liste;
        QString grund;
        ASSERT_TRUE(blattdateiPruefen(blattZeilen(datei(f.objekt, 1)), liste, &grund)) << grund.toStdString();
        const double kosten = double(objektKosten(liste.objekte[1]));
        EXPECT_NEAR(kosten / double(schrittGrenze), f.anteil, 0.1 * f.anteil);
        if (f.anteil > 0.5) {
            EXPECT_TRUE(blattdateiPruefen(blattZeilen(datei(f.objekt, 2)), liste, &grund)) << grund.toStdString();
            EXPECT_FALSE(blattdateiPruefen(blattZeilen(datei(f.objekt, 3)), liste, &grund));
            EXPECT_EQ(grund, blattdateiBudgetText(4));
        }
    }
}

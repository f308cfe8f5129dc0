// Sheet files printed onto a page that counts what it is handed: what
// reaches the printer follows what shows on the page, not how many samples
// or lines the records have.
#include "graph3d_testhilfe.h"

#include "druckzaehler.h"

#include "render/Ausgabeziele.h"
#include "sheets/Blattdatei.h"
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

// A height map over x, y from -99 to 99 on a sheet of size steps 41/42 (the
// sheet file of 115 bytes) once gave the page a box per sample, 8.8 million;
// 499 circles of radius 2000 pixels about the sheet's middle, of which only
// the axes show, gave it their chords. Now the page gets the map as one
// picture and no chord of the circles.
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

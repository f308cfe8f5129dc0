#pragma once
// A clean sheets subsystem for each test: no windows, empty table, known
// colours, and sheet windows whose picture maps the frame one to one
// (511 by 421 pixels for the user scale (125, 30) to (636, 451)).
#include "render/Ausgabeziele.h"
#include "sheets/BlattNeuZeichnen.h"
#include "sheets/BlattFenster.h"
#include "sheets/BlattZustand.h"
#include "sheets/Form59.h"
#include "shell/Fensterregister.h"
#include "shell/ShellZustand.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>

namespace kxtest {

inline const QColor rasterFarbe(0, 0, 255);
inline const QColor ksFarbe(255, 0, 0);
inline const QColor grundFarbe(255, 255, 255);

class BlattTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        kx::Fensterregister::instanz().zuruecksetzen();
        QApplication::processEvents();
        kx::shellZustandZuruecksetzen();
        kx::renderZustandZuruecksetzen();
        kx::blattZustandZuruecksetzen();
        kx::ShellZustand& sh = kx::shellZustand();
        sh.rasterArt = 2;
        sh.farbeRaster = kx::Farbe::aus(rasterFarbe);
        sh.farbeKoordinatensystem = kx::Farbe::aus(ksFarbe);
        sh.farbeHintergrund = kx::Farbe::aus(grundFarbe);
        sh.blattFensterBreitePixel = kx::Profilwert(511 + 8);
        sh.blattFensterHoehePixel = kx::Profilwert(421 + 26);
        sh.zoomGrenzeX = 200;
        sh.zoomGrenzeY = 200;
        sh.verschiebungGrenzeX = 100;
        sh.verschiebungGrenzeY = 100;
        kx::blattFensterEintragen();
        vollMeldungen = 0;
        kx::blattZustand().blattObjekte.vollMeldung = [this](int) { ++vollMeldungen; };
    }

    void TearDown() override
    {
        kx::Fensterregister::instanz().zuruecksetzen();
        QApplication::processEvents();
        kx::blattZustand().blattObjekte.vollMeldung = nullptr;
        // The kinds a test registered go with it.
        kx::Artregister::instanz().eigeneArtenZuruecksetzen();
    }

    int vollMeldungen = 0;
};

// For plotting: the sheet panel loaded with no sheet ticked, and the kinds'
// default renderers (a test may replace some; they come back afterwards).
class PlotTest : public BlattTest {
protected:
    void SetUp() override
    {
        BlattTest::SetUp();
        kx::Artregister::instanz().zuruecksetzen();
        tafel = kx::Form59::laden();
        ASSERT_NE(tafel, nullptr);
        for (int s = 1; s <= 4; ++s)
            tafel->setzeAngehakt(s, false);
    }
    void TearDown() override
    {
        kx::Artregister::instanz().zuruecksetzen();
        BlattTest::TearDown();
    }

    kx::Form59* tafel = nullptr;
};

} // namespace kxtest

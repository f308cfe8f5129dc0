#pragma once
// A fresh program for the tests that go through every window: the open
// windows closed, the registry emptied and every subsystem's state as at
// start-up.
#include "analysis/Themenfenster.h"
#include "render/Ausgabeziele.h"
#include "sheets/BlattZustand.h"
#include "shell/Fensterregister.h"
#include "shell/ShellZustand.h"
#include "term/TermAuswerten.h"

#include <QApplication>

namespace kxtest {

inline void programmZuruecksetzen()
{
    kx::Fensterregister::instanz().zuruecksetzen();
    QApplication::processEvents();
    kx::shellZustandZuruecksetzen();
    kx::renderZustandZuruecksetzen();
    kx::blattZustandZuruecksetzen();
    kx::analyseZustandZuruecksetzen();
    kx::termZustandZuruecksetzen();
}

} // namespace kxtest

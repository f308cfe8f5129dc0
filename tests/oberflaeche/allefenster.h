#pragma once
// Every window of the program registered, numbers shown with German
// settings, and (on request) sheet 1 open with its coordinate system: the
// program as a user finds it after the start. The interface language is
// German again after each test.
#include "curves/kurven_testhilfe.h"

#include "Fensteranmeldung.h"
#include "sheets/BlattFenster.h"
#include "sheets/Plotprozeduren.h"
#include "shell/ShellZustand.h"

#include <QLocale>

namespace kxtest {

class AlleFensterTest : public KurvenTest {
protected:
    void SetUp() override
    {
        KurvenTest::SetUp();
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        kx::alleFensterEintragen();
    }
    void TearDown() override
    {
        QLocale::setDefault(QLocale(QLocale::C));
        kx::shellZustand().sprache = QStringLiteral("german");
        KurvenTest::TearDown();
    }
    static void blattEinsOeffnen()
    {
        kx::KoordinatensystemAnlegen(1);
        kx::BlattFenster::oeffnen(1);
    }
};

} // namespace kxtest

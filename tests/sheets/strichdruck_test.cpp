// A stroke begun on the sheet with a width box that holds no number: the
// box is named once the mouse button is up, not in a box opened under the
// held button (which would take its release from the sheet's picture).
#include "meldungsprotokoll.h"
#include "blatt_testhilfe.h"
#include "testhilfe.h"

#include "sheets/BlattFenster.h"
#include "sheets/Form67.h"
#include "sheets/Form59.h"
#include "sheets/Plotprozeduren.h"
#include "shell/Fensterregister.h"
#include "shell/Rueckfrage.h"
#include "shell/Zahlfeld.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QWindow>

using namespace kx;

namespace {

class Strichdruck : public kxtest::BlattTest {};

TEST_F(Strichdruck, BreiteOhneZahlNachDemLoslassenGenannt)
{
    kxtest::Meldungsprotokoll protokoll;
    QStringList& meldungen = protokoll.meldungen;
    int& unterGehaltenerTaste = protokoll.unterGehaltenerTaste;
    ASSERT_NE(Form59::laden(), nullptr);
    KoordinatensystemAnlegen(1);
    BlattFenster* f = BlattFenster::offen(1);
    auto* w = qobject_cast<Form67*>(Fensterregister::instanz().zeigen(QStringLiteral("Form67")));
    ASSERT_TRUE(f && w);
    w->werkzeugWaehlen(QStringLiteral("GERADE"));
    w->text1()->setText(QStringLiteral("dick"));
    QWidget* oben = f->bild1()->window();
    oben->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(oben));
    const QPoint p = f->bild1()->mapTo(oben, f->bild1()->nachGeraet({200, 400}).toPoint());
    ASSERT_EQ(oben->childAt(p), f->bild1());
    for (const bool englisch : {false, true}) {
        kxtest::SpracheWahl sprache(englisch);
        meldungen.clear();
        const int vorher = blattZustand().blattObjekte.anzahl(1);
        QTest::mousePress(oben->windowHandle(), Qt::LeftButton, {}, p);
        QCoreApplication::processEvents();
        EXPECT_TRUE(meldungen.isEmpty());
        QTest::mouseRelease(oben->windowHandle(), Qt::LeftButton, {}, p);
        QCoreApplication::processEvents();
        const QString feld = zahlfeldName(w->text1());
        EXPECT_EQ(meldungen, QStringList{englisch ? QStringLiteral("%1: \"dick\" is not a number.").arg(feld)
                                                  : QString::fromUtf8("%1: \u201Edick\u201C ist keine Zahl.").arg(feld)});
        EXPECT_EQ(unterGehaltenerTaste, 0);
        EXPECT_EQ(blattZustand().blattObjekte.anzahl(1), vorher);
    }
}

} // namespace

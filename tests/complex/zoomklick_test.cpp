// A zoom click on the fractal while a box of the fractal holds no number:
// the box is named once the mouse button is up, not under the held button
// (whose release the message box would take from the picture).
#include "meldungsprotokoll.h"
#include "testhilfe.h"

#include "complex/Fraktalm.h"
#include "shell/Rueckfrage.h"
#include "shell/ShellZustand.h"

#include <QDir>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

using namespace kx;

TEST(Zoomklick, FeldOhneZahlNachDemLoslassenGenannt)
{
    QTemporaryDir ordner;
    const QString vorher = QDir::currentPath();
    QDir::setCurrent(ordner.path());
    shellZustand() = ShellZustand{};
    kxtest::Meldungsprotokoll protokoll;
    QStringList& meldungen = protokoll.meldungen;
    int& unterGehaltenerTaste = protokoll.unterGehaltenerTaste;
    kxtest::inJederEinstellung([&](const kxtest::Einstellung& e) {
        meldungen.clear();
        Fraktalm f;
        f.option(1)->click();
        f.text(1)->setText(QStringLiteral("abc"));
        f.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
        const QPoint p = f.picture1()->mapTo(&f, QPoint(20, 20));
        ASSERT_EQ(f.childAt(p), f.picture1());
        QTest::mousePress(f.windowHandle(), Qt::LeftButton, {}, p);
        QCoreApplication::processEvents();
        EXPECT_TRUE(meldungen.isEmpty());
        QTest::mouseRelease(f.windowHandle(), Qt::LeftButton, {}, p);
        QCoreApplication::processEvents();
        ASSERT_EQ(meldungen.size(), 1);
        EXPECT_EQ(unterGehaltenerTaste, 0);
        EXPECT_TRUE(meldungen[0].contains(e.englisch ? QStringLiteral("\"abc\" is not a number")
                                                     : QString::fromUtf8("\u201Eabc\u201C ist keine Zahl")))
            << meldungen[0].toStdString();
        EXPECT_FALSE(f.zeichnet());
    });
    QDir::setCurrent(vorher);
}

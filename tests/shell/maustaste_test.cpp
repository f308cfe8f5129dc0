// A message raised while a mouse button is held waits for its release: the
// button pressed on a window as the system delivers it, the messages told
// after the release in their order, one whose window has gone dropped; a
// message box with OK alone waits so, a question is asked at once.
#include "shell/Maustaste.h"
#include "shell/Rueckfrage.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <memory>
#include <vector>

#include <gtest/gtest.h>

using namespace kx;

TEST(Maustaste, MeldungWartetAufDasLoslassen)
{
    QWidget fenster;
    fenster.resize(200, 100);
    fenster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
    QWindow* w = fenster.windowHandle();
    ASSERT_NE(w, nullptr);
    std::vector<int> gesagt;

    // No button held: told at once.
    nachDemLoslassen(&fenster, [&] { gesagt.push_back(1); }, Tastenstand::WieDasProgrammSieht);
    EXPECT_EQ(gesagt, std::vector<int>({1}));

    QTest::mousePress(w, Qt::LeftButton, {}, QPoint(20, 20));
    ASSERT_EQ(QGuiApplication::mouseButtons(), Qt::LeftButton);
    auto weg = std::make_unique<QObject>();
    nachDemLoslassen(&fenster, [&] { gesagt.push_back(2); }, Tastenstand::WieDasProgrammSieht);
    nachDemLoslassen(weg.get(), [&] { gesagt.push_back(3); }, Tastenstand::WieDasProgrammSieht);
    nachDemLoslassen(&fenster, [&] { gesagt.push_back(4); }, Tastenstand::WieDasProgrammSieht);
    weg.reset();
    QCoreApplication::processEvents();
    EXPECT_EQ(gesagt.size(), 1u) << "told under the held button";
    QTest::mouseRelease(w, Qt::LeftButton, {}, QPoint(20, 20));
    QCoreApplication::processEvents();
    EXPECT_EQ(gesagt, std::vector<int>({1, 2, 4}));

    // A press the caller saw on its own widget alone counts as held too.
    nachDemLoslassen(&fenster, [&] { gesagt.push_back(5); }, Tastenstand::AufDemEigenenWidgetGedrueckt);
    QCoreApplication::processEvents();
    EXPECT_EQ(gesagt.size(), 3u);
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(20, 20));
    QCoreApplication::processEvents();
    EXPECT_EQ(gesagt, std::vector<int>({1, 2, 4, 5}));
}

TEST(Maustaste, MeldungskastenWartetFrageNicht)
{
    QWidget fenster;
    fenster.resize(200, 100);
    fenster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
    QWindow* w = fenster.windowHandle();
    QStringList gezeigt;
    int gehalten = 0;
    setzeNachrichtenersatz([&](QMessageBox& box) {
        gezeigt << box.text();
        gehalten += QGuiApplication::mouseButtons() != Qt::NoButton;
        return QMessageBox::No;
    });
    QTest::mousePress(w, Qt::LeftButton, {}, QPoint(20, 20));
    warnen(&fenster, QStringLiteral("Kurvanix"), QStringLiteral("eins"));
    melden(&fenster, QMessageBox::Information, QStringLiteral("Kurvanix"), QStringLiteral("zwei"));
    EXPECT_TRUE(gezeigt.isEmpty());
    EXPECT_FALSE(frageJaNein(&fenster, QStringLiteral("Kurvanix"), QStringLiteral("drei?")));
    EXPECT_EQ(gezeigt, QStringList{QStringLiteral("drei?")});
    QTest::mouseRelease(w, Qt::LeftButton, {}, QPoint(20, 20));
    QCoreApplication::processEvents();
    EXPECT_EQ(gezeigt, (QStringList{QStringLiteral("drei?"), QStringLiteral("eins"), QStringLiteral("zwei")}));
    EXPECT_EQ(gehalten, 1) << "only the question under the held button";
    setzeNachrichtenersatz({});
}

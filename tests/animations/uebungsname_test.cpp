// "Speichern" of the exercise editor with a name longer than the system
// allows names that reason, not a lock.
#include "animations/Form6.h"
#include "common/Dateizugriff.h"
#include "shell/Rueckfrage.h"
#include "testhilfe.h"

#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace kx;

TEST(Uebungsname, ZuLangerNameWirdAlsSolcherGenannt)
{
    kxtest::Arbeitsordner ordner;
    QStringList meldungen;
    // Every message box is answered Yes by this callback, which records its text instead of
    // showing it, so the save runs without a dialog.
    setzeNachrichtenersatz([&](QMessageBox& box) {
        meldungen << box.text();
        return QMessageBox::Yes;
    });
    const QString name(300, QLatin1Char('n'));
    // Runs once in German and once in English; meldungen is cleared per pass so exactly one
    // message per language is required.
    for (const bool englisch : {false, true}) {
        kxtest::SpracheWahl sprache(englisch);
        meldungen.clear();
        Form6 w;
        w.text1()->setPlainText(QStringLiteral("x+1=3"));
        w.text2()->setText(name);
        w.command(2)->click();
        ASSERT_EQ(meldungen.size(), 1);
        const QString grund = englisch ? QStringLiteral("The name of the file is longer than the system allows.")
                                       : QString::fromUtf8("Der Name der Datei ist länger, als das System erlaubt.");
        EXPECT_EQ(meldungen[0], speichernFehlerMeldung(name + QStringLiteral(".gle"), grund, englisch).text);
        // After the refused save, no file, hidden ones included, may remain in the folder.
        EXPECT_EQ(QDir(Form6::ordner()).entryList(QDir::Files | QDir::Hidden), QStringList{});
    }
    setzeNachrichtenersatz({});
}

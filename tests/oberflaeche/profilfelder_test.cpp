// The profile editor's panels that are hidden when the window opens (the new
// password row, the save-as and the choice panel) fit their texts as well.
#include "textpassung.h"

#include "settings/nutzerprof.h"
#include "shell/Oberflaechenschrift.h"
#include "shell/ShellZustand.h"
#include "testhilfe.h"

#include <QApplication>
#include <gtest/gtest.h>

using namespace kx;

TEST(ProfileditorPassung, VerdeckteFelderPassen)
{
    kxtest::Arbeitsordner home;
    const QFont alt = QApplication::font();
    oberflaechenschriftSetzen();
    for (const char* sprache : {"german", "english"}) {
        shellZustandZuruecksetzen();
        kxtest::spracheSetzen(QString::fromLatin1(sprache));
        nutzerprof w;
        w.show();
        w.passwortPruefen();   // an empty password unlocks
        for (void (nutzerprof::*feld)() : {&nutzerprof::speicherfeldZeigen, &nutzerprof::auswahlfeldZeigen}) {
            (w.*feld)();
            const QStringList fehler = kxtest::unpassendeTexte(&w);
            EXPECT_TRUE(fehler.isEmpty()) << sprache << ": " << fehler.join(QLatin1Char('\n')).toStdString();
        }
    }
    shellZustandZuruecksetzen();
    QApplication::setFont(alt);
}

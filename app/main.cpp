#include "Fensteranmeldung.h"
#include "common/Arbeitsordner.h"
#include "shell/Feldgrenze.h"
#include "shell/MDIForm1.h"
#include "shell/Oberflaechenschrift.h"
#include "shell/Rueckfrage.h"
#include "shell/Sprachwahl.h"
#include "shell/Willkommen.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kurvanix"));
    kx::oberflaechenschriftSetzen();
    kx::feldgrenzeWachen();
    // The user interface starts in German. The program labels the buttons of
    // its own boxes itself; Qt's remaining texts follow the chosen language
    // (German when Qt's translations are installed).
    kx::qtTexteZurSprache();
    if (!kx::arbeitsordnerEinrichten()) {
        kx::melden(nullptr, QMessageBox::Critical, QStringLiteral("Kurvanix"),
                   QStringLiteral("Der Arbeitsordner konnte nicht angelegt werden:\n") + kx::arbeitsordner());
    }

    kx::alleFensterEintragen();

    kx::MDIForm1 hauptfenster;
    QObject::connect(&hauptfenster, &kx::MDIForm1::beendet, &app, &QApplication::quit);
    hauptfenster.Programmstart();
    hauptfenster.show();
    kx::willkommenBeimErstenStart();
    return app.exec();
}

#include "Fensteranmeldung.h"
#include "shell/Drucksystem.h"
#include "shell/Feldgrenze.h"
#include "shell/MDIForm1.h"
#include "shell/Oberflaechenschrift.h"
#include "shell/Rueckfrage.h"
#include "shell/Sprachwahl.h"
#include "shell/Startordner.h"
#include "shell/Willkommen.h"

#include "common/Vektorzustand.h"

#include <QApplication>

namespace {

// Qt paints its widgets with the full width of the vector registers and
// leaves their upper halves in use, which would make the program's plain
// arithmetic after it many times slower: they are cleared after every event
// the program handles, so no handler need know. (The canvases' own painters
// clear them as they end.)
class Anwendung : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* empfaenger, QEvent* ereignis) override
    {
        const bool erledigt = QApplication::notify(empfaenger, ereignis);
        kx::vektorzustandBereinigen();
        return erledigt;
    }
};

} // namespace

int main(int argc, char** argv)
{
    Anwendung app(argc, argv);
    // The print system the windows ask; it goes before the application.
    kx::Drucksystem drucksystem(kx::systemDruckdienst());
    QApplication::setApplicationName(QStringLiteral("Kurvanix"));
    kx::oberflaechenschriftSetzen();
    kx::feldgrenzeWachen();
    // The user interface starts in German. The program labels the buttons of
    // its own boxes itself; Qt's remaining texts follow the chosen language
    // (German when Qt's translations are installed).
    kx::qtTexteZurSprache();
    kx::arbeitsordnerBeimStart(QString());

    kx::alleFensterEintragen();

    int code = 0;
    {
        kx::MDIForm1 hauptfenster;
        QObject::connect(&hauptfenster, &kx::MDIForm1::beendet, &app, &QApplication::quit);
        hauptfenster.Programmstart();
        hauptfenster.show();
        kx::willkommenBeimErstenStart();
        code = app.exec();
    }
    // The main window and its windows are gone, and with them what they
    // write as they close.
    return drucksystem.programmende(code);
}

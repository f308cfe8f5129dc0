#include "analysis/AnalyseFenster.h"
#include "common/Arbeitsordner.h"
#include "sheets/BlattFenster.h"
#include "shell/MDIForm1.h"
#include "shell/ShellFenster.h"
#include "shell/Willkommen.h"
#include "term/fenster/TermFenster.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <QMessageBox>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kurvanix"));
    // The user interface starts in German: Qt's own buttons ("Ja", "Nein",
    // "Abbrechen") follow it when the translations are installed.
    QTranslator qtDeutsch;
    if (qtDeutsch.load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtDeutsch);
    if (!kx::arbeitsordnerEinrichten()) {
        QMessageBox::critical(nullptr, QStringLiteral("Kurvanix"),
                              QStringLiteral("Der Arbeitsordner konnte nicht angelegt werden:\n")
                                  + kx::arbeitsordner());
    }

    kx::shellFensterEintragen();
    kx::termFensterEintragen();
    kx::blattFensterEintragen();
    kx::analyseFensterEintragen();

    kx::MDIForm1 hauptfenster;
    QObject::connect(&hauptfenster, &kx::MDIForm1::beendet, &app, &QApplication::quit);
    hauptfenster.Programmstart();
    hauptfenster.show();
    kx::willkommenBeimErstenStart();
    return app.exec();
}

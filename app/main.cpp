#include "common/Arbeitsordner.h"
#include "sheets/BlattFenster.h"
#include "shell/ShellFenster.h"
#include "term/fenster/TermFenster.h"

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kurvanix"));
    kx::arbeitsordnerEinrichten();

    kx::shellFensterEintragen();
    kx::termFensterEintragen();
    kx::blattFensterEintragen();

    QMainWindow fenster;
    fenster.setCentralWidget(new QMdiArea);
    fenster.setWindowTitle(QStringLiteral(" Kurvanix 6.2"));
    fenster.resize(1024, 768);
    fenster.show();
    return app.exec();
}

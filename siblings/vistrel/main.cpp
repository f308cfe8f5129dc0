// vistrel [--english] [file]: shows the file, or an empty window.
#include "VistrelFenster.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vistrel"));

    vistrel::Sprache sprache = vistrel::Sprache::Deutsch;
    QString datei;
    // Options are read until "--"; after it, "--english" is taken as a file name.
    bool optionen = true;
    const QStringList argumente = app.arguments().mid(1);
    for (const QString& a : argumente) {
        if (optionen && a == QLatin1String("--")) {
            optionen = false;
        } else if (optionen && a == QLatin1String("--english")) {
            sprache = vistrel::Sprache::Englisch;
        } else if (datei.isEmpty()) {
            datei = a; // further names are ignored
        }
    }

    vistrel::VistrelFenster fenster(sprache);
    // Without a file name nothing is opened and the window stays empty.
    if (!datei.isEmpty())
        fenster.oeffnen(datei);
    fenster.show();
    return app.exec();
}

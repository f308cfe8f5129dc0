// lexiva [page#section]: the formula tables, opened at that section, or at
// the index.
#include "LexivaFenster.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lexiva"));

    const QStringList argumente = app.arguments().mid(1);
    lexiva::LexivaFenster fenster(lexiva::LexivaFenster::seitenordnerFinden());
    fenster.oeffnen(argumente.isEmpty() ? QString() : argumente.first());
    fenster.show();
    return app.exec();
}

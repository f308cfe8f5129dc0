// Prints a sheet file to a PDF file as "Drucken" does, for measuring what a
// printout of a given file costs from outside (time and peak memory by
// /usr/bin/time): loads the file into sheet 1, prints the sheet onto a PDF
// printer at the default quality and gives the file's size in bytes.
//
// Run: bench_blattpdf <sheet file> <pdf file>
#include "benchblatt.h"
#include "blattdrucken.h"

#include "Fensteranmeldung.h"
#include "sheets/Blattdatei.h"
#include "sheets/Druckauftrag.h"

#include <QApplication>
#include <QFileInfo>
#include <QPageSize>
#include <QPrinter>

#include <cstdio>
#include <memory>

int main(int argc, char** argv)
{
    using namespace kx;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: bench_blattpdf <sheet file> <pdf file>\n");
        return 2;
    }
    BildCanvas bild;
    kxbench::blattMitKoordinatensystem(&bild, 1);
    alleArtenEintragen();
    Blattliste liste;
    QString grund;
    if (!blattdateiLesen(QString::fromLocal8Bit(argv[1]), liste, &grund)) {
        std::fprintf(stderr, "not loaded: %s\n", qPrintable(grund));
        return 1;
    }
    blattlisteAnwenden(liste, 1, blattZustand());
    const qint64 groesse = kxbench::blattAlsPdf(QString::fromLocal8Bit(argv[2]));
    if (groesse < 0)
        return 1;
    std::printf("%lld\n", static_cast<long long>(groesse));
    return 0;
}

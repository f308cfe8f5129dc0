// Prints a sheet file to a PDF file as "Drucken" does, for measuring what a
// printout of a given file costs from outside (time and peak memory by
// /usr/bin/time): loads the file into sheet 1, prints the sheet in the given
// number of copies (1 when none is given) through the default printer,
// which here is the PDF printer, at the default quality, and gives the
// file's size in bytes; on stderr the milliseconds of the sheet's first
// picture and of the printout.
//
// Run: bench_blattpdf <sheet file> <pdf file> [copies]
#include "benchblatt.h"
#include "blattdrucken.h"

#include "Fensteranmeldung.h"
#include "sheets/Blattdatei.h"
#include "sheets/Druckauftrag.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>

#include <cstdio>
#include <memory>

int main(int argc, char** argv)
{
    using namespace kx;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    kxbench::ohneSystemdrucker();
    QApplication app(argc, argv);
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: bench_blattpdf <sheet file> <pdf file> [copies]\n");
        return 2;
    }
    bool zahl = true;
    const double kopien = argc == 4 ? QString::fromLocal8Bit(argv[3]).toDouble(&zahl) : 1;
    if (!zahl) {
        std::fprintf(stderr, "copies: not a number\n");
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
    // The sheet's first picture, and the printout, each timed.
    QElapsedTimer uhr;
    uhr.start();
    BlattNeuZeichnen(1, Ausgabeart::Bildschirm);
    const qint64 bildMs = uhr.elapsed();
    uhr.restart();
    const qint64 groesse = kxbench::blattAlsPdf(QString::fromLocal8Bit(argv[2]), kopien);
    const qint64 druckMs = uhr.elapsed();
    if (groesse < 0)
        return 1;
    std::printf("%lld\n", static_cast<long long>(groesse));
    std::fprintf(stderr, "picture %lld ms, printout %lld ms\n", static_cast<long long>(bildMs),
                 static_cast<long long>(druckMs));
    return 0;
}

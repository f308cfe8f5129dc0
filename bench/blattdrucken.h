#pragma once
// Prints sheet 1 into a PDF file as "Drucken" does: the print dialog's page
// margins and its default quality, through the default printer, which here
// is the PDF printer that stands in for a system printer (the print system
// is pointed at nothing) and writes the file it is given. The file's size
// in bytes, or -1 when nothing was printed (the reason goes to stderr).
#include "render/Ausgabeziele.h"
#include "sheets/BlattNeuZeichnen.h"
#include "sheets/Druckauftrag.h"
#include "shell/Druckausgabe.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <cstdio>

namespace kxbench {

// Before the first printout, best before the application starts: no system
// printer is seen from then on.
inline void ohneSystemdrucker()
{
    qputenv("CUPS_SERVER", "/nonexistent/cups.sock");
}

inline qint64 blattAlsPdf(const QString& datei, double kopien = 1)
{
    using namespace kx;
    // A relative name counts from the current folder, not the work folder.
    const QString pfad = QFileInfo(datei).absoluteFilePath();
    ohneSystemdrucker();
    druckerZuruecksetzen();
    if (systemdruckerVorhanden()) {
        std::fprintf(stderr, "a system printer is known here; nothing printed\n");
        return -1;
    }
    // The file is new: no overwrite question.
    QFile::remove(pfad);
    setzePdfdateiwahl([pfad](QWidget*, const QString&, const QString&) { return pfad; });
    setzeDruckmeldung([](QWidget*, const QString& text) { std::fprintf(stderr, "%s\n", qPrintable(text)); });
    Druckeinstellung& d = renderZustand().druck;
    d.randX = 2;
    d.randY = 1.5;
    d.massstabX = 1;
    d.massstabY = 1;
    const bool gedruckt = kopienDrucken(nullptr, kopien, Druckvorgaben{},
                                        [] { BlattNeuZeichnen(1, Ausgabeart::Drucker); }, QStringLiteral("Blatt"));
    setzePdfdateiwahl({});
    setzeDruckmeldung({});
    return gedruckt && QFileInfo::exists(pfad) ? QFileInfo(pfad).size() : -1;
}

} // namespace kxbench

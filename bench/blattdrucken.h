#pragma once
// Prints sheet 1 into a PDF file as "Drucken" does: a PDF printer at the
// default quality, A4, through the printer canvas. The file's size in bytes,
// or -1 when the printer could not be set up.
#include "render/Ausgabeziele.h"
#include "sheets/BlattNeuZeichnen.h"
#include "sheets/Druckauftrag.h"

#include <QFileInfo>
#include <QPageSize>
#include <QPrinter>
#include <QString>

#include <memory>

namespace kxbench {

inline qint64 blattAlsPdf(const QString& pfad)
{
    using namespace kx;
    auto drucker = std::make_unique<QPrinter>(QPrinter::HighResolution);
    drucker->setOutputFormat(QPrinter::PdfFormat);
    drucker->setPageSize(QPageSize(QPageSize::A4));
    drucker->setOutputFileName(pfad);
    std::unique_ptr<Canvas> c = druckerCanvas(std::move(drucker), Druckvorgaben{});
    if (!c)
        return -1;
    renderZustand().ziele.anmelden(ziel::drucker, c.get());
    BlattNeuZeichnen(1, Ausgabeart::Drucker);
    renderZustand().ziele.abmelden(c.get());
    c.reset();
    return QFileInfo(pfad).size();
}

} // namespace kxbench

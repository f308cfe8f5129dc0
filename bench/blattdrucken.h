#pragma once
// Prints sheet 1 into a PDF file as "Drucken" does: the print dialog's page
// margins and its default quality, through the default printer, which here
// is the PDF file that stands in for a system printer: the print system is a
// service that names no printer and chooses the file given. The file's size
// in bytes, or -1 when nothing was printed (the reason goes to stderr).
#include "render/Ausgabeziele.h"
#include "sheets/BlattNeuZeichnen.h"
#include "sheets/Druckauftrag.h"
#include "shell/Druckausgabe.h"
#include "shell/Rueckfrage.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QPainter>
#include <QPrinter>
#include <QString>

#include <cstdio>
#include <memory>

namespace kxbench {

// Before the first printout, best before the application starts: no system
// printer is seen from then on.
inline void ohneSystemdrucker()
{
    qputenv("CUPS_SERVER", "/nonexistent/cups.sock");
}

// A print service that names no printer and puts the PDF file at pfad.
class Pdfdienst final : public kx::Druckdienst {
public:
    explicit Pdfdienst(QString pfad) : pfad_(std::move(pfad)) {}
    kx::Druckerliste liste() override { return {}; }
    std::unique_ptr<QPrinter> drucker() override { return nullptr; }
    bool senden(QPainter&) override { return false; }
    QString pdfdatei(QWidget*, const QString&, const QString&) override { return pfad_; }

private:
    QString pfad_;
};

inline qint64 blattAlsPdf(const QString& datei, double kopien = 1)
{
    using namespace kx;
    // A relative name counts from the current folder, not the work folder.
    const QString pfad = QFileInfo(datei).absoluteFilePath();
    ohneSystemdrucker();
    // The file is new: no overwrite question.
    QFile::remove(pfad);
    Drucksystem system(std::make_shared<Pdfdienst>(pfad));
    // A message goes to stderr.
    Nachrichtenersatz vorher = setzeNachrichtenersatz([](QMessageBox& box) {
        std::fprintf(stderr, "%s\n", qPrintable(box.text()));
        return box.defaultButton() ? box.standardButton(box.defaultButton()) : QMessageBox::Ok;
    });
    Druckeinstellung& d = renderZustand().druck;
    d.randX = 2;
    d.randY = 1.5;
    d.massstabX = 1;
    d.massstabY = 1;
    const bool gedruckt = kopienDrucken(nullptr, kopien, Druckvorgaben{},
                                        [] { BlattNeuZeichnen(1, Ausgabeart::Drucker); }, QStringLiteral("Blatt"));
    setzeNachrichtenersatz(std::move(vorher));
    return gedruckt && QFileInfo::exists(pfad) ? QFileInfo(pfad).size() : -1;
}

} // namespace kxbench

#pragma once
// Where every printout of the program goes: the system's default printer,
// and on a system that knows no printer a PDF file in its place. The PDF
// file is asked for when a printout starts (a save dialog in the work folder
// that suggests the printout's title, then the overwrite question) and is
// written without the print system, every byte as it comes through the safe
// writer, which puts the file in its place when the printout ends complete.
#include "shell/Drucksystem.h"

#include <QPageSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QPagedPaintDevice;
class QPainter;
class QPdfWriter;
class QPrinter;
class QWidget;

namespace kx {

class Dateistrom;
class Pdfpruefung;

// True when the system has named at least one printer.
bool systemdruckerVorhanden();
// True when there is a default printer: a system printer, or the PDF file
// that stands in for one. False when the system has not answered in time.
bool standarddruckerVorhanden();

// The message when there is no printer at all, in the interface language.
QString keinDruckerText();
// The message when the print system has not answered within the deadline
// (named its printers, or built the default one), in the interface language.
QString druckerAntwortetNichtText();

// The file name suggested for a printout titled titel: the title with the
// characters that no file name holds replaced, and ".pdf".
QString pdfVorschlag(const QString& titel);

class Druckausgabe {
public:
    // Opens the default printer for one printout. nullptr when the user
    // cancels the file (grund stays empty), when the system does not answer
    // within the deadline (the list, or a system printer), when there is no
    // printer at all or when the PDF file cannot be begun (grund is then the
    // message that says so, naming the file).
    static std::unique_ptr<Druckausgabe> oeffnen(QWidget* eltern, const QString& titel, QString* grund);
    ~Druckausgabe();
    Druckausgabe(const Druckausgabe&) = delete;
    Druckausgabe& operator=(const Druckausgabe&) = delete;

    // The page device, to set up before the first page; its pages are
    // begun and ended here.
    QPagedPaintDevice& geraet() { return *geraet_; }
    // True once a job on the system printer was not sent within the
    // deadline: the printout ends there, and the device is gone.
    bool antwortetNicht() const { return antwortetNicht_; }
    // The file the printout writes; empty for a system printer.
    const QString& pdfDatei() const { return ziel_; }

    // The painter of the next page, nullptr when the printer does not take
    // it. On a system printer every page is a job of its own, sent by
    // seiteBeenden off the interface's thread; in a PDF file the pages follow
    // each other.
    QPainter* seiteBeginnen();
    void seiteBeenden();

    // Ends the printout; the PDF file takes its place now, the system
    // printer's last job is sent. false, and grund set, when the file could
    // not be written (an older file of that name stays as it was) or the
    // system printer did not take a job in time.
    bool abschliessen(QString* grund);

private:
    Druckausgabe() = default;
    // Ends the system printer's job and sends it.
    void jobSenden();

    std::unique_ptr<QPrinter> drucker_;       // a system printer
    std::unique_ptr<Pdfpruefung> pruefung_;   // whether the PDF file ends as one ends
    std::unique_ptr<Dateistrom> datei_;       // the PDF file as the PDF writer writes it
    std::unique_ptr<QPdfWriter> pdf_;
    QPagedPaintDevice* geraet_ = nullptr;     // the one of the two
    std::unique_ptr<QPainter> maler_;
    bool antwortetNicht_ = false;
    QString ziel_;
};

// Sets the resolution (dots per inch) of a printer or a PDF writer.
void aufloesungSetzen(QPagedPaintDevice& geraet, int dpi);

// Where the PDF file of a printout goes: gets the parent window, the folder
// and the suggested name, returns the chosen path (empty when the user
// cancels). The overwrite question comes after it. Tests replace the save
// dialog with this; an empty function brings the dialog back.
using Pdfdateiwahl = std::function<QString(QWidget* eltern, const QString& ordner, const QString& vorschlag)>;
void setzePdfdateiwahl(Pdfdateiwahl wahl);

} // namespace kx

#pragma once
// Where every printout of the program goes: the system's default printer,
// and on a system that knows no printer a PDF file in its place. The PDF
// file is asked for when a printout starts (a save dialog in the work folder
// that suggests the printout's title, then the overwrite question) and is
// written without the print system, every byte as it comes through the safe
// writer, which puts the file in its place when the printout ends complete.
// A print system that does not answer is said so, naming the question it
// left unanswered, and the PDF file is offered in its stead.
#include "shell/Drucksystem.h"

#include <QPageSize>
#include <QString>
#include <QStringList>

#include <memory>

class QPagedPaintDevice;
class QPainter;
class QWidget;

namespace kx {

// The message when there is no printer at all, in the interface language.
QString keinDruckerText();
// The message when the print system has not answered the question within
// the deadline, in the interface language.
QString druckerAntwortetNichtText(Druckfrage frage);
// Of a printout of kopien copies that ended with a job out unconfirmed:
// how many copies were handed to the print service (each of them may still
// be printed once the service answers), in the interface language.
QString kopienUebergebenText(int uebergeben, int kopien);
// That message with the PDF file offered in place of the printer.
QString pdfAngebotText(Druckfrage frage);

// The file name suggested for a printout titled titel: the title with the
// characters that no file name holds replaced, and ".pdf".
QString pdfVorschlag(const QString& titel);

// One printout: on the system's default printer (Druckerausgabe) or into a
// PDF file (Pdfausgabe).
class Druckausgabe {
public:
    // Opens the default printer for one printout, asking the print system
    // for its printers now. Where it does not answer within the deadline
    // (the list, or the printer), the user is told so and offered the PDF
    // file. nullptr when the user cancels the file or declines the offer
    // (grund stays empty), when there is no printer at all (the system
    // builds none, or no print system lives) or when the PDF file cannot be
    // begun (grund is then the message that says so, naming the file).
    static std::unique_ptr<Druckausgabe> oeffnen(QWidget* eltern, const QString& titel, QString* grund);
    virtual ~Druckausgabe() = default;
    Druckausgabe(const Druckausgabe&) = delete;
    Druckausgabe& operator=(const Druckausgabe&) = delete;

    // The page device, to set up before the first page; its pages are
    // begun and ended here.
    virtual QPagedPaintDevice& geraet() = 0;
    // Sets the resolution (dots per inch) of the pages to come.
    virtual void aufloesungSetzen(int dpi) = 0;
    // True once a job on the system printer was not sent within the
    // deadline: the printout ends there, and the device is gone.
    virtual bool antwortetNicht() const { return false; }

    // The painter of the next page, nullptr when the printer does not take
    // it. On a system printer every page is a job of its own, sent by
    // seiteBeenden off the interface's thread; in a PDF file the pages follow
    // each other.
    virtual QPainter* seiteBeginnen() = 0;
    virtual void seiteBeenden() = 0;

    // Ends the printout; the PDF file takes its place now, the system
    // printer's last job is sent. false, and grund set, when the file could
    // not be written (an older file of that name stays as it was) or the
    // system printer did not take a job in time.
    virtual bool abschliessen(QString* grund) = 0;
    // What the user is told when abschliessen failed for grund.
    virtual QString abschlussMeldung(const QString& grund) const = 0;

protected:
    Druckausgabe() = default;
};

} // namespace kx

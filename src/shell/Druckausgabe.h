#pragma once
// Where every printout of the program goes: the system's default printer,
// and on a system that knows no printer a PDF printer in its place. The PDF
// printer asks for the file when a printout starts (a save dialog in the
// work folder that suggests the printout's title, then the overwrite
// question) and writes the file through the safe writer, which puts it in
// its place when the printout ends complete. On Linux the printer's bytes go
// through a pipe into the writer as it prints, so the file is written once;
// elsewhere the printer writes a temporary file of its own, which the writer
// copies when the printout ends.
#include <QPageSize>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class QPainter;
class QPrinter;
class QTemporaryFile;
class QWidget;

namespace kx {

class Druckgeraet;
class Pdfschreiber;

// What the system says of its printers: their names, and the paper of the
// default printer (invalid when there is none).
struct Druckerliste {
    QStringList namen;
    QPageSize standardpapier;
};

// The printer list, asked once per program run and off the interface's
// thread: a print server that accepts and never answers holds its asker for
// minutes (the print library tries again every minute). The interface waits
// for the answer at most druckerFrist from when the list was first asked
// for; nothing when it has not come by then (a later call gets it when it
// has come meanwhile).
inline constexpr std::chrono::milliseconds druckerFrist{5000};
std::optional<Druckerliste> druckerliste();

// What asks the system for the list (Qt's printer information by default).
// Tests replace it, and the deadline; setting it forgets the answer kept, and
// an empty function brings back the system's.
using Druckerabfrage = std::function<Druckerliste()>;
void setzeDruckerabfrage(Druckerabfrage abfrage, std::chrono::milliseconds frist = druckerFrist);

// True when the system has named at least one printer.
bool systemdruckerVorhanden();
// True when there is a default printer: a system printer, or the PDF
// printer that stands in for one. False when the system has not answered.
bool standarddruckerVorhanden();

// The message when there is no printer at all, in the interface language.
QString keinDruckerText();
// The message when the system has not named its printers within the
// deadline, in the interface language.
QString druckerAntwortetNichtText();

// The file name suggested for a printout titled titel: the title with the
// characters that no file name holds replaced, and ".pdf".
QString pdfVorschlag(const QString& titel);

class Druckausgabe {
public:
    // Opens the default printer for one printout. nullptr when the user
    // cancels the file (grund stays empty), when the system does not answer,
    // when there is no printer at all or when the PDF file cannot be begun
    // (grund is then the message that says so, naming the file).
    static std::unique_ptr<Druckausgabe> oeffnen(QWidget* eltern, const QString& titel, QString* grund);
    ~Druckausgabe();
    Druckausgabe(const Druckausgabe&) = delete;
    Druckausgabe& operator=(const Druckausgabe&) = delete;

    // The printer, to set up before the first page or to hand to a routine
    // that paints its own pages (and ends its painter).
    QPrinter& drucker() { return *drucker_; }
    // The file the PDF printer writes; empty for a system printer.
    const QString& pdfDatei() const { return ziel_; }

    // The painter of the next page, nullptr when the printer does not take
    // it. On a system printer every page is a job of its own, sent by
    // seiteBeenden; on the PDF printer the pages follow each other in the
    // file.
    QPainter* seiteBeginnen();
    void seiteBeenden();

    // Ends the printout; the PDF printer's file takes its place now. false,
    // and grund set, when the file could not be written (an older file of
    // that name stays as it was).
    bool abschliessen(QString* grund);

private:
    Druckausgabe() = default;

    std::unique_ptr<QPrinter> drucker_;
    std::unique_ptr<QPainter> maler_;
    std::unique_ptr<QTemporaryFile> zwischendatei_; // the PDF printer's own file, where it writes no pipe
    std::unique_ptr<Pdfschreiber> schreiber_;       // the PDF file as it is written
    std::unique_ptr<Druckgeraet> geraet_;           // the pipe the PDF printer writes into
    QString ziel_;
};

// Where the PDF file of a printout goes: gets the parent window, the folder
// and the suggested name, returns the chosen path (empty when the user
// cancels). The overwrite question comes after it. Tests replace the save
// dialog with this; an empty function brings the dialog back.
using Pdfdateiwahl = std::function<QString(QWidget* eltern, const QString& ordner, const QString& vorschlag)>;
void setzePdfdateiwahl(Pdfdateiwahl wahl);

} // namespace kx

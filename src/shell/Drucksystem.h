#pragma once
// The print system as the program asks it: the list of its printers and the
// default printer. Both are asked on a thread of their own and waited for at
// most a deadline, since a print server that accepts and never answers holds
// its asker for minutes (the print library tries again every minute, and
// after a few it gives up and reports no printers at all). An answer that
// comes after its deadline counts as no answer, never as "no printer". A PDF
// printout asks nothing beyond the list: its file is written without the
// print system.
#include <QPageSize>
#include <QStringList>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class QPainter;
class QPrinter;

namespace kx {

// What the system says of its printers: their names, and the paper of the
// default printer (invalid when there is none).
struct Druckerliste {
    QStringList namen;
    QPageSize standardpapier;
};

// How long the interface waits for the print system.
inline constexpr std::chrono::milliseconds druckerFrist{5000};

// The printer list. It is asked when first needed, again when a print
// dialog opens (druckerlisteNeuErfragen), and again when the question before
// got no answer in time; a question still open is never asked twice. The
// interface waits for the answer at most the deadline from when it was
// asked: nothing when it has not come by then or came after it.
std::optional<Druckerliste> druckerliste();
// A print dialog opens: the list is asked anew, so that a printer set up
// while the program runs is offered (unless a question is still open). Does
// not wait.
void druckerlisteNeuErfragen();

// The default printer of the system, built on a thread of its own for a
// printout that began at beginn. Nothing when it is not built by the
// deadline from beginn (the thread then drops it when it comes); an empty
// pointer when the system builds none.
std::optional<std::unique_ptr<QPrinter>> systemdrucker(std::chrono::steady_clock::time_point beginn);

// A job on a system printer, ended: its painter ends, and the printer sends
// the job to the system. That happens on a thread of its own, waited for at
// most the deadline. In time the painter and the printer come back (beendet
// tells whether the painter ended well); nothing when not, and then the
// thread drops them once the job has gone or failed.
struct Druckjobende {
    std::unique_ptr<QPrinter> drucker;
    std::unique_ptr<QPainter> maler;
    bool beendet = false;
};
std::optional<Druckjobende> druckjobSenden(std::unique_ptr<QPrinter> drucker, std::unique_ptr<QPainter> maler);

// What asks the system for the list, what builds its default printer and
// what ends a job on it (Qt's printer information, printer and painter by
// default). Tests replace them and the deadline; an empty function brings
// back the system's. Setting the question forgets the answer kept.
using Druckerabfrage = std::function<Druckerliste()>;
using Druckerbau = std::function<std::unique_ptr<QPrinter>()>;
using Jobsendung = std::function<bool(QPainter& maler)>;
void setzeDruckerabfrage(Druckerabfrage abfrage, std::chrono::milliseconds frist = druckerFrist);
void setzeDruckerbau(Druckerbau bau);
void setzeJobsendung(Jobsendung sendung);

// How many printers were built since the program started, and how many of
// them on the interface's thread (which a print server that does not answer
// would hold).
struct Druckerbauten {
    int alle = 0;
    int aufDerOberflaeche = 0;
};
Druckerbauten druckerbauten();

// The program's end with its exit code: returns the code when no question
// to the print system is at work; otherwise ends the process at once with
// it (output flushed), since the question's thread still uses what the end
// of the program tears down. Called as main returns.
int programmende(int code);

} // namespace kx

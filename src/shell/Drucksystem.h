#pragma once
// The print system as the program asks it: the list of its printers, the
// default printer, and the sending of a job. Every question goes to a thread
// of its own and is waited for at most a deadline, since a print server that
// accepts and never answers holds its asker for minutes (the print library
// tries again every minute, and after a few it gives up and reports no
// printers at all). An answer that comes after its deadline counts as no
// answer, never as "no printer". A PDF printout asks nothing beyond the list:
// its file is written without the print system.
//
// The application owns one Drucksystem, made by main before the first
// window and ended after the last; the windows reach it through
// drucksystem(). What it asks is a Druckdienst: the system's, or in tests a
// service of their own. Everything a printout may have replaced is part of
// the one object: nothing of it is set for the whole process. A question's
// thread is joined once its answer has come; at its end the print system
// waits for the questions still out at most the deadline, and a thread
// whose question has not come back by then is left running (detached),
// holding what it uses.
#include <QPageSize>
#include <QStringList>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <future>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

class QPainter;
class QPrinter;
class QWidget;

namespace kx {

// Print quality as the dialogs choose it: -1 draft, -2 low, -3 medium,
// -4 high.
struct Druckvorgaben {
    int qualitaet = -2;
    bool querformat = false;
};

// What the system says of its printers: their names, and the paper of the
// default printer (invalid when there is none).
struct Druckerliste {
    QStringList namen;
    QPageSize standardpapier;
};

// How long the interface waits for the print system.
inline constexpr std::chrono::milliseconds druckerFrist{5000};

// The questions a printout puts to the print system.
enum class Druckfrage {
    Liste,   // which printers there are
    Drucker, // the default printer, built for a printout
    Auftrag, // a job sent to it
};

// What answers the questions. Each is asked on a thread of its own, and may
// be asked again while an earlier question still waits for its answer.
class Druckdienst {
public:
    virtual ~Druckdienst() = default;
    virtual Druckerliste liste() = 0;
    // The default printer; nullptr when the system builds none.
    virtual std::unique_ptr<QPrinter> drucker() = 0;
    // Ends the job that the painter draws on a printer of drucker(): true
    // when the printer took it.
    virtual bool senden(QPainter& maler) = 0;
    // Where a printout goes as a PDF file on a system without a printer:
    // gets the parent window, the folder and the suggested name, returns the
    // chosen path (empty when the user cancels); the overwrite question
    // comes after it. Asked on the interface's thread.
    virtual QString pdfdatei(QWidget* eltern, const QString& ordner, const QString& vorschlag) = 0;
};

// The system's service: Qt's printer information, printer and painter, and
// the save dialog of the PDF file.
std::shared_ptr<Druckdienst> systemDruckdienst();

// A job on a system printer, ended: the painter and the printer come back,
// beendet telling whether the painter ended well.
struct Druckjobende {
    std::unique_ptr<QPrinter> drucker;
    std::unique_ptr<QPainter> maler;
    bool beendet = false;
};

class Drucksystem {
public:
    // While it lives, the print system that drucksystem() gives. One lives
    // at a time: a second made while one lives ends the program, since the
    // windows could not tell which of them is asked.
    explicit Drucksystem(std::shared_ptr<Druckdienst> dienst, std::chrono::milliseconds frist = druckerFrist);
    // Waits for the questions still out at most the deadline; one that has
    // not come back by then is left to its thread, which holds what it uses.
    ~Drucksystem();
    Drucksystem(const Drucksystem&) = delete;
    Drucksystem& operator=(const Drucksystem&) = delete;

    // The printer list for a printout that starts now: the answer to the
    // question still open, else to a question asked now. Waits at most the
    // deadline from when the question was asked: nothing when the answer
    // has not come by then or came after it.
    std::optional<Druckerliste> liste();
    // A print dialog opens: the list is asked now, without waiting (unless a
    // question is still open); a printout that starts while it is open waits
    // for its answer rather than asking again.
    void listeVorfragen();

    // The default printer for a printout that began at beginn. Nothing when
    // it is not built by the deadline from beginn (the thread then drops it
    // when it comes); an empty pointer when the system builds none.
    std::optional<std::unique_ptr<QPrinter>> drucker(std::chrono::steady_clock::time_point beginn);

    // Ends a job on a system printer: its painter ends and the printer sends
    // it, waited for at most the deadline. In time the painter and the
    // printer come back; nothing when not, and then the thread drops them
    // once the job has gone or failed.
    std::optional<Druckjobende> senden(std::unique_ptr<QPrinter> drucker, std::unique_ptr<QPainter> maler);

    // The service's choice of a printout's PDF file (Druckdienst::pdfdatei).
    QString pdfdatei(QWidget* eltern, const QString& ordner, const QString& vorschlag);

    // How many questions are out: their threads have not finished yet.
    int unterwegs() const;

    // The program's end with its exit code, called by main once the
    // windows are gone (what they write is written and closed): waits for
    // the questions still out at most the deadline and returns the code.
    //
    // The one place the program ends itself: a question out beyond the
    // deadline (a print server that never answers) has its thread inside the
    // print library, whose state is Qt's and the library's, not the thread's.
    // A normal end would tear that state down beneath the thread (and unload
    // the printer plugin), which then wakes into freed memory. So the
    // process ends here at once with the code, after its buffered output is
    // written: the program never waits longer than the deadline at its end.
    int programmende(int code);

private:
    struct Fragen;
    class Marke;
    struct Antwort {
        Druckerliste liste;
        std::chrono::steady_clock::time_point gekommen;
    };
    // A thread and whether its work has finished.
    struct Lauf {
        std::thread faden;
        std::shared_ptr<std::atomic<bool>> fertig;
    };

    // Starts arbeit on a thread of its own that holds a mark of this system
    // as long as it works.
    template <class Arbeit>
    void starten(Arbeit arbeit);
    template <class Arbeit>
    auto mitFrist(Arbeit arbeit, std::chrono::steady_clock::time_point bis) -> std::optional<decltype(arbeit())>;
    void fragen();
    bool offen() const;
    std::optional<Druckerliste> rechtzeitig() const;
    // Joins the threads that have finished; with bis, waits until then for
    // the others. True when none is out any more.
    bool aufraeumen(std::optional<std::chrono::steady_clock::time_point> bis);

    std::shared_ptr<Druckdienst> dienst_;
    std::chrono::milliseconds frist_;
    std::shared_ptr<Fragen> fragen_;
    std::vector<Lauf> laeufe_;
    std::shared_future<Antwort> antwort_; // the latest question's, once asked
    std::chrono::steady_clock::time_point gefragt_;
};

// The application's print system; nullptr while none lives (before main
// has made it, after it has ended, or in a test that made none), and then
// a printout finds no printer.
Drucksystem* drucksystem();

} // namespace kx

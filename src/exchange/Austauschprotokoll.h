#pragma once
// The file exchange with sibling programs.
//
// A requester hands a task to a sibling program: the task file is written,
// every answer file gets the waiting mark (the result file last), the
// program is started in the work folder, and the answer is taken once the
// program has ended with status 0, no answer file holds the mark and every
// one can be read. A program that ends otherwise, or leaves a mark, gave no
// answer: nothing an earlier run left is taken for this run's. Requests are served one at a time
// (the exchange files are shared); a request made while a sibling works
// waits for that run to end. Each outcome belongs to the requester that
// asked and is kept until that requester takes it, also while its window is
// closed.
#include "common/Dateizugriff.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class QProcess;

namespace kx {

// The shared variables of the exchange.
struct AustauschZustand {
    // Which sibling the windows that share this value wait for: 0 idle,
    // 1 an equation program, 2 the derivative program for the polynomial
    // window, 3 the equation program for one equation, 4 the algebra program.
    int austauschStatus = 0;
    // The wait flag of each window that waits on its own (2 while it waits,
    // 0 otherwise), by window name. It outlives the window.
    std::map<QString, int> ableitungsStatus;
};

AustauschZustand& austauschZustand();

// The text written as the only line of a result file while a task is open.
inline constexpr char kAustauschmarke[] = "XXXXXXXXXXXX";

// True when a result file's text still means "no answer yet": it begins
// with "XXX".
bool austauschmarkeDa(const std::string& text);

struct Austauschauftrag {
    QString anforderer;                // the requesting window ("Form10")
    QString programm;                  // the sibling by the system's name ("gradix6.exe")
    QString aufgabendatei;             // the task file in the work folder
    std::vector<std::string> aufgabe;  // its lines (cp1252)
    QString ergebnisdatei;             // marked last; its change ends the wait
    QStringList antwortdateien;        // each marked before the start; read whole as the answer, in this order
    int status = 2;                    // the wait value
    // True: the wait shows in austauschStatus; false: in the requester's own
    // ableitungsStatus.
    bool gemeinsamerStatus = false;
    QString vermerk;                   // handed back with the outcome (the requester's own note)
};

// A task in one file whose answer is the result file alone, the wait shown
// in austauschStatus.
inline Austauschauftrag einfacherAuftrag(const QString& anforderer, const QString& programm,
                                         const QString& aufgabendatei, std::vector<std::string> aufgabe,
                                         const QString& ergebnisdatei, int status)
{
    Austauschauftrag a;
    a.anforderer = anforderer;
    a.programm = programm;
    a.aufgabendatei = aufgabendatei;
    a.aufgabe = std::move(aufgabe);
    a.ergebnisdatei = ergebnisdatei;
    a.antwortdateien = {ergebnisdatei};
    a.status = status;
    a.gemeinsamerStatus = true;
    return a;
}

enum class Austauschausgang {
    Antwort,          // the answer files were read
    NichtGeschrieben, // the task file or a mark could not be written
    NichtGestartet,   // the program is missing or did not start
    KeineAntwort,     // it failed, crashed or left a mark, or gave no answer in time
};

struct Austauschergebnis {
    Austauschausgang ausgang = Austauschausgang::Antwort;
    QString programm;                   // the program's name as the request gave it
    std::vector<std::string> antworten; // each answer file whole: its lines, each ended by CR LF
    QString vermerk{};                  // the request's note
    // NichtGeschrieben: the file that could not be written and why.
    QString datei{};
    Dateigrund grund = Dateigrund::Keiner;
};

// Reads an answer file whole as the exchange takes it: its lines, each ended
// by CR LF. False while it cannot be read; a file larger than the largest
// answer (zuGross set) never counts as one.
bool antwortdateiLesen(const QString& pfad, std::string& text, bool& zuGross);

// The message for an outcome that is no answer, in the system's words
// ("Das Programm gradix6 konnte nicht gestartet werden."; for a file that
// could not be written the message of every failed save, with its reason);
// "" for an answer.
QString austauschFehlertext(const Austauschergebnis& e, bool englisch);

class Austauschprotokoll : public QObject {
    Q_OBJECT
public:
    static Austauschprotokoll& instanz();

    // Queues a request and sets the requester's wait state. A requester's
    // own unanswered request (queued, running or answered but not taken) is
    // replaced; a run already started goes on, but its answer is dropped.
    void anfordern(const Austauschauftrag& auftrag);

    // The outcome for the requester once there: taken out, and the wait
    // state cleared. Nothing while the requester still waits or never asked.
    std::optional<Austauschergebnis> abholen(const QString& anforderer);

    // Withdraws the requester's request: nothing of it is delivered, its wait
    // state is cleared.
    void zuruecknehmen(const QString& anforderer);

    // True from the request until the outcome is taken.
    bool wartet(const QString& anforderer) const;
    // The outcome lying ready for the requester, without taking it (nullptr
    // while it waits or never asked).
    const Austauschergebnis* bereit(const QString& anforderer) const;

    // One poll of the running program (the engine's own timer calls it while
    // a program runs; the windows' timers may call it too).
    void ticken();

    // The longest wait for an answer, in milliseconds (30 s).
    void setzeZeitlimit(int ms) { zeitlimit_ = ms; }
    int zeitlimit() const { return zeitlimit_; }

    // The largest answer file taken; a larger one counts as no answer.
    static constexpr qint64 kHoechsteAntwort = 1 << 20;

    // Forgets every request and outcome and ends a running program (tests).
    void zuruecksetzen();

signals:
    // An outcome for the requester is ready to be taken (told from the event
    // loop after the engine's step).
    void ausgangBereit(const QString& anforderer);

private:
    Austauschprotokoll();

    struct Lauf {
        Austauschauftrag auftrag;
        QPointer<QProcess> prozess;
        QElapsedTimer uhr;
        bool beendet = false;     // the program has ended
        bool gescheitert = false; // it ended with a status other than 0, or crashed
        bool erledigt = false;    // the outcome is settled
        bool verworfen = false;   // its answer goes to nobody
    };

    void wartezustandSetzen(const Austauschauftrag& a, int wert);
    void naechsterLauf();
    void laufStarten(Austauschauftrag auftrag);
    void ausgangAblegen(Lauf& lauf, Austauschergebnis e);
    void laufBeenden();

    std::deque<Austauschauftrag> warteschlange_;
    std::unique_ptr<Lauf> lauf_;
    std::map<QString, Austauschergebnis> ausgaenge_;
    std::map<QString, Austauschauftrag> offen_;  // every request not taken yet, by requester
    QTimer takt_;
    int zeitlimit_ = 30000;
};

} // namespace kx

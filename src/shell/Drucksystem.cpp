#include "shell/Drucksystem.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QThread>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <condition_variable>
#include <future>
#include <mutex>
#include <thread>

namespace kx {

namespace {

Druckerliste systemDruckerliste()
{
    Druckerliste l;
    l.namen = QPrinterInfo::availablePrinterNames();
    const QPrinterInfo standard = QPrinterInfo::defaultPrinter();
    if (!standard.isNull())
        l.standardpapier = standard.defaultPageSize();
    return l;
}

std::unique_ptr<QPrinter> systemStandarddrucker()
{
    return std::make_unique<QPrinter>(QPrinter::HighResolution);
}

bool systemJobsendung(QPainter& maler)
{
    return maler.end();
}

using Uhr = std::chrono::steady_clock;

struct Antwort {
    Druckerliste liste;
    Uhr::time_point gekommen;
};

// The questions to the system: the latest one, and when it was asked.
struct Druckerauskunft {
    Druckerabfrage abfrage = systemDruckerliste;
    Druckerbau bau = systemStandarddrucker;
    Jobsendung sendung = systemJobsendung;
    std::chrono::milliseconds frist = druckerFrist;
    std::shared_future<Antwort> antwort; // valid once asked
    Uhr::time_point gefragt;
};

Druckerauskunft& auskunft()
{
    static Druckerauskunft a;
    return a;
}

// The questions to the print system whose threads are still at work.
std::atomic<int> laufendeFragen{0};

// Counts a thread's question while it is at work; the thread's own things
// go before the count does (see programmende).
struct LaufendeFrage {
    LaufendeFrage() { ++laufendeFragen; }
    ~LaufendeFrage() { --laufendeFragen; }
    LaufendeFrage(const LaufendeFrage&) = delete;
    LaufendeFrage& operator=(const LaufendeFrage&) = delete;
};

std::atomic<int> gebautAlle{0};
std::atomic<int> gebautAufDerOberflaeche{0};

bool aufDerOberflaeche()
{
    const QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

// The one place where a printer is built.
std::unique_ptr<QPrinter> druckerBauen(const Druckerbau& bau)
{
    ++gebautAlle;
    if (aufDerOberflaeche())
        ++gebautAufDerOberflaeche;
    try {
        return bau();
    } catch (...) {
        return nullptr;
    }
}

// Runs arbeit on a thread of its own and waits for its result until bis.
// Nothing when it has not come by then: the thread then drops the result
// when it comes, so what the work was handed goes there too.
template <class Arbeit>
auto mitFrist(Arbeit arbeit, Uhr::time_point bis) -> std::optional<decltype(arbeit())>
{
    using Ergebnis = decltype(arbeit());
    struct Uebergabe {
        std::mutex m;
        std::condition_variable cv;
        bool verlassen = false;
        std::optional<Ergebnis> ergebnis;
    };
    auto u = std::make_shared<Uebergabe>();
    ++laufendeFragen;
    std::thread([u, arbeit = std::move(arbeit)]() mutable {
        LaufendeFrage frage;
        --laufendeFragen; // counted from before the thread began
        Arbeit eigene = std::move(arbeit);
        Ergebnis e = eigene();
        std::unique_lock<std::mutex> sperre(u->m);
        if (u->verlassen) {
            sperre.unlock();
            return; // e goes here, on this thread
        }
        u->ergebnis.emplace(std::move(e));
        u->cv.notify_all();
    }).detach();
    std::unique_lock<std::mutex> sperre(u->m);
    if (!u->cv.wait_until(sperre, bis, [&u] { return u->ergebnis.has_value(); })) {
        u->verlassen = true;
        return std::nullopt;
    }
    return std::move(u->ergebnis);
}

void fragen(Druckerauskunft& a)
{
    auto versprechen = std::make_shared<std::promise<Antwort>>();
    a.antwort = versprechen->get_future().share();
    a.gefragt = Uhr::now();
    // The thread owns what it uses; it is not waited for, so that a question
    // that never returns holds neither the interface nor the program's end.
    ++laufendeFragen;
    std::thread([versprechen, abfrage = a.abfrage]() mutable {
        LaufendeFrage frage;
        --laufendeFragen; // counted from before the thread began
        const Druckerabfrage eigene = std::move(abfrage);
        Antwort antwort;
        try {
            antwort.liste = eigene();
        } catch (...) {
            // No answer is no printer.
        }
        antwort.gekommen = Uhr::now();
        versprechen->set_value(std::move(antwort));
    }).detach();
}

bool offen(const Druckerauskunft& a)
{
    return a.antwort.valid() && a.antwort.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

// The answer that came by the question's deadline.
std::optional<Druckerliste> rechtzeitig(const Druckerauskunft& a)
{
    if (!a.antwort.valid() || offen(a) || a.antwort.get().gekommen > a.gefragt + a.frist)
        return std::nullopt;
    return a.antwort.get().liste;
}

} // namespace

std::optional<Druckerliste> druckerliste()
{
    Druckerauskunft& a = auskunft();
    if (!a.antwort.valid() || (!offen(a) && !rechtzeitig(a)))
        fragen(a);
    a.antwort.wait_until(a.gefragt + a.frist);
    return rechtzeitig(a);
}

void druckerlisteNeuErfragen()
{
    Druckerauskunft& a = auskunft();
    if (!offen(a))
        fragen(a);
}

std::optional<std::unique_ptr<QPrinter>> systemdrucker(Uhr::time_point beginn)
{
    return mitFrist([bau = auskunft().bau] { return druckerBauen(bau); }, beginn + auskunft().frist);
}

std::optional<Druckjobende> druckjobSenden(std::unique_ptr<QPrinter> drucker, std::unique_ptr<QPainter> maler)
{
    const Uhr::time_point bis = Uhr::now() + auskunft().frist;
    return mitFrist(
        [d = std::move(drucker), m = std::move(maler), sendung = auskunft().sendung]() mutable {
            Druckjobende ende;
            try {
                ende.beendet = m && sendung(*m);
            } catch (...) {
                ende.beendet = false;
            }
            ende.drucker = std::move(d);
            ende.maler = std::move(m);
            return ende;
        },
        bis);
}

void setzeDruckerabfrage(Druckerabfrage abfrage, std::chrono::milliseconds frist)
{
    Druckerauskunft& a = auskunft();
    a.abfrage = abfrage ? std::move(abfrage) : Druckerabfrage(systemDruckerliste);
    a.frist = frist;
    a.antwort = {};
    a.gefragt = {};
}

void setzeDruckerbau(Druckerbau bau)
{
    auskunft().bau = bau ? std::move(bau) : Druckerbau(systemStandarddrucker);
}

void setzeJobsendung(Jobsendung sendung)
{
    auskunft().sendung = sendung ? std::move(sendung) : Jobsendung(systemJobsendung);
}

Druckerbauten druckerbauten()
{
    return {gebautAlle.load(), gebautAufDerOberflaeche.load()};
}

int programmende(int code)
{
    if (laufendeFragen.load() == 0)
        return code;
    // A question to the print system still at work (a server that never
    // answers) would meet the print library's and Qt's plugins torn down by
    // the program's end: the process ends here, its output written.
    std::fflush(nullptr);
    std::_Exit(code);
}

} // namespace kx

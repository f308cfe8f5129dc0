#include "shell/Drucksystem.h"

#include <QCoreApplication>
#include <QPrinter>
#include <QPrinterInfo>
#include <QThread>

#include <atomic>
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

using Uhr = std::chrono::steady_clock;

struct Antwort {
    Druckerliste liste;
    Uhr::time_point gekommen;
};

// The questions to the system: the latest one, and when it was asked.
struct Druckerauskunft {
    Druckerabfrage abfrage = systemDruckerliste;
    Druckerbau bau = systemStandarddrucker;
    std::chrono::milliseconds frist = druckerFrist;
    std::shared_future<Antwort> antwort; // valid once asked
    Uhr::time_point gefragt;
};

Druckerauskunft& auskunft()
{
    static Druckerauskunft a;
    return a;
}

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

void fragen(Druckerauskunft& a)
{
    auto versprechen = std::make_shared<std::promise<Antwort>>();
    a.antwort = versprechen->get_future().share();
    a.gefragt = Uhr::now();
    // The thread owns what it uses; it is not waited for, so that a question
    // that never returns holds neither the interface nor the program's end.
    std::thread([versprechen, abfrage = a.abfrage] {
        Antwort antwort;
        try {
            antwort.liste = abfrage();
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
    // Shared by the interface and the thread that builds; the thread drops
    // the printer that the interface no longer waits for.
    struct Uebergabe {
        std::mutex m;
        std::condition_variable cv;
        bool fertig = false;
        bool verlassen = false;
        std::unique_ptr<QPrinter> drucker;
    };
    auto u = std::make_shared<Uebergabe>();
    std::thread([u, bau = auskunft().bau] {
        std::unique_ptr<QPrinter> d = druckerBauen(bau);
        std::unique_lock<std::mutex> sperre(u->m);
        if (u->verlassen) {
            sperre.unlock();
            return; // d goes here, on this thread
        }
        u->drucker = std::move(d);
        u->fertig = true;
        u->cv.notify_all();
    }).detach();
    std::unique_lock<std::mutex> sperre(u->m);
    if (!u->cv.wait_until(sperre, beginn + auskunft().frist, [&u] { return u->fertig; })) {
        u->verlassen = true;
        return std::nullopt;
    }
    return std::move(u->drucker);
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

Druckerbauten druckerbauten()
{
    return {gebautAlle.load(), gebautAufDerOberflaeche.load()};
}

} // namespace kx

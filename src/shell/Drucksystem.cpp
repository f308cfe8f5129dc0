#include "shell/Drucksystem.h"

#include "common/Oberflaechensprache.h"

#include <QFileDialog>
#include <QtGlobal>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <future>

namespace kx {

namespace {

using Uhr = std::chrono::steady_clock;

class Systemdruckdienst final : public Druckdienst {
public:
    Druckerliste liste() override
    {
        Druckerliste l;
        l.namen = QPrinterInfo::availablePrinterNames();
        const QPrinterInfo standard = QPrinterInfo::defaultPrinter();
        if (!standard.isNull())
            l.standardpapier = standard.defaultPageSize();
        return l;
    }
    std::unique_ptr<QPrinter> drucker() override { return std::make_unique<QPrinter>(QPrinter::HighResolution); }
    bool senden(QPainter& maler) override { return maler.end(); }
    QString pdfdatei(QWidget* eltern, const QString& ordner, const QString& vorschlag) override
    {
        QFileDialog dlg(eltern);
        dlg.setWindowTitle(englischeOberflaeche() ? QStringLiteral("Print to PDF")
                                                  : QStringLiteral("Als PDF drucken"));
        dlg.setDirectory(ordner);
        dlg.setAcceptMode(QFileDialog::AcceptSave);
        dlg.setFileMode(QFileDialog::AnyFile);
        dlg.setNameFilters({QStringLiteral("PDF (*.pdf)")});
        dlg.setDefaultSuffix(QStringLiteral("pdf"));
        // The program asks its own overwrite question afterwards.
        dlg.setOption(QFileDialog::DontConfirmOverwrite);
        dlg.selectFile(vorschlag);
        if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
            return {};
        return dlg.selectedFiles().first();
    }
};

// The print system the windows reach: the one that lives.
Drucksystem*& aktuellesDrucksystem()
{
    static Drucksystem* s = nullptr;
    return s;
}

} // namespace

std::shared_ptr<Druckdienst> systemDruckdienst()
{
    return std::make_shared<Systemdruckdienst>();
}

// The questions out, shared by the system and the marks its threads hold.
struct Drucksystem::Fragen {
    std::mutex m;
    std::condition_variable cv;
    int unterwegs = 0;
};

// A question out: made for a thread before it starts and moved into it; the
// question has come back when its mark goes. Each thread's mark tells it
// finished.
class Drucksystem::Marke {
public:
    Marke(std::shared_ptr<Fragen> f, std::shared_ptr<std::atomic<bool>> fertig)
        : fragen_(std::move(f)), fertig_(std::move(fertig))
    {
        const std::lock_guard<std::mutex> sperre(fragen_->m);
        ++fragen_->unterwegs;
    }
    Marke(Marke&&) noexcept = default;
    Marke& operator=(Marke&&) = delete;
    Marke(const Marke&) = delete;
    ~Marke()
    {
        if (!fragen_)
            return;
        fertig_->store(true);
        {
            const std::lock_guard<std::mutex> sperre(fragen_->m);
            --fragen_->unterwegs;
        }
        fragen_->cv.notify_all();
    }

private:
    std::shared_ptr<Fragen> fragen_;
    std::shared_ptr<std::atomic<bool>> fertig_;
};

Drucksystem::Drucksystem(std::shared_ptr<Druckdienst> dienst, std::chrono::milliseconds frist)
    : dienst_(dienst ? std::move(dienst) : systemDruckdienst()), frist_(frist),
      fragen_(std::make_shared<Fragen>())
{
    if (aktuellesDrucksystem())
        qFatal("Kurvanix: a second print system was made while one lives.");
    aktuellesDrucksystem() = this;
}

Drucksystem::~Drucksystem()
{
    aktuellesDrucksystem() = nullptr;
    aufraeumen(Uhr::now() + frist_);
    // A question that never comes back keeps its thread, which holds the
    // service and the answer's place it uses.
    for (Lauf& l : laeufe_)
        l.faden.detach();
}

template <class Arbeit>
void Drucksystem::starten(Arbeit arbeit)
{
    aufraeumen(std::nullopt);
    auto fertig = std::make_shared<std::atomic<bool>>(false);
    Marke marke(fragen_, fertig);
    std::thread faden([marke = std::move(marke), arbeit = std::move(arbeit)]() mutable {
        // The mark goes last: what the work holds goes before it.
        const Marke eigene = std::move(marke);
        Arbeit a = std::move(arbeit);
        a();
    });
    laeufe_.push_back({std::move(faden), std::move(fertig)});
}

bool Drucksystem::aufraeumen(std::optional<Uhr::time_point> bis)
{
    if (bis) {
        std::unique_lock<std::mutex> sperre(fragen_->m);
        fragen_->cv.wait_until(sperre, *bis, [this] { return fragen_->unterwegs == 0; });
    }
    // A thread whose mark has gone is leaving and is joined at once.
    for (auto i = laeufe_.begin(); i != laeufe_.end();) {
        if (i->fertig->load()) {
            i->faden.join();
            i = laeufe_.erase(i);
        } else {
            ++i;
        }
    }
    return laeufe_.empty();
}

template <class Arbeit>
auto Drucksystem::mitFrist(Arbeit arbeit, Uhr::time_point bis) -> std::optional<decltype(arbeit())>
{
    using Ergebnis = decltype(arbeit());
    struct Uebergabe {
        std::mutex m;
        std::condition_variable cv;
        bool verlassen = false;
        std::optional<Ergebnis> ergebnis;
    };
    auto u = std::make_shared<Uebergabe>();
    starten([u, arbeit = std::move(arbeit)]() mutable {
        Ergebnis e = arbeit();
        std::unique_lock<std::mutex> sperre(u->m);
        if (u->verlassen) {
            sperre.unlock();
            return; // e goes here, on this thread
        }
        u->ergebnis.emplace(std::move(e));
        u->cv.notify_all();
    });
    std::unique_lock<std::mutex> sperre(u->m);
    if (!u->cv.wait_until(sperre, bis, [&u] { return u->ergebnis.has_value(); })) {
        u->verlassen = true;
        return std::nullopt;
    }
    return std::move(u->ergebnis);
}

void Drucksystem::fragen()
{
    auto versprechen = std::make_shared<std::promise<Antwort>>();
    antwort_ = versprechen->get_future().share();
    gefragt_ = Uhr::now();
    // The thread owns what it uses; it is waited for only as long as the
    // deadline, so that a question that never returns holds neither the
    // interface nor the program's end.
    starten([versprechen, dienst = dienst_] {
        Antwort antwort;
        try {
            antwort.liste = dienst->liste();
        } catch (...) {
            // No answer is no printer.
        }
        antwort.gekommen = Uhr::now();
        versprechen->set_value(std::move(antwort));
    });
}

bool Drucksystem::offen() const
{
    return antwort_.valid() && antwort_.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

std::optional<Druckerliste> Drucksystem::rechtzeitig() const
{
    if (!antwort_.valid() || offen() || antwort_.get().gekommen > gefragt_ + frist_)
        return std::nullopt;
    return antwort_.get().liste;
}

std::optional<Druckerliste> Drucksystem::liste()
{
    // Every printout asks anew, so that a printer set up meanwhile is
    // offered; a question still open (a print dialog asks as it opens) is
    // waited for instead.
    if (!offen())
        fragen();
    antwort_.wait_until(gefragt_ + frist_);
    return rechtzeitig();
}

void Drucksystem::listeVorfragen()
{
    if (!offen())
        fragen();
}

std::optional<std::unique_ptr<QPrinter>> Drucksystem::drucker(Uhr::time_point beginn)
{
    return mitFrist(
        [dienst = dienst_]() -> std::unique_ptr<QPrinter> {
            try {
                return dienst->drucker();
            } catch (...) {
                return nullptr;
            }
        },
        beginn + frist_);
}

std::optional<Druckjobende> Drucksystem::senden(std::unique_ptr<QPrinter> drucker, std::unique_ptr<QPainter> maler)
{
    const Uhr::time_point bis = Uhr::now() + frist_;
    return mitFrist(
        [d = std::move(drucker), m = std::move(maler), dienst = dienst_]() mutable {
            Druckjobende ende;
            try {
                ende.beendet = m && dienst->senden(*m);
            } catch (...) {
                ende.beendet = false;
            }
            ende.drucker = std::move(d);
            ende.maler = std::move(m);
            return ende;
        },
        bis);
}

QString Drucksystem::pdfdatei(QWidget* eltern, const QString& ordner, const QString& vorschlag)
{
    return dienst_->pdfdatei(eltern, ordner, vorschlag);
}

int Drucksystem::unterwegs() const
{
    const std::lock_guard<std::mutex> sperre(fragen_->m);
    return fragen_->unterwegs;
}

int Drucksystem::programmende(int code)
{
    if (aufraeumen(Uhr::now() + frist_))
        return code;
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    std::_Exit(code);
}

Drucksystem* drucksystem()
{
    return aktuellesDrucksystem();
}

} // namespace kx

#pragma once
// Print jobs for tests: into numbered PDF files of a temporary folder, onto
// recording canvases whose entries are kept per job, or on a system without
// a printer into the PDF file that stands in for one. Each helper owns the
// print system the printouts ask while it lives, and catches the warnings
// they show through the program's boxes.
#include "render/Canvas.h"
#include "sheets/Druckauftrag.h"
#include "shell/Druckausgabe.h"
#include "shell/Drucksystem.h"
#include "shell/Rueckfrage.h"
#include "testhilfe.h"

#include <QCoreApplication>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QPainter>
#include <QPageSize>
#include <QPrinter>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>

#include <array>
#include <chrono>
#include <condition_variable>
#include <mutex>

#include <functional>
#include <memory>
#include <vector>

namespace kxtest {

// The warnings of the program's boxes while it lives: their texts go to
// meldungen, and every box goes on to the replacement there before (one
// with none before is answered with its default button).
class Meldungsfang {
public:
    Meldungsfang()
        : vorher_(kx::setzeNachrichtenersatz([this](QMessageBox& box) {
              if (box.icon() == QMessageBox::Warning)
                  meldungen << box.text();
              if (vorher_)
                  return vorher_(box);
              return box.defaultButton() ? box.standardButton(box.defaultButton()) : QMessageBox::Ok;
          }))
    {
    }
    ~Meldungsfang() { kx::setzeNachrichtenersatz(std::move(vorher_)); }
    Meldungsfang(const Meldungsfang&) = delete;
    Meldungsfang& operator=(const Meldungsfang&) = delete;

    QStringList meldungen;

private:
    kx::Nachrichtenersatz vorher_;
};

// A print target whose jobs are the canvases its maker makes, and whose
// printer is there while da says so.
class Testseiten final : public kx::Canvasdruck {
public:
    using Macher = std::function<std::unique_ptr<kx::Canvas>(const kx::Druckvorgaben&, QString* grund)>;
    Testseiten(Macher macher, std::function<bool()> da) : macher_(std::move(macher)), da_(std::move(da)) {}
    bool vorhanden() const override { return da_(); }
    std::unique_ptr<kx::Canvas> seite(const kx::Druckvorgaben& v, QString* grund) override
    {
        return macher_(v, grund);
    }

private:
    Macher macher_;
    std::function<bool()> da_;
};

// Every job a PDF file job1.pdf, job2.pdf, ... on A4 paper, through a print
// system of its own while it lives.
class PdfDrucker : public Meldungsfang {
public:
    QTemporaryDir dir;
    QStringList dateien;

private:
    kx::Drucksystem system_{std::make_shared<Testseiten>(
        [this](const kx::Druckvorgaben& v, QString* grund) {
            auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
            p->setOutputFormat(QPrinter::PdfFormat);
            p->setPageSize(QPageSize(QPageSize::A4));
            const QString pfad = dir.filePath(QStringLiteral("job%1.pdf").arg(dateien.size() + 1));
            p->setOutputFileName(pfad);
            dateien << pfad;
            return kx::druckerCanvas(std::move(p), v, grund);
        },
        [] { return true; })};
};

// Every job a recording canvas (an A4 page); its entries are kept when the
// job ends. Through a print system of its own while it lives.
class Druckprotokoll : public Meldungsfang {
public:
    using Eintraege = std::vector<kx::AufzeichnungsCanvas::Eintrag>;

    std::vector<Eintraege> jobs;
    std::vector<kx::Druckvorgaben> vorgaben;
    bool vorhanden = true;
    QString beginntFehler;  // when set, no job starts

    // The entries of one kind in job j.
    Eintraege nur(size_t j, kx::AufzeichnungsCanvas::Art art) const
    {
        Eintraege r;
        for (const auto& e : jobs.at(j))
            if (e.art == art)
                r.push_back(e);
        return r;
    }

private:
    class Seite : public kx::AufzeichnungsCanvas {
    public:
        explicit Seite(std::vector<Eintraege>* ziel) : ziel_(ziel) {}
        ~Seite() override { ziel_->push_back(eintraege()); }

    private:
        std::vector<Eintraege>* ziel_;
    };

    kx::Drucksystem system_{std::make_shared<Testseiten>(
        [this](const kx::Druckvorgaben& v, QString* grund) -> std::unique_ptr<kx::Canvas> {
            vorgaben.push_back(v);
            if (!beginntFehler.isEmpty()) {
                *grund = beginntFehler;
                return nullptr;
            }
            return std::make_unique<Seite>(&jobs);
        },
        [this] { return vorhanden; })};
};

// A print service for tests. Its list names the printers set here (none at
// first); its save dialog of the PDF file answers by dateiwahl (cancels
// while there is none); the printer it builds writes the PDF file drucker1.pdf,
// drucker2.pdf, ... in a folder of its own; it sends a job by ending the
// painter. A question of a kind made silent waits until the test lets the
// questions open go on (at most a minute), far beyond any deadline. It
// counts the questions, the answers, and the printers built on the
// interface's thread.
class Testdienst final : public kx::Druckdienst {
public:
    kx::Druckerliste liste() override
    {
        std::unique_lock<std::mutex> sperre(m_);
        const int nummer = ++fragen_[0];
        warten(sperre, 0, nummer);
        ++listenAntworten_;
        return liste_;
    }
    std::unique_ptr<QPrinter> drucker() override
    {
        std::unique_lock<std::mutex> sperre(m_);
        const int nummer = ++fragen_[1];
        if (QThread::currentThread() == QCoreApplication::instance()->thread())
            ++aufDerOberflaeche_;
        warten(sperre, 1, nummer);
        auto p = std::make_unique<Testdrucker>(abwurf_);
        p->setOutputFormat(QPrinter::PdfFormat);
        p->setOutputFileName(ordner_.filePath(QStringLiteral("drucker%1.pdf").arg(nummer)));
        return p;
    }
    bool senden(QPainter& maler) override
    {
        {
            std::unique_lock<std::mutex> sperre(m_);
            const int nummer = ++fragen_[2];
            warten(sperre, 2, nummer);
        }
        return maler.end();
    }
    QString pdfdatei(QWidget* eltern, const QString& ordner, const QString& vorschlag) override
    {
        return dateiwahl ? dateiwahl(eltern, ordner, vorschlag) : QString();
    }

    // What the save dialog of the PDF file answers: cancel while empty.
    std::function<QString(QWidget*, const QString& ordner, const QString& vorschlag)> dateiwahl;

    // The list from now on.
    void setzeListe(const kx::Druckerliste& l)
    {
        const std::lock_guard<std::mutex> sperre(m_);
        liste_ = l;
    }
    // A printer named "Laser" on A4, or none.
    void mitDrucker(bool ja)
    {
        setzeListe(ja ? kx::Druckerliste{{QStringLiteral("Laser")}, QPageSize(QPageSize::A4)} : kx::Druckerliste{});
    }
    // Questions of the kind wait from now on, or are answered at once
    // (those open too).
    void stumm(kx::Druckfrage frage, bool ja = true)
    {
        {
            const std::lock_guard<std::mutex> sperre(m_);
            stumm_[size_t(frage)] = ja;
        }
        cv_.notify_all();
    }
    // The questions open now go on.
    void loslassen()
    {
        {
            const std::lock_guard<std::mutex> sperre(m_);
            for (size_t i = 0; i < 3; ++i)
                losBis_[i] = fragen_[i];
        }
        cv_.notify_all();
    }
    int fragen(kx::Druckfrage frage) const
    {
        const std::lock_guard<std::mutex> sperre(m_);
        return fragen_[size_t(frage)];
    }
    int gebautAufDerOberflaeche() const
    {
        const std::lock_guard<std::mutex> sperre(m_);
        return aufDerOberflaeche_;
    }
    // Waits a bounded while until n lists are answered, and a moment for
    // the answer to reach the program.
    bool listenBeantwortet(int n) const
    {
        for (int i = 0; i < 1000; ++i) {
            {
                const std::lock_guard<std::mutex> sperre(m_);
                if (listenAntworten_ >= n)
                    break;
            }
            QThread::msleep(10);
        }
        QThread::msleep(100);
        const std::lock_guard<std::mutex> sperre(m_);
        return listenAntworten_ >= n;
    }
    // Waits a bounded while until n printers are dropped: true when they
    // are, none of them on the interface's thread.
    bool druckerFallengelassen(int n) const
    {
        for (int i = 0; i < 1000; ++i) {
            {
                const std::lock_guard<std::mutex> sperre(abwurf_->m);
                if (abwurf_->fallengelassen >= n)
                    break;
            }
            QThread::msleep(10);
        }
        const std::lock_guard<std::mutex> sperre(abwurf_->m);
        return abwurf_->fallengelassen >= n && !abwurf_->aufDerOberflaeche;
    }
    // The file of the n-th printer built.
    QString druckerdatei(int n) const { return ordner_.filePath(QStringLiteral("drucker%1.pdf").arg(n)); }

private:
    // The printers dropped, and whether one was dropped on the interface's
    // thread; shared with the printers, which may outlive the service.
    struct Abwurf {
        std::mutex m;
        int fallengelassen = 0;
        bool aufDerOberflaeche = false;
    };
    struct Testdrucker final : QPrinter {
        explicit Testdrucker(std::shared_ptr<Abwurf> a) : QPrinter(QPrinter::HighResolution), a_(std::move(a)) {}
        ~Testdrucker() override
        {
            const std::lock_guard<std::mutex> sperre(a_->m);
            ++a_->fallengelassen;
            if (QThread::currentThread() == QCoreApplication::instance()->thread())
                a_->aufDerOberflaeche = true;
        }
        std::shared_ptr<Abwurf> a_;
    };

    void warten(std::unique_lock<std::mutex>& sperre, size_t art, int nummer)
    {
        cv_.wait_for(sperre, std::chrono::minutes(1), [&] { return !stumm_[art] || nummer <= losBis_[art]; });
    }

    mutable std::mutex m_;
    std::condition_variable cv_;
    kx::Druckerliste liste_;
    std::array<bool, 3> stumm_{};
    std::array<int, 3> fragen_{};
    std::array<int, 3> losBis_{};
    int listenAntworten_ = 0;
    int aufDerOberflaeche_ = 0;
    std::shared_ptr<Abwurf> abwurf_ = std::make_shared<Abwurf>();
    QTemporaryDir ordner_;
};

// The print system of a test on its own service, for as long as it lives:
// the windows' printouts ask it. The questions held by the service go on
// when it ends.
class Testdrucksystem {
public:
    explicit Testdrucksystem(std::chrono::milliseconds frist = kx::druckerFrist)
        : dienst(std::make_shared<Testdienst>()), system(dienst, frist)
    {
    }
    ~Testdrucksystem()
    {
        for (kx::Druckfrage f : {kx::Druckfrage::Liste, kx::Druckfrage::Drucker, kx::Druckfrage::Auftrag})
            dienst->stumm(f, false);
    }

    std::shared_ptr<Testdienst> dienst;
    kx::Drucksystem system;
};

// A system without a printer: the print system's service names none, and
// the save dialog of the PDF file answers from here (the suggested name in
// the folder it is shown in, another name, or cancel). The work folder is a
// temporary one.
class OhneDrucker : public Meldungsfang {
public:
    explicit OhneDrucker(std::chrono::milliseconds frist = kx::druckerFrist) : drucksystem(frist)
    {
        dienst().dateiwahl = [this](QWidget*, const QString& o, const QString& vorschlag) {
            ordner << o;
            vorschlaege << vorschlag;
            if (abbrechen)
                return QString();
            return QDir(o).filePath(name.isEmpty() ? vorschlag : name);
        };
    }
    ~OhneDrucker() { dienst().dateiwahl = {}; }

    // The PDF files in the work folder.
    QStringList pdfDateien() const
    {
        QStringList l;
        for (const QString& n : QDir(arbeit.pfad()).entryList({QStringLiteral("*.pdf")}, QDir::Files))
            l << arbeit.datei(n);
        return l;
    }
    Testdienst& dienst() { return *drucksystem.dienst; }

    Arbeitsordner arbeit;
    Testdrucksystem drucksystem;
    bool abbrechen = false;
    QString name;            // the name chosen in the dialog; the suggested one when empty
    QStringList ordner;      // the folders the dialog was shown in
    QStringList vorschlaege; // the names it suggested
};

// The pages of a PDF written by Qt.
inline int pdfSeiten(const QByteArray& pdf)
{
    static const QRegularExpression seite(QStringLiteral("/Type\\s*/Page(?![s\\w])"));
    return int(QString::fromLatin1(pdf).count(seite));
}

// The contents of the pages of a PDF written by Qt, inflated, one after the
// other.
inline QByteArray pdfInhalt(const QByteArray& d)
{
    static const QRegularExpression seiteninhalt(QStringLiteral("/Contents (\\d+) 0 R"));
    QByteArray text;
    for (const auto& m : seiteninhalt.globalMatch(QString::fromLatin1(d))) {
        const qsizetype obj = d.indexOf("\n" + m.captured(1).toLatin1() + " 0 obj");
        const qsizetype von = obj < 0 ? -1 : d.indexOf("stream\n", obj);
        const qsizetype bis = von < 0 ? -1 : d.indexOf("endstream", von);
        if (bis < 0)
            continue;
        QByteArray kopf(4, 0);
        const quint32 n = 1u << 24;
        kopf[0] = char(n >> 24), kopf[1] = char(n >> 16), kopf[2] = char(n >> 8), kopf[3] = char(n);
        text += qUncompress(kopf + d.mid(von + 7, bis - von - 7));
    }
    return text;
}

// How many line segments ("x y l") the page contents draw.
inline int pdfStrecken(const QByteArray& inhalt)
{
    static const QRegularExpression strecke(QStringLiteral("[-\\d.]+ [-\\d.]+ l\\b"));
    return int(QString::fromLatin1(inhalt).count(strecke));
}

} // namespace kxtest


// The print system as the printouts meet it: a print server that accepts
// and never answers, an answer that comes after the deadline, a printer set
// up while the program runs, a system printer that is not built in time.
// Every printout asks the print system off the interface's thread and waits
// no longer than the deadline; a PDF file is written without it.
#include "blatt_testhilfe.h"
#include "druck_testhilfe.h"

#include "sheets/Druckauftrag.h"
#include "sheets/Form39.h"
#include "sheets/Form61.h"
#include "sheets/TexTextForm.h"
#include "shell/Drucksystem.h"
#include "shell/Fensterregister.h"
#include "shell/Rueckfrage.h"
#include "shell/Textdruck.h"

#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QThread>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#ifdef Q_OS_UNIX
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

using namespace kx;
using namespace std::chrono_literals;

namespace {

// The deadline of these tests.
constexpr std::chrono::milliseconds dienstFrist = 1000ms;

// Waits, a bounded while, until bedingung holds.
template <class Bedingung>
bool bisAbwarten(Bedingung bedingung)
{
    for (int i = 0; i < 1000 && !bedingung(); ++i)
        QThread::msleep(10);
    return bedingung();
}

// A print service whose questions for the printer list wait until the test
// answers them (at most a minute), or, once told so, are answered at once.
// It counts the questions and the answers.
class Antwortdienst {
public:
    Antwortdienst() : z_(std::make_shared<Zustand>())
    {
        setzeDruckerabfrage(
            [z = z_] {
                std::unique_lock<std::mutex> sperre(z->m);
                const int nummer = ++z->fragen;
                z->cv.wait_for(sperre, std::chrono::minutes(1),
                               [&] { return z->sofort || nummer <= z->beantwortetBis; });
                ++z->antworten;
                return z->sofort ? z->sofortListe : z->antwort;
            },
            dienstFrist);
    }
    ~Antwortdienst()
    {
        sofort({});
        setzeDruckerabfrage({});
    }
    Antwortdienst(const Antwortdienst&) = delete;
    Antwortdienst& operator=(const Antwortdienst&) = delete;

    // The questions open now get l.
    void antworten(const Druckerliste& l)
    {
        {
            const std::lock_guard<std::mutex> sperre(z_->m);
            z_->antwort = l;
            z_->beantwortetBis = z_->fragen;
        }
        z_->cv.notify_all();
    }
    // Every question from now on, and those open, get l at once.
    void sofort(const Druckerliste& l)
    {
        {
            const std::lock_guard<std::mutex> sperre(z_->m);
            z_->sofort = true;
            z_->sofortListe = l;
        }
        z_->cv.notify_all();
    }
    int fragen() const
    {
        const std::lock_guard<std::mutex> sperre(z_->m);
        return z_->fragen;
    }
    // Waits until n questions have their answer, and a moment for the
    // answer to reach the program.
    bool beantwortet(int n) const
    {
        const bool ja = bisAbwarten([this, n] {
            const std::lock_guard<std::mutex> sperre(z_->m);
            return z_->antworten >= n;
        });
        QThread::msleep(200);
        return ja;
    }

private:
    struct Zustand {
        std::mutex m;
        std::condition_variable cv;
        int fragen = 0;
        int antworten = 0;
        int beantwortetBis = 0;
        Druckerliste antwort;
        bool sofort = false;
        Druckerliste sofortListe;
    };
    // Shared with the threads that ask, which may outlive the test.
    std::shared_ptr<Zustand> z_;
};

// A gate on the print system's side: what waits at it goes on when the test
// opens it (at most a minute later). It counts the printers dropped, and
// whether one was dropped on the interface's thread.
struct Dienstsperre {
    std::mutex m;
    std::condition_variable cv;
    bool frei = false;
    int fallengelassen_ = 0;
    bool aufDerOberflaeche = false;

    void warten()
    {
        std::unique_lock<std::mutex> l(m);
        cv.wait_for(l, std::chrono::minutes(1), [this] { return frei; });
    }
    void oeffnen()
    {
        {
            const std::lock_guard<std::mutex> l(m);
            frei = true;
        }
        cv.notify_all();
    }
    // Waits a bounded while until n printers are dropped, none of them on
    // the interface's thread.
    bool fallengelassen(int n)
    {
        const bool ja = bisAbwarten([this, n] {
            const std::lock_guard<std::mutex> l(m);
            return fallengelassen_ >= n;
        });
        const std::lock_guard<std::mutex> l(m);
        return ja && !aufDerOberflaeche;
    }
};

// A printer that tells the gate when it is dropped.
struct Zaehldrucker : QPrinter {
    explicit Zaehldrucker(std::shared_ptr<Dienstsperre> s) : QPrinter(QPrinter::HighResolution), s_(std::move(s)) {}
    ~Zaehldrucker() override
    {
        const std::lock_guard<std::mutex> l(s_->m);
        ++s_->fallengelassen_;
        if (QThread::currentThread() == QApplication::instance()->thread())
            s_->aufDerOberflaeche = true;
    }
    std::shared_ptr<Dienstsperre> s_;
};

class DruckdienstTest : public kxtest::BlattTest {
protected:
    void SetUp() override
    {
        BlattTest::SetUp();
        // Sheet 1 with one record, which prints a line.
        Artregister::instanz().eintragen(Objektart::FX, modusDrucker, [this](const Wiedergabe&) {
            ++gedruckt;
            if (Canvas* c = zielCanvas(ziel::drucker))
                c->linie({380, 240}, {410, 240}, Qt::black);
        });
        BlattObjekte& t = blattZustand().blattObjekte;
        t.setzeAnzahl(1, 1);
        t.setzen(1, 1, 2, Objektart::FX);
        t.setzen(1, 1, 4, 1.0);
        blattZustand().offeneFenster = QStringLiteral("1");
        vorher = druckerbauten();
        setzeNachrichtenersatz([this](QMessageBox& box) {
            boxen << box.text();
            return QMessageBox::Ok;
        });
    }
    void TearDown() override
    {
        druckerZuruecksetzen();
        setzeNachrichtenersatz({});
        Artregister::instanz().zuruecksetzen();
        BlattTest::TearDown();
    }

    Form39* dialog() { return qobject_cast<Form39*>(Fensterregister::instanz().zeigen(QStringLiteral("Form39"))); }
    static bool dialogOffen()
    {
        QApplication::processEvents();
        return Fensterregister::instanz().offen(QStringLiteral("Form39")) != nullptr;
    }
    // The page designer as it opens: its page in centimetres.
    static QSizeF seiteGestalten()
    {
        auto* f = qobject_cast<Form61*>(Fensterregister::instanz().zeigen(QStringLiteral("Form61")));
        if (!f)
            return {};
        const QSizeF s(f->seiteBreiteCm(), f->seiteHoeheCm());
        Fensterregister::instanz().schliessen(QStringLiteral("Form61"));
        QApplication::processEvents();
        return s;
    }
    // The printers built since the test began, on any thread and on the
    // interface's.
    int gebaut() const { return druckerbauten().alle - vorher.alle; }
    int gebautAufDerOberflaeche() const { return druckerbauten().aufDerOberflaeche - vorher.aufDerOberflaeche; }

    int gedruckt = 0;
    Druckerbauten vorher;
    QStringList boxen; // the message boxes the windows showed
};

#ifdef Q_OS_UNIX
// A print server on 127.0.0.1 that accepts every connection and never says
// a word. It counts the connections and stops by itself after a while, so
// that no test run waits on it.
class StummerServer {
public:
    StummerServer()
    {
        lauscher_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = 0; // a free one
        socklen_t l = sizeof a;
        if (lauscher_ < 0 || ::bind(lauscher_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0
            || ::listen(lauscher_, 16) != 0 || ::getsockname(lauscher_, reinterpret_cast<sockaddr*>(&a), &l) != 0)
            return;
        port_ = ntohs(a.sin_port);
        faden_ = std::thread([this] { laufen(); });
    }
    ~StummerServer()
    {
        ende_ = true;
        if (faden_.joinable())
            faden_.join();
        for (int v : verbindungen_)
            ::close(v);
        if (lauscher_ >= 0)
            ::close(lauscher_);
    }
    StummerServer(const StummerServer&) = delete;
    StummerServer& operator=(const StummerServer&) = delete;

    int port() const { return port_; }
    int verbindungen() const { return gezaehlt_; }

private:
    void laufen()
    {
        const auto schluss = std::chrono::steady_clock::now() + std::chrono::minutes(2);
        while (!ende_ && std::chrono::steady_clock::now() < schluss) {
            pollfd p{lauscher_, POLLIN, 0};
            if (::poll(&p, 1, 50) <= 0)
                continue;
            const int v = ::accept4(lauscher_, nullptr, nullptr, SOCK_CLOEXEC);
            if (v >= 0) {
                verbindungen_.push_back(v); // held open, unread
                ++gezaehlt_;
            }
        }
    }

    int lauscher_ = -1;
    int port_ = 0;
    std::thread faden_;
    std::atomic<bool> ende_{false};
    std::atomic<int> gezaehlt_{0};
    std::vector<int> verbindungen_; // the thread's until it has ended
};

// The print system pointed at a server that accepts and never answers:
// every printout (the print dialog's, the page designer's, a window's own
// job, a text) and the page designer's opening return within the deadline
// and say that the printer does not answer; no PDF file is asked for and no
// printer is built.
TEST_F(DruckdienstTest, StummerServerHaeltKeinenDruckAuf)
{
    StummerServer server;
    ASSERT_GT(server.port(), 0);
    kxtest::OhneDrucker ohne;
    qputenv("CUPS_SERVER", QByteArray("127.0.0.1:") + QByteArray::number(server.port()));
    setzeDruckerabfrage({}, dienstFrist);

    Form39* d = dialog();
    ASSERT_NE(d, nullptr);
    d->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    EXPECT_EQ(ohne.meldungen, QStringList{druckerAntwortetNichtText()});
    EXPECT_TRUE(dialogOffen());
    EXPECT_EQ(gedruckt, 0);

    TexTextForm* t = texTextZeigen(QStringLiteral("\\begin{picture}(10,10)\r\n\\end{picture}\r\n"));
    ASSERT_NE(t, nullptr);
    t->findChild<QPushButton*>(QStringLiteral("Command3"))->click();
    EXPECT_EQ(boxen, QStringList{QStringLiteral("Der Text konnte nicht gedruckt werden.\n") + druckerAntwortetNichtText()});
    QWidget fenster;
    EXPECT_EQ(druckjobOderMeldung(&fenster), nullptr);
    EXPECT_EQ(seiteGestalten(), QSizeF(21, 29.7));
    auto* seite = qobject_cast<Form61*>(Fensterregister::instanz().zeigen(QStringLiteral("Form61")));
    ASSERT_NE(seite, nullptr);
    seite->drucken();
    EXPECT_EQ(ohne.meldungen, QStringList(3, druckerAntwortetNichtText()));

    EXPECT_TRUE(ohne.vorschlaege.isEmpty());
    EXPECT_TRUE(ohne.pdfDateien().isEmpty());
    EXPECT_EQ(gebaut(), 0);
    // The questions went to the server, which holds them.
    EXPECT_TRUE(bisAbwarten([&server] { return server.verbindungen() > 0; }));
}
#endif

// The print library gives up on a silent server after minutes and reports
// no printers: that answer came after its deadline and counts as none. The
// printouts that follow ask anew and say that the printer does not answer,
// never writing a PDF file in its stead, and the page designer keeps A4
// instead of the late answer's paper. Once the service answers in time
// again, the PDF file is written without building a printer or asking the
// service any more.
TEST_F(DruckdienstTest, SpaeteAntwortIstKeineAntwort)
{
    kxtest::OhneDrucker ohne;
    Antwortdienst dienst;

    Form39* d = dialog();
    ASSERT_NE(d, nullptr);
    d->drucken();
    EXPECT_EQ(ohne.meldungen, QStringList{druckerAntwortetNichtText()});
    EXPECT_EQ(dienst.fragen(), 1) << "asked when the dialog opened, not again by the printout";

    // The library gives up: no printers, the default paper Letter.
    dienst.antworten({{}, QPageSize(QPageSize::Letter)});
    ASSERT_TRUE(dienst.beantwortet(1));
    d->drucken();
    EXPECT_EQ(dienst.fragen(), 2);
    EXPECT_EQ(textAusdrucken(nullptr, QStringLiteral("Notizen"), QStringLiteral("x")), Textdruck::Fehlgeschlagen);
    EXPECT_EQ(seiteGestalten(), QSizeF(21, 29.7));
    EXPECT_EQ(dienst.fragen(), 2) << "a question still open is not asked twice";
    EXPECT_EQ(ohne.meldungen, QStringList(2, druckerAntwortetNichtText()));
    EXPECT_TRUE(ohne.vorschlaege.isEmpty()) << "no PDF file in place of a printer that does not answer";
    EXPECT_TRUE(dialogOffen());

    // The service answers in time again: the page designer that opens now
    // asks and gets Letter; the printout writes its PDF file.
    dienst.sofort({{}, QPageSize(QPageSize::Letter)});
    ASSERT_TRUE(dienst.beantwortet(2));
    const QSizeF letter = seiteGestalten();
    EXPECT_NEAR(letter.width(), 21.59, 1e-6);
    EXPECT_NEAR(letter.height(), 27.94, 1e-6);
    const int gefragt = dienst.fragen();
    d->drucken();
    EXPECT_EQ(ohne.pdfDateien().size(), 1);
    EXPECT_EQ(kxtest::pdfSeiten(kxtest::dateiBytes(ohne.pdfDateien().value(0))), 1);
    EXPECT_EQ(gedruckt, 1);
    EXPECT_EQ(dienst.fragen(), gefragt);
    EXPECT_EQ(ohne.meldungen.size(), 2);
    EXPECT_EQ(gebaut(), 0);
}

// A printer set up while the program runs is offered when a print dialog
// opens next; the printout to it builds the printer off the interface's
// thread. A system printer that is not built within the deadline is said not
// to answer; the thread drops it when it comes.
TEST_F(DruckdienstTest, SystemdruckerKommtMitDemNaechstenDialog)
{
    kxtest::OhneDrucker ohne;
    ohne.abbrechen = true;
    Antwortdienst dienst;
    dienst.sofort({});
    QTemporaryDir ordner;
    std::atomic<int> gedruckterDrucker{0};
    setzeDruckerbau([&ordner, &gedruckterDrucker] {
        auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
        p->setOutputFormat(QPrinter::PdfFormat);
        p->setOutputFileName(ordner.filePath(QStringLiteral("drucker%1.pdf").arg(++gedruckterDrucker)));
        return p;
    });

    dialog()->drucken();
    EXPECT_EQ(ohne.vorschlaege.size(), 1) << "no printer: the PDF file is asked for";
    Fensterregister::instanz().schliessen(QStringLiteral("Form39"));
    QApplication::processEvents();

    // A printer is set up; the dialog, opened again, asks and prints to it.
    dienst.sofort({{QStringLiteral("Laser")}, QPageSize(QPageSize::A4)});
    dialog()->drucken();
    EXPECT_FALSE(dialogOffen());
    EXPECT_EQ(ohne.vorschlaege.size(), 1);
    EXPECT_TRUE(ohne.meldungen.isEmpty()) << ohne.meldungen.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(gedruckt, 1);
    EXPECT_EQ(kxtest::pdfSeiten(kxtest::dateiBytes(ordner.filePath(QStringLiteral("drucker1.pdf")))), 1);
    EXPECT_EQ(gebaut(), 1);
    EXPECT_EQ(gebautAufDerOberflaeche(), 0);

    // The printer's system goes silent while it builds the printer.
    auto sperre = std::make_shared<Dienstsperre>();
    setzeDruckerbau([sperre]() -> std::unique_ptr<QPrinter> {
        sperre->warten();
        return std::make_unique<Zaehldrucker>(sperre);
    });
    dialog()->drucken();
    EXPECT_EQ(ohne.meldungen, QStringList{druckerAntwortetNichtText()});
    EXPECT_TRUE(dialogOffen());
    EXPECT_EQ(gedruckt, 1);
    EXPECT_EQ(gebautAufDerOberflaeche(), 0);
    sperre->oeffnen();
    EXPECT_TRUE(sperre->fallengelassen(1));
}

// The system printer's server goes silent when a job is sent: the print
// dialog's printout and a text's say within the deadline that the printer
// does not answer, and the dialog stays open; the threads drop the painter
// and the printer once the jobs have gone.
TEST_F(DruckdienstTest, GesendeterAuftragOhneAntwort)
{
    kxtest::OhneDrucker ohne;
    Antwortdienst dienst;
    dienst.sofort({{QStringLiteral("Laser")}, QPageSize(QPageSize::A4)});
    QTemporaryDir ordner;
    auto sperre = std::make_shared<Dienstsperre>();
    std::atomic<int> nummer{0};
    setzeDruckerbau([&ordner, &nummer, sperre]() -> std::unique_ptr<QPrinter> {
        auto p = std::make_unique<Zaehldrucker>(sperre);
        p->setOutputFormat(QPrinter::PdfFormat);
        p->setOutputFileName(ordner.filePath(QStringLiteral("auftrag%1.pdf").arg(++nummer)));
        return p;
    });
    setzeJobsendung([sperre](QPainter& maler) {
        sperre->warten();
        return maler.end();
    });

    dialog()->drucken();
    EXPECT_EQ(gedruckt, 1);
    EXPECT_EQ(ohne.meldungen, QStringList{druckerAntwortetNichtText()});
    EXPECT_TRUE(dialogOffen());
    QString grund;
    EXPECT_EQ(textAusdrucken(nullptr, QStringLiteral("Notizen"), QStringLiteral("x"), nullptr, &grund),
              Textdruck::Fehlgeschlagen);
    EXPECT_EQ(grund, druckerAntwortetNichtText());
    EXPECT_TRUE(ohne.vorschlaege.isEmpty());

    sperre->oeffnen();
    EXPECT_TRUE(sperre->fallengelassen(2));
    // The jobs went when the system took them.
    EXPECT_EQ(kxtest::pdfSeiten(kxtest::dateiBytes(ordner.filePath(QStringLiteral("auftrag1.pdf")))), 1);
    EXPECT_EQ(gebautAufDerOberflaeche(), 0);
}

} // namespace

// The program ends with its code while a question to the print system is
// still at work, rather than tearing down what the question's thread uses.
TEST(Programmende, OffeneDruckerfrageEndetMitDemCode)
{
    EXPECT_EQ(programmende(0), 0);
    EXPECT_EXIT(
        {
            setzeDruckerabfrage(
                [] {
                    std::this_thread::sleep_for(std::chrono::seconds(30));
                    return Druckerliste{};
                },
                std::chrono::milliseconds(10));
            EXPECT_FALSE(druckerliste().has_value());
            programmende(7);
            std::exit(1); // not reached
        },
        ::testing::ExitedWithCode(7), "");
}

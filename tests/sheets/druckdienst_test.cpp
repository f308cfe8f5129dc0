// The print system as the printouts meet it: a print server that accepts
// and never answers, an answer that comes after the deadline, a printer set
// up while the program runs, a system printer that is not built in time, a
// job that is not taken in time. Every printout asks the print system off
// the interface's thread and waits no longer than the deadline; a PDF file
// is written without it, and offered where the print system does not
// answer.
#include "testhilfe.h"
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

#include <QElapsedTimer>
#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QThread>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <chrono>
#include <memory>
#include <string_view>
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
        // A question is answered as the test says (No by default); every
        // box's text is kept.
        setzeNachrichtenersatz([this](QMessageBox& box) {
            boxen << box.text();
            return box.standardButtons() & QMessageBox::Yes ? antwort : QMessageBox::Ok;
        });
    }
    void TearDown() override
    {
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

    int gedruckt = 0;
    QStringList boxen; // the message boxes and questions the windows showed
    QMessageBox::StandardButton antwort = QMessageBox::No;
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

// The system's print service pointed at a server that accepts and never
// answers: every printout (the print dialog's, the page designer's, a
// window's own job, a text) and the page designer's opening return within
// the deadline, say that the printer does not answer, naming the list, and
// offer the PDF file; declined, nothing is written.
TEST_F(DruckdienstTest, StummerServerHaeltKeinenDruckAuf)
{
    // The system's service, its save dialog of the PDF file cancelled.
    class Systemdienst final : public Druckdienst {
    public:
        Druckerliste liste() override { return system_->liste(); }
        std::unique_ptr<QPrinter> drucker() override { return system_->drucker(); }
        bool senden(QPainter& maler) override { return system_->senden(maler); }
        QString pdfdatei(QWidget*, const QString&, const QString& vorschlag) override
        {
            vorschlaege << vorschlag;
            return {};
        }
        QStringList vorschlaege;

    private:
        std::shared_ptr<Druckdienst> system_ = systemDruckdienst();
    };
    kxtest::Arbeitsordner arbeit;
    kxtest::Meldungsfang fang;
    auto dienst = std::make_shared<Systemdienst>();
    const QByteArray cups = qgetenv("CUPS_SERVER");
    {
        Drucksystem system(dienst, dienstFrist);
        StummerServer server;
        ASSERT_GT(server.port(), 0);
        qputenv("CUPS_SERVER", QByteArray("127.0.0.1:") + QByteArray::number(server.port()));

        QElapsedTimer uhr;
        uhr.start();
        Form39* d = dialog();
        ASSERT_NE(d, nullptr);
        d->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
        EXPECT_TRUE(dialogOffen());
        EXPECT_EQ(gedruckt, 0);

        TexTextForm* t = texTextZeigen(QStringLiteral("\\begin{picture}(10,10)\r\n\\end{picture}\r\n"));
        ASSERT_NE(t, nullptr);
        t->findChild<QPushButton*>(QStringLiteral("Command3"))->click();
        QWidget fenster;
        EXPECT_EQ(druckjobOderMeldung(&fenster), nullptr);
        EXPECT_EQ(seiteGestalten(), QSizeF(21, 29.7));
        auto* seite = qobject_cast<Form61*>(Fensterregister::instanz().zeigen(QStringLiteral("Form61")));
        ASSERT_NE(seite, nullptr);
        seite->drucken();
        EXPECT_LT(uhr.elapsed(), 5 * dienstFrist.count());

        EXPECT_EQ(boxen, QStringList(4, pdfAngebotText(Druckfrage::Liste)));
        EXPECT_TRUE(fang.meldungen.isEmpty()) << fang.meldungen.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(dienst->vorschlaege.isEmpty());
        EXPECT_TRUE(QDir(arbeit.pfad()).entryList({QStringLiteral("*.pdf")}, QDir::Files).isEmpty());
        // The questions went to the server, which holds them.
        EXPECT_TRUE(server.verbindungen() > 0 || system.unterwegs() > 0);
    }
    if (cups.isEmpty())
        qunsetenv("CUPS_SERVER");
    else
        qputenv("CUPS_SERVER", cups);
}
#endif

// The print library gives up on a silent server after minutes and reports
// no printers: that answer came after its deadline and counts as none. The
// printouts that follow ask anew and say that the printer does not answer;
// the page designer keeps A4 instead of the late answer's paper. Once the
// service answers in time again, the PDF file is written without building a
// printer.
TEST_F(DruckdienstTest, SpaeteAntwortIstKeineAntwort)
{
    kxtest::OhneDrucker ohne(dienstFrist);
    kxtest::Testdienst& dienst = ohne.dienst();
    dienst.stumm(Druckfrage::Liste);

    Form39* d = dialog();
    ASSERT_NE(d, nullptr);
    d->drucken();
    EXPECT_EQ(boxen, QStringList{pdfAngebotText(Druckfrage::Liste)});
    EXPECT_EQ(dienst.fragen(Druckfrage::Liste), 1) << "asked when the dialog opened, not again by the printout";

    // The library gives up: no printers, the default paper Letter.
    dienst.setzeListe({{}, QPageSize(QPageSize::Letter)});
    dienst.loslassen();
    ASSERT_TRUE(dienst.listenBeantwortet(1));
    d->drucken();
    EXPECT_EQ(dienst.fragen(Druckfrage::Liste), 2);
    EXPECT_EQ(textAusdrucken(nullptr, QStringLiteral("Notizen"), QStringLiteral("x")), Textdruck::Abgebrochen);
    EXPECT_EQ(seiteGestalten(), QSizeF(21, 29.7));
    EXPECT_EQ(dienst.fragen(Druckfrage::Liste), 2) << "a question still open is not asked twice";
    EXPECT_EQ(boxen, QStringList(3, pdfAngebotText(Druckfrage::Liste)));
    EXPECT_TRUE(ohne.vorschlaege.isEmpty()) << "the PDF file was declined";
    EXPECT_TRUE(dialogOffen());

    // The service answers in time again: the page designer that opens now
    // gets Letter; the printout writes its PDF file.
    dienst.stumm(Druckfrage::Liste, false);
    ASSERT_TRUE(dienst.listenBeantwortet(2));
    const QSizeF letter = seiteGestalten();
    EXPECT_NEAR(letter.width(), 21.59, 1e-6);
    EXPECT_NEAR(letter.height(), 27.94, 1e-6);
    d->drucken();
    EXPECT_EQ(ohne.pdfDateien().size(), 1);
    EXPECT_EQ(kxtest::pdfSeiten(kxtest::dateiBytes(ohne.pdfDateien().value(0))), 1);
    EXPECT_EQ(gedruckt, 1);
    EXPECT_EQ(boxen.size(), 3);
    EXPECT_TRUE(ohne.meldungen.isEmpty());
    EXPECT_EQ(dienst.fragen(Druckfrage::Drucker), 0);
}

// The offer taken: while the print system does not answer, the printout
// goes to the PDF file, in German and in English; the question names what
// went unanswered, the list or the printer.
TEST_F(DruckdienstTest, OhneAntwortInDiePdfDatei)
{
    for (const char* sprache : {"german", "english"})
        for (const Druckfrage frage : {Druckfrage::Liste, Druckfrage::Drucker}) {
            SCOPED_TRACE(testing::Message() << sprache << " " << int(frage));
            kxtest::spracheSetzen(QString::fromLatin1(sprache));
            boxen.clear();
            kxtest::OhneDrucker ohne(dienstFrist);
            ohne.dienst().mitDrucker(true);
            ohne.dienst().stumm(frage);
            antwort = QMessageBox::Yes;
            dialog()->drucken();
            EXPECT_EQ(boxen, QStringList{pdfAngebotText(frage)});
            ASSERT_EQ(ohne.pdfDateien().size(), 1);
            EXPECT_EQ(kxtest::pdfSeiten(kxtest::dateiBytes(ohne.pdfDateien()[0])), 1);
            EXPECT_FALSE(dialogOffen());
            EXPECT_EQ(textAusdrucken(nullptr, QStringLiteral("Notizen"), QStringLiteral("x")), Textdruck::Gedruckt);
            EXPECT_EQ(boxen.size(), 2);
            ohne.dienst().stumm(frage, false);
            if (frage == Druckfrage::Drucker) {
                EXPECT_TRUE(ohne.dienst().druckerFallengelassen(2)) << "dropped where they came, off the interface";
            }
            Fensterregister::instanz().schliessen(QStringLiteral("Form39"));
        }
    kxtest::spracheSetzen(QStringLiteral("german"));
    const struct {
        Druckfrage frage;
        const char* de;
        const char* en;
    } texte[] = {
        {Druckfrage::Liste, "Der Druckdienst nennt seine Drucker nicht.", "the print service does not name its printers."},
        {Druckfrage::Drucker, "Der Druckdienst richtet den Standarddrucker nicht ein.",
         "the print service does not set up the default printer."},
        {Druckfrage::Auftrag, "Der Druckdienst bestätigt den Druckauftrag nicht.",
         "the print service does not confirm the print job."},
    };
    for (const auto& t : texte) {
        EXPECT_EQ(druckerAntwortetNichtText(t.frage),
                  QStringLiteral("Der Drucker antwortet nicht: ") + QString::fromUtf8(t.de)
                      + QStringLiteral(" Prüfen Sie den Druckdienst oder das Netz zum Druckserver."));
        kxtest::spracheSetzen(QStringLiteral("english"));
        EXPECT_EQ(druckerAntwortetNichtText(t.frage),
                  QStringLiteral("The printer does not answer: ") + QString::fromUtf8(t.en)
                      + QStringLiteral(" Check the print service or the network to the print server."));
        kxtest::spracheSetzen(QStringLiteral("german"));
    }
}

// A system printer that is not built within the deadline: the printout
// says so, naming the printer, and the dialog stays open when the PDF file
// is declined; no printer is built on the interface's thread, and the
// thread drops the one that comes late.
TEST_F(DruckdienstTest, SystemdruckerNichtRechtzeitigGebaut)
{
    kxtest::OhneDrucker ohne(dienstFrist);
    kxtest::Testdienst& dienst = ohne.dienst();
    dienst.mitDrucker(true);
    dienst.stumm(Druckfrage::Drucker);
    QElapsedTimer uhr;
    uhr.start();
    dialog()->drucken();
    EXPECT_LT(uhr.elapsed(), 5 * dienstFrist.count());
    EXPECT_EQ(boxen, QStringList{pdfAngebotText(Druckfrage::Drucker)});
    EXPECT_TRUE(dialogOffen());
    EXPECT_EQ(gedruckt, 0);
    EXPECT_TRUE(ohne.vorschlaege.isEmpty());
    EXPECT_EQ(dienst.gebautAufDerOberflaeche(), 0);
    dienst.loslassen();
    EXPECT_TRUE(dienst.druckerFallengelassen(1));
}

// The system printer's server goes silent when a job is sent: the print
// dialog's printout and a text's say within the deadline that the printer
// does not answer, naming the job, and the dialog stays open; the threads
// drop the painter and the printer once the jobs have gone.
TEST_F(DruckdienstTest, GesendeterAuftragOhneAntwort)
{
    kxtest::OhneDrucker ohne(dienstFrist);
    kxtest::Testdienst& dienst = ohne.dienst();
    dienst.mitDrucker(true);
    dienst.stumm(Druckfrage::Auftrag);

    dialog()->drucken();
    EXPECT_EQ(gedruckt, 1);
    EXPECT_EQ(ohne.meldungen, QStringList{druckerAntwortetNichtText(Druckfrage::Auftrag)});
    EXPECT_TRUE(dialogOffen());
    QString grund;
    EXPECT_EQ(textAusdrucken(nullptr, QStringLiteral("Notizen"), QStringLiteral("x"), nullptr, &grund),
              Textdruck::Fehlgeschlagen);
    EXPECT_EQ(grund, druckerAntwortetNichtText(Druckfrage::Auftrag));
    EXPECT_TRUE(ohne.vorschlaege.isEmpty());
    EXPECT_EQ(dienst.gebautAufDerOberflaeche(), 0);

    dienst.loslassen();
    EXPECT_TRUE(dienst.druckerFallengelassen(2));
    // The jobs went when the system took them.
    EXPECT_EQ(kxtest::pdfSeiten(kxtest::dateiBytes(dienst.druckerdatei(1))), 1);
}

// Several copies while the server stops confirming the jobs from the n-th
// on: that job was handed to the print service (and is printed once the
// server answers), so the printout ends with the job's message and says how
// many copies went to the service, never that printing did not start; no
// further job is begun. The print dialog's "Kopien" and the page
// designer's "Anzahl", in German and in English; a single copy names no
// count.
TEST_F(DruckdienstTest, UnbestaetigterAuftragNenntDieUebergebenenKopien)
{
    const QString nichtDe = QStringLiteral("Der Drucker antwortet nicht: Der Druckdienst bestätigt den Druckauftrag "
                                           "nicht. Prüfen Sie den Druckdienst oder das Netz zum Druckserver.");
    const QString nichtEn = QStringLiteral("The printer does not answer: the print service does not confirm the "
                                           "print job. Check the print service or the network to the print server.");
    const struct {
        const char* fenster;
        const char* kopien;
        int stummAb;     // the first job left unconfirmed
        int uebergeben;  // the jobs handed to the service
        const char* de;  // what follows the job's message
        const char* en;
    } faelle[] = {
        {"Form39", "1", 1, 1, "", ""},
        {"Form39", "3", 1, 1, " Dem Druckdienst übergeben: 1 von 3 Kopien.",
         " Handed to the print service: 1 of 3 copies."},
        {"Form39", "3", 2, 2, " Dem Druckdienst übergeben: 2 von 3 Kopien.",
         " Handed to the print service: 2 of 3 copies."},
        {"Form39", "3", 3, 3, " Dem Druckdienst übergeben: 3 von 3 Kopien.",
         " Handed to the print service: 3 of 3 copies."},
        {"Form39", "2,5", 1, 1, " Dem Druckdienst übergeben: 1 von 2 Kopien.",
         " Handed to the print service: 1 of 2 copies."},
        {"Form61", "2", 1, 1, " Dem Druckdienst übergeben: 1 von 2 Kopien.",
         " Handed to the print service: 1 of 2 copies."},
        {"Form61", "4", 3, 3, " Dem Druckdienst übergeben: 3 von 4 Kopien.",
         " Handed to the print service: 3 of 4 copies."},
    };
    for (const char* sprache : {"german", "english"})
        for (const auto& f : faelle) {
            SCOPED_TRACE(testing::Message() << sprache << " " << f.fenster << " " << f.kopien << " " << f.stummAb);
            const bool englisch = std::string_view(sprache) == "english";
            kxtest::spracheSetzen(QString::fromLatin1(sprache));
            kxtest::OhneDrucker ohne(200ms);
            kxtest::Testdienst& dienst = ohne.dienst();
            dienst.mitDrucker(true);
            dienst.stummAb(Druckfrage::Auftrag, f.stummAb);
            const QString fenster = QString::fromLatin1(f.fenster);
            QWidget* w = Fensterregister::instanz().zeigen(fenster);
            ASSERT_NE(w, nullptr);
            if (auto* d = qobject_cast<Form39*>(w)) {
                d->text1()->setText(QString::fromUtf8(f.kopien));
                d->drucken();
                EXPECT_TRUE(dialogOffen()) << "the dialog stays open after a failure";
            } else {
                auto* seite = qobject_cast<Form61*>(w);
                ASSERT_NE(seite, nullptr);
                seite->text2()->setText(QString::fromUtf8(f.kopien));
                seite->drucken();
            }
            EXPECT_EQ(ohne.meldungen,
                      QStringList{(englisch ? nichtEn : nichtDe) + QString::fromUtf8(englisch ? f.en : f.de)});
            EXPECT_EQ(dienst.fragen(Druckfrage::Auftrag), f.uebergeben) << "no job begun after the unconfirmed one";
            EXPECT_TRUE(ohne.vorschlaege.isEmpty());
            dienst.loslassen();
            EXPECT_TRUE(dienst.druckerFallengelassen(1));
            Fensterregister::instanz().schliessen(fenster);
            QApplication::processEvents();
        }
    kxtest::spracheSetzen(QStringLiteral("german"));
}

} // namespace

// The print system knows its questions out by the marks its threads hold:
// one while the service holds a question, none once it has answered. Its
// end waits for a question that comes back within the deadline and returns
// the code; a question out beyond the deadline ends the program with its
// code rather than tearing down what the question's thread uses.
TEST(Programmende, FragenUnterwegsUndEnde)
{
    auto dienst = std::make_shared<kxtest::Testdienst>();
    dienst->stumm(Druckfrage::Liste);
    {
        Drucksystem system(dienst, 200ms);
        EXPECT_EQ(drucksystem(), &system);
        EXPECT_EQ(system.unterwegs(), 0);
        EXPECT_FALSE(system.liste().has_value());
        EXPECT_EQ(system.unterwegs(), 1);
        std::thread spaeter([dienst] {
            std::this_thread::sleep_for(50ms);
            dienst->stumm(Druckfrage::Liste, false);
        });
        EXPECT_EQ(system.programmende(3), 3);
        EXPECT_EQ(system.unterwegs(), 0);
        spaeter.join();
    }
    // A question that never comes back: the program ends within the
    // deadline (the service would hold it a minute), with its code and the
    // output it had not flushed yet.
    QTemporaryDir ordner;
    const QByteArray datei = QFile::encodeName(ordner.filePath(QStringLiteral("ausgabe.txt")));
    QElapsedTimer uhr;
    uhr.start();
    EXPECT_EXIT(
        {
            auto stumm = std::make_shared<kxtest::Testdienst>();
            stumm->stumm(Druckfrage::Liste);
            Drucksystem system(stumm, 300ms);
            if (system.liste().has_value())
                std::exit(2);
            std::FILE* f = std::fopen(datei.constData(), "w");
            std::fputs("bis zum Ende", f);
            system.programmende(7);
            std::exit(1); // not reached
        },
        ::testing::ExitedWithCode(7), "");
    // The list's deadline and the end's, and the start of the process.
    EXPECT_LT(uhr.elapsed(), 2 * 300 + 4000);
    EXPECT_EQ(kxtest::dateiBytes(QFile::decodeName(datei)), QByteArray("bis zum Ende"));
}

// One print system lives at a time, and the windows reach it while it
// lives: none before it is made and after it has ended, and then a printout
// says that there is no printer. A second made while one lives ends the
// program rather than leave the windows to guess which one they ask.
TEST(Programmende, EinDrucksystemZurZeit)
{
    ASSERT_EQ(drucksystem(), nullptr);
    {
        Drucksystem system(std::make_shared<kxtest::Testdienst>());
        EXPECT_EQ(drucksystem(), &system);
        EXPECT_DEATH(Drucksystem zweites(std::make_shared<kxtest::Testdienst>()), "a second print system");
        EXPECT_EQ(drucksystem(), &system);
    }
    EXPECT_EQ(drucksystem(), nullptr);
    kxtest::Meldungsfang fang;
    QWidget fenster;
    EXPECT_EQ(druckjobOderMeldung(&fenster), nullptr);
    EXPECT_EQ(fang.meldungen, QStringList{keinDruckerText()});
}

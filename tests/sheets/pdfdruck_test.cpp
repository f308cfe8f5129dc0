// Printing on a system without a printer: a PDF file stands in for the
// default printer, asked for in the work folder and written through the
// safe writer; a cancelled dialog prints nothing.
#include "blatt_testhilfe.h"
#include "druck_testhilfe.h"

#include "sheets/Form39.h"
#include "sheets/Plotprozeduren.h"
#include "sheets/TexTextForm.h"
#include "shell/Rueckfrage.h"
#include "schreibfehler.h"

#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <map>
#include <memory>
#include <string_view>

#ifdef Q_OS_UNIX
#include <sys/resource.h>
#endif

using namespace kx;
using namespace kxtest;

namespace {

const QColor graphFarbe(0, 160, 0);

class PdfDruck : public PlotTest {
protected:
    void SetUp() override
    {
        PlotTest::SetUp();
        // The print's own warnings go on to the printer's catch.
        ohneDrucker_ = setzeNachrichtenersatz([this](QMessageBox& box) {
            if (box.icon() == QMessageBox::Warning)
                return ohneDrucker_(box);
            fragen << box.text();
            return antwort;
        });
    }
    void TearDown() override
    {
        setzeNachrichtenersatz(std::move(ohneDrucker_));
        PlotTest::TearDown();
    }

    // Sheet 1 with its axes and the graph of x^2.
    void blattMitXQuadrat()
    {
        tafel->setzeAngehakt(1, true);
        KoordinatensystemeZeichnen();
        std::string term = "x^2";
        GraphEintragen(term, QStringLiteral("x^2"), graphFarbe.red(), graphFarbe.green(), graphFarbe.blue());
        ASSERT_EQ(blattZustand().blattObjekte.art(1, 2), Objektart::FX);
    }
    Form39* dialog()
    {
        return qobject_cast<Form39*>(Fensterregister::instanz().zeigen(QStringLiteral("Form39")));
    }
    static void druckenKlicken(QWidget* w, const char* knopf)
    {
        auto* k = w->findChild<QPushButton*>(QString::fromLatin1(knopf));
        ASSERT_NE(k, nullptr);
        k->click();
    }
    static bool dialogOffen()
    {
        QApplication::processEvents();
        return Fensterregister::instanz().offen(QStringLiteral("Form39")) != nullptr;
    }

    // A printout while the disturbance that stoeren makes is in force (the
    // answer to the overwrite question is Yes): one message that names the
    // file and ends with grund, the old file as it was, nothing beside it.
    template <class Stoerung>
    void druckScheitert(const QString& pfad, const QByteArray& alt, Stoerung stoeren, const QString& grund)
    {
        ohne.meldungen.clear();
        Form39* d = dialog();
        {
            const auto stoerung = stoeren();
            druckenKlicken(d, "Command1");
        }
        ASSERT_EQ(ohne.meldungen.size(), 1);
        const QString& m = ohne.meldungen[0];
        EXPECT_EQ(m, QString::fromUtf8("Die Datei (1) y = x^2.pdf konnte nicht gespeichert werden.\n"
                                       "Die Druckausgabe blieb unvollständig. ")
                         + grund);
        EXPECT_EQ(dateiBytes(pfad), alt);
        EXPECT_EQ(QDir(ohne.arbeit.pfad()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    }

    OhneDrucker ohne;
    Nachrichtenersatz ohneDrucker_;
    QStringList fragen;
    QMessageBox::StandardButton antwort = QMessageBox::Yes;
};

TEST_F(PdfDruck, BlattWirdEinePdfSeiteMitDemGraphen)
{
    blattMitXQuadrat();
    druckenKlicken(dialog(), "Command1");

    EXPECT_EQ(ohne.ordner, QStringList{ohne.arbeit.pfad()});
    EXPECT_EQ(ohne.vorschlaege, QStringList{QStringLiteral("(1) y = x^2.pdf")});
    ASSERT_EQ(ohne.pdfDateien(), QStringList{ohne.arbeit.datei(QStringLiteral("(1) y = x^2.pdf"))});
    const QByteArray pdf = dateiBytes(ohne.pdfDateien().front());
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    EXPECT_EQ(pdfSeiten(pdf), 1);
    // The page draws the axes and the parabola in its colour as many short
    // segments.
    const QByteArray inhalt = pdfInhalt(pdf);
    EXPECT_GT(pdfStrecken(inhalt), 100);
    EXPECT_TRUE(inhalt.contains("0 0.627451002 0 SCN")) << "the graph's colour";
    EXPECT_TRUE(ohne.meldungen.isEmpty());
    EXPECT_TRUE(fragen.isEmpty());
    EXPECT_FALSE(dialogOffen());
    // No temporary file is left in the work folder.
    EXPECT_EQ(QDir(ohne.arbeit.pfad()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

TEST_F(PdfDruck, KopienSindSeitenEinerDatei)
{
    blattMitXQuadrat();
    Form39* d = dialog();
    d->findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QStringLiteral("3"));
    druckenKlicken(d, "Command1");
    ASSERT_EQ(ohne.pdfDateien().size(), 1);
    EXPECT_EQ(ohne.vorschlaege.size(), 1) << "asked once for all copies";
    EXPECT_EQ(pdfSeiten(dateiBytes(ohne.pdfDateien().front())), 3);
}

namespace {

// A writer's device that counts what goes through it into the real file.
class Zaehlgeraet final : public Schreibgeraet {
public:
    Zaehlgeraet(const QString& pfad, long long* bytes) : echt_(dateiSchreibgeraet(pfad)), bytes_(bytes) {}
    Dateigrund oeffnen() override { return echt_->oeffnen(); }
    Dateigrund schreiben(std::string_view b) override
    {
        *bytes_ += (long long)b.size();
        return echt_->schreiben(b);
    }
    Dateigrund leeren() override { return echt_->leeren(); }
    Dateigrund festschreiben() override { return echt_->festschreiben(); }
    void verwerfen() override { echt_->verwerfen(); }

private:
    std::unique_ptr<Schreibgeraet> echt_;
    long long* bytes_;
};

} // namespace

// The copies of a printout repeat the first copy's page: the records are
// drawn once, the file holds a page per copy, each as the single copy's
// page, and its bytes go once through the writer, straight into the chosen
// file.
TEST_F(PdfDruck, KopienWiederholenDieEinmalGezeichneteSeite)
{
    blattMitXQuadrat();
    std::map<QString, int> gezeichnet;
    for (const QString& art : {Objektart::KS, Objektart::FX}) {
        const Objektzeichner echt = *Artregister::instanz().zeichner(art, Ausgabeart::Drucker);
        Artregister::instanz().eintragen(art, [&gezeichnet, art, echt](const Wiedergabe& w) {
            ++gezeichnet[art];
            echt(w);
        });
    }
    QStringList geschrieben;
    long long bytes = 0;
    schreibgeraetquelleSetzen([&](const QString& pfad) {
        geschrieben << QFileInfo(pfad).fileName();
        return std::make_unique<Zaehlgeraet>(pfad, &bytes);
    });
    const QString pfad = ohne.arbeit.datei(QStringLiteral("(1) y = x^2.pdf"));
    int strecken = 0;
    for (const char* kopien : {"1", "3"}) {
        SCOPED_TRACE(kopien);
        gezeichnet.clear();
        geschrieben.clear();
        bytes = 0;
        QFile::remove(pfad);
        Form39* d = dialog();
        d->findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QString::fromLatin1(kopien));
        druckenKlicken(d, "Command1");
        const QByteArray pdf = dateiBytes(pfad);
        const int n = QByteArray(kopien).toInt();
        EXPECT_EQ(gezeichnet[Objektart::KS], 1);
        EXPECT_EQ(gezeichnet[Objektart::FX], 1);
        EXPECT_EQ(pdfSeiten(pdf), n);
        if (n == 1)
            strecken = pdfStrecken(pdfInhalt(pdf));
        EXPECT_GT(strecken, 100);
        EXPECT_EQ(pdfStrecken(pdfInhalt(pdf)), n * strecken);
        EXPECT_EQ(geschrieben, QStringList{QStringLiteral("(1) y = x^2.pdf")});
        EXPECT_EQ(bytes, (long long)pdf.size());
        EXPECT_TRUE(ohne.meldungen.isEmpty());
    }
    schreibgeraetquelleSetzen({});
}

TEST_F(PdfDruck, AbbrechenDruecktNichtsUndSagtNichts)
{
    blattMitXQuadrat();
    ohne.abbrechen = true;
    druckenKlicken(dialog(), "Command1");
    EXPECT_EQ(ohne.vorschlaege.size(), 1);
    EXPECT_TRUE(ohne.pdfDateien().isEmpty());
    EXPECT_TRUE(ohne.meldungen.isEmpty());
    EXPECT_TRUE(fragen.isEmpty());
    EXPECT_TRUE(dialogOffen());
    EXPECT_TRUE(QDir(ohne.arbeit.pfad()).entryList(QDir::Files | QDir::Hidden).isEmpty());

    // The text viewer's printout likewise.
    TexTextForm* t = texTextZeigen(QStringLiteral("\\begin{picture}(10,10)\r\n\\end{picture}\r\n"));
    ASSERT_NE(t, nullptr);
    druckenKlicken(t, "Command3");
    EXPECT_EQ(ohne.vorschlaege.size(), 2);
    EXPECT_TRUE(ohne.pdfDateien().isEmpty());
    EXPECT_TRUE(fragen.isEmpty());
}

TEST_F(PdfDruck, VorhandeneDateiNurNachDerFrage)
{
    blattMitXQuadrat();
    const QString pfad = ohne.arbeit.datei(QStringLiteral("(1) y = x^2.pdf"));
    {
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("alt");
    }
    antwort = QMessageBox::No;
    druckenKlicken(dialog(), "Command1");
    ASSERT_EQ(fragen.size(), 1);
    EXPECT_EQ(fragen[0], QStringLiteral("Die Datei (1) y = x^2.pdf existiert bereits. "
                                        "Wollen Sie die bestehende Datei überschreiben?"));
    EXPECT_EQ(dateiBytes(pfad), QByteArray("alt"));
    EXPECT_TRUE(ohne.meldungen.isEmpty());

    antwort = QMessageBox::Yes;
    druckenKlicken(dialog(), "Command1");
    EXPECT_EQ(fragen.size(), 2);
    EXPECT_TRUE(dateiBytes(pfad).startsWith("%PDF"));
}

TEST_F(PdfDruck, UnschreibbareDateiWirdGemeldetUndNichtsHalbGeschrieben)
{
    blattMitXQuadrat();
    ohne.name = QStringLiteral("fehlt/blatt.pdf");
    druckenKlicken(dialog(), "Command1");
    ASSERT_EQ(ohne.meldungen.size(), 1);
    EXPECT_TRUE(ohne.meldungen[0].startsWith(QStringLiteral("Die Datei blatt.pdf konnte nicht gespeichert werden.\n")))
        << ohne.meldungen[0].toStdString();
    EXPECT_GT(ohne.meldungen[0].size(), QStringLiteral("Die Datei blatt.pdf konnte nicht gespeichert werden.\n").size());
    EXPECT_TRUE(QDir(ohne.arbeit.pfad()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
}

#ifdef Q_OS_UNIX
// While it lives, no file of the process grows beyond grenze bytes: a write
// past it fails (EFBIG), as on a disk that runs out of room after them.
class Dateigrenze {
public:
    explicit Dateigrenze(rlim_t grenze)
    {
        ::getrlimit(RLIMIT_FSIZE, &alt_);
        signal_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit neu = alt_;
        neu.rlim_cur = std::min(grenze, alt_.rlim_max);
        ::setrlimit(RLIMIT_FSIZE, &neu);
    }
    ~Dateigrenze()
    {
        ::setrlimit(RLIMIT_FSIZE, &alt_);
        std::signal(SIGXFSZ, signal_);
    }
    Dateigrenze(const Dateigrenze&) = delete;
    Dateigrenze& operator=(const Dateigrenze&) = delete;

private:
    rlimit alt_{};
    void (*signal_)(int) = SIG_DFL;
};

TEST_F(PdfDruck, UnvollstaendigerDruckLaesstDieAlteDateiStehen)
{
    blattMitXQuadrat();
    const QString pfad = ohne.arbeit.datei(QStringLiteral("(1) y = x^2.pdf"));
    druckenKlicken(dialog(), "Command1");
    const QByteArray alt = dateiBytes(pfad);
    ASSERT_EQ(pdfSeiten(alt), 1);
    ASSERT_GT(alt.size(), 4096);

    // The printer's file breaks off after so many bytes; the answer to the
    // overwrite question is Yes.
    for (const rlim_t grenze : {rlim_t(0), rlim_t(4096)}) {
        SCOPED_TRACE(grenze);
        druckScheitert(pfad, alt, [grenze] { return Dateigrenze(grenze); },
                       QStringLiteral("Beim Schreiben ist ein Fehler aufgetreten."));
    }

    // Without a bound the file is replaced by the whole printout.
    ohne.meldungen.clear();
    {
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("alt");
    }
    druckenKlicken(dialog(), "Command1");
    EXPECT_TRUE(ohne.meldungen.isEmpty()) << ohne.meldungen.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(pdfSeiten(dateiBytes(pfad)), 1);
    EXPECT_FALSE(dialogOffen());
}

// The disk fills up while the printout is written, or when it is flushed:
// the message names the full disk (or the quota) of the printout's own
// file, and the old file stays.
TEST_F(PdfDruck, VolleFestplatteBeimDruckenWirdBenannt)
{
    blattMitXQuadrat();
    const QString pfad = ohne.arbeit.datei(QStringLiteral("(1) y = x^2.pdf"));
    druckenKlicken(dialog(), "Command1");
    const QByteArray alt = dateiBytes(pfad);
    ASSERT_EQ(pdfSeiten(alt), 1);

    const struct {
        const char* name;
        Stufe stufe;
        int nummer;
    } faelle[] = {
        {"voll beim Schreiben", Stufe::Schreiben, ENOSPC},
        {"Kontingent beim Schreiben", Stufe::Schreiben, EDQUOT},
        {"voll beim Leeren", Stufe::Leeren, ENOSPC},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        druckScheitert(pfad, alt, [&f] { return Schreibfehler(f.stufe, f.nummer); },
                       dateigrundText(Dateigrund::DatentraegerVoll, false));
    }
}
#endif


TEST_F(PdfDruck, TextDesTexFenstersWirdEinePdfSeite)
{
    TexTextForm* t = texTextZeigen(QStringLiteral("\\begin{picture}(10,10)\r\n\\put(1,1){\\line(1,0){5}}\r\n"
                                                  "\\end{picture}\r\n"));
    ASSERT_NE(t, nullptr);
    druckenKlicken(t, "Command3");
    EXPECT_EQ(ohne.vorschlaege, QStringList{QStringLiteral("TEX - Script.pdf")});
    ASSERT_EQ(ohne.pdfDateien().size(), 1);
    const QByteArray pdf = dateiBytes(ohne.pdfDateien().front());
    EXPECT_EQ(pdfSeiten(pdf), 1);
    // Three lines of text.
    EXPECT_EQ(pdfInhalt(pdf).count("BT\n"), 3);
    EXPECT_TRUE(fragen.isEmpty());
}

TEST_F(PdfDruck, VorschlagIstDieBeschriftungDesDruckendenFensters)
{
    // A window inside the main window: its own caption, not the main one's.
    QWidget haupt;
    haupt.setWindowTitle(QStringLiteral("Kurvanix"));
    QWidget rahmen(&haupt);
    auto* fenster = new QWidget(&rahmen);
    fenster->setWindowTitle(QStringLiteral("3D-Grafik"));
    auto* knopf = new QPushButton(fenster);
    ohne.abbrechen = true;
    for (QWidget* eltern : {static_cast<QWidget*>(knopf), fenster, &rahmen})
        EXPECT_EQ(druckjobOderMeldung(eltern), nullptr);
    EXPECT_EQ(ohne.vorschlaege, (QStringList{QStringLiteral("3D-Grafik.pdf"), QStringLiteral("3D-Grafik.pdf"),
                                             QStringLiteral("Kurvanix.pdf")}));
    EXPECT_TRUE(ohne.meldungen.isEmpty());
}

TEST(Pdfvorschlag, TitelWirdDateiname)
{
    const struct {
        const char* titel;
        const char* name;
    } faelle[] = {
        {"(1) y = x^2", "(1) y = x^2.pdf"},
        {"y = 1/x", "y = 1_x.pdf"},
        {"  3D-Grafik ", "3D-Grafik.pdf"},
        {"a\\b:c*d?e\"f<g>h|i", "a_b_c_d_e_f_g_h_i.pdf"},
        {"", "Kurvanix.pdf"},
        {"..", "Kurvanix.pdf"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(pdfVorschlag(QString::fromUtf8(f.titel)), QString::fromUtf8(f.name)) << f.titel;
}

} // namespace

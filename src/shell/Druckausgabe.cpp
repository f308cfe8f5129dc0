#include "shell/Druckausgabe.h"

#include "common/Arbeitsordner.h"
#include "common/Dateizugriff.h"
#include "shell/Rueckfrage.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryFile>

#include <string>
#include <string_view>
#include <thread>
#include <vector>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace kx {

namespace {

// A printout as a PDF file is held whole before it is written; far above
// anything the program prints.
constexpr qint64 pdfGrenze = qint64(1) << 30;

QString dialogPdfdatei(QWidget* eltern, const QString& ordner, const QString& vorschlag)
{
    QFileDialog dlg(eltern);
    dlg.setWindowTitle(englischeOberflaeche() ? QStringLiteral("Print to PDF") : QStringLiteral("Als PDF drucken"));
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

Pdfdateiwahl& dateiwahl()
{
    static Pdfdateiwahl w = dialogPdfdatei;
    return w;
}

// The marks that frame a PDF file and its cross-reference table.
constexpr std::string_view pdfAnfang = "%PDF-";
constexpr std::string_view pdfEnde = "%%EOF";
constexpr std::string_view pdfVerweisanfang = "startxref";
constexpr std::string_view pdfVerweistabelle = "xref";
constexpr std::string_view pdfObjekt = " obj";
// The most digits an offset has (a file far above pdfGrenze).
constexpr size_t pdfVersatzZiffern = 15;
// How far " obj" may follow the offset: "<number> <generation> obj" with
// numbers of at most ten digits and a blank or two.
constexpr size_t pdfObjektkopf = 24;

bool pdfLeerzeichen(char c)
{
    return c == '\r' || c == '\n' || c == ' ';
}

// A PDF file is complete when it ends as the format ends a file: "%%EOF"
// after "startxref" and the offset of the cross-reference table, which lies
// inside the file. The second check after the printer's device: a printer
// that stopped part of the way leaves a file without that end (the painter
// reports success all the same).
bool pdfVollstaendig(const std::string& pdf)
{
    const std::string_view text(pdf);
    if (!text.starts_with(pdfAnfang))
        return false;
    size_t ende = text.size();
    while (ende > 0 && pdfLeerzeichen(text[ende - 1]))
        --ende;
    if (ende < pdfEnde.size() || text.substr(ende - pdfEnde.size(), pdfEnde.size()) != pdfEnde)
        return false;
    const size_t start = text.rfind(pdfVerweisanfang, ende - pdfEnde.size());
    if (start == std::string_view::npos)
        return false;
    size_t i = start + pdfVerweisanfang.size();
    while (i < ende && pdfLeerzeichen(text[i]))
        ++i;
    size_t versatz = 0;
    const size_t ziffern = i;
    for (; i < ende && text[i] >= '0' && text[i] <= '9' && i - ziffern < pdfVersatzZiffern; ++i)
        versatz = versatz * 10 + size_t(text[i] - '0');
    if (i == ziffern || versatz >= start)
        return false;
    // A table ("xref") or a stream object ("12 0 obj") stands there.
    if (text.substr(versatz).starts_with(pdfVerweistabelle))
        return true;
    return text[versatz] >= '0' && text[versatz] <= '9' && text.find(pdfObjekt, versatz) < versatz + pdfObjektkopf;
}

QString unvollstaendigText(const QString& ordner, Dateigrund g)
{
    const bool englisch = englischeOberflaeche();
    const QString ort = QDir::toNativeSeparators(ordner);
    return (englisch ? QStringLiteral("The printout remained incomplete in the folder for temporary files (%1). ")
                     : QString::fromUtf8("Die Druckausgabe blieb im Ordner für temporäre Dateien (%1) unvollständig. "))
               .arg(ort)
           + dateigrundText(g, englisch);
}

std::unique_ptr<QPrinter> pdfDrucker()
{
    auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
    p->setOutputFormat(QPrinter::PdfFormat);
    if (p->outputFormat() != QPrinter::PdfFormat)
        return nullptr;
    p->setPageSize(QPageSize(QPageSize::A4));
    return p;
}

} // namespace

#ifdef Q_OS_UNIX
// The device the PDF printer writes into: a pipe the printer opens by name,
// whose other end the program drains into the temporary file through the
// writer's device. The first write that fails keeps its reason (a full disk,
// a quota, a file-size limit); what follows is drained and dropped, so the
// printer never waits on a failed file.
class Druckgeraet {
public:
    // nullptr when the system gives no pipe or the file cannot be begun
    // (grund then says why).
    static std::unique_ptr<Druckgeraet> oeffnen(const QString& datei, Dateigrund& grund)
    {
        int enden[2];
        if (::pipe2(enden, O_CLOEXEC) != 0) {
            grund = Dateigrund::SchreibfehlerAnderer;
            return nullptr;
        }
        std::unique_ptr<Druckgeraet> g(new Druckgeraet(enden[0], enden[1], schreibgeraetFuer(datei)));
        grund = g->ziel_ ? g->ziel_->oeffnen() : Dateigrund::SchreibfehlerAnderer;
        if (grund != Dateigrund::Keiner)
            return nullptr;
        g->faden_ = std::thread([p = g.get()] { p->abfliessen(); });
        return g;
    }

    ~Druckgeraet()
    {
        schreibendeSchliessen();
        if (faden_.joinable())
            faden_.join();
        if (lesen_ >= 0)
            ::close(lesen_);
        if (ziel_ && !festgeschrieben_)
            ziel_->verwerfen();
    }
    Druckgeraet(const Druckgeraet&) = delete;
    Druckgeraet& operator=(const Druckgeraet&) = delete;

    // The name under which the printer opens the pipe.
    QString name() const { return QStringLiteral("/dev/fd/%1").arg(schreiben_); }

    // Once the printer has closed its end: everything it wrote is in the
    // file, or the reason of the first write that failed.
    Dateigrund schliessen()
    {
        schreibendeSchliessen();
        if (faden_.joinable())
            faden_.join();
        Dateigrund g = grund_;
        if (g == Dateigrund::Keiner)
            g = ziel_->leeren();
        if (g == Dateigrund::Keiner)
            g = ziel_->festschreiben();
        festgeschrieben_ = g == Dateigrund::Keiner;
        return g;
    }

private:
    Druckgeraet(int lesen, int schreiben, std::unique_ptr<Schreibgeraet> ziel)
        : lesen_(lesen), schreiben_(schreiben), ziel_(std::move(ziel))
    {
    }

    void schreibendeSchliessen()
    {
        if (schreiben_ >= 0)
            ::close(schreiben_);
        schreiben_ = -1;
    }

    // Runs until every writer of the pipe has closed it.
    void abfliessen()
    {
        std::vector<char> puffer(kStueck);
        for (;;) {
            const ssize_t n = ::read(lesen_, puffer.data(), puffer.size());
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                if (grund_ == Dateigrund::Keiner)
                    grund_ = Dateigrund::SchreibfehlerAnderer;
                return;
            }
            if (n == 0)
                return;
            if (grund_ == Dateigrund::Keiner)
                grund_ = ziel_->schreiben(std::string_view(puffer.data(), size_t(n)));
        }
    }

    // What one read of the pipe takes at most.
    static constexpr size_t kStueck = 64 * 1024;

    int lesen_;
    int schreiben_;
    std::unique_ptr<Schreibgeraet> ziel_;
    std::thread faden_;
    Dateigrund grund_ = Dateigrund::Keiner;  // the thread's alone until it has ended
    bool festgeschrieben_ = false;
};
#else
// Elsewhere the printer writes the temporary file itself.
class Druckgeraet {
};
#endif

QString keinDruckerText()
{
    return englischeOberflaeche() ? QStringLiteral("No printer is available.")
                                  : QStringLiteral("Es ist kein Drucker verfügbar.");
}

bool systemdruckerVorhanden()
{
    return !QPrinterInfo::availablePrinterNames().isEmpty();
}

bool standarddruckerVorhanden()
{
    return systemdruckerVorhanden() || pdfDrucker() != nullptr;
}

QString pdfVorschlag(const QString& titel)
{
    QString name;
    for (const QChar c : titel.trimmed())
        name += (c.isPrint() && !QStringLiteral("/\\:*?\"<>|").contains(c)) ? c : QLatin1Char('_');
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        name = QStringLiteral("Kurvanix");
    return name + QStringLiteral(".pdf");
}

void setzePdfdateiwahl(Pdfdateiwahl wahl)
{
    dateiwahl() = wahl ? std::move(wahl) : Pdfdateiwahl(dialogPdfdatei);
}

std::unique_ptr<Druckausgabe> Druckausgabe::oeffnen(QWidget* eltern, const QString& titel, QString* grund)
{
    std::unique_ptr<Druckausgabe> a(new Druckausgabe);
    if (systemdruckerVorhanden()) {
        a->drucker_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        return a;
    }
    a->drucker_ = pdfDrucker();
    if (!a->drucker_) {
        if (grund)
            *grund = keinDruckerText();
        return nullptr;
    }
    QString pfad = dateiwahl()(eltern, arbeitsordner(), pdfVorschlag(titel));
    if (pfad.isEmpty())
        return nullptr;
    pfad = QDir(arbeitsordner()).absoluteFilePath(pfad);
    if (!ueberschreibenErlaubt(pfad, QFileInfo(pfad).fileName(), [eltern](const QString& t, const QString& text) {
            return frageJaNein(eltern, t, text);
        }))
        return nullptr;
    // The printer writes into a file of its own; the safe writer puts it in
    // the chosen place when the printout is complete.
    a->zwischendatei_ = std::make_unique<QTemporaryFile>(QDir::temp().filePath(QStringLiteral("kurvanix-XXXXXX.pdf")));
    if (!a->zwischendatei_->open()) {
        if (grund)
            *grund = dateigrundText(Dateigrund::SchreibfehlerAnderer);
        return nullptr;
    }
    a->zwischendatei_->close();
#ifdef Q_OS_UNIX
    Dateigrund g = Dateigrund::Keiner;
    a->geraet_ = Druckgeraet::oeffnen(a->zwischendatei_->fileName(), g);
    if (!a->geraet_) {
        if (grund)
            *grund = dateigrundText(g);
        return nullptr;
    }
    a->drucker_->setOutputFileName(a->geraet_->name());
#else
    a->drucker_->setOutputFileName(a->zwischendatei_->fileName());
#endif
    a->ziel_ = pfad;
    return a;
}

Druckausgabe::~Druckausgabe()
{
    if (maler_ && maler_->isActive())
        maler_->end();
    // The printer has closed its end of the device; the device ends now.
    geraet_.reset();
}

QPainter* Druckausgabe::seiteBeginnen()
{
    if (!maler_)
        maler_ = std::make_unique<QPainter>();
    if (ziel_.isEmpty() || !maler_->isActive()) {
        if (maler_->isActive())
            maler_->end();
        if (!maler_->begin(drucker_.get()))
            return nullptr;
    } else if (!drucker_->newPage()) {
        return nullptr;
    }
    return maler_.get();
}

void Druckausgabe::seiteBeenden()
{
    // A system printer sends every page as a job of its own.
    if (ziel_.isEmpty() && maler_ && maler_->isActive())
        maler_->end();
}

bool Druckausgabe::abschliessen(QString* grund)
{
    const bool beendet = !(maler_ && maler_->isActive()) || maler_->end();
    if (ziel_.isEmpty())
        return true;
    // Where the printout stopped, the target is not touched: the old file
    // stays as it was.
    const QString ordner = QFileInfo(zwischendatei_->fileName()).absolutePath();
#ifdef Q_OS_UNIX
    if (const Dateigrund g = geraet_->schliessen(); g != Dateigrund::Keiner) {
        if (grund)
            *grund = unvollstaendigText(ordner, g);
        return false;
    }
#endif
    std::string bytes;
    Dateigrund g = beendet ? bytesLesen(zwischendatei_->fileName(), pdfGrenze, bytes) : Dateigrund::SchreibfehlerAnderer;
    if (g == Dateigrund::Keiner && !pdfVollstaendig(bytes)) {
        if (grund)
            *grund = unvollstaendigText(ordner, Dateigrund::SchreibfehlerAnderer);
        return false;
    }
    if (g == Dateigrund::Keiner)
        g = dateiSchreiben(ziel_, bytes);
    if (g != Dateigrund::Keiner) {
        if (grund)
            *grund = dateigrundText(g);
        return false;
    }
    return true;
}

} // namespace kx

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

// A PDF file is complete when it ends as the format ends a file: "%%EOF"
// after "startxref" and the offset of the cross-reference table, which lies
// inside the file. A printer whose writes failed part of the way leaves a
// file cut short, without that end (the painter reports success all the
// same).
bool pdfVollstaendig(const std::string& pdf)
{
    if (pdf.compare(0, 5, "%PDF-") != 0)
        return false;
    size_t ende = pdf.size();
    while (ende > 0 && (pdf[ende - 1] == '\r' || pdf[ende - 1] == '\n' || pdf[ende - 1] == ' '))
        --ende;
    static constexpr std::string_view eof = "%%EOF";
    if (ende < eof.size() || std::string_view(pdf).substr(ende - eof.size(), eof.size()) != eof)
        return false;
    const size_t start = pdf.rfind("startxref", ende - eof.size());
    if (start == std::string::npos)
        return false;
    size_t i = start + 9;
    while (i < ende && (pdf[i] == '\r' || pdf[i] == '\n' || pdf[i] == ' '))
        ++i;
    size_t versatz = 0;
    const size_t ziffern = i;
    for (; i < ende && pdf[i] >= '0' && pdf[i] <= '9' && i - ziffern < 15; ++i)
        versatz = versatz * 10 + size_t(pdf[i] - '0');
    if (i == ziffern || versatz >= start)
        return false;
    // A table ("xref") or a stream object ("12 0 obj") stands there.
    if (pdf.compare(versatz, 4, "xref") == 0)
        return true;
    return pdf[versatz] >= '0' && pdf[versatz] <= '9' && pdf.find(" obj", versatz) < versatz + 24;
}

// Why the printer could not write its file to the end: a piece written to
// the file now meets the same obstacle (a full disk, a quota), and its
// reason is that of the failed writes. Where it passes, the obstacle has
// gone meanwhile and only the failure itself can be named.
Dateigrund zwischendateiGrund(const QString& pfad)
{
#ifdef Q_OS_UNIX
    const int fd = ::open(QFile::encodeName(pfad).constData(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (fd < 0)
        return schreibgrundAusFehlernummer(errno);
    const std::string probe(64 * 1024, '\0');
    int nummer = 0;
    if (::write(fd, probe.data(), probe.size()) < 0 || ::fsync(fd) != 0)
        nummer = errno;
    ::close(fd);
    if (nummer != 0)
        return schreibgrundAusFehlernummer(nummer);
#else
    Q_UNUSED(pfad);
#endif
    return Dateigrund::SchreibfehlerAnderer;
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
    a->drucker_->setOutputFileName(a->zwischendatei_->fileName());
    a->ziel_ = pfad;
    return a;
}

Druckausgabe::~Druckausgabe()
{
    if (maler_ && maler_->isActive())
        maler_->end();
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
    std::string bytes;
    Dateigrund g = beendet ? bytesLesen(zwischendatei_->fileName(), pdfGrenze, bytes) : Dateigrund::SchreibfehlerAnderer;
    if (g == Dateigrund::Keiner && !pdfVollstaendig(bytes)) {
        // The target is not touched: the old file stays as it was.
        if (grund)
            *grund = unvollstaendigText(QFileInfo(zwischendatei_->fileName()).absolutePath(),
                                        zwischendateiGrund(zwischendatei_->fileName()));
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

#include "shell/Druckausgabe.h"

#include "common/Arbeitsordner.h"
#include "common/Dateizugriff.h"
#include "shell/Rueckfrage.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryFile>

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
    if (g == Dateigrund::Keiner && bytes.empty())
        g = Dateigrund::SchreibfehlerAnderer;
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

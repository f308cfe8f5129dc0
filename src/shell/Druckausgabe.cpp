#include "shell/Druckausgabe.h"

#include "common/Arbeitsordner.h"
#include "common/Dateizugriff.h"
#include "shell/Rueckfrage.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QIODevice>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kx {

namespace {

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
// The most digits an offset has.
constexpr size_t pdfVersatzZiffern = 15;
// How far " obj" may follow the start of its line: "<number> <generation>
// obj" with numbers of at most ten digits and a blank or two.
constexpr size_t pdfObjektkopf = 24;
// How much of the file's end is kept to find its last cross-reference
// offset: "startxref", the offset and "%%EOF", with room for line ends and
// blanks.
constexpr size_t pdfSchluss = 1024;

bool pdfLeerzeichen(char c)
{
    return c == '\r' || c == '\n' || c == ' ';
}

// Whether a PDF file, handed over piece by piece as it is written, is
// complete: it starts as the format starts a file and ends as it ends one,
// with "%%EOF" after "startxref" and the offset of the cross-reference
// table; at that offset, inside the file, a line starts with the table
// ("xref") or with a stream object ("12 0 obj"). A printer that stopped part
// of the way leaves a file without that end (its painter reports success
// all the same). Only the file's start, its end and the offsets of such
// lines are kept, not the file.
class Pdfpruefung {
public:
    void futter(std::string_view stueck)
    {
        if (anfang_.size() < pdfAnfang.size())
            anfang_ += stueck.substr(0, pdfAnfang.size() - anfang_.size());
        for (size_t i = 0; i < stueck.size(); ++i) {
            const char c = stueck[i];
            const bool zeilenende = c == '\n' || c == '\r';
            if (zeilenanfang_ && !zeilenende) {
                kopf_.clear();
                kopfBei_ = gelesen_ + i;
                sammeln_ = true;
            }
            if (sammeln_) {
                if (zeilenende || kopf_.size() == kopfLaenge) {
                    kopfAuswerten();
                    sammeln_ = false;
                } else {
                    kopf_ += c;
                }
            }
            zeilenanfang_ = zeilenende;
        }
        gelesen_ += stueck.size();
        schluss_ += stueck.size() > pdfSchluss ? stueck.substr(stueck.size() - pdfSchluss) : stueck;
        if (schluss_.size() > 2 * pdfSchluss)
            schluss_.erase(0, schluss_.size() - pdfSchluss);
    }

    bool vollstaendig()
    {
        if (sammeln_) {
            kopfAuswerten();
            sammeln_ = false;
        }
        if (anfang_ != pdfAnfang)
            return false;
        const std::string_view text(schluss_);
        // The offset in the file of the kept end's first byte.
        const std::uint64_t basis = gelesen_ - text.size();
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
        std::uint64_t versatz = 0;
        const size_t ziffern = i;
        for (; i < ende && text[i] >= '0' && text[i] <= '9' && i - ziffern < pdfVersatzZiffern; ++i)
            versatz = versatz * 10 + std::uint64_t(text[i] - '0');
        if (i == ziffern || versatz >= basis + start)
            return false;
        return std::binary_search(marken_.begin(), marken_.end(), versatz);
    }

private:
    // Enough of a line's start to tell a table or an object header.
    static constexpr size_t kopfLaenge = pdfObjektkopf + pdfObjekt.size() - 1;

    void kopfAuswerten()
    {
        const std::string_view k(kopf_);
        const bool tabelle = k.starts_with(pdfVerweistabelle);
        const bool objekt = !k.empty() && k[0] >= '0' && k[0] <= '9' && k.find(pdfObjekt) < pdfObjektkopf;
        if (tabelle || objekt)
            marken_.push_back(kopfBei_);
    }

    std::string anfang_;
    std::string schluss_;
    std::uint64_t gelesen_ = 0;
    // The offsets of the lines that start with a table or an object header,
    // in increasing order.
    std::vector<std::uint64_t> marken_;
    std::string kopf_;
    std::uint64_t kopfBei_ = 0;
    bool sammeln_ = false;
    bool zeilenanfang_ = true;
};

QString unvollstaendigText(Dateigrund g)
{
    const bool englisch = englischeOberflaeche();
    return (englisch ? QStringLiteral("The printout remained incomplete. ")
                     : QString::fromUtf8("Die Druckausgabe blieb unvollständig. "))
           + dateigrundText(g, englisch);
}

QString dateiFehlerText(const QString& pfad, const QString& grund)
{
    return speichernFehlerMeldung(QFileInfo(pfad).fileName(), grund, englischeOberflaeche()).text;
}

} // namespace

// The PDF file of a printout as it is written: every byte goes once, as it
// comes, into the safe writer of the chosen file, which puts the file in its
// place only when the printout is complete. The first write that fails
// keeps its reason (a full disk, a quota, a file-size limit); what follows
// is dropped.
class Pdfschreiber {
public:
    // Begins the file on the writer's device; nullptr, and grund set, when
    // it cannot be begun.
    static std::unique_ptr<Pdfschreiber> oeffnen(std::unique_ptr<Schreibgeraet> ziel, Dateigrund& grund)
    {
        std::unique_ptr<Pdfschreiber> s(new Pdfschreiber(std::move(ziel)));
        grund = s->ziel_ ? s->ziel_->oeffnen() : Dateigrund::SchreibfehlerAnderer;
        if (grund != Dateigrund::Keiner) {
            if (s->ziel_)
                s->ziel_->verwerfen();
            s->ziel_.reset();
            return nullptr;
        }
        return s;
    }
    ~Pdfschreiber()
    {
        if (ziel_ && !festgeschrieben_)
            ziel_->verwerfen();
    }
    Pdfschreiber(const Pdfschreiber&) = delete;
    Pdfschreiber& operator=(const Pdfschreiber&) = delete;

    void schreiben(std::string_view bytes)
    {
        if (grund_ != Dateigrund::Keiner)
            return;
        pruefung_.futter(bytes);
        grund_ = ziel_->schreiben(bytes);
    }
    // A failure of the printout that was not a write (a painter that did not
    // end).
    void scheitern(Dateigrund g)
    {
        if (grund_ == Dateigrund::Keiner)
            grund_ = g;
    }

    // Once every byte is in: the file in its place, or why not. unvollstaendig
    // tells whether the printout stopped before its end (a write that failed,
    // a file that does not end as a PDF file ends, or that did not reach the
    // disk); then the old file stays as it was.
    Dateigrund abschliessen(bool& unvollstaendig)
    {
        unvollstaendig = true;
        Dateigrund g = grund_;
        if (g == Dateigrund::Keiner && !pruefung_.vollstaendig())
            g = Dateigrund::SchreibfehlerAnderer;
        if (g == Dateigrund::Keiner)
            g = ziel_->leeren();
        if (g != Dateigrund::Keiner)
            return g;
        unvollstaendig = false;
        g = ziel_->festschreiben();
        festgeschrieben_ = g == Dateigrund::Keiner;
        return g;
    }

private:
    explicit Pdfschreiber(std::unique_ptr<Schreibgeraet> ziel) : ziel_(std::move(ziel)) {}

    std::unique_ptr<Schreibgeraet> ziel_;
    Pdfpruefung pruefung_;
    Dateigrund grund_ = Dateigrund::Keiner;
    bool festgeschrieben_ = false;
};

// The device the PDF writer writes into: every byte goes as it comes into
// the PDF file's writer, which keeps the first failure and hands it to the
// one safe writer (dateiSchreibgeraet). Opening it opens no file: it only
// sets the device's mode.
class Pdfgeraet final : public QIODevice {
public:
    explicit Pdfgeraet(Pdfschreiber* schreiber) : schreiber_(schreiber)
    {
        open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* daten, qint64 n) override
    {
        schreiber_->schreiben(std::string_view(daten, size_t(n)));
        return n;
    }

private:
    Pdfschreiber* schreiber_;
};

QString keinDruckerText()
{
    return englischeOberflaeche() ? QStringLiteral("No printer is available.")
                                  : QStringLiteral("Es ist kein Drucker verfügbar.");
}

QString druckerAntwortetNichtText()
{
    return englischeOberflaeche()
               ? QStringLiteral("The printer does not answer: the print service does not name its printers. "
                                "Check the print service or the network to the print server.")
               : QStringLiteral("Der Drucker antwortet nicht: Der Druckdienst nennt seine Drucker nicht. "
                                "Prüfen Sie den Druckdienst oder das Netz zum Druckserver.");
}

bool systemdruckerVorhanden()
{
    const std::optional<Druckerliste> l = druckerliste();
    return l && !l->namen.isEmpty();
}

bool standarddruckerVorhanden()
{
    // Without a system printer a PDF file stands in, which needs no more.
    return druckerliste().has_value();
}

void aufloesungSetzen(QPagedPaintDevice& geraet, int dpi)
{
    if (auto* p = dynamic_cast<QPrinter*>(&geraet))
        p->setResolution(dpi);
    else if (auto* w = dynamic_cast<QPdfWriter*>(&geraet))
        w->setResolution(dpi);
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
    const auto beginn = std::chrono::steady_clock::now();
    const std::optional<Druckerliste> liste = druckerliste();
    if (!liste) {
        if (grund)
            *grund = druckerAntwortetNichtText();
        return nullptr;
    }
    std::unique_ptr<Druckausgabe> a(new Druckausgabe);
    if (!liste->namen.isEmpty()) {
        std::optional<std::unique_ptr<QPrinter>> drucker = systemdrucker(beginn);
        if (!drucker || !*drucker) {
            if (grund)
                *grund = drucker ? keinDruckerText() : druckerAntwortetNichtText();
            return nullptr;
        }
        a->drucker_ = std::move(*drucker);
        a->geraet_ = a->drucker_.get();
        return a;
    }
    QString pfad = dateiwahl()(eltern, arbeitsordner(), pdfVorschlag(titel));
    if (pfad.isEmpty())
        return nullptr;
    pfad = QDir(arbeitsordner()).absoluteFilePath(pfad);
    if (!ueberschreibenErlaubt(pfad, QFileInfo(pfad).fileName(), [eltern](const QString& t, const QString& text) {
            return frageJaNein(eltern, t, text);
        }))
        return nullptr;
    Dateigrund g = Dateigrund::Keiner;
    a->schreiber_ = Pdfschreiber::oeffnen(schreibgeraetFuer(pfad), g);
    if (!a->schreiber_) {
        if (grund)
            *grund = dateiFehlerText(pfad, dateigrundText(g));
        return nullptr;
    }
    a->pdfgeraet_ = std::make_unique<Pdfgeraet>(a->schreiber_.get());
    a->pdf_ = std::make_unique<QPdfWriter>(a->pdfgeraet_.get());
    a->pdf_->setPageSize(QPageSize(QPageSize::A4));
    a->geraet_ = a->pdf_.get();
    a->ziel_ = pfad;
    return a;
}

Druckausgabe::~Druckausgabe()
{
    if (ziel_.isEmpty())
        jobSenden();
    else if (maler_ && maler_->isActive())
        maler_->end();
    maler_.reset();
    // A file not written to its end is dropped.
    pdf_.reset();
    pdfgeraet_.reset();
    schreiber_.reset();
}

void Druckausgabe::jobSenden()
{
    if (!maler_ || !maler_->isActive())
        return;
    std::optional<Druckjobende> ende = druckjobSenden(std::move(drucker_), std::move(maler_));
    if (!ende) {
        antwortetNicht_ = true;
        geraet_ = nullptr;
        return;
    }
    drucker_ = std::move(ende->drucker);
    maler_ = std::move(ende->maler);
}

QPainter* Druckausgabe::seiteBeginnen()
{
    if (antwortetNicht_)
        return nullptr;
    if (!maler_)
        maler_ = std::make_unique<QPainter>();
    if (ziel_.isEmpty() || !maler_->isActive()) {
        if (maler_->isActive())
            jobSenden();
        if (antwortetNicht_ || !maler_->begin(geraet_))
            return nullptr;
    } else if (!geraet_->newPage()) {
        return nullptr;
    }
    return maler_.get();
}

void Druckausgabe::seiteBeenden()
{
    // A system printer sends every page as a job of its own.
    if (ziel_.isEmpty())
        jobSenden();
}

bool Druckausgabe::abschliessen(QString* grund)
{
    if (ziel_.isEmpty()) {
        jobSenden();
        if (!antwortetNicht_)
            return true;
        if (grund)
            *grund = druckerAntwortetNichtText();
        return false;
    }
    const bool beendet = !(maler_ && maler_->isActive()) || maler_->end();
    // The writer has handed over every byte as it wrote it.
    if (!beendet)
        schreiber_->scheitern(Dateigrund::SchreibfehlerAnderer);
    // Where the printout stopped, the target is not touched: the old file
    // stays as it was.
    bool unvollstaendig = false;
    const Dateigrund g = schreiber_->abschliessen(unvollstaendig);
    if (g == Dateigrund::Keiner)
        return true;
    if (grund)
        *grund = unvollstaendig ? unvollstaendigText(g) : dateigrundText(g);
    return false;
}

} // namespace kx

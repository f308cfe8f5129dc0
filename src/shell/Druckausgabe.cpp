#include "shell/Druckausgabe.h"

#include "common/Arbeitsordner.h"
#include "common/Dateizugriff.h"
#include "shell/Rueckfrage.h"

#include <QDir>
#include <QFile>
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

} // namespace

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

namespace {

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

QString keinDruckerText()
{
    return englischeOberflaeche() ? QStringLiteral("No printer is available.")
                                  : QStringLiteral("Es ist kein Drucker verfügbar.");
}

QString druckerAntwortetNichtText(Druckfrage frage)
{
    const bool englisch = englischeOberflaeche();
    QString was;
    switch (frage) {
    case Druckfrage::Liste:
        was = englisch ? QStringLiteral("the print service does not name its printers.")
                       : QStringLiteral("Der Druckdienst nennt seine Drucker nicht.");
        break;
    case Druckfrage::Drucker:
        was = englisch ? QStringLiteral("the print service does not set up the default printer.")
                       : QStringLiteral("Der Druckdienst richtet den Standarddrucker nicht ein.");
        break;
    case Druckfrage::Auftrag:
        was = englisch ? QStringLiteral("the print service does not confirm the print job.")
                       : QStringLiteral("Der Druckdienst bestätigt den Druckauftrag nicht.");
        break;
    }
    return englisch ? QStringLiteral("The printer does not answer: ") + was
                          + QStringLiteral(" Check the print service or the network to the print server.")
                    : QStringLiteral("Der Drucker antwortet nicht: ") + was
                          + QStringLiteral(" Prüfen Sie den Druckdienst oder das Netz zum Druckserver.");
}

QString kopienUebergebenText(int uebergeben, int kopien)
{
    return englischeOberflaeche()
               ? QStringLiteral("Handed to the print service: %1 of %2 copies.").arg(uebergeben).arg(kopien)
               : QStringLiteral("Dem Druckdienst übergeben: %1 von %2 Kopien.").arg(uebergeben).arg(kopien);
}

QString pdfAngebotText(Druckfrage frage)
{
    return druckerAntwortetNichtText(frage)
           + (englischeOberflaeche() ? QStringLiteral("\n\nSave the printout as a PDF file instead?")
                                     : QStringLiteral("\n\nSoll die Druckausgabe stattdessen als PDF-Datei "
                                                      "gespeichert werden?"));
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

namespace {

// A printout on a system printer: every page is a job of its own, ended and
// sent off the interface's thread.
class Druckerausgabe final : public Druckausgabe {
public:
    Druckerausgabe(Drucksystem& system, std::unique_ptr<QPrinter> d) : system_(system), drucker_(std::move(d)) {}
    ~Druckerausgabe() override { jobSenden(); }

    QPagedPaintDevice& geraet() override { return *drucker_; }
    void aufloesungSetzen(int dpi) override { drucker_->setResolution(dpi); }
    bool antwortetNicht() const override { return antwortetNicht_; }

    QPainter* seiteBeginnen() override
    {
        if (!maler_)
            maler_ = std::make_unique<QPainter>();
        jobSenden();
        if (antwortetNicht_ || !maler_->begin(drucker_.get()))
            return nullptr;
        return maler_.get();
    }
    void seiteBeenden() override { jobSenden(); }

    bool abschliessen(QString* grund) override
    {
        jobSenden();
        if (!antwortetNicht_)
            return true;
        if (grund)
            *grund = druckerAntwortetNichtText(Druckfrage::Auftrag);
        return false;
    }
    QString abschlussMeldung(const QString& grund) const override { return grund; }

private:
    // Ends the job on the printer and sends it.
    void jobSenden()
    {
        if (!maler_ || !maler_->isActive())
            return;
        std::optional<Druckjobende> ende = system_.senden(std::move(drucker_), std::move(maler_));
        if (!ende) {
            antwortetNicht_ = true;
            return;
        }
        drucker_ = std::move(ende->drucker);
        maler_ = std::move(ende->maler);
    }

    Drucksystem& system_;
    std::unique_ptr<QPrinter> drucker_;
    std::unique_ptr<QPainter> maler_;
    bool antwortetNicht_ = false;
};

// A printout into a PDF file: the pages follow each other, and the file
// takes its place when the printout ends complete.
class Pdfausgabe final : public Druckausgabe {
public:
    Pdfausgabe(std::unique_ptr<Dateistrom> datei, const QString& pfad)
        : pruefung_(std::make_unique<Pdfpruefung>()), datei_(std::move(datei)), pfad_(pfad)
    {
        datei_->setzeBeobachter([p = pruefung_.get()](std::string_view stueck) { p->futter(stueck); });
        pdf_ = std::make_unique<QPdfWriter>(datei_.get());
        pdf_->setPageSize(QPageSize(QPageSize::A4));
    }
    ~Pdfausgabe() override
    {
        if (maler_.isActive())
            maler_.end();
        // A file not written to its end is dropped.
        pdf_.reset();
        datei_.reset();
    }

    QPagedPaintDevice& geraet() override { return *pdf_; }
    void aufloesungSetzen(int dpi) override { pdf_->setResolution(dpi); }

    QPainter* seiteBeginnen() override
    {
        if (!maler_.isActive())
            return maler_.begin(pdf_.get()) ? &maler_ : nullptr;
        return pdf_->newPage() ? &maler_ : nullptr;
    }
    void seiteBeenden() override {}

    bool abschliessen(QString* grund) override
    {
        const bool beendet = !maler_.isActive() || maler_.end();
        // The writer has handed over every byte as it wrote it. A painter
        // that did not end, or a file that does not end as a PDF file ends,
        // is a printout that stopped before its end.
        if (!beendet || !pruefung_->vollstaendig())
            datei_->scheitern(Dateigrund::SchreibfehlerAnderer);
        // Where the printout stopped, the target is not touched: the old
        // file stays as it was.
        const Dateigrund g = datei_->abschliessen();
        if (g == Dateigrund::Keiner)
            return true;
        if (grund)
            *grund = datei_->festschreibenVersucht() ? dateigrundText(g) : unvollstaendigText(g);
        return false;
    }
    QString abschlussMeldung(const QString& grund) const override { return dateiFehlerText(pfad_, grund); }

private:
    std::unique_ptr<Pdfpruefung> pruefung_;
    std::unique_ptr<Dateistrom> datei_;
    std::unique_ptr<QPdfWriter> pdf_;
    QPainter maler_;
    QString pfad_;
};

// The PDF file of a printout, asked for now; nullptr when the user cancels
// (grund stays empty) or the file cannot be begun.
std::unique_ptr<Druckausgabe> pdfausgabeOeffnen(Drucksystem& system, QWidget* eltern, const QString& titel,
                                                QString* grund)
{
    QString pfad = system.pdfdatei(eltern, arbeitsordner(), pdfVorschlag(titel));
    if (pfad.isEmpty())
        return nullptr;
    pfad = QDir(arbeitsordner()).absoluteFilePath(pfad);
    if (!ueberschreibenErlaubt(pfad, QFileInfo(pfad).fileName(), [eltern](const QString& t, const QString& text) {
            return frageJaNein(eltern, t, text);
        }))
        return nullptr;
    Dateigrund g = Dateigrund::Keiner;
    std::unique_ptr<Dateistrom> datei = Dateistrom::oeffnen(pfad, g);
    if (!datei) {
        if (grund)
            *grund = dateiFehlerText(pfad, dateigrundText(g));
        return nullptr;
    }
    return std::make_unique<Pdfausgabe>(std::move(datei), pfad);
}

// The print system has not answered frage: the user is told so and may have
// the printout as a PDF file instead.
std::unique_ptr<Druckausgabe> pdfStattDrucker(Drucksystem& system, QWidget* eltern, const QString& titel,
                                              Druckfrage frage, QString* grund)
{
    if (!frageJaNein(eltern, QStringLiteral("Kurvanix"), pdfAngebotText(frage)))
        return nullptr;
    return pdfausgabeOeffnen(system, eltern, titel, grund);
}

} // namespace

std::unique_ptr<Druckausgabe> Druckausgabe::oeffnen(QWidget* eltern, const QString& titel, QString* grund)
{
    Drucksystem* gefunden = drucksystem();
    if (!gefunden) {
        if (grund)
            *grund = keinDruckerText();
        return nullptr;
    }
    Drucksystem& system = *gefunden;
    const auto beginn = std::chrono::steady_clock::now();
    const std::optional<Druckerliste> liste = system.liste();
    if (!liste)
        return pdfStattDrucker(system, eltern, titel, Druckfrage::Liste, grund);
    if (liste->namen.isEmpty())
        return pdfausgabeOeffnen(system, eltern, titel, grund);
    std::optional<std::unique_ptr<QPrinter>> drucker = system.drucker(beginn);
    if (!drucker)
        return pdfStattDrucker(system, eltern, titel, Druckfrage::Drucker, grund);
    if (!*drucker) {
        if (grund)
            *grund = keinDruckerText();
        return nullptr;
    }
    return std::make_unique<Druckerausgabe>(system, std::move(*drucker));
}

} // namespace kx

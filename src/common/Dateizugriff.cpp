/*
 * Reads and writes files and gives each failure a Dateigrund with a German or English text. A
 * write asks a replaceable source for a Schreibgeraet, by default a Dateigeraet built on
 * QSaveFile. Dateistrom wraps that device as a QIODevice, and the calls must come in order:
 * oeffnen, then writes, then abschliessen, which flushes and then commits. A stream destroyed
 * without a successful commit discards its work, so the old file stays. A read opens the file,
 * takes it in 64 KiB pieces under a byte bound and feeds either a Zeilenteiler or a byte buffer;
 * the caller's output is replaced only when the whole read succeeds.
 */
#include "common/Dateizugriff.h"

#include "common/Oberflaechensprache.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace kx {

namespace {

// This stays empty until schreibgeraetquelleSetzen fills it; while it is empty, schreibgeraetFuer
// falls back to the real file device.
Schreibgeraetquelle& geraetequelle()
{
    static Schreibgeraetquelle quelle;
    return quelle;
}

#ifdef Q_OS_UNIX
// What the system answers when asked whether pfad may be written: the medium
// read-only (EROFS) or the permission missing (EACCES); Keiner when it may.
Dateigrund schreibrechtFragen(const QString& pfad, Dateigrund ohneRecht)
{
    // When access fails, errno tells a read-only medium apart from every other refusal, and all
    // those other refusals are reported as ohneRecht.
    if (::access(QFile::encodeName(pfad).constData(), W_OK) == 0)
        return Dateigrund::Keiner;
    return errno == EROFS ? Dateigrund::DatentraegerSchreibgeschuetzt : ohneRecht;
}
#endif

// Why QSaveFile could not start: it gives no system error number, so the
// folder and the file are looked at and the system is asked.
Dateigrund oeffnenFehlgeschlagen(const QString& pfad)
{
#ifdef Q_OS_UNIX
    // A name the system cannot look up at all: it says so by its number.
    if (::access(QFile::encodeName(pfad).constData(), F_OK) != 0 && errno == ENAMETOOLONG)
        return Dateigrund::NameZuLang;
#endif
    // The checks run in a fixed order: a missing folder first, then a folder standing in the
    // file's place, then the folder's rights, then the file's.
    const QFileInfo datei(pfad);
    const QFileInfo ordner(datei.absolutePath());
    if (!ordner.exists() || !ordner.isDir())
        return Dateigrund::OrdnerFehlt;
    if (datei.isDir())
        return Dateigrund::OrdnerStattDatei;
#ifdef Q_OS_UNIX
    // QSaveFile writes its temporary file into the folder, so the folder's right to be written
    // decides even when the target file already exists.
    if (const Dateigrund g = schreibrechtFragen(ordner.absoluteFilePath(), Dateigrund::OrdnerSchreibgeschuetzt);
        g != Dateigrund::Keiner)
        return g;
    if (datei.exists())
        if (const Dateigrund g = schreibrechtFragen(datei.absoluteFilePath(), Dateigrund::DateiSchreibgeschuetzt);
            g != Dateigrund::Keiner)
            return g;
    // When neither the folder nor the file explains the failure, the generic write error remains.
    return Dateigrund::SchreibfehlerAnderer;
#else
    if (datei.exists() && !datei.isWritable())
        return Dateigrund::DateiSchreibgeschuetzt;
    if (!ordner.isWritable())
        return Dateigrund::OrdnerSchreibgeschuetzt;
    return Dateigrund::SchreibfehlerAnderer;
#endif
}

// A real file: QSaveFile keeps the target until commit() renames the
// temporary file over it. The bytes go straight to the temporary file's
// descriptor, so that a failing write gives its own error number; Qt's
// buffer is not used.
class Dateigeraet final : public Schreibgeraet {
public:
    // Only the target name is stored here; nothing is opened until oeffnen.
    explicit Dateigeraet(const QString& pfad) : pfad_(pfad), datei_(pfad) {}

    Dateigrund oeffnen() override
    {
        if (!datei_.open(QIODevice::WriteOnly))
            return oeffnenFehlgeschlagen(pfad_);
        return Dateigrund::Keiner;
    }

    Dateigrund schreiben(std::string_view bytes) override
    {
#ifdef Q_OS_UNIX
        // ::write may take fewer bytes than offered, so the loop moves on by n and retries after
        // EINTR. For example, 100 bytes written as 60 and then 40 end with rest at 0. A return of
        // 0 is treated as a failure so the loop cannot spin forever.
        const int fd = datei_.handle();
        const char* p = bytes.data();
        size_t rest = bytes.size();
        while (rest > 0) {
            const ssize_t n = ::write(fd, p, rest);
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                return schreibgrundAusFehlernummer(errno);
            }
            if (n == 0)
                return Dateigrund::SchreibfehlerAnderer;
            p += n;
            rest -= size_t(n);
        }
        return Dateigrund::Keiner;
#else
        // Without a system error number, any short write counts as a generic write error.
        const qint64 n = qint64(bytes.size());
        if (n > 0 && datei_.write(bytes.data(), n) != n)
            return Dateigrund::SchreibfehlerAnderer;
        return Dateigrund::Keiner;
#endif
    }

    Dateigrund leeren() override
    {
        // flush and error() catch a device error from earlier writes. Under Unix an fsync failure
        // is mapped by its errno, except EINVAL, which marks a descriptor that cannot be synced
        // and is not counted as a failure.
        if (!datei_.flush() || datei_.error() != QFileDevice::NoError)
            return Dateigrund::SchreibfehlerAnderer;
#ifdef Q_OS_UNIX
        // commit() syncs too but ignores what the sync reports.
        if (::fsync(datei_.handle()) != 0 && errno != EINVAL)
            return schreibgrundAusFehlernummer(errno);
#endif
        return Dateigrund::Keiner;
    }

    Dateigrund festschreiben() override
    {
        // errno is cleared so that a failed commit which sets no number maps to Keiner and falls
        // through to looking at the path.
        errno = 0;
        if (datei_.commit())
            return Dateigrund::Keiner;
        // The rename failed: the reason is its error number where that
        // names one (a name too long, the file held by another program),
        // else what the folder and the file show now; a failure that
        // neither explains is no lock.
        if (const Dateigrund g = schreibgrundAusFehlernummer(errno);
            g != Dateigrund::Keiner && g != Dateigrund::SchreibfehlerAnderer)
            return g;
        return oeffnenFehlgeschlagen(pfad_);
    }

    // Removes the temporary file; the target file is left untouched.
    void verwerfen() override { datei_.cancelWriting(); }

private:
    QString pfad_;
    QSaveFile datei_;
};

// ENOTDIR counts as a missing file, because a part of the path is not a folder.
Dateigrund oeffnenZumLesen(QFile& f)
{
#ifdef Q_OS_UNIX
    // Opened without waiting (a pipe would wait for a writer) and judged by
    // what was opened: a look at the path before opening could meet another
    // file than the one the open then finds there.
    const int fd = ::open(QFile::encodeName(f.fileName()).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        switch (errno) {
        case ENOENT:
        case ENOTDIR:
            return Dateigrund::DateiFehlt;
        case EACCES:
        case EPERM:
            return Dateigrund::KeineLeseberechtigung;
        case EISDIR:
            return Dateigrund::OrdnerStattDatei;
        case ENAMETOOLONG:
            return Dateigrund::NameZuLang;
        default:
            return Dateigrund::LesefehlerAnderer;
        }
    }
    // The type comes from fstat on the descriptor that was opened, not from the path.
    struct stat st {};
    Dateigrund art = Dateigrund::Keiner;
    if (::fstat(fd, &st) != 0)
        art = Dateigrund::LesefehlerAnderer;
    else if (S_ISDIR(st.st_mode))
        art = Dateigrund::OrdnerStattDatei;
    else if (!S_ISREG(st.st_mode))
        art = Dateigrund::KeineGewoehnlicheDatei;
    // An ordinary file is read as usual, waiting for the disk where it must.
    else if (const int schalter = ::fcntl(fd, F_GETFL); schalter < 0 || ::fcntl(fd, F_SETFL, schalter & ~O_NONBLOCK) < 0)
        art = Dateigrund::LesefehlerAnderer;
    else if (!f.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        art = Dateigrund::LesefehlerAnderer;
    else
        return Dateigrund::Keiner;
    ::close(fd);
    // On success the descriptor belongs to f, which closes it through AutoCloseHandle; every other
    // branch comes here after closing it.
    return art;
#else
    // Looked at before opening: a folder opens on some systems.
    const QFileInfo fi(f.fileName());
    // Here only an existing entry can be judged before opening.
    if (fi.exists()) {
        if (fi.isDir())
            return Dateigrund::OrdnerStattDatei;
        if (!fi.isFile())
            return Dateigrund::KeineGewoehnlicheDatei;
    }
    if (f.open(QIODevice::ReadOnly))
        return Dateigrund::Keiner;
    // After a failed open, existence and then readability choose the reason.
    if (!fi.exists())
        return Dateigrund::DateiFehlt;
    if (!fi.isReadable())
        return Dateigrund::KeineLeseberechtigung;
    return Dateigrund::LesefehlerAnderer;
#endif
}

// The empty line also counts as blank.
bool nurLeer(const std::string& zeile)
{
    for (char c : zeile)
        if (c != ' ' && c != '\t')
            return false;
    return true;
}

// Reads the file piece by piece and hands each piece on; stops at the byte
// bound or when nimm says so.
template <class Nimm>
Dateigrund stueckweiseLesen(const QString& pfad, qint64 hoechstens, Nimm&& nimm)
{
    QFile f(pfad);
    if (const Dateigrund g = oeffnenZumLesen(f); g != Dateigrund::Keiner)
        return g;
    // A plain file that is larger than allowed is refused unread.
    if (!f.isSequential() && f.size() > hoechstens)
        return Dateigrund::ZuGross;
    // A sequential device has no size known in advance, so it is bounded by the running count
    // instead. With hoechstens 100000, pieces of 65536 and 34464 bytes pass, and one more byte
    // gives ZuGross.
    constexpr qint64 stueckgroesse = 64 * 1024;
    std::string puffer(size_t(stueckgroesse), '\0');
    qint64 gelesen = 0;
    for (;;) {
        const qint64 n = f.read(puffer.data(), stueckgroesse);
        if (n < 0)
            return Dateigrund::LesefehlerAnderer;
        if (n == 0)
            break;
        gelesen += n;
        if (gelesen > hoechstens)
            return Dateigrund::ZuGross;
        // When the consumer stops, for example at a line bound, the result is reported as ZuGross.
        if (!nimm(std::string_view(puffer.data(), size_t(n))))
            return Dateigrund::ZuGross;
    }
    return Dateigrund::Keiner;
}

} // namespace

QString dateigrundText(Dateigrund grund)
{
    // The language is the current interface language.
    return dateigrundText(grund, englischeOberflaeche());
}

QString dateigrundText(Dateigrund grund, bool englisch)
{
    struct Text {
        const char* de;
        const char* en;
    };
    // The texts are UTF-8 literals, so umlauts survive the conversion.
    auto t = [englisch](Text x) { return QString::fromUtf8(englisch ? x.en : x.de); };
    switch (grund) {
    case Dateigrund::Keiner:
        return QString();
    case Dateigrund::DatentraegerVoll:
        return t({"Der Datenträger ist voll.", "The disk is full."});
    case Dateigrund::OrdnerSchreibgeschuetzt:
        return t({"In den Ordner kann nicht geschrieben werden (keine Schreibberechtigung).",
                  "The folder cannot be written to (no permission)."});
    case Dateigrund::DateiSchreibgeschuetzt:
        return t({"Die Datei ist schreibgeschützt.", "The file is write-protected."});
    case Dateigrund::DatentraegerSchreibgeschuetzt:
        return t({"Der Datenträger ist schreibgeschützt: auf ihm kann nichts gespeichert werden.",
                  "The medium is read-only: nothing can be saved on it."});
    case Dateigrund::OrdnerFehlt:
        return t({"Der Ordner existiert nicht.", "The folder does not exist."});
    case Dateigrund::DateiGesperrt:
        return t({"Die Datei ist von einem anderen Programm gesperrt.",
                  "The file is locked by another program."});
    case Dateigrund::SchreibfehlerAnderer:
        return t({"Beim Schreiben ist ein Fehler aufgetreten.", "An error occurred while writing."});
    case Dateigrund::OrdnerStattDatei:
        return t({"Ein Ordner trägt den Namen der Datei.", "A folder has the name of the file."});
    case Dateigrund::NameZuLang:
        return t({"Der Name der Datei ist länger, als das System erlaubt.",
                  "The name of the file is longer than the system allows."});
    case Dateigrund::DateiFehlt:
        return t({"Die Datei existiert nicht.", "The file does not exist."});
    case Dateigrund::KeineLeseberechtigung:
        return t({"Die Datei darf nicht gelesen werden (keine Berechtigung).",
                  "The file may not be read (no permission)."});
    case Dateigrund::KeineGewoehnlicheDatei:
        return t({"Unter dem Namen der Datei steht keine gewöhnliche Datei (sondern z. B. eine Pipe oder ein Gerät).",
                  "The name of the file belongs to something other than an ordinary file (such as a pipe or a device)."});
    case Dateigrund::ZuGross:
        return t({"Die Datei ist größer, als ihr Format erlaubt.",
                  "The file is larger than its format allows."});
    case Dateigrund::Beschaedigt:
        return t({"Die Datei ist beschädigt.", "The file is damaged."});
    case Dateigrund::LesefehlerAnderer:
        return t({"Beim Lesen ist ein Fehler aufgetreten.", "An error occurred while reading."});
    }
    // Reached only for a value outside the listed enumerators.
    return QString();
}

// Maps a system error number to a write reason. EACCES and EPERM blame the folder, and ENOSPC and
// EDQUOT both mean a full disk. Any number not listed gives SchreibfehlerAnderer; EEXIST, for
// example, is not listed.
Dateigrund schreibgrundAusFehlernummer(int nummer)
{
    switch (nummer) {
    // 0 maps to Keiner, so callers can pass errno without checking it first.
    case 0:
        return Dateigrund::Keiner;
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
        return Dateigrund::DatentraegerVoll;
    case EACCES:
    case EPERM:
        return Dateigrund::OrdnerSchreibgeschuetzt;
    case EROFS:
        return Dateigrund::DatentraegerSchreibgeschuetzt;
    case EISDIR:
        return Dateigrund::OrdnerStattDatei;
    case ENAMETOOLONG:
        return Dateigrund::NameZuLang;
    case ENOENT:
    case ENOTDIR:
        return Dateigrund::OrdnerFehlt;
    case EBUSY:
    case ETXTBSY:
    case EAGAIN:
#if defined(EWOULDBLOCK) && EWOULDBLOCK != EAGAIN
    // This is a separate label only where its value differs from EAGAIN; otherwise the two case
    // labels would collide.
    case EWOULDBLOCK:
#endif
        return Dateigrund::DateiGesperrt;
    default:
        return Dateigrund::SchreibfehlerAnderer;
    }
}

namespace {

// This stays empty until ordnermacherSetzen sets it, and while it is empty ordnerMachen is used.
Ordnermacher& ordnermacher()
{
    static Ordnermacher macher;
    return macher;
}

// Returns 0 or an error number. Under Unix the mode 0777 is reduced by the umask. Elsewhere there
// is no errno, so an existing path gives EEXIST and any other failure gives EACCES.
int ordnerMachen(const QString& ordner)
{
#ifdef Q_OS_UNIX
    return ::mkdir(QFile::encodeName(ordner).constData(), 0777) == 0 ? 0 : errno;
#else
    return QDir().mkdir(ordner) ? 0 : (QFileInfo::exists(ordner) ? EEXIST : EACCES);
#endif
}

} // namespace

void ordnermacherSetzen(Ordnermacher macher)
{
    // Setting an empty function brings back ordnerMachen, because the call site tests the function
    // before use.
    ordnermacher() = std::move(macher);
}

Dateigrund ordnerAnlegen(const QString& pfad)
{
    // Absolute and cleaned, so the walk upward ends at the root.
    const QString ziel = QDir::cleanPath(QDir(pfad).absolutePath());
    // The folders that are missing, the uppermost first.
    QStringList fehlend;
    // Walks upward until a path exists or the root is passed. With /a existing and target /a/b/c,
    // fehlend becomes [/a/b, /a/b/c].
    for (QString p = ziel; !QFileInfo::exists(p);) {
        fehlend.prepend(p);
        const QString oben = QFileInfo(p).absolutePath();
        if (oben == p)
            break;
        p = oben;
    }
    for (const QString& o : fehlend) {
        // The folders are made from the top down, each one only after its parent exists.
        const int nummer = ordnermacher() ? ordnermacher()(o) : ordnerMachen(o);
        // Made meanwhile by another is as good.
        if (nummer != 0 && !(nummer == EEXIST && QFileInfo(o).isDir()))
            return schreibgrundAusFehlernummer(nummer);
    }
    // A file standing at the target leaves fehlend empty and fails here, as EEXIST mapped to
    // SchreibfehlerAnderer.
    return QFileInfo(ziel).isDir() ? Dateigrund::Keiner : schreibgrundAusFehlernummer(EEXIST);
}

std::unique_ptr<Schreibgeraet> dateiSchreibgeraet(const QString& pfad)
{
    return std::make_unique<Dateigeraet>(pfad);
}

void schreibgeraetquelleSetzen(Schreibgeraetquelle quelle)
{
    geraetequelle() = std::move(quelle);
}

std::unique_ptr<Schreibgeraet> schreibgeraetFuer(const QString& pfad)
{
    const Schreibgeraetquelle& quelle = geraetequelle();
    // A source that has been set wins over the real file device.
    return quelle ? quelle(pfad) : dateiSchreibgeraet(pfad);
}

Dateistrom::Dateistrom(std::unique_ptr<Schreibgeraet> ziel) : ziel_(std::move(ziel)) {}

std::unique_ptr<Dateistrom> Dateistrom::oeffnen(const QString& pfad, Dateigrund& grund)
{
    // An empty path, or a source that returns no device, gives SchreibfehlerAnderer.
    std::unique_ptr<Schreibgeraet> ziel = pfad.isEmpty() ? nullptr : schreibgeraetFuer(pfad);
    if (!ziel) {
        grund = Dateigrund::SchreibfehlerAnderer;
        return nullptr;
    }
    grund = ziel->oeffnen();
    if (grund != Dateigrund::Keiner) {
        // The device is discarded even after a failed open, so no temporary state is left behind.
        ziel->verwerfen();
        return nullptr;
    }
    std::unique_ptr<Dateistrom> s(new Dateistrom(std::move(ziel)));
    // The device's own mode: the bytes go to the safe writer's device, not
    // to a file of the device's own.
    s->QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    return s;
}

Dateistrom::~Dateistrom()
{
    // Covers both a stream that was never finished and one whose commit failed.
    if (!festgeschrieben_)
        ziel_->verwerfen();
}

void Dateistrom::setzeBeobachter(std::function<void(std::string_view)> beobachter)
{
    beobachter_ = std::move(beobachter);
}

void Dateistrom::scheitern(Dateigrund g)
{
    // Only the first failure is kept; later ones do not overwrite it.
    if (grund_ == Dateigrund::Keiner)
        grund_ = g;
}

// Returns n in every case, so QIODevice::write never reports a short write. The observer sees each
// piece before it goes to the device.
qint64 Dateistrom::writeData(const char* daten, qint64 n)
{
    // After a failure the bytes are taken and dropped: the writer finishes
    // its work, and abschliessen() names the failure.
    if (grund_ == Dateigrund::Keiner) {
        const std::string_view stueck(daten, size_t(n));
        if (beobachter_)
            beobachter_(stueck);
        grund_ = ziel_->schreiben(stueck);
    }
    return n;
}

// A pending failure skips both flushing and commit. A flush failure skips the commit.
// festschreibenVersucht_ is set only when the commit is actually tried.
Dateigrund Dateistrom::abschliessen()
{
    Dateigrund g = grund_;
    if (g == Dateigrund::Keiner)
        g = ziel_->leeren();
    if (g != Dateigrund::Keiner)
        return g;
    festschreibenVersucht_ = true;
    g = ziel_->festschreiben();
    festgeschrieben_ = g == Dateigrund::Keiner;
    return g;
}

// The bytes go out in one write. On any failure the stream's destructor discards the temporary
// file.
Dateigrund dateiSchreiben(const QString& pfad, std::string_view bytes)
{
    Dateigrund g = Dateigrund::Keiner;
    std::unique_ptr<Dateistrom> strom = Dateistrom::oeffnen(pfad, g);
    if (!strom)
        return g;
    strom->write(bytes.data(), qint64(bytes.size()));
    return strom->abschliessen();
}

Dateimeldung speichernFehlerMeldung(const QString& name, const QString& grund, bool englisch)
{
    // An empty reason adds no second line.
    const QString zusatz = grund.isEmpty() ? QString() : QStringLiteral("\n") + grund;
    if (englisch)
        return {QStringLiteral("Error while saving"),
                QStringLiteral("The file ") + name + QStringLiteral(" could not be saved.") + zusatz};
    return {QStringLiteral("Fehler beim Speichern"),
            QStringLiteral("Die Datei ") + name + QStringLiteral(" konnte nicht gespeichert werden.") + zusatz};
}

// ---------------------------------------------------------------------------

bool Zeilenteiler::futter(std::string_view stueck, const std::function<bool(std::string&&)>& zeile)
{
    // angefangen_ carries an unfinished line from one piece to the next, and nachCr_ remembers a
    // CR at the end of a line. For the pieces "a\r" and "\nb", the first gives "a"; the second
    // skips its LF and keeps "b" for ende.
    size_t start = 0;
    for (size_t i = 0; i < stueck.size(); ++i) {
        const char c = stueck[i];
        if (c == '\n' && nachCr_ && i == start && angefangen_.empty()) {
            // The LF of a CR LF whose CR ended the line already.
            nachCr_ = false;
            start = i + 1;
            continue;
        }
        // Any other character after a CR means no LF pairs with it, so a lone CR ends a line on
        // its own.
        nachCr_ = false;
        if (c != '\n' && c != '\r')
            continue;
        angefangen_.append(stueck.substr(start, i - start));
        start = i + 1;
        if (c == '\r')
            nachCr_ = true;
        if (!zeile(std::move(angefangen_)))
            return false;
        angefangen_.clear();
    }
    // The text after the last line end waits for the next piece or for ende.
    angefangen_.append(stueck.substr(start));
    return true;
}

bool Zeilenteiler::ende(const std::function<bool(std::string&&)>& zeile)
{
    nachCr_ = false;
    // An empty remainder gives no line, so "a\n" yields only "a".
    if (angefangen_.empty())
        return true;
    const bool weiter = zeile(std::move(angefangen_));
    angefangen_.clear();
    return weiter;
}

Dateigrund zeilenLesen(const QString& pfad, const Lesegrenze& grenze, std::vector<std::string>& zeilen)
{
    std::vector<std::string> neu;
    qint64 anzahl = 0;
    int leerDanach = 0;
    // Beyond grenze.zeilen lines only blank lines are taken, at most leerzeilenDanach of them, and
    // zeilen 0 means no line bound. With zeilen 2 and leerzeilenDanach 1, a third blank line is
    // kept, while a fourth blank line or any non-blank third line stops the read.
    const auto nimm = [&](std::string&& z) {
        ++anzahl;
        if (grenze.zeilen > 0 && anzahl > grenze.zeilen && (!nurLeer(z) || ++leerDanach > grenze.leerzeilenDanach))
            return false;
        neu.push_back(std::move(z));
        return true;
    };
    Zeilenteiler teiler;
    Dateigrund g = stueckweiseLesen(pfad, grenze.bytes,
                                    [&](std::string_view stueck) { return teiler.futter(stueck, nimm); });
    // A rejected last line counts as too large, like any other rejected line.
    if (g == Dateigrund::Keiner && !teiler.ende(nimm))
        g = Dateigrund::ZuGross;
    // On failure the caller's lines stay as they were.
    if (g == Dateigrund::Keiner)
        zeilen = std::move(neu);
    return g;
}

Dateigrund bytesLesen(const QString& pfad, qint64 hoechstens, std::string& daten)
{
    std::string neu;
    const Dateigrund g = stueckweiseLesen(pfad, hoechstens, [&](std::string_view stueck) {
        neu.append(stueck);
        return true;
    });
    // As with lines, daten changes only when the whole read succeeds.
    if (g == Dateigrund::Keiner)
        daten = std::move(neu);
    return g;
}

// A missing path or a folder allows the write without asking. With no question function the answer
// is no; otherwise the user is asked in the interface language.
bool ueberschreibenErlaubt(const QString& pfad, const QString& name, const Dateifrage& frage)
{
    const QFileInfo fi(pfad);
    if (!fi.exists() || fi.isDir())
        return true;
    if (!frage)
        return false;
    if (englischeOberflaeche())
        return frage(QStringLiteral("Overwrite file"),
                     QStringLiteral("The file %1 already exists. Do you want to overwrite the existing file?").arg(name));
    return frage(QStringLiteral("Datei überschreiben"),
                 QStringLiteral("Die Datei ") + name + QStringLiteral(" existiert bereits. ")
                     + QStringLiteral("Wollen Sie die bestehende Datei überschreiben?"));
}

} // namespace kx

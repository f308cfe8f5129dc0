/*
 * Sets up the work folder and finds files in it. The folder path comes from an environment
 * variable, else from Qt's writable application data location, else from a hidden folder in the
 * home folder. arbeitsordnerEinrichten creates that folder and copies each shipped data file that
 * is missing there. It then makes the folder the current directory, so relative paths given to
 * DateiVorhanden resolve inside it once that call has succeeded. The remaining helpers build paths
 * in the folder, match names regardless of case and test whether a file can be read.
 */
#include "common/Arbeitsordner.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace kx {

QString arbeitsordner()
{
    // A variable that is set but empty counts as unset; cleanPath turns "a//b/" into "a/b".
    const QByteArray env = qgetenv("KURVANIX_HOME");
    if (!env.isEmpty())
        return QDir::cleanPath(QString::fromLocal8Bit(env));
    QString p = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // writableLocation can return an empty text on a platform that offers no such location.
    if (p.isEmpty())
        p = QDir::home().filePath(QStringLiteral(".kurvanix"));
    return QDir::cleanPath(p);
}

namespace {

// A shipped file is read whole before it is written; none comes near this.
constexpr qint64 kMitgelieferteDateiHoechstens = 64 * 1024 * 1024;

// Gathers every file below von, hidden ones and those in subfolders included, before copying any
// of them. A target that already exists, even as a folder, is skipped. A failure records the
// relative name and its first reason, and the loop goes on with the next file.
std::vector<Kopierfehler> kopiereFehlende(const QString& von, const QString& nach)
{
    std::vector<Kopierfehler> fehler;
    QDir quelle(von);
    QDirIterator it(von, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    QStringList dateien;
    while (it.hasNext())
        dateien << it.next();
    // Sorting gives the stable data-folder order that nichtKopiert promises.
    dateien.sort();
    for (const QString& datei : dateien) {
        const QString rel = quelle.relativeFilePath(datei);
        const QString ziel = QDir(nach).filePath(rel);
        if (QFileInfo::exists(ziel))
            continue;
        std::string inhalt;
        // Reading, making the folder and writing each run only while the step before gave Keiner,
        // so the first failing step names the reason.
        Dateigrund grund = bytesLesen(datei, kMitgelieferteDateiHoechstens, inhalt);
        if (grund == Dateigrund::Keiner)
            grund = ordnerAnlegen(QFileInfo(ziel).absolutePath());
        if (grund == Dateigrund::Keiner)
            grund = dateiSchreiben(ziel, inhalt);
        if (grund != Dateigrund::Keiner)
            fehler.push_back({rel, grund});
    }
    return fehler;
}

} // namespace

Arbeitsordnerstand arbeitsordnerEinrichten(const QString& dataDir)
{
    Arbeitsordnerstand stand;
    const QString ordner = arbeitsordner();
    stand.grund = ordnerAnlegen(ordner);
    // When the folder cannot be made, nothing is copied and bereit stays false.
    if (stand.grund != Dateigrund::Keiner)
        return stand;
    QString daten = dataDir;
    if (daten.isEmpty()) {
        const QString beiProgramm = QCoreApplication::applicationDirPath();
        // The folder beside the program is tried before ../share/kurvanix/data, and the first one
        // that exists is used.
        for (const QString& kandidat : {beiProgramm + QStringLiteral("/data"),
                                        beiProgramm + QStringLiteral("/../share/kurvanix/data")}) {
            if (QFileInfo(kandidat).isDir()) {
                daten = kandidat;
                break;
            }
        }
    }
    if (!daten.isEmpty() && QFileInfo(daten).isDir())
        stand.nichtKopiert = kopiereFehlende(daten, ordner);
    // setCurrent reports only a bool, so errno is cleared first. A failure that leaves errno at 0
    // is read as EIO, which maps to SchreibfehlerAnderer rather than Keiner.
    errno = 0;
    stand.bereit = QDir::setCurrent(ordner);
    if (!stand.bereit)
        stand.grund = schreibgrundAusFehlernummer(errno != 0 ? errno : EIO);
    return stand;
}

QString kopierfehlerText(const QString& ordner, const std::vector<Kopierfehler>& fehler, bool englisch)
{
    QString text = englisch
                       ? QStringLiteral("These files shipped with Kurvanix could not be copied into the work folder %1:")
                       : QString::fromUtf8("Diese mit Kurvanix gelieferten Dateien konnten nicht in den Arbeitsordner "
                                           "%1 kopiert werden:");
    text = text.arg(QDir::toNativeSeparators(ordner));
    for (const Kopierfehler& f : fehler)
        text += QStringLiteral("\n") + f.datei + QStringLiteral(": ") + dateigrundText(f.grund, englisch);
    return text;
}

QString imArbeitsordner(const QString& name)
{
    return QDir(arbeitsordner()).filePath(name);
}

QString dateiOhneGrossKlein(const QString& ordner, const QString& name)
{
    QDir d(ordner);
    // An exact match wins. Otherwise the first entry in listing order that matches without regard
    // to case is returned, and that entry may be a folder.
    if (QFileInfo::exists(d.filePath(name)))
        return d.filePath(name);
    const QStringList alle = d.entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& e : alle)
        if (e.compare(name, Qt::CaseInsensitive) == 0)
            return d.filePath(e);
    return QString();
}

int DateiVorhanden(const QString& pfad)
{
    // An empty name or a folder gives 0 before anything is opened.
    if (pfad.isEmpty() || QFileInfo(pfad).isDir())
        return 0;
#ifdef Q_OS_UNIX
    // Opened without waiting: a pipe of that name would keep the question
    // waiting for a writer.
    const int fd = ::open(QFile::encodeName(pfad).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return 0;
    ::close(fd);
    return 1;
#else
    // Elsewhere, opening read-only and closing again is the whole test.
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    f.close();
    return 1;
#endif
}

} // namespace kx

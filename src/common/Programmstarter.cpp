/*
 * Turns a sibling program's name into an executable path, looking first beside this program and
 * then on the system search path, and starts it detached with the work folder as its working
 * directory. Files and addresses go to the system's default handler instead.
 */
#include "common/Programmstarter.h"

#include "common/Arbeitsordner.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include <algorithm>

namespace kx {

namespace {

// "C:\\X\\GRADIX6.EXE" -> "gradix6": the file name without ".exe", lower case.
QString programmName(const QString& name)
{
    QString n = name.trimmed();
    // Cuts after whichever separator comes last, so both slash styles work; when neither is
    // present both give -1 and the whole name stays.
    const qsizetype schnitt = std::max(n.lastIndexOf('/'), n.lastIndexOf('\\'));
    if (schnitt >= 0)
        n = n.mid(schnitt + 1);
    n = n.toLower();
    if (n.endsWith(QLatin1String(".exe")))
        n.chop(4);
    return n;
}

bool ausfuehrbar(const QString& pfad)
{
    const QFileInfo fi(pfad);
    return fi.isFile() && fi.isExecutable();
}

} // namespace

QString programmFinden(const QString& name)
{
    const QString n = programmName(name);
    if (n.isEmpty())
        return {};
    const QDir eigen(QCoreApplication::applicationDirPath());
    const QString hier = eigen.absoluteFilePath(n);
    if (ausfuehrbar(hier))
        return hier;
#ifdef Q_OS_WIN
    // The name was stripped of ".exe", so on Windows the file beside this program is tried again
    // with the extension.
    if (ausfuehrbar(hier + QLatin1String(".exe")))
        return hier + QLatin1String(".exe");
#endif
    return QStandardPaths::findExecutable(n);
}

bool programmStarten(const QString& name, const QStringList& argumente)
{
    const QString programm = programmFinden(name);
    if (programm.isEmpty())
        return false;
    const QString ordner = arbeitsordner();
    QDir().mkpath(ordner); // a missing working directory would fail the start
    return QProcess::startDetached(programm, argumente, ordner);
}

bool dateiOeffnen(const QString& pfad)
{
    if (pfad.isEmpty())
        return false;
    const QFileInfo fi(pfad);
    // A missing file is refused here rather than passed on to the desktop handler.
    if (!fi.exists())
        return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(fi.absoluteFilePath()));
}

bool adresseOeffnen(const QUrl& adresse)
{
    if (!adresse.isValid() || adresse.isEmpty())
        return false;
    return QDesktopServices::openUrl(adresse);
}

} // namespace kx

#pragma once
// The work folder of a harness: a temporary folder made KURVANIX_HOME for the
// run, so that nothing a reader or writer does reaches the user's own folder.
// It lies in memory where the system offers that (/dev/shm): the safe writer
// flushes every file to its disk, which on a real disk would cost more than
// the reading that is fuzzed.
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtGlobal>

namespace kxfuzz {

inline QString fuzzArbeitsordner()
{
    static QTemporaryDir ordner(QFileInfo(QStringLiteral("/dev/shm")).isWritable()
                                    ? QStringLiteral("/dev/shm/kurvanix-fuzz-XXXXXX")
                                    : QDir::tempPath() + QStringLiteral("/kurvanix-fuzz-XXXXXX"));
    static const bool gesetzt = qputenv("KURVANIX_HOME", ordner.path().toLocal8Bit());
    (void)gesetzt;
    return ordner.path();
}

} // namespace kxfuzz

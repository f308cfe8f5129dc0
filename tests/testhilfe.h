#pragma once
// Small helpers shared by the tests.
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QString>
#include <ostream>

// Readable failure messages for Qt texts.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace kxtest {

// The bytes of a file, empty when it cannot be read.
inline QByteArray dateiBytes(const QString& pfad)
{
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

// Pins the default locale for the lifetime of the object.
class LocaleWahl {
public:
    explicit LocaleWahl(const QLocale& l) : alt_(QLocale()) { QLocale::setDefault(l); }
    ~LocaleWahl() { QLocale::setDefault(alt_); }
    LocaleWahl(const LocaleWahl&) = delete;
    LocaleWahl& operator=(const LocaleWahl&) = delete;
private:
    QLocale alt_;
};

inline QLocale deutsch() { return QLocale(QLocale::German, QLocale::Germany); }

// A temporary work folder: sets KURVANIX_HOME to it while the object lives.
class Arbeitsordner {
public:
    Arbeitsordner() : alt_(qgetenv("KURVANIX_HOME")) { qputenv("KURVANIX_HOME", dir_.path().toLocal8Bit()); }
    ~Arbeitsordner() { if (alt_.isEmpty()) qunsetenv("KURVANIX_HOME"); else qputenv("KURVANIX_HOME", alt_); }
    QString pfad() const { return dir_.path(); }
    QString datei(const QString& name) const { return dir_.path() + "/" + name; }
private:
    QTemporaryDir dir_;
    QByteArray alt_;
};

} // namespace kxtest

#define KX_FIXTURE(rel) (QStringLiteral(KX_SOURCE_DIR) + "/tests/" + rel)

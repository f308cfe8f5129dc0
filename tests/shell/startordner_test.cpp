// The work folder at start on a disk that cannot take every shipped file:
// the files that could not be copied are named with their reason, through
// the shell's message, in the interface language; the others are there.
#include "common/Arbeitsordner.h"
#include "schreibfehler.h"
#include "shell/Kleinfenster.h"
#include "shell/Startordner.h"
#include "testhilfe.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <cerrno>

namespace {

struct Meldung {
    QMessageBox::Icon art;
    QString titel;
    QString text;
};

// The shipped files, relative to the data folder, sorted.
QStringList mitgelieferte(const QString& daten)
{
    QStringList dateien;
    QDirIterator it(daten, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        dateien << QDir(daten).relativeFilePath(it.next());
    dateien.sort();
    return dateien;
}

// While it lives, the copies into files whose names the test chose fail as
// on a full disk when they are flushed; the others are written.
class VolleStellen {
public:
    explicit VolleStellen(QStringList namen)
    {
        kx::schreibgeraetquelleSetzen([namen](const QString& pfad) -> std::unique_ptr<kx::Schreibgeraet> {
            for (const QString& n : namen)
                if (pfad.endsWith(QLatin1Char('/') + n))
                    return std::make_unique<kxtest::Fehlergeraet>(pfad, kxtest::Stufe::Leeren, ENOSPC);
            return kx::dateiSchreibgeraet(pfad);
        });
    }
    ~VolleStellen() { kx::schreibgeraetquelleSetzen({}); }
    VolleStellen(const VolleStellen&) = delete;
    VolleStellen& operator=(const VolleStellen&) = delete;
};

} // namespace

TEST(Startordner, NichtKopierteDateienWerdenMitGrundGenannt)
{
    const QString daten = kxtest::quelle() + QStringLiteral("/data");
    const QStringList alle = mitgelieferte(daten);
    // The pages of the formula tables, which fill a nearly full disk first.
    QStringList scheitern;
    for (const QString& d : alle)
        if (d.startsWith(QStringLiteral("lexiva/")))
            scheitern << d;
    ASSERT_GE(scheitern.size(), 2);
    const QString vorher = QDir::currentPath();
    struct Sprache {
        kx::Oberflaechensprache sprache;
        const char* kopf;
        const char* grund;
    };
    const Sprache sprachen[] = {
        {kx::Oberflaechensprache::Deutsch,
         "Diese mit Kurvanix gelieferten Dateien konnten nicht in den Arbeitsordner %1 kopiert werden:",
         "Der Datenträger ist voll."},
        {kx::Oberflaechensprache::Englisch,
         "These files shipped with Kurvanix could not be copied into the work folder %1:", "The disk is full."},
    };
    for (const Sprache& s : sprachen) {
        SCOPED_TRACE(s.grund);
        kx::oberflaechenspracheSetzen(s.sprache);
        kxtest::Arbeitsordner home;
        std::vector<Meldung> meldungen;
        kx::setzeShellMeldung([&meldungen](QMessageBox::Icon art, const QString& titel, const QString& text) {
            meldungen.push_back({art, titel, text});
        });
        {
            VolleStellen voll(scheitern);
            ASSERT_TRUE(kx::arbeitsordnerBeimStart(daten));
        }
        QString erwartet = QString::fromUtf8(s.kopf).arg(QDir::toNativeSeparators(home.pfad()));
        for (const QString& d : scheitern)
            erwartet += QLatin1Char('\n') + d + QStringLiteral(": ") + QString::fromUtf8(s.grund);
        ASSERT_EQ(meldungen.size(), 1u);
        EXPECT_EQ(meldungen[0].art, QMessageBox::Warning);
        EXPECT_EQ(meldungen[0].titel, QStringLiteral("Kurvanix"));
        EXPECT_EQ(meldungen[0].text, erwartet);
        for (const QString& d : alle)
            EXPECT_EQ(QFileInfo::exists(home.datei(d)), !scheitern.contains(d)) << d.toStdString();

        // The next start with room on the disk copies what is missing and
        // says nothing.
        meldungen.clear();
        ASSERT_TRUE(kx::arbeitsordnerBeimStart(daten));
        EXPECT_TRUE(meldungen.empty());
        for (const QString& d : alle)
            EXPECT_EQ(kxtest::dateiBytes(home.datei(d)), kxtest::dateiBytes(daten + QLatin1Char('/') + d))
                << d.toStdString();
        kx::setzeShellMeldung({});
        QDir::setCurrent(vorher);
    }
    kx::oberflaechenspracheSetzen(kx::Oberflaechensprache::Deutsch);
}

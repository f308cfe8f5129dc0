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

// While it lives, the folders whose paths end as the test chose cannot be
// made: their making fails with the error number given; the others are
// made.
class FehlendeOrdner {
public:
    FehlendeOrdner(QString ende, int nummer)
    {
        kx::ordnermacherSetzen([ende, nummer](const QString& ordner) {
            if (ordner.endsWith(ende))
                return nummer;
            return QDir().mkdir(ordner) ? 0 : EEXIST;
        });
    }
    ~FehlendeOrdner() { kx::ordnermacherSetzen({}); }
    FehlendeOrdner(const FehlendeOrdner&) = delete;
    FehlendeOrdner& operator=(const FehlendeOrdner&) = delete;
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

// A folder that cannot be made at the first start is named with the reason
// its error number gives, as the writer words it: a full disk is a full
// disk, a missing permission a missing permission. A subfolder of the
// shipped files names every file in it with that reason; the work folder
// itself is named with its reason, and the start stops. German and English.
TEST(Startordner, OrdnerOhneRaumOderRechtMitGrundGenannt)
{
    const QString daten = kxtest::quelle() + QStringLiteral("/data");
    QStringList imUnterordner;
    for (const QString& d : mitgelieferte(daten))
        if (d.startsWith(QStringLiteral("lexiva/")))
            imUnterordner << d;
    ASSERT_GE(imUnterordner.size(), 2);
    const QString vorher = QDir::currentPath();
    const struct {
        int nummer;
        const char* de;
        const char* en;
    } gruende[] = {
        {ENOSPC, "Der Datenträger ist voll.", "The disk is full."},
        {EDQUOT, "Der Datenträger ist voll.", "The disk is full."},
        {EACCES, "In den Ordner kann nicht geschrieben werden (keine Schreibberechtigung).",
         "The folder cannot be written to (no permission)."},
        {EROFS, "Der Datenträger ist schreibgeschützt: auf ihm kann nichts gespeichert werden.",
         "The medium is read-only: nothing can be saved on it."},
    };
    for (const kx::Oberflaechensprache sprache : {kx::Oberflaechensprache::Deutsch, kx::Oberflaechensprache::Englisch})
        for (const auto& g : gruende) {
            const bool englisch = sprache == kx::Oberflaechensprache::Englisch;
            const QString grund = QString::fromUtf8(englisch ? g.en : g.de);
            SCOPED_TRACE(grund.toStdString());
            kx::oberflaechenspracheSetzen(sprache);
            std::vector<Meldung> meldungen;
            kx::setzeShellMeldung([&meldungen](QMessageBox::Icon art, const QString& titel, const QString& text) {
                meldungen.push_back({art, titel, text});
            });

            // The subfolder of the formula tables.
            {
                kxtest::Arbeitsordner home;
                {
                    FehlendeOrdner fehlt(QStringLiteral("/lexiva"), g.nummer);
                    ASSERT_TRUE(kx::arbeitsordnerBeimStart(daten));
                }
                QString erwartet =
                    (englisch ? QStringLiteral("These files shipped with Kurvanix could not be copied into the work "
                                               "folder %1:")
                              : QStringLiteral("Diese mit Kurvanix gelieferten Dateien konnten nicht in den "
                                               "Arbeitsordner %1 kopiert werden:"))
                        .arg(QDir::toNativeSeparators(home.pfad()));
                for (const QString& d : imUnterordner)
                    erwartet += QLatin1Char('\n') + d + QStringLiteral(": ") + grund;
                ASSERT_EQ(meldungen.size(), 1u);
                EXPECT_EQ(meldungen[0].art, QMessageBox::Warning);
                EXPECT_EQ(meldungen[0].text, erwartet);
                EXPECT_FALSE(QFileInfo::exists(home.datei(QStringLiteral("lexiva"))));
                QDir::setCurrent(vorher);
            }

            // The work folder itself, two levels below an existing one.
            meldungen.clear();
            {
                kxtest::Arbeitsordner oben;
                const QString ordner = oben.datei(QStringLiteral("neu/kurvanix"));
                const QByteArray alt = qgetenv("KURVANIX_HOME");
                qputenv("KURVANIX_HOME", QFile::encodeName(ordner));
                {
                    FehlendeOrdner fehlt(QStringLiteral("/neu"), g.nummer);
                    EXPECT_FALSE(kx::arbeitsordnerBeimStart(daten));
                }
                qputenv("KURVANIX_HOME", alt);
                ASSERT_EQ(meldungen.size(), 1u);
                EXPECT_EQ(meldungen[0].art, QMessageBox::Critical);
                EXPECT_EQ(meldungen[0].titel, QStringLiteral("Kurvanix"));
                EXPECT_EQ(meldungen[0].text, (englisch ? QStringLiteral("The work folder could not be created:\n")
                                                       : QStringLiteral("Der Arbeitsordner konnte nicht angelegt "
                                                                        "werden:\n"))
                                                 + QDir::toNativeSeparators(ordner) + QLatin1Char('\n') + grund);
                EXPECT_FALSE(QFileInfo::exists(oben.datei(QStringLiteral("neu"))));
                QDir::setCurrent(vorher);
            }
            kx::setzeShellMeldung({});
        }
    kx::oberflaechenspracheSetzen(kx::Oberflaechensprache::Deutsch);
}

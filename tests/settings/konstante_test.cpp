// The user constants window and its file "NeuFunktion.txt".
#include "settings/Konstante.h"
#include "analysis/Eingabeterm.h"
#include "common/Cp1252.h"
#include "render/Graph.h"
#include "shell/Profil.h"
#include "shell/Rueckfrage.h"
#include "term/TermAuswerten.h"
#include "schreibfehler.h"
#include "testhilfe.h"

#include <QFile>
#include <QLineEdit>
#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>

using namespace kx;

namespace {

class KonstanteTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        shellZustandZuruecksetzen();
        termZustand().fehlerFlag = 0;
        // "S&peichern" writes the current profile too.
        standardProfilSetzen(shellZustand());
        shellZustand().profilPfad = home.datei(QStringLiteral("Kurvanix.pro"));
        setzeNachrichtenersatz([this](QMessageBox& box) {
            meldungen << box.windowTitle() + "|" + box.text();
            return QMessageBox::Ok;
        });
    }
    void TearDown() override
    {
        setzeNachrichtenersatz({});
        shellZustandZuruecksetzen();
        termZustand().fehlerFlag = 0;
    }
    void dateiSchreiben(const QByteArray& inhalt)
    {
        QFile f(home.datei(QStringLiteral("NeuFunktion.txt")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
    }

    kxtest::Arbeitsordner home;
    QStringList meldungen;
};

TEST_F(KonstanteTest, LeereFelderGebenZwanzigLeereZeilen)
{
    ShellZustand& z = shellZustand();
    z.nutzerNamen[3] = QStringLiteral("alt");
    z.nutzerDefinitionen[3] = QStringLiteral("1");
    Konstante w;
    EXPECT_EQ(w.nameBox(3)->text(), "alt");
    w.nameBox(3)->clear();
    w.definitionBox(3)->clear();
    w.uebernehmen();
    for (size_t i = 1; i <= 10; ++i) {
        EXPECT_TRUE(z.nutzerNamen[i].isEmpty());
        EXPECT_TRUE(z.nutzerDefinitionen[i].isEmpty());
    }
    ASSERT_TRUE(w.speichern());
    const QByteArray datei = kxtest::dateiBytes(home.datei(QStringLiteral("NeuFunktion.txt")));
    EXPECT_EQ(datei, QByteArray("\r\n").repeated(20));
    EXPECT_EQ(datei.size(), 40);
}

TEST_F(KonstanteTest, KonstanteUndHilfsfunktionImTerm)
{
    Konstante w;
    w.nameBox(1)->setText(QStringLiteral("k"));
    w.definitionBox(1)->setText(QStringLiteral("2,5"));
    w.nameBox(2)->setText(QStringLiteral("g"));
    w.definitionBox(2)->setText(QStringLiteral("x^2-k"));
    w.uebernehmen();
    const std::optional<GelesenerTerm> e = eingabetermLesen(QStringLiteral(" y = g*k"), lesarten::funktion);
    ASSERT_TRUE(e);
    std::string term = e->term();
    double x = 2;
    double wert = 0;
    TermMitKonstantenAuswerten(wert, term, x, 10);
    EXPECT_EQ(termZustand().fehlerFlag, 0);
    EXPECT_DOUBLE_EQ(wert, 3.75);
}

// A constant whose definition cannot be evaluated spoils only the terms that
// need it, itself or through another constant's definition; such a term is
// refused before drawing with a message that names the constant.
TEST_F(KonstanteTest, FehlerhafteKonstanteNurWoSieGebrauchtWird)
{
    const struct {
        const char* k;  // slot 1
        const char* m;  // slot 2
        const char* term;
        bool zeichenbar;
        double wert;    // at x = 2; NaN for no value
    } faelle[] = {
        {"4", "3", "k*x", true, 8},
        {"2+", "3", "m*x", true, 6},        // k is broken but not used
        {"(x", "3", "m*x", true, 6},
        {"", "3", "k+m", true, 3},           // an empty definition is 0
        {"2+", "3", "k*x", false, NAN},
        {"2+", "k+1", "m*x", false, NAN},    // m needs k
        {"4", "k+q", "m*x", false, NAN},     // q is no constant
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.term + std::string(" with k = ") + f.k + ", m = " + f.m);
        meldungen.clear();
        termZustand().fehlerFlag = 0;
        Konstante w;
        w.nameBox(1)->setText(QStringLiteral("k"));
        w.definitionBox(1)->setText(QString::fromUtf8(f.k));
        w.nameBox(2)->setText(QStringLiteral("m"));
        w.definitionBox(2)->setText(QString::fromUtf8(f.m));
        ASSERT_TRUE(w.uebernehmen());
        const std::optional<GelesenerTerm> e =
            eingabetermLesen(QStringLiteral("y = ") + QString::fromUtf8(f.term), lesarten::funktion);
        EXPECT_EQ(e.has_value(), f.zeichenbar);
        if (f.zeichenbar) {
            EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join(QLatin1Char('\n')).toStdString();
        } else {
            ASSERT_EQ(meldungen.size(), 1);
            const QString kaputt = QString::fromUtf8(std::string(f.term) == "k*x" || std::string(f.m) == "k+1" ? "k" : "m");
            EXPECT_TRUE(meldungen.first().contains(QStringLiteral(" ") + kaputt + QStringLiteral(" ")))
                << meldungen.first().toStdString();
        }
        // A refused term gives nothing to evaluate; an accepted one its value.
        if (e) {
            std::string term = e->term();
            double x = 2, wert = 0;
            TermMitKonstantenAuswerten(wert, term, x, 10);
            EXPECT_EQ(termZustand().fehlerFlag, 0);
            EXPECT_DOUBLE_EQ(wert, f.wert);
        }
    }
}

TEST_F(KonstanteTest, DateiZurueckGelesen)
{
    ShellZustand& z = shellZustand();
    Konstante w;
    const QString namen[] = {"a,b", "\"q\"", "", "ä", "x y"};
    const QString definitionen[] = {"sin(x), 2", "\"2\"", "", "x^2·3", " 1 "};
    for (int i = 0; i < 5; ++i) {
        w.nameBox(2 * i + 1)->setText(namen[i]);
        w.definitionBox(2 * i + 1)->setText(definitionen[i]);
    }
    ASSERT_TRUE(w.speichern());
    const ShellZustand geschrieben = z;
    shellZustandZuruecksetzen();
    for (size_t i = 1; i <= 10; ++i)
        shellZustand().nutzerNamen[i] = QStringLiteral("weg");
    ASSERT_EQ(KonstantenLesen(), Dateigrund::Keiner);
    EXPECT_EQ(shellZustand().nutzerNamen, geschrieben.nutzerNamen);
    EXPECT_EQ(shellZustand().nutzerDefinitionen, geschrieben.nutzerDefinitionen);
}

TEST_F(KonstanteTest, LesenScheitert)
{
    ShellZustand& z = shellZustand();
    EXPECT_EQ(KonstantenLesen(), Dateigrund::DateiFehlt);

    // Five lines: slots 1 and 2 are read, the name of slot 3, then it stops.
    dateiSchreiben("a\r\n1\r\nb\r\n2\r\nc\r\n");
    z.nutzerDefinitionen[3] = QStringLiteral("alt");
    z.nutzerNamen[4] = QStringLiteral("alt4");
    EXPECT_EQ(KonstantenLesen(), Dateigrund::Beschaedigt);
    EXPECT_EQ(z.nutzerNamen[2], "b");
    EXPECT_EQ(z.nutzerNamen[3], "c");
    EXPECT_EQ(z.nutzerDefinitionen[3], "alt");
    EXPECT_EQ(z.nutzerNamen[4], "alt4");

    // More than the file holds is refused as a whole.
    QByteArray viel;
    for (int i = 0; i < 30; ++i)
        viel += "n\r\n";
    dateiSchreiben(viel);
    EXPECT_EQ(KonstantenLesen(), Dateigrund::ZuGross);
    EXPECT_EQ(z.nutzerNamen[1], "a");
}

TEST_F(KonstanteTest, SpeichernScheitertMitMeldung)
{
    const QString pfad = home.datei(QStringLiteral("NeuFunktion.txt"));
    dateiSchreiben("alt\r\n");
    Konstante w;
    w.nameBox(1)->setText(QStringLiteral("k"));
    {
        kxtest::Schreibfehler fehler(kxtest::Stufe::Schreiben, ENOSPC);
        EXPECT_FALSE(w.speichern());
    }
    // Each file that could not be written is named; both stay as they were.
    ASSERT_EQ(meldungen.size(), 2);
    EXPECT_TRUE(meldungen[0].startsWith(
        "Fehler beim Speichern|Die Datei NeuFunktion.txt konnte nicht gespeichert werden."));
    EXPECT_TRUE(meldungen[1].contains("Die Einstellungen konnten nicht gespeichert werden.")) << meldungen[1].toStdString();
    EXPECT_TRUE(meldungen[1].contains("Kurvanix.pro"));
    EXPECT_EQ(kxtest::dateiBytes(pfad), "alt\r\n");
    EXPECT_FALSE(QFile::exists(home.datei(QStringLiteral("Kurvanix.pro"))));
    // The slots were taken over all the same.
    EXPECT_EQ(shellZustand().nutzerNamen[1], "k");
}

} // namespace

// The file and the profile hold Windows-1252 text: a character beyond it would
// come back as "?", and two such names would then stand for one constant.
TEST_F(KonstanteTest, ZeichenOhneDateiformWerdenAbgewiesen)
{
    ShellZustand& z = shellZustand();
    z.nutzerNamen[1] = QStringLiteral("a");
    z.nutzerDefinitionen[1] = QStringLiteral("1");
    struct Fall {
        int slot;
        bool name;
        const char* text;
        const char* gemeldet;
    };
    const Fall faelle[] = {
        {1, true, "α", "Name 1"},
        {4, false, "2·λ+x", "Definition 4"},
        {10, true, "k\u2081", "Name 10"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        meldungen.clear();
        QFile::remove(home.datei(QStringLiteral("NeuFunktion.txt")));
        Konstante w;
        (f.name ? w.nameBox(f.slot) : w.definitionBox(f.slot))->setText(QString::fromUtf8(f.text));
        w.nameBox(2)->setText(QStringLiteral("neu"));
        w.uebernehmen();
        ASSERT_EQ(meldungen.size(), 1);
        EXPECT_TRUE(meldungen[0].contains(QString::fromUtf8(f.gemeldet))) << meldungen[0].toStdString();
        // Nothing is taken over, and nothing is written.
        EXPECT_EQ(z.nutzerNamen[1], "a");
        EXPECT_TRUE(z.nutzerNamen[2].isEmpty());
        meldungen.clear();
        EXPECT_FALSE(w.speichern());
        EXPECT_EQ(meldungen.size(), 1);
        EXPECT_FALSE(QFile::exists(home.datei(QStringLiteral("NeuFunktion.txt"))));
    }

    // Umlauts, the micro sign and the middle dot are part of the code page.
    Konstante w;
    w.nameBox(1)->setText(QString::fromUtf8("µä"));
    w.definitionBox(1)->setText(QString::fromUtf8("2·x"));
    meldungen.clear();
    ASSERT_TRUE(w.speichern());
    EXPECT_TRUE(meldungen.isEmpty());
    EXPECT_EQ(z.nutzerNamen[1], QString::fromUtf8("µä"));
}

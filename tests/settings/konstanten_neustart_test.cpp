// The user constants that "S&peichern" saved are there again after a
// restart: the start-up reads them after the profile.
#include "settings/Konstante.h"
#include "analysis/Eingabeterm.h"
#include "common/Arbeitsordner.h"
#include "render/Graph.h"
#include "shell/Profil.h"
#include "shell/hauptfenster_hilfe.h"
#include "term/TermAuswerten.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTest>

#include <cmath>

using namespace kx;

namespace {

class KonstantenNachNeustart : public kxtest::HauptfensterTest {
protected:
    void SetUp() override
    {
        HauptfensterTest::SetUp();
        ASSERT_TRUE(arbeitsordnerEinrichten(kxtest::quelle() + "/data"));
        termZustand().fehlerFlag = 0;
    }

    // A fresh program in the same work folder.
    void neuStarten()
    {
        shellZustandZuruecksetzen();
        fenster_->Programmstart();
    }

    // g*k at x = 2, with the constants the program holds now.
    static double gMalK()
    {
        Eingabeterm e = EingabetermHolen(QStringLiteral("y = g*k"), SchrittKonstanten | SchrittNormieren);
        double x = 2, wert = 0;
        TermMitKonstantenAuswerten(wert, e.term, x, 10);
        return termZustand().fehlerFlag == 0 ? wert : NAN;
    }
};

TEST_F(KonstantenNachNeustart, GespeicherteKonstantenSindWiederDa)
{
    fenster_->Programmstart();
    ASSERT_TRUE(meldungen_.empty());
    {
        Konstante w;
        w.show();
        QApplication::setActiveWindow(&w);
        w.nameBox(1)->setFocus();
        // Name and definition of two slots, as typed, Tab from box to box.
        for (const char* text : {"k", "2,5", "g", "x^2-k"}) {
            QTest::keyClicks(QApplication::focusWidget(), QString::fromUtf8(text));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        w.findChild<QPushButton*>(QStringLiteral("Command2"))->click();
    }
    ASSERT_TRUE(meldungen_.empty());
    EXPECT_DOUBLE_EQ(gMalK(), 3.75);

    neuStarten();
    EXPECT_TRUE(meldungen_.empty());
    const ShellZustand& z = shellZustand();
    EXPECT_EQ(z.nutzerNamen[1], "k");
    EXPECT_EQ(z.nutzerDefinitionen[1], "2,5");
    EXPECT_EQ(z.nutzerNamen[2], "g");
    EXPECT_EQ(z.nutzerDefinitionen[2], "x^2-k");
    // (2^2 - 2.5) * 2.5
    EXPECT_DOUBLE_EQ(gMalK(), 3.75);
    // The window opens with them.
    Konstante w;
    EXPECT_EQ(w.definitionBox(2)->text(), "x^2-k");
}

// A saved file that cannot be read changes no constant: those of the profile
// stay, and so does the rest of it; the user learns which file failed, and
// the file stays as it was.
TEST_F(KonstantenNachNeustart, UnlesbareDateiGibtMeldungUndDieDesProfils)
{
    ShellZustand& z = shellZustand();
    z.nutzerNamen[1] = QStringLiteral("k");
    z.nutzerDefinitionen[1] = QStringLiteral("4");
    z.nutzerNamen[2] = QStringLiteral("g");
    z.nutzerDefinitionen[2] = QStringLiteral("x+1");
    z.farbeGraph = {1, 2, 3};
    ASSERT_TRUE(ProfilSchreiben(QString::fromLatin1(standardProfilName), z));
    const QString datei = ordner_.datei(QStringLiteral("NeuFunktion.txt"));

    const struct {
        const char* fall;
        QByteArray inhalt;
        Dateigrund grund;
    } faelle[] = {
        // Slot 1 would read, slot 2 is cut off.
        {"zu kurz", "k\r\n9\r\ng\r\n", Dateigrund::Beschaedigt},
        {"zu lang", QByteArray("n\r\n").repeated(40), Dateigrund::ZuGross},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        meldungen_.clear();
        QFile d(datei);
        ASSERT_TRUE(d.open(QIODevice::WriteOnly | QIODevice::Truncate));
        d.write(f.inhalt);
        d.close();
        neuStarten();
        ASSERT_EQ(meldungen_.size(), 1u);
        const QString text = meldungen_[0].text;
        EXPECT_TRUE(text.contains(QStringLiteral("NeuFunktion.txt"))) << text.toStdString();
        EXPECT_TRUE(text.contains(dateigrundText(f.grund, false))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("Nutzerprofils"))) << text.toStdString();
        // The profile's constants, and the rest of the profile.
        EXPECT_EQ(shellZustand().nutzerNamen[1], "k");
        EXPECT_EQ(shellZustand().nutzerDefinitionen[1], "4");
        EXPECT_EQ(shellZustand().nutzerDefinitionen[2], "x+1");
        EXPECT_EQ(shellZustand().farbeGraph, (Farbe{1, 2, 3}));
        EXPECT_DOUBLE_EQ(gMalK(), 12);
        EXPECT_EQ(kxtest::dateiBytes(datei), f.inhalt);
    }

    // Without a saved file, the profile's constants are in use and nothing is said.
    QFile::remove(datei);
    meldungen_.clear();
    neuStarten();
    EXPECT_TRUE(meldungen_.empty());
    EXPECT_EQ(shellZustand().nutzerDefinitionen[1], "4");
}

} // namespace

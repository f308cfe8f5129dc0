// The user constants that "S&peichern" saved are there again after a
// restart: it writes them into the profile, which the start-up reads.
#include "settings/Konstante.h"
#include "settings/frmScrollBars.h"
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
#include <functional>

using namespace kx;

namespace {

class KonstantenNachNeustart : public kxtest::HauptfensterTest {
protected:
    void SetUp() override
    {
        HauptfensterTest::SetUp();
        ASSERT_TRUE(arbeitsordnerEinrichten(kxtest::quelle() + "/data").bereit);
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
        const std::optional<GelesenerTerm> e = eingabetermLesen(QStringLiteral("y = g*k"), lesarten::funktion);
        if (!e)
            return NAN;
        std::string term = e->term();
        double x = 2, wert = 0;
        TermMitKonstantenAuswerten(wert, term, x, 10);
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

namespace {

// The pairs of slots 1 and 2 as the program holds them.
QStringList konstantenNeustartPaare()
{
    const ShellZustand& z = shellZustand();
    return {z.nutzerNamen[1], z.nutzerDefinitionen[1], z.nutzerNamen[2], z.nutzerDefinitionen[2]};
}

// Types the pairs of slots 1 and 2 into the constants window and clicks the
// button ("Command1" takes them over, "Command2" saves them).
void konstantenNeustartEingeben(const QStringList& paare, const char* knopf)
{
    Konstante w;
    for (int i = 0; i < 4; ++i)
        (i % 2 ? w.definitionBox(i / 2 + 1) : w.nameBox(i / 2 + 1))->setText(paare[i]);
    w.findChild<QPushButton*>(QString::fromLatin1(knopf))->click();
}

} // namespace

// After a restart the last save holds, and each profile keeps its own
// pairs: "S&peichern" also writes the pairs into the current profile, and the
// start-up takes them from the profile alone, never from a "NeuFunktion.txt"
// that another save or another profile left in the work folder.
TEST_F(KonstantenNachNeustart, LetztesSpeichernGiltUndJedesProfilBehaeltSeine)
{
    const QStringList g15{"g", "1.5", "", ""};
    const QStringList g2{"g", "2", "", ""};
    const QStringList pq{"p", "3", "q", "x^2"};
    const QString lehrer = ordner_.datei(QStringLiteral("lehrer.pro"));
    auto profilWrite = [] {
        frmScrollBars farben;
        EXPECT_TRUE(farben.speichern());
    };
    auto profilWaehlen = [this](const QString& pfad) {
        ASSERT_TRUE(profilzeigerSchreiben(pfad));
        neuStarten();
    };
    const struct {
        const char* fall;
        std::function<void()> ablauf;
        QStringList erwartet;
    } faelle[] = {
        {"nur Speichern", [&] { konstantenNeustartEingeben(g15, "Command2"); }, g15},
        {"Speichern, dann Uebernehmen und ein Profil mit anderen Paaren",
         [&] {
             konstantenNeustartEingeben(g15, "Command2");
             konstantenNeustartEingeben(g2, "Command1");
             profilWrite();
         },
         g2},
        {"ein Profil mit anderen Paaren, dann Speichern",
         [&] {
             konstantenNeustartEingeben(g2, "Command1");
             profilWrite();
             konstantenNeustartEingeben(g15, "Command2");
         },
         g15},
        {"zwei Profile: das andere speichert, das eigene behaelt seine",
         [&] {
             konstantenNeustartEingeben(pq, "Command1");
             profilWrite();
             ShellZustand l = shellZustand();
             ASSERT_TRUE(ProfilSchreiben(lehrer, l));
             profilWaehlen(lehrer);
             konstantenNeustartEingeben(g15, "Command2");
             profilWaehlen(QStringLiteral("Kurvanix.pro"));
             EXPECT_EQ(konstantenNeustartPaare(), pq);
             profilWaehlen(lehrer);
         },
         g15},
        {"eine aeltere oder beschaedigte Datei daneben",
         [&] {
             konstantenNeustartEingeben(g15, "Command2");
             konstantenNeustartEingeben(g2, "Command1");
             profilWrite();
             kxtest::schreibeSkript(ordner_.datei(QStringLiteral("NeuFunktion.txt")), "k\r\n9\r\ng\r\n", false);
         },
         g2},
    };
    const QByteArray profilAnfang = kxtest::dateiBytes(ordner_.datei(QStringLiteral("Kurvanix.pro")));
    ASSERT_FALSE(profilAnfang.isEmpty());
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        for (const char* weg : {"NeuFunktion.txt", "kurvanixsetup.txt", "lehrer.pro"})
            QFile::remove(ordner_.datei(QString::fromLatin1(weg)));
        kxtest::schreibeSkript(ordner_.datei(QStringLiteral("Kurvanix.pro")), profilAnfang, false);
        neuStarten();
        f.ablauf();
        neuStarten();
        EXPECT_TRUE(meldungen_.empty()) << (meldungen_.empty() ? "" : meldungen_[0].text.toStdString());
        EXPECT_EQ(konstantenNeustartPaare(), f.erwartet);
        // The window opens with them.
        Konstante w;
        EXPECT_EQ(w.definitionBox(1)->text(), f.erwartet[1]);
    }
}

} // namespace

// The number boxes of the windows of functions of two variables are read
// whole, as a pupil types them: a fraction or a constant term is its value,
// and any other text is refused naming its box, with nothing drawn. The
// defaults first, then the texts every box takes and those it refuses, under
// plain and German number settings and in both languages.
#include "graph3d_testhilfe.h"
#include "zahlfeldtabelle.h"

#include "common/Arbeitsordner.h"
#include "graph3d/DDGRAF.h"
#include "graph3d/DreiD.h"
#include "sheets/BlattZustand.h"
#include "sheets/Plotprozeduren.h"
#include "shell/Rueckfrage.h"
#include "shell/ShellZustand.h"
#include "shell/Zahlfeld.h"

#include <QFile>
#include <QFrame>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

#include <cmath>
#include <functional>

using namespace kx;
using namespace kxtest;

namespace {

// The table's texts and refusal (zahlfeldtabelle.h).
constexpr double kG3Pi = kxtest::kPiDerSprache;
using G3Text = kxtest::Zahltext;
const std::vector<G3Text> kG3Texte = kxtest::lesbareZahltexte();
const std::vector<const char*> kG3KeineZahlen = kxtest::keineZahltexte();

// The refusal of a box in the interface language.
QString g3Meldung(const char* feld, const char* text)
{
    return kxtest::keineZahlText(QString::fromUtf8(feld), QString::fromUtf8(text), englischeOberflaeche());
}

class G3Zahlfelder : public Graph3dTest {
protected:
    void SetUp() override
    {
        Graph3dTest::SetUp();
        setzeNachrichtenersatz([this](QMessageBox& box) {
            meldungen << box.text();
            return QMessageBox::Ok;
        });
    }
    void TearDown() override
    {
        setzeNachrichtenersatz({});
        kxtest::spracheSetzen(QStringLiteral("german"));
        QLocale::setDefault(QLocale(QLocale::C));
        Graph3dTest::TearDown();
    }
    void ueberall(const std::function<void()>& pruefen)
    {
        kxtest::unterJederEinstellung([&] {
            meldungen.clear();
            pruefen();
        });
    }
    Arbeitsordner ordner_;
    QStringList meldungen;
};

TEST_F(G3Zahlfelder, FunktionZweierVariabler)
{
    eingabeTextSetzen(QStringLiteral("z = x*y"));
    DDGRAF* f = fenster<DDGRAF>("DDGRAF");
    ASSERT_TRUE(f);
    KoordinatensystemAnlegen(1);
    const QStringList namen{"Ystep", "Ymax", "Xstep", "Zmin", "Zmax", "Ymin", "", "Xmin", "Xmax"};
    for (int n = 1; n <= 9; ++n)
        if (!namen[n - 1].isEmpty()) {
            EXPECT_EQ(zahlfeldName(f->text(n)), namen[n - 1]) << n;
        }
    ueberall([this, f] {
        const BlattObjekte& t = blattZustand().blattObjekte;
        // The boxes as the window opens draw one record.
        for (const auto& [n, w] : {std::pair{8, "-8"}, {9, "8"}, {6, "-8"}, {2, "8"}, {3, "1"}, {1, "1"}, {4, "1"},
                                   {5, "10"}})
            f->text(n)->setText(QString::fromLatin1(w));
        blattZustand().blattObjekte.setzeAnzahl(1, 1);
        f->command(5)->click();
        EXPECT_EQ(t.anzahl(1), 2);
        EXPECT_TRUE(meldungen.isEmpty());

        // Xmin and Xmax as constant terms draw, with their values.
        f->text(8)->setText(QStringLiteral("-2pi"));
        f->text(9)->setText(QStringLiteral("2pi"));
        f->command(5)->click();
        EXPECT_EQ(t.anzahl(1), 3);
        EXPECT_TRUE(meldungen.isEmpty());
        for (const G3Text& w : kG3Texte) {
            f->text(8)->setText(QString::fromUtf8(w.text));
            EXPECT_NEAR(f->stillZahl(8).value_or(NAN), w.wert, 1e-12 * std::max(1.0, std::fabs(w.wert))) << w.text;
        }
        f->text(8)->setText(QStringLiteral("-8"));

        for (const char* falsch : kG3KeineZahlen) {
            SCOPED_TRACE(falsch);
            meldungen.clear();
            f->text(5)->setText(QString::fromUtf8(falsch));
            f->command(5)->click();
            EXPECT_EQ(meldungen, QStringList{g3Meldung("Zmax", falsch)});
            EXPECT_EQ(t.anzahl(1), 3);
        }
        f->text(5)->setText(QStringLiteral("10"));
    });
}

TEST_F(G3Zahlfelder, HoehenDerVrmlSzene)
{
    eingabeTextSetzen(QStringLiteral("z = sin(x)*cos(y)"));
    fenster<DDGRAF>("DDGRAF")->drahtmodellKnopf()->click();
    ASSERT_TRUE(warteBis([] { return blattZustand().modus == QLatin1String("LEER"); }));
    DreiD* d = Fensterregister::instanz().offenAls<DreiD>(QStringLiteral("DreiD"));
    ASSERT_NE(d, nullptr);
    d->command(22)->click();
    auto box = [d](const char* name) { return d->picture6()->findChild<QLineEdit*>(QString::fromLatin1(name)); };
    const QString szene = imArbeitsordner(QStringLiteral("tmp.wrl"));
    ueberall([&] {
        auto keineZahl = [this] {
            for (const QString& m : meldungen)
                if (m.endsWith(QString::fromUtf8("ist keine Zahl.")) || m.endsWith(QStringLiteral("is not a number.")))
                    return true;
            return false;
        };
        // The heights as the panel opens, and as constant terms: a scene.
        for (const auto& [unten, oben, boden] : {std::tuple{"-2", "2", "-2"}, std::tuple{"-pi/2", "2pi", "-1/3"}}) {
            QFile::remove(szene);
            meldungen.clear();
            box("Text3")->setText(QString::fromUtf8(unten));
            box("Text4")->setText(QString::fromUtf8(oben));
            box("Text5")->setText(QString::fromUtf8(boden));
            d->command(20)->click();
            EXPECT_FALSE(keineZahl()) << meldungen.join(QLatin1Char('\n')).toStdString();
            EXPECT_TRUE(QFile::exists(szene)) << unten;
        }
        for (const char* falsch : kG3KeineZahlen) {
            SCOPED_TRACE(falsch);
            QFile::remove(szene);
            meldungen.clear();
            box("Text4")->setText(QString::fromUtf8(falsch));
            d->command(20)->click();
            EXPECT_EQ(meldungen, QStringList{g3Meldung("bis Zmax", falsch)});
            EXPECT_FALSE(QFile::exists(szene));
        }
    });
}

} // namespace

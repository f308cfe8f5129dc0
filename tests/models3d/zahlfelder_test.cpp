// The number boxes of the 3D model windows are read whole, as a pupil types
// them: a fraction or a constant term is its value, and any other text is
// refused naming its box, with nothing built. The defaults first, then the
// texts every box takes and those it refuses, under plain and German number
// settings and in both languages.
#include "models3d/Baukasten.h"
#include "zahlfeldtabelle.h"
#include "models3d/BaukastenForm87.h"
#include "models3d/DreiF.h"
#include "models3d/ModellFenster.h"
#include "models3d/form18.h"
#include "shell/Fensterhilfen.h"
#include "shell/Fensterregister.h"
#include "shell/Rueckfrage.h"
#include "shell/ShellZustand.h"
#include "shell/Zahlfeld.h"
#include "testhilfe.h"

#include <QApplication>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

using namespace kx;

namespace {

// The table's texts and refusal (zahlfeldtabelle.h).
constexpr double kM3Pi = kxtest::kPiDerSprache;
using M3Text = kxtest::Zahltext;
const std::vector<M3Text> kM3Texte = kxtest::lesbareZahltexte();
const std::vector<const char*> kM3KeineZahlen = kxtest::keineZahltexte();

// The refusal of a box in the interface language.
QString m3Meldung(const QString& feld, const char* text)
{
    // Builds the expected refusal from the box's name, the text exactly as typed and whether the
    // interface is currently English, so one expectation covers both languages.
    return kxtest::keineZahlText(feld, QString::fromUtf8(text), englischeOberflaeche());
}

// Reads the box's result as a constant term, or NaN when it is no constant; since any comparison
// with NaN fails, EXPECT_NEAR then fails instead of passing on a leftover 0.
double m3Wert(const QLineEdit* box)
{
    double w = 0;
    return konstantenwertLesen(ergebnisLesen(box), w) ? w : std::numeric_limits<double>::quiet_NaN();
}

class M3Zahlfelder : public ::testing::Test {
protected:
    void SetUp() override
    {
        Fensterregister::instanz().zuruecksetzen();
        shellZustandZuruecksetzen();
        modellFensterEintragen();
        setzeNachrichtenersatz([this](QMessageBox& box) {
            meldungen << box.text();
            return QMessageBox::Ok;
        });
    }
    void TearDown() override
    {
        // The message hook is removed before the windows close, and events are processed so
        // deferred deletions run before the state is reset; the locale goes back to C because the
        // settings loop may leave German number settings.
        setzeNachrichtenersatz({});
        Fensterregister::instanz().zuruecksetzen();
        QApplication::processEvents();
        shellZustandZuruecksetzen();
        QLocale::setDefault(QLocale(QLocale::C));
    }
    void ueberall(const std::function<void()>& pruefen)
    {
        // Runs the check once under each setting; the messages are cleared each time so a refusal
        // under one setting cannot satisfy the check under the next.
        kxtest::unterJederEinstellung([&] {
            meldungen.clear();
            pruefen();
        });
    }
    // Null when the registry shows nothing under that name or the window is of another type; each
    // caller asserts on it.
    template <class T> static T* oeffnen(const char* name)
    {
        return qobject_cast<T*>(Fensterregister::instanz().zeigen(QString::fromLatin1(name)));
    }
    QStringList meldungen;
};

TEST_F(M3Zahlfelder, Ebenengleichung)
{
    ueberall([this] {
        Form87* f = oeffnen<Form87>("Form87");
        ASSERT_TRUE(f);
        // Boxes 29 to 37 take the nine texts in order.
        auto setzen = [f](std::array<const char*, 9> puv) {
            for (int i = 0; i < 9; ++i)
                f->text(29 + i)->setText(QString::fromUtf8(puv[size_t(i)]));
        };
        // The empty boxes are 0: no plane.
        f->command(2)->click();
        EXPECT_TRUE(meldungen.isEmpty());
        // The plane x = t through P = (t; 0; 0): x + 0y + 0z - t = 0.
        for (const M3Text& t : kM3Texte) {
            SCOPED_TRACE(t.text);
            // With P = (t; 0; 0) and the direction vectors (0; 1; 0) and (0; 0; 1), the normal is
            // (1; 0; 0), so box 10 holds 1 and box 38 holds -t; the tolerance grows with |t|, e.g.
            // 1e-6 for t = 1000.
            setzen({t.text, "0", "0", "0", "1", "0", "0", "0", "1"});
            f->command(2)->click();
            EXPECT_NEAR(m3Wert(f->text(10)), 1, 1e-12);
            EXPECT_NEAR(m3Wert(f->text(38)), -t.wert, 1e-9 * std::max(1.0, std::fabs(t.wert)));
        }
        EXPECT_TRUE(meldungen.isEmpty());

        // A valid plane through x = 5 is built first, so after each refusal box 38 must still read
        // -5, showing that nothing was rebuilt.
        setzen({"5", "0", "0", "0", "1", "0", "0", "0", "1"});
        f->command(2)->click();
        for (const char* falsch : kM3KeineZahlen) {
            SCOPED_TRACE(falsch);
            meldungen.clear();
            f->text(33)->setText(QString::fromUtf8(falsch));
            f->command(2)->click();
            EXPECT_EQ(meldungen, QStringList{m3Meldung(QStringLiteral("a y"), falsch)});
            EXPECT_NEAR(m3Wert(f->text(38)), -5, 1e-12);
            // The way back names a box of the equation.
            meldungen.clear();
            // The button that goes back from the equation refuses naming the equation's box, not a
            // box of the point form.
            f->text(11)->setText(QString::fromUtf8(falsch));
            f->command(3)->click();
            EXPECT_EQ(meldungen, QStringList{m3Meldung(QStringLiteral("Normalform z"), falsch)});
            // Both boxes are restored, so the next text's refusal comes from that text alone.
            f->text(11)->setText(QStringLiteral("0"));
            f->text(33)->setText(QStringLiteral("1"));
        }
        Fensterregister::instanz().schliessen(QStringLiteral("Form87"));
    });
}

TEST_F(M3Zahlfelder, DrahtmodellUndViereck)
{
    ueberall([this] {
        form18* f = oeffnen<form18>("form18");
        ASSERT_TRUE(f);
        // A reference to the model's segments, so it sees the segments that later clicks add.
        const auto& s = f->motor().modell().strecken;
        // The empty boxes are the origin: a segment of length 0.
        f->command(2)->click();
        ASSERT_EQ(s.size(), 1u);
        EXPECT_TRUE(meldungen.isEmpty());
        for (const M3Text& t : kM3Texte) {
            SCOPED_TRACE(t.text);
            const size_t vorher = s.size();
            // Only box 5 changes; each accepted click adds exactly one segment whose end has that
            // y.
            f->text(5)->setText(QString::fromUtf8(t.text));
            f->command(2)->click();
            ASSERT_EQ(s.size(), vorher + 1);
            EXPECT_NEAR(s.back().bAusgang.y, t.wert, 1e-12 * std::max(1.0, std::fabs(t.wert)));
        }
        EXPECT_TRUE(meldungen.isEmpty());
        for (const char* falsch : kM3KeineZahlen) {
            SCOPED_TRACE(falsch);
            meldungen.clear();
            const size_t vorher = s.size();
            f->text(6)->setText(QString::fromUtf8(falsch));
            f->command(2)->click();
            EXPECT_EQ(meldungen, QStringList{m3Meldung(QStringLiteral("P2 z"), falsch)});
            // A refused click adds no segment.
            EXPECT_EQ(s.size(), vorher);
        }
        f->text(6)->clear();
        f->command(1)->click();
        Fensterregister::instanz().schliessen(QStringLiteral("form18"));

        DreiF* d = oeffnen<DreiF>("DreiF");
        ASSERT_TRUE(d);
        const auto& v = d->motor().modell().strecken;
        const size_t vorher = v.size();
        // "pi x" is no constant term: the press must refuse naming "P3 z" and add nothing.
        d->text(13)->setText(QStringLiteral("pi x"));
        meldungen.clear();
        d->command(15)->click();
        EXPECT_EQ(meldungen, QStringList{m3Meldung(QStringLiteral("P3 z"), "pi x")});
        EXPECT_EQ(v.size(), vorher);
        // An accepted press adds four segments; the second starts at z = √2.
        d->text(13)->setText(QStringLiteral("sqr(2)"));
        d->command(15)->click();
        ASSERT_EQ(v.size(), vorher + 4);
        EXPECT_NEAR(v[vorher + 1].aAusgang.z, std::sqrt(2.0), 1e-12);
        Fensterregister::instanz().schliessen(QStringLiteral("DreiF"));
    });
}

TEST_F(M3Zahlfelder, BaukastenZeilen)
{
    ueberall([this] {
        baukasten* k = oeffnen<baukasten>("baukasten");
        ASSERT_TRUE(k);
        // The point tab as the window opens.
        k->command(8)->click();
        EXPECT_TRUE(meldungen.isEmpty());
        // The line is kept to check only its start, since the rest depends on the window's
        // defaults.
        const QString standard = k->text(5)->text();
        EXPECT_TRUE(standard.startsWith(QStringLiteral("Punkt("))) << standard.toStdString();
        // A constant term goes into the line as its value, a plain number as
        // typed with a point.
        k->text(1)->setText(QStringLiteral("pi/2"));
        k->text(2)->setText(QStringLiteral("2,5"));
        k->text(3)->setText(QStringLiteral("-1/3"));
        k->command(8)->click();
        EXPECT_TRUE(k->text(5)->text().startsWith(QStringLiteral("Punkt(1.570795,2.5,-.333333333333333)")))
            << k->text(5)->text().toStdString();
        // Kept so each refusal can be checked to leave the line unchanged.
        const QString zeile = k->text(5)->text();
        for (const char* falsch : kM3KeineZahlen) {
            SCOPED_TRACE(falsch);
            meldungen.clear();
            k->text(38)->setText(QString::fromUtf8(falsch));
            k->command(8)->click();
            EXPECT_EQ(meldungen, QStringList{m3Meldung(QString::fromUtf8("Länge der Hilfslinien"), falsch)});
            EXPECT_EQ(k->text(5)->text(), zeile);
        }
        // Box 38 gets a valid value again, so the factor check below is refused only because of
        // box 94.
        k->text(38)->setText(QStringLiteral("0,5"));
        // The factor of the model.
        meldungen.clear();
        k->text(94)->setText(QStringLiteral("2x"));
        k->command(3)->click();
        EXPECT_EQ(meldungen, QStringList{m3Meldung(QStringLiteral("Faktor"), "2x")});
        k->text(94)->setText(QStringLiteral("1/5"));
        Fensterregister::instanz().schliessen(QStringLiteral("baukasten"));
        // Lets the closing finish before the next setting opens the window again.
        QApplication::processEvents();
    });
}

} // namespace

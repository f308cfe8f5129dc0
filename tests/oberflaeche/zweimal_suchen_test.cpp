// The search windows read their boxes at the press: the step box shows the
// current step while a search runs, and holds the step as typed again once
// it has ended (found, stopped or not), so the same boxes pressed twice give
// the same point. Driven as a user works, in German and English, under both
// number settings.
#include "allefenster.h"

#include "algebra/Form8.h"
#include "complex/KomplexFunktionen.h"
#include "graph3d/DDGRAF.h"
#include "graph3d/Form80.h"
#include "graph3d/Hoehenbilder.h"
#include "sheets/BlattNeuZeichnen.h"
#include "sheets/BlattZustand.h"
#include "shell/Fensterregister.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <functional>

using namespace kx;

namespace zweimal {

// One row: a search window, what is typed, and the point it must show.
struct Suche {
    const char* fenster;
    const char* term;
    double x, y, schritt; // typed as the number setting writes them
    // The point: x, y and the value shown beside them.
    double px, py, pz;
};

// What a search window shows: the point and the step box.
struct Gezeigt {
    QString x, y, z, schritt;
    bool operator==(const Gezeigt&) const = default;
};

std::ostream& operator<<(std::ostream& o, const Gezeigt& g)
{
    return o << g.x.toStdString() << "; " << g.y.toStdString() << "; " << g.z.toStdString() << " / step "
             << g.schritt.toStdString();
}

QString zahl(double v) { return QLocale().toString(v); }

class ZweimalSuchen : public kxtest::AlleFensterTest {
protected:
    // The boxes and buttons of the window: Form80 and its complex twin
    // kextrem share theirs; the systems window has its own.
    static void tippen(QWidget* w, const Suche& s)
    {
        eingabeTextSetzen(QString::fromUtf8(s.term));
        if (auto* f = qobject_cast<Form80*>(w)) {
            f->option1()->setChecked(true);
            f->text(1)->setText(zahl(s.x));
            f->text(2)->setText(zahl(s.y));
            f->text(3)->setText(zahl(s.schritt));
        }
    }
    static QPushButton* berechnen(QWidget* w) { return qobject_cast<Form80*>(w)->command(2); }
    static QPushButton* stopp(QWidget* w) { return qobject_cast<Form80*>(w)->command(1); }
    static QLineEdit* schrittbox(QWidget* w) { return qobject_cast<Form80*>(w)->text(3); }
    static Gezeigt gezeigt(QWidget* w)
    {
        auto* f = qobject_cast<Form80*>(w);
        return {f->bezeichnung(1)->text(), f->bezeichnung(2)->text(), f->bezeichnung(3)->text(),
                f->text(3)->text()};
    }
};

// The plainest cases of the two windows: z = x^2 + y^2 from (1; 2) has its
// minimum 0 at (0; 0); |z^2 - 1| from 0,5 + 0,5i has its minimum 0 at z = 1.
const Suche suchen[] = {
    {"Form80", "z = x^2+y^2", 1, 2, 0.5, 0, 0, 0},
    {"kextrem", "z^2-1", 0.5, 0.5, 0.5, 1, 0, 0},
};

const QLocale zahlEinstellungen[] = {QLocale(QLocale::German, QLocale::Germany),
                                     QLocale(QLocale::English, QLocale::UnitedStates)};

} // namespace zweimal

using namespace zweimal;

TEST_F(ZweimalSuchen, ZweimalGedruecktDerselbePunkt)
{
    for (const char* sprache : {"german", "english"})
        for (const QLocale& l : zahlEinstellungen) {
            kxtest::spracheSetzen(QString::fromLatin1(sprache));
            QLocale::setDefault(l);
            for (const Suche& s : suchen) {
                SCOPED_TRACE(std::string(s.fenster) + " " + sprache + " " + l.name().toStdString());
                Fensterregister& reg = Fensterregister::instanz();
                QWidget* w = reg.aktivieren(QString::fromLatin1(s.fenster));
                ASSERT_NE(w, nullptr);
                tippen(w, s);
                const Gezeigt soll{kxtest::sechsStellen(s.px), kxtest::sechsStellen(s.py), kxtest::sechsStellen(s.pz), zahl(s.schritt)};
                berechnen(w)->click();
                EXPECT_EQ(gezeigt(w), soll);
                berechnen(w)->click();
                EXPECT_EQ(gezeigt(w), soll);
                reg.schliessen(QString::fromLatin1(s.fenster));
                QApplication::processEvents();
            }
        }
}

// Stop pressed while the step box shows a refined step: the search ends,
// the box holds the typed step again, and the next press finds the point.
TEST_F(ZweimalSuchen, NachDemStoppStehtDerGetippteSchritt)
{
    for (const Suche& s : suchen) {
        SCOPED_TRACE(s.fenster);
        Fensterregister& reg = Fensterregister::instanz();
        QWidget* w = reg.aktivieren(QString::fromLatin1(s.fenster));
        ASSERT_NE(w, nullptr);
        tippen(w, s);
        const QString getippt = schrittbox(w)->text();
        bool gedrueckt = false;
        QMetaObject::Connection c =
            QObject::connect(schrittbox(w), &QLineEdit::textChanged, w, [&](const QString& t) {
                if (gedrueckt || t == getippt)
                    return;
                gedrueckt = true;
                QTimer::singleShot(0, stopp(w), &QPushButton::click);
            });
        berechnen(w)->click();
        QObject::disconnect(c);
        EXPECT_TRUE(gedrueckt);
        EXPECT_EQ(schrittbox(w)->text(), getippt);
        berechnen(w)->click();
        EXPECT_EQ(gezeigt(w), (Gezeigt{kxtest::sechsStellen(s.px), kxtest::sechsStellen(s.py), kxtest::sechsStellen(s.pz), getippt}));
        reg.schliessen(QString::fromLatin1(s.fenster));
        QApplication::processEvents();
    }
}

// The systems window searches from its own step box and shows the current
// step in another: pressed twice it gives the same solution, x + y = 3,
// x - y = 2 solved by x = 2,5, y = 0,5.
TEST_F(ZweimalSuchen, GleichungssystemZweimalGedrueckt)
{
    for (const QLocale& l : zahlEinstellungen) {
        QLocale::setDefault(l);
        SCOPED_TRACE(l.name().toStdString());
        Fensterregister& reg = Fensterregister::instanz();
        auto* f = qobject_cast<Form8*>(reg.aktivieren(QStringLiteral("Form8")));
        ASSERT_NE(f, nullptr);
        f->text(1)->setText(QStringLiteral("x + y = 3"));
        f->text(2)->setText(QStringLiteral("x - y = 2"));
        const QString schritt = f->text(5)->text();
        const QStringList soll{kxtest::sechsStellen((3 + 2) / 2.0), kxtest::sechsStellen((3 - 2) / 2.0)};
        for (int n = 0; n < 2; ++n) {
            f->command(3)->click();
            EXPECT_EQ((QStringList{f->text(6)->text(), f->text(7)->text()}), soll) << n;
            EXPECT_EQ(f->text(5)->text(), schritt) << n;
        }
        reg.schliessen(QStringLiteral("Form8"));
        QApplication::processEvents();
    }
}

// The Stop of the oblique picture of z = f(x,y) ends the drawing and leaves
// the sheets' tool alone: a tool that waits on the sheets still waits.
TEST_F(ZweimalSuchen, DdgrafStoppLaesstDasWerkzeugStehen)
{
    blattEinsOeffnen();
    durchlassAbstandMs() = 0;
    eingabeTextSetzen(QStringLiteral("z = x*y/8"));
    auto* f = qobject_cast<DDGRAF*>(Fensterregister::instanz().aktivieren(QStringLiteral("DDGRAF")));
    ASSERT_NE(f, nullptr);
    blattZustand().modus = QStringLiteral("GERADE");
    QTimer uhr;
    int durchlaeufe = 0;
    QObject::connect(&uhr, &QTimer::timeout, f, [&] {
        if (++durchlaeufe == 3)
            f->command(4)->click();
    });
    uhr.start(0);
    f->command(5)->click();
    uhr.stop();
    EXPECT_GE(durchlaeufe, 3);
    EXPECT_EQ(blattZustand().modus, QStringLiteral("GERADE"));
    const QImage gestoppt = BlattFenster::offen(1)->canvas()->bild();
    BlattNeuZeichnen(1, Ausgabeart::Bildschirm);
    EXPECT_FALSE(BlattFenster::offen(1)->canvas()->bild() == gestoppt);
    blattZustand().modus = QStringLiteral("LEER");
    durchlassAbstandMs() = 30;
}

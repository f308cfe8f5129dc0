// The area windows of the parametric and the polar curves: the sums, their
// number texts, the guards against bad steps, and the chords and triangles
// on the first ticked sheet by that sheet's view.
#include "analyse_testhilfe.h"

#include "analysis/Form81.h"
#include "analysis/Form86.h"
#include "analysis/Fortschrittsbalken.h"
#include "analysis/Werkzeugfenster.h"
#include "render/Ausgabeziele.h"
#include "render/Canvas.h"
#include "render/Parameterkurve.h"
#include "render/Zeichenlauf.h"
#include "sheets/BlattZustand.h"
#include "sheets/Plotprozeduren.h"
#include "shell/Piepser.h"
#include "shell/Rueckfrage.h"
#include "termui/Eingabeleiste.h"
#include "zahlfeldtabelle.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>

#include <cmath>

using namespace kx;

namespace {

class Kurvenflaechen : public kxtest::WerkzeugfensterTest {
};

const QString kreis = QStringLiteral(" x(t) = cos(t)  y(t) = sin(t)");

// The pair of the bar text as the window reads it: through the check.
GelesenesParameterpaar gelesenesPaar(const QString& eingabe)
{
    const std::optional<GelesenesParameterpaar> g = parameterpaarLesen(parameterpaarHolen(eingabe));
    EXPECT_TRUE(g) << eingabe.toStdString();
    return g.value();
}

} // namespace

TEST_F(Kurvenflaechen, ParameterkreisMitDenVorgaben)
{
    const Parameterflaeche e = parameterflaecheBerechnen(gelesenesPaar(kreis), 0, 6.28, 0.1);
    EXPECT_EQ(e.trapeze, 64);
    Form86* f = oeffnen<Form86>("Form86");
    ASSERT_NE(f, nullptr);
    eingabeTextSetzen(kreis);
    f->berechnen();
    EXPECT_EQ(f->text(4)->text(), QStringLiteral("3,1368"));
    EXPECT_DOUBLE_EQ(f->picture1()->anteil(), 1);

    // A constant x(t) encloses nothing.
    eingabeTextSetzen(QStringLiteral(" x(t) = 2  y(t) = sin(t)"));
    f->berechnen();
    EXPECT_EQ(f->text(4)->text(), QStringLiteral("0,0"));
    // A sum beyond the range of its numbers exists, but no number shows it.
    eingabeTextSetzen(QStringLiteral(" x(t) = 10^200*cos(t)  y(t) = 10^200*sin(t)"));
    f->berechnen();
    EXPECT_EQ(f->text(4)->text(), QString::fromUtf8("Zahlenbereich überschritten"));
    // A negative step with tmin below tmax sums no trapezoid.
    f->text(3)->setText(QStringLiteral("-0,1"));
    eingabeTextSetzen(kreis);
    f->berechnen();
    EXPECT_EQ(f->text(4)->text(), QStringLiteral("0,0"));
    // The sum ends where a term is not defined.
    EXPECT_EQ(parameterflaecheBerechnen(gelesenesPaar(QStringLiteral(" x(t) = t  y(t) = 1/(t-1)")), 0, 3, 1).trapeze, 0);
    EXPECT_EQ(parameterflaecheBerechnen(gelesenesPaar(QStringLiteral(" x(t) = t  y(t) = 1/(t-2)")), 0, 3, 1).trapeze, 1);
    EXPECT_EQ(piepser, 0);
}

TEST_F(Kurvenflaechen, ParameterflaecheVerweigertSchrittNullUndZuVieleTrapeze)
{
    Form86* f = oeffnen<Form86>("Form86");
    eingabeTextSetzen(kreis);
    // A refusal of the computation leaves no area of the run before in the
    // box; a box that holds no number (1e999 lies beyond the numbers) is
    // named before anything is computed and leaves the area shown.
    auto rechnen = [f] {
        f->berechnen();
        ASSERT_EQ(f->text(4)->text(), QStringLiteral("3,1368"));
    };
    const struct {
        int feld;
        const char* text;
        QString meldung;
        bool flaecheBleibt;
    } abgelehnt[] = {{3, "0", schrittweiteText(QStringLiteral("tstep"), false), false},
                     {3, "0,000001", zuVieleSchritteText(Schrittmass::Intervall, QStringLiteral("tmin, tmax, tstep")), false},
                     {1, "1e999", zahlZuGrossText(QStringLiteral("tmin")), true},
                     {2, "-1E999", zahlZuGrossText(QStringLiteral("tmax")), true},
                     {3, "1e999", zahlZuGrossText(QStringLiteral("tstep")), true}};
    for (const auto& fall : abgelehnt) {
        rechnen();
        const QString vorher = f->text(fall.feld)->text();
        meldungen.clear();
        f->text(fall.feld)->setText(QString::fromLatin1(fall.text));
        f->berechnen();
        ASSERT_EQ(meldungen.size(), 1u) << fall.text;
        EXPECT_EQ(meldungen[0], fall.meldung);
        EXPECT_EQ(f->text(4)->text().isEmpty(), !fall.flaecheBleibt) << fall.text;
        f->text(fall.feld)->setText(vorher);
    }
    EXPECT_EQ(piepser, 0);

    // Without both markers nothing is computed.
    f->text(3)->setText(QStringLiteral("0,1"));
    rechnen();
    eingabeTextSetzen(QStringLiteral(" y = sin(x)"));
    f->berechnen();
    EXPECT_EQ(piepser, 1);
    EXPECT_TRUE(f->text(4)->text().isEmpty());
}

TEST_F(Kurvenflaechen, PolarkreisFlaecheLaengeUndSchwerpunkt)
{
    Form81* f = oeffnen<Form81>("Form81");
    ASSERT_NE(f, nullptr);
    eingabeTextSetzen(QStringLiteral(" r = 1"));
    struct Fall {
        const char* anzahl;
        const char* flaeche;
        const char* laenge;
    };
    for (const Fall& c : {Fall{"10", "2,937638", "6,17731"}, Fall{"100", "3,137936", "6,278968"}}) {
        f->text(3)->setText(QString::fromUtf8(c.anzahl));
        f->berechnen();
        EXPECT_EQ(f->text(4)->text(), QString::fromUtf8(c.flaeche)) << c.anzahl;
        EXPECT_EQ(f->text(5)->text(), QString::fromUtf8(c.laenge)) << c.anzahl;
        for (int n : {6, 7})
            EXPECT_LT(std::abs(QLocale().toDouble(f->text(n)->text())), 0.05) << c.anzahl;
    }
    // No sheet ticked: the results, nothing drawn.
    EXPECT_EQ(f->zielblatt(), 0);

    // The angle may be written t, as in the polar curve window.
    f->text(3)->setText(QStringLiteral("10"));
    eingabeTextSetzen(QStringLiteral("1+cos(x)"));
    f->berechnen();
    const QString mitX = f->text(4)->text() + f->text(5)->text() + f->text(6)->text();
    eingabeTextSetzen(QStringLiteral(" r = 1+cos(t)"));
    f->berechnen();
    EXPECT_EQ(f->text(4)->text() + f->text(5)->text() + f->text(6)->text(), mitX);
    EXPECT_TRUE(meldungen.empty());

    // Xmin 1: the sums start at the angle 1.
    const Polarflaeche e = polarflaecheBerechnen(*polartermeLesen(QStringLiteral("1"), false), 1, 2, 4);
    ASSERT_EQ(e.punkte.size(), 5u);
    EXPECT_NEAR(e.punkte[0].x(), std::cos(1), 1e-12);
    EXPECT_NEAR(e.flaeche, 2 * std::sin(0.25), 1e-12);
}

// The area and length of a polar curve read "T" beside a user constant T =
// 4 as that constant, as the polar window draws it: r = T is the circle of
// radius 4, its n chords over 0 to 6.28 giving n/2 r^2 sin(6.28/n) and 2 n r
// sin(3.14/n); the lower-case t stays the angle.
TEST_F(Kurvenflaechen, PolarflaecheLiestTAlsGleichnamigeKonstante)
{
    Form81* f = oeffnen<Form81>("Form81");
    ASSERT_NE(f, nullptr);
    shellZustand().nutzerNamen[1] = QStringLiteral("T");
    shellZustand().nutzerDefinitionen[1] = QStringLiteral("T = 4");
    f->text(3)->setText(QStringLiteral("10"));
    const double n = 10, d = 6.28 / n;
    struct Fall {
        const char* bar;
        double flaeche, laenge;
    };
    // r = t: each triangle has the sides t_k and t_(k+1) at the angle d.
    double spiraleFlaeche = 0, spiraleLaenge = 0;
    for (int k = 0; k < 10; ++k) {
        const double a = k * d, b = (k + 1) * d;
        spiraleFlaeche += 0.5 * a * b * std::sin(d);
        spiraleLaenge += std::hypot(b * std::cos(b) - a * std::cos(a), b * std::sin(b) - a * std::sin(a));
    }
    const Fall faelle[] = {
        {" r = 4", n / 2 * 16 * std::sin(d), 2 * n * 4 * std::sin(d / 2)},
        {" r = T", n / 2 * 16 * std::sin(d), 2 * n * 4 * std::sin(d / 2)},
        {" r = t", spiraleFlaeche, spiraleLaenge},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.bar);
        eingabeTextSetzen(QString::fromUtf8(c.bar));
        f->berechnen();
        EXPECT_NEAR(kxtest::gezeigteZahl(f->text(4)->text()), c.flaeche, 1e-5);
        EXPECT_NEAR(kxtest::gezeigteZahl(f->text(5)->text()), c.laenge, 1e-5);
    }
    EXPECT_TRUE(meldungen.empty());
}

TEST_F(Kurvenflaechen, PolarflaecheOhneGueltigenSchritt)
{
    Form81* f = oeffnen<Form81>("Form81");
    eingabeTextSetzen(QStringLiteral("1"));
    struct Fall {
        const char* xmin;
        const char* xmax;
        const char* anzahl;
    };
    for (const Fall& c : {Fall{"0", "6,28", "0"}, Fall{"2", "1", "10"}, Fall{"0", "6,28", "-3"}}) {
        f->text(4)->setText(QStringLiteral("alt"));
        f->text(1)->setText(QString::fromUtf8(c.xmin));
        f->text(2)->setText(QString::fromUtf8(c.xmax));
        f->text(3)->setText(QString::fromUtf8(c.anzahl));
        f->berechnen();
        for (int n = 4; n <= 7; ++n)
            EXPECT_TRUE(f->text(n)->text().isEmpty()) << c.anzahl << " " << n;
    }
    EXPECT_TRUE(meldungen.empty());
    // A count that is no number is named, and the results stay.
    f->text(4)->setText(QStringLiteral("alt"));
    f->text(3)->setText(QStringLiteral("zehn"));
    f->berechnen();
    EXPECT_EQ(meldungen, std::vector<QString>{QString::fromUtf8("Anzahl: \u201Ezehn\u201C ist keine Zahl.")});
    EXPECT_EQ(f->text(4)->text(), QStringLiteral("alt"));
    meldungen.clear();
    f->text(1)->setText(QStringLiteral("0"));
    f->text(2)->setText(QStringLiteral("1"));
    f->text(3)->setText(QStringLiteral("2000000"));
    f->berechnen();
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0], zuVieleSchritteText(Schrittmass::Anzahl, QStringLiteral("Anzahl"), schrittGrenze));
    EXPECT_TRUE(f->text(4)->text().isEmpty());
}

TEST_F(Kurvenflaechen, PolarflaecheOhneFlaecheOderMitUeberlaufNichtDefiniert)
{
    Form81* f = oeffnen<Form81>("Form81");
    ASSERT_NE(f, nullptr);
    const QString nd = QStringLiteral("nicht definiert");
    struct Fall {
        const char* term;
        const char* flaeche;
        const char* laenge;
    };
    // r = 0: no area, so no centroid; 10^200: the sum of the triangles
    // passes the range of numbers; ln(x-100): the curve has no point at
    // these angles.
    for (const Fall& c : {Fall{" r = 0", "0,0", "0,0"}, Fall{" r = 10^200", "Zahlenbereich überschritten", nullptr},
                          Fall{" r = ln(x-100)", "nicht definiert", "nicht definiert"}}) {
        eingabeTextSetzen(QString::fromUtf8(c.term));
        f->berechnen();
        EXPECT_EQ(f->text(4)->text(), QString::fromUtf8(c.flaeche)) << c.term;
        if (c.laenge) {
            EXPECT_EQ(f->text(5)->text(), QString::fromUtf8(c.laenge)) << c.term;
        }
        EXPECT_EQ(f->text(6)->text(), nd) << c.term;
        EXPECT_EQ(f->text(7)->text(), nd) << c.term;
    }
    // The length of the far circle is still its length.
    const Polarflaeche e = polarflaecheBerechnen(*polartermeLesen(QStringLiteral("10^200"), false), 0, 6.28, 10);
    EXPECT_NEAR(e.laenge / 1e200, 6.17731, 1e-5);
    EXPECT_TRUE(meldungen.empty());
}

TEST_F(Kurvenflaechen, SehnenLiegenAufDerKurveDesGezoomtenBlatts)
{
    // Sheets 2 and 3 ticked: the drawing goes to sheet 2, zoomed by 2.
    tafel->setzeAngehakt(2, true);
    tafel->setzeAngehakt(3, true);
    BlattZustand& z = blattZustand();
    z.ansicht.blattZoom[2] = 2;
    KoordinatensystemAnlegen(2);
    KoordinatensystemAnlegen(3);
    Canvas* c2 = zielCanvas(2);
    Canvas* c3 = zielCanvas(3);
    ASSERT_TRUE(c2 && c3);
    const QColor kurve(0, 160, 0);
    const Blattsicht v = blattsicht(2);
    ASSERT_EQ(v.E, 2);
    ParameterkurveZeichnen("(1)*COS(X)#", "(1)*SIN(X)", v.E, 1, v.X0, v.Y0, 0, 0, 2, 0, 6.3, 0.001, kurve.red(),
                           kurve.green(), kurve.blue());
    const Polarflaeche e = polarflaecheBerechnen(*polartermeLesen(QStringLiteral("1"), false), 0, 6.28, 10);
    auto naheFarbe = [](Canvas* c, QPointF p, const QColor& farbe) {
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (c->pixelLesen(p + QPointF(dx, dy)) == farbe)
                    return true;
        return false;
    };
    for (const QPointF& p : e.punkte)
        EXPECT_TRUE(naheFarbe(c2, polarPixel(2, p.x(), p.y()), kurve)) << p.x() << " " << p.y();

    Form81* f = oeffnen<Form81>("Form81");
    eingabeTextSetzen(QStringLiteral("1"));
    f->check(1)->setChecked(true);
    const QImage vorher3 = static_cast<BildCanvas*>(c3)->bild();
    f->berechnen();
    EXPECT_EQ(f->zielblatt(), 2);
    EXPECT_EQ(z.ausgabeZiel, 2);
    for (const QPointF& p : e.punkte)
        EXPECT_TRUE(naheFarbe(c2, polarPixel(2, p.x(), p.y()), QColor(0, 0, 0)));
    EXPECT_EQ(static_cast<BildCanvas*>(c3)->bild(), vorher3);
    // The chords are not recorded.
    EXPECT_EQ(z.blattObjekte.anzahl(2), 1);
}

TEST_F(Kurvenflaechen, DreieckeGefuelltUndKoordinatensystemDarueber)
{
    tafel->setzeAngehakt(1, true);
    KoordinatensystemAnlegen(1);
    shellZustand().farbeUntersumme = {200, 100, 0};
    Form81* f = oeffnen<Form81>("Form81");
    eingabeTextSetzen(QStringLiteral("3"));
    f->check(2)->setChecked(true);
    f->check(3)->setChecked(true);
    f->berechnen();
    Canvas* c = zielCanvas(1);
    ASSERT_NE(c, nullptr);
    // Inside the first triangle (angles 0 to 0.628, radius 3), off the axes.
    const double phi = 0.3;
    EXPECT_EQ(c->pixelLesen(polarPixel(1, 2 * std::cos(phi), 2 * std::sin(phi))), QColor(200, 100, 0));
    // The coordinate system was drawn over it: the x axis shows again.
    EXPECT_EQ(c->pixelLesen(QPointF(380 + 45, 240)), kxtest::ksFarbe);
}

// The number boxes of the geometry windows are read whole, as a pupil types
// them: a fraction or a constant term is its value, and any other text is
// refused naming its box, with nothing computed. Each window's defaults
// first, then the cases found in class, then the texts every box takes and
// those it refuses, under plain and German number settings and in both
// languages.
#include "geometry/Dreieckhilfen.h"
#include "zahlfeldtabelle.h"
#include "geometry/Form43.h"
#include "geometry/Form5.h"
#include "geometry/Form50.h"
#include "geometry/Geomet.h"
#include "geometry/GeometrieFenster.h"
#include "sheets/Dateilisten.h"
#include "shell/Fensterhilfen.h"
#include "shell/Fensterregister.h"
#include "shell/Piepser.h"
#include "shell/Rueckfrage.h"
#include "shell/ShellFenster.h"
#include "shell/ShellZustand.h"
#include "shell/Zahlfeld.h"
#include "testhilfe.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <array>
#include <functional>
#include <limits>
#include <memory>

using namespace kx;

namespace {

// The table's texts and refusal (zahlfeldtabelle.h).
constexpr double kGeoPi = kxtest::kPiDerSprache;
using GeoText = kxtest::Zahltext;
const std::vector<GeoText> kGeoTexte = kxtest::lesbareZahltexte();
const std::vector<const char*> kGeoKeineZahlen = kxtest::keineZahltexte();

// The refusal of a box in the interface language.
QString geoMeldung(const char* feld, const char* text)
{
    return kxtest::keineZahlText(QString::fromUtf8(feld), QString::fromUtf8(text), englischeOberflaeche());
}

// The value a result box holds (its whole value, whatever it shows).
double geoWert(const QLineEdit* box)
{
    double w = 0;
    return konstantenwertLesen(ergebnisLesen(box), w) ? w : std::numeric_limits<double>::quiet_NaN();
}

class GeoZahlfelder : public ::testing::Test {
protected:
    void SetUp() override
    {
        altesVerzeichnis_ = QDir::currentPath();
        QDir::setCurrent(ordner_.pfad());
        shellZustandZuruecksetzen();
        geometZustandZuruecksetzen();
        form5ZustandZuruecksetzen();
        shellFensterEintragen();
        geometrieFensterEintragen();
        setzeNachrichtenersatz([this](QMessageBox& box) {
            meldungen << box.text();
            return QMessageBox::Ok;
        });
        setzePiepser([] {});
    }
    void TearDown() override
    {
        setzePiepser({});
        setzeNachrichtenersatz({});
        Fensterregister::instanz().zuruecksetzen();
        QApplication::processEvents();
        shellZustandZuruecksetzen();
        QLocale::setDefault(QLocale(QLocale::C));
        QDir::setCurrent(altesVerzeichnis_);
    }

    // The body under plain and German number settings, in German and English.
    void ueberall(const std::function<void()>& pruefen)
    {
        kxtest::unterJederEinstellung([&] {
            meldungen.clear();
            pruefen();
        });
    }

    kxtest::Arbeitsordner ordner_;
    QString altesVerzeichnis_;
    QStringList meldungen;
};

template <class F>
void dreieckEingeben(F& f, std::initializer_list<std::pair<int, const char*>> werte)
{
    for (int i = 1; i <= 6; ++i)
        f.text(i)->clear();
    for (const auto& [n, t] : werte)
        f.text(n)->setText(QString::fromUtf8(t));
    f.command(1)->click();
}

TEST_F(GeoZahlfelder, BeliebigesDreieck)
{
    ueberall([this] {
        Form50 f;
        // The empty boxes give nothing: three values are asked for.
        f.command(1)->click();
        EXPECT_EQ(f.label1()->text(), meldungDreiWerte());
        EXPECT_TRUE(meldungen.isEmpty());

        // The solver turns degrees with the language's pi, so its lengths
        // are good to about 1E-7 of their size.
        // a = b = 1/2 at a right angle: c is 0.71, not 1.41.
        dreieckEingeben(f, {{1, "1/2"}, {2, "1/2"}, {6, "90"}});
        EXPECT_NEAR(geoWert(f.text(3)), std::sqrt(0.5), 1e-6);
        EXPECT_NEAR(geoWert(f.text(1)), 0.5, 1e-12);
        // a = b = sqr(2): three values are given, c is 2.
        dreieckEingeben(f, {{1, "sqr(2)"}, {2, "sqr(2)"}, {6, "90"}});
        EXPECT_TRUE(f.label1()->text().isEmpty());
        EXPECT_NEAR(geoWert(f.text(3)), 2, 1e-6);

        // A side of 0 or below is given, and solves nothing.
        for (const GeoText& t : kGeoTexte) {
            SCOPED_TRACE(t.text);
            dreieckEingeben(f, {{1, t.text}, {2, "1"}, {6, "90"}});
            if (t.wert > 0)
                EXPECT_NEAR(geoWert(f.text(3)), std::hypot(t.wert, 1.0), 1e-6 * std::hypot(t.wert, 1.0));
            else
                EXPECT_EQ(f.label1()->text(), meldungUnloesbar());
        }
        EXPECT_TRUE(meldungen.isEmpty());

        // A box that holds no number is named; no box, no row, no message
        // line changes.
        dreieckEingeben(f, {{1, "3"}, {2, "4"}, {6, "90"}});
        const QString tabelle = f.text7()->toPlainText();
        for (const char* falsch : kGeoKeineZahlen) {
            SCOPED_TRACE(falsch);
            meldungen.clear();
            f.text(6)->setText(QString::fromUtf8(falsch));
            f.command(1)->click();
            EXPECT_EQ(meldungen, QStringList{geoMeldung("gamma", falsch)});
            EXPECT_NEAR(geoWert(f.text(3)), 5, 1e-6);
            EXPECT_EQ(f.text7()->toPlainText(), tabelle);
            EXPECT_TRUE(f.label1()->text().isEmpty());
        }
    });
}

// The angles are in degrees: a constant term is its value (180/3 is 60),
// but a term with pi is an angle in radians, refused naming the box and its
// unit, with nothing computed.
TEST_F(GeoZahlfelder, BeliebigesDreieckWinkelInGrad)
{
    ueberall([this] {
        Form50 f;
        for (const char* gamma : {"60", "180/3", "120/2"}) {
            SCOPED_TRACE(gamma);
            dreieckEingeben(f, {{1, "5"}, {2, "3"}, {6, gamma}});
            EXPECT_TRUE(meldungen.isEmpty());
            EXPECT_NEAR(geoWert(f.text(3)), std::sqrt(19.0), 1e-6);
        }
        const QString tabelle = f.text7()->toPlainText();
        for (const auto& [box, name, text] : {std::tuple{6, "gamma", "pi/3"}, {4, "alfa", "pi/4"}, {5, "beta", "2pi"}}) {
            SCOPED_TRACE(text);
            meldungen.clear();
            dreieckEingeben(f, {{1, "5"}, {2, "3"}, {box, text}});
            const QString erwartet =
                englischeOberflaeche()
                    ? QStringLiteral("%1: \"%2\" is not a number in degrees.").arg(QString::fromUtf8(name), QString::fromUtf8(text))
                    : QString::fromUtf8("%1: \u201E%2\u201C ist keine Zahl in Grad.").arg(QString::fromUtf8(name), QString::fromUtf8(text));
            EXPECT_EQ(meldungen, QStringList{erwartet});
            EXPECT_EQ(f.text7()->toPlainText(), tabelle);
        }
        // A side takes pi as the length it is.
        meldungen.clear();
        dreieckEingeben(f, {{1, "pi"}, {2, "pi"}, {6, "90"}});
        EXPECT_TRUE(meldungen.isEmpty());
        EXPECT_NEAR(geoWert(f.text(3)), kGeoPi * std::sqrt(2.0), 1e-5);
    });
}

// A number typed with a blank between digits that is no thousands
// separator, or with a second decimal separator, is refused naming its box
// (2 1/2 is not 10,5); a thousands separator stays one.
TEST_F(GeoZahlfelder, BeliebigesDreieckZahlMitLeerzeichen)
{
    ueberall([this] {
        Form50 f;
        dreieckEingeben(f, {{1, "3"}, {2, "4"}, {6, "90"}});
        const QString tabelle = f.text7()->toPlainText();
        for (const char* a : {"2 1/2", "1,5 2", "3 4", "1,5,3", "1D3"}) {
            SCOPED_TRACE(a);
            meldungen.clear();
            dreieckEingeben(f, {{1, a}, {2, "1"}, {6, "90"}});
            ASSERT_EQ(meldungen.size(), 1u);
            EXPECT_TRUE(meldungen[0].startsWith(QStringLiteral("a: "))) << meldungen[0].toStdString();
            EXPECT_EQ(f.text7()->toPlainText(), tabelle);
        }
        meldungen.clear();
        dreieckEingeben(f, {{1, "2+1/2"}, {2, "1"}, {6, "90"}});
        EXPECT_TRUE(meldungen.isEmpty());
        EXPECT_NEAR(geoWert(f.text(3)), std::hypot(2.5, 1.0), 1e-6);
        dreieckEingeben(f, {{1, "1 000"}, {2, "1"}, {6, "90"}});
        EXPECT_TRUE(meldungen.isEmpty());
        EXPECT_NEAR(geoWert(f.text(3)), std::hypot(1000.0, 1.0), 1e-3);
    });
}

TEST_F(GeoZahlfelder, RechtwinkligesDreieck)
{
    ueberall([this] {
        Form43 f;
        f.command(1)->click();
        EXPECT_EQ(f.label21()->text(), meldungZweiWerte());
        EXPECT_TRUE(meldungen.isEmpty());

        // a = 3/5 and c = 1: b is 0.8.
        dreieckEingeben(f, {{1, "3/5"}, {3, "1"}});
        EXPECT_TRUE(f.label21()->text().isEmpty());
        EXPECT_NEAR(geoWert(f.text(2)), 0.8, 1e-6);

        for (const GeoText& t : kGeoTexte) {
            SCOPED_TRACE(t.text);
            dreieckEingeben(f, {{1, t.text}, {2, "1"}});
            // A value of 0 or below is not given: one value is left.
            if (t.wert > 0)
                EXPECT_NEAR(geoWert(f.text(3)), std::hypot(t.wert, 1.0), 1e-6 * std::hypot(t.wert, 1.0));
            else
                EXPECT_EQ(f.label21()->text(), meldungZweiWerte());
        }
        EXPECT_TRUE(meldungen.isEmpty());

        dreieckEingeben(f, {{1, "3"}, {2, "4"}});
        for (const char* falsch : kGeoKeineZahlen) {
            SCOPED_TRACE(falsch);
            meldungen.clear();
            f.text(6)->setText(QString::fromUtf8(falsch));
            f.command(1)->click();
            EXPECT_EQ(meldungen, QStringList{geoMeldung("h", falsch)});
            EXPECT_NEAR(geoWert(f.text(3)), 5, 1e-6);
        }
    });
}

TEST_F(GeoZahlfelder, Vektoren)
{
    ueberall([this] {
        auto* f = qobject_cast<Form5*>(Fensterregister::instanz().zeigen(QStringLiteral("Form5")));
        ASSERT_NE(f, nullptr);
        auto setzen = [f](std::array<const char*, 3> p, std::array<const char*, 3> q) {
            const int pn[] = {1, 2, 3}, qn[] = {8, 7, 6};
            for (size_t i = 0; i < 3; ++i) {
                f->text(pn[i])->setText(QString::fromUtf8(p[i]));
                f->text(qn[i])->setText(QString::fromUtf8(q[i]));
            }
        };
        auto r = [f](int i) { return geoWert(f->text(9 + i)); };

        // The empty boxes are the zero vectors.
        setzen({"", "", ""}, {"", "", ""});
        f->command(1)->click();
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(r(i), 0) << i;

        // p = (0,5; 1,5; -2,25), q = (3; 0; 2/3) are at a right angle.
        setzen({"0,5", "1,5", "-2,25"}, {"3", "0", "2/3"});
        f->command(4)->click();
        EXPECT_NEAR(r(0), 0, 1e-12);
        f->command(5)->click();
        EXPECT_TRUE(f->text(9)->text().startsWith(QStringLiteral("90"))) << f->text(9)->text().toStdString();
        f->command(3)->click();
        EXPECT_NEAR(r(0), 1, 1e-9);
        EXPECT_NEAR(r(1), -0.5 * 2 / 3 - 3 * 2.25, 1e-9);
        EXPECT_NEAR(r(2), -4.5, 1e-9);

        for (const GeoText& t : kGeoTexte) {
            SCOPED_TRACE(t.text);
            setzen({"1", t.text, "0"}, {"0", "1", "0"});
            f->command(4)->click();
            EXPECT_NEAR(r(0), t.wert, 1e-9 * std::max(1.0, std::fabs(t.wert)));
        }
        EXPECT_TRUE(meldungen.isEmpty());

        setzen({"1", "2", "3"}, {"1", "1", "1"});
        f->command(1)->click();
        for (const char* falsch : kGeoKeineZahlen) {
            SCOPED_TRACE(falsch);
            meldungen.clear();
            f->text(6)->setText(QString::fromUtf8(falsch));
            f->command(2)->click();
            EXPECT_EQ(meldungen, QStringList{geoMeldung("q3", falsch)});
            for (int i = 0; i < 3; ++i)
                EXPECT_EQ(r(i), 2 + i) << i;
        }
        Fensterregister::instanz().schliessen(QStringLiteral("Form5"));
        QApplication::processEvents();
    });
}

// The angle the vector window writes ("63,43°") reads back in degrees once
// a swap moves it into p or q, as does an angle typed with its degree sign;
// a term with pi and a degree sign is refused naming the box, while pi
// without one stays the coordinate it is.
TEST_F(GeoZahlfelder, VektorenLesenIhrenWinkelZurueck)
{
    ueberall([this] {
        auto* f = qobject_cast<Form5*>(Fensterregister::instanz().zeigen(QStringLiteral("Form5")));
        ASSERT_NE(f, nullptr);
        auto setzen = [f](int n, const char* text) { f->text(n)->setText(QString::fromUtf8(text)); };
        auto r = [f](int i) { return geoWert(f->text(9 + i)); };
        const QString grad(QChar(0x00B0));

        // The angle of (1, 0, 0) and (1, 2, 0), shown to two decimals.
        const double winkel = std::round(std::atan(2.0) * 180 / M_PI * 100) / 100;
        // swap(r,p) with p = (1, 0, 0), q = (1, 2, 0); swap(r,q) the other
        // way round: the box of x of (1, 0, 0), the boxes of x and y of the
        // other vector.
        for (const auto& [eins, x, y, tausch] : {std::tuple{1, 8, 7, 7}, {8, 1, 2, 8}}) {
            SCOPED_TRACE(tausch == 7 ? "swap(r,p)" : "swap(r,q)");
            for (const int n : {1, 2, 3, 6, 7, 8})
                f->text(n)->clear();
            setzen(eins, "1");
            setzen(x, "1");
            setzen(y, "2");
            f->command(5)->click();
            const QString gezeigt = f->text(9)->text();
            ASSERT_TRUE(gezeigt.endsWith(grad)) << gezeigt.toStdString();
            EXPECT_NEAR(kxtest::gezeigteZahl(gezeigt.chopped(1)), winkel, 1e-12);
            // Into the box of the vector (1, 0, 0): its x becomes the angle,
            // and the dot product with the other vector is that angle.
            f->command(tausch)->click();
            EXPECT_EQ(f->text(eins)->text(), gezeigt);
            f->command(4)->click();
            EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join(QLatin1Char('|')).toStdString();
            EXPECT_NEAR(r(0), winkel, 1e-12);
        }

        // Typed into p1, with q = (1, 2, 0).
        for (const int n : {1, 2, 3, 6, 7, 8})
            f->text(n)->clear();
        setzen(8, "1");
        setzen(7, "2");
        for (const auto& [text, wert] : {std::pair{"60\u00B0", 60.0}, {" 22,5\u00B0 ", 22.5}, {"180/3\u00B0", 60.0},
                                         {"pi/3", kGeoPi / 3}, {"60", 60.0}}) {
            SCOPED_TRACE(text);
            setzen(1, text);
            f->command(4)->click();
            EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join(QLatin1Char('|')).toStdString();
            EXPECT_NEAR(r(0), wert, 1e-9);
        }
        const bool englisch = englischeOberflaeche();
        for (const char* text : {"pi/3\u00B0", "2pi\u00B0"}) {
            SCOPED_TRACE(text);
            meldungen.clear();
            setzen(1, text);
            f->command(4)->click();
            const QString t = QString::fromUtf8(text);
            EXPECT_EQ(meldungen, QStringList{englisch ? QStringLiteral("p1: \"%1\" is not a number in degrees.").arg(t)
                                                      : QString::fromUtf8("p1: \u201E%1\u201C ist keine Zahl in Grad.").arg(t)});
            EXPECT_NEAR(r(0), 60, 1e-9);
        }
        for (const char* text : {"60\u00B0\u00B0", "\u00B060"}) {
            SCOPED_TRACE(text);
            meldungen.clear();
            setzen(1, text);
            f->command(4)->click();
            EXPECT_EQ(meldungen, QStringList{geoMeldung("p1", text)});
            EXPECT_NEAR(r(0), 60, 1e-9);
        }
        Fensterregister::instanz().schliessen(QStringLiteral("Form5"));
        QApplication::processEvents();
    });
}

TEST_F(GeoZahlfelder, PunkteGeradenUndEbenen)
{
    ueberall([this] {
        Geomet f;
        f.listen()->setzeOrdner(ordner_.pfad());
        f.fallWaehlen(Raumfall::PunktPunkt);
        // The boxes as the window opens: a distance, no message.
        f.command(17)->click();
        EXPECT_TRUE(meldungen.isEmpty());

        auto punkte = [&f](std::array<const char*, 3> p1, std::array<const char*, 3> p2) {
            for (int i = 0; i < 3; ++i) {
                f.text(1 + i)->setText(QString::fromUtf8(p1[size_t(i)]));
                f.text(13 + i)->setText(QString::fromUtf8(p2[size_t(i)]));
            }
            f.command(17)->click();
        };
        // P1 = (1/2; 0; 0) lies 0.5 from the origin, not 1.
        punkte({"1/2", "0", "0"}, {"0", "0", "0"});
        EXPECT_NEAR(geoWert(f.text(22)), 0.5, 1e-3);

        for (const GeoText& t : kGeoTexte) {
            SCOPED_TRACE(t.text);
            punkte({"0", "0", t.text}, {"0", "0", "0"});
            EXPECT_NEAR(geoWert(f.text(22)), std::fabs(t.wert), 5e-4);
        }
        EXPECT_TRUE(meldungen.isEmpty());

        punkte({"3", "4", "0"}, {"0", "0", "0"});
        for (const char* falsch : kGeoKeineZahlen) {
            SCOPED_TRACE(falsch);
            meldungen.clear();
            f.text(14)->setText(QString::fromUtf8(falsch));
            f.command(17)->click();
            EXPECT_EQ(meldungen, QStringList{geoMeldung("P2 y", falsch)});
            EXPECT_NEAR(geoWert(f.text(22)), 5, 1e-3);
        }
    });
}

} // namespace

// The analytic geometry window as the user drives it: the six cases
// computed into the result boxes, the model each drawing builds, the
// plane-form panel, the case layouts and the task and picture files.
#include "shell/Fensterhilfen.h"
#include "geometry/Geomet.h"
#include "geometry/Raumgeometrie.h"
#include "geometry/Vektorrechnung.h"

#include "common/Dateizugriff.h"
#include "common/Zahlformat.h"
#include "common/Zahlschrift.h"
#include "render/Canvas.h"
#include "sheets/Dateilisten.h"
#include "shell/Piepser.h"
#include "shell/Rueckfrage.h"
#include "shell/ShellZustand.h"
#include "testhilfe.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <numeric>

using namespace kx;
using namespace kxtest;

namespace {

class GeometTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        altesVerzeichnis_ = QDir::currentPath();
        QDir::setCurrent(ordner_.pfad());
        shellZustandZuruecksetzen();
        geometZustandZuruecksetzen();
        ShellZustand& z = shellZustand();
        z.farbeVektorP = {255, 0, 0};
        z.farbeVektorQ = {0, 0, 255};
        z.farbeVektorR = {0, 128, 0};
        z.farbeVektorAchseX = {10, 10, 10};
        z.farbeVektorAchseY = {20, 20, 20};
        z.farbeVektorAchseZ = {30, 30, 30};
        z.farbeVektorHilfslinien = {200, 200, 0};
        setzeNachrichtenersatz([this](QMessageBox& box) {
            meldungen.push_back({box.windowTitle(), box.text()});
            return antwort;
        });
        setzePiepser([this] { ++piepser; });
        f = std::make_unique<Geomet>();
        f->listen()->setzeOrdner(ordner_.pfad());
    }
    void TearDown() override
    {
        f.reset();
        setzePiepser({});
        setzeNachrichtenersatz({});
        schreibgeraetquelleSetzen({});
        geometZustandZuruecksetzen();
        shellZustandZuruecksetzen();
        QDir::setCurrent(altesVerzeichnis_);
    }

    // The plane-form panel's nine boxes (texts 29 to 37).
    void ebenenform(const std::array<const char*, 9>& werte)
    {
        for (int i = 0; i < 9; ++i)
            f->text(29 + i)->setText(QString::fromLatin1(werte[size_t(i)]));
    }
    // The eighteen figure boxes in the order P1, a1, b1, P2, a2, b2.
    void figuren(const std::array<const char*, 18>& werte)
    {
        const std::array<int, 18> nummern{1, 2, 3, 8, 7, 6, 4, 5, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21};
        for (size_t i = 0; i < nummern.size(); ++i)
            f->text(nummern[i])->setText(QString::fromUtf8(werte[i]));
    }
    std::array<QString, 3> boxen(int erster) const
    {
        return {f->text(erster)->text(), f->text(erster + 1)->text(), f->text(erster + 2)->text()};
    }
    static void punktNahe(const Punkt3& p, const Punkt3& q, const char* was)
    {
        EXPECT_NEAR(p.x, q.x, 1e-9) << was;
        EXPECT_NEAR(p.y, q.y, 1e-9) << was;
        EXPECT_NEAR(p.z, q.z, 1e-9) << was;
    }
    // A slot as built runs from a to b.
    void slotIst(int i, const Punkt3& a, const Punkt3& b)
    {
        const std::string was = "slot " + std::to_string(i);
        punktNahe(f->strecke(i).aAusgang, a, (was + " from").c_str());
        punktNahe(f->strecke(i).bAusgang, b, (was + " to").c_str());
    }
    bool bildLeer() const
    {
        const QImage b = f->canvas()->bild();
        for (int y = 0; y < b.height(); ++y)
            for (int x = 0; x < b.width(); ++x)
                if (b.pixel(x, y) != qRgb(255, 255, 255))
                    return false;
        return true;
    }
    QString pfad(const char* name) const { return ordner_.datei(QString::fromLatin1(name)); }

    LocaleWahl deutsch_{deutsch()};
    Arbeitsordner ordner_;
    QString altesVerzeichnis_;
    std::unique_ptr<Geomet> f;
    std::vector<std::pair<QString, QString>> meldungen;
    QMessageBox::StandardButton antwort = QMessageBox::Yes;
    int piepser = 0;
};

// ---- computations ------------------------------------------------------------

struct Abstandsfall {
    const char* name;
    Raumfall fall;
    std::array<const char*, 18> werte;
    const char* abstand;
    std::array<const char*, 3> fuss1, fuss2;
};

TEST_F(GeometTest, AbstaendeMitFusspunktenInMusterform)
{
    const std::array<Abstandsfall, 11> faelle{{
        // The hidden directions of figure 2 do not count for two points.
        {"two points", Raumfall::PunktPunkt, {"0", "0", "0", "", "", "", "", "", "", "3", "4", "0", "7", "7", "7", "1", "2", "3"},
         "5,000", {"0,0000", "0,0000", "0,0000"}, {"3,0000", "4,0000", "0,0000"}},
        // Far from parameter 1: the step search stops far from this.
        {"point and far line", Raumfall::PunktGerade,
         {"0", "0", "0", "9", "9", "9", "", "", "", "1000", "5", "0", "1", "0", "0", "", "", ""}, "5,000",
         {"0,0000", "0,0000", "0,0000"}, {"0,0000", "5,0000", "0,0000"}},
        {"point on the line", Raumfall::PunktGerade,
         {"2", "2", "2", "", "", "", "", "", "", "0", "0", "0", "1", "1", "1", "", "", ""}, "0,000",
         {"2,0000", "2,0000", "2,0000"}, {"2,0000", "2,0000", "2,0000"}},
        {"skew lines", Raumfall::GeradeGerade,
         {"0", "0", "0", "1", "0", "0", "", "", "", "5", "7", "3", "0", "1", "0", "", "", ""}, "3,000",
         {"5,0000", "0,0000", "0,0000"}, {"5,0000", "0,0000", "3,0000"}},
        // Directions of the size 1E±90: skew all the same (they counted
        // as parallel, 5,099 apart).
        {"skew lines, 1E90", Raumfall::GeradeGerade,
         {"0", "0", "0", "1E90", "0", "0", "", "", "", "5", "0", "1", "0", "1E90", "0", "", "", ""}, "1,000",
         {"5,0000", "0,0000", "0,0000"}, {"5,0000", "0,0000", "1,0000"}},
        {"skew lines, 1E-90", Raumfall::GeradeGerade,
         {"0", "0", "0", "1E-90", "0", "0", "", "", "", "5", "0", "1", "0", "1E-90", "0", "", "", ""}, "1,000",
         {"5,0000", "0,0000", "0,0000"}, {"5,0000", "0,0000", "1,0000"}},
        // Parallel lines: P1 and its foot on the second line.
        {"parallel lines", Raumfall::GeradeGerade,
         {"1", "0", "0", "1", "0", "0", "", "", "", "5", "2", "0", "-2", "0", "0", "", "", ""}, "2,000",
         {"1,0000", "0,0000", "0,0000"}, {"1,0000", "2,0000", "0,0000"}},
        // One line typed twice: the foot on the second line is off by 1E-16
        // and showed as "-0,0000".
        {"identical lines", Raumfall::GeradeGerade,
         {"0", "0", "0", "0,3", "0,7", "-1,3", "", "", "", "0,3", "0,7", "-1,3", "0,3", "0,7", "-1,3", "", "", ""}, "0,000",
         {"0,0000", "0,0000", "0,0000"}, {"0,0000", "0,0000", "0,0000"}},
        // A zero direction makes figure 1 a point.
        {"zero direction", Raumfall::GeradeGerade,
         {"0", "3", "0", "0", "0", "0", "", "", "", "1", "0", "0", "1", "0", "0", "", "", ""}, "3,000",
         {"0,0000", "3,0000", "0,0000"}, {"0,0000", "0,0000", "0,0000"}},
        // A long direction counts as its direction only; commas as points.
        {"point and plane", Raumfall::PunktEbene,
         {"1", "1", "5,5", "", "", "", "", "", "", "0", "0", "2", "100", "0", "0", "0", "0,5", "0"}, "3,500",
         {"1,0000", "1,0000", "5,5000"}, {"1,0000", "1,0000", "2,0000"}},
        // Parallel directions: the plane is a line.
        {"plane that is a line", Raumfall::PunktEbene,
         {"0", "4", "0", "", "", "", "", "", "", "0", "0", "0", "1", "0", "0", "-2", "0", "0"}, "4,000",
         {"0,0000", "4,0000", "0,0000"}, {"0,0000", "0,0000", "0,0000"}},
    }};
    for (const Abstandsfall& c : faelle) {
        SCOPED_TRACE(c.name);
        f->fallWaehlen(c.fall);
        figuren(c.werte);
        f->command(17)->click();
        EXPECT_EQ(f->text(22)->text(), QString::fromUtf8(c.abstand));
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(f->text(23 + int(i))->text(), QString::fromUtf8(c.fuss1[i])) << i;
            EXPECT_EQ(f->text(26 + int(i))->text(), QString::fromUtf8(c.fuss2[i])) << i;
        }
        // Segment 6 joins the two feet.
        const Strecke& s = f->strecke(6);
        EXPECT_NEAR(s.bAusgang.x - s.aAusgang.x, zahlLesenKomma(f->text(26)->text()) - zahlLesenKomma(f->text(23)->text()), 1e-4);
    }
}

// The search the user watches: the values it shows, the last one where the
// step search of the point and the far line gives up.
TEST(Abstandssuche, ZeigtDieWerteDerSuche)
{
    LocaleWahl deutsch_{deutsch()};
    std::vector<double> werte;
    const auto d2 = [](double, double t) {
        const double dx = -(1000 + t), dy = -5;
        return dx * dx + dy * dy;
    };
    abstandssucheZeigen(d2, [&](double s, double t) { werte.push_back(std::sqrt(d2(s, t))); });
    ASSERT_FALSE(werte.empty());
    EXPECT_LE(werte.size(), 2400u);
    EXPECT_GT(werte.front(), werte.back());
    EXPECT_EQ(formatMuster(werte.back(), "###0.000"), QStringLiteral("802,016"));
}

// Directions far from 1 in size: their squares and products overflow
// beyond about 1E154 and vanish below about 1E-162, yet they span ordinary
// lines and planes.
TEST(Raumgeometrie, SehrGrosseUndSehrKleineRichtungen)
{
    auto nahe = [](const Punkt3& p, const Punkt3& q, const char* was) {
        const double s = std::max({1.0, std::fabs(q.x), std::fabs(q.y), std::fabs(q.z)});
        EXPECT_NEAR(p.x / s, q.x / s, 1e-12) << was;
        EXPECT_NEAR(p.y / s, q.y / s, 1e-12) << was;
        EXPECT_NEAR(p.z / s, q.z / s, 1e-12) << was;
    };
    Abstand a = punktEbeneAbstand({1e200, 0, 5e200}, {0, 0, 0}, {1e200, 0, 0}, {0, 1e200, 0});
    EXPECT_NEAR(a.abstand.mitte() / 5e200, 1, 1e-12);
    nahe(a.fuss2.punkt(), {1e200, 0, 0}, "point and large plane");
    a = punktEbeneAbstand({1, 2, 3}, {0, 0, 0}, {1e-200, 0, 0}, {0, 1e-200, 0});
    EXPECT_NEAR(a.abstand.mitte(), 3, 1e-12);
    nahe(a.fuss2.punkt(), {1, 2, 0}, "point and small plane");
    a = geradenAbstand({0, 0, 0}, {1e-200, 0, 0}, {5, 0, 1}, {0, 1e-200, 0});
    EXPECT_NEAR(a.abstand.mitte(), 1, 1e-12);
    nahe(a.fuss1.punkt(), {5, 0, 0}, "small lines, foot 1");
    nahe(a.fuss2.punkt(), {5, 0, 1}, "small lines, foot 2");
    a = geradenAbstand({0, 0, 0}, {1e200, 0, 0}, {3, 4, 1}, {0, 1e200, 0});
    EXPECT_NEAR(a.abstand.mitte(), 1, 1e-12);
    nahe(a.fuss1.punkt(), {3, 0, 0}, "large lines, foot 1");
    nahe(a.fuss2.punkt(), {3, 0, 1}, "large lines, foot 2");
    for (double g : {1e-200, 1e200}) {
        const std::optional<std::array<Rechenwert, 4>> h = hesseform({1, 2, 3}, {g, 0, 0}, {0, g, 0});
        ASSERT_TRUE(h) << g;
        EXPECT_EQ((std::array<double, 4>{(*h)[0].wert(), (*h)[1].wert(), (*h)[2].wert(), (*h)[3].wert()}),
                  (std::array<double, 4>{0, 0, 1, -3}))
            << g;
        const std::optional<Raumwert> s = geradeEbeneSchnitt({1, 2, 5}, {0, 0, g}, {0, 0, 0}, {g, 0, 0}, {0, g, 0});
        ASSERT_TRUE(s) << g;
        nahe(s->punkt(), {1, 2, 0}, "line and plane");
        const Ebenenschnitt e = ebenenSchnitt({0, 0, 0}, {g, 0, 0}, {0, g, 0}, {0, 0, 0}, {0, 1, 0}, {0, 0, 1});
        ASSERT_TRUE(e.s1) << g;
        EXPECT_NEAR(e.s1->x.wert(), 0, 1e-12) << g;
        EXPECT_NEAR(e.s1->z.wert(), 0, 1e-12) << g;
        EXPECT_NE(e.richtung.y.wert(), 0) << g;
        EXPECT_EQ(e.richtung.x.wert(), 0) << g;
        EXPECT_EQ(e.richtung.z.wert(), 0) << g;
    }
}

// Every computation that takes its directions through handlich gives at
// the scales 1E±90 and 1E±200 what it gives at scale 1: where the product
// of two squared lengths would leave the number range (1E-360 at 1E±90),
// angles and the tell of skew from parallel lines still hold.
TEST(Raumgeometrie, RichtungenJederGroesseWieBeiGroesseEins)
{
    const auto mal = [](double k, const Punkt3& v) { return Punkt3{k * v.x, k * v.y, k * v.z}; };
    const auto punkt = [](const Punkt3& p) { return std::vector<double>{p.x, p.y, p.z}; };
    const auto abstand = [&](const Abstand& a) {
        std::vector<double> v{a.abstand.wert()};
        for (const Punkt3& p : {a.fuss1.punkt(), a.fuss2.punkt()})
            for (double w : punkt(p))
                v.push_back(w);
        return v;
    };
    struct Fall {
        const char* name;
        std::function<std::vector<double>(double k)> rechnen;  // the directions times k
    };
    const Fall faelle[] = {
        {"angle 45", [&](double k) { return std::vector<double>{vektorwinkel(mal(k, {1, 1, 0}), mal(k, {1, 0, 0})).mitte()}; }},
        {"angle 0", [&](double k) { return std::vector<double>{vektorwinkel(mal(k, {1, 0, 0}), mal(k, {2, 0, 0})).mitte()}; }},
        {"angle 180", [&](double k) { return std::vector<double>{vektorwinkel(mal(k, {1, 2, 3}), mal(k, {-2, -4, -6})).mitte()}; }},
        {"angle 1:1E90", [&](double k) {
             return std::vector<double>{vektorwinkel(mal(k, {1, 2, 3}), mal(k * 1e90, {-2, 0.5, 1})).mitte()};
         }},
        {"point and plane",
         [&](double k) { return abstand(punktEbeneAbstand({1, 2, 3}, {0, 0, 1}, mal(k, {1, 1, 0}), mal(k, {0, 1, 0}))); }},
        {"point and line",
         [&](double k) { return abstand(punktEbeneAbstand({1, 2, 3}, {0, 0, 1}, mal(k, {1, 1, 1}), {})); }},
        {"skew lines",
         [&](double k) { return abstand(geradenAbstand({0, 0, 0}, mal(k, {1, 0, 0}), {5, 0, 1}, mal(k, {0, 1, 0}))); }},
        {"skew lines, slanted",
         [&](double k) { return abstand(geradenAbstand({1, 2, 3}, mal(k, {1, 2, 0}), {-1, 0, 4}, mal(k, {0, 1, -3}))); }},
        {"parallel lines",
         [&](double k) { return abstand(geradenAbstand({1, 0, 0}, mal(k, {1, 0, 0}), {5, 2, 0}, mal(k, {-2, 0, 0}))); }},
        {"line and plane", [&](double k) {
             const std::optional<Raumwert> s =
                 geradeEbeneSchnitt({1, 2, 5}, mal(k, {0, 1, 1}), {0, 0, 0}, mal(k, {1, 0, 0}), mal(k, {1, 1, 0}));
             return s ? punkt(s->punkt()) : std::vector<double>{};
         }},
        {"line parallel to the plane", [&](double k) {
             const std::optional<Raumwert> s =
                 geradeEbeneSchnitt({1, 2, 5}, mal(k, {1, 1, 0}), {0, 0, 0}, mal(k, {1, 0, 0}), mal(k, {0, 1, 0}));
             return s ? punkt(s->punkt()) : std::vector<double>{};
         }},
        {"two planes", [&](double k) {
             const Ebenenschnitt e =
                 ebenenSchnitt({0, 0, 1}, mal(k, {1, 0, 0}), mal(k, {0, 1, 1}), {0, 0, 0}, mal(k, {0, 1, 0}), mal(k, {0, 0, 1}));
             std::vector<double> v = e.s1 ? punkt(e.s1->punkt()) : std::vector<double>{};
             // The direction of the line, not its length.
             const Punkt3 r = e.richtung.punkt();
             const double l = std::sqrt(r.x * r.x + r.y * r.y + r.z * r.z);
             for (double w : punkt(r))
                 v.push_back(w / l);
             return v;
         }},
        {"normal form", [&](double k) {
             const std::optional<std::array<Rechenwert, 4>> h = hesseform({1, 2, 3}, mal(k, {1, 0, 1}), mal(k, {0, 2, 1}));
             std::vector<double> v;
             if (h)
                 for (const Rechenwert& e : *h)
                     v.push_back(e.wert());
             return v;
         }},
    };
    for (const Fall& f : faelle) {
        const std::vector<double> eins = f.rechnen(1);
        for (double w : eins)
            ASSERT_TRUE(std::isfinite(w)) << f.name;
        for (double k : {1e90, 1e-90, 1e200, 1e-200}) {
            const std::vector<double> v = f.rechnen(k);
            ASSERT_EQ(v.size(), eins.size()) << f.name << " at " << k;
            for (size_t i = 0; i < v.size(); ++i)
                EXPECT_NEAR(v[i], eins[i], 1e-12 * std::max(1.0, std::fabs(eins[i]))) << f.name << " at " << k << ", " << i;
        }
    }
    // What has no value stays without one: a coordinate that is no number
    // gives no angle, never 90°.
    EXPECT_TRUE(std::isnan(vektorwinkel({std::nan(""), 1, 0}, {1, 0, 0}).mitte()));
    EXPECT_TRUE(std::isnan(vektorwinkel({1, 0, 0}, {0, std::nan(""), 0}).mitte()));
}

TEST_F(GeometTest, GeradeUndEbeneSchnittpunktOderParallel)
{
    f->fallWaehlen(Raumfall::GeradeEbene);
    figuren({"0", "0", "5", "0", "0", "1", "", "", "", "0", "0", "2", "1", "0", "0", "0", "1", "0"});
    f->command(17)->click();
    EXPECT_EQ(boxen(23), (std::array<QString, 3>{" 0", " 0", " 2"}));
    EXPECT_TRUE(f->label(22)->isHidden());

    struct Fall {
        const char* name;
        std::array<const char*, 18> werte;
    };
    const std::array<Fall, 4> parallel{{
        {"parallel line", {"0", "0", "5", "1", "0", "0", "", "", "", "0", "0", "2", "1", "0", "0", "0", "1", "0"}},
        {"line in the plane", {"0", "0", "2", "1", "1", "0", "", "", "", "0", "0", "2", "1", "0", "0", "0", "1", "0"}},
        {"plane with parallel directions",
         {"0", "0", "5", "0", "0", "1", "", "", "", "0", "0", "2", "1", "0", "0", "2", "0", "0"}},
        // Rounding leaves a pivot just off zero: still parallel, no far point.
        {"parallel after rounding",
         {"0", "0", "5", "0,37", "0,79", "0,51", "", "", "", "0", "0", "2", "1", "1", "1", "0,1", "0,7", "0,3"}},
    }};
    for (const Fall& c : parallel) {
        SCOPED_TRACE(c.name);
        figuren(c.werte);
        f->command(17)->click();
        EXPECT_EQ(boxen(23), (std::array<QString, 3>{"", "", ""}));
        EXPECT_FALSE(f->label(22)->isHidden());
        EXPECT_EQ(f->label(22)->text(), QStringLiteral("Gerade und Ebene sind parallel"));
    }
}

// ---- results with the digits their computation holds ----------------------

namespace {

// An exact rational number, for the expected results of the tests below.
struct Bruch {
    long long z = 0, n = 1;
};
Bruch kuerzen(long long z, long long n)
{
    if (n < 0) {
        z = -z;
        n = -n;
    }
    const long long g = std::gcd(z < 0 ? -z : z, n);
    return g > 1 ? Bruch{z / g, n / g} : Bruch{z, n};
}
Bruch operator+(Bruch a, Bruch b) { return kuerzen(a.z * b.n + b.z * a.n, a.n * b.n); }
Bruch operator-(Bruch a, Bruch b) { return kuerzen(a.z * b.n - b.z * a.n, a.n * b.n); }
Bruch operator*(Bruch a, Bruch b) { return kuerzen(a.z * b.z, a.n * b.n); }
Bruch operator/(Bruch a, Bruch b) { return kuerzen(a.z * b.n, a.n * b.z); }
using Bruchpunkt = std::array<Bruch, 3>;

Bruch det3(const Bruchpunkt& u, const Bruchpunkt& v, const Bruchpunkt& w)
{
    return u[0] * (v[1] * w[2] - v[2] * w[1]) - u[1] * (v[0] * w[2] - v[2] * w[0]) + u[2] * (v[0] * w[1] - v[1] * w[0]);
}

// The digits of |z| / 10^stellen: the whole part and the decimals without
// trailing zeros.
std::pair<QString, QString> dezimalstellen(long long z, int stellen)
{
    QString ziffern = QString::number(z < 0 ? -z : z).rightJustified(stellen + 1, QLatin1Char('0'));
    QString ganz = ziffern.left(ziffern.size() - stellen), rest = ziffern.right(stellen);
    while (rest.endsWith(QLatin1Char('0')))
        rest.chop(1);
    return {ganz, rest};
}

// A decimal (a fraction whose denominator divides 10^9) as numerator over
// 10^stellen.
std::pair<long long, int> alsDezimal(Bruch b)
{
    long long z = b.z, n = b.n;
    int stellen = 0;
    while (n != 1 && stellen < 9) {
        z *= 10;
        ++stellen;
        const long long g = std::gcd(z < 0 ? -z : z, n);
        z /= g;
        n /= g;
    }
    EXPECT_EQ(n, 1) << "not a decimal";
    return {z, stellen};
}

// The plain form of the decimal z / 10^stellen: a blank before a number not
// below 0, no 0 before the point, the exponent form below 1E-4 (" 5E-05").
QString schlichtErwartet(Bruch b)
{
    const auto [z, stellen] = alsDezimal(b);
    if (z == 0)
        return QStringLiteral(" 0");
    const QString vorzeichen = z < 0 ? QStringLiteral("-") : QStringLiteral(" ");
    const auto [ganz, rest] = dezimalstellen(z, stellen);
    if (ganz == QLatin1String("0") && rest.size() > 4 && rest.startsWith(QLatin1String("0000"))) {
        QString ziffern = rest;
        int exponent = 0;
        while (ziffern.startsWith(QLatin1Char('0'))) {
            ziffern.remove(0, 1);
            ++exponent;
        }
        ++exponent;
        const QString mantisse = ziffern.size() > 1 ? ziffern.left(1) + '.' + ziffern.mid(1) : ziffern;
        return vorzeichen + mantisse + QStringLiteral("E-") + QString::number(exponent).rightJustified(2, '0');
    }
    return vorzeichen + (ganz == QLatin1String("0") ? QString() : ganz) + (rest.isEmpty() ? QString() : '.' + rest);
}

// A typed number z / 10^stellen as the number settings write it.
QString getippt(long long z, int stellen)
{
    const auto [ganz, rest] = dezimalstellen(z, stellen);
    return (z < 0 ? QStringLiteral("-") : QString()) + ganz + (rest.isEmpty() ? QString() : QLocale().decimalPoint() + rest);
}

} // namespace

// "Gerade - Ebene" shows the intersection point with the digits its
// computation holds: a coordinate whose computation leaves a rounding
// leftover is 0 (the line (0; 1; 1) + t(1; 3; 1) met the x-y plane at z =
// „-2.2E-16“), a small true one keeps its digits (5E-05), and the box keeps
// the value it shows. The expected point is solved here in fractions. In
// both languages, under both number settings.
TEST_F(GeometTest, SchnittpunktMitDenStellenSeinerRechnung)
{
    struct Fall {
        const char* name;
        int stellen;                            // the numbers are in units of 10^-stellen
        std::array<long long, 15> werte;        // P1, a1, P2, a2, b2
    };
    const Fall faelle[] = {
        {"control: the z axis and z = 2", 0, {0, 0, 5, 0, 0, 1, 0, 0, 2, 1, 0, 0, 0, 1, 0}},
        {"the x-y plane", 0, {0, 1, 1, 1, 3, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0}},
        {"the x-y plane, decimals", 1, {25, 25, 10, 30, -20, 10, 0, 0, 0, 10, 0, 0, 0, 10, 0}},
        {"a slanted plane", 1, {3, 7, 1, 1, 2, 3, 0, 0, 0, 1, 1, 0, 0, 1, 1}},
        {"a true small coordinate", 5, {0, 0, 500000, 0, 0, 100000, 0, 0, 5, 100000, 0, 0, 0, 100000, 0}},
    };
    kxtest::inJederEinstellung([&] {
        f->fallWaehlen(Raumfall::GeradeEbene);
        for (const Fall& c : faelle) {
            SCOPED_TRACE(c.name);
            std::array<Bruchpunkt, 5> v;
            std::array<QString, 18> texte;
            const std::array<int, 5> platz{0, 3, 9, 12, 15};  // P1, a1, P2, a2, b2 among the 18 boxes
            long long einheit = 1;
            for (int i = 0; i < c.stellen; ++i)
                einheit *= 10;
            for (size_t k = 0; k < 5; ++k)
                for (size_t i = 0; i < 3; ++i) {
                    v[k][i] = kuerzen(c.werte[3 * k + i], einheit);
                    texte[size_t(platz[k]) + i] = getippt(c.werte[3 * k + i], c.stellen);
                }
            const std::array<int, 18> nummern{1, 2, 3, 8, 7, 6, 4, 5, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21};
            for (size_t i = 0; i < 18; ++i)
                f->text(nummern[i])->setText(texte[i]);
            // P1 + x a1 = P2 + y a2 + z b2.
            const Bruchpunkt minusA{Bruch{} - v[1][0], Bruch{} - v[1][1], Bruch{} - v[1][2]};
            const Bruchpunkt rechts{v[0][0] - v[2][0], v[0][1] - v[2][1], v[0][2] - v[2][2]};
            const Bruch x = det3(rechts, v[3], v[4]) / det3(minusA, v[3], v[4]);
            f->command(17)->click();
            for (size_t i = 0; i < 3; ++i) {
                const Bruch s = v[0][i] + x * v[1][i];
                QLineEdit* box = f->text(23 + int(i));
                EXPECT_EQ(box->text(), schlichtErwartet(s)) << i;
                EXPECT_EQ(ergebnisLesen(box), box->text()) << i;
            }
        }
    });
}

// "Ebene - Ebene": the plane 3x + 2y + z = 6 as (2; 0; 0) + t(-2; 3; 0) +
// u(-2; 0; 6) and the x-z plane meet in a line with y = 0 in its point and
// its direction (both showed ±2.2E-16), which lies in both planes.
TEST_F(GeometTest, SchnittgeradeOhneRundungsreste)
{
    kxtest::inJederEinstellung([&] {
        f->fallWaehlen(Raumfall::EbeneEbene);
        figuren({"2", "0", "0", "-2", "3", "0", "-2", "0", "6", "0", "0", "0", "1", "0", "0", "0", "0", "1"});
        f->command(17)->click();
        EXPECT_EQ(f->text(24)->text(), QStringLiteral(" 0"));
        EXPECT_EQ(f->text(27)->text(), QStringLiteral(" 0"));
        // The boxes show the start of the numbers and keep them whole.
        const auto wert = [this](int n) { return zahlLesenPunkt(ergebnisLesen(f->text(n))); };
        const double x = wert(23), z = wert(25), dx = wert(26), dz = wert(28);
        EXPECT_NEAR(3 * x + z, 6, 1e-13);
        EXPECT_NE(dz, 0);
        EXPECT_NEAR(3 * dx + dz, 0, 1e-13 * std::fabs(dz));
    });
}

TEST_F(GeometTest, EbenenSchnittgeradeAuchVonGleichenPunkten)
{
    f->fallWaehlen(Raumfall::EbeneEbene);
    figuren({"0", "0", "0", "1", "0", "0", "0", "1", "0", "2", "0", "0", "0", "1", "0", "0", "0", "1"});
    f->command(17)->click();
    EXPECT_EQ(boxen(23), (std::array<QString, 3>{" 2", " 0", " 0"}));
    EXPECT_EQ(boxen(26), (std::array<QString, 3>{" 0", " 2", " 0"}));
    EXPECT_EQ(piepser, 0);

    // Equal base points: a beep, the line found, the typed texts kept.
    figuren({"2", "0,0", "0", "1", "0", "1", "0", "1", "0", "2", "0,0", "0", "0", "1", "0", "0", "0", "1"});
    f->command(17)->click();
    EXPECT_EQ(piepser, 1);
    EXPECT_EQ(boxen(1), (std::array<QString, 3>{"2", "0,0", "0"}));
    EXPECT_EQ(boxen(13), (std::array<QString, 3>{"2", "0,0", "0"}));
    const Punkt3 d{zahlLesenPunkt(f->text(26)->text()), zahlLesenPunkt(f->text(27)->text()),
                   zahlLesenPunkt(f->text(28)->text())};
    EXPECT_NEAR(d.x, 0, 1e-12);
    EXPECT_NE(d.y, 0);
    EXPECT_NEAR(d.z, 0, 1e-12);
    EXPECT_NEAR(zahlLesenPunkt(f->text(23)->text()), 2, 1e-12);

    // P1 on plane 2 but not P2: the retry finds the line x = 2, z = 0.
    figuren({"2", "3", "0", "1", "0", "1", "0", "1", "0", "2", "0", "0", "0", "1", "0", "0", "0", "1"});
    f->command(17)->click();
    EXPECT_EQ(piepser, 1);
    EXPECT_NEAR(zahlLesenPunkt(f->text(23)->text()), 2, 1e-12);
    EXPECT_NEAR(zahlLesenPunkt(f->text(25)->text()), 0, 1e-12);
    EXPECT_NE(zahlLesenPunkt(f->text(27)->text()), 0);
    EXPECT_EQ(boxen(1), (std::array<QString, 3>{"2", "3", "0"}));

    // P1 on plane 2 and a1 + b1 along it: the planes y = 0 and z = 0 meet
    // in the x axis, they are not parallel.
    figuren({"0", "0", "0", "0", "0", "1", "1", "0", "-1", "5", "5", "0", "1", "0", "0", "0", "1", "0"});
    f->command(17)->click();
    EXPECT_TRUE(f->label(22)->isHidden());
    EXPECT_NEAR(zahlLesenPunkt(f->text(24)->text()), 0, 1e-12);
    EXPECT_NEAR(zahlLesenPunkt(f->text(25)->text()), 0, 1e-12);
    EXPECT_NE(zahlLesenPunkt(f->text(26)->text()), 0);
    EXPECT_NEAR(zahlLesenPunkt(f->text(27)->text()), 0, 1e-12);
    EXPECT_NEAR(zahlLesenPunkt(f->text(28)->text()), 0, 1e-12);
    EXPECT_EQ(boxen(1), (std::array<QString, 3>{"0", "0", "0"}));
}

// Planes without an intersection line: "&Zeichnen" shows "Aufgabe kann
// nicht gelöst werden." and draws the axes. With a plane 1 whose directions
// are parallel, the message went into a hidden label and the picture was
// left empty.
TEST_F(GeometTest, EbenenOhneSchnittgeradeMeldungUndAchsen)
{
    struct Fall {
        const char* name;
        std::array<const char*, 18> werte;
        const char* berechnet;  // Label22 after "&Berechnen"
    };
    const Fall faelle[] = {
        {"parallel planes", {"0", "0", "0", "1", "0", "0", "0", "1", "0", "0", "0", "3", "1", "1", "0", "1", "-1", "0"},
         "Gerade und Ebene sind parallel"},
        {"parallel directions in plane 1",
         {"0", "0", "1", "1", "0", "0", "2", "0", "0", "0", "0", "0", "0", "1", "0", "0", "0", "1"}, nullptr},
    };
    const auto farbeImBild = [this](QRgb farbe) {
        const QImage b = f->canvas()->bild();
        for (int y = 0; y < b.height(); ++y)
            for (int x = 0; x < b.width(); ++x)
                if (b.pixel(x, y) == farbe)
                    return true;
        return false;
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.name);
        f->fallWaehlen(Raumfall::EbeneEbene);
        figuren(c.werte);
        f->command(17)->click();
        EXPECT_EQ(boxen(26), (std::array<QString, 3>{" 0", " 0", " 0"}));
        EXPECT_EQ(f->label(22)->isHidden(), c.berechnet == nullptr);
        if (c.berechnet) {
            EXPECT_EQ(f->label(22)->text(), QString::fromUtf8(c.berechnet));
        }
        f->command(16)->click();
        EXPECT_EQ(f->label(22)->text(), QStringLiteral("Aufgabe kann nicht gelöst werden."));
        EXPECT_FALSE(f->label(22)->isHidden());
        EXPECT_TRUE(farbeImBild(qRgb(10, 10, 10)));
        EXPECT_TRUE(farbeImBild(qRgb(20, 20, 20)));
        EXPECT_TRUE(farbeImBild(qRgb(30, 30, 30)));
    }
}

// ---- the plane-form panel -----------------------------------------------------

TEST_F(GeometTest, EbenenformenHinUndZurueck)
{
    ebenenform({"1", "2", "3", "1", "0", "0", "0", "1", "0"});
    f->command(2)->click();
    const std::array<int, 4> hesse{10, 9, 11, 38};
    const std::array<const char*, 4> erwartet{" 0", " 0", " 1", "-3"};
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(f->text(hesse[i])->text(), QString::fromLatin1(erwartet[i])) << i;

    f->command(3)->click();
    const std::array<const char*, 9> zurueck{"0", "0", " 3", "1", "0", " 0", "0", "1", " 0"};
    for (size_t i = 0; i < 9; ++i)
        EXPECT_EQ(f->text(29 + int(i))->text(), QString::fromLatin1(zurueck[i])) << i;
    EXPECT_TRUE(f->label(32)->text().isEmpty());

    // Without z: the point on x = 1.
    for (const auto& [n, t] : std::array<std::pair<int, const char*>, 4>{{{10, "1"}, {9, "2"}, {11, "0"}, {38, "-4"}}})
        f->text(n)->setText(QString::fromLatin1(t));
    f->command(3)->click();
    const std::array<const char*, 9> ohneZ{"1", " 1.5", "0", "1", "-.5", "0", "0", "0", "1"};
    for (size_t i = 0; i < 9; ++i)
        EXPECT_EQ(f->text(29 + int(i))->text(), QString::fromLatin1(ohneZ[i])) << i;

    // No x, y and z: the point stays.
    for (const auto& [n, t] : std::array<std::pair<int, const char*>, 4>{{{10, "0"}, {9, "0"}, {11, "0"}, {38, "5"}}})
        f->text(n)->setText(QString::fromLatin1(t));
    f->command(3)->click();
    EXPECT_EQ(f->label(32)->text(), QStringLiteral("keine Ebenengleichung!"));
    EXPECT_EQ(boxen(29), (std::array<QString, 3>{"1", " 1.5", "0"}));

    // Parallel directions have no normal; the normal form stays.
    for (const auto& [n, t] : std::array<std::pair<int, const char*>, 3>{{{32, "1"}, {35, "-2"}, {36, "0"}}})
        f->text(n)->setText(QString::fromLatin1(t));
    f->text(33)->setText(QStringLiteral("0"));
    f->text(34)->setText(QStringLiteral("0"));
    f->text(37)->setText(QStringLiteral("0"));
    f->command(2)->click();
    EXPECT_EQ(f->label(32)->text(), QStringLiteral("Es liegt keine korrekte Gleichung vor!"));
    EXPECT_EQ(f->text(38)->text(), QStringLiteral("5"));
}

// A plane through the origin has d = 0 and the parametric point (0|0|0),
// however the scaling of the directions rounds: P = (1|2|3), u = (1|2|3),
// v = (3|0|-1), and P = u + v of u = (2|-1|0), v = (3|3|-2).
TEST_F(GeometTest, EbeneDurchDenUrsprungHatDNull)
{
    const std::array<std::array<const char*, 9>, 3> ebenen{{
        {"1", "2", "3", "1", "2", "3", "3", "0", "-1"},
        {"5", "2", "-2", "2", "-1", "0", "3", "3", "-2"},
        {"0,3", "0,6", "0,9", "0,1", "0,2", "0,3", "3", "0", "-1"},
    }};
    for (const auto& e : ebenen) {
        SCOPED_TRACE(e[0]);
        ebenenform(e);
        f->command(2)->click();
        EXPECT_EQ(f->text(38)->text(), QStringLiteral(" 0"));
        f->command(3)->click();
        EXPECT_EQ(boxen(29), (std::array<QString, 3>{"0", "0", " 0"}));
    }
}

// Results beyond the range of numbers showed Inf or NaN. One that is no
// number has no value; one that exists beyond the range says so, in the
// result frame and in the plane-form panel alike.
TEST_F(GeometTest, ErgebnisseJenseitsDesZahlenbereichs)
{
    const QString zu = QString::fromUtf8("Zahlenbereich überschritten");
    f->fallWaehlen(Raumfall::PunktPunkt);
    figuren({"1E308", "0", "0", "", "", "", "", "", "", "-1E308", "0", "0", "", "", "", "", "", ""});
    f->command(17)->click();
    EXPECT_EQ(f->text(22)->text(), zu);

    f->fallWaehlen(Raumfall::PunktGerade);
    figuren({"1E999", "0", "0", "", "", "", "", "", "", "0", "0", "0", "0", "1", "0", "", "", ""});
    f->command(17)->click();
    EXPECT_EQ(f->text(22)->text(), QStringLiteral("nicht definiert"));
    EXPECT_EQ(f->text(23)->text(), zu);

    // A line beyond the range is not parallel to the plane for that.
    f->fallWaehlen(Raumfall::GeradeEbene);
    figuren({"1E999", "0", "0", "1", "1", "1", "", "", "", "0", "0", "0", "1", "0", "0", "0", "1", "0"});
    f->command(17)->click();
    EXPECT_EQ(boxen(23), (std::array<QString, 3>{"nicht definiert", "nicht definiert", "nicht definiert"}));
    EXPECT_TRUE(f->label(22)->isHidden());

    ebenenform({"1E999", "0", "0", "0", "1", "0", "0", "0", "1"});
    f->command(2)->click();
    EXPECT_EQ(f->text(10)->text(), QStringLiteral(" 1"));
    EXPECT_EQ(f->text(38)->text(), zu);

    for (const auto& [n, t] :
         std::array<std::pair<int, const char*>, 4>{{{10, "0"}, {9, "0"}, {11, "1E-300"}, {38, "1E10"}}})
        f->text(n)->setText(QString::fromLatin1(t));
    f->command(3)->click();
    EXPECT_EQ(boxen(29), (std::array<QString, 3>{"0", "0", zu}));
    EXPECT_EQ(boxen(32), (std::array<QString, 3>{"1", "0", " 0"}));
}

// The converted numbers are long (" .577350269189626"): each box shows them
// shorter, sign and all, and reads them back whole, to the last bit.
TEST_F(GeometTest, EbenenformZeigtDenAnfangDerZahlen)
{
    ebenenform({"1", "2", "3", "1", "1", "0", "0", "1", "1"});
    f->command(2)->click();
    EXPECT_EQ(f->text(9)->text(), QStringLiteral("-.57735"));
    // The normal (1; -1; 1) over sqrt 3, kept within the rounding of its
    // computation.
    EXPECT_NEAR(zahlLesenPunkt(ergebnisLesen(f->text(9))), -1 / std::sqrt(3.0), 1e-15);
    for (int n : {10, 9, 11, 38})
        EXPECT_EQ(f->text(n)->cursorPosition(), 0) << n;
    f->text(10)->setText(QStringLiteral("1"));
    f->text(9)->setText(QStringLiteral("1"));
    f->text(11)->setText(QStringLiteral("3"));
    f->text(38)->setText(QStringLiteral("-1"));
    f->command(3)->click();
    EXPECT_EQ(f->text(31)->text(), QStringLiteral(".3333"));
    for (int n = 29; n <= 37; ++n)
        EXPECT_EQ(f->text(n)->cursorPosition(), 0) << n;
}

// The panel took 2,5 as 2, as a comma ended the number: the plane through
// z = 2,5 came out as z - 2 = 0. Its boxes now read a decimal comma as the
// figure boxes of the window do, and the point still.
TEST_F(GeometTest, EbenenformLiestDezimalkommas)
{
    ebenenform({"1", "2", "2,5", "0,5", "0", "0", "0", "1.5", "0"});
    f->command(2)->click();
    const std::array<int, 4> hesse{10, 9, 11, 38};
    const std::array<const char*, 4> erwartet{" 0", " 0", " 1", "-2.5"};
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(f->text(hesse[i])->text(), QString::fromLatin1(erwartet[i])) << i;

    // 0,5x + 0y + 0,25z - 1 = 0: the point (0, 0, 4) and the direction
    // (1, 0, -2).
    for (const auto& [n, t] :
         std::array<std::pair<int, const char*>, 4>{{{10, "0,5"}, {9, "0"}, {11, "0,25"}, {38, "-1"}}})
        f->text(n)->setText(QString::fromLatin1(t));
    f->command(3)->click();
    EXPECT_EQ(boxen(29), (std::array<QString, 3>{"0", "0", " 4"}));
    EXPECT_EQ(boxen(32), (std::array<QString, 3>{"1", "0", "-2"}));

    // Without z, the comma in the coefficient of y: 2x + 0,5y - 3 = 0.
    for (const auto& [n, t] :
         std::array<std::pair<int, const char*>, 4>{{{10, "2"}, {9, "0,5"}, {11, "0"}, {38, "-3"}}})
        f->text(n)->setText(QString::fromLatin1(t));
    f->command(3)->click();
    EXPECT_EQ(boxen(29), (std::array<QString, 3>{"1", " 2", "0"}));
    EXPECT_EQ(boxen(32), (std::array<QString, 3>{"1", "-4", "0"}));
}

// ---- layouts ------------------------------------------------------------------------

TEST_F(GeometTest, FallLayoutZeigtNurDieNoetigenBoxen)
{
    struct Layout {
        Raumfall fall;
        bool a1, b1, a2, b2;
        const char* rahmen;
        const char* label12;
        bool zweiterPunkt, abstand;
    };
    const std::array<Layout, 6> layouts{{
        {Raumfall::PunktPunkt, false, false, false, false, "Abstand", "P1 =", true, true},
        {Raumfall::PunktGerade, false, false, true, false, "Abstand", "P1 =", true, true},
        {Raumfall::PunktEbene, false, false, true, true, "Abstand", "P1 =", true, true},
        {Raumfall::GeradeGerade, true, false, true, false, "Abstand", "P1 =", true, true},
        {Raumfall::GeradeEbene, true, false, true, true, "Schnittpunkt", "P1 =", false, false},
        {Raumfall::EbeneEbene, true, true, true, true, "Schnittgerade", "g =", true, false},
    }};
    f->show();
    for (const Layout& l : layouts) {
        SCOPED_TRACE(raumfallWort(l.fall));
        f->fallWaehlen(l.fall);
        EXPECT_EQ(f->fall(), l.fall);
        for (int n : {1, 2, 3, 13, 14, 15, 23})
            EXPECT_TRUE(f->text(n)->isVisible()) << n;
        auto richtung = [this](std::array<int, 4> teile, bool an) {
            for (size_t i = 0; i < 3; ++i)
                EXPECT_EQ(f->text(teile[i])->isVisible(), an) << teile[i];
            EXPECT_EQ(f->label(teile[3])->isVisible(), an) << "Label" << teile[3];
        };
        richtung({8, 7, 6, 8}, l.a1);
        richtung({4, 5, 12, 4}, l.b1);
        richtung({16, 17, 18, 6}, l.a2);
        richtung({19, 20, 21, 9}, l.b2);
        EXPECT_EQ(f->frame2()->title(), QString::fromLatin1(l.rahmen));
        EXPECT_EQ(f->label(12)->text(), QString::fromLatin1(l.label12));
        EXPECT_EQ(f->text(26)->isVisible(), l.zweiterPunkt);
        EXPECT_EQ(f->label(13)->isVisible(), l.zweiterPunkt);
        EXPECT_EQ(f->text(22)->isVisible(), l.abstand);
        EXPECT_EQ(f->line4()->isVisible(), l.abstand);
    }
    EXPECT_EQ(f->label(13)->text(), QStringLiteral("+ t"));
}

// Typing figure 1's point moves segment 4's end; the as-built ends stay.
TEST_F(GeometTest, Segment4FolgtDemPunkt)
{
    f->text(1)->setText(QStringLiteral("2,5"));
    EXPECT_EQ(f->strecke(4).b.x, 2.5);
    EXPECT_EQ(f->strecke(4).a.x, 0);
    EXPECT_EQ(f->strecke(4).bAusgang.x, 0);
    f->text(7)->setText(QStringLiteral("-3"));
    EXPECT_EQ(f->strecke(5).b.y, -3);
}

TEST_F(GeometTest, StartmodellAchsenUndStriche)
{
    EXPECT_EQ(f->streckenAnzahl(), 139);
    slotIst(2, {0, -15, 0}, {0, 15, 0});
    slotIst(51, {-14, -0.25, 0}, {-14, 0.3, 0});
    slotIst(109, {-0.25, 0, 14}, {0.3, 0, 14});
    slotIst(125, {-0.25, 0, 0}, {0.3, 0, 0});
    EXPECT_EQ(f->strecke(3).blau, 30);
    EXPECT_EQ(f->strecke(20).rot, 200);
    EXPECT_EQ(f->strecke(80).rot, 10);
    EXPECT_TRUE(bildLeer());
}

// The window opened anew holds the axes and ticks only: the figures of a
// task drawn before it was closed came back at the first turn or zoom,
// beside empty boxes.
TEST_F(GeometTest, NeuGeoeffnetOhneFigurenVonFrueher)
{
    f->fallWaehlen(Raumfall::GeradeGerade);
    f->check(2)->setChecked(true);
    figuren({"2", "2", "2", "0", "0", "1", "", "", "", "0", "0", "0", "0", "1", "0", "", "", ""});
    f->command(16)->click();
    ASSERT_NE(f->strecke(4).bAusgang.z, 0);
    f.reset();

    f = std::make_unique<Geomet>();
    f->listen()->setzeOrdner(ordner_.pfad());
    for (int i = 4; i <= 49; ++i)
        slotIst(i, {}, {});
    slotIst(2, {0, -15, 0}, {0, 15, 0});
    slotIst(51, {-14, -0.25, 0}, {-14, 0.3, 0});
    // A move of the zoom bar draws what the model holds: the axes and ticks.
    f->hScroll(2)->setValue(60);
    for (int i = 4; i <= 49; ++i) {
        const Strecke& s = f->strecke(i);
        EXPECT_NEAR(std::hypot(s.b.x - s.a.x, s.b.y - s.a.y, s.b.z - s.a.z), 0, 1e-3) << i;
    }
}

// ---- drawing --------------------------------------------------------------------------

TEST_F(GeometTest, GeradeGeradeSpurlinienUndAnzahl)
{
    f->fallWaehlen(Raumfall::GeradeGerade);
    figuren({"3,0", "4", "2", "1", "1", "1", "", "", "", "0", "0", "0", "0", "1", "0", "", "", ""});
    f->command(16)->click();
    EXPECT_EQ(f->streckenAnzahl(), 15);
    slotIst(4, {-47, -46, -48}, {53, 54, 52});
    slotIst(20, {1, 0, 0}, {1, 2, 0});
    slotIst(23, {-1, 0, -2}, {0, 0, -2});
    slotIst(25, {0, 1, 0}, {0, 1, -1});
    slotIst(5, {0, -50, 0}, {0, 50, 0});
    EXPECT_FALSE(bildLeer());
    f->check(3)->setChecked(true);
    f->command(16)->click();
    EXPECT_EQ(f->streckenAnzahl(), 140);
    f->check(3)->setChecked(false);
    f->check(2)->setChecked(true);
    f->command(16)->click();
    EXPECT_EQ(f->streckenAnzahl(), 49);
}

TEST_F(GeometTest, PunktPunktKreuzeUndStuetzen)
{
    f->fallWaehlen(Raumfall::PunktPunkt);
    figuren({"1", "2", "3", "", "", "", "", "", "", "4", "5", "6", "", "", "", "", "", ""});
    f->command(16)->click();
    EXPECT_EQ(f->streckenAnzahl(), 49);
    slotIst(10, {0.5, 2, 3}, {1.5, 2, 3});
    slotIst(11, {1, 1.5, 3}, {1, 2.5, 3});
    slotIst(12, {1, 2, 2.5}, {1, 2, 3.5});
    slotIst(22, {1, 2, 0}, {1, 2, 3});
    EXPECT_EQ(f->strecke(10).rot, 255);
    EXPECT_EQ(f->strecke(13).blau, 255);
    EXPECT_EQ(f->strecke(6).gruen, 128);
    EXPECT_EQ(boxen(23), (std::array<QString, 3>{"1", "2", "3"}));
    EXPECT_EQ(boxen(26), (std::array<QString, 3>{"4", "5", "6"}));
    EXPECT_EQ(f->text(22)->text(), QStringLiteral("5,196"));
}

TEST_F(GeometTest, PunktEbeneQuadratUmDenFusspunkt)
{
    f->fallWaehlen(Raumfall::PunktEbene);
    figuren({"1", "1", "7", "", "", "", "", "", "", "0", "0", "2", "1", "0", "0", "0", "1", "0"});
    f->command(16)->click();
    EXPECT_EQ(boxen(26), (std::array<QString, 3>{"1,0000", "1,0000", "2,0000"}));
    slotIst(40, {6, 6, 2}, {-4, 6, 2});
    slotIst(41, {6, -4, 2}, {-4, -4, 2});
    slotIst(25, {1.5, 1, 2}, {0.5, 1, 2});
    slotIst(6, {1, 1, 7}, {1, 1, 2});
    // The riser of corner E1.
    slotIst(34, {6, 6, 0}, {6, 6, 2});
}

// An upright plane whose first direction stands upright: the square lies
// in the plane with edges along x and z, whichever direction comes first.
TEST_F(GeometTest, AufrechteEbeneGibtEinQuadratInJederReihenfolge)
{
    const std::array<std::array<const char*, 18>, 2> faelle{{
        {"1", "3", "1", "", "", "", "", "", "", "0", "0", "0", "0", "0", "1", "1", "0", "0"},
        {"1", "3", "1", "", "", "", "", "", "", "0", "0", "0", "1", "0", "0", "0", "0", "1"},
    }};
    f->fallWaehlen(Raumfall::PunktEbene);
    for (const auto& werte : faelle) {
        SCOPED_TRACE(werte[12]);
        figuren(werte);
        f->command(16)->click();
        EXPECT_EQ(boxen(26), (std::array<QString, 3>{"1,0000", "0,0000", "1,0000"}));
        slotIst(40, {6, 0, 6}, {-4, 0, 6});
        slotIst(41, {6, 0, -4}, {-4, 0, -4});
        slotIst(30, {6, 0, 6}, {6, 0, -4});
        slotIst(26, {1, 0, 1.5}, {1, 0, 0.5});
    }
}

TEST_F(GeometTest, GeradeEbeneMarkeUndParalleleGerade)
{
    f->fallWaehlen(Raumfall::GeradeEbene);
    figuren({"1", "1", "5", "0", "0", "1", "", "", "", "0", "0", "2", "1", "0", "0", "0", "1", "0"});
    f->command(16)->click();
    EXPECT_EQ(f->streckenAnzahl(), 49);
    slotIst(6, {1.5, 1, 2}, {0.5, 1, 2});
    slotIst(7, {1, 1.5, 2}, {1, 0.5, 2});
    slotIst(40, {6, 6, 2}, {-4, 6, 2});
    // Trace lines only with "mit Hilfslinien".
    slotIst(20, {}, {});
    f->check(2)->setChecked(true);
    f->command(16)->click();
    slotIst(20, {1, 0, 0}, {1, 1, 0});

    // Parallel: the line and the square around P2, no mark.
    figuren({"1", "1", "5", "1", "0", "0", "", "", "", "0", "0", "2", "1", "0", "0", "0", "1", "0"});
    f->command(16)->click();
    EXPECT_EQ(f->label(22)->text(), QStringLiteral("Gerade und Ebene sind parallel"));
    slotIst(4, {-49, 1, 5}, {51, 1, 5});
    slotIst(6, {}, {});
    slotIst(7, {}, {});
    slotIst(40, {5, 5, 2}, {-5, 5, 2});
}

TEST_F(GeometTest, EbeneEbeneRechteckeUmDieSchnittgerade)
{
    f->fallWaehlen(Raumfall::EbeneEbene);
    figuren({"0", "0", "0", "1", "0", "0", "0", "1", "0", "2", "0", "0", "0", "1", "0", "0", "0", "1"});
    f->command(16)->click();
    EXPECT_EQ(boxen(26), (std::array<QString, 3>{" 0", " 2", " 0"}));
    EXPECT_EQ(f->streckenAnzahl(), 49);
    slotIst(7, {2, -5, 0}, {2, 5, 0});
    slotIst(20, {6, -5, 0}, {6, 5, 0});
    slotIst(21, {-2, -5, 0}, {-2, 5, 0});
    // Plane 2 (x = 2) stands along z.
    slotIst(40, {2, -5, 4}, {2, 5, 4});
    EXPECT_EQ(f->strecke(20).rot, 255);
    EXPECT_EQ(f->strecke(40).blau, 255);
    EXPECT_EQ(f->strecke(10).rot, 200);
}

// ---- files --------------------------------------------------------------------------

TEST_F(GeometTest, AufgabeSpeichernUndLaden)
{
    f->fallWaehlen(Raumfall::EbeneEbene);
    const std::array<const char*, 18> werte{"1,5", "2", "-3", "0,25", "ä", "", "1", "2", "3",
                                            "4",   "5", "6",  "7",    "8", "9", "x", "1e3", " 2 "};
    figuren(werte);
    f->text(39)->setText(QStringLiteral("test.txt"));
    f->command(7)->click();
    EXPECT_TRUE(meldungen.empty());
    const QByteArray inhalt = dateiBytes(pfad("test.geo"));
    EXPECT_TRUE(inhalt.startsWith("Ebene-Ebene\r\n1,5\r\n2\r\n-3\r\n0,25\r\n\xe4\r\n\r\n"));
    EXPECT_EQ(inhalt.count("\r\n"), 19);
    EXPECT_FALSE(QFile::exists(pfad("test.txt")));

    f->fallWaehlen(Raumfall::PunktPunkt);
    figuren({});
    f->text(39)->setText(QStringLiteral("test.geo"));
    f->command(10)->click();
    EXPECT_TRUE(meldungen.empty());
    EXPECT_EQ(f->fall(), Raumfall::EbeneEbene);
    EXPECT_FALSE(f->text(4)->isHidden());
    const std::array<int, 18> reihe{1, 2, 3, 8, 7, 6, 4, 5, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21};
    for (size_t i = 0; i < reihe.size(); ++i)
        EXPECT_EQ(f->text(reihe[i])->text(), QString::fromUtf8(werte[i])) << reihe[i];

    // An unknown first line: the values load, the case stays.
    QByteArray fremd = inhalt;
    fremd.replace("Ebene-Ebene", "Ebene - Ebene");
    fremd.replace("1,5\r\n", "9\r\n");
    {
        QFile d(pfad("fremd.geo"));
        ASSERT_TRUE(d.open(QIODevice::WriteOnly));
        d.write(fremd);
    }
    f->fallWaehlen(Raumfall::PunktGerade);
    f->text(39)->setText(QStringLiteral("fremd"));
    f->command(10)->click();
    EXPECT_EQ(f->fall(), Raumfall::PunktGerade);
    EXPECT_EQ(f->text(1)->text(), QStringLiteral("9"));
}

TEST_F(GeometTest, KurzeOderFehlendeDateiAendertNichts)
{
    QByteArray zehn;
    for (int i = 0; i < 10; ++i)
        zehn += "Punkt-Punkt\r\n";
    {
        QFile d(pfad("kurz.geo"));
        ASSERT_TRUE(d.open(QIODevice::WriteOnly));
        d.write(zehn);
    }
    // One line too many is no task either.
    QByteArray zwanzig;
    for (int i = 0; i < 20; ++i)
        zwanzig += "7\r\n";
    {
        QFile d(pfad("lang.geo"));
        ASSERT_TRUE(d.open(QIODevice::WriteOnly));
        d.write(zwanzig);
    }
    f->text(1)->setText(QStringLiteral("alt"));
    ASSERT_TRUE(QDir().mkpath(pfad("ordner.geo")));
    const std::pair<const char*, const char*> faelle[] = {
        {"kurz", "kurz.geo\nDie Datei ist beschädigt."},
        {"lang.geo", "lang.geo\nDie Datei ist größer, als ihr Format erlaubt."},
        {"fehlt", "fehlt.geo\nDie Datei existiert nicht."},
        {"ordner", "ordner.geo\nEin Ordner trägt den Namen der Datei."},
    };
    for (const auto& [name, datei] : faelle) {
        SCOPED_TRACE(name);
        meldungen.clear();
        f->text(39)->setText(QString::fromLatin1(name));
        f->command(10)->click();
        ASSERT_EQ(meldungen.size(), 1u);
        EXPECT_EQ(meldungen[0].first, QStringLiteral("Fehler beim Laden"));
        EXPECT_EQ(meldungen[0].second,
                  QStringLiteral("Die ausgewählte Datei konnte nicht geöffnet werden.\n") + QString::fromUtf8(datei));
        EXPECT_EQ(f->text(1)->text(), QStringLiteral("alt"));
        EXPECT_EQ(f->fall(), Raumfall::GeradeGerade);
    }
}

TEST_F(GeometTest, UeberschreibenNurNachFrage)
{
    f->text(1)->setText(QStringLiteral("1"));
    f->text(39)->setText(QStringLiteral("test"));
    f->command(7)->click();
    const QByteArray alt = dateiBytes(pfad("test.geo"));
    f->text(1)->setText(QStringLiteral("2"));
    antwort = QMessageBox::No;
    f->command(7)->click();
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(dateiBytes(pfad("test.geo")), alt);
    antwort = QMessageBox::Yes;
    f->command(7)->click();
    EXPECT_NE(dateiBytes(pfad("test.geo")), alt);

    // A full disk: said so, the old file whole.
    struct VollesGeraet : Schreibgeraet {
        Dateigrund oeffnen() override { return Dateigrund::Keiner; }
        Dateigrund schreiben(std::string_view) override { return Dateigrund::DatentraegerVoll; }
        Dateigrund leeren() override { return Dateigrund::Keiner; }
        Dateigrund festschreiben() override { return Dateigrund::Keiner; }
        void verwerfen() override {}
    };
    const QByteArray vorher = dateiBytes(pfad("test.geo"));
    schreibgeraetquelleSetzen([](const QString&) { return std::make_unique<VollesGeraet>(); });
    meldungen.clear();
    f->text(1)->setText(QStringLiteral("3"));
    f->command(7)->click();
    schreibgeraetquelleSetzen({});
    ASSERT_EQ(meldungen.size(), 2u);
    EXPECT_TRUE(meldungen[1].second.contains(dateigrundText(Dateigrund::DatentraegerVoll))) << meldungen[1].second.toStdString();
    EXPECT_EQ(dateiBytes(pfad("test.geo")), vorher);
}

TEST_F(GeometTest, ZeichenAusserhalbDerCodeseiteWerdenNichtGespeichert)
{
    // A box holding √2 would come back from the file as ?2: the task is not
    // written and the old file stays whole. The bitmap holds no text.
    f->text(1)->setText(QStringLiteral("1"));
    f->text(39)->setText(QStringLiteral("test"));
    f->command(7)->click();
    const QByteArray alt = dateiBytes(pfad("test.geo"));
    ASSERT_FALSE(alt.isEmpty());
    f->text(1)->setText(QString::fromUtf8("√2"));
    meldungen.clear();
    f->command(7)->click();
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].first, QStringLiteral("Fehler beim Speichern"));
    EXPECT_TRUE(meldungen[0].second.contains(QString::fromUtf8("√"))) << meldungen[0].second.toStdString();
    EXPECT_EQ(dateiBytes(pfad("test.geo")), alt);

    f->option(10)->click();
    meldungen.clear();
    f->command(7)->click();
    EXPECT_TRUE(meldungen.empty());
    EXPECT_TRUE(QFile::exists(pfad("test.bmp")));
}

TEST_F(GeometTest, BitmapSpeichernUndLoeschen)
{
    f->fallWaehlen(Raumfall::PunktPunkt);
    figuren({"1", "2", "3", "", "", "", "", "", "", "4", "5", "6", "", "", "", "", "", ""});
    f->command(16)->click();
    f->command(5)->click();
    f->option(10)->click();
    f->text(39)->setText(QStringLiteral("bild.geo"));
    f->command(7)->click();
    EXPECT_TRUE(meldungen.empty());
    const QImage bild(pfad("bild.bmp"));
    ASSERT_FALSE(bild.isNull());
    EXPECT_EQ(bild.size(), f->canvas()->bild().size());
    EXPECT_FALSE(QFile::exists(pfad("bild.geo")));

    // Deleting takes the whole name: without its extension nothing goes.
    f->text(39)->setText(QStringLiteral("bild"));
    f->command(8)->click();
    EXPECT_TRUE(QFile::exists(pfad("bild.bmp")));
    f->text(39)->setText(QStringLiteral("bild.bmp"));
    f->command(8)->click();
    EXPECT_FALSE(QFile::exists(pfad("bild.bmp")));
}

// The drive list shows the volumes; choosing one moves neither list.
TEST_F(GeometTest, LaufwerkslisteBewegtNichts)
{
    QComboBox* laufwerk = f->listen()->laufwerk();
    ASSERT_GT(laufwerk->count(), 0);
    const QString vorher = f->listen()->ordner();
    for (int i = 0; i < laufwerk->count(); ++i)
        emit laufwerk->activated(i);
    EXPECT_EQ(f->listen()->ordner(), vorher);
}

TEST_F(GeometTest, EnglischeBeschriftungen)
{
    f.reset();
    kxtest::spracheSetzen(QStringLiteral("english"));
    f = std::make_unique<Geomet>();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Analytical Geometry"));
    EXPECT_EQ(f->command(13)->text(), QStringLiteral("&Exit"));
    EXPECT_EQ(f->command(5)->text(), QStringLiteral("File"));
    EXPECT_EQ(f->command(6)->text(), QStringLiteral("Copy"));
    EXPECT_EQ(f->command(16)->text(), QStringLiteral("&Zeichnen"));
}

} // namespace

// No name before the extension the window adds, as a task or as a picture:
// the user is asked for a name, and nothing is written.
TEST_F(GeometTest, OhneNamenWirdNachDemNamenGefragt)
{
    f->text(1)->setText(QStringLiteral("1"));
    for (const bool bild : {false, true}) {
        if (bild)
            f->option(10)->click();
        for (const char* n : {"", "   ", ".geo", "  .bmp"}) {
            SCOPED_TRACE(std::string(bild ? "bmp '" : "geo '") + n + "'");
            meldungen.clear();
            f->text(39)->setText(QString::fromLatin1(n));
            f->command(7)->click();
            ASSERT_EQ(meldungen.size(), 1u);
            EXPECT_EQ(meldungen[0].first, QStringLiteral("Speichern"));
            EXPECT_EQ(meldungen[0].second, QStringLiteral("Bitte geben Sie einen Dateinamen ein."));
        }
    }
    EXPECT_TRUE(QDir(ordner_.pfad()).entryList({"*.geo", "*.bmp"}, QDir::Files | QDir::Hidden).isEmpty());
}

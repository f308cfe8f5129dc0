// The complex-number calculator, its arrows on the sheets, and the
// quaternion calculator.
#include "analysis/analyse_testhilfe.h"
#include "dezimalerwartung.h"
#include "complex/Form79.h"
#include "complex/KomplexFenster.h"
#include "complex/Komplexpfeile.h"
#include "complex/Komplexrechnung.h"
#include "complex/Quaternionen.h"
#include "render/Ausgabeziele.h"
#include "sheets/Plotprozeduren.h"
#include "term/TermAuswerten.h"
#include "shell/Befehle.h"
#include "shell/Hauptfenster.h"
#include "shell/MDIForm1.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>
#include <complex>
#include <numbers>
#include <optional>
#include <random>

using namespace kx;
using namespace kxtest;

namespace {

class KomplexTest : public AnalyseTest {
protected:
    void SetUp() override
    {
        AnalyseTest::SetUp();
        komplexFensterEintragen();
        komplexArtenEintragen();
        ShellZustand& sh = shellZustand();
        sh.farbeZahlZ1 = {200, 0, 0};
        sh.farbeZahlZ2 = {0, 150, 0};
        sh.farbeErgebnisZ = {0, 0, 210};
    }

    Form79* rechner()
    {
        return qobject_cast<Form79*>(Fensterregister::instanz().aktivieren(QStringLiteral("Form79")));
    }

    // Types into a box as the user does: the box has the focus while its text changes.
    static void tippen(Form79* f, int n, const QString& text)
    {
        QLineEdit* t = f->text(n);
        QFocusEvent rein(QEvent::FocusIn);
        QApplication::sendEvent(t, &rein);
        t->setText(text);
        QFocusEvent raus(QEvent::FocusOut);
        QApplication::sendEvent(t, &raus);
    }

    static QStringList ergebnis(Form79* f)
    {
        return {f->text(5)->text(), f->text(6)->text(), f->text(11)->text(), f->text(12)->text()};
    }

    LocaleWahl c{QLocale(QLocale::C)};
};

TEST_F(KomplexTest, UmrechnungFolgtDerEingabe)
{
    struct Fall {
        const char* wie;
        int feld1, feld2;
        const char* wert1;
        const char* wert2;
        int ziel1, ziel2;
        const char* erwartet1;
        const char* erwartet2;
    };
    const Fall faelle[] = {
        {"1 - 1i", 1, 2, "1", "-1", 7, 8, "1.414", "5.498"},
        {"-1", 1, 2, "-1", "", 7, 8, "1.0", "3.142"},
        {"2i", 1, 2, "", "2", 7, 8, "2.0", "1.57"},
        {"-3i", 1, 2, "0", "-3", 7, 8, "3.0", "4.71"},
        {"0", 1, 2, "0", "0", 7, 8, "0.0", "0.0"},
        // 2·cos 1.57 = 0.00159265...: three decimals would keep one digit
        // of it, so it shows the digits it holds (checked below).
        {"polar 2, 1.57", 7, 8, "2", "1.57", 1, 2, nullptr, "2.0"},
        {"Z2 with comma", 3, 4, "1,5", "2", 9, 10, "2.5", "0.927"},
        {"Z2 polar", 9, 10, "2", "3,142", 3, 4, "-2.0", nullptr},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.wie);
        Form79* f = rechner();
        tippen(f, fall.feld1, QString::fromUtf8(fall.wert1));
        tippen(f, fall.feld2, QString::fromUtf8(fall.wert2));
        // A small part keeps all the digits its rounding holds (the box
        // shows as many as fit): read back, it is the true ρ·cos ψ or ρ·sin ψ
        // to the rounding of the typed angle.
        const auto pruefen = [&](int ziel, const char* erwartet) {
            if (erwartet) {
                EXPECT_EQ(f->text(ziel)->text(), erwartet);
                return;
            }
            const long double rho = std::strtold(fall.wert1, nullptr);
            const long double psi = std::strtold(QString::fromUtf8(fall.wert2).replace(',', '.').toLatin1(), nullptr);
            const long double genau = ziel % 2 ? rho * std::cos(psi) : rho * std::sin(psi);
            const QString t = ergebnisLesen(f->text(ziel));
            EXPECT_GE(t.size(), 16) << t.toStdString();
            // The typed angle is known to half a unit of its last place
            // (1.1E-16 near 1.57 and 2.2E-16 near 3.142), which ρ carries
            // into the part: the digits shown lie within that.
            EXPECT_LE(std::fabs((long double)zahlLesenPunkt(t) - genau), rho * 4.5e-16L) << t.toStdString();
        };
        pruefen(fall.ziel1, fall.erwartet1);
        pruefen(fall.ziel2, fall.erwartet2);
        // The converted boxes never convert back: the typed ones keep their text.
        EXPECT_EQ(f->text(fall.feld1)->text(), QString::fromUtf8(fall.wert1));
        EXPECT_EQ(f->text(fall.feld2)->text(), QString::fromUtf8(fall.wert2));
        Fensterregister::instanz().schliessen(QStringLiteral("Form79"));
    }
}

TEST_F(KomplexTest, RechenknoepfeZeigenDasErgebnis)
{
    struct Fall {
        const char* knopf;
        int n;
        const char* z1re;
        const char* z1im;
        const char* z2re;
        const char* z2im;
        QStringList erwartet;  // real, imaginary, modulus, angle; only the given ones are checked
    };
    const Fall faelle[] = {
        {"Z1+Z2", 8, "-3", "4", "2", "-4", {"-1.0", "0.0", "1.0", "3.142"}},
        {"Z1/Z2", 5, "1", "2", "3", "-4", {"-0.2", "0.4"}},
        {"1/Z1", 2, "1", "1", "", "", {"0.5", "-0.5", "0.707", "5.498"}},
        {"Z1^Z2 (i^i)", 3, "0", "1", "0", "1", {"0.208", "0.0"}},
        // The real part of the root is 0 within its rounding: the angle rule
        // takes it as 0.
        {"SQR(-4)", 4, "-4", "0", "", "", {"0.0", "2.0", "2.0", "1.57"}},
        {"Z1*Z2", 7, "1", "2", "3", "4", {"-5.0", "10.0"}},
        {"Z1-Z2", 6, "1", "0", "2", "0", {"-1.0", "0.0"}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.knopf);
        Form79* f = rechner();
        f->check2()->setChecked(false);
        tippen(f, 1, fall.z1re);
        tippen(f, 2, fall.z1im);
        tippen(f, 3, fall.z2re);
        tippen(f, 4, fall.z2im);
        f->command(fall.n)->click();
        const QStringList z = ergebnis(f);
        for (int i = 0; i < fall.erwartet.size(); ++i)
            EXPECT_EQ(z[i], fall.erwartet[i]) << i;
        Fensterregister::instanz().schliessen(QStringLiteral("Form79"));
    }
    // With drawing off no sheet is touched.
    EXPECT_EQ(BlattFenster::offen(1), nullptr);
}

// A result is shown to the digits its computation holds: a leftover of
// rounding is 0 (never -0,0), a real small part keeps its digits. Each
// expected text comes from the exact decimal result.
TEST_F(KomplexTest, ErgebnisZeigtDieZiffernDieEsHaelt)
{
    struct Fall {
        const char* knopf;
        int n;
        const char *a1, *b1, *a2, *b2;
    };
    const Fall faelle[] = {
        {"Z1*Z2", 7, "1", "2", "3", "4"},
        {"Z1+Z2", 8, "0.1", "0.2", "0.2", "0.1"},
        {"Z1-Z2", 6, "1.00001", "0", "1", "0"},
        {"Z1-Z2", 6, "0.3", "0.7", "0.29999", "0.7"},
        {"Z1*Z2", 7, "0.01", "0.02", "0.01", "0.01"},
        {"Z1*Z2", 7, "0.3", "0.1", "0.3", "0.9"},
        {"Z1*Z2", 7, "1.1", "0", "1.1", "0"},
        {"Z1/Z2", 5, "1", "2", "3", "-4"},
        {"Z1/Z2", 5, "0.00002", "0", "2", "0"},
        {"Z1/Z2", 5, "0.3", "0.6", "0.1", "0.2"},
    };
    inJederEinstellung([&] {
        for (const Fall& fall : faelle) {
            SCOPED_TRACE(std::string(fall.knopf) + " " + fall.a1 + " " + fall.b1 + " " + fall.a2 + " " + fall.b2);
            const Dezimal a1 = dez(fall.a1), b1 = dez(fall.b1), a2 = dez(fall.a2), b2 = dez(fall.b2);
            Dezimal re, im;
            switch (fall.n) {
            case 8: re = a1 + a2, im = b1 + b2; break;
            case 6: re = a1 - a2, im = b1 - b2; break;
            case 7: re = a1 * a2 - b1 * b2, im = a1 * b2 + b1 * a2; break;
            default: {
                const Dezimal d = a2 * a2 + b2 * b2;
                re = geteilt(a1 * a2 + b1 * b2, d);
                im = geteilt(b1 * a2 - a1 * b2, d);
            }
            }
            Form79* f = rechner();
            f->check2()->setChecked(false);
            tippen(f, 1, getippt(fall.a1));
            tippen(f, 2, getippt(fall.b1));
            tippen(f, 3, getippt(fall.a2));
            tippen(f, 4, getippt(fall.b2));
            f->command(fall.n)->click();
            EXPECT_EQ(f->text(5)->text(), erwartetesErgebnis(re, 1, 3));
            EXPECT_EQ(f->text(6)->text(), erwartetesErgebnis(im, 1, 3));
            Fensterregister::instanz().schliessen(QStringLiteral("Form79"));
        }
    });
}

// Random school decimals (up to three decimals, some with five) through
// Z1+Z2, Z1-Z2 and Z1*Z2: every part shows the text the exact decimal
// result gives, under both number settings.
TEST_F(KomplexTest, ZufaelligeSchuldezimalenZeigenIhrExaktesErgebnis)
{
    std::mt19937 zufall(132);
    const auto zahl = [&zufall] {
        const int stellen = std::uniform_int_distribution<int>(0, 4)(zufall) == 0 ? 5 : 3;
        const long long grenze = stellen == 5 ? 200000 : 20000;
        return Dezimal{std::uniform_int_distribution<long long>(-grenze, grenze)(zufall), stellen};
    };
    const auto text = [](Dezimal d) { return dezimalText(d, 0).toStdString(); };
    inJederZahleinstellung([&](const QLocale&) {
        Form79* f = rechner();
        f->check2()->setChecked(false);
        for (int i = 0; i < 60; ++i) {
            const Dezimal a1 = zahl(), b1 = zahl(), a2 = zahl(), b2 = zahl();
            const int knopf = std::array{8, 6, 7}[size_t(i % 3)];
            SCOPED_TRACE(text(a1) + " " + text(b1) + " " + text(a2) + " " + text(b2) + " " + std::to_string(knopf));
            tippen(f, 1, dezimalText(a1, 0));
            tippen(f, 2, dezimalText(b1, 0));
            tippen(f, 3, dezimalText(a2, 0));
            tippen(f, 4, dezimalText(b2, 0));
            f->command(knopf)->click();
            const Dezimal re = knopf == 8 ? a1 + a2 : knopf == 6 ? a1 - a2 : a1 * a2 - b1 * b2;
            const Dezimal im = knopf == 8 ? b1 + b2 : knopf == 6 ? b1 - b2 : a1 * b2 + b1 * a2;
            // The pattern's digits shown, the exact decimal kept whole.
            EXPECT_EQ(f->text(5)->text(), erwartetesErgebnis(re, 1, 3));
            EXPECT_EQ(f->text(6)->text(), erwartetesErgebnis(im, 1, 3));
            EXPECT_EQ(zahlLesenKomma(ergebnisLesen(f->text(5))), zahlLesenKomma(dezimalText(re, 0)));
            EXPECT_EQ(zahlLesenKomma(ergebnisLesen(f->text(6))), zahlLesenKomma(dezimalText(im, 0)));
        }
        Fensterregister::instanz().schliessen(QStringLiteral("Form79"));
    });
}

// Dividing by 0 leaves the result and the sheet as they were; any other
// result without a value empties all four boxes and draws nothing, so that
// the result before does not stand as this one's.
TEST_F(KomplexTest, UndefinierteErgebnisse)
{
    struct Fall {
        const char* wie;
        int n;
        std::vector<std::pair<int, const char*>> eingaben;  // box, typed text
        bool bleibt;  // the result before stays
    };
    const Fall faelle[] = {
        {"Z1/Z2 with Z2 = 0", 5, {{1, "3"}, {2, "4"}}, true},
        {"1/Z1 with Z1 = 0", 2, {{3, "3"}}, true},
        {"Z1^Z2 with Z1 = 0 and Re Z2 < 0", 3, {{3, "-1"}, {4, "1"}}, false},
        {"Z1^Z2 with Z1 = 0 and Re Z2 = 0", 3, {{4, "1"}}, false},
        {"SQR(Z1) of a negative typed modulus", 4, {{7, "-4"}, {8, "1"}}, false},
        {"Z1^Z2 of a negative typed modulus", 3, {{7, "-4"}, {8, "1"}, {3, "2"}}, false},
        {"Z1^Z2 that overflows", 3, {{1, "10"}, {3, "1000"}}, false},
    };
    const QString leer;
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.wie);
        Form79* f = rechner();
        tippen(f, 1, "9");
        tippen(f, 3, "2");
        f->command(8)->click();  // Z1+Z2: the result boxes and sheet 1 now hold 11 + 0i
        const QStringList vorher = ergebnis(f);
        ASSERT_EQ(vorher[0], "11.0");
        tippen(f, 1, "");
        tippen(f, 3, "");
        for (const auto& [feld, text] : fall.eingaben)
            tippen(f, feld, QString::fromUtf8(text));
        f->command(fall.n)->click();
        EXPECT_EQ(ergebnis(f), fall.bleibt ? vorher : QStringList({leer, leer, leer, leer}));
        EXPECT_EQ(blattZustand().blattObjekte.feld(1, 1, 6).zahl(), 11);
        Fensterregister::instanz().schliessen(QStringLiteral("Form79"));
    }
}

// Numbers whose squares leave the range of a double still have a modulus, a
// reciprocal and quotients: only a result that is itself out of range counts
// as undefined.
TEST_F(KomplexTest, GrosseUndKleineBetraege)
{
    struct Fall {
        const char* wie;
        Komplexoperation op;
        Komplexzahl z1, z2;
        double re, im;
    };
    const auto komplexAusKartesisch = [](double re, double im) {
        return kx::komplexAusKartesisch(Rechenwert::eingabe(re), Rechenwert::eingabe(im));
    };
    const Fall faelle[] = {
        {"sum of a large number", Komplexoperation::Summe, komplexAusKartesisch(3e200, 4e200),
         komplexAusKartesisch(0, 0), 3e200, 4e200},
        {"1/Z1 of a tiny number", Komplexoperation::Kehrwert, komplexAusKartesisch(0, 1e-170),
         komplexAusKartesisch(0, 0), 0, -1e170},
        {"Z1/Z2 by a tiny number", Komplexoperation::Quotient, komplexAusKartesisch(2, 0),
         komplexAusKartesisch(1e-170, 0), 2e170, 0},
        {"Z1/Z2 by a large number", Komplexoperation::Quotient, komplexAusKartesisch(3e200, 4e200),
         komplexAusKartesisch(1e200, 0), 3, 4},
        {"SQR of a large number", Komplexoperation::Wurzel, komplexAusKartesisch(0, 4e300),
         komplexAusKartesisch(0, 0), 2e150 * std::cos(std::numbers::pi / 4), 2e150 * std::sin(std::numbers::pi / 4)},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.wie);
        const std::optional<Komplexzahl> z = komplexRechnen(f.op, f.z1, f.z2);
        ASSERT_TRUE(z.has_value());
        EXPECT_NEAR(z->re.wert(), f.re, std::fabs(f.re) * 1e-12);
        EXPECT_NEAR(z->im.wert(), f.im, std::fabs(f.im) * 1e-12);
        EXPECT_NEAR(z->betrag.wert(), std::hypot(f.re, f.im), std::hypot(f.re, f.im) * 1e-12);
    }

    // The window shows the modulus of a large typed number, not an overflow.
    Form79* f = rechner();
    f->check2()->setChecked(false);
    tippen(f, 1, "3e200");
    tippen(f, 2, "4e200");
    EXPECT_EQ(f->text(7)->text(), "5E+200");
    EXPECT_EQ(f->text(8)->text(), "0.927");
    f->command(8)->click();
    EXPECT_EQ(f->text(11)->text(), "5E+200");
}

// A number typed beyond the range of numbers has no other form: the
// converted boxes say "Error", never "Inf" or "NaN" as if it were a value.
TEST_F(KomplexTest, UeberlaufBeimUmrechnenHeisstError)
{
    struct Fall {
        const char* wie;
        int feld1, feld2;
        const char* wert1;
        const char* wert2;
        int ziel1, ziel2;
    };
    const Fall faelle[] = {
        {"real part 1E999", 1, 2, "1E999", "4", 7, 8},
        {"imaginary part -1E999 of Z2", 3, 4, "1", "-1E999", 9, 10},
        {"modulus 1E999", 7, 8, "1E999", "1", 1, 2},
        {"angle 1E999 of Z2", 9, 10, "2", "1E999", 3, 4},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.wie);
        Form79* f = rechner();
        tippen(f, fall.feld1, QString::fromUtf8(fall.wert1));
        tippen(f, fall.feld2, QString::fromUtf8(fall.wert2));
        EXPECT_EQ(f->text(fall.ziel1)->text(), "Error");
        EXPECT_EQ(f->text(fall.ziel2)->text(), "Error");
        // A number back in range converts again.
        tippen(f, fall.feld1, "3");
        tippen(f, fall.feld2, fall.feld1 == 7 || fall.feld1 == 9 ? "0" : "4");
        EXPECT_EQ(f->text(fall.ziel1)->text(), fall.feld1 == 7 || fall.feld1 == 9 ? "3.0" : "5.0");
        Fensterregister::instanz().schliessen(QStringLiteral("Form79"));
    }
}

TEST_F(KomplexTest, TauschenVertauschtTexteUndZahlen)
{
    Form79* f = rechner();
    f->check2()->setChecked(false);
    tippen(f, 1, "1");
    tippen(f, 3, "2");
    f->command(6)->click();
    EXPECT_EQ(f->text(5)->text(), "-1.0");
    f->command(1)->click();
    EXPECT_EQ(f->text(1)->text(), "2");
    EXPECT_EQ(f->text(3)->text(), "1");
    EXPECT_EQ(f->text(7)->text(), "2.0");
    EXPECT_EQ(f->text(9)->text(), "1.0");
    EXPECT_EQ(f->text(5)->text(), "-1.0");  // nothing computed by the swap
    f->command(6)->click();
    EXPECT_EQ(f->text(5)->text(), "1.0");
}

TEST_F(KomplexTest, EinheitPasstZumLaengstenPfeil)
{
    const struct {
        double m, e;
    } faelle[] = {{0, 0.1}, {5, 0.8}, {7, 1.1}, {7.0001, 2}, {100, 15}};
    for (const auto& f : faelle)
        EXPECT_DOUBLE_EQ(komplexEinheit(f.m), f.e) << f.m;
}

TEST_F(KomplexTest, PfeileAufDemDrucker)
{
    AufzeichnungsCanvas drucker;
    renderZustand().ziele.anmelden(7, &drucker);
    KomplexeZahlenZeichnen(3, 0, 0, 4, 0, 0, 7);
    renderZustand().ziele.abmelden(7);
    std::vector<AufzeichnungsCanvas::Eintrag> rot;
    for (const auto& e : drucker.nur(AufzeichnungsCanvas::Art::Linie))
        if (e.farbe == QColor(200, 0, 0))
            rot.push_back(e);
    ASSERT_EQ(rot.size(), 3u);
    EXPECT_EQ(rot[0].a, QPointF(380, 240));
    EXPECT_NEAR(rot[0].b.x(), 492.5, 1e-4);
    EXPECT_NEAR(rot[0].b.y(), 90, 1e-4);
    // The head's two lines leave the tip back towards the origin, 10 units long.
    for (int i = 1; i <= 2; ++i) {
        EXPECT_NEAR(rot[size_t(i)].a.x(), 492.5, 1e-4);
        EXPECT_NEAR(QLineF(rot[size_t(i)].a, rot[size_t(i)].b).length(), 10, 1e-3);
        EXPECT_LT(rot[size_t(i)].b.x(), 492.5);
        EXPECT_GT(rot[size_t(i)].b.y(), 90);
        EXPECT_EQ(rot[size_t(i)].strichbreite, 3);
    }
    // A zero number: a shaft of length 0 and the head pointing down from the origin.
    std::vector<AufzeichnungsCanvas::Eintrag> gruen;
    for (const auto& e : drucker.nur(AufzeichnungsCanvas::Art::Linie))
        if (e.farbe == QColor(0, 150, 0))
            gruen.push_back(e);
    ASSERT_EQ(gruen.size(), 3u);
    EXPECT_EQ(gruen[0].a, gruen[0].b);
    EXPECT_GT(gruen[1].b.y(), 240);
    EXPECT_GT(gruen[2].b.y(), 240);
}

TEST_F(KomplexTest, SummeBleibtNachDemZoomenProduktNicht)
{
    Form79* f = rechner();
    f->option(3)->setChecked(true);
    tippen(f, 1, "3");
    tippen(f, 2, "4");
    tippen(f, 3, "1");
    tippen(f, 4, "-2");
    f->command(8)->click();

    BlattFenster* b = BlattFenster::offen(3);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->windowTitle(), "(3) Komplexe Zahlen");
    const BlattObjekte& t = blattZustand().blattObjekte;
    ASSERT_EQ(t.anzahl(3), 1);
    EXPECT_EQ(t.art(3, 1), "KOMPLEX");
    const double felder[] = {3, 1, 4, 4, -2, 2};
    for (int i = 0; i < 6; ++i)
        EXPECT_DOUBLE_EQ(t.feld(3, 1, 4 + i).zahl(), felder[i]) << i;
    // Largest modulus 5: unit 0.8, also for the sheet's read-out.
    EXPECT_DOUBLE_EQ(blattZustand().kopie[3].einheit, 0.8);
    EXPECT_DOUBLE_EQ(blattZustand().kopie[3].streckungY, 1);

    // Z1's shaft at the middle of its way, (380 + 56.25, 240 - 75), in the picture.
    auto hatZ1 = [&] {
        const QImage& bild = BlattFenster::offen(3)->canvas()->bild();
        const QPoint p(380 + 56 - 125, 240 - 75 - 30);
        for (int dx = -2; dx <= 2; ++dx)
            for (int dy = -2; dy <= 2; ++dy)
                if (bild.pixelColor(p + QPoint(dx, dy)) == QColor(200, 0, 0))
                    return true;
        return false;
    };
    EXPECT_TRUE(hatZ1());
    blattZustand().ansicht.blattZoom[3] = 2;
    BlattNeuZeichnen(3, Ausgabeart::Bildschirm);
    EXPECT_TRUE(hatZ1());
    EXPECT_EQ(BlattFenster::offen(3)->windowTitle(), "(3) Komplexe Zahlen");

    // The product is drawn but not recorded: a redraw shows the list again.
    tippen(f, 1, "");
    tippen(f, 2, "");
    tippen(f, 1, "6");
    f->command(7)->click();
    ASSERT_EQ(t.anzahl(3), 1);
    EXPECT_DOUBLE_EQ(t.feld(3, 1, 4).zahl(), 3);
}

// "Z1+Z2" makes its arrows the sheet's list only when the list loses
// nothing by it or the user agrees; otherwise the arrows go on the picture
// only, as the other operations draw them.
TEST_F(KomplexTest, SummeErsetztEineVolleListeNurNachRueckfrage)
{
    std::vector<QString> fragen;
    QMessageBox::StandardButton antwort = QMessageBox::No;
    setzeNachrichtenersatz([&](QMessageBox& box) {
        fragen.push_back(box.text());
        return antwort;
    });
    const BlattObjekte& t = blattZustand().blattObjekte;
    auto arten = [&](int s) {
        QStringList a;
        for (int k = 1; k <= t.anzahl(s); ++k)
            a << t.art(s, k);
        return a;
    };
    // A lesson on sheet 2: a coordinate system and a graph.
    KoordinatensystemAnlegen(2);
    const int fx = blattZustand().blattObjekte.anhaengen(2, Objektart::FX);
    blattZustand().blattObjekte.setzen(2, fx, 3, Zelle(QStringLiteral("X^2")));

    Form79* f = rechner();
    f->option(2)->setChecked(true);
    tippen(f, 1, "3");
    tippen(f, 2, "4");
    tippen(f, 3, "1");
    tippen(f, 4, "-2");

    // No: the list stays whole, the arrows are on the picture.
    f->command(8)->click();
    ASSERT_EQ(fragen.size(), 1u);
    EXPECT_TRUE(fragen[0].contains(QStringLiteral("Blatt 2"))) << fragen[0].toStdString();
    EXPECT_TRUE(fragen[0].contains(QStringLiteral("2 Objekte"))) << fragen[0].toStdString();
    EXPECT_EQ(arten(2), (QStringList{"KS", "FX"}));
    EXPECT_EQ(t.feld(2, fx, 3).text(), QStringLiteral("X^2"));
    EXPECT_EQ(BlattFenster::offen(2)->windowTitle(), "(2) Komplexe Zahlen");
    EXPECT_EQ(f->text(5)->text(), "4.0");

    // Yes: the record is the sheet's one object.
    antwort = QMessageBox::Yes;
    f->command(8)->click();
    ASSERT_EQ(fragen.size(), 2u);
    EXPECT_EQ(arten(2), (QStringList{"KOMPLEX"}));
    EXPECT_DOUBLE_EQ(t.feld(2, 1, 6).zahl(), 4);

    // A list of the arrows alone, or of a bare coordinate system, loses
    // nothing: no question.
    f->command(8)->click();
    KoordinatensystemAnlegen(3);
    f->option(3)->setChecked(true);
    f->command(8)->click();
    EXPECT_EQ(fragen.size(), 2u);
    EXPECT_EQ(arten(2), (QStringList{"KOMPLEX"}));
    EXPECT_EQ(arten(3), (QStringList{"KOMPLEX"}));

    // The question in English, with a graph beside the arrows: the list of
    // the arrows and the graph.
    kxtest::spracheSetzen(QStringLiteral("english"));
    blattZustand().blattObjekte.setzen(2, blattZustand().blattObjekte.anhaengen(2, Objektart::FX), 3,
                                      Zelle(QStringLiteral("X^2")));
    antwort = QMessageBox::No;
    f->option(2)->setChecked(true);
    f->command(8)->click();
    ASSERT_EQ(fragen.size(), 3u);
    EXPECT_EQ(fragen[2], QStringLiteral("Sheet 2 holds 2 objects. Shall the arrows of the complex numbers take "
                                        "their place? With \"No\" the arrows are only drawn into the picture, "
                                        "and the objects are kept."));
    kxtest::spracheSetzen(QStringLiteral("german"));
    setzeNachrichtenersatz({});
}

// Powers and logarithms take the exact argument of a number, in the
// calculator ("Z1^Z2") and in the evaluator alike; the angle a number shows
// (1.57 for i) enters no result.
TEST_F(KomplexTest, PotenzenUndLogarithmenMitGenauemWinkel)
{
    using C = std::complex<double>;
    const double pi = std::numbers::pi;
    const double w2 = std::sqrt(2.0);
    struct Fall {
        const char* term;
        C z;
        std::optional<C> exponent;  // none: a logarithm, which the calculator has not
        std::optional<C> erwartet;  // none: the power has no value
    };
    const C i(0, 1);
    const Fall faelle[] = {
        {"x^2", i, 2, -1},
        {"x^2", 2.0 * i, 2, -4},
        {"x^3", -i, 3, i},
        {"x^4", C(1, 1), 4, -4},
        {"x^(1i)", i, i, std::exp(-pi / 2)},
        {"x^0.5", 4.0 * i, 0.5, C(w2, w2)},
        {"x^1.5", i, 1.5, C(-w2 / 2, w2 / 2)},
        {"x^0.5", -4, 0.5, C(0, 2)},
        {"ln(x)", i, std::nullopt, C(0, pi / 2)},
        {"ln(x)", -i, std::nullopt, C(0, 3 * pi / 2)},
        {"ln(x)", -1, std::nullopt, C(0, pi)},
        // A power of 0 is 0 where the exponent's real part is above 0, 1 at
        // the exponent 0, and has no value elsewhere.
        {"x^2", 0, 2, 0},
        {"x^0.5", 0, 0.5, 0},
        {"x^(1+1i)", 0, C(1, 1), 0},
        {"x^(0.5-3i)", 0, C(0.5, -3), 0},
        {"x^0", 0, 0, 1},
        {"x^(-2)", 0, -2, std::nullopt},
        {"x^(-0.5)", 0, -0.5, std::nullopt},
        {"x^(-2000)", 0, -2000, std::nullopt},
        {"x^(1i)", 0, i, std::nullopt},
        {"x^(-1+1i)", 0, C(-1, 1), std::nullopt},
    };
    Form79* f = rechner();
    f->check2()->setChecked(false);
    auto zahl = [](double v) { return QString::number(v, 'g', 17); };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(std::string(fall.term) + " at " + std::to_string(fall.z.real()) + " + " +
                     std::to_string(fall.z.imag()) + "i");
        std::string term = fall.term;
        double re = fall.z.real();
        KomplexTermAuswerten(term, re, fall.z.imag(), VorbereitenAuswerten);
        if (fall.erwartet) {
            ASSERT_EQ(termZustand().fehlerFlag, 0);
            const C wert = gemeinsameKomplexTermMaschine().letzterWert();
            EXPECT_NEAR(wert.real(), fall.erwartet->real(), 1e-12);
            EXPECT_NEAR(wert.imag(), fall.erwartet->imag(), 1e-12);
        } else {
            EXPECT_NE(termZustand().fehlerFlag, 0);
        }
        if (!fall.exponent)
            continue;
        // The result of the power before is never left standing.
        tippen(f, 1, QStringLiteral("3"));
        tippen(f, 2, QStringLiteral("4"));
        tippen(f, 3, QStringLiteral("1"));
        tippen(f, 4, QStringLiteral("-2"));
        f->command(3)->click();
        tippen(f, 1, zahl(fall.z.real()));
        tippen(f, 2, zahl(fall.z.imag()));
        tippen(f, 3, zahl(fall.exponent->real()));
        tippen(f, 4, zahl(fall.exponent->imag()));
        f->command(3)->click();
        if (!fall.erwartet) {
            EXPECT_TRUE(f->text(5)->text().isEmpty());
            EXPECT_TRUE(f->text(6)->text().isEmpty());
            continue;
        }
        EXPECT_NEAR(f->ergebnis().re.wert(), fall.erwartet->real(), 1e-12);
        EXPECT_NEAR(f->ergebnis().im.wert(), fall.erwartet->imag(), 1e-12);
        // The boxes show the true parts to their three decimals.
        EXPECT_NEAR(zahlLesenPunkt(f->text(5)->text()), fall.erwartet->real(), 0.0005);
        EXPECT_NEAR(zahlLesenPunkt(f->text(6)->text()), fall.erwartet->imag(), 0.0005);
    }
}

TEST_F(KomplexTest, TexExportWirdAbgelehntSvgEnthaeltNichts)
{
    KomplexeZahlenEintragen(3, 0, 0, 4, 0, 0, 2);
    renderZustand().svgPuffer.leeren();
    BlattNeuZeichnen(2, Ausgabeart::Svg);
    EXPECT_TRUE(renderZustand().svgPuffer.leer());
}

class QuaternionTest : public KomplexTest {
protected:
    Quaternionen* rechner()
    {
        return qobject_cast<Quaternionen*>(Fensterregister::instanz().aktivieren(QStringLiteral("Quaternionen")));
    }
    static void setzen(Quaternionen* w, std::array<const char*, 4> p, std::array<const char*, 4> q)
    {
        const int pFelder[] = {1, 2, 3, 4}, qFelder[] = {8, 7, 6, 5};
        for (int i = 0; i < 4; ++i) {
            w->text(pFelder[i])->setText(QString::fromUtf8(p[size_t(i)]));
            w->text(qFelder[i])->setText(QString::fromUtf8(q[size_t(i)]));
        }
    }
    static QStringList r(Quaternionen* w)
    {
        return {w->text(9)->text(), w->text(10)->text(), w->text(11)->text(), w->text(12)->text()};
    }
};

TEST_F(QuaternionTest, Rechenknoepfe)
{
    Quaternionen* w = rechner();
    setzen(w, {"1", "2", "3", "4"}, {"5", "6", "7", "8"});
    w->command(3)->click();
    EXPECT_EQ(r(w), (QStringList{"-60.0", "12.0", "30.0", "24.0"}));
    EXPECT_EQ(w->frame1Titel(), "Ergebnis pxq");
    w->command(6)->click();
    w->command(3)->click();
    EXPECT_EQ(r(w), (QStringList{"-60.0", "20.0", "14.0", "32.0"}));
    w->command(6)->click();
    w->command(4)->click();
    EXPECT_EQ(r(w), (QStringList{"0.4023", "0.046", "0.0", "0.092"}));
    EXPECT_EQ(w->frame1Titel(), "Ergebnis p/q");
    w->command(1)->click();
    EXPECT_EQ(r(w), (QStringList{"6.0", "8.0", "10.0", "12.0"}));
    w->command(2)->click();
    EXPECT_EQ(r(w), (QStringList{"-4.0", "-4.0", "-4.0", "-4.0"}));

    w->command(9)->click();
    EXPECT_EQ(r(w), (QStringList{"5.477226", "", "", ""}));
    setzen(w, {"", "", "", ""}, {"", "", "", ""});
    w->command(10)->click();
    EXPECT_EQ(r(w), (QStringList{" 0", " 0", " 0", " 0"}));

    // i times j is k, j times i is -k.
    setzen(w, {"0", "1", "", ""}, {"0", "0", "1", ""});
    w->command(3)->click();
    EXPECT_EQ(r(w), (QStringList{"0.0", "0.0", "0.0", "1.0"}));
    w->command(6)->click();
    w->command(3)->click();
    EXPECT_EQ(r(w), (QStringList{"0.0", "0.0", "0.0", "-1.0"}));
}

// The four operations show the digits their results hold: a sum that
// cancels but for rounding is 0, a real small component keeps its digits.
TEST_F(QuaternionTest, ErgebnisZeigtDieZiffernDieEsHaelt)
{
    struct Fall {
        int knopf;  // 1 p+q, 2 p-q, 3 p x q
        std::array<const char*, 4> p, q;
    };
    const Fall faelle[] = {
        {3, {"1", "2", "3", "4"}, {"5", "6", "7", "8"}},
        {3, {"0.3", "0.1", "0", "0"}, {"0.3", "0.9", "0", "0"}},
        {3, {"0.1", "0.2", "0.3", "0.4"}, {"0.5", "0.6", "0.7", "0.8"}},
        {2, {"1.00001", "0.3", "0", "0"}, {"1", "0.29999", "0", "0"}},
        {1, {"0.1", "0.7", "0", "0.00003"}, {"0.2", "-0.7", "0", "0.00002"}},
    };
    inJederEinstellung([&] {
        for (const Fall& fall : faelle) {
            SCOPED_TRACE(fall.knopf);
            std::array<Dezimal, 4> p, q, r;
            for (size_t i = 0; i < 4; ++i) {
                p[i] = dez(fall.p[i]);
                q[i] = dez(fall.q[i]);
            }
            if (fall.knopf == 1)
                for (size_t i = 0; i < 4; ++i)
                    r[i] = p[i] + q[i];
            else if (fall.knopf == 2)
                for (size_t i = 0; i < 4; ++i)
                    r[i] = p[i] - q[i];
            else
                r = {p[0] * q[0] - p[1] * q[1] - p[2] * q[2] - p[3] * q[3],
                     p[0] * q[1] + p[1] * q[0] + p[2] * q[3] - p[3] * q[2],
                     p[0] * q[2] - p[1] * q[3] + p[2] * q[0] + p[3] * q[1],
                     p[0] * q[3] + p[1] * q[2] - p[2] * q[1] + p[3] * q[0]};
            Quaternionen* w = rechner();
            const int pFelder[] = {1, 2, 3, 4}, qFelder[] = {8, 7, 6, 5};
            for (size_t i = 0; i < 4; ++i) {
                w->text(pFelder[i])->setText(getippt(fall.p[i]));
                w->text(qFelder[i])->setText(getippt(fall.q[i]));
            }
            w->command(fall.knopf)->click();
            QStringList erwartet;
            for (const Dezimal& d : r)
                erwartet << erwartetesErgebnis(d, 1, 4);
            EXPECT_EQ(QuaternionTest::r(w), erwartet);
            Fensterregister::instanz().schliessen(QStringLiteral("Quaternionen"));
        }
    });
}

TEST_F(QuaternionTest, DivisionDurchNullUndLesen)
{
    Quaternionen* w = rechner();
    setzen(w, {"1", "2", "3", "4"}, {"5", "6", "7", "8"});
    w->command(1)->click();
    setzen(w, {"1", "2", "3", "4"}, {"", "", "", ""});
    w->command(4)->click();
    EXPECT_EQ(r(w), (QStringList{"Error", "8.0", "10.0", "12.0"}));

    // Each box read whole; an empty one is 0.
    setzen(w, {"2^10", "2,5", "", "-,5"}, {"", "", "", ""});
    ASSERT_TRUE(w->einlesen());
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(w->p()[i].mitte(), (std::array{1024.0, 2.5, 0.0, -0.5})[i]) << i;

    // Exchanges and clearing move texts only.
    setzen(w, {"1", "2", "3", "4"}, {"5", "6", "7", "8"});
    w->command(1)->click();
    w->command(7)->click();
    EXPECT_EQ(w->text(1)->text(), "6.0");
    EXPECT_EQ(r(w), (QStringList{"1", "2", "3", "4"}));
    w->command(8)->click();
    EXPECT_EQ(w->text(8)->text(), "1");
    EXPECT_EQ(r(w), (QStringList{"5", "6", "7", "8"}));
    w->command(5)->click();
    for (int n = 1; n <= 12; ++n)
        EXPECT_TRUE(w->text(n)->text().isEmpty()) << n;
}

TEST_F(QuaternionTest, GrosseUndKleineKomponenten)
{
    // Norm, unit and quotient of quaternions whose squares leave the range of
    // a double.
    const auto quat = [](double a, double b, double c, double d) {
        return Quaternion{Rechenwert::eingabe(a), Rechenwert::eingabe(b), Rechenwert::eingabe(c),
                          Rechenwert::eingabe(d)};
    };
    EXPECT_DOUBLE_EQ(quaternionNorm(quat(3e200, 0, 4e200, 0)).wert(), 5e200);
    EXPECT_DOUBLE_EQ(quaternionNorm(quat(0, 3e-200, 0, 4e-200)).wert(), 5e-200);
    const Quaternion e = quaternionEinheit(quat(3e200, 0, 4e200, 0));
    EXPECT_DOUBLE_EQ(e[0].wert(), 0.6);
    EXPECT_DOUBLE_EQ(e[2].wert(), 0.8);
    const Quaternion klein = quaternionEinheit(quat(0, 0, 0, -1e-200));
    EXPECT_DOUBLE_EQ(klein[3].wert(), -1);
    const auto q1 = quaternionQuotient(quat(2, 0, 0, 0), quat(0, 1e-170, 0, 0));
    ASSERT_TRUE(q1.has_value());
    EXPECT_NEAR((*q1)[1].wert(), -2e170, 1e158);
    const auto q2 = quaternionQuotient(quat(6e200, 0, 0, 0), quat(2e200, 0, 0, 0));
    ASSERT_TRUE(q2.has_value());
    EXPECT_DOUBLE_EQ((*q2)[0].wert(), 3);
    EXPECT_FALSE(quaternionQuotient(quat(1, 2, 3, 4), quat(0, 0, 0, 0)).has_value());

    Quaternionen* w = rechner();
    setzen(w, {"3e200", "", "4e200", ""}, {"", "", "", ""});
    w->command(9)->click();
    EXPECT_EQ(r(w), (QStringList{" 5E+200", "", "", ""}));
    w->command(10)->click();
    EXPECT_EQ(r(w), (QStringList{" .6", " 0", " .8", " 0"}));
}

// A result beyond the range of numbers shows "Error" in the first box, as a
// division by 0 does, never "Inf" or "NaN" as if it were a value.
TEST_F(QuaternionTest, ErgebnisJenseitsDesZahlenbereichs)
{
    struct Fall {
        const char* wie;
        int knopf;
        std::array<const char*, 4> p, q;
        QStringList erwartet;
    };
    const Fall faelle[] = {
        {"p+q", 1, {"1e308", "1", "", ""}, {"1e308", "1", "", ""}, {"Error", "8.0", "10.0", "12.0"}},
        {"p-q of a typed 1E999", 2, {"1E999", "", "", ""}, {"", "", "", ""}, {"Error", "8.0", "10.0", "12.0"}},
        {"p x q", 3, {"1e200", "1e200", "", ""}, {"1e200", "1e200", "", ""}, {"Error", "8.0", "10.0", "12.0"}},
        {"p / q", 4, {"1e300", "", "", ""}, {"1e-300", "", "", ""}, {"Error", "8.0", "10.0", "12.0"}},
        {"N(p)", 9, {"1e308", "1e308", "1e308", "1e308"}, {"", "", "", ""}, {"Error", "", "", ""}},
        {"e(q) of a typed 1E999", 11, {"", "", "", ""}, {"1E999", "1", "", ""}, {"Error", "8.0", "10.0", "12.0"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.wie);
        Quaternionen* w = rechner();
        setzen(w, {"1", "2", "3", "4"}, {"5", "6", "7", "8"});
        w->command(1)->click();
        setzen(w, f.p, f.q);
        w->command(f.knopf)->click();
        EXPECT_EQ(r(w), f.erwartet);
    }
}

TEST_F(QuaternionTest, HinweiseUndEnglisch)
{
    MDIForm1 haupt;
    Quaternionen* w = rechner();
    QEvent rein(QEvent::Enter);
    QApplication::sendEvent(w->command(6), &rein);
    EXPECT_EQ(quickInfoText(), "vertauschtp und q");
    quickInfo(QString());
    QMouseEvent druck(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(w->command(7), &druck);
    EXPECT_EQ(quickInfoText(), "vertauscht r und p");
    Fensterregister::instanz().schliessen(QStringLiteral("Quaternionen"));

    kxtest::spracheSetzen(QStringLiteral("english"));
    w = rechner();
    EXPECT_EQ(w->windowTitle(), "Ouaternions");
    EXPECT_EQ(w->frame2()->title(), "Input");
    EXPECT_EQ(w->frame1Titel(), "Result");
    EXPECT_EQ(w->command(13)->text(), "&Exit");
    EXPECT_EQ(w->command(1)->text(), "p+q");
    setzen(w, {"1"}, {"2"});
    w->command(1)->click();
    EXPECT_EQ(w->frame1Titel(), "Ergebnis p+q");
    EXPECT_EQ(Quaternionen::formelseite(), "zahlen.htm#quaternionen");
}

} // namespace

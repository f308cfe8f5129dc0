// The windows of complex functions: the colour map and the 3D picture on the
// sheets with their records and terms, the wire model, the read-off, the
// value of f at a point and the extremum search of the modulus.
#include "graph3d/graph3d_testhilfe.h"
#include "dezimalerwartung.h"

#include "complex/KomplexBilder.h"
#include "complex/KomplexFenster.h"
#include "complex/KomplexFunktionen.h"
#include "graph3d/DreiD.h"
#include "graph3d/Form80.h"
#include "graph3d/Hoehenfarbe.h"
#include "graph3d/Modellbauer.h"
#include "render/Ausgabeziele.h"
#include "sheets/Plotprozeduren.h"
#include "shell/Fensterhilfen.h"
#include "shell/Rueckfrage.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>

#include <array>
#include <cmath>
#include <complex>
#include <functional>
#include <map>
#include <string>
#include <utility>

using namespace kx;
using namespace kxtest;

namespace {

// Every window of complex functions, pressed with the input bar as it
// stands, and how it shows that it did nothing: no record, no wire model,
// no point found, no value.
struct Komplexfenster {
    const char* name;
    std::function<void()> ausloesen;
    std::function<bool()> nichtsGetan;
};

class KomplexFunktionen : public Graph3dTest {
protected:
    void SetUp() override
    {
        Graph3dTest::SetUp();
        komplexFensterEintragen();
        komplexArtenEintragen();
    }
    static QString titel(int s)
    {
        BlattFenster* f = BlattFenster::offen(s);
        return f ? f->windowTitle() : QString();
    }
    static const BlattObjekte& objekte() { return blattZustand().blattObjekte; }
    // The map of the input text on sheet 1 (with a coordinate system).
    static QImage karte(const QString& eingabe)
    {
        eingabeTextSetzen(eingabe);
        KoordinatensystemAnlegen(1);
        fenster<funkomplex>("funkomplex")->command(5)->click();
        return bild(1);
    }
    static std::vector<Komplexfenster> komplexfenster();
};

// The parts of a value text of the value window ("-2,0 + 4,0 i" under a
// German locale), as numbers.
std::complex<double> wertAusText(const QString& text)
{
    static const QRegularExpression muster(QStringLiteral(R"(^(-?[0-9.,]+) ([+-]) ([0-9.,]+) i$)"));
    const QRegularExpressionMatch m = muster.match(text);
    EXPECT_TRUE(m.hasMatch()) << text.toStdString();
    const auto zahl = [](const QString& t) { return QLocale().toDouble(t); };
    const double im = zahl(m.captured(3));
    return {zahl(m.captured(1)), m.captured(2) == QLatin1String("-") ? -im : im};
}

// The map closed and gone: its read-off of the sheets ends, and the mode
// it leaves empty is free for the wire model's request.
void karteSchliessen()
{
    Fensterregister::instanz().schliessen(QStringLiteral("funkomplex"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

std::vector<Komplexfenster> KomplexFunktionen::komplexfenster()
{
    return {
    {"funkomplex",
     [] {
         fenster<funkomplex>("funkomplex")->command(5)->click();
         karteSchliessen();
     },
     [] { return objekte().anzahl(1) == 1; }},
    {"Dkomplex", [] { fenster<Dkomplex>("Dkomplex")->command(5)->click(); },
     [] { return objekte().anzahl(1) == 1; }},
    {"Dkomplex wire model",
     [] {
         Fensterregister::instanz().schliessen(QStringLiteral("DreiD"));
         fenster<Dkomplex>("Dkomplex")->drahtmodellKnopf()->click();
         EXPECT_TRUE(warteBis([] { return blattZustand().modus == QLatin1String("LEER"); }));
     },
     [] {
         DreiD* d = Fensterregister::instanz().offenAls<DreiD>(QStringLiteral("DreiD"));
         return d && d->motor().modell().anzahlStrecken() == 0;
     }},
    {"kextrem",
     [] {
         kextrem* k = fenster<kextrem>("kextrem");
         k->text(3)->setText(QStringLiteral("1"));
         k->command(2)->click();
     },
     [] { return fenster<kextrem>("kextrem")->bezeichnung(3)->text().isEmpty(); }},
    {"wertkomplex",
     [] {
         Fensterregister::instanz().schliessen(QStringLiteral("wertkomplex"));
         fenster<wertkomplex>("wertkomplex")->berechnen();
     },
     [] { return fenster<wertkomplex>("wertkomplex")->text(6)->text().isEmpty(); }},
    };
}

// Every window of complex functions computes what the check read of the
// input bar's text as typed: the map and the oblique picture store that
// term (field 3) in x, the map with "+0" after a final i, the picture with
// "*" after a digit before x; the value window shows f(1 + 2i) and its
// modulus, the wire model the modulus at the grid's points. The values are
// computed here with std::complex.
TEST_F(KomplexFunktionen, JedesFensterRechnetDenGelesenenTerm)
{
    std::vector<QString> meldungen;
    setzeNachrichtenersatz([&](QMessageBox& box) {
        meldungen.push_back(box.text());
        return QMessageBox::Ok;
    });
    using C = std::complex<double>;
    struct Fall {
        const char* eingabe;
        const char* karte; // field 3 of the map
        const char* bild;  // field 3 of the oblique picture
        std::function<C(C)> f;
    };
    const Fall faelle[] = {
        {"z^2-1", "x^2-1", "x^2-1", [](C z) { return z * z - 1.0; }},
        {"sin z", "sin(x)", "sin(x)", [](C z) { return std::sin(z); }},
        {"1/z", "1/x", "1/x", [](C z) { return 1.0 / z; }},
        {"2z", "2x", "2*x", [](C z) { return 2.0 * z; }},
        {"w = z*z", "x*x", "x*x", [](C z) { return z * z; }},
        {" z(x,y) = Z^2 + sin Z", "x^2+sin(x)", "x^2+sin(x)", [](C z) { return z * z + std::sin(z); }},
        {"2z + 3I", "2x+3I+0", "2*x+3I", [](C z) { return 2.0 * z + C(0, 3); }},
        {"z\xC2\xB7z-1", "x*x-1", "x*x-1", [](C z) { return z * z - 1.0; }},
        {"w = ", "0", "0", [](C) { return C(0); }},
    };
    // Open while the map opens and closes, it keeps the input bar loaded.
    fenster<Dkomplex>("Dkomplex");
    // The values in the numbers of each setting, the same in both languages.
    inJederEinstellung([&] {
        for (const Fall& f : faelle) {
            SCOPED_TRACE(f.eingabe);
            blattZustandZuruecksetzen();
            tafel()->setzeAngehakt(1, true);
            const QString eingabe = QString::fromUtf8(f.eingabe);
            eingabeTextSetzen(eingabe);
            KoordinatensystemAnlegen(1);
            fenster<funkomplex>("funkomplex")->command(5)->click();
            karteSchliessen();
            ASSERT_EQ(objekte().anzahl(1), 2);
            EXPECT_EQ(objekte().art(1, 2), Objektart::KLINIE);
            EXPECT_EQ(objekte().feld(1, 2, 3).text(), QString::fromLatin1(f.karte));
            Dkomplex* d = fenster<Dkomplex>("Dkomplex");
            d->command(5)->click();
            ASSERT_EQ(objekte().anzahl(1), 3);
            EXPECT_EQ(objekte().art(1, 3), Objektart::DDKOMPLEX);
            EXPECT_EQ(objekte().feld(1, 3, 3).text(), QString::fromLatin1(f.bild));

            // The wire model's grid runs from (-8, -8) in steps of 1: the first
            // row's first segment ends at -7 - 8i, the first column's at -8 - 7i.
            d->drahtmodellKnopf()->click();
            ASSERT_TRUE(warteBis([] { return blattZustand().modus == QLatin1String("LEER"); }));
            DreiD* m = Fensterregister::instanz().offenAls<DreiD>(QStringLiteral("DreiD"));
            ASSERT_NE(m, nullptr);
            const Streckenmodell& modell = m->motor().modell();
            ASSERT_EQ(modell.anzahlStrecken(), 544);
            EXPECT_NEAR(modell.strecken[0].b.z, std::abs(f.f(C(-7, -8))), 1e-9 * std::abs(f.f(C(-7, -8))) + 1e-12);
            EXPECT_NEAR(modell.strecken[272].b.z, std::abs(f.f(C(-8, -7))), 1e-9 * std::abs(f.f(C(-8, -7))) + 1e-12);

            // The value window copies the bar into its box as it opens.
            Fensterregister::instanz().schliessen(QStringLiteral("wertkomplex"));
            wertkomplex* w = fenster<wertkomplex>("wertkomplex");
            EXPECT_EQ(w->text(5)->text(), eingabe);
            w->text(1)->setText(QStringLiteral("1"));
            w->text(2)->setText(QStringLiteral("2"));
            w->berechnen();
            const C wert = f.f(C(1, 2));
            const C gezeigt = wertAusText(w->text(3)->text());
            EXPECT_NEAR(gezeigt.real(), wert.real(), 5e-4);
            EXPECT_NEAR(gezeigt.imag(), wert.imag(), 5e-4);
            EXPECT_NEAR(QLocale().toDouble(w->text(6)->text()), std::abs(wert), 5e-4);
        }
    });
    EXPECT_TRUE(meldungen.empty()) << meldungen.front().toStdString();
    setzeNachrichtenersatz({});
}

// A record keeps the text the window stored of the term it read, and its
// renderer reads that text again by the same check: the redraw draws what
// the window drew, and a text the check refuses (a record brought from
// elsewhere: "lg", which the evaluator would read as codes of its own)
// draws nothing and says nothing.
TEST_F(KomplexFunktionen, DerRecordtermWirdWiederGelesen)
{
    std::vector<QString> meldungen;
    setzeNachrichtenersatz([&](QMessageBox& box) {
        meldungen.push_back(box.text());
        return QMessageBox::Ok;
    });
    eingabeTextSetzen(QStringLiteral("w = sin z"));
    KoordinatensystemAnlegen(1);
    BlattNeuZeichnen(1, Ausgabeart::Bildschirm);
    const QImage nurKs = bild(1);
    fenster<funkomplex>("funkomplex")->command(5)->click();
    fenster<Dkomplex>("Dkomplex")->command(5)->click();
    ASSERT_EQ(objekte().anzahl(1), 3);
    const QImage gezeichnet = bild(1);
    EXPECT_FALSE(gezeichnet == nurKs);
    BlattNeuZeichnen(1, Ausgabeart::Bildschirm);
    EXPECT_TRUE(bild(1) == gezeichnet);
    for (const int n : {2, 3})
        blattZustand().blattObjekte.setzen(1, n, 3, Zelle("lg(x)"));
    BlattNeuZeichnen(1, Ausgabeart::Bildschirm);
    EXPECT_TRUE(bild(1) == nurKs);
    EXPECT_TRUE(meldungen.empty()) << meldungen.front().toStdString();
    setzeNachrichtenersatz({});
}

// A term the check refuses is quoted as typed, blanks and all, by every
// window of complex functions, in German and English; nothing is drawn,
// built, searched or shown as a value.
TEST_F(KomplexFunktionen, AbgelehnterTermWirdWieGetipptZitiert)
{
    LocaleWahl de(deutsch());
    std::vector<QString> meldungen;
    setzeNachrichtenersatz([&](QMessageBox& box) {
        meldungen.push_back(box.text());
        return QMessageBox::Ok;
    });
    KoordinatensystemAnlegen(1);
    // Open while the map opens and closes, it keeps the input bar loaded.
    fenster<Dkomplex>("Dkomplex");
    const std::vector<Komplexfenster> fenster_ = komplexfenster();
    struct Fall {
        const char* eingabe;
        const char* deutsch;
        const char* englisch;
    };
    const Fall faelle[] = {
        // Two z parted by a blank: the "*" between them is missing.
        {"w = z z",
         "Der Term \u201Ez z\u201C kann nicht ausgewertet werden: Zwischen \u201Ez\u201C und \u201Ez\u201C fehlt ein "
         "Rechenzeichen, z. B. \u201E*\u201C: \u201Ez*z\u201C.",
         "The term \"z z\" cannot be evaluated: between \"z\" and \"z\" an operator is missing, e.g. \"*\": \"z*z\"."},
        // The z after the blank is the argument of sin, where the window puts
        // x in; "zz" is no product of the complex language.
        {"w = sin zz",
         "Der Term \u201Esin zz\u201C kann nicht ausgewertet werden. Bitte pr\u00FCfen Sie Rechenzeichen und "
         "Klammern, z. B. 2^(-x) statt 2^-x.",
         "The term \"sin zz\" cannot be evaluated. Please check operators and brackets, e.g. 2^(-x) instead of "
         "2^-x."},
        // The German word for the root: the language's word is meant.
        {"w = wurzel z",
         "Der Term \u201Ewurzel z\u201C kann nicht ausgewertet werden: Das Wort \u201Ewurzel\u201C ist unbekannt. "
         "Meinten Sie \u201Esqr\u201C?",
         "The term \"wurzel z\" cannot be evaluated: the word \"wurzel\" is unknown. Did you mean \"sqr\"?"},
        // A z in upper case is z; the y of a term of x and y is no word here.
        {"w = 2Z + y",
         "Der Term \u201E2Z + y\u201C kann nicht ausgewertet werden: Das Wort \u201Ey\u201C ist unbekannt.",
         "The term \"2Z + y\" cannot be evaluated: the word \"y\" is unknown."},
    };
    inJederEinstellung([&](const Einstellung& e) {
        for (const Fall& f : faelle)
            for (const Komplexfenster& w : fenster_) {
                SCOPED_TRACE(std::string(w.name) + " " + f.eingabe);
                meldungen.clear();
                eingabeTextSetzen(QString::fromUtf8(f.eingabe));
                w.ausloesen();
                ASSERT_EQ(meldungen.size(), 1u);
                EXPECT_EQ(meldungen[0], QString::fromUtf8(e.englisch ? f.englisch : f.deutsch));
                EXPECT_TRUE(w.nichtsGetan());
            }
    });
    setzeNachrichtenersatz({});
}

TEST_F(KomplexFunktionen, KarteRecordUeberschriftUndWiedergabe)
{
    LocaleWahl de(deutsch());
    shellZustand().tooltipsAn = 1;
    eingabeTextSetzen(QStringLiteral(" z(x,y) = z^2+1i"));
    funkomplex* f = fenster<funkomplex>("funkomplex");
    ASSERT_TRUE(f);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("z = f(x+yi)"));
    EXPECT_EQ(blattZustand().modus, QStringLiteral("HKOMPLEX"));
    EXPECT_EQ(blattZustand().komplexablesung, f);
    EXPECT_EQ(f->text(6)->text(), QStringLiteral("-6,5"));
    EXPECT_EQ(f->command(5)->toolTip(), QStringLiteral("startet den Zeichenvorgang"));
    EXPECT_EQ(f->command(3)->text(), QStringLiteral("&f(z)"));
    tafel()->setzeAngehakt(1, false);
    tafel()->setzeAngehakt(2, true);
    KoordinatensystemAnlegen(2);
    f->command(5)->click();
    EXPECT_EQ(titel(2), QStringLiteral("(2) z(x,y) = z^2+1i"));
    ASSERT_EQ(objekte().anzahl(2), 2);
    EXPECT_EQ(objekte().art(2, 2), Objektart::KLINIE);
    EXPECT_EQ(objekte().feld(2, 2, 3).text(), QStringLiteral("x^2+1i+0"));
    const std::pair<int, double> felder[] = {{7, 2},   {10, -8},  {11, 8},   {13, 0},   {14, 0},
                                             {18, 1},  {19, 10},  {20, -6.5}, {21, 6.5}, {22, 0}, {23, 255}};
    for (const auto& [feld, wert] : felder)
        EXPECT_DOUBLE_EQ(objekte().feld(2, 2, feld).zahl(), wert) << feld;
    const QImage erst = bild(2);
    // Near 0 the modulus is about 1 (low colour), far out above 10 (high).
    EXPECT_GT(pixelIn(erst, QColor(0, 0, 255)), 50);
    EXPECT_GT(pixelIn(erst, QColor(255, 0, 0)), 10000);
    BlattNeuZeichnen(2, Ausgabeart::Bildschirm);
    EXPECT_TRUE(erst == bild(2));
}

TEST_F(KomplexFunktionen, KarteInZGleichKarteInX)
{
    const QImage inZ = karte(QStringLiteral("z^2-1"));
    blattZustandZuruecksetzen();
    tafel()->setzeAngehakt(1, true);
    const QImage inX = karte(QStringLiteral("x^2-1"));
    EXPECT_TRUE(inZ == inX);
    // Zmin 0: the low colour at 1 and -1 (pixels 410 and 350 on row 240).
    blattZustandZuruecksetzen();
    tafel()->setzeAngehakt(1, true);
    fenster<funkomplex>("funkomplex")->text(4)->setText(QStringLiteral("0"));
    const QImage b = karte(QStringLiteral("z^2-1"));
    const QColor tief(0, 0, 255);
    for (int px : {350, 410})
        EXPECT_EQ(QColor(b.pixel(px - 125, 240 - 30)), tief) << px;
}

TEST_F(KomplexFunktionen, KarteUngestoertVomWertfensterInDerPause)
{
    const QImage ungestoert = karte(QStringLiteral("z^2"));
    blattZustandZuruecksetzen();
    tafel()->setzeAngehakt(1, true);
    wertkomplex* w = fenster<wertkomplex>("wertkomplex");
    w->text(5)->setText(QStringLiteral("z+1"));
    w->text(1)->setText(QStringLiteral("1"));
    // Evaluated in the first pause of the drawing, on the shared evaluator.
    bool gerechnet = false;
    QTimer::singleShot(0, w, [&] {
        w->berechnen();
        gerechnet = true;
    });
    EXPECT_TRUE(karte(QStringLiteral("z^2")) == ungestoert);
    QCoreApplication::processEvents();
    EXPECT_TRUE(gerechnet);
    EXPECT_EQ(w->text(6)->text(), QStringLiteral("2.0"));
}

TEST_F(KomplexFunktionen, StopLaesstDieKarteBisZurLetztenZeile)
{
    // Every row lets events through, so the stop comes within the first rows
    // however fast the map is drawn.
    durchlassAbstandMs() = 0;
    eingabeTextSetzen(QStringLiteral("exp(z)*sin(z)^3/(z^2+1)+cos(z)^2"));
    funkomplex* f = fenster<funkomplex>("funkomplex");
    KoordinatensystemAnlegen(1);
    const QImage leer = bild(1);
    f->check1()->setChecked(true);
    // Stop at the fifth pass of events, a few rows into the map.
    QTimer uhr;
    int durchlaeufe = 0;
    QObject::connect(&uhr, &QTimer::timeout, f, [&] {
        if (++durchlaeufe == 5)
            f->command(4)->click();
    });
    uhr.start(0);
    f->command(5)->click();
    uhr.stop();
    const QImage gestoppt = bild(1);
    EXPECT_FALSE(gestoppt == leer);
    // The top rows stay as they were; the replay draws all and the axes.
    EXPECT_TRUE(gestoppt.copy(0, 0, gestoppt.width(), 20) == leer.copy(0, 0, leer.width(), 20));
    BlattNeuZeichnen(1, Ausgabeart::Bildschirm);
    EXPECT_FALSE(bild(1) == gestoppt);
    durchlassAbstandMs() = 30;
}

TEST_F(KomplexFunktionen, AblesenUnterDerMaus)
{
    LocaleWahl de(deutsch());
    funkomplex* f = fenster<funkomplex>("funkomplex");
    KoordinatensystemAnlegen(1);
    BlattFenster* blatt = BlattFenster::offen(1);
    fenster<funkomplex>("funkomplex");
    blatt->canvas()->rechteck(QPointF(300, 200), QPointF(310, 210), QColor(255, 0, 0), true);
    blatt->mausBewegen(0, QPointF(305, 205));
    EXPECT_EQ(f->text(7)->text(), QStringLiteral("10,0"));
    f->hBildlauf1()->setValue(100);
    EXPECT_EQ(f->text(1)->text(), QStringLiteral("10,0"));
    Fensterregister::instanz().schliessen(QStringLiteral("funkomplex"));
    QApplication::processEvents();
    EXPECT_EQ(blattZustand().komplexablesung, nullptr);
}

TEST_F(KomplexFunktionen, DreiDRecordUndSchritte)
{
    eingabeTextSetzen(QStringLiteral("w = 2z"));
    Dkomplex* f = fenster<Dkomplex>("Dkomplex");
    ASSERT_TRUE(f);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("z=f(x+yi)"));
    EXPECT_EQ(f->drahtmodellKnopf()->text(), QStringLiteral("Ansicht als Drahtmodell"));
    EXPECT_EQ(f->drahtmodellKnopf()->toolTip(), QStringLiteral("Grafik als Drahtmodell erzeugen"));
    tafel()->setzeAngehakt(1, false);
    tafel()->setzeAngehakt(2, true);
    KoordinatensystemAnlegen(2);
    const QImage leer = bild(2);
    f->command(5)->click();
    EXPECT_EQ(titel(2), QStringLiteral("(2) w = 2z"));
    EXPECT_EQ(objekte().art(2, 2), Objektart::DDKOMPLEX);
    EXPECT_EQ(objekte().feld(2, 2, 3).text(), QStringLiteral("2*x"));
    for (const auto& [feld, wert] : {std::pair{19, 1.0}, {21, -8.0}, {22, 8.0}, {23, 1.0}, {24, 1.0}})
        EXPECT_DOUBLE_EQ(objekte().feld(2, 2, feld).zahl(), wert) << feld;
    const QImage voll = bild(2);
    EXPECT_FALSE(voll == leer);
    BlattNeuZeichnen(2, Ausgabeart::Bildschirm);
    EXPECT_TRUE(voll == bild(2));

    // Xstep 0 draws nothing (the record stays); a negative Ystep no rows.
    f->text(3)->setText(QStringLiteral("0"));
    KoordinatensystemAnlegen(2);
    f->command(5)->click();
    EXPECT_EQ(objekte().anzahl(2), 2);
    EXPECT_TRUE(bild(2) == leer);
    f->text(3)->setText(QStringLiteral("1"));
    f->text(1)->setText(QStringLiteral("-1"));
    KoordinatensystemAnlegen(2);
    f->command(5)->click();
    const QImage ohneZeilen = bild(2);
    EXPECT_FALSE(ohneZeilen == leer);
    EXPECT_FALSE(ohneZeilen == voll);
}

// The modulus picture takes the bound on curves and samples of the oblique
// picture: the window refuses steps of 0.0001, and a record of them prints
// nothing.
TEST_F(KomplexFunktionen, DreiDZuDichteKurvenWerdenAbgelehnt)
{
    std::vector<QString> meldungen;
    setzeNachrichtenersatz([&](QMessageBox& box) {
        meldungen.push_back(box.text());
        return QMessageBox::Ok;
    });
    eingabeTextSetzen(QStringLiteral("w = z^2"));
    Dkomplex* f = fenster<Dkomplex>("Dkomplex");
    ASSERT_TRUE(f);
    tafel()->setzeAngehakt(1, true);
    KoordinatensystemAnlegen(1);
    for (int n : {3, 1})
        f->text(n)->setText(QStringLiteral("0,0001"));
    f->command(5)->click();
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0], gitterZuFeinText());
    EXPECT_EQ(objekte().anzahl(1), 1);
    setzeNachrichtenersatz({});

    AufzeichnungsCanvas drucker;
    renderZustand().ziele.anmelden(ziel::drucker, &drucker);
    for (double schritt : {0.0001, 0.5}) {
        drucker.leeren();
        std::string term = "x^2";
        KomplexDreiDZeichnen(term, 1, 1, 0, 0, -8, 8, -8, 8, 0, 0, ziel::drucker, 0, 0, 255, 1, 0, -1, schritt,
                             schritt, 0);
        EXPECT_EQ(drucker.nur(AufzeichnungsCanvas::Art::Linie).empty(), schritt < 0.5) << schritt;
    }
    renderZustand().ziele.abmelden(ziel::drucker);
}

// The modulus of a complex term, remembering the lines asked for.
class KomplexMitschreiber : public KomplexBetragHoehe {
public:
    using KomplexBetragHoehe::KomplexBetragHoehe;
    std::vector<std::pair<bool, double>> linien;
    void linie(bool xVariabel, double wert) override
    {
        linien.push_back({xVariabel, wert});
        KomplexBetragHoehe::linie(xVariabel, wert);
    }
};

TEST_F(KomplexFunktionen, ZeilenUndSpaltenDes3DBilds)
{
    KoordinatensystemAnlegen(1);
    const Farbschritt s = farbSchritt({0, 0, 255}, {255, 0, 0}, 1, 10);
    struct Fall {
        double xSchritt, ySchritt;
        int zeilen, spalten;
    };
    for (const Fall& f : {Fall{1, 1, 17, 17}, Fall{1, -1, 0, 17}, Fall{0, 1, 0, 0}, Fall{2, 0.5, 33, 9}}) {
        SCOPED_TRACE(testing::Message() << f.xSchritt << " " << f.ySchritt);
        KomplexMitschreiber h(*komplexTermLesen(QStringLiteral("z^2")));
        DreiDGrafikZeichnen(h, 1, 0, 0, -8, 8, -8, 8, 0, 0, 1, 0, 0, 255, s.r, s.g, s.b, f.xSchritt, f.ySchritt, 1);
        int zeilen = 0, spalten = 0;
        for (const auto& [xVariabel, wert] : h.linien)
            (xVariabel ? zeilen : spalten)++;
        EXPECT_EQ(zeilen, f.zeilen);
        EXPECT_EQ(spalten, f.spalten);
        if (f.zeilen == 17) {
            EXPECT_DOUBLE_EQ(h.linien.front().second, 8);
            EXPECT_DOUBLE_EQ(h.linien[16].second, -8);
        }
    }
}

TEST_F(KomplexFunktionen, BeideBilderAufDemDrucker)
{
    AufzeichnungsCanvas drucker;
    renderZustand().ziele.anmelden(ziel::drucker, &drucker);
    const Farbschritt s = farbSchritt({0, 0, 255}, {255, 0, 0}, 1, 10);
    std::string term = "x^2+1i";
    KomplexDreiDZeichnen(term, 1, 1, 0, 0, -8, 8, -8, 8, 0, 0, ziel::drucker, 0, 0, 255, s.r, s.g, s.b, 1, 1, 1);
    const auto linien = drucker.nur(AufzeichnungsCanvas::Art::Linie);
    ASSERT_FALSE(linien.empty());
    for (const auto& e : linien) {
        // Within the fixed band across, between the print lines down: a
        // curve above the sheet leaves no line along its top edge.
        EXPECT_GT(e.b.x(), 15 * 125.0);
        EXPECT_LT(e.b.x(), 15 * 635.0 + 15);
        EXPECT_GT(e.a.y(), 15 * 30.0);
        EXPECT_LT(e.b.y(), 15 * 450.0);
    }
    drucker.leeren();
    term = "x^2+1i";
    KomplexHoehenlinienZeichnen(term, 1, 1, 0, 0, -6.5, 6.5, -8, 8, 0, 0, ziel::drucker, 0, 0, 255, s.r, s.g, s.b, 1,
                                10, 0, 1);
    // The map as one picture of its pixels, not a box per sample.
    EXPECT_TRUE(drucker.nur(AufzeichnungsCanvas::Art::Rechteck).empty());
    const auto bilder = drucker.nur(AufzeichnungsCanvas::Art::Bild);
    ASSERT_EQ(bilder.size(), 1u);
    const QImage& karte = bilder[0].bild;
    long long gemalt = 0;
    for (int y = 0; y < karte.height(); ++y)
        for (int x = 0; x < karte.width(); ++x)
            gemalt += qAlpha(karte.pixel(x, y)) == 255;
    EXPECT_GT(gemalt, 100000);
    EXPECT_EQ(bilder[0].b - bilder[0].a, 15 * QPointF(karte.width(), karte.height()));
    renderZustand().ziele.abmelden(ziel::drucker);
}

TEST_F(KomplexFunktionen, DrahtmodellDesBetrags)
{
    eingabeTextSetzen(QStringLiteral("z^2+1"));
    Dkomplex* f = fenster<Dkomplex>("Dkomplex");
    f->drahtmodellKnopf()->click();
    ASSERT_TRUE(warteBis([] { return blattZustand().modus == QLatin1String("LEER"); }));
    DreiD* d = Fensterregister::instanz().offenAls<DreiD>(QStringLiteral("DreiD"));
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->motor().modell().anzahlStrecken(), 544);
    EXPECT_EQ(d->motor().modell().modellArt, QStringLiteral("komplex"));
}

// The complex windows read z in either case, as their check does: "Z^2+1"
// gives the 3D picture, the wire model, the map and the value of "z^2+1",
// and no message.
TEST_F(KomplexFunktionen, GrossesZIstZ)
{
    LocaleWahl de(deutsch());
    std::vector<QString> meldungen;
    setzeNachrichtenersatz([&](QMessageBox& box) {
        meldungen.push_back(box.text());
        return QMessageBox::Ok;
    });
    struct Gezeigt {
        QString eintrag;
        QImage bild3D, karte;
        std::vector<std::array<double, 6>> draht;
        QString wert, betrag;
    };
    const auto zeigen = [&](const QString& term) {
        Gezeigt g;
        blattZustandZuruecksetzen();
        tafel()->setzeAngehakt(1, true);
        eingabeTextSetzen(term);
        KoordinatensystemAnlegen(1);
        Dkomplex* d = fenster<Dkomplex>("Dkomplex");
        d->command(5)->click();
        g.eintrag = objekte().feld(1, objekte().anzahl(1), 3).text();
        g.bild3D = bild(1);
        d->drahtmodellKnopf()->click();
        EXPECT_TRUE(warteBis([] { return blattZustand().modus == QLatin1String("LEER"); }));
        if (DreiD* m = Fensterregister::instanz().offenAls<DreiD>(QStringLiteral("DreiD")))
            for (const Strecke& s : m->motor().modell().strecken)
                g.draht.push_back({s.aAusgang.x, s.aAusgang.y, s.aAusgang.z, s.bAusgang.x, s.bAusgang.y, s.bAusgang.z});
        g.karte = karte(term);
        Fensterregister::instanz().schliessen(QStringLiteral("wertkomplex"));
        wertkomplex* w = fenster<wertkomplex>("wertkomplex");
        w->text(1)->setText(QStringLiteral("1"));
        w->text(2)->setText(QStringLiteral("2"));
        w->berechnen();
        g.wert = w->text(3)->text();
        g.betrag = w->text(6)->text();
        return g;
    };
    const Gezeigt klein = zeigen(QStringLiteral("z^2+1"));
    ASSERT_TRUE(meldungen.empty()) << meldungen.front().toStdString();
    EXPECT_EQ(klein.wert, QStringLiteral("-2,0 + 4,0 i"));
    EXPECT_EQ(klein.draht.size(), 544u);
    const Gezeigt gross = zeigen(QStringLiteral("Z^2+1"));
    EXPECT_TRUE(meldungen.empty()) << meldungen.front().toStdString();
    EXPECT_EQ(gross.eintrag, klein.eintrag);
    EXPECT_TRUE(gross.bild3D == klein.bild3D);
    EXPECT_EQ(gross.draht, klein.draht);
    EXPECT_TRUE(gross.karte == klein.karte);
    EXPECT_EQ(gross.wert, klein.wert);
    EXPECT_EQ(gross.betrag, klein.betrag);
    setzeNachrichtenersatz({});
}

TEST_F(KomplexFunktionen, WertAnEinerStelle)
{
    LocaleWahl de(deutsch());
    blattZustand().modus = QStringLiteral("ZOOM");
    struct Fall {
        const char* term;
        const char* a;
        const char* b;
        const char* wert;
        const char* betrag;
    };
    for (const Fall& c : {Fall{"z^2", "1", "1", "0,0 + 2,0 i", "2,0"},
                          Fall{"w = z^2", "1", "-1", "0,0 - 2,0 i", "2,0"},
                          Fall{"z*z", "1", "-1", "0,0 - 2,0 i", "2,0"},
                          Fall{"2*z+1i", "0,5", "0,25", "1,0 + 1,5 i", "1,803"}}) {
        SCOPED_TRACE(c.term);
        eingabeTextSetzen(QString::fromUtf8(c.term));
        Fensterregister::instanz().schliessen(QStringLiteral("wertkomplex"));
        wertkomplex* w = fenster<wertkomplex>("wertkomplex");
        ASSERT_TRUE(w);
        EXPECT_EQ(w->text(5)->text(), QString::fromUtf8(c.term));
        w->text(1)->setText(QString::fromUtf8(c.a));
        w->text(2)->setText(QString::fromUtf8(c.b));
        w->berechnen();
        EXPECT_EQ(w->text(3)->text(), QString::fromUtf8(c.wert));
        EXPECT_EQ(w->text(6)->text(), QString::fromUtf8(c.betrag));
    }
    EXPECT_EQ(blattZustand().modus, QStringLiteral("ZOOM"));
    // Löschen keeps the term; the point is then 0.
    wertkomplex* w = fenster<wertkomplex>("wertkomplex");
    w->loeschen();
    EXPECT_TRUE(w->text(1)->text().isEmpty() && w->text(3)->text().isEmpty() && w->text(6)->text().isEmpty());
    EXPECT_EQ(w->text(5)->text(), QStringLiteral("2*z+1i"));
    w->berechnen();
    EXPECT_EQ(w->text(3)->text(), QStringLiteral("0,0 + 1,0 i"));
}

// f(z) and N(z) are computed with their rounding from the parts as typed
// and show the digits they hold in the pattern "###0.0##": a small part
// keeps them where the pattern would show 0,0 (1E-05, -0,0003), a part that
// cancels to a rounding leftover is 0,0. The parts expected are exact
// decimals, and so is each modulus here.
TEST_F(KomplexFunktionen, WertZeigtDieZiffernDieErHaelt)
{
    using Teile = std::pair<Dezimal, Dezimal>;
    struct Fall {
        const char* term;
        const char* a;
        const char* b;
        std::function<Teile(Dezimal, Dezimal)> wert;
        const char* betrag;
    };
    const auto quadrat = [](Dezimal a, Dezimal b) { return Teile{a * a - b * b, dez("2") * a * b}; };
    const auto minusEins = [](Dezimal a, Dezimal b) { return Teile{a - dez("1"), b}; };
    const auto minusNull49 = [](Dezimal a, Dezimal b) { return Teile{a * a - b * b - dez("0.49"), dez("2") * a * b}; };
    const Fall faelle[] = {
        {"z^2", "1", "1", quadrat, "2"},
        {"z^2", "0,3", "0,4", quadrat, "0,25"},
        {"z*z", "0,01", "0,02", quadrat, "0,0005"},
        {"z*z", "0,01", "-0,02", quadrat, "0,0005"},
        {"z-1", "1,00001", "0", minusEins, "0,00001"},
        {"z-1", "1,0003", "0,0004", minusEins, "0,0005"},
        {"z^2-0.49", "0,7", "0", minusNull49, "0"},
    };
    const auto teil = [](Dezimal d) { return erwartetesErgebnis(d, 1, 3); };
    inJederEinstellung([&] {
        for (const Fall& c : faelle) {
            SCOPED_TRACE(std::string(c.term) + " at " + c.a + " + " + c.b + " i");
            eingabeTextSetzen(QString::fromUtf8(c.term));
            Fensterregister::instanz().schliessen(QStringLiteral("wertkomplex"));
            wertkomplex* w = fenster<wertkomplex>("wertkomplex");
            w->text(1)->setText(getippt(c.a));
            w->text(2)->setText(getippt(c.b));
            w->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
            const auto [re, im] = c.wert(dez(c.a), dez(c.b));
            const bool negativ = gekuerzt(im).ziffern < 0;
            const QString erwartet = teil(re) + (negativ ? QStringLiteral(" - ") : QStringLiteral(" + ")) +
                                     teil(negativ ? Dezimal{-im.ziffern, im.stellen} : im) + QStringLiteral(" i");
            EXPECT_EQ(w->text(3)->text(), erwartet);
            EXPECT_EQ(w->text(6)->text(), teil(dez(c.betrag)));
        }
    });
}

// The complex extremum search shares the search window of z(x,y), but only
// that one takes English captions; the complex one stays German.
TEST_F(KomplexFunktionen, NurDieSucheVonZxyWirdEnglisch)
{
    struct Fall {
        const char* fenster;
        const char* schritt;
        const char* berechnen;
        const char* schliessen;
    } faelle[] = {
        {"Form80", "Step", "&Calculate", "&Exit"},
        {"kextrem", "Schritt", "&Berechnen", "&Schließen"},
    };
    kxtest::spracheSetzen(QStringLiteral("english"));
    for (const Fall& f : faelle) {
        Form80* w = fenster<Form80>(f.fenster);
        ASSERT_NE(w, nullptr) << f.fenster;
        EXPECT_EQ(w->frame(3)->title(), QString::fromUtf8(f.schritt)) << f.fenster;
        EXPECT_EQ(w->command(2)->text(), QString::fromUtf8(f.berechnen)) << f.fenster;
        EXPECT_EQ(w->command(3)->text(), QString::fromUtf8(f.schliessen)) << f.fenster;
        EXPECT_EQ(w->command(1)->text(), QStringLiteral("S&top")) << f.fenster;
        EXPECT_EQ(w->option2()->text(), QStringLiteral("Maximium")) << f.fenster;
    }
}

// Both extremum windows from their opening state (Xstart, Ystart and
// Schritt empty, which is 0): the step moves no point, so the start point
// stands with its value; where it is the extremum nothing more is said,
// elsewhere the step's box is named by its caption, on every press, in
// German and English. Never "no extremum found" where no step was taken.
TEST_F(KomplexFunktionen, ExtremaAusDemOeffnungszustand)
{
    LocaleWahl de(deutsch());
    struct Fall {
        const char* fenster;
        const char* term;
        bool maximum;
        QStringList punkt;
        const char* deutsch;
        const char* englisch;
    };
    const QStringList null{"0,000000", "0,000000", "0,000000"};
    const char* schrittDe = "der Schritt bewegt den Punkt nicht: unter „Schritt“ einen größeren eingeben";
    const Fall faelle[] = {
        {"Form80", "z = x^2+y^2", false, null, "", ""},
        {"Form80", "z = 1-x^2-y^2", true, {"0,000000", "0,000000", "1,000000"}, "", ""},
        // (0; 0) is no maximum of x² + y², and z = x + y has none at all.
        {"Form80", "z = x^2+y^2", true, null, schrittDe,
         "the step does not move the point: enter a larger one under \"Step\""},
        {"Form80", "z = x+y", false, null, schrittDe,
         "the step does not move the point: enter a larger one under \"Step\""},
        // |z²| = x² + y²; |z + 1| is 1 at 0 and less towards -1. The complex
        // window keeps its German captions in English.
        {"kextrem", "z^2", false, null, "", ""},
        {"kextrem", "z+1", false, {"0,000000", "0,000000", "1,000000"}, schrittDe,
         "the step does not move the point: enter a larger one under \"Schritt\""},
    };
    for (const bool englisch : {false, true}) {
        kx::oberflaechenspracheSetzen(englisch ? kx::Oberflaechensprache::Englisch : kx::Oberflaechensprache::Deutsch);
        for (const Fall& f : faelle) {
            SCOPED_TRACE(std::string(englisch ? "english: " : "german: ") + f.fenster + " " + f.term
                         + (f.maximum ? " maximum" : " minimum"));
            Fensterregister::instanz().schliessen(QString::fromLatin1(f.fenster));
            eingabeTextSetzen(QString::fromUtf8(f.term));
            Form80* w = fenster<Form80>(f.fenster);
            ASSERT_NE(w, nullptr);
            for (int n = 1; n <= 3; ++n)
                ASSERT_TRUE(w->text(n)->text().isEmpty()) << n;
            (f.maximum ? w->option2() : w->option1())->setChecked(true);
            for (int druck = 1; druck <= 2; ++druck) {
                SCOPED_TRACE(druck);
                w->command(2)->click();
                EXPECT_EQ((QStringList{w->bezeichnung(1)->text(), w->bezeichnung(2)->text(), w->bezeichnung(3)->text()}),
                          f.punkt);
                EXPECT_EQ(w->bezeichnung(4)->text(), QString::fromUtf8(englisch ? f.englisch : f.deutsch));
                EXPECT_FALSE(w->bezeichnung(4)->text().contains(QStringLiteral("Extremum gefunden")));
                EXPECT_FALSE(w->bezeichnung(4)->text().contains(QStringLiteral("extremum found")));
            }
            Fensterregister::instanz().schliessen(QString::fromLatin1(f.fenster));
        }
    }
    kx::oberflaechenspracheSetzen(kx::Oberflaechensprache::Deutsch);
}

TEST_F(KomplexFunktionen, ExtremaDesBetrags)
{
    LocaleWahl de(deutsch());
    auto suche = [](const char* term, const char* x, const char* y, const char* s, bool maximum) {
        eingabeTextSetzen(QString::fromUtf8(term));
        kextrem* f = fenster<kextrem>("kextrem");
        f->text(1)->setText(QString::fromUtf8(x));
        f->text(2)->setText(QString::fromUtf8(y));
        f->text(3)->setText(QString::fromUtf8(s));
        (maximum ? f->option2() : f->option1())->setChecked(true);
        f->command(2)->click();
        return f;
    };
    // The steps the box shows during a search.
    QStringList schritte;
    kextrem* offen = fenster<kextrem>("kextrem");
    const QMetaObject::Connection verbunden = QObject::connect(
        offen->text(3), &QLineEdit::textChanged, offen, [&schritte](const QString& t) { schritte << t; });
    kextrem* f = suche("z", "0", "0", "1", false);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Extrema f(x+yi)"));
    // The last step shown, then the step as typed again.
    ASSERT_GE(schritte.size(), 2);
    EXPECT_EQ(schritte[schritte.size() - 2], QStringLiteral("1E-07"));
    EXPECT_EQ(f->text(3)->text(), QStringLiteral("1"));
    EXPECT_EQ(f->bezeichnung(3)->text(), QStringLiteral("0,000000"));
    EXPECT_EQ(f->durchlaeufe(), 8);
    // Every shown decimal is resolved: the zero of z^2 - 2 at
    // 1.41421356..., and the step box shows the last step without reading 0.
    schritte.clear();
    f = suche("z^2-2", "1", "0", "1", false);
    EXPECT_EQ(f->bezeichnung(1)->text(), QStringLiteral("1,414214"));
    EXPECT_EQ(f->bezeichnung(2)->text(), QStringLiteral("0,000000"));
    ASSERT_GE(schritte.size(), 2);
    EXPECT_EQ(schritte[schritte.size() - 2], QStringLiteral("1E-07"));
    EXPECT_EQ(f->text(3)->text(), QStringLiteral("1"));
    QObject::disconnect(verbunden);
    // A term in z finds what the same term in x finds.
    const auto punkt = [](kextrem* k) {
        return QStringList{k->bezeichnung(1)->text(), k->bezeichnung(2)->text(), k->bezeichnung(3)->text()};
    };
    const QStringList inZ = punkt(suche("w = z^2+2i", "1,5", "0,5", "0,5", false));
    EXPECT_EQ(inZ, punkt(suche("w = x^2+2I", "1,5", "0,5", "0,5", false)));
    // The modulus of z^2 has no maximum: the search runs its 100 sweeps.
    EXPECT_EQ(suche("z^2", "1", "1", "1", true)->durchlaeufe(), 100);
    // Switched to the minimum during the search, it turns around and ends
    // at 0 (the stale stop of before is voided at the start).
    f = fenster<kextrem>("kextrem");
    f->command(1)->click();
    f->text(1)->setText(QStringLiteral("3"));
    f->text(2)->setText(QStringLiteral("0"));
    f->text(3)->setText(QStringLiteral("1"));
    f->option2()->setChecked(true);
    int sweeps = 0;
    auto* umschalten = new QTimer(f);
    QObject::connect(umschalten, &QTimer::timeout, f, [&] {
        if (++sweeps == 5)
            f->option1()->setChecked(true);
    });
    umschalten->start(0);
    f->command(2)->click();
    delete umschalten;
    EXPECT_EQ(f->bezeichnung(1)->text(), QStringLiteral("0,000000"));
    EXPECT_LT(f->durchlaeufe(), 100);
}

// The search over the modulus shows its point as an extremum only when it
// is one, as the search over z(x,y) does: a saddle of the modulus (also one
// seen only at the larger steps), the neighbourhood of a pole and moduli
// that underflowed to 0 are no extrema; a cusp of the modulus is one. Each
// row with a point is held against a fine grid of the modulus around it.
TEST_F(KomplexFunktionen, NurEinExtremumDesBetragsWirdAlsSolchesGezeigt)
{
    LocaleWahl de(deutsch());
    using C = std::complex<double>;
    struct Fall {
        const char* term;
        const char* x;
        const char* y;
        const char* s;
        bool maximum;
        QStringList punkt;
        const char* hinweis;
        // What orders the points as the modulus does (nullptr: no grid),
        // and the point it is judged at.
        std::function<double(C)> gitter = nullptr;
        double gx = 0, gy = 0;
    };
    const char* tiefer = "kein Extremum gefunden (ein Nachbarpunkt liegt tiefer)";
    // A point of a fine grid around (x, y), at most r away along each axis,
    // lower than the point by more than rounding (for a maximum the grid
    // function is the negative modulus).
    const auto tieferImGitter = [](const std::function<double(C)>& g, double x, double y, double r) {
        const double z = g(C(x, y));
        for (int i = -200; i <= 200; ++i)
            for (int j = -200; j <= 200; ++j)
                if (g(C(x + r * i / 200, y + r * j / 200)) < z - 1e-12 * std::max(1.0, std::fabs(z)))
                    return true;
        return false;
    };
    const Fall faelle[] = {
        {"z", "0", "0", "1", false, {"0,000000", "0,000000", "0,000000"}, ""},
        {"z^2+1", "0,5", "0,5", "0,5", false, {"0,000000", "1,000000", "0,000000"}, ""},
        // |z² + 1| is 1 at 0, less towards ±i and more along the real axis.
        {"z^2+1", "1", "0", "1", false, {"0,000000", "0,000000", "1,000000"},
         "kein Extremum gefunden (ein Nachbarpunkt liegt tiefer)"},
        // Towards the pole at i the modulus grows at every step: the last
        // point is higher than its neighbours, and no maximum. It stands a
        // rounding rest beside the pole (its modulus is about 2^52, that
        // rest's reciprocal), while the points within the point's
        // resolution of 1E-7 reach down to about 5E6: of the height one
        // digit holds.
        {"1/(z^2+1)", "0,3", "0,6", "0,1", true, {"0,000000", "1,000000", "5000000000000000,000000"},
         "kein Extremum gefunden (Polstelle oder Sprung)"},
        // A step of 0: the start with its modulus |2i|, and the step's box.
        {"z^2", "1", "1", "0", false, {"1,000000", "1,000000", "2,000000"},
         "der Schritt bewegt den Punkt nicht: unter „Schritt“ einen größeren eingeben"},
        // |z² + i| is 1 at 0, more along both axes, less along the diagonal
        // x = -y: at the step 0,001 the drop shows, at the last one it is
        // lost beside 1.
        {"z^2+1i", "0", "0", "0,001", false, {"0,000000", "0,000000", "1,000000"}, tiefer,
         [](C z) { return std::abs(z * z + C(0, 1)); }},
        // |exp(z²)| = exp(x² - y²) underflows to 0 far up the imaginary axis
        // and falls on for ever (its exponent shows it).
        {"exp(z^2)", "3", "3", "10", false, {"0,000000", "28,000000", "0,000000"}, "kein Extremum gefunden (die Werte verlassen hier den Zahlenbereich)",
         [](C z) { return (z * z).real(); }, 0, 28},
        // |exp(exp(z))| = exp(e^x cos y) falls towards 1 to the left, and
        // far left its values are 1 and no longer change: no minimum (the
        // grid orders the points by the logarithm of e^x cos y).
        {"exp(exp(z))", "0", "0", "1", false, {"-37,000000", "0,000000", "1,000000"},
         "kein Extremum gefunden (die Werte ändern sich hier nicht mehr)",
         [](C z) { return z.real() + std::log(std::cos(z.imag())); }, -37, 0},
        // A zero of high order, whose neighbours are far below the step in
        // height: found.
        {"(z-1)^8", "0", "0", "1", false, {"1,000000", "0,000000", "0,000000"}, "",
         [](C z) { return std::pow(std::abs(z - 1.0), 8); }, 1, 0},
        // |z|^4 + 3 is 3 in doubles within about 1E-4 of 0, and more at the
        // larger steps: a flat minimum, shown at the middle of its flat
        // region; 3 - |z|^4 likewise a flat maximum.
        {"abs(z)^4+3", "1", "1", "0,3", false, {"0,000000", "0,000000", "3,000000"}, "",
         [](C z) { return std::pow(std::abs(z), 4) + 3; }},
        {"3-abs(z)^4", "0,6", "0,8", "0,3", true, {"0,000000", "0,000000", "3,000000"}, "",
         [](C z) { return -std::abs(3 - std::pow(std::abs(z), 4)); }},
        // |z^0.25| = |z|^0.25: a cusp, no pole.
        {"z^0.25", "1", "1", "1", false, {"0,000000", "0,000000", "0,000000"}, "",
         [](C z) { return std::pow(std::abs(z), 0.25); }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.term) + " step " + f.s);
        eingabeTextSetzen(QString::fromUtf8(f.term));
        kextrem* k = fenster<kextrem>("kextrem");
        k->text(1)->setText(QString::fromUtf8(f.x));
        k->text(2)->setText(QString::fromUtf8(f.y));
        k->text(3)->setText(QString::fromUtf8(f.s));
        (f.maximum ? k->option2() : k->option1())->setChecked(true);
        k->command(2)->click();
        EXPECT_EQ((QStringList{k->bezeichnung(1)->text(), k->bezeichnung(2)->text(), k->bezeichnung(3)->text()}),
                  f.punkt);
        EXPECT_EQ(k->bezeichnung(4)->text(), QString::fromUtf8(f.hinweis));
        if (f.gitter) {
            bool tieferGefunden = false;
            for (double r : {1.0, 1e-2, 1e-4})
                tieferGefunden = tieferGefunden || tieferImGitter(f.gitter, f.gx, f.gy, r);
            EXPECT_EQ(tieferGefunden, !QString::fromUtf8(f.hinweis).isEmpty());
        }
    }
}

// A term the complex evaluator cannot read is refused with the message of
// the term check by every window that takes it, naming a word it does not
// know: nothing is drawn, recorded, built, searched or shown as a value.
// Readable terms pass without one.
TEST_F(KomplexFunktionen, UnlesbarerTermWirdGemeldet)
{
    LocaleWahl de(deutsch());
    std::vector<QString> meldungen;
    setzeNachrichtenersatz([&](QMessageBox& box) {
        meldungen.push_back(box.text());
        return QMessageBox::Ok;
    });
    const QString gemeldet = QString::fromUtf8(
        "Der Term \u201E(z+\u201C kann nicht ausgewertet werden. Bitte prüfen Sie Rechenzeichen und Klammern, "
        "z. B. 2^(-x) statt 2^-x.");
    KoordinatensystemAnlegen(1);
    // Open while the map opens and closes, it keeps the input bar loaded.
    fenster<Dkomplex>("Dkomplex");
    const std::vector<Komplexfenster> faelle = komplexfenster();
    // A word the language does not know is named instead.
    const QString unbekannt = QString::fromUtf8("Der Term \u201Esqrt(z)\u201C kann nicht ausgewertet werden: Das Wort "
                                                "\u201Esqrt\u201C ist unbekannt. Meinten Sie \u201Esqr\u201C?");
    for (const auto& [eingabe, meldung] : {std::pair{"w = (z+", gemeldet}, std::pair{"w = sqrt(z)", unbekannt}}) {
        for (const Komplexfenster& f : faelle) {
            SCOPED_TRACE(std::string(f.name) + " " + eingabe);
            meldungen.clear();
            eingabeTextSetzen(QString::fromLatin1(eingabe));
            f.ausloesen();
            ASSERT_EQ(meldungen.size(), 1u);
            EXPECT_EQ(meldungen[0], meldung);
            EXPECT_TRUE(f.nichtsGetan());
        }
    }
    meldungen.clear();
    for (const char* gut : {"z^2+1i", "2z + 3I", "sqr(z)-exp(z)", "1/z"}) {
        SCOPED_TRACE(gut);
        EXPECT_TRUE(komplexTermLesen(QString::fromUtf8(gut)));
    }
    EXPECT_TRUE(meldungen.empty());
    setzeNachrichtenersatz({});
}

// Whenever a window refuses its term or a number, none of its result boxes
// keeps the result of the run before: each is empty or "nicht definiert".
TEST_F(KomplexFunktionen, AbgelehnteEingabeLaesstKeinAltesErgebnisStehen)
{
    LocaleWahl de(deutsch());
    int meldungen = 0;
    setzeNachrichtenersatz([&](QMessageBox&) {
        ++meldungen;
        return QMessageBox::Ok;
    });
    using Felder = std::vector<std::pair<const char*, const char*>>;
    struct Fall {
        const char* wie;
        const char* fenster;
        const char* knopf;
        QStringList ergebnisse;
        const char* term;  // input bar of the valid run
        Felder felder;
        const char* abgelehnterTerm;
        Felder abgelehnteFelder;
    };
    const QStringList punkt{"Bezeichnung1", "Bezeichnung2", "Bezeichnung3", "Bezeichnung4"};
    const QStringList wert{"Text3", "Text6"};
    const Fall faelle[] = {
        {"value: e^x is not read", "wertkomplex", "Command1", wert, "",
         {{"Text5", "(x-1)/(x+1)"}, {"Text1", "2"}, {"Text2", "3"}}, "",
         {{"Text5", "e^x"}, {"Text1", "1"}, {"Text2", "3,14159265358979"}}},
        {"complex search: e^x is not read", "kextrem", "Command2", punkt, "w = x^2+1",
         {{"Text1", "0"}, {"Text2", "0,5"}, {"Text3", "0,5"}}, "w = e^x", {}},
        {"complex search: a start beyond the range", "kextrem", "Command2", punkt, "w = x^2+1",
         {{"Text1", "0"}, {"Text2", "0,5"}, {"Text3", "0,5"}}, "w = x^2+1", {{"Text2", "1E999"}}},
        {"z(x,y) search: a minus after ^", "Form80", "Command2", punkt, "z = x^2+y^2",
         {{"Text1", "1"}, {"Text2", "1"}, {"Text3", "1"}}, "z = 2^-x+y", {}},
        {"z(x,y) search: a step beyond the range", "Form80", "Command2", punkt, "z = (x+y)/8",
         {{"Text1", "1"}, {"Text2", "1"}, {"Text3", "1"}}, "z = x^2+y^2", {{"Text3", "-1E999"}}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.wie);
        Fensterregister::instanz().schliessen(QString::fromLatin1(f.fenster));
        eingabeTextSetzen(QString::fromUtf8(f.term));
        QWidget* w = Fensterregister::instanz().zeigen(QString::fromLatin1(f.fenster));
        ASSERT_NE(w, nullptr);
        auto lauf = [&](const char* term, const Felder& felder) {
            eingabeTextSetzen(QString::fromUtf8(term));
            for (const auto& [name, text] : felder)
                w->findChild<QLineEdit*>(QString::fromLatin1(name))->setText(QString::fromUtf8(text));
            w->findChild<QPushButton*>(QString::fromLatin1(f.knopf))->click();
        };
        auto texte = [&] {
            QStringList t;
            for (const QString& name : f.ergebnisse) {
                if (auto* e = w->findChild<QLineEdit*>(name))
                    t << e->text();
                else
                    t << w->findChild<QLabel*>(name)->text();
            }
            return t;
        };
        meldungen = 0;
        lauf(f.term, f.felder);
        ASSERT_EQ(meldungen, 0);
        ASSERT_FALSE(texte().join(QString()).isEmpty());
        lauf(f.abgelehnterTerm, f.abgelehnteFelder);
        EXPECT_EQ(meldungen, 1);
        for (const QString& t : texte())
            EXPECT_TRUE(t.isEmpty() || t == QStringLiteral("nicht definiert")) << t.toStdString();
    }
    setzeNachrichtenersatz({});
}

// Where f has no value, the value window says so instead of a modulus 0.
TEST_F(KomplexFunktionen, WertAnEinemPol)
{
    LocaleWahl de(deutsch());
    eingabeTextSetzen(QStringLiteral("1/z"));
    wertkomplex* w = fenster<wertkomplex>("wertkomplex");
    w->berechnen();
    EXPECT_EQ(w->text(3)->text(), QStringLiteral("nicht definiert"));
    EXPECT_EQ(w->text(6)->text(), QStringLiteral("nicht definiert"));
    w->text(1)->setText(QStringLiteral("2"));
    w->berechnen();
    EXPECT_EQ(w->text(3)->text(), QStringLiteral("0,5 + 0,0 i"));
    EXPECT_EQ(w->text(6)->text(), QStringLiteral("0,5"));
}

} // namespace

namespace {

// A part of z beyond the range of numbers is refused with a message; it
// was read as 0, and the window showed the value at another point.
TEST_F(KomplexFunktionen, WertJenseitsDesZahlenbereichs)
{
    LocaleWahl de(deutsch());
    std::vector<QString> meldungen;
    setzeNachrichtenersatz([&](QMessageBox& box) {
        meldungen.push_back(box.text());
        return QMessageBox::Ok;
    });
    eingabeTextSetzen(QStringLiteral("z+1"));
    wertkomplex* w = fenster<wertkomplex>("wertkomplex");
    for (auto [a, b] : {std::pair{"1E999", "0"}, {"2", "-1e400"}, {"1,5E999", ""}}) {
        SCOPED_TRACE(a);
        meldungen.clear();
        w->text(1)->setText(QStringLiteral("2"));
        w->text(2)->setText(QString());
        w->berechnen();
        ASSERT_EQ(w->text(6)->text(), QStringLiteral("3,0"));
        w->text(1)->setText(QString::fromUtf8(a));
        w->text(2)->setText(QString::fromUtf8(b));
        w->berechnen();
        ASSERT_EQ(meldungen.size(), 1u);
        EXPECT_EQ(meldungen[0], QString::fromUtf8("Die Zahl im Feld \u201Ez\u201C ist zu groß."));
        EXPECT_TRUE(w->text(3)->text().isEmpty());
        EXPECT_TRUE(w->text(6)->text().isEmpty());
    }
    // Small parts are points like any other.
    meldungen.clear();
    w->text(1)->setText(QStringLiteral("1e-400"));
    w->text(2)->setText(QStringLiteral("1E-999"));
    w->berechnen();
    EXPECT_TRUE(meldungen.empty());
    EXPECT_EQ(w->text(6)->text(), QStringLiteral("1,0"));
    setzeNachrichtenersatz({});
}

} // namespace

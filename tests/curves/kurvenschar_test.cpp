// Curve families: the parameter put into the term, the values and colours of
// a family, the family window, the animation and the slider window.
#include "kurven_testhilfe.h"

#include "common/Cp1252.h"
#include "common/Zahlformat.h"
#include "common/Zahlschrift.h"
#include "analysis/Form21.h"
#include "curves/Form44.h"
#include "curves/Kurvenschar.h"
#include "curves/anit.h"
#include "curves/dynamik.h"
#include "render/Ausgabeziele.h"
#include "render/Canvas.h"
#include "sheets/BlattFenster.h"
#include "sheets/BlattNeuZeichnen.h"
#include "sheets/Plotprozeduren.h"
#include "shell/ShellZustand.h"
#include "termui/Eingabeleiste.h"
#include "term/TermAuswerten.h"

#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

using namespace kx;

namespace {

class Kurvenscharen : public kxtest::KurvenTest {
protected:
    void SetUp() override
    {
        KurvenTest::SetUp();
        alteLocale = QLocale();
        QLocale::setDefault(QLocale::c());
        ShellZustand& z = shellZustand();
        z.farbeParameterMin = Farbe{0, 0, 255};
        z.farbeParameterMax = Farbe{255, 0, 0};
        z.farbeParameterManuell = Farbe{0, 128, 0};
    }
    void TearDown() override
    {
        QLocale::setDefault(alteLocale);
        KurvenTest::TearDown();
    }
    static QStringList eintraege(const QComboBox* k)
    {
        QStringList l;
        for (int i = 0; i < k->count(); ++i)
            l << k->itemText(i);
        return l;
    }
    QLocale alteLocale;
};

} // namespace

TEST(Parametereinsetzen, ZahlenImTermOhneExponent)
{
    struct Fall {
        double v;
        const char* text;
    };
    const Fall faelle[] = {
        {1, " 1"}, {-0.5, "-.5"}, {1e-5, " .00001"}, {-1.5e-7, "-.00000015"}, {1e15, " 1000000000000000"},
        {5.109094217170944e19, " 51090942171709400000"}, {0, " 0"}, {123.25, " 123.25"},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(zahlTextDezimal(f.v), f.text) << f.v;
}

TEST(Scharwerte, GezaehltUndNullGerundet)
{
    const auto w = scharWerte(-1, 1, 0.1);
    ASSERT_TRUE(w);
    ASSERT_EQ(w->size(), 21u);
    EXPECT_EQ((*w)[10], 0.0);
    EXPECT_EQ(w->back(), 1.0);
    // Each value is its grid value, as the decimal steps give it: -0,7 and
    // 0,3, not -0.7000000000000001 and 0.30000000000000004.
    for (int i = 0; i <= 20; ++i)
        EXPECT_EQ((*w)[size_t(i)], double(i - 10) / 10) << i;
    EXPECT_EQ(*scharWerte(0.1, 0.35, 0.1), (std::vector<double>{0.1, 0.2, 0.3}));
    EXPECT_EQ(scharWerte(10, 1, -3)->size(), 4u);
    EXPECT_TRUE(scharWerte(1, 10, -1)->empty());
    EXPECT_TRUE(scharWerte(1, 10, 0)->empty());
    EXPECT_FALSE(scharWerte(0, 1e9, 1e-3));
}

// A family of small parameters keeps its values: only the rounding left
// over from the steps is taken for 0, not a value that is small itself.
TEST(Scharwerte, KleineWerteBleiben)
{
    const auto w = scharWerte(0, 4e-13, 1e-13);
    ASSERT_TRUE(w);
    ASSERT_EQ(w->size(), 5u);
    EXPECT_EQ((*w)[0], 0.0);
    EXPECT_DOUBLE_EQ((*w)[1], 1e-13);
    EXPECT_DOUBLE_EQ(w->back(), 4e-13);
    EXPECT_EQ(scharLabel("t", (*w)[2]), QStringLiteral("t =  2E-13"));
    // Negative small values as well.
    EXPECT_DOUBLE_EQ(scharWerte(-3e-13, 0, 1e-13)->front(), -3e-13);
}

TEST(Scharwerte, FarbverlaufVonAnfangBisEnde)
{
    const Farbe a{0, 0, 255}, e{255, 10, 0};
    EXPECT_EQ(Farbverlauf(a, e, 0, 9).rund(), QColor(0, 0, 255));
    EXPECT_EQ(Farbverlauf(a, e, 9, 9).rund(), QColor(255, 10, 0));
    // Halves round to even: 127.5 -> 128, 5 -> 5.
    EXPECT_EQ(Farbverlauf(a, e, 1, 2).rund(), QColor(128, 5, 128));
    // A single value is drawn in the start colour.
    EXPECT_EQ(Farbverlauf(a, e, 0, 0).rund(), QColor(0, 0, 255));
    EXPECT_EQ(verlaufsSchritte(-1, 1, 0.1), 20);
}

TEST_F(Kurvenscharen, AutomatischZehnGeradenVonAnfangsBisEndfarbe)
{
    Form44* f = oeffnen<Form44>("Form44");
    ASSERT_NE(f, nullptr);
    eingabeTextSetzen(QStringLiteral(" y = t*x"));
    f->command(1)->click();
    ASSERT_EQ(anzahl(1), 11);
    QStringList erwartet;
    for (int t = 1; t <= 10; ++t)
        erwartet << QStringLiteral("t =  %1").arg(t);
    EXPECT_EQ(eintraege(f->kombi2()), erwartet);
    EXPECT_EQ(feld(1, 2, 2).text(), QStringLiteral("FX"));
    EXPECT_EQ(feld(1, 2, 3).text(), QStringLiteral("1*x"));
    EXPECT_EQ(feld(1, 11, 3).text(), QStringLiteral("10*x"));
    for (int f15 : {15, 16, 17}) {
        EXPECT_EQ(feld(1, 2, f15).zahl(), (std::array{0, 0, 255})[size_t(f15 - 15)]);
        EXPECT_EQ(feld(1, 11, f15).zahl(), (std::array{255, 0, 0})[size_t(f15 - 15)]);
    }
    EXPECT_TRUE(f->text(8)->isHidden());
    // Choosing an entry shows its colour.
    emit f->kombi2()->textActivated(QStringLiteral("t =  10"));
    EXPECT_EQ(piepser, 1);
    EXPECT_EQ(f->bild("Bild41")->palette().color(QPalette::Window), QColor(255, 0, 0));
}

TEST_F(Kurvenscharen, VonMinusEinsBisEinsDieNullWirdGezeichnet)
{
    Form44* f = oeffnen<Form44>("Form44");
    eingabeTextSetzen(QStringLiteral(" y = t*x"));
    f->text(4)->setText(QStringLiteral("-1"));
    f->text(5)->setText(QStringLiteral("1"));
    f->text(6)->setText(QStringLiteral("0,1"));
    f->command(1)->click();
    ASSERT_EQ(anzahl(1), 22);
    EXPECT_EQ(f->kombi2()->itemText(10), QStringLiteral("t =  0"));
    EXPECT_EQ(feld(1, 12, 3).text(), QStringLiteral("0*x"));
    EXPECT_EQ(feld(1, 2, 3).text(), QStringLiteral("(-1)*x"));
    EXPECT_EQ(feld(1, 3, 3).text(), QStringLiteral("(-0.9)*x"));
    EXPECT_TRUE(meldungen.empty());
}

TEST_F(Kurvenscharen, AbleitungDerScharMitDemParameterBeimX)
{
    // The derivative program reads t beside x as a factor, so the family
    // "tx^2" gets its derivatives in t.
    kxtest::Arbeitsordner ordner;
    kxtest::PfadVorn pfad{QStringLiteral(KX_GRADIX6_ORDNER)};
    Form44* f = oeffnen<Form44>("Form44");
    ASSERT_NE(f, nullptr);
    eingabeTextSetzen(QStringLiteral("tx^2"));
    f->command(8)->click();
    Form21* w = nullptr;
    ASSERT_TRUE(kxtest::warteBis([&] {
        w = Fensterregister::instanz().offenAls<Form21>(QStringLiteral("Form21"));
        return w && w->isVisible() && w->windowTitle() == QStringLiteral("tx^2");
    }));
    EXPECT_EQ(w->text1Inhalt(), QString::fromUtf8(" f\u00B4(x) = 2\u00B7t\u00B7x"));
    EXPECT_EQ(w->text2Inhalt(), QString::fromUtf8(" f\"(x) = 2\u00B7t\r\n"));
    EXPECT_TRUE(meldungen.empty());

    // "&Berechnen" of the derivatives window reads the family's term as the
    // family window did: t goes with it.
    w->check1()->setChecked(false);
    w->command(4)->click();
    const QString unvereinfacht = QString::fromUtf8(" f\u00B4(x) = 0\u00B7");
    ASSERT_TRUE(kxtest::warteBis([&] { return w->text1Inhalt().startsWith(unvereinfacht); }));
    EXPECT_EQ(kxtest::dateiBytes(ordner.datei(QStringLiteral("funktion.txt"))), "TX^2\r\n 0 \r\n");
    EXPECT_TRUE(AnalyseTest::meldungen.empty()) << AnalyseTest::meldungen.front().toStdString();
}

// The family's derivative reads the term as the family's drawing does: what
// "O&K" refuses (a word of another notation, a T that is no t, a user
// constant, which the family window does not compute with) is refused
// before anything is sent, with the same message.
TEST_F(Kurvenscharen, AbleitungDerScharLiestWieIhreZeichnung)
{
    kxtest::Arbeitsordner ordner;
    kxtest::PfadVorn pfad{QStringLiteral(KX_GRADIX6_ORDNER)};
    shellZustand().nutzerNamen[1] = QStringLiteral("k");
    shellZustand().nutzerDefinitionen[1] = QStringLiteral("2");
    Form44* f = oeffnen<Form44>("Form44");
    ASSERT_NE(f, nullptr);
    for (const char* term : {"t*lg(x)", "Tx^2", "sqrt(t)*x", "k*t*x"}) {
        SCOPED_TRACE(term);
        eingabeTextSetzen(QString::fromLatin1(term));
        meldungen.clear();
        AnalyseTest::meldungen.clear();
        f->command(2)->click();
        f->command(8)->click();
        ASSERT_EQ(meldungen.size(), 1u);
        EXPECT_EQ(AnalyseTest::meldungen, meldungen);
        EXPECT_FALSE(ableitungWartet(Ableitungsanforderer::Form44));
    }
    EXPECT_FALSE(QFile::exists(ordner.datei(QStringLiteral("funktion.txt"))));
    EXPECT_EQ(Fensterregister::instanz().offen(QStringLiteral("Form21")), nullptr);
}

TEST_F(Kurvenscharen, EinzelwertUndLeererBereich)
{
    Form44* f = oeffnen<Form44>("Form44");
    eingabeTextSetzen(QStringLiteral(" y = t*x"));
    f->text(4)->setText(QStringLiteral("3"));
    f->text(5)->setText(QStringLiteral("3"));
    f->command(1)->click();
    ASSERT_EQ(anzahl(1), 2);
    EXPECT_EQ(feld(1, 2, 17).zahl(), 255);
    // A step that leads away from the end and a step of 0 draw nothing and
    // say so, naming the box.
    f->text(6)->setText(QStringLiteral("-1"));
    f->text(5)->setText(QStringLiteral("10"));
    f->command(1)->click();
    EXPECT_EQ(anzahl(1), 2);
    EXPECT_EQ(f->kombi2()->count(), 0);
    f->text(6)->setText(QStringLiteral("0"));
    f->command(1)->click();
    EXPECT_EQ(piepser, 0);
    EXPECT_EQ(meldungen, (std::vector<QString>{schrittRichtungText(QStringLiteral("Schritt s"), QStringLiteral("Anfang t"),
                                                                   QStringLiteral("Ende t")),
                                                schrittweiteText(QStringLiteral("Schritt s"), false)}));
    meldungen.clear();
    f->text(6)->setText(QStringLiteral("1e-9"));
    f->text(5)->setText(QStringLiteral("1e9"));
    f->command(1)->click();
    EXPECT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(anzahl(1), 2);
    // A family beyond the room of the sheet stops when the sheet is full.
    f->text(4)->setText(QStringLiteral("1"));
    f->text(5)->setText(QStringLiteral("900000"));
    f->text(6)->setText(QStringLiteral("1"));
    QElapsedTimer uhr;
    uhr.start();
    f->command(1)->click();
    EXPECT_LT(uhr.elapsed(), kxtest::kSofortMs);
    EXPECT_EQ(anzahl(1), BlattObjekte::maxObjekt);
    EXPECT_EQ(f->kombi2()->count(), BlattObjekte::maxObjekt - 2);
}

TEST_F(Kurvenscharen, ManuellMitKommaschrittUndSchrittNull)
{
    Form44* f = oeffnen<Form44>("Form44");
    eingabeTextSetzen(QStringLiteral(" y = x-t"));
    f->text(6)->setText(QStringLiteral("0,5"));
    f->text(7)->setText(QStringLiteral("2"));
    f->command(2)->click();
    ASSERT_EQ(anzahl(1), 2);
    EXPECT_EQ(feld(1, 2, 3).text(), QStringLiteral("x-2"));
    EXPECT_EQ(feld(1, 2, 16).zahl(), 128);
    EXPECT_EQ(piepser, 0);
    f->text(7)->setText(QStringLiteral("-0,5"));
    f->command(2)->click();
    EXPECT_EQ(feld(1, 3, 3).text(), QStringLiteral("x-(-0.5)"));
    f->text(6)->setText(QStringLiteral("0"));
    f->command(2)->click();
    EXPECT_EQ(meldungen, std::vector<QString>{schrittweiteText(QStringLiteral("Schritt s"), false)});
    EXPECT_EQ(anzahl(1), 3);
    EXPECT_EQ(eintraege(f->kombi1()), (QStringList{"t = 2", "t = -0,5", "t = -0,5"}));
    // A value listed twice: one beep per row.
    emit f->kombi1()->textActivated(QStringLiteral("t = -0,5"));
    EXPECT_EQ(piepser, 2);
}

// The family reads t in lower case only, where it stands alone, also right
// after a function word ("sint" is sin t); a negative t or one beside another
// letter goes in as its value, never running into what stands beside it. The
// drawn curve has the values of the term at the t of the box.
TEST_F(Kurvenscharen, TGehtAlsWertInDenGelesenenTerm)
{
    const double pi = 3.14159; // the language's pi
    const struct {
        const char* eingabe;
        const char* t;
        std::function<double(double x)> y;
    } faelle[] = {
        {" y = 2t+x", "3", [](double x) { return 6 + x; }},
        {" y = 2t+x", "-2", [](double x) { return -4 + x; }},
        {" y = x-t", "-2", [](double x) { return x + 2; }},
        {" y = x-t", "-0,5", [](double x) { return x + 0.5; }},
        {" y = x+t", "-3", [](double x) { return x - 3; }},
        {" y = x + t", "-.5", [](double x) { return x - 0.5; }},
        {" y = tan(t*x)", "2", [](double x) { return std::tan(2 * x); }},
        {" y = sint*x", "2", [](double x) { return std::sin(2.0) * x; }},
        {" y = arctan(t)+cot(t)+int(t)", "5",
         [](double) { return std::atan(5.0) + 1 / std::tan(5.0) + 5; }},
        {" y = t\u00B7x", "1,5", [](double x) { return 1.5 * x; }},
        {" y = tt+x", "-2", [](double x) { return 4 + x; }},
        {" y = pit", "2", [pi](double) { return pi * 2; }},
        {" y = 2^t*x", "-1", [](double x) { return 0.5 * x; }},
        {"", "1", [](double) { return 0.0; }},
    };
    Form44* f = oeffnen<Form44>("Form44");
    ASSERT_NE(f, nullptr);
    for (const auto& fall : faelle) {
        SCOPED_TRACE(std::string(fall.eingabe) + " t = " + fall.t);
        meldungen.clear();
        eingabeTextSetzen(QString::fromUtf8(fall.eingabe));
        f->text(7)->setText(QString::fromUtf8(fall.t));
        const int vorher = anzahl(1);
        f->command(2)->click();
        EXPECT_TRUE(meldungen.empty()) << (meldungen.empty() ? "" : meldungen.front().toStdString());
        ASSERT_GT(anzahl(1), vorher);
        TermMaschine m;
        m.vorbereiten(toCp1252(feld(1, anzahl(1), 3).text()));
        for (const double x : {-1.5, 0.25, 2.0}) {
            bool fehler = false;
            const double y = m.wert(x, false, fehler);
            ASSERT_FALSE(fehler) << x;
            EXPECT_NEAR(y, fall.y(x), 1e-12 * std::max(1.0, std::fabs(fall.y(x)))) << x << " in " << feld(1, anzahl(1), 3).text().toStdString();
        }
    }
    // An upper-case T is no t: the check names it, and nothing is drawn.
    meldungen.clear();
    eingabeTextSetzen(QStringLiteral(" y = T*x"));
    const int vorher = anzahl(1);
    f->command(2)->click();
    EXPECT_EQ(anzahl(1), vorher);
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_TRUE(meldungen[0].startsWith(QString::fromUtf8("Der Term \u201ET*x\u201C kann nicht ausgewertet werden")))
        << meldungen[0].toStdString();
}

// A family of small values draws each at its own value, the first at 0:
// the term holds 1E-13, not a 0 of a rounded text.
TEST_F(Kurvenscharen, KleineWerteGehenWieSieSindInDenTerm)
{
    Form44* f = oeffnen<Form44>("Form44");
    ASSERT_NE(f, nullptr);
    eingabeTextSetzen(QStringLiteral(" y = t*x"));
    f->text(4)->setText(QStringLiteral("0"));
    f->text(5)->setText(QStringLiteral("4E-13"));
    f->text(6)->setText(QStringLiteral("1E-13"));
    f->command(1)->click();
    EXPECT_TRUE(meldungen.empty());
    ASSERT_EQ(anzahl(1), 6);
    for (int i = 0; i < 5; ++i) {
        TermMaschine m;
        m.vorbereiten(toCp1252(feld(1, 2 + i, 3).text()));
        bool fehler = false;
        const double y = m.wert(2, false, fehler);
        ASSERT_FALSE(fehler) << i;
        EXPECT_NEAR(y, 2 * i * 1e-13, 1e-9 * 2 * i * 1e-13) << i << " " << feld(1, 2 + i, 3).text().toStdString();
    }
}

TEST_F(Kurvenscharen, ManuellGetippterWertMitRechenzeichenZaehltAlsGanzes)
{
    // t = 1/2 in x^t is the square root, not x/2; t = 1+1 in t*x is 2x: the
    // term holds the value the box read.
    struct Fall {
        const char* eingabe;
        const char* t;
        const char* term;
    };
    const Fall faelle[] = {
        {" y = x^t", "1/2", "x^0.5"},
        {" y = t*x", "1+1", "2*x"},
        {" y = x^t", "2pi", "x^6.28318"},
        {" y = x^t", "2,5", "x^2.5"},
        {" y = x^t", " 3 ", "x^3"},
        {" y = x^t", "-2", "x^(-2)"},
    };
    Form44* f = oeffnen<Form44>("Form44");
    int n = 1;
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.t);
        eingabeTextSetzen(QString::fromUtf8(fall.eingabe));
        f->text(7)->setText(QString::fromUtf8(fall.t));
        f->command(2)->click();
        ASSERT_EQ(anzahl(1), ++n);
        EXPECT_EQ(feld(1, n, 3).text(), QString::fromUtf8(fall.term));
        EXPECT_EQ(f->kombi1()->currentText(), QStringLiteral("t = ") + QString::fromUtf8(fall.t));
    }
}

TEST_F(Kurvenscharen, AnimationMitVorgabenZeichnetOhneEintrag)
{
    eingabeTextSetzen(QStringLiteral(" y = t*x"));
    anit* a = oeffnen<anit>("anit");
    ASSERT_NE(a, nullptr);
    a->setzeBildabstand(0);
    a->command(1)->click();
    EXPECT_EQ(a->bilder(), 451);
    EXPECT_EQ(a->label5()->text(), QStringLiteral("10.0"));
    ASSERT_TRUE(blattZustand().offen(QStringLiteral("1")));
    EXPECT_EQ(anzahl(1), 1);
    EXPECT_FALSE(a->hintergrundbild().isNull());
    // The sheet shows the last frame; a redraw shows only the records.
    auto* c = qobject_cast<BildCanvas*>(zielCanvas(1));
    ASSERT_NE(c, nullptr);
    EXPECT_NE(c->bild(), a->hintergrundbild());
    EXPECT_TRUE(c->hintergrundbild().isNull());
}

TEST_F(Kurvenscharen, AnimationRueckwaertsUndAbbruch)
{
    eingabeTextSetzen(QStringLiteral(" y = t*x"));
    anit* a = oeffnen<anit>("anit");
    a->setzeBildabstand(0);
    a->text(1)->setText(QStringLiteral("10"));
    a->text(2)->setText(QStringLiteral("1"));
    a->text(3)->setText(QStringLiteral("1"));
    a->command(1)->click();
    EXPECT_EQ(a->bilder(), 10);
    EXPECT_EQ(a->label5()->text(), QStringLiteral("1.0"));
    a->text(3)->setText(QStringLiteral("-1"));
    a->command(1)->click();
    EXPECT_EQ(a->bilder(), 10);
    a->text(3)->setText(QStringLiteral("0"));
    a->command(1)->click();
    EXPECT_EQ(piepser, 1);

    // "Abbrechen" while the run lets events through: it ends after that frame.
    a->text(1)->setText(QStringLiteral("1"));
    a->text(2)->setText(QStringLiteral("10"));
    a->text(3)->setText(QStringLiteral("0.02"));
    QMetaObject::invokeMethod(a, [a] { a->command(3)->click(); }, Qt::QueuedConnection);
    a->command(1)->click();
    EXPECT_EQ(a->bilder(), 11);
    EXPECT_FALSE(a->laeuft());
}

TEST_F(Kurvenscharen, AnimationMitUnlesbaremTermMeldetIhn)
{
    // "Starten" drew 451 empty frames without a word; the slider likewise.
    eingabeTextSetzen(QStringLiteral(" y = 2^-t*x"));
    anit* a = oeffnen<anit>("anit");
    a->setzeBildabstand(0);
    a->command(1)->click();
    EXPECT_EQ(a->bilder(), 0);
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_TRUE(meldungen[0].contains(QString::fromUtf8("\u201E2^-t*x\u201C kann nicht ausgewertet werden")))
        << meldungen[0].toStdString();
    EXPECT_TRUE(a->command(1)->isEnabled());
    a->command(1)->click();
    EXPECT_EQ(meldungen.size(), 2u) << "every press of the button is answered";

    // The slider tells a term once, until it changes, and draws nothing.
    a->reglerVorbereiten();
    a->hscroll1()->setValue(10);
    EXPECT_EQ(meldungen.size(), 2u) << "this term has been told already";
    eingabeTextSetzen(QStringLiteral(" y = t*x+"));
    a->hscroll1()->setValue(20);
    a->hscroll1()->setValue(30);
    EXPECT_EQ(a->bilder(), 0);
    EXPECT_EQ(meldungen.size(), 3u);
    eingabeTextSetzen(QStringLiteral(" y = t*x"));
    a->hscroll1()->setValue(40);
    EXPECT_EQ(a->bilder(), 1);
    EXPECT_EQ(meldungen.size(), 3u);
}

TEST_F(Kurvenscharen, AnimationSchliessenWaehrendDesLaufs)
{
    eingabeTextSetzen(QStringLiteral(" y = t*x"));
    QPointer<anit> a = oeffnen<anit>("anit");
    QMetaObject::invokeMethod(a, [a] { Fensterregister::instanz().schliessen(QStringLiteral("anit")); },
                              Qt::QueuedConnection);
    a->command(1)->click();
    ASSERT_FALSE(a.isNull());
    EXPECT_EQ(a->bilder(), 1);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    EXPECT_TRUE(a.isNull());
    EXPECT_EQ(Fensterregister::instanz().offen(QStringLiteral("anit")), nullptr);
}

TEST_F(Kurvenscharen, AnimationEndetWennDasBlattSchliesst)
{
    eingabeTextSetzen(QStringLiteral(" y = t*x"));
    anit* a = oeffnen<anit>("anit");
    a->setzeBildabstand(0);
    QMetaObject::invokeMethod(
        a, [] { fensterSchliessen(BlattFenster::offen(1)); }, Qt::QueuedConnection);
    a->command(1)->click();
    EXPECT_EQ(a->bilder(), 1);
    EXPECT_FALSE(a->laeuft());
    EXPECT_TRUE(a->command(1)->isEnabled());
}

TEST_F(Kurvenscharen, AnimationsreglerMaximumUndWert)
{
    eingabeTextSetzen(QStringLiteral(" y = t*x"));
    anit* a = oeffnen<anit>("anit");
    a->reglerVorbereiten();
    EXPECT_EQ(a->hscroll1()->maximum(), 450);
    a->hscroll1()->setValue(225);
    EXPECT_EQ(a->label5()->text(), QStringLiteral("5.5"));
    EXPECT_EQ(a->bilder(), 1);
    EXPECT_EQ(anzahl(1), 1);
    a->text(3)->setText(QStringLiteral("0.0001"));
    a->reglerVorbereiten();
    EXPECT_EQ(a->hscroll1()->maximum(), 63000);
}

TEST_F(Kurvenscharen, AnimationsreglerJenseitsDesZahlenbereichs)
{
    // tmax 1E999 showed t = "NaN" and "Inf" and drew nothing; ends whose
    // distance overflows gave Inf for every position.
    eingabeTextSetzen(QStringLiteral(" y = t*x"));
    anit* a = oeffnen<anit>("anit");
    a->text(2)->setText(QStringLiteral("1e999"));
    a->reglerVorbereiten();
    for (int wert : {5, 0}) {
        a->hscroll1()->setValue(wert);
        EXPECT_EQ(a->label5()->text(), QStringLiteral("nicht definiert")) << wert;
        EXPECT_EQ(qobject_cast<BildCanvas*>(zielCanvas(1))->bild(), a->hintergrundbild()) << wert;
    }
    a->text(1)->setText(QStringLiteral("-1e308"));
    a->text(2)->setText(QStringLiteral("1e308"));
    a->text(3)->setText(QStringLiteral("1e306"));
    a->reglerVorbereiten();
    ASSERT_EQ(a->hscroll1()->maximum(), 63000);
    a->hscroll1()->setValue(31500);
    EXPECT_EQ(a->label5()->text(), QStringLiteral("0.0"));
    EXPECT_EQ(anzahl(1), 1);
    EXPECT_TRUE(meldungen.empty());
}

TEST_F(Kurvenscharen, ReglerfensterMassstab)
{
    dynamik* d = oeffnen<dynamik>("dynamik");
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(blattZustand().offen(QStringLiteral("1")));
    d->text(9)->setText(QStringLiteral("0.5"));
    for (int n = 1; n <= 4; ++n)
        EXPECT_EQ(d->hscroll(n)->maximum(), 20) << n;
    d->text(4)->setText(QStringLiteral("2,5"));
    EXPECT_EQ(d->hscroll(2)->maximum(), 5);
    d->text(9)->setText(QStringLiteral("0.1"));
    d->text(1)->setText(QStringLiteral("0"));
    d->text(2)->setText(QStringLiteral("10000"));
    EXPECT_EQ(d->massstab(1), 100);
    d->text(9)->setText(QStringLiteral("0"));
    EXPECT_EQ(d->massstab(2), 25);
}

TEST_F(Kurvenscharen, ReglerZeichnetUeberDemHintergrund)
{
    eingabeTextSetzen(QStringLiteral(" y = a*sin(b*x)+c"));
    dynamik* d = oeffnen<dynamik>("dynamik");
    d->hscroll(1)->setValue(25);
    EXPECT_EQ(d->label(1)->text(), QStringLiteral("2.5"));
    EXPECT_EQ(d->term(), "2.5*sin(0*x)+0");
    EXPECT_EQ(BlattFenster::offen(1)->windowTitle(), QStringLiteral("y = 2.5*sin(0*x)+0"));
    EXPECT_EQ(anzahl(1), 1);
    // Upper bound below the lower one.
    d->text(5)->setText(QStringLiteral("10"));
    d->text(6)->setText(QStringLiteral("0"));
    d->hscroll(3)->setValue(d->hscroll(3)->minimum());
    EXPECT_DOUBLE_EQ(d->wert(2), 0);
    d->hscroll(3)->setValue(0);
    EXPECT_DOUBLE_EQ(d->wert(2), 10);
}

// The slider window draws each frame over the chosen sheet's own picture:
// sheets 1 to 3 hold other graphs, the chosen one may be zoomed after the
// background was taken, and after one slider move every pixel of the chosen
// sheet that is not the new curve's is the one the sheet showed before.
TEST_F(Kurvenscharen, ReglerZeichnetUeberDemBildDesGewaehltenBlatts)
{
    struct Fall {
        int von;        // the sheet the background was taken from
        int gewaehlt;   // the sheet chosen before the move
        double zoom;    // the chosen sheet's zoom, set after the background was taken
    };
    const Fall faelle[] = {
        {1, 3, 0.5}, {3, 1, 2}, {2, 3, 1}, {1, 1, 0.5}, {2, 2, 1},
    };
    const QColor kurve = shellZustand().farbeGraph.farbe();
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(testing::Message() << fall.von << " -> " << fall.gewaehlt << " zoom " << fall.zoom);
        Fensterregister::instanz().schliessen(QStringLiteral("dynamik"));
        QApplication::processEvents();
        // Closing the last input window closes the sheet panel too.
        tafel = Form59::laden();
        ASSERT_NE(tafel, nullptr);
        const char* graphen[] = {"", "x^2", "-x+3", "sin(x)"};
        for (int s = 1; s <= 3; ++s) {
            blattZustand().ansicht.blattZoom[size_t(s)] = 1;
            KoordinatensystemAnlegen(s);
            for (int t = 1; t <= 4; ++t)
                tafel->setzeAngehakt(t, t == s);
            std::string term = graphen[s];
            GraphEintragen(term, QString::fromLatin1(graphen[s]), 200, 0, 100);
        }
        eingabeTextSetzen(QStringLiteral("y = a*b^x"));
        dynamik* d = oeffnen<dynamik>("dynamik");
        ASSERT_NE(d, nullptr);
        d->option(fall.von)->click();
        d->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
        if (fall.zoom != 1) {
            blattZustand().ansicht.blattZoom[size_t(fall.gewaehlt)] = fall.zoom;
            BlattNeuZeichnen(fall.gewaehlt, Ausgabeart::Bildschirm);
        }
        d->option(fall.gewaehlt)->click();
        auto* c = qobject_cast<BildCanvas*>(zielCanvas(fall.gewaehlt));
        ASSERT_NE(c, nullptr);
        const QImage vorher = c->bild().copy();
        d->hscroll(2)->blockSignals(true);
        d->hscroll(2)->setValue(15);
        d->hscroll(2)->blockSignals(false);
        d->hscroll(1)->setValue(21);
        ASSERT_EQ(d->term(), "2.1*1.5^x");
        const QImage nachher = c->bild();
        int kurvenpunkte = 0, fremde = 0;
        for (int y = 0; y < vorher.height(); ++y)
            for (int x = 0; x < vorher.width(); ++x) {
                const QRgb p = nachher.pixel(x, y);
                if (p == kurve.rgb())
                    ++kurvenpunkte;
                else if (p != vorher.pixel(x, y))
                    ++fremde;
            }
        EXPECT_GT(kurvenpunkte, 100);
        EXPECT_EQ(fremde, 0);
    }
}

// The animation's slider draws over the chosen sheet's own picture, also
// when the sheet was chosen after the slider took a picture of another one:
// every pixel that changes is one of the new curve.
TEST_F(Kurvenscharen, AnimationsreglerZeichnetUeberDemBildDesGewaehltenBlatts)
{
    KoordinatensystemAnlegen(1);
    KoordinatensystemAnlegen(3);
    blattZustand().ansicht.blattZoom[3] = 0.5;
    BlattNeuZeichnen(3, Ausgabeart::Bildschirm);
    eingabeTextSetzen(QStringLiteral(" y = t*x"));
    anit* a = oeffnen<anit>("anit");
    ASSERT_NE(a, nullptr);
    a->reglerVorbereiten();
    a->option(3)->click();
    auto* c = qobject_cast<BildCanvas*>(zielCanvas(3));
    ASSERT_NE(c, nullptr);
    const QImage vorher = c->bild().copy();
    a->hscroll1()->setValue(100);
    const QImage& nachher = c->bild();
    std::map<QRgb, int> neu;
    for (int y = 0; y < vorher.height(); ++y)
        for (int x = 0; x < vorher.width(); ++x)
            if (nachher.pixel(x, y) != vorher.pixel(x, y))
                ++neu[nachher.pixel(x, y)];
    ASSERT_EQ(neu.size(), 1u);
    EXPECT_GT(neu.begin()->second, 100);
}

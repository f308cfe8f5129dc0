// The number boxes of the analysis windows, driven as a user does: each box
// is read whole. A number (comma or point), a fraction or a constant term of
// the language is its value, the same value as that number typed out; any
// other text is refused in a message naming the box and quoting the text,
// in German and English, and the window then changes nothing it shows.
#include "analyse_testhilfe.h"

#include "analysis/Form1.h"
#include "analysis/Form20.h"
#include "analysis/Form28.h"
#include "analysis/Form26.h"
#include "analysis/Form36.h"
#include "analysis/Form38.h"
#include "analysis/Form45.h"
#include "analysis/Form52.h"
#include "analysis/Form58.h"
#include "analysis/Form71.h"
#include "analysis/Form73.h"
#include "analysis/Form81.h"
#include "analysis/Form82.h"
#include "analysis/Form85.h"
#include "analysis/Form86.h"
#include "analysis/Rotationskoerper.h"
#include "analysis/Suchfenster.h"
#include "sheets/BlattZustand.h"
#include "sheets/Plotprozeduren.h"
#include "shell/Fensterregister.h"
#include "shell/Rueckfrage.h"
#include "shell/ShellZustand.h"
#include "shell/Zahlfeld.h"
#include "termui/Eingabeleiste.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>

#include <cmath>
#include <functional>
#include <string>

using namespace kx;

namespace {

// The language's pi, as every term reads it.
constexpr double kSprachPi = 3.14159;

// One number box of one window, as a user reaches it: the term typed into
// the input bar before the window opens, the box, the button pressed and
// what the window then shows.
struct Fensterfeldtreiber {
    const char* fenster;                          // the window's name in the registry
    const char* feld;                             // the box's name in the messages
    const char* eingabe;                          // the input bar's term
    std::function<QLineEdit*(QWidget*)> box;
    std::function<void(QWidget*)> druecken;
    std::function<QString(QWidget*)> zeigt;
    const char* vorgabe;                          // what it shows with its default boxes
};

template <class T> T* als(QWidget* w)
{
    return qobject_cast<T*>(w);
}

template <class T> QString liste(const char* fenster)
{
    T* w = Fensterregister::instanz().offenAls<T>(QString::fromLatin1(fenster));
    return w ? w->text1()->toPlainText() : QStringLiteral("-");
}

QString suchliste(QWidget* w)
{
    return als<Suchfenster>(w)->liste();
}

const std::vector<Fensterfeldtreiber>& zahlfeldtreiber()
{
    static const std::vector<Fensterfeldtreiber> t = {
        {"Form26", "Xmax", " y = x", [](QWidget* w) { return als<Form26>(w)->text(2); },
         [](QWidget* w) { als<Form26>(w)->findChild<QPushButton*>(QStringLiteral("Command4"))->click(); },
         [](QWidget* w) { return als<Form26>(w)->ergebnis("Label1")->text(); }, "22.627"},
        {"Form26", "Step", " y = x", [](QWidget* w) { return als<Form26>(w)->text(3); },
         [](QWidget* w) { als<Form26>(w)->findChild<QPushButton*>(QStringLiteral("Command4"))->click(); },
         [](QWidget* w) { return als<Form26>(w)->ergebnis("Label1")->text(); }, "22.627"},
        {"Form38", "x", " y = sin(x)", [](QWidget* w) { return als<Form38>(w)->text(1); },
         [](QWidget* w) { als<Form38>(w)->berechnen(); },
         [](QWidget* w) { return als<Form38>(w)->text(2)->text() + QStringLiteral(" | ") + als<Form38>(w)->text(3)->text(); },
         "y = 1.0x+0.0 | y = -1.0x+0.0"},
        {"Form13", "Step", " y = x^2", [](QWidget* w) { return als<Suchfenster>(w)->text(4); },
         [](QWidget* w) { als<Suchfenster>(w)->berechnen(); }, suchliste, "x f(x); -8.000 64.000; -7.000 49.000; -6.000 36.000; -5.000 25.000; -4.000 16.000; -3.000 9.000; -2.000 4.000; -1.000 1.000; 0.000 0.000; 1.000 1.000; 2.000 4.000; 3.000 9.000; 4.000 16.000; 5.000 25.000; 6.000 36.000; 7.000 49.000; 8.000 64.000"},
        {"Form23", "Xmax", " y = x^2-2", [](QWidget* w) { return als<Suchfenster>(w)->text(3); },
         [](QWidget* w) { als<Suchfenster>(w)->berechnen(); }, suchliste, "x f(x); -1.414 0.000; 1.414 0.000"},
        {"Form22", "Xmin", " y = x^3-3x", [](QWidget* w) { return als<Suchfenster>(w)->text(2); },
         [](QWidget* w) { als<Suchfenster>(w)->berechnen(); }, suchliste, "x f(x); H -1.000 2.000; T 1.000 -2.000"},
        {"Form25", "Xmax", " y = x^3-3x", [](QWidget* w) { return als<Suchfenster>(w)->text(3); },
         [](QWidget* w) { als<Suchfenster>(w)->berechnen(); }, suchliste, "x f(x); 0.000 0.000"},
        {"Form82", "Step", " y = x^2-2", [](QWidget* w) { return als<Form82>(w)->text(6); },
         [](QWidget* w) { als<Form82>(w)->schnittpunkte(); }, [](QWidget* w) { return als<Form82>(w)->text3Inhalt(); },
         "x f(x); -1.414 0.000; 1.414 0.000"},
        {"Form81", "Xmax", " r = 1", [](QWidget* w) { return als<Form81>(w)->text(2); },
         [](QWidget* w) { als<Form81>(w)->berechnen(); },
         [](QWidget* w) { return als<Form81>(w)->text(4)->text() + QStringLiteral(" | ") + als<Form81>(w)->text(5)->text(); },
         "2.937638 | 6.17731"},
        {"Form86", "tmax", " x(t) = cos(t)  y(t) = sin(t)", [](QWidget* w) { return als<Form86>(w)->text(2); },
         [](QWidget* w) { als<Form86>(w)->berechnen(); }, [](QWidget* w) { return als<Form86>(w)->text(4)->text(); },
         "3.1368"},
        {"Form73", "Xmax", " y = x", [](QWidget* w) { return als<Form73>(w)->text(2); },
         [](QWidget* w) { als<Form73>(w)->volumen(); }, [](QWidget* w) { return als<Form73>(w)->text(8)->text(); }, "359.6862"},
        {"Form85", "x", " y = x^2", [](QWidget* w) { return als<Form85>(w)->text1(); },
         [](QWidget* w) { als<Form85>(w)->berechnen(); }, [](QWidget* w) { return als<Form85>(w)->text2()->text(); },
         "0.000"},
        {"Form58", "Xmax", " y = 1/(x-1)", [](QWidget* w) { return als<Form58>(w)->text(2); },
         [](QWidget* w) { als<Form58>(w)->berechnen(); }, [](QWidget* w) { return als<Form58>(w)->liste(); }, "1.0"},
        {"Form20", "Xmax", " y = x^2-2", [](QWidget* w) { return als<Form20>(w)->text7(); },
         [](QWidget* w) { als<Form20>(w)->ok(); }, [](QWidget* w) { return als<Form20>(w)->text(1)->toPlainText(); },
         "x f(x); -1.4142 0.0000; 1.4142 0.0000"},
        {"Form1", "m", " y = x", [](QWidget* w) { return als<Form1>(w)->text6(); },
         [](QWidget* w) {
             als<Form1>(w)->text8()->setText(QStringLiteral("1"));
             als<Form1>(w)->nullstelle();
         },
         [](QWidget*) {
             Form24* n = Fensterregister::instanz().offenAls<Form24>(QStringLiteral("Form24"));
             return n ? n->text1()->text() : QStringLiteral("-");
         },
         "keine Nullstelle"},
        {"Form36", "p", " y = x", [](QWidget* w) { return als<Form36>(w)->text(6); },
         [](QWidget* w) { als<Form36>(w)->nullstellenScheitel(); },
         [](QWidget*) {
             Form37* n = Fensterregister::instanz().offenAls<Form37>(QStringLiteral("Form37"));
             return n ? n->text1()->toPlainText() + QStringLiteral(" | ") + n->text2()->text() : QStringLiteral("-");
         },
         "x1 = 0.000; x2 = 0.000 | (0.0 ; 0.0)"},
        {"Form45", "a1", " y = x", [](QWidget* w) { return als<Form45>(w)->text(5); },
         [](QWidget* w) { als<Form45>(w)->nullstellen(); }, [](QWidget*) { return liste<Form46>("Form46"); }, "0.000000; 0.000000"},
        {"Form52", "ao", " y = x", [](QWidget* w) { return als<Form52>(w)->text1(0); },
         [](QWidget* w) {
             als<Form52>(w)->text1(1)->setText(QStringLiteral("1"));
             als<Form52>(w)->command(5)->click();
         },
         [](QWidget* w) {
             // The listing grows by a block each time; the last one counts.
             const QString t = als<Form52>(w)->text5()->toPlainText();
             return t.mid(t.lastIndexOf(QStringLiteral("Z\u00E4hler")));
         },
         "Z\u00E4hler; Nullstellen Vielfachheit; 0.000 1"},
        {"Form71", "Xmax", " y = x", [](QWidget* w) { return als<Form71>(w)->text2(); },
         [](QWidget* w) { Q_EMIT als<Form71>(w)->text2()->editingFinished(); },
         [](QWidget*) { return QString::number(blattZustand().bereichBis, 'g', 17); }, "8"},
    };
    return t;
}

// German and the C locale: the comma and the point read alike under both.
class Zahlfelder : public kxtest::WerkzeugfensterTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        WerkzeugfensterTest::SetUp();
        QLocale::setDefault(QLocale(QString::fromLatin1(GetParam())));
    }

    // The window opened anew, after the one before and its result windows
    // were closed.
    QWidget* oeffnen(const Fensterfeldtreiber& t)
    {
        for (const char* n : {"Form24", "Form37", "Form46", "Form13", "Form22", "Form23", "Form25", "Form1", "Form20",
                              "Form26", "Form36", "Form38", "Form45", "Form52", "Form58", "Form71", "Form73", "Form81",
                              "Form82", "Form85", "Form86"})
            Fensterregister::instanz().schliessen(QString::fromLatin1(n));
        eingabeTextSetzen(QString::fromUtf8(t.eingabe));
        return Fensterregister::instanz().aktivieren(QString::fromLatin1(t.fenster));
    }

    // What the window shows after the box was given the text and the button
    // pressed, with the messages it gave; numbers shown with a comma or a
    // point alike.
    QString nachEingabe(const Fensterfeldtreiber& t, QWidget* w, const QString& text)
    {
        meldungen.clear();
        t.box(w)->setText(text);
        t.druecken(w);
        QString s = t.zeigt(w);
        for (const QString& m : meldungen)
            s += QStringLiteral(" / ") + m;
        s.replace(QLatin1Char(','), QLatin1Char('.'));
        return s;
    }
};

// A shown text in one line: its lines without the blanks of the columns,
// parted by "; ", numbers with a point.
QString kurz(QString text)
{
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    QStringList teile;
    for (const QString& z : text.split(QRegularExpression(QStringLiteral("[\r\n]+")), Qt::SkipEmptyParts))
        if (!z.simplified().isEmpty())
            teile << z.simplified();
    return teile.join(QStringLiteral("; "));
}

std::string spur(const Fensterfeldtreiber& t)
{
    return std::string(t.fenster) + " " + t.feld;
}

} // namespace

TEST_P(Zahlfelder, JedesFeldIstMarkiertUndDieVorgabeZeigtWasSieZeigte)
{
    for (const Fensterfeldtreiber& t : zahlfeldtreiber()) {
        SCOPED_TRACE(spur(t));
        QWidget* w = oeffnen(t);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(zahlfeldName(t.box(w)), QString::fromUtf8(t.feld));
        meldungen.clear();
        t.druecken(w);
        EXPECT_EQ(kurz(t.zeigt(w)), QString::fromUtf8(t.vorgabe));
        EXPECT_TRUE(meldungen.empty()) << meldungen.front().toStdString();
    }
}

TEST_P(Zahlfelder, KonstanteTermeUndZahlenSindIhrWert)
{
    const struct {
        const char* text;
        double wert;
    } faelle[] = {{"pi/2", kSprachPi / 2}, {"2pi", 2 * kSprachPi}, {"1/2", 0.5},   {"-1/3", -1.0 / 3},
                  {"sqr(2)", std::sqrt(2.0)}, {"2,5", 2.5},         {"1E3", 1000}, {" 3 ", 3}};
    for (const Fensterfeldtreiber& t : zahlfeldtreiber()) {
        SCOPED_TRACE(spur(t));
        QWidget* w = oeffnen(t);
        ASSERT_NE(w, nullptr);
        for (const auto& f : faelle) {
            SCOPED_TRACE(f.text);
            // The window shows for the text what it shows for the value
            // typed out in full.
            const QString ausgeschrieben = nachEingabe(t, w, QString::number(f.wert, 'g', 17));
            EXPECT_EQ(nachEingabe(t, w, QString::fromUtf8(f.text)), ausgeschrieben);
        }
    }
}

TEST_P(Zahlfelder, KeineZahlWirdMitDemFeldAbgelehntUndAendertNichts)
{
    for (const Fensterfeldtreiber& t : zahlfeldtreiber()) {
        SCOPED_TRACE(spur(t));
        QWidget* w = oeffnen(t);
        ASSERT_NE(w, nullptr);
        const QString vorher = nachEingabe(t, w, t.box(w)->text());
        for (const char* text : {"3x", "pi x", "1/0", "abc"}) {
            SCOPED_TRACE(text);
            const size_t plots = kxtest::plotaufrufe().size();
            meldungen.clear();
            t.box(w)->setText(QString::fromUtf8(text));
            t.druecken(w);
            ASSERT_EQ(meldungen.size(), 1u);
            EXPECT_EQ(meldungen[0], QString::fromUtf8("%1: \u201E%2\u201C ist keine Zahl.").arg(QString::fromUtf8(t.feld),
                                                                                                  QString::fromUtf8(text)));
            QString danach = t.zeigt(w);
            danach.replace(QLatin1Char(','), QLatin1Char('.'));
            EXPECT_EQ(danach, vorher);
            EXPECT_EQ(kxtest::plotaufrufe().size(), plots);
        }
        kxtest::spracheSetzen(QStringLiteral("english"));
        meldungen.clear();
        t.box(w)->setText(QStringLiteral(" pi x "));
        t.druecken(w);
        ASSERT_EQ(meldungen.size(), 1u);
        EXPECT_EQ(meldungen[0], QStringLiteral("%1: \"pi x\" is not a number.").arg(QString::fromUtf8(t.feld)));
        kxtest::spracheSetzen(QStringLiteral("german"));
    }
}

INSTANTIATE_TEST_SUITE_P(Zahleinstellungen, Zahlfelder, ::testing::Values("C", "de_DE"));

namespace {

class ZahlfelderBeispiele : public kxtest::WerkzeugfensterTest {
protected:
    template <class T> T* oeffnen(const char* name, const char* eingabe)
    {
        eingabeTextSetzen(QString::fromUtf8(eingabe));
        return qobject_cast<T*>(Fensterregister::instanz().aktivieren(QString::fromLatin1(name)));
    }
    static double zahl(QString text)
    {
        text.replace(QLatin1Char(','), QLatin1Char('.'));
        return text.trimmed().toDouble();
    }
};

} // namespace

// sin x from 0 to pi: the lower sum is about 2; it was 0, with pi read as 0.
// The record on the sheet holds the bound as read.
TEST_F(ZahlfelderBeispiele, IntegralBisPi)
{
    tafel->setzeAngehakt(1, true);
    KoordinatensystemAnlegen(1);
    Form26* f = oeffnen<Form26>("Form26", " y = sin(x)");
    ASSERT_NE(f, nullptr);
    f->text(1)->setText(QStringLiteral("0"));
    f->text(3)->setText(QStringLiteral("0.01"));
    const struct {
        const char* xmax;
        double flaeche; // the area under sin x from 0 to Xmax
    } faelle[] = {{"pi", 2}, {"2pi", 4}, {"1/2", 1 - std::cos(0.5)}, {"sqr(2)", 1 - std::cos(std::sqrt(2.0))}};
    for (const auto& c : faelle) {
        SCOPED_TRACE(c.xmax);
        f->text(2)->setText(QString::fromUtf8(c.xmax));
        f->summenBerechnen();
        EXPECT_NEAR(zahl(f->ergebnis("Bezeichnung2")->text()), c.flaeche, 0.03);
    }
    EXPECT_TRUE(meldungen.empty());
    const BlattObjekte& t = blattZustand().blattObjekte;
    ASSERT_GE(t.anzahl(1), 1);
    int letztes = 0;
    for (int k = 1; k <= t.anzahl(1); ++k)
        if (t.feld(1, k, 2).text() == QStringLiteral("INTEGRAL"))
            letztes = k;
    ASSERT_GT(letztes, 0);
    EXPECT_DOUBLE_EQ(t.feld(1, letztes, 8).zahl(), std::sqrt(2.0));
}

// The tangent of sin x at pi is y = -x + pi; at 1/2 it is the tangent at
// 0.5 (sin 0.5 - 0.5 cos 0.5 = 0.041), not at 1.
TEST_F(ZahlfelderBeispiele, TangenteBeiPi)
{
    Form38* f = oeffnen<Form38>("Form38", " y = sin(x)");
    ASSERT_NE(f, nullptr);
    f->text(1)->setText(QStringLiteral("pi"));
    f->berechnen();
    EXPECT_EQ(f->text(2)->text(), QStringLiteral("y = -1,0x+3,142"));
    f->text(1)->setText(QStringLiteral("1/2"));
    f->berechnen();
    EXPECT_EQ(f->text(2)->text(), QStringLiteral("y = 0,878x+0,041"));
    EXPECT_TRUE(meldungen.empty());
}

// A step of 1/4 gives the rows 0, 0.25, ..., 1; a step of pi/4 is a step,
// not "0".
TEST_F(ZahlfelderBeispiele, WertetabelleMitBruchUndPiAlsSchritt)
{
    auto* t = oeffnen<Form13>("Form13", " y = x");
    ASSERT_NE(t, nullptr);
    t->text(2)->setText(QStringLiteral("0"));
    t->text(3)->setText(QStringLiteral("1"));
    t->text(4)->setText(QStringLiteral("1/4"));
    t->berechnen();
    QStringList zeilen = t->liste().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(zeilen.size(), 1 + 5) << t->liste().toStdString();
    for (int i = 0; i <= 4; ++i)
        EXPECT_NEAR(zahl(zeilen[1 + i].split(QLatin1Char(' '), Qt::SkipEmptyParts).value(0)), i * 0.25, 1e-9);
    t->text(3)->setText(QStringLiteral("pi"));
    t->text(4)->setText(QStringLiteral("pi/4"));
    t->berechnen();
    EXPECT_TRUE(meldungen.empty()) << meldungen.front().toStdString();
    zeilen = t->liste().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(zeilen.size(), 1 + 5) << t->liste().toStdString();
    for (int i = 0; i <= 4; ++i)
        EXPECT_NEAR(zahl(zeilen[1 + i].split(QLatin1Char(' '), Qt::SkipEmptyParts).value(0)), i * kSprachPi / 4, 5e-4);
}

// The intersections of two functions in steps of pi/100: searched, with no
// word of a step that is not greater than 0.
TEST_F(ZahlfelderBeispiele, SchnittpunkteInSchrittenVonPiHundertstel)
{
    auto* f = oeffnen<Form82>("Form82", " y = x^2-2");
    ASSERT_NE(f, nullptr);
    f->text(2)->setText(QStringLiteral("g(x) = 0"));
    f->text(6)->setText(QStringLiteral("pi/100"));
    f->schnittpunkte();
    EXPECT_TRUE(meldungen.empty()) << meldungen.front().toStdString();
    EXPECT_TRUE(f->text3Inhalt().contains(QStringLiteral("1.414"))) << f->text3Inhalt().toStdString();
}

// The polar area of r = 1 up to 2pi is about pi, up to pi about half of it;
// "pi" left every result box empty without a word.
TEST_F(ZahlfelderBeispiele, PolarflaecheBisPiUndZweiPi)
{
    auto* f = oeffnen<Form81>("Form81", " r = 1");
    ASSERT_NE(f, nullptr);
    f->text(3)->setText(QStringLiteral("100"));
    f->text(2)->setText(QStringLiteral("2pi"));
    f->berechnen();
    EXPECT_NEAR(zahl(f->text(4)->text()), kSprachPi, 0.01);
    f->text(2)->setText(QStringLiteral("pi"));
    f->berechnen();
    EXPECT_NEAR(zahl(f->text(4)->text()), kSprachPi / 2, 0.01);
    EXPECT_NEAR(zahl(f->text(5)->text()), kSprachPi, 0.01);
    EXPECT_TRUE(meldungen.empty());
}

// The domain window keeps 3,5 typed with German settings through closing
// and opening: it writes the bound back with a point, which it reads as the
// comma. Constant terms are bounds; a text that is no number changes no
// bound, and leaving the box names it.
TEST_F(ZahlfelderBeispiele, DefinitionsbereichBehaeltDreiKommaFuenf)
{
    auto* f = oeffnen<Form71>("Form71", " y = x");
    ASSERT_NE(f, nullptr);
    f->text2()->setText(QStringLiteral("3,5"));
    EXPECT_EQ(blattZustand().bereichBis, 3.5);
    Fensterregister::instanz().schliessen(QStringLiteral("Form71"));
    f = oeffnen<Form71>("Form71", " y = x");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(zahl(f->text2()->text()), 3.5);
    EXPECT_EQ(blattZustand().bereichBis, 3.5);

    f->text1()->setText(QStringLiteral("-pi/2"));
    EXPECT_DOUBLE_EQ(blattZustand().bereichVon, -kSprachPi / 2);
    f->text2()->setText(QStringLiteral("1/2"));
    EXPECT_EQ(blattZustand().bereichBis, 0.5);
    f->text2()->setText(QStringLiteral("pi x"));
    EXPECT_EQ(blattZustand().bereichBis, 0.5);
    EXPECT_TRUE(meldungen.empty());
    Q_EMIT f->text2()->editingFinished();
    EXPECT_EQ(meldungen, std::vector<QString>{QString::fromUtf8("Xmax: \u201Epi x\u201C ist keine Zahl.")});
}

// The windows that record what they draw on the sheet keep the value of the
// box in the record; a box that holds no number is named, and nothing is
// recorded or drawn.
TEST_P(Zahlfelder, AufgezeichneteWerteSindDieGelesenen)
{
    tafel->setzeAngehakt(1, true);
    KoordinatensystemAnlegen(1);
    struct Zeichner {
        const char* fenster;
        const char* feld;
        const char* eingabe;
        std::function<QLineEdit*(QWidget*)> box;
        std::function<void(QWidget*)> druecken;
        const char* art;  // the kind of the record
        int spalte;       // the record's field of the box
    };
    const Zeichner zeichner[] = {
        {"Form26", "Xmax", " y = x^2", [](QWidget* w) { return als<Form26>(w)->text(2); },
         [](QWidget* w) { als<Form26>(w)->summenBerechnen(); }, "INTEGRAL", 8},
        {"Form28", "Step", " y = x^2", [](QWidget* w) { return als<Form28>(w)->text(3); },
         [](QWidget* w) { als<Form28>(w)->zeichnen(); }, "HULLE", 9},
        {"Form82", "xmax", " y = x^2", [](QWidget* w) { return als<Form82>(w)->text(5); },
         [](QWidget* w) { als<Form82>(w)->flaeche(); }, "INTEGRALFG", 8},
        {"Form73", "Xmax", " y = x", [](QWidget* w) { return als<Form73>(w)->text(2); },
         [](QWidget* w) { als<Form73>(w)->zeichnen(); }, "ROTATION", Rotationsfeld::xmax},
    };
    const BlattObjekte& t = blattZustand().blattObjekte;
    for (const Zeichner& z : zeichner) {
        SCOPED_TRACE(z.fenster);
        eingabeTextSetzen(QString::fromUtf8(z.eingabe));
        QWidget* w = Fensterregister::instanz().aktivieren(QString::fromLatin1(z.fenster));
        ASSERT_NE(w, nullptr);
        if (auto* h = qobject_cast<Form28*>(w))
            h->text4(0)->setText(QStringLiteral("0")); // no pause between the tangents
        for (const auto& [text, wert] : {std::pair{"pi/2", kSprachPi / 2}, std::pair{"sqr(2)", std::sqrt(2.0)},
                                         std::pair{"2,5", 2.5}}) {
            SCOPED_TRACE(text);
            z.box(w)->setText(QString::fromUtf8(text));
            const int vorher = t.anzahl(1);
            z.druecken(w);
            ASSERT_GT(t.anzahl(1), vorher);
            int k = t.anzahl(1);
            while (k > vorher && t.feld(1, k, 2).text() != QString::fromLatin1(z.art))
                --k;
            ASSERT_GT(k, vorher);
            EXPECT_DOUBLE_EQ(t.feld(1, k, z.spalte).zahl(), wert);
        }
        EXPECT_TRUE(meldungen.empty()) << meldungen.front().toStdString();
        const int vorher = t.anzahl(1);
        const size_t plots = kxtest::plotaufrufe().size();
        z.box(w)->setText(QStringLiteral("pi x"));
        z.druecken(w);
        EXPECT_EQ(t.anzahl(1), vorher);
        EXPECT_EQ(kxtest::plotaufrufe().size(), plots);
        EXPECT_EQ(meldungen,
                  std::vector<QString>{QString::fromUtf8("%1: \u201Epi x\u201C ist keine Zahl.").arg(QString::fromUtf8(z.feld))});
        meldungen.clear();
        Fensterregister::instanz().schliessen(QString::fromLatin1(z.fenster));
    }
}

// The normal form of the quadratic window writes a constant term typed for
// p into the term as the value it reads, one factor before x; the zeros
// and the vertex follow that value.
TEST_F(ZahlfelderBeispiele, QuadratischeNormalformMitKonstantenTermen)
{
    auto* f = oeffnen<Form36>("Form36", " y = x");
    ASSERT_NE(f, nullptr);
    f->text(6)->setText(QStringLiteral("-1/2"));
    f->text(8)->setText(QStringLiteral("0"));
    EXPECT_EQ(eingabeText(), QString::fromUtf8(" y = x\u00B2-0.5x"));
    f->nullstellenScheitel();
    Form37* box = Fensterregister::instanz().offenAls<Form37>(QStringLiteral("Form37"));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text2()->text(), QStringLiteral("(0,25 ; -0,063)"));
    // A text half typed leaves the term as it was, until it reads again.
    f->text(6)->setText(QStringLiteral("-1/"));
    EXPECT_EQ(eingabeText(), QString::fromUtf8(" y = x\u00B2-0.5x"));
    f->text(6)->setText(QStringLiteral("2,5"));
    EXPECT_EQ(eingabeText(), QString::fromUtf8(" y = x\u00B2+2.5x"));
    EXPECT_TRUE(meldungen.empty());
}

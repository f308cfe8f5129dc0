// The analysis report: the scale of its picture, "OK" with a scripted
// derivative program, the clipboard, the web page with its picture against
// golden files, and the printout on recording canvases and into a PDF.
#include "leistenablehnungen.h"
#include "analyse_testhilfe.h"
#include "sheets/druck_testhilfe.h"
#include "textpruefung.h"

#include "analysis/Form20.h"
#include "analysis/Kurzinfo.h"
#include "common/Cp1252.h"
#include "render/Koordinatensystem.h"
#include "shell/Befehle.h"
#include "shell/Kleinfenster.h"
#include "shell/Piepser.h"
#include "shell/Rueckfrage.h"
#include "term/MathML.h"
#include "termui/Eingabeleiste.h"

#include <QCheckBox>
#include <QDir>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include <cmath>

using namespace kx;
using namespace kxtest;

namespace {

TEST(Kurzinfomassstab, IntervallGibtEinheitUndVerschiebung)
{
    const struct {
        double xmin, xmax, einheit, verschiebung;
    } faelle[] = {
        {-8, 8, 1, 0}, {0, 16, 1, -8}, {0, 1, 1.0 / 16, -8}, {-1, 2, 3.0 / 16, -2}, {-16, 0, 1, 8},
        {0.5, 2.5, 0.125, -12},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.xmin << " .. " << f.xmax);
        const auto m = kurzinfoMassstab(f.xmin, f.xmax);
        ASSERT_TRUE(m.has_value());
        EXPECT_DOUBLE_EQ(m->einheit, f.einheit);
        EXPECT_DOUBLE_EQ(m->verschiebungX, f.verschiebung);
    }
    for (auto [a, b] : {std::pair{2.0, 2.0}, {3.0, 1.0}, {0.0, INFINITY}, {NAN, 1.0}})
        EXPECT_FALSE(kurzinfoMassstab(a, b).has_value()) << a << " .. " << b;
}

// The stand-in derivative program: 3*x^2-3 and 6*x for x^3-3x, 2*x and 2
// for x^2, the term with "'" and "''" else.
const QByteArray kGradixKurzinfo = kGeschwisterAnfang + R"(case "$t" in
  X^3-3*X) printf '3*x^2-3\r\n' > ab1.txt; printf '6*x\r\n' > ab2.txt ;;
  X^2) printf '2*x\r\n' > ab1.txt; printf '2\r\n' > ab2.txt ;;
  *) printf "%s'\r\n" "$t" > ab1.txt; printf "%s''\r\n" "$t" > ab2.txt ;;
esac
)";

const QString kErsteAbleitung = QString::fromUtf8(" f\u00B4(x) = ");
const QString kZweiteAbleitung = QStringLiteral(" f\"(x) = ");

class KurzinfoTest : public AnalyseTest {
protected:
    void SetUp() override
    {
        AnalyseTest::SetUp();
        ASSERT_TRUE(schreibeSkript(bin.filePath("gradix6"), kGradixKurzinfo));
        ShellZustand& sh = shellZustand();
        sh.farbeAsymptote = {200, 0, 200};
        sh.farbePolstelle = {0, 200, 200};
        sh.farbeHtmlHintergrund = {255, 255, 231};
        sh.browserEinstellung = Profilwert("Standard");
        setzePiepser([this] { ++piepser; });
        setzeSeitenOeffner([this](const QString& pfad) {
            geoeffnet << pfad;
            return true;
        });
        setzeShellMeldung([this](QMessageBox::Icon, const QString&, const QString& text) { hinweise << text; });
        setzeNachrichtenersatz([this](QMessageBox& box) {
            hinweise << box.text();
            return QMessageBox::Ok;
        });
        form10Oeffnen();
    }
    void TearDown() override
    {
        setzeNachrichtenersatz({});
        setzeShellMeldung({});
        setzeSeitenOeffner({});
        setzePiepser({});
        AnalyseTest::TearDown();
    }

    Form20* bericht()
    {
        return qobject_cast<Form20*>(Fensterregister::instanz().zeigen(QStringLiteral("Form20")));
    }
    // "OK" for the term over the interval; waits for the derivatives.
    Form20* ok(const char* term, const char* xmin = "-8", const char* xmax = "8")
    {
        eingabeTextSetzen(QString::fromUtf8(term));
        Form20* f = bericht();
        f->text6()->setText(QString::fromUtf8(xmin));
        f->text7()->setText(QString::fromUtf8(xmax));
        f->befehl(2)->click();
        EXPECT_TRUE(warteBis([] { return !ableitungWartet(Ableitungsanforderer::Form20); }));
        return f;
    }
    QString zeile(int n) const
    {
        const auto& z = analyseZustand().kurzinfoZeilen;
        return size_t(n) <= z.size() ? z[size_t(n - 1)] : QString();
    }

    kxtest::Arbeitsordner ordner;
    QTemporaryDir bin;
    PfadVorn pfad{bin.path()};
    LocaleWahl deutschGewaehlt{deutsch()};
    int piepser = 0;
    QStringList geoeffnet;
    QStringList hinweise;
};

TEST_F(KurzinfoTest, OkFuelltDenBericht)
{
    blattZustand().ausgabeZiel = 3;
    Form20* f = ok(" y = x^3-3x");
    EXPECT_EQ(f->windowTitle(), "y = x^3-3x");
    EXPECT_TRUE(f->inhalt(1).startsWith("     x           f(x)\r\n\r\n"));
    for (const char* x : {"-1.7321", "0.0000", "1.7321"})
        EXPECT_TRUE(f->inhalt(1).contains(QString::fromLatin1(x))) << x;

    // Row 1: the first zero, the maximum from column 32 and the inflection
    // point from column 58.
    ASSERT_EQ(zeile(1).size(), 80);
    EXPECT_EQ(zeile(1).left(31).trimmed().left(7), "-1.7321");
    EXPECT_EQ(zeile(1).mid(31, 1), "H");
    EXPECT_TRUE(zeile(1).mid(32, 25).contains("-1.000"));
    EXPECT_TRUE(zeile(1).mid(57).contains("0.000"));

    EXPECT_EQ(f->inhalt(4), kErsteAbleitung + "3*x^2-3\r\n");
    EXPECT_EQ(f->inhalt(5), kZweiteAbleitung + "6*x");
    EXPECT_EQ(f->inhalt(8), "zentral");
    EXPECT_FALSE(f->inhalt(9).isEmpty());
    EXPECT_EQ(blattZustand().ausgabeZiel, 3);
    EXPECT_EQ(f->kurzinfoTerm(), "X^3-3*X");
    EXPECT_TRUE(f->command1()->isEnabled());
    EXPECT_EQ(blattZustand().einheit, 1);
    EXPECT_EQ(blattZustand().verschiebungX, 0);
    EXPECT_EQ(QByteArray(dateiBytes(ordner.datei("funktion.txt"))), "X^3-3*X\r\n 1 \r\n");

    // A report with more than 20 rows, then one with a single row: nothing
    // of the long one is left.
    ok("sin(10x)");
    EXPECT_GT(analyseZustand().kurzinfoZeilen.size(), 20u);
    ok("x^2");
    EXPECT_FALSE(zeile(1).trimmed().isEmpty());
    for (size_t i = 1; i < analyseZustand().kurzinfoZeilen.size(); ++i)
        EXPECT_TRUE(analyseZustand().kurzinfoZeilen[i].trimmed().isEmpty()) << i + 1;
}

TEST_F(KurzinfoTest, IntervallAusDenFeldern)
{
    Form20* f = ok("x^2", "0,5", "2,5");
    EXPECT_EQ(blattZustand().einheit, 0.125);
    EXPECT_EQ(blattZustand().verschiebungX, -12);
    EXPECT_EQ(piepser, 0);

    // An empty interval: a beep, empty boxes, the caption of the new term,
    // and the old target; nothing is asked of the derivative program.
    blattZustand().ausgabeZiel = 2;
    QFile::remove(ordner.datei("funktion.txt"));
    eingabeTextSetzen(QStringLiteral("y = x^3"));
    f->text6()->setText(QStringLiteral("2"));
    f->text7()->setText(QStringLiteral("2"));
    f->befehl(2)->click();
    EXPECT_EQ(piepser, 1);
    for (int n : {1, 2, 3, 4, 5, 8, 9})
        EXPECT_TRUE(f->inhalt(n).isEmpty()) << n;
    EXPECT_EQ(f->windowTitle(), "y = x^3");
    EXPECT_EQ(blattZustand().ausgabeZiel, 2);
    EXPECT_FALSE(ableitungWartet(Ableitungsanforderer::Form20));
    EXPECT_FALSE(QFile::exists(ordner.datei("funktion.txt")));

    // A box without a number is named in a message: nothing is computed
    // and no beep sounds.
    hinweise.clear();
    f->text6()->setText(QStringLiteral("a"));
    f->text7()->setText(QString());
    f->befehl(2)->click();
    EXPECT_EQ(piepser, 1);
    EXPECT_EQ(hinweise, QStringList{QString::fromUtf8("Xmin: \u201Ea\u201C ist keine Zahl.")});
    hinweise.clear();
    f->text6()->setText(QStringLiteral("-pi"));
    f->befehl(2)->click();
    EXPECT_EQ(hinweise, QStringList{QStringLiteral("Xmax: Bitte geben Sie eine Zahl ein.")});
    EXPECT_EQ(f->windowTitle(), "y = x^3");
}

TEST_F(KurzinfoTest, SchlechteEingabenWerdenGemeldet)
{
    // A term the evaluator cannot read: a message, nothing computed, the
    // old target.
    blattZustand().ausgabeZiel = 1;
    Form20* f = ok("sin(");
    ASSERT_EQ(hinweise.size(), 1);
    EXPECT_TRUE(hinweise.front().contains("sin("));
    EXPECT_TRUE(f->inhalt(1).isEmpty());
    EXPECT_EQ(blattZustand().ausgabeZiel, 1);
    EXPECT_FALSE(f->command1()->isEnabled());

    // An interval too long to scan: the shared message once; the picture,
    // the symmetry and the derivatives are still there.
    hinweise.clear();
    ok("x^2", "-1e12", "1e12");
    EXPECT_EQ(hinweise, QStringList{zuVieleSchritteText(Schrittmass::Bereich, QStringLiteral("Xmin, Xmax"))});
    EXPECT_TRUE(f->inhalt(1).isEmpty());
    EXPECT_EQ(f->inhalt(8), "axial");
    EXPECT_EQ(f->inhalt(4), kErsteAbleitung + "2*x\r\n");
    EXPECT_EQ(blattZustand().ausgabeZiel, 1);

    // The page of a term that cannot be read is refused as "OK" refuses
    // it: its message, and no page, no picture.
    hinweise.clear();
    QFile::remove(ordner.datei("html.htm"));
    QFile::remove(ordner.datei("tmp.svg"));
    eingabeTextSetzen(QStringLiteral("y = 1/(x"));
    f->command1()->click();
    ASSERT_EQ(hinweise.size(), 1);
    EXPECT_TRUE(hinweise.front().contains("1/(x"));
    EXPECT_FALSE(QFile::exists(ordner.datei("html.htm")));
    EXPECT_FALSE(QFile::exists(ordner.datei("tmp.svg")));
}

// "Kurzinfo" and its derivative request read the input bar as its own
// "f(x)" of "beliebig" reads it: blanks and all. A number with a blank that
// parts no thousands and two runs with no operator between are refused
// with the very message of "f(x)", naming them as typed, and nothing is
// analysed, drawn or sent; a sound term is analysed and sent as read.
TEST_F(KurzinfoTest, LiestDieEingabeleisteWieFx)
{
    shellZustand().nutzerNamen[1] = QStringLiteral("a");
    shellZustand().nutzerDefinitionen[1] = QStringLiteral("4");
    Form10* beliebig = form10Oeffnen();
    ASSERT_NE(beliebig, nullptr);
    // What "f(x)" does with the bar: the messages, and the term drawn.
    auto fx = [&](const char* bar) {
        eingabeTextSetzen(QString::fromUtf8(bar));
        hinweise.clear();
        plotaufrufe().clear();
        beliebig->graphZeichnen();
        return std::pair{hinweise, plotaufrufe()};
    };
    // The refusals, as "f(x)" words them (the number or the run as typed).
    const auto& abgelehnt = kxtest::leistenablehnungen;
    for (const char* sprache : {"german", "english"}) {
        kxtest::spracheSetzen(QString::fromLatin1(sprache));
        const bool en = englischeOberflaeche();
        for (const auto& r : abgelehnt) {
            SCOPED_TRACE(std::string(r.leiste) + " " + sprache);
            const auto [fxMeldungen, fxPlots] = fx(r.leiste);
            ASSERT_EQ(fxMeldungen.size(), 1);
            // The sentence starts so; a suggestion may follow.
            EXPECT_TRUE(fxMeldungen.front().startsWith(QString::fromUtf8(en ? r.en : r.de)))
                << fxMeldungen.front().toStdString();
            EXPECT_TRUE(fxPlots.empty());

            QFile::remove(ordner.datei("funktion.txt"));
            hinweise.clear();
            blattZustand().ausgabeZiel = 1;
            Form20* f = ok(r.leiste);
            EXPECT_EQ(hinweise, fxMeldungen);
            EXPECT_TRUE(f->inhalt(1).isEmpty());
            EXPECT_TRUE(f->inhalt(2).isEmpty());
            EXPECT_EQ(blattZustand().ausgabeZiel, 1);
            // No derivative is asked for.
            EXPECT_FALSE(QFile::exists(ordner.datei("funktion.txt")));
        }
    }
    kxtest::spracheSetzen(QStringLiteral("german"));

    // The plainest terms: "f(x)" draws them and the report analyses and
    // sends them as read.
    {
        const auto [m, plots] = fx(" y = x^2");
        EXPECT_TRUE(m.isEmpty());
        ASSERT_EQ(plots.size(), 1u);
        EXPECT_EQ(plots[0].term, "X^2");
        hinweise.clear();
        Form20* f = ok(" y = x^2");
        EXPECT_TRUE(hinweise.isEmpty()) << hinweise.join('\n').toStdString();
        EXPECT_EQ(f->windowTitle(), "y = x^2");
        EXPECT_EQ(QByteArray(dateiBytes(ordner.datei("funktion.txt"))), "X^2\r\n 1 \r\n");
        EXPECT_EQ(f->inhalt(4), kErsteAbleitung + "2*x\r\n");
    }
    {
        // Blanks around the operators part nothing: x^2 - 4 is x^2-4, with
        // its zeros at -2 and 2.
        const auto [m, plots] = fx(" y = x^2 - 4");
        EXPECT_TRUE(m.isEmpty());
        ASSERT_EQ(plots.size(), 1u);
        EXPECT_EQ(plots[0].beschriftung, "x^2-4");
        hinweise.clear();
        Form20* f = ok(" y = x^2 - 4");
        EXPECT_TRUE(hinweise.isEmpty()) << hinweise.join('\n').toStdString();
        EXPECT_EQ(f->windowTitle(), "y = x^2-4");
        for (const double x : {-2.0, 2.0})
            EXPECT_TRUE(f->inhalt(1).contains(QString::number(x, 'f', 4))) << f->inhalt(1).toStdString();
        EXPECT_FALSE(f->inhalt(1).contains(QStringLiteral("2.2913"))) << f->inhalt(1).toStdString();
        EXPECT_EQ(QByteArray(dateiBytes(ordner.datei("funktion.txt"))), "X^2-4\r\n 1 \r\n");
    }
    {
        // A user constant: "f(x)" draws the term with the constant's value;
        // the report computes without constants and names it, German and
        // English, and sends nothing.
        const auto [m, plots] = fx(" y = x^2 - a");
        EXPECT_TRUE(m.isEmpty());
        ASSERT_EQ(plots.size(), 1u);
        for (const char* sprache : {"german", "english"}) {
            kxtest::spracheSetzen(QString::fromLatin1(sprache));
            QFile::remove(ordner.datei("funktion.txt"));
            hinweise.clear();
            ok(" y = x^2 - a");
            EXPECT_EQ(hinweise, QStringList{englischeOberflaeche()
                                                ? QStringLiteral("The term \"x^2 - a\" cannot be evaluated: \"a\" is a "
                                                                 "constant; this window computes without constants.")
                                                : QString::fromUtf8("Der Term \u201Ex^2 - a\u201C kann nicht ausgewertet "
                                                                    "werden: \u201Ea\u201C ist eine Konstante; dieses "
                                                                    "Fenster rechnet ohne Konstanten.")});
            EXPECT_FALSE(QFile::exists(ordner.datei("funktion.txt")));
        }
        kxtest::spracheSetzen(QStringLiteral("german"));
    }
}

TEST_F(KurzinfoTest, OhneHakenNurDasKoordinatensystem)
{
    Form20* f = bericht();
    for (int n = 1; n <= 3; ++n)
        f->kontroll(n)->setChecked(false);
    ok("x^3-3x");
    const QImage bild = f->canvas()->bild();

    // The same coordinate system drawn alone on a picture of that size.
    BildCanvas allein(bild.size());
    renderZustand().ziele.anmelden(ziel::bericht, &allein);
    double u = 1, r = 1;
    KoordinatensystemZeichnen(u, r, 0, 0, 0, 0, ziel::bericht);
    EXPECT_EQ(bild, allein.bild());

    // With the graphs ticked the pictures differ.
    renderZustand().ziele.anmelden(ziel::bericht, f->canvas());
    f->kontroll(1)->setChecked(true);
    ok("x^3-3x");
    EXPECT_NE(f->canvas()->bild(), allein.bild());
}

TEST_F(KurzinfoTest, FensterZuNimmtDieAnfrageZurueck)
{
    QFile halt(ordner.datei("halt"));
    ASSERT_TRUE(halt.open(QIODevice::WriteOnly));
    blattZustand().ausgabeZiel = 4;
    eingabeTextSetzen(QStringLiteral("x^2"));
    Form20* f = bericht();
    EXPECT_TRUE(blattZustand().offen(QStringLiteral("6")));
    EXPECT_EQ(zielCanvas(ziel::bericht), f->canvas());
    f->befehl(2)->click();
    EXPECT_EQ(blattZustand().ausgabeZiel, 5);
    EXPECT_TRUE(ableitungWartet(Ableitungsanforderer::Form20));

    f->befehl(1)->click();
    QApplication::processEvents();
    EXPECT_FALSE(ableitungWartet(Ableitungsanforderer::Form20));
    EXPECT_EQ(blattZustand().ausgabeZiel, 4);
    EXPECT_FALSE(blattZustand().offen(QStringLiteral("6")));
    EXPECT_EQ(zielCanvas(ziel::bericht), nullptr);
    QFile::remove(ordner.datei("halt"));
}

TEST_F(KurzinfoTest, KopierenLegtTextUndBildAb)
{
    Form20* f = ok(" y = x^2");
    f->befehl(3)->click();
    const QMimeData* d = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->hasImage());
    EXPECT_EQ(qvariant_cast<QImage>(d->imageData()).size(), f->canvas()->bild().size());
    const QString soll = " y = x^2\r\n" + kErsteAbleitung + "2*x\r\n" + kZweiteAbleitung + "2" + "Nullstellen:\r\n" + f->inhalt(1)
                         + "Extrema:\r\n" + f->inhalt(2) + "Wendepunkte:\r\n" + f->inhalt(3);
    EXPECT_EQ(d->text(), soll);
}

// ---- the web page ----

// A report in a fixed state: the texts of "OK" for x^3-3x.
Kurzinfotexte festerBericht()
{
    Kurzinfotexte b;
    b.titel = QStringLiteral("y = x^3-3x");
    b.text1 = QStringLiteral("     x           f(x)\r\n\r\n -1.7321      0.0000\r\n  0.0000      0.0000\r\n"
                             "  1.7321      0.0000\r\n");
    b.text2 = QStringLiteral("      x          f(x)\r\n\r\nH -1.000      2.000\r\nT  1.000     -2.000\r\n");
    b.text3 = QStringLiteral("      x         f(x)\r\n\r\n  0.000     0.000\r\n");
    b.text4 = kErsteAbleitung + "3*x^2-3\r\n";
    b.text5 = kZweiteAbleitung + "6*x";
    b.text8 = QStringLiteral("zentral");
    b.text9 = QStringLiteral("+ :  nicht gefunden\r\n- :  nicht gefunden");
    return b;
}

TEST_F(KurzinfoTest, SeiteUndBildWieDieGoldenenDateien)
{
    const Kurzinfotexte b = festerBericht();
    ASSERT_TRUE(kurzinfoSeiteSchreibenUndZeigen("X^3-3*X", b, nullptr));
    EXPECT_EQ(geoeffnet, QStringList{ordner.datei("html.htm")});
    const QByteArray seite = dateiBytes(ordner.datei("html.htm"));
    const QByteArray svg = dateiBytes(ordner.datei("tmp.svg"));
    goldenVergleichen(seite.toStdString(), QStringLiteral("analysis/data/kurzinfo.htm"));
    goldenVergleichen(svg.toStdString(), QStringLiteral("analysis/data/kurzinfo.svg"));
    EXPECT_EQ(zeilen(svg.toStdString()).at(2),
              "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"501\" height=\"413\" >");
    zeilenendenPruefen(svg.toStdString());
    // The picture is read as an SVG document.
    QSvgRenderer leser(svg);
    EXPECT_TRUE(leser.isValid());

    // A term with an asymptote and a pole: both are drawn into the picture.
    Kurzinfotexte p = b;
    p.text4 = kErsteAbleitung + "1-1/x^2\r\n";
    p.text5 = kZweiteAbleitung + "2/x^3";
    ASSERT_TRUE(kurzinfoSeiteSchreibenUndZeigen("X+1/X", p, nullptr));
    const std::string polSvg = dateiBytes(ordner.datei("tmp.svg")).toStdString();
    goldenVergleichen(polSvg, QStringLiteral("analysis/data/kurzinfo_pol.svg"));
    EXPECT_NE(polSvg.find("<!-- Beginn Asymptote von f(x) -->"), std::string::npos);
    EXPECT_NE(polSvg.find("<!-- Beginn Polstelle von f(x) -->"), std::string::npos);

    // The picture does not depend on the report's interval.
    blattZustand().einheit = 3;
    blattZustand().verschiebungX = -4;
    ASSERT_TRUE(kurzinfoSeiteSchreibenUndZeigen("X^3-3*X", b, nullptr));
    EXPECT_EQ(dateiBytes(ordner.datei("tmp.svg")), svg);
}

TEST_F(KurzinfoTest, BildNichtSchreibbarKeineSeite)
{
    // A folder where the picture should go: the failure is told with the
    // file's name, no page is written and no browser started.
    ASSERT_TRUE(QDir(ordner.pfad()).mkdir(QStringLiteral("tmp.svg")));
    EXPECT_FALSE(kurzinfoSeiteSchreibenUndZeigen("X", festerBericht(), nullptr));
    ASSERT_EQ(hinweise.size(), 1);
    EXPECT_TRUE(hinweise.front().startsWith("Das Bild konnte nicht geschrieben werden:"));
    EXPECT_TRUE(hinweise.front().contains("tmp.svg"));
    EXPECT_FALSE(QFile::exists(ordner.datei("html.htm")));
    EXPECT_TRUE(geoeffnet.isEmpty());
}

std::vector<std::string> datenzeile(const std::vector<std::string>& seite)
{
    auto it = std::find(seite.begin(), seite.end(), "</TR>");
    it = std::find(it, seite.end(), "<TR>");
    return {it + 1, seite.end() - 4};
}

QString listing(int n)
{
    QString t;
    for (int i = 1; i <= n; ++i)
        t += QStringLiteral(" %1.000\r\n").arg(i);
    return t;
}

TEST(Kurzinfoseite, SpaltenHabenGleichVieleEintraege)
{
    const struct {
        int a, b, c;
        std::vector<std::string> soll;
    } faelle[] = {
        {0, 0, 0, {"<TD></TD>", "<TD>", "</TD>", "<TD>", "</TD>"}},
        {2, 5, 0,
         {"<TD><TT>&nbsp;1.000</TT><BR>", "<TT>&nbsp;2.000</TT><BR>", "<TT>&nbsp;</TT><BR>",
          "<TT>&nbsp;</TT><BR>", "<TT>&nbsp;</TT><BR>", "</TD>", "<TD>", "<TT>&nbsp;1.000</TT><BR>",
          "<TT>&nbsp;2.000</TT><BR>", "<TT>&nbsp;3.000</TT><BR>", "<TT>&nbsp;4.000</TT><BR>",
          "<TT>&nbsp;5.000</TT><BR>", "</TD>", "<TD>", "<TT>&nbsp;</TT><BR>", "<TT>&nbsp;</TT><BR>",
          "<TT>&nbsp;</TT><BR>", "<TT>&nbsp;</TT><BR>", "<TT>&nbsp;</TT><BR>", "</TD>"}},
    };
    for (const auto& f : faelle) {
        Kurzinfotexte b;
        b.text1 = listing(f.a);
        b.text2 = listing(f.b);
        b.text3 = listing(f.c);
        EXPECT_EQ(datenzeile(kurzinfoSeiteZeilen(b)), f.soll) << f.a << " " << f.b << " " << f.c;
    }

    // A long listing keeps every line, and text after the last line end
    // is not taken.
    Kurzinfotexte b;
    b.text2 = listing(150) + QStringLiteral("Rest");
    const auto z = datenzeile(kurzinfoSeiteZeilen(b));
    EXPECT_EQ(std::count(z.begin(), z.end(), "<TT>&nbsp;150.000</TT><BR>"), 1);
    EXPECT_EQ(z.size(), 3 * 150 + 6 - 1);
}

TEST(Kurzinfoseite, TexteWerdenMaskiertMathMLNicht)
{
    ShellZustand& sh = shellZustand();
    Kurzinfotexte b;
    b.titel = QStringLiteral("y = (x<1)&x");
    b.text4 = kErsteAbleitung + "a<b\r\n";
    b.text8 = QStringLiteral("A&B");
    b.text9 = QStringLiteral("+ : <1>\r\n- : 2");
    const auto z = kurzinfoSeiteZeilen(b);
    EXPECT_EQ(z.at(14), "y = (x&lt;1)&amp;x ");
    EXPECT_EQ(z.at(26), "<P>Asymptote:  + : &lt;1&gt; &nbsp;&nbsp;&nbsp; - : 2");
    EXPECT_EQ(z.at(27), "<P>Symmetrie: A&amp;B");
    EXPECT_EQ(z.at(31), "<P>" + toCp1252(kErsteAbleitung) + "a&lt;b\r\n");
    EXPECT_EQ(z.at(10), "<BODY BGCOLOR = \"" + farbText(sh.farbeHtmlHintergrund) + "\">");

    b.mathml = true;
    b.titel = QStringLiteral("y = x^2");
    EXPECT_EQ(kurzinfoSeiteZeilen(b).at(14), MathMLText("y = x^2 "));
}

TEST_F(KurzinfoTest, HtmlNimmtDenTermDerEingabeleiste)
{
    Druckprotokoll drucker;
    Form20* f = ok("x^3-3x");
    f->befehl(4)->click();
    ASSERT_EQ(drucker.jobs().size(), 1u);

    eingabeTextSetzen(QStringLiteral(" y = x ^2"));
    f->command1()->click();
    EXPECT_EQ(f->windowTitle(), "y = x^2");
    EXPECT_EQ(f->kurzinfoTerm(), "X^2");
    EXPECT_EQ(geoeffnet.size(), 1);
    EXPECT_TRUE(dateiBytes(ordner.datei("html.htm")).contains("y = x^2 \r\n"));
    f->befehl(4)->click();
    ASSERT_EQ(drucker.jobs().size(), 2u);

    // The printed graph is that of x^2: the same as after "OK" for x^2.
    ok("x^2");
    f->befehl(4)->click();
    const std::vector<Aufgenommenerjob> jobs = drucker.jobs();
    ASSERT_EQ(jobs.size(), 3u);
    auto graph = [&](size_t j) { return jobs[j].strecken(shellZustand().farbeGraph.farbe()); };
    EXPECT_FALSE(graph(1).empty());
    EXPECT_EQ(graph(1), graph(2));
    EXPECT_NE(graph(0), graph(1));
}

// ---- the printout ----

TEST_F(KurzinfoTest, TextblockAufDemProtokoll)
{
    AufzeichnungsCanvas c;
    Kurzinfotexte b = festerBericht();
    std::vector<QString> reihen;
    for (int i = 1; i <= 20; ++i)
        reihen.push_back(QStringLiteral("Reihe %1").arg(i));
    KurzinfoDrucken(c, b, QStringLiteral(" y = x^3-3x"), reihen);

    const auto texte = c.nur(AufzeichnungsCanvas::Art::Text);
    ASSERT_FALSE(texte.empty());
    EXPECT_EQ(texte[0].text, "Kurvendiskussion:  y = x^3-3x ");
    EXPECT_EQ(texte[0].a, QPointF(125, -5));
    EXPECT_EQ(texte[0].schrift, (Schrift{"Courier New", 14, true, false, true}));
    // The legend in the curves' colours.
    EXPECT_EQ(texte[1].text, "f(x)");
    EXPECT_EQ(texte[1].a, QPointF(125, 455));
    EXPECT_EQ(texte[1].farbe, shellZustand().farbeGraph.farbe());
    EXPECT_EQ(texte[3].a, QPointF(225, 455));
    EXPECT_EQ(texte[4].text, "Ableitungen:");
    EXPECT_EQ(texte[4].a, QPointF(125, 480));
    EXPECT_EQ(texte[5].text, kErsteAbleitung + "3*x^2-3");
    EXPECT_EQ(texte[6].text, kZweiteAbleitung + "6*x");
    // Symmetry and asymptotes side by side.
    EXPECT_EQ(texte[7].text, "Symmetrie: ");
    EXPECT_EQ(texte[8].text, "zentral");
    EXPECT_GT(texte[8].a.x(), 125);
    EXPECT_EQ(texte[9].text, "Asymptoten:");
    EXPECT_EQ(texte[9].a, QPointF(380, texte[7].a.y()));
    EXPECT_EQ(texte[10].text, "+ :  nicht gefunden- :  nicht gefunden");

    // Rows 1 to 15 only, one below the other.
    QStringList reihenGedruckt;
    for (const auto& t : texte)
        if (t.text.startsWith("Reihe"))
            reihenGedruckt << t.text;
    EXPECT_EQ(reihenGedruckt.size(), 15);
    EXPECT_EQ(reihenGedruckt.last(), "Reihe 15");

    // The frame in line width 3 around the page less its margins.
    const double W = c.seiteBreiteCm(), H = c.seiteHoeheCm();
    std::vector<QLineF> rahmen;
    for (const auto& l : c.nur(AufzeichnungsCanvas::Art::Linie))
        if (l.strichbreite == 3)
            rahmen.emplace_back(l.a, l.b);
    const std::vector<QLineF> soll = {{115, -15, 115, 30 * H - 125},
                                      {115, -15, 30 * W + 15, -15},
                                      {115, 30 * H - 125, 30 * W + 15, 30 * H - 125},
                                      {30 * W + 15, -15, 30 * W + 15, 30 * H - 125}};
    EXPECT_EQ(rahmen, soll);

    // With print corrections the text block is stretched, the lines and
    // the frame are not.
    shellZustand().druckKorrekturX = 0.8;
    shellZustand().druckKorrekturY = 1.2;
    AufzeichnungsCanvas korrigiert;
    KurzinfoDrucken(korrigiert, b, QString(), {});
    const auto m = korrigiert.nur(AufzeichnungsCanvas::Art::Massstab);
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(m[0].massstab, (Massstab{65, -15, 65 + 24 * W, -15 + 36 * H}));
    EXPECT_EQ(m[1].massstab, (Massstab{65, -15, 65 + 30 * W, -15 + 30 * H}));
    shellZustand().druckKorrekturX = shellZustand().druckKorrekturY = 0;

    // Without ticks the legend is empty.
    b.kontroll1 = b.kontroll2 = b.kontroll3 = false;
    AufzeichnungsCanvas ohne;
    KurzinfoDrucken(ohne, b, QString(), {});
    EXPECT_EQ(ohne.nur(AufzeichnungsCanvas::Art::Text).at(1).text, "Ableitungen:");
}

TEST_F(KurzinfoTest, GedrucktesBildWieAufDemSchirm)
{
    Druckprotokoll drucker;
    Form20* f = ok("x^2", "0", "16");
    f->befehl(4)->click();
    // Another window changes the shared scale and shifts.
    BlattZustand& z = blattZustand();
    z.einheit = 5;
    z.verschiebungX = 3;
    z.verschiebungY = 2;
    f->befehl(4)->click();
    const std::vector<Aufgenommenerjob> jobs = drucker.jobs();
    ASSERT_EQ(jobs.size(), 2u);
    EXPECT_FALSE(jobs[0].strecken().empty());
    EXPECT_EQ(jobs[0].strecken(), jobs[1].strecken());

    // The picture's page: 2 cm and 1.5 cm margins, so that the sheet's
    // pixel (125, 30) lies there, 30 pixels a centimetre: the title
    // "Kurvendiskussion: ..." written at (125, -5) starts 2 cm from the
    // paper's left edge and 1.5 - 35 / 30 cm from its top.
    const auto texte = jobs[0].nur(Druckeintrag::Art::Text);
    ASSERT_FALSE(texte.empty());
    EXPECT_TRUE(texte[0].text.startsWith(QStringLiteral("Kurvendiskussion:")));
    const int dpi = jobs[0].aufloesung;
    EXPECT_NEAR(texte[0].ecke.x(), jobs[0].seite.left() + cmAlsPixel(2, dpi), 1);
    EXPECT_NEAR(texte[0].ecke.y(), jobs[0].seite.top() + cmAlsPixel(1.5 - 35.0 / 30, dpi), 2);
}

TEST_F(KurzinfoTest, DruckOhneDruckerWirdGemeldet)
{
    Druckprotokoll drucker;
    drucker.vorhanden(false);
    Form20* f = bericht();
    f->befehl(4)->click();
    EXPECT_TRUE(drucker.jobs().empty());
    EXPECT_EQ(drucker.meldungen, QStringList{keinDruckerText()});
}

TEST_F(KurzinfoTest, PdfDruckEineSeite)
{
    PdfDrucker drucker;
    Form20* f = ok("x^3-3x");
    f->befehl(4)->click();
    ASSERT_EQ(drucker.dateien().size(), 1);
    const QByteArray pdf = dateiBytes(drucker.dateien().front());
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    EXPECT_EQ(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page "), 1)
        << "pages";
    EXPECT_TRUE(drucker.meldungen.isEmpty());
}

TEST_F(KurzinfoTest, OhneDruckerEinePdfSeiteImArbeitsordner)
{
    OhneDrucker ohne;
    Form20* f = ok("x^2");
    f->befehl(4)->click();
    EXPECT_EQ(ohne.vorschlaege, QStringList{QStringLiteral("y = x^2.pdf")});
    ASSERT_EQ(ohne.pdfDateien().size(), 1);
    const QByteArray pdf = dateiBytes(ohne.pdfDateien().front());
    EXPECT_EQ(pdfSeiten(pdf), 1);
    // The picture's curves and the text block.
    const QByteArray inhalt = pdfInhalt(pdf);
    EXPECT_GT(pdfStrecken(inhalt), 100);
    EXPECT_GT(inhalt.count("BT\n"), 5);
    EXPECT_TRUE(ohne.meldungen.isEmpty());

    ohne.abbrechen = true;
    f->befehl(4)->click();
    EXPECT_EQ(ohne.pdfDateien().size(), 1);
    EXPECT_TRUE(ohne.meldungen.isEmpty());
    EXPECT_TRUE(hinweise.isEmpty());
}

} // namespace


// The four listing windows as a user drives them, and their listings as
// web pages.
#include "analyse_testhilfe.h"
#include "zahlfeldtabelle.h"
#include "analysis/Eingabeterm.h"
#include "analysis/Ergebnisseite.h"
#include "analysis/Suchfenster.h"
#include "sheets/BlattZustand.h"
#include "shell/Befehle.h"
#include "shell/Kleinfenster.h"
#include "shell/Rueckfrage.h"
#include "shell/Textseite.h"
#include "termui/Eingabeleiste.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace kx;
using namespace kxtest;

namespace {

class SuchfensterTest : public AnalyseTest {
protected:
    void SetUp() override
    {
        AnalyseTest::SetUp();
        shellZustand().farbeHtmlHintergrund = {255, 255, 0};
        shellZustand().browserEinstellung = Profilwert("Standard");
        setzeSeitenOeffner([this](const QString& pfad) {
            geoeffnet << pfad;
            return true;
        });
        setzeShellMeldung([this](QMessageBox::Icon, const QString& titel, const QString&) { meldungen << titel; });
        setzeNachrichtenersatz([this](QMessageBox& box) {
            meldungen << box.text();
            return QMessageBox::Ok;
        });
    }
    void TearDown() override
    {
        setzeNachrichtenersatz({});
        setzeShellMeldung({});
        setzeSeitenOeffner({});
        AnalyseTest::TearDown();
    }

    template <class T>
    T* oeffnen(const char* name, const char* eingabe)
    {
        eingabeTextSetzen(QString::fromUtf8(eingabe));
        return qobject_cast<T*>(Fensterregister::instanz().aktivieren(QString::fromLatin1(name)));
    }
    QByteArray seite() const { return dateiBytes(ordner.datei("html.htm")); }

    kxtest::Arbeitsordner ordner;
    QStringList geoeffnet;
    QStringList meldungen;
    LocaleWahl deutschGewaehlt{deutsch()};
};

QByteArray nullstellenSeite()
{
    QFile f(KX_FIXTURE("analysis/data/nullstellen.htm"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST_F(SuchfensterTest, NullstellenfensterRechnetUndZeigtDieSeite)
{
    auto* f = oeffnen<Form23>("Form23", " y = x^2-4");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->stellen(), 3);
    EXPECT_EQ(f->hBildlauf1()->maximum(), 8);
    EXPECT_EQ(f->text(4)->text(), "0,1");
    f->findChild<QPushButton*>("Command1")->click();
    EXPECT_EQ(f->windowTitle(), " y = x^2-4");
    EXPECT_EQ(f->liste(), QStringLiteral("      x         f(x)   \r\n"
                                         "    -2.000      0.000          \r\n"
                                         "     2.000      0.000          \r\n"));
    EXPECT_EQ(f->text1()->toPlainText(), QString(f->liste()).replace("\r\n", "\n"));
    EXPECT_EQ(blattZustand().ausgabeZiel, 1);

    f->findChild<QPushButton*>("Command3")->click();
    EXPECT_EQ(seite(), nullstellenSeite());
    ASSERT_EQ(geoeffnet.size(), 1);
    EXPECT_EQ(geoeffnet[0], ordner.datei("html.htm"));

    // "-" empties the listing; the page then has no entries.
    f->findChild<QPushButton*>("Befehl3")->click();
    EXPECT_TRUE(f->text1()->toPlainText().isEmpty());
    f->findChild<QPushButton*>("Command3")->click();
    EXPECT_TRUE(seite().contains("<TR>\r\n<TD>\r\n</TD>\r\n<TD>\r\n</TD>\r\n</TR>"));
}

// Zeros one scan step apart are all listed: the zero of each change of sign
// is refined between the two scan points whose signs differ, in German and
// in English, under both number settings.
TEST_F(SuchfensterTest, NullstellenEinenSchrittAuseinander)
{
    const struct {
        const char* term;
        std::vector<double> nullstellen;
    } faelle[] = {
        {" y = x^3-0,01x", {-0.1, 0, 0.1}},
        {" y = x^2-0,09", {-0.3, 0.3}},
        {" y = (x-0,1)^2", {0.1}},
    };
    // The number settings and the language as they were, after the table.
    const kxtest::LocaleWahl vorherigeZahlen{QLocale()};
    const kxtest::SpracheWahl vorherigeSprache(englischeOberflaeche());
    unterJederEinstellung([&] {
        for (const auto& fall : faelle) {
            SCOPED_TRACE(fall.term);
            Fensterregister::instanz().schliessen(QStringLiteral("Form23"));
            const QByteArray term =
                QString::fromUtf8(fall.term).replace(QLatin1Char(','), QLocale().decimalPoint()).toUtf8();
            auto* f = oeffnen<Form23>("Form23", term.constData());
            ASSERT_NE(f, nullptr);
            f->findChild<QPushButton*>("Command1")->click();
            // The x column of every line below the head.
            std::vector<double> gelistet;
            const QStringList zeilen = f->liste().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
            for (qsizetype i = 1; i < zeilen.size(); ++i)
                gelistet.push_back(gezeigteZahl(zeilen[i].trimmed().section(QLatin1Char(' '), 0, 0)));
            ASSERT_EQ(gelistet.size(), fall.nullstellen.size()) << f->liste().toStdString();
            for (size_t i = 0; i < gelistet.size(); ++i)
                EXPECT_NEAR(gelistet[i], fall.nullstellen[i], 0.0005);
        }
    });
}

// A step of 0 says at once that nothing was found; a scan of more than a
// million steps is refused, and the listing of the run before goes.
TEST_F(SuchfensterTest, SchrittweitenDesNullstellenfensters)
{
    auto* f = oeffnen<Form23>("Form23", " y = x^2-4");
    ASSERT_NE(f, nullptr);
    f->text(4)->setText("0,00001");
    f->berechnen();
    EXPECT_TRUE(f->liste().isEmpty());
    EXPECT_TRUE(f->text1()->toPlainText().isEmpty());
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_EQ(meldungen[0],
              "Zu viele Schritte: Das Intervall ist zu groß oder die Schrittweite zu klein (Xmin, Xmax, Step).");
    f->text(4)->setText("0,0001");
    f->berechnen();
    EXPECT_EQ(meldungen.size(), 1);
    EXPECT_TRUE(f->liste().contains("    -2.000      0.000"));
}

// Every number box a listing window reads: a number beyond the range and a
// step that steps nowhere are refused naming the box, where a step of 0 was
// answered "no zeros" and a bound of 1E999 read as an endless interval. The
// listing of the run before goes.
TEST_F(SuchfensterTest, ZahlfelderWerdenMitIhremNamenAbgelehnt)
{
    for (const char* name : {"Form23", "Form22", "Form25", "Form13"}) {
        auto* f = oeffnen<Suchfenster>(name, " y = x^3-3x");
        ASSERT_NE(f, nullptr) << name;
        // The zeros are searched upwards; the table counts down as well.
        const bool nurAufwaerts = QLatin1String(name) == QLatin1String("Form23");
        // A box that holds no number (1e999 lies beyond the numbers) is
        // refused before the search and leaves the listing; a step the
        // search cannot take is refused by the search, which empties it.
        struct Fall {
            int feld;
            const char* text;
            QString meldung;
            bool listeBleibt;
        };
        auto keineZahl = [](const char* feld, const char* text) {
            return QString::fromUtf8("%1: \u201E%2\u201C ist keine Zahl.").arg(QString::fromUtf8(feld), QString::fromUtf8(text));
        };
        std::vector<Fall> faelle = {{2, "1e999", zahlZuGrossText(QStringLiteral("Xmin")), true},
                                    {2, "-1E999", zahlZuGrossText(QStringLiteral("Xmin")), true},
                                    {3, "1e999", zahlZuGrossText(QStringLiteral("Xmax")), true}};
        if (f->text(4)) {
            faelle.push_back({4, "0", schrittweiteText(QStringLiteral("Step"), nurAufwaerts), false});
            faelle.push_back({4, "1e999", zahlZuGrossText(QStringLiteral("Step")), true});
            faelle.push_back({4, "1/0", keineZahl("Step", "1/0"), true});
            if (nurAufwaerts)
                faelle.push_back({4, "-0,1", schrittweiteText(QStringLiteral("Step"), true), false});
        }
        for (const Fall& fall : faelle) {
            SCOPED_TRACE(std::string(name) + " " + fall.text);
            const QString vorher = f->text(fall.feld)->text();
            f->berechnen();
            ASSERT_FALSE(f->liste().isEmpty());
            meldungen.clear();
            f->text(fall.feld)->setText(QString::fromLatin1(fall.text));
            f->berechnen();
            ASSERT_EQ(meldungen.size(), 1);
            EXPECT_EQ(meldungen[0], fall.meldung);
            EXPECT_EQ(f->liste().isEmpty(), !fall.listeBleibt);
            EXPECT_EQ(f->text1()->toPlainText().isEmpty(), !fall.listeBleibt);
            f->text(fall.feld)->setText(vorher);
        }
    }
    // In English the boxes keep their names.
    kxtest::spracheSetzen(QStringLiteral("english"));
    auto* f = oeffnen<Form23>("Form23", " y = x^3-3x");
    meldungen.clear();
    f->text(4)->setText("0");
    f->berechnen();
    EXPECT_EQ(meldungen, QStringList{QStringLiteral("The step \"Step\" must be greater than 0.")});
    meldungen.clear();
    f->text(4)->setText("0,1");
    f->text(2)->setText("1e999");
    f->berechnen();
    EXPECT_EQ(meldungen, QStringList{QStringLiteral("The number in the box \"Xmin\" is too large.")});
    kxtest::spracheSetzen(QStringLiteral("german"));
}

TEST_F(SuchfensterTest, UnlesbarerTermWirdGemeldet)
{
    // The listing of the term before goes with it.
    for (const char* name : {"Form23", "Form22", "Form25", "Form13"}) {
        meldungen.clear();
        auto* f = oeffnen<Suchfenster>(name, " y = x^3-3x");
        ASSERT_NE(f, nullptr) << name;
        f->berechnen();
        ASSERT_FALSE(f->liste().isEmpty()) << name;
        eingabeTextSetzen(QStringLiteral(" y = 2^-x"));
        f->berechnen();
        EXPECT_TRUE(f->liste().isEmpty()) << name;
        EXPECT_TRUE(f->text1()->toPlainText().isEmpty()) << name;
        ASSERT_EQ(meldungen.size(), 1) << name;
        EXPECT_TRUE(meldungen[0].contains("2^-x")) << name;
    }
}

// A word the term language does not know is named, with the known word
// meant where one is close, instead of pointing to the operators; a fault of
// the operators or brackets still points there, and a term too long says so.
TEST_F(SuchfensterTest, UnbekanntesWortWirdGenannt)
{
    QString summe = QStringLiteral("x");
    for (int k = 2; k <= 106; ++k)
        summe += QStringLiteral("+x");
    const QString wort = QString::fromUtf8("Der Term \u201E%1\u201C kann nicht ausgewertet werden: Das Wort "
                                           "\u201E%2\u201C ist unbekannt.");
    const QString gemeint = QString::fromUtf8(" Meinten Sie \u201E%1\u201C?");
    const QString zeichen = QString::fromUtf8("Der Term \u201E%1\u201C kann nicht ausgewertet werden. Bitte prüfen "
                                              "Sie Rechenzeichen und Klammern, z. B. 2^(-x) statt 2^-x.");
    const struct {
        QString term;
        QString meldung;
    } faelle[] = {
        {QStringLiteral("sqrt(x)"), wort.arg(QStringLiteral("sqrt(x)"), QStringLiteral("sqrt")) + gemeint.arg("sqr")},
        {QStringLiteral("wurzel(x)"),
         wort.arg(QStringLiteral("wurzel(x)"), QStringLiteral("wurzel")) + gemeint.arg("sqr")},
        {QStringLiteral("Sinus(x)"),
         wort.arg(QStringLiteral("Sinus(x)"), QStringLiteral("Sinus")) + gemeint.arg("sin")},
        {QStringLiteral("x+tann(x)"),
         wort.arg(QStringLiteral("x+tann(x)"), QStringLiteral("tann")) + gemeint.arg("tan")},
        {QStringLiteral("abc*x"), wort.arg(QStringLiteral("abc*x"), QStringLiteral("abc")) + gemeint.arg("abs")},
        {QStringLiteral("x*hallo"), wort.arg(QStringLiteral("x*hallo"), QStringLiteral("hallo"))},
        {QStringLiteral("2^-x"), zeichen.arg(QStringLiteral("2^-x"))},
        {QStringLiteral("x*()"), zeichen.arg(QStringLiteral("x*()"))},
        {QStringLiteral("x+*2"), zeichen.arg(QStringLiteral("x+*2"))},
        // Words run together are read as the language reads them.
        {QStringLiteral("sinx+"), zeichen.arg(QStringLiteral("sinx+"))},
        {summe, TermfehlerText(summe, Termbefund::ZuLang, {}, lesarten::funktion)},
    };
    auto* f = oeffnen<Form13>("Form13", " y = x");
    ASSERT_NE(f, nullptr);
    for (const auto& fall : faelle) {
        meldungen.clear();
        f->berechnen();
        ASSERT_FALSE(f->liste().isEmpty());
        eingabeTextSetzen(QStringLiteral(" y = ") + fall.term);
        f->berechnen();
        EXPECT_EQ(meldungen, QStringList{fall.meldung});
        EXPECT_TRUE(f->liste().isEmpty()) << fall.term.toStdString();
        eingabeTextSetzen(QStringLiteral(" y = x"));
    }
    EXPECT_TRUE(TermfehlerText(summe, Termbefund::ZuLang, {}, lesarten::funktion).contains(QStringLiteral("zu lang")));

    // A user constant's name is no unknown word, also where a window does not
    // read the constants; the fault is then elsewhere.
    shellZustand().nutzerNamen[1] = QStringLiteral("abc");
    shellZustand().nutzerDefinitionen[1] = QStringLiteral("2");
    meldungen.clear();
    eingabeTextSetzen(QStringLiteral(" y = abc*x+"));
    f->berechnen();
    EXPECT_EQ(meldungen, QStringList{zeichen.arg(QStringLiteral("abc*x+"))});
    shellZustand().nutzerNamen[1].clear();
    shellZustand().nutzerDefinitionen[1].clear();

    kxtest::spracheSetzen(QStringLiteral("english"));
    meldungen.clear();
    eingabeTextSetzen(QStringLiteral(" y = sqrt(x)"));
    f->berechnen();
    EXPECT_EQ(meldungen, QStringList{QStringLiteral("The term \"sqrt(x)\" cannot be evaluated: the word \"sqrt\" is "
                                                    "unknown. Did you mean \"sqr\"?")});
    meldungen.clear();
    eingabeTextSetzen(QStringLiteral(" y = 2^-x"));
    f->berechnen();
    EXPECT_EQ(meldungen, QStringList{QStringLiteral("The term \"2^-x\" cannot be evaluated. Please check operators "
                                                    "and brackets, e.g. 2^(-x) instead of 2^-x.")});
    kxtest::spracheSetzen(QStringLiteral("german"));
}

TEST_F(SuchfensterTest, ExtremafensterLiestDasKommaAlsPunkt)
{
    auto* f = oeffnen<Form22>("Form22", " y = (x+7.3)^2");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->hBildlauf1()->maximum(), 6);
    EXPECT_EQ(f->text(4), nullptr);
    f->text(2)->setText("-7,5");
    f->findChild<QPushButton*>("Befehl1")->click();
    EXPECT_EQ(f->liste().split("\r\n").value(2), "T    -7.300       0.000        ");

    eingabeTextSetzen(" y = x^3-3x");
    f->text(2)->setText("-8");
    f->hBildlauf1()->setValue(2);
    EXPECT_EQ(f->bezeichnung3()->text(), "2");
    f->berechnen();
    EXPECT_EQ(f->liste(), "       x         f(x)  \r\n\r\n"
                          "H    -1.00       2.00          \r\n"
                          "T     1.00      -2.00          \r\n");
    f->findChild<QPushButton*>("Command1")->click();
    const QByteArray s = seite();
    EXPECT_TRUE(s.contains("<B><Font Size: +2> Extrema:  y = x^3-3x</B></Font>\r\n"));
    const QByteArray n4 = QByteArray("&nbsp;").repeated(4);
    EXPECT_TRUE(s.contains("<TD><TT>H" + n4 + "-1.00" + n4 + "</TT><BR>\r\n<TT>T" + n4 + "&nbsp;1.00" + n4
                           + "</TT><BR>\r\n</TD>\r\n<TD>\r\n<TT>" + QByteArray("&nbsp;").repeated(3) + "2.00"
                           + QByteArray("&nbsp;").repeated(10) + "</TT><BR>\r\n"))
        << s.toStdString();
}

TEST_F(SuchfensterTest, WendepunktUndWertetabelle)
{
    auto* w = oeffnen<Form25>("Form25", " y = sin(x)");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->hBildlauf1()->maximum(), 4);
    w->findChild<QPushButton*>("Command1")->click();
    EXPECT_EQ(w->liste().count("\r\n"), 2 + 5);

    auto* t = oeffnen<Form13>("Form13", " y = x\u00B2");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->text(4)->text(), "1");
    EXPECT_EQ(t->findChild<QPushButton*>("Command3")->text(), "HTML");
    EXPECT_EQ(t->findChild<QPushButton*>("Command1")->toolTip(), "berechnet die Wertetabelle");
    t->findChild<QPushButton*>("Command1")->click();
    const QStringList z = t->liste().split("\r\n");
    EXPECT_EQ(z.size(), 2 + 17 + 1);
    EXPECT_EQ(z.value(2), "    -8.000       64.000      ");
}

// A term with user constants, which its graph draws, is tabulated with their
// values at every x, as the same term written out is; it was refused as a
// term that cannot be evaluated.
TEST_F(SuchfensterTest, WertetabelleMitNutzerkonstanten)
{
    ShellZustand& z = shellZustand();
    z.nutzerNamen[1] = QStringLiteral("k");
    z.nutzerDefinitionen[1] = QStringLiteral("2,5");
    const struct {
        const char* g;
        const char* ausgeschrieben;
        int nichtDefiniert; // rows
    } faelle[] = {
        {"x^2-k", " y = (x^2-2.5)*2.5", 0},
        // Not defined left of 0, in the table as in the term written out.
        {"sqr(x)", " y = sqr(x)*2.5", 4},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.g);
        z.nutzerNamen[2] = QStringLiteral("g");
        z.nutzerDefinitionen[2] = QString::fromUtf8(f.g);
        meldungen.clear();
        auto* t = oeffnen<Form13>("Form13", f.ausgeschrieben);
        ASSERT_NE(t, nullptr);
        t->text(2)->setText(QStringLiteral("-2"));
        t->text(3)->setText(QStringLiteral("2"));
        t->text(4)->setText(QStringLiteral("0,5"));
        t->findChild<QPushButton*>("Command1")->click();
        const QString erwartet = t->liste();
        ASSERT_EQ(erwartet.count("\r\n"), 2 + 9);
        ASSERT_EQ(erwartet.count("nicht definiert"), f.nichtDefiniert);

        eingabeTextSetzen(QStringLiteral(" y = g*k"));
        t->findChild<QPushButton*>("Command1")->click();
        EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(t->liste(), erwartet);
    }
}

// The page takes at most 100 lines of a listing; the window keeps them all.
TEST_F(SuchfensterTest, SeiteMitHundertZeilen)
{
    QString liste = QStringLiteral("      x        f(x)\r\n\r\n");
    for (int i = 0; i < 150; ++i)
        liste += QStringLiteral("    %1.000       1.000      \r\n").arg(i);
    const std::vector<std::string> z =
        ErgebnisseiteZeilen(liste, "<B><Font Size: +2> Wertetabelle: ", " y = a<b & c>d", {0, 0, 0});
    EXPECT_EQ(z[4], "<BODY BGCOLOR = \"#000000\">");
    EXPECT_EQ(z[6], "<B><Font Size: +2> Wertetabelle:  y = a&lt;b &amp; c&gt;d</B></Font>");
    EXPECT_EQ(std::count_if(z.begin(), z.end(), [](const std::string& s) { return s.find("<TT>") != std::string::npos
                                                                            && s.find("CENTER") == std::string::npos; }),
              200);
    // A last line without CR LF is not read.
    const std::vector<std::string> ohne = ErgebnisseiteZeilen("     1.000       1.000", "", "", {0, 0, 0});
    EXPECT_EQ(ohne[19], "<TD>");
}

TEST_F(SuchfensterTest, FehlenderBrowserWirdGemeldetDieSeiteGeschrieben)
{
    shellZustand().browserEinstellung = Profilwert("/nonexistent/browser");
    auto* f = oeffnen<Form23>("Form23", " y = x^2-4");
    ASSERT_NE(f, nullptr);
    f->berechnen();
    f->alsHtml();
    EXPECT_EQ(meldungen, QStringList{"Browser nicht gefunden"});
    EXPECT_EQ(seite(), nullstellenSeite());
    EXPECT_TRUE(geoeffnet.isEmpty());
}

TEST_F(SuchfensterTest, EnglischeBeschriftungen)
{
    kxtest::spracheSetzen("english");
    auto* f = oeffnen<Form25>("Form25", " y = x^3");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->findChild<QLabel*>("Bezeichnung1")->text(), "Inflection Points:");
    EXPECT_EQ(f->findChild<QLabel*>("Bezeichnung2")->text(), "Signs:");
    EXPECT_EQ(f->findChild<QPushButton*>("Command1")->text(), "&Calculate");
    EXPECT_EQ(f->findChild<QPushButton*>("Command2")->text(), "&Exit");
    auto* t = oeffnen<Form13>("Form13", " y = x");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->findChild<QLabel*>("Bezeichnung1")->text(), "Value Table:");
    // On activation the tool tips turn English, or are cleared when switched off.
    for (int an : {-1, 0}) {
        shellZustand().tooltipsAn = an;
        t->aktiviert();
        EXPECT_EQ(t->findChild<QPushButton*>("Command3")->toolTip(), an ? "Shows the table in HTML " : "") << an;
    }
}

} // namespace

// Printing: the print dialog (sheet choice, copies, quality, orientation,
// the failures that keep it open), print jobs on a PDF printer measured in
// centimetres, and the print-correction factors.
#include "blatt_testhilfe.h"
#include "druck_testhilfe.h"
#include "testhilfe.h"

#include "render/Ausgabeziele.h"
#include "sheets/BlattNeuZeichnen.h"
#include "sheets/Druckauftrag.h"
#include "sheets/Form39.h"
#include "shell/Fensterregister.h"

#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>

#include <cmath>

using namespace kx;

namespace {

// The page contents of a PDF file written by Qt.
QByteArray pdfInhalt(const QString& pfad)
{
    return kxtest::pdfInhalt(kxtest::dateiBytes(pfad));
}

struct PdfLinie {
    double x1, x2, y;  // points from the paper's left and top
};

// The first straight line of the page, in points on the paper: the page
// matrix "a 0 0 d e f cm" applied to "x y m x2 y2 l".
std::optional<PdfLinie> ersteLinie(const QByteArray& inhalt, double seiteHoehePt)
{
    static const QRegularExpression matrix(
        QStringLiteral("([-\\d.]+) 0 0 ([-\\d.]+) ([-\\d.]+) ([-\\d.]+) cm"));
    static const QRegularExpression linie(QStringLiteral("([-\\d.]+) ([-\\d.]+) m\\s+([-\\d.]+) ([-\\d.]+) l"));
    const QString t = QString::fromLatin1(inhalt);
    const auto m = matrix.match(t);
    const auto l = linie.match(t);
    if (!m.hasMatch() || !l.hasMatch())
        return std::nullopt;
    const double a = m.captured(1).toDouble(), d = m.captured(2).toDouble();
    const double e = m.captured(3).toDouble(), f = m.captured(4).toDouble();
    const double x1 = l.captured(1).toDouble(), y1 = l.captured(2).toDouble(), x2 = l.captured(3).toDouble();
    return PdfLinie{e + a * x1, e + a * x2, seiteHoehePt - (f + d * y1)};
}

constexpr double ptProCm = 72 / 2.54;

class DruckTest : public kxtest::BlattTest {
protected:
    void SetUp() override
    {
        BlattTest::SetUp();
        shellZustand().druckKorrekturX = 1;
        shellZustand().druckKorrekturY = 1;
        // The "FX" records of these tests draw one sheet unit along the x
        // axis, from the origin pixel (380, 240) to (410, 240).
        Artregister::instanz().eintragen(Objektart::FX, modusDrucker, [this](const Wiedergabe& w) {
            ++gedruckt;
            gedruckteBlaetter << w.blatt;
            if (Canvas* c = zielCanvas(ziel::drucker))
                c->linie({380, 240}, {410, 240}, Qt::black);
        });
    }
    void TearDown() override
    {
        Artregister::instanz().zuruecksetzen();
        BlattTest::TearDown();
    }

    // Sheet s with one record and its marker, as if its window were open.
    void blattMitLinie(int s)
    {
        BlattObjekte& t = blattZustand().blattObjekte;
        t.setzeAnzahl(s, 1);
        t.setzen(s, 1, 2, Objektart::FX);
        t.setzen(s, 1, 4, 1.0);
        blattZustand().offeneFenster += QString::number(s);
    }

    Form39* dialog()
    {
        return qobject_cast<Form39*>(Fensterregister::instanz().zeigen(QStringLiteral("Form39")));
    }
    bool offen() const
    {
        QApplication::processEvents();
        return Fensterregister::instanz().offen(QStringLiteral("Form39")) != nullptr;
    }

    int gedruckt = 0;
    QList<int> gedruckteBlaetter;
};

TEST_F(DruckTest, LadenWaehltDasNiedrigsteOffeneBlattUndDieVorgaben)
{
    blattZustand().offeneFenster = QStringLiteral("3");
    Form39* d = dialog();
    ASSERT_NE(d, nullptr);
    for (int s : {1, 2, 4})
        EXPECT_FALSE(d->blattOption(s)->isEnabled()) << s;
    EXPECT_TRUE(d->blattOption(3)->isEnabled());
    EXPECT_TRUE(d->blattOption(3)->isChecked());
    EXPECT_TRUE(d->qualitaetOption(-2)->isChecked());
    EXPECT_EQ(d->qualitaetOption(-2)->text(), QStringLiteral("niedrig"));
    EXPECT_TRUE(d->hochformat()->isChecked());
    EXPECT_EQ(d->hochformat()->text(), QStringLiteral("Hochformat "));
    EXPECT_EQ(d->text1()->text(), QStringLiteral("1"));

    Fensterregister::instanz().schliessen(QStringLiteral("Form39"));
    QApplication::processEvents();
    blattZustand().offeneFenster = QStringLiteral("42");
    d = dialog();
    EXPECT_TRUE(d->blattOption(2)->isChecked()) << "the lowest open sheet";
    EXPECT_FALSE(d->blattOption(4)->isChecked());
}

TEST_F(DruckTest, KopienJeEinAuftrag)
{
    const struct {
        const char* text;
        size_t auftraege;
    } faelle[] = {{"2,0", 2}, {"2", 2}, {"2.5", 2}, {"0", 0}, {"-1", 0}, {"6/2", 3}, {"sqr(4)", 2}};
    blattMitLinie(1);
    for (const auto& f : faelle) {
        kxtest::Druckprotokoll protokoll;
        gedruckt = 0;
        Form39* d = dialog();
        ASSERT_NE(d, nullptr);
        d->text1()->setText(QString::fromUtf8(f.text));
        d->drucken();
        EXPECT_EQ(protokoll.jobs.size(), f.auftraege) << f.text;
        EXPECT_EQ(gedruckt, int(f.auftraege)) << f.text;
        // Every job is a page of its own with the page mapping set first.
        for (size_t j = 0; j < protokoll.jobs.size(); ++j)
            EXPECT_EQ(protokoll.jobs[j].front().art, AufzeichnungsCanvas::Art::Massstab) << f.text;
        EXPECT_TRUE(protokoll.meldungen.isEmpty()) << f.text;
        EXPECT_FALSE(offen()) << f.text << ": the dialog closes after printing";
    }
}

TEST_F(DruckTest, QualitaetUndLageGehenAnDenDrucker)
{
    blattMitLinie(2);
    kxtest::Druckprotokoll protokoll;
    Form39* d = dialog();
    d->qualitaetOption(-4)->setChecked(true);
    d->querformat()->setChecked(true);
    d->drucken();
    ASSERT_EQ(protokoll.vorgaben.size(), 1u);
    EXPECT_EQ(protokoll.vorgaben[0].qualitaet, -4);
    EXPECT_TRUE(protokoll.vorgaben[0].querformat);
    EXPECT_EQ(gedruckteBlaetter, QList<int>{2});

    const int aufloesung[] = {150, 300, 600, 1200};
    for (int q = -1; q >= -4; --q)
        EXPECT_EQ(druckAufloesung(q), aufloesung[-q - 1]);
}

TEST_F(DruckTest, OhneDruckerBleibtDerDialogOffen)
{
    blattMitLinie(1);
    {
        kxtest::Druckprotokoll protokoll;
        protokoll.vorhanden = false;
        dialog()->drucken();
        EXPECT_TRUE(protokoll.jobs.empty());
        EXPECT_EQ(protokoll.meldungen, QStringList{keinDruckerText()});
        EXPECT_EQ(keinDruckerText(), QStringLiteral("Es ist kein Drucker verfügbar."));
        EXPECT_TRUE(offen());
    }
    {
        // The painter does not begin on the printer.
        kxtest::Druckprotokoll protokoll;
        protokoll.beginntFehler = QStringLiteral("kaputt");
        dialog()->drucken();
        EXPECT_EQ(gedruckt, 0);
        ASSERT_EQ(protokoll.meldungen.size(), 1);
        EXPECT_TRUE(protokoll.meldungen[0].contains(QStringLiteral("kaputt")));
        EXPECT_TRUE(offen());
    }
    {
        kxtest::Druckprotokoll protokoll;
        Form39* d = dialog();
        d->text1()->setText(QStringLiteral("1000000"));
        d->drucken();
        EXPECT_TRUE(protokoll.jobs.empty());
        EXPECT_EQ(protokoll.meldungen, QStringList{zuVieleKopienText()});
        EXPECT_TRUE(offen());
    }
}

// The refusal ends in one full stop, whether or not its reason is a
// sentence with an end of its own.
TEST_F(DruckTest, DruckfehlerEndetMitEinemPunkt)
{
    blattMitLinie(1);
    const struct {
        const char* sprache;
        const char* grund;
        const char* meldung;
    } faelle[] = {
        {"german", "kaputt", "Der Druck konnte nicht gestartet werden: kaputt."},
        {"german", "Beim Schreiben ist ein Fehler aufgetreten.",
         "Der Druck konnte nicht gestartet werden: Beim Schreiben ist ein Fehler aufgetreten."},
        {"german", "Papier fehlt!", "Der Druck konnte nicht gestartet werden: Papier fehlt!"},
        {"english", "An error occurred while writing.",
         "Printing could not be started: An error occurred while writing."},
        {"english", "out of paper", "Printing could not be started: out of paper."},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.grund);
        shellZustand().sprache = QString::fromLatin1(f.sprache);
        kxtest::Druckprotokoll protokoll;
        protokoll.beginntFehler = QString::fromUtf8(f.grund);
        dialog()->drucken();
        EXPECT_EQ(protokoll.meldungen, QStringList{QString::fromUtf8(f.meldung)});
    }
    shellZustand().sprache = QStringLiteral("german");
    EXPECT_EQ(druckFehlerText(QString()), QStringLiteral("Der Druck konnte nicht gestartet werden."));
}

TEST_F(DruckTest, OhneGewaehltesBlattWirdNichtsGedruckt)
{
    kxtest::Druckprotokoll protokoll;
    Form39* d = dialog();
    d->drucken();
    EXPECT_TRUE(protokoll.jobs.empty());
    EXPECT_TRUE(offen());
}

TEST_F(DruckTest, KopienfeldUndBalken)
{
    Form39* d = dialog();
    d->hScroll1()->setValue(7);
    EXPECT_EQ(d->text1()->text(), QStringLiteral("7"));
    d->text1()->setText(QStringLiteral("3,6"));
    d->kopienUebernehmen();
    EXPECT_EQ(d->hScroll1()->value(), 4);
    EXPECT_EQ(d->text1()->text(), QStringLiteral("3,6")) << "the text stays as typed";
    d->text1()->setText(QStringLiteral("500"));
    d->kopienUebernehmen();
    EXPECT_EQ(d->hScroll1()->value(), 4) << "a value the bar does not take is ignored";
}

TEST_F(DruckTest, SeitenabbildungAufEinerA4Seite)
{
    blattMitLinie(1);
    kxtest::Druckprotokoll protokoll;
    dialog()->drucken();
    ASSERT_EQ(protokoll.jobs.size(), 1u);
    const auto m = protokoll.nur(0, AufzeichnungsCanvas::Art::Massstab);
    ASSERT_FALSE(m.empty());
    EXPECT_DOUBLE_EQ(m[0].massstab.links, 65);
    EXPECT_DOUBLE_EQ(m[0].massstab.oben, -15);
    EXPECT_DOUBLE_EQ(m[0].massstab.rechts, 695);
    EXPECT_DOUBLE_EQ(m[0].massstab.unten, -15 + 30 * 29.7);
}

TEST_F(DruckTest, EineEinheitIstEinZentimeterAufDemPapier)
{
    blattMitLinie(1);
    kxtest::PdfDrucker pdf;
    dialog()->drucken();
    ASSERT_EQ(pdf.dateien.size(), 1);
    const QByteArray inhalt = pdfInhalt(pdf.dateien[0]);
    const auto l = ersteLinie(inhalt, 29.7 * ptProCm);
    ASSERT_TRUE(l.has_value()) << inhalt.toStdString();
    EXPECT_NEAR((l->x2 - l->x1) / ptProCm, 1.0, 0.01);
    // The frame starts 2 cm from the left and 1.5 cm from the top; the
    // origin lies 8.5 units right and 7 units below its corner.
    EXPECT_NEAR(l->x1 / ptProCm, 2 + 8.5, 0.02);
    EXPECT_NEAR(l->y / ptProCm, 1.5 + 7, 0.02);
}

TEST_F(DruckTest, KorrekturfaktorenStreckenDenDruck)
{
    blattMitLinie(1);
    shellZustand().druckKorrekturX = 0.8;
    kxtest::PdfDrucker pdf;
    dialog()->drucken();
    ASSERT_EQ(pdf.dateien.size(), 1);
    const auto l = ersteLinie(pdfInhalt(pdf.dateien[0]), 29.7 * ptProCm);
    ASSERT_TRUE(l.has_value());
    EXPECT_NEAR((l->x2 - l->x1) / ptProCm, 1.25, 0.01);
}

TEST_F(DruckTest, QuerformatImPdf)
{
    blattMitLinie(1);
    kxtest::PdfDrucker pdf;
    Form39* d = dialog();
    d->querformat()->setChecked(true);
    d->drucken();
    ASSERT_EQ(pdf.dateien.size(), 1);
    const QByteArray roh = kxtest::dateiBytes(pdf.dateien[0]);
    EXPECT_TRUE(roh.contains("/MediaBox [0 0 842")) << "landscape A4 is 842 points wide";
}

TEST(Druckkorrektur, HaeltDieFaktorenImBereich)
{
    const struct {
        double ein, aus;
    } faelle[] = {{0.8, 0.8}, {0, 1}, {0.2, 0.5}, {7, 1.5}, {-1, 0.5}, {NAN, 1}, {INFINITY, 1}, {1.5, 1.5}};
    for (const auto& f : faelle)
        EXPECT_DOUBLE_EQ(druckKorrektur(f.ein), f.aus) << f.ein;
}

} // namespace

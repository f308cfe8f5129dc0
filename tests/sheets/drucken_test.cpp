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
#include "sheets/Form61.h"
#include "shell/Druckausgabe.h"
#include "shell/Fensterregister.h"
#include "shell/Rueckfrage.h"

#include <QElapsedTimer>
#include <QPageLayout>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <memory>
#include <mutex>

using namespace kx;

namespace {

// The page contents of a PDF file written by Qt.
QByteArray pdfDateiInhalt(const QString& pfad)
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
        const std::vector<kxtest::Aufgenommenerjob> jobs = protokoll.jobs();
        EXPECT_EQ(jobs.size(), f.auftraege) << f.text;
        // The sheet is drawn once; every further copy repeats its page.
        EXPECT_EQ(gedruckt, std::min(int(f.auftraege), 1)) << f.text;
        for (size_t j = 0; j < jobs.size(); ++j) {
            EXPECT_EQ(jobs[j].nur(kxtest::Druckeintrag::Art::Linie).size(), 1u) << f.text;
            EXPECT_EQ(jobs[j].nur(kxtest::Druckeintrag::Art::Linie)[0].punkte,
                      jobs[0].nur(kxtest::Druckeintrag::Art::Linie)[0].punkte)
                << f.text;
        }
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
    const std::vector<kxtest::Aufgenommenerjob> jobs = protokoll.jobs();
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0].aufloesung, 1200);
    EXPECT_EQ(jobs[0].lage, QPageLayout::Landscape);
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
        protokoll.vorhanden(false);
        dialog()->drucken();
        EXPECT_TRUE(protokoll.jobs().empty());
        EXPECT_EQ(protokoll.meldungen, QStringList{keinDruckerText()});
        EXPECT_EQ(keinDruckerText(), QStringLiteral("Es ist kein Drucker verfügbar."));
        EXPECT_TRUE(offen());
    }
    {
        // The painter does not begin on the printer.
        kxtest::Druckprotokoll protokoll;
        protokoll.nimmtAn(false);
        dialog()->drucken();
        EXPECT_EQ(gedruckt, 0);
        EXPECT_EQ(protokoll.meldungen, QStringList{QStringLiteral(
                                           "Der Druck konnte nicht gestartet werden: der Drucker nimmt den Auftrag "
                                           "nicht an.")});
        EXPECT_TRUE(offen());
    }
    {
        kxtest::Druckprotokoll protokoll;
        Form39* d = dialog();
        d->text1()->setText(QStringLiteral("1000000"));
        d->drucken();
        EXPECT_TRUE(protokoll.jobs().empty());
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
        kxtest::spracheSetzen(QString::fromLatin1(f.sprache));
        EXPECT_EQ(druckFehlerText(QString::fromUtf8(f.grund)), QString::fromUtf8(f.meldung));
    }
    // As the print dialog says it when the printer takes no page.
    const struct {
        const char* sprache;
        const char* meldung;
    } imFenster[] = {
        {"german", "Der Druck konnte nicht gestartet werden: der Drucker nimmt den Auftrag nicht an."},
        {"english", "Printing could not be started: the printer does not accept the job."},
    };
    for (const auto& f : imFenster) {
        SCOPED_TRACE(f.sprache);
        kxtest::spracheSetzen(QString::fromLatin1(f.sprache));
        kxtest::Druckprotokoll protokoll;
        protokoll.nimmtAn(false);
        dialog()->drucken();
        EXPECT_EQ(protokoll.meldungen, QStringList{QString::fromUtf8(f.meldung)});
    }
    kxtest::spracheSetzen(QStringLiteral("german"));
    EXPECT_EQ(druckFehlerText(QString()), QStringLiteral("Der Druck konnte nicht gestartet werden."));
}

TEST_F(DruckTest, OhneGewaehltesBlattWirdNichtsGedruckt)
{
    kxtest::Druckprotokoll protokoll;
    Form39* d = dialog();
    d->drucken();
    EXPECT_TRUE(protokoll.jobs().empty());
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
    const std::vector<kxtest::Aufgenommenerjob> jobs = protokoll.jobs();
    ASSERT_EQ(jobs.size(), 1u);
    // The page shows sheet pixels 65 to 695 across and -15 to -15 + 30 *
    // 29.7 down: the record's line from (380, 240) to (410, 240) lands on
    // the A4 paper (300 dpi at the dialog's low quality) where that
    // mapping puts it.
    const QRectF seite = jobs[0].seite;
    EXPECT_NEAR(seite.width(), 2480, 1);
    EXPECT_NEAR(seite.height(), 3508, 1);
    const auto aufPapier = [&seite](QPointF p) {
        return QPointF(seite.left() + (p.x() - 65) * seite.width() / (695 - 65),
                       seite.top() + (p.y() + 15) * seite.height() / (30 * 29.7));
    };
    const auto l = jobs[0].nur(kxtest::Druckeintrag::Art::Linie);
    ASSERT_EQ(l.size(), 1u);
    for (int i : {0, 1}) {
        const QPointF soll = aufPapier(i == 0 ? QPointF(380, 240) : QPointF(410, 240));
        EXPECT_NEAR(l[0].punkte[i].x(), soll.x(), 1e-3) << i;
        EXPECT_NEAR(l[0].punkte[i].y(), soll.y(), 1e-3) << i;
    }
}

TEST_F(DruckTest, EineEinheitIstEinZentimeterAufDemPapier)
{
    blattMitLinie(1);
    kxtest::PdfDrucker pdf;
    dialog()->drucken();
    ASSERT_EQ(pdf.dateien().size(), 1);
    const QByteArray inhalt = pdfDateiInhalt(pdf.dateien()[0]);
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
    ASSERT_EQ(pdf.dateien().size(), 1);
    const auto l = ersteLinie(pdfDateiInhalt(pdf.dateien()[0]), 29.7 * ptProCm);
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
    ASSERT_EQ(pdf.dateien().size(), 1);
    const QByteArray roh = kxtest::dateiBytes(pdf.dateien()[0]);
    EXPECT_TRUE(roh.contains("/MediaBox [0 0 842")) << "landscape A4 is 842 points wide";
}

// The PDF file that stands in for a printer has the pages of a PDF printer:
// paper, orientation, margins and resolution, so that a line lies where it
// lies there, for every quality and both orientations. No printer is built
// for it.
TEST_F(DruckTest, PdfDateiHatDieSeitenEinesPdfDruckers)
{
    blattMitLinie(1);
    static const QRegularExpression mediabox(QStringLiteral("/MediaBox \\[[^\\]]*\\]"));
    static const QRegularExpression matrix(QStringLiteral("[-\\d.]+ 0 0 [-\\d.]+ [-\\d.]+ [-\\d.]+ cm"));
    for (int q = -1; q >= -4; --q)
        for (const bool quer : {false, true}) {
            SCOPED_TRACE(testing::Message() << "quality " << q << (quer ? " landscape" : " portrait"));
            const auto drucken = [this, q, quer] {
                Form39* d = dialog();
                d->qualitaetOption(q)->setChecked(true);
                (quer ? d->querformat() : d->hochformat())->setChecked(true);
                d->drucken();
            };
            QByteArray drucker, datei;
            {
                kxtest::PdfDrucker pdf;
                drucken();
                ASSERT_EQ(pdf.dateien().size(), 1);
                drucker = kxtest::dateiBytes(pdf.dateien()[0]);
            }
            {
                kxtest::OhneDrucker ohne;
                drucken();
                ASSERT_EQ(ohne.pdfDateien().size(), 1) << ohne.meldungen.join(QLatin1Char('\n')).toStdString();
                datei = kxtest::dateiBytes(ohne.pdfDateien()[0]);
                EXPECT_EQ(ohne.dienst().fragen(Druckfrage::Drucker), 0) << "no printer built for a PDF file";
            }
            const QString d = QString::fromLatin1(drucker), f = QString::fromLatin1(datei);
            EXPECT_EQ(mediabox.match(f).captured(), mediabox.match(d).captured());
            const QByteArray inhaltDrucker = kxtest::pdfInhalt(drucker), inhaltDatei = kxtest::pdfInhalt(datei);
            EXPECT_EQ(matrix.match(QString::fromLatin1(inhaltDatei)).captured(),
                      matrix.match(QString::fromLatin1(inhaltDrucker)).captured());
            const double hoehe = (quer ? 21 : 29.7) * ptProCm;
            const auto a = ersteLinie(inhaltDrucker, hoehe), b = ersteLinie(inhaltDatei, hoehe);
            // As precise as the printer's own centimetres.
            ASSERT_TRUE(a && b);
            EXPECT_NEAR(b->x1, a->x1, 0.02 * ptProCm);
            EXPECT_NEAR(b->x2, a->x2, 0.02 * ptProCm);
            EXPECT_NEAR(b->y, a->y, 0.02 * ptProCm);
        }
}

// "&Drucken" and "Seite gestalten" with a print service that does not
// answer: the printer list is asked once, off the interface's thread, and
// waited for no longer than the deadline. The printout then says that the
// printer does not answer, naming the list, and offers the PDF file; the
// dialog stays open when the offer is declined; the page designer opens on
// A4; neither asks again while the question is open. The answer comes after
// the deadline and counts as none: the next question is answered at once
// and serves the page designer and the printout.
TEST_F(DruckTest, StummerDruckdienstHaeltDasProgrammNichtAuf)
{
    blattMitLinie(1);
    kxtest::OhneDrucker ohne(std::chrono::milliseconds(1000));
    ohne.abbrechen = true;
    kxtest::Testdienst& dienst = ohne.dienst();
    dienst.stumm(Druckfrage::Liste);
    QStringList fragen;
    setzeNachrichtenersatz([&fragen](QMessageBox& box) {
        fragen << box.text();
        return QMessageBox::No;
    });

    QElapsedTimer uhr;
    uhr.start();
    dialog()->drucken();
    EXPECT_LT(uhr.elapsed(), 10000);
    EXPECT_EQ(fragen, QStringList{pdfAngebotText(Druckfrage::Liste)});
    EXPECT_EQ(pdfAngebotText(Druckfrage::Liste),
              QStringLiteral("Der Drucker antwortet nicht: Der Druckdienst nennt seine Drucker nicht. "
                             "Prüfen Sie den Druckdienst oder das Netz zum Druckserver.\n\n"
                             "Soll die Druckausgabe stattdessen als PDF-Datei gespeichert werden?"));
    EXPECT_TRUE(ohne.meldungen.isEmpty());
    EXPECT_TRUE(offen());
    EXPECT_EQ(gedruckt, 0);
    EXPECT_EQ(dienst.fragen(Druckfrage::Liste), 1);

    // Again, in English: the deadline has passed, the same question is not
    // asked again.
    kxtest::spracheSetzen(QStringLiteral("english"));
    dialog()->drucken();
    kxtest::spracheSetzen(QStringLiteral("german"));
    ASSERT_EQ(fragen.size(), 2);
    EXPECT_EQ(fragen[1], QStringLiteral("The printer does not answer: the print service does not name its printers. "
                                        "Check the print service or the network to the print server.\n\n"
                                        "Save the printout as a PDF file instead?"));
    EXPECT_EQ(dienst.fragen(Druckfrage::Liste), 1);

    Fensterregister& reg = Fensterregister::instanz();
    uhr.restart();
    auto* seite = qobject_cast<Form61*>(reg.zeigen(QStringLiteral("Form61")));
    ASSERT_NE(seite, nullptr);
    EXPECT_LT(uhr.elapsed(), 10000);
    EXPECT_DOUBLE_EQ(seite->seiteBreiteCm(), 21);
    EXPECT_DOUBLE_EQ(seite->seiteHoeheCm(), 29.7);
    reg.schliessen(QStringLiteral("Form61"));
    EXPECT_TRUE(ohne.vorschlaege.isEmpty()) << "no PDF file where the offer was declined";

    // The answer comes: no printer, the default paper Letter. It came late;
    // the list is asked again, and answered at once.
    dienst.setzeListe({{}, QPageSize(QPageSize::Letter)});
    dienst.stumm(Druckfrage::Liste, false);
    ASSERT_TRUE(dienst.listenBeantwortet(1));
    seite = qobject_cast<Form61*>(reg.zeigen(QStringLiteral("Form61")));
    ASSERT_NE(seite, nullptr);
    EXPECT_EQ(dienst.fragen(Druckfrage::Liste), 2);
    EXPECT_NEAR(seite->seiteBreiteCm(), 21.59, 1e-6);
    EXPECT_NEAR(seite->seiteHoeheCm(), 27.94, 1e-6);
    reg.schliessen(QStringLiteral("Form61"));
    // Without a printer a PDF file stands in: it is asked for, and cancelled
    // here.
    dialog()->drucken();
    EXPECT_EQ(ohne.vorschlaege.size(), 1);
    EXPECT_EQ(fragen.size(), 2);
    EXPECT_TRUE(ohne.meldungen.isEmpty());
    setzeNachrichtenersatz({});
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

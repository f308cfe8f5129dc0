// The page designer: the two-decimal length text, frames and their limits,
// geometry bars and scale, handles, pictures and text styles, and printing
// the page with its picture and text frames.
#include "blatt_testhilfe.h"
#include "druck_testhilfe.h"
#include "testhilfe.h"

#include "render/Ausgabeziele.h"
#include "render/Canvas.h"
#include "sheets/BlattNeuZeichnen.h"
#include "sheets/Form61.h"
#include "sheets/Plotprozeduren.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextEdit>

using namespace kx;
using Druckart = kxtest::Druckeintrag::Art;

namespace {

// With German number settings, missing digits around the comma become zeros, a leading space is
// dropped and exactly two decimals are written.
TEST(ZweiStellenText, ZweiNachkommastellenMitFuehrenderNull)
{
    const kxtest::LocaleWahl de(kxtest::deutsch());
    const struct {
        const char* ein;
        const char* aus;
    } texte[] = {{"3,5", "3,50"}, {",", "0,00"}, {",25", "0,25"}, {"-,5", "-0,50"}, {"12,", "12,00"},
                 {" 7,125", "7,12"}, {"123,46", "123,46"}};
    for (const auto& t : texte)
        EXPECT_EQ(ZweiStellenText(QString::fromUtf8(t.ein)), QString::fromUtf8(t.aus)) << t.ein;
    const struct {
        double ein;
        const char* aus;
    } zahlen[] = {{0, "0,00"}, {-0.5, "-0,50"}, {10, "10,00"}, {3.5, "3,50"}, {0.005, "0,01"}};
    // Numbers made into a Rechenwert take the same format: 0 becomes 0,00 and -0.5 gets its
    // leading zero.
    for (const auto& z : zahlen)
        EXPECT_EQ(ZweiStellenText(Rechenwert::eingabe(z.ein)), QString::fromUtf8(z.aus)) << z.ein;

    // Under number settings with a decimal point the point is the separator.
    const kxtest::LocaleWahl c(QLocale::c());
    EXPECT_EQ(ZweiStellenText(Rechenwert::eingabe(3.5)), QStringLiteral("3.50"));
    EXPECT_EQ(ZweiStellenText(Rechenwert::eingabe(-0.5)), QStringLiteral("-0.50"));
}

class Seitengestaltung : public kxtest::PlotTest {
protected:
    // Both print corrections are set to 1, so the page mapping is unscaled unless a test sets one;
    // the designer is shown through the window registry, which hands back the Form61.
    void SetUp() override
    {
        PlotTest::SetUp();
        shellZustand().druckKorrekturX = 1;
        shellZustand().druckKorrekturY = 1;
        d = qobject_cast<Form61*>(Fensterregister::instanz().zeigen(QStringLiteral("Form61")));
        ASSERT_NE(d, nullptr);
    }

    // Puts frame k on paper at (links, oben) cm with the size b x h cm.
    void platzieren(int k, double links, double oben, double b, double h)
    {
        // The frame is chosen first so that the four bars act on it; they hold paper lengths in
        // 1/100 cm in the order top, left, width, height, so 8.5 cm becomes 850.
        d->rahmenWaehlen(k);
        d->geometrieBalken(0)->setValue(int(oben * 100));
        d->geometrieBalken(1)->setValue(int(links * 100));
        d->geometrieBalken(2)->setValue(int(b * 100));
        d->geometrieBalken(3)->setValue(int(h * 100));
    }

    // Frames 0 to 10 are counted: the tests show picture frames at 0 to 4, text frames at 6 to 10,
    // and frame 5 never shown.
    int sichtbareRahmen() const
    {
        int n = 0;
        for (int k = 0; k <= 10; ++k)
            if (d->rahmen(k).sichtbar)
                ++n;
        return n;
    }

    Form61* d = nullptr;
};

TEST_F(Seitengestaltung, HoechstensFuenfBilderUndFuenfTexte)
{
    EXPECT_EQ(sichtbareRahmen(), 0);
    // At the start scale of 33 % the page factor is 1 / 0.33, so a paper length of 10 cm is a
    // frame length of 3.3.
    EXPECT_DOUBLE_EQ(d->seitenFaktor(), 3.030303);
    EXPECT_EQ(d->label6()->text(), QStringLiteral("33%"));
    // The sixth call adds no frame, and the current frame stays the fifth picture, index 4.
    for (int i = 1; i <= 6; ++i)
        d->neuesBild();
    EXPECT_EQ(d->bildRahmenZahl(), 5);
    EXPECT_EQ(sichtbareRahmen(), 5) << "the sixth picture frame is not shown";
    EXPECT_EQ(d->aktuellerRahmen(), 4);
    // Text frames take indices 6 to 10; the sixth and seventh calls add nothing.
    for (int i = 1; i <= 7; ++i)
        d->neuerText();
    EXPECT_EQ(d->textRahmenZahl(), 5);
    EXPECT_EQ(sichtbareRahmen(), 10);
    EXPECT_EQ(d->aktuellerRahmen(), 10);
    EXPECT_FALSE(d->rahmen(5).sichtbar);
}

TEST_F(Seitengestaltung, GeometrieBalkenUndMassstab)
{
    const kxtest::LocaleWahl de(kxtest::deutsch());
    d->neuesBild();
    // The width bar at 1000 means 10 cm on paper, and its label shows that with two decimals.
    d->geometrieBalken(2)->setValue(1000);
    EXPECT_NEAR(d->rahmen(0).breite, 3.3, 1e-6) << "10 cm on paper at 33 %";
    EXPECT_EQ(d->geometrieLabel(2)->text(), QStringLiteral("10,00"));
    d->geometrieBalken(0)->setValue(250);
    EXPECT_EQ(d->geometrieLabel(0)->text(), QStringLiteral("2,50"));

    // At 50 % the factor is 2, so the frame shrinks to 10 / 2 = 5 while the bar, a paper length,
    // keeps 1000; the top times the factor is still the 2.5 cm set on the bar.
    d->hBildlauf2()->setValue(50);
    EXPECT_NEAR(d->rahmen(0).breite, 5.0, 1e-6);
    EXPECT_EQ(d->geometrieBalken(2)->value(), 1000) << "lengths on paper do not change with the scale";
    EXPECT_EQ(d->label6()->text(), QStringLiteral("50%"));
    EXPECT_NEAR(d->rahmen(0).oben * d->seitenFaktor(), 2.5, 1e-9);
}

TEST_F(Seitengestaltung, Griffe)
{
    d->neuesBild();
    platzieren(0, 1, 1, 9, 6);
    const double f = d->seitenFaktor();
    // A move by (1, 0.5) frame units shifts left and top: the 1 cm top is 1 / f = 0.33 frame
    // units, plus 0.5 gives 0.83, which is 0.83 * f = 2.52 cm on paper, so bar 0 reads 252.
    d->griffGezogen(0, Rahmengriff::Bewegen, 1, 0.5);
    EXPECT_EQ(d->geometrieBalken(0)->value(), int(std::lround((1 / f + 0.5) * f * 100)));
    EXPECT_EQ(d->geometrieBalken(1)->value(), int(std::lround((1 / f + 1) * f * 100)));
    const double breite = d->rahmen(0).breite;
    d->griffGezogen(0, Rahmengriff::Breite, 0.5, 0);
    // The bar keeps lengths on paper in 1/100 cm, and the frame takes them.
    EXPECT_NEAR(d->rahmen(0).breite, breite + 0.5, 0.01);
    EXPECT_EQ(d->geometrieBalken(2)->value(), int(std::lround((breite + 0.5) * f * 100)));
    // A drag far past zero stops the height at its least, 0.41 frame units, whereas a width that
    // would get too small is refused and the old width is kept.
    d->griffGezogen(0, Rahmengriff::Hoehe, 0, -100);
    EXPECT_DOUBLE_EQ(d->rahmen(0).hoehe, 0.41) << "the smallest height";
    d->griffGezogen(0, Rahmengriff::Breite, -100, 0);
    EXPECT_NEAR(d->rahmen(0).breite, breite + 0.5, 0.01) << "too narrow: the width stays";
}

TEST_F(Seitengestaltung, BildEinfuegenUndLeeren)
{
    // Sheet 1 is checked and drawn, so activation enables its picture option; sheet 2 has nothing,
    // and its option stays disabled.
    tafel->setzeAngehakt(1, true);
    KoordinatensystemeZeichnen();
    d->aktivieren();
    EXPECT_TRUE(d->bildOption(1)->isEnabled());
    EXPECT_FALSE(d->bildOption(2)->isEnabled());
    d->neuesBild();
    d->bildOption(1)->setChecked(true);
    // Insertion ties the current picture frame to the checked sheet and fills its field with a
    // pixmap; the empty option ties it to sheet 0 and clears the pixmap.
    d->bildEinfuegen();
    EXPECT_EQ(d->rahmenBlatt(0), 1);
    EXPECT_FALSE(d->bildfeld(0)->pixmap().isNull());
    d->leerOption()->setChecked(true);
    d->bildEinfuegen();
    EXPECT_EQ(d->rahmenBlatt(0), 0);
    EXPECT_TRUE(d->bildfeld(0)->pixmap().isNull());

    // With a text frame current nothing happens.
    d->bildOption(1)->setChecked(true);
    // The new text frame becomes current, so insertion leaves picture frame 0 untouched.
    d->neuerText();
    d->bildEinfuegen();
    EXPECT_EQ(d->rahmenBlatt(0), 0);
}

TEST_F(Seitengestaltung, TextstilFolgtDemAktuellenRahmen)
{
    d->neuerText();
    d->fett()->click();
    d->unterstrichen()->click();
    // Option 0 is Arial and the third bar sets the size; these settings go to frame 6 only, and
    // the new frame 7 starts plain in Courier New 12.
    d->schriftOption(0)->click();
    d->hbildlauf3()->setValue(20);
    d->neuerText();
    EXPECT_FALSE(d->fett()->isChecked()) << "the new frame is plain";
    // Going back to frame 6 loads its stored style into the controls.
    d->rahmenWaehlen(6);
    EXPECT_TRUE(d->fett()->isChecked());
    EXPECT_TRUE(d->unterstrichen()->isChecked());
    EXPECT_TRUE(d->schriftOption(0)->isChecked());
    EXPECT_EQ(d->hbildlauf3()->value(), 20);
    const Seitenrahmen r6 = d->rahmen(6), r7 = d->rahmen(7);
    EXPECT_TRUE(r6.fett && r6.unterstrichen);
    EXPECT_EQ(r6.schriftname, QStringLiteral("Arial"));
    EXPECT_EQ(r6.schriftgroesse, 20);
    EXPECT_FALSE(r7.fett || r7.unterstrichen);
    EXPECT_EQ(r7.schriftname, QStringLiteral("Courier New"));
    EXPECT_EQ(r7.schriftgroesse, 12);

    // The page colour from the shell state goes only to the current frame 7, and frame 6 keeps
    // black.
    shellZustand().farbeSeite = Farbe{200, 0, 0};
    d->rahmenWaehlen(7);
    d->farbeUebernehmen();
    EXPECT_EQ(d->rahmen(7).farbe, QColor(200, 0, 0));
    EXPECT_EQ(d->rahmen(6).farbe, QColor(Qt::black));
}

class Seitendruck : public Seitengestaltung {
protected:
    void SetUp() override
    {
        // Sheets 1 and 2 each get an open window with one FX record naming its sheet in field 3;
        // frame 0 shows sheet 2 at 2 cm left and 3 cm top, 8.5 by 7 cm, frame 6 holds two bold
        // lines and frame 7, 20 cm down, an underlined footnote.
        Seitengestaltung::SetUp();
        // "FX" records print one line from their origin: field 3 tells which.
        Artregister::instanz().eintragen(Objektart::FX, modusDrucker, [this](const Wiedergabe& w) {
            // Each call records the field, so the tests see which sheets were printed and how
            // often.
            gedruckt << w.text(3);
            if (Canvas* c = zielCanvas(ziel::drucker))
                c->linie({380, 240}, {410, 240}, Qt::black);
        });
        for (int s : {1, 2}) {
            BlattFenster::oeffnen(s);
            BlattObjekte& t = blattZustand().blattObjekte;
            t.setzeAnzahl(s, 1);
            t.setzen(s, 1, 2, Objektart::FX);
            t.setzen(s, 1, 3, QStringLiteral("Blatt %1").arg(s));
        }
        d->aktivieren();
        d->neuesBild();
        d->bildOption(2)->setChecked(true);
        d->bildEinfuegen();
        platzieren(0, 2, 3, 8.5, 7);
        d->neuerText();
        d->textfeld(6)->setPlainText(QStringLiteral("Titel\nzweite Zeile"));
        d->fett()->click();
        d->neuerText();
        d->textfeld(7)->setPlainText(QStringLiteral("Fußnote"));
        d->unterstrichen()->click();
        platzieren(7, 1, 20, 10, 2);
    }

    QStringList gedruckt;
};

TEST_F(Seitendruck, ZweiKopienJeMitAllenRahmen)
{
    kxtest::Druckprotokoll p;
    // The list at the moment of printing counts, not the picture shown.
    blattZustand().blattObjekte.setzen(2, 1, 3, QStringLiteral("Blatt 2 neu"));
    d->text2()->setText(QStringLiteral("2"));
    d->drucken();
    // Two copies give two jobs.
    const std::vector<kxtest::Aufgenommenerjob> jobs = p.jobs();
    ASSERT_EQ(jobs.size(), 2u);
    // The page is drawn once; the second copy repeats it.
    EXPECT_EQ(gedruckt, QStringList({QStringLiteral("Blatt 2 neu")}));
    const Seitenrahmen r6 = d->rahmen(6);
    const double f = d->seitenFaktor();
    // Both jobs must carry the same texts, fonts and places.
    for (size_t j = 0; j < 2; ++j) {
        const auto texte = jobs[j].nur(Druckart::Text);
        ASSERT_EQ(texte.size(), 3u) << j;
        EXPECT_EQ(texte[0].text, QStringLiteral("Titel"));
        EXPECT_EQ(texte[1].text, QStringLiteral("zweite Zeile"));
        EXPECT_EQ(texte[2].text, QStringLiteral("Fußnote"));
        EXPECT_TRUE(texte[0].schrift.bold() && texte[1].schrift.bold());
        EXPECT_FALSE(texte[2].schrift.bold()) << "only the first frame prints bold";
        EXPECT_TRUE(texte[2].schrift.underline());
        EXPECT_FALSE(texte[0].schrift.underline());
        EXPECT_EQ(texte[0].schrift.family(), QStringLiteral("Courier New"));
        // 12 points at the page's 300 dpi.
        EXPECT_EQ(texte[0].schrift.pixelSize(), 12 * 300 / 72);
        // Each text starts at its frame's corner: r6's place on the page
        // in centimetres.
        EXPECT_NEAR(texte[0].ecke.x(), jobs[j].seite.left() + kxtest::cmAlsPixel(r6.links * f, 300), 1);
        EXPECT_NEAR(texte[0].ecke.y(), jobs[j].seite.top() + kxtest::cmAlsPixel(r6.oben * f, 300), 2);
        EXPECT_DOUBLE_EQ(texte[1].ecke.x(), texte[0].ecke.x());
        EXPECT_GT(texte[1].ecke.y(), texte[0].ecke.y());
        // The picture frame's sheet (3 to 10 cm from the top) draws its one
        // line; the footnote's underline lies far below it.
        int imBild = 0;
        // Lines starting above 10 cm from the page top, the picture frame's bottom, are counted;
        // the footnote at 20 cm lies below that.
        for (const auto& e : jobs[j].nur(Druckart::Linie))
            imBild += e.punkte[0].y() < jobs[j].seite.top() + kxtest::cmAlsPixel(3 + 7, 300) ? 1 : 0;
        EXPECT_EQ(imBild, 1) << "the picture frame's sheet";
    }
    // The status label is left empty after printing.
    EXPECT_TRUE(d->label5()->text().isEmpty());
}

TEST_F(Seitendruck, TextrahmenEndetAnSeinerUnterkante)
{
    // 20,000 lines pasted into the first text frame (3 cm high): the lines
    // that start within the frame print, in order and one line height
    // apart; none below it. The other frame prints as before.
    QString lang;
    // Numbered lines make order and gaps checkable.
    for (int i = 1; i <= 20000; ++i)
        lang += QStringLiteral("Zeile %1\n").arg(i);
    d->textfeld(6)->setPlainText(lang);
    kxtest::Druckprotokoll p;
    d->drucken();
    const std::vector<kxtest::Aufgenommenerjob> jobs = p.jobs();
    ASSERT_EQ(jobs.size(), 1u);
    std::vector<kxtest::Druckeintrag> zeilen;
    for (const auto& t : jobs[0].nur(Druckart::Text))
        if (t.text.startsWith(QLatin1String("Zeile ")))
            zeilen.push_back(t);
    ASSERT_GE(zeilen.size(), 2u);
    // Far fewer than the 20,000 lines print, so the frame cuts the text off.
    ASSERT_LT(zeilen.size(), 20u);
    // The frame's top and bottom on the page, at 300 dpi.
    const Seitenrahmen r6 = d->rahmen(6);
    const double f = d->seitenFaktor();
    const double oben = jobs[0].seite.top() + kxtest::cmAlsPixel(r6.oben * f, 300);
    const double unten = oben + kxtest::cmAlsPixel(r6.hoehe * f, 300);
    // The line height is taken from the first two printed lines.
    const double abstand = zeilen[1].ecke.y() - zeilen[0].ecke.y();
    ASSERT_GT(abstand, 0);
    EXPECT_NEAR(zeilen[0].ecke.y(), oben, 2);
    for (size_t i = 0; i < zeilen.size(); ++i) {
        EXPECT_EQ(zeilen[i].text, QStringLiteral("Zeile %1").arg(i + 1));
        EXPECT_NEAR(zeilen[i].ecke.y(), zeilen[0].ecke.y() + double(i) * abstand, 1);
        EXPECT_LT(zeilen[i].ecke.y(), unten + 1);
    }
    // The next line would start at or past the bottom, so no line that begins inside the frame is
    // dropped.
    EXPECT_GE(zeilen.back().ecke.y() + abstand, unten - 1) << "a line that starts in the frame is left out";
    // The footnote frame still prints, after the long first frame.
    EXPECT_EQ(jobs[0].nur(Druckart::Text).back().text, QStringLiteral("Fußnote"));
}

TEST_F(Seitendruck, DerBildrahmenBestimmtAbbildungUndRand)
{
    kxtest::Druckprotokoll p;
    // A vertical correction of 0.8 must show up in both the y scale and the top margin.
    shellZustand().druckKorrekturY = 0.8;
    d->drucken();
    const std::vector<kxtest::Aufgenommenerjob> jobs = p.jobs();
    ASSERT_EQ(jobs.size(), 1u);
    // 17 units fill 8.5 cm, 14 units 7 cm divided by the correction; the
    // top margin is divided by it too. The sheet's line from (380, 240) to
    // (410, 240) lands where that mapping puts it on the A4 page.
    Druckeinstellung e;
    // 17 units over 8.5 cm is 2 units per cm; 14 units over 7 / 0.8 = 8.75 cm is 1.6 = 2 * 0.8;
    // the 3 cm top margin becomes 3 / 0.8 = 3.75.
    e.massstabX = 2;
    e.massstabY = 2 * 0.8;
    e.randX = 2;
    e.randY = 3 / 0.8;
    const Massstab soll = druckerMassstab(0, 0, 21, 29.7, e);
    const QPointF a = kxtest::aufDemPapier(soll, jobs[0].seite, QPointF(380, 240));
    const QPointF b = kxtest::aufDemPapier(soll, jobs[0].seite, QPointF(410, 240));
    // Besides the footnote's underline, the one line is the sheet's.
    int gefunden = 0;
    for (const auto& l : jobs[0].nur(Druckart::Linie))
        if (QLineF(l.punkte[0], a).length() < 1e-3 && QLineF(l.punkte[1], b).length() < 1e-3)
            ++gefunden;
    EXPECT_EQ(gefunden, 1);
    // The job holds only two lines, the sheet's and the footnote's underline.
    EXPECT_EQ(jobs[0].nur(Druckart::Linie).size(), 2u);
    EXPECT_EQ(blattZustand().ausgabeZiel, 2);
}

TEST_F(Seitendruck, GeschlossenesOderLeeresBlattDrucktNichts)
{
    // Closing Form17 closes sheet 2's window, as the next assertion checks, and its picture then
    // prints nothing.
    Fensterregister::instanz().schliessen(QStringLiteral("Form17"));
    QApplication::processEvents();
    ASSERT_FALSE(blattZustand().offen(QStringLiteral("2")));
    kxtest::Druckprotokoll p;
    d->drucken();
    ASSERT_EQ(p.jobs().size(), 1u);
    EXPECT_TRUE(gedruckt.isEmpty());
    EXPECT_EQ(p.nur(0, Druckart::Text).size(), 3u) << "the texts still print";
}

TEST_F(Seitendruck, OhneDruckerEineMeldung)
{
    kxtest::Druckprotokoll p;
    // Without a printer no job is made, only the no-printer message is shown, and the status label
    // stays empty.
    p.vorhanden(false);
    d->drucken();
    EXPECT_TRUE(p.jobs().empty());
    EXPECT_EQ(p.meldungen, QStringList{keinDruckerText()});
    EXPECT_TRUE(d->label5()->text().isEmpty());
}

TEST_F(Seitendruck, ZweiKopienAufDemPdfDrucker)
{
    // Each copy goes out as its own file with one page.
    kxtest::PdfDrucker pdf;
    d->text2()->setText(QStringLiteral("2"));
    d->drucken();
    const QStringList dateien = pdf.dateien();
    ASSERT_EQ(dateien.size(), 2);
    for (const QString& datei : dateien) {
        const QByteArray roh = kxtest::dateiBytes(datei);
        EXPECT_TRUE(roh.startsWith("%PDF")) << datei.toStdString();
        EXPECT_EQ(roh.count("/Type /Page\n"), 1) << "one page per job";
    }
}

} // namespace

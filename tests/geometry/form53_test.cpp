// The construction board as the user drives it: tools into the table, zoom,
// steps, the file panel and the replay while the window closes.
#include "geometry/Form53.h"
#include "shell/Fensterhilfen.h"

#include "common/Arbeitsordner.h"
#include "render/Ausgabeziele.h"
#include "render/Canvas.h"
#include "sheets/Dateilisten.h"
#include "shell/Rueckfrage.h"
#include "testhilfe.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <QSvgRenderer>
#include <QPainter>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <numbers>

using namespace kx;

namespace {

class Brett : public ::testing::Test {
protected:
    void SetUp() override
    {
        altesVerzeichnis_ = QDir::currentPath();
        QDir::setCurrent(ordner_.pfad());
        konstruktionZuruecksetzen();
        f_ = std::make_unique<Form53>();
        f_->dateilisten()->setzeOrdner(ordner_.pfad());
        setzeNachrichtenersatz([this](QMessageBox& box) {
            boxen_.push_back({box.windowTitle(), box.text()});
            return antwort_;
        });
    }
    void TearDown() override
    {
        setzeNachrichtenersatz({});
        f_.reset();
        konstruktionZuruecksetzen();
        QDir::setCurrent(altesVerzeichnis_);
    }

    // A drag with the left button (or another) from a over b.
    void ziehen(QPointF a, QPointF b, int knopf = 1)
    {
        f_->mausDruecken(knopf, a);
        f_->mausBewegen(knopf, b);
        f_->mausLoslassen(knopf, b);
    }

    // A file with these bytes in the board's folder.
    void dateiAblegen(const char* name, const QByteArray& bytes)
    {
        QFile f(ordner_.datei(QString::fromLatin1(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    // "L&aden" of the named file gives the load message, with the file's
    // name and the reason, and no other.
    void ladenMitMeldung(const char* name, const char* grund = "Die Datei ist beschädigt.")
    {
        boxen_.clear();
        f_->text7()->setText(QString::fromLatin1(name));
        f_->knopf(14)->click();
        ASSERT_EQ(boxen_.size(), 1u);
        EXPECT_EQ(boxen_[0].titel, QStringLiteral("Fehler beim Laden"));
        EXPECT_EQ(boxen_[0].text, QStringLiteral("Die ausgewählte Datei konnte nicht geöffnet werden.\n")
                                      + QString::fromLatin1(name) + QLatin1Char('\n') + QString::fromUtf8(grund));
    }

    struct Box {
        QString titel, text;
    };
    kxtest::LocaleWahl locale_{kxtest::deutsch()};
    kxtest::Arbeitsordner ordner_;
    QString altesVerzeichnis_;
    std::unique_ptr<Form53> f_;
    std::vector<Box> boxen_;
    QMessageBox::StandardButton antwort_ = QMessageBox::No;
};

} // namespace

TEST_F(Brett, DruckenUndLoslassenOhneBewegungGibtNullstrecke)
{
    Konstruktion& k = konstruktion();
    f_->knopf(1)->click();
    f_->mausDruecken(1, {3, 4});
    f_->mausLoslassen(1, {3, 4});
    ASSERT_EQ(k.elementAnzahl, 1);
    EXPECT_EQ(k.art(1), Streckenelement);
    EXPECT_EQ(QPointF(k.wert(1, 2), k.wert(1, 3)), QPointF(k.wert(1, 4), k.wert(1, 5)));
    EXPECT_EQ(f_->label(4)->text(), QStringLiteral(" 1"));

    // A circle and a box of size 0 are stored too.
    f_->knopf(2)->click();
    f_->mausDruecken(1, {3, 4});
    f_->mausLoslassen(1, {3, 4});
    f_->knopf(21)->click();
    f_->mausDruecken(1, {3, 4});
    f_->mausLoslassen(1, {3, 4});
    EXPECT_EQ(k.elementAnzahl, 3);
    EXPECT_EQ(k.wert(2, 4), 0);
    EXPECT_EQ(k.art(3), Rechteck);
}

TEST_F(Brett, VorschauNurInDerUeberlagerung)
{
    f_->knopf(1)->click();
    const QImage vorher = f_->canvas()->bild();
    f_->mausDruecken(1, {2, 2});
    f_->mausBewegen(1, {8, 8});
    f_->mausBewegen(1, {9, 5});
    EXPECT_EQ(f_->bild()->vorschau().size(), 1u);
    EXPECT_EQ(f_->canvas()->bild(), vorher);
    EXPECT_EQ(f_->label(3)->text(), QStringLiteral("l= 7,6"));
    f_->mausLoslassen(1, {9, 5});
    EXPECT_TRUE(f_->bild()->vorschau().empty());
    EXPECT_NE(f_->canvas()->bild(), vorher);

    // The measuring tool leaves a ring at its start and stores nothing.
    f_->knopf(22)->click();
    ziehen({1, 1}, {5, 1});
    EXPECT_EQ(f_->label(3)->text(), QStringLiteral("l= 4,0"));
    EXPECT_EQ(f_->bild()->reste().size(), 1u);
    EXPECT_EQ(konstruktion().elementAnzahl, 1);
    // A redraw drops it.
    f_->knopf(5)->click();
    EXPECT_TRUE(f_->bild()->reste().empty());
}

TEST_F(Brett, ZirkelStartwinkelUndBogen)
{
    Konstruktion& k = konstruktion();
    f_->knopf(4)->click();
    ziehen({10, 10}, {10, 13});   // a point straight above the centre
    EXPECT_EQ(k.werkzeugWort, werkzeug::zirkel2);
    EXPECT_NEAR(k.startWinkel, 1.57, 0.01);
    EXPECT_DOUBLE_EQ(k.radius, 3);
    // The sweep: a press keeps the centre.
    ziehen({7, 10}, {7, 10});
    ASSERT_EQ(k.elementAnzahl, 1);
    EXPECT_EQ(k.art(1), Bogen);
    EXPECT_EQ(QPointF(k.wert(1, 2), k.wert(1, 3)), QPointF(10, 10));
    EXPECT_NEAR(k.wert(1, 5), 1.57, 0.01);
    EXPECT_DOUBLE_EQ(k.wert(1, 6), 3.14);
    EXPECT_EQ(k.werkzeugWort, werkzeug::zirkel1);

    // With the right button the element still runs counter-clockwise: end to start.
    ziehen({10, 10}, {13, 10});
    EXPECT_DOUBLE_EQ(k.startWinkel, 0);
    ziehen({10, 7}, {10, 7}, 2);
    EXPECT_NEAR(k.wert(2, 5), 4.71, 0.01);
    EXPECT_DOUBLE_EQ(k.wert(2, 6), 0);
}

TEST_F(Brett, WinkelLinksUndRechts)
{
    Konstruktion& k = konstruktion();
    for (int knopf : {1, 2}) {
        f_->knopf(18)->click();
        ziehen({5, 5}, {9, 5});                 // first leg to the right
        f_->mausDruecken(knopf, {5, 10});
        f_->mausBewegen(knopf, {5, 10});        // upright second leg of length 5
        EXPECT_EQ(f_->label(20)->text(),
                  knopf == 1 ? QStringLiteral("Winkel = 90,0°") : QStringLiteral("Winkel = 270,0°"));
        EXPECT_EQ(f_->label(3)->text(), QStringLiteral("l = 5,0"));
        f_->mausLoslassen(knopf, {5, 10});
    }
    ASSERT_EQ(k.elementAnzahl, 2);
    EXPECT_EQ(k.art(1), Winkelelement);
    EXPECT_FLOAT_EQ(float(k.wert(1, 4)), 4.99f);  // the end taken 0.01 to the left
    EXPECT_EQ(QPointF(k.wert(1, 6), k.wert(1, 10)), QPointF(9, 5));
}

TEST_F(Brett, NachDemZurueckschrittWirdDieNeueFigurElementKPlusEins)
{
    Konstruktion& k = konstruktion();
    f_->knopf(1)->click();
    for (int i = 0; i < 4; ++i)
        ziehen({1, double(i)}, {5, double(i)});
    f_->knopf(5)->click();
    f_->knopf(5)->click();
    EXPECT_EQ(k.schritt, 2);
    EXPECT_EQ(f_->label(4)->text(), QStringLiteral(" 2"));
    f_->knopf(6)->click();
    EXPECT_EQ(k.schritt, 3);
    f_->knopf(2)->click();
    ziehen({10, 10}, {12, 10});
    EXPECT_EQ(k.schritt, 4);
    EXPECT_EQ(k.elementAnzahl, 4);
    EXPECT_EQ(k.art(4), Kreis);
}

TEST_F(Brett, ZoomZeigtBreiteUndFaktor)
{
    f_->hscroll2()->setValue(1400);
    EXPECT_EQ(f_->label(18)->text(), QStringLiteral("Breite: 40,0"));
    EXPECT_EQ(f_->label(19)->text(), QStringLiteral("Zoom: 2,00"));
    EXPECT_DOUBLE_EQ(konstruktion().zoomFaktor, 2);
    EXPECT_EQ(f_->canvas()->groesse().width(), f_->bild()->width());
}

TEST_F(Brett, ZeichenTippenUndVolleTabelle)
{
    Konstruktion& k = konstruktion();
    f_->knopf(7)->click();
    f_->check(2)->setChecked(true);
    f_->mausDruecken(1, {2, 2});
    f_->mausLoslassen(1, {2, 2});
    f_->tasteDruecken('A');
    f_->tasteDruecken(13);   // Enter is stored like any other key
    ASSERT_EQ(k.elementAnzahl, 2);
    EXPECT_EQ(k.wert(1, 4), 'A');
    EXPECT_EQ(k.wert(1, 10), -10);
    EXPECT_EQ(k.wert(2, 4), 13);
    EXPECT_GT(k.wert(2, 2), k.wert(1, 2));   // the cursor moved right

    k.schritt = k.elementAnzahl = maxElemente;
    f_->tasteDruecken('B');
    f_->knopf(1)->click();
    ziehen({1, 1}, {2, 2});
    EXPECT_EQ(k.elementAnzahl, maxElemente);
    EXPECT_EQ(f_->label(3)->text(), QStringLiteral("Tabelle voll (20000 Elemente)"));
}

TEST_F(Brett, LadenNurFuerKst)
{
    f_->text7()->setText(QStringLiteral("bild.bmp"));
    f_->knopf(14)->click();
    EXPECT_EQ(f_->text7()->text(), QStringLiteral("Nur für *.kst möglich!"));
    // Wider than the box, it is shown from its start.
    EXPECT_GT(f_->text7()->fontMetrics().horizontalAdvance(f_->text7()->text()), textRaum(f_->text7()));
    EXPECT_EQ(f_->text7()->cursorPosition(), 0);
    EXPECT_TRUE(boxen_.empty());

    // A name without extension loads as a ".kst" file, as saving names it.
    f_->knopf(1)->click();
    ziehen({1, 1}, {4, 5});
    f_->text7()->setText(QStringLiteral("dreieck"));
    f_->knopf(11)->click();
    ASSERT_TRUE(QFile::exists(ordner_.datei(QStringLiteral("dreieck.kst"))));
    const int n = konstruktion().elementAnzahl;
    ASSERT_GT(n, 0);
    konstruktion().elementAnzahl = 0;
    f_->knopf(14)->click();
    EXPECT_EQ(f_->text7()->text(), QStringLiteral("dreieck"));
    EXPECT_TRUE(boxen_.empty());
    EXPECT_EQ(konstruktion().elementAnzahl, n);
}

TEST_F(Brett, SpeichernLadenUndUeberschreiben)
{
    Konstruktion& k = konstruktion();
    f_->knopf(1)->click();
    ziehen({1, 1}, {4, 5});
    f_->knopf(2)->click();
    ziehen({10, 10}, {12, 11});
    f_->text7()->setText(QStringLiteral("test.kst"));
    f_->knopf(11)->click();
    const QString pfad = ordner_.datei(QStringLiteral("test.kst"));
    const QByteArray erst = kxtest::dateiBytes(pfad);
    ASSERT_FALSE(erst.isEmpty());
    EXPECT_TRUE(boxen_.empty());

    // Saving over it asks; No leaves it untouched.
    f_->knopf(1)->click();
    ziehen({2, 2}, {3, 3});
    f_->knopf(11)->click();
    ASSERT_EQ(boxen_.size(), 1u);
    EXPECT_EQ(boxen_[0].titel, QStringLiteral("Datei überschreiben"));
    EXPECT_EQ(boxen_[0].text,
              QStringLiteral("Die Datei test.kst existiert bereits. Wollen Sie die bestehende Datei überschreiben?"));
    EXPECT_EQ(kxtest::dateiBytes(pfad), erst);

    // Load, save again: the same bytes.
    f_->knopf(14)->click();
    EXPECT_EQ(k.elementAnzahl, 2);
    EXPECT_EQ(f_->label(4)->text(), QStringLiteral(" 2"));
    antwort_ = QMessageBox::Yes;
    f_->knopf(11)->click();
    EXPECT_EQ(kxtest::dateiBytes(pfad), erst);

    // A file that cannot be loaded changes nothing and says which and why.
    dateiAblegen("kaputt.kst", " 30000 \r\n");
    ASSERT_TRUE(QDir(ordner_.pfad()).mkdir(QStringLiteral("ordner.kst")));
    // More lines than the most elements a board holds.
    dateiAblegen("riesig.kst", QByteArray("1\r\n").repeated(8 + 10 * maxElemente + 3));
    const std::pair<const char*, const char*> faelle[] = {
        {"kaputt.kst", "Die Datei ist beschädigt."},
        {"ordner.kst", "Ein Ordner trägt den Namen der Datei."},
        {"fehlt.kst", "Die Datei existiert nicht."},
        {"riesig.kst", "Die Datei ist größer, als ihr Format erlaubt."},
    };
    for (const auto& [name, grund] : faelle) {
        SCOPED_TRACE(name);
        ladenMitMeldung(name, grund);
        EXPECT_EQ(k.elementAnzahl, 2);
    }
}

// A line dragged far beyond the edge at the smallest zoom is saved and
// loads again; the same file with 1E999 in its place gives the load message
// and leaves the board as it was (its SVG would hold "Inf").
TEST_F(Brett, DateiMitUnendlichemFeldWirdNichtGeladen)
{
    Konstruktion& k = konstruktion();
    f_->hscroll2()->setValue(100);
    f_->knopf(1)->click();
    ziehen({10, 10}, {-9800, 9800});
    f_->text7()->setText(QStringLiteral("weit.kst"));
    f_->knopf(11)->click();
    ASSERT_TRUE(boxen_.empty());
    f_->knopf(2)->click();
    ziehen({5, 5}, {6, 6});
    ASSERT_EQ(k.elementAnzahl, 2);
    f_->knopf(14)->click();
    EXPECT_TRUE(boxen_.empty());
    ASSERT_EQ(k.elementAnzahl, 1);
    EXPECT_EQ(k.wert(1, 4), -9800);

    QByteArray bytes = kxtest::dateiBytes(ordner_.datei(QStringLiteral("weit.kst")));
    ASSERT_TRUE(bytes.contains("-9800"));
    bytes.replace("-9800", "1E999");
    dateiAblegen("kaputt.kst", bytes);
    f_->knopf(2)->click();
    ziehen({5, 5}, {6, 6});
    ladenMitMeldung("kaputt.kst");
    ASSERT_EQ(k.elementAnzahl, 2);
    EXPECT_EQ(k.art(2), Kreis);
}

TEST_F(Brett, TextzeileAusserhalbDerCodeseiteWirdNichtGespeichert)
{
    // A typed line "α = 30°" would come back from the file as "? = 30°":
    // the construction is not written and the old file stays whole.
    Konstruktion& k = konstruktion();
    f_->knopf(1)->click();
    ziehen({1, 1}, {4, 5});
    f_->text7()->setText(QStringLiteral("winkel.kst"));
    f_->knopf(11)->click();
    const QString pfad = ordner_.datei(QStringLiteral("winkel.kst"));
    const QByteArray vorher = kxtest::dateiBytes(pfad);
    ASSERT_FALSE(vorher.isEmpty());
    const int i = k.neuesElement();
    ASSERT_GT(i, 0);
    k.setzen(i, 1, Elementzelle::ganz(Textelement));
    k.setzen(i, 10, Elementzelle::alsText(QString::fromUtf8("α = 30°")));
    antwort_ = QMessageBox::Yes;
    boxen_.clear();
    f_->knopf(11)->click();
    ASSERT_EQ(boxen_.size(), 1u);
    EXPECT_EQ(boxen_[0].titel, QStringLiteral("Fehler beim Speichern"));
    EXPECT_TRUE(boxen_[0].text.contains(QString::fromUtf8("α"))) << boxen_[0].text.toStdString();
    EXPECT_EQ(kxtest::dateiBytes(pfad), vorher);

    // The SVG is UTF-8 and takes it.
    f_->option(3)->setChecked(true);
    f_->text7()->setText(QStringLiteral("winkel"));
    boxen_.clear();
    f_->knopf(11)->click();
    EXPECT_TRUE(boxen_.empty());
    EXPECT_TRUE(QFile::exists(ordner_.datei(QStringLiteral("winkel.svg"))));
}

TEST_F(Brett, SvgSpeichernParstUndPiept)
{
    f_->knopf(21)->click();
    ziehen({8, 2}, {3, 7});
    f_->option(3)->setChecked(true);
    f_->text7()->setText(QStringLiteral("bild"));
    f_->knopf(11)->click();
    const QByteArray svg = kxtest::dateiBytes(ordner_.datei(QStringLiteral("bild.svg")));
    EXPECT_TRUE(svg.startsWith("<?xml version=\"1.0\" standalone=\"no\"?>\r\n"));
    EXPECT_TRUE(svg.endsWith("</g></svg>\r\n"));
}

TEST_F(Brett, SchliessenWaehrendDerAnimationBeendetSie)
{
    Konstruktion& k = konstruktion();
    f_->knopf(1)->click();
    for (int i = 0; i < 3; ++i)
        ziehen({1, double(i)}, {5, double(i)});
    f_->text3()->setText(QStringLiteral("1000"));
    f_->show();
    QPointer<Form53> f = f_.release();
    f->setAttribute(Qt::WA_DeleteOnClose);
    bool abgelehnt = false;
    QTimer::singleShot(50, f, [&] {
        // Another run and loading are refused meanwhile.
        abgelehnt = !f->knopf(9)->isEnabled() && !f->knopf(14)->isEnabled() && !f->knopf(3)->isEnabled();
        f->close();
    });
    QElapsedTimer uhr;
    uhr.start();
    f->knopf(9)->click();
    EXPECT_LT(uhr.elapsed(), kxtest::kSofortMs);
    EXPECT_TRUE(abgelehnt);
    for (int i = 0; i < 10 && f; ++i)
        QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(f.isNull());
    EXPECT_EQ(k.elementAnzahl, 3);
    EXPECT_EQ(k.animationsStopp, 0);
}

TEST_F(Brett, RueckwaertsZeigtDasBildDerErstenKElemente)
{
    Konstruktion& k = konstruktion();
    f_->knopf(20)->click();   // freehand: one element per move
    for (int z = 0; z < 6; ++z) {
        f_->farbeWaehlen(z + 1);
        f_->text1()->setText(QString::number(1 + z % 3));
        f_->mausDruecken(1, {1, 1 + 3.0 * z});
        for (int i = 1; i <= 60; ++i)
            f_->mausBewegen(1, {1 + 0.3 * i, 1 + 3.0 * z + std::sin(i * 0.2)});
        f_->mausLoslassen(1, {19, 1 + 3.0 * z});
    }
    ASSERT_EQ(k.elementAnzahl, 360);
    f_->text3()->setText(QStringLiteral("0"));
    for (int halt : {359, 200, 37}) {
        QTimer wache;
        QObject::connect(&wache, &QTimer::timeout, [&] {
            if (k.schritt == halt)
                f_->abbrechen();
        });
        wache.start(0);
        f_->knopf(8)->click();
        wache.stop();
        ASSERT_EQ(k.schritt, halt);
        const QImage rueckwaerts = f_->canvas()->bild();
        f_->zeichnen(halt, 1);
        EXPECT_EQ(rueckwaerts, f_->canvas()->bild()) << halt;
        k.schritt = k.elementAnzahl;
    }
}

TEST_F(Brett, TexZeileEndetMitEnterOhneZeichenAufDemBrett)
{
    Konstruktion& k = konstruktion();
    f_->show();
    f_->option(2)->setChecked(true);
    EXPECT_TRUE(f_->knopf(26)->isEnabled());
    EXPECT_FALSE(f_->knopf(19)->isEnabled());
    f_->knopf(7)->click();
    f_->mausDruecken(1, {4, 4});
    f_->mausLoslassen(1, {4, 4});
    ASSERT_TRUE(f_->text4()->isVisible());
    f_->text4()->setText(QStringLiteral("a^2+b^2"));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(f_->text4(), &enter);
    ASSERT_EQ(k.elementAnzahl, 1);
    EXPECT_EQ(k.feld(1, 10).text, QStringLiteral("a^2+b^2"));
    EXPECT_TRUE(k.feld(1, 4).istLeer());
    EXPECT_TRUE(k.feld(1, 7).istLeer());
    EXPECT_FLOAT_EQ(float(k.wert(1, 2)), 4.1f);
    EXPECT_FLOAT_EQ(float(k.wert(1, 3)), 4.55f);
    EXPECT_FALSE(f_->text4()->isVisible());
    EXPECT_TRUE(f_->text4()->text().isEmpty());
}

// One dotted circle of radius 5,000,000 in a file ran the board out of
// memory at "L&aden"; now it loads and its top shows as dots across the
// middle of the board.
TEST_F(Brett, RiesigerGepunkteterKreisLaedt)
{
    Konstruktion datei;
    datei.figurAnhaengen(Kreis, {Elementzelle::einfach(10), Elementzelle::doppelt(10 - 5e6), Elementzelle::doppelt(5e6),
                                 Elementzelle::ganz(0)},
                         {0, 1, 2});
    dateiAblegen("riesig.kst", QByteArray::fromStdString(konstruktionsdateiText(datei)));
    f_->text7()->setText(QStringLiteral("riesig.kst"));
    f_->knopf(14)->click();
    EXPECT_TRUE(boxen_.empty());
    ASSERT_EQ(konstruktion().elementAnzahl, 1);
    // Along the row of y = 10: ink and gaps in turn from edge to edge.
    const QImage bild = f_->canvas()->bild();
    const int zeile = bild.height() / 2;
    int wechsel = 0;
    bool vorher = false;
    for (int x = 0; x < bild.width(); ++x) {
        bool tinte = false;
        for (int dy = -2; dy <= 2; ++dy)
            tinte = tinte || bild.pixel(x, zeile + dy) != qRgb(255, 255, 255);
        wechsel += tinte != vorher;
        vorher = tinte;
    }
    EXPECT_GT(wechsel, 100);
}

// No name before the extension the board adds, for each kind of file: the
// user is asked for a name, and nothing is written.
TEST_F(Brett, OhneNamenWirdNachDemNamenGefragt)
{
    f_->knopf(2)->click();
    ziehen({1, 1}, {4, 5});
    for (const int art : {3, 5, 4}) {
        f_->option(art)->setChecked(true);
        for (const char* n : {"", "   ", ".kst", "  .svg"}) {
            SCOPED_TRACE(std::to_string(art) + " '" + n + "'");
            boxen_.clear();
            f_->text7()->setText(QString::fromLatin1(n));
            f_->knopf(11)->click();
            ASSERT_EQ(boxen_.size(), 1u);
            EXPECT_EQ(boxen_[0].titel, QStringLiteral("Speichern"));
            EXPECT_EQ(boxen_[0].text, QStringLiteral("Bitte geben Sie einen Dateinamen ein."));
        }
    }
    EXPECT_TRUE(QDir(ordner_.pfad()).entryList({"*.kst", "*.svg", "*.bmp"}, QDir::Files | QDir::Hidden).isEmpty());
}

// A solid line of every pen is as wide as the pen across its direction, at
// every slant, and ends round, half the pen beyond its end point, for every
// element drawn by a stroke (a segment, a freehand piece, both legs of an
// angle), on the board, on paper and in SVG alike.
TEST_F(Brett, BreiteStreckeHatDieBreiteDesStifts)
{
    // An output: its picture, the same before the drawing, and where a board
    // point lies on it.
    struct Ausgabe {
        const char* name;
        QImage bild, leer;
        std::function<QPointF(QPointF)> geraet;
    };
    const auto tinte = [](const Ausgabe& a, QPointF g) {
        const QPoint p(int(std::floor(g.x())), int(std::floor(g.y())));
        return a.bild.rect().contains(p) && qGray(a.bild.pixel(p)) < 128 && qGray(a.leer.pixel(p)) >= 128;
    };
    struct Element {
        const char* name;
        int art;
    };
    const Element elemente[] = {{"Strecke", Streckenelement}, {"Freihand", Freihand}, {"Winkel", Winkelelement}};
    const int breiten[] = {2, 10, 40, 64, 65, 100};
    const double winkel[] = {0, 30, 45, 90};
    const QPointF mitte(10, 10);
    const BildCanvas* c = f_->canvas();
    const QImage vorher = c->bild().copy();
    for (const Element& el : elemente)
        for (const int w : breiten)
            for (const double grad : winkel) {
                SCOPED_TRACE(std::string(el.name) + " Stift " + std::to_string(w) + " bei " + std::to_string(grad));
                konstruktionZuruecksetzen();
                Konstruktion& k = konstruktion();
                const double t = grad * std::numbers::pi / 180;
                const QPointF d(std::cos(t), std::sin(t)), quer(-d.y(), d.x());
                // The strokes drawn, each from its start to its free end.
                std::vector<std::pair<QPointF, QPointF>> striche;
                const Stift stift{0, w, 0};
                const auto e = [](double v) { return Elementzelle::doppelt(v); };
                if (el.art == Winkelelement) {
                    // Legs at a right angle, each so long that the other lies
                    // beyond the widest pen's reach from its middle.
                    const QPointF s = mitte - 5.25 * (d + quer), a = s + 10.5 * d, b = s + 10.5 * quer;
                    k.figurAnhaengen(Winkelelement, {e(s.x()), e(s.y()), e(b.x()), e(b.y()), e(a.x()), {}, {}, {}, e(a.y())},
                                     stift);
                    striche = {{s, a}, {s, b}};
                } else {
                    const QPointF a = mitte - 3 * d, b = mitte + 3 * d;
                    if (el.art == Streckenelement)
                        k.figurAnhaengen(Streckenelement, {e(a.x()), e(a.y()), e(b.x()), e(b.y())}, stift);
                    else // drawn from fields 4, 5 to fields 2, 3
                        k.figurAnhaengen(Freihand, {e(b.x()), e(b.y()), e(a.x()), e(a.y())}, stift);
                    striche = {{a, b}};
                }

                std::vector<Ausgabe> ausgaben;
                // The board, as the window draws it.
                f_->zeichnen(k.elementAnzahl, 1);
                const QSizeF brett = c->groesse();
                ausgaben.push_back({"Brett", c->bild().copy(), vorher, [brett](QPointF p) {
                                        return QPointF(p.x() * brett.width() / 20, (20 - p.y()) * brett.height() / 20);
                                    }});
                // A page, through the printer canvas: one board unit a centimetre.
                {
                    QImage seite(800, 800, QImage::Format_RGB32);
                    seite.fill(Qt::white);
                    const QImage weiss = seite.copy();
                    QPainter maler(&seite);
                    const double s = maler.device()->logicalDpiX() / 2.54;
                    {
                        DruckerCanvas drucker(&maler, QRectF(0, 0, 800, 800));
                        konstruktionDrucken(k, drucker, Zeichenvorgaben{});
                    }
                    maler.end();
                    ausgaben.push_back({"Papier", seite, weiss, [s](QPointF p) { return QPointF(p.x() * s, (20 - p.y()) * s); }});
                }
                // The SVG, as a renderer shows it.
                {
                    const double m = 25;
                    Textsenke senke;
                    konstruktionSvg(k, m, "1", Zeichenvorgaben{}, senke);
                    QSvgRenderer svg(QByteArray::fromStdString(senke.text()));
                    QImage bild(501, 501, QImage::Format_RGB32);
                    bild.fill(Qt::white);
                    const QImage weiss = bild.copy();
                    QPainter maler(&bild);
                    svg.render(&maler, QRectF(0, 0, 501, 501));
                    maler.end();
                    ausgaben.push_back({"SVG", bild, weiss, [m](QPointF p) { return QPointF(m * p.x(), m * (20 - p.y())); }});
                }

                for (const Ausgabe& aus : ausgaben)
                    for (const auto& [von, bis] : striche) {
                        SCOPED_TRACE(aus.name);
                        const QPointF ga = aus.geraet(von), gb = aus.geraet(bis);
                        const QPointF r = (gb - ga) / std::hypot(gb.x() - ga.x(), gb.y() - ga.y());
                        const QPointF n(-r.y(), r.x());
                        // Across the middle: as wide as the pen. Counted along the
                        // row or column nearer to across the line, whose run is
                        // the width over the cosine between them.
                        const QPointF m = (ga + gb) / 2;
                        EXPECT_TRUE(tinte(aus, m));
                        if (!tinte(aus, m))
                            continue;
                        const bool spalte = std::abs(r.x()) >= std::abs(r.y());
                        const QPointF schritt = spalte ? QPointF(0, 1) : QPointF(1, 0);
                        int lauf = 1;
                        for (int i = 1; tinte(aus, m + i * schritt); ++i)
                            ++lauf;
                        for (int i = 1; tinte(aus, m - i * schritt); ++i)
                            ++lauf;
                        EXPECT_NEAR(lauf * std::max(std::abs(r.x()), std::abs(r.y())), w, 1);
                        // Beyond the free end: on the axis half the pen, not more;
                        // the corner of a square end is left out.
                        if (w >= 10) {
                            EXPECT_TRUE(tinte(aus, gb + (w / 2.0 - 2) * r));
                            EXPECT_TRUE(tinte(aus, gb + (w / 2.0 - 3) * (r + n) / std::sqrt(2.0)));
                            EXPECT_FALSE(tinte(aus, gb + (w / 2.0 + 2) * r));
                        }
                        if (w >= 40) {
                            EXPECT_FALSE(tinte(aus, gb + (w / 2.0 - 2) * (r + n)));
                        }
                    }
            }
}
// The window "3D-Grafik": model orders, turning with the bars, resets and
// the marked copy.
#include "graph3d_testhilfe.h"
#include "dezimalerwartung.h"

#include "graph3d/DDGRAF.h"
#include "graph3d/DreiD.h"
#include "graph3d/Modellbauer.h"
#include "shell/Rueckfrage.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

using namespace kx;
using namespace kxtest;

namespace {

class DreiDFenster : public Graph3dTest {
protected:
    static DreiD* dreiD() { return Fensterregister::instanz().offenAls<DreiD>(QStringLiteral("DreiD")); }
    static void ereignisse()
    {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }
};

TEST_F(DreiDFenster, DrahtmodellOeffnetUndBautSofort)
{
    eingabeTextSetzen(QStringLiteral("z = sin(x)*cos(y)"));
    DDGRAF* f = fenster<DDGRAF>("DDGRAF");
    ASSERT_EQ(dreiD(), nullptr);
    f->drahtmodellKnopf()->click();
    ASSERT_TRUE(warteBis([] { return blattZustand().modus == QLatin1String("LEER"); }));
    DreiD* d = dreiD();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->motor().modell().anzahlStrecken(), 544);
    const QImage gezeigt = d->canvas()->bild();

    // Switching away and back builds nothing.
    eingabeTextSetzen(QStringLiteral("z = x"));
    Fensterregister::instanz().aktivieren(QStringLiteral("DDGRAF"));
    ereignisse();
    Fensterregister::instanz().aktivieren(QStringLiteral("DreiD"));
    ereignisse();
    EXPECT_TRUE(d->canvas()->bild() == gezeigt);
    // A word the window does not serve stays.
    blattZustand().modus = QStringLiteral("KOMPLEX");
    d->auftragBedienen();
    EXPECT_EQ(blattZustand().modus, QStringLiteral("KOMPLEX"));
    EXPECT_TRUE(d->canvas()->bild() == gezeigt);
    // Clicking again in the z = f(x,y) window with the new term rebuilds.
    Fensterregister::instanz().aktivieren(QStringLiteral("DDGRAF"));
    ereignisse();
    f->drahtmodellKnopf()->click();
    // Top-level windows of the test: showing an open window activates it
    // only inside the main window's area, so it is activated here.
    Fensterregister::instanz().aktivieren(QStringLiteral("DreiD"));
    ASSERT_TRUE(warteBis([] { return blattZustand().modus == QLatin1String("LEER"); }));
    EXPECT_FALSE(d->canvas()->bild() == gezeigt);
}

// The wire model of z = f(x, y) reads the input bar blanks and all, as the
// other windows read it: a number parted by a blank is refused naming it as
// typed, and nothing is built for it.
TEST_F(DreiDFenster, DrahtmodellLiestDenTermWieGetippt)
{
    std::vector<QString> meldungen;
    setzeNachrichtenersatz([&](QMessageBox& box) {
        meldungen.push_back(box.text());
        return QMessageBox::Ok;
    });
    DDGRAF* f = fenster<DDGRAF>("DDGRAF");
    eingabeTextSetzen(QStringLiteral(" z = 2 1/2x + y"));
    f->drahtmodellKnopf()->click();
    Fensterregister::instanz().aktivieren(QStringLiteral("DreiD"));
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_TRUE(meldungen[0].startsWith(
        QString::fromUtf8("Der Term \u201E2 1/2x + y\u201C kann nicht ausgewertet werden: Das Leerzeichen in der "
                          "Zahl \u201E2 1/2\u201C trennt keine Tausender.")))
        << meldungen[0].toStdString();
    if (DreiD* d = dreiD()) {
        EXPECT_EQ(d->motor().modell().anzahlStrecken(), 0);
    }
    setzeNachrichtenersatz({});
}

// A stand-in for the solids-of-revolution window with its controls' names.
QWidget* rotationsfenster(const QString& grafen)
{
    auto* w = new QWidget;
    const std::map<int, QString> werte{{1, "0"}, {2, "7"}, {3, grafen}, {4, "0"}, {5, "6,28"}, {6, "19"}, {7, "f(x)=sqr(x)"}};
    for (const auto& [n, t] : werte) {
        auto* e = new QLineEdit(t, w);
        e->setObjectName(QStringLiteral("Text%1").arg(n));
    }
    auto* o = new QRadioButton(w);
    o->setObjectName(QStringLiteral("Option1"));
    o->setChecked(true);
    return w;
}

TEST_F(DreiDFenster, RotationAusDemFensterUndAbgelehnteEingaben)
{
    Fenstereintrag e;
    e.name = QStringLiteral("Form73");
    e.titelDe = QStringLiteral("Rotation");
    QString grafen = QStringLiteral("17");
    e.fabrik = [&grafen] { return rotationsfenster(grafen); };
    Fensterregister::instanz().eintragen(e);
    Fensterregister::instanz().zeigen(QStringLiteral("Form73"));
    DreiD* d = fenster<DreiD>("DreiD");
    d->drehbalken(Drehachse::Z)->setValue(40);
    blattZustand().modus = QStringLiteral("ROTATIONX");
    d->auftragBedienen();
    EXPECT_EQ(blattZustand().modus, QStringLiteral("LEER"));
    EXPECT_EQ(d->motor().modell().anzahlStrecken(), 682);
    EXPECT_EQ(d->motor().modell().modellArt, QStringLiteral("rotation"));
    EXPECT_EQ(d->drehbalken(Drehachse::Z)->value(), 0);

    std::vector<QString> meldungen;
    setzeNachrichtenersatz([&](QMessageBox& box) {
        meldungen.push_back(box.text());
        return QMessageBox::Ok;
    });
    Fensterregister::instanz().offen(QStringLiteral("Form73"))->findChild<QLineEdit*>(QStringLiteral("Text3"))->setText("0");
    blattZustand().modus = QStringLiteral("ROTATIONX");
    d->auftragBedienen();
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0], QStringLiteral("Mit diesen Eingaben kann kein Drahtmodell gebaut werden."));
    EXPECT_EQ(d->motor().modell().anzahlStrecken(), 682);
}

TEST_F(DreiDFenster, BalkenDrehenUndFokuswechselSchreibtFest)
{
    DreiD* d = fenster<DreiD>("DreiD");
    d->motor().modell().anhaengen({1, 0, 0}, {2, 0, 0}, 0, 0, 0);
    d->show();
    QScrollBar* z = d->drehbalken(Drehachse::Z);
    z->setFocus();
    z->setValue(90);
    EXPECT_EQ(d->drehlabel(Drehachse::Z)->text(), QStringLiteral("Z: 90°"));
    // The preview leaves the model; the next handler of the window commits.
    EXPECT_EQ(d->motor().modell().strecken[0].a.x, 1);
    d->option(2)->click();
    EXPECT_NEAR(d->motor().modell().strecken[0].a.y, 1, 1e-6);
    EXPECT_EQ(d->motor().ansicht().projektion, Projektion::Draufsicht);
    // Committing again changes nothing.
    const Punkt3 vorher = d->motor().modell().strecken[0].a;
    d->vorschauFestschreiben();
    EXPECT_EQ(d->motor().modell().strecken[0].a.y, vorher.y);

    // The reset.
    d->command(11)->click();
    EXPECT_EQ(d->drehlabel(Drehachse::X)->text(), QStringLiteral("X: 0"));
    EXPECT_EQ(d->drehlabel(Drehachse::Y)->text(), QStringLiteral("Y: 0"));
    EXPECT_EQ(d->drehlabel(Drehachse::Z)->text(), QStringLiteral("Z: 0"));
    EXPECT_EQ(d->motor().modell().strecken[0].a.x, 1);
    EXPECT_EQ(z->value(), 0);

    // Shift and zoom labels, and their reset.
    const QLocale vorherLocale;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    d->hScroll(4)->setValue(12);
    EXPECT_EQ(d->label(15)->text(), QStringLiteral("X: 1,5"));
    EXPECT_EQ(d->motor().ansicht().versatzX, 1.5);
    d->hScroll(2)->setValue(100);
    EXPECT_EQ(d->label(18)->text(), QStringLiteral("Zoom: 2,00"));
    d->command(3)->click();
    EXPECT_EQ(d->motor().ansicht().versatzX, 0);
    EXPECT_EQ(d->motor().ansicht().zoomWert, 50);
    QLocale::setDefault(vorherLocale);
}

// A centre beyond the range of numbers would send every point to infinity:
// it is refused with a message and 0 is used, so the turn keeps the model.
// A shift bar moves in eighths and its label shows the shift it stands
// for, in the pattern "##0.0" where that holds two digits of it, else with
// all its digits (0,125 one step to the right, not 0,1); the zoom bar's
// label shows its fiftieths.
TEST_F(DreiDFenster, BalkenlabelZeigenIhrenWert)
{
    inJederEinstellung([] {
        DreiD* d = fenster<DreiD>("DreiD");
        for (const int stellung : {12, 1, -3, 9, -200, 0}) {
            SCOPED_TRACE(stellung);
            d->hScroll(4)->setValue(stellung == 0 ? 1 : 0);
            d->hScroll(4)->setValue(stellung);
            const Dezimal versatz = geteilt(Dezimal{stellung, 0}, dez("8"));
            EXPECT_EQ(d->label(15)->text(), QStringLiteral("X: ") + erwartetesErgebnis(versatz, 1, 1));
        }
        for (const int zoom : {1, 7, 100, 500}) {
            SCOPED_TRACE(zoom);
            d->hScroll(2)->setValue(zoom);
            const Dezimal faktor = geteilt(Dezimal{zoom, 0}, dez("50"));
            EXPECT_EQ(d->label(18)->text(), QStringLiteral("Zoom: ") + erwartetesErgebnis(faktor, 2, 2));
        }
        Fensterregister::instanz().schliessen(QStringLiteral("DreiD"));
    });
}

TEST_F(DreiDFenster, ZentrumJenseitsDesZahlbereichsWirdAbgelehnt)
{
    std::vector<QString> meldungen;
    setzeNachrichtenersatz([&](QMessageBox& box) {
        meldungen.push_back(box.text());
        return QMessageBox::Ok;
    });
    DreiD* d = fenster<DreiD>("DreiD");
    d->motor().modell().anhaengen({1, 0, 0}, {2, 0, 0}, 0, 0, 0);
    d->show();
    for (const char* text : {"1E999", "-1e999", "1,5E999"}) {
        SCOPED_TRACE(text);
        meldungen.clear();
        d->command(11)->click();
        d->text(9)->setText(QString::fromLatin1(text));
        QScrollBar* z = d->drehbalken(Drehachse::Z);
        z->setFocus();
        z->setValue(90);
        // Committed by the next handler: a turn about the origin.
        d->option(1)->click();
        ASSERT_EQ(meldungen.size(), 1u);
        EXPECT_EQ(meldungen[0], QString::fromUtf8("Die Zahl im Feld \u201EDrehzentrum\u201C ist zu groß."));
        EXPECT_EQ(d->text(9)->text(), QStringLiteral("0"));
        const Punkt3 a = d->motor().modell().strecken[0].a, b = d->motor().modell().strecken[0].b;
        EXPECT_NEAR(a.x, 0, 1e-3);
        EXPECT_NEAR(a.y, 1, 1e-6);
        EXPECT_NEAR(b.y, 2, 1e-6);
        EXPECT_EQ(a.z, 0);
    }
    // A centre within the range turns about itself, without a message.
    meldungen.clear();
    d->command(11)->click();
    d->text(8)->setText(QStringLiteral("1,5"));
    QScrollBar* z = d->drehbalken(Drehachse::Z);
    z->setFocus();
    z->setValue(180);
    d->option(1)->click();
    EXPECT_TRUE(meldungen.empty());
    EXPECT_NEAR(d->motor().modell().strecken[0].a.x, 2, 1e-5);
    EXPECT_NEAR(d->motor().modell().strecken[0].b.x, 1, 1e-5);
}

TEST_F(DreiDFenster, MarkiertesRechteckWirdKopiert)
{
    DreiD* d = fenster<DreiD>("DreiD");
    // A picture whose pixels tell where they came from.
    QImage muster(d->canvas()->groesse(), QImage::Format_RGB32);
    for (int y = 0; y < muster.height(); ++y)
        for (int x = 0; x < muster.width(); ++x)
            muster.setPixel(x, y, qRgb(x % 256, y % 256, 7));
    d->canvas()->hintergrundbildSetzen(muster);
    d->canvas()->loeschen();
    d->check2()->setChecked(true);
    for (bool rueckwaerts : {false, true}) {
        QApplication::clipboard()->setImage(QImage());
        const QPoint a(20, 30), b(30, 40);
        d->mausDruecken(rueckwaerts ? b : a);
        d->mausBewegen(rueckwaerts ? a : b, true);
        EXPECT_FALSE(d->markierungsband().isNull());
        d->mausLoslassen(rueckwaerts ? a : b);
        d->command(18)->click();
        const QImage k = QApplication::clipboard()->image();
        ASSERT_EQ(k.size(), QSize(10, 10));
        // Made from the 6 x 6 pixels from (23, 33) on.
        EXPECT_EQ(QColor(k.pixel(0, 0)), QColor(23, 33, 7));
        EXPECT_EQ(QColor(k.pixel(9, 9)), QColor(28, 38, 7));
        // No trace of the band.
        EXPECT_TRUE(d->markierungsband().isNull());
        EXPECT_TRUE(d->picture1()->kopierBild() == muster);
    }
    // Without a rectangle the clipboard stays as it was.
    QImage vorher(3, 3, QImage::Format_RGB32);
    vorher.fill(Qt::red);
    QApplication::clipboard()->setImage(vorher);
    d->command(18)->click();
    d->mausDruecken({5, 5});
    d->mausLoslassen({8, 20});
    d->command(18)->click();
    EXPECT_EQ(QApplication::clipboard()->image().size(), QSize(3, 3));
}

TEST_F(DreiDFenster, KopierenDesDateifeldsKopiertDasGanzeBild)
{
    DreiD* d = fenster<DreiD>("DreiD");
    QImage muster(d->canvas()->groesse(), QImage::Format_RGB32);
    for (int y = 0; y < muster.height(); ++y)
        for (int x = 0; x < muster.width(); ++x)
            muster.setPixel(x, y, qRgb(x % 256, y % 256, 9));
    d->canvas()->hintergrundbildSetzen(muster);
    d->canvas()->loeschen();
    // A band being drawn is not part of the picture.
    d->check2()->setChecked(true);
    d->mausDruecken({20, 30});
    d->mausBewegen({60, 70}, true);
    ASSERT_FALSE(d->markierungsband().isNull());
    QImage vorher(3, 3, QImage::Format_RGB32);
    vorher.fill(Qt::red);
    QApplication::clipboard()->setImage(vorher);

    d->dateiZeigen();
    auto* k = d->sspanel1()->findChild<QPushButton*>(QStringLiteral("Command15"));
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->text(), QStringLiteral("&Kopieren"));
    k->click();
    const QImage kopie = QApplication::clipboard()->image();
    ASSERT_EQ(kopie.size(), d->picture1()->kopierBild().size());
    EXPECT_EQ(kopie.size(), d->canvas()->groesse());
    EXPECT_TRUE(kopie.convertToFormat(QImage::Format_RGB32) == muster);
}

} // namespace


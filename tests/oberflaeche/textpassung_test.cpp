// Every text of every built window fits its control with the interface
// font, in German and in English captions. A window enters this test by
// being registered; placeholders are left out.
#include "textpassung.h"
#include "oberflaeche/fensterliste.h"
#include "shell/Rueckfrage.h"
#include "Fensteranmeldung.h"

#include "analysis/AnalyseFenster.h"
#include "analysis/Form10.h"
#include "analysis/Themenfenster.h"
#include "common/Arbeitsordner.h"
#include "common/Cp1252.h"
#include "complex/Berg.h"
#include "graph3d/DreiD.h"
#include "graph3d/Drahtmodelldatei.h"
#include "models3d/Modelleditor.h"
#include "sheets/Dateilisten.h"
#include "common/Zahlformat.h"
#include "render/Ausgabeziele.h"
#include "sheets/BlattFenster.h"
#include "sheets/BlattZustand.h"
#include "sheets/Form59.h"
#include "sheets/Plotprozeduren.h"
#include "shell/Fensterhilfen.h"
#include "shell/Fensterregister.h"
#include "shell/Oberflaechenschrift.h"
#include "shell/ShellFenster.h"
#include "shell/ShellZustand.h"
#include "term/TermAuswerten.h"
#include "termui/TermFenster.h"
#include "programmzustand.h"
#include "zahlpruefung.h"
#include "termui/Eingabeleiste.h"
#include "testhilfe.h"

#include <QApplication>
#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QFocusEvent>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QCheckBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextEdit>
#include <gtest/gtest.h>

#include <functional>
#include <utility>

using namespace kx;

namespace {

class Textpassung : public ::testing::Test {
protected:
    void SetUp() override
    {
        altesVerzeichnis_ = QDir::currentPath();
        arbeitsordnerEinrichten();
        QDir::setCurrent(ordner_.pfad());
        alteSchrift_ = QApplication::font();
        oberflaechenschriftSetzen();
    }
    void TearDown() override
    {
        aufraeumen();
        QApplication::setFont(alteSchrift_);
        QDir::setCurrent(altesVerzeichnis_);
    }

    // A fresh program state in the language, with every window registered.
    static void neuBeginnen(const char* sprache)
    {
        aufraeumen();
        ShellZustand& z = shellZustand();
        kxtest::spracheSetzen(QString::fromLatin1(sprache));
        z.versionsText = QStringLiteral("6.2");
        alleFensterEintragen();
    }
    static void aufraeumen() { kxtest::programmZuruecksetzen(); }

    // The texts that do not fit, over every built window, one line each.
    static QStringList allesPruefen(const char* sprache, int* gebaut = nullptr)
    {
        QStringList fehler;
        neuBeginnen(sprache);
        auto& reg = Fensterregister::instanz();
        int n = 0;
        for (const QString& name : kxtest::fensterMitFabrik()) {
            QWidget* w = reg.zeigen(name);
            if (!w) {
                fehler << name + QStringLiteral(": cannot be opened");
                continue;
            }
            ++n;
            for (const QString& f : kxtest::unpassendeTexte(w))
                fehler << QStringLiteral("%1 (%2): %3").arg(name, QLatin1String(sprache), f);
        }
        if (gebaut)
            *gebaut = n;
        return fehler;
    }

    kxtest::Arbeitsordner ordner_;
    QString altesVerzeichnis_;
    QFont alteSchrift_;
};

TEST_F(Textpassung, OberflaechenschriftIstLiberationSans8)
{
    ASSERT_TRUE(QFontDatabase::families().contains(QString::fromLatin1(kOberflaechenFamilie)))
        << "install the Debian package fonts-liberation2 (or fonts-liberation)";
    const QFont f = QApplication::font();
    EXPECT_EQ(QFontInfo(f).family(), QString::fromLatin1(kOberflaechenFamilie));
    EXPECT_EQ(f.pointSize(), 8);

    // Without it, another sans-serif gets the size of the same average
    // width: Liberation Sans itself comes out at 8 pt, a wider face smaller.
    const int pixel8 = QFontInfo(f).pixelSize();
    EXPECT_NEAR(aufMittlereBreite(f).pixelSize(), pixel8, 1);
    const QFont breiter = aufMittlereBreite(QFont(QStringLiteral("DejaVu Sans")));
    if (QFontInfo(breiter).family() == QLatin1String("DejaVu Sans")) {
        EXPECT_LT(breiter.pixelSize(), pixel8);
        const QString abc = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
        EXPECT_NEAR(QFontMetricsF(breiter).horizontalAdvance(abc) / QFontMetricsF(f).horizontalAdvance(abc), 1, 0.06);
    }
}

TEST_F(Textpassung, JederTextPasstInSeinSteuerelement)
{
    ASSERT_TRUE(QFontDatabase::families().contains(QString::fromLatin1(kOberflaechenFamilie)))
        << "install the Debian package fonts-liberation2 (or fonts-liberation)";
    for (const char* sprache : {"german", "english"}) {
        int gebaut = 0;
        const QStringList fehler = allesPruefen(sprache, &gebaut);
        EXPECT_GT(gebaut, 5) << sprache;
        EXPECT_TRUE(fehler.isEmpty()) << fehler.join(QLatin1Char('\n')).toStdString();
    }
}

// A child window of the main window is not held to the least size of its
// layout, as a window of its own is: one that sizes itself smaller squeezes
// its controls there (the sheet boxes read "Window" without their number).
TEST_F(Textpassung, ImHauptfensterBekommtJedesLayoutSeinenPlatz)
{
    QMdiArea bereich;
    bereich.resize(1280, 940);
    bereich.show();
    for (const char* sprache : {"german", "english"}) {
        neuBeginnen(sprache);
        auto& reg = Fensterregister::instanz();
        reg.setzeMdiBereich(&bereich);
        QStringList fehler;
        for (const QString& name : kxtest::fensterMitFabrik()) {
            QWidget* w = reg.zeigen(name);
            if (!w || !w->layout())
                continue;
            QApplication::processEvents();
            const QSize braucht = w->layout()->totalMinimumSize();
            if (w->width() < braucht.width() || w->height() < braucht.height())
                fehler << QStringLiteral("%1 (%2): needs %3x%4, has %5x%6")
                              .arg(name, QLatin1String(sprache))
                              .arg(braucht.width())
                              .arg(braucht.height())
                              .arg(w->width())
                              .arg(w->height());
        }
        reg.setzeMdiBereich(nullptr);
        EXPECT_TRUE(fehler.isEmpty()) << fehler.join(QLatin1Char('\n')).toStdString();
    }
}

// The check sees a button made too narrow for its caption.
TEST_F(Textpassung, ZuSchmalerKnopfWirdGenannt)
{
    neuBeginnen("german");
    QWidget* w = Fensterregister::instanz().zeigen(QStringLiteral("Form10"));
    ASSERT_NE(w, nullptr);
    auto* k = w->findChild<QPushButton*>(QStringLiteral("Command13"));
    ASSERT_NE(k, nullptr);
    // 20 pixels narrower than its caption needs.
    k->resize(k->fontMetrics().horizontalAdvance(QStringLiteral("Nullstellen")) + 6 - 20, k->height());
    const QStringList fehler = kxtest::unpassendeTexte(w);
    ASSERT_EQ(fehler.size(), 1) << fehler.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(fehler[0].startsWith(QStringLiteral("Command13 \"Nullstellen\": needs "))) << fehler[0].toStdString();
}

// A label that fits its own rectangle but whose parent reaches over the
// window's edge shows only part of its text: the check measures that part.
TEST_F(Textpassung, VomElternteilVerdeckterLabelWirdGenannt)
{
    QWidget fenster;
    fenster.resize(200, 60);
    auto* rahmen = new QWidget(&fenster);
    rahmen->setGeometry(100, 0, 160, 40);
    auto* label = new QLabel(QStringLiteral("Nullstellen und Extrema"), rahmen);
    label->setObjectName(QStringLiteral("Label1"));
    const int braucht = label->fontMetrics().horizontalAdvance(label->text());
    label->setGeometry(0, 0, braucht + 4, 20);
    ASSERT_GT(braucht, 100 + kxtest::kPassungsSpiel);
    fenster.show();
    const QStringList fehler = kxtest::unpassendeTexte(&fenster);
    ASSERT_EQ(fehler.size(), 1) << fehler.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(fehler[0].startsWith(QStringLiteral("Label1 \"Nullstellen und Extrema\": needs "))) << fehler[0].toStdString();
    EXPECT_TRUE(fehler[0].contains(QStringLiteral(", has 100x"))) << fehler[0].toStdString();

    // Moved into the window it fits.
    rahmen->move(0, 0);
    EXPECT_TRUE(kxtest::unpassendeTexte(&fenster).isEmpty());
}

// A read-only box is named exactly when it cannot show its whole text: when
// its picture with the cursor at the end of the text differs from its
// picture with the cursor at the start (the text moved to bring its end into
// view). Boxes from too narrow to wide enough, each a pixel wider than the
// one before; a number written by ergebnisSetzen fits every one of them.
TEST_F(Textpassung, ZuSchmaleZeileWirdGenannt)
{
    const QString text = QStringLiteral("-9.87654321098765E+299");
    QWidget fenster;
    fenster.resize(400, 60);
    auto* box = new QLineEdit(&fenster);
    box->setObjectName(QStringLiteral("Text1"));
    box->setReadOnly(true);
    fenster.show();
    const int breite = box->fontMetrics().horizontalAdvance(text);
    int genannt = 0, nichtGenannt = 0;
    for (int w = breite - 4; w <= breite + 20; ++w) {
        SCOPED_TRACE(w);
        box->setGeometry(0, 0, w, 24);
        box->setText(text);
        box->setCursorPosition(0);
        const QImage anfang = box->grab().toImage();
        box->setCursorPosition(int(text.size()));
        const bool verschoben = box->grab().toImage() != anfang;
        box->setCursorPosition(0);
        box->grab();
        const QStringList fehler = kxtest::unpassendeAnzeigen(&fenster, {});
        EXPECT_EQ(!fehler.isEmpty(), verschoben) << fehler.join(QLatin1Char('\n')).toStdString();
        (verschoben ? genannt : nichtGenannt)++;
        ergebnisSetzen(box, text);
        EXPECT_TRUE(kxtest::unpassendeAnzeigen(&fenster, {}).isEmpty()) << box->text().toStdString();
    }
    EXPECT_GT(genannt, 0);
    EXPECT_GT(nichtGenannt, 0);
}

// The memory of a long walk judges a control again whenever what its verdict
// is drawn from changed since: a text that grew too long after a good
// verdict, a larger font, a narrower control, a frame that pushes it half out
// of the window, a new box in the place of a deleted one. After every step,
// each kept from the one before, it names what a check without memory names.
TEST_F(Textpassung, GemerktesUrteilFolgtJederAenderung)
{
    QWidget fenster;
    fenster.resize(400, 160);
    auto* tafel = new QWidget(&fenster);
    tafel->setGeometry(0, 0, 400, 160);
    const QString kurz = QStringLiteral("-123456,75");
    const QString lang = QStringLiteral("-1,23456789012345E+299");
    const int breite = fenster.fontMetrics().horizontalAdvance(kurz);
    const auto neueBox = [&] {
        auto* b = new QLineEdit(tafel);
        b->setObjectName(QStringLiteral("Text1"));
        b->setReadOnly(true);
        b->setGeometry(10, 10, breite + 30, 24);
        b->show();
        return b;
    };
    QLineEdit* box = neueBox();
    box->setText(kurz);
    auto* label = new QLabel(kurz, tafel);
    label->setObjectName(QStringLiteral("Label1"));
    label->setGeometry(10, 40, breite + 10, 20);
    auto* knopf = new QPushButton(kurz, tafel);
    knopf->setObjectName(QStringLiteral("Command1"));
    knopf->setGeometry(10, 70, breite + 20, 24);
    auto* rahmen = new QGroupBox(kurz, tafel);
    rahmen->setObjectName(QStringLiteral("Frame1"));
    rahmen->setGeometry(10, 100, breite + 30, 50);
    fenster.show();
    ASSERT_GT(fenster.fontMetrics().horizontalAdvance(lang), breite + 60);
    QFont gross = fenster.font();
    gross.setPointSize(gross.pointSize() * 3);
    const auto schmaler = [](QWidget* w) { w->resize(w->width() / 3, w->height()); };
    const auto breiter = [](QWidget* w) { w->resize(w->width() * 3, w->height()); };

    struct Schritt {
        const char* was;
        std::function<void()> tun;
        const char* genannt; // the control then named, or none
    };
    const Schritt schritte[] = {
        {"as built", [] {}, nullptr},
        {"box text grows", [&] { box->setText(lang); }, "Text1"},
        {"box text shrinks", [&] { box->setText(kurz); }, nullptr},
        {"label text grows", [&] { label->setText(lang); }, "Label1"},
        {"label text shrinks", [&] { label->setText(kurz); }, nullptr},
        {"caption grows", [&] { knopf->setText(lang); }, "Command1"},
        {"caption shrinks", [&] { knopf->setText(kurz); }, nullptr},
        {"frame title grows", [&] { rahmen->setTitle(lang); }, "Frame1"},
        {"frame title shrinks", [&] { rahmen->setTitle(kurz); }, nullptr},
        {"box font grows", [&] { box->setFont(gross); }, "Text1"},
        {"box font as before", [&] { box->setFont(fenster.font()); }, nullptr},
        {"label font grows", [&] { label->setFont(gross); }, "Label1"},
        {"label font as before", [&] { label->setFont(fenster.font()); }, nullptr},
        {"button font grows", [&] { knopf->setFont(gross); }, "Command1"},
        {"button font as before", [&] { knopf->setFont(fenster.font()); }, nullptr},
        {"box narrower", [&] { schmaler(box); }, "Text1"},
        {"box as wide as before", [&] { breiter(box); }, nullptr},
        {"label narrower", [&] { schmaler(label); }, "Label1"},
        {"label as wide as before", [&] { breiter(label); }, nullptr},
        {"button narrower", [&] { schmaler(knopf); }, "Command1"},
        {"button as wide as before", [&] { breiter(knopf); }, nullptr},
        {"frame narrower", [&] { schmaler(rahmen); }, "Frame1"},
        {"frame as wide as before", [&] { breiter(rahmen); }, nullptr},
        {"panel pushes the label half out", [&] { tafel->move(400 - 10 - breite / 2, 0); }, "Label1"},
        {"panel back in place", [&] { tafel->move(0, 0); }, nullptr},
        {"a new box with a long text in the old one's place",
         [&] {
             delete box;
             box = neueBox();
             box->setText(lang);
         },
         "Text1"},
    };
    kxtest::Passungsgedaechtnis gedaechtnis;
    for (const Schritt& s : schritte) {
        SCOPED_TRACE(s.was);
        s.tun();
        const QStringList gemerkt = gedaechtnis.anzeigen(&fenster, {});
        EXPECT_EQ(gemerkt, kxtest::unpassendeAnzeigen(&fenster, {}));
        const QString alle = gemerkt.join(QLatin1Char('\n'));
        for (const char* name : {"Text1", "Label1", "Command1", "Frame1"})
            EXPECT_EQ(alle.contains(QLatin1String(name) + QLatin1Char(' ')), s.genannt && !qstrcmp(s.genannt, name))
                << name << ":\n" << alle.toStdString();
    }
}

// What makes the memory cheap: a box that shows what it showed at its last
// verdict is not painted again (the check paints a box three times to find
// where it scrolls); a box whose text changed is, and only that one.
TEST_F(Textpassung, GemerktesUrteilMaltUnveraenderteFelderNichtNeu)
{
    struct Malzaehler : QObject {
        int malen = 0;
        bool eventFilter(QObject*, QEvent* e) override
        {
            malen += e->type() == QEvent::Paint;
            return false;
        }
    };
    QWidget fenster;
    fenster.resize(300, 80);
    QLineEdit* boxen[2];
    Malzaehler zaehler[2];
    for (int i = 0; i < 2; ++i) {
        boxen[i] = new QLineEdit(QStringLiteral("-1,5E+300"), &fenster);
        boxen[i]->setReadOnly(true);
        boxen[i]->setGeometry(10, 10 + 30 * i, 200, 24);
        boxen[i]->installEventFilter(&zaehler[i]);
    }
    fenster.show();
    QApplication::processEvents();
    kxtest::Passungsgedaechtnis gedaechtnis;
    const auto gemalt = [&] {
        // (What the last check left to repaint on screen is not counted.)
        QApplication::processEvents();
        zaehler[0].malen = zaehler[1].malen = 0;
        EXPECT_TRUE(gedaechtnis.anzeigen(&fenster, {}).isEmpty());
        return std::pair(zaehler[0].malen, zaehler[1].malen);
    };
    const auto erstes = gemalt();
    EXPECT_GT(erstes.first, 0);
    EXPECT_GT(erstes.second, 0);
    EXPECT_EQ(gemalt(), std::pair(0, 0));
    boxen[1]->setText(QStringLiteral("-2,5E+300"));
    const auto nachAenderung = gemalt();
    EXPECT_EQ(nachAenderung.first, 0);
    EXPECT_GT(nachAenderung.second, 0);
}

// A frame that a choice shows in the place of another is measured too, and
// hidden again after the check; so is a frame inside it.
TEST_F(Textpassung, VerborgenerRahmenWirdGemessen)
{
    QWidget fenster;
    fenster.resize(300, 200);
    auto* sichtbar = new QGroupBox(QStringLiteral("Startwerte"), &fenster);
    sichtbar->setObjectName(QStringLiteral("Frame1"));
    sichtbar->setGeometry(0, 0, 150, 60);
    auto* verborgen = new QGroupBox(QStringLiteral("Mandelbrot - Mengen: az²+bz+c"), &fenster);
    verborgen->setObjectName(QStringLiteral("Frame2"));
    verborgen->setGeometry(0, 0, 100, 60);
    new QLineEdit(verborgen);
    auto* tafel = new QWidget(&fenster);
    tafel->setGeometry(0, 80, 300, 100);
    auto* innen = new QGroupBox(QStringLiteral("Laden/Speichern"), tafel);
    innen->setObjectName(QStringLiteral("Frame3"));
    innen->setGeometry(0, 0, 40, 60);
    new QLabel(QStringLiteral("Fraktal"), innen);
    fenster.show();
    verborgen->hide();
    tafel->hide();
    innen->hide();

    const QStringList fehler = kxtest::unpassendeTexte(&fenster);
    ASSERT_EQ(fehler.size(), 2) << fehler.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(fehler[0].startsWith(QStringLiteral("Frame2 \"Mandelbrot - Mengen: az²+bz+c\": needs ")))
        << fehler[0].toStdString();
    EXPECT_TRUE(fehler[1].startsWith(QStringLiteral("Frame3 \"Laden/Speichern\": needs "))) << fehler[1].toStdString();
    EXPECT_TRUE(verborgen->isHidden());
    EXPECT_TRUE(tafel->isHidden());
    EXPECT_TRUE(innen->isHidden());
    EXPECT_FALSE(sichtbar->isHidden());
}

// The scene panel of the vector window, hidden until "&Datei", fits too,
// with the widest range label.
TEST_F(Textpassung, SzenenfeldDerVektorenPasst)
{
    for (const char* sprache : {"german", "english"}) {
        neuBeginnen(sprache);
        QWidget* w = Fensterregister::instanz().zeigen(QStringLiteral("Form5"));
        ASSERT_NE(w, nullptr);
        auto* datei = w->findChild<QPushButton*>(QStringLiteral("Command18"));
        ASSERT_NE(datei, nullptr);
        datei->click();
        auto* ks = w->findChild<QScrollBar*>(QStringLiteral("HScroll9"));
        ASSERT_NE(ks, nullptr);
        ks->setValue(ks->maximum());
        const QStringList fehler = kxtest::unpassendeTexte(w);
        EXPECT_TRUE(fehler.isEmpty()) << sprache << ": " << fehler.join(QLatin1Char('\n')).toStdString();
    }
}

// The two panels of the analytic geometry window, hidden until their
// buttons, fit too.
TEST_F(Textpassung, PanelsDerRaumgeometriePassen)
{
    for (const char* sprache : {"german", "english"}) {
        neuBeginnen(sprache);
        QWidget* w = Fensterregister::instanz().zeigen(QStringLiteral("Geomet"));
        ASSERT_NE(w, nullptr);
        for (const char* knopf : {"Command1", "Command5"}) {
            auto* k = w->findChild<QPushButton*>(QString::fromLatin1(knopf));
            ASSERT_NE(k, nullptr) << knopf;
            k->click();
            QApplication::processEvents();
            const QStringList fehler = kxtest::unpassendeTexte(w);
            EXPECT_TRUE(fehler.isEmpty()) << sprache << " " << knopf << ": " << fehler.join(QLatin1Char('\n')).toStdString();
        }
    }
}

// The window of two equations names its result boxes after the letters of
// the system: the widest letters fit as well.
TEST_F(Textpassung, BuchstabenDesGleichungssystemsPassen)
{
    for (const char* sprache : {"german", "english"}) {
        neuBeginnen(sprache);
        QWidget* w = Fensterregister::instanz().zeigen(QStringLiteral("Form8"));
        ASSERT_NE(w, nullptr);
        auto* t1 = w->findChild<QLineEdit*>(QStringLiteral("Text1"));
        auto* t2 = w->findChild<QLineEdit*>(QStringLiteral("Text2"));
        auto* rechnen = w->findChild<QPushButton*>(QStringLiteral("Command3"));
        ASSERT_TRUE(t1 && t2 && rechnen);
        t1->setText(QStringLiteral("m + w = 3"));
        t2->setText(QStringLiteral("m - w = 1"));
        rechnen->click();
        auto* l4 = w->findChild<QLabel*>(QStringLiteral("Label4"));
        ASSERT_NE(l4, nullptr);
        EXPECT_EQ(l4->text(), QStringLiteral("m ="));
        const QStringList fehler = kxtest::unpassendeTexte(w);
        EXPECT_TRUE(fehler.isEmpty()) << sprache << ": " << fehler.join(QLatin1Char('\n')).toStdString();
    }
}

// The polynomial division, the prime factors and the gcd/lcm window are
// built windows, and they fit also in the midst of their work: a division
// waiting for "Weiter", a result line, a frame captioned by its result.
TEST_F(Textpassung, ZahlenfensterDerAlgebraPassenImLauf)
{
    for (const char* sprache : {"german", "english"}) {
        neuBeginnen(sprache);
        auto& reg = Fensterregister::instanz();
        const struct {
            const char* fenster;
            std::vector<std::pair<const char*, const char*>> eingaben;
            const char* knopf;
        } laeufe[] = {
            {"polydiv", {{"Text6", "x^3+2x^2-x+5"}, {"Text4", "x-1"}}, "Command7"},
            {"Form9", {{"Text2", "999999999999989"}}, "Befehl5"},
            {"Form54", {{"Text1", "46340"}, {"Text2", "46341"}}, "Command2"},
        };
        for (const auto& l : laeufe) {
            QWidget* w = reg.zeigen(QString::fromLatin1(l.fenster));
            ASSERT_NE(w, nullptr) << l.fenster;
            ASSERT_NE(reg.eintrag(QString::fromLatin1(l.fenster))->fabrik, nullptr) << l.fenster;
            if (auto* schritt = w->findChild<QCheckBox*>(QStringLiteral("Check1")))
                schritt->setChecked(true);
            for (const auto& [box, text] : l.eingaben) {
                auto* eingabe = w->findChild<QLineEdit*>(QString::fromLatin1(box));
                ASSERT_NE(eingabe, nullptr) << l.fenster << " " << box;
                eingabe->setText(QString::fromLatin1(text));
            }
            auto* knopf = w->findChild<QPushButton*>(QString::fromLatin1(l.knopf));
            ASSERT_NE(knopf, nullptr) << l.fenster;
            knopf->click();
            QApplication::processEvents();
            const QStringList fehler = kxtest::unpassendeTexte(w);
            EXPECT_TRUE(fehler.isEmpty()) << sprache << " " << l.fenster << ": "
                                          << fehler.join(QLatin1Char('\n')).toStdString();
        }
    }
}

// The colour labels of the fractal window show their whole text, without
// the pixel of play the check allows.
TEST_F(Textpassung, FarblabelDerFraktaleGanzSichtbar)
{
    neuBeginnen("german");
    QWidget* w = Fensterregister::instanz().zeigen(QStringLiteral("Fraktalm"));
    ASSERT_NE(w, nullptr);
    for (const char* n : {"LabelMin", "LabelMax"}) {
        auto* l = w->findChild<QLabel*>(QString::fromLatin1(n));
        ASSERT_NE(l, nullptr) << n;
        EXPECT_GE(l->contentsRect().width(), l->fontMetrics().horizontalAdvance(l->text())) << n;
        EXPECT_LE(l->geometry().right(), l->parentWidget()->width() - 1) << n;
    }
}

// The factorisation modulo m is the algebra's window, not the polynomial
// window's stand-in (which the analysis windows enter first), so the check
// above takes it in.
TEST_F(Textpassung, ZerlegungModuloMIstGebautUndPasst)
{
    for (const char* sprache : {"german", "english"}) {
        neuBeginnen(sprache);
        auto& reg = Fensterregister::instanz();
        ASSERT_TRUE(reg.eintrag(QStringLiteral("Form60")) && reg.eintrag(QStringLiteral("Form60"))->fabrik) << sprache;
        QWidget* w = reg.zeigen(QStringLiteral("Form60"));
        ASSERT_NE(w, nullptr);
        ASSERT_NE(w->findChild<QCheckBox*>(QStringLiteral("Check1")), nullptr) << sprache;
        const QStringList fehler = kxtest::unpassendeTexte(w);
        EXPECT_TRUE(fehler.isEmpty()) << sprache << ": " << fehler.join(QLatin1Char('\n')).toStdString();
    }
}

// Results at the ends of the number range fit the boxes, labels and cells
// they are written into, and each reads, as a pupil reads it, as the value
// to the digits it shows: no sign, leading digit or exponent is lost.
TEST_F(Textpassung, ZahlenAnDenEndenDesBereichsPassenUndStimmen)
{
    const QString gross = QStringLiteral("-9.87654321098765E+299");
    const QString grossPlus = QStringLiteral("9.87654321098765E+299");
    const QString klein = QStringLiteral("1E-300");
    const QString lang = QStringLiteral("-123456789012345");
    // A box that a step leaves unreadable is named, never waited on.
    std::vector<QString> meldungen;
    kx::setzeNachrichtenersatz([&meldungen](QMessageBox& box) {
        meldungen.push_back(box.text());
        return QMessageBox::Ok;
    });
    // What a control shows: one number, or a term whose numbers (each "#"
    // of its form, without its sign) show the values in turn.
    struct Soll {
        Soll(const char* n, double w) : name(n), werte{w} {}
        Soll(const char* n, const char* f, std::vector<double> w) : name(n), form(QString::fromUtf8(f)), werte(std::move(w)) {}
        const char* name;
        QString form;
        std::vector<double> werte;
    };
    struct Zeile {
        const char* fenster;
        const char* term; // the input line's term, or nothing
        std::vector<std::pair<const char*, QString>> eingaben;
        // Buttons clicked, option buttons chosen, or "name=value" for a
        // slider or a box, in this order.
        std::vector<const char*> schritte;
        std::vector<Soll> soll; // shown values
        // The steps write into the typed boxes too (a swap): every box is
        // held to its width.
        bool alleBoxen = false;
        // Sheet 1 open and ticked with its coordinate system.
        bool blatt = false;
    };
    const Zeile zeilen[] = {
        {"Matrix", nullptr, {{"Text1(10)", QStringLiteral("123456789012345")}, {"Text1(9)", QStringLiteral("123456789012345")}},
         {"HScroll1=2", "Command11"}, {{"Text1(20)", 123456789012345.0 * 123456789012345.0}}},
        {"Geomet", nullptr,
         {{"Text1", gross}, {"Text2", grossPlus}, {"Text3", lang}, {"Text13", klein}, {"Text14", lang}, {"Text15", gross}},
         {"Option9", "Command17"},
         {{"Text23", -9.87654321098765e299}, {"Text24", 9.87654321098765e299}, {"Text25", -123456789012345.0},
          {"Text26", 1e-300}, {"Text27", -123456789012345.0}, {"Text28", -9.87654321098765e299}}},
        {"Form5", nullptr,
         {{"Text1", gross}, {"Text2", klein}, {"Text3", lang}, {"Text8", grossPlus}, {"Text7", klein}, {"Text6", lang}},
         {"Command2"}, {{"Text9", -1.97530864219753e300}, {"Text11", 0}}},
        {"Quaternionen", nullptr,
         {{"Text1", gross}, {"Text2", lang}, {"Text3", klein}, {"Text4", grossPlus},
          {"Text8", lang}, {"Text7", lang}, {"Text6", klein}, {"Text5", lang}},
         {"Command1"}, {{"Text9", -9.87654321098765e299}, {"Text10", -246913578024690.0}, {"Text12", 9.87654321098765e299}}},
        {"Quaternionen", nullptr,
         {{"Text1", gross}, {"Text2", lang}, {"Text3", klein}, {"Text4", grossPlus},
          {"Text8", QStringLiteral("2")}, {"Text7", QStringLiteral("0")}, {"Text6", QStringLiteral("0")}, {"Text5", QStringLiteral("0")}},
         {"Command1", "Command7"},
         {{"Text1", -9.87654321098765e299}, {"Text2", -123456789012345.0}, {"Text3", 1e-300}, {"Text4", 9.87654321098765e299},
          {"Text9", -9.87654321098765e299}, {"Text10", -123456789012345.0}, {"Text11", 1e-300}},
         true},
        {"anit", " y = t*x", {{"Text1", gross}, {"Text2", grossPlus}, {"Text3", QStringLiteral("1E299")}},
         {"HScroll1=1", "HScroll1=0"}, {{"Label5", -9.87654321098765e299}}},
        // The numerator -9.87654321098765E+299x^2-123456789012345 over
        // 1E-300x+1, each number as a term holds it (no exponent "E"; from
        // 1E21 up a power of ten).
        {"Form52", nullptr,
         {{"Text1(2)", gross}, {"Text1(0)", lang}, {"Text2(1)", klein}, {"Text2(0)", QStringLiteral("1")}},
         {"Command8"},
         {{"Text6", "-(#*#^#)x^#-#", {9.87654321098765, 10, 299, 2, 123456789012345.0}},
          {"Text4", "#x^#+#", {1e-300, 1, 1}},
          {"Text3", " y = (-(#*#^#)x^#-#)/(#x^#+#)", {9.87654321098765, 10, 299, 2, 123456789012345.0, 1e-300, 1, 1}}}},
        {"Form79", nullptr, {{"Text1", gross}, {"Text2", klein}, {"Text3", lang}, {"Text4", QStringLiteral("1")}},
         {"Command8"},
         {{"Text7", 9.87654321098765e299}, {"Text5", -9.87654321098765e299}, {"Text11", 9.87654321098765e299},
          {"Text9", 123456789012345.0}}},
        {"Form36", nullptr, {{"Text6", gross}, {"Text8", lang}}, {"Command8", "Command9"},
         {{"Text2", -4.938271605493825e299}, {"Text4", -9.87654321098765e299}}},
        {"Form36", nullptr, {{"Text6", lang}, {"Text8", klein}}, {"Command8", "Command9"}, {{"Text2", -61728394506172.5}}},
        {"Form78", "z = x*y", {{"Text4", gross}, {"Text5", grossPlus}}, {"HBildlauf1=30"},
         {{"Text1", -9.87654321098765e299 + 1.97530864219753e300 * 0.3}}},
        // At x0 = 2 with h = -1E15 (the slider at its start): f(x0+h) - f(x0)
        // = h(2x0 + h) = 1E30 - 4E15, and the quotient 2x0 + h = 4 - 1E15.
        {"DQuot", "y = x^2", {{"Text1", QStringLiteral("-1E15")}, {"Text2", QStringLiteral("1E15")}, {"Text9", QStringLiteral("1E15")}},
         {"HScroll1=0"},
         {{"Label1", -1e15}, {"Label7", -1e15}, {"Label6", 9.99999999999996e29}, {"Label9", -999999999999996.0}}},
        {"Form8", nullptr,
         {{"Text1", QStringLiteral("-123456789012345x+y=-123456789012345")},
          {"Text2", QStringLiteral("x-123456789012345y=-123456789012345")}, {"Text3", lang}, {"Text4", lang},
          {"Text5", lang}},
         {"Command3"},
         // -Lx + y = -L and x - Ly = -L with L = 123456789012345 hold at
         // x = y = L/(L - 1), 1 far beyond the shown digits: from (-L, -L)
         // the step of L becomes a tenth until it is below the last shown
         // decimal, and the point is there.
         {{"Text6", 1}, {"Text7", 1}}},
        // The least xy from x = y = -L in steps of 1: each of the hundred
        // runs takes x and y a step towards 0, so (L - 100)².
        {"Form80", "z = x*y", {{"Text1", lang}, {"Text2", lang}, {"Text3", QStringLiteral("1")}}, {"Command2"},
         {{"Bezeichnung1", -123456789012245.0}, {"Bezeichnung2", -123456789012245.0},
          {"Bezeichnung3", 1.5241578753213978e28}}},
        // |z²| at the start overflows: the start is shown as it was typed.
        {"kextrem", "z^2", {{"Text1", gross}, {"Text2", lang}, {"Text3", QStringLiteral("1")}}, {"Command2"},
         {{"Bezeichnung1", -9.87654321098765e299}, {"Bezeichnung2", -123456789012345.0}}},
        // The constant -L over [-8, 8]: every sum is 16 times it, its arc 16
        // long.
        {"Form26", " y = -123456789012345",
         {{"Text1", QStringLiteral("-8")}, {"Text2", QStringLiteral("8")}, {"Text3", QStringLiteral("1")}},
         {"Command1", "Command3", "Command4"},
         {{"Bezeichnung2", 1975308624197520.0}, {"Bezeichnung1", -1975308624197520.0},
          {"Label8", 1975308624197520.0}, {"Label10", -1975308624197520.0}, {"Label1", 16}},
         false, true},
        // y = -Lx² at x0 = 1000 by the central quotient over 0.0001: the
        // slope -2000·L and the intercept 1E6·L; the normal's slope below
        // 1E-17 rounds to 0.
        {"Form38", " y = -123456789012345*x^2", {{"Text1", QStringLiteral("1000")}}, {"Command1"},
         {{"Text2", "y = -#x+#", {123456789012345.0 * 2000, 123456789012345.0 * 1E6}},
          {"Text3", "y = #x-#", {0, 1.23456789012345e20}}}},
        // Legs a = b = L: c = L·√2, p = q = h = L/√2, both angles 45°; the
        // results cleared, a second "Berechnen" reads the legs back whole.
        {"Form43", nullptr, {{"Text1", QStringLiteral("123456789012345")}, {"Text2", QStringLiteral("123456789012345")}},
         {"Command1", "Text3=", "Text4=", "Text5=", "Text6=", "Command1"},
         {{"Text1", 123456789012345.0}, {"Text2", 123456789012345.0}, {"Text3", 174594265388292.0011},
          {"Text4", 87297132694146.00057}, {"Text5", 87297132694146.00057}, {"Text6", 87297132694146.00057},
          {"Label1", "#°", {45}}, {"Label2", "#°", {45}}},
         true},
        // Three sides L: angles of 60°, the area L²·√3/4, the perimeter 3L
        // and every height L·√3/2.
        {"Form50", nullptr,
         {{"Text1", QStringLiteral("123456789012345")}, {"Text2", QStringLiteral("123456789012345")},
          {"Text3", QStringLiteral("123456789012345")}},
         {"Check1", "Command1"},
         {{"Text1", 123456789012345.0}, {"Text4", 60}, {"Text5", 60}, {"Text6", 60},
          {"Text8", 6.599797197042919696e27}, {"Text9", 370370367037035.0}, {"Text10", 106916715554346.3271},
          {"Text11", 106916715554346.3271}, {"Text12", 106916715554346.3271}},
         true},
    };
    for (const Zeile& z : zeilen) {
        SCOPED_TRACE(z.fenster + std::string(" ") + (z.eingaben.empty() ? "" : z.eingaben[0].second.toStdString()));
        neuBeginnen("german");
        if (z.blatt) {
            Form59::laden()->setzeAngehakt(1, true);
            KoordinatensystemAnlegen(1);
        }
        if (z.term)
            eingabeTextSetzen(QString::fromLatin1(z.term));
        QWidget* w = Fensterregister::instanz().zeigen(QString::fromLatin1(z.fenster));
        ASSERT_NE(w, nullptr);
        QStringList getippt;
        auto schritt = [&](const char* s) {
            const QString t = QString::fromLatin1(s);
            if (auto* e = w->findChild<QLineEdit*>(t.section(QLatin1Char('='), 0, 0)); e && t.contains(QLatin1Char('='))) {
                e->setText(t.section(QLatin1Char('='), 1));
            } else if (t.contains(QLatin1Char('='))) {
                auto* regler = w->findChild<QScrollBar*>(t.section(QLatin1Char('='), 0, 0));
                ASSERT_NE(regler, nullptr) << s;
                regler->setValue(t.section(QLatin1Char('='), 1).toInt());
            } else {
                auto* k = w->findChild<QAbstractButton*>(t);
                ASSERT_NE(k, nullptr) << s;
                k->click();
            }
            QApplication::processEvents();
        };
        // A slider that sets the order of a table first, then the inputs.
        std::vector<const char*> rest;
        for (const char* s : z.schritte)
            if (std::string(s).rfind("HScroll1=2", 0) == 0 && std::string(z.fenster) == "Matrix")
                schritt(s);
            else
                rest.push_back(s);
        for (const auto& [box, text] : z.eingaben) {
            auto* e = w->findChild<QLineEdit*>(QString::fromLatin1(box));
            ASSERT_NE(e, nullptr) << box;
            // Typed: the box has the focus while its text changes.
            QFocusEvent rein(QEvent::FocusIn);
            QApplication::sendEvent(e, &rein);
            e->setText(text);
            QFocusEvent raus(QEvent::FocusOut);
            QApplication::sendEvent(e, &raus);
            getippt << e->objectName();
        }
        for (const char* s : rest)
            schritt(s);
        EXPECT_TRUE(meldungen.empty()) << z.fenster << ": " << meldungen.front().toStdString();
        meldungen.clear();
        const QStringList fehler = kxtest::unpassendeAnzeigen(w, z.alleBoxen ? QStringList() : getippt);
        EXPECT_TRUE(fehler.isEmpty()) << fehler.join(QLatin1Char('\n')).toStdString();
        for (const Soll& s : z.soll) {
            QString text;
            if (auto* e = w->findChild<QLineEdit*>(QString::fromLatin1(s.name)))
                text = e->displayText();
            else if (auto* l = w->findChild<QLabel*>(QString::fromLatin1(s.name)))
                text = l->text();
            else
                ADD_FAILURE() << "no control " << s.name;
            EXPECT_TRUE(s.form.isEmpty() ? kxtest::zeigtWertAufSeineStellen(text, s.werte[0])
                                         : kxtest::zeigtTermAufSeineStellen(text, s.form, s.werte))
                << s.name << " shows " << text.toStdString();
        }
    }
    kx::setzeNachrichtenersatz({});
}

TEST_F(Textpassung, NormalverteilungAusDerStatistikPasstUndStimmt)
{
    neuBeginnen("german");
    auto& reg = Fensterregister::instanz();
    QWidget* statistik = reg.zeigen(QStringLiteral("Form42"));
    ASSERT_NE(statistik, nullptr);
    auto* wert = statistik->findChild<QLineEdit*>(QStringLiteral("Text1"));
    auto* ok = statistik->findChild<QPushButton*>(QStringLiteral("Command1"));
    auto* grafik = statistik->findChild<QPushButton*>(QStringLiteral("Command2"));
    ASSERT_TRUE(wert && ok && grafik);
    for (const char* w : {"-1.11111111011111E+151", "0"}) {
        wert->setText(QString::fromLatin1(w));
        ok->click();
    }
    grafik->click();
    QApplication::processEvents();
    QWidget* verteilung = reg.offen(QStringLiteral("Form75"));
    ASSERT_NE(verteilung, nullptr);
    EXPECT_TRUE(kxtest::unpassendeAnzeigen(verteilung, {}).isEmpty())
        << kxtest::unpassendeAnzeigen(verteilung, {}).join(QLatin1Char('\n')).toStdString();
    const struct {
        const char* box;
        double wert;
    } soll[] = {{"Text1", -5.55555555055555e150}, {"Text2", 7.856742006112786e150}};
    for (const auto& s : soll) {
        auto* e = verteilung->findChild<QLineEdit*>(QString::fromLatin1(s.box));
        ASSERT_NE(e, nullptr) << s.box;
        EXPECT_TRUE(kxtest::zeigtWertAufSeineStellen(e->displayText(), s.wert))
            << s.box << " shows " << e->displayText().toStdString();
        EXPECT_NEAR(zahlLesenKomma(ergebnisLesen(e)) / s.wert, 1, 1e-14) << s.box;
    }
}

// A wire model's file brings its rotation centre into the boxes of each
// window that turns such models: every box shows its number to the digits
// it shows, and the centre the window reads back from them is the file's.
TEST_F(Textpassung, DrehzentrumAusDerDateiPasstUndStimmt)
{
    const Punkt3 zentrum{-123456789012345.0, 9.87654321098765e200, -0.000123456789012345};
    Strecke s;
    s.a = s.aAusgang = {0, 0, 0};
    s.b = s.bAusgang = {1, 1, 1};
    ASSERT_TRUE(writeLines(QDir(ordner_.pfad()).filePath(QStringLiteral("zentrum.drt")),
                           drahtdateiZeilen({s, s}, {}, zentrum, 50)));
    const auto laden = [&](auto* f) {
        ASSERT_NE(f, nullptr);
        f->dateiZeigen();
        ASSERT_TRUE(f->dateilisten()->setzeOrdner(ordner_.pfad()));
        f->dateilisten()->name()->setText(QStringLiteral("zentrum.drt"));
        f->dateiLaden();
        QApplication::processEvents();
        const QStringList fehler = kxtest::unpassendeAnzeigen(f, {});
        EXPECT_TRUE(fehler.isEmpty()) << fehler.join(QLatin1Char('\n')).toStdString();
        const double soll[] = {zentrum.x, zentrum.y, zentrum.z};
        for (int k = 0; k < 3; ++k) {
            auto* e = f->template findChild<QLineEdit*>(QStringLiteral("Text%1").arg(8 + k));
            ASSERT_NE(e, nullptr) << k;
            EXPECT_TRUE(kxtest::zeigtWertAufSeineStellen(e->displayText(), soll[k])) << e->displayText().toStdString();
        }
        f->vorschauFestschreiben();
        const Punkt3 gelesen = f->motor().ansicht().zentrum;
        EXPECT_EQ(gelesen.x, zentrum.x);
        EXPECT_NEAR(gelesen.y / zentrum.y, 1, 1e-14);
        EXPECT_NEAR(gelesen.z / zentrum.z, 1, 1e-14);
    };
    neuBeginnen("german");
    auto& reg = Fensterregister::instanz();
    {
        SCOPED_TRACE("DreiD");
        laden(qobject_cast<DreiD*>(reg.zeigen(QStringLiteral("DreiD"))));
    }
    {
        SCOPED_TRACE("Berg");
        laden(qobject_cast<Berg*>(reg.zeigen(QStringLiteral("Berg"))));
    }
    {
        SCOPED_TRACE("DreiF");
        laden(qobject_cast<Modelleditor*>(reg.zeigen(QStringLiteral("DreiF"))));
    }
}

} // namespace

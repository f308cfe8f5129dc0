// The windows whose sliders draw at every step (the parameter sliders
// f(x, a, b, c, d), the animation of f(t, x), the difference quotient) as a
// pupil drives them: a term typed into the bar, a click on a slider's arrow.
// A refused term is told once per press, after the mouse button is released,
// and the slider stays where the press left it; the term corrected draws at
// the next step, whatever blanks the refused one held.
#include "curves/kurven_testhilfe.h"

#include "animations/AnimationsFenster.h"
#include "animations/DQuot.h"
#include "curves/anit.h"
#include "curves/dynamik.h"
#include "render/Ausgabeziele.h"
#include "render/Canvas.h"
#include "render/Graph.h"
#include "sheets/BlattFenster.h"
#include "sheets/Plotprozeduren.h"
#include "shell/Rueckfrage.h"
#include "termui/Eingabeleiste.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <cmath>
#include <functional>
#include <string>

using namespace kx;

namespace {

// One window of the kind: its name, the letter its terms take and what
// stands between it and x in a product (the function's entry of the
// difference quotient reads no blank between two letters), its slider,
// and what it shows of the frame it drew last (besides the sheet's picture,
// where a curve may run outside the view).
struct Reglerfenster {
    const char* name;
    QChar buchstabe;
    const char* mal;
    std::function<QScrollBar*(QWidget*)> regler;
    std::function<QString(QWidget*)> gezeigt;
    // A term of the tables for the window: %1 its letter, %2 its product.
    QString term(const char* muster) const
    {
        return QString::fromLatin1(muster).replace(QStringLiteral("%1"), buchstabe).replace(QStringLiteral("%2"),
                                                                                            QLatin1String(mal));
    }
};

const Reglerfenster reglerfenster[] = {
    {"dynamik", QLatin1Char('a'), " ", [](QWidget* w) { return qobject_cast<dynamik*>(w)->hscroll(1); },
     [](QWidget*) { return BlattFenster::offen(1)->windowTitle(); }},
    {"anit", QLatin1Char('t'), " ", [](QWidget* w) { return qobject_cast<anit*>(w)->hscroll1(); },
     [](QWidget* w) { return QString::number(qobject_cast<anit*>(w)->bilder()); }},
    {"DQuot", QLatin1Char('x'), "*", [](QWidget* w) { return qobject_cast<DQuot*>(w)->hscroll1(); },
     [](QWidget* w) { return qobject_cast<DQuot*>(w)->label(1)->text(); }},
};

class Reglerklick : public kxtest::KurvenTest {
protected:
    void SetUp() override
    {
        KurvenTest::SetUp();
        animationsFensterEintragen();
        setzeNachrichtenersatz([this](QMessageBox& box) {
            meldungen.push_back(box.text());
            unterGehaltenerTaste += gehalten;
            return QMessageBox::Ok;
        });
    }
    void TearDown() override
    {
        for (const Reglerfenster& f : reglerfenster)
            Fensterregister::instanz().schliessen(QString::fromLatin1(f.name));
        KurvenTest::TearDown();
    }

    static BildCanvas* blatt(int s) { return qobject_cast<BildCanvas*>(zielCanvas(s)); }

    // The window opened afresh over a fresh sheet 1.
    QWidget* oeffnenNeu(const Reglerfenster& f)
    {
        Fensterregister::instanz().schliessen(QString::fromLatin1(f.name));
        KoordinatensystemAnlegen(1);
        QWidget* w = oeffnen<QWidget>(f.name);
        if (auto* d = qobject_cast<DQuot*>(w))
            d->command1()->click();
        return w;
    }

    // The pupil selects the bar's text and types another.
    static void tippen(const QString& text)
    {
        QLineEdit* zeile = eingabeleiste()->kombi()->lineEdit();
        zeile->setFocus();
        zeile->selectAll();
        QTest::keyClicks(zeile, text);
    }

    // The arrow of the slider, pressed and released; the messages
    // waiting for the release are let through.
    void druecken(QScrollBar* r)
    {
        gehalten = true;
        QTest::mousePress(r, Qt::LeftButton, {}, pfeil(r));
    }
    void loslassen(QScrollBar* r)
    {
        gehalten = false;
        QTest::mouseRelease(r, Qt::LeftButton, {}, pfeil(r));
        QCoreApplication::processEvents();
    }
    void klicken(QScrollBar* r)
    {
        druecken(r);
        loslassen(r);
    }
    // The arrow towards the room the slider has (a window may start with
    // its slider at the right end): +1 the right one, -1 the left one.
    static int richtung(const QScrollBar* r) { return r->value() < r->maximum() ? 1 : -1; }
    QPoint pfeil(const QScrollBar* r) const
    {
        return QPoint(nachRechts > 0 ? r->width() - 3 : 3, r->height() / 2);
    }
    int nachRechts = 1;

    bool gehalten = false;
    int unterGehaltenerTaste = 0;
};

// The term the bar shows for a typed text: "*" typed is the bar's product
// dot.
QString angezeigt(QString getippt)
{
    return getippt.replace(QLatin1Char('*'), QChar(0x00B7));
}

// A term refused for a blank inside a number or a word, corrected and the
// slider clicked again: the corrected term draws, and says nothing. The
// parameter sliders draw it with the slider's value in it.
TEST_F(Reglerklick, KorrigierterTermZeichnetBeimNaechstenSchritt)
{
    const struct {
        const char* abgelehnt;  // nullptr: typed right at once
        const char* richtig;    // %1: the window's letter, %2: its product
        double (*f)(double p, double x);
    } faelle[] = {
        {nullptr, " y = %1*x^2", [](double p, double x) { return p * x * x; }},
        {" y = %1*s in(x)", " y = %1*sin(x)", [](double p, double x) { return p * std::sin(x); }},
        {" y = %1%2x^2 + 1 0", " y = %1%2x^2 + 10", [](double p, double x) { return p * x * x + 10; }},
        {" y = 0, 5%1%2x", " y = 0,5%1%2x", [](double p, double x) { return p * x / 2; }},
    };
    kxtest::inJederEinstellung([&] {
        for (const Reglerfenster& fenster : reglerfenster)
            for (const auto& fall : faelle) {
                const QString richtig = fenster.term(fall.richtig);
                SCOPED_TRACE(std::string(fenster.name) + ": " + richtig.toStdString());
                QWidget* w = oeffnenNeu(fenster);
                ASSERT_NE(w, nullptr);
                QScrollBar* r = fenster.regler(w);
                const int start = r->value();
                nachRechts = richtung(r);
                meldungen.clear();
                unterGehaltenerTaste = 0;
                int schritte = 0;
                if (fall.abgelehnt) {
                    const QString falsch = fenster.term(fall.abgelehnt);
                    tippen(falsch);
                    ASSERT_EQ(eingabeText(), angezeigt(falsch));
                    const QImage vorher = blatt(1)->bild();
                    const QString gezeigt = fenster.gezeigt(w);
                    klicken(r);
                    ++schritte;
                    ASSERT_EQ(meldungen.size(), 1u);
                    // The message quotes the term as the pupil typed it.
                    EXPECT_TRUE(meldungen[0].contains(falsch.mid(5))) << meldungen[0].toStdString();
                    EXPECT_EQ(blatt(1)->bild(), vorher);
                    EXPECT_EQ(fenster.gezeigt(w), gezeigt);
                }
                tippen(richtig);
                ASSERT_EQ(eingabeText(), angezeigt(richtig));
                const QString gezeigt = fenster.gezeigt(w);
                klicken(r);
                ++schritte;
                EXPECT_EQ(meldungen.size(), fall.abgelehnt ? 1u : 0u) << meldungen.back().toStdString();
                EXPECT_EQ(unterGehaltenerTaste, 0);
                EXPECT_EQ(r->value(), start + nachRechts * schritte * r->singleStep());
                EXPECT_NE(fenster.gezeigt(w), gezeigt) << "nothing drawn";
                if (auto* d = qobject_cast<dynamik*>(w)) {
                    EXPECT_EQ(fenster.gezeigt(w), QStringLiteral("y = ") + QString::fromLatin1(d->term()));
                    // a runs from 0 to 10 over the slider's 100 positions.
                    const double a = r->value() / 10.0;
                    for (double x : {-1.5, 0.5, 2.0}) {
                        double wert = 0;
                        std::string term = d->term();
                        TermMitKonstantenAuswerten(wert, term, x, 10);
                        EXPECT_NEAR(wert, fall.f(a, x), 1e-9 * (1 + std::fabs(wert))) << d->term() << " at " << x;
                    }
                }
            }
    });
}

// A refused term and a press on a slider's arrow: nothing is told while the
// button is down, the refusal once after its release, however long the
// button was held; the slider stays where the press left it, and the next
// press tells it again.
TEST_F(Reglerklick, AblehnungNachDemLoslassenUndDerReglerBleibt)
{
    kxtest::inJederEinstellung([&] {
        for (const Reglerfenster& fenster : reglerfenster) {
            SCOPED_TRACE(fenster.name);
            QWidget* w = oeffnenNeu(fenster);
            ASSERT_NE(w, nullptr);
            QScrollBar* r = fenster.regler(w);
            const QString falsch = fenster.term(" y = %1%2s in(2%2x)");
            tippen(falsch);
            const QImage vorher = blatt(1)->bild();
            const QString gezeigt = fenster.gezeigt(w);
            const int start = r->value();
            nachRechts = richtung(r);
            const int schritt = nachRechts * r->singleStep();
            meldungen.clear();
            unterGehaltenerTaste = 0;

            // One click: one step.
            druecken(r);
            EXPECT_TRUE(meldungen.empty());
            EXPECT_EQ(r->value(), start + schritt);
            loslassen(r);
            ASSERT_EQ(meldungen.size(), 1u);
            EXPECT_TRUE(meldungen[0].contains(falsch.mid(5))) << meldungen[0].toStdString();
            EXPECT_EQ(r->value(), start + schritt);

            // The button held while the slider repeats its step.
            druecken(r);
            QTest::qWait(700);
            EXPECT_EQ(meldungen.size(), 1u);
            const int gehaltenBis = r->value();
            EXPECT_GT(std::abs(gehaltenBis - start), std::abs(schritt)) << "the held button repeats its step";
            loslassen(r);
            EXPECT_EQ(meldungen.size(), 2u);
            QTest::qWait(200);
            EXPECT_EQ(r->value(), gehaltenBis) << "the slider ran on";
            EXPECT_EQ(meldungen.size(), 2u);
            EXPECT_EQ(unterGehaltenerTaste, 0);
            EXPECT_EQ(blatt(1)->bild(), vorher);
            EXPECT_EQ(fenster.gezeigt(w), gezeigt);

            // The bar takes the next text, and it draws.
            tippen(fenster.term(" y = %1%2sin(2%2x)"));
            klicken(r);
            EXPECT_EQ(meldungen.size(), 2u);
            EXPECT_NE(fenster.gezeigt(w), gezeigt);
            EXPECT_NE(blatt(1)->bild(), vorher);
        }
    });
}

} // namespace

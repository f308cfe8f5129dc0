// The derivative and the trigonometric animation: the run's steps and
// values, pause, continue and stop, and closing the window during a run.
#include "common/Zahlformat.h"
#include "animations/Animationslauf.h"
#include "animations/Form57.h"
#include "animations/anisin.h"
#include "render/Ausgabeziele.h"
#include "render/Canvas.h"
#include "render/Canvasansicht.h"
#include "sheets/BlattZustand.h"
#include "shell/Rueckfrage.h"
#include "shell/ShellZustand.h"
#include "testhilfe.h"

#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

using namespace kx;

namespace {

bool laeuftNicht(Animationslauf* l) { return !l->laeuft(); }

} // namespace

TEST(Animationswerte, TexteMitKomma)
{
    kxtest::LocaleWahl de(kxtest::deutsch());
    const struct {
        double v;
        const char* text;
    } ableitung[] = {{2, "2,0"}, {0.5, "0,5"}, {-0.5, "-0,5"}, {0, "0,0"}, {0.9, "0,9"}, {1.7333, "1,7"},
                     {-12.25, "-12,3"}};
    for (const auto& f : ableitung)
        EXPECT_EQ(ableitungsWertText(Rechenwert::exakt(f.v)), QString::fromUtf8(f.text)) << f.v;
    const struct {
        double v;
        bool platz;
        const char* text;
    } winkel[] = {{0, false, "0,000"}, {0, true, " 0,000"}, {0.1, false, "0,100"}, {0.0998334, true, " 0,100"},
                  {3.2, false, "3,200"}, {-0.0583741, true, "-0,058"}, {-1, true, "-1,000"}, {6.2, false, "6,200"}};
    for (const auto& f : winkel)
        EXPECT_EQ(winkelWertText(Rechenwert::exakt(f.v), f.platz), QString::fromUtf8(f.text)) << f.v;
}

TEST(Animationswerte, PauseLesen)
{
    const struct {
        const char* text;
        double p;
    } faelle[] = {{"0,5", 0.5}, {"0.5", 0.5}, {"0,0", 0}, {"abc", 0}, {"", 0}, {"-2", 0}, {"1e9", 86400}};
    for (const auto& f : faelle)
        EXPECT_DOUBLE_EQ(pauseLesen(QString::fromUtf8(f.text)), f.p) << f.text;
}

TEST(Ableitungsanimation, LaufVonXQuadrat)
{
    kxtest::LocaleWahl de(kxtest::deutsch());
    Form57 w;
    w.text(1)->setText(QStringLiteral("  y = x^2"));
    w.text(2)->setText(QStringLiteral("0"));
    int schritte = 0;
    QString x136, f136, d136, d1, d2;
    bool gesperrt = true;
    w.setzeSchrittBeobachter([&](int k) {
        ++schritte;
        if (k == 0)
            d1 = w.panel(3)->text();
        if (k == 1)
            d2 = w.panel(3)->text();
        gesperrt = gesperrt && !w.command(1)->isEnabled() && !w.command(5)->isEnabled();
        if (k == 135) {
            x136 = w.panel(1)->text();
            f136 = w.panel(2)->text();
            d136 = w.panel(3)->text();
        }
    });
    w.animation();
    kxtest::warteAufEreignis([&] { return laeuftNicht(w.lauf()); });
    EXPECT_EQ(schritte, 242);
    EXPECT_EQ(x136, QStringLiteral("x = 0,9"));
    EXPECT_EQ(f136, QStringLiteral("f(x) = 0,8"));
    EXPECT_EQ(d136, QString::fromUtf8("f\u00B4(x) = 1,7"));
    // The first step has no step before it to take a slope over (it showed
    // 984,2 from the value 0 before the run); the second one has: from
    // x = -8.1 to -8.0333, (64.534 - 65.61) * 15.
    EXPECT_EQ(d1, QString::fromUtf8("f\u00B4(x) = "));
    EXPECT_EQ(d2, QString::fromUtf8("f\u00B4(x) = -16,1"));
    EXPECT_TRUE(gesperrt);
    EXPECT_TRUE(w.command(1)->isEnabled());
    EXPECT_TRUE(w.command(5)->isEnabled());
    EXPECT_EQ(w.lauf()->zustand(), Animationslauf::Leerlauf);
    EXPECT_EQ(renderZustand().ziele.canvas(ziel::ableitungsAnimation), w.bild1());

    // The derivative's graph of x^2 is the line y = 2x: at x = 2 its pixel
    // (440, 120) lies on it in the derivative's colour, in both pictures.
    const QColor abl = shellZustand().farbeAbleitung1.farbe();
    bool gefunden = false;
    for (int dy = -2; dy <= 2 && !gefunden; ++dy)
        gefunden = w.bild1()->pixelLesen(QPointF(440, 120 + dy)) == abl;
    EXPECT_TRUE(gefunden);
}

TEST(Ableitungsanimation, GroesserWaehrendDesLaufs)
{
    // Enlarging the window during a run left the graph of f small in the
    // corner while the derivative and the tangent went on at the new size's
    // scale; the run now ends in the pictures it started with.
    ShellZustand& sz = shellZustand();
    const ShellZustand vorher = sz;
    sz.farbeHintergrund = {255, 255, 255};
    sz.farbeGraph = {0, 0, 255};
    sz.farbeAbleitung1 = {255, 0, 0};
    const QColor graph(0, 0, 255), abl(255, 0, 0);
    Form57 w;
    w.text(1)->setText(QStringLiteral("y = x^2"));
    w.text(2)->setText(QStringLiteral("0"));
    w.show();
    const QSize anfang = w.bild1()->groesse();
    auto naheBei = [&](QPointF p, const QColor& farbe) {
        for (int dy = -2; dy <= 2; ++dy)
            if (w.bild1()->pixelLesen(p + QPointF(0, dy)) == farbe)
                return true;
        return false;
    };
    bool graphDa = false, ableitungDa = false;
    w.setzeSchrittBeobachter([&](int k) {
        if (k == 20) {
            w.resize(w.width() * 2, w.height() * 2);
            QCoreApplication::processEvents();
        }
        if (k == 241) {
            // f at x = 1 and its derivative at x = 2, in one scale.
            graphDa = naheBei(QPointF(410, 210), graph);
            ableitungDa = naheBei(QPointF(440, 120), abl);
        }
    });
    w.animation();
    // The run ends by its own timer; a loaded machine may take long for it.
    kxtest::warteAufEreignis([&] { return laeuftNicht(w.lauf()); });
    EXPECT_TRUE(graphDa);
    EXPECT_TRUE(ableitungDa);
    // After the run the pictures take the window's size; the next run draws
    // everything at it.
    EXPECT_NE(w.bild1()->groesse(), anfang);
    EXPECT_EQ(w.bild1()->groesse(), w.ansicht()->size());
    EXPECT_EQ(w.bild3()->groesse(), w.ansicht()->size());
    sz = vorher;
}

TEST(Ableitungsanimation, BlattNeuGezeichnetWaehrendDesLaufs)
{
    // A sheet redrawn during a run (zoomed or shifted) leaves its unit and
    // origin in the shared values; the derivative went on at that unit and
    // origin, away from the graph of f. The run keeps its own.
    ShellZustand& sz = shellZustand();
    const ShellZustand vorher = sz;
    sz.farbeHintergrund = {255, 255, 255};
    sz.farbeAbleitung1 = {255, 0, 0};
    Form57 w;
    w.text(1)->setText(QStringLiteral("y = x^2"));
    w.text(2)->setText(QStringLiteral("0"));
    w.setzeSchrittBeobachter([&](int k) {
        if (k == 20) {
            blattZustand().einheit = 2;
            blattZustand().streckungY = 3;
            renderZustand().ursprungX = 4;
            renderZustand().ursprungY = -2;
        }
    });
    w.animation();
    kxtest::warteAufEreignis([&] { return laeuftNicht(w.lauf()); });
    // The derivative of x^2 at x = 2 at the pixel (440, 120).
    bool gefunden = false;
    for (int dy = -2; dy <= 2 && !gefunden; ++dy)
        gefunden = w.bild1()->pixelLesen(QPointF(440, 120 + dy)) == QColor(255, 0, 0);
    EXPECT_TRUE(gefunden);
    sz = vorher;
    blattZustand().einheit = 1;
    blattZustand().streckungY = 1;
    renderZustand().ursprungX = 0;
    renderZustand().ursprungY = 0;
}

TEST(Ableitungsanimation, LeereFunktionIstFlach)
{
    kxtest::LocaleWahl de(kxtest::deutsch());
    Form57 w;
    ASSERT_EQ(w.text(1)->text(), QStringLiteral("  y = "));
    w.text(2)->setText(QStringLiteral("0"));
    QStringList ableitungen;
    w.setzeSchrittBeobachter([&](int k) {
        if (k > 3)
            ableitungen << w.panel(3)->text();
    });
    w.animation();
    kxtest::warteAufEreignis([&] { return laeuftNicht(w.lauf()); });
    ASSERT_FALSE(ableitungen.isEmpty());
    for (const QString& d : ableitungen)
        ASSERT_EQ(d, QString::fromUtf8("f\u00B4(x) = 0,0"));
    // The tangent lies on the x axis (pixel row 240), two pixels wide.
    const QColor abl = shellZustand().farbeAbleitung1.farbe();
    EXPECT_EQ(w.bild3()->pixelLesen(QPointF(300, 240)), abl);
    EXPECT_EQ(w.bild3()->pixelLesen(QPointF(300, 200)), shellZustand().farbeHintergrund.farbe());
}

TEST(Ableitungsanimation, LueckenImDefinitionsbereich)
{
    // ln x has no value left of 0: the run goes on to the end and draws the
    // derivative right of 0 only.
    kxtest::LocaleWahl de(kxtest::deutsch());
    Form57 w;
    w.text(1)->setText(QStringLiteral("y = ln(x)"));
    w.text(2)->setText(QStringLiteral("0"));
    int schritte = 0;
    QString ersteAbleitung, zweiteAbleitung;
    w.setzeSchrittBeobachter([&](int k) {
        ++schritte;
        // Step 122 is x = 1/30, the first with a value; step 123 x = 0.1.
        if (k == 122)
            ersteAbleitung = w.panel(3)->text();
        if (k == 123)
            zweiteAbleitung = w.panel(3)->text();
    });
    w.animation();
    kxtest::warteAufEreignis([&] { return laeuftNicht(w.lauf()); });
    EXPECT_EQ(schritte, 242);
    // The first value after the gap has no step to take a slope over (it
    // showed -51,0 from the value 0 before the run); the next one has.
    EXPECT_EQ(ersteAbleitung, QString::fromUtf8("f\u00B4(x) = "));
    EXPECT_EQ(zweiteAbleitung, QString::fromUtf8("f\u00B4(x) = 16,5"));
}

// A slope over a step, shown as f´(x) and drawn, and a tangent count only
// where both points of their quotient lie on one piece of the graph: the
// step of tan from x = 1,5667 to 1,6333 spans its pole, and f´(x) reads
// "nicht definiert" there.
TEST(Ableitungsanimation, KeinAnstiegUeberEinePolstelle)
{
    kxtest::LocaleWahl de(kxtest::deutsch());
    ShellZustand& sz = shellZustand();
    sz.farbeHintergrund = {255, 255, 255};
    sz.farbeGraph = {0, 0, 255};
    sz.farbeAbleitung1 = {255, 0, 0};
    const QString pol = QString::fromUtf8("f\u00B4(x) = nicht definiert (Polstelle in der N\u00E4he)");
    struct Schritt {
        QString ableitung;
        bool tangente = false; // the picture shown differs from the buffer
    };
    auto lauf = [](const char* term) {
        Form57 w;
        w.text(1)->setText(QString::fromLatin1(term));
        w.text(2)->setText(QStringLiteral("0"));
        std::vector<Schritt> schritte;
        w.setzeSchrittBeobachter([&](int) {
            // The tangent is drawn on the picture shown only, over a copy of
            // the buffer.
            const QImage& a = w.bild1()->bild();
            const QImage& b = w.bild3()->bild();
            bool anders = false;
            for (int y = 0; y < a.height() && !anders; ++y)
                for (int x = 0; x < a.width() && !anders; ++x)
                    anders = a.pixel(x, y) != b.pixel(x, y);
            schritte.push_back({w.panel(3)->text(), anders});
        });
        w.show();
        w.animation();
        kxtest::warteAufEreignis([&] { return laeuftNicht(w.lauf()); });
        return schritte;
    };
    // Step k is x = -8.1 + k/15. tan has its poles between the steps 3 and
    // 4, 50 and 51, 97 and 98, 145 and 146, 192 and 193, 239 and 240.
    const std::vector<Schritt> tan = lauf("y = tan(x)");
    ASSERT_EQ(tan.size(), 242u);
    for (int k = 5; k < 242; ++k) {
        SCOPED_TRACE(k);
        const bool ueberPol = k == 51 || k == 98 || k == 146 || k == 193 || k == 240;
        if (ueberPol) {
            EXPECT_EQ(tan[size_t(k)].ableitung, pol);
        } else {
            // tan rises everywhere: every slope over a step is positive.
            const QString d = tan[size_t(k)].ableitung.section(QLatin1Char(' '), 2);
            EXPECT_GT(QLocale(QLocale::German).toDouble(d), 0) << d.toStdString();
        }
        EXPECT_TRUE(tan[size_t(k)].tangente);
    }
    // A pole 0.00053 right of step 145 (x = 1.56667): the tangent's
    // quotient over 0.001 crosses it and none gives the slope, so no
    // tangent; the slope over the step from 1.5 still counts.
    const std::vector<Schritt> nah = lauf("y = 1/(x-1.5672)");
    ASSERT_EQ(nah.size(), 242u);
    EXPECT_FALSE(nah[145].tangente);
    EXPECT_TRUE(nah[144].tangente);
    EXPECT_TRUE(nah[147].tangente);
    EXPECT_NE(nah[145].ableitung, pol);
    EXPECT_EQ(nah[146].ableitung, pol);
    // The plainest case stands: x^2 at x = 0,9.
    const std::vector<Schritt> quadrat = lauf("y = x^2");
    EXPECT_EQ(quadrat[135].ableitung, QString::fromUtf8("f\u00B4(x) = 1,7"));
    EXPECT_TRUE(quadrat[135].tangente);
    shellZustandZuruecksetzen();
}

TEST(Ableitungsanimation, UnlesbarerTermWirdGemeldetUndNichtGezeichnet)
{
    // A term the evaluator cannot read ran all 242 steps with empty values
    // and no word; now it is refused with the message of the term check.
    std::vector<QString> meldungen;
    setzeNachrichtenersatz([&](QMessageBox& box) {
        meldungen.push_back(box.text());
        return QMessageBox::Ok;
    });
    Form57 w;
    w.text(2)->setText(QStringLiteral("0"));
    int schritte = 0;
    w.setzeSchrittBeobachter([&](int) { ++schritte; });
    for (const char* term : {"y = (x+", "y = 2^-x", "sin"}) {
        meldungen.clear();
        w.text(1)->setText(QString::fromLatin1(term));
        const QImage vorher = w.bild3()->bild().copy();
        w.animation();
        for (int i = 0; i < 10; ++i)
            QCoreApplication::processEvents();
        EXPECT_FALSE(w.lauf()->laeuft()) << term;
        EXPECT_EQ(schritte, 0) << term;
        ASSERT_EQ(meldungen.size(), 1u) << term;
        EXPECT_TRUE(meldungen[0].contains(QStringLiteral("kann nicht ausgewertet werden"))) << term;
        EXPECT_EQ(w.bild3()->bild(), vorher) << term;
        EXPECT_TRUE(w.command(1)->isEnabled()) << term;
        EXPECT_TRUE(w.command(5)->isEnabled()) << term;
    }
    // A term that is only undefined in places still runs.
    meldungen.clear();
    w.text(1)->setText(QStringLiteral("y = 1/x"));
    w.animation();
    kxtest::warteAufEreignis([&] { return laeuftNicht(w.lauf()); });
    EXPECT_EQ(schritte, 242);
    EXPECT_TRUE(meldungen.empty());
    setzeNachrichtenersatz({});
}

TEST(Ableitungsanimation, UnterbrechenFortsetzenAbbrechen)
{
    Form57 w;
    w.text(1)->setText(QStringLiteral("x^3"));
    w.text(2)->setText(QStringLiteral("0"));
    w.setzeSchrittBeobachter([&](int k) {
        if (k == 10)
            w.command(2)->click(); // "&Unterbrechen"
    });
    w.animation();
    ASSERT_TRUE(kxtest::warteBis([&] { return w.lauf()->haelt(); }));
    const QImage gehalten = w.bild3()->bild().copy();
    // Held: no step follows while events pass.
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(w.lauf()->schritte(), 11);
    EXPECT_TRUE(w.lauf()->haelt());
    EXPECT_EQ(w.bild3()->bild(), gehalten);
    EXPECT_FALSE(w.command(1)->isEnabled());

    w.setzeSchrittBeobachter([&](int k) {
        if (k == 20)
            w.command(2)->click();
    });
    w.command(3)->click(); // "&Fortsetzen"
    ASSERT_TRUE(kxtest::warteBis([&] { return w.lauf()->haelt() && w.lauf()->schritte() == 21; }));
    w.command(4)->click(); // "A&bbrechen"
    EXPECT_FALSE(w.lauf()->laeuft());
    EXPECT_EQ(w.lauf()->schritte(), 21);
    EXPECT_TRUE(w.command(1)->isEnabled());
    EXPECT_TRUE(w.command(5)->isEnabled());
}

namespace {

// The two windows that draw on an Animationslauf, driven through their own
// boxes and buttons.
struct Laufbedienung {
    const char* name;
    std::unique_ptr<QWidget> fenster;
    Animationslauf* lauf;
    QLineEdit* pause;
    std::function<void()> starten;
    QPushButton* halten;
    QPushButton* weiter;
    QPushButton* stoppen;
    std::function<QString()> liste = {}; // the list of values, where the window has one
};

std::vector<Laufbedienung> laufbedienungen()
{
    std::vector<Laufbedienung> v;
    {
        auto w = std::make_unique<Form57>();
        Form57* f = w.get();
        f->text(1)->setText(QStringLiteral("x^2"));
        v.push_back({"Form57", std::move(w), f->lauf(), f->text(2), [f] { f->animation(); }, f->command(2),
                     f->command(3), f->command(4)});
    }
    {
        auto w = std::make_unique<anisin>();
        anisin* f = w.get();
        v.push_back({"anisin", std::move(w), f->lauf(), f->text2(), [f] { f->animation(); }, f->command(5),
                     f->command(3), f->command(2), [f] { return f->text1()->toPlainText(); }});
    }
    return v;
}

} // namespace

TEST(Animationslauf, HaltenUndStoppenWirkenSofortAuchInDerPause)
{
    // The run waits on a timer: "Unterbrechen" and "Abbrechen" during a pause
    // of ten minutes act at once instead of when the pause is over.
    for (Laufbedienung& b : laufbedienungen()) {
        b.pause->setText(QStringLiteral("600"));
        b.starten();
        ASSERT_TRUE(kxtest::warteBis([&] { return b.lauf->schritte() == 1; })) << b.name;
        b.halten->click();
        EXPECT_TRUE(b.lauf->haelt()) << b.name;
        EXPECT_TRUE(b.lauf->laeuft()) << b.name;
        // Continued, the next step comes without the rest of the pause.
        b.weiter->click();
        ASSERT_TRUE(kxtest::warteBis([&] { return b.lauf->schritte() == 2; })) << b.name;
        b.stoppen->click();
        EXPECT_FALSE(b.lauf->laeuft()) << b.name;
        EXPECT_EQ(b.lauf->schritte(), 2) << b.name;
        // Held, then stopped: it ends at once as well.
        b.starten();
        ASSERT_TRUE(kxtest::warteBis([&] { return b.lauf->schritte() == 1; })) << b.name;
        b.halten->click();
        b.stoppen->click();
        EXPECT_FALSE(b.lauf->laeuft()) << b.name;
        EXPECT_EQ(b.lauf->schritte(), 1) << b.name;
    }
}

TEST(Animationslauf, PauseUeberEinenTagWirdAbgelehnt)
{
    // A pause beyond a day was cut to a day without a word; it is refused,
    // naming the box, and nothing runs. A day itself is taken.
    std::vector<QString> meldungen;
    setzeNachrichtenersatz([&](QMessageBox& box) {
        meldungen.push_back(box.text());
        return QMessageBox::Ok;
    });
    for (const char* sprache : {"german", "english"}) {
        kxtest::spracheSetzen(QString::fromLatin1(sprache));
        const bool en = kx::englischeOberflaeche();
        for (Laufbedienung& b : laufbedienungen()) {
            for (const char* text : {"86401", "1e999", "100000,5"}) {
                // A run before: the refusal leaves none of its rows.
                if (b.liste) {
                    b.pause->setText(QStringLiteral("600"));
                    b.starten();
                    ASSERT_TRUE(kxtest::warteBis([&] { return b.lauf->schritte() == 1; })) << b.name;
                    b.stoppen->click();
                    ASSERT_FALSE(b.liste().isEmpty()) << b.name;
                }
                const int vorher = b.lauf->schritte();
                meldungen.clear();
                b.pause->setText(QString::fromLatin1(text));
                b.starten();
                for (int i = 0; i < 5; ++i)
                    QCoreApplication::processEvents();
                EXPECT_FALSE(b.lauf->laeuft()) << b.name << text;
                EXPECT_EQ(b.lauf->schritte(), vorher) << b.name << text;
                ASSERT_EQ(meldungen.size(), 1u) << b.name << text;
                EXPECT_EQ(meldungen[0], Animationslauf::pauseZuLangText());
                EXPECT_TRUE(meldungen[0].startsWith(en ? QStringLiteral("The pause") : QStringLiteral("Die Pause")))
                    << meldungen[0].toStdString();
                EXPECT_TRUE(meldungen[0].contains(QStringLiteral("86400"))) << meldungen[0].toStdString();
                if (b.liste) {
                    EXPECT_EQ(b.liste(), QString()) << b.name << text;
                }
            }
            meldungen.clear();
            b.pause->setText(QStringLiteral("86400"));
            b.starten();
            EXPECT_TRUE(b.lauf->laeuft()) << b.name;
            EXPECT_TRUE(meldungen.empty()) << b.name;
            b.lauf->beenden();
        }
    }
    kxtest::spracheSetzen(QStringLiteral("german"));
    setzeNachrichtenersatz({});
}

TEST(Ableitungsanimation, SchliessenWaehrendDesLaufs)
{
    auto* w = new Form57;
    w->text(1)->setText(QStringLiteral("sin(x)"));
    w->text(2)->setText(QStringLiteral("0"));
    QPointer<Animationslauf> lauf = w->lauf();
    w->show();
    w->animation();
    ASSERT_TRUE(kxtest::warteBis([&] { return lauf->schritte() >= 3; }));
    w->close();
    EXPECT_FALSE(lauf->laeuft());
    delete w;
    EXPECT_TRUE(lauf.isNull());
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(renderZustand().ziele.canvas(ziel::ableitungsAnimation), nullptr);
}

TEST(Winkelanimation, SinusTabelle)
{
    kxtest::LocaleWahl de(kxtest::deutsch());
    anisin w;
    ASSERT_TRUE(w.option(1)->isChecked());
    w.text2()->setText(QStringLiteral("0"));
    int schritte = 0;
    w.setzeSchrittBeobachter([&](int) { ++schritte; });
    w.animation();
    EXPECT_FALSE(w.command(1)->isEnabled());
    EXPECT_FALSE(w.command(4)->isEnabled());
    kxtest::warteAufEreignis([&] { return !w.lauf()->laeuft(); });
    EXPECT_EQ(schritte, 315);
    const QStringList zeilen = w.tabelle().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(zeilen.size(), 64);
    EXPECT_EQ(zeilen[0], QStringLiteral("     x        f(x)"));
    EXPECT_TRUE(zeilen.contains(QStringLiteral("   0,000     0,000")));
    EXPECT_TRUE(zeilen.contains(QStringLiteral("   0,100     0,100")));
    EXPECT_TRUE(zeilen.contains(QStringLiteral("   3,200    -0,058")));
    EXPECT_EQ(zeilen.last(), QStringLiteral("   6,200    -0,083"));
    EXPECT_EQ(w.text1()->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts).size(), 64);
    EXPECT_TRUE(w.command(1)->isEnabled());
    EXPECT_TRUE(w.command(4)->isEnabled());
    // The sine's top at t = pi/2: the graph point (X, Y) = (324, 90).
    EXPECT_EQ(w.bild3()->pixelLesen(QPointF(324, 90)), QColor(255, 0, 255));
}

TEST(Winkelanimation, AbbrechenZeigtDieTabelleBisDahin)
{
    kxtest::LocaleWahl de(kxtest::deutsch());
    anisin w;
    w.option(2)->setChecked(true);
    w.text2()->setText(QStringLiteral("0"));
    w.setzeSchrittBeobachter([&](int k) {
        if (k == 12)
            w.command(2)->click(); // "A&bbrechen"
    });
    w.animation();
    kxtest::warteAufEreignis([&] { return !w.lauf()->laeuft(); });
    EXPECT_EQ(w.lauf()->schritte(), 13);
    // Steps 0, 5 and 10: cos 0 = 1, cos 0.1, cos 0.2.
    EXPECT_EQ(w.text1()->toPlainText(), QStringLiteral("     x        f(x)\n   0,000     1,000\n"
                                                       "   0,100     0,995\n   0,200     0,980\n"));
}

TEST(Winkelanimation, SchliessenWaehrendDesLaufs)
{
    auto* w = new anisin;
    w->text2()->setText(QStringLiteral("0"));
    QPointer<Animationslauf> lauf = w->lauf();
    w->animation();
    ASSERT_TRUE(kxtest::warteBis([&] { return lauf->schritte() >= 3; }));
    delete w;
    EXPECT_TRUE(lauf.isNull());
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(renderZustand().ziele.canvas(ziel::trigAnimation), nullptr);
}

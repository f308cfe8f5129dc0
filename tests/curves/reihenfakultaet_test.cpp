// The factorials the series window reads: n! and the factorial of a
// bracket a*n+b of whole numbers, typed as a pupil types them.
#include "kurven_testhilfe.h"

#include "curves/Form77.h"
#include "render/Ausgabeziele.h"
#include "render/Canvas.h"
#include "sheets/BlattFenster.h"
#include "sheets/BlattNeuZeichnen.h"
#include "termui/Eingabeleiste.h"
#include "testhilfe.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>
#include <functional>
#include <optional>

using namespace kx;

namespace {

class Reihenfakultaeten : public kxtest::KurvenTest {
protected:
    void SetUp() override
    {
        KurvenTest::SetUp();
        shellZustand().farbeParameterMin = Farbe{1, 2, 250};
        shellZustand().farbeParameterMax = Farbe{250, 2, 1};
    }
};

// k! for a whole k >= 0.
double ganzeFakultaet(int k)
{
    double f = 1;
    for (int i = 2; i <= k; ++i)
        f *= i;
    return f;
}

// The row of the last curve (the end colour) at the column of x on an
// unshifted sheet of unit 1.
std::optional<double> zeileZuletzt(const AufzeichnungsCanvas& c, double x)
{
    const double spalte = std::floor(380 + 30 * x);
    for (const auto& l : c.nur(AufzeichnungsCanvas::Art::Linie))
        if (l.farbe == QColor(250, 2, 1))
            for (const QPointF p : {l.a, l.b})
                if (p.x() == spalte)
                    return p.y();
    return std::nullopt;
}

} // namespace

// "Zeichnen" with the factorial of a bracket in n: the last curve is the
// partial sum up to the last n, worked out here, in the window and again
// when the sheet is redrawn from its record; nothing is refused.
TEST_F(Reihenfakultaeten, KlammerInNWirdGelesen)
{
    struct Fall {
        const char* getippt;
        int von, bis;
        std::function<double(int n, double x)> glied;
    };
    const Fall faelle[] = {
        {"x^(n+1)/(n+1)!", 0, 8, [](int n, double x) { return std::pow(x, n + 1) / ganzeFakultaet(n + 1); }},
        {"x^(2*n)/(2*n)!", 0, 6, [](int n, double x) { return std::pow(x, 2 * n) / ganzeFakultaet(2 * n); }},
        {"(-1)^n x^(2*n+1)/(2*n+1)!", 0, 6,
         [](int n, double x) { return std::pow(-1, n) * std::pow(x, 2 * n + 1) / ganzeFakultaet(2 * n + 1); }},
        {"x^(3 n + 2)/(3 n + 2)!", 0, 4,
         [](int n, double x) { return std::pow(x, 3 * n + 2) / ganzeFakultaet(3 * n + 2); }},
        {"x^n/n!", 0, 8, [](int n, double x) { return std::pow(x, n) / ganzeFakultaet(n); }},
    };
    KoordinatensystemAnlegen(1);
    BlattFenster::oeffnen(1);
    kxtest::inJederEinstellung([&] {
        Form77* f = oeffnen<Form77>("Form77");
        ASSERT_NE(f, nullptr);
        for (const Fall& fall : faelle) {
            SCOPED_TRACE(fall.getippt);
            blattZustand().blattObjekte.setzeAnzahl(1, 1);
            f->text(4)->setText(QString::number(fall.von));
            f->text(5)->setText(QString::number(fall.bis));
            f->text(6)->setText(QStringLiteral("1"));
            eingabeTextSetzen(QStringLiteral(" f(x,n) = ") + QString::fromLatin1(fall.getippt));
            auto summe = [&](double x) {
                double y = 0;
                for (int n = fall.von; n <= fall.bis; ++n)
                    y += fall.glied(n, x);
                return y;
            };
            auto pruefen = [&](const AufzeichnungsCanvas& bild) {
                for (const double x : {-1.0, 0.5, 1.0}) {
                    const std::optional<double> zeile = zeileZuletzt(bild, x);
                    ASSERT_TRUE(zeile) << x;
                    EXPECT_NEAR(*zeile, 240 - 30 * summe(x), 1.0) << "x = " << x;
                }
            };
            {
                AufzeichnungsCanvas bild;
                renderZustand().ziele.anmelden(1, &bild);
                meldungen.clear();
                f->command(2)->click();
                renderZustand().ziele.abmelden(1);
                EXPECT_TRUE(meldungen.empty()) << meldungen.front().toStdString();
                EXPECT_EQ(f->kombi2()->count(), fall.bis - fall.von + 1);
                EXPECT_EQ(anzahl(1), 2);
                pruefen(bild);
            }
            // The record of the series draws the same when the sheet is redrawn.
            AufzeichnungsCanvas wieder;
            renderZustand().ziele.anmelden(1, &wieder);
            BlattNeuZeichnen(1, Ausgabeart::Bildschirm);
            renderZustand().ziele.abmelden(1);
            pruefen(wieder);
        }
    });
}

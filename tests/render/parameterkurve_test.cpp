// Parametric and polar curves: the polar mark, gaps where a term is not
// defined, the t display, the printer clip at every edge, and the TeX and
// SVG texts.
#include "render/Ausgabeziele.h"
#include "render/Canvas.h"
#include "render/Kurve.h"
#include "render/Parameterkurve.h"
#include "render/Zeichenlauf.h"
#include "shell/ShellZustand.h"
#include "term/TermAuswerten.h"
#include "testhilfe.h"
#include "textpruefung.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <cmath>
#include <string>
#include <vector>

using namespace kx;
using Art = AufzeichnungsCanvas::Art;

namespace {

class Mitschrift : public Parameteranzeige {
public:
    void parameterZeigen(const QString& text) override { texte.push_back(text); }
    std::vector<QString> texte;
};

class Parameterkurve : public testing::Test {
protected:
    void SetUp() override
    {
        shellZustandZuruecksetzen();
        renderZustandZuruecksetzen();
        termZustandZuruecksetzen();
        renderZustand().ziele.anmelden(ziel::blatt1, &blatt);
        renderZustand().ziele.anmelden(ziel::drucker, &drucker);
        renderZustand().parameterkurvenAnzeige = &parameter;
        renderZustand().polarkurvenAnzeige = &polar;
    }
    void TearDown() override { renderZustandZuruecksetzen(); }

    std::vector<AufzeichnungsCanvas::Eintrag> kurve(const std::string& x, const std::string& y, double von,
                                                    double bis, double schritt, Zeichenziel z = ziel::blatt1)
    {
        AufzeichnungsCanvas& c = z == ziel::drucker ? drucker : blatt;
        c.leeren();
        ParameterkurveZeichnen(x, y, 1, 1, 0, 0, 0, 0, z, von, bis, schritt, 0, 0, 255, true);
        return c.nur(Art::Linie);
    }

    AufzeichnungsCanvas blatt, drucker;
    Mitschrift parameter, polar;
};

} // namespace

TEST_F(Parameterkurve, PolareKurveAufDemEinheitskreis)
{
    const auto linien = kurve("cos(x)#", "sin(x)", 0, 6.28, 0.03);
    // The "#" marks the curve as polar and never reaches the evaluator: the
    // whole circle of radius 30 pixels around the origin pixel is drawn.
    EXPECT_EQ(linien.size(), 209u);
    for (const auto& l : linien) {
        const double r = std::hypot(l.b.x() - 380, l.b.y() - 240);
        EXPECT_NEAR(r, 30, 1.5);
        EXPECT_EQ(l.farbe, QColor(0, 0, 255));
    }
    EXPECT_EQ(polar.texte.size(), 210u);
    EXPECT_TRUE(parameter.texte.empty());

    // Without the mark the same curve is parametric.
    polar.texte.clear();
    EXPECT_EQ(kurve("cos(x)", "sin(x)", 0, 6.28, 0.03).size(), 209u);
    EXPECT_EQ(parameter.texte.size(), 210u);
    EXPECT_TRUE(polar.texte.empty());
}

TEST_F(Parameterkurve, SchrittNullOderNegativSchreibtNichts)
{
    for (const double schritt : {0.0, -0.1, std::nan("")})
        for (const Zeichenziel z : {ziel::blatt1, ziel::drucker, ziel::tex, ziel::svg}) {
            kurve("x", "x", 0, 1, schritt, z);
        }
    EXPECT_TRUE(blatt.eintraege().empty());
    EXPECT_TRUE(drucker.eintraege().empty());
    EXPECT_TRUE(renderZustand().texPuffer.leer());
    EXPECT_TRUE(renderZustand().svgPuffer.leer());
    EXPECT_TRUE(parameter.texte.empty());
    // More steps than the bound: refused the same way.
    EXPECT_TRUE(kurve("x", "x", 0, 1, 1e-7).empty());
    EXPECT_TRUE(parameter.texte.empty());
}

TEST_F(Parameterkurve, UndefinierteWerteLassenEineLuecke)
{
    // x = sqr(t) is undefined for t < 0: the part from t = 0 on is drawn.
    const auto ab0 = kurve("sqr(x)", "x", 0, 4, 0.25);
    const auto abMinus1 = kurve("sqr(x)", "x", -1, 4, 0.25);
    ASSERT_FALSE(ab0.empty());
    ASSERT_EQ(abMinus1.size(), ab0.size());
    for (size_t i = 0; i < ab0.size(); ++i) {
        EXPECT_EQ(abMinus1[i].a, ab0[i].a);
        EXPECT_EQ(abMinus1[i].b, ab0[i].b);
    }
    // A hole in the middle: 1/(t - 1) leaves out t = 1 and goes on.
    const auto loch = kurve("x", "1/(x-1)", 0, 2, 0.5);
    EXPECT_EQ(loch.size(), 2u);
}

TEST_F(Parameterkurve, ParameterText)
{
    kxtest::LocaleWahl de(kxtest::deutsch());
    const std::vector<std::pair<double, const char*>> faelle = {
        {0.03, "t = 0,03"}, {1, "t = 1,00"}, {0.5, "t = 0,5"}, {-0.5, "t = -0,5"}, {12.345, "t = 12,35"},
        {0, "t = 0,00"}};
    for (const auto& [t, text] : faelle)
        EXPECT_EQ(parameterText(Rechenwert::exakt(t)), QString::fromUtf8(text)) << t;
    kurve("x", "x", 0, 0.06, 0.03);
    EXPECT_EQ(parameter.texte, (std::vector<QString>{"t = 0,00", "t = 0,03", "t = 0,06"}));
}

TEST_F(Parameterkurve, DruckerSchneidetAnAllenKanten)
{
    // x = 10*sin(t) leaves the frame on the right (8.5 units) and comes back.
    const auto linien = kurve("10*sin(x)", "x/4", 0, 3.14, 0.01, ziel::drucker);
    ASSERT_FALSE(linien.empty());
    const double R = 15 * 635 + 1; // lines are printed one unit to the right
    int enden = 0, anfaenge = 0;
    for (const auto& l : linien) {
        EXPECT_LE(l.a.x(), R + 1e-9);
        EXPECT_LE(l.b.x(), R + 1e-9);
        enden += std::fabs(l.b.x() - R) < 1e-9;
        anfaenge += std::fabs(l.a.x() - R) < 1e-9;
    }
    EXPECT_EQ(enden, 1);
    EXPECT_EQ(anfaenge, 1);

    // A curve crossing the top edge is cut on the clip row, along the segment.
    for (const auto& l : kurve("x", "x*x", -4, 4, 0.5, ziel::drucker)) {
        EXPECT_GE(l.a.y(), 15 * 31 - 1e-9);
        EXPECT_GE(l.b.y(), 15 * 31 - 1e-9);
    }
    const auto m = drucker.nur(Art::Massstab);
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(m.back().massstab, (Massstab{65, -15, 65 + 30 * 21.0, -15 + 30 * 29.7}));
}

TEST_F(Parameterkurve, TexUndSvg)
{
    renderZustand().svgMassstab = 20;
    renderZustand().texBezierPunkte = 15;
    kurve("10*sin(x)", "x/4", 0, 3.14, 0.01, ziel::svg);
    const std::string svg = renderZustand().svgPuffer.text();
    kxtest::zeilenendenPruefen(svg);
    const auto z = kxtest::zeilen(svg);
    ASSERT_GE(z.size(), 6u);
    EXPECT_EQ(z[0], "<!-- Beginn Parameterkurve -->");
    EXPECT_EQ(z[1], "<g style=\"stroke:#0000FF; fill:none; stroke-width:1; stroke-linecap:round\">");
    EXPECT_EQ(z[2], "<polyline points = \"");
    EXPECT_EQ(z[z.size() - 2], "</g>");
    EXPECT_EQ(z.back(), "<!-- Ende Paramterkurve -->");
    EXPECT_EQ(renderZustand().texBezierPunkte, 1);
    // Every pair "####.00": no leading zeros; points right of the frame
    // (x = 10 units, 370 SVG units) are written unclipped.
    const QRegularExpression zahl(QStringLiteral("^[1-9]?[0-9]*\\.[0-9]{2}$"));
    bool rechtsDraussen = false;
    for (size_t i = 3; i + 3 < z.size(); ++i) {
        if (z[i].rfind('<', 0) == 0 || z[i].rfind('"', 0) == 0)
            continue;
        for (QString n : QString::fromStdString(z[i]).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            n = n.trimmed();
            if (n.isEmpty())
                continue;
            EXPECT_TRUE(zahl.match(n).hasMatch()) << n.toStdString();
            rechtsDraussen = rechtsDraussen || n.toDouble() > 360;
        }
    }
    EXPECT_TRUE(rechtsDraussen);
    kxtest::svgPruefen(QByteArray::fromStdString(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"341\" height=\"281\">\r\n" + svg + "</svg>\r\n"));

    kurve("cos(x)#", "sin(x)", 0, 6.28, 0.03, ziel::tex);
    const std::string tex = renderZustand().texPuffer.text();
    const auto t = kxtest::zeilen(tex);
    ASSERT_GE(t.size(), 3u);
    EXPECT_EQ(t.front(), "%Beginn Parameterkurve");
    EXPECT_EQ(t.back(), "%Ende Parameterkurve");
    // Steps of 0.9 pixels on the circle of radius 30: a sample that lands
    // on the pixel of the point written before is left out.
    EXPECT_EQ(t.size(), 186u + 2);
    EXPECT_EQ(t[1].rfind("\\bezier{", 0), 0u);
}

TEST_F(Parameterkurve, TexEndetAmBildrand)
{
    // x = 10·sin t runs out to 10 units, beyond the right edge of the
    // picture at 8.5 (X = 17): the TeX text stays inside the picture, and the
    // curve leaves and comes back exactly on its edge, as on paper.
    kurve("10*sin(x)", "x/4", 0, 3.14, 0.01, ziel::tex);
    const QRegularExpression bezier(QStringLiteral(
        "^\\\\bezier\\{[0-9]+\\}\\(([-0-9.]+),([-0-9.]+)\\)\\(([-0-9.]+),([-0-9.]+)\\)\\(([-0-9.]+),([-0-9.]+)\\)$"));
    int amRand = 0, zeilen = 0;
    for (const std::string& z : kxtest::zeilen(renderZustand().texPuffer.text())) {
        const auto m = bezier.match(QString::fromStdString(z));
        if (!m.hasMatch())
            continue;
        ++zeilen;
        for (int i : {1, 3, 5}) {
            const double x = m.captured(i).toDouble();
            EXPECT_GE(x, 0) << z;
            EXPECT_LE(x, 17) << z;
        }
        amRand += (m.captured(1) == QLatin1String("17.000")) + (m.captured(5) == QLatin1String("17.000"));
    }
    EXPECT_GT(zeilen, 100);
    EXPECT_EQ(amRand, 2);
}

TEST_F(Parameterkurve, RundumSchnitt)
{
    const Kurvenregeln& r = kurvenregeln(Kurvenart::Parameter, Zielart::Drucker);
    const double R = 15 * 635, L = 15 * 125;
    // Out on the right: the end moves onto R along the segment.
    auto k = rundumSchneiden(r, {R - 100, 3000}, {R + 100, 3200}, 0, 0);
    ASSERT_TRUE(k);
    EXPECT_EQ(k->bis, QPointF(R, 3100));
    // In from the left.
    k = rundumSchneiden(r, {L - 200, 3000}, {L + 200, 3400}, 0, 0);
    ASSERT_TRUE(k);
    EXPECT_EQ(k->von, QPointF(L, 3200));
    // Both beyond one side: nothing.
    EXPECT_FALSE(rundumSchneiden(r, {R + 1, 3000}, {R + 50, 3100}, 0, 0));
    EXPECT_FALSE(rundumSchneiden(r, {L - 50, 3000}, {L - 1, 3100}, 0, 0));
    // A vertical step of 6300 or more is not cut, and is left out when an
    // end lies outside the band.
    EXPECT_FALSE(rundumSchneiden(r, {5000, 400}, {5000, 6800}, 0, 0));
}

TEST_F(Parameterkurve, KaputteTermeUndWerteStuerzenNichtAb)
{
    for (const char* term : {"", "(", "#", "##", "1e300*x^9", "1/(x-x)"}) {
        SCOPED_TRACE(term);
        for (const Zeichenziel z : {0, 1, 5, 6, 7, 8, 9, 10, 11}) {
            ParameterkurveZeichnen(term, "x", 1, 1, 0, 0, 0, 0, z, -1, 1, 0.1, 0, 0, 0);
            ParameterkurveZeichnen("x", term, 0, 0, 1e300, -1e300, 4, 4, z, -1e300, 1e300, 1e299, 0, 0, 0);
        }
    }
    size_t auf = 0, zu = 0;
    for (const std::string& z : kxtest::zeilen(renderZustand().svgPuffer.text())) {
        auf += z.rfind("<g ", 0) == 0;
        zu += z == "</g>";
    }
    EXPECT_EQ(auf, zu);
}

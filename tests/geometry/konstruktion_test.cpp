// The construction table without a window: polar angles, the construction
// file, the SVG and TeX texts, the printout and the replay loops.
#include "common/Zahlformat.h"
#include "geometry/Konstruktion.h"

#include "common/Cp1252.h"
#include "render/Canvas.h"
#include "testhilfe.h"
#include "../../fuzz/konstruktion_pruefung.h"

#include <QElapsedTimer>
#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace kx;

namespace {

// A construction of a few figures, each with a pen.
Konstruktion beispiel()
{
    Konstruktion k;
    Stift rot{255, 2, 0};
    Stift blau{wertAusFarbe(QColor(0, 0, 255)), 1, 2};
    k.figurAnhaengen(Streckenelement, {Elementzelle::einfach(1), Elementzelle::einfach(1), Elementzelle::einfach(4), Elementzelle::einfach(5)}, rot);
    k.figurAnhaengen(Kreis, {Elementzelle::einfach(10), Elementzelle::einfach(10), Elementzelle::doppelt(2.5), Elementzelle::ganz(0)}, blau);
    k.figurAnhaengen(Bogen, {Elementzelle::einfach(5), Elementzelle::einfach(5), Elementzelle::doppelt(3), Elementzelle::doppelt(5.5),
                             Elementzelle::doppelt(0.5)},
                     rot);
    k.figurAnhaengen(Rechteck, {Elementzelle::einfach(8.25), Elementzelle::einfach(2.5), Elementzelle::einfach(3.125), Elementzelle::einfach(7.75)},
                     rot);
    k.figurAnhaengen(Radierquadrat, {Elementzelle::einfach(3), Elementzelle::einfach(3)}, rot);
    k.figurAnhaengen(Freihand, {Elementzelle::einfach(0.3333333), Elementzelle::einfach(2), Elementzelle::einfach(1), Elementzelle::einfach(2)},
                     blau);
    const int w = k.figurAnhaengen(Winkelelement, {Elementzelle::einfach(2), Elementzelle::einfach(2), Elementzelle::einfach(2),
                                                   Elementzelle::einfach(7), Elementzelle::einfach(7)},
                                   rot);
    k.setzen(w, 10, Elementzelle::einfach(2));
    // A character typed in the BMP/SVG mode and a TeX line.
    const int c = k.neuesElement();
    k.setzen(c, 1, Elementzelle::ganz(Textelement));
    k.setzen(c, 2, Elementzelle::einfach(6));
    k.setzen(c, 3, Elementzelle::einfach(6));
    k.setzen(c, 4, Elementzelle::ganz('A'));
    k.setzen(c, 5, Elementzelle::doppelt(6));
    k.setzen(c, 10, Elementzelle::ganz(-10));
    const int t = k.neuesElement();
    k.setzen(t, 1, Elementzelle::ganz(Textelement));
    k.setzen(t, 2, Elementzelle::einfach(2));
    k.setzen(t, 3, Elementzelle::einfach(12));
    k.setzen(t, 10, Elementzelle::alsText(QStringLiteral("$a^2$ & <b>")));
    return k;
}

int textelement(Konstruktion& k, int code)
{
    const int i = k.neuesElement();
    k.setzen(i, 1, Elementzelle::ganz(Textelement));
    k.setzen(i, 2, Elementzelle::einfach(1));
    k.setzen(i, 3, Elementzelle::einfach(1));
    k.setzen(i, 4, Elementzelle::ganz(code));
    k.setzen(i, 5, Elementzelle::doppelt(6));
    k.setzen(i, 10, Elementzelle::ganz(0));
    return i;
}

std::vector<std::string> zeilenVon(const std::string& text)
{
    return splitLines(text);
}

} // namespace

TEST(Konstruktion, PolarWinkelMitDenKonstantenDesBretts)
{
    const QPointF c(5, 5);
    struct Fall {
        QPointF p;
        double winkel;
    } const faelle[] = {
        {{5, 8}, 3.14 - std::atan(3 / 0.01)}, // straight above: the point 0.01 to its left
        {{5, 2}, 3.14 + std::atan(3 / 0.01)}, // straight below
        {{2, 5}, 3.14},                        // straight left
        {{8, 5}, 0},                           // straight right
        {{6, 6}, std::atan(1.0)},
        {{6, 4}, 6.28 - std::atan(1.0)},
        {{4, 6}, 3.14 - std::atan(1.0)},
        {{4, 4}, 3.14 + std::atan(1.0)},
    };
    for (const Fall& f : faelle)
        EXPECT_NEAR(polarWinkel(c, f.p), f.winkel, 1e-12) << f.p.x() << "," << f.p.y();
    EXPECT_NEAR(polarWinkel(c, {5, 8}), 1.57, 0.01);
    EXPECT_NEAR(polarWinkel(c, {5, 2}), 4.71, 0.01);
}

TEST(Konstruktion, NeueFigurNachDemZurueckschrittErsetztDieSpaeteren)
{
    Konstruktion k;
    for (int i = 0; i < 5; ++i)
        k.figurAnhaengen(Streckenelement, {Elementzelle::einfach(i), Elementzelle::einfach(0), Elementzelle::einfach(i), Elementzelle::einfach(1)}, {});
    k.schritt = 2;
    EXPECT_EQ(k.figurAnhaengen(Kreis, {Elementzelle::einfach(1), Elementzelle::einfach(1), Elementzelle::doppelt(1), Elementzelle::ganz(0)}, {}),
              3);
    EXPECT_EQ(k.elementAnzahl, 3);
    EXPECT_EQ(k.schritt, 3);
    EXPECT_EQ(k.art(3), Kreis);
    // Fields the new kind does not use are Empty, not left from the old element.
    EXPECT_TRUE(k.feld(3, 6).istLeer());
}

TEST(Konstruktion, VolleTabelleNimmtNichtsMehrAuf)
{
    Konstruktion k;
    k.schritt = k.elementAnzahl = maxElemente - 1;
    EXPECT_EQ(k.figurAnhaengen(Streckenelement, {}, {}), maxElemente);
    EXPECT_EQ(k.figurAnhaengen(Streckenelement, {}, {}), 0);
    EXPECT_EQ(k.elementAnzahl, maxElemente);
    EXPECT_EQ(k.schritt, maxElemente);
    EXPECT_EQ(tabelleVollText(), QStringLiteral("Tabelle voll (20000 Elemente)"));
}

TEST(Konstruktionsdatei, LeereTabelleHatAchtNullzeilen)
{
    Konstruktion k;
    std::string erwartet;
    for (int i = 0; i < 8; ++i)
        erwartet += " 0 \r\n";
    EXPECT_EQ(konstruktionsdateiText(k), erwartet);
}

TEST(Konstruktionsdatei, ZahlenInDerSchreibweiseDesNutzers)
{
    const Konstruktion k = beispiel();
    {
        kxtest::LocaleWahl l(QLocale::c());
        const auto z = zeilenVon(konstruktionsdateiText(k));
        ASSERT_EQ(z.size(), size_t(8 + 10 * k.elementAnzahl));
        EXPECT_EQ(z[0], " 9 ");
        EXPECT_EQ(z[8], " 1 ");                   // kind of element 1
        EXPECT_EQ(z[8 + 6], " 255 ");             // its colour
        EXPECT_EQ(z[8 + 9], "");                  // field 10 Empty
        EXPECT_EQ(z[8 + 50 + 1], " .3333333 ");   // a float keeps 7 digits
        EXPECT_EQ(z[8 + 20 + 4], " 5.5 ");        // an angle
        EXPECT_EQ(z[8 + 80 + 9], "$a^2$ & <b>");  // a TeX line as text
    }
    kxtest::LocaleWahl l(kxtest::deutsch());
    const auto z = zeilenVon(konstruktionsdateiText(k));
    EXPECT_EQ(z[8 + 20 + 4], " 5,5 ");
    EXPECT_EQ(z[8 + 30 + 1], " 8,25 ");
}

TEST(Konstruktionsdatei, LadenUndSpeichernGibtDieselbenBytes)
{
    kxtest::LocaleWahl l(kxtest::deutsch());
    const std::string erst = konstruktionsdateiText(beispiel());
    Konstruktion k;
    ASSERT_TRUE(konstruktionsdateiLesen(zeilenVon(erst), k));
    EXPECT_EQ(k.elementAnzahl, 9);
    EXPECT_EQ(k.schritt, 9);
    EXPECT_EQ(konstruktionsdateiText(k), erst);
}

TEST(Konstruktionsdatei, DeutschGeschriebenUnterCGelesenGibtDieselbeZeichnung)
{
    std::string deutschText;
    {
        kxtest::LocaleWahl l(kxtest::deutsch());
        deutschText = konstruktionsdateiText(beispiel());
    }
    kxtest::LocaleWahl l(QLocale::c());
    Konstruktion k;
    ASSERT_TRUE(konstruktionsdateiLesen(zeilenVon(deutschText), k));
    const Konstruktion b = beispiel();
    for (int i = 1; i <= b.elementAnzahl; ++i)
        for (int f = 1; f <= 10; ++f)
            EXPECT_NEAR(k.wert(i, f), b.wert(i, f), 1e-6) << i << "," << f;
    AufzeichnungsCanvas a, c;
    Stift s1, s2;
    elementeZeichnen(k, a, 1, k.elementAnzahl, {}, s1);
    elementeZeichnen(b, c, 1, b.elementAnzahl, {}, s2);
    ASSERT_EQ(a.eintraege().size(), c.eintraege().size());
    for (size_t i = 0; i < a.eintraege().size(); ++i) {
        EXPECT_NEAR(a.eintraege()[i].a.x(), c.eintraege()[i].a.x(), 1e-5);
        EXPECT_NEAR(a.eintraege()[i].b.y(), c.eintraege()[i].b.y(), 1e-5);
        EXPECT_EQ(a.eintraege()[i].farbe, c.eintraege()[i].farbe);
    }
}

TEST(Konstruktionsdatei, FalscheDateienAendernNichts)
{
    const auto gut = zeilenVon(konstruktionsdateiText(beispiel()));
    auto zuViele = gut;
    zuViele[0] = " 30000 ";
    auto zuWenigZeilen = std::vector<std::string>(gut.begin(), gut.begin() + 20);
    zuWenigZeilen[0] = " 2 ";
    auto negativ = gut;
    negativ[0] = "-1 ";
    auto keineZahl = gut;
    keineZahl[0] = "neun";
    auto gebrochen = gut;
    gebrochen[0] = " 2,5 ";
    auto ueberhang = gut;
    ueberhang.push_back(" 7 ");
    std::vector<std::string> kurz = {" 0 ", " 0 "};
    for (const auto* z : {&zuViele, &zuWenigZeilen, &negativ, &keineZahl, &gebrochen, &ueberhang, &kurz}) {
        Konstruktion k = beispiel();
        k.schritt = 4;
        const std::string vorher = konstruktionsdateiText(k);
        EXPECT_FALSE(konstruktionsdateiLesen(*z, k)) << (*z)[0];
        EXPECT_EQ(k.schritt, 4);
        EXPECT_EQ(konstruktionsdateiText(k), vorher);
    }
    // Trailing empty lines are no harm.
    auto mitLeerzeile = gut;
    mitLeerzeile.push_back("");
    Konstruktion k;
    EXPECT_TRUE(konstruktionsdateiLesen(mitLeerzeile, k));
}

// A damaged file whose fields no board holds (1E999 read as infinite, 1E300
// as a radius, a negative radius, a character beyond the size box, a TeX
// line longer than the board's line edit holds) is refused as a whole, as a
// file of the wrong length is, while the largest values a board writes
// load: a drag far beyond the edge at the smallest zoom, white, the last
// character code, the largest font, a TeX line whose text looks like a
// number, and one as long as the line edit holds.
TEST(Konstruktionsdatei, ZahlenDieKeinBrettHaeltWerdenAbgelehnt)
{
    const auto gut = zeilenVon(konstruktionsdateiText(beispiel()));
    struct Fall {
        int element, feld;
        std::string wert;
    };
    const Fall falsch[] = {
        {1, 2, " 1E999 "},   {1, 5, "-1E308 "},  {2, 4, " 1E300 "},  {3, 6, "-1E999 "},    {4, 3, " 1,5E10 "},
        {8, 5, " 1E999 "},   {1, 7, " 1E300 "},  {1, 8, " 1E999 "},  {7, 10, " 1E999 "},   {9, 2, "1000000001"},
        {8, 4, "&HFFFFFFFFFFFF"}, {2, 4, "-1E9 "}, {3, 4, "-0,5 "},  {8, 5, " 1E9 "},      {8, 5, " 14000,5 "},
        {8, 5, "-6 "},       {9, 10, std::string(32768, 'x')},
    };
    for (const Fall& f : falsch) {
        auto z = gut;
        z[8 + 10 * size_t(f.element - 1) + size_t(f.feld - 1)] = f.wert;
        Konstruktion k = beispiel();
        k.schritt = 4;
        const std::string vorher = konstruktionsdateiText(k);
        EXPECT_FALSE(konstruktionsdateiLesen(z, k)) << f.element << "," << f.feld << ": " << f.wert.substr(0, 20);
        EXPECT_EQ(k.schritt, 4);
        EXPECT_TRUE(konstruktionsdateiText(k) == vorher) << f.element << "," << f.feld;
    }
    const Fall richtig[] = {
        {1, 2, "-9800 "}, {2, 4, " 13859,87 "}, {1, 7, " 16777215 "}, {8, 4, " 65535 "}, {8, 5, " 14000 "},
        {9, 10, "1E999"}, {7, 10, "-1E9"}, {3, 4, " 0 "}, {6, 4, "-3 "},
    };
    const std::string langeZeile(32767, 'x');
    auto z = gut;
    for (const Fall& f : richtig)
        z[8 + 10 * size_t(f.element - 1) + size_t(f.feld - 1)] = f.wert;
    Konstruktion k;
    ASSERT_TRUE(konstruktionsdateiLesen(z, k));
    EXPECT_EQ(k.wert(1, 2), -9800);
    EXPECT_EQ(k.feld(9, 10).text, QStringLiteral("1E999"));
    z[8 + 10 * 8 + 9] = langeZeile;
    ASSERT_TRUE(konstruktionsdateiLesen(z, k));
    EXPECT_EQ(k.feld(9, 10).text.size(), 32767);
}

// An arc whose angles lie more than a turn apart (no board writes one) comes
// onto the board as the arc between its two ends, its angles within one
// turn: the picture, the SVG and the TeX text draw that arc, as they draw the
// board with those angles. An arc within a turn keeps its numbers, and the
// file written of a loaded board reads back the same.
TEST(Konstruktionsdatei, BogenUeberVieleDrehungenKommtAlsEinBogen)
{
    struct Fall {
        double von, bis;
        double vonDanach, bisDanach; // as the board holds them
    };
    const double turn = 2 * 3.141592653589793;
    const Fall faelle[] = {
        {0, 1e9, 0, std::fmod(1e9, turn)},
        {-1e9, 1, turn - std::fmod(1e9, turn), 1},
        {0, 400, 0, std::fmod(400, turn)},
        {7, 7 + 2.5 * turn, 7 - turn, std::fmod(7 + 2.5 * turn, turn)},
        {1e9, -5, std::fmod(1e9, turn), turn - 5},
        // Within a turn: kept.
        {5.5, 0.5, 5.5, 0.5},
        {-1, 1, -1, 1},
        {0, 6.28, 0, 6.28},
        {0, turn, 0, turn},
        {1e9 - 6, 1e9, 1e9 - 6, 1e9},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.von);
        SCOPED_TRACE(f.bis);
        const auto bogen = [](double von, double bis) {
            Konstruktion k;
            k.figurAnhaengen(Bogen, {Elementzelle::einfach(10), Elementzelle::einfach(10), Elementzelle::doppelt(5),
                                     Elementzelle::doppelt(von), Elementzelle::doppelt(bis)},
                             Stift{0, 1, 2});
            return k;
        };
        Konstruktion k;
        ASSERT_TRUE(konstruktionsdateiLesen(zeilenVon(konstruktionsdateiText(bogen(f.von, f.bis))), k));
        EXPECT_NEAR(k.wert(1, 5), f.vonDanach, 1e-6);
        EXPECT_NEAR(k.wert(1, 6), f.bisDanach, 1e-6);
        const Konstruktion erwartet = bogen(k.wert(1, 5), k.wert(1, 6));
        EXPECT_EQ(konstruktionTex(k), konstruktionTex(erwartet));
        Textsenke svg, svgErwartet;
        konstruktionSvg(k, 37.8, "6 1", {}, svg);
        konstruktionSvg(erwartet, 37.8, "6 1", {}, svgErwartet);
        EXPECT_EQ(svg.text(), svgErwartet.text());
        AufzeichnungsCanvas bild, bildErwartet;
        bild.massstabSetzen(Massstab{0, 20, 20, 0});
        bildErwartet.massstabSetzen(Massstab{0, 20, 20, 0});
        Stift s;
        Zeichenvorgaben v;
        v.punktLaenge = 0.04;
        elementeZeichnen(k, bild, 1, 1, v, s);
        elementeZeichnen(erwartet, bildErwartet, 1, 1, v, s);
        const auto punkte = bild.nur(AufzeichnungsCanvas::Art::Linie);
        const auto punkteErwartet = bildErwartet.nur(AufzeichnungsCanvas::Art::Linie);
        ASSERT_EQ(punkte.size(), punkteErwartet.size());
        // Every dot on the circle, no more of them than a turn holds (a dot
        // over a corner of the chords is two lines).
        EXPECT_LE(punkte.size(), size_t(2 * 2 * 3.1416 * 5 / 0.04 / 2 + 2));
        for (size_t i = 0; i < punkte.size(); ++i) {
            EXPECT_EQ(punkte[i].a, punkteErwartet[i].a);
            EXPECT_NEAR(std::hypot(punkte[i].a.x() - 10, punkte[i].a.y() - 10), 5, 1e-3);
        }
        // Written and read again: the same file.
        const std::string text = konstruktionsdateiText(k);
        Konstruktion wieder;
        ASSERT_TRUE(konstruktionsdateiLesen(zeilenVon(text), wieder));
        EXPECT_EQ(konstruktionsdateiText(wieder), text);
    }
}

TEST(KonstruktionSvg, KopfGroesseUndParsbarkeit)
{
    Konstruktion k = beispiel();
    textelement(k, '<');
    textelement(k, '&');
    textelement(k, 13);
    textelement(k, 8);
    Zeichenvorgaben v;
    Textsenke s;
    konstruktionSvg(k, 20, "6 0", v, s);
    const auto z = zeilenVon(s.text());
    ASSERT_GE(z.size(), 3u);
    EXPECT_EQ(z[0], "<?xml version=\"1.0\" standalone=\"no\"?>");
    EXPECT_EQ(z[1], "<!-- generated by Kurvanix Version 6 0 -->");
    EXPECT_EQ(z[2], "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"401\" height=\"401\" >");

    QXmlStreamReader x(QByteArray::fromStdString(s.text()));
    while (!x.atEnd())
        x.readNext();
    EXPECT_FALSE(x.hasError()) << x.errorString().toStdString();
    QSvgRenderer r(QByteArray::fromStdString(s.text()));
    EXPECT_TRUE(r.isValid());
    // The circle about (10, 10) is an outline: its centre stays white.
    QImage bild(401, 401, QImage::Format_RGB32);
    bild.fill(Qt::white);
    {
        QPainter p(&bild);
        r.render(&p);
    }
    EXPECT_EQ(bild.pixelColor(200, 200), QColor(Qt::white));
    EXPECT_NE(s.text().find(">&lt;</text>"), std::string::npos);
    EXPECT_NE(s.text().find(">&amp;</text>"), std::string::npos);
    EXPECT_NE(s.text().find(">$a^2$ &amp; &lt;b&gt;</text>"), std::string::npos);

    Textsenke ansicht;
    konstruktionSvg(k, 37.8 * 2, "6 1", v, ansicht);
    EXPECT_EQ(zeilenVon(ansicht.text())[2], "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1513\" height=\"1513\" >");
}

TEST(KonstruktionSvg, ElementTexte)
{
    kxtest::LocaleWahl l(kxtest::deutsch());
    const Konstruktion k = beispiel();
    Textsenke s;
    konstruktionSvgElemente(k, k.elementAnzahl, 20, {}, s);
    const auto z = zeilenVon(s.text());
    EXPECT_EQ(z[0], "<g style=\"shape-rendering:auto; stroke: #FF0000 ; stroke-width: 2 ; fill:none ; "
                    "stroke-linecap:round\" >");
    EXPECT_EQ(z[1], "<line x1=\"20.00\" y1=\"380.00\" x2=\"80.00\" y2=\"300.00\"  />");
    EXPECT_EQ(z[3], "<circle cx=\"200.00\" cy=\"200.00\" r=\"50.0\"  style=\"stroke: #0000FF ; stroke-width: 1 ;  "
                    "fill: none\" />");
    // The arc from 5.5 to 0.5 runs through the angle 0: the small arc.
    EXPECT_NE(z[5].find(" 0 0 0 "), std::string::npos) << z[5];
    // A rectangle drawn from its lower right corner is written from its upper left one.
    EXPECT_EQ(z[6], "<rect x=\"62.50\" y=\"245.00\" width=\"102.5\" height=\"105.0\" style=\"stroke: #FF0000 ; "
                    "stroke-width:  2 ; fill:none\"  />")
        << z[6];
}

TEST(KonstruktionSvg, BogenflaggeNachDenWinkeln)
{
    struct Fall {
        double a, b;
        const char* flagge;
    } const faelle[] = {{5.5, 0.5, "0"}, {0.5, 5.5, "1"}, {0.5, 2.0, "0"}, {2.0, 0.5, "1"}, {1.0, 1.0, "0"}};
    for (const Fall& f : faelle) {
        Konstruktion k;
        k.figurAnhaengen(Bogen, {Elementzelle::einfach(5), Elementzelle::einfach(5), Elementzelle::doppelt(3), Elementzelle::doppelt(f.a),
                                 Elementzelle::doppelt(f.b)},
                         {});
        Textsenke s;
        konstruktionSvgElemente(k, 1, 20, {}, s);
        const std::string erwartet = std::string(" 0 ") + f.flagge + " 0 ";
        EXPECT_NE(s.text().find("  A 60.0 60.0" + erwartet), std::string::npos) << f.a << " " << f.b << s.text();
    }
}

TEST(KonstruktionTex, RahmenStreckeBogenUndText)
{
    kxtest::LocaleWahl l(kxtest::deutsch());
    Konstruktion k = beispiel();
    for (const char c : {'%', '<', '>', '|'})
        textelement(k, c);
    k.schritt = k.elementAnzahl;
    const QStringList z = konstruktionTex(k).split(QStringLiteral("\r\n"));
    EXPECT_EQ(z.first(), QStringLiteral("\\unitlength 0.5 cm"));
    EXPECT_EQ(z[1], QStringLiteral("\\begin {picture}(20.0,20.0)"));
    EXPECT_EQ(z.last(), QStringLiteral("\\end{picture}"));
    EXPECT_EQ(z[2], QStringLiteral("\\bezier{250}(1.000,1.000)(2.500,3.000)(4.000,5.000)"));
    EXPECT_EQ(z[3], QStringLiteral("% Beginn Kreis Mittelpunkt: (10,0;10,0) Radius:2,5"));
    EXPECT_EQ(z[20], QStringLiteral("% Ende Kreis"));
    // The arc from 5.5 to 0.5: eight pieces, the first starting at 5.5 - 6.28.
    const double t = 5.5 - 6.28;
    const QString start = QStringLiteral("\\bezier{200}(%1,%2)")
                              .arg(5 + 3 * std::cos(t), 5, 'f', 2, QLatin1Char('0'))
                              .arg(5 + 3 * std::sin(t), 5, 'f', 2, QLatin1Char('0'));
    EXPECT_TRUE(z[21].startsWith(start)) << z[21].toStdString() << " " << start.toStdString();
    EXPECT_TRUE(z[28].startsWith(QStringLiteral("\\bezier{200}")));
    EXPECT_TRUE(z[29].startsWith(QStringLiteral("\\bezier{")));   // the rectangle follows
    EXPECT_TRUE(z.contains(QStringLiteral("\\put(06.00,05.70){A}")));
    EXPECT_TRUE(z.contains(QStringLiteral("\\put(02.00,11.70){$a^2$ & <b>}")));  // a TeX line as typed
    EXPECT_TRUE(z.contains(QStringLiteral("\\put(01.00,00.70){\\%}")));
    // Not the "¡", "¿" and "—" that TeX's text fonts hold in their places.
    EXPECT_TRUE(z.contains(QStringLiteral("\\put(01.00,00.70){\\textless{}}")));
    EXPECT_TRUE(z.contains(QStringLiteral("\\put(01.00,00.70){\\textgreater{}}")));
    EXPECT_TRUE(z.contains(QStringLiteral("\\put(01.00,00.70){\\textbar{}}")));
    // Only the elements up to the step.
    k.schritt = 1;
    EXPECT_EQ(konstruktionTex(k).split(QStringLiteral("\r\n")).size(), 4);
}

TEST(KonstruktionDruck, ZentimeterAufDerSeite)
{
    Konstruktion k = beispiel();
    k.schritt = 2;
    AufzeichnungsCanvas c;
    konstruktionDrucken(k, c, {});
    const auto m = c.nur(AufzeichnungsCanvas::Art::Massstab);
    ASSERT_EQ(m.size(), 1u);
    EXPECT_DOUBLE_EQ(m[0].massstab.links, 0);
    EXPECT_DOUBLE_EQ(m[0].massstab.oben, 20);
    EXPECT_DOUBLE_EQ(m[0].massstab.rechts, 21);
    EXPECT_DOUBLE_EQ(m[0].massstab.unten, 20 - 29.7);
    const auto linien = c.nur(AufzeichnungsCanvas::Art::Linie);
    ASSERT_FALSE(linien.empty());
    // The segment in its pen, then the dotted circle in dots of its own pen,
    // nothing beyond the step.
    EXPECT_EQ(linien[0].strichbreite, 2);
    EXPECT_EQ(std::count_if(linien.begin(), linien.end(), [](const auto& l) { return l.strichbreite == 2; }), 1);
    EXPECT_TRUE(c.nur(AufzeichnungsCanvas::Art::Bogen).empty());
    EXPECT_TRUE(c.nur(AufzeichnungsCanvas::Art::Rechteck).empty());
}

namespace {

// The ink of a circle about (mx, my) of radius r in the style stil, printed
// as "Drucken" prints onto a page of 12 cm by 12 cm at 150 dots per inch:
// how many dots it covers and how far the farthest lies off the circle, in
// dots.
struct Tinte {
    int gemalt = 0;
    double abweichung = 0;
};
Tinte kreisGedruckt(double mx, double my, double r, int stil)
{
    QImage seite(709, 709, QImage::Format_RGB32);
    seite.setDotsPerMeterX(5906);
    seite.setDotsPerMeterY(5906);
    seite.fill(Qt::white);
    Konstruktion k;
    k.figurAnhaengen(Kreis, {Elementzelle::einfach(mx), Elementzelle::doppelt(my), Elementzelle::doppelt(r)},
                     Stift{0, 1, stil});
    k.schritt = k.elementAnzahl;
    {
        QPainter maler(&seite);
        DruckerCanvas drucker(&maler, QRectF(0, 0, 709, 709));
        EXPECT_NEAR(drucker.seiteBreiteCm(), 12.0, 0.01);
        konstruktionDrucken(k, drucker, {});
    }
    const double punkteJeCm = 150 / 2.54;
    Tinte t;
    for (int y = 0; y < seite.height(); ++y)
        for (int x = 0; x < seite.width(); ++x)
            if (seite.pixel(x, y) != qRgb(255, 255, 255)) {
                ++t.gemalt;
                const double dx = x / punkteJeCm - mx, dy = (20 - y / punkteJeCm) - my;
                t.abweichung = std::max(t.abweichung, std::fabs(std::hypot(dx, dy) - r) * punkteJeCm);
            }
    return t;
}

} // namespace

TEST(KonstruktionDruck, KreisIstAufDemPapierRund)
{
    // The circle of radius 3.4 cm (201 dots) about (6, 14) must not show the
    // corners of a polygon, whose sides of 16 lie 3.9 dots inside.
    const Tinte t = kreisGedruckt(6, 14, 3.4, 0);
    EXPECT_GT(t.gemalt, 1000);
    EXPECT_LT(t.abweichung, 1.5);
}

// A board of circles that reach far beyond the page, solid and dotted, with
// their centres on the board, prints an empty page: what is off the page
// costs nothing in the PDF. A board of visible circles costs a few hundred
// bytes a circle, not a line every few dots.
TEST(KonstruktionDruck, PdfKostetWasAufDerSeiteLiegt)
{
    const auto pdfGroesse = [](const Konstruktion& k) { return kxfuzz::konstruktionAlsPdf(k, {}).size(); };
    Konstruktion leer;
    const qsizetype grund = pdfGroesse(leer);
    struct Fall {
        double radius;
        int stil;
        qsizetype jeKreis; // at most this many bytes a circle
    };
    for (const Fall f : {Fall{1000, 0, 1}, Fall{1000, 2, 1}, Fall{5, 0, 400}}) {
        SCOPED_TRACE(f.radius);
        SCOPED_TRACE(f.stil);
        Konstruktion k;
        for (int i = 0; i < 100; ++i)
            k.figurAnhaengen(Kreis, {Elementzelle::einfach(2 + (i % 10) * 1.7), Elementzelle::einfach(2 + (i / 10) * 1.7),
                                     Elementzelle::doppelt(f.radius), Elementzelle::ganz(0)},
                             Stift{0, 1, f.stil});
        k.schritt = k.elementAnzahl;
        EXPECT_LE(pdfGroesse(k) - grund, 100 * f.jeKreis + 200);
    }
}

// Printed circles lie on their circle however large they are, solid and
// dotted: a page of 12 cm by 12 cm at 150 dots per inch, with the top of a
// circle of radius 100,000 (or 20,000) through the middle of the page. The
// ink keeps within a dot and a half of the true circle: the printed arc is
// fine enough where it crosses the page, whatever its radius.
TEST(KonstruktionDruck, RiesigerKreisAufDemPapierAmRechtenOrt)
{
    for (const int stil : {0, 2}) {
        for (const double r : {1e5, 2e4}) {
            SCOPED_TRACE(stil);
            SCOPED_TRACE(r);
            const Tinte t = kreisGedruckt(6.1, 14 - r, r, stil);
            EXPECT_GT(t.gemalt, stil == 2 ? 200 : 600);
            EXPECT_LT(t.abweichung, 1.5);
        }
    }
}

// A dotted circle prints dotted, as the board shows it: dots of the
// printer's dot length on its outline, no solid arcs; a solid one as two
// half arcs.
TEST(KonstruktionDruck, GepunkteterKreisGepunktet)
{
    Konstruktion k;
    k.figurAnhaengen(Kreis, {Elementzelle::einfach(6), Elementzelle::einfach(14), Elementzelle::doppelt(3)},
                     Stift{wertAusFarbe(QColor(Qt::red)), 3, 0});
    k.schritt = 1;
    AufzeichnungsCanvas solid;
    konstruktionDrucken(k, solid, {});
    EXPECT_EQ(solid.nur(AufzeichnungsCanvas::Art::Bogen).size(), 2u);
    EXPECT_TRUE(solid.nur(AufzeichnungsCanvas::Art::Linie).empty());
    k.setzen(1, 9, Elementzelle::ganz(2));
    AufzeichnungsCanvas c;
    konstruktionDrucken(k, c, {});
    EXPECT_TRUE(c.nur(AufzeichnungsCanvas::Art::Bogen).empty());
    const auto punkte = c.nur(AufzeichnungsCanvas::Art::Linie);
    ASSERT_FALSE(punkte.empty());
    // Half of the outline of 2 pi 3 in dots of at most 0.05.
    double tinte = 0;
    for (const auto& p : punkte) {
        EXPECT_NEAR(std::hypot(p.a.x() - 6, p.a.y() - 14), 3, 0.01);
        const double l = std::hypot(p.b.x() - p.a.x(), p.b.y() - p.a.y());
        EXPECT_LE(l, 0.05 + 1e-9);
        tinte += l;
        EXPECT_EQ(p.farbe, QColor(Qt::red));
        EXPECT_EQ(p.strichbreite, 3);
    }
    EXPECT_NEAR(tinte, 3.14159 * 3, 0.1);
}

TEST(KonstruktionZeichnen, StiftAusDenFeldern)
{
    Konstruktion k;
    k.figurAnhaengen(Streckenelement, {Elementzelle::einfach(1), Elementzelle::einfach(1), Elementzelle::einfach(2), Elementzelle::einfach(2)},
                     {wertAusFarbe(QColor(0, 128, 0)), 3, 0});
    // An element without pen fields (as loaded from a file with empty lines).
    k.neuesElement();
    k.setzen(2, 1, Elementzelle::alsText(QStringLiteral(" 7 ")));
    for (int f : {2, 3, 4, 5})
        k.setzen(2, f, Elementzelle::alsText(QStringLiteral(" 1,5 ")));
    for (int f : {7, 8, 9})
        k.setzen(2, f, Elementzelle::alsText(QString()));
    AufzeichnungsCanvas c;
    Stift s;
    elementeZeichnen(k, c, 1, 2, {}, s);
    const auto l = c.nur(AufzeichnungsCanvas::Art::Linie);
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[0].farbe, QColor(0, 128, 0));
    EXPECT_EQ(l[0].strichbreite, 3);
    EXPECT_EQ(l[1].farbe, QColor(Qt::black));
    EXPECT_EQ(l[1].strichbreite, 3);  // an empty width keeps the width
    EXPECT_EQ(l[1].a, QPointF(1.5, 1.5));
}

// An arc runs counter-clockwise on the board (y upwards) from field 5 to
// field 6, as its preview, its SVG and its TeX pieces do; on the board and
// on the printed page alike, with the solid and the dotted pen.
TEST(KonstruktionZeichnen, BogenGegenDenUhrzeigersinn)
{
    struct Fall {
        double von, bis;
        bool drucker;
        int stil;
        double drauf, daneben; // an angle on the arc and one off it
    };
    const Fall faelle[] = {
        {0, 1.5708, false, 0, 0.8, -0.8},      {3.1416, 4.7124, false, 0, 3.9, 2.4},
        {5.5, 0.5, false, 0, -0.65, 0.65},     {0, 1.5708, true, 0, 0.8, -0.8},
        {0, 1.5708, false, 2, 0.8, -0.8},
    };
    for (const Fall& f : faelle) {
        Konstruktion k;
        k.figurAnhaengen(Bogen, {Elementzelle::einfach(10), Elementzelle::einfach(10), Elementzelle::doppelt(5), Elementzelle::doppelt(f.von),
                                 Elementzelle::doppelt(f.bis)},
                         {0, 1, f.stil});
        BildCanvas c(QSize(400, 400));
        c.loeschen();
        c.massstabSetzen(Massstab{0, 20, 20, 0});
        elementZeichnen(k, 1, c, {}, {0, 1, f.stil}, f.drucker);
        // Ink within two pixels of the arc's circle at the angle w.
        auto tinte = [&c](double w) {
            const double x = 10 + 5 * std::cos(w), y = 10 + 5 * std::sin(w);
            const int px = int(std::lround(x * 20)), py = int(std::lround((20 - y) * 20));
            for (int dy = -2; dy <= 2; ++dy)
                for (int dx = -2; dx <= 2; ++dx)
                    if (c.bild().pixel(px + dx, py + dy) != qRgb(255, 255, 255))
                        return true;
            return false;
        };
        const std::string was = std::to_string(f.von) + " .. " + std::to_string(f.bis) +
                                (f.drucker ? " printed" : "") + (f.stil == 2 ? " dotted" : "");
        EXPECT_TRUE(tinte(f.drauf)) << was;
        EXPECT_FALSE(tinte(f.daneben)) << was;
    }
}

// The picture of a board against the one in tests/geometry/data (written
// anew with KX_GOLDEN_SCHREIBEN set).
void bildVergleichen(const QImage& bild, const QString& name)
{
    const QString pfad = KX_FIXTURE(QStringLiteral("geometry/data/") + name);
    if (qEnvironmentVariableIsSet("KX_GOLDEN_SCHREIBEN")) {
        ASSERT_TRUE(bild.save(pfad, "PNG")) << pfad.toStdString();
        return;
    }
    const QImage soll = QImage(pfad).convertToFormat(QImage::Format_RGB32);
    const QImage ist = bild.convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(ist.size(), soll.size()) << name.toStdString();
    int anders = 0;
    QPoint erstes;
    for (int y = 0; y < ist.height(); ++y)
        for (int x = 0; x < ist.width(); ++x)
            if (ist.pixel(x, y) != soll.pixel(x, y) && anders++ == 0)
                erstes = QPoint(x, y);
    EXPECT_EQ(anders, 0) << name.toStdString() << ", first at " << erstes.x() << "," << erstes.y();
}

// Dotted figures whole on the board or running over its edge, at zoom 1 and
// 2, give the pixels they gave when every dot of a figure was made.
TEST(KonstruktionZeichnen, GepunkteteFigurenWieZuvor)
{
    Konstruktion k;
    const Stift duenn{0, 1, 2}, breit{wertAusFarbe(QColor(0, 0, 255)), 3, 2};
    const auto e = [](double v) { return Elementzelle::einfach(v); };
    const auto d = [](double v) { return Elementzelle::doppelt(v); };
    k.figurAnhaengen(Kreis, {e(10), e(10), d(4), Elementzelle::ganz(0)}, duenn);
    k.figurAnhaengen(Kreis, {e(18), e(3), d(5), Elementzelle::ganz(0)}, duenn);
    k.figurAnhaengen(Kreis, {e(10), e(-20), d(32.5), Elementzelle::ganz(0)}, breit);
    k.figurAnhaengen(Bogen, {e(3), e(15), d(6), d(5.5), d(2.8)}, duenn);
    k.figurAnhaengen(Rechteck, {e(14), e(12), e(25), e(25)}, duenn);
    k.figurAnhaengen(Streckenelement, {e(2), e(2), e(-40), e(30)}, breit);
    k.figurAnhaengen(Freihand, {e(1), e(19), e(19), e(18.5)}, duenn);
    const int w = k.figurAnhaengen(Winkelelement, {e(5), e(5), e(9), e(5), e(5)}, duenn);
    k.setzen(w, 10, e(40));
    for (const int px : {467, 934}) {
        BildCanvas c(QSize(px, px));
        c.loeschen();
        c.massstabSetzen(Massstab{0, 20, 20, 0});
        Zeichenvorgaben v;
        v.punktLaenge = 2.0 * 20.0 / px;
        Stift s;
        elementeZeichnen(k, c, 1, k.elementAnzahl, v, s);
        bildVergleichen(c.bild(), QStringLiteral("punktiert_%1.png").arg(px));
    }
}

// Dotted figures with pens from 2 to 999 pixels wide, on the board and over
// its edge, give the pixels they gave when every dot was a stroke of its own;
// a pen of 999 covers the whole board from one dot, a far segment only part
// of it.
TEST(KonstruktionZeichnen, BreiteGepunkteteFigurenWieZuvor)
{
    const auto e = [](double v) { return Elementzelle::einfach(v); };
    const auto d = [](double v) { return Elementzelle::doppelt(v); };
    const auto stift = [](QColor f, int breite) { return Stift{wertAusFarbe(f), breite, 2}; };
    Konstruktion maessig;
    maessig.figurAnhaengen(Kreis, {e(18), e(3), d(5), Elementzelle::ganz(0)}, stift(Qt::gray, 150));
    maessig.figurAnhaengen(Kreis, {e(10), e(10), d(4), Elementzelle::ganz(0)}, stift(Qt::black, 2));
    maessig.figurAnhaengen(Streckenelement, {e(2), e(2), e(18), e(5)}, stift(Qt::blue, 5));
    maessig.figurAnhaengen(Bogen, {e(3), e(15), d(6), d(5.5), d(2.8)}, stift(Qt::red, 12));
    maessig.figurAnhaengen(Rechteck, {e(14), e(12), e(25), e(25)}, stift(Qt::darkGreen, 40));
    maessig.figurAnhaengen(Freihand, {e(1), e(19), e(19), e(18.5)}, stift(Qt::magenta, 3));
    const int w = maessig.figurAnhaengen(Winkelelement, {e(5), e(5), e(9), e(5), e(5)}, stift(Qt::darkCyan, 25));
    maessig.setzen(w, 10, e(40));
    Konstruktion riesig;
    riesig.figurAnhaengen(Kreis, {e(10), e(10), d(5), Elementzelle::ganz(0)}, stift(Qt::yellow, 999));
    riesig.figurAnhaengen(Kreis, {e(12), e(8), d(3), Elementzelle::ganz(0)}, stift(Qt::black, 4));
    riesig.figurAnhaengen(Streckenelement, {e(35), e(10), e(35), e(15)}, stift(Qt::blue, 999));
    riesig.figurAnhaengen(Bogen, {e(-15), e(-15), d(10), d(0), d(1.5)}, stift(Qt::red, 600));
    const struct {
        const Konstruktion* k;
        const char* name;
    } bretter[] = {{&maessig, "breit_467.png"}, {&riesig, "breit999_467.png"}};
    for (const auto& b : bretter) {
        BildCanvas c(QSize(467, 467));
        c.loeschen();
        c.massstabSetzen(Massstab{0, 20, 20, 0});
        Zeichenvorgaben v;
        v.punktLaenge = 2.0 * 20.0 / 467;
        Stift s;
        elementeZeichnen(*b.k, c, 1, b.k->elementAnzahl, v, s);
        bildVergleichen(c.bild(), QString::fromLatin1(b.name));
    }
}

// A dotted circle far larger than the board is dotted where it crosses the
// board only, so that the number of its dots follows the board, not its
// radius (dotted whole, a radius of 5,000,000 would take some 300 million).
TEST(KonstruktionZeichnen, RiesigerGepunkteterKreisNurAufDemBrett)
{
    for (const double r : {20000.0, 5e6}) {
        SCOPED_TRACE(r);
        Konstruktion k;
        // Its top passes through the middle of the board.
        k.figurAnhaengen(Kreis, {Elementzelle::einfach(10), Elementzelle::doppelt(10 - r), Elementzelle::doppelt(r),
                                 Elementzelle::ganz(0)},
                         {0, 1, 2});
        AufzeichnungsCanvas c;
        c.massstabSetzen(Massstab{0, 20, 20, 0});
        Stift s;
        elementeZeichnen(k, c, 1, 1, {}, s);
        const auto punkte = c.nur(AufzeichnungsCanvas::Art::Linie);
        // Dots of 0.05 across the board and a little beyond, one gap each.
        EXPECT_GT(punkte.size(), 150u);
        EXPECT_LT(punkte.size(), 500u);
        size_t abseits = 0;
        bool mitte = false;
        for (const auto& p : punkte) {
            const bool nah = std::fabs(p.a.y() - 10) < 0.2 && p.a.x() > -10 && p.a.x() < 30
                             && std::hypot(p.b.x() - p.a.x(), p.b.y() - p.a.y()) <= 0.05 + 1e-9;
            abseits += !nah;
            mitte = mitte || std::fabs(p.a.x() - 10) < 0.1;
        }
        EXPECT_EQ(abseits, 0u);
        EXPECT_TRUE(mitte);
    }
}

TEST(KonstruktionWiedergabe, PauseLesen)
{
    EXPECT_DOUBLE_EQ(pauseLesen(QStringLiteral("0,5")), 0.5);
    EXPECT_DOUBLE_EQ(pauseLesen(QStringLiteral("2.25 s")), 2.25);
    EXPECT_DOUBLE_EQ(pauseLesen(QStringLiteral("keine")), 0);
}

TEST(KonstruktionWiedergabe, VorwaertsZeichnetJeSchrittNurDasNeueElement)
{
    Konstruktion k = beispiel();
    std::vector<std::pair<int, int>> gezeichnet;
    std::vector<int> angezeigt;
    Konstruktionswiedergabe w;
    w.anzeigen = [&](int s) { angezeigt.push_back(s); };
    w.zeichnen = [&](int a, int b) { gezeichnet.emplace_back(a, b); };
    animationVorwaerts(k, 0, w);
    ASSERT_EQ(angezeigt.size(), size_t(k.elementAnzahl + 1));
    ASSERT_EQ(gezeichnet.size(), size_t(k.elementAnzahl));
    for (size_t i = 0; i < gezeichnet.size(); ++i)
        EXPECT_EQ(gezeichnet[i], std::make_pair(int(i) + 1, int(i) + 1));
    EXPECT_EQ(k.schritt, k.elementAnzahl);

    // The redraw 1..k of every step gives the same picture as drawing k on top.
    BildCanvas einzeln(QSize(200, 200)), ganz(QSize(200, 200));
    for (BildCanvas* c : {&einzeln, &ganz})
        c->massstabSetzen(Massstab{0, 20, 20, 0});
    Stift s1, s2;
    for (int i = 1; i <= k.elementAnzahl; ++i)
        elementeZeichnen(k, einzeln, i, i, {}, s1);
    elementeZeichnen(k, ganz, 1, k.elementAnzahl, {}, s2);
    EXPECT_EQ(einzeln.bild(), ganz.bild());
}

TEST(KonstruktionWiedergabe, RueckwaertsOhnePauseBeiRadierquadraten)
{
    Konstruktion k;
    k.figurAnhaengen(Streckenelement, {}, {});
    for (int i = 0; i < 3; ++i)
        k.figurAnhaengen(Radierquadrat, {Elementzelle::einfach(1), Elementzelle::einfach(1)}, {});
    QElapsedTimer uhr;
    uhr.start();
    Konstruktionswiedergabe w;
    animationRueckwaerts(k, 0.2, w);
    // Pauses after elements 1 and 0 only.
    EXPECT_GE(uhr.elapsed(), 390);
    EXPECT_LT(uhr.elapsed(), 750);
    EXPECT_EQ(k.schritt, 0);
}

TEST(KonstruktionWiedergabe, AbbrechenEndetAuchEineLangePauseSofort)
{
    Konstruktion k = beispiel();
    QElapsedTimer uhr;
    uhr.start();
    int runden = 0;
    Konstruktionswiedergabe w;
    w.nachrichten = [&] {
        if (++runden == 5)
            k.animationsStopp = 1;
    };
    animationVorwaerts(k, 1000, w);
    EXPECT_LT(uhr.elapsed(), kxtest::kSofortMs);
    EXPECT_EQ(k.animationsStopp, 0);
    EXPECT_EQ(k.schritt, 0);

    // A pause of 0.5 s waits half a second.
    Konstruktion leer;
    uhr.restart();
    animationVorwaerts(leer, 0.5, {});
    EXPECT_GE(uhr.elapsed(), 495);
    EXPECT_LT(uhr.elapsed(), 900);
    EXPECT_EQ(leer.schritt, 0);
}

TEST(Konstruktionsdatei, SeltsameFelderZeichnenOhneAbsturz)
{
    // Every kind with fields no drawing expects: huge, infinite, negative,
    // words, nothing.
    // A file with the huge ones is refused; the table can hold them all the same.
    const char* const werte[] = {" 1E+300 ", "-1E+300 ", " 1E+999 ", "abc", "", "-5", " 0 ", "1,5", "2147483648"};
    Konstruktion k;
    for (int art = 1; art <= 8; ++art)
        for (const char* w : werte) {
            const int i = k.neuesElement();
            k.setzen(i, 1, Elementzelle::ganz(art));
            for (int f = 2; f <= 10; ++f)
                k.setzen(i, f, Elementzelle::alsText(QString::fromLatin1(f == 7 ? " 255 " : w)));
        }
    ASSERT_EQ(k.elementAnzahl, 72);
    BildCanvas bild(QSize(300, 300));
    bild.massstabSetzen(Massstab{0, 20, 20, 0});
    for (bool tex : {false, true}) {
        Zeichenvorgaben v;
        v.texModus = tex;
        Stift s;
        elementeZeichnen(k, bild, 1, k.elementAnzahl, v, s);
        Textsenke svg;
        konstruktionSvg(k, 20, "6 0", v, svg);
        QXmlStreamReader x(QByteArray::fromStdString(svg.text()));
        while (!x.atEnd())
            x.readNext();
        EXPECT_FALSE(x.hasError()) << x.errorString().toStdString();
        AufzeichnungsCanvas drucker;
        konstruktionDrucken(k, drucker, v);
    }
    EXPECT_TRUE(konstruktionTex(k).endsWith(QStringLiteral("\\end{picture}")));
}

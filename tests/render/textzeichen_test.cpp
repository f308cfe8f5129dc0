// Typed characters on the sheet pictures, the printer and the SVG text, and
// the palette of the drawing tools.
#include "render/Ausgabeziele.h"
#include "render/Canvas.h"
#include "render/Textzeichen.h"
#include "testhilfe.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

using namespace kx;
using Art = AufzeichnungsCanvas::Art;

namespace {

// Fixture that registers eight recording canvases as targets 1 to 8, so a test can see which
// target a call drew on and that the others stayed untouched.
class Textzeichen : public testing::Test {
protected:
    void SetUp() override
    {
        // Starts from a reset render state so targets, buffers or scales set by an earlier test
        // cannot change the results here.
        renderZustandZuruecksetzen();
        // S = 20 is the SVG scale most SVG cases below assume; a case that needs another S sets it
        // itself.
        renderZustand().svgMassstab = 20;
        // The array has nine slots so that slot z belongs to target z; slot 0 stays empty.
        for (Zeichenziel z = 1; z <= 8; ++z) {
            canvas[size_t(z)] = std::make_unique<AufzeichnungsCanvas>();
            renderZustand().ziele.anmelden(z, canvas[size_t(z)].get());
        }
    }
    // Resets once more so nothing this test registered or wrote carries into the next test.
    void TearDown() override { renderZustandZuruecksetzen(); }

    AufzeichnungsCanvas& auf(Zeichenziel z) { return *canvas[size_t(z)]; }

    // Everything drawn or written anywhere, to see that a call did nothing.
    bool allesLeer()
    {
        for (Zeichenziel z = 1; z <= 8; ++z)
            if (!auf(z).eintraege().empty())
                return false;
        // The SVG and TeX targets write into text buffers rather than onto a canvas, so both
        // buffers must be empty too.
        return renderZustand().svgPuffer.leer() && renderZustand().texPuffer.leer();
    }

    // Clears the SVG buffer first, so the returned text is exactly what this one call appended;
    // italic is always passed as false.
    static std::string svgZeile(double x, double y, int ex, int ey, int code, int farbe, double groesse,
                                bool fett = false)
    {
        renderZustand().svgPuffer.leeren();
        TextzeichenZeichnen(x, y, ex, ey, ziel::svg, code, farbe, groesse, fett, false);
        return renderZustand().svgPuffer.text();
    }

    std::array<std::unique_ptr<AufzeichnungsCanvas>, 9> canvas;
};

// The colour appears twice, as stroke and as fill; coordinates and font size come in as the
// already formatted strings the output must contain.
std::string erwarteteZeile(const std::string& x, const std::string& y, const std::string& farbe,
                           const std::string& f, const std::string& zeichen)
{
    return "<text x=\"" + x + "\" y=\"" + y + "\" style=\"stroke: #" + farbe + " ; stroke-width: 0.1 ; fill: #" +
           farbe + " ; font-family:Courier New ; font-size:" + f + "\" >" + zeichen + "</text>\r\n";
}

} // namespace

// Indices 0 to 15 map to the sixteen colours in this order; any index outside that range gives an
// empty result instead of a colour.
TEST(Werkzeugfarbe, SechzehnFarbenUndNichtsDaneben)
{
    const std::array<QColor, 16> soll = {
        QColor(0, 0, 0),       QColor(0, 0, 128),   QColor(0, 128, 0),   QColor(0, 128, 128),
        QColor(128, 0, 0),     QColor(128, 0, 128), QColor(128, 128, 0), QColor(192, 192, 192),
        QColor(128, 128, 128), QColor(0, 0, 255),   QColor(0, 255, 0),   QColor(0, 255, 255),
        QColor(255, 0, 0),     QColor(255, 0, 255), QColor(255, 255, 0), QColor(255, 255, 255),
    };
    for (int i = 0; i < 16; ++i) {
        const auto f = werkzeugFarbe(i);
        ASSERT_TRUE(f) << i;
        EXPECT_EQ(*f, soll[size_t(i)]) << i;
    }
    for (int i : {-1, 16, 255})
        EXPECT_FALSE(werkzeugFarbe(i)) << i;
}

TEST_F(Textzeichen, AufDemBlattMitDerObergrenzeUeberDerZeile)
{
    // Each sheet target draws on its own picture only: the character's top
    // at y - size, in "Courier NEW" of size points, bold and italic as given.
    for (Zeichenziel z = ziel::blatt1; z <= ziel::blatt4; ++z) {
        SCOPED_TRACE(z);
        for (Zeichenziel k = 1; k <= 8; ++k)
            auf(k).leeren();
        // Target 1 draws plain, 2 bold, 3 italic and 4 bold italic; colour index 12 is red in the
        // palette tested above.
        TextzeichenZeichnen(200, 100, 0, 0, z, 'A', 12, 12, z % 2 == 0, z > 2);
        for (Zeichenziel k = 1; k <= 8; ++k)
            if (k != z) {
                EXPECT_TRUE(auf(k).eintraege().empty()) << k;
            }
        ASSERT_EQ(auf(z).eintraege().size(), 1u);
        const auto& e = auf(z).eintraege().front();
        EXPECT_EQ(e.art, Art::Text);
        // The anchor is the character's top, y − size = 100 − 12 = 88, and x stays unchanged.
        EXPECT_EQ(e.a, QPointF(200, 88));
        EXPECT_EQ(e.text, "A");
        EXPECT_EQ(e.farbe, QColor(255, 0, 0));
        EXPECT_EQ(e.schrift, (Schrift{QStringLiteral("Courier NEW"), 12, z % 2 == 0, z > 2}));
    }

    // cp1252 codes beyond ASCII are the characters of that code page.
    auf(1).leeren();
    // Colour index 9 is pure blue; size 7.2 puts the top at 60 − 7.2 = 52.8.
    TextzeichenZeichnen(130, 60, 0, 0, ziel::blatt1, 0xE4, 9, 7.2, false, false);
    TextzeichenZeichnen(140, 60, 0, 0, ziel::blatt1, 0x80, 9, 7.2, false, false);
    const auto t = auf(1).nur(Art::Text);
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].text, QStringLiteral("\u00E4"));
    EXPECT_EQ(t[1].text, QStringLiteral("\u20AC"));
    EXPECT_EQ(t[0].farbe, QColor(0, 0, 255));
    EXPECT_DOUBLE_EQ(t[0].a.y(), 60 - 7.2);
}

TEST_F(Textzeichen, AufDemDrucker)
{
    struct Fall {
        int ex, ey;
        double massstabY;
        double punkte;  // the font size on paper
    };
    // Each case's expected point size is 12 divided by (14 + 2·ey)·factor/14. For example, ey = 2
    // with factor 0.5 gives 18·0.5/14 ≈ 0.643, so 12 / 0.643 ≈ 18.67 points. Neither ex nor the
    // first factor of the print settings appears in this formula.
    const Fall faelle[] = {
        {0, 0, 1, 12},
        {0, 1, 1, 10.5},     // 12 / (16/14)
        {2, 0, 2, 6},        // 12 / (14·2/14); ex does not count
        {1, 2, 0.5, 12 / (18.0 * 0.5 / 14)},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "ex " << f.ex << " ey " << f.ey << " factor " << f.massstabY);
        AufzeichnungsCanvas& d = auf(ziel::drucker);
        d.leeren();
        // Only the second factor of the print settings changes from case to case; the other three
        // values stay fixed.
        renderZustand().druck = {1.2, f.massstabY, 1.5, 2};
        TextzeichenZeichnen(200, 100, f.ex, f.ey, ziel::drucker, 'x', 4, 12, true, false);

        // Three entries in order: the page scale for this size step is set, then the text is
        // drawn, then the fixed page mapping is set again.
        ASSERT_EQ(d.eintraege().size(), 3u);
        const auto& seite = d.eintraege()[0];
        EXPECT_EQ(seite.art, Art::Massstab);
        EXPECT_EQ(seite.massstab, druckerMassstab(f.ex, f.ey, 21, 29.7, renderZustand().druck));
        const auto& t = d.eintraege()[1];
        EXPECT_EQ(t.art, Art::Text);
        EXPECT_EQ(t.a, QPointF(200, 88));
        EXPECT_EQ(t.text, "x");
        // Colour index 4 is dark red, (128, 0, 0).
        EXPECT_EQ(t.farbe, QColor(128, 0, 0));
        EXPECT_EQ(t.schrift.name, "Courier NEW");
        EXPECT_NEAR(t.schrift.groesse, f.punkte, 1e-12);
        EXPECT_TRUE(t.schrift.fett);
        EXPECT_FALSE(t.schrift.kursiv);
        // Left in the fixed mapping of the page.
        const auto& fest = d.eintraege()[2];
        EXPECT_EQ(fest.art, Art::Massstab);
        // The fixed mapping has 30 pixels per cm on an A4 page: 65 + 630 = 695 on the right and
        // −15 + 891 = 876 at the bottom. It is the same in every case, whatever factor was set.
        EXPECT_EQ(fest.massstab, (Massstab{65, -15, 65 + 30 * 21, -15 + 30 * 29.7}));
    }
}

TEST_F(Textzeichen, SvgZeile)
{
    struct Fall {
        double x, y;
        int ex, ey, code, farbe;
        double groesse, S;
        std::string zeile;
    };
    // Every case fits x = (x − frame left)·S/30 and y = (y − frame top)·S/30 − 2. For example,
    // (200 − 125)·20/30 = 50.00 and (100 − 30)·20/30 − 2 = 44.67. Each font size is the size × 0.8
    // rounded: 12 → 10 and 30 → 24. In the third case the frame corner is (95, −30), so
    // 30·17.89/30 = 17.89 and 60·17.89/30 − 2 = 33.79.
    const Fall faelle[] = {
        {200, 100, 0, 0, 'A', 0, 12, 20, erwarteteZeile("50.00", "44.67", "000000", "10", "A")},
        {125, 30, 0, 0, 'z', 12, 7.2, 20, erwarteteZeile("0.00", "-2.00", "FF0000", "6", "z")},
        // Size steps move the frame's corner; S of a wider sheet.
        {125, 30, 1, 2, '1', 7, 14.4, 340 / 380.0 * 20, erwarteteZeile("17.89", "33.79", "C0C0C0", "12", "1")},
        {635, 450, 0, 0, '9', 13, 30, 40, erwarteteZeile("680.00", "558.00", "FF00FF", "24", "9")},
        // Characters that XML reserves, and those beyond ASCII as UTF-8.
        {200, 100, 0, 0, '<', 1, 12, 20, erwarteteZeile("50.00", "44.67", "000080", "10", "&lt;")},
        {200, 100, 0, 0, '&', 1, 12, 20, erwarteteZeile("50.00", "44.67", "000080", "10", "&amp;")},
        {200, 100, 0, 0, '>', 1, 12, 20, erwarteteZeile("50.00", "44.67", "000080", "10", "&gt;")},
        {200, 100, 0, 0, '"', 1, 12, 20, erwarteteZeile("50.00", "44.67", "000080", "10", "&quot;")},
        {200, 100, 0, 0, 0xE4, 1, 12, 20, erwarteteZeile("50.00", "44.67", "000080", "10", "\xC3\xA4")},
        {200, 100, 0, 0, 0x80, 1, 12, 20, erwarteteZeile("50.00", "44.67", "000080", "10", "\xE2\x82\xAC")},
        // A control character (Enter, an unassigned code) has no place in XML.
        {200, 100, 0, 0, 13, 1, 12, 20, erwarteteZeile("50.00", "44.67", "000080", "10", "")},
        {200, 100, 0, 0, 0x81, 1, 12, 20, erwarteteZeile("50.00", "44.67", "000080", "10", "")},
    };
    // Every case runs under the C locale and under German; the expected text always has a point as
    // the decimal separator, so the locale must not change it.
    for (const bool deutsch : {false, true}) {
        kxtest::LocaleWahl l(deutsch ? kxtest::deutsch() : QLocale(QLocale::C));
        for (const Fall& f : faelle) {
            SCOPED_TRACE(testing::Message() << (deutsch ? "de " : "C ") << "code " << f.code);
            renderZustand().svgMassstab = f.S;
            EXPECT_EQ(svgZeile(f.x, f.y, f.ex, f.ey, f.code, f.farbe, f.groesse), f.zeile);
        }
    }
    // Bold and italic are not written; the line is appended to what is there.
    renderZustand().svgMassstab = 20;
    // The bold flag is the eighth argument here; the two lines must match character for character.
    EXPECT_EQ(svgZeile(200, 100, 0, 0, 'A', 0, 12, true), svgZeile(200, 100, 0, 0, 'A', 0, 12, false));
    // With text already in the buffer, the call must append its line after it rather than replace
    // the content.
    renderZustand().svgPuffer.ersetzen("<svg>\r\n");
    TextzeichenZeichnen(200, 100, 0, 0, ziel::svg, 'A', 0, 12, false, true);
    EXPECT_EQ(renderZustand().svgPuffer.text(),
              "<svg>\r\n" + erwarteteZeile("50.00", "44.67", "000000", "10", "A"));
    // Writing SVG puts nothing on any canvas.
    for (Zeichenziel z = 1; z <= 8; ++z)
        EXPECT_TRUE(auf(z).eintraege().empty()) << z;
}

TEST_F(Textzeichen, WasNichtsZeichnet)
{
    // Targets without typed characters, and records that cannot be drawn.
    for (Zeichenziel z : {0, ziel::bericht, ziel::ableitungsAnimation, ziel::trigAnimation, ziel::tex, 11}) {
        TextzeichenZeichnen(200, 100, 0, 0, z, 'A', 0, 12, false, false);
        EXPECT_TRUE(allesLeer()) << "target " << z;
    }
    struct Fall {
        int code, farbe;
        double groesse;
    };
    // In order: colour −1 and colour 16 lie outside the palette, code −1 and code 256 lie outside
    // a single byte, and sizes 0 and −3 are not positive.
    const Fall faelle[] = {{'A', -1, 12}, {'A', 16, 12}, {-1, 0, 12}, {256, 0, 12}, {'A', 0, 0}, {'A', 0, -3}};
    for (const Fall& f : faelle)
        for (Zeichenziel z : {ziel::blatt1, ziel::drucker, ziel::svg}) {
            TextzeichenZeichnen(200, 100, 0, 0, z, f.code, f.farbe, f.groesse, false, false);
            EXPECT_TRUE(allesLeer()) << "target " << z << " code " << f.code << " colour " << f.farbe << " size "
                                     << f.groesse;
        }
    // A control character has no glyph on a picture or the printer.
    TextzeichenZeichnen(200, 100, 0, 0, ziel::blatt1, 8, 0, 12, false, false);
    TextzeichenZeichnen(200, 100, 0, 0, ziel::drucker, 13, 0, 12, false, false);
    EXPECT_TRUE(auf(ziel::blatt1).eintraege().empty());
    // On the printer only text entries are checked, because this test does not rule out the scale
    // entries seen in the printer test.
    EXPECT_TRUE(auf(ziel::drucker).nur(Art::Text).empty());

    // A sheet whose window is closed draws nothing.
    renderZustand().ziele.abmelden(ziel::blatt2);
    TextzeichenZeichnen(200, 100, 0, 0, ziel::blatt2, 'A', 0, 12, false, false);
    EXPECT_TRUE(auf(ziel::blatt2).eintraege().empty());
}

TEST_F(Textzeichen, EchtesBildZeigtDasZeichen)
{
    // On a real picture the red character lies in the box from its top at
    // y - size down to the line at y.
    BildCanvas bild;
    // Picture pixels are offset by the frame corner (125, 30), so sheet x = 200 becomes picture
    // column 75 and the top 88 becomes row 58.
    bild.massstabSetzen(bildMassstab(0, 0));
    bild.loeschen();
    renderZustand().ziele.anmelden(ziel::blatt1, &bild);
    TextzeichenZeichnen(200, 100, 0, 0, ziel::blatt1, 'W', 12, 12, true, false);
    int innen = 0, aussen = 0;
    const QImage& b = bild.bild();
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x) {
            const QColor c = b.pixelColor(x, y);
            // Counts only clearly red pixels, so the white background and any antialiased edge
            // pixels are not counted.
            if (c.red() > 200 && c.green() < 80 && c.blue() < 80) {
                // The box is 20 pixels wide from column 75 and runs from row 58 down to the
                // baseline at row 70, with 4 rows of slack below it.
                const bool drin = x >= 200 - 125 && x < 200 - 125 + 20 && y >= 88 - 30 && y <= 100 - 30 + 4;
                (drin ? innen : aussen)++;
            }
        }
    // More than ten red pixels inside proves a glyph was actually painted, and no red pixels
    // outside proves it sits where the anchor says.
    EXPECT_GT(innen, 10);
    EXPECT_EQ(aussen, 0);
}

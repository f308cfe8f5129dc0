// The TeX text of a term and the formula page around it.
#include "term/TexFormel.h"
#include "textpruefung.h"

#include <gtest/gtest.h>

namespace {

// A term and its TeX text.
struct TexFall {
    const char* term;
    const char* tex;
};

TEST(TexText, FormtBruecheWurzelnUndFunktionswoerter)
{
    const TexFall faelle[] = {
        {"(x+1)/(x-1)", " \\,  \\frac {x+1} {x-1}"},
        {"1/2", " \\,  \\frac {1} {2}"},
        {"2/pi", " \\,  \\frac {2}   {\\pi}"},
        {"pi/2", " \\,  \\frac {\\pi} {2}"},
        {"sqr(x^2+1)", " \\,  \\sqrt {x^2+1}"},
        {"sqr x", " \\,  \\sqrt  \\, x"},
        {"sin(x)*cos(x)", " \\, \\sin (x) \\cdot \\cos (x)"},
        {"x\xB7" "2", " \\, x \\cdot 2"},                       // the raised dot typed in the editor
        {"x + 1", " \\, x \\, + \\, 1"},                        // blanks become thin spaces
        {"1,5/(x)", " \\,  \\frac {1,5} {x}"},
        {"((x+1)*2)/3,25", " \\,  \\frac {(x+1) \\cdot 2} {3,25}"},
        {"tan(x)+cot(x)+LN(x)+LOG(x)", " \\, \\tan (x)+\\cot (x)+\\ln (x)+\\log (x)"},
        {"INTEGRAL x", " \\, \\int \\, x"},
        {"abs(x)#", " \\, ABS(x)"},
        {"pi", " \\,  \\pi "},
        {"", " \\, "},
        // A name before "/" is a numerator as a number is.
        {"x/2", " \\,  \\frac {x} {2}"},
        {"2x/3", " \\,  \\frac {2x} {3}"},
        // Brackets that do not match leave the text as it is, without a hang.
        {"(x+1/(x", " \\, (x+ \\frac {1} (x"},
        {"sqr(x", " \\,  \\sqrt (x"},
        {"1//2", " \\,  \\frac {1}  {2}"},
    };
    for (const TexFall& f : faelle)
        EXPECT_EQ(kx::TexText(f.term), f.tex) << "term: " << f.term;
}

// What the term means must be what the formula shows: a bracketed exponent
// is raised whole, "sqrt" is the root that "sqr" is, and "²" and "³" are
// the powers they stand for.
TEST(TexText, ExponentenUndWurzelnSchreibweisenWieImTerm)
{
    const TexFall faelle[] = {
        {"e^(2x)", " \\, e^{(2x)}"},
        {"x^(n+1)-1", " \\, x^{(n+1)}-1"},
        {"e^(-x^(2))", " \\, e^{(-x^{(2)})}"},
        {"x^(1/2)", " \\, x^{( \\frac {1} {2})}"},
        {"x^(1", " \\, x^(1"},                       // no closing bracket: left as it stands
        {"sqrt(x+1)", " \\,  \\sqrt {x+1}"},
        {"sqrt(sqrt(x))", " \\,  \\sqrt { \\sqrt {x}}"},
        {"x\xB2+y\xB3", " \\, x^2+y^3"},
    };
    for (const TexFall& f : faelle)
        EXPECT_EQ(kx::TexText(f.term), f.tex) << "term: " << f.term;
}

// The formula shows what the term computes: an exponent of several digits
// is raised whole, a power or a function with its bracket is a numerator as
// a whole, and so is a function with its bracket after "/"; characters with
// a meaning in TeX are set as themselves.
TEST(TexText, BruecheUndExponentenWieGerechnet)
{
    const TexFall faelle[] = {
        {"x^12", " \\, x^{12}"},
        {"x^2,5+1", " \\, x^{2,5}+1"},
        {"x^2/2", " \\,  \\frac {x^2} {2}"},
        {"pi^2/6", " \\,  \\frac { \\pi ^2} {6}"},
        {"(x+1)^2/3", " \\,  \\frac {(x+1)^2} {3}"},
        {"x^12/5", " \\,  \\frac {x^{12}} {5}"},
        {"sin(x)/2", " \\,  \\frac {\\sin (x)} {2}"},
        {"sqr(x)/2", " \\,  \\frac { \\sqrt {x}} {2}"},
        {"1/sin(x)", " \\,  \\frac {1} {\\sin (x)}"},
        {"2x(x+1)/3", " \\, 2x \\frac {x+1} {3}"},
        {"p%+a&b$", " \\, p\\%+a\\&b\\$"},
    };
    for (const TexFall& f : faelle)
        EXPECT_EQ(kx::TexText(f.term), f.tex) << "term: " << f.term;
}

// A power after "/" belongs to the denominator, since it binds more
// tightly: 2/x^2 is 2 over x^2, not the square of 2/x; a name of one letter
// is a denominator as a number is, and a product after it stays outside.
TEST(TexText, NennerMitSeinerPotenz)
{
    const TexFall faelle[] = {
        {"2/x^2", " \\,  \\frac {2} {x^2}"},
        {"1/x", " \\,  \\frac {1} {x}"},
        {"(x+1)/(x-1)^2", " \\,  \\frac {x+1} {(x-1)^2}"},
        {"1/(x+1)^2+1", " \\,  \\frac {1} {(x+1)^2}+1"},
        {"1/e^(2x)", " \\,  \\frac {1} {e^{(2x)}}"},
        {"3/2^2", " \\,  \\frac {3} {2^2}"},
        {"1/sin(x)^2", " \\,  \\frac {1} {\\sin (x)^2}"},
        {"1/2x", " \\,  \\frac {1} {2}x"},
        {"x^2/x^3", " \\,  \\frac {x^2} {x^3}"},
    };
    for (const TexFall& f : faelle)
        EXPECT_EQ(kx::TexText(f.term), f.tex) << "term: " << f.term;
}

// An index is set as an exponent is: several digits or a bracket after "_"
// are lowered whole, and a name with its index is a numerator or
// denominator as a whole.
TEST(TexText, IndizesWieExponenten)
{
    const TexFall faelle[] = {
        {"a_12+a_1", " \\, a_{12}+a_1"},
        {"a_(n+1)=a_n+2", " \\, a_{(n+1)}=a_n+2"},
        {"x_12^2", " \\, x_{12}^2"},
        {"a_1/2", " \\,  \\frac {a_1} {2}"},
        {"a_10/b_10", " \\,  \\frac {a_{10}} {b_{10}}"},
        {"1/x_1^2", " \\,  \\frac {1} {x_1^2}"},
        {"a_(n+1)/2", " \\,  \\frac {a_{(n+1)}} {2}"},
        // An exponent already in braces, as the antiderivative window sets it.
        {"x^{-2}/2", " \\,  \\frac {x^{-2}} {2}"},
        {"3x^{-4}/2+1", " \\,  \\frac {3x^{-4}} {2}+1"},
        {"x_(1", " \\, x_(1"},                      // no closing bracket: left as it stands
    };
    for (const TexFall& f : faelle)
        EXPECT_EQ(kx::TexText(f.term), f.tex) << "term: " << f.term;
}

// The palette's function words that hold sin, cos or tan are TeX's words
// for them: sinh is no sin times h.
TEST(TexText, HyperbelUndArkusfunktionen)
{
    const TexFall faelle[] = {
        {"sinh(x)+cosh(x)-tanh(x)", " \\, \\sinh (x)+\\cosh (x)-\\tanh (x)"},
        {"arcsin(x)+arccos(x)+arctan(x)", " \\, \\arcsin (x)+\\arccos (x)+\\arctan (x)"},
        {"arcsin(x)/2", " \\,  \\frac {\\arcsin (x)} {2}"},
        {"1/cosh(x)", " \\,  \\frac {1} {\\cosh (x)}"},
    };
    for (const TexFall& f : faelle)
        EXPECT_EQ(kx::TexText(f.term), f.tex) << "term: " << f.term;
}

kx::Formelparameter beispielParameter()
{
    kx::Formelparameter p;
    p.breite = "300";
    p.hoehe = "50";
    p.schriftgroesse1 = "14";
    p.schriftgroesse2 = "10";
    p.schriftgroesse3 = "8";
    p.schriftgroesse4 = "8";
    p.ausrichtungH = "center";
    p.ausrichtungV = "middle";
    p.appletHintergrund = "FFFFE7";
    p.seitenHintergrund = "FFFFFF";
    p.codebase = "CB";
    p.archiv = "AR";
    return p;
}

TEST(Formelseite, IstDieSeiteDerAppletParameter)
{
    const std::string seite = kx::TexFormelErzeugen("x^2", beispielParameter(), 2);
    kxtest::zeilenendenPruefen(seite);
    kxtest::goldenVergleichen(seite, QStringLiteral("term/data/formelseite_x2.htm"));
}

TEST(Formelseite, SchriftgroessenNurInDenModi2Und3)
{
    for (int modus : {0, 1, 2, 3, 4, -1}) {
        const kx::TexFormel f = kx::texFormelBauen("x^2", beispielParameter(), modus);
        const bool mitGroessen = modus == 2 || modus == 3;
        EXPECT_EQ(kxtest::zeilen(f.seite).size(), mitGroessen ? 15u : 11u) << "modus " << modus;
        EXPECT_EQ(kxtest::enthaeltZeile(f.seite, "<param name=\"Fontsize3\" value=\"8\">"), mitGroessen);
        // The applet block is the page from its fourth line to "</applet>".
        const auto z = kxtest::zeilen(f.seite);
        std::string block;
        for (size_t i = 3; i + 1 < z.size(); ++i)
            block += z[i] + "\r\n";
        EXPECT_EQ(f.appletBlock, block);
        EXPECT_EQ(kx::TexFormelErzeugen("x^2", beispielParameter(), modus), f.seite);
    }
}

TEST(Formelseite, ZeichenDerHtmlSpracheImTexTextWerdenMaskiert)
{
    const std::string seite = kx::TexFormelErzeugen("a<b&\"c\">d", beispielParameter(), 3);
    EXPECT_TRUE(kxtest::enthaeltZeile(
        seite, "<param name=\"equation\" value=\" \\, a&lt;b\\&amp;&quot;c&quot;&gt;d\">"));
}

// Codebase, archive and the colours are typed in the editor: a quote or an
// angle bracket there must stay inside its attribute.
TEST(Formelseite, EinstellungenMitZeichenDerHtmlSpracheBleibenImAttribut)
{
    kx::Formelparameter p = beispielParameter();
    p.codebase = "C:\\\"Formeln\" <neu>";
    p.archiv = "a&b.jar";
    p.appletHintergrund = "FF\"><x";
    p.seitenHintergrund = "FFF\">";
    p.ausrichtungH = "left\" x=\"";
    const std::string seite = kx::TexFormelErzeugen("x", p, 2);
    const auto z = kxtest::zeilen(seite);
    ASSERT_EQ(z.size(), 15u);
    EXPECT_EQ(z[1], "<BODY BGCOLOR = \"#FFF&quot;&gt;\">");
    EXPECT_EQ(z[3], "<applet code=HotEqn.class codebase=\"C:\\&quot;Formeln&quot; &lt;neu&gt;\" archive=\"a&amp;b.jar\"");
    EXPECT_EQ(z[10], "<param name=\"bgcolor\" value= \"FF&quot;&gt;&lt;x\">");
    EXPECT_EQ(z[11], "<param name=\"halign\" value=\"left&quot; x=&quot;\">");
    // Ordinary settings stand in the page as they are (the golden page above).
}

TEST(Formelseite, Modus2ZeigtDasErgebnisInDerAnzeige)
{
    std::vector<kx::TexFormel> gezeigt;
    kx::setzeTexFormelAnzeige([&](const kx::TexFormel& f) { gezeigt.push_back(f); });
    kx::TexFormelErzeugen("1/2", beispielParameter(), 3);
    kx::TexFormelErzeugen("1/2", beispielParameter(), 0);
    const std::string seite = kx::TexFormelErzeugen("1/2", beispielParameter(), 2);
    kx::setzeTexFormelAnzeige(nullptr);
    ASSERT_EQ(gezeigt.size(), 1u);
    EXPECT_EQ(gezeigt[0].tex, " \\,  \\frac {1} {2}");
    EXPECT_EQ(gezeigt[0].seite, seite);
    // Without a display, mode 2 only returns the page.
    EXPECT_EQ(kx::TexFormelErzeugen("1/2", beispielParameter(), 2), seite);
}

} // namespace

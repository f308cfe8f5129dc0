// Terms as MathML markup, and the MathML page.
#include "term/MathML.h"
#include "textpruefung.h"

#include <QDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace {

using Zeilen = std::vector<std::string>;

Zeilen mathml(const char* term, kx::MathMLVariante v = kx::MathMLVariante::Formeleditor)
{
    const std::string text = kx::MathMLText(term, v);
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n") << term;
    return kxtest::zeilen(text);
}

// The lines between "<m:math>", "<m:mrow>" and "</m:mrow>", "</m:math>".
Zeilen innen(const char* term, kx::MathMLVariante v = kx::MathMLVariante::Formeleditor)
{
    Zeilen z = mathml(term, v);
    EXPECT_GE(z.size(), 4u) << term;
    if (z.size() < 4)
        return z;
    EXPECT_EQ(z[0], "<m:math>") << term;
    EXPECT_EQ(z[1], "<m:mrow>") << term;
    EXPECT_EQ(z[z.size() - 2], "</m:mrow>") << term;
    EXPECT_EQ(z.back(), "</m:math>") << term;
    return Zeilen(z.begin() + 2, z.end() - 2);
}

TEST(MathMLText, XHochZwei)
{
    EXPECT_EQ(mathml("x^2"), (Zeilen{"<m:math>", "<m:mrow>", "<m:msup>", "<m:mi>x</m:mi>", "<m:mn>2</m:mn>",
                                     "</m:msup>", "</m:mrow>", "</m:math>"}));
}

TEST(MathMLText, ElementeDerTabelle)
{
    struct Fall {
        const char* term;
        Zeilen innen;
    };
    const Fall faelle[] = {
        {"(x+1)/(x-1)", {"<m:mfrac><m:mrow>", "<m:mi>x</m:mi>", "<m:mo>+</m:mo>", "<m:mn>1</m:mn>",
                         "</m:mrow><m:mrow>", "<m:mi>x</m:mi>", "<m:mo>-</m:mo>", "<m:mn>1</m:mn>",
                         "</m:mrow></m:mfrac>"}},
        {"1/2", {"<m:mfrac><m:mrow>", "<m:mn>1</m:mn>", "</m:mrow><m:mrow>", "<m:mn>2</m:mn>", "</m:mrow></m:mfrac>"}},
        {"x/2", {"<m:mfrac><m:mrow>", "<m:mi>x</m:mi>", "</m:mrow><m:mrow>", "<m:mn>2</m:mn>", "</m:mrow></m:mfrac>"}},
        {"3/4x", {"<m:mfrac><m:mrow>", "<m:mn>3</m:mn>", "</m:mrow><m:mrow>", "<m:mn>4</m:mn>",
                  "</m:mrow></m:mfrac>", "<m:mi>x</m:mi>"}},
        {"sqr(x)", {"<m:msqrt>", "<m:mi>x</m:mi>", "</m:msqrt>"}},
        {"sqrt(x)", {"<m:msqrt>", "<m:mi>x</m:mi>", "</m:msqrt>"}},
        {"pi", {"<m:mi>&#960;</m:mi>"}},
        {"x >= 1", {"<m:mi>x</m:mi>", "<m:mi>&nbsp;</m:mi>", "<m:mo>&#8807;</m:mo>", "<m:mi>&nbsp;</m:mi>",
                    "<m:mn>1</m:mn>"}},
        {"a<=b<>c<d>e=f", {"<m:mi>a</m:mi>", "<m:mo>&#8806;</m:mo>", "<m:mi>b</m:mi>", "<m:mo>&#8800;</m:mo>",
                           "<m:mi>c</m:mi>", "<m:mo>&#60;</m:mo>", "<m:mi>d</m:mi>", "<m:mo>&#62;</m:mo>",
                           "<m:mi>e</m:mi>", "<m:mo>=</m:mo>", "<m:mi>f</m:mi>"}},
        {"2,5*x\xB7y:z", {"<m:mn>2,5</m:mn>", "<m:mo>*</m:mo>", "<m:mi>x</m:mi>", "<m:mo>\xB7</m:mo>",
                          "<m:mi>y</m:mi>", "<m:mo>:</m:mo>", "<m:mi>z</m:mi>"}},
        {"f(x)", {"<m:mi>f</m:mi>", "<m:mo>(</m:mo>", "<m:mi>x</m:mi>", "<m:mo>)</m:mo>"}},
        {"a_1", {"<m:msub>", "<m:mi>a</m:mi>", "<m:mn>1</m:mn>", "</m:msub>"}},
        // Characters without an element, and the characters the conversion
        // uses as marks when typed, give nothing.
        {"\xE4!#?&\xA7$%", {}},
        {"", {}},
        // Scripts of several characters close after the whole of them.
        {"x^12", {"<m:msup>", "<m:mi>x</m:mi>", "<m:mn>12</m:mn>", "</m:msup>"}},
        {"a_10+1", {"<m:msub>", "<m:mi>a</m:mi>", "<m:mn>10</m:mn>", "</m:msub>", "<m:mo>+</m:mo>", "<m:mn>1</m:mn>"}},
        {"x^pi", {"<m:msup>", "<m:mi>x</m:mi>", "<m:mi>&#960;</m:mi>", "</m:msup>"}},
        // ... and a base of several characters is the base as a whole.
        {"10^3", {"<m:msup>", "<m:mn>10</m:mn>", "<m:mn>3</m:mn>", "</m:msup>"}},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(innen(f.term), f.innen) << "term: " << f.term;
}

// The formula must show what the term means: square brackets are brackets,
// "²" and "³" are powers, a bracket after "^" is raised whole, and a decimal
// number before or after "/" is the whole numerator or denominator.
TEST(MathMLText, ZeigtWasDerTermBedeutet)
{
    struct Fall {
        const char* term;
        Zeilen innen;
    };
    const Fall faelle[] = {
        {"[x+1]^2", {"<m:mo>[</m:mo>", "<m:mi>x</m:mi>", "<m:mo>+</m:mo>", "<m:mn>1</m:mn>", "<m:msup>",
                     "<m:mo>]</m:mo>", "<m:mn>2</m:mn>", "</m:msup>"}},
        {"x\xB2-y\xB3", {"<m:msup>", "<m:mi>x</m:mi>", "<m:mn>2</m:mn>", "</m:msup>", "<m:mo>-</m:mo>", "<m:msup>",
                         "<m:mi>y</m:mi>", "<m:mn>3</m:mn>", "</m:msup>"}},
        {"e^(2x)+1", {"<m:msup>", "<m:mi>e</m:mi>", "<m:mrow>", "<m:mo>(</m:mo>", "<m:mn>2</m:mn>", "<m:mi>x</m:mi>",
                      "<m:mo>)</m:mo>", "</m:mrow>", "</m:msup>", "<m:mo>+</m:mo>", "<m:mn>1</m:mn>"}},
        {"x^(y^(2))", {"<m:msup>", "<m:mi>x</m:mi>", "<m:mrow>", "<m:mo>(</m:mo>", "<m:msup>", "<m:mi>y</m:mi>",
                       "<m:mrow>", "<m:mo>(</m:mo>", "<m:mn>2</m:mn>", "<m:mo>)</m:mo>", "</m:mrow>", "</m:msup>",
                       "<m:mo>)</m:mo>", "</m:mrow>", "</m:msup>"}},
        {"2,5/0.5", {"<m:mfrac><m:mrow>", "<m:mn>2,5</m:mn>", "</m:mrow><m:mrow>", "<m:mn>0.5</m:mn>",
                     "</m:mrow></m:mfrac>"}},
        // A fraction holds the whole operand on each side: a power, a
        // function with its bracket, a root, a bracket group.
        {"x^2/2", {"<m:mfrac><m:mrow>", "<m:msup>", "<m:mi>x</m:mi>", "<m:mn>2</m:mn>", "</m:msup>",
                   "</m:mrow><m:mrow>", "<m:mn>2</m:mn>", "</m:mrow></m:mfrac>"}},
        {"1/(x+1)", {"<m:mfrac><m:mrow>", "<m:mn>1</m:mn>", "</m:mrow><m:mrow>", "<m:mi>x</m:mi>", "<m:mo>+</m:mo>",
                     "<m:mn>1</m:mn>", "</m:mrow></m:mfrac>"}},
        {"(x+1)/2", {"<m:mfrac><m:mrow>", "<m:mi>x</m:mi>", "<m:mo>+</m:mo>", "<m:mn>1</m:mn>", "</m:mrow><m:mrow>",
                     "<m:mn>2</m:mn>", "</m:mrow></m:mfrac>"}},
        {"ln(x)/(x+1)", {"<m:mfrac><m:mrow>", "<m:mi>l</m:mi>", "<m:mi>n</m:mi>", "<m:mo>(</m:mo>", "<m:mi>x</m:mi>",
                         "<m:mo>)</m:mo>", "</m:mrow><m:mrow>", "<m:mi>x</m:mi>", "<m:mo>+</m:mo>", "<m:mn>1</m:mn>",
                         "</m:mrow></m:mfrac>"}},
        {"sqr(x)/2", {"<m:mfrac><m:mrow>", "<m:msqrt>", "<m:mi>x</m:mi>", "</m:msqrt>", "</m:mrow><m:mrow>",
                      "<m:mn>2</m:mn>", "</m:mrow></m:mfrac>"}},
        {"pi/2", {"<m:mfrac><m:mrow>", "<m:mi>&#960;</m:mi>", "</m:mrow><m:mrow>", "<m:mn>2</m:mn>",
                  "</m:mrow></m:mfrac>"}},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(innen(f.term), f.innen) << "term: " << f.term;
    EXPECT_EQ(innen("x^(n+1)", kx::MathMLVariante::Algebra),
              (Zeilen{"<m:msup>", "<m:mi>x</m:mi>", "<m:mrow>", "<m:mi>(</m:mi>", "<m:mi>n</m:mi>", "<m:mo>+</m:mo>",
                      "<m:mn>1</m:mn>", "<m:mi>)</m:mi>", "</m:mrow>", "</m:msup>"}));
}

// A power after "/" belongs to the denominator (2/x^2 is 2 over x^2), and a
// name of one letter or pi is a denominator as a number is.
TEST(MathMLText, NennerMitSeinerPotenz)
{
    struct Fall {
        const char* term;
        Zeilen innen;
    };
    const Fall faelle[] = {
        {"2/x^2", {"<m:mfrac><m:mrow>", "<m:mn>2</m:mn>", "</m:mrow><m:mrow>", "<m:msup>", "<m:mi>x</m:mi>",
                   "<m:mn>2</m:mn>", "</m:msup>", "</m:mrow></m:mfrac>"}},
        {"1/x", {"<m:mfrac><m:mrow>", "<m:mn>1</m:mn>", "</m:mrow><m:mrow>", "<m:mi>x</m:mi>", "</m:mrow></m:mfrac>"}},
        {"2/pi", {"<m:mfrac><m:mrow>", "<m:mn>2</m:mn>", "</m:mrow><m:mrow>", "<m:mi>&#960;</m:mi>",
                  "</m:mrow></m:mfrac>"}},
        // The brackets of a squared denominator stay below the bar.
        {"(x+1)/(x-1)^2", {"<m:mfrac><m:mrow>", "<m:mi>x</m:mi>", "<m:mo>+</m:mo>", "<m:mn>1</m:mn>",
                           "</m:mrow><m:mrow>", "<m:mo>(</m:mo>", "<m:mi>x</m:mi>", "<m:mo>-</m:mo>", "<m:mn>1</m:mn>",
                           "<m:msup>", "<m:mo>)</m:mo>", "<m:mn>2</m:mn>", "</m:msup>", "</m:mrow></m:mfrac>"}},
        {"1/e^(2x)", {"<m:mfrac><m:mrow>", "<m:mn>1</m:mn>", "</m:mrow><m:mrow>", "<m:msup>", "<m:mi>e</m:mi>",
                      "<m:mrow>", "<m:mo>(</m:mo>", "<m:mn>2</m:mn>", "<m:mi>x</m:mi>", "<m:mo>)</m:mo>", "</m:mrow>",
                      "</m:msup>", "</m:mrow></m:mfrac>"}},
        // A product after the denominator stays outside: 3/4x is 3/4 times x.
        {"3/4x^2", {"<m:mfrac><m:mrow>", "<m:mn>3</m:mn>", "</m:mrow><m:mrow>", "<m:mn>4</m:mn>",
                    "</m:mrow></m:mfrac>", "<m:msup>", "<m:mi>x</m:mi>", "<m:mn>2</m:mn>", "</m:msup>"}},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(innen(f.term), f.innen) << "term: " << f.term;
}

// A script has two children, its base and its script: one closes before the
// next opens (x^2y^3 is x^2 times y^3), a bracket after "_" is the whole
// index, a power of an indexed name raises the name with its index, a power
// or index of a root takes the root as its base, and a root or an indexed
// name beside "/" is the numerator or denominator as a whole.
TEST(MathMLText, SkriptUndNennerUmfassenIhreGanzeBasis)
{
    struct Fall {
        const char* term;
        Zeilen innen;
    };
    const Fall faelle[] = {
        {"x^2y^3", {"<m:msup>", "<m:mi>x</m:mi>", "<m:mn>2</m:mn>", "</m:msup>", "<m:msup>", "<m:mi>y</m:mi>",
                    "<m:mn>3</m:mn>", "</m:msup>"}},
        {"x_1y_2", {"<m:msub>", "<m:mi>x</m:mi>", "<m:mn>1</m:mn>", "</m:msub>", "<m:msub>", "<m:mi>y</m:mi>",
                    "<m:mn>2</m:mn>", "</m:msub>"}},
        {"x_1^2+a_12^2", {"<m:msup>", "<m:msub>", "<m:mi>x</m:mi>", "<m:mn>1</m:mn>", "</m:msub>", "<m:mn>2</m:mn>",
                          "</m:msup>", "<m:mo>+</m:mo>", "<m:msup>", "<m:msub>", "<m:mi>a</m:mi>", "<m:mn>12</m:mn>",
                          "</m:msub>", "<m:mn>2</m:mn>", "</m:msup>"}},
        {"a_(n+1)^2", {"<m:msup>", "<m:msub>", "<m:mi>a</m:mi>", "<m:mrow>", "<m:mo>(</m:mo>", "<m:mi>n</m:mi>",
                       "<m:mo>+</m:mo>", "<m:mn>1</m:mn>", "<m:mo>)</m:mo>", "</m:mrow>", "</m:msub>", "<m:mn>2</m:mn>",
                       "</m:msup>"}},
        {"a_1/2", {"<m:mfrac><m:mrow>", "<m:msub>", "<m:mi>a</m:mi>", "<m:mn>1</m:mn>", "</m:msub>",
                   "</m:mrow><m:mrow>", "<m:mn>2</m:mn>", "</m:mrow></m:mfrac>"}},
        {"sqr(x+1)^2", {"<m:msup>", "<m:msqrt>", "<m:mi>x</m:mi>", "<m:mo>+</m:mo>", "<m:mn>1</m:mn>", "</m:msqrt>",
                        "<m:mn>2</m:mn>", "</m:msup>"}},
        {"sqrt(x)_1", {"<m:msub>", "<m:msqrt>", "<m:mi>x</m:mi>", "</m:msqrt>", "<m:mn>1</m:mn>", "</m:msub>"}},
        {"1/sqr(x)", {"<m:mfrac><m:mrow>", "<m:mn>1</m:mn>", "</m:mrow><m:mrow>", "<m:msqrt>", "<m:mi>x</m:mi>",
                      "</m:msqrt>", "</m:mrow></m:mfrac>"}},
        {"1/sqr(x)^2+1", {"<m:mfrac><m:mrow>", "<m:mn>1</m:mn>", "</m:mrow><m:mrow>", "<m:msup>", "<m:msqrt>",
                          "<m:mi>x</m:mi>", "</m:msqrt>", "<m:mn>2</m:mn>", "</m:msup>", "</m:mrow></m:mfrac>",
                          "<m:mo>+</m:mo>", "<m:mn>1</m:mn>"}},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(innen(f.term), f.innen) << "term: " << f.term;
}

TEST(MathMLText, AlgebraFormSchreibtKlammernAlsBezeichner)
{
    using kx::MathMLVariante;
    EXPECT_EQ(innen("(a+b)/(c)", MathMLVariante::Algebra),
              (Zeilen{"<m:mfrac><m:mrow>", "<m:mi>a</m:mi>", "<m:mo>+</m:mo>", "<m:mi>b</m:mi>", "</m:mrow><m:mrow>",
                      "<m:mi>c</m:mi>", "</m:mrow></m:mfrac>"}));
    EXPECT_EQ(innen("(x^2)^3", MathMLVariante::Algebra),
              (Zeilen{"<m:mi>(</m:mi>", "<m:msup>", "<m:mi>x</m:mi>", "<m:mn>2</m:mn>", "</m:msup>", "<m:msup>",
                      "<m:mi>)</m:mi>", "<m:mn>3</m:mn>", "</m:msup>"}));
    EXPECT_EQ(innen("(x^2)^3"),
              (Zeilen{"<m:mo>(</m:mo>", "<m:msup>", "<m:mi>x</m:mi>", "<m:mn>2</m:mn>", "</m:msup>", "<m:msup>",
                      "<m:mo>)</m:mo>", "<m:mn>3</m:mn>", "</m:msup>"}));
    // Both forms agree where no brackets meet.
    for (const char* term : {"x^2+1", "sqr(x+1)", "3/4x", "2,5", "a b", "x^2y^3", "x_1^2"})
        EXPECT_EQ(kx::MathMLText(term, MathMLVariante::Algebra), kx::MathMLText(term)) << term;
}

// Reads the markup as XML (inside a root that declares the prefix) to its end.
void wohlgeformt(const std::string& text, const char* term)
{
    QString xml = QStringLiteral("<r xmlns:m=\"%1\">").arg(QString::fromLatin1(kx::mathmlNamensraum))
                  + QString::fromLatin1(text.data(), qsizetype(text.size())) + QStringLiteral("</r>");
    xml.replace(QStringLiteral("&nbsp;"), QStringLiteral("&#160;"));
    QXmlStreamReader r(xml);
    int tiefe = 0;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement())
            ++tiefe;
    }
    EXPECT_FALSE(r.hasError()) << "term: " << term << ": " << r.errorString().toStdString() << "\n" << text;
    EXPECT_GE(tiefe, 3) << term;
}

TEST(MathMLText, BleibtAusgeglichenBeiJedemTerm)
{
    const char* const terme[] = {
        "x^12", "a_10", "12^2", "x^", "^2", "_", "x^^2", "x__1", "x_1^2", "x^2_1", "sqr(x", "sqrt x", "sqr(x^)",
        "sqr(x^12)", "(x+1)/(x-1", "x)/(y)", "((x)/(y", ")/(", "/", "//", "1/2/3", "sqr(1/2)/(sqr(3))",
        "?&\xA7$%", "(((((", ")))))", "x^pi^2", "pi^2", "2<=x<>3>=4", "x_", "sqrsqrt(x)", "sqrt", "sqr",
        "e^(x/2)", "x^(1/2)", "x^1.5_2", "x^(", "x^()", "x^((1)", "x^(a)/(b)", "x^(1_(2))^(3", "[x]^(2]",
        "sqr(x)^", "sqr(x_1^2)^2_3", "1/sqr(", "1/sqr(sqr(x)", "_^2", "pi_1^pi",
    };
    for (const char* term : terme) {
        wohlgeformt(kx::MathMLText(term), term);
        wohlgeformt(kx::MathMLText(term, kx::MathMLVariante::Algebra), term);
    }
}

TEST(MathMLSeite, KopfFormelUndSchluss)
{
    const std::string seite = kx::MathMLSeite(kx::MathMLText("1/2"));
    kxtest::zeilenendenPruefen(seite);
    kxtest::goldenVergleichen(seite, QStringLiteral("term/data/mathmlseite_halb.htm"));

    // Written in one piece, the same parts follow each other without line ends.
    const std::string amStueck = kx::mathmlSeiteAmStueck("<m:math>\r\n</m:math>\r\n");
    std::string kopf;
    for (const std::string& z : kx::mathmlSeitenkopf())
        kopf += z;
    EXPECT_EQ(amStueck, kopf + "<BODY bgcolor=\"#FFFFE7\"><m:math>\r\n</m:math>\r\n</BODY></HTML>");
}

TEST(MathMLSeite, LiegtImOrdnerFormelWieImmerErGeschriebenIst)
{
    kxtest::Arbeitsordner ordner;
    EXPECT_EQ(kx::formelOrdnerDatei("mathml.htm"), ordner.datei("Formel/mathml.htm"));
    ASSERT_TRUE(QDir(ordner.pfad()).mkdir("FORMEL"));
    EXPECT_EQ(kx::formelOrdnerDatei("formel.htm"), ordner.datei("FORMEL/formel.htm"));
}

} // namespace

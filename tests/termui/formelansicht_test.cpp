// The formula view: the layout of the pages the program writes.
#include "common/Cp1252.h"
#include "term/MathML.h"
#include "term/TexFormel.h"
#include "termui/Formelansicht.h"
#include "testhilfe.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

using kx::formelsatz::Art;
using kx::formelsatz::Knoten;

// Depth-first pre-order search. It returns the node itself if it has the kind, otherwise the first
// match among its children from left to right, or nullptr if the tree holds none.
const Knoten* finde(const Knoten& k, Art art)
{
    if (k.art == art)
        return &k;
    for (const Knoten& c : k.kinder)
        if (const Knoten* f = finde(c, art))
            return f;
    return nullptr;
}

// The characters of a tree, in order.
QString text(const Knoten& k)
{
    QString s = k.text;
    for (const Knoten& c : k.kinder)
        s += text(c);
    return s;
}

// Builds a TeX applet page for the term in mode 2 with the given alignment, and turns its CP1252
// bytes into a QString, since the view takes text, not bytes.
QString texSeite(const char* term, const char* h = "center", const char* v = "middle")
{
    kx::Formelparameter p;
    p.ausrichtungH = h;
    p.ausrichtungV = v;
    return kx::fromCp1252(kx::TexFormelErzeugen(term, p, 2));
}

QString mathmlSeite(const char* term)
{
    // Wraps the term's MathML text in a full page and decodes it from CP1252, giving the
    // counterpart of texSeite.
    return kx::fromCp1252(kx::MathMLSeite(kx::MathMLText(term)));
}

// Shows the page in a view and renders it offscreen; returns the formula.
const Knoten& zeigen(kx::Formelansicht& v, const QString& seite)
{
    // The fixed size 500 by 160 gives the page a defined area. Rendering into an image paints the
    // view without showing it.
    v.resize(500, 160);
    v.seiteZeigen(seite);
    QImage bild(v.size(), QImage::Format_RGB32);
    v.render(&bild);
    // The static empty node keeps the returned reference valid after return when the page has no
    // first line, or that line has no pieces.
    static const Knoten leer;
    if (v.seite().zeilen.empty() || v.seite().zeilen.front().empty())
        return leer;
    return v.seite().zeilen.front().front().formel;
}

TEST(Formelansicht, BruchIstZweiZeilenUmEinenStrich)
{
    // The body runs once for the TeX page and once for the MathML page of the same term, so both
    // readers must yield the same tree shape.
    for (const QString& seite : {texSeite("(x+1)/(x-1)"), mathmlSeite("(x+1)/(x-1)")}) {
        kx::Formelansicht v;
        const Knoten& f = zeigen(v, seite);
        ASSERT_TRUE(v.seite().darstellbar);
        const Knoten* b = finde(f, Art::Bruch);
        ASSERT_NE(b, nullptr);
        const Knoten& z = b->kinder[0];
        const Knoten& n = b->kinder[1];
        // Minus signs are stripped before comparing, since the two pages may write '-' or U+2212.
        // The denominator x-1 then reads x1.
        EXPECT_EQ(text(z).remove(QChar(0x2212)).remove('-'), "x+1");
        EXPECT_EQ(text(n).remove(QChar(0x2212)).remove('-'), "x1");
        // The bar is horizontal: both of its ends share one y.
        const double strich = b->strich.y1();
        EXPECT_DOUBLE_EQ(b->strich.y2(), strich);
        // In y-down coordinates, the numerator ends at or above the bar and the denominator starts
        // at or below it.
        EXPECT_LE(z.rahmen.bottom(), strich);
        EXPECT_GE(n.rahmen.top(), strich);
        // The bar spans both rows, which stand centred over each other.
        for (const Knoten* r : {&z, &n}) {
            EXPECT_LE(b->strich.x1(), r->rahmen.left() + 0.01);
            EXPECT_GE(b->strich.x2(), r->rahmen.right() - 0.01);
            EXPECT_NEAR(r->rahmen.center().x(), b->rahmen.center().x(), 0.01);
        }
        // The fraction sits on the line: the bar above the baseline.
        EXPECT_LT(strich, b->grundlinie);
    }
}

TEST(Formelansicht, WurzelHatIhrZeichenUndDenStrichUeberDemRadikanden)
{
    for (const QString& seite : {texSeite("sqr(x^2+1)"), mathmlSeite("sqr(x^2+1)")}) {
        kx::Formelansicht v;
        const Knoten& f = zeigen(v, seite);
        ASSERT_TRUE(v.seite().darstellbar);
        const Knoten* w = finde(f, Art::Wurzel);
        ASSERT_NE(w, nullptr);
        const Knoten& r = w->kinder[0];
        // The exponent 2 is its own node, so the radicand's characters read x2+1.
        EXPECT_EQ(text(r), "x2+1");
        // The sign is a polyline of four points. Its last point is where the stroke begins, as the
        // check on p1 below requires.
        ASSERT_EQ(w->zeichen.size(), 4);
        const QRectF zeichen = w->zeichen.boundingRect();
        EXPECT_LE(zeichen.right(), r.rahmen.left() + 0.01);     // the sign stands before the radicand
        EXPECT_GE(zeichen.bottom(), r.grundlinie);              // and reaches down to its line
        EXPECT_LE(w->strich.y1(), r.rahmen.top());              // the stroke runs over it
        EXPECT_LE(w->strich.x1(), r.rahmen.left() + 0.01);
        EXPECT_GE(w->strich.x2(), r.rahmen.right() - 0.01);
        EXPECT_NEAR(w->strich.p1().x(), w->zeichen.last().x(), 0.01);   // joined to the sign
        // x^2: the exponent stands raised, one size smaller.
        const Knoten* h = finde(r, Art::Hoch);
        ASSERT_NE(h, nullptr);
        // The exponent's baseline has a smaller y (it is raised), its stufe is one more than the
        // base's, and it starts right of the base.
        EXPECT_LT(h->kinder[1].grundlinie, h->kinder[0].grundlinie);
        EXPECT_EQ(h->kinder[1].stufe, h->kinder[0].stufe + 1);
        EXPECT_GE(h->kinder[1].rahmen.left(), h->kinder[0].rahmen.right());
    }
}

TEST(Formelansicht, AppletKastenMitFarbenSchriftgroessenUndAusrichtung)
{
    kx::Formelparameter p;
    // Sizes, font sizes and colours are given as strings, just as they stand on the page. The view
    // has to parse them back.
    p.breite = "200";
    p.hoehe = "80";
    p.schriftgroesse1 = "20";
    p.schriftgroesse2 = "12";
    p.appletHintergrund = "FF0000";
    p.seitenHintergrund = "00FF00";
    struct Fall {
        const char* h;
        const char* v;
    };
    for (const Fall& fall : {Fall{"left", "top"}, Fall{"center", "middle"}, Fall{"right", "bottom"}}) {
        SCOPED_TRACE(std::string(fall.h) + " " + fall.v);
        p.ausrichtungH = fall.h;
        p.ausrichtungV = fall.v;
        kx::Formelansicht v;
        const Knoten& f = zeigen(v, kx::fromCp1252(kx::TexFormelErzeugen("x^2", p, 2)));
        const auto& s = v.seite();
        EXPECT_TRUE(s.applet);
        // The box starts at (8, 8): the view places the applet 8 pixels in from the top left, with
        // the given width and height.
        EXPECT_EQ(s.kasten, QRectF(8, 8, 200, 80));
        EXPECT_EQ(s.kastenFarbe, QColor(255, 0, 0));
        EXPECT_EQ(s.hintergrund, QColor(0, 255, 0));
        EXPECT_EQ(s.groessen[0], 20);
        EXPECT_EQ(s.groessen[1], 12);
        const QRectF r = f.rahmen;
        const QRectF k = s.kasten;
        // The formula's frame must touch the box edge named by halign, or be centred for "center".
        // The same holds vertically for valign.
        const QString h = fall.h;
        if (h == "left")
            EXPECT_NEAR(r.left(), k.left(), 0.01);
        else if (h == "right")
            EXPECT_NEAR(r.right(), k.right(), 0.01);
        else
            EXPECT_NEAR(r.center().x(), k.center().x(), 0.01);
        const QString vv = fall.v;
        if (vv == "top")
            EXPECT_NEAR(r.top(), k.top(), 0.01);
        else if (vv == "bottom")
            EXPECT_NEAR(r.bottom(), k.bottom(), 0.01);
        else
            EXPECT_NEAR(r.center().y(), k.center().y(), 0.01);
    }
    // Mode 0 pages carry no font sizes: the view keeps its own.
    kx::Formelansicht v;
    // The same p, with sizes 20 and 12, is passed here, so the equality shows that mode 0 drops
    // them.
    zeigen(v, kx::fromCp1252(kx::TexFormelErzeugen("x^2", p, 0)));
    EXPECT_EQ(v.seite().groessen, kx::formelsatz::standardGroessen);
}

TEST(Formelansicht, SeiteMitMehrerenFormelnTextZeilenUndFarben)
{
    std::string seite;
    for (const std::string& z : kx::mathmlSeitenkopf())
        seite += z + "\r\n";
    // A hand-built page: a coloured body, formula a+b, a text piece " = " made of non-breaking
    // spaces, a red 2a in a font tag, two breaks, then formula x. The two breaks give one empty
    // line between the first and last lines.
    seite += "<BODY bgcolor=\"#08A0FF\">\r\n" + kx::MathMLText("a+b") + "\r\n&nbsp;&nbsp; = &nbsp;\r\n"
             + "<font color=\"#FF0000\">\r\n" + kx::MathMLText("2a") + "\r\n</font>\r\n<br><br>\r\n"
             + kx::MathMLText("x") + "</BODY>\r\n</HTML>\r\n";
    kx::Formelansicht v;
    zeigen(v, kx::fromCp1252(seite));
    const auto& s = v.seite();
    EXPECT_FALSE(s.applet);
    // The body colour #08A0FF is read as 8, 160, 255.
    EXPECT_EQ(s.hintergrund, QColor(8, 160, 255));
    ASSERT_EQ(s.zeilen.size(), 3u);
    // The first line has three pieces: formula, text, formula. The text piece stays black because
    // it stands before the font tag.
    ASSERT_EQ(s.zeilen[0].size(), 3u);
    EXPECT_EQ(text(s.zeilen[0][0].formel), "a+b");
    EXPECT_EQ(s.zeilen[0][1].farbe, QColor(Qt::black));
    EXPECT_EQ(text(s.zeilen[0][2].formel), "2a");
    EXPECT_EQ(s.zeilen[0][2].farbe, QColor(255, 0, 0));
    EXPECT_TRUE(s.zeilen[1].empty());
    EXPECT_EQ(text(s.zeilen[2][0].formel), "x");
    EXPECT_EQ(s.zeilen[2][0].farbe, QColor(Qt::black));
    // Pieces of a line follow each other; lines stand below each other.
    EXPECT_LE(s.zeilen[0][0].formel.rahmen.right(), s.zeilen[0][1].formel.rahmen.left() + 0.01);
    EXPECT_GT(s.zeilen[2][0].formel.rahmen.top(), s.zeilen[0][2].formel.rahmen.bottom());
}

TEST(Formelansicht, KaputteEingabenZeigenWasGehtOderDieMeldung)
{
    struct Fall {
        QString seite;
        bool darstellbar;
    };
    const auto tex = [](const QString& t) {
        // Puts a TeX string into the equation parameter of an applet 300 wide and 50 high.
        return QStringLiteral("<applet width=300 height=50><param name=\"equation\" value=\"%1\"></applet>").arg(t);
    };
    const auto math = [](const QString& m) { return QStringLiteral("<BODY>") + m + QStringLiteral("</BODY>"); };
    // darstellbar true means the view draws whatever it could parse. False means it shows its
    // message instead. Truncated or unknown TeX and broken MathML tags are drawn as far as they
    // go. Nesting 1000 levels deep, an applet without an equation, impossible sizes, and an empty
    // or blank page are not drawable.
    const Fall faelle[] = {
        {tex("\\frac"), true},
        {tex("{{{x"), true},
        {tex("}}}x^"), true},
        {tex("^_^"), true},
        {tex("\\sqrt"), true},
        {tex("\\"), true},
        {tex("\\unbekannt{x}"), true},
        {tex(""), true},
        {tex(QString(1000, '{') + "x"), false},
        {tex(QString(1000, '^')), false},
        {tex("x" + QString("^2").repeated(1000)), false},
        {tex(QString("\\sqrt").repeated(1000) + "x"), false},
        {QStringLiteral("<applet width=300 height=50></applet>"), false},
        {QStringLiteral("<applet width=-5 height=99999999999>"), false},
        {math("<m:math><m:mfrac>"), true},
        {math("<m:math></m:mrow></m:msup><m:mi>x</m:mi></m:math>"), true},
        {math("<m:math><m:msup><m:mi>x</m:mi>"), true},
        {math("<m:math><m:msqrt><m:mi>x</m:msqrt></m:mi></m:math>"), true},
        {math("<m:math><m:mn>&#99999999;&#;&nbsp&amp</m:mn></m:math>"), true},
        {math("<m:math>" + QString("<m:mrow>").repeated(1000)), false},
        {math("<<<>>><math"), true},
        {QString(), false},
        {QStringLiteral("   \r\n  "), false},
    };
    for (const Fall& f : faelle) {
        kx::Formelansicht v;
        zeigen(v, f.seite);
        // Only the first 80 characters of the page are printed on failure, since some cases run
        // past 1000 characters.
        EXPECT_EQ(v.seite().darstellbar, f.darstellbar) << f.seite.left(80).toStdString();
    }
}

TEST(Formelansicht, LaedtSeitendateienUndBehaeltDasBildWennKeineDaIst)
{
    kxtest::Arbeitsordner ordner;
    const QString pfad = ordner.datei("formel.htm");
    // Default parameters and the term 1/2 in mode 2 give a fraction in the first piece of the
    // first line.
    ASSERT_TRUE(kx::writeBytes(pfad, kx::TexFormelErzeugen("1/2", kx::Formelparameter{}, 2)));
    kx::Formelansicht v;
    ASSERT_TRUE(v.seiteLaden(pfad));
    ASSERT_TRUE(v.seite().applet);
    EXPECT_NE(finde(v.seite().zeilen.at(0).at(0).formel, Art::Bruch), nullptr);
    // seiteLaden returns false for a missing file and keeps the page already shown, as the next
    // check sees the applet page still there.
    EXPECT_FALSE(v.seiteLaden(ordner.datei("fehlt.htm")));
    EXPECT_TRUE(v.seite().applet);
}

} // namespace

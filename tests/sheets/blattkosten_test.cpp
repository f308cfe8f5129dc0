// What a sheet costs its outputs: each record kind whose loops its numbers
// size, at the extreme values its reader takes, one record and a full file
// of them; the parametric curve, whose picture, TeX, SVG and printout follow
// the curve and not its step; and the one budget of a whole sheet, at
// loading and in the redraw on every output.
#include "blatt_testhilfe.h"
#include "testhilfe.h"
#include "Fensteranmeldung.h"
#include "analysis/Rotationskoerper.h"
#include "druckzaehler.h"
#include "formpruefung.h"
#include "common/Zahlformat.h"
#include "curves/Folgen.h"
#include "curves/Funktionsreihe.h"
#include "graph3d/Hoehenbilder.h"
#include "render/Canvas.h"
#include "render/Parameterkurve.h"
#include "render/Ergebnisvorrat.h"
#include "render/Zeichenlauf.h"
#include "sheets/Ablage.h"
#include "sheets/Blattdatei.h"
#include "sheets/Blattkosten.h"
#include "sheets/Blattsicht.h"
#include "sheets/Plotprozeduren.h"
#include "sheets/Speichneu.h"
#include "shell/Rueckfrage.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QPainter>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using namespace kx;

namespace {

using Kostenfelder = std::map<int, QString>;

// A field of Kostenfelder as a window writes it: a number where the text
// is one (with a decimal comma, as in a file), else the text.
Zelle kostenZelle(const QString& text)
{
    bool ok = false;
    const double v = QString(text).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    return ok ? Zelle(v) : Zelle(text);
}

// The lines of a sheet file: a plain coordinate system, then the records.
std::vector<QString> kostenDatei(const std::vector<Kostenfelder>& objekte)
{
    std::vector<Kostenfelder> alle = {{{2, "KS"}, {4, "1"}, {5, "0"}, {6, "0"}, {7, "0"}, {8, "0"}, {9, "1"}}};
    alle.insert(alle.end(), objekte.begin(), objekte.end());
    std::vector<QString> zeilen;
    bool zusatz = false;
    for (size_t k = 0; k < alle.size(); ++k)
        for (int f = 1; f <= blattdateiFelder; ++f) {
            const auto it = alle[k].find(f);
            zeilen.push_back(k == 0 && f == 1 ? QString::number(alle.size()) : it == alle[k].end() ? QString()
                                                                                                     : it->second);
            zusatz = zusatz || alle[k].lower_bound(22) != alle[k].end();
        }
    if (zusatz) {
        zeilen.push_back(blattdateiZusatzKopf);
        for (const Kostenfelder& o : alle)
            for (int f = 22; f <= 25; ++f)
                zeilen.push_back(o.count(f) ? o.at(f) : QString());
    }
    return zeilen;
}

// A surface that counts the simple primitives that reach it and keeps
// nothing; the others come as the simple ones they are made of.
class Aufrufzaehler : public Canvas {
public:
    long long aufrufe = 0;
    void massstabSetzen(const Massstab& m) override { Canvas::massstabSetzen(m); }
    void strichbreiteSetzen(int b) override { Canvas::strichbreiteSetzen(b); }
    void hintergrundfarbeSetzen(const QColor& c) override { Canvas::hintergrundfarbeSetzen(c); }
    void linie(QPointF, QPointF, const QColor&) override { ++aufrufe; }
    void linien(std::span<const QLineF> l, const QColor& c) override { Canvas::linien(l, c); }
    void streckenzug(std::span<const QPointF> p, std::span<const unsigned char> v, const QColor& c) override
    {
        Canvas::streckenzug(p, v, c);
    }
    void zugblock(const Zugblock& z, QPointF& vorher, const QColor& c) override { Canvas::zugblock(z, vorher, c); }
    void punkt(QPointF, const QColor&) override { ++aufrufe; }
    void rechteck(QPointF, QPointF, const QColor&, bool) override { ++aufrufe; }
    void kastenreihe(std::span<const Kasten> k) override { Canvas::kastenreihe(k); }
    void pixelbild(QPointF a, QPointF b, const QImage& bild) override { Canvas::pixelbild(a, b, bild); }
    void vierecke(std::span<const Viereckflaeche> v) override { Canvas::vierecke(v); }
    void kreis(QPointF, double, const QColor&, std::optional<QColor>) override { ++aufrufe; }
    void flaeche(const QVector<QPointF>&, const QColor&) override { ++aufrufe; }
    void bogen(QPointF m, double rx, double ry, double von, double bis, const QColor& c) override
    {
        Canvas::bogen(m, rx, ry, von, bis, c);
    }
    bool punktmusterSetzen(double punkt) override { return Canvas::punktmusterSetzen(punkt); }
    void text(QPointF, const QString&, const Schrift&, const QColor&) override { ++aufrufe; }
    void loeschen() override {}
    void loeschenUndFuellen(QPointF a, QPointF b, const QColor& c) override { Canvas::loeschenUndFuellen(a, b, c); }
};

// What each output of sheet 1 receives: painter calls on the picture, bytes
// of the TeX and the SVG text, and lines, polylines and polyline points on a
// printer page.
struct Ausgabemengen {
    long long bild = 0;
    size_t tex = 0, svg = 0, svgFormen = 0;
    long long druckLinien = 0, druckZuege = 0, druckPunkte = 0;
    long long druckSonstige = 0; // fills, rectangles, paths
};

Ausgabemengen ausgabenZaehlen()
{
    Ausgabemengen a;
    Aufrufzaehler bild;
    renderZustand().ziele.anmelden(1, &bild);
    BlattNeuZeichnen(1, Ausgabeart::Bildschirm);
    renderZustand().ziele.abmelden(1);
    a.bild = bild.aufrufe;
    a.tex = blattTexAufbauen(1).size();
    const std::string& svg = blattSvgAufbauen(1, 340, 15);
    a.svg = svg.size();
    a.svgFormen = kxtest::svgFormen(svg);
    kxtest::Druckzaehler seite;
    {
        QPainter maler(&seite);
        DruckerCanvas drucker(&maler, seite.seite());
        renderZustand().ziele.anmelden(ziel::drucker, &drucker);
        BlattNeuZeichnen(1, Ausgabeart::Drucker);
        renderZustand().ziele.abmelden(&drucker);
    }
    a.druckLinien = seite.linien;
    a.druckZuege = seite.zuege;
    a.druckPunkte = seite.zugpunkte;
    a.druckSonstige = seite.sonstige;
    return a;
}

class Tanzeigen : public Parameteranzeige {
public:
    void parameterZeigen(const QString&) override { ++anzahl; }
    long long anzahl = 0;
};

class Blattkosten : public kxtest::BlattTest {
protected:
    void SetUp() override
    {
        kxtest::BlattTest::SetUp();
        // Every kind with its renderer and its cost, as the program has them.
        alleArtenEintragen();
        renderZustand().svgMassstab = 20;
    }
    void TearDown() override
    {
        setzeNachrichtenersatz({});
        renderZustand().parameterkurvenAnzeige = nullptr;
        kxtest::BlattTest::TearDown();
    }

    // From here on the texts of the messages the program shows are kept in
    // meldungen (each answered with OK) instead of shown.
    void meldungenSammeln()
    {
        setzeNachrichtenersatz([this](QMessageBox& box) {
            meldungen.push_back(box.text());
            return QMessageBox::Ok;
        });
    }
    std::vector<QString> meldungen;

    // Loads the file onto sheet 1; the reason when it is refused.
    QString laden(const std::vector<Kostenfelder>& objekte)
    {
        Blattliste liste;
        QString grund;
        if (!blattdateiPruefen(kostenDatei(objekte), liste, &grund))
            return grund;
        blattlisteAnwenden(liste, 1, blattZustand());
        return {};
    }
};

Kostenfelder kreisObjekt(const QString& schritt, const QString& bis = QStringLiteral("1099,98"))
{
    return {{2, "PARA"}, {3, "3*cos(x)"}, {19, "3*sin(x)"}, {4, "1"}, {5, "0"}, {6, "0"}, {7, "1"}, {8, "0"},
            {9, bis}, {10, schritt}, {11, "0"}, {12, "0"}, {13, "1"}, {15, "0"}, {16, "0"}, {17, "255"}};
}

} // namespace

// A circle run round 175 times at a tenth of a pixel per step: the redraw
// shows no running t and lets no events through, and TeX, SVG and the
// printout write about as much as for a step ten times coarser (what lands
// on the pixel of the point before is left out) and as for the circle run
// round once (what joins two pixels joined before is left out), the
// printout as one polyline. On a surface that keeps every drawing, ten
// times the steps are ten times the lines.
TEST_F(Blattkosten, ParameterkurveFolgtDemBildNichtDemSchritt)
{
    Tanzeigen anzeige;
    renderZustand().parameterkurvenAnzeige = &anzeige;
    // What the axes alone write, taken off each count below.
    ASSERT_EQ(laden({}), QString());
    const Ausgabemengen ks = ausgabenZaehlen();
    auto ohneKs = [&](Ausgabemengen a) {
        a.bild -= ks.bild;
        a.tex -= ks.tex;
        a.svg -= ks.svg;
        a.druckLinien -= ks.druckLinien;
        a.druckZuege -= ks.druckZuege;
        a.druckPunkte -= ks.druckPunkte;
        return a;
    };
    ASSERT_EQ(laden({kreisObjekt(QStringLiteral("0,011"))}), QString());
    const Ausgabemengen grob = ohneKs(ausgabenZaehlen());
    ASSERT_EQ(laden({kreisObjekt(QStringLiteral("0,0022"))}), QString());
    const Ausgabemengen halb = ohneKs(ausgabenZaehlen());
    ASSERT_EQ(laden({kreisObjekt(QStringLiteral("0,0011"))}), QString());
    const Ausgabemengen fein = ohneKs(ausgabenZaehlen());
    EXPECT_EQ(anzeige.anzahl, 0);
    // One turn alone at the finest step.
    ASSERT_EQ(laden({kreisObjekt(QStringLiteral("0,0011"), QStringLiteral("6,2832"))}), QString());
    const Ausgabemengen eine = ohneKs(ausgabenZaehlen());

    EXPECT_GT(fein.bild, 9 * grob.bild);
    // A pixel of the TeX and the SVG text is about ten steps, a device pixel
    // of the page about two; every turn after the first runs over the
    // pixels of the first.
    for (const auto& [was, f, g] : {std::tuple{"TeX", double(fein.tex), double(grob.tex)},
                                    std::tuple{"SVG", double(fein.svg), double(grob.svg)},
                                    std::tuple{"Druck", double(fein.druckPunkte), double(halb.druckPunkte)},
                                    std::tuple{"TeX, eine Runde", double(fein.tex), double(eine.tex)},
                                    std::tuple{"SVG, eine Runde", double(fein.svg), double(eine.svg)},
                                    std::tuple{"Druck, eine Runde", double(fein.druckPunkte), double(eine.druckPunkte) * 4 / 3}}) {
        SCOPED_TRACE(was);
        EXPECT_GT(g, 0);
        EXPECT_LT(f, 1.5 * g);
    }
    // One turn is one run, one polyline; the turns after it add pieces only
    // where they leave the device pixels of the first. No single lines.
    EXPECT_EQ(eine.druckZuege, 1);
    EXPECT_EQ(fein.druckLinien, 0);
}

// The redraw draws the whole curve at once with exactly the pixels that the
// window's step-by-step drawing paints; the printout's polyline passes
// through the printed points of the curve in order.
TEST_F(Blattkosten, ParameterkurveNeuGezeichnetWieBeimEintragen)
{
    ASSERT_EQ(laden({kreisObjekt(QStringLiteral("0,01"), QStringLiteral("12,6"))}), QString());
    BlattFenster* f = BlattFenster::oeffnen(1);
    ASSERT_TRUE(f);
    BlattNeuZeichnen(1, Ausgabeart::Bildschirm);
    const QImage neu = f->canvas()->bild().copy();
    // The axes alone, then the curve as the window draws it on entering.
    BlattObjekte& t = blattZustand().blattObjekte;
    t.setzeAnzahl(1, 1);
    BlattNeuZeichnen(1, Ausgabeart::Bildschirm);
    ASSERT_NE(f->canvas()->bild(), neu);
    t.setzeAnzahl(1, 2);
    ASSERT_TRUE(ObjektZeichnen(1, 2));
    EXPECT_EQ(f->canvas()->bild(), neu);
}

namespace {

struct Grenzart {
    const char* name;
    Kostenfelder felder; // one record at the bound of its own loop
};

std::vector<Grenzart> grenzarten()
{
    // The finest steps (to 1 %) that an oblique picture of [-5, 5] x [-5, 5]
    // takes on a plain sheet.
    double h = 1e-4;
    while (!(schraegbildProben(-5, 5, -5, 5, h, h, 1, 511).value_or(schraegbildGrenze + 1) <= schraegbildGrenze))
        h *= 1.01;
    const QString schraeg = blattdateiZahl(h);
    const Kostenfelder ansicht = {{4, "1"}, {5, "0"}, {6, "0"}};
    auto mit = [&](Kostenfelder f) {
        f.insert(ansicht.begin(), ansicht.end());
        return f;
    };
    return {
        {"PARA", kreisObjekt(QStringLiteral("0,0011"))},
        {"INTEGRAL", mit({{2, "INTEGRAL"}, {3, "x^2/10"}, {7, "-8"}, {8, "8"}, {9, "0,0000161"}, {10, "0"},
                          {11, "0"}, {12, "1"}, {13, "0"}})},
        {"INTEGRALFG", mit({{2, "INTEGRALFG"}, {3, "x^2/10"}, {14, "4+sin(x)"}, {7, "-8"}, {8, "8"},
                            {9, "0,0000161"}, {10, "0"}, {11, "0"}, {12, "1"}, {15, "9"}})},
        {"HULLE", mit({{2, "HULLE"}, {3, "x^2/8-5"}, {7, "-8"}, {8, "8"}, {9, "0,0000161"}, {10, "0"}, {11, "0"},
                       {12, "1"}, {15, "128"}, {16, "128"}, {17, "128"}, {18, "255"}, {19, "0"}, {20, "0"}})},
        {"FOLGE", mit({{2, "FOLGE"}, {3, "1"}, {7, "1"}, {8, "1"}, {9, "10000"}, {10, "0"}, {11, "0"}, {12, "1"},
                       {15, "255"}, {16, "0"}, {17, "0"}})},
        {"REIHE", mit({{2, "REIHE"}, {3, "1/N"}, {7, "1"}, {8, "1"}, {9, "10000"}, {10, "0"}, {11, "0"}, {12, "1"},
                       {15, "0"}, {16, "0"}, {17, "255"}})},
        {"FREIHE", mit({{2, "FREIHE"}, {3, "sin(n*x)/n"}, {14, "sin(n*x)/n"}, {7, "1"}, {8, "0"}, {9, "0"},
                        {10, "1"}, {11, "10000"}, {12, "1"}, {13, "1"}})},
        {"DDGRAF", mit({{2, "DDGRAF"}, {3, "x*y"}, {7, "1"}, {8, "0"}, {9, "0"}, {10, "-5"}, {11, "5"}, {12, "1"},
                        {13, "0"}, {14, "0"}, {15, "255"}, {16, "28,3"}, {17, "0"}, {18, "-28,3"}, {19, "1"},
                        {20, "10"}, {21, "-5"}, {22, "5"}, {23, schraeg}, {24, schraeg}})},
        {"HLINIE", mit({{2, "HLINIE"}, {3, "x*y"}, {7, "1"}, {8, "41"}, {9, "42"}, {10, "-99"}, {11, "99"},
                        {12, "1"}, {20, "-99"}, {21, "99"}})},
    };
}

// The envelope of grenzarten with another step of its tangents.
Kostenfelder huelleMitSchritt(const char* schritt)
{
    Kostenfelder huelle;
    for (const Grenzart& a : grenzarten())
        if (std::string(a.name) == "HULLE")
            huelle = a.felder;
    huelle[9] = QString::fromLatin1(schritt);
    return huelle;
}

} // namespace

// Every kind at its own bound: one record loads, a full file of them is
// refused at loading by the sheet's budget with the record that passes it,
// and a sheet that holds more of them than the budget allows (entered by
// other means) draws on each output only what the budget covers.
TEST_F(Blattkosten, JedeArtAnIhrerGrenze)
{
    for (const Grenzart& a : grenzarten()) {
        SCOPED_TRACE(a.name);
        Blattliste eine;
        ASSERT_TRUE(blattdateiPruefen(kostenDatei({a.felder}), eine, nullptr));
        const long long kosten = objektKosten(eine.objekte[1]);
        // At the bound, not beyond it (that record would draw nothing).
        EXPECT_GT(kosten, schrittGrenze * 9 / 10);
        EXPECT_LE(kosten, schrittGrenze);
        EXPECT_EQ(laden({a.felder}), QString());
        const std::vector<Kostenfelder> voll(size_t(BlattObjekte::maxObjekt - 1), a.felder);
        const QString grund = laden(voll);
        EXPECT_EQ(grund, blattdateiBudgetText(4));
    }
}

// Integral areas and envelopes at the sheet's budget, two records of about
// a million strips or tangents each, far narrower than a pixel: the SVG text
// (340 pixels wide) and the printout (a frame about 2,000 device pixels wide
// and 1,650 high) get a few shapes per pixel column, not one per strip or
// tangent. The same records with strips wider than a pixel (320 of 0.05)
// or tangents whose ends move by more than one (65, 0.25 apart) get one
// shape each.
TEST_F(Blattkosten, StreifenUndTangentenFolgenDenPixeln)
{
    ASSERT_EQ(laden({}), QString());
    const Ausgabemengen ks = ausgabenZaehlen();
    for (const Grenzart& a : grenzarten()) {
        const std::string art = a.name;
        if (art != "INTEGRAL" && art != "INTEGRALFG" && art != "HULLE")
            continue;
        SCOPED_TRACE(art);
        // Shapes in the SVG text and calls on the page, less the axes'.
        auto zaehlen = [&](const Kostenfelder& f) {
            EXPECT_EQ(laden({f, f}), QString());
            const Ausgabemengen m = ausgabenZaehlen();
            return std::pair{m.svgFormen - ks.svgFormen, (m.druckLinien + m.druckZuege + m.druckSonstige) -
                                                             (ks.druckLinien + ks.druckZuege + ks.druckSonstige)};
        };
        const auto [svgFormen, druck] = zaehlen(a.felder);
        EXPECT_GT(svgFormen, 0u);
        EXPECT_LE(svgFormen, 2u * 8 * 340);
        EXPECT_LE(druck, 2 * 5 * 3 * (2000 + 1650));
        Kostenfelder breit = a.felder;
        breit[9] = art == "HULLE" ? QStringLiteral("0,25") : QStringLiteral("0,05");
        const auto [svgBreit, druckBreit] = zaehlen(breit);
        EXPECT_EQ(svgBreit, 2u * (art == "HULLE" ? 65 : 320));
        EXPECT_GE(druckBreit, 2 * 65);
    }
}

namespace {

// The sheet's picture, counting the painter calls it gets (each line, box or
// quadrilateral of a call that holds many counted alone). einzeln: every
// drawing counts, as on a surface that keeps them, so the renderers hand on
// each strip, tangent and segment as it comes.
class Bildzaehler : public BildCanvas {
public:
    explicit Bildzaehler(bool einzeln = false) : einzeln_(einzeln) {}
    long long aufrufe = 0;

    bool nurDasBildZaehlt() const override { return !einzeln_; }
    std::optional<QLine> linienpixel(QPointF a, QPointF b) const override
    {
        return einzeln_ ? std::nullopt : BildCanvas::linienpixel(a, b);
    }
    void linie(QPointF a, QPointF b, const QColor& c) override
    {
        ++aufrufe;
        BildCanvas::linie(a, b, c);
    }
    void linien(std::span<const QLineF> l, const QColor& c) override
    {
        aufrufe += (long long)l.size();
        BildCanvas::linien(l, c);
    }
    void streckenzug(std::span<const QPointF> p, std::span<const unsigned char> v, const QColor& c) override
    {
        aufrufe += (long long)p.size();
        BildCanvas::streckenzug(p, v, c);
    }
    void zugblock(const Zugblock& z, QPointF& vorher, const QColor& c) override
    {
        aufrufe += (long long)z.y.size();
        BildCanvas::zugblock(z, vorher, c);
    }
    void punkt(QPointF p, const QColor& c) override
    {
        ++aufrufe;
        BildCanvas::punkt(p, c);
    }
    void rechteck(QPointF a, QPointF b, const QColor& c, bool f) override
    {
        ++aufrufe;
        BildCanvas::rechteck(a, b, c, f);
    }
    void kastenreihe(std::span<const Kasten> k) override
    {
        aufrufe += (long long)k.size();
        BildCanvas::kastenreihe(k);
    }
    void vierecke(std::span<const Viereckflaeche> v) override
    {
        aufrufe += (long long)v.size();
        BildCanvas::vierecke(v);
    }
    void kreis(QPointF m, double r, const QColor& c, std::optional<QColor> f) override
    {
        ++aufrufe;
        BildCanvas::kreis(m, r, c, f);
    }
    void flaeche(const QVector<QPointF>& p, const QColor& c) override
    {
        ++aufrufe;
        BildCanvas::flaeche(p, c);
    }
    void bogen(QPointF m, double rx, double ry, double von, double bis, const QColor& c) override
    {
        ++aufrufe;
        BildCanvas::bogen(m, rx, ry, von, bis, c);
    }
    void text(QPointF p, const QString& t, const Schrift& f, const QColor& c) override
    {
        ++aufrufe;
        BildCanvas::text(p, t, f, c);
    }

private:
    bool einzeln_;
};

// The redraw of sheet 1 on a counting picture: its calls and its pixels.
// A height map on the picture paints a box a pixel of what the picture
// shows, and a few rows and columns beyond its edges so that the edge pixels
// are painted whole: a tenth more than the picture's pixels at the most.
long long karteAmBild(const QImage& bild)
{
    return (long long)bild.width() * bild.height() * 11 / 10;
}

std::pair<long long, QImage> bildZaehlen(bool einzeln = false)
{
    Bildzaehler bild(einzeln);
    renderZustand().ziele.anmelden(1, &bild);
    BlattNeuZeichnen(1, Ausgabeart::Bildschirm);
    renderZustand().ziele.abmelden(1);
    return {bild.aufrufe, bild.bild()};
}

// The record a hundred times coarser than at its bound: a hundredth of the
// steps, strips, tangents, members or samples, or of the picture's pixels.
Kostenfelder hundertfachGroeber(const Grenzart& a)
{
    const std::string art = a.name;
    Kostenfelder f = a.felder;
    auto mal = [&](int feld, double faktor) { f[feld] = blattdateiZahl(zahlLesenKomma(f.at(feld)) * faktor); };
    if (art == "PARA")
        mal(10, 100);
    else if (art == "INTEGRAL" || art == "INTEGRALFG" || art == "HULLE")
        mal(9, 100);
    else if (art == "FOLGE" || art == "REIHE")
        f[9] = QStringLiteral("100");
    else if (art == "FREIHE")
        f[11] = QStringLiteral("100");
    else if (art == "DDGRAF" || art == "DDKOMPLEX")
        mal(23, 100), mal(24, 100);
    else if (art == "HLINIE" || art == "KLINIE")
        f[10] = QStringLiteral("-0,5"), f[11] = QStringLiteral("0,5"), f[9] = QStringLiteral("0");
    else if (art == "ROTATION")
        f[9] = f[12] = QStringLiteral("10");
    else if (art == "POL")
        mal(7, 0.01), mal(8, 0.01);
    return f;
}

} // namespace

// On the sheet's picture every kind costs what its pixels do: a record at
// its bound gets a few times the painter calls of the same record a hundred
// times coarser at most, and its picture is pixel for pixel the one painted
// strip by strip, tangent by tangent, member by member and segment by
// segment. A height map paints what the picture shows, each pixel once at
// most, whatever its record's size steps; an oblique picture draws one line
// a sample still. A curve run round 175 times costs about what it costs run
// round once.
TEST_F(Blattkosten, BildKostetWasSeinePixelKosten)
{
    ASSERT_EQ(laden({}), QString());
    const auto [achsen, leer] = bildZaehlen();
    for (const Grenzart& a : grenzarten()) {
        SCOPED_TRACE(a.name);
        const std::string art = a.name;
        const Kostenfelder grob = hundertfachGroeber(a);
        Blattliste liste;
        ASSERT_TRUE(blattdateiPruefen(kostenDatei({a.felder, grob}), liste, nullptr));
        EXPECT_LT(50 * objektKosten(liste.objekte[2]), objektKosten(liste.objekte[1]));

        ASSERT_EQ(laden({a.felder}), QString());
        const auto [feineAufrufe, feinesBild] = bildZaehlen();
        const long long fein = feineAufrufe - achsen;
        EXPECT_FALSE(feinesBild == leer);
        ASSERT_EQ(laden({grob}), QString());
        const auto [grobeAufrufe, grobesBild] = bildZaehlen();
        const long long grobe = grobeAufrufe - achsen;
        if (art == "HLINIE")
            EXPECT_LE(fein, karteAmBild(leer));
        else if (art == "DDGRAF")
            EXPECT_LE(fein, *schraegbildProbenAus(liste.objekte[1], 1) + 100);
        else
            EXPECT_LE(fein, 2 * grobe + 100);

        // The same pixels as drawing after drawing, where a pixel holds
        // many: the coarser record's strips are still far narrower than one.
        EXPECT_TRUE(grobesBild == bildZaehlen(true).second);
    }
    // One turn of the circle at the same step.
    ASSERT_EQ(laden({kreisObjekt(QStringLiteral("0,0011"), QStringLiteral("6,2832"))}), QString());
    const long long eine = bildZaehlen().first - achsen;
    ASSERT_EQ(laden({kreisObjekt(QStringLiteral("0,0011"))}), QString());
    EXPECT_LE(bildZaehlen().first - achsen, 2 * eine);
}

// The budget is shared by one redraw: records beyond it are not drawn, on
// any output. A test cost makes small records dear, so the check stays quick.
TEST_F(Blattkosten, EinRedrawTeiltDasBudget)
{
    const Kostenfelder klein = kreisObjekt(QStringLiteral("0,1"), QStringLiteral("6,3"));
    ASSERT_EQ(laden({klein, klein}), QString());
    const Ausgabemengen zwei = ausgabenZaehlen();
    ASSERT_EQ(laden({klein}), QString());
    const Ausgabemengen eins = ausgabenZaehlen();
    EXPECT_GT(zwei.svg, eins.svg);
    // The curve's renderer with a cost of more than half the budget.
    Artregister& reg = Artregister::instanz();
    const Objektzeichner kurve = *reg.zeichner(Objektart::PARA, Ausgabeart::Bildschirm);
    reg.artEintragen(Objektart::PARA, kurve, Artkosten::gezaehlt([](const Objektfelder&, double) {
                         return Objektkosten(blattBudget / 2 + 1);
                     }));
    ASSERT_EQ(laden({klein}), QString());
    BlattObjekte& t = blattZustand().blattObjekte;
    const int k = t.anhaengen(1, Objektart::PARA);
    for (const auto& [f, text] : klein)
        t.setzen(1, k, f, Zelle(text));
    const Ausgabemengen begrenzt = ausgabenZaehlen();
    // A window does not keep the record that passes the budget.
    Budgeteintrag eintrag;
    EXPECT_EQ(eintrag.anhaengenWennImBudget(1, Objektart::PARA,
                                            [&](int k2) {
                                                for (const auto& [f, text] : klein)
                                                    t.setzen(1, k2, f, Zelle(text));
                                            }),
              0);
    EXPECT_EQ(t.anzahl(1), k);
    reg.eigeneArtenZuruecksetzen();
    EXPECT_EQ(begrenzt.bild, eins.bild);
    EXPECT_EQ(begrenzt.tex, eins.tex);
    EXPECT_EQ(begrenzt.svg, eins.svg);
    EXPECT_EQ(begrenzt.druckPunkte, eins.druckPunkte);
}

// A zoom that makes the records dearer than the budget leaves out those
// beyond it, and the sheet says which, in the user's language, once for as
// long as it leaves out the same ones: a shift that leaves them out still
// says nothing, a zoom back that shows them all nothing, the next zoom in
// says it again. Three envelopes of 449,438 tangents fit the budget at zoom
// 1; at zoom 2 each costs twice as much (still within its own bound), and
// the third is left out.
TEST_F(Blattkosten, ZoomSagtEinmalWelcheEintraegeErAuslaesst)
{
    meldungenSammeln();
    const Kostenfelder huelle = huelleMitSchritt("0,0000356");
    ASSERT_EQ(laden({huelle, huelle, huelle}), QString());
    BlattFenster* f = BlattFenster::oeffnen(1);
    ASSERT_TRUE(f);
    BlattNeuZeichnen(1, Ausgabeart::Bildschirm);
    const QPointF mitte(380, 240);
    for (const char* sprache : {"german", "english"}) {
        SCOPED_TRACE(sprache);
        kxtest::spracheSetzen(QString::fromLatin1(sprache));
        meldungen.clear();
        f->setzeMauszeiger(Mauszeiger::Zoom);
        f->mausDruecken(knopfRechts, mitte);
        ASSERT_EQ(blattZustand().ansicht.blattZoom[1], 2);
        EXPECT_EQ(meldungen, std::vector<QString>{blattAuslassungText(1, {4})});
        f->setzeMauszeiger(Mauszeiger::VerschiebungX);
        f->mausDruecken(knopfLinks, mitte);
        EXPECT_EQ(meldungen.size(), 1u);
        f->setzeMauszeiger(Mauszeiger::Zoom);
        f->mausDruecken(knopfLinks, mitte);
        ASSERT_EQ(blattZustand().ansicht.blattZoom[1], 1);
        EXPECT_EQ(meldungen.size(), 1u);
    }
    EXPECT_EQ(blattAuslassungText(1, {3}),
              QStringLiteral("Sheet 1 leaves out object 3: at this zoom the records up to it together take more "
                             "steps than a sheet can draw. Choose another zoom to see it again."));
    kxtest::spracheSetzen(QStringLiteral("german"));
    EXPECT_EQ(blattAuslassungText(2, {3, 4}),
              QStringLiteral("Blatt 2 lässt die Objekte 3 und 4 aus: Bei diesem Zoom brauchen die Einträge bis dahin "
                             "zusammen mehr Schritte, als ein Blatt zeichnen kann. Wählen Sie einen anderen Zoom, um "
                             "sie wieder zu sehen."));
}

// The notices of the zoom hold whole sentences in each language: every
// form of them, with one object and with several, as they are shown.
TEST_F(Blattkosten, ZoomhinweiseInJederSpracheGanz)
{
    const QString felder = QStringLiteral("Xmin, Xmax, Ystep");
    kxtest::spracheSetzen(QStringLiteral("english"));
    EXPECT_EQ(blattAuslassungText(1, {3}),
              QStringLiteral("Sheet 1 leaves out object 3: at this zoom the records up to it together take more "
                             "steps than a sheet can draw. Choose another zoom to see it again."));
    EXPECT_EQ(blattAuslassungText(2, {3, 4, 5}),
              QStringLiteral("Sheet 2 leaves out objects 3, 4 and 5: at this zoom the records up to them together "
                             "take more steps than a sheet can draw. Choose another zoom to see them again."));
    EXPECT_EQ(zoomZuFeinText(4, felder),
              QStringLiteral("Too many steps on sheet 4: at this zoom the curves take more steps than a sheet can "
                             "draw. Choose another zoom, a smaller interval or a larger step (Xmin, Xmax, Ystep)."));
    kxtest::spracheSetzen(QStringLiteral("german"));
    EXPECT_EQ(blattAuslassungText(1, {3}),
              QStringLiteral("Blatt 1 lässt Objekt 3 aus: Bei diesem Zoom brauchen die Einträge bis dahin zusammen "
                             "mehr Schritte, als ein Blatt zeichnen kann. Wählen Sie einen anderen Zoom, um es wieder "
                             "zu sehen."));
    EXPECT_EQ(blattAuslassungText(2, {3, 4, 5}),
              QStringLiteral("Blatt 2 lässt die Objekte 3, 4 und 5 aus: Bei diesem Zoom brauchen die Einträge bis "
                             "dahin zusammen mehr Schritte, als ein Blatt zeichnen kann. Wählen Sie einen anderen "
                             "Zoom, um sie wieder zu sehen."));
    EXPECT_EQ(zoomZuFeinText(4, felder),
              QStringLiteral("Zu viele Schritte auf Blatt 4: Bei diesem Zoom brauchen die Kurven mehr Schritte, als "
                             "ein Blatt zeichnen kann. Wählen Sie einen anderen Zoom, ein kleineres Intervall oder "
                             "eine größere Schrittweite (Xmin, Xmax, Ystep)."));
}

// Records that take the place of a sheet's records while it is zoomed in
// (a sheet file loaded with "Laden", a sheet copied onto it by the object
// store) are checked at zoom 1, as a file is; the sheet says which of them
// its budget leaves out at its own zoom, as after a zoom.
TEST_F(Blattkosten, NeueEintraegeSagenWasDerZoomAuslaesst)
{
    kxtest::Arbeitsordner ordner;
    ASSERT_TRUE(QDir(ordner.pfad()).mkdir(QStringLiteral("fkt")));
    meldungenSammeln();
    const Kostenfelder huelle = huelleMitSchritt("0,0000356");
    {
        QFile datei(ordner.datei(QStringLiteral("fkt/drei.fkt")));
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
        for (const QString& zeile : kostenDatei({huelle, huelle, huelle}))
            datei.write((zeile + QStringLiteral("\r\n")).toLatin1());
    }
    // Sheets 1 and 2 with their axes alone, zoomed in once.
    Blattliste achsen;
    ASSERT_TRUE(blattdateiPruefen(kostenDatei({}), achsen, nullptr));
    const QPointF mitte(380, 240);
    for (int n : {1, 2}) {
        blattlisteAnwenden(achsen, n, blattZustand());
        BlattFenster* f = BlattFenster::oeffnen(n);
        ASSERT_TRUE(f);
        f->setzeMauszeiger(Mauszeiger::Zoom);
        f->mausDruecken(knopfRechts, mitte);
        ASSERT_EQ(blattZustand().ansicht.blattZoom[size_t(n)], 2);
    }
    ASSERT_TRUE(meldungen.empty());

    Speichneu laden;
    std::vector<QString> ladefehler;
    laden.setzeMeldung([&](QMessageBox::Icon, const QString&, const QString& text) { ladefehler.push_back(text); });
    laden.setzeBlatt(Speichneu::Intern, 1);
    laden.namensfeld(Speichneu::Intern)->setText(QStringLiteral("drei"));
    laden.internLaden();
    ASSERT_TRUE(ladefehler.empty()) << ladefehler.front().toStdString();
    ASSERT_EQ(blattZustand().blattObjekte.anzahl(1), 4);
    EXPECT_EQ(meldungen, std::vector<QString>{blattAuslassungText(1, {4})});

    meldungen.clear();
    ablage speicher;
    speicher.aktivieren();
    speicher.quelle(1)->setChecked(true);
    speicher.importieren();
    speicher.ziel(2)->setChecked(true);
    speicher.exportieren();
    ASSERT_EQ(blattZustand().blattObjekte.anzahl(2), 4);
    EXPECT_EQ(meldungen, std::vector<QString>{blattAuslassungText(2, {4})});
}

// What the sheet said holds for the records it named, as they were: after
// "KS neu" and new records, a zoom that leaves out the new record 4 names
// it, though the old record 4 was named before. Three envelopes of half the
// tangents fit at zoom 2 and leave out the third at zoom 4.
TEST_F(Blattkosten, NeueEintraegeNachKsNeuWerdenGenannt)
{
    meldungenSammeln();
    ASSERT_EQ(laden({huelleMitSchritt("0,0000356"), huelleMitSchritt("0,0000356"), huelleMitSchritt("0,0000356")}),
              QString());
    BlattFenster* f = BlattFenster::oeffnen(1);
    ASSERT_TRUE(f);
    BlattNeuZeichnen(1, Ausgabeart::Bildschirm);
    const QPointF mitte(380, 240);
    f->setzeMauszeiger(Mauszeiger::Zoom);
    f->mausDruecken(knopfRechts, mitte);
    ASSERT_EQ(blattZustand().ansicht.blattZoom[1], 2);
    ASSERT_EQ(meldungen, std::vector<QString>{blattAuslassungText(1, {4})});

    meldungen.clear();
    Form59::laden()->setzeAngehakt(1, true);
    KoordinatensystemeZeichnen();
    BlattObjekte& t = blattZustand().blattObjekte;
    ASSERT_EQ(t.anzahl(1), 1);
    const Kostenfelder halb = huelleMitSchritt("0,0000712");
    Budgeteintrag eintrag;
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(eintrag.anhaengenWennImBudget(1, Objektart::HULLE,
                                                [&](int k) {
                                                    for (const auto& [feld, text] : halb)
                                                        t.setzen(1, k, feld, kostenZelle(text));
                                                }),
                  i + 2);
    f->mausDruecken(knopfRechts, mitte);
    ASSERT_EQ(blattZustand().ansicht.blattZoom[1], 4);
    EXPECT_EQ(meldungen, std::vector<QString>{blattAuslassungText(1, {4})});

    // A shift leaves out the same records: nothing more. After any change of
    // the records (another colour of record 2), the same shift says it anew.
    meldungen.clear();
    f->setzeMauszeiger(Mauszeiger::VerschiebungX);
    f->mausDruecken(knopfLinks, mitte);
    EXPECT_TRUE(meldungen.empty());
    t.setzen(1, 2, 15, Zelle(1.0));
    f->mausDruecken(knopfLinks, mitte);
    EXPECT_EQ(meldungen, std::vector<QString>{blattAuslassungText(1, {4})});
}

// A kind is not free when nothing has registered its cost: with the sheets'
// own kinds alone, a file holding a record of any other kind of the reader
// is refused, naming the record and its kind, and once the program's kinds
// are registered the same record is not refused for that. The sheets' own
// kinds load either way.
TEST_F(Blattkosten, ArtOhneKostenWirdNichtGeladen)
{
    Artregister& reg = Artregister::instanz();
    int fremde = 0;
    for (const QString& art : Objektart::alle()) {
        SCOPED_TRACE(art.toStdString());
        const std::vector<QString> datei = kostenDatei({{{2, art}, {4, "1"}, {5, "0"}, {6, "0"}}});
        reg.eigeneArtenZuruecksetzen();
        const bool eigene = kostenBekannt(art);
        Blattliste liste;
        QString grund;
        const bool geladen = blattdateiPruefen(datei, liste, &grund);
        if (!eigene) {
            ++fremde;
            EXPECT_FALSE(geladen);
            EXPECT_EQ(grund, blattdateiArtText(2, art));
        } else
            EXPECT_NE(grund, blattdateiArtText(2, art));
        alleArtenEintragen();
        ASSERT_TRUE(kostenBekannt(art));
        grund.clear();
        blattdateiPruefen(datei, liste, &grund);
        EXPECT_NE(grund, blattdateiArtText(2, art));
    }
    // The kinds of the subsystems above the sheets were among them.
    EXPECT_GT(fremde, 0);
}

// A record a window enters beyond the budget is taken back whole: the next
// record at its place, which writes fewer fields, is saved with its own
// fields alone, none of the refused one's.
TEST_F(Blattkosten, AbgewiesenerEintragHinterlaesstKeineFelder)
{
    Artregister& reg = Artregister::instanz();
    const Objektzeichner kurve = *reg.zeichner(Objektart::PARA, Ausgabeart::Bildschirm);
    reg.artEintragen(Objektart::PARA, kurve, Artkosten::gezaehlt([](const Objektfelder&, double) {
                         return Objektkosten(blattBudget / 2 + 1);
                     }));
    const Kostenfelder klein = kreisObjekt(QStringLiteral("0,1"), QStringLiteral("6,3"));
    ASSERT_EQ(laden({klein}), QString());
    BlattObjekte& t = blattZustand().blattObjekte;
    Budgeteintrag eintrag;
    EXPECT_EQ(eintrag.anhaengenWennImBudget(1, Objektart::PARA,
                                            [&](int k) {
                                                for (const auto& [f, text] : klein)
                                                    t.setzen(1, k, f, Zelle(text));
                                                t.setzen(1, k, 22, Zelle(QStringLiteral("7")));
                                            }),
              0);
    EXPECT_TRUE(eintrag.zuletztAbgewiesen());
    ASSERT_EQ(t.anzahl(1), 2);
    // A graph at the same place writes its kind, term and view only.
    const int k = t.anhaengen(1, Objektart::FX);
    ASSERT_EQ(k, 3);
    for (const auto& [f, text] : std::map<int, QString>{{3, "x^2"}, {4, "1"}, {5, "0"}, {6, "0"}})
        t.setzen(1, k, f, Zelle(text));
    const std::vector<QString> zeilen = blattdateiZeilen(t, 1);
    // Three records, no trailer of fields 22 to 25.
    ASSERT_EQ(zeilen.size(), size_t(3 * blattdateiFelder));
    for (int f = 1; f <= blattdateiFelder; ++f) {
        const QString& zeile = zeilen[size_t(2 * blattdateiFelder + f - 1)];
        EXPECT_EQ(zeile.isEmpty(), f == 1 || f > 6) << "field " << f << ": " << zeile.toStdString();
    }
}

namespace {

// Every output of sheet 1 as it is: the picture of its window, the TeX and
// SVG texts and what reaches the printer, entry by entry.
struct Ausgaben {
    QImage bild;
    std::string tex, svg, druck;
    bool operator==(const Ausgaben&) const = default;
};

std::string protokoll(const AufzeichnungsCanvas& c)
{
    std::ostringstream s;
    s.precision(17);
    for (const AufzeichnungsCanvas::Eintrag& e : c.eintraege()) {
        s << int(e.art) << ' ' << e.a.x() << ' ' << e.a.y() << ' ' << e.b.x() << ' ' << e.b.y() << ' '
          << e.farbe.rgba() << ' ' << e.strichbreite << ' ' << e.gefuellt << ' ' << e.fuellung.rgba();
        for (const QPointF& p : e.punkte)
            s << ' ' << p.x() << ' ' << p.y();
        s << '\n';
    }
    return s.str();
}

Ausgaben ausgabenHolen(const BlattFenster& f)
{
    Ausgaben a;
    BlattNeuZeichnen(1, Ausgabeart::Bildschirm);
    a.bild = f.canvas()->bild().copy();
    a.tex = blattTexAufbauen(1);
    a.svg = blattSvgAufbauen(1, 340, 15);
    AufzeichnungsCanvas drucker;
    renderZustand().ziele.anmelden(ziel::drucker, &drucker);
    BlattNeuZeichnen(1, Ausgabeart::Drucker);
    renderZustand().ziele.abmelden(ziel::drucker);
    a.druck = protokoll(drucker);
    return a;
}

// Points the terms have evaluated since the last call.
long long neueAuswertungen()
{
    static long long bisher = 0;
    const long long n = termZustand().auswertungen - bisher;
    bisher = termZustand().auswertungen;
    return n;
}

// Every output of sheet 1 from results worked out anew, then once more: the
// first time evaluates at least mindestens points, the second takes them all
// kept and draws the same. The first outputs.
Ausgaben ausgabenZweimal(const BlattFenster& f, long long mindestens)
{
    ergebnisseVergessen();
    neueAuswertungen();
    const Ausgaben erst = ausgabenHolen(f);
    EXPECT_GE(neueAuswertungen(), mindestens);
    const Ausgaben nochmal = ausgabenHolen(f);
    EXPECT_EQ(neueAuswertungen(), 0);
    EXPECT_TRUE(nochmal == erst);
    return erst;
}

} // namespace

// The values of an area's terms at its strip edges, the members of a
// sequence or series and the points of a parametric curve do not depend on
// the view: the first redraw works them out, and a redraw after a zoom and a
// shift, the printout, TeX and SVG evaluate nothing, each exactly as when
// everything is worked out anew.
TEST_F(Blattkosten, ErgebnisseEinmalBerechnet)
{
    BlattFenster* f = BlattFenster::oeffnen(1);
    ASSERT_TRUE(f);
    Blattansicht& ansicht = blattZustand().ansicht;
    auto ansichtSetzen = [&](double zoom, double x, double y) {
        ansicht.blattZoom[1] = zoom;
        ansicht.blattZoomVerschiebungX[1] = x;
        ansicht.blattZoomVerschiebungY[1] = y;
    };
    // The sequence and series with their most members, a curve of 100,000
    // steps, the areas (the lower sum, both sums, the trapezoids) with
    // 909,091 strips, of which the frame shows some 15,000; each with the
    // evaluations that its terms need at least.
    std::vector<std::pair<Grenzart, long long>> arten;
    for (const Grenzart& a : grenzarten()) {
        const std::string n = a.name;
        if (n == "FOLGE" || n == "REIHE")
            arten.emplace_back(a, 10000);
        if (n == "PARA")
            arten.emplace_back(Grenzart{a.name, kreisObjekt(QStringLiteral("0,011"))}, 2 * 99999);
        if (n != "INTEGRAL" && n != "INTEGRALFG")
            continue;
        Grenzart b = a;
        b.felder[7] = QStringLiteral("-500");
        b.felder[8] = QStringLiteral("500");
        b.felder[9] = QStringLiteral("0,0011");
        if (n == "INTEGRALFG") {
            arten.emplace_back(b, 2 * 909091);
            continue;
        }
        for (const char* modus : {"0", "2", "9"}) {
            b.felder[13] = QString::fromLatin1(modus);
            arten.emplace_back(b, 909091);
        }
    }
    ASSERT_EQ(arten.size(), 7u);
    for (const auto& [a, mindestens] : arten) {
        SCOPED_TRACE(std::string(a.name) + " " + (a.felder.count(13) ? a.felder.at(13) : QString()).toStdString());
        ASSERT_EQ(laden({a.felder}), QString());
        ansichtSetzen(1, 0, 0);
        const Ausgaben erst = ausgabenZweimal(*f, mindestens);

        ansichtSetzen(0.5, 2, -1);
        const Ausgaben gezoomt = ausgabenHolen(*f);
        EXPECT_EQ(neueAuswertungen(), 0);
        EXPECT_FALSE(gezoomt.bild == erst.bild);
        ergebnisseVergessen();
        const Ausgaben frisch = ausgabenHolen(*f);
        EXPECT_GT(neueAuswertungen(), 0);
        EXPECT_TRUE(frisch.bild == gezoomt.bild);
        EXPECT_EQ(frisch.tex, gezoomt.tex);
        EXPECT_EQ(frisch.svg, gezoomt.svg);
        EXPECT_EQ(frisch.druck, gezoomt.druck);
    }
}

// An envelope's tangents touch the graph at points the view sets, and a
// function series sums its members at the pixel columns of the view, so
// their values are worked out again after a zoom or shift; a redraw of the
// same view, the printout and SVG take them kept and draw exactly as when
// they are worked out anew.
TEST_F(Blattkosten, HuellenwerteBehalten)
{
    BlattFenster* f = BlattFenster::oeffnen(1);
    ASSERT_TRUE(f);
    std::vector<std::pair<Grenzart, long long>> arten;
    for (Grenzart a : grenzarten()) {
        const std::string n = a.name;
        if (n == "HULLE") {
            a.felder[9] = QStringLiteral("0,0011");
            arten.emplace_back(a, 2 * 14545);
        } else if (n == "FREIHE") {
            a.felder[11] = QStringLiteral("1000");
            arten.emplace_back(a, 1000 * 481);
        }
    }
    ASSERT_EQ(arten.size(), 2u);
    for (const auto& [a, mindestens] : arten) {
        SCOPED_TRACE(a.name);
        ASSERT_EQ(laden({a.felder}), QString());
        const Ausgaben erst = ausgabenZweimal(*f, mindestens);

        blattZustand().ansicht.blattZoomVerschiebungX[1] = 2;
        const Ausgaben verschoben = ausgabenHolen(*f);
        EXPECT_GT(neueAuswertungen(), 0);
        EXPECT_FALSE(verschoben.bild == erst.bild);
        ergebnisseVergessen();
        EXPECT_TRUE(ausgabenHolen(*f) == verschoben);
        blattZustand().ansicht.blattZoomVerschiebungX[1] = 0;
    }
}

// A kept result belongs to the term with its constants and to its interval:
// another value of a constant the term holds, or another interval, is worked
// out anew and drawn as such.
TEST_F(Blattkosten, BehalteneErgebnisseVeraltenNicht)
{
    BlattFenster* f = BlattFenster::oeffnen(1);
    ASSERT_TRUE(f);
    ShellZustand& sh = shellZustand();
    sh.nutzerNamen[1] = QStringLiteral("a");
    const QString a = QString::fromLatin1("\xD3");
    const Kostenfelder ansicht = {{4, "1"}, {5, "0"}, {6, "0"}};
    std::vector<Kostenfelder> objekte = {
        {{2, "INTEGRAL"}, {3, a + "*x^2/10"}, {7, "-3"}, {8, "3"}, {9, "0,001"}, {10, "0"}, {11, "0"}, {12, "1"},
         {13, "0"}},
        {{2, "INTEGRALFG"}, {3, a + "*x^2/10"}, {14, "4+sin(x)"}, {7, "-3"}, {8, "3"}, {9, "0,001"}, {10, "0"},
         {11, "0"}, {12, "1"}, {15, "9"}},
        // The sequence window takes no constants: its records hold none (and
        // terms of their own, so that the one does not find the other's values).
        {{2, "FOLGE"}, {3, "1/N"}, {7, "1"}, {8, "1"}, {9, "6"}, {10, "0"}, {11, "0"}, {12, "1"}},
        {{2, "REIHE"}, {3, "2/N"}, {7, "1"}, {8, "1"}, {9, "6"}, {10, "0"}, {11, "0"}, {12, "1"}},
        {{2, "PARA"}, {3, a + "*cos(x)"}, {19, "sin(x)"}, {7, "1"}, {8, "0"}, {9, "6,3"}, {10, "0,01"},
         {11, "0"}, {12, "0"}, {13, "1"}},
    };
    for (Kostenfelder& o : objekte) {
        o.insert(ansicht.begin(), ansicht.end());
        SCOPED_TRACE(o.at(2).toStdString());
        sh.nutzerDefinitionen[1] = QStringLiteral("1");
        ASSERT_EQ(laden({o}), QString());
        const Ausgaben eins = ausgabenHolen(*f);
        const bool mitKonstante = o.at(3).contains(a);
        if (mitKonstante) {
            neueAuswertungen();
            sh.nutzerDefinitionen[1] = QStringLiteral("2");
            const Ausgaben zwei = ausgabenHolen(*f);
            EXPECT_GT(neueAuswertungen(), 0);
            EXPECT_FALSE(zwei.bild == eins.bild);
            EXPECT_NE(zwei.druck, eins.druck);
            // What the constant 2 gives when worked out anew.
            ergebnisseVergessen();
            EXPECT_TRUE(ausgabenHolen(*f) == zwei);
            // Back to 1: the same as at first.
            sh.nutzerDefinitionen[1] = QStringLiteral("1");
            EXPECT_TRUE(ausgabenHolen(*f) == eins);
        }

        // Another start of the interval.
        if (o.at(2).startsWith(QLatin1String("INTEGRAL")))
            o[7] = QStringLiteral("-2");
        else
            o[8] = o.at(2) == "PARA" ? QStringLiteral("1") : QStringLiteral("2");
        ASSERT_EQ(laden({o}), QString());
        neueAuswertungen();
        const Ausgaben verschoben = ausgabenHolen(*f);
        EXPECT_GT(neueAuswertungen(), 0);
        EXPECT_FALSE(verschoben.bild == eins.bild);
        ergebnisseVergessen();
        EXPECT_TRUE(ausgabenHolen(*f) == verschoben);
    }
    sh.nutzerNamen[1].clear();
    sh.nutzerDefinitionen[1].clear();
}

namespace {

// A solid of revolution of sqr(x) on [0, 7] on a plain sheet, with the
// window's own numbers: graph lines, ellipses, the last angle, the axis.
Kostenfelder rotationsObjekt(const QString& grafen, const QString& ellipsen, const QString& fimax,
                             const QString& achse = QStringLiteral("1"))
{
    return {{2, "ROTATION"}, {3, "sqr(x)"}, {4, "1"},   {5, "0"},   {6, "0"},   {7, "0"},      {8, "7"},
            {9, grafen},     {10, "0"},     {11, fimax}, {12, ellipsen}, {13, "0"}, {14, "0"}, {15, "0"},
            {16, "0"},       {17, "0"},     {18, "0"},  {19, "200"}, {20, "0"}, {21, achse}};
}

class Rotationskosten : public Blattkosten {};

} // namespace

// A record whose own loops pass their bound at a zoom draws nothing there:
// the zoom names it as it names a record beyond the budget. An envelope's tangents grow with the zoom
// (right button), a solid's pixel columns as it halves (left button: here
// 600,001 at zoom 1, twice as many at zoom 0.5); the solid draws nothing
// then, not its ellipses without its lines.
TEST_F(Rotationskosten, ZoomUeberDieEigeneGrenzeWirdGenannt)
{
    meldungenSammeln();
    Kostenfelder solid = rotationsObjekt(QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("6,28"));
    solid[8] = QStringLiteral("20000");
    const Kostenfelder huelle = huelleMitSchritt("0,0000178");
    const struct {
        const char* name;
        Kostenfelder objekt;
        int knopf;
        double zoom;
    } faelle[] = {{"ROTATION", solid, knopfLinks, 0.5}, {"HULLE", huelle, knopfRechts, 2}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        meldungen.clear();
        ASSERT_EQ(laden({f.objekt}), QString());
        BlattFenster* fenster = BlattFenster::oeffnen(1);
        ASSERT_TRUE(fenster);
        BlattNeuZeichnen(1, Ausgabeart::Bildschirm);
        fenster->setzeMauszeiger(Mauszeiger::Zoom);
        fenster->mausDruecken(f.knopf, QPointF(380, 240));
        ASSERT_EQ(blattZustand().ansicht.blattZoom[1], f.zoom);
        EXPECT_EQ(meldungen, std::vector<QString>{blattAuslassungText(1, {2})});
        // What the picture gets: the axes alone.
        const long long aufrufe = bildZaehlen().first;
        ASSERT_EQ(laden({}), QString());
        EXPECT_EQ(aufrufe, bildZaehlen().first);
        fenster->setzeMauszeiger(Mauszeiger::Zoom);
        fenster->mausDruecken(f.knopf == knopfLinks ? knopfRechts : knopfLinks, QPointF(380, 240));
        ASSERT_EQ(blattZustand().ansicht.blattZoom[1], 1);
        Fensterregister::instanz().zuruecksetzen();
        blattFensterEintragen();
    }
}

// A solid at the window's limits (1000 graph lines, 1000 ellipses) costs
// most of the sheet's budget: one loads, a second is refused at loading, and
// a sheet that holds a full list of them (entered by other means) draws on
// every output exactly what the first one draws alone.
TEST_F(Rotationskosten, RotationskoerperAnDenGrenzenDesFensters)
{
    const Kostenfelder gross = rotationsObjekt(QStringLiteral("1000"), QStringLiteral("1000"), QStringLiteral("6,28"));
    Blattliste eine;
    ASSERT_TRUE(blattdateiPruefen(kostenDatei({gross}), eine, nullptr));
    const long long kosten = objektKosten(eine.objekte[1]);
    EXPECT_GT(kosten, blattBudget / 2);
    EXPECT_LE(kosten, blattBudget);
    // The window's defaults cost a small part of it.
    ASSERT_TRUE(blattdateiPruefen(
        kostenDatei({rotationsObjekt(QStringLiteral("17"), QStringLiteral("19"), QStringLiteral("6,28"))}), eine,
        nullptr));
    EXPECT_LT(objektKosten(eine.objekte[1]), blattBudget / 50);

    EXPECT_EQ(laden({gross}), QString());
    const Ausgabemengen allein = ausgabenZaehlen();
    EXPECT_GT(allein.druckLinien + allein.druckZuege, 1000);
    const std::vector<Kostenfelder> voll(size_t(BlattObjekte::maxObjekt - 1), gross);
    EXPECT_EQ(laden(voll), blattdateiBudgetText(3));
    BlattObjekte& t = blattZustand().blattObjekte;
    for (int k = 3; k <= BlattObjekte::maxObjekt; ++k) {
        t.anhaengen(1, Objektart::ROTATION);
        for (const auto& [f, text] : gross)
            t.setzen(1, k, f, Zelle(text));
    }
    ASSERT_EQ(t.anzahl(1), BlattObjekte::maxObjekt);
    const Ausgabemengen volleListe = ausgabenZaehlen();
    EXPECT_EQ(volleListe.bild, allein.bild);
    EXPECT_EQ(volleListe.druckLinien, allein.druckLinien);
    EXPECT_EQ(volleListe.druckZuege, allein.druckZuege);
    EXPECT_EQ(volleListe.druckPunkte, allein.druckPunkte);
    EXPECT_EQ(volleListe.druckSonstige, allein.druckSonstige);
}

namespace {

// The arcs that a redraw of sheet 1 hands to a surface: on the sheet, or on
// the printer. Each as its centre, semi-axes and span.
std::vector<std::array<double, 6>> boegen(bool drucker)
{
    AufzeichnungsCanvas c;
    const Zeichenziel z = drucker ? ziel::drucker : 1;
    renderZustand().ziele.anmelden(z, &c);
    BlattNeuZeichnen(1, drucker ? Ausgabeart::Drucker : Ausgabeart::Bildschirm);
    renderZustand().ziele.abmelden(z);
    std::vector<std::array<double, 6>> v;
    for (const AufzeichnungsCanvas::Eintrag& e : c.eintraege())
        if (e.art == AufzeichnungsCanvas::Art::Bogen)
            v.push_back({e.a.x(), e.a.y(), e.b.x(), e.b.y(), e.von, e.bis});
    return v;
}

} // namespace

// The last angle of the ellipses beyond one turn draws what one turn draws,
// on the sheet and on the printer alike, about either axis: the same arcs,
// the same lines and paths on the page. (A solid has no TeX or SVG output;
// its graph lines follow the angle step, which the last angle sets.)
TEST_F(Rotationskosten, RotationswinkelUeberEineDrehungWieEineDrehung)
{
    for (const char* achse : {"1", "2"}) {
        auto objekt = [&](const char* fimax) {
            return rotationsObjekt(QStringLiteral("17"), QStringLiteral("19"), QString::fromLatin1(fimax),
                                   QString::fromLatin1(achse));
        };
        ASSERT_EQ(laden({objekt("6,28")}), QString());
        const auto schirm = boegen(false), papier = boegen(true);
        EXPECT_EQ(schirm.size(), papier.size());
        ASSERT_GT(papier.size(), 0u);
        const int pfade = ausgabenZaehlen().druckSonstige;
        for (const char* fimax : {"6,3", "400", "1E6", "1E9"}) {
            SCOPED_TRACE(std::string("axis ") + achse + ", fimax " + fimax);
            ASSERT_EQ(laden({objekt(fimax)}), QString());
            const auto s = boegen(false), p = boegen(true);
            EXPECT_EQ(s, schirm);
            EXPECT_EQ(p, papier);
            for (size_t i = 0; i < s.size() && i < p.size(); ++i) {
                EXPECT_EQ(s[i][4], p[i][4]);
                EXPECT_EQ(s[i][5], p[i][5]);
            }
            EXPECT_EQ(ausgabenZaehlen().druckSonstige, pfade);
        }
    }
}

namespace {

// Every kind whose registered cost counts the loops its numbers size, at
// (or near) the bound of its own loop: those of grenzarten and the kinds of
// the subsystems above the curves.
std::vector<Grenzart> gezaehlteArten()
{
    std::vector<Grenzart> arten = grenzarten();
    const Kostenfelder ansicht = {{4, "1"}, {5, "0"}, {6, "0"}};
    for (const Grenzart& a : std::vector(arten)) {
        const std::string n = a.name;
        Grenzart b = a;
        if (n == "DDGRAF")
            b.name = "DDKOMPLEX";
        else if (n == "HLINIE")
            b.name = "KLINIE";
        else
            continue;
        b.felder[2] = QString::fromLatin1(b.name);
        b.felder[3] = QStringLiteral("x^2+1i");
        arten.push_back(b);
    }
    Kostenfelder rotation = rotationsObjekt(QStringLiteral("1000"), QStringLiteral("1000"), QStringLiteral("6,28"));
    arten.push_back({"ROTATION", rotation});
    Kostenfelder pol = {{2, "POL"}, {3, "tan(x)"}, {7, "-40000"}, {8, "40000"}, {9, "1"}, {10, "0"}, {11, "0"},
                        {15, "0"}, {16, "0"}, {17, "255"}};
    pol.insert(ansicht.begin(), ansicht.end());
    arten.push_back({"POL", pol});
    return arten;
}

// What each output of sheet 1 receives, counted: painter calls on the
// picture (each line, box or quadrilateral of a call that holds many alone),
// entries and their points on a recording printer page, bytes of the SVG and
// of the TeX text.
std::array<long long, 4> jedeAusgabeZaehlen()
{
    std::array<long long, 4> m{};
    m[0] = bildZaehlen().first;
    AufzeichnungsCanvas drucker;
    renderZustand().ziele.anmelden(ziel::drucker, &drucker);
    BlattNeuZeichnen(1, Ausgabeart::Drucker);
    renderZustand().ziele.abmelden(ziel::drucker);
    for (const AufzeichnungsCanvas::Eintrag& e : drucker.eintraege())
        m[1] += 1 + (long long)e.punkte.size();
    m[2] = (long long)blattSvgAufbauen(1, 340, 15).size();
    m[3] = (long long)blattTexAufbauen(1).size();
    return m;
}

} // namespace

// On every output (the picture, the printer page, SVG and TeX) a record
// costs what its pixels cost there: every kind whose cost counts the loops
// its numbers size, at its bound, gets no more than a few times what the
// same record a hundred times coarser gets, where its loops run far finer
// than a pixel (a page has some fifteen device pixels to a pixel of the
// picture, so a curve a hundred times coarser still gets fewer points
// there). A height map paints each pixel of the picture once at most. The
// kinds and outputs that draw a shape per step of their loops (an oblique
// picture on the sheet a line per sample, a solid of revolution its lines
// and ellipses) get no more than their cost counts. A kind registered with
// such a cost and missing here fails.
TEST_F(Blattkosten, JedeArtKostetAufJederAusgabeWasIhrePixelKosten)
{
    const std::vector<Grenzart> arten = gezaehlteArten();
    for (const QString& art : Objektart::alle()) {
        const Artkosten* k = Artregister::instanz().kosten(art);
        ASSERT_TRUE(k) << art.toStdString();
        const bool dabei = std::any_of(arten.begin(), arten.end(), [&](const Grenzart& a) { return art == a.name; });
        EXPECT_EQ(dabei, !k->istFest()) << art.toStdString();
    }
    enum { bild, drucker, svg, tex };
    const std::set<std::pair<std::string, int>> jeSchritt = {
        {"DDGRAF", bild}, {"DDKOMPLEX", bild}, {"ROTATION", bild}, {"ROTATION", drucker},
    };
    ASSERT_EQ(laden({}), QString());
    const std::array<long long, 4> achsen = jedeAusgabeZaehlen();
    const auto [achsenAufrufe, leer] = bildZaehlen();
    const char* ausgaben[] = {"Bild", "Drucker", "SVG", "TeX"};
    for (const Grenzart& a : arten) {
        const std::string art = a.name;
        const Kostenfelder grob = hundertfachGroeber(a);
        Blattliste liste;
        ASSERT_TRUE(blattdateiPruefen(kostenDatei({a.felder, grob}), liste, nullptr)) << art;
        const long long kosten = objektKosten(liste.objekte[1]);
        // A pole search over the widest interval its scan takes stays far
        // below the bound of its evaluations.
        if (art != "POL") {
            EXPECT_LT(50 * objektKosten(liste.objekte[2]), kosten) << art;
        }
        ASSERT_EQ(laden({a.felder}), QString()) << art;
        const std::array<long long, 4> fein = jedeAusgabeZaehlen();
        ASSERT_EQ(laden({grob}), QString()) << art;
        const std::array<long long, 4> grobe = jedeAusgabeZaehlen();
        EXPECT_GT(fein[bild] + fein[drucker], achsen[bild] + achsen[drucker]) << art << " draws nothing";
        for (int i : {bild, drucker, svg, tex}) {
            SCOPED_TRACE(art + ", " + ausgaben[i]);
            const long long f = fein[size_t(i)] - achsen[size_t(i)], g = grobe[size_t(i)] - achsen[size_t(i)];
            if (jeSchritt.count({art, i}))
                EXPECT_LE(f, kosten);
            else if (i == bild && (art == "HLINIE" || art == "KLINIE"))
                EXPECT_LE(f, karteAmBild(leer));
            else
                EXPECT_LE(f, 3 * g + 100);
        }
    }
}

// A record whose own loop passes its bound at zoom 1 draws nothing: a sheet
// file holding it is refused, naming it, and a sheet that holds it (entered
// by other means) names it as it names those beyond the budget. One row per
// kind whose cost counts its loops: the record at its bound, the fields that
// take it past; a height map has no such bound (it paints at most its
// sheet's pixels) and loads with a range a million times its sheet's.
TEST_F(Blattkosten, UeberDerEigenenGrenzeWirdGenannt)
{
    meldungenSammeln();
    const QString schraeg = QStringLiteral("0,0001");
    const std::map<std::string, Kostenfelder> hinaus = {
        {"PARA", {{10, "0,0001"}}},
        {"INTEGRAL", {{9, "0,0000001"}}},
        {"INTEGRALFG", {{9, "0,0000001"}}},
        {"HULLE", {{9, "0,0000001"}}},
        {"FOLGE", {{9, "10001"}}},
        {"REIHE", {{9, "10001"}}},
        {"FREIHE", {{11, "10001"}}},
        {"DDGRAF", {{23, schraeg}, {24, schraeg}}},
        {"DDKOMPLEX", {{23, schraeg}, {24, schraeg}}},
        {"ROTATION", {{9, "1001"}}},
        {"POL", {{7, "-60000"}, {8, "60000"}}},
        {"HLINIE", {}},
        {"KLINIE", {}},
    };
    const std::vector<Grenzart> arten = gezaehlteArten();
    for (const QString& art : Objektart::alle()) {
        const Artkosten* k = Artregister::instanz().kosten(art);
        if (!k || k->istFest())
            continue;
        const std::string name = art.toStdString();
        SCOPED_TRACE(name);
        ASSERT_TRUE(hinaus.count(name)) << "no row";
        const auto an = std::find_if(arten.begin(), arten.end(), [&](const Grenzart& a) { return name == a.name; });
        ASSERT_NE(an, arten.end());
        Kostenfelder felder = an->felder;
        const bool karte = hinaus.at(name).empty();
        for (const auto& [f, text] : hinaus.at(name))
            felder[f] = text;
        if (karte) {
            for (int f : {10, 20})
                felder[f] = QStringLiteral("-1E9");
            for (int f : {11, 21})
                felder[f] = QStringLiteral("1E9");
            Blattliste liste;
            ASSERT_TRUE(blattdateiPruefen(kostenDatei({felder}), liste, nullptr));
            EXPECT_LE(objektKosten(liste.objekte[1]), schrittGrenze);
            continue;
        }
        EXPECT_EQ(laden({felder}), blattdateiGrenzeText(2));

        // The axes and the record on a sheet, as they stand.
        ASSERT_EQ(laden({}), QString());
        BlattObjekte& t = blattZustand().blattObjekte;
        const int k2 = t.anhaengen(1, art);
        ASSERT_EQ(k2, 2);
        for (const auto& [f, text] : felder)
            t.setzen(1, k2, f, kostenZelle(text));
        ASSERT_TRUE(BlattFenster::oeffnen(1));
        meldungen.clear();
        BlattFenster::eintraegeNeuZeichnen(1);
        EXPECT_EQ(meldungen, std::vector<QString>{blattAuslassungText(1, {2})});
    }
    kxtest::spracheSetzen(QStringLiteral("english"));
    EXPECT_EQ(blattdateiGrenzeText(3), QStringLiteral("Object 3: ") + zuVieleSchritteText());
    kxtest::spracheSetzen(QStringLiteral("german"));
}

// The keepers of results that do not change between redraws: a kept result
// is found again only by everything it depends on, and a keeper leaves the
// list of keepers with its end.
#include "analysis/Polstellen.h"
#include "render/Ergebnisvorrat.h"
#include "render/Ausgabeziele.h"
#include "render/Integralflaeche.h"
#include "render/Renderterm.h"
#include "render/Tangenten.h"
#include "render/Zeichenlauf.h"
#include "shell/ShellZustand.h"
#include "term/TermAuswerten.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

using namespace kx;

namespace {

class Ergebnisvorraete : public testing::Test {
protected:
    void SetUp() override
    {
        shellZustandZuruecksetzen();
        renderZustandZuruecksetzen();
        termZustandZuruecksetzen();
        shellZustand().nutzerNamen[1] = QStringLiteral("a");
        ergebnisseVergessen();
    }
    void TearDown() override
    {
        shellZustandZuruecksetzen();
        ergebnisseVergessen();
    }
};

// Numbers written by their bits, so that -0 and 0 or two NaNs that differ
// tell apart.
std::string alsBits(const std::vector<double>& werte)
{
    std::ostringstream s;
    for (double v : werte)
        s << std::hexfloat << v << ' ';
    return s.str();
}

// The placeholder of the user's first constant, a.
const std::string konstanteA = "\xD3";

// One call of a kept kind: the base or the base with one field changed. It
// sets the constant a itself and returns its result as text.
struct VorratAufruf {
    const char* feld;
    std::function<std::string()> rechnen;
};

std::string vorratMitKonstante(const char* wert, const std::function<std::string()>& rechnen)
{
    shellZustand().nutzerDefinitionen[1] = QString::fromLatin1(wert);
    return rechnen();
}

std::string vorratWerte(const std::string& term, double start, double h, long long n, const char* konstante = "1")
{
    return vorratMitKonstante(konstante, [&] { return alsBits(*behalteneWerte(term, start, h, n)); });
}

// The sums of an area; a sheet without a picture draws nothing.
std::string vorratSummen(bool zwischen, const std::string& f, const std::string& g, double r, double von, double bis,
                   double h, int modus, const char* konstante = "1")
{
    return vorratMitKonstante(konstante, [&] {
        const Integralsummen s =
            zwischen ? IntegralFgZeichnen(f, g, 1, r, 0, 0, 0, 0, von, bis, h, modus, ziel::blatt1)
                     : IntegralZeichnen(f, 1, r, 0, 0, 0, 0, von, bis, h, modus, ziel::blatt1);
        return alsBits({s.absolut, s.orientiert, double(s.berechnet), double(s.ueberallDefiniert)});
    });
}

// The poles found, as a redraw without a target finds them.
std::string vorratPole(const std::string& term, double von, double bis, const char* konstante = "1")
{
    return vorratMitKonstante(konstante, [&] {
        std::string t = term;
        const Polstellenergebnis e = PolstellenSuche(t, 1, 0, 0, von, bis, 0, 0, 0, 0, 0, 0, 1);
        return alsBits(e.pole) + (e.zuVieleSchritte ? "zu viele" : "");
    });
}

// The tangents of an envelope as the SVG text writes them.
std::string vorratHuelle(const std::string& term, double ox, double von, double bis, double schritt,
                         const char* konstante = "1")
{
    return vorratMitKonstante(konstante, [&] {
        renderZustand().svgPuffer.leeren();
        HuelleZeichnen(term, 1, 1, ox, 0, von, bis, schritt, 0, 0, 0, ziel::svg, 0, 0, 0, 0, 0, 0, true);
        return renderZustand().svgPuffer.text();
    });
}

struct Vorratsart {
    const char* art;
    std::vector<VorratAufruf> aufrufe; // the base first
};

std::vector<Vorratsart> vorratsarten()
{
    const std::string f = "x*" + konstanteA, g = "x/4+" + konstanteA;
    const std::string flaeche = "x^2/10-" + konstanteA, zweiter = "sin(x)*" + konstanteA;
    // The pole search takes the constants as the graph does.
    const std::string polterm = "1/(x-" + konstanteA + "-0.03)";
    return {
        {"Werte",
         {
             {"Grundfall", [=] { return vorratWerte(f, 0.0, 0.25, 8); }},
             {"Term", [=] { return vorratWerte(g, 0.0, 0.25, 8); }},
             {"Konstante", [=] { return vorratWerte(f, 0.0, 0.25, 8, "2"); }},
             {"Anfang", [=] { return vorratWerte(f, 0.5, 0.25, 8); }},
             {"Schritt", [=] { return vorratWerte(f, 0.0, 0.5, 8); }},
             {"Anzahl", [=] { return vorratWerte(f, 0.0, 0.25, 9); }},
         }},
        {"Summen",
         {
             {"Grundfall", [=] { return vorratSummen(true, flaeche, zweiter, 3, -2, 3, 0.1, 0); }},
             {"Art der Flaeche", [=] { return vorratSummen(false, flaeche, zweiter, 3, -2, 3, 0.1, 0); }},
             {"erster Term", [=] { return vorratSummen(true, "x^2/9-" + konstanteA, zweiter, 3, -2, 3, 0.1, 0); }},
             {"zweiter Term", [=] { return vorratSummen(true, flaeche, "cos(x)*" + konstanteA, 3, -2, 3, 0.1, 0); }},
             {"Konstante", [=] { return vorratSummen(true, flaeche, zweiter, 3, -2, 3, 0.1, 0, "2"); }},
             {"Anfang", [=] { return vorratSummen(true, flaeche, zweiter, 3, -1, 3, 0.1, 0); }},
             {"Schritt", [=] { return vorratSummen(true, flaeche, zweiter, 3, -2, 3, 0.2, 0); }},
             {"Anzahl", [=] { return vorratSummen(true, flaeche, zweiter, 3, -2, 2, 0.1, 0); }},
             {"Streckung", [=] { return vorratSummen(true, flaeche, zweiter, 7, -2, 3, 0.1, 0); }},
             {"Obersumme", [=] { return vorratSummen(true, flaeche, zweiter, 3, -2, 3, 0.1, 1); }},
             {"Trapeze", [=] { return vorratSummen(true, flaeche, zweiter, 3, -2, 3, 0.1, 9); }},
         }},
        {"Tangenten",
         {
             {"Grundfall", [=] { return vorratHuelle(flaeche, 0, -3, 3, 0.5); }},
             {"Term", [=] { return vorratHuelle("x^2/9-" + konstanteA, 0, -3, 3, 0.5); }},
             {"Konstante", [=] { return vorratHuelle(flaeche, 0, -3, 3, 0.5, "2"); }},
             {"Verschiebung", [=] { return vorratHuelle(flaeche, 0.25, -3, 3, 0.5); }},
             {"Anfang", [=] { return vorratHuelle(flaeche, 0, -2.75, 3, 0.5); }},
             {"Schritt", [=] { return vorratHuelle(flaeche, 0, -3, 3, 0.25); }},
             {"Anzahl", [=] { return vorratHuelle(flaeche, 0, -3, 2, 0.5); }},
         }},
        {"Pole",
         {
             {"Grundfall", [=] { return vorratPole(polterm, -3, 3); }},
             {"Term", [=] { return vorratPole("1/(x+" + konstanteA + "+0.03)", -3, 3); }},
             {"Konstante", [=] { return vorratPole(polterm, -3, 3, "2"); }},
             {"Anfang", [=] { return vorratPole(polterm, 1.5, 3); }},
             {"Ende", [=] { return vorratPole(polterm, -3, 0.5); }},
         }},
    };
}

} // namespace

// Each field of each kept kind changed alone gives what a fresh computation
// gives, with the keeper holding the base and every other change meanwhile,
// in either order: a key that leaves a field out finds the result of
// another call.
TEST_F(Ergebnisvorraete, JedesFeldGehoertZumSchluessel)
{
    for (const Vorratsart& art : vorratsarten()) {
        SCOPED_TRACE(art.art);
        std::vector<std::string> frisch;
        for (const VorratAufruf& a : art.aufrufe) {
            ergebnisseVergessen();
            frisch.push_back(a.rechnen());
        }
        // Each change changes the result, or the row would show nothing.
        for (size_t i = 1; i < frisch.size(); ++i)
            EXPECT_NE(frisch[i], frisch[0]) << art.aufrufe[i].feld;

        ergebnisseVergessen();
        std::vector<size_t> folge(frisch.size());
        for (size_t i = 0; i < folge.size(); ++i)
            folge[i] = i;
        for (int runde = 0; runde < 2; ++runde) {
            for (size_t i : folge) {
                SCOPED_TRACE(art.aufrufe[i].feld);
                EXPECT_EQ(art.aufrufe[i].rechnen(), frisch[i]);
            }
            std::reverse(folge.begin(), folge.end());
        }
    }
}

// A keeper that ends leaves the list of keepers: emptying every keeper
// afterwards reaches only those that are left.
TEST_F(Ergebnisvorraete, EinEndenderVorratVerlaesstDieListe)
{
    const std::vector<Vorratsbasis*> vorher = Vorratsbasis::alle();
    {
        Ergebnisvorrat<int, int> kurz(4);
        EXPECT_EQ(*kurz.holen(1, [] { return 7; }), 7);
        EXPECT_NE(std::find(Vorratsbasis::alle().begin(), Vorratsbasis::alle().end(), &kurz),
                  Vorratsbasis::alle().end());
    }
    EXPECT_EQ(Vorratsbasis::alle(), vorher);
    ergebnisseVergessen();
}

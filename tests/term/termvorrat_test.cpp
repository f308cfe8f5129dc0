// The store of prepared terms: a term taken from it must behave exactly as
// the same text prepared afresh, however often the machine has prepared and
// evaluated other terms in between.
#include "term/TermAuswerten.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace {

const char* const kTerme[] = {
    "3x^3 - 2x^2 + x - 5", "(x^2+1)/(x-3)", "sin(30)+x", "ln(x)", "1/x", "2*-x", "", "7", "x", "sqr(x)*abs(x)",
    "e^(-x^2/2)", "x mod 3", "t^2",
};

std::vector<double> stellen()
{
    std::vector<double> xs;
    for (int i = 0; i < 300; ++i)
        xs.push_back(-5 + i / 30.0);
    xs.push_back(INFINITY);
    return xs;
}

// What a machine gives for the current term: its texts and its values at the
// points, one by one and as a block, in radians and degrees.
struct Abdruck {
    std::string tokenterm, platzterm;
    std::vector<std::uint64_t> werte;

    explicit Abdruck(kx::TermMaschine& m) : tokenterm(m.tokenterm()), platzterm(m.platzterm())
    {
        for (bool grad : {false, true}) {
            std::vector<double> xy = stellen();
            for (double x : xy) {
                bool fehler = false;
                const double w = m.wert(x, grad, fehler);
                werte.push_back(fehler ? 1 : std::bit_cast<std::uint64_t>(w));
            }
            m.werte(xy, grad);
            for (double v : xy)
                werte.push_back(std::isnan(v) ? 1 : std::bit_cast<std::uint64_t>(v));
        }
    }
    bool operator==(const Abdruck&) const = default;
};

TEST(Termvorrat, WieFrischVorbereitet)
{
    kx::Termvorrat vorrat;
    kx::TermMaschine maschine;
    // Twice round: the first fills the store, the second takes every term
    // from it after all the others have been prepared and evaluated.
    for (int runde = 0; runde < 2; ++runde) {
        for (const char* text : kTerme) {
            kx::TermMaschine frisch;
            const std::string token = frisch.vorbereiten(text);
            EXPECT_EQ(vorrat.vorbereiten(maschine, text), token) << text;
            EXPECT_TRUE(Abdruck(maschine) == Abdruck(frisch)) << text << " round " << runde;
        }
    }
    EXPECT_EQ(vorrat.groesse(), std::size(kTerme));
    vorrat.leeren();
    EXPECT_EQ(vorrat.groesse(), 0u);
}

TEST(Termvorrat, BegrenztAufDieZuletztGebrauchten)
{
    kx::Termvorrat vorrat(3);
    kx::TermMaschine maschine;
    for (const char* text : {"x+1", "x+2", "x+3", "x+1", "x+4", "x+5", "x+1"}) {
        vorrat.vorbereiten(maschine, text);
        EXPECT_LE(vorrat.groesse(), 3u);
        kx::TermMaschine frisch;
        frisch.vorbereiten(text);
        EXPECT_TRUE(Abdruck(maschine) == Abdruck(frisch)) << text;
    }
    EXPECT_EQ(vorrat.groesse(), 3u);
}

// A machine that holds a term from the store keeps it (and its block plan)
// when the store is asked for the same text again; whatever changed the
// machine in between by another way must not survive that.
TEST(Termvorrat, WiederDerselbeTextNachAnderenAenderungen)
{
    kx::Termvorrat vorrat;
    kx::Termvorrat andererVorrat;
    kx::TermMaschine maschine;
    const char* const text = "3x^3 - 2x^2 + x - 5";
    kx::TermMaschine frisch;
    frisch.vorbereiten(text);
    const Abdruck soll(frisch);

    kx::TermMaschine fremd;
    fremd.vorbereiten("sin(x)");
    const kx::VorbereiteterTerm anderer = fremd.vorbereitet();
    struct Aenderung {
        const char* name;
        void (*machen)(kx::TermMaschine&, kx::Termvorrat&, const kx::VorbereiteterTerm&);
    };
    const Aenderung aenderungen[] = {
        {"nothing (evaluated only)", [](kx::TermMaschine&, kx::Termvorrat&, const kx::VorbereiteterTerm&) {}},
        {"literal left open and set", [](kx::TermMaschine& m, kx::Termvorrat&, const kx::VorbereiteterTerm&) {
             m.vorbereitenOffen("3x^3 - 2x^2 + x - 5", {2, 3});
             m.offenSetzen(7);
         }},
        {"prepared directly", [](kx::TermMaschine& m, kx::Termvorrat&, const kx::VorbereiteterTerm&) {
             m.vorbereiten("x^2");
         }},
        {"another term taken over", [](kx::TermMaschine& m, kx::Termvorrat&, const kx::VorbereiteterTerm& t) {
             m.uebernehmen(t);
         }},
        {"the same text from another store", [](kx::TermMaschine& m, kx::Termvorrat& v, const kx::VorbereiteterTerm&) {
             v.vorbereiten(m, "x+1");
         }},
        {"replaced by a fresh machine", [](kx::TermMaschine& m, kx::Termvorrat&, const kx::VorbereiteterTerm&) {
             m = kx::TermMaschine{};
         }},
    };
    for (const Aenderung& a : aenderungen) {
        EXPECT_EQ(vorrat.vorbereiten(maschine, text), frisch.tokenterm()) << a.name;
        EXPECT_TRUE(Abdruck(maschine) == soll) << "before: " << a.name;
        a.machen(maschine, andererVorrat, anderer);
        EXPECT_EQ(vorrat.vorbereiten(maschine, text), frisch.tokenterm()) << a.name;
        EXPECT_TRUE(Abdruck(maschine) == soll) << "after: " << a.name;
    }
    // A copy of a machine holding the entry holds it as well.
    kx::TermMaschine kopie = maschine;
    EXPECT_EQ(vorrat.vorbereiten(kopie, text), frisch.tokenterm());
    EXPECT_TRUE(Abdruck(kopie) == soll);
}

// One machine switching between many terms through stores: every term it is
// given must evaluate as on a fresh machine, whichever terms it held in
// between, however the stores changed (emptied, entries pushed out and
// prepared again under new numbers, a second store), and whatever the machine
// was made to do by other ways in between. More terms than a machine keeps
// states of, and terms with few and many rows in their block plans, so that
// a state taken back for the wrong term shows in the values.
TEST(Termvorrat, WechselZwischenVielenTermen)
{
    std::vector<std::string> texte(std::begin(kTerme), std::end(kTerme));
    for (int i = 1; i <= 30; ++i)
        texte.push_back(std::to_string(i) + "*x^" + std::to_string(i % 5) + "+" + std::to_string(i) + "/(x-" +
                        std::to_string(i % 7) + ")" + (i % 3 ? "" : "*sin(" + std::to_string(i) + "x)"));
    texte.push_back("((((x+1)*(x+2)+3)*(x+4)+5)*(x+6)+7)/((x-1)*(x-2)*(x-3)*(x-4)+8)");
    std::vector<Abdruck> soll;
    for (const std::string& t : texte) {
        kx::TermMaschine frisch;
        frisch.vorbereiten(t);
        soll.emplace_back(frisch);
    }

    kx::Termvorrat vorrat;
    kx::Termvorrat klein(5); // pushes entries out all the time
    kx::Termvorrat zweiter;
    kx::TermMaschine maschine;
    struct Zwischenschritt {
        const char* name;
        void (*machen)(kx::TermMaschine&, kx::Termvorrat&);
    };
    const Zwischenschritt zwischen[] = {
        {"nothing", [](kx::TermMaschine&, kx::Termvorrat&) {}},
        {"store emptied", [](kx::TermMaschine&, kx::Termvorrat& v) { v.leeren(); }},
        {"prepared directly", [](kx::TermMaschine& m, kx::Termvorrat&) { m.vorbereiten("x^3-2"); }},
        {"literals left open and set", [](kx::TermMaschine& m, kx::Termvorrat&) {
             m.vorbereitenOffen("2*x+3", {2, 3});
             m.offenSetzen(5);
             std::vector<double> xy = {1, 2, 3};
             m.werte(xy);
         }},
        {"copied from another machine", [](kx::TermMaschine& m, kx::Termvorrat&) {
             kx::TermMaschine andere;
             andere.vorbereiten("cos(x)");
             m = andere;
         }},
        {"replaced by a fresh machine", [](kx::TermMaschine& m, kx::Termvorrat&) { m = kx::TermMaschine{}; }},
    };
    // Rounds over the first 20 terms (fewer than the machine keeps, so it
    // switches between kept states) and over all (more, so that states make
    // room), through one store, then alternately through the others.
    for (const Zwischenschritt& z : zwischen) {
        for (int runde = 0; runde < 5; ++runde) {
            const std::size_t n = runde == 2 || runde == 3 ? texte.size() : 20;
            for (std::size_t i = 0; i < n; ++i) {
                const std::size_t k = runde == 3 ? n - 1 - i : i;
                kx::Termvorrat& v = runde < 3 ? vorrat : (i % 2 ? klein : zweiter);
                v.vorbereiten(maschine, texte[k]);
                EXPECT_TRUE(Abdruck(maschine) == soll[k]) << texte[k] << " after " << z.name << ", round " << runde;
                if (i % 7 == 3) {
                    z.machen(maschine, i % 2 ? vorrat : klein);
                    v.vorbereiten(maschine, texte[k]);
                    EXPECT_TRUE(Abdruck(maschine) == soll[k]) << texte[k] << " right after " << z.name;
                }
            }
        }
    }
}

} // namespace

// The shared evaluator keeps its prepared texts too: a call of mode 0, 2 or 3
// with a text seen before must answer as the first call with that text did.
TEST(Termvorrat, GemeinsamerAuswerterBleibtGleich)
{
    struct Antwort {
        std::string term;
        std::uint64_t wert;
        int flag;
        double x;
        bool operator==(const Antwort&) const = default;
    };
    auto rufen = [](const char* text, int modus, double x) {
        std::string t = text;
        const double w = kx::TermAuswerten(t, x, modus);
        return Antwort{t, std::bit_cast<std::uint64_t>(w), kx::termZustand().fehlerFlag, x};
    };
    const char* texte[] = {"x^2-1", "sin(x)", "1/x", "ln(x)", "2+*3", "", "sqr(-1)"};
    const double stellen[] = {0, 0.5, -2, 30};
    std::vector<Antwort> erste;
    kx::termZustandZuruecksetzen();
    for (int runde = 0; runde < 2; ++runde) {
        size_t i = 0;
        for (const char* text : texte)
            for (int modus : {kx::Vorbereiten, kx::VorbereitenAuswerten, kx::VorbereitenAuswertenGrad})
                for (double x : stellen) {
                    const Antwort a = rufen(text, modus, x);
                    // Mode 1 evaluates what the call before left current.
                    const Antwort b = rufen("unbenutzt", kx::Auswerten, x);
                    if (runde == 0) {
                        erste.push_back(a);
                        erste.push_back(b);
                    } else {
                        EXPECT_TRUE(a == erste[i]) << text << " mode " << modus << " x " << x;
                        EXPECT_TRUE(b == erste[i + 1]) << text << " mode 1 after it, x " << x;
                    }
                    i += 2;
                }
    }
    // The faulty and the good answers are those of a fresh machine.
    kx::TermMaschine frisch;
    frisch.vorbereiten("1/x");
    bool fehler = false;
    EXPECT_EQ(rufen("1/x", kx::VorbereitenAuswerten, 4).wert, std::bit_cast<std::uint64_t>(frisch.wert(4, false, fehler)));
    const Antwort null = rufen("1/x", kx::VorbereitenAuswerten, 0);
    EXPECT_EQ(null.flag, -1);
    EXPECT_EQ(null.x, 1000);
    EXPECT_EQ(rufen("2+*3", kx::VorbereitenAuswerten, 1).flag, -1);
    EXPECT_EQ(rufen("x", kx::Vorbereiten, 1).flag, 0);
}

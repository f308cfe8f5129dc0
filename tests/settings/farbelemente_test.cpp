// The one table of colour elements against the profile: every element's
// channels sit at its items, and the trees hold what they should.
#include "settings/Farbelemente.h"
#include "shell/Profil.h"
#include "testhilfe.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace kx;

namespace {

TEST(Farbelemente, KanaeleStehenAnIhrenProfileintraegen)
{
    const auto elemente = farbelemente();
    ASSERT_EQ(elemente.size(), 47u);
    // Each element gets its own three values, so a wrong variable or a wrong
    // item shows as a mismatch.
    ShellZustand z;
    standardProfilSetzen(z);
    int wert = 1;
    for (const Farbelement& e : elemente) {
        z.*(e.farbe) = {wert, wert + 1, wert + 2};
        wert += 3;
    }
    const std::vector<std::string> zeilen = profilZeilen(z);
    std::set<int> belegt;
    wert = 1;
    for (const Farbelement& e : elemente) {
        SCOPED_TRACE(e.schluessel);
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(zeilen[size_t(e.profilEintrag + k - 1)], " " + std::to_string(wert + k) + " ");
            EXPECT_TRUE(belegt.insert(e.profilEintrag + k).second);
        }
        // The variant channels are the items 174 to 188.
        EXPECT_EQ(e.variante, e.profilEintrag >= 174);
        wert += 3;
    }
    // 42 to 188 without the six reserves 75 to 80.
    EXPECT_EQ(belegt.size(), size_t(188 - 42 + 1 - 6));
    EXPECT_EQ(*belegt.begin(), 42);
    EXPECT_EQ(*belegt.rbegin(), 188);
}

TEST(Farbelemente, SchluesselUndGruppen)
{
    std::set<std::string> schluessel;
    std::set<std::string> gruppen;
    for (const Farbgruppe& g : farbgruppen()) {
        if (g.eltern) {
            EXPECT_TRUE(gruppen.count(g.eltern)) << g.schluessel;
        }
        EXPECT_TRUE(gruppen.insert(g.schluessel).second);
    }
    int englisch = 0;
    for (const Farbelement& e : farbelemente()) {
        EXPECT_TRUE(schluessel.insert(e.schluessel).second) << e.schluessel;
        EXPECT_TRUE(gruppen.count(e.gruppe)) << e.schluessel;
        englisch += e.textEn ? 1 : 0;
    }
    EXPECT_EQ(englisch, 44);
}

TEST(Farbelemente, TexteFindenIhrElement)
{
    const struct {
        const char* text;
        Farbe ShellZustand::*farbe;
    } faelle[] = {
        {"Koordinatensystem", &ShellZustand::farbeKoordinatensystem},
        {"Grid", &ShellZustand::farbeRaster},
        {"Vectors z-Axise", &ShellZustand::farbeVektorAchseZ},
        {"Hülle neue Tangente", &ShellZustand::farbeHuelleNeu},
        {"Ergebnisse", &ShellZustand::farbeErgebnisse},
        {"Seite gestalten", &ShellZustand::farbeSeite},
        {"Labels", &ShellZustand::farbeBeschriftung},
    };
    for (const auto& f : faelle) {
        const Farbelement* e = farbelementMitText(QString::fromUtf8(f.text));
        ASSERT_NE(e, nullptr) << f.text;
        EXPECT_EQ(e->farbe, f.farbe) << f.text;
    }
    // Group captions name no element.
    for (const char* t : {"Koordinatensystem ", "Funktionen mit Paramter", "Sonstige", "Others", ""})
        EXPECT_EQ(farbelementMitText(QString::fromUtf8(t)), nullptr) << t;
}

} // namespace

// The words a window shows beside the last point of a compass search: every
// way the search ends, for each thing it looks for, in German and English.
#include "analysis/Kompasssuche.h"

#include "testhilfe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

using kx::Kompassende;
using kx::Kompassstand;
using kx::Kompassziel;

namespace {

struct Endfall {
    Kompassende ende;
    Kompassziel ziel;
    const char* deutsch;
    const char* englisch;
    // The height (the error, for a system) of the last point; no value
    // where the start had none.
    bool gueltig = true;
    double z = 0.5;
    bool unterlauf = false;
    // 0 lies within the heights' change at the last step.
    bool nullImSchritt = false;
};

} // namespace

// Each ending of the search for each goal is a row; a system's point whose
// error is 0 solves it whatever the ending, unless the 0 is an underflow, and
// so does a found least error with 0 within the last step.
// The step's box is named by the caption the window gives (here "Schritt").
TEST(Kompassende, JedesEndeInDenWortenSeinesZiels)
{
    using enum Kompassende;
    using enum Kompassziel;
    const char* abbruchDe = "Abbruch nach 100 Schritten am gezeigten Punkt";
    const char* abbruchEn = "stopped after 100 steps at the point shown";
    const char* schrittDe = "der Schritt bewegt den Punkt nicht: unter „Schritt“ einen größeren eingeben";
    const char* schrittEn = "the step does not move the point: enter a larger one under \"Schritt\"";
    const Endfall faelle[] = {
        {Extremum, Minimum, "", ""},
        {Extremum, Maximum, "", ""},
        {Extremum, Loesung, "keine Lösung gefunden (der Fehler ist hier am kleinsten)",
         "no solution found (the error is smallest here)"},
        {Extremum, Loesung, "", "", true, 0.0},
        // A rounding rest of the steps beside a solution, and a least error
        // far above what the last step changes.
        {Extremum, Loesung, "", "", true, 1e-14, false, true},
        {Extremum, Loesung, "keine Lösung gefunden (der Fehler ist hier am kleinsten)",
         "no solution found (the error is smallest here)", true, 5e-11, false, false},
        {Angehalten, Minimum, "", ""},
        {Angehalten, Maximum, "", ""},
        {Angehalten, Loesung, "", ""},
        {OhneWert, Minimum, "", "", false},
        {OhneWert, Maximum, "", "", false},
        {OhneWert, Loesung, "", "", false},
        {SchrittNull, Minimum, schrittDe, schrittEn},
        {SchrittNull, Maximum, schrittDe, schrittEn},
        {SchrittNull, Loesung, schrittDe, schrittEn},
        {Ausgeschoepft, Minimum, abbruchDe, abbruchEn},
        {Ausgeschoepft, Maximum, abbruchDe, abbruchEn},
        {Ausgeschoepft, Loesung, abbruchDe, abbruchEn},
        {Ausgeschoepft, Loesung, "", "", true, 0.0},
        {BessererNachbar, Minimum, "kein Extremum gefunden (ein Nachbarpunkt liegt tiefer)",
         "no extremum found (a neighbouring point lies lower)"},
        {BessererNachbar, Maximum, "kein Extremum gefunden (ein Nachbarpunkt liegt höher)",
         "no extremum found (a neighbouring point lies higher)"},
        {BessererNachbar, Loesung, "keine Lösung gefunden (ein Nachbarpunkt hat einen kleineren Fehler)",
         "no solution found (a neighbouring point has a smaller error)"},
        {NachbarOhneWert, Minimum, "kein Extremum gefunden (ein Nachbarpunkt hat keinen Wert)",
         "no extremum found (a neighbouring point has no value)"},
        {NachbarOhneWert, Maximum, "kein Extremum gefunden (ein Nachbarpunkt hat keinen Wert)",
         "no extremum found (a neighbouring point has no value)"},
        {NachbarOhneWert, Loesung, "keine Lösung gefunden (die Gleichungen haben an einem Nachbarpunkt keinen Wert)",
         "no solution found (the equations have no value at a neighbouring point)"},
        {PolOderSprung, Minimum, "kein Extremum gefunden (Polstelle oder Sprung)", "no extremum found (pole or jump)"},
        {PolOderSprung, Maximum, "kein Extremum gefunden (Polstelle oder Sprung)", "no extremum found (pole or jump)"},
        {PolOderSprung, Loesung, "keine Lösung gefunden (Polstelle oder Sprung)", "no solution found (pole or jump)"},
        {Zahlenbereich, Minimum, "kein Extremum gefunden (die Werte verlassen hier den Zahlenbereich)",
         "no extremum found (the values leave the range of numbers here)"},
        {Zahlenbereich, Maximum, "kein Extremum gefunden (die Werte verlassen hier den Zahlenbereich)",
         "no extremum found (the values leave the range of numbers here)"},
        {Zahlenbereich, Loesung, "keine Lösung gefunden (die Werte verlassen hier den Zahlenbereich)",
         "no solution found (the values leave the range of numbers here)", true, 0.0, true},
        {WerteStehen, Minimum, "kein Extremum gefunden (die Werte ändern sich hier nicht mehr)",
         "no extremum found (the values no longer change here)"},
        {WerteStehen, Maximum, "kein Extremum gefunden (die Werte ändern sich hier nicht mehr)",
         "no extremum found (the values no longer change here)"},
        {WerteStehen, Loesung, "keine Lösung gefunden (der Fehler ändert sich hier nicht mehr)",
         "no solution found (the error no longer changes here)"},
    };
    // Every ending (WerteStehen is the last) with every goal has a row.
    for (int e = 0; e <= int(WerteStehen); ++e)
        for (const Kompassziel ziel : {Minimum, Maximum, Loesung})
            EXPECT_TRUE(std::any_of(std::begin(faelle), std::end(faelle),
                                    [&](const Endfall& f) { return int(f.ende) == e && f.ziel == ziel; }))
                << "no row for ending " << e << " and goal " << int(ziel);
    for (const bool englisch : {false, true}) {
        for (const Endfall& f : faelle) {
            SCOPED_TRACE(std::string(englisch ? "english: " : "german: ") + std::to_string(int(f.ende)) + " / "
                         + std::to_string(int(f.ziel)) + " z " + std::to_string(f.z));
            Kompassstand st;
            st.ende = f.ende;
            st.gueltig = f.gueltig;
            st.z = f.z;
            st.unterlauf = f.unterlauf;
            st.nullImSchritt = f.nullImSchritt;
            EXPECT_EQ(kx::kompassendeText(st, {.durchlaeufe = 100}, f.ziel, QStringLiteral("Schritt"), englisch),
                      QString::fromUtf8(englisch ? f.englisch : f.deutsch));
        }
    }
}

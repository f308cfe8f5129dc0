/*
 * Builds on the analysis fixture: each test starts with the type register reset and the curve
 * kinds entered again, both counters emptied, and hooks installed; TearDown removes the hooks
 * before the base teardown runs.
 */
#pragma once
// The analysis fixture with the curve windows entered, the beeps and the
// message boxes counted instead of shown.
#include "analysis/analyse_testhilfe.h"
#include "curves/KurvenFenster.h"
#include "shell/Piepser.h"
#include "shell/Rueckfrage.h"

#include <QMessageBox>
#include <QString>
#include <vector>

namespace kxtest {

class KurvenTest : public AnalyseTest {
protected:
    void SetUp() override
    {
        AnalyseTest::SetUp();
        kx::Artregister::instanz().zuruecksetzen();
        kx::kurvenFensterEintragen();
        kx::kurvenArtenEintragen();
        piepser = 0;
        meldungen.clear();
        kx::setzePiepser([this] { ++piepser; });
        // Each box is answered Ok without being shown, and its text is kept for the test to
        // compare.
        kx::setzeNachrichtenersatz([this](QMessageBox& box) {
            meldungen.push_back(box.text());
            return QMessageBox::Ok;
        });
        tafel = kx::Form59::laden();
        // Only box 1 of the four ends up ticked; boxes 2 to 4 are set unticked.
        for (int s = 1; s <= 4; ++s)
            tafel->setzeAngehakt(s, s == 1);
    }
    void TearDown() override
    {
        // Empty functions remove the hooks, so no lambda holding this outlives the fixture.
        kx::setzePiepser({});
        kx::setzeNachrichtenersatz({});
        AnalyseTest::TearDown();
    }

    template <class T> T* oeffnen(const char* name)
    {
        // Gives null when the activated window is not a T.
        return qobject_cast<T*>(kx::Fensterregister::instanz().aktivieren(QString::fromUtf8(name)));
    }
    static const kx::Zelle& feld(int s, int k, int f) { return kx::blattZustand().blattObjekte.feld(s, k, f); }
    static int anzahl(int s) { return kx::blattZustand().blattObjekte.anzahl(s); }

    kx::Form59* tafel = nullptr;
    int piepser = 0;
    std::vector<QString> meldungen;
};

} // namespace kxtest

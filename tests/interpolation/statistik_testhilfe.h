#pragma once
// A clean program state for the interpolation, value-table and distribution
// windows: the analysis test's sheets, input bar and registry, these
// windows registered, a recording canvas available as a target, beeps and
// message boxes counted instead of shown.
#include "analysis/analyse_testhilfe.h"
#include "curves/Statistikfenster.h"
#include "render/Canvas.h"
#include "shell/Piepser.h"
#include "shell/Rueckfrage.h"

#include <QMessageBox>

namespace kxtest {

class StatistikTest : public AnalyseTest {
protected:
    void SetUp() override
    {
        AnalyseTest::SetUp();
        kx::statistikFensterEintragen();
        kx::statistikArtenEintragen();
        if (kx::Form59* t = kx::Form59::laden())
            for (int s = 1; s <= 4; ++s)
                t->setzeAngehakt(s, false);
        piepser = 0;
        kx::setzePiepser([this] { ++piepser; });
        meldungen.clear();
        antwort = QMessageBox::Yes;
        kx::setzeNachrichtenersatz([this](QMessageBox& box) {
            meldungen << box.windowTitle() + "|" + box.text();
            return antwort;
        });
    }
    void TearDown() override
    {
        kx::setzeNachrichtenersatz({});
        kx::setzePiepser({});
        kx::renderZustand().ziele.abmelden(&aufzeichnung);
        AnalyseTest::TearDown();
    }

    static kx::Form59* tafel() { return kx::Form59::laden(); }

    // The recording canvas as target z (the sheet's own canvas steps aside).
    void aufzeichnen(kx::Zeichenziel z)
    {
        kx::renderZustand().ziele.anmelden(z, &aufzeichnung);
    }
    std::vector<kx::AufzeichnungsCanvas::Eintrag> linien(const QColor& farbe) const
    {
        std::vector<kx::AufzeichnungsCanvas::Eintrag> v;
        for (const auto& e : aufzeichnung.nur(kx::AufzeichnungsCanvas::Art::Linie))
            if (e.farbe == farbe)
                v.push_back(e);
        return v;
    }

    kx::AufzeichnungsCanvas aufzeichnung;
    int piepser = 0;
    QStringList meldungen;
    QMessageBox::StandardButton antwort = QMessageBox::Yes;
};

} // namespace kxtest

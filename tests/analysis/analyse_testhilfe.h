#pragma once
// A clean analysis subsystem for each test: the sheets of the sheet tests,
// the input bar, the shell's and the analysis windows in the registry, and
// the drawing buttons' plot procedures recorded.
#include "analysis/Ableitung.h"
#include "analysis/AnalyseFenster.h"
#include "analysis/Form10.h"
#include "analysis/Themenfenster.h"
#include "exchange/Austauschprotokoll.h"
#include "sheets/Form59.h"
#include "sheets/blatt_testhilfe.h"
#include "shell/Piepser.h"
#include "shell/Rueckfrage.h"
#include "shell/ShellFenster.h"
#include "termui/TermFenster.h"
#include "testhilfe.h"

#include <QApplication>
#include <QLocale>
#include <QMessageBox>
#include <QMouseEvent>
#include <QWidget>

#include <string>
#include <vector>

namespace kxtest {

struct Plotaufruf {
    std::string art;           // "FX", "FX1", "FX2", "INV"
    std::string term;
    QString beschriftung;
    kx::Farbe farbe;
};

inline std::vector<Plotaufruf>& plotaufrufe()
{
    static std::vector<Plotaufruf> v;
    return v;
}

template <const char* Art>
void plotAufzeichnen(std::string& term, const QString& beschriftung, int r, int g, int b)
{
    plotaufrufe().push_back({Art, term, beschriftung, {r, g, b}});
}

inline constexpr char kFX[] = "FX";
inline constexpr char kFX1[] = "FX1";
inline constexpr char kFX2[] = "FX2";
inline constexpr char kINV[] = "INV";

// A mouse button goes down and up again over the widget.
inline void mausKlick(QWidget* w, Qt::MouseButton knopf)
{
    const QPointF p(4, 4);
    QMouseEvent runter(QEvent::MouseButtonPress, p, w->mapToGlobal(p), knopf, knopf, Qt::NoModifier);
    QApplication::sendEvent(w, &runter);
    QMouseEvent hoch(QEvent::MouseButtonRelease, p, w->mapToGlobal(p), knopf, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &hoch);
}

inline bool sichtbar(const QString& name)
{
    QWidget* w = kx::Fensterregister::instanz().offen(name);
    return w && w->isVisible();
}

class AnalyseTest : public BlattTest {
protected:
    void SetUp() override
    {
        BlattTest::SetUp();
        kx::analyseZustandZuruecksetzen();
        kx::shellFensterEintragen();
        kx::termFensterEintragen();
        kx::analyseFensterEintragen();
        kx::analyseArtenEintragen();
        kx::ShellZustand& sh = kx::shellZustand();
        sh.farbeGraph = {10, 20, 30};
        sh.farbeAbleitung1 = {40, 50, 60};
        sh.farbeAbleitung2 = {70, 80, 90};
        sh.farbeUmkehrfunktion = {100, 110, 120};
        plotaufrufe().clear();
        // Requests to sibling programs start clean; their messages are recorded.
        kx::Austauschprotokoll::instanz().zuruecksetzen();
        meldungen.clear();
        kx::setzeAbleitungsmeldung([this](const QString& text) { meldungen.push_back(text); });
        kx::Form10::setzePlotprozeduren(
            {plotAufzeichnen<kFX>, plotAufzeichnen<kFX1>, plotAufzeichnen<kFX2>, plotAufzeichnen<kINV>});
    }

    void TearDown() override
    {
        kx::Form10::setzePlotprozeduren(kx::Form10::standardPlotprozeduren());
        BlattTest::TearDown();
        kx::Austauschprotokoll::instanz().zuruecksetzen();
        kx::setzeAbleitungsmeldung(nullptr);
        kx::analyseZustandZuruecksetzen();
    }

    std::vector<QString> meldungen;

    kx::Form10* form10Oeffnen()
    {
        return qobject_cast<kx::Form10*>(kx::Fensterregister::instanz().aktivieren(QStringLiteral("Form10")));
    }
};

// For the tool windows: German number texts, beeps counted, message boxes
// answered at once with their texts kept, and the sheet panel loaded with no
// sheet ticked.
class WerkzeugfensterTest : public AnalyseTest {
protected:
    void SetUp() override
    {
        AnalyseTest::SetUp();
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        kx::setzePiepser([this] { ++piepser; });
        kx::setzeNachrichtenersatz([this](QMessageBox& box) {
            meldungen.push_back(box.text());
            return QMessageBox::Ok;
        });
        tafel = kx::Form59::laden();
        for (int s = 1; s <= 4; ++s)
            tafel->setzeAngehakt(s, false);
    }
    void TearDown() override
    {
        QLocale::setDefault(QLocale(QLocale::C));
        kx::setzePiepser({});
        kx::setzeNachrichtenersatz({});
        AnalyseTest::TearDown();
    }
    template <class T> T* oeffnen(const char* name)
    {
        return qobject_cast<T*>(kx::Fensterregister::instanz().aktivieren(QString::fromUtf8(name)));
    }

    kx::Form59* tafel = nullptr;
    int piepser = 0;
    // The texts of the message boxes shown.
    std::vector<QString> meldungen;
};

} // namespace kxtest

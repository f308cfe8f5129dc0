#include "analysis/AnalyseFenster.h"

#include "analysis/Form10.h"
#include "analysis/Form21.h"
#include "shell/Fensterregister.h"

namespace kx {

namespace {

struct Platzhalter {
    const char* name;
    const char* titel;
    const char* fokus;
    const char* thema;
};

// The windows the window for arbitrary functions opens. Each one that no
// subsystem has entered yet opens as an empty child window with its caption
// until it is built; a real entry made earlier is left alone.
constexpr Platzhalter platzhalter[] = {
    {"Form20", "Kurzinfo", "", ""},
    {"Form22", "Extrema", "", "EXTREM"},
    {"Form23", "Nullstellen", "", "NS"},
    {"Form25", "Wendepunkte", "", "WDP"},
    {"Form13", "Wertetabelle", "", "WTB"},
    {"Form26", "Integral", "", "INTEGRAL"},
    {"Form27", "Asymptoten", "", "ASYM"},
    {"Form28", "H\u00FClle", "", "H\u00DCLLE"},
    {"Form38", "Tangente/Normale", "", "TANGENTE"},
    {"Form55", "Symmetrie", "", "SYMMETRIE"},
    {"Form58", "Polstellen", "", "POLSTELLE"},
    {"Form71", "Definitionsbereich", "", ""},
    {"Form73", "Rotationsk\u00F6rper", "", ""},
    {"Form82", "f(x) und g(x)", "", ""},
    {"Form85", "f(x)", "Text1", ""},
    // Windows of other subsystems that the sheet buttons and the tools open.
    {"Form29", "Zwischenablage", "", ""},
    {"ablage", "Ablage", "", ""},
    {"farbe", "", "", ""},
    {"Stamm", "Stammfunktion", "", ""},
};

} // namespace

void analyseFensterEintragen()
{
    Fensterregister& reg = Fensterregister::instanz();
    for (const Platzhalter& p : platzhalter) {
        const QString name = QString::fromUtf8(p.name);
        if (reg.bekannt(name))
            continue;
        Fenstereintrag e;
        e.name = name;
        e.titelDe = QString::fromUtf8(p.titel);
        e.fokus = QString::fromUtf8(p.fokus);
        e.hilfeThema = QString::fromUtf8(p.thema);
        reg.eintragen(e);
    }

    Fenstereintrag form10;
    form10.name = QStringLiteral("Form10");
    form10.titelDe = QStringLiteral("beliebig");
    form10.titelEn = QStringLiteral("Arbitrary");
    form10.fokus = QStringLiteral("Command1");
    form10.hilfeThema = QStringLiteral("BELIEB");
    form10.fabrik = []() -> QWidget* { return new Form10; };
    reg.eintragen(form10);
    reg.eintragen(form21Eintrag());
}

} // namespace kx

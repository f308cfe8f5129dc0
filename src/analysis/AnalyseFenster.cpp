/*
 * Fills the window registry and the record-kind registry for function analysis.
 * analyseFensterEintragen first enters a bare entry (caption, focus control, help topic) for each
 * table name the registry does not know yet. fensterBauen then gives factories to the windows
 * built so far by copying their registered entries, so the caption and help topic entered before
 * are kept. Form10 and the two area windows get whole entries of their own, and the entries of
 * Form21, the function windows and the report Form20 come last. The table loop must run before the
 * fensterBauen calls, because each of those calls reads an entry that must already exist.
 */
#include "analysis/AnalyseFenster.h"

#include "analysis/Asymptoten.h"
#include "analysis/Eingabeterm.h"
#include "analysis/Form10.h"
#include "analysis/Form20.h"
#include "analysis/Form21.h"
#include "analysis/Form26.h"
#include "analysis/Form27.h"
#include "analysis/Form28.h"
#include "analysis/Form38.h"
#include "analysis/Form55.h"
#include "analysis/Form58.h"
#include "analysis/Form71.h"
#include "analysis/Form73.h"
#include "analysis/Form81.h"
#include "analysis/Form82.h"
#include "analysis/Form85.h"
#include "analysis/Form86.h"
#include "analysis/Funktionsfenster.h"
#include "analysis/Polstellen.h"
#include "analysis/Rotationskoerper.h"
#include "analysis/Suchfenster.h"
#include "sheets/BlattNeuZeichnen.h"
#include "shell/Form72.h"
#include "shell/Fensterregister.h"

namespace kx {

namespace {

// One table row: each text becomes the like-named field of a Fenstereintrag, and an empty text
// leaves that field empty.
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
    {"Form82", "f(x) und g(x)", "Text2", ""},
    {"Form85", "f(x)", "Text1", ""},
    // Windows of other subsystems that the sheet buttons and the tools open.
    {"Form29", "Zwischenablage", "", ""},
    {"ablage", "Ablage", "", ""},
    {"farbe", "", "", ""},
    {"Stamm", "Stammfunktion", "", ""},
    {"DreiD", "3D-Grafik", "", ""},
};

// The windows built so far, entered over their placeholders.
void fensterBauen(Fensterregister& reg, const char* name, std::function<QWidget*()> fabrik)
{
    // The looked-up entry is dereferenced without a check, so the name must be registered already;
    // the copy keeps its caption, focus and help topic, and only the factory is replaced before
    // the entry goes in again under the same name.
    Fenstereintrag e = *reg.eintrag(QString::fromUtf8(name));
    e.fabrik = std::move(fabrik);
    reg.eintragen(e);
}

} // namespace

void analyseArtenEintragen()
{
    // Rotation and pole records are costed by counting through their own cost functions; an
    // asymptote has a fixed cost.
    Artregister& arten = Artregister::instanz();
    arten.artEintragen(Objektart::ROTATION, rotationWiedergeben, Artkosten::gezaehlt(rotationObjektKosten));
    // An asymptote is a line; its search takes the pixel columns of the
    // picture.
    arten.artEintragen(Objektart::ASYM, asymptoteWiedergeben, Artkosten::fest());
    arten.artEintragen(Objektart::POL, polstellenWiedergeben, Artkosten::gezaehlt(polstellenObjektKosten));
}

void analyseFensterEintragen()
{
    Fensterregister& reg = Fensterregister::instanz();
    // A name the registry already knows is skipped, so a subsystem's earlier entry is not
    // overwritten by a bare placeholder.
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

    // Form10 is not in the table; it gets its whole entry here, with an English caption as well
    // and Command1 as the control to focus.
    Fenstereintrag form10;
    form10.name = QStringLiteral("Form10");
    form10.titelDe = QStringLiteral("beliebig");
    form10.titelEn = QStringLiteral("Arbitrary");
    form10.fokus = QStringLiteral("Command1");
    form10.hilfeThema = QStringLiteral("BELIEB");
    form10.fabrik = []() -> QWidget* { return new Form10; };
    reg.eintragen(form10);

    // Every name passed here is in the placeholder table, so the entry that fensterBauen
    // dereferences exists by this point.
    fensterBauen(reg, "Form27", [] { return new Form27; });
    fensterBauen(reg, "Form55", [] { return new Form55; });
    fensterBauen(reg, "Form58", [] { return new Form58; });
    fensterBauen(reg, "Form71", [] { return new Form71; });
    fensterBauen(reg, "Form85", [] { return new Form85; });
    fensterBauen(reg, "Form23", [] { return new Form23; });
    fensterBauen(reg, "Form22", [] { return new Form22; });
    fensterBauen(reg, "Form25", [] { return new Form25; });
    fensterBauen(reg, "Form13", [] { return new Form13; });
    fensterBauen(reg, "Form26", [] { return new Form26; });
    fensterBauen(reg, "Form82", [] { return new Form82; });
    fensterBauen(reg, "Form38", [] { return new Form38; });
    fensterBauen(reg, "Form28", [] { return new Form28; });
    fensterBauen(reg, "Form73", [] { return new Form73; });

    // The area windows of the polar and the parametric curve windows.
    auto flaechenfenster = [&reg](const char* name, const char* titel, std::function<QWidget*()> fabrik) {
        Fenstereintrag e;
        e.name = QString::fromUtf8(name);
        e.titelDe = QString::fromUtf8(titel);
        e.hilfeThema = QStringLiteral("PARAMETER");
        e.fabrik = std::move(fabrik);
        reg.eintragen(e);
    };
    flaechenfenster("Form81", "Flächeninhalt/Bogenlänge", [] { return new Form81; });
    flaechenfenster("Form86", "Flächeninhalt (Parameterkurven)", [] { return new Form86; });

    reg.eintragen(form21Eintrag());
    funktionsfensterEintragen();
    reg.eintragen(form20Eintrag());
}

} // namespace kx

/*
 * Draws the envelope ("Hülle") of the term over Xmin to Xmax with the given step and pause between
 * frames, on the last of the open ticked sheets. While the window exists it registers itself as
 * the renderer's envelope display, through which the slope is written into the read-only Text5.
 * Closing is refused while a drawing runs, whether by the close button or by the frame. zeichnen
 * validates all four numbers, the pause limit, the step count and the term before it records a
 * HULLE object and draws.
 */
#include "analysis/Form28.h"

#include "analysis/Eingabeterm.h"
#include "analysis/Parameterterm.h"
#include "analysis/Themenfenster.h"
#include "analysis/Werkzeugfenster.h"
#include "analysis/Werkzeugflaechen.h"
#include "render/Ausgabeziele.h"
#include "render/Tangenten.h"
#include "render/Zeichenlauf.h"
#include "sheets/BlattNeuZeichnen.h"
#include "sheets/BlattZustand.h"
#include "sheets/Blattkosten.h"
#include "shell/Fensterhilfen.h"
#include "shell/Fensterregister.h"
#include "shell/Piepser.h"
#include "shell/Rueckfrage.h"
#include "shell/ShellZustand.h"
#include "shell/Zahlfeld.h"
#include "termui/Eingabeleiste.h"
#include "termui/TermFensterHilfe.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace kx {

Form28::Form28(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form28"));
    setWindowTitle(QString::fromUtf8("Hülle"));
    setFixedSize(twips(4200), twips(2760));

    term_ = werkzeugZeile(this, "Text4(1)", 120, 120, 3960);
    term_->setText(eingabeText());
    struct Feld {
        const char* rahmen;
        const char* name;
        const char* vorgabe;
    };
    constexpr Feld felder[] = {
        {"Xmin", "Text1", "-8"}, {"Xmax", "Text2", "8"}, {"Step", "Text3", "1"}, {"Pause", "Text4(0)", "1"}};
    for (int i = 0; i < 4; ++i) {
        auto* g = new QGroupBox(QString::fromLatin1(felder[i].rahmen), this);
        g->setObjectName(QStringLiteral("Frame%1").arg(i + 1));
        // The four frames stand 1005 twips apart, at x = 120, 1125, 2130 and 3135.
        g->setGeometry(twips(120 + i * 1005), twips(540), twips(945), twips(660));
        QLineEdit* t = werkzeugZeile(g, felder[i].name, 90, 270, 765);
        t->setText(QString::fromLatin1(felder[i].vorgabe));
        alsZahlfeld(t, QString::fromLatin1(felder[i].rahmen));
        if (i < 3)
            texte_[i] = t;
        else
            pause_ = t;
    }
    werkzeugLabel(this, "Bezeichnung1", QStringLiteral("Anstieg:"), 120, 1410, 840);
    texte_[4] = werkzeugZeile(this, "Text5", 960, 1380, 1440);
    texte_[4]->setReadOnly(true);
    auto* c1 = werkzeugKnopf(this, "Command1", QStringLiteral("&Zeichnen"), 120, 2040, 1920);
    auto* c2 = werkzeugKnopf(this, "Command2", QString::fromUtf8("&Schließen"), 2160, 2040, 1920);
    connect(c1, &QPushButton::clicked, this, &Form28::zeichnen);
    connect(c2, &QPushButton::clicked, this, [this] {
        if (!zeichnungLaeuft())
            fensterSchliessen(this);
    });
    hilfethemaVerfolgen(this, QString::fromUtf8("HÜLLE"), [this] {
        for (QLineEdit* t : {texte_[0], texte_[1], texte_[2], pause_})
            feldfarbeSetzen(t, shellZustand().farbeEingabefelder);
        feldfarbeSetzen(texte_[4], shellZustand().farbeAnzeigefelder);
    });
    // The pointer is cleared in the destructor only if it still refers to this window, so a newer
    // envelope window keeps its registration.
    renderZustand().huellenAnzeige = this;
}

Form28::~Form28()
{
    if (renderZustand().huellenAnzeige == this)
        renderZustand().huellenAnzeige = nullptr;
}

QLineEdit* Form28::text(int n) const
{
    // Valid numbers are 1, 2, 3 and 5, with 5 being the slope box; 4 and any other number give
    // nullptr.
    return n >= 1 && n <= 5 && n != 4 ? texte_[n - 1] : nullptr;
}

void Form28::anstiegZeigen(const QString& text)
{
    ergebnisSetzen(texte_[4], text);
    // repaint() paints immediately instead of queuing an update, so each slope shows before
    // control returns to the event loop.
    texte_[4]->repaint();
}

void Form28::closeEvent(QCloseEvent* e)
{
    if (zeichnungLaeuft()) {
        e->ignore();
        return;
    }
    QWidget::closeEvent(e);
}

void Form28::zeichnen()
{
    if (zeichnungLaeuft())
        return;
    double xmin = 0, xmax = 0, schritt = 0, pause = 0;
    if (!zahlfeldLesen(this, texte_[0], politik::zahl, xmin) || !zahlfeldLesen(this, texte_[1], politik::zahl, xmax) ||
        !zahlfeldLesen(this, texte_[2], politik::zahl, schritt) || !zahlfeldLesen(this, pause_, politik::zahl, pause))
        return;
    // The pause limit is checked before any sheet or term is looked at.
    if (pause > pauseHoechstens) {
        warnen(this, windowTitle(), pauseZuLangText());
        return;
    }
    bool einBlattOffen = false;
    const std::vector<int> blaetter = offeneAngehakteBlaetter(einBlattOffen);
    // Without an open ticked sheet there is only a beep and no message.
    if (blaetter.empty()) {
        piepen();
        return;
    }
    // Only the last sheet in the list is drawn on.
    const int s = blaetter.back();
    const Blattsicht v = blattsicht(s);
    // The interval is scaled by the sheet's E before counting steps; a step of 0 skips the count.
    if (schritt != 0 && zuVieleSchritte(xmin * v.E, xmax * v.E, schritt)) {
        warnen(this, windowTitle(), zuVieleSchritteText(Schrittmass::Intervall, QStringLiteral("Xmin, Xmax, Step")));
        return;
    }
    const std::optional<GelesenerTerm> gelesen = eingabetermLesen(term_->text(), lesarten::ohneKonstanten);
    if (!gelesen)
        return;
    // The term as read, not normalised, as the sheet records it.
    std::string term = gelesen->text();
    BlattZustand& z = blattZustand();
    z.ausgabeZiel = s;
    const ShellZustand& sz = shellZustand();
    const Farbe alt = sz.farbeHuelleAlt, neu = sz.farbeHuelleNeu;
    Budgeteintrag eintrag;
    // The callback stores the old colour's RGB in columns 15 to 17 and the new colour's in 18 to
    // 20.
    const int k = intervallObjektAnhaengen(eintrag, s, Objektart::HULLE, term, xmin, xmax, schritt, [&](int k) {
        const int farben[6] = {alt.r, alt.g, alt.b, neu.r, neu.g, neu.b};
        for (int f = 0; f < 6; ++f)
            z.blattObjekte.setzen(s, k, 15 + f, Zelle(farben[f]));
    });
    // The report comes before the zero test, so a refused object is still explained to the user.
    eintrag.melden(this, windowTitle());
    if (k == 0)
        return;
    const Blattansicht& an = z.ansicht;
    const auto i = size_t(s);
    const double r = an.blattStreckungY[i];
    const int ex = an.blattErweiterungX[i], ey = an.blattErweiterungY[i];
    // The drawing runs inside beschaeftigtZeichnen; the checks made before drawing and in
    // closeEvent depend on zeichnungLaeuft while it runs.
    beschaeftigtZeichnen(this, [&] {
        HuelleZeichnen(term, v.E, r, v.X0, v.Y0, xmin, xmax, schritt, pause, ex, ey, s, alt.r, alt.g, alt.b,
                       neu.r, neu.g, neu.b, false);
    });
}

} // namespace kx

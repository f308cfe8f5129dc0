/*
 * Builds the parametric curve window and the polar curve window, which share the Parameterfenster
 * base. The base constructor lays out the controls in twips, with the x(t)/y(t) buttons and
 * "Fläche" only in the non-polar form. It wires "&Zeichnen", "&Abbrechen" and "&KS neu", and it
 * registers the window in the render state so that the running drawing can show t through
 * parameterZeigen. Each subclass's zeichnen reads its terms from the input bar and passes them to
 * eintragen. eintragen reads and checks tmin, tmax and tstep, applies the step bound and then
 * hands the curve to ParameterkurveEintragen in the graph colour.
 */
#include "curves/Form68.h"

#include "analysis/Blattknoepfe.h"
#include "shell/Zahlfeld.h"
#include "analysis/Parameterterm.h"
#include "analysis/Themenfenster.h"
#include "analysis/Werkzeugfenster.h"
#include "common/Cp1252.h"
#include "common/Zahlformat.h"
#include "curves/Parameterkurven.h"
#include "render/Ausgabeziele.h"
#include "sheets/BlattZustand.h"
#include "sheets/Blattkosten.h"
#include "shell/Befehle.h"
#include "shell/Fensterhilfen.h"
#include "shell/Fensterregister.h"
#include "shell/Piepser.h"
#include "shell/Rueckfrage.h"
#include "shell/ShellZustand.h"
#include "term/TermAuswerten.h"
#include "termui/Eingabeleiste.h"
#include "termui/TermFensterHilfe.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kx {

namespace {

// Texts for one button number: the quick info (an empty string attaches none) and the tool tip.
struct Parameterknopftext {
    int n;
    const char* quickInfo;
    const char* tooltip;
};

// Entries are looked up by n, not by position; numbers without an entry, such as 10, get no texts
// at all.
constexpr Parameterknopftext parameterKnopftexte[] = {
    {1, "zeichnet die Kurve", "zeichnet den Graf"},
    {2, "zeichnet das Koordinatensystem neu", "zeicnet das KS neu"},
    {3, "bricht Zeichenvorgang ab", "bricht den Zeichenvorgang ab"},
    {4, "Eingabe der Gleichung für x(t)", "Eingabe von x(t)"},
    {5, "Eingabe der Gleichung für y(t)", "Eingabe von y(t)"},
    {6, "kopiert den Graf und die Gleichung in die Zwischenablage", "kopiert die Grafik in die Zwischenablage"},
    {7, "speichert die Grafik", "speichert die Grafik"},
    {8, "", "legt die Grafik intern ab"},
    {9, "", "druckt die Grafik"},
};

// Linear search over the table; returns nullptr for a number that has no entry.
const Parameterknopftext* parameterKnopftext(int n)
{
    for (const Parameterknopftext& k : parameterKnopftexte)
        if (k.n == n)
            return &k;
    return nullptr;
}

// Columns and rows of the controls, in twips. The window fits into the
// corner left of the input bar and above the sheet panel.
constexpr int kParameterBreite = 2340;
constexpr int kParameterLinks = 60;
constexpr int kParameterSpalte = 1080; // width of a button in two columns
// The right column starts at 2340 - 60 - 1080 = 1200, so a right-hand button ends 60 twips from
// the right edge, mirroring the left margin.
constexpr int kParameterRechts = kParameterBreite - kParameterLinks - kParameterSpalte;
constexpr int kParameterZeile = 375;
constexpr int kParameterKnopfHoehe = 330;

} // namespace

Parameterfenster::Parameterfenster(bool polarkurve, QWidget* parent) : Kurvenfenster(parent), polar_(polarkurve)
{
    // y runs down the window, each block adding its height, and the final value becomes the window
    // height.
    int y = 45;
    if (!polar_) {
        werkzeugLabel(this, "Label2", QStringLiteral("Eingabe:"), kParameterLinks, y, 1800, 240);
        knopf(4, "&x(t)=", kParameterLinks, y + 240, kParameterSpalte);
        knopf(5, "&y(t)=", kParameterRechts, y + 240, kParameterSpalte);
        // Skips the label, the button row and a gap: 240 + 375 + 60 = 675 twips, used only when
        // the x(t)/y(t) block exists.
        y += 240 + kParameterZeile + 60;
    }
    werkzeugLabel(this, "Label1", QStringLiteral("Zeichnen:"), kParameterLinks, y, 1800, 240);
    y += 240;
    const char* labels[] = {"Bezeichnung1", "Bezeichnung2", "Bezeichnung4"};
    const char* labelTexte[] = {"tmin =", "tmax =", "tstep ="};
    const char* vorgaben[] = {"0", polar_ ? "6.28" : "40", "0,03"};
    for (int i = 0; i < 3; ++i) {
        werkzeugLabel(this, labels[i], QString::fromUtf8(labelTexte[i]), kParameterLinks, y + 30, 720);
        // Each box fills the rest of the row: 2340 - 2·60 - 720 = 1500 twips wide.
        texte_[i] = werkzeugZeile(this, QStringLiteral("Text%1").arg(i + 1).toLatin1().constData(),
                                  kParameterLinks + 720, y, kParameterBreite - 2 * kParameterLinks - 720);
        texte_[i]->setText(QString::fromUtf8(vorgaben[i]));
        // The box's field name comes from its caption, so number messages can name the box.
        alsZahlfeld(texte_[i], feldbeschriftung(QString::fromUtf8(labelTexte[i])));
        y += 345;
    }
    bezeichnung5_ = werkzeugLabel(this, "Bezeichnung5", QStringLiteral("t = "), kParameterLinks, y + 15,
                                  kParameterBreite - 2 * kParameterLinks, 240);
    y += 300;
    knopf(1, "&Zeichnen", kParameterLinks, y, kParameterSpalte);
    knopf(3, "&Abbrechen", kParameterRechts, y, kParameterSpalte);
    y += kParameterZeile;
    knopf(2, "&KS neu", kParameterLinks, y, kParameterSpalte);
    // The polar window puts its Command4 on a full-width row of its own, while the other window
    // places Command10 beside "&KS neu"; the two forms therefore end at different heights.
    if (polar_) {
        y += kParameterZeile;
        knopf(4, "Fläche/Länge Schwerpunkt", kParameterLinks, y, kParameterBreite - 2 * kParameterLinks);
    } else {
        knopf(10, "Fläche", kParameterRechts, y, kParameterSpalte);
    }
    y += kParameterZeile + 30;
    werkzeugLabel(this, "Bezeichnung3", QStringLiteral("Grafik:"), kParameterLinks, y, 1800, 240);
    y += 240;
    knopf(6, "Kopieren", kParameterLinks, y, kParameterSpalte);
    knopf(7, "&Speichern", kParameterRechts, y, kParameterSpalte);
    y += kParameterZeile;
    knopf(8, "&Ablegen", kParameterLinks, y, kParameterSpalte);
    knopf(9, "Drucken", kParameterRechts, y, kParameterSpalte);
    y += kParameterZeile + 30;
    // The height is taken from the accumulated y, so it follows whichever branch was built.
    setFixedSize(twips(kParameterBreite), twips(y));

    // A click while a drawing runs is ignored; otherwise zeichnen runs inside beschaeftigt, which
    // is also handed the "&Abbrechen" button.
    connect(commands_[1], &QPushButton::clicked, this, [this] {
        if (!zeichnungLaeuft())
            beschaeftigt([this] { zeichnen(); }, commands_[3]);
    });
    connect(commands_[3], &QPushButton::clicked, this, &Parameterfenster::abbrechen);
    connect(commands_[2], &QPushButton::clicked, this, [this] {
        if (!zeichnungLaeuft())
            koordinatensystemNeu(this, polar_ ? KsArt::P : KsArt::L);
    });
    // Blattknoepfe wires the Grafik buttons 6 to 9; this constructor connects only buttons 1 to 3.
    blattknoepfe_ = new Blattknoepfe(this);
    blattknoepfe_->kopieren(commands_[6], Kopierart::C);
    blattknoepfe_->speichern(commands_[7], Dialogart::S);
    blattknoepfe_->ablegen(commands_[8]);
    blattknoepfe_->drucken(commands_[9], Dialogart::S);

    // Registers as the display for the running t in the slot that matches its kind; the destructor
    // releases the slot.
    RenderZustand& rz = renderZustand();
    (polar_ ? rz.polarkurvenAnzeige : rz.parameterkurvenAnzeige) = this;

    hilfethemaVerfolgen(this, QStringLiteral("PARAMETER"), [this] { beiAktivierung(); });
}

Parameterfenster::~Parameterfenster()
{
    RenderZustand& rz = renderZustand();
    Parameteranzeige*& anzeige = polar_ ? rz.polarkurvenAnzeige : rz.parameterkurvenAnzeige;
    // The slot is cleared only while it still points to this window, so a window registered later
    // in the same slot keeps its place.
    if (anzeige == this)
        anzeige = nullptr;
}

QPushButton* Parameterfenster::knopf(int n, const char* text, int x, int y, int breite)
{
    QPushButton* k = werkzeugKnopf(this, QStringLiteral("Command%1").arg(n).toLatin1().constData(),
                                   QString::fromUtf8(text), x, y, breite, kParameterKnopfHoehe);
    k->setAutoDefault(false);
    // commands_ has 11 slots, so n must lie between 1 and 10.
    commands_[n] = k;
    // The polar window's Command4 opens the area window and has no texts.
    if (const Parameterknopftext* t = polar_ && n == 4 ? nullptr : parameterKnopftext(n)) {
        if (*t->quickInfo)
            quickInfoAnbinden(k, QString::fromUtf8(t->quickInfo));
        k->setToolTip(QString::fromUtf8(t->tooltip));
    }
    return k;
}

QLineEdit* Parameterfenster::text(int n) const
{
    // Boxes are numbered from 1; any other n yields nullptr.
    return n >= 1 && n <= 3 ? texte_[n - 1] : nullptr;
}

QPushButton* Parameterfenster::command(int n) const
{
    // Numbers that this form never created also give nullptr, because the array starts zeroed.
    return n >= 1 && n <= 10 ? commands_[n] : nullptr;
}

QString Parameterfenster::quickInfoText(int n) const
{
    // Applies the same polar exclusion as knopf, so it reports exactly what knopf attached;
    // buttons 8 and 9 give an empty text.
    const Parameterknopftext* t = command(n) && !(polar_ && n == 4) ? parameterKnopftext(n) : nullptr;
    return t ? QString::fromUtf8(t->quickInfo) : QString();
}

QString Parameterfenster::tooltip(int n) const
{
    QPushButton* k = command(n);
    return k ? k->toolTip() : QString();
}

void Parameterfenster::beiAktivierung()
{
    const ShellZustand& z = shellZustand();
    // With tips switched off, every created button loses its tip at each activation; nothing here
    // sets the tips again.
    if (z.tooltipsAn == 0)
        for (QPushButton* k : commands_)
            if (k)
                k->setToolTip(QString());
    for (QLineEdit* t : texte_)
        feldfarbeSetzen(t, z.farbeEingabefelder);
}

void Parameterfenster::abbrechen()
{
    // Only a running drawing takes the request: a word left waiting would
    // stop the next curve before its first step.
    if (zeichnungLaeuft())
        blattZustand().modus = QStringLiteral("ABBRUCH");
}

void Parameterfenster::parameterZeigen(const QString& text)
{
    ergebnisSetzen(bezeichnung5_, text);
}

bool Parameterfenster::tBereichLesen(Tbereich& t)
{
    // Short-circuits: the first box that fails stops the read, and the later boxes are left
    // unread.
    return zahlfeldLesen(this, texte_[0], politik::zuGrossImFenster, t.von) && zahlfeldLesen(this, texte_[1], politik::zuGrossImFenster, t.bis)
           && zahlfeldLesen(this, texte_[2], politik::zuGrossImFenster, t.schritt);
}

bool Parameterfenster::eintragen(const GeleseneKurve& kurve)
{
    Tbereich t;
    if (!tBereichLesen(t))
        return false;
    // A number beyond the range is refused naming its box; a step of 0 or
    // below registers the curve and draws nothing.
    const QString fehler = zahlfeldFehler(
        {{QStringLiteral("tmin"), t.von}, {QStringLiteral("tmax"), t.bis}, {QStringLiteral("tstep"), t.schritt}}, false);
    if (!fehler.isEmpty()) {
        warnen(this, windowTitle(), fehler);
        return false;
    }
    // Checked only after the range passes, so the step-count message never hides a bad value.
    if (zuVieleSchritte(t.von, t.bis, t.schritt)) {
        warnen(this, windowTitle(), zuVieleSchritteText(Schrittmass::Intervall, QStringLiteral("tmin, tmax, tstep")));
        return false;
    }
    const Farbe& f = shellZustand().farbeGraph;
    Budgeteintrag eintrag;
    ParameterkurveEintragen(kurve, t.von, t.bis, t.schritt, f.r, f.g, f.b, eintrag);
    eintrag.melden(this, windowTitle());
    // melden reports the outcome; the result is true unless the budget refused the record.
    return !eintrag.abgewiesen();
}

// ---------------------------------------------------------------------------

Form68::Form68(QWidget* parent) : Parameterfenster(false, parent)
{
    // zeichnen uses this name to find the window in the register and to re-show it.
    setObjectName(QStringLiteral("Form68"));
    setWindowTitle(QStringLiteral("x(t) , y(t)"));
    // "&x(t)=" replaces the whole input, while "&y(t)=" appends its marker to whatever is already
    // typed.
    connect(command(4), &QPushButton::clicked, this, [] { eingabeTextSetzen(QStringLiteral(" x(t) = ")); });
    connect(command(5), &QPushButton::clicked, this,
            [] { eingabeTextSetzen(eingabeText() + QStringLiteral("  y(t) = ")); });
    connect(command(10), &QPushButton::clicked, this, [] {
        if (!zeichnungLaeuft())
            fensterZeigen(QStringLiteral("Form86"));
    });
}

void Form68::zeichnen()
{
    const Parameterpaar p = parameterpaarHolen(eingabeText());
    // Both markers must be present; without them the window only beeps.
    if (!p.beideMarken) {
        piepen();
        return;
    }
    const std::optional<GelesenesParameterpaar> g = parameterpaarLesen(p);
    if (!g)
        return;
    eintragen(*g);
    // Re-shows the window only when the register's open Form68 is this instance.
    if (Fensterregister::instanz().offen(objectName()) == this)
        fensterZeigen(objectName());
}

polar::polar(QWidget* parent) : Parameterfenster(true, parent)
{
    setObjectName(QStringLiteral("polar"));
    setWindowTitle(QStringLiteral("Polar  y = r(t)"));
    // Command4 here opens Form81 instead of writing a marker, and it is blocked while a drawing
    // runs.
    connect(command(4), &QPushButton::clicked, this, [] {
        if (!zeichnungLaeuft())
            fensterAktivieren(QStringLiteral("Form81"));
    });
}

void polar::zeichnen()
{
    const std::optional<Polarterme> p = polartermeLesen(eingabeText(), true);
    if (!p)
        return;
    eintragen(*p);
    // Focus returns to the window after the curve has been entered.
    setFocus(Qt::OtherFocusReason);
}

} // namespace kx

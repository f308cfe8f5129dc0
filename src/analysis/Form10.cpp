/*
 * Builds the "beliebig" window for any function, with two tabs of tool buttons and a panel of
 * sheet buttons. knopf makes each numbered button, stores it in commands_[n], places it by column
 * and row, and gives it the quick info and tool tip from knopftexte. englischSetzen later relabels
 * buttons and moves the first tab's buttons by englischePlaetze, so it must run after every knopf
 * call. werkzeugeAnbinden wires the buttons. The drawing buttons use a shared, replaceable set of
 * plot procedures, the sheet buttons go through Blattknoepfe, and the rest open registered
 * windows. A 3-second timer collects requested derivatives.
 */
#include "analysis/Form10.h"
#include "analysis/Funktionsfenster.h"

#include "analysis/Ableitung.h"
#include "analysis/Blattknoepfe.h"
#include "analysis/Eingabeterm.h"
#include "analysis/Form55.h"
#include "analysis/Themenfenster.h"
#include "sheets/BlattZustand.h"
#include "sheets/Form59.h"
#include "sheets/Plotprozeduren.h"
#include "shell/Befehle.h"
#include "shell/Fensterregister.h"
#include "shell/Hauptfenster.h"
#include "shell/Oberflaechenschrift.h"
#include "shell/ShellZustand.h"
#include "termui/Eingabeleiste.h"
#include "termui/TermFensterHilfe.h"
#include "common/Oberflaechensprache.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

namespace kx {

namespace {

// The registry name; wiederZeigen shows the window only when the instance registered under it is
// this one.
const QString kForm10Name = QStringLiteral("Form10");

// Places of the controls, in twips. The window fits into the corner left of
// the input bar and above the sheet panel; it keeps this size. Buttons stand
// in two columns, or over the full width for a long caption.
constexpr int kInnenBreite = 2340;
constexpr int kInnenHoehe = 4440;
constexpr int kRand = 45;
// 2340 - 2*45 = 2250, the width of the sheet-button panel.
constexpr int kTabBreite = kInnenBreite - 2 * kRand;
constexpr int kTabHoehe = 2970;
// 45 + 2970 + 45 = 3060; the panel then ends at 3060 + 1335 = 4395, inside the height of 4440.
constexpr int kRahmenOben = kRand + kTabHoehe + kRand;
constexpr int kRahmenHoehe = 1335;
constexpr int kKnopfHoehe = 315;
constexpr int kZeile = 345;
constexpr int kLinks = 45;
constexpr int kLinksBreite = 915;      // the short captions
// 45 + 915 + 60 = 1020, the left edge of the right column.
constexpr int kRechts = kLinks + kLinksBreite + 60;
constexpr int kRechtsBreite = 1155;
// 1020 + 1155 - 45 = 2130, from the left edge to the right column's right edge.
constexpr int kVolleBreite = kRechts + kRechtsBreite - kLinks;

// Picks the x and the width in platzieren; Breit starts at kLinks, like Links.
enum Spalte { Links, Rechts, Breit };

// The English captions of the drawing buttons are too long for a column, so
// in English they and the coordinate-system button take the full width and
// the first tab's buttons stand in nine closer rows.
constexpr int kZeileEnglisch = 285;
constexpr int kKnopfHoeheEnglisch = 270;
constexpr int kObenEnglisch = 30;
struct Platz {
    int n;
    Spalte spalte;
    int zeile;
};
// Each entry gives a button number, a column and a row. Rows count from 30 in steps of 285: row 8
// (button 19) spans 2310 to 2580, inside the tab height of 2970. Buttons not listed keep their
// German places.
constexpr Platz englischePlaetze[] = {
    {9, Breit, 0},   {10, Breit, 1},  {11, Breit, 2},  {8, Breit, 3},   {1, Links, 4},
    {15, Links, 5},  {7, Links, 6},   {4, Links, 7},   {13, Rechts, 4}, {16, Rechts, 5},
    {14, Rechts, 6}, {12, Rechts, 7}, {19, Rechts, 8},
};


struct Knopftext {
    int n;
    // Empty means knopf attaches no quick info.
    const char* quickInfo;  // "" = none
    const char* tooltip;    // "" = none
    // A null pointer leaves the German caption unchanged.
    const char* englisch;   // nullptr = the German caption stays
};

// Quick-info texts, tool tips and English captions of the buttons.
constexpr Knopftext knopftexte[] = {
    {9, "zeichnet den Graf von f(x)", "zeichnet den Graf von f(x)", " Graph of f(x)"},
    {10, "zeichnet die 1. Ableitung von f(x)", "zeichnet die 1. Ableitung von f(x)", "1. Derivative f'(&x)"},
    {11, "zeichnet die 2.Ableitung von f(x)", "zeichnet die 2.Ableitung von f(x)", "2. Derivative f''&(x)"},
    {8, "zeichnet das Koordinatensystem neu", "zeichnet das Koordinatensystem neu", "&Coordinate System"},
    {1, "Grafik und Kurvendiskussion von f(x)", "Grafik und Kurvendiskussion von f(x)", "Short Info"},
    {13, "berechnet die Nullstellen", "berechnet die Nullstellen", "&Zero Points"},
    {16, "ermittelt Hoch- und Tiefpunkte von f(x)", "ermittelt Hoch- und Tiefpunkte von f(x)", "&Extrema"},
    {14, "berechnet Wertetabelle für f(x)", "berechnet Wertetabelle für f(x)", "&Value Table"},
    {12, "sucht nach Asymptoten von f(x)", "sucht nach Asymptoten von f(x)", "&Asymptote"},
    {19, "sucht nach Polstellen der Funktion", "sucht nach Polstellen der Funktion", "Discontinuity"},
    {15, "bestimmt 1. und 2. Ableitung als Formel", "bestimmt 1. und 2. Ableitung als Formel", "&Derivative"},
    {4, "untersucht Symmetrie von f(x)", "untersucht Symmetrie von f(x)", "Symmetry"},
    {7, "berechnet den Funktionswert an einer Stelle", "", "Value f(x)"},
    {26, "", "", nullptr},
    {2, "festlegen des Definitionsbereiches", "festlegen des Definitionsbereiches", "Domain"},
    {3, "Rotationskörper von f(x) um y-Achse", "Rotationskörper von f(x)", "&Rotation"},
    {6, "legt Schar von Tangenten an f(x)", "legt Schar von Tangenten an f(x)", "Hülle"},
    {17, "bestimmt Tangenten an f(x)", "bestimmt Tangenten an f(x)", "&Tangent and      Normal"},
    {5, "Veranschaulichung des Integrals zu f(x)", "Veranschaulichung des Integrals zu f(x)", "Integral"},
    {25, "", "", "f(x) and g(x)"},
    {27, "", "", nullptr},
    {18, "zeichnet die inverse Funktion zu f(x)", "zeichnet die inverse Funktion zu f(x)", "&Inverse Function"},
    {20, "kopiert in die Zwischenablage", "kopiert in die Zwischenablage", "&Copy"},
    {21, "Ablegen der Grafiken", "legt Grafik intern ab", nullptr},
    {22, "speichert Grafik als BMP oder intern", "Grafik als Datei abspeichern", "&Save"},
    {23, "druckt die Grafik", "Grafik drucken", "&Print"},
};

// A linear search over knopftexte that returns the first entry for n, or nullptr when none
// matches.
const Knopftext* knopftext(int n)
{
    for (const Knopftext& k : knopftexte)
        if (k.n == n)
            return &k;
    return nullptr;
}

} // namespace

Form10::Form10(QWidget* parent) : Eingabefenster(parent)
{
    setObjectName(kForm10Name);
    setWindowTitle(QStringLiteral("beliebig"));
    setFixedSize(twips(kInnenBreite), twips(kInnenHoehe));
    // Mouse tracking lets move events arrive without a pressed button, so mouseMoveEvent can clear
    // the quick-info line.
    setMouseTracking(true);

    sstab1_ = new QTabWidget(this);
    sstab1_->setObjectName(QStringLiteral("SSTab1"));
    sstab1_->setGeometry(twips(15), twips(kRand), twips(kInnenBreite - 30), twips(kTabHoehe));
    // Scroll buttons are turned off here and eliding at 949, so each caption is shown whole.
    sstab1_->setUsesScrollButtons(false);
    // Both German tab captions need the whole width.
    reiterEngSetzen(sstab1_->tabBar());
    sstab1_->setElideMode(Qt::ElideNone);
    auto* tab1 = new QWidget;
    auto* tab2 = new QWidget;
    // Both captions are replaced in englischSetzen.
    sstab1_->addTab(tab1, QStringLiteral("IIII  "));
    sstab1_->addTab(tab2, QStringLiteral("weitere  Eigenschaften"));

    // First tab: drawing on the left, the searches on the right.
    knopf(tab1, 9, "f(x)", Links, 0);
    // Rows are 345 apart: row 6 of this tab spans 2070 to 2385.
    knopf(tab1, 10, " f\u00B4(&x)", Links, 1);
    knopf(tab1, 11, " f\"&(x)", Links, 2);
    knopf(tab1, 8, " &Koordinatensystem ", Breit, 3);
    knopf(tab1, 1, "&Kurzinfo", Links, 4);
    knopf(tab1, 15, "&Ableitung", Links, 5);
    knopf(tab1, 7, "f(x)", Links, 6);
    knopf(tab1, 13, "&Nullstellen", Rechts, 0);
    knopf(tab1, 16, "E&xtrema", Rechts, 1);
    knopf(tab1, 14, "W&ertetabelle", Rechts, 2);
    knopf(tab1, 12, "&Asymptote", Rechts, 4);
    knopf(tab1, 19, "&Polstellen", Rechts, 5);
    knopf(tab1, 4, "&Symmetrie", Rechts, 6);

    // Second tab: the further tools.
    knopf(tab2, 5, "&Integral", Links, 0);
    knopf(tab2, 26, "Wendepunkte", Rechts, 0);
    knopf(tab2, 2, "&Definitionsbereich", Breit, 1);
    knopf(tab2, 3, "&Rotation", Links, 2);
    knopf(tab2, 6, "&H\u00FClle", Rechts, 2);
    knopf(tab2, 17, "&Tangente/ Normale ", Breit, 3);
    knopf(tab2, 25, "f(x) und g(x)", Breit, 4);
    knopf(tab2, 27, "Stammfunktion", Breit, 5);
    knopf(tab2, 18, "   Umkehrfunktion   ", Breit, 6);

    // The sheet-button panel.
    rahmen_ = new QFrame(this);
    rahmen_->setObjectName(QStringLiteral("Rahmen1"));
    rahmen_->setFrameShape(QFrame::StyledPanel);
    rahmen_->setGeometry(twips(kRand), twips(kRahmenOben), twips(kTabBreite), twips(kRahmenHoehe));
    bezeichnung2_ = new QLabel(QStringLiteral("Grafik"), rahmen_);
    bezeichnung2_->setObjectName(QStringLiteral("Bezeichnung2"));
    bezeichnung2_->setGeometry(twips(kLinks + 15), twips(15), twips(kVolleBreite), twips(240));
    // Panel rows start 270 down, below the label: row 1 begins at 270 + 345 = 615.
    knopf(rahmen_, 20, "&Kopieren", Links, 0, 270);
    knopf(rahmen_, 21, "&Ablegen", Rechts, 0, 270);
    knopf(rahmen_, 22, "&Datei", Links, 1, 270);
    knopf(rahmen_, 23, "Drucken", Rechts, 1, 270);
    check1_ = new QCheckBox(QStringLiteral("Markieren"), rahmen_);
    check1_->setObjectName(QStringLiteral("Check1"));
    // The third panel row: 270 + 2*345 = 960.
    check1_->setGeometry(twips(kLinks + 15), twips(270 + 2 * kZeile), twips(kVolleBreite), twips(300));
    check1_->setToolTip(QString::fromUtf8("ermöglicht einen Auschnitt im Zeichenfenster festzulegen"));

    // Moving over the free surface clears the quick-info line.
    for (QWidget* w : {static_cast<QWidget*>(tab1), static_cast<QWidget*>(tab2),
                       static_cast<QWidget*>(rahmen_), static_cast<QWidget*>(sstab1_)}) {
        w->setMouseTracking(true);
        // The filter clears the quick-info line when the mouse moves over these children, which
        // would otherwise take the move events themselves.
        w->installEventFilter(this);
    }

    // The tab control hands the focus to the first button of the chosen tab.
    connect(sstab1_, &QTabWidget::currentChanged, this, [this](int i) {
        // Button 9 leads the first tab and 26 the second. The focus moves only while the window is
        // shown.
        QPushButton* erster = command(i == 0 ? 9 : 26);
        if (erster && isVisible())
            erster->setFocus(Qt::TabFocusReason);
    });

    zeit1_ = new QTimer(this);
    zeit1_->setObjectName(QStringLiteral("zeit1"));

    // Runs after every knopf call and after check1_ exists, because it reads commands_ and
    // check1_.
    werkzeugeAnbinden();

    // Load.
    if (englischeOberflaeche())
        englischSetzen();
    eingabefensterGeladen();
    zeit1_->setInterval(3000);
    // Every 3000 ms the timer polls for requested derivatives (see werkzeugeAnbinden).
    zeit1_->start();
    // A request made before the window was closed is still waited for.
    if (ableitungWartet(Ableitungsanforderer::Form10))
        setCursor(Qt::WaitCursor);
    fensterZeigen(QStringLiteral("Form59"));
    if (Form59* tafel = Form59::laden())
        tafel->setzeAngehakt(1, true);
    blattZustand().ausgabeZiel = 1;
    eingabeleisteZeigen();

    // On activation the help topic becomes "BELIEB"; on deactivation it becomes "LEER".
    aktivierungVerfolgen(this, [this](bool aktiv) {
        if (aktiv)
            beiAktivierung();
        else
            shellZustand().hilfeThema = QStringLiteral("LEER");
    });
}

QPushButton* Form10::knopf(QWidget* eltern, int n, const char* de, int spalte, int zeile, int oben)
{
    auto* k = new QPushButton(QString::fromUtf8(de), eltern);
    k->setObjectName(QStringLiteral("Command%1").arg(n));
    // The top is oben plus the row times 345; with oben 270, row 1 sits at 615.
    platzieren(k, spalte, oben + zeile * kZeile, kKnopfHoehe);
    // Keeps the button from becoming the default button when it takes the focus.
    k->setAutoDefault(false);
    // n is the index in commands_; command() answers only for 0 to 27.
    commands_[n] = k;
    if (const Knopftext* t = knopftext(n)) {
        // Tests the first character, so an empty text attaches nothing.
        if (*t->quickInfo)
            quickInfoAnbinden(k, QString::fromUtf8(t->quickInfo));
        if (*t->tooltip)
            k->setToolTip(QString::fromUtf8(t->tooltip));
    }
    return k;
}

void Form10::platzieren(QPushButton* k, int spalte, int oben, int hoehe)
{
    const int x = spalte == Rechts ? kRechts : kLinks;
    // Breit gets 2130, Rechts 1155 and Links 915.
    const int breite = spalte == Breit ? kVolleBreite : spalte == Rechts ? kRechtsBreite : kLinksBreite;
    k->setGeometry(twips(x), twips(oben), twips(breite), twips(hoehe));
}

QPushButton* Form10::command(int n) const
{
    // Numbers outside 0 to 27 give nullptr.
    return n >= 0 && n < 28 ? commands_[n] : nullptr;
}

QString Form10::tooltip(int n)
{
    const Knopftext* t = knopftext(n);
    // An empty string when n has no entry.
    return t ? QString::fromUtf8(t->tooltip) : QString();
}

QString Form10::quickInfoText(int n)
{
    const Knopftext* t = knopftext(n);
    return t ? QString::fromUtf8(t->quickInfo) : QString();
}

void Form10::englischSetzen()
{
    setWindowTitle(QStringLiteral("Arbitrary"));
    sstab1_->setTabText(0, QStringLiteral("Drawing"));
    sstab1_->setTabText(1, QStringLiteral("Characteristics"));
    // Shows the first tab.
    sstab1_->setCurrentIndex(0);
    for (const Knopftext& t : knopftexte)
        if (t.englisch && commands_[t.n])
            commands_[t.n]->setText(QString::fromUtf8(t.englisch));
    for (const Platz& p : englischePlaetze)
        platzieren(commands_[p.n], p.spalte, kObenEnglisch + p.zeile * kZeileEnglisch, kKnopfHoeheEnglisch);
    check1_->setText(QStringLiteral("&Mark"));
    bezeichnung2_->setText(QStringLiteral("Graphic"));
}

void Form10::werkzeugeAnbinden()
{
    // Drawing buttons: the left button draws, the right one opens the
    // colour palette for the element the button draws.
    mausknopfAnbinden(commands_[9], [this] { graphZeichnen(); },
                      [] { farbpaletteZeigen(Farbziel::Graph); });
    mausknopfAnbinden(commands_[10], [this] { ersteAbleitungZeichnen(); },
                      [] { farbpaletteZeigen(Farbziel::Ableitung1); });
    mausknopfAnbinden(commands_[11], [this] { zweiteAbleitungZeichnen(); },
                      [] { farbpaletteZeigen(Farbziel::Ableitung2); });
    // The inverse function reacts to the left click alone.
    connect(commands_[18], &QPushButton::clicked, this, [this] { umkehrfunktionZeichnen(); });

    blattknoepfe_ = new Blattknoepfe(this);
    // With LR, the right button also opens the colour palette.
    blattknoepfe_->koordinatensystem(commands_[8], KsArt::LR);
    // Variant A puts text and picture on the clipboard; the clipboard dialog takes the focus.
    blattknoepfe_->kopieren(commands_[20], Kopierart::A);
    blattknoepfe_->ablegen(commands_[21]);
    blattknoepfe_->speichern(commands_[22], Dialogart::F);
    blattknoepfe_->drucken(commands_[23], Dialogart::F);
    blattknoepfe_->markieren(check1_);

    // fokus names the control that gets the focus; only Form85 passes one, "Text1".
    auto aktivieren = [this](int n, const char* name, const char* fokus = "") {
        connect(commands_[n], &QPushButton::clicked, this, [name, fokus] {
            fensterAktivieren(QString::fromUtf8(name), QString::fromUtf8(fokus));
        });
    };
    aktivieren(1, "Form20");
    aktivieren(12, "Form27");
    aktivieren(19, "Form58");
    aktivieren(2, "Form71");
    aktivieren(7, "Form85", "Text1");
    aktivieren(5, "Form26");
    aktivieren(25, "Form82");
    aktivieren(17, "Form38");
    aktivieren(6, "Form28");
    aktivieren(3, "Form73");
    // "Stamm" is shown through fensterZeigen, not fensterAktivieren.
    connect(commands_[27], &QPushButton::clicked, this, [] { fensterZeigen(QStringLiteral("Stamm")); });

    // The result windows of the searches show the term in their caption.
    connect(commands_[13], &QPushButton::clicked, this, [this] { zeigenMitTitel(QStringLiteral("Form23")); });
    connect(commands_[16], &QPushButton::clicked, this, [this] { zeigenMitTitel(QStringLiteral("Form22")); });
    connect(commands_[26], &QPushButton::clicked, this, [this] { zeigenMitTitel(QStringLiteral("Form25")); });
    connect(commands_[14], &QPushButton::clicked, this, [this] { zeigenMitTitel(QStringLiteral("Form13")); });

    connect(commands_[4], &QPushButton::clicked, this, [this] { symmetrie(); });
    // The derivatives come from the derivative program into the derivatives
    // window; the timer takes them.
    connect(commands_[15], &QPushButton::clicked, this, [this] {
        // The derivative is requested for the current input-bar text with the user's constants put
        // in.
        AbleitungAnfordern(Ableitungsanforderer::Form10, eingabeText(), lesarten::funktion, 1, this);
    });
    // Collects whatever the derivative program has delivered for this window.
    connect(zeit1_, &QTimer::timeout, this, [] { AbleitungAbholen(Ableitungsanforderer::Form10); });
}

void Form10::zeigenMitTitel(const QString& name)
{
    const QString text = eingabeText();
    // When no window opens, the title is not set.
    if (QWidget* w = Fensterregister::instanz().aktivieren(name))
        w->setWindowTitle(text);
}

void Form10::symmetrie()
{
    QWidget* w = Fensterregister::instanz().zeigen(QStringLiteral("Form55"));
    if (!w)
        return;
    // The term is written into the box before berechnen runs, so the computation reads the current
    // term.
    if (auto* text1 = w->findChild<QLineEdit*>(QStringLiteral("Text1(1)")))
        text1->setText(eingabeText());
    if (auto* f = qobject_cast<Form55*>(w))
        f->berechnen();
}

void Form10::wiederZeigen()
{
    Fensterregister& reg = Fensterregister::instanz();
    // Another instance of Form10 does not pull the registered one to the front.
    if (reg.offen(kForm10Name) == this)
        reg.zeigen(kForm10Name);
}

namespace {
Plotprozeduren& plotprozeduren()
{
    // Made from the standard set on first use and shared by every caller of aktivePlotprozeduren;
    // setzePlotprozeduren replaces it for all later drawing.
    static Plotprozeduren p = Form10::standardPlotprozeduren();
    return p;
}

void zeichnenMit(Plotprozedur proz, const Zeichenweise& weise, const Farbe& farbe)
{
    // The input-bar text is read anew for each drawing.
    termZeichnen(proz, eingabeText(), weise, farbe);
}
} // namespace

Plotprozeduren Form10::standardPlotprozeduren()
{
    return {GraphEintragen, AbleitungEintragen, ZweiteAbleitungEintragen, UmkehrfunktionEintragen};
}

void Form10::setzePlotprozeduren(const Plotprozeduren& p)
{
    plotprozeduren() = p;
}

const Plotprozeduren& Form10::aktivePlotprozeduren()
{
    return plotprozeduren();
}

void Form10::graphZeichnen()
{
    // Only the graph puts the user's constants in; the derivatives and the inverse function are
    // drawn without them, normalised.
    zeichnenMit(plotprozeduren().graph, zeichenweisen::mitKonstanten, shellZustand().farbeGraph);
    // Brings this window back in front after the sheets have been drawn.
    wiederZeigen();
}

void Form10::ersteAbleitungZeichnen()
{
    zeichnenMit(plotprozeduren().ableitung, zeichenweisen::normiert, shellZustand().farbeAbleitung1);
    wiederZeigen();
}

void Form10::zweiteAbleitungZeichnen()
{
    zeichnenMit(plotprozeduren().zweiteAbleitung, zeichenweisen::normiert, shellZustand().farbeAbleitung2);
    wiederZeigen();
}

void Form10::umkehrfunktionZeichnen()
{
    zeichnenMit(plotprozeduren().umkehrfunktion, zeichenweisen::normiert, shellZustand().farbeUmkehrfunktion);
    wiederZeigen();
}

void Form10::beiAktivierung()
{
    ShellZustand& z = shellZustand();
    z.hilfeThema = QStringLiteral("BELIEB");
    // With tool tips turned off, buttons 1 to 23 lose theirs.
    if (z.tooltipsAn == 0)
        for (int n = 1; n <= 23; ++n)
            if (commands_[n])
                commands_[n]->setToolTip(QString());
}

void Form10::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // While the window is shown, a resize gives the focus to button 1.
    if (isVisible() && commands_[1])
        commands_[1]->setFocus(Qt::OtherFocusReason);
}

void Form10::mouseMoveEvent(QMouseEvent* e)
{
    quickInfo(QString());
    QWidget::mouseMoveEvent(e);
}

bool Form10::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::MouseMove)
        quickInfo(QString());
    // The event is passed on, so the child still handles it.
    return QWidget::eventFilter(o, e);
}

} // namespace kx

/*
 * Builds three small sheet dialogs and registers the sheet windows with the window register.
 * Form32 writes the chosen grid kind straight into the shell state. Form29 copies the picture of
 * one open sheet, chosen by radio button, to the system clipboard. Form2 lets the user set the x
 * and y print correction factors on two reversed scroll bars that count thousandths, and saves
 * them on request. Both dialogs with sheet or grid options keep their radio buttons in option_,
 * indexed from 1, and gewaehlteOption reads the chosen sheet from that array.
 */
#include "sheets/Blattdialoge.h"

#include "common/Zahlformat.h"
#include "render/Canvas.h"
#include "sheets/Ablage.h"
#include "sheets/BlattFenster.h"
#include "sheets/BlattZustand.h"
#include "sheets/Druckauftrag.h"
#include "sheets/Form39.h"
#include "sheets/Form61.h"
#include "sheets/Form70.h"
#include "shell/Farben.h"
#include "shell/Fensterhilfen.h"
#include "shell/Fensterregister.h"
#include "shell/Profil.h"
#include "shell/Rueckfrage.h"
#include "shell/ShellZustand.h"
#include "termui/TermFensterHilfe.h"

#include <QButtonGroup>
#include <QClipboard>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <cmath>

namespace kx {

namespace {

// The button is created with eltern as its parent, so Qt deletes it along with the window. The
// fixed object name lets the button be looked up by name.
QPushButton* knopf(QWidget* eltern, const char* name, const QString& text)
{
    auto* k = new QPushButton(text, eltern);
    k->setObjectName(QLatin1String(name));
    return k;
}

} // namespace

// ---------------------------------------------------------------------------
// Grid

Form32::Form32(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form32"));
    const bool en = englischeOberflaeche();
    setWindowTitle(en ? QStringLiteral("Grid") : QStringLiteral("Raster"));
    // Both tables are read at art - 1, so their order must match grid kinds 1 to 6.
    static const char* const de[] = {"Kästchen 0,5", "Kästchen 1,0", "Punkte 0,5", "Punkte 1,0", "Millimeter", "blank"};
    static const char* const eng[] = {"Grid 0,5", "Grid 1,0", "Points 0,5", "Points 1,0", "Scale Paper", "Empty"};

    auto* haupt = new QHBoxLayout(this);
    auto* spalte = new QVBoxLayout;
    auto* gruppe = new QButtonGroup(this);
    // The button ids 1 to 6 are the grid kinds themselves. A stored rasterArt outside 1 to 6
    // leaves no button checked.
    for (int art = 1; art <= 6; ++art) {
        auto* o = new QRadioButton(QString::fromUtf8(en ? eng[art - 1] : de[art - 1]), this);
        o->setObjectName(QStringLiteral("Option%1").arg(art));
        gruppe->addButton(o, art);
        spalte->addWidget(o);
        option_[size_t(art)] = o;
        if (shellZustand().rasterArt == art)
            o->setChecked(true);
    }
    // Only the setting changes; the grid shows at the next drawing of a
    // coordinate system.
    connect(gruppe, &QButtonGroup::idClicked, this, [](int art) { shellZustand().rasterArt = art; });
    haupt->addLayout(spalte, 1);
    auto* command1 = knopf(this, "Command1", en ? QStringLiteral("&Exit") : QStringLiteral("&Schließen"));
    connect(command1, &QPushButton::clicked, this, [this] { fensterSchliessen(this); });
    auto* rechts = new QVBoxLayout;
    rechts->addWidget(command1);
    rechts->addStretch(1);
    haupt->addLayout(rechts);
}

// ---------------------------------------------------------------------------
// Clipboard

Form29::Form29(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form29"));
    setWindowTitle(QStringLiteral("Zwischenablage"));
    auto* haupt = new QHBoxLayout(this);
    auto* rahmen = new QGroupBox(QStringLiteral("Seite wählen"), this);
    rahmen->setObjectName(QStringLiteral("Frame1"));
    auto* rl = new QVBoxLayout(rahmen);
    auto* gruppe = new QButtonGroup(this);
    const BlattZustand& z = blattZustand();
    // Sheets 1 to 4 each get an option, but only sheets that are open when the dialog is built can
    // be chosen.
    for (int s = 1; s <= 4; ++s) {
        auto* o = new QRadioButton(QStringLiteral("Blatt %1").arg(s), rahmen);
        o->setObjectName(QStringLiteral("Option%1").arg(s));
        o->setEnabled(z.offen(ganzText(s)));
        gruppe->addButton(o, s);
        rl->addWidget(o);
        option_[size_t(s)] = o;
    }
    haupt->addWidget(rahmen, 1);
    auto* rechts = new QVBoxLayout;
    auto* kopierknopf = knopf(this, "Command1", QStringLiteral("&Kopieren"));
    auto* schliessen = knopf(this, "Command2", QStringLiteral("&Schließen"));
    rechts->addWidget(kopierknopf);
    rechts->addWidget(schliessen);
    rechts->addStretch(1);
    haupt->addLayout(rechts);
    connect(kopierknopf, &QPushButton::clicked, this, [this] { kopieren(); });
    connect(schliessen, &QPushButton::clicked, this, [this] { fensterSchliessen(this); });

    // While this window is active, the help topic is "KOPIEREN". When it is left, the topic goes
    // back to "LEER".
    aktivierungVerfolgen(this, [](bool aktiv) {
        shellZustand().hilfeThema = aktiv ? QStringLiteral("KOPIEREN") : QStringLiteral("LEER");
    });
}

void Form29::kopieren()
{
    // Returns 0 when no enabled option is checked, so the Copy button then does nothing.
    const int blatt = gewaehlteOption(option_);
    if (blatt == 0)
        return;
    // A sheet closed since the dialog opened has no picture to copy: the
    // clipboard keeps what it holds and the sheet is no longer offered.
    BlattFenster* f = BlattFenster::offen(blatt);
    if (!f || !f->canvas()) {
        option_[size_t(blatt)]->setEnabled(false);
        return;
    }
    QClipboard* ablage = QGuiApplication::clipboard();
    // The clipboard is emptied before the image is placed, so no earlier formats stay next to the
    // picture.
    ablage->clear();
    ablage->setImage(f->canvas()->bild());
    // The dialog closes only after a successful copy. A refused copy leaves it open for another
    // choice.
    fensterSchliessen(this);
}

// ---------------------------------------------------------------------------
// Print correction

Form2::Form2(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form2"));
    const bool en = englischeOberflaeche();
    setWindowTitle(en ? QStringLiteral("Scale Corection") : QStringLiteral("Skalierung"));

    auto* haupt = new QVBoxLayout(this);
    auto* label5 = new QLabel(en ? QStringLiteral("Select the corection faktor for the x and the y-Axis.")
                                 : QStringLiteral("Durch Einstellungen des nichtdruckbaren Bereiches können "
                                                  "Abweichungen der Skalierung entstehen. Korrigieren Sie "
                                                  "hierfür die Faktoren für x und y-Achse."),
                              this);
    label5->setObjectName(QStringLiteral("Label5"));
    label5->setWordWrap(true);
    // Only the English label takes the shell's colour for display fields as its background.
    if (en) {
        label5->setAutoFillBackground(true);
        QPalette p = label5->palette();
        p.setColor(QPalette::Window, shellZustand().farbeAnzeigefelder.farbe());
        label5->setPalette(p);
    }
    haupt->addWidget(label5);

    auto* g = new QGridLayout;
    auto balken = [this](const char* name) {
        auto* b = new QScrollBar(Qt::Horizontal, this);
        b->setObjectName(QLatin1String(name));
        // The bar holds thousandths, so its ends stand for the factors 0.5 and 1.5.
        b->setRange(500, 1500);
        // The left end is 1500, the right end 500. Qt's arrows, the trough
        // and the keys would still step the value, not the slider, so each
        // step goes the other way: the left arrow moves the slider left.
        b->setInvertedAppearance(true);
        // actionTriggered arrives before Qt applies the step. For example, at value 1000 a
        // SliderSingleStepAdd has already moved the position to 1001, and this handler sets it to
        // 999 instead.
        connect(b, &QAbstractSlider::actionTriggered, b, [b](int aktion) {
            int schritt = 0;
            switch (aktion) {
            case QAbstractSlider::SliderSingleStepAdd: schritt = -b->singleStep(); break;
            case QAbstractSlider::SliderSingleStepSub: schritt = b->singleStep(); break;
            case QAbstractSlider::SliderPageStepAdd: schritt = -b->pageStep(); break;
            case QAbstractSlider::SliderPageStepSub: schritt = b->pageStep(); break;
            // Drags and moves are not steps, so Qt handles them unchanged.
            default: return;
            }
            // The position has already moved; the value is still the old one.
            b->setSliderPosition(b->value() + schritt);
        });
        b->setSingleStep(1);
        b->setPageStep(50);
        b->setMinimumWidth(160);
        return b;
    };
    hScroll1_ = balken("HScroll1");
    hScroll2_ = balken("HScroll2");
    label1_ = new QLabel(this);
    label1_->setObjectName(QStringLiteral("Label1"));
    label2_ = new QLabel(this);
    label2_->setObjectName(QStringLiteral("Label2"));
    auto* label3 = new QLabel(en ? QStringLiteral("x-Axis") : QStringLiteral("x - Achse:"), this);
    label3->setObjectName(QStringLiteral("Label3"));
    auto* label4 = new QLabel(en ? QStringLiteral("y-Axis") : QStringLiteral("y - Achse:"), this);
    label4->setObjectName(QStringLiteral("Label4"));
    g->addWidget(label3, 0, 0);
    g->addWidget(hScroll1_, 0, 1);
    g->addWidget(label1_, 0, 2);
    g->addWidget(label4, 1, 0);
    g->addWidget(hScroll2_, 1, 1);
    g->addWidget(label2_, 1, 2);
    g->setColumnStretch(1, 1);
    haupt->addLayout(g);

    auto* knoepfe = new QHBoxLayout;
    auto* command1 = knopf(this, "Command1", en ? QStringLiteral("&Save") : QStringLiteral("Speichern"));
    auto* command2 = knopf(this, "Command2", en ? QStringLiteral("&Exit") : QStringLiteral("Schließen"));
    knoepfe->addStretch(1);
    knoepfe->addWidget(command1);
    knoepfe->addWidget(command2);
    haupt->addLayout(knoepfe);

    connect(hScroll1_, &QScrollBar::valueChanged, this, [this](int v) { balkenGeaendert(1, v); });
    connect(hScroll2_, &QScrollBar::valueChanged, this, [this](int v) { balkenGeaendert(2, v); });
    connect(command1, &QPushButton::clicked, this, [this] { speichern(); });
    connect(command2, &QPushButton::clicked, this, [this] { fensterSchliessen(this); });

    // The bars are filled once when the window is built and again each time it becomes active.
    // That way they show the factors as they are at that moment, not as they were when the dialog
    // opened.
    aktivieren();
    aktivierungVerfolgen(this, [this](bool aktiv) {
        if (aktiv)
            aktivieren();
    });
}

void Form2::aktivieren()
{
    ShellZustand& sh = shellZustand();
    // A factor the bars cannot show is first brought into their range.
    sh.druckKorrekturX = druckKorrektur(sh.druckKorrekturX);
    sh.druckKorrekturY = druckKorrektur(sh.druckKorrekturY);
    // The whole part of the thousandths; the profile keeps the factors in
    // single precision (0.9 comes back as 0.89999998), so a hair below a
    // whole thousandth still counts as it.
    const int y = int(std::trunc(1000 * sh.druckKorrekturY + 1e-3));
    const int x = int(std::trunc(1000 * sh.druckKorrekturX + 1e-3));
    // setValue emits valueChanged only when the value moves. In that case balkenGeaendert writes
    // the bar's thousandths back into the shell state before the labels below are set.
    hScroll2_->setValue(y);
    hScroll1_->setValue(x);
    // The labels follow the bars also when the value did not change: each
    // shows the scale the stored factor gives, 1 / factor.
    const Ergebnismuster form = Ergebnismuster::muster("0.000");
    ergebnisSetzen(label1_, 1 / Rechenwert::eingabe(sh.druckKorrekturX), form);
    ergebnisSetzen(label2_, 1 / Rechenwert::eingabe(sh.druckKorrekturY), form);
}

void Form2::balkenGeaendert(int achse, int wert)
{
    ShellZustand& sh = shellZustand();
    // The bar counts thousandths.
    const double f = rasterwertAb(0, 0.001, wert);
    const Rechenwert massstab = 1 / Rechenwert::exakt(f);
    // Axis 1 is the x bar and its label. Any other value is taken as the y axis.
    if (achse == 1) {
        sh.druckKorrekturX = f;
        ergebnisSetzen(label1_, massstab, Ergebnismuster::muster("0.000"));
    } else {
        sh.druckKorrekturY = f;
        ergebnisSetzen(label2_, massstab, Ergebnismuster::muster("0.000"));
    }
}

void Form2::speichern()
{
    // Moving the bars only changes the shell state. The factors reach the profile here, along with
    // the colours.
    farbenSpeichern(this);
    profilSpeichern(this);
}

// ---------------------------------------------------------------------------

namespace {

// Builds a register entry for the window type Fenster. Its factory creates a new window without a
// parent each time the register calls it. All text arguments are read as UTF-8, and an empty
// English title or focus name stays an empty string.
template <class Fenster>
Fenstereintrag eintrag(const char* name, const char* titelDe, const char* titelEn, const char* fokus,
                       const char* thema)
{
    Fenstereintrag e;
    e.name = QString::fromUtf8(name);
    e.titelDe = QString::fromUtf8(titelDe);
    e.titelEn = QString::fromUtf8(titelEn);
    e.fokus = QString::fromUtf8(fokus);
    e.hilfeThema = QString::fromUtf8(thema);
    e.fabrik = []() -> QWidget* { return new Fenster; };
    return e;
}

} // namespace

// Scans sheets 1 to 4 in order and returns the first one whose option exists, is checked and is
// enabled. Cell 0 is never looked at. Returns 0 when no option qualifies, including when the sheet
// that was checked has since been disabled.
int gewaehlteOption(const std::array<QRadioButton*, 5>& optionen)
{
    for (int s = 1; s <= 4; ++s)
        if (optionen[size_t(s)] && optionen[size_t(s)]->isChecked() && optionen[size_t(s)]->isEnabled())
            return s;
    return 0;
}

// Adds seven windows to the register under their object names. Each entry gives a German title, an
// English title (often empty), the name of the widget that should take focus (empty when none) and
// a help topic (empty when none).
void blattDialogeEintragen()
{
    Fensterregister& reg = Fensterregister::instanz();
    reg.eintragen(eintrag<Form39>("Form39", "Drucken", "", "Command1", "DRUCKEN"));
    reg.eintragen(eintrag<Form61>("Form61", "Seite gestalten", "", "", "SEITE"));
    reg.eintragen(eintrag<Form70>("Form70", "Blatt- und Fenstergröße / Verschiebung und Zoom", "", "", "BLATT"));
    reg.eintragen(eintrag<Form32>("Form32", "Raster", "Grid", "", ""));
    reg.eintragen(eintrag<Form29>("Form29", "Zwischenablage", "", "", "KOPIEREN"));
    reg.eintragen(eintrag<Form2>("Form2", "Skalierung", "Scale Corection", "", ""));
    reg.eintragen(eintrag<ablage>("ablage", "Ablage", "", "", ""));
}

} // namespace kx

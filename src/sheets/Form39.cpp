/*
 * Builds the print dialog from four sheet options, four quality options, two orientation options
 * and a copies box tied to a scroll bar, then loads it from the state of the sheets. The bar and
 * the box follow each other: moving the bar writes its number into the box, and the box losing the
 * focus moves the bar. Printing reads the box and turns the chosen options into Druckvorgaben. It
 * puts fixed margins and the corrected scale on the shared print settings and hands a redraw of
 * the chosen sheet to kopienDrucken. The dialog closes only when that succeeds.
 */
#include "sheets/Form39.h"

#include "common/Zahlformat.h"
#include "render/Ausgabeziele.h"
#include "sheets/BlattFenster.h"
#include "sheets/BlattNeuZeichnen.h"
#include "sheets/BlattZustand.h"
#include "sheets/Blattdialoge.h"
#include "sheets/Druckauftrag.h"
#include "shell/Fensterhilfen.h"
#include "shell/Fensterregister.h"
#include "shell/ShellZustand.h"
#include "shell/Zahlfeld.h"
#include "termui/TermFensterHilfe.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <cmath>

namespace kx {

namespace {
// Index i is the option of quality -1 - i, so "Entwurf" is -1 and "hoch" is -4.
const char* const qualitaetTexte[] = {"Entwurf", "niedrig", "mittel", "hoch"};
}

Form39::Form39(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form39"));
    setWindowTitle(QStringLiteral("Drucken"));
    // The printers are asked anew while the user chooses, so that one set up
    // meanwhile is seen.
    if (Drucksystem* s = drucksystem())
        s->listeVorfragen();

    auto* haupt = new QHBoxLayout(this);
    auto* links = new QVBoxLayout;
    auto* rechts = new QVBoxLayout;
    haupt->addLayout(links, 1);
    haupt->addLayout(rechts);

    auto* frame1 = new QGroupBox(QStringLiteral("Seite wählen"), this);
    frame1->setObjectName(QStringLiteral("Frame1"));
    auto* f1 = new QHBoxLayout(frame1);
    auto* blattGruppe = new QButtonGroup(this);
    for (int s = 1; s <= 4; ++s) {
        auto* o = new QRadioButton(QStringLiteral("Blatt%1").arg(s), frame1);
        o->setObjectName(QStringLiteral("Option%1").arg(s));
        blattGruppe->addButton(o, s);
        f1->addWidget(o);
        // Slot 0 of blatt_ stays nullptr, so the sheet number is the index without any shift.
        blatt_[size_t(s)] = o;
    }
    links->addWidget(frame1);

    auto* frame2 = new QGroupBox(QStringLiteral("Auflösung"), this);
    frame2->setObjectName(QStringLiteral("frame2"));
    auto* f2 = new QHBoxLayout(frame2);
    auto* qGruppe = new QButtonGroup(this);
    for (int i = 0; i < 4; ++i) {
        auto* o = new QRadioButton(QString::fromUtf8(qualitaetTexte[i]), frame2);
        // The quality options are named Option6 to Option9, after the sheet options Option1 to
        // Option4.
        o->setObjectName(QStringLiteral("Option%1").arg(6 + i));
        qGruppe->addButton(o, i);
        f2->addWidget(o);
        qualitaet_[size_t(i)] = o;
    }
    links->addWidget(frame2);

    auto* lage = new QHBoxLayout;
    auto* lGruppe = new QButtonGroup(this);
    option10_ = new QRadioButton(QStringLiteral("Hochformat "), this);
    option10_->setObjectName(QStringLiteral("Option10"));
    option11_ = new QRadioButton(QStringLiteral("Querformat"), this);
    option11_->setObjectName(QStringLiteral("Option11"));
    lGruppe->addButton(option10_);
    lGruppe->addButton(option11_);
    lage->addWidget(option10_);
    lage->addWidget(option11_);
    lage->addStretch(1);
    links->addLayout(lage);

    auto* kopien = new QHBoxLayout;
    kopien->addWidget(new QLabel(QStringLiteral("Kopien:"), this));
    text1_ = new QLineEdit(QStringLiteral("1"), this);
    text1_->setObjectName(QStringLiteral("Text1"));
    alsZahlfeld(text1_, QStringLiteral("Kopien"));
    text1_->setMaximumWidth(60);
    hScroll1_ = new QScrollBar(Qt::Horizontal, this);
    hScroll1_->setObjectName(QStringLiteral("HScroll1"));
    hScroll1_->setRange(1, maxKopien);
    hScroll1_->setValue(1);
    hScroll1_->setMinimumWidth(80);
    kopien->addWidget(text1_);
    kopien->addWidget(hScroll1_, 1);
    links->addLayout(kopien);
    links->addStretch(1);

    auto* command1 = new QPushButton(QStringLiteral("&Drucken"), this);
    command1->setObjectName(QStringLiteral("Command1"));
    auto* command2 = new QPushButton(QStringLiteral("&Schließen"), this);
    command2->setObjectName(QStringLiteral("Command2"));
    auto* command3 = new QPushButton(QStringLiteral("S&kalierung"), this);
    command3->setObjectName(QStringLiteral("Command3"));
    rechts->addWidget(command1);
    rechts->addWidget(command3);
    rechts->addStretch(1);
    rechts->addWidget(command2);

    connect(command1, &QPushButton::clicked, this, [this] { drucken(); });
    connect(command2, &QPushButton::clicked, this, [this] { fensterSchliessen(this); });
    connect(command3, &QPushButton::clicked, this, [this] { skalierung(); });
    // Only this direction is immediate; the box reaches the bar through kopienUebernehmen when it
    // loses the focus.
    connect(hScroll1_, &QScrollBar::valueChanged, this, [this](int v) { text1_->setText(ganzText(v)); });
    text1_->installEventFilter(this);

    // Load: the lowest open sheet ends chosen, closed ones are disabled.
    const BlattZustand& z = blattZustand();
    // Runs from 4 down to 1, and each check unchecks the one before it in the exclusive group, so
    // the lowest open sheet stays chosen. With sheets 2 and 3 open, 3 is checked first and then 2,
    // while 1 and 4 are disabled.
    for (int s = 4; s >= 1; --s) {
        if (z.offen(ganzText(s)))
            blatt_[size_t(s)]->setChecked(true);
        else
            blatt_[size_t(s)]->setEnabled(false);
    }
    // Index 1 is "niedrig", quality -2, which is also what qualitaet() falls back to.
    qualitaet_[1]->setChecked(true);
    option10_->setChecked(true);

    aktivierungVerfolgen(this, [](bool aktiv) {
        shellZustand().hilfeThema = aktiv ? QStringLiteral("DRUCKEN") : QStringLiteral("LEER");
    });
}

QRadioButton* Form39::qualitaetOption(int q) const
{
    // Any q outside -1 to -4 gives nullptr; q = -3 gives index 2, "mittel".
    return q <= -1 && q >= -4 ? qualitaet_[size_t(-q - 1)] : nullptr;
}

int Form39::gewaehltesBlatt() const
{
    return gewaehlteOption(blatt_);
}

int Form39::qualitaet() const
{
    for (int i = 0; i < 4; ++i)
        if (qualitaet_[size_t(i)]->isChecked())
            return -1 - i;
    return -2;
}

bool Form39::eventFilter(QObject* o, QEvent* e)
{
    // The base class still gets the event, so the focus change is not swallowed.
    if (o == text1_ && e->type() == QEvent::FocusOut)
        kopienUebernehmen();
    return QWidget::eventFilter(o, e);
}

void Form39::kopienUebernehmen()
{
    // Only a box that reads whole moves the bar; the print refuses any other.
    const Feldzahl gelesen = feldzahl(text1_, politik::zahl);
    if (!gelesen.gelesen())
        return;
    // "2.6" rounds to 3 and moves the bar to 3, while "150" lies outside 1 to maxKopien and leaves
    // the bar. The blocker keeps the bar's valueChanged from writing "3" back over the box, so the
    // box keeps what the user typed.
    const double v = std::round(gelesen.wert());
    if (v >= hScroll1_->minimum() && v <= hScroll1_->maximum()) {
        const QSignalBlocker sperre(hScroll1_);
        hScroll1_->setValue(int(v));
    }
}

void Form39::skalierung()
{
    Fensterregister::instanz().zeigen(QStringLiteral("Form2"));
}

void Form39::drucken()
{
    double kopien = 0;
    // When the box cannot be read, nothing is printed and the dialog stays open.
    if (!zahlfeldLesen(this, text1_, politik::zahl, kopien))
        return;
    const Sanduhr sanduhr;
    Druckvorgaben v;
    v.qualitaet = qualitaet();
    v.querformat = option11_->isChecked();
    const int s = gewaehltesBlatt();
    // No sheet is chosen when every sheet is closed, and then nothing is printed.
    if (s == 0)
        return;
    const ShellZustand& sh = shellZustand();
    Druckeinstellung& d = renderZustand().druck;
    d.randX = 2;
    d.randY = 1.5;
    // druckKorrektur keeps each factor within 0.5 to 1.5 and turns 0 or a value that is no number
    // into 1.
    d.massstabX = druckKorrektur(sh.druckKorrekturX);
    d.massstabY = druckKorrektur(sh.druckKorrekturY);
    // A PDF of the printout is named after the sheet.
    const BlattFenster* blatt = BlattFenster::offen(s);
    // With the sheet's window not open the title is empty, and kopienDrucken falls back to the
    // caption of this dialog's window.
    const QString titel = blatt ? blatt->windowTitle() : QString();
    // The sheet number is captured by value. The redraw draws the first copy's page only, and the
    // later copies replay it.
    if (!kopienDrucken(this, kopien, v, [s] { BlattNeuZeichnen(s, Ausgabeart::Drucker); }, titel))
        return;
    fensterSchliessen(this);
}

} // namespace kx

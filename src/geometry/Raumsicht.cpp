/*
 * Sets up and drives the 3D view shared by the vector and analytic geometry windows. The
 * constructor copies the engine out of the Raumsichtdaten and the destructor copies it back, so
 * the drawn segments and view state survive the window. The segments drawn sit in that engine copy
 * and every other slot sits in the table, so a builder calls tabelle() to bring the table up to
 * date, edits it, then calls tabelleZeigen. Every bar handler reads the chosen projection before
 * it redraws.
 */
#include "geometry/Raumsicht.h"
#include "common/Zahlformat.h"

#include "analysis/Werkzeugfenster.h"
#include "render/Canvas.h"
#include "shell/Hauptfenster.h"
#include "shell/Kleinfenster.h"
#include "shell/ShellZustand.h"

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include <algorithm>

namespace kx {

Motoroptionen raumsichtOptionen(int kapazitaet)
{
    // Only kapazitaet varies between the windows; every other option is the same for both.
    Motoroptionen o;
    o.kapazitaet = kapazitaet;
    o.vierAnsichten = false;
    o.kreuz = false;
    o.zentrumAusFeldern = false;
    o.piFest = 3.141592653;
    o.labelMitBlank = false;
    o.winkelNachVorschau = true;
    o.verschiebenSchreibtFest = false;
    o.andereBalkenFestschreiben = false;
    return o;
}

void textfarbe(QLineEdit* t, const Farbe& f)
{
    QPalette pal = t->palette();
    pal.setColor(QPalette::Text, f.farbe());
    t->setPalette(pal);
}

QString nummerName(const char* art, int n)
{
    return QString::fromLatin1(art) + ganzText(n);
}

Raumsicht::Raumsicht(Raumsichtdaten& daten) : Drahtsteuerung(daten.motor.optionen()), daten_(daten)
{
    // The base was built from the saved options only; the copy here also brings over the saved
    // model and the view state.
    motor_ = daten.motor;
}

Raumsicht::~Raumsicht()
{
    daten_.motor = motor_;
}

Strecke& Raumsicht::strecke(int i)
{
    // Slots 1 .. streckenAnzahl() live in the engine, because the table's copies of drawn segments
    // can be stale. Higher slots come from the table. With 139 drawn, strecke(139) is the engine's
    // and strecke(140) is the table's daten_.tabelle[139].
    if (i <= streckenAnzahl())
        return motor_.modell().strecken[size_t(i - 1)];
    return daten_.tabelle[size_t(i - 1)];
}

std::vector<Strecke>& Raumsicht::tabelle()
{
    const std::vector<Strecke>& gezeigt = motor_.modell().strecken;
    // Overwrites the table's first streckenAnzahl() slots with the engine's current segments. The
    // table must be at least as long as the drawn list.
    std::copy(gezeigt.begin(), gezeigt.end(), daten_.tabelle.begin());
    return daten_.tabelle;
}

void Raumsicht::streckenAnzahlSetzen(int anzahl)
{
    // Saves the drawn segments to the table first. Otherwise a larger count would bring back stale
    // table copies of them, and a smaller one would lose the cut-off segments.
    tabelle();
    tabelleZeigen(anzahl);
}

void Raumsicht::tabelleZeigen(int anzahl)
{
    // A count above the table's size draws the whole table (600 with a table of 540 gives 540),
    // and a negative count draws nothing.
    anzahl = std::clamp(anzahl, 0, int(daten_.tabelle.size()));
    motor_.modell().strecken.assign(daten_.tabelle.begin(), daten_.tabelle.begin() + anzahl);
}

void Raumsicht::ansichtLesen()
{
    Ansicht& a = motor_.ansicht();
    // Option2 gives the top view and Option3 the front view. Option1, or no option checked, gives
    // the oblique view.
    a.projektion = optionen_[2]->isChecked()   ? Projektion::Draufsicht
                   : optionen_[3]->isChecked() ? Projektion::Vorderansicht
                                               : Projektion::Schraegbild;
    a.kreuz = false;
}

void Raumsicht::drehen(int x)
{
    ansichtLesen();
    // The shift bars are read too, so a turn is drawn with the current shift.
    versatzLesen();
    motor_.drehen(x == 2 ? Drehachse::X : x == 3 ? Drehachse::Y : Drehachse::Z, *canvas_);
}

void Raumsicht::drehbalkenGeaendert(Drehachse achse, int wert)
{
    // Only Y's label is written after the turn is drawn; X's and Z's are written before.
    const int winkel = drehvorschau(achse, wert);
    QLabel* l = drehlabel_[size_t(achse)];
    if (achse != Drehachse::Y)
        l->setText(drehLabel(achse, winkel, false));
    // Maps the axis to the drehen code: X to 2, Y to 3, Z to 1.
    drehen(achse == Drehachse::X ? 2 : achse == Drehachse::Y ? 3 : 1);
    if (achse == Drehachse::Y)
        l->setText(drehLabel(achse, winkel, false));
}

void Raumsicht::winkelNullenUndZeichnen()
{
    motor_.winkelNullen();
    // QScrollBar::setValue emits valueChanged only when the value changes, so only bars not
    // already at 0 run drehbalkenGeaendert here.
    for (QScrollBar* b : drehbalken_)
        b->setValue(0);
    drehen(1);
}

void Raumsicht::drehungZuruecksetzenKlick()
{
    motor_.winkelNullen();
    for (QScrollBar* b : drehbalken_)
        b->setValue(0);
    // This is the only step that differs from winkelNullenUndZeichnen.
    drehbalkenAufNull();
    drehen(1);
}

void Raumsicht::ansichtZuruecksetzenKlick()
{
    // Each setValue that changes a bar runs its connected handler, which redraws the view. Zoom 50
    // is not the bar's starting value of 1.
    balken_[2]->setValue(50);
    for (int n : {4, 5, 6})
        balken_[n]->setValue(0);
}

bool Raumsicht::raumsichtFokus(QObject* o, QEvent* e)
{
    if (e->type() != QEvent::FocusIn && e->type() != QEvent::FocusOut)
        return false;
    // Rotation bars are handled by the base on focus in and on focus out. Zoom and shift bars
    // react only to focus in.
    if (drehbalkenFokus(o, e))
        return true;
    if (e->type() != QEvent::FocusIn)
        return false;
    if (o == balken_[2]) {
        ansichtLesen();
        // The zoom bar's valueChanged handler passes true; focus in passes false.
        zoomGeaendert(false);
        return true;
    }
    for (int n : {4, 5, 6})
        if (o == balken_[n]) {
            ansichtLesen();
            versatzGeaendert(n);
            return true;
        }
    return false;
}

void Raumsicht::raumsichtEinrichten(QWidget* fenster, QPoint ansicht, QPoint drehenOrt, QPoint schieben)
{
    // The canvas has the size of Picture1 (6735 by 5325 twips) and is placed at 60, 60.
    canvas_ = new BildCanvas(QSize(twipsZuPixel(6735), twipsZuPixel(5325)));
    canvas_->setParent(fenster);
    canvas_->hintergrundfarbeSetzen(Qt::white);
    canvas_->loeschen();
    picture1_ = new Canvasansicht(canvas_, fenster);
    picture1_->setObjectName(QStringLiteral("Picture1"));
    twipsRechteck(picture1_, 60, 60, 6735, 5325);

    // The view.
    frame7_ = new QGroupBox(QStringLiteral("Ansicht"), fenster);
    frame7_->setObjectName(QStringLiteral("Frame7"));
    twipsRechteck(frame7_, ansicht.x(), ansicht.y(), 1900, 1260);
    const std::array<const char*, 3> ansichten{"Schrägbild", "Draufsicht", "Vorderansicht"};
    for (int n = 1; n <= 3; ++n)
        optionen_[n] = steuerelement<QRadioButton>(frame7_, QStringLiteral("Option%1").arg(n).toLatin1().constData(),
                                                   90, 240 + (n - 1) * 300, 1720, 285,
                                                   QString::fromUtf8(ansichten[size_t(n - 1)]));
    // The check box is created but stays hidden.
    check1_ = steuerelement<QCheckBox>(frame7_, "Check1", 90, 1140, 1720, 100, QStringLiteral("KS darst."));
    check1_->hide();

    auto balkenAuf = [this, fenster](QWidget* eltern, int n, int min, int max, int wert, int y) {
        auto* b = steuerelement<QScrollBar>(eltern, QStringLiteral("HScroll%1").arg(n).toLatin1().constData(), 1110,
                                            y, 1140, 255, Qt::Horizontal);
        b->setRange(min, max);
        b->setSingleStep(1);
        b->setPageStep(1);
        // The initial value is set before any handler is connected, so building the bars draws
        // nothing.
        b->setValue(wert);
        b->setFocusPolicy(Qt::StrongFocus);
        // The window receives the bar's focus events, which raumsichtFokus can then sort.
        b->installEventFilter(fenster);
        balken_[n] = b;
        return b;
    };
    auto beschriftung = [this](QWidget* eltern, int n, const QString& text, int y) {
        QLabel* l = werkzeugLabel(eltern, QStringLiteral("Label%1").arg(n).toLatin1().constData(), text, 90, y, 1000,
                                  255);
        labels_[n] = l;
        return l;
    };
    auto knopf = [this](QWidget* eltern, int n, int y) {
        QPushButton* k = werkzeugKnopf(eltern, QStringLiteral("Command%1").arg(n).toLatin1().constData(),
                                       QString::fromUtf8("Zurücksetzen"), 90, y, 2160, 345);
        knoepfe_[n] = k;
        return k;
    };

    // Turning: x, y and z from top to bottom.
    frame3_ = new QGroupBox(QStringLiteral("Drehen"), fenster);
    frame3_->setObjectName(QStringLiteral("Frame3"));
    twipsRechteck(frame3_, drehenOrt.x(), drehenOrt.y(), 2340, 1740);
    struct Drehbalken {
        Drehachse achse;
        int balken, label, start;
        const char* text;
    };
    // Rotation bar numbers and label numbers do not follow the axes: X uses HScroll3 and Label1, Y
    // uses HScroll7 and Label2, Z uses HScroll1 and Label14. X and Y start at 1, and Z starts at
    // 0.
    const std::array<Drehbalken, 3> dreh{{{Drehachse::X, 3, 1, 1, "X: 0°"},
                                          {Drehachse::Y, 7, 2, 1, "Y: 0°"},
                                          {Drehachse::Z, 1, 14, 0, "Z: 0°"}}};
    for (size_t i = 0; i < dreh.size(); ++i) {
        const int y = 270 + int(i) * 330;
        const size_t a = size_t(dreh[i].achse);
        // The arrays are indexed by the axis value, not by the row.
        drehbalken_[a] = balkenAuf(frame3_, dreh[i].balken, 0, 360, dreh[i].start, y);
        drehlabel_[a] = beschriftung(frame3_, dreh[i].label, QString::fromUtf8(dreh[i].text), y);
        QObject::connect(drehbalken_[a], &QScrollBar::valueChanged, fenster,
                         [this, achse = dreh[i].achse](int v) { drehbalkenGeaendert(achse, v); });
    }
    QObject::connect(knopf(frame3_, 14, 1290), &QPushButton::clicked, fenster, [this] { drehungZuruecksetzenKlick(); });

    // Shift and zoom.
    frame4_ = new QGroupBox(QStringLiteral("Verschieben/Zoom"), fenster);
    frame4_->setObjectName(QStringLiteral("Frame4"));
    twipsRechteck(frame4_, schieben.x(), schieben.y(), 2340, 2070);
    const std::array<char, 3> achsen{'X', 'Y', 'Z'};
    for (int i = 0; i < 3; ++i) {
        const int n = 4 + i, y = 270 + i * 330;
        // The shift bars HScroll4 to HScroll6 run from -200 to 200 and carry Label15 to Label17.
        // Their numbers match versatzGeaendert's n.
        QScrollBar* b = balkenAuf(frame4_, n, -200, 200, 0, y);
        beschriftung(frame4_, 15 + i, anfangsVersatzLabel(achsen[size_t(i)]), y);
        QObject::connect(b, &QScrollBar::valueChanged, fenster, [this, n] {
            ansichtLesen();
            versatzGeaendert(n);
        });
    }
    // The zoom bar HScroll2 runs from 1 to 500 and sits below the three shift rows.
    QScrollBar* zoom = balkenAuf(frame4_, 2, 1, 500, 1, 1260);
    beschriftung(frame4_, 18, QStringLiteral("Zoom: 1"), 1260);
    QObject::connect(zoom, &QScrollBar::valueChanged, fenster, [this] {
        ansichtLesen();
        zoomGeaendert(true);
    });
    QObject::connect(knopf(frame4_, 15, 1620), &QPushButton::clicked, fenster, [this] { ansichtZuruecksetzenKlick(); });
}

} // namespace kx

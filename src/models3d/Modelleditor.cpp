/*
 * Shared base of the 3D model windows. It builds the picture canvas, the turn, shift and zoom
 * controls, the rotation-centre fields, the view options and an 18-colour palette, and it routes
 * mouse events from the picture back to itself. Each bar or field change commits pending previews,
 * reads the centre and offsets into the view of motor_, and redraws, either as lines or, when
 * immerAusmalen holds, through AusmalenPermanent. New segments take the chosen pen colour and are
 * added only after committed turns are undone. beiAktivierung syncs the background colour and
 * serves queued requests.
 */
#include "models3d/Modelleditor.h"
#include "shell/Zahlfeld.h"

#include "analysis/Modellauftrag.h"
#include "analysis/Werkzeugfenster.h"
#include "common/Zahlformat.h"
#include "graph3d/DreiD.h"
#include "render/Canvas.h"
#include "shell/Fensterhilfen.h"
#include "shell/Zahlfeld.h"
#include "shell/Hauptfenster.h"
#include "shell/Kleinfenster.h"
#include "shell/Rueckfrage.h"
#include "shell/ShellZustand.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QToolButton>

#include <cmath>

namespace kx {

namespace {
// Picture1, as wide and high as the model windows' pictures always were.
constexpr int kBildBreite = 6765, kBildHoehe = 6195;
// The width given to every group box that steuerungAufbauen builds.
constexpr int kSpaltenBreite = 2900;

QString farbStil(const std::array<int, 3>& f)
{
    // Used for the colour boxes and the preview label. The three values of f are the red, green
    // and blue parts.
    return QStringLiteral("background-color: rgb(%1, %2, %3); border: 1px solid gray;").arg(f[0]).arg(f[1]).arg(f[2]);
}
} // namespace

// The palette of the colour boxes in order: box n (2 to 19) shows farben[n - 2], so Bild2 shows
// the first entry and Bild19 the last. The static array is built once.
const std::array<std::array<int, 3>, 18>& farbkastenFarben()
{
    static const std::array<std::array<int, 3>, 18> farben{{{127, 127, 127},
                                                            {191, 191, 191},
                                                            {255, 0, 0},
                                                            {0, 255, 0},
                                                            {0, 0, 255},
                                                            {127, 0, 0},
                                                            {0, 127, 0},
                                                            {0, 0, 127},
                                                            {255, 255, 0},
                                                            {0, 255, 255},
                                                            {255, 127, 0},
                                                            {191, 0, 0},
                                                            {0, 191, 0},
                                                            {0, 0, 191},
                                                            {255, 0, 64},
                                                            {191, 255, 0},
                                                            {255, 255, 255},
                                                            {0, 0, 0}}};
    return farben;
}

// ---------------------------------------------------------------------------
Modellbild::Modellbild(Modelleditor* fenster, BildCanvas* canvas) : Canvasansicht(canvas, fenster), fenster_(fenster)
{
    setObjectName(QStringLiteral("Picture1"));
}

// Draws the window's marking band over the canvas picture.
void Modellbild::ueberzeichnen(QPainter& p)
{
    markierungsbandZeichnen(p, fenster_->markierungsband());
}

void Modellbild::mousePressEvent(QMouseEvent* e)
{
    fenster_->mausDruecken(e->position().toPoint());
}

void Modellbild::mouseMoveEvent(QMouseEvent* e)
{
    // A move counts as a drag only when the left button alone is held. With two buttons down, the
    // flag is false.
    fenster_->mausBewegen(e->position().toPoint(), e->buttons() == Qt::LeftButton);
}

void Modellbild::mouseReleaseEvent(QMouseEvent* e)
{
    fenster_->mausLoslassen(e->position().toPoint());
}

// ---------------------------------------------------------------------------
Modelleditor::Modelleditor(const char* name, Motoroptionen o, QWidget* parent) : QWidget(parent), Drahtsteuerung(std::move(o))
{
    setObjectName(QString::fromLatin1(name));
    // The canvas size is converted from the picture's twips, so canvas and widget cover the same
    // area.
    canvas_ = new BildCanvas(QSize(twipsZuPixel(kBildBreite), twipsZuPixel(kBildHoehe)));
    canvas_->setParent(this);
    picture1_ = new Modellbild(this, canvas_);
    twipsRechteck(picture1_, 120, 120, kBildBreite, kBildHoehe);
}

QToolButton* Modelleditor::farbkasten(int n) const
{
    auto it = farbkaesten_.find(n);
    // Returns nullptr for a number that has no colour box; the boxes are numbered 2 to 19.
    return it == farbkaesten_.end() ? nullptr : it->second;
}

void Modelleditor::steuerungAufbauen(int spalteA, int spalteB, const char* farbrahmen)
{
    // Every group box gets the same width; only position and height differ.
    auto rahmen = [this](const char* name, const QString& titel, int x, int y, int hoehe) {
        auto* g = new QGroupBox(titel, this);
        g->setObjectName(QString::fromLatin1(name));
        twipsRechteck(g, x, y, kSpaltenBreite, hoehe);
        return g;
    };
    // The turn with x, y and z from the top.
    drehfeldAufbauen(this,
                     {.spalte = spalteA,
                      .drehName = "Frame2",
                      .schiebName = "Frame4",
                      .drehY = {1020, 300, 660},
                      .seiteEinSchritt = true},
                     {.drehen = [this](Drehachse achse, int v) { drehbalkenGeaendert(achse, v); },
                      .verschieben = [this](int n) { versatzBalken(n, true); },
                      .zoomen = [this] { zoomBalken(true); }});

    // The rotation centre.
    QGroupBox* zentrum = rahmen("Frame6", QStringLiteral("Drehzentrum"), spalteA, 4300, 900);
    // Fields Text8, Text9 and Text10 hold the centre's x, y and z side by side. Each starts at 0
    // and is stored as texte_[8 + i].
    for (int i = 0; i < 3; ++i) {
        static const char* const achsen[] = {"x", "y", "z"};
        werkzeugLabel(zentrum, QStringLiteral("LabelZentrum%1").arg(i).toLatin1().constData(),
                      QString::fromLatin1(achsen[i]), 90 + i * 930, 240, 840, 255);
        QLineEdit* t = werkzeugZeile(zentrum, QStringLiteral("Text%1").arg(8 + i).toLatin1().constData(),
                                     90 + i * 930, 500, 840, 315);
        t->setText(QStringLiteral("0"));
        alsZahlfeld(t, QStringLiteral("Drehzentrum %1").arg(QLatin1Char("xyz"[i])));
        texte_[8 + i] = t;
    }

    // The views.
    QGroupBox* ansicht = rahmen("Frame7", QStringLiteral("Ansicht"), spalteA, 5280, 1900);
    // The view options are numbered 1, 2, 3 and 6, not 1 to 4, and are stored in optionen_ under
    // those numbers. All four, and Check1, call ansichtWaehlen.
    const std::array<std::pair<int, const char*>, 4> ansichten{
        {{1, "Schrägbild"}, {2, "Draufsicht"}, {3, "Vorderansicht"}, {6, "Schrägbild und Draufsicht"}}};
    for (size_t i = 0; i < ansichten.size(); ++i) {
        const int n = ansichten[i].first;
        auto* o = steuerelement<QRadioButton>(ansicht, QStringLiteral("Option%1").arg(n).toLatin1().constData(), 90,
                                              270 + int(i) * 300, 2700, 285, QString::fromUtf8(ansichten[i].second));
        optionen_[n] = o;
        connect(o, &QRadioButton::clicked, this, [this] { ansichtWaehlen(); });
    }
    check1_ = steuerelement<QCheckBox>(ansicht, "Check1", 90, 1500, 2700, 285, QStringLiteral("KS darst."));
    connect(check1_, &QCheckBox::clicked, this, [this] { ansichtWaehlen(); });

    // The colour boxes, six in a row, and the preview box below them.
    QGroupBox* farben = rahmen(farbrahmen, QStringLiteral("Farbwahl"), spalteB, 60, 2100);
    // Box i sits in row i / 6 and column i % 6. For example, i = 7 (Bild9) is in row 1, column 1.
    for (int i = 0; i < 18; ++i) {
        const int n = 2 + i;
        auto* k = steuerelement<QToolButton>(farben, QStringLiteral("Bild%1").arg(n).toLatin1().constData(),
                                             120 + (i % 6) * 450, 300 + (i / 6) * 450, 390, 390);
        k->setStyleSheet(farbStil(farbkastenFarben()[size_t(i)]));
        k->setFocusPolicy(Qt::NoFocus);
        farbkaesten_[n] = k;
        // n is captured by value, so each box picks its own palette entry.
        connect(k, &QToolButton::clicked, this, [this, n] { farbeWaehlen(n); });
    }
    // The preview label starts black, which matches the stiftFarbe_ that laden sets.
    farbe_ = werkzeugLabel(farben, "farbe", QString(), 120, 1680, 2640, 300);
    farbe_->setStyleSheet(farbStil({0, 0, 0}));

    achsenlegende(this, spalteB, 2250);
    hilfethemaVerfolgen(this, QStringLiteral("DRAHT"), [this] { beiAktivierung(); });
}

void Modelleditor::laden()
{
    const Farbe& f = shellZustand().farbeHintergrundGrafik;
    canvas_->hintergrundfarbeSetzen(QColor(f.r, f.g, f.b));
    obenMittigPlatzieren(this, 0);
    // laden selects the oblique view, a black pen and zoom 50 in the view before ansichtWaehlen,
    // and then moves the zoom bar to 50.
    optionen_[1]->setChecked(true);
    stiftFarbe_ = {0, 0, 0};
    motor_.ansicht().zoomWert = 50;
    ansichtWaehlen();
    balken_[2]->setValue(50);
}

void Modelleditor::quickInfo(int command, const char* text)
{
    // knoepfe_[command] must already hold a button. It gets both a tooltip and the quick-info
    // binding.
    QPushButton* k = knoepfe_[command];
    k->setToolTip(QString::fromUtf8(text));
    quickInfoAnbinden(k, QString::fromUtf8(text));
}

void Modelleditor::beschriftungenSetzen(const std::vector<std::pair<const char*, const char*>>& texte)
{
    for (const auto& [name, text] : texte) {
        const QString t = QString::fromUtf8(text);
        // An empty name sets the window title. A name that matches no child, or a child of another
        // kind, is skipped.
        if (!*name) {
            setWindowTitle(t);
            continue;
        }
        QWidget* w = findChild<QWidget*>(QString::fromLatin1(name));
        // Group boxes are tested before buttons and labels.
        if (auto* g = qobject_cast<QGroupBox*>(w))
            g->setTitle(t);
        else if (auto* k = qobject_cast<QAbstractButton*>(w))
            k->setText(t);
        else if (auto* l = qobject_cast<QLabel*>(w))
            l->setText(t);
    }
}

void Modelleditor::beiAktivierung()
{
    const Farbe& f = shellZustand().farbeHintergrundGrafik;
    const QColor grund(f.r, f.g, f.b);
    // Only a changed background colour causes a redraw.
    if (canvas_->hintergrundfarbe() != grund) {
        canvas_->hintergrundfarbeSetzen(grund);
        ModellZeichnen();
    }
    // With tooltips off, the buttons listed in quickInfoAus_ lose their tooltip; numbers without a
    // button are skipped.
    if (shellZustand().tooltipsAn == 0)
        for (int n : quickInfoAus_)
            if (QPushButton* k = command(n))
                k->setToolTip(QString());
    modellfensterAktiviert(this, {QStringLiteral("ROTATIONX"), QStringLiteral("DDGRAF")}, [this] { auftragBedienen(); });
    // auftragBedienen is also queued for when the event loop resumes, so a request set before
    // activation is served after the activation work.
    QMetaObject::invokeMethod(this, &Modelleditor::auftragBedienen, Qt::QueuedConnection);
}

void Modelleditor::farbeWaehlen(int n)
{
    vorschauFestschreiben();
    // n is a box number from 2 to 19. stiftFarbe_ becomes palette entry n - 2 and colours every
    // later segment.
    stiftFarbe_ = farbkastenFarben()[size_t(n - 2)];
    farbe_->setStyleSheet(farbStil(stiftFarbe_));
}

bool Modelleditor::punktAusFeldern(int x, int y, int z, Punkt3& p)
{
    Punkt3 q;
    // All three fields must be read before p is written, so any failure leaves p as it was.
    if (!zahlfeldLesen(this, text(x), politik::leerIstNullBisUnendlich, q.x) || !zahlfeldLesen(this, text(y), politik::leerIstNullBisUnendlich, q.y) ||
        !zahlfeldLesen(this, text(z), politik::leerIstNullBisUnendlich, q.z))
        return false;
    p = q;
    return true;
}

bool Modelleditor::streckenAnfuegen(const std::vector<std::pair<Punkt3, Punkt3>>& neu)
{
    vorschauFestschreiben();
    // The whole batch is counted: if the current count plus the batch exceeds kHoechstzahl, the
    // batch is refused and nothing is appended.
    if (motor_.modell().anzahlStrecken() + int(neu.size()) > kHoechstzahl) {
        warnen(this, QStringLiteral("Kurvanix"),
               englischeOberflaeche()
                   ? QStringLiteral("The model is full: it holds at most 10000 segments.")
                   : QString::fromUtf8("Das Modell ist voll: es kann höchstens 10000 Strecken aufnehmen."));
        return false;
    }
    // A number beyond the range of a double (typed as 1E999) gives no point
    // that can be drawn or saved: nothing is added.
    for (const auto& [a, b] : neu)
        for (double v : {a.x, a.y, a.z, b.x, b.y, b.z})
            if (!std::isfinite(v)) {
                warnen(this, QStringLiteral("Kurvanix"),
                       englischeOberflaeche()
                           ? QStringLiteral("A coordinate is too large; nothing was added to the model.")
                           : QString::fromUtf8("Eine Koordinate ist zu groß; dem Modell wurde nichts hinzugefügt."));
                return false;
            }
    // Every committed turn undone, the bars at 0.
    balkenNullen();
    motor_.drehungZuruecksetzen();
    for (size_t a = 0; a < 3; ++a)
        drehlabel_[a]->setText(drehLabel(Drehachse(a), 0));
    // Each segment takes the current pen colour.
    for (const auto& [a, b] : neu)
        motor_.modell().anhaengen(a, b, stiftFarbe_[0], stiftFarbe_[1], stiftFarbe_[2]);
    // After the append, the polar angles are recomputed and the model is drawn through a turn
    // about Z.
    motor_.polarwinkelRechnen();
    neuZeichnen();
    return true;
}

void Modelleditor::neuZeichnen()
{
    // The centre and offsets are read from their fields before the turn about Z draws onto the
    // canvas.
    zentrumLesen();
    versatzLesen();
    motor_.drehen(Drehachse::Z, *canvas_);
}

void Modelleditor::drehbalkenGeaendert(Drehachse achse, int wert)
{
    // drehvorschau turns the bar value into the angle shown in the label.
    const int winkel = drehvorschau(achse, wert);
    drehlabel_[size_t(achse)]->setText(drehLabel(achse, winkel));
    versatzLesen();
    // In fill mode a Y-bar change is committed at once and the pending Z preview cleared. The
    // picture is then repainted filled, with view code 2 for X and 1 for Y or Z. Outside fill mode
    // the engine turns about the axis in line mode.
    if (immerAusmalen()) {
        if (achse == Drehachse::Y) {
            // At once, about the origin: each change turns by its step.
            motor_.festschreiben(Drehachse::Y, wert);
            motor_.ansicht().vorschauWinkel[size_t(Drehachse::Z)] = 0;
        }
        AusmalenPermanent(achse == Drehachse::X ? 2 : 1);
        return;
    }
    motor_.drehen(achse, *canvas_);
}

void Modelleditor::versatzBalken(int n, bool mitLabel)
{
    vorschauFestschreiben();
    Ansicht& a = motor_.ansicht();
    if (ausmalenMoeglich())
        a.vorschauWinkel[size_t(Drehachse::Z)] = balken_[1]->value() - a.festWert[size_t(Drehachse::Z)];
    a.zoomWert = balken_[2]->value();
    versatzLesen();
    if (mitLabel) {
        static const char achsen[] = {'X', 'Y', 'Z'};
        // n is 4, 5 or 6, so labels 15 to 17 get the letters X to Z.
        labels_[11 + n]->setText(versatzLabel(achsen[n - 4], balken_[n]->value()));
    }
    if (immerAusmalen())
        AusmalenPermanent(1);
    else
        ModellZeichnen();
}

void Modelleditor::zoomBalken(bool mitLabel)
{
    vorschauFestschreiben();
    Ansicht& a = motor_.ansicht();
    if (ausmalenMoeglich())
        a.vorschauWinkel[size_t(Drehachse::Z)] = balken_[1]->value() - a.festWert[size_t(Drehachse::Z)];
    a.zoomWert = balken_[2]->value();
    // Label 18 shows the zoom. The focus path passes false, so focusing the bar redraws without
    // touching the label.
    if (mitLabel)
        labels_[18]->setText(zoomLabel(a.zoomWert));
    if (immerAusmalen())
        AusmalenPermanent(1);
    else
        ModellZeichnen();
}

void Modelleditor::ansichtWaehlen()
{
    ansichtAusOptionen();
}

bool Modelleditor::eventFilter(QObject* o, QEvent* e)
{
    // Only focus events are handled here, and drehbalkenFokus takes those of the rotation bars
    // first.
    if (e->type() != QEvent::FocusIn && e->type() != QEvent::FocusOut)
        return QWidget::eventFilter(o, e);
    if (drehbalkenFokus(o, e))
        return QWidget::eventFilter(o, e);
    // Focusing the zoom bar or a shift bar redraws as a change would; focus out does nothing more.
    // The event is always passed on.
    if (e->type() == QEvent::FocusIn) {
        if (o == balken_[2])
            zoomBalken(false);
        else
            for (int n : {4, 5, 6})
                if (o == balken_[n])
                    versatzBalken(n, true);
    }
    return QWidget::eventFilter(o, e);
}

void Modelleditor::mausDruecken(QPoint)
{
    // A press on the picture commits pending previews. Move and release do nothing in this base.
    vorschauFestschreiben();
}

void Modelleditor::mausBewegen(QPoint, bool) {}

void Modelleditor::mausLoslassen(QPoint) {}

} // namespace kx

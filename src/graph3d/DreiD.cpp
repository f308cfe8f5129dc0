/*
 * Builds the 3D graph window on the shared wire-model controls and lets it build, draw, mark and
 * copy a model. The constructor lays out the picture, the shared rotation and shift boxes, the
 * centre boxes, the view options, the fill settings and the buttons, and connects each to handlers
 * here or in Drahtsteuerung. Drahtbild shows the engine's canvas, paints the marking band over it
 * and passes mouse events to DreiD. DreiD keeps the band's start, current and end points while
 * Check2 is on. auftragBedienen takes the job named by the sheet state's mode, reads the inputs
 * from the window that asked for it, builds the model and sets the mode to LEER.
 */
#include "graph3d/DreiD.h"
#include "common/Zahlformat.h"
#include "shell/Zahlfeld.h"
#include "analysis/Modellauftrag.h"

#include "analysis/Werkzeugfenster.h"
#include "graph3d/Hoehenfarbe.h"
#include "graph3d/Modellbauer.h"
#include "sheets/BlattZustand.h"
#include "shell/Fensterhilfen.h"
#include "shell/Fensterregister.h"
#include "shell/Hauptfenster.h"
#include "shell/Kleinfenster.h"
#include "shell/Rueckfrage.h"
#include "shell/ShellZustand.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

namespace kx {

namespace {
// Sizes and positions are in the twips that twipsRechteck and twipsZuPixel take. The picture is
// 8100 square, and the two control columns start at 8340 and 11400.
constexpr int kBild = 8100;              // Picture1, square
constexpr int kSpalteA = 8340, kSpalteB = 11400, kSpaltenBreite = 2900;
constexpr int kDreiDBreite = 14400, kDreiDHoehe = 8340;

QRect ordnen(QPoint a, QPoint b)
{
    // Makes a rectangle from two corners in any drag direction: (50, 80) and (10, 20) give (10,
    // 20)-(50, 80).
    return QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                 QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
}
} // namespace

// ---------------------------------------------------------------------------
Drahtbild::Drahtbild(DreiD* fenster, BildCanvas* canvas) : Canvasansicht(canvas, fenster), fenster_(fenster)
{
    setObjectName(QStringLiteral("Picture1"));
}

void Drahtbild::ueberzeichnen(QPainter& p)
{
    markierungsbandZeichnen(p, fenster_->markierungsband());
}

void markierungsbandZeichnen(QPainter& p, const QRect& band)
{
    if (band.isNull())
        return;
    // The outline two pixels wide, inverting what lies beneath.
    p.setCompositionMode(QPainter::RasterOp_NotDestination);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    // r and b lie one past the last pixel, since QRect's right() and bottom() are inclusive, so w
    // and h are the full size.
    const int l = band.left(), t = band.top(), r = band.right() + 1, b = band.bottom() + 1;
    const int w = r - l, h = b - t;
    // Each strip is clipped so no pixel is inverted twice, which would undo the inversion. For a
    // band 10 wide and 3 high, the top strip takes rows 0-1, the bottom strip only row 2, and no
    // side strips are drawn because h is not above 4.
    p.drawRect(l, t, w, std::min(2, h));
    if (h > 2)
        p.drawRect(l, b - std::min(2, h - 2), w, std::min(2, h - 2));
    if (h > 4) {
        // The side strips fill only the height between the top and bottom strips, from t + 2 to b
        // - 2.
        p.drawRect(l, t + 2, std::min(2, w), h - 4);
        if (w > 2)
            p.drawRect(r - std::min(2, w - 2), t + 2, std::min(2, w - 2), h - 4);
    }
}

void Drahtbild::mousePressEvent(QMouseEvent* e)
{
    fenster_->mausDruecken(e->position().toPoint());
}

void Drahtbild::mouseMoveEvent(QMouseEvent* e)
{
    // Only a move with the left button alone held counts as a drag.
    fenster_->mausBewegen(e->position().toPoint(), e->buttons() == Qt::LeftButton);
}

void Drahtbild::mouseReleaseEvent(QMouseEvent* e)
{
    fenster_->mausLoslassen(e->position().toPoint());
}

QLabel* achsenlegende(QWidget* eltern, int x, int y)
{
    auto* legende = new QLabel(eltern);
    legende->setObjectName(QStringLiteral("Picture2"));
    twipsRechteck(legende, x, y, 1500, 1500);
    const QSize g(twipsZuPixel(1500), twipsZuPixel(1500));
    QImage bild(g, QImage::Format_RGB32);
    bild.fill(Qt::white);
    QPainter p(&bild);
    p.setPen(Qt::black);
    // The origin sits 40% across and 60% down: x runs right, z up and y diagonally up and right.
    const QPointF o(g.width() * 0.4, g.height() * 0.6);
    p.drawLine(o, o + QPointF(g.width() * 0.5, 0));
    p.drawLine(o, o - QPointF(0, g.height() * 0.5));
    p.drawLine(o, o + QPointF(g.width() * 0.3, -g.height() * 0.3));
    p.drawText(o + QPointF(g.width() * 0.5 - 8, 14), QStringLiteral("x"));
    p.drawText(o + QPointF(4, -g.height() * 0.5 + 10), QStringLiteral("z"));
    p.drawText(o + QPointF(g.width() * 0.3 + 2, -g.height() * 0.3), QStringLiteral("y"));
    p.end();
    // The legend is painted once into a pixmap and is not redrawn later.
    legende->setPixmap(QPixmap::fromImage(bild));
    return legende;
}

// ---------------------------------------------------------------------------
DreiD::DreiD(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("DreiD"));
    setWindowTitle(QStringLiteral("3D-Grafik"));
    kleinfensterEinrichten(this, kDreiDBreite, kDreiDHoehe);

    // The canvas belongs to the window and is shown through Drahtbild, which gets the same size in
    // pixels.
    canvas_ = new BildCanvas(QSize(twipsZuPixel(kBild), twipsZuPixel(kBild)));
    canvas_->setParent(this);
    picture1_ = new Drahtbild(this, canvas_);
    twipsRechteck(picture1_, 120, 120, kBild, kBild);
    // The panels of the file, the printout and the VRML scene lie in the
    // picture, hidden.
    for (const char* name : {"SSPanel1", "Picture3", "Picture6"}) {
        auto* f = steuerelement<QFrame>(picture1_, name, 300, 300, 4500, 3000);
        f->setFrameShape(QFrame::Box);
        f->hide();
    }

    auto rahmen = [this](const QString& titel, int x, int y, int hoehe) {
        auto* g = new QGroupBox(titel, this);
        twipsRechteck(g, x, y, kSpaltenBreite, hoehe);
        return g;
    };
    // Unlike the bars of drehfeldAufbauen, these install no event filter, so their focus changes
    // never reach eventFilter.
    auto balken = [this](QWidget* eltern, int n, int min, int max, int y) {
        auto* b = steuerelement<QScrollBar>(eltern, QStringLiteral("HScroll%1").arg(n).toLatin1().constData(), 1080,
                                            y, 1700, 255, Qt::Horizontal);
        b->setRange(min, max);
        b->setFocusPolicy(Qt::StrongFocus);
        balken_[n] = b;
        return b;
    };
    auto beschriftung = [this](QWidget* eltern, int n, const QString& text, int y) {
        QLabel* l = werkzeugLabel(eltern, QStringLiteral("Label%1").arg(n).toLatin1().constData(), text, 90, y, 960,
                                  255);
        labels_[n] = l;
        return l;
    };
    auto knopf = [this](QWidget* eltern, int n, const QString& text, int x, int y, int breite) {
        QPushButton* k =
            werkzeugKnopf(eltern, QStringLiteral("Command%1").arg(n).toLatin1().constData(), text, x, y, breite, 345);
        knoepfe_[n] = k;
        return k;
    };

    // The shared rotation, shift and zoom bars report to this window's handlers, and a zoom change
    // always updates its label.
    drehfeldAufbauen(this, {.spalte = kSpalteA},
                     {.drehen = [this](Drehachse achse, int v) { drehbalkenGeaendert(achse, v); },
                      .verschieben = [this](int n) { versatzGeaendert(n); },
                      .zoomen = [this] { zoomGeaendert(true); }});

    // Rotation centre.
    QGroupBox* zentrum = rahmen(QStringLiteral("Drehzentrum"), kSpalteA, 4300, 720);
    for (int i = 0; i < 3; ++i) {
        QLineEdit* t = werkzeugZeile(zentrum, QStringLiteral("Text%1").arg(8 + i).toLatin1().constData(),
                                     90 + i * 930, 300, 840, 315);
        t->setText(QStringLiteral("0"));
        alsZahlfeld(t, QStringLiteral("Drehzentrum %1").arg(QLatin1Char("xyz"[i])));
        texte_[8 + i] = t;
    }

    // Views.
    QGroupBox* ansicht = rahmen(QStringLiteral("Ansicht"), kSpalteA, 5100, 1900);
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

    // Settings of the shaded fill.
    QGroupBox* einstellungen = new QGroupBox(QStringLiteral("Einstellungen"), this);
    twipsRechteck(einstellungen, kSpalteB, 60, kSpaltenBreite, 2220);
    // Each entry holds the bar number, label number, caption, maximum and start value: bar 9 runs
    // 0..100 from 20, and bar 10 runs 0..200 from 50.
    const std::array<std::tuple<int, int, const char*, int, int>, 2> fuellung{
        {{9, 7, "Schattenstärke", 100, 20}, {10, 8, "Rasterkontrast", 200, 50}}};
    for (size_t i = 0; i < fuellung.size(); ++i) {
        const auto [n, l, text, max, start] = fuellung[i];
        const int y = 270 + int(i) * 660;
        werkzeugLabel(einstellungen, QStringLiteral("LabelText%1").arg(n).toLatin1().constData(),
                      QString::fromUtf8(text), 90, y, 2700, 255);
        QScrollBar* b = balken(einstellungen, n, 0, max, y + 300);
        b->setValue(start);
        QLabel* wert = beschriftung(einstellungen, l, QStringLiteral(" %1").arg(start), y + 300);
        // A moved settings bar commits any pending turn and shows its value with a leading space.
        // The reset button below returns both bars to their start values.
        connect(b, &QScrollBar::valueChanged, this, [this, wert](int v) {
            vorschauFestschreiben();
            wert->setText(v < 0 ? ganzText(v) : QStringLiteral(" %1").arg(v));
        });
    }
    QPushButton* reset1 = knopf(einstellungen, 1, QStringLiteral("Zurücksetzen"), 90, 1620, 2700);
    connect(reset1, &QPushButton::clicked, this, [this] {
        vorschauFestschreiben();
        balken_[9]->setValue(20);
        balken_[10]->setValue(50);
    });

    // The legend of the oblique axes.
    achsenlegende(this, kSpalteB, 2400);

    check2_ = steuerelement<QCheckBox>(this, "Check2", kSpalteB, 4100, 1400, 285, QStringLiteral("Markieren"));
    connect(check2_, &QCheckBox::toggled, this, [this](bool an) { markierenUmgeschaltet(an); });
    QPushButton* kopierKnopf = knopf(this, 18, QStringLiteral("Kopieren"), kSpalteB, 4450, 1400);
    connect(kopierKnopf, &QPushButton::clicked, this, [this] { kopieren(); });
    QPushButton* schliessen = knopf(this, 10, QStringLiteral("&Schließen"), kSpalteB, kDreiDHoehe - 500, 1400);
    // Schließen commits a pending turn before the window closes.
    connect(schliessen, &QPushButton::clicked, this, [this] {
        vorschauFestschreiben();
        fensterSchliessen(this);
    });

    quickInfoAnbinden(knoepfe_[11], QStringLiteral("setzt Einstellungen auf Ausgangswerte"));
    quickInfoAnbinden(knoepfe_[3], QStringLiteral("setzt Einstellungen auf Ausgangswerte"));

    flaechenEinrichten();
    vrmlEinrichten();

    // Load.
    motor_.ansicht().zoomWert = 50;
    canvas_->hintergrundfarbeSetzen(QColor(shellZustand().farbeHintergrundGrafik.r, shellZustand().farbeHintergrundGrafik.g,
                                          shellZustand().farbeHintergrundGrafik.b));
    obenMittigPlatzieren(this, 0);
    // setChecked does not emit clicked, so the starting view is applied by the explicit call to
    // ansichtWaehlen.
    optionen_[1]->setChecked(true);
    ansichtWaehlen();
    balken_[2]->setValue(50);
    // In the callback, the tooltips of buttons 1, 11 and 3 are cleared when tooltips are switched
    // off, and the window registers for the three job modes. A pending job is then served through
    // the event queue once the current event is finished.
    hilfethemaVerfolgen(this, QStringLiteral("DRAHT"), [this] {
        if (shellZustand().tooltipsAn == 0)
            for (QPushButton* k : {knoepfe_[1], knoepfe_[11], knoepfe_[3]})
                k->setToolTip(QString());
        modellfensterAktiviert(this, {QStringLiteral("ROTATIONX"), QStringLiteral("DDGRAF"), QStringLiteral("DDKOMPLEX")},
                               [this] { auftragBedienen(); });
        QMetaObject::invokeMethod(this, &DreiD::auftragBedienen, Qt::QueuedConnection);
    });
}

void DreiD::drehbalkenGeaendert(Drehachse achse, int wert)
{
    // drehvorschau commits other axes as the options require and returns this axis's preview angle
    // for the label.
    const int winkel = drehvorschau(achse, wert);
    QLabel* l = drehlabel_[size_t(achse)];
    // The X and Z labels change before the model is turned and drawn; the Y label changes after.
    if (achse != Drehachse::Y)
        l->setText(drehLabel(achse, winkel, motor_.optionen().labelMitBlank));
    versatzLesen();
    motor_.drehen(achse, *canvas_);
    if (achse == Drehachse::Y)
        l->setText(drehLabel(achse, winkel, motor_.optionen().labelMitBlank));
}

void DreiD::ansichtWaehlen()
{
    ansichtAusOptionen();
}

bool DreiD::eventFilter(QObject* o, QEvent* e)
{
    // Only focus events are handled, and every event is passed on to QWidget at the end, so the
    // filter never consumes one.
    if (e->type() != QEvent::FocusIn && e->type() != QEvent::FocusOut)
        return QWidget::eventFilter(o, e);
    if (drehbalkenFokus(o, e))
        return QWidget::eventFilter(o, e);
    // Focus entering the zoom bar redraws at its current value without touching its label. Focus
    // entering a shift bar commits a pending turn and redraws with that bar's shift and the
    // current zoom.
    if (e->type() == QEvent::FocusIn) {
        if (o == balken_[2])
            zoomGeaendert(false);
        else
            for (int n : {4, 5, 6})
                if (o == balken_[n]) {
                    vorschauFestschreiben();
                    motor_.ansicht().zoomWert = balken_[2]->value();
                    versatzLesen();
                    ModellZeichnen();
                }
    }
    return QWidget::eventFilter(o, e);
}

void DreiD::auftragBedienen()
{
    // modus refers into the sheet state, so setting it to LEER marks the job as served there.
    QString& modus = blattZustand().modus;
    Fensterregister& reg = Fensterregister::instanz();
    // After a build, the engine's angles are zeroed and the new model is drawn once.
    auto gebaut = [this] {
        motor_.winkelNullen();
        ModellZeichnen();
    };
    if (modus == QLatin1String("ROTATIONX")) {
        vorschauFestschreiben();
        // With no Form73 open, nothing is built, but the mode is still cleared below.
        if (QWidget* quelle = reg.offen(QStringLiteral("Form73"))) {
            const Sanduhr sanduhr;
            const RotationsEingaben e = rotationsEingabenLesen(quelle);
            if (Rotation(motor_.modell(), e, motor_.hoechstzahl())) {
                // The rotation and shift bars are zeroed with their signals blocked, so no handler
                // draws the new model halfway. versatzLesen then takes the zero shift.
                balkenNullen();
                for (int n : {4, 5, 6}) {
                    const QSignalBlocker sperre(balken_[n]);
                    balken_[n]->setValue(0);
                }
                versatzLesen();
                gebaut();
            } else {
                // A refused rotation leaves the bars as they were and shows the reason.
                warnen(this, QStringLiteral("Kurvanix"), rotationAbgelehntText(e));
            }
        }
        modus = QStringLiteral("LEER");
    }
    // Both grid jobs share this path: DDGRAF reads a two-variable term from window DDGRAF, and
    // DDKOMPLEX reads a complex term from window Dkomplex. ROTATIONX has already set the mode to
    // LEER, so one call serves at most one job.
    for (const auto& [wort, fenster, komplex] :
         {std::tuple{"DDGRAF", "DDGRAF", false}, std::tuple{"DDKOMPLEX", "Dkomplex", true}}) {
        if (modus != QLatin1String(wort))
            continue;
        vorschauFestschreiben();
        if (QWidget* quelle = reg.offen(QString::fromLatin1(fenster))) {
            const GitterEingaben e = gitterEingabenLesen(quelle);
            const std::optional<Hoehenterm> flaeche = komplex ? std::nullopt : zweiVariablenTermLesen(e.eingabe);
            const std::optional<Komplexterm> k = komplex ? komplexTermLesen(e.eingabe) : std::nullopt;
            // A term that does not read builds nothing and shows no message here; the mode is
            // cleared either way.
            if (komplex ? k.has_value() : flaeche.has_value()) {
                // A grid that is too fine is refused before any building starts.
                if (gitterZuFein(e)) {
                    warnen(this, QStringLiteral("Kurvanix"), gitterZuFeinText());
                } else {
                    const Sanduhr sanduhr;
                    if (komplex)
                        DKom(motor_.modell(), e, *k, motor_.hoechstzahl());
                    else
                        DGRAF(motor_.modell(), e, *flaeche, motor_.hoechstzahl());
                    gebaut();
                }
            }
        }
        modus = QStringLiteral("LEER");
    }
}

// ---- marking ---------------------------------------------------------------

QRect DreiD::markierungsband() const
{
    // There is no band while marking is off or before the mouse has moved away from the press
    // point.
    if (!check2_->isChecked() || markierungStart_ == markierungAktuell_)
        return {};
    return ordnen(markierungStart_, markierungAktuell_);
}

void DreiD::mausDruecken(QPoint p)
{
    // Every press commits a pending turn, even when marking is off.
    vorschauFestschreiben();
    if (!check2_->isChecked())
        return;
    // A press starts a new band of zero size.
    markierungStart_ = markierungAktuell_ = p;
    picture1_->update();
}

void DreiD::mausBewegen(QPoint p, bool nurLinks)
{
    if (!check2_->isChecked() || !nurLinks)
        return;
    markierungAktuell_ = p;
    picture1_->update();
}

void DreiD::mausLoslassen(QPoint p)
{
    if (!check2_->isChecked())
        return;
    // The end point is stored for kopieren. The current point stays, so the band is still drawn
    // after release.
    markierungEnde_ = p;
}

void DreiD::markierenUmgeschaltet(bool an)
{
    vorschauFestschreiben();
    // Switching marking on only commits. Switching it off clears all three points, and the band
    // with them.
    if (an)
        return;
    markierungStart_ = markierungAktuell_ = markierungEnde_ = QPoint();
    picture1_->update();
}

void DreiD::kopieren()
{
    vorschauFestschreiben();
    // The copy uses the released end point, not the current one. Example: start (10, 10) and end
    // (30, 25) give dx 20 and dy 15, and the 16 by 11 pixels from (13, 13) are scaled to 20 by 15.
    const QRect r = ordnen(markierungStart_, markierungEnde_);
    const int dx = r.right() - r.left(), dy = r.bottom() - r.top();
    // Inside the two-pixel outline; too small a rectangle copies nothing.
    if (dx >= 5 && dy >= 5) {
        const QImage innen = canvas_->bild().copy(r.left() + 3, r.top() + 3, dx - 4, dy - 4);
        QApplication::clipboard()->setImage(innen.scaled(dx, dy, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    }
    // The marking is cleared whether or not anything was copied.
    markierungStart_ = markierungAktuell_ = markierungEnde_ = QPoint();
    picture1_->update();
}

void DreiD::bildKopieren()
{
    vorschauFestschreiben();
    QClipboard* ablage = QApplication::clipboard();
    // The clipboard is emptied first, so a null picture leaves it empty instead of holding an
    // older image.
    ablage->clear();
    const QImage b = picture1_->kopierBild();
    if (!b.isNull())
        ablage->setImage(b);
}

} // namespace kx

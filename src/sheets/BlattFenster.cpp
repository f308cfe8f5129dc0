/*
 * Makes up the sheet windows 1 to 4. BlattBild shows the BildCanvas picture with pick crosses and
 * overlay bands, and turns mouse positions into user coordinates. BlattFenster places that picture
 * in a scrollable view and passes mouse and key input on to zooming and shifting, point picking,
 * colour read-out, marking and the drawing tools. It also keeps the sheet's entries in
 * BlattZustand. The renderer reaches a window through the canvas registered under its sheet number
 * and calls vorbereiten before a coordinate system is drawn. Each window adds its marker to
 * offeneFenster on opening, and entladen removes it once.
 */
#include "sheets/BlattFenster.h"
#include "sheets/Ausschnitt.h"
#include "sheets/Blattdialoge.h"
#include "sheets/Form67.h"
#include "shell/Rueckfrage.h"
#include "sheets/Speichneu.h"
#include "sheets/TexTextForm.h"

#include "common/Zahlformat.h"
#include "render/Ausgabeziele.h"
#include "render/Canvas.h"
#include "render/Zeichenlauf.h"
#include "sheets/BlattNeuZeichnen.h"
#include "sheets/Blattkosten.h"
#include "sheets/BlattZustand.h"
#include "sheets/Form59.h"
#include "sheets/Plotprozeduren.h"
#include "shell/Fensterregister.h"
#include "shell/Hauptfenster.h"
#include "shell/ShellZustand.h"

#include <QCloseEvent>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>

#include <cmath>

namespace kx {

namespace {

// What a window's outer size has more than its inside: the frame and the
// caption bar of a child window.
constexpr int rahmenBreite = 8;
constexpr int rahmenHoehe = 26;
// Width of a scroll bar.
constexpr int balkenDicke = 16;
// Smallest window: 1000 by 1700 twips.
constexpr int minTwipsBreite = 1000;
constexpr int minTwipsHoehe = 1700;
// Standard size of new sheet windows, pixels.
constexpr int standardBreite = 532;
constexpr int standardHoehe = 450;

// Maps one Qt button to the program's button bits; any other button gives 0.
int knopfVon(Qt::MouseButton b)
{
    switch (b) {
    case Qt::LeftButton: return knopfLinks;
    case Qt::RightButton: return knopfRechts;
    case Qt::MiddleButton: return knopfMitte;
    default: return 0;
    }
}

// Combines the bits of all held buttons, for moves: left and right held give knopfLinks |
// knopfRechts.
int knoepfeVon(Qt::MouseButtons b)
{
    int k = 0;
    if (b & Qt::LeftButton)
        k |= knopfLinks;
    if (b & Qt::RightButton)
        k |= knopfRechts;
    if (b & Qt::MiddleButton)
        k |= knopfMitte;
    return k;
}

Qt::CursorShape cursorVon(Mauszeiger z)
{
    switch (z) {
    case Mauszeiger::Pfeil: return Qt::ArrowCursor;
    case Mauszeiger::Kreuz: return Qt::CrossCursor;
    case Mauszeiger::Zoom: return Qt::SizeAllCursor;
    case Mauszeiger::Wiederherstellen: return Qt::SizeBDiagCursor;
    case Mauszeiger::VerschiebungY: return Qt::SizeVerCursor;
    case Mauszeiger::VerschiebungX: return Qt::SizeHorCursor;
    }
    // This is reached only for a value outside the listed cases.
    return Qt::CrossCursor;
}

int profilPixel(const Profilwert& w, int standard)
{
    // An empty, zero or negative profile value falls back to the standard; -5 gives standard.
    const int v = w.istLeer() ? 0 : w.ganzzahl();
    return v > 0 ? v : standard;
}

// These are the drawing tool modes; klick leaves the read-out buttons alone while one of them
// waits on this sheet.
bool istWerkzeugwort(const QString& m)
{
    static const QStringList woerter = {QStringLiteral("GERADE"), QStringLiteral("LINIE"),
                                        QStringLiteral("KREIS"), QStringLiteral("RECHTECK"),
                                        QStringLiteral("FLÄCHE"), QStringLiteral("RADIEREN"),
                                        QStringLiteral("TEXT")};
    return woerter.contains(m);
}

} // namespace

// ---------------------------------------------------------------------------
// Bild1

BlattBild::BlattBild(BlattFenster* fenster, BildCanvas* canvas)
    : QWidget(fenster), fenster_(fenster), canvas_(canvas)
{
    setObjectName(QStringLiteral("Bild1"));
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Each change of the canvas repaints the widget.
    connect(canvas_, &BildCanvas::geaendert, this, qOverload<>(&QWidget::update));
}

void BlattBild::kreuzMerken(QPointF benutzer)
{
    kreuze_.push_back(benutzer);
    update();
}

void BlattBild::markenLoeschen()
{
    kreuze_.clear();
    update();
}

void BlattBild::bandSetzen(Bandebene ebene, std::optional<Band> band)
{
    // There is one band per layer: a new band replaces the old one, and nullopt removes it.
    baender_[size_t(ebene)] = std::move(band);
    update();
}

QPointF BlattBild::nachBenutzer(QPointF g) const
{
    const Massstab& m = canvas_->massstab();
    const QSize s = canvas_->groesse();
    // A size or scale of zero would divide by zero, so the device point is returned unchanged.
    if (s.width() <= 0 || s.height() <= 0 || m.breite() == 0 || m.hoehe() == 0)
        return g;
    // A linear map from pixels to the scale: links 0, breite 100 and a 500-pixel width turn x 250
    // into 50. A negative breite or hoehe flips that axis.
    return {m.links + g.x() * m.breite() / s.width(), m.oben + g.y() * m.hoehe() / s.height()};
}

QPointF BlattBild::nachGeraet(QPointF b) const
{
    const Massstab& m = canvas_->massstab();
    const QSize s = canvas_->groesse();
    if (m.breite() == 0 || m.hoehe() == 0)
        return b;
    return {(b.x() - m.links) * s.width() / m.breite(), (b.y() - m.oben) * s.height() / m.hoehe()};
}

QPointF BlattBild::halbesPixel() const
{
    const Massstab& m = canvas_->massstab();
    const QSize s = canvas_->groesse();
    if (s.width() <= 0 || s.height() <= 0 || m.breite() == 0 || m.hoehe() == 0)
        return {0.5, 0.5};
    // Half a pixel in user units, used as the reading error: breite 100 over 500 pixels gives 0.1.
    return {0.5 * std::fabs(m.breite()) / s.width(), 0.5 * std::fabs(m.hoehe()) / s.height()};
}

QImage BlattBild::kopierBild() const
{
    return canvas_->bild();
}

void BlattBild::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), canvas_->hintergrundfarbe());
    p.drawImage(0, 0, canvas_->bild());
    // Crosses of picked points: (X-3, Y-3) to (X+4, Y+4) and (X-3, Y+3) to (X+4, Y-4).
    p.setPen(Qt::black);
    for (const QPointF& k : kreuze_) {
        // The offsets are added in user units before mapping, so the cross grows and shrinks with
        // the scale.
        p.drawLine(nachGeraet(k + QPointF(-3, -3)), nachGeraet(k + QPointF(4, 4)));
        p.drawLine(nachGeraet(k + QPointF(-3, 3)), nachGeraet(k + QPointF(4, -4)));
    }
    // Bands over everything.
    for (const std::optional<Band>& b : baender_) {
        // A single point would draw nothing, so bands with fewer than two points are skipped.
        if (!b || b->punkte.size() < 2)
            continue;
        QPolygonF geraet;
        for (const QPointF& q : b->punkte)
            geraet << nachGeraet(q);
        p.save();
        const QColor farbe = b->invertiert ? QColor(Qt::white) : b->farbe;
        // Inverted bands paint white in difference mode, which flips each pixel under them.
        if (b->invertiert)
            p.setCompositionMode(QPainter::CompositionMode_Difference);
        p.setPen(QPen(farbe, std::max(1, b->breite), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        if (b->gefuellt) {
            p.setBrush(farbe);
            p.drawPolygon(geraet);
        } else {
            p.drawPolyline(geraet);
        }
        p.restore();
    }
}

void BlattBild::mousePressEvent(QMouseEvent* e)
{
    // Records that the press began on the picture; the release needs this to count a click.
    gedrueckt_ = true;
    fenster_->mausDruecken(knopfVon(e->button()), nachBenutzer(e->position()));
}

void BlattBild::mouseMoveEvent(QMouseEvent* e)
{
    fenster_->mausBewegen(knoepfeVon(e->buttons()), nachBenutzer(e->position()));
}

void BlattBild::mouseReleaseEvent(QMouseEvent* e)
{
    // mausLoslassen may end with this widget destroyed; selbst then becomes null, and no member is
    // touched again.
    QPointer<BlattBild> selbst(this);
    fenster_->mausLoslassen(knopfVon(e->button()), nachBenutzer(e->position()));
    // A click is a press and a release that both happen on the picture.
    if (selbst && gedrueckt_ && rect().contains(e->position().toPoint())) {
        gedrueckt_ = false;
        fenster_->klick();
    }
    if (selbst)
        gedrueckt_ = false;
}

void BlattBild::keyPressEvent(QKeyEvent* e)
{
    const QString t = e->text();
    if (t.isEmpty()) {
        QWidget::keyPressEvent(e);
        return;
    }
    // Only the first character of the key's text is passed on; keys without text get the default
    // handling.
    fenster_->tasteDruecken(t.at(0).unicode());
}

// ---------------------------------------------------------------------------
// The window

BlattFenster::BlattFenster(int blatt, QWidget* parent)
    : QWidget(parent), daten_(blattFensterDaten(blatt))
{
    BlattZustand& z = blattZustand();
    const ShellZustand& sh = shellZustand();
    const int n = daten_.blatt;

    // This is the initial picture size; vorbereiten sets the size used for drawing.
    canvas_ = new BildCanvas(QSize(511, 421));
    canvas_->setParent(this);
    ansicht_ = new QWidget(this);
    bild1_ = new BlattBild(this, canvas_);
    // The picture lives in ansicht_, whose area anordnen sets between the scroll bars.
    bild1_->setParent(ansicht_);
    bild1_->setFixedSize(canvas_->groesse());

    command1_ = new QPushButton(this);
    command1_->setObjectName(QStringLiteral("Command1"));
    command2_ = new QPushButton(this);
    command2_->setObjectName(QStringLiteral("Command2"));
    for (QPushButton* b : {command1_, command2_}) {
        b->setFocusPolicy(Qt::NoFocus);
        // Command1 sits above Command2 at the top left; both stay hidden until klick shows them.
        b->setGeometry(4, b == command1_ ? 4 : 30, 90, 24);
        b->hide();
    }

    // Only sheets with daten_.markieren get the marking helper; markiert() checks it for null.
    if (daten_.markieren)
        auswahl_ = new Ausschnittwahl(this);

    befehl1_ = new QPushButton(QStringLiteral("+"), this);
    befehl1_->setObjectName(QStringLiteral("Befehl1"));
    hBildlauf1_ = new QScrollBar(Qt::Horizontal, this);
    hBildlauf1_->setObjectName(QStringLiteral("HBildlauf1"));
    vBildlauf1_ = new QScrollBar(Qt::Vertical, this);
    vBildlauf1_->setObjectName(QStringLiteral("VBildlauf1"));
    for (QScrollBar* b : {hBildlauf1_, vBildlauf1_}) {
        // Values 0 to 100 are a percentage of the part of the picture that does not fit, as
        // bildVerschieben uses them.
        b->setRange(0, 100);
        connect(b, &QScrollBar::valueChanged, this, [this] { bildVerschieben(); });
        b->hide();
    }
    befehl1_->hide();
    connect(befehl1_, &QPushButton::clicked, this, [this] { groesseWiederherstellen(); });

    // Load: size, cascade position (counted before the own marker goes in).
    const double tpp = twipsProPixel();
    const int wPx = profilPixel(sh.blattFensterBreitePixel, standardBreite);
    const int hPx = profilPixel(sh.blattFensterHoehePixel, standardHoehe);
    int links = 0, oben = 0;
    // BlattfensterPosition gives twips, which are converted here to pixels for showEvent.
    BlattfensterPosition(links, oben);
    ladePosition_ = QPoint(twipsZuPixel(links), twipsZuPixel(oben));
    // At 15 twips per pixel the inner minimum is ceil(1000/15) - 8 = 59 by ceil(1700/15) - 26 = 88
    // pixels.
    setMinimumSize(std::max(1, int(std::ceil(minTwipsBreite / tpp)) - rahmenBreite),
                   std::max(1, int(std::ceil(minTwipsHoehe / tpp)) - rahmenHoehe));
    // The outer load size is the profile size, at least the minimum plus the frame; it is 532 by
    // 450 when the profile gives none.
    ladeGroesse_ = QSize(std::max(minimumWidth() + rahmenBreite, wPx), std::max(minimumHeight() + rahmenHoehe, hPx));
    // The inner size is set before a frame exists; showEvent later sizes the frame itself.
    resize(ladeGroesse_ - QSize(rahmenBreite, rahmenHoehe));
    anordnen();

    // The size is stored in twips for groesseWiederherstellen; 532 pixels at 15 twips per pixel
    // give 7980.
    if (daten_.groesseMerken) {
        z.blattFensterHoehe[size_t(n)] = int(std::lround(hPx * tpp));
        z.blattFensterBreite[size_t(n)] = int(std::lround(wPx * tpp));
    }
    z.offeneFenster = QString::fromLatin1(daten_.marker) + z.offeneFenster;
    // A newly opened window has not shown a coordinate system yet.
    z.kopie[size_t(n)].ksVorhanden = 0;

    setzeMauszeiger(Mauszeiger::Kreuz);
    // The renderer draws sheet n into this canvas and calls vorbereiten before a coordinate
    // system; entladen removes this registration.
    renderZustand().ziele.anmelden(n, canvas_, [this](int ex, int ey, bool ueber) {
        vorbereiten(ex, ey, ueber);
    });
}

BlattFenster::~BlattFenster()
{
    // This covers windows destroyed without a close event; entladen does its work only once.
    entladen();
}

BlattFenster* BlattFenster::offen(int n)
{
    // Only sheets 1 to 4 exist; any other number gives nullptr.
    if (n < 1 || n > 4)
        return nullptr;
    return Fensterregister::instanz().offenAls<BlattFenster>(QString::fromLatin1(blattFensterDaten(n).name));
}

BlattFenster* BlattFenster::oeffnen(int n)
{
    if (n < 1 || n > 4)
        return nullptr;
    Fensterregister& reg = Fensterregister::instanz();
    const QString name = QString::fromLatin1(blattFensterDaten(n).name);
    const Fenstereintrag* e = reg.eintrag(name);
    // The registry gets the sheet entries on first use.
    if (!e || !e->fabrik)
        blattFensterEintragen();
    return qobject_cast<BlattFenster*>(reg.zeigen(name));
}

void BlattFenster::setzeMauszeiger(Mauszeiger z)
{
    zeiger_ = z;
    // The pointer kind decides what mausDruecken and klick do.
    bild1_->setCursor(cursorVon(z));
}

QSize BlattFenster::aussenGroesse() const
{
    // Inside an MDI sub-window this is its real size; otherwise it is the inner size plus the
    // fixed frame allowance.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        return sub->size();
    return size() + QSize(rahmenBreite, rahmenHoehe);
}

void BlattFenster::setzeAussenGroesse(QSize s)
{
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->resize(s);
    else
        resize(s - QSize(rahmenBreite, rahmenHoehe));
}

void BlattFenster::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // Only the first show places the window; later shows keep what the user did.
    if (!erstesZeigen_)
        return;
    erstesZeigen_ = false;
    // The frame of a child window exists only now: give it the load size and
    // the cascade position.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        sub->resize(ladeGroesse_);
        sub->move(ladePosition_);
    } else if (isWindow()) {
        move(ladePosition_);
    }
}

void BlattFenster::closeEvent(QCloseEvent* e)
{
    QWidget::closeEvent(e);
    // A refused close keeps the sheet's state.
    if (e->isAccepted())
        entladen();
}

void BlattFenster::entladen()
{
    // This guard makes the destructor do nothing after a close has already unloaded.
    if (entladen_)
        return;
    entladen_ = true;
    BlattZustand& z = blattZustand();
    const int n = daten_.blatt;
    shellZustand().hilfeThema = QStringLiteral("LEER");
    z.offeneFenster.remove(QString::fromLatin1(daten_.marker));
    // The kinds of the first twenty records are emptied; the count stays, so
    // the next plot on this sheet starts the list afresh with a new
    // coordinate system.
    for (int k = 1; k <= 20; ++k)
        z.blattObjekte.setzen(n, k, 2, Zelle(QString()));
    z.blattObjekte.neuAnfangen(n);
    z.kopie[size_t(n)].ksVorhanden = 0;
    z.ansicht.blattKsVorhanden[size_t(n)] = 0;
    // The registration is removed only if it is still this canvas, so a newer window of the same
    // sheet keeps its own.
    if (renderZustand().ziele.canvas(n) == canvas_)
        renderZustand().ziele.abmelden(n);
}

// The sheet-window part of drawing a coordinate system: fit or size the
// picture, scroll bars, caption.
void BlattFenster::vorbereiten(int ex, int ey, bool ueberzeichnen)
{
    BlattZustand& z = blattZustand();
    const int n = daten_.blatt;
    Ablesekopie& k = z.kopie[size_t(n)];
    const double tpp = twipsProPixel();
    const QSize aussen = aussenGroesse();

    hBildlauf1_->hide();
    vBildlauf1_->hide();
    befehl1_->hide();

    // For a later coordinate system in this window, the picture takes the window's inner size, and
    // the stored size is the outer size in twips.
    if (k.ksVorhanden != 0) {
        bildGroesseSetzen(size());
        z.blattFensterHoehe[size_t(n)] = int(std::lround(aussen.height() * tpp));
        z.blattFensterBreite[size_t(n)] = int(std::lround(aussen.width() * tpp));
    } else {
        // The first system since opening is marked as shown; the picture either gets the true size
        // or fills the window.
        k.ksVorhanden = 1;
        if (shellZustand().blattEchtgroesse.zahl() == 1) {
            // The true size: 933 twips per size step on each side.
            const double b = (7984 + 933.0 * ex - 115) / tpp;
            const double h = (6746.2 + 933.0 * ey - 389) / tpp;
            bildGroesseSetzen(QSize(std::max(1, int(std::lround(b))), std::max(1, int(std::lround(h)))));
        } else {
            bildGroesseSetzen(size());
        }
        // The stored size grows by the same 933 twips per step, so groesseWiederherstellen later
        // restores the window with those steps added.
        z.blattFensterHoehe[size_t(n)] = int(std::lround(aussen.height() * tpp + 933.0 * ey));
        z.blattFensterBreite[size_t(n)] = int(std::lround(aussen.width() * tpp + 933.0 * ex));
    }
    anordnen();

    // A new drawing, as opposed to an overdraw, starts at the top left with the sheet number as
    // caption. On sheet 1 the read-outs are hidden, and the pick crosses are cleared.
    if (!ueberzeichnen) {
        hBildlauf1_->setValue(0);
        vBildlauf1_->setValue(0);
        bild1_->move(0, 0);
        setWindowTitle(QStringLiteral("(%1)").arg(n));
        if (daten_.blatt == 1) {
            command1_->hide();
            command2_->hide();
        }
        bild1_->markenLoeschen();
    }
}

void BlattFenster::bildGroesseSetzen(QSize s)
{
    canvas_->groesseSetzen(s);
    // The canvas and the widget keep the same size; the widget's fixed size is what ansicht_
    // scrolls.
    bild1_->setFixedSize(s);
}

// Scroll bars, "+" and the area of the picture by the sizes of window and
// picture.
void BlattFenster::anordnen()
{
    const int w = width();
    const int h = height();
    const QSize pb = canvas_->groesse();
    bool hZeigen = pb.width() > w;
    bool vZeigen = pb.height() > h;
    // Each bar takes 16 pixels from the other direction, so one bar can make the other one needed.
    // A 505 by 430 window with a 511 by 421 picture shows the horizontal bar, and then 421 > 430 -
    // 16 shows the vertical bar too.
    if (hZeigen && !vZeigen)
        vZeigen = pb.height() > h - balkenDicke;
    if (vZeigen && !hZeigen)
        hZeigen = pb.width() > w - balkenDicke;
    const int innenB = vZeigen ? w - balkenDicke : w;
    const int innenH = hZeigen ? h - balkenDicke : h;
    ansicht_->setGeometry(0, 0, std::max(1, innenB), std::max(1, innenH));
    hBildlauf1_->setGeometry(0, h - balkenDicke, std::max(1, w - balkenDicke), balkenDicke);
    vBildlauf1_->setGeometry(w - balkenDicke, 0, balkenDicke, std::max(1, h - balkenDicke));
    // "+" fills the corner where the bars meet and is shown with either bar.
    befehl1_->setGeometry(w - balkenDicke, h - balkenDicke, balkenDicke, balkenDicke);
    hBildlauf1_->setVisible(hZeigen);
    vBildlauf1_->setVisible(vZeigen);
    befehl1_->setVisible(hZeigen || vZeigen);
    // The read-out and marking buttons stay above the view and the bars.
    command1_->raise();
    command2_->raise();
    if (auswahl_) {
        auswahl_->command3()->raise();
        auswahl_->command4()->raise();
    }
}

void BlattFenster::bildVerschieben()
{
    const QSize pb = canvas_->groesse();
    const int freiB = ansicht_->width() - pb.width();
    const int freiH = ansicht_->height() - pb.height();
    // The negative free space is scaled by the bar value: a view of 484, a picture of 600 and a
    // value of 50 give x = 50 * -116 / 100 = -58. A picture that fits stays at 0.
    const int x = freiB < 0 ? hBildlauf1_->value() * freiB / 100 : 0;
    const int y = freiH < 0 ? vBildlauf1_->value() * freiH / 100 : 0;
    bild1_->move(x, y);
}

void BlattFenster::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // A minimized window keeps its layout.
    if (isMinimized())
        return;
    const QSize aussen = aussenGroesse();
    quickInfo(QStringLiteral("Fenstergröße: ") + ganzText(aussen.width()) + QStringLiteral(" x ")
              + ganzText(aussen.height()) + QStringLiteral(" Pixel"));
    // Every resize puts the picture back at the origin.
    hBildlauf1_->setValue(0);
    vBildlauf1_->setValue(0);
    bild1_->move(0, 0);
    anordnen();
}

void BlattFenster::groesseWiederherstellen()
{
    const BlattZustand& z = blattZustand();
    const int n = daten_.blatt;
    bild1_->move(0, 0);
    // Stored sizes are in twips, set on opening or by vorbereiten.
    const int b = twipsZuPixel(z.blattFensterBreite[size_t(n)]);
    const int h = twipsZuPixel(z.blattFensterHoehe[size_t(n)]);
    // Sizes of 0 or less leave the window as it is.
    if (b > 0 && h > 0)
        setzeAussenGroesse(QSize(b, h));
    hBildlauf1_->setValue(0);
    vBildlauf1_->setValue(0);
}

void BlattFenster::neuZeichnen()
{
    const int n = daten_.blatt;
    BlattNeuZeichnen(n, Ausgabeart::Bildschirm);
    // A view that makes the records dearer (a zoom into an envelope or an
    // oblique picture) leaves out those beyond the budget or past their own
    // bound; the sheet says which, once for as long as it leaves out the
    // same records and they stay as they are.
    Auslassung aus;
    aus.eintragsstand = blattZustand().blattObjekte.eintragsstand(n);
    budgetGang(n, [&](int k, bool imBudget) {
        if (!imBudget) {
            aus.objekte << k;
            aus.felder.push_back(objektfelder(n, k));
        }
        return true;
    });
    // The warning appears only when the left-out records, their fields or the entry state change;
    // an unchanged redraw stays quiet.
    if (aus == ausgelassen_)
        return;
    ausgelassen_ = std::move(aus);
    // An empty list after a change clears the state without a message.
    if (!ausgelassen_.objekte.isEmpty())
        warnen(this, windowTitle(), blattAuslassungText(n, ausgelassen_.objekte));
}

void BlattFenster::eintraegeNeuZeichnen(int n)
{
    BlattFenster* f = offen(n);
    // A sheet without a window is still redrawn into its state, without the left-out warning.
    if (!f) {
        BlattNeuZeichnen(n, Ausgabeart::Bildschirm);
        return;
    }
    f->neuZeichnen();
}

void BlattFenster::mausDruecken(int knopf, QPointF p)
{
    BlattZustand& z = blattZustand();
    const int n = daten_.blatt;
    const QPointer<BlattFenster> selbst(this);

    // A view change while a drawing lets events through takes effect at
    // once; the sheet is redrawn when the drawing has ended.
    auto neuNachZeichnung = [this] { nachZeichnung(this, [this] { neuZeichnen(); }); };
    switch (zeiger_) {
    case Mauszeiger::Zoom:
        // The sheet is redrawn only when zoomKlick reports a change.
        if (zoomKlick(n, knopf, p.x(), p.y()))
            neuNachZeichnung();
        return;
    case Mauszeiger::VerschiebungX:
    case Mauszeiger::VerschiebungY:
        verschiebeKlick(n, knopf, zeiger_);
        neuNachZeichnung();
        return;
    case Mauszeiger::Wiederherstellen:
        ansichtWiederherstellen(n);
        neuNachZeichnung();
        return;
    default:
        break;
    }
    // Any other press would start a second drawing.
    if (zeichnungLaeuft())
        return;

    // Marking and point picking can both act on the same press.
    if (markiert())
        auswahl_->druecken(p);

    // Picking a point for interpolation.
    if (z.modus == QLatin1String("INTER") && z.punktaufnahme && z.punktaufnahme->blattGewaehlt(n)
        && z.punktaufnahme->punktNehmen()) {
        bild1_->kreuzMerken(p);
        const Ablesekopie& k = z.kopie[size_t(n)];
        const double u = einheitSicher(k.einheit);
        // With zero shifts, unit 1 and stretch 1, the point (410, 180) gives x = (410 - 380) / 30
        // = 1 and y = (240 - 180) / 30 = 2.
        const double x = (p.x() - 30 * (k.verschiebungX + z.ansicht.blattVersatzX[size_t(n)]) - 380) * u / 30;
        const double y = (240 - p.y() - 30 * (k.verschiebungY + z.ansicht.blattVersatzY[size_t(n)])) * u
                         / (30 * einheitSicher(k.streckungY));
        const QPointF halb = bild1_->halbesPixel();
        // The error is half a pixel, converted the same way as the value.
        const Rechenwert wx = Rechenwert::mitFehler(x, std::fabs(halb.x() * u / 30));
        const Rechenwert wy = Rechenwert::mitFehler(y, std::fabs(halb.y() * u / (30 * einheitSicher(k.streckungY))));
        const QString eintrag = QStringLiteral("x = ") + punktZahl(n, wx) + QStringLiteral("   ")
                                + QStringLiteral("y = ") + punktZahl(n, wy);
        z.punktaufnahme->punktAufgenommen(x, y, eintrag);
    }
    // punktAufgenommen may close this window; in that case the tools are not asked.
    if (!selbst)
        return;
    // The tools get the press only while their window "Z" is open and aimed at this sheet.
    if (z.werkzeuge && z.offen(QStringLiteral("Z")) && z.werkzeuge->zielt(n))
        z.werkzeuge->druecken(n, knopf, p.x(), p.y());
}

void BlattFenster::mausBewegen(int knopf, QPointF p)
{
    BlattZustand& z = blattZustand();
    const int n = daten_.blatt;

    // The read-out follows the mouse whether Command1 and Command2 are shown or not.
    const Ablesewerte wert = ablesewerte(n, p, bild1_->halbesPixel());
    const QString sx = ableseZahl(n, wert.x);
    const QString sy = ableseZahl(n, wert.y);
    command1_->setText(ableseText(QStringLiteral("x"), sx));
    command2_->setText(ableseText(QStringLiteral("y"), sy));
    if (markiert())
        auswahl_->bewegen(knopf, p);

    if (z.modus == QLatin1String("INTER") && z.punktaufnahme && z.punktaufnahme->blattGewaehlt(n)) {
        // aufnahmeVorsatzImmer fixes the "x = " prefix; otherwise ableseText forms it as it does
        // for the buttons.
        if (daten_.aufnahmeVorsatzImmer)
            z.punktaufnahme->ablesungZeigen(QStringLiteral("x = ") + sx, QStringLiteral("y = ") + sy);
        else
            z.punktaufnahme->ablesungZeigen(ableseText(QStringLiteral("x"), sx),
                                            ableseText(QStringLiteral("y"), sy));
    } else if (z.modus == QStringLiteral("HÖHE") || z.modus == QLatin1String("HKOMPLEX")) {
        Farbablesung* ziel = z.modus == QLatin1String("HKOMPLEX") ? z.komplexablesung : z.hoehenablesung;
        if (ziel) {
            // When pixelLesen gives no colour, no value is shown.
            if (const auto c = canvas_->pixelLesen(p))
                ziel->farbwertZeigen(qint64(c->red()) + 256 * qint64(c->green()) + 65536 * qint64(c->blue()));
        }
    }
    if (z.werkzeuge && z.offen(QStringLiteral("Z")) && z.werkzeuge->zielt(n))
        z.werkzeuge->bewegen(n, knopf, p.x(), p.y());
}

void BlattFenster::mausLoslassen(int knopf, QPointF p)
{
    BlattZustand& z = blattZustand();
    const int n = daten_.blatt;
    if (markiert())
        auswahl_->loslassen(p);
    if (z.werkzeuge && z.offen(QStringLiteral("Z")) && z.werkzeuge->zielt(n))
        z.werkzeuge->loslassen(n, knopf, p.x(), p.y());
}

bool BlattFenster::markiert() const
{
    // Marking needs the helper, the cross pointer and markierModus 1; another pointer turns
    // marking off without changing the mode.
    return auswahl_ && zeiger_ == Mauszeiger::Kreuz && blattZustand().markierModus == 1;
}

void BlattFenster::tasteDruecken(int zeichen)
{
    BlattZustand& z = blattZustand();
    const int n = daten_.blatt;
    if (z.werkzeuge && z.offen(QStringLiteral("Z")) && z.werkzeuge->zielt(n))
        z.werkzeuge->taste(n, zeichen);
}

void BlattFenster::klick()
{
    const BlattZustand& z = blattZustand();
    const int n = daten_.blatt;
    // While marking is on, a click does not toggle the read-out buttons.
    if (daten_.markieren && z.markierModus == 1)
        return;
    switch (zeiger_) {
    case Mauszeiger::Wiederherstellen:
        // A click with the restore pointer only brings back the cross; the restore itself happened
        // on the press.
        setzeMauszeiger(Mauszeiger::Kreuz);
        return;
    case Mauszeiger::Zoom:
    case Mauszeiger::VerschiebungX:
    case Mauszeiger::VerschiebungY:
        return;
    default:
        break;
    }
    if (z.offen(QStringLiteral("Z"))) {
        // A tool waiting for input on this sheet keeps the click; INTER without the tool window
        // keeps it as well.
        const bool wartet = istWerkzeugwort(z.modus) || z.modus == QLatin1String("INTER");
        if (wartet && z.werkzeuge && z.werkzeuge->zielt(n))
            return;
    } else if (z.modus == QLatin1String("INTER")) {
        return;
    }
    // Otherwise each click toggles both read-out buttons together.
    const bool sichtbar = !command1_->isVisible();
    command1_->setVisible(sichtbar);
    command2_->setVisible(sichtbar);
}

// ---------------------------------------------------------------------------

void blattFensterEintragen()
{
    // The renderers ask the sheets which windows are open (the domain window "DB").
    renderZustand().fensterOffen = [](std::string_view marker) {
        // A window counts as open when its marker occurs in offeneFenster, which each sheet window
        // extends on opening.
        return blattZustand().offen(QString::fromLatin1(marker.data(), qsizetype(marker.size())));
    };
    Fensterregister& reg = Fensterregister::instanz();
    for (int blatt = 1; blatt <= 4; ++blatt) {
        const BlattFensterDaten& d = blattFensterDaten(blatt);
        Fenstereintrag e;
        e.name = QString::fromLatin1(d.name);
        e.titelDe = QStringLiteral("(%1)").arg(d.blatt);
        e.hilfeThema = QStringLiteral("GRAF");
        const int n = d.blatt;
        // n is captured by value, so each factory makes the window of its own sheet.
        e.fabrik = [n]() -> QWidget* { return new BlattFenster(n); };
        reg.eintragen(e);
    }
    Fenstereintrag tafel;
    tafel.name = QStringLiteral("Form59");
    tafel.titelDe = QStringLiteral("Blätter");
    tafel.hilfeThema = QStringLiteral("ÄNDERN");
    tafel.fabrik = []() -> QWidget* { return new Form59; };
    reg.eintragen(tafel);
    reg.eintragen(texTextFormEintrag());
    reg.eintragen(speichneuEintrag());
    reg.eintragen(form67Eintrag());
    blattDialogeEintragen();

    // A stop request of the user (modus "ABBRUCH") ends a drawing that
    // lets events through; it is taken, and modus becomes "LEER".
    renderZustand().abbruchAbholen = [] {
        // modus is a reference, so the reset to LEER lands in the shared state.
        QString& modus = blattZustand().modus;
        if (modus != QLatin1String("ABBRUCH"))
            return false;
        modus = QStringLiteral("LEER");
        return true;
    };

    // The full-sheet notice, once per sheet until it has room again.
    BlattZustand& z = blattZustand();
    // The handler is set only if none exists, so a repeated call keeps an existing one.
    if (!z.blattObjekte.vollMeldung) {
        z.blattObjekte.vollMeldung = [](int) {
            warnen(hauptfenster(), QStringLiteral("Kurvanix"), blattVollText());
        };
    }

    // The start-value hook is added once per process, however often this function runs.
    static bool startwerte = false;
    if (!startwerte) {
        startwerte = true;
        startwerteEintragen([] {
            BlattZustand& b = blattZustand();
            for (int s = 1; s <= 4; ++s) {
                // Each sheet starts at zoom 1 with no zoom shift.
                b.ansicht.blattZoom[size_t(s)] = 1;
                b.ansicht.blattZoomVerschiebungX[size_t(s)] = 0;
                b.ansicht.blattZoomVerschiebungY[size_t(s)] = 0;
            }
            b.bereichVon = -8;
            b.bereichBis = 8;
        });
    }
}

} // namespace kx

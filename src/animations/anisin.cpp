/*
 * Animates the unit circle beside the graph of sine or cosine, one step of the angle at a time.
 * The constructor builds the two pictures, the controls and the table. animation() reads the
 * pause, draws the axes and hands schritt() and ende() to the Animationslauf as callbacks. Each
 * step erases the last radius in white, draws the new one, and joins the graph to the previous
 * point kept in xVorher_/yVorher_. Every fifth step adds a row to tabelle_, which ende() shows
 * before enabling the buttons again.
 */
#include "animations/anisin.h"

#include "animations/Animationslauf.h"
#include "common/Zahlformat.h"
#include "render/Ausgabeziele.h"
#include "render/Canvas.h"
#include "render/Canvasansicht.h"
#include "render/Koordinatensystem.h"
#include "shell/Fensterregister.h"
#include "shell/Hauptfenster.h"
#include "shell/Kleinfenster.h"
#include "shell/Rueckfrage.h"
#include "shell/ShellZustand.h"
#include "shell/Zahlfeld.h"

#include <QCloseEvent>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>

namespace kx {

namespace {

// t from 0 to 6.28 in steps of 0.02: 315 steps.
constexpr int kAnisinSchritte = 315;
constexpr double kAnisinSchrittweite = 0.02;

const QColor hellblau(0, 0, 255);
const QColor hellgruen(0, 255, 0);
const QColor hellmagenta(255, 0, 255);
const QColor weiss(255, 255, 255);

// Pictures in pixels: one unit of each user scale is one pixel.
constexpr int kKreisBreite = 205, kKreisHoehe = 205;
constexpr int kGraphBreite = 530;
// The window: the pictures, and below them the controls and the table.
constexpr int kAnisinHoehe = 5400;

// Point at angle t on the circle of radius 60 around (100,150), floored to whole pixels; y grows
// downwards, hence the minus sine: t = 0 gives (160,150).
QPointF kreispunkt(double t)
{
    return {std::floor(100 + 60 * std::cos(t)), std::floor(150 - 60 * std::sin(t))};
}

} // namespace

// Three decimals from the fixed pattern; with vorzeichenPlatz a non-negative value gets a leading
// space, so its digits line up with negative values in the table column.
QString winkelWertText(const Rechenwert& v, bool vorzeichenPlatz)
{
    QString s = ergebnisText(v, Ergebnismuster::festesMuster("##0.000")).gezeigt;
    if (vorzeichenPlatz && !s.startsWith(QLatin1Char('-')))
        s.prepend(QLatin1Char(' '));
    return s;
}

anisin::anisin(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("anisin"));
    setWindowTitle(QStringLiteral("Animation: Winkelfunktionen"));
    kleinfensterEinrichten(this, 11550, kAnisinHoehe);

    // The frame holds the two pictures, which are sized in pixels, with a
    // margin of 3 pixels.
    const int rahmenHoehe = pixelZuTwips(kKreisHoehe + 6);
    // Wide enough for both pictures side by side, plus the 3-pixel margin on each side.
    auto* bild1 = steuerelement<QFrame>(this, "Bild1", 120, 120, pixelZuTwips(kKreisBreite + kGraphBreite + 6),
                                        rahmenHoehe);
    bild1->setFrameShape(QFrame::Box);
    bild2_ = new BildCanvas(QSize(kKreisBreite, kKreisHoehe));
    bild2_->setParent(this);
    bild3_ = new BildCanvas(QSize(kGraphBreite, kKreisHoehe));
    bild3_->setParent(this);
    for (BildCanvas* b : {bild2_, bild3_}) {
        b->hintergrundfarbeSetzen(weiss);
        b->loeschen();
    }
    ansicht2_ = new Canvasansicht(bild2_, bild1);
    ansicht2_->setObjectName(QStringLiteral("Bild2"));
    ansicht2_->setGeometry(3, 3, kKreisBreite, kKreisHoehe);
    ansicht3_ = new Canvasansicht(bild3_, bild1);
    ansicht3_->setObjectName(QStringLiteral("Bild3"));
    // The graph picture sits right of the circle picture, at the same 3-pixel margin.
    ansicht3_->setGeometry(3 + kKreisBreite, 3, kGraphBreite, kKreisHoehe);

    // Controls start 120 below the frame; the table in text1_ fills the window from there to 120
    // above its bottom.
    const int unten = 120 + rahmenHoehe + 120;
    auto* frame1 = steuerelement<QGroupBox>(this, "Frame1", 120, unten, 1695, 975);
    frame1->setTitle(QStringLiteral("Funktion"));
    option1_ = steuerelement<QRadioButton>(frame1, "SSOption1", 120, 300, 1400, 255);
    option1_->setText(QStringLiteral("Sinus"));
    option2_ = steuerelement<QRadioButton>(frame1, "SSOption2", 120, 600, 1400, 255);
    option2_->setText(QStringLiteral("Cosinus"));
    option1_->setChecked(true);

    auto* frame2 = steuerelement<QGroupBox>(this, "Frame2", 1935, unten, 1335, 975);
    frame2->setTitle(QStringLiteral("Pause"));
    text2_ = steuerelement<QLineEdit>(frame2, "Text2", 120, 360, 1095, 315);
    alsZahlfeld(text2_, QStringLiteral("Pause"));
    text2_->setText(QStringLiteral("0.01"));

    panel1_ = steuerelement<QLabel>(this, "SSPanel1", 3390, unten + 90, 2055, 345);
    panel2_ = steuerelement<QLabel>(this, "SSPanel2", 3390, unten + 540, 2055, 345);
    for (QLabel* l : {panel1_, panel2_}) {
        l->setFrameShape(QFrame::Panel);
        l->setFrameShadow(QFrame::Sunken);
    }

    text1_ = steuerelement<QPlainTextEdit>(this, "Text1", 5565, unten, 3855, kAnisinHoehe - unten - 120);
    text1_->setReadOnly(true);
    text1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text1_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));

    // Command4 "&Animation", Command5 "&Unterbrechen", Command3 "&Fortsetzen",
    // Command2 "A&bbrechen", Command1 "&Schließen", top to bottom.
    static const char* const namen[5] = {"Command1", "Command2", "Command3", "Command4", "Command5"};
    static const char* const texte[5] = {"&Schließen", "A&bbrechen", "&Fortsetzen", "&Animation",
                                         "&Unterbrechen"};
    // Row per button index, so Command4 (index 3) is in row 0 at the top and Command1 (index 0) is
    // in row 4.
    static const int reihe[5] = {4, 3, 2, 0, 1};
    for (int i = 0; i < 5; ++i) {
        commands_[i] = steuerelement<QPushButton>(this, namen[i], 9540, unten + 390 * reihe[i], 1890, 345);
        commands_[i]->setText(QString::fromUtf8(texte[i]));
    }

    lauf_ = new Animationslauf(this);
    connect(commands_[3], &QPushButton::clicked, this, [this] { animation(); });
    connect(commands_[4], &QPushButton::clicked, this, [this] { lauf_->setzen(Animationslauf::Unterbrechen); });
    connect(commands_[2], &QPushButton::clicked, this, [this] { lauf_->setzen(Animationslauf::Fortsetzen); });
    connect(commands_[1], &QPushButton::clicked, this, [this] { lauf_->setzen(Animationslauf::Abbrechen); });
    connect(commands_[0], &QPushButton::clicked, this, [this] { fensterSchliessen(this); });

    // Registers bild3_ under trigAnimation, the target KoordinatensystemZeichnen draws into in
    // animation().
    renderZustand().ziele.anmelden(ziel::trigAnimation, bild3_);
}

anisin::~anisin()
{
    entladen();
}

void anisin::entladen()
{
    lauf_->beenden();
    // Only removes the registration while it still points to this window's canvas.
    if (renderZustand().ziele.canvas(ziel::trigAnimation) == bild3_)
        renderZustand().ziele.abmelden(ziel::trigAnimation);
}

void anisin::closeEvent(QCloseEvent* e)
{
    // Stops the run so schritt() is not called again after the window closes.
    lauf_->beenden();
    QWidget::closeEvent(e);
}

void anisin::animation()
{
    // A click while a run is going is ignored.
    if (lauf_->laeuft())
        return;
    const std::optional<double> pause = Animationslauf::pauseAusFeld(this, zahlfeldName(text2_), text2_->text());
    if (!pause) {
        // No row of the last run beside the refusal.
        text1_->clear();
        return;
    }
    // The choice is read only here, so switching the option during a run has no effect until the
    // next start.
    kosinus_ = option2_->isChecked();

    bild2_->loeschen();
    bild3_->loeschen();
    bild2_->massstabSetzen({0, 45, 205, 250});
    bild2_->bogen({100, 150}, 60, 60, 0, 0, hellblau);
    bild2_->linie({100, 70}, {100, 230}, hellblau);
    bild2_->linie({20, 150}, {180, 150}, hellblau);

    bild3_->massstabSetzen({100, 45, 630, 250});
    double u = 0.5, r = 1;
    KoordinatensystemZeichnen(u, r, -5, 3, 0, 0, ziel::trigAnimation);

    text1_->clear();
    tabelle_ = QStringLiteral("     x        f(x)\r\n");
    // Schließen and Animation stay disabled until ende() runs.
    commands_[0]->setEnabled(false);
    commands_[3]->setEnabled(false);
    // Far-off start values keep the first point from being joined: for sine at k = 0, Y is 150 and
    // |150 − (−1000)| = 1150 is not below 50, so no line is drawn.
    xVorher_ = kosinus_ ? -1000 : 0;
    yVorher_ = kosinus_ ? 0 : -1000;
    lauf_->starten(kAnisinSchritte, *pause, [this](int k) { schritt(k); }, [this] { ende(); });
}

void anisin::schritt(int k)
{
    const double t = k * kAnisinSchrittweite;
    const QPointF mitte(100, 150);
    // The axes are drawn again each step because the white erasing below can paint over them.
    bild2_->linie({100, 70}, {100, 212}, hellblau);
    bild2_->linie({20, 150}, {180, 150}, hellblau);
    const QPointF p = kreispunkt(t);
    // Erases the previous radius and its vertical line by drawing them in white; at k = 0 there is
    // nothing to erase.
    if (k > 0) {
        const QPointF alt = kreispunkt(t - kAnisinSchrittweite);
        bild2_->linie(mitte, alt, weiss);
        bild2_->linie(alt, {alt.x(), 150}, weiss);
    }
    bild2_->linie(mitte, p, hellblau);
    if (kosinus_) {
        bild2_->linie(p, {p.x(), 150}, hellblau);
        // For cosine the magenta length lies on the horizontal axis, from the centre to the foot
        // of the vertical line.
        bild2_->linie(mitte, {std::floor(100 + 60 * std::cos(t)), 150}, hellmagenta);
    } else {
        bild2_->linie(p, {p.x(), 150}, hellmagenta);
    }
    // The green arc marks the angle swept from 0 to t.
    if (k > 0)
        bild2_->bogen(mitte, 60, 60, 0, t, hellgruen);
    // The graph's x-axis is traced in green to 60 pixels per unit of t, starting at x = 230.
    bild3_->linie({230, 150}, {230 + std::floor(60 * t), 150}, hellgruen);
    if (!kosinus_)
        bild2_->linie({20, 150}, {180, 150}, hellblau);

    const double v = kosinus_ ? std::cos(t) : std::sin(t);
    // Graph point at 60 pixels per unit: t = 0 with sine gives X = 380 − 150 = 230 and Y = 240 −
    // 90 = 150, the start of the green axis.
    const double X = std::floor(380 + 60 * t) - 150;
    const double Y = std::floor(240 - 60 * v) - 90;
    // Consecutive points are joined only when close enough; cosine tests the X distance and sine
    // the Y distance.
    const bool verbinden = kosinus_ ? std::abs(X - xVorher_) < 10 : std::abs(Y - yVorher_) < 50;
    if (verbinden)
        bild3_->linie({xVorher_, yVorher_}, {X, Y}, hellmagenta);
    xVorher_ = X;
    yVorher_ = Y;

    // Every fifth step, that is every 0.1 of t, updates the panels and adds a table row.
    if (k % 5 == 0) {
        // The step's t as the run makes it (k times 0,02) and its value,
        // worked out in the value type.
        const Rechenwert tWert = Rechenwert::exakt(k) * Rechenwert::eingabe(kAnisinSchrittweite);
        const QString xs = winkelWertText(tWert, false);
        const QString fs = winkelWertText(kosinus_ ? cos(tWert) : sin(tWert), true);
        panel1_->setText(QStringLiteral("x = ") + xs);
        panel2_->setText(QStringLiteral("f(x) = ") + fs);
        tabelle_ += QStringLiteral("   ") + xs + QStringLiteral("    ") + fs + QStringLiteral("\r\n");
    }
    // An optional observer hears of each step after it is drawn.
    if (beobachter_)
        beobachter_(k);
}

void anisin::ende()
{
    QString anzeige = tabelle_;
    // Rows are built with "\r\n"; the text box gets plain "\n" line ends.
    anzeige.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text1_->setPlainText(anzeige);
    commands_[0]->setEnabled(true);
    commands_[3]->setEnabled(true);
}

} // namespace kx

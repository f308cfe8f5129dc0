#include "animations/Form57.h"

#include "analysis/Eingabeterm.h"
#include "analysis/Werkzeugflaechen.h"
#include "animations/Animationslauf.h"
#include "common/Cp1252.h"
#include "common/Zahlformat.h"
#include "render/Anstieg.h"
#include "render/Ausgabeziele.h"
#include "render/Canvas.h"
#include "render/Canvasansicht.h"
#include "render/Graph.h"
#include "render/Koordinatensystem.h"
#include "sheets/BlattZustand.h"
#include "shell/Hauptfenster.h"
#include "shell/Fensterregister.h"
#include "shell/Fensterhilfen.h"
#include "shell/Kleinfenster.h"
#include "shell/Rueckfrage.h"
#include "shell/ShellZustand.h"
#include "shell/Zahlfeld.h"
#include "termui/TermFensterHilfe.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>
#include <limits>

namespace kx {

namespace {

// The least outer size (twips); the window's outer height counts its caption.
constexpr int kBreite = 8790;
constexpr int kHoehe = 5835;
constexpr int kTitelleiste = 390;

// The run: x from -8.1 in steps of 1/15, 242 steps.
constexpr int kSchritte = 242;
constexpr double kStart = -8.1;
constexpr double kSchrittweite = 1.0 / 15;

// The user scale of Bild1 and Bild3 in the sheet's pixel frame.
constexpr Massstab kMassstab{125, 30, 636, 451};

QPointF punkt(double x, double y) { return {x, y}; }

bool zeichenbar(double a, double b, double c, double d)
{
    return pixelTauglich(a) && pixelTauglich(b) && pixelTauglich(c) && pixelTauglich(d);
}

} // namespace

QString ableitungsWertText(const Rechenwert& v)
{
    return ergebnisText(v, Ergebnismuster::festesMuster("##0.0")).gezeigt;
}

Form57::Form57(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form57"));
    setWindowTitle(QStringLiteral("Animation: Ableitung"));
    QFont schrift = font();
    schrift.setPointSize(8);
    setFont(schrift);

    bild1_ = new BildCanvas(QSize(1, 1));
    bild1_->setParent(this);
    bild3_ = new BildCanvas(QSize(1, 1));
    bild3_->setParent(this);
    for (BildCanvas* b : {bild1_, bild3_}) {
        b->hintergrundfarbeSetzen(shellZustand().farbeHintergrund.farbe());
        b->loeschen();
    }
    ansicht_ = new Canvasansicht(bild3_, this);
    ansicht_->setObjectName(QStringLiteral("Bild3"));

    text1_ = steuerelement<QLineEdit>(this, "Text1", 120, 0, 0, 375);
    text1_->setText(QStringLiteral("  y = "));
    static const char* const namen[5] = {"Command1", "Command3", "Command4", "Command5", "Command2"};
    static const char* const texte[5] = {"&Animation", "&Unterbrechen", "&Fortsetzen", "A&bbrechen",
                                         "&Schließen"};
    for (int i = 0; i < 5; ++i) {
        commands_[i] = steuerelement<QPushButton>(this, namen[i], 0, 0, 0, 0);
        commands_[i]->setText(QString::fromUtf8(texte[i]));
    }
    static const char* const panelNamen[3] = {"SSPanel1", "SSPanel2", "SSPanel3"};
    for (int i = 0; i < 3; ++i) {
        panels_[i] = steuerelement<QLabel>(this, panelNamen[i], 0, 0, 0, 0);
        panels_[i]->setFrameShape(QFrame::Panel);
        panels_[i]->setFrameShadow(QFrame::Sunken);
    }
    label1_ = steuerelement<QLabel>(this, "Label1", 0, 0, 0, 0);
    label1_->setText(QStringLiteral("Pause:"));
    text2_ = steuerelement<QLineEdit>(this, "Text2", 0, 0, 0, 0);
    alsZahlfeld(text2_, QStringLiteral("Pause"));
    text2_->setText(QStringLiteral("0,0"));

    lauf_ = new Animationslauf(this);
    connect(commands_[0], &QPushButton::clicked, this, [this] { animation(); });
    connect(commands_[1], &QPushButton::clicked, this, [this] { lauf_->setzen(Animationslauf::Unterbrechen); });
    connect(commands_[2], &QPushButton::clicked, this, [this] { lauf_->setzen(Animationslauf::Fortsetzen); });
    connect(commands_[3], &QPushButton::clicked, this, [this] { lauf_->setzen(Animationslauf::Abbrechen); });
    connect(commands_[4], &QPushButton::clicked, this, [this] { fensterSchliessen(this); });

    setMinimumSize(twips(kBreite), twips(kHoehe - kTitelleiste));
    resize(twips(kBreite), twips(kHoehe - kTitelleiste));
    anordnen();
    renderZustand().ziele.anmelden(ziel::ableitungsAnimation, bild1_);
}

Form57::~Form57()
{
    entladen();
}

void Form57::entladen()
{
    lauf_->beenden();
    if (renderZustand().ziele.canvas(ziel::ableitungsAnimation) == bild1_)
        renderZustand().ziele.abmelden(ziel::ableitungsAnimation);
}

void Form57::closeEvent(QCloseEvent* e)
{
    // A run ends with the window.
    lauf_->beenden();
    QWidget::closeEvent(e);
}

void Form57::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    anordnen();
}

void Form57::anordnen()
{
    // In twips, from the outer width and height.
    const int w = std::max(kBreite, pixelZuTwips(width()));
    const int h = std::max(kHoehe, pixelZuTwips(height()) + kTitelleiste);
    const int knopfLinks = w - 1700;
    for (int i = 0; i < 5; ++i)
        twipsRechteck(commands_[i], knopfLinks, 120 + 450 * i, 1455, 375);
    for (int i = 0; i < 3; ++i)
        twipsRechteck(panels_[i], w - 1750, 2520 + 420 * i, 1530, 345);
    twipsRechteck(label1_, w - 1860, h - 885, 660, 285);
    twipsRechteck(text2_, w - 1170, h - 930, 735, 375);
    const int bildBreite = w - 2200, bildHoehe = h - 1380;
    twipsRechteck(ansicht_, 120, 120, bildBreite, bildHoehe);
    twipsRechteck(text1_, 120, h - 930, bildBreite, 375);
    // A run keeps the pictures it started with, whose scale its drawings
    // share; they take the new size when it ends.
    if (lauf_ && lauf_->laeuft())
        return;
    const QSize groesse = ansicht_->size();
    if (bild1_->groesse() != groesse) {
        bild1_->groesseSetzen(groesse);
        bild3_->groesseSetzen(groesse);
    }
}

void Form57::animation()
{
    if (lauf_->laeuft())
        return;
    // A term the evaluator cannot read is refused before anything is drawn.
    const std::optional<GelesenerTerm> e = eingabetermLesen(text1_->text(), lesarten::ohneKonstanten);
    if (!e)
        return;
    const std::optional<double> pause = Animationslauf::pauseAusFeld(this, zahlfeldName(text2_), text2_->text());
    if (!pause)
        return;
    commands_[0]->setEnabled(false);
    BlattZustand& z = blattZustand();
    z.einheit = 1;
    z.streckungY = 1;
    const std::string term = e->term();

    const ShellZustand& sh = shellZustand();
    for (BildCanvas* b : {bild1_, bild3_}) {
        b->massstabSetzen(kMassstab);
        b->hintergrundfarbeSetzen(sh.farbeHintergrund.farbe());
    }
    z.ausgabeZiel = ziel::ableitungsAnimation;
    bild1_->rechteck(punkt(0, 0), punkt(1000, 1000), sh.farbeHintergrund.farbe(), true);
    double u = 1, r = 1;
    KoordinatensystemZeichnen(u, r, 0, 0, 0, 0, ziel::ableitungsAnimation);
    std::string kopie = term;
    GraphZeichnen(kopie, 1, 1, 0, 0, -8, 8, 0, 0, ziel::ableitungsAnimation, sh.farbeGraph.r, sh.farbeGraph.g,
                  sh.farbeGraph.b);
    bild3_->bildWiederherstellen(bild1_->bild());

    maschine_.vorbereiten(term);
    z.einheit = 1;
    z.streckungY = 1;
    // The run's unit, ratio and origin: a sheet redrawn meanwhile leaves its
    // own in the shared values.
    const RenderZustand& rz = renderZustand();
    sicht_ = {einheitSicher(z.einheit), z.streckungY, rz.ursprungX, rz.ursprungY};
    fVorher_ = xVorher_ = yVorher_ = abszisseVorher_ = 0;
    fWertVorher_ = Rechenwert();
    abgerissen_ = false;
    // The first step has no step before it to take a slope over: its f´(x)
    // stays empty, as after a gap.
    luecke_ = true;
    commands_[4]->setEnabled(false);
    lauf_->starten(kSchritte, *pause, [this](int k) { schritt(k); }, [this] { ende(); });
}

void Form57::schritt(int k)
{
    const double x = kStart + k * kSchrittweite;
    const double einheit = sicht_.einheit;
    const QColor farbe = shellZustand().farbeAbleitung1.farbe();

    bool fehler = false;
    const double f = maschine_.wert(x, false, fehler);
    // The step's x is the run's own grid point, known exactly.
    const Rechenwert xWert = Rechenwert::exakt(x);
    ergebnisSetzen(panels_[0], QStringLiteral("x = ") + ableitungsWertText(xWert));
    if (fehler) {
        // No value here: nothing drawn for this step, and the next value
        // starts the derivative's graph anew.
        panels_[1]->setText(QStringLiteral("f(x) = "));
        panels_[2]->setText(QString::fromUtf8("f\u00B4(x) = "));
        luecke_ = true;
        bild3_->bildWiederherstellen(bild1_->bild());
    } else {
        const double d = (f - fVorher_) * 15 / einheit;
        // The values shown are worked out in the value type: f at x, and the
        // slope over the last step from it.
        bool ohneWert = false;
        const Rechenwert fWert = maschine_.rechenwert(xWert, false, ohneWert);
        ergebnisSetzen(panels_[1], QStringLiteral("f(x) = ") + ableitungsWertText(fWert));
        // The slope over the last step counts only where both its points lie
        // on one piece of the graph.
        const Zwischenbefund zwischen =
            luecke_ ? Zwischenbefund::Stetig : zwischenDenPunkten(wertFunktion(), abszisseVorher_, fVorher_, x, f);
        const bool einStueck = zwischen == Zwischenbefund::Stetig;
        // The first value after a gap has no step to take a slope over.
        const QString ableitung = luecke_     ? QString()
                                  : einStueck ? ableitungsWertText((fWert - fWertVorher_) * 15
                                                                   / Rechenwert::exakt(einheit))
                                  : zwischen == Zwischenbefund::Pol ? polnaeheText()
                                                                    : nichtDefiniertText();
        ergebnisSetzen(panels_[2], QString::fromUtf8("f\u00B4(x) = ") + ableitung);
        const double X = std::floor(380 + 30 * x / einheit) + 30 * sicht_.ursprungX;
        const double Y = std::floor(240 - 30 * d / einheit) - 30 * sicht_.ursprungY;
        if (!luecke_ && einStueck && !abgerissen_ && std::abs(X - xVorher_) < 20 && std::abs(Y - yVorher_) < 100 &&
            x > -7.9 && zeichenbar(X, Y, xVorher_, yVorher_))
            bild1_->linie(punkt(xVorher_, yVorher_), punkt(X, Y), farbe);
        // A point of no slope starts the derivative's graph anew after it.
        abgerissen_ = !luecke_ && !einStueck;
        xVorher_ = X;
        yVorher_ = Y;
        fVorher_ = f;
        fWertVorher_ = fWert;
        abszisseVorher_ = x;
        luecke_ = false;
        bild3_->bildWiederherstellen(bild1_->bild());
        tangenteZeichnen(x, f);
    }
    if (beobachter_)
        beobachter_(k);
}

Punktwert Form57::wertFunktion()
{
    return [this](double v) {
        bool fehler = false;
        const double w = maschine_.wert(v, false, fehler);
        return fehler || !std::isfinite(w) ? std::numeric_limits<double>::quiet_NaN() : w;
    };
}

void Form57::tangenteZeichnen(double x, double f)
{
    const double einheit = sicht_.einheit;
    // The quotient that counts as the slope (see tangentenquotient); with a
    // pole within its step, or no values on one piece of the graph, no
    // tangent.
    const Punktwert wert = wertFunktion();
    const Tangentenquotient t = tangentenquotient(wert, x, f, 0.001, wert(x + 0.001), 0.0005);
    if (!t.vorhanden())
        return;
    const double y0 = f * sicht_.streckungY + sicht_.ursprungY * einheit;
    const double m = sicht_.streckungY * t.differenz / t.schritt;
    const double xL = (-8 - sicht_.ursprungX) * einheit;
    const double xR = (8 - sicht_.ursprungX) * einheit;
    double XL = 140, XR = 620;
    double YL = std::floor(240 - 30 * (y0 + m * (xL - x)) / einheit);
    double YR = std::floor(240 - 30 * (y0 + m * (xR - x)) / einheit);
    if (!std::isfinite(YL) || !std::isfinite(YR))
        return;
    // Shortened to the band from y 30 to 450, unless it lies wholly outside.
    if (!((YL > 450 && YR > 450) || (YL < 30 && YR < 30))) {
        if (YR > 450) {
            XR = 140 + std::floor(480 * (450 - YL) / (YR - YL));
            YR = 450;
        }
        if (YR < 30) {
            XR = 140 + std::floor(480 * (30 - YL) / (YR - YL));
            YR = 30;
        }
        if (YL > 450) {
            XL = XR - (XR - 140) * (450 - YR) / (YL - YR);
            YL = 450;
        }
        if (YL < 30) {
            XL = XR - (XR - 140) * (YR - 30) / (YR - YL);
            YL = 30;
        }
    }
    if (!zeichenbar(XL - 1, YL, XR, YR))
        return;
    const QColor farbe = shellZustand().farbeAbleitung1.farbe();
    bild3_->linie(punkt(XL, YL), punkt(XR, YR), farbe);
    bild3_->linie(punkt(XL - 1, YL), punkt(XR - 1, YR), farbe);
}

void Form57::ende()
{
    commands_[0]->setEnabled(true);
    commands_[4]->setEnabled(true);
    anordnen();
}

} // namespace kx

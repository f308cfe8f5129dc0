/*
 * Builds a narrow tool panel with three tabs: check boxes that tick target sheets, scroll bars for
 * the units and shifts of new coordinate systems, and buttons that switch the mouse mode of the
 * open sheet windows. Moving a bar writes into the shared sheet state through balkenGeaendert and
 * updates its label. Becoming active sets the help topic, takes the bar ranges from the shell
 * settings and colours the drag strip. A strip drawn on top moves the panel, or the MDI frame
 * holding it, and a double click on the strip closes the panel. Hovering a button, label or the
 * sheet frame shows a hint.
 */
#include "sheets/Form59.h"

#include "common/Zahlformat.h"
#include "sheets/BlattFenster.h"
#include "sheets/BlattZustand.h"
#include "sheets/Plotprozeduren.h"
#include "shell/Fensterregister.h"
#include "shell/Hauptfenster.h"
#include "shell/Oberflaechenschrift.h"
#include "shell/ShellZustand.h"
#include "common/Oberflaechensprache.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace kx {

namespace {

// Index of a bar in balken_: HBildlauf1..4 -> 0..3.
constexpr int standardZoomGrenze = 200;
// The shift bars span -100 to 100 until aktivieren puts the settings' limits on them.
constexpr int standardVerschiebungGrenze = 100;

// Drag strip with its line Linie1.
class Zugleiste : public QWidget {
public:
    using QWidget::QWidget;

protected:
    // A horizontal line across the middle of the strip, 2 pixels from its left edge and 3 from its
    // right.
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), palette().color(QPalette::Window));
        p.setPen(palette().color(QPalette::WindowText));
        p.drawLine(2, height() / 2, width() - 3, height() / 2);
    }
};

} // namespace

namespace {
// Converted by twipsZuPixel for the width of the panel and of its MDI frame.
constexpr int kPanelBreite = 2465; // twips
} // namespace

Form59::Form59(QWidget* parent) : QWidget(parent)
{
    const bool englisch = englischeOberflaeche();
    setObjectName(QStringLiteral("Form59"));

    auto* aussen = new QVBoxLayout(this);
    aussen->setContentsMargins(2, 2, 2, 2);
    aussen->setSpacing(2);

    // Its press, move and double-click events are handled in eventFilter.
    bild1_ = new Zugleiste(this);
    bild1_->setObjectName(QStringLiteral("Bild1"));
    bild1_->setFixedHeight(10);
    bild1_->setAutoFillBackground(true);
    bild1_->installEventFilter(this);
    aussen->addWidget(bild1_);

    sstab1_ = new QTabWidget(this);
    sstab1_->setObjectName(QStringLiteral("SSTab1"));
    reiterEngSetzen(sstab1_->tabBar());
    aussen->addWidget(sstab1_);

    // Tab 0: the target sheets.
    auto* tab0 = new QWidget;
    auto* l0 = new QVBoxLayout(tab0);
    frame1_ = new QGroupBox(QStringLiteral("Zeichenfenster"), tab0);
    frame1_->setObjectName(QStringLiteral("Frame1"));
    frame1_->setToolTip(QStringLiteral("Zeichenfenster festlegen"));
    // Filtered only for Enter, which shows its hint.
    frame1_->installEventFilter(this);
    auto* lf = new QGridLayout(frame1_);
    for (int i = 0; i < 4; ++i) {
        checks_[i] = new QCheckBox(englisch ? QStringLiteral("Window %1").arg(i + 1)
                                            : QStringLiteral("Blatt %1").arg(i + 1),
                                   frame1_);
        checks_[i]->setObjectName(QStringLiteral("Check%1").arg(i + 1));
        // Two "Window n" side by side are wider than the strip the panel
        // has in the main window, so the English boxes stand one below the
        // other (the tab of the bars is as high).
        if (englisch)
            lf->addWidget(checks_[i], i, 0);
        else
            lf->addWidget(checks_[i], i / 2, i % 2);
    }
    l0->addWidget(frame1_);
    sstab1_->addTab(tab0, englisch ? QStringLiteral("Window") : QStringLiteral("Fenster"));

    // Tab 1: units and shifts of new coordinate systems.
    auto* tab1 = new QWidget;
    auto* l1 = new QGridLayout(tab1);
    l1->setVerticalSpacing(1);
    label5_ = new QLabel(englisch ? QStringLiteral("Units") : QStringLiteral("Einheiten:"), tab1);
    label5_->setObjectName(QStringLiteral("Label5"));
    label7_ = new QLabel(englisch ? QStringLiteral("Translation") : QStringLiteral("Verschiebung:"), tab1);
    label7_->setObjectName(QStringLiteral("Label7"));
    for (int i = 0; i < 4; ++i) {
        // balken_[i] is HBildlauf(i + 1). In the grid, bar 1 is the x unit, bar 4 the y unit, bar
        // 2 the horizontal shift and bar 3 the vertical shift.
        balken_[i] = new QScrollBar(Qt::Horizontal, tab1);
        balken_[i]->setObjectName(QStringLiteral("HBildlauf%1").arg(i + 1));
        labels_[i] = new QLabel(tab1);
        labels_[i]->setObjectName(QStringLiteral("Label%1").arg(i + 1));
        labels_[i]->installEventFilter(this);
        labels_[i]->setMinimumWidth(80);
    }
    // Unit bars never reach 0; the ranges follow the settings at activation.
    balken_[0]->setRange(1, standardZoomGrenze);
    balken_[3]->setRange(1, standardZoomGrenze);
    balken_[1]->setRange(-standardVerschiebungGrenze, standardVerschiebungGrenze);
    balken_[2]->setRange(-standardVerschiebungGrenze, standardVerschiebungGrenze);
    labels_[0]->setToolTip(QStringLiteral("Zoom x-Achse"));
    labels_[1]->setToolTip(QStringLiteral("Zoom y-Achse"));
    labels_[2]->setToolTip(QStringLiteral("Horizontalverschiebung des KS"));
    labels_[3]->setToolTip(QStringLiteral("Vertikalverschiebung des KS"));
    // labels_[2] stands beside bar 2 and labels_[3] beside bar 3, which matches the labels
    // balkenGeaendert writes.
    l1->addWidget(label5_, 0, 0, 1, 2);
    l1->addWidget(labels_[0], 1, 0);
    l1->addWidget(balken_[0], 1, 1);
    l1->addWidget(labels_[1], 2, 0);
    l1->addWidget(balken_[3], 2, 1);
    l1->addWidget(label7_, 3, 0, 1, 2);
    l1->addWidget(labels_[2], 4, 0);
    l1->addWidget(balken_[1], 4, 1);
    l1->addWidget(labels_[3], 5, 0);
    l1->addWidget(balken_[2], 5, 1);
    sstab1_->addTab(tab1, englisch ? QStringLiteral("CS") : QStringLiteral("KS"));

    // Tab 2: the mouse modes of the sheets.
    auto* tab2 = new QWidget;
    auto* l2 = new QGridLayout(tab2);
    // The three arrays run in parallel: entry i gives the text, the tip and the mouse mode of
    // button i + 1.
    const char* texte[4] = {"&Zoomen", "<-- x -->", "<-y->", "Wiederherstellen"};
    const char* tipps[4] = {"Zoom ein/ausschalten", "waagerechte Verschiebung ein/ausschalten",
                            "senkrechte Verschiebung ein/ausschalten", "Ausgangszustand wiederherstellen"};
    const Mauszeiger modi[4] = {Mauszeiger::Zoom, Mauszeiger::VerschiebungX, Mauszeiger::VerschiebungY,
                                Mauszeiger::Wiederherstellen};
    for (int i = 0; i < 4; ++i) {
        commands_[i] = new QPushButton(QString::fromUtf8(texte[i]), tab2);
        commands_[i]->setObjectName(QStringLiteral("Command%1").arg(i + 1));
        commands_[i]->setToolTip(QString::fromUtf8(tipps[i]));
        commands_[i]->installEventFilter(this);
        const Mauszeiger m = modi[i];
        // The mode is captured by value, so each button toggles its own mode.
        connect(commands_[i], &QPushButton::clicked, this, [this, m] { modusKlick(m); });
        // One column, so that the panel fits left of the sheet windows.
        l2->addWidget(commands_[i], i, 0);
    }
    // Only the zoom and restore buttons get English texts; the shift buttons keep their arrows.
    if (englisch) {
        commands_[0]->setText(QStringLiteral("Zoom"));
        commands_[3]->setText(QStringLiteral("Back"));
    }
    sstab1_->addTab(tab2, englisch ? QStringLiteral("Zoom") : QStringLiteral("Zoomen"));

    // Load: sheet 1 ticked, unit 1 on both axes, no shift.
    checks_[0]->setChecked(true);
    // These values are set before the bars are connected at the loop below, so no valueChanged
    // reaches balkenGeaendert here. The labels and the sheet state are therefore written by hand.
    balken_[0]->setValue(100);
    balken_[3]->setValue(100);
    balken_[1]->setValue(0);
    balken_[2]->setValue(0);
    labels_[0]->setText(QStringLiteral("x:   ") + ganzTextMitBlank(1));
    labels_[1]->setText(QStringLiteral("y:   ") + ganzTextMitBlank(1));
    labels_[2]->setText(QStringLiteral("horizontal:  0"));
    labels_[3]->setText(QStringLiteral("vertikal:     ") + ganzTextMitBlank(0));
    for (int i = 0; i < 4; ++i) {
        QScrollBar* b = balken_[i];
        const int nr = i + 1;
        // The change and the scroll of a bar do the same.
        connect(b, &QScrollBar::valueChanged, this, [this, nr] { balkenGeaendert(nr); });
    }

    // Seeds the shared state as the bars stand: both shifts 0, and unit and y stretch 1.
    BlattZustand& z = blattZustand();
    z.verschiebungX = balkenwert(2);
    z.verschiebungY = balkenwert(3);
    z.einheit = 1;
    z.streckungY = 1;

    // The strip starts in the settings' bar colour; aktivieren replaces it with the highlight
    // colour.
    QPalette pal = bild1_->palette();
    pal.setColor(QPalette::Window, shellZustand().farbeBalken.farbe());
    bild1_->setPalette(pal);

    // The panel fits into the strip left of the sheet windows, which open
    // 2465 twips from the left edge.
    for (QLayout* l : {tab0->layout(), tab1->layout(), tab2->layout()})
        l->setContentsMargins(4, 4, 4, 4);
    // The width comes from twips and the height from what the layout asks for.
    resize(twipsZuPixel(kPanelBreite), sizeHint().height());
}

Form59* Form59::offen()
{
    return Fensterregister::instanz().offenAls<Form59>(QStringLiteral("Form59"));
}

Form59* Form59::laden()
{
    Fensterregister& reg = Fensterregister::instanz();
    const Fenstereintrag* e = reg.eintrag(QStringLiteral("Form59"));
    // The sheet windows are registered first when Form59 has no registry entry or no factory. The
    // cast gives nullptr if the loaded widget is not a Form59.
    if (!e || !e->fabrik)
        blattFensterEintragen();
    return qobject_cast<Form59*>(reg.laden(QStringLiteral("Form59")));
}

QCheckBox* Form59::check(int i) const
{
    // One-based, and nullptr outside 1 to 4, so angehakt gives false and setzeAngehakt does
    // nothing for such a number.
    return i >= 1 && i <= 4 ? checks_[i - 1] : nullptr;
}

bool Form59::angehakt(int blatt) const
{
    const QCheckBox* c = check(blatt);
    return c && c->isChecked();
}

void Form59::setzeAngehakt(int blatt, bool an)
{
    if (QCheckBox* c = check(blatt))
        c->setChecked(an);
}

QList<int> Form59::angehakteBlaetter() const
{
    // Ascending: with boxes 1 and 3 ticked, the list is {1, 3}.
    QList<int> l;
    for (int s = 1; s <= 4; ++s)
        if (angehakt(s))
            l << s;
    return l;
}

QScrollBar* Form59::hBildlauf(int i) const
{
    return i >= 1 && i <= 4 ? balken_[i - 1] : nullptr;
}

int Form59::balkenwert(int i) const
{
    const QScrollBar* b = hBildlauf(i);
    // An unknown bar reads as 0.
    return b ? b->value() : 0;
}

void Form59::setzeBalkenwert(int i, int wert)
{
    // setValue keeps the value within the bar's range, and a change reaches balkenGeaendert
    // through the connection.
    if (QScrollBar* b = hBildlauf(i))
        b->setValue(wert);
}

double Form59::einheitX() const { return einheitAusBalken(balkenwert(1)); }
double Form59::einheitY() const { return einheitAusBalken(balkenwert(4)); }

QLabel* Form59::label(int i) const
{
    return i >= 1 && i <= 4 ? labels_[i - 1] : nullptr;
}

QPushButton* Form59::command(int i) const
{
    return i >= 1 && i <= 4 ? commands_[i - 1] : nullptr;
}

void Form59::balkenGeaendert(int i)
{
    BlattZustand& z = blattZustand();
    switch (i) {
    case 1:
    case 4: {
        // Both units are read on either bar, because the y stretch needs both.
        const double ux = einheitX();
        const double uy = einheitY();
        // A unit is a grid value of its bar.
        const Ergebnismuster form = Ergebnismuster::muster("#0.0#");
        // Only the x bar sets the sheet unit; the y bar changes its label and the stretch.
        if (i == 1) {
            z.einheit = ux;
            labels_[0]->setText(QStringLiteral("x: ") + ergebnisText(Rechenwert::exakt(ux), form).gezeigt);
        } else {
            labels_[1]->setText(QStringLiteral("y: ") + ergebnisText(Rechenwert::exakt(uy), form).gezeigt);
        }
        // A product of 0 or below leaves the stretch as it is. Otherwise, with units 2 and 0.5,
        // streckungY becomes 4.
        if (ux * uy > 0)
            z.streckungY = ux / uy;
        break;
    }
    case 2:
        z.verschiebungX = balkenwert(2);
        labels_[2]->setText(QStringLiteral("horizontal: ") + ganzTextMitBlank(balkenwert(2)));
        break;
    case 3:
        // The y shift reaches the sheets when a coordinate system is created.
        labels_[3]->setText(QStringLiteral("vertikal:     ") + ganzTextMitBlank(balkenwert(3)));
        break;
    // Any other number changes nothing.
    default:
        break;
    }
}

void Form59::modusKlick(Mauszeiger modus)
{
    const BlattZustand& z = blattZustand();
    // Sheets that are closed, or whose window is not found, are skipped.
    for (int n = 1; n <= 4; ++n) {
        if (!z.offen(ganzText(n)))
            continue;
        BlattFenster* f = BlattFenster::offen(n);
        if (!f)
            continue;
        // Each sheet toggles on its own: one already in the mode goes back to Kreuz, and any other
        // takes the mode. Sheets can therefore end in different modes.
        f->setzeMauszeiger(f->mauszeiger() == modus ? Mauszeiger::Kreuz : modus);
    }
}

void Form59::aktivieren()
{
    ShellZustand& sh = shellZustand();
    sh.hilfeThema = QStringLiteral("ÄNDERN");
    // A setting below 1 falls back to 200. Only the maximum changes, so the unit bars keep their
    // minimum of 1.
    const int gx = sh.zoomGrenzeX >= 1 ? sh.zoomGrenzeX : standardZoomGrenze;
    const int gy = sh.zoomGrenzeY >= 1 ? sh.zoomGrenzeY : standardZoomGrenze;
    balken_[0]->setMaximum(gx);
    balken_[3]->setMaximum(gy);
    // The shift ranges are symmetric around 0, so a limit of -50 gives -50 to 50. A narrower range
    // pulls the current value in, and the bar then reports the change to balkenGeaendert.
    const int vx = std::abs(sh.verschiebungGrenzeX);
    const int vy = std::abs(sh.verschiebungGrenzeY);
    balken_[1]->setRange(-vx, vx);
    balken_[2]->setRange(-vy, vy);
    // With tooltips off, only the mode buttons lose their tips.
    if (sh.tooltipsAn == 0)
        for (QPushButton* c : commands_)
            c->setToolTip(QString());
    QPalette pal = bild1_->palette();
    // The strip shows the active highlight colour while the panel is active.
    pal.setColor(QPalette::Window, QApplication::palette().color(QPalette::Active, QPalette::Highlight));
    bild1_->setPalette(pal);
}

void Form59::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // The frame is set up on the first show only; later shows change nothing here.
    if (rahmenEingerichtet_)
        return;
    rahmenEingerichtet_ = true;
    // Both placements use the left edge and 4900 twips from the top.
    const QPoint ort(0, twipsZuPixel(4900));
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        // A tool window without caption: the drag strip moves it.
        sub->setWindowFlags(Qt::SubWindow | Qt::FramelessWindowHint);
        sub->resize(twipsZuPixel(kPanelBreite), sizeHint().height());
        sub->move(ort);
        connect(sub, &QMdiSubWindow::windowStateChanged, this,
                [this](Qt::WindowStates alt, Qt::WindowStates neu) {
                    // Only changes of the active flag count: gaining it runs aktivieren, and
                    // losing it clears the help topic and greys the strip.
                    if ((neu & Qt::WindowActive) && !(alt & Qt::WindowActive)) {
                        aktivieren();
                    } else if (!(neu & Qt::WindowActive) && (alt & Qt::WindowActive)) {
                        shellZustand().hilfeThema = QStringLiteral("LEER");
                        QPalette pal = bild1_->palette();
                        pal.setColor(QPalette::Window,
                                     QApplication::palette().color(QPalette::Inactive, QPalette::Highlight));
                        bild1_->setPalette(pal);
                    }
                });
    } else if (isWindow()) {
        // A top-level panel gets its activation through changeEvent instead.
        move(ort);
    }
    aktivieren();
}

void Form59::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    // Only a top-level panel is handled here, as an MDI frame reports through windowStateChanged.
    if (e->type() == QEvent::ActivationChange && isWindow()) {
        if (isActiveWindow())
            aktivieren();
        else
            shellZustand().hilfeThema = QStringLiteral("LEER");
    }
}

// The widget argument is not used; quickInfo shows the text.
void Form59::hinweis(QWidget*, const char* text)
{
    quickInfo(QString::fromUtf8(text));
}

bool Form59::eventFilter(QObject* o, QEvent* e)
{
    if (o == bild1_) {
        // The drag moves the MDI frame when there is one, and otherwise the panel itself.
        QWidget* rahmen = qobject_cast<QMdiSubWindow*>(parentWidget());
        if (!rahmen)
            rahmen = this;
        if (e->type() == QEvent::MouseButtonPress) {
            // Only the x of the press is kept. A move shifts the frame by the pointer's x offset
            // from that point and by its y within the strip: pressing at x 30 and moving to (40,
            // 3) moves the frame 10 right and 3 down.
            ziehStartX_ = static_cast<QMouseEvent*>(e)->position().toPoint().x();
        } else if (e->type() == QEvent::MouseMove) {
            auto* m = static_cast<QMouseEvent*>(e);
            if (m->buttons() & Qt::LeftButton) {
                const QPoint p = m->position().toPoint();
                rahmen->move(rahmen->x() - ziehStartX_ + p.x(), rahmen->y() + p.y());
            }
        } else if (e->type() == QEvent::MouseButtonDblClick) {
            // A panel held by the registry closes through it, and any other panel just closes. The
            // double click is consumed.
            if (Fensterregister::instanz().offen(QStringLiteral("Form59")) == this)
                Fensterregister::instanz().schliessen(QStringLiteral("Form59"));
            else
                close();
            return true;
        }
        // Other strip events are not consumed and go on to the strip.
        return false;
    }
    if (e->type() == QEvent::Enter) {
        // Each entry names a widget by its kind and its index in commands_ or labels_; the first
        // entry whose widget is o gives the hint.
        static const struct {
            int art; // 0 command, 1 label, 2 frame
            int i;
            const char* text;
        } texte[] = {
            {0, 0, "zoomen der Grafik"},
            {0, 1, "waagerechte Verschiebung der Grafik"},
            {0, 2, "senkrechte Verschiebung der Grafik"},
            {0, 3, "stellt Ausgangsgöße der Grafik wieder her"},
            {1, 0, "bestimmen Sie den Zoomfaktor der x-Achse"},
            {1, 1, "bestimmen Sie den Zoomfaktor der y-Achse"},
            {1, 2, "geben Sie die Verschiebung der y-Achse an"},
            {1, 3, "geben Sie die Verschiebung der x-Achse an"},
            {2, 0, "wählen Sie die Zeichenfenster aus"},
        };
        for (const auto& t : texte) {
            QObject* ziel = t.art == 0 ? static_cast<QObject*>(commands_[t.i])
                            : t.art == 1 ? static_cast<QObject*>(labels_[t.i])
                                         : static_cast<QObject*>(frame1_);
            if (ziel == o) {
                hinweis(static_cast<QWidget*>(o), t.text);
                break;
            }
        }
    }
    // Enter is passed on after the hint, so the widget still gets it.
    return QWidget::eventFilter(o, e);
}

} // namespace kx

/*
 * Grows a plasma picture in bild_, an image owned by the window that Plasmabild paints and copies
 * through friendship. Statistisch starts a Plasmalauf that writes straight into bild_'s pixel
 * memory. scheibe then runs it in slices of about 15 ms, each slice queued by a zero timer, and
 * Auffrischtakt limits the repaints in between. beenden or warten end the run and emit
 * zeichnungBeendet. While lauf_ exists, bild_ must keep its memory, so resizing and clearing are
 * refused until the run ends or the window closes.
 */
#include "complex/Form65.h"
#include "common/Zahlformat.h"

#include "complex/Farbbild.h"
#include "complex/Rollfeld.h"
#include "sheets/Bilddateifeld.h"
#include "shell/Kleinfenster.h"
#include "shell/ShellZustand.h"
#include "termui/TermFensterHilfe.h"

#include <QCloseEvent>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPaintEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>

namespace kx {

namespace {

// The shell's min and max fractal colours are read anew at each start.
Fraktalfarben fraktalfarben()
{
    const ShellZustand& sh = shellZustand();
    Fraktalfarben f;
    f.minR = sh.farbeFraktalMin.r;
    f.minG = sh.farbeFraktalMin.g;
    f.minB = sh.farbeFraktalMin.b;
    f.maxR = sh.farbeFraktalMax.r;
    f.maxG = sh.farbeFraktalMax.g;
    f.maxB = sh.farbeFraktalMax.b;
    return f;
}

// How long one slice of a drawing may hold the event loop.
constexpr int kScheibeMs = 15;

} // namespace

Plasmabild::Plasmabild(form65* fenster, QWidget* parent) : QWidget(parent), fenster_(fenster)
{
    setObjectName(QStringLiteral("Picture1"));
    // Opaque because the whole exposed area is drawn from the image.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::ClickFocus);
}

QImage Plasmabild::kopierBild() const
{
    // The copy does not change while a run goes on writing into bild_.
    return fenster_->bild_.copy();
}

void Plasmabild::paintEvent(QPaintEvent* e)
{
    QPainter p(this);
    // picture1_ is sized to bild_, so widget and image rectangles match one to one.
    p.drawImage(e->rect(), fenster_->bild_, e->rect());
}

form65::form65(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("form65"));
    setWindowTitle(QStringLiteral("Statistische Fraktale"));
    // The order matters: the widgets must exist before their colours are set. groesseGeaendert
    // then makes the first image: bar value 2 gives 32<<2 = 128 pixels.
    aufbauen();
    farbenUebernehmen();
    groesseGeaendert();
    resize(twips(8400), twips(6300));
    beimErstenZeigenPlatzieren(this, [](QSize, QSize) { return QPoint(twips(60), twips(60)); });
    // The colour boxes follow shell changes each time the window is activated.
    aktivierungVerfolgen(this, [this](bool aktiv) {
        if (aktiv)
            farbenUebernehmen();
    });
}

form65::~form65() = default;

// Any other number gives nullptr.
QPushButton* form65::command(int n) const
{
    switch (n) {
    case 1: return command1_;
    case 2: return command2_;
    case 7: return command7_;
    case 13: return command13_;
    default: return nullptr;
    }
}

QWidget* form65::picture(int n) const
{
    switch (n) {
    case 1: return picture1_;
    case 2: return picture2_;
    case 4: return picture4_;
    case 6: return picture6_;
    default: return nullptr;
    }
}

void form65::aufbauen()
{
    setMinimumSize(twips(7990), twips(5390));

    // picture1_ sits inside the viewport picture2_, which holds the scroll bars, the "-" button
    // and the file panel; rollfeld() bundles them.
    picture2_ = new QWidget(this);
    picture2_->setObjectName(QStringLiteral("Picture2"));
    picture1_ = new Plasmabild(this, picture2_);
    hScroll3_ = new QScrollBar(Qt::Horizontal, picture2_);
    hScroll3_->setObjectName(QStringLiteral("HScroll3"));
    vScroll1_ = new QScrollBar(Qt::Vertical, picture2_);
    vScroll1_->setObjectName(QStringLiteral("VScroll1"));
    for (QScrollBar* s : {hScroll3_, vScroll1_}) {
        s->setRange(0, 100);
        connect(s, &QScrollBar::valueChanged, this, [this] { bildVerschieben(); });
    }
    command7_ = new QPushButton(QStringLiteral("-"), picture2_);
    command7_->setObjectName(QStringLiteral("Command7"));
    connect(command7_, &QPushButton::clicked, this, [this] { bildLoeschen(); });
    // The panel asks for a fresh copy of bild_ when it saves.
    bilddateifeld_ = new Bilddateifeld(QStringLiteral("*.drt;*.bmp"), [this] { return bild_.copy(); }, picture2_);
    // This window's panel starts in the current folder and overwrites without asking.
    bilddateifeld_->setzeOrdner(QDir::currentPath());
    bilddateifeld_->setzeFrage([](const QString&, const QString&) { return true; });
    bilddateifeld_->hide();

    // The row of controls under the viewport.
    unten_ = new QWidget(this);
    unten_->setObjectName(QStringLiteral("Unten"));
    unten_->resize(twips(7700), twips(1200));
    command13_ = steuerelement<QPushButton>(unten_, "Command13", 0, 120, 1095, 375, QStringLiteral("&Zeichnen"));
    connect(command13_, &QPushButton::clicked, this, [this] { Statistisch(); });
    label1_ = steuerelement<QLabel>(unten_, "Label1", 1215, 60, 1500, 255, QStringLiteral("Bildgröße"));
    hScroll1_ = steuerelement<QScrollBar>(unten_, "HScroll1", 1215, 330, 1500, 255, Qt::Horizontal);
    hScroll1_->setRange(1, 5);
    hScroll1_->setPageStep(1);
    hScroll1_->setValue(2);
    connect(hScroll1_, &QScrollBar::valueChanged, this, [this] { groesseGeaendert(); });
    label2_ = steuerelement<QLabel>(unten_, "Label2", 1215, 630, 1500, 255, QStringLiteral("128"));
    command1_ = steuerelement<QPushButton>(unten_, "Command1", 2835, 120, 1095, 375, QStringLiteral("&Datei"));
    connect(command1_, &QPushButton::clicked, this, [this] {
        bilddateifeld_->show();
        bilddateifeld_->raise();
    });
    frame_ = steuerelement<QGroupBox>(unten_, "Frame1", 4050, 0, 2100, 1095, QStringLiteral("Farben"));
    steuerelement<QLabel>(frame_, "Label3", 120, 240, 600, 255, QStringLiteral("min"));
    steuerelement<QLabel>(frame_, "Label4", 1080, 240, 600, 255, QStringLiteral("max"));
    picture4_ = steuerelement<QWidget>(frame_, "Picture4", 120, 540, 735, 375);
    picture6_ = steuerelement<QWidget>(frame_, "Picture6", 1080, 540, 735, 375);
    command2_ = steuerelement<QPushButton>(unten_, "Command2", 6300, 120, 1215, 375, QStringLiteral("&Schließen"));
    connect(command2_, &QPushButton::clicked, this, [this] { close(); });
}

void form65::farbenUebernehmen()
{
    const ShellZustand& sh = shellZustand();
    faerben(picture4_, sh.farbeFraktalMin);
    faerben(picture6_, sh.farbeFraktalMax);
}

void form65::groesseGeaendert()
{
    if (zeichnet()) {
        // The picture keeps its size while it grows.
        const QSignalBlocker b(hScroll1_);
        // While drawing, the bar snaps back to the image size: a width of 256 gives log2(8) = 3.
        // Its signals are blocked, so this does not re-enter.
        hScroll1_->setValue(std::clamp(int(std::lround(std::log2(bild_.width() / 32.0))), 1, 5));
        return;
    }
    // The side is 32<<v, so 1 gives 64 and 5 gives 1024. The old picture is drawn into the
    // top-left corner: growing keeps it, and shrinking crops it.
    const int n = 32 << std::clamp(hScroll1_->value(), 1, 5);
    label2_->setText(ganzText(n));
    QImage neu(n, n, QImage::Format_RGB32);
    neu.fill(palette().color(QPalette::Window));
    if (!bild_.isNull()) {
        QPainter p(&neu);
        p.drawImage(0, 0, bild_);
    }
    bild_ = neu;
    picture1_->resize(bild_.size());
    picture1_->update();
    anordnen();
}

void form65::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    anordnen();
}

Rollfeld form65::rollfeld() const
{
    return {picture1_, picture2_, hScroll3_, vScroll1_, command7_, bilddateifeld_};
}

void form65::anordnen()
{
    // Skipped while minimized, when the window size says nothing about the layout.
    if (isMinimized())
        return;
    rollfeld().zuruecksetzen();
    // The viewport is the window minus its margins, at least 1000 twips each way, and the control
    // row follows 60 twips below it.
    const int vb = std::max(width() - twips(345), twips(1000));
    const int vh = std::max(height() - twips(1365), twips(1000));
    picture2_->setGeometry(twips(60), twips(60), vb, vh);
    unten_->move(twips(60), twips(60) + vh + twips(60));
    rollfeld().anordnen();
}

void form65::bildVerschieben()
{
    rollfeld().verschieben();
}

void form65::bildLoeschen()
{
    // Refused while drawing, because the run is writing into the same pixels.
    if (zeichnet())
        return;
    bild_.fill(palette().color(QPalette::Window));
    picture1_->update();
}

void form65::Statistisch()
{
    if (zeichnet())
        return;
    const int n = 32 << std::clamp(hScroll1_->value(), 1, 5);
    // The image is rebuilt first if its size differs, since the run's buffer must cover exactly
    // n×n pixels.
    if (bild_.width() != n || bild_.height() != n)
        groesseGeaendert();
    // The stride is bytesPerLine/4, the row length in 32-bit pixels.
    const Bildpuffer puffer{reinterpret_cast<std::uint32_t*>(bild_.bits()), bild_.width(), bild_.height(),
                            bild_.bytesPerLine() / 4};
    lauf_ = std::make_unique<Plasmalauf>(n, puffer, fraktalfarben());
    takt_ = std::make_unique<Auffrischtakt>([this] { picture1_->update(); });
    hScroll1_->setEnabled(false);
    // The first slice runs on the next event loop turn, so Statistisch returns at once.
    QTimer::singleShot(0, this, [this] { scheibe(); });
}

void form65::scheibe()
{
    // A slice queued before a close or beenden finds no run and stops.
    if (!lauf_)
        return;
    QElapsedTimer uhr;
    uhr.start();
    // Steps continue until 15 ms have passed or weiter returns false. Between steps takt_ repaints
    // at most every 30 ms, and an unfinished run queues another slice.
    while (uhr.elapsed() < kScheibeMs && lauf_->weiter(8, [this] { (*takt_)(); })) {
    }
    if (lauf_->fertig())
        beenden();
    else
        QTimer::singleShot(0, this, [this] { scheibe(); });
}

void form65::beenden()
{
    lauf_.reset();
    takt_.reset();
    hScroll1_->setEnabled(true);
    // A last repaint shows pixels the repaint throttle may have skipped.
    picture1_->update();
    emit zeichnungBeendet();
}

void form65::warten()
{
    if (!lauf_)
        return;
    // ganz finishes the rest at once; without a run there is nothing to do.
    lauf_->ganz();
    beenden();
}

void form65::closeEvent(QCloseEvent* e)
{
    // Closing drops the run without emitting zeichnungBeendet, and any queued slice then stops.
    if (zeichnet()) {
        lauf_.reset();
        takt_.reset();
        hScroll1_->setEnabled(true);
    }
    QWidget::closeEvent(e);
}

} // namespace kx

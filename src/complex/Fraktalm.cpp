/*
 * The window that draws escape-time fractals into one picture buffer, bild_. Fraktalbild shows
 * that buffer and turns mouse input into zoom clicks or a marking band. Fraktalm builds the
 * controls, reads a drawing request from its boxes and labels, and runs one of the kx::fraktal
 * routines on the worker thread worker_, which paints straight into bild_'s pixels. Two
 * mutex-guarded values link the threads: the worker adds finished row bands to offen_, and the 25
 * ms clock collects them to repaint and move the progress bar; colours go the other way through
 * farben_. Before bild_ is resized or the window closes, abbruch_ is set and the worker is joined.
 * Parameter sets come from a fixed-column text file, listed in combo1_ in file order.
 */
#include "complex/Fraktalm.h"

#include "analysis/Funktionsfenster.h"
#include "complex/Farbbild.h"
#include "shell/Zahlfeld.h"
#include "common/Arbeitsordner.h"
#include "common/Cp1252.h"
#include "common/Zahlformat.h"
#include "render/Canvas.h"
#include "render/Zeichenlauf.h"
#include "complex/Rollfeld.h"
#include "sheets/Bilddateifeld.h"
#include "sheets/BlattZustand.h"
#include "sheets/Dateiabfrage.h"
#include "sheets/Druckauftrag.h"
#include "shell/Befehle.h"
#include "shell/Fensterhilfen.h"
#include "shell/Fensterregister.h"
#include "shell/Kleinfenster.h"
#include "shell/Piepser.h"
#include "shell/Rueckfrage.h"
#include "shell/ShellZustand.h"
#include "termui/Ordnerdatei.h"
#include "termui/TermFensterHilfe.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>

#include <cmath>
#include <vector>

namespace kx {

namespace {

constexpr int kSpalte = 2340;   // width of the right-hand column (twips)
constexpr int kZeile = 255;     // height of a label or bar row
// How often a running drawing shows its new rows and progress (ms).
constexpr int kAnzeigeTaktMs = 25;

// The bands of st joined into those of gesammelt, whose share becomes st's.
void streifenVereinigen(Fraktalstreifen& gesammelt, const Fraktalstreifen& st)
{
    // A band with v < 0 or b < v is empty and leaves the gathered one as it is; an empty gathered
    // band is replaced whole; otherwise the hull of both is kept, so 10..12 joined with 20..21
    // gives 10..21, and rows 13..19 are repainted as well.
    auto vereinigen = [](int& von, int& bis, int v, int b) {
        if (v < 0 || b < v)
            return;
        if (von < 0 || bis < von) {
            von = v;
            bis = b;
            return;
        }
        von = std::min(von, v);
        bis = std::max(bis, b);
    };
    // First bands join first bands and second join second; the default first band 0..-1 counts as
    // empty because its end lies below its start.
    vereinigen(gesammelt.von1, gesammelt.bis1, st.von1, st.bis1);
    vereinigen(gesammelt.von2, gesammelt.bis2, st.von2, st.bis2);
    // The share is replaced, not added, since each report carries how much of the whole drawing is
    // done.
    gesammelt.anteil = st.anteil;
}

} // namespace

// ---------------------------------------------------------------------------
Fraktalbild::Fraktalbild(Fraktalm* fenster, QWidget* parent) : QWidget(parent), fenster_(fenster)
{
    setObjectName(QStringLiteral("Picture1"));
    // Each paint covers its rectangle with the picture, as the widget is kept at the picture's
    // size, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::CrossCursor);
    // Clicked, it is the active control, so the main window's Copy takes its picture.
    setFocusPolicy(Qt::ClickFocus);
}

QImage Fraktalbild::kopierBild() const
{
    // QImage::copy makes a deep copy, so the caller's image does not follow later writes of the
    // worker into bild_.
    return fenster_->bild_.copy();
}

void Fraktalbild::paintEvent(QPaintEvent* e)
{
    QPainter p(this);
    p.drawImage(e->rect(), fenster_->bild_, e->rect());
    // Both points sit at the same place while no band is drawn, because every reset puts them both
    // at (0,0).
    const QPoint a = fenster_->markierAnfang_, l = fenster_->markierLetzt_;
    if (a != l) {
        // The band inverts what lies beneath it and is never part of the picture.
        p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        // XOR with white inverts the pixels beneath, so the band shows on any colour and drawing
        // it again would restore them.
        p.setPen(QPen(Qt::white, 2));
        p.drawRect(QRect(a, l).normalized());
    }
}

void Fraktalbild::mousePressEvent(QMouseEvent* e)
{
    const QPoint p = e->position().toPoint();
    // With Markieren ticked, a press starts a band; otherwise any button goes to zoomKlick.
    if (fenster_->check2_->isChecked())
        fenster_->markierenDruecken(p);
    else
        fenster_->zoomKlick(e->button(), p);
}

void Fraktalbild::mouseMoveEvent(QMouseEvent* e)
{
    // Only a drag with the left button held widens the band.
    if (fenster_->check2_->isChecked() && (e->buttons() & Qt::LeftButton))
        fenster_->markierenZiehen(e->position().toPoint());
}

void Fraktalbild::mouseReleaseEvent(QMouseEvent* e)
{
    if (fenster_->check2_->isChecked())
        fenster_->markierenLoslassen(e->position().toPoint());
}

// ---------------------------------------------------------------------------
Fraktalm::Fraktalm(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Fraktalm"));
    setWindowTitle(QStringLiteral("Fraktale: Juliamengen"));
    aufbauen();
    // The clock is made after aufbauen, which triggers handlers such as breiteGeaendert that do
    // not use it.
    anzeigeTakt_ = new QTimer(this);
    anzeigeTakt_->setInterval(kAnzeigeTaktMs);
    connect(anzeigeTakt_, &QTimer::timeout, this, [this] { zeilenAbholen(); });

    // Load.
    if (englischeOberflaeche())
        englischSetzen();
    const ShellZustand& sh = shellZustand();
    // The background is read before bildGroesseSetzen, which fills the buffer with it.
    hintergrund_ = sh.farbeHintergrundGrafik.farbe();
    farbenUebernehmen();
    // The step bar's handler writes label22_, and auftragLesen takes the quaternion slice spacing
    // from that label, not from the bar.
    hScroll4_->setValue(16);
    // The sets are read before one is applied, and dateiLesen fills combo1_ in file order.
    dateiLesen();
    const QString bmp = dateiOhneGrossKlein(QDir::currentPath(), QStringLiteral("BMP"));
    if (!bmp.isEmpty())
        bilddateifeld_->setzeOrdner(bmp);
    // The buffer takes its size from label1_ before the first set fills the boxes.
    bildGroesseSetzen();
    if (datei_.anzahl() > 0) {
        // beimLaden keeps the columns with their blanks and names the set in frame 1's title.
        satzAnwenden(datei_.saetze().front(), true, true);
        combo1_->setCurrentIndex(0);
    }
    resize(twips(11400), twips(7700));
    beimErstenZeigenPlatzieren(this, [](QSize, QSize) { return QPoint(twips(60), twips(60)); });

    // Each time the window becomes active the colours are read again, as they may have been
    // changed in another window.
    aktivierungVerfolgen(this, [this](bool aktiv) {
        if (!aktiv)
            return;
        farbenUebernehmen();
        // With tooltips off, the nine buttons given tips in aufbauen lose them.
        if (shellZustand().tooltipsAn == 0)
            for (int n : {1, 2, 3, 12, 6, 7, 5, 4, 8})
                if (command_[size_t(n)])
                    command_[size_t(n)]->setToolTip(QString());
    });
}

Fraktalm::~Fraktalm()
{
    // The worker stops after its current row and is joined, so it no longer writes into bild_ once
    // the window goes.
    abbruch_ = true;
    if (worker_.joinable())
        worker_.join();
}

QScrollBar* Fraktalm::hScroll(int n) const
{
    switch (n) {
    case 1: return hScroll1_;
    case 2: return hScroll2_;
    case 3: return hScroll3_;
    case 4: return hScroll4_;
    default: return nullptr;
    }
}

QPushButton* Fraktalm::command(int n) const
{
    // Only numbers 1..15 index command_; anything else gives nullptr.
    return n >= 1 && n <= 15 ? command_[size_t(n)] : nullptr;
}

void Fraktalm::aufbauen()
{
    // The right-hand column needs a little more height than 7140 twips.
    setMinimumSize(twips(9990), twips(7560));

    // The viewport with the picture, its scroll bars and the file panel.
    picture2_ = new QWidget(this);
    picture2_->setObjectName(QStringLiteral("Picture2"));
    // The picture lies inside the viewport picture2_; the scroll bars and the Rollfeld built from
    // them move it there.
    picture1_ = new Fraktalbild(this, picture2_);
    hScroll3_ = new QScrollBar(Qt::Horizontal, picture2_);
    hScroll3_->setObjectName(QStringLiteral("HScroll3"));
    vScroll1_ = new QScrollBar(Qt::Vertical, picture2_);
    vScroll1_->setObjectName(QStringLiteral("VScroll1"));
    for (QScrollBar* s : {hScroll3_, vScroll1_}) {
        s->setRange(0, 100);
        // Both bars run 0..100, and any change moves the picture through bildVerschieben.
        connect(s, &QScrollBar::valueChanged, this, [this] { bildVerschieben(); });
    }
    command_[7] = new QPushButton(QStringLiteral("-"), picture2_);
    command_[7]->setObjectName(QStringLiteral("Command7"));
    connect(command_[7], &QPushButton::clicked, this, [this] { bildLoeschen(); });
    // The file panel gets a callback that returns a copy of the current picture when it saves.
    bilddateifeld_ = new Bilddateifeld(QStringLiteral("*.drt;*.bmp"), [this] { return bild_.copy(); }, picture2_);
    bilddateifeld_->hide();

    // The right-hand column.
    rechts_ = new QWidget(this);
    rechts_->setObjectName(QStringLiteral("Rechts"));
    int y = 0;
    auto knopf = [this](QWidget* eltern, int n, const char* text, int x, int yy, int breite) {
        auto* k = steuerelement<QPushButton>(eltern, QStringLiteral("Command%1").arg(n).toUtf8().constData(), x, yy,
                                             breite, 330, QString::fromUtf8(text));
        // Return in a box then clicks no button; eventFilter moves the focus instead.
        k->setAutoDefault(false);
        command_[size_t(n)] = k;
        return k;
    };

    // Index 0 stays empty so that indexes match the button numbers 1..3.
    const char* optionTexte[] = {"", "Julia - Mengen", "Mandelbrot - Mengen", "3D - Fraktale"};
    for (int n = 1; n <= 3; ++n) {
        option_[size_t(n)] = steuerelement<QRadioButton>(rechts_, QStringLiteral("Option%1").arg(n).toUtf8().constData(),
                                                         0, y, kSpalte, kZeile, QString::fromUtf8(optionTexte[n]));
        connect(option_[size_t(n)], &QRadioButton::clicked, this, [this, n] { artGewaehlt(n); });
        y += kZeile;
    }
    y += 30;

    // The three parameter frames share one place.
    auto rahmen = [this](int n, const char* text, int yy, int hoehe) {
        auto* f = steuerelement<QGroupBox>(rechts_, QStringLiteral("Frame%1").arg(n).toUtf8().constData(), 0, yy,
                                           kSpalte, hoehe, QString::fromUtf8(text));
        frame_[size_t(n)] = f;
        return f;
    };
    auto feld = [this](QWidget* eltern, int n, const char* beschriftung, int x, int yy, int lb, int breite) {
        auto* l = steuerelement<QLabel>(eltern, "", x, yy, lb, 285, QString::fromUtf8(beschriftung));
        l->setObjectName(QString());
        auto* t = steuerelement<QLineEdit>(eltern, QStringLiteral("Text%1").arg(n).toUtf8().constData(), x + lb, yy,
                                           breite, 285);
        // Boxes are stored under their own numbers, which do not follow the order on screen: a is
        // box 5 and b is box 3.
        text_[size_t(n)] = t;
        alsZahlfeld(t, feldbeschriftung(QString::fromUtf8(beschriftung)));
        return t;
    };
    const int rahmenHoehe = 930;
    QGroupBox* f1 = rahmen(1, "Startwerte", y, rahmenHoehe);
    feld(f1, 1, "X =", 90, 270, 420, 1620);
    feld(f1, 2, "Y =", 90, 590, 420, 1620);
    QGroupBox* f2 = rahmen(2, "Mandelbrot - Mengen: az²+bz+c", y, rahmenHoehe);
    feld(f2, 5, "a =", 90, 270, 420, 1620);
    feld(f2, 3, "b =", 90, 590, 420, 1620);
    QGroupBox* f4 = rahmen(4, "3D-Fraktale: aq²+bq+c", y, rahmenHoehe);
    feld(f4, 6, "r", 60, 270, 180, 840)->setText(QStringLiteral("-0.642"));
    feld(f4, 8, "i ", 1140, 270, 180, 840)->setText(QStringLiteral("-0.634"));
    feld(f4, 9, "j ", 60, 590, 180, 840)->setText(QStringLiteral("0.564"));
    feld(f4, 10, "k", 1140, 590, 180, 840)->setText(QStringLiteral("0.342"));
    text_[1]->setText(QStringLiteral("-0.8"));
    text_[2]->setText(QStringLiteral("0.156"));
    text_[5]->setText(QStringLiteral("1"));
    text_[3]->setText(QStringLiteral("0"));
    // These four boxes get Return handling in eventFilter; the quaternion boxes do not.
    for (int n : {1, 2, 3, 5})
        text_[n]->installEventFilter(this);
    y += rahmenHoehe + 30;

    // Width and depth.
    label6_ = steuerelement<QLabel>(rechts_, "Label6", 0, y, 1500, kZeile, QStringLiteral("Breite in Pixel"));
    label1_ = steuerelement<QLabel>(rechts_, "Label1", 1500, y, 750, kZeile, QStringLiteral("200"));
    y += kZeile;
    hScroll1_ = steuerelement<QScrollBar>(rechts_, "HScroll1", 0, y, kSpalte, 240, Qt::Horizontal);
    // Widths run 100..2000 in steps of 100, and breiteGeaendert rounds any other value to a
    // hundred.
    hScroll1_->setRange(100, 2000);
    hScroll1_->setSingleStep(100);
    hScroll1_->setPageStep(100);
    hScroll1_->setValue(200);
    // While the slider is dragged only the label follows; the release, or a change made without
    // dragging, resizes the buffer.
    connect(hScroll1_, &QScrollBar::valueChanged, this, [this] { breiteGeaendert(hScroll1_->isSliderDown()); });
    connect(hScroll1_, &QScrollBar::sliderReleased, this, [this] { breiteGeaendert(false); });
    y += 270;
    label5_ = steuerelement<QLabel>(rechts_, "Label5", 0, y, 1500, kZeile, QStringLiteral("Iterationstiefe"));
    label4_ = steuerelement<QLabel>(rechts_, "Label4", 1500, y, 750, kZeile, QStringLiteral(" 15"));
    y += kZeile;
    hScroll2_ = steuerelement<QScrollBar>(rechts_, "HScroll2", 0, y, kSpalte, 240, Qt::Horizontal);
    hScroll2_->setRange(10, 100);
    hScroll2_->setValue(15);
    // auftragLesen reads the depth from label4_, so this label, not the bar, is what a drawing
    // uses.
    connect(hScroll2_, &QScrollBar::valueChanged, this,
            [this](int v) { label4_->setText(ganzTextMitBlank(v)); });
    y += 270;

    // The 3D step.
    picture7_ = steuerelement<QWidget>(rechts_, "Picture7", 0, y, kSpalte, 525);
    label23_ = steuerelement<QLabel>(picture7_, "Label23", 0, 0, 1500, kZeile, QStringLiteral("Schrittweite"));
    label22_ = steuerelement<QLabel>(picture7_, "Label22", 1500, 0, 750, kZeile);
    hScroll4_ = steuerelement<QScrollBar>(picture7_, "HScroll4", 0, kZeile, kSpalte, 240, Qt::Horizontal);
    // The bar moves in whole steps of 1..32, which the handler turns into quarter steps for the
    // label.
    hScroll4_->setRange(1, 32);
    connect(hScroll4_, &QScrollBar::valueChanged, this,
            [this](int v) {
                // The step moves in quarters.
                const Rechenwert schritt = Rechenwert::exakt(rasterwertAb(0, 0.25, v));
                label22_->setText(ergebnisText(schritt, Ergebnismuster::muster("#0.00")).gezeigt);
            });
    // Only the quaternion kind shows the step, through artGewaehlt.
    picture7_->hide();
    y += 555;

    // Colours.
    auto* picture8 = steuerelement<QWidget>(rechts_, "Picture8", 0, y, 1200, 540);
    label9_ = steuerelement<QLabel>(picture8, "Label9", 0, 0, 1200, kZeile, QStringLiteral("Farbverlauf"));
    check1_ = steuerelement<QCheckBox>(picture8, "Check1", 0, kZeile, 1200, kZeile, QStringLiteral("fließend"));
    // Copying at once lets a running drawing use the new rule, since the routines fetch the
    // colours before each row.
    connect(check1_, &QCheckBox::toggled, this, [this] { farbenKopieren(); });
    // The colours end at the column's right edge.
    label7_ = steuerelement<QLabel>(rechts_, "Label7", kSpalte - 990, y, 990, kZeile, QStringLiteral("Farben"));
    steuerelement<QLabel>(rechts_, "LabelMin", kSpalte - 990, y + kZeile, 300, kZeile, QStringLiteral("min"));
    // "max" is wider than "min": its label reaches back to the low colour.
    steuerelement<QLabel>(rechts_, "LabelMax", kSpalte - 510, y + kZeile, 330, kZeile, QStringLiteral("max"));
    picture4_ = steuerelement<QWidget>(rechts_, "Picture4", kSpalte - 690, y + kZeile, 180, 240);
    picture6_ = steuerelement<QWidget>(rechts_, "Picture6", kSpalte - 180, y + kZeile, 180, 240);
    for (QWidget* w : {picture4_, picture6_}) {
        w->setCursor(Qt::PointingHandCursor);
        // A press on either patch opens the colour window, through eventFilter.
        w->installEventFilter(this);
    }
    y += 570;

    // Progress.
    picture9_ = steuerelement<QWidget>(rechts_, "Picture9", 0, y, kSpalte, 180);
    faerben(picture9_, Farbe{255, 255, 255});
    balken_ = new QWidget(picture9_);
    faerben(balken_, Farbe{0, 0, 192});
    // The bar starts with no width; fortschrittSetzen widens it by the share done.
    balken_->setGeometry(0, 0, 0, picture9_->height());
    y += 210;

    // Marking.
    auto* picture11 = steuerelement<QWidget>(rechts_, "Picture11", 0, y, kSpalte, 330);
    check2_ = steuerelement<QCheckBox>(picture11, "Check2", 0, 30, 1100, kZeile, QStringLiteral("Markieren"));
    // Switching between zooming and marking removes any band.
    connect(check2_, &QCheckBox::toggled, this, [this] { markierungLoeschen(); });
    knopf(picture11, 15, "Kopieren", kSpalte - 1100, 0, 1100);
    connect(command_[15], &QPushButton::clicked, this, [this] { markierteKopieren(); });
    y += 360;

    // Commands.
    auto* picture3 = steuerelement<QWidget>(rechts_, "Picture3", 0, y, kSpalte, 1050);
    knopf(picture3, 1, "&Zeichnen", 0, 0, 1100);
    knopf(picture3, 2, "&Abbrechen", kSpalte - 1100, 0, 1100);
    knopf(picture3, 3, "&Datei", 0, 360, 1100);
    knopf(picture3, 12, "&Drucken", kSpalte - 1100, 360, 1100);
    knopf(picture3, 6, "&Schließen", 0, 720, 1100);
    connect(command_[1], &QPushButton::clicked, this, [this] { zeichnen(); });
    connect(command_[2], &QPushButton::clicked, this, [this] { abbrechen(); });
    connect(command_[3], &QPushButton::clicked, this, [this] {
        bilddateifeld_->show();
        bilddateifeld_->raise();
    });
    connect(command_[12], &QPushButton::clicked, this, [this] { drucken(); });
    connect(command_[6], &QPushButton::clicked, this, [this] { fensterSchliessen(this); });
    y += 1080;

    // Parameter sets.
    frame_[3] = steuerelement<QGroupBox>(rechts_, "Frame3", 0, y, kSpalte, 1890, QStringLiteral("Laden/Speichern"));
    label8_ = steuerelement<QLabel>(frame_[3], "Label8", 90, 240, 900, kZeile, QStringLiteral("Fraktal"));
    combo1_ = steuerelement<QComboBox>(frame_[3], "Combo1", 90, 495, kSpalte - 180, 300);
    combo1_->setEditable(true);
    // NoInsert keeps a typed name out of the list; that name becomes the name of the set when it
    // is saved.
    combo1_->setInsertPolicy(QComboBox::NoInsert);
    // The filter turns a double click on the combo's text into satzDoppelklick.
    combo1_->lineEdit()->installEventFilter(this);
    knopf(frame_[3], 5, "&Fraktal  übernehmen", 90, 840, kSpalte - 180);
    knopf(frame_[3], 4, "&Speichern (intern)", 90, 1170, kSpalte - 180);
    knopf(frame_[3], 8, "&Fraktal Löschen", 90, 1500, kSpalte - 180);
    connect(command_[5], &QPushButton::clicked, this, [this] { satzUebernehmen(); });
    connect(command_[4], &QPushButton::clicked, this, [this] { satzSpeichern(); });
    connect(command_[8], &QPushButton::clicked, this, [this] { satzLoeschen(); });
    rechts_->resize(twips(kSpalte), twips(y + 1890));

    // The zoom field of the parameter sets, never shown.
    text_[4] = new QLineEdit(QStringLiteral("1"), this);
    text_[4]->setObjectName(QStringLiteral("Text4"));
    text_[4]->hide();

    const std::pair<int, const char*> infos[] = {
        {1, "zeichnet das Fraktal "},
        {2, "bricht den Zeichenvorgang ab"},
        {3, "speichert die Grafik als BMP"},
        {12, "druck die Grafik als BMP"},
        {6, "beendet das Programm"},
        {7, "löscht die aktuelle Grafik im Bildfenster"},
        {5, "übernimmt Werte des im Textfeld angezeigten Fraktals"},
        {4, "speichert die Einstellengen für das Fraktal"},
        {8, "löscht das im Textfeld angezeigte Fraktal"},
    };
    // These nine buttons are the same ones whose tips the activation handler removes.
    for (const auto& [n, t] : infos) {
        command_[size_t(n)]->setToolTip(QString::fromUtf8(t));
        quickInfoAnbinden(command_[size_t(n)], QString::fromUtf8(t));
    }

    option_[1]->setChecked(true);
    // The window is not yet visible, so artGewaehlt sets no focus here.
    artGewaehlt(1);
    text_[1]->clearFocus();
}

void Fraktalm::englischSetzen()
{
    setWindowTitle(QStringLiteral("Fractals: Julia and Mandelbrot"));
    frame_[4]->setTitle(QStringLiteral("3D Fractals aq²+bq+c "));
    label5_->setText(QStringLiteral("Iteration Deep"));
    label6_->setText(QStringLiteral("Width"));
    label7_->setText(QStringLiteral("Colors"));
    label9_->setText(QStringLiteral("Colors"));
    option_[1]->setText(QStringLiteral("Julia"));
    option_[2]->setText(QStringLiteral("Mandelbrot"));
    option_[3]->setText(QStringLiteral("Julia 3D"));
    frame_[3]->setTitle(QStringLiteral("Load/Save"));
    command_[5]->setText(QStringLiteral("OK"));
    command_[4]->setText(QStringLiteral("Save (internal"));
    command_[8]->setText(QStringLiteral("Delete Fractal"));
    label8_->setText(QStringLiteral("Fractal"));
    command_[1]->setText(QStringLiteral("Draw"));
    command_[2]->setText(QStringLiteral("Stop"));
    command_[3]->setText(QStringLiteral("File"));
    command_[12]->setText(QStringLiteral("Print"));
    command_[6]->setText(QStringLiteral("&Exit"));
    check1_->setText(QStringLiteral("Floating"));
    label23_->setText(QStringLiteral("Step"));
    check2_->setText(QStringLiteral("Mark"));
    command_[15]->setText(QStringLiteral("Copy"));
    bilddateifeld_->englischSetzen();
}

bool Fraktalm::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        const int taste = static_cast<QKeyEvent*>(e)->key();
        // Return moves from X to Y and from a to b, and from Y or b to Zeichnen; other boxes pass
        // the key on.
        if (taste == Qt::Key_Return || taste == Qt::Key_Enter) {
            if (o == text_[1])
                text_[2]->setFocus();
            else if (o == text_[5])
                text_[3]->setFocus();
            else if (o == text_[2] || o == text_[3])
                command_[1]->setFocus();
            else
                return QWidget::eventFilter(o, e);
            // The key is consumed so the box does not act on Return as well.
            return true;
        }
    }
    if (e->type() == QEvent::MouseButtonPress && (o == picture4_ || o == picture6_)) {
        fensterZeigen(QStringLiteral("frmScrollBars"));
        return true;
    }
    // combo1_ is checked because the filter is set on the boxes before combo1_ is made.
    if (e->type() == QEvent::MouseButtonDblClick && combo1_ && o == combo1_->lineEdit()) {
        satzDoppelklick();
        return true;
    }
    return QWidget::eventFilter(o, e);
}

void Fraktalm::artGewaehlt(int art)
{
    frame_[1]->setVisible(art == 1);
    frame_[2]->setVisible(art == 2);
    frame_[4]->setVisible(art == 3);
    picture7_->setVisible(art == 3);
    // Kind 1 focuses box 1 (X), kind 2 box 5 (a) and kind 3 box 6 (r); the entry at index 0 is
    // unused.
    const int fokus[] = {0, 1, 5, 6};
    // Focus is set only once the window shows, as in the call from aufbauen.
    if (isVisible())
        text_[size_t(fokus[art])]->setFocus();
}

// ---------------------------------------------------------------------------
// Size, viewport and scrolling.

void Fraktalm::breiteGeaendert(bool ziehen)
{
    const int v = hScroll1_->value();
    if (ziehen) {
        label1_->setText(ganzText(v));
        return;
    }
    // Integer division rounds down except from a value ending in 99: 250 gives 251 / 100 = 2 and
    // so 200, while 299 gives 300 / 100 = 3 and so 300.
    const int w = 100 * ((v + 1) / 100);
    label1_->setText(ganzText(w));
    // The buffer a running drawing paints into must not change under it.
    abbruch_ = true;
    warten();
    bildGroesseSetzen();
}

void Fraktalm::bildGroesseSetzen()
{
    // The label's text is rounded and kept within 1..4000 pixels.
    const int w = std::clamp(int(std::lround(zahlLesenPunkt(label1_->text()))), 1, 4000);
    const QSize groesse(w, fraktalHoehe(w));
    // A picture of the same size is cleared and painted over: the pages of
    // a fresh buffer for a wide picture cost more than drawing it.
    if (bild_.size() != groesse)
        bild_ = QImage(groesse, QImage::Format_RGB32);
    // Every call clears the picture, including the one at each start of a drawing.
    bild_.fill(hintergrund_);
    picture1_->resize(bild_.size());
    picture1_->update();
    // The viewport and scroll bars are laid out again for the new picture size.
    anordnen();
}

void Fraktalm::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    anordnen();
}

Rollfeld Fraktalm::rollfeld() const
{
    return {picture1_, picture2_, hScroll3_, vScroll1_, command_[7], bilddateifeld_};
}

void Fraktalm::anordnen()
{
    if (isMinimized())
        return;
    rollfeld().zuruecksetzen();
    rechts_->move(width() - twips(kSpalte + 120), twips(60));
    // The viewport fills the window left of the column, with at least 1000 twips each way.
    const int vb = std::max(width() - twips(kSpalte + 345), twips(1000));
    const int vh = std::max(height() - twips(120), twips(1000));
    picture2_->setGeometry(twips(60), twips(60), vb, vh);
    rollfeld().anordnen();
}

void Fraktalm::bildVerschieben()
{
    rollfeld().verschieben();
}

// ---------------------------------------------------------------------------
// Drawing.

std::optional<Fraktalauftrag> Fraktalm::auftragLesen(int art)
{
    // The boxes each kind needs: 1 and 2 for Julia, 5 and 3 for a and b, 6, 8, 9 and 10 for the
    // quaternion.
    static const std::vector<int> felder[] = {{}, {1, 2}, {5, 3}, {6, 8, 9, 10}};
    Fraktalauftrag a;
    // The width is floored and kept within 0..4000.
    a.w = int(std::clamp(std::floor(zahlLesenPunkt(label1_->text())), 0.0, 4000.0));
    a.n = zahlLesenPunkt(label4_->text());
    // Each box read once and whole; a number beyond the range is its
    // infinite value. A box of the kind drawn that holds no number is named
    // and nothing is drawn; a box the kind does not use is 0.
    const std::vector<int>& benutzt = felder[std::clamp(art, 0, 3)];
    const auto feld = [&](int n, double& ziel) {
        const Feldzahl f = feldzahl(text_[size_t(n)], politik::bisUnendlich);
        ziel = f.gelesen() ? f.wert() : 0.0;
        if (f.gelesen() || std::find(benutzt.begin(), benutzt.end(), n) == benutzt.end())
            return true;
        f.melden(this);
        return false;
    };
    // The boxes are read in this order, and the first unreadable box the kind needs is reported
    // alone; the boxes after it are not read.
    if (!feld(1, a.cRe) || !feld(2, a.cIm) || !feld(5, a.a) || !feld(3, a.b) || !feld(6, a.q[0])
        || !feld(8, a.q[1]) || !feld(9, a.q[2]) || !feld(10, a.q[3]))
        return std::nullopt;
    // The slice spacing is the text of label22_, as the step bar's handler wrote it.
    a.schrittweite = zahlLesenOhneLeerzeichen(label22_->text());
    // The current zoom goes into the request; zeichnen sets it back to the whole view afterwards.
    a.zoom = zoom_;
    a.zoomX = zoomX_;
    a.zoomY = zoomY_;
    a.gezoomt = gezoomt_;
    return a;
}

void Fraktalm::farbenUebernehmen()
{
    const ShellZustand& sh = shellZustand();
    faerben(picture4_, sh.farbeFraktalMin);
    faerben(picture6_, sh.farbeFraktalMax);
    farbenKopieren();
}

void Fraktalm::farbenKopieren()
{
    const ShellZustand& sh = shellZustand();
    Fraktalfarben f;
    f.minR = sh.farbeFraktalMin.r;
    f.minG = sh.farbeFraktalMin.g;
    f.minB = sh.farbeFraktalMin.b;
    f.maxR = sh.farbeFraktalMax.r;
    f.maxG = sh.farbeFraktalMax.g;
    f.maxB = sh.farbeFraktalMax.b;
    f.fliessend = check1_->isChecked();
    // The worker's colour source reads farben_ under the same lock.
    const std::lock_guard<std::mutex> sperre(farbSperre_);
    farben_ = f;
}

void Fraktalm::zeichnen()
{
    // A second drawing is not started while one runs.
    if (zeichnet())
        return;
    // Kind 3 is chosen over 2, and 2 over 1, as the radio buttons are checked.
    const int art = option_[3]->isChecked() ? 3 : option_[2]->isChecked() ? 2 : 1;
    std::optional<Fraktalauftrag> a = auftragLesen(art);
    if (!a)
        return;
    check2_->setChecked(false);
    markierungLoeschen();
    // A new drawing shows the whole view: zoom 1, no offset and gezoomt_ false, which lets the
    // routine compute half and mirror it.
    zoom_ = 1;
    zoomX_ = zoomY_ = 0;
    gezoomt_ = false;
    // auftragLesen copied the old zoom, so the reset values are written into the request.
    a->zoom = zoom_;
    a->zoomX = zoomX_;
    a->zoomY = zoomY_;
    a->gezoomt = gezoomt_;
    starten(art, *a);
}

void Fraktalm::abbrechen()
{
    // The flag only asks: the worker stops after its current row, and laufEnde runs when it has
    // ended.
    abbruch_ = true;
}

void Fraktalm::starten(int art, const Fraktalauftrag& a)
{
    auftrag_ = a;
    // Too many steps are refused with a warning, before the picture is cleared.
    if (a.n > double(schrittGrenze)) {
        warnen(this, windowTitle(),
               zuVieleSchritteText(Schrittmass::Anzahl, QStringLiteral("Iterationstiefe"), schrittGrenze));
        return;
    }
    // Clearing before the worker starts leaves only new rows in the picture.
    bildGroesseSetzen();
    abbruch_ = false;
    fortschrittSetzen(0);
    farbenUebernehmen();
    // bytesPerLine / 4 gives pixels per row for 32-bit pixels; bild_ has to keep this memory while
    // the worker runs, which is why size changes and closing join it first.
    const Bildpuffer puffer{reinterpret_cast<std::uint32_t*>(bild_.bits()), bild_.width(), bild_.height(),
                            bild_.bytesPerLine() / 4};
    // Each run gets a new number, so laufEnde can tell its own end from that of an earlier run.
    const unsigned lauf = ++lauf_;
    {
        const std::lock_guard<std::mutex> sperre(meldeSperre_);
        // Bands of an earlier run are dropped before the new one reports.
        offen_ = Fraktalstreifen{};
    }
    // Assigning to a std::thread that is still joinable ends the program, so worker_ has to be
    // joined before a new run starts.
    worker_ = std::thread([this, puffer, a, art, lauf] {
        // The routine calls this before each row; the colours are copied out under the lock.
        const Fraktalfarbquelle farben = [this] {
            const std::lock_guard<std::mutex> sperre(farbSperre_);
            return farben_;
        };
        // Rows come far faster than the window could show them one by one:
        // they gather until the window's clock fetches them.
        const Fraktalmeldung meldung = [this](const Fraktalstreifen& st) {
            const std::lock_guard<std::mutex> sperre(meldeSperre_);
            streifenVereinigen(offen_, st);
        };
        if (art == 1)
            fraktal::Julia(puffer, a, farben, meldung, &abbruch_);
        else if (art == 2)
            fraktal::mandelbrot(puffer, a, farben, meldung, &abbruch_);
        else
            fraktal::Quaternion(puffer, a, farben, meldung, &abbruch_);
        // The end is posted to the window's thread, where laufEnde may touch the widgets.
        QMetaObject::invokeMethod(this, [this, lauf] { laufEnde(lauf); }, Qt::QueuedConnection);
    });
    anzeigeTakt_->start();
}

void Fraktalm::zeilenAbholen()
{
    Fraktalstreifen st;
    {
        const std::lock_guard<std::mutex> sperre(meldeSperre_);
        // The bands are taken and cleared, but the share stays so the bar keeps its length when no
        // row came between two ticks.
        st = offen_;
        offen_ = Fraktalstreifen{};
        offen_.anteil = st.anteil;
    }
    fortschrittSetzen(st.anteil);
    // The colour settings may have changed since the last rows.
    farbenKopieren();
    const int b = picture1_->width();
    // The first band is empty when its end lies below its start, as in the default 0..-1.
    if (st.bis1 >= st.von1)
        picture1_->update(QRect(0, st.von1, b, st.bis1 - st.von1 + 1));
    if (st.von2 >= 0 && st.bis2 >= st.von2)
        picture1_->update(QRect(0, st.von2, b, st.bis2 - st.von2 + 1));
}

void Fraktalm::laufEnde(unsigned lauf)
{
    // The worker posted this after its routine returned, so the join waits only for the thread to
    // finish.
    if (worker_.joinable())
        worker_.join();
    // An end posted by an earlier run neither stops the clock nor beeps for the current one.
    if (lauf != lauf_)
        return;
    anzeigeTakt_->stop();
    // Rows reported after the last tick are fetched, then the whole picture is repainted.
    zeilenAbholen();
    picture1_->update();
    piepen();
    emit zeichnungBeendet();
}

void Fraktalm::warten()
{
    if (worker_.joinable())
        worker_.join();
    // The queued laufEnde is delivered now rather than later, so the clock stops before the caller
    // changes the buffer.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

void Fraktalm::fortschrittSetzen(double anteil)
{
    // The share is kept within 0..1: 0.5 fills half of picture9_'s width.
    balken_->setGeometry(0, 0, int(std::lround(picture9_->width() * std::clamp(anteil, 0.0, 1.0))),
                         picture9_->height());
}

// ---------------------------------------------------------------------------
// Zoom and marking.

void Fraktalm::zoomKlick(Qt::MouseButton knopf, QPoint p)
{
    if (zeichnet())
        return;
    markierungLoeschen();
    gezoomt_ = true;
    if (knopf == Qt::LeftButton) {
        // A left click doubles the zoom and moves the offsets: from (0,0), a click at (100,75)
        // gives zoom 2 and offset (100,75); then a click at (50,50) gives zoom 4 and (250,200).
        zoom_ *= 2;
        zoomX_ = 2 * zoomX_ + p.x();
        zoomY_ = 2 * zoomY_ + p.y();
    } else if (knopf == Qt::RightButton) {
        // A right click halves the zoom; from zoom 4 and (250,200), a click at (50,50) gives zoom
        // 2 and (100,75), undoing the left click. Below 0.9 the zoom goes back to 1 and the
        // offsets stay.
        zoom_ /= 2;
        if (zoom_ < 0.9) {
            zoom_ = 1;
        } else {
            zoomX_ = (zoomX_ - p.x()) / 2;
            zoomY_ = (zoomY_ - p.y()) / 2;
        }
    }
    // Only Julia and Mandelbrot drawings are redrawn at the new view; the quaternion view keeps
    // its picture.
    for (int art : {1, 2})
        if (option_[art]->isChecked()) {
            // The request is read again from the boxes; if a box the kind needs cannot be read, it
            // is reported and nothing is drawn.
            if (const std::optional<Fraktalauftrag> a = auftragLesen(art))
                starten(art, *a);
            break;
        }
}

void Fraktalm::markierungLoeschen()
{
    // The end point is cleared too, so Kopieren finds no part to copy.
    markierAnfang_ = markierLetzt_ = markierEnde_ = QPoint(0, 0);
    picture1_->update();
}

void Fraktalm::markierenDruecken(QPoint p)
{
    markierAnfang_ = markierLetzt_ = p;
    picture1_->update();
}

void Fraktalm::markierenZiehen(QPoint p)
{
    markierLetzt_ = p;
    picture1_->update();
}

void Fraktalm::markierenLoslassen(QPoint p)
{
    // Only the end is stored; the band stays on screen until it is cleared.
    markierEnde_ = p;
}

QImage Fraktalm::markierterTeil() const
{
    const int dx = std::abs(markierEnde_.x() - markierAnfang_.x());
    const int dy = std::abs(markierEnde_.y() - markierAnfang_.y());
    // A band thinner than 2 pixels either way copies nothing.
    if (dx < 2 || dy < 2)
        return QImage();
    const int x0 = std::min(markierAnfang_.x(), markierEnde_.x());
    const int y0 = std::min(markierAnfang_.y(), markierEnde_.y());
    // The part inside the band's border is copied and stretched to the band's size: from (10,20)
    // to (110,70), 99 by 49 pixels from (11,21) become 100 by 50.
    const QImage teil = bild_.copy(x0 + 1, y0 + 1, dx - 1, dy - 1);
    return teil.scaled(dx, dy, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

void Fraktalm::markierteKopieren()
{
    const QImage teil = markierterTeil();
    if (teil.isNull())
        return;
    QApplication::clipboard()->setImage(teil);
    // The band disappears from the picture, but the end point is kept.
    markierAnfang_ = markierLetzt_ = QPoint(0, 0);
    picture1_->update();
}

void Fraktalm::bildLoeschen()
{
    bild_.fill(hintergrund_);
    picture1_->update();
}

void Fraktalm::drucken()
{
    std::unique_ptr<Druckjob> job = druckjobOderMeldung(this);
    if (!job)
        return;
    // The picture at its size on the screen, from the paper's top left
    // corner: the page tells its size, the scale is in centimetres.
    const QImage b = bild_.copy();
    // A screen that reports no resolution is taken as 96 dpi.
    const double bildschirmDpi = logicalDpiX() > 0 ? logicalDpiX() : 96;
    Canvas& c = job->canvas();
    c.massstabSetzen({0, 0, c.seiteBreiteCm(), c.seiteHoeheCm()});
    // The size follows from pixels and screen resolution: 480 pixels at 96 dpi are 5 inches, so
    // 12.7 cm.
    c.pixelbild({0, 0}, {b.width() / bildschirmDpi * 2.54, b.height() / bildschirmDpi * 2.54}, b);
}

// ---------------------------------------------------------------------------
// Parameter sets.

void Fraktalm::dateiLesen()
{
    QString grund;
    // The file lies in the current directory.
    dateiLesbar_ = datei_.lesen(QDir::current().filePath(Fraktaldatei::dateiname()), &grund);
    // While the file cannot be read, dateiLesbar_ stays false, and saving and deleting are refused
    // so the file is not overwritten.
    if (!dateiLesbar_) {
        dateiFehler_ = grund;
        const bool en = englischeOberflaeche();
        warnen(this, windowTitle(),
               (en ? QStringLiteral("The file Fraktale.txt could not be read; fractals are not saved until it can be.")
                   : QStringLiteral("Die Datei Fraktale.txt konnte nicht gelesen werden; Fraktale werden erst "
                                    "gespeichert, wenn sie wieder lesbar ist."))
                   + QStringLiteral("\n") + grund);
    }
    combo1_->clear();
    // The list is filled in file order, so list index i names datei_.saetze()[i], which
    // satzUebernehmen, satzDoppelklick and satzLoeschen rely on.
    for (const std::string& s : datei_.saetze())
        combo1_->addItem(fraktalName(s));
}

bool Fraktalm::dateiSchreiben()
{
    QString grund;
    // The whole file is written from datei_; on failure the reason is shown and false returned.
    if (datei_.schreiben(QDir::current().filePath(Fraktaldatei::dateiname()), &grund))
        return true;
    const Dateimeldung m = speichernFehlerMeldung(Fraktaldatei::dateiname(), grund, englischeOberflaeche());
    warnen(this, m.titel, m.text);
    return false;
}

void Fraktalm::satzSpeichern()
{
    if (!dateiLesbar_) {
        const Dateimeldung m = speichernFehlerMeldung(Fraktaldatei::dateiname(), dateiFehler_, englischeOberflaeche());
        warnen(this, m.titel, m.text);
        return;
    }
    // Sets beyond fraktalSaetzeMax are refused before anything is built.
    if (datei_.anzahl() >= fraktalSaetzeMax) {
        warnen(this, windowTitle(), zuVieleFraktaleText(englischeOberflaeche()));
        return;
    }
    Fraktalsatz s;
    s.art = option_[3]->isChecked() ? 3 : option_[2]->isChecked() ? 2 : 1;
    s.name = combo1_->currentText();
    // Only the values of the chosen kind are taken, as the boxes' texts; the other values stay
    // empty.
    if (s.art == 1) {
        s.werte[0] = ergebnisLesen(text_[1]);
        s.werte[1] = ergebnisLesen(text_[2]);
    } else if (s.art == 2) {
        s.werte[0] = ergebnisLesen(text_[5]);
        s.werte[1] = ergebnisLesen(text_[3]);
    } else {
        s.werte[0] = ergebnisLesen(text_[6]);
        s.werte[1] = ergebnisLesen(text_[8]);
        s.werte[2] = ergebnisLesen(text_[9]);
        s.werte[3] = ergebnisLesen(text_[10]);
    }
    // The depth is the label's text, which may come from a loaded set.
    s.tiefe = label4_->text();
    s.zoomfeld = text_[4] ? text_[4]->text() : QStringLiteral("1");
    // The file is 8-bit text: a name such as λ-Menge would come back as ?-Menge.
    QString alles = s.name + s.tiefe + s.zoomfeld;
    for (const QString& w : s.werte)
        alles += w;
    if (const QString fremd = nichtSpeicherbareZeichen(alles); !fremd.isEmpty()) {
        const bool en = englischeOberflaeche();
        const Dateimeldung m = speichernFehlerMeldung(Fraktaldatei::dateiname(), nichtSpeicherbarGrund(fremd, en), en);
        warnen(this, m.titel, m.text);
        return;
    }
    // A value too wide for its column is written shorter as the same number;
    // what cannot be is refused before the file is touched.
    if (const QString grund = fraktalsatzPasstNicht(s, englischeOberflaeche()); !grund.isEmpty()) {
        const Dateimeldung m = speichernFehlerMeldung(Fraktaldatei::dateiname(), grund, englischeOberflaeche());
        warnen(this, m.titel, m.text);
        return;
    }
    // The set is added in memory first; if writing fails, removing the last one brings memory back
    // in line with the file.
    datei_.anhaengen(fraktalsatzBauen(s));
    if (!dateiSchreiben()) {
        datei_.entfernen(datei_.anzahl() - 1);
        return;
    }
    frame_[1]->setTitle(QStringLiteral("Startwerte: ") + ohneLeerzeichen(s.name));
    const QString name = combo1_->currentText();
    // The name is added at the end of the list, matching the set just appended to the file.
    combo1_->addItem(name);
    combo1_->setCurrentIndex(combo1_->count() - 1);
}

namespace {

// The position chosen in the list, or -1 when the box shows a typed name.
int gewaehlt(const QComboBox* c)
{
    const int i = c->currentIndex();
    // Choosing item 2 and then editing the text gives -1, so a typed name never stands for a set.
    return i >= 0 && c->itemText(i) == c->currentText() ? i : -1;
}

} // namespace

void Fraktalm::tiefeUebernehmen(const QString& text)
{
    // The label takes the text as it stands, even outside 10..100, and drawings use that value.
    label4_->setText(text);
    const double v = std::nearbyint(zahlLesenPunkt(text));
    if (v >= 10 && v <= 100) {
        // The signals are blocked so the bar's handler does not rewrite the label with the rounded
        // value.
        const QSignalBlocker sperre(hScroll2_);
        hScroll2_->setValue(int(v));
    }
}

void Fraktalm::satzAnwenden(const std::string& satz, bool nachArt, bool beimLaden)
{
    auto spalten = [&](int von, int bis) { return fraktalSpalten(satz, von, bis); };
    // Without nachArt (the double click) the kind is 0, so only the branch that fills X and Y
    // regardless of kind runs.
    const int art = nachArt ? fraktalArt(satz) : 0;
    const QString name = fraktalName(satz);
    if (art == 1 || art == 2) {
        option_[size_t(art)]->setChecked(true);
        artGewaehlt(art);
        // Loading keeps the columns with their blanks; applying a set strips them.
        const QString w1 = beimLaden ? spalten(20, 38) : ohneLeerzeichen(spalten(20, 38));
        const QString w2 = beimLaden ? spalten(40, 58) : ohneLeerzeichen(spalten(40, 58));
        if (beimLaden)
            frame_[1]->setTitle(QStringLiteral("Startwerte: ") + name);
        else if (art == 1)
            frame_[1]->setTitle(QStringLiteral("Julia: ") + name);
        else
            frame_[2]->setTitle(QStringLiteral("Mandelbrot: ") + name);
        // A value wider than its box shows its sign, digits and exponent in
        // a shorter form; the box keeps it whole for drawing and saving.
        ergebnisSetzen(text_[art == 1 ? 1 : 5], w1);
        ergebnisSetzen(text_[art == 1 ? 2 : 3], w2);
    } else if (art == 3) {
        option_[3]->setChecked(true);
        artGewaehlt(3);
        // A quaternion set holds four columns: 20..28, 30..38, 40..48 and 50..58.
        ergebnisSetzen(text_[6], spalten(20, 28));
        ergebnisSetzen(text_[8], spalten(30, 38));
        ergebnisSetzen(text_[9], spalten(40, 48));
        ergebnisSetzen(text_[10], spalten(50, 58));
    } else if (!nachArt) {
        // The double click: the two values as they stand, whatever the kind.
        ergebnisSetzen(text_[1], spalten(20, 38));
        ergebnisSetzen(text_[2], spalten(40, 58));
    }
    // The depth and zoom columns stay raw when loading and on the double click, and lose their
    // blanks otherwise.
    const bool roh = beimLaden || !nachArt;
    tiefeUebernehmen(roh ? spalten(60, 68) : ohneLeerzeichen(spalten(60, 68)));
    const QString zoomfeld = roh ? spalten(70, 78) : ohneLeerzeichen(spalten(70, 78));
    if (text_[4])
        text_[4]->setText(zoomfeld);
}

void Fraktalm::satzUebernehmen()
{
    const int i = gewaehlt(combo1_);
    // An index that does not name a set, such as -1 for a typed name, does nothing.
    if (i < 0 || i >= datei_.anzahl())
        return;
    satzAnwenden(datei_.saetze()[size_t(i)], true, false);
}

void Fraktalm::satzDoppelklick()
{
    const int i = gewaehlt(combo1_);
    if (i < 0 || i >= datei_.anzahl())
        return;
    satzAnwenden(datei_.saetze()[size_t(i)], false, false);
}

void Fraktalm::satzLoeschen()
{
    const int i = gewaehlt(combo1_);
    if (i < 0 || i >= datei_.anzahl())
        return;
    // While the file cannot be read, nothing is deleted.
    if (!dateiLesbar_)
        return;
    // The set is copied before it is removed, so it can be put back.
    const std::string alt = datei_.saetze()[size_t(i)];
    datei_.entfernen(i);
    if (!dateiSchreiben()) {
        // The file keeps the set, so the list does too.
        Fraktaldatei wieder;
        std::vector<std::string> s = datei_.saetze();
        // The set goes back to its old position, keeping file order and list order alike.
        s.insert(s.begin() + i, alt);
        for (const std::string& z : s)
            wieder.anhaengen(z);
        datei_ = wieder;
        return;
    }
    // The list item goes only once the file has been written without it.
    combo1_->removeItem(i);
}

void Fraktalm::closeEvent(QCloseEvent* e)
{
    // The worker paints into the picture: stop it and wait before it goes.
    abbruch_ = true;
    if (worker_.joinable())
        worker_.join();
    // The clock is stopped so no tick collects rows after the window has closed.
    anzeigeTakt_->stop();
    QWidget::closeEvent(e);
}

} // namespace kx

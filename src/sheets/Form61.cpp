/*
 * Builds a page-layout window and prints the page it describes. A scaled preview of the printer's
 * paper (bild1_ inside the grey view bild5_) holds up to five picture frames (indices 0 to 4) and
 * up to five text frames (6 to 10); index 5 is never used. Frame geometry is kept in preview
 * centimetres, and paper centimetres are that times seitenFaktor_ (100 divided by the scale
 * percent). The frame last clicked, focused or dragged is aktuellerRahmen_, which the geometry
 * bars, font controls and insert button act on. Printing takes a snapshot of every frame through
 * rahmen() and replays it per copy with seiteDrucken.
 */
#include "sheets/Form61.h"

#include "common/Zahlformat.h"
#include "render/Ausgabeziele.h"
#include "render/Canvas.h"
#include "sheets/BlattFenster.h"
#include "sheets/BlattNeuZeichnen.h"
#include "sheets/BlattZustand.h"
#include "sheets/Druckauftrag.h"
#include "shell/Druckausgabe.h"
#include "shell/Fensterhilfen.h"
#include "shell/Fensterregister.h"
#include "shell/Hauptfenster.h"
#include "shell/ShellZustand.h"
#include "shell/Zahlfeld.h"
#include "termui/TermFensterHilfe.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QPageSize>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextEdit>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <optional>

namespace kx {

namespace {

// Paper-to-preview factor at load, 100 / 33, kept in step with startProzent so the constructor can
// set it without running the scale handler.
constexpr double startFaktor = 3.030303;
constexpr int startProzent = 33;
// Edge length of a grip square in pixels, also used to centre the grips on a frame's edges in
// rahmenAnordnen.
constexpr int griffPixel = 10;
// Sizes of a new frame on paper, cm.
constexpr double bildBreiteStart = 17, bildHoeheStart = 14;
// A new picture frame of 17 x 14 cm on paper prints at scale 1 in seiteDrucken, since that
// function divides 17 and 14 by the frame's paper size.
constexpr double textBreiteStart = 10, textHoeheStart = 3;

// Indexed by the font button group's ids 0 to 2, which match the order of Option5, Option6 and
// Option8.
const char* const schriftNamen[] = {"Arial", "Courier New", "MS Serif"};

} // namespace

// ---------------------------------------------------------------------------

QString ZweiStellenText(const QString& zahl)
{
    // Pads with zeros and cuts the text two digits after the locale's decimal point, adding a
    // leading zero where the point comes first: "3,5" becomes "3,50000", then "3,50"; ",5" becomes
    // ",50", then "0,50"; "-,5" ends as "-0,50".
    const QString komma = QLocale().decimalPoint();
    QString t = zahl;
    t.remove(QLatin1Char(' '));
    // The padding comes before the cut so that a number with fewer than two decimals still gets
    // two digits.
    t += QStringLiteral("0000");
    const qsizetype p = t.indexOf(komma);
    if (p >= 0)
        t = t.left(p + 1 + 2);
    if (p == 0)
        t.prepend(QLatin1Char('0'));
    t.replace(QLatin1Char('-') + komma, QLatin1String("-0") + komma);
    return t;
}

// Formats the value with the pattern "###.##" first, then applies the padding and cut above to the
// shown text.
QString ZweiStellenText(const Rechenwert& wert)
{
    return ZweiStellenText(ergebnisText(wert, Ergebnismuster::festesMuster("###.##")).gezeigt);
}

// Prints one page from a frame snapshot, with f the page factor taken at the same time. Each
// visible frame with a positive size gets its own print scale and margins; picture frames redraw
// their sheet to the printer, and text frames print as text blocks.
void seiteDrucken(const std::array<Seitenrahmen, 11>& rahmen, double f)
{
    const ShellZustand& sh = shellZustand();
    BlattZustand& z = blattZustand();
    const double kx = druckKorrektur(sh.druckKorrekturX);
    const double ky = druckKorrektur(sh.druckKorrekturY);
    Druckeinstellung& d = renderZustand().druck;
    auto einstellen = [&](const Seitenrahmen& r) {
        // Frame sizes arrive in preview centimetres, so f * r.breite is the width on paper; with f
        // = 3.030303 and a preview width of 5.61 cm that is 17 cm, giving massstabX = kx.
        d.massstabX = 17 / (f * r.breite) * kx;
        d.massstabY = 14 / (f * r.hoehe) * ky;
        d.randX = r.links * f;
        d.randY = r.oben * f / ky;
    };
    // A hidden or zero-sized frame would give a division by zero in the scale above, so it is
    // skipped before einstellen runs.
    auto druckbar = [](const Seitenrahmen& r) { return r.sichtbar && r.breite > 0 && r.hoehe > 0; };
    // Picture frames only; index 5 is never a frame.
    for (int k = 0; k <= 4; ++k) {
        const Seitenrahmen& r = rahmen[size_t(k)];
        if (!druckbar(r))
            continue;
        // The output target is set before the open check, so it also changes for a frame whose
        // sheet has been closed.
        z.ausgabeZiel = r.blatt;
        einstellen(r);
        // A frame whose sheet has been closed is left out: its list no
        // longer has a coordinate system to print.
        if (r.blatt >= 1 && r.blatt <= 4 && z.offen(ganzText(r.blatt)))
            BlattNeuZeichnen(r.blatt, Ausgabeart::Drucker);
    }
    // Text frames only.
    for (int k = 6; k <= 10; ++k) {
        const Seitenrahmen& r = rahmen[size_t(k)];
        if (!druckbar(r))
            continue;
        einstellen(r);
        // CRLF is first folded to LF so that the second replacement does not turn an existing CRLF
        // into CR CR LF.
        QString text = r.text;
        text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
        TextblockDrucken(text, r.schriftgroesse, r.schriftname, r.fett, r.kursiv, r.unterstrichen, r.farbe);
    }
}

// ---------------------------------------------------------------------------

Rahmengriff::Rahmengriff(Form61* seite, int rahmen, Art art, QWidget* eltern)
    : QWidget(eltern), seite_(seite), rahmen_(rahmen), art_(art)
{
    // Names indexed by Art, in the order Breite, Hoehe, Bewegen also used for the grips array in
    // Rahmen.
    static const char* const namen[] = {"Bild2", "Bild3", "Bild4"};
    setObjectName(QStringLiteral("%1(%2)").arg(QLatin1String(namen[art]), ganzText(rahmen)));
    setFixedSize(griffPixel, griffPixel);
    setFocusPolicy(Qt::ClickFocus);
    setCursor(art == Breite ? Qt::SizeHorCursor : art == Hoehe ? Qt::SizeVerCursor : Qt::SizeAllCursor);
    hide();
}

// Keeps the press point for the whole drag and selects the frame, so that griffGezogen and the
// geometry bars act on it.
void Rahmengriff::mousePressEvent(QMouseEvent* e)
{
    druck_ = e->position();
    seite_->rahmenWaehlen(rahmen_);
}

// Passes the pointer's offset from the press point, in preview centimetres. rahmenAnordnen moves
// the grip along with the edge or centre it drags, so after each step the pointer is again near
// druck_ relative to the grip; each event therefore carries only the movement since the last
// layout, not the total since the press.
void Rahmengriff::mouseMoveEvent(QMouseEvent* e)
{
    if (!(e->buttons() & Qt::LeftButton))
        return;
    const double cm = seite_->pixelProCm();
    const QPointF weg = e->position() - druck_;
    seite_->griffGezogen(rahmen_, art_, weg.x() / cm, weg.y() / cm);
}

void Rahmengriff::focusInEvent(QFocusEvent* e)
{
    QWidget::focusInEvent(e);
    seite_->rahmenWaehlen(rahmen_);
}

// The move grip is dark blue and the two resize grips are black, so they can be told apart on a
// marked frame.
void Rahmengriff::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), art_ == Bewegen ? QColor(0, 0, 128) : QColor(0, 0, 0));
}

// ---------------------------------------------------------------------------

Form61::Form61(QWidget* parent) : QWidget(parent)
{
    // Sets up the paper size, the preview, the eleven-slot frame array and the controls, then
    // loads the start scale and lays out the page.
    setObjectName(QStringLiteral("Form61"));
    setWindowTitle(QStringLiteral("Seite gestalten"));

    // The printer's page: the default printer's paper, else A4 (also where
    // the system does not name its printers within the deadline). The
    // printers are asked anew, so that one set up meanwhile is seen.
    QPageSize papier(QPageSize::A4);
    // With no print system, or no list returned, the A4 default stays; an invalid page size gives
    // no positive millimetre size and leaves the page-size members unchanged.
    const std::optional<Druckerliste> liste = drucksystem() ? drucksystem()->liste() : std::nullopt;
    if (liste && liste->standardpapier.isValid())
        papier = liste->standardpapier;
    // Millimetres are divided by 10 because all page geometry is in centimetres.
    const QSizeF mm = papier.size(QPageSize::Millimeter);
    if (mm.width() > 0 && mm.height() > 0) {
        seiteBreiteCm_ = mm.width() / 10;
        seiteHoeheCm_ = mm.height() / 10;
    }

    auto* haupt = new QHBoxLayout(this);
    haupt->setContentsMargins(4, 4, 4, 4);

    // ---- the view area with the preview page ----
    auto* ansicht = new QGridLayout;
    ansicht->setSpacing(0);
    // The grey view area; the white page bild1_ is its child and is panned inside it by moving it
    // to negative offsets.
    bild5_ = new QWidget(this);
    bild5_->setObjectName(QStringLiteral("Bild5"));
    bild5_->setAutoFillBackground(true);
    {
        QPalette p = bild5_->palette();
        p.setColor(QPalette::Window, QColor(128, 128, 128));
        bild5_->setPalette(p);
    }
    bild5_->setMinimumSize(120, 120);
    bild1_ = new QWidget(bild5_);
    bild1_->setObjectName(QStringLiteral("Bild1(12)"));
    bild1_->setAutoFillBackground(true);
    {
        QPalette p = bild1_->palette();
        p.setColor(QPalette::Window, Qt::white);
        bild1_->setPalette(p);
    }
    // The two pan bars count 0 to 100 percent of the part of the page that does not fit into the
    // view.
    hBildlauf4_ = new QScrollBar(Qt::Horizontal, this);
    hBildlauf4_->setObjectName(QStringLiteral("HBildlauf4"));
    vBildlauf1_ = new QScrollBar(Qt::Vertical, this);
    vBildlauf1_->setObjectName(QStringLiteral("VBildlauf1"));
    for (QScrollBar* b : {hBildlauf4_, vBildlauf1_}) {
        b->setRange(0, 100);
        connect(b, &QScrollBar::valueChanged, this, [this] { ansichtVerschieben(); });
    }
    // Resets the scale to 33 percent and is shown only while a pan bar is shown.
    befehl1_ = new QPushButton(QStringLiteral("-"), this);
    befehl1_->setObjectName(QStringLiteral("Befehl1"));
    befehl1_->setFixedSize(18, 18);
    ansicht->addWidget(bild5_, 0, 0);
    ansicht->addWidget(vBildlauf1_, 0, 1);
    ansicht->addWidget(hBildlauf4_, 1, 0);
    ansicht->addWidget(befehl1_, 1, 1);
    ansicht->setRowStretch(0, 1);
    ansicht->setColumnStretch(0, 1);
    haupt->addLayout(ansicht, 1);
    // The filter reacts to view resizes so that the pan bars and the page are laid out again.
    bild5_->installEventFilter(this);

    // ---- the frames ----
    for (int k = 0; k <= 10; ++k) {
        // Slot 5 separates picture frames from text frames and gets no widgets, so every lookup by
        // index must skip it.
        if (k == 5)
            continue;
        Rahmen& r = rahmen_[size_t(k)];
        auto* w = new QFrame(bild1_);
        w->setObjectName(QStringLiteral("Picture1(%1)").arg(k));
        w->setFocusPolicy(Qt::ClickFocus);
        w->setFrameShape(QFrame::NoFrame);
        w->installEventFilter(this);
        r.widget = w;
        // Frames 0 to 4 get a scaled picture label; the others get a plain-text editor whose
        // viewport is filtered too, because mouse presses land on the viewport, not on the editor.
        if (istBild(k)) {
            r.bild = new QLabel(w);
            r.bild->setObjectName(QStringLiteral("Image1(%1)").arg(k));
            r.bild->setScaledContents(true);
            r.bild->setAutoFillBackground(true);
            QPalette p = r.bild->palette();
            p.setColor(QPalette::Window, QColor(230, 230, 230));
            r.bild->setPalette(p);
            r.bild->installEventFilter(this);
        } else {
            r.text = new QTextEdit(w);
            r.text->setObjectName(QStringLiteral("Text1(%1)").arg(k));
            r.text->setAcceptRichText(false);
            r.text->setFrameShape(QFrame::NoFrame);
            r.text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            r.text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            r.text->installEventFilter(this);
            r.text->viewport()->installEventFilter(this);
            // Font size is kept in paper points; textSchriftSetzen divides it by the factor for
            // the preview.
            rahmenSchriftgroesse_[size_t(k)] = 12;
            textSchrift_[size_t(k)] = QFont(QStringLiteral("Courier New"));
            textFarbe_[size_t(k)] = Qt::black;
        }
        // Grips are children of the frame widget, so they move with it and are placed in frame
        // coordinates.
        for (int a = 0; a < 3; ++a)
            r.griffe[size_t(a)] = new Rahmengriff(this, k, Rahmengriff::Art(a), w);
        // Frames start hidden; neuesBild and neuerText show them in index order.
        w->hide();
    }

    // ---- controls ----
    auto* rechts = new QVBoxLayout;
    rechts->setSpacing(2);
    haupt->addLayout(rechts);

    auto* bilder = new QGridLayout;
    auto* bildGruppe = new QButtonGroup(this);
    for (int s = 1; s <= 4; ++s) {
        auto* o = new QRadioButton(QStringLiteral("Bild %1").arg(s), this);
        o->setObjectName(QStringLiteral("Option%1").arg(s));
        bildGruppe->addButton(o, s);
        // Places Bild 1 to 3 in row 0 and Bild 4 at row 1, column 0; "leer" takes id 0 and row 1,
        // column 1.
        bilder->addWidget(o, (s - 1) / 3, (s - 1) % 3);
        bildOption_[size_t(s)] = o;
    }
    option7_ = new QRadioButton(QStringLiteral("leer"), this);
    option7_->setObjectName(QStringLiteral("option7"));
    bildGruppe->addButton(option7_, 0);
    bilder->addWidget(option7_, 1, 1);
    rechts->addLayout(bilder);

    // Makes a named push button with a hover hint only when a hint is given.
    auto knopf = [this](const char* name, const QString& text, const QString& hinweis) {
        auto* k = new QPushButton(text, this);
        k->setObjectName(QLatin1String(name));
        if (!hinweis.isEmpty())
            quickInfoAnbinden(k, hinweis);
        return k;
    };
    auto* command2 = knopf("Command2", QStringLiteral("Bild einfügen"),
                           QStringLiteral("fügt ausgewählte Grafik in aktuelles Bild ein"));
    auto* command6 = knopf("Command6", QStringLiteral("Neues Bild"), QStringLiteral("öffnet neues Bildfenster"));
    auto* command5 = knopf("Command5", QStringLiteral("Neuer Text"), QStringLiteral("öffnet neues Textfenster"));
    auto* neu = new QHBoxLayout;
    neu->addWidget(command2);
    neu->addWidget(command6);
    neu->addWidget(command5);
    rechts->addLayout(neu);

    auto* frame4 = new QGroupBox(QStringLiteral("Schrift"), this);
    frame4->setObjectName(QStringLiteral("Frame4"));
    auto* f4 = new QGridLayout(frame4);
    f4->setVerticalSpacing(1);
    auto* schriftGruppe = new QButtonGroup(this);
    const char* const schriftOptionen[] = {"Option5", "Option6", "Option8"};
    for (int i = 0; i < 3; ++i) {
        auto* o = new QRadioButton(QLatin1String(schriftNamen[i]), frame4);
        o->setObjectName(QLatin1String(schriftOptionen[i]));
        schriftGruppe->addButton(o, i);
        f4->addWidget(o, 0, i);
        schriftOption_[size_t(i)] = o;
    }
    hbildlauf3_ = new QScrollBar(Qt::Horizontal, frame4);
    hbildlauf3_->setObjectName(QStringLiteral("Hbildlauf3"));
    // Font size bar in points on paper, from 4 to 100.
    hbildlauf3_->setRange(4, 100);
    label7_ = new QLabel(QStringLiteral("4"), frame4);
    label7_->setObjectName(QStringLiteral("Label7"));
    label7_->setMinimumWidth(24);
    f4->addWidget(new QLabel(QStringLiteral("Schriftgröße:"), frame4), 1, 0);
    f4->addWidget(hbildlauf3_, 1, 1);
    f4->addWidget(label7_, 1, 2);
    check1_ = new QCheckBox(QStringLiteral("Unterstrichen"), frame4);
    check1_->setObjectName(QStringLiteral("Check1"));
    check2_ = new QCheckBox(QStringLiteral("Kursiv"), frame4);
    check2_->setObjectName(QStringLiteral("Check2"));
    check3_ = new QCheckBox(QStringLiteral("Fett"), frame4);
    check3_->setObjectName(QStringLiteral("Check3"));
    f4->addWidget(check1_, 2, 0);
    f4->addWidget(check2_, 2, 1);
    f4->addWidget(check3_, 2, 2);
    auto* command8 = knopf("Command8", QStringLiteral("&Farbwahl"), QStringLiteral("Farbwahl für Texte"));
    auto* command7 = knopf("Command7", QStringLiteral("&OK für Farbe"), QStringLiteral("Bestätigung der Textfarbe"));
    f4->addWidget(command8, 3, 0);
    f4->addWidget(command7, 3, 1, 1, 2);
    rechts->addWidget(frame4);

    auto* frame3 = new QGroupBox(QStringLiteral("Ausrichtung"), this);
    frame3->setObjectName(QStringLiteral("Frame3"));
    auto* f3 = new QGridLayout(frame3);
    f3->setVerticalSpacing(1);
    const char* const balkenNamen[] = {"HBildlauf1", "HBildlauf5", "HBildlauf6", "HBildlauf7"};
    const char* const balkenTexte[] = {"Top:", "Left:", "Breite:", "Höhe:"};
    // Page size in hundredths of a centimetre, the unit of the four geometry bars; A4 width 21.0
    // cm gives 2100.
    const int breite100 = int(std::lround(seiteBreiteCm_ * 100));
    const int hoehe100 = int(std::lround(seiteHoeheCm_ * 100));
    // Top and left start at 0; width and height start at 1 cm and 0.41 cm, in hundredths.
    const int bereichVon[] = {0, 0, 100, 41};
    const int bereichBis[] = {hoehe100, breite100, breite100, hoehe100};
    for (int i = 0; i < 4; ++i) {
        auto* b = new QScrollBar(Qt::Horizontal, frame3);
        b->setObjectName(QLatin1String(balkenNamen[i]));
        b->setRange(bereichVon[i], bereichBis[i]);
        b->setSingleStep(10);
        b->setPageStep(100);
        geometrie_[size_t(i)] = b;
        auto* l = new QLabel(frame3);
        l->setObjectName(QStringLiteral("Label%1").arg(i + 1));
        l->setMinimumWidth(40);
        geometrieLabel_[size_t(i)] = l;
        f3->addWidget(new QLabel(QString::fromUtf8(balkenTexte[i]), frame3), i, 0);
        f3->addWidget(b, i, 1);
        f3->addWidget(l, i, 2);
        // The bar index tells geometrieGeaendert which edge to change: 0 top, 1 left, 2 width, 3
        // height.
        connect(b, &QScrollBar::valueChanged, this, [this, i](int v) { geometrieGeaendert(i, v); });
    }
    f3->setColumnStretch(1, 1);
    rechts->addWidget(frame3);

    auto* unten = new QHBoxLayout;
    auto* frame2 = new QGroupBox(QStringLiteral("Maßstab"), this);
    frame2->setObjectName(QStringLiteral("Frame2"));
    auto* f2 = new QHBoxLayout(frame2);
    hBildlauf2_ = new QScrollBar(Qt::Horizontal, frame2);
    hBildlauf2_->setObjectName(QStringLiteral("HBildlauf2"));
    // Scale in percent of paper size shown on screen; 10 percent gives factor 10 and 150 percent
    // gives 0.667.
    hBildlauf2_->setRange(10, 150);
    hBildlauf2_->setMinimumWidth(60);
    label6_ = new QLabel(QStringLiteral("33%"), frame2);
    label6_->setObjectName(QStringLiteral("Label6"));
    label6_->setMinimumWidth(32);
    f2->addWidget(hBildlauf2_, 1);
    f2->addWidget(label6_);
    unten->addWidget(frame2, 1);

    auto* frame1 = new QGroupBox(QStringLiteral("Drucken"), this);
    frame1->setObjectName(QStringLiteral("Frame1"));
    auto* f1 = new QGridLayout(frame1);
    f1->setVerticalSpacing(1);
    text2_ = new QLineEdit(QStringLiteral("1"), frame1);
    text2_->setObjectName(QStringLiteral("Text2"));
    text2_->setMaximumWidth(40);
    alsZahlfeld(text2_, QStringLiteral("Anzahl"));
    auto* command3 = knopf("Command3", QStringLiteral("&Drucken"), QStringLiteral("druckt die gestaltete Seite"));
    auto* command1 = knopf("Command1", QStringLiteral("Skalierung"), QStringLiteral("öffnet Fenster zur Skalierung"));
    label5_ = new QLabel(frame1);
    label5_->setObjectName(QStringLiteral("Label5"));
    f1->addWidget(new QLabel(QStringLiteral("Anzahl:"), frame1), 0, 0);
    f1->addWidget(text2_, 0, 1);
    f1->addWidget(command3, 1, 0, 1, 2);
    f1->addWidget(command1, 2, 0, 1, 2);
    f1->addWidget(label5_, 3, 0, 1, 2);
    unten->addWidget(frame1, 1);
    rechts->addLayout(unten);
    rechts->addStretch(1);

    // ---- handlers ----
    connect(command2, &QPushButton::clicked, this, [this] { bildEinfuegen(); });
    connect(command6, &QPushButton::clicked, this, [this] { neuesBild(); });
    connect(command5, &QPushButton::clicked, this, [this] { neuerText(); });
    connect(command3, &QPushButton::clicked, this, [this] { drucken(); });
    connect(command1, &QPushButton::clicked, this,
            [] { Fensterregister::instanz().zeigen(QStringLiteral("Form2")); });
    connect(command8, &QPushButton::clicked, this,
            [] { Fensterregister::instanz().zeigen(QStringLiteral("frmScrollBars")); });
    connect(command7, &QPushButton::clicked, this, [this] { farbeUebernehmen(); });
    // Setting the value runs the scale handler, which rescales all frames from the current factor.
    connect(befehl1_, &QPushButton::clicked, this, [this] { hBildlauf2_->setValue(startProzent); });
    connect(hBildlauf2_, &QScrollBar::valueChanged, this, [this](int v) { massstabGeaendert(v, true); });
    // Updates the percent text while the slider is dragged.
    connect(hBildlauf2_, &QScrollBar::sliderMoved, this, [this](int v) { label6_->setText(QStringLiteral("%1%").arg(v)); });
    connect(hbildlauf3_, &QScrollBar::valueChanged, this, [this](int v) { schriftgroesseGeaendert(v, true); });
    connect(schriftGruppe, &QButtonGroup::idClicked, this, [this](int i) {
        if (!istText(aktuellerRahmen_))
            return;
        textSchrift_[size_t(aktuellerRahmen_)].setFamily(QLatin1String(schriftNamen[i]));
        textSchriftSetzen(aktuellerRahmen_);
    });
    // Connects a style box to the QFont setter given as a member pointer, applied to the current
    // text frame's stored font and then to its editor.
    auto stil = [this](QCheckBox* box, void (QFont::*setzen)(bool)) {
        connect(box, &QCheckBox::clicked, this, [this, setzen](bool an) {
            if (!istText(aktuellerRahmen_))
                return;
            (textSchrift_[size_t(aktuellerRahmen_)].*setzen)(an);
            textSchriftSetzen(aktuellerRahmen_);
        });
    };
    stil(check1_, &QFont::setUnderline);
    stil(check2_, &QFont::setItalic);
    stil(check3_, &QFont::setBold);

    // ---- load ----
    resize(twipsZuPixel(8355), twipsZuPixel(7065));
    setMinimumSize(twipsZuPixel(7065), twipsZuPixel(7065));
    // Set directly so that the blocked setValue below leaves the frames unscaled;
    // massstabGeaendert would otherwise take this factor as the old one.
    seitenFaktor_ = startFaktor;
    {
        const QSignalBlocker sperre(hBildlauf2_);
        hBildlauf2_->setValue(startProzent);
    }
    seiteAnordnen();
    optionenFreigeben();

    // On activation the help topic is set and the sheet options are enabled anew; on deactivation
    // the topic becomes "LEER".
    aktivierungVerfolgen(this, [this](bool aktiv) {
        if (aktiv)
            aktivieren();
        else
            shellZustand().hilfeThema = QStringLiteral("LEER");
    });
}

QSize Form61::sizeHint() const
{
    return QSize(twipsZuPixel(8355), twipsZuPixel(7065)).expandedTo(minimumSizeHint());
}

// 567 twips make one centimetre, so at 15 twips per pixel this gives 37.8 pixels per centimetre.
double Form61::pixelProCm() const
{
    return 567.0 / twipsProPixel();
}

// The sheet whose image a picture frame holds, 0 when empty or for a text frame.
int Form61::rahmenBlatt(int k) const
{
    return istBild(k) ? rahmenBlatt_[size_t(k)] : 0;
}

double Form61::rahmenSchriftgroesse(int k) const
{
    return istText(k) ? rahmenSchriftgroesse_[size_t(k)] : 0;
}

// Copies a frame into a print description; geometry stays in preview centimetres and seiteDrucken
// converts it with the factor. An index outside the frames gives a default-constructed
// Seitenrahmen.
Seitenrahmen Form61::rahmen(int k) const
{
    Seitenrahmen s;
    if (k < 0 || k > 10 || k == 5)
        return s;
    const Rahmen& r = rahmen_[size_t(k)];
    // isHidden, not isVisible, so that frames are reported as shown even while the window itself
    // is hidden.
    s.sichtbar = !r.widget->isHidden();
    s.oben = r.oben;
    s.links = r.links;
    s.breite = r.breite;
    s.hoehe = r.hoehe;
    if (istBild(k)) {
        s.blatt = rahmenBlatt_[size_t(k)];
    } else {
        const QFont& f = textSchrift_[size_t(k)];
        s.text = r.text->toPlainText();
        s.schriftgroesse = rahmenSchriftgroesse_[size_t(k)];
        s.schriftname = f.family();
        s.fett = f.bold();
        s.kursiv = f.italic();
        s.unterstrichen = f.underline();
        s.farbe = textFarbe_[size_t(k)];
    }
    return s;
}

QScrollBar* Form61::geometrieBalken(int i) const
{
    return i >= 0 && i < 4 ? geometrie_[size_t(i)] : nullptr;
}

QLabel* Form61::geometrieLabel(int i) const
{
    return i >= 0 && i < 4 ? geometrieLabel_[size_t(i)] : nullptr;
}

QRadioButton* Form61::bildOption(int blatt) const
{
    return blatt >= 1 && blatt <= 4 ? bildOption_[size_t(blatt)] : nullptr;
}

QRadioButton* Form61::schriftOption(int i) const
{
    return i >= 0 && i < 3 ? schriftOption_[size_t(i)] : nullptr;
}

QTextEdit* Form61::textfeld(int k) const
{
    return istText(k) ? rahmen_[size_t(k)].text : nullptr;
}

QWidget* Form61::rahmenWidget(int k) const
{
    return k >= 0 && k <= 10 && k != 5 ? rahmen_[size_t(k)].widget : nullptr;
}

QLabel* Form61::bildfeld(int k) const
{
    return istBild(k) ? rahmen_[size_t(k)].bild : nullptr;
}

// Preview centimetres to bar units: 5.61 cm at factor 3.030303 gives 1700, that is 17 cm on paper.
int Form61::balkenWert(double vorschauCm) const
{
    return int(std::lround(vorschauCm * seitenFaktor_ * 100));
}

void Form61::aktivieren()
{
    shellZustand().hilfeThema = QStringLiteral("SEITE");
    optionenFreigeben();
}

// Only sheets that are open can be chosen as a picture source.
void Form61::optionenFreigeben()
{
    const BlattZustand& z = blattZustand();
    for (int s = 1; s <= 4; ++s)
        bildOption_[size_t(s)]->setEnabled(z.offen(ganzText(s)));
}

// ---- frames ----

void Form61::neuesBild()
{
    // The counter is only ever raised here, so after five picture frames a further one beeps, even
    // if a frame was cleared.
    if (bildRahmenZahl_ > 4) {
        QApplication::beep();
        return;
    }
    const int k = bildRahmenZahl_++;
    Rahmen& r = rahmen_[size_t(k)];
    // The paper size is divided by the factor because frames store preview centimetres.
    r.breite = bildBreiteStart / seitenFaktor_;
    r.hoehe = bildHoeheStart / seitenFaktor_;
    r.widget->show();
    rahmenAnordnen(k);
    r.widget->setFocus(Qt::OtherFocusReason);
    rahmenWaehlen(k);
}

void Form61::neuerText()
{
    if (textRahmenZahl_ > 4) {
        QApplication::beep();
        return;
    }
    // Text frames take slots 6 to 10 in creation order.
    const int k = 6 + textRahmenZahl_++;
    Rahmen& r = rahmen_[size_t(k)];
    r.breite = textBreiteStart / seitenFaktor_;
    r.hoehe = textHoeheStart / seitenFaktor_;
    textSchriftSetzen(k);
    r.widget->show();
    rahmenAnordnen(k);
    r.widget->setFocus(Qt::OtherFocusReason);
    rahmenWaehlen(k);
}

// Turns preview centimetres into pixels, with at least 1 pixel for width and height.
void Form61::rahmenAnordnen(int k)
{
    Rahmen& r = rahmen_[size_t(k)];
    const double cm = pixelProCm();
    const int b = std::max(1, int(std::lround(r.breite * cm)));
    const int h = std::max(1, int(std::lround(r.hoehe * cm)));
    r.widget->setGeometry(int(std::lround(r.links * cm)), int(std::lround(r.oben * cm)), b, h);
    QWidget* inhalt = istBild(k) ? static_cast<QWidget*>(r.bild) : static_cast<QWidget*>(r.text);
    // A marked frame shows a box line, so its content is inset by 1 pixel on each side to leave
    // the line visible.
    const int rand = r.markiert ? 1 : 0;
    inhalt->setGeometry(rand, rand, std::max(1, b - 2 * rand), std::max(1, h - 2 * rand));
    const int g = griffPixel;
    // Width grip at the right edge, middle; height grip at the bottom edge, middle; move grip at
    // the centre.
    r.griffe[Rahmengriff::Breite]->move(b - g, h / 2 - g / 2);
    r.griffe[Rahmengriff::Hoehe]->move(b / 2 - g / 2, h - g);
    r.griffe[Rahmengriff::Bewegen]->move(b / 2 - g / 2, h / 2 - g / 2);
    // Grips show only on a marked frame and are raised above the content so that they receive the
    // mouse.
    for (Rahmengriff* griff : r.griffe) {
        griff->setVisible(r.markiert);
        griff->raise();
    }
}

void Form61::rahmenMarkieren(int k, bool an)
{
    if (k < 0 || k > 10 || k == 5)
        return;
    Rahmen& r = rahmen_[size_t(k)];
    r.markiert = an;
    // The box line is switched before relayout because rahmenAnordnen reads markiert to inset the
    // content.
    static_cast<QFrame*>(r.widget)->setFrameShape(an ? QFrame::Box : QFrame::NoFrame);
    rahmenAnordnen(k);
}

// Makes a frame current and loads its geometry and, for a text frame, its font settings into the
// controls.
void Form61::rahmenWaehlen(int k)
{
    if (k < 0 || k > 10 || k == 5)
        return;
    aktuellerRahmen_ = k;
    geometrieZeigen(k);
    if (!istText(k))
        return;
    {
        // Only shown: the size bar's handler would restyle the frame.
        const QSignalBlocker sperre(hbildlauf3_);
        hbildlauf3_->setValue(int(std::lround(rahmenSchriftgroesse_[size_t(k)])));
        label7_->setText(ganzText(hbildlauf3_->value()));
    }
    // Reapplies the frame's font to its editor using the current factor.
    textSchriftSetzen(k);
    const QFont& f = textSchrift_[size_t(k)];
    // setChecked does not emit clicked, so the style handlers do not run here.
    check3_->setChecked(f.bold());
    check2_->setChecked(f.italic());
    check1_->setChecked(f.underline());
    // Only Arial and Courier New select a font button here.
    if (f.family() == QLatin1String("Arial"))
        schriftOption_[0]->setChecked(true);
    else if (f.family() == QLatin1String("Courier New"))
        schriftOption_[1]->setChecked(true);
}

// Labels and bars show the frame's geometry on paper.
void Form61::geometrieZeigen(int k)
{
    // Bar values are rounded while labels show the exact product, so a bar and its label can
    // differ in the last digit.
    const Rahmen& r = rahmen_[size_t(k)];
    const double werte[] = {r.oben, r.links, r.breite, r.hoehe};
    double papier[4];
    for (int i = 0; i < 4; ++i)
        papier[i] = werte[i] * seitenFaktor_;
    for (int i = 0; i < 4; ++i) {
        // The preview length kept, on paper.
        const Rechenwert laenge = Rechenwert::eingabe(werte[i]) * Rechenwert::eingabe(seitenFaktor_);
        geometrieLabel_[size_t(i)]->setText(ZweiStellenText(laenge));
        // The bars are blocked so that geometrieGeaendert does not write rounded bar values back
        // into the frame.
        const QSignalBlocker sperre(geometrie_[size_t(i)]);
        geometrie_[size_t(i)]->setValue(int(std::lround(papier[i] * 100)));
    }
}

void Form61::geometrieGeaendert(int i, int wert)
{
    const int k = aktuellerRahmen_;
    if (k < 0 || k > 10 || k == 5)
        return;
    Rahmen& r = rahmen_[size_t(k)];
    const double laenge = wert / (seitenFaktor_ * 100);
    switch (i) {
    case 0: r.oben = laenge; break;
    case 1: r.links = laenge; break;
    case 2: r.breite = laenge; break;
    default: r.hoehe = laenge; break;
    }
    // The bar counts hundredths of a centimetre on paper.
    geometrieLabel_[size_t(i)]->setText(ZweiStellenText(Rechenwert::exakt(rasterwertAb(0, 0.01, wert))));
    rahmenAnordnen(k);
}

// Applies a grip drag to frame k, in preview centimetres.
void Form61::griffGezogen(int k, Rahmengriff::Art art, double dx, double dy)
{
    if (k < 0 || k > 10 || k == 5)
        return;
    // Set first because the bars set below run geometrieGeaendert, which acts on the current
    // frame.
    aktuellerRahmen_ = k;
    Rahmen& r = rahmen_[size_t(k)];
    switch (art) {
    case Rahmengriff::Bewegen:
        r.oben = std::max(0.0, r.oben + dy);
        r.links = std::max(0.0, r.links + dx);
        // These setValue calls are not blocked, so geometrieGeaendert stores the rounded bar value
        // back into the frame.
        geometrie_[0]->setValue(balkenWert(r.oben));
        geometrie_[1]->setValue(balkenWert(r.links));
        break;
    case Rahmengriff::Breite:
        // Width stays above 1 preview centimetre: a width already below 1 jumps to 1.1, and a step
        // that would end at 1 or less is ignored.
        if (r.breite < 1) {
            r.breite = 1.1;
        } else if (r.breite + dx > 1) {
            r.breite += dx;
            geometrie_[2]->setValue(balkenWert(r.breite));
        }
        break;
    case Rahmengriff::Hoehe:
        // Height works the same way with a floor of 0.41 preview centimetres.
        if (r.hoehe + dy < 0.4) {
            r.hoehe = 0.41;
        } else if (r.hoehe + dy > 0.41) {
            r.hoehe += dy;
            geometrie_[3]->setValue(balkenWert(r.hoehe));
        }
        break;
    }
    // Brings labels and bars back in line with the final geometry before the frame is laid out.
    geometrieZeigen(k);
    rahmenAnordnen(k);
}

// ---- pictures and texts ----

void Form61::bildEinfuegen()
{
    // Acts only when the current frame is a picture frame. With "leer" chosen the picture is
    // cleared and the frame prints no sheet.
    const int k = aktuellerRahmen_;
    if (!istBild(k))
        return;
    Rahmen& r = rahmen_[size_t(k)];
    if (option7_->isChecked()) {
        r.bild->clear();
        rahmenBlatt_[size_t(k)] = 0;
        return;
    }
    // The first checked sheet is used; if its window is not open the frame keeps its old picture
    // and sheet.
    for (int s = 1; s <= 4; ++s) {
        if (!bildOption_[size_t(s)]->isChecked())
            continue;
        BlattFenster* f = BlattFenster::offen(s);
        if (!f)
            return;
        // The frame holds a copy of the canvas image at this moment; later drawing on the sheet
        // does not update it.
        r.bild->setPixmap(QPixmap::fromImage(f->canvas()->bild()));
        rahmenBlatt_[size_t(k)] = s;
        return;
    }
}

void Form61::textSchriftSetzen(int k)
{
    if (!istText(k))
        return;
    QFont f = textSchrift_[size_t(k)];
    // Paper points divided by the factor, at least 1: 12 points at factor 3.030303 show as 3.96
    // points.
    f.setPointSizeF(std::max(1.0, rahmenSchriftgroesse_[size_t(k)] / seitenFaktor_));
    QTextEdit* t = rahmen_[size_t(k)].text;
    t->setFont(f);
    // The document's default font is set as well as the widget's, so text already present takes
    // the new font too.
    t->document()->setDefaultFont(f);
    QPalette p = t->palette();
    p.setColor(QPalette::Text, textFarbe_[size_t(k)]);
    t->setPalette(p);
}

// The label follows the bar always; the frame is changed only with aendern set and a text frame
// current.
void Form61::schriftgroesseGeaendert(int wert, bool aendern)
{
    label7_->setText(ganzText(wert));
    const int k = aktuellerRahmen_;
    if (!istText(k) || !aendern)
        return;
    rahmenSchriftgroesse_[size_t(k)] = wert;
    // With the Arial button checked, a size change also sets the frame's family to Arial.
    if (schriftOption_[0]->isChecked())
        textSchrift_[size_t(k)].setFamily(QStringLiteral("Arial"));
    textSchriftSetzen(k);
}

void Form61::farbeUebernehmen()
{
    const int k = aktuellerRahmen_;
    if (!istText(k))
        return;
    // Takes the colour held in the shell state for the page.
    textFarbe_[size_t(k)] = shellZustand().farbeSeite.farbe();
    textSchriftSetzen(k);
}

// ---- scale and view ----

void Form61::massstabGeaendert(int prozent, bool aendern)
{
    // Changes the factor while keeping each frame's paper geometry: preview values are multiplied
    // by old factor / new factor.
    if (prozent <= 0)
        return;
    label6_->setText(QStringLiteral("%1%").arg(prozent));
    const double alt = seitenFaktor_;
    seitenFaktor_ = 100.0 / prozent;
    // From 33 to 50 percent: r = 3.0303 / 2 = 1.515, so a 5.61 cm preview width becomes 8.5 cm and
    // stays 17 cm on paper.
    const double r = alt / seitenFaktor_;
    for (int k = 0; k <= 10; ++k) {
        if (k == 5)
            continue;
        Rahmen& f = rahmen_[size_t(k)];
        f.oben *= r;
        f.links *= r;
        f.breite *= r;
        f.hoehe *= r;
        // Text sizes are refreshed only with aendern set, because preview point sizes depend on
        // the factor.
        if (istText(k) && aendern)
            textSchriftSetzen(k);
        rahmenAnordnen(k);
    }
    // The page is resized after the frames so that the pan bars reflect the new page size.
    seiteAnordnen();
}

// Resizes the page to the paper at the current factor, returns it to the top-left corner, and
// shows a pan bar only for a direction in which the page is larger than the view.
void Form61::seiteAnordnen()
{
    const double cm = pixelProCm();
    bild1_->resize(std::max(1, int(std::lround(seiteBreiteCm_ / seitenFaktor_ * cm))),
                   std::max(1, int(std::lround(seiteHoeheCm_ / seitenFaktor_ * cm))));
    {
        // Blocked because the pan handler would move the page again; the page is placed directly
        // below.
        const QSignalBlocker a(hBildlauf4_), b(vBildlauf1_);
        hBildlauf4_->setValue(0);
        vBildlauf1_->setValue(0);
    }
    bild1_->move(0, 0);
    const bool quer = bild1_->width() > bild5_->width();
    const bool hoch = bild1_->height() > bild5_->height();
    hBildlauf4_->setVisible(quer);
    vBildlauf1_->setVisible(hoch);
    befehl1_->setVisible(quer || hoch);
}

// A bar at 50 with a 300-pixel view and a 500-pixel page gives dx = -200, so the page moves to x =
// -100.
void Form61::ansichtVerschieben()
{
    // Zero when the page fits, so the page then stays at the origin.
    const int dx = std::min(0, bild5_->width() - bild1_->width());
    const int dy = std::min(0, bild5_->height() - bild1_->height());
    bild1_->move(hBildlauf4_->value() * dx / 100, vBildlauf1_->value() * dy / 100);
}

void Form61::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    seiteAnordnen();
}

// Handles view resizes and the mouse and focus events of the frames and their content.
bool Form61::eventFilter(QObject* o, QEvent* e)
{
    // A view resize changes which pan bars are needed, so the page is laid out again.
    if (o == bild5_) {
        if (e->type() == QEvent::Resize)
            seiteAnordnen();
        return false;
    }
    for (int k = 0; k <= 10; ++k) {
        if (k == 5)
            continue;
        const Rahmen& r = rahmen_[size_t(k)];
        const bool istRahmen = o == r.widget;
        // Content covers the picture label, the text editor and its viewport, so clicks on either
        // part of a text frame are seen.
        const bool istInhalt = o == r.bild || o == r.text || (r.text && o == r.text->viewport());
        if (!istRahmen && !istInhalt)
            continue;
        switch (e->type()) {
        case QEvent::FocusIn:
            rahmenWaehlen(k);
            break;
        case QEvent::MouseButtonPress:
            if (istInhalt) {
                rahmenWaehlen(k);
                rahmenMarkieren(k, true);
                if (istText(k)) {
                    // A press on a text frame also gives it the current page colour from the shell
                    // state.
                    textFarbe_[size_t(k)] = shellZustand().farbeSeite.farbe();
                    textSchriftSetzen(k);
                }
            }
            break;
        case QEvent::MouseButtonDblClick:
            if (istInhalt)
                rahmenMarkieren(k, false);
            break;
        default:
            break;
        }
        // False lets every event reach the frame widgets, so editing and focus keep working.
        return false;
    }
    return QWidget::eventFilter(o, e);
}

// ---- printing ----

void Form61::drucken()
{
    // Stops when the copy count cannot be read as a number.
    double kopien = 0;
    if (!zahlfeldLesen(this, text2_, politik::zahl, kopien))
        return;
    label5_->setText(QStringLiteral("Schreibe Druckerdaten"));
    // Paints the status text at once, since printing runs before the event loop returns.
    label5_->repaint();
    {
        const Sanduhr sanduhr;
        // The snapshot and the factor are taken once, so every copy prints the same page whatever
        // the window does meanwhile.
        std::array<Seitenrahmen, 11> seite{};
        for (int k = 0; k <= 10; ++k)
            seite[size_t(k)] = rahmen(k);
        const double f = seitenFaktor_;
        // The copy count, empty print defaults and the page printer are passed on; kopienDrucken
        // decides how often seiteDrucken runs.
        kopienDrucken(this, kopien, Druckvorgaben{}, [&seite, f] { seiteDrucken(seite, f); });
    }
    label5_->clear();
}

} // namespace kx

/*
 * Turns mouse gestures on a square board, 20 units wide and high with y pointing up, into elements
 * of a shared Konstruktion, draws them onto a canvas, and lets the list be stepped, animated,
 * zoomed, saved, exported and printed. Konstruktionsbild paints the canvas image and then two
 * overlay lists of bands (kept remains, then the current preview). It converts mouse and key
 * events to board units and hands them to its Form53. Form53 builds the controls and keeps the
 * user's pen (stift_) and a separate drawing pen (zeichenStift_). It routes each press, move and
 * release by the tool word stored in the Konstruktion. Every full redraw clears the board and
 * replays elements from 1. While an animation runs, laeuft_ blocks most input and a close request
 * waits until the run has ended.
 */
#include "geometry/Form53.h"

#include "common/Arbeitsordner.h"
#include "common/Cp1252.h"
#include "common/Programmstarter.h"
#include "common/Rechenwert.h"
#include "common/Zahlformat.h"
#include "render/Ausgabeziele.h"
#include "render/Canvas.h"
#include "sheets/Dateiabfrage.h"
#include "sheets/Dateilisten.h"
#include "sheets/Druckauftrag.h"
#include "sheets/TexTextForm.h"
#include "shell/Befehle.h"
#include "shell/Fensterregister.h"
#include "shell/Hauptfenster.h"
#include "shell/Kleinfenster.h"
#include "shell/Piepser.h"
#include "shell/Rueckfrage.h"
#include "shell/Zahlfeld.h"
#include "termui/Ordnerdatei.h"

#include <QApplication>
#include <QBitmap>
#include <QBuffer>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace kx {

namespace {

// The pointer position as the mouse reports it: 32-bit floating point.
QPointF einfach(QPointF p)
{
    // Passing each coordinate through float and back cuts it to single precision, so the points
    // compared later (p == k.letzter) and those stored with Elementzelle::einfach all have the
    // same form.
    return {double(float(p.x())), double(float(p.y()))};
}

// Maps one Qt button to a bit code: 1 for left, 2 for right, 4 for middle, and 0 for any other
// button. Release handlers treat 0 as no button; the Messen and Text tools, for example, need
// knopf != 0.
int knopfVon(Qt::MouseButton b)
{
    return b == Qt::LeftButton ? 1 : b == Qt::RightButton ? 2 : b == Qt::MiddleButton ? 4 : 0;
}

// Combines the bits of all buttons held during a move, so left plus right gives 3. mausBewegen
// therefore tests bits with & 1 and & 2 and does not compare whole values.
int knoepfeVon(Qt::MouseButtons b)
{
    return (b & Qt::LeftButton ? 1 : 0) | (b & Qt::RightButton ? 2 : 0) | (b & Qt::MiddleButton ? 4 : 0);
}

// A plain double distance, used for geometry such as the stored circle radius and the preview
// circle. The texts shown to the user go through brettabstand instead.
double abstand(QPointF a, QPointF b)
{
    return std::hypot(b.x() - a.x(), b.y() - a.y());
}

// A place of the board as the pointer gives it: the point itself.
Rechenwert brettwert(double v)
{
    // The value is wrapped by Rechenwert::exakt, so later differences, hypot and formatting are
    // done in Rechenwert arithmetic rather than on raw doubles.
    return Rechenwert::exakt(v);
}

// The distance of two places of the board, with its rounding.
Rechenwert brettabstand(QPointF a, QPointF b)
{
    // From (0, 0) to (3, 4) the differences are 3 and 4 and hypot gives 5, which laengeText then
    // formats with the board pattern.
    return hypot(brettwert(b.x()) - brettwert(a.x()), brettwert(b.y()) - brettwert(a.y()));
}

// A length or coordinate in the board's pattern by the one writer of results.
QString laengeText(const Rechenwert& v)
{
    // The pattern "##0.0" asks for at least one integer digit and one decimal place. Only the
    // shown string (gezeigt) of the result is used.
    return ergebnisText(v, Ergebnismuster::muster("##0.0")).gezeigt;
}

// The sixteen standard colours of the palette.
const QColor standardfarben[16] = {{0, 0, 0},       {0, 0, 128},     {0, 128, 0},   {0, 128, 128},
                            {128, 0, 0},     {128, 0, 128},   {128, 128, 0}, {192, 192, 192},
                            {128, 128, 128}, {0, 0, 255},     {0, 255, 0},   {0, 255, 255},
                            {255, 0, 0},     {255, 0, 255},   {255, 255, 0}, {255, 255, 255}};

// A small picture that reports clicks and paints itself by a function.
class Klickbild : public QFrame {
public:
    // Both callbacks may be empty; each is checked before it is called, so a field may paint
    // nothing or ignore clicks.
    Klickbild(QWidget* eltern, std::function<void(QPainter&, const QRect&)> malen, std::function<void()> klick)
        : QFrame(eltern), malen_(std::move(malen)), klick_(std::move(klick))
    {
        setFrameShape(QFrame::Box);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void paintEvent(QPaintEvent* e) override
    {
        {
            // The painter lives in its own scope, so it ends before QFrame::paintEvent draws the
            // box frame on top of the fill. Qt allows only one active painter on a widget at a
            // time.
            QPainter p(this);
            if (malen_)
                malen_(p, contentsRect());
        }
        QFrame::paintEvent(e);
    }
    // Any mouse button triggers the click; the position and button of the event are not used.
    void mousePressEvent(QMouseEvent*) override
    {
        if (klick_)
            klick_();
    }

private:
    std::function<void(QPainter&, const QRect&)> malen_;
    std::function<void()> klick_;
};

// A band holds points in board units. invertiert makes paintEvent draw it in white with Difference
// composition, so it inverts whatever lies beneath and stays visible on any colour.
Band linieBand(QPointF a, QPointF b, int breite)
{
    Band x;
    x.punkte << a << b;
    x.breite = breite;
    x.invertiert = true;
    return x;
}

// Approximates the arc with 72 segments (73 points) from angle von to angle bis. x uses cos and y
// uses sin in board units, where y grows upward (nachGeraet flips it), so a growing angle runs
// counter-clockwise on screen.
Band bogenBand(QPointF m, double r, double von, double bis, int breite)
{
    Band x;
    const int n = 72;
    for (int i = 0; i <= n; ++i) {
        const double w = von + (bis - von) * i / n;
        x.punkte << QPointF(m.x() + r * std::cos(w), m.y() + r * std::sin(w));
    }
    x.breite = breite;
    x.invertiert = true;
    return x;
}

// A closed circle is built as the arc from 0 to vollkreis.
Band kreisBand(QPointF m, double r, int breite)
{
    return bogenBand(m, r, 0, vollkreis, breite);
}

// A tiny circle of radius 0.1 and width 1 marks a point. resteEntfernen finds a marker again by
// comparing point lists, so it can remove only markers built by this function with the same
// centre.
Band ringBand(QPointF m)
{
    return kreisBand(m, 0.1, 1);
}

// Five points close the outline back at the first corner. a and b are opposite corners and may
// come in either order.
Band kastenBand(QPointF a, QPointF b, int breite)
{
    Band x;
    x.punkte << a << QPointF(b.x(), a.y()) << b << QPointF(a.x(), b.y()) << a;
    x.breite = breite;
    x.invertiert = true;
    return x;
}

// The arc from von counter-clockwise to bis.
Band ccwBogen(QPointF m, double r, double von, double bis, int breite)
{
    // Shifts bis forward by whole multiples of vollkreis until it is no smaller than von, so the
    // sweep always runs from von upward. If von is 5 and bis is 1, bis grows by ceil(4 /
    // vollkreis) multiples; if bis already exceeds von, nothing changes.
    if (bis < von)
        bis += vollkreis * std::ceil((von - bis) / vollkreis);
    return bogenBand(m, r, von, bis, breite);
}

// A 9 by 9 transparent pixmap with a square outline drawn from (1, 1), 6 pixels wide. The hot spot
// at (4, 4) is the centre of the square.
QCursor radiererZeiger()
{
    QPixmap p(9, 9);
    p.fill(Qt::transparent);
    QPainter m(&p);
    m.setPen(Qt::black);
    m.drawRect(1, 1, 6, 6);
    m.end();
    return QCursor(p, 4, 4);
}

} // namespace

// ---------------------------------------------------------------------------
// The board

Konstruktionsbild::Konstruktionsbild(Form53* fenster, BildCanvas* canvas, QWidget* eltern)
    : QWidget(eltern), fenster_(fenster), canvas_(canvas)
{
    setObjectName(QStringLiteral("Picture1"));
    // Mouse tracking delivers moves even with no button held, so the x= and y= labels follow the
    // pointer at all times. mausBewegen checks the button bits itself before drawing.
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
    // Marking paint events as opaque is consistent with paintEvent, which fills the whole
    // rectangle white before drawing anything.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::CrossCursor);
    // Any change of the canvas repaints the board. qOverload picks the overload of update() that
    // takes no arguments.
    connect(canvas_, &BildCanvas::geaendert, this, qOverload<>(&QWidget::update));
}

void Konstruktionsbild::vorschauSetzen(std::vector<Band> baender)
{
    // Replaces the whole preview; an empty vector clears it.
    vorschau_ = std::move(baender);
    update();
}

void Konstruktionsbild::resteAnhaengen(const std::vector<Band>& baender)
{
    // Remains pile up until ueberlagerungLeeren, which runs on every full clear of the board.
    reste_.insert(reste_.end(), baender.begin(), baender.end());
    update();
}

void Konstruktionsbild::resteEntfernen(QPointF mitte)
{
    // Only the first band whose points equal a freshly built marker at mitte is removed; a second
    // identical marker stays. The comparison is exact on doubles, so mitte must be the very value
    // the marker was made from.
    const Band ring = ringBand(mitte);
    for (auto it = reste_.begin(); it != reste_.end(); ++it)
        if (it->punkte == ring.punkte) {
            reste_.erase(it);
            break;
        }
    update();
}

void Konstruktionsbild::ueberlagerungLeeren()
{
    vorschau_.clear();
    reste_.clear();
    update();
}

QPointF Konstruktionsbild::nachBenutzer(QPointF g) const
{
    const QSize s = canvas_->groesse();
    if (s.width() <= 0 || s.height() <= 0)
        return g;
    // Converts device pixels to board units, where the board spans 0..20 on both axes with y
    // upward. On a 467 by 467 canvas, pixel (467, 0) becomes (20, 20). A canvas with no width or
    // height returns the point unchanged, which avoids dividing by zero.
    return {g.x() * 20.0 / s.width(), 20.0 - g.y() * 20.0 / s.height()};
}

QPointF Konstruktionsbild::nachGeraet(QPointF b) const
{
    const QSize s = canvas_->groesse();
    // The inverse of nachBenutzer: board (0, 20) is the top-left pixel. There is no size check
    // here, so an empty canvas maps every point to 0.
    return {b.x() * s.width() / 20.0, (20.0 - b.y()) * s.height() / 20.0};
}

void Konstruktionsbild::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.drawImage(0, 0, canvas_->bild());
    // The canvas image comes first, then the remains, then the preview, so the gesture in progress
    // is drawn on top of everything.
    for (const std::vector<Band>* liste : {&reste_, &vorschau_})
        for (const Band& b : *liste) {
            // A band needs at least two points to form a polyline; shorter ones are skipped.
            if (b.punkte.size() < 2)
                continue;
            QPolygonF geraet;
            for (const QPointF& q : b.punkte)
                geraet << nachGeraet(q);
            // save and restore keep one band's composition mode and pen from carrying over to the
            // next band.
            p.save();
            // An inverted band is drawn white under Difference composition, which turns a white
            // background black and inverts any colour. Other bands use their own colour in normal
            // composition.
            const QColor farbe = b.invertiert ? QColor(Qt::white) : b.farbe;
            if (b.invertiert)
                p.setCompositionMode(QPainter::CompositionMode_Difference);
            // A width below 1 is raised to 1, so zero-width bands still show. Square caps and
            // miter joins keep the corners of the rectangle sharp.
            p.setPen(QPen(farbe, std::max(1, b.breite), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
            p.drawPolyline(geraet);
            p.restore();
        }
}

void Konstruktionsbild::mousePressEvent(QMouseEvent* e)
{
    // Every position is converted to board units and cut to float precision before the window sees
    // it, so press, move and release all hand over values of the same form.
    fenster_->mausDruecken(knopfVon(e->button()), einfach(nachBenutzer(e->position())));
}

void Konstruktionsbild::mouseMoveEvent(QMouseEvent* e)
{
    fenster_->mausBewegen(knoepfeVon(e->buttons()), einfach(nachBenutzer(e->position())));
}

void Konstruktionsbild::mouseReleaseEvent(QMouseEvent* e)
{
    fenster_->mausLoslassen(knopfVon(e->button()), einfach(nachBenutzer(e->position())));
}

void Konstruktionsbild::keyPressEvent(QKeyEvent* e)
{
    // Keys without text, such as arrows or Shift, go to the default handler and do not reach
    // tasteDruecken.
    const QString t = e->text();
    if (t.isEmpty()) {
        QWidget::keyPressEvent(e);
        return;
    }
    const std::string b = toCp1252(t.left(1));
    // The first character is sent as its single Windows-1252 byte when it has one, and otherwise
    // as its UTF-16 code unit. For example, 'ä' gives 228 and '€' gives 128.
    const int code = isCp1252(t.left(1)) && b.size() == 1 ? int(static_cast<unsigned char>(b[0]))
                                                           : int(t.at(0).unicode());
    fenster_->tasteDruecken(code);
}

// ---------------------------------------------------------------------------
// The window

Form53::Form53(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form53"));
    setWindowTitle(QStringLiteral("Konstruktionen"));
    aufbauen();
}

Form53::~Form53() = default;

QWidget* form53Erzeugen()
{
    // Returns a new window with no parent; the caller owns it.
    return new Form53;
}

QLineEdit* Form53::text7() const
{
    // The file-name box belongs to the Dateilisten, so the text7() lookups below reach into that
    // object.
    return listen_->name();
}

QLabel* Form53::label(int n) const
{
    // Each lookup here returns nullptr for an index outside the array rather than failing.
    return n >= 0 && n < int(labels_.size()) ? labels_[size_t(n)] : nullptr;
}

QRadioButton* Form53::option(int n) const
{
    return n >= 0 && n < int(optionen_.size()) ? optionen_[size_t(n)] : nullptr;
}

QPushButton* Form53::knopf(int n) const
{
    return n >= 0 && n < int(knoepfe_.size()) ? knoepfe_[size_t(n)] : nullptr;
}

QCheckBox* Form53::check(int n) const
{
    return n >= 0 && n < int(checks_.size()) ? checks_[size_t(n)] : nullptr;
}

void Form53::aufbauen()
{
    Konstruktion& k = konstruktion();
    // All positions and sizes below are in twips, as steuerelement, twipsRechteck and twipsZuPixel
    // take them. The window is 11520 by 7140 twips.
    kleinfensterEinrichten(this, 11520, 7140);

    // The board in its frame.
    picture20_ = steuerelement<QFrame>(this, "Picture20", 45, 45, 7065, 7065);
    static_cast<QFrame*>(picture20_)->setFrameShape(QFrame::Box);
    // The canvas starts 7000 twips square in pixels. The scale {0, 20, 20, 0} maps it to board
    // units 0..20 with y upward, matching nachBenutzer and nachGeraet.
    canvas_ = new BildCanvas(QSize(twipsZuPixel(7000), twipsZuPixel(7000)));
    canvas_->setParent(this);
    canvas_->massstabSetzen(Massstab{0, 20, 20, 0});
    picture1_ = new Konstruktionsbild(this, canvas_, picture20_);
    picture1_->setGeometry(0, 0, canvas_->groesse().width(), canvas_->groesse().height());
    // The line editor is a child of the board, so mausLoslassen can move it to the clicked board
    // position in TeX mode.
    text4_ = new QLineEdit(picture1_);
    text4_->setObjectName(QStringLiteral("Text4"));
    text4_->setFont(QFont(QStringLiteral("Courier New"), 10));
    text4_->resize(twipsZuPixel(3000), twipsZuPixel(315));
    text4_->hide();
    // Enter ends the line here and goes no further (the board would take it
    // for a typed character).
    text4_->installEventFilter(this);

    // Both scrollbars work in percent (0..100) and stay hidden until bildlaufAnordnen finds the
    // board larger than its frame. Every value change moves the board through bildlaufSetzen.
    hscroll1_ = steuerelement<QScrollBar>(picture20_, "HScroll1", 0, 0, 100, 285, Qt::Horizontal);
    vscroll1_ = steuerelement<QScrollBar>(picture20_, "VScroll1", 0, 0, 285, 100, Qt::Vertical);
    for (QScrollBar* s : {hscroll1_, vscroll1_}) {
        s->setRange(0, 100);
        s->hide();
        connect(s, &QScrollBar::valueChanged, this, [this] { bildlaufSetzen(); });
    }
    command16_ = steuerelement<QPushButton>(picture20_, "Command16", 0, 0, 285, 285, QStringLiteral("-"));
    command16_->hide();
    // The "-" button returns to zoom value 700. When the zoom bar already shows 700, setValue
    // would emit no valueChanged, so zoomSetzen is called directly instead.
    connect(command16_, &QPushButton::clicked, this, [this] {
        picture1_->move(0, 0);
        if (hscroll2_->value() == 700)
            zoomSetzen(700);
        else
            hscroll2_->setValue(700);
    });

    // The file panel.
    picture8_ = steuerelement<QFrame>(picture20_, "Picture8", 0, 3300, 7065, 3765);
    picture8_->setFrameShape(QFrame::Panel);
    picture8_->setFrameShadow(QFrame::Raised);
    picture8_->setAutoFillBackground(true);
    // The lists show .kst, .bmp and .svg files.
    listen_ = new Dateilisten(picture8_, {"Drive1", "Dir1", "File1", "Text7"},
                              {QStringLiteral("*.kst"), QStringLiteral("*.bmp"), QStringLiteral("*.svg")});
    {
        auto* zeile = new QHBoxLayout(picture8_);
        const Dateilisten::Spalten sp = listen_->anordnen(zeile, {"Label14", "Label15", "Label16", "Label17"});
        auto* rechts = new QVBoxLayout;
        zeile->addLayout(rechts);
        optionen_[4] = new QRadioButton(QStringLiteral("intern (kst) speichern"), picture8_);
        optionen_[4]->setObjectName(QStringLiteral("Option4"));
        optionen_[5] = new QRadioButton(QStringLiteral("als BMP speichern"), picture8_);
        optionen_[5]->setObjectName(QStringLiteral("Option5"));
        optionen_[3] = new QRadioButton(QStringLiteral("als SVG speichern"), picture8_);
        optionen_[3]->setObjectName(QStringLiteral("Option3"));
        // The group makes the three save formats exclusive; kst is checked at start.
        auto* gruppe = new QButtonGroup(picture8_);
        for (int n : {4, 5, 3}) {
            gruppe->addButton(optionen_[size_t(n)]);
            rechts->addWidget(optionen_[size_t(n)]);
        }
        optionen_[4]->setChecked(true);
        struct K {
            int n;
            const char* name;
            const char* text;
            void (Form53::*aktion)();
        };
        // Each row gives a slot in knoepfe_, an object name, a caption and a member to run. A null
        // member means the button only hides the file panel.
        const K ks[] = {{11, "Command11", "S&peichern", &Form53::speichern},
                        {14, "Command14", "L&aden", &Form53::laden},
                        {12, "Command12", "&Löschen", &Form53::dateiLoeschen},
                        {27, "Command27", "SVG - Ansicht", &Form53::svgAnsicht},
                        {13, "Command13", "&Schließen", nullptr}};
        for (const K& x : ks) {
            auto* b = new QPushButton(QString::fromUtf8(x.text), picture8_);
            b->setObjectName(QString::fromLatin1(x.name));
            // autoDefault is turned off, so none of these buttons becomes the default button that
            // Enter presses.
            b->setAutoDefault(false);
            rechts->addWidget(b);
            knoepfe_[size_t(x.n)] = b;
            const auto aktion = x.aktion;
            connect(b, &QPushButton::clicked, this, [this, aktion] {
                if (aktion)
                    (this->*aktion)();
                else
                    picture8_->hide();
            });
        }
        rechts->addStretch(1);
        (void)sp;
    }
    connect(listen_->datei(), &QListView::doubleClicked, this, [this] {
        // A double-click on a file loads it. The zero timer runs laden from the event loop after
        // the list view has finished handling the click.
        QTimer::singleShot(0, this, [this] { laden(); });
    });
    picture8_->hide();
    {
        const QDir arbeit(QDir::currentPath());
        // Starts in a subfolder named Draht of the current folder when one exists (looked up
        // regardless of letter case), and otherwise in the current folder.
        const QString draht = dateiOhneGrossKlein(arbeit.path(), QStringLiteral("Draht"));
        if (!draht.isEmpty() && QFileInfo(draht).isDir())
            listen_->setzeOrdner(draht);
        else
            listen_->setzeOrdner(arbeit.path());
    }

    // The right column.
    const int x0 = 7230;
    const auto ueberschrift = [this](int n, const char* name, const char* text, int y) {
        auto* l = steuerelement<QLabel>(this, name, x0, y, 4245, 240, QString::fromUtf8(text));
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        labels_[size_t(n)] = l;
    };
    ueberschrift(10, "Label10", "Bildelemente", 0);
    struct W {
        int n;
        const char* name;
        const char* text;
        const QString* wort;
    };
    // Each row gives a slot, an object name, a caption and the tool word its click selects.
    const W werkzeuge[] = {{1, "Command1", "Strecke", &werkzeug::gerade},   {2, "Command2", "Kreis", &werkzeug::kreis},
                           {4, "Command4", "Bogen", &werkzeug::zirkel1},    {18, "Command18", "Winkel", &werkzeug::winkel1},
                           {21, "Command21", "Rechteck", &werkzeug::rechteck}, {20, "Command20", "Linie", &werkzeug::linie},
                           {7, "Command7", "Text", &werkzeug::text},        {19, "Command19", "Radieren", &werkzeug::radieren},
                           {22, "Command22", "Messen", &werkzeug::messen}};
    int i = 0;
    for (const W& w : werkzeuge) {
        // Three tool buttons per row: index i gives column i % 3 and row i / 3. The fifth button
        // (i = 4) lands at x0 + 1425, y 570.
        auto* b = steuerelement<QPushButton>(this, w.name, x0 + (i % 3) * 1425, 240 + (i / 3) * 330, 1380, 315,
                                             QString::fromUtf8(w.text));
        b->setAutoDefault(false);
        knoepfe_[size_t(w.n)] = b;
        // The word is copied by value into the connection, because the table werkzeuge exists only
        // while aufbauen runs.
        const QString wort = *w.wort;
        connect(b, &QPushButton::clicked, this, [this, wort] { werkzeugWaehlen(wort); });
        ++i;
    }
    const auto knopfBauen = [this](int n, const char* name, const char* text, int x, int y, int b,
                                   void (Form53::*aktion)()) {
        auto* k = steuerelement<QPushButton>(this, name, x, y, b, 315, QString::fromUtf8(text));
        k->setAutoDefault(false);
        knoepfe_[size_t(n)] = k;
        if (aktion)
            connect(k, &QPushButton::clicked, this, aktion);
        return k;
    };
    knopfBauen(3, "Command3", "Löschen", x0, 1230, 1380, &Form53::loeschen);
    knopfBauen(15, "Command15", "Datei", x0 + 1425, 1230, 1380, nullptr);
    connect(knoepfe_[15], &QPushButton::clicked, this, [this] {
        picture8_->show();
        picture8_->raise();
    });
    auto* schliessen = knopfBauen(10, "Command10", "&Schließen", x0 + 2850, 1230, 1380, nullptr);
    connect(schliessen, &QPushButton::clicked, this, [this] { fensterSchliessen(this); });
    knopfBauen(25, "Command25", "SVG - Script", x0, 1560, 1380, &Form53::svgScript);
    knopfBauen(26, "Command26", "TEX - Script", x0 + 1425, 1560, 1380, &Form53::texScript);
    knopfBauen(24, "Command24", "Drucken", x0 + 2850, 1560, 1380, &Form53::drucken);
    knopfBauen(17, "Command17", "BMP Kopieren", x0, 1890, 1380, &Form53::bmpKopieren);
    // The TeX script button starts disabled; textmodusSetzen enables it only in TeX mode.
    knoepfe_[26]->setEnabled(false);

    ueberschrift(9, "Label9", "Info über Bildelemente", 2250);
    labels_[20] = steuerelement<QLabel>(this, "Label20", x0, 2490, 4245, 240, QStringLiteral("Bildelement"));
    labels_[1] = steuerelement<QLabel>(this, "Label1", x0, 2730, 1400, 240, QStringLiteral("x="));
    labels_[2] = steuerelement<QLabel>(this, "Label2", x0 + 1425, 2730, 1400, 240, QStringLiteral("y="));
    labels_[3] = steuerelement<QLabel>(this, "Label3", x0, 2970, 4245, 240, QString());

    ueberschrift(11, "Label11", "Farben / Linien", 3270);
    sspanel2_ = steuerelement<QWidget>(this, "SSPanel2", x0, 3510, 4245, 990);
    for (int n = 0; n < 16; ++n) {
        const QColor c = standardfarben[n];
        auto* f = new Klickbild(
            sspanel2_, [c](QPainter& p, const QRect& r) { p.fillRect(r, c); }, [this, n] { farbeWaehlen(n); });
        f->setObjectName(QStringLiteral("Bild%1").arg(n + 2));
        // The colour fields are 270 twips square on a 300-twip grid, eight to a row in two rows.
        twipsRechteck(f, (n % 8) * 300, (n / 8) * 300, 270, 270);
        farbfelder_[size_t(n)] = f;
    }
    auto* punktiert = new Klickbild(
        sspanel2_,
        [](QPainter& p, const QRect& r) {
            p.fillRect(r, Qt::white);
            p.setPen(QPen(Qt::black, 1, Qt::DotLine));
            p.drawLine(r.left() + 2, r.center().y(), r.right() - 2, r.center().y());
        },
        [this] { stift_.stil = 2; });
    punktiert->setObjectName(QStringLiteral("Picture3"));
    twipsRechteck(punktiert, 2460, 0, 780, 270);
    auto* durchgezogen = new Klickbild(
        sspanel2_,
        [](QPainter& p, const QRect& r) {
            p.fillRect(r, Qt::white);
            p.setPen(QPen(Qt::black, 1));
            p.drawLine(r.left() + 2, r.center().y(), r.right() - 2, r.center().y());
        },
        [this] { stift_.stil = 0; });
    durchgezogen->setObjectName(QStringLiteral("Picture4"));
    twipsRechteck(durchgezogen, 2460, 300, 780, 270);
    labels_[22] = steuerelement<QLabel>(sspanel2_, "Label22", 0, 660, 1200, 285, QStringLiteral("Strichstärke:"));
    text1_ = steuerelement<QLineEdit>(sspanel2_, "Text1", 1230, 660, 600, 285, QStringLiteral("1"));
    alsZahlfeld(text1_, QString::fromUtf8("Strichstärke"));
    hbildlauf1_ = steuerelement<QScrollBar>(sspanel2_, "HBildlauf1", 1890, 660, 2300, 285, Qt::Horizontal);
    // The slider only writes its value into the box. The width takes effect when stiftbreiteLesen
    // reads the box on the next press or move, so a typed value works just as well.
    hbildlauf1_->setRange(1, 50);
    hbildlauf1_->setValue(1);
    connect(hbildlauf1_, &QScrollBar::valueChanged, this,
            [this](int v) { text1_->setText(ganzTextMitBlank(v)); });

    ueberschrift(13, "Label13", "Schrift", 4560);
    labels_[8] = steuerelement<QLabel>(this, "Label8", x0, 4800, 1200, 285, QStringLiteral("Schriftgröße:"));
    text2_ = steuerelement<QLineEdit>(this, "Text2", x0 + 1230, 4800, 600, 285, QStringLiteral("6"));
    alsZahlfeld(text2_, QString::fromUtf8("Schriftgröße"));
    hbildlauf2_ = steuerelement<QScrollBar>(this, "HBildlauf2", x0 + 1890, 4800, 2300, 285, Qt::Horizontal);
    // The font-size slider and box follow the same pattern. tasteDruecken reads the box for each
    // typed character.
    hbildlauf2_->setRange(6, 50);
    hbildlauf2_->setValue(6);
    connect(hbildlauf2_, &QScrollBar::valueChanged, this,
            [this](int v) { text2_->setText(ganzTextMitBlank(v)); });
    checks_[1] = steuerelement<QCheckBox>(this, "Check1", x0, 5115, 1300, 255, QStringLiteral("kursiv"));
    checks_[2] = steuerelement<QCheckBox>(this, "Check2", x0 + 1425, 5115, 1300, 255, QStringLiteral("fett"));
    checks_[3] = steuerelement<QCheckBox>(this, "Check3", x0 + 2850, 5115, 1395, 255, QStringLiteral("unterstrichen"));
    optionen_[1] = steuerelement<QRadioButton>(this, "Option1", x0, 5400, 1300, 255, QStringLiteral("BMP/SVG"));
    optionen_[2] = steuerelement<QRadioButton>(this, "Option2", x0 + 1425, 5400, 1300, 255, QStringLiteral("TeX"));
    {
        auto* gruppe = new QButtonGroup(this);
        gruppe->addButton(optionen_[1]);
        gruppe->addButton(optionen_[2]);
        optionen_[1]->setChecked(true);
        // Option1 checked means BMP/SVG, so the slot passes !an as the TeX flag. Only Option1 is
        // connected; because the two buttons are exclusive, its toggled signal fires on every
        // change between them.
        connect(optionen_[1], &QRadioButton::toggled, this, [this](bool an) { textmodusSetzen(!an); });
    }

    ueberschrift(12, "Label12", "Animation", 5700);
    labels_[5] = steuerelement<QLabel>(this, "Label5", x0, 5940, 1300, 300, QStringLiteral("Einzelschritt"));
    knopfBauen(5, "Command5", "<--", x0 + 1330, 5940, 600, &Form53::schrittZurueck);
    knopfBauen(6, "Command6", "-->", x0 + 1960, 5940, 600, &Form53::schrittVor);
    labels_[21] = steuerelement<QLabel>(this, "Label21", x0 + 2640, 5940, 900, 300, QStringLiteral("Schritte:"));
    labels_[4] = steuerelement<QLabel>(this, "Label4", x0 + 3540, 5940, 705, 300, QStringLiteral("0"));
    labels_[6] = steuerelement<QLabel>(this, "Label6", x0, 6285, 1300, 300, QStringLiteral("Animation"));
    knopfBauen(8, "Command8", "<--", x0 + 1330, 6285, 600, &Form53::animationZurueck);
    knopfBauen(9, "Command9", "-->", x0 + 1960, 6285, 600, &Form53::animationVor);
    knopfBauen(23, "Command23", "Abbrechen", x0 + 2640, 6285, 1605, &Form53::abbrechen);
    labels_[7] = steuerelement<QLabel>(this, "Label7", x0, 6630, 700, 285, QStringLiteral("Pause:"));
    text3_ = steuerelement<QLineEdit>(this, "Text3", x0 + 700, 6630, 600, 285, QStringLiteral("1"));
    alsZahlfeld(text3_, QStringLiteral("Pause"));

    // Zoom.
    auto* picture9 = steuerelement<QWidget>(this, "Picture9", x0 + 1330, 6630, 2915, 510);
    labels_[23] = steuerelement<QLabel>(picture9, "Label23", 0, 0, 600, 255, QStringLiteral("Zoom:"));
    hscroll2_ = steuerelement<QScrollBar>(picture9, "HScroll2", 600, 0, 2315, 255, Qt::Horizontal);
    // 700 stands for zoom factor 1, since zoomSetzen divides by 700. The range 100..2800 spans
    // factors 1/7 to 4.
    hscroll2_->setRange(100, 2800);
    hscroll2_->setSingleStep(10);
    hscroll2_->setPageStep(100);
    hscroll2_->setValue(700);
    connect(hscroll2_, &QScrollBar::valueChanged, this, &Form53::zoomSetzen);
    labels_[18] = steuerelement<QLabel>(picture9, "Label18", 0, 255, 1400, 255, QStringLiteral("Breite: 20"));
    labels_[19] = steuerelement<QLabel>(picture9, "Label19", 1450, 255, 1465, 255, QStringLiteral("Zoom: 1"));

    // Load steps.
    k.zoomFaktor = 1;
    k.schritt = 0;
    stift_ = Stift{};
    zeichenStift_ = stift_;
    labels_[4]->setText(QStringLiteral("0"));
    bildlaufAnordnen();
}

// ---------------------------------------------------------------------------
// Settings and tools

void Form53::farbeWaehlen(int n)
{
    // Indices outside 0..15 are ignored. The chosen colour also tints the element label, so the
    // current colour stays in view.
    if (n < 0 || n > 15)
        return;
    stift_.farbe = wertAusFarbe(standardfarben[n]);
    QPalette p = labels_[20]->palette();
    p.setColor(QPalette::WindowText, standardfarben[n]);
    labels_[20]->setPalette(p);
}

void Form53::textmodusSetzen(bool tex)
{
    // Buttons 20, 22, 18 and 4 depend only on whether a run is going on. Radieren is also disabled
    // in TeX mode, and the colour and line panel is hidden there.
    for (int n : {20, 22, 18, 4})
        knoepfe_[size_t(n)]->setEnabled(!laeuft_);
    knoepfe_[19]->setEnabled(!tex && !laeuft_);
    knoepfe_[26]->setEnabled(tex);
    sspanel2_->setVisible(!tex);
}

void Form53::werkzeugWaehlen(const QString& wort)
{
    if (laeuft_)
        return;
    Konstruktion& k = konstruktion();
    // An unfinished gesture leaves its preview until the next redraw.
    if (!picture1_->vorschau().empty()) {
        picture1_->resteAnhaengen(picture1_->vorschau());
        picture1_->vorschauSetzen({});
    }
    text4_->hide();
    k.werkzeugWort = wort;
    QString anzeige;
    if (wort == werkzeug::gerade)
        anzeige = QStringLiteral("Strecke");
    else if (wort == werkzeug::kreis)
        anzeige = QStringLiteral("KREIS");
    else if (wort == werkzeug::zirkel1) {
        // Choosing Bogen resets radius and start angle, so a new arc always begins in the first
        // phase (zirkel1). The second-phase words zirkel2 and winkel2 are set only by
        // mausLoslassen.
        anzeige = QStringLiteral("Bogen");
        k.radius = 0;
        k.startWinkel = 0;
    } else if (wort == werkzeug::winkel1)
        anzeige = QStringLiteral("Winkel");
    else if (wort == werkzeug::rechteck)
        anzeige = QStringLiteral("Rechteck");
    else if (wort == werkzeug::linie)
        anzeige = QStringLiteral("Linie");
    else if (wort == werkzeug::messen)
        anzeige = QStringLiteral("Messen");
    else if (wort == werkzeug::text)
        anzeige = QStringLiteral("Text");
    else if (wort == werkzeug::radieren)
        anzeige = QStringLiteral("Radieren");
    // A word not matched above leaves the label empty.
    labels_[20]->setText(anzeige);
    picture1_->setCursor(wort == werkzeug::radieren ? radiererZeiger() : QCursor(Qt::CrossCursor));
}

Feldzahl Form53::stiftbreiteLesen()
{
    // Reads the width box. A value in [0.5, 1000) is rounded to whole pixels (2.5 gives 3, since
    // lround rounds halves away from zero); other numbers leave the width unchanged. The Feldzahl
    // is returned so callers can show why reading failed.
    const Feldzahl f = feldzahl(text1_, politik::zahl);
    if (!f.gelesen())
        return f;
    const double b = f.wert();
    if (b >= 0.5 && b < 1000)
        stift_.breite = int(std::lround(b));
    return f;
}

bool Form53::figurSpeichern(int artWert, const std::vector<Elementzelle>& werte)
{
    Konstruktion& k = konstruktion();
    // A return of 0 from figurAnhaengen means no element was added. The status line then shows the
    // table-full text and the caller skips drawing; on success the step label follows k.schritt.
    if (k.figurAnhaengen(artWert, werte, stift_) == 0) {
        labels_[3]->setText(tabelleVollText());
        return false;
    }
    schrittZeigen();
    return true;
}

void Form53::schrittZeigen()
{
    labels_[4]->setText(ganzTextMitBlank(konstruktion().schritt));
}

void Form53::mausDruecken(int knopf, QPointF p)
{
    (void)knopf;
    if (laeuft_)
        return;
    // The pen keeps its width while its box holds no number; the status line
    // says why (a message box on every stroke would stop the drawing).
    if (const Feldzahl f = stiftbreiteLesen(); !f.gelesen())
        labels_[3]->setText(f.meldung());
    Konstruktion& k = konstruktion();
    const QString& w = k.werkzeugWort;
    // Only tools that need a start point record one. Text keeps the point from its last release,
    // and the second phases (zirkel2, winkel2) keep the centre or vertex recorded in their first
    // phase.
    if (w == werkzeug::gerade || w == werkzeug::kreis || w == werkzeug::zirkel1 || w == werkzeug::winkel1
        || w == werkzeug::radieren || w == werkzeug::rechteck || w == werkzeug::linie || w == werkzeug::messen) {
        k.start = p;
        k.letzter = p;
    }
}

void Form53::mausBewegen(int knoepfe, QPointF p)
{
    // The coordinates update even during a run, before the run check.
    labels_[1]->setText(QStringLiteral("x= ") + laengeText(brettwert(p.x())));
    labels_[2]->setText(QStringLiteral("y= ") + laengeText(brettwert(p.y())));
    if (laeuft_)
        return;
    stiftbreiteLesen();
    Konstruktion& k = konstruktion();
    // A move to the point already recorded does nothing further.
    if (p == k.letzter)
        return;
    const bool links = knoepfe & 1;
    const bool rechts = knoepfe & 2;
    const QString& w = k.werkzeugWort;
    const int b = stift_.breite;
    if (w == werkzeug::gerade && links) {
        k.letzter = p;
        picture1_->vorschauSetzen({linieBand(k.start, p, b)});
        labels_[3]->setText(QStringLiteral("l= ") + laengeText(brettabstand(k.start, p)));
    } else if (w == werkzeug::kreis && links) {
        k.letzter = p;
        picture1_->vorschauSetzen({kreisBand(k.start, abstand(k.start, p), b)});
        labels_[3]->setText(QStringLiteral("r= ") + laengeText(brettabstand(k.start, p)));
    } else if (w == werkzeug::rechteck && links) {
        k.letzter = p;
        picture1_->vorschauSetzen({kastenBand(k.start, p, b)});
        // a and b are absolute side lengths: from (2, 3) to (5, 7) they are 3 and 4.
        labels_[3]->setText(QStringLiteral("a= ") + laengeText(abs(brettwert(p.x()) - brettwert(k.start.x()))) + QStringLiteral("  b= ")
                            + laengeText(abs(brettwert(p.y()) - brettwert(k.start.y()))));
    } else if (w == werkzeug::linie && links) {
        const QPointF alt = k.letzter;
        // Freehand stores one segment per move, from the new point back to the previous one, and
        // draws it at once instead of previewing.
        if (figurSpeichern(Freihand, {Elementzelle::einfach(p.x()), Elementzelle::einfach(p.y()), Elementzelle::einfach(alt.x()),
                                      Elementzelle::einfach(alt.y())})) {
            Stift s = stift_;
            // elementZeichnen receives a copy of the pen, so any change it makes to its pen
            // argument does not reach stift_.
            elementZeichnen(konstruktion(), k.schritt, *canvas_, vorgaben(), s);
        }
        k.letzter = p;
    } else if (w == werkzeug::radieren && links) {
        const QPointF alt = k.letzter;
        // The eraser stores a square around the previous point and paints the area 0.2 units
        // around it white on the canvas. The preview box is then placed around the new point.
        if (figurSpeichern(Radierquadrat, {Elementzelle::einfach(alt.x()), Elementzelle::einfach(alt.y())}))
            canvas_->rechteck(alt - QPointF(0.2, 0.2), alt + QPointF(0.2, 0.2), Qt::white, true);
        k.letzter = p;
        picture1_->vorschauSetzen(
            {kastenBand(QPointF(p.x() - 0.2, p.y() - 0.1), QPointF(p.x() + 0.1, p.y() + 0.2), 1)});
    } else if (w == werkzeug::messen && links) {
        k.letzter = p;
        picture1_->vorschauSetzen({ringBand(p)});
        labels_[3]->setText(QStringLiteral("l= ") + laengeText(brettabstand(k.start, p)));
    } else if ((w == werkzeug::zirkel1 && links) || (w == werkzeug::winkel1 && (links || rechts))) {
        k.letzter = p;
        picture1_->vorschauSetzen({linieBand(k.start, p, b), ringBand(p)});
        labels_[3]->setText((w == werkzeug::zirkel1 ? QStringLiteral("r= ") : QStringLiteral("l= "))
                            + laengeText(brettabstand(k.start, p)));
    } else if (w == werkzeug::zirkel2 && (links || rechts)) {
        const double bw = polarWinkel(k.start, p);
        // Left drags the arc counter-clockwise from the start angle to the pointer; right drags
        // from the pointer to the start angle. With the 0.001 offset, a pointer less than 0.001
        // short of the start angle still gives a tiny arc instead of almost a full circle.
        if (links)
            picture1_->vorschauSetzen({ccwBogen(k.start, k.radius, k.startWinkel, bw + 0.001, b)});
        else
            picture1_->vorschauSetzen({ccwBogen(k.start, k.radius, bw - 0.001, k.startWinkel, b)});
        k.letzter = p;
    } else if (w == werkzeug::winkel2 && (links || rechts)) {
        const double bw = polarWinkel(k.start, p);
        double d = bw - k.startWinkel;
        // A negative difference of the polar angles is raised by 6.28, so the angle is measured
        // counter-clockwise from the first leg.
        if (d < 0)
            d += 6.28;
        // The board's angle in degrees, its 3.1416 standing for π.
        Rechenwert v = 180 * brettwert(d) / Rechenwert::naeherung(3.1416, Rechenwert::pi());
        // d = 1.5708 gives 180 × 1.5708 / 3.1416 = 90.0. With the right button held, the label
        // shows 360 − 90 = 270.0.
        if (!links)
            v = 360 - v;
        labels_[20]->setText(QStringLiteral("Winkel = ") + ergebnisText(v, Ergebnismuster::muster("##0.0")).gezeigt
                             + QStringLiteral("°"));
        labels_[3]->setText(QStringLiteral("l = ") + laengeText(brettabstand(k.start, p)));
        // Both legs are previewed: from the vertex to the first point, and from the vertex to the
        // pointer.
        picture1_->vorschauSetzen({linieBand(k.start, k.ersterPunkt, b), linieBand(k.start, p, b)});
        k.letzter = p;
    }
}

void Form53::mausLoslassen(int knopf, QPointF p)
{
    if (laeuft_)
        return;
    Konstruktion& k = konstruktion();
    const QString w = k.werkzeugWort;
    const bool links = knopf == 1;
    const bool rechts = knopf == 2;
    const auto neuesZeichnen = [this] {
        Stift s = stift_;
        elementZeichnen(konstruktion(), konstruktion().schritt, *canvas_, vorgaben(), s);
    };
    // Line, circle and rectangle are stored from the start point to the release point; the preview
    // is cleared first.
    if (w == werkzeug::gerade && links) {
        picture1_->vorschauSetzen({});
        if (figurSpeichern(Streckenelement, {Elementzelle::einfach(k.start.x()), Elementzelle::einfach(k.start.y()), Elementzelle::einfach(p.x()),
                                     Elementzelle::einfach(p.y())}))
            neuesZeichnen();
    } else if (w == werkzeug::kreis && links) {
        picture1_->vorschauSetzen({});
        // The circle stores its radius as a double distance, followed by an integer 0.
        if (figurSpeichern(Kreis, {Elementzelle::einfach(k.start.x()), Elementzelle::einfach(k.start.y()),
                                   Elementzelle::doppelt(abstand(k.start, p)), Elementzelle::ganz(0)}))
            neuesZeichnen();
    } else if (w == werkzeug::rechteck && links) {
        picture1_->vorschauSetzen({});
        if (figurSpeichern(Rechteck, {Elementzelle::einfach(k.start.x()), Elementzelle::einfach(k.start.y()), Elementzelle::einfach(p.x()),
                                      Elementzelle::einfach(p.y())}))
            neuesZeichnen();
    } else if (w == werkzeug::radieren && links) {
        picture1_->vorschauSetzen({});
        const QPointF alt = k.letzter;
        // On release the eraser stores one more square at the last moved point, not at the release
        // point.
        if (figurSpeichern(Radierquadrat, {Elementzelle::einfach(alt.x()), Elementzelle::einfach(alt.y())}))
            neuesZeichnen();
        picture1_->setCursor(Qt::CrossCursor);
    } else if (w == werkzeug::messen && knopf != 0) {
        picture1_->vorschauSetzen({});
        picture1_->resteAnhaengen({ringBand(k.start)});
    } else if ((w == werkzeug::zirkel1 && links) || (w == werkzeug::winkel1 && (links || rechts))) {
        k.letzter = p;
        k.werkzeugWort = w == werkzeug::zirkel1 ? werkzeug::zirkel2 : werkzeug::winkel2;
        k.radius = abstand(k.start, k.letzter);
        k.startWinkel = polarWinkel(k.start, k.letzter);
        picture1_->vorschauSetzen({});
        picture1_->resteAnhaengen({ringBand(k.letzter)});
        k.ersterPunkt = k.letzter;
        labels_[3]->setText((w == werkzeug::zirkel1 ? QStringLiteral("r= ") : QStringLiteral("l= "))
                            + laengeText(brettabstand(k.start, k.letzter)));
    } else if (w == werkzeug::zirkel2 && (links || rechts)) {
        // The arc ends here. The word returns to zirkel1 for the next arc, and the end angle comes
        // from k.letzter, the last moved point, not the release position.
        k.werkzeugWort = werkzeug::zirkel1;
        const double e = polarWinkel(k.start, k.letzter);
        picture1_->vorschauSetzen({});
        picture1_->resteEntfernen(k.ersterPunkt);
        picture1_->resteAnhaengen({ringBand(k.start)});
        // Left stores start angle to end angle and right stores end to start, matching the
        // preview. The marker at the first point is replaced by one at the centre.
        const double von = links ? k.startWinkel : e;
        const double bis = links ? e : k.startWinkel;
        if (figurSpeichern(Bogen, {Elementzelle::einfach(k.start.x()), Elementzelle::einfach(k.start.y()), Elementzelle::doppelt(k.radius),
                                   Elementzelle::doppelt(von), Elementzelle::doppelt(bis)}))
            neuesZeichnen();
    } else if (w == werkzeug::winkel2 && (links || rechts)) {
        k.werkzeugWort = werkzeug::winkel1;
        // If the end point lies straight above or below the vertex, its x is moved 0.01 to the
        // left and cut to float precision like the other stored coordinates.
        if (k.letzter.x() == k.start.x())
            k.letzter.setX(double(float(k.letzter.x() - 0.01)));
        picture1_->vorschauSetzen({});
        picture1_->resteEntfernen(k.ersterPunkt);
        picture1_->resteAnhaengen({ringBand(k.start)});
        // An angle needs six values. Five go through figurAnhaengen; the first point's y is
        // written afterwards as field 10 of the new element i.
        const int i = k.figurAnhaengen(Winkelelement,
                                       {Elementzelle::einfach(k.start.x()), Elementzelle::einfach(k.start.y()),
                                        Elementzelle::einfach(k.letzter.x()), Elementzelle::einfach(k.letzter.y()),
                                        Elementzelle::einfach(k.ersterPunkt.x())},
                                       stift_);
        if (i == 0) {
            labels_[3]->setText(tabelleVollText());
        } else {
            k.setzen(i, 10, Elementzelle::einfach(k.ersterPunkt.y()));
            schrittZeigen();
            neuesZeichnen();
        }
    } else if (w == werkzeug::text && knopf != 0) {
        k.start = p;
        // The release sets the insertion point. In TeX mode the line editor opens with its
        // top-left 0.65 units above the click; otherwise the board takes focus so that typed keys
        // reach tasteDruecken.
        if (option(2)->isChecked()) {
            const QPointF oben = picture1_->nachGeraet(QPointF(p.x(), p.y() + 0.65));
            text4_->move(int(std::lround(oben.x())), int(std::lround(oben.y())));
            text4_->show();
            text4_->raise();
            text4_->setFocus();
        } else {
            picture1_->setFocus();
        }
    }
}

void Form53::tasteDruecken(int code)
{
    Konstruktion& k = konstruktion();
    // Each typed key becomes one text element at k.start, and the insertion point then moves one
    // character width to the right.
    if (laeuft_ || k.werkzeugWort != werkzeug::text)
        return;
    const int h = hscroll2_->value();
    const Feldzahl schrift = feldzahl(text2_, politik::zahl);
    if (!schrift.gelesen()) {
        labels_[3]->setText(schrift.meldung());
        return;
    }
    // The font size is scaled by zoom: size 6 at zoom value 1400 gives 12. Field 5 divides it back
    // (F / h × 700 = 6), so the stored size does not depend on zoom.
    const double groesse = schrift.wert() * h / 700.0;
    // The test !(groesse > 0) also rejects a NaN result.
    if (!(groesse > 0) || groesse > 2000) {
        labels_[3]->setText(englischeOberflaeche() ? QStringLiteral("No valid font size")
                                                   : QString::fromUtf8("Keine gültige Schriftgröße"));
        return;
    }
    const int kursiv = checks_[1]->isChecked() ? -1 : 0;
    const int fett = checks_[2]->isChecked() ? -1 : 0;
    const int unter = checks_[3]->isChecked() ? -1 : 0;
    // Each flag is −1 when on. stilcode packs them as hundreds, tens and ones, so italic plus
    // underline gives −101.
    const int stilcode = kursiv * 100 + fett * 10 + unter;
    const double F = groesse;
    const double x = k.start.x();
    // The baseline lies 1.2 × F / 25 units above the click, scaled back by 700 / h. For F 12 and h
    // 1400 that is 0.576 × 0.5 = 0.288.
    const double y = k.start.y() + 700.0 * (1.2 * F / 25) / h;
    const int i = k.neuesElement();
    if (i == 0) {
        labels_[3]->setText(tabelleVollText());
        return;
    }
    k.setzen(i, 1, Elementzelle::ganz(Textelement));
    k.setzen(i, 2, Elementzelle::einfach(x));
    k.setzen(i, 3, Elementzelle::einfach(y));
    k.setzen(i, 4, Elementzelle::ganz(code));
    k.setzen(i, 5, Elementzelle::doppelt(F / h * 700));
    k.setzen(i, 6, Elementzelle::ganz(checks_[1]->isChecked() ? 1 : 0));
    k.setzen(i, 7, Elementzelle::ganz(stift_.farbe));
    k.setzen(i, 8, Elementzelle::ganz(stift_.breite));
    k.setzen(i, 9, Elementzelle::ganz(stift_.stil));
    k.setzen(i, 10, Elementzelle::ganz(stilcode));
    Stift s = stift_;
    Zeichenvorgaben v = vorgaben();
    v.texModus = false; // the character just typed shows as typed
    elementZeichnen(k, i, *canvas_, v, s);
    // The advance is F / 20 × 0.66667 × 700 / h, kept at float precision. For F 12 and h 1400 it
    // is 0.6 × 0.66667 × 0.5 ≈ 0.2.
    k.start.setX(double(float(k.start.x() + F / 20 * 0.66667 / h * 700)));
    schrittZeigen();
}

void Form53::text4Enter()
{
    Konstruktion& k = konstruktion();
    if (laeuft_)
        return;
    // The whole line typed in TeX mode becomes one element, stored as text in field 10 and placed
    // 0.1 right of and 0.55 above the click.
    const int i = k.neuesElement();
    if (i == 0) {
        labels_[3]->setText(tabelleVollText());
        return;
    }
    k.setzen(i, 1, Elementzelle::ganz(Textelement));
    k.setzen(i, 2, Elementzelle::einfach(k.start.x() + 0.1));
    k.setzen(i, 3, Elementzelle::einfach(k.start.y() + 0.55));
    k.setzen(i, 10, Elementzelle::alsText(text4_->text()));
    Schrift s = vorgaben().text4;
    s.fett = true;
    // The text is drawn bold in the editor's font at the stored coordinates read back from the
    // element, so the picture matches what a replay draws.
    canvas_->text(QPointF(k.wert(i, 2), k.wert(i, 3)), text4_->text(), s, Qt::black);
    text4_->clear();
    text4_->hide();
    schrittZeigen();
}

// ---------------------------------------------------------------------------
// Redraw, zoom and scrolling

Zeichenvorgaben Form53::vorgaben() const
{
    // Each setting has a fallback for when its control does not exist yet: zoom 700, font size 10,
    // canvas width 467 pixels.
    Zeichenvorgaben v;
    v.texModus = optionen_[2] && optionen_[2]->isChecked();
    v.hscroll2 = hscroll2_ ? hscroll2_->value() : 700;
    const QFont f = text4_ ? text4_->font() : QFont();
    v.text4.name = f.family();
    v.text4.groesse = f.pointSizeF() > 0 ? f.pointSizeF() : 10;
    v.text4.fett = true;
    const int px = canvas_ ? canvas_->groesse().width() : 467;
    // punktLaenge is two pixels in board units. At 467 pixels that is 40 / 467 ≈ 0.0857; an empty
    // canvas gets 0.05.
    v.punktLaenge = px > 0 ? 2.0 * 20.0 / px : 0.05;
    return v;
}

void Form53::brettLeeren()
{
    // Clears canvas and overlays and resets the drawing pen to the user's pen, so a replay from
    // element 1 starts with the same pen each time.
    canvas_->loeschen();
    picture1_->ueberlagerungLeeren();
    zeichenStift_ = stift_;
}

void Form53::zeichnenBereich(int von, int bis)
{
    // Draws elements von..bis with zeichenStift_. Elements may change that pen, and the change
    // carries over to the next call.
    elementeZeichnen(konstruktion(), *canvas_, von, bis, vorgaben(), zeichenStift_);
}

void Form53::zeichnen(int anzahl, int ar)
{
    // ar equal to 1 clears the board first; any other value draws over the current picture. Either
    // way the replay starts at element 1 with the user's pen.
    if (ar == 1)
        brettLeeren();
    zeichenStift_ = stift_;
    zeichnenBereich(1, anzahl);
}

void Form53::ZeichnenSvg(int anzahl, int ar)
{
    (void)ar;
    RenderZustand& r = renderZustand();
    // Appends SVG output for the first anzahl elements to the shared buffer, at the scale
    // svgAufbauen set.
    konstruktionSvgElemente(konstruktion(), anzahl, r.svgMassstab, vorgaben(), r.svgPuffer);
}

void Form53::zoomSetzen(int h)
{
    if (laeuft_)
        return;
    Konstruktion& k = konstruktion();
    picture1_->move(0, 0);
    {
        // The scrollbars are reset with their signals blocked, so bildlaufSetzen does not move the
        // board in the middle of the change.
        const QSignalBlocker b1(hscroll1_), b2(vscroll1_);
        hscroll1_->setValue(0);
        vscroll1_->setValue(0);
    }
    // The board becomes h × 10 twips square, so 700 gives the starting 7000 twips. The zoom factor
    // is h / 700, and the width label shows 20 × zoom: h 1400 gives "Breite: 40.0".
    const int px = std::max(1, twipsZuPixel(h * 10.0));
    canvas_->groesseSetzen(QSize(px, px));
    picture1_->resize(px, px);
    k.zoomFaktor = h / 700.0;
    const Rechenwert zoom = Rechenwert::exakt(h) / 700;
    labels_[18]->setText(QStringLiteral("Breite: ") + ergebnisText(20 * zoom, Ergebnismuster::muster("#0.0")).gezeigt);
    canvas_->massstabSetzen(Massstab{0, 20, 20, 0});
    // A new canvas size needs a full replay of every element at the new pixel scale.
    brettLeeren();
    zeichnen(k.elementAnzahl, 0);
    bildlaufAnordnen();
    labels_[19]->setText(QStringLiteral("Zoom: ") + ergebnisText(zoom, Ergebnismuster::muster("##0.00")).gezeigt);
}

void Form53::bildlaufAnordnen()
{
    const int w = picture20_->width(), t = picture20_->height();
    const int sb = twipsZuPixel(285);
    // A scrollbar appears only for an axis where the board is larger than its frame; the corner
    // button appears with either.
    const bool hZeigen = picture1_->width() > w;
    const bool vZeigen = picture1_->height() > t;
    hscroll1_->setVisible(hZeigen);
    vscroll1_->setVisible(vZeigen);
    command16_->setVisible(hZeigen || vZeigen);
    vscroll1_->setGeometry(w - sb, 0, sb, t - sb);
    hscroll1_->setGeometry(0, t - sb, w - sb, sb);
    command16_->setGeometry(w - sb, t - sb, sb, sb);
    // Raising keeps the bars above the board, and then the file panel, when open, above
    // everything.
    for (QWidget* x : {static_cast<QWidget*>(hscroll1_), static_cast<QWidget*>(vscroll1_),
                       static_cast<QWidget*>(command16_)})
        x->raise();
    if (picture8_->isVisible())
        picture8_->raise();
}

void Form53::bildlaufSetzen()
{
    const int w = picture20_->width(), t = picture20_->height();
    const int sb = twipsZuPixel(285);
    const int gx = vscroll1_->isVisible() ? 0 : twipsZuPixel(255);
    const int gy = hscroll1_->isVisible() ? 0 : twipsZuPixel(225);
    // The scroll values are percentages of the overhang. With a frame 470 wide, sb 19, a board 940
    // wide and value 50: 50 × (451 − 940) / 100 = −244. gx and gy add room when the other bar is
    // hidden.
    const int links = hscroll1_->value() * (w - sb + gx - picture1_->width()) / 100;
    const int oben = vscroll1_->value() * (t - twipsZuPixel(235) + gy - picture1_->height()) / 100;
    // min with 0 keeps the board from moving right of or below the frame's origin.
    picture1_->move(std::min(0, links), std::min(0, oben));
}

// ---------------------------------------------------------------------------
// Steps and animations

void Form53::loeschen()
{
    if (laeuft_)
        return;
    Konstruktion& k = konstruktion();
    brettLeeren();
    // Setting both counters to 0 forgets all elements.
    k.schritt = 0;
    k.elementAnzahl = 0;
    labels_[4]->setText(QStringLiteral("0"));
    picture1_->setCursor(Qt::CrossCursor);
}

void Form53::schrittVor()
{
    Konstruktion& k = konstruktion();
    // Stepping forward stops at elementAnzahl.
    if (laeuft_ || k.schritt >= k.elementAnzahl)
        return;
    ++k.schritt;
    // Drawing the new element over the picture of 1..schritt-1 gives the
    // picture of 1..schritt (text drawn twice would thicken).
    zeichnenBereich(k.schritt, k.schritt);
    schrittZeigen();
}

void Form53::schrittZurueck()
{
    Konstruktion& k = konstruktion();
    if (laeuft_ || k.schritt <= 0)
        return;
    --k.schritt;
    // Drawing cannot be undone, so a step back replays elements 1..schritt on a cleared board.
    zeichnen(k.schritt, 1);
    schrittZeigen();
}

void Form53::laufSperren(bool an)
{
    laeuft_ = an;
    // During a run the step, animation, load, clear, save and delete buttons are disabled, and so
    // is the zoom bar. Empty slots are skipped.
    for (int n : {5, 6, 8, 9, 14, 3, 11, 12})
        if (knoepfe_[size_t(n)])
            knoepfe_[size_t(n)]->setEnabled(!an);
    hscroll2_->setEnabled(!an);
}

void Form53::animation(bool vor)
{
    if (laeuft_)
        return;
    // The pause is read whole ("1/2" is half a second); an empty box or a
    // negative pause is no pause, and more than a day (a number beyond the
    // range included) a day (pauseBegrenzen); a text that is no number is
    // named and nothing runs.
    double p = 0;
    // A pause that cannot be read is reported in a message and nothing runs; the window stays
    // unlocked.
    if (const Feldzahl f = feldzahl(text3_, politik::fenstertitelLeerIstNullBisUnendlich); f.gelesen())
        p = pauseBegrenzen(f.wert());
    else {
        f.melden(this);
        return;
    }
    Konstruktion& k = konstruktion();
    laufSperren(true);
    Konstruktionswiedergabe w;
    // Handling events during the run keeps the window responsive and lets Abbrechen set the stop
    // flag.
    w.nachrichten = [] { QCoreApplication::processEvents(QEventLoop::AllEvents); };
    w.anzeigen = [this](int s) {
        labels_[4]->setText(ganzTextMitBlank(s));
        // repaint draws the step label at once instead of waiting for the event loop.
        labels_[4]->repaint();
    };
    w.brettLeeren = [this] { brettLeeren(); };
    // Backwards every step shows the picture of 1..k: it starts from the
    // nearest picture kept on the way there instead of from element 1.
    struct Marke {
        int k;
        QImage bild;
        Stift stift;
    };
    std::vector<Marke> marken;
    // Forward calls and calls starting past element 1 draw directly. Backward from element 1, the
    // first call draws everything once, keeping snapshots; later calls restore the nearest
    // snapshot at or below bis and draw only the rest.
    w.zeichnen = [this, vor, &marken](int von, int bis) {
        if (von <= 1)
            zeichenStift_ = stift_;
        if (vor || von > 1) {
            zeichnenBereich(von, bis);
            return;
        }
        if (marken.empty()) {
            const qsizetype bytes = std::max<qsizetype>(1, canvas_->bild().sizeInBytes());
            // Snapshots share about 64 MiB, clamped to 2..64. A 1 MiB image allows 64; with 200
            // elements the spacing is ceil(200 / 64) = 4, giving snapshots at 0, 4, 8 … 200. A
            // later bis of 50 restores 48 and draws 49..50.
            const int hoechstens = int(std::clamp<qsizetype>((64LL << 20) / bytes, 2, 64));
            const int abstand = std::max(1, (bis + hoechstens - 1) / hoechstens);
            marken.push_back({0, canvas_->bild(), zeichenStift_});
            for (int a = 1; a <= bis; a += abstand) {
                const int e = std::min(bis, a + abstand - 1);
                zeichnenBereich(a, e);
                marken.push_back({e, canvas_->bild(), zeichenStift_});
            }
            return;
        }
        const Marke* m = &marken.front();
        for (const Marke& x : marken)
            if (x.k <= bis)
                m = &x;
        canvas_->bildWiederherstellen(m->bild);
        zeichenStift_ = m->stift;
        zeichnenBereich(m->k + 1, bis);
    };
    if (vor)
        animationVorwaerts(k, p, w);
    else
        animationRueckwaerts(k, p, w);
    // The lock is lifted only after the playback functions return, which is also the end of the
    // snapshots' lifetime.
    laufSperren(false);
    schrittZeigen();
    if (schliessenNachLauf_) {
        schliessenNachLauf_ = false;
        // A close requested during the run happens now, queued so that this call returns first.
        QTimer::singleShot(0, this, [this] { fensterSchliessen(this); });
    }
}

void Form53::animationVor()
{
    animation(true);
}

void Form53::animationZurueck()
{
    animation(false);
}

void Form53::abbrechen()
{
    // Sets the flag the playback checks. closeEvent sets the same flag.
    konstruktion().animationsStopp = 1;
}

bool Form53::eventFilter(QObject* objekt, QEvent* e)
{
    if (objekt == text4_ && e->type() == QEvent::KeyPress) {
        const int taste = static_cast<QKeyEvent*>(e)->key();
        // Enter and Return in the line editor store the line and are consumed. All other keys pass
        // through.
        if (taste == Qt::Key_Return || taste == Qt::Key_Enter) {
            text4Enter();
            return true;
        }
    }
    return QWidget::eventFilter(objekt, e);
}

void Form53::closeEvent(QCloseEvent* e)
{
    if (laeuft_) {
        // The run ends at its next look at the stop flag; the window closes then.
        konstruktion().animationsStopp = 1;
        schliessenNachLauf_ = true;
        // The event is ignored, so the window stays open until animation closes it.
        e->ignore();
        return;
    }
    QWidget::closeEvent(e);
}

// ---------------------------------------------------------------------------
// Files

QString Form53::dateipfad(const QString& endung) const
{
    QString name = text7()->text();
    // Everything from the first dot on is dropped, so "bild.alt.kst" becomes "bild" plus the given
    // extension.
    const int punkt = name.indexOf(QLatin1Char('.'));
    if (punkt >= 0)
        name = name.left(punkt);
    return QDir(listen_->ordner()).filePath(name + endung);
}

void Form53::melden(const QString& titel, const QString& text)
{
    warnen(this, titel, text);
}

void Form53::svgAufbauen(double m, const char* version)
{
    RenderZustand& r = renderZustand();
    r.svgMassstab = m;
    konstruktionSvg(konstruktion(), r.svgMassstab, version, vorgaben(), r.svgPuffer);
}

bool Form53::svgDateiSchreiben(const QString& pfad, const QString& name)
{
    // The SVG text gets a final CRLF. A failed write shows a save error naming the file and
    // returns false.
    const std::string text = renderZustand().svgPuffer.text() + "\r\n";
    const Dateigrund g = dateiSchreiben(pfad, text);
    if (g != Dateigrund::Keiner) {
        const Dateimeldung m = speichernFehlerMeldung(name, dateigrundText(g), englischeOberflaeche());
        melden(m.titel, m.text);
        return false;
    }
    return true;
}

void Form53::speichern()
{
    const bool englisch = englischeOberflaeche();
    QString stamm = text7()->text();
    if (stamm.indexOf(QLatin1Char('.')) >= 0)
        stamm = stamm.left(stamm.indexOf(QLatin1Char('.')));
    // The extension follows the chosen format option, kst by default.
    const QString endung = optionen_[5]->isChecked()   ? QStringLiteral(".bmp")
                           : optionen_[3]->isChecked() ? QStringLiteral(".svg")
                                                       : QStringLiteral(".kst");
    const QString name = stamm + endung;
    // An empty stem, or a name that einzelnerName rejects, stops the save with a message before
    // any file is touched.
    if (stamm.trimmed().isEmpty() || !einzelnerName(name)) {
        const Dateimeldung m = ungueltigerNameMeldung(stamm, name, englisch);
        melden(m.titel, m.text);
        return;
    }
    if (endung == QLatin1String(".kst")) {
        // The file is 8-bit text: a typed line such as "α = 30°" would come
        // back as "? = 30°".
        const Konstruktion& k = konstruktion();
        QString alles;
        // Every text field of every element is collected, so all characters the file cannot hold
        // are named in a single message.
        for (int i = 1; i <= k.elementAnzahl; ++i)
            for (int f = 1; f <= elementFelder; ++f)
                if (k.feld(i, f).art == Elementzelle::Art::Text)
                    alles += k.feld(i, f).text;
        if (const QString fremd = nichtSpeicherbareZeichen(alles); !fremd.isEmpty()) {
            const Dateimeldung m = speichernFehlerMeldung(name, nichtSpeicherbarGrund(fremd, englisch), englisch);
            melden(m.titel, m.text);
            return;
        }
    }
    const QString pfad = dateipfad(endung);
    // An existing file is kept unless the user answers yes.
    if (!ueberschreibenErlaubt(pfad, name,
                               [this](const QString& t, const QString& text) { return frageJaNein(this, t, text); }))
        return;
    Dateigrund g = Dateigrund::Keiner;
    if (optionen_[5]->isChecked()) {
        QByteArray daten;
        QBuffer puffer(&daten);
        // The BMP is encoded in memory first, and an encoding failure is reported as a write
        // error. The overlays are not part of the canvas image, so they do not appear in the file.
        if (!puffer.open(QIODevice::WriteOnly) || !canvas_->bild().save(&puffer, "BMP"))
            g = Dateigrund::SchreibfehlerAnderer;
        else
            g = dateiSchreiben(pfad, std::string_view(daten.constData(), size_t(daten.size())));
    } else if (optionen_[3]->isChecked()) {
        // SVG is written at scale 20 and returns here, with a beep on success; its errors are
        // reported by svgDateiSchreiben.
        svgAufbauen(20, "6 0");
        if (svgDateiSchreiben(pfad, name))
            piepen();
        return;
    } else {
        g = dateiSchreiben(pfad, konstruktionsdateiText(konstruktion()));
    }
    if (g != Dateigrund::Keiner) {
        const Dateimeldung m = speichernFehlerMeldung(name, dateigrundText(g), englisch);
        melden(m.titel, m.text);
    }
}

void Form53::laden()
{
    if (laeuft_)
        return;
    // Only names that ladename accepts for .kst are loaded. Otherwise the box shows a hint in
    // place of the name.
    if (!ladename(text7()->text(), QStringLiteral(".kst"))) {
        text7()->setText(englischeOberflaeche() ? QStringLiteral("Only for *.kst!")
                                                : QString::fromUtf8("Nur für *.kst möglich!"));
        // Read from its start, wider than the box as it is.
        text7()->setCursorPosition(0);
        text7()->repaint();
        return;
    }
    const QString pfad = dateipfad(QStringLiteral(".kst"));
    std::vector<std::string> zeilen;
    Konstruktion& k = konstruktion();
    // Lines are read up to konstruktionsdateiGrenze. A read that succeeds but cannot be parsed is
    // reported as damaged.
    Dateigrund g = zeilenLesen(pfad, konstruktionsdateiGrenze(), zeilen);
    if (g == Dateigrund::Keiner && !konstruktionsdateiLesen(zeilen, k))
        g = Dateigrund::Beschaedigt;
    if (g != Dateigrund::Keiner) {
        const bool englisch = englischeOberflaeche();
        const Dateimeldung m = ladenFehlerMeldung(QFileInfo(pfad).fileName(), dateigrundText(g, englisch), englisch);
        nachricht(this, QMessageBox::Warning, m.titel, m.text);
        return;
    }
    // After a successful load the board is cleared and every element replayed; the step label
    // shows the step as the file set it.
    brettLeeren();
    schrittZeigen();
    zeichnen(k.elementAnzahl, 0);
    picture1_->update();
}

void Form53::dateiLoeschen()
{
    const QString name = text7()->text();
    // Only a single name (as einzelnerName decides) that names an existing regular file is
    // deleted. There is no question first, and a failed remove is not reported.
    if (!einzelnerName(name))
        return;
    const QString pfad = QDir(listen_->ordner()).filePath(name);
    if (QFileInfo(pfad).isFile())
        QFile::remove(pfad);
}

void Form53::svgScript()
{
    // Scale 37.8 times the zoom factor. The file goes to tmpkst.svg in the working folder and
    // vistrel is started on it; a failed start is reported.
    svgAufbauen(37.8 * konstruktion().zoomFaktor, "5 4");
    if (!svgDateiSchreiben(imArbeitsordner(QStringLiteral("tmpkst.svg")), QStringLiteral("tmpkst.svg")))
        return;
    if (!programmStarten(QStringLiteral("vistrel"), {QStringLiteral("tmpkst.svg")}))
        melden(QStringLiteral("SVG"), englischeOberflaeche()
                                          ? QStringLiteral("The program vistrel could not be started.")
                                          : QStringLiteral("Das Programm vistrel konnte nicht gestartet werden."));
}

void Form53::svgAnsicht()
{
    // Same scale as the script, with a different version argument. tmp.svg is opened with the
    // system's default handler.
    svgAufbauen(37.8 * konstruktion().zoomFaktor, "6 1");
    const QString pfad = imArbeitsordner(QStringLiteral("tmp.svg"));
    if (svgDateiSchreiben(pfad, QStringLiteral("tmp.svg")))
        dokumentOeffnen(pfad);
}

void Form53::texScript()
{
    texTextZeigen(konstruktionTex(konstruktion()));
}

void Form53::drucken()
{
    std::unique_ptr<Druckjob> job = druckjobOderMeldung(this);
    // Without a print job nothing is printed; druckjobOderMeldung decides on any message.
    if (!job)
        return;
    konstruktionDrucken(konstruktion(), job->canvas(), vorgaben());
}

void Form53::bmpKopieren()
{
    // Only the canvas image goes to the clipboard, without overlays.
    QApplication::clipboard()->clear();
    QApplication::clipboard()->setImage(canvas_->bild());
}

} // namespace kx

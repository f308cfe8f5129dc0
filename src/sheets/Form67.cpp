/*
 * The "Zeichnen" tool window. Its buttons pick a tool, a target sheet among the open sheets 1..4,
 * a palette colour, a line width and a font size. druecken, bewegen, loslassen and taste take the
 * mouse and key events of sheet n. They record shape records into that sheet's object list through
 * Budgeteintrag, draw them with FigurZeichnen or TextzeichenZeichnen, and show rubber bands while
 * dragging. Each sheet's Blattstand in staende_ keeps what Löschen and Rückgängig need: the
 * picture and object count from when it became the target, and those from before the last step.
 * zielfenster refreshes that state whenever the sheet's window or list has changed since.
 */
#include "sheets/Form67.h"

#include "common/Cp1252.h"
#include "common/Zahlformat.h"
#include "render/Ausgabeziele.h"
#include "render/Canvas.h"
#include "render/Figur.h"
#include "render/Textzeichen.h"
#include "sheets/BlattNeuZeichnen.h"
#include "sheets/Blattkosten.h"
#include "sheets/Blattsicht.h"
#include "sheets/Plotprozeduren.h"
#include "shell/Fensterhilfen.h"
#include "shell/Fensterregister.h"
#include "shell/Hauptfenster.h"
#include "shell/Kleinfenster.h"
#include "shell/Piepser.h"
#include "shell/ShellZustand.h"
#include "shell/Zahlfeld.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>

namespace kx {

namespace {

// The tools: keyword, caption, name in Label3, quick-info, button.
struct Werkzeug {
    // Keyword stored in blattZustand().modus and compared by the stroke handlers.
    const char* modus;
    const char* knopf;
    const char* name;
    const char* hinweis;
    // Number in the button's object name "Command<n>" and its index in commands_.
    int command;
};
// Laid out two per row in this order, so the seventh tool sits at row 3, column 0 and leaves row
// 3, column 1 for Label3.
constexpr Werkzeug werkzeuge[] = {
    {"GERADE", "&Gerade", "Gerade", "Zeichnen einer Geraden", 10},
    {"LINIE", "&Linie", "Linie", "Zeichnen einer Freihandlinie", 9},
    {"KREIS", "&Kreis", "Kreis", "Zeichnen eines Kreises", 8},
    {"RECHTECK", "&Rechteck", "Rechteck", "zeichnet ein Rechteck", 6},
    {"FLÄCHE", "&Fläche", "Fläche", "zeichnet ein gefülltes Rechteck", 5},
    {"RADIEREN", "&Radieren", "Radieren", "Radiergummi für Korrekturen", 3},
    {"TEXT", "&Text", "Text", "ermöglicht Texteingabe", 2},
};

// Linear search by keyword. A mode that is no tool, such as "LEER" set on closing, gives nullptr,
// and the stroke handlers then do nothing.
const Werkzeug* werkzeugVon(const QString& modus)
{
    for (const Werkzeug& w : werkzeuge)
        if (modus == QString::fromUtf8(w.modus))
            return &w;
    return nullptr;
}

// Typed widths and font sizes that the pictures can take.
constexpr double breiteMax = 100;
// Upper bounds for typed values. They are wider than the scroll bars' ranges of 1..20 and 1..72,
// so a typed 100 or 200 is still accepted.
constexpr double schriftMax = 200;

// A NaN from an unreadable box fails isfinite. Example: 0 and 100.5 are refused, 100 passes.
bool breiteTauglich(double b) { return std::isfinite(b) && b > 0 && b <= breiteMax; }
bool schriftTauglich(double g) { return std::isfinite(g) && g > 0 && g <= schriftMax; }

// Inside the frame of a sheet with size steps ex, ey.
bool drinnen(double x, double y, int ex, int ey)
{
    // Strict bounds, so the edge itself is outside. With ex = ey = 0, x must lie in (124, 637) and
    // y in (29, 451). Each size step widens every side by 30, so ex = 1 gives x in (94, 667).
    return 124 - 30.0 * ex < x && x < 637 + 30.0 * ex && 29 - 30.0 * ey < y && y < 451 + 30.0 * ey;
}

// Where the eraser records while moving: sheets 3 and 4 keep three pixels
// more from the left and top edges.
bool radierbar(int n, double x, double y, int ex, int ey)
{
    // The right and bottom limits (635, 450) are also tighter than drinnen's (637, 451). Example
    // with ex = 0: sheet 3 erases only at x > 127, sheet 1 already at x > 124.
    const double links = (n >= 3 ? 127 : 124) - 30.0 * ex;
    const double oben = (n >= 3 ? 32 : 29) - 30.0 * ey;
    return links < x && x < 635 + 30.0 * ex && oben < y && y < 450 + 30.0 * ey;
}

// Enters a shape record into sheet n: the first point, fields 6 and 7, the
// palette entry, the line width and the size steps. False when the sheet
// takes no more records. A shape costs a redraw one shape, so the sheet's
// budget always has room for it.
bool figurAufzeichnen(int n, const QString& art, QPointF a, double f6, double f7, double breite, int ex, int ey,
                      int farbe)
{
    // anhaengenWennImBudget passes the new record's index k to the lambda and returns it; a result
    // above 0 means the record was entered.
    Budgeteintrag eintrag;
    return eintrag.anhaengenWennImBudget(n, art, [&](int k) {
        BlattObjekte& t = blattZustand().blattObjekte;
        // Fields 4 and 5 hold the first point, 8 the palette entry, 9 the width, 10 and 11 the
        // size steps.
        const std::pair<int, Zelle> felder[] = {{4, a.x()}, {5, a.y()},     {6, f6},  {7, f7},
                                                {8, farbe}, {9, breite},    {10, ex}, {11, ey}};
        for (const auto& [f, wert] : felder)
            t.setzen(n, k, f, wert);
    }) > 0;
}

// A circle from the press point a to the point p on a picture for size
// steps ex, ey: the aspect that keeps it round in the picture's user scale
// (at least 1), the radius as recorded, and whether the circle lies inside
// the frame.
struct Kreismass {
    // m is at least 1 and is recorded in field 7. r is m times the screen distance and is recorded
    // in field 6.
    double m = 1;
    double r = 0;
    bool drinnen = false;
};

Kreismass kreismass(const BildCanvas& c, QPointF a, QPointF p, int ex, int ey)
{
    const QSize g = c.groesse();
    // Example: a 500 by 400 canvas with ex = ey = 0 gives 400/500 * 17/14 ≈ 0.97, so m = 1. A
    // zero-width canvas gives 1.
    const double as = g.width() > 0 ? double(g.height()) / g.width() * (17 + 2.0 * ex) / (14 + 2.0 * ey) : 1;
    Kreismass k;
    k.m = as < 1 ? 1 : as;
    // The inside test uses the unscaled distance d, not r. Example: a = (300, 200), p = (330, 240)
    // gives d = 50; 250 > 124, 350 < 637, 150 > 29 and 250 < 451, so the circle is inside.
    const double d = std::hypot(p.x() - a.x(), p.y() - a.y());
    k.r = k.m * d;
    k.drinnen = a.x() - d > 124 - 30.0 * ex && a.x() + d < 637 + 30.0 * ex && a.y() - d > 29 - 30.0 * ey &&
                a.y() + d < 451 + 30.0 * ey;
    return k;
}

// A colour box of the palette.
class Farbfeld : public QWidget {
public:
    // Fixed 16 by 16 box. With an empty klick, a press does nothing.
    Farbfeld(QColor farbe, std::function<void()> klick, QWidget* eltern)
        : QWidget(eltern), farbe_(farbe), klick_(std::move(klick))
    {
        setFixedSize(16, 16);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), farbe_);
        p.setPen(Qt::darkGray);
        // The rectangle is shrunk by one pixel so its right and bottom lines stay inside the
        // widget.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    void mousePressEvent(QMouseEvent* e) override
    {
        if (e->button() == Qt::LeftButton && klick_)
            klick_();
    }

private:
    QColor farbe_;
    std::function<void()> klick_;
};

// The sample line Linie1 in the chosen colour.
class Musterlinie : public QWidget {
public:
    explicit Musterlinie(QWidget* eltern) : QWidget(eltern) { setFixedHeight(12); }
    // Set directly by Form67; the caller must call update() for the change to show, as
    // farbeWaehlen does.
    QColor farbe = Qt::black;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        // A 3-pixel line, inset 6 pixels from each side, across the middle.
        p.setPen(QPen(farbe, 3));
        p.drawLine(6, height() / 2, width() - 7, height() / 2);
    }
};

QColor werkzeugfarbe(int i)
{
    // werkzeugFarbe yields an optional; an entry without a colour shows as black.
    const auto c = werkzeugFarbe(i);
    return c ? *c : QColor(Qt::black);
}

} // namespace

// ---------------------------------------------------------------------------

Form67::Form67(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form67"));
    setWindowTitle(QStringLiteral("Zeichnen"));
    BlattZustand& z = blattZustand();

    auto* haupt = new QVBoxLayout(this);
    haupt->setContentsMargins(6, 6, 6, 6);
    haupt->setSpacing(4);

    // Stores each button at commands_[nr]. The tool numbers with 4, 1 and 7 fill every index 1..10
    // that command() hands out.
    auto knopf = [this](int nr, const QString& text, const QString& hinweis) {
        auto* k = new QPushButton(text, this);
        k->setObjectName(QStringLiteral("Command%1").arg(nr));
        quickInfoAnbinden(k, hinweis);
        commands_[size_t(nr)] = k;
        return k;
    };

    // The seven tools and the name of the chosen one.
    auto* raster = new QGridLayout;
    raster->setSpacing(2);
    int i = 0;
    // i / 2 gives the row and i % 2 the column.
    for (const Werkzeug& w : werkzeuge) {
        QPushButton* k = knopf(w.command, QString::fromUtf8(w.knopf), QString::fromUtf8(w.hinweis));
        const QString modus = QString::fromUtf8(w.modus);
        connect(k, &QPushButton::clicked, this, [this, modus] { werkzeugWaehlen(modus); });
        raster->addWidget(k, i / 2, i % 2);
        ++i;
    }
    label3_ = new QLabel(QStringLiteral("Modus"), this);
    label3_->setObjectName(QStringLiteral("Label3"));
    label3_->setAlignment(Qt::AlignCenter);
    label3_->setFrameShape(QFrame::Panel);
    label3_->setFrameShadow(QFrame::Sunken);
    raster->addWidget(label3_, 3, 1);
    haupt->addLayout(raster);

    // The target sheet.
    frame1_ = new QGroupBox(QStringLiteral("Zeichnenfenster"), this);
    frame1_->setObjectName(QStringLiteral("Frame1"));
    quickInfoAnbinden(frame1_, QStringLiteral("wählen Sie das Zeichenfenster aus"));
    auto* optionen = new QHBoxLayout(frame1_);
    optionen->setContentsMargins(6, 2, 6, 2);
    for (int n = 1; n <= 4; ++n) {
        auto* o = new QRadioButton(ganzText(n), frame1_);
        o->setObjectName(QStringLiteral("Option%1").arg(n));
        // A click calls zielWerden directly, which resets the sheet's kept state even when it
        // already was the target.
        connect(o, &QRadioButton::clicked, this, [this, n] { zielWerden(n); });
        options_[size_t(n)] = o;
        optionen->addWidget(o);
    }
    haupt->addWidget(frame1_);

    // The palette and the sample line.
    auto* farben = new QGridLayout;
    farben->setSpacing(2);
    // Two rows of 8. Object names Bild2..Bild17, which farbfeld(k) maps back with k - 2.
    for (int k = 0; k < 16; ++k) {
        auto* f = new Farbfeld(werkzeugfarbe(k), [this, k] { farbeWaehlen(k); }, this);
        f->setObjectName(QStringLiteral("Bild%1").arg(k + 2));
        farbfelder_[size_t(k)] = f;
        farben->addWidget(f, k / 8, k % 8);
    }
    haupt->addLayout(farben);
    auto* muster = new Musterlinie(this);
    muster->setObjectName(QStringLiteral("Bild19"));
    // The sample starts in the current drawing colour.
    muster->farbe = werkzeugfarbe(z.zeichenFarbe);
    bild19_ = muster;
    haupt->addWidget(bild19_);

    // Line width and font size.
    auto* werte = new QGridLayout;
    werte->setSpacing(2);
    // Builds a label (Label4 or Label5), a number box (Text1 or Text2) and a bar. The bar starts
    // at the box's text read as a number; moving the bar writes its value into the box as a whole
    // number.
    auto zeile = [&](int r, const char* label, const char* text, const char* balken, int von, int bis,
                     QLineEdit*& feld, QScrollBar*& bar) {
        auto* l = new QLabel(QString::fromUtf8(label), this);
        l->setObjectName(QStringLiteral("Label%1").arg(r == 0 ? 4 : 5));
        feld = new QLineEdit(QString::fromUtf8(text), this);
        feld->setObjectName(r == 0 ? QStringLiteral("Text1") : QStringLiteral("Text2"));
        feld->setMaximumWidth(44);
        alsZahlfeld(feld, feldbeschriftung(QString::fromUtf8(label)));
        bar = new QScrollBar(Qt::Horizontal, this);
        bar->setObjectName(QString::fromUtf8(balken));
        bar->setRange(von, bis);
        // int() truncates: "1" gives 1 and "6" gives 6.
        bar->setValue(int(zahlLesenPunkt(feld->text())));
        werte->addWidget(l, 2 * r, 0);
        werte->addWidget(feld, 2 * r, 1);
        werte->addWidget(bar, 2 * r + 1, 0, 1, 2);
        QLineEdit* f = feld;
        connect(bar, &QScrollBar::valueChanged, this, [f](int v) { f->setText(ganzText(v)); });
    };
    zeile(0, "Strichstärke:", "1", "HBildlauf1", 1, 20, text1_, hBildlauf1_);
    zeile(1, "Schriftgröße:", "6", "HBildlauf2", 1, 72, text2_, hBildlauf2_);
    haupt->addLayout(werte);

    auto* stil = new QHBoxLayout;
    // check1_ is "kursiv" and check2_ is "fett"; taste reads them in that pairing.
    check1_ = new QCheckBox(QStringLiteral("kursiv"), this);
    check1_->setObjectName(QStringLiteral("Check1"));
    check2_ = new QCheckBox(QStringLiteral("fett"), this);
    check2_->setObjectName(QStringLiteral("Check2"));
    stil->addWidget(check1_);
    stil->addWidget(check2_);
    haupt->addLayout(stil);

    // The cursor's coordinates, written by the sheets.
    auto* lage = new QHBoxLayout;
    label1_ = new QLabel(QStringLiteral("x"), this);
    label1_->setObjectName(QStringLiteral("Label1"));
    label2_ = new QLabel(QStringLiteral("y"), this);
    label2_->setObjectName(QStringLiteral("Label2"));
    // Minimum width keeps room for the "x = " readings written in bewegen.
    for (QLabel* l : {label1_, label2_}) {
        l->setMinimumWidth(60);
        lage->addWidget(l);
    }
    haupt->addLayout(lage);

    auto* unten = new QGridLayout;
    unten->setSpacing(2);
    QPushButton* rueck = knopf(4, QStringLiteral("&Rückgängig"), QStringLiteral("macht letzten Zeichenschritt rückgängig"));
    QPushButton* loesch = knopf(1, QStringLiteral("&Löschen"), QStringLiteral("löscht alle Zeichenschritte"));
    QPushButton* zu = knopf(7, QStringLiteral("&Schließen"), QStringLiteral("beendet Programmteil Zeichnen"));
    connect(rueck, &QPushButton::clicked, this, &Form67::rueckgaengig);
    connect(loesch, &QPushButton::clicked, this, &Form67::loeschen);
    // Setting the mode to "LEER" makes werkzeugVon fail, so the stroke handlers stop recording.
    connect(zu, &QPushButton::clicked, this, [this] {
        blattZustand().modus = QStringLiteral("LEER");
        fensterSchliessen(this);
    });
    unten->addWidget(rueck, 0, 0);
    unten->addWidget(loesch, 0, 1);
    unten->addWidget(zu, 1, 0, 1, 2);
    haupt->addLayout(unten);
    haupt->addStretch(1);

    // Load: the marker, the place, the options of the open sheets, each
    // becoming the target from 4 down to 1.
    z.offeneFenster = QStringLiteral("Z") + z.offeneFenster;
    z.werkzeuge = this;
    // Placed 256 twips below the top at x = 0 when first shown.
    beimErstenZeigenPlatzieren(this, [](QSize, QSize) { return QPoint(0, twipsZuPixel(256)); });
    optionenFreigeben();
    // Each enabled sheet from 4 down to 1 is checked and given fresh state. The radio buttons
    // share frame1_, so the lowest open sheet ends up checked. Example: with sheets 2 and 4 open,
    // 4 is checked first, then 2 becomes the target.
    for (int n = 4; n >= 1; --n)
        if (options_[size_t(n)]->isEnabled())
            zielWaehlen(n);

    // On activation, sheets opened or closed meanwhile get their options enabled or disabled.
    aktivierungVerfolgen(this, [this](bool aktiv) {
        shellZustand().hilfeThema = aktiv ? QStringLiteral("ZEICHNEN") : QStringLiteral("LEER");
        if (aktiv)
            optionenFreigeben();
    });
}

Form67::~Form67()
{
    // Both the destructor and an accepted close call entladen; the entladen_ flag makes the second
    // call a no-op.
    entladen();
}

Form67* Form67::offen()
{
    return Fensterregister::instanz().offenAls<Form67>(QStringLiteral("Form67"));
}

void Form67::closeEvent(QCloseEvent* e)
{
    QWidget::closeEvent(e);
    // Only an accepted close unloads; a refused close keeps the marker and the tool registration.
    if (e->isAccepted())
        entladen();
}

void Form67::entladen()
{
    if (entladen_)
        return;
    entladen_ = true;
    BlattZustand& z = blattZustand();
    z.offeneFenster.remove(QLatin1Char('Z'));
    // Clears the registration only if it still points at this window.
    if (z.werkzeuge == this)
        z.werkzeuge = nullptr;
    shellZustand().hilfeThema = QStringLiteral("LEER");
    // Removes any tool band from every open sheet's picture.
    for (int n = 1; n <= 4; ++n)
        bandSetzen(n, std::nullopt);
}

QPushButton* Form67::command(int i) const
{
    // Out-of-range indices give nullptr.
    return i >= 1 && i <= 10 ? commands_[size_t(i)] : nullptr;
}

QRadioButton* Form67::option(int blatt) const
{
    return blatt >= 1 && blatt <= 4 ? options_[size_t(blatt)] : nullptr;
}

QWidget* Form67::farbfeld(int k) const
{
    return k >= 2 && k <= 17 ? farbfelder_[size_t(k - 2)] : nullptr;
}

QColor Form67::musterFarbe() const
{
    // The cast holds because bild19_ is always the Musterlinie built in the constructor.
    return static_cast<Musterlinie*>(bild19_)->farbe;
}

int Form67::ziel() const
{
    // A checked option that is disabled (its sheet closed) does not count. The result is 0 when
    // there is no target.
    for (int n = 1; n <= 4; ++n)
        if (options_[size_t(n)]->isChecked() && options_[size_t(n)]->isEnabled())
            return n;
    return 0;
}

bool Form67::zielt(int n) const
{
    return n >= 1 && n <= 4 && ziel() == n;
}

void Form67::optionenFreigeben()
{
    const BlattZustand& z = blattZustand();
    // Each option is enabled exactly when z.offen reports its sheet, named by its number, as open.
    for (int n = 1; n <= 4; ++n)
        options_[size_t(n)]->setEnabled(z.offen(ganzText(n)));
}

void Form67::zielWaehlen(int blatt)
{
    QRadioButton* o = option(blatt);
    // Does nothing for a closed sheet or an out-of-range number.
    if (!o || !o->isEnabled())
        return;
    o->setChecked(true);
    zielWerden(blatt);
}

BlattFenster* Form67::zielfenster(int blatt)
{
    BlattFenster* f = BlattFenster::offen(blatt);
    // BlattFenster::offen is called before the range check; either a closed sheet or a bad number
    // gives nullptr.
    if (!f || blatt < 1 || blatt > 4)
        return nullptr;
    // A sheet window opened anew since the sheet became the target becomes
    // the target afresh: what was kept belongs to the closed one.
    Blattstand& st = staende_[size_t(blatt)];
    const BlattObjekte& t = blattZustand().blattObjekte;
    // The cases are checked in order. A different window resets everything; otherwise a restarted
    // list re-bases the kept counts; otherwise a foreign content change only drops the pictures.
    if (f != st.fenster)
        zielWerden(blatt);
    else if (t.neuanfang(blatt) != st.neuanfang)
        neuerListenanfang(blatt);
    else if (t.inhaltsstand(blatt) != st.inhalt) {
        // Another window changed the sheet's records or redrew it since this
        // window's last step: the pictures kept before show a sheet that is
        // gone, and going back draws the records afresh instead.
        st.zielBild.bild = QImage();
        // With null pictures, bildZurueck redraws the sheet from its records instead.
        st.rueckBild.bild = QImage();
        st.inhalt = t.inhaltsstand(blatt);
    }
    return f;
}

// The window's own step on sheet n: what it changes of the sheet is no
// other window's change.
Form67::Eigenschritt::~Eigenschritt()
{
    // This runs at scope end, so every return path of the handlers that create one, including
    // early returns, stores the content stamp after the step.
    st.inhalt = blattZustand().blattObjekte.inhaltsstand(n);
}

void Form67::bandSetzen(int blatt, std::optional<Band> b) const
{
    // Closed sheets are skipped.
    if (BlattFenster* f = BlattFenster::offen(blatt))
        f->bild1()->bandSetzen(Bandebene::Werkzeug, std::move(b));
}

// The picture and the view of a sheet: a picture goes back only onto the
// view it was taken from.
Form67::Bildstand Form67::bildstand(int blatt)
{
    // A closed sheet gives a Bildstand with a null picture.
    Bildstand b;
    BlattFenster* f = BlattFenster::offen(blatt);
    if (!f)
        return b;
    b.bild = f->canvas()->bild();
    const BlattZustand& z = blattZustand();
    const Blattansicht& a = z.ansicht;
    const Ablesekopie& k = z.kopie[size_t(blatt)];
    const Massstab& m = f->canvas()->massstab();
    const size_t s = size_t(blatt);
    // Zoom and offsets, the reading copy's unit, stretch, shift and size steps, and the canvas
    // scale. bildZurueck compares all of them as one value.
    b.ansicht = {a.blattZoom[s], a.blattZoomVerschiebungX[s], a.blattZoomVerschiebungY[s], a.blattVersatzX[s],
                 a.blattVersatzY[s], k.einheit, k.streckungY, k.verschiebungX, k.verschiebungY,
                 double(k.erweiterungX), double(k.erweiterungY), m.links, m.oben, m.rechts, m.unten};
    return b;
}

void Form67::bildZurueck(int blatt, const Bildstand& b)
{
    BlattFenster* f = BlattFenster::offen(blatt);
    if (!f)
        return;
    BildCanvas* c = f->canvas();
    const Bildstand jetzt = bildstand(blatt);
    // Any of these three differences means the kept pixels would not line up with the current
    // view.
    if (b.bild.isNull() || b.bild.size() != c->groesse() || b.ansicht != jetzt.ansicht) {
        // The sheet has been redrawn on another view since: it is drawn
        // afresh from its records.
        BlattNeuZeichnen(blatt, Ausgabeart::Bildschirm);
        return;
    }
    // The kept picture goes onto the canvas by clearing it with that picture as background; the
    // former background is set back afterwards.
    const QImage alt = c->hintergrundbild();
    c->hintergrundbildSetzen(b.bild);
    c->loeschen();
    c->hintergrundbildSetzen(alt);
}

void Form67::zielWerden(int blatt)
{
    BlattFenster* f = BlattFenster::offen(blatt);
    if (!f)
        return;
    Blattstand& st = staende_[size_t(blatt)];
    // Fresh state: undo invalid, no stroke running, no typing place.
    st = Blattstand{};
    st.fenster = f;
    st.zielBild = bildstand(blatt);
    // The count Löschen returns the list to.
    st.zielObjektzahl = blattZustand().blattObjekte.anzahl(blatt);
    st.neuanfang = blattZustand().blattObjekte.neuanfang(blatt);
    st.inhalt = blattZustand().blattObjekte.inhaltsstand(blatt);
}

// The sheet's list has started afresh (a new coordinate system, a loaded
// list) since it became the target: what was kept of the old list, its
// object count above all, would bring back records the user has cleared.
// The sheet as it is now is kept instead; a place for typing stays.
void Form67::neuerListenanfang(int blatt)
{
    Blattstand& st = staende_[size_t(blatt)];
    st.zielBild = bildstand(blatt);
    st.zielObjektzahl = blattZustand().blattObjekte.anzahl(blatt);
    st.neuanfang = blattZustand().blattObjekte.neuanfang(blatt);
    st.inhalt = blattZustand().blattObjekte.inhaltsstand(blatt);
    // Undo is made invalid here; the typing place is kept.
    st.rueckBild = {};
    st.letzteObjektzahl = st.zielObjektzahl;
    st.rueckGueltig = false;
}

void Form67::werkzeugWaehlen(const QString& modus)
{
    const Werkzeug* w = werkzeugVon(modus);
    // An unknown keyword changes neither the mode nor the label.
    if (!w)
        return;
    blattZustand().modus = modus;
    label3_->setText(QString::fromUtf8(w->name));
    // Only the target sheet's cursor changes: an arrow for the eraser, a cross otherwise.
    if (const int n = ziel())
        if (BlattFenster* f = BlattFenster::offen(n))
            f->setzeMauszeiger(modus == QLatin1String("RADIEREN") ? Mauszeiger::Pfeil : Mauszeiger::Kreuz);
}

void Form67::farbeWaehlen(int eintrag)
{
    // A palette entry without a colour is ignored.
    if (!werkzeugFarbe(eintrag))
        return;
    blattZustand().zeichenFarbe = eintrag;
    static_cast<Musterlinie*>(bild19_)->farbe = werkzeugfarbe(eintrag);
    bild19_->update();
}

double Form67::strichbreite() const
{
    // Read whole; a box that holds no number gives no width (a stroke is
    // refused with a message before it starts).
    const Feldzahl f = feldzahl(text1_, politik::zahl);
    // NaN signals "no number"; breiteTauglich and schriftTauglich refuse it.
    return f.gelesen() ? f.wert() : std::numeric_limits<double>::quiet_NaN();
}

double Form67::schriftgroesse() const
{
    const Feldzahl f = feldzahl(text2_, politik::zahl);
    return f.gelesen() ? f.wert() : std::numeric_limits<double>::quiet_NaN();
}

void Form67::rueckgaengig()
{
    // No target, or the target closed since, does nothing.
    const int n = ziel();
    if (n == 0 || !zielfenster(n))
        return;
    Blattstand& st = staende_[size_t(n)];
    const Eigenschritt schritt{st, n};
    // Undo swaps the saved and current states, so a second undo redoes. Example: 10 records, a
    // stroke makes 11; undo sets 10 and keeps 11, and a second undo sets 11 again.
    if (!st.rueckGueltig)
        return;
    BlattObjekte& t = blattZustand().blattObjekte;
    const int jetzt = t.anzahl(n);
    t.setzeAnzahl(n, st.letzteObjektzahl);
    st.letzteObjektzahl = jetzt;
    const Bildstand vorher = bildstand(n);
    bildZurueck(n, st.rueckBild);
    st.rueckBild = vorher;
    // Stamped explicitly so the swapped picture counts as this window's own step.
    st.inhalt = t.inhaltsstand(n);
    if (BlattFenster* f = zielfenster(n))
        f->setzeMauszeiger(Mauszeiger::Kreuz);
}

void Form67::loeschen()
{
    const int n = ziel();
    if (n == 0 || !zielfenster(n))
        return;
    Blattstand& st = staende_[size_t(n)];
    const Eigenschritt schritt{st, n};
    BlattObjekte& t = blattZustand().blattObjekte;
    // Example: the sheet had 5 records when it became the target and has 12 now. Löschen sets 5,
    // and an undo brings back 12 along with the picture.
    st.letzteObjektzahl = t.anzahl(n);
    t.setzeAnzahl(n, st.zielObjektzahl);
    st.rueckBild = bildstand(n);
    st.rueckGueltig = true;
    bildZurueck(n, st.zielBild);
}

// ---------------------------------------------------------------------------
// The strokes.

// The target sheet's window for a press or release of the left button in a
// mouse mode that draws (not zoom, shift or restore); nullptr otherwise.
BlattFenster* Form67::knopfZiel(int n, int knopf)
{
    // Only the left button, compared for equality here, unlike the bit test in bewegen.
    if (!zielt(n) || knopf != knopfLinks)
        return nullptr;
    BlattFenster* f = zielfenster(n);
    if (!f)
        return nullptr;
    // In these cursor modes the press belongs to the sheet's own zoom, restore or shift handling.
    switch (f->mauszeiger()) {
    case Mauszeiger::Zoom:
    case Mauszeiger::Wiederherstellen:
    case Mauszeiger::VerschiebungX:
    case Mauszeiger::VerschiebungY: return nullptr;
    default: return f;
    }
}

void Form67::druecken(int n, int knopf, double x, double y)
{
    BlattFenster* f = knopfZiel(n, knopf);
    if (!f)
        return;
    BlattZustand& z = blattZustand();
    const Werkzeug* w = werkzeugVon(z.modus);
    if (!w)
        return;
    Blattstand& st = staende_[size_t(n)];
    // The undo point is saved before anything is checked, so it stays valid even if the width is
    // refused below.
    st.letzteObjektzahl = z.blattObjekte.anzahl(n);
    st.rueckBild = bildstand(n);
    st.rueckGueltig = true;
    label1_->setText(QStringLiteral("x = "));
    label2_->setText(QStringLiteral("y = "));
    st.zugStart = st.zugLetzter = QPointF(x, y);
    // The press point becomes the place where taste writes.
    st.schreibstelle = true;
    // The shapes need a line width the pictures can take.
    const QString modus = z.modus;
    const bool mitBreite = modus != QLatin1String("RADIEREN") && modus != QLatin1String("TEXT");
    double breite = 0;
    // A box that reads as no number shows a message through zahlfeldLesen, and no stroke starts.
    if (mitBreite && !zahlfeldLesen(this, text1_, politik::zahl, breite)) {
        st.zugLaeuft = false;
        return;
    }
    // A width outside (0, 100], such as 0 or 150, beeps.
    if (mitBreite && !breiteTauglich(breite)) {
        piepen();
        st.zugLaeuft = false;
        return;
    }
    // The stroke keeps the width read at its press.
    st.zugBreite = breite;
    st.zugLaeuft = true;
}

void Form67::bewegen(int n, int knopf, double x, double y)
{
    // Coordinates are shown for any tool mode, with or without a pressed button.
    if (!zielt(n))
        return;
    BlattFenster* f = zielfenster(n);
    if (!f)
        return;
    BlattZustand& z = blattZustand();
    Blattstand& st = staende_[size_t(n)];
    const Eigenschritt schritt{st, n};
    const QString modus = z.modus;
    const Werkzeug* w = werkzeugVon(modus);
    if (w) {
        const Ablesewerte wert = ablesewerte(n, QPointF(x, y), f->bild1()->halbesPixel());
        ergebnisSetzen(label1_, QStringLiteral("x = ") + ableseZahl(n, wert.x));
        ergebnisSetzen(label2_, QStringLiteral("y = ") + ableseZahl(n, wert.y));
    }

    // Here knopf is tested as a bitmask, since a move can carry several buttons.
    if (w && st.zugLaeuft && (knopf & knopfLinks)) {
        const Ablesekopie& k = z.kopie[size_t(n)];
        const int ex = k.erweiterungX, ey = k.erweiterungY;
        const int farbe = z.zeichenFarbe;
        const QColor c = werkzeugfarbe(farbe);
        BildCanvas* canvas = f->canvas();
        const QPointF p(x, y);
        const QPointF a = st.zugStart;

        if (modus == QLatin1String("GERADE")) {
            std::optional<Band> b;
            // A 1-pixel band; outside the frame the band is removed.
            if (drinnen(x, y, ex, ey))
                b = Band{QPolygonF({a, p}), c, 1};
            bandSetzen(n, b);
        } else if (modus == QLatin1String("KREIS")) {
            const Kreismass km = kreismass(*canvas, a, p, ex, ey);
            std::optional<Band> b;
            if (km.drinnen) {
                // The circle as the release will record and draw it.
                const QPointF h = ellipsenHalbachsen(km.r, km.m, geraetVerhaeltnis(*canvas));
                b = Band{ellipsenbogen(a, h.x(), h.y(), 0, 2 * std::numbers::pi), c, canvas->strichbreite()};
            }
            bandSetzen(n, b);
        } else if (modus == QLatin1String("RECHTECK") || modus == QStringLiteral("FLÄCHE")) {
            std::optional<Band> b;
            if (drinnen(x, y, ex, ey)) {
                // The rectangle's outline is closed back to the press point.
                Band r{QPolygonF({a, QPointF(x, a.y()), p, QPointF(a.x(), y), a}), c, canvas->strichbreite()};
                r.gefuellt = modus == QStringLiteral("FLÄCHE");
                b = r;
            }
            bandSetzen(n, b);
        } else if (modus == QLatin1String("RADIEREN")) {
            // Each move inside the erasable area records one eraser point in fields 6 to 11,
            // without a first point or width.
            if (radierbar(n, x, y, ex, ey)) {
                Budgeteintrag eintrag;
                const int k2 = eintrag.anhaengenWennImBudget(n, Objektart::RADIEREN, [&](int k2) {
                    BlattObjekte& t = z.blattObjekte;
                    t.setzen(n, k2, 6, Zelle(x));
                    t.setzen(n, k2, 7, Zelle(y));
                    t.setzen(n, k2, 8, Zelle(farbe));
                    t.setzen(n, k2, 10, Zelle(ex));
                    t.setzen(n, k2, 11, Zelle(ey));
                });
                // Drawn only if the record was entered; the outline below shows either way.
                if (k2 > 0) {
                    FigurZeichnen(0, 0, x, y, 1, ex, ey, farbe, n, Objektart::RADIEREN);
                }
                // The eraser's outline follows the pointer over the picture.
                bandSetzen(n, Band{QPolygonF({QPointF(x - 3, y - 3), QPointF(x + 3, y - 3), QPointF(x + 3, y + 3),
                                              QPointF(x - 3, y + 3), QPointF(x - 3, y - 3)}),
                                   werkzeugfarbe(0), 1});
            }
        } else if (modus == QLatin1String("LINIE")) {
            // Each move inside the frame records a LINIE segment from the previous pointer
            // position and draws it as a straight line.
            if (drinnen(x, y, ex, ey)) {
                const double breite = st.zugBreite;
                if (figurAufzeichnen(n, Objektart::LINIE, st.zugLetzter, x, y, breite, ex, ey, farbe))
                    FigurZeichnen(st.zugLetzter.x(), st.zugLetzter.y(), x, y, breite, ex, ey, farbe, n,
                                  Objektart::GERADE);
                // The canvas width goes back to 1 after each segment.
                canvas->strichbreiteSetzen(1);
            }
        }
    }
    // Updated on every move, also outside the frame, so the first segment after coming back starts
    // at the last outside point.
    st.zugLetzter = QPointF(x, y);
}

void Form67::loslassen(int n, int knopf, double x, double y)
{
    BlattFenster* f = knopfZiel(n, knopf);
    if (!f)
        return;
    Blattstand& st = staende_[size_t(n)];
    const Eigenschritt schritt{st, n};
    // Read before clearing. A release without a running stroke only removes the band.
    const bool lief = st.zugLaeuft;
    st.zugLaeuft = false;
    // Bands and the eraser's outline end with the stroke.
    bandSetzen(n, std::nullopt);
    BlattZustand& z = blattZustand();
    const QString modus = z.modus;
    if (!lief || !werkzeugVon(modus))
        return;

    const Ablesekopie& k = z.kopie[size_t(n)];
    const int ex = k.erweiterungX, ey = k.erweiterungY;
    const int farbe = z.zeichenFarbe;
    BildCanvas* canvas = f->canvas();
    const QPointF a = st.zugStart;
    const double breite = st.zugBreite;

    auto aufzeichnen = [&](const QString& art, double f6, double f7) {
        return figurAufzeichnen(n, art, a, f6, f7, breite, ex, ey, farbe);
    };

    // These three record the release point in fields 6 and 7.
    if (modus == QLatin1String("GERADE") || modus == QLatin1String("RECHTECK") || modus == QStringLiteral("FLÄCHE")) {
        // A release outside the frame records nothing.
        if (drinnen(x, y, ex, ey) && aufzeichnen(modus, x, y))
            FigurZeichnen(a.x(), a.y(), x, y, breite, ex, ey, farbe, n, modus);
        canvas->strichbreiteSetzen(1);
    } else if (modus == QLatin1String("KREIS")) {
        const Kreismass km = kreismass(*canvas, a, QPointF(x, y), ex, ey);
        // A circle that does not fit records nothing and leaves the canvas width unchanged.
        if (km.drinnen) {
            if (aufzeichnen(modus, km.r, km.m))
                FigurZeichnen(a.x(), a.y(), km.r, km.m, breite, ex, ey, farbe, n, modus);
            canvas->strichbreiteSetzen(1);
        }
    }
}

void Form67::taste(int n, int zeichen)
{
    BlattZustand& z = blattZustand();
    if (!zielt(n) || z.modus != QLatin1String("TEXT"))
        return;
    BlattFenster* f = zielfenster(n);
    if (!f)
        return;
    const QString text{QChar(char16_t(zeichen))};
    // Codes outside 0..0xFFFF, and characters with no Cp1252 byte, are ignored.
    if (zeichen < 0 || zeichen > 0xFFFF || !isCp1252(text))
        return;
    Blattstand& st = staende_[size_t(n)];
    const Eigenschritt schritt{st, n};
    // Typing needs a place on the sheet, a size box that reads as a number
    // (else a message names it) and a size the picture can print.
    if (!st.schreibstelle) {
        piepen();
        return;
    }
    double groesse = 0;
    if (!zahlfeldLesen(this, text2_, politik::zahl, groesse))
        return;
    if (!schriftTauglich(groesse)) {
        piepen();
        return;
    }
    const std::string byte = toCp1252(text);
    // Field 6 holds the single Cp1252 byte, 0..255.
    const int code = byte.empty() ? 0 : int(static_cast<unsigned char>(byte[0]));
    const Ablesekopie& k = z.kopie[size_t(n)];
    const int ex = k.erweiterungX, ey = k.erweiterungY;
    const int farbe = z.zeichenFarbe;
    const bool fett = check2_->isChecked();
    const bool kursiv = check1_->isChecked();

    Budgeteintrag eintrag;
    const int k2 = eintrag.anhaengenWennImBudget(n, Objektart::TEXT, [&](int k2) {
        BlattObjekte& t = z.blattObjekte;
        t.setzen(n, k2, 4, Zelle(st.zugStart.x()));
        t.setzen(n, k2, 5, Zelle(st.zugStart.y()));
        t.setzen(n, k2, 6, Zelle(code));
        t.setzen(n, k2, 7, Zelle(1));
        t.setzen(n, k2, 8, Zelle(farbe));
        // The recorded and drawn size is 1.2 times the typed size; 10 gives 12.
        t.setzen(n, k2, 9, Zelle(1.2 * groesse));
        t.setzen(n, k2, 10, Zelle(fett ? 1 : 0));
        t.setzen(n, k2, 11, Zelle(kursiv ? 1 : 0));
        t.setzen(n, k2, 12, Zelle(ex));
        t.setzen(n, k2, 13, Zelle(ey));
    });
    if (k2 <= 0)
        return;
    // Drawn as the record is replayed, so that zooming changes nothing.
    TextzeichenZeichnen(st.zugStart.x(), st.zugStart.y(), ex, ey, n, code, farbe, 1.2 * groesse, fett, kursiv);

    // Each character advances the place by 0.75 of the size; 10 gives 7.5.
    st.zugStart.rx() += 0.75 * groesse;
    // Wraps to a new line only while there is room below. Example with ex = ey = 0 and size 10:
    // when x passes 627.5 and y is under 425, x becomes 135 and y grows by 10. Lower down the
    // place keeps moving right.
    if (st.zugStart.x() > 635 + 30.0 * ex - 0.75 * groesse && st.zugStart.y() < 435 + 30.0 * ey - groesse) {
        st.zugStart.setX(135 - 30.0 * ex);
        st.zugStart.ry() += groesse;
    }
}

Fenstereintrag form67Eintrag()
{
    // The window's register entry: class name, caption and help topic "ZEICHNEN".
    return eintragVon<Form67>("Form67", "Zeichnen", "", "ZEICHNEN");
}

} // namespace kx

/*
 * Builds the icon bar editor: a palette of 18 icon buttons, a preview row showing the order being
 * built, three check boxes for icon bar, quick-info and clock, and six command buttons. The
 * constructor first updates positions 1 to 18 from the main window's buttons. It then saves the
 * shared options, bar end and 20 icon positions into the ...Alt_ fields and calls wiederherstellen
 * to show that saved state. Palette clicks and gaps change only the preview and
 * shellZustand().iconPositionen, with naechste_ as the write cursor in twips. uebernehmen pushes
 * the state to the main window, speichern writes the profile, and wiederherstellen puts the saved
 * state back everywhere.
 */
#include "shell/Form7.h"

#include "shell/Farben.h"
#include "shell/Fensterregister.h"
#include "shell/Hauptfenster.h"
#include "shell/Iconleiste.h"
#include "shell/Kleinfenster.h"
#include "shell/MDIForm1.h"
#include "shell/Profil.h"
#include "shell/ShellZustand.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>

namespace kx {

namespace {

// Vertical step between palette rows: row r (0 to 8) of a box starts at 90 + r * 465 twips.
constexpr int kZeile = 465;       // rows of the palette, twips
constexpr int kPaletteKnopf = 420;

} // namespace

Form7::Form7(QWidget* parent) : QWidget(parent)
{
    kleinfensterEinrichten(this, 8100, 5640);

    // The preview row: Picture3 slides inside Picture1.
    auto* picture1 = steuerelement<QFrame>(this, "Picture1", 120, 120, 5400, 660);
    picture1->setFrameShape(QFrame::Panel);
    picture1->setFrameShadow(QFrame::Sunken);
    // Picture3 is wide enough for a row running to zeilenEnde plus two icons (33080 twips), so the
    // scroll bar can slide it left inside the fixed Picture1 frame.
    picture3_ = steuerelement<QWidget>(picture1, "Picture3", 60, 45, zeilenEnde + 2 * iconBreite, 570);
    hScroll1_ = steuerelement<QScrollBar>(this, "HScroll1", 120, 810, 5400, 255, Qt::Horizontal);
    hScroll1_->setRange(0, 5000);
    hScroll1_->setSingleStep(100);
    hScroll1_->setPageStep(100);
    // setValue runs before the connect below, so the first placement is done by hand: value 60
    // puts Picture3 at x = 60 - 60 = 0.
    hScroll1_->setValue(60);
    picture3_->move(twipsZuPixel(60 - hScroll1_->value()), picture3_->y());
    // Scrolling to v shifts the row to 60 - v twips; v = 1060 puts it at -1000, showing the row
    // from 1000 twips on.
    connect(hScroll1_, &QScrollBar::valueChanged, this,
            [this](int v) { picture3_->move(twipsZuPixel(60 - v), picture3_->y()); });

    // The palette: icons 1 to 9 in Picture2, 10 to 18 in Picture4, each with its name.
    auto* picture2 = steuerelement<QFrame>(this, "Picture2", 120, 1170, 2640, 4350);
    auto* picture4 = steuerelement<QFrame>(this, "Picture4", 2880, 1170, 2640, 4350);
    for (QFrame* f : {picture2, picture4})
        f->setFrameShape(QFrame::StyledPanel);
    for (const Iconknopf& k : iconknoepfe()) {
        const int n = k.nummer;
        QFrame* box = n <= 9 ? picture2 : picture4;
        // n = 1 and n = 10 share row 0 (oben 90) in their boxes; n = 18 lands in row 8 of Picture4
        // at 90 + 8 * 465 = 3810.
        const int oben = 90 + ((n - 1) % 9) * kZeile;
        const QByteArray name = "SSCommand" + QByteArray::number(n);
        auto* knopf = steuerelement<QToolButton>(box, name.constData(), 60, oben, kPaletteKnopf, kPaletteKnopf);
        iconKnopfGestalten(knopf, n, twipsZuPixel(kPaletteKnopf));
        knopf->setToolTip(QString::fromUtf8(k.editorText));
        connect(knopf, &QToolButton::clicked, this, [this, n] { iconSetzen(n); });
        palette_[n] = knopf;
        const QByteArray labelName = "Label" + QByteArray::number(n);
        steuerelement<QLabel>(box, labelName.constData(), 540, oben + 60, 2040, 300, QString::fromUtf8(k.editorText));

        const QByteArray bspName = "bsp" + QByteArray::number(n);
        // Each preview copy starts parked at -1000 twips, left of the visible part, and lets mouse
        // events through, so the row only displays; iconSetzen and wiederherstellen move it into
        // place.
        auto* bsp = steuerelement<QToolButton>(picture3_, bspName.constData(), geparkt, 0, iconBreite, iconBreite);
        iconKnopfGestalten(bsp, n, twipsZuPixel(iconBreite));
        bsp->setFocusPolicy(Qt::NoFocus);
        bsp->setAutoRaise(true);
        bsp->setAttribute(Qt::WA_TransparentForMouseEvents);
        vorschau_[n] = bsp;
    }

    // Index 0 is empty so that text i belongs to Check i.
    const char* kaestchen[] = {nullptr, "Icons anzeigen", "Quickinfo anzeigen", "Zeit anzeigen"};
    for (int i = 1; i <= 3; ++i) {
        const QByteArray name = "Check" + QByteArray::number(i);
        checks_[i] = steuerelement<QCheckBox>(this, name.constData(), 5640, 120 + (i - 1) * 315, 2340, 285,
                                              QString::fromUtf8(kaestchen[i]));
        connect(checks_[i], &QCheckBox::clicked, this, &Form7::optionenAusKaestchen);
    }

    struct Knopf {
        int n;
        const char* text;
        int oben;
    };
    // commands_ is indexed by the button number, not by this list's order, which follows the
    // vertical placement.
    const Knopf knoepfe[] = {
        {1, "&Neu", 1170},          {6, "Lücke einfügen", 1620},       {3, "&Übernehmen", 2070},
        {2, "&Speichern", 2520},    {4, "&Wiederherstellen", 3510},    {5, "S&chließen", 5145},
    };
    for (const Knopf& k : knoepfe) {
        const QByteArray name = "Command" + QByteArray::number(k.n);
        commands_[k.n] = steuerelement<QPushButton>(this, name.constData(), 5640, k.oben, 2340, 375,
                                                    QString::fromUtf8(k.text));
        commands_[k.n]->setAutoDefault(false);
    }
    auto* label19 = steuerelement<QLabel>(this, "Label19", 5640, 2940, 2340, 480,
                                          QString::fromUtf8("(Änderung bei Programmneustart)"));
    label19->setWordWrap(true);
    connect(commands_[1], &QPushButton::clicked, this, &Form7::neu);
    connect(commands_[6], &QPushButton::clicked, this, &Form7::lueckeEinfuegen);
    connect(commands_[3], &QPushButton::clicked, this, &Form7::uebernehmen);
    connect(commands_[2], &QPushButton::clicked, this, &Form7::speichern);
    connect(commands_[4], &QPushButton::clicked, this, &Form7::wiederherstellen);
    connect(commands_[5], &QPushButton::clicked, this, [this] { fensterSchliessen(this); });

    // Opening: the current row of the main window is taken as the row to
    // come back to; the next icon goes after its end.
    ShellZustand& z = shellZustand();
    // These saved values are what wiederherstellen returns to, so they are taken before any edit
    // changes the shared state.
    optionenAlt_ = z.iconOptionen;
    leisteEndeAlt_ = z.iconLeisteEnde.ganzzahl();
    kaestchenSetzen(z.iconOptionen);
    MDIForm1* haupt = MDIForm1::instanz();
    // A stored position that does not round to the button's pixel x is replaced by that x: at 15
    // twips per pixel a stored 300 (pixel 20) with the button at pixel 30 becomes 450. Positions
    // 19 and 20 have no button and keep their values.
    for (int n = 1; n <= 18; ++n) {
        // The button's place in twips; the stored value when it is that place.
        if (QToolButton* b = haupt ? haupt->iconKnopf(n) : nullptr)
            if (twipsZuPixel(z.iconPositionen[n]) != b->x())
                z.iconPositionen[n] = pixelZuTwips(b->x());
    }
    positionenAlt_ = z.iconPositionen;
    // The live positions are parked here; the wiederherstellen call below copies positionenAlt_
    // back and lays out the preview and naechste_ from it.
    for (int i = 1; i <= 20; ++i)
        z.iconPositionen[i] = geparkt;
    wiederherstellen();
}

QToolButton* Form7::paletteKnopf(int n) const
{
    // Arrays are sized 19 so numbers map straight to indices; index 0 stays empty and out-of-range
    // numbers give nullptr.
    return n >= 1 && n <= 18 ? palette_[n] : nullptr;
}

QToolButton* Form7::vorschauKnopf(int n) const
{
    return n >= 1 && n <= 18 ? vorschau_[n] : nullptr;
}

QCheckBox* Form7::check(int n) const
{
    return n >= 1 && n <= 3 ? checks_[n] : nullptr;
}

QPushButton* Form7::command(int n) const
{
    return n >= 1 && n <= 6 ? commands_[n] : nullptr;
}

void Form7::vorschauSetzen(int n, int x)
{
    // No range check here: callers pass 1 to 18 only. Only x changes, the row keeps its y.
    vorschau_[n]->move(twipsZuPixel(x), vorschau_[n]->y());
}

void Form7::iconSetzen(int n)
{
    if (n < 1 || n > 18)
        return;
    // Icon n goes to the cursor, which then advances one icon width, capped at zeilenEnde: from 0,
    // clicks on 3 then 7 put them at 0 and 540 and leave the cursor at 1080. Clicking an icon
    // again moves it; the main window changes only on uebernehmen.
    vorschauSetzen(n, naechste_);
    shellZustand().iconPositionen[n] = naechste_;
    naechste_ = std::min(naechste_ + iconBreite, zeilenEnde);
}

void Form7::lueckeEinfuegen()
{
    // A gap only moves the cursor: after one icon (540) it goes to 690.
    naechste_ = std::min(naechste_ + lueckenBreite, zeilenEnde);
}

void Form7::neu()
{
    // Clears the row: every preview parked, the cursor back to 0, and positions 1 to 20 of the
    // shared state parked as well.
    for (int n = 1; n <= 18; ++n)
        vorschauSetzen(n, geparkt);
    naechste_ = 0;
    ShellZustand& z = shellZustand();
    for (int i = 1; i <= 20; ++i)
        z.iconPositionen[i] = geparkt;
}

void Form7::optionenAusKaestchen()
{
    // Encodes the boxes as decimal digits, icons 100, quick-info 10, clock 1: icons plus clock
    // give 101.
    shellZustand().iconOptionen = 100 * checks_[1]->isChecked() + 10 * checks_[2]->isChecked()
                                  + checks_[3]->isChecked();
}

void Form7::kaestchenSetzen(int optionen)
{
    for (int i = 1; i <= 3; ++i) {
        const QSignalBlocker sperre(checks_[i]);
        // Decodes that number: 101 is over 99 (icons on), 101 % 100 = 1 is not over 9 (quick-info
        // off), 101 % 10 = 1 (clock on).
        const bool an = i == 1 ? optionen > 99 : i == 2 ? optionen % 100 > 9 : optionen % 10 == 1;
        checks_[i]->setChecked(an);
    }
}

void Form7::uebernehmen()
{
    ShellZustand& z = shellZustand();
    // The cursor becomes the stored bar end, which is where wiederherstellen resumes.
    z.iconLeisteEnde = naechste_;
    MDIForm1* haupt = MDIForm1::instanz();
    // Without a main window only the quick-info digit is kept, as -1 for on and 0 for off.
    if (!haupt) {
        z.tooltipsAn = z.iconOptionen % 100 > 9 ? -1 : 0;
        return;
    }
    // Options first, then positions, then the layout that depends on both.
    haupt->iconOptionenAnwenden();
    haupt->iconPositionenAnwenden();
    haupt->leisteAnordnen();
}

void Form7::speichern()
{
    ShellZustand& z = shellZustand();
    z.iconLeisteEnde = naechste_;
    // Unlike uebernehmen, this reads the boxes again and writes the profile, without touching the
    // main window.
    optionenAusKaestchen();
    profilSpeichern(this);
}

void Form7::wiederherstellen()
{
    ShellZustand& z = shellZustand();
    z.iconLeisteEnde = leisteEndeAlt_;
    // Clamped into the row: a stored end of -5 resumes at 0, one above 32000 at zeilenEnde.
    naechste_ = std::clamp(leisteEndeAlt_, 0, zeilenEnde);
    z.iconOptionen = optionenAlt_;
    kaestchenSetzen(optionenAlt_);
    z.iconPositionen = positionenAlt_;
    for (int n = 1; n <= 18; ++n)
        vorschauSetzen(n, z.iconPositionen[n]);
    if (MDIForm1* haupt = MDIForm1::instanz()) {
        // Icon bar and clock follow the restored options directly; the quick-info line is not
        // touched here.
        haupt->iconleiste()->setVisible(optionenAlt_ > 98);
        haupt->uhr()->setVisible(optionenAlt_ % 10 == 1);
        haupt->iconPositionenAnwenden();
        haupt->leisteAnordnen();
    }
    farbenSpeichern(this);
}

Fenstereintrag form7Eintrag()
{
    // Registers the window under "Form7", the name the "&Icons" entry of the main menu refers to.
    return eintragVon<Form7>("Form7", "Icons auswählen");
}

} // namespace kx

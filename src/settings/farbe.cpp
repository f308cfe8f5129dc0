/*
 * A small frameless picker with eighteen swatches of fixed colours and a preview box, laid out
 * from the palettenMuster table. The caption label names a target colour of the shell state.
 * anfang shows that colour in the preview. A swatch click stores its colour through ende and
 * closes the window, while a click on the preview closes it without any change. farbzielElement
 * maps the caption text to one of four state colours.
 */
#include "settings/farbe.h"

#include "analysis/Blattknoepfe.h"
#include "settings/Farbfeld.h"
#include "shell/Hauptfenster.h"
#include "shell/Kleinfenster.h"

#include <QLabel>
#include <QMdiSubWindow>

namespace kx {

namespace {

// Inner size in twips.
constexpr int kFarbeBreite = 3270;
constexpr int kFarbeHoehe = 1035;

struct Palettenmuster {
    const char* name;
    int links;
    int oben;
    Farbe farbe;
};

// Each swatch stores exactly the colour it shows.
constexpr Palettenmuster palettenMuster[] = {
    {"Bild2", 45, 45, {127, 127, 127}},   {"Bild3", 405, 45, {191, 191, 191}},
    {"Bild4", 765, 45, {255, 0, 0}},      {"Bild5", 1110, 30, {0, 255, 0}},
    {"Bild6", 1485, 45, {0, 0, 255}},     {"Bild7", 1845, 45, {127, 0, 0}},
    {"Bild9", 2205, 45, {0, 0, 127}},     {"Bild10", 2565, 45, {255, 255, 0}},
    {"Bild11", 2925, 45, {0, 255, 255}},  {"Bild12", 45, 360, {255, 127, 0}},
    {"Bild13", 405, 360, {191, 0, 0}},    {"Bild14", 765, 360, {0, 191, 0}},
    {"Bild16", 1125, 360, {255, 0, 64}},  {"Bild17", 1470, 360, {191, 255, 0}},
    {"Bild18", 1845, 360, {255, 255, 255}}, {"Bild19", 2205, 360, {0, 0, 0}},
    {"Bild15", 2565, 360, {0, 0, 191}},   {"Bild8", 2925, 360, {0, 127, 0}},
};

} // namespace

// Only the four Farbziel texts give a colour; any other text yields nullptr, and anfang and ende
// then change nothing.
Farbe* farbzielElement(const QString& ziel, ShellZustand& z)
{
    if (ziel == Farbziel::Graph)
        return &z.farbeGraph;
    if (ziel == Farbziel::Ableitung1)
        return &z.farbeAbleitung1;
    if (ziel == Farbziel::Ableitung2)
        return &z.farbeAbleitung2;
    if (ziel == Farbziel::Koordinatensystem)
        return &z.farbeKoordinatensystem;
    return nullptr;
}

farbe::farbe(QWidget* eltern) : QWidget(eltern)
{
    kleinfensterEinrichten(this, kFarbeBreite, kFarbeHoehe);
    for (const Palettenmuster& m : palettenMuster) {
        auto* f = steuerelement<Farbfeld>(this, m.name, m.links, m.oben, 285, 285);
        f->farbeSetzen(m.farbe);
        // The number follows the four letters of "Bild", so "Bild12" gives 12. That number indexes
        // bilder_ and is passed to musterGeklickt.
        const int nummer = QString::fromLatin1(m.name).mid(4).toInt();
        bilder_[size_t(nummer)] = f;
        connect(f, &Farbfeld::geklickt, this, [this, nummer] { musterGeklickt(nummer); });
    }
    label1_ = steuerelement<QLabel>(this, "Label1", 90, 720, 960, 195);
    bild1_ = steuerelement<Farbfeld>(this, "Bild1", 1080, 720, 2130, 240);
    // The preview starts in the window's own background colour until anfang replaces it with the
    // target's colour.
    bild1_->farbeSetzen(Farbe::aus(palette().color(QPalette::Window)));
    connect(bild1_, &Farbfeld::geklickt, this, [this] { vorschauGeklickt(); });

    // The window is placed at the fixed point 2465 by 616 twips, whatever sizes are passed in.
    beimErstenZeigenPlatzieren(this, [](QSize, QSize) { return QPoint(twipsZuPixel(2465), twipsZuPixel(616)); });
}

void farbe::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // The flags are changed only on the first show. setWindowFlags hides the widget, and the
    // show() calls below would otherwise enter this handler again and again.
    if (rahmenEingerichtet_)
        return;
    rahmenEingerichtet_ = true;
    // No caption, no control box: only a swatch or the preview closes it.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        // The position is saved and restored around the flag change, so the subwindow stays where
        // it was placed.
        const QPoint ort = sub->pos();
        sub->setWindowFlags(Qt::SubWindow | Qt::FramelessWindowHint);
        sub->adjustSize();
        sub->show();
        sub->move(ort);
    } else if (isWindow()) {
        setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
        show();
    }
}

Farbfeld* farbe::muster(int nummer) const
{
    // Only numbers 2 to 19 hold swatches; the preview Bild1 lives in bild1_, so 1 and every other
    // number give nullptr.
    return nummer >= 2 && nummer <= 19 ? bilder_[size_t(nummer)] : nullptr;
}

void farbe::anfang()
{
    if (const Farbe* f = farbzielElement(label1_->text()))
        bild1_->farbeSetzen(*f);
}

void farbe::ende()
{
    // This is the only place where gewaehlt_ reaches the target; the window closes even when the
    // caption names no target.
    if (Farbe* f = farbzielElement(label1_->text()))
        *f = gewaehlt_;
    fensterSchliessen(this);
}

void farbe::musterGeklickt(int nummer)
{
    for (const Palettenmuster& m : palettenMuster) {
        // Finds the table row by rebuilding its name from the number; a number without a row does
        // nothing.
        if (QString::fromLatin1(m.name) == QStringLiteral("Bild%1").arg(nummer)) {
            gewaehlt_ = m.farbe;
            ende();
            return;
        }
    }
}

void farbe::vorschauGeklickt()
{
    fensterSchliessen(this);
}

} // namespace kx

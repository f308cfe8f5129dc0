/*
 * Tracks a rectangle drawn with the mouse on a sheet window and copies the pixels inside it.
 * BlattFenster passes press, move and release in user coordinates. druecken sets the anchor and
 * bewegen moves the far corner; both redraw the band in the Auswahl layer. loslassen stores the
 * release point and shows the two buttons. kopieren cuts ausschnitt() out of the canvas and hands
 * it to the clipboard, then verwerfen resets the points, the band and the buttons.
 */
#include "sheets/Ausschnitt.h"

#include "render/Canvas.h"
#include "sheets/BlattFenster.h"
#include "sheets/Blattsicht.h"

#include <QClipboard>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPushButton>

#include <algorithm>

namespace kx {

// The object is parented to the window, so it and its buttons are destroyed together with the
// window.
Ausschnittwahl::Ausschnittwahl(BlattFenster* fenster) : QObject(fenster), fenster_(fenster)
{
    setObjectName(QStringLiteral("Auswahl"));
    command3_ = new QPushButton(QStringLiteral("Ausschnitt kopieren"), fenster);
    command3_->setObjectName(QStringLiteral("Command3"));
    command4_ = new QPushButton(QStringLiteral("Rückgängig"), fenster);
    command4_->setObjectName(QStringLiteral("Command4"));
    // Beside the read-out buttons, wide enough for the captions.
    const QFontMetrics fm(command3_->font());
    // 16 pixels of margin are added to the wider caption, so both buttons get the same width.
    const int breite = std::max(fm.horizontalAdvance(command3_->text()), fm.horizontalAdvance(command4_->text())) + 16;
    // x 98 lies to the right of Command1 and Command2, which span x 4 to 94 in the sheet window.
    command3_->setGeometry(98, 4, breite, 24);
    command4_->setGeometry(98, 30, breite, 24);
    for (QPushButton* b : {command3_, command4_}) {
        // Without focus on the buttons, key input keeps going to the picture.
        b->setFocusPolicy(Qt::NoFocus);
        b->hide();
    }
    connect(command3_, &QPushButton::clicked, this, [this] { kopieren(); });
    connect(command4_, &QPushButton::clicked, this, [this] { verwerfen(); });
}

void Ausschnittwahl::rechteckZeigen()
{
    BlattBild* bild = fenster_->bild1();
    // A zero-size rectangle, as right after a press, removes the band instead of drawing a point.
    if (ecke_ == anker_) {
        bild->bandSetzen(Bandebene::Auswahl, std::nullopt);
        return;
    }
    Band b;
    // The outline is closed: the fifth point returns to the anchor.
    b.punkte = QPolygonF({anker_, QPointF(ecke_.x(), anker_.y()), ecke_, QPointF(anker_.x(), ecke_.y()), anker_});
    b.breite = 2;
    // BlattBild::paintEvent draws inverted bands in difference mode, so the outline stays visible
    // on light and dark pixels.
    b.invertiert = true;
    bild->bandSetzen(Bandebene::Auswahl, b);
}

void Ausschnittwahl::druecken(QPointF p)
{
    anker_ = p;
    ecke_ = p;
    rechteckZeigen();
}

void Ausschnittwahl::bewegen(int knoepfe, QPointF p)
{
    if (!(knoepfe & knopfLinks))
        return;
    ecke_ = p;
    rechteckZeigen();
}

void Ausschnittwahl::loslassen(QPointF p)
{
    ende_ = p;
    command3_->show();
    command4_->show();
    command3_->raise();
    command4_->raise();
}

QImage Ausschnittwahl::ausschnitt() const
{
    const BildCanvas* c = fenster_->canvas();
    const auto a = c->geraetepunkt(anker_);
    const auto e = c->geraetepunkt(ende_);
    if (!a || !e)
        return {};
    const int x1 = std::min(a->x(), e->x()), x2 = std::max(a->x(), e->x());
    const int y1 = std::min(a->y(), e->y()), y2 = std::max(a->y(), e->y());
    // Subtracting 1 drops both border columns. Corners at device x 10 and 20 give w 9, which
    // covers pixels 11 to 19.
    const int w = x2 - x1 - 1, h = y2 - y1 - 1;
    if (w <= 0 || h <= 0)
        return {};
    // Pixels beyond the picture come out in the background colour.
    QImage teil(w, h, QImage::Format_RGB32);
    teil.fill(c->hintergrundfarbe());
    const QImage& bild = c->bild();
    for (int y = 0; y < h; ++y) {
        const int by = y1 + 1 + y;
        if (by < 0 || by >= bild.height())
            continue;
        for (int x = 0; x < w; ++x) {
            const int bx = x1 + 1 + x;
            if (bx >= 0 && bx < bild.width())
                teil.setPixel(x, y, bild.pixel(bx, by));
        }
    }
    return teil;
}

bool Ausschnittwahl::kopieren()
{
    const QImage teil = ausschnitt();
    if (teil.isNull())
        return false;
    QClipboard* ablage = QGuiApplication::clipboard();
    if (!ablage)
        return false;
    ablage->clear();
    ablage->setImage(teil);
    // The marking is only reset after a successful copy; a failed one keeps the marking and the
    // buttons.
    verwerfen();
    return true;
}

void Ausschnittwahl::verwerfen()
{
    // All three points go back to the origin.
    anker_ = ecke_ = ende_ = QPointF();
    fenster_->bild1()->bandSetzen(Bandebene::Auswahl, std::nullopt);
    command3_->hide();
    command4_->hide();
    // The picture gets the focus back, so keys reach the drawing tools again.
    fenster_->bild1()->setFocus(Qt::OtherFocusReason);
}

} // namespace kx

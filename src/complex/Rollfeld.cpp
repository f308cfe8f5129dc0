/*
 * The scroll area of a picture window. zuruecksetzen puts the bars and the picture back at the
 * origin, anordnen sizes and stacks the bars, the corner button and the file field along the
 * frame's edges, and verschieben moves the picture to match the bars. Each works on the widget
 * pointers of the struct, which must all be set.
 */
#include "complex/Rollfeld.h"

#include "termui/TermFensterHilfe.h"

#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QWidget>

#include <algorithm>

namespace kx {

void Rollfeld::zuruecksetzen() const
{
    {
        // The blockers keep the bars from signalling the reset; they are released at the closing
        // brace, before the picture moves.
        const QSignalBlocker a(waagerecht), b(senkrecht);
        waagerecht->setValue(0);
        senkrecht->setValue(0);
    }
    bild->move(0, 0);
}

void Rollfeld::anordnen() const
{
    const int vb = rahmen->width(), vh = rahmen->height();
    const bool breiter = bild->width() > vb;
    const bool hoeher = bild->height() > vh;
    const int leiste = twips(285);
    waagerecht->setVisible(breiter);
    senkrecht->setVisible(hoeher);
    ecke->setVisible(breiter || hoeher);
    // The bars are 285 twips thick and stop short of the corner square. They are placed even while
    // hidden, so showing one later needs no new layout.
    senkrecht->setGeometry(vb - leiste, 0, leiste, vh - leiste);
    waagerecht->setGeometry(0, vh - leiste, vb - leiste, leiste);
    ecke->setGeometry(vb - leiste, vh - leiste, leiste, leiste);
    // The file field covers the top of the frame, at most 4200 twips high. It is raised last, so
    // it lies above the bars.
    dateifeld->setGeometry(0, 0, vb, std::min(vh, twips(4200)));
    waagerecht->raise();
    senkrecht->raise();
    ecke->raise();
    dateifeld->raise();
}

void Rollfeld::verschieben() const
{
    const int vb = rahmen->width(), vh = rahmen->height();
    const int sichtB = vb - (senkrecht->isVisible() ? twips(285) : twips(30));
    const int sichtH = vh - (waagerecht->isVisible() ? twips(235) : twips(10));
    // The bar value is taken as a percentage of the overhang. With sichtB = 500 and a picture
    // width of 800, a value of 50 gives 50·(-300)/100 = -150.
    const int links = waagerecht->value() * (sichtB - bild->width()) / 100;
    const int oben = senkrecht->value() * (sichtH - bild->height()) / 100;
    bild->move(waagerecht->isVisible() ? links : 0, senkrecht->isVisible() ? oben : 0);
}

} // namespace kx

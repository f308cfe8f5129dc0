/*
 * Builds the print panel's controls on the given frame and returns pointers to them. The caller
 * chooses whether the shaded choice sits above or below the wire model. The shaded choice starts
 * checked in either layout. The Close button only hides the panel.
 */
#include "graph3d/Ausmaldruckfeld.h"

#include "analysis/Werkzeugfenster.h"
#include "shell/Kleinfenster.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace kx {

Ausmaldruckfeld ausmaldruckfeldFuellen(QFrame* panel, bool ausgemaltOben)
{
    Ausmaldruckfeld f;
    // Made from top to bottom, so that the tab order follows the panel.
    auto draht = [&](int y) {
        f.option7 = steuerelement<QRadioButton>(panel, "Option7", 120, y, 4500, 285, QStringLiteral("als Drahtmodell"));
    };
    auto ausgemalt = [&](int y) {
        f.option8 = steuerelement<QRadioButton>(panel, "Option8", 120, y, 4500, 285,
                                                QString::fromUtf8("als Flächenmodell (ausgemalt)"));
    };
    // Only the y positions swap between the two layouts, and the upper control is always made
    // first, so the tab order stays top to bottom.
    if (ausgemaltOben) {
        ausgemalt(120);
        draht(420);
    } else {
        draht(120);
        ausgemalt(420);
    }
    // Run after both lambdas, so option8 is set here whichever order built the two buttons.
    f.option8->setChecked(true);
    QLabel* hinweis = werkzeugLabel(
        panel, "Label33",
        QString::fromUtf8("Da die meisten Drucker weniger Farben als der Monitor darstellen müssen eventuell die "
                          "Schattenstärke und der Kontrast erhöht werden, um ein gutes Druckergebnis zu erzielen."),
        120, 780, 4500, 1200);
    // The note's box is 1200 high so the wrapped text fits above the buttons at 2100.
    hinweis->setWordWrap(true);
    f.command16 = werkzeugKnopf(panel, "Command16", QStringLiteral("&Drucken"), 120, 2100, 2100, 375);
    f.command17 = werkzeugKnopf(panel, "Command17", QString::fromUtf8("&Schließen"), 2520, 2100, 2100, 375);
    // Only Close is connected here; Print is returned unconnected in command16.
    QObject::connect(f.command17, &QPushButton::clicked, panel, &QWidget::hide);
    return f;
}

} // namespace kx

/*
 * A welcome window with a picture, greeting texts and three buttons: the manual page, the tips
 * program and closing. willkommenBeimErstenStart decides whether the window appears. A marker file
 * in the work folder records an earlier showing, and it is written only after the window register
 * has actually shown the window. The buttons are stored in commands_ under their own numbers, so
 * command(n) can hand them out by the number in their names.
 */
#include "shell/Willkommen.h"

#include "common/Arbeitsordner.h"
#include "common/Cp1252.h"
#include "shell/Befehle.h"
#include "shell/Fensterregister.h"
#include "shell/Hauptfenster.h"
#include "shell/Iconleiste.h"
#include "shell/Kleinfenster.h"

#include <QDate>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>

namespace kx {

Willkommen::Willkommen(QWidget* parent) : QWidget(parent)
{
    kleinfensterEinrichten(this, 6600, 3855);
    auto* bild = steuerelement<QLabel>(this, "Picture1", 120, 120, 1200, 1200);
    bild->setFrameShape(QFrame::StyledPanel);
    bild->setAlignment(Qt::AlignCenter);
    bild->setPixmap(iconBild(6).pixmap(twipsZuPixel(1000)));

    auto* label2 = steuerelement<QLabel>(
        this, "Label2", 1440, 120, 5040, 1500,
        QString::fromUtf8("Vielen Dank für Ihr Interesse an Kurvanix. Nun sind Sie von vielen Grafiken und "
                          "Berechnungen nur noch wenige Eingaben und Mausklicks entfernt. Ich hoffe, dass das "
                          "Programm neben der Abnahme monotoner Rechen- und Zeichenarbeit auch etwas Freude an der "
                          "Mathematik vermitteln kann."));
    auto* label3 = steuerelement<QLabel>(
        this, "Label3", 1440, 1680, 5040, 660,
        QString::fromUtf8("Dieses Fenster wird bei weiteren Aufrufen nicht mehr angezeigt. Handbuch und Tipps sind "
                          "auch unter \"Info\" abrufbar."));
    auto* label4 = steuerelement<QLabel>(this, "Label4", 1440, 2400, 5040, 300,
                                         QString::fromUtf8("Tour und Tipps sind auch im Hauptmenü unter Info abrufbar."));
    auto* label1 = steuerelement<QLabel>(this, "Label1", 1440, 2820, 5040, 300,
                                         QString::fromUtf8("Viel Erfolg und Spaß bei der Arbeit mit Kurvanix!"));
    for (QLabel* l : {label2, label3, label4})
        l->setWordWrap(true);
    QFont fett = label1->font();
    fett.setBold(true);
    label1->setFont(fett);

    // Slot 0 of commands_ stays empty, so that each index matches the number in the name Command1
    // to Command3.
    commands_[1] = steuerelement<QPushButton>(this, "Command1", 1440, 3360, 1335, 375, QStringLiteral("Handbuch"));
    commands_[2] = steuerelement<QPushButton>(this, "Command2", 2925, 3360, 1335, 375, QStringLiteral("Tipps"));
    commands_[3] = steuerelement<QPushButton>(this, "Command3", 5145, 3360, 1335, 375,
                                              QString::fromUtf8("Schließen"));
    connect(commands_[1], &QPushButton::clicked, this,
            [this] { seiteOeffnenOderMelden(QStringLiteral("HTML/handbuch.htm"), this); });
    connect(commands_[2], &QPushButton::clicked, this,
            [this] { programmStartenOderMelden(QStringLiteral("sapio.exe"), {}, this); });
    connect(commands_[3], &QPushButton::clicked, this, [this] { fensterSchliessen(this); });

    // Centred, its middle at 40 % of the main window's height.
    beimErstenZeigenPlatzieren(this, [](QSize bereich, QSize rahmen) {
        // The window is centred horizontally, and its middle is placed at 40 % of the height. For
        // example, an area of 1000×800 and a window of 400×200 give x = (1000−400)/2 = 300 and y =
        // int(800/2.5) − 100 = 320 − 100 = 220.
        return QPoint((bereich.width() - rahmen.width()) / 2, int(bereich.height() / 2.5) - rahmen.height() / 2);
    });
}

QPushButton* Willkommen::command(int n) const
{
    // Any n outside 1 to 3, 0 included, gives nullptr, so the empty slot 0 is never handed out.
    return n >= 1 && n <= 3 ? commands_[n] : nullptr;
}

Fenstereintrag willkommenEintrag()
{
    return eintragVon<Willkommen>("Willkommen", "Herzlich Willkommen!");
}

bool willkommenBeimErstenStart()
{
    const QString merker = imArbeitsordner(QString::fromLatin1(willkommenMerkerName));
    // Only whether the file exists matters; its content is never read.
    if (QFileInfo::exists(merker))
        return false;
    // When the register does not show the window, no marker is written, so the next start tries
    // again.
    if (!Fensterregister::instanz().zeigen(QStringLiteral("Willkommen")))
        return false;
    // Without the record the window comes again at the next start; that is
    // all a failed write costs.
    writeLines(merker, {"Willkommen gezeigt " + QDate::currentDate().toString(Qt::ISODate).toStdString()});
    return true;
}

} // namespace kx

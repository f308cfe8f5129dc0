/*
 * Builds the start-position window: four radio buttons for the start mode and the buttons to apply
 * or close. The constructor checks the button whose number equals the shell's startModus.
 * uebernehmen writes the main window's current place and size, in twips, and the chosen mode into
 * the shell state, then saves the profile.
 */
#include "shell/Form56.h"

#include "shell/Fensterregister.h"
#include "shell/Hauptfenster.h"
#include "shell/Kleinfenster.h"
#include "shell/Rueckfrage.h"
#include "shell/Profil.h"
#include "shell/ShellZustand.h"

#include <QGroupBox>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

namespace kx {

Form56::Form56(QWidget* parent) : QWidget(parent)
{
    kleinfensterEinrichten(this, 4200, 2415);
    const bool en = englischeOberflaeche();
    auto* rahmen = steuerelement<QGroupBox>(this, "Frame1", 120, 120, 3960, 1680,
                                            en ? QStringLiteral("Window Size and Position")
                                               : QString::fromUtf8("Fenstergröße und Lage"));
    const char* de[] = {"Voreinstellung", "Vollbild", "aktuelle Größe und Lage", "aktuelle Größe und zentriert"};
    const char* eng[] = {"Standard", "Full Screen", "Actual Size and Position", "Actual Size and Center"};
    for (int i = 1; i <= 4; ++i) {
        const QByteArray name = "Option" + QByteArray::number(i);
        // Buttons are numbered 1 to 4, spaced 330 apart; slot 0 of optionen_ stays unused.
        optionen_[i] = steuerelement<QRadioButton>(rahmen, name.constData(), 240, 300 + (i - 1) * 330, 3600, 285,
                                                   QString::fromUtf8(en ? eng[i - 1] : de[i - 1]));
    }
    commands_[1] = steuerelement<QPushButton>(this, "Command1", 120, 1920, 1455, 375,
                                              en ? QStringLiteral("&Save") : QString::fromUtf8("&Übernehmen"));
    commands_[2] = steuerelement<QPushButton>(this, "Command2", 2625, 1920, 1455, 375,
                                              en ? QStringLiteral("&Exit") : QString::fromUtf8("&Schließen"));
    connect(commands_[1], &QPushButton::clicked, this, &Form56::uebernehmen);
    connect(commands_[2], &QPushButton::clicked, this, [this] { fensterSchliessen(this); });

    const int modus = shellZustand().startModus;
    // A mode outside 1 to 4 leaves all four unchecked.
    if (modus >= 1 && modus <= 4)
        optionen_[modus]->setChecked(true);
    obenMittigPlatzieren(this, 200);
}

QRadioButton* Form56::option(int n) const
{
    return n >= 1 && n <= 4 ? optionen_[n] : nullptr;
}

QPushButton* Form56::command(int n) const
{
    return n >= 1 && n <= 2 ? commands_[n] : nullptr;
}

void Form56::uebernehmen()
{
    ShellZustand& z = shellZustand();
    // The place and size that the start-up gives back (frame position,
    // inner size); a maximised window gives its maximised rectangle.
    if (QMainWindow* haupt = hauptfenster()) {
        const QRect r = haupt->geometry();
        // The position is taken relative to the top left of the main window's screen; without a
        // screen the origin is (0,0).
        const QPoint ursprung = haupt->screen() ? haupt->screen()->geometry().topLeft() : QPoint();
        // pos is the frame's corner and geometry the inner size, the pair that the start-up gives
        // back.
        const QPoint ort = haupt->pos() - ursprung;
        z.fensterLinks = pixelZuTwips(ort.x());
        z.fensterOben = pixelZuTwips(ort.y());
        z.fensterBreite = pixelZuTwips(r.width());
        z.fensterHoehe = pixelZuTwips(r.height());
    }
    // The buttons share one group box and are exclusive, so at most one is checked; with none
    // checked startModus stays as it was.
    for (int i = 1; i <= 4; ++i)
        if (optionen_[i]->isChecked())
            z.startModus = i;
    // The profile is saved only after all values above are written into the shell state.
    profilSpeichern(this);
}

Fenstereintrag form56Eintrag()
{
    return eintragVon<Form56>("Form56", "Kurvanix - Startposition", "Start Up Position");
}

} // namespace kx

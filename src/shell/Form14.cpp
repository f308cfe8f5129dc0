/*
 * Builds the program information window with two tab pages: the program page with caption,
 * description, a line that changes over time and a button that opens the program's page; the
 * contact page with label rows and two mail buttons. A one-second timer calls werbezeile with the
 * time of day and writes the result into label6_. On each activation the window sets the help
 * topic "INFO", puts the focus on the Close button of the program page and, when tooltipsAn is 0,
 * clears the buttons' tool tips. form14Eintrag registers the window under "Form14".
 */
#include "shell/Form14.h"

#include "shell/Befehle.h"
#include "shell/Fensterregister.h"
#include "shell/Kleinfenster.h"
#include "shell/Rueckfrage.h"
#include "shell/ShellZustand.h"

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTime>
#include <QTimer>

namespace kx {

QString werbezeile(int sekundenSeitMitternacht, bool englisch)
{
    // Example: 12 s gives 12/5 = 2, even, so the second text; 7 s gives 1, odd, so the first. A
    // new text thus comes at each five-second boundary.
    const bool erste = (sekundenSeitMitternacht / 5) % 2 == 1;
    if (englisch)
        return erste ? QStringLiteral("Draw it, examine it, understand it.")
                     : QStringLiteral("Mathematics you can see.");
    return erste ? QStringLiteral("Zeichnen, untersuchen, verstehen.")
                 : QStringLiteral("Mathematik zum Anschauen.");
}

Form14::Form14(QWidget* parent) : QWidget(parent)
{
    kleinfensterEinrichten(this, 5400, 3480);
    const bool en = englischeOberflaeche();
    const auto text = [en](const char* de, const char* eng) { return QString::fromUtf8(en ? eng : de); };
    // The caption carries the version text, as the registry entry from form14Eintrag does.
    setWindowTitle(text(" Programminfo Kurvanix ", " Info Kurvanix ") + shellZustand().versionsText);

    sstab1_ = steuerelement<QTabWidget>(this, "SSTab1", 120, 120, 5160, 3240);
    auto* programm = new QWidget;
    auto* kontakt = new QWidget;
    sstab1_->addTab(programm, text("Programm", "Program"));
    sstab1_->addTab(kontakt, text("Kontakt", "Contact"));

    // The program page.
    auto* titel = steuerelement<QLabel>(programm, "Label1", 240, 180, 4560, 420,
                                        QStringLiteral("Kurvanix ") + shellZustand().versionsText);
    QFont gross = titel->font();
    gross.setPointSize(12);
    gross.setBold(true);
    titel->setFont(gross);
    auto* was = steuerelement<QLabel>(
        programm, "Label2", 240, 660, 4560, 660,
        text("Mathematische Werkbank für die Schule: Funktionen zeichnen und untersuchen, Gleichungen lösen, "
             "Geometrie, Statistik und vieles mehr.",
             "A mathematics workbench for school: draw and examine functions, solve equations, geometry, "
             "statistics and much more."));
    was->setWordWrap(true);
    label6_ = steuerelement<QLabel>(programm, "Label6", 240, 1380, 4560, 300);
    QFont schraeg = label6_->font();
    schraeg.setItalic(true);
    label6_->setFont(schraeg);
    steuerelement<QLabel>(programm, "Label4", 240, 1860, 2100, 285,
                          text("Kurvanix im Internet:", "Kurvanix in the Net"));
    // commands_ is indexed by the button's number: slots 2 to 6 are filled, 0 and 1 stay null.
    commands_[6] = steuerelement<QPushButton>(programm, "Command6", 2460, 1815, 1800, 375,
                                              text("Verbinden", "Kurvanix Online"));
    commands_[2] = steuerelement<QPushButton>(programm, "Command2", 3345, 2355, 1455, 375,
                                              text("&Schließen", "&Exit"));

    // The contact page. This build has no fixed addresses: the mail buttons
    // open a new mail with the subject "Kurvanix" for the user to address.
    const struct {
        const char* name;
        const char* de;
        const char* en;
        const char* wertDe;
        const char* wertEn;
    } zeilen[] = {
        {"Label7", "Autor:", "Author", "Das Kurvanix-Team", "The Kurvanix team"},
        {"Label8", "eMail:", "eMail Adress", "keine feste Adresse", "no fixed address"},
        {"Label9", "Vertrieb:", "Distributor:", "Kurvanix-Projekt", "Kurvanix project"},
    };
    int oben = 240;
    for (const auto& z : zeilen) {
        steuerelement<QLabel>(kontakt, z.name, 240, oben, 1200, 285, text(z.de, z.en));
        // Each value label is named after its row's label with "Wert" added, e.g. "Label7Wert".
        const QByteArray wertName = QByteArray(z.name) + "Wert";
        steuerelement<QLabel>(kontakt, wertName.constData(), 1500, oben, 3300, 285, text(z.wertDe, z.wertEn));
        oben += 360;
    }
    commands_[3] = steuerelement<QPushButton>(kontakt, "Command3", 240, 1440, 2100, 375,
                                              text("eMail senden", "eMail to the Author"));
    commands_[5] = steuerelement<QPushButton>(kontakt, "Command5", 2460, 1440, 2340, 375,
                                              text("eMail an den Vertrieb", "eMail to the Distributor"));
    commands_[4] = steuerelement<QPushButton>(kontakt, "Command4", 3345, 2355, 1455, 375,
                                              text("&Schließen", "&Exit"));
    commands_[3]->setToolTip(text("schreibt eine eMail an den Autor", "writes an eMail to the author"));
    commands_[5]->setToolTip(text("schreibt eine eMail an den Vertrieb", "writes an eMail to the distributor"));
    commands_[6]->setToolTip(text("öffnet die Seite von Kurvanix", "opens the page of Kurvanix"));
    // Without auto-default, pressing Enter triggers none of the five buttons.
    for (int n = 2; n <= 6; ++n)
        commands_[n]->setAutoDefault(false);

    // Both mail buttons start the same mail with the subject "Kurvanix".
    for (int n : {3, 5})
        connect(commands_[n], &QPushButton::clicked, this,
                [this] { mailSchreibenOderMelden(QStringLiteral("Kurvanix"), this); });
    connect(commands_[6], &QPushButton::clicked, this,
            [this] { seiteOeffnenOderMelden(QStringLiteral("online/index.htm"), this); });
    for (int n : {2, 4})
        connect(commands_[n], &QPushButton::clicked, this, [this] { fensterSchliessen(this); });

    timer1_ = new QTimer(this);
    timer1_->setObjectName(QStringLiteral("Timer1"));
    timer1_->setInterval(1000);
    // The current second is passed on, so each tick gives the text for that moment.
    const auto zeigen = [this, en] { label6_->setText(werbezeile(QTime::currentTime().msecsSinceStartOfDay() / 1000, en)); };
    connect(timer1_, &QTimer::timeout, this, zeigen);
    // Called once at once so the label is filled before the first tick, a second later.
    zeigen();
    timer1_->start();

    aktivierungVerfolgen(this, [this](bool aktiv) {
        if (aktiv)
            beiAktivierung();
    });
    obenMittigPlatzieren(this, 200);
}

QPushButton* Form14::command(int n) const
{
    return n >= 2 && n <= 6 ? commands_[n] : nullptr;
}

void Form14::beiAktivierung()
{
    shellZustand().hilfeThema = QStringLiteral("INFO");
    // Only the program page's Close button gets the focus; on the contact page the focus stays
    // where it is.
    if (sstab1_->currentIndex() == 0)
        commands_[2]->setFocus(Qt::OtherFocusReason);
    // Tool tips are cleared only here, each time the window is activated.
    if (shellZustand().tooltipsAn == 0)
        for (int n = 2; n <= 6; ++n)
            commands_[n]->setToolTip(QString());
}

Fenstereintrag form14Eintrag()
{
    // The window writes its caption with the version itself.
    Fenstereintrag e = eintragVon<Form14>("Form14", "", "", "INFO");
    e.titelDe = QStringLiteral(" Programminfo Kurvanix ") + shellZustand().versionsText;
    e.titelEn = QStringLiteral(" Info Kurvanix ") + shellZustand().versionsText;
    return e;
}

} // namespace kx

/*
 * Builds and runs the output side that both triangle windows share: a drawing and a fixed-width
 * table on the same spot, a frame whose radio buttons pick which one is visible, a message line
 * and four buttons. A deriving window fills an Ausgabe and calls ausgabeAufbauen where its
 * controls come in order, then ausgabeLaden once it is shown, and ausgabeEnglisch for English
 * captions. The button and option pointers are kept in arrays indexed by the number in their
 * object name, so command(n) and option(n) find "CommandN" and "OptionN".
 */
#include "geometry/Dreieckfensterbasis.h"

#include "geometry/Dreieckhilfen.h"
#include "render/Canvas.h"
#include "render/Canvasansicht.h"
#include "shell/Befehle.h"
#include "shell/Fensterregister.h"
#include "shell/Kleinfenster.h"
#include "shell/ShellZustand.h"
#include "termui/TermFensterHilfe.h"

#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace kx {

Dreieckfensterbasis::Dreieckfensterbasis(QWidget* parent, const Ausgabe& a) : QWidget(parent), ausgabe_(a) {}

void Dreieckfensterbasis::ausgabeAufbauen()
{
    const Ausgabe& a = ausgabe_;
    // The frame and the message line start 120 twips below the drawing; with bildHoehe 4000 this
    // gives 120 + 4000 + 120 = 4240.
    const int unten = kRand + a.bildHoehe + 120;
    canvas_ = new BildCanvas(QSize(twips(kBildBreite), twips(a.bildHoehe)));
    canvas_->setParent(this);
    canvas_->loeschen();
    picture1_ = new Canvasansicht(canvas_, this);
    picture1_->setObjectName(QStringLiteral("Picture1"));
    picture1_->setGeometry(twips(kBildLinks), twips(kRand), twips(kBildBreite), twips(a.bildHoehe));
    // The table takes exactly the drawing's rectangle, so only one of the two may be visible at a
    // time (see anzeigeWaehlen).
    text7_ = tabellenfeld(this, kBildLinks, kRand, kBildBreite, a.bildHoehe);

    frame2_ = new QGroupBox(QStringLiteral("Anzeige"), this);
    frame2_->setObjectName(QStringLiteral("Frame2"));
    frame2_->setGeometry(twips(kBildLinks), twips(unten), twips(a.anzeigeBreite), twips(a.anzeigeHoehe));
    // Options are numbered from 1 and stored at that index, so slot 0 stays null and the four-slot
    // array holds at most three options.
    for (int i = 1; i <= int(a.optionen.size()); ++i) {
        const QByteArray name = "Option" + QByteArray::number(i);
        options_[size_t(i)] = steuerelement<QRadioButton>(frame2_, name.constData(), 150,
                                                          a.optionOben + (i - 1) * a.optionAbstand, a.optionBreite,
                                                          285, a.optionen[i - 1]);
    }
    // This runs before the toggled handlers are connected below, so it calls no anzeigeWaehlen;
    // ausgabeLaden shows the drawing itself.
    options_[1]->setChecked(true);

    const int rechts = kBildLinks + a.meldungAbstand;
    meldung_ = steuerelement<QLabel>(this, a.meldungName, rechts, unten + 90, a.fensterBreite - kRand - rechts, 495);
    meldung_->setWordWrap(true);
    static const struct {
        int n;
        const char* text;
    } knoepfe[] = {{4, "&Drucken"}, {6, "Formeln"}, {5, "Animation"}, {3, "&Schließen"}};
    // Four buttons with three gaps share the width from the message line's left edge to the
    // window's right margin. With fensterBreite 10000, rechts 6135 and gap 100: (10000 - 120 -
    // 6135 - 300) / 4 = 861 after integer division.
    const int knopfBreite = (a.fensterBreite - kRand - rechts - 3 * a.knopfLuecke) / 4;
    for (int i = 0; i < 4; ++i) {
        const QByteArray name = "Command" + QByteArray::number(knoepfe[i].n);
        // Stored at index n (3 to 6), not at i, so commands_[4] is "Command4" whatever its place
        // in the row.
        commands_[size_t(knoepfe[i].n)] = steuerelement<QPushButton>(
            this, name.constData(), rechts + i * (knopfBreite + a.knopfLuecke), unten + a.knopfUnter, knopfBreite,
            375, QString::fromUtf8(knoepfe[i].text));
    }
    // Also covers the input frame's buttons set by the deriving window; the null check skips the
    // slots no one filled.
    for (QPushButton* b : commands_)
        if (b)
            b->setAutoDefault(false);

    connect(commands_[4], &QPushButton::clicked, this, [this] { drucken(); });
    connect(commands_[6], &QPushButton::clicked, this, [this] { formeln(); });
    connect(commands_[5], &QPushButton::clicked, this, [this] { animation(); });
    connect(commands_[3], &QPushButton::clicked, this, [this] { fensterSchliessen(this); });
    // Option1 selects the drawing and Option2 the table; only the button turning on acts, so one
    // click does not switch twice through the other button's off signal.
    for (const bool grafik : {true, false})
        connect(options_[grafik ? 1 : 2], &QRadioButton::toggled, this, [this, grafik](bool an) {
            if (an)
                anzeigeWaehlen(grafik);
        });
}

void Dreieckfensterbasis::ausgabeEnglisch()
{
    // "Formeln", "Animation" and Option2 keep their captions.
    commands_[4]->setText(QStringLiteral("&Print"));
    commands_[3]->setText(QStringLiteral("&Exit"));
    frame2_->setTitle(QStringLiteral("Output"));
    options_[1]->setText(QStringLiteral("Graphic"));
}

void Dreieckfensterbasis::ausgabeLaden(const QString& kopf)
{
    // The head row must come first, because rows are only ever appended after it.
    tabelleAnhaengen(text7_, kopf);
    picture1_->show();
    text7_->hide();
    aktivierungVerfolgen(this, [this](bool aktiv) { beiAktivierung(aktiv); });
    // Called at once so the help topic is set without waiting for the first change of activation.
    beiAktivierung(true);
}

void Dreieckfensterbasis::beiAktivierung(bool aktiv)
{
    ShellZustand& s = shellZustand();
    if (!aktiv) {
        // "LEER" is the topic while no triangle window is active.
        s.hilfeThema = QStringLiteral("LEER");
        return;
    }
    s.hilfeThema = QString::fromLatin1(ausgabe_.hilfethema);
    // commands_[2] belongs to the input frame and must already exist here, as the header requires.
    if (s.tooltipsAn == 0)
        commands_[2]->setToolTip(QString());
}

void Dreieckfensterbasis::drucken()
{
    tabelleDrucken(this, text7_);
}

void Dreieckfensterbasis::formeln()
{
    menueProgrammStarten(QStringLiteral("lexiva.exe"), {formeladresse(ausgabe_.formeln)});
}

void Dreieckfensterbasis::animation()
{
    seiteOeffnen(ausgabe_.animationsseite());
}

void Dreieckfensterbasis::anzeigeWaehlen(bool grafik)
{
    picture1_->setVisible(grafik);
    text7_->setVisible(!grafik);
}

} // namespace kx

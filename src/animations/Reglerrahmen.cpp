/*
 * Builds the shared frame of the slider animation windows and answers their calls for the target
 * sheet, the background picture, the slider range and term or number reading. The constructor lays
 * out Frame2 with the slider, the four sheet options and the two buttons, then picks a sheet. The
 * window's own constructor must end with laden(), which clears aufbau_; until then a slider move
 * draws nothing. Term and number reading goes through the Reglerablehnung that watches the slider,
 * and the background picture goes through Blatthintergrund.
 */
#include "animations/Reglerrahmen.h"

#include "analysis/Eingabeterm.h"
#include "analysis/Werkzeugfenster.h"
#include "common/Zahlformat.h"
#include "curves/Hintergrundbild.h"
#include "curves/Reglerablehnung.h"
#include "curves/dynamik.h"
#include "render/Zeichenlauf.h"
#include "sheets/BlattZustand.h"
#include "sheets/Plotprozeduren.h"
#include "shell/Befehle.h"
#include "shell/Fensterhilfen.h"
#include "shell/Fensterregister.h"
#include "shell/Rueckfrage.h"
#include "termui/Eingabeleiste.h"
#include "termui/TermFensterHilfe.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include <algorithm>

namespace kx {

double Reglerrahmen::minimum(double a, double b)
{
    return dynamik::minimum(a, b);
}

Reglerrahmen::Reglerrahmen(const char* name, const QString& titel, const QString& rahmentitel, int rahmenHoehe,
                           int zwischenraum, int breite, QWidget* parent)
    : Eingabefenster(parent)
{
    setObjectName(QString::fromLatin1(name));
    setWindowTitle(titel);
    constexpr int links = 60;
    // Width left between the two 60-twip margins, shared by Frame2 and the button row; a breite of
    // 6000 gives 5880.
    const int innen = breite - 2 * links;

    frame2_ = new QGroupBox(rahmentitel, this);
    frame2_->setObjectName(QStringLiteral("Frame2"));
    frame2_->setGeometry(twips(links), twips(45), twips(innen), twips(rahmenHoehe));
    hscroll1_ = new QScrollBar(Qt::Horizontal, frame2_);
    hscroll1_->setObjectName(QStringLiteral("HScroll1"));
    // Matches the defaults of reglerLinks_ and reglerRechts_ until reglerBereichSetzen is called.
    hscroll1_->setRange(0, 100);
    // One position per click beside the thumb, as per arrow.
    hscroll1_->setPageStep(1);
    hscroll1_->setFocusPolicy(Qt::StrongFocus);
    // Lets eventFilter see the slider's FocusIn and pass it on as reglerFokus.
    hscroll1_->installEventFilter(this);
    ablehnung_ = new Reglerablehnung(this);
    // Watching the slider lets the rejection count the user's actions on it, so a bad term or box
    // is reported once per action.
    ablehnung_->beobachten(hscroll1_);

    // Top of the sheet row, 90 twips below the window's own room; a rahmenHoehe of 1500 and a
    // zwischenraum of 600 give 45 + 1500 + 600 + 90 = 2235.
    const int y = 45 + rahmenHoehe + zwischenraum + 90;
    werkzeugLabel(this, "Label12", QStringLiteral("Blatt"), links, y + 15, 600, 255);
    auto* gruppe = new QButtonGroup(this);
    for (int n = 1; n <= 4; ++n) {
        auto* o = new QRadioButton(ganzText(n), this);
        o->setObjectName(QStringLiteral("Option%1").arg(n));
        // Option n sits at 720 + (n - 1) * 600 twips, so the options stand at 720, 1320, 1920 and
        // 2520.
        o->setGeometry(twips(720 + (n - 1) * 600), twips(y), twips(540), twips(285));
        gruppe->addButton(o, n);
        optionen_[n - 1] = o;
    }
    const int knopfY = y + 390;
    const int breite1 = 2100;
    command1_ = werkzeugKnopf(this, "Command1", QStringLiteral("Grafik als Hintergrund"), links, knopfY, breite1, 375);
    // Takes the rest of the inner width after Command1 and a 60-twip gap: with innen 5880, that is
    // 5880 - 2100 - 60 = 3720.
    command4_ = werkzeugKnopf(this, "Command4", QStringLiteral("KS neu"), links + breite1 + 60, knopfY,
                              innen - breite1 - 60, 375);
    command4_->setToolTip(QStringLiteral("zeichnet das KS neu"));
    quickInfoAnbinden(command1_, QString::fromUtf8("übernimmt das Bild des Blattes als Hintergrund"));
    quickInfoAnbinden(command4_, QStringLiteral("zeichnet das Koordinatensystem neu"));
    for (QPushButton* k : {command1_, command4_})
        k->setAutoDefault(false);
    setFixedSize(twips(breite), twips(knopfY + 375 + 90));

    // Load: the options follow the open sheets, the lowest open one chosen;
    // with no sheet open, sheet 1 starts with a new coordinate system.
    BlattZustand& z = blattZustand();
    bool einesOffen = false;
    // Counting down makes the last setChecked the lowest open sheet, and the exclusive group
    // unchecks the others; with sheets 2 and 3 open, 3 is checked and then 2 replaces it.
    for (int n = 4; n >= 1; --n) {
        const bool offen = z.offen(ganzText(n));
        optionen_[n - 1]->setEnabled(offen);
        if (offen) {
            optionen_[n - 1]->setChecked(true);
            einesOffen = true;
        }
    }
    if (!einesOffen) {
        // Sheet 1 is enabled while closed so that koordinatensystemNeu can open it.
        optionen_[0]->setEnabled(true);
        optionen_[0]->setChecked(true);
        koordinatensystemNeu();
    }

    connect(command1_, &QPushButton::clicked, this, [this] { hintergrundNehmen(); });
    connect(command4_, &QPushButton::clicked, this, [this] { koordinatensystemNeu(); });
    connect(hscroll1_, &QScrollBar::valueChanged, this, [this] {
        // aufbau_ silences the range and position changes made while the window is set up, and
        // zeichnungLaeuft keeps a move from starting a frame while one is drawn.
        if (!aufbau_ && !zeichnungLaeuft())
            reglerGeaendert();
    });
    hilfethemaVerfolgen(this, QStringLiteral("LEER"));
}

void Reglerrahmen::laden(bool hintergrundBeimLaden)
{
    if (hintergrundBeimLaden)
        hintergrundNehmen();
    eingabefensterGeladen();
    eingabeleisteZeigen();
    fensterZeigen(QStringLiteral("Form59"));
    // Shown again after Form59 so that the input bar comes last.
    eingabeleisteZeigen();
    // Cleared only at the very end, so nothing before it, including the background taken above,
    // sets off a frame.
    aufbau_ = false;
}

int Reglerrahmen::gewaehltesBlatt() const
{
    for (int n = 1; n <= 4; ++n)
        if (optionen_[n - 1]->isChecked())
            return n;
    return 1;
}

int Reglerrahmen::blattWaehlen()
{
    const int s = gewaehltesBlatt();
    blattVorbereiten(s);
    return s;
}

void Reglerrahmen::hintergrundNehmen()
{
    // A sheet closed meanwhile opens again with a new coordinate system; the
    // sheet panel stays as it is.
    const int s = gewaehltesBlatt();
    BlattZustand& z = blattZustand();
    z.ausgabeZiel = s;
    if (!z.offen(ganzText(s)))
        KoordinatensystemAnlegen(s);
    hintergrund_.nehmen(s);
}

const QImage& Reglerrahmen::hintergrundFuer(int s)
{
    // A static empty image keeps the returned reference valid when no picture has been taken.
    static const QImage keins;
    return hintergrund_.genommen() ? hintergrund_.fuer(s) : keins;
}

void Reglerrahmen::hintergrundZurueck(int s)
{
    hintergrundbildZurueck(s, hintergrundFuer(s));
}

void Reglerrahmen::koordinatensystemNeu()
{
    if (zeichnungLaeuft())
        return;
    const int s = gewaehltesBlatt();
    blattZustand().ausgabeZiel = s;
    {
        // The block ends the Sanduhr before the picture is taken.
        Sanduhr sanduhr;
        KoordinatensystemAnlegen(s);
    }
    hintergrundNehmen();
    if (Fensterregister::instanz().offen(objectName()) == this)
        fensterZeigen(objectName());
}

void Reglerrahmen::reglerBereichSetzen(int links, int rechts)
{
    reglerLinks_ = links;
    reglerRechts_ = rechts;
    // With links 10 and rechts 0, the range is 0 to 10 and shown inverted, so moving right counts
    // down.
    hscroll1_->setInvertedAppearance(rechts < links);
    hscroll1_->setRange(std::min(links, rechts), std::max(links, rechts));
}

void Reglerrahmen::reglerStellen(int wert)
{
    // Blocking signals keeps valueChanged from reaching reglerGeaendert, so no frame is drawn.
    hscroll1_->blockSignals(true);
    hscroll1_->setValue(wert);
    hscroll1_->blockSignals(false);
}

std::optional<GelesenerTerm> Reglerrahmen::frameTermLesen(const QString& eingabe, const Lesart& lesart)
{
    return ablehnung_->termLesen(eingabe, lesart);
}

bool Reglerrahmen::frameZahlLesen(const QLineEdit* box, double& wert)
{
    // A number beyond the range is its infinite value, which the frame
    // judges by its own check.
    return ablehnung_->zahlLesen(box, wert);
}

bool Reglerrahmen::eventFilter(QObject* o, QEvent* e)
{
    if (o == hscroll1_ && e->type() == QEvent::FocusIn)
        reglerFokus();
    // FocusIn is not consumed; the base class still filters every event.
    return Eingabefenster::eventFilter(o, e);
}

} // namespace kx

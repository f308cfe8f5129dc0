/*
 * Animates a family y = f(t,x) on one of four sheets, either by stepping t from tmin to tmax or by
 * moving a slider. Both paths read the term and the range through ablehnung_, which reports
 * refusals. They then draw with bildZeichnen, which puts t into the read term and draws it over
 * the background hintergrund_ took for that sheet. starten holds laeuft_ during its loop and ends
 * it on abbruch_, which "Abbrechen" or a close sets. The slider receives its range and a prepared
 * sheet when it takes the focus, through eventFilter.
 */
#include "curves/anit.h"

#include "analysis/Eingabeterm.h"
#include "shell/Zahlfeld.h"
#include "analysis/Parameterterm.h"
#include "analysis/Werkzeugfenster.h"
#include "analysis/Werkzeugflaechen.h"
#include "common/Zahlformat.h"
#include "curves/Hintergrundbild.h"
#include "curves/Kurvenschar.h"
#include "curves/Reglerablehnung.h"
#include "curves/Scharfelder.h"
#include "curves/dynamik.h"
#include "render/Zeichenlauf.h"
#include "sheets/BlattZustand.h"
#include "sheets/Form59.h"
#include "sheets/Plotprozeduren.h"
#include "shell/Fensterhilfen.h"
#include "shell/Fensterregister.h"
#include "shell/Piepser.h"
#include "shell/Rueckfrage.h"
#include "shell/ShellZustand.h"
#include "termui/Eingabeleiste.h"
#include "termui/TermFensterHilfe.h"

#include <QCloseEvent>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include <cmath>

namespace kx {

anit::anit(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("anit"));
    setWindowTitle(QStringLiteral("Animation y = f(t,x)"));
    // innen is 2700 - 120 = 2580. Later spalte is (2580 - 180) / 2 = 1200, two buttons of 1200
    // twips side by side.
    constexpr int breite = 2700, links = 60, innen = breite - 2 * links;
    const char* labels[] = {"Label1", "Label2", "Label3"};
    const char* labelTexte[] = {"tmin =", "tmax =", "tstep ="};
    const char* vorgaben[] = {"1", "10", "0.02"};
    for (int i = 0; i < 3; ++i) {
        werkzeugLabel(this, labels[i], QString::fromLatin1(labelTexte[i]), links, 75 + i * 330, 900);
        texte_[i] = werkzeugZeile(this, QStringLiteral("Text%1").arg(i + 1).toLatin1().constData(), 1020,
                                  45 + i * 330, 900);
        texte_[i]->setText(QString::fromLatin1(vorgaben[i]));
        alsZahlfeld(texte_[i], feldbeschriftung(QString::fromLatin1(labelTexte[i])));
    }
    werkzeugLabel(this, "Label4", QStringLiteral("Animation auf Blatt:"), links, 1110, innen, 240);
    for (int n = 1; n <= 4; ++n) {
        auto* o = new QRadioButton(ganzText(n), this);
        o->setObjectName(QStringLiteral("Option%1").arg(n));
        o->setGeometry(twips(links + (n - 1) * 600), twips(1380), twips(540), twips(255));
        optionen_[n - 1] = o;
    }
    // One option is checked from the start; gewaehltesBlatt falls back to 1 anyway.
    optionen_[0]->setChecked(true);

    auto* frame1 = new QGroupBox(QStringLiteral("automatisch"), this);
    frame1->setObjectName(QStringLiteral("Frame1"));
    frame1->setGeometry(twips(links), twips(1710), twips(innen), twips(690));
    constexpr int spalte = (innen - 180) / 2;
    commands_[0] = werkzeugKnopf(frame1, "Command1", QStringLiteral("Starten"), 60, 270, spalte, 330);
    commands_[2] = werkzeugKnopf(frame1, "Command3", QStringLiteral("Abbrechen"), 120 + spalte, 270, spalte, 330);

    auto* frame2 = new QGroupBox(QStringLiteral("manuell"), this);
    frame2->setObjectName(QStringLiteral("Frame2"));
    frame2->setGeometry(twips(links), twips(2460), twips(innen), twips(960));
    hscroll1_ = new QScrollBar(Qt::Horizontal, frame2);
    hscroll1_->setObjectName(QStringLiteral("HScroll1"));
    hscroll1_->setGeometry(twips(60), twips(270), twips(innen - 120), twips(255));
    // Only a first range: reglerVorbereiten sets it from the typed range when the slider takes the
    // focus.
    hscroll1_->setRange(0, 100);
    hscroll1_->setFocusPolicy(Qt::StrongFocus);
    hscroll1_->installEventFilter(this);
    // A refusal is told once per action on the slider, after the press.
    ablehnung_ = new Reglerablehnung(this);
    ablehnung_->beobachten(hscroll1_);
    werkzeugLabel(frame2, "Label6", QStringLiteral("t ="), 60, 600, 480, 255);
    label5_ = werkzeugLabel(frame2, "Label5", QString(), 600, 585, 1200, 285);
    // Without autoFillBackground the colour farbfeldSetzen sets would not be painted behind the
    // text.
    label5_->setAutoFillBackground(true);
    farbfeldSetzen(label5_, farbeVon(shellZustand().farbeAnzeigefelder));

    commands_[3] = werkzeugKnopf(this, "Command4", QStringLiteral("KS neu"), links, 3510, spalte, 330);
    commands_[1] = werkzeugKnopf(this, "Command2", QString::fromUtf8("Schließen"), links + 120 + spalte, 3510,
                                 spalte, 330);
    setFixedSize(twips(breite), twips(3930));
    // No button clicks on Enter in a box.
    for (QPushButton* b : commands_)
        b->setAutoDefault(false);

    connect(commands_[0], &QPushButton::clicked, this, [this] { starten(); });
    connect(commands_[2], &QPushButton::clicked, this, [this] { abbrechen(); });
    connect(commands_[3], &QPushButton::clicked, this, [this] { koordinatensystemNeu(); });
    connect(commands_[1], &QPushButton::clicked, this, [this] { fensterSchliessen(this); });
    connect(hscroll1_, &QScrollBar::valueChanged, this, [this] { reglerGeaendert(); });
}

int anit::gewaehltesBlatt() const
{
    for (int n = 1; n <= 4; ++n)
        if (optionen_[n - 1]->isChecked())
            return n;
    return 1;
}

bool anit::lesen(Bereich& b)
{
    // A number beyond the range is its infinite value, which the picture of
    // such a t names.
    return ablehnung_->zahlLesen(texte_[0], b.von) && ablehnung_->zahlLesen(texte_[1], b.bis)
           && ablehnung_->zahlLesen(texte_[2], b.schritt);
}

void anit::bildZeichnen(const GelesenerTerm& g, double t, const Bereich& b)
{
    const int s = gewaehltesBlatt();
    if (!std::isfinite(t)) {
        // A t beyond the range of numbers has no curve.
        label5_->setText(nichtDefiniertText());
        label5_->repaint();
        // An earlier curve does not stay for an infinite t: the sheet gets its saved background
        // back.
        hintergrundbildZurueck(s, hintergrund_.fuer(s));
        return;
    }
    // The slider's grid value, known exactly.
    ergebnisSetzen(label5_, Rechenwert::exakt(t), Ergebnismuster::muster("##0.0##"));
    label5_->repaint();
    const ShellZustand& z = shellZustand();
    // i is the frame's step index from tmin: tmin 1, tstep 0.02 and t 1.5 give 25. It places the
    // colour between farbeParameterMin and farbeParameterMax. A zero step gives 0 instead of a
    // division.
    const double i = b.schritt == 0 ? 0 : (t - b.von) / b.schritt;
    const Verlaufsfarbe f =
        Farbverlauf(z.farbeParameterMin, z.farbeParameterMax, i, verlaufsSchritte(b.von, b.bis, b.schritt));
    // The value goes into the read term; the label shows it as the user
    // sees it.
    const std::optional<std::string> term = g.eingesetzt({{'t', Einsetzwert::zahl(t)}});
    // bilder_ counts only the frames rahmenZeichnen reports as drawn.
    if (term && rahmenZeichnen(s, hintergrund_.fuer(s), *term, f.rund()))
        ++bilder_;
}

std::optional<GelesenerTerm> anit::termLesen()
{
    return ablehnung_->termLesen(eingabeText(), lesarten::schar);
}

void anit::starten()
{
    // A second start during a run, or while another drawing runs, does nothing.
    if (laeuft_ || zeichnungLaeuft())
        return;
    // "Starten" tells a refusal whatever the slider told before.
    ablehnung_->neueHandlung();
    const std::optional<GelesenerTerm> g = termLesen();
    if (!g)
        return;
    Bereich b;
    if (!lesen(b))
        return;
    if (Form59* tafel = Form59::laden())
        for (int n = 1; n <= 4; ++n)
            tafel->setzeAngehakt(n, false);
    abbruch_ = false;
    const int s = gewaehltesBlatt();
    blattVorbereiten(s);
    hintergrund_.nehmen(s);
    // A zero step would never reach tmax.
    if (b.schritt == 0) {
        piepen();
        return;
    }
    if (b.von > b.bis)
        b.schritt = -b.schritt;
    // The end is moved a tenth of a step on, so that rounding in the stepping does not lose tmax
    // itself. No values come back when there would be too many steps.
    const auto werte = scharWerte(b.von, b.bis + b.schritt / 10, b.schritt);
    if (!werte) {
        warnen(this, windowTitle(), zuVieleSchritteText(Schrittmass::Intervall, QStringLiteral("tmin, tmax, tstep")));
        return;
    }
    laeuft_ = true;
    for (QPushButton* k : {commands_[0], commands_[3]})
        k->setEnabled(false);
    {
        // The block ends lauf before laeuft_ falls and the buttons come back.
        Zeichenlauf lauf(s);
        // Frames follow each other on a monotonic clock, so that the curve
        // is seen to move and "Abbrechen" can be reached.
        QElapsedTimer uhr;
        for (double t : *werte) {
            if (!lauf.canvas())
                break;
            uhr.start();
            bildZeichnen(*g, t, b);
            // The wait is what bildabstand_ leaves after drawing, in seconds. A frame slower than
            // that gives a negative rest.
            const double rest = bildabstand_ - uhr.nsecsElapsed() * 1e-9;
            if (!lauf.warten(rest) || abbruch_)
                break;
        }
    }
    laeuft_ = false;
    for (QPushButton* k : {commands_[0], commands_[3]})
        k->setEnabled(true);
    // A close asked during the run is carried out now.
    if (schliessen_)
        fensterSchliessen(this);
}

void anit::abbrechen()
{
    // Only a flag: the loop reads it after the frame's wait, so the current frame is finished.
    abbruch_ = true;
}

void anit::reglerVorbereiten()
{
    // The focus comes with the press on the slider, which names a refusal
    // once for both.
    Bereich b;
    if (!lesen(b) || b.schritt == 0)
        return;
    // The number of whole steps: 1 to 10 by 0.02 gives 450. The 1e-9 keeps a quotient such as
    // 449.9999999 at 450. The clamp holds the slider range between 0 and 63000.
    const double anzahl = std::floor(std::fabs(b.bis - b.von) / std::fabs(b.schritt) + 1e-9);
    // A new range can move the value. Blocked signals keep that from drawing before the sheet is
    // prepared.
    hscroll1_->blockSignals(true);
    hscroll1_->setRange(0, int(std::clamp(anzahl, 0.0, 63000.0)));
    hscroll1_->blockSignals(false);
    const int s = gewaehltesBlatt();
    blattVorbereiten(s);
    // During a run the background taken by starten stays.
    if (!laeuft_)
        hintergrund_.nehmen(s);
}

void anit::reglerGeaendert()
{
    Bereich b;
    if (!lesen(b))
        return;
    const int m = hscroll1_->maximum();
    // The slider position value of m gives t between tmin and tmax.
    const double t = rasterwertZwischen(b.von, b.bis, hscroll1_->value(), m);
    const std::optional<GelesenerTerm> g = termLesen();
    if (!g)
        return;
    blattVorbereiten(gewaehltesBlatt());
    bildZeichnen(*g, t, b);
}

void anit::koordinatensystemNeu()
{
    // New axes would draw into the running animation.
    if (laeuft_)
        return;
    const int s = gewaehltesBlatt();
    // The output goes to the chosen sheet before the axes are made there.
    blattZustand().ausgabeZiel = s;
    KoordinatensystemAnlegen(s);
}

void anit::closeEvent(QCloseEvent* e)
{
    if (laeuft_) {
        // The run ends after its frame, then the window closes.
        abbruch_ = true;
        schliessen_ = true;
        e->ignore();
        return;
    }
    QWidget::closeEvent(e);
}

bool anit::eventFilter(QObject* o, QEvent* e)
{
    if (o == hscroll1_ && e->type() == QEvent::FocusIn)
        reglerVorbereiten();
    // The event is passed on, so the slider still takes the focus.
    return QWidget::eventFilter(o, e);
}

} // namespace kx

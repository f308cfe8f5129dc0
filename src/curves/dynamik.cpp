/*
 * Builds the slider window and draws on demand. Every key typed in a bound or step box resets the
 * slider ranges through MasStab, and every slider step calls zeichnen. zeichnen checks all nine
 * boxes and the term through the Reglerablehnung, turns each slider position into a parameter
 * value with wert, and puts the four values into the read term. It then draws the graph on the
 * chosen sheet over the picture that hintergrundNehmen kept for it. Choosing a sheet option only
 * sets the output sheet; koordinatensystemNeu redraws the axes there and keeps the fresh picture
 * as the background.
 */
#include "curves/dynamik.h"

#include "analysis/Eingabeterm.h"
#include "shell/Zahlfeld.h"
#include "analysis/Parameterterm.h"
#include "analysis/Werkzeugfenster.h"
#include "common/Cp1252.h"
#include "common/Rechenwert.h"
#include "common/Zahlformat.h"
#include "curves/Hintergrundbild.h"
#include "curves/Kurvenschar.h"
#include "curves/Reglerablehnung.h"
#include "curves/Scharfelder.h"
#include "render/Zeichenlauf.h"
#include "sheets/BlattFenster.h"
#include "sheets/BlattZustand.h"
#include "sheets/Plotprozeduren.h"
#include "shell/Befehle.h"
#include "shell/Fensterhilfen.h"
#include "shell/Fensterregister.h"
#include "shell/Rueckfrage.h"
#include "shell/ShellZustand.h"
#include "termui/Eingabeleiste.h"
#include "termui/TermFensterHilfe.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include <cmath>

namespace kx {

// Worked: von 0, bis 10, schritt 0.1 gives floor(100 + 0.5) = 100, the default maximum of each
// slider; von 10, bis 0 gives floor(-99.5) = -100.
std::optional<int> reglerMaximum(double von, double bis, double schritt)
{
    // A step of NaN or infinity is refused like 0, since the division would give no usable count.
    if (schritt == 0 || !std::isfinite(schritt))
        return std::nullopt;
    const double anzahl = dynamik::minimum(std::floor((bis - von) / schritt + 0.5), 64000);
    // Counts above 32767 (the capped 64000 among them) and minus infinity are refused here, so a
    // returned value always fits the slider's range.
    if (!std::isfinite(anzahl) || anzahl > 32767 || anzahl < -32768)
        return std::nullopt;
    return int(anzahl);
}

dynamik::dynamik(QWidget* parent) : Kurvenfenster(parent)
{
    setObjectName(QStringLiteral("dynamik"));
    setWindowTitle(QStringLiteral("y = f(x,a,b,c,d)"));
    // Positions are in twips and converted by twips(); the frame spans the width less a margin of
    // 60 on each side, 3300 - 120 = 3180.
    constexpr int breite = 3300, links = 60, innen = breite - 2 * links;

    auto* frame2 = new QGroupBox(QStringLiteral("Parameter a-d"), this);
    frame2->setObjectName(QStringLiteral("Frame2"));
    frame2->setGeometry(twips(links), twips(45), twips(innen), twips(1710));
    for (int i = 0; i < 4; ++i) {
        // Each row sits 360 twips below the last and holds a label, the lower-bound box (index
        // 2i), the slider and the upper-bound box (index 2i+1), so boxes 2i and 2i+1 bound
        // parameter i.
        const int y = 270 + i * 360;
        labels_[i] = werkzeugLabel(frame2, QStringLiteral("Label%1").arg(i + 1).toLatin1().constData(),
                                   QString(QChar('a' + i)), 60, y + 15, 660, 255);
        texte_[2 * i] = werkzeugZeile(frame2, QStringLiteral("Text%1").arg(2 * i + 1).toLatin1().constData(), 720,
                                      y, 480);
        regler_[i] = new QScrollBar(Qt::Horizontal, frame2);
        regler_[i]->setObjectName(QStringLiteral("HScroll%1").arg(i + 1));
        regler_[i]->setGeometry(twips(1260), twips(y + 15), twips(1200), twips(255));
        // The range 0..100 matches the defaults 0, 10 and step 0.1 set below and the initial
        // massstab_ of 100, because MasStab does not run during construction.
        regler_[i]->setRange(0, 100);
        texte_[2 * i + 1] = werkzeugZeile(frame2, QStringLiteral("Text%1").arg(2 * i + 2).toLatin1().constData(),
                                          2520, y, 480);
        texte_[2 * i]->setText(QStringLiteral("0"));
        texte_[2 * i + 1]->setText(QStringLiteral("10"));
        alsZahlfeld(texte_[2 * i], QString(QChar('a' + i)) + QStringLiteral(" min"));
        alsZahlfeld(texte_[2 * i + 1], QString(QChar('a' + i)) + QStringLiteral(" max"));
    }
    werkzeugLabel(this, "Label5", QStringLiteral("Schrittweite "), links, 1860, 1200);
    texte_[8] = werkzeugZeile(this, "Text9", 1320, 1830, 720);
    texte_[8]->setText(QStringLiteral("0.1"));
    alsZahlfeld(texte_[8], QStringLiteral("Schrittweite"));
    werkzeugLabel(this, "Label12", QStringLiteral("Blatt"), links, 2220, 720);
    auto* gruppe = new QButtonGroup(this);
    for (int n = 1; n <= 4; ++n) {
        auto* o = new QRadioButton(ganzText(n), this);
        o->setObjectName(QStringLiteral("Option%1").arg(n));
        o->setGeometry(twips(780 + (n - 1) * 600), twips(2205), twips(540), twips(255));
        gruppe->addButton(o, n);
        optionen_[n - 1] = o;
    }
    command1_ = werkzeugKnopf(this, "Command1", QStringLiteral("Grafik als Hintergrund"), links, 2580, 1980, 330);
    command4_ = werkzeugKnopf(this, "Command4", QStringLiteral("KS neu"), links + 2040, 2580, innen - 2040, 330);
    command4_->setToolTip(QStringLiteral("zeichnet das KS neu"));
    quickInfoAnbinden(command1_, QStringLiteral("Start zum Zeichnen der Kurvenschar"));
    quickInfoAnbinden(command4_, QStringLiteral("zeichnet das Koordinatensystem neu"));
    setFixedSize(twips(breite), twips(3000));

    // Load: the options follow the open sheets, the lowest open one chosen.
    BlattZustand& z = blattZustand();
    bool einesOffen = false;
    // Counting down from 4 makes the lowest open sheet the last one checked, so it ends up chosen
    // and set as the output sheet; closed sheets are disabled.
    for (int n = 4; n >= 1; --n) {
        const bool offen = z.offen(ganzText(n));
        optionen_[n - 1]->setEnabled(offen);
        if (offen) {
            optionen_[n - 1]->setChecked(true);
            z.ausgabeZiel = n;
            einesOffen = true;
        }
    }
    // With no sheet open, sheet 1 is made choosable and a coordinate system is drawn on it, so the
    // window always has a sheet to draw on.
    if (!einesOffen) {
        optionen_[0]->setEnabled(true);
        optionen_[0]->setChecked(true);
        koordinatensystemNeu();
    }
    // Keeps the output sheet's current picture as the background that every drawing starts from.
    hintergrundNehmen();

    // These connections are made after the default texts are set, so those setText calls never run
    // MasStab.
    for (QLineEdit* t : texte_)
        connect(t, &QLineEdit::textChanged, this, [this] { MasStab(); });
    // Every step of a slider draws; a refusal is told once per action on the
    // sliders, after the press (Reglerablehnung).
    ablehnung_ = new Reglerablehnung(this);
    for (QScrollBar* r : regler_) {
        ablehnung_->beobachten(r);
        // No new drawing starts while zeichnungLaeuft reports one under way; slider steps made
        // meanwhile are not drawn.
        connect(r, &QScrollBar::valueChanged, this, [this] {
            if (!zeichnungLaeuft())
                zeichnen();
        });
    }
    connect(command1_, &QPushButton::clicked, this, [this] { hintergrundNehmen(); });
    connect(command4_, &QPushButton::clicked, this, [this] { koordinatensystemNeu(); });
    for (QRadioButton* o : optionen_)
        connect(o, &QRadioButton::clicked, this, [this] { blattZustand().ausgabeZiel = gewaehltesBlatt(); });
    hilfethemaVerfolgen(this, QStringLiteral("LEER"));
}

int dynamik::gewaehltesBlatt() const
{
    // The first checked option wins; with none checked, sheet 1 is taken.
    for (int n = 1; n <= 4; ++n)
        if (optionen_[n - 1]->isChecked())
            return n;
    return 1;
}

std::optional<double> dynamik::feldwert(int i) const
{
    const Feldzahl f = feldzahl(texte_[i], politik::fenstertitelBisUnendlich);
    return f.gelesen() ? std::optional<double>(f.wert()) : std::nullopt;
}

void dynamik::MasStab()
{
    // Runs at every key typed: a box that holds no number (yet) leaves its
    // slider as it is, and the drawing names it.
    const std::optional<double> schritt = feldwert(8);
    // Without a readable step no range can be counted, so all four sliders keep theirs.
    if (!schritt)
        return;
    for (int i = 0; i < 4; ++i) {
        const std::optional<double> l = feldwert(2 * i), u = feldwert(2 * i + 1);
        if (!l || !u)
            continue;
        const std::optional<int> anzahl = reglerMaximum(*l, *u, *schritt);
        if (!anzahl)
            continue;
        massstab_[i] = *anzahl;
        QScrollBar* r = regler_[i];
        // Signals are blocked because setRange may clamp the slider's value, and that value change
        // would otherwise draw at every key typed.
        r->blockSignals(true);
        // A negative count such as -100 gives the range -100..0; a positive count such as 100
        // gives 0..100.
        r->setRange(std::min(0, massstab_[i]), std::max(0, massstab_[i]));
        r->blockSignals(false);
    }
}

double dynamik::wert(int i) const
{
    // A bound that cannot be read counts as 0 here; zeichnen refuses such boxes before it asks for
    // the values.
    return rasterwertZwischen(feldwert(2 * i).value_or(0), feldwert(2 * i + 1).value_or(0), regler_[i]->value(), massstab_[i]);
}

void dynamik::zeichnen()
{
    const BlattZustand& z = blattZustand();
    bool offen = false;
    // If no sheet is open at all, the axes are drawn first so the graph has a sheet to go on.
    for (int n = 1; n <= 4; ++n)
        offen = offen || z.offen(ganzText(n));
    if (!offen)
        koordinatensystemNeu();
    const int s = gewaehltesBlatt();
    blattZustand().ausgabeZiel = s;
    // A box that holds no number draws nothing and is named.
    for (QLineEdit* t : texte_) {
        double gelesen = 0;
        if (!ablehnung_->zahlLesen(t, gelesen))
            return;
    }
    double werte[4];
    for (int i = 0; i < 4; ++i) {
        // The slider's grid value, known exactly: 0 where the grid holds 0,
        // and a small value on a fine grid as it is.
        werte[i] = wert(i);
        ergebnisSetzen(labels_[i], Rechenwert::exakt(werte[i]), Ergebnismuster::muster("##0.0##"));
        // repaint shows the new values at once, before the drawing below runs.
        labels_[i]->repaint();
    }
    // A term the check refuses draws nothing and is refused naming its
    // fault.
    const std::optional<GelesenerTerm> g = ablehnung_->termLesen(eingabeText(), lesarten::dynamik);
    if (!g)
        return;
    // The sliders' values go into the read term; the labels show them as
    // the user sees them.
    std::optional<std::string> term = g->eingesetzt({{'a', Einsetzwert::zahl(werte[0])},
                                                     {'b', Einsetzwert::zahl(werte[1])},
                                                     {'c', Einsetzwert::zahl(werte[2])},
                                                     {'d', Einsetzwert::zahl(werte[3])}});
    // A substitution that fails leaves term_ and the sheet unchanged.
    if (!term)
        return;
    term_ = std::move(*term);
    // The sheet window's title shows the drawn term with the values put in, converted from cp1252.
    if (BlattFenster* f = BlattFenster::offen(s))
        f->setWindowTitle(QStringLiteral("y = ") + fromCp1252(term_));
    // Draws on sheet s over that sheet's kept background, in the graph colour from the shell
    // state.
    rahmenZeichnen(s, hintergrund_.fuer(s), term_, farbeVon(shellZustand().farbeGraph));
}

void dynamik::hintergrundNehmen()
{
    hintergrund_.nehmen(blattZustand().ausgabeZiel);
}

void dynamik::koordinatensystemNeu()
{
    const int s = gewaehltesBlatt();
    blattZustand().ausgabeZiel = s;
    {
        // The Sanduhr object lives only for this block, so it ends once the axes are drawn and
        // before the picture is taken.
        Sanduhr sanduhr;
        KoordinatensystemAnlegen(s);
    }
    // The fresh axes become the background of later drawings.
    hintergrundNehmen();
    // The window is shown again only when the register lists this very window under its name.
    if (Fensterregister::instanz().offen(objectName()) == this)
        fensterZeigen(objectName());
}

} // namespace kx

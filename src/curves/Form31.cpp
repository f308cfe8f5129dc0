/*
 * Builds the sequence window in twips and ties its buttons to their actions. Each action first
 * refuses while bars are drawn. The drawing buttons read nmin, nmax and the pause, read the input
 * bar's term with folgentermLesen, and record a FOLGE or REIHE through FolgeEintragen under a
 * sheet budget entry. The value buttons compute one member or a partial sum and show it in the
 * read-only Text4. folgenPause looks the window up in the registry so that a replay takes its
 * pause box.
 */
#include "curves/Form31.h"

#include "analysis/Blattknoepfe.h"
#include "shell/Zahlfeld.h"
#include "analysis/Parameterterm.h"
#include "analysis/Themenfenster.h"
#include "analysis/Werkzeugflaechen.h"
#include "analysis/Werkzeugfenster.h"
#include "common/Cp1252.h"
#include "common/Zahlformat.h"
#include "curves/Folgen.h"
#include "render/Zeichenlauf.h"
#include "sheets/BlattZustand.h"
#include "sheets/Blattkosten.h"
#include "sheets/Plotprozeduren.h"
#include "shell/Befehle.h"
#include "shell/Fensterhilfen.h"
#include "shell/Fensterregister.h"
#include "shell/Rueckfrage.h"
#include "shell/ShellZustand.h"
#include "termui/Eingabeleiste.h"
#include "termui/TermFensterHilfe.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>
#include <limits>

namespace kx {

namespace {

// The object name doubles as the registry key: zeichnenAls compares Fensterregister::offen(kName)
// with this, and folgenPause looks up the same string.
const QString kName = QStringLiteral("Form31");

} // namespace

Form31::Form31(QWidget* parent) : Kurvenfenster(parent)
{
    setObjectName(kName);
    setWindowTitle(QStringLiteral("Folge/Reihe"));
    // Placed in twips; the window fits into the corner left of the input bar
    // and above the sheet panel.
    constexpr int breite = 2340, links = 60, innen = breite - 2 * links;
    // Worked out: innen = 2340 - 2·60 = 2220, so knopfBreite = 2220 - 1290 - 60 = 870 twips,
    // filling the group box to the right of the boxes.
    constexpr int feldX = 750, feldBreite = 480, knopfX = 1290, knopfBreite = innen - knopfX - 60;
    werkzeugLabel(this, "Label1", QStringLiteral("Argumentvariable:n"), links, 45, innen, 240);

    auto* frame2 = new QGroupBox(QStringLiteral("Zeichnen"), this);
    frame2->setObjectName(QStringLiteral("Frame2"));
    frame2->setGeometry(twips(links), twips(315), twips(innen), twips(1290));
    const char* labels[] = {"Bezeichnung1", "Bezeichnung2", "Bezeichnung5"};
    const char* labelTexte[] = {"nmin =", "nmax =", "Pause ="};
    // The three rows fill texte_ slots 0, 1 and 4, named Text1, Text2 and Text5 by felder[i] + 1;
    // slot 4 is the pause box that pause() and zeichnenAls read.
    const int felder[] = {0, 1, 4};
    const char* vorgaben[] = {"1", "10", "1"};
    for (int i = 0; i < 3; ++i) {
        werkzeugLabel(frame2, labels[i], QString::fromUtf8(labelTexte[i]), 60, 300 + i * 330, feldX - 60);
        // A reference into texte_, so the line edit created below is stored in its slot.
        QLineEdit*& t = texte_[felder[i]];
        t = werkzeugZeile(frame2, QStringLiteral("Text%1").arg(felder[i] + 1).toLatin1().constData(), feldX,
                          270 + i * 330, feldBreite);
        t->setText(QString::fromUtf8(vorgaben[i]));
        alsZahlfeld(t, feldbeschriftung(QString::fromUtf8(labelTexte[i])));
    }
    knopf(frame2, 4, "F&olge", "zeichnet die Zahlenfolge", knopfX, 270, knopfBreite);
    knopf(frame2, 5, "R&eihe", "zeichnet die Reihe", knopfX, 645, knopfBreite);

    auto* frame1 = new QGroupBox(QStringLiteral("Berechnen"), this);
    frame1->setObjectName(QStringLiteral("Frame1"));
    frame1->setGeometry(twips(links), twips(1665), twips(innen), twips(1425));
    werkzeugLabel(frame1, "Bezeichnung4", QStringLiteral("n ="), 60, 300, feldX - 60);
    texte_[2] = werkzeugZeile(frame1, "Text3", feldX, 270, feldBreite);
    texte_[2]->setText(QStringLiteral("1"));
    alsZahlfeld(texte_[2], QStringLiteral("n"));
    texte_[3] = werkzeugZeile(frame1, "Text4", 60, 1020, innen - 120);
    texte_[3]->setReadOnly(true);
    knopf(frame1, 3, "&f(n)", "berechnet Wert der Folge für n", knopfX, 255, knopfBreite);
    knopf(frame1, 2, "&Reihe f(n)", "berechnet Reihe für n", knopfX, 630, knopfBreite);

    // rechts = 2340 - 60 - 1080 = 1200, the second button column; the window height comes to 3390
    // + 3·375 + 30 = 4545 twips.
    constexpr int spalte = 1080, rechts = breite - links - spalte, zeile = 375, grafik = 3390;
    werkzeugLabel(this, "Bezeichnung3", QStringLiteral("Grafik:"), links, grafik - 240, 1800, 240);
    knopf(this, 1, "&KS neu", "zeichnet das KS neu", links, grafik, spalte);
    knopf(this, 20, "&Kopieren", "kopiert in die Zwischenablage", rechts, grafik, spalte);
    knopf(this, 21, "&Ablegen", "legt Grafik intern ab", links, grafik + zeile, spalte);
    knopf(this, 22, "&Speichern", "speichert Grafik", rechts, grafik + zeile, spalte);
    knopf(this, 23, "Drucken", "druckt die Grafik", links, grafik + 2 * zeile, spalte);
    setFixedSize(twips(breite), twips(grafik + 3 * zeile + 30));

    // Every command waits while bars are drawn.
    auto anbinden = [this](int n, void (Form31::*aktion)()) {
        // commands_[n] must already hold the button made by knopf, so the bindings come after
        // every knopf call.
        connect(commands_[n], &QPushButton::clicked, this, [this, aktion] {
            // A click during a running drawing is dropped, not queued; otherwise the action runs
            // inside beschaeftigt.
            if (!zeichnungLaeuft())
                beschaeftigt([this, aktion] { (this->*aktion)(); });
        });
    };
    anbinden(4, &Form31::folgeZeichnen);
    anbinden(5, &Form31::reiheZeichnen);
    anbinden(3, &Form31::wertBerechnen);
    anbinden(2, &Form31::summeBerechnen);
    // Redrawing the coordinate system is refused during a drawing as well, but it runs without
    // beschaeftigt.
    connect(commands_[1], &QPushButton::clicked, this, [this] {
        if (!zeichnungLaeuft())
            koordinatensystemNeu(this, KsArt::L);
    });
    blattknoepfe_ = new Blattknoepfe(this);
    blattknoepfe_->kopieren(commands_[20], Kopierart::B);
    blattknoepfe_->ablegen(commands_[21]);
    blattknoepfe_->speichern(commands_[22], Dialogart::S);
    blattknoepfe_->drucken(commands_[23], Dialogart::S);

    hilfethemaVerfolgen(this, QStringLiteral("FOLGE"), [this] { beiAktivierung(); });
}

// n indexes commands_ directly, so callers pass 0 to 23; the button is stored there and returned.
QPushButton* Form31::knopf(QWidget* eltern, int n, const char* text, const char* tooltip, int x, int y, int breite)
{
    QPushButton* k = werkzeugKnopf(eltern, QStringLiteral("Command%1").arg(n).toLatin1().constData(),
                                   QString::fromUtf8(text), x, y, breite, 330);
    k->setAutoDefault(false);
    k->setToolTip(QString::fromUtf8(tooltip));
    commands_[n] = k;
    return k;
}

QLineEdit* Form31::text(int n) const
{
    // Maps the one-based Text numbers onto texte_; any n outside 1 to 5 gives nullptr.
    return n >= 1 && n <= 5 ? texte_[n - 1] : nullptr;
}

QPushButton* Form31::command(int n) const
{
    return n >= 0 && n < 24 ? commands_[n] : nullptr;
}

double Form31::pause() const
{
    // Read by the policy the drawing checked it with when it started.
    const Feldzahl p = feldzahl(texte_[4], politik::leerIstNullBisUnendlich);
    // A pause box that does not read counts as no pause.
    return p.gelesen() ? p.wert() : 0;
}

double folgenPause()
{
    const auto* f = Fensterregister::instanz().offenAls<Form31>(QStringLiteral("Form31"));
    // With the window closed a replay pauses 1 second after each bar.
    return f ? f->pause() : 1;
}

void Form31::beiAktivierung()
{
    const ShellZustand& z = shellZustand();
    // With tooltips switched off, the buttons listed lose the tooltips knopf gave them.
    if (z.tooltipsAn == 0)
        for (int n : {1, 2, 3, 4, 20, 21, 22, 23})
            commands_[n]->setToolTip(QString());
    // Slots 0, 1, 2 and 4 are the input boxes; slot 3 is the read-only result box and takes the
    // display colour.
    for (int i : {0, 1, 2, 4})
        feldfarbeSetzen(texte_[i], z.farbeEingabefelder);
    feldfarbeSetzen(texte_[3], z.farbeAnzeigefelder);
}

void Form31::zeichnenAls(const QString& art)
{
    double nMin = 0, nMax = 0;
    // A refused nmin or nmax stops here, before the term is read, so only the box's own refusal is
    // shown.
    if (!zahlfeldLesen(this, texte_[0], politik::zuGrossImFenster, nMin) || !zahlfeldLesen(this, texte_[1], politik::zuGrossImFenster, nMax))
        return;
    // The pause: an empty box is none; a number beyond the range of numbers
    // is a pause too long.
    double p = 0;
    if (!zahlfeldLesen(this, texte_[4], politik::leerIstNullBisUnendlich, p))
        return;
    const std::optional<Folgenterm> e = folgentermLesen(eingabeText());
    if (!e)
        return;
    // An empty count or more than folgenGrenze members gives the step-bound message naming nmax.
    // nmin 1 and nmax 10 give 10 members, n = 1 to 10.
    const auto anzahl = schrittAnzahl(nMin, nMax, 1);
    if (!anzahl || *anzahl > folgenGrenze) {
        warnen(this, windowTitle(), zuVieleSchritteText(Schrittmass::Glieder, QStringLiteral("nmax"), folgenGrenze));
        return;
    }
    // The bars are drawn one by one with the pause between them.
    if (p > pauseHoechstens) {
        warnen(this, windowTitle(), pauseZuLangText());
        return;
    }
    // The entry lives outside the hourglass block, so the hourglass is gone before melden reports
    // the budget.
    Budgeteintrag eintrag(Budgetrat::Blatt);
    {
        Sanduhr sanduhr;
        // The record holds the text its renderer reads again; the caption
        // shows it.
        std::string term = e->text();
        const Farbe& f = shellZustand().farbeBalken;
        FolgeEintragen(term, QString(), f.r, f.g, f.b, nMin, nMax, art, eintrag);
    }
    eintrag.melden(this, windowTitle());
    // The window is shown again only while this instance is still the registered Form31.
    if (Fensterregister::instanz().offen(kName) == this)
        fensterZeigen(kName);
}

void Form31::folgeZeichnen()
{
    zeichnenAls(Objektart::FOLGE);
}

void Form31::reiheZeichnen()
{
    zeichnenAls(Objektart::REIHE);
}

void Form31::wertBerechnen()
{
    texte_[3]->clear(); // no value of the last term or number beside a refused one
    double n = 0;
    // The single n comes from Text3, the box in the "Berechnen" frame.
    if (!zahlfeldLesen(this, texte_[2], politik::zuGrossImFenster, n))
        return;
    const std::optional<Folgenterm> e = folgentermLesen(eingabeText());
    if (!e)
        return;
    ergebnisZeigen(folgenwertBerechnen(*e, n));
}

void Form31::summeBerechnen()
{
    texte_[3]->clear();
    double von = 0, bis = 0;
    // The partial sum runs from nmin (Text1) to n (Text3), not to nmax.
    if (!zahlfeldLesen(this, texte_[0], politik::zuGrossImFenster, von) || !zahlfeldLesen(this, texte_[2], politik::zuGrossImFenster, bis))
        return;
    const std::optional<Folgenterm> e = folgentermLesen(eingabeText());
    if (!e)
        return;
    // The sum is bounded by schrittGrenze, not folgenGrenze; summeBerechnen would return NaN past
    // the bound, which the result box would show as not defined, so the limit is told here
    // instead.
    if (zuVieleSchritte(von, bis, 1)) {
        warnen(this, windowTitle(), zuVieleSchritteText(Schrittmass::Glieder, QStringLiteral("n"), schrittGrenze));
        return;
    }
    // Qualified with kx:: because the member summeBerechnen hides the free function of the same
    // name.
    ergebnisZeigen(kx::summeBerechnen(*e, von, bis));
}

void Form31::ergebnisZeigen(const Rechenwert& wert)
{
    // A value that does not exist (1/n at 0) or lies beyond the range of
    // numbers (2^n at 1100) is said in the result box, as a result box says it.
    if (std::isnan(wert.mitte()))
        ergebnisSetzen(texte_[3], nichtDefiniertText());
    else if (std::isinf(wert.mitte()))
        ergebnisSetzen(texte_[3], zahlenbereichText());
    else
        ergebnisSetzen(texte_[3], wert, Ergebnismuster::schlichtMitNull());
}

} // namespace kx

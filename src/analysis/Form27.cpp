/*
 * Finds straight-line asymptotes of the equation in Text4 and lists them in Text1. berechnen runs
 * once when the window loads and again on each click. When sheets are open, it records an ASYM
 * object on each and runs the test with that sheet's view. Otherwise it runs the test once with
 * the view parameters of reading copy 2.
 */
#include "analysis/Form27.h"

#include "analysis/Asymptoten.h"
#include "analysis/Eingabeterm.h"
#include "analysis/Themenfenster.h"
#include "analysis/Werkzeugfenster.h"
#include "sheets/BlattFenster.h"
#include "sheets/BlattZustand.h"
#include "sheets/Blattkosten.h"
#include "sheets/Plotprozeduren.h"
#include "shell/Fensterregister.h"
#include "shell/ShellZustand.h"
#include "termui/Eingabeleiste.h"
#include "termui/TermFensterHilfe.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace kx {

Form27::Form27(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form27"));
    setWindowTitle(QStringLiteral("Asymptoten"));
    setFixedSize(twips(4560), twips(2460));
    werkzeugLabel(this, "Label2", QStringLiteral("Funktionsgleichung:"), 120, 120, 2400);
    text4_ = werkzeugZeile(this, "Text4", 120, 400, 4320);
    werkzeugLabel(this, "Label1", QStringLiteral("Asymptoten:"), 120, 800, 2400);
    text1_ = werkzeugListe(this, "Text1", 120, 1080, 4320, 600);
    auto* berechnenKnopf = werkzeugKnopf(this, "Command1", QStringLiteral("&Berechnen"), 120, 1860, 1500);
    auto* schliessen = werkzeugKnopf(this, "Command2", QStringLiteral("&Schließen"), 2940, 1860, 1500);
    connect(berechnenKnopf, &QPushButton::clicked, this, &Form27::berechnen);
    connect(schliessen, &QPushButton::clicked, this, [this] { fensterSchliessen(this); });

    hilfethemaVerfolgen(this, QStringLiteral("ASYM"), [this] {
        feldfarbeSetzen(text1_, shellZustand().farbeAnzeigefelder);
        feldfarbeSetzen(text4_, shellZustand().farbeEingabefelder);
    });

    // Load: the equation of the input bar, computed at once.
    text4_->setText(eingabeText());
    // Computing during construction means the list is already filled when the window first
    // appears.
    berechnen();
}

void Form27::berechnen()
{
    // Both the list and the stored text are cleared first, so an unreadable term leaves them empty
    // rather than showing the previous result.
    text1_->clear();
    ergebnis_.clear();
    // The asymptotes of the graph the same term draws: with the user
    // constants. A term the evaluator cannot read is refused naming its
    // fault, not reported as having none.
    const std::optional<GelesenerTerm> e = eingabetermLesen(text4_->text(), lesarten::funktion);
    if (!e)
        return;
    std::string term = e->term();
    const ShellZustand& sh = shellZustand();
    const Farbe& farbe = sh.farbeAsymptote;
    BlattZustand& z = blattZustand();
    Budgeteintrag eintrag(Budgetrat::Blatt);
    // Writes the sheet number, the X and Y extensions and the Y stretch of that sheet into columns
    // 7 to 10 of the object.
    auto felder = [&](int s, int k) {
        const Blattansicht& a = z.ansicht;
        BlattObjekte& t = z.blattObjekte;
        t.setzen(s, k, 7, Zelle(s));
        t.setzen(s, k, 8, Zelle(a.blattErweiterungX[s]));
        t.setzen(s, k, 9, Zelle(a.blattErweiterungY[s]));
        t.setzen(s, k, 10, Zelle(a.blattStreckungY[s]));
    };
    const bool blattOffen = aufOffenenBlaettern(eintrag, Objektart::ASYM, term, farbe, felder, [&](int s, int) {
        const Blattansicht& a = z.ansicht;
        // Each sheet's test gets its own copy of the term.
        std::string kopie = term;
        const Blattsicht v = blattsicht(s);
        ergebnis_ = AsymptotenTest(kopie, v.E, a.blattStreckungY[s], v.X0, v.Y0, a.blattErweiterungX[s],
                                   a.blattErweiterungY[s], s, farbe.r, farbe.g, farbe.b, 0);
        // The list is rewritten on every sheet, so after several sheets it shows the result of the
        // last one drawn.
        listeSetzen(text1_, ergebnis_);
    });
    // A refusal from the sheet budget replaces the list with its reason.
    if (eintrag.abgewiesen()) {
        ergebnis_ = eintrag.ablehnung();
        listeSetzen(text1_, ergebnis_);
    }
    if (blattOffen)
        return;
    const Ablesekopie& k2 = z.kopie[2];
    // This runs only when no sheet was open; it uses a scale and stretch of 1, sheet 0, and the
    // shifts and extensions of reading copy 2.
    ergebnis_ = AsymptotenTest(term, 1, 1, k2.verschiebungX, k2.verschiebungY, k2.erweiterungX, k2.erweiterungY, 0,
                               farbe.r, farbe.g, farbe.b, 0);
    listeSetzen(text1_, ergebnis_);
}

} // namespace kx

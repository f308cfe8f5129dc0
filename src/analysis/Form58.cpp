/*
 * Builds the "Polstellen" window and searches the equation's poles between Xmin and Xmax.
 * berechnen runs once on load and on each click. It reads both bounds and the term, then checks
 * the search cost. It then searches on each open sheet that aufOffenenBlaettern hands to its
 * callback, recording a POL object there. When no sheet is open, it searches once on reading copy
 * 1. Whatever text ends up in liste_ is also what Text3 shows.
 */
#include "analysis/Form58.h"

#include "analysis/Eingabeterm.h"
#include "analysis/Polstellen.h"
#include "analysis/Themenfenster.h"
#include "analysis/Werkzeugfenster.h"
#include "common/Zahlformat.h"
#include "sheets/BlattFenster.h"
#include "sheets/BlattZustand.h"
#include "sheets/Blattkosten.h"
#include "sheets/Plotprozeduren.h"
#include "shell/Fensterregister.h"
#include "shell/ShellZustand.h"
#include "shell/Zahlfeld.h"
#include "termui/Eingabeleiste.h"
#include "termui/TermFensterHilfe.h"
#include "shell/Rueckfrage.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace kx {

Form58::Form58(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form58"));
    setWindowTitle(QStringLiteral("Polstellen"));
    setFixedSize(twips(4560), twips(3300));
    werkzeugLabel(this, "Label1", QStringLiteral("Funktionsgleichung:"), 120, 120, 2400);
    text4_ = werkzeugZeile(this, "Text4", 120, 400, 4320);
    werkzeugLabel(this, "Label2", QStringLiteral("Xmin"), 120, 800, 600);
    text1_ = werkzeugZeile(this, "Text1", 720, 800, 1200);
    werkzeugLabel(this, "Label3", QStringLiteral("Xmax"), 2280, 800, 600);
    text2_ = werkzeugZeile(this, "Text2", 2880, 800, 1200);
    text1_->setText(QStringLiteral("-8"));
    text2_->setText(QStringLiteral("8"));
    alsZahlfeld(text1_, QStringLiteral("Xmin"));
    alsZahlfeld(text2_, QStringLiteral("Xmax"));
    text3_ = werkzeugListe(this, "Text3", 120, 1200, 4320, 1320);
    auto* berechnenKnopf = werkzeugKnopf(this, "Command1", QStringLiteral("&Berechnen"), 120, 2700, 1500);
    auto* schliessen = werkzeugKnopf(this, "Command2", QStringLiteral("&Schließen"), 2940, 2700, 1500);
    connect(berechnenKnopf, &QPushButton::clicked, this, &Form58::berechnen);
    connect(schliessen, &QPushButton::clicked, this, [this] { fensterSchliessen(this); });

    hilfethemaVerfolgen(this, QStringLiteral("POLSTELLE"), [this] {
        const ShellZustand& sh = shellZustand();
        feldfarbeSetzen(text3_, sh.farbeAnzeigefelder);
        for (QWidget* w : {text1_, text2_, text4_})
            feldfarbeSetzen(w, sh.farbeEingabefelder);
    });

    // Load: the equation of the input bar, searched at once.
    text4_->setText(eingabeText());
    // Searching on load makes the listing match the equation taken from the input bar; a bar
    // holding no readable term leaves the list empty.
    berechnen();
}

QLineEdit* Form58::text(int n) const
{
    // Only 1, 2 and 4 name a box; any other number, Text3 included, yields null.
    return n == 1 ? text1_ : n == 2 ? text2_ : n == 4 ? text4_ : nullptr;
}

void Form58::berechnen()
{
    // A box that holds no number is named in a message; the listing stays.
    double xmin = 0, xmax = 0;
    // Both bounds are read before anything is cleared, so a refused box keeps the previous listing
    // and liste_ intact.
    if (!zahlfeldLesen(this, text1_, politik::zahl, xmin) || !zahlfeldLesen(this, text2_, politik::zahl, xmax))
        return;
    // Clearing happens before the term is read, so an unreadable term leaves an empty listing
    // rather than the poles of the last term.
    text3_->clear();
    liste_.clear();
    // The poles of the graph the same term draws: with the user constants.
    // A term the evaluator cannot read is refused naming its fault; it has
    // no poles to search for.
    const std::optional<GelesenerTerm> e = eingabetermLesen(text4_->text(), lesarten::funktion);
    if (!e)
        return;
    const std::string term = e->text();
    // The whole search is bounded, its refinements too: one that would pass
    // the bound is refused before anything is entered.
    if (!polstellenKosten(term, xmin, xmax)) {
        // The cost refusal itself becomes the listing, so liste_ explains why nothing was
        // searched.
        liste_ = zuVieleSchritteText(Schrittmass::Bereich, QStringLiteral("Xmin, Xmax"));
        listeSetzen(text3_, liste_);
        return;
    }
    const Farbe& farbe = shellZustand().farbePolstelle;
    const QString keine = englischeOberflaeche() ? QStringLiteral("No poles were found in the search interval.")
                                                 : QStringLiteral("Es wurden im Suchintervall keine Polstellen gefunden.");
    BlattZustand& z = blattZustand();
    // This entry gathers budget refusals across the sheets; its text replaces the listing further
    // down.
    Budgeteintrag eintrag(Budgetrat::Intervall);
    // Fields 7 to 11 of the object hold the two bounds, the sheet number and that sheet's x and y
    // extensions.
    auto felder = [&](int s, int k) {
        const Blattansicht& a = z.ansicht;
        BlattObjekte& t = z.blattObjekte;
        t.setzen(s, k, 7, Zelle(xmin));
        t.setzen(s, k, 8, Zelle(xmax));
        t.setzen(s, k, 9, Zelle(s));
        t.setzen(s, k, 10, Zelle(a.blattErweiterungX[s]));
        t.setzen(s, k, 11, Zelle(a.blattErweiterungY[s]));
    };
    const bool blattOffen = aufOffenenBlaettern(eintrag, Objektart::POL, term, farbe, felder, [&](int s, int) {
        const Blattansicht& a = z.ansicht;
        std::string kopie = term;
        const Blattsicht v = blattsicht(s);
        const Polstellenergebnis erg = PolstellenSuche(kopie, v.E, v.X0, v.Y0, xmin, xmax, a.blattErweiterungX[s],
                                                       a.blattErweiterungY[s], s, farbe.r, farbe.g, farbe.b, 0);
        // With several sheets open, each search overwrites liste_, so the last sheet searched
        // decides the listing; an empty pole list shows the "none found" text in the interface
        // language.
        liste_ = erg.pole.empty() ? keine : erg.liste;
        listeSetzen(text3_, liste_);
    });
    // A refusal overrides whatever list a sheet search wrote before.
    if (eintrag.abgewiesen()) {
        liste_ = eintrag.ablehnung();
        listeSetzen(text3_, liste_);
    }
    // Without an open sheet, the search runs on reading copy 1 with scale 1 and sheet number 0, so
    // the list is still filled.
    if (blattOffen)
        return;
    std::string kopie = term;
    const Ablesekopie& k1 = z.kopie[1];
    const Polstellenergebnis erg = PolstellenSuche(kopie, 1, k1.verschiebungX, k1.verschiebungY, xmin, xmax,
                                                   k1.erweiterungX, k1.erweiterungY, 0, farbe.r, farbe.g, farbe.b, 0);
    liste_ = erg.pole.empty() ? keine : erg.liste;
    listeSetzen(text3_, liste_);
}

} // namespace kx

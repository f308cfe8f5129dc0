/*
 * Gives the area windows their sunken result labels, a check of interval and step before a loop
 * runs, and the append of an interval record with fields 3 to 12. flaecheAufBlatt draws one pass
 * with the sheet's own view and scaling and repaints it. The text helpers turn sums and values
 * into what a result box shows, choosing German or English by the interface language at the time
 * of the call. The order of checks is fixed: not defined first, then beyond the range, then the
 * number in its pattern.
 */
#include "analysis/Werkzeugflaechen.h"

#include "analysis/Werkzeugfenster.h"
#include "common/Cp1252.h"
#include "common/Rechenwert.h"
#include "common/Zahlformat.h"
#include "sheets/BlattFenster.h"
#include "sheets/BlattZustand.h"
#include "sheets/Plotprozeduren.h"
#include "shell/Rueckfrage.h"
#include "shell/ShellZustand.h"
#include "termui/TermFensterHilfe.h"

#include <QLabel>

#include <cmath>

namespace kx {

QLabel* ergebnisLabel(QWidget* eltern, const char* name, int x, int y, int breite, int hoehe)
{
    auto* l = new QLabel(eltern);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(twips(x), twips(y), twips(breite), twips(hoehe));
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    // Needed so the Window colour that ergebnisfarbeSetzen sets is actually painted behind the
    // label.
    l->setAutoFillBackground(true);
    return l;
}

void ergebnisfarbeSetzen(QLabel* label)
{
    QPalette p = label->palette();
    // Read at the time of the call; a later change of farbeAnzeigefelder needs another call.
    p.setColor(QPalette::Window, shellZustand().farbeAnzeigefelder.farbe());
    label->setPalette(p);
}

bool schrittPruefen(QWidget* fenster, double a, double b, double schritt, const QString& felder,
                    std::optional<double> bisGezaehlt)
{
    // The boxes as typed first: a number beyond the range (1E999), then a
    // step that does not step upwards.
    const QStringList namen = felder.split(QStringLiteral(", "));
    const QString fehler =
        zahlfeldFehler({{namen.value(0), a}, {namen.value(1), b}, {namen.value(2), schritt, true}}, true);
    if (!fehler.isEmpty()) {
        warnen(fenster, fenster->windowTitle(), fehler);
        return false;
    }
    // bisGezaehlt lets the steps be counted up to a different end than b, while a and b are
    // checked as typed.
    if (zuVieleSchritte(a, bisGezaehlt.value_or(b), schritt)) {
        warnen(fenster, fenster->windowTitle(), zuVieleSchritteText(Schrittmass::Intervall, felder));
        return false;
    }
    return true;
}

int intervallObjektAnhaengen(Budgeteintrag& eintrag, int s, const QString& art, const std::string& term, double a,
                             double b, double schritt, const std::function<void(int objekt)>& weitere)
{
    return eintrag.anhaengenWennImBudget(s, art, [&](int k) {
        BlattZustand& z = blattZustand();
        const Blattansicht& v = z.ansicht;
        BlattObjekte& t = z.blattObjekte;
        // The sheet number doubles as the index into the per-sheet view arrays.
        const auto i = size_t(s);
        t.setzen(s, k, 3, Zelle(fromCp1252(term)));
        t.setzen(s, k, 4, Zelle(v.blattEinheit[i]));
        t.setzen(s, k, 5, Zelle(v.blattVerschiebungX[i]));
        t.setzen(s, k, 6, Zelle(v.blattVerschiebungY[i]));
        // Fields 7 to 9 hold the interval and step; 10 to 12 hold the sheet's size steps and ratio
        // at the time of entry.
        t.setzen(s, k, 7, Zelle(a));
        t.setzen(s, k, 8, Zelle(b));
        t.setzen(s, k, 9, Zelle(schritt));
        t.setzen(s, k, 10, Zelle(v.blattErweiterungX[i]));
        t.setzen(s, k, 11, Zelle(v.blattErweiterungY[i]));
        t.setzen(s, k, 12, Zelle(v.blattStreckungY[i]));
        if (weitere)
            weitere(k);
    });
}

Integralsummen flaecheAufBlatt(int s, const std::string& f, const std::string* g, double a, double b,
                               double schritt, int modus)
{
    const Blattsicht v = blattsicht(s);
    const Blattansicht& an = blattZustand().ansicht;
    const auto i = size_t(s);
    // A given g selects the area between two functions; both kinds take the same view and the same
    // per-sheet scaling.
    const Integralsummen e =
        g ? IntegralFgZeichnen(f, *g, v.E, an.blattStreckungY[i], an.blattErweiterungX[i], an.blattErweiterungY[i],
                               v.X0, v.Y0, a, b, schritt, modus, s)
          : IntegralZeichnen(f, v.E, an.blattStreckungY[i], an.blattErweiterungX[i], an.blattErweiterungY[i], v.X0,
                             v.Y0, a, b, schritt, modus, s);
    // The picture is repainted only when the sheet's window is open; the sums come back either
    // way.
    if (BlattFenster* w = BlattFenster::offen(s))
        w->bild1()->update();
    return e;
}

QString flaechenText(const Integralsummen& e, double wert, const char* muster)
{
    if (!e.ueberallDefiniert)
        return nichtDefiniertText();
    // The sum of a term defined everywhere exists; it may lie beyond the
    // numbers, as it does where a value of the term does.
    if (e.jenseits || !std::isfinite(wert))
        return zahlenbereichText();
    // A sum of strips is shown in the pattern's digits as they stand; one
    // that rounds to zero reads 0, not -0.
    return ergebnisText(Rechenwert::mitFehler(wert, 0), Ergebnismuster::festesMuster(muster)).gezeigt;
}

QString nichtDefiniertText()
{
    // The language is read on each call, so a switch of interface language shows in the next text
    // built.
    return englischeOberflaeche() ? QStringLiteral("not defined") : QStringLiteral("nicht definiert");
}

QString zahlenbereichText()
{
    return englischeOberflaeche() ? QStringLiteral("number range exceeded")
                                  : QString::fromUtf8("Zahlenbereich überschritten");
}

QString nennerNullText()
{
    return englischeOberflaeche() ? QStringLiteral(" Function not defined, denominator=0")
                                  : QStringLiteral(" Funktion nicht definiert, Nenner=0");
}

QString zahlOderNichtDefiniert(double v, const char* muster)
{
    // NaN is tested before infinity, so a value that is no number never reads as beyond the range.
    if (std::isnan(v))
        return nichtDefiniertText();
    if (std::isinf(v))
        return zahlenbereichText();
    return ergebnisText(Rechenwert::mitFehler(v, 0), Ergebnismuster::festesMuster(muster)).gezeigt;
}

} // namespace kx

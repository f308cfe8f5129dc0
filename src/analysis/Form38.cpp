#include "analysis/Form38.h"

#include "analysis/Eingabeterm.h"
#include "analysis/Parameterterm.h"
#include "analysis/Werkzeugfenster.h"
#include "analysis/Werkzeugflaechen.h"
#include "common/Cp1252.h"
#include "common/Rechenwert.h"
#include "common/Zahlformat.h"
#include "render/Anstieg.h"
#include "render/Renderterm.h"
#include "render/Zeichenlauf.h"
#include "sheets/BlattZustand.h"
#include "sheets/Plotprozeduren.h"
#include "shell/Fensterhilfen.h"
#include "shell/Fensterregister.h"
#include "shell/Rueckfrage.h"
#include "shell/ShellZustand.h"
#include "shell/Zahlfeld.h"
#include "termui/Eingabeleiste.h"
#include "termui/TermFensterHilfe.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace kx {

namespace {

struct Geradenzahlen {
    double m, b;
    bool darstellbar; // both are numbers
};

// "y = " m "x" b with the coefficients as "##0.0##" as it stands (the term
// is drawn as written); b not shown with a minus gets a "+". A coefficient
// within its error of zero is written 0,0, not -0,0.
QString geradenText(const Rechenwert& m, const Rechenwert& b)
{
    const QString bText = ergebnisText(b, Ergebnismuster::festesMuster("##0.0##")).gezeigt;
    return QStringLiteral("y = ") + ergebnisText(m, Ergebnismuster::festesMuster("##0.0##")).gezeigt +
           QStringLiteral("x") + (bText.startsWith(QLatin1Char('-')) ? QString() : QStringLiteral("+")) + bText;
}

// A coefficient of a line as computed: its digits are the pattern's, as
// the term is drawn. (The slope is judged by its error before: within it,
// it is 0.)
Rechenwert koeffizient(double v)
{
    return Rechenwert::mitFehler(v, 0);
}

// The line of slope m through (x0, y0): y = m x + b. The intercept is worked
// out in units of a power of two where m x0 alone would overflow, so that
// only an intercept beyond the range of numbers is one.
Geradenzahlen geradeDurch(double m, double x0, double y0)
{
    Geradenzahlen g{m, y0 - m * x0, false};
    if (std::isinf(m * x0) && std::isfinite(m)) {
        int exponent = 0;
        std::frexp(std::max({std::abs(m), std::abs(x0), std::abs(y0)}), &exponent);
        const double c = std::ldexp(1.0, exponent - 1);
        g.b = (y0 / c - (m / c) * x0) * c;
    }
    g.darstellbar = std::isfinite(g.m) && std::isfinite(g.b);
    return g;
}

} // namespace

Form38::Form38(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form38"));
    setWindowTitle(QStringLiteral("Tangente/Normale"));
    setFixedSize(twips(4800), twips(3480));

    werkzeugLabel(this, "Label1", QStringLiteral("Funktionsgleichung"), 120, 120, 4560);
    texte_[3] = werkzeugZeile(this, "Text4", 120, 420, 4560);
    texte_[3]->setText(eingabeText());

    auto* frame = new QGroupBox(QStringLiteral("Tangente/Normale"), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setGeometry(twips(120), twips(840), twips(4560), twips(1500));
    werkzeugLabel(frame, "Bezeichnung1", QStringLiteral(" x ="), 120, 300, 840);
    texte_[0] = werkzeugZeile(frame, "Text1", 960, 270, 1200);
    alsZahlfeld(texte_[0], QStringLiteral("x"));
    werkzeugLabel(frame, "Label2", QStringLiteral("Tangente"), 120, 690, 840);
    texte_[1] = werkzeugZeile(frame, "Text2", 960, 660, 3480);
    werkzeugLabel(frame, "Label3", QStringLiteral("Normale"), 120, 1080, 840);
    texte_[2] = werkzeugZeile(frame, "Text3", 960, 1050, 3480);
    texte_[1]->setReadOnly(true);
    texte_[2]->setReadOnly(true);

    const char* checkTexte[] = {"Tangente zeichnen", "Normale zeichnen"};
    for (int i = 0; i < 2; ++i) {
        checks_[i] = new QCheckBox(QString::fromLatin1(checkTexte[i]), this);
        checks_[i]->setObjectName(QStringLiteral("Check%1").arg(i + 1));
        checks_[i]->setGeometry(twips(120), twips(2460 + i * 330), twips(2160), twips(300));
        checks_[i]->setChecked(true);
    }
    auto* c1 = werkzeugKnopf(this, "Command1", QStringLiteral("Berechnen"), 2760, 2460, 1920);
    auto* c2 = werkzeugKnopf(this, "Command2", QString::fromUtf8("&Schließen"), 2760, 2940, 1920);
    connect(c1, &QPushButton::clicked, this, &Form38::berechnen);
    connect(c2, &QPushButton::clicked, this, [this] { fensterSchliessen(this); });
    hilfethemaVerfolgen(this, QStringLiteral("TANGENTE"), [this] {
        for (int i : {0, 3})
            feldfarbeSetzen(texte_[i], shellZustand().farbeEingabefelder);
        for (int i : {1, 2})
            feldfarbeSetzen(texte_[i], shellZustand().farbeAnzeigefelder);
    });
}

QLineEdit* Form38::text(int n) const
{
    return n >= 1 && n <= 4 ? texte_[n - 1] : nullptr;
}

QCheckBox* Form38::check(int n) const
{
    return n >= 1 && n <= 2 ? checks_[n - 1] : nullptr;
}

void Form38::berechnen()
{
    if (zeichnungLaeuft())
        return;
    // The point is read first (an empty box is the point 0): a box that holds
    // no number leaves the lines of the last point as they are.
    double x0 = 0;
    if (!zahlfeldLesen(this, texte_[0], politik::leerIstNull, x0))
        return;
    blattZustand().ausgabeZiel = 0;
    const std::optional<GelesenerTerm> e = eingabetermLesen(ergebnisLesen(texte_[3]), lesarten::ohneKonstanten);
    if (!e) {
        // No line of the term before stands beside the refused one.
        texte_[1]->clear();
        texte_[2]->clear();
        return;
    }
    Renderterm f(e->term());
    // The step of the difference quotient is 0.0001. Far from 0 that step
    // drowns in the rounding of x0 and of the values (from about 1E12 on
    // x0 + 0.0001 is x0 again), so beyond 1E4 the step is a hundred-millionth
    // of |x0| and the quotient divides by the step the numbers really make.
    // The intercept f(x0) - m*x0 carries the slope's error times x0.
    const bool festerSchritt = std::abs(x0) <= 1E4;
    const double x1 = festerSchritt ? x0 + 0.0001 : x0 + std::abs(x0) * 1E-8;
    const double schritt = festerSchritt ? 0.0001 : x1 - x0;
    const double f0 = f.wert(x0), f1 = f.wert(x1);
    // A value of the term that fails only because it lies beyond the range
    // of numbers has a line through it that no number shows; one that does
    // not exist has none. Where f has no value at x0 + step, the quotient
    // backwards may still give the slope.
    const bool jenseits0 = std::isnan(f0) && f.jenseitsDesZahlbereichs(x0);
    const bool jenseits1 = std::isnan(f1) && f.jenseitsDesZahlbereichs(x1);
    if (std::isnan(f0) || jenseits1) {
        const bool ohneWert = (std::isnan(f0) && !jenseits0) || (std::isnan(f1) && !jenseits1);
        const QString text = ohneWert ? nichtDefiniertText() : zahlenbereichText();
        ergebnisSetzen(texte_[1], text);
        ergebnisSetzen(texte_[2], text);
        return;
    }
    // The central quotient over the step on both sides where the two sides
    // give one slope, else the forward one where it counts as the slope,
    // else the one over the same step backwards; with a pole between the
    // points, or no values on one piece of the graph, there is no slope to
    // show.
    const Punktwert werte = [&f](double x) { return f.wert(x); };
    const Tangentenquotient t = tangentenquotient(werte, x0, f0, schritt, f1, 0.0005);
    if (!t.vorhanden()) {
        const QString text = t.polnaehe ? polnaeheText() : nichtDefiniertText();
        ergebnisSetzen(texte_[1], text);
        ergebnisSetzen(texte_[2], text);
        return;
    }
    // The slope as judged: within its error it is 0, and the normal is the
    // vertical line x = x0.
    const Rechenwert anstieg = Rechenwert::mitFehler(t.differenz / t.schritt, anstiegsfehler(werte, x0, schritt, t));
    const double m = anstieg.wert();
    const Geradenzahlen tangente = geradeDurch(m, x0, f0);
    // A slope or an intercept beyond the range of numbers exists, but no
    // number shows it.
    if (!tangente.darstellbar) {
        ergebnisSetzen(texte_[1], zahlenbereichText());
        ergebnisSetzen(texte_[2], zahlenbereichText());
        return;
    }
    ergebnisSetzen(texte_[1], geradenText(koeffizient(tangente.m), koeffizient(tangente.b)));
    bool normale = !anstieg.istNull();
    if (normale) {
        const Geradenzahlen n = geradeDurch(-1 / m, x0, f0);
        normale = n.darstellbar;
        ergebnisSetzen(texte_[2], normale ? geradenText(koeffizient(n.m), koeffizient(n.b)) : zahlenbereichText());
    } else {
        ergebnisSetzen(texte_[2], QStringLiteral(" x = ") +
                                      ergebnisText(Rechenwert::eingabe(x0), Ergebnismuster::festesMuster("##0.0##")).gezeigt);
    }
    const Farbe& farbe = shellZustand().farbeTangente;
    Sanduhr sanduhr;
    // The equation as shown is the term; the caption, which puts "y = " in
    // front itself, gets what follows its "=".
    auto eintragen = [&farbe](const QString& gleichung) {
        std::string t = toCp1252(gleichung);
        GraphEintragen(t, nachGleich(gleichung).trimmed(), farbe.r, farbe.g, farbe.b);
    };
    if (checks_[0]->isChecked())
        eintragen(ergebnisLesen(texte_[1]));
    if (checks_[1]->isChecked() && normale)
        eintragen(ergebnisLesen(texte_[2]));
}

} // namespace kx

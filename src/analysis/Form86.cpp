/*
 * Computes the absolute area of the parametric curve in the input bar by summing trapezoids over
 * t, and shows it in the window "Flächeninhalt (Parameterkurven)". parameterflaecheBerechnen
 * evaluates both terms a block of t values at a time and reports progress after each trapezoid. In
 * berechnen the order is fixed: read the three boxes, clear the progress bar and the result, fetch
 * and check the term pair, check the numbers and the step bound, and only then sum. Any refusal
 * returns before the sum is computed.
 */
#include "analysis/Form86.h"

#include "analysis/Eingabeterm.h"
#include "analysis/Fortschrittsbalken.h"
#include "analysis/Parameterterm.h"
#include "analysis/Werkzeugfenster.h"
#include "analysis/Werkzeugflaechen.h"
#include "common/Zahlformat.h"
#include "render/Renderterm.h"
#include "render/Zeichenlauf.h"
#include "sheets/BlattZustand.h"
#include "shell/Fensterhilfen.h"
#include "shell/Fensterregister.h"
#include "shell/Hauptfenster.h"
#include "shell/Piepser.h"
#include "shell/Rueckfrage.h"
#include "shell/ShellZustand.h"
#include "shell/Zahlfeld.h"
#include "termui/Eingabeleiste.h"
#include "termui/TermFensterHilfe.h"

#include <QLineEdit>
#include <QPushButton>

#include <cmath>
#include <limits>
#include <vector>

namespace kx {

Parameterflaeche parameterflaecheBerechnen(const GelesenesParameterpaar& kurve, double tMin, double tMax, double s,
                                           const std::function<void(double)>& fortschritt)
{
    Parameterflaeche e;
    const auto anzahl = schrittAnzahl(tMin, tMax + s / 2, s);
    // No count, or a count of 0, gives an area of 0 from 0 trapezoids.
    if (!anzahl || *anzahl == 0)
        return e;
    Renderterm x(kurve.x), y(kurve.y);
    const double spanne = tMax - tMin;
    // The values at t and t + s, a block of trapezoids at a time.
    constexpr long long block = 256;
    std::vector<double> xs, ys;
    // Each block of n trapezoids needs n + 1 points. The first point of a block is the last point
    // of the block before it, so that point is evaluated twice.
    for (long long anfang = 0; anfang < *anzahl; anfang += block) {
        const long long n = std::min(block, *anzahl - anfang);
        xs.resize(size_t(n + 1));
        for (long long k = 0; k <= n; ++k)
            xs[size_t(k)] = tMin + double(anfang + k) * s;
        // ys takes the t values before x.werte turns xs into x values, so both terms are evaluated
        // at the same t.
        ys = xs;
        x.werte(xs);
        y.werte(ys);
        for (long long k = 0; k < n; ++k) {
            const double x1 = xs[size_t(k)], x2 = xs[size_t(k + 1)];
            const double y1 = ys[size_t(k)], y2 = ys[size_t(k + 1)];
            if (!std::isfinite(x1) || !std::isfinite(x2) || !std::isfinite(y1) || !std::isfinite(y2)) {
                // A point beyond the range of numbers makes the area one
                // beyond it.
                for (long long i : {k, k + 1}) {
                    // xs no longer holds t, so t is worked out again from the index.
                    const double t = tMin + double(anfang + i) * s;
                    if ((std::isnan(xs[size_t(i)]) && x.jenseitsDesZahlbereichs(t))
                        || (std::isnan(ys[size_t(i)]) && y.jenseitsDesZahlbereichs(t)))
                        e.flaeche = std::numeric_limits<double>::infinity();
                }
                // Ends at the first undefined point and keeps what was summed up to there. The
                // result is infinite only where a NaN is one the term puts beyond the range of
                // numbers.
                return e;
            }
            // Halves, so that y1 + y2 and x1 - x2 overflow only where the
            // area does (the halving changes no digit).
            e.flaeche += std::abs(y1 / 2 + y2 / 2) * std::abs(x1 / 2 - x2 / 2) * 2;
            ++e.trapeze;
            if (fortschritt)
                fortschritt(spanne != 0 ? double(anfang + k) * s / spanne : 1);
        }
    }
    return e;
}

Form86::Form86(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form86"));
    setWindowTitle(QString::fromUtf8("Flächeninhalt (Parameterkurven)"));
    setFixedSize(twips(4200), twips(2760));
    // The four arrays run in parallel by index. The first three entries are the input boxes and
    // the fourth is the read-only area box.
    const char* namen[] = {"Text1", "Text2", "Text3", "Text4"};
    const char* labels[] = {"Bezeichnung1", "Bezeichnung2", "Bezeichnung4", "Label1"};
    const char* texte[] = {"tmin =", "tmax =", "tstep =", "Fläche (absolut) "};
    const char* vorgaben[] = {"0", "6,28", "0,1", ""};
    for (int i = 0; i < 3; ++i) {
        werkzeugLabel(this, labels[i], QString::fromUtf8(texte[i]), 120, 150 + i * 420, 900);
        texte_[i] = werkzeugZeile(this, namen[i], 1080, 120 + i * 420, 1200);
        texte_[i]->setText(QString::fromUtf8(vorgaben[i]));
        alsZahlfeld(texte_[i], feldbeschriftung(QString::fromUtf8(texte[i])));
    }
    werkzeugLabel(this, labels[3], QString::fromUtf8(texte[3]), 120, 1440, 1560);
    texte_[3] = werkzeugZeile(this, namen[3], 1800, 1410, 2280);
    texte_[3]->setReadOnly(true);

    picture1_ = new Fortschrittsbalken(this);
    picture1_->setObjectName(QStringLiteral("Picture1"));
    picture1_->setGeometry(twips(120), twips(1860), twips(3960), twips(225));

    auto* berechnenKnopf = werkzeugKnopf(this, "Command1", QStringLiteral("Berechnen"), 120, 2220, 1800);
    auto* schliessen = werkzeugKnopf(this, "Command2", QString::fromUtf8("&Schließen"), 2280, 2220, 1800);
    connect(berechnenKnopf, &QPushButton::clicked, this, &Form86::berechnen);
    connect(schliessen, &QPushButton::clicked, this, [this] { fensterSchliessen(this); });
    hilfethemaVerfolgen(this, QStringLiteral("PARAMETER"), [this] {
        for (int i = 0; i < 3; ++i)
            feldfarbeSetzen(texte_[i], shellZustand().farbeEingabefelder);
        feldfarbeSetzen(texte_[3], shellZustand().farbeAnzeigefelder);
    });
}

// n is 1-based. Any n outside 1 to 4 gives null.
QLineEdit* Form86::text(int n) const
{
    return n >= 1 && n <= 4 ? texte_[n - 1] : nullptr;
}

void Form86::berechnen()
{
    // A box that holds no number is named in a message; the area shown stays.
    double tMin = 0, tMax = 0, s = 0;
    // The || stops at the first box that is refused, so only one message is shown.
    if (!zahlfeldLesen(this, texte_[0], politik::zahl, tMin) || !zahlfeldLesen(this, texte_[1], politik::zahl, tMax) ||
        !zahlfeldLesen(this, texte_[2], politik::zahl, s))
        return;
    picture1_->leeren();
    texte_[3]->clear(); // no area of the last curve beside a refused one
    const Parameterpaar p = parameterpaarHolen(eingabeText());
    // A bar text without both markers only beeps.
    if (!p.beideMarken) {
        piepen();
        return;
    }
    // A term the evaluator cannot read has no area; it is refused naming
    // its fault.
    const std::optional<GelesenesParameterpaar> g = parameterpaarLesen(p);
    if (!g)
        return;
    // The numbers are checked after the terms are read, so a term error is reported before a
    // number error.
    const QString fehler = zahlfeldFehler(
        {{QStringLiteral("tmin"), tMin}, {QStringLiteral("tmax"), tMax}, {QStringLiteral("tstep"), s, true}}, false);
    if (!fehler.isEmpty()) {
        warnen(this, windowTitle(), fehler);
        return;
    }
    // This uses the same bound tMax + s/2 that the summing uses.
    if (zuVieleSchritte(tMin, tMax + s / 2, s)) {
        warnen(this, windowTitle(), zuVieleSchritteText(Schrittmass::Intervall, QStringLiteral("tmin, tmax, tstep")));
        return;
    }
    Sanduhr sanduhr;
    const Parameterflaeche e =
        parameterflaecheBerechnen(*g, tMin, tMax, s, [this](double a) { picture1_->setzen(a); });
    // A sum that overflows has no value.
    ergebnisSetzen(texte_[3], zahlOderNichtDefiniert(e.flaeche, "###0.0###"));
}

} // namespace kx

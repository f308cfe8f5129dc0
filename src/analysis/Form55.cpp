#include "analysis/Form55.h"

#include "analysis/Eingabeterm.h"
#include "analysis/Symmetrie.h"
#include "analysis/Werkzeugfenster.h"
#include "shell/Fensterregister.h"
#include "shell/ShellZustand.h"
#include "termui/Eingabeleiste.h"
#include "termui/TermFensterHilfe.h"

#include <QLineEdit>
#include <QPushButton>

namespace kx {

Form55::Form55(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form55"));
    setWindowTitle(QStringLiteral("Symmetrie"));
    setFixedSize(twips(4560), twips(2100));
    werkzeugLabel(this, "Label1", QStringLiteral("Funktionsgleichung:"), 120, 120, 2400);
    gleichung_ = werkzeugZeile(this, "Text1(1)", 120, 400, 4320);
    werkzeugLabel(this, "Label2", QStringLiteral("Symmetrie:"), 120, 800, 2400);
    urteil_ = werkzeugZeile(this, "Text1(0)", 120, 1080, 4320);
    urteil_->setReadOnly(true);
    auto* berechnenKnopf = werkzeugKnopf(this, "Command1", QStringLiteral("&Berechnen"), 120, 1560, 1500);
    auto* schliessen = werkzeugKnopf(this, "Command2", QStringLiteral("&Schließen"), 2940, 1560, 1500);
    connect(berechnenKnopf, &QPushButton::clicked, this, &Form55::berechnen);
    connect(schliessen, &QPushButton::clicked, this, [this] { fensterSchliessen(this); });

    hilfethemaVerfolgen(this, QStringLiteral("SYMMETRIE"), [this] {
        feldfarbeSetzen(urteil_, shellZustand().farbeAnzeigefelder);
        feldfarbeSetzen(gleichung_, shellZustand().farbeEingabefelder);
    });
    // Load: the equation of the input bar; nothing is computed yet.
    gleichung_->setText(eingabeText());
}

void Form55::berechnen()
{
    // The symmetry of the graph the same term draws: with the user
    // constants. A term the evaluator cannot read has no verdict; it is
    // refused naming its fault.
    const std::optional<GelesenerTerm> e = eingabetermLesen(gleichung_->text(), lesarten::funktion);
    if (!e) {
        urteil_->clear();
        return;
    }
    std::string term = e->text();
    urteil_->setText(SymmetrieTest(term));
}

} // namespace kx

#include "analysis/Form85.h"

#include "analysis/Eingabeterm.h"
#include "analysis/Werkzeugfenster.h"
#include "common/Rechenwert.h"
#include "common/Zahlformat.h"
#include "render/Graph.h"
#include "shell/Fensterhilfen.h"
#include "shell/Fensterregister.h"
#include "shell/ShellZustand.h"
#include "shell/Zahlfeld.h"
#include "term/TermAuswerten.h"
#include "termui/Eingabeleiste.h"
#include "termui/TermFensterHilfe.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSpinBox>

namespace kx {

Form85::Form85(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form85"));
    setWindowTitle(QStringLiteral("f(x)"));
    setFixedSize(twips(4200), twips(1800));
    werkzeugLabel(this, "Label1", QStringLiteral("f("), 120, 180, 300);
    text1_ = werkzeugZeile(this, "Text1", 420, 150, 1200);
    alsZahlfeld(text1_, QStringLiteral("x"));
    werkzeugLabel(this, "Label2", QStringLiteral(") ="), 1680, 180, 450);
    text2_ = werkzeugZeile(this, "Text2", 2160, 150, 1900);
    text2_->setReadOnly(true);
    werkzeugLabel(this, "Label3", QStringLiteral("Rundungsstellen:"), 120, 720, 1800);
    label4_ = werkzeugLabel(this, "Label4", QStringLiteral("3"), 1980, 720, 300);
    // The up-down control: arrows only, its value shows in Label4.
    upDown1_ = new QSpinBox(this);
    upDown1_->setObjectName(QStringLiteral("UpDown1"));
    upDown1_->setRange(1, 8);
    upDown1_->setValue(3);
    upDown1_->setGeometry(twips(2340), twips(640), twips(330), twips(420));
    upDown1_->setStyleSheet(QStringLiteral("QSpinBox { color: transparent; selection-color: transparent; "
                                           "selection-background-color: transparent; }"));
    connect(upDown1_, &QSpinBox::valueChanged, this, [this](int v) { label4_->setText(ganzText(v)); });
    auto* berechnenKnopf = werkzeugKnopf(this, "Command2", QStringLiteral("&Berechnen"), 120, 1260, 1700);
    auto* schliessen = werkzeugKnopf(this, "Command1", QStringLiteral("&Schließen"), 2340, 1260, 1700);
    connect(berechnenKnopf, &QPushButton::clicked, this, &Form85::berechnen);
    connect(schliessen, &QPushButton::clicked, this, [this] { fensterSchliessen(this); });
    text1_->installEventFilter(this);

    const ShellZustand& sh = shellZustand();
    feldfarbeSetzen(text1_, sh.farbeEingabefelder);
    feldfarbeSetzen(text2_, sh.farbeAnzeigefelder);
}

QString Form85::wertText(const Rechenwert& v, int stellen)
{
    if (stellen < 1 || stellen > 8)
        return QString();
    const std::string muster = "####0." + std::string(size_t(stellen), '0');
    return ergebnisText(v, Ergebnismuster::muster(muster)).gezeigt;
}

void Form85::berechnen()
{
    // The value of the graph the same term draws: with the user constants.
    // "Error" is a term without a value at x; one the evaluator cannot read
    // is refused naming its fault. A box that holds no number is named in a
    // message and the value shown stays.
    double x = 0;
    if (!zahlfeldLesen(this, text1_, politik::leerIstNull, x))
        return;
    const std::optional<GelesenerTerm> e = eingabetermLesen(eingabeText(), lesarten::funktion);
    if (!e) {
        text2_->clear();
        return;
    }
    std::string term = e->text();
    const int konstanten = konstantenIndex(term);
    double v = 0;
    if (konstanten > 0)
        TermMitKonstantenAuswerten(v, term, x, konstanten);
    else
        v = TermAuswerten(term, x, VorbereitenAuswerten);
    if (termZustand().fehlerFlag == -1) {
        text2_->setText(QStringLiteral("Error"));
        return;
    }
    // The value as the evaluator computes it with its rounding, at the typed
    // x; a term with user constants is worked out by its text, its value is
    // known as a double only.
    Rechenwert wert = Rechenwert::eingabe(v);
    if (konstanten == 0) {
        TermMaschine maschine;
        maschine.vorbereiten(e->text());
        bool fehler = false;
        const Rechenwert w = maschine.rechenwert(Rechenwert::eingabe(x), false, fehler);
        if (!fehler && w.endlich())
            wert = w;
    }
    ergebnisSetzen(text2_, wertText(wert, upDown1_->value()));
}

bool Form85::eventFilter(QObject* o, QEvent* e)
{
    if (o == text1_ && e->type() == QEvent::KeyPress) {
        const int taste = static_cast<QKeyEvent*>(e)->key();
        if (taste == Qt::Key_Return || taste == Qt::Key_Enter) {
            berechnen();
            return true;
        }
    }
    return QWidget::eventFilter(o, e);
}

void Form85::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (platziert_)
        return;
    platziert_ = true;
    // Centred horizontally in the main window, 700 twips from the top.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        if (QMdiArea* bereich = sub->mdiArea())
            sub->move((bereich->viewport()->width() - sub->width()) / 2, twips(700));
}

} // namespace kx

#include "curves/Reglerablehnung.h"

#include "shell/Maustaste.h"
#include "shell/Zahlfeld.h"

#include <QAbstractSlider>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

#include <utility>

namespace kx {

Reglerablehnung::Reglerablehnung(QWidget* fenster) : QObject(fenster), fenster_(fenster) {}

void Reglerablehnung::beobachten(QAbstractSlider* regler)
{
    regler->installEventFilter(this);
}

std::optional<GelesenerTerm> Reglerablehnung::termLesen(const QString& eingabe, const Lesart& lesart)
{
    if (term_.schonGesagt(eingabe, handlung_))
        return std::nullopt;
    Termlesung t = eingabetermPruefen(eingabe, lesart);
    if (const Termablehnung* a = std::get_if<Termablehnung>(&t)) {
        ablehnen(term_, eingabe, [a = *a] { eingabeAblehnungMelden(a); });
        return std::nullopt;
    }
    // Typed right, the text is refused again the next time it is wrong.
    term_.text.reset();
    return std::get<GelesenerTerm>(std::move(t));
}

bool Reglerablehnung::zahlLesen(const QLineEdit* box, double& wert)
{
    const Feldzahl f = feldzahl(box, politik::fenstertitelBisUnendlich);
    const QString feld = f.feld() + QChar(0);
    if (f.gelesen()) {
        // Typed right, the box is named again the next time it is wrong.
        if (zahl_.text && zahl_.text->startsWith(feld))
            zahl_.text.reset();
        wert = f.wert();
        return true;
    }
    ablehnen(zahl_, feld + f.text(), [f, fenster = fenster_] { f.melden(fenster); });
    return false;
}

void Reglerablehnung::ablehnen(Merker& m, const QString& text, std::function<void()> sagen)
{
    if (m.schonGesagt(text, handlung_))
        return;
    // Marked refused before it is told: the steps that follow in the same
    // action (the slider's repeat) draw nothing and tell nothing.
    m.text = text;
    m.handlung = handlung_;
    nachDemLoslassen(fenster_, std::move(sagen),
                     gedrueckt_ ? Tastenstand::AufDemEigenenWidgetGedrueckt : Tastenstand::WieDasProgrammSieht);
}

bool Reglerablehnung::eventFilter(QObject* o, QEvent* e)
{
    switch (e->type()) {
    case QEvent::FocusIn:
        // A click gives the slider the focus before the press reaches it:
        // the focus starts the action and holds the button, and the press is
        // part of it.
        if (static_cast<QFocusEvent*>(e)->reason() == Qt::MouseFocusReason) {
            ++handlung_;
            fokusDurchKlick_ = true;
            gedrueckt_ = true;
        }
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (!fokusDurchKlick_)
            ++handlung_;
        fokusDurchKlick_ = false;
        gedrueckt_ = true;
        break;
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(e)->buttons() == Qt::NoButton)
            gedrueckt_ = false;
        break;
    case QEvent::Wheel:
        ++handlung_;
        fokusDurchKlick_ = false;
        break;
    case QEvent::KeyPress:
        // The repeat of a held key is the same action.
        if (!static_cast<QKeyEvent*>(e)->isAutoRepeat()) {
            ++handlung_;
            fokusDurchKlick_ = false;
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(o, e);
}

} // namespace kx

#include "shell/Fensterhilfen.h"

#include "shell/Hauptfenster.h"

#include "common/Zahlformat.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QWidget>

namespace kx {

namespace {

class QuickInfoFilter : public QObject {
public:
    QuickInfoFilter(QWidget* w, const QString& text) : QObject(w), text_(text) {}

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Enter || e->type() == QEvent::MouseMove)
            quickInfo(text_);
        return false;
    }

private:
    QString text_;
};

// The whole text behind a shortened number, and the form shown for it.
const char* const vollerTextName = "kxVollerText";
const char* const gezeigterTextName = "kxGezeigterText";

// A number text that fits breite pixels in the control's font.
QString passendeZahl(const QWidget* w, const QString& text, int breite)
{
    const QFontMetrics fm = w->fontMetrics();
    const auto passt = [&](const QString& t) { return fm.horizontalAdvance(t) <= breite; };
    // Never rounded past the largest number: what is shown reads back.
    const QString kurz = zahlKuerzenImBereich(text, passt);
    // A term or a pair of numbers: its numbers shorter.
    return kurz == text ? zahlenImTextKuerzen(text, passt) : kurz;
}

} // namespace

void quickInfoAnbinden(QWidget* steuerelement, const QString& text)
{
    if (!steuerelement)
        return;
    steuerelement->installEventFilter(new QuickInfoFilter(steuerelement, text));
}

Sanduhr::Sanduhr()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

Sanduhr::~Sanduhr()
{
    QApplication::restoreOverrideCursor();
}

int textRaum(const QLineEdit* feld)
{
    QStyleOptionFrame o;
    o.initFrom(feld);
    o.rect = feld->contentsRect();
    o.lineWidth = feld->hasFrame() ? feld->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, feld) : 0;
    o.midLineWidth = 0;
    o.state |= QStyle::State_Sunken;
    if (feld->isReadOnly())
        o.state |= QStyle::State_ReadOnly;
    o.features = QStyleOptionFrame::None;
    const QRect r = feld->style()->subElementRect(QStyle::SE_LineEditContents, &o, feld);
    const QMargins m = feld->textMargins();
    // The box keeps 2 pixels on either side of its text and one for the
    // cursor.
    return r.width() - m.left() - m.right() - 2 * 2 - 1;
}

void ergebnisSetzen(QLineEdit* feld, const QString& text)
{
    if (!feld)
        return;
    const QString gezeigt = passendeZahl(feld, text, textRaum(feld));
    // Kept before the text changes: a window that reacts to the change
    // reads the whole number already.
    feld->setProperty(vollerTextName, gezeigt == text ? QVariant() : QVariant(text));
    feld->setProperty(gezeigterTextName, gezeigt == text ? QVariant() : QVariant(gezeigt));
    feld->setText(gezeigt);
    feld->setCursorPosition(0);
}

void ergebnisSetzen(QLabel* feld, const QString& text)
{
    if (!feld)
        return;
    const int rand = feld->margin() + (feld->indent() > 0 ? feld->indent() : 0);
    feld->setText(passendeZahl(feld, text, feld->contentsRect().width() - 2 * rand));
}

QString ergebnisLesen(const QLineEdit* feld)
{
    if (!feld)
        return {};
    const QVariant gezeigt = feld->property(gezeigterTextName);
    if (gezeigt.isValid() && gezeigt.toString() == feld->text())
        return feld->property(vollerTextName).toString();
    return feld->text();
}

} // namespace kx

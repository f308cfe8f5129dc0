#include "shell/Fensterhilfen.h"

#include "shell/Hauptfenster.h"

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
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

void ergebnisSetzen(QLineEdit* feld, const QString& text)
{
    if (!feld)
        return;
    feld->setText(text);
    feld->setCursorPosition(0);
}

} // namespace kx

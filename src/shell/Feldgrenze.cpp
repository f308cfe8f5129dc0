#include "shell/Feldgrenze.h"

#include "shell/Rueckfrage.h"

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPointer>

namespace kx {

namespace {

constexpr const char* bewacht = "kx_feldgrenze";

// A box that reached its limit: the user's change is undone, the program's
// own text is named as cut. Either way the message follows.
void grenzeErreicht(QLineEdit* feld)
{
    const int hoechstens = feld->maxLength();
    const bool englisch = englischeOberflaeche();
    QString text;
    if (feld->isUndoAvailable()) {
        feld->undo();
        text = feldZuKurzText(hoechstens, englisch);
    } else {
        text = feldGekuerztText(hoechstens, englisch);
    }
    QWidget* fenster = feld->window();
    const QString titel = fenster && !fenster->windowTitle().isEmpty() ? fenster->windowTitle()
                                                                       : QStringLiteral("Kurvanix");
    warnen(fenster, titel, text);
}

void bewachen(QLineEdit* feld)
{
    if (feld->property(bewacht).toBool())
        return;
    feld->setProperty(bewacht, true);
    QObject::connect(feld, &QLineEdit::textChanged, feld, [feld](const QString& text) {
        // Reached, not passed: the box cannot hold more, and what did not fit
        // is gone. A text of exactly that length is taken as cut too.
        if (text.size() >= feld->maxLength())
            grenzeErreicht(feld);
    });
}

class Feldwaechter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        // Every widget is polished before it is first shown (or measured).
        if (ereignis->type() == QEvent::Polish)
            if (auto* feld = qobject_cast<QLineEdit*>(objekt))
                bewachen(feld);
        return false;
    }
};

} // namespace

void feldgrenzeWachen()
{
    static QPointer<Feldwaechter> waechter;
    if (waechter || !qApp)
        return;
    waechter = new Feldwaechter(qApp);
    qApp->installEventFilter(waechter);
    // Boxes polished before the guard came.
    for (QWidget* w : QApplication::allWidgets())
        if (auto* feld = qobject_cast<QLineEdit*>(w); feld && feld->testAttribute(Qt::WA_WState_Polished))
            bewachen(feld);
}

QString feldZuKurzText(int hoechstens, bool englisch)
{
    if (englisch)
        return QStringLiteral("The text is longer than the box can hold (at most %1 characters). "
                              "It was not taken; the box keeps what it held.")
            .arg(hoechstens);
    return QStringLiteral("Der Text ist länger, als das Feld fassen kann (höchstens %1 Zeichen). "
                          "Er wurde nicht übernommen; das Feld behält seinen bisherigen Inhalt.")
        .arg(hoechstens);
}

QString feldGekuerztText(int hoechstens, bool englisch)
{
    if (englisch)
        return QStringLiteral("The text is longer than the box can hold (at most %1 characters) and was cut.")
            .arg(hoechstens);
    return QStringLiteral("Der Text ist länger, als das Feld fassen kann (höchstens %1 Zeichen), und wurde "
                          "abgeschnitten.")
        .arg(hoechstens);
}

} // namespace kx

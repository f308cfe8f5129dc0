#include "shell/Feldgrenze.h"

#include "shell/Rueckfrage.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPointer>

namespace kx {

namespace {

constexpr const char* bewacht = "kx_feldgrenze";
// What the box held after its last change, the text a paste or a drop is
// about to put in, and how many characters of the box that edit replaces
// (the selection a paste by key or from the box's menu replaces; none for
// a drop, which goes in at the drop's place).
constexpr const char* vorherName = "kx_feldgrenze_vorher";
constexpr const char* versuchName = "kx_feldgrenze_versuch";
constexpr const char* ersetztName = "kx_feldgrenze_ersetzt";

void melden(QLineEdit* feld, const QString& text)
{
    QWidget* fenster = feld->window();
    const QString titel = fenster && !fenster->windowTitle().isEmpty() ? fenster->windowTitle()
                                                                       : QStringLiteral("Kurvanix");
    warnen(fenster, titel, text);
}

// The part of jetzt that an edit of vorher put in: what lies between their
// common start and their common end.
QString eingefuegterTeil(const QString& vorher, const QString& jetzt)
{
    qsizetype anfang = 0;
    while (anfang < vorher.size() && anfang < jetzt.size() && vorher[anfang] == jetzt[anfang])
        ++anfang;
    qsizetype ende = 0;
    while (ende < vorher.size() - anfang && ende < jetzt.size() - anfang
           && vorher[vorher.size() - 1 - ende] == jetzt[jetzt.size() - 1 - ende])
        ++ende;
    return jetzt.mid(anfang, jetzt.size() - anfang - ende);
}

// The user's edit filled the box to its limit: it is refused only when the
// box dropped part of what was put in (the text pasted or dropped is longer
// than what arrived); a text that fits exactly stays.
bool nichtGepasst(QLineEdit* feld, const QString& vorher, const QString& jetzt)
{
    const QString teil = eingefuegterTeil(vorher, jetzt);
    QString versuch = feld->property(versuchName).toString();
    const QVariant ersetzt = feld->property(ersetztName);
    // A paste from the box's menu is not seen coming: the clipboard holds
    // it. A single typed character is never cut, it is refused unseen.
    if (versuch.isEmpty() && (ersetzt.isValid() || teil.size() > 1) && QGuiApplication::clipboard())
        versuch = QGuiApplication::clipboard()->text();
    if (versuch.isEmpty())
        return false;
    // Where the replaced selection is known, the text taken whole would
    // leave the box this long: the selection replaced may begin as the
    // text put in does, so the common start of old and new text does not
    // tell what arrived.
    if (ersetzt.isValid())
        return jetzt.size() < vorher.size() - ersetzt.toInt() + versuch.size();
    return versuch.size() > teil.size() && versuch.startsWith(teil);
}

void bewachen(QLineEdit* feld)
{
    if (feld->property(bewacht).toBool())
        return;
    feld->setProperty(bewacht, true);
    feld->setProperty(vorherName, feld->text());
    QObject::connect(feld, &QLineEdit::textChanged, feld, [feld](const QString& text) {
        const QString vorher = feld->property(vorherName).toString();
        const bool vomNutzer = feld->isUndoAvailable();
        const bool zuLang = text.size() >= feld->maxLength() && (!vomNutzer || nichtGepasst(feld, vorher, text));
        feld->setProperty(versuchName, QVariant());
        feld->setProperty(ersetztName, QVariant());
        if (!zuLang) {
            feld->setProperty(vorherName, text);
            return;
        }
        const int hoechstens = feld->maxLength();
        const bool englisch = englischeOberflaeche();
        if (!vomNutzer) {
            // The program's own text, cut: kept as it is, and named.
            feld->setProperty(vorherName, text);
            melden(feld, feldGekuerztText(hoechstens, englisch));
            return;
        }
        // Only the edit that passed the limit goes; what was typed before
        // it stays.
        const qsizetype anfang = [&] {
            qsizetype i = 0;
            while (i < vorher.size() && i < text.size() && vorher[i] == text[i])
                ++i;
            return i;
        }();
        feld->setText(vorher);
        feld->setCursorPosition(int(anfang));
        melden(feld, feldZuKurzText(hoechstens, englisch));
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
        // The text a paste by key or a drop is about to put in, and what it
        // replaces; the selection a paste from the box's menu replaces.
        const QEvent::Type art = ereignis->type();
        if (art == QEvent::KeyPress || art == QEvent::Drop || art == QEvent::ContextMenu)
            if (auto* feld = qobject_cast<QLineEdit*>(objekt); feld && feld->property(bewacht).toBool()) {
                QVariant versuch, ersetzt;
                if (art == QEvent::Drop) {
                    const QMimeData* daten = static_cast<QDropEvent*>(ereignis)->mimeData();
                    if (daten && daten->hasText()) {
                        versuch = daten->text();
                        ersetzt = 0;
                    }
                } else if (art == QEvent::ContextMenu
                           || (static_cast<QKeyEvent*>(ereignis)->matches(QKeySequence::Paste)
                               && QGuiApplication::clipboard())) {
                    if (art == QEvent::KeyPress)
                        versuch = QGuiApplication::clipboard()->text();
                    ersetzt = int(feld->selectedText().size());
                }
                feld->setProperty(versuchName, versuch);
                feld->setProperty(ersetztName, ersetzt);
            }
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

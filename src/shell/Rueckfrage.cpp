/*
 * Shows message boxes and yes/no questions for the shell. nachricht builds a QMessageBox with
 * plain text, German or English button labels and an optional default button, and melden, warnen
 * and frageJaNein are thin wrappers over it. A replacement installed through
 * setzeNachrichtenersatz receives the finished box instead of it being shown, and its result
 * becomes the answer. An OK-only message raised while a mouse button is held is put off until the
 * button is released.
 */
#include "shell/Rueckfrage.h"

#include "shell/Maustaste.h"
#include "shell/ShellZustand.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>

#include <utility>

namespace kx {

namespace {
// Function-local static, so the replacement exists on first use and one instance is shared by
// every call.
Nachrichtenersatz& ersatz()
{
    static Nachrichtenersatz e;
    return e;
}
} // namespace

// Buttons other than these four get "", which nachricht takes as keeping the toolkit's own label.
QString knopfText(QMessageBox::StandardButton knopf, bool englisch)
{
    switch (knopf) {
    case QMessageBox::Ok: return QStringLiteral("OK");
    case QMessageBox::Yes: return englisch ? QStringLiteral("&Yes") : QStringLiteral("&Ja");
    case QMessageBox::No: return englisch ? QStringLiteral("&No") : QStringLiteral("&Nein");
    case QMessageBox::Cancel: return englisch ? QStringLiteral("Cancel") : QStringLiteral("Abbrechen");
    default: return QString();
    }
}

QMessageBox::StandardButton nachricht(QWidget* eltern, QMessageBox::Icon symbol, const QString& titel,
                                      const QString& text, QMessageBox::StandardButtons knoepfe,
                                      QMessageBox::StandardButton standard)
{
    // A message with OK alone raised while a mouse button is held is shown
    // once the button is released (a question waits for its answer).
    if (knoepfe == QMessageBox::Ok && QGuiApplication::mouseButtons() != Qt::NoButton) {
        nachDemLoslassen(QCoreApplication::instance(),
                         [fenster = QPointer<QWidget>(eltern), symbol, titel, text, standard] {
                             nachricht(fenster, symbol, titel, text, QMessageBox::Ok, standard);
                         },
                         Tastenstand::WieDasProgrammSieht);
        // The caller gets Ok at once, before the user has seen the box.
        return QMessageBox::Ok;
    }
    QMessageBox box(symbol, titel, text, knoepfe, eltern);
    box.setTextFormat(Qt::PlainText);
    const bool englisch = englischeOberflaeche();
    for (QAbstractButton* b : box.buttons()) {
        const QString t = knopfText(box.standardButton(b), englisch);
        if (!t.isEmpty())
            b->setText(t);
    }
    if (standard != QMessageBox::NoButton)
        box.setDefaultButton(standard);
    // The replacement gets the fully prepared box, labels and default button included, and the box
    // is never executed here.
    if (ersatz())
        return ersatz()(box);
    box.exec();
    // Closing with Escape or the title bar can leave no standard button clicked. The fallbacks
    // below then answer Cancel if offered, else No, else Ok, so for a yes/no question frageJaNein
    // returns false.
    const QMessageBox::StandardButton gedrueckt = box.standardButton(box.clickedButton());
    if (gedrueckt != QMessageBox::NoButton)
        return gedrueckt;
    if (knoepfe & QMessageBox::Cancel)
        return QMessageBox::Cancel;
    if (knoepfe & QMessageBox::No)
        return QMessageBox::No;
    return QMessageBox::Ok;
}

void melden(QWidget* eltern, QMessageBox::Icon symbol, const QString& titel, const QString& text)
{
    nachricht(eltern, symbol, titel, text, QMessageBox::Ok);
}

void warnen(QWidget* eltern, const QString& titel, const QString& text)
{
    melden(eltern, QMessageBox::Warning, titel, text);
}

bool frageJaNein(QWidget* eltern, const QString& titel, const QString& text, bool standardJa)
{
    return nachricht(eltern, QMessageBox::Question, titel, text, QMessageBox::Yes | QMessageBox::No,
                     standardJa ? QMessageBox::Yes : QMessageBox::No)
           == QMessageBox::Yes;
}

Nachrichtenersatz setzeNachrichtenersatz(Nachrichtenersatz e)
{
    // Returns the previous replacement so the caller can put it back.
    return std::exchange(ersatz(), std::move(e));
}

} // namespace kx

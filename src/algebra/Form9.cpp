/*
 * Reads the number typed into Text2, factorises it with primfaktorzerlegung and shows the result
 * line in Text4. S&ammeln appends that line to the collection in Text1, "&Drucken" prints the
 * collection and "- " clears it. All positions are in twips. anordnen lays out the bottom buttons,
 * the collection, "- " and the result line against the window's current size; the constructor
 * calls it, and so does every resize while the window is not minimised. Enter in Text2 is caught
 * by the event filter and runs berechnen.
 */
#include "algebra/Form9.h"

#include "algebra/Algebrafelder.h"
#include "algebra/Primfaktoren.h"
#include "common/Formelsammlung.h"
#include "common/Zahlformat.h"
#include "shell/Befehle.h"
#include "shell/Hauptfenster.h"
#include "shell/Kleinfenster.h"
#include "shell/Rueckfrage.h"
#include "shell/ShellZustand.h"
#include "shell/Textdruck.h"
#include "shell/Zahlfeld.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace kx {

namespace {

constexpr int kForm9Links = 120;
constexpr int kForm9KnopfHoehe = 375;
constexpr int kForm9KnopfBreite = 1215;

} // namespace

Form9::Form9(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form9"));
    setWindowTitle(QStringLiteral("Primfaktorenzerlegung"));

    // Text3 is only the caption "n =" in a box: read-only and never focused, so Tab skips it.
    text3_ = steuerelement<QLineEdit>(this, "Text3", kForm9Links, 150, 495, 315, QStringLiteral("n ="));
    text3_->setReadOnly(true);
    text3_->setFocusPolicy(Qt::NoFocus);
    text2_ = steuerelement<QLineEdit>(this, "Text2", kForm9Links + 495, 150, 2460, 315);
    text2_->installEventFilter(this);
    alsZahlfeld(text2_, QStringLiteral("n"));
    befehle_[5] = steuerelement<QPushButton>(this, "Befehl5", 3315, 120, kForm9KnopfBreite, kForm9KnopfHoehe,
                                             QStringLiteral("&Berechnen"));
    command1_ = steuerelement<QPushButton>(this, "Command1", 4650, 120, 375, kForm9KnopfHoehe, QStringLiteral("?"));
    text4_ = steuerelement<QLineEdit>(this, "Text4", kForm9Links, 630, 5535, 315);
    text1_ = steuerelement<QPlainTextEdit>(this, "Text1", kForm9Links, 1080, 5535, 1695);
    befehle_[4] = steuerelement<QPushButton>(this, "Befehl4", 5400, 3000, 255, 255, QStringLiteral("- "));
    befehle_[1] = steuerelement<QPushButton>(this, "Befehl1", kForm9Links, 3420, kForm9KnopfBreite, kForm9KnopfHoehe,
                                             QStringLiteral("S&ammeln"));
    befehle_[2] = steuerelement<QPushButton>(this, "Befehl2", kForm9Links + 1335, 3420, kForm9KnopfBreite,
                                             kForm9KnopfHoehe, QStringLiteral("&Drucken"));
    befehle_[3] = steuerelement<QPushButton>(this, "Befehl3", 4320, 3420, kForm9KnopfBreite, kForm9KnopfHoehe,
                                             QString::fromUtf8("&Schließen"));
    for (int i = 1; i <= 5; ++i)
        befehle_[i]->setAutoDefault(false);
    command1_->setAutoDefault(false);

    connect(befehle_[5], &QPushButton::clicked, this, &Form9::berechnen);
    connect(befehle_[1], &QPushButton::clicked, this, &Form9::sammeln);
    connect(befehle_[2], &QPushButton::clicked, this, &Form9::drucken);
    connect(befehle_[4], &QPushButton::clicked, text1_, &QPlainTextEdit::clear);
    connect(befehle_[3], &QPushButton::clicked, this, [this] { fensterSchliessen(this); });
    connect(command1_, &QPushButton::clicked, this, &Form9::formelnZeigen);

    // Load: the size and the colours of the boxes.
    const ShellZustand& shell = shellZustand();
    hintergrundSetzen(text2_, shell.farbeEingabefelder);
    hintergrundSetzen(text3_, shell.farbeEingabefelder);
    hintergrundSetzen(text4_, shell.farbeAnzeigefelder);
    hintergrundSetzen(text1_, shell.farbeAnzeigefelder);
    // kBreite and kHoehe include the frame, so the frame is taken off. The least client size is
    // 5880-120 = 5760 by 4260-420 = 3840 twips, and the window opens at exactly that size.
    setMinimumSize(twipsZuPixel(kBreite - kRahmenBreite), twipsZuPixel(kHoehe - kRahmenHoehe));
    resize(minimumSize());
    anordnen();
}

QPushButton* Form9::befehl(int n) const
{
    return n >= 1 && n <= 5 ? befehle_[n] : nullptr;
}

void Form9::berechnen()
{
    double n = 0;
    // When the box holds no number, zahlfeldLesen returns false and Text4 keeps its previous line.
    if (!zahlfeldLesen(this, text2_, politik::zahl, n))
        return;
    const Primzerlegung z = primfaktorzerlegung(n);
    text4_->setText(z.zeile);
    // The cursor is put at position 0 so that a line longer than the box shows its start.
    text4_->setCursorPosition(0);
    // The factorisation decides when the input is emptied; focus returns to it for the next
    // number.
    if (z.eingabeLeeren) {
        text2_->clear();
        text2_->setFocus();
    }
}

void Form9::sammeln()
{
    QString t = text1_->toPlainText();
    t += text4_->text() + QLatin1Char('\n');
    text1_->setPlainText(t);
    // The cursor is moved to the end so that the line just added is in view.
    text1_->moveCursor(QTextCursor::End);
    text2_->setFocus();
}

void Form9::drucken()
{
    QString grund;
    // Only a failed print warns; the reason is added on its own line when textAusdrucken gives
    // one.
    if (textAusdrucken(this, windowTitle(), text1_->toPlainText(), nullptr, &grund) == Textdruck::Fehlgeschlagen)
        warnen(this, windowTitle(),
               (englischeOberflaeche() ? QStringLiteral("The text could not be printed.")
                                       : QStringLiteral("Der Text konnte nicht gedruckt werden."))
                   + (grund.isEmpty() ? QString() : QStringLiteral("\n") + grund));
    text2_->setFocus();
}

void Form9::formelnZeigen()
{
    menueProgrammStarten(QStringLiteral("lexiva.exe"), {formeladresse(Formelthema::Primzahlen)});
}

void Form9::anordnen()
{
    // w and h include the frame, the same base as kBreite and kHoehe. At load size h = 4260, so
    // the buttons go to 4260-840 = 3420 and Text1 gets 4260-2565 = 1695 high, the constructor's
    // values.
    const int w = pixelZuTwips(width()) + kRahmenBreite;
    const int h = pixelZuTwips(height()) + kRahmenHoehe;
    for (int i = 1; i <= 3; ++i) {
        const QRect r = befehle_[i]->geometry();
        befehle_[i]->move(r.x(), twipsZuPixel(h - 840));
    }
    twipsRechteck(text1_, kForm9Links, 1080, w - 345, h - 2565);
    const QRect r4 = befehle_[4]->geometry();
    befehle_[4]->move(twipsZuPixel(w - 480), twipsZuPixel(h - 1260));
    befehle_[4]->resize(r4.size());
    twipsRechteck(text4_, kForm9Links, 630, w - 345, 315);
}

void Form9::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // While minimised, the widget's size is not the window's, so the layout is left as it is.
    if (!isMinimized())
        anordnen();
}

bool Form9::eventFilter(QObject* o, QEvent* e)
{
    if (o == text2_ && e->type() == QEvent::KeyPress) {
        const int taste = static_cast<QKeyEvent*>(e)->key();
        if (taste == Qt::Key_Return || taste == Qt::Key_Enter) {
            // Enter factorises, then goes into the box as a blank.
            berechnen();
            text2_->insert(QStringLiteral(" "));
            // Returning true keeps the key from the line edit. When berechnen emptied the box, the
            // blank is its only content.
            return true;
        }
    }
    return QWidget::eventFilter(o, e);
}

} // namespace kx

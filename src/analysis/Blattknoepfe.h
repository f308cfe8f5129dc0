#pragma once
// The sheet buttons of the topic windows that draw on the sheets: copy to the
// clipboard, hand over to the object store, save or export, print, and start
// the ticked sheets afresh with a new coordinate system. Each window wires
// its own buttons with the variants it needs.
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class QAbstractButton;
class QCheckBox;
class QWidget;

namespace kx {

// Copy: A text and picture, the clipboard dialog gets the focus; B picture
// only; C text and picture.
enum class Kopierart { A, B, C };
// Save and print: F the dialog is shown and focused; S it is shown.
enum class Dialogart { F, S };
// New coordinate system: L left button (click); LR left and right button on
// the press, the right one opens the colour palette; P as L, but the window
// takes the focus instead of being shown again.
enum class KsArt { L, LR, P };

// The open sheets 1 to 4 by the markers "1" to "4" in offeneFenster, in
// ascending order.
QList<int> offeneBlaetter();

// What copy did.
enum class Kopierergebnis {
    Nichts,          // no sheet open: the clipboard stays empty
    Dialog,          // several sheets open: the clipboard dialog Form29 is shown
    Kopiert,         // one sheet open: its picture (and the text) is on the clipboard
};

// Empties the clipboard; with one open sheet puts its picture (variants A and
// C: the input-bar text too) on it; with several shows the clipboard dialog.
Kopierergebnis blattKopieren(Kopierart art);
// Shows the object store "ablage".
void ablageZeigen();
// Shows the save and export dialog "Speichneu".
void speichernZeigen(Dialogart art);
// Shows the print dialog "Form39".
void druckenZeigen(Dialogart art);
// New coordinate systems on the ticked sheets in farbeKoordinatensystem,
// with the hourglass meanwhile; the window (a registered topic window) is
// shown again in front of the sheets, or with P takes the focus.
void koordinatensystemNeu(QWidget* fenster, KsArt art);
// markierModus := wert; when 1 each open sheet in the order 1 to 4 gives its
// picture the focus, so the last open one keeps it.
void markierenSetzen(int wert);

// ---- The quick colour palette "farbe" ----
// The texts that name the palette's target element.
namespace Farbziel {
inline const QString Graph = QStringLiteral("f(x)");                      // farbeGraph
inline const QString Ableitung1 = QString::fromUtf8("f\u00B4(x)");        // farbeAbleitung1
inline const QString Ableitung2 = QStringLiteral("f\"(x)");                // farbeAbleitung2
inline const QString Koordinatensystem = QStringLiteral("KS");             // farbeKoordinatensystem
}

// Shows the palette and hands it the target: the palette's Label1 (a QLabel
// of that name) shows it, and when the text is new the palette's invokable
// anfang() (if it has one) paints the target's colour.
void farbpaletteZeigen(const QString& ziel);
// The target last handed to the palette ("" before the first).
QString farbpalettenZiel();

// Wires the sheet buttons of one window.
class Blattknoepfe : public QObject {
    Q_OBJECT
public:
    explicit Blattknoepfe(QWidget* fenster);

    void kopieren(QAbstractButton* knopf, Kopierart art);
    void ablegen(QAbstractButton* knopf);
    void speichern(QAbstractButton* knopf, Dialogart art);
    void drucken(QAbstractButton* knopf, Dialogart art);
    void koordinatensystem(QAbstractButton* knopf, KsArt art);
    void markieren(QCheckBox* box);

private:
    QPointer<QWidget> fenster_;
};

} // namespace kx

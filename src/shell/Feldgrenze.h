#pragma once
// A line box holds at most its maxLength() characters (Qt's line edit:
// 32,767) and drops the rest of a longer text without a word, so that a
// window would compute a task the user never saw whole.
//
// Once set up, every line box of the program, plain or inside a combo box,
// is watched: a pasted or dropped text that does not fit into the room a box
// has left is not taken (the box goes back to what it held before that edit,
// what was typed earlier stays) and a message says so; a text that fills
// the box exactly is taken. A text that the program itself puts into a box
// and that reaches its limit there is named as cut.

class QLineEdit;
class QString;

namespace kx {

// Watches every line box from now on (called once at start).
void feldgrenzeWachen();

// The messages, in the interface language: a text not taken, a text cut.
QString feldZuKurzText(int hoechstens, bool englisch);
QString feldGekuerztText(int hoechstens, bool englisch);

} // namespace kx

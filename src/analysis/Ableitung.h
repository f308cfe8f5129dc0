#pragma once
// Symbolic derivatives from the derivative program gradix6 through the file
// exchange: the request of each requester, the poll of its timer, and the
// deliveries into the derivatives window Form21 and the report Form20.
#include "analysis/Auftragsterm.h"

#include <QString>
#include <functional>
#include <string>
#include <vector>

class QWidget;

namespace kx {

// The windows that ask for derivatives.
enum class Ableitungsanforderer { Form10, Form21, Form44, Form45, Form20 };

QString anfordererName(Ableitungsanforderer a);

// The term a requester sends for a checked term (auftragstermPruefen: the
// text after the first "=", blanks removed, empty made "0", "·" to "*", the
// user constants' values put in where the requester reads them):
//   Form10, Form21, Form44: every "/" to "*/", ")(" to ")*(", normalised;
//   Form45: normalised, then "/" to "*/";
//   Form20: normalised as the report's own term is, and once more, then "/"
//     to "*/".
std::string ableitungsTerm(Ableitungsanforderer a, const Auftragsterm& term);

// The lines of "funktion.txt": the term, then the flag as " 1 " or " 0 "
// (not for Form45, which sends the term alone).
std::vector<std::string> ableitungsAufgabe(Ableitungsanforderer a, const Auftragsterm& term, int flag);

// The texts a delivery puts into the two boxes, from the whole texts of
// "ab1.txt" and "ab2.txt" (cp1252; the byte 250 of the sibling's code page
// becomes "·").
struct Ableitungstexte {
    QString text1;  // f'(x)
    QString text2;  // f''(x)
};
// Into Form21 for Form10, Form21, Form44: "*" shows as "·"; f' loses its
// line ends, f'' keeps them.
Ableitungstexte lieferungA1(const std::string& ab1, const std::string& ab2);
// Into the report Form20: "*" stays; f' keeps its line end, f'' loses every
// CR and LF.
Ableitungstexte lieferungA2(const std::string& ab1, const std::string& ab2);
// Into Form21 for Form45: both as they come.
Ableitungstexte lieferungB1(const std::string& ab1, const std::string& ab2);

// The request: writes the task for the term (see ableitungsTerm), with the
// flag in line 2, and starts gradix6 (after a run in progress). The window
// waits until its poll delivers; it shows the hourglass meanwhile (the
// report keeps its own pointer). A program that is missing, that ends
// without an answer or gives none in time ends the wait with a message.
// The delivery shows the typed text as caption.
void AbleitungAnfordern(Ableitungsanforderer a, const Auftragsterm& term, int flag, QWidget* fenster);

// The request of a typed text, read as the requester's drawing reads it
// (lesart): a text the check refuses is told in the message of the
// drawing's check, nothing is sent, and the boxes keep what they show;
// false then.
bool AbleitungAnfordern(Ableitungsanforderer a, const QString& text, const Lesart& lesart, int flag,
                        QWidget* fenster);

// How "&Berechnen" of the derivatives window reads the input bar: as the
// request whose derivatives it shows was read (the family window's t, the
// polynomial window without constants); before any, as the window of
// arbitrary functions reads it.
const Lesart& formelfensterLesart();

// The poll of a requester's timer: once its answer is there, delivers it
// (the report's into Form20, every other one into Form21, shown with the
// input-bar text of the request as caption) and ends the wait. The report's
// delivery also puts ausgabeZiel back to ausgabeZielAlt.
void AbleitungAbholen(Ableitungsanforderer a);

// Withdraws the requester's request: nothing of it is delivered. The report
// and the derivatives window withdraw theirs when they are closed; for the
// report ausgabeZiel goes back to ausgabeZielAlt.
void AbleitungZuruecknehmen(Ableitungsanforderer a);

// True from the request until the delivery.
bool ableitungWartet(Ableitungsanforderer a);

// How the messages are shown (a message box by default); tests record them.
void setzeAbleitungsmeldung(std::function<void(const QString& text)> meldung);

} // namespace kx

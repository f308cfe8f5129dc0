#pragma once
// The answer of the equation program to one equation in x: the equation
// brought to a·x² + b·x + c = 0 step by step, then the solutions and the
// solution set.
//
// The answer is meant for the equations window, which rewrites it before it
// shows it: "^2" becomes "²", the byte 148 becomes "ö" and every "x" becomes
// the user's letter. So the answer writes squares as "^2", "ö" as the byte
// 148, and holds the letter x only where it stands for the variable.
#include <string>
#include <vector>

namespace glypha {

// The answers to tasks the program does not do. Each holds "Aufgabe", which
// makes the window show its own message instead.
inline constexpr char kNichtLesbar[] = "Aufgabe nicht lesbar";
inline constexpr char kNichtQuadratisch[] = "Aufgabe nicht linear oder quadratisch";
inline constexpr char kImNenner[] = "Aufgabe mit der Variablen im Nenner";
inline constexpr char kDurchNull[] = "Aufgabe mit Teilung durch 0";
inline constexpr char kZuGross[] = "Aufgabe mit zu grossen Zahlen";

// The closing lines ("ö" as the byte 148).
inline constexpr char kKeineReelleLoesung[] = "keine reelle L\x94sung";
inline constexpr char kKeineLoesung[] = "keine L\x94sung";
inline constexpr char kJedeZahl[] = "jede Zahl ist L\x94sung";

// The lines of the answer to one equation (cp1252 bytes, "·", "*", "²" and
// blanks allowed), or the one line of a refusal above.
std::vector<std::string> gleichungLoesen(const std::string& gleichung);

// The answer to the lines of "gleichun.txt": the first line is the equation.
std::vector<std::string> aufgabeBeantworten(const std::vector<std::string>& zeilen);

} // namespace glypha

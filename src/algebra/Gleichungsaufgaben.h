#pragma once
// What the equation windows send to the equation programs and to the
// evaluator, and what they make of the answers: one equation for glypha
// (transformations) or aequor (numeric), two linear equations for eqsolva,
// one equation as a term in x for the zero search, two as the function of a
// system; each in the letters the receiver knows, and the answers back in
// the user's letters. Every one of them is written from the equation as the
// one check read it (gleichungLesen, by the window's entry) by the one
// writing of a read equation (gleichungSchreiben): every letter that is no
// part of a word of the language a variable (the "e" of "e^" is exp; a lone
// e is Euler's number where the window's entry reads it so), no user
// constant read, and a variable written where the check read it, with a
// "*" wherever the check read it as a factor beside what follows it or
// after pi.
#include "shell/Termpruefung.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace kx {

// The refusals and the fixed answers, in the system's words.
inline constexpr char kNichtQuadratisch[] = "Die Gleichung ist nicht quadratisch oder linear.";
inline constexpr char kMehrereVariable[] = "Die Gleichung enthält mehr als eine Variable.";
inline constexpr char kKlammernZuerst[] = "Setzen Sie zunächst die notwendigen Klammern!";
inline constexpr char kZuVieleVariable[] = "Das System enthält zu viele Variable.";
inline constexpr char kGlyphaUnloesbar[] = "Die Gleichung ist für das Programm nicht lösbar.";
inline constexpr char kAequorUnloesbar[] = "Gleichung ist für Programm nicht lösbar.";

// What an equation window says when its equation boxes hold nothing (or
// blanks only), in the language of the interface: for its one box "Die
// Gleichung fehlt."; for two which of them is missing ("Die erste Gleichung
// fehlt.", "Beide Gleichungen fehlen."). Empty when every equation is
// there.
QString fehlendeGleichung(const QString& gleichung);
QString fehlendeGleichung(const QString& erste, const QString& zweite);

// The longest equation list: further lines are not sent.
inline constexpr int kHoechsteListengleichungen = 100;

// An equation box or a line of a list as the one check read it by the
// window's entry of equations, or the check's refusal of what was typed. A
// box that holds no equation (blanks only) has neither: the windows send it
// as the empty task, or name it as missing. What a lone "e" is, the entry
// says: a letter like every other in the windows of the equation programs
// (lesarten::gleichung), Euler's number in the windows that search with the
// evaluator (lesarten::gleichungMitE), where E is never a letter.
struct Gleichungslesung {
    std::optional<GelesenerTerm> gleichung;
    std::optional<Termablehnung> ablehnung;
    // The entry it was read by, whose words a later message of the
    // evaluator's takes.
    const Lesart* lesart;
};
Gleichungslesung gleichungLesen(const QString& getippt, const Lesart& lesart);

// The one writing of a read equation for the receiver it goes to, from the
// pieces the check read (GelesenerTerm::stuecke): each variable as
// variable(its letter in capitals), with a "*" before it after pi and a "*"
// after it before whatever the check read as the next factor (a function
// word, pi, a letter, a digit, a bracket: "x ln(x)", "x 2^x", "r pi",
// "x(x+1)"), so that every product the check read reaches the receiver as
// a product; a number before a letter ("2x", "1/2x^2") stays as typed,
// which every receiver reads as the check does (a factor after a quotient
// multiplies it: "1/2x^2" is x^2/2). Square brackets as round ones and a
// decimal comma as a point, which every receiver reads; each "=" as gleich;
// the words of the language in capitals (a lone e that the entry read as
// Euler's number as the e^1 it was read as); everything else as read ("²"
// too, which every receiver reads as "^2"). What a sender hands on is this
// line as written: no sender rewrites it.
std::string gleichungSchreiben(const GelesenerTerm& gleichung, const std::function<std::string(char)>& variable,
                               const std::string& gleich = "=");
// A read equation as the evaluator windows take it: the difference of its
// sides, (left side)-(right side), written with each "=" as ")-(" inside
// one pair of brackets, each variable in brackets, as the check read it
// (a value of its own: "sin x" is sin of x), with the products of the one
// writing ("r pi", "r2", "r sin(r)").
std::string gleichungAlsDifferenz(const GelesenerTerm& gleichung, const std::function<std::string(char)>& variable);
// The different variables of read equations, A to Z in alphabetical order
// (capitals); a missing equation (nullptr) has none.
std::string gleichungsvariablen(std::initializer_list<const GelesenerTerm*> gleichungen);
// The equation of a box as gleichungsvariablen takes it.
inline const GelesenerTerm* gleichungDa(const std::optional<GelesenerTerm>& g)
{
    return g ? &*g : nullptr;
}

struct Gleichungssendung {
    QString meldung;             // the refusal; empty when the equation goes out
    bool aufgabeSchreiben = false; // the task file gets the line (sent, or refused for its letters)
    std::string aufgabe;         // the line of "gleichun.txt" (cp1252)
    int variablenAnzahl = 0;     // the different letters A to Z
    char variable = 0;           // the last of them (capital), 0 when none
    bool gesendet() const { return meldung.isEmpty(); }
};

// An equation for glypha: written with every variable "x" and sent as
// written; powers above 2 refused, and a squared bracket that no "(" opens;
// more than one variable refused after the line is made. A missing equation
// goes out as the empty task.
Gleichungssendung glyphaSendung(const std::optional<GelesenerTerm>& gleichung);
// An equation for aequor: written with every variable "x", nothing else
// changed; more than one variable refused after the line is made. A missing
// equation goes out as the empty task.
Gleichungssendung aequorSendung(const std::optional<GelesenerTerm>& gleichung);

struct Systemsendung {
    QString meldung;                  // the refusal; empty when the system goes out
    std::vector<std::string> aufgabe; // the two lines of "gleichun.txt" (cp1252)
    int variablenAnzahl = 0;
    char erste = 0;                   // the letter sent as x (capital), 0 when none
    char zweite = 0;                  // the letter sent as y
};

// Two linear equations for eqsolva: the first variable in alphabetical
// order written as x, the second as y; three or more are refused. A missing
// equation goes out as an empty line.
Systemsendung eqsolvaSendung(const std::optional<GelesenerTerm>& gleichung1,
                             const std::optional<GelesenerTerm>& gleichung2);

// An equation made a term for the zero search of the window of arbitrary
// equations.
struct Gleichungsterm {
    // The difference of the sides with every variable X (cp1252), for the
    // evaluator to normalise.
    std::string term;
    // The different variables (a lone e read as Euler's number none).
    int buchstaben = 0;
    // The last of them in alphabetical order, lower case; a blank when there
    // is none.
    QChar variable = QLatin1Char(' ');
};
Gleichungsterm gleichungAlsTerm(const GelesenerTerm& gleichung);

// The answers as the windows show them, from the bytes of the result file.
// glypha: CR LF appended for a single equation; byte 148 "ö", "^2" and byte
// 253 "²"; "x" the equation's letter; an answer holding "Aufgabe" becomes
// the fixed text.
QString glyphaAntwort(std::string antwort, char variable, bool einzeln);
// aequor: an answer holding "Gleichung" becomes the fixed text; "x" the
// letter; CR LF appended.
QString aequorAntwort(std::string antwort, char variable);
// eqsolva: CR LF appended; byte 205 "=", byte 148 "ö"; "x" the first letter
// and "y" the second, each on the answer as it came.
QString eqsolvaAntwort(std::string antwort, char erste, char zweite);

// Whether an answer solved the task, so that the window may empty the
// boxes for the next one: not for an empty answer, nor for the programs'
// refusals (glypha's answers holding "Aufgabe", aequor's holding
// "Gleichung", eqsolva's "Nicht linear." and "Beide Gleichungen fehlen.").
bool glyphaGeloest(const std::string& antwort);
bool aequorGeloest(const std::string& antwort);
bool eqsolvaGeloest(const std::string& antwort);

// The lines of an equation list: every line, empty ones too, at most
// kHoechsteListengleichungen.
QStringList listenGleichungen(const QString& liste);

} // namespace kx

#pragma once
// What the equation windows send to the equation programs and what they make
// of the answers: one equation for glypha (transformations) or aequor
// (numeric), two linear equations for eqsolva, each in the letters x (and y)
// the programs know, and the answers back in the user's letters. An
// equation goes out as auftragstermPruefen gives it by the entry of
// equations (lesarten::gleichung): checked, every letter that is no part of
// a word of the language a variable (the "e" of "e^" is exp), and no user
// constant read, every letter being the equation's own.
#include "analysis/Auftragsterm.h"

#include <QString>
#include <QStringList>

#include <initializer_list>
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
// The length an equation may grow to while its squared brackets are written
// out; beyond it the squares are nested so deep that the equation is no
// longer quadratic.
inline constexpr std::size_t kHoechsteGleichungslaenge = 100000;

struct Gleichungssendung {
    QString meldung;             // the refusal; empty when the equation goes out
    bool aufgabeSchreiben = false; // the task file gets the line (sent, or refused for its letters)
    std::string aufgabe;         // the line of "gleichun.txt" (cp1252)
    int variablenAnzahl = 0;     // the different letters A to Z
    char variable = 0;           // the last of them (capital), 0 when none
    bool gesendet() const { return meldung.isEmpty(); }
};

// An equation for glypha: capitals, "²" as "^2", "," as ".", square brackets
// as round ones, "((" as "(1("; powers above 2 refused; every squared group
// written out twice; every variable made "x" (not the letters of the
// language's words); "/k x" read as "x/k"; more than one variable refused
// after the line is made.
Gleichungssendung glyphaSendung(const Auftragsterm& gleichung);
// An equation for aequor: capitals, every variable made "x" (not the
// letters of the language's words), nothing else changed; more than one
// variable refused after the line is made.
Gleichungssendung aequorSendung(const Auftragsterm& gleichung);

struct Systemsendung {
    QString meldung;                  // the refusal; empty when the system goes out
    std::vector<std::string> aufgabe; // the two lines of "gleichun.txt" (cp1252)
    int variablenAnzahl = 0;
    char erste = 0;                   // the letter sent as x (capital), 0 when none
    char zweite = 0;                  // the letter sent as y
};

// Two linear equations for eqsolva: capitals; the first variable in
// alphabetical order becomes x, the second y (the letters of the language's
// words are none); three or more are refused.
Systemsendung eqsolvaSendung(const Auftragsterm& gleichung1, const Auftragsterm& gleichung2);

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

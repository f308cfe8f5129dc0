#pragma once
// What the algebra window sends to the algebra program termix and what it
// makes of the answers: the preparation of a task line, the fixed terms that
// stand as single capitals, the text results read back into task and answer
// lists, and the MathML page of the results.
#include <QColor>
#include <QString>
#include <QStringList>

#include <array>
#include <string>
#include <vector>

namespace kx {

// The longest task list: further lines are not sent.
inline constexpr int kHoechsteAlgebrazeilen = 100;

// The message appended for a term holding "*-" or "*+".
inline constexpr char kKlammernSetzen[] = " Setzen Sie zunächst die notwendigen Klammern!";

// The task lines of a list text: cut at the line ends, blanks removed, empty
// lines skipped, at most kHoechsteAlgebrazeilen.
QStringList algebraZeilen(const QString& liste);

// A power whose base is a bracket gets a pair of brackets of its own
// ("(a+b)^2x" becomes "((a+b)^2)x"), at most twelve of them.
std::string exponentKlammern(std::string t);
// Every product into juxtaposed bracketed factors ("2*x+3" becomes
// "(2)(x)+3").
std::string produktKlammern(std::string t);

struct Algebrasendung {
    QString kombiText;               // the line without blanks, as the combo box shows it
    QString term;                    // the same with "·" as "*"
    bool abgelehnt = false;          // it holds "*-" or "*+": nothing is sent
    std::string aufgabe;             // the line of "variable.txt" (cp1252)
    std::array<QString, 5> ersatz;   // the capital standing for fixed term i, "" where none
};

// Prepares a task line for termix: blanks removed, "·" to "*", refused with
// "*-" or "*+", fixed term i (not empty, its letter A to E not in the term)
// replaced by that letter where it stands as a whole operand (the task with
// the letter put back as the bracketed term means the same; where the task
// cannot be read exactly, where the term stands in brackets of its own),
// exponent bracketing, "," to ".", "²" and "³" to powers, product
// bracketing, every "()" removed.
Algebrasendung algebraSendung(const QString& zeile, const std::array<QString, 5>& festeTerme);

// The task line of the check of the polynomial division: blanks removed,
// "·" to "*", exponent bracketing, "," to ".", "²" and "³" to powers, every
// "()" removed; products keep their "*" and nothing is refused.
std::string probeAufgabe(const QString& ausdruck);

// The answer with each replacing capital turned back into its fixed term,
// in brackets unless the term is one letter or one bracket group, or a
// number that no digit, point or comma of the answer joins and no letter or
// ")" precedes.
QString algebraAntwort(const QString& antwort, const std::array<QString, 5>& festeTerme,
                       const std::array<QString, 5>& ersatz);

// The text results read back line by line: a line with "=" gives the task
// before the first "=" and the answer after it, a line without one that is
// not blank an answer without a task. At most kHoechsteAlgebrazeilen.
struct Algebraergebnisse {
    QStringList aufgaben;
    QStringList ergebnisse;
};
Algebraergebnisse algebraErgebnisseLesen(const QString& text2);

// The page of the results: the MathML page head, the body in the
// background colour, for each line its task, " = " and its answer in the
// answer colour, the closing lines. One entry per line.
std::vector<std::string> algebraMathMLSeite(const QStringList& aufgaben, const QStringList& ergebnisse,
                                            const QColor& hintergrund, const QColor& antwortfarbe);

// The page's file: "algebramathml.htm" in the folder "Formel" of the work folder.
QString algebraMathMLPfad();

// Writes the page, creating the folder "Formel" when it is missing. False
// when it could not be written (the old page is left as it was); grund then
// says why.
bool algebraMathMLSchreiben(const QStringList& aufgaben, const QStringList& ergebnisse,
                            const QColor& hintergrund, const QColor& antwortfarbe, QString* grund = nullptr);

} // namespace kx

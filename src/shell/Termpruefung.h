#pragma once
// The check of a typed term: the runs of letters read by the window's entry
// of the table of readings, the characters the language does not read, and
// the reasons the evaluator gives. A refusal is a value (what is refused,
// the run or character named, the words meant), from which the sentence of
// either interface language is made.
#include "term/TermAuswerten.h"
#include "term/Termlaeufe.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <variant>
#include <string>
#include <string_view>
#include <vector>

namespace kx {

struct Termablehnung {
    enum class Grund {
        Zeichen,       // a character the language does not read (genannt), with the sign meant
        Wort,          // a run of letters that is no word (genannt), with the words meant
        Konstante,     // a user constant (genannt) where the window computes without
        LosesI,        // an imaginary unit without a number before it
        Hilfsfunktion, // a constant defined by a term in x (genannt) written with a bracket after it
        FehlendesMal,  // two runs (genannt, gemeint[0]) with no operator between; gemeint[1] the term with "*"
        Rechenzeichen, // the evaluator cannot read the term: operators and brackets
        ZuLang,        // more parts than the evaluator holds
    };
    Grund grund;
    QString term;        // the term as typed
    QString genannt;     // what is named
    QStringList gemeint; // what is meant (see Grund)

    // The reason as it follows the quoted term: ": Das Wort „lg“ ist
    // unbekannt. Meinten Sie „ln(x)/ln(10)“?" (". Bitte prüfen Sie …" for
    // the operators).
    QString grundText(bool englisch) const;
    // The whole sentence: "Der Term „…“ kann nicht ausgewertet werden" and
    // the reason.
    QString text(bool englisch) const;
};

// A typed term that has passed its window's reading: its characters and
// runs of letters checked (getippteWoerterPruefen), the names of the user
// constants turned into their placeholders where the entry reads them,
// blanks removed, normalised, and readable by the evaluator (a placeholder
// counting as a value). Only getipptenTermLesen makes one, so a place that
// evaluates or sends on a typed term cannot skip the reading.
class GelesenerTerm {
public:
    // The term for the evaluator (cp1252, placeholders for the constants).
    const std::string& term() const { return term_; }
    // The text as typed.
    const QString& getippt() const { return getippt_; }
    const Lesart& lesart() const { return *lesart_; }

private:
    GelesenerTerm(std::string term, QString getippt, const Lesart& lesart)
        : term_(std::move(term)), getippt_(std::move(getippt)), lesart_(&lesart)
    {
    }
    friend std::variant<GelesenerTerm, Termablehnung> getipptenTermLesen(const QString&, const Lesart&, int);
    std::string term_;
    QString getippt_;
    const Lesart* lesart_;
};

using Termlesung = std::variant<GelesenerTerm, Termablehnung>;

// Reads a typed term (the whole text: a left side is the caller's to drop)
// by the window's entry. Where the entry reads the user constants, the
// names of the slots 1 to namenBis - 1 are its words (11: all of them; a
// constant's definition: those before its own slot). An empty text is "0".
Termlesung getipptenTermLesen(const QString& getippt, const Lesart& lesart, int namenBis);

// The value of a read term that holds no constant at x (the notes line),
// in degrees or radians; nothing where the evaluator has none.
std::optional<double> gelesenWert(const GelesenerTerm& t, double x, bool grad);

// The slots of the user constants whose names a definition reads, as its
// evaluation reads it: the names of the slots 1 to namenBis - 1 are its
// words (11: all of them).
std::array<bool, 11> genannteKonstanten(std::string_view definition, int namenBis);

// The names of the user constants 1 to 10 (cp1252), empty for a free slot.
std::array<std::string, 11> konstantennamen();
// The names of the user constants of the slots before slot (11: all of
// them), a free slot skipped, and the slot of each name.
std::vector<std::string> konstantennamenVor(int slot, std::vector<int>& plaetze);

// The reading of the window's entry with the names of the user constants 1
// to 10 as its words (read whole, in exactly their case), and the slot of
// each name.
Variablenlesart konstantenLesart(const Lesart& lesart, std::vector<int>& plaetze);

// The refusal of a term that cannot be evaluated, and its message in the
// interface language, by the reason the evaluator gives; termText is the term as
// typed (with "*"), gelesen the term as the evaluator was given it (empty
// when the window's letters are its own variables), komplex whether that is
// the complex language (which has "i" and no "int"). A term too long for the
// evaluator is told so, with the number of parts it may hold; a term with a
// word the language does not know names the word, and the known word meant
// where one is close ("sqrt": "sqr"); any other fault points to the
// operators and brackets.
Termablehnung termfehler(const QString& termText, Termbefund befund, std::string_view gelesen, bool komplex);
QString TermfehlerText(const QString& termText, Termbefund befund, std::string_view gelesen, bool komplex);


// The refusal of the first run of letters of the typed text that does not
// read (laeufeLesen) as the words the window reads: the words of the
// language (in the complex language "i" after a number and no "int"), x and
// the window's variables by the case rule and the rule after a function
// word of lesart, the "e" of "e^" (real language), and the names of the user
// constants, read whole. The run is named as typed: a constant the window
// does not read (one whose placeholder term lacks), a lone "i" as such, the
// other name a run meets with the word meant ("lg": "ln(x)/ln(10)", "sqrt"
// in "sqrtt": "sqr"), anything else as an unknown word with the word meant,
// written in the variable the word is typed with ("lg(t)": "ln(t)/ln(10)").
// Before the runs, a character that is neither a letter nor a digit,
// operator or bracket of the language, and that the window has left in the
// term, is named as itself ("×", with "*" meant). Nothing when every run
// reads; getippteWoerterFehler gives the refusal's message in the interface
// language, empty when every run reads.
// variablen: letters the window reads beside those of its entry (the
// variables an equation names); term: the term the window evaluates, empty
// when no constant is put in (then every constant's name is named).
std::optional<Termablehnung> getippteWoerterPruefen(const QString& getippt, const Lesart& lesart,
                                                    std::string_view variablen, std::string_view term);
// The same with the runs read in another text than the one quoted (a polar
// curve quotes r(t) and reads its x(t), blanks kept).
std::optional<Termablehnung> getippteWoerterPruefen(const QString& getippt, const QString& laeufe,
                                                    const Lesart& lesart, std::string_view variablen,
                                                    std::string_view term);
QString getippteWoerterFehler(const QString& getippt, const Lesart& lesart, std::string_view variablen,
                              std::string_view term);

} // namespace kx

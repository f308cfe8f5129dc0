#pragma once
// The check of a typed term: the runs of letters read by the window's entry
// of the table of readings, the characters the language does not read, and
// the reasons the evaluator gives. A refusal is a value (what is refused,
// the run or character named, the words meant), from which the sentence of
// either interface language is made.
#include "term/Einsetzen.h"
#include "term/TermAuswerten.h"
#include "term/Termlaeufe.h"

#include <QString>
#include <QStringList>
#include <array>
#include <initializer_list>
#include <optional>
#include <variant>
#include <string>
#include <string_view>
#include <vector>

namespace kx {

struct Termablehnung {
    enum class Grund {
        Zeichen,       // a character the language does not read (genannt), with the sign meant
        Fakultaet,     // a "!" (genannt) that closes no factorial, where the entry reads the window's factorials
        Wort,          // a run of letters that is no word (genannt), with the words meant
        Konstante,     // a user constant (genannt) where the window computes without
        LosesI,        // an imaginary unit without a number before it
        Hilfsfunktion, // a constant defined by a term in x (genannt) written with a bracket after it
        FehlendesMal,  // two runs (genannt, gemeint[0]) with no operator between; gemeint[1] the term with "*"
        Rechenzeichen, // the evaluator cannot read the term: operators and brackets
        ZuLang,        // more parts than the evaluator holds
        ZahlLeerzeichen,  // a number (genannt) with a blank that parts no thousands; gemeint the sum meant
        ZahlTrennzeichen, // a number (genannt) with a second decimal separator
        ZahlExponent,     // a number (genannt) with an exponent "D"; gemeint the number as the language writes it
        Definition,        // a constant (genannt) the term needs whose definition (gemeint[0]) does not read;
                           // innen the reason
        SpaetereKonstante, // a definition uses a constant (genannt) that does not come before it
        Bogenmass,         // a term that reads but names pi (genannt), where the entry holds degrees
        ZweitesGleich,     // a typed text with a second "=" after the one that ends its left side
                           // (term: the text as typed, left side and all)
        Leer,              // nothing typed, where the place reads that as no term (Leertext::KeinTerm)
    };
    Grund grund;
    QString term;        // the term as typed
    QString genannt;     // what is named
    QStringList gemeint; // what is meant (see Grund)
    // Why the definition of a Definition does not read.
    std::vector<Termablehnung> innen = {};

    // The reason as it follows the quoted term: ": Das Wort „lg“ ist
    // unbekannt. Meinten Sie „ln(x)/ln(10)“?" (". Bitte prüfen Sie …" for
    // the operators).
    QString grundText(bool englisch) const;
    // The whole sentence: "Der Term „…“ kann nicht ausgewertet werden" and
    // the reason.
    QString text(bool englisch) const;
};

// What a place hands to the one check of a typed term, made by the maker
// that names what the place reads.
struct Termeingabe {
    // A typed text read by the window's entry, the user's constants of
    // every slot being its words where the entry reads them.
    static Termeingabe wieGetippt(QString getippt, const Lesart& lesart)
    {
        return Termeingabe(std::move(getippt), lesart, kAlleKonstanten);
    }
    // The definition of the user constant of a slot: x and the constants
    // before it.
    static Termeingabe definitionVon(QString definition, int slot)
    {
        return Termeingabe(std::move(definition), lesarten::definition, slot);
    }
    // The term a sheet record keeps, read by the entry of the window that
    // wrote it: where the entry reads the user constants, the names of every
    // slot are its words; where not, no name is read at all, so that a
    // constant defined after the record was written changes nothing.
    static Termeingabe gespeichert(QString text, const Lesart& lesart)
    {
        return Termeingabe(std::move(text), lesart, lesart.konstanten ? kAlleKonstanten : 0);
    }

    // The text as typed, blanks kept, without a left side (an equation
    // whole): its characters, numbers and runs of letters are read in it,
    // and a refusal quotes it.
    QString getippt;
    // The window's entry of the table of readings.
    const Lesart& lesart;
    // Where the entry reads the user constants, the names of the slots 1 to
    // namenBis - 1 are its words (kAlleKonstanten: all of them; a constant's
    // definition: those before its own slot). Elsewhere every name is read
    // to be named as one the window does not know; 0: no name is read at
    // all (a record's term).
    int namenBis;

private:
    Termeingabe(QString g, const Lesart& l, int bis) : getippt(std::move(g)), lesart(l), namenBis(bis) {}
};

// What an empty text (nothing, or blanks only) is to the place that reads
// it; every place that hands a text to the one check says which it means.
enum class Leertext : unsigned char {
    // The term 0: the input bar's " y = " draws the line y = 0.
    Null = 1,
    // No term: a box that holds none yet (a derivative not answered), which
    // the check refuses (Grund::Leer) and nothing is drawn for.
    KeinTerm,
};

// A typed term that has passed its window's reading: its characters,
// numbers and runs of letters checked, the names of the user constants
// turned into their placeholders where the entry reads them, blanks
// removed, readable by the evaluator (a placeholder counting as a value),
// and every constant it needs defined by a term that reads. Only
// getipptenTermLesen makes one, so a place that evaluates or sends on a
// typed term cannot skip the reading.
class GelesenerTerm {
public:
    // The text read (cp1252): blanks removed, "·" as "*", placeholders for
    // the constants; an equation with its "=".
    const std::string& text() const { return text_; }
    // The term for the evaluator of the entry's language: the real
    // language's normalised text, the complex language's text as it stands
    // (as the complex windows hand it on); an equation as (left
    // side)-(right side). The factorials of a series keep their "!": the
    // series window evaluates eingesetzt, which fills them.
    const std::string& term() const { return term_; }
    // The text as a refusal quotes it: as typed, trimmed, "·" as "*".
    const QString& zitat() const { return zitat_; }
    // The text read with each letter of the window (its entry's letters)
    // open, for the values the window puts in (eingesetzt).
    const std::string& vorlage() const { return vorlage_; }
    // The read text with the window's values put in for its letters, by the
    // one function that does so (werteEinsetzen): what the window evaluates
    // or draws. Nothing where a number is no finite value.
    std::optional<std::string> eingesetzt(std::initializer_list<Einsetzung> werte) const;
    // The text as a caption shows it: as typed, blanks removed, "·" kept,
    // "0" for nothing.
    const QString& beschriftung() const { return beschriftung_; }
    const Lesart& lesart() const { return *lesart_; }
    // How the check read the runs of letters of text(): each piece (a
    // variable, a word, a function word, the "e" of "e^", Euler's number, a
    // constant's placeholder) where it stands in text(), in order. A writer
    // of the read term takes the pieces from here and does not read the
    // runs again.
    const std::vector<Laufstueck>& stuecke() const { return stuecke_; }

private:
    GelesenerTerm(std::string text, std::string term, std::string vorlage, QString zitat, QString beschriftung,
                  const Lesart& lesart, std::vector<Laufstueck> stuecke)
        : text_(std::move(text)), term_(std::move(term)), vorlage_(std::move(vorlage)), zitat_(std::move(zitat)),
          beschriftung_(std::move(beschriftung)), lesart_(&lesart), stuecke_(std::move(stuecke))
    {
    }
    friend std::variant<GelesenerTerm, Termablehnung> getipptenTermLesen(const Termeingabe&, Leertext);
    std::string text_;
    std::string term_;
    std::string vorlage_;
    QString zitat_;
    QString beschriftung_;
    const Lesart* lesart_;
    std::vector<Laufstueck> stuecke_;
};

using Termlesung = std::variant<GelesenerTerm, Termablehnung>;

// The one check of a typed term, by the window's entry, step by step; the
// first step that fails gives the refusal:
// - a character the language does not read, named as itself ("×": "*");
// - a number typed with a blank that parts no thousands ("2 1/2": "2+1/2";
//   a blank reads only between groups of three digits, "12 345,5"), with a
//   second decimal separator ("2,,25") or with an exponent "D" ("1D3"; a d
//   that reads as a name of the entry, its letter or a user constant, is
//   that name: "2d+1"), named as typed, with the number as the language
//   writes it;
// - a run of letters that is no row of the window's words (the words of
//   the language, the window's letters by its entry's rules, the names of
//   the user constants read whole), named as typed;
// - a term the evaluator cannot read: where a blank stands for a missing
//   operator ("x sin(x)"), the two runs and the "*" they need, else the
//   evaluator's reason (a word it does not know, a term too long, the
//   operators and brackets);
// - a user constant the term needs (directly or through the definitions
//   of others) whose definition does not read, named with its reason.
// An empty text is what leer says: "0", or no term.
Termlesung getipptenTermLesen(const Termeingabe& eingabe, Leertext leer);

// The refusal of the definition of the user constant of a slot (1 to 10)
// that cannot be evaluated (Grund::Definition, its reason in innen): a
// name of its own slot or a later one (a definition uses x and the
// constants before it), or a definition that the one check refuses, read
// with the constants before it. Nothing when it reads or the slot is free.
std::optional<Termablehnung> konstantenDefinitionPruefen(int slot);
// Its message in the interface language; empty when it reads.
QString konstantenDefinitionFehler(int slot);

// The value of a read term that holds no constant at x (a known value of
// the formulary), in degrees or radians; nothing where the evaluator has none.
std::optional<double> gelesenWert(const GelesenerTerm& t, double x, bool grad);

// The slots of the user constants whose names a definition reads, as its
// evaluation reads it: the names of the slots 1 to namenBis - 1 are its
// words (kAlleKonstanten: all of them).
std::array<bool, kAlleKonstanten> genannteKonstanten(std::string_view definition, int namenBis);

// The names of the user constants 1 to kNutzerkonstanten (cp1252), empty
// for a free slot.
std::array<std::string, kAlleKonstanten> konstantennamen();
// The names of the user constants of the slots before slot
// (kAlleKonstanten: all of them), a free slot skipped, and the slot of each
// name.
std::vector<std::string> konstantennamenVor(int slot, std::vector<int>& plaetze);

// The definition of the user constant of a slot as it is put into a term:
// the right side of "k = 2,5", no blanks, "·" as "*" (cp1252).
std::string konstantendefinitionstext(int slot);
// The user constants a read text needs: those whose placeholder it holds,
// and those the definitions of these name, read as their evaluation reads
// them (a definition names the constants before it).
std::array<bool, kAlleKonstanten> gebrauchteKonstanten(std::string_view text);

// The reading of the window's entry with the names of the user constants 1
// to 10 as its words (read whole, in exactly their case), and the slot of
// each name.
Variablenlesart konstantenLesart(const Lesart& lesart, std::vector<int>& plaetze);

// The message in the interface language of a term that cannot be
// evaluated, by the reason the evaluator gives; termText is the term as
// typed (with "*"), gelesen the term as the evaluator was given it (empty
// when the window's letters are its own variables), lesart the caller's
// entry, by which gelesen is read (the complex language has "i" and no
// "int"). A term too long for
// the evaluator is told so, with the number of parts it may hold; a term
// with a word the language does not know names the word, and the known
// word meant where one is close ("sqrt": "sqr"); any other fault points to
// the operators and brackets.
QString TermfehlerText(const QString& termText, Termbefund befund, std::string_view gelesen, const Lesart& lesart);

} // namespace kx

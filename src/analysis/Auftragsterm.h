#pragma once
// The term a window hands to a sibling program (the derivative and the
// equation programs): the text the user typed, checked as the window's
// drawing checks a term (TermZeichenbar), with the user's constants put in
// as their values, since no sibling program knows them. Every request to a
// sibling that carries a typed term takes an Auftragsterm, and only
// auftragstermPruefen makes one, so no typed text reaches a sibling
// unchecked.
#include "term/Termlaeufe.h"

#include <QString>

#include <functional>
#include <optional>
#include <string>

namespace kx {

// How a window reads the text it sends.
struct Auftragslesart {
    // false: a term, the text after the first "=" (the whole text without
    // one), an empty one "0". true: an equation, the whole text, every "="
    // parting two sides; an empty text is sent empty, unchecked (the
    // program answers it as its window expects).
    bool gleichung = false;
    // Whether the window computes with the user's constants, as its drawing
    // does: their names are then put in as their values; otherwise the
    // check names a constant as one the window does not know.
    bool konstanten = true;
    // The window's entry of the table of readings (termLesart,
    // gleichungsLesart and the family's reading each name theirs), and the
    // letters an equation names beside it, lower case.
    Lesart eintrag = lesarten::funktion;
    std::string variablen = {};
    // The text the evaluator reads for the typed text, as the window's
    // drawing makes it, from the term as sent (user-constant placeholders
    // in place of the names; an equation as "(left side)-(right side)"):
    // the window's variables put in as values. Empty: the term itself (x is
    // the only variable).
    std::function<std::string(const QString& text, const std::string& term)> auswertbar = {};
};

struct Auftragspruefung;
Auftragspruefung auftragstermPruefen(const QString& text, const Auftragslesart& lesart);

class Auftragsterm {
public:
    // The text sent (cp1252): blanks removed, "·" as "*", each user
    // constant's name as its value in brackets ("(3)"); a constant whose
    // value depends on x, or that has none, as its definition in brackets,
    // with the constants before it put in the same way.
    const std::string& text() const { return text_; }
    // The text as the user typed it.
    const QString& getippt() const { return getippt_; }

private:
    Auftragsterm(std::string text, QString getippt) : text_(std::move(text)), getippt_(std::move(getippt)) {}
    friend Auftragspruefung auftragstermPruefen(const QString& text, const Auftragslesart& lesart);

    std::string text_;
    QString getippt_;
};

struct Auftragspruefung {
    std::optional<Auftragsterm> term; // nothing when the text is refused
    QString meldung;                  // the refusal, in the interface language
};

// Checks the typed text as TermZeichenbar checks the term a drawing takes
// (a character or a run of letters that is no word of the window, named as
// typed with what is meant; a term the evaluator cannot read; a definition
// of a constant the term needs that cannot be read) and gives the term to
// send, or the message of the refusal without showing it.
Auftragspruefung auftragstermPruefen(const QString& text, const Auftragslesart& lesart);

// The reading of a window whose drawing takes the input bar's term in x as
// EingabetermHolen gives it: with the user's constants or without.
Auftragslesart termLesart(bool konstanten);

} // namespace kx

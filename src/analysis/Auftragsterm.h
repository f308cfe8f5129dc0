#pragma once
// The term a window hands to a sibling program (the derivative and the
// equation programs): the text the user typed, checked as the window's
// drawing reads a term (eingabetermLesen), with the user's constants put in
// as their values, since no sibling program knows them. Every request to a
// sibling that carries a typed term takes an Auftragsterm, and only
// auftragstermPruefen and auftragstermAus (of a term the check read) make
// one, so no typed text reaches a sibling unchecked.
#include "term/Termlaeufe.h"

#include <QString>

#include <optional>
#include <string>

namespace kx {

struct Auftragspruefung;
class GelesenerTerm;
Auftragspruefung auftragstermPruefen(const QString& text, const Lesart& lesart);
class Auftragsterm;
Auftragsterm auftragstermAus(const GelesenerTerm& t);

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
    friend Auftragspruefung auftragstermPruefen(const QString& text, const Lesart& lesart);
    friend Auftragsterm auftragstermAus(const GelesenerTerm& t);

    std::string text_;
    QString getippt_;
};

struct Auftragspruefung {
    std::optional<Auftragsterm> term; // nothing when the text is refused
    QString meldung;                  // the refusal, in the interface language
};

// Reads the typed text by the window's entry through the one check
// (getipptenTermLesen), as the window's drawing reads it, and gives the
// term to send, or the message of the refusal without showing it. A term
// is the text after the first "=" (the whole text without one), an empty
// one "0"; an equation (an entry that reads equations) is the whole text,
// every "=" parting two sides, and an empty one is sent empty, unchecked
// (the program answers it as its window expects). Where the entry reads
// the user's constants, their names are put in as their values.
Auftragspruefung auftragstermPruefen(const QString& text, const Lesart& lesart);

// The term to send of a term the window has read already (a term of x, not
// an equation): the read text with the constants' values put in as above,
// and the text as typed. So a window sends what its own check read.
Auftragsterm auftragstermAus(const GelesenerTerm& t);

} // namespace kx

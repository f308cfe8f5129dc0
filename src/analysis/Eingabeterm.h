#pragma once
// Turning the text of the input bar into a term for the plot procedures and
// the analysis tools.
#include "term/TermAuswerten.h"
#include "shell/Termpruefung.h"
#include "term/Termlaeufe.h"

#include <QString>
#include <functional>
#include <string>
#include <string_view>

namespace kx {

// The optional steps of the preparation; each caller picks its own set.
enum Termschritt : unsigned {
    SchrittKeiner = 0,
    SchrittLeerNull = 1,       // an empty text becomes "0"
    SchrittKonstanten = 2,     // user-constant names become their placeholders
    SchrittNormieren = 4,      // TermNormieren
};

struct Eingabeterm {
    std::string term;          // cp1252 bytes for the term engine
    QString beschriftung;      // the text as the sheet caption shows it (with "·")
    // The window's entry of the table of readings: its letters (the first
    // is the variable a suggested term is written in, x when there is none),
    // their case, and whether one may follow a function word directly
    // ("sint"); the check reads the typed text by it.
    std::reference_wrapper<const Lesart> lesart;
    // The text as typed, blanks kept, in which the check reads the runs of
    // letters (a blank ends a run: "sqr t", "a sin(x)"); empty: those of
    // beschriftung.
    QString getippt = {};
};

// The steps in this order: the text after the first "=" (the whole text when
// it has none), which getippt keeps with "·" turned into "*"; every blank
// removed; [empty -> "0"]; the caption copy taken;
// every "·" turned into "*"; [the name of each user constant 1 to 10 replaced
// by its placeholder, konstantenPlatzhalter(slot)]; [normalised].
//
// A constant's name is replaced where the runs of letters, read by
// laeufeLesen with the constants' names as words, read it: whole with its
// digits ("v0"), not inside a function word of the term language (so the
// "a" of "tan" stays) and not inside the longer name of another constant; a
// run that does not read keeps its letters, so that the check names it.
// Names are matched in exactly their case ("R" and "r" are two constants),
// and never at a letter of the window's own. After pi the placeholder gets a
// "*" (produktZeichen).
Eingabeterm EingabetermHolen(const QString& eingabe, unsigned schritte, const Lesart& lesart);

// The user-constant step on its own, with the names of the shell's slots 1
// to 10 (an empty name is skipped), read by the window's entry: a name is
// read whole in exactly its case, never at one of the window's letters.
void KonstantennamenErsetzen(std::string& term, const Lesart& lesart);

// Asks the one check (getipptenTermLesen) before a term from the input bar
// is drawn: the text as typed (e.getippt, else e.beschriftung) read by the
// window's entry, with e.term as the term the window evaluates. A refusal
// is told once in a message box, and the caller draws and records nothing.
bool TermZeichenbar(const Eingabeterm& e);

} // namespace kx

#pragma once
// Reading the text of the input bar (or of a window's term box) for the plot
// procedures and the analysis tools: the one check reads it, and what the
// window draws, evaluates or sends is what the check read.
#include "term/TermAuswerten.h"
#include "shell/Termpruefung.h"
#include "term/Termlaeufe.h"

#include <QString>
#include <optional>
#include <string>

namespace kx {

// The text after the first "=" (the whole text when there is none).
QString nachGleich(const QString& text);

// The refusal of a typed text that holds "=" a second time after the "="
// that ends its left side (" y = y = 3x - 1": the bar's " y = " and an
// equation typed after it), quoting the text as typed; nothing when it
// holds "=" once or not at all. The readers below refuse so before the
// check reads what follows the first "=".
std::optional<Termablehnung> zweitesGleich(const QString& eingabe);

// The term of a typed text as the window reads it: the text after its first
// "=" (the whole text when it has none), blanks kept, read by the one check
// (getipptenTermLesen) by the window's entry; the entry says whether the
// user's constants are put in (lesarten::funktion) or named as unknown to
// the window (lesarten::ohneKonstanten); a second "=" is refused quoting the
// whole text (zweitesGleich). A refusal is told once in a message
// box, and nothing comes back: the caller draws and records nothing. The
// caller draws and evaluates what the read term gives: term(), the
// normalised term, or text(), the text as read, and beschriftung() as the
// caption.
std::optional<GelesenerTerm> eingabetermLesen(const QString& eingabe, const Lesart& lesart);

// The same for a window that evaluates a term of its own built from the
// typed text (its letters or a slider's value put in while the blanks still
// part the runs): the check reads the typed text with fensterterm as the
// term the window evaluates, so that what the window draws is the term the
// check read. The caller draws fensterterm and nothing else.
std::optional<GelesenerTerm> fenstertermLesen(const QString& eingabe, const Lesart& lesart,
                                              const std::string& fensterterm);

// The part of a typed text a window builds its own term from: after the
// first "=" (the whole text without one), blanks removed, "·" as "*", "0"
// for nothing (cp1252). Only for the term handed to fenstertermLesen.
std::string fensterRohterm(const QString& eingabe);

// How a window draws the term it read from the input bar: with the user's
// constants put in or not (its entry), as the normalised term (term()) or as
// read (text()).
struct Zeichenweise {
    const Lesart* lesart;
    bool normiert;
};
namespace zeichenweisen {
// The graph of "beliebig" and the tables: constants put in, normalised.
inline constexpr Zeichenweise mitKonstanten{&lesarten::funktion, true};
// Without constants, normalised.
inline constexpr Zeichenweise normiert{&lesarten::ohneKonstanten, true};
// Without constants, as read.
inline constexpr Zeichenweise gelesen{&lesarten::ohneKonstanten, false};
} // namespace zeichenweisen

// The term a Zeichenweise gives of a read term.
inline const std::string& gezeichneterTerm(const GelesenerTerm& t, const Zeichenweise& w)
{
    return w.normiert ? t.term() : t.text();
}

// The user-constant step on its own, with the names of the shell's slots 1
// to 10 (an empty name is skipped), read by the window's entry: a name is
// read whole in exactly its case, never at one of the window's letters.
// A window that builds its own term (fenstertermLesen) puts them in with it.
void KonstantennamenErsetzen(std::string& term, const Lesart& lesart);

} // namespace kx

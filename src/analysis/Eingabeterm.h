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

// The same reading without the message: the read term, or the refusal for a
// window that tells it itself when it can (after the press on a slider).
Termlesung eingabetermPruefen(const QString& eingabe, const Lesart& lesart);
// Tells a refusal of eingabetermPruefen in a message box, as
// eingabetermLesen tells it.
void eingabeAblehnungMelden(const Termablehnung& a);

// The term a sheet record keeps of a read term (cp1252): the text the check
// read with each letter of the window written as the window's entry lists
// it (" z = X Y": "x*y", " y = 2 + (-1)^N/N" of a sequence: "2+(-1)^n/n"),
// its products and the arguments of its function words written out as the
// check read them. Only satztermSchreiben makes one, so every record of a
// read term holds what gespeichertenTermLesen reads back by the same entry
// to the same term.
class Satzterm {
public:
    const std::string& text() const { return text_; }

private:
    explicit Satzterm(std::string text) : text_(std::move(text)) {}
    friend Satzterm satztermSchreiben(const GelesenerTerm& g);
    std::string text_;
};
Satzterm satztermSchreiben(const GelesenerTerm& g);

// The term a sheet record keeps (cp1252, as satztermSchreiben wrote it, or
// as an older record holds it), read again by the window's entry for a
// redraw, a reload or a printout, silently: nothing where it does not read
// (a damaged or crafted file), and the record draws nothing. A window that
// computes without the user's constants reads its records without them:
// a constant defined after the record was written (N, X, Y, e) changes
// nothing, and an older record's "N", "X" or "Y" is the window's letter.
std::optional<GelesenerTerm> gespeichertenTermLesen(const std::string& gespeichert, const Lesart& lesart);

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

} // namespace kx

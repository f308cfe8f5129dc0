#pragma once
// The term of a complex function w = f(z) as the windows of complex
// functions read it from a typed text: the one check reads the text as
// typed with the complex entry, and what the windows draw, search and
// evaluate is the term it read.
#include <QString>

#include <optional>
#include <string>

namespace kx {

// A complex term for the complex evaluator, in whose language x stands for
// x + yi: the read term with x put in for its z by the one function that
// puts a window's values into a read term ("sin z" is sin(x), "Z^2" x^2).
// komplexTermLesen makes one from a typed text; gespeichert takes the term
// a sheet record holds, which a window wrote from one.
class Komplexterm {
public:
    // The term of a "KLINIE" or "DDKOMPLEX" record (field 3) as it stands,
    // which the record's renderer draws (as the window first drew it, and
    // on every redraw).
    static Komplexterm gespeichert(std::string recordterm) { return Komplexterm(std::move(recordterm)); }

    // The term as the complex evaluator reads it.
    const std::string& text() const { return text_; }
    // The text the map and the value window store: "+0" after a final "i"
    // or "I".
    std::string kartentext() const;
    // The text the oblique picture stores: a digit before a lower-case x
    // followed by "*" ("2x" as "2*x", which the evaluator reads alike).
    std::string bildtext() const;

private:
    explicit Komplexterm(std::string text) : text_(std::move(text)) {}
    friend std::optional<Komplexterm> komplexTermLesen(const QString& eingabe);
    std::string text_;
};

// The complex term of a typed text (the input bar's, or a window's term
// box): what follows its first "=", read as typed by the one check
// (eingabetermLesen) with the complex entry; nothing typed is the term 0.
// A refusal is told once, quoting the text as typed, and nothing comes
// back: the window draws, searches and evaluates nothing.
std::optional<Komplexterm> komplexTermLesen(const QString& eingabe);

} // namespace kx

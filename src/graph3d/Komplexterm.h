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
// x + yi: the term the one check read with the complex entry, with x put in
// for its z by the one function that puts a window's values into a read
// term ("sin z" is sin(x), "Z^2" x^2). Only the readers below make one.
class Komplexterm {
public:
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
    friend std::optional<Komplexterm> komplexTextLesen(const std::string& text);
    std::string text_;
};

// The complex term of a typed text (the input bar's, or a window's term
// box): what follows its first "=", read as typed by the one check
// (eingabetermLesen) with the complex entry; nothing typed is the term 0.
// A refusal is told once, quoting the text as typed, and nothing comes
// back: the window draws, searches and evaluates nothing.
std::optional<Komplexterm> komplexTermLesen(const QString& eingabe);
// The term a "KLINIE" or "DDKOMPLEX" record keeps (field 3: the text a window
// stored of a read term, cp1252), read by the same check again when the
// record is drawn, without a word: nothing where it does not read.
std::optional<Komplexterm> komplexTextLesen(const std::string& text);

} // namespace kx

#pragma once
// While the letters of an equation are counted, the words of the term
// language must not count as letters: each one is hidden behind a single
// character of its own and brought back afterwards.
#include <QString>

namespace kx {

// `gross` is the equation in upper case. Every function word of the real
// term language (termwoerter()), "PI" and "E" are hidden, a word before any
// shorter word it contains (ARCSIN before SIN, SINH before SIN), so that no
// letter of a word the language reads is taken for a variable and the
// letter E never is. The characters that stand for the words come from the
// private use area, where no letter a user types lies.
QString funktionswoerterMaskieren(QString gross);
// Puts every hidden word back, in upper case.
QString funktionswoerterZurueck(QString maskiert);

} // namespace kx

#pragma once
// The language of the user interface: one value, which the shell sets (German
// at every start, the user's choice in the language windows) and every
// library reads through englischeOberflaeche(), the one question for it.
namespace kx {

enum class Oberflaechensprache { Deutsch, Englisch };

// Only the shell sets it (and tests, standing in for it).
void oberflaechenspracheSetzen(Oberflaechensprache sprache);

// True when the interface language is English.
bool englischeOberflaeche();

} // namespace kx

#pragma once
// The letters that the check of typed words reads as the variables of
// equations typed in an equation window.
#include <QString>

#include <initializer_list>
#include <string>
#include <string_view>

namespace kx {

// Each letter, in lower case, that stands as a run of its own in one of the
// equations ("a+b", "lg(y)"), and the letters of `auch` (the letters of
// equations that have no others, "ysiny" in y). A longer run of letters is
// then a row of the language's words and of these variables, or the check
// names it; its letters are no variables of their own.
std::string gleichungsvariablen(std::initializer_list<QString> gleichungen, std::string_view auch = {});

} // namespace kx

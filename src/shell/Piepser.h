#pragma once
// The system beep, through one hook so that tests can count the beeps.
#include <functional>

namespace kx {

void piepen();
// Replaces what a beep does; an empty function brings back the system beep.
void setzePiepser(std::function<void()> piepser);

} // namespace kx

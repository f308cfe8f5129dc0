#pragma once
// Every window and record kind the program brings, entered into the window
// registry and the kind registry; the program calls it at start, and the
// tests that look at all windows call it too. A window registration enters
// windows only: the record kinds are registered here, once.
namespace kx {

void alleFensterEintragen();
// Registers every record kind of the sheets with its renderer and its cost,
// as the program does: the sheets' own kinds and those of each subsystem.
void alleArtenEintragen();

} // namespace kx

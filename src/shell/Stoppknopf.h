#pragma once
// The Stop of a search or a drawing that runs on the user-interface thread
// and lets the messages through between its steps (abbruchStatus of the
// shell's state): Stop asks for the end (1), the run takes the request at
// its next look (2) and ends. A stop belongs to the run it was pressed
// during: one pressed while nothing ran ends no later run, which drops it
// as it starts. Every Stop button and every run that looks for one goes
// through these three.
namespace kx {

// The Stop buttons: the run going on ends at its next look.
void stoppDruecken();
// A run as it starts: a stop pressed before it is dropped.
void alterStoppVerwerfen();
// A run's look between its steps: true, once, for a stop pressed during it.
bool stoppGenommen();

} // namespace kx

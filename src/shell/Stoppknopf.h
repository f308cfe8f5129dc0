#pragma once
// The Stop of a search or a drawing that runs on the user-interface thread
// and lets the messages through between its steps. A Stop button asks for
// the end; the run going on takes the request at its next look and ends.
// A stop belongs to the run it was pressed during: one pressed while
// nothing ran ends no later run, which drops it as it starts.
//
// The stop itself is private to this file: a Stoppknopf is the only thing
// that presses it, and a Stopplauf, made as a run starts, drops it then and
// takes it at the run's looks. Nothing else can read or write it.
#include <QPushButton>

namespace kx {

// A Stop button: a click asks the run going on to end.
class Stoppknopf : public QPushButton {
    Q_OBJECT
public:
    Stoppknopf(const QString& text, QWidget* eltern);
};

// A run that a Stop button can end, made as the run starts: a stop pressed
// before it is dropped.
class Stopplauf {
public:
    Stopplauf();
    Stopplauf(const Stopplauf&) = delete;
    Stopplauf& operator=(const Stopplauf&) = delete;

    // The run's look between its steps: true, once, for a stop pressed
    // during it.
    bool gestoppt();
};

} // namespace kx

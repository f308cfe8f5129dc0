#include "shell/Stoppknopf.h"

namespace kx {

namespace {

// Asked for by a Stop button and not yet taken or dropped by a run.
bool stoppVerlangt = false;

} // namespace

Stoppknopf::Stoppknopf(const QString& text, QWidget* eltern) : QPushButton(text, eltern)
{
    connect(this, &QPushButton::clicked, this, [] { stoppVerlangt = true; });
}

Stopplauf::Stopplauf()
{
    stoppVerlangt = false;
}

bool Stopplauf::gestoppt()
{
    if (!stoppVerlangt)
        return false;
    stoppVerlangt = false;
    return true;
}

} // namespace kx

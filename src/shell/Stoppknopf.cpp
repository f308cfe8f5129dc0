#include "shell/Stoppknopf.h"

#include "shell/ShellZustand.h"

namespace kx {

namespace {

constexpr int kStoppVerlangt = 1;
constexpr int kStoppGenommen = 2;

} // namespace

void stoppDruecken()
{
    shellZustand().abbruchStatus = kStoppVerlangt;
}

void alterStoppVerwerfen()
{
    int& status = shellZustand().abbruchStatus;
    if (status == kStoppVerlangt)
        status = kStoppGenommen;
}

bool stoppGenommen()
{
    int& status = shellZustand().abbruchStatus;
    if (status != kStoppVerlangt)
        return false;
    status = kStoppGenommen;
    return true;
}

} // namespace kx

/*
 * Beeps through a replaceable function kept in a function-local static; while it is empty, the
 * system beep sounds.
 */
#include "shell/Piepser.h"

#include <QApplication>

namespace kx {

namespace {

std::function<void()>& piepser()
{
    static std::function<void()> p;
    return p;
}

} // namespace

void piepen()
{
    if (piepser())
        piepser()();
    else
        QApplication::beep();
}

void setzePiepser(std::function<void()> p)
{
    piepser() = std::move(p);
}

} // namespace kx

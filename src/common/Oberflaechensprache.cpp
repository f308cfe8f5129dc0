#include "common/Oberflaechensprache.h"

#include <atomic>

namespace kx {

namespace {
// Read from the threads that render and print as well.
std::atomic<Oberflaechensprache> gewaehlteSprache{Oberflaechensprache::Deutsch};
} // namespace

void oberflaechenspracheSetzen(Oberflaechensprache sprache)
{
    gewaehlteSprache.store(sprache, std::memory_order_relaxed);
}

bool englischeOberflaeche()
{
    return gewaehlteSprache.load(std::memory_order_relaxed) == Oberflaechensprache::Englisch;
}

} // namespace kx

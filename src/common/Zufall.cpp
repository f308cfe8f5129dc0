/*
 * Hands out uniform doubles in [0, 1): an installed source function if one is set, otherwise a
 * 64-bit Mersenne Twister seeded once from the steady clock when first called.
 */
#include "common/Zufall.h"

#include <chrono>
#include <random>

namespace kx {

namespace {

std::function<double()>& quelle()
{
    static std::function<double()> q;
    return q;
}

double gesaet()
{
    static std::mt19937_64 gen(
        static_cast<std::mt19937_64::result_type>(std::chrono::steady_clock::now().time_since_epoch().count()));
    return std::uniform_real_distribution<double>(0.0, 1.0)(gen);
}

} // namespace

double zufallszahl()
{
    return quelle() ? quelle()() : gesaet();
}

void setzeZufallsquelle(std::function<double()> q)
{
    quelle() = std::move(q);
}

} // namespace kx

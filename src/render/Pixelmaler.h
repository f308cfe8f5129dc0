#pragma once
// The small pieces of the picture canvas's pixel painter that the rest of the
// picture canvas uses too (points, boxes, clearing). Internal to the canvases.
#include "render/Zeichenziel.h"

#include <QRgb>
#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cwchar>

namespace kx {

// pixelTauglich, inline: NaN and the infinities fail the comparison.
inline bool wertTauglich(double v)
{
    return std::fabs(v) <= pixelGrenze;
}

// The bound of a device coordinate that a line may end at: beyond it a
// double no longer tells a quarter pixel apart, so the cut of a line to the
// picture would land anywhere. Ends between pixelGrenze and this bound are
// cut to the picture before they become pixels.
inline constexpr double fernGrenze = 0x1p50;

// The thin lines of the picture's pixel painter: a line whose ends both lie
// within nahRand pixels of the picture is stepped as it comes; one reaching
// further is first cut to the picture grown by schnittRand pixels on every
// side (its cut end then lies outside and is painted, which changes no
// pixel), and one with both ends more than schnittRand pixels beyond the
// same side is left out at once.
inline constexpr double nahRand = 2000;
inline constexpr double schnittRand = 2;

// A device coordinate a line may end at (NaN and the infinities fail).
inline bool fernTauglich(double v)
{
    return std::fabs(v) <= fernGrenze;
}

// std::lround for a usable value (|v| <= pixelGrenze): halves away from zero.
// Adding the largest double below one half before truncating gives exactly
// that for every |v| < 2^52: a fraction below one half cannot carry (the sum
// stays below the next whole number or rounds to the grid point below it),
// while a fraction of one half or more reaches it.
inline int runden(double v)
{
    return static_cast<int>(v + std::copysign(0.49999999999999994, v));
}

// n pixels from p on in one colour: a long run goes to the library's fill,
// which writes many pixels per store.
inline void pixelFuellen(QRgb* p, qsizetype n, QRgb rgb)
{
    if constexpr (sizeof(wchar_t) == sizeof(QRgb)) {
        if (n >= 16) {
            std::wmemset(reinterpret_cast<wchar_t*>(p), wchar_t(rgb), size_t(n));
            return;
        }
    }
    std::fill_n(p, n, rgb);
}

} // namespace kx

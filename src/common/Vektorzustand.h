#pragma once
// After code that used the full width of the AVX registers (Qt's painting of
// antialiased lines and text does), the upper halves stay marked as in use,
// and plain SSE code, as this program's arithmetic and the maths library are
// built, then runs markedly slower until they are cleared. Loops of heavy
// arithmetic call vektorzustandBereinigen() before they start; it costs a
// cycle, and nothing on a processor without AVX.
namespace kx {

inline void vektorzustandBereinigen()
{
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
    static const bool avx = __builtin_cpu_supports("avx");
    if (avx)
        __asm__ __volatile__("vzeroupper");
#endif
}

} // namespace kx

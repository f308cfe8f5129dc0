#pragma once
// After code that used the full width of the AVX registers (Qt's painting of
// antialiased lines and text does), the upper halves stay marked as in use,
// and plain SSE code, as this program's arithmetic and the maths library are
// built, then runs markedly slower until they are cleared. They are cleared
// where Qt paints: by the canvases' painter as it ends, and by the program
// after every event it handles (widgets paint in their events).
// vektorzustandBereinigen() costs a cycle, and nothing on a processor
// without AVX. The evaluators and the fractal kernel call it once more
// before their loops, as they are entered from anywhere: from tests and
// benchmarks, and from threads of their own.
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

// The construction board with 20000 freehand pieces, each in a pen of its
// own colour and width:
//   Zoomneuzeichnen    one zoom redraw (clear, draw every element) onto the
//                      board's picture;
//   QPainterSchleife   the same 20000 lines drawn with QPainter on a QImage
//                      in a tight loop, each in its piece's pen (aim: the
//                      redraw at most 1.5 times this);
//   Animation/20000    the forward replay at pause 0 over all pieces, and
//   Animation/10000    over the first half (aim: at most 2.5 times; redrawing
//                      1..k at every step would give about 4).
//
//
// Boards that hold as many figures as a file may:
//   DruckVoll/0        "Drucken" of 20000 dotted circles of radius 1000 about
//                      points of the board (nothing of them on the page) to a
//                      PDF at 1200 dpi;
//   DruckVoll/1        the same with 20000 solid circles of radius 5, all on
//                      the page (counters: the PDF's bytes);
//   LadenBreit/999/2   "L&aden" of 2000 dotted circles of radius 5 in a pen
//                      999 pixels wide: the file read and the board drawn;
//   LadenBreit/300/2   20000 of them in a pen 300 pixels wide, which covers
//                      only part of the board,
//   LadenBreit/2/2     in a pen 2 pixels wide, and
//   LadenBreit/1/2     in a pen 1 pixel wide;
//   LadenBreit/300/0   the 20000 circles solid, in a pen 300 pixels wide,
//   LadenBreit/2/0     and in a pen 2 pixels wide (aim: a dotted figure costs
//                      about what the solid one costs in the same pen).
//   Druckfiguren/0     "Drucken" of 500 dotted circles of radius 9 about the
//                      board's centre, all on the page, to a PDF at 1200 dpi,
//   Druckfiguren/1     the same circles solid (aim: dotted costs about what
//                      solid does);
//   Druckfiguren/2     5 dotted arcs about (10, 10), radius 5, from 0 to 1E9
//                      rad, as "L&aden" reads them from a file,
//   Druckfiguren/3     the same arcs from 0 to 6.28 (aim: many turns cost
//                      what one does);
//   Druckfiguren/4     100 TeX lines of 32,767 characters (aim: the cost of
//                      the start each line shows on the page).
//   Counters: the PDF's bytes.
//
// The board's arithmetic after Qt's painting, which leaves the upper halves
// of the vector registers in use (here they are put in use by hand):
//   NachMaler/0        20000 dotted circles of radius 5 in a pen 1 pixel wide
//                      drawn after a filled box painted on the board;
//   NachMaler/1        the same after the registers were cleared by hand
//                      (aim: the same time; a canvas painter that does not
//                      clear them as it ends makes /0 several times slower).
//
// Run: bench_konstruktion --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true
#include "common/Cp1252.h"
#include "common/Vektorzustand.h"
#include "geometry/Konstruktion.h"
#include "render/Canvas.h"
#include "../../fuzz/konstruktion_pruefung.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cmath>

namespace {

constexpr int stuecke = 20000;

kx::Konstruktion& freihand()
{
    static kx::Konstruktion k = [] {
        kx::Konstruktion x;
        double px = 10, py = 10;
        for (int i = 0; i < stuecke; ++i) {
            const double w = i * 0.013;
            const double nx = 10 + 8 * std::cos(w) * std::sin(i * 0.0007);
            const double ny = 10 + 8 * std::sin(w * 1.1);
            const kx::Stift s{long((i * 37) % 256) + 256L * ((i * 11) % 256), 1 + i % 3, 0};
            x.figurAnhaengen(kx::Freihand, {kx::Elementzelle::einfach(nx), kx::Elementzelle::einfach(ny), kx::Elementzelle::einfach(px),
                                            kx::Elementzelle::einfach(py)},
                             s);
            px = nx;
            py = ny;
        }
        return x;
    }();
    return k;
}

kx::BildCanvas& brett()
{
    static kx::BildCanvas c(QSize(467, 467));
    c.massstabSetzen(kx::Massstab{0, 20, 20, 0});
    return c;
}

void Zoomneuzeichnen(benchmark::State& st)
{
    kx::Konstruktion& k = freihand();
    kx::BildCanvas& c = brett();
    for (auto _ : st) {
        c.loeschen();
        kx::Stift s;
        kx::elementeZeichnen(k, c, 1, k.elementAnzahl, {}, s);
        benchmark::DoNotOptimize(c.bild().constBits());
    }
}

void QPainterSchleife(benchmark::State& st)
{
    kx::Konstruktion& k = freihand();
    struct Linie {
        QLineF l;
        QColor farbe;
        int breite;
    };
    std::vector<Linie> linien;
    const double f = 467 / 20.0;
    for (int i = 1; i <= k.elementAnzahl; ++i)
        linien.push_back({QLineF(k.wert(i, 4) * f, (20 - k.wert(i, 5)) * f, k.wert(i, 2) * f, (20 - k.wert(i, 3)) * f),
                          kx::farbeAusWert(long(k.wert(i, 7))), int(k.wert(i, 8))});
    QImage bild(467, 467, QImage::Format_RGB32);
    for (auto _ : st) {
        bild.fill(Qt::white);
        QPainter p(&bild);
        for (const Linie& l : linien) {
            p.setPen(QPen(l.farbe, l.breite));
            p.drawLine(l.l);
        }
        p.end();
        benchmark::DoNotOptimize(bild.constBits());
    }
}

void Animation(benchmark::State& st)
{
    kx::Konstruktion& k = freihand();
    kx::BildCanvas& c = brett();
    const int n = int(st.range(0));
    for (auto _ : st) {
        k.elementAnzahl = n;
        kx::Stift s;
        kx::Konstruktionswiedergabe w;
        w.nachrichten = [] { QCoreApplication::processEvents(); };
        w.brettLeeren = [&c] { c.loeschen(); };
        w.zeichnen = [&](int von, int bis) { kx::elementeZeichnen(k, c, von, bis, {}, s); };
        kx::animationVorwaerts(k, 0, w);
        k.elementAnzahl = stuecke;
        benchmark::DoNotOptimize(c.bild().constBits());
    }
}

// The file of n circles of radius r in the pen (breite, stil), centres
// spread over the board.
std::vector<std::string> kreisdatei(int n, double r, int breite, int stil)
{
    kx::Konstruktion k;
    for (int i = 0; i < n; ++i)
        k.figurAnhaengen(kx::Kreis, {kx::Elementzelle::einfach(1 + (i * 7919 % 1800) / 100.0),
                                     kx::Elementzelle::einfach(1 + (i * 104729 % 1800) / 100.0),
                                     kx::Elementzelle::doppelt(r), kx::Elementzelle::ganz(0)},
                         kx::Stift{0, breite, stil});
    return kx::splitLines(kx::konstruktionsdateiText(k));
}

void DruckVoll(benchmark::State& st)
{
    kx::Konstruktion k;
    kx::konstruktionsdateiLesen(st.range(0) == 0 ? kreisdatei(20000, 1000, 1, 2) : kreisdatei(20000, 5, 1, 0), k);
    qsizetype bytes = 0;
    for (auto _ : st)
        bytes = kxfuzz::konstruktionAlsPdf(k, {}).size();
    st.counters["pdfBytes"] = double(bytes);
}

// The board of Druckfiguren/n, read from its file.
kx::Konstruktion druckfiguren(int n)
{
    kx::Konstruktion k;
    const auto anhaengen = [&k](int art, std::initializer_list<double> werte, int stil) {
        std::vector<kx::Elementzelle> z;
        for (const double w : werte)
            z.push_back(kx::Elementzelle::doppelt(w));
        k.figurAnhaengen(art, z, kx::Stift{0, 1, stil});
    };
    for (int i = 0; i < (n <= 1 ? 500 : n <= 3 ? 5 : 100); ++i) {
        if (n <= 1) {
            anhaengen(kx::Kreis, {10, 10, 9}, n == 0 ? 2 : 0);
        } else if (n <= 3) {
            anhaengen(kx::Bogen, {10, 10, 5, 0, n == 2 ? 1e9 : 6.28}, 2);
        } else {
            const int t = k.neuesElement();
            k.setzen(t, 1, kx::Elementzelle::ganz(kx::Textelement));
            k.setzen(t, 2, kx::Elementzelle::einfach(1));
            k.setzen(t, 3, kx::Elementzelle::einfach(1 + i * 0.18));
            k.setzen(t, 10, kx::Elementzelle::alsText(QString(32767, QLatin1Char('x'))));
        }
    }
    kx::Konstruktion gelesen;
    kx::konstruktionsdateiLesen(kx::splitLines(kx::konstruktionsdateiText(k)), gelesen);
    return gelesen;
}

void Druckfiguren(benchmark::State& st)
{
    const kx::Konstruktion k = druckfiguren(int(st.range(0)));
    qsizetype bytes = 0;
    for (auto _ : st)
        bytes = kxfuzz::konstruktionAlsPdf(k, {}).size();
    st.counters["pdfBytes"] = double(bytes);
}

void LadenBreit(benchmark::State& st)
{
    const int breite = int(st.range(0));
    const std::vector<std::string> zeilen = kreisdatei(breite == 999 ? 2000 : 20000, 5, breite, int(st.range(1)));
    kx::BildCanvas& c = brett();
    kx::Zeichenvorgaben v;
    v.punktLaenge = 2.0 * 20.0 / c.groesse().width();
    for (auto _ : st) {
        kx::Konstruktion k;
        kx::konstruktionsdateiLesen(zeilen, k);
        c.loeschen();
        kx::Stift s;
        kx::elementeZeichnen(k, c, 1, k.elementAnzahl, v, s);
        benchmark::DoNotOptimize(c.bild().constBits());
    }
}

// Leaves the upper halves of the vector registers in use, as Qt's painting
// does on processors with AVX.
void registerBeschmutzen()
{
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
    if (__builtin_cpu_supports("avx"))
        __asm__ __volatile__("vpcmpeqd %%ymm0, %%ymm0, %%ymm0" ::: "xmm0");
#endif
}

void NachMaler(benchmark::State& st)
{
    const std::vector<std::string> zeilen = kreisdatei(20000, 5, 1, 2);
    kx::Konstruktion k;
    kx::konstruktionsdateiLesen(zeilen, k);
    kx::BildCanvas& c = brett();
    kx::Zeichenvorgaben v;
    v.punktLaenge = 2.0 * 20.0 / c.groesse().width();
    for (auto _ : st) {
        c.loeschen();
        registerBeschmutzen();
        if (st.range(0) == 0)
            c.rechteck(QPointF(1, 1), QPointF(2, 2), Qt::blue, true);
        else
            kx::vektorzustandBereinigen();
        kx::Stift s;
        kx::elementeZeichnen(k, c, 1, k.elementAnzahl, v, s);
        benchmark::DoNotOptimize(c.bild().constBits());
    }
}

} // namespace

BENCHMARK(NachMaler)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(DruckVoll)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Druckfiguren)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);
BENCHMARK(LadenBreit)
    ->Args({999, 2})
    ->Args({300, 2})
    ->Args({2, 2})
    ->Args({1, 2})
    ->Args({300, 0})
    ->Args({2, 0})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(Zoomneuzeichnen)->Unit(benchmark::kMillisecond);
BENCHMARK(QPainterSchleife)->Unit(benchmark::kMillisecond);
BENCHMARK(Animation)->Arg(20000)->Arg(10000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

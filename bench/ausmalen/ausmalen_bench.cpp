// What "Ausmalen" costs: the model of sin(x)*cos(y) on x, y from -8 to 8 in
// steps of 0.16 (stopped at 9,999 segments, 9,899 faces), oblique, painted
// onto a 600 x 600 picture at zoom 50 and 500 without the display refresh;
// against a plain loop in the same run that fills the same projected
// quadrilaterals in the same order by scanlines and outlines them by
// one-pixel lines into a uint32_t buffer. The summary gives ms per fill and
// the ratio fill / loop (median [quartiles] of the pairwise ratios of
// interleaved repetitions); 10 or less is the aim.
//
// The same for the surface model window's permanent fill: 2,499 faces of
// four segments each (9,996 segments) on a 50 x 50 grid of z = sin(x)cos(y),
// at zoom 50 with 20 degrees pending about z, onto a cleared picture.
//
// And the surface model's printout "als Flächenmodell (ausgemalt)" of 2,500
// faces whose outlines cross (so each is hatched) on a 50 x 50 grid of unit
// squares at zoom 500, where some 30 of them reach the page: an A4 PDF at
// 1200 dpi written into memory, against a plain loop that prints the same
// page's faces with a QPainter, each the zoom's full hatch (3,596 lines)
// and its edges in one call a pen; the summary also gives the bytes of the
// PDF.
//
// Run: bench_ausmalen --benchmark_repetitions=9 --benchmark_enable_random_interleaving=true
#include "graph3d/Flaechenmaler.h"
#include "drahtgitter.h"
#include "graph3d/Streckenmodell.h"

#include <benchmark/benchmark.h>
#include "bestzeiten.h"

#include <QApplication>
#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr int kSeite = 600;
kx::Drahtmotor* motor = nullptr;
kx::BildCanvas* canvas = nullptr;

void fuellung(int zoom)
{
    motor->ansicht().zoomWert = zoom;
    kx::Flaechenziel ziel{canvas, false, false, {}};
    kx::ausmalen(*motor, kx::Flaecheneinstellung{}, ziel);
}

// The reference: the table's quadrilaterals, scanline-filled and outlined.
void referenz(const std::vector<kx::Flaechenzeile>& tabelle, int zoom, std::vector<uint32_t>& puffer)
{
    const double s = 1.0 / (zoom / 50.0), f = kSeite / (40 * s);
    auto px = [&](QPointF p) { return QPointF((p.x() + 20 * s) * f, (20 * s - p.y()) * f); };
    auto linie = [&](QPointF a, QPointF b, uint32_t c) {
        const double d = std::max(std::abs(b.x() - a.x()), std::abs(b.y() - a.y()));
        const int k = int(d);
        const double sx = k ? (b.x() - a.x()) / k : 0, sy = k ? (b.y() - a.y()) / k : 0;
        for (int j = 0; j < k; ++j) {
            const int x = int(a.x() + j * sx), y = int(a.y() + j * sy);
            if (unsigned(x) < unsigned(kSeite) && unsigned(y) < unsigned(kSeite))
                puffer[size_t(y) * kSeite + size_t(x)] = c;
        }
    };
    for (const kx::Flaechenzeile& z : tabelle) {
        const QPointF e[4] = {px(z.ecken[0]), px(z.ecken[1]), px(z.ecken[3]), px(z.ecken[2])};
        const uint32_t farbe = 0xff000000u | uint32_t(z.farbe[0] << 16 | z.farbe[1] << 8 | z.farbe[2]);
        const uint32_t kante = 0xff000000u | uint32_t(z.kante[0] << 16 | z.kante[1] << 8 | z.kante[2]);
        double y0 = e[0].y(), y1 = e[0].y();
        for (const QPointF& p : e) {
            y0 = std::min(y0, p.y());
            y1 = std::max(y1, p.y());
        }
        for (int y = std::max(0, int(std::ceil(y0))); y <= std::min(kSeite - 1, int(std::floor(y1))); ++y) {
            double xs[4];
            int n = 0;
            for (int k = 0; k < 4; ++k) {
                const QPointF a = e[k], b = e[(k + 1) % 4];
                if ((y >= a.y() && y < b.y()) || (y >= b.y() && y < a.y()))
                    xs[n++] = a.x() + (y - a.y()) * (b.x() - a.x()) / (b.y() - a.y());
            }
            // At most four crossings, sorted by insertion (GCC 12 warns of
            // an index beyond them in std::sort's inlined insertion sort).
            for (int a = 1; a < n; ++a)
                for (int b = a; b > 0 && xs[b] < xs[b - 1]; --b)
                    std::swap(xs[b], xs[b - 1]);
            for (int k = 0; k + 1 < n; k += 2)
                for (int x = std::max(0, int(std::ceil(xs[k]))); x <= std::min(kSeite - 1, int(std::floor(xs[k + 1])));
                     ++x)
                    puffer[size_t(y) * kSeite + size_t(x)] = farbe;
        }
        for (int k = 0; k < 4; ++k)
            linie(e[k], e[(k + 1) % 4], kante);
    }
}

// The surface model: quadrilaterals P1->P2, P3->P4, P1->P3, P2->P4.
void flaechenmodellBauen(kx::Drahtmotor& m)
{
    auto hoehe = [](double x, double y) { return 3 * std::sin(x / 3) * std::cos(y / 3); };
    for (int i = 0; i < 50 && m.modell().anzahlStrecken() < 9996; ++i)
        for (int j = 0; j < 50 && m.modell().anzahlStrecken() < 9996; ++j) {
            const double x0 = -15 + i * 0.6, x1 = x0 + 0.6, y0 = -15 + j * 0.6, y1 = y0 + 0.6;
            const kx::Punkt3 p1{x0, y0, hoehe(x0, y0)}, p2{x1, y0, hoehe(x1, y0)}, p3{x0, y1, hoehe(x0, y1)},
                p4{x1, y1, hoehe(x1, y1)};
            const int r = 60 + (i * 3) % 190, g = 60 + (j * 5) % 190;
            m.modell().anhaengen(p1, p2, r, g, 120);
            m.modell().anhaengen(p3, p4, r, g, 120);
            m.modell().anhaengen(p1, p3, r, g, 120);
            m.modell().anhaengen(p2, p4, r, g, 120);
        }
}

kx::Flaecheneinstellung permanentEinstellung()
{
    kx::Flaecheneinstellung e;
    e.vierergruppen = true;
    e.neuesBild = true;
    e.vorschauWinkel[size_t(kx::Drehachse::Z)] = 20;
    return e;
}

// 2,500 crossed unit squares, typed going round them, in the plane y = 0.
void gekreuzteFlaechenBauen(kx::Drahtmotor& m)
{
    for (int i = 0; i < 2500; ++i) {
        const double x = i % 50 - 25, z = i / 50 - 25;
        const kx::Punkt3 p1{x, 0, z}, p2{x + 1, 0, z}, p3{x + 1, 0, z + 1}, p4{x, 0, z + 1};
        m.modell().anhaengen(p1, p2, 200, 100, 50);
        m.modell().anhaengen(p3, p4, 200, 100, 50);
        m.modell().anhaengen(p1, p3, 200, 100, 50);
        m.modell().anhaengen(p2, p4, 200, 100, 50);
    }
    m.ansicht().zoomWert = 500;
}

kx::Drahtmotor* gekreuzt = nullptr;
long long pdfBytes = 0;

// Runs seite on an A4 page of a 1200 dpi PDF written into memory; returns
// the bytes written.
template <class F>
long long pdfSeite(F seite)
{
    QBuffer puffer;
    puffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&puffer);
    pdf.setResolution(1200);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    QPainter maler(&pdf);
    seite(maler, QRectF(0, 0, pdf.width(), pdf.height()));
    maler.end();
    return puffer.size();
}

void DruckGekreuzt(benchmark::State& st)
{
    kx::Flaecheneinstellung e;
    e.vierergruppen = true;
    e.eigenerDruck = true;
    for (auto _ : st)
        pdfBytes = pdfSeite([&](QPainter& maler, QRectF seite) {
            kx::DruckerCanvas c(&maler, seite);
            kx::Flaechenziel ziel{&c, true, false, {}};
            kx::ausmalen(*gekreuzt, e, ziel);
        });
}
BENCHMARK(DruckGekreuzt)->Unit(benchmark::kMillisecond);

// The reference: the faces that reach the page (page x = X + 2, y = 2 - Z
// in units of a quarter of the page's width), each hatched at pen width 2
// and edged at 3.
void ReferenzDruckGekreuzt(benchmark::State& st)
{
    for (auto _ : st)
        benchmark::DoNotOptimize(pdfSeite([](QPainter& maler, QRectF seite) {
            const double f = seite.width() / 4;
            for (int i = 0; i < 2500; ++i) {
                const double x = i % 50 - 25 + 2, y = 2 - (i / 50 - 25);
                if (x + 1 < 0 || x > 4 || y < 0 || y - 1 > seite.height() / f)
                    continue;
                const QPointF p1(x * f, y * f), p2((x + 1) * f, y * f), p3((x + 1) * f, (y - 1) * f),
                    p4(x * f, (y - 1) * f);
                const std::vector<QLineF> linien = kx::viereckSchraffur(p1, p2, p3, p4, 500);
                maler.setPen(QPen(QColor(200, 100, 50), 2));
                maler.drawLines(linien.data(), int(linien.size()));
                maler.setPen(QPen(QColor(150, 50, 0), 3));
                const QPointF umriss[] = {p1, p2, p4, p3, p1};
                maler.drawPolyline(umriss, 5);
            }
        }));
}
BENCHMARK(ReferenzDruckGekreuzt)->Unit(benchmark::kMillisecond);

// The tables of the references, made once before the benchmarks run.
std::vector<kx::Flaechenzeile> tabelle, vierer;
kx::Drahtmotor* flaechen = nullptr;

void Ausmalen(benchmark::State& st)
{
    for (auto _ : st)
        fuellung(int(st.range(0)));
}
BENCHMARK(Ausmalen)->Arg(50)->Arg(500)->Unit(benchmark::kMillisecond);

void Referenz(benchmark::State& st)
{
    std::vector<uint32_t> puffer(size_t(kSeite) * kSeite);
    for (auto _ : st) {
        referenz(tabelle, int(st.range(0)), puffer);
        benchmark::DoNotOptimize(puffer.data());
    }
}
BENCHMARK(Referenz)->Arg(50)->Arg(500)->Unit(benchmark::kMillisecond);

void AusmalenPermanent(benchmark::State& st)
{
    const kx::Flaecheneinstellung e = permanentEinstellung();
    for (auto _ : st) {
        kx::Flaechenziel ziel{canvas, false, false, {}};
        kx::ausmalen(*flaechen, e, ziel);
    }
}
BENCHMARK(AusmalenPermanent)->Unit(benchmark::kMillisecond);

void ReferenzPermanent(benchmark::State& st)
{
    std::vector<uint32_t> puffer(size_t(kSeite) * kSeite);
    for (auto _ : st) {
        referenz(vierer, 50, puffer);
        benchmark::DoNotOptimize(puffer.data());
    }
}
BENCHMARK(ReferenzPermanent)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    kx::Drahtmotor m;
    kx::BildCanvas c(QSize(kSeite, kSeite));
    motor = &m;
    canvas = &c;
    kxbench::drahtgitterBauen(m);
    tabelle = kx::flaechentabelle(m.modell(), kx::Flaecheneinstellung{});
    kx::Drahtmotor f;
    flaechenmodellBauen(f);
    f.ansicht().zoomWert = 50;
    flaechen = &f;
    vierer = kx::flaechentabelle(f.modell(), permanentEinstellung());
    kx::Drahtmotor g;
    gekreuzteFlaechenBauen(g);
    gekreuzt = &g;

    kxbench::Bestzeiten sammler;
    if (!kxbench::laufen(argc, argv, sammler))
        return 1;
    std::printf("\n%d segments, %zu faces\n", m.modell().anzahlStrecken(), tabelle.size());
    for (const char* zoom : {"50", "500"}) {
        const double v = sammler.zeit("Ausmalen", zoom), r = sammler.zeit("Referenz", zoom);
        if (std::isnan(v) || std::isnan(r))
            continue;
        std::printf("zoom %3s: Ausmalen %.3f ms, reference %.3f ms, ratio %s (aim <= 10)\n", zoom, v, r,
                    sammler.verhaeltnis("Ausmalen", zoom, "Referenz", zoom).text().c_str());
    }
    std::printf("\n%d segments of quadrilaterals, %zu faces\n", f.modell().anzahlStrecken(), vierer.size());
    const double v = sammler.zeit("AusmalenPermanent"), r = sammler.zeit("ReferenzPermanent");
    if (!std::isnan(v) && !std::isnan(r))
        std::printf("AusmalenPermanent zoom 50, 20 degrees pending: %.3f ms, reference %.3f ms, ratio %s "
                    "(aim <= 10)\n",
                    v, r, sammler.verhaeltnis("AusmalenPermanent", "", "ReferenzPermanent").text().c_str());
    const double d = sammler.zeit("DruckGekreuzt"), dr = sammler.zeit("ReferenzDruckGekreuzt");
    if (!std::isnan(d) && !std::isnan(dr))
        std::printf("\nprintout of 2,500 crossed faces at zoom 500: %.3f ms, %lld bytes of PDF; the page's faces "
                    "by a plain loop %.3f ms, ratio %s\n",
                    d, pdfBytes, dr, sammler.verhaeltnis("DruckGekreuzt", "", "ReferenzDruckGekreuzt").text().c_str());
    return 0;
}

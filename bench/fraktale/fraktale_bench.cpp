// What the fractal kernels cost against the bare iteration: each kernel
// (with its row callback, colour source and stop flag) against a tight
// scalar loop that computes the same samples and fills a uint32_t buffer
// the same way. The two pictures must come out equal; the summary gives the
// ratios kernel / loop (aim: 1.2 or less for Julia and Mandelbrot, 1.3 for
// the quaternion view). The Julia and Mandelbrot kernels run their rows on
// every core, so those two are compared in wall-clock time.
//
// Zoom clicks: the Mandelbrot picture of width 2000 after 0 (as "&Zeichnen"
// draws it, mirrored), 1, 20 and 60 left clicks at one point, against the
// unzoomed picture and the one after a click. With depth 0 no point is
// iterated, so the time is the walk over the samples alone: it must not
// grow with the clicks (a row that ran on past the picture doubled with
// each click). With depth 100 the pixels' own iterations come in, which
// depend on what the view shows.
// All cores: the Mandelbrot picture of width 2000 and depth 100 by the
// kernel (its rows on every core), against a loop that iterates eight
// samples side by side on as many threads as the machine has cores, both in
// wall-clock time (aim: 2 or less).
//
// The window: "&Zeichnen" in the fractal window (shown, offscreen unless
// QT_QPA_PLATFORM says otherwise) from the click to the end of the drawing
// with its last repaint, against the kernel on the same picture: the
// Mandelbrot picture of width 2000 and depth 100 (aim: 2 or less), and the
// window as it opens (the Julia picture of width 200, depth 15). Before the
// run the window's pictures are checked against the kernel's.
//
// Run: bench_fraktale --benchmark_repetitions=9 --benchmark_enable_random_interleaving=true
#include "complex/Fraktalkern.h"
#include "complex/Fraktalm.h"
#include "shell/Piepser.h"
#include "shell/Rueckfrage.h"
#include "shell/ShellZustand.h"

#include <benchmark/benchmark.h>
#include "bestzeiten.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <thread>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

using kx::Fraktalauftrag;
using kx::Fraktalfarben;

const Fraktalfarben farben{0, 0, 128, 255, 255, 0, false};

struct Puffer {
    int w, h;
    std::vector<std::uint32_t> p;
    explicit Puffer(int breite) : w(breite), h(kx::fraktalHoehe(breite)), p(size_t(w) * size_t(h), 0xFFFFFFFFu) {}
    kx::Bildpuffer bild() { return {p.data(), w, h, w}; }
    void leeren() { std::fill(p.begin(), p.end(), 0xFFFFFFFFu); }
};

// The Julia picture of c = -0.8 + 0.156i, unzoomed; the window opens with
// it at width 200 and depth 15.
Fraktalauftrag julia(int w, double n)
{
    Fraktalauftrag a;
    a.w = w;
    a.n = n;
    a.cRe = -0.8;
    a.cIm = 0.156;
    return a;
}

Fraktalauftrag juliaAuftrag()
{
    Fraktalauftrag a = julia(2000, 100);
    // One left click into the middle of the picture.
    a.zoom = 2;
    a.zoomX = 1000;
    a.zoomY = 750;
    a.gezoomt = true;
    return a;
}

Fraktalauftrag mandelbrotAuftrag()
{
    Fraktalauftrag a;
    a.w = 2000;
    a.n = 100;
    a.a = 1;
    a.b = 0;
    return a;
}

Fraktalauftrag quaternionAuftrag()
{
    Fraktalauftrag a;
    a.w = 800;
    a.n = 15;
    a.q[0] = -0.642;
    a.q[1] = -0.634;
    a.q[2] = 0.564;
    a.q[3] = 0.342;
    a.schrittweite = 2;
    return a;
}

// ---- the references: one function each, no callbacks ----

inline std::uint32_t farbe(double s, double f)
{
    auto k = [&](int lo, int hi) {
        const double v = std::floor(0.5 + lo + (hi - lo) * f * s);
        return std::uint32_t(v < 0 ? 0 : v > 255 ? 255 : v);
    };
    return 0xFF000000u | (k(farben.minR, farben.maxR) << 16) | (k(farben.minG, farben.maxG) << 8)
           | k(farben.minB, farben.maxB);
}

inline int pix(double v, int n)
{
    const double r = std::nearbyint(v);
    return r >= 0 && r < n ? int(r) : -1;
}

// Samples counted by integers: sample (k, j) at (x0 + k s, y0 + j s).
void juliaReferenz(Puffer& b, const Fraktalauftrag& a)
{
    const double p = a.zoom * a.w / 4, s = 1 / p, x0 = a.zoomX / p - 2, y0 = a.zoomY / p - 1.5;
    const int n = int(a.n);
    for (int j = 0; j < 0.75 * a.w && j < b.h; ++j) {
        const double y = y0 + j * s;
        std::uint32_t* zeile = b.p.data() + size_t(j) * size_t(b.w);
        for (int k = 0; k < b.w; ++k) {
            const double x = x0 + k * s;
            double re = x, im = y, m = 0;
            int i = 0;
            for (; i < n; ++i) {
                const double r2 = re * re, i2 = im * im;
                im = 2 * re * im + a.cIm;
                re = r2 - i2 + a.cRe;
                m = re * re + im * im;
                if (!(m <= 256))
                    break;
            }
            if (i == n)
                zeile[k] = farbe(m, 1);
        }
    }
}

// Unzoomed: 1.25 samples a pixel, down to y = s and mirrored.
void mandelbrotReferenz(Puffer& b, const Fraktalauftrag& a)
{
    const double p = a.zoom * a.w / 4, s = 4 / (a.zoom * a.w), x0 = a.zoomX / (0.8 * p) - 2.5,
                 y0 = (a.zoomY / p - 1.5) / 0.8, h = 0.75 * a.w;
    const int n = int(a.n);
    const int proben = int(std::ceil((b.w - 0.5) / 0.8));
    for (int j = 0;; ++j) {
        const double y = y0 + j * s, pyr = 0.8 * j;
        if (!(pyr < h) || !(y <= s))
            break;
        const int py = pix(pyr, b.h), ps = pix(h - pyr, b.h);
        for (int k = 0; k < proben; ++k) {
            const int px = pix(0.8 * k, b.w);
            const double x = x0 + k * s;
            double re = 0, im = 0, m = 0;
            int i = 0;
            for (; i < n; ++i) {
                const double r = re;
                re = a.a * (re * re - im * im) + a.b * re + x;
                im = 2 * a.a * r * im + a.b * im + y;
                m = re * re + im * im;
                if (!(m <= 255))
                    break;
            }
            if (i == n) {
                const std::uint32_t f = farbe(m, 1);
                if (py >= 0)
                    b.p[size_t(py) * size_t(b.w) + size_t(px)] = f;
                if (ps >= 0)
                    b.p[size_t(ps) * size_t(b.w) + size_t(px)] = f;
            }
        }
    }
}

void quaternionReferenz(Puffer& b, const Fraktalauftrag& a)
{
    const double R = 1.2, w = a.w, s = 4 / w, hs = a.schrittweite / w;
    const int n = int(a.n);
    for (double c = -R; c <= R; c += hs) {
        const double rc = std::sqrt(R * R - c * c);
        if (!std::isfinite(rc))
            continue;
        for (double bb = -rc; bb <= rc; bb += s) {
            const double rb = std::sqrt(rc * rc - bb * bb);
            if (!std::isfinite(rb))
                continue;
            const int py = pix(w / 4 * (1.5 + bb + 0.36 * c), b.h);
            if (py < 0)
                continue;
            for (double qa = -rb; qa <= rb; qa += s) {
                double q0 = qa, q1 = bb, q2 = c, q3 = 0, m = 0;
                int k = 0;
                for (; k < n; ++k) {
                    const double t = q0 * q0 - q1 * q1 - q2 * q2 - q3 * q3 + a.q[0];
                    q1 = 2 * q0 * q1 + a.q[1];
                    q2 = 2 * q0 * q2 + a.q[2];
                    q3 = 2 * q0 * q3 + a.q[3];
                    q0 = t;
                    m = q0 * q0 + q1 * q1 + q2 * q2 + q3 * q3;
                    if (!(m <= 2))
                        break;
                }
                if (k < n)
                    continue;
                const double pxr = w / 4 * (2 + qa - 0.36 * c);
                const std::uint32_t f = farbe(m, 0.8);
                for (const int px : {pix(pxr, b.w), pix(pxr + 1, b.w)})
                    if (px >= 0)
                        b.p[size_t(py) * size_t(b.w) + size_t(px)] = f;
            }
        }
    }
}

// ---- the kernels as the window runs them ----

using Kern = bool (*)(const kx::Bildpuffer&, const Fraktalauftrag&, const kx::Fraktalfarbquelle&,
                      const kx::Fraktalmeldung&, const std::atomic<bool>*);

void kernLaufen(Kern kern, Puffer& b, const Fraktalauftrag& a)
{
    static std::atomic<bool> abbruch{false};
    long long zeilen = 0;
    kern(b.bild(), a, [] { return farben; }, [&](const kx::Fraktalstreifen&) { ++zeilen; }, &abbruch);
    benchmark::DoNotOptimize(zeilen);
}

template <class F>
void messen(benchmark::State& state, int w, F f)
{
    Puffer b(w);
    for (auto _ : state) {
        b.leeren();
        f(b);
        benchmark::DoNotOptimize(b.p.data());
    }
}

void JuliaKern(benchmark::State& s) { messen(s, 2000, [](Puffer& b) { kernLaufen(kx::fraktal::Julia, b, juliaAuftrag()); }); }
void JuliaReferenz(benchmark::State& s) { messen(s, 2000, [](Puffer& b) { juliaReferenz(b, juliaAuftrag()); }); }
void MandelbrotKern(benchmark::State& s)
{
    messen(s, 2000, [](Puffer& b) { kernLaufen(kx::fraktal::mandelbrot, b, mandelbrotAuftrag()); });
}
void MandelbrotReferenz(benchmark::State& s) { messen(s, 2000, [](Puffer& b) { mandelbrotReferenz(b, mandelbrotAuftrag()); }); }
void QuaternionKern(benchmark::State& s)
{
    messen(s, 800, [](Puffer& b) { kernLaufen(kx::fraktal::Quaternion, b, quaternionAuftrag()); });
}
void QuaternionReferenz(benchmark::State& s) { messen(s, 800, [](Puffer& b) { quaternionReferenz(b, quaternionAuftrag()); }); }

// The Mandelbrot reference with eight samples side by side, rows dealt
// out to one thread per core.
void mandelbrotAlleKerne(Puffer& b, const Fraktalauftrag& a)
{
    typedef double V __attribute__((vector_size(64)));
    typedef long long M __attribute__((vector_size(64)));
    const double p = a.zoom * a.w / 4, s = 4 / (a.zoom * a.w), x0 = a.zoomX / (0.8 * p) - 2.5,
                 y0 = (a.zoomY / p - 1.5) / 0.8, h = 0.75 * a.w;
    const int n = int(a.n);
    const int proben = int(std::ceil((b.w - 0.5) / 0.8));
    int zeilen = 0;
    while (0.8 * zeilen < h && y0 + zeilen * s <= s)
        ++zeilen;
    const unsigned t = std::max(1u, std::thread::hardware_concurrency());
    auto arbeit = [&](unsigned nr) {
        for (int j = int(nr); j < zeilen; j += int(t)) {
            const double y = y0 + j * s, pyr = 0.8 * j;
            const int py = pix(pyr, b.h), ps = pix(h - pyr, b.h);
            for (int k0 = 0; k0 < proben; k0 += 8) {
                V x, re = {}, im = {}, m = {};
                for (int l = 0; l < 8; ++l)
                    x[l] = x0 + std::min(k0 + l, proben - 1) * s;
                M drin = ~M{};
                for (int i = 0; i < n; ++i) {
                    const V r = re;
                    re = a.a * (re * re - im * im) + a.b * re + x;
                    im = 2 * a.a * r * im + a.b * im + y;
                    m = re * re + im * im;
                    drin &= m <= 255;
                    bool eine = false;
                    for (int l = 0; l < 8; ++l)
                        eine |= drin[l] != 0;
                    if (!eine)
                        break;
                }
                for (int l = 0; l < 8 && k0 + l < proben; ++l)
                    if (drin[l]) {
                        const std::uint32_t f = farbe(m[l], 1);
                        const int px = pix(0.8 * (k0 + l), b.w);
                        if (py >= 0)
                            b.p[size_t(py) * size_t(b.w) + size_t(px)] = f;
                        if (ps >= 0)
                            b.p[size_t(ps) * size_t(b.w) + size_t(px)] = f;
                    }
            }
        }
    };
    std::vector<std::thread> th;
    for (unsigned i = 0; i < t; ++i)
        th.emplace_back(arbeit, i);
    for (std::thread& x : th)
        x.join();
}

void MandelbrotKernWand(benchmark::State& s)
{
    messen(s, 2000, [](Puffer& b) { kernLaufen(kx::fraktal::mandelbrot, b, mandelbrotAuftrag()); });
}
void MandelbrotAlleKerne(benchmark::State& s) { messen(s, 2000, [](Puffer& b) { mandelbrotAlleKerne(b, mandelbrotAuftrag()); }); }

// The view after a number of left clicks at one pixel; 0: unzoomed.
Fraktalauftrag geklickt(Fraktalauftrag a, int klicks, double x, double y)
{
    for (int i = 0; i < klicks; ++i) {
        a.gezoomt = true;
        a.zoom *= 2;
        a.zoomX = 2 * a.zoomX + x;
        a.zoomY = 2 * a.zoomY + y;
    }
    return a;
}

constexpr int kKlicks[] = {0, 1, 20, 60};

// Clicks at the pixel that shows c = -0.75 + 0.1i, in the valley between
// the main body and the disc to its left.
void MandelbrotKlicks(benchmark::State& s)
{
    Fraktalauftrag a = mandelbrotAuftrag();
    a.n = double(s.range(1));
    a = geklickt(a, int(s.range(0)), 700, 790);
    messen(s, 2000, [&a](Puffer& b) { kernLaufen(kx::fraktal::mandelbrot, b, a); });
}

BENCHMARK(MandelbrotKlicks)->ArgsProduct({{0, 1, 20, 60}, {0, 100}})->Unit(benchmark::kMillisecond);
BENCHMARK(JuliaKern)->Unit(benchmark::kMillisecond);
BENCHMARK(JuliaReferenz)->Unit(benchmark::kMillisecond);
BENCHMARK(MandelbrotKern)->Unit(benchmark::kMillisecond);
BENCHMARK(MandelbrotReferenz)->Unit(benchmark::kMillisecond);
BENCHMARK(QuaternionKern)->Unit(benchmark::kMillisecond);
BENCHMARK(QuaternionReferenz)->Unit(benchmark::kMillisecond);
BENCHMARK(MandelbrotKernWand)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(MandelbrotAlleKerne)->UseRealTime()->Unit(benchmark::kMillisecond);

// ---- the window ----

// The window as it opens, and the one set to the Mandelbrot picture of
// width 2000 and depth 100.
kx::Fraktalm* standardFenster = nullptr;
kx::Fraktalm* grossesFenster = nullptr;

void fensterEinstellen(kx::Fraktalm& f)
{
    f.option(2)->click();
    f.text(5)->setText(QStringLiteral("1"));
    f.text(3)->setText(QStringLiteral("0"));
    f.hScroll(1)->setValue(2000);
    f.hScroll(2)->setValue(100);
}

// "&Zeichnen" clicked; returns once the drawing has ended and is shown.
void fensterZeichnen(kx::Fraktalm& f)
{
    QEventLoop schleife;
    QObject::connect(&f, &kx::Fraktalm::zeichnungBeendet, &schleife, &QEventLoop::quit);
    f.command(1)->click();
    if (f.zeichnet())
        schleife.exec();
    QCoreApplication::processEvents();
}

void Fenster(benchmark::State& state)
{
    kx::Fraktalm* f = state.range(0) ? grossesFenster : standardFenster;
    for (auto _ : state)
        fensterZeichnen(*f);
}

// The kernel on the window's two pictures.
void FensterKern(benchmark::State& state)
{
    if (state.range(0))
        messen(state, 2000, [](Puffer& b) { kernLaufen(kx::fraktal::mandelbrot, b, mandelbrotAuftrag()); });
    else
        messen(state, 200, [](Puffer& b) { kernLaufen(kx::fraktal::Julia, b, julia(200, 15)); });
}

BENCHMARK(Fenster)->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(FensterKern)->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMillisecond);

// The window's picture must be the kernel's on the window's background.
bool fensterGleich(const char* name, kx::Fraktalm& f, Kern kern, const Fraktalauftrag& a)
{
    fensterZeichnen(f);
    Puffer k(a.w);
    kernLaufen(kern, k, a);
    const QImage& b = f.bild();
    bool gleich = b.width() == k.w && b.height() == k.h;
    for (int y = 0; gleich && y < k.h; ++y)
        gleich = std::equal(k.p.begin() + std::ptrdiff_t(y) * k.w, k.p.begin() + std::ptrdiff_t(y + 1) * k.w,
                            reinterpret_cast<const std::uint32_t*>(b.constScanLine(y)));
    if (!gleich)
        std::fprintf(stderr, "%s: window and kernel differ\n", name);
    else
        std::printf("%s: window and kernel pictures equal\n", name);
    return gleich;
}

// The kernel and its reference must paint the same picture.
template <class R>
bool gleich(const char* name, Kern kern, R referenz, const Fraktalauftrag& a)
{
    Puffer k(a.w), r(a.w);
    kernLaufen(kern, k, a);
    referenz(r, a);
    long long gemalt = 0;
    for (std::uint32_t v : r.p)
        gemalt += v != 0xFFFFFFFFu;
    if (k.p != r.p) {
        std::fprintf(stderr, "%s: kernel and reference differ\n", name);
        return false;
    }
    std::printf("%s: pictures equal, %lld pixels painted\n", name, gemalt);
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    kx::setzePiepser([] {});
    kx::setzeNachrichtenersatz([](QMessageBox& box) {
        std::fprintf(stderr, "message: %s\n", box.text().toLocal8Bit().constData());
        return QMessageBox::Ok;
    });
    // The window keeps its parameter sets in the current folder, and its
    // hidden file panel watches that folder and the ones above it: in a busy
    // /tmp the panel's updates would take the interface thread's time.
    QTemporaryDir ordner(QCoreApplication::applicationDirPath() + QStringLiteral("/fenster-XXXXXX"));
    QDir::setCurrent(ordner.path());
    kx::ShellZustand& sh = kx::shellZustand();
    sh.farbeFraktalMin = {farben.minR, farben.minG, farben.minB};
    sh.farbeFraktalMax = {farben.maxR, farben.maxG, farben.maxB};
    sh.farbeHintergrundGrafik = {255, 255, 255};
    kx::Fraktalm standard, gross;
    standardFenster = &standard;
    grossesFenster = &gross;
    fensterEinstellen(gross);
    standard.show();
    gross.show();
    QCoreApplication::processEvents();

    if (!gleich("Julia", kx::fraktal::Julia, juliaReferenz, juliaAuftrag())
        || !gleich("Mandelbrot", kx::fraktal::mandelbrot, mandelbrotReferenz, mandelbrotAuftrag())
        || !gleich("Quaternion", kx::fraktal::Quaternion, quaternionReferenz, quaternionAuftrag())
        || !fensterGleich("Window as it opens", standard, kx::fraktal::Julia, julia(200, 15))
        || !fensterGleich("Window, Mandelbrot", gross, kx::fraktal::mandelbrot, mandelbrotAuftrag()))
        return 1;

    kxbench::Bestzeiten sammler;
    for (const char* wand : {"JuliaKern", "JuliaReferenz", "MandelbrotKern", "MandelbrotReferenz", "MandelbrotKernWand", "MandelbrotAlleKerne",
                             "MandelbrotKlicks", "Fenster", "FensterKern"})
        sammler.wandzeit(wand);
    if (!kxbench::laufen(argc, argv, sammler))
        return 1;
    for (const char* art : {"Julia", "Mandelbrot", "Quaternion"}) {
        const std::string k = std::string(art) + "Kern", r = std::string(art) + "Referenz";
        const double tk = sammler.zeit(k), tr = sammler.zeit(r);
        if (!std::isnan(tk) && !std::isnan(tr))
            std::printf("%s: kernel %.1f ms, loop %.1f ms, ratio %s\n", art, tk, tr,
                        sammler.verhaeltnis(k, "", r).text().c_str());
    }
    {
        const double tk = sammler.zeit("MandelbrotKernWand"), tr = sammler.zeit("MandelbrotAlleKerne");
        if (!std::isnan(tk) && !std::isnan(tr))
            std::printf("Mandelbrot on all cores (wall time): kernel %.1f ms, 8 lanes on every core %.1f ms, ratio %s "
                        "(aim: 2 or less)\n",
                        tk, tr, sammler.verhaeltnis("MandelbrotKernWand", "", "MandelbrotAlleKerne").text().c_str());
    }
    for (const char* arg : {"1", "0"}) {
        const kxbench::Streuung tf = sammler.zeitStreuung("Fenster", arg), tk = sammler.zeitStreuung("FensterKern", arg);
        if (!std::isnan(tf.median) && !std::isnan(tk.median))
            std::printf("%s: window %s ms, kernel %s ms, ratio %s%s\n",
                        arg[0] == '1' ? "Mandelbrot width 2000, depth 100 (wall time)"
                                      : "Julia width 200, depth 15, as the window opens (wall time)",
                        tf.text("%.2f").c_str(), tk.text("%.2f").c_str(),
                        sammler.verhaeltnis("Fenster", arg, "FensterKern", arg).text().c_str(),
                        arg[0] == '1' ? " (aim: 2 or less)" : "");
    }
    // The unzoomed picture computes half its rows and mirrors them, so a
    // zoomed one, computed whole, costs twice as much at depth 0; one click
    // is the zoomed picture without depth.
    for (const int tiefe : {0, 100}) {
        const std::string ohne = "0/" + std::to_string(tiefe), eins = "1/" + std::to_string(tiefe);
        for (const int klicks : kKlicks) {
            const std::string mit = std::to_string(klicks) + "/" + std::to_string(tiefe);
            const double t = sammler.zeit("MandelbrotKlicks", mit);
            if (klicks == 0 || std::isnan(t))
                continue;
            std::printf("Mandelbrot depth %d after %d clicks: %.1f ms, ratio to unzoomed %s, to one click %s\n", tiefe,
                        klicks, t, sammler.verhaeltnis("MandelbrotKlicks", mit, "MandelbrotKlicks", ohne).text().c_str(),
                        sammler.verhaeltnis("MandelbrotKlicks", mit, "MandelbrotKlicks", eins).text().c_str());
        }
    }
    return 0;
}

// What sheets cost whose records reach far beyond what they show:
//   Integral...   integral areas of 0.25*x^2 from -500 to 500 in strips of
//                 0.0011 (909,091 strips, of which the frame shows 1.6 %),
//                 one record or ten, as the lower sum (argument 0) or as
//                 trapezoids (argument 9): the redraw on the sheet's picture,
//                 the SVG export and the printout to a PDF file;
//   Folge...      a sequence of the term 1 for n = 1 to 10,000: the redraw
//                 (with the sequence window closed) and the printout;
//   ...Zoom       the redraw of the integral sheets (one record, lower sum
//                 and trapezoids), of a series of 1/n^2 for n = 1 to 10,000
//                 and of a parametric curve of 1,000,000 steps after a zoom
//                 and a shift: every iteration halves or doubles the zoom
//                 and moves the view, so each redraw shows another part.
//                 With the last argument 1 the values and sums kept from
//                 before are forgotten first, so every redraw works them
//                 out as it did before they were kept (the reference);
//                 with 0 a redraw takes them and draws;
//   Textrahmen    a text frame of the page designer holding 100,000 lines,
//                 printed to a PDF file.
// One record should take well under a second on one core, ten a few
// seconds; the summary gives the medians with their quartiles and the bytes
// each export writes.
//
// Run: bench_blattflaechen --benchmark_repetitions=9 --benchmark_enable_random_interleaving=true
#include "curves/Parameteranmeldung.h"
#include "render/Ausgabeziele.h"
#include "render/Canvas.h"
#include "render/Ergebnisvorrat.h"
#include "term/TermAuswerten.h"
#include "sheets/BlattNeuZeichnen.h"
#include "sheets/BlattZustand.h"
#include "sheets/Blattdatei.h"
#include "sheets/Druckauftrag.h"

#include <benchmark/benchmark.h>
#include "benchblatt.h"
#include "bestzeiten.h"

#include <QApplication>
#include <QFileInfo>
#include <QPageSize>
#include <QPrinter>
#include <QTemporaryDir>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

kx::BildCanvas* canvas = nullptr;
QTemporaryDir* ordner = nullptr;
std::map<std::string, double> bytes; // bytes written, by benchmark name and arguments

std::string schluessel(const char* name, const benchmark::State& state)
{
    return std::string(name) + "/" + std::to_string(state.range(0)) + "/" + std::to_string(state.range(1));
}

// Sheet 1: the coordinate system and n integral areas in the given mode.
void integralBlatt(int n, int modus)
{
    using namespace kx;
    BlattObjekte& t = kxbench::blattMitKoordinatensystem(canvas, n + 1);
    for (int k = 2; k <= n + 1; ++k) {
        t.setzen(1, k, 2, Zelle(Objektart::INTEGRAL));
        t.setzen(1, k, 3, Zelle("0.25*x^2"));
        const double f[] = {1, 0, 0, -500, 500, 0.0011, 0, 0, 1, double(modus)};
        for (int i = 4; i <= 13; ++i)
            t.setzen(1, k, i, Zelle(f[i - 4]));
    }
}

// Sheet 1: the coordinate system and the sequence of 1 for n = 1 to 10,000.
void folgenBlatt()
{
    using namespace kx;
    BlattObjekte& t = kxbench::blattMitKoordinatensystem(canvas, 2);
    t.setzen(1, 2, 2, Zelle(Objektart::FOLGE));
    t.setzen(1, 2, 3, Zelle("1"));
    const double f[] = {1, 0, 0, 1, 1, 10000, 0, 0, 1};
    for (int i = 4; i <= 12; ++i)
        t.setzen(1, 2, i, Zelle(f[i - 4]));
    for (int i = 15; i <= 17; ++i)
        t.setzen(1, 2, i, Zelle(100));
}

// One printout to a PDF file of A4 paper at the print dialog's quality:
// the job starts, drucken() draws on the printer target, the job ends and
// the file is written. Returns the file's size.
template <class Drucken>
double pdfDrucken(const char* name, Drucken&& drucken)
{
    const QString pfad = ordner->filePath(QString::fromLatin1(name) + QStringLiteral(".pdf"));
    auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
    p->setOutputFormat(QPrinter::PdfFormat);
    p->setPageSize(QPageSize(QPageSize::A4));
    p->setOutputFileName(pfad);
    std::unique_ptr<kx::Canvas> c = kx::druckerCanvas(std::move(p), kx::Druckvorgaben{});
    if (!c)
        return 0;
    kx::renderZustand().ziele.anmelden(kx::ziel::drucker, c.get());
    drucken();
    kx::renderZustand().ziele.abmelden(kx::ziel::drucker);
    c.reset();
    return double(QFileInfo(pfad).size());
}

void IntegralBild(benchmark::State& state)
{
    integralBlatt(int(state.range(0)), int(state.range(1)));
    kxbench::blattNeuZeichnenMessen(state, canvas);
}

void IntegralSvg(benchmark::State& state)
{
    integralBlatt(int(state.range(0)), int(state.range(1)));
    for (auto _ : state)
        bytes[schluessel("IntegralSvg", state)] = double(kx::blattSvgAufbauen(1, 340, 15).size());
}

void IntegralDruck(benchmark::State& state)
{
    integralBlatt(int(state.range(0)), int(state.range(1)));
    for (auto _ : state)
        bytes[schluessel("IntegralDruck", state)] = pdfDrucken("integral", [] { kx::BlattNeuZeichnen(1, kx::Ausgabeart::Drucker); });
}

void FolgeBild(benchmark::State& state)
{
    folgenBlatt();
    kxbench::blattNeuZeichnenMessen(state, canvas);
}

void FolgeDruck(benchmark::State& state)
{
    folgenBlatt();
    for (auto _ : state)
        bytes["FolgeDruck"] = pdfDrucken("folge", [] { kx::BlattNeuZeichnen(1, kx::Ausgabeart::Drucker); });
}

// Sheet 1: the coordinate system and a series of 1/n^2 for n = 1 to 10,000.
void reihenBlatt()
{
    folgenBlatt();
    kx::BlattObjekte& t = kx::blattZustand().blattObjekte;
    t.setzen(1, 2, 2, kx::Zelle(kx::Objektart::REIHE));
    t.setzen(1, 2, 3, kx::Zelle("1/n^2"));
}

// Sheet 1: the coordinate system and a circle run round 175 times in
// 1,000,000 steps.
void parameterBlatt()
{
    using namespace kx;
    BlattObjekte& t = kxbench::blattMitKoordinatensystem(canvas, 2);
    t.setzen(1, 2, 2, Zelle(Objektart::PARA));
    t.setzen(1, 2, 3, Zelle("3*cos(x)"));
    t.setzen(1, 2, 19, Zelle("3*sin(x)"));
    const double f[] = {1, 0, 0, 1, 0, 1099.98, 0.0011, 0, 0, 1};
    for (int i = 4; i <= 13; ++i)
        t.setzen(1, 2, i, Zelle(f[i - 4]));
}

// Redraws sheet 1 after a zoom and a shift in every iteration; with neu the
// kept results are forgotten first. The counter gives the evaluations per
// redraw.
void nachZoomMessen(benchmark::State& state, bool neu)
{
    kx::Blattansicht& a = kx::blattZustand().ansicht;
    bool halb = false;
    const long long vorher = kx::termZustand().auswertungen;
    for (auto _ : state) {
        halb = !halb;
        a.blattZoom[1] = halb ? 0.5 : 1;
        a.blattZoomVerschiebungX[1] = halb ? 2 : 0;
        if (neu)
            kx::ergebnisseVergessen();
        kx::BlattNeuZeichnen(1, kx::Ausgabeart::Bildschirm);
        benchmark::DoNotOptimize(canvas->bild().constBits());
    }
    a.blattZoom[1] = 1;
    a.blattZoomVerschiebungX[1] = 0;
    state.counters["auswertungen"] =
        benchmark::Counter(double(kx::termZustand().auswertungen - vorher), benchmark::Counter::kAvgIterations);
}

void IntegralZoom(benchmark::State& state)
{
    integralBlatt(1, int(state.range(0)));
    nachZoomMessen(state, state.range(1) != 0);
}

void ReiheZoom(benchmark::State& state)
{
    reihenBlatt();
    nachZoomMessen(state, state.range(0) != 0);
}

void ParameterZoom(benchmark::State& state)
{
    parameterBlatt();
    nachZoomMessen(state, state.range(0) != 0);
}

void Textrahmen(benchmark::State& state)
{
    QString text;
    for (int i = 1; i <= 100000; ++i)
        text += QStringLiteral("Zeile %1 des Textrahmens\r\n").arg(i);
    kx::renderZustand().druck = {1, 1, 2, 1.5};
    for (auto _ : state)
        bytes["Textrahmen"] = pdfDrucken("text", [&] {
            kx::TextblockDrucken(text, 12, QStringLiteral("Courier New"), false, false, false, Qt::black);
        });
}

// Arguments of the integral benchmarks: records, display mode.
void integralFaelle(benchmark::internal::Benchmark* b)
{
    for (int n : {1, 10})
        for (int modus : {0, 9})
            b->Args({n, modus});
}

BENCHMARK(IntegralBild)->Apply(integralFaelle)->Unit(benchmark::kMillisecond);
BENCHMARK(IntegralSvg)->Apply(integralFaelle)->Unit(benchmark::kMillisecond);
BENCHMARK(IntegralDruck)->Apply(integralFaelle)->Unit(benchmark::kMillisecond);
BENCHMARK(FolgeBild)->Unit(benchmark::kMillisecond);
BENCHMARK(FolgeDruck)->Unit(benchmark::kMillisecond);
BENCHMARK(Textrahmen)->Unit(benchmark::kMillisecond);
BENCHMARK(IntegralZoom)->Args({0, 0})->Args({0, 1})->Args({9, 0})->Args({9, 1})->Unit(benchmark::kMillisecond);
BENCHMARK(ReiheZoom)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(ParameterZoom)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    kx::parameterArtenEintragen(); // the sequence renderer
    kx::BildCanvas bild;
    canvas = &bild;
    QTemporaryDir dir;
    ordner = &dir;

    kxbench::Bestzeiten sammler;
    if (!kxbench::laufen(argc, argv, sammler))
        return 1;
    std::printf("\nmedian [quartiles] in ms, bytes written:\n");
    const char* namen[] = {"IntegralBild", "IntegralSvg", "IntegralDruck"};
    for (const char* name : namen)
        for (const char* arg : {"1/0", "1/9", "10/0", "10/9"}) {
            const kxbench::Streuung s = sammler.zeitStreuung(name, arg);
            if (s.anzahl == 0)
                continue;
            const auto b = bytes.find(std::string(name) + "/" + arg);
            std::printf("  %-14s %-5s %s  %.0f\n", name, arg, s.text("%.1f").c_str(),
                        b == bytes.end() ? 0.0 : b->second);
        }
    for (const char* name : {"FolgeBild", "FolgeDruck", "Textrahmen"}) {
        const kxbench::Streuung s = sammler.zeitStreuung(name);
        if (s.anzahl == 0)
            continue;
        const auto b = bytes.find(name);
        std::printf("  %-20s %s  %.0f\n", name, s.text("%.1f").c_str(), b == bytes.end() ? 0.0 : b->second);
    }
    std::printf("redraw after a zoom, kept values against worked out anew: median [quartiles] in ms, ratio\n");
    for (const auto& [name, args] : std::vector<std::pair<const char*, std::vector<std::string>>>{
             {"IntegralZoom", {"0/", "9/"}}, {"ReiheZoom", {""}}, {"ParameterZoom", {""}}}) {
        for (const std::string& arg : args) {
            const kxbench::Streuung behalten = sammler.zeitStreuung(name, arg + "0");
            const kxbench::Streuung neu = sammler.zeitStreuung(name, arg + "1");
            if (behalten.anzahl == 0 || neu.anzahl == 0)
                continue;
            std::printf("  %-14s %-3s %s  against %s  %.3f\n", name, arg.c_str(), behalten.text("%.1f").c_str(),
                        neu.text("%.1f").c_str(), behalten.median / neu.median);
        }
    }
    std::printf("aim: one record well under a second, ten within a few seconds\n");
    return 0;
}

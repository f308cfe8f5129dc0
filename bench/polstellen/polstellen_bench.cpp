// What the pole records cost on a redraw: a sheet with a coordinate system and
// 10 "POL" records of tan(x) on [-8, 8] is replayed onto an image canvas,
// against evaluating the prepared tan(x) at as many
// points as the ten searches evaluate, one mode-1 call per point. The summary
// gives the ratio redraw / bare evaluation; 1.5 or less is the aim (the
// poles of a record are searched once and kept, so a redraw only draws
// them). Voll loads a full sheet file of pole records at the bound.
#include "analysis/AnalyseFenster.h"
#include "analysis/Polstellen.h"
#include "render/Ausgabeziele.h"
#include "render/Canvas.h"
#include "sheets/BlattNeuZeichnen.h"
#include "sheets/BlattZustand.h"
#include "sheets/Blattdatei.h"
#include "shell/Piepser.h"
#include "shell/ShellZustand.h"
#include "term/TermAuswerten.h"

#include <benchmark/benchmark.h>
#include "bestzeiten.h"
#include "benchblatt.h"

#include <QApplication>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kRecords = 10;
kx::BildCanvas* canvas = nullptr;
long long punkte = 0;  // points evaluated by the ten searches

void blattAufbauen()
{
    using namespace kx;
    BlattObjekte& t = kxbench::blattMitKoordinatensystem(canvas, 1 + kRecords);
    for (int i = 0; i < kRecords; ++i) {
        const int k = i + 2;
        t.setzen(1, k, 2, Zelle("POL"));
        t.setzen(1, k, 3, Zelle("tan(x)"));
        t.setzen(1, k, 4, Zelle(1));
        for (int f : {5, 6, 10, 11})
            t.setzen(1, k, f, Zelle(0));
        t.setzen(1, k, 7, Zelle(-8));
        t.setzen(1, k, 8, Zelle(8));
        t.setzen(1, k, 9, Zelle(1));
        t.setzen(1, k, 15, Zelle(200));
        t.setzen(1, k, 16, Zelle(0));
        t.setzen(1, k, 17, Zelle(0));
    }
}

void Neuzeichnen(benchmark::State& state)
{
    blattAufbauen();
    kxbench::blattNeuZeichnenMessen(state, canvas);
}
BENCHMARK(Neuzeichnen)->Unit(benchmark::kMicrosecond);

void Auswertung(benchmark::State& state)
{
    std::string term = "tan(x)";
    double x = -1000;
    kx::TermAuswerten(term, x, kx::Vorbereiten);
    std::string leer;
    const double schritt = 16.0 / double(punkte);
    for (auto _ : state) {
        for (long long i = 0; i < punkte; ++i) {
            x = -8 + schritt * double(i);
            const double v = kx::TermAuswerten(leer, x, kx::Auswerten);
            benchmark::DoNotOptimize(v);
        }
    }
}
BENCHMARK(Auswertung)->Unit(benchmark::kMicrosecond);

// A full sheet file: the axes and 499 pole records, each over the widest
// interval the scan's step bound admits; argument 0 of 1/x (within the bound
// of the evaluations: the sheet's budget refuses the file), argument 1 of
// sin(31.4159265358979*x), whose refinements pass the bound of the
// evaluations at the first record. Loading it, once (a search is kept
// after it is done).
void Voll(benchmark::State& state)
{
    std::vector<QString> zeilen = {QStringLiteral("500"), QStringLiteral("KS"), QString(), QStringLiteral("1"),
                                   QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"),
                                   QStringLiteral("0"), QStringLiteral("1")};
    zeilen.resize(size_t(kx::blattdateiFelder));
    auto pol = std::vector<QString>(std::size_t(kx::blattdateiFelder));
    pol[1] = QStringLiteral("POL");
    pol[2] = state.range(0) == 0 ? QStringLiteral("1/x") : QStringLiteral("sin(31.4159265358979*x)");
    pol[3] = QStringLiteral("1");
    pol[6] = QStringLiteral("-49999");
    pol[7] = QStringLiteral("49999");
    pol[8] = QStringLiteral("1");
    for (int k = 2; k <= 500; ++k)
        zeilen.insert(zeilen.end(), pol.begin(), pol.end());
    bool geladen = false;
    const long long vorher = kx::termZustand().auswertungen;
    for (auto _ : state) {
        kx::Blattliste liste;
        QString grund;
        geladen = kx::blattdateiPruefen(zeilen, liste, &grund);
    }
    state.counters["geladen"] = geladen;
    state.counters["auswertungen"] = double(kx::termZustand().auswertungen - vorher);
}
BENCHMARK(Voll)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    kx::BildCanvas bild;
    canvas = &bild;
    kx::setzePiepser([] {});
    kx::analyseFensterEintragen();
    kx::analyseArtenEintragen();

    std::string term = "tan(x)";
    const long long vorher = kx::termZustand().auswertungen;
    kx::PolstellenSuche(term, 1, 0, 0, -8, 8, 0, 0, 0, 0, 0, 0, 1);
    punkte = kRecords * (kx::termZustand().auswertungen - vorher);

    kxbench::Bestzeiten sammler;
    if (!kxbench::laufen(argc, argv, sammler))
        return 1;

    const double n = sammler.zeit("Neuzeichnen"), a = sammler.zeit("Auswertung");
    if (!std::isnan(n) && !std::isnan(a))
        std::printf("\n%lld points; redraw %.1f us, bare evaluation %.1f us, ratio %s (median [quartiles] of the "
                    "pairwise ratios; aim: 1.5 or less)\n",
                    punkte, n, a, sammler.verhaeltnis("Neuzeichnen", "", "Auswertung").text().c_str());
    return 0;
}

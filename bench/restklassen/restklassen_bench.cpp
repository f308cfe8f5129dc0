// What the window adds to the factorisation modulo m: x^8 + 4x + 1 modulo
// 31 has no factor, so every one of its 954304 candidates is divided out.
// The window's "&Berechnen" (the polynomial window open with the
// polynomial, progress off: reading the boxes, greying the buttons, letting
// events through about every 20 ms, appending to its result box) against
// the bare search function on the same coefficients. The summary gives both
// times, the candidates per second and the ratio window / bare search (aim:
// 1.2 or less).
//
// Run: bench_restklassen --benchmark_repetitions=9 --benchmark_enable_random_interleaving=true
#include "algebra/AlgebraFenster.h"
#include "algebra/Form60.h"
#include "algebra/Restklassenzerlegung.h"
#include "analysis/AnalyseFenster.h"
#include "analysis/Form45.h"
#include "sheets/BlattFenster.h"
#include "shell/Fensterregister.h"
#include "shell/ShellFenster.h"
#include "termui/TermFenster.h"

#include <benchmark/benchmark.h>
#include "bestzeiten.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <cmath>
#include <cstdio>

namespace {

const std::array<double, 10> kKoeffizienten = {1, 0, 0, 0, 0, 0, 0, 4, 1, 0};
constexpr int kGrad = 8;
constexpr double kModul = 31;
kx::Form60* fenster = nullptr;
long long kandidaten = 0;

void Fenster(benchmark::State& state)
{
    for (auto _ : state) {
        fenster->command(1)->click();
        state.PauseTiming();
        fenster->text3()->clear();
        state.ResumeTiming();
    }
}
BENCHMARK(Fenster)->Unit(benchmark::kMillisecond)->Iterations(2);

void Suche(benchmark::State& state)
{
    for (auto _ : state) {
        QString text;
        kx::Zerlegungsmelder melder;
        melder.ausgabe = [&text](const QString& t) { text += t; };
        const kx::Zerlegungslauf lauf = kx::restklassenZerlegen(kKoeffizienten, kGrad, kModul, melder);
        benchmark::DoNotOptimize(lauf.kandidaten);
        benchmark::DoNotOptimize(text.data());
    }
}
BENCHMARK(Suche)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    kx::shellFensterEintragen();
    kx::termFensterEintragen();
    kx::blattFensterEintragen();
    kx::analyseFensterEintragen();
    kx::analyseArtenEintragen();
    kx::algebraFensterEintragen();

    kx::Fensterregister& reg = kx::Fensterregister::instanz();
    auto* polynom = qobject_cast<kx::Form45*>(reg.aktivieren(QStringLiteral("Form45")));
    if (!polynom)
        return 1;
    polynom->text(14)->setText(QString::number(kGrad));
    for (int k = 0; k <= kGrad; ++k)
        polynom->text(4 + k)->setText(QString::number(kKoeffizienten[size_t(k)]));
    polynom->command(3)->click();
    fenster = reg.offenAls<kx::Form60>(QStringLiteral("Form60"));
    if (!fenster)
        return 1;
    fenster->text2()->setText(QString::number(kModul));
    fenster->check1()->setChecked(false);

    // The expected result first: no factor, every candidate tried.
    fenster->command(1)->click();
    const QString erwartet = QStringLiteral("mod 31: 1x^8+0x^7+0x^6+0x^5+0x^4+0x^3+0x^2+4x^1+1\n"
                                            " nicht zerlegbar in Z/( 31)\n");
    if (fenster->text3()->toPlainText() != erwartet || fenster->kandidaten() != 954304) {
        std::fprintf(stderr, "unexpected result (%lld candidates):\n%s", fenster->kandidaten(),
                     fenster->text3()->toPlainText().toLocal8Bit().constData());
        return 1;
    }
    kandidaten = fenster->kandidaten();
    fenster->text3()->clear();

    kxbench::Bestzeiten sammler;
    if (!kxbench::laufen(argc, argv, sammler))
        return 1;

    const double f = sammler.zeit("Fenster"), s = sammler.zeit("Suche");
    if (!std::isnan(f) && !std::isnan(s))
        std::printf("\n%lld candidates; window %.1f ms (%.2f million candidates/s), bare search %.1f ms "
                    "(%.2f million candidates/s), ratio %s (median [quartiles] of the pairwise ratios; aim: "
                    "1.2 or less)\n",
                    kandidaten, f, double(kandidaten) / f / 1e3, s, double(kandidaten) / s / 1e3,
                    sammler.verhaeltnis("Fenster", "", "Suche").text().c_str());
    return 0;
}

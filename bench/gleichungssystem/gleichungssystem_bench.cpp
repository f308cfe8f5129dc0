// What the systems window ("Gleichungssystem" > "mit 2 Variablen" >
// "beliebig") adds to its search: "&Berechnen" on the shown window from its
// start values (0; 0; 0,1), showing the point at the pace of the screen and
// letting the window's messages through, against the bare compass search of
// the same system with the same limits and no one watching. Two systems: a
// product and a sum, x·y = 6 and x + 2y = 7, found after some hundred
// passes, and a parabola with its tangent, y = x^2 + 1 and y = 2x, which
// runs to the limit of 10000 passes. The summary gives both times per
// system and the ratio window / bare search (aim: 1.5 or less). The times
// are wall-clock times: on a real display (QT_QPA_PLATFORM=xcb) painting
// costs the display server's time as well.
//
// Run: bench_gleichungssystem --benchmark_repetitions=9 --benchmark_enable_random_interleaving=true
#include "algebra/Fehlerquadratsumme.h"
#include "algebra/Form8.h"
#include "algebra/Gleichungsaufgaben.h"
#include "analysis/Kompasssuche.h"
#include "common/Zahlformat.h"
#include "common/Zahlschrift.h"

#include <benchmark/benchmark.h>
#include "bestzeiten.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

#include <cmath>
#include <cstdio>
#include <string>

namespace {

struct System {
    const char* name;
    const char* erste;
    const char* zweite;
    std::string vorlage; // the function of the system, as the window searches it
};
System systeme[] = {
    {"x*y=6, x+2y=7", "x*y=6", "x+2y=7", {}},
    {"y=x^2+1, y=2x", "y=x^2+1", "y=2x", {}},
};

// The window's start values and limits.
constexpr double kStartX = 0, kStartY = 0, kSchritt = 0.1;
const kx::Kompassgrenzen kGrenzen{
    .durchlaeufe = 10000, .verfeinerungen = 8, .aufloesung = 1e-6, .nachbarnFolgen = true};

kx::Form8* fenster = nullptr;

void gleichungenSetzen(const System& s)
{
    fenster->text(1)->setText(QString::fromUtf8(s.erste));
    fenster->text(2)->setText(QString::fromUtf8(s.zweite));
}

kx::Kompassstand bloss(const System& s)
{
    kx::Fehlerquadratsumme f(s.vorlage);
    return kx::kompassSuchen(f, kStartX, kStartY, kSchritt, false, kGrenzen);
}

void Fenster(benchmark::State& state)
{
    const System& s = systeme[state.range(0)];
    gleichungenSetzen(s);
    for (auto _ : state) {
        fenster->command(3)->click();
        benchmark::DoNotOptimize(fenster->durchlaeufe());
    }
}
BENCHMARK(Fenster)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->UseRealTime();

void Suche(benchmark::State& state)
{
    const System& s = systeme[state.range(0)];
    for (auto _ : state) {
        const kx::Kompassstand st = bloss(s);
        benchmark::DoNotOptimize(st.x);
    }
}
BENCHMARK(Suche)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    kx::Form8 f;
    fenster = &f;
    f.show();

    // The window finds what the bare search finds, after as many passes.
    for (System& s : systeme) {
        s.vorlage = kx::zweiersystemLesen(kx::gleichungLesen(QString::fromUtf8(s.erste), kx::lesarten::gleichungMitE).gleichung,
                                          kx::gleichungLesen(QString::fromUtf8(s.zweite), kx::lesarten::gleichungMitE)
                                              .gleichung)
                        .vorlage;
        gleichungenSetzen(s);
        f.command(3)->click();
        const kx::Kompassstand st = bloss(s);
        const QString x = kx::formatMuster(st.x, "####0.000000"), y = kx::formatMuster(st.y, "####0.000000");
        if (f.durchlaeufe() != st.durchlaeufe || f.text(6)->text() != x || f.text(7)->text() != y) {
            std::fprintf(stderr, "%s: the window shows (%s; %s) after %d passes, the bare search (%s; %s) after %d\n",
                         s.name, qPrintable(f.text(6)->text()), qPrintable(f.text(7)->text()), f.durchlaeufe(),
                         qPrintable(x), qPrintable(y), st.durchlaeufe);
            return 1;
        }
        std::printf("%s: (%s; %s) after %d passes, %d repaints of the boxes %s\n", s.name, qPrintable(x),
                    qPrintable(y), st.durchlaeufe, f.anzeigen(), qPrintable(f.label(8)->text()));
    }

    kxbench::Bestzeiten sammler;
    sammler.wandzeit("Fenster");
    sammler.wandzeit("Suche");
    if (!kxbench::laufen(argc, argv, sammler))
        return 1;

    std::printf("\n");
    for (int i = 0; i < 2; ++i) {
        const std::string a = std::to_string(i);
        const double fz = sammler.zeit("Fenster", a), sz = sammler.zeit("Suche", a);
        if (std::isnan(fz) || std::isnan(sz))
            continue;
        std::printf("%s: window %.1f ms, bare search %.1f ms, ratio %s (median [quartiles] of the pairwise "
                    "ratios; aim: 1.5 or less)\n",
                    systeme[i].name, fz, sz, sammler.verhaeltnis("Fenster", a, "Suche", a).text().c_str());
    }
    return 0;
}

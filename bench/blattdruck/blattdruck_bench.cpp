// What printing a sheet to a PDF file costs against redrawing the same sheet
// on screen, for the two kinds with the most pieces of a curve on a page:
// - an oblique 3D picture of x*y over [-5, 5] x [-5, 5] with the finest
//   steps the window takes at unit 1 (argument 0), and with steps 0.1
//   (argument 1);
// - a function series sin(n*x)/n with n from 1 to 10,000, the most members
//   a series takes (argument 2).
// Each printout goes through the printer canvas onto a PDF printer at the
// default quality; its file size is reported as the counter "pdf_bytes".
// The summary gives the printout's and the redraw's medians with quartiles
// and the ratio printout / redraw; a printout should take a few seconds at
// most (most of it goes into compressing the page), its PDF a few MB.
//
// Run: bench_blattdruck --benchmark_repetitions=9 --benchmark_enable_random_interleaving=true
#include "benchblatt.h"
#include "bestzeiten.h"

#include "curves/Funktionsreihe.h"
#include "graph3d/Hoehenbilder.h"
#include "render/Zeichenlauf.h"
#include "sheets/BlattObjekte.h"
#include "sheets/Druckauftrag.h"

#include <QApplication>
#include <QFileInfo>
#include <QPageSize>
#include <QPrinter>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

namespace {

kx::BildCanvas* canvas = nullptr;
QTemporaryDir* ordner = nullptr;

// The steps of the oblique pictures by argument: for argument 0 the finest
// (to 1 %) that the window takes on a plain sheet.
double schraegSchritt(int art)
{
    if (art != 0)
        return 0.1;
    double h = 1e-4;
    for (;;) {
        const auto n = kx::schraegbildProben(-5, 5, -5, 5, h, h, 1, 511);
        if (n && *n <= kx::schraegbildGrenze)
            return h;
        h *= 1.01;
    }
}

void blattAufbauen(int art)
{
    using namespace kx;
    BlattObjekte& t = kxbench::blattMitKoordinatensystem(canvas, 2);
    renderZustand().druck = Druckeinstellung{};
    Artregister::instanz().standardEintragen(Objektart::DDGRAF, dreiDGrafikWiedergeben);
    Artregister::instanz().standardEintragen(Objektart::FREIHE, funktionsreiheWiedergeben);
    auto zahlen = [&](int ab, std::initializer_list<double> werte) {
        int f = ab;
        for (double v : werte)
            t.setzen(1, 2, f++, Zelle(v));
    };
    if (art < 2) {
        const double h = schraegSchritt(art);
        t.setzen(1, 2, 2, Zelle("DDGRAF"));
        t.setzen(1, 2, 3, Zelle("x*y"));
        // Unit, shifts, sheet, size steps, x range, ratio, low colour and
        // colour steps (blue at the window's low height 1 to red at its high
        // height 10), the heights, y range, steps.
        zahlen(4, {1, 0, 0, 1, 0, 0, -5, 5, 1, 0, 0, 255, 255 / 9.0, 0, -255 / 9.0, 1, 10, -5, 5, h, h});
    } else {
        shellZustand().farbeParameterMin = Farbe{0, 0, 255};
        shellZustand().farbeParameterMax = Farbe{255, 0, 0};
        t.setzen(1, 2, 2, Zelle("FREIHE"));
        t.setzen(1, 2, 3, Zelle("sin(n*x)/n"));
        // Unit, shifts, sheet, size steps, n from 1 to 10000 in steps of 1,
        // ratio, the term again.
        zahlen(4, {1, 0, 0, 1, 0, 0, 1, 10000, 1, 1});
        t.setzen(1, 2, 14, Zelle("sin(n*x)/n"));
    }
}

// Prints sheet 1 into a PDF file; its size in bytes.
qint64 drucken(int lauf)
{
    using namespace kx;
    const QString pfad = ordner->filePath(QStringLiteral("blatt%1.pdf").arg(lauf));
    {
        auto drucker = std::make_unique<QPrinter>(QPrinter::HighResolution);
        drucker->setOutputFormat(QPrinter::PdfFormat);
        drucker->setPageSize(QPageSize(QPageSize::A4));
        drucker->setOutputFileName(pfad);
        std::unique_ptr<Canvas> c = druckerCanvas(std::move(drucker), Druckvorgaben{});
        if (!c)
            return -1;
        renderZustand().ziele.anmelden(ziel::drucker, c.get());
        BlattNeuZeichnen(1, Ausgabeart::Drucker);
        renderZustand().ziele.abmelden(c.get());
    }
    const qint64 groesse = QFileInfo(pfad).size();
    QFile::remove(pfad);
    return groesse;
}

void Druck(benchmark::State& state)
{
    blattAufbauen(int(state.range(0)));
    qint64 groesse = 0;
    int lauf = 0;
    for (auto _ : state)
        groesse = drucken(++lauf);
    state.counters["pdf_bytes"] = double(groesse);
}
BENCHMARK(Druck)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

void Bild(benchmark::State& state)
{
    blattAufbauen(int(state.range(0)));
    kxbench::blattNeuZeichnenMessen(state, canvas);
}
BENCHMARK(Bild)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    kx::BildCanvas bild;
    canvas = &bild;
    QTemporaryDir dir;
    ordner = &dir;

    kxbench::Bestzeiten sammler;
    sammler.wandzeit("Druck");
    sammler.wandzeit("Bild");
    if (!kxbench::laufen(argc, argv, sammler))
        return 1;
    const char* namen[] = {"oblique picture, finest steps", "oblique picture, steps 0.1",
                           "function series, n 1..10000"};
    for (int art = 0; art < 3; ++art) {
        const std::string a = std::to_string(art);
        std::printf("\n%s: printout %s ms, redraw %s ms, ratio %s\n", namen[art],
                    sammler.zeitStreuung("Druck", a).text("%.1f").c_str(),
                    sammler.zeitStreuung("Bild", a).text("%.1f").c_str(),
                    sammler.verhaeltnis("Druck", a, "Bild", a).text().c_str());
    }
    std::printf("(aim: a printout within a few seconds, its PDF a few MB)\n");
    return 0;
}

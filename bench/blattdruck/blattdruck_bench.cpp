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
// - a full sheet file (500 records) of each kind whose loops its numbers
//   size, every record at the bound of its own loop (arguments 0 to 5 of
//   Voll: parametric curve, integral area, envelope, sequence, function
//   series, oblique picture): loading it (the sheet's budget refuses it),
//   and the redraw, printout, TeX and SVG of the sheet that the budget
//   allows (two such records; Budget). The counters give whether the file
//   loaded and the bytes of each text. For the integral area and the
//   envelope, the redraw (BudgetBild), the SVG export and the printout
//   (BudgetAusgabe) of that sheet also alone.
//
// Run: bench_blattdruck --benchmark_repetitions=9 --benchmark_enable_random_interleaving=true
#include "benchblatt.h"
#include "bestzeiten.h"
#include "blattdrucken.h"

#include "Fensteranmeldung.h"
#include "graph3d/Hoehenbilder.h"
#include "render/Zeichenlauf.h"
#include "sheets/BlattObjekte.h"
#include "sheets/Blattdatei.h"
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
    alleArtenEintragen();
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
    const QString pfad = ordner->filePath(QStringLiteral("blatt%1.pdf").arg(lauf));
    const qint64 groesse = kxbench::blattAlsPdf(pfad);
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

// One record of each kind at the bound of its own loop, as the fields of a
// sheet file (field 1 is left empty).
std::vector<QString> grenzobjekt(int art)
{
    std::vector<QString> f(size_t(kx::blattdateiFelder) + 1);
    auto setzen = [&](std::initializer_list<std::pair<int, const char*>> werte) {
        for (const auto& [feld, text] : werte)
            f[size_t(feld)] = QString::fromUtf8(text);
    };
    setzen({{4, "1"}, {5, "0"}, {6, "0"}, {7, "1"}});
    switch (art) {
    case 0:
        setzen({{2, "PARA"}, {3, "3*cos(x)"}, {19, "3*sin(x)"}, {8, "0"}, {9, "1099,98"}, {10, "0,0011"},
                {11, "0"}, {12, "0"}, {13, "1"}, {15, "0"}, {16, "0"}, {17, "255"}});
        break;
    case 1:
        setzen({{2, "INTEGRAL"}, {3, "x^2/10"}, {7, "-8"}, {8, "8"}, {9, "0,0000161"}, {10, "0"}, {11, "0"},
                {12, "1"}, {13, "0"}});
        break;
    case 2:
        setzen({{2, "HULLE"}, {3, "x^2/8-5"}, {7, "-8"}, {8, "8"}, {9, "0,0000161"}, {10, "0"}, {11, "0"},
                {12, "1"}, {15, "128"}, {16, "128"}, {17, "128"}, {18, "255"}, {19, "0"}, {20, "0"}});
        break;
    case 3:
        setzen({{2, "FOLGE"}, {3, "1"}, {8, "1"}, {9, "10000"}, {10, "0"}, {11, "0"}, {12, "1"}, {15, "255"},
                {16, "0"}, {17, "0"}});
        break;
    case 4:
        setzen({{2, "FREIHE"}, {3, "sin(n*x)/n"}, {14, "sin(n*x)/n"}, {8, "0"}, {9, "0"}, {10, "1"},
                {11, "10000"}, {12, "1"}, {13, "1"}});
        break;
    default:
        // The trailer's fields 22 to 24 hold the y range's end and the steps.
        setzen({{2, "DDGRAF"}, {3, "x*y"}, {8, "0"}, {9, "0"}, {10, "-5"}, {11, "5"}, {12, "1"}, {13, "0"},
                {14, "0"}, {15, "255"}, {16, "28,3"}, {17, "0"}, {18, "-28,3"}, {19, "1"}, {20, "10"},
                {21, "-5"}});
        break;
    }
    return f;
}

// The lines of a sheet file: a plain coordinate system and anzahl - 1
// records of the kind at their bound.
std::vector<QString> grenzdatei(int art, int anzahl)
{
    std::vector<QString> ks(size_t(kx::blattdateiFelder) + 1);
    ks[1] = QString::number(anzahl);
    ks[2] = QStringLiteral("KS");
    for (int f : {4, 9})
        ks[size_t(f)] = QStringLiteral("1");
    for (int f : {5, 6, 7, 8})
        ks[size_t(f)] = QStringLiteral("0");
    std::vector<QString> zeilen(ks.begin() + 1, ks.end());
    const std::vector<QString> o = grenzobjekt(art);
    for (int k = 1; k < anzahl; ++k)
        zeilen.insert(zeilen.end(), o.begin() + 1, o.end());
    if (art == 5) {
        zeilen.push_back(kx::blattdateiZusatzKopf);
        for (int k = 0; k < anzahl; ++k)
            for (const char* w : {"", "", "", ""})
                zeilen.push_back(QString::fromUtf8(w));
        for (int k = 1; k < anzahl; ++k) {
            const size_t a = zeilen.size() - size_t(4 * (anzahl - k));
            zeilen[a] = QStringLiteral("5");
            zeilen[a + 1] = zeilen[a + 2] = kx::blattdateiZahl(schraegSchritt(0));
        }
    }
    return zeilen;
}

void Voll(benchmark::State& state)
{
    const std::vector<QString> zeilen = grenzdatei(int(state.range(0)), kx::BlattObjekte::maxObjekt);
    bool geladen = false;
    for (auto _ : state) {
        kx::Blattliste liste;
        QString grund;
        geladen = kx::blattdateiPruefen(zeilen, liste, &grund);
    }
    state.counters["geladen"] = geladen;
}
BENCHMARK(Voll)->DenseRange(0, 5)->Unit(benchmark::kMillisecond)->UseRealTime();

// Sheet 1 holds the sheet the budget allows of the kind art (the numbers of
// Voll); false, with the benchmark skipped, when it does not load.
bool budgetblattLaden(benchmark::State& state, int art)
{
    using namespace kx;
    kxbench::blattMitKoordinatensystem(canvas, 1);
    // Every kind with its renderer and its cost, as the program registers them.
    alleArtenEintragen();
    Blattliste liste;
    QString grund;
    if (!blattdateiPruefen(grenzdatei(art, 3), liste, &grund)) {
        state.SkipWithError("the sheet the budget allows does not load");
        return false;
    }
    blattlisteAnwenden(liste, 1, blattZustand());
    return true;
}

void Budget(benchmark::State& state)
{
    using namespace kx;
    if (!budgetblattLaden(state, int(state.range(0))))
        return;
    size_t tex = 0, svg = 0;
    qint64 pdf = 0;
    int lauf = 0;
    for (auto _ : state) {
        BlattNeuZeichnen(1, Ausgabeart::Bildschirm);
        pdf = drucken(++lauf);
        tex = blattTexAufbauen(1).size();
        svg = blattSvgAufbauen(1, 340, 15).size();
    }
    state.counters["pdf_bytes"] = double(pdf);
    state.counters["tex_bytes"] = double(tex);
    state.counters["svg_bytes"] = double(svg);
}
BENCHMARK(Budget)->DenseRange(0, 5)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// The redraw on the sheet's picture alone of the sheet the budget allows,
// for the kinds whose strips or tangents come far narrower than a pixel
// (argument: 1 integral area, 2 envelope). The values are kept from the
// first redraw, so each one times the painting.
void BudgetBild(benchmark::State& state)
{
    if (!budgetblattLaden(state, int(state.range(0))))
        return;
    kx::BlattNeuZeichnen(1, kx::Ausgabeart::Bildschirm);
    kxbench::blattNeuZeichnenMessen(state, canvas);
}
BENCHMARK(BudgetBild)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// The SVG export (second argument 0) and the printout to a PDF file (1)
// alone of the sheet the budget allows, for the kinds whose shapes come one
// per strip or tangent (first argument: 1 integral area, 2 envelope); the
// counter gives the bytes written.
void BudgetAusgabe(benchmark::State& state)
{
    using namespace kx;
    if (!budgetblattLaden(state, int(state.range(0))))
        return;
    double bytes = 0;
    int lauf = 0;
    for (auto _ : state)
        bytes = state.range(1) == 0 ? double(blattSvgAufbauen(1, 340, 15).size()) : double(drucken(++lauf));
    state.counters["bytes"] = bytes;
}
BENCHMARK(BudgetAusgabe)
    ->ArgsProduct({{1, 2}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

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
    sammler.wandzeit("BudgetBild");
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
    const char* budgetNamen[] = {"", "integral areas", "envelopes"};
    for (int art = 1; art <= 2; ++art)
        std::printf("redraw of the sheet of %s at the budget: %s ms\n", budgetNamen[art],
                    sammler.zeitStreuung("BudgetBild", std::to_string(art)).text("%.1f").c_str());
    return 0;
}

// What one frame of the VRML viewer costs: the program's graph scene of
// z = sin(x)*cos(y) with 70 x 70 cells (both surface grids, the box with
// its grids and labels), read back and drawn at 800 x 600 from the front,
// the model turned as by a drag. Against a plain loop in the same run that
// projects the same triangles (the cells and the two box faces) and the
// same line segments (the two surface grids and the box grids), fills and
// draws them with a depth test into a uint32_t buffer: the same work, less
// the painter's lighting, near-plane cuts, blending and the labels.
// The summary gives both times and the ratio painter / loop; aim: 3 or less.
#include "bestzeiten.h"

#include "graph3d/DreiDExport.h"
#include "graph3d/Hoehenfarbe.h"
#include "graph3d/Modellbauer.h"
#include "graph3d/vrml/VrmlBild.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int breite = 800, hoehe = 600;

struct Dreieck {
    QVector3D a, b, c;
    uint32_t farbe;
};
struct Strecke {
    QVector3D a, b;
    uint32_t farbe;
};

std::unique_ptr<vrml::VrmlMaler> maler;
vrml::Kamera kamera;
std::vector<Dreieck> dreiecke;
std::vector<Strecke> strecken;

uint32_t farbwert(const vrml::Farbe& f)
{
    auto k = [](float v) { return uint32_t(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f); };
    return 0xff000000u | k(f.r) << 16 | k(f.g) << 8 | k(f.b);
}

bool szeneBauen()
{
    kx::GitterEingaben g;
    g.eingabe = QStringLiteral("z = sin(x)*cos(y)");
    g.xmin = g.ymin = -7;
    g.xmax = g.ymax = 7;
    g.xSchritt = g.ySchritt = 0.2;
    g.zmin = -1;
    g.zmax = 1;
    kx::Streckenmodell m;
    kx::DGRAF(m, g, *kx::zweiVariablenTextLesen("sin(x)*cos(y)"), 99999);
    if (m.gitterSpalten != 70 || m.gitterZeilen != 70) {
        std::fprintf(stderr, "the grid has %d x %d cells, not 70 x 70\n", m.gitterSpalten, m.gitterZeilen);
        return false;
    }
    kx::VrmlGrafEinstellung e;
    e.tief = {0, 0, 255};
    e.hoch = {255, 0, 0};
    kx::Textsenke t;
    kx::VRMLGrafSzene(t, m, e);
    vrml::Leseergebnis r = vrml::szeneLesen(QByteArray::fromStdString(t.text()));
    if (!r.ok || r.szene.drehziele.empty()) {
        std::fprintf(stderr, "the scene does not read: line %d\n", r.fehler.zeile);
        return false;
    }
    maler = std::make_unique<vrml::VrmlMaler>(r.szene);
    kamera = vrml::kameraAus(r.szene.blickpunkte.at(0));
    // Turned as by a drag: the top towards the eye and a little to the side.
    const int ziel = r.szene.drehziele[0];
    const QQuaternion q = QQuaternion::fromAxisAndAngle(1, 0, 0, 30) * QQuaternion::fromAxisAndAngle(0, 1, 0, -30);
    maler->setzeDrehung(ziel, vrml::drehungAus(q));

    // The reference's triangles and segments in world space.
    const vrml::Szene& s = maler->szene();
    for (size_t gi = 0; gi < s.gruppen.size(); ++gi) {
        const QMatrix4x4 w = maler->weltMatrix(int(gi));
        for (const vrml::Form& f : s.gruppen[gi].formen) {
            const vrml::Geometrie& geo = f.geometrie;
            const uint32_t farbe = farbwert(geo.farben.empty() ? f.diffus : geo.farben[0]);
            std::vector<QVector3D> lauf;
            auto ende = [&] {
                if (geo.art == vrml::Geometrieart::Flaechen)
                    for (size_t k = 1; k + 1 < lauf.size(); ++k)
                        dreiecke.push_back({lauf[0], lauf[k], lauf[k + 1], farbe});
                if (geo.art == vrml::Geometrieart::Linien)
                    for (size_t k = 0; k + 1 < lauf.size(); ++k)
                        strecken.push_back({lauf[k], lauf[k + 1], farbe});
                lauf.clear();
            };
            for (int i : geo.koordIndex) {
                if (i < 0)
                    ende();
                else
                    lauf.push_back(w.map(geo.punkte.at(size_t(i))));
            }
            ende();
        }
    }
    return true;
}

// The plain loop: project, fill each triangle over its bounding box by edge
// functions with a depth test, draw each segment by steps with a depth test.
void referenz(std::vector<uint32_t>& farben, std::vector<float>& tiefen)
{
    std::fill(farben.begin(), farben.end(), 0xfffffff2u);
    std::fill(tiefen.begin(), tiefen.end(), 0.0f);
    QMatrix4x4 v;
    v.rotate(kamera.orientierung.conjugated());
    v.translate(-kamera.position);
    const float* m = v.constData();
    const float f = float(std::min(breite, hoehe)) / 2 / std::tan(kamera.sichtwinkel / 2);
    struct P {
        float x, y, z;
    };
    auto proj = [&](const QVector3D& p) {
        const float cx = m[0] * p.x() + m[4] * p.y() + m[8] * p.z() + m[12];
        const float cy = m[1] * p.x() + m[5] * p.y() + m[9] * p.z() + m[13];
        const float cz = m[2] * p.x() + m[6] * p.y() + m[10] * p.z() + m[14];
        const float iz = -1 / cz;
        return P{breite / 2.0f + f * cx * iz, hoehe / 2.0f - f * cy * iz, iz};
    };
    for (const Dreieck& d : dreiecke) {
        const P a = proj(d.a), b = proj(d.b), c = proj(d.c);
        const float flaeche = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
        if (flaeche == 0)
            continue;
        const float s = flaeche > 0 ? 1.0f : -1.0f;
        const int x0 = std::max(0, int(std::floor(std::min({a.x, b.x, c.x}))));
        const int x1 = std::min(breite - 1, int(std::ceil(std::max({a.x, b.x, c.x}))));
        const int y0 = std::max(0, int(std::floor(std::min({a.y, b.y, c.y}))));
        const int y1 = std::min(hoehe - 1, int(std::ceil(std::max({a.y, b.y, c.y}))));
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                const float px = float(x) + 0.5f, py = float(y) + 0.5f;
                const float w0 = s * ((c.x - b.x) * (py - b.y) - (c.y - b.y) * (px - b.x));
                const float w1 = s * ((a.x - c.x) * (py - c.y) - (a.y - c.y) * (px - c.x));
                const float w2 = s * ((b.x - a.x) * (py - a.y) - (b.y - a.y) * (px - a.x));
                if (w0 < 0 || w1 < 0 || w2 < 0)
                    continue;
                const float z = (w0 * a.z + w1 * b.z + w2 * c.z) / (s * flaeche);
                const size_t k = size_t(y) * breite + size_t(x);
                if (z > tiefen[k]) {
                    tiefen[k] = z;
                    farben[k] = d.farbe;
                }
            }
    }
    for (const Strecke& st : strecken) {
        const P a = proj(st.a), b = proj(st.b);
        const int n = std::max(1, int(std::ceil(std::max(std::abs(b.x - a.x), std::abs(b.y - a.y)))));
        for (int i = 0; i <= n; ++i) {
            const float t = float(i) / float(n);
            const int x = int(a.x + t * (b.x - a.x)), y = int(a.y + t * (b.y - a.y));
            if (unsigned(x) >= unsigned(breite) || unsigned(y) >= unsigned(hoehe))
                continue;
            const float z = (a.z + t * (b.z - a.z)) * 1.002f;
            const size_t k = size_t(y) * breite + size_t(x);
            if (z > tiefen[k]) {
                tiefen[k] = z;
                farben[k] = st.farbe;
            }
        }
    }
}

void Maler(benchmark::State& st)
{
    for (auto _ : st)
        benchmark::DoNotOptimize(maler->malen(kamera, QSize(breite, hoehe)));
}
BENCHMARK(Maler)->Unit(benchmark::kMillisecond);

void Referenz(benchmark::State& st)
{
    std::vector<uint32_t> farben(size_t(breite) * hoehe);
    std::vector<float> tiefen(size_t(breite) * hoehe);
    for (auto _ : st) {
        referenz(farben, tiefen);
        benchmark::DoNotOptimize(farben.data());
    }
}
BENCHMARK(Referenz)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv); // the labels' glyph outlines need the font system
    if (!szeneBauen())
        return 1;
    std::printf("%zu triangles, %zu line segments, %d x %d pixels\n", dreiecke.size(), strecken.size(), breite, hoehe);

    kxbench::Bestzeiten sammler;
    if (!kxbench::laufen(argc, argv, sammler))
        return 1;
    const double tm = sammler.zeit("Maler"), tr = sammler.zeit("Referenz");
    if (!std::isnan(tm) && !std::isnan(tr))
        std::printf("frame: painter %.2f ms, loop %.2f ms, ratio %s (aim: 3 or less)\n", tm, tr,
                    sammler.verhaeltnis("Maler", "", "Referenz").text().c_str());
    return 0;
}

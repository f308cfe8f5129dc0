#include "render/Geradensieb.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

using namespace kx;

namespace {

double abstandZurStrecke(QPointF p, QPointF a, QPointF b)
{
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    const double l2 = dx * dx + dy * dy;
    const double t = l2 == 0 ? 0 : std::clamp(((p.x() - a.x()) * dx + (p.y() - a.y()) * dy) / l2, 0.0, 1.0);
    return std::hypot(p.x() - a.x() - t * dx, p.y() - a.y() - t * dy);
}

// Exactly the same point (QPointF's == forgives relative differences of a
// trillionth, which far from the origin are whole steps of a chain).
bool gleich(QPointF a, QPointF b)
{
    return a.x() == b.x() && a.y() == b.y();
}

// What the sieve promises of any chain: its ends stay, the points kept are
// points of the chain in their order, and every point of the chain lies
// within the tolerance of the polyline kept, on the piece between the
// points kept before and after it.
void versprechenPruefen(const std::vector<QPointF>& zug, double toleranz, const std::vector<QPointF>& aus)
{
    if (zug.empty()) {
        EXPECT_TRUE(aus.empty());
        return;
    }
    ASSERT_FALSE(aus.empty());
    EXPECT_TRUE(gleich(aus.front(), zug.front()));
    EXPECT_TRUE(gleich(aus.back(), zug.back()));
    if (zug.size() == 1) {
        EXPECT_EQ(aus.size(), 1u);
        return;
    }
    ASSERT_GE(aus.size(), 2u);
    // Where each point kept stands in the chain: the first at the start,
    // the last at the end, the others each after the one before.
    std::vector<size_t> stelle(aus.size());
    stelle.back() = zug.size() - 1;
    for (size_t k = 1, i = 1; k + 1 < aus.size(); ++k) {
        while (i < zug.size() - 1 && !gleich(zug[i], aus[k]))
            ++i;
        ASSERT_LT(i, zug.size() - 1) << "point kept " << k << " is no point of the chain in its order";
        stelle[k] = i++;
    }
    for (size_t k = 0; k + 1 < aus.size(); ++k)
        for (size_t i = stelle[k]; i <= stelle[k + 1]; ++i)
            EXPECT_LE(abstandZurStrecke(zug[i], aus[k], aus[k + 1]), toleranz * (1 + 1e-12))
                << "point " << i << " (" << zug[i].x() << ", " << zug[i].y() << ")";
}

} // namespace

// Chains of the shapes a printed curve takes, each held to the promise, and
// to how few points its shape needs.
TEST(Geradensieb, BehaeltNurDieKnicke)
{
    struct Fall {
        std::string name;
        std::vector<QPointF> zug;
        size_t hoechstens;
    };
    std::vector<Fall> faelle;
    auto fall = [&](std::string name, size_t hoechstens, auto&& punkt, int n) {
        Fall f{std::move(name), {}, hoechstens};
        for (int i = 0; i < n; ++i)
            f.zug.push_back(punkt(i));
        faelle.push_back(std::move(f));
    };
    fall("straight", 2, [](int i) { return QPointF(15.0 * i, 0.37 * 15 * i); }, 500);
    // Whole steps, as the page's positions are: off the line by less than one.
    fall("straight, whole steps", 30, [](int i) { return QPointF(15.0 * i, std::floor(0.37 * 15 * i)); }, 500);
    fall("steep", 2, [](int i) { return QPointF(7.5 * i, -40.0 * i); }, 300);
    fall("corner", 3, [](int i) { return QPointF(15.0 * i, 15.0 * std::abs(i - 100)); }, 201);
    fall("sine", 200, [](int i) { return QPointF(15.0 * i, std::floor(450 * std::sin(i / 30.0))); }, 600);
    fall("back and forth", 4, [](int i) { return QPointF(15.0 * (i < 50 ? i : 100 - i), 0); }, 101);
    fall("spiral", 400,
         [](int i) { return QPointF(i * std::cos(i / 10.0), i * std::sin(i / 10.0)); }, 400);
    fall("one point", 1, [](int) { return QPointF(3, 4); }, 1);
    fall("a point twice", 2, [](int) { return QPointF(3, 4); }, 2);
    fall("standing still, then on", 2, [](int i) { return QPointF(i < 10 ? 0 : 15.0 * i, 0); }, 40);
    fall("within the tolerance only", 2, [](int i) { return QPointF(0.1 * i, 0.05 * (i % 3)); }, 9);
    // Far from the origin: steps of a hundred units of the last place, and
    // steps below it, where the chain stands still between jumps of 16.
    fall("sine far away", 200,
         [](int i) { return QPointF(1e15 + 15.0 * i, 1e15 + std::floor(450 * std::sin(i / 30.0))); }, 600);
    fall("steps below the last place", 2, [](int i) { return QPointF(1e17 + i, -1e17); }, 300);
    faelle.push_back({"empty", {}, 0});
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const std::vector<QPointF> aus = geradenSieben(f.zug, 1);
        versprechenPruefen(f.zug, 1, aus);
        EXPECT_LE(aus.size(), f.hoechstens);
    }
    // The back and forth chain keeps the point where it turns.
    const std::vector<QPointF> hin = geradenSieben(faelle[5].zug, 1);
    ASSERT_EQ(faelle[5].name, "back and forth");
    EXPECT_NE(std::find(hin.begin(), hin.end(), QPointF(750, 0)), hin.end());
}

// Random walks of every kind of step, the promise at tolerances from a
// hundredth to a hundred.
TEST(Geradensieb, ZufallswegeHaltenDasVersprechen)
{
    std::mt19937 zufall(20261215);
    std::uniform_real_distribution<double> schritt(-20, 20), richtung(-1, 1);
    for (double toleranz : {0.01, 1.0, 100.0})
        for (int weg = 0; weg < 200; ++weg) {
            std::vector<QPointF> zug;
            QPointF p(0, 0), drift(richtung(zufall) * 15, richtung(zufall) * 15);
            const int n = 1 + int(zufall() % 300);
            for (int i = 0; i < n; ++i) {
                zug.push_back(p);
                p += drift + QPointF(schritt(zufall), schritt(zufall)) * (weg % 4) / 3;
            }
            SCOPED_TRACE(std::to_string(toleranz) + " " + std::to_string(weg));
            versprechenPruefen(zug, toleranz, geradenSieben(zug, toleranz));
        }
}

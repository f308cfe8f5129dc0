/*
 * Converts a plane between point-and-two-directions form and Hesse normal form in a small window,
 * and passes the normal-form coefficients on to the construction kit. The arithmetic runs on
 * Rechenwert values, which carry their rounding, so the zero tests for parallel directions or for
 * c = 0 allow for it. The constructor builds twelve number boxes keyed by their control numbers:
 * 29..37 hold P, a and b row by row, and 10, 9, 11 and 38 hold x, y, z and d of the normal form.
 * The buttons call inHesse, inParameter and inBaukasten, which read and write only through texte_,
 * and every result goes through zahl.
 */
#include "models3d/BaukastenForm87.h"

#include "analysis/Werkzeugflaechen.h"
#include "common/Zahlformat.h"
#include "models3d/Baukasten.h"
#include "shell/Fensterhilfen.h"
#include "shell/Fensterregister.h"
#include "shell/Kleinfenster.h"
#include "shell/Zahlfeld.h"
#include "shell/Rueckfrage.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace kx {

namespace {

// Window width and height, in the same units as the control rectangles placed below.
constexpr int kForm87Breite = 7200, kForm87Hoehe = 3300;

// A value beyond the range of numbers (a point typed as 1E999) reads
// "nicht definiert"; a value within the rounding of its terms reads 0.
Ergebnistext zahl(const Rechenwert& v)
{
    if (!std::isfinite(v.mitte()))
        return {nichtDefiniertText(), {}};
    return ergebnisText(v, Ergebnismuster::schlicht());
}

// The typed direction divided by the power of two nearest its largest
// component in size (exact): the cross product of two such stays in range
// (1E200 times 1E200 would overflow, 1E-200 times 1E-200 vanish) and points
// the same way.
std::array<Rechenwert, 3> skaliert(const std::array<double, 3>& r)
{
    const double m = std::max({std::abs(r[0]), std::abs(r[1]), std::abs(r[2])});
    // Example: for (12, 3, 0) the largest size is 12, ilogb gives 3, k = 8 and the direction
    // becomes (1.5, 0.375, 0); a zero or non-finite largest component leaves k = 1.
    const Rechenwert k = Rechenwert::exakt(m > 0 && std::isfinite(m) ? std::ldexp(1.0, std::ilogb(m)) : 1.0);
    return {Rechenwert::eingabe(r[0]) / k, Rechenwert::eingabe(r[1]) / k, Rechenwert::eingabe(r[2]) / k};
}

} // namespace

std::optional<std::array<Rechenwert, 4>> hesseNormalform(const std::array<double, 3>& p,
                                                         const std::array<double, 3>& ru,
                                                         const std::array<double, 3>& rv)
{
    // Each direction is scaled on its own; this changes only the length of the cross product, and
    // that length is divided out below.
    const std::array<Rechenwert, 3> u = skaliert(ru), v = skaliert(rv);
    // A plane through the origin has d = 0, and one parallel to an axis a
    // normal coordinate 0, however the products rounded: their balls hold 0.
    const Rechenwert nx = u[1] * v[2] - u[2] * v[1];
    const Rechenwert ny = u[2] * v[0] - u[0] * v[2];
    const Rechenwert nz = u[0] * v[1] - u[1] * v[0];
    // The test is on the balls, so directions that are parallel only up to rounding count as
    // parallel too.
    if (nx.istNull() && ny.istNull() && nz.istNull())
        return std::nullopt;
    const Rechenwert l = hypot(nx, ny, nz);
    // A length whose ball reaches 0, or whose centre is infinite, gives no unit normal and thus no
    // equation.
    if (!l.positiv() || !std::isfinite(l.mitte()))
        return std::nullopt;
    const Rechenwert ex = nx / l, ey = ny / l, ez = nz / l;
    // d uses the point as typed, unscaled. Example: u = (1,0,0), v = (0,1,0), P = (0,0,2) give n =
    // (0,0,1), l = 1 and d = -2, so z - 2 = 0.
    const Rechenwert d = -(ex * Rechenwert::eingabe(p[0]) + ey * Rechenwert::eingabe(p[1]) +
                           ez * Rechenwert::eingabe(p[2]));
    return std::array<Rechenwert, 4>{ex, ey, ez, d};
}

Form87::Form87(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form87"));
    setWindowTitle(QStringLiteral("Umrechnen von Ebenengleichungen"));
    kleinfensterEinrichten(this, kForm87Breite, kForm87Hoehe);

    auto beschriftung = [this](const QString& t, int x, int y, int b) {
        auto* l = new QLabel(t, this);
        twipsRechteck(l, x, y + 30, b, 255);
    };
    auto box = [this](int n, int x, int y) {
        // The box is stored under its number, which is the key all three buttons read and write.
        auto* t = steuerelement<QLineEdit>(this, ("Text" + std::to_string(n)).c_str(), x, y, 1100, 285);
        texte_[n] = t;
    };
    const char* zeilen[3] = {"P =", "+ t", "+ u"};
    for (int i = 0; i < 3; ++i) {
        const int y = 120 + 360 * i;
        beschriftung(QString::fromLatin1(zeilen[i]), 120, y, 450);
        static const char* const vektoren[3] = {"P", "a", "b"};
        static const char* const achsen[3] = {" x", " y", " z"};
        for (int k = 0; k < 3; ++k) {
            // Row i and column k map to 29 + 3i + k, so P is 29..31, a is 32..34 and b is 35..37.
            box(29 + 3 * i + k, 600 + 1160 * k, y);
            alsZahlfeld(texte_[29 + 3 * i + k], QLatin1String(vektoren[i]) + QLatin1String(achsen[k]));
        }
    }
    const int yh = 1350;
    // From left to right the boxes are x, y, z and d, kept under 10, 9, 11 and 38.
    const std::pair<int, const char*> hesse[4] = {{10, "x +"}, {9, "y +"}, {11, "z +"}, {38, "= 0"}};
    for (int i = 0; i < 4; ++i) {
        box(hesse[i].first, 120 + 1700 * i, yh);
        static const char* const namen[4] = {"Normalform x", "Normalform y", "Normalform z", "Normalform d"};
        alsZahlfeld(texte_[hesse[i].first], QLatin1String(namen[i]));
        beschriftung(QString::fromLatin1(hesse[i].second), 1260 + 1700 * i, yh, 420);
    }
    label32_ = steuerelement<QLabel>(this, "Label32", 120, 1750, 6900, 285);
    auto knopf = [this](int n, const QString& t, int x, int y, int b) {
        auto* k = steuerelement<QPushButton>(this, ("Command" + std::to_string(n)).c_str(), x, y, b, 375);
        k->setText(t);
        knoepfe_[n] = k;
    };
    knopf(2, QStringLiteral("in Hessesche Normalform umwandeln"), 120, 2150, 3400);
    knopf(3, QStringLiteral("in Parameterform umwandeln"), 3640, 2150, 3400);
    knopf(1, QStringLiteral("in 3D Baukasten Kopieren"), 120, 2650, 3400);
    knopf(4, QStringLiteral("&Schließen"), 3640, 2650, 3400);
    connect(knoepfe_[2], &QPushButton::clicked, this, [this] { inHesse(); });
    connect(knoepfe_[3], &QPushButton::clicked, this, [this] { inParameter(); });
    connect(knoepfe_[1], &QPushButton::clicked, this, [this] { inBaukasten(); });
    connect(knoepfe_[4], &QPushButton::clicked, this, [this] { fensterSchliessen(this); });
}

void Form87::inHesse()
{
    // The boxes are read whole, an empty one as 0; one that holds no number
    // is named and nothing changes.
    std::array<std::array<double, 3>, 3> v{};
    // The first box that fails ends the method before anything is written, so the old results and
    // message stay.
    for (int i = 0; i < 3; ++i)
        for (int k = 0; k < 3; ++k)
            if (!zahlfeldLesen(this, texte_[29 + 3 * i + k], politik::leerIstNullBisUnendlich, v[size_t(i)][size_t(k)]))
                return;
    label32_->clear();
    const auto e = hesseNormalform(v[0], v[1], v[2]);
    if (!e) {
        label32_->setText(englischeOberflaeche() ? QStringLiteral("There is no correct equation!")
                                                 : QStringLiteral("Es liegt keine korrekte Gleichung vor!"));
        return;
    }
    ergebnisSetzen(texte_[10], zahl((*e)[0]));
    ergebnisSetzen(texte_[9], zahl((*e)[1]));
    ergebnisSetzen(texte_[11], zahl((*e)[2]));
    ergebnisSetzen(texte_[38], zahl((*e)[3]));
}

void Form87::inParameter()
{
    double ta = 0, tb = 0, tc = 0, td = 0;
    if (!zahlfeldLesen(this, texte_[10], politik::leerIstNullBisUnendlich, ta) || !zahlfeldLesen(this, texte_[9], politik::leerIstNullBisUnendlich, tb) ||
        !zahlfeldLesen(this, texte_[11], politik::leerIstNullBisUnendlich, tc) || !zahlfeldLesen(this, texte_[38], politik::leerIstNullBisUnendlich, td))
        return;
    const Rechenwert a = Rechenwert::eingabe(ta), b = Rechenwert::eingabe(tb), c = Rechenwert::eingabe(tc),
                     d = Rechenwert::eingabe(td);
    label32_->clear();
    const Ergebnistext null{QStringLiteral("0"), {}}, eins{QStringLiteral("1"), {}};
    auto setze = [this](int ab, const Ergebnistext& x, const Ergebnistext& y, const Ergebnistext& z) {
        ergebnisSetzen(texte_[ab], x);
        ergebnisSetzen(texte_[ab + 1], y);
        ergebnisSetzen(texte_[ab + 2], z);
    };
    // Solving for z: z = -(a x + b y + d) / c. Example: x + 2y + 4z - 8 = 0 gives P = (0,0,2) and
    // directions (1,0,-0.25) and (0,1,-0.5).
    if (!c.istNull()) {
        setze(29, null, null, zahl(-d / c));
        setze(32, eins, null, zahl(-a / c));
        setze(35, null, eins, zahl(-b / c));
        return;
    }
    // With c = 0 the plane is parallel to the z axis, so (0,0,1) is always one of its directions.
    setze(35, null, null, eins);
    if (b.istNull()) {
        // With b = 0 as well, the plane is x = -d/a, and (0,1,0) lies in it.
        setze(32, null, eins, null);
        if (a.istNull())
            label32_->setText(englischeOberflaeche() ? QStringLiteral("no equation of a plane!")
                                                     : QStringLiteral("keine Ebenengleichung!"));
        else
            setze(29, zahl(-d / a), null, null);
    } else {
        // The point is taken at x = 1. Example: x + y - 3 = 0 gives P = (1, 2, 0) and the
        // direction (1, -1, 0).
        setze(29, eins, zahl((-d - a) / b), null);
        setze(32, eins, zahl(-a / b), null);
    }
}

void Form87::inBaukasten()
{
    // The kit is loaded (without being shown) when it is closed.
    auto* kit = qobject_cast<baukasten*>(Fensterregister::instanz().laden(QStringLiteral("baukasten")));
    // The cast fails if the registry returns no window, or one that is not the kit; then nothing
    // is copied.
    if (!kit)
        return;
    // The results go over as they stand: x to box 68, y to 67, z to 66 and d to 65.
    ergebnisSetzen(kit->text(68), ergebnisLesen(texte_[10]));
    ergebnisSetzen(kit->text(67), ergebnisLesen(texte_[9]));
    ergebnisSetzen(kit->text(66), ergebnisLesen(texte_[11]));
    ergebnisSetzen(kit->text(65), ergebnisLesen(texte_[38]));
}

} // namespace kx

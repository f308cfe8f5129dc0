#include "analysis/Polynomnullstellen.h"

#include "common/Zahlformat.h"
#include "common/Zufall.h"
#include "sheets/BlattZustand.h"

#include <cmath>

namespace kx {

void Nullstellentabelle::leeren()
{
    for (QString& t : zeile1)
        t.clear();
    for (QString& t : zeile2)
        t.clear();
}

Nullstellentabelle& nullstellenTabelle()
{
    static Nullstellentabelle t;
    return t;
}

double PolynomRealteil(const Suchkoeffizienten& c, float r, double phi)
{
    double s = c[8];
    for (int k = 0; k <= 7; ++k)
        s += c[size_t(k)] * std::pow(double(r), 8 - k) * std::cos((8 - k) * phi);
    return s;
}

double PolynomImaginaerteil(const Suchkoeffizienten& c, float r, double phi)
{
    double s = 0;
    for (int k = 0; k <= 7; ++k)
        s += c[size_t(k)] * std::pow(double(r), 8 - k) * std::sin((8 - k) * phi);
    return s;
}

double PolynomAbweichung(const Suchkoeffizienten& c, float r, double phi)
{
    return std::fabs(PolynomRealteil(c, r, phi)) + std::fabs(PolynomImaginaerteil(c, r, phi));
}

QString ZahlAmPunktAusrichten(double x)
{
    QString t = std::round(x * 1e6) == 0 ? QStringLiteral("0.000000") : formatMuster(x, "0.000000", true);
    const qsizetype punkt = t.indexOf(QLatin1Char('.'));
    QString vor = t.left(punkt);
    // Sign and digits beyond four widen the field rather than lose digits.
    if (vor.size() < 4)
        vor = QString(4 - vor.size(), QLatin1Char(' ')) + vor;
    return vor + t.mid(punkt, 7);
}

namespace {

int vorzeichen(double v)
{
    return v > 0 ? 1 : v < 0 ? -1 : 0;
}

double horner(const std::vector<double>& a, int n, double x)
{
    double p = a[0];
    for (int k = 1; k <= n; ++k)
        p = p * x + a[size_t(k)];
    return p;
}

double vorzeichenwechselVerfeinern(const std::vector<double>& a, int n, double x, bool grob)
{
    double w = x - 0.25;
    x -= 0.5;
    double h = 0.1;
    for (int i = 0; i < 200; ++i) {
        const double y0 = horner(a, n, x);
        x += h;
        const double y1 = horner(a, n, x);
        if (grob) {
            if (std::fabs(y1) < 1e-25)
                break;
            if (vorzeichen(y0) != vorzeichen(y1)) {
                x -= h;
                h /= 10;
            }
            continue;
        }
        if (y1 == 0 || y0 == 0) {
            if (y1 == 0)
                w = x;
            if (y0 == 0)
                w = x - h;
            break;
        }
        if (vorzeichen(y0) != vorzeichen(y1)) {
            x -= h;
            h /= 10;
            w = x;
            if (h < 1e-99)
                break;
        }
    }
    return grob ? x : w;
}

// The lowest point of |p| near the sample x: steps of 0.01 to either side,
// a tenth of the step when neither side is lower.
double beruehrpunktVerfeinern(const std::vector<double>& a, int n, double x)
{
    double y = std::fabs(horner(a, n, x));
    double h = 0.01;
    for (int i = 0; i < 200 && y >= 1e-9; ++i) {
        const double rechts = std::fabs(horner(a, n, x + h));
        if (rechts < y) {
            x += h;
            y = rechts;
            continue;
        }
        const double links = std::fabs(horner(a, n, x - h));
        if (links < y) {
            x -= h;
            y = links;
            continue;
        }
        h /= 10;
        if (x + h == x)
            break;
    }
    return x;
}

// Whether p is 0 at w within what rounding leaves of its terms there: the
// lowest point of |p| is a zero only then, and a plateau above the axis
// (x² + 0.05 at 0) is none.
bool istNullstelle(const std::vector<double>& a, int n, double w)
{
    double betrag = 0;
    for (int k = 0; k <= n; ++k)
        betrag = betrag * std::fabs(w) + std::fabs(a[size_t(k)]);
    return std::fabs(horner(a, n, w)) <= std::max(1e-9, 1e-11 * betrag);
}

// Descent from (r, phi) with the step 0.1.
void abstieg(const Suchkoeffizienten& c, float& r, double& phi)
{
    double h = 0.1;
    for (int k = 1; k <= 200; ++k) {
        const double f0 = PolynomAbweichung(c, r, phi);
        if (PolynomAbweichung(c, r, phi + h) < f0)
            phi += h;
        else if (PolynomAbweichung(c, r, phi - h) < f0)
            phi -= h;
        else if (PolynomAbweichung(c, float(r + h), phi) < f0)
            r = float(r + h);
        else if (PolynomAbweichung(c, float(r - h), phi) < f0)
            r = float(r - h);
        else {
            h /= 10;
            if (h < 1e-10)
                break;
        }
    }
}

// The scan from -R to R, R already the bound of this pass.
bool ReelleNullstelleSuchenIn(const std::vector<double>& a, int n, double R, const Suchvariante& v, double& w,
                              Fundart& art)
{
    const long long schritte = static_cast<long long>(2 * R / 0.1) + 2;
    double x = -R;
    double vorher = vorzeichen(horner(a, n, -R));
    double s1 = 0, s2 = 0, s3 = 0;
    for (long long i = 0; i <= schritte && x <= R; ++i, x += 0.1) {
        const double y = horner(a, n, x);
        if (vorzeichen(y) != vorzeichen(vorher)) {
            w = vorzeichenwechselVerfeinern(a, n, x, v.grob);
            art = Fundart::Vorzeichenwechsel;
            return true;
        }
        // Every lowest sample of |p| between higher ones is looked at closely,
        // however far above the axis it lies (a double zero between two
        // samples can leave both well above it); it is a touching point only
        // when p is 0 there.
        if (x > -R + 0.3 && std::fabs(s2) < std::fabs(s3) && std::fabs(s2) < std::fabs(s1)) {
            const double kandidat = beruehrpunktVerfeinern(a, n, x - 0.2);
            if (istNullstelle(a, n, kandidat)) {
                w = kandidat;
                art = Fundart::Beruehrpunkt;
                return true;
            }
        }
        s3 = s2;
        s2 = s1;
        s1 = y;
        vorher = y;
    }
    return false;
}

double scanSchranke(const std::vector<double>& a, int n, double R)
{
    double m = R;
    for (int i = 0; i <= n; ++i)
        m = std::max(m, std::fabs(a[size_t(i)]));
    return m / std::fabs(a[0]) + 1.1;
}

} // namespace

bool ReelleNullstelleSuchen(const std::vector<double>& a, int n, double& R, const Suchvariante& v, double& w,
                            Fundart& art)
{
    R = scanSchranke(a, n, R);
    return ReelleNullstelleSuchenIn(a, n, R, v, w, art);
}

bool KomplexesPaarSuchen(const Suchkoeffizienten& c, float& r, double& phi)
{
    r = 1;
    phi = 1;
    for (int versuch = 0; versuch <= komplexNeustarts; ++versuch) {
        if (versuch > 0) {
            r = float(5 * zufallszahl());
            phi = 6.28 * zufallszahl();
        }
        abstieg(c, r, phi);
        if (!(PolynomAbweichung(c, r, phi) > 0.001) && std::fabs(r) >= 0.0001)
            return true;
    }
    return false;
}

namespace {

// A pass scans from -R to R in steps of 0.1 as long as that takes no more
// steps than these.
constexpr double reelleScanSchritte = 1e6;

// The scaled bound of a pass whose own bound is too wide to be scanned in
// steps of 0.1: the scan then runs over p(s·t) / s^n, whose real zeros all
// lie within this bound, in steps of 0.1 in t.
constexpr double skalierteSchranke = 20000;

// One pass of the real scan over a polynomial whose bound R would take more
// than reelleScanSchritte steps: every real zero of a (leading coefficient
// 1) lies within 2·max |a_k|^(1/k) (for the constant, |a_n / 2|^(1/n)), so
// the scan runs over p(s·t) / s^n with s chosen to bring that bound to
// skalierteSchranke, and its zero is s times the one found there.
bool skaliertScannen(const std::vector<double>& a, int n, const Suchvariante& v, double& w, Fundart& art)
{
    double h = 0;
    for (int k = 1; k <= n; ++k) {
        const double c = k == n ? std::fabs(a[size_t(k)]) / 2 : std::fabs(a[size_t(k)]);
        h = std::max(h, std::pow(c, 1.0 / k));
    }
    // h is at most a root of a finite number; 2h may not be.
    const double s = std::max(1.0, h / (skalierteSchranke / 2));
    std::vector<double> b(a.begin(), a.begin() + n + 1);
    for (int k = 1; k <= n; ++k)
        for (int i = 0; i < k; ++i)
            b[size_t(k)] /= s;
    const double R = 2 * h / s + 1.1;
    double t = 0;
    if (!ReelleNullstelleSuchenIn(b, n, R, v, t, art))
        return false;
    w = t * s;
    return true;
}

// The search again on p(s·z) / s^m, whose zeros lie near the unit circle:
// the descent walks r in steps of at most 0.1 from r < 5 and cannot reach
// a zero far from it (x² + 10000 at ±100i).
bool skaliertSuchen(const Suchkoeffizienten& c, int m, float& r, double& phi)
{
    double s = 0;
    for (int k = 1; k <= m; ++k)
        s = std::max(s, std::pow(std::fabs(c[size_t(8 - m + k)]), 1.0 / k));
    if (!(s > 0) || !std::isfinite(s))
        return false;
    Suchkoeffizienten skaliert{};
    double faktor = 1;
    for (int k = 0; k <= m; ++k) {
        skaliert[size_t(8 - m + k)] = c[size_t(8 - m + k)] / faktor;
        faktor *= s;
    }
    float rs = 1;
    if (!KomplexesPaarSuchen(skaliert, rs, phi))
        return false;
    r = float(double(rs) * s);
    return true;
}

} // namespace

Suchende polynomZerlegen(std::vector<double>& a, int& n, const Suchvariante& v,
                         const std::function<void(double w, Fundart art)>& reell,
                         const std::function<void(float r, double phi)>& komplex)
{
    if (a.size() < 21)
        a.resize(21, 0.0);
    n = std::min(n, 20);
    // A leading coefficient 0 lowers the degree.
    while (n > 0 && a[0] == 0) {
        a.erase(a.begin());
        a.push_back(0);
        --n;
    }
    if (n <= 0 || a[0] == 0)
        return Suchende::Fertig;
    if (a[0] != 1) {
        for (int i = n; i >= 0; --i)
            a[size_t(i)] /= a[0];
    }

    const int gradAnfang = n;
    int gefunden = 0;
    double R = 0;
    while (gefunden < gradAnfang) {
        const std::vector<double> kopie(a.begin(), a.begin() + n + 1);
        // A coefficient that is no number (an endless leading one divided
        // into the others) is refused like an endless one.
        double m = R;
        bool endlich = true;
        for (int i = 0; i <= n; ++i) {
            endlich = endlich && std::isfinite(a[size_t(i)]);
            m = std::max(m, std::fabs(a[size_t(i)]));
        }
        if (!endlich || !std::isfinite(m))
            return Suchende::Ausserhalb;
        double w = 0;
        Fundart art = Fundart::Vorzeichenwechsel;
        // A bound too wide for steps of 0.1 is scanned on the polynomial
        // scaled to a narrower one; either way every real zero is looked for.
        if (2 * scanSchranke(a, n, R) / 0.1 <= reelleScanSchritte) {
            if (!ReelleNullstelleSuchen(a, n, R, v, w, art))
                break;
        } else if (!skaliertScannen(a, n, v, w, art)) {
            break;
        }
        if (reell)
            reell(w, art);
        a[0] = 1;
        for (int k = 1; k <= n - 1; ++k)
            a[size_t(k)] = a[size_t(k - 1)] * w + kopie[size_t(k)];
        --n;
        ++gefunden;
    }

    int m = n;
    int komplexGefunden = 0;
    while (komplexGefunden < n) {
        if (m > 8 || m < 2)
            return Suchende::KeineKonvergenz;
        const std::vector<double> kopie(a.begin(), a.begin() + 11);
        Suchkoeffizienten c{};
        for (int i = 0; i <= m; ++i)
            c[size_t(8 - i)] = a[size_t(m - i)];
        float r = 1;
        double phi = 1;
        if (!KomplexesPaarSuchen(c, r, phi) && !skaliertSuchen(c, m, r, phi))
            return Suchende::KeineKonvergenz;
        if (komplex)
            komplex(r, phi);
        const double re = r * std::cos(phi);
        const double im = r * std::sin(phi);
        const double p = -2 * re;
        const double q = re * re + im * im;
        std::vector<double> b(size_t(m) + 1, 0.0);
        b[0] = 1;
        b[1] = kopie[1] - p;
        for (int i = 2; i <= m; ++i)
            b[size_t(i)] = kopie[size_t(i)] - p * b[size_t(i - 1)] - q * b[size_t(i - 2)];
        for (int i = 0; i <= m; ++i)
            a[size_t(i)] = b[size_t(i)];
        m -= 2;
        for (int i = m + 1; i <= 10; ++i)
            a[size_t(i)] = 0;
        komplexGefunden += 2;
    }
    return Suchende::Fertig;
}

namespace {

QString suchendeText(Suchende e, const QString& keineKonvergenz)
{
    switch (e) {
    case Suchende::Ausserhalb: return zahlZuGrossText();
    case Suchende::KeineKonvergenz: return keineKonvergenz;
    case Suchende::Fertig: break;
    }
    return {};
}

const QString pm = QString(QChar(0x00B1));

} // namespace

std::vector<QString> PolynomNullstellenBerechnen(std::vector<double>& a, int& n, int modus)
{
    std::vector<QString> zeilen;
    Nullstellentabelle& tab = nullstellenTabelle();
    int cursor = 1;
    auto eintragen = [&](double w) {
        // A zero reached from below reads 0,000, not -0,000.
        const QString t = formatMuster(rundetZuNull(w, 3) ? 0.0 : w, "###0.000");
        if (cursor > 1 && tab.zeile1[size_t(cursor - 2)] == t) {
            QString& v = tab.zeile1[size_t(cursor - 1)];
            v = QString::number(v.toInt() + 1);
        } else if (cursor + 1 <= 20) {
            tab.zeile1[size_t(cursor)] = t;
            tab.zeile1[size_t(cursor + 1)] = QStringLiteral("1");
            cursor += 2;
        }
    };
    auto reell = [&](double w, Fundart) {
        if (modus == 1)
            zeilen.push_back(ZahlAmPunktAusrichten(w));
        else if (modus == 2)
            eintragen(w);
    };
    auto komplex = [&](float r, double phi) {
        if (modus == 1)
            zeilen.push_back(ZahlAmPunktAusrichten(r * std::cos(phi)) + QLatin1Char(' ') + pm + QLatin1Char(' ')
                             + ZahlAmPunktAusrichten(r * std::sin(phi)) + QStringLiteral(" i"));
        // A pair whose imaginary part is 0 at the table's three decimals is
        // a double real zero there: what is left of a triple zero once the
        // scan has divided one out lies a rounding apart from the axis.
        if (modus == 2 && std::fabs(r * std::sin(phi)) < 0.0005) {
            eintragen(r * std::cos(phi));
            eintragen(r * std::cos(phi));
        }
    };
    const Suchende e = polynomZerlegen(a, n, nullstellenVariante, reell, komplex);
    // The table of mode 2 holds real zeros only: a complex pair not found
    // leaves it whole, a search refused leaves it empty, and its message
    // keeps the empty table from reading as "no zeros".
    if ((modus == 1 && e != Suchende::Fertig) || (modus == 2 && e == Suchende::Ausserhalb))
        zeilen.push_back(suchendeText(e, QStringLiteral("Keine Konvergenz")));
    return zeilen;
}

std::vector<QString> PolynomZerlegenR(std::vector<double>& a, int& n)
{
    if (a.size() < 21)
        a.resize(21, 0.0);
    const std::vector<double> gesichert = a;
    const int gradGesichert = n;
    std::vector<QString> zeilen;
    auto reell = [&](double w, Fundart) {
        zeilen.push_back(QStringLiteral("(x ") + (w <= 0 ? QLatin1Char('+') : QLatin1Char('-'))
                         + ZahlAmPunktAusrichten(std::fabs(w)) + QLatin1Char(')'));
    };
    auto komplex = [&](float r, double phi) {
        const double c = std::cos(phi);
        const float rr = r * r;
        zeilen.push_back(QString::fromUtf8("(x\u00B2") + (c > 0 ? QLatin1Char('-') : QLatin1Char('+'))
                         + ZahlAmPunktAusrichten(std::fabs(2 * r * c)) + QStringLiteral("x+")
                         + ZahlAmPunktAusrichten(rr) + QLatin1Char(')'));
    };
    const Suchende e = polynomZerlegen(a, n, zerlegungsVariante, reell, komplex);
    if (e != Suchende::Fertig)
        zeilen.push_back(suchendeText(e, QStringLiteral("Keine Konvergenz")));
    a = gesichert;
    n = gradGesichert;
    return zeilen;
}

namespace {

// A factor of the Z factorisation: x + c1 or x² + c1 x + c2.
struct Faktor {
    bool quadratisch = false;
    double c1 = 0;
    double c2 = 0;
};

double vierStellen(double c, double null)
{
    return std::fabs(c) < null ? 0.0 : std::round(c * 1e4) / 1e4;
}

bool ganz(double t)
{
    return t == std::floor(t);
}

QString ohneBlanks(QString t)
{
    t.remove(QLatin1Char(' '));
    return t;
}

QString zt(double v)
{
    return QString::fromStdString(zahlText(v));
}

} // namespace

QString PolynomZerlegenZ(std::vector<double>& a, int& n)
{
    if (a.size() < 21)
        a.resize(21, 0.0);
    const std::vector<double> gesichert = a;
    const int gradGesichert = n;
    auto zurueck = [&](const QString& t) {
        a = gesichert;
        n = gradGesichert;
        return t;
    };
    if (a[0] != 1)
        return zurueck(QStringLiteral(" Neueingabe mit ao = 1"));
    for (int i = 1; i <= n && i < 21; ++i)
        if (a[size_t(i)] != std::floor(a[size_t(i)]))
            return zurueck(QStringLiteral(" Koeffizienten sind nicht ganzzahlig - Polynom normieren!"));

    QString text;
    std::vector<Faktor> liste;
    auto reell = [&](double w, Fundart art) {
        // A whole touching point is written at once; one that is not whole
        // (±√2 of (x² - 2)²) waits in the list for its partners like any
        // other zero.
        const double zahl = std::fabs(w) < 0.001 ? 0.0 : std::round(w * 1e4) / 1e4;
        if (art == Fundart::Beruehrpunkt && ganz(zahl)) {
            text += ohneBlanks(QStringLiteral("(x") + (w > 0 ? QLatin1Char('-') : QLatin1Char('+'))
                               + zt(std::fabs(zahl)) + QLatin1Char(')'));
        } else if (liste.size() < 20) {
            liste.push_back({false, -w, 0});
        }
    };
    auto komplex = [&](float r, double phi) {
        if (liste.size() < 20)
            liste.push_back({true, -2 * r * std::cos(phi), double(float(r * r))});
    };
    if (polynomZerlegen(a, n, zerlegungsVariante, reell, komplex) != Suchende::Fertig)
        return zurueck(text + QStringLiteral("Faktor nicht gefunden"));

    // The stored factors that are whole by themselves.
    const bool warenFaktoren = !liste.empty();
    for (size_t i = 0; i < liste.size();) {
        const Faktor& f = liste[i];
        const double t1 = vierStellen(f.c1, 0.001);
        const double t2 = vierStellen(f.c2, 0.001);
        if (!ganz(t1) || !ganz(t2)) {
            ++i;
            continue;
        }
        if (f.quadratisch)
            text += ohneBlanks(QString::fromUtf8("(x\u00B2") + (f.c1 > 0 ? QLatin1Char('+') : QLatin1Char('-'))
                               + zt(std::fabs(t1)) + QLatin1Char('x') + (f.c2 > 0 ? QLatin1Char('+') : QLatin1Char('-'))
                               + zt(std::fabs(t2)) + QLatin1Char(')'));
        else
            text += ohneBlanks(QStringLiteral("(x") + (f.c1 > 0 ? QLatin1Char('+') : QLatin1Char('-'))
                               + zt(std::fabs(t1)) + QLatin1Char(')'));
        liste.erase(liste.begin() + std::ptrdiff_t(i));
    }
    if (warenFaktoren && liste.empty())
        return zurueck(text);

    // Products of two, three and more of the remaining factors.
    for (;;) {
        const size_t N = liste.size();
        bool gefunden = false;
        for (size_t k = 2; k <= N && !gefunden; ++k) {
            std::vector<size_t> wahl(k);
            for (size_t i = 0; i < k; ++i)
                wahl[i] = i;
            for (;;) {
                std::vector<double> b{1.0};
                for (size_t j = 0; j < k; ++j) {
                    const Faktor& f = liste[wahl[j]];
                    const size_t d = b.size() - 1;
                    std::vector<double> neu(d + (f.quadratisch ? 3 : 2), 0.0);
                    for (size_t i = 0; i < neu.size(); ++i) {
                        double v = i <= d ? b[i] : 0.0;
                        if (i >= 1 && i - 1 <= d)
                            v += f.c1 * b[i - 1];
                        if (f.quadratisch && i >= 2 && i - 2 <= d)
                            v += f.c2 * b[i - 2];
                        neu[i] = v;
                    }
                    b = std::move(neu);
                }
                const size_t d = b.size() - 1;
                bool alleGanz = true;
                for (size_t i = 1; i <= d; ++i)
                    alleGanz = alleGanz && ganz(vierStellen(b[i], 0.0001));
                if (alleGanz) {
                    QString t = QStringLiteral("(");
                    for (size_t i = 0; i < d; ++i) {
                        const double c = b[i + 1];
                        const double zwei = std::fabs(c) < 0.0001 ? 0.0 : std::round(std::fabs(c) * 100) / 100;
                        t += QStringLiteral("x^") + zt(double(d - i)) + (c > 0 ? QLatin1Char('+') : QLatin1Char('-'))
                             + zt(zwei);
                    }
                    text += ohneBlanks(t + QLatin1Char(')'));
                    for (size_t j = k; j-- > 0;)
                        liste.erase(liste.begin() + std::ptrdiff_t(wahl[j]));
                    gefunden = true;
                    break;
                }
                // The next combination in lexicographic order.
                size_t i = k;
                while (i-- > 0 && wahl[i] == N - k + i) {
                }
                if (i == size_t(-1))
                    break;
                ++wahl[i];
                for (size_t j = i + 1; j < k; ++j)
                    wahl[j] = wahl[j - 1] + 1;
            }
        }
        if (!gefunden)
            return zurueck(text + QStringLiteral("Faktor nicht gefunden"));
        if (liste.empty())
            return zurueck(text);
    }
}

} // namespace kx

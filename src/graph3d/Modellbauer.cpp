#include "graph3d/Modellbauer.h"
#include "analysis/Eingabeterm.h"
#include "shell/Zahlfeld.h"

#include "common/Cp1252.h"
#include "graph3d/Hoehenbilder.h"
#include "graph3d/Hoehenfarbe.h"
#include "sheets/BlattZustand.h"
#include "term/TermAuswerten.h"
#include "termui/Eingabeleiste.h"
#include "common/Oberflaechensprache.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QWidget>

#include <cmath>
#include <complex>
#include <limits>

namespace kx {

namespace {

// The values of a counting loop from von while not past bis + rand, by
// repeated addition of schritt (a negative step counts down), at most
// grenze of them: a loop that the step never ends stops there.
std::vector<double> zaehlwerte(double von, double bis, double schritt, double rand, int grenze)
{
    std::vector<double> v;
    for (double w = von; int(v.size()) < grenze; w += schritt) {
        if (schritt >= 0 ? !(w <= bis + rand) : !(w >= bis + rand))
            break;
        v.push_back(w);
    }
    return v;
}

void gitterBauen(Streckenmodell& m, const GitterEingaben& e, Hoehenfunktion& h, const QString& art,
                 int hoechstzahl)
{
    m.modellArt = art;
    m.farbZmin = e.zmin;
    m.farbZmax = e.zmax;
    m.gitterXmin = e.xmin;
    m.gitterXmax = e.xmax;
    m.gitterYmin = e.ymin;
    m.gitterYmax = e.ymax;
    m.gitterZeilen = gitterSchritte(e.ymin, e.ymax, e.ySchritt);
    m.gitterSpalten = gitterSchritte(e.xmin, e.xmax, e.xSchritt);
    // The fill joins segment i with segment i + gitterSpalten, so the shape
    // names the segments a row and a column really get. The loops let in a
    // tenth of a step more than the shape's Int(0.0003 + range / step): -8 to
    // 8 in steps of 1.61 builds ten segments a row, not nine.
    auto gebaut = [hoechstzahl](double von, double bis, double schritt, int& form) {
        const size_t n = zaehlwerte(von + schritt, bis, schritt, schritt / 10, hoechstzahl).size();
        if (form >= 0 && n < size_t(hoechstzahl))
            form = int(n);
    };
    gebaut(e.xmin, e.xmax, e.xSchritt, m.gitterSpalten);
    gebaut(e.ymin, e.ymax, e.ySchritt, m.gitterZeilen);
    m.gitterZellen = (long long)m.gitterZeilen * m.gitterSpalten;
    m.strecken.clear();
    m.versatzpunkte.clear();
    const Farbschritt fs = farbSchritt(e.tief, e.hoch, e.zmin, e.zmax);

    // One pass: lines at the outer values, segments between the inner value
    // less one step and the inner value.
    auto pass = [&](bool zeilen) {
        const double schritt = zeilen ? e.xSchritt : e.ySchritt;
        const double aussenSchritt = zeilen ? e.ySchritt : e.xSchritt;
        const std::vector<double> aussen =
            !zeilen            ? zaehlwerte(e.xmin, e.xmax, aussenSchritt, aussenSchritt / 10, hoechstzahl + 1)
            : e.zeilenVonOben ? zaehlwerte(e.ymax, e.ymin, -aussenSchritt, -aussenSchritt / 10, hoechstzahl + 1)
                              : zaehlwerte(e.ymin, e.ymax, aussenSchritt, aussenSchritt / 10, hoechstzahl + 1);
        const std::vector<double> innen =
            zeilen ? zaehlwerte(e.xmin + schritt, e.xmax, schritt, schritt / 10, hoechstzahl)
                   : zaehlwerte(e.ymin + schritt, e.ymax, schritt, schritt / 10, hoechstzahl);
        std::vector<double> vorher(innen.size()), wert(innen.size());
        for (double a : aussen) {
            if (m.anzahlStrecken() >= hoechstzahl || innen.empty())
                return;
            for (size_t i = 0; i < innen.size(); ++i) {
                vorher[i] = innen[i] - schritt;
                wert[i] = innen[i];
            }
            h.linie(zeilen, a);
            h.werte(vorher);
            h.werte(wert);
            for (size_t i = 0; i < innen.size(); ++i) {
                if (m.anzahlStrecken() >= hoechstzahl)
                    return;
                const Farbe f = Hoehenfarbe(wert[i], e.zmin, e.tief, fs);
                const double c = innen[i] - schritt;
                if (zeilen)
                    m.anhaengen({c, a, vorher[i]}, {innen[i], a, wert[i]}, f.r, f.g, f.b);
                else
                    m.anhaengen({a, c, vorher[i]}, {a, innen[i], wert[i]}, f.r, f.g, f.b);
            }
        }
    };
    pass(true);
    pass(false);
}

double vorzeichen(double v)
{
    return v > 0 ? 1 : v < 0 ? -1 : 0;
}

} // namespace

int gitterSchritte(double von, double bis, double schritt)
{
    const double n = std::floor(0.0003 + std::abs(bis - von) / schritt);
    if (!std::isfinite(n) || std::abs(n) > 1e9)
        return 0;
    return int(n);
}

bool gitterZuFein(const GitterEingaben& e)
{
    return zuVieleSchritte(e.ymin, e.ymax, e.ySchritt) || zuVieleSchritte(e.xmin, e.xmax, e.xSchritt);
}

QString gitterFelder()
{
    return QStringLiteral("Xmin, Xmax, Ymin, Ymax, Xstep, Ystep");
}

QString gitterZuFeinText()
{
    return zuVieleSchritteText(Schrittmass::Intervall, gitterFelder());
}

void DGRAF(Streckenmodell& m, const GitterEingaben& e, const Hoehenterm& term, int hoechstzahl)
{
    TermHoehe h(term, Linienwerte::Bild);
    gitterBauen(m, e, h, QStringLiteral("dgraf"), hoechstzahl);
}

void DKom(Streckenmodell& m, const GitterEingaben& e, const Komplexterm& term, int hoechstzahl)
{
    KomplexBetragHoehe h(term);
    gitterBauen(m, e, h, QStringLiteral("komplex"), hoechstzahl);
}

namespace {

// The term of x of the inputs as "Zeichnen" of the window reads it
// (eingabetermLesen, without the message): a second "=" refused, else the
// text after the first "=" read by the one check as typed.
Termlesung rotationstermLesen(const RotationsEingaben& e)
{
    if (std::optional<Termablehnung> a = zweitesGleich(e.term))
        return *std::move(a);
    return getipptenTermLesen(Termeingabe::wieGetippt(nachGleich(e.term), lesarten::ohneKonstanten), Leertext::Null);
}

} // namespace

QString rotationAbgelehntText(const RotationsEingaben& e)
{
    const bool en = englischeOberflaeche();
    if (const Termlesung l = rotationstermLesen(e); const Termablehnung* a = std::get_if<Termablehnung>(&l))
        return a->text(en);
    if (en)
        return QStringLiteral("No wire model can be built from these inputs.");
    return QStringLiteral("Mit diesen Eingaben kann kein Drahtmodell gebaut werden.");
}

bool Rotation(Streckenmodell& m, const RotationsEingaben& e, int hoechstzahl)
{
    if (!(e.grafen >= 1) || !(e.ellipsen >= 1) || !(e.a1 > e.a0) || !(e.phi1 > e.phi0))
        return false;
    const double dphi = (e.phi1 - e.phi0) / e.grafen;
    const double dx = (e.a1 - e.a0) / e.ellipsen;
    // Counted first: meridians of (x steps) segments, circles of (angle steps).
    const double nPhi = std::floor((e.phi1 - e.phi0) / dphi + 1e-9) + 1;
    const double nX = std::floor((e.a1 + dx / 100 - e.a0) / dx) + 1;
    if (!std::isfinite(nPhi * nX) || nPhi * (nX - 1) + nX * (nPhi - 1) > hoechstzahl)
        return false;

    // The term of x read as "Zeichnen" reads it: a term the check refuses
    // ("sqrt(x)") would give a solid of points without a value, and is
    // refused with the inputs, the old model staying.
    const Termlesung gelesen = rotationstermLesen(e);
    const GelesenerTerm* g = std::get_if<GelesenerTerm>(&gelesen);
    if (!g)
        return false;
    TermMaschine f;
    f.vorbereiten(g->term());
    auto wert = [&f](double x) {
        bool fehler = false;
        const double v = f.wert(x, false, fehler);
        return fehler ? std::nan("") : v;
    };

    Streckenmodell neu = std::move(m);
    neu.strecken.clear();
    neu.versatzpunkte.clear();
    neu.modellArt = QStringLiteral("rotation");
    neu.gitterZeilen = gitterSchritte(e.phi0, e.phi1, dphi);
    neu.gitterSpalten = gitterSchritte(e.a0, e.a1, dx);
    neu.gitterZellen = (long long)neu.gitterZeilen * neu.gitterSpalten;
    neu.winkelVon = e.phi0;
    neu.winkelBis = e.phi1;

    // A point of the solid at x with function value r and angle phi.
    auto punkt = [&e](double x, double r, double phi) -> Punkt3 {
        if (e.umX)
            return {x, r * std::sin(phi), r * std::cos(phi)};
        return {x * std::cos(phi), x * std::sin(phi), r};
    };
    const Farbe c = e.farbe;
    for (int i = 0; i < int(nPhi); ++i) {
        const double phi = e.phi0 + i * dphi;
        for (int k = 1; k < int(nX); ++k) {
            const double x = e.a0 + k * dx;
            const double r1 = wert(x - dx), r2 = wert(x);
            const Farbe& cm = e.meridianfarbe ? *e.meridianfarbe : c;
            neu.anhaengen(punkt(x - dx, r1, phi), punkt(x, r2, phi), cm.r, cm.g, cm.b);
            const double s1 = 0.01 * vorzeichen(r1), s2 = 0.01 * vorzeichen(r2);
            neu.versatzpunkte.push_back({punkt(x - dx, r1 + s1, phi), punkt(x, r2 + s2, phi),
                                         punkt(x - dx, r1 - s1, phi), punkt(x, r2 - s2, phi)});
        }
    }
    for (int k = 0; k < int(nX); ++k) {
        const double x = e.a0 + k * dx;
        const double r = wert(x);
        for (int i = 1; i < int(nPhi); ++i) {
            const double phi = e.phi0 + i * dphi;
            const Punkt3 a = punkt(x, r, phi - dphi), b = punkt(x, r, phi);
            neu.anhaengen(a, b, c.r, c.g, c.b);
            neu.versatzpunkte.push_back({a, b, a, b});
        }
    }
    m = std::move(neu);
    return true;
}

bool gitterErkennen(Streckenmodell& m)
{
    m.gitterZeilen = m.gitterSpalten = 0;
    m.gitterZellen = 0;
    const std::vector<Strecke>& s = m.strecken;
    const long long n = static_cast<long long>(s.size());
    double gross = 1;
    for (const Strecke& st : s)
        for (double v : {st.aAusgang.x, st.aAusgang.y, st.aAusgang.z, st.bAusgang.x, st.bAusgang.y, st.bAusgang.z})
            if (std::isfinite(v))
                gross = std::max(gross, std::abs(v));
    const double toleranz = 1e-9 * gross;
    // A height without a value lies where the other one has none.
    auto eins = [toleranz](double a, double b) {
        return std::abs(a - b) <= toleranz || (std::isnan(a) && std::isnan(b));
    };
    auto gleich = [&eins](const Punkt3& p, const Punkt3& q) {
        return eins(p.x, q.x) && eins(p.y, q.y) && eins(p.z, q.z);
    };
    // The columns: the segments of the first row, joined end to start.
    long long C = 1;
    while (C < n && gleich(s[size_t(C - 1)].bAusgang, s[size_t(C)].aAusgang))
        ++C;
    // A whole grid of R rows has (R + 1) C + (C + 1) R segments.
    if (n < 4 || (n - C) % (2 * C + 1) != 0)
        return false;
    const long long R = (n - C) / (2 * C + 1);
    if (R < 1 || R > std::numeric_limits<int>::max() || C > std::numeric_limits<int>::max())
        return false;
    for (long long r = 0; r <= R; ++r)
        for (long long k = 1; k < C; ++k)
            if (!gleich(s[size_t(r * C + k - 1)].bAusgang, s[size_t(r * C + k)].aAusgang))
                return false;
    // The point of row r in column j (0 to C).
    auto punkt = [&s, C](long long r, long long j) -> const Punkt3& {
        return j < C ? s[size_t(r * C + j)].aAusgang : s[size_t(r * C + C - 1)].bAusgang;
    };
    const long long quer = (R + 1) * C;
    auto querGleich = [&](bool aufwaerts) {
        for (long long j = 0; j <= C; ++j)
            for (long long r = 0; r < R; ++r) {
                const Strecke& q = s[size_t(quer + j * R + r)];
                const long long von = aufwaerts ? r : R - r, bis = aufwaerts ? r + 1 : R - r - 1;
                if (!gleich(q.aAusgang, punkt(von, j)) || !gleich(q.bAusgang, punkt(bis, j)))
                    return false;
            }
        return true;
    };
    if (!querGleich(true) && !querGleich(false))
        return false;
    m.gitterZeilen = int(R);
    m.gitterSpalten = int(C);
    m.gitterZellen = R * C;
    // The ranges a build would name: the extent of the grid's points.
    bool erster = true;
    for (const Strecke& st : s)
        for (const Punkt3& p : {st.aAusgang, st.bAusgang}) {
            if (!std::isfinite(p.x) || !std::isfinite(p.y))
                continue;
            m.gitterXmin = erster ? p.x : std::min(m.gitterXmin, p.x);
            m.gitterXmax = erster ? p.x : std::max(m.gitterXmax, p.x);
            m.gitterYmin = erster ? p.y : std::min(m.gitterYmin, p.y);
            m.gitterYmax = erster ? p.y : std::max(m.gitterYmax, p.y);
            erster = false;
        }
    return true;
}

namespace {
QString feldText(const QWidget* fenster, int n)
{
    const auto* t = fenster->findChild<QLineEdit*>(QStringLiteral("Text%1").arg(n));
    return t ? t->text() : QString();
}
double feld(const QWidget* fenster, int n)
{
    // The builder reads the window's boxes without a message: a box that
    // does not read gives the leading number of its text, 0 where it has
    // none.
    return feldzahl(QString(), feldText(fenster, n), politik::fuehrendeZahl).wert();
}
} // namespace

GitterEingaben gitterEingabenLesen(const QWidget* fenster)
{
    GitterEingaben e;
    e.eingabe = eingabeText();
    e.zmin = feld(fenster, 4);
    e.zmax = feld(fenster, 5);
    e.xmin = feld(fenster, 8);
    e.xmax = feld(fenster, 9);
    e.xSchritt = feld(fenster, 3);
    e.ySchritt = feld(fenster, 1);
    e.ymin = feld(fenster, 6);
    e.ymax = feld(fenster, 2);
    e.tief = shellZustand().farbeHoehenlinieMin;
    e.hoch = shellZustand().farbeHoehenlinieMax;
    return e;
}

RotationsEingaben rotationsEingabenLesen(const QWidget* fenster)
{
    RotationsEingaben e;
    e.term = feldText(fenster, 7);
    e.a0 = feld(fenster, 1);
    e.a1 = feld(fenster, 2);
    e.phi0 = feld(fenster, 4);
    e.phi1 = feld(fenster, 5);
    e.grafen = feld(fenster, 3);
    e.ellipsen = feld(fenster, 6);
    const auto* o = fenster->findChild<QRadioButton*>(QStringLiteral("Option1"));
    e.umX = o && o->isChecked();
    e.farbe = shellZustand().farbeRotation;
    return e;
}

} // namespace kx

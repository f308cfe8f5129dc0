#include "models3d/BaukastenSkript.h"

#include "common/Zahlformat.h"
#include "graph3d/DreiDExport.h"
#include "graph3d/VektorVrml.h"
#include "render/Zeichenlauf.h"
#include "sheets/BlattZustand.h"
#include "shell/Rueckfrage.h"

#include <algorithm>
#include <cmath>

namespace kx {

using kasten::Punkt;

namespace {

bool enthaeltEineForm(const QString& zeile, const char* gross, const char* erste, const char* klein)
{
    return zeile.contains(QLatin1String(gross)) || zeile.contains(QLatin1String(erste)) ||
           zeile.contains(QLatin1String(klein));
}

void formenEntfernen(QString& zeile, const char* gross, const char* erste, const char* klein)
{
    zeile.remove(QLatin1String(gross));
    zeile.remove(QLatin1String(erste));
    zeile.remove(QLatin1String(klein));
}

// Blanks and parentheses out, upper case, "RGB" out.
void normieren(QString& zeile)
{
    zeile.remove(QLatin1Char('('));
    zeile.remove(QLatin1Char(')'));
    zeile.remove(QLatin1Char(' '));
    zeile = zeile.toUpper();
    zeile.remove(QLatin1String("RGB"));
}

Farbe farbeAus(float r, float g, float b)
{
    return Farbe{int(std::lround(r)), int(std::lround(g)), int(std::lround(b))};
}

// The label of a TEXT line without a quoted label of its own: what follows
// the first double quote, without the last character, quotes removed.
QString restLabel(const QString& zeile)
{
    const int q = zeile.indexOf(QLatin1Char('"'));
    QString label = q >= 0 ? zeile.mid(q + 1) : zeile;
    label.chop(1);
    label.remove(QLatin1Char('"'));
    return label;
}

// A quoted label: from after the first quote to the closing one (blanks
// after it left out); without a closing quote the last character is cut.
QString zitatLabel(const QString& rest)
{
    QString label = rest;
    while (label.endsWith(QLatin1Char(' ')))
        label.chop(1);
    label.chop(1);
    label.remove(QLatin1Char('"'));
    return label;
}

// The most cells a line reads (a plane line).
constexpr int kLetzteGenutzte = 22;

QString zuGrossText(int zeile)
{
    if (englischeOberflaeche())
        return zeile > 0 ? QStringLiteral("Line %1 of the script holds a number too large for VRML; the scene was "
                                          "not written.")
                               .arg(zeile)
                         : QStringLiteral("The script holds numbers too large for VRML; the scene was not written.");
    if (zeile > 0)
        return QString::fromUtf8("Das Script enthält in Zeile %1 eine Zahl, die für VRML zu groß ist; die Szene "
                                 "wurde nicht geschrieben.")
            .arg(zeile);
    return QString::fromUtf8("Das Script enthält Zahlen, die für VRML zu groß sind; die Szene wurde nicht "
                             "geschrieben.");
}

} // namespace

QString szeneZuGrossText(int zeile)
{
    if (englischeOberflaeche())
        return QStringLiteral("With line %1 the scene of the script becomes too large; the previous scene stays.")
            .arg(zeile);
    return QString::fromUtf8("Mit Zeile %1 wird die Szene des Scripts zu groß; die bisherige Szene bleibt.").arg(zeile);
}

double faktorLesen(const QString& text)
{
    return zahlLesenKomma(text);
}

double prozentLesen(const QString& text)
{
    QString t = text;
    t.remove(QLatin1Char('%'));
    return std::round(zahlLesenPunkt(t)) / 100.0;
}

void Baukastenparser::einlesen(QString& befehl)
{
    befehl += QLatin1Char(',');
    befehl.remove(QLatin1String("RGB"));
    int letztes = -1;
    int zelle = 1;
    for (;;) {
        const int p = befehl.indexOf(QLatin1Char(','), letztes + 1);
        if (p < 0)
            break;
        if (zelle <= kZellen)
            zahlRegister_[size_t(zelle)] = float(zahlLesenPunkt(QStringView(befehl).mid(letztes + 1, p - letztes).toString()));
        ++zelle;
        letztes = p;
    }
}

Skriptergebnis Baukastenparser::lauf(const QString& skript, const Skriptlauf& e)
{
    Skriptergebnis r;
    std::string szene = kasten::VRMLStart(e.gruppe);
    const double f = e.faktor;
    if (!std::isfinite(f)) {
        r.meldung = zuGrossText(0);
        return r;
    }
    Stuetzflaechen st = e.stuetze;
    st.rand = Farbe{0, 0, 0};

    // One count of steps for the whole script: every element takes one, a
    // coordinate system also its axis and grid steps. The run ends before
    // the scene grows past the shared bound, however the steps are spread
    // over the lines (a bare "KS" repeats the previous system in full).
    long long schritte = 0;
    bool zuViele = false;
    auto schritt = [&](long long n) {
        if (n > schrittGrenze - schritte) {
            zuViele = true;
            return false;
        }
        schritte += n;
        return true;
    };
    int nummer = 0; // the line being run
    auto zuVieleSchritte = [&] {
        r.meldung = szeneZuGrossText(nummer);
        return r;
    };
    // Every piece of the scene goes through here, the faces an element adds
    // on its own (support faces) included: a piece that would take the scene
    // past szenenGrenze ends the run in the same way, and nothing more of
    // the line is written.
    auto anhaengen = [&](const std::string& stueck) {
        if (zuViele || stueck.size() > szenenGrenze - std::min(szene.size(), szenenGrenze)) {
            zuViele = true;
            return;
        }
        szene += stueck;
    };

    auto punkt = [this](int ab) { return Punkt{zelle(ab), zelle(ab + 1), zelle(ab + 2)}; };
    auto farbe = [this](int ab) { return farbeAus(zelle(ab), zelle(ab + 1), zelle(ab + 2)); };
    auto flaeche = [&](const Punkt& a, const Punkt& b, const Punkt& c, const Punkt& d) {
        anhaengen(kasten::VRMLFlaeche(a, b, c, d, st.flaeche, st.rand, st.transparenz, st.umrandung, 0, f));
    };
    // The support faces under the edge a-b: one face down to the x-y plane,
    // or two triangles meeting where the edge crosses it.
    auto stuetzflaechen = [&](const Punkt& a, const Punkt& b, bool bZuerst) {
        const Punkt a0{a.x, a.y, 0}, b0{b.x, b.y, 0};
        if (a.z * b.z < 0) {
            const double t = a.z / (a.z - b.z);
            const Punkt c{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
            if (bZuerst) {
                flaeche(c, c, b0, b);
                flaeche(c, c, a0, a);
            } else {
                flaeche(c, c, a0, a);
                flaeche(c, c, b0, b);
            }
        } else {
            flaeche(a, a0, b0, b);
        }
    };

    // A number beyond single precision has become infinite; no viewer reads
    // the scene an element with it would write, and the line ends the run.
    // The cells are looked at whenever they are filled, since a later test
    // on the same line reads them anew (a keyword taken out can join two
    // numbers into one) and would hide it; no further element of the line is
    // written then. Such a cell is set to 0, so that it holds up no later
    // run whose lines leave it alone.
    bool ueberlauf = false;
    auto registerEndlich = [&] {
        for (int i = 1; i <= kLetzteGenutzte; ++i)
            if (!std::isfinite(zelle(i))) {
                ueberlauf = true;
                zelleSetzen(i, 0);
            }
    };

    QString arbeit = skript;
    arbeit.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    arbeit += QLatin1String("       \n");
    qsizetype anfang = 0;
    for (;;) {
        const qsizetype ende = arbeit.indexOf(QLatin1Char('\n'), anfang);
        if (ende < 0)
            break;
        QString zeile = arbeit.mid(anfang, ende - anfang);
        anfang = ende + 1;
        ++nummer;
        if (zeile.startsWith(QLatin1Char('/')))
            continue;

        // A quoted label of a TEXT line is taken out before the keyword tests.
        bool hatLabel = false;
        QString label;
        const int q = zeile.indexOf(QLatin1Char('"'));
        if (q >= 0 && enthaeltEineForm(zeile.left(q), "TEXT", "Text", "text")) {
            label = zitatLabel(zeile.mid(q + 1));
            zeile.truncate(q);
            hatLabel = true;
        }

        if (enthaeltEineForm(zeile, "GLOBAL", "Global", "global")) {
            formenEntfernen(zeile, "GLOBAL", "Global", "global");
            normieren(zeile);
            einlesen(zeile);
            registerEndlich();
            st.flaeche = farbe(4);
            st.rand = farbe(7);
            st.transparenz = zelle(10);
            st.umrandung = zelle(11);
        }

        if (enthaeltEineForm(zeile, "TEXT", "Text", "text")) {
            formenEntfernen(zeile, "TEXT", "Text", "text");
            if (!hatLabel)
                label = restLabel(zeile);
            normieren(zeile);
            einlesen(zeile);
            registerEndlich();
            if (!schritt(1))
                return zuVieleSchritte();
            anhaengen(kasten::VRMLTEXT(punkt(1), farbe(4), zelle(7), f, label));
            if (zuViele)
                return zuVieleSchritte();
        }

        normieren(zeile);

        auto test = [&](const char* wort) {
            if (!zeile.contains(QString::fromUtf8(wort)))
                return false;
            zeile.remove(QString::fromUtf8(wort));
            einlesen(zeile);
            registerEndlich();
            return !ueberlauf && !zuViele && schritt(1);
        };

        if (test("KS")) {
            kasten::KsAngaben ks;
            ks.farbe = farbe(1);
            ks.transparenz = zelle(4);
            ks.ksMax = zelle(5);
            ks.flaecheXY = zelle(6);
            ks.flaecheXZ = zelle(7);
            ks.flaecheYZ = zelle(8);
            ks.rasterXY = zelle(9);
            ks.rasterXZ = zelle(10);
            ks.rasterYZ = zelle(11);
            const long long ksSchritte = kasten::ksSchritte(ks);
            if (!schritt(ksSchritte))
                return zuVieleSchritte();
            // Refused unwritten when its steps alone pass the bound, else
            // written only as far as the bound leaves room.
            const size_t platz = szenenGrenze - std::min(szene.size(), szenenGrenze);
            if (ksSchritte > static_cast<long long>(platz) / ksBytesJeSchritt)
                return zuVieleSchritte();
            const std::optional<std::string> system = kasten::VRMLKS(ks, f, platz);
            if (!system)
                return zuVieleSchritte();
            anhaengen(*system);
        }
        if (test("PUNKT"))
            anhaengen(kasten::VRMLPunkt(punkt(1), f, zelle(4), zelle(5), farbe(6)));
        if (test("VEKTOR")) {
            const Punkt s = punkt(1), v = punkt(4);
            if (zelle(11) == 1)
                stuetzflaechen(s, Punkt{s.x + v.x, s.y + v.y, s.z + v.z}, false);
            anhaengen(kasten::VRMLVektor(v, s, f, farbe(7), zelle(10)));
        }
        if (test("STRECKE")) {
            const Punkt p1 = punkt(1), p2 = punkt(4);
            if (zelle(11) == 1)
                stuetzflaechen(p1, p2, false);
            anhaengen(kasten::VRMLStrecke(p2, p1, f, farbe(7), zelle(10)));
        }
        if (test("GERADE")) {
            const Punkt p = punkt(1), u = punkt(4);
            const double tmin = zelle(10), tmax = zelle(11);
            const float e1[3] = {float(p.x + tmin * u.x), float(p.y + tmin * u.y), float(p.z + tmin * u.z)};
            const float e2[3] = {float(p.x + tmax * u.x), float(p.y + tmax * u.y), float(p.z + tmax * u.z)};
            for (int i = 0; i < 3; ++i) {
                zelleSetzen(1 + i, e1[i]);
                zelleSetzen(4 + i, e2[i]);
            }
            registerEndlich();
            const Punkt E1 = punkt(1), E2 = punkt(4);
            if (zelle(13) == 1)
                stuetzflaechen(E1, E2, false);
            anhaengen(kasten::VRMLStrecke(E1, E2, f, farbe(7), zelle(12)));
        }
        if (test("FLÄCHE"))
            anhaengen(kasten::VRMLFlaeche(punkt(1), punkt(4), punkt(7), punkt(10), farbe(13), farbe(16), zelle(19),
                                          zelle(20), zelle(21), f));
        if (test("EBENE")) {
            const double a = zelle(1), b = zelle(2), c = zelle(3), d = zelle(4);
            if (c == 0) {
                r.meldung = (englischeOberflaeche()
                                 ? QStringLiteral("The plane in line %1 has c = 0 and cannot be shown.")
                                 : QStringLiteral("Die Ebene in Zeile %1 hat c = 0 und kann nicht dargestellt werden."))
                                .arg(nummer);
                return r;
            }
            float ecken[12];
            for (int i = 0; i < 4; ++i) {
                const double x = zelle(5 + 2 * i), y = zelle(6 + 2 * i);
                ecken[3 * i] = float(x);
                ecken[3 * i + 1] = float(y);
                ecken[3 * i + 2] = float(-(a * x + b * y + d) / c);
            }
            for (int i = 0; i < 12; ++i)
                zelleSetzen(1 + i, ecken[i]);
            registerEndlich();
            const Punkt p1 = punkt(1), p2 = punkt(4), p3 = punkt(7), p4 = punkt(10);
            if (zelle(22) == 1) {
                stuetzflaechen(p1, p2, false);
                stuetzflaechen(p1, p4, false);
                stuetzflaechen(p2, p3, true);
                stuetzflaechen(p3, p4, false);
            }
            anhaengen(kasten::VRMLFlaeche(p1, p2, p3, p4, farbe(13), farbe(16), zelle(19), zelle(20), zelle(21), f));
        }
        if (zuViele)
            return zuVieleSchritte();
        registerEndlich();
        if (ueberlauf) {
            r.meldung = zuGrossText(nummer);
            return r;
        }
    }
    szene += kasten::VRMLEnde(e.gruppe);
    // A number a VRML float cannot hold makes the scene unreadable.
    if (!vrmlZahlenPassen(szene)) {
        r.meldung = zuGrossText(0);
        return r;
    }
    r.fertig = true;
    r.szene = std::move(szene);
    return r;
}

} // namespace kx

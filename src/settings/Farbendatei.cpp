#include "settings/Farbendatei.h"

#include "common/Arbeitsordner.h"
#include "common/Cp1252.h"
#include "settings/Farbelemente.h"
#include "settings/Konstante.h"
#include "shell/Farben.h"

#include <cmath>
#include <map>

namespace kx {

namespace {

// What the record can hold: its lines and a few blank ones after them.
constexpr Lesegrenze farbenGrenze{farbenZeilenAnzahl, 8, standardLesegrenze};

// A whole number of 16 bits, as the record writes it (" 255 ", "-1000 ").
bool ganzLesen(const QString& zeile, int& wert)
{
    double v = 0;
    if (!Profilwert::alsZahlLesbar(zeile.trimmed(), &v))
        return false;
    v = std::nearbyint(v);
    if (v < -32768.0 || v > 32767.0)
        return false;
    wert = int(v);
    return true;
}

// A value of a comma-separated list: a quoted text up to its closing quote,
// otherwise everything up to the first comma, without the blanks around it.
QString listenwert(const QString& zeile)
{
    const QString t = zeile.trimmed();
    if (t.startsWith(QLatin1Char('"'))) {
        const int ende = t.indexOf(QLatin1Char('"'), 1);
        return ende < 0 ? t.mid(1) : t.mid(1, ende - 1);
    }
    const int komma = t.indexOf(QLatin1Char(','));
    return (komma < 0 ? t : t.left(komma)).trimmed();
}

// The whole-number settings of the lines 13 to 37 and 41 to 173 by line.
std::map<int, int*> ganzzahlZeilen(ShellZustand& z)
{
    std::map<int, int*> m;
    m[13] = &z.iconOptionen;
    m[14] = &z.verschiebungGrenzeX;
    m[15] = &z.verschiebungGrenzeY;
    m[16] = &z.zoomGrenzeX;
    m[17] = &z.zoomGrenzeY;
    for (int i = 1; i <= 20; ++i)
        m[17 + i] = &z.iconPositionen[size_t(i)];
    m[41] = &z.rasterArt;
    int* reserven[] = {&z.profilReserve1, &z.profilReserve2, &z.profilReserve3,
                       &z.profilReserve4, &z.profilReserve5, &z.profilReserve6};
    for (int i = 0; i < 6; ++i)
        m[75 + i] = reserven[i];
    for (const Farbelement& e : farbelemente()) {
        if (e.variante)
            continue;
        Farbe& f = z.*(e.farbe);
        m[e.profilEintrag] = &f.r;
        m[e.profilEintrag + 1] = &f.g;
        m[e.profilEintrag + 2] = &f.b;
    }
    return m;
}

} // namespace

Dateigrund FarbenLesen(ShellZustand& z)
{
    const QString name = QString::fromLatin1(farbenDateiName);
    const QString gefunden = dateiOhneGrossKlein(arbeitsordner(), name);
    std::vector<std::string> zeilen;
    if (const Dateigrund g = zeilenLesen(gefunden.isEmpty() ? imArbeitsordner(name) : gefunden, farbenGrenze, zeilen);
        g != Dateigrund::Keiner)
        return g;

    const std::map<int, int*> ganz = ganzzahlZeilen(z);
    Profilwert* varianten[] = {&z.iconLeisteEnde, &z.blattEchtgroesse, &z.blattFensterBreitePixel,
                               &z.blattFensterHoehePixel};
    for (int nr = 1; nr <= farbenZeilenAnzahl; ++nr) {
        if (size_t(nr) > zeilen.size())
            return Dateigrund::Beschaedigt;
        const QString zeile = fromCp1252(zeilen[size_t(nr - 1)]);
        if (nr == 1) {
            z.profilPfad = zeile;
        } else if (nr == 8) {
            z.menueFlags = zeile;
        } else if (nr >= 9 && nr <= 12) {
            *varianten[nr - 9] = Profilwert::ausText(listenwert(zeile));
        } else if (nr == 38 || nr == 39) {
            double v = 0;
            if (!Profilwert::alsZahlLesbar(zeile.trimmed(), &v))
                return Dateigrund::Beschaedigt;
            (nr == 38 ? z.druckKorrekturX : z.druckKorrekturY) = double(float(v));
        } else if (nr == 40) {
            z.malBefehl = listenwert(zeile);
        } else if (auto it = ganz.find(nr); it != ganz.end()) {
            if (!ganzLesen(zeile, *it->second))
                return Dateigrund::Beschaedigt;
        }
        // Lines 2 to 7 and 174 to 185 are read and dropped.
    }
    return KonstantenLesen(z);
}

} // namespace kx

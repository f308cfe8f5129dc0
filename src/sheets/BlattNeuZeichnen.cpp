#include "sheets/BlattNeuZeichnen.h"

#include "render/Ausgabeziele.h"
#include "render/Koordinatensystem.h"
#include "sheets/BlattZustand.h"
#include "shell/ShellZustand.h"

#include <cmath>

namespace kx {

Zeichenziel zielVon(Ausgabeart art, int blatt)
{
    switch (art) {
    case Ausgabeart::Drucker: return ziel::drucker;
    case Ausgabeart::Bildschirm: return blatt;
    case Ausgabeart::TeX: return ziel::tex;
    case Ausgabeart::Svg: return ziel::svg;
    }
    return 0;
}

Feldfehler::Feldfehler(int f)
    : std::runtime_error("Feld " + std::to_string(f) + " ist keine Zahl"), feld(f)
{
}

const Zelle& Wiedergabe::feld(int f) const
{
    return blattZustand().blattObjekte.feld(blatt, objekt, f);
}

double Wiedergabe::zahl(int f) const
{
    const Zelle& z = feld(f);
    if (z.istLeer())
        return 0;
    bool ok = false;
    const double v = z.zahl(&ok);
    if (!ok || !std::isfinite(v))
        throw Feldfehler(f);
    return v;
}

int Wiedergabe::ganz(int f) const
{
    const double v = zahl(f);
    if (std::abs(v) > 1e9)
        throw Feldfehler(f);
    return int(std::lround(v));
}

QString Wiedergabe::text(int f) const
{
    return feld(f).text();
}

// ---------------------------------------------------------------------------

Artregister::Artregister()
{
    eintragen(Objektart::KS, alleModi, koordinatensystemWiedergeben);
}

Artregister& Artregister::instanz()
{
    static Artregister r;
    return r;
}

void Artregister::eintragen(const QString& art, unsigned modi, Objektzeichner zeichner)
{
    eintraege_[art] = {modi, std::move(zeichner)};
}

void Artregister::austragen(const QString& art)
{
    eintraege_.erase(art);
}

bool Artregister::eingetragen(const QString& art) const
{
    return eintraege_.count(art) != 0;
}

const Objektzeichner* Artregister::zeichner(const QString& art, Ausgabeart modus) const
{
    const auto it = eintraege_.find(art);
    if (it == eintraege_.end() || !it->second.zeichner)
        return nullptr;
    if ((it->second.modi & (1u << unsigned(modus))) == 0)
        return nullptr;
    return &it->second.zeichner;
}

// ---------------------------------------------------------------------------

namespace {

// The printer's user scale for the current size steps of the size dialog.
void druckerSeiteEinrichten()
{
    auto* drucker = qobject_cast<DruckerCanvas*>(zielCanvas(ziel::drucker));
    if (!drucker)
        return;
    const BlattZustand& z = blattZustand();
    drucker->massstabSetzen(druckerMassstab(z.erweiterungX, z.erweiterungY, drucker->seiteBreiteCm(),
                                            drucker->seiteHoeheCm(), renderZustand().druck));
}

} // namespace

void BlattNeuZeichnen(int blatt, Ausgabeart art)
{
    if (blatt < 0 || blatt > BlattObjekte::maxBlatt)
        return;
    if (art == Ausgabeart::Drucker)
        druckerSeiteEinrichten();

    BlattZustand& z = blattZustand();
    const int n = z.blattObjekte.anzahl(blatt);
    if (n <= 0)
        return;
    const Blattansicht& a = z.ansicht;
    const size_t s = size_t(blatt);

    for (int k = 1; k <= n; ++k) {
        const QString kind = z.blattObjekte.art(blatt, k);
        if (!Objektart::bekannt(kind))
            continue;
        const Objektzeichner* zeichner = Artregister::instanz().zeichner(kind, art);
        if (!zeichner)
            continue;
        Wiedergabe w;
        w.blatt = blatt;
        w.objekt = k;
        w.art = art;
        w.ziel = zielVon(art, blatt);
        try {
            if (!Objektart::ohneAnsicht(kind)) {
                w.u = einheitSicher(w.zahl(4)) * a.blattZoom[s];
                w.xo = w.zahl(5) + a.blattZoomVerschiebungX[s] + a.blattVersatzX[s];
                w.yo = w.zahl(6) + a.blattZoomVerschiebungY[s] + a.blattVersatzY[s];
            }
            (*zeichner)(w);
        } catch (const std::exception&) {
            // The record cannot be drawn; the replay goes on with the next one.
        }
    }
}

void koordinatensystemWiedergeben(const Wiedergabe& w)
{
    BlattZustand& z = blattZustand();
    const Blattansicht& a = z.ansicht;
    const size_t s = size_t(w.blatt);

    const double vx = w.zahl(5) + a.blattZoomVerschiebungX[s];
    const double vy = w.zahl(6) + a.blattZoomVerschiebungY[s];
    const double r = einheitSicher(w.zahl(9));
    const int ex = w.ganz(7);
    const int ey = w.ganz(8);

    z.einheit = w.u;
    z.verschiebungX = vx;
    z.verschiebungY = vy;
    z.streckungY = r;

    if (w.art != Ausgabeart::Drucker && w.blatt >= 1 && w.blatt <= 4) {
        Ablesekopie& k = z.kopie[s];
        k.einheit = w.u;
        k.verschiebungX = vx;
        k.verschiebungY = vy;
        k.erweiterungX = ex;
        k.erweiterungY = ey;
        k.streckungY = r;
    }

    Canvas* drucker = w.art == Ausgabeart::Drucker ? zielCanvas(ziel::drucker) : nullptr;
    if (drucker) {
        const int raster = shellZustand().rasterArt;
        drucker->strichbreiteSetzen(raster == 3 || raster == 4 ? 3 : 1);
    }
    KoordinatensystemZeichnen(z.einheit, z.streckungY, vx + a.blattVersatzX[s], vy + a.blattVersatzY[s],
                              ex, ey, w.ziel);
    if (drucker)
        drucker->strichbreiteSetzen(1);
}

} // namespace kx

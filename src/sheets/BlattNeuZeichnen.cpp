/*
 * Replays the records of a sheet through registered renderers, to the sheet's picture, the
 * printer, TeX or SVG. A fixed table holds one row per record kind: the output modes it allows,
 * which current settings it sets before drawing, the field naming the output target, the printer
 * line widths before and after, the field with the integral area mode, and where each renderer
 * argument comes from. Artregister keeps the renderers and costs by kind and indexes them by table
 * row. BlattNeuZeichnen walks the sheet's records within its budget, builds a Wiedergabe per
 * record and hands it to objektWiedergeben, where a failing record is skipped and the rest go on.
 */
#include "sheets/BlattNeuZeichnen.h"

#include "common/Cp1252.h"
#include "render/Ausgabeziele.h"
#include "render/Graph.h"
#include "render/Koordinatensystem.h"
#include "render/Textzeichen.h"
#include "sheets/BlattZustand.h"
#include "sheets/Blattkosten.h"
#include "sheets/Figurwiedergabe.h"
#include "sheets/Kurvenwiedergabe.h"
#include "shell/ShellZustand.h"

#include <QFont>
#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace kx {

// The screen target is the sheet number itself, so sheet 2 draws to target 2; the other kinds have
// fixed targets.
Zeichenziel zielVon(Ausgabeart art, int blatt)
{
    switch (art) {
    case Ausgabeart::Drucker: return ziel::drucker;
    case Ausgabeart::Bildschirm: return blatt;
    case Ausgabeart::TeX: return ziel::tex;
    case Ausgabeart::Svg: return ziel::svg;
    }
    // Reached only for a value outside the four named kinds.
    return 0;
}

// The message names the field, and feld keeps its number for callers.
Feldfehler::Feldfehler(int f)
    : std::runtime_error("Feld " + std::to_string(f) + " ist keine Zahl"), feld(f)
{
}

// ---------------------------------------------------------------------------
// The argument table.

namespace {

// Helpers for the argument rows: F reads a record field, Q takes a value computed per replay, N a
// fixed number, W a fixed word.
Argument F(int feld) { return {Argquelle::Feld, feld}; }
Argument Q(Argquelle q) { return {q}; }
Argument N(double zahl) { return {Argquelle::Zahl, 0, zahl}; }
Argument W(const char* wort) { return {Argquelle::Wort, 0, 0, wort}; }

// Short names for the per-replay sources, so the rows stay readable.
const Argument U = Q(Argquelle::Einheit);
const Argument XO = Q(Argquelle::UrsprungX);
const Argument YO = Q(Argquelle::UrsprungY);
const Argument T = Q(Argquelle::Ziel);
const Argument H = Q(Argquelle::Halter);
const Argument M = Q(Argquelle::Flaechenmodus);

// Mode bits; the masks built from them decide in which output kinds a row's renderer may run.
constexpr unsigned m0 = modusDrucker, m1 = modusBildschirm, m3 = modusSvg;

// Line width rules: B sets a fixed width, bleibt leaves the current one, feld9 reads it from field
// 9, nachRaster follows the grid kind.
Strichbreite B(int w) { return {Strichbreite::Wert, w}; }
const Strichbreite bleibt{};
const Strichbreite feld9{Strichbreite::Feld9, 0};
const Strichbreite nachRaster{Strichbreite::NachRaster, 0};

// The shape kinds share this argument order, differing only in the word passed last.
std::vector<Argument> figur(const char* wort)
{
    return {F(4), F(5), F(6), F(7), F(9), F(10), F(11), F(8), T, W(wort)};
}

// argZahl and argText both throw for XWerte and YWerte, so these two positions cannot be read
// through them.
std::vector<Argument> interpolation(const char* methode)
{
    return {U, F(12), XO, YO, F(8), F(9), T, Q(Argquelle::XWerte), Q(Argquelle::YWerte), W(methode), F(7), N(1)};
}

// Shared by HLINIE and KLINIE.
std::vector<Argument> hoehenlinien()
{
    // The blue of the lowest-level colour is kept in field 23 (empty: the
    // renderer takes the blue of the low colour setting).
    return {F(3), U, F(12), XO, YO, F(20), F(21), F(10), F(11), F(8), F(9), T,
            F(13), F(14), F(23), F(15), F(16), F(17), F(18), F(19), F(22), N(1)};
}

// Shared by DDGRAF and DDKOMPLEX.
std::vector<Argument> dreiD()
{
    return {F(3), U, N(1), XO, YO, F(10), F(11), F(21), F(22), F(8), F(9), T,
            F(13), F(14), F(15), F(16), F(17), F(18), F(23), F(24), F(19)};
}

// Each row gives kind, mode mask, default rule, target field, width before, width after, area
// field, arguments and a name. For example INTEGRAL: printer, screen and SVG, defaults as for FX1,
// no target field, width unchanged before, 1 after, area mode in field 13.
std::vector<Artzeile> tabelleBauen()
{
    using V = Vorgabe;
    // alle allows every output kind, m013 leaves out TeX, m01 allows only printer and screen.
    const unsigned alle = alleModi, m013 = m0 | m1 | m3, m01 = m0 | m1;
    namespace A = Objektart;
    return {
        {A::KS, alle, V::Koordinatensystem, 0, nachRaster, B(1), 0,
         {Q(Argquelle::AktuelleEinheit), Q(Argquelle::AktuelleStreckung), Q(Argquelle::KsUrsprungX),
          Q(Argquelle::KsUrsprungY), F(7), F(8), T},
         "KoordinatensystemZeichnen"},
        {A::FX, alle, V::WieFX, 0, B(3), B(1), 0,
         {F(3), U, F(12), XO, YO, F(10), F(11), F(8), F(9), T, F(15), F(16), F(17)}, "GraphZeichnen"},
        {A::FX1, alle, V::WieFX1, 0, B(3), B(1), 0,
         {F(3), U, F(12), XO, YO, F(10), F(11), F(8), F(9), T}, "AbleitungZeichnen"},
        {A::FX2, alle, V::WieFX1, 0, B(3), B(1), 0,
         {F(3), U, F(12), XO, YO, F(10), F(11), F(8), F(9), T, F(15), F(16), F(17)}, "ZweiteAbleitungZeichnen"},
        {A::PARA, alle, V::WieFX, 0, B(3), B(1), 0,
         {F(3), F(19), U, F(13), XO, YO, F(11), F(12), T, F(8), F(9), F(10), F(15), F(16), F(17), N(1)},
         "ParameterkurveZeichnen"},
        {A::FOLGE, m01, V::WieFX1, 7, bleibt, bleibt, 0,
         {F(3), U, F(12), XO, YO, F(8), F(9), F(10), F(11), T, F(2)}, "FolgeZeichnen"},
        {A::REIHE, m01, V::WieFX1, 7, bleibt, bleibt, 0,
         {F(3), U, F(12), XO, YO, F(8), F(9), F(10), F(11), T, F(2)}, "FolgeZeichnen"},
        {A::INTEGRAL, m013, V::WieFX1, 0, bleibt, B(1), 13,
         {F(3), U, F(12), F(10), F(11), XO, YO, F(7), F(8), F(9), H, H, M, T}, "IntegralZeichnen"},
        {A::INTEGRALFG, m013, V::WieFX1, 0, bleibt, B(1), 15,
         {F(3), F(14), U, F(12), F(10), F(11), XO, YO, F(7), F(8), F(9), H, H, M, T}, "IntegralFgZeichnen"},
        {A::HULLE, m013, V::WieFX1, 0, bleibt, bleibt, 0,
         {F(3), U, F(12), XO, YO, F(7), F(8), F(9), N(0), F(10), F(11), T, F(15), F(16), F(17), F(18), F(19),
          F(20), N(1)},
         "HuelleZeichnen"},
        {A::HLINIE, m01, V::WieFX1, 0, bleibt, bleibt, 0, hoehenlinien(), "HoehenlinienZeichnen"},
        {A::KLINIE, m01, V::WieFX1, 0, bleibt, bleibt, 0, hoehenlinien(), "KomplexHoehenlinienZeichnen"},
        {A::TAN, m01, V::WieFX1, 8, B(3), B(3), 0,
         {F(3), U, F(9), XO, YO, F(10), F(11), F(7), H, H, T, F(15), F(16), F(17), N(1)}, "TangenteZeichnen"},
        {A::ASYM, m013, V::WieFX1, 0, B(3), B(3), 0,
         {F(3), U, F(10), XO, YO, F(8), F(9), T, F(15), F(16), F(17), N(1)}, "AsymptotenTest"},
        {A::INV, m01, V::WieFX, 0, B(3), B(1), 0,
         {F(3), U, F(10), XO, YO, F(8), F(9), T, F(15), F(16), F(17)}, "UmkehrfunktionZeichnen"},
        {A::POL, m013, V::WieFX, 9, bleibt, bleibt, 0,
         {F(3), U, XO, YO, F(7), F(8), F(10), F(11), T, F(15), F(16), F(17), N(1)}, "PolstellenSuche"},
        {A::WMS, m01, V::WieFX, 0, B(3), B(1), 0,
         {Q(Argquelle::LeererText), U, F(7), XO, YO, F(8), F(9), F(10), F(11), F(12), F(3), T, F(15), F(16),
          F(17)},
         "VerteilungZeichnen"},
        {A::INTERPOLN, m01, V::WieFX, 0, B(3), B(1), 0, interpolation("NEWTON"), "InterpolationZeichnen"},
        {A::INTERPOLG, m01, V::WieFX, 0, B(3), B(1), 0, interpolation("GERADE"), "InterpolationZeichnen"},
        {A::INTERPOLS, m01, V::WieFX, 0, B(3), B(1), 0, interpolation("SPLINE"), "InterpolationZeichnen"},
        {A::GERADE, m013, V::Keine, 0, feld9, B(1), 0, figur("GERADE"), "FigurZeichnen"},
        {A::RECHTECK, m013, V::Keine, 0, feld9, B(1), 0, figur("RECHTECK"), "FigurZeichnen"},
        {A::FLAECHE, m013, V::Keine, 0, feld9, B(1), 0, figur("FLÄCHE"), "FigurZeichnen"},
        {A::LINIE, m013, V::Keine, 0, feld9, B(1), 0, figur("GERADE"), "FigurZeichnen"},
        {A::RADIEREN, m013, V::Keine, 0, bleibt, B(1), 0,
         {N(0), N(0), F(6), F(7), N(1), F(10), F(11), F(8), T, W("RADIEREN")}, "FigurZeichnen"},
        {A::KREIS, m013, V::Keine, 0, feld9, B(1), 0, figur("KREIS"), "FigurZeichnen"},
        {A::TEXT, m013, V::Keine, 0, bleibt, bleibt, 0,
         {F(4), F(5), F(12), F(13), T, F(6), F(8), F(9), F(10), F(11)}, "TextzeichenZeichnen"},
        {A::ROTATION, m01, V::WieFX, 0, B(3), B(1), 0,
         {F(3), U, Q(Argquelle::AktuelleStreckung), XO, YO, F(7), F(8), F(9), F(10), F(11), F(12), F(13), F(14), T,
          F(15), F(16), F(17), F(18), F(19), F(20), F(21), N(0)},
         "RotationskoerperZeichnen"},
        {A::KOMPLEX, m01, V::Keine, 0, B(3), B(1), 0, {F(4), F(5), F(6), F(7), F(8), F(9), T},
         "KomplexeZahlenZeichnen"},
        // Mode 0 calls FunktionsreiheDrucken, mode 1 FunktionsreiheNeuZeichnen.
        {A::FREIHE, m01, V::WieFX, 0, B(3), B(1), 0,
         {F(3), F(14), U, F(13), XO, YO, F(10), F(11), F(12), F(8), F(9), T, F(15), F(16), F(17), F(18), F(19),
          F(20)},
         "FunktionsreiheNeuZeichnen"},
        {A::DDGRAF, m01, V::WieFX, 0, B(3), B(1), 0, dreiD(), "DreiDGrafikZeichnen"},
        {A::DDKOMPLEX, m01, V::WieFX, 0, B(3), B(1), 0, dreiD(), "KomplexDreiDZeichnen"},
    };
}

} // namespace

// Built once on first use; the rows never move afterwards, which the row pointers from artzeile
// and the index arithmetic in Artregister rely on.
const std::vector<Artzeile>& arttabelle()
{
    static const std::vector<Artzeile> t = tabelleBauen();
    return t;
}

// A linear search where the first row of that kind wins; an empty kind gives nullptr without
// searching.
const Artzeile* artzeile(const QString& art)
{
    if (art.isEmpty())
        return nullptr;
    for (const Artzeile& z : arttabelle())
        if (z.art == art)
            return &z;
    return nullptr;
}

// Mode 2 becomes two passes, 1 then 0; modes below 2 and mode 9 give one pass with themselves; 3
// to 8 and above 9 give no pass, so the renderer is not called at all.
std::vector<int> flaechenDurchgaenge(int m)
{
    if (m == 2)
        return {1, 0};
    if (m < 2 || m == 9)
        return {m};
    return {};
}

// ---------------------------------------------------------------------------

const Zelle& Wiedergabe::feld(int f) const
{
    // Reads the cell of this record on its sheet from the shared sheet state.
    return blattZustand().blattObjekte.feld(blatt, objekt, f);
}

// An empty cell counts as 0; text that is no number, or an infinite or NaN value, throws
// Feldfehler naming the field.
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

// Values beyond ±1e9 throw before rounding, so the int conversion cannot overflow; lround rounds
// halves away from zero, 2.5 to 3 and -2.5 to -3.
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

// The renderers take terms as std::string in Windows-1252 bytes.
std::string Wiedergabe::term(int f) const
{
    return toCp1252(text(f));
}

// Field 19 parsed with the point count from field 7; a field 7 that is no number throws for field
// 7, a failed parse for field 19.
Punktfeld Wiedergabe::punkte() const
{
    const auto p = punktfeldLesen(text(19), ganz(7));
    if (!p)
        throw Feldfehler(19);
    return *p;
}

// A missing row or an index past its arguments throws logic_error, which the replay catches like
// any std::exception.
const Argument& Wiedergabe::argument(int i) const
{
    if (!zeile || i < 0 || i >= int(zeile->argumente.size()))
        throw std::logic_error("Argument " + std::to_string(i) + " fehlt in der Zeile der Art");
    return zeile->argumente[size_t(i)];
}

// The sheet index is clamped to 0..maxBlatt so the offset arrays are never indexed outside,
// whatever blatt holds.
double Wiedergabe::argZahl(int i) const
{
    const Argument& a = argument(i);
    const size_t s = size_t(std::clamp(blatt, 0, BlattObjekte::maxBlatt));
    switch (a.quelle) {
    case Argquelle::Feld: return zahl(a.feld);
    case Argquelle::Einheit: return u;
    case Argquelle::UrsprungX: return xo;
    case Argquelle::UrsprungY: return yo;
    case Argquelle::Ziel: return ziel;
    case Argquelle::Zahl: return a.zahl;
    // A placeholder position: it reads as 0.
    case Argquelle::Halter: return 0;
    case Argquelle::Flaechenmodus: return flaechenmodus;
    case Argquelle::AktuelleEinheit: return blattZustand().einheit;
    case Argquelle::AktuelleStreckung: return blattZustand().streckungY;
    case Argquelle::KsUrsprungX: return blattZustand().verschiebungX + blattZustand().ansicht.blattVersatzX[s];
    case Argquelle::KsUrsprungY: return blattZustand().verschiebungY + blattZustand().ansicht.blattVersatzY[s];
    case Argquelle::Wort:
    case Argquelle::LeererText:
    case Argquelle::XWerte:
    case Argquelle::YWerte: break;
    }
    // Reached for the text sources and the value lists.
    throw std::logic_error("Argument " + std::to_string(i) + " ist keine Zahl");
}

// The error names the field when the source is one, otherwise field 0.
int Wiedergabe::argGanz(int i) const
{
    const double v = argZahl(i);
    if (!std::isfinite(v) || std::abs(v) > 1e9) {
        const Argument& a = argument(i);
        throw Feldfehler(a.quelle == Argquelle::Feld ? a.feld : 0);
    }
    return int(std::lround(v));
}

// Only fields, fixed words and the empty text give text; numeric sources throw.
QString Wiedergabe::argText(int i) const
{
    const Argument& a = argument(i);
    switch (a.quelle) {
    case Argquelle::Feld: return text(a.feld);
    case Argquelle::Wort: return QString::fromUtf8(a.wort);
    case Argquelle::LeererText: return QString();
    default: break;
    }
    throw std::logic_error("Argument " + std::to_string(i) + " ist kein Text");
}

std::string Wiedergabe::argTerm(int i) const
{
    return toCp1252(argText(i));
}

// ---------------------------------------------------------------------------
// The renderers registered from the start.

namespace {

// The positions match the FX row one to one; position 9 is the target, so w.ziel is passed there
// directly.
void graphWiedergeben(const Wiedergabe& w)
{
    std::string term = w.argTerm(0);
    GraphZeichnen(term, w.argZahl(1), w.argZahl(2), w.argZahl(3), w.argZahl(4), w.argZahl(5), w.argZahl(6),
                  w.argGanz(7), w.argGanz(8), w.ziel, w.argGanz(10), w.argGanz(11), w.argGanz(12));
}

// Ten positions as in the FX1 row, the target again at 9.
void ableitungWiedergeben(const Wiedergabe& w)
{
    std::string term = w.argTerm(0);
    AbleitungZeichnen(term, w.argZahl(1), w.argZahl(2), w.argZahl(3), w.argZahl(4), w.argZahl(5), w.argZahl(6),
                      w.argGanz(7), w.argGanz(8), w.ziel);
}

// Thirteen positions as in the FX2 row.
void zweiteAbleitungWiedergeben(const Wiedergabe& w)
{
    std::string term = w.argTerm(0);
    ZweiteAbleitungZeichnen(term, w.argZahl(1), w.argZahl(2), w.argZahl(3), w.argZahl(4), w.argZahl(5),
                            w.argZahl(6), w.argGanz(7), w.argGanz(8), w.ziel, w.argGanz(10), w.argGanz(11),
                            w.argGanz(12));
}

// Bold and italic are stored as numbers: anything but 0 is set.
void textzeichenWiedergeben(const Wiedergabe& w)
{
    // Position 4 of the TEXT row is the target, taken from w.ziel.
    TextzeichenZeichnen(w.argZahl(0), w.argZahl(1), w.argGanz(2), w.argGanz(3), w.ziel, w.argGanz(5),
                        w.argGanz(6), w.argZahl(7), w.argZahl(8) != 0, w.argZahl(9) != 0);
}

} // namespace

// The constructor fills the registry with the built-in kinds at once.
Artregister::Artregister()
{
    zuruecksetzen();
}

Artregister& Artregister::instanz()
{
    // One registry for the program, made on first use.
    static Artregister r;
    return r;
}

// Rebuilds the row index, moves the old kinds aside and registers the built-in ones anew.
void Artregister::zuruecksetzen()
{
    nachZeile_.assign(arttabelle().size(), nullptr);
    std::map<QString, Art> vorher;
    vorher.swap(arten_);
    kurvenartenEintragen(*this);
    figurartenEintragen(*this);
    // The coordinate system steps its axes, marks and grid by pixels over
    // the picture, whose size steps the reader bounds.
    artEintragen(Objektart::KS, koordinatensystemWiedergeben, Artkosten::fest());
    // A graph and its derivatives take one value per pixel column.
    artEintragen(Objektart::FX, graphWiedergeben, Artkosten::fest());
    artEintragen(Objektart::FX1, ableitungWiedergeben, Artkosten::fest());
    artEintragen(Objektart::FX2, zweiteAbleitungWiedergeben, Artkosten::fest());
    // One character, with the font size the reader bounds.
    artEintragen(Objektart::TEXT, textzeichenWiedergeben, Artkosten::fest());
    // Old kinds that carried costs and were not registered again come back with the renderer they
    // were registered with, even one that austragen had cleared; kinds entered without costs are
    // dropped.
    for (auto& [art, a] : vorher)
        if (a.kosten && !arten_.count(art))
            artEintragen(art, a.registriert, *a.kosten);
}

// Clearing first leaves nothing to carry over, so only the built-in kinds remain.
void Artregister::eigeneArtenZuruecksetzen()
{
    arten_.clear();
    zuruecksetzen();
}

// Keeps the renderer in registriert as well as in the active slot, so a reset can restore it; the
// modes come from the table row.
void Artregister::artEintragen(const QString& art, Objektzeichner zeichner, Artkosten kosten)
{
    Art& a = arten_[art];
    a.registriert = zeichner;
    a.kosten = std::move(kosten);
    eintragen(art, std::move(zeichner));
}

// nullptr for an unknown kind or one entered without costs.
const Artkosten* Artregister::kosten(const QString& art) const
{
    const auto it = arten_.find(art);
    return it == arten_.end() || !it->second.kosten ? nullptr : &*it->second.kosten;
}

namespace {

// The place of a kind's row in the argument table, or -1.
std::ptrdiff_t zeilennummer(const QString& art)
{
    // The row's offset from the table's start is its index.
    const Artzeile* z = artzeile(art);
    return z ? z - arttabelle().data() : -1;
}

} // namespace

// std::map entries keep their address until erased, so the index may point at them.
void Artregister::eintragen(const QString& art, unsigned modi, Objektzeichner zeichner)
{
    Art& a = arten_[art];
    a.modi = modi;
    a.zeichner = std::move(zeichner);
    if (const std::ptrdiff_t i = zeilennummer(art); i >= 0)
        nachZeile_[std::size_t(i)] = &a;
}

// A kind with no table row gets no modes, so zeichner returns nullptr for it in every output kind
// although eingetragen reports it.
void Artregister::eintragen(const QString& art, Objektzeichner zeichner)
{
    const Artzeile* z = artzeile(art);
    eintragen(art, z ? z->modi : 0u, std::move(zeichner));
}

// A kind with costs keeps its entry, so its costs still answer and a reset restores its renderer;
// only others are erased, and their index slot cleared.
void Artregister::austragen(const QString& art)
{
    const auto it = arten_.find(art);
    if (it == arten_.end())
        return;
    if (it->second.kosten) {
        it->second.modi = 0;
        it->second.zeichner = nullptr;
        return;
    }
    arten_.erase(it);
    if (const std::ptrdiff_t i = zeilennummer(art); i >= 0)
        nachZeile_[std::size_t(i)] = nullptr;
}

// True only while an active renderer is set.
bool Artregister::eingetragen(const QString& art) const
{
    const auto it = arten_.find(art);
    return it != arten_.end() && it->second.zeichner;
}

// The output kind's number picks a bit of the mask; a cleared bit gives nullptr.
const Objektzeichner* Artregister::zeichnerIn(const Art* a, Ausgabeart modus)
{
    if (!a || !a->zeichner || (a->modi & (1u << unsigned(modus))) == 0)
        return nullptr;
    return &a->zeichner;
}

const Objektzeichner* Artregister::zeichner(const QString& art, Ausgabeart modus) const
{
    const auto it = arten_.find(art);
    return zeichnerIn(it == arten_.end() ? nullptr : &it->second, modus);
}

bool Artregister::eingetragen(const Artzeile& zeile) const
{
    // The row must come from arttabelle, or the index computed from its address is meaningless.
    const Art* a = nachZeile_[std::size_t(&zeile - arttabelle().data())];
    return a && a->zeichner;
}

const Objektzeichner* Artregister::zeichner(const Artzeile& zeile, Ausgabeart modus) const
{
    return zeichnerIn(nachZeile_[std::size_t(&zeile - arttabelle().data())], modus);
}

// ---------------------------------------------------------------------------

namespace {

// The printer's user scale for the current size steps of the size dialog.
void druckerSeiteEinrichten(Canvas& drucker)
{
    // The scale follows the size steps and the page size in centimetres.
    const BlattZustand& z = blattZustand();
    drucker.massstabSetzen(druckerMassstab(z.erweiterungX, z.erweiterungY, drucker.seiteBreiteCm(),
                                           drucker.seiteHoeheCm(), renderZustand().druck));
}

// The view of a record on the sheet's current state.
void ansichtBerechnen(Wiedergabe& w)
{
    // Kinds without a view keep u, xo and yo untouched.
    if (Objektart::ohneAnsicht(w.objektart))
        return;
    const Blattansicht& a = blattZustand().ansicht;
    const size_t s = size_t(w.blatt);
    // The unit is scaled by the sheet zoom; the origins add the zoom shift and the sheet offset to
    // fields 5 and 6.
    w.u = einheitSicher(w.zahl(4)) * a.blattZoom[s];
    w.xo = w.zahl(5) + a.blattZoomVerschiebungX[s] + a.blattVersatzX[s];
    w.yo = w.zahl(6) + a.blattZoomVerschiebungY[s] + a.blattVersatzY[s];
}

// Sets the current unit and origin the way the row's default rule says, before the renderer runs.
void vorgabenSetzen(const Wiedergabe& w)
{
    BlattZustand& z = blattZustand();
    const Artzeile& zeile = *w.zeile;
    switch (zeile.vorgabe) {
    case Vorgabe::Keine: break;
    case Vorgabe::Koordinatensystem: {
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
        // Only screen, TeX and SVG on sheets 1 to 4 update the read-out copy, so printing leaves
        // it unchanged.
        if (w.art != Ausgabeart::Drucker && w.blatt >= 1 && w.blatt <= 4) {
            Ablesekopie& k = z.kopie[s];
            k.einheit = w.u;
            k.verschiebungX = vx;
            k.verschiebungY = vy;
            k.erweiterungX = ex;
            k.erweiterungY = ey;
            k.streckungY = r;
        }
        break;
    }
    // Here the raw fields are taken, without zoom or offset.
    case Vorgabe::WieFX:
        z.einheit = w.zahl(4);
        z.verschiebungX = w.zahl(5);
        z.verschiebungY = w.zahl(6);
        break;
    case Vorgabe::WieFX1:
        z.einheit = w.zahl(4);
        renderZustand().ursprungX = w.zahl(5);
        renderZustand().ursprungY = w.zahl(6);
        break;
    }
    // A row with a target field, such as FOLGE with field 7, also sets the output target from the
    // record.
    if (zeile.zielFeld > 0)
        z.ausgabeZiel = w.ganz(zeile.zielFeld);
}

// Only the printer's line width is set; the screen's is handled by bildbreiteZuruecksetzen.
void strichbreiteSetzen(Canvas* drucker, const Strichbreite& b, const Wiedergabe& w)
{
    if (!drucker)
        return;
    switch (b.art) {
    case Strichbreite::Bleibt: return;
    case Strichbreite::Wert: drucker->strichbreiteSetzen(b.wert); return;
    case Strichbreite::Feld9: drucker->strichbreiteSetzen(w.ganz(9)); return;
    case Strichbreite::NachRaster: {
        const int raster = shellZustand().rasterArt;
        // Grid kinds 3 and 4 print width 3, all others width 1.
        drucker->strichbreiteSetzen(raster == 3 || raster == 4 ? 3 : 1);
        return;
    }
    }
}

// A drawn shape leaves the sheet picture at its own line width; the drawing
// tools set the thin line again after every shape, and so does the replay,
// so that what follows (the next record, the grid of the next replay) is
// drawn as thin as when it was made.
void bildbreiteZuruecksetzen(const Wiedergabe& w)
{
    // Only shapes whose width comes from field 9 change the picture's width.
    if (w.art != Ausgabeart::Bildschirm || w.zeile->vorher.art != Strichbreite::Feld9)
        return;
    if (Canvas* c = zielCanvas(w.ziel))
        c->strichbreiteSetzen(1);
}

// Calls the renderer once, or once per pass of an integral area. Each call
// reads its term texts afresh from the record.
void aufrufen(Wiedergabe& w, const Objektzeichner& zeichner)
{
    // For example field 13 of an INTEGRAL record holding 2 calls the renderer with area mode 1,
    // then with 0.
    if (w.zeile->flaechenFeld > 0) {
        for (int m : flaechenDurchgaenge(w.ganz(w.zeile->flaechenFeld))) {
            w.flaechenmodus = m;
            zeichner(w);
        }
        return;
    }
    zeichner(w);
}

// Replays one record. Any failure ends this record only; the printer's line
// width is put back all the same.
void objektWiedergeben(Wiedergabe& w)
{
    const Artregister& reg = Artregister::instanz();
    // An unregistered kind is skipped before any width or setting changes.
    if (!reg.eingetragen(*w.zeile))
        return;
    // A kind registered but not allowed in this output kind still sets its defaults, it just draws
    // nothing.
    const Objektzeichner* zeichner = reg.zeichner(*w.zeile, w.art);
    Canvas* drucker = w.art == Ausgabeart::Drucker ? zielCanvas(ziel::drucker) : nullptr;
    try {
        ansichtBerechnen(w);
        strichbreiteSetzen(drucker, w.zeile->vorher, w);
        vorgabenSetzen(w);
        if (zeichner)
            aufrufen(w, *zeichner);
    } catch (const std::exception&) {
        // The record cannot be drawn; the replay goes on with the next one.
    }
    // A separate try, so a failing width after the drawing cannot stop the replay either.
    try {
        strichbreiteSetzen(drucker, w.zeile->nachher, w);
    } catch (const std::exception&) {
    }
    bildbreiteZuruecksetzen(w);
}

} // namespace

void BlattNeuZeichnen(int blatt, Ausgabeart art)
{
    // Sheet 0 is allowed here, unlike in ObjektZeichnen.
    if (blatt < 0 || blatt > BlattObjekte::maxBlatt)
        return;
    // The printer page is set up once, before any record.
    if (art == Ausgabeart::Drucker)
        if (Canvas* drucker = zielCanvas(ziel::drucker))
            druckerSeiteEinrichten(*drucker);

    // The records share the sheet's budget: those beyond it are passed over.
    budgetGang(blatt, [&](int k, bool imBudget) {
        // The callback returns true in each case, also for records skipped.
        if (!imBudget)
            return true;
        Wiedergabe w;
        w.objektart = blattZustand().blattObjekte.art(blatt, k);
        w.zeile = artzeile(w.objektart);
        // A kind without a table row is skipped.
        if (!w.zeile)
            return true;
        w.blatt = blatt;
        w.objekt = k;
        w.art = art;
        w.ziel = zielVon(art, blatt);
        objektWiedergeben(w);
        return true;
    });
    // The sheet now shows its records anew: a picture kept of it before is
    // no longer its picture.
    if (art == Ausgabeart::Bildschirm)
        blattZustand().blattObjekte.inhaltGeaendert(blatt);
}

// Draws a single record on the sheet's picture; it sets no defaults and no printer widths, and
// false means no row, no screen renderer or a failure while drawing.
bool ObjektZeichnen(int blatt, int objekt)
{
    if (blatt < 1 || blatt > BlattObjekte::maxBlatt)
        return false;
    Wiedergabe w;
    w.objektart = blattZustand().blattObjekte.art(blatt, objekt);
    w.zeile = artzeile(w.objektart);
    if (!w.zeile)
        return false;
    const Objektzeichner* zeichner = Artregister::instanz().zeichner(*w.zeile, Ausgabeart::Bildschirm);
    if (!zeichner)
        return false;
    w.blatt = blatt;
    w.objekt = objekt;
    w.art = Ausgabeart::Bildschirm;
    w.ziel = blatt;
    // Marks the call as the drawing of a newly entered record for the renderer.
    w.beimEintragen = true;
    bool gezeichnet = true;
    try {
        ansichtBerechnen(w);
        aufrufen(w, *zeichner);
    } catch (const std::exception&) {
        gezeichnet = false;
    }
    bildbreiteZuruecksetzen(w);
    return gezeichnet;
}

// Prints text at the top left of the sheet's frame, one line per CRLF-separated part.
void TextblockDrucken(const QString& text, double schriftgroesse, const QString& schriftname, bool fett,
                      bool kursiv, bool unterstrichen, const QColor& farbe)
{
    Canvas* drucker = zielCanvas(ziel::drucker);
    if (!drucker)
        return;
    druckerSeiteEinrichten(*drucker);

    Schrift schrift;
    schrift.name = schriftname;
    // A size of zero or below falls back to 10.
    schrift.groesse = schriftgroesse > 0 ? schriftgroesse : 10;
    schrift.fett = fett;
    schrift.kursiv = kursiv;
    schrift.unterstrichen = unterstrichen;

    // One line height in user units: the font's line spacing in points,
    // turned into centimetres and then into the page's user scale.
    QFont f(schrift.name);
    // Measured at 100 pixels and scaled by the point size: a line spacing of 115 pixels at size 12
    // gives 13.8 points, about 0.49 cm.
    f.setPixelSize(100);
    f.setBold(fett);
    f.setItalic(kursiv);
    const double zeilePunkte = QFontMetricsF(f).lineSpacing() / 100.0 * schrift.groesse;
    const Massstab& m = drucker->massstab();
    const double hoeheCm = drucker->seiteHoeheCm();
    // A page height of 0 gives a line height of 0, so every line is printed on the top line.
    const double zeile = hoeheCm > 0 ? zeilePunkte * 2.54 / 72.0 * m.hoehe() / hoeheCm : 0;

    // The lines in one walk through the text, from the top left corner of
    // the sheet's frame down to its bottom edge: a line that would start
    // below it is not printed, nor any after.
    const Massstab rahmen = blattRahmen(0, 0);
    double y = rahmen.oben;
    // Only CRLF breaks a line; a lone line feed stays inside it.
    for (qsizetype anfang = 0; y < rahmen.unten;) {
        const qsizetype bruch = text.indexOf(QLatin1String("\r\n"), anfang);
        const QStringView zeileText = QStringView(text).mid(anfang, bruch < 0 ? -1 : bruch - anfang);
        // Empty lines print nothing but still move down by one line height.
        if (!zeileText.isEmpty())
            drucker->text(QPointF(rahmen.links, y), zeileText.toString(), schrift, farbe);
        if (bruch < 0)
            break;
        anfang = bruch + 2;
        y += zeile;
    }
}

// Uses the unit and shift stored by vorgabenSetzen, so that step must run first; ObjektZeichnen
// does not call it, and there the values left by the last replay are used.
void koordinatensystemWiedergeben(const Wiedergabe& w)
{
    BlattZustand& z = blattZustand();
    const Blattansicht& a = z.ansicht;
    const size_t s = size_t(w.blatt);
    KoordinatensystemZeichnen(z.einheit, z.streckungY, z.verschiebungX + a.blattVersatzX[s],
                              z.verschiebungY + a.blattVersatzY[s], w.ganz(7), w.ganz(8), w.ziel);
}

} // namespace kx

#pragma once
// One fuzz input as a file of the linear systems window (".GLS") and of the
// matrix window (".MTX"): read by each window's reader. A refused file gives
// a reason; an accepted one has a count from 2 to 10 and finite cells, each
// cell shows as a text that the window reads back as the value it saves, the
// file it writes back reads as the same data, and what the window does next
// (the elimination and back substitution; determinant, inverse, sum,
// difference, product) runs to its end with finite results or says the
// range was left. The work is counted: the bytes written, the input as both
// files and each file written back, stay within what a window of ten rows
// writes (the eliminations and matrix operations that follow run over at
// most ten rows and columns, a fixed number of steps), so that the
// harness's time limit only catches a hang. Used by the fuzz harness and by
// the test that replays the kept inputs.
#include "algebra/Koeffiziententext.h"
#include "algebra/Matrixrechnung.h"
#include "algebra/Systemdateien.h"
#include "common/Cp1252.h"
#include "common/Dateizugriff.h"
#include "common/Zahlformat.h"
#include "common/Zahlschrift.h"
#include "schreibzaehler.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace kxfuzz {

namespace systemdatei {

// The files written back: the system file holds its count and ten rows of
// eleven cells, the matrix file its count and three tables of ten by ten,
// each a line of a number text of at most 24 characters, a blank and its
// line end.
inline constexpr std::size_t zeileHoechstens = 24 + 1 + 2;
inline constexpr std::size_t zurueckHoechstens =
    (1 + std::size_t(kx::gaussZeilen) * kx::gaussSpalten + 1 + 3 * 10 * 10) * zeileHoechstens;

// The window shows a cell as its plain number text and computes with what
// it reads back from it; the file holds the same text.
inline bool zelleGut(double w)
{
    if (!std::isfinite(w))
        return false;
    const std::string text = kx::zahlText(w);
    const double angezeigt = kx::koeffizientLesen(QString::fromLatin1(text));
    const std::optional<double> gespeichert = kx::zahlzeileLesen(text);
    return std::isfinite(angezeigt) && gespeichert && *gespeichert == angezeigt;
}

inline bool tabelleEndlich(const kx::Matrixwerte& m, int n)
{
    for (int r = 1; r <= n; ++r)
        for (int c = 1; c <= n; ++c)
            if (!std::isfinite(m[size_t(r)][size_t(c)].mitte()))
                return false;
    return true;
}

inline bool gleicheMitten(const kx::Matrixwerte& a, const kx::Matrixwerte& b)
{
    for (size_t r = 0; r < a.size(); ++r)
        for (size_t c = 0; c < a[r].size(); ++c)
            if (!(a[r][c].mitte() == b[r][c].mitte()) && !(std::isnan(a[r][c].mitte()) && std::isnan(b[r][c].mitte())))
                return false;
    return true;
}

// Reads the file with its reader. A refused file must name its reason (gut
// then holds whether it did). An accepted one has a count from 2 to 10 and
// cells that zellenGut accepts, and the file written back reads as the same
// lines; it is returned, with gut set.
template <class Datei, class Lesen, class Zeilen, class Zellen>
std::optional<Datei> gelesenUndZurueck(Lesen lesen, Zeilen zeilenVon, Zellen zellenGut, const QString& pfad,
                                       const QString& zurueck, bool& gut)
{
    kx::Dateigrund grund = kx::Dateigrund::Keiner;
    std::optional<Datei> d = lesen(pfad, &grund);
    gut = !d && grund != kx::Dateigrund::Keiner;
    if (!d || d->n < 2 || d->n > 10 || !zellenGut(*d))
        return std::nullopt;
    const std::vector<std::string> zeilen = zeilenVon(*d);
    if (kx::dateiSchreiben(zurueck, kx::joinLinesCrLf(zeilen)) != kx::Dateigrund::Keiner)
        return std::nullopt;
    const std::optional<Datei> wieder = lesen(zurueck, nullptr);
    if (!wieder || zeilenVon(*wieder) != zeilen)
        return std::nullopt;
    gut = true;
    return d;
}

inline bool gleichungssystemPruefen(const QString& pfad, const QString& zurueck)
{
    bool gut = false;
    const std::optional<kx::Gleichungssystemdatei> d = gelesenUndZurueck<kx::Gleichungssystemdatei>(
        &kx::gleichungssystemLesen, &kx::gleichungssystemZeilen,
        [](const kx::Gleichungssystemdatei& g) {
            for (int r = 1; r <= kx::gaussZeilen; ++r)
                for (int c = 1; c <= kx::gaussSpalten; ++c)
                    if (!zelleGut(g.a[size_t(r)][size_t(c)]))
                        return false;
            return true;
        },
        pfad, zurueck, gut);
    if (!d)
        return gut;

    // "Berechnen" on the loaded system, without pauses.
    kx::Gausstabelle a = d->a;
    kx::Gaussloesungen x{};
    if (!kx::eliminieren(a, d->n, kx::gaussSpalten, {}))
        return true;
    if (kx::aufloesen(a, d->n, x, {}) != kx::Aufloesung::Geloest)
        return true;
    for (int i = 1; i <= d->n; ++i)
        if (!std::isfinite(x[size_t(i)]))
            return false;
    return true;
}

inline bool matrixdateiPruefen(const QString& pfad, const QString& zurueck)
{
    bool gut = false;
    const std::optional<kx::Matrixdatei> d = gelesenUndZurueck<kx::Matrixdatei>(
        &kx::matrixdateiLesen, &kx::matrixdateiZeilen,
        [](const kx::Matrixdatei& m) {
            for (const kx::Matrixtabelle& t : m.m)
                for (int r = 1; r <= 10; ++r)
                    for (int c = 1; c <= 10; ++c)
                        if (!zelleGut(t[size_t(r)][size_t(c)]))
                            return false;
            return true;
        },
        pfad, zurueck, gut);
    if (!d)
        return gut;

    // The calculator's operations on the loaded M1 and M2.
    const int n = d->n;
    kx::MatrixZustand z;
    if (const std::optional<kx::Rechenwert> det = kx::determinante(z, d->m[0], n);
        det && !std::isfinite(det->mitte()))
        return false;
    kx::Matrixwerte inverse{};
    if (kx::invertieren(z, d->m[0], n, inverse) == kx::Aufloesung::Geloest && !tabelleEndlich(inverse, n))
        return false;
    for (auto rechnung : {&kx::summe, &kx::differenz, &kx::produkt}) {
        const kx::Matrixwerte vorher = kx::matrixwerte(d->m[2]);
        kx::Matrixwerte ergebnis = vorher;
        if (rechnung(kx::matrixwerte(d->m[0]), kx::matrixwerte(d->m[1]), ergebnis, n)
                ? !tabelleEndlich(ergebnis, n)
                : !gleicheMitten(ergebnis, vorher))
            return false;
    }
    kx::Matrixtabelle gedreht = d->m[0];
    kx::transponieren(gedreht);
    return gedreht[1][2] == d->m[0][2][1];
}

} // namespace systemdatei

// The same bytes as a ".GLS" and as a ".MTX" file.
inline bool systemdateiEingabePruefen(const std::uint8_t* daten, std::size_t groesse, const QString& ordner)
{
    const std::string_view bytes(reinterpret_cast<const char*>(daten), groesse);
    const QString gls = ordner + QStringLiteral("/fuzz.GLS");
    const QString mtx = ordner + QStringLiteral("/fuzz.MTX");
    const Schreibzaehler geschrieben;
    if (kx::dateiSchreiben(gls, bytes) != kx::Dateigrund::Keiner
        || kx::dateiSchreiben(mtx, bytes) != kx::Dateigrund::Keiner)
        return false;
    return systemdatei::gleichungssystemPruefen(gls, ordner + QStringLiteral("/zurueck.GLS"))
           && systemdatei::matrixdateiPruefen(mtx, ordner + QStringLiteral("/zurueck.MTX"))
           && geschrieben.bytes() <= 2 * groesse + systemdatei::zurueckHoechstens;
}

} // namespace kxfuzz

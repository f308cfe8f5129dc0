/*
 * Computes the values a curve family runs through, the colour of each curve along a straight ramp
 * between two colours, and a table of the labels and colours of the drawn curves. scharWerte takes
 * its count from schrittAnzahl and builds each value from its index. verlaufsSchritte gives the n
 * that Farbverlauf divides by. Kurvenfarbtabelle reuses its rows from index 0 after neuBeginnen,
 * so its vector only grows.
 */
#include "curves/Kurvenschar.h"

#include "common/Zahlformat.h"
#include "render/Zeichenlauf.h"
#include "shell/ShellZustand.h"

#include <cmath>

namespace kx {

std::optional<std::vector<double>> scharWerte(double von, double bis, double schritt)
{
    // When schrittAnzahl gives no count, the nullopt passes straight through.
    const auto anzahl = schrittAnzahl(von, bis, schritt);
    if (!anzahl)
        return std::nullopt;
    std::vector<double> werte;
    werte.reserve(size_t(*anzahl));
    for (long long i = 0; i < *anzahl; ++i) {
        // Each value comes from its index rather than a running sum, so rounding does not build up
        // over many steps.
        werte.push_back(rasterwertAb(von, schritt, i));
    }
    return werte;
}

QColor Verlaufsfarbe::rund() const
{
    // Rounds to the nearest whole number and clamps to 0..255, so a channel a little past the
    // ramp's end is still valid.
    auto kanal = [](double c) { return int(std::clamp(std::nearbyint(c), 0.0, 255.0)); };
    return QColor(kanal(r), kanal(g), kanal(b));
}

double verlaufsSchritte(double von, double bis, double schritt)
{
    if (schritt == 0)
        return 0;
    const double n = (bis - von) / schritt;
    const double g = std::round(n);
    // A quotient that lies within 1e-9 of a whole number becomes that number. For example
    // 9.9999999999 becomes 10, so the last curve meets i == n in Farbverlauf and gets exactly the
    // end colour.
    return std::fabs(n - g) < 1e-9 ? g : n;
}

Verlaufsfarbe Farbverlauf(const Farbe& start, const Farbe& ende, double i, double n)
{
    // A zero, infinite or NaN n or i falls back to the start colour, which also avoids dividing by
    // zero.
    if (n == 0 || !std::isfinite(n) || !std::isfinite(i))
        return {double(start.r), double(start.g), double(start.b)};
    // Interpolates each channel on a straight line. For example start 0, end 255, i 1 and n 4 give
    // 63.75, which rund makes 64.
    auto kanal = [&](int a, int e) { return i == n ? double(e) : a + i * (e - a) / n; };
    return {kanal(start.r, ende.r), kanal(start.g, ende.g), kanal(start.b, ende.b)};
}

void Kurvenfarbtabelle::anhaengen(const QString& text, const Verlaufsfarbe& f)
{
    // After neuBeginnen the rows below the counter already exist and are overwritten in place;
    // past them the vector grows.
    if (size_t(zaehler_) < zeilen_.size())
        zeilen_[size_t(zaehler_)] = {text, f};
    else
        zeilen_.push_back({text, f});
    ++zaehler_;
}

std::vector<QColor> Kurvenfarbtabelle::farbenVon(const QString& text) const
{
    std::vector<QColor> farben;
    // Every stored row is compared, and the colours come back in row order.
    for (const Zeile& z : zeilen_)
        if (z.text == text)
            farben.push_back(z.farbe.rund());
    return farben;
}

QString scharLabel(const char* name, double wert)
{
    // The value is a point of the family's grid, known exactly.
    return QString::fromLatin1(name) + QStringLiteral(" = ")
           + ergebnisText(Rechenwert::exakt(wert), Ergebnismuster::schlicht()).gezeigt;
}

void alleErsetzen(std::string& s, const std::string& alt, const std::string& neu)
{
    for (size_t p = s.find(alt); p != std::string::npos; p = s.find(alt, p + neu.size()))
        s.replace(p, alt.size(), neu);
}

} // namespace kx

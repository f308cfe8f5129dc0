#pragma once
// The wire-model file (".drt"): a plain text, one value a line, each line
// ended by CR LF. Seven numbers (shift x, y, z, rotation centre x, y, z,
// zoom), the segment count written " N ", then per segment x1, y1, z1, x2,
// y2, z2, red, green, blue and a line "X": 8 + 10 N lines.
#include "graph3d/Streckenmodell.h"

#include <QString>

#include <optional>
#include <string>
#include <vector>

namespace kx {

// The most segments a file may hold.
inline constexpr int drahtdateiHoechstzahl = 10000;

struct Drahtdatei {
    Punkt3 versatz;
    Punkt3 zentrum;
    double zoom = 50;
    std::vector<Strecke> strecken;   // as built; current end points alike
};

// The lines of the file for the segments as built; a segment with a point
// that is no number is written as (0, 0, 0)-(0, 0, 0).
std::vector<std::string> drahtdateiZeilen(const std::vector<Strecke>& strecken, const Punkt3& versatz,
                                          const Punkt3& zentrum, double zoom);

// Writes the file whole or not at all; false with the reason on failure.
bool drahtdateiSchreiben(const QString& pfad, const std::vector<Strecke>& strecken, const Punkt3& versatz,
                         const Punkt3& zentrum, double zoom, QString* fehler = nullptr);

// Reads fields split at commas and line ends. Nothing when the file cannot be
// read or breaks its form: a count outside 0..10000, too few fields, a field
// that is no number, a shift outside +-25 or a zoom outside 1..500.
std::optional<Drahtdatei> drahtdateiAusZeilen(const std::vector<std::string>& zeilen);
// The same from a file; grund then says why (in the interface language).
std::optional<Drahtdatei> drahtdateiLesen(const QString& pfad, QString* grund = nullptr);

// The folder of the wire-model files in the work folder, made when missing
// (the work folder itself when it cannot be made).
QString drahtOrdner();

} // namespace kx

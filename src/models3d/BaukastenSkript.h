#pragma once
// The script of the 3D construction kit: one object per line (coordinate
// system, point, segment, vector, straight line, face, plane, label, and a
// line of global settings for support faces), turned into a VRML scene.
#include "models3d/BaukastenVrml.h"

#include <QString>
#include <array>
#include <cstddef>
#include <string>

namespace kx {

// The settings of the support faces under segments, vectors, lines and
// planes at the start of a run; a GLOBAL line replaces them.
struct Stuetzflaechen {
    Farbe flaeche;
    Farbe rand;
    double transparenz = 0.8;
    double umrandung = 1;
};

struct Skriptlauf {
    double faktor = 0.2;
    Stuetzflaechen stuetze;
    bool gruppe = true; // the scene turns as a whole by dragging
};

// The most bytes one run writes into its scene: some ten thousand faces
// with their borders, far beyond what a script typed or built by the tabs
// holds. A run that would write more ends with szeneZuGrossText before the
// piece that would pass the bound is built: the scene and the viewer's work
// on it are bounded by this, however often a script the window reads (up to
// 1 MB) repeats a line.
inline constexpr size_t szenenGrenze = size_t(16) << 20;

// Why a run ended whose scene would take too many steps or bytes from the
// line zeile on; the old scene stays.
QString szeneZuGrossText(int zeile);

struct Skriptergebnis {
    // False when a line ended the run; the old scene then stays.
    bool fertig = false;
    std::string szene; // UTF-8, CR LF ended lines
    QString meldung;    // why the run ended
};

class Baukastenparser {
public:
    static constexpr int kZellen = 100;

    // Reads the comma-separated numbers of befehl (after a "," is appended
    // and every "RGB" removed) into the cells from 1 on; the cells above
    // keep what they held. Numbers beyond the last cell are dropped.
    void einlesen(QString& befehl);
    // Cell i (1..kZellen).
    float zelle(int i) const { return zahlRegister_[size_t(i)]; }
    void zelleSetzen(int i, float v) { zahlRegister_[size_t(i)] = v; }

    // One run over the script.
    Skriptergebnis lauf(const QString& skript, const Skriptlauf& einstellung);

private:
    std::array<float, kZellen + 1> zahlRegister_{};
};

// The scale factor of the box "Faktor:" (a decimal comma allowed).
double faktorLesen(const QString& text);
// The transparency of a label such as "80%" as a fraction with two decimals.
double prozentLesen(const QString& text);

} // namespace kx

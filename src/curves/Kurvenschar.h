#pragma once
// Curve families with a parameter: the values a family runs through, the
// colour ramp along them and the table of drawn curves.
#include <QColor>
#include <QString>
#include <optional>
#include <string>
#include <vector>

namespace kx {

struct Farbe;

// The values von, von + schritt, von + 2*schritt, ... (counted, never summed)
// that do not pass bis; a value within a billionth of the step of 0 is 0
// (the rounding of the steps). Empty for a step of
// 0 or one that points away from bis; nothing when there would be more than
// the shared step bound.
std::optional<std::vector<double>> scharWerte(double von, double bis, double schritt);

// One colour of the ramp from start to ende: the curve at index i (from 0)
// of a family of n steps (n = (end - start)/step). A family of a single
// value (n = 0) is drawn in the start colour; a curve at the end value gets
// exactly the end colour. Channels are real numbers; rund() rounds them
// (halves to even).
struct Verlaufsfarbe {
    double r = 0, g = 0, b = 0;
    QColor rund() const;
};
Verlaufsfarbe Farbverlauf(const Farbe& start, const Farbe& ende, double i, double n);

// The number of steps of a range as the ramp reads it: (bis - von)/schritt,
// a whole number where it lies within 1E-9 of one.
double verlaufsSchritte(double von, double bis, double schritt);

// The drawn curves of a family: the label ("t =  2") and the colour of each.
class Kurvenfarbtabelle {
public:
    struct Zeile {
        QString text;
        Verlaufsfarbe farbe;
    };
    // The row counter starts again: later rows overwrite the old ones.
    void neuBeginnen() { zaehler_ = 0; }
    void anhaengen(const QString& text, const Verlaufsfarbe& f);
    int zaehler() const { return zaehler_; }
    const std::vector<Zeile>& zeilen() const { return zeilen_; }
    // The colours of every row with this label, in order (the later row wins
    // where a value was drawn twice).
    std::vector<QColor> farbenVon(const QString& text) const;

private:
    std::vector<Zeile> zeilen_;
    int zaehler_ = 0;
};

// The label of a list entry: the name, " = " and the grid value in the
// plain number text ("t =  1", "n = -.5").
QString scharLabel(const char* name, double wert);

// Every alt in s made neu, from left to right; the search goes on behind
// each neu put in.
void alleErsetzen(std::string& s, const std::string& alt, const std::string& neu);

} // namespace kx

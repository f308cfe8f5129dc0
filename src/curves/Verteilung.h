#pragma once
// Probability distributions on the sheets: three densities drawn as curves
// (normal, exponential, continuous uniform) and four discrete distributions
// drawn as sticks at the integers (uniform, binomial, Poisson,
// hypergeometric), and the "WMS" record that keeps them on a sheet.
#include "render/Zeichenziel.h"

#include <QString>
#include <optional>

namespace kx {

struct Wiedergabe;

// The probability of k for a discrete kind ("GLEICHD", "BINOMIAL",
// "POISSON", "HYPER") with the parameters p1 to p3. Computed in log space,
// so large n or lambda give the right value and an underflow gives 0;
// nothing where the value cannot be computed.
std::optional<double> wahrscheinlichkeit(const QString& art, double p1, double p2, double p3, long long k);

// The binomial coefficient as the distributions use it: 1 for b = 0, 0 for
// b < 0, otherwise the product of the floor(b) numbers from a - b + 1 upwards
// divided by floor(b)!.
double binomial(double a, double b);

// The density of a continuous kind at x ("NORMAL", "EXPONENTIAL"; nothing
// for "GLEICHS", whose edges the renderer draws itself).
double dichte(const QString& art, double p1, double p2, double x);

// Why the parameters give no distribution of the kind: a probability p
// outside 0 to 1, a negative lambda or alpha, or a hypergeometric draw that
// does not fit its population (the formulas then give negative
// "probabilities" or ones above 1). Empty when they do, and for the cases
// the drawing treats itself (a sigma of 0 or below, no n).
QString verteilungParameterFehler(const QString& art, double p1, double p2, double p3);

// The caption of a drawn distribution ("" for an unknown kind).
QString verteilungTitel(const QString& art, double p1, double p2);

// Draws the distribution on a sheet (1 to 4, and sets its caption) or the
// printer (7). The first argument is not read.
void VerteilungZeichnen(const QString& unbenutzt, double E, double R, double X0, double Y0, int ex, int ey,
                        double p1, double p2, double p3, const QString& art, Zeichenziel ziel, int rot, int gruen,
                        int blau);

// The renderer of "WMS" records.
void verteilungWiedergeben(const Wiedergabe& w);

} // namespace kx

#pragma once
// A chain of points thinned to where it bends: a point that lies within a
// tolerance of the straight line from the last point kept to a later one
// adds no ink of its own and is left out. The first and the last point of
// the chain always stay.
#include <QPointF>

#include <span>
#include <vector>

namespace kx {

// Every point of zug lies within toleranz of the polyline of the points
// returned, which are points of zug in their order.
std::vector<QPointF> geradenSieben(std::span<const QPointF> zug, double toleranz);

} // namespace kx

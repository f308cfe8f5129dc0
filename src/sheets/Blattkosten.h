#pragma once
// What the records of a sheet cost a redraw, counted in the units of the
// loops their renderers run: the steps of a parametric curve, the strips of
// an integral area, the tangents of an envelope, the members of a sequence,
// the curves times samples of a function series or an oblique picture, the
// evaluations of a pole search. Each kind's count is weighed so that one
// record at the bound of its own loop (on a sheet of no size steps) costs
// schrittGrenze. A whole sheet has one budget for all its records together:
// a sheet file beyond it is refused at loading, a window does not add a
// record that would pass it, and a redraw draws the records in order while
// their sum stays within it.
#include "render/Zeichenlauf.h"
#include "sheets/BlattObjekte.h"

#include <QString>

#include <array>
#include <cmath>
#include <functional>
#include <optional>

namespace kx {

// The fields of one record, 1 to 25 (cell 0 stays empty).
using Objektfelder = std::array<Zelle, BlattObjekte::maxFeld + 1>;

// The budget of one sheet: two records at their bound, or any number of
// smaller ones up to as much together (a sequence and its series of 10,000
// members each, as a lesson may show them side by side).
inline constexpr long long blattBudget = 2 * schrittGrenze;

// The weight of a count whose own bound is grenze: one record at that bound
// costs schrittGrenze.
inline long long gewogen(double anzahl, double grenze)
{
    return (long long)std::ceil(anzahl * (double(schrittGrenze) / grenze));
}

// The cost of a record of one kind at the sheet's zoom; nothing when the
// record passes the bound of its own loop (its renderer then draws nothing,
// so it costs a redraw nothing).
using Kostenrechner = std::function<std::optional<long long>(const Objektfelder& felder, double zoom)>;

// The cost of the kinds that a subsystem above the sheets brings (the pole
// search's evaluations); an empty function takes it back. Kinds without
// loops sized by their numbers cost 0.
void kostenEintragen(const QString& art, Kostenrechner rechner);

// The cost of one record at the zoom (0 where its own bound refuses it).
long long objektKosten(const Objektfelder& felder, double zoom = 1);

// The first record (from 1) at which the sum of the costs of records 1, 2,
// ... passes the budget; nothing when the whole list stays within it.
std::optional<int> budgetUeberschritten(const std::vector<Objektfelder>& objekte);

// The same for the records of sheet s at its zoom.
std::optional<int> blattBudgetUeberschritten(int blatt);

// What all records of sheet s cost together at its zoom.
long long blattKosten(int blatt);

// For a window that has just entered record k as the last of sheet s: true
// when the sheet stays within its budget; otherwise the record is taken off
// the sheet again and false is returned (the window shows
// zuVieleSchritteText()). A record that costs nothing is always taken.
bool eintragImBudget(int blatt, int objekt);

// The records of sheet s as fields.
Objektfelder objektfelder(int blatt, int objekt);

} // namespace kx

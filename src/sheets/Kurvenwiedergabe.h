#pragma once
// The replay of the records of parametric curves, integral areas, inverse
// functions, envelopes and tangents: each kind's renderer called with the
// arguments of its row in the argument table.
namespace kx {

class Artregister;

// Registers the renderers of "PARA", "INTEGRAL", "INTEGRALFG", "HULLE",
// "TAN" and "INV" with the modes of their rows.
void kurvenartenEintragen(Artregister& reg);

} // namespace kx

#pragma once
// The recorded reduction of a prepared term (internal to the term engine).
//
// Which reduction happens next depends only on the prepared text, never on
// the value of x. So the text is reduced once, symbolically, when a term is
// prepared, and the reductions are kept as a list of steps over numbered
// value slots. Evaluating replays the steps on numbers.
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace kx::detail {

// Value slots 0..120; only 1..105 can be named in a text (byte 150 + k).
constexpr int kPlatzAnzahl = 121;
constexpr int kHoechsterPlatz = 105;
// The numbers and operations (operators and function words, each counted
// where it stands) a text may hold together: each takes a slot of its own,
// and x has slot 1.
constexpr int kTermteileHoechstens = kHoechsterPlatz - 1;
// The byte that stands for x (slot 1) in a Tokenterm.
constexpr unsigned char kPlatzX = 151;

// One operation, named by the code letter of the Tokenterm.
enum class Op : std::uint8_t {
    Exp,      // M
    Sinh,     // V
    Cosh,     // U
    Arcsin,   // J
    Sin,      // S
    Arccos,   // Q
    Cos,      // C
    Tan,      // T
    Cot,      // F
    Arccot,   // R
    Arctan,   // G
    Ln,       // L
    Sgn,      // Z
    Hoch,     // ^
    Wurzel,   // W
    Betrag,   // A
    Ganz,     // I
    Durch,    // /
    Mod,      // D
    Mal,      // *
    Minus,    // -
    Plus,     // +
    Quadrat,  // ^ with the constant exponent 2 (same value as Hoch)
    Kubik,    // ^ with the constant exponent 3
    Hoch4,    // ^ with the constant exponent 4
};

bool istBinaer(Op op);

// Calls f with the operation as a compile-time constant (std::integral_constant),
// so that a loop over many points can be made for each operation.
template <class F>
decltype(auto) mitOp(Op op, F&& f)
{
#define KX_OP(NAME) \
    case Op::NAME: return f(std::integral_constant<Op, Op::NAME>{});
    switch (op) {
    KX_OP(Exp) KX_OP(Sinh) KX_OP(Cosh) KX_OP(Arcsin) KX_OP(Sin) KX_OP(Arccos) KX_OP(Cos) KX_OP(Tan)
    KX_OP(Cot) KX_OP(Arccot) KX_OP(Arctan) KX_OP(Ln) KX_OP(Sgn) KX_OP(Hoch) KX_OP(Wurzel) KX_OP(Betrag)
    KX_OP(Ganz) KX_OP(Durch) KX_OP(Mod) KX_OP(Mal) KX_OP(Minus) KX_OP(Plus) KX_OP(Quadrat) KX_OP(Kubik)
    KX_OP(Hoch4)
    }
#undef KX_OP
    return f(std::integral_constant<Op, Op::Plus>{}); // not reached: every Op has its case
}

struct Schritt {
    Op op;
    std::uint8_t a;    // operand (left operand of a binary operator)
    std::uint8_t b;    // right operand of a binary operator
    std::uint8_t ziel; // slot that receives the value
    // Set when an operand is the value of the step just before (or x for the
    // first step), which the replay then takes from a register.
    std::uint8_t vorgaenger = 0; // bit 0: a, bit 1: b
    // A following "+", "-", "*" or "/" with a constant, done in the same
    // step: nach says which, k is the constant's slot.
    std::uint8_t nach = 0;
    std::uint8_t k = 0;
    // Checks of the real replay (see bringtZurueck): bit 0 the operand a,
    // bit 1 the operand b, bit 2 the value before the operation taken along.
    std::uint8_t pruefen = 0;
};

// The kinds of Schritt::nach (v is the step's own value, K the constant).
enum Nach : std::uint8_t { NachNichts, NachPlusK, NachMinusK, NachKMinus, NachMalK, NachDurchK, NachKDurch };

struct Band {
    std::vector<Schritt> schritte;
    // Values of the literal slots 2..n+1 as (real part, imaginary part).
    std::vector<std::pair<double, double>> literalSpeicher;
    int ergebnis = 0;        // slot holding the term's value
    bool fehlerhaft = true;  // malformed: every evaluation ends in the error outcome
    // The text needs more value slots than there are (fehlerhaft is set
    // as well): it is too long, whatever else may be wrong with it.
    bool zuLang = false;
    std::string platzterm;   // the term with literals replaced by slot marks
};

// ---- evaluating a block of points -----------------------------------------
//
// A block of points is evaluated step by step: each step of the band runs
// once over a row of values, one value per point, before the next step
// starts. Rows live in one buffer of kBlockbreite values each. The slots that
// change from point to point (x and the steps' values) share as few rows as
// their lifetimes allow, except that x keeps its row to the end; each
// constant slot the steps read gets a row of its own, filled once.

// Points per row: rows of a term stay in the first-level cache.
constexpr int kBlockbreite = 256;

struct Blockschritt {
    Schritt schritt;          // the step as recorded (op, nach, pruefen)
    std::uint16_t a = 0;      // row of operand a
    std::uint16_t b = 0;      // row of operand b (a row of zeros for functions)
    std::uint16_t k = 0;      // row of the constant taken along (Schritt::nach)
    std::uint16_t ziel = 0;   // row receiving the value, never an operand's row
};

struct Blockplan {
    std::vector<Blockschritt> schritte;
    // Constant rows: (row, slot) of every constant slot read.
    std::vector<std::pair<std::uint16_t, std::uint8_t>> konstanten;
    std::uint16_t xZeile = 0;        // row holding x
    std::uint16_t ergebnisZeile = 0; // row holding the term's value
    // Whether the term's value is read from x. If so, a point whose x is
    // not finite ends with a value that is not finite (as after a failed
    // step); otherwise x has to be checked on its own.
    bool xGelesen = false;
    int zeilen = 0;                  // rows in all
};

// The plan of a band: the slots written by no step other than x are
// constants. The band must not be fehlerhaft.
Blockplan blockplanBilden(const Band& band);

// Makes zeilen hold the rows of a plan, each constant row filled with its
// slot's value from platzwerte (kPlatzAnzahl values). The other rows are
// left as they are: every step writes its row before it is read.
void blockzeilenFuellen(const Blockplan& plan, const double* platzwerte, std::vector<double>& zeilen);

// Rewrites a normalised term into its Tokenterm (upper case, implicit
// products written out, function words as code letters, x as byte 151).
// missgebildet is set when the text holds a byte from 151 upwards before x
// is replaced: such a text is malformed and its bytes are never read as slots.
std::string tokentermBilden(std::string text, bool komplex, bool& missgebildet);

// Reads the literals of a Tokenterm and records its reduction.
Band bandAufzeichnen(std::string_view tokenterm, bool komplex);

// Both steps: the Tokenterm of the text goes into tokenterm, and the band
// comes back unfolded, marked fehlerhaft (with no steps) when the text is
// malformed. Constant steps are not computed yet, so a constant value error
// ("1/0") does not make it fehlerhaft here.
Band bandVorbereiten(std::string text, bool komplex, std::string& tokenterm);

} // namespace kx::detail

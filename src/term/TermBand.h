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
#include <utility>
#include <vector>

namespace kx::detail {

// Value slots 0..120; only 1..105 can be named in a text (byte 150 + k).
constexpr int kPlatzAnzahl = 121;
constexpr int kHoechsterPlatz = 105;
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
    std::string platzterm;   // the term with literals replaced by slot marks
};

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

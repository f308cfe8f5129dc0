#pragma once
// The term engine: text helpers, the real evaluator and the complex evaluator.
//
// Terms are std::string holding cp1252 bytes. The prepared form (Tokenterm)
// uses the byte 151 for x and single upper-case letters for the function
// words, so a term must never pass through a Unicode conversion here.
//
// Calls of the evaluators follow one convention: the shared fehlerFlag is set
// to 0 at the start of every call and to -1 by any error; on an error x (re
// for the complex evaluator) is set to 1000, which ends a caller's loop over
// x, and the result is meaningless (0). No error is ever shown.
#include "common/Rechenwert.h"
#include "term/TermBand.h"

#include <QString>
#include <array>
#include <cstdint>
#include <complex>
#include <list>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace kx {

// The mode of an evaluator call.
enum Auswertmodus : int {
    Vorbereiten = 0,              // normalise and prepare; the term receives the Tokenterm
    Auswerten = 1,                // evaluate the current term (the term argument is not read)
    VorbereitenAuswerten = 2,     // prepare, then evaluate
    VorbereitenAuswertenGrad = 3, // as 2; real: SIN, COS, TAN, COT take degrees;
                                  // complex: also publish the value as komplexWertText
};

namespace detail {
// The system's constant for a right angle, used as written by both evaluators.
constexpr double kRechterWinkel = 1.5708;

// The first half of an evaluator call by its mode: prepares the term in place
// (the term receives the Tokenterm) for modes 0, 2 and 3. True when the call
// goes on to evaluate (modes 1 to 3); false after mode 0 and for a value that
// is no mode, which sets keinModus.
template <class Maschine>
bool nachModusVorbereiten(Maschine& maschine, std::string& term, int modus, bool& keinModus)
{
    keinModus = false;
    switch (modus) {
    case Vorbereiten:
        term = maschine.vorbereiten(term);
        return false;
    case Auswerten:
        return true;
    case VorbereitenAuswerten:
    case VorbereitenAuswertenGrad:
        term = maschine.vorbereiten(term);
        return true;
    default:
        keinModus = true;
        return false;
    }
}
} // namespace detail

// Shared state of the term subsystem.
struct TermZustand {
    int fehlerFlag = 0;              // 0, or -1 after an error of the last evaluator call
    std::string komplexWertText;     // the value of the last mode-3 complex call, e.g. "1,0 + 2,5 i"
    // Points the shared real evaluator and the renderers' terms (Renderterm)
    // have evaluated, for benchmarks and cost tests.
    long long auswertungen = 0;
};
TermZustand& termZustand();
// Resets the shared state and empties the current terms of both shared evaluators.
void termZustandZuruecksetzen();

// ---- text helpers -------------------------------------------------------

// Replaces the first occurrence of find in target again and again, always
// searching from the start, until none is left. Does nothing when find is
// empty or when the replacement itself contains find. Case-sensitive.
void replac(const std::string& find, const std::string& replacement, std::string& target);

// Cleans a typed term or equation: left side up to the first "=" dropped,
// blanks removed, empty text -> "0", "·" -> "*", "," -> ".", "²" "³" -> "^2"
// "^3", "[" "]" -> "(" ")", upper case, "E^" -> "EXP", "XEX" -> "X*EX", and
// the implicit "*" after digits.
void TermNormieren(std::string& text);

// Upper case of a cp1252 text (letters with accents included).
void grossSchreiben(std::string& text);

// The hint shown when the copy command finds no selected text.
QString KopierHinweisText();
QString KopierHinweisTitel();

// ---- real evaluator -----------------------------------------------------

// What preparing a text gives: the Tokenterm, the recorded reduction and the
// value slots with the literals and folded constants. Preparing the same
// text again gives the same; Termvorrat keeps it for that reason.
struct VorbereiteterTerm {
    std::string tokenterm;
    detail::Band band;
    // Value slots 0..120: x, the literals, folded constants and step results.
    std::array<double, detail::kPlatzAnzahl> wertplatz{};
};

// One real evaluator. Preparing records the order of the reductions once;
// evaluating replays it over the value slots, so evaluating does no text work.
class TermMaschine {
public:
    TermMaschine() = default;

    // Normalises and prepares term; it becomes the current term. Returns the Tokenterm.
    std::string vorbereiten(std::string_view term);

    // Prepares term as vorbereiten does, but the literals in the slots offen
    // (2 and up, as in VorbereiteterTerm::band.literalSpeicher shifted by
    // two) stay open: nothing that reads them is computed in advance, and
    // offenSetzen gives them their value before evaluating. A term evaluated
    // so gets exactly the values it gets when its text holds that literal.
    std::string vorbereitenOffen(std::string_view term, std::vector<std::uint8_t> offen);
    // Sets every open slot of the current term to v.
    void offenSetzen(double v);

    // The prepared current term, and making one prepared before the current
    // term again (as if its text were prepared now).
    VorbereiteterTerm vorbereitet() const { return {tokenterm_, band_, wertplatz_}; }
    void uebernehmen(const VorbereiteterTerm& t);

    // The value of the current term at x. Touches no shared state: fehler
    // tells whether the evaluation failed (the value is then 0).
    double wert(double x, bool grad, bool& fehler);
    // For a value at x that failed: true when it failed only because it lies
    // beyond the range of numbers (10^400, (1E200)^2), false when the term
    // has no value there (a root of a negative number, a division by 0) or
    // when an infinite step met another one (what is left is not known).
    // Replays the steps one at a time; meant for the few points a window
    // shows, not for curves.
    bool jenseitsDesZahlbereichs(double x, bool grad);
    // The value of the current term at x as a computed value that knows its
    // rounding, for the one value a window shows (f(n), a typed term in a
    // list): the literals are numbers as typed (a whole number exactly, a
    // decimal within half a unit of its last place), the term's π (3.14159)
    // and right angle (1.5708) are balls that hold the true constant as
    // well, and every step is done by the arithmetic of Rechenwert. fehler
    // is set exactly where wert fails at x.middle (the value is then 0).
    // Replays the steps one at a time, before any folding; not for curves.
    Rechenwert rechenwert(const Rechenwert& x, bool grad, bool& fehler);

    // The values of the current term at many points: xy holds the x values
    // and receives the values, NaN where an evaluation fails (a value that
    // succeeds is always finite). Each point gets exactly what wert gives it.
    // The block is worked through step by step, not point by point; any
    // length will do. Touches no shared state; returns whether the
    // evaluation at the last point failed (false for no point).
    bool werte(std::span<double> xy, bool grad = false);

    // A call with the conventions of TermAuswerten (fehlerFlag, x set to 1000).
    double aufruf(std::string& term, double& x, int modus);

    const std::string& tokenterm() const { return tokenterm_; }
    // The current term with its literals replaced by their slot marks.
    const std::string& platzterm() const { return band_.platzterm; }
    int literalAnzahl() const { return static_cast<int>(band_.literalSpeicher.size()); }

private:
    friend class Termvorrat;

    // The state of a term taken from a Termvorrat, parked while the machine
    // works on other terms, so that switching back to it costs a swap: the
    // prepared term and its block plan with the constant rows filled (the
    // value slots come from the store's entry). Entry numbers are never
    // reused, so a parked state whose entry has gone is never taken again;
    // it makes room for others.
    struct Geparkt {
        std::uint64_t vorratEintrag = 0; // 0: the place is free
        std::string tokenterm;
        detail::Band band;
        detail::Blockplan plan;
        std::vector<double> konstantenzeilen;
        bool planBereit = false;
    };
    // At most this many states are parked.
    static constexpr std::size_t kParkplaetze = 32;
    // A state whose constant rows take more values than this is parked
    // without its plan (made again at its next block evaluation).
    static constexpr std::size_t kParkZeilenGrenze = std::size_t(16) * detail::kBlockbreite;
    // Swaps the current state (all but the value slots) with g.
    void tauschen(Geparkt& g);
    // Makes the parked state of the store entry the current term, with the
    // entry's prepared term t, the current one parked in its place when it
    // belongs to an entry itself. False when no state of that entry is
    // parked (nothing changes then).
    bool ausParkplatz(std::uint64_t eintrag, const VorbereiteterTerm& t);
    // Parks the current term when it belongs to a store entry, before
    // another one replaces it.
    void parken();
    // Fills the constant rows of the plan from the value slots.
    void konstantenzeilenFuellen();

    double wertIntern(double x, bool grad, bool& fehler);
    // The value of the current term at x with the conventions of a call:
    // after an error fehlerFlag is -1, x is 1000 and the value 0.
    double auswerten(double& x, bool grad);
    void blockRechnen(double* xy, int n, bool grad);
    friend double TermAuswerten(std::string& term, double& x, int modus);
    friend double TermAuswertenWert(double x, bool& fehler);

    // The block evaluation of the current term, set up at its first use.
    // The rows of the steps' values lie in zeilen_ (at their place in the
    // plan), which every term shares; the constant rows, filled once, in
    // konstantenzeilen_ in the order of plan_.konstanten.
    detail::Blockplan plan_;
    std::vector<double> zeilen_;
    std::vector<double> konstantenzeilen_;
    std::vector<double*> zeiger_; // where each row lies for the current piece
    bool planBereit_ = false;

    std::string tokenterm_;
    detail::Band band_;
    std::vector<std::uint8_t> offen_; // open literal slots (vorbereitenOffen)
    // The steps of the current term as recorded, before folding, for
    // rechenwert; made at its first call for a Tokenterm.
    detail::Band rechenband_;
    std::vector<Rechenwert> rechenliterale_; // the literals' balls, slot 2 onwards
    std::string rechenbandVon_;
    bool rechenbandBereit_ = false;
    // The entry of a Termvorrat whose term the current term is, as taking
    // that entry over would make it (0: none); the store then leaves the
    // machine and its block plan as they are. Evaluating keeps it (it
    // writes only x and the steps' slots, each before it is read);
    // anything else that changes the term clears it.
    std::uint64_t vorratEintrag_ = 0;
    // Value slots 0..120: x, the literals, folded constants and step results.
    std::array<double, detail::kPlatzAnzahl> wertplatz_{};
    std::vector<Geparkt> geparkt_;
    // For each place: its entry number (as in geparkt_, kept apart for a
    // quick search) and when it was last parked, for making room.
    std::vector<std::uint64_t> parknummern_;
    std::vector<std::uint64_t> geparktUm_;
    std::uint64_t parkuhr_ = 0;
};

// True when the real evaluator can read the term: prepared as TermMaschine
// prepares it, it reduces to one value. False for operators without
// operands ("2+*3", "2^-x"), values side by side ("xx2"), empty brackets,
// a function word without argument, unknown words and leftover characters.
// A term whose only fault is a constant value error ("1/0", "sqr(-1)") is
// well-formed: its fault lies in the value, not in the text. Touches no
// shared state.
bool TermWohlgeformt(std::string_view term);

// Why the real evaluator cannot read a term (as TermWohlgeformt prepares it):
// Lesbar when it can; ZuLang when the term holds more numbers and operations
// than the evaluator has room for (detail::kTermteileHoechstens), whatever
// else may be wrong with it; Fehlerhaft for every other fault.
enum class Termbefund { Lesbar, Fehlerhaft, ZuLang };
Termbefund TermBefund(std::string_view term);

// The shared real evaluator behind TermAuswerten.
TermMaschine& gemeinsameTermMaschine();

// The real evaluator of the whole system.
// modus 0: term receives the Tokenterm, result 0. modus 1: value of the
// current term (prepared by any caller) at x; term is not read or changed.
// modus 2 and 3: prepare term (it receives the Tokenterm) and evaluate it.
// Any other modus is an error.
double TermAuswerten(std::string& term, double& x, int modus);

// Mode 1 of TermAuswerten at a copy of x, for callers that want the value
// and whether it failed in one call: the shared state changes exactly as by
// the mode-1 call (fehlerFlag, the count of evaluations); fehler is set when
// the call fails (the value is then 0).
double TermAuswertenWert(double x, bool& fehler);

// Mode 1 of TermAuswerten at many points at once, for drawing: xy holds the
// x values and receives the values of the current term, NaN where a call
// would fail. Each point gets exactly the value of a mode-1 call; fehlerFlag
// is left as the call at the last point leaves it (unchanged when xy is
// empty). The x values are not set to 1000: they are overwritten anyway.
void TermAuswertenReihe(std::span<double> xy);

// Prepared terms kept by their text, so that preparing a text seen before
// does no text work. Holds at most grenze terms; the one used longest ago
// makes room for a new one.
class Termvorrat {
public:
    explicit Termvorrat(std::size_t grenze = 256) : grenze_(grenze) {}

    // Makes text the current term of the machine, exactly as
    // maschine.vorbereiten(text) does, from the store when it holds the text
    // (and keeps it there otherwise). Returns the Tokenterm.
    const std::string& vorbereiten(TermMaschine& maschine, const std::string& text);

    void leeren();
    std::size_t groesse() const { return eintraege_.size(); }

private:
    struct Eintrag {
        VorbereiteterTerm term;
        std::list<std::string>::iterator alter;
        std::uint64_t nummer = 0; // unique among the entries of all stores
    };
    std::size_t grenze_;
    std::list<std::string> reihenfolge_; // the texts, the one used last first
    std::unordered_map<std::string, Eintrag> eintraege_;
};

// ---- complex evaluator --------------------------------------------------

// The argument angle of re + im·i as a window shows it, from 0 up to 6.283
// (0, 1.57 or 4.71 on the imaginary axis). Computations take the exact
// komplexWinkel (term/KomplexPotenz.h) instead.
double KomplexArgument(double re, double im);
// The modulus sqrt(re·re + im·im).
double KomplexBetrag(double re, double im);

// One complex evaluator, with its own current term. The term is not
// normalised: callers drop the left side and blanks themselves, an empty
// text stays empty (and fails), "e^" is not read, there is no INT, and a
// literal ending in "I" is imaginary ("2I", "0.5I").
// A complex value whose parts know their rounding.
struct KomplexRechenwert {
    Rechenwert re;
    Rechenwert im;
};

class KomplexTermMaschine {
public:
    KomplexTermMaschine() = default;

    std::string vorbereiten(std::string_view term);
    std::complex<double> wert(std::complex<double> z, bool& fehler);
    // The value of the current term at z = re + im·i as a complex value whose
    // parts know their rounding, for the one value a window shows (f(z)):
    // the literals are numbers as typed (a whole number exactly), the term's
    // π (3.14159) and right angle (1.5708) are balls that hold the true
    // constant as well, and every step is done by the arithmetic of
    // Rechenwert. fehler is set exactly where wert fails at the middle of z
    // (the value is then 0). Not for curves.
    KomplexRechenwert rechenwert(const Rechenwert& re, const Rechenwert& im, bool& fehler);
    // The values at many points, worked through step by step as
    // TermMaschine::werte: z holds the points and receives the values, NaN
    // (both parts) where an evaluation fails; each point gets exactly what
    // wert gives it, and letzterWert is left as those calls would leave it.
    // Returns whether the evaluation at the last point failed.
    bool werte(std::span<std::complex<double>> z);
    // A call with the conventions of KomplexTermAuswerten.
    double aufruf(std::string& term, double& re, double im, int modus);

    const std::string& tokenterm() const { return tokenterm_; }
    const std::string& platzterm() const { return band_.platzterm; }
    // The value of the last successful evaluation.
    std::complex<double> letzterWert() const { return letzterWert_; }

private:
    std::string tokenterm_;
    detail::Band band_;
    std::array<double, detail::kPlatzAnzahl> re_{};
    std::array<double, detail::kPlatzAnzahl> im_{};
    std::complex<double> letzterWert_{};
    // The block evaluation, set up at its first use after preparing.
    detail::Blockplan plan_;
    std::vector<double> zeilenRe_, zeilenIm_;
    bool planBereit_ = false;
};

KomplexTermMaschine& gemeinsameKomplexTermMaschine();

// The complex evaluator: returns the modulus of the value at z = re + im·i.
// Modes as TermAuswerten, except that 3 does not mean degrees: it prepares
// and evaluates like 2 and writes the value as text into komplexWertText
// ("###0.0##" parts, " + " or " - ", " i"; the locale's decimal separator),
// computed in Rechenwert from re and im as typed.
double KomplexTermAuswerten(std::string& term, double& re, double im, int modus);

// The value text of mode 3, e.g. "0,0 + 2,0 i" under a German locale: each
// part shown by the one writer of results to the digits its ball holds.
std::string komplexText(const KomplexRechenwert& v);

} // namespace kx

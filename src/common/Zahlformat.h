#pragma once
// Number texts: the format patterns of the system, the plain number text,
// and the two readers of typed numbers.
#include "common/Rechenwert.h"
#include "common/Zahlformat.h"

#include <QString>
#include <cmath>
#include <concepts>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kx {

// The writers of a double as text (formatMuster, zahlText, Landesform and
// their kin) are in Zahlschrift.h, for the code that writes files, records,
// lines for other programs and exports. A number a pupil reads is written by
// ergebnisText below, which takes a computed value with its rounding; a
// count or a position by ganzText.
// A number text for a place of limited width: voll itself when passt(voll);
// otherwise, when voll is one number (blanks around it, a sign, digits with
// a point or a comma, an optional exponent "E"), the same number in exponent
// form with as many significant digits as passt allows, rounded half away
// from zero, at least one ("-9.87654321098765E+299" -> "-9.8765E+299"); its
// sign, its decimal separator and its exponent are kept. A number written in
// plain decimals may stay so with fewer decimals where that keeps as many
// digits. A number that fits in no form comes back in the shortest of its
// forms, voll itself when none is shorter: never longer than voll. Where
// rounding up would pass the largest number (1.797E+308 in nine characters
// as 1.8E+308, which reads as infinity), the digits are cut toward zero
// instead (1.79E+308), so what is shown or written reads back as a number.
// Any other text (a message, a term) comes back as it is.
QString zahlKuerzen(const QString& voll, const std::function<bool(const QString&)>& passt);

// The same for the numbers inside a text such as a term: where the text does
// not pass, every number in it longer than the digits allowed is written in
// the shorter form of zahlKuerzen, with fewer digits until the text passes
// (at least one each); signs, letters and operators stay as they stand. An
// "E" after digits is an exponent only where digits follow it (a sign
// between allowed), and digits right after a letter are part of a name. A
// text that does not pass even so comes back in its shortest form, never
// longer than voll.
QString zahlenImTextKuerzen(const QString& voll, const std::function<bool(const QString&)>& passt);

// The writer of every text that lines numbers up in fixed columns (tables,
// listings, reports, printouts). It writes text into zeile from column
// spalte (counted from 1; below 1 counts as 1), overwriting blanks. Where
// it would cover or join a text the line holds (a value wider than its
// column before it), it starts one blank after that text instead; where it
// passes the end of the line, the line grows. So
// every value keeps a blank before the next and none is cut: a value is
// fitted to its column beforehand with spaltenzahl.
void inSpalteSchreiben(QString& zeile, int spalte, const QString& text);
// A number text for a column of breite characters: zahlKuerzen to that
// width; one that fits in no form comes back in its shortest form.
QString spaltenzahl(const QString& voll, int breite);

// Reads the leading number written with a decimal point: blanks skipped at
// the start, an optional sign, digits, a point and digits, an optional
// exponent "E"; a comma or any other character ends it; no number gives 0.
double zahlLesenPunkt(std::string_view text);
double zahlLesenPunkt(const QString& text);
// The rule of the number boxes that accept a decimal comma: every "," is
// turned into "." first, then the leading number is read as above.
double zahlLesenKomma(QString text);
// The pause of a pause box in seconds: read as zahlLesenKomma reads; no
// number or a negative one gives 0, more than a day gives a day.
double pauseLesen(const QString& text);
// The same bounds for a pause already read: 0 for no pause or a negative
// one (and for no number), a day for more.
double pauseBegrenzen(double sekunden);
// The same with every blank and tab left out first ("1 000" is 1000).
double zahlLesenOhneLeerzeichen(QString text);

// Reads a typed number with the user's number settings (QLocale()): decimal
// comma on a German system; group separators allowed. ok is false (and the
// result 0) when the text is not a number.
double zahlLesenLocale(const QString& text, bool* ok = nullptr);

// A whole number as text ("12", "-3"): a count, a position, a slider's
// step, a sheet's number. A double is refused here; a computed value is
// shown by ergebnisText.
QString ganzText(long long n);
template <std::floating_point T>
QString ganzText(T) = delete;
// The same as the plain number text of the system writes it: a blank
// before one that is not negative (" 3", " 0", "-3"), every digit.
QString ganzTextMitBlank(long long n);

// ---- results shown to the pupil ---------------------------------------------
// How a window shows its results: a pattern of formatMuster ("####0.0###",
// "0.00"), the plain number text of zahlText (" .5"), or that text with a 0
// before the point ("0.5", "-0.25", " 3").
class Ergebnismuster {
public:
    static Ergebnismuster muster(std::string_view m) { return Ergebnismuster(m, Art::Muster); }
    // The pattern's digits as they stand, even where they drop a small value
    // to 0 (never as -0): for a term a window shows and draws as written
    // and for a column of fixed width, where the pattern's rounding is the
    // form the text is read in.
    static Ergebnismuster festesMuster(std::string_view m) { return Ergebnismuster(m, Art::FestesMuster); }
    static Ergebnismuster schlicht() { return Ergebnismuster({}, Art::Schlicht); }
    static Ergebnismuster schlichtMitNull() { return Ergebnismuster({}, Art::SchlichtMitNull); }
    std::string_view text() const { return muster_; }
    bool istMuster() const { return art_ == Art::Muster || art_ == Art::FestesMuster; }
    bool festesMuster() const { return art_ == Art::FestesMuster; }
    bool mitNull() const { return art_ == Art::SchlichtMitNull; }

private:
    enum class Art { Muster, FestesMuster, Schlicht, SchlichtMitNull };
    Ergebnismuster(std::string_view m, Art a) : muster_(m), art_(a) {}
    std::string_view muster_;
    Art art_;
};

// What a result box shows, and the whole value where it shows fewer digits
// than the value has: the shortest text that reads back exactly, with a
// point and an exponent "E" where that is shorter, so that the next step
// (a swap of the vector window, a copy into another window) goes on with
// the value itself. ganz is empty where gezeigt reads back as the value.
struct Ergebnistext {
    QString gezeigt;
    QString ganz;
};

// The one writer of a result shown to a pupil. The value is shown as the
// shortest decimal within its ball (Rechenwert::gerundet): 0 where the ball
// holds 0, never -0,0, and never a digit below its rounding (1E-05 for
// 1,00001 - 1, 0,3 for 0,1 + 0,2). A pattern is used where it keeps the
// value's digits: where what it shows lies within the ball, or holds at
// least two significant digits (0,12 of 0,1234 with two decimals); a value
// the pattern would drop to fewer digits (0,0077 with two decimals, 5E-05)
// is shown with the digits its ball holds, in the pattern's decimal
// separator with a 0 before it, or in exponent form below 1E-4. A value
// that is no finite number comes back in the plain form; the windows say
// what it means in their own words. ganz holds the shortest decimal within
// the ball where gezeigt shows fewer digits: what a box keeps for the next
// step.
Ergebnistext ergebnisText(const Rechenwert& w, Ergebnismuster form);

} // namespace kx

#pragma once
// The one reader of the number boxes a user types into. A box is read whole:
// after trimming, its text is a number (a decimal comma or point, an
// exponent "E"), or a constant term of the language (a fraction "1/2",
// "pi", "2pi", "pi/2", "e", "sqr(2)", "-1/3", "2^10"); anything else is
// refused naming the box and quoting its text. Nothing left after a number
// is ever dropped without a word, and the comma and the point read alike
// whatever the system's number settings.
#include "common/Rechenwert.h"
#include "common/Pflichtfeld.h"
#include "common/Termzahl.h"

#include <QString>

#include <optional>
#include <utility>

class QLineEdit;
class QWidget;

namespace kx {

// How a window takes a box, beyond reading its text whole: what an empty
// box is, what a plain number beyond the range of numbers (1E999) is, the
// unit the box holds, the title of the message that tells a refusal, and
// what a box gives that does not read. Each window spells its choice by one
// of the names in politik below; the fields have no defaults (each is a
// Pflichtfeld): a policy that leaves one out does not compile.
struct Feldpolitik {
    // An empty box: refused as missing ("Bitte geben Sie eine Zahl ein."),
    // or 0.
    enum class Leer { Fehlt, Null };
    // 1E999: refused as too large, or its infinite value, which the window
    // then names by a check of its own.
    enum class Jenseits { Melden, Unendlich };
    // A box in degrees takes one degree sign after its number or term
    // ("60°", "180/3°") and refuses a term with pi (an angle in radians
    // typed into it, "pi/3" and "pi/3°"); 180/3 stays 60. A box of numbers
    // that may hold an angle (ZahlOderGrad: a coordinate box the window
    // writes "45,0°" into) reads a text with its one degree sign as a box
    // in degrees, any other as a box of no unit ("pi/3" is a number there).
    enum class Einheit { Keine, Grad, ZahlOderGrad };
    // The title of the message box: the program's, the window's, or the
    // window's for a number too large only (the windows of curves and
    // sequences tell that one under their own title).
    enum class Titel { Programm, Fenster, ZuGrossImFenster };
    // A box that does not read: refused, or (a builder that reads another
    // window's boxes and never tells) the leading number of its text, 0
    // where it has none.
    enum class Sonst { Abweisen, FuehrendeZahl };

    Pflichtfeld<const char*> name;
    Pflichtfeld<Leer> leer;
    Pflichtfeld<Jenseits> jenseits;
    Pflichtfeld<Einheit> einheit;
    Pflichtfeld<Titel> titel;
    Pflichtfeld<Sonst> sonst;
};

namespace politik {
// A number, an empty box refused.
inline constexpr Feldpolitik zahl{.name = "zahl", .leer = Feldpolitik::Leer::Fehlt,
                                  .jenseits = Feldpolitik::Jenseits::Melden, .einheit = Feldpolitik::Einheit::Keine,
                                  .titel = Feldpolitik::Titel::Programm, .sonst = Feldpolitik::Sonst::Abweisen};
// A box that starts empty and whose empty text stands for 0 (the
// coordinates of a vector, the cells of a grid, a start point).
inline constexpr Feldpolitik leerIstNull{.name = "leerIstNull", .leer = Feldpolitik::Leer::Null,
                                         .jenseits = Feldpolitik::Jenseits::Melden,
                                         .einheit = Feldpolitik::Einheit::Keine,
                                         .titel = Feldpolitik::Titel::Programm,
                                         .sonst = Feldpolitik::Sonst::Abweisen};
// A box whose window names a number too large by a check of its own.
inline constexpr Feldpolitik bisUnendlich{.name = "bisUnendlich", .leer = Feldpolitik::Leer::Fehlt,
                                          .jenseits = Feldpolitik::Jenseits::Unendlich,
                                          .einheit = Feldpolitik::Einheit::Keine,
                                          .titel = Feldpolitik::Titel::Programm,
                                          .sonst = Feldpolitik::Sonst::Abweisen};
// Both: empty is 0, too large is left to the window.
inline constexpr Feldpolitik leerIstNullBisUnendlich{.name = "leerIstNullBisUnendlich",
                                                     .leer = Feldpolitik::Leer::Null,
                                                     .jenseits = Feldpolitik::Jenseits::Unendlich,
                                                     .einheit = Feldpolitik::Einheit::Keine,
                                                     .titel = Feldpolitik::Titel::Programm,
                                                     .sonst = Feldpolitik::Sonst::Abweisen};
// A number; one too large told under the window's own title (the windows of
// curves and sequences).
inline constexpr Feldpolitik zuGrossImFenster{.name = "zuGrossImFenster", .leer = Feldpolitik::Leer::Fehlt,
                                              .jenseits = Feldpolitik::Jenseits::Melden,
                                              .einheit = Feldpolitik::Einheit::Keine,
                                              .titel = Feldpolitik::Titel::ZuGrossImFenster,
                                              .sonst = Feldpolitik::Sonst::Abweisen};
// Every refusal told under the window's own title, a number too large left
// to the window's own check.
inline constexpr Feldpolitik fenstertitelBisUnendlich{.name = "fenstertitelBisUnendlich",
                                                      .leer = Feldpolitik::Leer::Fehlt,
                                                      .jenseits = Feldpolitik::Jenseits::Unendlich,
                                                      .einheit = Feldpolitik::Einheit::Keine,
                                                      .titel = Feldpolitik::Titel::Fenster,
                                                      .sonst = Feldpolitik::Sonst::Abweisen};
// An empty box 0 and a number too large left to the window, told under the
// window's title.
inline constexpr Feldpolitik fenstertitelLeerIstNullBisUnendlich{.name = "fenstertitelLeerIstNullBisUnendlich",
                                                                 .leer = Feldpolitik::Leer::Null,
                                                                 .jenseits = Feldpolitik::Jenseits::Unendlich,
                                                                 .einheit = Feldpolitik::Einheit::Keine,
                                                                 .titel = Feldpolitik::Titel::Fenster,
                                                                 .sonst = Feldpolitik::Sonst::Abweisen};
// An angle in degrees, an empty box refused.
inline constexpr Feldpolitik grad{.name = "grad", .leer = Feldpolitik::Leer::Fehlt,
                                  .jenseits = Feldpolitik::Jenseits::Melden, .einheit = Feldpolitik::Einheit::Grad,
                                  .titel = Feldpolitik::Titel::Programm, .sonst = Feldpolitik::Sonst::Abweisen};
// As leerIstNullBisUnendlich, a number or an angle with its degree sign:
// the coordinates of a vector, which the window's own angle ("45,0°") may
// be swapped into.
inline constexpr Feldpolitik koordinateOderGrad{.name = "koordinateOderGrad", .leer = Feldpolitik::Leer::Null,
                                                .jenseits = Feldpolitik::Jenseits::Unendlich,
                                                .einheit = Feldpolitik::Einheit::ZahlOderGrad,
                                                .titel = Feldpolitik::Titel::Programm,
                                                .sonst = Feldpolitik::Sonst::Abweisen};
// A reading that never tells (a preview that follows a box as it is typed, a
// builder that reads another window's boxes): what reads, else the leading
// number (an empty box 0).
inline constexpr Feldpolitik fuehrendeZahl{.name = "fuehrendeZahl", .leer = Feldpolitik::Leer::Null,
                                           .jenseits = Feldpolitik::Jenseits::Melden,
                                           .einheit = Feldpolitik::Einheit::Keine,
                                           .titel = Feldpolitik::Titel::Programm,
                                           .sonst = Feldpolitik::Sonst::FuehrendeZahl};

// Every policy, for the tests to go over.
inline constexpr const Feldpolitik* alle[] = {&zahl,         &leerIstNull,           &bisUnendlich,
                                              &leerIstNullBisUnendlich, &zuGrossImFenster,
                                              &fenstertitelBisUnendlich, &fenstertitelLeerIstNullBisUnendlich, &grad,    &fuehrendeZahl,
                                              &koordinateOderGrad};
} // namespace politik

class Feldzahl;

// A box's value as a part of a term built from boxes, written by the one
// writer of a value into a term (termzahl): "2", "-0.5", "1000" for "1E3",
// "2.718281828459045" for "e", "3.14159" for "pi", "1.5*10^20" for
// "1,5E20", so that the evaluator reads it back to the very value the box
// read. Only a box that reads gives one (Feldzahl::termteil), so a term and
// its boxes cannot disagree.
class Termteil {
public:
    // The value as the whole term or its first summand; empty for an empty
    // box that reads as 0 (its summand left out).
    const QString& text() const { return text_; }
    // The value at its place in a term (a summand, a factor, ...), its sign
    // and brackets as the place asks; empty for an empty box.
    QString an(Termstelle stelle) const;
    bool leer() const { return text_.isEmpty(); }
    // Whether the value is 0 (an empty box as well).
    bool null() const { return leer() || wert_ == 0; }
    // Whether the value is negative.
    bool mitMinus() const { return wert_ < 0; }

private:
    friend class Feldzahl;
    Termteil(double wert, bool leer);
    double wert_;
    QString text_;
};

// What a box holds under its window's policy: a value, or the refusal with
// its message.
class Feldzahl {
public:
    // Bogenmass: a term with pi in a box in degrees.
    enum class Art { Zahl, Leer, KeineZahl, ZuGross, Bogenmass };

    Art art() const { return art_; }
    bool gelesen() const { return art_ == Art::Zahl; }
    // An empty box refused (a box whose policy takes it as 0 reads).
    bool leer() const { return art_ == Art::Leer; }
    // The value; only for a box that reads (gelesen()).
    double wert() const { return wert_; }
    // The value as a part of a term; nothing for a box that does not read.
    std::optional<Termteil> termteil() const;
    // The box's name and its text as typed.
    const QString& feld() const { return feld_; }
    const QString& text() const { return text_; }
    // The message for a box that does not read, in the interface language:
    // „Xmax: „pi x“ ist keine Zahl.“; for an empty box: „Xmax: Bitte geben
    // Sie eine Zahl ein.“; for a plain number beyond the range of numbers
    // („1E999“): „Die Zahl im Feld „Xmax“ ist zu groß.“; for a term with pi
    // in a box in degrees: „gamma: „pi/3“ ist keine Zahl in Grad.“
    QString meldung() const;
    // Tells the refusal in a message box over fenster, under the title the
    // policy names.
    void melden(QWidget* fenster) const;

private:
    friend Feldzahl feldzahl(const QString& feld, const QString& text, const Feldpolitik& politik);
    friend Feldzahl feldzahlLesen(const QString& feld, const QString& text);
    // The text whole in the unit of the box, before the policy's other rules.
    static Feldzahl lesen(const QString& feld, const QString& text, Feldpolitik::Einheit einheit);
    Art art_ = Art::Leer;
    double wert_ = 0;
    QString feld_, text_;
    Feldpolitik::Titel titel_ = Feldpolitik::Titel::Programm;
};

// The one reader of a box: the text of the box named feld read under the
// window's policy, its value or its refusal. Nothing is told.
Feldzahl feldzahl(const QString& feld, const QString& text, const Feldpolitik& politik);
// A box marked with alsZahlfeld, by its name and its whole value (where the
// window wrote a shortened result into it, the number behind it).
Feldzahl feldzahl(const QLineEdit* box, const Feldpolitik& politik);

// The reader for an action: the value into wert, or false after the
// refusal was told in a message box naming the box (wert left as it was).
bool zahlfeldLesen(QWidget* fenster, const QLineEdit* box, const Feldpolitik& politik, double& wert);
bool zahlfeldLesen(QWidget* fenster, const QString& feld, const QString& text, const Feldpolitik& politik,
                   double& wert);

// The core of the reader: the text whole, an empty box as missing, 1E999 as
// too large, no unit.
Feldzahl feldzahlLesen(const QString& feld, const QString& text);

// Whether the text, trimmed, is a plain number as a user types it: a sign,
// digits with a comma or a point, an optional exponent; no constant term.
bool getippteZahl(const QString& text);
// Whether the text is a plain number (digits with a comma or a point, an
// exponent) beyond the range of a double, such as 1E999.
bool zahlJenseitsDesBereichs(const QString& text);
// The message for such a number in the box named feld.
QString zahlZuGrossMeldung(const QString& feld);

// The value of a constant text alone (no box, no message): a number or a
// constant term as above; nothing for anything else.
bool konstantenwertLesen(const QString& text, double& wert);
// The same as a computed value that knows its rounding: a plain number
// within half a unit of its last place, a constant term computed in the
// value type ("0,1+0,2" holds 0,3 and shows it).
std::optional<Rechenwert> konstantenwertImTyp(const QString& text);

// A box the user types a number into is marked as one, with the name its
// messages give it; the test of every window finds the number boxes by it.
void alsZahlfeld(QLineEdit* box, const QString& feld);
// The name a box is marked with; empty for a box that is no number box.
QString zahlfeldName(const QLineEdit* box);

} // namespace kx

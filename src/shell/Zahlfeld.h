#pragma once
// The one reader of the number boxes a user types into. A box is read whole:
// after trimming, its text is a number (a decimal comma or point, an
// exponent "E"), or a constant term of the language (a fraction "1/2",
// "pi", "2pi", "pi/2", "e", "sqr(2)", "-1/3", "2^10"); anything else is
// refused naming the box and quoting its text. Nothing left after a number
// is ever dropped without a word, and the comma and the point read alike
// whatever the system's number settings.
#include <QString>

class QLineEdit;
class QWidget;

namespace kx {

// What a box holds: a value, nothing (an empty box, which some windows take
// as "not given"), or a text that is no number.
class Feldzahl {
public:
    enum class Art { Zahl, Leer, KeineZahl, ZuGross };

    Art art() const { return art_; }
    bool gelesen() const { return art_ == Art::Zahl; }
    bool leer() const { return art_ == Art::Leer; }
    // The value; only for a box that reads (gelesen()).
    double wert() const { return wert_; }
    // The box's name and its text as typed.
    const QString& feld() const { return feld_; }
    const QString& text() const { return text_; }
    // The message for a box that does not read, in the interface language:
    // „Xmax: „pi x“ ist keine Zahl.“; for an empty box that the caller does
    // not take as "not given": „Xmax: Bitte geben Sie eine Zahl ein.“; for a
    // plain number beyond the range of numbers ("1E999", ZuGross): „Die Zahl
    // im Feld „Xmax“ ist zu groß.“
    QString meldung() const;

private:
    friend Feldzahl feldzahlLesen(const QString& feld, const QString& text);
    Art art_ = Art::Leer;
    double wert_ = 0;
    QString feld_, text_;
};

// Reads the text of the box named feld.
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

// Reads the box and, where it holds no number (an empty box included),
// tells the user in a message box naming it; false then, and wert is left
// as it was.
bool zahlfeldLesen(QWidget* eltern, const QString& feld, const QString& text, double& wert);
bool zahlfeldLesen(QWidget* eltern, const QString& feld, const QLineEdit* box, double& wert);

// A box the user types a number into is marked as one, with the name its
// messages give it; the test of every window finds the number boxes by it.
void alsZahlfeld(QLineEdit* box, const QString& feld);
// The name a box is marked with; empty for a box that is no number box.
QString zahlfeldName(const QLineEdit* box);
// Reads a marked box by its name (see alsZahlfeld).
bool zahlfeldLesen(QWidget* eltern, const QLineEdit* box, double& wert);

} // namespace kx

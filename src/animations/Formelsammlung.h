#pragma once
// The formula collection "FORMEL.TXT" of the exercise-solving window: 100
// topics of a name and 100 formulas each, in code page 437 on disk; and the
// formula-chain solver that works out wanted quantities from given values
// with the formulas of one topic, step by step, as a protocol.
#include "common/Rechenwert.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace kx {

class Formelsammlung {
public:
    static constexpr int themen = 100;
    static constexpr int formeln = 100;
    static constexpr int dateiZeilen = themen * (formeln + 1);

    // Line 0 the topic's name, lines 1 to 100 its formulas (empty: free);
    // topics 1 to 100.
    const QString& zeile(int thema, int zeile) const { return t_[size_t(thema)][size_t(zeile)]; }
    QString& zeile(int thema, int zeile) { return t_[size_t(thema)][size_t(zeile)]; }
    const QString& name(int thema) const { return zeile(thema, 0); }
    const QString& formel(int thema, int i) const { return zeile(thema, i); }

    // Topics with a name, formulas of a topic that are not empty.
    int themenAnzahl() const;
    int formelAnzahl(int thema) const;

    // Reads the file (packed: topics and formulas without gaps); a missing
    // or short file leaves the rest empty. False (and the collection empty)
    // when the file cannot be read or is longer than its 10,100 lines.
    bool laden(const QString& pfad, QString* grund = nullptr);
    // The file's bytes: 10,100 lines, each ended by CR LF.
    std::string bytes() const;
    // Writes the file whole through the safe writer.
    bool speichern(const QString& pfad, QString* grund = nullptr) const;

    // A new topic or formula after the last one; false when the collection
    // or the topic is full.
    bool themaAnhaengen(const QString& name);
    bool formelAnhaengen(int thema, const QString& formel);
    // Every formula of the topic equal to text: the last one takes its place.
    // The number of formulas removed.
    int formelLoeschen(int thema, const QString& text);
    // Every topic of that name: the topics after it move down one slot.
    int themaLoeschen(const QString& name);
    // Topics and formulas moved together, without gaps, in their order.
    void packen();

private:
    std::array<std::array<QString, formeln + 1>, themen + 1> t_{};
};

// What the formula-chain solver gives: the protocol to append to the
// solution box, and the known values it ended with ("c=5.0000").
struct Formelkette {
    QString protokoll;
    QStringList bekannt;
};

// Solves with the formulas 1 to 50 of the topic: gegeben are the texts of
// the eight given boxes (a box with "=" is a value), gesucht those of the
// eight wanted boxes (a box that is not empty is a name), stellen the
// decimals shown (known values keep two more), grad whether sin, cos and
// tan take degrees.
Formelkette formelketteLoesen(const Formelsammlung& sammlung, int thema, const QStringList& gegeben,
                              const QStringList& gesucht, int stellen, bool grad);

// A right side of a formula with the known values put in: as the protocol
// shows it (the window's signs, "·" for every product) and its value.
struct Formelwert {
    QString rechts;
    double wert;
    Rechenwert genau; // the value in the value type, as the protocol shows it
};

// The right side of a formula worked out with the known values ("a=3"): π
// and every known name of three, two, then one character put in as a
// factor of its own (blanks between factors read as products), then read by
// the one check under its entry for formulas and evaluated; grad: sin, cos
// and tan take degrees. Nothing where a letter is left (a name not known, a
// function other than sin, cos, tan and √), the check refuses it (a blank
// between two numbers typed: "2 3") or it has no value.
std::optional<Formelwert> formelRechnen(const QString& rechts, const QStringList& bekannt, bool grad);

// A formula as the solver and "Neue Formel" read it: the name before its
// first "=" and the term after it, each without the blanks around it ("k =
// m a" gives k and m a). Nothing when the text has no "=".
struct Formelseiten {
    QString links;
    QString rechts;
};
std::optional<Formelseiten> formelSeiten(const QString& formel);

// The refusal of a formula typed for "Neue Formel", in the interface
// language: a text without "=" or without a name before it, or whose right
// side is read as the solver reads it, every name with a value, and
// refused; empty when it reads.
QString formelFehler(const QString& formel);

// The refusal of the first given box (a text with "=") whose value is no
// number nor a constant term (√2, 1/2, 2π, 3², pi), naming the box by the
// name before its "=" and quoting the value, in the interface language
// („a: „3cm“ ist keine Zahl.“); empty when every given value reads.
QString gegebenFehler(const QStringList& gegeben);

// A number with exactly n decimals and a point ("0." and n zeros for 0).
QString formelZahl(const Rechenwert& v, int n);

} // namespace kx

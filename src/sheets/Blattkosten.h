#pragma once
// What the records of a sheet cost a redraw, counted in the units of the
// loops their renderers run: the steps of a parametric curve, the strips of
// an integral area, the tangents of an envelope, the pixels of a height map,
// the samples of an oblique picture; the subsystems above the sheets
// register the costs of their own kinds with their renderers (the members of
// a sequence, the curves times columns of a function series, the
// evaluations of a pole search, the lines of a solid of revolution). Each
// kind's count is weighed so that one record at the bound of its own loop
// (on a sheet of no size steps) costs schrittGrenze. A whole sheet has one budget for all its records together,
// walked in one place: a sheet file beyond it is refused at loading, a
// window does not keep a record that would pass it, and a redraw draws the
// records that are within it.
#include "render/Zeichenlauf.h"
#include "sheets/BlattObjekte.h"

#include <QList>
#include <QString>

#include <array>
#include <cmath>
#include <functional>
#include <optional>
#include <vector>

class QWidget;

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

// The number field f of a record as the renderers read it: empty is 0;
// nothing for a text that is no number.
std::optional<double> objektZahl(const Objektfelder& felder, int f);

// The samples of an oblique 3D picture record at the zoom, as its renderer
// takes them (schraegbildProben); nothing when they cannot be counted.
std::optional<long long> schraegbildProbenAus(const Objektfelder& felder, double zoom);

// What a record of one kind costs at the sheet's zoom: the weighed count of
// the loops its numbers size, or why there is none. A number the cost
// cannot read leaves its renderer nothing to draw: the record costs nothing.
// A loop past its own bound is more than a sheet can draw: a sheet file
// holding the record at zoom 1 is refused, and a sheet names it with the
// records beyond its budget.
class Objektkosten {
public:
    // A counted cost.
    Objektkosten(long long anzahl) : anzahl_(anzahl) {}
    static Objektkosten unlesbar() { return Objektkosten(Stand::Unlesbar); }
    static Objektkosten ueberGrenze() { return Objektkosten(Stand::UeberGrenze); }

    bool gezaehlt() const { return stand_ == Stand::Gezaehlt; }
    bool istUeberGrenze() const { return stand_ == Stand::UeberGrenze; }
    // The count; 0 for an unreadable record or one past its bound.
    long long anzahl() const { return gezaehlt() ? anzahl_ : 0; }

private:
    enum class Stand { Gezaehlt, Unlesbar, UeberGrenze };
    explicit Objektkosten(Stand s) : stand_(s) {}
    Stand stand_ = Stand::Gezaehlt;
    long long anzahl_ = 0;
};

// The cost of a record of one kind at the sheet's zoom.
using Kostenrechner = std::function<Objektkosten(const Objektfelder& felder, double zoom)>;

// What a record of a kind costs a redraw; every kind registers one with its
// renderer (Artregister::artEintragen), and a kind without one is not free:
// the sheet reader refuses its records, a window does not keep them and the
// redraw passes them over.
class Artkosten {
public:
    // The count of the loops that the record's numbers size, weighed so that
    // one record at the bound of its own loop costs schrittGrenze.
    static Artkosten gezaehlt(Kostenrechner rechner);
    // A kind whose renderer draws a fixed amount whatever its numbers say
    // (each registration says why). The budget, which counts the loops that
    // numbers size, does not count it.
    static Artkosten fest();

    Objektkosten operator()(const Objektfelder& felder, double zoom) const;
    bool istFest() const { return !rechner_; }

private:
    Artkosten() = default;
    Kostenrechner rechner_;
};

// The costs of the kinds whose loops the sheets and the renderers below them
// size, for their registrations: the steps of a parametric curve, the strips
// of an integral area (one more than the steps: the last may reach past b),
// the tangents of an envelope, the pixels of a height map (one on the
// largest sheet the size dialog makes costs as much as a record at the step
// bound), the samples of an oblique picture.
Objektkosten parameterkurveKosten(const Objektfelder& felder, double zoom);
Objektkosten integralKosten(const Objektfelder& felder, double zoom);
Objektkosten huellenKosten(const Objektfelder& felder, double zoom);
Objektkosten hoehenbildKosten(const Objektfelder& felder, double zoom);
Objektkosten schraegbildKosten(const Objektfelder& felder, double zoom);

// True when a kind has registered its cost (with its renderer).
bool kostenBekannt(const QString& art);

// The cost of one record at the zoom: 0 where its cost cannot read its
// numbers, and more than the whole budget where a loop passes its own bound
// or for a kind of the reader that has registered no cost (a text that is no
// kind keyword costs nothing: every reader skips it).
long long objektKosten(const Objektfelder& felder, double zoom = 1);

// True when a loop of the record passes its own bound at the zoom.
bool objektUeberGrenze(const Objektfelder& felder, double zoom = 1);

// The refusal of a sheet file whose record k is of a kind that has
// registered no cost (and no renderer), in the user's language.
QString blattdateiArtText(int objekt, const QString& art);
// The refusal of a sheet file whose record k passes the bound of its own
// loops, in the user's language.
QString blattdateiGrenzeText(int objekt);

// The one walk over the records of a sheet's list, in order, that the
// loader, the queries, the entry of a record and the redraw share: each
// record k (from 1) with whether it is within the budget. A record is within
// when it costs nothing, or when it and the records before it cost no more
// together than the budget; once their sum has passed it, no record that
// costs anything is within. A record of a kind without a registered cost is
// never within (and adds nothing to the sum). besuch returns false to end
// the walk; the walk returns the sum of the costs of the records it went
// over.
using Budgetbesuch = std::function<bool(int objekt, bool imBudget)>;
long long budgetGang(const std::vector<Objektfelder>& objekte, const Budgetbesuch& besuch);
// The same over the records of sheet s at its zoom (nothing for no sheet).
long long budgetGang(int blatt, const Budgetbesuch& besuch);

// The first record (from 1) that is not within the budget; nothing when the
// whole list is.
std::optional<int> budgetUeberschritten(const std::vector<Objektfelder>& objekte);

// The same for the records of sheet s at its zoom.
std::optional<int> blattBudgetUeberschritten(int blatt);

// What all records of sheet s cost together at its zoom.
long long blattKosten(int blatt);

// The refusal of a sheet file whose records up to record k together pass
// the budget, in the user's language.
QString blattdateiBudgetText(int objekt);

// The refusal of records that the sheets in blaetter had no room for in
// their budget, naming them and what the user can change, in the user's
// language.
// What the refusal of a full sheet advises besides another sheet or a new
// coordinate system: what the window has to make its record smaller.
enum class Budgetrat {
    SchrittUndIntervall, // a larger step or a smaller interval
    Intervall,           // a smaller interval (the window has no step)
    Blatt,               // nothing else (the window has neither)
};
QString blattBudgetVollText(const QList<int>& blaetter, Budgetrat rat = Budgetrat::SchrittUndIntervall);

// The notice of a sheet whose view leaves out records for the budget,
// naming them (from 1) and what the user can change, in the user's language.
QString blattAuslassungText(int blatt, const QList<int>& objekte);
// The refusal of a window whose picture takes too many steps only at the
// zoom of sheet blatt: it names the zoom as the sheet's notice does, and
// the boxes (felder, as the window labels them) whose interval or step
// would make it fewer.
QString zoomZuFeinText(int blatt, const QString& felder);

// The caption of the sheet window for a kept record: titel when not empty;
// the window is opened first when oeffnen, else only an open one is
// captioned. With vorAnhaengen the caption is set before the record is
// appended (so that a coordinate system the append makes puts its own),
// and the old one is put back when the record is not kept.
struct Blattbeschriftung {
    QString titel;
    bool oeffnen = false;
    bool vorAnhaengen = false;
};

// Takes record k of sheet s back whole: the records behind it move up one
// place and every cell of the place that falls free is emptied, so nothing
// of the record is left for the next one there or for a sheet file.
void objektZuruecknehmen(int blatt, int objekt);

// The one way a window enters a record: for each sheet it appends the
// record, has the window write its fields, and keeps it only when it is
// within the sheet's budget; otherwise it takes it off again. Only a kept
// record gives its sheet window the window's caption. After the last sheet
// the window reports the sheets that refused once, with melden() or, where
// it shows its answers in a box, with ablehnung().
class Budgeteintrag {
public:
    // rat: what the refusal advises, by the boxes of the window.
    explicit Budgeteintrag(Budgetrat rat = Budgetrat::SchrittUndIntervall) : rat_(rat) {}

    // Appends a record of kind art to sheet s, lets felder write its fields
    // (it gets the record's number) and keeps it when it is within the
    // budget: then the caption is set and the record's number returned.
    // 0 when the sheet holds no more records (the user has been told) or
    // when the record was taken back for the budget.
    int anhaengenWennImBudget(int s, const QString& art, const std::function<void(int objekt)>& felder,
                              const Blattbeschriftung& beschriftung = {});

    // True when a sheet took back its record; zuletztAbgewiesen() only for
    // the last call (0 then means no room in the budget, not a full list).
    bool abgewiesen() const { return !abgewiesen_.isEmpty(); }
    bool zuletztAbgewiesen() const { return zuletztAbgewiesen_; }
    // The refusal naming those sheets; empty when every record was kept.
    QString ablehnung() const;
    // Shows the refusal in a warning, once, when there is one.
    void melden(QWidget* eltern, const QString& titel) const;

private:
    QList<int> abgewiesen_;
    bool zuletztAbgewiesen_ = false;
    Budgetrat rat_;
};

// The records of sheet s as fields.
Objektfelder objektfelder(int blatt, int objekt);

} // namespace kx

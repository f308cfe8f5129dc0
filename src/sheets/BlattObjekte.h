#pragma once
// The sheet object table: what is drawn on a sheet is kept as a list of
// records, not as a picture. Every record is one object of one sheet with
// fields 1 to 25; object 1 is the coordinate system and its field 1 holds the
// number of records of the sheet.
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <variant>
#include <vector>

namespace kx {

// One cell of the table: nothing, a number or a text. Writers store what they
// have; after a sheet file is loaded every field is a text.
class Zelle {
public:
    Zelle() = default;
    Zelle(double zahl) : wert_(zahl) {}
    Zelle(int zahl) : wert_(double(zahl)) {}
    Zelle(const QString& text) : wert_(text) {}
    Zelle(const char* text) : wert_(QString::fromUtf8(text)) {}

    bool istLeer() const { return std::holds_alternative<std::monostate>(wert_); }
    bool istZahl() const { return std::holds_alternative<double>(wert_); }
    bool istText() const { return std::holds_alternative<QString>(wert_); }

    // The cell as a number: a stored number as it is, a text read with the
    // user's number settings ("0,5" is one half under German settings).
    // Nothing, or a text that is no number, gives 0 and ok = false.
    double zahl(bool* ok = nullptr) const
    {
        if (const double* d = std::get_if<double>(&wert_)) {
            if (ok)
                *ok = true;
            return *d;
        }
        return zahlAusText(ok);
    }
    // The cell as a text: a stored text as it is, a number in the user's
    // number settings, nothing as the empty text.
    QString text() const;

    bool operator==(const Zelle& o) const { return wert_ == o.wert_; }

private:
    double zahlAusText(bool* ok) const; // zahl() of a text or of nothing
    std::variant<std::monostate, double, QString> wert_;
};

// The kind keywords of the records, in the order in which the redraw tests them.
namespace Objektart {
inline const QString KS = QStringLiteral("KS");
inline const QString FX = QStringLiteral("FX");
inline const QString FX1 = QStringLiteral("FX1");
inline const QString FX2 = QStringLiteral("FX2");
inline const QString PARA = QStringLiteral("PARA");
inline const QString FOLGE = QStringLiteral("FOLGE");
inline const QString REIHE = QStringLiteral("REIHE");
inline const QString INTEGRAL = QStringLiteral("INTEGRAL");
inline const QString INTEGRALFG = QStringLiteral("INTEGRALFG");
inline const QString HULLE = QStringLiteral("HULLE");
inline const QString HLINIE = QStringLiteral("HLINIE");
inline const QString KLINIE = QStringLiteral("KLINIE");
inline const QString TAN = QStringLiteral("TAN");
inline const QString ASYM = QStringLiteral("ASYM");
inline const QString INV = QStringLiteral("INV");
inline const QString POL = QStringLiteral("POL");
inline const QString WMS = QStringLiteral("WMS");
inline const QString INTERPOLN = QStringLiteral("INTERPOLN");
inline const QString INTERPOLG = QStringLiteral("INTERPOLG");
inline const QString INTERPOLS = QStringLiteral("INTERPOLS");
inline const QString GERADE = QStringLiteral("GERADE");
inline const QString RECHTECK = QStringLiteral("RECHTECK");
inline const QString FLAECHE = QStringLiteral("FLÄCHE");
inline const QString LINIE = QStringLiteral("LINIE");
inline const QString RADIEREN = QStringLiteral("RADIEREN");
inline const QString KREIS = QStringLiteral("KREIS");
inline const QString TEXT = QStringLiteral("TEXT");
inline const QString ROTATION = QStringLiteral("ROTATION");
inline const QString KOMPLEX = QStringLiteral("KOMPLEX");
inline const QString FREIHE = QStringLiteral("FREIHE");
inline const QString DDGRAF = QStringLiteral("DDGRAF");
inline const QString DDKOMPLEX = QStringLiteral("DDKOMPLEX");

// All keywords in the redraw's order.
const QStringList& alle();
// True for a keyword of the list (compared as text, case-sensitive).
bool bekannt(const QString& art);
// True for the kinds whose fields are pixels of the sheet picture and that
// follow neither zoom nor shift (drawing-tool shapes and typed characters).
bool ohneAnsicht(const QString& art);
} // namespace Objektart

// The fields that size the loops of the records with a cost, by name: the
// windows write them, the sheet reader checks them, the budget weighs them.
namespace Objektfeld {
inline constexpr int art = 2, einheit = 4;
// A loop from von to bis in steps of schritt.
struct Lauf {
    int von, bis, schritt;
};
inline constexpr Lauf parameterkurve{8, 9, 10};
// Integral areas (both kinds) and envelopes.
inline constexpr Lauf intervall{7, 8, 9};
// A sequence or series: n from von to bis in steps of 1.
inline constexpr Lauf folge{8, 9, 0};
// A function series: n from von to bis in steps of schritt; its size step x.
inline constexpr Lauf funktionsreihe{10, 11, 12};
inline constexpr int funktionsreiheErweiterungX = 8;
// Height maps and oblique pictures: the size steps of the sheet they were
// made on; an oblique picture's x and y ranges and steps.
inline constexpr int bildErweiterungX = 8, bildErweiterungY = 9;
inline constexpr Lauf schraegX{10, 11, 23}, schraegY{21, 22, 24};
} // namespace Objektfeld

// The size steps that the size dialog sets: from -4 to 41 across, to 42 down.
inline constexpr int kleinsteErweiterung = -4;
inline constexpr int groessteErweiterungX = 41;
inline constexpr int groessteErweiterungY = 42;

// The table itself: fields 0..25, objects 0..500, sheets 0..4. Sheets 1 to 4
// are the drawing sheets; sheet 0 is never written and stays an empty sheet,
// so a replay of "no sheet chosen" draws nothing. Reads outside the table give
// an empty cell, writes outside it are ignored.
class BlattObjekte {
public:
    static constexpr int maxFeld = 25;
    static constexpr int maxObjekt = 500;
    static constexpr int maxBlatt = 4;

    BlattObjekte();

    const Zelle& feld(int blatt, int objekt, int feld) const
    {
        return gueltig(blatt, objekt, feld) ? zellen_[index(blatt, objekt, feld)] : leer_;
    }
    void setzen(int blatt, int objekt, int feld, const Zelle& wert);

    // The object count N of a sheet (field 1 of object 1) as a whole number
    // clamped to 0..500; an empty or unreadable count is 0.
    int anzahl(int blatt) const;
    void setzeAnzahl(int blatt, int n);

    // The kind keyword of a record (field 2 as text).
    QString art(int blatt, int objekt) const;

    // Appends a record of the given kind: raises the count by one, writes the
    // keyword into field 2 of the new object and returns its index. A sheet
    // that already holds 500 records takes no more: the count stays, nothing
    // is written, the result is 0, and the full-sheet notice is given once
    // (until the sheet has room again).
    int anhaengen(int blatt, const QString& art);

    // Called once when an append meets a full sheet (sheet number as argument).
    // Without one, the refusal is silent.
    std::function<void(int)> vollMeldung;

    // Empties every cell.
    void leeren();

    // A mark of the sheet's list that changes whenever the list starts
    // afresh (a new coordinate system, a loaded or pasted list, the table
    // emptied), and never otherwise: whoever keeps an object count of the
    // sheet knows by it whether the count still belongs to the same list.
    // Marks are never reused, not even by another table.
    std::uint64_t neuanfang(int blatt) const;
    // Marks the sheet's list as started afresh.
    void neuAnfangen(int blatt);

    // The state of the sheet's content: a mark that moves whenever a record
    // of the sheet changes, its list starts afresh or the sheet is redrawn
    // (inhaltGeaendert), and never otherwise. Whoever keeps a picture of the
    // sheet knows by it whether the picture still shows what the sheet
    // shows. Marks are never reused, not even by another table.
    std::uint64_t inhaltsstand(int blatt) const;
    // Moves the mark of the sheet's content (a redraw that shows it anew).
    void inhaltGeaendert(int blatt);

    // The state of the sheet's records: a mark that moves whenever a record
    // of the sheet changes or its list starts afresh, and never otherwise (a
    // redraw leaves it). Whoever keeps what it said of the records knows by
    // it whether that still holds. Marks are never reused, not even by
    // another table.
    std::uint64_t eintragsstand(int blatt) const;

    static bool gueltig(int blatt, int objekt, int feld)
    {
        return blatt >= 0 && blatt <= maxBlatt && objekt >= 0 && objekt <= maxObjekt && feld >= 0 &&
               feld <= maxFeld;
    }

private:
    static constexpr int nF = maxFeld + 1, nO = maxObjekt + 1, nB = maxBlatt + 1;
    static size_t index(int b, int o, int f) { return (size_t(b) * nO + size_t(o)) * nF + size_t(f); }
    inline static const Zelle leer_{}; // what a read outside the table gives
    std::vector<Zelle> zellen_;
    std::array<bool, nB> vollGemeldet_{};
    std::array<std::uint64_t, nB> neuanfang_{};
    std::array<std::uint64_t, nB> inhalt_{};
    std::array<std::uint64_t, nB> eintraege_{};
};

} // namespace kx

/*
 * Keeps the objects of each sheet as a flat table of cells, each holding nothing, a number or a
 * text, and read back either as a number or as a text. Every write goes through setzen, which
 * ignores sheet 0 and any index outside the table. When a cell's value actually changes, setzen
 * moves the sheet's content and record marks. All marks of all tables come from one shared atomic
 * counter, so a mark once given out is never given out again. anhaengen writes the count first and
 * the kind keyword second, and it refuses a full sheet, reporting this once through vollMeldung.
 */
#include "sheets/BlattObjekte.h"

#include "common/Zahlformat.h"

#include <QLocale>
#include <algorithm>
#include <atomic>
#include <cmath>

namespace kx {

double Zelle::zahlAusText(bool* ok) const
{
    // Only a stored text is parsed: the trimmed text is read with the user's number settings, and
    // a failed read gives 0 rather than a partial value.
    if (const QString* t = std::get_if<QString>(&wert_)) {
        bool gut = false;
        const double v = zahlLesenLocale(t->trimmed(), &gut);
        if (ok)
            *ok = gut;
        return gut ? v : 0.0;
    }
    // An empty cell ends here and counts as no number.
    if (ok)
        *ok = false;
    return 0.0;
}

QString Zelle::text() const
{
    if (const QString* t = std::get_if<QString>(&wert_))
        return *t;
    if (const double* d = std::get_if<double>(&wert_)) {
        // No group separators: the text is read back as a number.
        QLocale l;
        l.setNumberOptions(l.numberOptions() | QLocale::OmitGroupSeparator);
        // Fifteen digits of the largest numbers would round past the range
        // and read back as infinity: there they are cut toward zero.
        constexpr double groesste = 1.79769313486231e308;
        const double v = std::isfinite(*d) ? std::clamp(*d, -groesste, groesste) : *d;
        return l.toString(v, 'g', 15);
    }
    return QString();
}

namespace Objektart {

const QStringList& alle()
{
    // Built once on first use, in the declaration order of the keywords, which is the order the
    // redraw tests them.
    static const QStringList l = {KS, FX, FX1, FX2, PARA, FOLGE, REIHE, INTEGRAL, INTEGRALFG, HULLE,
                                  HLINIE, KLINIE, TAN, ASYM, INV, POL, WMS, INTERPOLN, INTERPOLG,
                                  INTERPOLS, GERADE, RECHTECK, FLAECHE, LINIE, RADIEREN, KREIS, TEXT,
                                  ROTATION, KOMPLEX, FREIHE, DDGRAF, DDKOMPLEX};
    return l;
}

bool bekannt(const QString& art)
{
    // The empty text is rejected before the list lookup.
    return !art.isEmpty() && alle().contains(art);
}

bool ohneAnsicht(const QString& art)
{
    return art == GERADE || art == RECHTECK || art == FLAECHE || art == LINIE || art == RADIEREN
           || art == KREIS || art == TEXT || art == KOMPLEX;
}

} // namespace Objektart

namespace {

// The marks of new lists and of changed content come from one count.
std::uint64_t naechsterNeuanfang()
{
    // Shared by every table and every sheet. The pre-increment makes the first mark 1, so a valid
    // mark differs from the 0 that an out-of-range sheet reads.
    static std::atomic<std::uint64_t> zaehler{0};
    return ++zaehler;
}

} // namespace

// 5 sheets × 501 objects × 26 fields = 65130 cells, all empty at first.
BlattObjekte::BlattObjekte() : zellen_(size_t(nB) * nO * nF)
{
    // Each sheet, sheet 0 included, starts with its own fresh marks.
    for (int b = 0; b < nB; ++b)
        neuAnfangen(b);
}

void BlattObjekte::setzen(int blatt, int objekt, int feld, const Zelle& wert)
{
    // Sheet 0 stands for "no sheet chosen" and must stay empty.
    if (blatt == 0 || !gueltig(blatt, objekt, feld))
        return;
    Zelle& z = zellen_[index(blatt, objekt, feld)];
    // An unchanged value moves no mark, so rewriting the same value leaves cached pictures valid.
    if (!(z == wert)) {
        inhaltGeaendert(blatt);
        eintraege_[size_t(blatt)] = naechsterNeuanfang();
    }
    z = wert;
    // A count written below the maximum reopens the sheet, so the next refused append reports
    // again.
    if (objekt == 1 && feld == 1 && anzahl(blatt) < maxObjekt)
        vollGemeldet_[size_t(blatt)] = false;
}

int BlattObjekte::anzahl(int blatt) const
{
    // The count may be stored as a number or, after loading, as text.
    const double n = feld(blatt, 1, 1).zahl();
    if (!std::isfinite(n) || n <= 0)
        return 0;
    if (n >= maxObjekt)
        return maxObjekt;
    // Rounds half up: 2.4 gives 2 and 2.6 gives 3; NaN, negative and zero counts give 0 earlier.
    return int(std::floor(n + 0.5));
}

void BlattObjekte::setzeAnzahl(int blatt, int n)
{
    // Writes through setzen, so sheet 0 and the change marks follow the same rules as any other
    // write.
    setzen(blatt, 1, 1, Zelle(std::clamp(n, 0, maxObjekt)));
}

QString BlattObjekte::art(int blatt, int objekt) const
{
    return feld(blatt, objekt, 2).text();
}

int BlattObjekte::anhaengen(int blatt, const QString& art)
{
    // Sheet 0 is refused here as well, so the caller sees 0 instead of a silent no-op.
    if (blatt < 1 || blatt > maxBlatt)
        return 0;
    const int n = anzahl(blatt);
    if (n >= maxObjekt) {
        // The flag stops repeated notices until setzen writes a count below 500.
        if (!vollGemeldet_[size_t(blatt)]) {
            vollGemeldet_[size_t(blatt)] = true;
            if (vollMeldung)
                vollMeldung(blatt);
        }
        return 0;
    }
    // With 3 records, k is 4. The count is raised before the keyword goes into the new record.
    const int k = n + 1;
    setzeAnzahl(blatt, k);
    setzen(blatt, k, 2, Zelle(art));
    return k;
}

void BlattObjekte::leeren()
{
    for (Zelle& z : zellen_)
        z = Zelle();
    // Every sheet becomes able to report "full" again.
    vollGemeldet_.fill(false);
    for (int b = 0; b < nB; ++b) {
        neuAnfangen(b);
        inhaltGeaendert(b);
    }
}

std::uint64_t BlattObjekte::neuanfang(int blatt) const
{
    return blatt >= 0 && blatt < nB ? neuanfang_[size_t(blatt)] : 0;
}

void BlattObjekte::neuAnfangen(int blatt)
{
    if (blatt >= 0 && blatt < nB) {
        neuanfang_[size_t(blatt)] = naechsterNeuanfang();
        eintraege_[size_t(blatt)] = naechsterNeuanfang();
        inhaltGeaendert(blatt);
    }
}

std::uint64_t BlattObjekte::inhaltsstand(int blatt) const
{
    return blatt >= 0 && blatt < nB ? inhalt_[size_t(blatt)] : 0;
}

std::uint64_t BlattObjekte::eintragsstand(int blatt) const
{
    return blatt >= 0 && blatt < nB ? eintraege_[size_t(blatt)] : 0;
}

void BlattObjekte::inhaltGeaendert(int blatt)
{
    if (blatt >= 0 && blatt < nB)
        inhalt_[size_t(blatt)] = naechsterNeuanfang();
}

} // namespace kx

/*
 * Builds the per-sheet object lists that the drawing code replays. A new coordinate system takes
 * its unit, stretch and shifts from the sheet panel (Form59). These values are copied into the
 * sheet's view arrays, its record 1 and its reading copy, and then drawn. The plot procedures
 * append one record per ticked sheet, fill its fields from those same view arrays, draw it, and
 * hand the caller's term back. All state lives in blattZustand(), indexed by sheet number 1 to 4.
 * A record needs the coordinate system first: BlattObjektAnhaengen creates one whenever
 * blattKsVorhanden is 0, and creating one restarts that sheet's list.
 */
#include "sheets/Plotprozeduren.h"

#include "common/Cp1252.h"
#include "common/Rechenwert.h"
#include "render/Koordinatensystem.h"
#include "sheets/BlattFenster.h"
#include "sheets/BlattNeuZeichnen.h"
#include "sheets/BlattZustand.h"
#include "sheets/Blattkosten.h"
#include "sheets/Form59.h"
#include "shell/Hauptfenster.h"
#include "shell/ShellZustand.h"
#include "term/TermAuswerten.h"

namespace kx {

double einheitAusBalken(int v)
{
    // The header's v <= 0 case: no unit of 0 reaches the sheet.
    if (v <= 0)
        return 1;
    // Values 1 to 100 use the grid with start 0 and step 0.01. Higher values use the grid with
    // start 1 and step 0.1, counted from 100, so v = 120 is passed as 20.
    return v < 101 ? rasterwertAb(0, 0.01, v) : rasterwertAb(1, 0.1, v - 100);
}

void KoordinatensystemAnlegen(int s)
{
    if (s < 1 || s > 4)
        return;
    BlattZustand& z = blattZustand();
    Form59* tafel = Form59::laden();
    // Without a panel, both axes get unit 1 and both shifts are 0.
    const double ux = tafel ? tafel->einheitX() : 1;
    const double uy = tafel ? tafel->einheitY() : 1;

    z.einheit = ux;
    // The stretch changes only when both units are nonzero and of the same sign; otherwise the
    // previous streckungY stays.
    if (ux * uy > 0)
        z.streckungY = ux / uy;
    z.verschiebungX = tafel ? tafel->balkenwert(2) : 0;
    z.verschiebungY = tafel ? tafel->balkenwert(3) : 0;
    z.ausgabeZiel = s;

    Blattansicht& a = z.ansicht;
    // The sheet number is used directly as the index into the per-sheet arrays.
    const size_t i = size_t(s);
    a.blattVerschiebungX[i] = z.verschiebungX;
    a.blattVerschiebungY[i] = z.verschiebungY;
    a.blattEinheit[i] = z.einheit;
    a.blattStreckungY[i] = z.streckungY;
    // The extensions come from the current global state, not from the panel.
    a.blattErweiterungX[i] = z.erweiterungX;
    a.blattErweiterungY[i] = z.erweiterungY;

    // The list starts afresh with the coordinate system as object 1.
    BlattObjekte& t = z.blattObjekte;
    // Field 2 holds the kind; fields 4 to 9 hold unit, shift x, shift y, extension x, extension y
    // and stretch, in the same order that felderSchreiben writes for plots.
    t.neuAnfangen(s);
    t.setzeAnzahl(s, 1);
    t.setzen(s, 1, 2, Zelle(Objektart::KS));
    t.setzen(s, 1, 4, Zelle(a.blattEinheit[i]));
    t.setzen(s, 1, 5, Zelle(a.blattVerschiebungX[i]));
    t.setzen(s, 1, 6, Zelle(a.blattVerschiebungY[i]));
    t.setzen(s, 1, 7, Zelle(a.blattErweiterungX[i]));
    t.setzen(s, 1, 8, Zelle(a.blattErweiterungY[i]));
    t.setzen(s, 1, 9, Zelle(a.blattStreckungY[i]));

    // Drawing on the sheet opens its window; zoom, zoom shift and offset of
    // the sheet stay as they are.
    BlattFenster* fenster = BlattFenster::oeffnen(s);
    // The drawn unit is the stored unit times the sheet's zoom. Each origin adds the stored shift,
    // the zoom shift and the window offset.
    double u = a.blattEinheit[i] * a.blattZoom[i];
    double r = a.blattStreckungY[i];
    KoordinatensystemZeichnen(u, r, a.blattVerschiebungX[i] + a.blattZoomVerschiebungX[i] + a.blattVersatzX[i],
                              a.blattVerschiebungY[i] + a.blattZoomVerschiebungY[i] + a.blattVersatzY[i],
                              a.blattErweiterungX[i], a.blattErweiterungY[i], s);
    // BlattObjektAnhaengen checks this flag to decide whether a sheet needs a coordinate system
    // before a record.
    a.blattKsVorhanden[i] = 1;

    // The system is drawn even when no window came back; only the repaint and the caption need
    // one.
    if (fenster) {
        fenster->bild1()->update();
        fenster->setWindowTitle(QStringLiteral("(%1)").arg(s));
    }
    // The reading copy receives the same values as the view, so both agree right after creation.
    Ablesekopie& k = z.kopie[i];
    k.verschiebungX = a.blattVerschiebungX[i];
    k.verschiebungY = a.blattVerschiebungY[i];
    k.streckungY = a.blattStreckungY[i];
    k.einheit = a.blattEinheit[i];
    k.erweiterungX = a.blattErweiterungX[i];
    k.erweiterungY = a.blattErweiterungY[i];
    k.ksVorhanden = 1;
}

// The colour arguments are ignored. Nothing happens without a panel.
void KoordinatensystemeZeichnen(int, int, int)
{
    BlattZustand& z = blattZustand();
    Form59* tafel = Form59::laden();
    if (!tafel)
        return;
    // The global unit, stretch and shifts are updated even when no sheet is ticked.
    // KoordinatensystemAnlegen then reads the panel again for each ticked sheet.
    z.verschiebungX = tafel->balkenwert(2);
    z.verschiebungY = tafel->balkenwert(3);
    const double ux = tafel->einheitX();
    const double uy = tafel->einheitY();
    z.einheit = ux;
    if (ux * uy > 0)
        z.streckungY = ux / uy;
    for (int s = 1; s <= 4; ++s)
        if (tafel->angehakt(s))
            KoordinatensystemAnlegen(s);
}

void BlattfensterPosition(int& links, int& oben)
{
    const BlattZustand& z = blattZustand();
    int n = 0;
    for (const char* m : {"1", "2", "3", "4"})
        if (z.offen(QString::fromLatin1(m)))
            ++n;
    // Each open sheet window moves the position 360 further. With two open, the result is links
    // 3185 and oben 1336.
    oben = 616 + 360 * n;
    links = 2465 + 360 * n;
}

int BlattObjektAnhaengen(int s, const QString& art)
{
    if (s < 1 || s > 4)
        return 0;
    BlattZustand& z = blattZustand();
    // Creating the coordinate system here empties the list, so the new record follows "KS" as
    // object 2.
    if (z.ansicht.blattKsVorhanden[size_t(s)] == 0)
        KoordinatensystemAnlegen(s);
    return z.blattObjekte.anhaengen(s, art);
}

} // namespace kx

// ---------------------------------------------------------------------------
// Plot procedures.

namespace kx {

namespace {

// What a plot procedure writes besides kind, term and fields 4 to 6.
enum class Plotart { Graph, Ableitung, ZweiteAbleitung, Umkehrfunktion, Folge };

// One plot request. art is the record keyword. Colour and the n range are used only by the kinds
// that write them, and stay 0 otherwise.
struct Plotauftrag {
    Plotart plot;
    QString art;
    int rot = 0, gruen = 0, blau = 0;
    double nVon = 0, nBis = 0;
};

// Fields 3 to 7 are the same for every kind. From field 8 on, the layout depends on the kind:
// graphs and derivatives write extensions, x range and stretch (8 to 12); the inverse writes
// extensions and stretch (8 to 10); a sequence writes n range, extensions and stretch (8 to 12).
// Colour goes into fields 15 to 17.
void felderSchreiben(int s, int k, const Plotauftrag& p, const std::string& term)
{
    BlattZustand& z = blattZustand();
    const Blattansicht& a = z.ansicht;
    const size_t i = size_t(s);
    BlattObjekte& t = z.blattObjekte;
    auto setze = [&](int f, const Zelle& w) { t.setzen(s, k, f, w); };

    setze(3, Zelle(fromCp1252(term)));
    setze(4, Zelle(a.blattEinheit[i]));
    setze(5, Zelle(a.blattVerschiebungX[i]));
    setze(6, Zelle(a.blattVerschiebungY[i]));
    setze(7, Zelle(s));
    auto farbe = [&](int r, int g, int b) {
        setze(15, Zelle(r));
        setze(16, Zelle(g));
        setze(17, Zelle(b));
    };
    switch (p.plot) {
    case Plotart::Graph:
    case Plotart::Ableitung:
    case Plotart::ZweiteAbleitung:
        setze(8, Zelle(a.blattErweiterungX[i]));
        setze(9, Zelle(a.blattErweiterungY[i]));
        // The x range is global, not per sheet, so every ticked sheet gets the same range.
        setze(10, Zelle(z.bereichVon));
        setze(11, Zelle(z.bereichBis));
        setze(12, Zelle(a.blattStreckungY[i]));
        // The first derivative writes no colour; the second takes the shell's colour for it, not
        // the caller's.
        if (p.plot == Plotart::Graph)
            farbe(p.rot, p.gruen, p.blau);
        else if (p.plot == Plotart::ZweiteAbleitung) {
            const Farbe& f2 = shellZustand().farbeAbleitung2;
            farbe(f2.r, f2.g, f2.b);
        }
        break;
    case Plotart::Umkehrfunktion:
        setze(8, Zelle(a.blattErweiterungX[i]));
        setze(9, Zelle(a.blattErweiterungY[i]));
        setze(10, Zelle(a.blattStreckungY[i]));
        farbe(p.rot, p.gruen, p.blau);
        break;
    case Plotart::Folge:
        setze(8, Zelle(p.nVon));
        setze(9, Zelle(p.nBis));
        setze(10, Zelle(a.blattErweiterungX[i]));
        setze(11, Zelle(a.blattErweiterungY[i]));
        setze(12, Zelle(a.blattStreckungY[i]));
        farbe(p.rot, p.gruen, p.blau);
        break;
    }
}

// The common steps: for each ticked sheet, a coordinate system when the
// sheet has none, the record entered through the budget, drawn at once and
// captioned, and the caller's text put back. A full sheet takes no record:
// the append call tells the user once, and nothing is drawn on that sheet;
// a record beyond the sheet's budget is taken back and noted in eintrag.
void plotten(std::string& term, const QString& beschriftung, const Plotauftrag& p, Budgeteintrag& eintrag)
{
    Form59* tafel = Form59::laden();
    // Without a panel there are no ticked sheets, so nothing is written.
    if (!tafel)
        return;
    const std::string kopie = term;
    const bool punktZuStern = p.plot == Plotart::Graph || p.plot == Plotart::Umkehrfunktion
                              || p.plot == Plotart::Folge;
    BlattZustand& z = blattZustand();
    for (int s = 1; s <= 4; ++s) {
        if (!tafel->angehakt(s))
            continue;
        // The output target is set before the append, so the record and its drawing go to sheet s.
        z.ausgabeZiel = s;
        // Returns the new object index, or 0 when the sheet is full or the budget refused the
        // record. The lambda fills the fields only for a record that is kept.
        const int k = eintrag.anhaengenWennImBudget(
            s, p.art, [&](int k) { felderSchreiben(s, k, p, term); },
            {QStringLiteral("(%1) y = ").arg(s) + beschriftung, p.plot == Plotart::Umkehrfunktion});
        // Only a kept record is drawn. The repaint happens only when the sheet's window is open.
        if (k != 0) {
            ObjektZeichnen(s, k);
            if (BlattFenster* fenster = BlattFenster::offen(s))
                fenster->bild1()->update();
        }
        // After each ticked sheet, the term is reset from the copy taken before the loop. For
        // graph, inverse and sequence, every "·" is then replaced by "*".
        term = kopie;
        if (punktZuStern)
            replac("\xB7", "*", term);
    }
}

// A graph, derivative or inverse costs a redraw no more than its picture;
// should one be refused all the same, the main window says so.
void plotten(std::string& term, const QString& beschriftung, const Plotauftrag& p)
{
    // One budget entry gathers the refusals of all ticked sheets, so the main window reports at
    // most once per call.
    Budgeteintrag eintrag(Budgetrat::Blatt);
    plotten(term, beschriftung, p, eintrag);
    eintrag.melden(hauptfenster(), QStringLiteral("Kurvanix"));
}

} // namespace

void GraphEintragen(std::string& term, const QString& beschriftung, int rot, int gruen, int blau)
{
    plotten(term, beschriftung, {Plotart::Graph, Objektart::FX, rot, gruen, blau});
}

void AbleitungEintragen(std::string& term, const QString& beschriftung, int, int, int)
{
    // Derivatives ignore the colour arguments; see felderSchreiben for the colour each one gets.
    plotten(term, beschriftung, {Plotart::Ableitung, Objektart::FX1});
}

void ZweiteAbleitungEintragen(std::string& term, const QString& beschriftung, int, int, int)
{
    plotten(term, beschriftung, {Plotart::ZweiteAbleitung, Objektart::FX2});
}

void UmkehrfunktionEintragen(std::string& term, const QString& beschriftung, int rot, int gruen, int blau)
{
    plotten(term, beschriftung, {Plotart::Umkehrfunktion, Objektart::INV, rot, gruen, blau});
}

// The caption argument is ignored. eintrag belongs to the caller, who reports the refusals after
// the call.
void FolgeEintragen(std::string& term, const QString&, int rot, int gruen, int blau, double nVon, double nBis,
                    const QString& art, Budgeteintrag& eintrag)
{
    // The caption always shows the term.
    const QString beschriftung = fromCp1252(term);
    plotten(term, beschriftung, {Plotart::Folge, art, rot, gruen, blau, nVon, nBis}, eintrag);
}

} // namespace kx

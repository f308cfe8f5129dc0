/*
 * Builds the window for a function of two variables, or for a variant described by a DreiDFenster,
 * and draws its oblique picture. The constructor lays out the eight number fields, the colour ramp
 * and the buttons, and it wires the buttons to art_'s actions. ok hands zeichnen to
 * zeichnenLassen. zeichnen reads the term through art_.term and the numbers by field id, and it
 * refuses grids that are too fine. For each ticked sheet it then checks the sheet's unzoomed and
 * zoomed scale, appends a record, draws it, and finally reports the collected budget entry.
 * drahtmodell only passes art_.drahtmodus to modellauftragGeben.
 */
#include "graph3d/DDGRAF.h"
#include "analysis/Modellauftrag.h"

#include "analysis/Blattknoepfe.h"
#include "analysis/Eingabeterm.h"
#include "analysis/Werkzeugfenster.h"
#include "common/Cp1252.h"
#include "graph3d/Hoehenbilder.h"
#include "graph3d/Modellbauer.h"
#include "render/Zeichenlauf.h"
#include "sheets/BlattFenster.h"
#include "sheets/BlattNeuZeichnen.h"
#include "sheets/Blattkosten.h"
#include "sheets/BlattZustand.h"
#include "sheets/Form59.h"
#include "sheets/Plotprozeduren.h"
#include "shell/Befehle.h"
#include "shell/Fensterhilfen.h"
#include "shell/Fensterregister.h"
#include "shell/Hauptfenster.h"
#include "shell/Rueckfrage.h"
#include "shell/ShellZustand.h"
#include "termui/Eingabeleiste.h"
#include "termui/TermFensterHilfe.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace kx {

namespace {
// x positions of the left and right columns and the common button width, in the same units as
// kBreite and kHoehe, which twips converts.
constexpr int kLinks = 105, kRechts = 1545, kKnopfBreite = 1380;
constexpr int kBreite = 3030, kHoehe = 4080;
} // namespace

namespace {
// The default kind: a term in x and y, opened by the delegating constructor below.
DreiDFenster zweiVariablen()
{
    DreiDFenster a;
    a.name = QStringLiteral("DDGRAF");
    a.titel = QStringLiteral("z=f(x,y)");
    a.drahtmodellText = QStringLiteral("Drahtmodell");
    a.knopf3 = QStringLiteral("&z(x,y)");
    a.knopf3Aktion = [] { eingabeTextSetzen(QStringLiteral(" z(x,y) = ")); };
    a.exAktion = [] { fensterZeigen(QStringLiteral("Form80")); };
    a.drahtmodus = QStringLiteral("DDGRAF");
    a.objektart = Objektart::DDGRAF;
    // The record keeps the term the check read, written as a record keeps
    // it (x and y in lower case), which its replay reads again.
    a.term = [](const QString& eingabe) -> std::optional<std::string> {
        const std::optional<Hoehenterm> g = zweiVariablenTermLesen(eingabe);
        return g ? std::optional<std::string>(satztermSchreiben(g->gelesen()).text()) : std::nullopt;
    };
    return a;
}
} // namespace

DDGRAF::DDGRAF(QWidget* parent) : DDGRAF(zweiVariablen(), parent) {}

DDGRAF::DDGRAF(const DreiDFenster& art, QWidget* parent) : ZweiVariablenFenster(parent), art_(art)
{
    setObjectName(art_.name);
    setWindowTitle(art_.titel);
    setFixedSize(twips(kBreite), twips(kHoehe));

    // The first argument is the field id that zahlenLesen reads later, so 8 and 9 are Xmin and
    // Xmax, 6 and 2 Ymin and Ymax, 3 and 1 the steps, and 4 and 5 the z range of the colour ramp.
    zahlfeld(8, QStringLiteral("Xmin"), QStringLiteral("-8"), kLinks, 105);
    zahlfeld(9, QStringLiteral("Xmax"), QStringLiteral("8"), kRechts, 105);
    zahlfeld(6, QStringLiteral("Ymin "), QStringLiteral("-8"), kLinks, 480);
    zahlfeld(2, QStringLiteral("Ymax"), QStringLiteral("8"), kRechts, 480);
    zahlfeld(3, QStringLiteral("Xstep"), QStringLiteral("1"), kLinks, 855);
    zahlfeld(1, QStringLiteral("Ystep"), QStringLiteral("1"), kRechts, 855);
    zahlfeld(4, QStringLiteral("Zmin"), QStringLiteral("1"), kLinks, 1230);
    zahlfeld(5, QStringLiteral("Zmax "), QStringLiteral("10"), kRechts, 1230);
    farbbilder(kLinks + 600, kRechts + 600, 1605);

    const int y0 = 1980, dy = 405;
    // The numbers passed to knopf are the ids that command(n) returns, which the tool-tip map of
    // art_ refers to.
    QPushButton* ok = knopf(5, QStringLiteral("&OK"), kLinks, y0, kKnopfBreite);
    drahtmodell_ = werkzeugKnopf(this, "Drahtmodell", art_.drahtmodellText, kRechts, y0, kKnopfBreite, 360);
    QPushButton* ex = knopf(2, QStringLiteral("&Ex"), kLinks, y0 + dy, kKnopfBreite);
    QPushButton* zxy = knopf(3, art_.knopf3, kRechts, y0 + dy, kKnopfBreite);
    stoppknopf(4, kLinks, y0 + 2 * dy, kKnopfBreite);
    QPushButton* ks = knopf(1, QStringLiteral("KS neu"), kRechts, y0 + 2 * dy, kKnopfBreite);
    QPushButton* kopieren = knopf(20, QStringLiteral("&Kopieren"), kLinks, y0 + 3 * dy, kKnopfBreite);
    QPushButton* speichern = knopf(22, QStringLiteral("&Speichern"), kRechts, y0 + 3 * dy, kKnopfBreite);
    QPushButton* drucken = knopf(23, QStringLiteral("Drucken"), kLinks, y0 + 4 * dy, kKnopfBreite);

    connect(ok, &QPushButton::clicked, this, [this] { this->ok(); });
    connect(drahtmodell_, &QPushButton::clicked, this, [this] { drahtmodell(); });
    connect(ex, &QPushButton::clicked, this, [this] { art_.exAktion(); });
    connect(zxy, &QPushButton::clicked, this, [this] { art_.knopf3Aktion(); });
    // Key 0 stands for the Drahtmodell button, which is not numbered; every other key names a
    // numbered button.
    for (const auto& [n, tipp] : art_.tipps)
        (n == 0 ? drahtmodell_ : command(n))->setToolTip(tipp);
    // The KS handler can fire after the window is gone, so it holds a QPointer. It also does
    // nothing while a drawing runs.
    QPointer<DDGRAF> selbst(this);
    // ks gets two handlers: the first redraws the coordinate system, the second shows the colour
    // palette for it.
    mausknopfAnbinden(
        ks,
        [selbst] {
            if (selbst && !zeichnungLaeuft())
                koordinatensystemNeu(selbst, KsArt::L);
        },
        [] { farbpaletteZeigen(Farbziel::Koordinatensystem); });
    auto* knoepfe = new Blattknoepfe(this);
    knoepfe->kopieren(kopieren, Kopierart::B);
    knoepfe->speichern(speichern, Dialogart::S);
    knoepfe->drucken(drucken, Dialogart::S);

    // Load.
    eingabefensterGeladen();
    fensterZeigen(QStringLiteral("Form59"));
    eingabeleisteZeigen();
    // On every activation, with tool tips off the numbered buttons lose their tips while
    // Drahtmodell keeps its own, and the colours are shown again.
    aktivierungVerfolgen(this, [this](bool aktiv) {
        if (!aktiv)
            return;
        if (shellZustand().tooltipsAn == 0)
            for (const auto& [n, tipp] : art_.tipps)
                if (n != 0)
                    command(n)->setToolTip(QString());
        farbenZeigen();
        eingabefarbenSetzen();
    });
}

void DDGRAF::drahtmodell()
{
    modellauftragGeben(art_.drahtmodus);
}

void DDGRAF::ok()
{
    zeichnenLassen([this] { zeichnen(); });
}

void DDGRAF::zeichnen()
{
    // A refused term ends the drawing here without a message from this method.
    const QString eingabe = eingabeText();
    const std::optional<std::string> gelesen = art_.term(eingabe);
    if (!gelesen)
        return;
    const std::string& term = *gelesen;
    // The ids are read in this order; any field that does not read as a number stops the drawing.
    const std::optional<std::map<int, double>> zahlen = zahlenLesen({4, 5, 6, 2, 8, 9, 3, 1});
    if (!zahlen)
        return;
    const double zmin = zahlen->at(4), zmax = zahlen->at(5);
    const double ymin = zahlen->at(6), ymax = zahlen->at(2), xmin = zahlen->at(8), xmax = zahlen->at(9);
    const double xSchritt = zahlen->at(3), ySchritt = zahlen->at(1);
    // The curves are sized by the user's steps: refuse more than the bound.
    if (zuVieleSchritte(ymin, ymax, ySchritt) || zuVieleSchritte(xmin, xmax, xSchritt)) {
        warnen(hauptfenster(), QStringLiteral("Kurvanix"), gitterZuFeinText());
        return;
    }
    const ShellZustand& sz = shellZustand();
    const Farbe L = sz.farbeHoehenlinieMin;
    // The ramp runs from the minimum height-line colour at zmin towards the maximum colour at
    // zmax; L and the step fs travel in the record.
    const Farbschritt fs = farbSchritt(L, sz.farbeHoehenlinieMax, zmin, zmax);

    // Drawing a sheet can end with this window destroyed, so selbst is checked after each sheet
    // and the loop stops at once, without the report.
    QPointer<DDGRAF> selbst(this);
    Form59* tafel = Form59::laden();
    Budgeteintrag eintrag;
    // Without Form59 no sheet is ticked, the loop does not run, and only the empty report is
    // given.
    for (int k : tafel ? tafel->angehakteBlaetter() : QList<int>()) {
        // One sample per pixel along each curve at this sheet's scale, of
        // which only those on the sheet are evaluated: refuse a range too wide
        // to index at this scale, and more curves and samples than the sheet
        // draws and prints in a few seconds, now and unzoomed, as its sheet
        // file is loaded.
        const Blattansicht& a = blattZustand().ansicht;
        const double einheit = einheitSicher(a.blattEinheit[size_t(k)]);
        const double breite = bildBreite(a.blattErweiterungX[size_t(k)]);
        auto zuViele = [&](double u) {
            const auto n = schraegbildProben(xmin, xmax, ymin, ymax, xSchritt, ySchritt, u, breite);
            return !n || *n > schraegbildGrenze;
        };
        // Where only the zoom makes them too many, the refusal names it.
        if (zuViele(einheit)) {
            warnen(hauptfenster(), QStringLiteral("Kurvanix"), gitterZuFeinText());
            return;
        }
        if (zuViele(einheitSicher(einheit * a.blattZoom[size_t(k)]))) {
            warnen(hauptfenster(), QStringLiteral("Kurvanix"), zoomZuFeinText(k, gitterFelder()));
            return;
        }
        // The record holds the term as read, the x range, the colours and steps, the z and y
        // ranges, both steps, and the label "(k) " plus the typed text. n is 0 when no record was
        // added, and that sheet is then skipped.
        const int n = recordAnhaengen(eintrag, k, art_.objektart, term, xmin, xmax,
                                      {double(L.r), double(L.g), double(L.b), fs.r, fs.g, fs.b, zmin, zmax, ymin,
                                       ymax, xSchritt, ySchritt},
                                      {QStringLiteral("(%1) ").arg(k) + eingabe, true, true});
        if (n == 0)
            continue;
        ObjektZeichnen(k, n);
        // Only an open sheet window needs its picture repainted.
        if (BlattFenster* offen = BlattFenster::offen(k))
            offen->bild1()->update();
        if (!selbst)
            return;
    }
    // Reported once for all sheets together.
    eintrag.melden(hauptfenster(), QStringLiteral("Kurvanix"));
}

} // namespace kx

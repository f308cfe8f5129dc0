/*
 * Builds the wire-model window on top of Modelleditor and handles its buttons. The constructor
 * adds the segment-entry group with six number boxes, the column-B buttons, the file panel with
 * its exports, the quick-info texts and the English captions, then calls laden(). A segment is
 * read from boxes 1–3 and 4–6 and added through streckenAnfuegen, while undo and clearing edit
 * motor_.modell().strecken directly. While Check2 is ticked, the mouse overrides record a start,
 * current and end point, and kopieren copies that rectangle of the canvas image to the clipboard.
 * Undo, clearing, copying, exports and printing first call vorschauFestschreiben.
 */
#include "models3d/form18.h"

#include "analysis/Werkzeugfenster.h"
#include "common/Arbeitsordner.h"
#include "common/Cp1252.h"
#include "common/Programmstarter.h"
#include "graph3d/DreiDExport.h"
#include "models3d/Drahtexport.h"
#include "render/Canvas.h"
#include "sheets/Druckauftrag.h"
#include "shell/ShellZustand.h"
#include "shell/Zahlfeld.h"
#include "shell/Kleinfenster.h"
#include "shell/Rueckfrage.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

namespace kx {

namespace {
// Window size in twips. The close button sits 500 twips above the bottom edge, at y = 7640.
constexpr int kForm18Breite = 13040, kForm18Hoehe = 8140;

// Capacity is kHoechstzahl + 1 = 10001, and pi is fixed at 3.141592653.
Motoroptionen form18Optionen()
{
    Motoroptionen o;
    o.kapazitaet = Modelleditor::kHoechstzahl + 1;
    o.piFest = 3.141592653;
    o.unbewegtUeberspringen = false;
    o.winkelNachVorschau = true;
    o.schraegachsenImKombi = false;
    return o;
}

// Normalises two corners so the smaller coordinates come first, making a drag in any direction
// usable. For example, (50,10) and (20,40) give left 20, top 10, right 50, bottom 40.
QRect ordnen(QPoint a, QPoint b)
{
    return QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                 QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
}
} // namespace

form18::form18(QWidget* parent) : Modelleditor("form18", form18Optionen(), parent)
{
    setWindowTitle(QStringLiteral("Drahtmodelle"));
    kleinfensterEinrichten(this, kForm18Breite, kForm18Hoehe);
    // The shared controls come from the base, with "Frame1" as the colour frame's object name.
    steuerungAufbauen(kSpalteA, kSpalteB, "Frame1");

    // The end points of a segment.
    auto* eingabe = new QGroupBox(QStringLiteral("Eingabe der Strecken"), this);
    eingabe->setObjectName(QStringLiteral("Frame3"));
    twipsRechteck(eingabe, 120, 6400, 6765, 1620);
    // The x, y and z captions sit at 600, 1530 and 2460 twips, over the box columns of the rows
    // below.
    const std::array<std::pair<const char*, const char*>, 3> spalten{{{"Label3", "x"}, {"Label6", "y"}, {"Label7", "z"}}};
    for (size_t i = 0; i < spalten.size(); ++i)
        werkzeugLabel(eingabe, spalten[i].first, QString::fromLatin1(spalten[i].second), 600 + int(i) * 930, 270, 840,
                      255);
    // Two rows: P1 with boxes Text1–Text3 at y = 570, and P2 with Text4–Text6 at y = 990.
    const std::array<std::tuple<const char*, const char*, const char*, int>, 2> zeilen{
        {{"Label4", "P1(", "Label5", 1}, {"Label8", "P2(", "Label9", 4}}};
    for (size_t r = 0; r < zeilen.size(); ++r) {
        const auto [auf, text, zu, erstes] = zeilen[r];
        const int y = 570 + int(r) * 420;
        werkzeugLabel(eingabe, auf, QString::fromLatin1(text), 120, y, 450, 285);
        for (int k = 0; k < 3; ++k) {
            const int n = erstes + k;
            // The box number is n = erstes + k, so texte_[1..6] hold P1 then P2, each in x, y, z
            // order, which is what streckeUebernehmen reads.
            texte_[n] = werkzeugZeile(eingabe, QStringLiteral("Text%1").arg(n).toLatin1().constData(), 600 + k * 930,
                                      y, 840, 285);
            // "xyz"[k] picks the axis letter; for example r = 1, k = 2 names the box "P2 z".
            alsZahlfeld(texte_[n], QStringLiteral("P%1 %2").arg(r + 1).arg(QString(QLatin1Char("xyz"[k]))));
        }
        werkzeugLabel(eingabe, zu, QStringLiteral(")"), 3420, y, 150, 285);
    }
    QPushButton* uebernehmen =
        werkzeugKnopf(eingabe, "Command2", QString::fromUtf8("&Übernehmen"), 3900, 420, 2300, 375);
    QPushButton* loeschen = werkzeugKnopf(eingabe, "Command1", QString::fromUtf8("Löschen"), 3900, 900, 2300, 375);
    // Both buttons are kept under their Command numbers.
    knoepfe_[2] = uebernehmen;
    knoepfe_[1] = loeschen;
    connect(uebernehmen, &QPushButton::clicked, this, [this] { streckeUebernehmen(); });
    connect(loeschen, &QPushButton::clicked, this, [this] { modellLoeschen(); });

    // Builds a column-B button named CommandN, 2900 twips wide at x = kSpalteB, and stores it in
    // knoepfe_[n].
    auto knopf = [this](int n, const QString& text, int y) {
        QPushButton* k = werkzeugKnopf(this, QStringLiteral("Command%1").arg(n).toLatin1().constData(), text,
                                       kSpalteB, y, 2900, 375);
        knoepfe_[n] = k;
        return k;
    };
    connect(knopf(4, QString::fromUtf8("&Rückgängig"), 3900), &QPushButton::clicked, this,
            [this] { rueckgaengig(); });
    check2_ = steuerelement<QCheckBox>(this, "Check2", kSpalteB, 4400, 2900, 285, QStringLiteral("Markieren"));
    connect(check2_, &QCheckBox::toggled, this, [this](bool an) { markierenUmgeschaltet(an); });
    connect(knopf(10, QStringLiteral("&Kopieren"), 4750), &QPushButton::clicked, this, [this] { kopieren(); });
    connect(knopf(15, QString::fromUtf8("&Schließen"), kForm18Hoehe - 500), &QPushButton::clicked, this, [this] {
        // Fixes the preview before the window closes.
        vorschauFestschreiben();
        fensterSchliessen(this);
    });

    dateiKnopf(kSpalteB, 5250, 2900, "speichern/laden von Grafiken");
    // The panel lists *.drt, *.bmp and *.svg. Extra option 7 is the one svgGewaehlt reads, and the
    // numbers 13, 19, 16, 14 and 12 become this window's buttons.
    dateipanelAufbauen({QStringLiteral("*.drt"), QStringLiteral("*.bmp"), QStringLiteral("*.svg")},
                       {{7, "als SVG speichern"}},
                       {{13, "Tex Script", [this] { texKlick(); }},
                        {19, "SVG Script", [this] { svgKlick(); }},
                        {16, "&VRML", [this] { vrmlKlick(); }},
                        {14, "&Kopieren", [this] { bildKopieren(); }},
                        {12, "D&rucken", [this] { druckenKlick(); }}});

    quickInfo(1, "löscht alle Eingaben");
    quickInfo(2, "trägt neue Strecke P1P2 in Grafik ein");
    quickInfo(3, "stellt Ausgangswerte wieder ein");
    quickInfo(4, "entfernt letzte Strecke aus der Grafik");
    quickInfo(11, "setzt Winkel auf Null");
    quickInfoAus_ = {1, 2, 3, 4, 5, 11};

    // Only for the English interface; otherwise the German texts set above remain.
    if (englischeOberflaeche())
        beschriftungenSetzen({{"", "Wire Model"},
                              {"Command2", "Save"},
                              {"Command4", "Back"},
                              {"Command1", "Delete"},
                              {"Frame3", "Start Point  End Point"},
                              {"Frame2", "Rotation"},
                              {"Frame4", "Translation/Zoom"},
                              {"Command11", "Back"},
                              {"Command3", "Back"},
                              {"Command15", "&Exit"},
                              {"Command10", "Copy"},
                              {"Frame1", "Colors"},
                              {"Frame6", "Rotation Centre"},
                              {"Check2", "Mark"},
                              {"Check1", "Draw CS"},
                              {"Command6", "Save"},
                              {"Command7", "Delete"},
                              {"Command14", "Copy"},
                              {"Command9", "Load"},
                              {"Label10", "Directory:"},
                              {"Label11", "Files:"},
                              {"Label12", "File:"},
                              {"Label13", "Drive:"},
                              {"Command12", "Print"},
                              {"Command8", "Close"},
                              {"Command13", "Show TEX-Script"},
                              {"Command5", "File"},
                              {"Option4", "Save intern (.drt)"},
                              {"Option5", "Save as BMP"}});
    // Comes last, once every control of this window has been built.
    laden();
}

bool form18::streckeUebernehmen()
{
    Punkt3 p1, p2;
    // P1 from boxes 1–3, P2 from boxes 4–6. A box without a number stops here, before anything is
    // added.
    if (!punktAusFeldern(1, 2, 3, p1) || !punktAusFeldern(4, 5, 6, p2))
        return false;
    // The false result for a model that would exceed kHoechstzahl comes from streckenAnfuegen.
    return streckenAnfuegen({{p1, p2}});
}

void form18::rueckgaengig()
{
    vorschauFestschreiben();
    auto& strecken = motor_.modell().strecken;
    // On an empty model nothing is removed, but the picture is still redrawn.
    if (!strecken.empty())
        strecken.pop_back();
    neuZeichnen();
}

void form18::modellLoeschen()
{
    vorschauFestschreiben();
    // Clears the picture and resets the scale from the current zoom, then empties the model.
    // Nothing is redrawn here, so the picture stays blank.
    canvas_->loeschen();
    canvas_->massstabSetzen(drahtMassstab(motor_.ansicht().zoomWert));
    motor_.modell().strecken.clear();
}

// ---- marking ---------------------------------------------------------------

QRect form18::markierungsband() const
{
    // No band unless Check2 exists, is ticked and the mouse has moved since the press. A plain
    // click leaves start equal to current.
    if (!check2_ || !check2_->isChecked() || markierungStart_ == markierungAktuell_)
        return {};
    return ordnen(markierungStart_, markierungAktuell_);
}

void form18::mausDruecken(QPoint p)
{
    // The base handles the press first, whether or not marking is on.
    Modelleditor::mausDruecken(p);
    if (!check2_->isChecked())
        return;
    // Start and current are made equal, so the band stays empty until the first move.
    markierungStart_ = markierungAktuell_ = p;
    picture1()->update();
}

void form18::mausBewegen(QPoint p, bool nurLinks)
{
    // Only a move with the left button alone extends the band.
    if (!check2_->isChecked() || !nurLinks)
        return;
    markierungAktuell_ = p;
    picture1()->update();
}

void form18::mausLoslassen(QPoint p)
{
    if (!check2_->isChecked())
        return;
    // Stores the end without repainting; kopieren reads start and end, not the current point.
    markierungEnde_ = p;
}

void form18::markierenUmgeschaltet(bool an)
{
    vorschauFestschreiben();
    // Ticking needs nothing more. Unticking resets all three points and repaints, which removes
    // the band.
    if (an)
        return;
    markierungStart_ = markierungAktuell_ = markierungEnde_ = QPoint();
    picture1()->update();
}

void form18::kopieren()
{
    vorschauFestschreiben();
    // Uses start and end. Width and height are plain coordinate differences, not QRect's width().
    const QRect r = ordnen(markierungStart_, markierungEnde_);
    const int breite = r.right() - r.left(), hoehe = r.bottom() - r.top();
    // The inside of the two-pixel outline, stretched to the rectangle; too
    // small a rectangle leaves the clipboard as it was.
    if (breite >= 5 && hoehe >= 5) {
        // For start (10,20) and end (60,50), breite is 50 and hoehe is 30. It copies 46x26 pixels
        // from (13,23), and the minimum of 5 keeps breite - 4 at least 1.
        const QImage innen = canvas_->bild().copy(r.left() + 3, r.top() + 3, breite - 4, hoehe - 4);
        QApplication::clipboard()->setImage(
            innen.scaled(breite, hoehe, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    }
    // The marking is cleared whether or not anything was copied.
    markierungStart_ = markierungAktuell_ = markierungEnde_ = QPoint();
    picture1()->update();
}

} // namespace kx

namespace kx {

// ---- exports and printout ---------------------------------------------------

bool form18::svgGewaehlt() const
{
    // Option 7 is the extra panel option "als SVG speichern".
    return optionen_.at(7)->isChecked();
}

void form18::exportMelden(const QString& text)
{
    nachricht(this, QMessageBox::Warning, windowTitle(), text);
}

std::string form18::svgZeichnung()
{
    vorschauFestschreiben();
    Ansicht& a = motor_.ansicht();
    // Zoom is read from bar 2 and the shift from its bars anew, so the SVG follows the bars rather
    // than the last drawing.
    a.zoomWert = balken_[2]->value();
    versatzLesen();
    SvgBildEinstellung s;
    s.massstab = 10;
    s.transformGruppe = false;
    s.strichbreite = "0.5";
    s.hintergrund = shellZustand().farbeHintergrundGrafik;
    s.schlussZeilenende = false;
    RenderZustand& r = renderZustand();
    // The render state keeps the same scale of 10 that the header uses.
    r.svgMassstab = s.massstab;
    Textsenke& puffer = r.svgPuffer;
    svgBildKopf(puffer, s);
    // One SVGStrecken pass per view code, all written into one buffer between the head and the
    // tail.
    for (int code : ausmalAnsichten())
        SVGStrecken(puffer, motor_.modell(), a, code, s.massstab);
    svgBildSchluss(puffer, s);
    return puffer.text();
}

void form18::svgKlick()
{
    const std::string text = svgZeichnung();
    QString grund;
    // A CRLF is appended. If the write fails, the reason is reported and the viewer is not
    // started.
    if (!writeBytes(imArbeitsordner(QStringLiteral("tmp.svg")), text + "\r\n", &grund)) {
        exportMelden(dateiNichtGeschriebenText(QStringLiteral("tmp.svg"), grund));
        return;
    }
    // The viewer gets the relative name tmp.svg.
    if (!programmStarten(QStringLiteral("vistrel"), {QStringLiteral("tmp.svg")}))
        exportMelden(betrachterFehltText());
}

void form18::vrmlKlick()
{
    vorschauFestschreiben();
    Textsenke& puffer = renderZustand().vrmlPuffer;
    VRMLStreckenSzene(puffer, motor_.modell());
    // When the numbers do not fit, the buffer is emptied and no file is written.
    if (!vrmlZahlenPassen(puffer.text())) {
        puffer.leeren();
        exportMelden(vrmlZuGrossText());
        return;
    }
    QString grund;
    if (!writeBytes(imArbeitsordner(QStringLiteral("tmp.wrl")), puffer.text() + "\r\n", &grund)) {
        exportMelden(dateiNichtGeschriebenText(QStringLiteral("tmp.wrl"), grund));
        return;
    }
    if (!programmStarten(QStringLiteral("vistrel"), {QStringLiteral("tmp.wrl")}))
        exportMelden(betrachterFehltText());
}

void form18::druckenKlick()
{
    vorschauFestschreiben();
    std::unique_ptr<Druckjob> job = druckjobOderMeldung(this);
    // Without a job nothing is drawn.
    if (!job)
        return;
    // Draws the oblique view on the print job's canvas.
    drahtDrucken(job->canvas());
}

} // namespace kx

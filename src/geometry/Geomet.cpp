/*
 * The window for points, lines and planes in space: two figures are typed as a point with up to
 * two direction vectors, and the chosen case decides which direction boxes are shown and what the
 * result frame holds (a distance with its two foot points, an intersection point, or a point and
 * direction of an intersection line). "Berechnen" fills that frame, and "Zeichnen" reads the same
 * boxes, clears the segment table, runs the same calculation into it, builds the figure with
 * geometBauen and turns the view. A plane panel converts between parameter form and Hesse normal
 * form, and a file panel saves the task as 8-bit .geo lines or the picture as BMP and loads .geo
 * files back. The view's state lives in one function-static GeometZustand that every window of
 * this kind is handed through its Raumsicht base.
 */
#include "geometry/Geomet.h"

#include "analysis/Werkzeugfenster.h"
#include "analysis/Werkzeugflaechen.h"
#include "common/Cp1252.h"
#include "common/Dateizugriff.h"
#include "common/Zahlformat.h"
#include "graph3d/DreiD.h"
#include "graph3d/Drahtmodelldatei.h"
#include "render/Canvas.h"
#include "sheets/Dateiabfrage.h"
#include "sheets/Dateilisten.h"
#include "shell/Fensterhilfen.h"
#include "shell/Fensterregister.h"
#include "shell/Hauptfenster.h"
#include "shell/Kleinfenster.h"
#include "shell/Piepser.h"
#include "shell/Rueckfrage.h"
#include "shell/ShellZustand.h"
#include "shell/Zahlfeld.h"
#include "termui/Ordnerdatei.h"

#include <QBoxLayout>
#include <QBuffer>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>

#include <cmath>

namespace kx {

namespace {

// The window's size, handed to kleinfensterEinrichten in the constructor in the same units as the
// twips positions used throughout.
constexpr int kGeometBreite = 10050, kGeometHoehe = 8325;

// The boxes of the figures, each x, y, z.
constexpr std::array<int, 3> punkt1{1, 2, 3};
// Listed as x, y, z, so box 8 holds x, box 7 y and box 6 z; lesen(8, 7, 6) and liveAendern (axis 8
// - n) both follow this order.
constexpr std::array<int, 3> richtungA1{8, 7, 6};
// The second direction of figure 1 takes boxes 4, 5 and 12, which are not consecutive.
constexpr std::array<int, 3> richtungB1{4, 5, 12};
// Figure 2's boxes run 13 to 21 in order, point first, then the two directions.
constexpr std::array<int, 3> punkt2{13, 14, 15};
constexpr std::array<int, 3> richtungA2{16, 17, 18};
constexpr std::array<int, 3> richtungB2{19, 20, 21};
// In the order of the task file's lines 2 to 19.
constexpr std::array<int, 18> dateiboxen{1, 2, 3, 8, 7, 6, 4, 5, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21};

// The case options from top to bottom with their captions.
struct Fallknopf {
    // The index into optionen_, which is also the number in the option's object name "OptionN".
    int option;
    Raumfall fall;
    const char* text;
};
// The order sets each option's place from the top in the constructor and which case fall() finds
// first; option 5 is the line-line case checked at start.
constexpr std::array<Fallknopf, 6> fallknoepfe{{
    {9, Raumfall::PunktPunkt, "Punkt - Punkt"},
    {4, Raumfall::PunktGerade, "Punkt - Gerade"},
    {8, Raumfall::PunktEbene, "Punkt - Ebene"},
    {5, Raumfall::GeradeGerade, "Gerade - Gerade"},
    {6, Raumfall::GeradeEbene, "Gerade - Ebene"},
    {7, Raumfall::EbeneEbene, "Ebene - Ebene"},
}};

// One text for both cases that can report parallel figures, line-plane and plane-plane.
QString parallelText()
{
    return englischeOberflaeche() ? QStringLiteral("Line and plane are parallel")
                                  : QStringLiteral("Gerade und Ebene sind parallel");
}

// A result in the window's form by the one writer of results. One that is
// no number has no value to show; one beyond the range of numbers (the
// distance of 1E308 and -1E308) exists but cannot be shown.
Ergebnistext raumergebnis(const Rechenwert& w, Ergebnismuster form)
{
    // NaN always means undefined; a finite centre with an unbounded radius is undefined too. With
    // centre +inf and radius inf the first test fails because the centre is not finite, so the
    // second test reports the range message.
    if (std::isnan(w.mitte()) || (std::isfinite(w.mitte()) && !std::isfinite(w.radius())))
        return {nichtDefiniertText(), {}};
    if (std::isinf(w.mitte()))
        return {zahlenbereichText(), {}};
    return ergebnisText(w, form);
}

// The patterns of the result frame: the distance, the points of a distance,
// and the plain form of intersections and the plane's forms.
const Ergebnismuster abstandsmuster = Ergebnismuster::muster("###0.000");
// Four decimals for the foot points of a distance, three for the distance itself.
const Ergebnismuster punktmuster = Ergebnismuster::muster("##0.0000");
// The plain form for intersection points, line directions and both plane forms.
const Ergebnismuster schlichtform = Ergebnismuster::schlicht();

} // namespace

// Created on the first call and kept for the rest of the program, so every window and
// geometZustandZuruecksetzen work on the same object.
GeometZustand& geometZustand()
{
    static GeometZustand z;
    return z;
}

// In place: an open window keeps its reference.
void geometZustandZuruecksetzen()
{
    geometZustand() = GeometZustand{};
}

// The Raumsicht base is bound to the shared state's view, so each new window starts from the view
// the last one left.
Geomet::Geomet(QWidget* parent) : QWidget(parent), Raumsicht(geometZustand().ansicht)
{
    setObjectName(QStringLiteral("Geomet"));
    setWindowTitle(QStringLiteral("Punkte, Geraden und Ebenen im Raum"));
    kleinfensterEinrichten(this, kGeometBreite, kGeometHoehe);

    // The three positions are those where frame7_, frame3_ and frame4_ are placed again just
    // below.
    raumsichtEinrichten(this, {6930, 6540}, {6930, 90}, {6930, 1740});
    // The view's frames in this window's column.
    twipsRechteck(frame3_, 6930, 90, 3015, 1575);
    twipsRechteck(frame4_, 6930, 1740, 3015, 1875);
    twipsRechteck(frame7_, 6930, 6540, 3015, 915);
    // Buttons 14 and 15 and Option1 to Option3 are not made in this file; they are only moved into
    // this window's layout.
    twipsRechteck(knoepfe_[14], 90, 1230, 2160, 285);
    twipsRechteck(knoepfe_[15], 90, 1560, 2160, 285);
    twipsRechteck(optionen_[1], 90, 240, 1400, 285);
    twipsRechteck(optionen_[2], 1500, 240, 1400, 285);
    twipsRechteck(optionen_[3], 90, 540, 1400, 285);
    // The seven bars get one width of 1700 twips and keep their own height.
    for (int n : {1, 3, 7, 4, 5, 6, 2}) {
        QScrollBar* b = balken_[n];
        b->resize(twipsZuPixel(1700), b->height());
    }
    // The axis legend sits at the same place it is created at and is stretched to its box.
    QLabel* legende = achsenlegende(this, 5790, 5490);
    twipsRechteck(legende, 5790, 5490, 1005, 915);
    legende->setScaledContents(true);

    // Must come before the lines below that hide, colour and read texte_ and labels_, since these
    // two fill them along with frame2_.
    figurenEinrichten();
    ergebnisEinrichten();

    // Every button of this window is 345 twips high; storing it in knoepfe_ lets the English
    // captions below replace its text.
    auto knopf = [this](int n, const QString& text, int x, int y, int breite) {
        QPushButton* k = werkzeugKnopf(this, nummerName("Command", n).toLatin1().constData(), text, x, y, breite, 345);
        knoepfe_[n] = k;
        return k;
    };
    connect(knopf(16, QStringLiteral("&Zeichnen"), 4080, 5610, 1335), &QPushButton::clicked, this,
            [this] { zeichnen(); });
    check3_ = steuerelement<QCheckBox>(this, "Check3", 4080, 5970, 1600, 255, QStringLiteral("mit Skale"));
    check2_ = steuerelement<QCheckBox>(this, "Check2", 4080, 6240, 1600, 255, QStringLiteral("mit Hilfslinien"));
    // The vertical places of the six case options, in the order of fallknoepfe.
    const std::array<int, 6> oben{6630, 6870, 7140, 7410, 7710, 8010};
    // The group makes the six options exclusive; a click then calls layoutAnwenden so the boxes
    // match the new case.
    auto* faelle = new QButtonGroup(this);
    for (size_t i = 0; i < fallknoepfe.size(); ++i) {
        const Fallknopf& k = fallknoepfe[i];
        QRadioButton* o = steuerelement<QRadioButton>(this, nummerName("Option", k.option).toLatin1().constData(),
                                                       4080, oben[i], 1700, 255, QString::fromUtf8(k.text));
        optionen_[k.option] = o;
        faelle->addButton(o);
        connect(o, &QRadioButton::clicked, this, [this] { layoutAnwenden(); });
    }

    // File and plane panels share the picture's corner at 60, 60, so showing one hides the other;
    // the list filter follows the BMP option as it stands.
    connect(knopf(5, QStringLiteral("&Datei"), 6930, 7560, 1335), &QPushButton::clicked, this, [this] {
        sspanel1_->show();
        sspanel1_->raise();
        picture3_->hide();
        listen_->musterSetzen({optionen_[10]->isChecked() ? QStringLiteral("*.bmp") : QStringLiteral("*.geo")});
    });
    // The reverse of the file button: the plane panel comes up and the file panel goes.
    connect(knopf(1, QStringLiteral("Ebenengleichung"), 8340, 7560, 1605), &QPushButton::clicked, this, [this] {
        picture3_->show();
        picture3_->raise();
        sspanel1_->hide();
    });
    connect(knopf(13, QString::fromUtf8("&Schließen"), 6930, 7950, 1335), &QPushButton::clicked, this,
            [this] { fensterSchliessen(this); });
    connect(knopf(6, QStringLiteral("Grafik kopieren"), 8340, 7950, 1605), &QPushButton::clicked, this,
            [this] { grafikKopieren(); });

    // Both panels are children of the picture, not of the window, so they cover the drawing while
    // open.
    ebenenpanelEinrichten();
    dateipanelEinrichten();

    // Segments 4 and 5 follow figure 1's point and first direction.
    for (int n : {1, 2, 3, 8, 7, 6})
        connect(texte_[n], &QLineEdit::textChanged, this, [this, n] { liveAendern(n); });

    // Load.
    if (englischeOberflaeche()) {
        // Only these four captions change for the English interface; the rest stay German.
        setWindowTitle(QStringLiteral("Analytical Geometry"));
        knoepfe_[13]->setText(QStringLiteral("&Exit"));
        knoepfe_[5]->setText(QStringLiteral("File"));
        knoepfe_[6]->setText(QStringLiteral("Copy"));
    }
    listen_->setzeOrdner(drahtOrdner());
    // Hides the second directions of both figures and their "+ u" labels (labels 4 and 9);
    // layoutAnwenden then shows what the checked case needs.
    for (int n : {4, 5, 12, 19, 20, 21})
        texte_[n]->hide();
    labels_[4]->hide();
    labels_[9]->hide();
    // The line-line case is checked before layoutAnwenden runs, so the first layout has a case to
    // follow.
    optionen_[5]->setChecked(true);
    layoutAnwenden();
    streckenAnzahlSetzen(139);
    drehen(1);
    obenMittigPlatzieren(this, 100);
    // Option1 is not a case option; it is one of the three taken from the view and placed above.
    optionen_[1]->setChecked(true);
    // The same profile colours build the base model and colour the boxes, figure 1's boxes in p
    // and figure 2's in q, so the boxes match the drawing.
    const Geometfarben farben = geometfarbenAusProfil();
    tabelleZeigen(geometGrundmodell(tabelle(), farben));
    // Zoom and its bar are set to the same 50, and bars 4 and 5 to 0, so the bars show the view's
    // start values.
    motor_.ansicht().zoomWert = 50;
    balken_[2]->setValue(50);
    balken_[4]->setValue(0);
    balken_[5]->setValue(0);
    for (const auto& boxen : {punkt1, richtungA1, richtungB1})
        for (int n : boxen)
            textfarbe(texte_[n], farben.p);
    for (const auto& boxen : {punkt2, richtungA2, richtungB2})
        for (int n : boxen)
            textfarbe(texte_[n], farben.q);
    canvas_->loeschen();

    // Ties this window to the help topic "Geometrie".
    hilfethemaVerfolgen(this, QStringLiteral("Geometrie"));
}

// Builds figure 1 and figure 2 from one table: each row gives the caption, the panel's top and the
// box numbers of P, a and b, and the numbers of the "+ t" and "+ u" labels that layoutAnwenden
// hides by case.
void Geomet::figurenEinrichten()
{
    // labelA and labelB are the numbers under which the "+ t" and "+ u" labels are stored, 8 and 4
    // for figure 1, 6 and 9 for figure 2.
    struct Panel {
        const char* name;
        const char* label;
        int labelNr;
        const char* titel;
        int labelLinks, labelOben, oben;
        std::array<int, 3> p, a, b;
        int labelA, labelB;
    };
    const std::array<Panel, 2> panels{{
        {"Picture4", "Label10", 10, "Figur 1 (Punkt/Gerade/Ebene)", 120, 5430, 5640, punkt1, richtungA1, richtungB1, 8, 4},
        {"Picture6", "Label11", 11, "Figur 2 (Punkt/Gerade/Ebene)", 90, 6870, 7080, punkt2, richtungA2, richtungB2, 6, 9},
    }};
    for (const Panel& p : panels) {
        labels_[p.labelNr] =
            werkzeugLabel(this, p.label, QString::fromUtf8(p.titel), p.labelLinks, p.labelOben, 3000, 210);
        auto* panel = steuerelement<QFrame>(this, p.name, 60, p.oben, 3915, 1185);
        panel->setFrameShape(QFrame::Panel);
        panel->setFrameShadow(QFrame::Sunken);
        // The x, y and z rows inside a panel; the columns for P, a and b are at 540, 1740 and
        // 2910.
        const std::array<int, 3> tops{60, 390, 720};
        werkzeugLabel(panel, (std::string(p.name) + "P").c_str(), QStringLiteral("P ="), 90, 390, 420);
        labels_[p.labelA] = werkzeugLabel(panel, nummerName("Label", p.labelA).toLatin1().constData(),
                                          QStringLiteral("+ t"), 1260, 390, 420);
        labels_[p.labelB] = werkzeugLabel(panel, nummerName("Label", p.labelB).toLatin1().constData(),
                                          QStringLiteral("+ u"), 2430, 390, 420);
        // The boxes are named by their vector and figure and by the axis:
        // "P1 x", "a1 y", "b2 z".
        const QString figur = ganzText(&p == &panels[0] ? 1 : 2);
        static const char* const achsen[] = {" x", " y", " z"};
        for (size_t i = 0; i < 3; ++i) {
            texte_[p.p[i]] = werkzeugZeile(panel, nummerName("Text", p.p[i]).toLatin1().constData(), 540, tops[i], 645);
            texte_[p.a[i]] = werkzeugZeile(panel, nummerName("Text", p.a[i]).toLatin1().constData(), 1740, tops[i], 645);
            texte_[p.b[i]] = werkzeugZeile(panel, nummerName("Text", p.b[i]).toLatin1().constData(), 2910, tops[i], 645);
            // Names each box from vector, figure and axis; box 7, the y of figure 1's first
            // direction, becomes "a1 y".
            alsZahlfeld(texte_[p.p[i]], QLatin1Char('P') + figur + QLatin1String(achsen[i]));
            alsZahlfeld(texte_[p.a[i]], QLatin1Char('a') + figur + QLatin1String(achsen[i]));
            alsZahlfeld(texte_[p.b[i]], QLatin1Char('b') + figur + QLatin1String(achsen[i]));
        }
    }
}

// Builds the result frame: boxes 23 to 25 for the first result point, 26 to 28 for the second, box
// 22 for the distance, label 22 for messages, and the Berechnen button.
void Geomet::ergebnisEinrichten()
{
    frame2_ = new QGroupBox(QStringLiteral("Abstand"), this);
    frame2_->setObjectName(QStringLiteral("Frame2"));
    twipsRechteck(frame2_, 6930, 3690, 3015, 2745);
    labels_[12] = werkzeugLabel(frame2_, "Label12", QStringLiteral("P1 ="), 90, 600, 480);
    labels_[13] = werkzeugLabel(frame2_, "Label13", QStringLiteral("P2 ="), 1440, 600, 570);
    const std::array<int, 3> tops{300, 600, 900};
    for (int i = 0; i < 3; ++i) {
        // First point's boxes at 600 twips, second point's at 2040, row by row.
        texte_[23 + i] = werkzeugZeile(frame2_, nummerName("Text", 23 + i).toLatin1().constData(), 600, tops[size_t(i)], 795);
        texte_[26 + i] =
            werkzeugZeile(frame2_, nummerName("Text", 26 + i).toLatin1().constData(), 2040, tops[size_t(i)], 795);
    }
    labels_[21] = werkzeugLabel(frame2_, "Label21", QStringLiteral("Abstand P1P2 ="), 150, 1410, 1500);
    texte_[22] = werkzeugZeile(frame2_, "Text22", 1710, 1380, 1125, 315);
    line4_ = steuerelement<QFrame>(frame2_, "Line4", 150, 1760, 2700, 30);
    line4_->setFrameShape(QFrame::HLine);
    // The message line: berechnenIn clears it first, and it carries the parallel text or the
    // "cannot be solved" text from zeichnen.
    labels_[22] = werkzeugLabel(frame2_, "Label22", QString(), 150, 1830, 2715, 495);
    labels_[22]->setWordWrap(true);
    QPushButton* rechnen = werkzeugKnopf(frame2_, "Command17", QStringLiteral("&Berechnen"), 1530, 2370, 1335, 315);
    knoepfe_[17] = rechnen;
    connect(rechnen, &QPushButton::clicked, this, [this] { berechnen(); });
}

// Builds the plane panel: a 3 by 3 grid for P, a and b in parameter form, four boxes for the Hesse
// form, the two conversion buttons and a red message line.
void Geomet::ebenenpanelEinrichten()
{
    picture3_ = steuerelement<QFrame>(picture1(), "Picture3", 60, 60, 5295, 4665);
    picture3_->setFrameShape(QFrame::Box);
    picture3_->setAutoFillBackground(true);
    QWidget* p = picture3_;
    werkzeugLabel(p, "Label30", QStringLiteral("Parameterform"), 120, 120, 3000);
    const std::array<int, 3> tops{480, 810, 1140};
    werkzeugLabel(p, "Label33", QStringLiteral("P ="), 120, 810, 400);
    werkzeugLabel(p, "Label34", QStringLiteral("+ t"), 1260, 810, 420);
    werkzeugLabel(p, "Label35", QStringLiteral("+ u"), 2430, 810, 420);
    for (int i = 0; i < 3; ++i) {
        for (int spalte = 0; spalte < 3; ++spalte) {
            // Columns are P, a, b and rows x, y, z, so spalte 1 with i 2 gives box 34, the z of a;
            // P takes 29 to 31, a 32 to 34, b 35 to 37.
            const int n = 29 + spalte * 3 + i;
            texte_[n] = werkzeugZeile(p, nummerName("Text", n).toLatin1().constData(), 540 + spalte * 1170,
                                      tops[size_t(i)], 645);
            static const char* const vektoren[] = {"P", "a", "b"};
            static const char* const achsen[] = {" x", " y", " z"};
            alsZahlfeld(texte_[n], QLatin1String(vektoren[spalte]) + QLatin1String(achsen[i]));
        }
    }
    werkzeugLabel(p, "Label31", QStringLiteral("Hessesche Normalform"), 120, 1620, 3000);
    // The Hesse boxes are x in 10, y in 9, z in 11 and the constant in 38; both conversions read
    // and write them in this order.
    const std::array<std::pair<int, const char*>, 4> hesse{{{10, "x +"}, {9, "y +"}, {11, "z +"}, {38, "= 0"}}};
    for (size_t i = 0; i < hesse.size(); ++i) {
        // Each Hesse column is 1260 twips wide, its trailing caption 810 twips right of its box.
        const int x = 120 + int(i) * 1260;
        texte_[hesse[i].first] = werkzeugZeile(p, nummerName("Text", hesse[i].first).toLatin1().constData(), x, 1980, 765);
        static const char* const namen[] = {"Normalform x", "Normalform y", "Normalform z", "Normalform d"};
        alsZahlfeld(texte_[hesse[i].first], QLatin1String(namen[i]));
        werkzeugLabel(p, nummerName("Label", 40 + int(i)).toLatin1().constData(), QString::fromLatin1(hesse[i].second),
                      x + 810, 1980, 420);
    }
    QPushButton* hin =
        werkzeugKnopf(p, "Command2", QStringLiteral("in Hessesche Normalform umwandeln"), 120, 2520, 3600, 345);
    QPushButton* zurueck = werkzeugKnopf(p, "Command3", QStringLiteral("in Parameterform umwandeln"), 120, 2940, 3600, 345);
    knoepfe_[2] = hin;
    knoepfe_[3] = zurueck;
    connect(hin, &QPushButton::clicked, this, [this] { inHesseform(); });
    connect(zurueck, &QPushButton::clicked, this, [this] { inParameterform(); });
    labels_[32] = werkzeugLabel(p, "Label32", QString(), 120, 3420, 5000, 345);
    // The panel's messages show in dark red.
    QPalette rot = labels_[32]->palette();
    rot.setColor(QPalette::WindowText, QColor(192, 0, 0));
    labels_[32]->setPalette(rot);
    QPushButton* zu = werkzeugKnopf(p, "Command4", QString::fromUtf8("&Schließen"), 120, 3960, 1335, 345);
    knoepfe_[4] = zu;
    // Closing hides only the panel; its boxes keep their values for the next time.
    connect(zu, &QPushButton::clicked, picture3_, &QWidget::hide);
    picture3_->hide();
}

// Builds the file panel: the drive, folder and file lists with name box 39, the .geo or BMP
// choice, and the save, delete, load and close buttons in a column on the right.
void Geomet::dateipanelEinrichten()
{
    sspanel1_ = steuerelement<QFrame>(picture1(), "SSPanel1", 60, 60, 5475, 3855);
    sspanel1_->setFrameShape(QFrame::Panel);
    sspanel1_->setFrameShadow(QFrame::Raised);
    sspanel1_->setAutoFillBackground(true);
    listen_ = new Dateilisten(sspanel1_, {"Drive1", "Dir1", "File1", "Text39"}, {QStringLiteral("*.geo")});
    // The drive list shows the volumes; choosing one moves nothing.
    QObject::disconnect(listen_->laufwerk(), &QComboBox::activated, listen_, nullptr);
    // Box 39 is the lists' own name box; dateistamm and loeschen read the file name from it.
    texte_[39] = listen_->name();
    auto* zeile = new QHBoxLayout(sspanel1_);
    const Dateilisten::Spalten sp = listen_->anordnen(zeile, {"Label23", "Label24", "Label25", "Label26"});
    (void)sp;
    auto* rechts = new QVBoxLayout;
    zeile->addLayout(rechts);
    optionen_[11] = new QRadioButton(QStringLiteral("intern (*.geo) speichern"), sspanel1_);
    optionen_[11]->setObjectName(QStringLiteral("Option11"));
    optionen_[10] = new QRadioButton(QStringLiteral("als BMP speichern"), sspanel1_);
    optionen_[10]->setObjectName(QStringLiteral("Option10"));
    auto* gruppe = new QButtonGroup(sspanel1_);
    // The internal format comes first in the column, and the BMP option under it.
    for (int n : {11, 10}) {
        gruppe->addButton(optionen_[n]);
        // The lists give way before the captions are cut.
        optionen_[n]->setMinimumWidth(optionen_[n]->sizeHint().width());
        rechts->addWidget(optionen_[n]);
    }
    // Starts on the internal format, which matches the *.geo filter the lists were made with.
    optionen_[11]->setChecked(true);
    connect(optionen_[11], &QRadioButton::clicked, this, [this] { listen_->musterSetzen({QStringLiteral("*.geo")}); });
    connect(optionen_[10], &QRadioButton::clicked, this, [this] { listen_->musterSetzen({QStringLiteral("*.bmp")}); });
    // One row per panel button: number, caption and member to run; a null member means the button
    // closes the panel.
    struct K {
        int n;
        const char* text;
        void (Geomet::*aktion)();
    };
    const std::array<K, 4> ks{{{7, "S&peichern", &Geomet::speichern},
                               {8, "&Löschen", &Geomet::loeschen},
                               {10, "L&aden", &Geomet::laden},
                               {9, "&Schließen", nullptr}}};
    for (const K& x : ks) {
        auto* b = new QPushButton(QString::fromUtf8(x.text), sspanel1_);
        b->setObjectName(nummerName("Command", x.n));
        b->setAutoDefault(false);
        rechts->addWidget(b);
        knoepfe_[x.n] = b;
        const auto aktion = x.aktion;
        // The member pointer is copied into the lambda, so each button runs its own action after
        // the loop's table is gone.
        connect(b, &QPushButton::clicked, this, [this, aktion] {
            if (aktion)
                (this->*aktion)();
            else
                sspanel1_->hide();
        });
    }
    rechts->addStretch(1);
    connect(listen_->datei(), &QListView::doubleClicked, this, [this] {
        // The zero timer queues laden, so it runs only after every handler of the double click has
        // returned, including any of the lists'.
        QTimer::singleShot(0, this, [this] { laden(); });
    });
    sspanel1_->hide();
}

// Any n other than 1, 2 or 3 gives null.
QCheckBox* Geomet::check(int n) const
{
    return n == 1 ? check1_ : n == 2 ? check2_ : n == 3 ? check3_ : nullptr;
}

// Every event is passed on to raumsichtFokus and then to the base filter; this filter stops
// nothing itself.
bool Geomet::eventFilter(QObject* o, QEvent* e)
{
    raumsichtFokus(o, e);
    return QWidget::eventFilter(o, e);
}

// The first checked option in table order names the case; with none checked the line-line case is
// taken.
Raumfall Geomet::fall() const
{
    for (const Fallknopf& k : fallknoepfe)
        if (optionen_.at(k.option)->isChecked())
            return k.fall;
    return Raumfall::GeradeGerade;
}

// setChecked emits no clicked signal, so the layout is applied here directly; the button group
// unchecks the other options.
void Geomet::fallWaehlen(Raumfall f)
{
    for (const Fallknopf& k : fallknoepfe)
        if (k.fall == f)
            optionen_[k.option]->setChecked(true);
    layoutAnwenden();
}

// Figure 1 is a point in the first three cases, a line in line-line and line-plane, a plane in
// plane-plane; figure 2 is a point only in point-point, a line in point-line and line-line, a
// plane in the three plane cases. a1, b1, a2 and b2 show the direction boxes this requires.
void Geomet::layoutAnwenden()
{
    const Raumfall f = fall();
    const bool a1 = f == Raumfall::GeradeGerade || f == Raumfall::GeradeEbene || f == Raumfall::EbeneEbene;
    const bool b1 = f == Raumfall::EbeneEbene;
    const bool a2 = f != Raumfall::PunktPunkt;
    const bool b2 = f == Raumfall::PunktEbene || f == Raumfall::GeradeEbene || f == Raumfall::EbeneEbene;
    auto zeigen = [this](const std::array<int, 3>& boxen, int label, bool an) {
        for (int n : boxen)
            texte_[n]->setVisible(an);
        labels_[label]->setVisible(an);
    };
    zeigen(richtungA1, 8, a1);
    zeigen(richtungB1, 4, b1);
    zeigen(richtungA2, 6, a2);
    zeigen(richtungB2, 9, b2);

    // Four cases give a distance; line-plane gives an intersection point and plane-plane an
    // intersection line written as "g = point + t direction".
    const bool abstand = f != Raumfall::GeradeEbene && f != Raumfall::EbeneEbene;
    frame2_->setTitle(abstand ? QStringLiteral("Abstand")
                      : f == Raumfall::GeradeEbene ? QStringLiteral("Schnittpunkt")
                                                   : QStringLiteral("Schnittgerade"));
    labels_[12]->setText(f == Raumfall::EbeneEbene ? QStringLiteral("g =") : QStringLiteral("P1 ="));
    labels_[13]->setText(f == Raumfall::EbeneEbene ? QStringLiteral("+ t") : QStringLiteral("P2 ="));
    // Line-plane has only one result point, so the second row and its label go away.
    const bool zweiter = f != Raumfall::GeradeEbene;
    labels_[13]->setVisible(zweiter);
    for (int n : {26, 27, 28})
        texte_[n]->setVisible(zweiter);
    labels_[21]->setVisible(abstand);
    texte_[22]->setVisible(abstand);
    line4_->setVisible(abstand);
}

// Boxes 1 to 3 move segment 4 along the axis n - 1; boxes 8, 7 and 6 move segment 5 along axis 8 -
// n. Typing 2 into box 7 sets segment 5 from y 0 to y 2, and leaves its other axes as they were.
void Geomet::liveAendern(int n)
{
    const bool vonP = n == 1 || n == 2 || n == 3;
    Strecke& s = strecke(vonP ? 4 : 5);
    const int achse = vonP ? n - 1 : 8 - n;
    // While a number is being typed its segment stays where it was.
    const Feldzahl f = feldzahl(texte_[n], politik::leerIstNull);
    if (!f.gelesen())
        return;
    const double wert = f.wert();
    double* a[] = {&s.a.x, &s.a.y, &s.a.z};
    double* b[] = {&s.b.x, &s.b.y, &s.b.z};
    *a[achse] = 0;
    *b[achse] = wert;
}

// Fills p only when all three boxes are taken; a visible box that does not read reports itself and
// leaves p unchanged.
bool Geomet::lesen(int x, int y, int z, Punkt3& p)
{
    double w[3];
    const int boxen[] = {x, y, z};
    for (int i = 0; i < 3; ++i) {
        // Beyond the range: the figures say "nicht definiert" or
        // "Zahlenbereich überschritten" for it. A box the case does not show
        // is not told about; it counts 0 where it does not read.
        const QLineEdit* box = texte_.at(boxen[i]);
        const Feldzahl f = feldzahl(box, politik::leerIstNullBisUnendlich);
        if (f.gelesen()) {
            w[i] = f.wert();
        } else if (box->isHidden()) {
            w[i] = 0;
        } else {
            f.melden(this);
            return false;
        }
    }
    p = {w[0], w[1], w[2]};
    return true;
}

// Reads a result point back from the text shown in the boxes, so a caller gets the numbers as
// displayed.
Punkt3 Geomet::ergebnisPunkt(int x, int y, int z) const
{
    return {zahlLesenKomma(ergebnisLesen(texte_.at(x))), zahlLesenKomma(ergebnisLesen(texte_.at(y))),
            zahlLesenKomma(ergebnisLesen(texte_.at(z)))};
}

// Writes three consecutive boxes from erster; muster picks four decimals for foot points,
// otherwise the plain form.
void Geomet::punktSchreiben(int erster, const Raumwert& p, bool muster)
{
    const std::array<const Rechenwert*, 3> w{&p.x, &p.y, &p.z};
    for (int i = 0; i < 3; ++i)
        ergebnisSetzen(texte_[erster + i], raumergebnis(*w[size_t(i)], muster ? punktmuster : schlichtform));
}

// Stores point and first direction of figure 1 only when both read; otherwise the stored pair
// stays.
bool Geomet::einlesen()
{
    Punkt3 p, a;
    if (!lesen(1, 2, 3, p) || !lesen(8, 7, 6, a))
        return false;
    eingelesenP_ = p;
    eingelesenA_ = a;
    return true;
}

// The typed texts of both points go into the result rows unchanged; the distance is the length of
// p - q in the plain form.
void Geomet::Punkt_Punkt()
{
    Punkt3 p, q;
    if (!lesen(1, 2, 3, p) || !lesen(13, 14, 15, q))
        return;
    for (int i = 0; i < 3; ++i) {
        ergebnisSetzen(texte_[23 + i], ergebnisLesen(texte_[1 + i]));
        ergebnisSetzen(texte_[26 + i], ergebnisLesen(texte_[13 + i]));
    }
    ergebnisSetzen(texte_[22], raumergebnis(vektorlaenge(Raumwert::eingabe(p) - Raumwert::eingabe(q)), schlichtform));
}

// ---- "&Berechnen" ----------------------------------------------------------

void Geomet::berechnen()
{
    // The table is shown again only when the boxes could all be read.
    Streckentabelle& t = tabelle();
    if (berechnenIn(t))
        tabelleZeigen(streckenAnzahl());
}

// Reads all six vectors whatever the case, so one unreadable visible box stops the calculation
// before the table or the frame changes. Returns true for every case once reading succeeded,
// including parallel and undefined results.
bool Geomet::berechnenIn(Streckentabelle& t)
{
    const Raumfall f = fall();
    Punkt3 p1, p2, a1, b1, a2, b2;
    if (!lesen(1, 2, 3, p1) || !lesen(8, 7, 6, a1) || !lesen(4, 5, 12, b1) || !lesen(13, 14, 15, p2) ||
        !lesen(16, 17, 18, a2) || !lesen(19, 20, 21, b2))
        return false;
    QLabel* meldung = labels_[22];
    meldung->clear();
    // Sets table entry i (counted from 1) at both ends, together with its aAusgang and bAusgang
    // copies.
    auto beide = [&t](int i, const Punkt3& a, const Punkt3& b) {
        Strecke& s = t[size_t(i - 1)];
        s.a = s.aAusgang = a;
        s.b = s.bAusgang = b;
    };
    QLineEdit* text22 = texte_[22];
    // The distance at a point of the search, computed from the boxes.
    auto zeigen = [text22](const Rechenwert& w) {
        ergebnisSetzen(text22, raumergebnis(w, abstandsmuster));
        text22->repaint();
    };

    // Line-plane: first the old point is cleared and the message hidden, then a figure beyond the
    // number range, a parallel line or the found point is reported.
    if (f == Raumfall::GeradeEbene) {
        for (int n : {23, 24, 25})
            texte_[n]->clear();
        meldung->hide();
        // A figure beyond the range of numbers meets the plane nowhere that
        // can be told; it is not parallel to it for that.
        for (const Punkt3& v : {p1, a1, p2, a2, b2})
            if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z)) {
                keinSchnittpunkt_ = true;
                for (int n : {23, 24, 25})
                    ergebnisSetzen(texte_[n], nichtDefiniertText());
                return true;
            }
        const std::optional<Raumwert> s = geradeEbeneSchnitt(p1, a1, p2, a2, b2);
        // Remembered for zeichnen, which draws the parallel case from this flag.
        keinSchnittpunkt_ = !s;
        if (!s) {
            meldung->setText(parallelText());
            meldung->show();
            return true;
        }
        punktSchreiben(23, *s, false);
        return true;
    }

    if (f == Raumfall::EbeneEbene) {
        // Plane-plane gives a point of the line when there is one, a direction always, and flags
        // for a beep and the parallel message.
        const Ebenenschnitt e = ebenenSchnitt(p1, a1, b1, p2, a2, b2);
        if (e.piepen)
            piepen();
        if (e.s1)
            punktSchreiben(23, *e.s1, false);
        else
            for (int n : {23, 24, 25})
                texte_[n]->clear();
        punktSchreiben(26, e.richtung, false);
        meldung->setVisible(e.parallelMeldung);
        if (e.parallelMeldung)
            meldung->setText(parallelText());
        // Draws the line through s1 along the negated direction as entries 6 and 7, from k = -50
        // to 50 and from -0.5 to 0.5. With s1 at the origin and direction (1, 0, 0), entry 6 runs
        // from (50, 0, 0) to (-50, 0, 0).
        if (e.s1 && !e.richtung.istNull()) {
            const Punkt3 s = e.s1->punkt();
            const Punkt3 richtung = e.richtung.punkt();
            const Punkt3 d{-richtung.x, -richtung.y, -richtung.z};
            auto punkt = [&s, &d](double k) { return Punkt3{s.x + k * d.x, s.y + k * d.y, s.z + k * d.z}; };
            beide(6, punkt(-50), punkt(50));
            beide(7, punkt(-0.5), punkt(0.5));
            const Farbe r = shellZustand().farbeVektorR;
            for (int i : {6, 7}) {
                t[size_t(i - 1)].rot = r.r;
                t[size_t(i - 1)].gruen = r.g;
                t[size_t(i - 1)].blau = r.b;
            }
        }
        return true;
    }

    Abstand r;
    const Raumwert P1 = Raumwert::eingabe(p1), P2 = Raumwert::eingabe(p2);
    // Point-point uses zero directions, so the searched point q is p2 itself; point-plane moves q
    // over the plane p2 + s a2 + u b2.
    if (f == Raumfall::PunktPunkt || f == Raumfall::PunktEbene) {
        const Punkt3 ra = f == Raumfall::PunktPunkt ? Punkt3{} : a2, rb = f == Raumfall::PunktPunkt ? Punkt3{} : b2;
        // The search over the plane takes its directions at length 1.
        auto einheit = [](const Raumwert& v) {
            const Raumwert u = handlich(v);
            const Rechenwert l = vektorlaenge(u);
            return l.positiv() && l.endlich() ? u / l : v;
        };
        const Raumwert EA = einheit(Raumwert::eingabe(ra)), EB = einheit(Raumwert::eingabe(rb));
        const Punkt3 ea = EA.mitte(), eb = EB.mitte();
        abstandssucheZeigen(
            [&](double s, double u) {
                // The squared distance from p1 to q, the value the search works on; the second
                // function shows the true length at that place.
                const Punkt3 q{p2.x + s * ea.x + u * eb.x, p2.y + s * ea.y + u * eb.y, p2.z + s * ea.z + u * eb.z};
                return (p1.x - q.x) * (p1.x - q.x) + (p1.y - q.y) * (p1.y - q.y) + (p1.z - q.z) * (p1.z - q.z);
            },
            [&](double s, double u) {
                const Raumwert q = P2 + Rechenwert::exakt(s) * EA + Rechenwert::exakt(u) * EB;
                zeigen(vektorlaenge(P1 - q));
            });
        // The exact result replaces whatever the search showed last.
        r = punktEbeneAbstand(p1, p2, ra, rb);
    } else {
        // For point-line the first figure is a point, so its direction is zero and only the line
        // p2 + u a2 moves.
        const Punkt3 g1 = f == Raumfall::GeradeGerade ? a1 : Punkt3{};
        const Raumwert G1 = Raumwert::eingabe(g1), A2 = Raumwert::eingabe(a2);
        abstandssucheZeigen(
            [&](double s, double u) {
                const Punkt3 d{p1.x + s * g1.x - p2.x - u * a2.x, p1.y + s * g1.y - p2.y - u * a2.y,
                               p1.z + s * g1.z - p2.z - u * a2.z};
                return d.x * d.x + d.y * d.y + d.z * d.z;
            },
            [&](double s, double u) {
                zeigen(vektorlaenge(P1 + Rechenwert::exakt(s) * G1 - P2 - Rechenwert::exakt(u) * A2));
            });
        r = geradenAbstand(p1, g1, p2, a2);
    }
    // Distance with three decimals, foot points with four, and entry 6 joins the two foot points
    // in the drawing.
    ergebnisSetzen(text22, raumergebnis(r.abstand, abstandsmuster));
    punktSchreiben(23, r.fuss1, true);
    punktSchreiben(26, r.fuss2, true);
    beide(6, r.fuss1.punkt(), r.fuss2.punkt());
    return true;
}

// ---- "&Zeichnen" -------------------------------------------------------------

void Geomet::zeichnen()
{
    const Raumfall f = fall();
    Geometbau b;
    if (!lesen(1, 2, 3, b.p1) || !lesen(8, 7, 6, b.a1) || !lesen(4, 5, 12, b.b1) || !lesen(13, 14, 15, b.p2) ||
        !lesen(16, 17, 18, b.a2) || !lesen(19, 20, 21, b.b2))
        return;
    const Geometfarben farben = geometfarbenAusProfil();
    {
        Strecke& s6 = strecke(6);
        s6.rot = farben.r.r;
        s6.gruen = farben.r.g;
        s6.blau = farben.r.b;
    }
    // Every slot the last drawing showed back as built.
    drehungZuruecksetzenKlick();

    // How many table entries are shown depends on the case and on both check boxes.
    const int anzahl = geometAnzahl(f, check2_->isChecked(), check3_->isChecked());
    Streckentabelle& t = tabelle();
    // The table is cleared before berechnenIn writes its result segments into it, so no entry of
    // the last case remains.
    geometLeeren(t, f, farben.hilfslinien);
    berechnenIn(t);

    b.fall = f;
    // The points of the distance of two points are the points as typed and
    // read.
    if (f == Raumfall::PunktPunkt)
        for (int i = 0; i < 3; ++i) {
            ergebnisSetzen(texte_[23 + i], ergebnisLesen(texte_[1 + i]));
            ergebnisSetzen(texte_[26 + i], ergebnisLesen(texte_[13 + i]));
        }
    // Result points are read back from the frame, so the drawing uses the numbers as displayed;
    // only point-point takes the typed points directly.
    b.ergebnis1 = f == Raumfall::PunktPunkt ? b.p1 : ergebnisPunkt(23, 24, 25);
    b.ergebnis2 = f == Raumfall::PunktPunkt ? b.p2 : ergebnisPunkt(26, 27, 28);
    b.mitHilfslinien = check2_->isChecked();
    // keinSchnittpunkt_ comes from berechnenIn just above, so the order of the two calls matters.
    b.geradeEbeneParallel = f == Raumfall::GeradeEbene && keinSchnittpunkt_;

    // Canvas, angles and bars are reset before building, so the new figure starts unturned.
    canvas_->loeschen();
    motor_.winkelNullen();
    balkenNullen();
    const bool gebaut = geometBauen(t, b, farben);
    tabelleZeigen(anzahl);
    if (!gebaut) {
        // The axes stay in the picture, the message in sight.
        labels_[22]->setText(englischeOberflaeche() ? QStringLiteral("The problem cannot be solved.")
                                                    : QString::fromUtf8("Aufgabe kann nicht gelöst werden."));
        labels_[22]->show();
    }
    // One turning step draws the built table.
    drehen(1);
}

// ---- the plane-form panel ---------------------------------------------------------

void Geomet::inHesseform()
{
    // The panel's boxes read as the figure boxes do, an empty one as 0.
    Punkt3 p, a, b;
    // Any unreadable visible box stops the conversion; the old Hesse values and message stay.
    if (!lesen(29, 30, 31, p) || !lesen(32, 33, 34, a) || !lesen(35, 36, 37, b))
        return;
    labels_[32]->clear();
    const std::optional<std::array<Rechenwert, 4>> h = hesseform(p, a, b);
    // Without a result the four Hesse boxes keep their old text and only the red line tells.
    if (!h) {
        labels_[32]->setText(englischeOberflaeche() ? QStringLiteral("There is no correct equation!")
                                                    : QStringLiteral("Es liegt keine korrekte Gleichung vor!"));
        return;
    }
    const std::array<int, 4> boxen{10, 9, 11, 38};
    for (size_t i = 0; i < 4; ++i)
        ergebnisSetzen(texte_[boxen[i]], raumergebnis((*h)[i], schlichtform));
}

// All four Hesse boxes must read before the message is cleared or any box changes.
void Geomet::inParameterform()
{
    double k[4];
    const int boxen[] = {10, 9, 11, 38};
    for (int i = 0; i < 4; ++i)
        if (!zahlfeldLesen(this, texte_[boxen[i]], politik::leerIstNullBisUnendlich, k[i]))
            return;
    labels_[32]->clear();
    const Parameterform p = parameterform(k[0], k[1], k[2], k[3]);
    // Each number is written either as a value in the plain form or as its fixed text.
    const auto setzen = [this](int n, const Parameterzahl& z) {
        if (z.wert)
            ergebnisSetzen(texte_[n], raumergebnis(*z.wert, schlichtform));
        else
            ergebnisSetzen(texte_[n], QString::fromLatin1(z.fest));
    };
    for (size_t i = 0; i < 3; ++i) {
        // Without a point the point boxes keep their old text, the directions are still written,
        // and the red line says there is no plane equation.
        if (p.punktGesetzt)
            setzen(29 + int(i), p.punkt[i]);
        setzen(32 + int(i), p.a[i]);
        setzen(35 + int(i), p.b[i]);
    }
    if (!p.punktGesetzt)
        labels_[32]->setText(englischeOberflaeche() ? QStringLiteral("no equation of a plane!")
                                                    : QStringLiteral("keine Ebenengleichung!"));
}

// ---- files ------------------------------------------------------------------------

QString Geomet::dateistamm() const
{
    // Cuts the name at its first dot: "aufgabe.alt.geo" gives "aufgabe"; a name without a dot is
    // kept whole.
    QString name = ergebnisLesen(texte_.at(39));
    const int punkt = name.indexOf(QLatin1Char('.'));
    if (punkt >= 0)
        name = name.left(punkt);
    return name;
}

void Geomet::meldungZeigen(const QString& text)
{
    warnen(this, windowTitle(), text);
}

// The name is the stem plus .bmp or .geo by the format option, so a typed extension is replaced.
// An empty stem, a name that is not a single name, an unstorable character, a refused overwrite or
// a failed write each end with a message or a no; only success is silent.
void Geomet::speichern()
{
    const bool englisch = englischeOberflaeche();
    const bool bitmap = optionen_[10]->isChecked();
    const QString stamm = dateistamm();
    const QString name = stamm + (bitmap ? QStringLiteral(".bmp") : QStringLiteral(".geo"));
    if (stamm.trimmed().isEmpty() || !einzelnerName(name)) {
        const Dateimeldung m = ungueltigerNameMeldung(stamm, name, englisch);
        warnen(this, m.titel, m.text);
        return;
    }
    // The 18 box texts in the order of dateiboxen, which is the order of the file's lines after
    // the case word.
    std::array<QString, 18> texte;
    for (size_t i = 0; i < texte.size(); ++i)
        texte[i] = ergebnisLesen(texte_[dateiboxen[i]]);
    if (!bitmap) {
        // The task file is 8-bit text: a box holding √2 would come back as ?2.
        QString alles;
        for (const QString& t : texte)
            alles += t;
        if (const QString fremd = nichtSpeicherbareZeichen(alles); !fremd.isEmpty()) {
            const Dateimeldung m = speichernFehlerMeldung(name, nichtSpeicherbarGrund(fremd, englisch), englisch);
            warnen(this, m.titel, m.text);
            return;
        }
    }
    const QString pfad = QDir(listen_->ordner()).filePath(name);
    if (!ueberschreibenErlaubt(pfad, name,
                               [this](const QString& t, const QString& text) { return frageJaNein(this, t, text); }))
        return;
    QString grund;
    bool gut = false;
    // The canvas picture is first encoded as BMP in memory and then written in one go; a failed
    // encoding gets the generic write-error text.
    if (bitmap) {
        QByteArray daten;
        QBuffer puffer(&daten);
        if (puffer.open(QIODevice::WriteOnly) && canvas_->bild().save(&puffer, "BMP"))
            gut = writeBytes(pfad, std::string_view(daten.constData(), size_t(daten.size())), &grund);
        else
            grund = dateigrundText(Dateigrund::SchreibfehlerAnderer);
    } else {
        // The case word and the 18 texts become lines joined by CR LF.
        const Dateigrund g = dateiSchreiben(pfad, joinLinesCrLf(raumgeometrieZeilenBauen(fall(), texte)));
        gut = g == Dateigrund::Keiner;
        if (!gut)
            grund = dateigrundText(g);
    }
    if (!gut) {
        const Dateimeldung m = speichernFehlerMeldung(name, grund, englisch);
        warnen(this, m.titel, m.text);
    }
}

// Always loads name stem plus .geo, whichever format option is checked.
void Geomet::laden()
{
    const QString name = dateistamm() + QStringLiteral(".geo");
    std::vector<std::string> zeilen;
    Lesegrenze grenze;
    // Reads at most the file's fixed number of lines; fewer than that counts as a damaged file.
    grenze.zeilen = raumgeometrieZeilen;
    grenze.leerzeilenDanach = 2;
    Dateigrund g = Dateigrund::Keiner;
    if (!einzelnerName(name))
        g = Dateigrund::DateiFehlt;
    else if (g = zeilenLesen(QDir(listen_->ordner()).filePath(name), grenze, zeilen); g == Dateigrund::Keiner
             && zeilen.size() < size_t(raumgeometrieZeilen))
        g = Dateigrund::Beschaedigt;
    // Any failure is shown as a warning and leaves the case and every box untouched.
    if (g != Dateigrund::Keiner) {
        const bool englisch = englischeOberflaeche();
        const Dateimeldung m = ladenFehlerMeldung(name, dateigrundText(g, englisch), englisch);
        nachricht(this, QMessageBox::Warning, m.titel, m.text);
        return;
    }
    // An unknown case word leaves the checked case as it is; the boxes are filled either way.
    if (const std::optional<Raumfall> f = raumfallAusWort(zeilen[0]))
        fallWaehlen(*f);
    // Line i + 1 goes to box dateiboxen[i], decoded from Windows-1252.
    for (size_t i = 0; i < dateiboxen.size(); ++i)
        texte_[dateiboxen[i]]->setText(fromCp1252(zeilen[i + 1]));
}

// Uses the whole name from box 39, extension included, and removes only a regular file, without
// asking first.
void Geomet::loeschen()
{
    const QString name = ergebnisLesen(texte_[39]);
    if (!einzelnerName(name))
        return;
    const QString pfad = QDir(listen_->ordner()).filePath(name);
    if (QFileInfo(pfad).isFile())
        QFile::remove(pfad);
}

void Geomet::grafikKopieren()
{
    // The clipboard is cleared first, so only the picture's image is left on it.
    QClipboard* c = QGuiApplication::clipboard();
    c->clear();
    c->setImage(picture1()->kopierBild());
}

} // namespace kx

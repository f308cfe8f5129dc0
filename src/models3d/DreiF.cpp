/*
 * Implements the 3D surface window as a Modelleditor. Quadrilaterals are entered corner by corner
 * and stored as four segments in the engine's model, and they are shaded on request. The
 * constructor builds the corner tab and the shading tab with two bars, the fill and print buttons
 * and the print and file panels, then loads. Every handler that changes the picture first calls
 * vorschauFestschreiben. Shading builds a Flaecheneinstellung from the bars and the engine's view
 * and passes it with a target canvas to kx::ausmalen, once per view from ausmalAnsichten. Printing
 * sends either those shadings or the wire frame to a print job.
 */
#include "models3d/DreiF.h"
#include "common/Zahlformat.h"

#include "analysis/Werkzeugfenster.h"
#include "graph3d/Ausmaldruckfeld.h"
#include "graph3d/Flaechenmaler.h"
#include "render/Canvas.h"
#include "sheets/Druckauftrag.h"
#include "sheets/Dateilisten.h"
#include "shell/Kleinfenster.h"
#include "shell/Rueckfrage.h"
#include "shell/Zahlfeld.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>

namespace kx {

namespace {
constexpr int kDreiFBreite = 13040, kDreiFHoehe = 8620;

// The model holds one segment more than Modelleditor::kHoechstzahl.
Motoroptionen dreiFOptionen()
{
    Motoroptionen o;
    o.kapazitaet = Modelleditor::kHoechstzahl + 1;
    o.piFest = 3.141592653;
    o.unbewegtUeberspringen = false;
    o.winkelNachVorschau = true;
    return o;
}

// The value of a shading bar: " 35".
QString balkenwert(int v)
{
    return v < 0 ? ganzText(v) : QStringLiteral(" %1").arg(v);
}
} // namespace

DreiF::DreiF(QWidget* parent) : Modelleditor("DreiF", dreiFOptionen(), parent)
{
    setWindowTitle(QString::fromUtf8("3D-Flächengrafik"));
    kleinfensterEinrichten(this, kDreiFBreite, kDreiFHoehe);
    steuerungAufbauen(kSpalteA, kSpalteB, "Frame5");

    // The tabs below the picture: the corners of a quadrilateral, and the
    // settings of the shading.
    sstab1_ = steuerelement<QTabWidget>(this, "SSTab1", 120, 6400, 6765, 2100);
    auto* flaeche = new QWidget;
    auto* einstellungen = new QWidget;
    sstab1_->addTab(flaeche, QString::fromUtf8("Fläche"));
    sstab1_->addTab(einstellungen, QStringLiteral("Einstellungen"));

    const std::array<std::pair<const char*, const char*>, 3> spalten{{{"Label28", "x"}, {"Label25", "y"}, {"Label6", "z"}}};
    for (size_t i = 0; i < spalten.size(); ++i)
        werkzeugLabel(flaeche, spalten[i].first, QString::fromLatin1(spalten[i].second), 600 + int(i) * 930, 60, 840,
                      255);
    struct Zeile {
        const char* label;
        const char* text;
        int erstes;
    };
    // erstes is the field number of the x field: P1 uses 1–3, P2 4–6, P3 11–13 and P4 14–16, the
    // numbers viereckUebernehmen reads.
    const std::array<Zeile, 4> zeilen{{{"Label27", "P1(", 1}, {"Label3", "P2(", 4}, {"Label29", "P3(", 11},
                                       {"Label30", "P4(", 14}}};
    for (size_t r = 0; r < zeilen.size(); ++r) {
        const int y = 330 + int(r) * 360;
        werkzeugLabel(flaeche, zeilen[r].label, QString::fromLatin1(zeilen[r].text), 120, y, 450, 285);
        for (int k = 0; k < 3; ++k) {
            const int n = zeilen[r].erstes + k;
            texte_[n] = werkzeugZeile(flaeche, QStringLiteral("Text%1").arg(n).toLatin1().constData(), 600 + k * 930,
                                      y, 840, 285);
            alsZahlfeld(texte_[n], QStringLiteral("P%1 %2").arg(r + 1).arg(QString(QLatin1Char("xyz"[k]))));
        }
        werkzeugLabel(flaeche, QStringLiteral("LabelZu%1").arg(r + 1).toLatin1().constData(), QStringLiteral(")"),
                      3420, y, 150, 285);
    }
    QPushButton* ok = werkzeugKnopf(flaeche, "Command15", QStringLiteral("&OK"), 3900, 330, 2300, 375);
    QPushButton* loeschen = werkzeugKnopf(flaeche, "Command4", QString::fromUtf8("Löschen"), 3900, 810, 2300, 375);
    knoepfe_[15] = ok;
    knoepfe_[4] = loeschen;
    connect(ok, &QPushButton::clicked, this, [this] { viereckUebernehmen(); });
    connect(loeschen, &QPushButton::clicked, this, [this] { viereckLoeschen(); });

    // Each tuple holds the bar number, the number of its caption label, the number of its value
    // label, the caption, the maximum and the start value. The shadow bar 9 runs 0..100 from 20
    // and the contrast bar 10 runs 0..200 from 50.
    const std::array<std::tuple<int, int, int, const char*, int, int>, 2> fuellung{
        {{9, 4, 7, "Schattenstärke", 100, 20}, {10, 5, 8, "Rasterkontrast", 200, 50}}};
    for (size_t i = 0; i < fuellung.size(); ++i) {
        const auto [n, l, w, text, max, start] = fuellung[i];
        const int y = 240 + int(i) * 480;
        werkzeugLabel(einstellungen, QStringLiteral("Label%1").arg(l).toLatin1().constData(), QString::fromUtf8(text),
                      120, y, 1800, 255);
        auto* b = steuerelement<QScrollBar>(einstellungen, QStringLiteral("HScroll%1").arg(n).toLatin1().constData(),
                                            2000, y, 3000, 255, Qt::Horizontal);
        b->setRange(0, max);
        b->setSingleStep(1);
        b->setPageStep(1);
        b->setValue(start);
        balken_[n] = b;
        QLabel* wert = werkzeugLabel(einstellungen, QStringLiteral("Label%1").arg(w).toLatin1().constData(),
                                     ganzText(start), 5100, y, 600, 255);
        labels_[w] = wert;
        // The value label follows the bar through balkenwert, while the label set at creation uses
        // ganzText without the space.
        connect(b, &QScrollBar::valueChanged, this, [this, wert](int v) {
            vorschauFestschreiben();
            wert->setText(balkenwert(v));
        });
    }
    QPushButton* reset1 =
        werkzeugKnopf(einstellungen, "Command1", QStringLiteral("Zurücksetzen"), 120, 1200, 2300, 375);
    knoepfe_[1] = reset1;
    // Restores the start values of both bars, each of which fires its own valueChanged handler.
    connect(reset1, &QPushButton::clicked, this, [this] {
        vorschauFestschreiben();
        balken_[9]->setValue(20);
        balken_[10]->setValue(50);
    });

    // The fill.
    check2_ = steuerelement<QCheckBox>(this, "Check2", kSpalteB, 3900, 2900, 285, QStringLiteral("immer ausmalen"));
    // The checkbox state goes straight to motor_.yBalkenSofortSetzen.
    connect(check2_, &QCheckBox::toggled, this, [this](bool an) {
        vorschauFestschreiben();
        motor_.yBalkenSofortSetzen(an);
    });
    auto knopf = [this](int n, const QString& text, int y) {
        QPushButton* k = werkzeugKnopf(this, QStringLiteral("Command%1").arg(n).toLatin1().constData(), text,
                                       kSpalteB, y, 2900, 375);
        knoepfe_[n] = k;
        return k;
    };
    connect(knopf(14, QStringLiteral("Ausmalen"), 4250), &QPushButton::clicked, this, [this] { ausmalenKlick(); });
    connect(knopf(13, QStringLiteral("Verdeckte Kanten entfernen"), 4690), &QPushButton::clicked, this,
            [this] { verdeckteKantenKlick(); });
    connect(knopf(10, QString::fromUtf8("&Schließen"), kDreiFHoehe - 500), &QPushButton::clicked, this, [this] {
        vorschauFestschreiben();
        fensterSchliessen(this);
    });

    QPushButton* drucken = knopf(12, QStringLiteral("D&rucken"), 5130);
    // Opens the print panel picture3_ over the picture instead of printing at once.
    connect(drucken, &QPushButton::clicked, this, [this] {
        vorschauFestschreiben();
        sspanel1()->hide();
        picture3_->show();
        picture3_->raise();
    });
    dateiKnopf(kSpalteB, 5570, 2900, "laden/speichern von Grafiken");
    druckpanelAufbauen();
    dateipanelAufbauen({QStringLiteral("*.drt"), QStringLiteral("*.bmp")}, {},
                       {{2, "Tex Script anzeigen", [this] { texKlick(); }},
                        {18, "&Kopieren", [this] { bildKopieren(); }}});

    quickInfo(4, "löscht alle Eingaben");
    quickInfo(15, "trägt neue Strecke P1P2 in Grafik ein");
    quickInfo(3, "setzt Einstellungen auf Ausgangswerte");
    quickInfo(11, "setzt Einstellungen auf Ausgangswerte");
    quickInfoAus_ = {1, 11, 3, 5};

    if (englischeOberflaeche())
        englischeTexte();
    laden();
}

void DreiF::druckpanelAufbauen()
{
    picture3_ = new QFrame(picture1());
    picture3_->setObjectName(QStringLiteral("Picture3"));
    twipsRechteck(picture3_, 300, 300, 4800, 2700);
    picture3_->setAutoFillBackground(true);
    picture3_->setFrameShape(QFrame::Box);
    picture3_->setFrameShadow(QFrame::Raised);
    picture3_->hide();
    // The panel's area/wire options and its print and exit buttons are kept under the numbers 7,
    // 8, 16 and 17 used elsewhere.
    const Ausmaldruckfeld druck = ausmaldruckfeldFuellen(picture3_, true);
    optionen_[7] = druck.option7;
    optionen_[8] = druck.option8;
    knoepfe_[16] = druck.command16;
    knoepfe_[17] = druck.command17;
    connect(druck.command16, &QPushButton::clicked, this, [this] { druckenKlick(); });
}

void DreiF::ausmalendruck(Canvas& c, int ansichtCode)
{
    // Uses the non-permanent settings but marks them as a print of its own and draws on the print
    // canvas.
    Flaecheneinstellung e = flaecheneinstellung(ansichtCode, false);
    e.eigenerDruck = true;
    Flaechenziel ziel{&c, true, false, {}};
    kx::ausmalen(motor_, e, ziel);
}

void DreiF::druckenKlick()
{
    vorschauFestschreiben();
    std::unique_ptr<Druckjob> job = druckjobOderMeldung(this);
    if (!job)
        return;
    // With option 8 the zoom comes from bar 2 and each shading view is drawn onto the print
    // canvas. Otherwise the wire frame is printed and the job is released before the panel hides.
    if (optionen_[8]->isChecked()) {
        motor_.ansicht().zoomWert = balken_[2]->value();
        for (int code : ausmalAnsichten())
            ausmalendruck(job->canvas(), code);
        return;
    }
    drahtDrucken(job->canvas());
    job.reset();
    picture3_->hide();
}

void DreiF::englischeTexte()
{
    beschriftungenSetzen({{"", "3D Area Models"},
                          {"Command4", "Delete"},
                          {"Command11", "Back"},
                          {"Frame2", "Rotation"},
                          {"Frame4", "Translation/Zoom"},
                          {"Command3", "Back"},
                          {"Command10", "Exit"},
                          {"Command14", "Fill"},
                          {"Label4", "Shadow"},
                          {"Label5", "Grid Contrast"},
                          {"Check1", "Draw CS"},
                          {"Frame5", "Colors"},
                          {"Frame6", "Rotation Centre"},
                          {"Command16", "&Print"},
                          {"Command17", "&Exit"},
                          {"Option8", "Area Model"},
                          {"Option7", "Wire Model"},
                          {"Label33", "It is possible you have to change colors and shadow to get a nice print."},
                          {"Label10", "Directory:"},
                          {"Label11", "File:"},
                          {"Label13", "Drive:"},
                          {"Command6", "Save"},
                          {"Command7", "Delete"},
                          {"Command18", "Copy"},
                          {"Command9", "Load"},
                          {"Label12", "File:"},
                          {"Option4", "intern (drt)"},
                          {"Option5", "BMP"},
                          {"Command8", "Exit"},
                          {"Command2", "TEX - Script"},
                          {"Command5", "File"},
                          {"Command12", "Print"}});
    sstab1_->setTabText(1, QStringLiteral("Setup"));
    sstab1_->setTabText(0, QStringLiteral("Area"));
    sstab1_->setCurrentIndex(0);
}

bool DreiF::immerAusmalen() const
{
    return check2_ && check2_->isChecked();
}

bool DreiF::viereckUebernehmen()
{
    // Returns false as soon as any corner field fails to read, and nothing is added then.
    Punkt3 p1, p2, p3, p4;
    if (!punktAusFeldern(1, 2, 3, p1) || !punktAusFeldern(4, 5, 6, p2) || !punktAusFeldern(11, 12, 13, p3) ||
        !punktAusFeldern(14, 15, 16, p4))
        return false;
    // The four edges are P1P2, P3P4, P1P3 and P2P4, so P1 and P2 lie on one side and P3 and P4 on
    // the opposite one; the corner order around the face is P1 P2 P4 P3.
    return streckenAnfuegen({{p1, p2}, {p3, p4}, {p1, p3}, {p2, p4}});
}

void DreiF::viereckLoeschen()
{
    vorschauFestschreiben();
    auto& strecken = motor_.modell().strecken;
    // Removes the last four segments, one quadrilateral: 6 segments leave 2, and fewer than 4
    // leave none.
    strecken.resize(strecken.size() < 4 ? 0 : strecken.size() - 4);
    neuZeichnen();
}

// Reads the centre and shift fields into the view first, so the settings use what is typed now. A
// non-permanent run zeroes the preview angle about the Z axis, and only a permanent one sets
// neuesBild.
Flaecheneinstellung DreiF::flaecheneinstellung(int ansichtCode, bool permanent)
{
    zentrumLesen();
    versatzLesen();
    const Ansicht& a = motor_.ansicht();
    Flaecheneinstellung e;
    e.vierergruppen = true;
    e.ansichtCode = ansichtCode;
    e.schattenstaerke = balken_[9]->value();
    e.rasterkontrast = balken_[10]->value();
    e.versatz = {a.versatzX, a.versatzY, a.versatzZ};
    e.zentrum = a.zentrum;
    e.vorschauWinkel = a.vorschauWinkel;
    if (!permanent)
        e.vorschauWinkel[size_t(Drehachse::Z)] = 0;
    e.neuesBild = permanent;
    return e;
}

void DreiF::ausmalen(int ansichtCode)
{
    const Flaecheneinstellung e = flaecheneinstellung(ansichtCode, false);
    // The callback repaints the picture widget; the permanent variant below passes none.
    Flaechenziel ziel{canvas_, false, check1_->isChecked(), [this] { picture1()->repaint(); }};
    kx::ausmalen(motor_, e, ziel);
}

void DreiF::AusmalenPermanent(int ansichtCode)
{
    const Flaecheneinstellung e = flaecheneinstellung(ansichtCode, true);
    Flaechenziel ziel{canvas_, false, check1_->isChecked(), {}};
    kx::ausmalen(motor_, e, ziel);
}

void DreiF::ausmalenKlick()
{
    vorschauFestschreiben();
    for (int code : ausmalAnsichten())
        ausmalen(code);
}

void DreiF::verdeckteKantenKlick()
{
    vorschauFestschreiben();
    // Hidden-edge removal is one shading run with view code 4.
    ausmalen(4);
}

} // namespace kx

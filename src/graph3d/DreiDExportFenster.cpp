// The text exports of the 3D graph window: TeX picture, SVG picture and the
// VRML panel.
#include "graph3d/DreiD.h"
#include "analysis/Werkzeugfenster.h"
#include "common/Arbeitsordner.h"
#include "common/Cp1252.h"
#include "common/Programmstarter.h"
#include "common/Zahlformat.h"
#include "graph3d/DreiDExport.h"
#include "render/Ausgabeziele.h"
#include "sheets/TexTextForm.h"
#include "shell/Fensterhilfen.h"
#include "shell/Fensterregister.h"
#include "shell/Kleinfenster.h"
#include "shell/Rueckfrage.h"
#include "shell/ShellZustand.h"
#include "shell/Zahlfeld.h"
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

namespace kx {

namespace {
// Both exports write a fixed name in the working folder (imArbeitsordner), so each SVG export
// writes the same tmp.svg and each VRML export the same tmp.wrl.
const QString svgDatei = QStringLiteral("tmp.svg");
const QString vrmlDatei = QStringLiteral("tmp.wrl");
// The viewer program that svgKlick and vrmlKlick start with the written file as its only argument.
const QString betrachter = QStringLiteral("vistrel");
} // namespace

// Check boxes 1 and 2 are fixed members; the VRML panel's boxes 3, 4, 5, 6 and 11 come from
// checks_, which vrmlEinrichten fills. Any other number, or any of those before vrmlEinrichten
// ran, gives null.
QCheckBox* DreiD::check(int n) const
{
    if (n == 1)
        return check1_;
    if (n == 2)
        return check2_;
    const auto it = checks_.find(n);
    return it == checks_.end() ? nullptr : it->second;
}

// Every export failure of the window goes through this one warning box titled "3D-Grafik".
void DreiD::exportMelden(const QString& text)
{
    nachricht(this, QMessageBox::Warning, QStringLiteral("3D-Grafik"), text);
}

QString dateiNichtGeschriebenText(const QString& datei, const QString& grund)
{
    // The file name fills the first line; the writer's reason follows after the line break
    // unchanged. For example, "tmp.svg" with the reason "Access denied" gives two lines.
    return (englischeOberflaeche() ? QStringLiteral("The file %1 could not be written.\n")
                                   : QStringLiteral("Die Datei %1 konnte nicht geschrieben werden.\n"))
               .arg(datei)
        + grund;
}

QString betrachterFehltText()
{
    return englischeOberflaeche() ? QStringLiteral("The program vistrel could not be started.")
                                  : QStringLiteral("Das Programm vistrel konnte nicht gestartet werden.");
}

// A model read from a file gets the graph scene on the grid its segments
// show; a file whose segments form none has nothing the scenes can show.
QString vrmlOhneGitterText(const QString& datei)
{
    // The name passed in is geladeneDatei_, which stays empty when ladename found no name at load
    // time.
    return (englischeOberflaeche()
                ? QStringLiteral("The file %1 holds no grid; the view in VRML needs a grid like the models made in "
                                 "this window.")
                : QString::fromUtf8("Die Datei %1 enthält kein Gitter; die Ansicht in VRML braucht ein Gitter wie die "
                                    "Modelle, die in diesem Fenster erzeugt wurden."))
        .arg(datei);
}

QString vrmlZuGrossText()
{
    return englischeOberflaeche()
               ? QStringLiteral("The model has coordinates too large for VRML; no scene was written.")
               : QString::fromUtf8("Das Modell hat Koordinaten, die für VRML zu groß sind; es wurde keine "
                                   "Szene geschrieben.");
}

// ---- TeX ---------------------------------------------------------------------

void DreiD::texKlick()
{
    // The live preview turn is committed first so the picture matches the bars; the zoom bar is
    // then stored in the view that texDrahtbild reads.
    vorschauFestschreiben();
    Ansicht& a = motor_.ansicht();
    a.zoomWert = balken_[2]->value();
    Textsenke& puffer = renderZustand().texPuffer;
    texDrahtbild(puffer, motor_.modell(), a);
    // texPuffer holds the picture without its closing line; the closing line is added only to the
    // text shown, so the buffer itself stays open.
    const std::string text = puffer.text() + std::string(texDrahtbildEnde);
    // The TeX text window is registered on first use, so texTextZeigen can find it; later clicks
    // skip the registration.
    if (!Fensterregister::instanz().bekannt(QStringLiteral("TexTextForm")))
        Fensterregister::instanz().eintragen(texTextFormEintrag());
    // The buffer holds Windows-1252 bytes, decoded here to Unicode for the text window.
    texTextZeigen(fromCp1252(text));
}

// ---- SVG ---------------------------------------------------------------------

bool DreiD::svgErzeugen(double massstab, bool transformGruppe, const std::string& strichbreite)
{
    vorschauFestschreiben();
    // flaechenMoeglich shows its own warning, so a false return here needs no further message;
    // svgPuffer then keeps its previous picture.
    if (!flaechenMoeglich())
        return false;
    std::vector<Flaecheneinstellung> ansichten;
    // One fill setting per view, in the order ausmalAnsichten gives, which is the order
    // SVGFlaechenbildErzeugen paints them.
    for (int code : ausmalAnsichten())
        ansichten.push_back(flaecheneinstellung(code));
    SvgBildEinstellung s;
    s.massstab = massstab;
    s.transformGruppe = transformGruppe;
    s.strichbreite = strichbreite;
    // The opacity is taken from the label under the SVG transparency bar, not from the bar itself;
    // a label shown as "0,75" becomes "0.75", since SVG needs a point.
    s.deckkraft = labels_[25]->text().replace(QLatin1Char(','), QLatin1Char('.')).toStdString();
    s.hintergrund = shellZustand().farbeHintergrundGrafik;
    RenderZustand& r = renderZustand();
    // The scale used is stored in the render state next to the buffer it produced.
    r.svgMassstab = massstab;
    SVGFlaechenbildErzeugen(r.svgPuffer, motor_, ansichten, s);
    return true;
}

void DreiD::svgKlick()
{
    // The viewer gets scale 10, the transform group and stroke 0.5; htmlKlick uses 15, no group
    // and 0.25; saving as SVG uses 10, no group and 0.5.
    if (!svgErzeugen(10, true, "0.5"))
        return;
    QString grund;
    // The picture already ends with a line end (schlussZeilenende), and the file gets one more
    // "\r\n".
    if (!writeBytes(imArbeitsordner(svgDatei), renderZustand().svgPuffer.text() + "\r\n", &grund)) {
        exportMelden(dateiNichtGeschriebenText(QStringLiteral("tmp.svg"), grund));
        return;
    }
    // The viewer is started only after the file was written.
    if (!programmStarten(betrachter, {svgDatei}))
        exportMelden(betrachterFehltText());
}

void DreiD::htmlKlick()
{
    // The check comes before the wait cursor, so a model without cells shows its warning with the
    // normal cursor.
    if (!flaechenMoeglich())
        return;
    setCursor(Qt::WaitCursor);
    svgErzeugen(15, false, "0.25");
    QString grund;
    const QString pfad = imArbeitsordner(svgDatei);
    const bool geschrieben = writeBytes(pfad, renderZustand().svgPuffer.text() + "\r\n", &grund);
    // The cursor is restored before any message box can open.
    unsetCursor();
    if (!geschrieben) {
        exportMelden(dateiNichtGeschriebenText(QStringLiteral("tmp.svg"), grund));
        return;
    }
    // Unlike svgKlick, this hands the file to the system's default program for .svg.
    if (!dateiOeffnen(pfad))
        exportMelden(englischeOberflaeche() ? QStringLiteral("The file tmp.svg could not be shown.")
                                            : QStringLiteral("Die Datei tmp.svg konnte nicht angezeigt werden."));
}

// ---- VRML --------------------------------------------------------------------

void DreiD::vrmlEinrichten()
{
    // Picture6 is looked up among the children of Picture1, so it must already exist there when
    // this runs.
    picture6_ = picture1_->findChild<QFrame*>(QStringLiteral("Picture6"));
    // Positions and sizes of the panel's controls are in twips.
    twipsRechteck(picture6_, 150, 150, 6600, 5400);
    picture6_->setAutoFillBackground(true);
    picture6_->setFrameShape(QFrame::Panel);
    picture6_->setFrameShadow(QFrame::Raised);

    auto* frame8 = steuerelement<QGroupBox>(picture6_, "Frame8", 120, 60, 3000, 2700,
                                            QStringLiteral("Eigenschaften Figur"));
    // Creates check box CheckN and records it in checks_ under n, the number that check() and
    // vrmlKlick look up.
    auto haken = [this](QWidget* eltern, int n, int y, const QString& text, bool an) {
        auto* c = steuerelement<QCheckBox>(eltern, QStringLiteral("Check%1").arg(n).toLatin1().constData(), 120, y,
                                           2700, 285, text);
        c->setChecked(an);
        checks_[n] = c;
        return c;
    };
    haken(frame8, 3, 300, QString::fromUtf8("Gitter außen"), true);
    haken(frame8, 4, 620, QStringLiteral("Gitter innen"), true);
    haken(frame8, 11, 940, QStringLiteral("Draufsicht zeichnen"), false);
    // Creates bar HScrollN (range 0..100, starting at 0) with its value label LabelM, stored in
    // balken_ and labels_ by those numbers.
    auto balkenMitLabel = [this](QWidget* eltern, int n, int label, int y) {
        auto* b = steuerelement<QScrollBar>(eltern, QStringLiteral("HScroll%1").arg(n).toLatin1().constData(), 120, y,
                                            2000, 255, Qt::Horizontal);
        b->setRange(0, 100);
        b->setValue(0);
        balken_[n] = b;
        QLabel* l = werkzeugLabel(eltern, QStringLiteral("Label%1").arg(label).toLatin1().constData(),
                                  QStringLiteral("0.00"), 2220, y, 650, 255);
        labels_[label] = l;
        // The bar moves in hundredths.
        connect(b, &QScrollBar::valueChanged, l, [l](int v) {
            // A bar value v shows v hundredths: v 37 gives rasterwertAb(0, 0.01, 37) = 0.37, shown
            // as "0.37".
            l->setText(ergebnisText(Rechenwert::exakt(rasterwertAb(0, 0.01, v)), Ergebnismuster::muster("0.00")).gezeigt);
        });
    };
    werkzeugLabel(frame8, "Label3", QStringLiteral("Transparenz"), 120, 1320, 2700, 255);
    // Bar 11 is the figure transparency that vrmlKlick passes as e.transparenz.
    balkenMitLabel(frame8, 11, 26, 1640);

    auto* frame5 = steuerelement<QGroupBox>(picture6_, "Frame5", 3240, 60, 3240, 4500,
                                            QStringLiteral("Eigenschaften Koordinatensystem"));
    haken(frame5, 5, 300, QString::fromUtf8("Fläche hinten"), true);
    haken(frame5, 6, 620, QString::fromUtf8("Fläche rechts"), true);
    werkzeugLabel(frame5, "Label29", QString::fromUtf8("Transparenz Flächen"), 120, 940, 3000, 255);
    balkenMitLabel(frame5, 12, 30, 1260);
    werkzeugLabel(frame5, "Label36", QString::fromUtf8("Höhe Seitenflächen"), 120, 1620, 3000, 255);
    struct Feld {
        int text, label;
        const char* beschriftung;
        const char* wert;
        int y;
    };
    werkzeugLabel(frame5, "Label35", QStringLiteral("Schrittweite Rasterlinien"), 120, 2620, 3000, 255);
    // Text3, Text4 and Text5 hold the lower, upper and ground heights that vrmlKlick reads; their
    // defaults -2, 2 and -2 equal those of VrmlGrafEinstellung. Text1 and Text2 hold the grid
    // steps.
    for (const Feld& f : {Feld{3, 31, "von Zmin =", "-2", 1940}, Feld{4, 32, "bis Zmax =", "2", 2260},
                          Feld{1, 27, "horizontal", "2", 2940}, Feld{2, 28, "vertikal", "2", 3260},
                          Feld{5, 34, "Höhe Grund Grundfläche:", "-2", 3580}}) {
        werkzeugLabel(frame5, QStringLiteral("Label%1").arg(f.label).toLatin1().constData(),
                      QString::fromUtf8(f.beschriftung), 120, f.y, 2000, 285);
        auto* t = steuerelement<QLineEdit>(frame5, QStringLiteral("Text%1").arg(f.text).toLatin1().constData(), 2160,
                                           f.y, 900, 285, QString::fromUtf8(f.wert));
        // The heights of the scene are read as numbers; the grid steps are
        // not read by the scene.
        if (f.text >= 3)
            alsZahlfeld(t, feldbeschriftung(QString::fromUtf8(f.beschriftung)));
    }
    QPushButton* zeigen = werkzeugKnopf(picture6_, "Command20", QStringLiteral("Ansicht in VRML"), 120, 2900, 3000, 375);
    QPushButton* zu = werkzeugKnopf(picture6_, "Command23", QString::fromUtf8("&Schließen"), 120, 3400, 3000, 375);
    knoepfe_[20] = zeigen;
    knoepfe_[23] = zu;
    connect(zeigen, &QPushButton::clicked, this, [this] { vrmlKlick(); });
    // Closing only hides the panel, so its settings stay for the next time it is shown.
    connect(zu, &QPushButton::clicked, picture6_, &QWidget::hide);

    // These two buttons sit on the window itself, outside the panel; VRML only shows and raises
    // the panel, and Command20 inside it writes the scene.
    QPushButton* vrml = werkzeugKnopf(this, "Command22", QStringLiteral("VRML"), 12900, 5650, 1400, 345);
    QPushButton* html = werkzeugKnopf(this, "Command4", QStringLiteral("&Html"), 12900, 6050, 1400, 345);
    knoepfe_[22] = vrml;
    knoepfe_[4] = html;
    connect(vrml, &QPushButton::clicked, this, [this] {
        picture6_->show();
        picture6_->raise();
    });
    connect(html, &QPushButton::clicked, this, [this] { htmlKlick(); });
}

void DreiD::vrmlKlick()
{
    // Commits the preview turn so the scene is built from the model as the bars show it.
    vorschauFestschreiben();
    const Streckenmodell& m = motor_.modell();
    // A model without a kind was read from a file: its recognised grid
    // carries the ranges read from its segments.
    const bool geladen = m.modellArt.isEmpty() && m.anzahlStrecken() > 0;
    // A loaded model without recognised cells has no grid for the graph scene, so nothing is
    // written.
    if (geladen && m.gitterZellen <= 0) {
        exportMelden(vrmlOhneGitterText(geladeneDatei_));
        return;
    }
    Textsenke& puffer = renderZustand().vrmlPuffer;
    VrmlEinstellung e;
    e.gitterAussen = checks_[3]->isChecked();
    e.gitterInnen = checks_[4]->isChecked();
    e.transparenz = balken_[11]->value();
    e.zoomWert = balken_[2]->value();
    // Loaded models and the kinds "dgraf" and "komplex" get the graph scene with its coordinate
    // box; any other kind gets the scene of a solid of revolution.
    if (geladen || m.modellArt == QLatin1String("dgraf") || m.modellArt == QLatin1String("komplex")) {
        VrmlGrafEinstellung g;
        // Copies the shared settings into the base part of the graph settings.
        static_cast<VrmlEinstellung&>(g) = e;
        g.flaecheHinten = checks_[5]->isChecked();
        g.flaecheRechts = checks_[6]->isChecked();
        g.draufsicht = checks_[11]->isChecked();
        // The heights are read whole; a box that holds no number is named
        // and no scene is written.
        auto zahl = [this](const char* name, double& wert) {
            const auto* t = picture6_->findChild<QLineEdit*>(QString::fromLatin1(name));
            // A box that cannot be found counts as read and leaves the default height in place.
            return t ? zahlfeldLesen(this, t, politik::zahl, wert) : true;
        };
        if (!zahl("Text3", g.zUnten) || !zahl("Text4", g.zOben) || !zahl("Text5", g.zBoden))
            return;
        // The height ramp uses the shell's contour line colours: the minimum colour at the bottom,
        // the maximum at the top.
        g.tief = shellZustand().farbeHoehenlinieMin;
        g.hoch = shellZustand().farbeHoehenlinieMax;
        VRMLGrafSzene(puffer, m, g);
    } else {
        VRMLRotationSzene(puffer, m, e);
    }
    // A coordinate that a VRML float cannot hold makes the scene unreadable:
    // nothing is written.
    if (!vrmlZahlenPassen(puffer.text())) {
        // The oversized scene is also removed from vrmlPuffer, not just kept from the file.
        puffer.leeren();
        exportMelden(vrmlZuGrossText());
        return;
    }
    QString grund;
    // As with the SVG file, the scene gets one extra "\r\n".
    if (!writeBytes(imArbeitsordner(vrmlDatei), puffer.text() + "\r\n", &grund)) {
        exportMelden(dateiNichtGeschriebenText(QStringLiteral("tmp.wrl"), grund));
        return;
    }
    if (!programmStarten(betrachter, {vrmlDatei}))
        exportMelden(betrachterFehltText());
}

} // namespace kx

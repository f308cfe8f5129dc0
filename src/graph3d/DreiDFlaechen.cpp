// The shaded fill, the print panel and the file panel of the window
// "3D-Grafik".
#include "graph3d/DreiD.h"

#include "analysis/Werkzeugfenster.h"
#include "common/Arbeitsordner.h"
#include "common/Cp1252.h"
#include "render/Ausgabeziele.h"
#include "common/Zahlformat.h"
#include "graph3d/Ausmaldruckfeld.h"
#include "graph3d/Drahtmodelldatei.h"
#include "graph3d/DreiDExport.h"
#include "graph3d/Flaechenmaler.h"
#include "graph3d/Modellbauer.h"
#include "sheets/Blattdatei.h"
#include "sheets/Dateiabfrage.h"
#include "sheets/Dateilisten.h"
#include "sheets/Druckauftrag.h"
#include "sheets/Speichneu.h"
#include "shell/Fensterhilfen.h"
#include "shell/Fensterregister.h"
#include "shell/Kleinfenster.h"
#include "shell/Rueckfrage.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTreeView>

#include <cmath>

namespace kx {

namespace {


// The fill, the shaded printout and the surface exports of a model that has
// no cells to paint.
QString nurGebauteModelleText()
{
    // The text follows the interface language, like the window's other messages.
    if (englischeOberflaeche())
        return QStringLiteral("Only the models made in this window can be filled.");
    return QString::fromUtf8("Ausmalen ist nur für die Modelle möglich, die in diesem Fenster erzeugt wurden.");
}

// The name box up to its first "." and the extension.
QString stammMit(const QString& text, const char* endung)
{
    // Everything from the first point on is dropped, so "bild.v2.drt" with ".svg" gives
    // "bild.svg"; a name without a point is kept whole.
    return text.section(QLatin1Char('.'), 0, 0) + QLatin1String(endung);
}


} // namespace

void DreiD::flaechenEinrichten()
{
    // Creates button CommandN at x 11400 twips, 345 twips high, and stores it in knoepfe_ under n.
    auto knopf = [this](int n, const QString& text, int y, int breite) {
        QPushButton* k = werkzeugKnopf(this, QStringLiteral("Command%1").arg(n).toLatin1().constData(), text,
                                       11400, y, breite, 345);
        knoepfe_[n] = k;
        return k;
    };
    connect(knopf(14, QStringLiteral("Ausmalen"), 4850, 2900), &QPushButton::clicked, this,
            [this] { ausmalenKlick(); });
    connect(knopf(13, QStringLiteral("     Verdeckte Kanten entfernen"), 5250, 2900), &QPushButton::clicked, this,
            [this] { verdeckteKantenKlick(); });
    connect(knopf(12, QStringLiteral("D&rucken"), 5650, 1400), &QPushButton::clicked, this, [this] {
        // Commits the preview, then hides the file panel so that only the print panel is up.
        vorschauFestschreiben();
        sspanel1_->hide();
        picture3_->show();
        picture3_->raise();
    });
    QPushButton* datei = knopf(5, QStringLiteral("&Datei"), 6050, 1400);
    connect(datei, &QPushButton::clicked, this, [this] { dateiZeigen(); });
    quickInfoAnbinden(datei, QStringLiteral("laden/speichern von Grafiken"));

    // The print panel.
    picture3_ = picture1_->findChild<QFrame*>(QStringLiteral("Picture3"));
    twipsRechteck(picture3_, 300, 300, 4800, 2700);
    picture3_->setAutoFillBackground(true);
    picture3_->setFrameShadow(QFrame::Raised);
    // Option 8 of the print panel chooses the shaded printout in druckenKlick; its Command16
    // starts the print.
    const Ausmaldruckfeld druck = ausmaldruckfeldFuellen(picture3_, false);
    optionen_[7] = druck.option7;
    optionen_[8] = druck.option8;
    knoepfe_[16] = druck.command16;
    knoepfe_[17] = druck.command17;
    connect(druck.command16, &QPushButton::clicked, this, [this] { druckenKlick(); });

    // The file panel.
    sspanel1_ = picture1_->findChild<QFrame*>(QStringLiteral("SSPanel1"));
    twipsRechteck(sspanel1_, 150, 150, 7800, 5200);
    sspanel1_->setAutoFillBackground(true);
    sspanel1_->setFrameShape(QFrame::Panel);
    sspanel1_->setFrameShadow(QFrame::Raised);
    // The panel's drive, folder and file lists and its name box are built with the drt, bmp and
    // svg filters; the name box also becomes texte_[7].
    dateilisten_ = new Dateilisten(sspanel1_, {"Drive1", "Dir1", "File1", "Text7"},
                                   {QStringLiteral("*.drt"), QStringLiteral("*.bmp"), QStringLiteral("*.svg")});
    texte_[7] = dateilisten_->name();
    auto* spalten = new QHBoxLayout(sspanel1_);
    QBoxLayout* mitte = dateilisten_->anordnen(spalten, {"Label19", "Label20", "Label21", "Label22"}).mitte;
    auto* rechts = new QVBoxLayout;
    spalten->addLayout(rechts);
    // Option 5 saves as BMP and option 9 as SVG; anything else saves drt. dateiZeigen checks
    // option 4 each time the panel opens.
    for (const auto& [n, text] : {std::pair{4, "intern (drt) speichern"}, std::pair{5, "als BMP speichern"},
                                  std::pair{9, "als SVG speichern"}}) {
        auto* o = new QRadioButton(QString::fromUtf8(text), sspanel1_);
        o->setObjectName(QStringLiteral("Option%1").arg(n));
        optionen_[n] = o;
        mitte->addWidget(o);
    }
    // Each button number is bound to a member function; "&Schließen" has none and only hides the
    // panel.
    const std::array<std::tuple<int, const char*, void (DreiD::*)()>, 5> knoepfe{
        {{6, "S&peichern", &DreiD::dateiSpeichern},
         {9, "L&aden", &DreiD::dateiLaden},
         {7, "&Löschen", &DreiD::dateiLoeschen},
         {8, "&Schließen", nullptr},
         {15, "&Kopieren", &DreiD::bildKopieren}}};
    for (const auto& [n, text, aktion] : knoepfe) {
        auto* k = new QPushButton(QString::fromUtf8(text), sspanel1_);
        k->setObjectName(QStringLiteral("Command%1").arg(n));
        k->setAutoDefault(false);
        knoepfe_[n] = k;
        rechts->addWidget(k);
        // The member pointer is copied into the handler because the array it comes from is local
        // to this function.
        connect(k, &QPushButton::clicked, this, [this, aktion = aktion] {
            if (aktion)
                (this->*aktion)();
            else
                sspanel1_->hide();
        });
    }
    // The SVG and TeX exports with the faces' transparency.
    auto* svg = new QPushButton(QStringLiteral("SVG"), sspanel1_);
    svg->setObjectName(QStringLiteral("Command19"));
    auto* tex = new QPushButton(QStringLiteral("Tex Script "), sspanel1_);
    tex->setObjectName(QStringLiteral("Command2"));
    for (QPushButton* k : {svg, tex}) {
        k->setAutoDefault(false);
        rechts->addWidget(k);
    }
    knoepfe_[19] = svg;
    knoepfe_[2] = tex;
    connect(svg, &QPushButton::clicked, this, [this] { svgKlick(); });
    connect(tex, &QPushButton::clicked, this, [this] { texKlick(); });
    auto* frame1 = new QGroupBox(QStringLiteral("SVG - Transparenz"), sspanel1_);
    frame1->setObjectName(QStringLiteral("Frame1"));
    auto* fz = new QGridLayout(frame1);
    auto* hs8 = new QScrollBar(Qt::Horizontal, frame1);
    hs8->setObjectName(QStringLiteral("HScroll8"));
    hs8->setRange(0, 100);
    hs8->setValue(0);
    // Bar 8 drives Label25, and svgErzeugen reads the opacity from that label.
    balken_[8] = hs8;
    auto* l25 = new QLabel(QStringLiteral("1.00"), frame1);
    l25->setObjectName(QStringLiteral("Label25"));
    labels_[25] = l25;
    auto* l9 = new QLabel(QStringLiteral("niedrig"), frame1);
    l9->setObjectName(QStringLiteral("Label9"));
    auto* l6 = new QLabel(QStringLiteral("hoch"), frame1);
    l6->setObjectName(QStringLiteral("Label6"));
    fz->addWidget(hs8, 0, 0, 1, 3);
    fz->addWidget(l9, 1, 0);
    fz->addWidget(l25, 1, 1, Qt::AlignCenter);
    fz->addWidget(l6, 1, 2, Qt::AlignRight);
    rechts->addWidget(frame1);
    connect(hs8, &QScrollBar::valueChanged, l25,
            [l25](int v) {
                // From 1 at the left end down by a hundredth a step.
                const Rechenwert w = Rechenwert::exakt(rasterwertAb(1, -0.01, v));
                // For example, v 25 gives 1 - 0.25 = 0.75, and v 100 gives "0.00".
                l25->setText(ergebnisText(w, Ergebnismuster::muster("0.00")).gezeigt);
            });
    rechts->addStretch(1);
    // A double click on a file loads it, like "L&aden".
    connect(dateilisten_->datei(), &QListView::doubleClicked, this, [this] { dateiLaden(); });
}

// ---- the shaded fill ---------------------------------------------------------

Flaecheneinstellung DreiD::flaecheneinstellung(int ansichtCode)
{
    // The centre and offset fields are read into the view first, so the setting carries their
    // current values.
    zentrumLesen();
    versatzLesen();
    const Ansicht& a = motor_.ansicht();
    Flaecheneinstellung e;
    e.ansichtCode = ansichtCode;
    // The oblique fill is chosen when option 1 or option 6 is checked.
    e.schraegGewaehlt = optionen_[1]->isChecked() || optionen_[6]->isChecked();
    e.schattenstaerke = balken_[9]->value();
    e.rasterkontrast = balken_[10]->value();
    e.versatz = {a.versatzX, a.versatzY, a.versatzZ};
    e.zentrum = a.zentrum;
    return e;
}

bool DreiD::flaechenMoeglich()
{
    // The builders name the kind of every model they make; a model read from
    // a file has none, and its cells are those its segments show.
    const Streckenmodell& m = motor_.modell();
    // A model passes when it has a kind, has recognised cells or has no segments at all; only a
    // model with segments but no kind and no cells is refused.
    if (!m.modellArt.isEmpty() || m.gitterZellen > 0 || m.anzahlStrecken() == 0)
        return true;
    warnen(this, QStringLiteral("3D-Grafik"), nurGebauteModelleText());
    return false;
}

void DreiD::ausmalen(int ansichtCode)
{
    const Flaecheneinstellung e = flaecheneinstellung(ansichtCode);
    // The fill paints on the window's canvas, its third flag follows check box 1, and the callback
    // repaints Picture1; ausmalendruck sets the second flag to true instead.
    Flaechenziel ziel{canvas_, false, check1_->isChecked(), [this] { picture1_->repaint(); }};
    kx::ausmalen(motor_, e, ziel);
}

void DreiD::ausmalenKlick()
{
    vorschauFestschreiben();
    if (!flaechenMoeglich())
        return;
    // Every view that ausmalAnsichten lists is filled in turn onto the same canvas.
    for (int code : ausmalAnsichten())
        ausmalen(code);
}

void DreiD::verdeckteKantenKlick()
{
    vorschauFestschreiben();
    if (!flaechenMoeglich())
        return;
    // View code 4 is the fill used to remove hidden edges.
    ausmalen(4);
}

// ---- printing --------------------------------------------------------------

void drahtdruck(Drahtmotor& motor, Canvas& c)
{
    Ansicht& a = motor.ansicht();
    // s = 50 / zoomWert, with a zoom below 1 taken as 1: zoom 50 gives s 1, zoom 100 gives 0.5 (a
    // larger picture), zoom 25 gives 2.
    const double s = 1.0 / (double(std::max(1, a.zoomWert)) / 50.0);
    // Height over width keeps the units square; for example, a 21 x 29.7 cm page gives about
    // 1.414. A page reported with no width gives 1.
    const double verhaeltnis = c.seiteBreiteCm() > 0 ? c.seiteHoeheCm() / c.seiteBreiteCm() : 1;
    c.strichbreiteSetzen(2);
    // The page spans 40 s units across, so at s 1 the picture shows X from -20 to 20.
    c.massstabSetzen({0, 0, 40 * s, 40 * s * verhaeltnis});
    const double rand = 20 * s;
    for (const Strecke& st : motor.modell().strecken) {
        // Oblique projection: 0.36 of the shifted depth y is added to both X and the height. For
        // example, the point (1, 2, 3) without shift gives X 1.72 and Y 3.72.
        double x1 = (st.a.x + a.versatzX) + 0.36 * (st.a.y + a.versatzY);
        double y1 = (st.a.z + a.versatzZ) + 0.36 * (st.a.y + a.versatzY);
        double x2 = (st.b.x + a.versatzX) + 0.36 * (st.b.y + a.versatzY);
        double y2 = (st.b.z + a.versatzZ) + 0.36 * (st.b.y + a.versatzY);
        if (!drahtSchnitt(x1, y1, x2, y2, rand))
            continue;
        // Adding rand maps -rand..rand onto the page from its left edge; Y is flipped because the
        // page's y grows downwards.
        c.linie({x1 + rand, rand - y1}, {x2 + rand, rand - y2}, QColor(st.rot, st.gruen, st.blau));
    }
}

void DreiD::drahtDrucken(Canvas& c)
{
    // drahtdruck scales by zoomWert, so the zoom bar is stored in the view first.
    motor_.ansicht().zoomWert = balken_[2]->value();
    drahtdruck(motor_, c);
}

void DreiD::ausmalendruck(Canvas& c, int ansichtCode)
{
    const Flaecheneinstellung e = flaecheneinstellung(ansichtCode);
    // Prints on the printer's canvas with the second flag true, the third false and no repaint
    // callback.
    Flaechenziel ziel{&c, true, false, {}};
    kx::ausmalen(motor_, e, ziel);
}

void DreiD::druckenKlick()
{
    vorschauFestschreiben();
    // The shaded printout checks for cells before the printer job is made, so a refused model
    // starts no job.
    if (optionen_[8]->isChecked() && !flaechenMoeglich())
        return;
    std::unique_ptr<Druckjob> job = druckjobOderMeldung(this);
    // With no job, the click ends here.
    if (!job)
        return;
    if (optionen_[8]->isChecked()) {
        for (int code : ausmalAnsichten())
            ausmalendruck(job->canvas(), code);
        return;
    }
    drahtDrucken(job->canvas());
    // The wire job is released before the panel is hidden.
    job.reset();
    picture3_->hide();
}

// ---- the file panel ----------------------------------------------------------

void DreiD::dateiZeigen()
{
    vorschauFestschreiben();
    picture3_->hide();
    // An empty or vanished folder falls back to drahtOrdner.
    if (dateilisten_->ordner().isEmpty() || !QFileInfo(dateilisten_->ordner()).isDir())
        dateilisten_->setzeOrdner(drahtOrdner());
    optionen_[4]->setChecked(true);
    sspanel1_->show();
    sspanel1_->raise();
}

void DreiD::dateiMelden(const QString& titel, const QString& text)
{
    warnen(this, titel, text);
}

void DreiD::dateiSpeichern()
{
    vorschauFestschreiben();
    const QString text = dateilisten_->name()->text();
    const bool bmp = optionen_[5]->isChecked();
    const bool svg = optionen_[9]->isChecked();
    // BMP takes precedence over SVG; drt is used when neither is chosen.
    const QString name = stammMit(text, bmp ? ".bmp" : svg ? ".svg" : ".drt");
    const bool englisch = englischeOberflaeche();
    if (!einzelnerName(text.section(QLatin1Char('.'), 0, 0))) {
        const Dateimeldung m = ungueltigerNameMeldung(text.section(QLatin1Char('.'), 0, 0), name, englisch);
        dateiMelden(m.titel, m.text);
        return;
    }
    const QString pfad = QDir(dateilisten_->ordner()).filePath(name);
    // An existing file is replaced only when ueberschreibenErlaubt agrees after a yes/no question.
    if (!ueberschreibenErlaubt(pfad, name,
                               [this](const QString& t, const QString& text) { return frageJaNein(this, t, text); }))
        return;
    QString grund;
    bool gut;
    if (svg) {
        // The saved SVG uses scale 10 without the transform group; a model without cells has
        // already been warned about in svgErzeugen.
        if (!svgErzeugen(10, false, "0.5"))
            return;
        gut = writeBytes(pfad, renderZustand().svgPuffer.text() + "\r\n", &grund);
    } else if (bmp) {
        // BMP saves the canvas picture as it is currently shown.
        gut = blattBitmapSchreiben(canvas_->bild(), pfad, &grund);
    } else {
        // The model is saved as built: the turn is undone first.
        drehbalkenAufNull();
        // The file stores the unturned segments with the offset, centre and zoom; ModellZeichnen
        // then draws the model again after the bars were set back to zero.
        const Ansicht& a = motor_.ansicht();
        gut = drahtdateiSchreiben(pfad, motor_.modell().strecken, {a.versatzX, a.versatzY, a.versatzZ}, a.zentrum,
                                  a.zoomWert, &grund);
        ModellZeichnen();
    }
    // A single message covers any of the three writers failing.
    if (!gut) {
        const Dateimeldung m = speichernFehlerMeldung(name, grund, englisch);
        dateiMelden(m.titel, m.text);
    }
}

void DreiD::dateiLaden()
{
    vorschauFestschreiben();
    const std::optional<Drahtdatei> d = drahtdateiAusListe(this, *dateilisten_);
    if (!d)
        return;
    // The bars go back to zero so the loaded segments are shown unturned.
    drehbalkenAufNull();
    // The file holds segments only: the grid, the kind, the ranges and the
    // offset points of the model shown before belong to that model. The
    // loaded one is shaded on the grid its segments show, if they show one,
    // and takes the colour ramp a build takes now: Zmin and Zmax of the
    // z=f(x,y) window, its defaults while it is closed.
    Streckenmodell& m = motor_.modell();
    m = Streckenmodell{};
    m.strecken = d->strecken;
    // Cells are recognised from the segments alone; when they form no grid, flaechenMoeglich and
    // vrmlKlick refuse the model.
    gitterErkennen(m);
    const QWidget* quelle = Fensterregister::instanz().offen(QStringLiteral("DDGRAF"));
    // With the z=f(x,y) window closed, the GitterEingaben defaults give the ramp.
    const GitterEingaben rampe = quelle ? gitterEingabenLesen(quelle) : GitterEingaben{};
    m.farbZmin = rampe.zmin;
    m.farbZmax = rampe.zmax;
    // The name is kept for vrmlOhneGitterText; it is empty when ladename gives none.
    geladeneDatei_ = ladename(dateilisten_->name()->text(), QStringLiteral(".drt")).value_or(QString());
    geladeneAnsichtZeigen(*d, sspanel1_);
}

void DreiD::dateiLoeschen()
{
    vorschauFestschreiben();
    dateiAusListeLoeschen(this, *dateilisten_);
}

} // namespace kx

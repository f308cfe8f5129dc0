/*
 * Builds and runs the "Fraktale Landschaften" window on the Drahtsteuerung wire engine, whose
 * model and view live in motor_ and are shared by every action here. The constructor lays out the
 * controls in twips and stores them by index in balken_, labels_, knoepfe_, texte_ and optionen_,
 * which the methods later read by those indices. Landscapes come from fraktal(); rotation bodies
 * and two-variable graphs come from auftragBedienen(), which serves orders that other windows
 * leave in blattZustand().modus. Most actions first call vorschauFestschreiben(), then
 * zentrumLesen()/versatzLesen() to copy the controls into the view, and then redraw, print, save
 * or fill.
 */
#include "complex/Berg.h"
#include "shell/Zahlfeld.h"

#include "render/Canvasansicht.h"
#include "analysis/Modellauftrag.h"

#include "analysis/Werkzeugfenster.h"
#include "common/Arbeitsordner.h"
#include "common/Zahlformat.h"
#include "graph3d/DreiD.h"
#include "graph3d/Drahtmodelldatei.h"
#include "graph3d/Modellbauer.h"
#include "sheets/Blattdatei.h"
#include "sheets/BlattZustand.h"
#include "sheets/Dateiabfrage.h"
#include "sheets/Dateilisten.h"
#include "sheets/Druckauftrag.h"
#include "sheets/Speichneu.h"
#include "shell/Rueckfrage.h"
#include "graph3d/Flaechenmaler.h"
#include "graph3d/Hoehenfarbe.h"
#include "shell/Fensterhilfen.h"
#include "shell/Fensterregister.h"
#include "shell/Hauptfenster.h"
#include "shell/Kleinfenster.h"
#include "shell/ShellZustand.h"

#include <QApplication>
#include <QBoxLayout>
#include <QClipboard>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QListView>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include <cmath>

namespace kx {

namespace {
// Side of the square picture in twips; the canvas gets this size converted to pixels.
constexpr int kBild = 8100;
// Left edges of the two control columns, and their shared width, in twips.
constexpr int kSpalteA = 8340, kSpalteB = 11400, kSpaltenBreite = 2900;
constexpr int kBreite = 14400, kHoehe = 8340;

// Engine options for this window: no fourth view, and a fixed pi value handed to the engine.
Motoroptionen bergOptionen()
{
    Motoroptionen o;
    o.vierAnsichten = false;  // oblique, top and front view only
    o.piFest = 3.141592;
    return o;
}



// A value label: the number with a leading blank when it is not negative.
QString wertText(int v)
{
    // For example 20 becomes " 20", while -20 is formatted by ganzText.
    return v < 0 ? ganzText(v) : QStringLiteral(" %1").arg(v);
}
} // namespace

// The message language follows englischeOberflaeche().
QString nurLandschaftenText()
{
    if (englischeOberflaeche())
        return QStringLiteral("Only the landscapes and models made in this window can be filled.");
    return QString::fromUtf8("Ausmalen ist nur für die Landschaften und Modelle möglich, die in diesem Fenster "
                             "erzeugt wurden.");
}

// The canvas must exist before picture1_, which shows it; it is parented to the window so Qt
// deletes it with the window.
Berg::Berg(QWidget* parent) : QWidget(parent), Drahtsteuerung(bergOptionen())
{
    setObjectName(QStringLiteral("Berg"));
    setWindowTitle(QStringLiteral("Fraktale Landschaften"));
    kleinfensterEinrichten(this, kBreite, kHoehe);

    canvas_ = new BildCanvas(QSize(twipsZuPixel(kBild), twipsZuPixel(kBild)));
    canvas_->setParent(this);
    picture1_ = new Canvasansicht(canvas_, this);
    picture1_->setObjectName(QStringLiteral("Picture1"));
    twipsRechteck(picture1_, 120, 120, kBild, kBild);

    // A group box in one control column, with the shared column width.
    auto rahmen = [this](const QString& titel, int x, int y, int hoehe) {
        auto* g = new QGroupBox(titel, this);
        twipsRechteck(g, x, y, kSpaltenBreite, hoehe);
        return g;
    };
    // Registers scroll bar n in balken_ under the object name HScroll<n>; its x position and width
    // inside its parent are fixed.
    auto balken = [this](QWidget* eltern, int n, int min, int max, int y) {
        auto* b = steuerelement<QScrollBar>(eltern, QStringLiteral("HScroll%1").arg(n).toLatin1().constData(), 1080,
                                            y, 1700, 255, Qt::Horizontal);
        b->setRange(min, max);
        b->setFocusPolicy(Qt::StrongFocus);
        balken_[n] = b;
        return b;
    };
    // Registers label n in labels_ as Label<n>, 255 twips high.
    auto beschriftung = [this](QWidget* eltern, int n, const QString& text, int x, int y, int breite) {
        QLabel* l = werkzeugLabel(eltern, QStringLiteral("Label%1").arg(n).toLatin1().constData(), text, x, y,
                                  breite, 255);
        labels_[n] = l;
        return l;
    };
    // Registers button n in knoepfe_ as Command<n>, 345 twips high.
    auto knopf = [this](QWidget* eltern, int n, const QString& text, int x, int y, int breite) {
        QPushButton* k =
            werkzeugKnopf(eltern, QStringLiteral("Command%1").arg(n).toLatin1().constData(), text, x, y, breite, 345);
        knoepfe_[n] = k;
        return k;
    };

    // Builds the turn, shift and zoom controls in column A. Controls used below but not made by
    // this constructor's lambdas (balken_[1..7], knoepfe_[3] and knoepfe_[11]) are registered by
    // this call or by achsenlegende before they are used.
    drehfeldAufbauen(this, {.spalte = kSpalteA},
                     {.drehen = [this](Drehachse achse, int v) { drehbalkenGeaendert(achse, v); },
                      .verschieben = [this](int n) { versatzGeaendert(n); },
                      .zoomen = [this] { zoomGeaendert(true); }});

    // Rotation centre.
    QGroupBox* zentrum = rahmen(QStringLiteral("Drehzentrum"), kSpalteA, 4300, 720);
    // Three centre fields, Text8 to Text10, 930 twips apart. They start at "0" and are stored in
    // texte_[8..10], which dateiLaden writes and zentrumLesen reads.
    for (int i = 0; i < 3; ++i) {
        QLineEdit* t = werkzeugZeile(zentrum, QStringLiteral("Text%1").arg(8 + i).toLatin1().constData(),
                                     90 + i * 930, 300, 840, 315);
        t->setText(QStringLiteral("0"));
        // "xyz"[i] gives the axis letter for the field's name.
        alsZahlfeld(t, QStringLiteral("Drehzentrum %1").arg(QLatin1Char("xyz"[i])));
        texte_[8 + i] = t;
    }

    // Views.
    QGroupBox* ansicht = rahmen(QStringLiteral("Ansicht"), kSpalteA, 5100, 1600);
    // The radio buttons get optionen_ indices 1 to 3; ausmalen turns these into its view code.
    const std::array<std::pair<int, const char*>, 3> ansichten{
        {{1, "Schrägbild"}, {2, "Draufsicht"}, {3, "Vorderansicht"}}};
    for (size_t i = 0; i < ansichten.size(); ++i) {
        const int n = ansichten[i].first;
        auto* o = steuerelement<QRadioButton>(ansicht, QStringLiteral("Option%1").arg(n).toLatin1().constData(), 90,
                                              270 + int(i) * 300, 2700, 285, QString::fromUtf8(ansichten[i].second));
        optionen_[n] = o;
        connect(o, &QRadioButton::clicked, this, [this] { ansichtWaehlen(); });
    }
    // Its state goes to the fill target in ausmalen, and clicking it redraws in the current view.
    check1_ = steuerelement<QCheckBox>(ansicht, "Check1", 90, 1200, 2700, 285, QStringLiteral("KS darst."));
    connect(check1_, &QCheckBox::clicked, this, [this] { ansichtWaehlen(); });

    // The landscape and the shaded fill.
    QGroupBox* einstellungen = new QGroupBox(QStringLiteral("Einstellungen"), this);
    einstellungen->setObjectName(QStringLiteral("Frame3"));
    twipsRechteck(einstellungen, kSpalteB, 60, kSpaltenBreite, 2700);
    // Fields: bar index, title label index, title, minimum, maximum, start value, value label
    // index. Rows are 600 twips apart: the title above, the value label at the left and the bar to
    // its right.
    const std::array<std::tuple<int, int, const char*, int, int, int, int>, 4> regler{{
        {8, 3, "Größe der Landschaft", 1, 5, 4, 6},
        {9, 4, "Höhe des Zentrums", 0, 200, 120, 7},
        {10, 5, "Rasterkontrast", 0, 100, 40, 8},
        {11, 9, "Schatten", 0, 100, 20, 25},
    }};
    for (size_t i = 0; i < regler.size(); ++i) {
        const auto [n, l, text, min, max, start, wertLabel] = regler[i];
        const int y = 270 + int(i) * 600;
        beschriftung(einstellungen, l, QString::fromUtf8(text), 90, y, 2700);
        QScrollBar* b = balken(einstellungen, n, min, max, y + 270);
        b->setValue(start);
        QLabel* wert = beschriftung(einstellungen, wertLabel, QString(), 90, y + 270, 960);
        // Bar 8 shows the grid width 32·2^(v−4), so 1 gives 4, 4 gives 32 and 5 gives 64. Bar 9
        // shows v−100, so its start of 120 reads 20. n is copied into the capture because a
        // structured binding cannot be captured directly before C++20.
        auto zeigen = [wert, n = n](int v) {
            if (n == 8)
                wert->setText(wertText(int(std::lround(32 * std::pow(2.0, v - 4)))));
            else if (n == 9)
                wert->setText(wertText(v - 100));
            else
                wert->setText(wertText(v));
        };
        // valueChanged fires only on a change, so the start value is shown once here.
        zeigen(start);
        connect(b, &QScrollBar::valueChanged, this, zeigen);
    }

    achsenlegende(this, kSpalteB, 4500);

    connect(knopf(this, 13, QStringLiteral("Landschaft erzeugen"), kSpalteB, 2900, 2900), &QPushButton::clicked, this,
            [this] { fraktal(); });
    connect(knopf(this, 14, QStringLiteral("Ausmalen"), kSpalteB, 3300, 2900), &QPushButton::clicked, this,
            [this] { ausmalen(); });
    // The preview is fixed first; a null job ends without printing.
    connect(knopf(this, 12, QStringLiteral("D&rucken"), kSpalteB, 3700, 1400), &QPushButton::clicked, this, [this] {
        vorschauFestschreiben();
        std::unique_ptr<Druckjob> job = druckjobOderMeldung(this);
        if (job)
            drahtDrucken(job->canvas());
    });
    QPushButton* datei = knopf(this, 5, QStringLiteral("&Datei"), kSpalteB, 4100, 1400);
    connect(datei, &QPushButton::clicked, this, [this] { dateiZeigen(); });
    quickInfoAnbinden(datei, QStringLiteral("Grafik speichern/laden"));
    // The file panel lies over picture1_, so picture1_ must exist before this call.
    dateifeldEinrichten();
    connect(knopf(this, 10, QString::fromUtf8("&Schließen"), kSpalteB, kHoehe - 500, 1400), &QPushButton::clicked,
            this, [this] {
                vorschauFestschreiben();
                fensterSchliessen(this);
            });
    // beiAktivierung clears these tips again, together with button 5's, when tooltips are off in
    // the shell.
    quickInfoAnbinden(knoepfe_[3], QStringLiteral("alle Werte auf 0 setzen"));
    quickInfoAnbinden(knoepfe_[11], QStringLiteral("alle Winkel auf 0 setzen"));

    // Load.
    obenMittigPlatzieren(this, 0);
    // The start state is the oblique view and zoom 50. The engine's zoom is set to match the bar,
    // so the first drawing from ansichtWaehlen uses 50.
    optionen_[1]->setChecked(true);
    balken_[2]->setValue(50);
    motor_.ansicht().zoomWert = 50;
    ansichtWaehlen();
    // Registers the help topic "DRAHT" and runs beiAktivierung whenever the window becomes active.
    hilfethemaVerfolgen(this, QStringLiteral("DRAHT"), [this] { beiAktivierung(); });
}

void Berg::beiAktivierung()
{
    // Takes the current graphics background colour from the shell on every activation.
    const Farbe& h = shellZustand().farbeHintergrundGrafik;
    canvas_->hintergrundfarbeSetzen(QColor(h.r, h.g, h.b));
    if (shellZustand().tooltipsAn == 0)
        for (int n : {3, 5, 11})
            knoepfe_[n]->setToolTip(QString());
    // Registers the window as a model window for "ROTATIONX" and "DDGRAF" orders.
    modellfensterAktiviert(this, {QStringLiteral("ROTATIONX"), QStringLiteral("DDGRAF")}, [this] { auftragBedienen(); });
    // Queued, so a waiting order is served on the next event loop turn, after the activation has
    // finished.
    QMetaObject::invokeMethod(this, &Berg::auftragBedienen, Qt::QueuedConnection);
}

// Each mode handled here is reset to "LEER" even when the source window is closed or the build
// fails, so an order is served at most once. Any other mode is left as it is.
void Berg::auftragBedienen()
{
    QString& modus = blattZustand().modus;
    Fensterregister& reg = Fensterregister::instanz();
    // The builders here store no kind and no offset points; the grid shape
    // stays, so that the fill shades the model by its own cells.
    auto gebaut = [this] {
        // Clears the kind, the grid bounds and the offset points, sets the angles to 0 and
        // redraws.
        Streckenmodell& m = motor_.modell();
        m.modellArt.clear();
        m.gitterXmin = m.gitterXmax = m.gitterYmin = m.gitterYmax = 0;
        m.versatzpunkte.clear();
        motor_.winkelNullen();
        ModellZeichnen();
    };
    if (modus == QLatin1String("ROTATIONX")) {
        vorschauFestschreiben();
        // Does nothing unless window Form73 is open, but the mode is reset either way.
        if (QWidget* quelle = reg.offen(QStringLiteral("Form73"))) {
            const Sanduhr sanduhr;
            RotationsEingaben e = rotationsEingabenLesen(quelle);
            e.meridianfarbe = shellZustand().farbeGraph;
            // On success the turn bars and shift bars 4 to 6 are set to 0 with their signals
            // blocked, so there is no redraw per bar. versatzLesen then takes over the zeros
            // before the single redraw.
            if (Rotation(motor_.modell(), e, motor_.hoechstzahl())) {
                for (QScrollBar* b : drehbalken_) {
                    const QSignalBlocker sperre(b);
                    b->setValue(0);
                }
                for (int n : {4, 5, 6}) {
                    const QSignalBlocker sperre(balken_[n]);
                    balken_[n]->setValue(0);
                }
                versatzLesen();
                gebaut();
            } else {
                warnen(this, QStringLiteral("Kurvanix"), rotationAbgelehntText(e));
            }
        }
        modus = QStringLiteral("LEER");
    }
    // "DDKOMPLEX" is not built here and stays waiting.
    if (modus == QLatin1String("DDGRAF")) {
        vorschauFestschreiben();
        if (QWidget* quelle = reg.offen(QStringLiteral("DDGRAF"))) {
            const GitterEingaben e = gitterEingabenLesen(quelle);
            // An unreadable term builds nothing and gives no warning here.
            if (const std::optional<Hoehenterm> flaeche = zweiVariablenTermLesen(e.eingabe)) {
                // A grid that is too fine is refused with a warning instead of being built.
                if (gitterZuFein(e)) {
                    warnen(this, QStringLiteral("Kurvanix"), gitterZuFeinText());
                } else {
                    const Sanduhr sanduhr;
                    DGRAF(motor_.modell(), e, *flaeche, motor_.hoechstzahl());
                    gebaut();
                }
            }
        }
        modus = QStringLiteral("LEER");
    }
}

void Berg::drahtDrucken(Canvas& c)
{
    // Zoom and shift are taken from the controls, so the printout matches what the bars show.
    motor_.ansicht().zoomWert = balken_[2]->value();
    versatzLesen();
    drahtdruck(motor_, c);
}

void Berg::dateifeldEinrichten()
{
    // SSPanel1 lies over the picture at 150,150 twips and stays hidden until dateiZeigen shows it.
    sspanel1_ = steuerelement<QFrame>(picture1_, "SSPanel1", 150, 150, 7800, 5200);
    sspanel1_->setAutoFillBackground(true);
    sspanel1_->setFrameShape(QFrame::Panel);
    sspanel1_->setFrameShadow(QFrame::Raised);
    dateilisten_ = new Dateilisten(sspanel1_, {"Drive1", "Dir1", "File1", "Text7"},
                                   {QStringLiteral("*.drt"), QStringLiteral("*.bmp")});
    // texte_[7] is the list's file name field, which dateiSpeichern reads.
    texte_[7] = dateilisten_->name();
    auto* spalten = new QHBoxLayout(sspanel1_);
    QBoxLayout* mitte = dateilisten_->anordnen(spalten, {"Label19", "Label20", "Label21", "Label22"}).mitte;
    auto* rechts = new QVBoxLayout;
    spalten->addLayout(rechts);
    // Options 4 (drt) and 5 (bmp) choose the save format and go in the list layout's middle
    // column.
    for (const auto& [n, text] : {std::pair{4, "intern (drt) speichern"}, std::pair{5, "als BMP speichern"}}) {
        auto* o = new QRadioButton(QString::fromUtf8(text), sspanel1_);
        o->setObjectName(QStringLiteral("Option%1").arg(n));
        optionen_[n] = o;
        mitte->addWidget(o);
    }
    // Each entry holds a button index, a label and a member action. A null action is handled by
    // index in the click lambda: 1 copies the picture, 8 hides the panel.
    const std::array<std::tuple<int, const char*, void (Berg::*)()>, 5> knoepfe{
        {{6, "S&peichern", &Berg::dateiSpeichern},
         {9, "L&aden", &Berg::dateiLaden},
         {7, "&Löschen", &Berg::dateiLoeschen},
         {1, "&Kopieren", nullptr},
         {8, "&Schließen", nullptr}}};
    for (const auto& [n, text, aktion] : knoepfe) {
        auto* k = new QPushButton(QString::fromUtf8(text), sspanel1_);
        k->setObjectName(QStringLiteral("Command%1").arg(n));
        k->setAutoDefault(false);
        knoepfe_[n] = k;
        rechts->addWidget(k);
        const int nummer = n;
        connect(k, &QPushButton::clicked, this, [this, aktion = aktion, nummer] {
            if (aktion)
                (this->*aktion)();
            else if (nummer == 1)
            {
                // The whole picture on the cleared clipboard.
                QApplication::clipboard()->clear();
                QApplication::clipboard()->setImage(canvas_->bild());
            }
            else
                sspanel1_->hide();
        });
    }
    rechts->addStretch(1);
    // A double click on a file loads it, like "L&aden".
    connect(dateilisten_->datei(), &QListView::doubleClicked, this, [this] { dateiLaden(); });
    sspanel1_->hide();
}

void Berg::dateiZeigen()
{
    vorschauFestschreiben();
    // Falls back to drahtOrdner() when the list has no folder or its folder is not a directory.
    if (dateilisten_->ordner().isEmpty() || !QFileInfo(dateilisten_->ordner()).isDir())
        dateilisten_->setzeOrdner(drahtOrdner());
    // drt is preselected each time the panel opens.
    optionen_[4]->setChecked(true);
    sspanel1_->show();
    sspanel1_->raise();
}

void Berg::dateiSpeichern()
{
    vorschauFestschreiben();
    const QString text = dateilisten_->name()->text();
    const bool bmp = optionen_[5]->isChecked();
    // The base name is the text before its first dot, and the format option decides the extension.
    // For example, "tal.bmp" with drt chosen becomes "tal.drt", and "a.b.c" becomes "a" plus the
    // extension.
    const QString name = text.section(QLatin1Char('.'), 0, 0) + QLatin1String(bmp ? ".bmp" : ".drt");
    const bool englisch = englischeOberflaeche();
    // Only the base name is checked; a rejected name shows its message and nothing is written.
    if (!einzelnerName(text.section(QLatin1Char('.'), 0, 0))) {
        const Dateimeldung m = ungueltigerNameMeldung(text.section(QLatin1Char('.'), 0, 0), name, englisch);
        warnen(this, m.titel, m.text);
        return;
    }
    const QString pfad = QDir(dateilisten_->ordner()).filePath(name);
    // Overwriting an existing file needs a yes from the user.
    if (!ueberschreibenErlaubt(pfad, name,
                               [this](const QString& t, const QString& text) { return frageJaNein(this, t, text); }))
        return;
    QString grund;
    bool gut;
    if (bmp) {
        gut = blattBitmapSchreiben(canvas_->bild(), pfad, &grund);
    } else {
        // The model is saved as built: the turn is undone first.
        drehbalkenAufNull();
        versatzLesen();
        const Ansicht& a = motor_.ansicht();
        gut = drahtdateiSchreiben(pfad, motor_.modell().strecken, {a.versatzX, a.versatzY, a.versatzZ}, a.zentrum,
                                  a.zoomWert, &grund);
        ModellZeichnen();
    }
    // grund carries the writer's reason into the message.
    if (!gut) {
        const Dateimeldung m = speichernFehlerMeldung(name, grund, englisch);
        warnen(this, m.titel, m.text);
    }
}

void Berg::dateiLaden()
{
    vorschauFestschreiben();
    const std::optional<Drahtdatei> d = drahtdateiAusListe(this, *dateilisten_);
    // Nothing changes when no file was read.
    if (!d)
        return;
    drehbalkenAufNull();
    Streckenmodell& m = motor_.modell();
    // The model is replaced by a fresh one that holds only the segments. Grid and kind are
    // therefore empty, and ausmalen accepts it only if landschaftsbreite finds a landscape width.
    m = Streckenmodell{};
    m.strecken = d->strecken;
    const std::array<double, 3> versatz{d->versatz.x, d->versatz.y, d->versatz.z};
    for (int k = 0; k < 3; ++k) {
        const int vorher = balken_[4 + k]->value();
        {
            const QSignalBlocker sperre(balken_[4 + k]);
            // The bar position is floor(8·shift + 0.1). For example, 1.25 gives floor(10.1) = 10,
            // and −0.5 gives floor(−3.9) = −4. The 0.1 lifts values such as 0.1249999 (0.99999·… →
            // 1.09) to the intended step. Signals are blocked, so there is no redraw per bar.
            balken_[4 + k]->setValue(int(std::floor(8 * versatz[size_t(k)] + 0.1)));
        }
        // A bar that moved shows its shift, as its own change would.
        if (balken_[4 + k]->value() != vorher)
            labels_[15 + k]->setText(versatzLabel(char('X' + k), balken_[4 + k]->value()));
    }
    const std::array<double, 3> zentrum{d->zentrum.x, d->zentrum.y, d->zentrum.z};
    for (int k = 0; k < 3; ++k)
        ergebnisSetzen(texte_[8 + k], Rechenwert::eingabe(zentrum[size_t(k)]), Ergebnismuster::schlicht());
    {
        const QSignalBlocker sperre(balken_[2]);
        // The bar clamps the rounded zoom to its range, and the engine takes the zoom back from
        // the bar, so both agree.
        balken_[2]->setValue(int(std::lround(d->zoom)));
    }
    motor_.ansicht().zoomWert = balken_[2]->value();
    labels_[18]->setText(zoomLabel(motor_.ansicht().zoomWert));
    zentrumLesen();
    versatzLesen();
    // The preview angles are cleared before the single redraw about Z.
    motor_.ansicht().vorschauWinkel = {};
    motor_.drehen(Drehachse::Z, *canvas_);
    sspanel1_->hide();
}

void Berg::dateiLoeschen()
{
    vorschauFestschreiben();
    dateiAusListeLoeschen(this, *dateilisten_);
}

void Berg::drehbalkenGeaendert(Drehachse achse, int wert)
{
    // drehvorschau returns the angle shown in the label. The shift is read again before the model
    // is turned and drawn.
    const int winkel = drehvorschau(achse, wert);
    versatzLesen();
    motor_.drehen(achse, *canvas_);
    drehlabel_[size_t(achse)]->setText(drehLabel(achse, winkel, motor_.optionen().labelMitBlank));
}

void Berg::ansichtWaehlen()
{
    ansichtAusOptionen();
}

bool Berg::eventFilter(QObject* o, QEvent* e)
{
    // Focus changes are only passed on to drehbalkenFokus; the event is never consumed here.
    if (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut)
        drehbalkenFokus(o, e);
    return QWidget::eventFilter(o, e);
}

void Berg::fraktal()
{
    const int groesse = balken_[8]->value();
    // Size 1 to 5 gives the factor 2^(size−4): 4 gives 1, 1 gives 0.125 and 5 gives 2.
    gitterFaktor_ = std::pow(2.0, groesse - 4);
    // The angles and the bars of turning and shifting go back to 0; the
    // zoom and the centre stay.
    motor_.winkelNullen();
    // These bars are reset without blocking their signals, so their handlers run. The second
    // winkelNullen leaves the angles at 0 afterwards.
    for (int n : {3, 7, 1, 4, 5, 6})
        balken_[n]->setValue(0);
    motor_.winkelNullen();
    const ShellZustand& sh = shellZustand();
    Fraktalfarbenpaar f;
    f.lo[0] = sh.farbeFraktalMin.r, f.lo[1] = sh.farbeFraktalMin.g, f.lo[2] = sh.farbeFraktalMin.b;
    f.hi[0] = sh.farbeFraktalMax.r, f.hi[1] = sh.farbeFraktalMax.g, f.hi[2] = sh.farbeFraktalMax.b;
    // The centre height comes from bar 9, in the range 0 to 200.
    landschaftBauen(motor_.modell(), groesse, balken_[9]->value(), f);
    Streckenmodell& m = motor_.modell();
    // Zero grid columns send the model down the landscape branch in ausmalen.
    m.gitterZeilen = m.gitterSpalten = m.gitterZellen = 0;
    m.modellArt.clear();
    zentrumLesen();
    versatzLesen();
    ModellZeichnen();
}

void Berg::ausmalen()
{
    vorschauFestschreiben();
    zentrumLesen();
    versatzLesen();
    const Ansicht& a = motor_.ansicht();
    Flaecheneinstellung e;
    // Top view gives code 2 and front view code 3; anything else is code 1, the oblique view.
    e.ansichtCode = optionen_[2]->isChecked() ? 2 : optionen_[3]->isChecked() ? 3 : 1;
    e.schraegGewaehlt = e.ansichtCode == 1;
    e.schattenstaerke = balken_[11]->value();
    e.rasterkontrast = balken_[10]->value();
    e.versatz = {a.versatzX, a.versatzY, a.versatzZ};
    e.zentrum = a.zentrum;
    // A landscape is shaded on its grid of n slots a row, a model built here
    // by its own cells as the 3D graph window shades it. A model read from a
    // file that is no landscape has no cells the fill could know.
    const Streckenmodell& m = motor_.modell();
    // Models built by auftragBedienen keep their grid columns and are shaded by their cells. An
    // empty model skips this branch and goes to the fill without the landscape flag.
    if (m.gitterSpalten <= 0 && m.anzahlStrecken() > 0) {
        e.landschaftN = landschaftsbreite(m);
        if (e.landschaftN == 0) {
            warnen(this, QStringLiteral("Kurvanix"), nurLandschaftenText());
            return;
        }
        e.landschaft = true;
    }
    // Target: the canvas, false, the "KS darst." state and a callback that repaints picture1_.
    Flaechenziel ziel{canvas_, false, check1_->isChecked(), [this] { picture1_->repaint(); }, {}};
    kx::ausmalen(motor_, e, ziel);
}

} // namespace kx

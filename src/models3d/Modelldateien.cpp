// The model windows' builders of grids and solids for other windows, their
// file panel (wire-model files and bitmaps), the TeX picture, the copy of the
// picture and the wire printout.
#include "models3d/Modelleditor.h"

#include "analysis/Werkzeugfenster.h"
#include "common/Cp1252.h"
#include "common/Zahlformat.h"
#include "graph3d/DreiD.h"
#include "graph3d/DreiDExport.h"
#include "graph3d/Drahtmodelldatei.h"
#include "graph3d/Hoehenfarbe.h"
#include "graph3d/Modellbauer.h"
#include "render/Ausgabeziele.h"
#include "render/Canvas.h"
#include "sheets/Blattdatei.h"
#include "sheets/BlattZustand.h"
#include "sheets/Dateiabfrage.h"
#include "sheets/Dateilisten.h"
#include "sheets/TexTextForm.h"
#include "shell/Fensterhilfen.h"
#include "shell/Fensterregister.h"
#include "shell/Kleinfenster.h"
#include "shell/Rueckfrage.h"
#include "shell/ShellZustand.h"

#include <QApplication>
#include <QBoxLayout>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include <cmath>
#include <numbers>

namespace kx {

// ---- builders ---------------------------------------------------------------

void Modelleditor::gebautUebernehmen(Streckenmodell&& neu, bool balkenNullen)
{
    // The entries before the first index stay as empty segments.
    const int vorne = ersterIndex() - 1;
    // Here vorne is ersterIndex() - 1. With ersterIndex() at 3, two default segments go ahead of
    // the built ones, so the built model starts at index 3. At 1 or less nothing is put in front.
    // The offset points are dropped whenever this padding is added.
    if (vorne > 0) {
        std::vector<Strecke> alle(static_cast<size_t>(vorne));
        alle.insert(alle.end(), neu.strecken.begin(), neu.strecken.end());
        neu.strecken = std::move(alle);
        neu.versatzpunkte.clear();
    }
    // The built model replaces the whole current model. The engine's angles are then reset, so the
    // new model is not shown with the old turn.
    motor_.modell() = std::move(neu);
    motor_.winkelNullen();
    if (balkenNullen) {
        // The rotation and the shift bars at 0.
        for (size_t a = 0; a < 3; ++a) {
            // The QSignalBlocker keeps setValue(0) from emitting a change, so the rotation handler
            // does not run for each reset; the label is set by hand instead.
            const QSignalBlocker sperre(drehbalken_[a]);
            drehbalken_[a]->setValue(0);
            drehlabel_[a]->setText(drehLabel(Drehachse(a), 0));
        }
        static const char achsen[] = {'X', 'Y', 'Z'};
        // Bars 4, 5 and 6 go with the letters X, Y and Z: n - 4 picks the letter and labels_[11 +
        // n] is the label, so bar 5 gets label 16 with 'Y'.
        for (int n : {4, 5, 6}) {
            const QSignalBlocker sperre(balken_[n]);
            balken_[n]->setValue(0);
            labels_[11 + n]->setText(versatzLabel(achsen[n - 4], 0));
        }
    }
    // The centre and offset fields are read back, and the zoom is taken from bar 2, before the
    // polar angles are recomputed and the model drawn. The new model therefore uses the current
    // view settings.
    zentrumLesen();
    versatzLesen();
    motor_.ansicht().zoomWert = balken_[2]->value();
    motor_.polarwinkelRechnen();
    ModellZeichnen();
}

// Serves a request that another window left in the sheet state's modus. ROTATIONX builds a solid
// of revolution from the open Form73, and DDGRAF builds a surface grid from the open DDGRAF
// window. In both cases modus is reset to LEER, even when the source window is closed, so a
// request is served at most once. Any other modus is left untouched.
void Modelleditor::auftragBedienen()
{
    QString& modus = blattZustand().modus;
    Fensterregister& reg = Fensterregister::instanz();
    // The number of segments the builders may produce is the count of indices from ersterIndex()
    // to kLetzterIndex inclusive. With ersterIndex() at 1 it equals kLetzterIndex.
    const int hoechstzahl = kLetzterIndex - ersterIndex() + 1;
    if (modus == QLatin1String("ROTATIONX")) {
        vorschauFestschreiben();
        if (QWidget* quelle = reg.offen(QStringLiteral("Form73"))) {
            RotationsEingaben e = rotationsEingabenLesen(quelle);
            // When meridianeInGraphfarbe holds, the shell's graph colour replaces the meridian
            // colour read from Form73.
            if (meridianeInGraphfarbe())
                e.meridianfarbe = shellZustand().farbeGraph;
            Streckenmodell neu;
            bool gebaut;
            {
                // The Sanduhr lives only around the build call, so it ends before the result is
                // taken over or a warning is shown.
                const Sanduhr sanduhr;
                gebaut = Rotation(neu, e, hoechstzahl);
            }
            // When Rotation returns false, the current model stays and the message is built from
            // the rejected inputs.
            if (gebaut)
                gebautUebernehmen(std::move(neu), true);
            else
                warnen(this, QStringLiteral("Kurvanix"), rotationAbgelehntText(e));
        }
        modus = QStringLiteral("LEER");
    } else if (modus == QLatin1String("DDGRAF")) {
        vorschauFestschreiben();
        if (QWidget* quelle = reg.offen(QStringLiteral("DDGRAF"))) {
            GitterEingaben e = gitterEingabenLesen(quelle);
            e.zeilenVonOben = zeilenVonOben();
            // An unreadable two-variable term gives an empty optional, and then nothing is built
            // and nothing is warned here.
            if (const std::optional<Hoehenterm> flaeche = zweiVariablenTermLesen(e.eingabe)) {
                // A grid that gitterZuFein rejects is reported and the model is kept. Unlike a
                // rotation, a built grid leaves the turn and shift bars where they stand
                // (balkenNullen is false).
                if (gitterZuFein(e)) {
                    warnen(this, QStringLiteral("Kurvanix"), gitterZuFeinText());
                } else {
                    Streckenmodell neu;
                    {
                        const Sanduhr sanduhr;
                        DGRAF(neu, e, *flaeche, hoechstzahl);
                    }
                    gebautUebernehmen(std::move(neu), false);
                }
            }
        }
        modus = QStringLiteral("LEER");
    }
}

// ---- the file panel ---------------------------------------------------------

QPushButton* Modelleditor::dateiKnopf(int x, int y, int breite, const char* quickInfoText)
{
    // The Datei button is always stored as knoepfe_[5] and gets quick info 5, so quickInfo(5)
    // reaches it.
    QPushButton* k = werkzeugKnopf(this, "Command5", QStringLiteral("&Datei"), x, y, breite, 375);
    knoepfe_[5] = k;
    connect(k, &QPushButton::clicked, this, [this] { dateiZeigen(); });
    quickInfo(5, quickInfoText);
    return k;
}

void Modelleditor::dateipanelAufbauen(const QStringList& muster,
                                      const std::vector<std::pair<int, const char*>>& extraOptionen,
                                      const std::vector<Panelknopf>& knoepfe)
{
    // The file panel is a raised frame over picture1_ that starts hidden. Only dateiZeigen shows
    // it, and the Schließen button hides it.
    sspanel1_ = new QFrame(picture1_);
    sspanel1_->setObjectName(QStringLiteral("SSPanel1"));
    twipsRechteck(sspanel1_, 60, 60, 6645, 6075);
    sspanel1_->setAutoFillBackground(true);
    sspanel1_->setFrameShape(QFrame::Panel);
    sspanel1_->setFrameShadow(QFrame::Raised);
    sspanel1_->hide();
    dateilisten_ = new Dateilisten(sspanel1_, {"Drive1", "Dir1", "File1", "Text7"}, muster);
    // texte_[7] points to the name line of the lists, the field from which dateiSpeichern takes
    // the file name.
    texte_[7] = dateilisten_->name();
    auto* zeilen = new QVBoxLayout(sspanel1_);
    auto* listen = new QHBoxLayout;
    zeilen->addLayout(listen, 1);
    QBoxLayout* mitte = dateilisten_->anordnen(listen, {"Label13", "Label10", "Label11", "Label12"}).mitte;
    // The drt and BMP options, numbers 4 and 5, always come first. A caller's extra options follow
    // and are stored in optionen_ under their own numbers.
    std::vector<std::pair<int, const char*>> optionen{{4, "intern (drt) speichern"}, {5, "als BMP speichern"}};
    optionen.insert(optionen.end(), extraOptionen.begin(), extraOptionen.end());
    for (const auto& [n, text] : optionen) {
        auto* o = new QRadioButton(QString::fromUtf8(text), sspanel1_);
        o->setObjectName(QStringLiteral("Option%1").arg(n));
        optionen_[n] = o;
        mitte->addWidget(o);
    }
    // The four standard buttons are numbered 6, 9, 7 and 8 and always come before the caller's
    // buttons.
    std::vector<Panelknopf> alle{{6, "S&peichern", [this] { dateiSpeichern(); }},
                                 {9, "L&aden", [this] { dateiLaden(); }},
                                 {7, "&Löschen", [this] { dateiLoeschen(); }},
                                 {8, "&Schließen", [this] { sspanel1_->hide(); }}};
    alle.insert(alle.end(), knoepfe.begin(), knoepfe.end());
    // The buttons in rows of four below the lists.
    QHBoxLayout* reihe = nullptr;
    // A new row starts at every fourth button: six buttons give one row of four and one row of
    // two.
    for (size_t i = 0; i < alle.size(); ++i) {
        if (i % 4 == 0) {
            reihe = new QHBoxLayout;
            zeilen->addLayout(reihe);
        }
        auto* k = new QPushButton(QString::fromUtf8(alle[i].text), sspanel1_);
        k->setObjectName(QStringLiteral("Command%1").arg(alle[i].nummer));
        k->setAutoDefault(false);
        knoepfe_[alle[i].nummer] = k;
        reihe->addWidget(k);
        // Each action is copied into its lambda. vorschauFestschreiben runs first, so pending
        // previews are committed before any file action.
        connect(k, &QPushButton::clicked, this, [this, aktion = alle[i].aktion] {
            vorschauFestschreiben();
            aktion();
        });
    }
    // A double click on a file loads it as the Laden button does, but without the
    // vorschauFestschreiben that the buttons run first.
    connect(dateilisten_->datei(), &QListView::doubleClicked, this, [this] { dateiLaden(); });
    // The folder "Draht" of the work folder (made when missing).
    dateilisten_->setzeOrdner(drahtOrdner());
}

void Modelleditor::dateiZeigen()
{
    vorschauFestschreiben();
    // An empty folder, or one that is no longer a directory, falls back to the Draht folder. The
    // drt option is checked each time the panel opens.
    if (dateilisten_->ordner().isEmpty() || !QFileInfo(dateilisten_->ordner()).isDir())
        dateilisten_->setzeOrdner(drahtOrdner());
    optionen_[4]->setChecked(true);
    // raise puts the panel above picture1_'s other children.
    sspanel1_->show();
    sspanel1_->raise();
}

void Modelleditor::dateiSpeichern()
{
    zentrumLesen();
    const QString text = dateilisten_->name()->text();
    const bool bmp = optionen_[5]->isChecked();
    // BMP is chosen when option 5 is checked, otherwise SVG when svgGewaehlt() holds, otherwise
    // drt. Exactly one of the three flags is true.
    const bool svg = !bmp && svgGewaehlt();
    const bool drt = !bmp && !svg;
    const bool englisch = englischeOberflaeche();
    if (drt) {
        // The model is saved as built: the turn is undone first.
        drehbalkenAufNull();
        ModellZeichnen();
    }
    // Only the text before the first dot is kept, and the format sets the extension: "haus.bmp"
    // saved as drt becomes "haus.drt", and "a.b.c" becomes "a" plus the extension.
    const QString name = text.section(QLatin1Char('.'), 0, 0) + (bmp ? ".bmp" : svg ? ".svg" : ".drt");
    // The name check uses the same stem before the dot. A rejected name ends the save with a
    // message before any file is touched.
    if (!einzelnerName(text.section(QLatin1Char('.'), 0, 0))) {
        const Dateimeldung m = ungueltigerNameMeldung(text.section(QLatin1Char('.'), 0, 0), name, englisch);
        warnen(this, m.titel, m.text);
        return;
    }
    const QString pfad = QDir(dateilisten_->ordner()).filePath(name);
    // ueberschreibenErlaubt gets the path and its native form for display, and asks through a
    // yes/no question. A refusal ends the save without a message.
    if (!ueberschreibenErlaubt(pfad, QDir::toNativeSeparators(pfad),
                               [this](const QString& titel, const QString& frage) {
                                   return frageJaNein(this, titel, frage);
                               }))
        return;
    QString grund;
    bool gut;
    if (svg) {
        // The SVG text is written with CR LF appended.
        gut = writeBytes(pfad, svgZeichnung() + "\r\n", &grund);
    } else if (bmp) {
        gut = blattBitmapSchreiben(canvas_->bild(), pfad, &grund);
    } else {
        // A drt file stores the segments with the three offsets, the rotation centre and the value
        // of zoom bar 2. The offsets are read fresh just before writing.
        versatzLesen();
        const Ansicht& a = motor_.ansicht();
        gut = drahtdateiSchreiben(pfad, motor_.modell().strecken, {a.versatzX, a.versatzY, a.versatzZ}, a.zentrum,
                                  balken_[2]->value(), &grund);
    }
    // A failure from any of the three writers gives one message, built from the name and the
    // reason the writer put into grund.
    if (!gut) {
        const Dateimeldung m = speichernFehlerMeldung(name, grund, englisch);
        warnen(this, m.titel, m.text);
    }
}

namespace {
// The polar angle of a loaded end point: x = 0 gives pi/2 sgn(y), and pi/2
// when y is 0 as well.
double ladewinkel(double x, double y)
{
    // Example: x = -1 and y = 1 give atan(-1) = -pi/4, plus pi because x < 0, so 3pi/4. x = 0 with
    // y = -2 gives -pi/2.
    constexpr double halb = std::numbers::pi / 2;
    if (x == 0)
        return y < 0 ? -halb : halb;
    return std::atan(y / x) + (x < 0 ? std::numbers::pi : 0);
}
} // namespace

void Modelleditor::dateiLaden()
{
    // When no Drahtdatei comes back, the method returns and the model is unchanged.
    std::optional<Drahtdatei> d = drahtdateiAusListe(this, *dateilisten_);
    if (!d)
        return;
    // The bars go to 0, and each segment gets the polar angles of its two end points in the x-y
    // plane, before the model is replaced.
    drehbalkenAufNull();
    for (Strecke& s : d->strecken) {
        s.winkel1 = ladewinkel(s.a.x, s.a.y);
        s.winkel2 = ladewinkel(s.b.x, s.b.y);
    }
    // Assigning a fresh Streckenmodell drops everything of the old model, not only its segments;
    // only the loaded segments are put back.
    motor_.modell() = Streckenmodell{};
    motor_.modell().strecken = std::move(d->strecken);
    geladeneAnsichtZeigen(*d, sspanel1_);
}

void Modelleditor::dateiLoeschen()
{
    dateiAusListeLoeschen(this, *dateilisten_);
}

void Modelleditor::bildKopieren()
{
    QClipboard* ablage = QApplication::clipboard();
    // The clipboard is cleared first, so a null picture leaves it empty instead of holding an
    // older image.
    ablage->clear();
    const QImage b = picture1_->kopierBild();
    if (!b.isNull())
        ablage->setImage(b);
}

// ---- TeX and print ------------------------------------------------------------

void Modelleditor::texKlick()
{
    vorschauFestschreiben();
    Ansicht& a = motor_.ansicht();
    // The zoom bar and the offsets are read into the view before the TeX picture is built from it.
    a.zoomWert = balken_[2]->value();
    versatzLesen();
    // The TeX text is built in the shared texPuffer of the render state, and texDrahtbildEnde is
    // appended to the buffer's text.
    Textsenke& puffer = renderZustand().texPuffer;
    TexDrahtOptionen o;
    o.rechtsSchneiden = true;
    o.punkteDurchS = texPunkteDurchS();
    texDrahtbild(puffer, motor_.modell(), a, o);
    const std::string text = puffer.text() + std::string(texDrahtbildEnde);
    // The TeX window entry is registered only on first use.
    if (!Fensterregister::instanz().bekannt(QStringLiteral("TexTextForm")))
        Fensterregister::instanz().eintragen(texTextFormEintrag());
    // The text is converted from CP1252 before it is shown.
    texTextZeigen(fromCp1252(text));
}

void Modelleditor::drahtDrucken(Canvas& c)
{
    // Only the zoom is taken from the bar before printing; the offsets and centre are used as the
    // view already holds them.
    motor_.ansicht().zoomWert = balken_[2]->value();
    drahtdruck(motor_, c);
}

} // namespace kx

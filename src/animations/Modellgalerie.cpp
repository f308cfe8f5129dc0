/*
 * A window that lists models in a tree and shows the one clicked. A click maps the entry's shown
 * text through the file table to a path under the work folder. Pages ending in ".htm" go to the
 * system browser. Other files are read, parsed as VRML and shown in a view inside picture1_; any
 * failure replaces the view with a text in the message label. The Svg kind lists more groups and
 * adds a label and a close button; the Vrml kind lists only the 3D groups. Both kinds place their
 * widgets in twips, again on every resize.
 */
#include "animations/Modellgalerie.h"

#include "common/Arbeitsordner.h"
#include "common/Dateizugriff.h"
#include "shell/Hauptfenster.h"
#include "shell/Befehle.h"
#include "shell/Fensterregister.h"
#include "shell/Kleinfenster.h"
#include "shell/Rueckfrage.h"
#include "termui/TermFensterHilfe.h"
#include "VrmlAnsicht.h"
#include "VrmlSzene.h"

#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace kx {

namespace {

// A tree leaf: schluessel goes into the item's user-role data, text is what the tree shows and
// what the file lookup matches.
struct Eintrag {
    const char* schluessel;
    const char* text;
};

// A top-level tree node with its leaves; its own text has no row in kDateien, so clicking a group
// does nothing.
struct Gruppe {
    const char* schluessel;
    const char* text;
    std::initializer_list<Eintrag> eintraege;
};

const Gruppe kGeometrie{"Geometrie", "Geometrie",
                        {{"Dreieck1", "Größen am Dreieck"},
                         {"Dreieck2", "rechtwinkliges Dreieck"},
                         {"Dreieck3", "Linien im Dreieck"},
                         {"Fermat", "Fermatpunkt"}}};
const Gruppe kAnalysis{"Analysis", "Analysis",
                       {{"Ableitung", "Ableitung"},
                        {"Integral", "Integral"},
                        {"Extremwertaufgabe", "Extremwert"},
                        {"Kurvendiskussion", "Kurvendiskussion"}}};
const Gruppe kPlaton{"Platon", "Platonische Körper",
                     {{"tetra", "Tetraeder"},
                      {"hexa", "Hexaeder"},
                      {"okta", "Oktaeder"},
                      {"dodeka", "Dodekaeder"},
                      {"ikosa", "Ikosaeder"}}};
const Gruppe kKoerper{"körper", "Weitere Körper",
                      {{"kirche", "Kirche"}, {"haus", "Haus"}, {"würf", "Würfel mit Oktaeder"}, {"stern", "Sternpolyeder"}}};
const Gruppe kRotorSvg{"rotor", "Rotationskörper",
                       {{"rotor1", "sinx x (y-Achse)"}, {"rotor2", "sinx x (x-Achse)"}, {"rotor3", "Beispiel 3"}}};
const Gruppe kRotorVrml{"rotor", "Rotationskörper",
                        {{"rotor2", "Beispiel 1"}, {"rotor3", "Beispiel 2"}, {"rotor4", "Beispiel 3"}}};
const Gruppe kFunktion{"funktion", "z = f(x,y)",
                       {{"funktion1", "Beispiel 1"}, {"funktion2", "Beispiel 2"}, {"funktion3", "Beispiel 3"}}};

struct Datei {
    const char* text;
    const char* datei;
    bool auchVrml;
};

// Rows are found by shown text alone, so a tree entry whose text has no row here (the z = f(x,y)
// examples, for one) is ignored on click. auchVrml lets the Vrml window open the file as well.
const Datei kDateien[] = {
    {"Größen am Dreieck", "animationdreieckberechnung.htm", false},
    {"rechtwinkliges Dreieck", "animationdreieckberechnungrecht.htm", false},
    {"Linien im Dreieck", "animationdreieck.htm", false},
    {"Fermatpunkt", "animationpfad.htm", false},
    {"Ableitung", "animationableitung.htm", false},
    {"Integral", "animationintegral.htm", false},
    {"Extremwert", "animationextrem.htm", false},
    {"Kurvendiskussion", "kurvendisk.htm", false},
    {"Tetraeder", "tetraeder.wrl", true},
    {"Hexaeder", "hexaeder.wrl", true},
    {"Oktaeder", "oktaeder.wrl", true},
    {"Dodekaeder", "dodekaeder.wrl", true},
    {"Ikosaeder", "ikosaeder.wrl", true},
    {"Kirche", "kirche.wrl", true},
    {"Würfel mit Oktaeder", "stern1.wrl", true},
    {"Sternpolyeder", "stern3.wrl", true},
    {"sinx x (y-Achse)", "rotor1.wrl", false},
    {"sinx x (x-Achse)", "rotor2.wrl", false},
};

} // namespace

// Returns the path relative to the work folder, or empty. Example: (Vrml, "Tetraeder") gives
// "modelle/tetraeder.wrl", while (Vrml, "Ableitung") gives empty because that row's auchVrml is
// false.
QString Modellgalerie::dateiVon(Art art, const QString& text)
{
    for (const Datei& d : kDateien)
        if (text == QString::fromUtf8(d.text) && (art == Art::Svg || d.auchVrml))
            return QStringLiteral("modelle/") + QString::fromLatin1(d.datei);
    return {};
}

Modellgalerie::Modellgalerie(Art art, QWidget* parent) : QWidget(parent), art_(art)
{
    const bool svg = art_ == Art::Svg;
    setObjectName(svg ? QStringLiteral("AnimaSvg") : QStringLiteral("AnimaVrml"));
    setWindowTitle(svg ? QString::fromUtf8(" Animierte Grafik/ 3D-Modelle") : QStringLiteral("Bewegbare 3D - Modelle"));
    QFont schrift = font();
    schrift.setPointSize(8);
    setFont(schrift);

    baum_ = new QTreeWidget(this);
    baum_->setObjectName(QStringLiteral("TreeView1"));
    baum_->setHeaderHidden(true);
    picture1_ = new QWidget(this);
    picture1_->setObjectName(QStringLiteral("Picture1"));
    // The message label and, later, each scene view share this layout, so the view takes the
    // label's place while the label is hidden.
    auto* innen = new QVBoxLayout(picture1_);
    innen->setContentsMargins(0, 0, 0, 0);
    meldung_ = new QLabel(picture1_);
    meldung_->setObjectName(QStringLiteral("meldung"));
    meldung_->setTextFormat(Qt::PlainText);
    meldung_->setAlignment(Qt::AlignCenter);
    innen->addWidget(meldung_);
    if (svg) {
        label1_ = new QLabel(QStringLiteral("Grafik:"), this);
        label1_->setObjectName(QStringLiteral("Label1"));
        command1_ = new QPushButton(QString::fromUtf8("&Schließen"), this);
        command1_->setObjectName(QStringLiteral("Command1"));
        connect(command1_, &QPushButton::clicked, this, [this] { fensterSchliessen(this); });
    }

    auto gruppeEintragen = [this](const Gruppe& g) {
        auto* knoten = new QTreeWidgetItem(baum_, {QString::fromUtf8(g.text)});
        knoten->setData(0, Qt::UserRole, QString::fromUtf8(g.schluessel));
        for (const Eintrag& e : g.eintraege) {
            auto* kind = new QTreeWidgetItem(knoten, {QString::fromUtf8(e.text)});
            kind->setData(0, Qt::UserRole, QString::fromUtf8(e.schluessel));
        }
        knoten->setExpanded(true);
    };
    if (svg) {
        for (const Gruppe* g : {&kGeometrie, &kAnalysis, &kPlaton, &kKoerper, &kRotorSvg, &kFunktion})
            gruppeEintragen(*g);
    } else {
        for (const Gruppe* g : {&kPlaton, &kKoerper, &kRotorVrml, &kFunktion})
            gruppeEintragen(*g);
    }
    connect(baum_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* e) { gewaehlt(e); });

    resize(twips(9600), twips(6600));
    anordnen();
}

// Matches the shown text exactly at any depth, group nodes included, and returns the first hit or
// nullptr.
QTreeWidgetItem* Modellgalerie::eintrag(const QString& text) const
{
    const QList<QTreeWidgetItem*> treffer = baum_->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    return treffer.isEmpty() ? nullptr : treffer.front();
}

QString Modellgalerie::meldung() const
{
    // Empty while a scene is shown, so callers read the message only when no model is on screen.
    return szene_ ? QString() : meldung_->text();
}

void Modellgalerie::gewaehlt(QTreeWidgetItem* eintrag)
{
    if (!eintrag)
        return;
    const QString relativ = dateiVon(art_, eintrag->text(0));
    if (relativ.isEmpty())
        return;
    // The relative path is joined to the work folder at click time, so a changed work folder
    // applies to the next click.
    const QString pfad = arbeitsordner() + QLatin1Char('/') + relativ;
    if (relativ.endsWith(QStringLiteral(".htm"))) {
        // The pages are animations for a browser: the system's opens them.
        const bool offen = dokumentOeffnen(pfad);
        const bool en = englischeOberflaeche();
        zeigeMeldung(offen ? (en ? QStringLiteral("The page \"%1\" is open in the browser.")
                                 : QStringLiteral("Die Seite \"%1\" ist im Browser geöffnet."))
                                 .arg(relativ)
                           : (en ? QStringLiteral("The page \"%1\" could not be opened.")
                                 : QStringLiteral("Die Seite \"%1\" konnte nicht geöffnet werden."))
                                 .arg(relativ));
        return;
    }
    std::string bytes;
    // The read is capped at vrml::groessteSzene bytes; any reason other than Keiner is shown as
    // text and leaves no scene.
    const Dateigrund grund = bytesLesen(pfad, vrml::groessteSzene, bytes);
    if (grund != Dateigrund::Keiner) {
        zeigeMeldung((englischeOberflaeche() ? QStringLiteral("The file \"%1\" could not be shown: %2")
                                             : QStringLiteral("Die Datei \"%1\" konnte nicht angezeigt werden: %2"))
                         .arg(relativ, dateigrundText(grund)));
        return;
    }
    vrml::Leseergebnis gelesen = vrml::szeneLesen(QByteArray::fromStdString(bytes));
    if (!gelesen.ok) {
        zeigeMeldung((englischeOberflaeche()
                          ? QStringLiteral("The file \"%1\" is no valid VRML file: error in line %2.")
                          : QStringLiteral("Die Datei \"%1\" ist keine gültige VRML-Datei: Fehler in Zeile %2."))
                         .arg(relativ)
                         .arg(gelesen.fehler.zeile));
        return;
    }
    // The old view is deleted before the new one is added, so the layout never holds two scenes.
    delete szene_;
    auto* ansicht = new vrml::VrmlAnsicht(std::move(gelesen.szene), picture1_);
    ansicht->setObjectName(QStringLiteral("WebBrowser1"));
    picture1_->layout()->addWidget(ansicht);
    meldung_->hide();
    szene_ = ansicht;
    // datei_ holds the relative path of the shown scene and is cleared whenever a message replaces
    // it.
    datei_ = relativ;
}

void Modellgalerie::zeigeMeldung(const QString& text)
{
    // Clearing szene_ here is what makes meldung() return the text.
    delete szene_;
    szene_ = nullptr;
    datei_.clear();
    meldung_->setText(text);
    meldung_->show();
}

void Modellgalerie::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    anordnen();
}

void Modellgalerie::anordnen()
{
    const int w = pixelZuTwips(width()), h = pixelZuTwips(height());
    const int baumBreite = 2895;
    // The Svg kind keeps a 600-twip strip at the bottom for the label and the button.
    const int unten = art_ == Art::Svg ? 600 : 0;
    // Example for a Svg window 6600 twips high: the tree is 6600 − 120 − 600 = 5880 twips high.
    // The height never goes below 600, however small the window.
    twipsRechteck(baum_, 60, 60, baumBreite, std::max(600, h - 120 - unten));
    // The picture starts 120 twips right of the tree (x = 3015) and keeps a 60-twip right margin.
    twipsRechteck(picture1_, baumBreite + 120, 60, std::max(600, w - baumBreite - 180), std::max(600, h - 120 - unten));
    if (label1_) {
        twipsRechteck(label1_, 60, h - 480, 1200, 285);
        // The button's right edge sits at w − 1335 + 1215 = w − 120, 120 twips from the window's
        // right edge.
        twipsRechteck(command1_, w - 1335, h - 525, 1215, 375);
    }
}

} // namespace kx

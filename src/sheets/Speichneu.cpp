/*
 * A four-tab save dialog (BMP, intern, TEX, SVG). Each tab has sheet options, enabled only for
 * open sheets, a Dateilisten file browser and a column of command buttons. A save reads the chosen
 * sheet, builds the path from the listed folder and the name box with its extension, checks the
 * name, asks before overwriting, and passes the result to the writer; failures become a message.
 * Messages, yes/no questions, program starts and file opening all go through replaceable function
 * members set in the constructor. The TEX bars are pushed to the render state on every change and
 * reset when the dialog is destroyed. Picture width and stroke widths go to the shell settings.
 */
#include "sheets/Speichneu.h"

#include "sheets/Dateiabfrage.h"
#include "sheets/Dateilisten.h"
#include "shell/Rueckfrage.h"

#include "common/Arbeitsordner.h"
#include "common/Cp1252.h"
#include "common/Programmstarter.h"
#include "common/Zahlformat.h"
#include "render/Ausgabeziele.h"
#include "render/Canvas.h"
#include "sheets/BlattFenster.h"
#include "sheets/BlattNeuZeichnen.h"
#include "sheets/BlattZustand.h"
#include "sheets/Blattdatei.h"
#include "sheets/TexTextForm.h"
#include "shell/Fensterhilfen.h"
#include "shell/Fensterregister.h"
#include "shell/Profil.h"
#include "shell/ShellZustand.h"
#include "termui/TermFensterHilfe.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QLocale>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStorageInfo>
#include <QTabWidget>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

#include <cmath>

namespace kx {

namespace {

const QString speichneuName = QStringLiteral("Speichneu");
const QString speichneuTitel = QStringLiteral("Speichern");
// The preview file is written into the work folder. The viewer gets only this name, and the
// browser gets the full path.
const QString vorschauName = QStringLiteral("tmp.svg");
const QString betrachter = QStringLiteral("vistrel");

// The initial values of the settings; the renderers see the TeX values while
// the dialog is not open.
constexpr int texSchrittStart = 15;
constexpr int texDichteStart = 5;
// Both start values lie within the ranges of their bars (200 to 1000 and 1 to 30).
constexpr int svgBreiteStart = 340;
constexpr int svgSchrittStart = 15;

// The pointer shows the hourglass while the dialog redraws a sheet.
class Zeigersanduhr {
public:
    // The cursor is reset in the destructor, so it returns to normal on every way out of the scope
    // that holds the object.
    explicit Zeigersanduhr(QWidget* w) : w_(w) { w_->setCursor(Qt::WaitCursor); }
    ~Zeigersanduhr() { w_->unsetCursor(); }
    Zeigersanduhr(const Zeigersanduhr&) = delete;
    Zeigersanduhr& operator=(const Zeigersanduhr&) = delete;

private:
    QWidget* w_;
};

QLabel* beschriftung(const QString& text, QWidget* eltern)
{
    auto* l = new QLabel(text, eltern);
    return l;
}

} // namespace

QString mitEndung(const QString& name, const QString& endung)
{
    // Any point counts as an extension. "kurve" becomes "kurve.fkt", but "a.b" stays as it is.
    return name.contains(QLatin1Char('.')) ? name : name + endung;
}

bool hatPlatzhalter(const QString& name)
{
    return name.contains(QLatin1Char('*')) || name.contains(QLatin1Char('?'));
}

Speichneu::Speichneu(QWidget* parent) : QWidget(parent)
{
    setObjectName(speichneuName);
    setWindowTitle(speichneuTitel);

    // Every message, question, program start and file open goes through these members and never
    // calls the helpers directly. melden, svgAnzeigen and svgImBrowser check them for emptiness.
    meldung_ = [this](QMessageBox::Icon symbol, const QString& t, const QString& text) {
        kx::melden(this, symbol, t, text);
    };
    frage_ = [this](const QString& t, const QString& text) { return frageJaNein(this, t, text); };
    starter_ = [](const QString& programm, const QStringList& argumente) {
        return programmStarten(programm, argumente);
    };
    oeffner_ = [](const QString& pfad) { return dateiOeffnen(pfad); };

    // One folder model, listing only folders and drives from the root of the file system, is
    // shared by all four tabs' trees.
    ordnerModell_ = new QFileSystemModel(this);
    ordnerModell_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    ordnerModell_->setRootPath(QString());

    auto* haupt = new QVBoxLayout(this);
    sstab1_ = new QTabWidget(this);
    sstab1_->setObjectName(QStringLiteral("SSTab1"));
    haupt->addWidget(sstab1_);

    // Each tab's patterns list both lower and upper case. The extension is added by mitEndung when
    // the name box has no point.
    tabs_[Bmp].endung = QStringLiteral(".BMP");
    tabs_[Bmp].muster = {QStringLiteral("*.bmp"), QStringLiteral("*.BMP")};
    tabs_[Intern].endung = QStringLiteral(".fkt");
    tabs_[Intern].muster = {QStringLiteral("*.fkt"), QStringLiteral("*.FKT")};
    tabs_[Tex].endung = QStringLiteral(".tex");
    tabs_[Tex].muster = {QStringLiteral("*.tex"), QStringLiteral("*.TEX")};
    tabs_[Svg].endung = QStringLiteral(".svg");
    tabs_[Svg].muster = {QStringLiteral("*.svg"), QStringLiteral("*.SVG")};

    // ---- BMP ----
    {
        auto* seite = new QWidget;
        sstab1_->addTab(seite, QStringLiteral("BMP"));
        const Seitenteile t = tabAufbauen(Bmp, seite, {"Option1", "Option2", "Option3", "Option4"},
                                          {"Blatt 1", "Blatt 2", "Blatt 3", "Blatt 4"}, "Laufwerk1",
                                          "Verzeichnis1", "Datei1", "Text1");
        // knopf inserts above the column's closing stretch, so buttons appear in the order of
        // these calls.
        knopf(t.knoepfe, "Befehl2", QStringLiteral("S&peichern"), [this] { bmpSpeichern(); });
        knopf(t.knoepfe, "Befehl1", QStringLiteral("&Löschen"), [this] { loeschen(Bmp); });
        knopf(t.knoepfe, "Befehl3", QStringLiteral("&Schließen"), [this] { schliessen(); });
    }
    // ---- intern ----
    {
        auto* seite = new QWidget;
        sstab1_->addTab(seite, QStringLiteral("intern"));
        const Seitenteile t = tabAufbauen(Intern, seite, {"Option5", "Option6", "Option7", "Option8"},
                                          {"Blatt 1", "Blatt 2", "Blatt 3", "Blatt 4"}, "Laufwerk2",
                                          "Verzeichnis2", "Datei2", "Text2");
        knopf(t.knoepfe, "Command2", QStringLiteral("&Speichern"), [this] { internSpeichern(); });
        knopf(t.knoepfe, "Command3", QStringLiteral("&Laden"), [this] { internLaden(); });
        knopf(t.knoepfe, "Command4", QStringLiteral("&Löschen"), [this] { loeschen(Intern); });
        knopf(t.knoepfe, "Command1", QStringLiteral("&Schließen"), [this] { schliessen(); });
    }
    // ---- TEX ----
    {
        auto* seite = new QWidget;
        sstab1_->addTab(seite, QStringLiteral("TEX"));
        const Seitenteile t = tabAufbauen(Tex, seite, {"Option9", "Option10", "Option11", "Option12"},
                                          {"Blatt 1", "Blatt 2", "BLatt 3", "Blatt 4"}, "Drive1", "Dir1",
                                          "File1", "Text3");
        knopf(t.knoepfe, "Command7", QStringLiteral("S&peichern"), [this] { texSpeichern(); });
        knopf(t.knoepfe, "Command6", QStringLiteral("&Löschen"), [this] { loeschen(Tex); });
        knopf(t.knoepfe, "Command8", QStringLiteral("Script anzeigen"), [this] { texAnzeigen(); });
        knopf(t.knoepfe, "Command5", QStringLiteral("&Schließen"), [this] { schliessen(); });

        auto* rahmen = new QGroupBox(QStringLiteral("Einstellungen f(x)"), seite);
        auto* g = new QGridLayout(rahmen);
        // The first two bars feed texBezierJeLauf and texDichte through
        // texEinstellungenUebernehmen.
        hScroll_[1] = new QScrollBar(Qt::Horizontal, rahmen);
        hScroll_[1]->setObjectName(QStringLiteral("HScroll1"));
        hScroll_[1]->setRange(1, 30);
        hScroll_[1]->setValue(texSchrittStart);
        label7_ = new QLabel(rahmen);
        label7_->setObjectName(QStringLiteral("Label7"));
        hScroll_[2] = new QScrollBar(Qt::Horizontal, rahmen);
        hScroll_[2]->setObjectName(QStringLiteral("HScroll2"));
        hScroll_[2]->setRange(1, 50);
        hScroll_[2]->setValue(texDichteStart);
        label8_ = new QLabel(rahmen);
        label8_->setObjectName(QStringLiteral("Label8"));
        g->addWidget(beschriftung(QStringLiteral("Schritt"), rahmen), 0, 0);
        g->addWidget(hScroll_[1], 0, 1);
        g->addWidget(label7_, 0, 2);
        g->addWidget(beschriftung(QStringLiteral("Dichte"), rahmen), 1, 0);
        g->addWidget(hScroll_[2], 1, 1);
        g->addWidget(label8_, 1, 2);
        g->setColumnStretch(1, 1);
        t.unten->addWidget(rahmen);
    }
    // ---- SVG ----
    {
        auto* seite = new QWidget;
        sstab1_->addTab(seite, QStringLiteral("SVG"));
        // Sheets 1 to 4 are Option16, Option15, Option14 and Option13.
        const Seitenteile t = tabAufbauen(Svg, seite, {"Option16", "Option15", "Option14", "Option13"},
                                          {"Blatt 1", "Blatt 2", "BLatt 3", "Blatt 4"}, "Drive2", "Dir2",
                                          "File2", "Text4");
        knopf(t.knoepfe, "Command10", QStringLiteral("Speichern"), [this] { svgSpeichern(); });
        knopf(t.knoepfe, "Command11", QStringLiteral("Löschen"), [this] { loeschen(Svg); });
        knopf(t.knoepfe, "Command9", QStringLiteral("SVG - Script anzeigen"), [this] { svgAnzeigen(); });
        knopf(t.knoepfe, "Command13", QStringLiteral("Ansicht im Browser"), [this] { svgImBrowser(); });
        knopf(t.knoepfe, "Command12", QStringLiteral("&Schließen"), [this] { schliessen(); });

        auto* zeile = new QHBoxLayout;
        auto* einst = new QGroupBox(QStringLiteral("Einstellungen"), seite);
        auto* g = new QGridLayout(einst);
        hScroll_[3] = new QScrollBar(Qt::Horizontal, einst);
        hScroll_[3]->setObjectName(QStringLiteral("HScroll3"));
        // The width range of 200 to 1000 pixels matches the check on the saved width further down.
        hScroll_[3]->setRange(200, 1000);
        hScroll_[3]->setValue(svgBreiteStart);
        label9_ = new QLabel(einst);
        label9_->setObjectName(QStringLiteral("Label9"));
        label14_ = new QLabel(einst);
        label14_->setObjectName(QStringLiteral("Label14"));
        hScroll_[4] = new QScrollBar(Qt::Horizontal, einst);
        hScroll_[4]->setObjectName(QStringLiteral("HScroll4"));
        hScroll_[4]->setRange(1, 30);
        hScroll_[4]->setValue(svgSchrittStart);
        label12_ = new QLabel(einst);
        label12_->setObjectName(QStringLiteral("Label12"));
        g->addWidget(beschriftung(QStringLiteral("Bildbreite "), einst), 0, 0);
        g->addWidget(hScroll_[3], 0, 1, 1, 3);
        g->addWidget(label9_, 1, 0);
        g->addWidget(beschriftung(QStringLiteral("Pixel"), einst), 1, 1);
        g->addWidget(label14_, 1, 2);
        g->addWidget(beschriftung(QStringLiteral("mm"), einst), 1, 3);
        g->addWidget(beschriftung(QStringLiteral("Schrittweite"), einst), 2, 0);
        g->addWidget(hScroll_[4], 2, 1, 1, 2);
        g->addWidget(label12_, 2, 3);
        g->setColumnStretch(1, 1);
        zeile->addWidget(einst, 1);

        auto* strich = new QGroupBox(QStringLiteral("Strichstärke"), seite);
        auto* sg = new QGridLayout(strich);
        const std::array<const char*, 5> strichTexte = {"Graf", "f ' (x)", "f\" (x)", "Asym.", "Pol"};
        // The boxes use indices 5 to 9 of strich_, matching the field numbers in
        // strichstaerkenUebernehmen. Their captions are the names used in its messages.
        for (int i = 5; i <= 9; ++i) {
            strich_[size_t(i)] = new QLineEdit(QStringLiteral("1.0"), strich);
            strich_[size_t(i)]->setObjectName(QStringLiteral("Text%1").arg(i));
            strich_[size_t(i)]->setMaximumWidth(60);
            sg->addWidget(beschriftung(QString::fromUtf8(strichTexte[size_t(i - 5)]), strich), i - 5, 0);
            sg->addWidget(strich_[size_t(i)], i - 5, 1);
        }
        auto* speichern = new QPushButton(QStringLiteral("&Speichern"), strich);
        speichern->setObjectName(QStringLiteral("Command14"));
        // This button writes the width and the stroke widths to the settings file, not to an SVG
        // file.
        connect(speichern, &QPushButton::clicked, this, [this] { strichstaerkenSpeichern(); });
        sg->addWidget(speichern, 5, 0, 1, 2);
        zeile->addWidget(strich);
        t.unten->addLayout(zeile);
        // The label goes at index 0, above the buttons.
        t.knoepfe->insertWidget(0, beschriftung(QStringLiteral("Datei"), seite));
    }

    // A tab's tree gets its size when the tab is first shown.
    connect(sstab1_, &QTabWidget::currentChanged, this, [this](int r) {
        // The zero-delay timer runs after the tab switch has laid the page out.
        QTimer::singleShot(0, this, [this, r] { ordnerInSicht(Reiter(r)); });
    });

    // All four bars refresh every label and push the TEX values, the SVG bars included.
    for (int i = 1; i <= 4; ++i)
        connect(hScroll_[size_t(i)], &QScrollBar::valueChanged, this, [this] {
            labelsAktualisieren();
            texEinstellungenUebernehmen();
        });

    // Loading: stroke widths and picture width from the settings.
    ShellZustand& sh = shellZustand();
    const std::array<const QString*, 5> breiten = {&sh.strichstaerkeGraph, &sh.strichstaerkeAbleitung1,
                                                    &sh.strichstaerkeAbleitung2, &sh.strichstaerkeAsymptote,
                                                    &sh.strichstaerkePol};
    // An empty saved value keeps the box's start text "1.0".
    for (int i = 5; i <= 9; ++i)
        if (!breiten[size_t(i - 5)]->isEmpty())
            strich_[size_t(i)]->setText(*breiten[size_t(i - 5)]);
    const double breite = sh.svgBildbreite.zahl();
    // A saved width that is not finite or lies outside 200 to 1000 leaves the bar at 340.
    // Fractions are cut off.
    if (std::isfinite(breite) && breite >= 200 && breite <= 1000)
        hScroll_[3]->setValue(int(std::trunc(breite)));

    // The lists of the "BMP", "intern" and "TEX" tabs start in their
    // subfolders of the work folder, the "SVG" tab in the work folder.
    const QString basis = arbeitsordner();
    const std::array<const char*, 4> unterordner = {"bmp", "fkt", "tex", nullptr};
    for (int r = Bmp; r <= Svg; ++r) {
        // The base folder is set first; for the first three tabs, the subfolder is then set over
        // it. The result of setzeOrdner is not checked.
        setzeOrdner(Reiter(r), basis);
        if (unterordner[size_t(r)])
            setzeOrdner(Reiter(r), QDir(basis).filePath(QLatin1String(unterordner[size_t(r)])));
    }
    namensfeld(Bmp)->setText(QStringLiteral("*.bmp"));
    namensfeld(Intern)->setText(QStringLiteral("*.fkt"));
    namensfeld(Tex)->setText(QStringLiteral("*.tex"));
    // ".svg" is refused by nameZumSchreibenGueltig, so a name must be typed before an SVG save.
    namensfeld(Svg)->setText(QStringLiteral(".svg"));

    // Brings labels and render state in line with the start values before the first show.
    labelsAktualisieren();
    texEinstellungenUebernehmen();

    // Activation sets the help topic and refreshes the sheet options; deactivation sets the topic
    // to "LEER".
    aktivierungVerfolgen(this, [this](bool aktiv) {
        if (aktiv)
            aktivieren();
        else
            deaktivieren();
    });
}

Speichneu::~Speichneu()
{
    // Without the dialog the renderers see the settings' initial values.
    RenderZustand& r = renderZustand();
    r.texBezierJeLauf = texSchrittStart;
    r.texDichte = texDichteStart;
}

// Builds one tab page: option row and file lists on the left, folders and drive in the middle, the
// button column on the right, and an empty bottom layout for extra settings. The options carry IDs
// 1 to 4, so checkedId is the sheet number. They start disabled until aktivieren runs. Returns the
// button column and the bottom layout.
Speichneu::Seitenteile Speichneu::tabAufbauen(Reiter r, QWidget* seite, const std::array<const char*, 4>& optionNamen,
                                               const std::array<const char*, 4>& optionTexte,
                                               const char* laufwerkName, const char* ordnerName,
                                               const char* dateiName, const char* textName)
{
    Tab& t = tabs_[size_t(r)];
    auto* spalten = new QHBoxLayout;
    auto* links = new QVBoxLayout;
    auto* mitte = new QVBoxLayout;
    auto* rechts = new QVBoxLayout;

    auto* rahmen = new QGroupBox(QStringLiteral("Seite wählen"), seite);
    auto* rl = new QHBoxLayout(rahmen);
    t.gruppe = new QButtonGroup(seite);
    for (int i = 1; i <= 4; ++i) {
        auto* o = new QRadioButton(QString::fromUtf8(optionTexte[size_t(i - 1)]), rahmen);
        o->setObjectName(QLatin1String(optionNamen[size_t(i - 1)]));
        o->setEnabled(false);
        t.gruppe->addButton(o, i);
        t.option[size_t(i)] = o;
        rl->addWidget(o);
    }
    links->addWidget(rahmen);

    t.listen = new Dateilisten(seite, {laufwerkName, ordnerName, dateiName, textName}, t.muster, ordnerModell_);
    links->addWidget(beschriftung(QStringLiteral("Dateiname:"), seite));
    links->addWidget(t.listen->name());
    links->addWidget(beschriftung(QStringLiteral("Dateien:"), seite));
    links->addWidget(t.listen->datei(), 1);
    mitte->addWidget(beschriftung(QStringLiteral("Verzeichnisse:"), seite));
    mitte->addWidget(t.listen->verzeichnis(), 1);
    mitte->addWidget(beschriftung(QStringLiteral("Laufwerk:"), seite));
    mitte->addWidget(t.listen->laufwerk());

    spalten->addLayout(links, 3);
    spalten->addLayout(mitte, 3);
    spalten->addLayout(rechts, 2);
    auto* unten = new QVBoxLayout;
    auto* ganz = new QVBoxLayout(seite);
    ganz->addLayout(spalten, 1);
    ganz->addLayout(unten);
    // The stretch is added last; knopf relies on it being the column's final item.
    rechts->addStretch(1);
    return {rechts, unten};
}

QPushButton* Speichneu::knopf(QVBoxLayout* ziel, const char* name, const QString& text, std::function<void()> aktion)
{
    auto* k = new QPushButton(text, this);
    k->setObjectName(QLatin1String(name));
    connect(k, &QPushButton::clicked, this, [aktion = std::move(aktion)] { aktion(); });
    // Buttons sit above the stretch that closes the column.
    ziel->insertWidget(ziel->count() - 1, k);
    return k;
}

bool Speichneu::setzeOrdner(Reiter r, const QString& pfad)
{
    return tabs_[size_t(r)].listen->setzeOrdner(pfad);
}

QString Speichneu::ordner(Reiter r) const { return tabs_[size_t(r)].listen->ordner(); }
QLineEdit* Speichneu::namensfeld(Reiter r) const { return tabs_[size_t(r)].listen->name(); }
QComboBox* Speichneu::laufwerk(Reiter r) const { return tabs_[size_t(r)].listen->laufwerk(); }
QTreeView* Speichneu::verzeichnis(Reiter r) const { return tabs_[size_t(r)].listen->verzeichnis(); }
QListView* Speichneu::dateiliste(Reiter r) const { return tabs_[size_t(r)].listen->datei(); }

QScrollBar* Speichneu::hScroll(int i) const
{
    // Returns a null pointer outside 1 to 4, and so does each accessor that follows.
    return i >= 1 && i <= 4 ? hScroll_[size_t(i)] : nullptr;
}

QLineEdit* Speichneu::strichfeld(int i) const
{
    return i >= 5 && i <= 9 ? strich_[size_t(i)] : nullptr;
}

QRadioButton* Speichneu::option(Reiter r, int blatt) const
{
    return blatt >= 1 && blatt <= 4 ? tabs_[size_t(r)].option[size_t(blatt)] : nullptr;
}

int Speichneu::gewaehltesBlatt(Reiter r) const
{
    const int id = tabs_[size_t(r)].gruppe->checkedId();
    // checkedId gives -1 when nothing is checked; this becomes 0, which every command treats as
    // "no sheet".
    return id >= 1 && id <= 4 ? id : 0;
}

void Speichneu::setzeBlatt(Reiter r, int blatt)
{
    Tab& t = tabs_[size_t(r)];
    if (blatt >= 1 && blatt <= 4) {
        t.option[size_t(blatt)]->setChecked(true);
        return;
    }
    // An exclusive button group does not allow its checked button to be unchecked, so exclusivity
    // is lifted while clearing.
    t.gruppe->setExclusive(false);
    for (int i = 1; i <= 4; ++i)
        t.option[size_t(i)]->setChecked(false);
    t.gruppe->setExclusive(true);
}

QString Speichneu::dateiname(Reiter r) const
{
    return mitEndung(namensfeld(r)->text(), tabs_[size_t(r)].endung);
}

QString Speichneu::dateiPfad(Reiter r) const
{
    // The path is cleaned, so "." and ".." in the name are resolved against the listed folder.
    return QDir::cleanPath(QDir(ordner(r)).filePath(dateiname(r)));
}

void Speichneu::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // The first show runs aktivieren once, since activation may come before the options exist on
    // screen.
    if (erstesZeigen_) {
        erstesZeigen_ = false;
        aktivieren();
    }
    // Once the trees have their size, each shows its folder.
    QTimer::singleShot(0, this, [this] {
        // Every show, not only the first, scrolls all four trees to their folders.
        for (int r = Bmp; r <= Svg; ++r)
            ordnerInSicht(Reiter(r));
    });
}

void Speichneu::ordnerInSicht(Reiter r)
{
    tabs_[size_t(r)].listen->ordnerInSicht();
}

void Speichneu::aktivieren()
{
    shellZustand().hilfeThema = QStringLiteral("SPEICHERN");
    const BlattZustand& z = blattZustand();
    for (Tab& t : tabs_) {
        int erstes = 0;
        for (int i = 1; i <= 4; ++i) {
            // Sheet i counts as open when a window named by its number exists.
            const bool offen = z.offen(ganzText(i));
            t.option[size_t(i)]->setEnabled(offen);
            if (offen && erstes == 0)
                erstes = i;
        }
        // The tab's index comes from its position in tabs_. The first open sheet is selected, and
        // when none is open all options are cleared.
        setzeBlatt(Reiter(&t - tabs_.data()), erstes);
    }
}

void Speichneu::deaktivieren()
{
    shellZustand().hilfeThema = QStringLiteral("LEER");
}

void Speichneu::melden(QMessageBox::Icon symbol, const QString& t, const QString& text)
{
    if (meldung_)
        meldung_(symbol, t, text);
}

void Speichneu::labelsAktualisieren()
{
    label7_->setText(ganzText(hScroll_[1]->value()));
    label8_->setText(ganzText(hScroll_[2]->value()));
    const int breite = hScroll_[3]->value();
    label9_->setText(ganzText(breite));
    // The width in millimetres: the pixels times the formula's factors.
    const Rechenwert mm = Rechenwert::exakt(breite) * Rechenwert::exakt(0.2362353) / Rechenwert::exakt(0.8928571);
    ergebnisSetzen(label14_, mm, Ergebnismuster::muster("##0.0"));
    label12_->setText(ganzText(hScroll_[4]->value()));
}

void Speichneu::texEinstellungenUebernehmen()
{
    RenderZustand& r = renderZustand();
    // The renderers read these values directly; each bar change passes through here.
    r.texBezierJeLauf = hScroll_[1]->value();
    r.texDichte = hScroll_[2]->value();
}

// ---------------------------------------------------------------------------
// Messages and questions.

bool Speichneu::nameZumSchreibenGueltig(Reiter r)
{
    // The raw box text is checked for a folder part. The name with its extension is checked for
    // wildcards and a leading point.
    const QString roh = namensfeld(r)->text();
    const QString name = dateiname(r);
    // A name that starts with a point (".svg", the SVG tab's start text)
    // makes a hidden file, which no file list of the dialog shows.
    // A name with a folder in it would write outside the listed folder.
    if (einzelnerName(roh) && !hatPlatzhalter(name) && !name.startsWith(QLatin1Char('.')))
        return true;
    // The message gets both the raw text and the extended name.
    const Dateimeldung m = ungueltigerNameMeldung(roh, name, englischeOberflaeche());
    melden(QMessageBox::Warning, m.titel, m.text);
    return false;
}

bool Speichneu::ueberschreibenErlaubt(const QString& pfad, const QString& name)
{
    return kx::ueberschreibenErlaubt(pfad, name, frage_);
}

void Speichneu::speichernFehlgeschlagen(const QString& name, const QString& grund)
{
    const Dateimeldung m = speichernFehlerMeldung(name, grund, englischeOberflaeche());
    melden(QMessageBox::Warning, m.titel, m.text);
}

// ---------------------------------------------------------------------------
// The commands.

void Speichneu::bmpSpeichern()
{
    // No sheet chosen means a silent return with no message.
    const int blatt = gewaehltesBlatt(Bmp);
    if (blatt == 0 || !nameZumSchreibenGueltig(Bmp))
        return;
    const QString pfad = dateiPfad(Bmp);
    const QString name = dateiname(Bmp);
    if (!ueberschreibenErlaubt(pfad, name))
        return;
    // The window check comes after the overwrite question, so a closed window is reported only
    // once the user has agreed.
    BlattFenster* fenster = BlattFenster::offen(blatt);
    if (!fenster || !fenster->canvas()) {
        speichernFehlgeschlagen(name, englischeOberflaeche() ? QStringLiteral("The sheet window is not open.")
                                                 : QStringLiteral("Das Blattfenster ist nicht geöffnet."));
        return;
    }
    QString grund;
    // Writes the window's current picture, so the file shows whatever the window shows.
    if (!blattBitmapSchreiben(fenster->canvas()->bild(), pfad, &grund))
        speichernFehlgeschlagen(name, grund);
}

void Speichneu::internSpeichern()
{
    const int blatt = gewaehltesBlatt(Intern);
    if (blatt == 0 || !nameZumSchreibenGueltig(Intern))
        return;
    const QString pfad = dateiPfad(Intern);
    const QString name = dateiname(Intern);
    if (!ueberschreibenErlaubt(pfad, name))
        return;
    QString grund;
    // Writes the chosen sheet's records from the shared object lists.
    if (!blattdateiSchreiben(pfad, blattZustand().blattObjekte, blatt, &grund))
        speichernFehlgeschlagen(name, grund);
}

void Speichneu::internLaden()
{
    const int blatt = gewaehltesBlatt(Intern);
    // Loading asks no overwrite question and does not check for wildcards; only the folder part is
    // refused.
    if (blatt == 0)
        return;
    // Only a file of the listed folder is loaded.
    if (!einzelnerName(namensfeld(Intern)->text())) {
        const Dateimeldung m = ungueltigerNameMeldung(namensfeld(Intern)->text(), dateiname(Intern), englischeOberflaeche());
        melden(QMessageBox::Warning, m.titel, m.text);
        return;
    }
    // The whole file is read and checked before the sheet changes.
    Blattliste liste;
    QString grund;
    if (!blattdateiLesen(dateiPfad(Intern), liste, &grund)) {
        // The file's name and what is wrong with it follow the message.
        const Dateimeldung m = ladenFehlerMeldung(dateiname(Intern), grund, englischeOberflaeche());
        melden(QMessageBox::Warning, m.titel, m.text);
        return;
    }
    // The list is applied to the chosen sheet only after it has been read and checked.
    blattlisteAnwenden(liste, blatt, blattZustand());
    // The hourglass stays until the function returns, covering the redraw.
    const Zeigersanduhr sanduhr(this);
    // The file was checked at zoom 1; the sheet may show it zoomed in.
    BlattFenster::eintraegeNeuZeichnen(blatt);
}

namespace {

QString texAbgelehntTitel(bool englisch)
{
    return englisch ? QStringLiteral("TeX export") : QStringLiteral("TEX - Export");
}

QString texAbgelehntText(bool englisch)
{
    return englisch ? QStringLiteral("This sheet has no coordinate system and cannot be exported as a TeX picture.")
                    : QStringLiteral("Dieses Blatt hat kein Koordinatensystem und kann nicht als "
                                     "TEX - Bild gespeichert werden.");
}

} // namespace

void Speichneu::texSpeichern()
{
    // The name is checked before the sheet, so a bad name is reported even when no sheet is
    // chosen.
    if (!nameZumSchreibenGueltig(Tex))
        return;
    const int blatt = gewaehltesBlatt(Tex);
    // Without a coordinate system as object 1 the picture would have no head.
    if (!texExportMoeglich(blatt)) {
        melden(QMessageBox::Information, texAbgelehntTitel(englischeOberflaeche()), texAbgelehntText(englischeOberflaeche()));
        return;
    }
    const QString pfad = dateiPfad(Tex);
    const QString name = dateiname(Tex);
    if (!ueberschreibenErlaubt(pfad, name))
        return;
    // The TeX text is built with the bars' current values.
    texEinstellungenUebernehmen();
    QString grund;
    if (!texDateiSchreiben(pfad, blattTexAufbauen(blatt), &grund))
        speichernFehlgeschlagen(name, grund);
}

void Speichneu::texAnzeigen()
{
    const int blatt = gewaehltesBlatt(Tex);
    if (!texExportMoeglich(blatt)) {
        melden(QMessageBox::Information, texAbgelehntTitel(englischeOberflaeche()), texAbgelehntText(englischeOberflaeche()));
        return;
    }
    texEinstellungenUebernehmen();
    const QString text = fromCp1252(blattTexAufbauen(blatt));
    // The text window's entry is registered once, the first time a script is shown.
    if (!Fensterregister::instanz().bekannt(QStringLiteral("TexTextForm")))
        Fensterregister::instanz().eintragen(texTextFormEintrag());
    texTextZeigen(text);
}

void Speichneu::svgSpeichern()
{
    // Without a chosen sheet there is no drawing to save.
    const int blatt = gewaehltesBlatt(Svg);
    if (blatt == 0 || !nameZumSchreibenGueltig(Svg))
        return;
    const QString pfad = dateiPfad(Svg);
    const QString name = dateiname(Svg);
    if (!ueberschreibenErlaubt(pfad, name))
        return;
    // Width and step come from the SVG bars, as in the preview.
    const std::string& text = blattSvgAufbauen(blatt, hScroll_[3]->value(), hScroll_[4]->value());
    QString grund;
    if (!svgDateiSchreiben(pfad, text, &grund))
        speichernFehlgeschlagen(name, grund);
}

bool Speichneu::svgVorschauSchreiben(bool browser, QString& pfad)
{
    // The stroke boxes are read even when no sheet is chosen. Invalid entries are reset with a
    // message before the early return.
    strichstaerkenUebernehmen();
    const int blatt = gewaehltesBlatt(Svg);
    if (blatt == 0)
        return false;
    // The browser flag goes to the builder, so the browser preview and the viewer preview can
    // differ.
    const std::string& text = blattSvgAufbauen(blatt, hScroll_[3]->value(), hScroll_[4]->value(), browser);
    // Each preview overwrites tmp.svg in the work folder without asking.
    pfad = imArbeitsordner(vorschauName);
    QString grund;
    if (!svgDateiSchreiben(pfad, text, &grund)) {
        speichernFehlgeschlagen(vorschauName, grund);
        return false;
    }
    return true;
}

void Speichneu::svgAnzeigen()
{
    QString pfad;
    if (!svgVorschauSchreiben(false, pfad))
        return;
    // The viewer runs in the work folder, where tmp.svg lies.
    if (!starter_ || !starter_(betrachter, {vorschauName})) {
        if (englischeOberflaeche())
            melden(QMessageBox::Warning, QStringLiteral("SVG"),
                   QStringLiteral("The program vistrel could not be started."));
        else
            melden(QMessageBox::Warning, QStringLiteral("SVG"),
                   QStringLiteral("Das Programm vistrel konnte nicht gestartet werden."));
    }
}

void Speichneu::svgImBrowser()
{
    QString pfad;
    if (!svgVorschauSchreiben(true, pfad))
        return;
    // The opener gets the full path, so the work folder does not matter here.
    if (!oeffner_ || !oeffner_(pfad)) {
        if (englischeOberflaeche())
            melden(QMessageBox::Warning, QStringLiteral("SVG"),
                   QStringLiteral("The file tmp.svg could not be shown."));
        else
            melden(QMessageBox::Warning, QStringLiteral("SVG"),
                   QStringLiteral("Die Datei tmp.svg konnte nicht angezeigt werden."));
    }
}

void Speichneu::strichstaerkenUebernehmen()
{
    ShellZustand& sh = shellZustand();
    struct Breite {
        int feld;
        QString* wert;
        const char* name;
    };
    // Each entry links a stroke box to its settings value and to the name used in the message.
    const std::array<Breite, 5> breiten = {{
        {5, &sh.strichstaerkeGraph, "Graf"},
        {6, &sh.strichstaerkeAbleitung1, "f ' (x)"},
        {7, &sh.strichstaerkeAbleitung2, "f\" (x)"},
        {8, &sh.strichstaerkeAsymptote, "Asym."},
        {9, &sh.strichstaerkePol, "Pol"},
    }};
    QStringList fehler;
    for (const Breite& b : breiten) {
        QLineEdit* feld = strich_[size_t(b.feld)];
        const QString eingabe = feld->text();
        QString t = eingabe.trimmed();
        // A decimal comma is accepted and stored as a point, so "1,5" becomes "1.5". Zero is
        // allowed; negative values and non-numbers are not.
        t.replace(QLatin1Char(','), QLatin1Char('.'));
        bool ok = false;
        const double v = QLocale::c().toDouble(t, &ok);
        if (ok && std::isfinite(v) && v >= 0) {
            *b.wert = t;
            continue;
        }
        const QString name = QString::fromUtf8(b.name);
        if (englischeOberflaeche())
            fehler << QStringLiteral("Stroke width %1: \"%2\" is not a number; the previous value \"%3\" is kept.")
                          .arg(name, eingabe, *b.wert);
        else
            fehler << QStringLiteral("Strichstärke %1: \"%2\" ist keine Zahl; der bisherige Wert \"%3\" bleibt.")
                          .arg(name, eingabe, *b.wert);
        // A refused box is set back to the stored value. All refusals are collected and shown in
        // one message.
        feld->setText(*b.wert);
    }
    if (!fehler.isEmpty())
        melden(QMessageBox::Warning, englischeOberflaeche() ? QStringLiteral("Stroke width") : QStringLiteral("Strichstärke"),
               fehler.join(QLatin1Char('\n')));
}

void Speichneu::strichstaerkenSpeichern()
{
    ShellZustand& sh = shellZustand();
    // The width is stored as the bar's whole number before the stroke widths, and both are written
    // to the settings file together.
    sh.svgBildbreite = Profilwert(ganzTextMitBlank(hScroll_[3]->value()));
    strichstaerkenUebernehmen();
    QString grund;
    if (!ProfilSchreiben(sh.profilPfad, sh, &grund))
        melden(QMessageBox::Warning, QStringLiteral("Kurvanix"), profilSpeichernMeldung(sh.profilPfad, grund));
}

void Speichneu::loeschen(Reiter r)
{
    const Tab& t = tabs_[size_t(r)];
    // The name box's text as it stands: no extension is added.
    const QString name = t.listen->name()->text();
    if (name.trimmed().isEmpty())
        return;
    // Exactly the one file named is deleted, never what a pattern matches.
    if (hatPlatzhalter(name)) {
        if (englischeOberflaeche())
            melden(QMessageBox::Information, QStringLiteral("Delete"),
                   QStringLiteral("Please choose a single file. A name with * or ? is not deleted."));
        else
            melden(QMessageBox::Information, QStringLiteral("Löschen"),
                   QStringLiteral("Bitte wählen Sie eine einzelne Datei aus. Ein Name mit * oder ? wird "
                                  "nicht gelöscht."));
        return;
    }
    const QString pfad = QDir::cleanPath(QDir(t.listen->ordner()).filePath(name));
    const QFileInfo fi(pfad);
    // Only a file of the listed folder, never one a path in the name reaches.
    if (!einzelnerName(name) || fi.isDir() || !QFile::remove(pfad)) {
        const Dateimeldung m = loeschenFehlerMeldung(name, englischeOberflaeche());
        melden(QMessageBox::Warning, m.titel, m.text);
    }
}

void Speichneu::schliessen()
{
    fensterSchliessen(this);
}

Fenstereintrag speichneuEintrag()
{
    Fenstereintrag e;
    e.name = speichneuName;
    e.titelDe = speichneuTitel;
    // The entry has no English title, only the German one.
    e.titelEn = {}; // the dialog has no English captions
    e.fokus = QStringLiteral("SSTab1");
    e.hilfeThema = QStringLiteral("SPEICHERN");
    // Each call of the factory creates a new dialog.
    e.fabrik = [] { return new Speichneu; };
    return e;
}

} // namespace kx

/*
 * Builds the window for composing a 3D scene script. Tabs of number boxes, check boxes and scroll
 * bars assemble one script line per object kind: coordinate system, point, segment, face, vector,
 * line, plane, text and global settings. Übernehmen appends that line to the script editor text4_,
 * and modellAktualisieren runs the script through parser_. VRMLAnzeige then checks the resulting
 * scene with the VRML reader, writes it to tmp.wrl in the working folder and shows it in the view.
 * Every widget is kept in a map keyed by a number (texte_, checks_, scrolls_, labels_, bilder_,
 * knoepfe_, tabs_), and the tables below and vorgaben() refer to widgets only by those numbers, so
 * a number used in aufbauen must match them. Defaults come from 3d.txt at construction and are
 * saved in vorgaben() order; scripts are .wrs files in CP1252 with CRLF line ends.
 */
#include "models3d/Baukasten.h"

#include "common/Arbeitsordner.h"
#include "common/Cp1252.h"
#include "common/Dateizugriff.h"
#include "common/Programmstarter.h"
#include "common/Zahlformat.h"
#include "graph3d/DreiDExport.h"
#include "models3d/Skriptzahlen.h"
#include "shell/Fensterhilfen.h"
#include "shell/Fensterregister.h"
#include "shell/Hauptfenster.h"
#include "shell/Kleinfenster.h"
#include "shell/Rueckfrage.h"
#include "shell/Zahlfeld.h"
#include "sheets/Dateiabfrage.h"
#include "termui/Ordnerdatei.h"

#include "VrmlAnsicht.h"
#include "VrmlSzene.h"

#include <QCheckBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>

#include <utility>
#include <vector>

#include <array>
#include <cmath>

namespace kx {

namespace {

// Window width and height in twips; they pass through twipsZuPixel for the minimum and start size,
// and anordnen never lays out smaller than them.
constexpr int kBaukastenBreite = 12780, kBaukastenHoehe = 8700;
// 1 << 20 = 1,048,576 bytes, the read limit bytesLesen gets when a script is loaded.
constexpr qint64 kSkriptGrenze = 1 << 20;
// Line limit for reading 3d.txt; vorgaben() has exactly 83 entries (9 section lines plus 74 widget
// lines), so this must change with that table.
constexpr int kVorgabeZeilen = 83;

// Title of every warning shown through melden.
const char* const kTitel = "3D-Geometrie-Baukasten";

// The 13 colour groups: red, green and blue box, preview.
struct Farbgruppe {
    // r, g and b are texte_ numbers of the three colour boxes, bild is the bilder_ number of the
    // preview frame painted from them.
    int r, g, b, bild;
};
// The index of an entry is the group number used by farben, refresh's rgb, DoColor's switch and
// the reaction that rebuilds the KS line for group 0, so the order must not change.
constexpr std::array<Farbgruppe, 13> kGruppen{{
    {39, 40, 41, 11},    // KS
    {47, 46, 45, 2},     // Punkt
    {50, 49, 48, 12},    // Strecke
    {53, 52, 51, 13},    // Fläche, Fläche
    {110, 109, 108, 25}, // Fläche, Rand
    {54, 55, 56, 14},    // Vektor
    {72, 75, 78, 18},    // Gerade
    {64, 63, 62, 16},    // Ebene, Fläche
    {105, 106, 107, 24}, // Ebene, Rand
    {59, 60, 61, 10},    // Text
    {100, 99, 98, 21},   // Global, Fläche
    {102, 103, 104, 23}, // Global, Rand
    {95, 96, 97, 20},    // Global, Stütze
}};

// The names of the colour groups in the messages of their boxes ("Punkt R").
constexpr std::array<const char*, 13> kGruppenNamen{
    "KS",    "Punkt",        "Strecke", "Fläche", "Fläche, Rand",  "Vektor",         "Gerade",
    "Ebene", "Ebene, Rand", "Text",    "Global", "Global, Rand", "Global, Stütze",
};

// The other number boxes and the names their messages give them: the label
// beside them, with the coordinate where three boxes share it.
struct Zahlfeldname {
    int n;
    const char* name;
};
// alsZahlfeld gives these boxes their message names in the constructor; the read-only boxes 88 and
// 91–93, the chooser boxes 42–44 and the free text box 28 are not listed.
constexpr Zahlfeldname kZahlfeldnamen[] = {
    {1, "P x"}, {2, "P y"}, {3, "P z"}, {38, "Länge der Hilfslinien"},
    {9, "Anfangspunkt x"}, {10, "Anfangspunkt y"}, {11, "Anfangspunkt z"},
    {12, "Endpunkt x"}, {13, "Endpunkt y"}, {14, "Endpunkt z"},
    {16, "A x"}, {17, "A y"}, {18, "A z"}, {19, "B x"}, {20, "B y"}, {21, "B z"},
    {22, "C x"}, {23, "C y"}, {24, "C z"}, {25, "D x"}, {26, "D y"}, {27, "D z"},
    {32, "Angriffspunkt x"}, {33, "Angriffspunkt y"}, {34, "Angriffspunkt z"},
    {35, "Vektor x"}, {36, "Vektor y"}, {37, "Vektor z"},
    {82, "g x"}, {83, "g y"}, {84, "g z"}, {81, "t x"}, {86, "t y"}, {87, "t z"},
    {89, "tmin"}, {90, "tmax"},
    {68, "Normalform x"}, {67, "Normalform y"}, {66, "Normalform z"}, {65, "Normalform d"},
    {70, "Randpunkt 1 x"}, {71, "Randpunkt 1 y"}, {73, "Randpunkt 2 x"}, {74, "Randpunkt 2 y"},
    {76, "Randpunkt 3 x"}, {77, "Randpunkt 3 y"}, {79, "Randpunkt 4 x"}, {80, "Randpunkt 4 y"},
    {29, "Position x"}, {30, "Position y"}, {57, "Position z"}, {58, "Schriftgröße"},
    {94, "Faktor"},
};

// Per tab: line field, Refresh, Übernehmen, the pattern shown at first.
struct Tabzeile {
    // feld is a texte_ number, refresh and uebernehmen are knoepfe_ numbers; the three differ per
    // tab.
    int feld, refresh, uebernehmen;
    const char* muster;
};
// The index is the page index of SSTab1, in the order aufbauen adds the pages, and is what
// refresh(tab) and uebernehmen(tab) receive; muster is the line field's first text, which
// ksZeileBauen replaces on the KS tab at the end of aufbauen.
constexpr std::array<Tabzeile, 9> kZeilen{{
    {8, 5, 2, "KS rgb(r,g,b),Transparenz,Größe,xyEbene,xzEb,yzEb,xyRaster,xzRaster,yzRaster"},
    {5, 8, 1, "Punkt(x,y,z),Länge,Stütze,RGB(rot,grün,blau)"},
    {7, 6, 7, "Strecke(xo,yo,zo),(x,y,z),RGB(rot,grün,blau),Stütze,Stützfläche"},
    {15, 9, 10,
     "Fläche(xo,yo,zo),(x1,y1,z1),(x2,y2,z2),(x3,y3,z3),(x4,y4,z4),RGB(r,g,b),RGB(r,g,b),Transparenz,Umrandung,"
     "Stütze,Stützfläche"},
    {6, 13, 14, "Vektor(xo,yo,zo),(x,y,z),RGB(rot,grün,blau),Stütze,Stützfläche"},
    {85, 21, 22, "Gerade(xo,yo,zo),(x1,y1,z1),RGB(rot,grün,blau),tmin,tmax,Stütze,Stützfläche"},
    {69, 20, 19,
     "Ebene(a,b,c,d),(x1,y1),(x2,y2),(x3,y3),(x4,y4),rgb(r,g,b),rgb(r,g,b),Transparenz,Umrandung,Stütze,"
     "Stützfläche"},
    {31, 11, 12, "Text(x,y,z),RGB(rot,grün,blau),Schriftgröße,\"Text\""},
    {101, 23, 24, "Global rgb(r,g,b),rgb(r,g,b),rgb(r,g,b),Transparenz,Umrandung"},
}};

// The defaults file, line by line: a section line, a text box as it stands,
// a text box with its commas turned into points, a check box, a scroll bar.
struct Vorgabe {
    // 'S' writes its fixed text, 'T' and 'P' a texte_ box, 'C' a checks_ box, and 'H' (reached by
    // the default branches) a scrolls_ bar.
    char art; // 'S', 'T', 'P', 'C', 'H'
    int n;
    // Set only for 'S' entries; the others keep nullptr and use n.
    const char* text = nullptr;
};
// DreiDLaden puts file line i into entry i, so inserting or moving an entry shifts every later
// value of an existing 3d.txt.
const std::vector<Vorgabe>& vorgaben()
{
    // Built once on the first call; later calls return the same vector.
    static const std::vector<Vorgabe> v = [] {
        std::vector<Vorgabe> r;
        auto s = [&](const char* t) { r.push_back({'S', 0, t}); };
        auto a = [&](char art, std::initializer_list<int> ns) {
            for (int n : ns)
                r.push_back({art, n});
        };
        s("**************KS******************");
        a('T', {39, 40, 41});
        // Bars 9 (KS size) and 8 (KS transparency); bar 7 and the chooser bars 1–3 are never
        // saved.
        a('H', {9, 8});
        a('C', {6, 2, 7, 8, 9, 10});
        s("***************Punkt*****************");
        a('T', {47, 46, 45});
        a('P', {38});
        a('C', {1});
        s("***************Strecke*****************");
        a('T', {50, 49, 48});
        a('C', {12, 13});
        s("***************Fläche*****************");
        a('T', {53, 52, 51, 110, 109, 108});
        a('H', {4});
        a('C', {11, 18, 3});
        s("*************Vektor*******************");
        a('T', {54, 55, 56});
        a('C', {14, 15});
        s("************Gerade********************");
        a('T', {72, 75, 78});
        a('C', {17, 16});
        s("************Ebene********************");
        a('T', {64, 63, 62, 105, 106, 107});
        a('H', {5});
        a('C', {4, 5, 20});
        a('P', {70, 71, 73, 74, 76, 77, 79, 80});
        s("*************Text*******************");
        a('T', {59, 60, 61});
        a('P', {58});
        s("**************Global******************");
        a('T', {100, 99, 98, 102, 103, 104, 95, 96, 97});
        a('C', {19});
        a('P', {94});
        return r;
    }();
    return v;
}

// The one hook shared by every window: when it tests false, dateiWaehlen opens its own QFileDialog
// instead.
Baukastendateiwahl& dateiwahl()
{
    static Baukastendateiwahl w;
    return w;
}

// Turns each comma into a point, so a box holding "0,5" is written as "0.5" to the 'P' lines of
// the defaults file.
QString punktText(const QLineEdit* t)
{
    QString s = ergebnisLesen(t);
    s.replace(QLatin1Char(','), QLatin1Char('.'));
    return s;
}

// The boxes of an object line that hold no number, with their messages.
using Zeilenfehler = std::vector<std::pair<const QLineEdit*, QString>>;

// A number box's part of an object line, read whole by the one reader:
// an empty box stays empty; a plain number as typed (with its commas as
// points where punkt), a fraction or a constant term (1/2, pi) as its value
// in the plain number text. A box that holds no number is added to fehler
// and gives "".
QString zeilenzahl(const QLineEdit* t, bool punkt, Zeilenfehler& fehler)
{
    // Kept as typed so it can be compared with the parsed value below and returned unchanged.
    const QString text = ergebnisLesen(t);
    const Feldzahl f = feldzahl(t, politik::zahl);
    if (f.leer())
        return QString();
    if (!f.gelesen()) {
        fehler.emplace_back(t, f.meldung());
        return QString();
    }
    // A plain number reads to the same value with commas as points, so its text is kept: "0,5"
    // stays "0,5", or becomes "0.5" with punkt. A term such as "1/2" reads differently and is
    // replaced by skriptzahl of its value.
    if (zahlLesenKomma(text) == f.wert()) {
        QString s = text;
        if (punkt)
            s.replace(QLatin1Char(','), QLatin1Char('.'));
        return s;
    }
    // trimmed drops the leading blank skriptzahl puts in front of the number.
    return skriptzahl(f.wert()).trimmed();
}

// The number of a box as the plain number text with its leading blank; ""
// when the box is empty or holds no number (added to fehler).
QString zahlStr(const QLineEdit* t, Zeilenfehler& fehler)
{
    // Unlike zeilenzahl, the typed text is never kept: even a plain number is rewritten by
    // skriptzahl, leading blank included.
    const Feldzahl f = feldzahl(t, politik::zahl);
    if (f.gelesen())
        return skriptzahl(f.wert());
    // An empty box adds no error and gives "".
    if (!f.leer())
        fehler.emplace_back(t, f.meldung());
    return QString();
}

// The message of the box that comes first on the tab, top to bottom and
// left to right; "" when every box reads.
QString ersterZeilenfehler(const Zeilenfehler& fehler, const QWidget* fenster)
{
    // Returns "" when fehler is empty, since meldung stays unset.
    const QLineEdit* erster = nullptr;
    QString meldung;
    QPoint ort;
    for (const auto& [box, text] : fehler) {
        // Positions are mapped into fenster's coordinates so boxes on different parents compare;
        // each box must lie inside fenster.
        const QPoint p = box->mapTo(fenster, QPoint(0, 0));
        // Smaller y wins; on the same y the smaller x wins, so the topmost-leftmost failing box is
        // reported.
        if (!erster || p.y() < ort.y() || (p.y() == ort.y() && p.x() < ort.x())) {
            erster = box;
            meldung = text;
            ort = p;
        }
    }
    return meldung;
}

// A box's value while it is being typed (a preview follows it): the value
// where the text reads whole, else the leading number of the text (0 where
// it has none).
double stillerWert(const QString& text)
{
    return feldzahl(QString(), text, politik::fuehrendeZahl).wert();
}

QString chk(const QCheckBox* c)
{
    // The leading blank puts " 1" or " 0" after each comma in a refresh line.
    return c->isChecked() ? QStringLiteral(" 1") : QStringLiteral(" 0");
}

QString pct(const QScrollBar* h)
{
    // The bar's 0–100 value as skriptanteil formats it for the script.
    return skriptanteil(h->value());
}

int farbwert(const QLineEdit* t)
{
    // Rounded, then clamped into 0–255: a box reading 300 paints 255, one reading -4 paints 0.
    const double v = std::round(stillerWert(t->text()));
    return v < 0 ? 0 : v > 255 ? 255 : int(v);
}

} // namespace

void baukastenDateiwahlSetzen(Baukastendateiwahl wahl)
{
    // Replaces the hook for every later dateiWaehlen of every window.
    dateiwahl() = std::move(wahl);
}

// Cuts the file name at its first dot, so "C:/w/a.b.txt" with ".wrs" gives "C:/w/a.wrs"; a name
// without '/' gives only name plus ending, without the "." folder QFileInfo reports for it.
QString endungErsetzen(const QString& pfad, const QString& endung)
{
    const QFileInfo info(pfad);
    QString name = info.fileName();
    const int punkt = name.indexOf(QLatin1Char('.'));
    if (punkt >= 0)
        name.truncate(punkt);
    const QString ordner = info.path();
    return (pfad.contains(QLatin1Char('/')) ? ordner + QLatin1Char('/') : QString()) + name + endung;
}

// Construction order matters: aufbauen fills texte_ before alsZahlfeld names the boxes, the size
// is set before anordnen lays out, and the defaults load last.
baukasten::baukasten(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("baukasten"));
    setWindowTitle(QStringLiteral(" 3D-Geometrie-Baukasten"));
    QFont schrift = font();
    schrift.setPointSize(8);
    setFont(schrift);
    // While laedt_ is set, DoColor only updates the chooser boxes and leaves the group colour
    // boxes alone.
    laedt_ = true;
    aufbauen();
    for (size_t g = 0; g < kGruppen.size(); ++g) {
        const QString gruppe = QString::fromUtf8(kGruppenNamen[g]);
        alsZahlfeld(texte_[kGruppen[g].r], gruppe + QStringLiteral(" R"));
        alsZahlfeld(texte_[kGruppen[g].g], gruppe + QStringLiteral(" G"));
        alsZahlfeld(texte_[kGruppen[g].b], gruppe + QStringLiteral(" B"));
    }
    for (const Zahlfeldname& z : kZahlfeldnamen)
        alsZahlfeld(texte_[z.n], QString::fromUtf8(z.name));
    setMinimumSize(twipsZuPixel(kBaukastenBreite), twipsZuPixel(kBaukastenHoehe));
    resize(twipsZuPixel(kBaukastenBreite), twipsZuPixel(kBaukastenHoehe));
    anordnen();
    // Runs the editor's script, still empty at this point; the result is not checked.
    modellAktualisieren();
    // A missing 3d.txt leaves the built-in defaults with no message.
    DreiDLaden(QStringLiteral("3d.txt"));
    // From here on, chooser changes are written into the colour boxes of the current tab.
    laedt_ = false;
}

// These lookups give nullptr for an unknown number, whereas the texte_[n] used inside the class
// would insert an empty entry.
QLineEdit* baukasten::text(int n) const
{
    auto it = texte_.find(n);
    return it == texte_.end() ? nullptr : it->second;
}
QCheckBox* baukasten::check(int n) const
{
    auto it = checks_.find(n);
    return it == checks_.end() ? nullptr : it->second;
}
QScrollBar* baukasten::hscroll(int n) const
{
    auto it = scrolls_.find(n);
    return it == scrolls_.end() ? nullptr : it->second;
}
QLabel* baukasten::label(int n) const
{
    auto it = labels_.find(n);
    return it == labels_.end() ? nullptr : it->second;
}
QWidget* baukasten::picture(int n) const
{
    auto it = bilder_.find(n);
    return it == bilder_.end() ? nullptr : it->second;
}
QPushButton* baukasten::command(int n) const
{
    auto it = knoepfe_.find(n);
    return it == knoepfe_.end() ? nullptr : it->second;
}
QTabWidget* baukasten::sstab(int n) const
{
    auto it = tabs_.find(n);
    return it == tabs_.end() ? nullptr : it->second;
}

// Creates every widget, registers it in its map under its number and connects the reactions.
// Positions and sizes are the twips values steuerelement and twipsRechteck take.
void baukasten::aufbauen()
{
    // The object name is the type word followed by ganzText(n), the form the widgets are found by.
    auto name = [](const char* art, int n) { return (QString::fromLatin1(art) + ganzText(n)).toUtf8(); };
    // A later box with the same number would replace the map entry; a box starts with "0" unless
    // wert is given.
    auto box = [&](QWidget* e, int n, int x, int y, int b = 495, const QString& wert = QStringLiteral("0")) {
        auto* t = steuerelement<QLineEdit>(e, name("Text", n).constData(), x, y, b, 285);
        t->setText(wert);
        texte_[n] = t;
        return t;
    };
    // Labels made here are not registered; they sit 30 lower and 255 high against the 285 of a box
    // on the same y.
    auto beschriftung = [&](QWidget* e, const QString& text, int x, int y, int b) {
        auto* l = new QLabel(text, e);
        twipsRechteck(l, x, y + 30, b, 255);
        return l;
    };
    // Check boxes start unchecked unless an is given.
    auto haken = [&](QWidget* e, int n, const QString& text, int x, int y, int b, bool an = false) {
        auto* c = steuerelement<QCheckBox>(e, name("Check", n).constData(), x, y, b, 285);
        c->setText(text);
        c->setChecked(an);
        checks_[n] = c;
        return c;
    };
    // The bar's start value is set after its range, so it is limited to that range.
    auto leiste = [&](QWidget* e, int n, int x, int y, int b, int von, int bis, int wert) {
        auto* h = steuerelement<QScrollBar>(e, name("HScroll", n).constData(), x, y, b, 255, Qt::Horizontal);
        h->setRange(von, bis);
        h->setValue(wert);
        scrolls_[n] = h;
        return h;
    };
    // Numbered labels, unlike beschriftung, are registered in labels_ so reactions can rewrite
    // them.
    auto marke = [&](QWidget* e, int n, const QString& text, int x, int y, int b) {
        auto* l = steuerelement<QLabel>(e, name("Label", n).constData(), x, y + 30, b, 255);
        l->setText(text);
        labels_[n] = l;
        return l;
    };
    // Buttons are 345 high unless h is given.
    auto knopf = [&](QWidget* e, int n, const QString& text, int x, int y, int b, int h = 345) {
        auto* k = steuerelement<QPushButton>(e, name("Command", n).constData(), x, y, b, h);
        k->setText(text);
        knoepfe_[n] = k;
        return k;
    };
    // A framed QFrame whose Window palette colour is the preview; autoFillBackground makes
    // setPalette show it.
    auto vorschau = [&](QWidget* e, int n, int x, int y, int b = 375, int h = 285) {
        auto* p = steuerelement<QFrame>(e, name("Picture", n).constData(), x, y, b, h);
        p->setFrameShape(QFrame::Box);
        p->setAutoFillBackground(true);
        bilder_[n] = p;
        return p;
    };
    // One colour row: R, G and B labels 150 wide with boxes 450 wide at x+150, x+810 and x+1470,
    // and the preview at x+2010.
    auto farben = [&](QWidget* e, int gruppe, int x, int y) {
        const Farbgruppe& g = kGruppen[size_t(gruppe)];
        beschriftung(e, QStringLiteral("R"), x, y, 150);
        box(e, g.r, x + 150, y, 450);
        beschriftung(e, QStringLiteral("G"), x + 660, y, 150);
        box(e, g.g, x + 810, y, 450);
        beschriftung(e, QStringLiteral("B"), x + 1320, y, 150);
        box(e, g.b, x + 1470, y, 450);
        vorschau(e, g.bild, x + 2010, y);
    };
    // Boxes sit at x+lb, x+lb+555 and x+lb+1110; lb 0 with an empty text leaves an empty
    // zero-width label.
    auto tripel = [&](QWidget* e, const QString& text, int a, int b, int c, int x, int y, int lb = 600) {
        beschriftung(e, text, x, y, lb);
        box(e, a, x + lb, y);
        box(e, b, x + lb + 555, y);
        box(e, c, x + lb + 1110, y);
    };
    // Each page gets one colour row; DoColor reads the current page of tabs_ 2, 3 and 4, so page
    // order here must match its switch.
    auto unterTabs = [&](QWidget* e, int n, int x, int y, std::initializer_list<std::pair<const char*, int>> seiten) {
        auto* t = steuerelement<QTabWidget>(e, name("SSTab", n).constData(), x, y, 2750, 870);
        for (const auto& [titel, gruppe] : seiten) {
            auto* s = new QWidget;
            farben(s, gruppe, 60, 60);
            t->addTab(s, QString::fromUtf8(titel));
        }
        tabs_[n] = t;
        return t;
    };

    // Behind the view and the script: the splitter strip.
    picture19_ = new QWidget(this);
    picture19_->setObjectName(QStringLiteral("Picture19"));
    picture19_->setCursor(Qt::SplitHCursor);
    // Mouse moves on the strip reach eventFilter, where a left-button drag moves the split.
    picture19_->installEventFilter(this);

    picture3_ = new QWidget(this);
    picture3_->setObjectName(QStringLiteral("Picture3"));
    // The view starts with an empty scene until VRMLAnzeige sets one.
    ansicht_ = new vrml::VrmlAnsicht(vrml::Szene{}, picture3_);
    ansicht_->setObjectName(QStringLiteral("WebBrowser1"));
    ansicht_->setContextMenuPolicy(Qt::CustomContextMenu);
    // The right-click menu lists the view's viewpoints with the current one checked; picking one
    // calls blickpunktWaehlen, and no menu opens when there are none.
    connect(ansicht_, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        QMenu menue(this);
        const QStringList blicke = ansicht_->blickpunkte();
        for (int i = 0; i < blicke.size(); ++i) {
            QAction* a = menue.addAction(blicke[i]);
            a->setCheckable(true);
            a->setChecked(i == ansicht_->blickpunkt());
            connect(a, &QAction::triggered, this, [this, i] { ansicht_->blickpunktWaehlen(i); });
        }
        if (!blicke.isEmpty())
            menue.exec(ansicht_->mapToGlobal(p));
    });
    // Lies over the bottom of the view and stays hidden until a scene fails to read.
    meldung_ = new QLabel(picture3_);
    meldung_->setObjectName(QStringLiteral("Meldung"));
    meldung_->setStyleSheet(QStringLiteral("background: #ffffe0; color: #800000;"));
    meldung_->hide();

    auto* scriptLabel = new QLabel(QStringLiteral("Script:"), this);
    scriptLabel->setObjectName(QStringLiteral("LabelScript"));
    text4_ = new QPlainTextEdit(this);
    text4_->setObjectName(QStringLiteral("Text4"));
    QFont mono(QStringLiteral("Courier New"));
    mono.setStyleHint(QFont::Monospace);
    mono.setPointSize(9);
    text4_->setFont(mono);
    text4_->setLineWrapMode(QPlainTextEdit::NoWrap);

    // Holds the tabs, the colour chooser and the buttons; anordnen places it below the view and
    // the script.
    unten_ = new QWidget(this);
    unten_->setObjectName(QStringLiteral("Unten"));
    QWidget* u = unten_;

    // The tabs.
    auto* sstab1 = steuerelement<QTabWidget>(u, "SSTab1", 0, 0, 8250, 2925);
    // Registered as tab 1; DoColor reads its current page.
    tabs_[1] = sstab1;
    auto seite = [&](const char* titel) {
        auto* s = new QWidget;
        sstab1->addTab(s, QString::fromUtf8(titel));
        return s;
    };
    // Row positions 360 apart; ZL is the row of the line field.
    constexpr int Z0 = 60, Z1 = 420, Z2 = 780, Z3 = 1140, Z4 = 1500, ZL = 2040;
    // Gives a tab its line field and its Refresh and Übernehmen buttons from kZeilen[tab], bound
    // to refresh(tab) and uebernehmen(tab).
    auto zeilenfeld = [&](QWidget* s, int tab) {
        const Tabzeile& z = kZeilen[size_t(tab)];
        box(s, z.feld, 60, ZL, 5900, QString::fromUtf8(z.muster));
        knopf(s, z.refresh, QStringLiteral("Refresh"), 6020, ZL - 30, 900);
        knopf(s, z.uebernehmen, QString::fromUtf8("Übernehmen"), 6980, ZL - 30, 1140);
        connect(knoepfe_[z.refresh], &QPushButton::clicked, this, [this, tab] { refresh(tab); });
        connect(knoepfe_[z.uebernehmen], &QPushButton::clicked, this, [this, tab] { uebernehmen(tab); });
    };

    {   // KS
        QWidget* s = seite("KS");
        beschriftung(s, QStringLiteral("Farbe:"), 60, Z0, 700);
        farben(s, 0, 760, Z0);
        beschriftung(s, QStringLiteral("Transparenz:"), 60, Z1, 1100);
        // Bar 8 is the KS transparency, 0–100, start 80; label 6 shows it as a percentage.
        leiste(s, 8, 1200, Z1, 1800, 0, 100, 80);
        marke(s, 6, QStringLiteral("80%"), 3060, Z1, 600);
        beschriftung(s, QString::fromUtf8("Größe:"), 60, Z2, 1100);
        // Bar 9 is the KS size, 3–30, start 6; label 9 shows the range, and ksFuellen and ganzesKs
        // take their bound from it.
        leiste(s, 9, 1200, Z2, 1800, 3, 30, 6);
        marke(s, 9, QStringLiteral("-6 bis 6"), 3060, Z2, 1000);
        auto* f1 = steuerelement<QGroupBox>(s, "FrameKsFlaechen", 4150, 0, 1950, 1300);
        f1->setTitle(QString::fromUtf8("KS Flächen"));
        haken(f1, 6, QStringLiteral("x-y_Ebene"), 120, 270, 1750, true);
        haken(f1, 2, QStringLiteral("x-z-Ebene"), 120, 600, 1750);
        haken(f1, 7, QStringLiteral("y-z-Ebene"), 120, 930, 1750);
        auto* f2 = steuerelement<QGroupBox>(s, "FrameKsRaster", 6150, 0, 1950, 1300);
        f2->setTitle(QStringLiteral("KS Raster"));
        haken(f2, 8, QStringLiteral("x-y-Ebene"), 120, 270, 1750, true);
        haken(f2, 9, QStringLiteral("x-z-Ebene"), 120, 600, 1750);
        haken(f2, 10, QStringLiteral("y-z-Ebene"), 120, 930, 1750);
        zeilenfeld(s, 0);
    }
    {   // Punkt
        QWidget* s = seite("Punkt");
        tripel(s, QStringLiteral("P ="), 1, 2, 3, 60, Z0, 450);
        beschriftung(s, QStringLiteral("Länge der Hilslinien:"), 60, Z1, 1900);
        box(s, 38, 1960, Z1, 600, QStringLiteral("0,5"));
        haken(s, 1, QStringLiteral("Stütze zeichnen"), 60, Z2, 2400);
        beschriftung(s, QStringLiteral("Farbe:"), 3000, Z0, 700);
        farben(s, 1, 3700, Z0);
        zeilenfeld(s, 1);
    }
    {   // Strecke
        QWidget* s = seite("Strecke");
        beschriftung(s, QStringLiteral("Anfangspunkt"), 60, Z0, 1300);
        tripel(s, QString(), 9, 10, 11, 1360, Z0, 0);
        beschriftung(s, QStringLiteral("Endpunkt"), 60, Z1, 1300);
        tripel(s, QString(), 12, 13, 14, 1360, Z1, 0);
        haken(s, 12, QStringLiteral("Stütze zeichnen"), 60, Z2, 2400);
        haken(s, 13, QString::fromUtf8("Stützfläche zeichnen"), 60, Z3, 2400);
        beschriftung(s, QStringLiteral("Farbe:"), 3300, Z0, 700);
        farben(s, 2, 4000, Z0);
        zeilenfeld(s, 2);
    }
    {   // Fläche
        QWidget* s = seite("Fläche");
        const char* ecken[4] = {"A", "B", "C", "D"};
        for (int i = 0; i < 4; ++i)
            tripel(s, QString::fromLatin1(ecken[i]), 16 + 3 * i, 17 + 3 * i, 18 + 3 * i, 60, Z0 + 360 * i, 300);
        // Sub-tabs 0 and 1 use colour groups 3 and 4, so DoColor takes the Rand page for group 4.
        unterTabs(s, 2, 2200, Z0, {{"Fläche", 3}, {"Rand", 4}});
        beschriftung(s, QStringLiteral("Transparenz:"), 2200, Z3 - 150, 1100);
        leiste(s, 4, 2200, Z3 + 150, 1900, 0, 100, 80);
        marke(s, 11, QStringLiteral("80%"), 4200, Z3 + 150, 600);
        haken(s, 11, QStringLiteral("Umrandung"), 5200, Z0, 2000, true);
        haken(s, 18, QStringLiteral("Stütze"), 5200, Z1, 2000);
        haken(s, 3, QString::fromUtf8("Stützfläche"), 5200, Z2, 2000);
        zeilenfeld(s, 3);
    }
    {   // Vektor
        QWidget* s = seite("Vektor");
        beschriftung(s, QStringLiteral("Angriffspunkt"), 60, Z0, 1300);
        tripel(s, QString(), 32, 33, 34, 1360, Z0, 0);
        beschriftung(s, QStringLiteral("Vektor"), 60, Z1, 1300);
        tripel(s, QString(), 35, 36, 37, 1360, Z1, 0);
        haken(s, 14, QStringLiteral("Stütze zeichnen"), 60, Z2, 2400);
        haken(s, 15, QString::fromUtf8("Stützfläche zeichnen"), 60, Z3, 2400);
        beschriftung(s, QStringLiteral("Farbe:"), 3300, Z0, 700);
        farben(s, 5, 4000, Z0);
        zeilenfeld(s, 4);
    }
    {   // Gerade
        QWidget* s = seite("Gerade");
        tripel(s, QStringLiteral("g:"), 82, 83, 84, 60, Z0, 400);
        tripel(s, QStringLiteral("+ t"), 81, 86, 87, 60, Z1, 400);
        beschriftung(s, QStringLiteral("tmin"), 60, Z2, 400);
        box(s, 89, 460, Z2, 600);
        beschriftung(s, QStringLiteral("tmax"), 1160, Z2, 450);
        box(s, 90, 1610, Z2, 600);
        knopf(s, 27, QString::fromUtf8("KS füllen"), 2300, Z2 - 30, 1000);
        // Bar 6 spans 0–10000 starting at 5000; its reaction turns that into t from -50 to 50 in
        // steps of 0.01, starting at 0.
        leiste(s, 6, 60, Z3, 2000, 0, 10000, 5000);
        beschriftung(s, QStringLiteral("t ="), 2120, Z3, 300);
        box(s, 88, 2420, Z3, 600);
        beschriftung(s, QStringLiteral("="), 3080, Z3, 150);
        // Boxes 91–93 start empty and only show the point the bar computes.
        box(s, 91, 3230, Z3, 700, QString());
        box(s, 92, 3990, Z3, 700, QString());
        box(s, 93, 4750, Z3, 700, QString());
        // These boxes show computed values only and take no typing.
        for (int n : {88, 91, 92, 93})
            texte_[n]->setReadOnly(true);
        haken(s, 17, QStringLiteral("Stütze zeichnen"), 60, Z4, 2200);
        haken(s, 16, QString::fromUtf8("Stützfläche zeichnen"), 2300, Z4, 2400);
        auto* fr = steuerelement<QGroupBox>(s, "FrameGeradeFarben", 5400, 0, 2600, 700);
        fr->setTitle(QStringLiteral("Farben"));
        farben(fr, 6, 60, 300);
        zeilenfeld(s, 5);
    }
    {   // Ebene
        QWidget* s = seite("Ebene");
        beschriftung(s, QStringLiteral("Hessesche Normalform"), 60, Z0, 2400);
        box(s, 68, 60, Z1, 495);
        beschriftung(s, QStringLiteral("x +"), 580, Z1, 350);
        box(s, 67, 930, Z1, 495);
        beschriftung(s, QStringLiteral("y +"), 1450, Z1, 350);
        box(s, 66, 1800, Z1, 495);
        beschriftung(s, QStringLiteral("z +"), 2320, Z1, 350);
        box(s, 65, 2670, Z1, 495);
        beschriftung(s, QStringLiteral("= 0"), 3190, Z1, 400);
        beschriftung(s, QStringLiteral("Randpunkte"), 60, Z2, 1200);
        const int paare[4][2] = {{70, 71}, {73, 74}, {76, 77}, {79, 80}};
        // The four corners start at ±6, the range bar 9 starts with.
        const char* werte[4][2] = {{"-6", "-6"}, {"-6", "6"}, {"6", "-6"}, {"6", "6"}};
        for (int i = 0; i < 4; ++i) {
            const int x = 60 + (i % 2) * 1800, y = (i < 2 ? Z3 : Z4);
            box(s, paare[i][0], x, y, 700, QString::fromLatin1(werte[i][0]));
            box(s, paare[i][1], x + 760, y, 700, QString::fromLatin1(werte[i][1]));
        }
        // Sub-tabs 0 and 1 use colour groups 7 and 8.
        unterTabs(s, 3, 3600, Z0, {{"Fläche", 7}, {"Rand", 8}});
        beschriftung(s, QStringLiteral("Transparenz:"), 3600, Z3 - 150, 1100);
        leiste(s, 5, 3600, Z3 + 150, 1500, 0, 100, 80);
        marke(s, 23, QStringLiteral("80%"), 5150, Z3 + 150, 550);
        haken(s, 4, QStringLiteral("Umrandung"), 6380, Z0, 1650);
        haken(s, 5, QStringLiteral("Stütze "), 6380, Z1, 1650);
        haken(s, 20, QString::fromUtf8("Stützfläche"), 6380, Z2, 1650);
        knopf(s, 28, QStringLiteral("ganzes KS"), 5750, Z3 + 90, 1100);
        knopf(s, 25, QStringLiteral("Gleichungen"), 6900, Z3 + 90, 1150);
        zeilenfeld(s, 6);
    }
    {   // Text
        QWidget* s = seite("Text");
        tripel(s, QStringLiteral("Position"), 29, 30, 57, 60, Z0, 900);
        beschriftung(s, QStringLiteral("Text:"), 60, Z1, 900);
        // The text of a Text object, put between quotes by refresh as typed.
        box(s, 28, 960, Z1, 3000, QString());
        beschriftung(s, QString::fromUtf8("Schriftgröße:"), 60, Z2, 1300);
        box(s, 58, 1360, Z2, 600, QStringLiteral("12"));
        auto* fr = steuerelement<QGroupBox>(s, "FrameTextFarben", 4300, 0, 2700, 700);
        fr->setTitle(QStringLiteral("Farben"));
        farben(fr, 9, 60, 300);
        zeilenfeld(s, 7);
    }
    {   // Globaleinstellungen
        QWidget* s = seite("Globaleinstellungen");
        beschriftung(s, QStringLiteral("Faktor:"), 60, Z0, 800);
        box(s, 94, 860, Z0, 600, QStringLiteral("0,2"));
        // Three pages for groups 10, 11 and 12; DoColor clamps the page index into 0–2.
        unterTabs(s, 4, 60, Z1, {{"Fläche", 10}, {"Rand", 11}, {"Stütze", 12}});
        auto* fr = steuerelement<QGroupBox>(s, "FrameStuetzflaechen", 3000, 0, 3000, 1300);
        fr->setTitle(QString::fromUtf8("Stützflächen"));
        // Bar 7 is the support-face transparency; modellAktualisieren reads it back from label
        // 33's text.
        leiste(fr, 7, 120, 300, 2000, 0, 100, 80);
        marke(fr, 33, QStringLiteral("80%"), 2200, 300, 600);
        haken(fr, 19, QStringLiteral("Umrandung"), 120, 700, 2000, true);
        zeilenfeld(s, 8);
    }

    // The colour chooser.
    auto* frame1 = steuerelement<QGroupBox>(u, "Frame1", 8330, 0, 1750, 1900);
    // The colour chooser: bars 1–3 span 0–255, boxes 42–44 show their values and preview 7 shows
    // the mix.
    frame1->setTitle(QStringLiteral("Farbwahl"));
    const char* kanaele[3] = {"Rot", "Grün", "Blau"};
    for (int i = 0; i < 3; ++i) {
        const int y = 270 + 360 * i;
        beschriftung(frame1, QString::fromUtf8(kanaele[i]), 60, y, 400);
        leiste(frame1, 1 + i, 450, y, 850, 0, 255, 0);
        box(frame1, 42 + i, 1330, y, 380);
    }
    vorschau(frame1, 7, 60, 1380, 1630, 400);
    // Placed on the window itself, above the script, by anordnen; modellAktualisieren passes its
    // state as e.gruppe.
    haken(this, 21, QString::fromUtf8("Berührungssensor für Drehung"), 0, 0, 3200, true);

    // The buttons.
    struct K {
        int n;
        const char* text;
    };
    // Seven buttons stacked 420 apart, each 375 high.
    int y = 0;
    for (const K& k : {K{3, "Modell aktuallisieren"}, K{4, "Modell im Browser anzeigen"},
                       K{18, "Grafik als VRML-Datei speichern"}, K{15, "Script speichern "}, K{16, "Script laden"},
                       K{26, "Einstellungen speichern"}, K{17, "Schließen"}}) {
        knopf(u, k.n, QString::fromUtf8(k.text), 10150, y, 2500, 375);
        y += 420;
    }

    // Reactions.
    for (size_t g = 0; g < kGruppen.size(); ++g)
        for (int n : {kGruppen[g].r, kGruppen[g].g, kGruppen[g].b})
            connect(texte_[n], &QLineEdit::textChanged, this, [this, g] {
                // Any colour box repaints its group's preview; a box of the KS group (0) also
                // rebuilds the KS line.
                farbgruppeMalen(int(g));
                if (g == 0)
                    ksZeileBauen();
            });
    // Any chooser bar updates the chooser preview and boxes and, outside loading, the colour boxes
    // of the current tab.
    for (int n : {1, 2, 3})
        connect(scrolls_[n], &QScrollBar::valueChanged, this, [this] { DoColor(); });
    // Each of the four transparency bars writes its value plus '%' into its label; only bar 8
    // belongs to the KS line.
    for (auto [leisteN, markeN] : {std::pair{8, 6}, std::pair{4, 11}, std::pair{5, 23}, std::pair{7, 33}})
        connect(scrolls_[leisteN], &QScrollBar::valueChanged, this, [this, leisteN = leisteN, markeN = markeN](int v) {
            labels_[markeN]->setText(ganzText(v) + QLatin1Char('%'));
            if (leisteN == 8)
                ksZeileBauen();
        });
    // Shows the symmetric range: value 6 gives "-6 bis 6".
    connect(scrolls_[9], &QScrollBar::valueChanged, this, [this](int v) {
        labels_[9]->setText(ganzText(-v) + QStringLiteral(" bis ") + ganzText(v));
        ksZeileBauen();
    });
    for (int n : {6, 2, 7, 8, 9, 10})
        connect(checks_[n], &QCheckBox::toggled, this, [this] { ksZeileBauen(); });
    // Example: v = 5150 gives t = 1.5; with g = (1, 2, 0) and direction (2, 0, 1) the boxes show
    // 4.00, 2.00 and 1.50.
    connect(scrolls_[6], &QScrollBar::valueChanged, this, [this](int v) {
        // The bar's grid value, and the point P + t·r computed from the
        // typed boxes: a coordinate that cancels but for its rounding is 0.
        const Rechenwert t = Rechenwert::eingabe((v - 5000) / 100.0);
        // The shown t and the three coordinates all use two decimals.
        const Ergebnismuster form = Ergebnismuster::muster("0.00");
        texte_[88]->setText(ergebnisText(t, form).gezeigt);
        // Point boxes, direction boxes and result boxes, one per coordinate.
        const int p[3] = {82, 83, 84}, r[3] = {81, 86, 87}, z[3] = {91, 92, 93};
        for (int i = 0; i < 3; ++i)
            ergebnisSetzen(texte_[z[i]],
                           Rechenwert::eingabe(stillerWert(ergebnisLesen(texte_[p[i]]))) +
                               t * Rechenwert::eingabe(stillerWert(ergebnisLesen(texte_[r[i]]))),
                           form);
    });
    connect(knoepfe_[27], &QPushButton::clicked, this, [this] { ksFuellen(); });
    connect(knoepfe_[28], &QPushButton::clicked, this, [this] { ganzesKs(); });
    // Opens the window registered as "Form87".
    connect(knoepfe_[25], &QPushButton::clicked, this,
            [] { Fensterregister::instanz().zeigen(QStringLiteral("Form87")); });
    connect(knoepfe_[3], &QPushButton::clicked, this, [this] { modellAktualisieren(); });
    connect(knoepfe_[4], &QPushButton::clicked, this, [this] { imBrowserAnzeigen(); });
    connect(knoepfe_[18], &QPushButton::clicked, this, [this] { vrmlSpeichern(); });
    connect(knoepfe_[15], &QPushButton::clicked, this, [this] { scriptSpeichern(); });
    connect(knoepfe_[16], &QPushButton::clicked, this, [this] { scriptLaden(); });
    connect(knoepfe_[26], &QPushButton::clicked, this, [this] { einstellungenSpeichern(); });
    connect(knoepfe_[17], &QPushButton::clicked, this, [this] { fensterSchliessen(this); });

    // The boxes got their texts before their reactions were connected, so previews and the KS line
    // are painted once here.
    for (size_t g = 0; g < kGruppen.size(); ++g)
        farbgruppeMalen(int(g));
    // laedt_ is set during construction, so this only fills boxes 42–44 from the bars.
    DoColor();
    ksZeileBauen();
}

// Lays out in twips from the current size: view on the left up to teilung_, script on the right,
// bottom panel 2985 high below both.
void baukasten::anordnen()
{
    // Never below the minimum size, even when the window reports smaller.
    const int w = std::max(kBaukastenBreite, pixelZuTwips(width())), h = std::max(kBaukastenHoehe, pixelZuTwips(height()));
    // Top of the bottom area, 3105 above the bottom edge.
    const int oben = h - 3105;
    // Keeps the split at least 1500 from each side; w is at least 12780, so the bounds never cross
    // (1500 to 11280 at the minimum width).
    teilung_ = std::clamp(teilung_, 1500, w - 1500);
    twipsRechteck(picture19_, 0, 0, w, oben + 60);
    // The view ends 140 left of the split, which leaves room for the strip between it and the
    // script.
    twipsRechteck(picture3_, 60, 60, teilung_ - 200, oben - 60);
    ansicht_->setGeometry(0, 0, picture3_->width(), picture3_->height());
    meldung_->setGeometry(0, picture3_->height() - meldung_->sizeHint().height(), picture3_->width(),
                          meldung_->sizeHint().height());
    if (QWidget* l = findChild<QLabel*>(QStringLiteral("LabelScript")))
        twipsRechteck(l, teilung_ + 75, 0, 1000, 255);
    // The check box is right-aligned 3400 from the edge but never left of teilung_+1100, past the
    // "Script:" label.
    twipsRechteck(checks_[21], std::max(teilung_ + 1100, w - 3400), 0, 3200, 255);
    // The script editor keeps a width of at least 600.
    twipsRechteck(text4_, teilung_ + 75, 255, std::max(600, w - (teilung_ + 75) - 150), oben - 195);
    twipsRechteck(unten_, 60, oben + 120, w - 60, 2985);
}

void baukasten::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    anordnen();
}

// Dragging with the left button on the strip moves the split to the mouse's x; the strip sits at
// the window's origin, so its x is the window's x.
bool baukasten::eventFilter(QObject* o, QEvent* e)
{
    if (o == picture19_ && e->type() == QEvent::MouseMove) {
        auto* m = static_cast<QMouseEvent*>(e);
        if (m->buttons() & Qt::LeftButton) {
            // The position is in pixels, while teilung_ is kept in twips.
            teilung_ = pixelZuTwips(m->position().x());
            anordnen();
        }
    }
    // Every event is still passed on.
    return QWidget::eventFilter(o, e);
}

// Paints a group's preview from its three boxes as they are being typed, through farbwert's
// leniency and clamping.
void baukasten::farbgruppeMalen(int gruppe)
{
    const Farbgruppe& g = kGruppen[size_t(gruppe)];
    QWidget* p = bilder_[g.bild];
    QPalette pal = p->palette();
    // A box being typed still paints with its leading number, clamped into 0–255.
    pal.setColor(QPalette::Window, QColor(farbwert(texte_[g.r]), farbwert(texte_[g.g]), farbwert(texte_[g.b])));
    p->setPalette(pal);
}

// Writes box 8 in kZeilen's KS order: colour, bar 8 as skriptanteil, bar 9's whole number, then
// checks 6, 2, 7 (faces) and 8, 9, 10 (grids) as 1 or 0.
void baukasten::ksZeileBauen()
{
    // Plain "1" or "0" here, without the leading blank chk gives.
    auto n = [this](int c) { return checks_[c]->isChecked() ? QStringLiteral("1") : QStringLiteral("0"); };
    // The line follows the boxes and bars as they change; a colour box that
    // holds no number stands as typed (Refresh names it).
    auto farbe = [this](int b) {
        Zeilenfehler fehler;
        const QString z = zeilenzahl(texte_[b], false, fehler);
        // The local error list is discarded; a box that holds no number only decides whether the
        // raw text is used.
        return fehler.empty() ? z : ergebnisLesen(texte_[b]);
    };
    texte_[8]->setText(QStringLiteral("KS rgb(") + farbe(39) + QLatin1Char(',') + farbe(40) +
                       QLatin1Char(',') + farbe(41) + QStringLiteral("), ") + pct(scrolls_[8]) +
                       QStringLiteral(" , ") + ganzText(scrolls_[9]->value()) + QStringLiteral(" , ") + n(6) +
                       QStringLiteral(" , ") + n(2) + QStringLiteral(" , ") + n(7) + QStringLiteral(" , ") + n(8) +
                       QStringLiteral(" , ") + n(9) + QStringLiteral(" , ") + n(10));
}

// Copies the chooser bars into preview 7 and boxes 42–44, then, outside loading, into the colour
// boxes of the group of the current tab and sub-tab.
void baukasten::DoColor()
{
    const int r = scrolls_[1]->value(), g = scrolls_[2]->value(), b = scrolls_[3]->value();
    QPalette pal = bilder_[7]->palette();
    pal.setColor(QPalette::Window, QColor(r, g, b));
    bilder_[7]->setPalette(pal);
    // The whole bar value as ergebnisText shows it in plain form.
    const auto wert = [](int w) { return ergebnisText(Rechenwert::exakt(w), Ergebnismuster::schlicht()).gezeigt; };
    const QString wr = wert(r), wg = wert(g), wb = wert(b);
    texte_[42]->setText(wr);
    texte_[43]->setText(wg);
    texte_[44]->setText(wb);
    // Must come after boxes 42–44 are filled, so loading still shows the chooser's values.
    if (laedt_)
        return;
    int gruppe = -1;
    switch (tabs_[1]->currentIndex()) {
    case 0: gruppe = 0; break;
    case 1: gruppe = 1; break;
    case 2: gruppe = 2; break;
    // Example: the Fläche tab with its Rand page (index 1) gives group 4, boxes 110, 109 and 108.
    case 3: gruppe = tabs_[2]->currentIndex() == 1 ? 4 : 3; break;
    case 4: gruppe = 5; break;
    case 5: gruppe = 6; break;
    case 6: gruppe = tabs_[3]->currentIndex() == 1 ? 8 : 7; break;
    case 7: gruppe = 9; break;
    case 8: gruppe = 10 + std::clamp(tabs_[4]->currentIndex(), 0, 2); break;
    // No page selected (-1) leaves the group boxes untouched.
    default: return;
    }
    // Setting these boxes fires their textChanged reactions, repainting the preview and, for group
    // 0, the KS line.
    const Farbgruppe& fg = kGruppen[size_t(gruppe)];
    texte_[fg.r]->setText(wr);
    texte_[fg.g]->setText(wg);
    texte_[fg.b]->setText(wb);
}

// Rebuilds the line field of one tab from its widgets. Every box is read before the error check,
// so fehler holds all failing boxes.
void baukasten::refresh(int tab)
{
    // Every number box of the object is read whole; the first on the tab
    // that holds no number is named and the line stays as it was.
    Zeilenfehler fehler;
    // T takes the text as typed, Z a number box with its commas kept, P with commas as points, S
    // through zahlStr with its leading blank.
    auto T = [this](int n) { return ergebnisLesen(texte_[n]); };
    auto Z = [this, &fehler](int n) { return zeilenzahl(texte_[n], false, fehler); };
    auto P = [this, &fehler](int n) { return zeilenzahl(texte_[n], true, fehler); };
    auto S = [this, &fehler](int n) { return zahlStr(texte_[n], fehler); };
    // C gives " 1" or " 0".
    auto C = [this](int n) { return chk(checks_[n]); };
    // Colour boxes use S, so a term such as "1/2" is written as its value; trenner lets the Text
    // tab put ", " between channels.
    auto rgb = [&](int gruppe, const QString& trenner = QStringLiteral(",")) {
        const Farbgruppe& g = kGruppen[size_t(gruppe)];
        return QStringLiteral("rgb(") + S(g.r) + trenner + S(g.g) + trenner + S(g.b) + QLatin1Char(')');
    };
    auto drei = [&](int a, int b, int c) {
        return QLatin1Char('(') + P(a) + QLatin1Char(',') + P(b) + QLatin1Char(',') + P(c) + QLatin1Char(')');
    };
    QString z;
    switch (tab) {
    // The KS line is only validated here; ksZeileBauen writes it, since it also keeps the line
    // current as the widgets change.
    case 0:
        for (int n : {39, 40, 41})
            Z(n);
        if (!fehler.empty()) {
            melden(ersterZeilenfehler(fehler, this));
            return;
        }
        ksZeileBauen();
        return;
    case 1:
        z = QStringLiteral("Punkt") + drei(1, 2, 3) + QLatin1Char(',') + P(38) + QLatin1Char(',') + C(1) +
            QLatin1Char(',') + rgb(1);
        break;
    case 2:
        z = QStringLiteral("Strecke") + drei(9, 10, 11) + QLatin1Char(',') + drei(12, 13, 14) + QLatin1Char(',') +
            rgb(2) + QLatin1Char(',') + C(12) + QLatin1Char(',') + C(13);
        break;
    case 3:
        z = QString::fromUtf8("Fläche") + drei(16, 17, 18) + QLatin1Char(',') + drei(19, 20, 21) + QLatin1Char(',') +
            drei(22, 23, 24) + QLatin1Char(',') + drei(25, 26, 27) + QLatin1Char(',') + rgb(3) + QLatin1Char(',') +
            rgb(4) + QLatin1Char(',') + pct(scrolls_[4]) + QLatin1Char(',') + C(11) + QLatin1Char(',') + C(18) +
            QLatin1Char(',') + C(3);
        break;
    case 4:
        z = QStringLiteral("Vektor") + drei(32, 33, 34) + QLatin1Char(',') + drei(35, 36, 37) + QLatin1Char(',') +
            rgb(5) + QLatin1Char(',') + C(14) + QLatin1Char(',') + C(15);
        break;
    case 5:
        // This line's colour uses Z, keeping plain numbers as typed, unlike the rgb of the other
        // tabs.
        z = QStringLiteral("Gerade") + drei(82, 83, 84) + QLatin1Char(',') + drei(81, 86, 87) +
            QStringLiteral(",rgb(") + Z(72) + QLatin1Char(',') + Z(75) + QLatin1Char(',') + Z(78) +
            QStringLiteral("),") + P(89) + QLatin1Char(',') + P(90) + QLatin1Char(',') + C(17) + QLatin1Char(',') +
            C(16);
        break;
    case 6:
        z = QStringLiteral("Ebene(") + P(68) + QLatin1Char(',') + P(67) + QLatin1Char(',') + P(66) +
            QLatin1Char(',') + P(65) + QStringLiteral("),(") + P(70) + QLatin1Char(',') + P(71) +
            QStringLiteral("),(") + P(73) + QLatin1Char(',') + P(74) + QStringLiteral("),(") + P(76) +
            QLatin1Char(',') + P(77) + QStringLiteral("),(") + P(79) + QLatin1Char(',') + P(80) +
            QStringLiteral("),") + rgb(7) + QLatin1Char(',') + rgb(8) + QLatin1Char(',') + pct(scrolls_[5]) +
            QLatin1Char(',') + C(4) + QLatin1Char(',') + C(5) + QLatin1Char(',') + C(20);
        break;
    case 7:
        // The text goes between quotes exactly as typed; Z(58) is the font size.
        z = QStringLiteral("Text") + drei(29, 30, 57) + QLatin1Char(',') + rgb(9, QStringLiteral(", ")) +
            QLatin1Char(',') + Z(58) + QStringLiteral(",\"") + T(28) + QLatin1Char('"');
        break;
    case 8:
        // Group 12 (Stütze) comes first, then 10 (Fläche) and 11 (Rand).
        z = QStringLiteral("Global ") + rgb(12) + QLatin1Char(',') + rgb(10) + QLatin1Char(',') + rgb(11) +
            QLatin1Char(',') + pct(scrolls_[7]) + QLatin1Char(',') + C(19);
        break;
    default: return;
    }
    // Only the topmost-leftmost failing box is named, and the field keeps its previous line.
    if (!fehler.empty()) {
        melden(ersterZeilenfehler(fehler, this));
        return;
    }
    // On success only the tab's own line field changes; the script is untouched until uebernehmen.
    texte_[kZeilen[size_t(tab)].feld]->setText(z);
}

// Appends the tab's line field, as it currently stands, to the script as a new line and moves the
// cursor to the end.
void baukasten::uebernehmen(int tab)
{
    if (tab < 0 || tab >= int(kZeilen.size()))
        return;
    // The object starts a line of its own, also after a line typed without
    // its end.
    QString text = text4_->toPlainText();
    // An empty script gets no blank first line.
    if (!text.isEmpty() && !text.endsWith(QLatin1Char('\n')))
        text += QLatin1Char('\n');
    // The field's text is taken as it stands, without a refresh first.
    text4_->setPlainText(text + texte_[kZeilen[size_t(tab)].feld]->text() + QLatin1Char('\n'));
    text4_->moveCursor(QTextCursor::End);
}

// Sets tmin and tmax so the line g + t·u runs to the edge of the square from -s to s in x and y;
// the z boxes are not read.
void baukasten::ksFuellen()
{
    // s is bar 9's whole value, the half-size of the coordinate system.
    const Rechenwert s = Rechenwert::exakt(scrolls_[9]->value());
    double tpx = 0, tpy = 0, tux = 0, tuy = 0;
    // Any of the four boxes failing to read leaves tmin and tmax unchanged.
    if (!zahlfeldLesen(this, texte_[82], politik::leerIstNullBisUnendlich, tpx) || !zahlfeldLesen(this, texte_[83], politik::leerIstNullBisUnendlich, tpy) ||
        !zahlfeldLesen(this, texte_[81], politik::leerIstNullBisUnendlich, tux) || !zahlfeldLesen(this, texte_[86], politik::leerIstNullBisUnendlich, tuy))
        return;
    const Rechenwert px = Rechenwert::eingabe(tpx), py = Rechenwert::eingabe(tpy), ux = Rechenwert::eingabe(tux),
                     uy = Rechenwert::eingabe(tuy);
    // A direction component of 0 leaves its two parameters at 1000000, so the other axis decides.
    const Rechenwert weit = Rechenwert::exakt(1000000);
    Rechenwert tx1 = weit, tx2 = weit, ty1 = weit, ty2 = weit;
    // tx1 and tx2 are where x reaches +s and -s.
    if (!ux.istNull()) {
        tx1 = (s - px) / ux;
        tx2 = (-s - px) / ux;
    }
    if (!uy.istNull()) {
        ty1 = (s - py) / uy;
        ty2 = (-s - py) / uy;
    }
    // The parameter nearer 0 of each pair, as the values compare.
    const auto naeher = [](const Rechenwert& a, const Rechenwert& b) {
        return std::abs(a.mitte()) < std::abs(b.mitte()) ? a : b;
    };
    Rechenwert tmin, tmax;
    // Example: g = (0, 0), u = (1, 2), s = 6: tx = 6 and -6, ty = 3 and -3; the product is
    // positive, so tmax = 3 and tmin = -3, where y reaches ±6 first.
    if ((ux * uy).positiv()) {
        tmax = naeher(tx1, ty1);
        tmin = naeher(tx2, ty2);
    } else {
        tmax = naeher(tx1, ty2);
        tmin = naeher(tx2, ty1);
    }
    // With no direction at all, the range falls back to -2 to 2.
    if (ux.istNull() && uy.istNull()) {
        tmin = Rechenwert::exakt(-2);
        tmax = Rechenwert::exakt(2);
    }
    // Both shown with one to three decimals.
    ergebnisSetzen(texte_[89], tmin, Ergebnismuster::muster("##0.0##"));
    ergebnisSetzen(texte_[90], tmax, Ergebnismuster::muster("##0.0##"));
}

// Sets the four boundary corners of the plane to the KS square, going round it: for s = 6,
// (-6,-6), (-6,6), (6,6), (6,-6).
void baukasten::ganzesKs()
{
    // The bar's whole number and its negative.
    const int s = scrolls_[9]->value();
    // The whole number as ergebnisText shows it in plain form.
    const auto z = [](int v) { return ergebnisText(Rechenwert::exakt(v), Ergebnismuster::schlicht()).gezeigt; };
    texte_[70]->setText(z(-s));
    texte_[71]->setText(z(-s));
    texte_[73]->setText(z(-s));
    texte_[74]->setText(z(s));
    texte_[76]->setText(z(s));
    texte_[77]->setText(z(s));
    texte_[79]->setText(z(s));
    texte_[80]->setText(z(-s));
}

// Every message of this window goes through here with the same title.
void baukasten::melden(const QString& text)
{
    warnen(this, QString::fromUtf8(kTitel), text);
}

// Runs the script with the global settings and shows the scene; false when a box fails, the script
// fails or VRMLAnzeige rejects the scene.
bool baukasten::modellAktualisieren()
{
    // The factor and the colour of the support faces are read whole; a box
    // that holds no number is named and the model stays as it is.
    Skriptlauf e;
    // Faktor uses politik::bisUnendlich, while the three colour boxes use the policy that reads an
    // empty box as zero.
    double faktor = 0, rot = 0, gruen = 0, blau = 0;
    if (!zahlfeldLesen(this, texte_[94], politik::bisUnendlich, faktor) || !zahlfeldLesen(this, texte_[100], politik::leerIstNullBisUnendlich, rot) ||
        !zahlfeldLesen(this, texte_[99], politik::leerIstNullBisUnendlich, gruen) || !zahlfeldLesen(this, texte_[98], politik::leerIstNullBisUnendlich, blau))
        return false;
    e.faktor = faktor;
    // Clamped to ±1e9 before lround so the result fits an int.
    e.stuetze.flaeche = Farbe{int(std::lround(std::clamp(rot, -1e9, 1e9))), int(std::lround(std::clamp(gruen, -1e9, 1e9))),
                              int(std::lround(std::clamp(blau, -1e9, 1e9)))};
    // Taken from label 33's text, which bar 7's reaction keeps current.
    e.stuetze.transparenz = prozentLesen(labels_[33]->text());
    e.stuetze.umrandung = checks_[19]->isChecked() ? 1 : 0;
    // Check 21 is the "Berührungssensor für Drehung" box.
    e.gruppe = checks_[21]->isChecked();
    // The script is the editor's whole text, read at each run.
    const Skriptergebnis r = parser_.lauf(text4_->toPlainText(), e);
    if (!r.fertig) {
        melden(r.meldung);
        return false;
    }
    // The scene text from the parser is handed on to be checked, written and shown.
    return VRMLAnzeige(r.szene);
}

// The appended CRLF ends the file's last line both in tmp.wrl and in what the reader checks.
bool baukasten::VRMLAnzeige(const std::string& dateiText)
{
    const QString name = QStringLiteral("tmp.wrl");
    const std::string datei = dateiText + "\r\n";
    // The view shows the scene as the viewer reads the file. A scene it
    // cannot read is not written: the old scene stays, in the view, in
    // tmp.wrl and for "Grafik als VRML-Datei speichern".
    vrml::Leseergebnis gelesen = vrml::szeneLesen(QByteArray::fromStdString(datei));
    // The message gives the reader's line and reason, in English or German by interface language.
    if (!gelesen.ok) {
        meldung_->setText((englischeOberflaeche()
                               ? QStringLiteral("tmp.wrl is no valid VRML file (line %1: %2); the old scene stays.")
                               : QStringLiteral("tmp.wrl ist keine gültige VRML-Datei (Zeile %1: %2); die alte "
                                                "Szene bleibt."))
                              .arg(gelesen.fehler.zeile)
                              .arg(gelesen.fehler.grund));
        meldung_->show();
        // Re-running the layout places the message label from the sizeHint of its new text.
        anordnen();
        return false;
    }
    // A scene that did not reach tmp.wrl is not shown, and "Grafik als
    // VRML-Datei speichern" keeps saving the one on view.
    const Dateigrund g = dateiSchreiben(imArbeitsordner(name), datei);
    // A write failure is reported as a warning, and the message bar's state is left as it was.
    if (g != Dateigrund::Keiner) {
        melden(dateiNichtGeschriebenText(name, dateigrundText(g)));
        return false;
    }
    // Stored only after tmp.wrl is written, so vrmlSpeichern always saves the scene in the view.
    szenenText_ = dateiText;
    meldung_->hide();
    ansicht_->szeneSetzen(std::move(gelesen.szene));
    return true;
}

// Returns the chosen path, or "" when the dialog is cancelled or returns no file.
QString baukasten::dateiWaehlen(bool speichern, const QString& titel, const QString& filter)
{
    // A set hook takes the choice entirely; the dialog below is not shown.
    if (dateiwahl())
        return dateiwahl()(this, speichern, titel, filter);
    QFileDialog dlg(this);
    dlg.setWindowTitle(titel);
    dlg.setDirectory(arbeitsordner());
    dlg.setNameFilters({filter});
    dlg.setAcceptMode(speichern ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // AnyFile also lets the open dialog return a name that does not exist; scriptLaden then
    // reports the failed read.
    dlg.setFileMode(QFileDialog::AnyFile);
    // The window asks its own question for the final name.
    dlg.setOption(QFileDialog::DontConfirmOverwrite);
    // Cancelled or returning no file gives an empty string, which every caller treats as "do
    // nothing".
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return {};
    return dlg.selectedFiles().first();
}

// Asks before overwriting an existing file, then writes; false when the user declines or the write
// fails, with the failure shown.
bool baukasten::dateiSchreibenMelden(const QString& pfad, const QString& name, const std::string& bytes)
{
    // The yes/no question is asked through frageJaNein with this window as parent.
    if (!ueberschreibenErlaubt(pfad, name,
                               [this](const QString& t, const QString& text) { return frageJaNein(this, t, text); }))
        return false;
    const Dateigrund g = dateiSchreiben(pfad, bytes);
    if (g != Dateigrund::Keiner) {
        const Dateimeldung m = speichernFehlerMeldung(name, dateigrundText(g), englischeOberflaeche());
        warnen(this, m.titel, m.text);
        return false;
    }
    return true;
}

// Saves the editor text as a .wrs file in CP1252 with CRLF line ends and a final CRLF.
bool baukasten::scriptSpeichern()
{
    const QString gewaehlt = dateiWaehlen(true, QStringLiteral("Speichern unter"), QStringLiteral("*.wrs"));
    if (gewaehlt.isEmpty())
        return false;
    // The ending is always .wrs: "x.txt" is saved as "x.wrs".
    const QString pfad = endungErsetzen(gewaehlt, QStringLiteral(".wrs"));
    QString text = text4_->toPlainText();
    // A character the file has no byte for would come back as "?".
    if (const QString fremd = nichtSpeicherbareZeichen(text); !fremd.isEmpty()) {
        const bool englisch = englischeOberflaeche();
        const Dateimeldung m =
            speichernFehlerMeldung(QFileInfo(pfad).fileName(), nichtSpeicherbarGrund(fremd, englisch), englisch);
        warnen(this, m.titel, m.text);
        return false;
    }
    // Done after the CP1252 check, so only line ends change here.
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    // Returns false when any step fails or the overwrite is declined.
    return dateiSchreibenMelden(pfad, QFileInfo(pfad).fileName(), toCp1252(text) + "\r\n");
}

// Loads a .wrs script of at most 1 MiB into the editor and runs it at once; the return tells
// whether the model was shown.
bool baukasten::scriptLaden()
{
    const QString gewaehlt = dateiWaehlen(false, QString::fromUtf8("Datei öffnen"), QStringLiteral("*.wrs"));
    if (gewaehlt.isEmpty())
        return false;
    const QString pfad = endungErsetzen(gewaehlt, QStringLiteral(".wrs"));
    std::string bytes;
    // The ending is forced to .wrs, as when saving.
    const Dateigrund g = bytesLesen(pfad, kSkriptGrenze, bytes);
    if (g != Dateigrund::Keiner) {
        const Dateimeldung m = ladenFehlerMeldung(QFileInfo(pfad).fileName(), dateigrundText(g), englischeOberflaeche());
        warnen(this, m.titel, m.text);
        return false;
    }
    QString text;
    // Each line is decoded from CP1252 and ends with '\n' in the editor.
    for (const std::string& z : splitLines(bytes))
        text += fromCp1252(z) + QLatin1Char('\n');
    text4_->setPlainText(text);
    // A script that fails stays in the editor; only the model is left unchanged.
    return modellAktualisieren();
}

// Saves the scene text last shown, not a new run of the script.
bool baukasten::vrmlSpeichern()
{
    const QString gewaehlt = dateiWaehlen(true, QStringLiteral("Speichern unter"), QStringLiteral("*.wrl"));
    if (gewaehlt.isEmpty())
        return false;
    const QString pfad = endungErsetzen(gewaehlt, QStringLiteral(".wrl"));
    // The CRLF matches what VRMLAnzeige wrote to tmp.wrl.
    return dateiSchreibenMelden(pfad, QFileInfo(pfad).fileName(), szenenText_ + "\r\n");
}

// Rebuilds the model so tmp.wrl is current, then starts the external viewer program on it.
bool baukasten::imBrowserAnzeigen()
{
    // A failed model starts no viewer.
    if (!modellAktualisieren())
        return false;
    // tmp.wrl is passed as a relative name; a failed start shows betrachterFehltText.
    if (!programmStarten(QStringLiteral("vistrel"), {QStringLiteral("tmp.wrl")})) {
        melden(betrachterFehltText());
        return false;
    }
    return true;
}

// One CP1252 line per vorgaben() entry, in table order; at() throws if a number is not registered.
std::vector<std::string> baukasten::vorgabenZeilen() const
{
    std::vector<std::string> r;
    for (const Vorgabe& v : vorgaben()) {
        switch (v.art) {
        case 'S': r.push_back(toCp1252(QString::fromUtf8(v.text))); break;
        case 'T': r.push_back(toCp1252(ergebnisLesen(texte_.at(v.n)))); break;
        case 'P': r.push_back(toCp1252(punktText(texte_.at(v.n)))); break;
        // Check boxes are written as " 1 " or " 0 ".
        case 'C': r.push_back(checks_.at(v.n)->isChecked() ? " 1 " : " 0 "); break;
        // The 'H' entries: the bar's whole value between blanks, such as " 80 ".
        default: r.push_back(" " + std::to_string(scrolls_.at(v.n)->value()) + " "); break;
        }
    }
    return r;
}

// Writes the defaults to 3d.txt in the working folder, overwriting it without asking; false with a
// warning when a box holds a character CP1252 cannot store or the write fails.
bool baukasten::einstellungenSpeichern()
{
    const QString name = QStringLiteral("3d.txt");
    // A label text such as α would come back from the file as "?".
    QString alles;
    // Only 'T' and 'P' entries carry typed text; section lines, checks and bars give plain ASCII.
    for (const Vorgabe& v : vorgaben())
        if (v.art == 'T' || v.art == 'P')
            alles += ergebnisLesen(texte_.at(v.n));
    if (const QString fremd = nichtSpeicherbareZeichen(alles); !fremd.isEmpty()) {
        const bool englisch = englischeOberflaeche();
        const Dateimeldung m = speichernFehlerMeldung(name, nichtSpeicherbarGrund(fremd, englisch), englisch);
        warnen(this, m.titel, m.text);
        return false;
    }
    // Lines are joined with CRLF in vorgaben() order.
    const Dateigrund g = dateiSchreiben(imArbeitsordner(name), joinLinesCrLf(vorgabenZeilen()));
    if (g != Dateigrund::Keiner) {
        const Dateimeldung m = speichernFehlerMeldung(name, dateigrundText(g), englischeOberflaeche());
        warnen(this, m.titel, m.text);
        return false;
    }
    return true;
}

// Reads up to 83 lines of the defaults file and sets each widget from the line at its vorgaben()
// index.
void baukasten::DreiDLaden(const QString& datei)
{
    std::vector<std::string> zeilen;
    Lesegrenze grenze;
    // At most as many lines as vorgaben() has entries.
    grenze.zeilen = kVorgabeZeilen;
    grenze.leerzeilenDanach = 2;
    const Dateigrund g = zeilenLesen(QDir(arbeitsordner()).filePath(datei), grenze, zeilen);
    // A missing file is not an error: the built-in defaults stay.
    if (g == Dateigrund::DateiFehlt)
        return;
    if (g != Dateigrund::Keiner) {
        const Dateimeldung m = ladenFehlerMeldung(datei, dateigrundText(g), englischeOberflaeche());
        warnen(this, m.titel, m.text);
        return;
    }
    const std::vector<Vorgabe>& v = vorgaben();
    // A short file sets only its first entries; later widgets keep their current values.
    for (size_t i = 0; i < v.size() && i < zeilen.size(); ++i) {
        const QString wert = fromCp1252(zeilen[i]);
        switch (v[i].art) {
        case 'S': break;
        case 'T':
        case 'P': {
            // A number comes back as it was typed, in the user's form
            // ("0.5" as "0,5"): the file keeps it with a point.
            bool ok = false;
            QString zahl = wert.trimmed();
            // Parsed in the C locale form with a point; text that does not read as a number, such
            // as "1/2", is kept as stored.
            zahl.toDouble(&ok);
            // Only the point is turned into the locale's decimal sign, so "0.5" shows as "0,5"
            // under a comma locale.
            if (ok)
                zahl.replace(QLatin1Char('.'), QLocale().decimalPoint());
            // The trimmed form is used only for numbers; other text keeps its blanks.
            texte_[v[i].n]->setText(ok ? zahl : wert);
            break;
        }
        // Any non-zero value, such as " 1 ", checks the box.
        case 'C': checks_[v[i].n]->setChecked(zahlLesenPunkt(wert) != 0); break;
        // Clamped to ±1e9 so lround fits an int; setValue also limits the value to the bar's range
        // and fires its reactions, updating the labels.
        default: scrolls_[v[i].n]->setValue(int(std::lround(std::clamp(zahlLesenPunkt(wert), -1e9, 1e9)))); break;
        }
    }
}

} // namespace kx

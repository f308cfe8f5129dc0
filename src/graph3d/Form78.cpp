/*
 * Builds the window for height-colour maps and links it to the sheets. The constructor lays out
 * the x, y and z range fields, a legend (a scroll bar, a colour swatch and its height), a hidden
 * hand-over box, the read-off frame and eight buttons whose tips come from one table. A
 * Kartenfenster record holds what differs between kinds of map, and hoehenlinien gives the z =
 * f(x,y) kind. OK leads to zeichnen, which appends and draws one record per ticked sheet. The
 * window puts itself into the sheet state through the record's member pointer, so sheets can put a
 * colour number into Text3, which ablesen turns back into a height.
 */
#include "graph3d/Form78.h"

#include "analysis/Blattknoepfe.h"
#include "analysis/Eingabeterm.h"
#include "analysis/Werkzeugfenster.h"
#include "common/Cp1252.h"
#include "common/Zahlformat.h"
#include "graph3d/Hoehenbilder.h"
#include "render/Zeichenlauf.h"
#include "sheets/BlattFenster.h"
#include "sheets/BlattNeuZeichnen.h"
#include "sheets/Blattkosten.h"
#include "sheets/Form59.h"
#include "sheets/Plotprozeduren.h"
#include "shell/Befehle.h"
#include "shell/Fensterhilfen.h"
#include "shell/Fensterregister.h"
#include "shell/Hauptfenster.h"
#include "shell/Rueckfrage.h"
#include "shell/ShellZustand.h"
#include "termui/Eingabeleiste.h"
#include "termui/TermFensterHilfe.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>

#include <cmath>
#include <cstdlib>

namespace kx {

namespace {
// Positions and sizes are in twips and pass through twips(); the left column starts at 105 and the
// right one at 1545.
constexpr int kForm78Links = 105, kForm78Rechts = 1545, kForm78KnopfBreite = 1380;
constexpr int kForm78Breite = 3030, kForm78Hoehe = 4980;

struct Knopftext {
    int n;
    const char* text;
};
// One table feeds quickInfoText, the quick-info binding, the default tool tips and their removal
// when tool tips are off; a button number not listed has no quick info.
constexpr Knopftext quickInfos[] = {
    {5, "Grafik erstellen"},
    {4, "Zeichnen abbrechen"},
    {3, "Eingabe der Funktionsgleichung"},
    {2, "Extrema berechnen"},
    {1, "zeichnet das Koordinatensystem neu"},
    {20, "kopiert die Grafik in die Zwischenablage"},
    {22, "speichert die Grafik"},
    {23, "Drucken der Grafik"},
};
} // namespace

// A linear search of the table: 20 gives the clipboard text, and an unlisted number such as 7
// gives an empty string.
QString Form78::quickInfoText(int n)
{
    for (const Knopftext& k : quickInfos)
        if (k.n == n)
            return QString::fromUtf8(k.text);
    return QString();
}

namespace {
Kartenfenster hoehenlinien()
{
    Kartenfenster a;
    a.name = QStringLiteral("Form78");
    a.titel = QStringLiteral("z = f(x,y)");
    a.yminText = QStringLiteral("Ymin");
    a.zmaxText = QStringLiteral("Zmax");
    a.knopf3 = QStringLiteral("&z(x,y)");
    a.knopf3Aktion = [] { eingabeTextSetzen(QStringLiteral(" z(x,y) = ")); };
    a.exAktion = [] { fensterZeigen(QStringLiteral("Form80")); };
    a.modus = QString::fromUtf8("HÖHE");
    a.hilfeThema = QStringLiteral("HLINIE");
    a.objektart = Objektart::HLINIE;
    // A member pointer into BlattZustand: the constructor stores this window there, and the
    // destructor clears it again.
    a.ablesung = &BlattZustand::hoehenablesung;
    // The record keeps the term the check read, written as a record keeps
    // it (x and y in lower case), which its replay reads again.
    a.term = [](const QString& eingabe) -> std::optional<std::string> {
        const std::optional<Hoehenterm> g = zweiVariablenTermLesen(eingabe);
        // A refused term yields nullopt, and zeichnen then returns without drawing anything.
        return g ? std::optional<std::string>(satztermSchreiben(g->gelesen()).text()) : std::nullopt;
    };
    return a;
}
} // namespace

Form78::Form78(QWidget* parent) : Form78(hoehenlinien(), parent) {}

Form78::Form78(const Kartenfenster& art, QWidget* parent) : ZweiVariablenFenster(parent), art_(art)
{
    setObjectName(art_.name);
    setWindowTitle(art_.titel);
    setFixedSize(twips(kForm78Breite), twips(kForm78Hoehe));

    // The field numbers are 8 and 9 for x, 6 and 2 for y, and 4 and 5 for z. zeichnen reads all
    // six by these numbers, while legendeZeigen and ablesen read only 4 and 5.
    zahlfeld(8, QStringLiteral("Xmin"), QStringLiteral("-8"), kForm78Links, 105);
    zahlfeld(9, QStringLiteral("Xmax"), QStringLiteral("8"), kForm78Rechts, 105);
    zahlfeld(6, art_.yminText, QStringLiteral("-6,5"), kForm78Links, 480);
    zahlfeld(2, QStringLiteral("Ymax"), QStringLiteral("6,5"), kForm78Rechts, 480);
    zahlfeld(4, QStringLiteral("Zmin"), QStringLiteral("1"), kForm78Links, 855);
    zahlfeld(5, art_.zmaxText, QStringLiteral("10"), kForm78Rechts, 855);
    farbbilder(kForm78Links + 600, kForm78Rechts + 600, 1230);

    check1_ = new QCheckBox(QStringLiteral("KS mitzeichnen"), this);
    check1_->setObjectName(QStringLiteral("Check1"));
    check1_->setGeometry(twips(kForm78Links), twips(1560), twips(2700), twips(285));

    // The legend: a height on the scroll bar and its colour.
    hBildlauf1_ = new QScrollBar(Qt::Horizontal, this);
    hBildlauf1_->setObjectName(QStringLiteral("HBildlauf1"));
    // A range of 0 to 100 makes the value a percentage of the way from the low colour and Zmin to
    // the high colour and Zmax.
    hBildlauf1_->setRange(0, 100);
    hBildlauf1_->setGeometry(twips(kForm78Links), twips(1905), twips(2820), twips(255));
    QLineEdit* t1 = werkzeugZeile(this, "Text1", kForm78Links, 2220, 1380, 315);
    t1->setReadOnly(true);
    texte_[1] = t1;
    bild4_ = werkzeugLabel(this, "Bild4(1)", QString(), kForm78Rechts, 2220, 1380, 315);
    bild4_->setAutoFillBackground(true);
    bild4_->setFrameShape(QFrame::Panel);
    bild4_->setFrameShadow(QFrame::Sunken);
    connect(hBildlauf1_, &QScrollBar::valueChanged, this, [this] { legendeZeigen(); });

    // The hand-over box of the sheets and the height read off.
    QLineEdit* t3 = werkzeugZeile(this, "Text3", kForm78Links, 2220, 600, 315);
    t3->setText(QStringLiteral("Text3"));
    t3->hide();
    texte_[3] = t3;
    // Every new text starts a read-off. Setting the same text again emits no textChanged, so
    // farbwertZeigen calls ablesen itself in that case.
    connect(t3, &QLineEdit::textChanged, this, [this] { ablesen(); });
    frame1_ = new QGroupBox(QStringLiteral("Ablesen"), this);
    frame1_->setObjectName(QStringLiteral("Frame1"));
    frame1_->setGeometry(twips(kForm78Links), twips(2610), twips(2820), twips(600));
    werkzeugLabel(frame1_, "Label1", QStringLiteral("Z ="), 120, 255, 480);
    QLineEdit* t7 = werkzeugZeile(frame1_, "Text7", 600, 225, 2040, 315);
    t7->setReadOnly(true);
    texte_[7] = t7;

    const int y0 = 3300, dy = 405;
    QPushButton* ok = knopf(5, QStringLiteral("&OK"), kForm78Links, y0, kForm78KnopfBreite);
    stoppknopf(4, kForm78Rechts, y0, kForm78KnopfBreite);
    QPushButton* zxy = knopf(3, art_.knopf3, kForm78Links, y0 + dy, kForm78KnopfBreite);
    QPushButton* ex = knopf(2, QStringLiteral("&Ex"), kForm78Rechts, y0 + dy, kForm78KnopfBreite);
    QPushButton* ks = knopf(1, QStringLiteral("&KS neu"), kForm78Links, y0 + 2 * dy, kForm78KnopfBreite);
    QPushButton* kopieren = knopf(20, QStringLiteral("&Kopieren"), kForm78Rechts, y0 + 2 * dy, kForm78KnopfBreite);
    QPushButton* speichern = knopf(22, QStringLiteral("&Speichern"), kForm78Links, y0 + 3 * dy, kForm78KnopfBreite);
    QPushButton* drucken = knopf(23, QStringLiteral("Drucken"), kForm78Rechts, y0 + 3 * dy, kForm78KnopfBreite);
    for (const Knopftext& k : quickInfos) {
        quickInfoAnbinden(command(k.n), QString::fromUtf8(k.text));
        const auto tipp = art_.tipps.find(k.n);
        // A tip from art_.tipps takes the place of the table text for that button only.
        command(k.n)->setToolTip(tipp == art_.tipps.end() ? QString::fromUtf8(k.text) : tipp->second);
    }

    connect(ok, &QPushButton::clicked, this, [this] { this->ok(); });
    connect(zxy, &QPushButton::clicked, this, [this] { art_.knopf3Aktion(); });
    connect(ex, &QPushButton::clicked, this, [this] { art_.exAktion(); });
    connect(ks, &QPushButton::clicked, this, [this] {
        // A redraw of the coordinate system is refused while a drawing runs.
        if (!zeichnungLaeuft())
            koordinatensystemNeu(this, KsArt::L);
    });
    auto* knoepfe = new Blattknoepfe(this);
    knoepfe->kopieren(kopieren, Kopierart::C);
    knoepfe->speichern(speichern, Dialogart::S);
    knoepfe->drucken(drucken, Dialogart::S);

    // Load.
    eingabefensterGeladen();
    blattZustand().modus = art_.modus;
    // From here on the sheets can hand their colour numbers to this window.
    blattZustand().*art_.ablesung = this;
    fensterZeigen(QStringLiteral("Form59"));
    eingabeleisteZeigen();
    // The tips were set above and are taken away again here when tool tips are switched off.
    if (shellZustand().tooltipsAn == 0)
        for (const Knopftext& k : quickInfos)
            command(k.n)->setToolTip(QString());
    aktivierungVerfolgen(this, [this](bool aktiv) { beiAktivierung(aktiv); });
    // On opening, the swatch shows the low colour and Text1 shows Zmin, because the scroll bar
    // starts at 0.
    legendeZeigen();
}

Form78::~Form78()
{
    BlattZustand& z = blattZustand();
    // The pointer is cleared only if it still points here, so a window that registered later keeps
    // its place.
    if (z.*art_.ablesung == this)
        z.*art_.ablesung = nullptr;
    z.modus = QStringLiteral("LEER");
}

void Form78::beiAktivierung(bool aktiv)
{
    ShellZustand& sz = shellZustand();
    // An inactive window sets the help topic and the sheet mode to LEER; becoming active again
    // restores both from art_.
    if (!aktiv) {
        sz.hilfeThema = QStringLiteral("LEER");
        blattZustand().modus = QStringLiteral("LEER");
        return;
    }
    sz.hilfeThema = art_.hilfeThema;
    blattZustand().modus = art_.modus;
    farbenZeigen();
    eingabefarbenSetzen();
    for (int n : {1, 7})
        feldfarbeSetzen(text(n), sz.farbeAnzeigefelder);
}

void Form78::farbwertZeigen(qint64 wert)
{
    const QString t = ganzText(wert);
    if (text(3)->text() == t)
        ablesen(); // the same colour again: the ramp may have changed meanwhile
    else
        text(3)->setText(t);
}

void Form78::legendeZeigen()
{
    const ShellZustand& sz = shellZustand();
    const Farbe& L = sz.farbeHoehenlinieMin;
    const Farbe& H = sz.farbeHoehenlinieMax;
    const int v = hBildlauf1_->value();
    // Interpolates each channel and rounds it down: with v = 50, l = 0 and h = 255 this gives
    // floor(127.5) = 127.
    auto kanal = [v](int l, int h) { return int(std::floor(l + v * (h - l) / 100.0)); };
    QPalette p = bild4_->palette();
    p.setColor(QPalette::Window, QColor(kanal(L.r, H.r), kanal(L.g, H.g), kanal(L.b, H.b)));
    bild4_->setPalette(p);
    // While Zmin or Zmax does not read, no height is shown.
    const std::optional<double> zmin = stillZahl(4), zmax = stillZahl(5);
    if (!zmin || !zmax) {
        text(1)->clear();
        return;
    }
    const Rechenwert unten = Rechenwert::eingabe(*zmin), oben = Rechenwert::eingabe(*zmax);
    // With Zmin 1, Zmax 10 and v = 50 the height is 1 + 9·50/100 = 5.5.
    ergebnisSetzen(text(1), unten + (oben - unten) * v / 100, Ergebnismuster::muster("####0.0##"));
}

void Form78::ablesen()
{
    const ShellZustand& sz = shellZustand();
    const Farbe& L = sz.farbeHoehenlinieMin;
    const Farbe& H = sz.farbeHoehenlinieMax;
    bool ok = false;
    // Text that is not a number leaves ok false, which clears Z.
    const qint64 c = text(3)->text().toLongLong(&ok);
    // The channel in which the two colours differ most carries the height;
    // equal colours carry none.
    const int kanaele[3][2] = {{L.r, H.r}, {L.g, H.g}, {L.b, H.b}};
    int bester = 0;
    // On a tie the lower index wins, so red is chosen before green and green before blue.
    for (int i = 1; i < 3; ++i)
        if (std::abs(kanaele[i][1] - kanaele[i][0]) > std::abs(kanaele[bester][1] - kanaele[bester][0]))
            bester = i;
    const int d = kanaele[bester][1] - kanaele[bester][0];
    const std::optional<double> zmin = stillZahl(4), zmax = stillZahl(5);
    if (!ok || d == 0 || c < 0 || !zmin || !zmax) {
        text(7)->clear();
        return;
    }
    // Takes the chosen channel's byte: bits 0–7 for red, 8–15 for green and 16–23 for blue. For
    // example, with L = (0,0,0), H = (0,0,255) and c = 0x800000, the channel is blue, wert = 128,
    // and with Zmin 1 and Zmax 10 Z is 1 + 9·128/255 ≈ 5.52.
    const int wert = int((c >> (8 * bester)) & 0xFF);
    const Rechenwert unten = Rechenwert::eingabe(*zmin), oben = Rechenwert::eingabe(*zmax);
    ergebnisSetzen(text(7), unten + (oben - unten) * (wert - kanaele[bester][0]) / d, Ergebnismuster::muster("####0.0#"));
}

void Form78::ok()
{
    zeichnenLassen([this] { zeichnen(); });
}

void Form78::zeichnen()
{
    const QString eingabe = eingabeText();
    const std::optional<std::string> gelesen = art_.term(eingabe);
    // A refused term ends the drawing without any message from here.
    if (!gelesen)
        return;
    const std::string& term = *gelesen;
    // The map holds the six fields by their numbers; nullopt, when one does not read, ends the
    // drawing.
    const std::optional<std::map<int, double>> zahlen = zahlenLesen({4, 5, 6, 2, 8, 9});
    if (!zahlen)
        return;
    const double zmin = zahlen->at(4), zmax = zahlen->at(5);
    const double ymin = zahlen->at(6), ymax = zahlen->at(2), xmin = zahlen->at(8), xmax = zahlen->at(9);
    const ShellZustand& sz0 = shellZustand();
    const Farbe L = sz0.farbeHoehenlinieMin;
    // The colour step per height unit, from the low colour at zmin to the high colour at zmax.
    const Farbschritt fs = farbSchritt(L, sz0.farbeHoehenlinieMax, zmin, zmax);
    const int achsen = check1_->isChecked() ? 1 : 0;

    // Drawing a sheet can end with this window closed; after ObjektZeichnen the QPointer is
    // checked before any member is touched.
    QPointer<Form78> selbst(this);
    BlattZustand& z = blattZustand();
    Form59* tafel = Form59::laden();
    Budgeteintrag eintrag(Budgetrat::Intervall);
    // Without Form59 the list is empty and no sheet is drawn, but the budget report and the
    // reactivation still run.
    for (int k : tafel ? tafel->angehakteBlaetter() : QList<int>()) {
        // One pixel per sample, of which only those on the sheet are
        // evaluated: refuse only a range too wide to index at this scale.
        const Blattansicht& a = z.ansicht;
        const size_t s = size_t(k);
        const double u = einheitSicher(a.blattEinheit[s] * a.blattZoom[s]);
        const double r = einheitSicher(a.blattStreckungY[s]);
        // One sheet whose range is too wide stops the whole loop: records already appended to
        // earlier sheets stay, and the budget is not reported.
        if (!schrittAnzahl(xmin, xmax, u / 30, indexGrenze) || !schrittAnzahl(ymin, ymax, u / (30 * r), indexGrenze)) {
            warnen(hauptfenster(), QStringLiteral("Kurvanix"),
                   zuVieleSchritteText(Schrittmass::Bereich, QStringLiteral("Xmin, Xmax, Ymin, Ymax")));
            return;
        }
        // Field 23 keeps the low blue.
        const int n = recordAnhaengen(eintrag, k, art_.objektart, term, xmin, xmax,
                                      {double(L.r), double(L.g), fs.r, fs.g, fs.b, zmin, zmax, ymin, ymax,
                                       double(achsen), double(L.b)},
                                      {QStringLiteral("(%1)").arg(k) + eingabe, k != 1});
        // When no record was appended to this sheet, it is not drawn.
        if (n == 0)
            continue;
        ObjektZeichnen(k, n);
        if (!selbst)
            return;
        if (BlattFenster* f = BlattFenster::offen(k))
            f->bild1()->update();
    }
    // The budget entry collected over all sheets is reported once.
    eintrag.melden(hauptfenster(), QStringLiteral("Kurvanix"));
    // The sheets just shown took the activation; the read-off works while
    // this window is the active one.
    Fensterregister::instanz().aktivieren(art_.name);
}

} // namespace kx

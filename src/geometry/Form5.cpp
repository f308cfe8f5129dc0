/*
 * Builds the vector window on Raumsicht, whose model and view data live in one function-local
 * static Form5Zustand that survives a closed window until form5ZustandZuruecksetzen. The operation
 * buttons read p and q, let vektorRechnen produce r and a frame title, write r to boxes 9 to 11
 * and update the parallelogram segments 7 and 8. The swap buttons move box texts with their whole
 * values. Typing in a p or q box moves segment 4 or 5 at once. "&Zeichnen" rebuilds the 3D model
 * from p, q, r and the options, and the hidden panel picture6_ writes a VRML scene to tmp.wrl and
 * starts the viewer.
 */
#include "geometry/Form5.h"

#include "analysis/Werkzeugfenster.h"
#include "common/Arbeitsordner.h"
#include "common/Cp1252.h"
#include "common/Programmstarter.h"
#include "common/Zahlformat.h"
#include "graph3d/DreiD.h"
#include "graph3d/DreiDExport.h"
#include "render/Canvas.h"
#include "shell/Fensterhilfen.h"
#include "shell/Fensterregister.h"
#include "shell/Kleinfenster.h"
#include "shell/Rueckfrage.h"
#include "shell/ShellZustand.h"
#include "shell/Zahlfeld.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include <cmath>

namespace kx {

namespace {

// Window size in twips.
constexpr int kForm5Breite = 10200, kForm5Hoehe = 7650;
// All controls of the right-hand column start at x = kSpalte and are at most kSpaltenBreite wide.
constexpr int kSpalte = 6900, kSpaltenBreite = 3200;

// The three boxes of a vector, top to bottom.
constexpr std::array<int, 3> boxenP{1, 2, 3};
// q1 is Text8 and q3 is Text6; liveAendern turns a q box number into its axis with 8 − n.
constexpr std::array<int, 3> boxenQ{8, 7, 6};
constexpr std::array<int, 3> boxenR{9, 10, 11};

} // namespace

// Created on the first call and kept until the program ends; every window and the reset share this
// one object.
Form5Zustand& form5Zustand()
{
    static Form5Zustand z;
    return z;
}

// In place: an open window keeps its reference.
void form5ZustandZuruecksetzen()
{
    form5Zustand() = Form5Zustand{};
}

// Raumsicht gets a reference to the shared view data, so the model stays as it was when the window
// is opened again.
Form5::Form5(QWidget* parent) : QWidget(parent), Raumsicht(form5Zustand().ansicht)
{
    setObjectName(QStringLiteral("Form5"));
    setWindowTitle(QStringLiteral("Vektoren"));
    kleinfensterEinrichten(this, kForm5Breite, kForm5Hoehe);

    raumsichtEinrichten(this, {60, 5460}, {2040, 5460}, {4455, 5460});

    // Registers each button in knoepfe_ under n and names it by nummerName from "Command" and n,
    // so the connects below can find it by number.
    auto knopf = [this](QWidget* eltern, int n, const QString& text, int x, int y, int breite) {
        QPushButton* k = werkzeugKnopf(eltern, nummerName("Command", n).toLatin1().constData(), text, x, y, breite, 360);
        knoepfe_[n] = k;
        return k;
    };
    // Same for the boxes: texte_[n] is the box named by nummerName from "Text" and n.
    auto zeile = [this](QWidget* eltern, int n, int x, int y, int breite) {
        QLineEdit* t = werkzeugZeile(eltern, nummerName("Text", n).toLatin1().constData(), x, y, breite, 315);
        texte_[n] = t;
        return t;
    };

    // The input vectors.
    frame2_ = new QGroupBox(QStringLiteral("Ausgangsvektoren"), this);
    frame2_->setObjectName(QStringLiteral("Frame2"));
    twipsRechteck(frame2_, kSpalte, 60, kSpaltenBreite, 1380);
    labels_[7] = werkzeugLabel(frame2_, "Label7", QStringLiteral("p ="), 90, 630, 390);
    labels_[8] = werkzeugLabel(frame2_, "Label8", QStringLiteral("q ="), 1620, 630, 390);
    // The p boxes are named p1 to p3 and the q boxes q1 to q3 (arg(i + 1)), three rows 360 twips
    // apart.
    for (size_t i = 0; i < 3; ++i)
        alsZahlfeld(zeile(frame2_, boxenP[i], 480, 270 + int(i) * 360, 1050), QStringLiteral("p%1").arg(i + 1));
    for (size_t i = 0; i < 3; ++i)
        alsZahlfeld(zeile(frame2_, boxenQ[i], 2010, 270 + int(i) * 360, 1100), QStringLiteral("q%1").arg(i + 1));

    // The result.
    frame1_ = new QGroupBox(QStringLiteral("Ergebnis"), this);
    frame1_->setObjectName(QStringLiteral("Frame1"));
    twipsRechteck(frame1_, kSpalte, 1500, kSpaltenBreite, 1380);
    labels_[21] = werkzeugLabel(frame1_, "Label21", QStringLiteral("r ="), 90, 630, 390);
    for (size_t i = 0; i < 3; ++i)
        zeile(frame1_, boxenR[i], 480, 270 + int(i) * 360, 1800);
    texte_[9]->setText(QStringLiteral(" "));

    // The button pad.
    auto* pad = new QWidget(this);
    pad->setObjectName(QStringLiteral("Picture3"));
    twipsRechteck(pad, kSpalte, 2940, kSpaltenBreite, 2040);
    struct Taste {
        int n;
        const char* text;
        int spalte, zeile, breite;
    };
    // A key sits at x = 60 + spalte·1040 and y = 60 + zeile·390; its width is breite·1000 plus 40
    // per extra column, so "| Winkel(p,q) |" is 2040 twips wide.
    const std::array<Taste, 13> tasten{{
        {1, "p+q", 0, 0, 1},
        {2, "p-q", 1, 0, 1},
        {3, "p x q", 2, 0, 1},
        {4, "p / q", 0, 1, 1},
        {5, "| Winkel(p,q) |", 1, 1, 2},
        {9, "N(p)", 0, 2, 1},
        {12, "N(q)", 1, 2, 1},
        {17, "CE", 2, 2, 1},
        {10, "e(p)", 0, 3, 1},
        {11, "e(q)", 1, 3, 1},
        {6, "swap(p,q)", 0, 4, 1},
        {7, "swap(r,p)", 1, 4, 1},
        {8, "swap(r,q)", 2, 4, 1},
    }};
    for (const Taste& t : tasten)
        knopf(pad, t.n, QString::fromLatin1(t.text), 60 + t.spalte * 1040, 60 + t.zeile * 390,
              t.breite * 1000 + (t.breite - 1) * 40);
    // Buttons 6, 7, 8 and 17 are not in this table; they swap and clear and are connected one by
    // one below.
    const std::array<std::pair<int, Vektoroperation>, 9> operationen{{
        {1, Vektoroperation::Summe},
        {2, Vektoroperation::Differenz},
        {3, Vektoroperation::Kreuzprodukt},
        {4, Vektoroperation::Skalarprodukt},
        {5, Vektoroperation::Winkel},
        {9, Vektoroperation::LaengeP},
        {12, Vektoroperation::LaengeQ},
        {10, Vektoroperation::EinheitP},
        {11, Vektoroperation::EinheitQ},
    }};
    for (const auto& [n, op] : operationen)
        connect(knoepfe_[n], &QPushButton::clicked, this, [this, op = op] { rechnen(op); });
    // Pairs run top to bottom: p1 (1) with q1 (8), p2 (2) with q2 (7), p3 (3) with q3 (6).
    connect(knoepfe_[6], &QPushButton::clicked, this, [this] { tauschen({{{1, 8}, {2, 7}, {3, 6}}}); });
    connect(knoepfe_[7], &QPushButton::clicked, this, [this] { tauschen({{{9, 1}, {10, 2}, {11, 3}}}); });
    connect(knoepfe_[8], &QPushButton::clicked, this, [this] { tauschen({{{9, 8}, {10, 7}, {11, 6}}}); });
    connect(knoepfe_[17], &QPushButton::clicked, this, [this] {
        // CE empties the nine vector boxes only; the frame title, the model and p_, q_, r_ stay.
        for (int n : {1, 2, 3, 6, 7, 8, 9, 10, 11})
            texte_[n]->clear();
    });

    // What the 3D picture adds to the vectors.
    connect(knopf(this, 16, QStringLiteral("&Zeichnen"), kSpalte, 5040, 1500), &QPushButton::clicked, this,
            [this] { zeichnen(); });
    optionen_[4] = steuerelement<QRadioButton>(this, "Option4", kSpalte, 5460, 1500, 285, QStringLiteral("mit Quadern"));
    optionen_[5] =
        steuerelement<QRadioButton>(this, "Option5", kSpalte, 5760, 1500, 285, QString::fromUtf8("mit Stützen"));
    checks_[3] = steuerelement<QCheckBox>(this, "Check3", kSpalte, 6060, 1500, 285, QStringLiteral("mit Skale"));
    achsenlegende(this, kSpalte + 1620, 5040);

    // "&Datei" shows the VRML panel and raises it above the picture it lies on.
    connect(knopf(this, 18, QStringLiteral("&Datei"), kSpalte, 7140, 1500), &QPushButton::clicked, this, [this] {
        picture6_->show();
        picture6_->raise();
    });
    connect(knopf(this, 13, QString::fromUtf8("&Schließen"), kSpalte + 1620, 7140, 1500), &QPushButton::clicked,
            this, [this] { fensterSchliessen(this); });

    // Must run before vrmlSzene is called, because that reads balken_[8], balken_[9] and checks_ 2
    // and 6 to 10 with at(), which throws for a missing key.
    vrmlPanelEinrichten();

    // The model follows p and q while they are typed.
    for (int n : {1, 2, 3, 8, 7, 6})
        connect(texte_[n], &QLineEdit::textChanged, this, [this, n] { liveAendern(n); });

    // Load.
    if (englischeOberflaeche()) {
        setWindowTitle(QStringLiteral(" Vectors"));
        frame3_->setTitle(QStringLiteral("Rotation"));
        frame4_->setTitle(QStringLiteral("Translation/Zoom"));
        knoepfe_[14]->setText(QStringLiteral("Back"));
        knoepfe_[15]->setText(QStringLiteral("Back"));
        knoepfe_[16]->setText(QStringLiteral("Draw"));
        knoepfe_[13]->setText(QStringLiteral("&Exit"));
        frame1_->setTitle(QStringLiteral("Result"));
        frame2_->setTitle(QStringLiteral("Vectors"));
    }
    streckenAnzahlSetzen(139);
    drehen(1);
    obenMittigPlatzieren(this, 0);
    // Button 4 becomes "p·q" (U+00B7); rechnen passes the text of buttons 4 and 5 on to
    // vektorRechnen.
    knoepfe_[4]->setText(QStringLiteral("p") + QChar(0xB7) + QStringLiteral("q"));
    optionen_[1]->setChecked(true);
    // The same profile colors go to the base model and to the text of the p, q and r boxes, so
    // each box matches its vector.
    const Vektorfarben farben = vektorfarbenAusProfil();
    tabelleZeigen(vektorGrundmodell(tabelle(), farben));
    // The zoom value and scroll bar 2 are both set to 50 so that the bar starts where the view is.
    motor_.ansicht().zoomWert = 50;
    balken_[2]->setValue(50);
    balken_[4]->setValue(0);
    balken_[5]->setValue(0);
    for (int n : boxenP)
        textfarbe(texte_[n], farben.p);
    for (int n : boxenQ)
        textfarbe(texte_[n], farben.q);
    for (int n : boxenR)
        textfarbe(texte_[n], farben.r);
    canvas_->loeschen();

    hilfethemaVerfolgen(this, QStringLiteral("Vektoren"));
}

// Check 1 is kept outside checks_; any other number not in the map gives nullptr instead of
// inserting one.
QCheckBox* Form5::check(int n) const
{
    if (n == 1)
        return check1_;
    const auto it = checks_.find(n);
    return it == checks_.end() ? nullptr : it->second;
}

bool Form5::eventFilter(QObject* o, QEvent* e)
{
    // Every filtered event goes to raumsichtFokus first; the base filter decides whether it stops.
    raumsichtFokus(o, e);
    return QWidget::eventFilter(o, e);
}

// All three boxes are read into w first and v is written only when all read, so a failing box
// leaves v as it was.
bool Form5::vektorLesen(const std::array<int, 3>& boxen, Punkt3& v)
{
    double w[3];
    for (size_t i = 0; i < 3; ++i) {
        const QLineEdit* box = texte_[boxen[i]];
        // A number beyond the range is read as the infinite value it is; the
        // results say "nicht definiert" for it. An angle the window wrote
        // ("45,0°") and swap(r,p) or swap(r,q) moved in reads in degrees.
        if (!zahlfeldLesen(this, box, politik::koordinateOderGrad, w[i]))
            return false;
    }
    v = Punkt3{w[0], w[1], w[2]};
    return true;
}

// p_ and q_ change only together, and only when both vectors read.
bool Form5::einlesen()
{
    Punkt3 p, q;
    if (!vektorLesen(boxenP, p) || !vektorLesen(boxenQ, q))
        return false;
    p_ = p;
    q_ = q;
    return true;
}

void Form5::rechnen(Vektoroperation op)
{
    if (!einlesen())
        return;
    // An empty rahmen keeps the frame title of the last operation.
    const Vektorergebnis e = vektorRechnen(op, p_, q_, r_, knoepfe_[4]->text(), knoepfe_[5]->text());
    if (!e.rahmen.isEmpty())
        frame1_->setTitle(e.rahmen);
    // Each r box gets its field through ergebnisSetzen, which keeps a whole value behind a shorter
    // text.
    for (size_t i = 0; i < 3; ++i)
        ergebnisSetzen(texte_[boxenR[i]], e.felder[i]);
    // The sides start at p and q as read here, which is where "&Zeichnen"
    // puts them: the live ends of segments 4 and 5 may lie elsewhere (a
    // turn of the view moves them).
    parallelogrammSetzen(strecke(7), strecke(8), p_, q_, op == Vektoroperation::Summe && e.endlich, r_);
}

// For each pair the content of a is taken before a is overwritten, so the two boxes exchange
// instead of both getting b's content.
void Form5::tauschen(const std::array<std::pair<int, int>, 3>& paare)
{
    // A box goes over as it shows, with the whole value it keeps behind a
    // shorter text (a result of 2/3 shows 0,6667 and goes on as 2/3).
    const auto inhalt = [this](int n) {
        const QString ganz = ergebnisLesen(texte_[n]);
        // ganz stays empty when the box keeps no value beyond what it shows.
        return Ergebnistext{texte_[n]->text(), ganz == texte_[n]->text() ? QString() : ganz};
    };
    for (const auto& [a, b] : paare) {
        const Ergebnistext t = inhalt(a);
        ergebnisSetzen(texte_[a], inhalt(b));
        ergebnisSetzen(texte_[b], t);
    }
}

// Boxes 1 to 3 give axes 0 to 2 of segment 4; boxes 8, 7 and 6 give axes 0, 1 and 2 of segment 5
// (box 7 gives 8 − 7 = 1, y).
void Form5::liveAendern(int n)
{
    const bool vonP = n == 1 || n == 2 || n == 3;
    Strecke& s = strecke(vonP ? 4 : 5);
    const int achse = vonP ? n - 1 : 8 - n;
    // While a number is being typed ("pi/", "2,") or beyond the range its
    // segment stays where it was; the buttons name a box that holds no
    // number.
    const Feldzahl f = feldzahl(texte_[n], politik::koordinateOderGrad);
    if (!f.gelesen() || !std::isfinite(f.wert()))
        return;
    const double wert = f.wert();
    // Only the typed axis changes: it runs from 0 to the value, and the other two coordinates of
    // the segment stay.
    double* a[] = {&s.a.x, &s.a.y, &s.a.z};
    double* b[] = {&s.b.x, &s.b.y, &s.b.z};
    *a[achse] = 0;
    *b[achse] = wert;
}

// p and q go straight into the build data; a box that holds no number ends the drawing before
// anything changes.
void Form5::zeichnen()
{
    Vektorbau b;
    if (!vektorLesen(boxenP, b.p) || !vektorLesen(boxenQ, b.q))
        return;
    // r holds what the buttons wrote ("nicht definiert", an angle with its
    // degree sign) and reads as it always has.
    auto lesen = [this](const std::array<int, 3>& boxen) {
        return Punkt3{zahlLesenKomma(ergebnisLesen(texte_[boxen[0]])), zahlLesenKomma(ergebnisLesen(texte_[boxen[1]])),
                      zahlLesenKomma(ergebnisLesen(texte_[boxen[2]]))};
    };
    // The options and the scale check are taken as they stand at the click.
    b.quader = optionen_[4]->isChecked();
    b.stuetzen = optionen_[5]->isChecked();
    b.skale = checks_[3]->isChecked();
    b.r = lesen(boxenR);
    // The rotation bars go back to 0 before the model is rebuilt.
    motor_.winkelNullen();
    for (QScrollBar* balken : drehbalken_)
        balken->setValue(0);
    tabelleZeigen(vektormodellBauen(tabelle(), b));
    drehen(1);
}

// ---- the VRML panel ----------------------------------------------------------

void Form5::vrmlPanelEinrichten()
{
    // The panel is a child of picture1() and stays hidden until "&Datei" shows it.
    picture6_ = steuerelement<QFrame>(picture1(), "Picture6", 120, 120, 3600, 3240);
    picture6_->setFrameShape(QFrame::Box);
    picture6_->setAutoFillBackground(true);
    picture6_->hide();
    QWidget* p = picture6_;

    labels_[5] = werkzeugLabel(p, "Label5", QStringLiteral("KS bis"), 120, 150, 700, 255);
    auto* ks = steuerelement<QScrollBar>(p, "HScroll9", 840, 150, 1500, 255, Qt::Horizontal);
    // The coordinate system reaches from 3 to 30 in steps of 1, starting at 6, which matches the
    // initial label "-6 bis 6".
    ks->setRange(3, 30);
    ks->setSingleStep(1);
    ks->setPageStep(1);
    ks->setValue(6);
    balken_[9] = ks;
    labels_[9] = werkzeugLabel(p, "Label9", QStringLiteral("-6 bis 6"), 2400, 150, 1080, 255);
    connect(ks, &QScrollBar::valueChanged, this, [this](int v) {
        // The label shows −v and v in the pattern "#0": 10 gives "-10 bis 10".
        labels_[9]->setText(ergebnisText(Rechenwert::exakt(-v), Ergebnismuster::muster("#0")).gezeigt + QStringLiteral(" bis ")
                           + ergebnisText(Rechenwert::exakt(v), Ergebnismuster::muster("#0")).gezeigt);
    });

    auto rahmen = [p](const char* name, const QString& titel, int x) {
        auto* g = new QGroupBox(titel, p);
        g->setObjectName(QString::fromLatin1(name));
        twipsRechteck(g, x, 540, 1650, 1200);
        return g;
    };
    QGroupBox* frame5 = rahmen("Frame5", QString::fromUtf8("KS Flächen"), 120);
    QGroupBox* frame6 = rahmen("Frame6", QStringLiteral("KS Raster"), 1830);
    // The check numbers are fixed: surfaces 6, 2 and 7, grids 8, 9 and 10, and vrmlSzene reads
    // them under these numbers.
    const std::array<std::pair<int, const char*>, 3> flaechen{{{6, "x-y_Ebene"}, {2, "x-z-Ebene"}, {7, "y-z-Ebene"}}};
    const std::array<std::pair<int, const char*>, 3> raster{{{8, "x-y-Ebene"}, {9, "x-z-Ebene"}, {10, "y-z-Ebene"}}};
    for (size_t i = 0; i < 3; ++i) {
        const int y = 270 + int(i) * 300;
        checks_[flaechen[i].first] =
            steuerelement<QCheckBox>(frame5, nummerName("Check", flaechen[i].first).toLatin1().constData(), 90, y,
                                     1480, 285, QString::fromLatin1(flaechen[i].second));
        checks_[raster[i].first] =
            steuerelement<QCheckBox>(frame6, nummerName("Check", raster[i].first).toLatin1().constData(), 90, y, 1480,
                                     285, QString::fromLatin1(raster[i].second));
    }

    labels_[4] = werkzeugLabel(p, "Label4", QStringLiteral("Transparenz"), 120, 1860, 1000, 255);
    auto* transparenz = steuerelement<QScrollBar>(p, "HScroll8", 1140, 1860, 1500, 255, Qt::Horizontal);
    // Transparency runs 0 to 100 percent, starting at 80; vrmlSzene divides by 100, so 80 becomes
    // 0.8.
    transparenz->setRange(0, 100);
    transparenz->setSingleStep(1);
    transparenz->setPageStep(1);
    transparenz->setValue(80);
    balken_[8] = transparenz;
    labels_[6] = werkzeugLabel(p, "Label6", QStringLiteral("80%"), 2700, 1860, 780, 255);
    connect(transparenz, &QScrollBar::valueChanged, this,
            [this](int v) {
                labels_[6]->setText(ergebnisText(Rechenwert::exakt(v), Ergebnismuster::muster("##0")).gezeigt
                                    + QLatin1Char('%'));
            });

    QPushButton* zeigen = werkzeugKnopf(p, "Command21", QStringLiteral("VRML-Grafik anzeigen"), 120, 2280, 3360, 375);
    knoepfe_[21] = zeigen;
    connect(zeigen, &QPushButton::clicked, this, [this] { vrmlAnzeigen(); });
    QPushButton* schliessen = werkzeugKnopf(p, "Command20", QString::fromUtf8("&Schließen"), 120, 2730, 3360, 375);
    knoepfe_[20] = schliessen;
    // The panel's close button only hides the panel; the window stays open.
    connect(schliessen, &QPushButton::clicked, picture6_, &QWidget::hide);
}

std::optional<std::pair<Punkt3, Punkt3>> Form5::vektorenLesen()
{
    Punkt3 p, q;
    if (!vektorLesen(boxenP, p) || !vektorLesen(boxenQ, q))
        return std::nullopt;
    return std::pair{p, q};
}

std::string Form5::vrmlSzene(const Punkt3& p, const Punkt3& q) const
{
    // r is taken from boxes 9 to 11 as they stand, not from r_.
    auto box = [this](int n) { return zahlLesenKomma(ergebnisLesen(texte_.at(n))); };
    Vektorszene s;
    s.p = {p.x, p.y, p.z};
    s.q = {q.x, q.y, q.z};
    s.r = {box(9), box(10), box(11)};
    s.ks.transparenz = balken_.at(8)->value() / 100.0;
    // The coordinate system size is the bar's integer value, 3 to 30.
    s.ks.ksMax = balken_.at(9)->value();
    s.ks.flaecheXY = checks_.at(6)->isChecked();
    s.ks.flaecheXZ = checks_.at(2)->isChecked();
    s.ks.flaecheYZ = checks_.at(7)->isChecked();
    s.ks.rasterXY = checks_.at(8)->isChecked();
    s.ks.rasterXZ = checks_.at(9)->isChecked();
    s.ks.rasterYZ = checks_.at(10)->isChecked();
    // The vector colors of the scene come from the shell state.
    const ShellZustand& z = shellZustand();
    s.farbeP = z.farbeVektorP;
    s.farbeQ = z.farbeVektorQ;
    s.farbeR = z.farbeVektorR;
    // The scene is written into the text sink and returned as one string.
    Textsenke puffer;
    vektorSzene(puffer, s);
    return puffer.text();
}

void Form5::melden(const QString& text)
{
    nachricht(this, QMessageBox::Warning, englischeOberflaeche() ? QStringLiteral("Vectors") : QStringLiteral("Vektoren"),
              text);
}

void Form5::vrmlAnzeigen()
{
    const std::optional<std::pair<Punkt3, Punkt3>> pq = vektorenLesen();
    if (!pq)
        return;
    const auto& [p, q] = *pq;
    // The scene is built before the checks because vrmlZahlenPassen inspects its text.
    const std::string szene = vrmlSzene(p, q);
    // A coordinate that a VRML float cannot hold makes the scene unreadable;
    // one beyond double precision reads as infinite and would be written as
    // "Inf" or "NaN".
    bool endlich = true;
    // p, q and the three r boxes must all be finite; one infinite or NaN coordinate stops the
    // write with a message.
    for (const Punkt3& v : {p, q})
        endlich = endlich && std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
    for (int n : {9, 10, 11})
        endlich = endlich && std::isfinite(zahlLesenKomma(ergebnisLesen(texte_.at(n))));
    if (!endlich || !vrmlZahlenPassen(szene)) {
        melden(englischeOberflaeche()
                   ? QStringLiteral("The vectors have coordinates too large for VRML; no scene was written.")
                   : QString::fromUtf8("Die Vektoren haben Koordinaten, die für VRML zu groß sind; es wurde keine "
                                       "Szene geschrieben."));
        return;
    }
    const QString datei = QStringLiteral("tmp.wrl");
    QString grund;
    // Written into the working folder with a CRLF after the scene; a failed write gives the reason
    // and starts no viewer.
    if (!writeBytes(imArbeitsordner(datei), szene + "\r\n", &grund)) {
        melden(dateiNichtGeschriebenText(datei, grund));
        return;
    }
    // The viewer gets the bare file name; if it cannot be started, the written file stays and the
    // missing-viewer message is shown.
    if (!programmStarten(QStringLiteral("vistrel"), {datei}))
        melden(betrachterFehltText());
}

} // namespace kx

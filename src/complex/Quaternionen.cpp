/*
 * The quaternion calculator window. The constructor lays out two group boxes and a table of
 * buttons at fixed twip places and wires each button to a lambda. Every operation first rereads
 * all eight input boxes through einlesen into p_ and q_. It then computes with the quaternion
 * functions and writes to the result boxes Text9..Text12 through ergebnis or ergebnisRoh, which
 * keep r_ and turn a non-finite result into "Error". The exchanges move shown texts only, so p_
 * and q_ change on the next operation that reads them.
 */
#include "complex/Quaternionen.h"

#include "shell/Zahlfeld.h"
#include "analysis/Themenfenster.h"
#include "common/Formelsammlung.h"
#include "common/Zahlformat.h"
#include "shell/Befehle.h"
#include "shell/Fensterhilfen.h"
#include "shell/Fensterregister.h"
#include "shell/Hauptfenster.h"
#include "shell/Iconleiste.h"
#include "shell/ShellZustand.h"
#include "termui/TermFensterHilfe.h"
#include "common/Oberflaechensprache.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace kx {

namespace {

// Places in twips. A row: name, box, "+", box, "i", "+", box, "j", "+", box, "k".
constexpr int kQuaternionRand = 60;
constexpr int kQuaternionRahmenBreite = 6250;
constexpr int kQuaternionFeldBreite = 1050;
constexpr int kQuaternionFeldHoehe = 285;
constexpr int kQuaternionNameLinks = 120;
constexpr int kErstesFeld = 560;
constexpr int kSchritt = 1440;     // from one box to the next
constexpr int kQuaternionRahmen2Hoehe = 1140;
// The result frame sits below the input frame: 60 + 1140 + 60 = 1260 twips.
constexpr int kRahmen1Oben = kQuaternionRand + kQuaternionRahmen2Hoehe + kQuaternionRand;
constexpr int kQuaternionRahmen1Hoehe = 780;
// Buttons start 120 below the result frame: 1260 + 780 + 120 = 2160. The window height adds three
// button rows of 450 and the margin, 3570 in all.
constexpr int kKnoepfeOben = kRahmen1Oben + kQuaternionRahmen1Hoehe + 120;
constexpr int kQuaternionKnopfBreite = 1080;
constexpr int kQuaternionKnopfHoehe = 375;
constexpr int kKnopfZeile = 450;

// n is the button's number in its object name Command<n> and its index in commands_; spalte and
// zeile give its place in the grid below the frames.
struct Knopf {
    int n;
    const char* text;
    int spalte;
    int zeile;
    const char* quickInfo;
};

// Thirteen buttons, numbered 1 to 13, fill five columns and three rows. Button 14 is added
// separately as an icon.
constexpr Knopf knoepfe[] = {
    {1, "p+q", 0, 0, "addiert die Quaternionen p und q"},
    {3, "p x q", 0, 1, "multipliziert p mit q (nicht kommutativ!)"},
    {5, "CE", 0, 2, "löscht die Zifferanzeigen"},
    {2, "p-q", 1, 0, "subtrahiert die Quaternionen p und q"},
    {4, "p / q", 1, 1, "dividiert p durch q (nicht kommutativ!)"},
    {6, "swap(p,q)", 2, 0, "vertauschtp und q"},
    {7, "swap(r,p)", 2, 1, "vertauscht r und p"},
    {8, "swap(r,q)", 2, 2, "vertauscht r und q"},
    {9, "N(p)", 3, 0, "berechnet die Norm von p"},
    {10, "e(p)", 3, 1, "normiert das Quaternion p"},
    {13, "&Schließen", 3, 2, "beendet Rechnen mit Quaternionen"},
    {12, "N(q)", 4, 0, "berechnet die Norm von q"},
    {11, "e(q)", 4, 1, "normiert das Quaternion q"},
};

// Writes the quick-info text also when a mouse button goes down on the control.
class DrueckHinweis : public QObject {
public:
    // The object is parented to the control, so it is deleted with it, and it filters events of
    // that control only.
    DrueckHinweis(QWidget* w, QString text) : QObject(w), text_(std::move(text)) { w->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::MouseButtonPress)
            quickInfo(text_);
        // Returning false lets the press reach the button as usual.
        return false;
    }

private:
    QString text_;
};

// The form of the four operations' results, and the plain number text of
// the norm and the unit quaternion.
Ergebnismuster arithmetik()
{
    return Ergebnismuster::muster("####0.0###");
}

Ergebnismuster roh()
{
    return Ergebnismuster::schlicht();
}

} // namespace

Quaternionen::Quaternionen(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Quaternionen"));
    setWindowTitle(QStringLiteral("Rechnen mit Quaternionen"));
    // The width is 60 + 6250 + 60 = 6370 twips.
    setFixedSize(twips(kQuaternionRand + kQuaternionRahmenBreite + kQuaternionRand),
                 twips(kKnoepfeOben + 3 * kKnopfZeile + kQuaternionRand));

    frame2_ = new QGroupBox(QStringLiteral("Ausgangszahlen"), this);
    frame2_->setObjectName(QStringLiteral("Frame2"));
    frame2_->setGeometry(twips(kQuaternionRand), twips(kQuaternionRand), twips(kQuaternionRahmenBreite),
                         twips(kQuaternionRahmen2Hoehe));
    // p goes into Text1..Text4 in the order 1, i, j, k. q goes into Text8..Text5 in that order, so
    // p's box n and q's box 9 - n hold the same component.
    zeile(frame2_, 380, "p =", {1, 2, 3, 4});
    zeile(frame2_, 760, "q =", {8, 7, 6, 5});

    frame1_ = new QGroupBox(QStringLiteral("Ergebnis"), this);
    frame1_->setObjectName(QStringLiteral("Frame1"));
    frame1_->setGeometry(twips(kQuaternionRand), twips(kRahmen1Oben), twips(kQuaternionRahmenBreite),
                         twips(kQuaternionRahmen1Hoehe));
    zeile(frame1_, 380, "r =", {9, 10, 11, 12});
    // The result boxes only display.
    for (int n = 9; n <= 12; ++n)
        texte_[size_t(n)]->setReadOnly(true);

    for (const Knopf& k : knoepfe) {
        auto* b = new QPushButton(QString::fromUtf8(k.text), this);
        b->setObjectName(QStringLiteral("Command%1").arg(k.n));
        // Column x = 120 + spalte·1200 twips and row y = 2160 + zeile·450. For example, spalte 3,
        // zeile 2 (Schließen) lands at (3720, 3060).
        b->setGeometry(twips(kQuaternionRand + 60 + k.spalte * (kQuaternionKnopfBreite + 120)),
                       twips(kKnoepfeOben + k.zeile * kKnopfZeile),
                       twips(kQuaternionKnopfBreite), twips(kQuaternionKnopfHoehe));
        b->setAutoDefault(false);
        quickInfoAnbinden(b, QString::fromUtf8(k.quickInfo));
        commands_[size_t(k.n)] = b;
    }
    // Only button 7 also shows its hint on a mouse press.
    new DrueckHinweis(commands_[7], QString::fromUtf8("vertauscht r und p"));

    auto* tafeln = new QPushButton(this);
    tafeln->setObjectName(QStringLiteral("Command14"));
    tafeln->setIcon(iconBild(5));
    tafeln->setIconSize(QSize(twips(330), twips(330)));
    // x = 120 + 5·1200 - 120 - 480 = 5520 and the button is 480 wide, so its right edge is at
    // 6000. y = 3010, which is 50 above the third button row.
    tafeln->setGeometry(twips(kQuaternionRand + 60 + 5 * (kQuaternionKnopfBreite + 120) - 120 - 480),
                        twips(kKnoepfeOben + 2 * kKnopfZeile - 50), twips(480), twips(480));
    tafeln->setAutoDefault(false);
    commands_[14] = tafeln;

    // rechne connects button n's click to f with this window as context, so the connection ends
    // when the window is destroyed.
    auto rechne = [this](int n, auto f) { connect(commands_[size_t(n)], &QPushButton::clicked, this, f); };
    rechne(1, [this] {
        // An unreadable box stops the operation, leaving p_, q_ and the result boxes as they were.
        if (!einlesen())
            return;
        ergebnis("Ergebnis p+q", quaternionSumme(p_, q_));
    });
    rechne(2, [this] {
        if (!einlesen())
            return;
        ergebnis("Ergebnis p-q", quaternionDifferenz(p_, q_));
    });
    rechne(3, [this] {
        if (!einlesen())
            return;
        ergebnis("Ergebnis pxq", quaternionProdukt(p_, q_));
    });
    rechne(4, [this] {
        if (!einlesen())
            return;
        // When no quotient comes back, the title is set and "Error" is shown; r_ is left as it
        // was.
        if (const auto r = quaternionQuotient(p_, q_)) {
            ergebnis("Ergebnis p/q", *r);
        } else {
            frame1_->setTitle(QStringLiteral("Ergebnis p/q"));
            fehlerZeigen();
        }
    });
    // The norm goes into the first result box alone, in plain form, and the other three boxes are
    // emptied. The frame title and r_ stay as they were.
    auto norm = [this](const Quaternion& x) {
        const Rechenwert betrag = quaternionNorm(x);
        if (std::isfinite(betrag.mitte()))
            ergebnisSetzen(texte_[9], betrag, roh());
        else
            fehlerZeigen();
        for (int n = 10; n <= 12; ++n)
            texte_[size_t(n)]->clear();
    };
    rechne(9, [this, norm] {
        if (!einlesen())
            return;
        norm(p_);
    });
    rechne(12, [this, norm] {
        if (!einlesen())
            return;
        norm(q_);
    });
    rechne(10, [this] {
        if (!einlesen())
            return;
        // The unit quaternion is shown in plain form and keeps the current frame title.
        ergebnisRoh(quaternionEinheit(p_));
    });
    rechne(11, [this] {
        if (!einlesen())
            return;
        ergebnisRoh(quaternionEinheit(q_));
    });
    rechne(5, [this] {
        // All twelve boxes are cleared; p_, q_, r_ and the title are kept.
        for (int n = 1; n <= 12; ++n)
            texte_[size_t(n)]->clear();
    });
    // The pairs match components: box n of p goes with box 9 - n of q, and r's boxes 9..12 go with
    // p's 1..4 or q's 8..5.
    rechne(6, [this] { tauschen({std::pair{1, 8}, {2, 7}, {3, 6}, {4, 5}}); });
    rechne(7, [this] { tauschen({std::pair{9, 1}, {10, 2}, {11, 3}, {12, 4}}); });
    rechne(8, [this] { tauschen({std::pair{9, 8}, {10, 7}, {11, 6}, {12, 5}}); });
    rechne(13, [this] { fensterSchliessen(this); });
    // The icon button opens the formula tables at their quaternion section, using the address from
    // formelseite.
    rechne(14, [] { menueProgrammStarten(QStringLiteral("lexiva.exe"), {formelseite()}); });

    // Load.
    if (englischeOberflaeche())
        englischSetzen();
    // The help topic follows activation, and the colours are read again on each activation so a
    // colour change made elsewhere shows up here.
    aktivierungVerfolgen(this, [this](bool aktiv) {
        if (aktiv) {
            shellZustand().hilfeThema = QStringLiteral("QUATERNIONEN");
            farbenSetzen();
        } else {
            shellZustand().hilfeThema = QStringLiteral("LEER");
        }
    });
    // The colours are also set once at construction, before any activation.
    farbenSetzen();
}

void Quaternionen::zeile(QWidget* eltern, int y, const char* name, std::array<int, 4> felder)
{
    auto* l = new QLabel(QString::fromUtf8(name), eltern);
    // The name label runs from 120 twips to 30 short of the first box: 560 - 120 - 30 = 410 twips
    // wide.
    l->setGeometry(twips(kQuaternionNameLinks), twips(y), twips(kErstesFeld - kQuaternionNameLinks - 30),
                   twips(kQuaternionFeldHoehe));
    const char* einheiten[] = {"", "i", "j", "k"};
    for (int i = 0; i < 4; ++i) {
        // The boxes sit at 560, 2000, 3440 and 4880 twips.
        const int x = kErstesFeld + i * kSchritt;
        auto* t = new QLineEdit(eltern);
        t->setObjectName(QStringLiteral("Text%1").arg(felder[size_t(i)]));
        t->setGeometry(twips(x), twips(y), twips(kQuaternionFeldBreite), twips(kQuaternionFeldHoehe));
        texte_[size_t(felder[size_t(i)])] = t;
        // The boxes of p and q are typed into; those of r show the result.
        const QString zahl = feldbeschriftung(QString::fromUtf8(name));
        // Only boxes 1..8 (p and q) become number fields. From the second box on, their label adds
        // the unit in brackets.
        if (felder[size_t(i)] <= 8)
            alsZahlfeld(t, i == 0 ? zahl : QStringLiteral("%1 (%2)").arg(zahl, QLatin1String(einheiten[i])));
        if (i > 0) {
            auto* e = new QLabel(QString::fromLatin1(einheiten[i]), eltern);
            e->setGeometry(twips(x + kQuaternionFeldBreite + 30), twips(y), twips(150), twips(kQuaternionFeldHoehe));
        }
        if (i < 3) {
            auto* plus = new QLabel(QStringLiteral("+"), eltern);
            // The first plus follows the box at 90, the others follow the unit letter at 200. For
            // i = 1 that gives 2000 + 1050 + 200 = 3250.
            const int px = x + kQuaternionFeldBreite + (i == 0 ? 90 : 200);
            plus->setGeometry(twips(px), twips(y), twips(150), twips(kQuaternionFeldHoehe));
        }
    }
}

QString Quaternionen::formelseite()
{
    return formeladresse(Formelthema::Quaternionen);
}

QString Quaternionen::frame1Titel() const
{
    return frame1_->title();
}

bool Quaternionen::einlesen()
{
    // w is indexed by box number and w[0] is unused. p_ and q_ are assigned only after all eight
    // boxes have read without failure.
    Rechenwert w[9] = {};
    for (int n = 1; n <= 8; ++n) {
        // An empty box is 0; a number beyond the range its infinite value.
        double v = 0;
        if (!zahlfeldLesen(this, texte_[size_t(n)], politik::leerIstNullBisUnendlich, v))
            return false;
        w[n] = Rechenwert::eingabe(v);
    }
    p_ = {w[1], w[2], w[3], w[4]};
    // q's boxes run backwards: its 1, i, j, k components come from Text8, Text7, Text6 and Text5.
    q_ = {w[8], w[7], w[6], w[5]};
    return true;
}

namespace {

bool quaternionEndlich(const Quaternion& r)
{
    // A component counts as finite by its midpoint alone.
    return std::all_of(r.begin(), r.end(), [](const Rechenwert& v) { return std::isfinite(v.mitte()); });
}

} // namespace

void Quaternionen::fehlerZeigen()
{
    texte_[9]->setText(QStringLiteral("Error"));
}

void Quaternionen::ergebnis(const char* titel, const Quaternion& r)
{
    // The title is set before the check, so an "Error" result still names its operation.
    frame1_->setTitle(QString::fromUtf8(titel));
    // A result beyond the range of numbers is no result: as for a division
    // by 0, only the first box says so.
    if (!quaternionEndlich(r)) {
        fehlerZeigen();
        return;
    }
    // r_ is replaced only by a finite result.
    r_ = r;
    for (int i = 0; i < 4; ++i)
        ergebnisSetzen(texte_[size_t(9 + i)], r[size_t(i)], arithmetik());
}

void Quaternionen::ergebnisRoh(const Quaternion& r)
{
    if (!quaternionEndlich(r)) {
        fehlerZeigen();
        return;
    }
    r_ = r;
    for (int i = 0; i < 4; ++i)
        ergebnisSetzen(texte_[size_t(9 + i)], r[size_t(i)], roh());
}

void Quaternionen::tauschen(std::array<std::pair<int, int>, 4> paare)
{
    for (auto [a, b] : paare) {
        // The whole numbers change places, each shown in the form that
        // fits its box.
        const QString t = ergebnisLesen(texte_[size_t(a)]);
        // t keeps box a's text before box a is overwritten with box b's.
        ergebnisSetzen(texte_[size_t(a)], ergebnisLesen(texte_[size_t(b)]));
        ergebnisSetzen(texte_[size_t(b)], t);
    }
}

void Quaternionen::farbenSetzen()
{
    const ShellZustand& sh = shellZustand();
    for (int n = 1; n <= 12; ++n) {
        QPalette p = texte_[size_t(n)]->palette();
        // Boxes 1..8 take the input colour and boxes 9..12 the display colour.
        p.setColor(QPalette::Base, (n <= 8 ? sh.farbeEingabefelder : sh.farbeAnzeigefelder).farbe());
        texte_[size_t(n)]->setPalette(p);
    }
}

void Quaternionen::englischSetzen()
{
    // Only the window title, the two frame titles and the close button change. Each operation
    // later puts its own title on the result frame.
    setWindowTitle(QStringLiteral("Ouaternions"));
    frame2_->setTitle(QStringLiteral("Input"));
    frame1_->setTitle(QStringLiteral("Result"));
    commands_[13]->setText(QStringLiteral("&Exit"));
}

} // namespace kx

/*
 * Builds the complex-number window: a row for Z1 and one for Z2, each with cartesian boxes (real,
 * imaginary) and polar boxes (modulus, angle), a read-only result row, eight operation buttons,
 * four sheet options and a drawing check box. When the user types into an input box, its pair is
 * read into z1_ or z2_ and the pair of the other form is rewritten. schreibt_ keeps the program's
 * own writes from starting a conversion back, and fokusFeld_ limits conversion to the box that has
 * the focus. quelle1_ and quelle2_ record which pair each number came from, so rechnen checks
 * exactly those boxes before it computes from z1_ and z2_ and writes boxes 5, 6, 11 and 12.
 */
#include "complex/Form79.h"

#include "shell/Zahlfeld.h"
#include "analysis/Themenfenster.h"
#include "common/Zahlformat.h"
#include "complex/Komplexpfeile.h"
#include "shell/Befehle.h"
#include "shell/Fensterhilfen.h"
#include "shell/Rueckfrage.h"
#include "shell/ShellZustand.h"
#include "termui/Eingabeleiste.h"
#include "termui/TermFensterHilfe.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>
#include <limits>
#include <vector>

namespace kx {

namespace {

// Places in twips. A number row: name, real part, "+", imaginary part, "i",
// "=", modulus, "e^(", angle, "i)".
constexpr int kFeldBreite = 1000;
constexpr int kFeldHoehe = 285;
constexpr int kName = 120;
constexpr int kRe = 600;
constexpr int kPlus = 1640;
constexpr int kIm = 1860;
constexpr int kI = 2900;
constexpr int kGleich = 3090;
constexpr int kBetrag = 3330;
constexpr int kHoch = 4370;
constexpr int kWinkel = 4770;
constexpr int kKlammer = 5810;
constexpr int kRahmenBreite = 6250;
constexpr int kRand = 60;
constexpr int kRahmen1Hoehe = 1140;
// The second frame starts below the first frame and two margins: 60 + 1140 + 60 = 1260 twips.
constexpr int kRahmen2Oben = kRand + kRahmen1Hoehe + kRand;
constexpr int kRahmen2Hoehe = 2640;
constexpr int kKnopfBreite = 1300;
constexpr int kKnopfHoehe = 375;
constexpr int kKnopfLinks = 3330;
constexpr int kKnopfRechts = 4770;

// Boxes 7 and 8 hold the modulus and angle of Z1, and boxes 9 and 10 those of Z2. The result boxes
// 11 and 12 are outside this range, but they never get a change handler.
bool istPolar(int feld)
{
    return feld >= 7 && feld <= 10;
}

QString fehlerText()
{
    return QStringLiteral("Error");
}

// A value that is no number: its box says "Error".
Rechenwert keinWert()
{
    return Rechenwert::eingabe(std::numeric_limits<double>::quiet_NaN());
}

} // namespace

Form79::Form79(QWidget* parent) : Eingabefenster(parent)
{
    setObjectName(QStringLiteral("Form79"));
    setWindowTitle(QStringLiteral("Komplex"));
    // The window is 60 + 6250 + 60 = 6370 twips wide and 1260 + 2640 + 60 = 3960 twips high.
    setFixedSize(twips(kRand + kRahmenBreite + kRand), twips(kRahmen2Oben + kRahmen2Hoehe + kRand));

    auto* rahmen1 = new QFrame(this);
    rahmen1->setObjectName(QStringLiteral("Frame1"));
    rahmen1->setFrameShape(QFrame::StyledPanel);
    rahmen1->setGeometry(twips(kRand), twips(kRand), twips(kRahmenBreite), twips(kRahmen1Hoehe));
    beschriftung(rahmen1, "Zahlen", kName, 60, 1500)->setObjectName(QStringLiteral("Label1"));
    // Each row passes its box numbers in the order real, imaginary, modulus, angle. These numbers
    // are the indices into texte_ that every other method uses.
    zahlenzeile(rahmen1, 380, "Z1 =", 1, 2, 7, 8, "=");
    zahlenzeile(rahmen1, 760, "Z2 =", 3, 4, 9, 10, "=");

    auto* rahmen2 = new QFrame(this);
    rahmen2->setObjectName(QStringLiteral("Frame2"));
    rahmen2->setFrameShape(QFrame::StyledPanel);
    rahmen2->setGeometry(twips(kRand), twips(kRahmen2Oben), twips(kRahmenBreite), twips(kRahmen2Hoehe));
    beschriftung(rahmen2, "Ergebnis/Rechnung", kName, 60, 2500)->setObjectName(QStringLiteral("Label2"));
    zahlenzeile(rahmen2, 380, "Z =", 5, 6, 11, 12, " =");
    // Set after zahlenzeile, because feld only registers these boxes in texte_ there.
    for (int n : {5, 6, 11, 12})
        texte_[size_t(n)]->setReadOnly(true);

    beschriftung(rahmen2, "Zeichenfenster", kName, 900, 2000)->setObjectName(QStringLiteral("Label3"));
    for (int n = 1; n <= 4; ++n) {
        auto* o = new QRadioButton(ganzText(n), rahmen2);
        o->setObjectName(QStringLiteral("Option%1").arg(n));
        // Option n is placed at x = 120 + (n - 1) * 600, so Option4 starts at 1920 twips.
        o->setGeometry(twips(kName + (n - 1) * 600), twips(1170), twips(540), twips(285));
        optionen_[size_t(n)] = o;
    }
    check2_ = new QCheckBox(QStringLiteral("Ergebnis zeichnen"), rahmen2);
    check2_->setObjectName(QStringLiteral("Check2"));
    check2_->setGeometry(twips(kName), twips(1620), twips(2400), twips(285));

    struct Knopf {
        int n;
        const char* text;
        bool rechts;
        int zeile;
    };
    // The Command numbers do not follow the screen order. The left column holds the four binary
    // operations, and the right column holds the swap, the square root, the reciprocal and the
    // power. Rows are 420 twips apart from y = 900.
    const Knopf knoepfe[] = {
        {8, "Z1+Z2", false, 0}, {6, "Z1-Z2", false, 1}, {7, "Z1*Z2", false, 2}, {5, "Z1/Z2", false, 3},
        {1, "&Swap", true, 0},  {4, "SQR(Z1)", true, 1}, {2, "&1/Z1", true, 2}, {3, "Z1^Z2", true, 3},
    };
    for (const Knopf& k : knoepfe) {
        auto* b = new QPushButton(QString::fromUtf8(k.text), rahmen2);
        b->setObjectName(QStringLiteral("Command%1").arg(k.n));
        b->setGeometry(twips(k.rechts ? kKnopfRechts : kKnopfLinks), twips(900 + k.zeile * 420), twips(kKnopfBreite),
                       twips(kKnopfHoehe));
        b->setAutoDefault(false);
        commands_[size_t(k.n)] = b;
    }
    // These connections look the buttons up by their Command number, so each number must match the
    // n given in the table above.
    connect(commands_[8], &QPushButton::clicked, this, [this] { rechnen(Komplexoperation::Summe); });
    connect(commands_[6], &QPushButton::clicked, this, [this] { rechnen(Komplexoperation::Differenz); });
    connect(commands_[7], &QPushButton::clicked, this, [this] { rechnen(Komplexoperation::Produkt); });
    connect(commands_[5], &QPushButton::clicked, this, [this] { rechnen(Komplexoperation::Quotient); });
    connect(commands_[2], &QPushButton::clicked, this, [this] { rechnen(Komplexoperation::Kehrwert); });
    connect(commands_[4], &QPushButton::clicked, this, [this] { rechnen(Komplexoperation::Wurzel); });
    connect(commands_[3], &QPushButton::clicked, this, [this] { rechnen(Komplexoperation::Potenz); });
    connect(commands_[1], &QPushButton::clicked, this, [this] { tauschen(); });

    // Load.
    eingabefensterGeladen();
    eingabeleisteZeigen();
    fensterZeigen(QStringLiteral("Form59"));
    // Sheet 1 and drawing of the result are the defaults.
    optionen_[1]->setChecked(true);
    check2_->setChecked(true);

    // On activation, the colours are read again from the shell state and the help topic becomes
    // "KOMPLEX". On deactivation, it goes back to "LEER".
    aktivierungVerfolgen(this, [this](bool aktiv) {
        if (aktiv) {
            farbenSetzen();
            shellZustand().hilfeThema = QStringLiteral("KOMPLEX");
        } else {
            shellZustand().hilfeThema = QStringLiteral("LEER");
        }
    });
    farbenSetzen();
}

QLabel* Form79::beschriftung(QWidget* eltern, const char* text, int x, int y, int breite)
{
    auto* l = new QLabel(QString::fromUtf8(text), eltern);
    l->setGeometry(twips(x), twips(y), twips(breite), twips(kFeldHoehe));
    return l;
}

// Registers the box in texte_ under its number n, which is also the number in its object name.
QLineEdit* Form79::feld(QWidget* eltern, int n, int x, int y)
{
    auto* t = new QLineEdit(eltern);
    t->setObjectName(QStringLiteral("Text%1").arg(n));
    t->setGeometry(twips(x), twips(y), twips(kFeldBreite), twips(kFeldHoehe));
    texte_[size_t(n)] = t;
    return t;
}

void Form79::zahlenzeile(QWidget* eltern, int y, const char* name, int re, int im, int betrag, int winkel,
                         const char* gleich)
{
    // The name label fills the space up to the real-part box less 30 twips: 600 - 120 - 30 = 450.
    beschriftung(eltern, name, kName, y, kRe - kName - 30);
    feld(eltern, re, kRe, y);
    beschriftung(eltern, "+", kPlus, y, 200)->setAlignment(Qt::AlignCenter);
    feld(eltern, im, kIm, y);
    beschriftung(eltern, "i", kI, y, 180);
    beschriftung(eltern, gleich, kGleich, y, 230);
    feld(eltern, betrag, kBetrag, y);
    beschriftung(eltern, "e^(", kHoch, y, 390)->setAlignment(Qt::AlignCenter);
    feld(eltern, winkel, kWinkel, y);
    beschriftung(eltern, "i)", kKlammer, y, 300);
    // The input boxes convert as the user types; the result boxes have no handlers.
    for (int n : {re, im, betrag, winkel}) {
        // Only the result row reaches this test. Its boxes get no field label, event filter or
        // handler.
        if (n == 5 || n == 6 || n == 11 || n == 12)
            continue;
        QLineEdit* t = texte_[size_t(n)];
        const QString z = feldbeschriftung(QString::fromUtf8(name));
        // The first matching number picks the label. In the Z1 row, for example, box 1 gets
        // "Re(…)" and box 8 gets "arg(…)", with the name as feldbeschriftung turns it.
        alsZahlfeld(t, n == re       ? QStringLiteral("Re(%1)").arg(z)
                       : n == im     ? QStringLiteral("Im(%1)").arg(z)
                       : n == betrag ? QStringLiteral("|%1|").arg(z)
                                     : QStringLiteral("arg(%1)").arg(z));
        // The filter keeps fokusFeld_ current, and the handlers below check it.
        t->installEventFilter(this);
        connect(t, &QLineEdit::textChanged, this, [this, n] {
            if (istPolar(n))
                polarGeaendert(n);
            else
                kartesischGeaendert(n);
        });
    }
}

namespace {
// A box's value as typed where it reads, else no value.
Rechenwert eingabeOderNan(const Feldzahl& f)
{
    // An unreadable box counts as NaN, so the number built from it is not finite.
    return Rechenwert::eingabe(f.gelesen() ? f.wert() : std::numeric_limits<double>::quiet_NaN());
}
} // namespace

Feldzahl Form79::feldLesen(const QLineEdit* box)
{
    return feldzahl(box, politik::fenstertitelLeerIstNullBisUnendlich);
}

Ergebnismuster Form79::anzeigeform()
{
    return Ergebnismuster::muster("###0.0##");
}

// Only the eight input boxes count. FocusIn sets fokusFeld_ to the box's number, and FocusOut of
// any of them resets it to 0. The event is always passed on.
bool Form79::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut) {
        for (int n : {1, 2, 3, 4, 7, 8, 9, 10}) {
            if (o == texte_[size_t(n)]) {
                fokusFeld_ = e->type() == QEvent::FocusIn ? n : 0;
                break;
            }
        }
    }
    return QWidget::eventFilter(o, e);
}

void Form79::schreiben(int feld, const QString& text)
{
    // What the program writes never starts a conversion back.
    const bool vorher = schreibt_;
    schreibt_ = true;
    ergebnisSetzen(texte_[size_t(feld)], text);
    schreibt_ = vorher;
}

void Form79::schreiben(int feld, const Rechenwert& wert)
{
    // A number typed beyond the range of numbers (1E999) has no other form:
    // the boxes of the other form say so, as the quaternion calculator does,
    // instead of showing "Inf" or "NaN" as if it were a value.
    if (!std::isfinite(wert.mitte())) {
        schreiben(feld, fehlerText());
        return;
    }
    const bool vorher = schreibt_;
    schreibt_ = true;
    ergebnisSetzen(texte_[size_t(feld)], wert, anzeigeform());
    schreibt_ = vorher;
}

void Form79::kartesischGeaendert(int feld)
{
    // The handler runs only for the user's typing. It does nothing for text the program writes, or
    // for a box that lacks the focus.
    if (schreibt_ || fokusFeld_ != feld)
        return;
    // Boxes 1 and 2 belong to Z1, with the real part in box 1. Boxes 3 and 4 belong to Z2, with
    // the real part in box 3. The imaginary box is always re + 1.
    const bool erste = feld == 1 || feld == 2;
    const int re = erste ? 1 : 3;
    Komplexzahl& z = erste ? z1_ : z2_;
    (erste ? quelle1_ : quelle2_) = re;
    // A box that holds no number (yet) leaves the number without a value:
    // its other form says "Error", and a calculation names the box.
    z = komplexAusKartesisch(eingabeOderNan(feldLesen(texte_[size_t(re)])),
                             eingabeOderNan(feldLesen(texte_[size_t(re + 1)])));
    const bool gueltig = z.endlich();
    // The polar pair of Z1 is boxes 7 and 8, and that of Z2 is boxes 9 and 10. A non-finite number
    // writes "Error" into both.
    schreiben(erste ? 7 : 9, gueltig ? z.betrag : keinWert());
    schreiben(erste ? 8 : 10, gueltig ? z.winkel : keinWert());
}

void Form79::polarGeaendert(int feld)
{
    if (schreibt_ || fokusFeld_ != feld)
        return;
    const bool erste = feld == 7 || feld == 8;
    const int betrag = erste ? 7 : 9;
    Komplexzahl& z = erste ? z1_ : z2_;
    (erste ? quelle1_ : quelle2_) = betrag;
    // The mirror of kartesischGeaendert: the modulus box is 7 or 9, and the angle box is the next
    // one.
    z = komplexAusPolar(eingabeOderNan(feldLesen(texte_[size_t(betrag)])),
                        eingabeOderNan(feldLesen(texte_[size_t(betrag + 1)])));
    const bool gueltig = z.endlich();
    // The cartesian pair is written back: boxes 1 and 2 for Z1, or 3 and 4 for Z2.
    schreiben(erste ? 1 : 3, gueltig ? z.re : keinWert());
    schreiben(erste ? 2 : 4, gueltig ? z.im : keinWert());
}

void Form79::rechnen(Komplexoperation op)
{
    // A box the number was typed into that holds no number is named, and
    // nothing changes.
    const bool mitZ2 = op != Komplexoperation::Kehrwert && op != Komplexoperation::Wurzel;
    // Only the pair each number was last typed into is checked. With quelle1_ = 7 and quelle2_ =
    // 3, a sum checks boxes 7, 8, 3 and 4 in that order.
    std::vector<int> felder{quelle1_, quelle1_ + 1};
    if (mitZ2)
        felder.insert(felder.end(), {quelle2_, quelle2_ + 1});
    for (int n : felder) {
        const QLineEdit* box = texte_[size_t(n)];
        // The first box that does not read is reported, and no result box changes.
        if (const Feldzahl f = feldLesen(box); !f.gelesen()) {
            f.melden(this);
            return;
        }
    }
    // Dividing by 0 leaves everything as it was; any other result without
    // a value empties the result boxes (whose width holds no word), so that
    // no earlier result stands as this one's.
    const bool teiltDurchNull = (op == Komplexoperation::Quotient && z2_.re.istNull() && z2_.im.istNull())
                                || (op == Komplexoperation::Kehrwert && z1_.re.istNull() && z1_.im.istNull());
    if (teiltDurchNull)
        return;
    const std::optional<Komplexzahl> z = komplexRechnen(op, z1_, z2_);
    if (!z) {
        for (int n : {5, 6, 11, 12})
            schreiben(n, QString());
        return;
    }
    // z_ is only replaced by a result that has a value.
    z_ = *z;
    schreiben(5, z_.re);
    schreiben(6, z_.im);
    schreiben(11, z_.betrag);
    schreiben(12, z_.winkel);
    if (!check2_->isChecked())
        return;
    // If more than one option were checked, the last one would win. With none checked, sheet 1 is
    // used.
    int blatt = 1;
    for (int n = 1; n <= 4; ++n)
        if (optionen_[size_t(n)]->isChecked())
            blatt = n;
    // Only a sum can record into the sheet's list. Because of short-circuit evaluation,
    // listeErsetzen, and so any question to the user, happens only for a sum.
    const bool eintragen = op == Komplexoperation::Summe && listeErsetzen(blatt);
    // The arrows and the sheet's record take the values as judged.
    KomplexeZahlenZeichnen(z1_.re.wert(), z2_.re.wert(), z_.re.wert(), z1_.im.wert(), z2_.im.wert(), z_.im.wert(),
                           blatt);
    if (eintragen)
        KomplexeZahlenEintragen(z1_.re.wert(), z2_.re.wert(), z_.re.wert(), z1_.im.wert(), z2_.im.wert(),
                                z_.im.wert(), blatt);
}

bool Form79::listeErsetzen(int blatt)
{
    const int n = KomplexeZahlenVerdraengen(blatt);
    // A count of 0 means nothing is displaced, so the user is not asked.
    if (n == 0)
        return true;
    const QString text =
        englischeOberflaeche()
            ? QStringLiteral("Sheet %1 holds %2. Shall the arrows of the complex numbers take their place? With "
                             "\"No\" the arrows are only drawn into the picture, and the objects are kept.")
                  .arg(blatt)
                  .arg(n == 1 ? QStringLiteral("1 object") : QStringLiteral("%1 objects").arg(n))
            : QString::fromUtf8("Blatt %1 enthält %2. Sollen die Pfeile der komplexen Zahlen an ihre Stelle "
                                "treten? Bei „Nein“ werden die Pfeile nur ins Bild gezeichnet, die Objekte "
                                "bleiben erhalten.")
                  .arg(blatt)
                  .arg(n == 1 ? QStringLiteral("1 Objekt") : QStringLiteral("%1 Objekte").arg(n));
    return frageJaNein(this, windowTitle(), text, false);
}

void Form79::tauschen()
{
    // The texts are moved through schreiben, so the guard stops any conversion. Both forms of each
    // number change places, real with real and angle with angle.
    for (auto [a, b] : {std::pair{1, 3}, {2, 4}, {7, 9}, {8, 10}}) {
        const QString t = ergebnisLesen(texte_[size_t(a)]);
        schreiben(a, ergebnisLesen(texte_[size_t(b)]));
        schreiben(b, t);
    }
    std::swap(z1_, z2_);
    // Each source box is first mapped to the same place in the other row (1 to 3, 7 to 9, and
    // back), then the two are exchanged. With quelle1_ = 7 and quelle2_ = 3, this gives quelle1_ =
    // 1 and quelle2_ = 9.
    quelle1_ = quelle1_ == 1 ? 3 : 9;
    quelle2_ = quelle2_ == 3 ? 1 : 7;
    std::swap(quelle1_, quelle2_);
}

void Form79::farbenSetzen()
{
    const ShellZustand& sh = shellZustand();
    auto faerben = [](QLineEdit* t, const Farbe& schrift, const Farbe& grund) {
        QPalette p = t->palette();
        p.setColor(QPalette::Text, schrift.farbe());
        p.setColor(QPalette::Base, grund.farbe());
        t->setPalette(p);
    };
    // All four boxes of a number share one text colour on the input background. The result boxes
    // use their own colour on the display background.
    for (int n : {1, 2, 7, 8})
        faerben(texte_[size_t(n)], sh.farbeZahlZ1, sh.farbeEingabefelder);
    for (int n : {3, 4, 9, 10})
        faerben(texte_[size_t(n)], sh.farbeZahlZ2, sh.farbeEingabefelder);
    for (int n : {5, 6, 11, 12})
        faerben(texte_[size_t(n)], sh.farbeErgebnisZ, sh.farbeAnzeigefelder);
}

} // namespace kx

/*
 * Builds the polynomial window: a degree box and ten coefficient boxes whose polynomial is written
 * as a term into the input bar each time they all read. Every button reads the boxes again through
 * koeffizientenLesen, which wraps boxenLesen and warns about the first box that does not read.
 * Only after that read succeeds does a button draw the input bar's term, open a result window or
 * request a derivative. The result windows Form46, Form47 and Form49 share Polynomergebnis, and
 * ergebnisListen fills each of them. Form49's "&Berechnen" reads the boxes of the open Form45
 * again, and a timer polls every three seconds for a derivative requested from here.
 */
#include "analysis/Form45.h"

#include "analysis/Ableitung.h"
#include "analysis/Blattknoepfe.h"
#include "analysis/Funktionsfenster.h"
#include "analysis/Parameterterm.h"
#include "analysis/Polynomnullstellen.h"
#include "analysis/Werkzeugfenster.h"
#include "common/Termzahl.h"
#include "common/Zahlformat.h"
#include "sheets/BlattZustand.h"
#include "shell/Fensterhilfen.h"
#include "shell/Befehle.h"
#include "shell/Fensterregister.h"
#include "shell/Rueckfrage.h"
#include "shell/ShellZustand.h"
#include "shell/Zahlfeld.h"
#include "termui/Eingabeleiste.h"
#include "termui/TermFensterHilfe.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include <cmath>

namespace kx {

namespace {
// The object name the window is registered under; Form49 finds the open window by it, and each
// drawing button shows the window again by it.
const QString kForm45Name = QStringLiteral("Form45");

// The degree a box holds: a whole number from 0 to the highest degree,
// else nothing.
std::optional<int> gradLesen(const Feldzahl& g)
{
    // Every test must pass. A box that did not read, a value outside 0 to kHoechsterGrad, or a
    // fraction such as 2.5 gives nothing, so gradGeaendert ignores it and boxenLesen turns it into
    // a message.
    if (!g.gelesen() || !(g.wert() >= 0 && g.wert() <= kHoechsterGrad) || g.wert() != std::floor(g.wert()))
        return std::nullopt;
    // The floor test above makes this conversion exact.
    return int(g.wert());
}

// Joins the lines with CRLF after each one, the last included; an empty list gives an empty text.
QString zeilen(const std::vector<QString>& z)
{
    QString t;
    for (const QString& s : z)
        t += s + QStringLiteral("\r\n");
    return t;
}
} // namespace

QString PolynomTermBilden(const std::vector<double>& a, int n)
{
    // Where termzahl gives no text, the coefficient contributes nothing to the term.
    auto zahl = [](double c, Termstelle stelle) { return QString::fromStdString(termzahl(c, stelle).value_or("")); };
    QString term;
    // Entry i of a holds the coefficient of x^(n-i). The loop stops at kHoechsterGrad whatever n
    // is, and a negative n skips it, leaving " y = ".
    for (int i = 0; i <= std::min(n, kHoechsterGrad); ++i) {
        // Entries beyond the end of the vector count as 0.
        const double c = size_t(i) < a.size() ? a[size_t(i)] : 0.0;
        // The leading coefficient is written as a prefactor, the middle ones as summand
        // prefactors, and the last (i == n) as a bare summand. For n = 1 and a = {2, -3}, the
        // prefactor of 2 takes "x^1" and -3 follows as a summand. For n = 0 the only coefficient
        // takes this first branch and is written with "x^0".
        if (i == 0)
            term += zahl(c, Termstelle::Vorfaktor) + QStringLiteral("x^") + ganzText(n);
        else if (i < n)
            term += zahl(c, Termstelle::Summandvorfaktor) + QStringLiteral("x^") + ganzText(n - i);
        else
            term += zahl(c, Termstelle::Summand);
    }
    return QStringLiteral(" y = ") + term;
}

QString polynomGradMeldung(const QString& feld, const QString& text, double wert)
{
    // The language is picked once per message, and the degree box's text is quoted trimmed.
    const bool en = englischeOberflaeche();
    // Only a value above the highest degree gets this first message; a negative or fractional
    // value gets the second.
    if (wert > kHoechsterGrad)
        return en ? QStringLiteral("%1: \"%2\" is larger than %3, the highest degree.")
                        .arg(feld, text.trimmed())
                        .arg(kHoechsterGrad)
                  : QString::fromUtf8("%1: \u201E%2\u201C ist gr\u00F6\u00DFer als %3, der h\u00F6chste Grad.")
                        .arg(feld, text.trimmed())
                        .arg(kHoechsterGrad);
    return en ? QStringLiteral("%1: \"%2\" is no degree: a degree is a whole number from 0 to %3.")
                    .arg(feld, text.trimmed())
                    .arg(kHoechsterGrad)
              : QString::fromUtf8("%1: \u201E%2\u201C ist kein Grad: Der Grad ist eine ganze Zahl von 0 bis %3.")
                    .arg(feld, text.trimmed())
                    .arg(kHoechsterGrad);
}

QString koeffizientenLabel(int k, int n)
{
    // i is the power of x whose coefficient entry k holds. For n = 2, k = 0 gives "a2=" and k = 2
    // gives "ao=". k = 3 lies beyond the degree and gives "a =", as does any k outside 0 to
    // kHoechsterGrad.
    const int i = n - k;
    if (k < 0 || k > kHoechsterGrad || i < 0)
        return QStringLiteral("a =");
    return QStringLiteral("a") + (i == 0 ? QStringLiteral("o") : ganzText(i)) + QStringLiteral("=");
}

Form45::Form45(QWidget* parent) : Eingabefenster(parent)
{
    setObjectName(kForm45Name);
    setWindowTitle(QStringLiteral("Polynom"));
    constexpr int links = 120;
    werkzeugLabel(this, "Bezeichnung3", QStringLiteral("y = an x^n +...+ ao"), links, 120, 3000);
    werkzeugLabel(this, "Bezeichnung11", QStringLiteral("n ="), links, 510, 480);
    // Text14 holds the degree and starts at 2; the coefficient boxes are texte_[4] to texte_[13].
    texte_[14] = werkzeugZeile(this, "Text14", 600, 480, 900);
    texte_[14]->setText(QStringLiteral("2"));
    alsZahlfeld(texte_[14], QStringLiteral("n"));
    tippzahlPruefen(this, texte_[14], politik::leerIstNull);
    const char* labelnamen[] = {"Bezeichnung1", "Bezeichnung2", "Bezeichnung4", "Bezeichnung5", "Bezeichnung6",
                                "Bezeichnung7", "Bezeichnung8", "Bezeichnung9", "Bezeichnung10", "Bezeichnung12"};
    // Entries 0 to 4 go in the left column and 5 to 9 in the column at 1860, each row 360 lower.
    // The labels start as for degree 2, and the defaults 1, 0, 0 give the polynomial x^2.
    for (int k = 0; k <= kHoechsterGrad; ++k) {
        const int x = k < 5 ? links : 1860;
        const int y = 900 + (k % 5) * 360;
        labels_[k] = werkzeugLabel(this, labelnamen[k], koeffizientenLabel(k, 2), x, y + 30, 480);
        texte_[4 + k] = werkzeugZeile(this, QStringLiteral("Text%1").arg(4 + k).toLatin1().constData(), x + 480, y, 1140);
        texte_[4 + k]->setText(k == 0 ? QStringLiteral("1") : QStringLiteral("0"));
        // Each box's field name follows its label, so a refusal names the box as the user sees it;
        // gradGeaendert renames them when the degree changes.
        alsZahlfeld(texte_[4 + k], feldbeschriftung(labels_[k]->text()));
        tippzahlPruefen(this, texte_[4 + k], politik::leerIstNull);
    }

    constexpr int breite = 3840, spalte = 1140, zeile = 390;
    constexpr int x1 = links, x2 = links + spalte + 90, x3 = links + 2 * (spalte + 90);
    // Creates button n into commands_[n]. Index 0 is left empty, so command(n) answers the numbers
    // 1 to 13.
    auto k = [this](int n, const QString& text, const char* tip, const char* info, QWidget* eltern, int x, int y,
                    int b = 1140) {
        commands_[n] = funktionsKnopf(eltern, n, text, QString::fromUtf8(tip), QString::fromUtf8(info), x, y, b);
    };
    // The caption of the f'' button uses a double quote for the two primes.
    const QString zweiStriche = QStringLiteral("\"");
    int y = 2790;
    k(11, QStringLiteral("&f(x)"), "zeichnet den Graf von f(x)", "zeichnet den Graf des Polynoms", this, x1, y);
    k(10, QString::fromUtf8("f\u00B4(&x)"), "zeichnet f\u00B4(x)", "zeichnet den Graf von f\u00B4(x)", this, x2, y);
    k(9, QStringLiteral("f") + zweiStriche + QStringLiteral("&(x)"), "", "zeichnet den Graf von f\u00B4\u00B4(x)", this,
      x3, y);
    // The tip argument above was left empty, so the tip is set here.
    commands_[9]->setToolTip(QStringLiteral("zeichnet f") + zweiStriche + QStringLiteral("(x)"));
    y += zeile;
    k(7, QStringLiteral("&KS neu"), "zeichnet das KS neu", "zeichnet das Koordinatensystem neu", this, x1, y);
    k(8, QStringLiteral("&NS"), "berechnet die Nullstellen", "ermittelt reelle und komplexe Nullstellen", this, x2, y);
    k(4, QStringLiteral("&Ableitung"), "berechnet f\u00B4(x) als Formel", "berechnet die Ableitungen symbolisch", this,
      x3, y);
    y += zeile;
    k(6, QStringLiteral("&Wertetab."), "\u00F6ffnet Fenster f\u00FCr die Wertetabelle", "berechnet die Wertetabelle",
      this, x1, y);
    k(12, QStringLiteral("K&opieren"), "kopiert die Grafik in die Zwischenablage", "kopiert Grafik und Funktionsgleichung",
      this, x2, y);
    k(5, QStringLiteral("&Speichern"), "speichert die Grafik", "speichert die Grafik", this, x3, y);
    y += zeile;
    k(13, QStringLiteral("&Drucken"), "druckt die Grafik", "druckt die Grafik", this, x1, y);
    y += zeile + 60;
    auto* frame1 = new QGroupBox(QStringLiteral("Zerlegung"), this);
    frame1->setObjectName(QStringLiteral("Frame1"));
    frame1->setGeometry(twips(links), twips(y), twips(breite - 2 * links), twips(720));
    // These three buttons sit inside the frame, so their positions are relative to it.
    k(1, QStringLiteral("&R"), "Reelle Zahlen", "Polynomzerlegung in reellen Zahlen", frame1, 120, 270, 1020);
    k(2, QStringLiteral("Z"), "Ganze Zahlen", "Polynomzerlegung in ganzen Zahlen", frame1, 1230, 270, 1020);
    k(3, QStringLiteral("Z/p"), "Restklassenk\u00F6rper", "Polynomzerlegung im Restklassenk\u00F6rper Z/p", frame1, 2340,
      270, 1020);
    // The window height follows the last row of buttons and the frame below them.
    setFixedSize(twips(breite), twips(y + 840));

    // Connected only after the defaults are set, so the setText calls above trigger neither slot;
    // the initial state is set by hand further down.
    connect(texte_[14], &QLineEdit::textChanged, this, &Form45::gradGeaendert);
    for (int n = 4; n <= 4 + kHoechsterGrad; ++n)
        connect(texte_[n], &QLineEdit::textChanged, this, &Form45::koeffizientGeaendert);

    const ShellZustand& sh = shellZustand();
    // Every button reads the degree and the coefficients when pressed: a box
    // that does not read, or a degree that is none, is named, and nothing is
    // drawn from a term or a degree an earlier edit left standing. Where
    // they read, the last edit of a box wrote their polynomial into the
    // input bar, whose term the button takes as the user sees it there.
    auto zeichnen = [this](Plotprozedur proz, const Zeichenweise& weise, const Farbe& farbe) {
        if (!koeffizientenLesen())
            return;
        termZeichnen(proz, eingabeText(), weise, farbe);
        wiederZeigen(this, kForm45Name);
    };
    connect(commands_[11], &QPushButton::clicked, this,
            [zeichnen, &sh] { zeichnen(Form10::aktivePlotprozeduren().graph, zeichenweisen::gelesen, sh.farbeGraph); });
    connect(commands_[10], &QPushButton::clicked, this, [zeichnen, &sh] {
        zeichnen(Form10::aktivePlotprozeduren().ableitung, zeichenweisen::normiert, sh.farbeAbleitung1);
    });
    connect(commands_[9], &QPushButton::clicked, this, [zeichnen, &sh] {
        zeichnen(Form10::aktivePlotprozeduren().zweiteAbleitung, zeichenweisen::normiert, sh.farbeAbleitung2);
    });
    connect(commands_[8], &QPushButton::clicked, this, &Form45::nullstellen);
    connect(commands_[1], &QPushButton::clicked, this, &Form45::zerlegungR);
    connect(commands_[2], &QPushButton::clicked, this, &Form45::zerlegungZ);
    connect(commands_[3], &QPushButton::clicked, this, [this] {
        // Headed by the polynomial its own "&Berechnen" reads from the boxes.
        if (const std::optional<Polynomboxen> p = koeffizientenLesen())
            if (QWidget* zp = Fensterregister::instanz().zeigen(QStringLiteral("Form60")))
                zp->setWindowTitle(PolynomTermBilden(p->a, p->n));
    });
    connect(commands_[6], &QPushButton::clicked, this, [this] {
        if (koeffizientenLesen())
            mitEingabetitelZeigen(QStringLiteral("Form13"));
    });
    connect(commands_[4], &QPushButton::clicked, this,
            [this] {
                if (!koeffizientenLesen())
                    return;
                // Read as the window draws its polynomial: without constants.
                AbleitungAnfordern(Ableitungsanforderer::Form45, eingabeText(), lesarten::ohneKonstanten, 0, this);
            });
    // The sheet buttons (coordinate system, copy, save, print) are wired by Blattknoepfe instead
    // of being connected here.
    blattknoepfe_ = new Blattknoepfe(this);
    blattknoepfe_->koordinatensystem(commands_[7], KsArt::L);
    blattknoepfe_->kopieren(commands_[12], Kopierart::C);
    blattknoepfe_->speichern(commands_[5], Dialogart::S);
    blattknoepfe_->drucken(commands_[13], Dialogart::S);

    zeit1_ = new QTimer(this);
    zeit1_->setObjectName(QStringLiteral("Zeit1"));
    // Each tick asks whether a derivative requested by this window has arrived.
    connect(zeit1_, &QTimer::timeout, this, [] { AbleitungAbholen(Ableitungsanforderer::Form45); });

    // Load.
    eingabefensterGeladen();
    // texte_[7] to texte_[13] hold entries 3 to 9, beyond the default degree 2. gradGeaendert has
    // not run yet, so the constructor matches that default by hand.
    for (int n = 7; n <= 4 + kHoechsterGrad; ++n)
        texte_[n]->setEnabled(false);
    zeit1_->setInterval(3000);
    zeit1_->start();
    // A derivative still pending from an earlier request shows the wait cursor at once.
    if (ableitungWartet(Ableitungsanforderer::Form45))
        setCursor(Qt::WaitCursor);
    blattZustand().ausgabeZiel = 1;
    fensterZeigen(QStringLiteral("Form59"));
    eingabeleisteZeigen();
    // The input bar holds the polynomial the boxes show, as after every edit.
    koeffizientGeaendert();
    hilfethemaVerfolgen(this, QStringLiteral("POLYNOM"), [this] { beiAktivierung(); });
}

QLineEdit* Form45::text(int n) const
{
    // Only indices 4 to 14 are answered. texte_[0] to texte_[3] are never created, and any other
    // index gives nullptr.
    return n >= 4 && n <= 5 + kHoechsterGrad ? texte_[n] : nullptr;
}

QLabel* Form45::bezeichnung(int k) const
{
    return k >= 0 && k <= kHoechsterGrad ? labels_[k] : nullptr;
}

QPushButton* Form45::command(int n) const
{
    // commands_[0] is never created, so only 1 to 13 are answered.
    return n >= 1 && n <= 13 ? commands_[n] : nullptr;
}

void Form45::gradGeaendert()
{
    // While the box holds no degree (a text half typed, a number that is no
    // whole one from 0 to the highest degree) nothing changes.
    const std::optional<int> n = gradLesen(feldzahl(texte_[14], politik::leerIstNull));
    if (!n)
        return;
    // Box k = 0, the leading coefficient, stays enabled for every degree.
    for (int k = 1; k <= kHoechsterGrad; ++k)
        texte_[4 + k]->setEnabled(k <= *n);
    for (int k = 0; k <= kHoechsterGrad; ++k) {
        // All ten labels are rewritten, and those beyond the degree become "a =". For example,
        // degree 3 labels entries 0 to 3 from "a3=" down to "ao=".
        labels_[k]->setText(koeffizientenLabel(k, *n));
        alsZahlfeld(texte_[4 + k], feldbeschriftung(labels_[k]->text()));
    }
    // Relabelling changes no box text, so the term is rebuilt here for the new degree.
    koeffizientGeaendert();
}

Polynomlesung Form45::boxenLesen() const
{
    // The degree box is read first, so its failure is reported ahead of any coefficient box's.
    const Feldzahl g = feldzahl(texte_[14], politik::leerIstNull);
    if (!g.gelesen())
        return g.meldung();
    const std::optional<int> n = gradLesen(g);
    // A box that reads as a number but is no degree is refused through polynomGradMeldung, which
    // quotes its text.
    if (!n)
        return polynomGradMeldung(g.feld(), g.text(), g.wert());
    // Entries after the degree stay 0, so the computations always get a vector of the same length.
    Polynomboxen p{std::vector<double>(koeffizientenPlaetze, 0.0), *n};
    // The boxes up to the degree; those the degree leaves out are not read.
    for (int k = 0; k <= *n; ++k) {
        const Feldzahl f = feldzahl(texte_[4 + k], politik::leerIstNull);
        if (!f.gelesen())
            return f.meldung();
        // Entry k is the coefficient of x^(n-k), with the leading one first.
        p.a[size_t(k)] = f.wert();
    }
    return p;
}

void Form45::koeffizientGeaendert()
{
    // The term follows the boxes as long as each box up to the degree reads
    // as a number and the degree is one; a text half typed leaves the term
    // standing, and every button reads the boxes again.
    const Polynomlesung l = boxenLesen();
    // A refusal is dropped here, so no message appears while the user types.
    if (const auto* p = std::get_if<Polynomboxen>(&l))
        eingabeTextSetzen(PolynomTermBilden(p->a, p->n));
}

std::optional<Polynomboxen> Form45::koeffizientenLesen()
{
    Polynomlesung l = boxenLesen();
    if (const auto* abgewiesen = std::get_if<QString>(&l)) {
        // Only this path shows the message to the user; boxenLesen by itself stays silent.
        warnen(this, QStringLiteral("Kurvanix"), *abgewiesen);
        return std::nullopt;
    }
    // The variant holds Polynomboxen here, so std::get cannot throw.
    return std::get<Polynomboxen>(std::move(l));
}

void Form45::ergebnisListen(const QString& fenster, const Polynomrechnung& rechnung)
{
    // A box that holds no number is named in a message; no result window
    // opens and none that is open changes.
    std::optional<Polynomboxen> p = koeffizientenLesen();
    if (!p)
        return;
    // The registry shows the window named fenster; one that is not a Polynomergebnis ends the run.
    auto* box = qobject_cast<Polynomergebnis*>(Fensterregister::instanz().zeigen(fenster));
    if (!box)
        return;
    box->setWindowTitle(PolynomTermBilden(p->a, p->n));
    // The title is set and the old listing cleared before the computation runs.
    box->text1()->clear();
    Sanduhr sanduhr;
    // rechnung works on the local copy p, so whatever it does to a or n leaves the boxes as they
    // are.
    listeSetzen(box->text1(), rechnung(p->a, p->n));
}

void Form45::nullstellen()
{
    ergebnisListen(QStringLiteral("Form46"),
                   [](std::vector<double>& a, int& n) { return zeilen(PolynomNullstellenBerechnen(a, n, 1)); });
}

void Form45::zerlegungR()
{
    ergebnisListen(QStringLiteral("Form47"),
                   [](std::vector<double>& a, int& n) { return zeilen(PolynomZerlegenR(a, n)); });
}

void Form45::zerlegungZ()
{
    // PolynomZerlegenZ fits the Polynomrechnung signature and is passed directly.
    ergebnisListen(QStringLiteral("Form49"), PolynomZerlegenZ);
}

void Form45::beiAktivierung()
{
    // All thirteen buttons are passed; each activation also recolours the boxes with the current
    // field colour.
    tooltipsLeerenWennAus({commands_[1], commands_[2], commands_[3], commands_[4], commands_[5], commands_[6],
                           commands_[7], commands_[8], commands_[9], commands_[10], commands_[11], commands_[12],
                           commands_[13]});
    const ShellZustand& sh = shellZustand();
    // Text4 to Text14, the degree box included.
    for (int n = 4; n <= 5 + kHoechsterGrad; ++n)
        feldfarbeSetzen(texte_[n], sh.farbeEingabefelder);
}

Polynomergebnis::Polynomergebnis(const char* name, const QString& label, const QString& thema, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QString::fromUtf8(name));
    werkzeugLabel(this, "Label1", label, 120, 120, 3000);
    // The listing fills the middle of the window; callers replace its text through text1().
    text1_ = festbreitenListe(this, "Text1", 120, 420, 4200, 2400);
    feldfarbeSetzen(text1_, shellZustand().farbeAnzeigefelder);
    auto* schliessen = werkzeugKnopf(this, "Command1", QStringLiteral("&Schlie\u00DFen"), 2820, 2940, 1500);
    connect(schliessen, &QPushButton::clicked, this, [this] { fensterSchliessen(this); });
    setFixedSize(twips(4440), twips(3450));
    hilfethemaVerfolgen(this, thema);
}

// The result windows differ only in object name, label and help topic; Form49 also adds its own
// button.
Form46::Form46(QWidget* parent) : Polynomergebnis("Form46", QStringLiteral("Nullstellen:"), QStringLiteral("POLNS"), parent)
{
}

Form47::Form47(QWidget* parent)
    : Polynomergebnis("Form47", QStringLiteral("Zerlegung in R:"), QStringLiteral("ZERLEGUNGR"), parent)
{
}

Form49::Form49(QWidget* parent)
    : Polynomergebnis("Form49", QStringLiteral("Polynomzerlegung in Z:"), QStringLiteral("ZERLEGUNGZ"), parent)
{
    auto* berechnenKnopf = werkzeugKnopf(this, "Command2", QStringLiteral("&Berechnen"), 120, 2940, 1500);
    connect(berechnenKnopf, &QPushButton::clicked, this, &Form49::berechnen);
}

void Form49::berechnen()
{
    // Only a Form45 open under its registered name is read; otherwise the button does nothing.
    auto* f = Fensterregister::instanz().offenAls<Form45>(kForm45Name);
    if (!f)
        return;
    // The read goes through Form45, so a refusal is reported by the polynomial window.
    std::optional<Polynomboxen> p = f->koeffizientenLesen();
    if (!p)
        return;
    setWindowTitle(PolynomTermBilden(p->a, p->n));
    text1_->clear();
    Sanduhr sanduhr;
    listeSetzen(text1_, PolynomZerlegenZ(p->a, p->n));
}

} // namespace kx

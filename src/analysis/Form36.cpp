#include "analysis/Form36.h"

#include "analysis/Blattknoepfe.h"
#include "analysis/Funktionsfenster.h"
#include "analysis/Parameterterm.h"
#include "analysis/Werkzeugfenster.h"
#include "analysis/Werkzeugflaechen.h"
#include "common/Zahlformat.h"
#include "sheets/BlattZustand.h"
#include "sheets/Form59.h"
#include "shell/Befehle.h"
#include "shell/Fensterhilfen.h"
#include "shell/Fensterregister.h"
#include "shell/ShellZustand.h"
#include "shell/Zahlfeld.h"
#include "termui/Eingabeleiste.h"
#include "termui/TermFensterHilfe.h"
#include "shell/Rueckfrage.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace kx {

namespace {
const QString kForm36Name = QStringLiteral("Form36");
const QString kQuadrat = QString(QChar(0x00B2));

// A kept number at its place in a term; one beyond the numbers (from a huge
// a) as the boxes show it, which no check reads.
QString termwert(double v, Termstelle stelle)
{
    if (const std::optional<std::string> t = termzahl(v, stelle))
        return QString::fromStdString(*t);
    return (v < 0 || stelle == Termstelle::Allein || stelle == Termstelle::Vorfaktor ? QString()
                                                                                       : QStringLiteral("+"))
           + nichtEndlichText(v);
}

QString balkenterm(const QString& t)
{
    return QStringLiteral(" y = ") + ohneLeerzeichen(t);
}

} // namespace

QString normalformTerm(double p, double q)
{
    // A box that is empty or reads as 0 leaves its summand out.
    QString term = QStringLiteral("x") + kQuadrat;
    if (p != 0)
        term += termwert(p, Termstelle::Summandvorfaktor) + QStringLiteral("x");
    if (q != 0)
        term += termwert(q, Termstelle::Summand);
    return term;
}

QString scheitelformTerm(double d, double e)
{
    return QStringLiteral("(x") + termwert(d, Termstelle::Summand) + QStringLiteral(")") + kQuadrat
           + termwert(e, Termstelle::Summand);
}

QString allgemeineFormTerm(double a, double b, double c)
{
    return termwert(a, Termstelle::Vorfaktor) + QStringLiteral("x") + kQuadrat
           + termwert(b, Termstelle::Summandvorfaktor) + QStringLiteral("x") + termwert(c, Termstelle::Summand);
}

NullstellenScheitel quadratNullstellen(const Quadratzahlen& z, bool allgemein, double a)
{
    NullstellenScheitel r;
    if (allgemein && a == 0) {
        r.nullstellen = englischeOberflaeche() ? QStringLiteral("no quadratic function")
                                               : QStringLiteral("keine quadratische Funktion");
        return r;
    }
    const Ergebnismuster scheitelMuster = Ergebnismuster::muster("###0.0##");
    auto scheitelText = [&scheitelMuster](const Rechenwert& v) {
        return v.endlich() ? ergebnisText(v, scheitelMuster).gezeigt : zahlOderNichtDefiniert(v.mitte(), "###0.0##");
    };
    // A zero whose rounding to four decimals is 0 is written "0.000".
    auto nullText = [](const Rechenwert& x) {
        return std::round(x.wert() * 1e4) == 0 ? QStringLiteral("0.000")
                                                : ergebnisText(x, Ergebnismuster::muster("####0.0###")).gezeigt;
    };
    const double p = z.p.mitte(), q = z.q.mitte();
    const Rechenwert xs = -z.p / 2;
    const Rechenwert einA = allgemein ? Rechenwert::eingabe(a) : Rechenwert::exakt(1);
    if (std::isinf(p * p / 4 - q) && std::isfinite(p) && std::isfinite(q)) {
        // p²/4 overflows: the height is worked out in units of a power of
        // two c, so that only a height beyond the range of numbers is one,
        // and the root in units of p/2, the smaller zero from the product of
        // both, q.
        int exponent = 0;
        std::frexp(std::max(std::fabs(p), std::fabs(q)), &exponent);
        const Rechenwert c = Rechenwert::exakt(std::ldexp(1.0, exponent / 2));
        const Rechenwert h = z.p / 2 / c, k = h * h - z.q / c / c;
        r.scheitel = QStringLiteral("(") + scheitelText(xs) + QStringLiteral(" ; ") + scheitelText(-(einA * k * c * c))
                     + QStringLiteral(")");
        const Rechenwert hp = z.p / 2, s = abs(hp) * sqrt(1 - z.q / hp / hp);
        Rechenwert x1, x2;
        if (hp.mitte() > 0) {
            x2 = -hp - s;
            x1 = z.q / x2;
        } else {
            x1 = -hp + s;
            x2 = z.q / x1;
        }
        r.nullstellen = QStringLiteral("x1 = ") + nullText(x1) + QStringLiteral("\r\nx2 = ") + nullText(x2);
        return r;
    }
    // The discriminant as judged: within its rounding of 0 it is 0, and the
    // zero is a double one (x² + 1,4x + 0,49).
    const Rechenwert D = z.p * z.p / 4 - z.q;
    // A vertex height beyond the range of numbers has no value.
    r.scheitel =
        QStringLiteral("(") + scheitelText(xs) + QStringLiteral(" ; ") + scheitelText(-(einA * D)) + QStringLiteral(")");
    if (D.negativ() || std::isnan(D.mitte())) {
        r.nullstellen = englischeOberflaeche() ? QStringLiteral("no real zeros") : QStringLiteral("keine reellen NS");
        return r;
    }
    // A double zero is -p/2 itself, not widened by the root of the rounding.
    const Rechenwert w = D.istNull() ? Rechenwert() : sqrt(D);
    r.nullstellen = QStringLiteral("x1 = ") + nullText(xs + w) + QStringLiteral("\r\nx2 = ") + nullText(xs - w);
    return r;
}

Form36::Form36(QWidget* parent) : Eingabefenster(parent)
{
    setObjectName(kForm36Name);
    setWindowTitle(QStringLiteral("quadratisch"));
    constexpr int links = 120, innen = 3360;
    // The three forms lie on top of each other; one is visible.
    struct Rahmen {
        const char* name;
        const char* titel;
    } rahmen[] = {{"Frame1", "y = x\u00B2 + px + q"}, {"Frame2", "y = (x + d) \u00B2 + e"}, {"Frame3", "y = ax\u00B2+bx+c"}};
    for (int i = 0; i < 3; ++i) {
        frames_[i + 1] = new QGroupBox(QString::fromUtf8(rahmen[i].titel), this);
        frames_[i + 1]->setObjectName(QString::fromUtf8(rahmen[i].name));
        frames_[i + 1]->setGeometry(twips(links), twips(60), twips(innen), twips(1380));
    }
    auto box = [this](QGroupBox* f, int n, const char* label, int zeile) {
        werkzeugLabel(f, QStringLiteral("Label%1").arg(n).toLatin1().constData(), QString::fromUtf8(label), 120,
                      330 + zeile * 360, 480);
        texte_[n] = werkzeugZeile(f, QStringLiteral("Text%1").arg(n).toLatin1().constData(), 660, 300 + zeile * 360,
                                  1500);
        alsZahlfeld(texte_[n], feldbeschriftung(QString::fromUtf8(label)));
        tippzahlPruefen(this, texte_[n], politik::leerIstNull);
    };
    box(frames_[1], 6, "p =", 0);
    box(frames_[1], 8, "q = ", 1);
    box(frames_[2], 2, "d =", 0);
    box(frames_[2], 1, "e = ", 1);
    box(frames_[3], 3, "a", 0);
    box(frames_[3], 4, "b", 1);
    box(frames_[3], 5, "c", 2);

    const int spalte = 1620, rechts = links + innen - spalte;
    auto k = [this](int n, const QString& text, const char* tip, const char* info, int x, int y, int b) {
        commands_[n] = funktionsKnopf(this, n, text, QString::fromUtf8(tip), QString::fromUtf8(info), x, y, b);
    };
    const QString zweiStriche = QStringLiteral("\"");
    k(7, QStringLiteral("Normalform"), "Eingabe/Anzeige in Normalform", "Anzeige in Normalform y=x\u00B2+px+q", links,
      1500, innen);
    k(8, QStringLiteral("Scheitelpunktform"), "Eingabe/Anzeige in Scheitelpunktform",
      "Anzeige in Scheitelpunktform y=(x+d)\u00B2+e", links, 1890, innen);
    k(9, QStringLiteral("Allgemeine Form"), "", "", links, 2280, innen);
    werkzeugLabel(this, "Label10", QStringLiteral("Zeichnen:"), links, 2730, 1500, 240);
    k(1, QStringLiteral("&KS neu"), "zeichnet das KS neu", "zeichnet das Koordinatensystem neu", links, 3000, spalte);
    k(2, QStringLiteral("&f(x)"), "zeichnet den Graf von f(x)", "zeichnet den Graf von f(x)", rechts, 3000, spalte);
    k(3, QString::fromUtf8("f\u00B4(&x)"), "zeichnet die 1. Ableitung", "zeichnet die erste Ableitung von f(x)", links,
      3390, spalte);
    k(4, QStringLiteral("f&") + zweiStriche + QStringLiteral("(x)"), "", "zeichnet die zweite Ableitung von f(x)",
      rechts, 3390, spalte);
    commands_[4]->setToolTip(QStringLiteral("zeichnet den Graf von f") + zweiStriche + QStringLiteral("(x)"));
    k(5, QStringLiteral("&Nullstelle / Scheitel"), "berechnet NS und Scheitelpunkt",
      "berechnet reelle Nullstellen und Scheitelpunkt", links, 3840, innen);
    k(6, QStringLiteral("&Wertetabelle"), "berechnet die Wertetabelle", "berechnet eine Wertetabelle", links, 4230,
      innen);
    werkzeugLabel(this, "Label11", QStringLiteral("Grafik:"), links, 4680, 1500, 240);
    k(20, QStringLiteral("&Kopieren"), "kopiert die Grafik in die Zwischenablage", "kopiert in die Zwischenablage",
      links, 4950, spalte);
    k(21, QStringLiteral("&Ablegen"), "legt die Grafik intern ab", "legt f(x) intern in Speicher ab", rechts, 4950,
      spalte);
    k(22, QStringLiteral("&Speichern"), "speichert die Grafik", "speichert Grafik als BMP oder intern", links, 5340,
      spalte);
    k(23, QStringLiteral("Drucken"), "druckt die Grafik", "druckt die Grafik", rechts, 5340, spalte);
    setFixedSize(twips(links + innen + 120), twips(5820));

    connect(texte_[6], &QLineEdit::textChanged, this, &Form36::normalGeaendert);
    connect(texte_[8], &QLineEdit::textChanged, this, &Form36::normalGeaendert);
    connect(texte_[2], &QLineEdit::textChanged, this, &Form36::scheitelGeaendert);
    connect(texte_[1], &QLineEdit::textChanged, this, &Form36::scheitelGeaendert);
    for (int n : {3, 4, 5})
        connect(texte_[n], &QLineEdit::textChanged, this, &Form36::allgemeinGeaendert);
    connect(commands_[7], &QPushButton::clicked, this, &Form36::normalform);
    connect(commands_[8], &QPushButton::clicked, this, &Form36::scheitelpunktform);
    connect(commands_[9], &QPushButton::clicked, this, &Form36::allgemeineForm);
    connect(commands_[5], &QPushButton::clicked, this, &Form36::nullstellenScheitel);
    connect(commands_[6], &QPushButton::clicked, this, [this] {
        if (boxenLesen())
            mitEingabetitelZeigen(QStringLiteral("Form13"));
    });

    // The drawing buttons act on a mouse press; the right button opens the
    // colour palette of what the button draws.
    // Each reads the boxes of the form shown when pressed: one that does not
    // read is named, and nothing is drawn from the term it left standing.
    auto zeichnen = [this](Plotprozedur proz, const Zeichenweise& weise, const Farbe& farbe) {
        if (!boxenLesen())
            return;
        termZeichnen(proz, eingabeText(), weise, farbe);
        wiederZeigen(this, kForm36Name);
    };
    const ShellZustand& sh = shellZustand();
    mausknopfAnbinden(commands_[2],
                      [zeichnen, &sh] {
                          zeichnen(Form10::aktivePlotprozeduren().graph, zeichenweisen::normiert, sh.farbeGraph);
                      },
                      [] { farbpaletteZeigen(Farbziel::Graph); });
    mausknopfAnbinden(commands_[3],
                      [zeichnen, &sh] {
                          zeichnen(Form10::aktivePlotprozeduren().ableitung, zeichenweisen::normiert,
                                   sh.farbeAbleitung1);
                      },
                      [] { farbpaletteZeigen(Farbziel::Ableitung1); });
    mausknopfAnbinden(commands_[4],
                      [zeichnen, &sh] {
                          zeichnen(Form10::aktivePlotprozeduren().zweiteAbleitung, zeichenweisen::normiert,
                                   sh.farbeAbleitung2);
                      },
                      [] { farbpaletteZeigen(Farbziel::Ableitung2); });
    blattknoepfe_ = new Blattknoepfe(this);
    blattknoepfe_->koordinatensystem(commands_[1], KsArt::LR);
    blattknoepfe_->kopieren(commands_[20], Kopierart::B);
    blattknoepfe_->ablegen(commands_[21]);
    blattknoepfe_->speichern(commands_[22], Dialogart::S);
    blattknoepfe_->drucken(commands_[23], Dialogart::S);

    // Load.
    eingabefensterGeladen();
    blattZustand().ausgabeZiel = 1;
    fensterZeigen(QStringLiteral("Form59"));
    if (Form59* tafel = Form59::laden())
        tafel->setzeAngehakt(1, true);
    eingabeleisteZeigen();
    nurRahmen(1);
    // The numbers and the input bar hold the parabola the normal form's boxes
    // show, as after every edit.
    normalGeaendert();
    hilfethemaVerfolgen(this, QStringLiteral("QUADRAT"), [this] { beiAktivierung(); });
}

QLineEdit* Form36::text(int n) const
{
    return n >= 1 && n <= 8 ? texte_[n] : nullptr;
}

QPushButton* Form36::command(int n) const
{
    return n >= 1 && n <= 23 ? commands_[n] : nullptr;
}

QGroupBox* Form36::frame(int n) const
{
    return n >= 1 && n <= 3 ? frames_[n] : nullptr;
}

void Form36::nurRahmen(int n)
{
    for (int i = 1; i <= 3; ++i)
        frames_[i]->setVisible(i == n);
}

// The handlers below update the numbers from the boxes of their form while
// it is shown. Where the boxes hold just the values the window keeps for
// that form (a conversion button wrote them, nothing was typed since), the
// numbers stand as they are: they describe the same parabola, and the form
// they came from keeps its values to the last digit.
void Form36::normalGeaendert()
{
    // While a box holds no number (a text half typed) the parabola stays
    // the one read last.
    const Feldzahl p = feldzahl(texte_[6], politik::leerIstNull), q = feldzahl(texte_[8], politik::leerIstNull);
    if (!p.termteil() || !q.termteil())
        return;
    if (frames_[1]->isVisibleTo(this) && (p.wert() != z_.p.gerundet() || q.wert() != z_.q.gerundet())) {
        z_.p = Rechenwert::eingabe(p.wert());
        z_.q = Rechenwert::eingabe(q.wert());
        z_.d = z_.p / 2;
        z_.e = z_.q - z_.p * z_.p / 4;
        z_.A = Rechenwert::exakt(1);
        z_.B = z_.p;
        z_.C = z_.q;
        z_.letzteForm = 1;
    }
    eingabeTextSetzen(balkenterm(normalformTerm(p.wert(), q.wert())));
    wiederZeigen(this, kForm36Name);
}

void Form36::scheitelGeaendert()
{
    const Feldzahl dw = feldzahl(texte_[2], politik::leerIstNull), ew = feldzahl(texte_[1], politik::leerIstNull);
    if (!dw.gelesen() || !ew.gelesen())
        return;
    const double d = dw.wert(), e = ew.wert();
    if (frames_[2]->isVisibleTo(this) && (d != z_.d.gerundet() || e != z_.e.gerundet())) {
        z_.d = Rechenwert::eingabe(d);
        z_.e = Rechenwert::eingabe(e);
        z_.p = 2 * z_.d;
        z_.q = z_.d * z_.d + z_.e;
        z_.A = Rechenwert::exakt(1);
        z_.B = z_.p;
        z_.C = z_.q;
        z_.letzteForm = 2;
    }
    eingabeTextSetzen(balkenterm(scheitelformTerm(z_.d.gerundet(), z_.e.gerundet())));
    wiederZeigen(this, kForm36Name);
}

void Form36::allgemeinGeaendert()
{
    const Feldzahl aw = feldzahl(texte_[3], politik::leerIstNull), bw = feldzahl(texte_[4], politik::leerIstNull),
                   cw = feldzahl(texte_[5], politik::leerIstNull);
    if (!aw.gelesen() || !bw.gelesen() || !cw.gelesen())
        return;
    const double a = aw.wert(), b = bw.wert(), c = cw.wert();
    if (frames_[3]->isVisibleTo(this)
        && (a != z_.A.gerundet() || b != z_.B.gerundet() || c != z_.C.gerundet())) {
        z_.A = Rechenwert::eingabe(a);
        z_.B = Rechenwert::eingabe(b);
        z_.C = Rechenwert::eingabe(c);
        z_.F = a;
        if (a != 0) {
            z_.p = z_.B / z_.A;
            z_.q = z_.C / z_.A;
        }
        z_.d = z_.p / 2;
        z_.e = z_.q - z_.p * z_.p / 4;
        z_.letzteForm = 3;
    }
    eingabeTextSetzen(balkenterm(allgemeineFormTerm(z_.A.gerundet(), z_.B.gerundet(), z_.C.gerundet())));
    wiederZeigen(this, kForm36Name);
}

// A box a conversion button fills shows the value in the plain number form
// and keeps it whole for the next press.
void Form36::zahlSetzen(int n, const Rechenwert& wert)
{
    ergebnisSetzen(texte_[n], wert, Ergebnismuster::schlicht());
}

void Form36::normalform()
{
    // The form shown is read first: a box that does not read is named, and
    // no other form is written from what it left standing.
    if (!boxenLesen())
        return;
    const Quadratzahlen z = z_;
    zahlSetzen(6, z.p);
    zahlSetzen(8, z.q);
    nurRahmen(1);
    normalGeaendert();
}

void Form36::scheitelpunktform()
{
    // The form shown is read first: a box that does not read is named, and
    // no other form is written from what it left standing.
    if (!boxenLesen())
        return;
    const Quadratzahlen z = z_;
    zahlSetzen(2, z.d);
    zahlSetzen(1, z.e);
    nurRahmen(2);
    scheitelGeaendert();
}

void Form36::allgemeineForm()
{
    // The form shown is read first: a box that does not read is named, and
    // no other form is written from what it left standing.
    if (!boxenLesen())
        return;
    // The triple holds (1, p, q) after an edit of the other forms and is then
    // scaled by the last a; after an edit of the general form it is shown
    // as it stands.
    const Quadratzahlen z = z_;
    const Rechenwert F =
        z.letzteForm == 3 || z.F == 0 ? Rechenwert::exakt(1) : Rechenwert::eingabe(z.F);
    if (z_.F == 0)
        z_.F = 1;
    zahlSetzen(3, z.A * F);
    zahlSetzen(4, z.B * F);
    zahlSetzen(5, z.C * F);
    nurRahmen(3);
    allgemeinGeaendert();
}

void Form36::nullstellenScheitel()
{
    // The boxes of the form shown are read whole; one that holds no number is
    // named in a message and no result is shown.
    const std::optional<std::vector<double>> werte = boxenLesen();
    if (!werte)
        return;
    const bool allgemein = frames_[3]->isVisibleTo(this) && !frames_[1]->isVisibleTo(this)
                           && !frames_[2]->isVisibleTo(this);
    auto* box = qobject_cast<Form37*>(Fensterregister::instanz().laden(QStringLiteral("Form37")));
    if (!box)
        return;
    double a = 0;
    if (allgemein) {
        a = werte->front();
        z_.A = Rechenwert::eingabe(a);
    }
    // Headed by the term of the numbers computed with, which the input bar
    // holds only until another window or the user writes it.
    const int form = frames_[1]->isVisibleTo(this) ? 1 : frames_[2]->isVisibleTo(this) ? 2 : 3;
    ergebnisSetzen(box->bezeichnung1(),
                   balkenterm(form == 1   ? normalformTerm(z_.p.gerundet(), z_.q.gerundet())
                              : form == 2 ? scheitelformTerm(z_.d.gerundet(), z_.e.gerundet())
                                          : allgemeineFormTerm(z_.A.gerundet(), z_.B.gerundet(), z_.C.gerundet())));
    const NullstellenScheitel r = quadratNullstellen(z_, allgemein, a);
    listeSetzen(box->text1(), r.nullstellen);
    ergebnisSetzen(box->text2(), r.scheitel);
    Fensterregister::instanz().zeigen(QStringLiteral("Form37"));
}

std::optional<std::vector<double>> Form36::boxenLesen()
{
    const int form = frames_[1]->isVisibleTo(this) ? 1 : frames_[2]->isVisibleTo(this) ? 2 : 3;
    const std::vector<int> boxen = form == 1 ? std::vector<int>{6, 8} : form == 2 ? std::vector<int>{2, 1}
                                                                                  : std::vector<int>{3, 4, 5};
    std::vector<double> werte;
    for (int n : boxen) {
        const Feldzahl f = feldzahl(texte_[n], politik::leerIstNull);
        // The window's own text for a value beyond the numbers, which it
        // wrote from its kept forms (the vertex form of a huge a): that
        // value, as the forms hold it.
        const double unendlich = std::numeric_limits<double>::infinity();
        const QString t = texte_[n]->text().trimmed();
        if (!f.gelesen() && (t == nichtEndlichText(unendlich) || t == nichtEndlichText(-unendlich))) {
            werte.push_back(t == nichtEndlichText(unendlich) ? unendlich : -unendlich);
            continue;
        }
        if (!f.gelesen()) {
            f.melden(this);
            return std::nullopt;
        }
        werte.push_back(f.wert());
    }
    return werte;
}

void Form36::beiAktivierung()
{
    tooltipsLeerenWennAus({commands_[1], commands_[2], commands_[3], commands_[4], commands_[5], commands_[6],
                           commands_[7], commands_[8], commands_[20], commands_[21], commands_[22], commands_[23]});
    const ShellZustand& sh = shellZustand();
    for (int n : {1, 2, 3, 4, 5, 6, 8})
        feldfarbeSetzen(texte_[n], sh.farbeEingabefelder);
}

Form37::Form37(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form37"));
    setWindowTitle(QStringLiteral("NS/Scheitel"));
    bezeichnung1_ = werkzeugLabel(this, "Bezeichnung1", QString(), 120, 120, 3600);
    werkzeugLabel(this, "Label1", QStringLiteral("Nullstellen:"), 120, 480, 1500);
    text1_ = festbreitenListe(this, "Text1", 120, 750, 3600, 700);
    werkzeugLabel(this, "Label2", QStringLiteral("Scheitel:"), 120, 1560, 1500);
    text2_ = werkzeugZeile(this, "Text2", 120, 1830, 3600);
    text2_->setReadOnly(true);
    auto* schliessen = werkzeugKnopf(this, "Command1", QStringLiteral("&Schlie\u00DFen"), 2220, 2250, 1500);
    connect(schliessen, &QPushButton::clicked, this, [this] { fensterSchliessen(this); });
    setFixedSize(twips(3840), twips(2760));
}

} // namespace kx

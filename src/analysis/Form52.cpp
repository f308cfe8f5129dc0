/*
 * Builds the window for rational functions. The numerator and denominator are given either as ten
 * coefficient boxes each, constant first, or as two polynomial texts. They are joined into one
 * term y = (…)/(…), which is drawn and put into the input bar. darstellungErgaenzen brings the two
 * forms into line, in one direction or the other depending on the radio button, and drawing f(x)
 * runs it first. The division, zero and discontinuity buttons read the boxes, compute with the
 * free functions here and append their lines to the list. The zero lists share the global zero
 * table, filled by tabelleFuellen and emptied by ersteZeileNehmen, so each list clears and fills
 * it in a fixed order.
 */
#include "analysis/Form52.h"

#include "analysis/Eingabeterm.h"
#include "analysis/Form10.h"
#include "analysis/Funktionsfenster.h"
#include "analysis/Parameterterm.h"
#include "analysis/Polynomnullstellen.h"
#include "analysis/Suchlisten.h"
#include "analysis/Werkzeugfenster.h"
#include "common/Rechenwert.h"
#include "common/Termzahl.h"
#include "common/Zahlformat.h"
#include "shell/Befehle.h"
#include "shell/Fensterhilfen.h"
#include "shell/ShellZustand.h"
#include "shell/Zahlfeld.h"
#include "termui/Eingabeleiste.h"
#include "termui/TermFensterHilfe.h"
#include "shell/Rueckfrage.h"
#include "analysis/Werkzeugflaechen.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace kx {

namespace {

// The line end used in all listings.
const QString crlf = QStringLiteral("\r\n");

// A text of the window's lists in the interface language.
QString bericht(const char* de, const char* en)
{
    // The language is checked at each call, so a switch applies to the next list appended.
    return QString::fromUtf8(englischeOberflaeche() ? en : de);
}

// A coefficient of the division as the one writer shows it: 0 without a
// sign where the ball holds 0.
QString muster(const Rechenwert& v)
{
    // Every division coefficient goes through this one pattern, so the quotient and the remainder
    // are written alike.
    return ergebnisText(v, Ergebnismuster::muster("###0.0##")).gezeigt;
}

// "+" before a value not shown with a minus.
QString mitVorzeichen(const Rechenwert& v)
{
    const QString t = muster(v);
    // A value shown as "-2" keeps its sign and "2" becomes "+2", so the terms can be concatenated.
    return (t.startsWith(QLatin1Char('-')) ? QString() : QStringLiteral("+")) + t;
}

// A multiplicity or an order in its column: a blank before a number not
// below 0 (" 2", "-1").
QString vielfachheitText(int n)
{
    return (n >= 0 ? QStringLiteral(" ") : QString()) + ganzText(n);
}

int gradVon(const Bruchreihe& r)
{
    // Index i holds the coefficient of x^i, so the highest non-zero index is the degree. {-1, 0,
    // 1} gives 2, and an all-zero row gives -1.
    for (int i = 9; i >= 0; --i)
        if (r[size_t(i)] != 0)
            return i;
    return -1;
}

// A leading "+" becomes one blank; the blanks inside are removed first.
QString fuehrendesPlus(QString t)
{
    t.remove(QLatin1Char(' '));
    if (t.startsWith(QLatin1Char('+')))
        t[0] = QLatin1Char(' ');
    return t;
}

// The zeros of the row into the table's first row; the message of a search
// that gave up (its table is not the whole list), else nothing.
QString tabelleFuellen(const Bruchreihe& r)
{
    int m = gradVon(r);
    // A constant or all-zero row has no zeros to search for. The table stays as the caller left
    // it, and no message comes back.
    if (m < 1)
        return {};
    std::vector<double> a(koeffizientenPlaetze, 0.0);
    // The search takes the coefficients leading first, so the row is reversed: {-1, 0, 1}, that is
    // x^2 - 1, becomes a = {1, 0, -1}.
    for (int i = m; i >= 0; --i)
        a[size_t(m - i)] = r[size_t(i)];
    // Only the first line the search returns is kept, as the refusal; an empty return means the
    // table holds the whole result.
    const std::vector<QString> meldung = PolynomNullstellenBerechnen(a, m, 2);
    return meldung.empty() ? QString() : meldung.front();
}

// A line of at least laenge characters with the zero's point in column 10
// and the text rechts from column 25; each keeps a blank before the next and
// none is cut (a long zero pushes rechts on).
QString spaltenzeile(int laenge, QString zahl, const QString& rechts)
{
    // A zero written with a comma is aligned at its point like one written with a point.
    zahl.replace(QLatin1Char(','), QLatin1Char('.'));
    QString z(laenge, QLatin1Char(' '));
    amPunktSchreiben(z, 10, zahl);
    inSpalteSchreiben(z, 25, rechts);
    return z;
}

bool istNullstelle(const QString& t)
{
    // Zero entries are told apart by their decimal separator, so empty entries and those without
    // one are skipped.
    return t.contains(QLatin1Char(',')) || t.contains(QLatin1Char('.'));
}

// Positions 1 to 19 of the table's first row kept, then emptied.
std::array<QString, 21> ersteZeileNehmen()
{
    std::array<QString, 21> kopie;
    Nullstellentabelle& t = nullstellenTabelle();
    // Emptying the row means that a later fill for a polynomial of degree below 1, which writes
    // nothing, leaves no zeros behind. Positions 0 and 20 are neither copied nor cleared.
    for (int k = 1; k <= 19; ++k) {
        kopie[size_t(k)] = t.zeile1[size_t(k)];
        t.zeile1[size_t(k)].clear();
    }
    return kopie;
}

// The odd position of the kept zeros that holds the same zero, or 0.
int gleicheStelle(const std::array<QString, 21>& kopie, const QString& zahl)
{
    // Only zero positions are compared, with blanks removed, so the same zero with different
    // padding matches; its multiplicity sits at j + 1.
    for (int j = 1; j <= 19; j += 2)
        if (ohneLeerzeichen(kopie[size_t(j)]) == ohneLeerzeichen(zahl))
            return j;
    return 0;
}

} // namespace

QString bruchPolynomText(const Bruchreihe& r)
{
    // The term runs from the highest power down. For example, {1, 0, -3} gives the prefactor -3
    // with x^2 and then the summand 1, leaving out the x^1 term because its coefficient is 0.
    const int grad = gradVon(r);
    QString t;
    for (int i = grad; i >= 0; --i) {
        const double a = r[size_t(i)];
        auto zahl = [a](Termstelle stelle) { return QString::fromStdString(termzahl(a, stelle).value_or("")); };
        // The leading term is always written, since gradVon makes its coefficient non-zero; zero
        // terms below it are skipped. A row of degree 0 takes only the summand branch, and an
        // all-zero row writes nothing and becomes "0".
        if (i == grad && i > 0)
            t += zahl(Termstelle::Vorfaktor) + QStringLiteral("x^") + ganzText(i);
        else if (i > 0 && a != 0)
            t += zahl(Termstelle::Summandvorfaktor) + QStringLiteral("x^") + ganzText(i);
        else if (i == 0 && a != 0)
            t += zahl(Termstelle::Summand);
    }
    return t.isEmpty() ? QStringLiteral("0") : t;
}

std::array<QString, 10> bruchZerlegen(const QString& eingabe)
{
    // Upper case makes "x" and "X" one marker, and an empty text reads as 0.
    QString t = kommaZuPunkt(eingabe).toUpper();
    if (t.isEmpty())
        t = QStringLiteral("0");
    t = ohneLeerzeichen(t);
    // These steps give each power term the form coefficient X^k, with "X" for k = 1 and no marker
    // for k = 0: "3x^2-x+5" becomes "3X^2-1X+5".
    t.replace(QStringLiteral("X^1"), QStringLiteral("X"));
    t.remove(QStringLiteral("X^0"));
    t.replace(QStringLiteral("-X"), QStringLiteral("-1X"));
    t.replace(QStringLiteral("+X"), QStringLiteral("+1X"));
    if (t.startsWith(QLatin1Char('X')))
        t.prepend(QLatin1Char('1'));
    std::array<QString, 10> boxen;
    // Powers are taken from 9 down, so every "X^k" is gone by the time "X" is searched for k = 1.
    // Each term found is cut off the front together with everything before it, which becomes its
    // coefficient, so the text is read highest power first. With "3X^2-1X+5", k = 2 gives "3" and
    // leaves "-1X+5"; k = 1 then gives "-1" and leaves "+5".
    for (int k = 9; k >= 1; --k) {
        const QString marke = k >= 2 ? QStringLiteral("X^%1").arg(k) : QStringLiteral("X");
        const qsizetype p = t.indexOf(marke);
        if (p < 0) {
            // A power that does not appear gets "0".
            boxen[size_t(k)] = QStringLiteral("0");
            continue;
        }
        const QString kopf = t.left(p + marke.size());
        t.remove(kopf);
        boxen[size_t(k)] = kopf.left(kopf.size() - marke.size());
    }
    // Whatever is left, sign included, is the constant.
    boxen[0] = t.isEmpty() ? QStringLiteral("0") : t;
    return boxen;
}

std::vector<QString> divisionZeilen(const Bruchreihe& a, const Bruchreihe& b)
{
    const int n = gradVon(a);
    const int m = gradVon(b);
    // A denominator of all zeros ends the division with a single message line.
    if (m == -1)
        return {nennerNullText()};
    // The coefficients as typed; the division is done with their rounding,
    // so that a remainder that cancels is 0.
    std::array<Rechenwert, 10> ra{}, rb{};
    for (size_t i = 0; i < ra.size(); ++i) {
        ra[i] = Rechenwert::eingabe(a[i]);
        rb[i] = Rechenwert::eingabe(b[i]);
    }
    const QString kopf = bericht(" Division Z\u00E4hler/Nenner:", " Division numerator/denominator:");
    // A denominator of higher degree divides 0 times. The remainder is then the numerator itself,
    // with x^1 and x^0 simplified.
    if (m > n) {
        QString rest;
        for (int i = n; i >= 0; --i)
            rest += mitVorzeichen(ra[size_t(i)]) + QStringLiteral("x^") + ganzText(i);
        rest = ohneLeerzeichen(rest);
        rest.replace(QStringLiteral("x^1"), QStringLiteral("x"));
        rest.remove(QStringLiteral("x^0"));
        return {kopf, bericht(" Ergebnis: 0", " Result: 0"), bericht(" Rest: ", " Remainder: ") + rest};
    }
    std::array<Rechenwert, 11> q{};
    std::array<Rechenwert, 10> r = ra;
    // This is long division from the numerator's top power. Each step divides the current leading
    // remainder coefficient by the denominator's leading one and subtracts that multiple of the
    // denominator. For (x^2 - 1)/(x - 1), q[1] = 1 leaves r[1] = 1. Then q[0] = 1 leaves all of r
    // at 0, giving the quotient x + 1 with no remainder.
    for (int i = n; i >= m; --i) {
        q[size_t(i - m)] = r[size_t(i)] / rb[size_t(m)];
        for (int j = i; j >= i - m; --j)
            r[size_t(j)] -= rb[size_t(j - i + m)] * q[size_t(i - m)];
    }
    std::vector<QString> z{kopf};
    const int d = n - m;
    // A quotient of degree 1 or more is written with x^k down to x^2, then x and the constant. A
    // quotient of degree 0 is its single coefficient behind a blank.
    if (d > 0) {
        QString t;
        for (int i = d; i >= 2; --i)
            t += mitVorzeichen(q[size_t(i)]) + QStringLiteral("x^") + ganzText(i);
        t += mitVorzeichen(q[1]) + QStringLiteral("x") + mitVorzeichen(q[0]);
        z.push_back(fuehrendesPlus(t));
    } else {
        z.push_back(QStringLiteral(" ") + muster(q[0]));
    }
    z.push_back(bericht(" Rest:", " Remainder:"));
    QString t;
    // The remainder has a degree below m, so its terms run from x^(m-1) down to x^2, then x where
    // m > 0, then the constant. Division by a constant therefore lists only the constant.
    for (int i = m - 1; i >= 2; --i)
        t += mitVorzeichen(r[size_t(i)]) + QStringLiteral("x^") + ganzText(i);
    if (m > 0)
        t += mitVorzeichen(r[1]) + QStringLiteral("x");
    t += mitVorzeichen(r[0]);
    z.push_back(fuehrendesPlus(t));
    // An empty line separates this division from whatever the list appends next.
    z.push_back(QString());
    return z;
}

QString nullstellenListe(const Bruchreihe& reihe, bool zaehler)
{
    Nullstellentabelle& tab = nullstellenTabelle();
    // The shared table is cleared first, so a row of degree below 1, which fills nothing, lists no
    // zeros.
    tab.leeren();
    const QString verweigert = tabelleFuellen(reihe);
    QString t = (zaehler ? bericht("   Z\u00E4hler", "   Numerator") : bericht("   Nenner:", "   Denominator:")) + crlf
                + bericht("   Nullstellen     Vielfachheit", "   Zeros           Multiplicity") + crlf;
    // Zeros not all found are not "none".
    if (!verweigert.isEmpty())
        return t + verweigert + crlf;
    int gezaehlt = 0;
    for (int k = 1; k <= 19; k += 2) {
        QString zahl = tab.zeile1[size_t(k)];
        zahl.replace(QLatin1Char(','), QLatin1Char('.'));
        // Only positions holding a number with a decimal point count as zeros.
        if (!zahl.contains(QLatin1Char('.')))
            continue;
        t += spaltenzeile(zaehler ? 27 : 29, zahl, tab.zeile1[size_t(k + 1)]) + crlf;
        ++gezaehlt;
    }
    if (gezaehlt == 0)
        t += bericht("Es wurden keine reellen Nullstellen gefunden.", "No real zeros were found.");
    return t + crlf;
}

QString reelleNullstellenListe(const Bruchreihe& zaehler, const Bruchreihe& nenner)
{
    Nullstellentabelle& tab = nullstellenTabelle();
    // The denominator is searched first and its zeros are moved out, so the numerator's search
    // starts from an empty row.
    tab.leeren();
    QString verweigert = tabelleFuellen(nenner);
    QString t = bericht("   reelle Nullstellen von f(x)", "   real zeros of f(x)") + crlf
                + bericht("   Nullstelle      Vielfachheit ", "   Zero            Multiplicity ")
                + crlf;
    const std::array<QString, 21> nennerStellen = ersteZeileNehmen();
    // The numerator is always searched, but its refusal is kept only when the denominator gave
    // none.
    if (const QString z = tabelleFuellen(zaehler); verweigert.isEmpty())
        verweigert = z;
    // A zero of the numerator counts only away from those of the
    // denominator: without either, none can be told.
    if (!verweigert.isEmpty())
        return t + verweigert + crlf;
    int gezaehlt = 0;
    for (int k = 1; k <= 19; k += 2) {
        const QString zahl = tab.zeile1[size_t(k)];
        // For (x^2 - 1)/(x - 1), the zero 1 is shared and dropped, so only -1 is listed.
        if (!istNullstelle(zahl) || gleicheStelle(nennerStellen, zahl) != 0)
            continue;
        // The multiplicity is converted to a number and padded by vielfachheitText, so it lines up
        // with negative values.
        t += spaltenzeile(36, zahl, vielfachheitText(tab.zeile1[size_t(k + 1)].toInt())) + crlf;
        ++gezaehlt;
    }
    if (gezaehlt == 0)
        t += bericht("Es wurden keine reellen Nullstellen gefunden.", "No real zeros were found.");
    return t + crlf;
}

QString unstetigkeitsListe(const Bruchreihe& zaehler, const Bruchreihe& nenner)
{
    Nullstellentabelle& tab = nullstellenTabelle();
    tab.leeren();
    // Here the numerator goes first, and the denominator's zeros stay in the table, since the
    // poles come from the denominator.
    QString verweigert = tabelleFuellen(zaehler);
    QString t = bericht("   Unstetigkeitsstellen", "   Discontinuities") + crlf
                + bericht("   Polstelle       Ordnung ", "   Pole            Order ") + crlf;
    const std::array<QString, 21> zaehlerStellen = ersteZeileNehmen();
    if (const QString z = tabelleFuellen(nenner); verweigert.isEmpty())
        verweigert = z;
    // The order of a pole needs the zeros of both.
    if (!verweigert.isEmpty())
        return t + verweigert + crlf;
    int gezaehlt = 0;
    for (int k = 1; k <= 19; k += 2) {
        const QString zahl = tab.zeile1[size_t(k)];
        if (!istNullstelle(zahl))
            continue;
        int ordnung = tab.zeile1[size_t(k + 1)].toInt();
        if (const int j = gleicheStelle(zaehlerStellen, zahl))
            ordnung -= zaehlerStellen[size_t(j + 1)].toInt();
        QString rechts = vielfachheitText(ordnung);
        if (ordnung <= 0)
            rechts += bericht(" (L\u00FCcke)", " (gap)");
        t += spaltenzeile(36, zahl, rechts) + crlf;
        ++gezaehlt;
    }
    if (gezaehlt == 0)
        t += bericht("Es wurden keine Unstetigkeitsstellen gefunden.", "No discontinuities were found.");
    return t + crlf;
}

Form52::Form52(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form52"));
    setWindowTitle(QStringLiteral("Rationale Funktionen"));

    auto* frame1 = new QGroupBox(QStringLiteral("Eingabe"), this);
    frame1->setObjectName(QStringLiteral("Frame1"));
    frame1->setGeometry(twips(120), twips(60), twips(3000), twips(600));
    option1_ = new QRadioButton(QStringLiteral("Koeffizienten"), frame1);
    option1_->setObjectName(QStringLiteral("Option1"));
    option1_->setGeometry(twips(120), twips(270), twips(1500), twips(285));
    option1_->setChecked(true);
    option2_ = new QRadioButton(QStringLiteral("Bruch"), frame1);
    option2_->setObjectName(QStringLiteral("Option2"));
    option2_->setGeometry(twips(1740), twips(270), twips(1140), twips(285));

    // The coefficient rows: five boxes a line, the constant first.
    auto reiheBauen = [this](std::array<QLineEdit*, 10>& boxen, const char* feld, const char* buchstabe,
                             const QString& titel, const QString& zeile, int oben) {
        werkzeugLabel(this, (QString::fromUtf8(feld) + QStringLiteral("Titel")).toLatin1().constData(), titel, 120, oben,
                      900);
        werkzeugLabel(this, (QString::fromUtf8(feld) + QStringLiteral("Zeile")).toLatin1().constData(), zeile, 1080,
                      oben, 4200);
        for (int i = 0; i <= 9; ++i) {
            const int x = 120 + (i % 5) * 1080;
            const int y = oben + 300 + (i / 5) * 360;
            const QString label = QString::fromUtf8(buchstabe) + (i == 0 ? QStringLiteral("o") : ganzText(i))
                                  + QStringLiteral("=");
            werkzeugLabel(this, QStringLiteral("%1Label(%2)").arg(QString::fromUtf8(feld)).arg(i).toLatin1().constData(),
                          label, x, y + 30, 390);
            boxen[size_t(i)] = werkzeugZeile(
                this, QStringLiteral("%1(%2)").arg(QString::fromUtf8(feld)).arg(i).toLatin1().constData(), x + 390, y,
                630);
            // Each box's field name is its label, so a refusal names the box by it.
            alsZahlfeld(boxen[size_t(i)], feldbeschriftung(label));
        }
    };
    reiheBauen(text1_, "Text1", "a", QString::fromUtf8("Z\u00E4hler"), QStringLiteral("ao+a1x^1+...+anx^n   (n<10)"), 780);
    reiheBauen(text2_, "Text2", "b", QStringLiteral("Nenner"), QStringLiteral("bo+b1x^1+...+bmx^m  (m<10)"), 1860);

    // The fraction of the two polynomial texts.
    werkzeugLabel(this, "Label5", QStringLiteral(" y ="), 120, 3180, 480);
    // Text6 is the numerator text above the line and Text4 the denominator below it. Text3 shows
    // the whole term, and Text5 is the list the buttons append to.
    text6_ = werkzeugZeile(this, "Text6", 600, 2940, 4800);
    auto* linie = new QFrame(this);
    linie->setObjectName(QStringLiteral("Line1"));
    linie->setFrameShape(QFrame::HLine);
    linie->setGeometry(twips(600), twips(3255), twips(4800), twips(30));
    text4_ = werkzeugZeile(this, "Text4", 600, 3330, 4800);
    text3_ = werkzeugZeile(this, "Text3", 120, 3780, 5280);
    text5_ = festbreitenListe(this, "Text5", 120, 4200, 5280, 3000);

    constexpr int kx0 = 5580, kb = 2400, kz = 390;
    auto k = [this](int n, const QString& text, int zeile) {
        // All buttons stand in one column at kx0, one row of kz per zeile; no button is created
        // for 0 or 11.
        commands_[n] = funktionsKnopf(this, n, text, QString(), QString(), kx0, 120 + zeile * kz, kb);
    };
    k(8, QString::fromUtf8("Darstellung erg\u00E4nzen"), 0);
    k(4, QStringLiteral("f(x)"), 1);
    k(9, QString::fromUtf8("f\u00B4(x)"), 2);
    k(10, QStringLiteral("f\"(x)"), 3);
    k(1, QStringLiteral("Ableitung"), 4);
    k(7, QStringLiteral("Division der Polynome"), 5);
    k(5, QString::fromUtf8("Nullstellen Z\u00E4hler"), 6);
    k(6, QStringLiteral("Nullstellen Nenner"), 7);
    k(12, QStringLiteral("Nullstellen"), 8);
    k(2, QStringLiteral("Unstetigkeitsstellen"), 9);
    k(3, QString::fromUtf8("L\u00F6schen"), 10);
    // "Ableitung" has no action in this window.
    commands_[1]->setEnabled(false);
    setFixedSize(twips(kx0 + kb + 120), twips(7320));

    connect(commands_[8], &QPushButton::clicked, this, &Form52::darstellungErgaenzen);
    // f(x) completes the representation first, while the derivatives draw the term Text3 already
    // holds.
    connect(commands_[4], &QPushButton::clicked, this, [this] { zeichnen(0); });
    connect(commands_[9], &QPushButton::clicked, this, [this] { zeichnen(1); });
    connect(commands_[10], &QPushButton::clicked, this, [this] { zeichnen(2); });
    connect(commands_[7], &QPushButton::clicked, this, &Form52::division);
    connect(commands_[5], &QPushButton::clicked, this, &Form52::nullstellenZaehler);
    connect(commands_[6], &QPushButton::clicked, this, &Form52::nullstellenNenner);
    connect(commands_[12], &QPushButton::clicked, this, &Form52::nullstellenF);
    connect(commands_[2], &QPushButton::clicked, this, &Form52::unstetigkeitsstellen);
    connect(commands_[3], &QPushButton::clicked, this, &Form52::loeschen);

    // Load.
    const ShellZustand& sh = shellZustand();
    for (QLineEdit* b : text1_)
        feldfarbeSetzen(b, sh.farbeEingabefelder);
    for (QLineEdit* b : text2_)
        feldfarbeSetzen(b, sh.farbeEingabefelder);
    feldfarbeSetzen(text6_, sh.farbeEingabefelder);
    feldfarbeSetzen(text4_, sh.farbeEingabefelder);
    feldfarbeSetzen(text5_, sh.farbeAnzeigefelder);
    feldfarbeSetzen(text3_, sh.farbeAnzeigefelder);
}

QPushButton* Form52::command(int n) const
{
    return n >= 1 && n <= 12 ? commands_[n] : nullptr;
}

bool Form52::reihe(const std::array<QLineEdit*, 10>& boxen, Bruchreihe& r)
{
    // Each box is read whole, an empty one as 0; the first that holds no
    // number is named in a message.
    Bruchreihe gelesen{};
    // Reading into a local row leaves r untouched when a box fails.
    for (size_t i = 0; i < 10; ++i) {
        if (!zahlfeldLesen(this, boxen[i], politik::leerIstNull, gelesen[i]))
            return false;
    }
    r = gelesen;
    return true;
}

void Form52::anhaengen(const QString& text)
{
    // Appends by rewriting the whole listing.
    listeSetzen(text5_, text5_->toPlainText() + text);
}

bool Form52::darstellungErgaenzen()
{
    // In fraction mode the texts are taken as typed: Text3 is built from them and they are split
    // into the boxes. No number is checked, and this path always reports success.
    if (option2_->isChecked()) {
        ergebnisSetzen(text3_, QStringLiteral("y = (") + ergebnisLesen(text6_) + QStringLiteral(")/(")
                                   + ergebnisLesen(text4_) + QStringLiteral(")"));
        // Each text is split into its coefficients, so box i receives the coefficient of x^i.
        const std::array<QString, 10> z = bruchZerlegen(ergebnisLesen(text6_));
        const std::array<QString, 10> n = bruchZerlegen(ergebnisLesen(text4_));
        for (size_t i = 0; i < 10; ++i) {
            ergebnisSetzen(text1_[i], z[i]);
            ergebnisSetzen(text2_[i], n[i]);
        }
        return true;
    }
    Bruchreihe a{}, b{};
    // Coefficient mode reads both rows, and a refusal returns false so that f(x) draws nothing.
    if (!reihe(text1_, a) || !reihe(text2_, b))
        return false;
    const QString zaehler = bruchPolynomText(a);
    const QString nenner = bruchPolynomText(b);
    ergebnisSetzen(text6_, zaehler);
    ergebnisSetzen(text4_, nenner);
    QString t = QStringLiteral(" y = (") + zaehler + QStringLiteral(")/(") + nenner + QStringLiteral(")");
    // A numerator or denominator text that begins with "+" loses it right after the parenthesis.
    t.replace(QStringLiteral("(+"), QStringLiteral("("));
    ergebnisSetzen(text3_, t);
    return true;
}

void Form52::zeichnen(int art)
{
    // Only f(x) completes the representation first; if that fails, nothing is drawn.
    if (art == 0 && !darstellungErgaenzen())
        return;
    Sanduhr sanduhr;
    const Plotprozeduren& p = Form10::aktivePlotprozeduren();
    const ShellZustand& sh = shellZustand();
    if (art == 0) {
        // All three draw the term in Text3 normalised, each in the shell's colour for the graph,
        // the first derivative or the second derivative.
        termZeichnen(p.graph, ergebnisLesen(text3_), zeichenweisen::normiert, sh.farbeGraph);
    } else if (art == 1) {
        termZeichnen(p.ableitung, ergebnisLesen(text3_), zeichenweisen::normiert, sh.farbeAbleitung1);
    } else {
        termZeichnen(p.zweiteAbleitung, ergebnisLesen(text3_), zeichenweisen::normiert, sh.farbeAbleitung2);
    }
    fensterZeigen(QStringLiteral("Form10"));
    // The input bar then holds the term that was drawn.
    eingabeTextSetzen(ergebnisLesen(text3_));
}

void Form52::division()
{
    Bruchreihe a{}, b{};
    // Both rows must read before any line is appended.
    if (!reihe(text1_, a) || !reihe(text2_, b))
        return;
    QString t;
    for (const QString& z : divisionZeilen(a, b))
        t += z + crlf;
    anhaengen(t);
}

void Form52::nullstellenZaehler()
{
    Bruchreihe a{};
    if (!reihe(text1_, a))
        return;
    // The Sanduhr is held for the search and for the appending.
    Sanduhr sanduhr;
    anhaengen(nullstellenListe(a, true));
}

void Form52::nullstellenNenner()
{
    Bruchreihe a{};
    if (!reihe(text2_, a))
        return;
    Sanduhr sanduhr;
    anhaengen(nullstellenListe(a, false));
}

void Form52::nullstellenF()
{
    Bruchreihe a{}, b{};
    if (!reihe(text1_, a) || !reihe(text2_, b))
        return;
    Sanduhr sanduhr;
    anhaengen(reelleNullstellenListe(a, b));
}

void Form52::unstetigkeitsstellen()
{
    Bruchreihe a{}, b{};
    if (!reihe(text1_, a) || !reihe(text2_, b))
        return;
    Sanduhr sanduhr;
    anhaengen(unstetigkeitsListe(a, b));
}

void Form52::loeschen()
{
    for (QLineEdit* b : text1_)
        b->clear();
    for (QLineEdit* b : text2_)
        b->clear();
    text6_->clear();
    text5_->clear();
    text4_->clear();
    text3_->clear();
    // Focus returns to the numerator's constant box.
    text1_[0]->setFocus();
}

} // namespace kx

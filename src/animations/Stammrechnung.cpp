#include "animations/Stammrechnung.h"

#include "common/Zahlformat.h"
#include "shell/Rueckfrage.h"

#include <cmath>
#include <functional>
#include <numeric>

namespace kx {

namespace {

// The first code point of the markers; marke(0) stands for the digits of a
// number while it is being cut out of the summand.
constexpr char16_t markenAnfang = 0xE000;

bool istMarke(QChar c)
{
    return c.unicode() >= markenAnfang && c.unicode() <= markenAnfang + Stammrechnung::grenze;
}

// Replaces the leftmost occurrence again and again until none is left; does
// nothing when the replacement itself holds what is replaced.
void ersetzen(QString& text, const QString& was, const QString& womit)
{
    if (was.isEmpty() || womit.contains(was))
        return;
    for (qsizetype p = text.indexOf(was); p >= 0; p = text.indexOf(was))
        text.replace(p, was.size(), womit);
}

double wert(const QString& zahl)
{
    return zahlLesenPunkt(zahl);
}

// A value as the fraction routines print it: the plain number text of the
// value worked out from the typed numbers, no 0 before the point, no
// blanks (0.5 -> ".5", 1.00001 - 1 -> "1E-05").
QString druck(const Rechenwert& v)
{
    QString t = ergebnisText(v, Ergebnismuster::schlicht()).gezeigt;
    t.remove(QLatin1Char(' '));
    return t;
}

bool ganz(double v)
{
    return std::isfinite(v) && v == std::floor(v) && std::fabs(v) < 9e15;
}

// numerator "/" denominator, reduced by their greatest common divisor when
// both are whole and the numerator is at least 2 (judged on their shortest
// decimals, so that a product of decimals that makes a whole number counts
// as one).
QString bruch(const Rechenwert& zaehler, const Rechenwert& nenner)
{
    const double z = zaehler.gerundet(), n = nenner.gerundet();
    if (ganz(z) && ganz(n) && z >= 2) {
        const long long g = std::gcd(static_cast<long long>(z), static_cast<long long>(std::fabs(n)));
        if (g >= 2)
            return druck(Rechenwert::exakt(std::floor(1e-7 + z / double(g)))) + QLatin1Char('/')
                   + druck(Rechenwert::exakt(std::floor(1e-7 + n / double(g))));
    }
    return druck(zaehler) + QLatin1Char('/') + druck(nenner);
}

// A number text as numerator and denominator, each as typed; a plain
// number has the denominator 1 and istBruch false.
struct Zahlteile {
    bool istBruch = false;
    Rechenwert p;
    Rechenwert r = Rechenwert::exakt(1);
};

Zahlteile teile(const QString& z)
{
    const qsizetype i = z.indexOf(QLatin1Char('/'));
    if (i < 0)
        return {false, Rechenwert::eingabe(wert(z)), Rechenwert::exakt(1)};
    return {true, Rechenwert::eingabe(wert(z.left(i))), Rechenwert::eingabe(wert(z.mid(i + 1)))};
}

// The value of a number text, a fraction p/r as its quotient: "-1/2" is
// -0.5, not -1, so that x^(-1/2) is not taken for 1/x.
double bruchwert(const QString& zahl)
{
    const Zahlteile t = teile(zahl);
    if (!t.istBruch)
        return t.p.mitte();
    return t.r.mitte() != 0 ? t.p.mitte() / t.r.mitte() : std::nan("");
}

// An exponent as it follows "^" in the result: in brackets when it is
// negative or a fraction, so that x^(3/2) does not read as x^3/2.
QString exponent(QString e)
{
    e.remove(QLatin1Char(' '));
    if (e.startsWith(QLatin1Char('-')) || e.contains(QLatin1Char('/')))
        e = QLatin1Char('(') + e + QLatin1Char(')');
    return e;
}

// A "-" of an exponent form ("1E-05") is no sign of the number.
bool exponentMinus(const QString& z, qsizetype i)
{
    return i > 0 && (z[i - 1] == QLatin1Char('E') || z[i - 1] == QLatin1Char('e'));
}

bool hatMinus(const QString& z)
{
    for (qsizetype i = 0; i < z.size(); ++i)
        if (z[i] == QLatin1Char('-') && !exponentMinus(z, i))
            return true;
    return false;
}

QString ohneMinus(QString z)
{
    for (qsizetype i = z.size() - 1; i >= 0; --i)
        if (z[i] == QLatin1Char('-') && !exponentMinus(z, i))
            z.remove(i, 1);
    return z;
}

// An antiderivative of several terms, such as "1/1x*ln(x)-1/1x": a sign
// in front of it must hold for all of them.
bool mehrereGlieder(const QString& t)
{
    int tiefe = 0;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c == QLatin1Char('('))
            ++tiefe;
        else if (c == QLatin1Char(')'))
            --tiefe;
        else if (i > 0 && tiefe == 0 && (c == QLatin1Char('+') || c == QLatin1Char('-')) && !exponentMinus(t, i))
            return true;
    }
    return false;
}

// ---- The table of term shapes ----

// The numbers of the summand: a to d their texts, va to vd their values.
struct Zahlen {
    QString a, b, c, d;
    double va = 0, vb = 0, vc = 0, vd = 0;
};

enum class Abschluss {
    Keiner,
    OhneLeer,           // blanks removed
    OhneLeerVorCos,     // blanks removed, two blanks before every "cos"
    OhneLeerVorSin,     // blanks removed, two blanks before every "sin"
    OhneLeerMinusMinus, // blanks removed, then "--" becomes "+"
};

struct Termform {
    const char* form;                              // A to D the first four numbers
    std::function<bool(const Zahlen&)> bedingung;  // empty: always
    std::function<QString(const Zahlen&)> ergebnis;
    Abschluss abschluss;
};

QString q(const QString& u, const QString& v) { return Stammrechnung::Z1DZ2(u, v); }
QString m(const QString& u, const QString& v) { return Stammrechnung::Z1MZ2(u, v); }
QString s(const QString& u, const QString& v) { return Stammrechnung::Z1PZ2(u, v); }
QString n(QString u) { return Stammrechnung::Negativ(u); }
QString T(const char* text) { return QString::fromUtf8(text); }

// The inner coefficient b of a shape such as sin(Bx) must not be 0: the
// antiderivative divides by it.
bool bInnen(const Zahlen& z) { return z.vb != 0; }

const std::vector<Termform>& termformtabelle()
{
    static const std::vector<Termform> tabelle = {
        // 1
        {"A", {}, [](const Zahlen& z) { return z.va != 0 ? z.a + T(" x") : T("0"); }, Abschluss::Keiner},
        // 2
        {"Ax", {}, [](const Zahlen& z) { return q(z.a, T("2")) + T(" x^2"); }, Abschluss::Keiner},
        // 3
        {"Ax^B", {},
         [](const Zahlen& z) {
             if (z.vb == -1)
                 return q(z.a, T("1")) + T("  ln (x)");
             return q(z.a, s(z.b, T("1"))) + T(" x^") + exponent(s(z.b, T("1")));
         },
         Abschluss::Keiner},
        // 4: the exponent is bracketed as in row 3.
        {"A(Bx+C)^D", bInnen,
         [](const Zahlen& z) {
             if (z.vd == -1)
                 return q(z.a, z.b) + T("ln(") + z.b + T("x+") + z.c + T(")");
             return q(z.a, m(z.b, s(z.d, T("1")))) + T("(") + z.b + T("x+") + z.c + T(")^") + exponent(s(z.d, T("1")));
         },
         Abschluss::OhneLeer},
        // 5
        {"Asin(Bx)", bInnen, [](const Zahlen& z) { return n(q(z.a, z.b)) + T(" cos(") + z.b + T("x)"); },
         Abschluss::OhneLeerVorCos},
        // 6
        {"Ax*sin(Bx)", bInnen,
         [](const Zahlen& z) {
             return q(z.a, m(z.b, z.b)) + T(" sin(") + z.b + T("x) - ") + q(z.a, z.b) + T(" x cos(") + z.b + T("x)");
         },
         Abschluss::OhneLeerVorCos},
        // 7
        {"Acos(Bx)", bInnen, [](const Zahlen& z) { return q(z.a, z.b) + T(" sin(") + z.b + T("x)"); },
         Abschluss::OhneLeerVorSin},
        // 8
        {"A(sin(Bx))\u00B2", bInnen,
         [](const Zahlen& z) {
             return q(z.a, T("2")) + T("x - ") + q(z.a, m(T("4"), z.b)) + T("sin(") + m(T("2"), z.b) + T("x)");
         },
         Abschluss::OhneLeerMinusMinus},
        // 9
        {"Acos(Bx)*sin(Cx)", [](const Zahlen& z) { return bInnen(z) && z.vc == z.vb; },
         [](const Zahlen& z) { return q(z.a, m(T("2"), z.b)) + T(" (sin(") + z.b + T("x))^2"); },
         Abschluss::OhneLeerVorSin},
        // 10
        {"Asin(Bx)*cos(Cx)", [](const Zahlen& z) { return bInnen(z) && z.vc == z.vb; },
         [](const Zahlen& z) { return q(z.a, m(T("2"), z.b)) + T(" (sin(") + z.b + T("x))^2"); },
         Abschluss::OhneLeerVorSin},
        // 11
        {"A(cos(Bx))^C", [](const Zahlen& z) { return bInnen(z) && z.vc == 2; },
         [](const Zahlen& z) {
             return q(z.a, T("2")) + T(" x + ") + q(z.a, m(T("4"), z.b)) + T("sin(") + m(T("2"), z.b) + T("x)");
         },
         Abschluss::OhneLeerVorSin},
        // 12
        {"Ae^x", {}, [](const Zahlen& z) { return z.a + T(" e^x"); }, Abschluss::OhneLeer},
        // 13
        {"Ae^(Bx)", bInnen, [](const Zahlen& z) { return q(z.a, z.b) + T(" e^(") + z.b + T("x)"); },
         Abschluss::OhneLeer},
        // 14
        {"Axe^(Bx)", bInnen,
         [](const Zahlen& z) {
             return q(z.a, m(z.b, z.b)) + T("(") + z.b + T("x-1)") + T(" e^(") + z.b + T("x)");
         },
         Abschluss::OhneLeer},
        // 15
        {"A/(Bx)", bInnen, [](const Zahlen& z) { return q(z.a, z.b) + T("ln(") + z.b + T("x)"); },
         Abschluss::OhneLeer},
        // 16
        {"A/(Bx+C)", bInnen,
         [](const Zahlen& z) { return q(z.a, z.b) + T("ln(") + z.b + T("x+") + z.c + T(")"); }, Abschluss::OhneLeer},
        // 17
        {"(Ax)/(Bx+C)", bInnen,
         [](const Zahlen& z) {
             return q(z.a, z.b) + T("x-") + q(m(z.a, z.c), m(z.b, z.b)) + T("ln(") + z.b + T("x+") + z.c + T(")");
         },
         Abschluss::OhneLeer},
        // 18
        {"(Ax)/((Bx+C)^D)", [](const Zahlen& z) { return bInnen(z) && z.vd == 2; },
         [](const Zahlen& z) {
             return q(m(z.a, z.c), m(z.b, z.b)) + T("*1/(") + z.b + T("x+") + z.c + T(")+") + q(z.a, m(z.b, z.b))
                    + T("ln(") + z.b + T("x+") + z.c + T(")");
         },
         Abschluss::OhneLeer},
        // 19
        {"Asqr(Bx)", bInnen,
         [](const Zahlen& z) { return q(m(T("2"), z.a), m(T("3"), z.b)) + T("sqr((") + z.b + T("x") + T(")^3)"); },
         Abschluss::OhneLeer},
        // 20
        {"Asqr(Bx+C)", bInnen,
         [](const Zahlen& z) {
             return q(m(T("2"), z.a), m(T("3"), z.b)) + T("sqr((") + z.b + T("x+") + z.c + T(")^3)");
         },
         Abschluss::OhneLeer},
        // 21
        {"Asqr(Bx-C)", bInnen,
         [](const Zahlen& z) {
             return q(m(T("2"), z.a), m(T("3"), z.b)) + T("sqr((") + z.b + T("x-") + z.c + T(")^3)");
         },
         Abschluss::OhneLeer},
        // 22
        {"Aln(Bx)", bInnen,
         [](const Zahlen& z) {
             return q(z.a, T("1")) + T("x*ln(") + z.b + T("x)-") + q(z.a, T("1")) + T("x");
         },
         Abschluss::OhneLeer},
        // 23: here a is the inner coefficient.
        {"ln(Ax)", [](const Zahlen& z) { return z.va != 0; },
         [](const Zahlen& z) {
             return q(T("1"), T("1")) + T("x*ln(") + z.a + T("x)-") + q(T("1"), T("1")) + T("x");
         },
         Abschluss::OhneLeer},
        // 24
        {"Atan(Bx)", bInnen, [](const Zahlen& z) { return q(n(z.a), z.b) + T("ln(cos(") + z.b + T("x))"); },
         Abschluss::OhneLeer},
        // 25
        {"A(tan(Bx))^C", [](const Zahlen& z) { return bInnen(z) && z.vc == 2; },
         [](const Zahlen& z) { return q(z.a, z.b) + T("tan(") + z.b + T("x)-") + z.a + T("x"); },
         Abschluss::OhneLeer},
        // 26
        {"Acot(Bx)", bInnen, [](const Zahlen& z) { return q(z.a, z.b) + T("ln(sin(") + z.b + T("x))"); },
         Abschluss::OhneLeer},
        // Row 3 divided by a number: "x^2/3" is x^2 divided by 3. A fraction
        // after the "/" is no divisor, since x^2/3/4 is (x^2/3)/4.
        {"Ax^B/C", [](const Zahlen& z) { return z.vc != 0 && !z.c.contains(QLatin1Char('/')); },
         [](const Zahlen& z) {
             if (z.vb == -1)
                 return q(z.a, z.c) + T("  ln (x)");
             return q(z.a, m(z.c, s(z.b, T("1")))) + T(" x^") + exponent(s(z.b, T("1")));
         },
         Abschluss::Keiner},
    };
    return tabelle;
}

// A shape with the markers in place of A to D.
QString markierteForm(const char* form)
{
    QString f = QString::fromUtf8(form);
    for (int k = 0; k < 4; ++k)
        f.replace(QChar(u'A' + k), Stammrechnung::marke(k + 1));
    return f;
}

QString abschliessen(QString t, Abschluss a)
{
    if (a == Abschluss::Keiner)
        return t;
    t.remove(QLatin1Char(' '));
    switch (a) {
    case Abschluss::OhneLeerVorCos:
        t.replace(QStringLiteral("cos"), QStringLiteral("  cos"));
        break;
    case Abschluss::OhneLeerVorSin:
        t.replace(QStringLiteral("sin"), QStringLiteral("  sin"));
        break;
    case Abschluss::OhneLeerMinusMinus:
        ersetzen(t, QStringLiteral("--"), QStringLiteral("+"));
        break;
    default:
        break;
    }
    return t;
}

bool istZiffer(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool hatZifferOderPunkt(const QString& t)
{
    for (QChar c : t)
        if (istZiffer(c) || c == QLatin1Char('.'))
            return true;
    return false;
}

// A "/" that belongs to a number: the next character is 1 to 9.
bool bruchstrich(const QString& t, qsizetype i)
{
    return i + 1 < t.size() && t[i + 1] >= QLatin1Char('1') && t[i + 1] <= QLatin1Char('9');
}

// "^", "/" or "*": a sign right after one of them belongs to what follows
// it ("x^-2" is x to the power -2), so it neither ends a summand nor is the
// sign of one.
bool rechenzeichen(QChar c)
{
    return c == QLatin1Char('^') || c == QLatin1Char('/') || c == QLatin1Char('*');
}

// Signs right after "^", "/" or "*" made one: a "+" goes, two "-" cancel
// ("x^--2" is x^2, "x^-+2" x^-2).
void vorzeichenZusammenfassen(QString& term)
{
    for (qsizetype p = 1; p < term.size();) {
        const QChar c = term[p];
        if (!rechenzeichen(term[p - 1]) || (c != QLatin1Char('+') && c != QLatin1Char('-'))) {
            ++p;
            continue;
        }
        qsizetype ende = p;
        bool minus = false;
        while (ende < term.size() && (term[ende] == QLatin1Char('+') || term[ende] == QLatin1Char('-')))
            minus ^= term[ende++] == QLatin1Char('-');
        term.replace(p, ende - p, minus ? QStringLiteral("-") : QString());
        ++p;
    }
}

// "+s" to "+1s" and the like: a sign that starts a summand followed by the
// letter gets the coefficient 1; a sign that belongs to an exponent or a
// divisor keeps what follows as it is ("x^-sin(x)" is no x^-1 sin(x)).
void einsNachVorzeichen(QString& term, QChar vorzeichen, QChar buchstabe)
{
    for (qsizetype p = 1; p + 1 < term.size(); ++p)
        if (term[p] == vorzeichen && term[p + 1] == buchstabe && !rechenzeichen(term[p - 1]))
            term.insert(p + 1, QLatin1Char('1'));
}

} // namespace

namespace {

// Where the operand that starts at i ends: a number, a name with its
// bracket (a function) or without (x, pi), or a bracket, each with the
// powers that follow it ("x^2", "sin(x)^-2", "2^x^3"), since a power binds
// before the sign in front. i itself when nothing there is an operand.
qsizetype operandEnde(const QString& t, qsizetype i)
{
    const qsizetype n = t.size();
    const qsizetype anfang = i;
    if (i < n && (istZiffer(t[i]) || t[i] == QLatin1Char('.') || t[i] == QLatin1Char(','))) {
        while (i < n && (istZiffer(t[i]) || t[i] == QLatin1Char('.') || t[i] == QLatin1Char(',')))
            ++i;
    } else {
        while (i < n && t[i].isLetter() && t[i] != QChar(0x00B2) && t[i] != QChar(0x00B3))
            ++i;
        if (i < n && t[i] == QLatin1Char('(')) {
            int tiefe = 0;
            for (; i < n; ++i) {
                tiefe += t[i] == QLatin1Char('(') ? 1 : t[i] == QLatin1Char(')') ? -1 : 0;
                if (tiefe == 0) {
                    ++i;
                    break;
                }
            }
        }
        if (i == anfang)
            return anfang;
    }
    for (;;) {
        if (i < n && (t[i] == QChar(0x00B2) || t[i] == QChar(0x00B3))) {
            ++i;
            continue;
        }
        if (i + 1 >= n || t[i] != QLatin1Char('^'))
            return i;
        const qsizetype exponent = t[i + 1] == QLatin1Char('-') ? i + 2 : i + 1;
        const qsizetype ende = operandEnde(t, exponent);
        if (ende == exponent)
            return i;
        i = ende;
    }
}

} // namespace

QString vorzeichenOperandenEinklammern(QString term)
{
    vorzeichenZusammenfassen(term);
    for (qsizetype p = 1; p < term.size(); ++p) {
        if (term[p] != QLatin1Char('-') || !rechenzeichen(term[p - 1]))
            continue;
        const qsizetype ende = operandEnde(term, p + 1);
        if (ende == p + 1)
            continue;
        term.insert(ende, QLatin1Char(')'));
        term.insert(p, QLatin1Char('('));
        // On after the sign: a signed operand inside this one gets its
        // own brackets ("x^-x^-2" is x^(-x^(-2))).
        ++p;
    }
    return term;
}

QChar Stammrechnung::marke(int k)
{
    return QChar(char16_t(markenAnfang + k));
}

QString klammerMeldung()
{
    return englischeOberflaeche() ? QStringLiteral("The brackets in the term are not balanced.")
                                  : QStringLiteral("Die Klammern im Term sind nicht ausgeglichen.");
}

QString zuLangMeldung()
{
    return englischeOberflaeche() ? QStringLiteral("The term is too long.") : QStringLiteral("Der Term ist zu lang.");
}

QString zuGrossMeldung()
{
    return englischeOberflaeche() ? QStringLiteral("number range exceeded")
                                  : QString::fromUtf8("Zahlenbereich überschritten");
}

QString Stammrechnung::Z1PZ2(const QString& zahl1, const QString& zahl2)
{
    const Zahlteile x = teile(zahl1), y = teile(zahl2);
    if (!x.istBruch && !y.istBruch)
        return druck(x.p + y.p);
    if (x.istBruch && y.istBruch)
        return bruch(x.p * y.r + x.r * y.p, x.r * y.r);
    if (x.istBruch)
        return bruch(x.p + x.r * y.p, x.r);
    return bruch(y.p + y.r * x.p, y.r);
}

QString Stammrechnung::Z1MZ2(const QString& zahl1, const QString& zahl2)
{
    const Zahlteile x = teile(zahl1), y = teile(zahl2);
    if (!x.istBruch && !y.istBruch)
        return druck(x.p * y.p);
    if (x.istBruch && y.istBruch)
        return bruch(x.p * y.p, x.r * y.r);
    if (x.istBruch)
        return bruch(x.p * y.p, x.r);
    return bruch(x.p * y.p, y.r);
}

QString Stammrechnung::Z1DZ2(const QString& zahl1, const QString& zahl2)
{
    const Zahlteile x = teile(zahl1), y = teile(zahl2);
    if (!x.istBruch && !y.istBruch) {
        const bool minus1 = hatMinus(zahl1), minus2 = hatMinus(zahl2);
        if (minus1 == minus2)
            return ohneMinus(bruch(abs(x.p), abs(y.p)));
        QString t = QLatin1Char('-') + ohneMinus(zahl1) + QLatin1Char('/') + ohneMinus(zahl2);
        t.remove(QLatin1Char(' '));
        return t;
    }
    if (x.istBruch && y.istBruch)
        return bruch(x.p * y.r, x.r * y.p);
    if (x.istBruch)
        return bruch(x.p, x.r * y.p);
    return bruch(x.p * y.r, y.p);
}

QString Stammrechnung::Negativ(QString& zahlen)
{
    if (hatMinus(zahlen))
        zahlen = ohneMinus(zahlen);
    else
        zahlen.prepend(QLatin1Char('-'));
    zahlen.remove(QLatin1Char(' '));
    return zahlen;
}

QString Stammrechnung::Stammfunktion(QString& summand)
{
    const QString kopie = summand;
    naechsteMarke_ = 1;
    QString t = summand;
    t.remove(QLatin1Char(' '));
    if (t.startsWith(QLatin1Char('x')))
        t.prepend(QLatin1Char('1'));
    t.prepend(QLatin1Char(' '));

    // Every number of the summand becomes a marker, in the order in which
    // the numbers stand; the marker's slot keeps the number's text.
    // A number that starts right after "^" ends before a "/": that "/"
    // divides the power ("x^2/3" is x^2 divided by 3). A "/" right after a
    // number starts none. A "-" right after "^", "/" or "*" before a digit
    // is the sign of the number ("x^-2", "x^2/-3").
    const QChar ziffern = marke(0);
    while (hatZifferOderPunkt(t)) {
        t.replace(QLatin1Char(','), QLatin1Char('.'));
        QString zahl;
        bool drin = false;
        bool hochzahl = false;
        for (qsizetype i = 1; i < t.size(); ++i) {
            const QChar c = t[i];
            if (!drin) {
                const bool anfang = istZiffer(c) || c == QLatin1Char('.')
                                    || (c == QLatin1Char('-') && t[i - 1] == QLatin1Char('('))
                                    || (c == QLatin1Char('-') && rechenzeichen(t[i - 1]) && i + 1 < t.size()
                                        && (istZiffer(t[i + 1]) || t[i + 1] == QLatin1Char('.')))
                                    || (c == QLatin1Char('/') && bruchstrich(t, i) && !istMarke(t[i - 1]));
                if (!anfang)
                    continue;
                drin = true;
                hochzahl = t[i - 1] == QLatin1Char('^');
            } else if (c == QLatin1Char('/')) {
                if (hochzahl)
                    break;
                // A "/" before anything but 1 to 9 neither belongs to the
                // number nor ends it.
                if (!bruchstrich(t, i))
                    continue;
            } else if (!istZiffer(c) && c != QLatin1Char('.')) {
                break;
            }
            zahl += c;
            t[i] = ziffern;
        }
        if (naechsteMarke_ > grenze) {
            zuLang_ = true;
            summand = t;
            return {};
        }
        ersetzen(t, QString(2, ziffern), QString(ziffern));
        const QChar mk = marke(naechsteMarke_);
        t.replace(ziffern, mk);
        ersetzen(t, QLatin1Char('(') + QString(mk) + QLatin1Char(')'), QString(mk));
        termZahlen[size_t(naechsteMarke_)] = zahl;
        ++naechsteMarke_;
    }
    t.remove(0, 1);

    for (int k = 1; k < naechsteMarke_; ++k) {
        const QString mk(marke(k));
        for (const char* nach : {"x", "s", "l", "c", "t", "e"})
            ersetzen(t, mk + QLatin1Char('*') + QLatin1String(nach), mk + QLatin1String(nach));
        ersetzen(t, mk + QStringLiteral("x/"), QLatin1Char('(') + mk + QStringLiteral("x)/"));
    }
    for (const char* nach : {"s", "c", "t", "l"})
        ersetzen(t, QLatin1Char('x') + QLatin1String(nach), QStringLiteral("x*") + QLatin1String(nach));
    summand = t;

    Zahlen z;
    z.a = termZahlen[1];
    z.b = termZahlen[2];
    z.c = termZahlen[3];
    z.d = termZahlen[4];
    z.va = bruchwert(z.a);
    z.vb = bruchwert(z.b);
    z.vc = bruchwert(z.c);
    z.vd = bruchwert(z.d);
    for (const Termform& f : termformtabelle()) {
        if (t != markierteForm(f.form))
            continue;
        if (f.bedingung && !f.bedingung(z))
            break;
        const QString ergebnis = abschliessen(f.ergebnis(z), f.abschluss);
        // A coefficient beyond the range of the numbers would read Inf or NaN.
        if (ergebnis.contains(QLatin1String("Inf")) || ergebnis.contains(QLatin1String("NaN"))) {
            zuGross_ = true;
            return {};
        }
        return ergebnis;
    }

    ++fehlerAnzahl;
    if (englischeOberflaeche())
        meldung_ = fehlerAnzahl == 1 ? QStringLiteral("One term could not be integrated.")
                                     : ganzText(fehlerAnzahl).prepend(QLatin1Char(' '))
                                           + QStringLiteral(" terms could not be integrated.");
    else
        meldung_ = fehlerAnzahl == 1 ? QStringLiteral("Ein Term konnte nicht integriert werden.")
                                     : ganzText(fehlerAnzahl).prepend(QLatin1Char(' '))
                                           + QStringLiteral(" Terme konnten nicht integriert werden.");
    return QStringLiteral("\\int ") + kopie + QStringLiteral("  dx   ");
}

std::optional<QString> Stammrechnung::integral(QString& term)
{
    summandenAnzahl = 0;
    fehlerAnzahl = 0;
    meldung_.clear();
    zuLang_ = false;
    zuGross_ = false;
    for (QString& z : termZahlen)
        z.clear();
    // The markers cannot be typed; anything in their range is dropped.
    term.removeIf([](QChar c) { return istMarke(c); });

    int tiefe = 0;
    for (QChar c : term) {
        tiefe += c == QLatin1Char('(') ? 1 : c == QLatin1Char(')') ? -1 : 0;
        if (tiefe < 0)
            break;
    }
    if (tiefe != 0) {
        meldung_ = klammerMeldung();
        return std::nullopt;
    }

    if (term.startsWith(QLatin1Char('-')))
        term.prepend(QLatin1Char('0'));
    if (term.startsWith(QLatin1Char('+')))
        term.remove(0, 1);
    vorzeichenZusammenfassen(term);
    term = QLatin1Char('#') + term + QLatin1Char('#');
    static const char* const einsen[][2] = {
        {"sinx", "sin(x)"}, {"#s", "#1s"}, {"+s", ""}, {"-s", ""}, {"cotx", "cot(x)"}, {"cosx", "cos(x)"},
        {"#c", "#1c"},      {"+c", ""},    {"-c", ""}, {"tanx", "tan(x)"}, {"#t", "#1t"}, {"+t", ""},
        {"-t", ""},         {"(x", "(1x"},
    };
    for (const auto& e : einsen) {
        if (*e[1])
            ersetzen(term, QLatin1String(e[0]), QLatin1String(e[1]));
        else
            einsNachVorzeichen(term, QLatin1Char(e[0][0]), QLatin1Char(e[0][1]));
    }

    // The summands end at a sign or at the closing "#" outside brackets.
    qsizetype anfang = 0;
    tiefe = 0;
    for (qsizetype p = 0; p < term.size(); ++p) {
        const QChar c = term[p];
        if (c == QLatin1Char('('))
            ++tiefe;
        else if (c == QLatin1Char(')'))
            --tiefe;
        const bool trenner = c == QLatin1Char('+') || c == QLatin1Char('-') || c == QLatin1Char('#');
        if (!trenner || tiefe != 0 || p < 2 || (c != QLatin1Char('#') && rechenzeichen(term[p - 1])))
            continue;
        if (summandenAnzahl == grenze) {
            meldung_ = zuLangMeldung();
            return std::nullopt;
        }
        const int i = ++summandenAnzahl;
        QString text = term.mid(anfang, p - anfang);
        summandenVorzeichen[size_t(i)] = text.startsWith(QLatin1Char('#')) ? QString() : text.left(1);
        text.remove(0, 1);
        text.remove(QLatin1Char('#'));
        summandenText[size_t(i)] = text;
        anfang = p;
    }

    QString ergebnis;
    for (int i = 1; i <= summandenAnzahl; ++i) {
        QString summand = summandenText[size_t(i)];
        const QString teil = Stammfunktion(summand);
        if (zuLang_ || zuGross_) {
            meldung_ = zuLang_ ? zuLangMeldung() : zuGrossMeldung();
            return std::nullopt;
        }
        const QString& vorzeichen = summandenVorzeichen[size_t(i)];
        if (vorzeichen == QLatin1String("-") && mehrereGlieder(teil))
            ergebnis += vorzeichen + QLatin1Char('(') + teil + QLatin1Char(')');
        else
            ergebnis += vorzeichen + teil;
    }
    static const char* const ordnen[][2] = {
        {"+-", "-"}, {"-+", "-"}, {"++", "+"}, {"--", "+"}, {"x+0)", "x)"}, {"x-0)", "x)"}, {"(1x", "(x"},
    };
    for (const auto& e : ordnen)
        ersetzen(ergebnis, QLatin1String(e[0]), QLatin1String(e[1]));
    if (ergebnis.startsWith(QStringLiteral("0+")))
        ergebnis.remove(0, 2);
    if (ergebnis.startsWith(QStringLiteral("0-")))
        ergebnis.remove(0, 1);
    return ergebnis + QStringLiteral("  + c");
}

} // namespace kx

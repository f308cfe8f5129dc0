#include "algebra/Polynomdivision.h"

#include "algebra/Algebrafelder.h"

#include "common/Zahlformat.h"

#include "Polynom.h"
#include "analysis/Werkzeugflaechen.h"

#include <cmath>
#include <stdexcept>
#include <vector>

namespace kx {

namespace {


// The number a text begins with: an optional sign, digits and a decimal
// point; 0 when it begins with none.
double fuehrendeZahl(const QString& t)
{
    int i = 0;
    QString zahl;
    if (i < t.size() && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-')))
        zahl += t[i++];
    bool ziffern = false;
    bool punkt = false;
    for (; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c.isDigit() && c.unicode() < 128) {
            ziffern = true;
            zahl += c;
        } else if (c == QLatin1Char('.') && !punkt) {
            punkt = true;
            zahl += c;
        } else {
            break;
        }
    }
    return ziffern ? zahl.toDouble() : 0.0;
}

// -0 written as 0.
double ohneMinusNull(double v)
{
    return v == 0 ? 0.0 : v;
}

// ---- Exact fractions for the check ----

using polynom::Bruch;

// The decimal a coefficient was typed as: the shortest decimal that reads
// back as the double (0.1 -> 1/10); none beyond the exact range.
std::optional<Bruch> alsBruch(double v)
{
    const std::optional<std::string> text = zahlTextAlleStellen(v);
    if (!text)
        return std::nullopt;
    const bool negativ = text->front() == '-';
    try {
        const Bruch b = polynom::dezimalLesen(negativ ? text->substr(1) : *text);
        return negativ ? -b : b;
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

// The division done with exact fractions: the quotient's coefficients at
// 0 to da - db; the remainder's at 0 to da, those from db on reduced to 0.
struct ExakteTeilung {
    std::vector<Bruch> quotient;
    std::vector<Bruch> rest;
};

std::optional<ExakteTeilung> exaktTeilen(const Polynomkoeffizienten& dividend, const Polynomkoeffizienten& divisor,
                                         int da, int db)
{
    std::vector<Bruch> r(size_t(da) + 1);
    std::vector<Bruch> b(size_t(db) + 1);
    for (int i = 0; i <= da; ++i) {
        const std::optional<Bruch> k = alsBruch(dividend[size_t(i)]);
        if (!k)
            return std::nullopt;
        r[size_t(i)] = *k;
    }
    for (int i = 0; i <= db; ++i) {
        const std::optional<Bruch> k = alsBruch(divisor[size_t(i)]);
        if (!k)
            return std::nullopt;
        b[size_t(i)] = *k;
    }
    ExakteTeilung t;
    t.quotient.resize(size_t(da - db) + 1);
    try {
        for (int i = da; i >= db; --i) {
            const Bruch q = r[size_t(i)] / b[size_t(db)];
            t.quotient[size_t(i - db)] = q;
            for (int j = i; j >= i - db; --j)
                r[size_t(j)] = r[size_t(j)] - b[size_t(j - i + db)] * q;
        }
    } catch (const std::runtime_error&) {
        // A fraction beyond 64 bits.
        return std::nullopt;
    }
    t.rest = std::move(r);
    return t;
}

double wert(const Bruch& b)
{
    return double(b.zaehler()) / double(b.nenner());
}

// A fraction with at most three decimals below 1E15: the number forms of
// the columns write it exactly.
bool dreiStellen(const Bruch& b)
{
    return 1000 % b.nenner() == 0 && std::abs(wert(b)) < 1e15;
}

// A coefficient the number forms would round: its sign and "(z/n)".
QString bruchform(const Bruch& b)
{
    const Bruch betrag = b.negativ() ? -b : b;
    return (b.negativ() ? QStringLiteral("-(") : QStringLiteral("+(")) + QString::number(betrag.zaehler())
           + QLatin1Char('/') + QString::number(betrag.nenner()) + QLatin1Char(')');
}

} // namespace

std::optional<Polynomkoeffizienten> polynomLesen(const QString& text)
{
    QString s = text.toUpper();
    s.replace(QLatin1Char(','), QLatin1Char('.'));
    // Superscript two and three are powers, as in the check.
    s.replace(QChar(0x00B2), QStringLiteral("^2"));
    s.replace(QChar(0x00B3), QStringLiteral("^3"));
    s.remove(QLatin1Char(' '));
    Polynomkoeffizienten k{};
    const auto vorzeichen = [&s](int j) { return s[j] == QLatin1Char('+') || s[j] == QLatin1Char('-'); };
    int pos = 0;
    while (pos < s.size()) {
        // One term: from its sign up to its x (or to the next sign).
        const int anfang = pos;
        int j = pos;
        while (j < s.size() && s[j] != QLatin1Char('X') && !(j > anfang && vorzeichen(j)))
            ++j;
        const QString vorne = s.mid(anfang, j - anfang);
        if (j >= s.size() || s[j] != QLatin1Char('X')) {
            k[0] += fuehrendeZahl(vorne);
            pos = j;
            continue;
        }
        double c;
        if (vorne.isEmpty() || vorne == QLatin1String("+"))
            c = 1;
        else if (vorne == QLatin1String("-"))
            c = -1;
        else
            c = fuehrendeZahl(vorne);
        ++j;  // past the x
        int potenz = 1;
        if (j + 1 < s.size() && s[j] == QLatin1Char('^') && s[j + 1].isDigit() && s[j + 1].unicode() < 128) {
            potenz = 0;
            ++j;
            while (j < s.size() && s[j].isDigit() && s[j].unicode() < 128) {
                potenz = std::min(potenz * 10 + s[j].digitValue(), 1000);
                ++j;
            }
        }
        if (potenz >= kPolynomGradGrenze)
            return std::nullopt;
        k[size_t(potenz)] += c;
        pos = j;
    }
    for (double c : k)
        if (!std::isfinite(c))
            return std::nullopt;
    return k;
}

int polynomGrad(const Polynomkoeffizienten& k)
{
    for (int i = kPolynomGradGrenze - 1; i >= 0; --i)
        if (k[size_t(i)] != 0)
            return i;
    return -1;
}

QString spaltenform(double c, int e)
{
    // Six characters a coefficient: a wider one in fewer digits, never cut.
    const QString betrag = spaltenzahl(formatMuster(std::abs(c), "####0.0##"), 6);
    return (c >= 0 ? QStringLiteral("+") : QStringLiteral("-")) + betrag.rightJustified(6, QLatin1Char(' '))
           + QStringLiteral("x^") + QString::number(e);
}

QString spaltenzeile(QString zeile)
{
    zeile.remove(QStringLiteral("x^0"));
    if (zeile.startsWith(QLatin1Char('+')))
        zeile[0] = QLatin1Char(' ');
    return zeile;
}

QString quotientenform(double c, int e)
{
    return (c >= 0 ? QStringLiteral("+") : QStringLiteral("-")) + formatMuster(std::abs(c), "#####0.0##")
           + QStringLiteral("x^") + QString::number(e) + QLatin1Char(' ');
}

QString restform(double c)
{
    c = ohneMinusNull(c);
    return (c >= 0 ? QStringLiteral("+") : QString()) + formatMuster(c, "###0.0##");
}

Polynomdivision::Polynomdivision(const Polynomkoeffizienten& dividend, const Polynomkoeffizienten& divisor,
                                 const QString& divisorText)
    : dividend_(dividend), rest_(dividend), divisor_(divisor), divisorText_(divisorText)
{
    da_ = polynomGrad(rest_);
    db_ = polynomGrad(divisor_);
    kopf_ = QStringLiteral("(");
    for (int i = da_; i >= 0; --i)
        kopf_ += spaltenform(rest_[size_t(i)], i);
    kopf_ += QStringLiteral(") : (") + divisorText_ + QStringLiteral(") = ");
    i_ = da_;
}

QString Polynomdivision::spaeterKopf() const
{
    QString h = kopf_;
    if (h.startsWith(QLatin1String("(+")))
        h[1] = QLatin1Char(' ');
    return h;
}

std::optional<QString> Polynomdivision::sofortErgebnis() const
{
    if (db_ < 0)
        return kopf_ + kCrLf + nennerNullText() + kCrLf;
    if (da_ < db_) {
        QString r;
        for (int i = db_; i >= 0; --i)
            r += restform(rest_[size_t(i)]) + QStringLiteral("x^") + QString::number(i);
        r.remove(QLatin1Char(' '));
        r.replace(QStringLiteral("x^1+"), QStringLiteral("x+"));
        r.replace(QStringLiteral("x^1-"), QStringLiteral("x-"));
        r.remove(QStringLiteral("x^0"));
        return spaeterKopf() + QStringLiteral("0") + kCrLf + kCrLf + QStringLiteral(" Rest: ") + r + kCrLf;
    }
    return std::nullopt;
}

bool Polynomdivision::fertig() const
{
    return ueberlauf_ || db_ < 0 || da_ < db_ || i_ < db_;
}

QString Polynomdivision::schritt()
{
    if (fertig())
        return QString();
    const int i = i_;
    const double q = rest_[size_t(i)] / divisor_[size_t(db_)];
    // A quotient, product or remainder beyond the range of a double would
    // stand in the columns as Inf or NaN, and every later step with it.
    bool endlich = std::isfinite(q);
    for (int j = i; endlich && j >= i - db_; --j) {
        const double p = divisor_[size_t(j - i + db_)] * q;
        endlich = std::isfinite(p) && std::isfinite(rest_[size_t(j)] - p);
    }
    if (!endlich) {
        ueberlauf_ = true;
        return QString();
    }
    letztesQ_ = q;
    QString produkt;
    QString rest;
    for (int j = i; j >= i - db_; --j) {
        const double p = divisor_[size_t(j - i + db_)] * q;
        rest_[size_t(j)] -= p;
        produkt += spaltenform(p, j);
        rest += spaltenform(rest_[size_t(j)], j);
    }
    quotient_ += quotientenform(q, i - db_);
    if (quotient_.startsWith(QLatin1Char('+')))
        quotient_.remove(0, 1);
    quotient_.remove(QStringLiteral("x^0"));
    produkt = spaltenzeile(produkt);
    rest = spaltenzeile(rest);
    const QString einzug = QString(1 + 10 * (da_ - i), QLatin1Char(' '));
    const QString striche = QString(rest.size() + 2, QLatin1Char('-'));
    --i_;
    return einzug + produkt + kCrLf + einzug + striche + kCrLf + einzug + rest + kCrLf;
}

QString Polynomdivision::restzeile() const
{
    return restzeileAus([this](int i) { return restform(rest_[size_t(i)]); });
}

QString Polynomdivision::restzeileAus(const std::function<QString(int)>& koeffizient) const
{
    QString r;
    for (int i = db_ - 1; i >= 2; --i)
        r += koeffizient(i) + QStringLiteral("x^") + QString::number(i);
    if (db_ >= 1)
        r += koeffizient(1) + QStringLiteral("x");
    r += koeffizient(0);
    r.remove(QLatin1Char(' '));
    if (r.startsWith(QLatin1Char('+')))
        r[0] = QLatin1Char(' ');
    return r;
}

QString Polynomdivision::schluss() const
{
    QString t;
    if (da_ == db_)
        t += QStringLiteral(" ") + formatMuster(ohneMinusNull(letztesQ_), "###0.0##") + kCrLf;
    t += kCrLf + QStringLiteral("Rest:  ") + restzeile() + kCrLf + kCrLf;
    return t;
}

std::optional<QString> Polynomdivision::probe() const
{
    QString divisor = divisorText_;
    divisor.replace(QLatin1Char('X'), QLatin1Char('x'));
    const std::optional<ExakteTeilung> t = exaktTeilen(dividend_, divisor_, da_, db_);
    if (!t)
        return std::nullopt;
    // The quotient and the remainder as the result writes them, each
    // coefficient that would be rounded there as a fraction.
    QString quotient;
    for (int k = da_ - db_; k >= 0; --k) {
        const Bruch& c = t->quotient[size_t(k)];
        quotient += dreiStellen(c) ? quotientenform(wert(c), k)
                                   : bruchform(c) + QStringLiteral("x^") + QString::number(k) + QLatin1Char(' ');
    }
    if (quotient.startsWith(QLatin1Char('+')))
        quotient.remove(0, 1);
    quotient.remove(QStringLiteral("x^0"));
    const QString rest = restzeileAus([&t](int i) {
        const Bruch& c = t->rest[size_t(i)];
        return dreiStellen(c) ? restform(wert(c)) : bruchform(c);
    });
    return QStringLiteral("(") + divisor + QStringLiteral(")(") + quotient + QStringLiteral(")+(") + rest
           + QStringLiteral(")");
}

} // namespace kx

#include "algebra/Polynomdivision.h"

#include "common/Zahlformat.h"

#include <cmath>

namespace kx {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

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
    QString betrag = formatMuster(std::abs(c), "####0.0##");
    if (betrag.size() > 6)
        betrag = betrag.right(6);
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
    : rest_(dividend), divisor_(divisor), divisorText_(divisorText)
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
        return kopf_ + kCrLf + QStringLiteral(" Funktion nicht definiert, Nenner=0") + kCrLf;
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
    QString r;
    for (int i = db_ - 1; i >= 2; --i)
        r += restform(rest_[size_t(i)]) + QStringLiteral("x^") + QString::number(i);
    if (db_ >= 1)
        r += restform(rest_[1]) + QStringLiteral("x");
    r += restform(rest_[0]);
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

QString Polynomdivision::probe() const
{
    QString divisor = divisorText_;
    divisor.replace(QLatin1Char('X'), QLatin1Char('x'));
    return QStringLiteral("(") + divisor + QStringLiteral(")(") + quotient_ + QStringLiteral(")+(") + restzeile()
           + QStringLiteral(")");
}

} // namespace kx

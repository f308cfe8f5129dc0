/*
 * Reads polynomial text into double coefficients, and also into exact fractions while every
 * coefficient fits in 64 bits, then performs long division one step at a time as aligned text.
 * polynomLesen runs the general term check first and then Polynomleser, which gives a
 * GelesenesPolynom. A Polynomdivision built from two of these either answers at once through
 * sofortErgebnis, or is driven by schritt until fertig and then closed with schluss. rest_ starts
 * as the dividend and loses one leading coefficient per step, i_ counts down from da_ to db_, and
 * quotient_ grows term by term. probe repeats the division with the exact fractions for the check
 * line.
 */
#include "algebra/Polynomdivision.h"

#include "algebra/Algebrafelder.h"

#include "common/Cp1252.h"
#include "common/Oberflaechensprache.h"
#include "common/Zahlformat.h"
#include "shell/Termpruefung.h"

#include "Polynom.h"
#include "analysis/Werkzeugflaechen.h"

#include <cmath>
#include <stdexcept>
#include <vector>

namespace kx {

namespace {

// ---- Exact fractions for the check ----

using polynom::Bruch;

// The division done with exact fractions: the quotient's coefficients at
// 0 to da - db; the remainder's at 0 to da, those from db on reduced to 0.
struct ExakteTeilung {
    std::vector<Bruch> quotient;
    std::vector<Bruch> rest;
};

// Long division from degree da down to db: each q = r[i]/b[db] times the shifted divisor is
// subtracted so r[i] becomes 0. For (x²+3x+2):(x+1), r = [2,3,1]; i=2 gives q=1 and r = [2,2,0];
// i=1 gives q=2 and r = [0,0,0], so the quotient is [2,1] = x+2.
std::optional<ExakteTeilung> exaktTeilen(const std::optional<Exaktkoeffizienten>& dividend,
                                         const std::optional<Exaktkoeffizienten>& divisor, int da, int db)
{
    if (!dividend || !divisor)
        return std::nullopt;
    std::vector<Bruch> r(size_t(da) + 1);
    std::vector<Bruch> b(size_t(db) + 1);
    for (int i = 0; i <= da; ++i)
        r[size_t(i)] = Bruch((*dividend)[size_t(i)].zaehler, (*dividend)[size_t(i)].nenner);
    for (int i = 0; i <= db; ++i)
        b[size_t(i)] = Bruch((*divisor)[size_t(i)].zaehler, (*divisor)[size_t(i)].nenner);
    ExakteTeilung t;
    // One quotient coefficient for each degree 0 to da - db.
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
    // The remainder keeps all da+1 entries; the loop has made those from db upward 0.
    t.rest = std::move(r);
    return t;
}

double wert(const Bruch& b)
{
    // A double, used only to choose and write the display form.
    return double(b.zaehler()) / double(b.nenner());
}

// A fraction with at most three decimals below 1E15: the number forms of
// the columns write it exactly.
bool dreiStellen(const Bruch& b)
{
    // 3/8 passes, since 1000 % 8 == 0 and it writes as 0.375; 1/3 fails and is shown as a
    // fraction.
    return 1000 % b.nenner() == 0 && std::abs(wert(b)) < 1e15;
}

// A coefficient the number forms would round: its sign and "(z/n)".
QString bruchform(const Bruch& b)
{
    // The sign is written outside the brackets and the magnitude inside: -3/7 becomes "-(3/7)".
    const Bruch betrag = b.negativ() ? -b : b;
    return (b.negativ() ? QStringLiteral("-(") : QStringLiteral("+(")) + ganzText(betrag.zaehler())
           + QLatin1Char('/') + ganzText(betrag.nenner()) + QLatin1Char(')');
}

} // namespace

namespace {

// A term of a polynomial that does not read: the message naming the box,
// the text and the term, then the input rule.
QString polynomAblehnung(const QString& name, const QString& text, const QString& glied)
{
    const QString satz = englischeOberflaeche()
                             ? QStringLiteral(" %1 \"%2\": \"%3\" is no term anx^n with a number or a fraction as an "
                                              "and n<20.")
                             : QString::fromUtf8(" %1 \u201E%2\u201C: \u201E%3\u201C ist kein Glied anx^n mit einer "
                                                 "Zahl oder einem Bruch als an und n<20.");
    // The box name, the trimmed text and the failing term fill the placeholders, followed by the
    // input rule.
    return satz.arg(name, text.trimmed(), glied) + kCrLf + QString::fromUtf8(kPolynomEingaberegel) + kCrLf;
}

// Reads the terms of a text the one check has read (blanks gone).
class Polynomleser {
public:
    explicit Polynomleser(QString s) : s_(std::move(s)) {}

    // False at the first term that does not read; glied() names it.
    bool lesen()
    {
        // The exact sums restart with every read; they are dropped at the first coefficient with
        // no exact form.
        exakt_.emplace();
        while (p_ < s_.size()) {
            const qsizetype anfang = p_;
            // ende_ bounds every ziffer and ist test below, so the parsing of one term can never
            // run into the next.
            ende_ = gliedEnde(anfang);
            // Only the first term may lack a sign, because gliedEnde splits every later term at
            // its sign.
            if (!glied(anfang == 0)) {
                glied_ = s_.mid(anfang, ende_ - anfang);
                return false;
            }
            p_ = ende_;
        }
        return true;
    }
    const Polynomkoeffizienten& werte() const { return werte_; }
    std::optional<Exaktkoeffizienten> exakt() const
    {
        if (!exakt_)
            return std::nullopt;
        Exaktkoeffizienten e{};
        // The fractions are returned as plain numerator and denominator pairs.
        for (size_t i = 0; i < e.size(); ++i)
            e[i] = {(*exakt_)[i].zaehler(), (*exakt_)[i].nenner()};
        return e;
    }
    const QString& glied() const { return glied_; }

private:
    bool ziffer(qsizetype i) const { return i < ende_ && s_[i].unicode() >= '0' && s_[i].unicode() <= '9'; }
    bool ist(qsizetype i, char16_t c) const { return i < ende_ && s_[i] == QChar(c); }

    // A term runs from its sign to the next sign outside brackets (a sign
    // right after "^" belongs to it, and refuses it).
    qsizetype gliedEnde(qsizetype anfang) const
    {
        // The depth keeps signs inside brackets within the term: in "x^2+(-3)x" the "-" lies at
        // depth 1, so the split happens only at "+".
        int tiefe = 0;
        for (qsizetype i = anfang; i < s_.size(); ++i) {
            const QChar c = s_[i];
            if (c == u'(')
                ++tiefe;
            else if (c == u')')
                --tiefe;
            else if ((c == u'+' || c == u'-') && i > anfang && tiefe == 0 && s_[i - 1] != u'^')
                return i;
        }
        return s_.size();
    }

    // A number: digits with at most one decimal separator.
    std::optional<QString> zahl()
    {
        const qsizetype anfang = p_;
        // A second separator ends the number: "1.2.3" reads "1.2", and the leftover ".3" then
        // fails the term.
        bool trenner = false, ziffern = false;
        while (p_ < ende_) {
            if (ziffer(p_)) {
                ziffern = true;
            } else if ((ist(p_, u'.') || ist(p_, u',')) && !trenner) {
                trenner = true;
            } else {
                break;
            }
            ++p_;
        }
        // A separator without digits, such as ".", is no number.
        if (!ziffern)
            return std::nullopt;
        return s_.mid(anfang, p_ - anfang);
    }

    // A number or a fraction of two, as a value and an exact fraction.
    struct Koeffizient {
        double wert;
        std::optional<Bruch> exakt;
    };
    std::optional<Koeffizient> bruch(bool negativ)
    {
        const std::optional<QString> z = zahl();
        if (!z)
            return std::nullopt;
        std::optional<QString> n;
        if (ist(p_, u'/')) {
            ++p_;
            n = zahl();
            if (!n)
                return std::nullopt;
        }
        auto wert = [](QString t) {
            t.replace(QLatin1Char(','), QLatin1Char('.'));
            return t.toDouble();
        };
        const double nenner = n ? wert(*n) : 1.0;
        // A zero denominator refuses the term.
        if (nenner == 0)
            return std::nullopt;
        // The double value is always kept; the exact fraction is added only when the parsing below
        // succeeds.
        Koeffizient k{(negativ ? -1.0 : 1.0) * wert(*z) / nenner, std::nullopt};
        try {
            Bruch b = polynom::dezimalLesen(z->toStdString());
            if (n)
                b = b / polynom::dezimalLesen(n->toStdString());
            k.exakt = negativ ? -b : b;
        } catch (const std::runtime_error&) {
            // Beyond 64 bits: the value alone.
        }
        return k;
    }

    // A coefficient: a number or a fraction, bare or in brackets.
    std::optional<Koeffizient> koeffizient()
    {
        // In brackets a sign may follow the opening bracket, as in "(-3/4)", and a closing bracket
        // must end the coefficient.
        if (!ist(p_, u'('))
            return bruch(false);
        ++p_;
        bool negativ = false;
        if (ist(p_, u'+') || ist(p_, u'-'))
            negativ = s_[p_++] == u'-';
        std::optional<Koeffizient> k = bruch(negativ);
        if (!k || !ist(p_, u')'))
            return std::nullopt;
        ++p_;
        return k;
    }

    bool glied(bool erstes)
    {
        bool negativ = false;
        // The term's own sign; it combines with a bracketed sign, so "-(-2)x" gives +2.
        if (ist(p_, u'+') || ist(p_, u'-'))
            negativ = s_[p_++] == u'-';
        else if (!erstes)
            return false;
        std::optional<Koeffizient> k;
        // The coefficient is optional: a bare "x^2" gets 1 below.
        if (ziffer(p_) || ist(p_, u'.') || ist(p_, u',') || ist(p_, u'(')) {
            k = koeffizient();
            if (!k)
                return false;
            // The "*" before x is optional; a term that ends right after its coefficient is a
            // constant at power 0.
            if (ist(p_, u'*'))
                ++p_;
            else if (p_ == ende_) {
                dazu(0, *k, negativ);
                return true;
            }
        }
        if (!ist(p_, u'x') && !ist(p_, u'X'))
            return false;
        ++p_;
        int potenz = 1;
        if (ist(p_, u'^')) {
            ++p_;
            if (!ziffer(p_))
                return false;
            potenz = 0;
            while (ziffer(p_))
                potenz = std::min(potenz * 10 + (s_[p_++].unicode() - '0'), 1000);
        } else if (ist(p_, u'\u00B2') || ist(p_, u'\u00B3')) {
            potenz = s_[p_++] == u'\u00B2' ? 2 : 3;
        }
        // Text left after the power, or a power at or above kPolynomGradGrenze, refuses the term.
        if (p_ != ende_ || potenz >= kPolynomGradGrenze)
            return false;
        // Terms of the same power add up: "x+x" gives 2 at power 1.
        dazu(potenz, k.value_or(Koeffizient{1.0, Bruch(1)}), negativ);
        // An accumulated coefficient that overflows refuses the term.
        return std::isfinite(werte_[size_t(potenz)]);
    }

    void dazu(int potenz, const Koeffizient& k, bool negativ)
    {
        werte_[size_t(potenz)] += negativ ? -k.wert : k.wert;
        if (!exakt_)
            return;
        // A single coefficient without an exact form drops the exact form of the whole polynomial,
        // and probe then gives nothing.
        if (!k.exakt) {
            exakt_.reset();
            return;
        }
        try {
            Bruch& e = (*exakt_)[size_t(potenz)];
            e = negativ ? e - *k.exakt : e + *k.exakt;
        } catch (const std::runtime_error&) {
            exakt_.reset();
        }
    }

    QString s_;
    qsizetype p_ = 0;
    qsizetype ende_ = 0;
    Polynomkoeffizienten werte_{};
    std::optional<std::array<Bruch, 21>> exakt_;
    QString glied_;
};

} // namespace

std::variant<GelesenesPolynom, QString> polynomLesen(const QString& name, const QString& text)
{
    // The one check first: a term in x, no constants.
    const Termlesung l = getipptenTermLesen(Termeingabe::wieGetippt(text, lesarten::ohneKonstanten), Leertext::Null);
    // A refusal by the general check is written with the box name and the input rule.
    if (const Termablehnung* a = std::get_if<Termablehnung>(&l))
        return QStringLiteral(" ") + name + QStringLiteral(": ") + a->text(englischeOberflaeche()) + kCrLf
               + QString::fromUtf8(kPolynomEingaberegel) + kCrLf;
    Polynomleser leser(fromCp1252(std::get<GelesenerTerm>(l).text()));
    if (!leser.lesen())
        return polynomAblehnung(name, text, leser.glied());
    return GelesenesPolynom(leser.werte(), leser.exakt(), text);
}

// The degree is the highest power with a nonzero coefficient; the zero polynomial gives -1.
int polynomGrad(const Polynomkoeffizienten& k)
{
    for (int i = kPolynomGradGrenze - 1; i >= 0; --i)
        if (k[size_t(i)] != 0)
            return i;
    return -1;
}

QString spaltenform(const Rechenwert& c, int e)
{
    // Six characters a coefficient: a wider one in fewer digits, never cut.
    const QString betrag = spaltenzahl(ergebnisText(abs(c), Ergebnismuster::festesMuster("####0.0##")).gezeigt, 6);
    // The sign is always written, then a six-character right-justified magnitude, so the
    // coefficients of one power line up in a column.
    return (c.negativ() ? QStringLiteral("-") : QStringLiteral("+")) + betrag.rightJustified(6, QLatin1Char(' '))
           + QStringLiteral("x^") + ganzText(e);
}

QString spaltenzeile(QString zeile)
{
    // The constant loses its "x^0", and a leading "+" becomes a blank so the column width stays
    // the same.
    zeile.remove(QStringLiteral("x^0"));
    if (zeile.startsWith(QLatin1Char('+')))
        zeile[0] = QLatin1Char(' ');
    return zeile;
}

QString quotientenform(const Rechenwert& c, int e)
{
    return (c.negativ() ? QStringLiteral("-") : QStringLiteral("+"))
           + ergebnisText(abs(c), Ergebnismuster::festesMuster("#####0.0##")).gezeigt + QStringLiteral("x^")
           + ganzText(e) + QLatin1Char(' ');
}

QString restform(const Rechenwert& c)
{
    // c is passed with its sign, so a negative value carries its own minus and only non-negative
    // ones get a "+".
    return (c.negativ() ? QString() : QStringLiteral("+"))
           + ergebnisText(c, Ergebnismuster::muster("###0.0##")).gezeigt;
}

Polynomdivision::Polynomdivision(const GelesenesPolynom& dividend, const GelesenesPolynom& divisor)
    : dividend_(dividend.werte()), divisor_(divisor.werte()),
      dividendExakt_(dividend.exakt()), divisorExakt_(divisor.exakt()), divisorText_(divisor.text())
{
    for (size_t i = 0; i < rest_.size(); ++i)
        rest_[i] = Rechenwert::eingabe(dividend_[i]);
    da_ = polynomGrad(dividend_);
    db_ = polynomGrad(divisor_);
    kopf_ = QStringLiteral("(");
    // Every power from da_ down to 0 is listed, zero coefficients included, so the header fixes
    // the columns of the steps.
    for (int i = da_; i >= 0; --i)
        kopf_ += spaltenform(Rechenwert::eingabe(dividend_[size_t(i)]), i);
    kopf_ += QStringLiteral(") : (") + divisorText_ + QStringLiteral(") = ");
    // i_ is the power whose coefficient the next step removes.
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
    // A divisor of degree -1 is the zero polynomial, so only the header and the division-by-zero
    // text are returned.
    if (db_ < 0)
        return kopf_ + kCrLf + nennerNullText() + kCrLf;
    // A dividend of lower degree gives quotient 0 and itself as the remainder, written from power
    // db_ down, where the higher entries are 0.
    if (da_ < db_) {
        QString r;
        for (int i = db_; i >= 0; --i)
            r += restform(rest_[size_t(i)]) + QStringLiteral("x^") + ganzText(i);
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
    // Done after an overflow, in the two immediate cases, or once i_ has dropped below db_, which
    // takes da - db + 1 steps.
    return ueberlauf_ || db_ < 0 || da_ < db_ || i_ < db_;
}

QString Polynomdivision::schritt()
{
    if (fertig())
        return QString();
    const int i = i_;
    // Each number of the step is computed with its rounding; the columns
    // show it as judged, so that a remainder the division makes 0 is 0.
    auto divisor = [this](int j) { return Rechenwert::eingabe(divisor_[size_t(j)]); };
    const Rechenwert q = rest_[size_t(i)] / divisor(db_);
    // A quotient, product or remainder beyond the range of a double would
    // stand in the columns as Inf or NaN, and every later step with it.
    bool endlich = q.endlich();
    for (int j = i; endlich && j >= i - db_; --j) {
        const Rechenwert p = divisor(j - i + db_) * q;
        endlich = p.endlich() && (rest_[size_t(j)] - p).endlich();
    }
    if (!endlich) {
        ueberlauf_ = true;
        return QString();
    }
    // schluss shows this quotient when da_ == db_.
    letztesQ_ = q;
    QString produkt;
    QString rest;
    // The divisor is shifted by i - db_: with i=2 and db_=1, j=2 uses divisor(1) and j=1 uses
    // divisor(0).
    for (int j = i; j >= i - db_; --j) {
        const Rechenwert p = divisor(j - i + db_) * q;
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
    // Each step is indented 10 more characters than the one before, starting with 1 at i = da_.
    const QString einzug = QString(1 + 10 * (da_ - i), QLatin1Char(' '));
    // The dash line is two characters longer than the new remainder line.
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
    // The remainder runs from power db_-1 down, with x^i for powers 2 and up, x for power 1 and a
    // bare constant; db_=0 leaves only the constant.
    for (int i = db_ - 1; i >= 2; --i)
        r += koeffizient(i) + QStringLiteral("x^") + ganzText(i);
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
    // With equal degrees the quotient is a single constant, and its value gets its own line.
    if (da_ == db_)
        t += QStringLiteral(" ") + ergebnisText(letztesQ_, Ergebnismuster::muster("###0.0##")).gezeigt + kCrLf;
    t += kCrLf + QStringLiteral("Rest:  ") + restzeile() + kCrLf + kCrLf;
    return t;
}

std::optional<QString> Polynomdivision::probe() const
{
    QString divisor = divisorText_;
    divisor.replace(QLatin1Char('X'), QLatin1Char('x'));
    // Nothing is returned when either polynomial lacks exact fractions or a fraction grows beyond
    // 64 bits.
    const std::optional<ExakteTeilung> t = exaktTeilen(dividendExakt_, divisorExakt_, da_, db_);
    if (!t)
        return std::nullopt;
    // The quotient and the remainder as the result writes them, each
    // coefficient that would be rounded there as a fraction.
    QString quotient;
    for (int k = da_ - db_; k >= 0; --k) {
        const Bruch& c = t->quotient[size_t(k)];
        // Coefficients that three decimals write exactly take the usual form; the others appear as
        // fractions, so the check stays exact.
        quotient += dreiStellen(c) ? quotientenform(Rechenwert::eingabe(wert(c)), k)
                                   : bruchform(c) + QStringLiteral("x^") + ganzText(k) + QLatin1Char(' ');
    }
    if (quotient.startsWith(QLatin1Char('+')))
        quotient.remove(0, 1);
    quotient.remove(QStringLiteral("x^0"));
    const QString rest = restzeileAus([&t](int i) {
        const Bruch& c = t->rest[size_t(i)];
        return dreiStellen(c) ? restform(Rechenwert::eingabe(wert(c))) : bruchform(c);
    });
    // The check reads divisor times quotient plus remainder, which should equal the dividend.
    return QStringLiteral("(") + divisor + QStringLiteral(")(") + quotient + QStringLiteral(")+(") + rest
           + QStringLiteral(")");
}

} // namespace kx

#include "common/Zahlformat.h"
#include "common/Zahlschrift.h"

#include "common/Cp1252.h"

#include <QLocale>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

namespace kx {

namespace {

// Whether the decimal digits z, the first of them at exponent e, read back
// as infinity: past the largest number by more than half its last step.
bool jenseitsDerGroessten(std::string_view z, long long e)
{
    if (e < 308)
        return false;
    if (e > 308)
        return true;
    std::string t(1, z.empty() ? '0' : z[0]);
    if (z.size() > 1) {
        t += '.';
        t += z.substr(1);
    }
    t += "e308";
    double v = 0;
    const auto r = std::from_chars(t.data(), t.data() + t.size(), v);
    return r.ec == std::errc::result_out_of_range || !std::isfinite(v);
}

// Adds one to the decimal digits z[0, n); a carry past the first makes them
// one longer, so z has room for n + 1.
void plusEins(char* z, size_t& n)
{
    for (size_t i = n; i-- > 0;) {
        if (z[i] != '9') {
            ++z[i];
            return;
        }
        z[i] = '0';
    }
    std::memmove(z + 1, z, n);
    z[0] = '1';
    ++n;
}

void plusEins(std::string& n)
{
    size_t k = n.size();
    n.push_back('0');
    plusEins(n.data(), k);
    n.resize(k);
}

// The first n of the significant digits z, the first of them at exponent
// e, rounded half away from zero (zeros added where z is shorter); e
// becomes the exponent of the first digit kept (one higher when 9.99
// becomes 10.0). Where rounding up would pass the largest number, so that
// the digits read back as infinity, they are cut toward zero instead; a
// number past it already stays rounded.
std::string ziffernRunden(std::string_view z, size_t n, long long& e)
{
    std::string m(z.substr(0, std::min(n, z.size())));
    m.resize(n, '0');
    if (n >= z.size() || z[n] < '5')
        return m;
    std::string auf = m;
    long long eAuf = e;
    plusEins(auf);
    if (auf.size() > n) {
        auf.pop_back();
        ++eAuf;
    }
    if (jenseitsDerGroessten(auf, eAuf) && !jenseitsDerGroessten(m, e))
        return m;
    e = eAuf;
    return auf;
}

// A positive finite value reduced to 15 significant digits:
// value = z[0].z[1..14] x 10^exp. Locale-independent (std::to_chars).
struct Dezimal {
    std::string z; // exactly 15 digits
    int exp = 0;
};

Dezimal zerlege(double a)
{
    // "d.dddddddddddddde+x": the first digit, the point, 14 more, the exponent.
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, 14);
    const std::string_view s(buf, size_t(r.ptr - buf));
    char ziffern[15];
    size_t n = 0, i = 0;
    for (; i < s.size() && s[i] != 'e'; ++i)
        if (s[i] >= '0' && s[i] <= '9' && n < sizeof ziffern)
            ziffern[n++] = s[i];
    while (n < sizeof ziffern)
        ziffern[n++] = '0';
    Dezimal d;
    d.z.assign(ziffern, sizeof ziffern);
    if (i < s.size()) {
        ++i;
        bool neg = false;
        if (i < s.size() && (s[i] == '+' || s[i] == '-'))
            neg = s[i++] == '-';
        int e = 0;
        for (; i < s.size(); ++i)
            e = e * 10 + (s[i] - '0');
        d.exp = neg ? -e : e;
    }
    // At the top of the range the digits are rounded again from the exact
    // value, by the rule that keeps them a number.
    if (d.exp >= 308) {
        char genau[400];
        const auto g = std::to_chars(genau, genau + sizeof genau, a, std::chars_format::fixed, 0);
        long long e = (long long)(g.ptr - genau) - 1;
        d.z = ziffernRunden(std::string_view(genau, size_t(g.ptr - genau)), 15, e);
        d.exp = int(e);
    }
    return d;
}

// |v| rounded to nachkomma decimals, half away from zero on the value
// reduced to 15 significant digits. ganz: the integer digits without leading
// zeros (empty for 0); bruch: exactly nachkomma digits.
void runde(double a, int nachkomma, std::string& ganz, std::string& bruch)
{
    // round(a x 10^nachkomma) as decimal digits: at most 15 of the reduced
    // value (its first one not 0), then nullen zeros.
    char kopf[16];
    size_t nKopf = 0;
    long long nullen = 0;
    if (a > 0) {
        const Dezimal d = zerlege(a);
        const long long k = (long long)d.exp + 1 + nachkomma; // kept digits of d.z
        if (k >= 15) {
            std::memcpy(kopf, d.z.data(), 15);
            nKopf = 15;
            nullen = k - 15;
        } else if (k > 0) {
            nKopf = size_t(k);
            std::memcpy(kopf, d.z.data(), nKopf);
            if (d.z[nKopf] >= '5')
                plusEins(kopf, nKopf);
        } else if (k == 0 && d.z[0] >= '5') {
            kopf[nKopf++] = '1';
        }
    }
    const long long laenge = (long long)nKopf + nullen;
    // The digits from von on, bis before bis, of kopf and its zeros.
    const auto stueck = [&](std::string& aus, long long von, long long bis) {
        const long long k = std::min<long long>(bis, (long long)nKopf);
        if (von < k)
            aus.append(kopf + von, size_t(k - von));
        if (bis > std::max<long long>(von, k))
            aus.append(size_t(bis - std::max<long long>(von, k)), '0');
    };
    const long long nk = nachkomma;
    ganz.clear();
    bruch.clear();
    if (laenge > nk) {
        stueck(ganz, 0, laenge - nk);
        stueck(bruch, laenge - nk, laenge);
    } else {
        bruch.assign(size_t(nk - laenge), '0');
        stueck(bruch, 0, laenge);
    }
}

QString nichtEndlich(double v)
{
    if (std::isnan(v))
        return QStringLiteral("NaN");
    return v < 0 ? QStringLiteral("-Inf") : QStringLiteral("Inf");
}

bool istBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool istZiffer(char c)
{
    return c >= '0' && c <= '9';
}

int hexWert(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

namespace {

// The pattern at work, on bytes: the literal parts are taken as Latin-1,
// the separators are given as UTF-8.
std::string formatKern(double v, std::string_view muster, std::string_view sep, std::string_view gruppe)
{
    if (!std::isfinite(v))
        return nichtEndlich(v).toStdString();

    // prefix literal, body of '0' '#' '.' ',', suffix literal.
    auto istKoerper = [](char c) { return c == '0' || c == '#' || c == '.' || c == ','; };
    size_t anfang = 0;
    while (anfang < muster.size() && muster[anfang] != '0' && muster[anfang] != '#' && muster[anfang] != '.')
        ++anfang;
    size_t ende = anfang;
    while (ende < muster.size() && istKoerper(muster[ende]))
        ++ende;
    auto latin1 = [](std::string_view t) {
        std::string u;
        for (unsigned char c : t) {
            if (c < 0x80) {
                u += char(c);
            } else {
                u += char(0xC0 | (c >> 6));
                u += char(0x80 | (c & 0x3F));
            }
        }
        return u;
    };
    const std::string vorn = latin1(muster.substr(0, anfang));
    const std::string hinten = latin1(muster.substr(ende));
    const std::string_view koerper = muster.substr(anfang, ende - anfang);

    if (koerper.empty()) {
        // No digit placeholders: the general number, with a 0 before the point.
        std::string t = zahlText(v);
        if (!t.empty() && t.front() == ' ')
            t.erase(0, 1);
        if (t.rfind(".", 0) == 0)
            t.insert(0, 1, '0');
        else if (t.rfind("-.", 0) == 0)
            t.insert(1, 1, '0');
        const size_t p = t.find('.');
        if (p != std::string::npos)
            t.replace(p, 1, sep);
        return vorn + t;
    }

    const size_t punkt = koerper.find('.');
    const bool hatPunkt = punkt != std::string_view::npos;
    const std::string_view vor = koerper.substr(0, hatPunkt ? punkt : koerper.size());
    const std::string_view nach = hatPunkt ? koerper.substr(punkt + 1) : std::string_view();

    // Integer digits always written: from the first '0' to the point.
    int nVor = 0, ersteNull = 0;
    bool gruppieren = false;
    for (char c : vor) {
        if (c == ',') {
            gruppieren = true;
        } else {
            ++nVor;
            if (c == '0' && ersteNull == 0)
                ersteNull = nVor;
        }
    }
    const int minVor = ersteNull == 0 ? 0 : nVor - ersteNull + 1;
    int nNach = 0, minNach = 0;
    for (char c : nach) {
        if (c == '0' || c == '#') {
            ++nNach;
            if (c == '0')
                minNach = nNach;
        }
    }

    std::string ganz, bruch;
    runde(std::fabs(v), nNach, ganz, bruch);
    if (int(ganz.size()) < minVor)
        ganz.insert(0, size_t(minVor) - ganz.size(), '0');
    while (int(bruch.size()) > minNach && bruch.back() == '0')
        bruch.pop_back();

    if (gruppieren)
        for (ptrdiff_t i = ptrdiff_t(ganz.size()) - 3; i > 0; i -= 3)
            ganz.insert(size_t(i), gruppe);

    // A value whose shown digits are all 0 is shown as 0, without a sign.
    const bool nurNullen = ganz.find_first_not_of('0') == std::string::npos &&
                           bruch.find_first_not_of('0') == std::string::npos;
    std::string out;
    out.reserve(vorn.size() + ganz.size() + bruch.size() + hinten.size() + 4);
    if (v < 0 && !nurNullen)
        out += '-';
    out += vorn;
    out += ganz;
    if (hatPunkt)
        out += sep;
    out += bruch;
    out += hinten;
    return out;
}

} // namespace

QString festkommaText(double v, int nachkomma)
{
    // What formatKern makes of "####0." and nachkomma zeros: at least one
    // integer digit, exactly nachkomma decimals, no groups, no literals.
    if (!std::isfinite(v))
        return nichtEndlich(v);
    nachkomma = std::max(nachkomma, 0);
    std::string ganz, bruch;
    runde(std::fabs(v), nachkomma, ganz, bruch);
    char buf[64];
    size_t n = 0;
    if (ganz.size() + bruch.size() + 3 > sizeof buf)
        return formatMuster(v, "####0." + std::string(size_t(nachkomma), '0'), true);
    if (v < 0 && (ganz.find_first_not_of('0') != std::string::npos || bruch.find_first_not_of('0') != std::string::npos))
        buf[n++] = '-';
    if (ganz.empty())
        buf[n++] = '0';
    for (char c : ganz)
        buf[n++] = c;
    buf[n++] = '.';
    for (char c : bruch)
        buf[n++] = c;
    return QString::fromLatin1(buf, qsizetype(n));
}

bool rundetZuNull(double v, int nachkomma)
{
    if (!std::isfinite(v))
        return false;
    std::string ganz, bruch;
    runde(std::fabs(v), std::max(nachkomma, 0), ganz, bruch);
    return ganz.empty() && bruch.find_first_not_of('0') == std::string::npos;
}

QString formatMuster(double v, std::string_view muster, bool forcePoint)
{
    if (forcePoint)
        return QString::fromUtf8(formatKern(v, muster, ".", ","));
    const QLocale l;
    return QString::fromUtf8(formatKern(v, muster, l.decimalPoint().toStdString(), l.groupSeparator().toStdString()));
}

std::string formatMusterAscii(double v, std::string_view muster)
{
    return formatKern(v, muster, ".", ",");
}

std::string formatMusterPunkt(double v, std::string_view muster)
{
    return toCp1252(formatMuster(v, muster, true));
}

std::string zahlText(double v)
{
    if (!std::isfinite(v)) {
        const QString t = nichtEndlich(v);
        return (t.startsWith('-') ? "" : " ") + t.toStdString();
    }
    if (v == 0)
        return " 0";
    std::string out = v < 0 ? "-" : " ";
    const Dezimal d = zerlege(std::fabs(v));
    std::string z = d.z;
    while (z.size() > 1 && z.back() == '0')
        z.pop_back();
    if (d.exp >= 15 || d.exp < -4) {
        out += z[0];
        if (z.size() > 1) {
            out += '.';
            out.append(z, 1);
        }
        out += d.exp < 0 ? "E-" : "E+";
        const int e = std::abs(d.exp);
        if (e < 10)
            out += '0';
        out += std::to_string(e);
    } else if (d.exp >= 0) {
        const size_t vor = size_t(d.exp) + 1;
        if (z.size() <= vor) {
            out += z;
            out.append(vor - z.size(), '0');
        } else {
            out.append(z, 0, vor);
            out += '.';
            out.append(z, vor);
        }
    } else {
        out += '.';
        out.append(size_t(-d.exp - 1), '0');
        out += z;
    }
    return out;
}

std::optional<std::string> zahlTextAlleStellen(double v)
{
    if (!std::isfinite(v))
        return std::nullopt;
    // 1E308 has 309 digits before the point, 5E-324 has 324 after it.
    char buf[400];
    const auto [ende, fehler] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
    if (fehler != std::errc())
        return std::nullopt;
    return std::string(buf, ende);
}

std::string zahlTextDezimal(double v)
{
    if (!std::isfinite(v))
        return zahlText(v);
    if (v == 0)
        return " 0";
    const Dezimal d = zerlege(std::fabs(v));
    std::string ziffern;
    if (d.exp >= 15) {
        ziffern = d.z;
        ziffern.append(size_t(d.exp - 14), '0');
    } else {
        char buf[80];
        const int stellen = std::min(15, 14 - d.exp);
        const auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::fixed, stellen);
        ziffern.assign(buf, size_t(r.ptr - buf));
        if (ziffern.find('.') != std::string::npos) {
            while (ziffern.back() == '0')
                ziffern.pop_back();
            if (ziffern.back() == '.')
                ziffern.pop_back();
        }
        if (ziffern.size() > 1 && ziffern[0] == '0')
            ziffern.erase(0, 1);
        if (ziffern == "0" || ziffern.empty())
            return " 0";
    }
    return (v < 0 ? "-" : " ") + ziffern;
}

QString Landesform(double v)
{
    QString t = QString::fromLatin1(zahlText(v));
    if (t.startsWith(QLatin1Char(' ')))
        t.remove(0, 1);
    if (t.startsWith(QLatin1Char('.')))
        t.prepend(QLatin1Char('0'));
    else if (t.startsWith(QLatin1String("-.")))
        t.insert(1, QLatin1Char('0'));
    const qsizetype punkt = t.indexOf(QLatin1Char('.'));
    if (punkt >= 0)
        t.replace(punkt, 1, QLocale().decimalPoint());
    return t;
}

namespace {

// Exponents of more decimal places than this are no number the shortener
// rewrites, and a reader stops adding digits to them (a double ends at 308).
constexpr long long exponentGrenze = 100000;
// Significant digits that tell every two doubles apart: plain decimals are
// never written with more.
constexpr long long unterscheidendeStellen = 17;
// Characters of the longest number text the system writes
// ("-9.87654321098765E+299"): the first bound for the numbers of a text.
constexpr qsizetype laengsteZahl = 22;

// A number text taken apart.
struct Zahlteile {
    QString vorzeichen;            // "-" or nothing
    std::string ziffern;           // significant digits, no zeros at either end
    long long exponent = 0;        // the decimal exponent of the first of them
    QChar trenner = u'.';          // the decimal separator it was written with
    bool mitExponent = false;      // written with an "E"
    bool mitTrenner = false;       // written with a separator
    bool zifferVorTrenner = false; // a digit before the separator ("0.5", not ".5")
};

// Reads text as one number: blanks around it, a sign, digits with a point or
// a comma, an optional exponent "E" with a sign and digits. Nothing for any
// other text and for zero (there is nothing shorter to say for it).
std::optional<Zahlteile> zahlZerlegen(const QString& text)
{
    const QString t = text.trimmed();
    Zahlteile z;
    qsizetype i = 0;
    if (i < t.size() && (t[i] == u'-' || t[i] == u'+')) {
        if (t[i] == u'-')
            z.vorzeichen = QStringLiteral("-");
        ++i;
    }
    long long exponent = 0; // of the digit before the separator
    bool eineZiffer = false;
    for (; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c >= u'0' && c <= u'9') {
            eineZiffer = true;
            z.zifferVorTrenner = z.zifferVorTrenner || !z.mitTrenner;
            if (!z.ziffern.empty() || c != u'0')
                z.ziffern.push_back(char(c.unicode()));
            if (!z.mitTrenner && !z.ziffern.empty())
                ++exponent;
            else if (z.mitTrenner && z.ziffern.empty())
                --exponent;
        } else if ((c == u'.' || c == u',') && !z.mitTrenner) {
            z.mitTrenner = true;
            z.trenner = c;
        } else {
            break;
        }
    }
    if (!eineZiffer)
        return std::nullopt;
    z.mitExponent = i < t.size();
    if (z.mitExponent) {
        if (t[i] != u'e' && t[i] != u'E')
            return std::nullopt;
        ++i;
        bool negativ = false;
        if (i < t.size() && (t[i] == u'-' || t[i] == u'+'))
            negativ = t[i++] == u'-';
        if (i >= t.size())
            return std::nullopt;
        long long e = 0;
        for (; i < t.size(); ++i) {
            if (t[i] < u'0' || t[i] > u'9' || e > exponentGrenze)
                return std::nullopt;
            e = e * 10 + (t[i].unicode() - u'0');
        }
        exponent += negativ ? -e : e;
    }
    while (!z.ziffern.empty() && z.ziffern.back() == '0')
        z.ziffern.pop_back();
    if (z.ziffern.empty())
        return std::nullopt;
    z.exponent = exponent - 1;
    return z;
}

// The first n significant digits of z as ziffernRunden rounds them, and the
// exponent of the first of them.
std::string gerundet(const Zahlteile& z, long long n, long long& e)
{
    e = z.exponent;
    return ziffernRunden(z.ziffern, size_t(n), e);
}

// z in exponent form to n significant digits ("-1.25E+07"), with the number
// of digits it shows once the zeros at the end are left out.
struct Exponentform {
    QString text;
    long long stellen = 1;
};

Exponentform exponentform(const Zahlteile& z, long long n)
{
    long long e = 0;
    std::string m = gerundet(z, n, e);
    while (m.size() > 1 && m.back() == '0')
        m.pop_back();
    Exponentform f;
    f.text = z.vorzeichen + QChar(u'0' + (m[0] - '0'));
    if (m.size() > 1)
        f.text += z.trenner + QString::fromLatin1(m.substr(1));
    f.text += e < 0 ? QStringLiteral("E-") : QStringLiteral("E+");
    const long long betrag = e < 0 ? -e : e;
    f.text += (betrag < 10 ? QStringLiteral("0") : QString()) + QString::number(betrag);
    f.stellen = (long long)m.size();
    return f;
}

// z in plain decimals to n significant digits; nothing where those digits
// end before the separator (the whole part would change).
std::optional<QString> dezimalform(const Zahlteile& z, long long n)
{
    long long e = 0;
    const std::string m = gerundet(z, n, e);
    if (n - 1 - e < 0)
        return std::nullopt;
    std::string ganz, bruch;
    if (e >= 0) {
        ganz = m.substr(0, size_t(e + 1));
        bruch = m.substr(size_t(e + 1));
    } else {
        bruch = std::string(size_t(-e - 1), '0') + m;
    }
    while (!bruch.empty() && bruch.back() == '0')
        bruch.pop_back();
    if (ganz.empty() && (z.zifferVorTrenner || bruch.empty()))
        ganz = "0";
    QString text = z.vorzeichen + QString::fromLatin1(ganz);
    if (!bruch.empty())
        text += z.trenner + QString::fromLatin1(bruch);
    return text;
}

// The form of z that passt takes: the exponent form with the most digits
// that fits, or plain decimals (for a number written so) where they keep at
// least as many digits. Where no form fits, the shortest of them and voll,
// voll itself when none is shorter.
QString kuerzesteForm(const QString& voll, const Zahlteile& z, const std::function<bool(const QString&)>& passt)
{
    QString kuerzeste = voll;
    const auto merken = [&kuerzeste](const QString& t) {
        if (t.size() < kuerzeste.size())
            kuerzeste = t;
    };
    std::optional<Exponentform> passend;
    for (long long n = (long long)z.ziffern.size(); n >= 1 && !passend; --n) {
        Exponentform f = exponentform(z, n);
        if (passt(f.text))
            passend = std::move(f);
        else
            merken(f.text);
    }
    if (!z.mitExponent && z.mitTrenner) {
        const long long wenigstens = passend ? passend->stellen : 1;
        for (long long n = std::min((long long)z.ziffern.size(), unterscheidendeStellen); n >= wenigstens; --n) {
            const std::optional<QString> d = dezimalform(z, n);
            if (!d)
                break;
            if (passt(*d))
                return *d;
            merken(*d);
        }
    }
    return passend ? passend->text : kuerzeste;
}

// A stretch of a text.
struct Stueck {
    qsizetype von, laenge;
};

// Where the numbers of a text stand: digits with a point or a comma and
// digits, and an "E" after them only where digits follow it, with or
// without a sign between ("2E+1", not the "E" of "2E+x" or "2EXP(x)").
// Digits right after a letter belong to a name (x2, Text1), and a separator
// right after a letter starts no number.
std::vector<Stueck> zahlenImText(const QString& t)
{
    const auto ziffer = [&t](qsizetype k) { return k < t.size() && t[k] >= u'0' && t[k] <= u'9'; };
    const auto trenner = [&t](qsizetype k) { return k < t.size() && (t[k] == u'.' || t[k] == u','); };
    std::vector<Stueck> zahlen;
    for (qsizetype i = 0; i < t.size();) {
        if (!ziffer(i) && !(trenner(i) && ziffer(i + 1))) {
            ++i;
            continue;
        }
        if (i > 0 && t[i - 1].isLetter()) {
            if (trenner(i))
                ++i;
            else
                while (i < t.size() && t[i].isLetterOrNumber())
                    ++i;
            continue;
        }
        qsizetype k = i;
        while (ziffer(k))
            ++k;
        if (trenner(k) && ziffer(k + 1))
            for (++k; ziffer(k);)
                ++k;
        if (k < t.size() && (t[k] == u'E' || t[k] == u'e')) {
            qsizetype e = k + 1;
            if (e < t.size() && (t[e] == u'+' || t[e] == u'-'))
                ++e;
            if (ziffer(e))
                for (k = e; ziffer(k);)
                    ++k;
        }
        zahlen.push_back({i, k - i});
        i = k;
    }
    return zahlen;
}

// The shortest form of voll that passes, rounded to its digits.
QString kuerzenGerundet(const QString& voll, const std::function<bool(const QString&)>& passt)
{
    if (passt(voll))
        return voll;
    const std::optional<Zahlteile> z = zahlZerlegen(voll);
    return z ? kuerzesteForm(voll, *z, passt) : voll;
}

} // namespace

QString zahlenImTextKuerzen(const QString& voll, const std::function<bool(const QString&)>& passt)
{
    if (passt(voll))
        return voll;
    const std::vector<Stueck> zahlen = zahlenImText(voll);
    QString kuerzester = voll;
    for (qsizetype hoechstens = laengsteZahl; hoechstens >= 1; --hoechstens) {
        // Each number at most this many characters long where it can be.
        QString text;
        qsizetype bis = 0;
        for (const Stueck& z : zahlen) {
            text += voll.mid(bis, z.von - bis);
            text += zahlKuerzen(voll.mid(z.von, z.laenge),
                                [hoechstens](const QString& t) { return t.size() <= hoechstens; });
            bis = z.von + z.laenge;
        }
        text += voll.mid(bis);
        if (passt(text))
            return text;
        if (text.size() < kuerzester.size())
            kuerzester = std::move(text);
    }
    return kuerzester;
}

double zahlLesenPunkt(std::string_view text)
{
    size_t i = 0;
    while (i < text.size() && istBlank(text[i]))
        ++i;

    // "&H" hexadecimal, "&O" octal (the classic Val prefixes).
    if (i + 1 < text.size() && text[i] == '&') {
        const char p = text[i + 1];
        const int basis = (p == 'H' || p == 'h') ? 16 : (p == 'O' || p == 'o') ? 8 : 0;
        if (basis != 0) {
            double w = 0;
            for (i += 2; i < text.size(); ++i) {
                const int z = hexWert(text[i]);
                if (z < 0 || z >= basis)
                    break;
                w = w * basis + z;
            }
            return w;
        }
        return 0;
    }

    bool negativ = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negativ = text[i++] == '-';

    std::string s; // digits and point, for from_chars
    int ziffern = 0;
    long long groesse = 0; // rough decimal magnitude, to tell overflow from underflow
    bool fuehrend = true, nachPunkt = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (istZiffer(c)) {
            ++ziffern;
            s.push_back(c);
            if (c != '0')
                fuehrend = false;
            if (!nachPunkt && !fuehrend)
                ++groesse;
            else if (nachPunkt && fuehrend)
                --groesse;
        } else if (c == '.' && !nachPunkt) {
            nachPunkt = true;
            s.push_back('.');
        } else {
            break;
        }
    }
    if (ziffern == 0)
        return 0;

    long long exponent = 0;
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
        size_t j = i + 1;
        bool expNeg = false;
        if (j < text.size() && (text[j] == '+' || text[j] == '-'))
            expNeg = text[j++] == '-';
        if (j < text.size() && istZiffer(text[j])) {
            for (; j < text.size() && istZiffer(text[j]); ++j)
                if (exponent < exponentGrenze)
                    exponent = exponent * 10 + (text[j] - '0');
            if (expNeg)
                exponent = -exponent;
            s += 'e';
            s += std::to_string(exponent);
        }
    }

    double w = 0;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), w, std::chars_format::general);
    if (r.ec == std::errc::result_out_of_range)
        w = (fuehrend || groesse + exponent <= 0) ? 0.0 : std::numeric_limits<double>::infinity();
    else if (r.ec != std::errc())
        w = 0;
    return negativ ? -w : w;
}

double zahlLesenPunkt(const QString& text)
{
    return zahlLesenPunkt(toCp1252(text));
}

double zahlLesenLocale(const QString& text, bool* ok)
{
    bool gut = false;
    const QString t = text.trimmed();
    double w = t.isEmpty() ? 0.0 : QLocale().toDouble(t, &gut);
    if (!gut || !std::isfinite(w)) {
        gut = false;
        w = 0;
    }
    if (ok)
        *ok = gut;
    return w;
}

double zahlLesenKomma(QString text)
{
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    return zahlLesenPunkt(text);
}

double zahlLesenOhneLeerzeichen(QString text)
{
    text.remove(QLatin1Char(' '));
    text.remove(QLatin1Char('\t'));
    return zahlLesenKomma(std::move(text));
}

double pauseBegrenzen(double p)
{
    constexpr double tag = 86400;
    if (!(p > 0))
        return 0;
    return p < tag ? p : tag;
}

double pauseLesen(const QString& text)
{
    return pauseBegrenzen(zahlLesenKomma(text));
}

QString zahlKuerzen(const QString& voll, const std::function<bool(const QString&)>& passt)
{
    return kuerzenGerundet(voll, passt);
}

void inSpalteSchreiben(QString& zeile, int spalte, const QString& text)
{
    const auto blank = [&](qsizetype i) { return i >= zeile.size() || zeile[i] == QLatin1Char(' '); };
    qsizetype von = std::max(spalte, 1) - 1;
    // On past every text the new one would cover or join, one blank after
    // it; what it then meets further on counts too.
    for (;;) {
        qsizetype letzte = -1;
        for (qsizetype i = std::max<qsizetype>(von - 1, 0); i < von + text.size(); ++i)
            if (!blank(i))
                letzte = i;
        if (letzte < 0)
            break;
        von = letzte + 2;
    }
    if (von + text.size() > zeile.size())
        zeile.resize(von + text.size(), QLatin1Char(' '));
    zeile.replace(von, text.size(), text);
}

QString spaltenzahl(const QString& voll, int breite)
{
    return zahlKuerzen(voll, [breite](const QString& t) { return t.size() <= breite; });
}

// ---- results shown to the pupil ---------------------------------------------

namespace {

// The shortest text that reads back as v: digits with a point, and an
// exponent "E" where that is shorter (0.1, -0.6000000000000001, 1E-20).
QString kurzUndGenau(double v)
{
    char buf[40];
    const auto [ende, fehler] = std::to_chars(buf, buf + sizeof buf, v);
    if (fehler != std::errc())
        return QString::fromStdString(zahlText(v));
    QString t = QString::fromLatin1(buf, ende - buf);
    t.replace(QLatin1Char('e'), QLatin1Char('E'));
    return t;
}

} // namespace

QString ganzText(long long n)
{
    return QString::number(n);
}

QString ganzTextMitBlank(long long n)
{
    return n < 0 ? ganzText(n) : QLatin1Char(' ') + ganzText(n);
}

Ergebnistext ergebnisText(const Rechenwert& w, Ergebnismuster form)
{
    // -0 shows as 0.
    double v = w.gerundet();
    if (v == 0)
        v = 0.0;
    QString schlicht = QString::fromStdString(zahlText(v));
    if (form.mitNull() && schlicht.startsWith(QLatin1String(" .")))
        schlicht.replace(0, 2, QStringLiteral("0."));
    else if (form.mitNull() && schlicht.startsWith(QLatin1String("-.")))
        schlicht.replace(0, 2, QStringLiteral("-0."));
    if (!std::isfinite(v))
        return {schlicht, {}};
    const auto mitGanzem = [v](const QString& gezeigt, double gelesen) -> Ergebnistext {
        if (gelesen == v)
            return {gezeigt, {}};
        return {gezeigt, kurzUndGenau(v)};
    };
    const std::string_view muster = form.text();
    if (!form.istMuster())
        return mitGanzem(schlicht, zahlLesenPunkt(schlicht));
    const size_t punkt = muster.find('.');
    const int nachkomma = punkt == std::string_view::npos ? 0 : int(muster.size() - punkt - 1);
    const QString fest = formatMuster(v, muster);
    const double gelesen = zahlLesenKomma(fest);
    const bool haeltDieZiffern = form.festesMuster() || gelesen == v || w.enthaelt(gelesen) || std::fabs(v) >= std::pow(10.0, 1 - nachkomma);
    if (haeltDieZiffern)
        return mitGanzem(fest, gelesen);
    // The digits the ball holds, as the pattern writes its separator.
    const QString genau = Landesform(v);
    return mitGanzem(genau, zahlLesenKomma(genau));
}

} // namespace kx

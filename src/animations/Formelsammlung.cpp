#include "animations/Formelsammlung.h"

#include "common/Cp1252.h"
#include "common/Cp437.h"
#include "common/Dateizugriff.h"
#include "common/Termzahl.h"
#include "common/Zahlformat.h"
#include "shell/Rueckfrage.h"
#include "shell/Zahlfeld.h"
#include "shell/Termpruefung.h"
#include "term/TermAuswerten.h"
#include "termui/Ordnerdatei.h"

#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace kx {

// ---------------------------------------------------------------------------
// The collection

int Formelsammlung::themenAnzahl() const
{
    int n = 0;
    for (int t = 1; t <= themen; ++t)
        if (!name(t).isEmpty())
            ++n;
    return n;
}

int Formelsammlung::formelAnzahl(int thema) const
{
    if (thema < 1 || thema > themen)
        return 0;
    int n = 0;
    for (int i = 1; i <= formeln; ++i)
        if (!formel(thema, i).isEmpty())
            ++n;
    return n;
}

void Formelsammlung::packen()
{
    std::array<std::array<QString, formeln + 1>, themen + 1> neu{};
    int ziel = 0;
    for (int t = 1; t <= themen; ++t) {
        if (name(t).isEmpty())
            continue;
        ++ziel;
        neu[size_t(ziel)][0] = name(t);
        int f = 0;
        for (int i = 1; i <= formeln; ++i)
            if (!formel(t, i).isEmpty())
                neu[size_t(ziel)][size_t(++f)] = formel(t, i);
    }
    t_ = std::move(neu);
}

bool Formelsammlung::laden(const QString& pfad, QString* grund)
{
    t_ = {};
    std::vector<std::string> zeilen;
    // A line of the collection is short; the bound keeps a foreign file out.
    // Empty lines after the last block, as an editor may leave them, hold
    // nothing and are passed over.
    const Lesegrenze grenze{dateiZeilen, 8, 8LL * 1024 * 1024};
    const Dateigrund g = zeilenLesen(pfad, grenze, zeilen);
    if (g == Dateigrund::DateiFehlt)
        return true;
    if (g != Dateigrund::Keiner) {
        if (grund)
            *grund = dateigrundText(g);
        return false;
    }
    for (size_t n = 0; n < std::min(zeilen.size(), size_t(dateiZeilen)); ++n)
        zeile(int(n / (formeln + 1)) + 1, int(n % (formeln + 1))) = fromCp437(zeilen[n]);
    packen();
    return true;
}

std::string Formelsammlung::bytes() const
{
    std::string b;
    for (int t = 1; t <= themen; ++t)
        for (int i = 0; i <= formeln; ++i) {
            b += toCp437(zeile(t, i));
            b += "\r\n";
        }
    return b;
}

bool Formelsammlung::speichern(const QString& pfad, QString* grund) const
{
    // A character the file has no byte for would come back as "?": such a
    // collection is not written, and the file keeps what it holds.
    QString alles;
    for (int t = 1; t <= themen; ++t)
        for (int i = 0; i <= formeln; ++i)
            alles += zeile(t, i);
    if (const QString fremd = nichtSpeicherbareZeichen437(alles); !fremd.isEmpty()) {
        if (grund)
            *grund = nichtSpeicherbarGrund(fremd, englischeOberflaeche());
        return false;
    }
    const Dateigrund g = dateiSchreiben(pfad, bytes());
    if (g != Dateigrund::Keiner && grund)
        *grund = dateigrundText(g);
    return g == Dateigrund::Keiner;
}

bool Formelsammlung::themaAnhaengen(const QString& n)
{
    const int anzahl = themenAnzahl();
    if (n.isEmpty() || anzahl >= themen)
        return false;
    t_[size_t(anzahl + 1)] = {};
    zeile(anzahl + 1, 0) = n;
    return true;
}

bool Formelsammlung::formelAnhaengen(int thema, const QString& f)
{
    if (thema < 1 || thema > themen || f.isEmpty())
        return false;
    const int anzahl = formelAnzahl(thema);
    if (anzahl >= formeln)
        return false;
    zeile(thema, anzahl + 1) = f;
    return true;
}

int Formelsammlung::formelLoeschen(int thema, const QString& text)
{
    if (thema < 1 || thema > themen || text.isEmpty())
        return 0;
    int anzahl = formelAnzahl(thema);
    const int vorher = anzahl;
    int geloescht = 0;
    for (int i = 1; i <= vorher; ++i) {
        if (formel(thema, i) != text)
            continue;
        zeile(thema, i) = formel(thema, anzahl);
        zeile(thema, anzahl).clear();
        --anzahl;
        ++geloescht;
    }
    return geloescht;
}

int Formelsammlung::themaLoeschen(const QString& n)
{
    if (n.isEmpty())
        return 0;
    int anzahl = themenAnzahl();
    int geloescht = 0;
    for (int i = 1; i <= themen; ++i) {
        if (name(i) != n)
            continue;
        for (int k = i; k < anzahl; ++k)
            t_[size_t(k)] = t_[size_t(k + 1)];
        if (anzahl >= i)
            t_[size_t(anzahl)] = {};
        --anzahl;
        ++geloescht;
    }
    return geloescht;
}

// ---------------------------------------------------------------------------
// The solver

QString formelZahl(const Rechenwert& v, int n)
{
    // The digits stand as the pattern writes them: the protocol's lines are
    // read again as known values by later formulas.
    const std::string muster = "0." + std::string(size_t(std::max(n, 1)), '0');
    QString s = ergebnisText(v, Ergebnismuster::festesMuster(muster)).gezeigt;
    s.replace(QLocale().decimalPoint(), QStringLiteral("."));
    const qsizetype p = s.indexOf(QLatin1Char('.'));
    if (p < 0)
        return s;
    s = s.left(p + 1 + n);
    while (s.size() < p + 1 + n)
        s += QLatin1Char('0');
    return s;
}

namespace {

// The Greek letters that can be names; pi is a number too.
const QString kGriechisch = QString::fromUtf8("αβΓπΣσµτΦΘΩδ∞φ");
constexpr char16_t kPi = u'\u03C0';
constexpr char16_t kWurzel = u'\u221A';
constexpr char16_t kHoch2 = u'\u00B2';
constexpr char16_t kMal = u'\u00B7';
const QString kNeun(9, QLatin1Char(' '));
constexpr int kFormelSlots = 50;

bool zahlzeichen(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.') || c == QLatin1Char(',');
}

// The window's own signs for sin, cos and tan while names are put in, so
// that their letters are not taken for names.
constexpr char16_t kSin = u'$';
constexpr char16_t kCos = u'?';
constexpr char16_t kTan = u'&';

// Whether a factor ends with the character (a number, a bracket, a square,
// a name), or begins with it (also a root, a function or pi): a number put
// in beside it is a factor of its own.
bool faktorEnde(QChar c)
{
    return zahlzeichen(c) || c == QLatin1Char(')') || c == QChar(kHoch2) || c.isLetter();
}
bool faktorAnfang(QChar c)
{
    return zahlzeichen(c) || c == QLatin1Char('(') || c.isLetter() || c == QChar(kWurzel) || c == QChar(kSin)
           || c == QChar(kCos) || c == QChar(kTan) || c == QChar(u'\u00B6');
}

// The one way the window puts a number in place of a name (a known value,
// π, ¶) in a right side: every occurrence of the name, with a "*" before
// the number where a factor ends before it and after it where one begins
// after it, blanks looked past: "2 r π" with r = 3 is 2 *3 *3.141593, never
// the 2 3 3.141593 the evaluator reads as 233.14 once the blanks are gone;
// 2a is 2*3, not 23, and so are 2π, ab, a²b and (a+b)r.
void einsetzen(QString& text, const QString& name, const QString& zahl)
{
    if (name.isEmpty())
        return;
    for (qsizetype p = text.indexOf(name); p >= 0; p = text.indexOf(name, p)) {
        const qsizetype ende = p + name.size();
        qsizetype vor = p;
        while (vor > 0 && text[vor - 1] == QLatin1Char(' '))
            --vor;
        qsizetype nach = ende;
        while (nach < text.size() && text[nach] == QLatin1Char(' '))
            ++nach;
        QString neu = zahl;
        if (vor > 0 && faktorEnde(text[vor - 1]))
            neu.prepend(QLatin1Char('*'));
        if (nach < text.size() && faktorAnfang(text[nach]))
            neu.append(QLatin1Char('*'));
        text.replace(p, name.size(), neu);
        p += neu.size();
    }
}

// The right side in the term language, once the numbers are in: the
// window's root, square and product signs as the language writes them.
QString inTermsprache(QString r)
{
    r.replace(QChar(kSin), QLatin1String("sin"));
    r.replace(QChar(kCos), QLatin1String("cos"));
    r.replace(QChar(kTan), QLatin1String("tan"));
    r.replace(QChar(kWurzel), QLatin1String("sqr"));
    r.replace(QChar(kHoch2), QLatin1String("^2"));
    r.replace(QChar(kMal), QLatin1String("*"));
    return r;
}

// A right side of numbers read by the one check under the formula entry
// (a blank between two numbers is refused there, naming them).
Termlesung formelLesen(const QString& r)
{
    return getipptenTermLesen(Termeingabe::wieGetippt(inTermsprache(r), lesarten::formel), Leertext::KeinTerm);
}

// The value of a right side of numbers: read by the check, evaluated at x
// = 1000; nothing where it is refused or has no value.
std::optional<double> ausrechnen(const QString& r, bool grad)
{
    const Termlesung l = formelLesen(r);
    const GelesenerTerm* g = std::get_if<GelesenerTerm>(&l);
    if (!g)
        return std::nullopt;
    return gelesenWert(*g, 1000, grad);
}

// The same as a computed value that knows its rounding, beside the plain
// value the solver goes on with: what the protocol shows.
std::optional<std::pair<double, Rechenwert>> ausrechnenImTyp(const QString& r, bool grad)
{
    const Termlesung l = formelLesen(r);
    const GelesenerTerm* g = std::get_if<GelesenerTerm>(&l);
    if (!g)
        return std::nullopt;
    const std::optional<double> w = gelesenWert(*g, 1000, grad);
    if (!w)
        return std::nullopt;
    TermMaschine m;
    m.vorbereiten(g->term());
    // It fails where the plain value fails, which it did not.
    bool fehler = false;
    return std::pair{*w, m.rechenwert(Rechenwert::exakt(1000), grad, fehler)};
}

// sin, cos and tan in the window's own signs.
QString funktionenSchuetzen(QString r)
{
    r.replace(QLatin1String("sin"), QString(QChar(kSin)));
    r.replace(QLatin1String("cos"), QString(QChar(kCos)));
    r.replace(QLatin1String("tan"), QString(QChar(kTan)));
    return r;
}

// A given value as typed, read whole: its signs (√, ², ·, π) as the term
// language writes them, then a number or a constant term ("2pi", "1/2");
// nothing for anything else.
std::optional<double> getippterWert(QString text)
{
    text.replace(QChar(kWurzel), QLatin1String("sqr"));
    text.replace(QChar(kHoch2), QLatin1String("^2"));
    text.replace(QChar(kMal), QLatin1String("*"));
    text.replace(QChar(kPi), QLatin1String("pi"));
    double w = 0;
    if (!konstantenwertLesen(text, w))
        return std::nullopt;
    return w;
}

// The value of a known name. A given value may be typed as a term of
// numbers (√2, 1/2, 2π, 3²), which counts as a whole; a given text that is
// no number is refused before the solver runs (gegebenFehler), and what is
// left here is read by its leading number.
double wertVon(const QString& text, bool grad)
{
    static const QRegularExpression zahl(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)(E[+-]?\\d+)?$"));
    if (text.isEmpty() || zahl.match(text).hasMatch())
        return zahlLesenPunkt(text);
    QString r = text;
    einsetzen(r, QString(QChar(kPi)), QStringLiteral("3.141593"));
    const bool nurZahlen = std::none_of(r.begin(), r.end(), [](QChar c) {
        const char16_t u = c.unicode();
        return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || kGriechisch.contains(c);
    });
    if (nurZahlen)
        if (const std::optional<double> w = ausrechnen(r, grad))
            return *w;
    if (const std::optional<double> w = getippterWert(text))
        return *w;
    return zahlLesenPunkt(text);
}

} // namespace

std::optional<Formelwert> formelRechnen(const QString& rechts, const QStringList& bekannt, bool grad)
{
    // A name gives way to a number of at most 28 characters, signs and
    // brackets included, and no name of a quantity occurs in the numbers put
    // in. Only names that are numbers themselves (formulas such as "1=22" and
    // "2=11") put values into the values put in before, so that the right
    // side would grow without end: such a formula is not computable.
    const qsizetype grenze = 32 * (rechts.size() + 2);
    QString r = funktionenSchuetzen(rechts);
    einsetzen(r, QString(QChar(kPi)), QStringLiteral("3.141593"));
    for (int laenge = 3; laenge >= 1; --laenge) {
        for (const QString& e : bekannt) {
            const qsizetype p = e.indexOf(QLatin1Char('='));
            if (p != laenge)
                continue;
            // The value goes in by the one writer of a value into a term,
            // as a factor of its own: a negative one in brackets (a² with
            // a = -3 is 9), and no letter that a later name could be put
            // into.
            const std::optional<std::string> text = termzahl(wertVon(e.mid(p + 1), grad), Termstelle::Faktor);
            if (!text)
                return std::nullopt;
            einsetzen(r, e.left(p), QString::fromLatin1(*text));
            if (r.size() > grenze)
                return std::nullopt;
        }
    }
    for (QChar c : r) {
        const char16_t u = c.unicode();
        if ((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (kGriechisch.contains(c) && u != kPi))
            return std::nullopt;
    }
    einsetzen(r, QString(QChar(u'\u00B6')), QStringLiteral("3.14"));
    // A right side without a value is not computable: the next formula is tried.
    const std::optional<std::pair<double, Rechenwert>> w = ausrechnenImTyp(r, grad);
    if (!w)
        return std::nullopt;
    // The protocol shows it in the window's signs, without the blanks the
    // check has read.
    r.replace(QChar(kSin), QLatin1String("sin"));
    r.replace(QChar(kCos), QLatin1String("cos"));
    r.replace(QChar(kTan), QLatin1String("tan"));
    r.replace(QLatin1String("^2"), QString(QChar(kHoch2)));
    r.replace(QLatin1Char('*'), QChar(kMal));
    r.remove(QLatin1Char(' '));
    return Formelwert{r, w->first, w->second};
}

std::optional<Formelseiten> formelSeiten(const QString& formel)
{
    const qsizetype p = formel.indexOf(QLatin1Char('='));
    if (p < 0)
        return std::nullopt;
    return Formelseiten{formel.left(p).trimmed(), formel.mid(p + 1).trimmed()};
}

QString formelFehler(const QString& formel)
{
    const bool en = englischeOberflaeche();
    const std::optional<Formelseiten> seiten = formelSeiten(formel);
    // The solver looks for a formula by the name before its "=".
    if (!seiten)
        return en ? QStringLiteral("The formula \"%1\" contains no \"=\". A formula reads name = term.").arg(formel)
                  : QString::fromUtf8("Die Formel \u201E%1\u201C enth\u00E4lt kein \u201E=\u201C. Eine Formel lautet "
                                      "Name = Term.")
                        .arg(formel);
    if (seiten->links.isEmpty())
        return en ? QStringLiteral("The formula \"%1\" has no name before its \"=\".").arg(formel)
                  : QString::fromUtf8("Der Formel \u201E%1\u201C fehlt der Name vor dem \u201E=\u201C.").arg(formel);
    const QString& rechts = seiten->rechts;
    // Every name with a value, as the solver puts the known ones in.
    QString r = funktionenSchuetzen(rechts);
    einsetzen(r, QString(QChar(kPi)), QStringLiteral("3.141593"));
    QStringList namen;
    for (qsizetype i = 0; i < r.size();) {
        if (!r[i].isLetter()) {
            ++i;
            continue;
        }
        qsizetype j = i;
        while (j < r.size() && r[j].isLetter())
            ++j;
        namen << r.mid(i, j - i);
        i = j;
    }
    std::sort(namen.begin(), namen.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
    for (const QString& n : namen)
        einsetzen(r, n, QStringLiteral("1"));
    einsetzen(r, QString(QChar(u'\u00B6')), QStringLiteral("3.14"));
    Termlesung l = formelLesen(r);
    Termablehnung* a = std::get_if<Termablehnung>(&l);
    if (!a)
        return QString();
    a->term = rechts;
    return a->text(en);
}

namespace {

class Loeser {
public:
    Loeser(const Formelsammlung& s, int thema, int stellen, bool grad)
        : s_(s), thema_(thema), n_(std::clamp(stellen, 1, 6)), grad_(grad)
    {
    }

    QStringList bekannt;
    QStringList gesucht;
    int gegebenAnzahl = 0;

    void loesen();
    QString protokoll(const QStringList& kopf) const;

private:
    // The formula of the slot as the solver reads it; nothing for a free
    // slot or a text without "=".
    std::optional<Formelseiten> formel(int slot) const { return formelSeiten(s_.formel(thema_, slot)); }
    int bekanntBei(const QString& v) const;
    std::optional<Formelwert> rechnen(const Formelseiten& f) const { return formelRechnen(f.rechts, bekannt, grad_); }
    void setze(int l, const QString& text)
    {
        if (l >= int(zeilen_.size()))
            zeilen_.resize(size_t(l) + 1);
        zeilen_[size_t(l)] = text;
    }
    // The angle of a sine, cosine or tangent w, in degrees.
    static Rechenwert winkel(const QString& art, const Rechenwert& w);
    bool phase1();
    void phase2(int userAnzahl);

    const Formelsammlung& s_;
    int thema_;
    int n_;
    bool grad_;
    std::vector<QString> zeilen_{QString()};
    int l_ = 1;
    int geloest_ = 0;
};

int Loeser::bekanntBei(const QString& v) const
{
    // The name must be the whole name of the value: a known ha is no a.
    const QString suche = v + QLatin1Char('=');
    for (int i = 0; i < bekannt.size(); ++i)
        if (bekannt[i].startsWith(suche))
            return i;
    return -1;
}

// Whether formula f gives the name v: its left side is v, or the sine,
// cosine or tangent of v (from which the angle v follows). A formula for ha
// or 2a gives no a.
bool formelFuer(const Formelseiten& f, const QString& v)
{
    const QString& links = f.links;
    if (links == v)
        return true;
    for (const char* w : {"sin", "cos", "tan"})
        if (links.size() == v.size() + 3 && links.startsWith(QLatin1String(w)) && links.endsWith(v))
            return true;
    return false;
}

Rechenwert Loeser::winkel(const QString& art, const Rechenwert& w)
{
    const Rechenwert grad = Rechenwert::exakt(180) / Rechenwert::pi();
    // A sine or cosine past 1 by its rounding is taken at 1.
    const Rechenwert b = w.mitte() > 1 ? Rechenwert::exakt(1) : w.mitte() < -1 ? Rechenwert::exakt(-1) : w;
    if (art == QLatin1String("sin"))
        return asin(b) * grad;
    if (art == QLatin1String("cos"))
        return acos(b) * grad;
    return atan(w) * grad;
}

bool Loeser::phase1()
{
    const int anzahl = int(gesucht.size());
    for (int pass = 1;;) {
        bool neu = false;
        for (int i = 0; i < anzahl; ++i) {
            const QString& v = gesucht[i];
            if (const int k = bekanntBei(v); k >= 0) {
                if (pass == 1 && k < gegebenAnzahl) {
                    setze(l_, kNeun + bekannt[k]);
                    ++geloest_;
                    l_ += 2;
                }
                continue;
            }
            QString suche = v + QLatin1Char('=');
            bool geschafft = false;
            for (int slot = 1; slot <= kFormelSlots && !geschafft; ++slot) {
                const std::optional<Formelseiten> f = formel(slot);
                if (!f || !formelFuer(*f, v))
                    continue;
                suche = f->links + QLatin1Char('=');
                const std::optional<Formelwert> e = rechnen(*f);
                if (!e)
                    continue;
                setze(l_++, kNeun + suche + f->rechts);
                ++geloest_;
                setze(l_++, kNeun + suche + e->rechts);
                setze(l_, kNeun + suche + formelZahl(e->genau, n_));
                QString neuerWert = suche + formelZahl(e->genau, n_ + 2);
                const QString art = suche.left(3);
                if (art == QLatin1String("sin") || art == QLatin1String("cos") || art == QLatin1String("tan")) {
                    ++l_;
                    const QString zeile = suche.mid(3) + formelZahl(winkel(art, e->genau), n_);
                    setze(l_, kNeun + zeile);
                    neuerWert = zeile;
                }
                bekannt.append(neuerWert);
                l_ += 2;
                neu = true;
                geschafft = true;
            }
            if (!geschafft && pass == 101) {
                setze(l_, kNeun + (englischeOberflaeche() ? QStringLiteral("no suitable formula for %1")
                                                          : QString::fromUtf8("geeignete Formel für %1 fehlt"))
                                      .arg(suche.chopped(1)));
                l_ += 2;
            }
        }
        if (pass >= 100)
            break;
        pass = (neu && geloest_ < anzahl) ? pass + 1 : 101;
    }
    if (geloest_ < anzahl) {
        setze(l_, englischeOberflaeche() ? QStringLiteral("         now using all values that can be computed")
                                         : QStringLiteral("         verwende nun alle berechenbaren Werte"));
        l_ += 2;
        return false;
    }
    return true;
}

void Loeser::phase2(int userAnzahl)
{
    for (int slot = 1; slot <= kFormelSlots; ++slot) {
        const std::optional<Formelseiten> f = formel(slot);
        if (f && !f->links.isEmpty() && !gesucht.contains(f->links))
            gesucht.append(f->links);
    }
    for (int pass = 1;;) {
        bool neu = false;
        for (int i = 0; i < gesucht.size(); ++i) {
            const QString v = gesucht[i];
            if (bekanntBei(v) >= 0)
                continue;
            const QString suche = v + QLatin1Char('=');
            const bool vomNutzer = i < userAnzahl;
            bool geschafft = false;
            for (int slot = 1; slot <= kFormelSlots && !geschafft; ++slot) {
                const std::optional<Formelseiten> f = formel(slot);
                if (!f || !formelFuer(*f, v))
                    continue;
                const std::optional<Formelwert> e = rechnen(*f);
                if (!e)
                    continue;
                ++geloest_;
                QString neuerWert = suche + formelZahl(e->genau, n_ + 2);
                if (vomNutzer) {
                    // The lines name what the formula gives: sinα=0.5, not
                    // α=0.5, before the angle line α=30.
                    const QString t = f->links + QLatin1Char('=');
                    setze(l_++, kNeun + t + f->rechts);
                    setze(l_++, kNeun + t + e->rechts);
                    setze(l_, kNeun + t + formelZahl(e->genau, n_));
                }
                const QString art = f->links.left(3);
                if ((art == QLatin1String("sin") || art == QLatin1String("cos") || art == QLatin1String("tan")) &&
                    f->links.mid(3) == v) {
                    ++l_;
                    const QString zeile = suche + formelZahl(winkel(art, e->genau), n_);
                    setze(l_, kNeun + zeile);
                    neuerWert = zeile;
                }
                bekannt.append(neuerWert);
                neu = true;
                geschafft = true;
            }
            if (geschafft && vomNutzer) {
                // A wanted name is solved: the pass starts again from the first.
                l_ += 2;
                break;
            }
            if (!geschafft && vomNutzer && pass == 101) {
                setze(l_, kNeun + (englischeOberflaeche() ? QStringLiteral("still no suitable formula for %1")
                                                          : QString::fromUtf8("geeignete Formel für %1 fehlt weiterhin"))
                                      .arg(v));
                l_ += 2;
            }
        }
        if (pass >= 100)
            break;
        pass = (neu && geloest_ < gesucht.size()) ? pass + 1 : 101;
    }
}

void Loeser::loesen()
{
    const int userAnzahl = int(gesucht.size());
    if (!phase1())
        phase2(userAnzahl);
}

QString Loeser::protokoll(const QStringList& kopf) const
{
    QString text;
    for (const QString& z : kopf)
        text += z + QStringLiteral("\r\n");
    text += QStringLiteral("\r\n");
    text += englischeOberflaeche() ? QStringLiteral("Solution: \r\n") : QString::fromUtf8("Lösung: \r\n");
    for (int l = 1; l <= l_; ++l)
        text += (l < int(zeilen_.size()) ? zeilen_[size_t(l)] : QString()) + QStringLiteral("\r\n");
    return text;
}

} // namespace

Formelkette formelketteLoesen(const Formelsammlung& sammlung, int thema, const QStringList& gegeben,
                              const QStringList& gesucht, int stellen, bool grad)
{
    Loeser l(sammlung, thema, stellen, grad);
    for (QString g : gegeben) {
        if (!g.contains(QLatin1Char('=')))
            continue;
        g.replace(QLatin1Char(','), QLatin1Char('.'));
        g.remove(QLatin1Char(' '));
        l.bekannt.append(g);
    }
    l.gegebenAnzahl = int(l.bekannt.size());
    // A wanted name is compared whole with the names before the formulas'
    // "=", which are read without the blanks around them.
    for (const QString& v : gesucht)
        if (const QString name = v.trimmed(); !name.isEmpty())
            l.gesucht.append(name);

    QStringList kopf;
    const int zeilen = std::max(l.gegebenAnzahl, int(l.gesucht.size()));
    for (int i = 0; i < zeilen; ++i) {
        // The columns from the left, each after a blank: a long given value
        // pushes what follows instead of running into it or being cut.
        QString z(48, QLatin1Char(' '));
        if (i == 0)
            inSpalteSchreiben(z, 1, englischeOberflaeche() ? QStringLiteral("given:") : QStringLiteral("gegeben:"));
        if (i < l.gegebenAnzahl)
            inSpalteSchreiben(z, 10, l.bekannt[i]);
        if (i == 0)
            inSpalteSchreiben(z, 26, englischeOberflaeche() ? QStringLiteral("wanted:") : QStringLiteral("gesucht:"));
        if (i < l.gesucht.size())
            inSpalteSchreiben(z, 35, l.gesucht[i]);
        kopf << z;
    }
    l.loesen();
    return {l.protokoll(kopf), l.bekannt};
}

QString gegebenFehler(const QStringList& gegeben)
{
    for (const QString& g : gegeben) {
        const qsizetype gleich = g.indexOf(QLatin1Char('='));
        if (gleich < 0)
            continue;
        // A comma as a point, as the solver takes it; the blanks are read
        // before the solver drops them, so that a blank between two numbers
        // ("2 3", which the solver would take as 23) is refused naming them.
        QString wert = g.mid(gleich + 1).trimmed();
        wert.replace(QLatin1Char(','), QLatin1Char('.'));
        if (getippterWert(wert))
            continue;
        QString name = g.left(gleich);
        name.remove(QLatin1Char(' '));
        return feldzahl(name, g.mid(gleich + 1), politik::zahl).meldung();
    }
    return QString();
}

} // namespace kx

// Formula typesetting: reading TeX and MathML into boxes, layout, painting.
#include "formelsatz/Formelsatz.h"

#include "common/Dateizugriff.h"
#include "common/Oberflaechensprache.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <map>

namespace kx::formelsatz {

namespace {

// Deeper nesting than this is not followed (no formula of a school term
// comes near it; a damaged text must not exhaust the stack).
constexpr int kMaxTiefe = 64;

// An empty row is the placeholder used wherever an argument, a base or a child is missing.
// messenIn gives it no width but a height of 0.6 of the ascent, so it still takes up room
// vertically.
Knoten reihe(std::vector<Knoten> kinder = {})
{
    Knoten k;
    k.art = Art::Reihe;
    k.kinder = std::move(kinder);
    return k;
}

Knoten zeichen(const QString& text, Schnitt s)
{
    Knoten k;
    k.art = Art::Zeichen;
    k.text = text;
    k.schnitt = s;
    return k;
}

// The width is in em of the node's own size level, so the same \quad shrinks inside a script. A
// negative value, as for \!, pulls the neighbours together.
Knoten abstand(double em)
{
    Knoten k;
    k.art = Art::Abstand;
    k.em = em;
    return k;
}

// Builds a node with exactly two children. Measuring and placing read kinder[0] and kinder[1] of
// every Bruch, Hoch and Tief directly, so each such node must be built here or first padded to two
// children.
Knoten verbunden(Art art, Knoten a, Knoten b)
{
    Knoten k;
    k.art = art;
    k.kinder.push_back(std::move(a));
    k.kinder.push_back(std::move(b));
    return k;
}

// Sorts one character into a cut that decides its font, its spacing and whether it can act as a
// sign. Any letter is italic. Plus, minus, asterisk, middle dot, true minus, multiplication sign
// and colon get operator spacing. Comparisons get the wider relation spacing. The integral sign is
// set large. Everything else, digits and brackets included, is upright.
Schnitt schnittVon(QChar c)
{
    if (c.isLetter())
        return Schnitt::Kursiv;
    switch (c.unicode()) {
    case '+': case '-': case '*': case 0x00B7: case 0x2212: case 0x00D7: case ':':
        return Schnitt::Operator;
    case '=': case '<': case '>': case 0x2260: case 0x2264: case 0x2265: case 0x2266: case 0x2267:
        return Schnitt::Relation;
    case 0x222B:
        return Schnitt::Gross;
    default:
        return Schnitt::Aufrecht;
    }
}

// An operator's glyph as it is set: a minus sign for the hyphen.
QString operatorText(const QString& t)
{
    // Only a text that is exactly one hyphen is replaced; any other text passes unchanged.
    return t == QLatin1String("-") ? QString(QChar(0x2212)) : t;
}

// ---------------------------------------------------------------------------
// TeX

class TexLeser {
public:
    // The reader keeps a reference to the source, so the string must outlive the reader. ausTex
    // holds it for the whole parse.
    explicit TexLeser(const QString& s) : s_(s) {}

    Knoten ganz()
    {
        // A top-level row: a closing brace does not end it, so the whole string is consumed.
        Knoten k = reihenInhalt(false);
        return k;
    }
    // Turns false only when nesting passed kMaxTiefe. The tree read up to that point is still
    // returned.
    bool ok() const { return ok_; }

private:
    void leerUeberspringen()
    {
        while (i_ < s_.size() && s_[i_].isSpace())
            ++i_;
    }

    // A row up to the closing brace (inGruppe) or the end.
    Knoten reihenInhalt(bool inGruppe)
    {
        // Runs of scripts with no atom between them, counted so that a^^^^… cannot nest without
        // bound.
        Knoten r = reihe();
        int kette = 0;
        // Rows count toward the depth. When the limit is passed the position jumps to the end, so
        // this loop and every enclosing one stop at once and return what they hold.
        if (++tiefe_ > kMaxTiefe) {
            ok_ = false;
            i_ = s_.size();
        }
        while (true) {
            leerUeberspringen();
            if (i_ >= s_.size())
                break;
            const QChar c = s_[i_];
            if (c == QLatin1Char('}')) {
                if (inGruppe)
                    break;
                ++i_;   // a brace without its opening one
                continue;
            }
            // A script binds to the last element of the row, so x^2_3 becomes Tief(Hoch(x,2),3).
            // With nothing before it, as in ^2 at the start, the base is an empty row.
            if (c == QLatin1Char('^') || c == QLatin1Char('_')) {
                // Scripts on scripts nest; their chain is bounded like groups.
                if (++kette > kMaxTiefe) {
                    ok_ = false;
                    i_ = s_.size();
                    break;
                }
                ++i_;
                // Only the next group or single token is the script. In a^bc the c is an ordinary
                // sibling after Hoch(a,b).
                Knoten skript = argument();
                Knoten basis = reihe();
                if (!r.kinder.empty()) {
                    basis = std::move(r.kinder.back());
                    r.kinder.pop_back();
                }
                r.kinder.push_back(verbunden(c == QLatin1Char('^') ? Art::Hoch : Art::Tief, std::move(basis),
                                             std::move(skript)));
                continue;
            }
            r.kinder.push_back(atom());
            kette = 0;
        }
        --tiefe_;
        return r;
    }

    Knoten gruppe()
    {
        // Called only when the position is on '{'. An unclosed group runs to the end of the
        // string; the closing brace is consumed only if one stopped the row.
        ++i_;   // "{"
        Knoten g = reihenInhalt(true);
        if (i_ < s_.size())
            ++i_;   // "}"
        return g;
    }

    // The argument of a command or a script: a group or one token.
    Knoten argument()
    {
        leerUeberspringen();
        // A missing argument, as in \frac{1} at the end or ^ right before '}', yields an empty
        // row, so Bruch and the scripts still get two children. The brace is left for the
        // enclosing group to close.
        if (i_ >= s_.size() || s_[i_] == QLatin1Char('}'))
            return reihe();
        if (s_[i_] == QLatin1Char('{'))
            return gruppe();
        // A single token: \frac12 takes 1 as numerator and 2 as denominator.
        return atom();
    }

    // The caller must have checked that the position is inside the string; atom consumes at least
    // one character.
    Knoten atom()
    {
        const QChar c = s_[i_];
        if (c == QLatin1Char('{'))
            return gruppe();
        if (c == QLatin1Char('\\'))
            return befehl();
        ++i_;
        // Any letter, not only ASCII, is set italic. Other characters get their cut from
        // schnittVon, and only non-upright ones go through operatorText, so a hyphen is set as a
        // minus.
        if (c.isLetter())
            return zeichen(c, Schnitt::Kursiv);
        const Schnitt s = schnittVon(c);
        return zeichen(s == Schnitt::Aufrecht ? QString(c) : operatorText(QString(c)), s);
    }

    Knoten befehl()
    {
        ++i_;   // "\"
        QString name;
        // A command name is a run of ASCII letters, as in \frac. Otherwise it is the single
        // following character, as in \, or \{. A backslash at the very end gives an empty name,
        // which ends up as an empty upright character.
        while (i_ < s_.size() && s_[i_].isLetter() && s_[i_].unicode() < 128)
            name += s_[i_++];
        if (name.isEmpty() && i_ < s_.size())
            name = s_[i_++];
        // Commands count toward the same depth as rows, since \frac and \sqrt recurse through
        // argument. On overflow the counter is undone before returning an empty row, so increments
        // and decrements stay paired.
        if (++tiefe_ > kMaxTiefe) {
            ok_ = false;
            i_ = s_.size();
            --tiefe_;
            return reihe();
        }
        Knoten k = befehlKnoten(name);
        --tiefe_;
        return k;
    }

    Knoten befehlKnoten(const QString& name)
    {
        // Spacing commands in em: thin, medium and thick spaces are 3, 4 and 5 eighteenths, and \!
        // is a negative thin space. For example, \, at 18 px is 3 px wide.
        static const std::map<QString, double> abstaende{
            {QStringLiteral(","), 3.0 / 18}, {QStringLiteral(":"), 4.0 / 18}, {QStringLiteral(";"), 5.0 / 18},
            {QStringLiteral("!"), -3.0 / 18}, {QStringLiteral(" "), 0.33}, {QStringLiteral("quad"), 1.0},
            {QStringLiteral("qquad"), 2.0}};
        // Function names are set upright as one piece, so \sin x shows "sin" rather than the
        // italic letters s, i, n.
        static const QStringList funktionen{QStringLiteral("sin"), QStringLiteral("cos"), QStringLiteral("tan"),
                                            QStringLiteral("cot"), QStringLiteral("ln"), QStringLiteral("log"),
                                            QStringLiteral("exp"), QStringLiteral("lg")};
        if (name == QLatin1String("frac")) {
            Knoten z = argument();
            Knoten n = argument();
            return verbunden(Art::Bruch, std::move(z), std::move(n));
        }
        if (name == QLatin1String("sqrt")) {
            Knoten w;
            w.art = Art::Wurzel;
            w.kinder.push_back(argument());
            return w;
        }
        if (const auto it = abstaende.find(name); it != abstaende.end())
            return abstand(it->second);
        if (funktionen.contains(name))
            return zeichen(name, Schnitt::Aufrecht);
        if (name == QLatin1String("cdot"))
            return zeichen(QString(QChar(0x00B7)), Schnitt::Operator);
        if (name == QLatin1String("pi"))
            return zeichen(QString(QChar(0x03C0)), Schnitt::Kursiv);
        if (name == QLatin1String("int"))
            return zeichen(QString(QChar(0x222B)), Schnitt::Gross);
        if (name == QLatin1String("{") || name == QLatin1String("}"))
            return zeichen(name, Schnitt::Aufrecht);
        // Any other command is shown upright by its name without the backslash, so \alpha appears
        // as the word alpha.
        return zeichen(name, Schnitt::Aufrecht);
    }

    const QString& s_;
    // Index into s_. Setting it to s_.size() stops every loop at once.
    int i_ = 0;
    // Current nesting of rows and commands, checked against kMaxTiefe.
    int tiefe_ = 0;
    bool ok_ = true;
};

// ---------------------------------------------------------------------------
// Tags: a lenient reader of HTML and MathML.

struct Marke {
    // Auf is an opening tag (leer is set when it is self-closing), Zu is a closing tag, and Text
    // is a run between tags.
    enum Typ { Auf, Zu, Text } typ = Text;
    QString name;       // lower case, without prefix
    QString attribute;  // the raw text after the name
    QString text;       // Text: decoded
    bool leer = false;  // "<br/>"
};

// Splits markup into a flat list of tags and text runs without checking nesting. Comments,
// doctypes and processing instructions are dropped. A '<' with no later '>' turns the rest of the
// string into one tag.
std::vector<Marke> marken(const QString& s)
{
    std::vector<Marke> m;
    int i = 0;
    const int n = int(s.size());
    while (i < n) {
        if (s[i] != QLatin1Char('<')) {
            const int e = int(s.indexOf(QLatin1Char('<'), i));
            const int ende = e < 0 ? n : e;
            Marke t;
            // Character references are decoded in text runs only; attribute text stays raw.
            t.text = zeichenreferenzenAufloesen(s.mid(i, ende - i));
            m.push_back(std::move(t));
            i = ende;
            continue;
        }
        const int e = int(s.indexOf(QLatin1Char('>'), i));
        const int ende = e < 0 ? n : e;
        QString inhalt = s.mid(i + 1, ende - i - 1);
        // Without a '>' the end is n, so i becomes n + 1 and the loop ends.
        i = ende + 1;
        if (inhalt.startsWith(QLatin1Char('!')) || inhalt.startsWith(QLatin1Char('?')))
            continue;
        Marke t;
        t.typ = Marke::Auf;
        if (inhalt.startsWith(QLatin1Char('/'))) {
            t.typ = Marke::Zu;
            inhalt.remove(0, 1);
        }
        if (inhalt.endsWith(QLatin1Char('/'))) {
            t.leer = true;
            inhalt.chop(1);
        }
        int k = 0;
        while (k < inhalt.size() && !inhalt[k].isSpace())
            ++k;
        QString name = inhalt.left(k).toLower();
        // The namespace prefix is dropped, so <m:math> and <math> read the same.
        if (const int doppel = int(name.lastIndexOf(QLatin1Char(':'))); doppel >= 0)
            name = name.mid(doppel + 1);
        t.name = name;
        t.attribute = inhalt.mid(k);
        m.push_back(std::move(t));
    }
    return m;
}

// Finds name=value with double, single or no quotes; groups 2, 3 and 4 hold the three forms. The
// first group that took part is returned. Only the first occurrence in the text counts, and a
// quoted empty value gives an empty string, just as a missing attribute does.
QString attribut(const QString& attribute, const QString& name)
{
    const QRegularExpression re(QStringLiteral("\\b%1\\s*=\\s*(\"([^\"]*)\"|'([^']*)'|([^\\s>]+))").arg(name),
                                QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = re.match(attribute);
    if (!m.hasMatch())
        return QString();
    for (int g : {2, 3, 4})
        if (m.capturedStart(g) >= 0)
            return m.captured(g);
    return QString();
}

// Six hex digits are accepted with or without '#', as in bgcolor=ffffff. Anything else goes to
// QColor::fromString, which takes names such as red. An unknown or empty text gives the fallback.
QColor farbeAus(const QString& text, const QColor& sonst)
{
    QString t = text.trimmed();
    if (t.startsWith(QLatin1Char('#')))
        t.remove(0, 1);
    static const QRegularExpression hex(QStringLiteral("^[0-9A-Fa-f]{6}$"));
    if (hex.match(t).hasMatch())
        return QColor(QLatin1Char('#') + t);
    const QColor benannt = QColor::fromString(text.trimmed());
    return benannt.isValid() ? benannt : sonst;
}

class MathMLLeser {
public:
    // Reads one element starting at index ab, which must be an opening tag; position() then tells
    // the caller where reading stopped. The tag list is held by reference and must outlive the
    // reader.
    MathMLLeser(const std::vector<Marke>& m, size_t ab) : m_(m), i_(ab) {}

    // The element whose opening tag is at the current position.
    Knoten element()
    {
        const QString name = m_[i_].name;
        const bool leer = m_[i_].leer;
        ++i_;
        // A self-closing tag has no content and gives an empty row.
        if (leer)
            return reihe();
        // The number of open elements is bounded. Past the limit the reader jumps to the end, so
        // every enclosing element stops too.
        if (int(offen_.size()) >= kMaxTiefe) {
            ok_ = false;
            i_ = m_.size();
            return reihe();
        }
        // Open element names let a closing tag of an outer element end this one as well. In
        // <mrow><mi>x</mrow>, the mi stops without consuming the tag, and the mrow then consumes
        // it.
        offen_.push_back(name);
        std::vector<Knoten> kinder;
        QString text;
        while (i_ < m_.size()) {
            const Marke& t = m_[i_];
            if (t.typ == Marke::Text) {
                text += t.text;
                ++i_;
                continue;
            }
            if (t.typ == Marke::Auf) {
                // The opening tag is left unconsumed, so in <mi>x<mo>+</mo> the mo becomes a
                // sibling in the parent.
                if (blatt(name))
                    break;   // a tag inside mi, mn or mo ends it
                kinder.push_back(element());
                continue;
            }
            // A closing tag: its own ends the element; one of an element
            // around it ends this one too; any other is left out.
            if (t.name == name) {
                ++i_;
                break;
            }
            if (std::find(offen_.begin(), offen_.end(), t.name) != offen_.end())
                break;
            // A closing tag that matches no open element is skipped.
            ++i_;
        }
        offen_.pop_back();
        return knoten(name, std::move(kinder), text);
    }

    size_t position() const { return i_; }
    bool ok() const { return ok_; }

private:
    // Token elements, whose own text is their content; mtext counts as one, so a tag inside it
    // also ends it.
    static bool blatt(const QString& name)
    {
        return name == QLatin1String("mi") || name == QLatin1String("mn") || name == QLatin1String("mo")
               || name == QLatin1String("mtext");
    }

    // Turns a finished element into a node by its name. text joins all text runs directly inside
    // the element; kinder holds the nested elements.
    static Knoten knoten(const QString& name, std::vector<Knoten> kinder, const QString& text)
    {
        // Line ends and blanks around the content are layout of the markup;
        // a non-breaking blank is content.
        const auto rand = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\r') || c == QLatin1Char('\n'); };
        int a = 0;
        int e = int(text.size());
        while (a < e && rand(text[a]))
            ++a;
        while (e > a && rand(text[e - 1]))
            --e;
        const QString inhalt = text.mid(a, e - a);
        const QString& t = inhalt;
        if (name == QLatin1String("mi")) {
            // A single letter, as in <mi>x</mi>, is italic; longer names such as sin stay upright.
            const bool kursiv = inhalt.size() == 1 && inhalt[0].isLetter();
            return zeichen(inhalt, kursiv ? Schnitt::Kursiv : Schnitt::Aufrecht);
        }
        if (name == QLatin1String("mn") || name == QLatin1String("mtext"))
            return zeichen(inhalt, Schnitt::Aufrecht);
        if (name == QLatin1String("mo")) {
            // A one-character operator gets its cut from schnittVon, but a letter there is set
            // upright rather than italic. Operators of several characters are upright and get no
            // side space.
            const Schnitt s = inhalt.size() == 1 ? schnittVon(inhalt[0]) : Schnitt::Aufrecht;
            if (s == Schnitt::Kursiv)
                return zeichen(inhalt, Schnitt::Aufrecht);
            return zeichen(s == Schnitt::Aufrecht ? inhalt : operatorText(inhalt), s);
        }
        if (name == QLatin1String("mfrac") || name == QLatin1String("msup") || name == QLatin1String("msub")) {
            // Missing children are padded with empty rows, so the node always has its two
            // children. <mfrac><mn>1</mn></mfrac> gets an empty denominator.
            while (kinder.size() < 2)
                kinder.push_back(reihe());
            const Art art = name == QLatin1String("mfrac") ? Art::Bruch
                            : name == QLatin1String("msup") ? Art::Hoch
                                                            : Art::Tief;
            Knoten k = verbunden(art, std::move(kinder[0]), std::move(kinder[1]));
            if (kinder.size() == 2)
                return k;
            // Children beyond the two follow the element.
            std::vector<Knoten> r;
            r.push_back(std::move(k));
            for (size_t i = 2; i < kinder.size(); ++i)
                r.push_back(std::move(kinder[i]));
            return reihe(std::move(r));
        }
        if (name == QLatin1String("msqrt")) {
            Knoten w;
            w.art = Art::Wurzel;
            // msqrt takes all its children, so they all go together under the radical.
            w.kinder.push_back(reihe(std::move(kinder)));
            return w;
        }
        // Any other element (mrow, math or unknown) becomes a row of its children. Its own direct
        // text is added after them as one upright piece.
        if (!t.isEmpty())
            kinder.push_back(zeichen(t, Schnitt::Aufrecht));
        return reihe(std::move(kinder));
    }

    const std::vector<Marke>& m_;
    size_t i_;
    std::vector<QString> offen_;
    bool ok_ = true;
};

// ---------------------------------------------------------------------------
// Layout

QFont schrift(double px, Schnitt s)
{
    // Large symbols such as the integral are set at 1.4 times the size. The pixel size is rounded
    // and kept at least 1, so 0.3 px still gives a usable font.
    QFont f(QStringLiteral("Liberation Serif"));
    f.setStyleHint(QFont::Serif);
    f.setPixelSize(std::max(1, int(std::lround(s == Schnitt::Gross ? px * 1.4 : px))));
    f.setItalic(s == Schnitt::Kursiv);
    return f;
}

// Level 0 is the base size. Levels beyond 3 are clamped, so the fourth entry serves every deeper
// script and fraction.
double emVon(const Groessen& g, int stufe)
{
    return g[size_t(std::clamp(stufe, 0, 3))];
}

// stufe counts script and nested-fraction levels. imBruch marks being inside a fraction, so that
// only a fraction inside a fraction steps smaller.
struct Zusammenhang {
    int stufe = 0;
    bool imBruch = false;
};

// The size of every box, bottom up; k.rahmen gets the size, the position
// follows in platzieren.
Mass messenIn(Knoten& k, const Groessen& g, Zusammenhang z)
{
    // The level is stored in the node, so platzieren and malenIn get the same em without the
    // context.
    k.stufe = std::clamp(z.stufe, 0, 3);
    const double em = emVon(g, k.stufe);
    Mass m;
    switch (k.art) {
    case Art::Zeichen: {
        const QFontMetricsF fm(schrift(em, k.schnitt));
        // Operators get 0.2 em on each side and relations 0.28 em. That space is part of the width
        // and is kept in links and rechts, so painting shifts the glyph right by it. Italic glyphs
        // get 0.06 em extra so their slanted tops do not touch what follows.
        const double luft = k.schnitt == Schnitt::Operator ? em * 0.2 : k.schnitt == Schnitt::Relation ? em * 0.28 : 0;
        k.links = k.rechts = luft;
        m.breite = fm.horizontalAdvance(k.text) + 2 * luft + (k.schnitt == Schnitt::Kursiv ? em * 0.06 : 0);
        m.oben = fm.ascent();
        m.unten = fm.descent();
        // For the integral, the tight outline of the glyph is used, with at least 0.7 em above and
        // 0.2 em below the baseline and 0.15 em more width.
        if (k.schnitt == Schnitt::Gross) {
            const QRectF r = fm.tightBoundingRect(k.text);
            m.oben = std::max(-r.top(), em * 0.7);
            m.unten = std::max(r.bottom(), em * 0.2);
            m.breite += em * 0.15;
        }
        break;
    }
    case Art::Abstand:
        m.breite = em * k.em;
        break;
    case Art::Reihe: {
        // An operator at the start of a row, or right after another operator
        // or an opening bracket, is a sign: no space around it.
        bool vorzeichen = true;
        for (Knoten& c : k.kinder) {
            const Mass cm = messenIn(c, g, z);
            double b = cm.breite;
            // In -x or (+3 the operator loses its side space. A 16 px minus with a 9 px advance
            // shrinks from 9 + 2·3.2 = 15.4 to 9 px.
            if (c.art == Art::Zeichen && c.schnitt == Schnitt::Operator && vorzeichen) {
                b -= c.links + c.rechts;
                c.links = c.rechts = 0;
            }
            // A space leaves the state as it was.
            if (c.art != Art::Abstand)
                vorzeichen = c.art == Art::Zeichen
                             && (c.schnitt == Schnitt::Operator || c.schnitt == Schnitt::Relation
                                 || c.text == QLatin1String("(") || c.text == QLatin1String("["));
            m.breite += b;
            m.oben = std::max(m.oben, cm.oben);
            m.unten = std::max(m.unten, cm.unten);
            // Only the width is set here, because platzieren advances by each child's
            // rahmen.width(). The reduced width of a sign must replace the width the child's own
            // measuring stored.
            c.rahmen.setWidth(b);
        }
        // An empty row still reserves 0.6 of an upright ascent, so an empty numerator or radicand
        // keeps some height.
        if (k.kinder.empty()) {
            const QFontMetricsF fm(schrift(em, Schnitt::Aufrecht));
            m.oben = fm.ascent() * 0.6;
        }
        break;
    }
    case Art::Bruch: {
        // A fraction at the top stays at the surrounding size. One inside another fraction steps
        // down a level, so in 1/(1/2) the inner fraction is smaller.
        const Zusammenhang innen{z.imBruch ? z.stufe + 1 : z.stufe, true};
        const Mass a = messenIn(k.kinder[0], g, innen);
        const Mass b = messenIn(k.kinder[1], g, innen);
        // The bar sits 0.25 em above the baseline. Numerator and denominator each keep a gap of
        // 0.12 em (at least 1 px) from a bar 1/16 em thick (at least 1 px). At em 16 the
        // numerator's bottom is 4 + 0.5 + 1.92 = 6.42 px above the baseline.
        const double achse = em * 0.25;
        const double luecke = std::max(1.0, em * 0.12);
        const double dicke = std::max(1.0, em / 16);
        // 0.1 em of room on each side; the bar is drawn 0.05 em inside each edge.
        m.breite = std::max(a.breite, b.breite) + em * 0.2;
        m.oben = achse + dicke / 2 + luecke + a.oben + a.unten;
        m.unten = b.oben + b.unten + luecke + dicke / 2 - achse;
        break;
    }
    case Art::Wurzel: {
        const Mass r = messenIn(k.kinder[0], g, z);
        const double luecke = std::max(1.0, em * 0.1);
        const double dicke = std::max(1.0, em / 16);
        // 0.6 em for the radical sign, then the radicand, then 0.1 em after it. Above the radicand
        // come a gap of 0.1 em and the rule thickness.
        m.breite = em * 0.6 + r.breite + em * 0.1;
        m.oben = r.oben + luecke + dicke;
        m.unten = r.unten + em * 0.05;
        break;
    }
    case Art::Hoch:
    case Art::Tief: {
        const Mass b = messenIn(k.kinder[0], g, z);
        // The script is one level smaller; being inside a fraction carries over.
        const Mass s = messenIn(k.kinder[1], g, {z.stufe + 1, z.imBruch});
        m.breite = b.breite + s.breite + em * 0.05;
        if (k.art == Art::Hoch) {
            // A superscript is raised to half its height below the top of the base, but at least
            // 0.4 em. With a base 12 px high, a script 8 px high and em 16, that is max(12 − 4,
            // 6.4) = 8 px.
            const double hub = std::max(b.oben - s.oben * 0.5, em * 0.4);
            m.oben = std::max(b.oben, hub + s.oben);
            m.unten = std::max(b.unten, s.unten - hub);
        } else {
            // A subscript drops 0.8 of the base's depth, but at least 0.25 em.
            const double senkung = std::max(em * 0.25, b.unten * 0.8);
            m.oben = std::max(b.oben, s.oben - senkung);
            m.unten = std::max(b.unten, senkung + s.unten);
        }
        break;
    }
    }
    // Until platzieren runs, rahmen holds only the size at 0,0 and grundlinie the height above the
    // baseline. platzieren must follow messenIn for each box; setzen calls both in that order.
    k.rahmen = QRectF(0, 0, m.breite, m.oben + m.unten);
    k.grundlinie = m.oben;
    return m;
}

void platzieren(Knoten& k, const Groessen& g, double x, double grundlinie)
{
    const double oben = k.grundlinie;   // messenIn left the height above the baseline here
    const double em = emVon(g, k.stufe);
    // From here on grundlinie is an absolute y. Placing again without measuring again would read
    // it as a height.
    k.rahmen.moveTo(x, grundlinie - oben);
    k.grundlinie = grundlinie;
    switch (k.art) {
    case Art::Zeichen:
    case Art::Abstand:
        break;
    case Art::Reihe: {
        double cx = x;
        for (Knoten& c : k.kinder) {
            const double b = c.rahmen.width();
            platzieren(c, g, cx, grundlinie);
            cx += b;
        }
        break;
    }
    case Art::Bruch: {
        Knoten& a = k.kinder[0];
        Knoten& b = k.kinder[1];
        const double achse = em * 0.25;
        const double luecke = std::max(1.0, em * 0.12);
        const double dicke = std::max(1.0, em / 16);
        const double strichY = grundlinie - achse;
        const double breite = k.rahmen.width();
        // The numerator is centered, and its bottom (height minus ascent) ends the gap above the
        // bar. The denominator's top starts the gap below, so its baseline lies its ascent further
        // down.
        platzieren(a, g, x + (breite - a.rahmen.width()) / 2,
                   strichY - dicke / 2 - luecke - (a.rahmen.height() - a.grundlinie));
        platzieren(b, g, x + (breite - b.rahmen.width()) / 2, strichY + dicke / 2 + luecke + b.grundlinie);
        k.strich = QLineF(x + em * 0.05, strichY, x + breite - em * 0.05, strichY);
        break;
    }
    case Art::Wurzel: {
        Knoten& r = k.kinder[0];
        const double zeichenBreite = em * 0.6;
        const double dicke = std::max(1.0, em / 16);
        platzieren(r, g, x + zeichenBreite, grundlinie);
        // The sign starts 0.35 of the height above the bottom, dips, reaches the bottom at 0.55 of
        // the sign width and rises to the rule. The rule then runs to the right edge of the box.
        const double oberkante = k.rahmen.top() + dicke / 2;
        const double unterkante = k.rahmen.bottom();
        const double hoehe = unterkante - oberkante;
        k.zeichen = QPolygonF({QPointF(x + em * 0.05, unterkante - hoehe * 0.35),
                               QPointF(x + zeichenBreite * 0.3, unterkante - hoehe * 0.45),
                               QPointF(x + zeichenBreite * 0.55, unterkante),
                               QPointF(x + zeichenBreite, oberkante)});
        k.strich = QLineF(x + zeichenBreite, oberkante, k.rahmen.right(), oberkante);
        break;
    }
    case Art::Hoch:
    case Art::Tief: {
        Knoten& b = k.kinder[0];
        Knoten& s = k.kinder[1];
        // The base's sizes are read before it is placed, because platzieren overwrites grundlinie
        // with an absolute y. The raise and drop repeat the formulas from messenIn, so the script
        // lands where its size was reckoned.
        const double bOben = b.grundlinie;
        const double bUnten = b.rahmen.height() - b.grundlinie;
        const double sOben = s.grundlinie;
        const double bBreite = b.rahmen.width();
        platzieren(b, g, x, grundlinie);
        if (k.art == Art::Hoch) {
            const double hub = std::max(bOben - sOben * 0.5, em * 0.4);
            platzieren(s, g, x + bBreite + em * 0.05, grundlinie - hub);
        } else {
            const double senkung = std::max(em * 0.25, bUnten * 0.8);
            platzieren(s, g, x + bBreite + em * 0.05, grundlinie + senkung);
        }
        break;
    }
    }
}

void malenIn(QPainter& p, const Knoten& k, const Groessen& g, const QColor& farbe)
{
    const double em = emVon(g, k.stufe);
    switch (k.art) {
    case Art::Zeichen:
        p.setFont(schrift(em, k.schnitt));
        p.setPen(farbe);
        // The text starts after its left space, so operators and relations stand centered in their
        // widened box.
        p.drawText(QPointF(k.rahmen.left() + k.links, k.grundlinie), k.text);
        break;
    case Art::Abstand:
        break;
    case Art::Bruch:
    case Art::Wurzel: {
        // The pen width equals the thickness reckoned in measuring; flat caps keep the bar from
        // reaching past its ends.
        QPen stift(farbe, std::max(1.0, em / 16));
        stift.setCapStyle(Qt::FlatCap);
        stift.setJoinStyle(Qt::MiterJoin);
        p.setPen(stift);
        p.setBrush(Qt::NoBrush);
        p.drawLine(k.strich);
        if (k.art == Art::Wurzel)
            p.drawPolyline(k.zeichen);
        for (const Knoten& c : k.kinder)
            malenIn(p, c, g, farbe);
        break;
    }
    // Rows and scripts have no strokes of their own; only their children are painted.
    default:
        for (const Knoten& c : k.kinder)
            malenIn(p, c, g, farbe);
    }
}

// ---------------------------------------------------------------------------
// Pages

// The applet page: its parameters, its box and its formula.
Seite appletSeite(const QString& html)
{
    Seite s;
    s.applet = true;
    // Every body tag is read, and the last bgcolor given wins.
    static const QRegularExpression body(QStringLiteral("<body\\b([^>]*)>"), QRegularExpression::CaseInsensitiveOption);
    for (auto it = body.globalMatch(html); it.hasNext();) {
        const QString farbe = attribut(it.next().captured(1), QStringLiteral("bgcolor"));
        if (!farbe.isEmpty())
            s.hintergrund = farbeAus(farbe, s.hintergrund);
    }
    static const QRegularExpression applet(QStringLiteral("<applet\\b([^>]*)>"), QRegularExpression::CaseInsensitiveOption);
    // Only the first applet tag counts. Without width or height the box falls back to 300 by 50.
    const QString kopf = applet.match(html).captured(1);
    // Accepts only numbers from 0 to 10000; any other text, negative or larger values give the
    // fallback.
    const auto zahl = [](const QString& t, double sonst) {
        bool ok = false;
        const double v = t.trimmed().toDouble(&ok);
        return ok && v >= 0 && v <= 10000 ? v : sonst;
    };
    s.kasten = QRectF(seitenRand, seitenRand, zahl(attribut(kopf, QStringLiteral("width")), 300),
                      zahl(attribut(kopf, QStringLiteral("height")), 50));

    std::map<QString, QString> param;
    static const QRegularExpression re(QStringLiteral("<param\\b([^>]*)>"), QRegularExpression::CaseInsensitiveOption);
    for (auto it = re.globalMatch(html); it.hasNext();) {
        const QString a = it.next().captured(1);
        // Parameter names are lowered, and a later param with the same name replaces an earlier
        // one.
        param[attribut(a, QStringLiteral("name")).toLower()] = attribut(a, QStringLiteral("value"));
    }
    // fontsize1 to fontsize4 set the four levels. A value outside 1 to 500 keeps the size already
    // in s.groessen.
    for (int i = 0; i < 4; ++i) {
        const auto it = param.find(QStringLiteral("fontsize%1").arg(i + 1));
        if (it != param.end()) {
            const double v = zahl(it->second, 0);
            if (v >= 1 && v <= 500)
                s.groessen[size_t(i)] = v;
        }
    }
    // A missing bgcolor reads as empty text and gives white.
    s.kastenFarbe = farbeAus(param[QStringLiteral("bgcolor")], Qt::white);
    const QString h = param[QStringLiteral("halign")].trimmed().toLower();
    const QString v = param[QStringLiteral("valign")].trimmed().toLower();
    // Unknown or missing alignment words mean centered on both axes.
    s.ausrichtung = (h == QLatin1String("left") ? Qt::AlignLeft : h == QLatin1String("right") ? Qt::AlignRight : Qt::AlignHCenter)
                    | (v == QLatin1String("top") ? Qt::AlignTop : v == QLatin1String("bottom") ? Qt::AlignBottom : Qt::AlignVCenter);

    const auto gleichung = param.find(QStringLiteral("equation"));
    // Without an equation parameter the page is marked not showable and has no lines.
    if (gleichung == param.end()) {
        s.darstellbar = false;
        return s;
    }
    bool ok = true;
    Stueck st;
    // The parameter is decoded first, so &lt; in the equation becomes <.
    st.formel = ausTex(zeichenreferenzenAufloesen(gleichung->second), &ok);
    s.darstellbar = ok;
    // Measuring here only yields the size for aligning; setzen measures again before placing.
    const Mass m = messen(st.formel, s.groessen);
    double x = s.kasten.left() + (s.kasten.width() - m.breite) / 2;
    if (s.ausrichtung & Qt::AlignLeft)
        x = s.kasten.left();
    else if (s.ausrichtung & Qt::AlignRight)
        x = s.kasten.right() - m.breite;
    // Centered, the baseline is set so the box's height is centered. In a 50 px box with 20 px
    // above and 6 px below the baseline, y = top + 12 + 20.
    double y = s.kasten.top() + (s.kasten.height() - m.oben - m.unten) / 2 + m.oben;
    if (s.ausrichtung & Qt::AlignTop)
        y = s.kasten.top() + m.oben;
    else if (s.ausrichtung & Qt::AlignBottom)
        y = s.kasten.bottom() - m.unten;
    setzen(st.formel, s.groessen, x, y);
    s.zeilen.push_back({std::move(st)});
    return s;
}

// A page of text and MathML formulas: the flow of its body.
Seite flussSeite(const QString& html)
{
    Seite s;
    // Base size 16 px; scripts 12 px, deeper levels 10 px.
    s.groessen = {16, 12, 10, 10};
    const std::vector<Marke> m = marken(html);
    std::vector<QColor> farben{Qt::black};
    std::vector<std::vector<Stueck>> zeilen(1);
    int ausgeblendet = 0;   // inside head, object, script, style or title
    bool formelGefunden = false;
    bool ok = true;
    bool leerzeichenOffen = false;
    // Collapses each run of white space to one blank, except the non-breaking space, and drops
    // blanks at the start of a line. leerzeichenOffen carries over between text runs, so a blank
    // ending one run and another starting the next give only one.
    const auto text = [&](const QString& t) {
        QString r;
        for (const QChar c : t) {
            if (c.isSpace() && c != QChar(0x00A0)) {
                if (!leerzeichenOffen && !zeilen.back().empty())
                    r += QLatin1Char(' ');
                leerzeichenOffen = true;
            } else {
                r += c;
                leerzeichenOffen = false;
            }
        }
        if (r.isEmpty())
            return;
        Stueck st;
        // Each text run becomes a row holding one upright character node with the whole string.
        st.formel = reihe({zeichen(r, Schnitt::Aufrecht)});
        st.farbe = farben.back();
        zeilen.back().push_back(std::move(st));
    };
    static const QStringList verborgen{QStringLiteral("head"), QStringLiteral("object"), QStringLiteral("script"),
                                       QStringLiteral("style"), QStringLiteral("title")};
    for (size_t i = 0; i < m.size();) {
        const Marke& t = m[i];
        if (t.typ == Marke::Text) {
            if (ausgeblendet == 0)
                text(t.text);
            ++i;
            continue;
        }
        // These tags are counted, not matched: each opening tag raises the count and each closing
        // one lowers it, never below 0. Text and math are skipped while the count is above 0.
        if (verborgen.contains(t.name)) {
            ausgeblendet = std::max(0, ausgeblendet + (t.typ == Marke::Auf ? 1 : -1));
            ++i;
            continue;
        }
        if (t.typ == Marke::Auf && t.name == QLatin1String("body")) {
            const QString f = attribut(t.attribute, QStringLiteral("bgcolor"));
            if (!f.isEmpty())
                s.hintergrund = farbeAus(f, s.hintergrund);
        } else if (t.typ == Marke::Auf && t.name == QLatin1String("math") && ausgeblendet == 0) {
            // The reader starts at the math tag and reads up to its end; the scan resumes where
            // the reader stopped.
            MathMLLeser leser(m, i);
            Stueck st;
            st.formel = leser.element();
            st.farbe = farben.back();
            ok = ok && leser.ok();
            zeilen.back().push_back(std::move(st));
            formelGefunden = true;
            leerzeichenOffen = false;
            i = leser.position();
            continue;
        } else if (t.name == QLatin1String("br") && t.typ == Marke::Auf) {
            // Each br opens a new line.
            zeilen.emplace_back();
            leerzeichenOffen = false;
        } else if (t.name == QLatin1String("font")) {
            // Each font tag pushes its colour, or the current one if it has none, so the matching
            // closing tag brings back the outer colour. The base black is never popped.
            if (t.typ == Marke::Auf)
                farben.push_back(farbeAus(attribut(t.attribute, QStringLiteral("color")), farben.back()));
            else if (farben.size() > 1)
                farben.pop_back();
        }
        ++i;
    }

    bool inhalt = false;
    double y = seitenRand;
    for (auto& zeile : zeilen) {
        // Blanks at the end of a line are not seen.
        while (!zeile.empty() && zeile.back().formel.kinder.size() == 1
               && zeile.back().formel.kinder[0].art == Art::Zeichen
               && zeile.back().formel.kinder[0].text.trimmed().isEmpty()
               && !zeile.back().formel.kinder[0].text.contains(QChar(0x00A0)))
            zeile.pop_back();
        double oben = 0;
        double unten = 0;
        for (Stueck& st : zeile) {
            const Mass mm = messen(st.formel, s.groessen);
            oben = std::max(oben, mm.oben);
            unten = std::max(unten, mm.unten);
        }
        // An empty line still takes the base size as height, so a br in a row leaves a visible
        // gap.
        if (zeile.empty())
            oben = s.groessen[0];
        double x = seitenRand;
        for (Stueck& st : zeile) {
            const double b = st.formel.rahmen.width();
            // All pieces of a line share one baseline, lowered by the tallest ascent in the line.
            setzen(st.formel, s.groessen, x, y + oben);
            x += b;
            inhalt = true;
        }
        // Lines stack with no extra leading.
        y += oben + unten;
    }
    s.zeilen = std::move(zeilen);
    // A page counts as showable if every formula was read within the depth limit and the page
    // holds a formula or some placed piece.
    s.darstellbar = ok && (formelGefunden || inhalt);
    return s;
}

} // namespace

Knoten ausTex(const QString& tex, bool* ok)
{
    TexLeser l(tex);
    Knoten k = l.ganz();
    if (ok)
        *ok = l.ok();
    return k;
}

Knoten ausMathML(const QString& markup, bool* ok)
{
    const std::vector<Marke> m = marken(markup);
    std::vector<Knoten> kinder;
    bool gut = true;
    // Each top-level opening tag starts one element; text outside elements and stray closing tags
    // are skipped.
    for (size_t i = 0; i < m.size();) {
        if (m[i].typ != Marke::Auf) {
            ++i;
            continue;
        }
        MathMLLeser leser(m, i);
        kinder.push_back(leser.element());
        gut = gut && leser.ok();
        // The position always moves forward, even if the reader stopped on its own start.
        i = std::max(leser.position(), i + 1);
    }
    if (ok)
        *ok = gut;
    // A single element is returned as it is; several are gathered in a row.
    if (kinder.size() == 1)
        return std::move(kinder.front());
    return reihe(std::move(kinder));
}

Mass messen(Knoten& k, const Groessen& groessen)
{
    // Measures from level 0, outside any fraction.
    return messenIn(k, groessen, {});
}

void setzen(Knoten& k, const Groessen& groessen, double x, double grundlinie)
{
    messen(k, groessen);
    platzieren(k, groessen, x, grundlinie);
}

void malen(QPainter& p, const Knoten& k, const Groessen& groessen, const QColor& farbe)
{
    // The render hints, and the font and pen set while painting, are undone afterwards.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    malenIn(p, k, groessen, farbe);
    p.restore();
}

// Decodes decimal and hex numeric references and a few named ones. An '&' without ';' within 10
// characters, with an unknown name, or with a code of 0 or above 0x10FFFF stays as it is. '&#960;'
// becomes π.
QString zeichenreferenzenAufloesen(const QString& text)
{
    if (!text.contains(QLatin1Char('&')))
        return text;
    static const std::map<QString, QChar> namen{
        {QStringLiteral("nbsp"), QChar(0x00A0)}, {QStringLiteral("lt"), QLatin1Char('<')},
        {QStringLiteral("gt"), QLatin1Char('>')}, {QStringLiteral("amp"), QLatin1Char('&')},
        {QStringLiteral("quot"), QLatin1Char('"')}, {QStringLiteral("pi"), QChar(0x03C0)},
        {QStringLiteral("middot"), QChar(0x00B7)}};
    QString r;
    r.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const int ende = text[i] == QLatin1Char('&') ? int(text.indexOf(QLatin1Char(';'), i)) : -1;
        // The distance limit allows names of at most 9 characters between '&' and ';'.
        if (ende < 0 || ende - i > 10) {
            r += text[i];
            continue;
        }
        const QString name = text.mid(i + 1, ende - i - 1);
        bool gelesen = false;
        if (name.startsWith(QLatin1Char('#'))) {
            const bool hex = name.size() > 1 && (name[1] == QLatin1Char('x') || name[1] == QLatin1Char('X'));
            const uint code = name.mid(hex ? 2 : 1).toUInt(&gelesen, hex ? 16 : 10);
            gelesen = gelesen && code > 0 && code <= 0x10FFFF;
            if (gelesen) {
                const char32_t c = code;
                r += QString::fromUcs4(&c, 1);
            }
        } else if (const auto it = namen.find(name); it != namen.end()) {
            r += it->second;
            gelesen = true;
        }
        // Jumping to the ';' lets the loop's increment step past it.
        if (gelesen)
            i = ende;
        else
            r += text[i];
    }
    return r;
}

QString nichtDarstellbarText()
{
    // The message follows the language of the user interface.
    return englischeOberflaeche() ? QStringLiteral("formula cannot be shown") : QStringLiteral("Formel nicht darstellbar");
}

Seite seiteLesen(const QString& html)
{
    static const QRegularExpression applet(QStringLiteral("<applet\\b"), QRegularExpression::CaseInsensitiveOption);
    // An applet tag anywhere makes it an applet page; otherwise the body is read as flowing text
    // with MathML.
    if (applet.match(html).hasMatch())
        return appletSeite(html);
    return flussSeite(html);
}

} // namespace kx::formelsatz

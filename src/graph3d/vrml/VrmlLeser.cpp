// The reader of VRML 2.0 scenes: a tokenizer over the bytes and a recursive
// descent over the nodes the viewer knows. Unknown nodes and fields are
// skipped with their brackets balanced; nesting and list lengths are bounded,
// so that no input drives the recursion or the memory beyond those bounds.
#include "VrmlSzene.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <string_view>
#include <utility>

namespace vrml {

namespace {

using std::string_view;

// Token kinds: the end of the input, '{', '}', '[', ']', a quoted string and any other run of
// bytes, which is a word.
enum class Art { Ende, Auf, Zu, ListeAuf, ListeZu, Text, Wort };

// The view points into the caller's byte array, so a token is only valid while the text given to
// the reader lives.
struct Token {
    Art art = Art::Ende;
    string_view s; // the word, or the raw content of a string without its quotes
    int zeile = 1;
};

// Thrown after the error is recorded; caught once at the top.
struct Abbruch {};

// The bytes that end a word.
constexpr std::array<bool, 256> trennerTabelle()
{
    // Marks every byte that ends a word. '#' ends a word, so a comment may follow a word directly;
    // ',' counts as white space in VRML.
    std::array<bool, 256> t{};
    for (unsigned char c : string_view(" \t\r\n,#{}[]\""))
        t[c] = true;
    return t;
}
constexpr std::array<bool, 256> trenner = trennerTabelle();

QString wortText(string_view s)
{
    // Words in messages are cut to 40 bytes: a 50-byte word shows its first 40 bytes followed by
    // "...".
    constexpr size_t hoechstens = 40;
    QString w = QString::fromUtf8(s.data(), qsizetype(std::min(s.size(), hoechstens)));
    if (s.size() > hoechstens)
        w += QStringLiteral("...");
    return w;
}

QString tokenText(const Token& t)
{
    switch (t.art) {
    case Art::Ende: return QStringLiteral("the end of the file");
    case Art::Auf: return QStringLiteral("'{'");
    case Art::Zu: return QStringLiteral("'}'");
    case Art::ListeAuf: return QStringLiteral("'['");
    case Art::ListeZu: return QStringLiteral("']'");
    case Art::Text: return QStringLiteral("a string");
    case Art::Wort: return QStringLiteral("'%1'").arg(wortText(t.s));
    }
    // Reached only for a value outside the enumerators, since every case above returns.
    return {};
}

// Only the first byte is checked, so "-x" passes here; the parsers below then reject it because
// the whole word must convert.
bool istZahlAnfang(string_view s)
{
    if (s.empty())
        return false;
    const char c = s[0];
    return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.';
}

// What a DEF name stands for, so routes can be matched to a sensor and a transform once the file
// is read.
enum class Definiert { Anderes, Gruppe, Sensor };

// The node names and field names of a ROUTE, split at the first '.' of each side.
struct Route {
    QByteArray von, vonFeld, nach, nachFeld;
};

class Leser {
public:
    // The reader keeps raw pointers into `text` and writes all results and the error into `e`.
    // Both must outlive it.
    Leser(const QByteArray& text, Leseergebnis& e)
        : p_(text.constData()), ende_(text.constData() + text.size()), e_(e)
    {
    }

    // Top-level statements become children of group 0, the root that szeneLesen creates before
    // reading.
    void szene()
    {
        while (sehen(0).art != Art::Ende)
            anweisung(0);
    }

    // Resolves the routes from sphere sensors to transforms; also after an error,
    // for the routes read so far.
    void routenAufloesen()
    {
        // Only rotation_changed feeding set_rotation or rotation counts. Names are looked up after
        // the whole file is read, so the last DEF of a name decides what a route refers to.
        for (const Route& r : routen_) {
            if (r.vonFeld != "rotation_changed" || (r.nachFeld != "set_rotation" && r.nachFeld != "rotation"))
                continue;
            const auto s = namen_.constFind(r.von);
            const auto g = namen_.constFind(r.nach);
            if (s == namen_.cend() || g == namen_.cend() || s->first != Definiert::Sensor ||
                g->first != Definiert::Gruppe)
                continue;
            std::vector<int>& ziele = e_.szene.drehziele;
            // A transform driven by several routes is listed once.
            if (std::find(ziele.begin(), ziele.end(), g->second) == ziele.end())
                ziele.push_back(g->second);
        }
    }

private:
    // ---- errors ----------------------------------------------------------

    [[noreturn]] void fehler(int zeile, const QString& grund)
    {
        // The first error is the only one recorded, because the throw ends the reading.
        e_.ok = false;
        e_.fehler.zeile = zeile;
        e_.fehler.grund = grund;
        throw Abbruch{};
    }

    [[noreturn]] void nichtGeschlossen(const Token& ende, const Token& auf)
    {
        // The message points at the line of the unclosed bracket, not at the end of the file.
        fehler(ende.zeile, QStringLiteral("the file ends inside the %1 opened in line %2")
                               .arg(tokenText(auf))
                               .arg(auf.zeile));
    }

    // One more level of '{' or '['; the guard gives it back.
    struct Ebene {
        // Every '{' or '[' that is read holds one of these for as long as its contents are read.
        // `maxTiefe` thus bounds both the recursion and the skipping stack.
        explicit Ebene(Leser& l, int zeile) : l_(l)
        {
            if (++l_.tiefe_ > maxTiefe)
                l_.fehler(zeile, QStringLiteral("nesting deeper than %1 levels").arg(maxTiefe));
        }
        ~Ebene() { --l_.tiefe_; }
        Ebene(const Ebene&) = delete;
        Ebene& operator=(const Ebene&) = delete;
        Leser& l_;
    };

    // ---- tokens ----------------------------------------------------------

    void zeilenende(char c)
    {
        // LF, CR LF and a lone CR each end one line.
        if (c == '\n' || (c == '\r' && (p_ + 1 == ende_ || p_[1] != '\n')))
            ++zeile_;
    }

    // Skips blanks, commas, line ends and comments, then returns exactly one token and moves `p_`
    // past it.
    Token scannen()
    {
        for (;;) {
            // Reporting the end in the line of the last token keeps messages about an unclosed
            // bracket away from trailing blank lines.
            if (p_ == ende_) // the end counts in the line of the last token
                return {Art::Ende, {}, letzteZeile_};
            const char c = *p_;
            if (c == ' ' || c == '\t' || c == ',') {
                ++p_;
            } else if (c == '\n' || c == '\r') {
                zeilenende(c);
                ++p_;
            } else if (c == '#') {
                // The comment stops before its line end, so the next pass of the loop counts that
                // line.
                while (p_ != ende_ && *p_ != '\n' && *p_ != '\r')
                    ++p_;
            } else {
                break;
            }
        }
        Token t;
        t.zeile = zeile_;
        letzteZeile_ = zeile_;
        switch (*p_) {
        case '{': t.art = Art::Auf; ++p_; return t;
        case '}': t.art = Art::Zu; ++p_; return t;
        case '[': t.art = Art::ListeAuf; ++p_; return t;
        case ']': t.art = Art::ListeZu; ++p_; return t;
        case '"': {
            // Scanning the string body: a backslash skips the following byte, so \" does not close
            // the string. A line end inside the string still advances `zeile_`.
            const char* anfang = ++p_;
            while (p_ != ende_ && *p_ != '"') {
                if (*p_ == '\\' && p_ + 1 != ende_)
                    ++p_;
                zeilenende(*p_);
                ++p_;
            }
            // The error names the line where the string opened, since the end of the file may be
            // many lines further on.
            if (p_ == ende_)
                fehler(t.zeile, QStringLiteral("the file ends inside the string that begins in line %1").arg(t.zeile));
            t.art = Art::Text;
            // The raw content still holds its backslashes; text() removes them.
            t.s = string_view(anfang, size_t(p_ - anfang));
            ++p_;
            // A string may span lines, so the last token ends on the line of its closing quote.
            letzteZeile_ = zeile_;
            return t;
        }
        default: break;
        }
        // Every separator byte was handled above, so a word here has at least one byte.
        const char* anfang = p_;
        while (p_ != ende_ && !trenner[static_cast<unsigned char>(*p_)])
            ++p_;
        t.art = Art::Wort;
        t.s = string_view(anfang, size_t(p_ - anfang));
        return t;
    }

    // Up to two tokens of look-ahead.
    const Token& sehen(int k)
    {
        // `puffer_` holds two tokens, so `k` may only be 0 or 1. Tokens are scanned only when
        // first looked at.
        while (anzahl_ <= k)
            puffer_[size_t(anzahl_++)] = scannen();
        return puffer_[size_t(k)];
    }

    Token lesen()
    {
        sehen(0);
        // The token is copied before the buffer shifts down. `anzahl_` tells which entries are
        // still valid.
        const Token t = puffer_[0];
        puffer_[0] = puffer_[1];
        --anzahl_;
        return t;
    }

    Token erwarten(Art art, const char* wozu)
    {
        const Token t = lesen();
        if (t.art != art)
            fehler(t.zeile, QStringLiteral("expected %1, found %2").arg(QLatin1String(wozu), tokenText(t)));
        return t;
    }

    Token wort(const char* wozu)
    {
        return erwarten(Art::Wort, wozu);
    }

    // ---- values ----------------------------------------------------------

    float zahl(string_view feld)
    {
        // The word is parsed as a double, and all of it must convert. "1.5" and "+2" pass, with
        // the '+' stripped because from_chars does not accept it. "1.5m", "1e39" (beyond float
        // range) and "nan" fail.
        const Token t = lesen();
        if (t.art == Art::Wort && istZahlAnfang(t.s)) {
            string_view s = t.s;
            if (s[0] == '+')
                s.remove_prefix(1);
            double v = 0;
            const auto [ende, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
            if (ec == std::errc() && ende == s.data() + s.size() && std::isfinite(v) && std::abs(v) <= FLT_MAX)
                return float(v);
        }
        // fehler never returns, so no value is needed after it.
        fehler(t.zeile, QStringLiteral("the field '%1' expects a number, found %2").arg(wortText(feld), tokenText(t)));
    }

    int ganzzahl(string_view feld)
    {
        const Token t = lesen();
        if (t.art == Art::Wort && istZahlAnfang(t.s)) {
            string_view s = t.s;
            if (s[0] == '+')
                s.remove_prefix(1);
            int v = 0;
            // A value outside int range fails, and so does "1.5", because ".5" would be left
            // unconverted.
            const auto [ende, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
            if (ec == std::errc() && ende == s.data() + s.size())
                return v;
        }
        fehler(t.zeile,
               QStringLiteral("the field '%1' expects a whole number, found %2").arg(wortText(feld), tokenText(t)));
    }

    bool wahrheit(string_view feld)
    {
        const Token t = lesen();
        // Only the exact upper-case words TRUE and FALSE are accepted.
        if (t.art == Art::Wort && (t.s == "TRUE" || t.s == "FALSE"))
            return t.s == "TRUE";
        fehler(t.zeile, QStringLiteral("the field '%1' expects TRUE or FALSE, found %2").arg(wortText(feld), tokenText(t)));
    }

    QString text(string_view feld)
    {
        const Token t = lesen();
        if (t.art != Art::Text)
            fehler(t.zeile, QStringLiteral("the field '%1' expects a string, found %2").arg(wortText(feld), tokenText(t)));
        // Each backslash keeps the byte after it, so the raw `say \"hi\"` becomes `say "hi"`.
        QByteArray b;
        b.reserve(qsizetype(t.s.size()));
        for (size_t i = 0; i < t.s.size(); ++i) {
            if (t.s[i] == '\\' && i + 1 < t.s.size())
                ++i;
            b.append(t.s[i]);
        }
        return QString::fromUtf8(b);
    }

    QVector3D vektor(string_view feld)
    {
        // Separate statements fix the reading order x, y, z. Reading them as arguments of one call
        // would leave the order unspecified.
        const float x = zahl(feld);
        const float y = zahl(feld);
        const float z = zahl(feld);
        return {x, y, z};
    }

    Farbe farbe(string_view feld)
    {
        const float r = zahl(feld);
        const float g = zahl(feld);
        const float b = zahl(feld);
        return {r, g, b};
    }

    Drehung drehung(string_view feld)
    {
        // A rotation is four numbers: the axis, then the angle.
        Drehung d;
        d.achse = vektor(feld);
        d.winkel = zahl(feld);
        return d;
    }

    // A multiple value: one element, or a list of them in brackets.
    template <class F>
    void liste(string_view feld, F&& element)
    {
        // Without a bracket the value is a single element: `point 1 2 3` reads one vector.
        if (sehen(0).art != Art::ListeAuf) {
            element();
            return;
        }
        const Token auf = lesen();
        // The bracket counts as one nesting level while the elements are read.
        Ebene ebene(*this, auf.zeile);
        // Counts elements, not numbers: each vector of a point list counts once, as does each
        // integer of an index list.
        long long n = 0;
        for (;;) {
            const Token& t = sehen(0);
            if (t.art == Art::ListeZu) {
                lesen();
                return;
            }
            if (t.art == Art::Ende)
                nichtGeschlossen(t, auf);
            // The bound is checked before an element is read, so a list stops after `maxListe`
            // entries are stored.
            if (++n > maxListe)
                fehler(t.zeile,
                       QStringLiteral("the list of '%1' is longer than %2 entries").arg(wortText(feld)).arg(maxListe));
            element();
        }
    }

    // ---- skipping ----------------------------------------------------------

    // Skips from an opening bracket (already read) to its partner, with the
    // brackets inside balanced and counted against the nesting bound.
    void ueberspringen(const Token& auf)
    {
        // The stack of open brackets lets each closer be matched to its kind and lets errors name
        // the line of the innermost opener.
        std::vector<Token> offen{auf};
        // The first bracket is counted by this guard. Inner brackets are counted through the stack
        // size, so `tiefe_` plus the stack size is the depth a new bracket would reach.
        Ebene ebene(*this, auf.zeile);
        while (!offen.empty()) {
            const Token t = lesen();
            switch (t.art) {
            // nichtGeschlossen never returns, so there is no fall-through into the next case.
            case Art::Ende: nichtGeschlossen(t, offen.back());
            case Art::Auf:
            case Art::ListeAuf:
                if (tiefe_ + int(offen.size()) > maxTiefe)
                    fehler(t.zeile, QStringLiteral("nesting deeper than %1 levels").arg(maxTiefe));
                offen.push_back(t);
                break;
            case Art::Zu:
            case Art::ListeZu:
                // A closer of the wrong kind is an error; "[ }" is reported, for example.
                if ((t.art == Art::Zu) != (offen.back().art == Art::Auf))
                    fehler(t.zeile, QStringLiteral("%1 does not close the %2 opened in line %3")
                                        .arg(tokenText(t), tokenText(offen.back()))
                                        .arg(offen.back().zeile));
                offen.pop_back();
                break;
            default: break;
            }
        }
    }

    // Skips the value of a field the reader does not know: numbers, a
    // boolean, a string, a node or a bracketed list.
    void wertUeberspringen()
    {
        // The reference is safe because nothing is read before its last use below.
        const Token& t = sehen(0);
        switch (t.art) {
        case Art::Auf:
        case Art::ListeAuf: ueberspringen(lesen()); return;
        case Art::Text: lesen(); return;
        case Art::Wort: break;
        // Nothing is consumed here, so felder or liste meets the bracket or the end itself.
        default: return; // '}' or ']' or the end: the caller reports it
        }
        // All consecutive numeric words are taken, so a single vector, colour or rotation (three
        // or four numbers) is skipped whole.
        if (istZahlAnfang(t.s)) {
            while (sehen(0).art == Art::Wort && istZahlAnfang(sehen(0).s))
                lesen();
            return;
        }
        if (t.s == "TRUE" || t.s == "FALSE" || t.s == "NULL") {
            lesen();
            return;
        }
        if (t.s == "USE") {
            lesen();
            wort("a node name after USE");
            return;
        }
        // A word followed by '{' is a node type. It is read with a body that accepts nothing, so
        // its DEF name is still recorded.
        if (t.s == "DEF" || sehen(1).art == Art::Auf) {
            knotenwert([](string_view, const Token&) { return false; });
            return;
        }
        // A bare word: the field had no value we know; the word is the next field.
    }

    // ---- nodes -------------------------------------------------------------

    // The fields of a node body after its '{', up to its '}'; `feld` reads a
    // known field's value and returns true, or returns false for the field to be skipped.
    template <class F>
    void felder(const Token& auf, F&& feld)
    {
        // Reads field names until the matching '}'. Each known field's value is read by the
        // caller's function, and every other value is skipped.
        for (;;) {
            const Token t = lesen();
            if (t.art == Art::Zu)
                return;
            if (t.art == Art::Ende)
                nichtGeschlossen(t, auf);
            if (t.art != Art::Wort)
                fehler(t.zeile, QStringLiteral("expected a field name, found %1").arg(tokenText(t)));
            // ROUTE and PROTO statements inside a body are consumed as well.
            if (anweisungsWort(t))
                continue;
            if (!feld(t.s))
                wertUeberspringen();
        }
    }

    // ROUTE, PROTO and EXTERNPROTO, which may stand among nodes and fields.
    bool anweisungsWort(const Token& t)
    {
        // Parses `ROUTE S.rotation_changed TO T.set_rotation` into von "S", vonFeld
        // "rotation_changed", nach "T" and nachFeld "set_rotation".
        if (t.s == "ROUTE") {
            const Token von = wort("the source of a ROUTE");
            const Token zu = wort("TO in a ROUTE");
            if (zu.s != "TO")
                fehler(zu.zeile, QStringLiteral("expected TO in a ROUTE, found %1").arg(tokenText(zu)));
            const Token nach = wort("the target of a ROUTE");
            Route r;
            const size_t a = von.s.find('.'), b = nach.s.find('.');
            if (a == string_view::npos || b == string_view::npos)
                fehler(nach.zeile, QStringLiteral("a ROUTE joins node.field to node.field"));
            r.von = QByteArray(von.s.data(), qsizetype(a));
            r.vonFeld = QByteArray(von.s.data() + a + 1, qsizetype(von.s.size() - a - 1));
            r.nach = QByteArray(nach.s.data(), qsizetype(b));
            r.nachFeld = QByteArray(nach.s.data() + b + 1, qsizetype(nach.s.size() - b - 1));
            routen_.push_back(std::move(r));
            return true;
        }
        // The PROTO is consumed and not kept. A node later typed with its name is an unknown type,
        // and its body is skipped.
        if (t.s == "PROTO" || t.s == "EXTERNPROTO") {
            wort("the name of a PROTO");
            ueberspringen(erwarten(Art::ListeAuf, "'[' with the interface of a PROTO"));
            if (t.s == "PROTO")
                ueberspringen(erwarten(Art::Auf, "'{' with the body of a PROTO"));
            else
                wertUeberspringen(); // the URL: a string or a list of them
            return true;
        }
        return false;
    }

    // A node value: NULL, USE name, or [DEF name] Type { ... }. `koerper(typ, auf)`
    // reads a known type's fields up to its '}' and returns true; false skips the body.
    template <class F>
    void knotenwert(F&& koerper)
    {
        // A node value: NULL, USE name, or [DEF name] Type { ... }.
        Token t = lesen();
        if (t.art == Art::Wort && t.s == "NULL")
            return;
        if (t.art != Art::Wort)
            fehler(t.zeile, QStringLiteral("expected a node, found %1").arg(tokenText(t)));
        if (t.s == "USE") {
            wort("a node name after USE");
            return;
        }
        QByteArray name;
        if (t.s == "DEF") {
            const Token n = wort("a node name after DEF");
            name = QByteArray(n.s.data(), qsizetype(n.s.size()));
            t = wort("a node type after DEF");
            // The DEF name is entered as Anderes first; kind and gruppe may replace it with Sensor
            // or Gruppe. A later DEF of the same name replaces the earlier entry.
            namen_.insert(name, {Definiert::Anderes, -1});
        }
        const Token auf = lesen();
        if (auf.art != Art::Auf)
            fehler(auf.zeile, QStringLiteral("expected '{' after the node type %1, found %2")
                                  .arg(tokenText(t), tokenText(auf)));
        // Set for every node, and emptied when there is no DEF. Nested nodes overwrite it, so a
        // body reader must use it before reading any field.
        defName_ = name;
        // The node's '{' counts as one nesting level.
        Ebene ebene(*this, auf.zeile);
        if (!koerper(t.s, auf)) {
            // ueberspringen takes its own level for the same '{', so this one is released
            // meanwhile to avoid counting it twice. `koerper` must not have read any of the body
            // when it returns false.
            --tiefe_; // the skip counts its own level
            ueberspringen(auf);
            ++tiefe_;
        }
    }

    // A statement among the children of group `g` or at the top of the file.
    void anweisung(int g)
    {
        const Token& t = sehen(0);
        // These statements are consumed whole, and none of them is a child node.
        if (t.art == Art::Wort && (t.s == "ROUTE" || t.s == "PROTO" || t.s == "EXTERNPROTO")) {
            anweisungsWort(lesen());
            return;
        }
        knotenwert([&](string_view typ, const Token& auf) { return kind(g, typ, auf); });
    }

    // Returns false, without reading, for a type that is not listed, so its body is skipped.
    // Background, Viewpoint and DirectionalLight are taken into the scene wherever they stand,
    // regardless of the group.
    bool kind(int g, string_view typ, const Token& auf)
    {
        if (typ == "Transform" || typ == "Group")
            gruppe(g, typ == "Transform", auf);
        else if (typ == "Shape")
            form(g, auf);
        else if (typ == "Background")
            hintergrund(auf);
        else if (typ == "Viewpoint")
            blickpunkt(auf);
        else if (typ == "DirectionalLight")
            licht(auf);
        else if (typ == "SphereSensor") {
            // The sensor is registered only so that routes can find it. Its body is then skipped.
            if (!defName_.isEmpty())
                namen_.insert(defName_, {Definiert::Sensor, -1});
            return false; // its fields do not matter to the view
        } else
            return false;
        return true;
    }

    void gruppe(int eltern, bool platziert, const Token& auf)
    {
        // The new group's index is the current count, since the root holds index 0.
        const int g = int(e_.szene.gruppen.size());
        Gruppe neu;
        neu.name = QString::fromUtf8(defName_);
        neu.eltern = eltern;
        // A plain Group keeps the Anderes entry from knotenwert, so routes aimed at it are ignored
        // in routenAufloesen.
        if (!defName_.isEmpty() && platziert) // only a transform can be turned by a route
            namen_.insert(defName_, {Definiert::Gruppe, g});
        // The parent is reached by index after the push_back, and the fields below by `g`, because
        // reading children adds groups and may reallocate the vector.
        e_.szene.gruppen.push_back(std::move(neu));
        e_.szene.gruppen[size_t(eltern)].kinder.push_back(g);
        felder(auf, [&](string_view f) {
            if (f == "children")
                liste(f, [&] { anweisung(g); });
            else if (platziert && f == "translation")
                e_.szene.gruppen[size_t(g)].verschiebung = vektor(f);
            else if (platziert && f == "rotation")
                e_.szene.gruppen[size_t(g)].drehung = drehung(f);
            else if (platziert && f == "scale")
                e_.szene.gruppen[size_t(g)].skalierung = vektor(f);
            else
                return false;
            return true;
        });
    }

    void form(int g, const Token& auf)
    {
        // The shape is built locally and added to the group only after its body is read.
        Form f;
        bool geometrie = false;
        felder(auf, [&](string_view feld) {
            if (feld == "appearance")
                knotenwert([&](string_view typ, const Token& a) {
                    if (typ != "Appearance")
                        return false;
                    f.hatAppearance = true;
                    aussehen(f, a);
                    return true;
                });
            else if (feld == "geometry")
                knotenwert([&](string_view typ, const Token& a) {
                    // The last geometry field decides: an unknown geometry type after a known one
                    // leaves the shape undrawn.
                    geometrie = geometrieLesen(f.geometrie, typ, a);
                    return geometrie;
                });
            else
                return false;
            return true;
        });
        // A shape whose geometry the viewer does not know shows nothing.
        if (geometrie)
            e_.szene.gruppen[size_t(g)].formen.push_back(std::move(f));
    }

    // Only the material's diffuseColor and transparency are read, and `hatAppearance` and
    // `hatMaterial` record that the nodes were present.
    void aussehen(Form& f, const Token& auf)
    {
        felder(auf, [&](string_view feld) {
            if (feld != "material")
                return false;
            knotenwert([&](string_view typ, const Token& a) {
                if (typ != "Material")
                    return false;
                f.hatMaterial = true;
                felder(a, [&](string_view m) {
                    if (m == "diffuseColor")
                        f.diffus = farbe(m);
                    else if (m == "transparency")
                        f.transparenz = zahl(m);
                    else
                        return false;
                    return true;
                });
                return true;
            });
            return true;
        });
    }

    // IndexedFaceSet and IndexedLineSet share one field reader. Text and Cone have their own, and
    // any other type returns false, so its body is skipped.
    bool geometrieLesen(Geometrie& geo, string_view typ, const Token& auf)
    {
        if (typ == "IndexedFaceSet" || typ == "IndexedLineSet") {
            geo.art = typ == "IndexedFaceSet" ? Geometrieart::Flaechen : Geometrieart::Linien;
            felder(auf, [&](string_view f) {
                if (f == "solid")
                    geo.solid = wahrheit(f);
                else if (f == "colorPerVertex")
                    geo.farbeJeEcke = wahrheit(f);
                else if (f == "coordIndex")
                    liste(f, [&] { geo.koordIndex.push_back(ganzzahl(f)); });
                else if (f == "colorIndex")
                    liste(f, [&] { geo.farbIndex.push_back(ganzzahl(f)); });
                else if (f == "coord")
                    knotenwert([&](string_view t, const Token& a) {
                        // einFeld always returns true, so a Coordinate body counts as read, while
                        // any other type is skipped by the short-circuit.
                        return t == "Coordinate" && einFeld(a, "point", [&](string_view p) {
                                   liste(p, [&] { geo.punkte.push_back(vektor(p)); });
                               });
                    });
                else if (f == "color")
                    knotenwert([&](string_view t, const Token& a) {
                        return t == "Color" && einFeld(a, "color", [&](string_view c) {
                                   liste(c, [&] { geo.farben.push_back(farbe(c)); });
                               });
                    });
                else
                    return false;
                return true;
            });
            return true;
        }
        if (typ == "Text") {
            geo.art = Geometrieart::Text;
            felder(auf, [&](string_view f) {
                if (f == "string")
                    liste(f, [&] { geo.zeilen.append(text(f)); });
                else if (f == "fontStyle")
                    knotenwert([&](string_view t, const Token& a) {
                        // Only the size of a FontStyle is read.
                        return t == "FontStyle" && einFeld(a, "size", [&](string_view s) { geo.groesse = zahl(s); });
                    });
                else
                    return false;
                return true;
            });
            return true;
        }
        if (typ == "Cone") {
            geo.art = Geometrieart::Kegel;
            felder(auf, [&](string_view f) {
                if (f == "bottomRadius")
                    geo.radius = zahl(f);
                else if (f == "height")
                    geo.hoehe = zahl(f);
                else
                    return false;
                return true;
            });
            return true;
        }
        return false;
    }

    // A node body of which one field matters; always true (the body is read).
    template <class F>
    bool einFeld(const Token& auf, string_view name, F&& lesen)
    {
        // Every field other than `name` is skipped, and a repeated `name` field is read again.
        felder(auf, [&](string_view f) {
            if (f != name)
                return false;
            lesen(f);
            return true;
        });
        return true;
    }

    void hintergrund(const Token& auf)
    {
        // Only the first background is bound.
        const bool erster = !e_.szene.hatHintergrund;
        // Set even when the background has no skyColor, so a later background never becomes the
        // first.
        e_.szene.hatHintergrund = true;
        bool hatFarbe = false;
        felder(auf, [&](string_view f) {
            if (f != "skyColor")
                return false;
            liste(f, [&] {
                const Farbe c = farbe(f);
                // Only the first colour of the first background is used. With skyColor [0 0 1, 1 1
                // 1] the sky is 0 0 1, and later backgrounds are read only for their syntax.
                if (erster && !hatFarbe)
                    e_.szene.himmel = c;
                hatFarbe = true;
            });
            return true;
        });
    }

    void blickpunkt(const Token& auf)
    {
        // Unset fields keep the defaults of Blickpunkt. Each Viewpoint is appended in file order.
        Blickpunkt b;
        felder(auf, [&](string_view f) {
            if (f == "position")
                b.position = vektor(f);
            else if (f == "orientation")
                b.orientierung = drehung(f);
            else if (f == "description")
                b.beschreibung = text(f);
            else
                return false;
            return true;
        });
        e_.szene.blickpunkte.push_back(std::move(b));
    }

    void licht(const Token& auf)
    {
        Licht l;
        // A light with `on FALSE` is read but not added to the scene.
        bool an = true;
        felder(auf, [&](string_view f) {
            if (f == "direction")
                l.richtung = vektor(f);
            else if (f == "ambientIntensity")
                l.umgebung = zahl(f);
            else if (f == "intensity")
                l.intensitaet = zahl(f);
            else if (f == "color")
                l.farbe = farbe(f);
            else if (f == "on")
                an = wahrheit(f);
            else
                return false;
            return true;
        });
        if (an)
            e_.szene.lichter.push_back(l);
    }

    const char* p_;
    const char* ende_;
    int zeile_ = 1;
    // The line where the last token ended, used for the end-of-file token.
    int letzteZeile_ = 1; // where the last token ended
    // The look-ahead buffer; `anzahl_` says how many of its entries are filled.
    std::array<Token, 2> puffer_{};
    int anzahl_ = 0;
    // The current nesting depth, kept by Ebene and checked against `maxTiefe`.
    int tiefe_ = 0;
    Leseergebnis& e_;
    QByteArray defName_; // the DEF name of the node whose body is being read
    // Maps a DEF name to what it stands for, with the group index for Gruppe and -1 otherwise.
    QHash<QByteArray, std::pair<Definiert, int>> namen_;
    std::vector<Route> routen_;
};

bool kopfzeileGut(const QByteArray& text)
{
    static constexpr string_view kopf = "#VRML V2.0 utf8";
    const string_view s(text.constData(), size_t(text.size()));
    if (s.substr(0, kopf.size()) != kopf)
        return false;
    if (s.size() == kopf.size())
        return true;
    const char c = s[kopf.size()];
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

} // namespace

Leseergebnis szeneLesen(const QByteArray& text)
{
    Leseergebnis e;
    // The root group exists even when the header is rejected, so group index 0 is always valid.
    e.szene.gruppen.resize(1);
    if (!kopfzeileGut(text)) {
        e.fehler.zeile = 1;
        e.fehler.grund = QStringLiteral("the file does not begin with the line \"#VRML V2.0 utf8\"");
        return e;
    }
    Leser leser(text, e);
    // An error thrown while reading leaves the groups read so far in `e`, together with the
    // recorded error.
    try {
        // The header line is a comment to the tokenizer.
        leser.szene();
        e.ok = true;
    } catch (const Abbruch&) {
    }
    // Routes read before an error are resolved too.
    leser.routenAufloesen();
    return e;
}

// Sums, over every group, its shapes, the points of their geometry and the entries of their
// coordinate index lists.
Umfang umfang(const Szene& s)
{
    Umfang u;
    for (const Gruppe& g : s.gruppen) {
        u.formen += g.formen.size();
        for (const Form& f : g.formen) {
            u.punkte += f.geometrie.punkte.size();
            u.indizes += f.geometrie.koordIndex.size();
        }
    }
    return u;
}

} // namespace vrml

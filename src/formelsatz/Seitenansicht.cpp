#include "formelsatz/Seitenansicht.h"

#include "common/Cp1252.h"

#include <QFileInfo>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>

#include <algorithm>
#include <cmath>

namespace kx {

namespace {

// A tag of the page: where it stands and what it is.
struct Tag {
    int anfang = 0;
    int ende = 0;        // just after ">"
    QString name;        // lower case, without a namespace prefix
    QString attribute;   // the raw text after the name
    bool schliessend = false;
    bool leer = false;   // "<.../>"
};

// The tag starting at i ("<" at i); false when there is no ">" after it.
bool tagLesen(const QString& s, int i, Tag& t)
{
    const int n = int(s.size());
    // "<" before anything but a name, "/", "!" or "?" is text ("a < b").
    if (i + 1 >= n || !(s[i + 1].isLetter() || s[i + 1] == QLatin1Char('/') || s[i + 1] == QLatin1Char('!')
                         || s[i + 1] == QLatin1Char('?')))
        return false;
    QChar zitat;
    int e = i + 1;
    for (; e < n; ++e) {
        const QChar c = s[e];
        if (!zitat.isNull()) {
            if (c == zitat)
                zitat = QChar();
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            // A quote opens an attribute value only right after "=".
            int v = e - 1;
            while (v > i && s[v].isSpace())
                --v;
            if (s[v] == QLatin1Char('='))
                zitat = c;
        } else if (c == QLatin1Char('>')) {
            break;
        }
    }
    if (e >= n)
        return false;
    QString inhalt = s.mid(i + 1, e - i - 1);
    t = Tag();
    t.anfang = i;
    t.ende = e + 1;
    if (inhalt.startsWith(QLatin1Char('/'))) {
        t.schliessend = true;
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
    if (const int doppel = int(name.lastIndexOf(QLatin1Char(':'))); doppel >= 0)
        name = name.mid(doppel + 1);
    t.name = name;
    t.attribute = inhalt.mid(k);
    return true;
}

// The value of the attribute "color" or "text" (the two the page view reads).
QString attribut(const QString& attribute, const QString& name)
{
    static const auto muster = [](const char* n) {
        return QRegularExpression(QStringLiteral("(?:^|\\s)%1\\s*=\\s*(\"([^\"]*)\"|'([^']*)'|([^\\s>]+))")
                                      .arg(QLatin1String(n)),
                                  QRegularExpression::CaseInsensitiveOption);
    };
    static const QRegularExpression farbe = muster("color");
    static const QRegularExpression text = muster("text");
    const QRegularExpression& re = name == QLatin1String("color") ? farbe : text;
    const QRegularExpressionMatch m = re.match(attribute);
    if (!m.hasMatch())
        return QString();
    for (int g : {2, 3, 4})
        if (m.capturedStart(g) >= 0)
            return m.captured(g);
    return QString();
}

QColor farbeAus(const QString& text, const QColor& sonst)
{
    const QString t = text.trimmed();
    static const QRegularExpression hex(QStringLiteral("^#?[0-9A-Fa-f]{6}$"));
    if (hex.match(t).hasMatch())
        return QColor(QLatin1Char('#') + (t.startsWith(QLatin1Char('#')) ? t.mid(1) : t));
    const QColor benannt = QColor::fromString(t);
    return benannt.isValid() ? benannt : sonst;
}

bool istMathML(const QString& name)
{
    static const QStringList namen{
        QStringLiteral("math"), QStringLiteral("mrow"), QStringLiteral("mi"), QStringLiteral("mn"),
        QStringLiteral("mo"), QStringLiteral("mtext"), QStringLiteral("ms"), QStringLiteral("mspace"),
        QStringLiteral("msup"), QStringLiteral("msub"), QStringLiteral("msubsup"), QStringLiteral("mfrac"),
        QStringLiteral("msqrt"), QStringLiteral("mroot"), QStringLiteral("mstyle"), QStringLiteral("mfenced"),
        QStringLiteral("mover"), QStringLiteral("munder"), QStringLiteral("munderover"), QStringLiteral("mtable"),
        QStringLiteral("mtr"), QStringLiteral("mtd"), QStringLiteral("mpadded"), QStringLiteral("mphantom"),
        QStringLiteral("merror"), QStringLiteral("semantics"), QStringLiteral("annotation")};
    return namen.contains(name);
}

bool istBlatt(const QString& name)
{
    return name == QLatin1String("mi") || name == QLatin1String("mn") || name == QLatin1String("mo")
           || name == QLatin1String("mtext") || name == QLatin1String("ms");
}

// The end of the MathML block whose opening tag ends at ab: just after its
// closing tag. The block is balanced when every tag in it closes in order and
// the block closes before anything that is not MathML; otherwise it ends in
// front of the first tag that is not MathML (or at the end of the page).
int blockEnde(const QString& s, int ab, bool& ausgewogen)
{
    ausgewogen = true;
    std::vector<QString> offen{QStringLiteral("math")};
    int i = ab;
    const int n = int(s.size());
    while (i < n) {
        const int lt = int(s.indexOf(QLatin1Char('<'), i));
        if (lt < 0)
            break;
        if (s.mid(lt, 4) == QLatin1String("<!--")) {
            const int e = int(s.indexOf(QLatin1String("-->"), lt + 4));
            i = e < 0 ? n : e + 3;
            continue;
        }
        Tag t;
        if (!tagLesen(s, lt, t)) {
            i = lt + 1;
            continue;
        }
        if (!istMathML(t.name)) {
            ausgewogen = false;
            return lt;
        }
        if (!t.schliessend) {
            if (istBlatt(offen.back()))
                ausgewogen = false;   // no element inside a token
            if (!t.leer)
                offen.push_back(t.name);
        } else if (offen.back() == t.name) {
            offen.pop_back();
        } else {
            ausgewogen = false;
            const auto it = std::find(offen.rbegin(), offen.rend(), t.name);
            if (it != offen.rend())
                offen.erase(std::prev(it.base()), offen.end());
        }
        i = t.ende;
        if (offen.empty())
            return i;
    }
    ausgewogen = false;
    return n;
}

// The end of an element that shows nothing (object, script), after its
// closing tag, or the end of the page.
int verborgenesEnde(const QString& s, int ab, const QString& name)
{
    int tiefe = 1;
    int i = ab;
    while (true) {
        const int lt = int(s.indexOf(QLatin1Char('<'), i));
        if (lt < 0)
            return int(s.size());
        Tag t;
        if (!tagLesen(s, lt, t)) {
            i = lt + 1;
            continue;
        }
        i = t.ende;
        if (t.name != name || t.leer)
            continue;
        tiefe += t.schliessend ? -1 : 1;
        if (tiefe == 0)
            return i;
    }
}

bool istSeitendatei(const QString& pfad)
{
    const QString endung = QFileInfo(pfad).suffix().toLower();
    return endung == QLatin1String("htm") || endung == QLatin1String("html");
}

const QString formelSchema = QStringLiteral("kxformel");

// The formulas of one page that are typeset; further ones show the fallback
// text (no page the program writes or ships comes near it).
constexpr size_t hoechsteFormeln = 5000;

} // namespace

Seitenansicht::Seitenansicht(QWidget* parent) : QTextBrowser(parent)
{
    setOpenLinks(false);
    setOpenExternalLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this, &Seitenansicht::linkFolgen);
}

QString Seitenansicht::seitentext(const QByteArray& bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.mid(3));
    static const QRegularExpression utf8(
        QStringLiteral("(charset|encoding)\\s*=\\s*[\"']?\\s*utf-?8\\b"), QRegularExpression::CaseInsensitiveOption);
    const QString kopf = QString::fromLatin1(bytes.left(4096));
    if (utf8.match(kopf).hasMatch())
        return QString::fromUtf8(bytes);
    return fromCp1252(std::string_view(bytes.constData(), size_t(bytes.size())));
}

Dateigrund Seitenansicht::seiteLaden(const QString& pfad, const QString& anker)
{
    const QFileInfo info(pfad);
    if (!info.exists())
        return Dateigrund::DateiFehlt;
    if (!info.isFile())
        return Dateigrund::LesefehlerAnderer;
    std::string bytes;
    const Dateigrund grund = bytesLesen(info.absoluteFilePath(), groessteSeite, bytes);
    if (grund != Dateigrund::Keiner)
        return grund;
    seiteZeigen(QByteArray::fromStdString(bytes), info.absoluteFilePath(), anker);
    return Dateigrund::Keiner;
}

void Seitenansicht::seiteZeigen(const QByteArray& bytes, const QString& pfad, const QString& anker)
{
    vorgelesenPfad_ = QFileInfo(pfad).absoluteFilePath();
    vorgelesen_ = bytes;
    anzeigen(vorgelesenPfad_, anker);
    vorgelesen_.clear();
    vorgelesenPfad_.clear();
}

void Seitenansicht::anzeigen(const QString& pfad, const QString& anker)
{
    QUrl url = QUrl::fromLocalFile(pfad);
    if (!anker.isEmpty())
        url.setFragment(anker);
    if (source().adjusted(QUrl::RemoveFragment) == url.adjusted(QUrl::RemoveFragment)) {
        // The same file again: read it anew (it may have been rewritten).
        reload();
        if (!anker.isEmpty())
            scrollToAnchor(anker);
        return;
    }
    setSource(url, QTextDocument::HtmlResource);
}

void Seitenansicht::hinweisSetzen(const QString& text)
{
    hinweis_ = text;
}

QString Seitenansicht::seitenpfad() const
{
    return source().isLocalFile() ? source().toLocalFile() : QString();
}

QColor Seitenansicht::hintergrund() const
{
    const QBrush b = document()->rootFrame()->frameFormat().background();
    return b.style() == Qt::NoBrush ? palette().color(QPalette::Base) : b.color();
}

QStringList Seitenansicht::anker() const
{
    QStringList namen;
    for (QTextBlock b = document()->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            if (f.isAnchor())
                namen << f.anchorNames();
        }
    return namen;
}

void Seitenansicht::linkFolgen(const QUrl& ziel)
{
    const QUrl url = source().resolved(ziel);
    if (!url.isLocalFile())
        return;   // web and mail addresses are not followed
    if (url.adjusted(QUrl::RemoveFragment) == source().adjusted(QUrl::RemoveFragment)) {
        setSource(url, QTextDocument::HtmlResource);
        return;
    }
    const QFileInfo info(url.toLocalFile());
    if (!istSeitendatei(info.fileName()))
        return;
    // A page of the view's own, beside the page shown (the link as written
    // or as the view resolved it), is looked for where its search looks; any
    // other where the link points.
    const bool eigene = source().isLocalFile()
                        && info.absolutePath() == QFileInfo(source().toLocalFile()).absolutePath();
    const QString pfad =
        eigene && seitensuche_ ? seitensuche_(info.fileName()) : (info.isFile() ? info.filePath() : QString());
    if (pfad.isEmpty() || !QFileInfo(pfad).isFile() || QFileInfo(pfad).size() > groessteSeite) {
        // Named as an address names it: the page and its section.
        emit seiteFehlt(eigene ? info.fileName() + (url.hasFragment() ? QLatin1Char('#') + url.fragment() : QString())
                               : ziel.toString());
        return;
    }
    QUrl seite = QUrl::fromLocalFile(QFileInfo(pfad).absoluteFilePath());
    seite.setFragment(url.fragment());
    setSource(seite, QTextDocument::HtmlResource);
}

void Seitenansicht::seitensucheSetzen(Seitensuche suche)
{
    seitensuche_ = std::move(suche);
}

QVariant Seitenansicht::loadResource(int type, const QUrl& name)
{
    if (name.scheme() == formelSchema) {
        const auto it = bilder_.constFind(name.toString());
        return it == bilder_.constEnd() ? QVariant() : QVariant(*it);
    }
    const QUrl url = name.isRelative() ? source().resolved(name) : name;
    if (!url.isLocalFile())
        return QVariant();   // nothing comes from the network
    const QString pfad = QFileInfo(url.toLocalFile()).absoluteFilePath();
    QByteArray bytes;
    if (type == QTextDocument::HtmlResource && pfad == vorgelesenPfad_) {
        bytes = vorgelesen_;
    } else {
        std::string daten;
        if (!QFileInfo(pfad).isFile() || bytesLesen(pfad, groessteSeite, daten) != Dateigrund::Keiner)
            return QVariant();
        bytes = QByteArray::fromStdString(daten);
    }
    if (type == QTextDocument::HtmlResource)
        return aufbereiten(seitentext(bytes));
    return bytes;
}

QString Seitenansicht::formelBild(const QString& markup, bool ausgewogen, const QColor& farbe)
{
    Formel f;
    f.markup = markup;
    f.farbe = farbe;
    bool ok = true;
    const bool setzen = ausgewogen && formeln_.size() < hoechsteFormeln;
    if (setzen)
        f.baum = formelsatz::ausMathML(markup, &ok);
    f.darstellbar = setzen && ok;
    if (!f.darstellbar) {
        formeln_.push_back(std::move(f));
        return formelsatz::nichtDarstellbarText().toHtmlEscaped();
    }

    // The page's text size; scripts one and two steps smaller.
    const QFont schrift = document()->defaultFont();
    const double px = std::max(6, QFontInfo(schrift).pixelSize());
    const formelsatz::Groessen g{px, std::round(px * 0.75), std::round(px * 0.6), std::round(px * 0.6)};
    const formelsatz::Mass m = formelsatz::messen(f.baum, g);
    // The text places a picture of "align=middle" with its middle half an
    // x-height above the baseline; the formula's baseline is put there.
    const double halbesX = QFontMetrics(schrift).xHeight() / 2.0;
    const int hoehe = std::max(1, int(std::ceil(std::max(2 * m.oben - halbesX, 2 * m.unten + halbesX))));
    const int breite = std::max(1, int(std::ceil(m.breite)) + 2);
    const double grundlinie = (hoehe + halbesX) / 2;
    formelsatz::setzen(f.baum, g, 1, grundlinie);

    QImage bild(breite, hoehe, QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::transparent);
    {
        QPainter p(&bild);
        formelsatz::malen(p, f.baum, g, farbe);
    }
    const QString adresse = QStringLiteral("%1:%2-%3").arg(formelSchema).arg(generation_).arg(formeln_.size());
    bilder_.insert(adresse, bild);
    formeln_.push_back(std::move(f));
    return QStringLiteral("<img src=\"%1\" width=\"%2\" height=\"%3\" align=\"middle\">")
        .arg(adresse)
        .arg(breite)
        .arg(hoehe);
}

QString Seitenansicht::aufbereiten(const QString& html)
{
    ++generation_;
    formeln_.clear();
    bilder_.clear();
    const QString hinweis = hinweis_;
    hinweis_.clear();

    QString aus;
    aus.reserve(html.size());
    std::vector<QColor> farben{palette().color(QPalette::Text)};
    bool hinweisGesetzt = hinweis.isEmpty();
    const QString hinweisHtml = QStringLiteral("<p>%1</p>").arg(hinweis.toHtmlEscaped());
    const int n = int(html.size());
    int i = 0;
    while (i < n) {
        const int lt = int(html.indexOf(QLatin1Char('<'), i));
        if (lt < 0) {
            aus += QStringView(html).mid(i);
            break;
        }
        aus += QStringView(html).mid(i, lt - i);
        if (html.mid(lt, 4) == QLatin1String("<!--")) {
            const int e = int(html.indexOf(QLatin1String("-->"), lt + 4));
            i = e < 0 ? n : e + 3;
            continue;
        }
        Tag t;
        if (!tagLesen(html, lt, t)) {
            aus += QStringLiteral("&lt;");
            i = lt + 1;
            continue;
        }
        i = t.ende;
        if (t.name.startsWith(QLatin1Char('?')) || (lt + 1 < n && html[lt + 1] == QLatin1Char('?')))
            continue;   // processing instructions ("<?IMPORT ...>") show nothing
        if (!t.schliessend && !t.leer
            && (t.name == QLatin1String("object") || t.name == QLatin1String("script"))) {
            i = verborgenesEnde(html, t.ende, t.name);
            continue;
        }
        if (t.name == QLatin1String("object") || t.name == QLatin1String("script"))
            continue;
        if (t.name == QLatin1String("math") && !t.schliessend) {
            bool ausgewogen = true;
            const int ende = t.leer ? t.ende : blockEnde(html, t.ende, ausgewogen);
            aus += formelBild(html.mid(lt, ende - lt), ausgewogen, farben.back());
            i = ende;
            continue;
        }
        if (istMathML(t.name))
            continue;   // a stray MathML tag outside a block
        if (t.name == QLatin1String("font")) {
            if (!t.schliessend)
                farben.push_back(farbeAus(attribut(t.attribute, QStringLiteral("color")), farben.back()));
            else if (farben.size() > 1)
                farben.pop_back();
        }
        aus += QStringView(html).mid(lt, t.ende - lt);
        if (t.name == QLatin1String("body") && !t.schliessend) {
            const QString text = attribut(t.attribute, QStringLiteral("text"));
            if (!text.isEmpty())
                farben.front() = farbeAus(text, farben.front());
            if (!hinweisGesetzt) {
                // The blanks after the body's tag would end the line of the note.
                while (i < n && html[i].isSpace())
                    ++i;
                aus += hinweisHtml;
                hinweisGesetzt = true;
            }
        }
    }
    if (!hinweisGesetzt)
        aus.prepend(hinweisHtml);
    return aus;
}

} // namespace kx

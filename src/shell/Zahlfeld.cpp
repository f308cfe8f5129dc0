#include "shell/Zahlfeld.h"

#include "common/Cp1252.h"
#include "common/Zahlformat.h"
#include "shell/Fensterhilfen.h"
#include "shell/Rueckfrage.h"
#include "shell/Termpruefung.h"
#include "term/TermAuswerten.h"
#include "term/Termlaeufe.h"

#include <QLineEdit>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace kx {

namespace {

// A plain number as a user types it (see getippteZahl): the language has
// no exponent, but a box reads one written with E.
bool klareZahl(const QString& t)
{
    static const QRegularExpression zahl(QStringLiteral("^[+-]?(\\d+([.,]\\d*)?|[.,]\\d+)([eE][+-]?\\d+)?$"));
    return zahl.match(t).hasMatch();
}

} // namespace

bool konstantenwertLesen(const QString& text, double& wert)
{
    QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    if (klareZahl(t)) {
        const double w = zahlLesenKomma(t);
        if (!std::isfinite(w))
            return false;
        wert = w;
        return true;
    }
    // A text without a digit or a letter ("." or "-") is no number, though
    // the evaluator would read it as 0.
    if (std::none_of(t.begin(), t.end(), [](QChar c) { return c.isLetterOrNumber(); }))
        return false;
    // A constant term, read once by the one check with the entry of the
    // number boxes: the language's words but x, no user constant, a blank
    // only between thousands, one decimal separator to a number.
    if (!isCp1252(t))
        return false;
    // Euler's number, which the language writes as e^1, alone as "e" (not
    // beside a digit, where it would be an exponent the language does not
    // read: "1E300/1E-300" is no number).
    static const QRegularExpression eAllein(QStringLiteral("(?<![A-Za-z0-9.,])[eE](?![A-Za-z0-9^(.,])"));
    t.replace(eAllein, QStringLiteral("(e^1)"));
    t.replace(QLatin1Char('\t'), QLatin1Char(' '));
    const Termlesung gelesen = getipptenTermLesen({t, lesarten::zahl, kAlleKonstanten, std::nullopt});
    const GelesenerTerm* g = std::get_if<GelesenerTerm>(&gelesen);
    if (!g)
        return false;
    // The box's own machine evaluates it, so that the shared one keeps the
    // term a window has prepared.
    TermMaschine m;
    m.vorbereiten(g->term());
    bool fehler = false;
    const double w = m.wert(0, false, fehler);
    if (fehler || !std::isfinite(w))
        return false;
    wert = w;
    return true;
}

Feldzahl feldzahlLesen(const QString& feld, const QString& text)
{
    Feldzahl f;
    f.feld_ = feld;
    f.text_ = text;
    if (text.trimmed().isEmpty())
        f.art_ = Feldzahl::Art::Leer;
    else if (zahlJenseitsDesBereichs(text))
        f.art_ = Feldzahl::Art::ZuGross;
    else if (konstantenwertLesen(text, f.wert_))
        f.art_ = Feldzahl::Art::Zahl;
    else
        f.art_ = Feldzahl::Art::KeineZahl;
    return f;
}

bool getippteZahl(const QString& text)
{
    return klareZahl(text.trimmed());
}

bool zahlJenseitsDesBereichs(const QString& text)
{
    const QString t = text.trimmed();
    return klareZahl(t) && !std::isfinite(zahlLesenKomma(t));
}

QString zahlZuGrossMeldung(const QString& feld)
{
    if (englischeOberflaeche())
        return QStringLiteral("The number in the box \"%1\" is too large.").arg(feld);
    return QString::fromUtf8("Die Zahl im Feld \u201E%1\u201C ist zu gro\u00DF.").arg(feld);
}

QString Feldzahl::meldung() const
{
    const bool en = englischeOberflaeche();
    switch (art_) {
    case Art::Zahl:
        return QString();
    case Art::ZuGross:
        return zahlZuGrossMeldung(feld_);
    case Art::Leer:
        return en ? QStringLiteral("%1: Please enter a number.").arg(feld_)
                  : QStringLiteral("%1: Bitte geben Sie eine Zahl ein.").arg(feld_);
    case Art::KeineZahl:
        return en ? QStringLiteral("%1: \"%2\" is not a number.").arg(feld_, text_.trimmed())
                  : QString::fromUtf8("%1: \u201E%2\u201C ist keine Zahl.").arg(feld_, text_.trimmed());
    case Art::Bogenmass:
        return en ? QStringLiteral("%1: \"%2\" is not a number in degrees.").arg(feld_, text_.trimmed())
                  : QString::fromUtf8("%1: \u201E%2\u201C ist keine Zahl in Grad.").arg(feld_, text_.trimmed());
    }
    return QString();
}

void Feldzahl::melden(QWidget* fenster) const
{
    const bool fenstertitel = titel_ == Feldpolitik::Titel::Fenster
                              || (titel_ == Feldpolitik::Titel::ZuGrossImFenster && art_ == Art::ZuGross);
    const QString titel = fenstertitel && fenster ? fenster->window()->windowTitle() : QStringLiteral("Kurvanix");
    warnen(fenster, titel, meldung());
}

namespace {

// Whether a constant term names pi: an angle in radians, where the box
// holds degrees.
bool nenntPi(const QString& text)
{
    static const QRegularExpression pi(QStringLiteral("(?<![A-Za-z])pi(?![A-Za-z])"),
                                       QRegularExpression::CaseInsensitiveOption);
    return pi.match(text).hasMatch();
}

} // namespace

Feldzahl feldzahl(const QString& feld, const QString& text, const Feldpolitik& politik)
{
    Feldzahl f = feldzahlLesen(feld, text);
    f.titel_ = politik.titel;
    switch (f.art_) {
    case Feldzahl::Art::Leer:
        if (politik.leer == Feldpolitik::Leer::Null) {
            f.art_ = Feldzahl::Art::Zahl;
            f.wert_ = 0;
        }
        break;
    case Feldzahl::Art::ZuGross:
        if (politik.jenseits == Feldpolitik::Jenseits::Unendlich) {
            f.art_ = Feldzahl::Art::Zahl;
            f.wert_ = zahlLesenKomma(text.trimmed());
        }
        break;
    case Feldzahl::Art::Zahl:
        if (politik.einheit == Feldpolitik::Einheit::Grad && nenntPi(text))
            f.art_ = Feldzahl::Art::Bogenmass;
        break;
    case Feldzahl::Art::KeineZahl:
    case Feldzahl::Art::Bogenmass:
        break;
    }
    if (!f.gelesen() && politik.sonst == Feldpolitik::Sonst::FuehrendeZahl) {
        const double v = zahlLesenKomma(text);
        f.art_ = Feldzahl::Art::Zahl;
        f.wert_ = std::isfinite(v) ? v : 0;
    }
    return f;
}

Feldzahl feldzahl(const QLineEdit* box, const Feldpolitik& politik)
{
    return feldzahl(zahlfeldName(box), ergebnisLesen(box), politik);
}

bool zahlfeldLesen(QWidget* fenster, const QString& feld, const QString& text, const Feldpolitik& politik,
                   double& wert)
{
    const Feldzahl f = feldzahl(feld, text, politik);
    if (!f.gelesen()) {
        f.melden(fenster);
        return false;
    }
    wert = f.wert();
    return true;
}

bool zahlfeldLesen(QWidget* fenster, const QLineEdit* box, const Feldpolitik& politik, double& wert)
{
    return zahlfeldLesen(fenster, zahlfeldName(box), ergebnisLesen(box), politik, wert);
}

QString termteil(const Feldzahl& f)
{
    QString t = f.text().trimmed();
    if (t.isEmpty())
        return t;
    if (!klareZahl(t))
        return QStringLiteral("(") + t + QStringLiteral(")");
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    return t.startsWith(QLatin1Char('+')) ? t.mid(1) : t;
}

bool mitMinus(const Feldzahl& f)
{
    const QString t = f.text().trimmed();
    return klareZahl(t) && t.startsWith(QLatin1Char('-'));
}

namespace {
constexpr const char* kZahlfeldMarke = "kxZahlfeld";
}

void alsZahlfeld(QLineEdit* box, const QString& feld)
{
    box->setProperty(kZahlfeldMarke, feld);
}

QString zahlfeldName(const QLineEdit* box)
{
    return box ? box->property(kZahlfeldMarke).toString() : QString();
}

} // namespace kx

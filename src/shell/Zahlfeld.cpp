/*
 * Reads the number boxes a user types into. konstanteLesen is the core of it. A plain typed number
 * is parsed directly, and any other text is read as a constant term by the shared term check, then
 * evaluated on a local TermMaschine. Feldzahl::lesen sorts a box's text by the box's unit.
 * feldzahl then applies a policy's rules for an empty, too large or unreadable box, and
 * zahlfeldLesen reports a refusal in a message box. Boxes are marked by a widget property that
 * holds the name their messages use.
 */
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
    // The whole trimmed text must match. For example, "3", "-2,5", ".5", "7." and "1,5E20" match,
    // while "1e", "1.2.3" and "pi" do not.
    static const QRegularExpression zahl(QStringLiteral("^[+-]?(\\d+([.,]\\d*)?|[.,]\\d+)([eE][+-]?\\d+)?$"));
    return zahl.match(t).hasMatch();
}

} // namespace

namespace {

// What a constant text reads as under the entry of its box.
enum class Konstantenbefund { Wert, KeineZahl, Bogenmass };

Konstantenbefund konstanteLesen(const QString& text, const Lesart& lesart, double& wert, Rechenwert* ball = nullptr)
{
    QString t = text.trimmed();
    if (t.isEmpty())
        return Konstantenbefund::KeineZahl;
    if (klareZahl(t)) {
        // Both comma and point are read as the decimal separator. A matching text beyond the
        // double range, such as "1E999", reads as not finite and is refused here; Feldzahl::lesen
        // catches it earlier as ZuGross.
        const double w = zahlLesenKomma(t);
        if (!std::isfinite(w))
            return Konstantenbefund::KeineZahl;
        wert = w;
        if (ball)
            *ball = Rechenwert::eingabe(w);
        return Konstantenbefund::Wert;
    }
    // A text without a digit or a letter ("." or "-") is no number, though
    // the evaluator would read it as 0.
    if (std::none_of(t.begin(), t.end(), [](QChar c) { return c.isLetterOrNumber(); }))
        return Konstantenbefund::KeineZahl;
    // A constant term, read once by the one check with the entry of the
    // box: the language's words but x, no user constant, a blank only
    // between thousands, one decimal separator to a number; what the entry
    // reads beside (a lone "e", pi in a box of degrees) the check answers.
    if (!isCp1252(t))
        return Konstantenbefund::KeineZahl;
    // Tabs become blanks before the term is read, so a tab counts where a blank would.
    t.replace(QLatin1Char('\t'), QLatin1Char(' '));
    const Termlesung gelesen = getipptenTermLesen(Termeingabe::wieGetippt(t, lesart), Leertext::KeinTerm);
    // Pi read under the degrees reading is kept apart as Bogenmass; every other refusal becomes
    // KeineZahl.
    if (const Termablehnung* a = std::get_if<Termablehnung>(&gelesen))
        return a->grund == Termablehnung::Grund::Bogenmass ? Konstantenbefund::Bogenmass
                                                           : Konstantenbefund::KeineZahl;
    // The box's own machine evaluates it, so that the shared one keeps the
    // term a window has prepared.
    TermMaschine m;
    m.vorbereiten(std::get<GelesenerTerm>(gelesen).term());
    bool fehler = false;
    // The term is constant, so it is evaluated at x = 0.
    const double w = m.wert(0, false, fehler);
    if (fehler || !std::isfinite(w))
        return Konstantenbefund::KeineZahl;
    wert = w;
    // The Rechenwert is computed only when the caller asks for it, from exact 0.
    if (ball)
        *ball = m.rechenwert(Rechenwert::exakt(0), false, fehler);
    return Konstantenbefund::Wert;
}

// The text a box in degrees is read by: without the one degree sign it may
// end with.
QString ohneGradzeichen(const QString& text)
{
    QString t = text.trimmed();
    // Only one trailing degree sign is removed, so "60°°" keeps one and does not read.
    if (t.endsWith(QChar(0x00B0)))
        t.chop(1);
    return t;
}


} // namespace

bool konstantenwertLesen(const QString& text, double& wert)
{
    return konstanteLesen(text, lesarten::zahl, wert) == Konstantenbefund::Wert;
}

std::optional<Rechenwert> konstantenwertImTyp(const QString& text)
{
    double wert = 0;
    Rechenwert ball;
    if (konstanteLesen(text, lesarten::zahl, wert, &ball) != Konstantenbefund::Wert)
        return std::nullopt;
    return ball;
}

Feldzahl Feldzahl::lesen(const QString& feld, const QString& text, Feldpolitik::Einheit einheit)
{
    Feldzahl f;
    f.feld_ = feld;
    f.text_ = text;
    // Under ZahlOderGrad, the degrees reading applies only when the trimmed text ends with the
    // degree sign.
    const bool grad = einheit == Feldpolitik::Einheit::Grad
                      || (einheit == Feldpolitik::Einheit::ZahlOderGrad && text.trimmed().endsWith(QChar(0x00B0)));
    const QString t = grad ? ohneGradzeichen(text) : text;
    // The blank test uses the original text. A lone "°" in a degrees box is therefore not Leer: it
    // is stripped to "" and ends as KeineZahl.
    if (text.trimmed().isEmpty())
        f.art_ = Art::Leer;
    else if (zahlJenseitsDesBereichs(t))
        f.art_ = Art::ZuGross;
    else
        switch (konstanteLesen(t, grad ? lesarten::zahlInGrad : lesarten::zahl, f.wert_)) {
        case Konstantenbefund::Wert:
            f.art_ = Art::Zahl;
            break;
        case Konstantenbefund::Bogenmass:
            f.art_ = Art::Bogenmass;
            break;
        case Konstantenbefund::KeineZahl:
            f.art_ = Art::KeineZahl;
            break;
        }
    return f;
}

Feldzahl feldzahlLesen(const QString& feld, const QString& text)
{
    return Feldzahl::lesen(feld, text, Feldpolitik::Einheit::Keine);
}

std::optional<Termteil> Feldzahl::termteil() const
{
    // An infinite value, which is kept under Jenseits::Unendlich, gives no term part.
    if (!gelesen() || !std::isfinite(wert_))
        return std::nullopt;
    // A blank box that reads as 0 gives an empty term part, so its summand is left out.
    return Termteil(wert_, text_.trimmed().isEmpty());
}

Termteil::Termteil(double wert, bool leer)
    : wert_(wert), text_(leer ? QString() : QString::fromStdString(*termzahl(wert, Termstelle::Allein)))
{
}

QString Termteil::an(Termstelle stelle) const
{
    return leer() ? QString() : QString::fromStdString(*termzahl(wert_, stelle));
}

bool getippteZahl(const QString& text)
{
    return klareZahl(text.trimmed());
}

bool zahlJenseitsDesBereichs(const QString& text)
{
    const QString t = text.trimmed();
    // For example, "1E999" gives true, while "1E5" and "pi" give false; pi is not a plain number.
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
    // Under ZuGrossImFenster, the window title is used only for ZuGross. Without a window, the
    // title is always "Kurvanix".
    const bool fenstertitel = titel_ == Feldpolitik::Titel::Fenster
                              || (titel_ == Feldpolitik::Titel::ZuGrossImFenster && art_ == Art::ZuGross);
    const QString titel = fenstertitel && fenster ? fenster->window()->windowTitle() : QStringLiteral("Kurvanix");
    warnen(fenster, titel, meldung());
}

Feldzahl feldzahl(const QString& feld, const QString& text, const Feldpolitik& politik)
{
    // The text is read by its unit first. The policy's rules then adjust the result, and titel_ is
    // stored for melden.
    Feldzahl f = Feldzahl::lesen(feld, text, politik.einheit);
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
            // For a box with a unit, the degree sign is stripped before parsing, so "1E999°"
            // yields an infinite value.
            f.wert_ = zahlLesenKomma(politik.einheit != Feldpolitik::Einheit::Keine ? ohneGradzeichen(text)
                                                                                     : text.trimmed());
        }
        break;
    case Feldzahl::Art::Zahl:
    case Feldzahl::Art::KeineZahl:
    case Feldzahl::Art::Bogenmass:
        break;
    }
    // Whatever is still unread at this point becomes the value zahlLesenKomma gives for the raw
    // text, or 0 when that value is not finite. This includes KeineZahl, Bogenmass, ZuGross under
    // Melden, and an empty box under Fehlt.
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
    // On a refusal, wert is left untouched and the message names the box.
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

namespace {
constexpr const char* kZahlfeldMarke = "kxZahlfeld";
}

void alsZahlfeld(QLineEdit* box, const QString& feld)
{
    // The property is both the marker and the box name; zahlfeldName reads it back.
    box->setProperty(kZahlfeldMarke, feld);
}

QString zahlfeldName(const QLineEdit* box)
{
    // A null box or an unmarked box gives an empty name.
    return box ? box->property(kZahlfeldMarke).toString() : QString();
}

} // namespace kx

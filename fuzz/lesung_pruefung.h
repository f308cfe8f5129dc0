#pragma once
// One fuzz input through the one check of a typed term (by an entry of the
// table of readings) and through the reader of the number boxes, with the
// rules every reading keeps:
// - it returns;
// - a box that reads has a finite value;
// - a plain number (a sign, digits with a comma or a point, an exponent)
//   reads as the C library reads it once the comma is a point, or, beyond
//   the range of doubles, is named as too large;
// - a refusal has its sentence in both languages, and a box's names the box;
// - a term the check accepts evaluates to a value or to a flagged error;
// - nothing typed is dropped: where a text of digits, separators and blanks
//   reads, changing one of its significant digits changes the value or the
//   acceptance (a reading that stops at a second separator or leaves digits
//   behind keeps its value).
// The first byte picks the entry and whether the user constants are
// defined; the rest is the text, in cp1252. Used by the fuzz harness and by
// the test that replays the kept inputs.
#include "../tests/lesung/lesen.h"

#include "common/Cp1252.h"
#include "common/Oberflaechensprache.h"
#include "shell/Rueckfrage.h"
#include "shell/ShellZustand.h"
#include "term/TermAuswerten.h"
#include "term/Termlaeufe.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <string>

namespace kxfuzz {

inline void lesungKonstantenSetzen(bool an)
{
    static const char* const namen[] = {"a", "T", "n", "k", "v0", "Kante", "sinus", "R", "r", "Y"};
    static const char* const werte[] = {"2", "3", "5", "0.5", "1.5", "2", "3", "3", "1", "x"};
    kx::ShellZustand& z = kx::shellZustand();
    for (size_t i = 0; i < std::size(namen); ++i) {
        z.nutzerNamen[i + 1] = an ? QString::fromLatin1(namen[i]) : QString();
        z.nutzerDefinitionen[i + 1] = an ? QString::fromLatin1(werte[i]) : QString();
    }
}

// The sentence of a refusal in German and in English: both there, and not
// the same.
template <class F>
bool inBeidenSprachen(F satz)
{
    using kx::Oberflaechensprache;
    const Oberflaechensprache alt =
        kx::englischeOberflaeche() ? Oberflaechensprache::Englisch : Oberflaechensprache::Deutsch;
    kx::oberflaechenspracheSetzen(Oberflaechensprache::Deutsch);
    const QString deutsch = satz();
    kx::oberflaechenspracheSetzen(Oberflaechensprache::Englisch);
    const QString englisch = satz();
    kx::oberflaechenspracheSetzen(alt);
    return !deutsch.trimmed().isEmpty() && !englisch.trimmed().isEmpty() && deutsch != englisch;
}

// The value of an accepted term at x = 0.5: the evaluator's value, or
// nothing where it flags an error. False where it breaks the evaluator's
// rules (an unflagged value that is not finite, a flagged one that did not
// set x to 1000).
inline bool termwert(const std::string& term, std::optional<double>& wert)
{
    std::string t = term;
    double x = 0.5;
    kx::termZustand().fehlerFlag = 0;
    const double w = kx::TermAuswerten(t, x, kx::VorbereitenAuswerten);
    const int flag = kx::termZustand().fehlerFlag;
    kx::termZustand().fehlerFlag = 0;
    if (flag == -1) {
        wert.reset();
        return x == 1000;
    }
    wert = w;
    return flag == 0 && std::isfinite(w);
}

// A text of digits, separators, blanks and at most a sign and an exponent
// right after a digit or a separator: where every digit counts ("E+3" and
// "1 E+3" hold Euler's number).
inline bool ziffernText(const QString& text)
{
    static const QRegularExpression muster(
        QStringLiteral("^\\s*[+-]?(?=[0-9 .,]*[0-9])[0-9 .,]*((?<=[0-9.,])[eE][+-]?[0-9]+)?\\s*$"));
    return muster.match(text).hasMatch();
}

// The positions of the digits that change a value: at most the first 15
// significant ones of the number, and the exponent's where the value is far
// from 0 and from the ends of the range.
inline std::vector<qsizetype> wertstellen(const QString& text, double wert)
{
    std::vector<qsizetype> stellen;
    int bedeutend = 0;
    bool exponent = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('e') || c == QLatin1Char('E'))
            exponent = true;
        if (!c.isDigit())
            continue;
        if (exponent) {
            if (std::fabs(wert) > 1e-280 && std::fabs(wert) < 1e280)
                stellen.push_back(i);
            continue;
        }
        if (bedeutend == 0 && c == QLatin1Char('0'))
            stellen.push_back(i); // a leading zero made 1 changes the value
        else if (++bedeutend <= 15)
            stellen.push_back(i);
    }
    return stellen;
}

inline QString zifferGeaendert(QString text, qsizetype i)
{
    const int d = text[i].digitValue();
    text[i] = QChar(u'0' + char16_t(d == 9 ? 8 : d + 1));
    return text;
}

// The value a reading gives a text: the box's, or the read term's.
using Leser = std::optional<double> (*)(const QString&);

inline bool nichtsFaelltWeg(const QString& text, double wert, Leser lesen)
{
    if (!ziffernText(text))
        return true;
    // A number below the normal doubles has lost its digits to rounding.
    const bool nurNullen = std::none_of(text.begin(), text.end(), [](QChar c) {
        return c.isDigit() && c != QLatin1Char('0');
    });
    if (std::fabs(wert) < 1e-290 && !(wert == 0 && nurNullen))
        return true;
    for (const qsizetype i : wertstellen(text, wert)) {
        const std::optional<double> anders = lesen(zifferGeaendert(text, i));
        if (anders && *anders == wert)
            return false;
    }
    return true;
}

inline std::optional<double> feldwert(const QString& text)
{
    const kx::Feldzahl f = lesung::feldLesen(QStringLiteral("Feld"), text);
    return f.gelesen() ? std::optional<double>(f.wert()) : std::nullopt;
}

inline const kx::Lesart* leseEintrag = &kx::lesarten::funktion;

inline std::optional<double> gelesenerWert(const QString& text)
{
    const kx::Termlesung l = lesung::termLesen(text, *leseEintrag);
    const kx::GelesenerTerm* g = std::get_if<kx::GelesenerTerm>(&l);
    if (!g)
        return std::nullopt;
    std::optional<double> w;
    termwert(g->term(), w);
    return w;
}

inline bool boxPruefen(const QString& text)
{
    const kx::Feldzahl f = lesung::feldLesen(QStringLiteral("Feld"), text);
    if (f.gelesen()) {
        if (!std::isfinite(f.wert()))
            return false;
        if (!nichtsFaelltWeg(text.trimmed(), f.wert(), feldwert))
            return false;
    } else if (!inBeidenSprachen([&] { return f.meldung(); }) || !f.meldung().contains(QStringLiteral("Feld"))) {
        return false;
    }
    // A plain number as the C library reads it.
    static const QRegularExpression zahl(QStringLiteral("^[+-]?([0-9]+([.,][0-9]*)?|[.,][0-9]+)([eE][+-]?[0-9]+)?$"));
    const QString t = text.trimmed();
    if (zahl.match(t).hasMatch()) {
        QString punkt = t;
        punkt.replace(QLatin1Char(','), QLatin1Char('.'));
        const double c = std::strtod(punkt.toLatin1().constData(), nullptr);
        if (std::isfinite(c))
            return f.gelesen() && f.wert() == c;
        return f.art() == kx::Feldzahl::Art::ZuGross;
    }
    return true;
}

inline bool termPruefen(const QString& text, const kx::Lesart& lesart)
{
    const kx::Termlesung l = lesung::termLesen(text, lesart);
    if (const kx::Termablehnung* a = std::get_if<kx::Termablehnung>(&l))
        return inBeidenSprachen([&] { return a->text(kx::englischeOberflaeche()); });
    const kx::GelesenerTerm& g = std::get<kx::GelesenerTerm>(l);
    std::optional<double> w;
    if (!termwert(g.term(), w))
        return false;
    // The digits of a term in x alone (no letters of a window, no constant).
    if (w && lesart.variablen.empty() && !lesart.komplex) {
        leseEintrag = &lesart;
        if (!nichtsFaelltWeg(text, *w, gelesenerWert))
            return false;
    }
    return true;
}

inline bool lesungEingabePruefen(const std::uint8_t* daten, std::size_t groesse)
{
    if (groesse == 0)
        return true;
    const std::uint8_t wahl = daten[0];
    const kx::lesarten::Eintrag& eintrag = kx::lesarten::alle[(wahl & 0x7f) % std::size(kx::lesarten::alle)];
    const QString text =
        kx::fromCp1252(std::string(reinterpret_cast<const char*>(daten + 1), groesse - 1));
    lesungKonstantenSetzen(wahl & 0x80);
    kx::termZustand().fehlerFlag = 0;
    const bool gut = boxPruefen(text) && termPruefen(text, *eintrag.lesart);
    lesungKonstantenSetzen(false);
    return gut;
}

} // namespace kxfuzz

#include "curves/Kurvenschar.h"

#include "analysis/Eingabeterm.h"
#include "common/Cp1252.h"
#include "common/Zahlformat.h"
#include "render/Graph.h"
#include "render/Variablenersatz.h"
#include "render/Zeichenlauf.h"
#include "shell/ShellZustand.h"

#include <cmath>

namespace kx {

namespace {

std::string ohneLeerzeichen(std::string s)
{
    std::erase(s, ' ');
    return s;
}

// A digit directly before the letter gets a "*".
void produktEinfuegen(std::string& s, char buchstabe)
{
    for (char d = '0'; d <= '9'; ++d)
        alleErsetzen(s, std::string{d, buchstabe}, std::string{d, '*', buchstabe});
}

// The input-bar text as typed after "=", "·" made "*", "0" when empty: its
// blanks still end the runs of letters while the values go in ("a sin(x)",
// "sqr t").
std::string getippterText(const QString& eingabe)
{
    QString t = nachGleich(eingabe);
    t.replace(QChar(0x00B7), QLatin1Char('*'));
    return t.trimmed().isEmpty() ? std::string("0") : toCp1252(t);
}

} // namespace

std::optional<std::vector<double>> scharWerte(double von, double bis, double schritt)
{
    const auto anzahl = schrittAnzahl(von, bis, schritt);
    if (!anzahl)
        return std::nullopt;
    std::vector<double> werte;
    werte.reserve(size_t(*anzahl));
    for (long long i = 0; i < *anzahl; ++i) {
        // What lies within a billionth of a step of 0 is the rounding of
        // the steps (-1 + 10 * 0.1), not a value of its own.
        const double t = von + double(i) * schritt;
        werte.push_back(std::fabs(t) < std::fabs(schritt) * 1e-9 ? 0.0 : t);
    }
    return werte;
}

QColor Verlaufsfarbe::rund() const
{
    auto kanal = [](double c) { return int(std::clamp(std::nearbyint(c), 0.0, 255.0)); };
    return QColor(kanal(r), kanal(g), kanal(b));
}

double verlaufsSchritte(double von, double bis, double schritt)
{
    if (schritt == 0)
        return 0;
    const double n = (bis - von) / schritt;
    const double g = std::round(n);
    return std::fabs(n - g) < 1e-9 ? g : n;
}

Verlaufsfarbe Farbverlauf(const Farbe& start, const Farbe& ende, double i, double n)
{
    if (n == 0 || !std::isfinite(n) || !std::isfinite(i))
        return {double(start.r), double(start.g), double(start.b)};
    auto kanal = [&](int a, int e) { return i == n ? double(e) : a + i * (e - a) / n; };
    return {kanal(start.r, ende.r), kanal(start.g, ende.g), kanal(start.b, ende.b)};
}

void Kurvenfarbtabelle::anhaengen(const QString& text, const Verlaufsfarbe& f)
{
    if (size_t(zaehler_) < zeilen_.size())
        zeilen_[size_t(zaehler_)] = {text, f};
    else
        zeilen_.push_back({text, f});
    ++zaehler_;
}

std::vector<QColor> Kurvenfarbtabelle::farbenVon(const QString& text) const
{
    std::vector<QColor> farben;
    for (const Zeile& z : zeilen_)
        if (z.text == text)
            farben.push_back(z.farbe.rund());
    return farben;
}

std::string ParameterEinsetzen(const QString& eingabe, const std::string& v)
{
    std::string term = getippterText(eingabe);
    produktEinfuegen(term, 't');
    // The lower-case t where it stands alone, also after a function word
    // ("sint" is sin t); a word such as "zeit" stays as typed, so that the
    // check names it.
    zahlEinsetzen(term, 't', v, scharLesart);
    term = ohneLeerzeichen(std::move(term));
    alleErsetzen(term, "+-", "-");
    return term;
}

std::string scharPruefterm(const QString& eingabe)
{
    return ParameterEinsetzen(eingabe, "-1");
}

std::string scharWertText(double t)
{
    return zahlTextDezimal(t);
}

QString scharLabel(const char* name, double wert)
{
    return QString::fromLatin1(name) + QStringLiteral(" = ") + QString::fromLatin1(zahlText(wert));
}

std::string dynamikTerm(const QString& eingabe, const std::string werte[4])
{
    std::string term = getippterText(eingabe);
    for (char p : {'a', 'b', 'c', 'd'})
        produktEinfuegen(term, p);
    for (int i : {0, 2, 1, 3})
        // Each parameter where it stands alone beside the others ("ab" is a
        // times b); a word such as "sec" stays as typed.
        zahlEinsetzen(term, char('a' + i), werte[i], dynamikLesart);
    term = ohneLeerzeichen(std::move(term));
    alleErsetzen(term, "+-", "-");
    return term;
}

std::string dynamikPruefterm(const QString& eingabe)
{
    const std::string laengste[4] = {"-1", "-1", "-1", "-1"};
    return dynamikTerm(eingabe, laengste);
}

std::string reglerText(double v)
{
    const std::string t = formatMusterPunkt(v, "##0.0##");
    // Three decimals hold the slider's usual values; a smaller or finer one
    // (0.0004, 1.23456) would be drawn as another, so it goes in whole.
    if (!std::isfinite(v) || std::fabs(zahlLesenPunkt(t) - v) <= 1e-12 * std::fabs(v))
        return t;
    return zahlTextAlleStellen(v).value_or(t);
}

void alleErsetzen(std::string& s, const std::string& alt, const std::string& neu)
{
    for (size_t p = s.find(alt); p != std::string::npos; p = s.find(alt, p + neu.size()))
        s.replace(p, alt.size(), neu);
}

} // namespace kx

#include "term/Einsetzen.h"

#include "common/Termzahl.h"
#include "term/Termlaeufe.h"

#include <cctype>
#include <cmath>
#include <vector>

namespace kx {

namespace {

char erstesZeichen(std::string_view t, size_t p)
{
    for (; p < t.size(); ++p)
        if (t[p] != ' ')
            return t[p];
    return 0;
}

// The value as the term holds it where it stands for a letter: written by
// the one writer of a value into a term.
std::optional<std::string> wertText(double v)
{
    return termzahl(v, Termstelle::Faktor);
}

// What werte give for the letter of index i, if anything.
const Einsetzung* einsetzungFuer(size_t i, std::string_view buchstaben, std::span<const Einsetzung> werte)
{
    if (i >= buchstaben.size())
        return nullptr;
    const Einsetzung* e = nullptr;
    for (const Einsetzung& w : werte)
        if (std::tolower(static_cast<unsigned char>(w.buchstabe)) == std::tolower(static_cast<unsigned char>(buchstaben[i])))
            e = &w;
    return e;
}

} // namespace

std::optional<Fakultaet> fakultaetBis(std::string_view t, size_t p)
{
    if (p >= t.size() || t[p] != '!')
        return std::nullopt;
    // The text right before the "!" read backwards against a form, whose
    // 'm' is a mark.
    auto endetMit = [&](std::string_view form) -> std::optional<size_t> {
        if (p < form.size())
            return std::nullopt;
        const size_t anfang = p - form.size();
        std::optional<size_t> marke;
        for (size_t k = 0; k < form.size(); ++k) {
            const unsigned char c = static_cast<unsigned char>(t[anfang + k]);
            if (form[k] == 'm' ? !istOffenerBuchstabe(c) : c != static_cast<unsigned char>(form[k]))
                return std::nullopt;
            if (form[k] == 'm')
                marke = c - kOffenerBuchstabe;
        }
        return marke;
    };
    const struct {
        std::string_view form;
        double faktor, summand;
    } formen[] = {{"m", 1, 0}, {"(2m)", 2, 0}, {"(2m+1)", 2, 1}};
    for (const auto& f : formen)
        if (const std::optional<size_t> i = endetMit(f.form))
            return Fakultaet{p - f.form.size(), p + 1, *i, f.faktor, f.summand};
    return std::nullopt;
}

double fakultaetVon(double v)
{
    double f = 1;
    for (double k = 2; k <= v && std::isfinite(f); ++k)
        f *= k;
    return f;
}

std::string zahlAnStelle(const std::string& zahl, char davor, char danach)
{
    const char erstes = erstesZeichen(zahl, 0);
    // An operator, a bracket that opens before it or closes after it, or
    // the end of the text parts the number from what stands beside it;
    // anything else runs into it (")" before ".5" as well).
    auto trenntDavor = [](char c) { return c == 0 || std::string_view("+-*/^([").find(c) != std::string_view::npos; };
    auto trenntDanach = [](char c) { return c == 0 || std::string_view("+-*/^)]").find(c) != std::string_view::npos; };
    const std::string mal = produktZeichen(davor);
    if (erstes == '(')
        return mal + zahl;
    if (erstes == '-' || !trenntDavor(davor) || !trenntDanach(danach))
        return mal + "(" + zahl + ")";
    return zahl;
}

std::optional<std::string> werteEinsetzen(std::string_view vorlage, std::string_view buchstaben,
                                          std::span<const Einsetzung> werte)
{
    // The factorials of the letters that get a number, in order.
    std::vector<std::pair<Fakultaet, double>> fakultaeten;
    for (size_t p = vorlage.find('!'); p != std::string_view::npos; p = vorlage.find('!', p + 1))
        if (const std::optional<Fakultaet> f = fakultaetBis(vorlage, p))
            if (const Einsetzung* e = einsetzungFuer(f->buchstabe, buchstaben, werte); e && e->wert.istZahl())
                fakultaeten.emplace_back(*f, fakultaetVon(f->faktor * e->wert.wert() + f->summand));
    size_t naechste = 0;
    std::string aus;
    // The number written where the text from p to ende stood.
    auto zahlSchreiben = [&](double v, size_t ende) {
        const std::optional<std::string> zahl = wertText(v);
        if (!zahl)
            return false;
        // The mark of the next letter stands for a value as well.
        const char danach = ende < vorlage.size() && istOffenerBuchstabe(static_cast<unsigned char>(vorlage[ende]))
                                ? '0'
                                : erstesZeichen(vorlage, ende);
        aus += zahlAnStelle(*zahl, aus.empty() ? 0 : aus.back(), danach);
        return true;
    };
    for (size_t p = 0; p < vorlage.size(); ++p) {
        if (naechste < fakultaeten.size() && fakultaeten[naechste].first.anfang == p) {
            const auto& [f, wert] = fakultaeten[naechste++];
            if (!zahlSchreiben(wert, f.ende))
                return std::nullopt;
            p = f.ende - 1;
            continue;
        }
        const unsigned char c = static_cast<unsigned char>(vorlage[p]);
        const size_t i = c - kOffenerBuchstabe;
        if (!istOffenerBuchstabe(c) || i >= buchstaben.size()) {
            aus += char(c);
            continue;
        }
        const Einsetzung* e = einsetzungFuer(i, buchstaben, werte);
        if (!e) {
            aus += buchstaben[i];
            continue;
        }
        if (!e->wert.istZahl()) {
            aus += e->wert.variable();
            continue;
        }
        if (!zahlSchreiben(e->wert.wert(), p + 1))
            return std::nullopt;
    }
    return aus;
}

} // namespace kx

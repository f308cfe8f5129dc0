#pragma once
// The value of a typed term as the window of its entry computes it: read by
// the check the window asks and valued as the window evaluates it. The
// slider window and the family read the text as typed and put their values
// (the sliders' or t) into the read term (GelesenerTerm::eingesetzt);
// the two-variable windows read the typed text by their entry and compute
// its lines (TermHoehe) from the read term; the series window puts n into
// the read term (reihenTerm); the complex windows put the evaluator's x in
// for z; every other window evaluates the read term, its letters
// put in as numbers (as the windows put them in) and the user constants by
// the drawing's evaluation.
#include "analysis/Hoehenfunktion.h"
#include "curves/Funktionsreihe.h"
#include "graph3d/Hoehenbilder.h"
#include "graph3d/Hoehenfarbe.h"
#include "render/Graph.h"
#include "shell/Rueckfrage.h"
#include "shell/Termpruefung.h"
#include "term/Einsetzen.h"
#include "term/TermAuswerten.h"

#include <QMessageBox>

#include <cmath>
#include <complex>
#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace lesung {

// The term's value at x by the drawing's evaluation; nothing where it fails.
inline std::optional<double> zeichnungswert(std::string t, double x)
{
    double ergebnis = 0;
    kx::TermMitKonstantenAuswerten(ergebnis, t, x, 10);
    const bool fehler = kx::termZustand().fehlerFlag != 0 || !std::isfinite(ergebnis);
    kx::termZustand().fehlerFlag = 0;
    if (fehler)
        return std::nullopt;
    return ergebnis;
}

// Nothing where the evaluator fails. The window's letters other than x go
// into the read term as numbers by the one function that puts a window's
// values in.
inline std::optional<double> gelesenerWert(const kx::GelesenerTerm& g, double x, const std::map<char, double>& werte)
{
    std::vector<kx::Einsetzung> einsetzungen;
    for (const char c : g.lesart().variablen)
        if (c != 'x')
            einsetzungen.push_back({c, kx::Einsetzwert::zahl(werte.at(c))});
    if (einsetzungen.empty())
        return zeichnungswert(g.term(), x);
    std::optional<std::string> t = kx::werteEinsetzen(g.vorlage(), g.lesart().variablen, einsetzungen);
    if (!t)
        return std::nullopt;
    kx::TermNormieren(*t);
    return zeichnungswert(std::move(*t), x);
}

// A typed term as the window of its entry takes it: what its check gives,
// the term the window evaluates (for the messages of a test), and its value
// at x as the window computes it (only where the check read it).
struct Fensterlesung {
    kx::Termlesung lesung;
    std::string term;
    std::function<std::optional<double>(double x)> wert;
};

inline Fensterlesung fensterLesen(const QString& getippt, const kx::Lesart& lesart,
                                  const std::map<char, double>& werte)
{
    using namespace kx;
    if (&lesart == &lesarten::dynamik || &lesart == &lesarten::schar) {
        // The slider window, the family and its animation: the check reads
        // the text as typed; the window draws the read term with the
        // sliders' values (or t) put in.
        Termlesung l = getipptenTermLesen(Termeingabe::wieGetippt(getippt, lesart), Leertext::Null);
        const GelesenerTerm* g = std::get_if<GelesenerTerm>(&l);
        if (!g)
            return {std::move(l), {}, [](double) -> std::optional<double> { return std::nullopt; }};
        const std::optional<std::string> term =
            &lesart == &lesarten::schar
                ? g->eingesetzt({{'t', Einsetzwert::zahl(werte.at('t'))}})
                : g->eingesetzt({{'a', Einsetzwert::zahl(werte.at('a'))},
                                 {'b', Einsetzwert::zahl(werte.at('b'))},
                                 {'c', Einsetzwert::zahl(werte.at('c'))},
                                 {'d', Einsetzwert::zahl(werte.at('d'))}});
        const std::string t = term.value_or(std::string());
        return {std::move(l), t, [t](double x) { return zeichnungswert(t, x); }};
    }
    if (&lesart == &lesarten::reihe) {
        // The series window: the check reads the text as typed; the window
        // draws the term of each n made from the read term.
        Termlesung l = getipptenTermLesen(Termeingabe::wieGetippt(getippt, lesart), Leertext::Null);
        const GelesenerTerm* g = std::get_if<GelesenerTerm>(&l);
        if (!g)
            return {std::move(l), {}, [](double) -> std::optional<double> { return std::nullopt; }};
        const std::string t = reihenTerm(*g, werte.at('n')).value_or(std::string());
        return {std::move(l), t, [t](double x) { return zeichnungswert(t, x); }};
    }
    if (&lesart == &lesarten::zweiVariablen) {
        // The two-variable windows: the check they ask (its message taken
        // from the box it shows), and z along a line of constant y and along
        // one of constant x, which agree.
        const QString eingabe = QStringLiteral(" z = ") + getippt;
        Termlesung l = getipptenTermLesen(Termeingabe::wieGetippt(getippt, lesarten::zweiVariablen), Leertext::Null);
        setzeNachrichtenersatz([](QMessageBox&) { return QMessageBox::Ok; });
        const std::optional<Hoehenterm> term = zweiVariablenTermLesen(eingabe);
        setzeNachrichtenersatz({});
        if (term.has_value() != std::holds_alternative<GelesenerTerm>(l) || !term)
            return {std::move(l), {}, [](double) -> std::optional<double> { return std::nullopt; }};
        const double y = werte.at('y');
        const std::string text = term->gelesen().text();
        return {std::move(l), text, [t = *term, y](double x) -> std::optional<double> {
                    TermHoehe h(t, Linienwerte::Bild);
                    double laengsX = x, laengsY = y;
                    h.linie(true, y);
                    h.werte({&laengsX, 1});
                    h.linie(false, x);
                    h.werte({&laengsY, 1});
                    if (!std::isfinite(laengsX) || !std::isfinite(laengsY))
                        return std::nullopt;
                    if (std::fabs(laengsX - laengsY) > 1e-9 * (1 + std::fabs(laengsX)))
                        return std::nullopt;
                    return laengsX;
                }};
    }
    Termlesung l = getipptenTermLesen(Termeingabe::wieGetippt(getippt, lesart), Leertext::Null);
    if (const GelesenerTerm* g = std::get_if<GelesenerTerm>(&l)) {
        const std::string term = g->term();
        return {l, term, [g = *g, werte](double x) { return gelesenerWert(g, x, werte); }};
    }
    return {std::move(l), {}, [](double) -> std::optional<double> { return std::nullopt; }};
}

// The value of a read complex term as the complex windows compute it: the
// evaluator's x put in for z by the one function (komplexTermLesen).
inline std::optional<std::complex<double>> gelesenerKomplexerWert(const kx::GelesenerTerm& g, std::complex<double> z)
{
    const std::string t = g.eingesetzt({{'z', kx::Einsetzwert::variable('x')}}).value_or(std::string());
    kx::KomplexTermMaschine m;
    m.vorbereiten(t);
    bool fehler = false;
    const std::complex<double> v = m.wert(z, fehler);
    kx::termZustand().fehlerFlag = 0;
    if (fehler || !std::isfinite(v.real()) || !std::isfinite(v.imag()))
        return std::nullopt;
    return v;
}

} // namespace lesung

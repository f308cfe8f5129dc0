#pragma once
// One fuzz input as the answer files the sibling programs write back into
// the work folder: "losung.txt" of the equation programs, "losunga.txt" of
// the algebra program, "ab1.txt" and "ab2.txt" of the derivative program
// (the bytes up to the first NUL are the first three, the rest, when there
// is a NUL, ab2.txt). Each is read as the exchange reads it, and what it read goes
// through every window's reading of it: the equation windows, the algebra
// window with its page of results and the derivatives' boxes. The rules: the exchange takes each file's lines whole
// (or counts a too large file as no answer); every reading ends with a text
// in proportion to the answer; the fixed sentences replace answers that say
// a task could not be solved. The work is counted: every text a reading
// makes is held to the answer's size, and the bytes written are the four
// answer files and nothing more, so that the harness's time limit only
// catches a hang. Used by the fuzz harness and by the test that replays the
// kept inputs.
#include "algebra/Algebraaufgaben.h"
#include "algebra/Algebrafelder.h"
#include "algebra/Gleichungsaufgaben.h"
#include "analysis/Ableitung.h"
#include "common/Cp1252.h"
#include "common/Dateizugriff.h"
#include "exchange/Austauschprotokoll.h"
#include "schreibzaehler.h"

#include <QColor>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace kxfuzz {

namespace antworten {

// No reading makes more of an answer than this many characters per byte
// and a few lines of its own.
inline bool inProportion(qsizetype laenge, std::size_t antwort, std::size_t faktor = 8)
{
    return std::size_t(laenge) <= faktor * antwort + 4096;
}

// The answer file as the exchange takes it; false when the exchange would
// not take these bytes as they are.
inline bool lesen(const QString& pfad, std::string_view bytes, std::string& text, bool& da)
{
    da = false;
    if (kx::dateiSchreiben(pfad, bytes) != kx::Dateigrund::Keiner)
        return false;
    bool zuGross = false;
    if (!kx::antwortdateiLesen(pfad, text, zuGross))
        return zuGross && qint64(bytes.size()) > kx::Austauschprotokoll::kHoechsteAntwort;
    if (zuGross || text != kx::joinLinesCrLf(kx::splitLines(bytes)))
        return false;
    da = !kx::austauschmarkeDa(text);
    return true;
}

inline bool gleichungenPruefen(const std::string& losung)
{
    const std::size_t n = losung.size();
    for (char variable : {'X', 'T', 'A', char(0)}) {
        for (bool einzeln : {true, false}) {
            const QString g = kx::glyphaAntwort(losung, variable, einzeln);
            if (!inProportion(g.size(), n) || !inProportion(kx::boxAnzeige(g).size(), n))
                return false;
            if (losung.find("Aufgabe") != std::string::npos && g != QString::fromUtf8(kx::kGlyphaUnloesbar))
                return false;
        }
        const QString a = kx::aequorAntwort(losung, variable);
        if (!inProportion(a.size(), n) || !inProportion(kx::boxAnzeige(a).size(), n))
            return false;
        if (losung.find("Gleichung") != std::string::npos
            && !a.startsWith(QString::fromUtf8(kx::kAequorUnloesbar)))
            return false;
    }
    for (auto [erste, zweite] : {std::pair{'X', 'Y'}, std::pair{'S', 'T'}, std::pair{'A', char(0)}}) {
        const QString e = kx::eqsolvaAntwort(losung, erste, zweite);
        if (!inProportion(e.size(), n) || !inProportion(kx::boxAnzeige(e).size(), n))
            return false;
    }
    return true;
}

// The algebra window: each replacing capital back to its fixed term, the
// result line appended to the results box, and the results read back for
// the page of results.
inline bool algebraPruefen(const std::string& losung)
{
    const std::array<QString, 5> feste{QStringLiteral("(a+b)"), QStringLiteral("x^2"), QString(), QString(),
                                       QStringLiteral("sin(x)")};
    const std::array<QString, 5> ersatz{QStringLiteral("A"), QStringLiteral("B"), QString(), QString(),
                                        QStringLiteral("E")};
    // Each capital may become its fixed term in brackets.
    std::size_t laengster = 1;
    for (const QString& t : feste)
        laengster = std::max(laengster, std::size_t(t.size()) + 2);
    const QString antwort = kx::algebraAntwort(kx::fromCp1252(losung), feste, ersatz);
    if (!inProportion(antwort.size(), losung.size(), laengster))
        return false;
    const QString ergebnisse = QStringLiteral(" (a+b)^2 = ") + antwort + QStringLiteral("\r\n");
    const kx::Algebraergebnisse e = kx::algebraErgebnisseLesen(ergebnisse);
    if (e.aufgaben.size() != e.ergebnisse.size() || e.aufgaben.size() > kx::kHoechsteAlgebrazeilen)
        return false;
    std::size_t seite = 0;
    for (const std::string& z : kx::algebraMathMLSeite(e.aufgaben, e.ergebnisse, Qt::white, Qt::blue))
        seite += z.size() + 2;
    return inProportion(qsizetype(seite), std::size_t(antwort.size()), 64);
}

inline bool ableitungenPruefen(const std::string& ab1, const std::string& ab2)
{
    const std::size_t n = ab1.size() + ab2.size();
    for (const kx::Ableitungstexte& t : {kx::lieferungA1(ab1, ab2), kx::lieferungA2(ab1, ab2), kx::lieferungB1(ab1, ab2)})
        if (!inProportion(t.text1.size() + t.text2.size(), n))
            return false;
    return true;
}

} // namespace antworten

inline bool antwortenEingabePruefen(const std::uint8_t* daten, std::size_t groesse, const QString& ordner)
{
    const std::string_view alles(reinterpret_cast<const char*>(daten), groesse);
    const std::size_t nul = alles.find('\0');
    const std::string_view eins = alles.substr(0, nul);
    const std::string_view zwei = nul == std::string_view::npos ? eins : alles.substr(nul + 1);

    const Schreibzaehler geschrieben;
    std::string losung, algebra, ab1, ab2;
    bool losungDa = false, algebraDa = false, ab1Da = false, ab2Da = false;
    // The exchange reads ab1.txt whatever it holds, once ab2.txt has lost its mark.
    if (!antworten::lesen(ordner + QStringLiteral("/losung.txt"), eins, losung, losungDa)
        || !antworten::lesen(ordner + QStringLiteral("/losunga.txt"), eins, algebra, algebraDa)
        || !antworten::lesen(ordner + QStringLiteral("/ab1.txt"), eins, ab1, ab1Da)
        || !antworten::lesen(ordner + QStringLiteral("/ab2.txt"), zwei, ab2, ab2Da))
        return false;
    if ((losungDa && !antworten::gleichungenPruefen(losung)) || (algebraDa && !antworten::algebraPruefen(algebra)))
        return false;
    if (ab2Da && !antworten::ableitungenPruefen(ab1, ab2))
        return false;
    return geschrieben.bytes() == 3 * eins.size() + zwei.size();
}

} // namespace kxfuzz

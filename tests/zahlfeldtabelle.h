#pragma once
// The table every window's number boxes are driven through: a box is typed
// into as a user types, the window's button pressed, and what the window
// made of the text read back where the window shows it (a record of the
// sheet, a result box, a label). A driver says how for one box; prufeZahlfeld
// runs the table under the locale and the interface language set now:
//
//   - the box as the window opens gives the value it always gave;
//   - a number or a constant term ("pi/2", "2pi", "1/2", "-1/3", "sqr(2)",
//     "2,5", "1E3", " 3 ") gives its value, worked out here apart from the
//     reader;
//   - a text that is no number ("3x", "pi x", "1/0", "abc") is refused with
//     one message naming the box and quoting the text, in German and in
//     English, and the window shows no value computed with it (what it
//     showed before, or nothing where it empties its result).
#include "shell/Rueckfrage.h"
#include "shell/ShellZustand.h"
#include "shell/Zahlfeld.h"
#include "testhilfe.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QString>

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace kxtest {

struct Zahlfeldtreiber {
    QString fenster;                         // for the trace
    QString feld;                            // the name the box's messages give it
    std::function<QLineEdit*()> box;         // the box typed into
    std::function<void()> ausloesen;         // presses the window's button
    std::function<std::optional<double>()> ergebnis; // the value the window shows it used last
    double vorgabe;                          // what the box as the window opens gives
    double genau = 1e-9;                     // how close what the window shows comes to the value
    // What the window shows of a value (its modulus, where it shows no sign).
    std::function<double(double)> sicht = [](double v) { return v; };
    // How a text is typed into the box: set as it stands, unless the window
    // follows the box only while it has the focus.
    std::function<void(const QString&)> tippen{};
};

// The language's pi, as every term reads it.
constexpr double kPiDerSprache = 3.14159;

struct Zahltext {
    const char* text;
    double wert;
};

inline std::vector<Zahltext> lesbareZahltexte()
{
    return {{"pi/2", kPiDerSprache / 2}, {"2pi", 2 * kPiDerSprache}, {"1/2", 0.5},
            {"-1/3", -1.0 / 3},            {"sqr(2)", std::sqrt(2.0)},    {"2,5", 2.5},
            {"1E3", 1000},                 {" 3 ", 3}};
}

inline std::vector<const char*> keineZahltexte()
{
    return {"3x", "pi x", "1/0", "abc"};
}

// Runs pruefen under the C and the German number settings, each in German
// and in English, with the settings named in the trace of a failure.
inline void unterJederEinstellung(const std::function<void()>& pruefen)
{
    for (const QLocale& l : {QLocale(QLocale::C), QLocale(QLocale::German, QLocale::Germany)})
        for (const char* sprache : {"german", "english"}) {
            SCOPED_TRACE(l.name().toStdString() + " " + sprache);
            QLocale::setDefault(l);
            kxtest::spracheSetzen(QString::fromLatin1(sprache));
            pruefen();
        }
}

// The refusal as the user reads it, in the interface language.
inline QString keineZahlText(const QString& feld, const QString& text, bool englisch)
{
    return englisch ? QStringLiteral("%1: \"%2\" is not a number.").arg(feld, text.trimmed())
                    : QString::fromUtf8("%1: \u201E%2\u201C ist keine Zahl.").arg(feld, text.trimmed());
}

// Reads a number as a label or a result box shows it, with a decimal comma
// or point.
inline double gezeigteZahl(QString text)
{
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    text.remove(QLatin1Char(' '));
    bool ok = false;
    const double v = text.toDouble(&ok);
    return ok ? v : std::nan("");
}

inline void pruefeZahlfeld(const Zahlfeldtreiber& t)
{
    const auto eintippen = [&](const QString& text) {
        if (t.tippen)
            t.tippen(text);
        else
            t.box()->setText(text);
    };
    SCOPED_TRACE((t.fenster + QStringLiteral(" / ") + t.feld).toStdString());
    // The messages go on being answered after the table (until the
    // fixture's tear-down), so that closing a window never waits for a user.
    auto gesammelt = std::make_shared<std::vector<QString>>();
    std::vector<QString>& meldungen = *gesammelt;
    kx::setzeNachrichtenersatz([gesammelt](QMessageBox& box) {
        gesammelt->push_back(box.text());
        return QMessageBox::Ok;
    });
    const auto nahe = [&](double soll) {
        const std::optional<double> ist = t.ergebnis();
        if (!ist)
            return ::testing::AssertionFailure() << "nothing shown, expected " << soll;
        const double s = t.sicht(soll);
        if (std::fabs(*ist - s) <= t.genau * std::max(1.0, std::fabs(s)))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "shown " << *ist << ", expected " << s;
    };
    ASSERT_NE(t.box(), nullptr);
    EXPECT_EQ(kx::zahlfeldName(t.box()), t.feld);

    // The box as the window opens.
    t.ausloesen();
    EXPECT_TRUE(meldungen.empty()) << (meldungen.empty() ? std::string() : meldungen[0].toStdString());
    EXPECT_TRUE(nahe(t.vorgabe));

    for (const Zahltext& z : lesbareZahltexte()) {
        SCOPED_TRACE(z.text);
        meldungen.clear();
        eintippen(QString::fromUtf8(z.text));
        t.ausloesen();
        EXPECT_TRUE(meldungen.empty()) << (meldungen.empty() ? std::string() : meldungen[0].toStdString());
        EXPECT_TRUE(nahe(z.wert));
    }

    const QString sprache = kx::englischeOberflaeche() ? QStringLiteral("english") : QStringLiteral("german");
    for (const bool englisch : {false, true}) {
        kxtest::spracheSetzen(englisch ? QStringLiteral("english") : QStringLiteral("german"));
        for (const char* text : keineZahltexte()) {
            SCOPED_TRACE(text);
            eintippen(QStringLiteral("7"));
            t.ausloesen();
            meldungen.clear();
            eintippen(QString::fromUtf8(text));
            t.ausloesen();
            EXPECT_EQ(meldungen, std::vector<QString>{keineZahlText(t.feld, QString::fromUtf8(text), englisch)});
            // Nothing computed with the text: the window shows what it
            // showed before, or (where it empties its result beside a
            // refusal) nothing.
            if (t.ergebnis()) {
                EXPECT_TRUE(nahe(7)) << "the window computed with the refused text";
            }
        }
    }
    kxtest::spracheSetzen(sprache);
}

} // namespace kxtest

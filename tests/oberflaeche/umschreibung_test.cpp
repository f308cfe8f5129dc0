// A window whose variable is not x (the n of a sequence, the z of a complex
// term, the t of a parameter, the y of a surface) rewrites its term before
// the check. The rewrite takes the variable only where it stands alone: a
// word the user mistyped stays as typed, so that the check names it, and is
// never computed as another term. Terms of the window's language keep their
// values.
//
// The rows go over the rewrites the source has: every call of nameErsetzen,
// variableErsetzen and zahlEinsetzen. A file that starts or stops calling
// them fails here until its rows say what it rewrites.
#include "oberflaeche/allefenster.h"
#include "Fensteranmeldung.h"

#include "curves/Form31.h"
#include "curves/Form44.h"
#include "curves/Form68.h"
#include "curves/Form77.h"
#include "common/Cp1252.h"
#include "curves/Funktionsreihe.h"
#include "curves/dynamik.h"
#include "graph3d/DDGRAF.h"
#include "graph3d/Form78.h"
#include "graph3d/Hoehenbilder.h"
#include "graph3d/Hoehenfarbe.h"
#include "render/Renderterm.h"
#include "sheets/BlattFenster.h"
#include "sheets/BlattZustand.h"
#include "sheets/Plotprozeduren.h"
#include "shell/Fensterregister.h"
#include "shell/ShellZustand.h"
#include "termui/Eingabeleiste.h"

#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QRegularExpression>

#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <vector>

using namespace kx;

namespace umschreibung {

// A term and what comes of it: the word named (empty: no message), and the
// value shown where the window shows one.
struct Fall {
    const char* term;
    const char* wort;
    const char* wert = nullptr;
};

// One window that reaches the rewrite: what the user types around the term
// and presses; what it shows afterwards (the value where it shows one); its
// own terms where its variables are others than those of the file's rows.
struct Fenster {
    const char* name;
    std::function<void(QWidget*, const QString& term)> rechnen;
    std::function<QString(QWidget*)> wert = {};
    std::vector<Fall> eigene = {};
};

struct Umschreibung {
    int nameErsetzen = 0, variableErsetzen = 0; // the calls in the file (zahlEinsetzen counts as the second)
    std::vector<Fenster> fenster;
    std::vector<Fall> faelle;
    const char* ohneFenster = nullptr; // why no window is driven
};

template <class T> T* als(QWidget* w) { return qobject_cast<T*>(w); }

const std::map<QString, Umschreibung>& umschreibungen()
{
    static const std::map<QString, Umschreibung> u{
        {"curves/Folgen.cpp",
         {0, 1,
          {{"Form31",
            [](QWidget* w, const QString& t) {
                eingabeTextSetzen(QStringLiteral(" y = ") + t);
                als<Form31>(w)->text(3)->setText(QStringLiteral("2"));
                als<Form31>(w)->wertBerechnen();
            },
            [](QWidget* w) { return als<Form31>(w)->text(4)->text(); }}},
          {{"sinn(n)", "sinn"},
           {"tangens(n)", "tangens"},
           {"signum(n)", "signum"},
           {"n*sin(n)", "", " 1.81859485365136"},
           {"e^n", "", " 7.38905609893065"},
           {"2n+1", "", " 5"}}}},
        {"curves/Funktionsreihe.cpp",
         {0, 1,
          {{"Form77",
            [](QWidget* w, const QString& t) {
                eingabeTextSetzen(QStringLiteral(" f(x,n) = ") + t);
                als<Form77>(w)->zeichnen();
            }}},
          {{"sinn(x)", "sinn"}, {"x^n/tangens(n+1)", "tangens"}, {"x^n*sin(n)", ""}}}},
        {"complex/KomplexBilder.cpp",
         {0, 1,
          {{"funkomplex",
            [](QWidget* w, const QString& t) {
                eingabeTextSetzen(QStringLiteral(" z = ") + t);
                als<Form78>(w)->ok();
            }},
           {"Dkomplex",
            [](QWidget* w, const QString& t) {
                eingabeTextSetzen(QStringLiteral(" z = ") + t);
                als<DDGRAF>(w)->ok();
            }}},
          {{"wurzel(z)", "wurzel"}, {"zwei*z", "zwei"}, {"maz(z,1)", "maz"}, {"z^2+1", ""}, {"exp(z)*z", ""}}}},
        {"graph3d/Modellbauer.cpp",
         {0, 1,
          {{"Dkomplex",
            [](QWidget* w, const QString& t) {
                eingabeTextSetzen(QStringLiteral(" z = ") + t);
                als<DDGRAF>(w)->drahtmodell();
                QApplication::processEvents();
            }}},
          {{"wurzel(z)", "wurzel"}, {"zwei*z", "zwei"}, {"z^2+1", ""}}}},
        {"analysis/Parameterterm.cpp",
         {0, 1,
          {{"Form68",
            [](QWidget* w, const QString& t) {
                eingabeTextSetzen(QStringLiteral(" x(t) = ") + t + QStringLiteral("  y(t) = sin(t)"));
                als<Form68>(w)->zeichnen();
            }},
           // The polar curve reads the user constants: their names are
           // words beside t.
           {"polar",
            [](QWidget* w, const QString& t) {
                shellZustand().nutzerNamen[1] = QStringLiteral("k");
                shellZustand().nutzerDefinitionen[1] = QStringLiteral("2");
                eingabeTextSetzen(QStringLiteral(" r(t) = ") + t);
                als<polar>(w)->zeichnen();
            },
            {},
            {{"zeit*t", "zeit"}, {"tangens(t)", "tangens"}, {"kt", ""}, {"k*sint", ""}}}},
          {{"zeit*t", "zeit"}, {"tangens(t)", "tangens"}, {"t*sin(t)", ""}, {"cost", ""}, {"sint+tan(t)", ""}}}},
        {"curves/Kurvenschar.cpp",
         {0, 2,
          {{"Form44",
            [](QWidget* w, const QString& t) {
                eingabeTextSetzen(QStringLiteral(" y = ") + t);
                als<Form44>(w)->text(7)->setText(QStringLiteral("2"));
                als<Form44>(w)->manuellZeichnen();
            }},
           {"dynamik",
            [](QWidget* w, const QString& t) {
                eingabeTextSetzen(QStringLiteral(" y = ") + t);
                als<dynamik>(w)->zeichnen();
            },
            {},
            {{"wurzel(a*x)", "wurzel"}, {"sec(x)+b", "sec"}, {"a*x^2+bx+c", ""}, {"ab*x+d", ""}}}},
          {{"wurzel(t*x)", "wurzel"}, {"x*tangens(x)", "tangens"}, {"t*x^2+sin(x)", ""}}}},
        {"graph3d/Hoehenfarbe.cpp",
         {0, 1,
          {{"DDGRAF",
            [](QWidget* w, const QString& t) {
                eingabeTextSetzen(QStringLiteral(" z(x,y) = ") + t);
                als<DDGRAF>(w)->ok();
            }}},
          {{"wurzel(y)", "wurzel"}, {"yes*x", "yes"}, {"x*y+siny", ""}, {"yy", ""}}}},
        {"graph3d/Hoehenbilder.cpp",
         {0, 3, {}, {}, "the surface's term is rewritten for its values after the window checked it"}},
        {"render/Graph.cpp",
         {1, 0, {}, {}, "the values of earlier constants in a constant's definition, not a variable"}},
        {"analysis/Eingabeterm.cpp",
         {2, 0, {}, {}, "the names of the user constants, not a variable"}},
    };
    return u;
}

class Umschreibungen : public kxtest::AlleFensterTest {
protected:
    void SetUp() override
    {
        AlleFensterTest::SetUp();
        blattEinsOeffnen();
    }
};

} // namespace umschreibung

using namespace umschreibung;

TEST(UmschreibungListe, JedeUmschreibungHatIhreZeilen)
{
    const QString src = kxtest::quelle() + QStringLiteral("/src/");
    const QRegularExpression nameAufruf(QStringLiteral(R"((?<!void )\bnameErsetzen\()"));
    const QRegularExpression variableAufruf(QStringLiteral(R"((?<!void )\b(variableErsetzen|zahlEinsetzen)\()"));
    std::map<QString, std::pair<int, int>> gefunden;
    QDirIterator it(src, {QStringLiteral("*.cpp")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString pfad = it.next();
        const QString rel = pfad.mid(src.size());
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << rel.toStdString();
        const QString text = QString::fromUtf8(f.readAll()).remove(QRegularExpression(QStringLiteral("//[^\\n]*")));
        int n = 0, v = 0;
        for (auto m = nameAufruf.globalMatch(text); m.hasNext(); m.next())
            ++n;
        for (auto m = variableAufruf.globalMatch(text); m.hasNext(); m.next())
            ++v;
        if (n + v > 0)
            gefunden[rel] = {n, v};
    }
    std::map<QString, std::pair<int, int>> erwartet;
    for (const auto& [datei, u] : umschreibungen()) {
        erwartet[datei] = {u.nameErsetzen, u.variableErsetzen};
        EXPECT_TRUE(!u.fenster.empty() || u.ohneFenster) << datei.toStdString();
    }
    EXPECT_EQ(gefunden, erwartet) << "a rewrite of a term came or went: give it its rows";
}

TEST_F(Umschreibungen, EinVertippterNameWirdGenanntNichtGerechnet)
{
    Fensterregister& reg = Fensterregister::instanz();
    for (const auto& [datei, u] : umschreibungen()) {
        for (const Fenster& f : u.fenster) {
            for (const Fall& fall : f.eigene.empty() ? u.faelle : f.eigene) {
                SCOPED_TRACE(datei.toStdString() + " " + f.name + " " + fall.term);
                reg.schliessen(QString::fromLatin1(f.name));
                QWidget* w = reg.aktivieren(QString::fromLatin1(f.name));
                ASSERT_NE(w, nullptr);
                meldungen.clear();
                f.rechnen(w, QString::fromLatin1(fall.term));
                QApplication::processEvents();
                const QString wort = QString::fromLatin1(fall.wort);
                if (wort.isEmpty()) {
                    EXPECT_TRUE(meldungen.empty()) << meldungen.front().toStdString();
                } else {
                    EXPECT_EQ(meldungen.size(), 1u);
                    if (!meldungen.empty())
                        EXPECT_TRUE(meldungen[0].contains(QString::fromUtf8("\u201E") + wort + QString::fromUtf8("\u201C")))
                            << meldungen[0].toStdString();
                }
                if (f.wert)
                    EXPECT_EQ(f.wert(w), QString::fromLatin1(fall.wert ? fall.wert : ""));
                reg.schliessen(QString::fromLatin1(f.name));
                QApplication::processEvents();
            }
        }
    }
}

// In English the typed word is named in English.
TEST_F(Umschreibungen, AufEnglisch)
{
    shellZustand().sprache = QStringLiteral("english");
    const auto& folge = umschreibungen().at(QStringLiteral("curves/Folgen.cpp")).fenster.front();
    const auto& komplex = umschreibungen().at(QStringLiteral("complex/KomplexBilder.cpp")).fenster.front();
    const struct {
        const Fenster& fenster;
        const char* term;
        const char* meldung;
    } faelle[] = {
        {folge, "sinn(n)", "The term \"sinn(n)\" cannot be evaluated: the word \"sinn\" is unknown. Did you mean \"sin\"?"},
        {komplex, "zwei*z", "The term \"zwei*z\" cannot be evaluated: the word \"zwei\" is unknown."},
    };
    Fensterregister& reg = Fensterregister::instanz();
    for (const auto& fall : faelle) {
        QWidget* w = reg.aktivieren(QString::fromLatin1(fall.fenster.name));
        ASSERT_NE(w, nullptr);
        meldungen.clear();
        fall.fenster.rechnen(w, QString::fromLatin1(fall.term));
        EXPECT_EQ(meldungen, std::vector<QString>{QString::fromLatin1(fall.meldung)});
        reg.schliessen(QString::fromLatin1(fall.fenster.name));
    }
    shellZustand().sprache = QStringLiteral("german");
}

namespace umschreibung {

int satzAnzahl()
{
    return blattZustand().blattObjekte.anzahl(1);
}

// The term of the record drawn on sheet 1 after the first vorher ones, as
// the record holds it; nothing when none was drawn.
std::optional<std::string> gezeichneterTerm(int vorher)
{
    const int n = satzAnzahl();
    if (n <= vorher)
        return std::nullopt;
    return toCp1252(blattZustand().blattObjekte.feld(1, n, 3).text());
}

double wertBei(const std::optional<std::string>& term, double x)
{
    return term ? Renderterm(*term).wert(x) : std::nan("");
}


// A window that puts a number in for its variable, driven with the term and
// the values: what it draws, as a value at x (NaN: nothing drawn).
struct Einsetzer {
    const char* name;
    std::function<double(QWidget*, const QString& term, const std::vector<double>& werte, double x)> zeichnen;
};

const std::vector<Einsetzer>& einsetzer()
{
    static const std::vector<Einsetzer> e{
        // "Parameter": a, b, c, d from their boxes (start = end fixes the value).
        {"dynamik",
         [](QWidget* w, const QString& t, const std::vector<double>& v, double x) {
             auto* d = als<dynamik>(w);
             for (size_t i = 0; i < 4; ++i) {
                 const QString z = QString::number(i < v.size() ? v[i] : 0);
                 d->text(int(2 * i + 1))->setText(z);
                 d->text(int(2 * i + 2))->setText(z);
             }
             eingabeTextSetzen(QStringLiteral(" y = ") + t);
             d->zeichnen();
             return wertBei(d->term(), x);
         }},
        // y = f(t,x), one graph for the typed t.
        {"Form44",
         [](QWidget* w, const QString& t, const std::vector<double>& v, double x) {
             eingabeTextSetzen(QStringLiteral(" y = ") + t);
             als<Form44>(w)->text(7)->setText(QString::number(v.at(0)));
             const int vorher = satzAnzahl();
             als<Form44>(w)->manuellZeichnen();
             return wertBei(gezeichneterTerm(vorher), x);
         }},
        // y = f(t,x), the family from t to t.
        {"Form44",
         [](QWidget* w, const QString& t, const std::vector<double>& v, double x) {
             eingabeTextSetzen(QStringLiteral(" y = ") + t);
             for (int i : {4, 5})
                 als<Form44>(w)->text(i)->setText(QString::number(v.at(0)));
             als<Form44>(w)->text(6)->setText(QStringLiteral("1"));
             const int vorher = satzAnzahl();
             als<Form44>(w)->automatischZeichnen();
             return wertBei(gezeichneterTerm(vorher), x);
         }},
        // "Fkt.reihe", the one curve of n from n to n: drawn as the record's
        // term reads for that n.
        {"Form77",
         [](QWidget* w, const QString& t, const std::vector<double>& v, double x) {
             eingabeTextSetzen(QStringLiteral(" f(x,n) = ") + t);
             for (int i : {4, 5})
                 als<Form77>(w)->text(i)->setText(QString::number(v.at(0)));
             als<Form77>(w)->text(6)->setText(QStringLiteral("1"));
             const int vorher = satzAnzahl();
             als<Form77>(w)->zeichnen();
             const auto term = gezeichneterTerm(vorher);
             return wertBei(term ? std::optional(reihenTerm(*term, v.at(0))) : std::nullopt, x);
         }},
    };
    return e;
}

} // namespace umschreibung

// A value a window puts in for a variable never runs into another number:
// two variables side by side are their product, whatever the values.
TEST_F(Umschreibungen, EinEingesetzterWertBeruehrtKeineZahl)
{
    struct Fall {
        const char* fenster;
        const char* term;
        std::vector<double> werte;
        double x;
        double wert;
    };
    const Fall faelle[] = {
        {"dynamik", "a*x^2+b*x+c", {1, 0, 0}, 3, 9},
        {"dynamik", "a*x^2+bx+c", {2, -1, 0.5}, 2, 6.5},
        {"dynamik", "ab*x+d", {2, 3, 0, 1}, 2, 13},
        {"dynamik", "ba*x+d", {2, 3, 0, 1}, 2, 13},
        {"dynamik", "ab*x", {-2, 3}, 1, -6},
        {"dynamik", "abc", {2, 3, 4}, 0, 24},
        {"Form44", "t*x^2", {2}, 3, 18},
        {"Form44", "2t*x", {3}, 1, 6},
        {"Form44", "tt*x", {2}, 1, 4},
        {"Form44", "tt*x", {-2}, 1, 4},
        {"Form44", "tt*x", {0.5}, 1, 0.25},
        {"Form77", "x^n", {2}, 3, 9},
        {"Form77", "nn*x", {3}, 1, 9},
        {"Form77", "nn*x", {-1}, 2, 2},
        {"Form77", "n(2n)*x", {3}, 1, 18},
        {"Form77", "x^(2n+1)/(2n+1)!", {1}, 2, 8.0 / 6},
    };
    Fensterregister& reg = Fensterregister::instanz();
    for (const Fall& f : faelle)
        for (const Einsetzer& e : einsetzer()) {
            if (QString::fromLatin1(e.name) != QString::fromLatin1(f.fenster))
                continue;
            SCOPED_TRACE(std::string(f.fenster) + " " + f.term + " " + std::to_string(f.werte[0]));
            QWidget* w = reg.aktivieren(QString::fromLatin1(e.name));
            ASSERT_NE(w, nullptr);
            meldungen.clear();
            EXPECT_NEAR(e.zeichnen(w, QString::fromLatin1(f.term), f.werte, f.x), f.wert, 1e-9);
            EXPECT_TRUE(meldungen.empty()) << meldungen.front().toStdString();
            reg.schliessen(QString::fromLatin1(e.name));
            QApplication::processEvents();
        }
}

// The surface z = f(x,y) is drawn along lines of constant y and of constant
// x; on both y y is y², and the window draws it without a word.
TEST_F(Umschreibungen, YNebenYIstDasQuadratDerFlaeche)
{
    struct Fall {
        const char* term;
        double x, y, z;
    };
    const Fall faelle[] = {
        {"x^2+y^2", 1, 2, 5},
        {"x*y", 2, 3, 6},
        {"yy", 2, 3, 9},
        {"yy", 2, -3, 9},
        {"2yy+x", 1, 0.5, 1.5},
        {"xyy", 2, 3, 18},
        {"y^2y", 1, 2, 8},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.term);
        const QString eingabe = QStringLiteral(" z(x,y) = ") + QString::fromLatin1(f.term);
        TermHoehe h(zweiVariablenTerm(eingabe, true));
        double v[1] = {f.x};
        h.linie(true, f.y);
        h.werte(v);
        EXPECT_NEAR(v[0], f.z, 1e-9) << h.linienterm();
        v[0] = f.y;
        h.linie(false, f.x);
        h.werte(v);
        EXPECT_NEAR(v[0], f.z, 1e-9) << h.linienterm();

        Fensterregister& reg = Fensterregister::instanz();
        QWidget* w = reg.aktivieren(QStringLiteral("DDGRAF"));
        ASSERT_NE(w, nullptr);
        meldungen.clear();
        eingabeTextSetzen(eingabe);
        als<DDGRAF>(w)->ok();
        QApplication::processEvents();
        EXPECT_TRUE(meldungen.empty()) << meldungen.front().toStdString();
        reg.schliessen(QStringLiteral("DDGRAF"));
        QApplication::processEvents();
    }
}

namespace umschreibung {

// A window with a variable of its own: what the user types around the term
// and presses, with the variable at 5; the value of the term at x = 1 where
// the window shows or draws one (NaN where it draws a picture only).
struct Variablenfenster {
    const char* name;
    char variable;
    // A variable glued to a function word is a mistyped word ("sinn"), not
    // its argument as in the windows of t ("sint").
    bool geklebtVertippt;
    std::function<double(QWidget*, const QString& term)> rechnen;
};

const std::vector<Variablenfenster>& variablenfenster()
{
    static const std::vector<Variablenfenster> v{
        {"Form31", 'n', true,
         [](QWidget* w, const QString& t) {
             eingabeTextSetzen(QStringLiteral(" y = ") + t);
             als<Form31>(w)->text(3)->setText(QStringLiteral("5"));
             als<Form31>(w)->wertBerechnen();
             const QString wert = als<Form31>(w)->text(4)->text();
             return wert.isEmpty() ? std::nan("") : wert.toDouble();
         }},
        {"Form77", 'n', true,
         [](QWidget* w, const QString& t) {
             for (int i : {4, 5})
                 als<Form77>(w)->text(i)->setText(QStringLiteral("5"));
             eingabeTextSetzen(QStringLiteral(" f(x,n) = ") + t);
             const int vorher = satzAnzahl();
             als<Form77>(w)->zeichnen();
             const auto term = gezeichneterTerm(vorher);
             return wertBei(term ? std::optional(reihenTerm(*term, 5)) : std::nullopt, 1);
         }},
        {"funkomplex", 'z', true,
         [](QWidget* w, const QString& t) {
             eingabeTextSetzen(QStringLiteral(" z = ") + t);
             als<Form78>(w)->ok();
             return std::nan("");
         }},
        {"Dkomplex", 'z', true,
         [](QWidget* w, const QString& t) {
             eingabeTextSetzen(QStringLiteral(" z = ") + t);
             als<DDGRAF>(w)->ok();
             return std::nan("");
         }},
        {"Dkomplex", 'z', true,
         [](QWidget* w, const QString& t) {
             eingabeTextSetzen(QStringLiteral(" z = ") + t);
             als<DDGRAF>(w)->drahtmodell();
             QApplication::processEvents();
             return std::nan("");
         }},
        {"Form44", 't', false,
         [](QWidget* w, const QString& t) {
             eingabeTextSetzen(QStringLiteral(" y = ") + t);
             als<Form44>(w)->text(7)->setText(QStringLiteral("5"));
             const int vorher = satzAnzahl();
             als<Form44>(w)->manuellZeichnen();
             return wertBei(gezeichneterTerm(vorher), 1);
         }},
        {"dynamik", 'a', false,
         [](QWidget* w, const QString& t) {
             for (int i : {1, 2})
                 als<dynamik>(w)->text(i)->setText(QStringLiteral("5"));
             eingabeTextSetzen(QStringLiteral(" y = ") + t);
             als<dynamik>(w)->zeichnen();
             return wertBei(als<dynamik>(w)->term(), 1);
         }},
        {"Form68", 't', false,
         [](QWidget* w, const QString& t) {
             eingabeTextSetzen(QStringLiteral(" x(t) = ") + t + QStringLiteral("  y(t) = t"));
             als<Form68>(w)->zeichnen();
             return std::nan("");
         }},
        {"polar", 't', false,
         [](QWidget* w, const QString& t) {
             eingabeTextSetzen(QStringLiteral(" r(t) = ") + t);
             als<polar>(w)->zeichnen();
             return std::nan("");
         }},
        {"DDGRAF", 'y', false,
         [](QWidget* w, const QString& t) {
             eingabeTextSetzen(QStringLiteral(" z(x,y) = ") + t);
             als<DDGRAF>(w)->ok();
             return std::nan("");
         }},
    };
    return v;
}

} // namespace umschreibung

// A blank ends a run of letters: "sin n" is the sine of n in every window
// with a variable of its own, as "sin x" is in the windows of x, and the
// variable after mod is its operand, with or without a blank. A variable
// glued to a word where the window takes that for a mistyped word is still
// named.
TEST_F(Umschreibungen, EinLeerzeichenBeendetDasWort)
{
    struct Fall {
        const char* term; // V stands for the window's variable
        double wert;      // at V = 5, x = 1
    };
    const Fall faelle[] = {
        {"V+1", 6},
        {"sin(V)/V", std::sin(5.0) / 5},
        {"sin V/V", std::sin(5.0) / 5},
        {"ln V", std::log(5.0)},
        {"sqr V", std::sqrt(5.0)},
        {"7 mod V", 2},
        {"7modV", 2},
        {"7 mod V+1", 3},
    };
    Fensterregister& reg = Fensterregister::instanz();
    for (const Variablenfenster& f : variablenfenster()) {
        const QString v(QLatin1Char(f.variable));
        auto rechnen = [&](const QString& term) {
            reg.schliessen(QString::fromLatin1(f.name));
            QWidget* w = reg.aktivieren(QString::fromLatin1(f.name));
            meldungen.clear();
            const double wert = f.rechnen(w, term);
            QApplication::processEvents();
            reg.schliessen(QString::fromLatin1(f.name));
            QApplication::processEvents();
            return wert;
        };
        for (const Fall& fall : faelle) {
            const QString term = QString::fromLatin1(fall.term).replace(QLatin1Char('V'), v);
            SCOPED_TRACE(std::string(f.name) + " " + term.toStdString());
            const double wert = rechnen(term);
            EXPECT_TRUE(meldungen.empty()) << meldungen.front().toStdString();
            if (!std::isnan(wert))
                EXPECT_NEAR(wert, fall.wert, 1e-9);
        }
        if (f.geklebtVertippt) {
            const QString term = QStringLiteral("sin%1(%1)").arg(v);
            SCOPED_TRACE(std::string(f.name) + " " + term.toStdString());
            rechnen(term);
            ASSERT_EQ(meldungen.size(), 1u);
            EXPECT_TRUE(meldungen[0].contains(QString::fromUtf8("\u201Esin") + v + QString::fromUtf8("\u201C")))
                << meldungen[0].toStdString();
        }
    }
}

// A window whose variable is not x (the n of a sequence, the z of a complex
// term, the t of a parameter, the y of a surface) rewrites its term before
// the check. The rewrite takes the variable only where it stands alone: a
// word the user mistyped stays as typed, so that the check names it, and is
// never computed as another term. Terms of the window's language keep their
// values.
//
// The rows go over the rewrites the source has: every call of nameErsetzen
// and variableErsetzen. A file that starts or stops calling them fails here
// until its rows say what it rewrites.
#include "curves/kurven_testhilfe.h"
#include "Fensteranmeldung.h"

#include "curves/Form31.h"
#include "curves/Form44.h"
#include "curves/Form68.h"
#include "curves/Form77.h"
#include "curves/dynamik.h"
#include "graph3d/DDGRAF.h"
#include "graph3d/Form78.h"
#include "sheets/BlattFenster.h"
#include "sheets/Plotprozeduren.h"
#include "shell/Fensterregister.h"
#include "shell/ShellZustand.h"
#include "termui/Eingabeleiste.h"

#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QRegularExpression>

#include <functional>
#include <map>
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
    int nameErsetzen = 0, variableErsetzen = 0; // the calls in the file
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
         {1, 1,
          {{"DDGRAF",
            [](QWidget* w, const QString& t) {
                eingabeTextSetzen(QStringLiteral(" z(x,y) = ") + t);
                als<DDGRAF>(w)->ok();
            }}},
          {{"wurzel(y)", "wurzel"}, {"yes*x", "yes"}, {"x*y+siny", ""}},
          // wertEinsetzen puts a number for a variable of a term already
          // checked.
          nullptr}},
        {"graph3d/Hoehenbilder.cpp",
         {3, 0, {}, {}, "the surface's term is rewritten for its values after the window checked it"}},
        {"render/Graph.cpp",
         {1, 0, {}, {}, "the values of earlier constants in a constant's definition, not a variable"}},
        {"analysis/Eingabeterm.cpp",
         {3, 0, {}, {}, "the names of the user constants, not a variable"}},
    };
    return u;
}

class Umschreibungen : public kxtest::KurvenTest {
protected:
    void SetUp() override
    {
        KurvenTest::SetUp();
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        alleFensterEintragen();
        KoordinatensystemAnlegen(1);
        BlattFenster::oeffnen(1);
    }
    void TearDown() override
    {
        QLocale::setDefault(QLocale(QLocale::C));
        KurvenTest::TearDown();
    }
};

} // namespace umschreibung

using namespace umschreibung;

TEST(UmschreibungListe, JedeUmschreibungHatIhreZeilen)
{
    const QString src = kxtest::quelle() + QStringLiteral("/src/");
    const QRegularExpression nameAufruf(QStringLiteral(R"((?<!void )\bnameErsetzen\()"));
    const QRegularExpression variableAufruf(QStringLiteral(R"((?<!void )\bvariableErsetzen\()"));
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

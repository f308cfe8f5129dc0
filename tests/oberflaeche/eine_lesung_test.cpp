// One reading of a typed term: the runs of letters that the check reads are
// the ones every rewrite reads that puts a value, a letter or a placeholder
// in for a word of the term, and the ones the evaluator gets. A pupil sees
// it so: a term typed without "*" has the value of the same term with "*"
// written out ("ae^x" is a*e^x, "pit" is pi*t), or it is refused naming the
// run as typed.
//
// The places are every source file that rewrites a typed term (a call of
// the reader or of a rewrite built on it), each with the windows that
// reach it; a file that starts to rewrite a term fails here until its
// windows are driven through the rows.
#include "oberflaeche/allefenster.h"
#include "Fensteranmeldung.h"

#include "analysis/Form10.h"
#include "analysis/Form85.h"
#include "complex/KomplexFunktionen.h"
#include "curves/Form31.h"
#include "curves/Form44.h"
#include "curves/Form68.h"
#include "curves/Form77.h"
#include "curves/Funktionsreihe.h"
#include "curves/dynamik.h"
#include "common/Cp1252.h"
#include "graph3d/DDGRAF.h"
#include "graph3d/Form78.h"
#include "graph3d/Hoehenbilder.h"
#include "graph3d/Hoehenfarbe.h"
#include "render/Renderterm.h"
#include "sheets/BlattZustand.h"
#include "shell/Fensterregister.h"
#include "shell/ShellZustand.h"
#include "termui/Eingabeleiste.h"

#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSpinBox>

#include <cmath>
#include <cstring>
#include <set>
#include <functional>
#include <map>
#include <optional>
#include <vector>

using namespace kx;

namespace eine_lesung {

constexpr double sprachPi = 3.14159; // the language's pi
const double e = std::exp(1.0);

// The point a row is computed at: the values of the window's variables (a,
// b, c, d in "Parameter"; t, n or y elsewhere) and x.
struct Punkt {
    std::vector<double> v = {};
    double x = 0;
};

// A window that reads a typed term: the kind of rows it takes ('a': the
// parameters a to d; 't': t in lower case beside x; 'p': t in either case,
// alone; 'n': n beside x; 'f': n alone; 'y': y beside x; 'z': complex; 'k':
// x with the user constants), and what the user types around the term and
// presses; it returns the value it shows or draws at the point, where it
// shows or draws one.
struct Stelle {
    const char* fenster;
    char art;
    std::function<std::optional<double>(QWidget*, const QString& term, const Punkt&)> rechnen;
};

template <class T> T* als(QWidget* w) { return qobject_cast<T*>(w); }

std::optional<double> zahlIn(const QLineEdit* e)
{
    QString t = e->text().trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = t.toDouble(&ok);
    return ok ? std::optional<double>(v) : std::nullopt;
}

int saetze()
{
    return blattZustand().blattObjekte.anzahl(1);
}

// A field of the record drawn on sheet 1 after the first vorher ones.
std::optional<std::string> satzfeld(int vorher, int feld)
{
    const int n = saetze();
    if (n <= vorher)
        return std::nullopt;
    return toCp1252(blattZustand().blattObjekte.feld(1, n, feld).text());
}

std::optional<double> wertBei(const std::optional<std::string>& term, double x)
{
    if (!term)
        return std::nullopt;
    return Renderterm(*term).wert(x);
}

QString zahl(double v)
{
    return QString::number(v, 'g', 17);
}

const Stelle parameter{"dynamik", 'a', [](QWidget* w, const QString& t, const Punkt& p) {
                           auto* d = als<dynamik>(w);
                           for (size_t i = 0; i < 4; ++i) {
                               const QString z = zahl(i < p.v.size() ? p.v[i] : 0);
                               d->text(int(2 * i + 1))->setText(z);
                               d->text(int(2 * i + 2))->setText(z);
                           }
                           eingabeTextSetzen(QStringLiteral(" y = ") + t);
                           d->zeichnen();
                           return std::optional(Renderterm(d->term()).wert(p.x));
                       }};
// "y = f(t,x)", one graph for the typed t ("O&K") and the family from t to
// t ("&OK").
const Stelle einT{"Form44", 't', [](QWidget* w, const QString& t, const Punkt& p) {
                      eingabeTextSetzen(QStringLiteral(" y = ") + t);
                      als<Form44>(w)->text(7)->setText(zahl(p.v.at(0)));
                      const int vorher = saetze();
                      als<Form44>(w)->manuellZeichnen();
                      return wertBei(satzfeld(vorher, 3), p.x);
                  }};
const Stelle scharT{"Form44", 't', [](QWidget* w, const QString& t, const Punkt& p) {
                        eingabeTextSetzen(QStringLiteral(" y = ") + t);
                        for (int i : {4, 5})
                            als<Form44>(w)->text(i)->setText(zahl(p.v.at(0)));
                        als<Form44>(w)->text(6)->setText(QStringLiteral("1"));
                        const int vorher = saetze();
                        als<Form44>(w)->automatischZeichnen();
                        return wertBei(satzfeld(vorher, 3), p.x);
                    }};
// "Fkt.reihe", the one curve from n to n, as its record reads for that n.
const Stelle reihe{"Form77", 'n', [](QWidget* w, const QString& t, const Punkt& p) -> std::optional<double> {
                       eingabeTextSetzen(QStringLiteral(" f(x,n) = ") + t);
                       for (int i : {4, 5})
                           als<Form77>(w)->text(i)->setText(zahl(p.v.at(0)));
                       als<Form77>(w)->text(6)->setText(QStringLiteral("1"));
                       const int vorher = saetze();
                       als<Form77>(w)->zeichnen();
                       const auto term = satzfeld(vorher, 3);
                       if (!term)
                           return std::nullopt;
                       return Renderterm(reihenTerm(*term, p.v.at(0))).wert(p.x);
                   }};
const Stelle folge{"Form31", 'f', [](QWidget* w, const QString& t, const Punkt& p) {
                       eingabeTextSetzen(QStringLiteral(" y = ") + t);
                       als<Form31>(w)->text(3)->setText(zahl(p.v.at(0)));
                       als<Form31>(w)->wertBerechnen();
                       return zahlIn(als<Form31>(w)->text(4));
                   }};
// "Parameterkurve": x(t) as the record holds it, at t.
const Stelle parameterkurve{"Form68", 'p', [](QWidget* w, const QString& t, const Punkt& p) {
                                eingabeTextSetzen(QStringLiteral(" x(t) = ") + t + QStringLiteral("  y(t) = sin(t)"));
                                const int vorher = saetze();
                                als<Form68>(w)->zeichnen();
                                return wertBei(satzfeld(vorher, 3), p.v.at(0));
                            }};
// "Polarkoordinaten": r(t) from y = r(t) sin t as the record holds it.
const Stelle polarkurve{"polar", 'p', [](QWidget* w, const QString& t, const Punkt& p) -> std::optional<double> {
                            eingabeTextSetzen(QStringLiteral(" r(t) = ") + t);
                            const int vorher = saetze();
                            als<polar>(w)->zeichnen();
                            const auto y = wertBei(satzfeld(vorher, 19), p.v.at(0));
                            if (!y)
                                return std::nullopt;
                            return *y / std::sin(p.v.at(0));
                        }};
// "3D-Grafik": the surface is drawn along lines of constant y and of
// constant x; both give the value at (x, y).
const Stelle flaeche{"DDGRAF", 'y', [](QWidget* w, const QString& t, const Punkt& p) -> std::optional<double> {
                         const QString eingabe = QStringLiteral(" z(x,y) = ") + t;
                         eingabeTextSetzen(eingabe);
                         als<DDGRAF>(w)->ok();
                         TermHoehe h(zweiVariablenTerm(eingabe, true));
                         double v[1] = {p.x};
                         h.linie(true, p.v.at(0));
                         h.werte(v);
                         const double entlangX = v[0];
                         v[0] = p.v.at(0);
                         h.linie(false, p.x);
                         h.werte(v);
                         if (std::fabs(entlangX - v[0]) > 1e-9 * (1 + std::fabs(v[0])))
                             return std::nan("");
                         return std::optional(v[0]);
                     }};
// "Wert" of "f(x)": the value at x with the user constants.
const Stelle wertstelle{"Form85", 'k', [](QWidget* w, const QString& t, const Punkt& p) {
                            eingabeTextSetzen(QStringLiteral(" y = ") + t);
                            w->findChild<QSpinBox*>(QStringLiteral("UpDown1"))->setValue(8);
                            als<Form85>(w)->text1()->setText(QLocale().toString(p.x));
                            als<Form85>(w)->berechnen();
                            return zahlIn(als<Form85>(w)->text2());
                        }};
const Stelle graph{"Form10", 'k', [](QWidget* w, const QString& t, const Punkt&) -> std::optional<double> {
                       eingabeTextSetzen(QStringLiteral(" y = ") + t);
                       als<Form10>(w)->graphZeichnen();
                       return std::nullopt;
                   }};
const Stelle komplexGraph{"funkomplex", 'z', [](QWidget* w, const QString& t, const Punkt&) -> std::optional<double> {
                              eingabeTextSetzen(QStringLiteral(" z = ") + t);
                              als<Form78>(w)->ok();
                              return std::nullopt;
                          }};
const Stelle komplexModell{"Dkomplex", 'z', [](QWidget* w, const QString& t, const Punkt&) -> std::optional<double> {
                               eingabeTextSetzen(QStringLiteral(" z = ") + t);
                               als<DDGRAF>(w)->drahtmodell();
                               QApplication::processEvents();
                               return std::nullopt;
                           }};

const std::map<QString, std::vector<Stelle>>& stellen()
{
    static const std::map<QString, std::vector<Stelle>> s{
        {"curves/Kurvenschar.cpp", {parameter, einT, scharT}},
        {"curves/Funktionsreihe.cpp", {reihe}},
        {"curves/Folgen.cpp", {folge}},
        {"analysis/Parameterterm.cpp", {parameterkurve, polarkurve}},
        {"graph3d/Hoehenfarbe.cpp", {flaeche}},
        {"graph3d/Hoehenbilder.cpp", {flaeche}},
        {"analysis/Eingabeterm.cpp", {wertstelle, graph}},
        {"complex/KomplexBilder.cpp", {komplexGraph}},
        {"graph3d/Modellbauer.cpp", {komplexModell}},
    };
    return s;
}

// A typed term at a point of the kinds of place it is typed into, and what
// comes of it: its value, with the same term with "*" written out where it
// is typed without; or the run named as typed, with the word meant.
struct Zeile {
    const char* arten;
    const char* term;
    Punkt punkt = {};
    double wert = std::nan("");
    const char* mitStern = nullptr;
    const char* wort = nullptr;
    const char* gemeint = nullptr;
};

const std::vector<Zeile>& zeilen()
{
    static const std::vector<Zeile> z{
        // The forms a book uses.
        {"a", "a e^(bx)", {{2, 0.5}, 1.5}, 2 * std::exp(0.75), "a*e^(b*x)"},
        {"a", "ae^x", {{2}, 1}, 2 * e, "a*e^x"},
        {"a", "ae^x+b", {{2, 0.5}, 1}, 2 * e + 0.5, "a*e^x+b"},
        {"a", "ce^x", {{0, 0, 2}, 1}, 2 * e, "c*e^x"},
        {"a", "2ae^x", {{2}, 1}, 4 * e, "2*a*e^x"},
        {"a", "a sin(x)", {{2}, 1}, 2 * std::sin(1.0), "a*sin(x)"},
        {"tp", "te^t", {{2}, 1}, 2 * e * e, "t*e^t"},
        {"tp", "2pi t", {{2}, 1}, 4 * sprachPi, "2*pi*t"},
        {"tp", "pit", {{2}, 1}, 2 * sprachPi, "pi*t"},
        {"nf", "ne^(-n)", {{2}, 1}, 2 * std::exp(-2.0), "n*e^(-n)"},
        {"nf", "pin", {{2}, 1}, 2 * sprachPi, "pi*n"},
        {"y", "ye^x", {{2}, 1}, 2 * e, "y*e^x"},
        {"y", "piy", {{2}, 1}, 2 * sprachPi, "pi*y"},
        {"y", "pi y", {{2}, 1}, 2 * sprachPi, "pi*y"},
        {"k", "v0*x", {{}, 0.5}, 1.5},
        {"k", "v0x", {{}, 0.5}, 1.5, "v0*x"},
        {"k", "s0x+h0", {{}, 0.5}, 6, "s0*x+h0"},
        {"k", "a1x", {{}, 0.5}, 3.5, "a1*x"},
        {"k", "x0*x", {{}, 2}, 22},
        {"k", "2pix0", {{}, 0}, 22 * sprachPi, "2*pi*x0"},
        // Names the language does not know, as typed, before any split.
        {"tpnfy", "sqrt(V)", {{4}, 1}, std::nan(""), nullptr, "sqrt", "sqr"},
        {"k", "sqrt(x)", {{}, 4}, std::nan(""), nullptr, "sqrt", "sqr"},
        {"z", "sqrt(z)", {}, std::nan(""), nullptr, "sqrt", "sqr"},
        {"tp", "sqrtt", {{4}, 1}, std::nan(""), nullptr, "sqrt", "sqr"},
        {"k", "lgx", {{}, 100}, std::nan(""), nullptr, "lg", "ln(x)/ln(10)"},
        {"a", "atan(x)", {{1}, 1}, std::nan(""), nullptr, "atan", "arctan"},
        {"a", "asin(x)+a", {{1}, 0.5}, std::nan(""), nullptr, "asin", "arcsin"},
        // The variables in the case the window reads them.
        {"a", "Ax", {{2}, 1}, std::nan(""), nullptr, "Ax"},
        {"a", "Cx", {{0, 0, 2}, 1}, std::nan(""), nullptr, "Cx"},
        {"a", "A*x", {{2}, 1}, std::nan(""), nullptr, "A"},
        {"t", "Tx", {{2}, 1}, std::nan(""), nullptr, "Tx"},
        // The edges: values side by side, beside pi, inside a function,
        // negative, parted by blanks, and a function word before its
        // argument.
        {"a", "ab*x+d", {{2, 3, 0, 1}, 2}, 13, "a*b*x+d"},
        {"a", "pia*x", {{2}, 1}, 2 * sprachPi, "pi*a*x"},
        {"a", "pi a x", {{-2}, 1}, -2 * sprachPi, "pi*a*x"},
        {"t", "pit*x", {{2}, 1.5}, 3 * sprachPi, "pi*t*x"},
        {"t", "sin(2pit)+x", {{0.7}, 0}, std::sin(1.4 * sprachPi), "sin(2*pi*t)+x"},
        {"t", "tt*x", {{-2}, 1}, 4, "t*t*x"},
        {"tp", "tt", {{-2}, 1}, 4, "t*t"},
        {"tp", "sint", {{2}, 1}, std::sin(2.0), "sin(t)"},
        {"tp", "sqr t", {{4}, 1}, 2, "sqr(t)"},
        {"n", "pin*x", {{2}, 1}, 2 * sprachPi, "pi*n*x"},
        {"nf", "nn", {{-3}, 1}, 9, "n*n"},
        {"nf", "sinn", {{2}, 1}, std::nan(""), nullptr, "sinn", "sin"},
        {"y", "yy", {{-3}, 2}, 9, "y*y"},
    };
    return z;
}

class EineLesung : public kxtest::AlleFensterTest {
protected:
    void SetUp() override
    {
        AlleFensterTest::SetUp();
        blattEinsOeffnen();
        ShellZustand& s = shellZustand();
        const char* namen[] = {"v0", "s0", "h0", "a1", "x0"};
        const char* werte[] = {"3", "2", "5", "7", "11"};
        for (size_t i = 0; i < 5; ++i) {
            s.nutzerNamen[i + 1] = QString::fromLatin1(namen[i]);
            s.nutzerDefinitionen[i + 1] = QString::fromLatin1(werte[i]);
        }
    }
    void TearDown() override
    {
        for (size_t i = 1; i <= 5; ++i) {
            shellZustand().nutzerNamen[i].clear();
            shellZustand().nutzerDefinitionen[i].clear();
        }
        AlleFensterTest::TearDown();
    }

    // The term typed into the place, with what it shows and the messages.
    std::optional<double> rechnen(const Stelle& s, const QString& term, const Punkt& p)
    {
        Fensterregister& reg = Fensterregister::instanz();
        reg.schliessen(QString::fromLatin1(s.fenster));
        QWidget* w = reg.aktivieren(QString::fromLatin1(s.fenster));
        EXPECT_NE(w, nullptr);
        if (!w)
            return std::nullopt;
        meldungen.clear();
        const auto wert = s.rechnen(w, term, p);
        QApplication::processEvents();
        reg.schliessen(QString::fromLatin1(s.fenster));
        QApplication::processEvents();
        return wert;
    }
};

// The variable of a kind of place, and the row's term for the place, in
// which V stands for it.
char variableVon(char art)
{
    switch (art) {
    case 'p': return 't';
    case 'f': return 'n';
    case 'k': return 'x';
    default: return art;
    }
}

QString fuer(const char* term, char art)
{
    return QString::fromLatin1(term).replace(QLatin1Char('V'), QLatin1Char(variableVon(art)));
}

} // namespace eine_lesung

using namespace eine_lesung;

TEST(EineLesungListe, JedeUmschreibungHatIhreStellen)
{
    const QString src = kxtest::quelle() + QStringLiteral("/src/");
    // The reader and the rewrites themselves stand in src/term and
    // Variablenersatz; every other file that calls them rewrites a term.
    const QRegularExpression aufruf(QStringLiteral(
        R"((?<!void )\b(laeufeLesen|variableErsetzen|zahlEinsetzen|zahlFuerText|zahlAnStelle|KonstantennamenErsetzen)\()"));
    std::set<QString> gefunden;
    QDirIterator it(src, {QStringLiteral("*.cpp")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString pfad = it.next();
        const QString rel = pfad.mid(src.size());
        if (rel.startsWith(QStringLiteral("term/")) || rel == QStringLiteral("render/Variablenersatz.cpp"))
            continue;
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << rel.toStdString();
        const QString text = QString::fromUtf8(f.readAll()).remove(QRegularExpression(QStringLiteral("//[^\\n]*")));
        if (aufruf.match(text).hasMatch())
            gefunden.insert(rel);
    }
    std::set<QString> erwartet;
    for (const auto& [datei, s] : stellen()) {
        erwartet.insert(datei);
        EXPECT_FALSE(s.empty()) << datei.toStdString();
    }
    EXPECT_EQ(gefunden, erwartet) << "a place that rewrites a typed term came or went: drive it through the rows";
}

TEST_F(EineLesung, GeklebtWieMitSternOderDerLaufWirdGenannt)
{
    for (const auto& [datei, liste] : stellen())
        for (const Stelle& s : liste)
            for (const Zeile& z : zeilen()) {
                if (!std::strchr(z.arten, s.art))
                    continue;
                const QString term = fuer(z.term, s.art);
                SCOPED_TRACE(datei.toStdString() + " " + s.fenster + " " + term.toStdString());
                const auto wert = rechnen(s, term, z.punkt);
                if (z.wort) {
                    EXPECT_EQ(meldungen.size(), 1u);
                    if (meldungen.size() != 1)
                        continue;
                    const QString genannt = QString::fromUtf8("\u201E%1\u201C").arg(fuer(z.wort, s.art));
                    EXPECT_TRUE(meldungen[0].contains(QString::fromUtf8("\u201E%1\u201C").arg(term)))
                        << meldungen[0].toStdString();
                    EXPECT_TRUE(meldungen[0].contains(QString::fromUtf8("Das Wort ") + genannt))
                        << meldungen[0].toStdString();
                    if (z.gemeint) {
                        const QString gemeint = QString::fromLatin1(z.gemeint)
                                                    .replace(QStringLiteral("(x)"), QStringLiteral("(%1)").arg(
                                                                                        QLatin1Char(variableVon(s.art))));
                        EXPECT_TRUE(meldungen[0].contains(QString::fromUtf8("Meinten Sie \u201E%1\u201C").arg(gemeint)))
                            << meldungen[0].toStdString();
                    }
                    continue;
                }
                EXPECT_TRUE(meldungen.empty()) << meldungen.front().toStdString();
                if (wert)
                    EXPECT_NEAR(*wert, z.wert, 1e-6 * (1 + std::fabs(z.wert)));
                if (z.mitStern) {
                    const QString stern = fuer(z.mitStern, s.art);
                    const auto sternWert = rechnen(s, stern, z.punkt);
                    EXPECT_TRUE(meldungen.empty()) << stern.toStdString() << ": " << meldungen.front().toStdString();
                    EXPECT_EQ(wert.has_value(), sternWert.has_value());
                    if (wert && sternWert)
                        EXPECT_NEAR(*wert, *sternWert, 1e-9 * (1 + std::fabs(*sternWert))) << stern.toStdString();
                }
            }
}

// In English the run is named as typed, with the word meant.
TEST_F(EineLesung, AufEnglisch)
{
    shellZustand().sprache = QStringLiteral("english");
    const struct {
        const Stelle& stelle;
        const char* term;
        const char* meldung;
    } faelle[] = {
        {einT, "sqrt(t)",
         "The term \"sqrt(t)\" cannot be evaluated: the word \"sqrt\" is unknown. Did you mean \"sqr\"?"},
        {parameterkurve, "sqrt(t)",
         "The term \"sqrt(t)\" cannot be evaluated: the word \"sqrt\" is unknown. Did you mean \"sqr\"?"},
        {parameter, "atan(x)",
         "The term \"atan(x)\" cannot be evaluated: the word \"atan\" is unknown. Did you mean \"arctan\"?"},
        {parameter, "Ax", "The term \"Ax\" cannot be evaluated: the word \"Ax\" is unknown."},
        {wertstelle, "lgx",
         "The term \"lgx\" cannot be evaluated: the word \"lg\" is unknown. Did you mean \"ln(x)/ln(10)\"?"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.stelle.fenster) + " " + f.term);
        rechnen(f.stelle, QString::fromLatin1(f.term), {{2}, 1});
        EXPECT_EQ(meldungen, std::vector<QString>{QString::fromLatin1(f.meldung)});
    }
}

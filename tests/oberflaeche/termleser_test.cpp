// Every window that reads a term from the user reads it through the one
// check (eingabetermLesen, or a reader that asks it), and draws, evaluates
// and sends what the check read. Whatever its evaluator cannot read it refuses, naming the
// word; it never reports a result, or that there is none, for a term it has
// not evaluated. A user constant is either taken as the graph takes it (the
// results are those of the term with the constant's value in its place) or
// named as a constant of which the window knows nothing.
//
// The rows go over the callers of the check as the source has them:
// a file that starts or stops calling it, or calls it more often, fails here
// until its rows say what its windows do.
#include "oberflaeche/allefenster.h"
#include "Fensteranmeldung.h"

#include "analysis/Form10.h"
#include "analysis/Form20.h"
#include "analysis/Form26.h"
#include "analysis/Form27.h"
#include "analysis/Form28.h"
#include "analysis/Form38.h"
#include "analysis/Form55.h"
#include "analysis/Form58.h"
#include "analysis/Form73.h"
#include "analysis/Form81.h"
#include "analysis/Form82.h"
#include "analysis/Form85.h"
#include "analysis/Form86.h"
#include "analysis/Suchfenster.h"
#include "animations/AnimaInt.h"
#include "animations/DQuot.h"
#include "animations/Form57.h"
#include "curves/Form31.h"
#include "curves/Form41.h"
#include "curves/Form44.h"
#include "curves/Form68.h"
#include "curves/Form77.h"
#include "curves/anit.h"
#include "curves/dynamik.h"
#include "sheets/BlattFenster.h"
#include "sheets/BlattZustand.h"
#include "sheets/Plotprozeduren.h"
#include "shell/Fensterregister.h"
#include "shell/ShellZustand.h"
#include "termui/Eingabeleiste.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>

#include <array>
#include <functional>
#include <map>
#include <vector>

using namespace kx;

namespace termleser {

// One way a window reads a term: the window, and what the user types and
// presses, with the term in it ("K" where the constant, its value or the
// unknown letter stands).
struct Termleserart {
    const char* fenster;
    const char* term;
    std::function<void(QWidget*, const QString& term)> rechnen;
};

// What a caller of the check is: the number of its calls, and the
// windows that reach them; or why no window of this program is driven here.
struct Aufrufer {
    int aufrufe;
    std::vector<Termleserart> lesarten;
    const char* ohneFenster = nullptr;
};

template <class T> T* als(QWidget* w) { return qobject_cast<T*>(w); }

QLineEdit* feld(QWidget* w, const char* name)
{
    return w->findChild<QLineEdit*>(QString::fromLatin1(name));
}

// The term typed into the input bar, with the left side the windows expect.
void leiste(const QString& term) { eingabeTextSetzen(QStringLiteral(" y = ") + term); }

const std::map<QString, Aufrufer>& aufrufer()
{
    auto suche = [](const char* fenster) {
        return Termleserart{fenster, "x^3-K*x", [](QWidget* w, const QString&) { als<Suchfenster>(w)->berechnen(); }};
    };
    auto parameter = [](const char* fenster, std::function<void(QWidget*)> los) {
        return Termleserart{fenster, "cos(t)+K", [los](QWidget* w, const QString& t) {
                          eingabeTextSetzen(QStringLiteral(" x(t) = ") + t + QStringLiteral("  y(t) = sin(t)"));
                          los(w);
                      }};
    };
    auto polarkurve = [](const char* fenster, std::function<void(QWidget*)> los) {
        return Termleserart{fenster, "cos(t)+K", [los](QWidget* w, const QString& t) {
                          eingabeTextSetzen(QStringLiteral(" r = ") + t);
                          los(w);
                      }};
    };
    static const std::map<QString, Aufrufer> a{
        {"analysis/Form58.cpp",
         {1,
          {{"Form58", "1/(x-K-0.03)", [](QWidget* w, const QString& t) {
                feld(w, "Text4")->setText(t);
                als<Form58>(w)->berechnen();
            }}}}},
        {"analysis/Form27.cpp",
         {1,
          {{"Form27", "1/x+K", [](QWidget* w, const QString& t) {
                als<Form27>(w)->text4()->setText(t);
                als<Form27>(w)->berechnen();
            }}}}},
        {"analysis/Suchfenster.cpp", {1, {suche("Form23"), suche("Form22"), suche("Form25"), suche("Form13")}}},
        {"analysis/Form85.cpp",
         {1,
          {{"Form85", "K*x+1", [](QWidget* w, const QString&) {
                als<Form85>(w)->text1()->setText(QStringLiteral("2"));
                als<Form85>(w)->berechnen();
            }}}}},
        {"analysis/Form55.cpp",
         {1,
          {{"Form55", "x^2+K", [](QWidget* w, const QString& t) {
                als<Form55>(w)->gleichung()->setText(t);
                als<Form55>(w)->berechnen();
            }}}}},
        {"analysis/Funktionsfenster.cpp",
         {1,
          {{"Form10", "K*x", [](QWidget* w, const QString&) { als<Form10>(w)->graphZeichnen(); }},
           {"Form1", "K*x+1", [](QWidget* w, const QString&) {
                w->findChild<QPushButton*>(QStringLiteral("Command2"))->click();
            }}}}},
        {"analysis/Form82.cpp",
         {5,
          {{"Form82", "x^2-K",
            [](QWidget* w, const QString& t) {
                als<Form82>(w)->text(1)->setText(QStringLiteral("f(x) = ") + t);
                als<Form82>(w)->text(2)->setText(QStringLiteral("g(x) = x"));
                als<Form82>(w)->zeichnen();
            }},
           {"Form82", "x^2-K",
            [](QWidget* w, const QString& t) {
                als<Form82>(w)->text(1)->setText(QStringLiteral("f(x) = x"));
                als<Form82>(w)->text(2)->setText(QStringLiteral("g(x) = ") + t);
                als<Form82>(w)->schnittpunkte();
            }},
           {"Form82", "x^2-K", [](QWidget* w, const QString& t) {
                als<Form82>(w)->text(1)->setText(QStringLiteral("f(x) = ") + t);
                als<Form82>(w)->text(2)->setText(QStringLiteral("g(x) = x"));
                als<Form82>(w)->text(4)->setText(QStringLiteral("0"));
                als<Form82>(w)->text(5)->setText(QStringLiteral("1"));
                als<Form82>(w)->text(6)->setText(QStringLiteral("0,5"));
                als<Form82>(w)->flaeche();
            }}}}},
        {"analysis/Form26.cpp",
         {2,
          {{"Form26", "K*x",
            [](QWidget* w, const QString&) {
                als<Form26>(w)->text(1)->setText(QStringLiteral("0"));
                als<Form26>(w)->text(2)->setText(QStringLiteral("2"));
                als<Form26>(w)->text(3)->setText(QStringLiteral("0,5"));
                als<Form26>(w)->summenBerechnen();
            }},
           {"Form26", "K*x", [](QWidget* w, const QString&) {
                als<Form26>(w)->text(1)->setText(QStringLiteral("0"));
                als<Form26>(w)->text(2)->setText(QStringLiteral("2"));
                als<Form26>(w)->text(3)->setText(QStringLiteral("0,5"));
                als<Form26>(w)->bogenBerechnen();
            }}}}},
        {"analysis/Form28.cpp",
         {1,
          {{"Form28", "x^2+K", [](QWidget* w, const QString& t) {
                als<Form28>(w)->text4(1)->setText(t);
                als<Form28>(w)->text4(0)->setText(QStringLiteral("0"));
                als<Form28>(w)->zeichnen();
            }}}}},
        {"analysis/Form73.cpp",
         {2,
          {{"Form73", "K*x",
            [](QWidget* w, const QString& t) {
                als<Form73>(w)->text(7)->setText(t);
                als<Form73>(w)->zeichnen();
            }},
           {"Form73", "K*x", [](QWidget* w, const QString& t) {
                als<Form73>(w)->text(7)->setText(t);
                als<Form73>(w)->volumen();
            }}}}},
        {"analysis/Form38.cpp",
         {1,
          {{"Form38", "K*x^2", [](QWidget* w, const QString& t) {
                als<Form38>(w)->text(4)->setText(t);
                als<Form38>(w)->text(1)->setText(QStringLiteral("1"));
                als<Form38>(w)->berechnen();
            }}}}},
        {"analysis/Kurzinfo.cpp",
         {1, {{"Form20", "x^2-K", [](QWidget* w, const QString&) { als<Form20>(w)->ok(); }}}}},
        {"analysis/Parameterterm.cpp",
         {3,
          {parameter("Form86", [](QWidget* w) { als<Form86>(w)->berechnen(); }),
           parameter("Form68", [](QWidget* w) { als<Form68>(w)->zeichnen(); }),
           polarkurve("polar", [](QWidget* w) { als<polar>(w)->zeichnen(); }),
           polarkurve("Form81", [](QWidget* w) { als<Form81>(w)->berechnen(); })}}},
        {"curves/Folgen.cpp",
         {1,
          {{"Form31", "K*n+1", [](QWidget* w, const QString&) {
                als<Form31>(w)->text(3)->setText(QStringLiteral("2"));
                als<Form31>(w)->wertBerechnen();
            }}}}},
        {"curves/Form44.cpp",
         {1,
          {{"Form44", "t*x+K", [](QWidget* w, const QString&) {
                als<Form44>(w)->text(7)->setText(QStringLiteral("1"));
                als<Form44>(w)->manuellZeichnen();
            }}}}},
        {"curves/Reglerablehnung.cpp",
         {1,
          {{"dynamik", "a*x+K", [](QWidget* w, const QString&) { als<dynamik>(w)->zeichnen(); }},
           {"anit", "t*x+K", [](QWidget* w, const QString&) { als<anit>(w)->reglerGeaendert(); }},
           {"AnimaInt", "K*x", [](QWidget* w, const QString&) { als<AnimaInt>(w)->UnterteilungZeichnen(4); }},
           {"DQuot", "K*x^2", [](QWidget* w, const QString&) { als<DQuot>(w)->zeichnen(); }}}}},
        {"curves/Form77.cpp",
         {1, {{"Form77", "x^n+K", [](QWidget* w, const QString&) { als<Form77>(w)->zeichnen(); }}}}},
        {"animations/DQuot.cpp",
         {1, {{"DQuot", "K*x^2", [](QWidget* w, const QString&) { als<DQuot>(w)->graphEintragen(); }}}}},
        {"animations/Form57.cpp",
         {1, {{"Form57", "K*x^2", [](QWidget* w, const QString& t) {
                   als<Form57>(w)->text(1)->setText(t);
                   als<Form57>(w)->animation();
               }}}}},
        {"curves/Form41.cpp",
         {1, {{"Form41", "x^2-K", [](QWidget* w, const QString& t) {
                   als<Form41>(w)->text3()->setPlainText(QStringLiteral(" y = ") + t);
                   als<Form41>(w)->text4()->setText(QStringLiteral("3"));
                   als<Form41>(w)->funktionswert();
               }}}}},
        {"graph3d/Hoehenfarbe.cpp",
         {1,
          {},
          "the windows of z = f(x, y), which read the text as typed and compute from the read term "
          "(zweiVariablenTermLesen): the surfaces' own tests drive them"}},
        {"graph3d/Komplexterm.cpp",
         {1,
          {},
          "the windows of complex functions (komplexTermLesen): the tests of tests/complex drive them, as the "
          "complex language reads no \"e^\" of the rows' terms"}},
    };
    return a;
}

// Whatever the window shows after the press: its boxes, lists and labels,
// with the term's own text taken out (the constant's name and its value are
// typed differently), and what reached the sheets and the plot procedures.
QString gezeigt(QWidget* w, const QString& term, const std::array<int, 5>& basis)
{
    QStringList teile;
    for (const QLineEdit* e : w->findChildren<QLineEdit*>())
        teile << e->objectName() + QLatin1Char('=') + e->text();
    for (const QPlainTextEdit* e : w->findChildren<QPlainTextEdit*>())
        teile << e->objectName() + QLatin1Char('=') + e->toPlainText();
    for (const QLabel* l : w->findChildren<QLabel*>())
        teile << l->objectName() + QLatin1Char('=') + l->text();
    const BlattZustand& z = blattZustand();
    for (int s = 1; s <= 4; ++s)
        teile << QStringLiteral("Blatt %1: %2").arg(s).arg(z.blattObjekte.anzahl(s) - basis[size_t(s)]);
    teile << QStringLiteral("Plots: %1").arg(kxtest::plotaufrufe().size());
    QString alles = teile.join(QLatin1Char('\n'));
    alles.replace(term, QStringLiteral("<T>"));
    return alles;
}

// The texts by which a window says it found nothing.
bool nichtsGefunden(const QString& text)
{
    static const QRegularExpression keine(QStringLiteral("keine|nicht gefunden|not found|Error"));
    return keine.match(text).hasMatch();
}

class Termleser : public kxtest::AlleFensterTest {
protected:

    // A fresh sheet 1 with its coordinate system and the window opened
    // afresh for the term, the press done: what it shows, and its messages.
    std::pair<QString, std::vector<QString>> lesen(const Termleserart& l, const QString& term)
    {
        Fensterregister& reg = Fensterregister::instanz();
        reg.schliessen(QString::fromLatin1(l.fenster));
        zuruecksetzen();
        leiste(term);
        meldungen.clear();
        QWidget* w = reg.aktivieren(QString::fromLatin1(l.fenster));
        EXPECT_NE(w, nullptr) << l.fenster;
        if (!w)
            return {};
        // A window that computes as it opens has its say on the press; one
        // that sets the input bar as it opens gets the term again.
        leiste(term);
        meldungen.clear();
        zuruecksetzen();
        l.rechnen(w, term);
        QApplication::processEvents();
        return {gezeigt(w, term, basis), meldungen};
    }

    // Every window on the list, in German and English, is given the text
    // that eingabe makes of its term: each tells one message that passt
    // accepts, and reports and draws nothing.
    void jederLeserLehntAb(const std::function<QString(const QString& term)>& eingabe,
                           const std::function<bool(const QString& meldung)>& passt)
    {
        KoordinatensystemAnlegen(1);
        BlattFenster::oeffnen(1);
        for (int s = 1; s <= 4; ++s)
            basis[size_t(s)] = blattZustand().blattObjekte.anzahl(s);
        for (const char* sprache : {"german", "english"}) {
            kxtest::spracheSetzen(QString::fromLatin1(sprache));
            for (const auto& [datei, a] : aufrufer()) {
                for (const Termleserart& l : a.lesarten) {
                    SCOPED_TRACE(datei.toStdString() + " " + l.fenster + " " + sprache);
                    const auto [gezeigt, m] = lesen(l, eingabe(QString::fromLatin1(l.term)));
                    ASSERT_EQ(m.size(), 1u) << gezeigt.toStdString();
                    EXPECT_TRUE(passt(m[0])) << m[0].toStdString();
                    EXPECT_FALSE(nichtsGefunden(gezeigt)) << gezeigt.toStdString();
                    EXPECT_EQ(blattZustand().blattObjekte.anzahl(1), basis[1]);
                    EXPECT_TRUE(kxtest::plotaufrufe().empty());
                }
            }
        }
        kxtest::spracheSetzen(QStringLiteral("german"));
    }

    // The sheets back to their coordinate systems, no plot recorded.
    void zuruecksetzen()
    {
        BlattObjekte& t = blattZustand().blattObjekte;
        for (int s = 1; s <= 4; ++s)
            if (t.anzahl(s) > basis[size_t(s)])
                t.setzeAnzahl(s, basis[size_t(s)]);
        kxtest::plotaufrufe().clear();
    }

    std::array<int, 5> basis{};
};

} // namespace termleser

using namespace termleser;

TEST(TermleserListe, JederAufruferHatSeineZeilen)
{
    std::map<QString, int> gefunden =
        kxtest::aufrufeInDenQuellen(QRegularExpression(QStringLiteral(R"(\b(eingabetermLesen|eingabetermPruefen)\()")));
    gefunden.erase(QStringLiteral("analysis/Eingabeterm.cpp"));
    std::map<QString, int> erwartet;
    for (const auto& [datei, a] : aufrufer()) {
        erwartet[datei] = a.aufrufe;
        EXPECT_TRUE(!a.lesarten.empty() || a.ohneFenster) << datei.toStdString();
    }
    EXPECT_EQ(gefunden, erwartet) << "a caller of the check came or went: give its windows their rows";
}

// The other door: every file that reads the input bar's text says what it
// does with it. It hands the text (or a box it copies the text into) to a
// reader that asks the check, named here, or it only shows the text; the
// side doors left are named with what they do. A file that starts reading
// the bar fails here until it says which; a reader named here must be
// called in the file, and its own file must ask the check.
TEST(TermleserListe, JederLeserDerEingabezeileHatSeineTuer)
{
    struct Leser {
        std::vector<const char*> tueren; // the readers that ask the check
        const char* sonst = nullptr;     // what else the file does with the text
    };
    const char* box = "copies the bar into its term box, which its press reads";
    static const std::map<QString, Leser> leser{
        {"analysis/Blattknoepfe.cpp", {{}, "the clipboard text beside the picture"}},
        {"analysis/Form1.cpp", {{"termZeichnen"}}},
        {"analysis/Form10.cpp",
         {{"termZeichnen", "AbleitungAnfordern"}, "the caption of a window it opens, the box of Form55"}},
        {"analysis/Form20.cpp", {{"kurzinfoTermLesen"}, "the window title, the report's text and printout"}},
        {"analysis/Form21.cpp", {{"AbleitungAnfordern"}}},
        {"analysis/Form26.cpp", {{"eingabetermLesen"}, box}},
        {"analysis/Form27.cpp", {{"eingabetermLesen"}, box}},
        {"analysis/Form28.cpp", {{"eingabetermLesen"}, box}},
        {"analysis/Form36.cpp", {{"termZeichnen"}, "the label of the result box"}},
        {"analysis/Form38.cpp", {{"eingabetermLesen"}, box}},
        {"analysis/Form45.cpp", {{"termZeichnen", "AbleitungAnfordern"}, "the window title"}},
        {"analysis/Form55.cpp", {{"eingabetermLesen"}, box}},
        {"analysis/Form58.cpp", {{"eingabetermLesen"}, box}},
        {"analysis/Form73.cpp", {{"eingabetermLesen"}, box}},
        {"analysis/Form81.cpp", {{"polartermeLesen"}}},
        {"analysis/Form82.cpp", {{"eingabetermLesen"}, box}},
        {"analysis/Form85.cpp", {{"eingabetermLesen"}}},
        {"analysis/Form86.cpp", {{"parameterpaarLesen"}}},
        {"analysis/Funktionsfenster.cpp", {{"eingabetermLesen"}}},
        {"analysis/Suchfenster.cpp", {{"eingabetermLesen"}}},
        {"animations/AnimaInt.cpp", {{"frameTermLesen"}}},
        {"animations/DQuot.cpp", {{"frameTermLesen", "eingabetermLesen"}}},
        {"animations/Stamm.cpp", {{"stammtermLesen"}, box}},
        {"complex/KomplexFunktionen.cpp", {{"komplexTermLesen"}, box}},
        {"curves/Form31.cpp", {{"folgentermLesen"}}},
        {"curves/Form44.cpp", {{"eingabetermLesen", "AbleitungAnfordern"}}},
        {"curves/Form68.cpp", {{"parameterpaarLesen", "polartermeLesen"}, "\"&y(t)=\" appends its marker"}},
        {"curves/Form77.cpp", {{"eingabetermLesen"}}},
        {"curves/anit.cpp", {{"termLesen"}}},
        {"curves/dynamik.cpp", {{"termLesen"}}},
        {"graph3d/DDGRAF.cpp", {{"zweiVariablenTermLesen"}}},
        {"graph3d/Form78.cpp", {{"zweiVariablenTermLesen"}}},
        {"graph3d/Form80.cpp", {{"zweiVariablenTermLesen"}}},
        {"graph3d/Hoehenbilder.cpp", {{}, "the sheet's caption"}},
        {"graph3d/Modellbauer.cpp",
         {{}, "the wire model's inputs carry the bar's text: the callers of DGRAF read it "
              "(zweiVariablenTermLesen) and hand it the read term, those of DKom read it (komplexTermLesen) and "
              "hand it the read term"}},
        {"termui/Eingabeleiste.cpp", {{}, "the bar itself"}},
        {"termui/Symbolpalette.cpp", {{}, "appends the symbol clicked"}},
    };
    // Each reader and the file where it asks the check.
    static const std::map<QString, QString> tuerIn{
        {"eingabetermLesen", "analysis/Eingabeterm.cpp"},   {"stammtermLesen", "animations/Stamm.cpp"},
        {"termZeichnen", "analysis/Funktionsfenster.cpp"},  {"AbleitungAnfordern", "analysis/Auftragsterm.cpp"},
        {"kurzinfoTermLesen", "analysis/Kurzinfo.cpp"},     {"frameTermLesen", "curves/Reglerablehnung.cpp"},
        {"parameterpaarLesen", "analysis/Parameterterm.cpp"}, {"polartermeLesen", "analysis/Parameterterm.cpp"},
        {"zweiVariablenTermLesen", "graph3d/Hoehenfarbe.cpp"}, {"komplexTermLesen", "graph3d/Komplexterm.cpp"},
        {"folgentermLesen", "curves/Folgen.cpp"},        {"termLesen", "curves/Reglerablehnung.cpp"},
    };
    const std::map<QString, int> gefunden =
        kxtest::aufrufeInDenQuellen(QRegularExpression(QStringLiteral(R"(\beingabeText\(\))")));
    std::map<QString, int> erwartet;
    for (const auto& [datei, l] : leser) {
        SCOPED_TRACE(datei.toStdString());
        erwartet[datei] = gefunden.count(datei) ? gefunden.at(datei) : 0;
        EXPECT_TRUE(!l.tueren.empty() || l.sonst);
        for (const char* tuer : l.tueren) {
            const QString name = QString::fromLatin1(tuer);
            EXPECT_TRUE(kxtest::aufrufeInDenQuellen(QRegularExpression(QStringLiteral(R"(\b%1\()").arg(name)))
                            .count(datei))
                << tuer << " is not called";
            ASSERT_TRUE(tuerIn.count(name)) << tuer;
        }
    }
    EXPECT_EQ(gefunden, erwartet) << "a reader of the input bar came or went: say what it does with the text";
    const std::map<QString, int> pruefer = kxtest::aufrufeInDenQuellen(
        QRegularExpression(QStringLiteral(R"(\b(getipptenTermLesen|eingabetermLesen|eingabetermPruefen)\()")));
    for (const auto& [tuer, datei] : tuerIn)
        EXPECT_TRUE(pruefer.count(datei)) << tuer.toStdString() << ": " << datei.toStdString()
                                          << " does not ask the check";
}

// A window that asks the check keeps the term it read and draws, evaluates
// or sends that: every call of eingabetermLesen gives its result to a
// variable or to its caller, never only a yes or no beside which the window
// uses a text of its own.
TEST(TermleserListe, JederAufruferBehaeltDenGelesenenTerm)
{
    const QRegularExpression verworfen(
        QStringLiteral(R"((?<!= )(?<!return )(?<!std::optional<GelesenerTerm> )\beingabetermLesen\()"));
    std::map<QString, int> gefunden = kxtest::aufrufeInDenQuellen(verworfen);
    EXPECT_TRUE(gefunden.empty()) << [&] {
        std::string s;
        for (const auto& [datei, n] : gefunden)
            s += datei.toStdString() + " ";
        return s;
    }();
}

TEST_F(Termleser, KonstanteOderUnbekannterBuchstabeWirdNieZuKeinemErgebnis)
{
    ShellZustand& sh = shellZustand();
    sh.nutzerNamen[1] = QStringLiteral("k");
    sh.nutzerDefinitionen[1] = QStringLiteral("2");
    KoordinatensystemAnlegen(1);
    BlattFenster::oeffnen(1);
    for (int s = 1; s <= 4; ++s)
        basis[size_t(s)] = blattZustand().blattObjekte.anzahl(s);
    const QString konstante = QString::fromUtf8("\u201Ek\u201C ist eine Konstante; dieses Fenster rechnet ohne "
                                                "Konstanten.");
    for (const auto& [datei, a] : aufrufer()) {
        for (const Termleserart& l : a.lesarten) {
            SCOPED_TRACE(datei.toStdString() + " " + l.fenster);
            const QString vorlage = QString::fromLatin1(l.term);
            QString mitWert = vorlage, mitKonstante = vorlage, unbekannt = vorlage;
            mitWert.replace(QLatin1Char('K'), QStringLiteral("2"));
            mitKonstante.replace(QLatin1Char('K'), QStringLiteral("k"));
            unbekannt.replace(QLatin1Char('K'), QStringLiteral("q"));

            const auto [wert, wertMeldungen] = lesen(l, mitWert);
            if (!wertMeldungen.empty()) {
                ADD_FAILURE() << wertMeldungen[0].toStdString();
                continue;
            }

            // The constant: the value's results, or the constant named.
            const auto [k, kMeldungen] = lesen(l, mitKonstante);
            if (kMeldungen.empty()) {
                EXPECT_EQ(k, wert);
            } else {
                EXPECT_EQ(kMeldungen.size(), 1u);
                EXPECT_TRUE(kMeldungen[0].endsWith(konstante)) << kMeldungen[0].toStdString();
                EXPECT_FALSE(nichtsGefunden(k)) << k.toStdString();
            }

            // An unknown letter: named, and nothing reported for it.
            const auto [q, qMeldungen] = lesen(l, unbekannt);
            EXPECT_EQ(qMeldungen.size(), 1u) << q.toStdString();
            if (!qMeldungen.empty()) {
                EXPECT_TRUE(qMeldungen[0].contains(QString::fromUtf8("Das Wort \u201Eq\u201C ist unbekannt")))
                << qMeldungen[0].toStdString();
            }
            EXPECT_FALSE(nichtsGefunden(q)) << q.toStdString();
            EXPECT_EQ(blattZustand().blattObjekte.anzahl(1), basis[1]);
            EXPECT_TRUE(kxtest::plotaufrufe().empty());
        }
    }
}

// With a user constant e (the physics value 1,602·10^-19), "e^" is the
// exponential in every window that computes without the constants, as with
// no constant defined: "2*e^0" shows there what 2 shows, without a word;
// where a window reads the constants, e^0 is the constant's power 0, 1 as
// well. The control: a lone e ("(2+e*0)") is the user's constant, taken where
// the window reads the constants (what 2 shows) and named where it does not.
// In German and English, with a decimal comma and a point.
TEST_F(Termleser, EineKonstanteEHindertDieExponentialfunktionNicht)
{
    ShellZustand& sh = shellZustand();
    sh.nutzerNamen[1] = QStringLiteral("e");
    sh.nutzerDefinitionen[1] = QStringLiteral("1,602*10^(-19)");
    KoordinatensystemAnlegen(1);
    BlattFenster::oeffnen(1);
    for (int s = 1; s <= 4; ++s)
        basis[size_t(s)] = blattZustand().blattObjekte.anzahl(s);
    kxtest::inJederEinstellung([&] {
        const QString konstante = englischeOberflaeche()
                                      ? QStringLiteral("\"e\" is a constant; this window computes without constants.")
                                      : QString::fromUtf8("\u201Ee\u201C ist eine Konstante; dieses Fenster rechnet ohne "
                                                          "Konstanten.");
        for (const auto& [datei, a] : aufrufer())
            for (const Termleserart& l : a.lesarten) {
                SCOPED_TRACE(datei.toStdString() + " " + l.fenster);
                const QString vorlage = QString::fromLatin1(l.term);
                auto mit = [&](const char* k) {
                    QString t = vorlage;
                    return t.replace(QLatin1Char('K'), QString::fromLatin1(k));
                };
                const auto [wert, wertMeldungen] = lesen(l, mit("2"));
                ASSERT_TRUE(wertMeldungen.empty()) << wertMeldungen[0].toStdString();
                const auto [hoch, hochMeldungen] = lesen(l, mit("2*e^0"));
                EXPECT_TRUE(hochMeldungen.empty()) << hochMeldungen.front().toStdString();
                EXPECT_EQ(hoch, wert);
                const auto [allein, alleinMeldungen] = lesen(l, mit("(2+e*0)"));
                if (alleinMeldungen.empty()) {
                    EXPECT_EQ(allein, wert);
                } else {
                    EXPECT_EQ(alleinMeldungen.size(), 1u);
                    EXPECT_TRUE(alleinMeldungen[0].endsWith(konstante)) << alleinMeldungen[0].toStdString();
                }
            }
    });
}

// In English the constant is named in English, as the unknown word is.
TEST_F(Termleser, KonstanteAufEnglisch)
{
    ShellZustand& sh = shellZustand();
    sh.nutzerNamen[1] = QStringLiteral("k");
    sh.nutzerDefinitionen[1] = QStringLiteral("2");
    kxtest::spracheSetzen(QStringLiteral("english"));
    const Termleserart nullstellen = aufrufer().at(QStringLiteral("analysis/Suchfenster.cpp")).lesarten.front();
    EXPECT_EQ(lesen(nullstellen, QStringLiteral("x^3-k*x")).second,
              std::vector<QString>{QStringLiteral("The term \"x^3-k*x\" cannot be evaluated: \"k\" is a constant; this "
                                                  "window computes without constants.")});
    EXPECT_EQ(lesen(nullstellen, QStringLiteral("x^3-q*x")).second,
              std::vector<QString>{QStringLiteral("The term \"x^3-q*x\" cannot be evaluated: the word \"q\" is unknown.")});
    kxtest::spracheSetzen(QStringLiteral("german"));
}

// Letters that are no word of the window are named as typed wherever a term
// is read, also where the evaluator would read them as codes of its own
// ("lg" as ln arctan, "arsinh" as |arccot sinh|, "k" as tan); words of the
// language written otherwise keep the value.
TEST_F(Termleser, FremderNameWirdGenanntNichtGerechnet)
{
    KoordinatensystemAnlegen(1);
    BlattFenster::oeffnen(1);
    for (int s = 1; s <= 4; ++s)
        basis[size_t(s)] = blattZustand().blattObjekte.anzahl(s);
    const struct {
        const char* k;
        const char* wort;
    } fremd[] = {{"lg(2)", "lg"}, {"ld(2)", "ld"}, {"arsinh(1)", "arsinh"}, {"k", "k"}};
    // The same value 2 in the language's words.
    const char* gleichwertig[] = {"e^0*2", "(sinh(0)+2)", "(arcsin(0)+ln1+2)"};
    for (const auto& [datei, a] : aufrufer()) {
        for (const Termleserart& l : a.lesarten) {
            SCOPED_TRACE(datei.toStdString() + " " + l.fenster);
            const QString vorlage = QString::fromLatin1(l.term);
            QString mitWert = vorlage;
            mitWert.replace(QLatin1Char('K'), QStringLiteral("2"));
            const auto [wert, wertMeldungen] = lesen(l, mitWert);
            ASSERT_TRUE(wertMeldungen.empty()) << wertMeldungen[0].toStdString();
            for (const char* g : gleichwertig) {
                QString term = vorlage;
                term.replace(QLatin1Char('K'), QString::fromLatin1(g));
                SCOPED_TRACE(g);
                const auto [gezeigt, m] = lesen(l, term);
                EXPECT_TRUE(m.empty()) << m.front().toStdString();
                EXPECT_EQ(gezeigt, wert);
            }
            for (const auto& f : fremd) {
                QString term = vorlage;
                term.replace(QLatin1Char('K'), QString::fromLatin1(f.k));
                SCOPED_TRACE(f.k);
                const auto [gezeigt, m] = lesen(l, term);
                const QString genannt = QString::fromUtf8("Das Wort \u201E%1\u201C ist unbekannt").arg(f.wort);
                EXPECT_EQ(m.size(), 1u) << gezeigt.toStdString();
                if (!m.empty()) {
                    EXPECT_TRUE(m[0].contains(genannt)) << m[0].toStdString();
                }
                EXPECT_FALSE(nichtsGefunden(gezeigt)) << gezeigt.toStdString();
                EXPECT_EQ(blattZustand().blattObjekte.anzahl(1), basis[1]);
                EXPECT_TRUE(kxtest::plotaufrufe().empty());
            }
        }
    }
}

// A number typed with a blank that parts no thousands is refused by every
// window that reads a term, naming the number as typed, as the input bar's
// "f(x)" refuses it: no window reads the text without its blanks ("2 1/2"
// is no 21/2), and none reports or draws anything for it.
TEST_F(Termleser, ZahlMitLeerzeichenWieGetipptGenannt)
{
    jederLeserLehntAb(
        [](QString term) { return term.replace(QLatin1Char('K'), QStringLiteral("2 1/2")); },
        [](const QString& meldung) {
            return meldung.contains(englischeOberflaeche()
                                        ? QStringLiteral("the blank in the number \"2 1/2\" does not separate thousands")
                                        : QString::fromUtf8("Das Leerzeichen in der Zahl \u201E2 1/2\u201C trennt keine "
                                                            "Tausender"));
        });
}

// An equation typed after the bar's " y = " (or into a term box) holds a
// second "=": every window names that "=", quoting the text as typed, and
// never the word before it; nothing is reported or drawn for it.
TEST_F(Termleser, ZweitesGleichWirdGenannt)
{
    jederLeserLehntAb(
        [](QString term) { return QStringLiteral("y = y = ") + term.replace(QLatin1Char('K'), QStringLiteral("2")); },
        [](const QString& meldung) {
            const bool en = englischeOberflaeche();
            return meldung.startsWith(en ? QStringLiteral("The input line \"") : QString::fromUtf8("Die Eingabezeile \u201E"))
                   && meldung.contains(en ? QStringLiteral("contains \"=\" twice")
                                          : QString::fromUtf8("enth\u00E4lt \u201E=\u201C zweimal"));
        });
}

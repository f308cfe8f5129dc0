// The windows that refuse numbers which would take more steps than the
// shared bound: each refusal names a box of its own window, as the window
// labels it, and leaves the window's results empty and the sheet as it was.
#include "curves/kurven_testhilfe.h"

#include "algebra/AlgebraFenster.h"
#include "algebra/Form12.h"
#include "algebra/Form60.h"
#include "analysis/Form45.h"
#include "analysis/Form26.h"
#include "analysis/Form28.h"
#include "analysis/Form58.h"
#include "analysis/Form73.h"
#include "analysis/Form81.h"
#include "analysis/Form82.h"
#include "analysis/Form86.h"
#include "analysis/Suchfenster.h"
#include "analysis/Werkzeugflaechen.h"
#include "curves/Form31.h"
#include "curves/Form44.h"
#include "curves/Form68.h"
#include "curves/Form77.h"
#include "graph3d/Graph3dFenster.h"
#include "graph3d/ZweiVariablenFenster.h"
#include "render/Zeichenlauf.h"
#include "sheets/BlattZustand.h"
#include "shell/Fensterregister.h"
#include "shell/Zahlfeld.h"
#include "termui/Eingabeleiste.h"

#include <QGroupBox>
#include <QLabel>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>

#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <vector>

using namespace kx;

namespace schrittablehnung {

// The labels of a window's boxes as the user reads them: label texts and
// frame titles without "&", "=", ":" and the blanks of the layout.
QStringList feldnamen(const QWidget* fenster)
{
    QStringList namen;
    auto aufnehmen = [&](QString t) {
        t.remove(QLatin1Char('&'));
        t = t.simplified();
        while (t.endsWith(QLatin1Char('=')) || t.endsWith(QLatin1Char(':')))
            t = t.chopped(1).trimmed();
        if (!t.isEmpty())
            namen << t;
    };
    for (const QLabel* l : fenster->findChildren<QLabel*>())
        aufnehmen(l->text());
    for (const QGroupBox* g : fenster->findChildren<QGroupBox*>())
        aufnehmen(g->title());
    return namen;
}

// The labels the message names, each as a word of its own.
QStringList genannt(const QString& meldung, const QStringList& namen)
{
    QStringList treffer;
    for (const QString& n : namen) {
        const QRegularExpression wort(QStringLiteral("(^|[^\\w])") + QRegularExpression::escape(n)
                                      + QStringLiteral("($|[^\\w])"));
        if (wort.match(meldung).hasMatch())
            treffer << n;
    }
    return treffer;
}

class Schrittablehnung : public kxtest::KurvenTest {
protected:
    void SetUp() override
    {
        KurvenTest::SetUp();
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        graph3dFensterEintragen();
        graph3dArtenEintragen();
        algebraFensterEintragen();
    }
    void TearDown() override
    {
        QLocale::setDefault(QLocale(QLocale::C));
        KurvenTest::TearDown();
    }
    QWidget* laden(const char* name) { return Fensterregister::instanz().aktivieren(QString::fromLatin1(name)); }
};

// One row: the window, the kind of count it refuses, what the user types
// and clicks to bring it to refuse, where the window answers when not in a
// message box, and whether its result boxes are empty afterwards.
struct Fall {
    const char* fenster;
    Schrittmass mass;
    std::function<void(QWidget*)> ablehnen;
    std::function<QString(QWidget*)> liste; // empty: the message box
    std::function<bool(QWidget*)> leer;
    std::function<QString()> meldung = {}; // the very text, where one is due
    // The answer stands in the window's result box, as a result box gives
    // it ("nicht definiert"), in place of a message box naming a box.
    bool imErgebnisfeld = false;
};

template <class T> T* als(QWidget* w) { return qobject_cast<T*>(w); }

TEST_F(Schrittablehnung, JedeAblehnungNenntEinFeldIhresFensters)
{
    auto suchen = [](int feld, const char* text) {
        return [feld, text](QWidget* w) {
            als<Suchfenster>(w)->text(feld)->setText(QString::fromLatin1(text));
            als<Suchfenster>(w)->berechnen();
        };
    };
    auto suchlisteLeer = [](QWidget* w) { return als<Suchfenster>(w)->liste().isEmpty(); };
    auto ohneErgebnis = [](QWidget*) { return true; };
    auto zerlegung = [] { return Fensterregister::instanz().offenAls<Form60>(QStringLiteral("Form60")); };
    const std::vector<Fall> faelle = {
        // A series summed up to n = 10^9: the window has no interval and no step.
        {"Form31", Schrittmass::Glieder,
         [](QWidget* w) {
             eingabeTextSetzen(QStringLiteral(" y = 1/n^2"));
             als<Form31>(w)->text(3)->setText(QStringLiteral("1e9"));
             als<Form31>(w)->command(2)->click();
         },
         {}, [](QWidget* w) { return als<Form31>(w)->text(4)->text().isEmpty(); }},
        {"Form31", Schrittmass::Glieder,
         [](QWidget* w) {
             eingabeTextSetzen(QStringLiteral(" y = 1/n^2"));
             als<Form31>(w)->text(2)->setText(QStringLiteral("20000"));
             als<Form31>(w)->command(5)->click();
         },
         {}, ohneErgebnis},
        {"Form23", Schrittmass::Intervall, suchen(4, "0,00001"), {}, suchlisteLeer},
        // Extrema and inflection points are searched in steps of their own.
        {"Form22", Schrittmass::Bereich, suchen(3, "1e7"), {}, suchlisteLeer},
        {"Form25", Schrittmass::Bereich, suchen(2, "-1e7"), {}, suchlisteLeer},
        {"Form81", Schrittmass::Anzahl,
         [](QWidget* w) {
             als<Form81>(w)->text(3)->setText(QStringLiteral("2000000"));
             als<Form81>(w)->berechnen();
         },
         {}, [](QWidget* w) { return als<Form81>(w)->text(4)->text().isEmpty(); }},
        {"Form86", Schrittmass::Intervall,
         [](QWidget* w) {
             eingabeTextSetzen(QStringLiteral(" x(t) = cos(t)  y(t) = sin(t)"));
             als<Form86>(w)->text(3)->setText(QStringLiteral("0,000001"));
             als<Form86>(w)->berechnen();
         },
         {}, [](QWidget* w) { return als<Form86>(w)->text(4)->text().isEmpty(); }},
        // The pole search and the equation answer in their listings.
        {"Form58", Schrittmass::Bereich,
         [](QWidget* w) {
             als<Form58>(w)->text(2)->setText(QStringLiteral("200000"));
             als<Form58>(w)->berechnen();
         },
         [](QWidget* w) { return als<Form58>(w)->liste(); }, ohneErgebnis},
        {"Form12", Schrittmass::Intervall,
         [](QWidget* w) {
             als<Form12>(w)->text(1)->setText(QStringLiteral("x^2 = 4"));
             als<Form12>(w)->text(5)->setText(QStringLiteral("0,00001"));
             als<Form12>(w)->berechnen();
         },
         [](QWidget* w) { return als<Form12>(w)->liste(); },
         [](QWidget* w) { return !als<Form12>(w)->liste().contains(QStringLiteral("x =")); }},
        {"DDGRAF", Schrittmass::Intervall,
         [](QWidget* w) {
             eingabeTextSetzen(QStringLiteral("z = x*y"));
             als<ZweiVariablenFenster>(w)->text(3)->setText(QStringLiteral("0,0000001"));
             als<ZweiVariablenFenster>(w)->command(5)->click();
         },
         {}, ohneErgebnis},
        {"Form78", Schrittmass::Bereich,
         [](QWidget* w) {
             eingabeTextSetzen(QStringLiteral("z = x*y"));
             als<ZweiVariablenFenster>(w)->text(9)->setText(QStringLiteral("1e20"));
             als<ZweiVariablenFenster>(w)->command(5)->click();
         },
         {}, ohneErgebnis},
        // Factorising modulo 37 at degree 8, from the polynomial window.
        {"Form45", Schrittmass::Restklassen,
         [zerlegung](QWidget* w) {
             auto* p = als<Form45>(w);
             p->text(14)->setText(QStringLiteral("8"));
             const char* c[] = {"1", "0", "0", "0", "0", "0", "0", "4", "1"};
             for (int n = 0; n < 9; ++n)
                 p->text(4 + n)->setText(QString::fromLatin1(c[n]));
             p->command(3)->click();
             ASSERT_NE(zerlegung(), nullptr);
             zerlegung()->text2()->setText(QStringLiteral("37"));
             zerlegung()->text3()->clear();
             zerlegung()->command(1)->click();
         },
         [zerlegung](QWidget*) { return zerlegung()->text3()->toPlainText().trimmed(); },
         [zerlegung](QWidget*) { return !zerlegung()->text3()->toPlainText().contains(QStringLiteral("mod")); }},
    };
    // The number boxes of the solid of revolution, the integral and the two
    // functions: 0, -1, a number beyond the range and one beyond the bound,
    // each in the boxes where it cannot be used.
    auto tippen = [](auto* fenster, int feld, const char* text, auto aktion) {
        fenster->text(feld)->setText(QString::fromUtf8(text));
        (fenster->*aktion)();
    };
    auto zuGross = [](const char* feld) { return [feld] { return zahlZuGrossText(QString::fromLatin1(feld)); }; };
    // A window that reads its boxes whole names a text beyond the numbers
    // as no number.
    auto keineZahl = [](const char* feld, const char* text) {
        return [feld, text] { return feldzahlLesen(QString::fromLatin1(feld), QString::fromLatin1(text)).meldung(); };
    };
    auto grenzen = [](const char* feld) {
        return [feld] { return zahlGrenzenText(QString::fromLatin1(feld), 1, 1000); };
    };
    auto schritt = [] { return schrittweiteText(QStringLiteral("Step"), true); };
    const struct {
        int feld;
        const char* text;
        std::function<QString()> meldung;
    } rotation[] = {{3, "0", grenzen("Grafen")},        {3, "-1", grenzen("Grafen")},
                    {3, "1E999", keineZahl("Grafen", "1E999")},   {3, "2000", grenzen("Grafen")},
                    {6, "0", grenzen("Ellipsen")},      {6, "-5", grenzen("Ellipsen")},
                    {6, "1E999", keineZahl("Ellipsen", "1E999")}, {6, "1001", grenzen("Ellipsen")},
                    {1, "1E999", keineZahl("Xmin", "1E999")},     {5, "1E999", keineZahl("fimax", "1E999")}};
    std::vector<Fall> zahlfelder;
    for (const auto& r : rotation) {
        zahlfelder.push_back({"Form73", Schrittmass::Anzahl,
                              [=](QWidget* w) { tippen(als<Form73>(w), r.feld, r.text, &Form73::zeichnen); },
                              {}, ohneErgebnis, r.meldung});
        // The volume reads Xmin, Xmax and Ellipsen.
        if (r.feld == 1 || r.feld == 6)
            zahlfelder.push_back({"Form73", Schrittmass::Anzahl,
                                  [=](QWidget* w) { tippen(als<Form73>(w), r.feld, r.text, &Form73::volumen); }, {},
                                  [](QWidget* w) { return als<Form73>(w)->text(8)->text().isEmpty(); }, r.meldung});
    }
    const struct {
        int feld;
        const char* text;
        std::function<QString()> meldung;
    } intervall[] = {{3, "0", schritt},
                     {3, "-1", schritt},
                     {3, "1E999", keineZahl("Step", "1E999")},
                     {3, "0,0000001", {}},
                     {1, "1E999", keineZahl("Xmin", "1E999")},
                     {2, "-1E999", keineZahl("Xmax", "-1E999")}};
    for (const auto& r : intervall) {
        for (auto aktion : {&Form26::summenBerechnen, &Form26::trapezBerechnen, &Form26::bogenBerechnen})
            zahlfelder.push_back({"Form26", Schrittmass::Intervall,
                                  [=](QWidget* w) { tippen(als<Form26>(w), r.feld, r.text, aktion); }, {},
                                  ohneErgebnis, r.meldung});
        // The window of two functions has its interval and step in Text4
        // to Text6, labelled "xmin", "xmax" and "Step".
        std::function<QString()> klein = r.meldung;
        if (r.feld != 3)
            klein = keineZahl(r.feld == 1 ? "xmin" : "xmax", r.text);
        for (auto aktion : {&Form82::schnittpunkte, &Form82::flaeche})
            zahlfelder.push_back({"Form82", Schrittmass::Intervall,
                                  [=](QWidget* w) { tippen(als<Form82>(w), r.feld + 3, r.text, aktion); }, {},
                                  [](QWidget* w) { return als<Form82>(w)->text3()->toPlainText().isEmpty(); },
                                  klein});
    }
    // The windows of a term in n or t: a step of 0, a step leading away
    // from the end, a number beyond the range in each box, and a member
    // without a value. Each answer names its box once, without a beep.
    auto reihe = [](int feld, const char* text) {
        return [feld, text](QWidget* w) {
            eingabeTextSetzen(QStringLiteral(" f(x,n) = x^n/n!"));
            als<Form77>(w)->text(feld)->setText(QString::fromLatin1(text));
            als<Form77>(w)->command(2)->click();
        };
    };
    auto schar = [](int feld, const char* text, int knopf) {
        return [=](QWidget* w) {
            eingabeTextSetzen(QStringLiteral(" y = t*x"));
            als<Form44>(w)->text(feld)->setText(QString::fromLatin1(text));
            als<Form44>(w)->command(knopf)->click();
        };
    };
    auto folge = [](const char* term, int feld, const char* text, int knopf) {
        return [=](QWidget* w) {
            eingabeTextSetzen(QString::fromLatin1(term));
            als<Form31>(w)->text(4)->setText(QStringLiteral("7"));
            als<Form31>(w)->text(feld)->setText(QString::fromLatin1(text));
            als<Form31>(w)->command(knopf)->click();
        };
    };
    auto kurve = [](const char* eingabe, int feld, const char* text) {
        return [=](QWidget* w) {
            eingabeTextSetzen(QString::fromLatin1(eingabe));
            als<Parameterfenster>(w)->text(feld)->setText(QString::fromLatin1(text));
            als<Parameterfenster>(w)->zeichnen();
        };
    };
    auto schrittNull = [](const char* feld) {
        return [feld] { return schrittweiteText(QString::fromLatin1(feld), false); };
    };
    auto richtung = [](const char* schritt, const char* von, const char* bis) {
        return [=] {
            return schrittRichtungText(QString::fromLatin1(schritt), QString::fromLatin1(von), QString::fromLatin1(bis));
        };
    };
    auto ergebnisbox = [](QWidget* w) { return als<Form31>(w)->text(4)->text(); };
    auto ohneWert = [](QWidget* w) { return als<Form31>(w)->text(4)->text().isEmpty(); };
    auto reiheLeer = [](QWidget* w) { return als<Form77>(w)->kombi2()->count() == 0; };
    auto scharLeer = [](QWidget* w) { return als<Form44>(w)->kombi2()->count() == 0; };
    const std::vector<Fall> variablenfenster = {
        {"Form77", Schrittmass::Intervall, reihe(6, "0"), {}, reiheLeer, schrittNull("Schritt s")},
        {"Form77", Schrittmass::Intervall, reihe(6, "-1"), {}, reiheLeer, richtung("Schritt s", "Anfang n", "Ende n")},
        {"Form77", Schrittmass::Intervall, reihe(4, "1E999"), {}, reiheLeer, zuGross("Anfang n")},
        {"Form77", Schrittmass::Intervall, reihe(5, "1E999"), {}, reiheLeer, zuGross("Ende n")},
        {"Form77", Schrittmass::Intervall, reihe(6, "1E999"), {}, reiheLeer, zuGross("Schritt s")},
        {"Form44", Schrittmass::Intervall, schar(6, "0", 1), {}, scharLeer, schrittNull("Schritt s")},
        {"Form44", Schrittmass::Intervall, schar(6, "-1", 1), {}, scharLeer, richtung("Schritt s", "Anfang t", "Ende t")},
        {"Form44", Schrittmass::Intervall, schar(4, "1E999", 1), {}, scharLeer, zuGross("Anfang t")},
        {"Form44", Schrittmass::Intervall, schar(5, "1E999", 1), {}, scharLeer, zuGross("Ende t")},
        {"Form44", Schrittmass::Intervall, schar(6, "-1E999", 1), {}, scharLeer, zuGross("Schritt s")},
        {"Form44", Schrittmass::Intervall, schar(6, "0", 2), {}, ohneErgebnis, schrittNull("Schritt s")},
        {"Form44", Schrittmass::Intervall, schar(7, "1E999", 2), {}, ohneErgebnis, zuGross("t")},
        {"Form68", Schrittmass::Intervall, kurve(" x(t) = cos(t)  y(t) = sin(t)", 3, "1E999"), {}, ohneErgebnis,
         zuGross("tstep")},
        {"Form68", Schrittmass::Intervall, kurve(" x(t) = cos(t)  y(t) = sin(t)", 1, "-1E999"), {}, ohneErgebnis,
         zuGross("tmin")},
        {"polar", Schrittmass::Intervall, kurve(" r = 2", 3, "1E999"), {}, ohneErgebnis, zuGross("tstep")},
        {"polar", Schrittmass::Intervall, kurve(" r = 2", 2, "1E999"), {}, ohneErgebnis, zuGross("tmax")},
        {"Form31", Schrittmass::Glieder, folge(" y = 1/n", 3, "1E999", 3), {}, ohneWert, zuGross("n")},
        {"Form31", Schrittmass::Glieder, folge(" y = 1/n", 2, "1E999", 4), {}, ohneErgebnis, zuGross("nmax")},
        {"Form31", Schrittmass::Glieder, folge(" y = 1/n", 1, "-1E999", 2), {}, ohneWert, zuGross("nmin")},
        {"Form31", Schrittmass::Glieder, folge(" y = 1/n", 3, "0", 3), ergebnisbox, ohneErgebnis,
         nichtDefiniertText, true},
        {"Form31", Schrittmass::Glieder, folge(" y = ln(n)", 3, "0", 3), ergebnisbox, ohneErgebnis,
         nichtDefiniertText, true},
        {"Form31", Schrittmass::Glieder, folge(" y = 2^n", 3, "1100", 3), ergebnisbox, ohneErgebnis,
         zahlenbereichText, true},
        {"Form31", Schrittmass::Glieder, folge(" y = 1/(n-2)", 3, "5", 2), ergebnisbox, ohneErgebnis,
         nichtDefiniertText, true},
    };
    std::vector<Fall> alle = faelle;
    alle.insert(alle.end(), zahlfelder.begin(), zahlfelder.end());
    alle.insert(alle.end(), variablenfenster.begin(), variablenfenster.end());

    std::set<Schrittmass> gesehen;
    for (const char* sprache : {"german", "english"}) {
        kxtest::spracheSetzen(QString::fromLatin1(sprache));
        for (size_t n = 0; n < alle.size(); ++n) {
            const Fall& f = alle[n];
            SCOPED_TRACE(std::string(f.fenster) + " " + sprache + " row " + std::to_string(n));
            eingabeTextSetzen(QStringLiteral(" y = x^3-3x"));
            QWidget* w = laden(f.fenster);
            ASSERT_NE(w, nullptr);
            const int eintraege = anzahl(1);
            const int piepserVorher = piepser;
            meldungen.clear();
            f.ablehnen(w);
            // The window whose boxes the message may name: "Z/p" for the
            // factorisation, else the window itself.
            QWidget* fenster = f.mass == Schrittmass::Restklassen ? zerlegung() : w;
            ASSERT_NE(fenster, nullptr);
            QString meldung;
            if (f.liste) {
                meldung = f.liste(w);
                EXPECT_TRUE(meldungen.empty());
            } else {
                ASSERT_EQ(meldungen.size(), 1u);
                meldung = meldungen[0];
            }
            EXPECT_NE(meldung, zuVieleSchritteText());
            if (f.meldung) {
                EXPECT_EQ(meldung, f.meldung());
            }
            if (!f.imErgebnisfeld) {
                EXPECT_FALSE(genannt(meldung, feldnamen(fenster)).isEmpty())
                    << meldung.toStdString() << "\n" << feldnamen(fenster).join(QStringLiteral(" | ")).toStdString();
            }
            EXPECT_EQ(piepser, piepserVorher) << meldung.toStdString();
            EXPECT_TRUE(f.leer(w)) << meldung.toStdString();
            EXPECT_EQ(anzahl(1), eintraege);
            gesehen.insert(f.mass);
            for (const char* offen : {"Form60", f.fenster})
                Fensterregister::instanz().schliessen(QString::fromLatin1(offen));
        }
    }
    kxtest::spracheSetzen(QStringLiteral("german"));
    // Every kind of count a window refuses by has a window here.
    for (Schrittmass m : alleSchrittmasse)
        EXPECT_TRUE(gesehen.count(m)) << int(m);
}

// The drawings that wait between their steps (the callers of
// Zeichenlauf::warten with a pause the user types): a pause beyond a day is
// refused naming the box "Pause", and nothing is entered or drawn.
TEST_F(Schrittablehnung, PauseUeberEinenTagWirdAbgelehnt)
{
    const struct {
        const char* fenster;
        std::function<QLineEdit*(QWidget*)> pause;
        std::function<void(QWidget*)> zeichnen;
    } faelle[] = {
        {"Form31", [](QWidget* w) { return als<Form31>(w)->text(5); },
         [](QWidget* w) { als<Form31>(w)->command(4)->click(); }},
        {"Form31", [](QWidget* w) { return als<Form31>(w)->text(5); },
         [](QWidget* w) { als<Form31>(w)->command(5)->click(); }},
        {"Form28", [](QWidget* w) { return als<Form28>(w)->text4(0); }, [](QWidget* w) { als<Form28>(w)->zeichnen(); }},
    };
    for (const char* sprache : {"german", "english"}) {
        kxtest::spracheSetzen(QString::fromLatin1(sprache));
        for (const auto& f : faelle)
            for (const char* pause : {"86401", "1E999", "100000,5"}) {
                SCOPED_TRACE(std::string(f.fenster) + " " + sprache + " " + pause);
                eingabeTextSetzen(QStringLiteral(" y = 1/n"));
                QWidget* w = laden(f.fenster);
                ASSERT_NE(w, nullptr);
                if (std::string_view(f.fenster) == "Form28")
                    als<Form28>(w)->text4(1)->setText(QStringLiteral("x^2"));
                f.pause(w)->setText(QString::fromLatin1(pause));
                const int eintraege = anzahl(1);
                meldungen.clear();
                f.zeichnen(w);
                ASSERT_EQ(meldungen.size(), 1u);
                // The hull window reads its boxes whole: a pause beyond the
                // numbers is no number to it.
                if (std::string_view(f.fenster) == "Form28" && std::string_view(pause) == "1E999")
                    EXPECT_EQ(meldungen[0], feldzahlLesen(QStringLiteral("Pause"), QString::fromLatin1(pause)).meldung());
                else
                    EXPECT_EQ(meldungen[0], pauseZuLangText());
                EXPECT_EQ(genannt(meldungen[0], feldnamen(w)), QStringList{QStringLiteral("Pause")});
                EXPECT_EQ(anzahl(1), eintraege);
                EXPECT_FALSE(zeichnungLaeuft());
                Fensterregister::instanz().schliessen(QString::fromLatin1(f.fenster));
            }
    }
    kxtest::spracheSetzen(QStringLiteral("german"));
}

// What each kind says, in both languages: the boxes handed over and the most
// the window takes, where it counts.
TEST(Schrittmeldung, JedeArtNenntDieFelderUndDieGrenze)
{
    kxtest::LocaleWahl de(kxtest::deutsch());
    for (const char* sprache : {"german", "english"}) {
        kxtest::spracheSetzen(QString::fromLatin1(sprache));
        std::set<QString> texte;
        for (Schrittmass m : alleSchrittmasse) {
            const QString t = zuVieleSchritteText(m, QStringLiteral("Kasten7"), 4321);
            EXPECT_TRUE(t.contains(QStringLiteral("Kasten7"))) << t.toStdString();
            if (m == Schrittmass::Glieder || m == Schrittmass::Anzahl || m == Schrittmass::Restklassen) {
                EXPECT_TRUE(t.contains(QStringLiteral("4.321"))) << t.toStdString();
            }
            EXPECT_NE(t, zuVieleSchritteText());
            texte.insert(t);
        }
        EXPECT_EQ(texte.size(), std::size(alleSchrittmasse)) << sprache;
    }
    kxtest::spracheSetzen(QStringLiteral("german"));
}

// A count in a German sentence is grouped as German groups it, also where
// the program's locale groups otherwise; an English sentence follows the
// locale. So are the bounds of a count box.
TEST(Schrittmeldung, DeutscherSatzGruppiertDeutsch)
{
    const struct {
        QLocale locale;
        const char* englisch;
    } faelle[] = {{QLocale(QLocale::English, QLocale::UnitedStates), "1,000,000"},
                  {QLocale(QLocale::C), "1000000"},
                  {kxtest::deutsch(), "1.000.000"}};
    for (const auto& f : faelle) {
        kxtest::LocaleWahl wahl(f.locale);
        SCOPED_TRACE(f.locale.name().toStdString());
        kxtest::spracheSetzen(QStringLiteral("german"));
        EXPECT_EQ(zuVieleSchritteText(Schrittmass::Glieder, QStringLiteral("n"), 1000000),
                  QString::fromUtf8("n ist zu groß: höchstens 1.000.000 Glieder."));
        EXPECT_EQ(zahlGrenzenText(QStringLiteral("Grafen"), 1, 1000),
                  QString::fromUtf8("Die Zahl im Feld \u201EGrafen\u201C muss zwischen 1 und 1.000 liegen."));
        kxtest::spracheSetzen(QStringLiteral("english"));
        EXPECT_EQ(zuVieleSchritteText(Schrittmass::Glieder, QStringLiteral("n"), 1000000),
                  QStringLiteral("n is too large: at most %1 terms.").arg(QLatin1String(f.englisch)));
    }
    kxtest::spracheSetzen(QStringLiteral("german"));
}

} // namespace schrittablehnung

// The windows that refuse numbers which would take more steps than the
// shared bound: each refusal names a box of its own window, as the window
// labels it, and leaves the window's results empty and the sheet as it was.
#include "curves/kurven_testhilfe.h"

#include "algebra/AlgebraFenster.h"
#include "algebra/Form12.h"
#include "algebra/Form60.h"
#include "analysis/Form45.h"
#include "analysis/Form58.h"
#include "analysis/Form81.h"
#include "analysis/Form86.h"
#include "analysis/Suchfenster.h"
#include "curves/Form31.h"
#include "graph3d/Graph3dFenster.h"
#include "graph3d/ZweiVariablenFenster.h"
#include "sheets/BlattZustand.h"
#include "shell/Fensterregister.h"
#include "termui/Eingabeleiste.h"

#include <QGroupBox>
#include <QLabel>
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
// frame titles without "&", "=" and ":".
QStringList feldnamen(const QWidget* fenster)
{
    QStringList namen;
    auto aufnehmen = [&](QString t) {
        t.remove(QLatin1Char('&'));
        t = t.trimmed();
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
    std::set<Schrittmass> gesehen;
    for (const char* sprache : {"german", "english"}) {
        shellZustand().sprache = QString::fromLatin1(sprache);
        for (const Fall& f : faelle) {
            SCOPED_TRACE(std::string(f.fenster) + " " + sprache);
            eingabeTextSetzen(QStringLiteral(" y = x^3-3x"));
            QWidget* w = laden(f.fenster);
            ASSERT_NE(w, nullptr);
            const int eintraege = anzahl(1);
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
            EXPECT_FALSE(genannt(meldung, feldnamen(fenster)).isEmpty())
                << meldung.toStdString() << "\n" << feldnamen(fenster).join(QStringLiteral(" | ")).toStdString();
            EXPECT_TRUE(f.leer(w)) << meldung.toStdString();
            EXPECT_EQ(anzahl(1), eintraege);
            gesehen.insert(f.mass);
            for (const char* offen : {"Form60", f.fenster})
                Fensterregister::instanz().schliessen(QString::fromLatin1(offen));
        }
    }
    shellZustand().sprache = QStringLiteral("german");
    // Every kind of count a window refuses by has a window here.
    for (Schrittmass m : alleSchrittmasse)
        EXPECT_TRUE(gesehen.count(m)) << int(m);
}

// What each kind says, in both languages: the boxes handed over and the most
// the window takes, where it counts.
TEST(Schrittmeldung, JedeArtNenntDieFelderUndDieGrenze)
{
    kxtest::LocaleWahl de(kxtest::deutsch());
    for (const char* sprache : {"german", "english"}) {
        shellZustand().sprache = QString::fromLatin1(sprache);
        std::set<QString> texte;
        for (Schrittmass m : alleSchrittmasse) {
            const QString t = zuVieleSchritteText(m, QStringLiteral("Kasten7"), 4321);
            EXPECT_TRUE(t.contains(QStringLiteral("Kasten7"))) << t.toStdString();
            if (m == Schrittmass::Glieder || m == Schrittmass::Anzahl || m == Schrittmass::Restklassen)
                EXPECT_TRUE(t.contains(QStringLiteral("4.321"))) << t.toStdString();
            EXPECT_NE(t, zuVieleSchritteText());
            texte.insert(t);
        }
        EXPECT_EQ(texte.size(), std::size(alleSchrittmasse)) << sprache;
    }
    shellZustand().sprache = QStringLiteral("german");
}

} // namespace schrittablehnung

// The number boxes of the sheet dialogs, driven as a user does: the copies
// to print, the line width and font size of the drawing tools, the limits of
// the size dialog. Each box is read whole, under German and C number
// settings alike: a number, a fraction or a constant term of the language
// does what that number typed out does; any other text is refused in a
// message naming the box, in German and English, and nothing is printed,
// drawn or changed.
#include "blatt_testhilfe.h"
#include "druck_testhilfe.h"
#include "testhilfe.h"

#include "sheets/Form39.h"
#include "sheets/Form61.h"
#include "sheets/Form67.h"
#include "sheets/Form70.h"
#include "sheets/Plotprozeduren.h"
#include "render/Ausgabeziele.h"
#include "sheets/BlattNeuZeichnen.h"
#include "sheets/Druckauftrag.h"
#include "shell/Rueckfrage.h"
#include "shell/Zahlfeld.h"

#include <QApplication>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QMouseEvent>

#include <cmath>
#include <functional>
#include <memory>

using namespace kx;

namespace {

// One box of one dialog: what a user does with it, and what came of it (the
// jobs printed, the record drawn, the limits taken) together with every
// message shown.
struct Blattzahlfeld {
    const char* name;  // for the trace
    const char* feld;  // the box's name in the messages
    std::function<QLineEdit*()> box;
    std::function<QString()> ausfuehren;
};

class BlattZahlfelder : public kxtest::BlattTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        BlattTest::SetUp();
        QLocale::setDefault(QLocale(QString::fromLatin1(GetParam())));
        Artregister::instanz().zuruecksetzen();
        ASSERT_NE(Form59::laden(), nullptr);
        setzeNachrichtenersatz([this](QMessageBox& box) {
            meldungen << box.text();
            return QMessageBox::Ok;
        });
        // Sheet 1 open with one record that prints a line.
        Artregister::instanz().eintragen(Objektart::FX, modusDrucker, [](const Wiedergabe&) {
            if (Canvas* c = zielCanvas(ziel::drucker))
                c->linie({380, 240}, {410, 240}, Qt::black);
        });
        KoordinatensystemAnlegen(1);
        BlattObjekte& t = blattZustand().blattObjekte;
        const int k = t.anzahl(1) + 1;
        t.setzeAnzahl(1, k);
        t.setzen(1, k, 2, Objektart::FX);
    }
    void TearDown() override
    {
        setzeNachrichtenersatz({});
        QLocale::setDefault(QLocale(QLocale::C));
        kxtest::spracheSetzen(QStringLiteral("german"));
        Artregister::instanz().zuruecksetzen();
        BlattTest::TearDown();
    }

    static Form39* druckdialog()
    {
        return qobject_cast<Form39*>(Fensterregister::instanz().zeigen(QStringLiteral("Form39")));
    }
    static Form61* seite()
    {
        return qobject_cast<Form61*>(Fensterregister::instanz().zeigen(QStringLiteral("Form61")));
    }
    static Form67* werkzeug()
    {
        return qobject_cast<Form67*>(Fensterregister::instanz().zeigen(QStringLiteral("Form67")));
    }

    // A straight line drawn on sheet 1 with the real mouse; the width its
    // record holds, or "-" when no record was made.
    static QString strich()
    {
        BlattFenster* f = BlattFenster::offen(1);
        BlattObjekte& t = blattZustand().blattObjekte;
        const int vorher = t.anzahl(1);
        auto maus = [f](QEvent::Type typ, Qt::MouseButtons gehalten, QPointF p) {
            const QPointF g = f->bild1()->nachGeraet(p);
            QMouseEvent e(typ, g, f->bild1()->mapToGlobal(g), typ == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                          gehalten, Qt::NoModifier);
            QApplication::sendEvent(f->bild1(), &e);
        };
        maus(QEvent::MouseButtonPress, Qt::LeftButton, {200, 100});
        maus(QEvent::MouseMove, Qt::LeftButton, {300, 100});
        maus(QEvent::MouseButtonRelease, Qt::NoButton, {300, 100});
        return t.anzahl(1) > vorher ? QString::number(t.feld(1, t.anzahl(1), 9).zahl(), 'g', 17) : QStringLiteral("-");
    }

    std::vector<Blattzahlfeld> felder()
    {
        auto druck = [](const std::function<void()>& drucken) {
            // The messages, the print's among them, are the fixture's.
            kxtest::Druckprotokoll p;
            drucken();
            return QStringLiteral("%1 ").arg(p.jobs().size());
        };
        auto grenzen = []() {
            auto d = qobject_cast<Form70*>(Fensterregister::instanz().zeigen(QStringLiteral("Form70")));
            const bool ok = d->uebernehmen();
            const ShellZustand& sh = shellZustand();
            return QStringLiteral("%1 %2 %3 %4 %5")
                .arg(ok)
                .arg(sh.zoomGrenzeX)
                .arg(sh.zoomGrenzeY)
                .arg(sh.verschiebungGrenzeX)
                .arg(sh.verschiebungGrenzeY);
        };
        // The other boxes of the size dialog hold its standard values.
        auto form70 = [](int i) {
            return [i] {
                auto d = qobject_cast<Form70*>(Fensterregister::instanz().zeigen(QStringLiteral("Form70")));
                d->standard();
                return d->text(i);
            };
        };
        return {
            {"Form39", "Kopien", [] { return druckdialog()->text1(); },
             [druck] { return druck([] { druckdialog()->drucken(); }); }},
            {"Form61", "Anzahl", [] { return seite()->text2(); }, [druck] { return druck([] { seite()->drucken(); }); }},
            {"Form67", "Strichst\u00E4rke", [] { return werkzeug()->text1(); },
             [] {
                 werkzeug()->werkzeugWaehlen(QStringLiteral("GERADE"));
                 return strich();
             }},
            {"Form70", "Zoom x-Achse", form70(1), grenzen},
            {"Form70", "Verschiebung y-Achse", form70(4), grenzen},
        };
    }

    QString nachEingabe(const Blattzahlfeld& f, const QString& text)
    {
        meldungen.clear();
        f.box()->setText(text);
        return f.ausfuehren() + QStringLiteral(" | ") + meldungen.join(QLatin1Char('/'));
    }

    QStringList meldungen;
};

std::string blattspur(const Blattzahlfeld& f)
{
    return std::string(f.name) + " " + f.feld;
}

} // namespace

TEST_P(BlattZahlfelder, KonstanteTermeUndZahlenSindIhrWert)
{
    const struct {
        const char* text;
        double wert;
    } faelle[] = {{"pi/2", 3.14159 / 2},      {"2pi", 2 * 3.14159}, {"1/2", 0.5},  {"-1/3", -1.0 / 3},
                  {"sqr(2)", std::sqrt(2.0)}, {"2,5", 2.5},         {"1E3", 1000}, {" 3 ", 3},
                  {"6/2", 3}};
    for (const Blattzahlfeld& f : felder()) {
        SCOPED_TRACE(blattspur(f));
        EXPECT_EQ(zahlfeldName(f.box()), QString::fromUtf8(f.feld));
        for (const auto& c : faelle) {
            SCOPED_TRACE(c.text);
            const QString ausgeschrieben = nachEingabe(f, QString::number(c.wert, 'g', 17));
            EXPECT_EQ(nachEingabe(f, QString::fromUtf8(c.text)), ausgeschrieben);
        }
    }
    // The copies: 6/2 prints three pages, the width 2,5 is recorded whole.
    EXPECT_TRUE(nachEingabe(felder()[0], QStringLiteral("6/2")).startsWith(QStringLiteral("3 ")));
    EXPECT_EQ(nachEingabe(felder()[2], QStringLiteral("2,5")), QStringLiteral("2.5 | "));
}

TEST_P(BlattZahlfelder, KeineZahlWirdMitDemFeldAbgelehnt)
{
    for (const Blattzahlfeld& f : felder()) {
        SCOPED_TRACE(blattspur(f));
        const QString feld = QString::fromUtf8(f.feld);
        for (const char* text : {"3x", "pi x", "1/0", "abc", "3 St\u00FCck"}) {
            SCOPED_TRACE(text);
            const QString ergebnis = nachEingabe(f, QString::fromUtf8(text));
            // Nothing printed, drawn or taken: the outcome of the box is
            // the message alone.
            EXPECT_TRUE(ergebnis.startsWith(QStringLiteral("0  | ")) || ergebnis.startsWith(QStringLiteral("- | "))
                        || ergebnis.startsWith(QStringLiteral("0 200 200 100 100 | ")))
                << ergebnis.toStdString();
            EXPECT_EQ(meldungen, QStringList{QString::fromUtf8("%1: \u201E%2\u201C ist keine Zahl.")
                                                 .arg(feld, QString::fromUtf8(text))});
        }
        meldungen.clear();
        f.box()->clear();
        f.ausfuehren();
        EXPECT_EQ(meldungen, QStringList{feld + QStringLiteral(": Bitte geben Sie eine Zahl ein.")});
        kxtest::spracheSetzen(QStringLiteral("english"));
        nachEingabe(f, QStringLiteral(" pi x "));
        EXPECT_EQ(meldungen, QStringList{feld + QStringLiteral(": \"pi x\" is not a number.")});
        kxtest::spracheSetzen(QStringLiteral("german"));
    }
}

INSTANTIATE_TEST_SUITE_P(Zahleinstellungen, BlattZahlfelder, ::testing::Values("C", "de_DE"));

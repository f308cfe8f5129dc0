#pragma once
// Every window of the program registered, the settings of the default
// profile, numbers shown with German settings, and (on request) sheet 1 open
// with its coordinate system: the program as a user finds it after the
// start. The interface language is German again after each test.
//
// Beside it, the table of window drivers: each way a window takes a typed
// term, as a user gives it one. A driver says which window (its name in the
// window registry) and which of its buttons, the window's variables, how a
// term is typed into it, how the button is pressed and where the window
// shows what it made of the term (a value in a box, a picture on sheet 1,
// the wire model in the 3D graph window). treiben() runs one driver and
// reads what the window shows; a test that goes over every window that
// takes a term iterates over fenstertreiber():
//
//     for (const kxtest::Fenstertreiber& t : kxtest::fenstertreiber()) {
//         const QString v(QLatin1Char(t.variablen[0]));
//         const kxtest::Zeichnung z = kxtest::treiben(t, v + QStringLiteral("^2"));
//         EXPECT_TRUE(z.gezeichnet) << t.fenster << "." << t.knopf;
//     }
//
// A driver types the term with the left side its window expects (" y = ",
// " r(t) = ", ...); the term itself is typed as it stands.
#include "curves/kurven_testhilfe.h"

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
#include "graph3d/DreiD.h"
#include "graph3d/Form78.h"
#include "render/Renderterm.h"
#include "sheets/BlattFenster.h"
#include "sheets/BlattZustand.h"
#include "sheets/Plotprozeduren.h"
#include "shell/Fensterregister.h"
#include "shell/Profil.h"
#include "shell/ShellZustand.h"
#include "termui/Eingabeleiste.h"
#include "testhilfe.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QLocale>
#include <QSpinBox>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace kxtest {

class AlleFensterTest : public KurvenTest {
protected:
    void SetUp() override
    {
        KurvenTest::SetUp();
        kx::standardProfilSetzen();
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        kx::alleFensterEintragen();
    }
    void TearDown() override
    {
        QLocale::setDefault(QLocale(QLocale::C));
        kxtest::spracheSetzen(QStringLiteral("german"));
        KurvenTest::TearDown();
    }
    static void blattEinsOeffnen()
    {
        kx::KoordinatensystemAnlegen(1);
        kx::BlattFenster::oeffnen(1);
    }
};

// Where a window shows what it made of a term.
enum class Anzeige {
    Wert,       // a value in a box of the window
    Blatt,      // a picture on sheet 1 (the sheet ticked in the sheet panel)
    Drahtmodell // the wire model in the 3D graph window
};

// One way a window takes a typed term.
struct Fenstertreiber {
    const char* fenster;   // the window's name in the window registry
    const char* knopf;     // the window's member its button calls (graphZeichnen, ok, ...)
    // The window's variables; the first is the one it is about (the point
    // of a value, the parameter of a family), the others it draws over.
    const char* variablen;
    // The values the driver gives the window's own boxes unless a test
    // gives others: the point of a value window (a complex one as real and
    // imaginary part), the parameter of a family (a, b, c, d in "dynamik").
    std::vector<double> stelle;
    // Types the term and fills the window's boxes with the values.
    std::function<void(QWidget*, const QString& term, const std::vector<double>& werte)> tippen;
    // Presses the button; when it returns, the window shows what it made.
    std::function<void(QWidget*)> druecken;
    Anzeige anzeige;
    // Anzeige::Wert: the text of the box with the value.
    std::function<QString(QWidget*)> wert = {};
    // A window that draws without a record of its own (the frame of
    // "dynamik"): the term it draws. Else the terms are those of the
    // records the press added to sheet 1.
    std::function<std::string(QWidget*)> eigenerTerm = {};
    // Where the picture is a graph y = f(x): the value at x of the graph
    // that the term of its record draws, for the values of the boxes.
    std::function<double(const std::string& term, const std::vector<double>& werte, double x)> kurve = {};
};

// What a window shows after a driver's press.
struct Zeichnung {
    // Whether anything is shown: a value in the box, something new on
    // sheet 1's picture (a graph wholly beside the sheet is nothing), a
    // wire model in the 3D graph window.
    bool gezeichnet = false;
    QString wert;                   // Anzeige::Wert: the box's text
    std::vector<std::string> terme; // the drawn records' terms as they hold them (a curve's x(t), then its y(t))
    QImage bild;                    // sheet 1's picture or the 3D graph window's
    std::vector<double> werte;      // the values the boxes were given
};

// Whether two presses show the same: the same value, the same picture. The
// records' terms are not compared: they keep the spelling of the term as
// typed ("SINX" beside "SIN(X)").
inline bool gleichGezeigt(const Zeichnung& a, const Zeichnung& b)
{
    return a.gezeichnet == b.gezeichnet && a.wert == b.wert && a.bild == b.bild;
}

namespace treiberhilfe {

template <class T> T* fenster(QWidget* w) { return qobject_cast<T*>(w); }

inline QString zahl(double v) { return QLocale().toString(v, 'g', 15); }

inline void leiste(const QString& links, const QString& term) { kx::eingabeTextSetzen(links + term); }

// The range of a family's parameter from v to v in steps of 1 (Text4 to
// Text6): the one member at v.
template <class T> void vonBisEins(T* w, double v)
{
    w->text(4)->setText(zahl(v));
    w->text(5)->setText(zahl(v));
    w->text(6)->setText(QStringLiteral("1"));
}

// The value of the graph whose record holds term at x.
inline double graphwert(const std::string& term, const std::vector<double>&, double x)
{
    return kx::Renderterm(term).wert(x);
}

} // namespace treiberhilfe

inline const std::vector<Fenstertreiber>& fenstertreiber()
{
    using namespace treiberhilfe;
    using namespace kx;
    auto dreiDOk = [](QWidget* w) { fenster<DDGRAF>(w)->ok(); };
    auto komplexLeiste = [](QWidget*, const QString& t, const std::vector<double>&) {
        leiste(QStringLiteral(" z = "), t);
    };
    static const std::vector<Fenstertreiber> treiber{
        {"Form10", "graphZeichnen", "x", {},
         [](QWidget*, const QString& t, const std::vector<double>&) { leiste(QStringLiteral(" y = "), t); },
         // The graph drawn as the program draws it, not handed to the
         // tests' recorders.
         [](QWidget* w) {
             const Plotprozeduren vorher = Form10::aktivePlotprozeduren();
             Form10::setzePlotprozeduren(Form10::standardPlotprozeduren());
             fenster<Form10>(w)->graphZeichnen();
             Form10::setzePlotprozeduren(vorher);
         },
         Anzeige::Blatt, {}, {}, graphwert},
        {"Form85", "berechnen", "x", {0.5},
         [](QWidget* w, const QString& t, const std::vector<double>& v) {
             leiste(QStringLiteral(" y = "), t);
             w->findChild<QSpinBox*>(QStringLiteral("UpDown1"))->setValue(8);
             fenster<Form85>(w)->text1()->setText(zahl(v.at(0)));
         },
         [](QWidget* w) { fenster<Form85>(w)->berechnen(); }, Anzeige::Wert,
         [](QWidget* w) { return fenster<Form85>(w)->text2()->text(); }},
        {"Form31", "wertBerechnen", "n", {2},
         [](QWidget* w, const QString& t, const std::vector<double>& v) {
             leiste(QStringLiteral(" y = "), t);
             fenster<Form31>(w)->text(3)->setText(zahl(v.at(0)));
         },
         [](QWidget* w) { fenster<Form31>(w)->wertBerechnen(); }, Anzeige::Wert,
         [](QWidget* w) { return fenster<Form31>(w)->text(4)->text(); }},
        // The one curve of n from n to n.
        {"Form77", "zeichnen", "nx", {1},
         [](QWidget* w, const QString& t, const std::vector<double>& v) {
             leiste(QStringLiteral(" f(x,n) = "), t);
             vonBisEins(fenster<Form77>(w), v.at(0));
         },
         [](QWidget* w) { fenster<Form77>(w)->zeichnen(); }, Anzeige::Blatt, {}, {},
         [](const std::string& term, const std::vector<double>& v, double x) {
             const std::optional<GelesenerTerm> g = reihenTermLesen(term);
             const std::optional<std::string> t = g ? reihenTerm(*g, v.at(0)) : std::nullopt;
             return t ? Renderterm(*t).wert(x) : std::nan("");
         }},
        // The one graph of the typed t.
        {"Form44", "manuellZeichnen", "tx", {1},
         [](QWidget* w, const QString& t, const std::vector<double>& v) {
             leiste(QStringLiteral(" y = "), t);
             fenster<Form44>(w)->text(7)->setText(zahl(v.at(0)));
         },
         [](QWidget* w) { fenster<Form44>(w)->manuellZeichnen(); }, Anzeige::Blatt, {}, {}, graphwert},
        // The family from t to t.
        {"Form44", "automatischZeichnen", "tx", {1},
         [](QWidget* w, const QString& t, const std::vector<double>& v) {
             leiste(QStringLiteral(" y = "), t);
             vonBisEins(fenster<Form44>(w), v.at(0));
         },
         [](QWidget* w) { fenster<Form44>(w)->automatischZeichnen(); }, Anzeige::Blatt, {}, {}, graphwert},
        // "Parameter": a, b, c, d from their boxes (start = end fixes the
        // value); the frame is drawn over the sheet without a record.
        {"dynamik", "zeichnen", "abcdx", {1, 1, 1, 1},
         [](QWidget* w, const QString& t, const std::vector<double>& v) {
             for (size_t i = 0; i < 4; ++i) {
                 const QString z = zahl(i < v.size() ? v[i] : 0);
                 fenster<dynamik>(w)->text(int(2 * i + 1))->setText(z);
                 fenster<dynamik>(w)->text(int(2 * i + 2))->setText(z);
             }
             leiste(QStringLiteral(" y = "), t);
         },
         [](QWidget* w) { fenster<dynamik>(w)->zeichnen(); }, Anzeige::Blatt, {},
         [](QWidget* w) { return fenster<dynamik>(w)->term(); }, graphwert},
        {"Form68", "zeichnen", "t", {},
         [](QWidget*, const QString& t, const std::vector<double>&) {
             leiste(QStringLiteral(" x(t) = "), t + QStringLiteral("  y(t) = t"));
         },
         [](QWidget* w) { fenster<Form68>(w)->zeichnen(); }, Anzeige::Blatt},
        {"polar", "zeichnen", "t", {},
         [](QWidget*, const QString& t, const std::vector<double>&) { leiste(QStringLiteral(" r(t) = "), t); },
         [](QWidget* w) { fenster<polar>(w)->zeichnen(); }, Anzeige::Blatt},
        {"wertkomplex", "berechnen", "z", {0.5, 1},
         [](QWidget* w, const QString& t, const std::vector<double>& v) {
             fenster<wertkomplex>(w)->text(5)->setText(QStringLiteral(" z = ") + t);
             fenster<wertkomplex>(w)->text(1)->setText(zahl(v.at(0)));
             fenster<wertkomplex>(w)->text(2)->setText(zahl(v.at(1)));
         },
         [](QWidget* w) { fenster<wertkomplex>(w)->berechnen(); }, Anzeige::Wert,
         [](QWidget* w) { return fenster<wertkomplex>(w)->text(6)->text(); }},
        {"funkomplex", "ok", "z", {}, komplexLeiste, [](QWidget* w) { fenster<Form78>(w)->ok(); }, Anzeige::Blatt},
        {"Dkomplex", "ok", "z", {}, komplexLeiste, dreiDOk, Anzeige::Blatt},
        {"Dkomplex", "drahtmodell", "z", {}, komplexLeiste,
         [](QWidget* w) {
             fenster<DDGRAF>(w)->drahtmodell();
             Fensterregister::instanz().aktivieren(QStringLiteral("DreiD"));
             warteBis([] { return blattZustand().modus == QLatin1String("LEER"); });
         },
         Anzeige::Drahtmodell},
        {"DDGRAF", "ok", "yx", {},
         [](QWidget*, const QString& t, const std::vector<double>&) { leiste(QStringLiteral(" z(x,y) = "), t); },
         dreiDOk, Anzeige::Blatt},
    };
    return treiber;
}

// The driver of the window by name, and by the member its button calls
// where the window has several; fails the test when there is none.
inline const Fenstertreiber& fenstertreiber(const char* fenster, const char* knopf = nullptr)
{
    for (const Fenstertreiber& t : fenstertreiber())
        if (QLatin1String(t.fenster) == QLatin1String(fenster) && (!knopf || QLatin1String(t.knopf) == QLatin1String(knopf)))
            return t;
    ADD_FAILURE() << "no driver of " << fenster << " " << (knopf ? knopf : "");
    return fenstertreiber().front();
}

// The window closed and opened afresh, sheet 1 started afresh with its
// coordinate system (the 3D graph window closed), the term typed with the
// values in the boxes (the driver's stelle when none are given) and the
// button pressed: what the window shows.
inline Zeichnung treiben(const Fenstertreiber& t, const QString& term, std::vector<double> werte = {})
{
    using namespace kx;
    Fensterregister& reg = Fensterregister::instanz();
    if (werte.empty())
        werte = t.stelle;
    Zeichnung z;
    z.werte = werte;
    reg.schliessen(QString::fromLatin1(t.fenster));
    reg.schliessen(QStringLiteral("DreiD"));
    QApplication::processEvents();
    KoordinatensystemAnlegen(1);
    BlattFenster* blatt = BlattFenster::oeffnen(1);
    QWidget* w = reg.aktivieren(QString::fromLatin1(t.fenster));
    EXPECT_NE(w, nullptr) << t.fenster;
    if (!w || !blatt)
        return z;
    QApplication::processEvents();
    const QImage vorher = blatt->canvas()->bild();
    const int saetze = blattZustand().blattObjekte.anzahl(1);
    t.tippen(w, term, werte);
    t.druecken(w);
    QApplication::processEvents();
    switch (t.anzeige) {
    case Anzeige::Wert:
        z.wert = t.wert(w);
        z.gezeichnet = !z.wert.trimmed().isEmpty();
        break;
    case Anzeige::Blatt: {
        z.bild = blatt->canvas()->bild();
        z.gezeichnet = z.bild != vorher;
        if (t.eigenerTerm) {
            if (z.gezeichnet)
                z.terme.push_back(t.eigenerTerm(w));
            break;
        }
        const BlattObjekte& o = blattZustand().blattObjekte;
        for (int k = saetze + 1; k <= o.anzahl(1); ++k) {
            z.terme.push_back(toCp1252(o.feld(1, k, 3).text()));
            if (o.art(1, k) == Objektart::PARA)
                z.terme.push_back(toCp1252(o.feld(1, k, 19).text()));
        }
        break;
    }
    case Anzeige::Drahtmodell:
        if (DreiD* d = reg.offenAls<DreiD>(QStringLiteral("DreiD"))) {
            z.bild = d->canvas()->bild();
            QImage leer = z.bild;
            leer.fill(z.bild.isNull() ? 0u : z.bild.pixel(0, 0));
            z.gezeichnet = d->motor().modell().anzahlStrecken() > 0 && z.bild != leer;
        }
        break;
    }
    return z;
}

} // namespace kxtest

// Every window and renderer that takes a slope from a difference quotient,
// driven as a user drives it, over one table of points: the slope each shows
// and draws, or its refusal, and the pole named only where the function
// grows without bound within the step.
#include "curves/kurven_testhilfe.h"
#include "common/Zahlschrift.h"

#include "analysis/Form28.h"
#include "analysis/Form38.h"
#include "animations/AnimationsFenster.h"
#include "animations/Animationslauf.h"
#include "animations/DQuot.h"
#include "animations/Form57.h"
#include "render/Ausgabeziele.h"
#include "render/Canvas.h"
#include "render/Tangenten.h"
#include "sheets/Plotprozeduren.h"
#include "shell/ShellZustand.h"
#include "termui/Eingabeleiste.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QScrollBar>

#include <cmath>
#include <functional>
#include <limits>
#include <set>
#include <string>

using namespace kx;

namespace {

constexpr double keinWert = std::numeric_limits<double>::quiet_NaN();

// A point of a graph as the table gives it.
struct Anstiegsfall {
    const char* term;          // in x, as typed after "y = "
    double x0;
    std::function<double(double)> f; // the same function, for the quotient expected
    double wahr;               // the slope at x0, to 1 %; NaN where the quotient is far off it
                               // (a vertical tangent, a pole close by), but steep and rising
    double pol;                // a pole near x0, NaN where none is
    const char* tangente38;    // what "Tangente/Normale" shows, nullptr: not checked here
};

// What a place shows for a point: the slope, or the pole named, or neither.
struct StellenAnzeige {
    double anstieg = keinWert;
    bool pol = false;
    bool gezeichnet = false;
    std::string text; // the text shown, for the trace
};

// A place that takes a slope from a difference quotient: its name, the step
// its quotient spans at x0, and how the user gets its answer for a point.
struct Anstiegsstelle {
    const char* name;
    const char* datei; // under src/
    double schritt;
    std::function<StellenAnzeige(const Anstiegsfall&)> zeigen;
};

double deutscheZahl(const QString& text)
{
    bool ok = false;
    const double v = QLocale(QLocale::German).toDouble(text.trimmed(), &ok);
    return ok ? v : keinWert;
}

class AnstiegAllerStellen : public kxtest::KurvenTest {
protected:
    void SetUp() override
    {
        KurvenTest::SetUp();
        animationsFensterEintragen();
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        shellZustand().farbeAbleitung1 = {200, 0, 100};
    }
    void TearDown() override
    {
        renderZustand().ziele.abmelden(2);
        QLocale::setDefault(QLocale::c());
        KurvenTest::TearDown();
    }

    // Sheet 2 open and ticked, drawing onto a recording canvas from now on.
    void blatt2Aufzeichnen()
    {
        tafel->setzeAngehakt(2, true);
        KoordinatensystemAnlegen(2);
        aufzeichnung.leeren();
        renderZustand().ziele.anmelden(2, &aufzeichnung);
    }

    std::vector<Anstiegsstelle> stellen();

    AufzeichnungsCanvas aufzeichnung;
};

std::vector<Anstiegsstelle> AnstiegAllerStellen::stellen()
{
    const QString pol = QString::fromUtf8("nicht definiert (Polstelle in der Nähe)");
    auto zahlText = [](double x) { return QString::number(x, 'f', 10).replace(QLatin1Char('.'), QLatin1Char(',')); };
    std::vector<Anstiegsstelle> s;

    s.push_back({"Tangente/Normale", "analysis/Form38.cpp", 0.0001, [=, this](const Anstiegsfall& f) {
                     auto* w = oeffnen<Form38>("Form38");
                     w->text(4)->setText(QStringLiteral(" y = ") + QString::fromLatin1(f.term));
                     w->text(1)->setText(zahlText(f.x0));
                     const int vorher = anzahl(1);
                     w->berechnen();
                     const QString t = ergebnisLesen(w->text(2));
                     StellenAnzeige a;
                     a.text = t.toStdString() + " / " + ergebnisLesen(w->text(3)).toStdString();
                     a.pol = t == pol && ergebnisLesen(w->text(3)) == pol;
                     if (t.startsWith(QStringLiteral("y = ")))
                         a.anstieg = deutscheZahl(t.mid(4, t.indexOf(QLatin1Char('x')) - 4));
                     a.gezeichnet = anzahl(1) > vorher;
                     return a;
                 }});
    s.push_back({"Hülle", "render/Tangenten.cpp", 0.00001, [=, this](const Anstiegsfall& f) {
                     auto* w = oeffnen<Form28>("Form28");
                     w->text4(1)->setText(QStringLiteral(" y = ") + QString::fromLatin1(f.term));
                     w->text(1)->setText(zahlText(f.x0));
                     w->text(2)->setText(zahlText(f.x0));
                     w->text(3)->setText(QStringLiteral("1"));
                     w->text4(0)->setText(QStringLiteral("0"));
                     w->text(5)->clear();
                     aufzeichnung.leeren();
                     w->zeichnen();
                     const QString t = ergebnisLesen(w->text(5));
                     StellenAnzeige a;
                     a.text = t.toStdString();
                     a.pol = t == pol;
                     a.anstieg = deutscheZahl(t);
                     a.gezeichnet = !aufzeichnung.nur(AufzeichnungsCanvas::Art::Linie).empty();
                     return a;
                 }});
    s.push_back({"tangent record", "render/Tangenten.cpp", 0.000001, [this](const Anstiegsfall& f) {
                     aufzeichnung.leeren();
                     const Tangentenwerte t = TangenteZeichnen(f.term, 1, 1, 0, 0, 0, 0, f.x0, 2, 0, 0, 255);
                     StellenAnzeige a;
                     a.pol = t.polnaehe;
                     if (t.definiert)
                         a.anstieg = t.anstieg;
                     a.gezeichnet = aufzeichnung.nur(AufzeichnungsCanvas::Art::Linie).size() == 2;
                     a.text = std::to_string(t.anstieg);
                     return a;
                 }});
    s.push_back({"Differentialq.", "animations/DQuot.cpp", 0.0001, [=, this](const Anstiegsfall& f) {
                     // The slider at its left end: h = 0,0001.
                     auto* w = oeffnen<DQuot>("DQuot");
                     eingabeTextSetzen(QStringLiteral("y = ") + QString::fromLatin1(f.term));
                     w->text(3)->setText(zahlText(f.x0));
                     w->hscroll1()->setValue(1);
                     w->hscroll1()->setValue(0);
                     const QString t = ergebnisLesen(w->label(9));
                     StellenAnzeige a;
                     a.text = t.toStdString();
                     a.pol = t == pol;
                     a.anstieg = deutscheZahl(t);
                     a.gezeichnet = w->letzterRahmen().definiert;
                     return a;
                 }});
    s.push_back({"Animation: Ableitung", "animations/Form57.cpp", 0.001, [](const Anstiegsfall& f) {
                     // The function shifted so that the run's x at step k is
                     // its x0, exactly.
                     constexpr int k = 121;
                     const double c = -8.1 + k * (1.0 / 15);
                     QString verschoben = QString::fromLatin1(f.term);
                     verschoben.replace(QLatin1Char('x'), QStringLiteral("(x-(%1)+(%2))")
                                                              .arg(QString::number(c, 'g', 17))
                                                              .arg(QString::number(f.x0, 'f', 10)));
                     Form57 w;
                     w.text(1)->setText(QStringLiteral("y = ") + verschoben);
                     w.text(2)->setText(QStringLiteral("0"));
                     const QColor farbe = shellZustand().farbeAbleitung1.farbe();
                     const double f0 = f.f(f.x0), m = (f.f(f.x0 + 0.001) - f0) / 0.001;
                     StellenAnzeige a;
                     w.setzeSchrittBeobachter([&](int schritt) {
                         if (schritt != k)
                             return;
                         // The tangent is drawn on the picture shown only, over
                         // a copy of the buffer.
                         a.gezeichnet = w.bild1()->bild() != w.bild3()->bild();
                         // The animation names no reason: without a slope it
                         // draws no tangent.
                         a.pol = !a.gezeichnet;
                         // Its slope: the line passes two units above f(x0)
                         // where it is steep, one unit right of x0 where not.
                         const double dx = std::abs(m) >= 2 ? 2 / std::abs(m) : 1;
                         const QPointF p(380 + 30 * (c + dx), 240 - 30 * (f0 + m * dx));
                         for (int px = -2; px <= 1; ++px)
                             for (int py = -1; py <= 1; ++py) {
                                 const QPointF q = p + QPointF(px, py);
                                 if (w.bild3()->pixelLesen(q) == farbe && w.bild1()->pixelLesen(q) != farbe)
                                     a.anstieg = m;
                             }
                         a.text = "tangent through (" + std::to_string(p.x()) + ", " + std::to_string(p.y()) +
                                  (std::isnan(a.anstieg) ? ") missed" : ")");
                     });
                     w.show();
                     w.animation();
                     kxtest::warteAufEreignis([&] { return !w.lauf()->laeuft(); });
                     return a;
                 }});
    return s;
}

} // namespace

TEST_F(AnstiegAllerStellen, SteigungOderEinWahrerGrund)
{
    auto tangens = [](double x) { return std::tan(x); };
    const double halbpi = std::acos(-1.0) / 2;
    const Anstiegsfall faelle[] = {
        // The plainest cases a book uses.
        {"x^2", 1, [](double x) { return x * x; }, 2, keinWert, "y = 2,0x-1,0"},
        {"3*x-1", 0.5, [](double x) { return 3 * x - 1; }, 3, keinWert, "y = 3,0x-1,0"},
        {"tan(x)", 1, tangens, 1 + std::tan(1.0) * std::tan(1.0), keinWert, nullptr},
        // Vertical tangents: no pole, the quotient of the step.
        {"sqr(x)", 0, [](double x) { return std::sqrt(x); }, keinWert, keinWert, "y = 100,0x+0,0"},
        {"sqr(4-x^2)", -2, [](double x) { return std::sqrt(4 - x * x); }, keinWert, keinWert, nullptr},
        {"x^(1/3)", 0, [](double x) { return std::cbrt(x); }, keinWert, keinWert, nullptr},
        // Poles 0,0000963 and 0,00005 to the right, the second with one
        // sign on both sides.
        {"tan(x)", 1.5707, tangens, keinWert, halbpi, nullptr},
        {"1/x^2", -0.00005, [](double x) { return 1 / (x * x); }, keinWert, 0, nullptr},
    };
    blatt2Aufzeichnen();
    for (const Anstiegsstelle& stelle : stellen()) {
        for (const Anstiegsfall& f : faelle) {
            const StellenAnzeige a = stelle.zeigen(f);
            SCOPED_TRACE(std::string(stelle.name) + ": " + f.term + " at " + std::to_string(f.x0) + " shows " +
                         a.text);
            const bool polImSchritt = f.pol > f.x0 && f.pol < f.x0 + stelle.schritt;
            if (polImSchritt) {
                EXPECT_TRUE(a.pol);
                EXPECT_FALSE(a.gezeichnet);
                continue;
            }
            EXPECT_FALSE(a.pol);
            EXPECT_TRUE(a.gezeichnet);
            // The quotient over the place's step on both sides where they
            // give one slope, else forward, or backward where only that one
            // settles, to what the place shows.
            const double h = stelle.schritt;
            const double q = (f.f(f.x0 + h) - f.f(f.x0)) / h, qr = (f.f(f.x0) - f.f(f.x0 - h)) / h,
                         qz = (f.f(f.x0 + h) - f.f(f.x0 - h)) / (2 * h);
            auto nahe = [&a](double quotient) {
                return std::abs(a.anstieg - quotient) <= 0.05 + 1e-6 * std::abs(quotient);
            };
            EXPECT_TRUE(nahe(q) || nahe(qr) || nahe(qz)) << a.anstieg << " for " << q << ", " << qr << " or " << qz;
            if (!std::isnan(f.wahr))
                EXPECT_NEAR(a.anstieg, f.wahr, 0.01 * std::max(1.0, std::abs(f.wahr)));
            else
                EXPECT_GT(a.anstieg, 10);
            if (f.tangente38 && std::string(stelle.name) == "Tangente/Normale") {
                EXPECT_EQ(a.text.substr(0, a.text.find(" / ")), f.tangente38);
            }
        }
    }
    EXPECT_TRUE(meldungen.empty());
}

// The table above goes over every place that takes a slope from a
// difference quotient: each file that asks for one is among its places.
TEST_F(AnstiegAllerStellen, JedeStelleIstInDerTabelle)
{
    std::set<std::string> bekannt;
    for (const Anstiegsstelle& s : stellen())
        bekannt.insert(s.datei);
    std::set<std::string> fragen;
    for (const auto& [datei, n] :
         kxtest::aufrufeInDenQuellen(QRegularExpression(QStringLiteral(R"(\b(tangentenquotient|zwischenDenPunkten)\()"))))
        if (!datei.startsWith(QLatin1String("render/Anstieg.")))
            fragen.insert(datei.toStdString());
    EXPECT_FALSE(fragen.empty());
    for (const std::string& name : fragen)
        EXPECT_TRUE(bekannt.count(name)) << name << " takes a slope from a quotient and is not in the table";
}

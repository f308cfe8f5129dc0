// Results at the edge of the range of numbers, over the windows that show
// "Zahlenbereich überschritten" or "nicht definiert": a result inside the
// range whose steps overflow is shown as the number it is, one beyond the
// range says so, one that does not exist is "nicht definiert", and a number
// box beyond the range is refused naming the box.
#include "curves/kurven_testhilfe.h"

#include "analysis/Form26.h"
#include "analysis/Form36.h"
#include "analysis/Form38.h"
#include "analysis/Form73.h"
#include "analysis/Form81.h"
#include "analysis/Form86.h"
#include "analysis/Werkzeugflaechen.h"
#include "animations/DQuot.h"
#include "common/Zahlformat.h"
#include "common/Zahlschrift.h"
#include "curves/Form42.h"
#include "term/TermAuswerten.h"
#include "termui/Eingabeleiste.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <functional>
#include <memory>

using namespace kx;

namespace {

class Zahlenbereich : public kxtest::KurvenTest {};

const QString kJenseits = QString::fromUtf8("Zahlenbereich überschritten");
const QString kNichtDefiniert = QStringLiteral("nicht definiert");
// A shown number: neither of the two, and no message.
const QString kZahl = QStringLiteral("<Zahl>");

QString zahl(double v)
{
    return QString::fromLatin1(zahlText(v));
}

} // namespace

TEST_F(Zahlenbereich, NurEinWertJenseitsDesBereichsUeberschreitetIhn)
{
    // "Statistik": the values typed, then "Berechnen"; the box that shows
    // the result (2 mean, 3 sum, 4 deviation).
    auto statistik = [](std::vector<const char*> werte, int box) {
        return [werte, box] {
            Form42 f;
            for (const char* w : werte) {
                f.text1()->setText(QString::fromLatin1(w));
                f.command(1)->click();
            }
            f.command(3)->click();
            QLineEdit* e = box == 2 ? f.text2() : box == 3 ? f.text3() : f.text4();
            return ergebnisLesen(e);
        };
    };
    // "Tangente/Normale": the tangent box, or the message and the box.
    auto tangente = [this](const char* term, const char* x0) {
        return [this, term, x0] {
            Form38 f;
            f.text(4)->setText(QString::fromLatin1(term));
            f.text(1)->setText(QString::fromLatin1(x0));
            f.check(1)->setChecked(false);
            f.check(2)->setChecked(false);
            meldungen.clear();
            f.berechnen();
            QString text = ergebnisLesen(f.text(2));
            for (const QString& m : meldungen)
                text += QLatin1Char('|') + m;
            return text;
        };
    };
    // The difference quotient as its window shows it: its quotient label.
    auto quotient = [](const char* term, double x0, double h) {
        return [term, x0, h] {
            const Differenzenquotient d = differenzenquotientBerechnen(term, x0, h);
            if (d.definiert)
                return zahl(d.q);
            return d.ueberlauf ? kJenseits : kNichtDefiniert;
        };
    };
    // "quadratisch": the vertex of x² + px + q (a = 0 in the general form).
    auto scheitel = [](double p, double q, bool allgemeinOhneA = false) {
        return [p, q, allgemeinOhneA] {
            Quadratzahlen z;
            z.p = Rechenwert::eingabe(p);
            z.q = Rechenwert::eingabe(q);
            const NullstellenScheitel r = quadratNullstellen(z, allgemeinOhneA, 0);
            return allgemeinOhneA ? r.nullstellen : r.scheitel;
        };
    };
    // "Rotationskörper": the volume about the x or the y axis.
    auto volumen = [](const char* term, const char* von, const char* bis, const char* ellipsen, bool yAchse) {
        return [=] {
            Form73 f;
            f.text(7)->setText(QString::fromLatin1(term));
            f.text(1)->setText(QString::fromLatin1(von));
            f.text(2)->setText(QString::fromLatin1(bis));
            f.text(6)->setText(QString::fromLatin1(ellipsen));
            f.option(yAchse ? 2 : 1)->setChecked(true);
            f.volumen();
            return ergebnisLesen(f.text(8));
        };
    };
    // "Integral": the arc length.
    auto bogen = [](const char* term, const char* von, const char* bis, const char* schritt) {
        return [=] {
            Form26 f;
            f.text(4)->setText(QString::fromLatin1(term));
            f.text(1)->setText(QString::fromLatin1(von));
            f.text(2)->setText(QString::fromLatin1(bis));
            f.text(3)->setText(QString::fromLatin1(schritt));
            f.bogenBerechnen();
            return ergebnisLesen(f.ergebnis("Label1"));
        };
    };
    // "Flächeninhalt (Parameterkurven)": the curve in the input bar.
    auto parameterflaeche = [](const char* kurve, const char* tmin, const char* tmax, const char* schritt) {
        return [=] {
            eingabeTextSetzen(QString::fromLatin1(kurve));
            Form86 f;
            f.text(1)->setText(QString::fromLatin1(tmin));
            f.text(2)->setText(QString::fromLatin1(tmax));
            f.text(3)->setText(QString::fromLatin1(schritt));
            f.berechnen();
            return ergebnisLesen(f.text(4));
        };
    };
    // "Flächeninhalt (Polarkurven)": the area of the curve in the input bar.
    auto polarflaeche = [](const char* kurve) {
        return [=] {
            eingabeTextSetzen(QString::fromLatin1(kurve));
            Form81 f;
            f.text(1)->setText(QStringLiteral("0"));
            f.text(2)->setText(QStringLiteral("6,28"));
            f.text(3)->setText(QStringLiteral("10"));
            f.berechnen();
            return ergebnisLesen(f.text(4));
        };
    };
    // The evaluator's reason for a value that failed.
    auto wertgrund = [](const char* term, double x) {
        return [term, x] {
            TermMaschine m;
            m.vorbereiten(term);
            bool fehler = false;
            const double v = m.wert(x, false, fehler);
            if (!fehler)
                return zahl(v);
            return m.jenseitsDesZahlbereichs(x, false) ? kJenseits : kNichtDefiniert;
        };
    };

    const struct {
        const char* ort;
        const char* fall;
        std::function<QString()> zeigen;
        QString erwartet;
    } faelle[] = {
        // The squares of the deviations and the sum of the values overflow
        // on the way to results inside the range.
        {"Statistik", "Abweichung im Bereich", statistik({"1E154", "-1E154", "1E154", "-1E154", "0"}, 4), zahl(1e308)},
        {"Statistik", "Summe im Bereich", statistik({"1.7E308", "1.7E308", "-1.7E308"}, 3), zahl(1.7e308)},
        {"Statistik", "Abweichung jenseits", statistik({"-1.7E308", "1.7E308"}, 4), kJenseits},
        {"Statistik", "Summe jenseits", statistik({"1.7E308", "1.7E308"}, 3), kJenseits},
        {"Statistik", "Abweichung eines Werts", statistik({"5"}, 4), kNichtDefiniert},
        // m x0 overflows; the intercept -1.7E308 lies inside the range.
        {"Tangente", "Achsenabschnitt im Bereich", tangente(" y = 10^300*(x-300000000)+1.3*10^308", "300000000"),
         kZahl},
        {"Tangente", "f(x0) jenseits", tangente(" y = x^2", "1E200"), kJenseits},
        {"Tangente", "f(x0) jenseits", tangente(" y = 10^x", "400"), kJenseits},
        {"Tangente", "ohne f(x0)", tangente(" y = ln(x)", "-1"), kNichtDefiniert},
        // A point beyond the numbers is no number to its box.
        {"Tangente", "x jenseits", tangente(" y = x^2", "1E999"),
         QStringLiteral("|") + QString::fromUtf8("Die Zahl im Feld \u201Ex\u201C ist zu gro\u00DF.")},
        // The difference 3.4E308 overflows; the quotient over h = 2 does not.
        {"Differenzenquotient", "Quotient im Bereich", quotient("sgn(x)*1.7*10^308", -1, 2), zahl(1.7e308)},
        {"Differenzenquotient", "f jenseits", quotient("10^x", 400, 1), kJenseits},
        {"Differenzenquotient", "Quotient jenseits", quotient("sgn(x)*10^300", -1e-10, 2e-10), kJenseits},
        {"Differenzenquotient", "ohne f", quotient("sqr(x)", -1, 1), kNichtDefiniert},
        // p²/4 = 1E308 overflows as p², and the height 0 is inside the range.
        {"Scheitel", "Hoehe im Bereich", scheitel(2e154, 1e308),
         QStringLiteral("(") + zahlOderNichtDefiniert(-1e154, "###0.0##") + QStringLiteral(" ; ")
             + zahlOderNichtDefiniert(0.0, "###0.0##") + QStringLiteral(")")},
        {"Scheitel", "Hoehe jenseits", scheitel(2e154, -1e308),
         QStringLiteral("(") + zahlOderNichtDefiniert(-1e154, "###0.0##") + QStringLiteral(" ; ") + kJenseits
             + QStringLiteral(")")},
        {"Scheitel", "ohne Parabel", scheitel(1, 1, true), QStringLiteral("keine quadratische Funktion")},
        // pi x² |dy| with x² = 4E308 on the way to 1.3E303.
        {"Volumen", "im Bereich", volumen(" y = x/10^160", "1E154", "2E154", "1", true), kZahl},
        // b - a = 2E308 overflows; the volume itself, 2 pi E308, too.
        {"Volumen", "Intervall jenseits", volumen(" y = 1", "-1E308", "1E308", "19", false), kJenseits},
        {"Volumen", "f jenseits", volumen(" y = 10^x", "300", "400", "4", false), kJenseits},
        {"Volumen", "ohne f", volumen(" y = ln(x)", "-1", "1", "4", false), kNichtDefiniert},
        {"Bogenlaenge", "f jenseits", bogen(" y = 10^x", "300", "400", "1"), kJenseits},
        {"Bogenlaenge", "ohne f", bogen(" y = ln(x)", "-1", "1", "1"), kNichtDefiniert},
        // y1 + y2 = 3.4E308 overflows on the way to an area of 1.7E308.
        {"Parameterflaeche", "im Bereich", parameterflaeche(" x(t) = t  y(t) = 1.7*10^308", "0", "0,5", "0,5"),
         zahlOderNichtDefiniert(1.7e308, "###0.0###")},
        {"Parameterflaeche", "Punkt jenseits", parameterflaeche(" x(t) = t  y(t) = 10^t", "300", "400", "1"),
         kJenseits},
        // The radius 1E-400 is 0; from the angle 3 on it is 1E400.
        {"Polarflaeche", "Punkt jenseits", polarflaeche(" r = 10^(400*sgn(x-3))"), kJenseits},
        {"Polarflaeche", "ohne Punkt", polarflaeche(" r = sqr(-1)"), kNichtDefiniert},
        // Why the evaluator gave no value.
        {"Termwert", "Potenz jenseits", wertgrund("10^x", 400), kJenseits},
        {"Termwert", "Quadrat jenseits", wertgrund("x^2", 1e200), kJenseits},
        {"Termwert", "Produkt jenseits", wertgrund("x*10^300", 1e10), kJenseits},
        {"Termwert", "Pol", wertgrund("1/x", 0), kNichtDefiniert},
        {"Termwert", "Logarithmus von 0", wertgrund("ln(x)", 0), kNichtDefiniert},
        {"Termwert", "Wurzel einer negativen Zahl", wertgrund("sqr(x)", -1), kNichtDefiniert},
        {"Termwert", "Wurzel aus einem Ueberlauf", wertgrund("sqr(-exp(x))", 1000), kNichtDefiniert},
        {"Termwert", "Differenz zweier Ueberlaeufe", wertgrund("exp(x)-exp(x)", 1000), kNichtDefiniert},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.ort << ", " << f.fall);
        const QString gezeigt = f.zeigen();
        if (f.erwartet == kZahl)
            EXPECT_TRUE(!gezeigt.isEmpty() && !gezeigt.contains(kJenseits) && !gezeigt.contains(kNichtDefiniert)
                        && !gezeigt.contains(QLatin1Char('|')))
                << gezeigt.toStdString();
        else
            EXPECT_EQ(gezeigt, f.erwartet);
    }
}

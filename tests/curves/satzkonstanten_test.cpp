// A record of the sequence window and of the series of functions reads back
// under the reading it was written with: a user constant named like the
// window's letter (N) or like the e of "e^" (the physics value 1,602·10^-19),
// defined before the drawing or after it, changes neither the drawing, nor
// a redraw, a reload or a printout; a record in the older spelling (N for n)
// reads as it always did. Driven as a user drives the windows, in German and
// English, with a decimal comma and a point.
#include "kurven_testhilfe.h"

#include "curves/Form31.h"
#include "curves/Form77.h"
#include "render/Ausgabeziele.h"
#include "render/Canvas.h"
#include "sheets/BlattFenster.h"
#include "sheets/BlattNeuZeichnen.h"
#include "sheets/Blattdatei.h"
#include "sheets/Plotprozeduren.h"
#include "shell/Fensterregister.h"
#include "shell/ShellZustand.h"
#include "termui/Eingabeleiste.h"
#include "testhilfe.h"

#include <QLineEdit>
#include <QPushButton>

#include <cmath>
#include <tuple>
#include <vector>

using namespace kx;

namespace satzkonstanten {

using Art = AufzeichnungsCanvas::Art;

class Satzkonstanten : public kxtest::KurvenTest {
protected:
    void TearDown() override
    {
        konstanteSetzen(QString(), QString());
        renderZustand().ziele.abmelden(1);
        renderZustand().ziele.abmelden(ziel::drucker);
        KurvenTest::TearDown();
    }
    // The user constant of slot 1, as "Setup" > "Konstante/Funktionen"
    // keeps it; an empty name frees the slot.
    static void konstanteSetzen(const QString& name, const QString& definition)
    {
        shellZustand().nutzerNamen[1] = name;
        shellZustand().nutzerDefinitionen[1] = definition;
    }
    // The sheet reloaded from the lines its file holds; where alt is given,
    // the record's term (field 3) replaced by it in the file, as an older
    // program wrote it.
    static void neuLaden(const QString& alt = QString())
    {
        std::vector<QString> zeilen = blattdateiZeilen(blattZustand().blattObjekte, 1);
        if (!alt.isEmpty()) {
            int ersetzt = 0;
            for (QString& z : zeilen)
                if (z == feld(1, 2, 3).text()) {
                    z = alt;
                    ++ersetzt;
                }
            EXPECT_GE(ersetzt, 1);
        }
        Blattliste liste;
        QString grund;
        ASSERT_TRUE(blattdateiPruefen(zeilen, liste, &grund)) << grund.toStdString();
        blattZustand().blattObjekte.setzeAnzahl(1, 0);
        blattlisteAnwenden(liste, 1, blattZustand());
    }
};

// The heights of the bars drawn (axis row minus value row), in order.
std::vector<double> balkenhoehen(const AufzeichnungsCanvas& c)
{
    std::vector<double> h;
    for (const auto& e : c.eintraege())
        if (e.art == Art::Rechteck && e.gefuellt && e.farbe == QColor(255, 0, 0))
            h.push_back(e.b.y() - e.a.y());
    return h;
}

// Whether the bars' heights follow the values of 2 + (-1)^n/n for n = 1 to
// 8 (the last that the page holds), worked out here: a height is the value times the sheet's unit, less
// the pixel a bar's row keeps from the axis, within a pixel's rounding.
::testing::AssertionResult folgeGezeichnet(const std::vector<double>& hoehen)
{
    if (hoehen.size() != 8)
        return ::testing::AssertionFailure() << hoehen.size() << " bars";
    auto wert = [](int n) { return 2 + (n % 2 ? -1.0 : 1.0) / n; };
    const double einheit = (hoehen[1] - hoehen[0]) / (wert(2) - wert(1));
    if (!(einheit > 10))
        return ::testing::AssertionFailure() << "a unit of " << einheit << " pixels";
    for (int n = 1; n <= 8; ++n) {
        const double soll = hoehen[0] + (wert(n) - wert(1)) * einheit;
        if (std::fabs(hoehen[size_t(n - 1)] - soll) > 1.5)
            return ::testing::AssertionFailure() << "bar of n = " << n << ": " << hoehen[size_t(n - 1)] << " pixels for "
                                                 << soll;
    }
    return ::testing::AssertionSuccess();
}

// The lines drawn, as points and colours.
std::vector<std::tuple<QPointF, QPointF, QRgb>> linien(const AufzeichnungsCanvas& c)
{
    std::vector<std::tuple<QPointF, QPointF, QRgb>> v;
    for (const auto& e : c.nur(Art::Linie))
        v.emplace_back(e.a, e.b, e.farbe.rgb());
    return v;
}

} // namespace satzkonstanten

using namespace satzkonstanten;

// " y = 2 + (-1)^n/n" in "Folge/Reihe", nmax 8, pause 0, "Folge": first with no
// constant (the control), then with a constant N = 5 defined before the
// drawing, and with N defined after it; each drawing, redraw, reload and
// printout shows the bars of 2 + (-1)^n/n, and the caption the term in n. An
// older record holding "2+(-1)^N/N" reloads beside N to the same bars.
TEST_F(Satzkonstanten, EineKonstanteNAendertDieFolgeNicht)
{
    kxtest::inJederEinstellung([&] {
        struct Fall {
            const char* was;
            bool vorher, nachher;
        };
        for (const Fall& fall : {Fall{"no constant", false, false}, Fall{"N defined before", true, false},
                                 Fall{"N defined after", false, true}}) {
            SCOPED_TRACE(fall.was);
            blattZustandZuruecksetzen();
            KoordinatensystemAnlegen(1);
            BlattFenster::oeffnen(1);
            konstanteSetzen(fall.vorher ? QStringLiteral("N") : QString(), QStringLiteral("5"));
            AufzeichnungsCanvas bild, drucker;
            renderZustand().ziele.anmelden(1, &bild);
            Form31* f = oeffnen<Form31>("Form31");
            ASSERT_NE(f, nullptr);
            f->text(2)->setText(QStringLiteral("8"));
            f->text(5)->setText(QStringLiteral("0"));
            eingabeTextSetzen(QStringLiteral(" y = 2 + (-1)^n/n"));
            f->command(4)->click();
            EXPECT_TRUE(meldungen.empty()) << meldungen.front().toStdString();
            ASSERT_EQ(anzahl(1), 2);
            EXPECT_EQ(BlattFenster::offen(1)->windowTitle(), QStringLiteral("(1) y = 2+(-1)^n/n"));
            EXPECT_TRUE(folgeGezeichnet(balkenhoehen(bild)));
            if (fall.nachher)
                konstanteSetzen(QStringLiteral("N"), QStringLiteral("5"));
            bild.leeren();
            BlattNeuZeichnen(1, Ausgabeart::Bildschirm);
            EXPECT_TRUE(folgeGezeichnet(balkenhoehen(bild))) << "redraw";
            neuLaden();
            bild.leeren();
            BlattNeuZeichnen(1, Ausgabeart::Bildschirm);
            EXPECT_TRUE(folgeGezeichnet(balkenhoehen(bild))) << "reload";
            renderZustand().ziele.anmelden(ziel::drucker, &drucker);
            BlattNeuZeichnen(1, Ausgabeart::Drucker);
            EXPECT_TRUE(folgeGezeichnet(balkenhoehen(drucker))) << "printout";
            // The record as an older program wrote it, beside N.
            konstanteSetzen(QStringLiteral("N"), QStringLiteral("5"));
            neuLaden(QStringLiteral("2+(-1)^N/N"));
            ASSERT_EQ(feld(1, 2, 3).text(), QStringLiteral("2+(-1)^N/N"));
            bild.leeren();
            BlattNeuZeichnen(1, Ausgabeart::Bildschirm);
            EXPECT_TRUE(folgeGezeichnet(balkenhoehen(bild))) << "older record";
            renderZustand().ziele.abmelden(1);
            renderZustand().ziele.abmelden(ziel::drucker);
            EXPECT_TRUE(meldungen.empty());
            Fensterregister::instanz().schliessen(QStringLiteral("Form31"));
        }
    });
}

// A series of functions holding "e^": " f(x,n) = e^(-n x)" draws the curves
// of exp(-n x), with a constant e (1,602·10^-19) defined before the drawing
// (the window computes without constants: e^ is the exponential) or after
// it, on the drawing, a redraw and a reload. The control: the same series
// written with exp and no constant.
TEST_F(Satzkonstanten, EineKonstanteEAendertDieFunktionsreiheNicht)
{
    kxtest::inJederEinstellung([&] {
        auto zeichnen = [&](const char* term, bool vorher, bool nachher) {
            blattZustandZuruecksetzen();
            KoordinatensystemAnlegen(1);
            BlattFenster::oeffnen(1);
            konstanteSetzen(vorher ? QStringLiteral("e") : QString(), QStringLiteral("1,602*10^(-19)"));
            AufzeichnungsCanvas bild;
            renderZustand().ziele.anmelden(1, &bild);
            Form77* f = oeffnen<Form77>("Form77");
            eingabeTextSetzen(QStringLiteral(" f(x,n) = ") + QString::fromLatin1(term));
            meldungen.clear();
            f->command(2)->click();
            EXPECT_TRUE(meldungen.empty()) << meldungen.front().toStdString();
            EXPECT_EQ(anzahl(1), 2);
            std::vector<std::vector<std::tuple<QPointF, QPointF, QRgb>>> bilder{linien(bild)};
            if (nachher)
                konstanteSetzen(QStringLiteral("e"), QStringLiteral("1,602*10^(-19)"));
            bild.leeren();
            BlattNeuZeichnen(1, Ausgabeart::Bildschirm);
            bilder.push_back(linien(bild));
            neuLaden();
            bild.leeren();
            BlattNeuZeichnen(1, Ausgabeart::Bildschirm);
            bilder.push_back(linien(bild));
            renderZustand().ziele.abmelden(1);
            Fensterregister::instanz().schliessen(QStringLiteral("Form77"));
            return bilder;
        };
        const auto soll = zeichnen("exp(-n*x)", false, false);
        ASSERT_FALSE(soll[0].empty());
        for (const bool vorher : {false, true}) {
            SCOPED_TRACE(vorher ? "e defined before" : "e defined after");
            const auto ist = zeichnen("e^(-n x)", vorher, !vorher);
            for (size_t k = 0; k < ist.size(); ++k)
                EXPECT_TRUE(ist[k] == soll[k]) << (k == 0 ? "drawing" : k == 1 ? "redraw" : "reload");
        }
    });
}

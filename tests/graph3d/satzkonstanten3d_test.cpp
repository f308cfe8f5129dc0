// A record of z = f(x, y) reads back under the reading it was written with:
// a user constant named like a letter of the window (X, Y) or like the e of
// "e^" (the physics value 1,602·10^-19), defined before the drawing or after
// it, changes neither the drawing, nor a redraw or a reload; a record in the
// older spelling ("XY") reads as it always did. Both windows of z = f(x, y),
// driven as a user drives them, in German and English, with a decimal comma
// and a point.
#include "graph3d_testhilfe.h"

#include "graph3d/DDGRAF.h"
#include "graph3d/Form78.h"
#include "graph3d/ZweiVariablenFenster.h"
#include "sheets/BlattFenster.h"
#include "sheets/BlattNeuZeichnen.h"
#include "sheets/Blattdatei.h"
#include "sheets/Plotprozeduren.h"
#include "shell/Fensterregister.h"
#include "shell/Rueckfrage.h"
#include "shell/ShellZustand.h"
#include "testhilfe.h"

#include <QMessageBox>
#include <QPushButton>

#include <vector>

using namespace kx;

namespace satzkonstanten3d {

class Satzkonstanten3D : public kxtest::Graph3dTest {
protected:
    void SetUp() override
    {
        Graph3dTest::SetUp();
        setzeNachrichtenersatz([this](QMessageBox& box) {
            meldungen.push_back(box.text());
            return QMessageBox::Ok;
        });
    }
    void TearDown() override
    {
        konstantenSetzen({});
        setzeNachrichtenersatz({});
        Graph3dTest::TearDown();
    }
    // The user constants of the slots 1, 2, ... as "Setup" >
    // "Konstante/Funktionen" keeps them (name and definition); the other
    // slots free.
    static void konstantenSetzen(const std::vector<std::pair<const char*, const char*>>& k)
    {
        ShellZustand& z = shellZustand();
        for (size_t i = 1; i <= size_t(kNutzerkonstanten); ++i) {
            z.nutzerNamen[i] = i <= k.size() ? QString::fromUtf8(k[i - 1].first) : QString();
            z.nutzerDefinitionen[i] = i <= k.size() ? QString::fromUtf8(k[i - 1].second) : QString();
        }
    }
    // The picture of sheet 1 after the window drew the typed term on a new
    // coordinate system.
    QImage zeichnen(const char* fenster, const char* term)
    {
        blattZustandZuruecksetzen();
        KoordinatensystemAnlegen(1);
        BlattFenster::oeffnen(1);
        auto* f = this->fenster<ZweiVariablenFenster>(fenster);
        EXPECT_NE(f, nullptr);
        eingabeTextSetzen(QStringLiteral(" z = ") + QString::fromLatin1(term));
        f->command(5)->click();
        EXPECT_EQ(blattZustand().blattObjekte.anzahl(1), 2);
        return bild(1);
    }
    static QImage neuZeichnen()
    {
        BlattNeuZeichnen(1, Ausgabeart::Bildschirm);
        return bild(1);
    }
    // The sheet reloaded from the lines its file holds; where alt is given,
    // the record's term replaced by it in the file, as an older program
    // wrote it.
    static QImage neuGeladen(const QString& alt = QString())
    {
        std::vector<QString> zeilen = blattdateiZeilen(blattZustand().blattObjekte, 1);
        if (!alt.isEmpty())
            for (QString& z : zeilen)
                if (z == blattZustand().blattObjekte.feld(1, 2, 3).text())
                    z = alt;
        Blattliste liste;
        QString grund;
        EXPECT_TRUE(blattdateiPruefen(zeilen, liste, &grund)) << grund.toStdString();
        blattZustand().blattObjekte.setzeAnzahl(1, 0);
        blattlisteAnwenden(liste, 1, blattZustand());
        if (!alt.isEmpty()) {
            EXPECT_EQ(blattZustand().blattObjekte.feld(1, 2, 3).text(), alt);
        }
        return neuZeichnen();
    }

    std::vector<QString> meldungen;
};

} // namespace satzkonstanten3d

using namespace satzkonstanten3d;

// " z = X Y" drawn, then a constant Y (and X) defined: the redraw shows the
// picture of x*y drawn with no constant (the control), the reload the
// picture the reload shows with no constant; a record that holds "XY", as
// older ones do, reloads beside X and Y to the same picture.
TEST_F(Satzkonstanten3D, GrossgeschriebeneBuchstabenBleibenXUndY)
{
    for (const char* fenster : {"DDGRAF", "Form78"})
        kxtest::inJederEinstellung([&] {
            SCOPED_TRACE(fenster);
            meldungen.clear();
            const QImage soll = zeichnen(fenster, "x*y");
            const QImage getippt = zeichnen(fenster, "X Y");
            EXPECT_TRUE(getippt == soll);
            konstantenSetzen({{"Y", "4"}, {"X", "3"}});
            EXPECT_TRUE(neuZeichnen() == soll) << "redraw";
            // A reloaded sheet is drawn afresh: its picture with no constant.
            konstantenSetzen({});
            const QImage geladen = neuGeladen();
            konstantenSetzen({{"Y", "4"}, {"X", "3"}});
            EXPECT_TRUE(neuGeladen() == geladen) << "reload";
            EXPECT_TRUE(neuGeladen(QStringLiteral("XY")) == geladen) << "older record";
            EXPECT_TRUE(meldungen.empty()) << meldungen.front().toStdString();
            konstantenSetzen({});
            Fensterregister::instanz().schliessen(QString::fromLatin1(fenster));
        });
}

// " z = e^(-(x^2+y^2))" beside a constant e: defined before the drawing, the
// window (which computes without constants) draws the exponential without a
// word; defined after it, the redraw and the reload draw it again. The
// control: the same surface written with exp and no constant.
TEST_F(Satzkonstanten3D, EineKonstanteEHindertDieExponentialfunktionNicht)
{
    for (const char* fenster : {"DDGRAF", "Form78"})
        kxtest::inJederEinstellung([&] {
            SCOPED_TRACE(fenster);
            meldungen.clear();
            const QImage soll = zeichnen(fenster, "exp(-(x^2+y^2))");
            konstantenSetzen({{"e", "1,602*10^(-19)"}});
            EXPECT_TRUE(zeichnen(fenster, "e^(-(x^2+y^2))") == soll) << "e defined before";
            konstantenSetzen({});
            EXPECT_TRUE(zeichnen(fenster, "e^(-(x^2+y^2))") == soll);
            konstantenSetzen({{"e", "1,602*10^(-19)"}});
            EXPECT_TRUE(neuZeichnen() == soll) << "redraw";
            // A reloaded sheet is drawn afresh: its picture with no constant.
            konstantenSetzen({});
            const QImage geladen = neuGeladen();
            konstantenSetzen({{"e", "1,602*10^(-19)"}});
            EXPECT_TRUE(neuGeladen() == geladen) << "reload";
            EXPECT_TRUE(meldungen.empty()) << meldungen.front().toStdString();
            konstantenSetzen({});
            Fensterregister::instanz().schliessen(QString::fromLatin1(fenster));
        });
}

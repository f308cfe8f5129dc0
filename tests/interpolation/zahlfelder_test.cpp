// The number boxes of the numeric interpolation and the distributions read
// what the pupil typed, whole: the boxes driven through the table of
// zahlfeldtabelle.h under the C locale and the German one, and a value
// listed as "1/2" that the fit took for x = 1.
#include "statistik_testhilfe.h"
#include "zahlfeldtabelle.h"

#include "curves/Form41.h"
#include "curves/Form75.h"
#include "sheets/Plotprozeduren.h"
#include "shell/Fensterregister.h"
#include "testhilfe.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <optional>
#include <vector>

using namespace kx;

namespace {

class InterpolationZahlfelder : public kxtest::StatistikTest {
protected:
    template <class F> static F* oeffnen(const char* name)
    {
        return qobject_cast<F*>(Fensterregister::instanz().aktivieren(QString::fromLatin1(name)));
    }
    static void paar(Form41* f, const char* x, const char* y)
    {
        f->text1()->setText(QString::fromUtf8(x));
        f->text2()->setText(QString::fromUtf8(y));
        f->command(1)->click();
    }

    std::vector<kxtest::Zahlfeldtreiber> treiber()
    {
        std::vector<kxtest::Zahlfeldtreiber> t;
        // A value pair: x as "&OK" puts it into the table.
        {
            auto* f = oeffnen<Form41>("Form41");
            t.push_back({"Form41", "x", [f] { return f->text1(); },
                         [f] {
                             f->text2()->setText(QStringLiteral("1"));
                             f->command(1)->click();
                         },
                         [f]() -> std::optional<double> {
                             if (f->anzahl() == 0)
                                 return std::nullopt;
                             return f->tabelle().x.back();
                         },
                         0});
        }
        // f(x) of the line y = x through (0, 0) and (2, 2).
        {
            auto* f = new Form41;
            paar(f, "0", "0");
            paar(f, "2", "2");
            f->option1()->setChecked(true);
            f->formelBestimmen();
            t.push_back({"Form41 f(x)", "x", [f] { return f->text4(); }, [f] { f->command(8)->click(); },
                         [f]() -> std::optional<double> {
                             if (f->text5()->text().isEmpty())
                                 return std::nullopt;
                             return kxtest::gezeigteZahl(ergebnisLesen(f->text5()));
                         },
                         0});
            fremde_.push_back(f);
        }
        // The normal distribution: mu in the record of sheet 1.
        {
            tafel()->setzeAngehakt(1, true);
            KoordinatensystemAnlegen(1);
            auto* f = oeffnen<Form75>("Form75");
            f->command(7)->click();
            f->text(2)->setText(QStringLiteral("1"));
            t.push_back({"Form75", QString::fromUtf8("\u03BC"), [f] { return f->text(1); },
                         [f] { f->command(6)->click(); },
                         []() -> std::optional<double> {
                             const BlattObjekte& o = blattZustand().blattObjekte;
                             if (o.anzahl(1) < 2)
                                 return std::nullopt;
                             return o.feld(1, o.anzahl(1), 10).zahl();
                         },
                         0});
        }
        return t;
    }
    std::vector<QWidget*> fremde_;
};

} // namespace

TEST_F(InterpolationZahlfelder, JedesFeldLiestSeinenTextGanz)
{
    kxtest::inJederZahleinstellung([&](const QLocale&) {
        for (const kxtest::Zahlfeldtreiber& t : treiber())
            kxtest::pruefeZahlfeld(t);
        for (const char* name : {"Form41", "Form75"})
            Fensterregister::instanz().schliessen(QString::fromLatin1(name));
        for (QWidget* w : fremde_)
            delete w;
        fremde_.clear();
    });
}

// A value typed as "1/2" stood in the list as typed and went into the fit
// as 1: the line shows the value the fit takes, and a saved table reads it
// back the same.
TEST_F(InterpolationZahlfelder, ListeUndAusgleichHabenDenselbenWert)
{
    auto* f = oeffnen<Form41>("Form41");
    paar(f, "1/2", "1");
    paar(f, "2,5", "sqr(9)");
    paar(f, "1", "2");
    ASSERT_EQ(f->anzahl(), 3);
    EXPECT_EQ(f->tabelle().zeilen[0], QStringLiteral("0.5").leftJustified(30) + QStringLiteral("1").leftJustified(29));
    EXPECT_EQ(f->tabelle().zeilen[1], QStringLiteral("2.5").leftJustified(30) + QStringLiteral("3").leftJustified(29));
    EXPECT_EQ(zeileX(f->tabelle().zeilen[0]), 0.5);
    EXPECT_EQ(f->tabelle().x, (std::vector<double>{0.5, 2.5, 1}));
    EXPECT_EQ(f->tabelle().y, (std::vector<double>{1, 3, 2}));
    // A y that is no number adds nothing, naming its box.
    meldungen.clear();
    paar(f, "4", "2y");
    EXPECT_EQ(f->anzahl(), 3);
    EXPECT_EQ(meldungen, QStringList{QStringLiteral("Kurvanix|") +
                                     kxtest::keineZahlText(QStringLiteral("y"), QStringLiteral("2y"), false)});
}

// The number boxes of the complex windows read what the pupil typed, whole:
// each window's boxes driven through the table of zahlfeldtabelle.h under the
// C locale and the German one, and the sum 1/2 + 1/2 i that the calculator
// read as 1 + i.
#include "analysis/analyse_testhilfe.h"
#include "zahlfeldtabelle.h"

#include "complex/Form79.h"
#include "complex/Fraktalm.h"
#include "complex/KomplexFenster.h"
#include "complex/KomplexFunktionen.h"
#include "complex/Quaternionen.h"
#include "shell/Fensterregister.h"
#include "termui/Eingabeleiste.h"
#include "testhilfe.h"

#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

#include <cmath>
#include <memory>
#include <optional>
#include <vector>

using namespace kx;

namespace {

class KomplexZahlfelder : public kxtest::AnalyseTest {
protected:
    void SetUp() override
    {
        AnalyseTest::SetUp();
        komplexFensterEintragen();
        komplexArtenEintragen();
    }
    template <class T> static T* oeffnen(const char* name)
    {
        return qobject_cast<T*>(Fensterregister::instanz().aktivieren(QString::fromLatin1(name)));
    }
    // The calculator follows a box while it has the focus, as the user types.
    static void mitFokus(QLineEdit* t, const QString& text)
    {
        QFocusEvent rein(QEvent::FocusIn);
        QApplication::sendEvent(t, &rein);
        t->setText(text);
        QFocusEvent raus(QEvent::FocusOut);
        QApplication::sendEvent(t, &raus);
    }

    std::vector<kxtest::Zahlfeldtreiber> treiber()
    {
        std::vector<kxtest::Zahlfeldtreiber> t;
        // The calculator: the real part of Z1, in Z1 + Z2 with Z2 = 0.
        {
            auto* f = oeffnen<Form79>("Form79");
            f->check2()->setChecked(false);
            kxtest::Zahlfeldtreiber z{"Form79", "Re(Z1)", [f] { return f->text(1); },
                                      [f] { f->command(8)->click(); },
                                      [f]() -> std::optional<double> { return f->ergebnis().re.mitte(); }, 0};
            z.tippen = [f](const QString& text) { mitFokus(f->text(1), text); };
            t.push_back(z);
        }
        // The value of f(z) = z: the real part of z, shown as the modulus.
        {
            auto* w = oeffnen<wertkomplex>("wertkomplex");
            w->text(5)->setText(QStringLiteral("z"));
            kxtest::Zahlfeldtreiber z{"wertkomplex", "Re(z)", [w] { return w->text(1); },
                                      [w] { w->berechnen(); },
                                      [w]() -> std::optional<double> {
                                          if (w->text(6)->text().isEmpty())
                                              return std::nullopt;
                                          return kxtest::gezeigteZahl(w->text(6)->text());
                                      },
                                      0};
            z.genau = 5e-4;
            z.sicht = [](double v) { return std::fabs(v); };
            t.push_back(z);
        }
        // The quaternions: the real part of p, as p + q reads it.
        {
            auto* q = oeffnen<Quaternionen>("Quaternionen");
            t.push_back({"Quaternionen", "p", [q] { return q->text(1); }, [q] { q->command(1)->click(); },
                         [q]() -> std::optional<double> { return q->p()[0].mitte(); }, 0});
        }
        // The Julia set: its start value X, as the drawing that starts takes it.
        {
            auto* f = oeffnen<Fraktalm>("Fraktalm");
            auto gezeichnet = std::make_shared<std::optional<double>>();
            t.push_back({"Fraktalm", "X", [f] { return f->text(1); },
                         [f, gezeichnet] {
                             f->zeichnen();
                             if (f->zeichnet())
                                 *gezeichnet = f->auftrag().cRe;
                             f->warten();
                         },
                         [gezeichnet] { return *gezeichnet; }, -0.8});
        }
        return t;
    }
};

} // namespace

TEST_F(KomplexZahlfelder, JedesFeldLiestSeinenTextGanz)
{
    kxtest::inJederZahleinstellung([&](const QLocale&) {
        for (const kxtest::Zahlfeldtreiber& t : treiber())
            kxtest::pruefeZahlfeld(t);
        for (const char* name : {"Form79", "wertkomplex", "Quaternionen", "Fraktalm"})
            Fensterregister::instanz().schliessen(QString::fromLatin1(name));
    });
}

// 1/2 + 1/2 i was computed as 1 + i: each part read only its leading number.
TEST_F(KomplexZahlfelder, EinHalbPlusEinHalbI)
{
    auto* f = oeffnen<Form79>("Form79");
    f->check2()->setChecked(false);
    mitFokus(f->text(1), QStringLiteral("1/2"));
    mitFokus(f->text(2), QStringLiteral("1/2"));
    f->command(8)->click();
    EXPECT_DOUBLE_EQ(f->ergebnis().re.wert(), 0.5);
    EXPECT_DOUBLE_EQ(f->ergebnis().im.wert(), 0.5);
    EXPECT_NEAR(f->ergebnis().betrag.wert(), std::sqrt(0.5), 1e-12);

    eingabeTextSetzen(QStringLiteral("z"));
    auto* w = oeffnen<wertkomplex>("wertkomplex");
    w->text(5)->setText(QStringLiteral("z*z"));
    w->text(1)->setText(QStringLiteral("1/2"));
    w->text(2)->setText(QStringLiteral("1/2"));
    w->berechnen();
    // (1/2 + 1/2 i)^2 = i/2: its modulus 0.5, not 2 as (1 + i)^2.
    EXPECT_NEAR(kxtest::gezeigteZahl(w->text(6)->text()), 0.5, 5e-4);
}

// The calculator names the box of a number typed wrong in the pair it was
// typed into last; the other form of the number says "Error" meanwhile.
TEST_F(KomplexZahlfelder, RechnerNenntDasFeldDerLetztenEingabe)
{
    std::vector<QString> meldungen;
    setzeNachrichtenersatz([&](QMessageBox& box) {
        meldungen.push_back(box.text());
        return QMessageBox::Ok;
    });
    auto* f = oeffnen<Form79>("Form79");
    f->check2()->setChecked(false);
    mitFokus(f->text(9), QStringLiteral("2x"));
    EXPECT_EQ(f->text(3)->text(), QStringLiteral("Error"));
    f->command(7)->click();
    EXPECT_EQ(meldungen, std::vector<QString>{kxtest::keineZahlText(QStringLiteral("|Z2|"), QStringLiteral("2x"),
                                                                    false)});
    // 1/Z1 does not read Z2.
    meldungen.clear();
    mitFokus(f->text(1), QStringLiteral("4"));
    f->command(2)->click();
    EXPECT_TRUE(meldungen.empty());
    EXPECT_DOUBLE_EQ(f->ergebnis().re.wert(), 0.25);
    setzeNachrichtenersatz({});
}

// The fractals read the boxes of the kind drawn, each by its label: a box
// that holds no number starts no drawing; the boxes of the other kinds,
// hidden, are not read.
TEST_F(KomplexZahlfelder, FraktaleLesenDieFelderIhrerArt)
{
    std::vector<QString> meldungen;
    setzeNachrichtenersatz([&](QMessageBox& box) {
        meldungen.push_back(box.text());
        return QMessageBox::Ok;
    });
    auto* f = oeffnen<Fraktalm>("Fraktalm");
    const struct {
        int art;
        int feld;
        const char* name;
        double Fraktalauftrag::*wert;
    } faelle[] = {
        {1, 1, "X", &Fraktalauftrag::cRe}, {1, 2, "Y", &Fraktalauftrag::cIm},
        {2, 5, "a", &Fraktalauftrag::a},   {2, 3, "b", &Fraktalauftrag::b},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        QLineEdit* box = f->text(fall.feld);
        const QString vorher = box->text();
        box->setText(QStringLiteral("-1/4"));
        const std::optional<Fraktalauftrag> a = f->auftragLesen(fall.art);
        ASSERT_TRUE(a);
        EXPECT_DOUBLE_EQ((*a).*fall.wert, -0.25);
        meldungen.clear();
        box->setText(QStringLiteral("1/4 i"));
        EXPECT_FALSE(f->auftragLesen(fall.art).has_value());
        EXPECT_EQ(meldungen, std::vector<QString>{kxtest::keineZahlText(QString::fromLatin1(fall.name),
                                                                        QStringLiteral("1/4 i"), false)});
        // Another kind does not read this box.
        meldungen.clear();
        EXPECT_TRUE(f->auftragLesen(fall.art == 1 ? 2 : 1).has_value());
        EXPECT_TRUE(meldungen.empty());
        box->setText(vorher);
    }
    // The 3D fractals: each of r, i, j, k.
    for (const auto& [feld, name] : {std::pair{6, "r"}, {8, "i"}, {9, "j"}, {10, "k"}}) {
        const QString vorher = f->text(feld)->text();
        f->text(feld)->setText(QStringLiteral("abc"));
        meldungen.clear();
        EXPECT_FALSE(f->auftragLesen(3).has_value());
        EXPECT_EQ(meldungen, std::vector<QString>{kxtest::keineZahlText(QString::fromLatin1(name),
                                                                        QStringLiteral("abc"), false)});
        f->text(feld)->setText(vorher);
    }
    EXPECT_TRUE(f->auftragLesen(3));
    setzeNachrichtenersatz({});
}

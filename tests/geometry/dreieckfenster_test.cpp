// The windows of right and arbitrary triangles and the small window of the
// right-triangle class, as the user works them.
#include "common/Arbeitsordner.h"
#include "geometry/Dreieckhilfen.h"
#include "geometry/Dreiecke.h"
#include "geometry/Form11.h"
#include "geometry/Form43.h"
#include "geometry/Form50.h"
#include "geometry/GeometrieFenster.h"
#include "render/Canvas.h"
#include "render/Canvasansicht.h"
#include "shell/Befehle.h"
#include "shell/Fensterregister.h"
#include "shell/Piepser.h"
#include "shell/Rueckfrage.h"
#include "shell/ShellFenster.h"
#include "shell/ShellZustand.h"
#include "shell/hauptfenster_hilfe.h"
#include "sheets/druck_testhilfe.h"
#include "testhilfe.h"
#include "zahlpruefung.h"
#include "common/Zahlformat.h"
#include "shell/Fensterhilfen.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>
#include <functional>
#include <tuple>
#include <utility>

using namespace kx;

namespace {

class Dreieckfenster : public ::testing::Test {
protected:
    void SetUp() override
    {
        altesVerzeichnis_ = QDir::currentPath();
        QDir::setCurrent(ordner_.pfad());
        shellZustandZuruecksetzen();
        setzePiepser([this] { ++piepser_; });
        setzeSeitenOeffner([this](const QString& pfad) {
            geoeffnet_ << pfad;
            return true;
        });
    }
    void TearDown() override
    {
        setzePiepser({});
        setzeSeitenOeffner({});
        Fensterregister::instanz().zuruecksetzen();
        shellZustandZuruecksetzen();
        QDir::setCurrent(altesVerzeichnis_);
    }

    template <class F>
    static void eingeben(F& f, const std::array<const char*, 6>& werte)
    {
        for (int i = 1; i <= 6; ++i)
            f.text(i)->setText(QString::fromUtf8(werte[size_t(i - 1)]));
    }
    template <class F>
    static QStringList felder(F& f, int von, int bis)
    {
        QStringList l;
        for (int i = von; i <= bis; ++i)
            l << f.text(i)->text();
        return l;
    }
    static QStringList zeilen(QPlainTextEdit* t) { return t->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts); }
    // Whether the picture holds anything besides its background.
    static bool bemalt(BildCanvas* c)
    {
        const QImage& b = c->bild();
        const QRgb grund = c->hintergrundfarbe().rgb();
        for (int y = 0; y < b.height(); ++y)
            for (int x = 0; x < b.width(); ++x)
                if (b.pixel(x, y) != grund)
                    return true;
        return false;
    }

    kxtest::Arbeitsordner ordner_;
    QString altesVerzeichnis_;
    int piepser_ = 0;
    QStringList geoeffnet_;
};

} // namespace

// ---- Right triangles ------------------------------------------------------

TEST_F(Dreieckfenster, Form43LoestUndSchreibtMitZweiStellen)
{
    kxtest::LocaleWahl de(kxtest::deutsch());
    struct Fall {
        std::array<const char*, 6> eingabe;  // a, b, c, p, q, h
        QStringList laengen;
        QString alfa, beta;
    };
    const Fall faelle[] = {
        {{"3", "4", "", "", "", ""}, {"3,00", "4,00", "5,00", "1,80", "3,20", "2,40"}, "36,87°", "53,13°"},
        {{"3", "", "", "", "", "2,4"}, {"3,00", "4,00", "5,00", "1,80", "3,20", "2,40"}, "36,87°", "53,13°"},
        {{"", "", "5", "", "", "2,4"}, {"3,00", "4,00", "5,00", "1,80", "3,20", "2,40"}, "36,87°", "53,13°"},
        {{"", "", "", "1,8", "3.2", ""}, {"3,00", "4,00", "5,00", "1,80", "3,20", "2,40"}, "36,87°", "53,13°"},
        {{"12", "18", "", "", "", ""}, {"12,00", "18,00", "21,63", "6,66", "14,98", "9,98"}, "33,69°", "56,31°"},
    };
    Form43 f;
    int zeilenVorher = zeilen(f.text7()).size();
    ASSERT_EQ(zeilenVorher, 1);
    EXPECT_EQ(zeilen(f.text7())[0], QStringLiteral(" a      b       c       p       q       h       alfa   beta"));
    for (const Fall& fall : faelle) {
        eingeben(f, fall.eingabe);
        f.command(1)->click();
        EXPECT_EQ(felder(f, 1, 6), fall.laengen) << fall.eingabe[0] << fall.eingabe[5];
        EXPECT_EQ(f.label1()->text(), fall.alfa);
        EXPECT_EQ(f.label2()->text(), fall.beta);
        EXPECT_TRUE(f.label21()->text().isEmpty());
        EXPECT_EQ(zeilen(f.text7()).size(), ++zeilenVorher);
    }
    EXPECT_EQ(piepser_, 0);

    // The table: one row per calculation, 66 characters, the values from
    // their columns.
    const QString erste = zeilen(f.text7())[1];
    EXPECT_EQ(erste.size(), 66);
    EXPECT_EQ(erste.mid(0, 4), "3,00");
    EXPECT_EQ(erste.mid(56, 5), "53,13");
}

TEST_F(Dreieckfenster, TabellenzeilenTrennenJedenWert)
{
    // Every row of the text table (shown and printed) splits at blanks into
    // its columns, each the number its box shows, to the digits it shows:
    // values of 8 characters and more ran into the next
    // ("30000,0040000,0050000,00...").
    kxtest::LocaleWahl de(kxtest::deutsch());
    const auto zahl = [](QString t) {
        t.remove(QChar(0x00B0));
        return zahlLesenKomma(t);
    };
    const auto letzteZeile = [](QPlainTextEdit* t) {
        return t->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts).last();
    };
    {
        Form43 f;
        for (const auto& ab : {std::array<const char*, 2>{"3", "4"}, {"30000", "40000"}, {"6000000", "8000000"},
                               {"3E9", "4E9"}, {"0,003", "0,004"}, {"123456,789", "0,5"}}) {
            eingeben(f, {ab[0], ab[1], "", "", "", ""});
            f.command(1)->click();
            const QString zeile = letzteZeile(f.text7());
            const QStringList werte = zeile.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            ASSERT_EQ(werte.size(), 8) << zeile.toStdString();
            QStringList boxen;
            for (int i = 1; i <= 6; ++i)
                boxen << ergebnisLesen(f.text(i));
            boxen << ergebnisLesen(f.label1()) << ergebnisLesen(f.label2());
            for (int i = 0; i < 8; ++i)
                EXPECT_TRUE(kxtest::zeigtWertAufSeineStellen(werte[i], zahl(boxen[i])))
                    << zeile.toStdString() << ": " << werte[i].toStdString() << " for " << boxen[i].toStdString();
        }
    }
    {
        Form50 f;
        for (const auto& abc : {std::array<const char*, 3>{"3", "4", "5"}, {"30000", "40000", "50000"},
                                {"3E9", "4E9", "5E9"}, {"1234567", "1234567", "1234567"}}) {
            eingeben(f, {abc[0], abc[1], abc[2], "", "", ""});
            f.command(1)->click();
            const QString zeile = letzteZeile(f.text7());
            const QStringList werte = zeile.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            ASSERT_EQ(werte.size(), 6) << zeile.toStdString();
            for (int i = 0; i < 6; ++i)
                EXPECT_TRUE(kxtest::zeigtWertAufSeineStellen(werte[i], zahl(ergebnisLesen(f.text(i + 1)))))
                    << zeile.toStdString() << ": " << werte[i].toStdString();
        }
    }
}

TEST_F(Dreieckfenster, KleineDreieckeBehaltenIhreWerte)
{
    // The boxes are the input of the next "Berechnen". Two decimals made a
    // triangle of a = 0,002 and q = 0,0035 six boxes of 0,00 and its table
    // row 0,00 six times; with b, c, p and h emptied, the next "Berechnen"
    // found no two values. A value whose two decimals drop its digits is
    // shown in the point form, every box keeps its whole value, and the
    // row of the second "Berechnen" is the row of the first.
    kxtest::LocaleWahl de(kxtest::deutsch());
    const auto zahl = [](QString t) {
        t.remove(QChar(0x00B0));
        return zahlLesenKomma(t);
    };
    // A box shows its value to the digits it shows, not 0 for a value that
    // is not, and reads back as the value within its rounding: the
    // windows' π of seven digits leaves an angle, and what is computed from
    // one, within 1E-6 of its value.
    const auto pruefen = [&](const QString& gezeigt, const QString& gelesen, double wert, const std::string& ort) {
        EXPECT_TRUE(kxtest::zeigtWertAufSeineStellen(QString(gezeigt).remove(QChar(0x00B0)), wert)) << ort << gezeigt.toStdString();
        EXPECT_NE(zahl(gezeigt), 0) << ort << gezeigt.toStdString();
        EXPECT_NEAR(zahl(gelesen), wert, 1e-6 * wert) << ort << gelesen.toStdString();
    };
    const auto letzteZeile = [](QPlainTextEdit* t) {
        return t->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts).last();
    };
    const auto text = [](double v) { return QString::number(v, 'g', 17); };
    for (double k : {1.0, 1e-3, 1e-6}) {
        const std::string was = "scale " + std::to_string(k) + ": ";
        {
            Form43 f;
            f.text(1)->setText(text(2.1 * k));
            f.text(5)->setText(text(3.5 * k));
            f.command(1)->click();
            Rechtwinkelmasse m;
            m.a = Rechenwert::eingabe(2.1 * k);
            m.q = Rechenwert::eingabe(3.5 * k);
            ASSERT_TRUE(rechtwinkligLoesen(m));
            const double werte[] = {m.a.mitte(), m.b.mitte(), m.c.mitte(), m.p.mitte(), m.q.mitte(), m.h.mitte()};
            for (int i = 1; i <= 6; ++i)
                pruefen(f.text(i)->text(), ergebnisLesen(f.text(i)), werte[i - 1], was + "right, box " + std::to_string(i) + " ");
            // The angles stand in labels, which no step reads: their digits.
            for (const auto& [winkel, wert] : {std::pair{f.label1(), m.alfa.mitte()}, std::pair{f.label2(), m.beta.mitte()}})
                EXPECT_TRUE(kxtest::zeigtWertAufSeineStellen(zahl(winkel->text()) == 0 ? QString() : winkel->text().remove(QChar(0x00B0)), wert))
                    << was << winkel->text().toStdString();
            const QString zeile = letzteZeile(f.text7());
            const QStringList spalten = zeile.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            ASSERT_EQ(spalten.size(), 8) << was << zeile.toStdString();
            const double alle[] = {m.a.mitte(), m.b.mitte(), m.c.mitte(), m.p.mitte(),
                                   m.q.mitte(), m.h.mitte(), m.alfa.mitte(), m.beta.mitte()};
            for (int i = 0; i < 8; ++i)
                EXPECT_TRUE(kxtest::zeigtWertAufSeineStellen(spalten[i], alle[i]) && zahl(spalten[i]) != 0)
                    << was << zeile.toStdString();
            QStringList vorher;
            for (int i = 1; i <= 6; ++i)
                vorher << f.text(i)->text();
            for (int i : {2, 3, 4, 6})
                f.text(i)->clear();
            f.command(1)->click();
            EXPECT_TRUE(f.label21()->text().isEmpty()) << was << f.label21()->text().toStdString();
            EXPECT_EQ(felder(f, 1, 6), vorher) << was;
            EXPECT_EQ(letzteZeile(f.text7()), zeile) << was;
        }
        {
            Form50 f;
            f.text(1)->setText(text(7 * k));
            f.text(2)->setText(text(8 * k));
            f.text(3)->setText(text(9 * k));
            f.command(1)->click();
            const auto e = [](double v) { return Rechenwert::eingabe(v); };
            const Dreiecksloesung l = beliebigLoesen({e(7 * k), e(8 * k), e(9 * k), {}, {}, {}});
            ASSERT_EQ(l.fall, Dreiecksfall::Geloest);
            const double werte[] = {l.teile.a.mitte(),    l.teile.b.mitte(),    l.teile.c.mitte(),
                                    l.teile.alfa.mitte(), l.teile.beta.mitte(), l.teile.gamma.mitte()};
            for (int i = 1; i <= 6; ++i)
                pruefen(f.text(i)->text(), ergebnisLesen(f.text(i)), werte[i - 1], was + "any, box " + std::to_string(i) + " ");
            const double masse[] = {l.flaeche.mitte(), l.umfang.mitte(), l.ha.mitte(), l.hb.mitte(), l.hc.mitte()};
            for (int i = 8; i <= 12; ++i)
                pruefen(f.text(i)->text(), ergebnisLesen(f.text(i)), masse[i - 8], was + "any, box " + std::to_string(i) + " ");
            const QString zeile = letzteZeile(f.text7());
            const QStringList spalten = zeile.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            ASSERT_EQ(spalten.size(), 6) << was << zeile.toStdString();
            for (int i = 0; i < 6; ++i)
                EXPECT_TRUE(kxtest::zeigtWertAufSeineStellen(spalten[i], werte[i]) && zahl(spalten[i]) != 0)
                    << was << zeile.toStdString();
            QStringList vorher;
            for (int i = 1; i <= 6; ++i)
                vorher << f.text(i)->text();
            for (int i : {4, 5, 6})
                f.text(i)->clear();
            f.command(1)->click();
            EXPECT_TRUE(f.label1()->text().isEmpty()) << was << f.label1()->text().toStdString();
            EXPECT_EQ(felder(f, 1, 6), vorher) << was;
            EXPECT_EQ(letzteZeile(f.text7()), zeile) << was;
        }
    }
}

TEST_F(Dreieckfenster, Form43VerweigertMitPiepUndAendertNichts)
{
    kxtest::LocaleWahl de(kxtest::deutsch());
    Form43 f;
    eingeben(f, {"3", "4", "", "", "", ""});
    f.command(1)->click();
    ASSERT_TRUE(bemalt(f.canvas()));
    const QImage bild = f.canvas()->bild();
    const QString tabelle = f.text7()->toPlainText();

    struct Fall {
        std::array<const char*, 6> eingabe;
        QString meldung;
    };
    const Fall faelle[] = {
        {{"5", "", "3", "", "", ""}, QString::fromUtf8("Die Aufgabe ist nicht bzw. nicht eindeutig lösbar.")},
        {{"", "", "5", "", "", "3"}, QString::fromUtf8("Die Aufgabe ist nicht bzw. nicht eindeutig lösbar.")},
        {{"3", "", "", "", "", ""},
         QString::fromUtf8("Bitte geben Sie genau 2 Werte ein. Sonst ist die Aufgabe nicht bzw. nicht eindeutig lösbar.")},
        {{"3", "4", "5", "", "", ""},
         QString::fromUtf8("Bitte geben Sie genau 2 Werte ein. Sonst ist die Aufgabe nicht bzw. nicht eindeutig lösbar.")},
        // A value of 0 or below is not given: one length is left.
        {{"3", "-4", "", "", "", ""},
         QString::fromUtf8("Bitte geben Sie genau 2 Werte ein. Sonst ist die Aufgabe nicht bzw. nicht eindeutig lösbar.")},
        {{"0", "0", "5", "", "", ""},
         QString::fromUtf8("Bitte geben Sie genau 2 Werte ein. Sonst ist die Aufgabe nicht bzw. nicht eindeutig lösbar.")},
    };
    int piepser = 0;
    for (const Fall& fall : faelle) {
        eingeben(f, fall.eingabe);
        f.command(1)->click();
        EXPECT_EQ(f.label21()->text(), fall.meldung);
        EXPECT_EQ(piepser_, ++piepser);
        // The typed values, the angles, the table and the drawing stay.
        for (int i = 1; i <= 6; ++i)
            EXPECT_EQ(f.text(i)->text(), QString::fromUtf8(fall.eingabe[size_t(i - 1)]));
        EXPECT_EQ(f.label1()->text(), QString::fromUtf8("36,87°"));
        EXPECT_EQ(f.text7()->toPlainText(), tabelle);
        EXPECT_TRUE(f.canvas()->bild() == bild);
    }
    // The next good calculation clears the message line.
    eingeben(f, {"3", "4", "", "", "", ""});
    f.command(1)->click();
    EXPECT_TRUE(f.label21()->text().isEmpty());
}

// A length of 0 or below counts as not given and is overwritten by the one
// computed, as a first calculation leaves every box filled: a = 3, b = 4
// with c = -1 or 0 gives the triangle of a = 3, b = 4. In both languages,
// under the default and the German number settings.
TEST_F(Dreieckfenster, Form43UeberschreibtWerteBisNull)
{
    // c = sqrt(a² + b²), p = a²/c, q = b²/c, h = sqrt(p q), the angles by
    // the window's arc tangent in degrees (pi as 3.141593).
    const auto loesung = [](double a, double b) {
        const double c = std::sqrt(a * a + b * b), p = a * a / c, q = b * b / c, h = std::sqrt(p * q);
        return std::array<double, 8>{a, b, c, p, q, h, std::atan(h / q) * 180 / 3.141593,
                                     std::atan(h / p) * 180 / 3.141593};
    };
    struct Fall {
        std::array<const char*, 6> eingabe;  // a, b, c, p, q, h
        double a, b;
    };
    const Fall faelle[] = {
        {{"3", "4", "", "", "", ""}, 3, 4},
        {{"3", "4", "-1", "", "", ""}, 3, 4},
        {{"3", "4", "0", "", "", ""}, 3, 4},
        {{"3", "4", "0", "0", "-2", "0"}, 3, 4},
        {{"-3", "4", "", "", "", "2,4"}, 3, 4},
        {{"0,3", "0,4", "-0,5", "", "", ""}, 0.3, 0.4},
    };
    kxtest::inJederEinstellung([&](const kxtest::Einstellung&) {
        Form43 f;
        for (const Fall& fall : faelle) {
            std::array<QString, 6> getippt;
            for (size_t i = 0; i < 6; ++i)
                getippt[i] = QString::fromUtf8(fall.eingabe[i]).replace(QLatin1Char(','), QLocale().decimalPoint());
            SCOPED_TRACE(getippt[0].toStdString() + " " + getippt[2].toStdString());
            for (int i = 1; i <= 6; ++i)
                f.text(i)->setText(getippt[size_t(i - 1)]);
            f.command(1)->click();
            const std::array<double, 8> l = loesung(fall.a, fall.b);
            QStringList erwartet;
            for (int i = 0; i < 6; ++i)
                erwartet << QLocale().toString(l[size_t(i)], 'f', 2);
            EXPECT_EQ(felder(f, 1, 6), erwartet);
            EXPECT_EQ(f.label1()->text(), QLocale().toString(l[6], 'f', 2) + QString::fromUtf8("°"));
            EXPECT_EQ(f.label2()->text(), QLocale().toString(l[7], 'f', 2) + QString::fromUtf8("°"));
            EXPECT_TRUE(f.label21()->text().isEmpty());
        }
        EXPECT_EQ(piepser_, 0);
    });
}

TEST_F(Dreieckfenster, Form43AnzeigeUndCE)
{
    Form43 f;
    f.show();
    EXPECT_TRUE(f.picture1()->isVisible());
    EXPECT_FALSE(f.text7()->isVisible());
    f.option(2)->click();
    EXPECT_FALSE(f.picture1()->isVisible());
    EXPECT_TRUE(f.text7()->isVisible());
    f.option(1)->click();
    EXPECT_TRUE(f.picture1()->isVisible());
    EXPECT_FALSE(f.text7()->isVisible());

    eingeben(f, {"3", "4", "", "", "", ""});
    f.command(1)->click();
    f.command(2)->click();
    for (int i = 1; i <= 6; ++i)
        EXPECT_TRUE(f.text(i)->text().isEmpty()) << i;
    EXPECT_TRUE(f.label1()->text().isEmpty());
    EXPECT_TRUE(f.label2()->text().isEmpty());
    EXPECT_EQ(zeilen(f.text7()).size(), 2);
    EXPECT_TRUE(bemalt(f.canvas()));
}

TEST_F(Dreieckfenster, DruckenSchreibtDieTabelleAlsPdf)
{
    kxtest::OhneDrucker ohne;
    Form43 f;
    eingeben(f, {"3", "4", "", "", "", ""});
    f.command(1)->click();
    f.command(4)->click();
    Form50 g;
    eingeben(g, {"3", "4", "5", "", "", ""});
    g.command(1)->click();
    g.command(4)->click();
    const QStringList pdf = ohne.pdfDateien();
    ASSERT_EQ(pdf.size(), 2) << ohne.meldungen.join(QLatin1Char('\n')).toStdString();
    for (const QString& p : pdf)
        EXPECT_EQ(kxtest::pdfSeiten(kxtest::dateiBytes(p)), 1) << p.toStdString();
    EXPECT_TRUE(ohne.meldungen.isEmpty());
}

TEST_F(Dreieckfenster, FormelnStartenDieFormeltafelnAnIhremAbschnitt)
{
    kxtest::Stubordner stubs({"lexiva"});
    Form43 f;
    f.command(6)->click();
    EXPECT_EQ(stubs.naechsterAufruf().section('|', 0, 1), "lexiva|figuren.htm#rechtwinklig");
    Form50 g;
    g.command(6)->click();
    EXPECT_EQ(stubs.naechsterAufruf().section('|', 0, 1), "lexiva|figuren.htm#beliebig");
}

TEST_F(Dreieckfenster, OhneFormeltafelnGehtEsWeiter)
{
    kxtest::Stubordner keine({});
    Form43 f;
    f.command(6)->click();
    eingeben(f, {"3", "4", "", "", "", ""});
    f.command(1)->click();
    EXPECT_EQ(f.text(3)->text(), "5.00");
    EXPECT_FALSE(keine.logVorhanden());
}

TEST_F(Dreieckfenster, AnimationOeffnetDieMitgelieferteSeite)
{
    ASSERT_TRUE(arbeitsordnerEinrichten(kxtest::quelle() + QStringLiteral("/data")).bereit);
    Form43 f;
    f.command(5)->click();
    Form50 g;
    g.command(5)->click();
    ASSERT_EQ(geoeffnet_.size(), 2);
    EXPECT_EQ(geoeffnet_[0], QDir(ordner_.pfad()).filePath("animation/animationdreieckberechnungrecht.htm"));
    EXPECT_EQ(geoeffnet_[1], QDir(ordner_.pfad()).filePath("animation/animationdreieckberechnung.htm"));
}

// ---- Arbitrary triangles --------------------------------------------------

TEST_F(Dreieckfenster, Form50LoestUndZeigtFlaecheUmfangHoehen)
{
    kxtest::LocaleWahl de(kxtest::deutsch());
    Form50 f;
    ASSERT_EQ(zeilen(f.text7()).size(), 1);
    EXPECT_EQ(f.text7()->toPlainText().section('\n', 0, 0), QStringLiteral(" a      b       c      alfa    beta    gamma "));
    struct Fall {
        std::array<const char*, 6> eingabe;  // a, b, c, alfa, beta, gamma
        QStringList teile;
    };
    const Fall faelle[] = {
        {{"10", "3", "", "", "", "30"}, {"10,00", "3,00", "7,55", "138,54", "11,46", "30,00"}},
        {{"10", "3", "8", "", "", ""}, {"10,00", "3,00", "8,00", "124,23", "14,36", "41,41"}},
        {{"5", "3", "", "60", "", ""}, {"5,00", "3,00", "5,77", "60,00", "31,31", "88,69"}},
        {{"", "", "5", "40", "60", ""}, {"3,26", "4,40", "5,00", "40,00", "60,00", "80,00"}},
        {{"3", "4", "5", "", "", ""}, {"3,00", "4,00", "5,00", "36,87", "53,13", "90,00"}},
    };
    for (const Fall& fall : faelle) {
        eingeben(f, fall.eingabe);
        f.command(1)->click();
        EXPECT_EQ(felder(f, 1, 6), fall.teile) << fall.eingabe[0];
        EXPECT_TRUE(f.label1()->text().isEmpty());
    }
    EXPECT_EQ(felder(f, 8, 12), QStringList({"6,00", "12,00", "4,00", "3,00", "2,40"}));
    for (int i = 8; i <= 12; ++i)
        EXPECT_TRUE(f.text(i)->isReadOnly()) << i;
    EXPECT_EQ(piepser_, 0);
    EXPECT_TRUE(bemalt(f.canvas()));

    const QStringList z = zeilen(f.text7());
    ASSERT_EQ(z.size(), 6);
    EXPECT_EQ(z[5].size(), 68);
    EXPECT_EQ(z[5].mid(0, 4), "3,00");
    EXPECT_EQ(z[5].mid(40, 5), "90,00");
}

// A small triangle shows its measures with two decimals where they hold
// the value within its rounding: a = 0,5, b = 0,3, c = 0,4 is right-angled
// at C, its area 0,3 · 0,4 / 2 = 0,06 (not ".06"), its heights 2A/a, 2A/b,
// 2A/c. In both languages, under the default and the German number
// settings.
TEST_F(Dreieckfenster, Form50KleineMasseMitZweiStellen)
{
    // In hundredths: the area 0,3 · 0,4 / 2, the perimeter, the heights.
    const double a = 0.5, b = 0.3, c = 0.4, flaeche = 0.06;
    const double masse[] = {flaeche, a + b + c, 2 * flaeche / a, 2 * flaeche / b, 2 * flaeche / c};
    kxtest::inJederEinstellung([&](const kxtest::Einstellung&) {
        Form50 f;
        const QString punkt = QLocale().decimalPoint();
        f.text(1)->setText(QStringLiteral("0") + punkt + QStringLiteral("5"));
        f.text(2)->setText(QStringLiteral("0") + punkt + QStringLiteral("3"));
        f.text(3)->setText(QStringLiteral("0") + punkt + QStringLiteral("4"));
        f.command(1)->click();
        QStringList erwartet;
        for (double m : masse)
            erwartet << QLocale().toString(m, 'f', 2);
        EXPECT_EQ(felder(f, 8, 12), erwartet);
        EXPECT_EQ(f.text(4)->text(), QLocale().toString(90.0, 'f', 2));  // alfa, opposite a
        EXPECT_EQ(piepser_, 0);
    });
}

// An angle may be typed with its degree sign, once: a = 5, b = 3 and gamma
// = 60 solve alike with "60°" (c by the law of cosines, computed here); pi
// in the box of an angle and a second sign are named with the box and the
// text as typed, and nothing is computed. In both languages, under the
// default and the German number settings.
TEST_F(Dreieckfenster, Form50NimmtDenWinkelMitGradzeichen)
{
    const double pi = std::acos(-1.0);
    const double c = std::sqrt(5.0 * 5 + 3 * 3 - 2 * 5 * 3 * std::cos(pi / 3));
    const double alfa = std::acos((3 * 3 + c * c - 5 * 5) / (2 * 3 * c)) * 180 / pi;
    std::vector<QString> meldungen;
    setzeNachrichtenersatz([&meldungen](QMessageBox& box) {
        meldungen.push_back(box.text());
        return QMessageBox::Ok;
    });
    kxtest::inJederEinstellung([&](const kxtest::Einstellung& e) {
        Form50 f;
        for (const char* gamma : {"60", "60\u00B0", " 60\u00B0 ", "180/3\u00B0", "60,0\u00B0"}) {
            SCOPED_TRACE(gamma);
            meldungen.clear();
            eingeben(f, {"5", "3", "", "", "", gamma});
            f.command(1)->click();
            EXPECT_TRUE(meldungen.empty());
            EXPECT_EQ(f.text(3)->text(), QLocale().toString(c, 'f', 2));
            EXPECT_EQ(f.text(4)->text(), QLocale().toString(alfa, 'f', 2));
            EXPECT_EQ(f.text(6)->text(), QLocale().toString(60.0, 'f', 2));
        }
        const struct {
            const char* gamma;
            bool bogenmass;
        } abgelehnt[] = {{"pi/3\u00B0", true}, {"pi/3", true}, {"60\u00B0\u00B0", false}, {"\u00B060", false}};
        for (const auto& a : abgelehnt) {
            SCOPED_TRACE(a.gamma);
            meldungen.clear();
            eingeben(f, {"5", "3", "", "", "", a.gamma});
            f.command(1)->click();
            const QString text = QString::fromUtf8(a.gamma);
            const QString erwartet =
                e.englisch ? QStringLiteral("gamma: \"%1\" is not a number%2.")
                                 .arg(text, a.bogenmass ? QStringLiteral(" in degrees") : QString())
                           : QString::fromUtf8("gamma: \u201E%1\u201C ist keine Zahl%2.")
                                 .arg(text, a.bogenmass ? QStringLiteral(" in Grad") : QString());
            EXPECT_EQ(meldungen, std::vector<QString>{erwartet});
            EXPECT_TRUE(f.text(3)->text().isEmpty());
            EXPECT_EQ(f.text(6)->text(), text);
        }
    });
    setzeNachrichtenersatz({});
}

TEST_F(Dreieckfenster, Form50VerweigertMitPiepUndLeeremBild)
{
    kxtest::LocaleWahl de(kxtest::deutsch());
    const QString unloesbar = QString::fromUtf8("Die Aufgabe ist nicht bzw. nicht eindeutig lösbar.");
    const QString dreiWerte = QString::fromUtf8(
        "Bitte geben Sie genau 3 Werte ein. Sonst ist die Aufgabe u.U. nicht bzw. nicht eindeutig lösbar.");
    struct Fall {
        std::array<const char*, 6> eingabe;
        QString meldung;
    };
    const Fall faelle[] = {
        {{"3", "5", "", "30", "", ""}, unloesbar},
        {{"", "", "", "50", "60", "70"}, unloesbar},
        {{"", "", "5", "100", "90", ""}, unloesbar},
        {{"3", "4", "", "", "", "200"}, unloesbar},
        {{"1", "2", "5", "", "", ""}, unloesbar},
        {{"3", "4", "", "", "", ""}, dreiWerte},
        {{"3", "4", "5", "30", "", ""}, dreiWerte},
    };
    Form50 f;
    int piepser = 0;
    for (const Fall& fall : faelle) {
        eingeben(f, {"3", "4", "5", "", "", ""});
        f.command(1)->click();
        ASSERT_TRUE(bemalt(f.canvas()));
        const QString tabelle = f.text7()->toPlainText();
        eingeben(f, fall.eingabe);
        f.command(1)->click();
        EXPECT_EQ(f.label1()->text(), fall.meldung) << fall.eingabe[0] << fall.eingabe[5];
        EXPECT_EQ(piepser_, ++piepser);
        EXPECT_FALSE(bemalt(f.canvas())) << fall.eingabe[0] << fall.eingabe[5];
        EXPECT_EQ(f.text7()->toPlainText(), tabelle);
        for (int i = 1; i <= 6; ++i)
            EXPECT_EQ(f.text(i)->text(), QString::fromUtf8(fall.eingabe[size_t(i - 1)]));
    }
}

// Three sides of which two together are exactly as long as the third make
// no triangle, with decimals as with whole numbers: 0,1 + 0,2 = 0,3 was
// "solved" as a flat triangle with the angles 6.36E-07, 1.27E-06 and 180
// and a negative area, where 1, 2, 3 is refused. Control: 0,3 / 0,4 / 0,5
// is right-angled at C, its other angles those whose sines are 3/5 and
// 4/5. In both languages, under both number settings.
TEST_F(Dreieckfenster, Form50FlacheDreieckeWerdenVerweigert)
{
    struct Fall {
        std::array<int, 3> zehntel;  // a, b, c
    };
    const Fall flach[] = {{{10, 20, 30}}, {{1, 2, 3}}, {{3, 4, 7}}, {{11, 22, 33}}, {{3, 2, 1}}};
    kxtest::inJederEinstellung([&](const kxtest::Einstellung& e) {
        const QString unloesbar = e.englisch ? QStringLiteral("The problem cannot be solved, or not uniquely.")
                                             : QString::fromUtf8("Die Aufgabe ist nicht bzw. nicht eindeutig lösbar.");
        const auto zahl = [](int zehntel) {
            return QString::number(zehntel / 10) + QLocale().decimalPoint() + QString::number(zehntel % 10);
        };
        Form50 f;
        for (const Fall& c : flach) {
            SCOPED_TRACE(c.zehntel[0]);
            eingeben(f, {"", "", "", "", "", ""});
            for (int i = 0; i < 3; ++i)
                f.text(i + 1)->setText(zahl(c.zehntel[size_t(i)]));
            const int vorher = piepser_;
            f.command(1)->click();
            EXPECT_EQ(f.label1()->text(), unloesbar);
            EXPECT_EQ(piepser_, vorher + 1);
            EXPECT_TRUE(f.text(6)->text().isEmpty());
            EXPECT_TRUE(f.text(8)->text().isEmpty());
        }
        eingeben(f, {"", "", "", "", "", ""});
        f.text(1)->setText(zahl(3));
        f.text(2)->setText(zahl(4));
        f.text(3)->setText(zahl(5));
        f.command(1)->click();
        const double pi = std::acos(-1.0);
        EXPECT_TRUE(f.label1()->text().isEmpty());
        EXPECT_EQ(f.text(4)->text(), QLocale().toString(std::asin(3.0 / 5) * 180 / pi, 'f', 2));
        EXPECT_EQ(f.text(5)->text(), QLocale().toString(std::asin(4.0 / 5) * 180 / pi, 'f', 2));
        EXPECT_EQ(f.text(6)->text(), QLocale().toString(90.0, 'f', 2));
        // The area 0,3 · 0,4 / 2.
        EXPECT_EQ(f.text(8)->text(), QLocale().toString(0.06, 'f', 2));
    });
}

// The triangle a = b = 0,1 with gamma = 60 is equilateral: c is 0,1 and
// the angles 60. Its area √3/400 and heights √3/20 lie below 0,1, so two
// decimals would drop their digits: they show the digits their computation
// holds, in the separator of the column beside them (the area showed
// ".00433013" beside "0,10"), none of them wrong (the window's π of
// 3,141592 made the heights „.08660255“, „.08660253“, „.08660255“ against
// 0,0866025404). In both languages, under both number settings.
TEST_F(Dreieckfenster, Form50KleineMasseOhneFalscheStellen)
{
    const double wurzelDrei = std::sqrt(3.0);
    kxtest::inJederEinstellung([&] {
        Form50 f;
        const QString komma = QLocale().decimalPoint();
        const QString nullKomma1 = QStringLiteral("0") + komma + QStringLiteral("1");
        eingeben(f, {"", "", "", "", "", "60"});
        f.text(1)->setText(nullKomma1);
        f.text(2)->setText(nullKomma1);
        f.command(1)->click();
        EXPECT_EQ(f.text(3)->text(), QLocale().toString(0.1, 'f', 2));
        EXPECT_EQ(f.text(4)->text(), QLocale().toString(60.0, 'f', 2));
        EXPECT_EQ(f.text(5)->text(), QLocale().toString(60.0, 'f', 2));
        EXPECT_EQ(f.text(9)->text(), QLocale().toString(0.3, 'f', 2));
        // The area and the three heights: "0", the separator, digits, and
        // the shown value within a unit of its last digit of the true one.
        const std::pair<int, double> masse[] = {
            {8, wurzelDrei / 400}, {10, wurzelDrei / 20}, {11, wurzelDrei / 20}, {12, wurzelDrei / 20}};
        for (const auto& [box, wahr] : masse) {
            SCOPED_TRACE(box);
            const QString t = f.text(box)->text();
            ASSERT_TRUE(t.startsWith(QStringLiteral("0") + komma)) << t.toStdString();
            const QString ziffern = t.mid(2);
            EXPECT_FALSE(ziffern.isEmpty());
            for (QChar z : ziffern)
                EXPECT_TRUE(z.isDigit()) << t.toStdString();
            const double gezeigt = QString(t).replace(komma, QStringLiteral(".")).toDouble();
            EXPECT_LE(std::fabs(gezeigt - wahr), std::pow(10.0, -ziffern.size())) << t.toStdString();
            EXPECT_LE(ziffern.size(), 10) << t.toStdString();
        }
    });
}

TEST_F(Dreieckfenster, Form50FlaechenfeldOptionenUndCE)
{
    Form50 f;
    f.show();
    EXPECT_FALSE(f.picture2()->isVisible());
    f.check1()->click();
    EXPECT_TRUE(f.picture2()->isVisible());
    f.check1()->click();
    EXPECT_FALSE(f.picture2()->isVisible());
    EXPECT_FALSE(f.option(3)->isEnabled());
    EXPECT_TRUE(f.option(3)->isVisible());
    f.option(2)->click();
    EXPECT_TRUE(f.text7()->isVisible());
    EXPECT_FALSE(f.picture1()->isVisible());

    eingeben(f, {"3", "4", "5", "", "", ""});
    f.command(1)->click();
    f.command(2)->click();
    for (int i : {1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12})
        EXPECT_TRUE(f.text(i)->text().isEmpty()) << i;
    EXPECT_EQ(zeilen(f.text7()).size(), 2);
}

TEST_F(Dreieckfenster, EnglischeBeschriftungen)
{
    kxtest::spracheSetzen(QStringLiteral("english"));
    Form43 f;
    EXPECT_EQ(f.windowTitle(), "Rectangular Triangles");
    EXPECT_EQ(f.command(1)->text(), "&Calculate");
    EXPECT_EQ(f.command(4)->text(), "&Print");
    EXPECT_EQ(f.command(3)->text(), "&Exit");
    EXPECT_EQ(f.option(1)->text(), "Graphic");
    Form50 g;
    EXPECT_EQ(g.windowTitle(), "Arbitrary Triangles");
    EXPECT_EQ(g.command(1)->text(), "&Calculate");
    EXPECT_EQ(g.option(1)->text(), "Graphic");
}

// ---- The right-triangle class ---------------------------------------------

TEST_F(Dreieckfenster, Form11ZeigtDieHypotenuse)
{
    Form11 f;
    EXPECT_EQ(f.windowTitle(), "Form11");
    EXPECT_EQ(f.text1()->text(), "Text1");
    f.command1()->click();
    EXPECT_EQ(f.text1()->text(), " 21.6333076527839");
    const rdreieck* erstes = f.dreieck();
    ASSERT_NE(erstes, nullptr);
    f.command1()->click();
    EXPECT_EQ(f.text1()->text(), " 21.6333076527839");
}

TEST_F(Dreieckfenster, RegisterKenntDieDreiFenster)
{
    auto& reg = Fensterregister::instanz();
    reg.zuruecksetzen();
    shellFensterEintragen();
    geometrieFensterEintragen();
    EXPECT_NE(qobject_cast<Form43*>(reg.zeigen(QStringLiteral("Form43"))), nullptr);
    EXPECT_NE(qobject_cast<Form50*>(reg.zeigen(QStringLiteral("Form50"))), nullptr);
    QWidget* w = reg.zeigen(QStringLiteral("Form11"));
    ASSERT_NE(qobject_cast<Form11*>(w), nullptr);
    EXPECT_EQ(w->windowTitle(), "Form11");
}

// ---- Triangles of every size ------------------------------------------------

namespace {

// The row of the scale bar "1 cm" in a triangle's picture at the scale of
// one unit a centimetre: the highest row that holds a run of black pixels.
// Above it and on it lie only the bar and its label; the bar is one unit
// long and so changes with the scale, the triangle below it does not.
int balkenzeile(const QImage& b)
{
    for (int y = 0; y < b.height(); ++y) {
        int lauf = 0;
        for (int x = 0; x < b.width(); ++x) {
            lauf = QColor(b.pixel(x, y)) == QColor(Qt::black) ? lauf + 1 : 0;
            if (lauf >= 20)
                return y;
        }
    }
    return -1;
}

// The picture below the scale bar.
QImage unterDemBalken(const QImage& b, int zeile)
{
    return b.copy(0, zeile + 2, b.width(), b.height() - zeile - 2);
}

} // namespace

// The same triangle in thousandths, units, tens of thousands, millions and
// billions: its picture fits it to the box at every size.
TEST_F(Dreieckfenster, DreieckeJederGroesseGleichGezeichnet)
{
    kxtest::LocaleWahl de(kxtest::deutsch());
    using Seiten = std::array<const char*, 3>;
    // Right triangles by their legs, others by their three sides, at the
    // scales 1E-3, 1, 1E4, 2E6 and 1E9; the second row is the scale 1.
    const std::array<Seiten, 5> katheten{{
        {"0,003", "0,004", ""},
        {"3", "4", ""},
        {"30000", "40000", ""},
        {"6000000", "8000000", ""},
        {"3000000000", "4000000000", ""},
    }};
    const std::array<Seiten, 5> seiten{{
        {"0,005", "0,006", "0,007"},
        {"5", "6", "7"},
        {"50000", "60000", "70000"},
        {"10000000", "12000000", "14000000"},
        {"5000000000", "6000000000", "7000000000"},
    }};
    auto rechtwinklig = [](const Seiten& s) {
        Form43 f;
        eingeben(f, {s[0], s[1], "", "", "", ""});
        f.command(1)->click();
        return f.canvas()->bild().copy();
    };
    auto beliebig = [](const Seiten& s) {
        Form50 f;
        eingeben(f, {s[0], s[1], s[2], "", "", ""});
        f.command(1)->click();
        return f.canvas()->bild().copy();
    };
    for (const auto& [name, groessen, zeichnen] :
         {std::tuple{"rechtwinklig", katheten, std::function(rechtwinklig)},
          std::tuple{"beliebig", seiten, std::function(beliebig)}}) {
        SCOPED_TRACE(name);
        const QImage eins = zeichnen(groessen[1]);
        const int zeile = balkenzeile(eins);
        ASSERT_GT(zeile, 0);
        const QImage erwartet = unterDemBalken(eins, zeile);
        for (const Seiten& g : groessen) {
            SCOPED_TRACE(g[0]);
            EXPECT_EQ(unterDemBalken(zeichnen(g), zeile), erwartet);
        }
    }
    EXPECT_EQ(piepser_, 0);
}

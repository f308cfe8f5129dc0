// A formula typed with blanks around its "=" is the formula the solver
// uses; a formula without a name before an "=" is refused where it is typed.
#include "animations/Form69.h"
#include "common/Oberflaechensprache.h"
#include "shell/Rueckfrage.h"
#include "testhilfe.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

#include <gtest/gtest.h>

using namespace kx;

namespace {

struct Formelfenster : ::testing::Test {
    kxtest::Arbeitsordner ordner;
    QStringList meldungen;
    void SetUp() override
    {
        setzeNachrichtenersatz([this](QMessageBox& box) {
            meldungen << box.text();
            return QMessageBox::Ok;
        });
    }
    void TearDown() override { setzeNachrichtenersatz({}); }

    static void tippen(QLineEdit* feld, const QString& text) { feld->setText(text); }
};

// "Neue Formel" with k = m a, typed as a pupil types it, then "Berechnen"
// for k from m and a: the protocol shows the formula and k = m·a. The
// wanted name may carry blanks too.
TEST_F(Formelfenster, LeerzeichenUmDasGleichheitszeichen)
{
    const struct {
        const char* formel;
        const char* gesucht;
    } faelle[] = {
        {"k = m a", "k"},
        {"k=m a", "k"},
        {"  k  =  m·a  ", " k "},
        {"k =m a", "k"},
    };
    kxtest::inJederEinstellung([&] {
        for (const auto& f : faelle) {
            SCOPED_TRACE(f.formel);
            meldungen.clear();
            Form69 w;
            tippen(w.text(18), QStringLiteral("Mechanik"));
            w.command(9)->click();
            tippen(w.text(18), QString::fromUtf8(f.formel));
            w.command(8)->click();
            EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('|').toStdString();
            EXPECT_EQ(w.kombi(1)->count(), 1);
            tippen(w.text(1), QStringLiteral("m = 2,5"));
            tippen(w.text(2), QStringLiteral("a = 4"));
            tippen(w.text(10), QString::fromLatin1(f.gesucht));
            w.hbildlauf1()->setValue(2);
            w.command(6)->click();
            const QString loesung = w.text9()->toPlainText();
            const QString neun(9, QLatin1Char(' '));
            EXPECT_TRUE(loesung.contains(neun + QStringLiteral("k=") + QString::number(2.5 * 4, 'f', 2) + '\n'))
                << loesung.toStdString();
            EXPECT_TRUE(loesung.contains(neun + QString::fromUtf8("k=2.5·4\n"))) << loesung.toStdString();
            EXPECT_FALSE(loesung.contains(QString::fromUtf8(englischeOberflaeche() ? "no suitable formula"
                                                                                   : "geeignete Formel")))
                << loesung.toStdString();
        }
    });
}

// A text without "=" or without a name before it gives no formula the
// solver could find: "Neue Formel" names the fault and stores nothing; the
// text stays in the box.
TEST_F(Formelfenster, OhneNamenVorDemGleichheitszeichen)
{
    const struct {
        const char* text;
        const char* deutsch;
        const char* englisch;
    } faelle[] = {
        {"m a", "Die Formel \u201Em a\u201C enth\u00E4lt kein \u201E=\u201C. Eine Formel lautet Name = Term.",
         "The formula \"m a\" contains no \"=\". A formula reads name = term."},
        {"= m a", "Der Formel \u201E= m a\u201C fehlt der Name vor dem \u201E=\u201C.",
         "The formula \"= m a\" has no name before its \"=\"."},
        {"  =m", "Der Formel \u201E  =m\u201C fehlt der Name vor dem \u201E=\u201C.",
         "The formula \"  =m\" has no name before its \"=\"."},
    };
    kxtest::inJederEinstellung([&] {
        Form69 w;
        tippen(w.text(18), QStringLiteral("Mechanik"));
        w.command(9)->click();
        for (const auto& f : faelle) {
            SCOPED_TRACE(f.text);
            meldungen.clear();
            tippen(w.text(18), QString::fromUtf8(f.text));
            w.command(8)->click();
            EXPECT_EQ(meldungen, QStringList{QString::fromUtf8(englischeOberflaeche() ? f.englisch : f.deutsch)});
            EXPECT_EQ(w.kombi(1)->count(), 0);
            EXPECT_EQ(w.text(18)->text(), QString::fromUtf8(f.text));
        }
    });
}

} // namespace

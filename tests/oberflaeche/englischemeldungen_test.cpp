// With English chosen, the messages of a window are English: the refusals,
// the failures and the end texts of its searches hold no German word. The
// windows gone over: every window of the compass search in the registry
// (also one whose captions stay German), every window that prints a text
// through the shared text printout, and the exercise window, whose language
// button is where English is chosen.
#include "Fensteranmeldung.h"

#include "analysis/Form21.h"
#include "animations/Form69.h"
#include "common/Arbeitsordner.h"
#include "graph3d/Form80.h"
#include "sheets/Druckauftrag.h"
#include "shell/Druckausgabe.h"
#include "shell/Fensterregister.h"
#include "shell/Kleinfenster.h"
#include "shell/Rueckfrage.h"
#include "shell/ShellZustand.h"
#include "termui/Eingabeleiste.h"
#include "deutschertext.h"
#include "programmzustand.h"
#include "sheets/druck_testhilfe.h"
#include "testhilfe.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <functional>
#include <set>

using namespace kx;

namespace {

using kxtest::deutschesWortIn;

// The texts a window shows of itself: its caption and those of its
// controls.
QStringList eigeneTexte(QWidget* w)
{
    QStringList t{w->windowTitle()};
    for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
        t << b->text();
    for (QLabel* l : w->findChildren<QLabel*>())
        t << l->text();
    for (QGroupBox* g : w->findChildren<QGroupBox*>())
        t << g->title();
    return t;
}

class EnglischeMeldungen : public ::testing::Test {
protected:
    void SetUp() override
    {
        altesVerzeichnis_ = QDir::currentPath();
        arbeitsordnerEinrichten();
        QDir::setCurrent(ordner_.pfad());
        setzeNachrichtenersatz([this](QMessageBox& box) {
            meldungen_ << box.text();
            // A question is answered Yes, so that what follows it is said too.
            return box.standardButtons() & QMessageBox::Yes ? QMessageBox::Yes : QMessageBox::Ok;
        });
        // The shell's small windows say theirs through a box of their own.
        setzeShellMeldung([this](QMessageBox::Icon, const QString&, const QString& text) { meldungen_ << text; });
    }
    void TearDown() override
    {
        setzeNachrichtenersatz({});
        setzeShellMeldung({});
        kxtest::programmZuruecksetzen();
        QDir::setCurrent(altesVerzeichnis_);
    }

    // A fresh program in the language, every window registered.
    static void neuBeginnen(const char* sprache)
    {
        kxtest::programmZuruecksetzen();
        kxtest::spracheSetzen(QString::fromLatin1(sprache));
        alleFensterEintragen();
    }

    // Whether the window shows other captions in English than in German.
    static bool zeigtEnglisch(const QString& name)
    {
        neuBeginnen("german");
        const QStringList de = eigeneTexte(Fensterregister::instanz().zeigen(name));
        neuBeginnen("english");
        const QStringList en = eigeneTexte(Fensterregister::instanz().zeigen(name));
        return de != en;
    }

    kxtest::Arbeitsordner ordner_;
    QString altesVerzeichnis_;
    QStringList meldungen_;
};

// The end texts of a search, one search for each way it ends, in the window
// of each caller: English, whether or not the window's captions are.
TEST_F(EnglischeMeldungen, EndeDerSucheInDerSpracheDesFensters)
{
    struct Suche {
        const char* term;
        const char* x;
        const char* y;
        const char* s;
        bool maximum;
    };
    // Ran out of sweeps, a lower neighbour, a neighbour without a value, a
    // pole, a step of 0, an underflow, values that no longer change, a start
    // without a value, a number beyond the range, a word the evaluator does
    // not know.
    const Suche suchen[] = {
        {"z = x+y", "0", "0", "1", false},
        {"z = x*y", "0", "0", "1", false},
        {"z = x*y", "0", "0", "1", true},
        {"z = sqr(x)+y^2", "0", "2", "1", false},
        {"z = 1/((x-0.3)^2+(y-0.3)^2)", "0", "0", "0,1", true},
        {"z = x^2+y^2", "1", "1", "0", false},
        {"z = exp(x+y)", "0", "0", "10", false},
        {"z = 2+exp(-(x^2+y^2))", "1", "1", "1", false},
        {"z = sqr(x)", "-1", "0", "1", false},
        {"z = x^2+y^2", "1E999", "0", "1", false},
        {"z = sqrt(x)+y", "1", "1", "1", false},
    };
    // The windows of the search, as the registry knows them (Form8, the
    // systems window, is the other caller; it has German captions only).
    QStringList suchfenster;
    neuBeginnen("english");
    auto& reg = Fensterregister::instanz();
    for (const QString& name : reg.namen()) {
        const Fenstereintrag* e = reg.eintrag(name);
        if (e && e->fabrik && qobject_cast<Form80*>(reg.zeigen(name)))
            suchfenster << name;
        reg.schliessen(name);
    }
    EXPECT_EQ(suchfenster, (QStringList{"Form80", "kextrem"}));
    for (const QString& name : suchfenster) {
        SCOPED_TRACE(name.toStdString());
        neuBeginnen("english");
        QStringList texte;
        for (const Suche& s : suchen) {
            meldungen_.clear();
            eingabeTextSetzen(QString::fromUtf8(s.term));
            auto* f = qobject_cast<Form80*>(Fensterregister::instanz().zeigen(name));
            ASSERT_NE(f, nullptr);
            f->text(1)->setText(QString::fromUtf8(s.x));
            f->text(2)->setText(QString::fromUtf8(s.y));
            f->text(3)->setText(QString::fromUtf8(s.s));
            (s.maximum ? f->option2() : f->option1())->setChecked(true);
            f->command(2)->click();
            texte << meldungen_ << f->bezeichnung(3)->text() << f->bezeichnung(4)->text();
        }
        for (const QString& t : texte)
            EXPECT_TRUE(deutschesWortIn(t).isEmpty()) << t.toStdString();
    }
    // The search over z(x,y) shows English captions, the one over f(x+yi)
    // German ones.
    EXPECT_TRUE(zeigtEnglisch(QStringLiteral("Form80")));
    EXPECT_FALSE(zeigtEnglisch(QStringLiteral("kextrem")));
}

// The exercise window: the collection not read, the question before it is
// replaced, not saved, full, and the solution not printed.
TEST_F(EnglischeMeldungen, Aufgabensammlung)
{
    // A folder where the file should be: it can be neither read nor
    // replaced.
    ASSERT_TRUE(QDir(ordner_.pfad()).mkpath(QStringLiteral("FORMEL.TXT")));
    neuBeginnen("english");
    auto* w = qobject_cast<Form69*>(Fensterregister::instanz().zeigen(QStringLiteral("Form69")));
    ASSERT_NE(w, nullptr);
    w->text(18)->setText(QStringLiteral("T"));
    w->speichern();
    for (int t = 0; t <= 100; ++t)
        w->neuesThema();
    ASSERT_GE(meldungen_.size(), 4) << meldungen_.join(QLatin1Char('\n')).toStdString();
    for (const QString& m : meldungen_)
        EXPECT_TRUE(deutschesWortIn(m).isEmpty()) << m.toStdString();
}

// Every window that prints a text through the shared printout says in
// English that it could not: here the PDF file that stands in for the
// printer cannot be written.
TEST_F(EnglischeMeldungen, DruckfehlerJedesTextfensters)
{
    // A print system without a printer: the PDF file stands in.
    kxtest::Testdrucksystem drucksystem;
    drucksystem.dienst->dateiwahl = [](QWidget*, const QString&, const QString&) {
        return QStringLiteral("/nonexistent/folder/out.pdf");
    };
    // The callers of the text printout, each with the press that prints.
    const auto knopf = [](QWidget* w) {
        for (QAbstractButton* b : w->findChildren<QAbstractButton*>()) {
            const QString t = b->text().remove(QLatin1Char('&'));
            if (t.contains(QStringLiteral("Drucken"), Qt::CaseInsensitive)
                || t.contains(QStringLiteral("Print"), Qt::CaseInsensitive)) {
                b->click();
                return true;
            }
        }
        return false;
    };
    struct Fenster {
        const char* name;
        std::function<bool(QWidget*)> drucken;
    };
    const Fenster fenster[] = {
        {"Form69", [](QWidget* w) { qobject_cast<Form69*>(w)->drucken(); return true; }},
        {"Form21", [](QWidget* w) { qobject_cast<Form21*>(w)->drucken(); return true; }},
        {"TexTextForm", knopf}, {"Form12", knopf}, {"Form16", knopf}, {"form51", knopf}, {"Form3", knopf},
        {"Form9", knopf},       {"Form72", knopf}, {"Form43", knopf}, {"Form50", knopf},
    };
    neuBeginnen("english");
    for (const Fenster& f : fenster) {
        SCOPED_TRACE(f.name);
        meldungen_.clear();
        QWidget* w = Fensterregister::instanz().zeigen(QString::fromLatin1(f.name));
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(f.drucken(w));
        ASSERT_EQ(meldungen_.size(), 1);
        EXPECT_TRUE(deutschesWortIn(meldungen_[0]).isEmpty()) << meldungen_[0].toStdString();
    }
}

} // namespace

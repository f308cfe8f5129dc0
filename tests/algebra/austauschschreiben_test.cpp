// Every window that hands a task to a sibling program: when the task file
// cannot be written, the window says so with the message of every failed
// save and its reason, and the program is not started; the program's own
// message is kept for a program that is missing.
#include "algebra/Form16.h"
#include "algebra/Form3.h"
#include "algebra/form51.h"
#include "algebra/polydiv.h"
#include "analysis/Ableitung.h"
#include "exchange/Austauschprotokoll.h"
#include "shell/Rueckfrage.h"
#include "shell/ShellZustand.h"
#include "schreibfehler.h"
#include "testhilfe.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <cerrno>
#include <functional>
#include <memory>
#include <optional>

using namespace kx;

namespace {

class AustauschSchreiben : public ::testing::Test {
protected:
    void SetUp() override
    {
        altesVerzeichnis_ = QDir::currentPath();
        QDir::setCurrent(ordner.pfad());
        Austauschprotokoll::instanz().zuruecksetzen();
        Austauschprotokoll::instanz().setzeZeitlimit(30000);
        setzeAbleitungsmeldung([this](const QString& text) { meldungen << text; });
        setzeNachrichtenersatz([this](QMessageBox& box) {
            meldungen << box.text();
            return QMessageBox::Ok;
        });
        // Every sibling is there and notes that it ran.
        for (const char* name : {"glypha", "aequor", "eqsolva", "termix", "gradix6"})
            ASSERT_TRUE(kxtest::schreibeSkript(bin.filePath(QString::fromLatin1(name)),
                                               QByteArray("#!/bin/sh\ntouch gelaufen\n")));
    }
    void TearDown() override
    {
        setzeAbleitungsmeldung({});
        setzeNachrichtenersatz({});
        Austauschprotokoll::instanz().zuruecksetzen();
        kxtest::spracheSetzen(QStringLiteral("german"));
        QDir::setCurrent(altesVerzeichnis_);
    }

    kxtest::LocaleWahl locale{kxtest::deutsch()};
    kxtest::Arbeitsordner ordner;
    QTemporaryDir bin;
    kxtest::PfadVorn pfad{bin.path()};
    QString altesVerzeichnis_;
    QStringList meldungen;
};

// One caller: its requester's name, the task file, and the action that asks
// for the sibling, returning what the window then shows.
struct AustauschAnforderer {
    const char* fenster;
    const char* aufgabendatei;
    const char* antwortdateien;  // the files the program answers in, in its order
    // Opens the window, fills it in as a user does and clicks; the returned
    // function reads the window's answer box once the wait is over (nullptr:
    // the message box says it).
    std::function<std::function<QString()>(std::unique_ptr<QWidget>&)> anfordern;
};

const AustauschAnforderer austauschAnforderer[] = {
    {"Form3", "gleichun.txt", "losung.txt",
     [](std::unique_ptr<QWidget>& w) -> std::function<QString()> {
         auto* f = new Form3;
         w.reset(f);
         f->show();
         f->kombi1()->setEditText(QStringLiteral("x+3=5"));
         f->befehl(1)->click();
         return [f] { return Form3::inhalt(f->text1()); };
     }},
    {"Form3", "gleichun.txt", "losung.txt",
     [](std::unique_ptr<QWidget>& w) -> std::function<QString()> {
         auto* f = new Form3;
         w.reset(f);
         f->show();
         f->kombi1()->setEditText(QStringLiteral("x^2=2"));
         f->befehl(2)->click();
         return [f] { return Form3::inhalt(f->text1()); };
     }},
    {"Form16", "gleichun.txt", "losung.txt",
     [](std::unique_ptr<QWidget>& w) -> std::function<QString()> {
         auto* f = new Form16;
         w.reset(f);
         f->show();
         f->text1()->setText(QStringLiteral("x+y=3"));
         f->text2()->setText(QStringLiteral("x-y=1"));
         f->command(3)->click();
         return [f] { return f->text3Inhalt(); };
     }},
    {"form51", "variable.txt", "losunga.txt",
     [](std::unique_ptr<QWidget>& w) -> std::function<QString()> {
         auto* f = new form51;
         w.reset(f);
         f->show();
         f->text3()->setPlainText(QStringLiteral("x*x"));
         f->command(1)->click();
         return [f] { return f->text2Inhalt(); };
     }},
    {"polydiv", "variable.txt", "losunga.txt",
     [](std::unique_ptr<QWidget>& w) -> std::function<QString()> {
         auto* f = new polydiv;
         w.reset(f);
         f->show();
         f->check2()->setChecked(true);
         f->text6()->setText(QStringLiteral("x^2"));
         f->text4()->setText(QStringLiteral("x"));
         f->command(7)->click();
         return [f] { return f->text5Inhalt(); };
     }},
    {"Form45", "funktion.txt", "ab1.txt ab2.txt",
     [](std::unique_ptr<QWidget>&) -> std::function<QString()> {
         AbleitungAnfordern(Ableitungsanforderer::Form45, QStringLiteral("y=x^2"), lesarten::ohneKonstanten, 1, nullptr);
         return nullptr;
     }},
};

// A full disk (through the writer's device) and a folder in the task file's
// place: each caller shows the save message with the reason, and the program
// never runs.
TEST_F(AustauschSchreiben, AufgabeNichtGeschriebenIstKeinFehlendesProgramm)
{
    struct Ursache {
        const char* name;
        Dateigrund grund;
    };
    const Ursache ursachen[] = {{"voll", Dateigrund::DatentraegerVoll}, {"Ordner", Dateigrund::OrdnerStattDatei}};
    for (const AustauschAnforderer& a : austauschAnforderer) {
        for (const Ursache& u : ursachen) {
            for (const bool englisch : {false, true}) {
                SCOPED_TRACE(testing::Message() << a.fenster << ", " << u.name << (englisch ? ", englisch" : ""));
                kxtest::spracheSetzen(englisch ? QStringLiteral("english") : QStringLiteral("german"));
                const QString datei = QString::fromLatin1(a.aufgabendatei);
                std::optional<kxtest::Schreibfehler> fehler;
                if (u.grund == Dateigrund::OrdnerStattDatei)
                    ASSERT_TRUE(QDir(ordner.pfad()).mkdir(datei));
                else
                    fehler.emplace(kxtest::Stufe::Leeren, ENOSPC);
                meldungen.clear();
                std::unique_ptr<QWidget> fenster;
                const std::function<QString()> anzeige = a.anfordern(fenster);
                const QString wer = QString::fromLatin1(a.fenster);
                ASSERT_TRUE(kxtest::warteBis([&] { return !Austauschprotokoll::instanz().wartet(wer); }));
                if (!anzeige) {
                    ASSERT_TRUE(kxtest::warteBis([&] { return !meldungen.isEmpty(); }));
                }
                fehler.reset();

                const QString erwartet = speichernFehlerMeldung(datei, dateigrundText(u.grund, englisch), englisch).text;
                // The answer boxes end their lines with CR LF.
                const QString gezeigt = (anzeige ? anzeige() : meldungen.join(QLatin1Char('|')))
                                            .replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
                EXPECT_TRUE(gezeigt.contains(erwartet)) << gezeigt.toStdString();
                EXPECT_FALSE(gezeigt.contains(QStringLiteral("gestartet")) || gezeigt.contains(QStringLiteral("started")))
                    << gezeigt.toStdString();
                EXPECT_FALSE(QFile::exists(ordner.datei(QStringLiteral("gelaufen"))));
                EXPECT_EQ(austauschZustand().austauschStatus, 0);

                fenster.reset();
                Austauschprotokoll::instanz().zuruecksetzen();
                QDir(ordner.pfad()).rmdir(datei);
            }
        }
    }
}

// A program that is missing while its task is written keeps its own message.
TEST_F(AustauschSchreiben, FehlendesProgrammBleibtFehlendesProgramm)
{
    for (const AustauschAnforderer& a : austauschAnforderer) {
        SCOPED_TRACE(a.fenster);
        for (const char* name : {"glypha", "aequor", "eqsolva", "termix", "gradix6"})
            QFile::remove(bin.filePath(QString::fromLatin1(name)));
        meldungen.clear();
        std::unique_ptr<QWidget> fenster;
        const std::function<QString()> anzeige = a.anfordern(fenster);
        const QString wer = QString::fromLatin1(a.fenster);
        ASSERT_TRUE(kxtest::warteBis([&] { return !Austauschprotokoll::instanz().wartet(wer); }));
        if (!anzeige) {
            ASSERT_TRUE(kxtest::warteBis([&] { return !meldungen.isEmpty(); }));
        }
        const QString gezeigt = anzeige ? anzeige() : meldungen.join(QLatin1Char('|'));
        EXPECT_TRUE(gezeigt.contains(QStringLiteral("konnte nicht gestartet werden."))) << gezeigt.toStdString();
        EXPECT_FALSE(gezeigt.contains(QStringLiteral("gespeichert"))) << gezeigt.toStdString();
        EXPECT_TRUE(QFile::exists(ordner.datei(QString::fromLatin1(a.aufgabendatei))));
        fenster.reset();
        Austauschprotokoll::instanz().zuruecksetzen();
    }
}

// An earlier run's answers lie in the work folder; this run's program
// writes all its answers, fails to write the first, writes all but ends with
// status 1, or crashes before writing. Each caller shows this run's answers
// or says that the program gave no answer, never an earlier file.
TEST_F(AustauschSchreiben, JedeAntwortKommtAusDiesemLauf)
{
    struct Verlauf {
        const char* name;
        const char* skript;  // the stand-in's lines after "set -- <answer files>"
        bool antwort;
    };
    const Verlauf verlaeufe[] = {
        {"alle geschrieben", "for f; do printf 'x = 444\\r\\n' > $f; done\n", true},
        {"erste scheitert", "shift\nfor f; do printf 'x = 444\\r\\n' > $f; done\nexit 1\n", false},
        {"alle geschrieben, Status 1", "for f; do printf 'x = 444\\r\\n' > $f; done\nexit 1\n", false},
        {"Absturz vor dem Schreiben", "kill -9 $$\n", false},
    };
    for (const AustauschAnforderer& a : austauschAnforderer) {
        const QStringList dateien = QString::fromLatin1(a.antwortdateien).split(QLatin1Char(' '));
        for (const Verlauf& v : verlaeufe) {
            SCOPED_TRACE(testing::Message() << a.fenster << ", " << v.name);
            for (const char* name : {"glypha", "aequor", "eqsolva", "termix", "gradix6"})
                ASSERT_TRUE(kxtest::schreibeSkript(bin.filePath(QString::fromLatin1(name)),
                                                   QByteArray("#!/bin/sh\nset -- ") + a.antwortdateien + "\n"
                                                       + v.skript));
            for (const QString& d : dateien) {
                QFile alt(ordner.datei(d));
                ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
                alt.write("x = 777\r\n");
            }
            meldungen.clear();
            std::unique_ptr<QWidget> fenster;
            const std::function<QString()> anzeige = a.anfordern(fenster);
            const QString wer = QString::fromLatin1(a.fenster);
            Austauschprotokoll& p = Austauschprotokoll::instanz();
            // A window takes its answer itself; the derivative's answer waits
            // for its window, its failure is told at once.
            ASSERT_TRUE(kxtest::warteBis([&] { return (!anzeige && p.bereit(wer)) || !p.wartet(wer); }));
            if (!anzeige && !v.antwort) {
                ASSERT_TRUE(kxtest::warteBis([&] { return !meldungen.isEmpty(); }));
            }
            QString gezeigt = meldungen.join(QLatin1Char('|'));
            if (anzeige)
                gezeigt += QLatin1Char('|') + anzeige();
            if (const Austauschergebnis* e = p.bereit(wer))
                for (const std::string& t : e->antworten)
                    gezeigt += QLatin1Char('|') + QString::fromStdString(t);
            EXPECT_FALSE(gezeigt.contains(QStringLiteral("777"))) << gezeigt.toStdString();
            EXPECT_EQ(gezeigt.contains(QStringLiteral("444")), v.antwort) << gezeigt.toStdString();
            EXPECT_EQ(gezeigt.contains(QStringLiteral("hat keine Antwort geliefert.")), !v.antwort)
                << gezeigt.toStdString();

            fenster.reset();
            p.zuruecksetzen();
        }
    }
}

} // namespace

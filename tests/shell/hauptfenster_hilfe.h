#pragma once
// A main window for tests: a fresh shell state and registry, a temporary
// work folder as the current directory, the exit question and the message
// boxes answered by the test.
#include "shell/Befehle.h"
#include "shell/Fensterregister.h"
#include "shell/Hauptfenster.h"
#include "shell/Kleinfenster.h"
#include "shell/MDIForm1.h"
#include "shell/ShellFenster.h"
#include "shell/ShellZustand.h"
#include "testhilfe.h"

#include <QAction>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <memory>

namespace kxtest {

struct Meldung {
    QString titel;
    QString text;
};

class HauptfensterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        altesVerzeichnis_ = QDir::currentPath();
        QDir::setCurrent(ordner_.pfad());
        kx::shellZustandZuruecksetzen();
        kx::Fensterregister::instanz().zuruecksetzen();
        kx::shellFensterEintragen();
        fenster_ = std::make_unique<kx::MDIForm1>();
        fenster_->setzeBeendenFrage([this](const QString& titel, const QString& text) {
            fragen_.push_back({titel, text});
            return antwortJa_;
        });
        fenster_->setzeMeldung([this](const QString& titel, const QString& text) { meldungen_.push_back({titel, text}); });
        kx::setzeSeitenOeffner([this](const QString& pfad) {
            geoeffnet_ << pfad;
            return true;
        });
        kx::setzeKontextHilfe({});
        kx::setzeShellMeldung([this](QMessageBox::Icon, const QString& titel, const QString& text) {
            meldungen_.push_back({titel, text});
        });
    }

    void TearDown() override
    {
        kx::setzeShellMeldung({});
        fenster_.reset();
        kx::Fensterregister::instanz().zuruecksetzen();
        kx::setzeSeitenOeffner({});
        kx::setzeKontextHilfe({});
        kx::shellZustandZuruecksetzen();
        QDir::setCurrent(altesVerzeichnis_);
    }

    // Every registered window gets a body with the controls that the menus
    // focus, so that the focus can be checked.
    void fensterMitSteuerelementen()
    {
        auto& reg = kx::Fensterregister::instanz();
        for (const QString& name : reg.namen()) {
            kx::Fenstereintrag e = *reg.eintrag(name);
            e.fabrik = [] {
                auto* w = new QWidget;
                auto* lay = new QVBoxLayout(w);
                for (const char* n : {"Andere", "Text1", "Text1(0)", "Text2", "Text4", "Text6"}) {
                    auto* le = new QLineEdit(w);
                    le->setObjectName(QString::fromUtf8(n));
                    lay->addWidget(le);
                }
                auto* cb = new QComboBox(w);
                cb->setObjectName(QStringLiteral("Combo3"));
                cb->setEditable(true);
                lay->addWidget(cb);
                return w;
            };
            reg.eintragen(e);
        }
    }

    // The action at a path of captions in the menu bar ({"&Funktion", "linear"}).
    QAction* aktion(const QStringList& pfad) const
    {
        QList<QAction*> ebene = fenster_->menuBar()->actions();
        QAction* gefunden = nullptr;
        for (const QString& text : pfad) {
            gefunden = nullptr;
            for (QAction* a : ebene)
                if (a->text() == text) {
                    gefunden = a;
                    break;
                }
            if (!gefunden)
                return nullptr;
            ebene = gefunden->menu() ? gefunden->menu()->actions() : QList<QAction*>();
        }
        return gefunden;
    }

    // Visible in the menu: the action and every menu above it.
    bool sichtbarImMenue(const QStringList& pfad) const
    {
        for (int i = 1; i <= pfad.size(); ++i) {
            QAction* a = aktion(pfad.mid(0, i));
            if (!a || !a->isVisible())
                return false;
        }
        return true;
    }

    QMdiSubWindow* aktivesFenster() const { return fenster_->mdiBereich()->currentSubWindow(); }

    Arbeitsordner ordner_;
    std::unique_ptr<kx::MDIForm1> fenster_;
    bool antwortJa_ = true;
    std::vector<Meldung> fragen_;
    std::vector<Meldung> meldungen_;
    QStringList geoeffnet_;

private:
    QString altesVerzeichnis_;
};

// Programs on PATH that record their calls: each one a script that writes
// its name, its arguments and its working folder into a log. The arguments
// are recorded apart, joined by the unit separator (octal 037), so a single
// argument that holds blanks shows as it came.
class Stubordner {
public:
    explicit Stubordner(const QStringList& programme) : alterPfad_(qgetenv("PATH"))
    {
        log_ = dir_.filePath("aufrufe.log");
        for (const QString& p : programme)
            stubSchreiben(dir_.filePath(p), p);
        qputenv("PATH", dir_.path().toLocal8Bit());
        qputenv("KX_STUBLOG", log_.toLocal8Bit());
    }
    ~Stubordner()
    {
        qputenv("PATH", alterPfad_);
        qunsetenv("KX_STUBLOG");
    }
    // A script that records its name, its arguments and its working folder.
    static void stubSchreiben(const QString& pfad, const QString& name)
    {
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\nargs=\nsep=\nfor a in \"$@\"; do args=\"$args$sep$a\"; sep=$(printf '\\037'); done\n"
                "printf '%s|%s|%s\\n' \"" + name.toUtf8() + "\" \"$args\" \"$(pwd)\" >> \"$KX_STUBLOG\"\n");
        f.close();
        f.setPermissions(f.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeUser);
    }
    // The next recorded call; waits for the started program to write it.
    QString naechsterAufruf()
    {
        QDeadlineTimer frist(10000);
        while (!frist.hasExpired()) {
            QFile f(log_);
            if (f.open(QIODevice::ReadOnly)) {
                const QStringList zeilen = QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
                if (zeilen.size() > gelesen_)
                    return zeilen[gelesen_++];
            }
            QThread::msleep(20);
        }
        return QString();
    }
    bool logVorhanden() const { return QFileInfo::exists(log_); }

private:
    QTemporaryDir dir_;
    QString log_;
    QByteArray alterPfad_;
    int gelesen_ = 0;
};

} // namespace kxtest

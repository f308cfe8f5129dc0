/*
 * Gives each vector-window test a fresh program state and small helpers for driving the window.
 * SetUp switches into a work folder, resets the registry and the shell and Form5 states, sets
 * known vector colours, registers the windows and records every message box text in meldungen.
 * TearDown undoes these steps in reverse order. The helpers open or close Form5 through the
 * registry, fill the p and q boxes, read the three result boxes and send focus events around a
 * scroll bar change.
 */
#pragma once
// A clean program state for the vector window: a work folder, known vector
// colours, the window registry with this subsystem's windows, the German
// number settings, and the focus events that the platform would send.
#include "geometry/Form5.h"
#include "geometry/GeometrieFenster.h"
#include "shell/Fensterregister.h"
#include "shell/Rueckfrage.h"
#include "shell/ShellFenster.h"
#include "shell/ShellZustand.h"
#include "testhilfe.h"

#include <QApplication>
#include <QCheckBox>
#include <QRadioButton>
#include <QDir>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <gtest/gtest.h>

namespace kxtest {

class VektorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Kept so TearDown can return to the folder the test started in.
        altesVerzeichnis_ = QDir::currentPath();
        QDir::setCurrent(ordner_.pfad());
        // Runs before the colours are set, so the state reset cannot wipe them.
        aufraeumen();
        kx::ShellZustand& z = kx::shellZustand();
        z.farbeVektorP = {255, 0, 0};
        z.farbeVektorQ = {0, 0, 255};
        z.farbeVektorR = {0, 128, 0};
        z.farbeVektorAchseX = {10, 10, 10};
        z.farbeVektorAchseY = {20, 20, 20};
        z.farbeVektorAchseZ = {30, 30, 30};
        kx::shellFensterEintragen();
        kx::geometrieFensterEintragen();
        // Each message box is answered with Ok without showing it, and its text is collected for
        // checks.
        kx::setzeNachrichtenersatz([this](QMessageBox& box) {
            meldungen << box.text();
            return QMessageBox::Ok;
        });
    }
    void TearDown() override
    {
        kx::setzeNachrichtenersatz(nullptr);
        aufraeumen();
        QDir::setCurrent(altesVerzeichnis_);
    }
    static void aufraeumen()
    {
        kx::Fensterregister::instanz().zuruecksetzen();
        // Lets events queued by the registry reset run before the states are reset.
        QApplication::processEvents();
        kx::shellZustandZuruecksetzen();
        kx::form5ZustandZuruecksetzen();
    }

    static kx::Form5* oeffnen()
    {
        // Null if the registry returns no Form5.
        return qobject_cast<kx::Form5*>(kx::Fensterregister::instanz().zeigen(QStringLiteral("Form5")));
    }
    static void schliessen()
    {
        kx::Fensterregister::instanz().schliessen(QStringLiteral("Form5"));
        QApplication::processEvents();
    }

    static void fokus(QWidget* w, bool hinein)
    {
        QFocusEvent e(hinein ? QEvent::FocusIn : QEvent::FocusOut, Qt::MouseFocusReason);
        QApplication::sendEvent(w, &e);
    }
    // A bar clicked to a value and left again, as the platform reports it.
    static void balkenZiehen(QScrollBar* b, int wert)
    {
        fokus(b, true);
        b->setValue(wert);
        fokus(b, false);
    }

    static void vektorenSetzen(kx::Form5* f, const std::array<const char*, 3>& p, const std::array<const char*, 3>& q)
    {
        for (size_t i = 0; i < 3; ++i) {
            f->text(int(i) + 1)->setText(QString::fromUtf8(p[i]));
            // q fills its boxes in reverse: x goes to box 8, y to 7, z to 6.
            f->text(8 - int(i))->setText(QString::fromUtf8(q[i]));
        }
    }
    static std::array<QString, 3> ergebnis(kx::Form5* f)
    {
        // Boxes 9 to 11 hold the result.
        return {f->text(9)->text(), f->text(10)->text(), f->text(11)->text()};
    }

    LocaleWahl deutsch_{deutsch()};
    Arbeitsordner ordner_;
    QString altesVerzeichnis_;
    QStringList meldungen;
};

} // namespace kxtest

#pragma once
// The messages the program shows while it lives, answered with OK, and how
// many of them opened while a mouse button was held.
#include "shell/Rueckfrage.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QStringList>

namespace kxtest {

struct Meldungsprotokoll {
    QStringList meldungen;
    int unterGehaltenerTaste = 0;
    Meldungsprotokoll()
    {
        kx::setzeNachrichtenersatz([this](QMessageBox& box) {
            meldungen << box.text();
            unterGehaltenerTaste += QGuiApplication::mouseButtons() != Qt::NoButton;
            return QMessageBox::Ok;
        });
    }
    ~Meldungsprotokoll() { kx::setzeNachrichtenersatz({}); }
    Meldungsprotokoll(const Meldungsprotokoll&) = delete;
    Meldungsprotokoll& operator=(const Meldungsprotokoll&) = delete;
};

} // namespace kxtest

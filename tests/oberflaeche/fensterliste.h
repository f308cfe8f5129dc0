#pragma once
// The windows a test walks: every registered window that can be made.
#include "shell/Fensterregister.h"

#include <QStringList>

namespace kxtest {
inline QStringList fensterMitFabrik()
{
    kx::Fensterregister& reg = kx::Fensterregister::instanz();
    QStringList namen;
    for (const QString& name : reg.namen())
        if (const kx::Fenstereintrag* e = reg.eintrag(name); e && e->fabrik)
            namen << name;
    return namen;
}
} // namespace kxtest

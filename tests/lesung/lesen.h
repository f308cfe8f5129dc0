#pragma once
// The readers under test, each called through one function of this file:
// the one check of a typed term and the reader of a number box. The
// property tests, the tables, the replay of the kept inputs and the fuzz
// harness all read through these, so that what they test is what the
// windows run.
#include "shell/Termpruefung.h"
#include "shell/Zahlfeld.h"

#include <QString>

namespace lesung {

// A typed term read by the window's entry of the table of readings, the
// names of every user constant its words where the entry reads them.
inline kx::Termlesung termLesen(const QString& getippt, const kx::Lesart& lesart)
{
    return kx::getipptenTermLesen(kx::Termeingabe::wieGetippt(getippt, lesart), kx::Leertext::Null);
}

// The text of the number box named feld, read as every window reads a box.
inline kx::Feldzahl feldLesen(const QString& feld, const QString& text)
{
    return kx::feldzahlLesen(feld, text);
}

} // namespace lesung

#pragma once
// The window-level state of the linear systems, matrix and algebra windows
// and of the window of two equations: it outlives the windows, so closing
// and opening a window keeps the tables.
#include "algebra/Gauss.h"
#include "algebra/Systemdateien.h"

#include <QString>
#include <QStringList>

#include <array>

namespace kx {

struct Form35Zustand {
    int systemGroesse = 10;                // n, the value of the count bar
    double pausenDauer = 0;                // seconds after each step
    Gausstabelle koeffizientenTabelle{};   // the system being eliminated
    Gausstabelle ausgangsTabelle{};        // as it was when the last calculation or save began
    bool ausgangBelegt = false;            // false until the first calculation or save
    Gaussloesungen loesungen{};
};

struct MatrixZustand {
    int ordnung = 10;
    Matrixtabelle matrix1{};
    Matrixtabelle matrix2{};
    Matrixtabelle matrix3{};
    Gausswerte arbeitsTabelle{};           // the matrix being eliminated, right side in column n + 1
    Matrixtabelle ergebnisTabelle{};       // the last determinant's copy, the columns of an inverse
    Gausswertloesungen loesungen{};
    int vorzeichen = 1;                    // sign of the determinant, negated by every row exchange
};

// The algebra window's run of a task list.
struct Form51Zustand {
    QStringList aufgabenZeilen;           // the terms of the list, line 1 at index 0
    QStringList ergebnisZeilen;           // their answers
    std::array<QString, 5> ersatzBuchstaben; // the capital for fixed term i in the current send
    int aktuelleZeile = 0;                // the line being sent or awaited (from 1)
    int zeilenAnzahl = 0;                 // the number of lines of the list
    bool unterbrochen = false;            // a tab click read the results back during the run
};

// The letters of the last system of two equations.
struct Form8Zustand {
    int variablenAnzahl = 0;   // distinct letters of the last calculation
    char16_t ersteVariable = 0;  // upper-case letter that plays x (0: none yet)
    char16_t zweiteVariable = 0; // the one that plays y
};

struct AlgebraZustand {
    Form35Zustand form35;
    Form8Zustand form8;
    MatrixZustand matrix;
    Form51Zustand form51;
};

AlgebraZustand& algebraZustand();
// Tests: everything back to the start of the program.
void algebraZustandZuruecksetzen();

} // namespace kx

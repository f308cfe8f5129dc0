#pragma once
// The files of the linear systems (".GLS") and of the matrices (".MTX"):
// plain text, one value per line in the plain number text, CR LF.
//
//   .GLS, 111 lines: the count n with a blank after it, then the 110 cells
//         of the 10 by 11 table, row by row, each with a blank after it.
//   .MTX, 301 lines: the count n with a blank after it, then the 100 cells
//         of M1, M2 and M3, row by row, each without a blank after it.
//
// A file is read whole and checked before anything is taken from it: the
// count 2 to 10, then exactly the cells, each line one finite number with
// "." (blanks around it allowed) that a cell can show (at most
// 1.79769313486231E+308 in size), and after them nothing but empty lines.
#include "algebra/Gauss.h"
#include "common/Dateizugriff.h"

#include <QString>

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace kx {

// Rows and columns 1 to 10 (0 unused).
using Matrixtabelle = std::array<std::array<double, 11>, 11>;

struct Gleichungssystemdatei {
    int n = 10;
    Gausstabelle a{};
};

struct Matrixdatei {
    int n = 10;
    std::array<Matrixtabelle, 3> m{};  // M1, M2, M3
};

std::vector<std::string> gleichungssystemZeilen(const Gleichungssystemdatei& d);
std::vector<std::string> matrixdateiZeilen(const Matrixdatei& d);

// The file's lines checked and taken; nullopt for any flaw.
std::optional<Gleichungssystemdatei> gleichungssystemAusZeilen(const std::vector<std::string>& zeilen);
std::optional<Matrixdatei> matrixdateiAusZeilen(const std::vector<std::string>& zeilen);

// Read through the bounded reader; nullopt when the file cannot be read or
// is not of its format, with the reason in grund when given (Beschaedigt for
// a file that is read but not of its format).
std::optional<Gleichungssystemdatei> gleichungssystemLesen(const QString& pfad, Dateigrund* grund = nullptr);
std::optional<Matrixdatei> matrixdateiLesen(const QString& pfad, Dateigrund* grund = nullptr);

// One line holding nothing but a finite number written with "." (blanks and
// tabs around it allowed); nullopt otherwise.
std::optional<double> zahlzeileLesen(const std::string& zeile);

// The file name of a name box: its text up to its first "." followed by the
// extension (".GLS", ".MTX"); "test.txt" gives "test.GLS".
QString systemdateiName(const QString& namensfeld, const QString& endung);

} // namespace kx

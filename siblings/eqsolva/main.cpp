// eqsolva: the program for two linear equations of the file exchange. It
// reads the equations in x and y from "gleichun.txt" in its working folder
// and writes the solution into "losung.txt", also when they cannot be read.
#include "Geschwisterrahmen.h"
#include "Gleichungssystem.h"

int main()
{
    std::vector<std::string> zeilen;
    std::vector<std::string> antwort{eqsolva::kNichtLinear};
    if (geschwister::aufgabeLesen(QStringLiteral("gleichun.txt"), zeilen))
        antwort = eqsolva::aufgabeBeantworten(zeilen);
    return geschwister::antwortZeilenSchreiben(QStringLiteral("losung.txt"), antwort) ? 0 : 1;
}

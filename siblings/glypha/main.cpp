// glypha: the program for one linear or quadratic equation of the file
// exchange. It reads the equation in x from "gleichun.txt" in its working
// folder and writes the transformations and the solutions into "losung.txt",
// also when the equation cannot be read.
#include "Geschwisterrahmen.h"
#include "Umformen.h"

int main()
{
    std::vector<std::string> zeilen;
    std::vector<std::string> antwort{glypha::kNichtLesbar};
    if (geschwister::aufgabeLesen(QStringLiteral("gleichun.txt"), zeilen))
        antwort = glypha::aufgabeBeantworten(zeilen);
    return geschwister::antwortZeilenSchreiben(QStringLiteral("losung.txt"), antwort) ? 0 : 1;
}

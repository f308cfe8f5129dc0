// aequor: the numeric equation program of the file exchange. It reads the
// equation from "gleichun.txt" in its working folder and writes its real
// solutions, one per line, into "losung.txt", also when the equation cannot
// be read.
#include "Geschwisterrahmen.h"
#include "Gleichungloesen.h"

int main()
{
    std::vector<std::string> zeilen;
    std::vector<std::string> antwort{aequor::kNichtLesbar};
    if (geschwister::aufgabeLesen(QStringLiteral("gleichun.txt"), zeilen))
        antwort = aequor::aufgabeBeantworten(zeilen);
    return geschwister::antwortZeilenSchreiben(QStringLiteral("losung.txt"), antwort) ? 0 : 1;
}

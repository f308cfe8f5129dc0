// termix: the algebra program of the file exchange. It reads the term from
// "variable.txt" in its working folder and writes the simplified term into
// "losunga.txt", also when the term cannot be read.
#include "Geschwisterrahmen.h"
#include "Vereinfachen.h"

int main()
{
    std::vector<std::string> zeilen;
    std::string antwort = termix::kNichtLesbar;
    if (geschwister::aufgabeLesen(QStringLiteral("variable.txt"), zeilen))
        antwort = termix::aufgabeBeantworten(zeilen);
    return geschwister::antwortenSchreiben({{QStringLiteral("losunga.txt"), antwort}}) ? 0 : 1;
}

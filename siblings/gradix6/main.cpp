// gradix6: the derivative program of the file exchange. It reads the term
// from "funktion.txt" in its working folder and writes f'(x) into "ab1.txt",
// then f''(x) into "ab2.txt", also when the term cannot be read.
#include "Ableiten.h"
#include "Geschwisterrahmen.h"

int main()
{
    std::vector<std::string> zeilen;
    gradix6::Ableitungen a{gradix6::kNichtLesbar, gradix6::kNichtLesbar};
    if (geschwister::aufgabeLesen(QStringLiteral("funktion.txt"), zeilen))
        a = gradix6::aufgabeBeantworten(zeilen);
    const bool gut = geschwister::antwortenSchreiben({{QStringLiteral("ab1.txt"), a.erste},
                                                      {QStringLiteral("ab2.txt"), a.zweite}});
    return gut ? 0 : 1;
}

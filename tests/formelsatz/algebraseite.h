#pragma once
// The algebra window's page of its results, line by line as the window
// writes it, for the tests of the views that show it.
#include "term/MathML.h"

#include <QByteArray>

#include <string>
#include <utility>
#include <vector>

namespace kxtest {

inline QByteArray algebraSeite(const std::vector<std::pair<std::string, std::string>>& zeilen, const char* hintergrund,
                                const char* antwortfarbe)
{
    std::string s;
    for (const std::string& z : kx::mathmlSeitenkopf())
        s += z + "\r\n";
    s += std::string("<BODY bgcolor=\"") + hintergrund + "\">\r\n";
    for (const auto& [aufgabe, ergebnis] : zeilen) {
        s += kx::MathMLText(aufgabe, kx::MathMLVariante::Algebra) + "\r\n";
        s += "&nbsp;&nbsp; = &nbsp;\r\n";
        s += std::string("<font color=\"") + antwortfarbe + "\">\r\n";
        s += kx::MathMLText(ergebnis, kx::MathMLVariante::Algebra) + "\r\n";
        s += "</font>\r\n<br><br>\r\n";
    }
    s += "</BODY>\r\n</HTML>\r\n\r\n";
    return QByteArray::fromStdString(s);
}

} // namespace kxtest

#pragma once
// Terms typeset as TeX: the TeX text of a term as typed, and the formula page
// that embeds it for the TeX formula applet.
//
// Texts are cp1252 bytes, like every term of the engine.
#include <functional>
#include <string>

namespace kx {

// The TeX text of a term as the user typed it (not prepared): fractions and
// roots become TeX groups, function words TeX commands, "*" and "·" a \cdot,
// blanks thin spaces; the leading blank that the conversion puts in front of
// the term comes out as " \, ".
std::string TexText(const std::string& term);

// The applet settings a formula page carries; every value is copied into the
// page as it stands.
struct Formelparameter {
    std::string schriftgroesse1 = "14";
    std::string schriftgroesse2 = "10";
    std::string schriftgroesse3 = "8";
    std::string schriftgroesse4 = "8";
    std::string breite = "300";
    std::string hoehe = "50";
    std::string ausrichtungH = "center";
    std::string ausrichtungV = "middle";
    std::string appletHintergrund = "FFFFE7";  // RRGGBB
    std::string seitenHintergrund = "FFFFFF";  // RRGGBB
    std::string codebase = ".";
    std::string archiv = "HotEqn.jar";
    std::string rand = "0";                    // kept, not written
};

// What one call of TexFormelErzeugen produced.
struct TexFormel {
    std::string tex;          // the TeX text
    std::string appletBlock;  // lines 4 to 14 of the page, each ended by CR LF
    std::string seite;        // the whole page, each line ended by CR LF
};

// The formula page of a term. Modes 2 and 3 write the four "Fontsize"
// parameters, any other mode leaves them out. Mode 2 also hands the result to
// the formula editor's display (see setzeTexFormelAnzeige). Returns the page.
std::string TexFormelErzeugen(const std::string& term, const Formelparameter& p, int modus);
// The same, with the TeX text and the applet block as well.
TexFormel texFormelBauen(const std::string& term, const Formelparameter& p, int modus);

// The display that a mode-2 call refreshes (the formula editor installs it
// while it is open; none by default).
void setzeTexFormelAnzeige(std::function<void(const TexFormel&)> anzeige);

// A text made safe inside a double-quoted HTML attribute: '"', '&', '<' and
// '>' become character references.
std::string htmlAttributText(const std::string& text);

} // namespace kx

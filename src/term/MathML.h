#pragma once
// Terms typeset as MathML presentation markup, one element per line, every
// element name prefixed "m:", and the page that shows such a formula.
//
// Texts are cp1252 bytes, like every term of the engine.
#include <QString>
#include <string>
#include <vector>

namespace kx {

// The two forms of the conversion: the formula editor's, and the algebra
// window's, which writes brackets as identifiers and closes a superscript
// before it opens the next one.
enum class MathMLVariante { Formeleditor, Algebra };

// The MathML text of a term as the user typed it; every line ends with CR LF.
// The markup is always balanced, whatever the term.
std::string MathMLText(const std::string& term, MathMLVariante variante = MathMLVariante::Formeleditor);

// The namespace name of MathML.
inline constexpr const char* mathmlNamensraum = "http://www.w3.org/1998/Math/MathML";

// The head of a MathML page, from "<HTML XMLNS:m=..." to "</HEAD>", one
// entry per line (without line ends).
std::vector<std::string> mathmlSeitenkopf();

// The page that shows one formula: the head, the body with the background
// #FFFFE7 and the MathML text, the closing lines, each line ended by CR LF,
// and one more CR LF at the end.
std::string MathMLSeite(const std::string& mathml);

// The same page with its parts written one after the other without line ends
// between them (the editor's "Ansicht aktuallisieren" writes it from the
// edited MathML text).
std::string mathmlSeiteAmStueck(const std::string& mathml);

// The path of a file in the folder "Formel" of the work folder (the folder is
// found whatever the case of its name).
QString formelOrdnerDatei(const QString& name);

} // namespace kx

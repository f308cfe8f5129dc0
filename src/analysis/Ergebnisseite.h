#pragma once
// A result listing (zeros, extrema, inflection points, value table) as a
// two-column web page: "html.htm" in the work folder, shown in the browser
// chosen under Setup/Browser.
#include <QString>
#include <string>
#include <vector>

class QWidget;

namespace kx {

struct Farbe;

// The most listing lines that go into the page.
inline constexpr int ergebnisseiteZeilenMax = 100;

// The lines of the page (cp1252, without line ends). ueberschrift is the
// heading of the window ("<B><Font Size: +2> Nullstellen: "), titel the
// window's caption (the input-bar term, its "&", "<" and ">" escaped). Each
// line of the listing that ends with CR LF and holds a "." is split after
// its point and six more characters into the left and the right column.
std::vector<std::string> ErgebnisseiteZeilen(const QString& liste, const QString& ueberschrift, const QString& titel,
                                             const Farbe& hintergrund);

// Writes the page with the shell's HTML background colour and shows it.
// False when nothing was shown (the failure has been reported).
bool ErgebnisseiteZeigen(const QString& liste, const QString& ueberschrift, const QString& titel,
                         QWidget* eltern = nullptr);

} // namespace kx

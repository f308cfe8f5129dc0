#pragma once
// The view of a sheet under the mouse: the coordinate read-out, zoom about
// the clicked point, shift and restore, and the number formats that the
// sheet windows show. Pure arithmetic on the sheets' shared state; the sheet
// window calls these and redraws.
#include "common/Rechenwert.h"

#include <QPointF>
#include <QString>

namespace kx {

// What a press on a sheet picture does, as the picture's mouse pointer shows
// it. The numbers are the pointer codes the other windows set.
enum class Mauszeiger {
    Pfeil = 1,            // eraser
    Kreuz = 2,            // drawing tool, marking, picking a point
    Zoom = 5,             // zoom at the clicked point
    Wiederherstellen = 6, // restore the view
    VerschiebungY = 7,    // shift the view in y
    VerschiebungX = 9,    // shift the view in x
};

// What differs between the four sheet windows Form4, Form17, Form33, Form34.
struct BlattFensterDaten {
    int blatt;                  // sheet number = output target
    const char* name;           // window name in the registry
    const char* marker;         // marker in offeneFenster
    bool markieren;             // marking and copying a part (sheet 1)
    bool groesseMerken;         // remembers its window size at load (sheets 2 to 4)
    bool ablesungNachZoom;      // read-out decimals by unit copy · zoom (else by the unit copy)
    bool aufnahmeVorsatzImmer;  // picking labels always get "x = " (else only short texts)
    const char* punktKlein;     // number format of a picked point when the unit copy is below 1
    const char* punktGross;     // ... otherwise
};
// The entry of sheet n (1 to 4; other numbers give sheet 1).
const BlattFensterDaten& blattFensterDaten(int n);

// Mouse buttons as the handlers count them.
inline constexpr int knopfLinks = 1;
inline constexpr int knopfRechts = 2;
inline constexpr int knopfMitte = 4;

// Zoom limits: 2^-10 and 2^10.
inline constexpr double zoomMin = 1.0 / 1024.0;
inline constexpr double zoomMax = 1024.0;

// The sheet values under the picture point (X, Y) of sheet n, from the
// sheet's read-out copies and offsets:
//   x = (X - 30·(verschiebungX + versatzX) - 380) · einheit · zoom / 30
//   y = (240 - Y - 30·(verschiebungY + versatzY)) · einheit · zoom / (30 · streckungY)
// A unit ratio of 0 counts as 1.
QPointF blattAblesung(int n, double X, double Y);

// The values of blattAblesung as read off the mouse: each within half a
// device pixel of the picture, given as halbesPixel in picture points, in
// the units of its axis.
struct Ablesewerte {
    Rechenwert x, y;
};
Ablesewerte ablesewerte(int n, QPointF punkt, QPointF halbesPixel);

// The read-out texts of sheet n for the values x and y, as the read-out
// buttons show them: sheet 1 formats "##0.00" when its unit copy is below 1,
// else "##0.0"; sheets 2 to 4 "##0.000" when unit copy · zoom <= 0.1,
// "##0.00" below 1, else "##0.0". The format's decimals follow the size of a
// pixel, so its digits stand as they are (0 without a sign). "x = " /
// "y = " go in front of a number text of at most four characters.
QString ableseZahl(int n, const Rechenwert& v);
QString ableseText(const QString& achse, const QString& zahl);

// The number text of a picked point: sheets 1 and 2 "##0.00" when the unit
// copy is below 1, else "##0.0"; sheets 3 and 4 "###.##" and "###.#".
QString punktZahl(int n, const Rechenwert& v);

// Zoom click at (X, Y) with the given button: the left button halves the
// zoom, the right doubles it, and the clicked point keeps its place (the
// origin rounded to a whole unit). At a limit the zoom is set to the limit
// and nothing else changes. Returns true when the sheet is to be redrawn:
// false only at a limit.
bool zoomKlick(int n, int knopf, double X, double Y);

// Shift click: the left button lowers the offset by one unit, the right
// raises it; x for pointer VerschiebungX, y for VerschiebungY.
void verschiebeKlick(int n, int knopf, Mauszeiger zeiger);

// Restore: zoom 1, no zoom shift, no offset.
void ansichtWiederherstellen(int n);

} // namespace kx

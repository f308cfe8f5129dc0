#pragma once
// The file formats of a sheet: the object list (".fkt"), the picture as a
// Windows bitmap, the TeX picture text and the SVG drawing.
//
// Object list: 21 lines per record, fields 1 to 21 of objects 1 to N, the
// first line is N. When fields 22 to 25 of any record hold something, a
// trailer follows: the line "#FELDER22-25" and then fields 22 to 25 of each
// record, one per line. Readers that stop after 21·N lines never see it.
#include "sheets/BlattObjekte.h"

#include <QString>

#include <array>
#include <string>
#include <vector>

class QImage;

namespace kx {

struct BlattZustand;

// The line that starts the trailer of fields 22 to 25.
inline const QString blattdateiZusatzKopf = QStringLiteral("#FELDER22-25");
// Lines per record in the main part of the file.
inline constexpr int blattdateiFelder = 21;

// A number written into a sheet file or a field read from one: the user's
// decimal sign, no group separators, up to 15 significant digits.
QString blattdateiZahl(double v);

// The lines of sheet s's list (without line ends), as the file holds them.
std::vector<QString> blattdateiZeilen(const BlattObjekte& t, int blatt);

// Writes sheet s's list to pfad as cp1252 lines ended by CR LF, whole or not
// at all. On failure, fehler gets the reason.
bool blattdateiSchreiben(const QString& pfad, const BlattObjekte& t, int blatt, QString* fehler = nullptr);

// A list read from a file and checked, not yet applied to any sheet.
struct Blattliste {
    int anzahl = 0;
    // objekte[k - 1][f] is field f (1..25) of object k; cell 0 stays empty.
    std::vector<std::array<Zelle, BlattObjekte::maxFeld + 1>> objekte;
    bool mitZusatzfeldern = false;  // the file carried fields 22 to 25
};

// Checks the lines of a sheet file and turns them into a list: the first line
// is a whole count from 1 to 500, there are at least 21 lines per record, a
// trailer (when present) is complete, every field that a record's kind uses
// as a number is empty or a finite number (with a decimal comma or point),
// and no record holds a value that no window can write (a coordinate
// system's unit, shift or ratio beyond the sheet panel's reach, a size step
// beyond the size dialog's, a drawn line or typed character wider or larger
// than the drawing tools take).
// Number fields are stored in the user's number form, so that the readers of
// the table see them as numbers; an empty line is an empty field. False, and
// grund set (in the interface language), when the lines are no sheet file.
bool blattdateiPruefen(const std::vector<QString>& zeilen, Blattliste& liste, QString* grund = nullptr);

// Reads a whole sheet file (cp1252; CR LF or LF) and checks it. A file with
// more lines than the largest list can have is refused while it is read.
bool blattdateiLesen(const QString& pfad, Blattliste& liste, QString* grund = nullptr);

// Puts a checked list into sheet s: fields 1 to 25 of objects 1 to N (fields
// 22 to 25 empty when the file had no trailer); objects beyond N keep what
// they held. When object 1 is a coordinate system, the sheet's view takes its
// unit, origin shift, size steps and unit ratio, and the sheet counts as one
// with a coordinate system, so what is plotted next joins the loaded list.
void blattlisteAnwenden(const Blattliste& liste, int blatt, BlattZustand& z);

// ---------------------------------------------------------------------------
// Picture, TeX and SVG.

// Saves the picture as a Windows bitmap through the safe writer, so a failed
// write leaves the old file as it was; fehler gets the reason.
bool blattBitmapSchreiben(const QImage& bild, const QString& pfad, QString* fehler = nullptr);

// True when sheet s can be exported as a TeX picture: its object 1 is a
// coordinate system, which writes the head of the picture.
bool texExportMoeglich(int blatt);

// Builds the TeX picture text of sheet s in texPuffer (the replay of its
// records, then "\end{picture}" and a line end) and returns it, cp1252.
const std::string& blattTexAufbauen(int blatt);

// The SVG scale S for a picture width and size step x:
// breite / (40·ex + 340) · 20.
double svgMassstabFuer(int bildbreite, int ex);

// Builds the SVG text of sheet s in svgPuffer: the XML declaration, the
// comment line with "Version 5 2" (or "Version 5 4" for the browser view), the
// root element with the namespace, width and height, the replay of the
// records and "</svg>" (no final line end). Sets svgMassstab and
// svgSchrittweite. Returns the text (UTF-8).
const std::string& blattSvgAufbauen(int blatt, int bildbreite, int schrittweite, bool browser = false);

// Writes an export text followed by one more CR LF, whole or not at all.
// The TeX text is written as it is (cp1252).
bool texDateiSchreiben(const QString& pfad, const std::string& text, QString* fehler = nullptr);
// The SVG text is written as UTF-8: a text that is not valid UTF-8 is taken
// as cp1252 and converted, and control characters other than tab, CR and LF
// are dropped (XML does not allow them).
bool svgDateiSchreiben(const QString& pfad, const std::string& text, QString* fehler = nullptr);

} // namespace kx

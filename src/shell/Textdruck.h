#pragma once
// Printing a plain text: line by line from the top left corner of the
// printable area, long lines broken, as many pages as it needs.
#include <QList>
#include <QSizeF>
#include <QString>
#include <QStringList>

class QFont;
class QPagedPaintDevice;
class QPaintDevice;
class QWidget;

namespace kx {

// The printed lines of a text, page by page: every line of the text (lines
// end at CR LF, LF or CR) in the font on the device, broken where it is wider
// than the page, as many lines on a page as fit its height (at least one).
QList<QStringList> textDruckseiten(const QString& text, const QFont& schrift, QPaintDevice* geraet, QSizeF seite);

// Prints the text on the device in the font (the device's current font when
// none is given), on as many pages as it needs, and ends the job. The number
// of pages printed; 0 when the device cannot be painted on (no printer, an
// unwritable file).
int textDrucken(QPagedPaintDevice& geraet, const QString& text, const QFont* schrift = nullptr);

// A text printed on the default printer (Druckausgabe), under the title of
// the printout: Gedruckt, Abgebrochen when the user cancelled the PDF file
// (nothing is printed and nothing needs saying), Fehlgeschlagen otherwise,
// with grund set where there is more to say (no printer, a PDF file that
// could not be written).
enum class Textdruck { Gedruckt, Abgebrochen, Fehlgeschlagen };
Textdruck textAusdrucken(QWidget* eltern, const QString& titel, const QString& text,
                         const QFont* schrift = nullptr, QString* grund = nullptr);

} // namespace kx

#pragma once
// The notebooks of the library of equations: one plain-text file per notebook
// in the work folder, its lines ended by CR LF, in cp1252.
#include <QString>
#include <QStringList>
#include <string>

namespace kx {

struct Ordnerdatei {
    QString tab;       // caption of the notebook's tab
    QString textbox;   // object name of its text box
    QString datei;     // the one name the notebook is written under
    QString ziel;      // window whose Kombi1 receives copied lines
};

// "Funktionen", "Gleichungen", "Algebra" in tab order.
const Ordnerdatei& ordnerdatei(int i);
constexpr int ordnerAnzahl = 3;

enum class Leseergebnis { Gelesen, Fehlt, Unlesbar };

// Reads a notebook from the folder, whatever the case of its file name (the
// exact name first). The text comes without its one final CR LF (or LF). A missing
// file gives an empty text; a file that exists but cannot be read, or is
// larger than 1 MB, gives an empty text and Unlesbar.
Leseergebnis ordnerLesen(const QString& ordner, const QString& datei, std::string& text);
// Writes the text plus one CR LF whole (written apart, then renamed), so a
// failed write leaves the old file as it was.
bool ordnerSchreiben(const QString& ordner, const QString& datei, const std::string& text,
                     QString* fehler = nullptr);

// A text box's text (lines apart by "\n") as the notebook's bytes with CR LF,
// and back. Reading accepts CR LF, LF and a lone CR as line ends.
std::string notizbuchAusAnzeige(const QString& anzeige);
QString notizbuchZurAnzeige(const std::string& text);

// Why a file is not written: it cannot hold the characters fremd (as
// nichtSpeicherbareZeichen() names them), in the interface language.
QString nichtSpeicherbarGrund(const QString& fremd, bool englisch);

// The lines that a copy takes from a notebook's text (lines apart by CR LF):
// up to 100 lines ended by CR LF, then the rest without CR LF when it is
// longer than 2 characters. ersteAlsText is true when the first line was
// ended by CR LF: it then also becomes the combo box's text.
struct Kopierzeilen {
    QStringList zeilen;
    bool ersteAlsText = false;
};
Kopierzeilen kopierZeilen(const QString& text);
constexpr int kopierHoechstzahl = 100;

} // namespace kx
